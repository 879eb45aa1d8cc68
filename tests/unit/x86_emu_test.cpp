// Executes the code the trainer writes into the game: the code cave with its hook and the
// routines of the hook toggles, each at its game address in the emulator, started where the
// game would jump into it, and checked by what it stored and where it returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "game/gameaddrs.h"
#include "x86/game_code.h"
#include "x86_emu_fixture.h"

namespace quarnel {
namespace {

using Addr = std::uint32_t;
using Store = EmulatedGame::Store;
using Stores = std::vector<Store>;

// Gives the bit pattern of a float, because Store keeps stored values as 32-bit integers; a store
// of 0.0f appears as bits(0.0f) and an fstp of 100.0 as bits(100.0f).
constexpr std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// --- The code cave ------------------------------------------------------------------------

struct Mission {
  const char* name;
  // A member pointer into GameAddrs, so one Mission table works for both versions; on() writes 1
  // through it into the version's GameAddrs.
  Addr GameAddrs::*flag;
  Stores stores;  // what the cave stores each update while the switch is on
};

// One game version of the cave: its bytes, the game pointers it compares with, the two places it
// hands back, and the mission switches it serves; every Cave test runs once per instance.
struct CaveVersion {
  const char* version;
  bool v101;
  std::span<const std::uint8_t> cave, hook;
  Addr playerPedPtr, playerVehPtr;  // the game's pointers the cave compares with
  Addr flyBack, gameBack;           // the store of the new Z, the load of the Z movement
  std::vector<Mission> missions;
};

// Positional in field order: name, v101, cave, hook, the player ped and vehicle pointers, then
// flyBack before gameBack.
const CaveVersion kCave10{
    "v10", false, x86::caveCode10, x86::caveHook10, 0xB7CD98, 0xBA18FC, 0x542FD1, 0x542FCA,
    {{"noe", &GameAddrs::noeFlagAddr, {{0xA50E84, 4, 0}}},
     {"rcFuel", &GameAddrs::rcFuelFlagAddr, {{0xA48A4B, 4, 0xBE6E0000}}},
     {"pimp", &GameAddrs::pimpFlagAddr, {{0xA489E4, 4, 0}, {0xA48A40, 4, 60000}, {0xA48AB0, 4, 60}}},
     {"spook", &GameAddrs::spookFlagAddr, {{0xA50A78, 4, 0}, {0xA51344, 4, 0}}},
     {"eat", &GameAddrs::eatFlagAddr, {{0xA4A3E8, 4, 0}}}}};

const CaveVersion kCave101{
    "v101", true, x86::caveCode101, x86::caveHook101, 0xB71C70, 0xBA3F7C, 0x543474, 0x54346A,
    {{"noe", &GameAddrs::noeFlagAddr, {{0xA53504, 4, 0}}},
     {"rcFuel", &GameAddrs::rcFuelFlagAddr, {{0xA4B0CB, 4, 0xBE6E0000}}},
     {"pimp", &GameAddrs::pimpFlagAddr, {{0xA4B064, 4, 0}, {0xA4B0C0, 4, 60000}, {0xA4B130, 4, 60}}},
     {"spook", &GameAddrs::spookFlagAddr, {{0xA530F8, 4, 0}, {0xA539C4, 4, 0}}},
     {"eat", &GameAddrs::eatFlagAddr, {{0xA4CA68, 4, 0}}}}};

// Values the cave must give back as it found them.
constexpr std::uint32_t kEax = 0xEAEAEAEA, kEbx = 0xEBEBEBEB, kCallerEsi = 0x5E5E5E5E;
// Written into every mission cell before a run, so those pages are mapped for the cave and a
// stored 0 differs from what the cell held.
constexpr std::uint32_t kPoison = 0xA5A5A5A5;
// The entities' starting Z and the Z movement on the game's stack; a normal return leaves Z at
// 30.0 + 0.5 = 30.5, which expectNormalReturn checks.
constexpr float kZ = 30.0f, kZMove = 0.5f;

// One game entity: the object (ped or vehicle) and its matrix.
struct Entity {
  // Both come from EmulatedGame::alloc, so each starts zeroed on pages of its own.
  Addr self = 0, matrix = 0;
};

// The game with the cave installed as the trainer installs it, three entities (the player's
// ped, the player's vehicle, some other entity), the mission data at the poison value, and
// the stack of the game's position update at the hook.
class CaveGame {
 public:
  // Members are built in declaration order, so game exists before the body writes into it; the
  // body needs a_ for caveAddr and caveHookAddr.
  explicit CaveGame(const CaveVersion& v) : v_(v), a_(addrsForVersion(v.v101)) {
    game.write(a_.caveAddr, v.cave);
    game.write(a_.caveHookAddr, v.hook);
    ped = entity();
    vehicle = entity();
    other = entity();
    game.put<Addr>(v.playerPedPtr, ped.self);
    game.put<Addr>(v.playerVehPtr, vehicle.self);
    // Bit 7 set in the player ped's byte at +0x42, so the fly test can see that the cave sets bit
    // 0 and keeps the rest: 0x80 becomes 0x81.
    game.put<std::uint8_t>(ped.self + 0x42, 0x80);
    for (const Mission& m : v.missions)
      for (const Store& s : m.stores) game.put<std::uint32_t>(s.at, kPoison);
    // Midway into the 64 KiB stack, so the cave's pushes below and the frame's reads up to +0x44
    // stay mapped.
    frame_ = EmulatedGame::kStackBase + 0x8000;
    game.put<std::uint32_t>(frame_, kCallerEsi);            // popped by the game's tail
    game.put<float>(frame_ + 0x0C, kZMove);                 // the Z movement
    game.put<Addr>(frame_ + 0x40, EmulatedGame::kCaller);   // behind 0x3C bytes of locals
  }

  // Allocates a 0x800-byte object and a 0x40-byte matrix, links them through the pointer at +0x14,
  // and gives nonzero move speeds and vector Zs so that leveling and stopping show up as zeros;
  // the position is (10, 20, kZ).
  Entity entity() {
    Entity e{game.alloc(0x800), game.alloc(0x40)};
    game.put<Addr>(e.self + 0x14, e.matrix);
    for (Addr f : {0x44u, 0x48u, 0x4Cu}) game.put<float>(e.self + f, 1.5f);  // move speed
    game.put<float>(e.matrix + 0x08, 0.25f);  // right vector's Z
    game.put<float>(e.matrix + 0x18, 0.5f);   // forward vector's Z
    game.put<float>(e.matrix + 0x30, 10.0f);
    game.put<float>(e.matrix + 0x34, 20.0f);
    game.put<float>(e.matrix + 0x38, kZ);
    return e;
  }

  // Sets the version's switch byte to 1; nothing here turns a switch off, so each case that needs
  // other switches builds a fresh CaveGame.
  void on(Addr GameAddrs::*flag) { game.put<std::uint8_t>(a_.*flag, 1); }

  // The cave's return into the hook, and what it had stored by then.
  struct Update {
    // Stays 0 when the first run failed, and then the run through the game's tail is skipped.
    Addr returnedAt = 0;
    std::uint32_t esi = 0, eax = 0, ebx = 0, esp = 0;
    Stores stores;
  };

  // One position update of `e`: from the hook through the cave back into the hook, then on
  // through the game's tail to its caller.
  Update update(const Entity& e) {
    // ESI carries the entity the game is updating into the hook; EAX and EBX carry marker values
    // the cave must restore.
    game.setReg(UC_X86_REG_ESI, e.self);
    game.setReg(UC_X86_REG_EAX, kEax);
    game.setReg(UC_X86_REG_EBX, kEbx);
    game.setReg(UC_X86_REG_ESP, frame_);
    Update u;
    // The first run ends at flyBack when the cave took the fly path and at gameBack when it handed
    // the update back to the game; stopping anywhere else fails the test.
    u.returnedAt = game.run(a_.caveHookAddr, {v_.flyBack, v_.gameBack});
    // Read before the second run, since run clears the recorded stores when it starts.
    u.stores = game.stores();
    u.esi = game.reg(UC_X86_REG_ESI);
    u.eax = game.reg(UC_X86_REG_EAX);
    u.ebx = game.reg(UC_X86_REG_EBX);
    u.esp = game.reg(UC_X86_REG_ESP);
    if (u.returnedAt != 0) {
      // The second run goes from the return point to the 0xCC at kCaller; the tail must pop the
      // caller's ESI and leave ESP 0x44 above the frame: 4 bytes of ESI, 0x3C of locals and 4 of
      // return address.
      EXPECT_EQ(game.run(u.returnedAt, {EmulatedGame::kCaller}), EmulatedGame::kCaller);
      EXPECT_EQ(game.reg(UC_X86_REG_ESI), kCallerEsi);
      EXPECT_EQ(game.reg(UC_X86_REG_ESP), frame_ + 0x44);
    }
    return u;
  }

  // The cave gave the game back its registers and stack at the normal return.
  void expectNormalReturn(const Update& u, const Entity& e) {
    EXPECT_EQ(u.returnedAt, v_.gameBack);
    // 1.0 comes back with the matrix loaded; 1.01's game code loads it itself.
    EXPECT_EQ(u.esi, v_.v101 ? e.self : e.matrix);
    EXPECT_EQ(u.eax, kEax);
    EXPECT_EQ(u.ebx, kEbx);
    // ESP back at frame_ shows the cave popped all it pushed.
    EXPECT_EQ(u.esp, frame_);
    // 30.0 + 0.5: the game's own Z update ran on this entity after the cave.
    EXPECT_EQ(game.get<float>(e.matrix + 0x38), kZ + kZMove);
  }

  // All three move speeds and the Z of the right and forward vectors are zero; entity() had set
  // them to 1.5, 0.25 and 0.5.
  void expectLevelAndStill(const Entity& e) {
    for (Addr f : {0x44u, 0x48u, 0x4Cu}) EXPECT_EQ(game.get<float>(e.self + f), 0.0f);
    EXPECT_EQ(game.get<float>(e.matrix + 0x08), 0.0f);
    EXPECT_EQ(game.get<float>(e.matrix + 0x18), 0.0f);
  }

  // Points the frozen-entity cell at e and the frozen position at (100, 200, 300), then turns the
  // freeze switch on; the tests update another entity and still expect e to be held.
  void freeze(const Entity& e) {
    game.put<Addr>(a_.frozenEntAddr, e.self);
    game.put<float>(a_.frozenPosAddr, 100.0f);
    game.put<float>(a_.frozenPosAddr + 4, 200.0f);
    game.put<float>(a_.frozenPosAddr + 8, 300.0f);
    on(&GameAddrs::freezeFlagAddr);
  }

  void expectAtFrozenPosition(const Entity& e) {
    EXPECT_EQ(game.get<float>(e.matrix + 0x30), 100.0f);
    EXPECT_EQ(game.get<float>(e.matrix + 0x34), 200.0f);
    EXPECT_EQ(game.get<float>(e.matrix + 0x38), 300.0f);
  }

  EmulatedGame game;
  Entity ped, vehicle, other;

 private:
  const CaveVersion& v_;
  GameAddrs a_;
  Addr frame_ = 0;
};

// Parameterized on CaveVersion; v() is the instance's version and a() its GameAddrs, rebuilt by
// addrsForVersion on each call.
class Cave : public testing::TestWithParam<CaveVersion> {
 protected:
  const CaveVersion& v() const { return GetParam(); }
  GameAddrs a() const { return addrsForVersion(v().v101); }
};

TEST_P(Cave, AllSwitchesOffStoresNothingAndReturnsToTheGamesUpdate) {
  for (const char* who : {"ped", "vehicle", "other"}) {
    SCOPED_TRACE(who);
    CaveGame g(v());
    // Picks by first letter: 'p' for the ped, 'v' for the vehicle, anything else for other.
    const Entity& e = who[0] == 'p' ? g.ped : who[0] == 'v' ? g.vehicle : g.other;
    const auto u = g.update(e);
    // stores() leaves out the stack, so an empty list means the cave wrote nothing else at all.
    EXPECT_EQ(u.stores, Stores{});
    g.expectNormalReturn(u, e);
  }
}

TEST_P(Cave, FlyHoldsThePlayersVehicleLevelAndStillAtTheHeldHeight) {
  CaveGame g(v());
  g.on(&GameAddrs::flyFlagAddr);
  g.game.put<float>(a().flyZAddr, 123.5f);
  const auto u = g.update(g.vehicle);
  EXPECT_EQ(u.returnedAt, v().flyBack);
  // Returning at flyBack with the matrix in ESI makes the game's store of the new Z write into it,
  // so Z ends at the held 123.5 rather than 30.5.
  EXPECT_EQ(u.esi, g.vehicle.matrix);
  EXPECT_EQ(u.eax, kEax);
  g.expectLevelAndStill(g.vehicle);
  EXPECT_EQ(g.game.get<float>(g.vehicle.matrix + 0x38), 123.5f);
}

TEST_P(Cave, FlyHoldsThePlayersPedAtTheHeldHeight) {
  CaveGame g(v());
  g.on(&GameAddrs::flyFlagAddr);
  g.game.put<float>(a().flyZAddr, 123.5f);
  const auto u = g.update(g.ped);
  // The ped is not leveled; the Z store after flyBack happens in the second run, so the only store
  // of the cave's own run is the flag byte.
  EXPECT_EQ(u.returnedAt, v().flyBack);
  EXPECT_EQ(u.esi, g.ped.matrix);
  EXPECT_EQ(u.eax, kEax);
  EXPECT_EQ(u.stores, (Stores{{g.ped.self + 0x42, 1, 0x81}}));  // bit 0 set, the rest kept
  EXPECT_EQ(g.game.get<float>(g.ped.matrix + 0x38), 123.5f);
}

TEST_P(Cave, FlyLeavesOtherEntitiesToTheGame) {
  CaveGame g(v());
  g.on(&GameAddrs::flyFlagAddr);
  // ESI matches neither the player ped nor the player vehicle pointer, so the cave hands the
  // update back untouched.
  const auto u = g.update(g.other);
  EXPECT_EQ(u.stores, Stores{});
  g.expectNormalReturn(u, g.other);
}

TEST_P(Cave, FreezeHoldsTheFrozenEntityLevelAndStillAtItsPosition) {
  CaveGame g(v());
  g.freeze(g.vehicle);
  const auto u = g.update(g.other);  // whichever entity the game updates
  g.expectNormalReturn(u, g.other);
  // The frozen vehicle is leveled, stopped and placed though the update was for other.
  g.expectLevelAndStill(g.vehicle);
  g.expectAtFrozenPosition(g.vehicle);
}

TEST_P(Cave, KillSetsTheAimedPedsStateToDead) {
  CaveGame g(v());
  const Entity victim = g.entity();
  // The player ped's cell at +0x79C holds the ped he aims at; alloc zeroed it in the player ped of
  // the other tests.
  g.game.put<Addr>(g.ped.self + 0x79C, victim.self);
  g.on(&GameAddrs::killAimFlagAddr);
  const auto u = g.update(g.other);
  // One 4-byte store of 55 at +0x530 of the aimed ped; nothing in the player or in other.
  EXPECT_EQ(u.stores, (Stores{{victim.self + 0x530, 4, 55}}));
  g.expectNormalReturn(u, g.other);
}

TEST_P(Cave, KillWithTheOtherKillModeBytesSetsTheAimedPedsHealthToZero) {
  CaveGame g(v());
  const Entity victim = g.entity();
  g.game.put<Addr>(g.ped.self + 0x79C, victim.self);
  // Overwrites five bytes of the installed cave at offset 0x3F with the other kill mode's bytes;
  // the expected store then moves from +0x530 to a float 0.0 at +0x540.
  g.game.write(a().caveAddr + 0x3F, std::array<std::uint8_t, 5>{0x40, 0x05, 0x00, 0x00, 0x00});
  g.on(&GameAddrs::killAimFlagAddr);
  const auto u = g.update(g.other);
  EXPECT_EQ(u.stores, (Stores{{victim.self + 0x540, 4, bits(0.0f)}}));
  g.expectNormalReturn(u, g.other);
}

// Both cases need the cave to test a pointer for zero before following it: the zeroed aim cell,
// then the player pointer itself; page 0 is not mapped here, so following either would fault.
TEST_P(Cave, KillWithoutAnAimedPedOrWithoutAPlayerStoresNothing) {
  CaveGame g(v());
  g.on(&GameAddrs::killAimFlagAddr);
  auto u = g.update(g.other);  // aiming at nobody
  EXPECT_EQ(u.stores, Stores{});
  g.expectNormalReturn(u, g.other);

  CaveGame h(v());
  h.on(&GameAddrs::killAimFlagAddr);
  h.game.put<Addr>(v().playerPedPtr, 0);  // no player ped (yet)
  u = h.update(h.other);
  EXPECT_EQ(u.stores, Stores{});
  h.expectNormalReturn(u, h.other);
}

TEST_P(Cave, MissionSwitchesStoreTheirValues) {
  // Each mission gets a fresh game so only its own switch is on; its expected stores are listed in
  // ascending address order, as stores() returns them.
  for (const Mission& m : v().missions) {
    SCOPED_TRACE(m.name);
    CaveGame g(v());
    g.on(m.flag);
    const auto u = g.update(g.other);
    EXPECT_EQ(u.stores, m.stores);
    g.expectNormalReturn(u, g.other);
  }
}

TEST_P(Cave, EverySwitchAtOnceStoresTheirValuesWithZerosAfterTheKill) {
  CaveGame g(v());
  const Entity victim = g.entity();
  g.game.put<Addr>(g.ped.self + 0x79C, victim.self);
  g.on(&GameAddrs::killAimFlagAddr);
  Stores expected{{victim.self + 0x530, 4, 55}};
  for (const Mission& m : v().missions) {
    g.on(m.flag);
    expected.insert(expected.end(), m.stores.begin(), m.stores.end());
  }
  // Sorted the way stores() sorts, by address, then size, then value, so the order in which the
  // cave writes does not matter.
  std::ranges::sort(expected);
  const auto u = g.update(g.other);
  EXPECT_EQ(u.stores, expected);
  g.expectNormalReturn(u, g.other);
}

// The lambda names each instance by its version string, v10 or v101.
INSTANTIATE_TEST_SUITE_P(Versions, Cave, testing::Values(kCave10, kCave101),
                         [](const auto& info) { return info.param.version; });

// Version 1.0's in-vehicle byte: the frozen entity is a human.
TEST(Cave10, FrozenHumanInAVehicleHoldsHisVehicle) {
  // Only the 1.0 cave; state 50 at +0x530 and the vehicle pointer at +0x58C make the frozen human
  // count as in a vehicle, and both Cave10 tests set the byte at 0x857611 to 1.
  CaveGame g(kCave10);
  const Entity human = g.entity();
  g.game.put<std::uint32_t>(human.self + 0x530, 50);  // in a vehicle
  g.game.put<Addr>(human.self + 0x58C, g.vehicle.self);
  g.freeze(human);
  g.game.put<std::uint8_t>(0x857611, 1);
  const auto u = g.update(g.other);
  g.expectNormalReturn(u, g.other);
  g.expectLevelAndStill(g.vehicle);
  g.expectAtFrozenPosition(g.vehicle);
  // The human's own matrix keeps kZ: the freeze moved his vehicle, and the update was for other.
  EXPECT_EQ(g.game.get<float>(human.matrix + 0x38), kZ);
}

TEST(Cave10, FrozenHumanOnFootOnlyHasHisPositionSet) {
  CaveGame g(kCave10);
  const Entity human = g.entity();
  // State 1 is not the in-vehicle 50, so only his position is written: exactly three float stores,
  // with no leveling or speed zeroing.
  g.game.put<std::uint32_t>(human.self + 0x530, 1);
  g.freeze(human);
  g.game.put<std::uint8_t>(0x857611, 1);
  const auto u = g.update(g.other);
  g.expectNormalReturn(u, g.other);
  g.expectAtFrozenPosition(human);
  EXPECT_EQ(u.stores, (Stores{{human.matrix + 0x30, 4, bits(100.0f)},
                              {human.matrix + 0x34, 4, bits(200.0f)},
                              {human.matrix + 0x38, 4, bits(300.0f)}}));
}

// --- The routines of the hook toggles -----------------------------------------------------

struct HookVersion {
  // Per version, each toggle's hook bytes, routine bytes and the game addresses the runs stop at;
  // addresses the trainer takes from GameAddrs come through a().
  const char* version;
  bool v101;
  std::span<const std::uint8_t> healthHook, healthCode;
  Addr healthBack;
  std::span<const std::uint8_t> explodeHook, explodeCode;
  Addr explodeCodeAt, explodeTaken, explodeGoesOn;
  std::span<const std::uint8_t> oneHitHook, oneHitCode;
  Addr oneHitCodeAt, playerPedPtr, oneHitBack;
  std::span<const std::uint8_t> targetHook, targetCode;
  Addr targetBack;
};

const HookVersion kHooks10{.version = "v10",
                           .v101 = false,
                           .healthHook = x86::healthCodeC,
                           .healthCode = x86::healthCodeA,
                           .healthBack = 0x5892A4,
                           .explodeHook = x86::explodeCodeD,
                           .explodeCode = x86::explodeCodeE,
                           .explodeCodeAt = 0x857650,
                           .explodeTaken = 0x6D81F1,
                           .explodeGoesOn = 0x6D8067,
                           .oneHitHook = x86::oneHitCodeB,
                           .oneHitCode = x86::oneHitCodeA,
                           .oneHitCodeAt = 0x8E2F6E,
                           .playerPedPtr = 0xB6F5F0,
                           .oneHitBack = 0x4B3325,
                           .targetHook = x86::targetCodeB,
                           .targetCode = x86::targetCodeA,
                           .targetBack = 0x583DAA};
const HookVersion kHooks101{.version = "v101",
                            .v101 = true,
                            .healthHook = x86::healthCodeD,
                            .healthCode = x86::healthCodeB,
                            .healthBack = 0x589A74,
                            .explodeHook = x86::explodeCodeA,
                            .explodeCode = x86::explodeCodeC,
                            .explodeCodeAt = 0x8576B0,
                            .explodeTaken = 0x6D8A21,
                            .explodeGoesOn = 0x6D8897,
                            .oneHitHook = x86::oneHitCodeD,
                            .oneHitCode = x86::oneHitCodeE,
                            .oneHitCodeAt = 0x8576D0,
                            .playerPedPtr = 0xB71C70,
                            .oneHitBack = 0x4B33A5,
                            .targetHook = x86::targetCodeE,
                            .targetCode = x86::targetCodeD,
                            .targetBack = 0x49949B};

class HookRoutines : public testing::TestWithParam<HookVersion> {
 protected:
  const HookVersion& v() const { return GetParam(); }
  GameAddrs a() const { return addrsForVersion(v().v101); }
  // gtest builds a new fixture for every test, so each starts with only the stack and the caller's
  // page mapped.
  EmulatedGame game;
  Addr stack() const { return EmulatedGame::kStackBase + 0x8000; }
};

TEST_P(HookRoutines, HealthSetTo1000WhileTheSwitchIsOneThenLoadedAsTheGameDoes) {
  // fstp dword ptr [probe], placed where the routine returns: what the routine left loaded.
  const Addr probe = game.alloc(4);
  // The absolute address follows the two opcode bytes, low byte first.
  const std::array<std::uint8_t, 6> store{0xD9, 0x1D, static_cast<std::uint8_t>(probe),
                                          static_cast<std::uint8_t>(probe >> 8),
                                          static_cast<std::uint8_t>(probe >> 16),
                                          static_cast<std::uint8_t>(probe >> 24)};
  game.write(a().healthCaveAddr, v().healthCode);
  game.write(a().healthHookAddr, v().healthHook);
  // The probe takes the place of the game's instruction at healthBack, so the second run shows
  // what the routine left on the FPU stack.
  game.write(v().healthBack, store);
  const Addr ped = game.alloc(0x800);
  // On first, then off, in the same game; each pass resets health to 50, so the off pass must
  // leave it there.
  for (const std::uint8_t on : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(on));
    game.put<std::uint8_t>(a().healthFlagAddr, on);
    game.put<float>(ped + 0x540, 50.0f);
    // EAX carries the ped into the hook.
    game.setReg(UC_X86_REG_EAX, ped);
    game.setReg(UC_X86_REG_ESP, stack());
    EXPECT_EQ(game.run(a().healthHookAddr, {v().healthBack}), v().healthBack);
    const float health = on ? 1000.0f : 50.0f;
    EXPECT_EQ(game.get<float>(ped + 0x540), health);
    // 6 is the probe's length; stopping right behind it means only the probe ran.
    EXPECT_EQ(game.run(v().healthBack, {v().healthBack + 6}), v().healthBack + 6);
    EXPECT_EQ(game.get<float>(probe), health);
  }
}

TEST_P(HookRoutines, ExplodingTakesTheGamesJumpForEveryVehicleButThePlayers) {
  game.write(v().explodeCodeAt, v().explodeCode);
  game.write(a().explodeAddr, v().explodeHook);
  // Two vehicles; only mine goes into the player-vehicle cell.
  const Addr mine = game.alloc(0x800), other = game.alloc(0x800);
  game.put<Addr>(a().playerVehAddr, mine);
  game.setReg(UC_X86_REG_ESP, stack());
  game.setReg(UC_X86_REG_ESI, mine);
  // The player's vehicle goes on at explodeGoesOn; any other ESI takes the game's jump at
  // explodeTaken; neither run stores anything.
  EXPECT_EQ(game.run(a().explodeAddr, {v().explodeTaken, v().explodeGoesOn}), v().explodeGoesOn);
  game.setReg(UC_X86_REG_ESI, other);
  EXPECT_EQ(game.run(a().explodeAddr, {v().explodeTaken, v().explodeGoesOn}), v().explodeTaken);
  EXPECT_EQ(game.stores(), Stores{});
}

TEST_P(HookRoutines, OneHitKillsEveryPedButThePlayerAndKeepsTheFlags) {
  game.write(v().oneHitCodeAt, v().oneHitCode);
  game.write(a().oneHitKillAddr, v().oneHitHook);
  const Addr player = game.alloc(0x800), victim = game.alloc(0x800);
  game.put<Addr>(v().playerPedPtr, player);
  constexpr std::uint32_t kFlags = 0x2 | 0x1 | 0x4 | 0x40 | 0x80 | 0x800;  // CF PF ZF SF OF
  struct Case {
    Addr ped;
    float health;
  };
  // The player keeps the health the game computed in EDX, 42.5; any other ped gets 0.0, whatever
  // the game computed.
  for (const Case c : {Case{player, 42.5f}, Case{victim, 0.0f}}) {
    SCOPED_TRACE(c.ped == player ? "player" : "other");
    game.put<float>(c.ped + 0x540, 100.0f);
    game.setReg(UC_X86_REG_ESP, stack());
    game.setReg(UC_X86_REG_ESI, c.ped);
    game.setReg(UC_X86_REG_EDX, bits(42.5f));  // the new health the game computed
    game.setReg(UC_X86_REG_EFLAGS, kFlags);
    EXPECT_EQ(game.run(a().oneHitKillAddr, {v().oneHitBack}), v().oneHitBack);
    EXPECT_EQ(game.stores(), (Stores{{c.ped + 0x540, 4, bits(c.health)}}));
    // 0x8D5 covers CF, PF, AF, ZF, SF and OF; kFlags is 0x8C7, with AF clear and the always-set
    // bit 0x2, so the routine must give back every status flag, AF included.
    EXPECT_EQ(game.reg(UC_X86_REG_EFLAGS) & 0x8D5, kFlags & 0x8D5);
    EXPECT_EQ(game.reg(UC_X86_REG_ESP), stack());
  }
}

TEST_P(HookRoutines, MapTargetBlipMovesThePlayersEntityToItsXAndY) {
  game.write(a().targetCaveAddr, v().targetCode);
  game.write(a().targetHookAddr, v().targetHook);
  const Addr entity = game.alloc(0x800), matrix = game.alloc(0x40);
  game.put<Addr>(entity + 0x14, matrix);
  game.put<Addr>(a().posEntityAddr, entity);
  // EDX carries the entry offset, 120; X and Y sit 0x1C and 0x18 bytes before the entry's byte at
  // radarBlipsAddr + 120.
  constexpr Addr kEntry = 3 * 40;  // the blip's offset in the table
  game.put<float>(a().radarBlipsAddr - 0x1C + kEntry, 1234.5f);
  game.put<float>(a().radarBlipsAddr - 0x18 + kEntry, -678.25f);
  struct Case {
    std::uint8_t sprite;
    float x, y;
  };
  // Sprite 40 leaves the position at (10, 20); sprite 41 moves it to the blip's (1234.5, -678.25);
  // Z stays 30 in both.
  for (const Case c : {Case{40, 10.0f, 20.0f}, Case{41, 1234.5f, -678.25f}}) {
    SCOPED_TRACE(static_cast<int>(c.sprite));
    game.put<float>(matrix + 0x30, 10.0f);
    game.put<float>(matrix + 0x34, 20.0f);
    game.put<float>(matrix + 0x38, 30.0f);
    game.setReg(UC_X86_REG_ESP, stack());
    // Only AL holds the sprite, the high bytes are filler; the routine also stores AL into the
    // entry, which the check below reads back.
    game.setReg(UC_X86_REG_EAX, 0xAAAAAA00u | c.sprite);
    game.setReg(UC_X86_REG_ECX, 0xC0C0C0C0);
    game.setReg(UC_X86_REG_EDX, kEntry);
    EXPECT_EQ(game.run(a().targetHookAddr, {v().targetBack}), v().targetBack);
    EXPECT_EQ(game.get<std::uint8_t>(a().radarBlipsAddr + kEntry), c.sprite);
    EXPECT_EQ(game.get<float>(matrix + 0x30), c.x);
    EXPECT_EQ(game.get<float>(matrix + 0x34), c.y);
    EXPECT_EQ(game.get<float>(matrix + 0x38), 30.0f);
    // ECX and ESP must come back as given.
    EXPECT_EQ(game.reg(UC_X86_REG_ECX), 0xC0C0C0C0);
    EXPECT_EQ(game.reg(UC_X86_REG_ESP), stack());
  }
}

TEST_P(HookRoutines, CameraBlocksStoreTheChosenDistancesAndJumpBack) {
  // The bytes the camera toggle writes: the version's assembled blocks and jumps.
  const GameAddrs g = a();
  using Code = std::span<const std::uint8_t>;
  // Takes the 1.01 block when g.gameVersion is nonzero; the blocks below are written in pairs of
  // cave and jump, each with the distance it loads.
  const auto pick = [&](Code oneZero, Code oneZeroOne) {
    return g.gameVersion ? oneZeroOne : oneZero;
  };
  game.write(g.camDistCaveAAddr, pick(x86::camDistCodeH, x86::camDistCodeJ));
  game.put<float>(g.camDistVehAddr, 2.0f);
  game.write(g.camDistTestAddr, pick(x86::camDistCodeF, x86::camDistCodeI));
  game.write(g.camDistCaveBAddr, pick(x86::camDistCodeC, x86::camDistCodeE));
  game.put<float>(g.camDistFootAddr, 3.5f);
  game.write(g.camDistCodeBAddr, pick(x86::camDistCodeA, x86::camDistCodeD));
  const Addr camera = game.alloc(0x100);
  struct Case {
    Addr hook, field;
    float distance;
  };
  // The foot distance 3.5 goes to camera + 0xCC through camDistCodeBAddr, the vehicle distance 2.0
  // to camera + 0xB8 through camDistTestAddr; EAX's 9.0 is never stored.
  for (const Case c : {Case{g.camDistCodeBAddr, 0xCC, 3.5f}, Case{g.camDistTestAddr, 0xB8, 2.0f}}) {
    game.setReg(UC_X86_REG_ESP, stack());
    game.setReg(UC_X86_REG_ESI, camera);
    game.setReg(UC_X86_REG_EAX, bits(9.0f));  // the game's own distance
    // Each jump and its block come back 6 bytes behind the hook.
    EXPECT_EQ(game.run(c.hook, {c.hook + 6}), c.hook + 6);
    EXPECT_EQ(game.stores(), (Stores{{camera + c.field, 4, bits(c.distance)}}));
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, HookRoutines, testing::Values(kHooks10, kHooks101),
                         [](const auto& info) { return info.param.version; });

// --- The spawn routine ---------------------------------------------------------------------

struct SpawnVersion {
  const char* version;
  bool v101;
  std::span<const std::uint8_t> code, jump;
  Addr createAt, hookAt, dataAt;  // transcribed by hand
};

// Positional after the bytes: createAt, hookAt, dataAt.
const SpawnVersion kSpawn10{"v10", false, x86::spawnCode10, x86::spawnJump10, 0x43A0B0, 0x53BF9C,
                            0xB7CB48};
const SpawnVersion kSpawn101{"v101", true, x86::spawnCode101, x86::spawnJump101, 0x43A130,
                             0x53C43C, 0xB7F1C8};

class SpawnRoutine : public testing::TestWithParam<SpawnVersion> {
 protected:
  // The request cell the spawn code reads; outside stack and heap, and mapped by the test's first
  // put.
  static constexpr Addr kRequest = 0x01301000;

  void SetUp() override {
    const SpawnVersion& v = GetParam();
    game.write(addrsForVersion(v.v101).spawnCaveAddr, v.code);
    game.write(v.hookAt, v.jump);
    // The byte the hooked instruction loads; passHook checks AL is 0x5A, so the spawn code still
    // does the replaced load.
    game.put<std::uint8_t>(v.dataAt, 0x5A);
    // The game's creation routine, standing in: stores its stack argument in a probe cell.
    probe = game.alloc(4);
    const std::array<std::uint8_t, 10> create{0x8B, 0x44, 0x24, 0x04,  // mov eax, [esp+4]
                                              0xA3, static_cast<std::uint8_t>(probe),
                                              static_cast<std::uint8_t>(probe >> 8),
                                              static_cast<std::uint8_t>(probe >> 16),
                                              static_cast<std::uint8_t>(probe >> 24),
                                              0xC3};  // mov [probe], eax; ret
    // The stub sits at the game's createAt, so the probe records the argument the spawn code
    // pushed.
    game.write(v.createAt, create);
  }

  // Runs the game's code from the hook until it is back behind it.
  void passHook(std::uint32_t eax) {
    game.setReg(UC_X86_REG_ESP, stack());
    game.setReg(UC_X86_REG_EAX, eax);
    // hookAt + 5 is right behind the jump; ESP back at stack() shows the argument pushed for the
    // call was removed.
    EXPECT_EQ(game.run(GetParam().hookAt, {GetParam().hookAt + 5}), GetParam().hookAt + 5);
    EXPECT_EQ(game.reg(UC_X86_REG_ESP), stack());
    EXPECT_EQ(game.reg(UC_X86_REG_EAX) & 0xFF, 0x5Au);  // the replaced load done
  }

  Addr stack() const { return EmulatedGame::kStackBase + 0x8000; }
  EmulatedGame game;
  Addr probe = 0;
};

TEST_P(SpawnRoutine, RequestIsHandedToTheGamesCreationRoutineAndCleared) {
  game.put<std::uint32_t>(kRequest, 411);
  passHook(0x11223344);
  // 411 reaches the stub and the cell is cleared; the list is in address order, kRequest below the
  // heap's probe.
  EXPECT_EQ(game.stores(), (Stores{{kRequest, 4, 0}, {probe, 4, 411}}));
  EXPECT_EQ(game.get<std::uint32_t>(kRequest), 0u);
  // The cell is empty now: the next pass calls nothing.
  passHook(0x11223344);
  // The cell is written with 0 even when it was already empty.
  EXPECT_EQ(game.stores(), (Stores{{kRequest, 4, 0}}));
}

TEST_P(SpawnRoutine, EmptyCellCallsNothingAndKeepsTheRestOfEax) {
  game.put<std::uint32_t>(kRequest, 0);
  passHook(0x11223344);
  EXPECT_EQ(game.stores(), (Stores{{kRequest, 4, 0}}));
  // 0x11223344 with only its low byte replaced by 0x5A gives 0x1122335A.
  EXPECT_EQ(game.reg(UC_X86_REG_EAX), 0x1122335Au);
}

TEST_P(SpawnRoutine, WholeCellIsTheModelAndIsClearedWhole) {
  // The trainer writes the low half only; whatever stands in the high half goes with it once.
  game.put<std::uint32_t>(kRequest, 0x0001'01A7);
  passHook(0);
  // Both halves, 0x0001 and 0x01A7, reach the stub unchanged, and one 4-byte store of 0 clears
  // them.
  EXPECT_EQ(game.stores(), (Stores{{kRequest, 4, 0}, {probe, 4, 0x0001'01A7}}));
}

INSTANTIATE_TEST_SUITE_P(Versions, SpawnRoutine, testing::Values(kSpawn10, kSpawn101),
                         [](const auto& info) { return info.param.version; });

}  // namespace
}  // namespace quarnel
