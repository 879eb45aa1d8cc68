// Game addresses and patches as types: branches computed from site and target equal the bytes
// the code tables were written with and the hooks the assembled sources hold, versioned
// addresses resolve through the set of each version, typed fields read and write their own
// type, and patches and hooks write, revert, report their state and refuse to write over code
// that is neither of their sides.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/gameaccess.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "game/gamepatch.h"
#include "game/x86code.h"
#include "platform/sim/gameimage.h"
#include "sim_fixture.h"
#include "x86/game_code.h"

namespace quarnel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Log = std::vector<std::string>;

template <std::size_t N>
Bytes bytesOf(const Code<N>& code) {
  return Bytes(code.begin(), code.end());
}
Bytes bytesOf(ByteView view) { return Bytes(view.begin(), view.end()); }

// --- Encoders --------------------------------------------------------------------------------

// The jumps of the cheats' hooks and routines, as the tables of the game code have them.
struct BranchCase {
  const char* what;
  Branch kind;
  Addr site, target;
  Bytes expected;
};

const std::vector<BranchCase> kBranches = {
    {"infinite health hook 1.0", Branch::jmp, 0x58929E, 0x8E2F2F, {0xE9, 0x8C, 0x9C, 0x35, 0x00}},
    {"infinite health hook 1.01", Branch::jmp, 0x589A6E, 0x857730, {0xE9, 0xBD, 0xDC, 0x2C, 0x00}},
    {"exploding cars hook 1.0", Branch::jmp, 0x6D8061, 0x857561, {0xE9, 0xFB, 0xF4, 0x17, 0x00}},
    {"exploding cars hook 1.01", Branch::jmp, 0x6D8891, 0x857691, {0xE9, 0xFB, 0xED, 0x17, 0x00}},
    {"one hit kill hook 1.0", Branch::jmp, 0x4B331F, 0x8E2F6E, {0xE9, 0x4A, 0xFC, 0x42, 0x00}},
    {"one hit kill hook 1.01", Branch::jmp, 0x4B339F, 0x8576D0, {0xE9, 0x2C, 0x43, 0x3A, 0x00}},
    {"target hook 1.0", Branch::jmp, 0x583DA4, 0x857580, {0xE9, 0xD7, 0x37, 0x2D, 0x00}},
    {"target hook 1.01", Branch::jmp, 0x499495, 0x857777, {0xE9, 0xDD, 0xE2, 0x3B, 0x00}},
    {"code cave hook 1.0", Branch::jmp, 0x542FC5, 0x857460, {0xE9, 0x96, 0x44, 0x31, 0x00}},
    {"code cave hook 1.01", Branch::jmp, 0x543465, 0x85759D, {0xE9, 0x33, 0x41, 0x31, 0x00}},
    // Backward: the jumps from the routines back into the game's code.
    {"health routine back 1.0", Branch::jmp, 0x8E2F48, 0x5892A4, {0xE9, 0x57, 0x63, 0xCA, 0xFF}},
    {"health routine back 1.01", Branch::jmp, 0x857749, 0x589A74, {0xE9, 0x26, 0x23, 0xD3, 0xFF}},
    {"one hit routine back 1.0", Branch::jmp, 0x8E2F8C, 0x4B3325, {0xE9, 0x94, 0x03, 0xBD, 0xFF}},
    {"target routine back 1.01", Branch::jmp, 0x85779D, 0x49949B, {0xE9, 0xF9, 0x1C, 0xC4, 0xFF}},
    // Calls count the same way; a branch to the next instruction has displacement 0.
    {"call forward", Branch::call, 0x53BF9C, 0x857460, {0xE8, 0xBF, 0xB4, 0x31, 0x00}},
    {"call backward", Branch::call, 0x857460, 0x53BF9C, {0xE8, 0x37, 0x4B, 0xCE, 0xFF}},
    {"next instruction", Branch::jmp, 0x401000, 0x401005, {0xE9, 0x00, 0x00, 0x00, 0x00}},
    {"onto itself", Branch::jmp, 0x401000, 0x401000, {0xE9, 0xFB, 0xFF, 0xFF, 0xFF}},
};

TEST(X86Encoders, BranchesAreComputedFromSiteAndTarget) {
  for (const BranchCase& c : kBranches) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bytesOf(branchRel32(c.kind, c.site, c.target)), c.expected);
    const Code<5> named =
        c.kind == Branch::jmp ? jmpRel32(c.site, c.target) : callRel32(c.site, c.target);
    EXPECT_EQ(bytesOf(named), c.expected);
    // Padded to a 6-byte instruction: the branch, then one NOP; the same at run time.
    Bytes padded = c.expected;
    padded.push_back(kNop);
    const Code<6> six = c.kind == Branch::jmp ? jmpPadded<6>(c.site, c.target)
                                              : callPadded<6>(c.site, c.target);
    EXPECT_EQ(bytesOf(six), padded);
    EXPECT_EQ(branchPadded(c.kind, c.site, c.target, 6), padded);
  }
}

TEST(X86Encoders, PaddingConcatenationAndLengthsThatCannotHoldABranch) {
  static_assert(jmpPadded<6>(0x58929E, 0x8E2F2F) ==
                Code<6>{0xE9, 0x8C, 0x9C, 0x35, 0x00, 0x90});  // usable at compile time
  EXPECT_EQ(bytesOf(nops<3>()), (Bytes{0x90, 0x90, 0x90}));
  EXPECT_EQ(bytesOf(jmpPadded<5>(0x401000, 0x401005)), (Bytes{0xE9, 0, 0, 0, 0}));
  EXPECT_EQ(branchPadded(Branch::call, 0x401000, 0x401005, 8),
            (Bytes{0xE8, 0, 0, 0, 0, 0x90, 0x90, 0x90}));
  EXPECT_TRUE(branchPadded(Branch::jmp, 0x401000, 0x402000, 4).empty());
  EXPECT_EQ(bytesOf(le32(0x00857624)), (Bytes{0x24, 0x76, 0x85, 0x00}));
  // The 1.0 camera-distance jump stands behind a NOP: the jump starts one byte later.
  EXPECT_EQ(bytesOf(concat(nops<1>(), jmpRel32(0x528B3D + 1, 0x85762C))),
            (Bytes{0x90, 0xE9, 0xE9, 0xEA, 0x32, 0x00}));
}

// --- Versioned addresses ---------------------------------------------------------------------

struct AddrCase {
  const char* what;
  VersionedAddr address;
  Addr v10, v101;
};

const std::vector<AddrCase> kAddrCases = {
    {"money, moves by verOfs0", fixed::moneyAddr, 0xB7CE50, 0xB7F4D0},
    {"displayed money, 4 further", fixed::moneyAddr + 4, 0xB7CE54, 0xB7F4D4},
    {"mission timer code, moves by verOfs1", fixed::missionTimerAddr, 0x44CB56, 0x44CBD6},
    {"weather byte, moves by verOfs2", {0xC81318, VerOfs::ofs2}, 0xC81318, 0xC83AD8},
    {"Mega-Tank values, move by verOfs5", {0x87106C, VerOfs::ofs5}, 0x87106C, 0x8720A4},
    {"traffic code, moves by the 32-bit verOfs11", {0x4C8539, VerOfs::ofs11}, 0x4C8539, 0x52FC99},
    {"traffic code, moves by verOfs12", {0x4C868D, VerOfs::ofs12}, 0x4C868D, 0x52FE0A},
    {"one address per version", {0x6D1FDF, 0x6D280F}, 0x6D1FDF, 0x6D280F},
    {"the same in both", {0x6B2BB9, 0x6B2BB9}, 0x6B2BB9, 0x6B2BB9},
    {"per version, 2 further", VersionedAddr{0x6D1FDF, 0x6D280F} + 2, 0x6D1FE1, 0x6D2811},
    {"a member of the set", &GameAddrs::infRunAddr, 0x60A5AA, 0x60ADCA},
    {"a member, 1 further", VersionedAddr{&GameAddrs::camAlignAddrA} + 1, 0x5227C8, 0x522C68},
    {"the other ped pointer", kPlayerPedAltAddr, 0xB6F5F0, 0xB71C70},
    {"the help box text", fixed::helpBoxText, 0xBAA7A0, 0xBACE20},
};

TEST(VersionedAddr, ResolvesThroughTheSetOfEachVersion) {
  const GameAddrs v10 = addrsForVersion(false), v101 = addrsForVersion(true);
  for (const AddrCase& c : kAddrCases) {
    EXPECT_EQ(v10.at(c.address), c.v10) << c.what << " (1.0)";
    EXPECT_EQ(v101.at(c.address), c.v101) << c.what << " (1.01)";
  }
  static_assert(GameAddrs{}.at(fixed::moneyAddr + 4) == 0xB7CE54);  // usable at compile time
}

TEST(VersionedAddr, FollowsTheSetInUse) {
  const GameAddrs saved = gameAddrs;
  ChangeVersion(true);
  EXPECT_EQ(gameAddrs.at(fixed::onMissionAddr), 0xA4C644u);
  // A member resolves to what the set holds now, a repointed one included.
  gameAddrs.infRunAddr = 0x401234;
  EXPECT_EQ(gameAddrs.at(&GameAddrs::infRunAddr), 0x401234u);
  ChangeVersion(false);
  EXPECT_EQ(gameAddrs.at(fixed::onMissionAddr), 0xA49FC4u);
  gameAddrs = saved;
}

TEST(VersionedBytes, PicksTheBytesOfTheSetsVersion) {
  static constexpr Code<2> kOld{0x2B, 0xCD}, kNew{0x90, 0x90};
  const VersionedBytes both{kOld}, each{kOld, kNew};
  const GameAddrs v10 = addrsForVersion(false), v101 = addrsForVersion(true);
  EXPECT_EQ(bytesOf(v10.at(both)), bytesOf(kOld));
  EXPECT_EQ(bytesOf(v101.at(both)), bytesOf(kOld));
  EXPECT_EQ(bytesOf(v10.at(each)), bytesOf(kOld));
  EXPECT_EQ(bytesOf(v101.at(each)), bytesOf(kNew));
  // Bytes of a temporary would dangle: they are refused at compile time.
  static_assert(!std::is_constructible_v<VersionedBytes, Code<2>&&>);
  static_assert(!std::is_constructible_v<VersionedBytes, const Code<2>&, Code<2>&&>);
}

// --- On the simulated game -------------------------------------------------------------------

class GameTypesTest : public ::test::SimTest<> {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    sampMode = false;
    ChangeVersion(false);
  }
  void TearDown() override {
    ChangeVersion(false);
    SimTest::TearDown();
  }
  // The game of `v101` started, the set chosen to match, the log emptied.
  GameHandle start(bool v101) {
    ChangeVersion(v101);
    sim_->startGame(v101, false);
    GameHandle game = findAndOpenGame(ByTitle::No);
    sim_->takeLog();
    return game;
  }
  void poke(Addr address, const Bytes& bytes) {
    sim_->game()->memory->poke(address, bytes.data(), bytes.size());
  }
  Bytes peek(Addr address, std::size_t size) {
    Bytes bytes(size);
    sim_->game()->memory->read(address, bytes.data(), size);
    return bytes;
  }
  static std::string W(Addr address, const Bytes& bytes) {
    return "write " + sim::hex8(address) + " " + sim::hexBytes(bytes.data(), bytes.size());
  }
};

// --- Typed fields ----------------------------------------------------------------------------

// Naming a type other than the field's, or a value of another type, does not compile.
template <class U, class T>
concept ReadsAs = requires(const GameMemory& game, TypedAddr<T> at) { game.read<U>(at); };
template <class V, class T>
concept WritesFrom = requires(const GameMemory& game, TypedAddr<T> at, V value) {
  game.write(at, value);
};
static_assert(ReadsAs<float, float> && !ReadsAs<std::uint32_t, float>);
static_assert(WritesFrom<float, float> && !WritesFrom<double, float> && !WritesFrom<int, float>);
static_assert(!WritesFrom<std::int32_t, std::uint8_t>);

TEST_F(GameTypesTest, FieldsReadAndWriteTheirOwnType) {
  GameHandle game = start(false);
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
  static_assert(std::is_same_v<decltype(game.read(ped + ped::health)), float>);
  static_assert(std::is_same_v<decltype(game.read(ped + ped::state)), std::uint8_t>);
  EXPECT_EQ(game.read(ped + ped::health), 100.0f);
  EXPECT_EQ(game.read(ped + ped::state), 1u);
  const Addr mat = game.read(ped + entity::matrix);
  EXPECT_EQ(mat, plat::kSeedPedMatrix);
  const Vec3 pos = game.read(mat + matrix::pos);
  EXPECT_EQ(pos.x, plat::kSeedX);
  EXPECT_EQ(pos.z, plat::kSeedZ);

  EXPECT_TRUE(game.write(ped + ped::armour, 150.0f));
  EXPECT_TRUE(game.write<std::uint8_t>(ped + ped::state, 50));
  EXPECT_TRUE(game.write(ped + entity::interior, std::int32_t{3}));
  EXPECT_EQ(sim_->takeLog(), (Log{W(ped + 0x548, {0x00, 0x00, 0x16, 0x43}),  // one float
                                  W(ped + 0x530, {0x32}),                      // one byte
                                  W(ped + 0x2F, {0x03, 0x00, 0x00, 0x00})}));  // 32 bits
  float armour = 0;
  EXPECT_TRUE(game.readInto(ped + ped::armour, armour));
  EXPECT_EQ(armour, 150.0f);
  // A failed read keeps what it was given.
  EXPECT_EQ(game.read(0x7FFF0000 + ped::health, -1.0f), -1.0f);
}

// --- Patches ---------------------------------------------------------------------------------

// The camera-distance cheat's first jump, with the assembled bytes of each version.
Patch camDistJump() {
  return {&GameAddrs::camDistTestAddr, origcode::camDistCodeG,
          {x86::camDistCodeF, x86::camDistCodeI}};
}

TEST_F(GameTypesTest, PatchWritesEitherSideAndReadsItsState) {
  struct Case {
    bool v101;
    Addr site;
    Bytes on;
  };
  const Case cases[] = {
      {false, 0x528B3D, {0x90, 0xE9, 0xE9, 0xEA, 0x32, 0x00}},
      {true, 0x528FDD, {0xE9, 0x2E, 0xE8, 0x32, 0x00, 0x90}},
  };
  const Bytes off = bytesOf(origcode::camDistCodeG);
  const Patch patch = camDistJump();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v101 ? "1.01" : "1.0");
    GameHandle game = start(c.v101);
    EXPECT_EQ(patch.state(game), PatchState::off);
    EXPECT_FALSE(patch.isOn(game));
    EXPECT_TRUE(patch.apply(game));
    EXPECT_EQ(patch.state(game), PatchState::on);
    EXPECT_TRUE(patch.isOn(game));
    EXPECT_TRUE(patch.revert(game));
    EXPECT_EQ(patch.state(game), PatchState::off);
    EXPECT_EQ(sim_->takeLog(), (Log{W(c.site, c.on), W(c.site, off)}));
    EXPECT_TRUE(holds(game, c.site, off));
    EXPECT_FALSE(holds(game, c.site, c.on));
  }
}

// Patches are constant data, as tables of them will be; this one's site moves by verOfs1.
constexpr Code<2> kTimerCode{0x2B, 0xCD}, kTwoNops = nops<2>();
constexpr Patch kFreezeTimer{fixed::missionTimerAddr, kTimerCode, kTwoNops};

TEST_F(GameTypesTest, PatchSiteMovesWithTheVersion) {
  for (const auto& [v101, site] : {std::pair{false, 0x44CB56u}, std::pair{true, 0x44CBD6u}}) {
    GameHandle game = start(v101);
    poke(site, bytesOf(kTimerCode));
    EXPECT_EQ(kFreezeTimer.applyGuarded(game), GuardResult::written);
    EXPECT_EQ(sim_->takeLog(), Log{W(site, {0x90, 0x90})}) << v101;
  }
}

TEST_F(GameTypesTest, GuardWritesOnlyOverTheOtherSide) {
  const Patch patch = camDistJump();
  const Addr site = 0x528B3D;
  const Bytes off = bytesOf(origcode::camDistCodeG);
  const Bytes on{0x90, 0xE9, 0xE9, 0xEA, 0x32, 0x00};
  GameHandle game = start(false);

  EXPECT_EQ(patch.revertGuarded(game), GuardResult::alreadySet);
  EXPECT_EQ(patch.applyGuarded(game), GuardResult::written);
  EXPECT_EQ(patch.applyGuarded(game), GuardResult::alreadySet);
  EXPECT_EQ(patch.revertGuarded(game), GuardResult::written);
  EXPECT_EQ(sim_->takeLog(), (Log{W(site, on), W(site, off)}));

  // Code of another version (or of another program) at the site: neither side is written.
  const Bytes foreign{0xE9, 0x2E, 0xE8, 0x32, 0x00, 0x90};
  poke(site, foreign);
  EXPECT_EQ(patch.state(game), PatchState::foreign);
  EXPECT_EQ(patch.applyGuarded(game), GuardResult::foreign);
  EXPECT_EQ(patch.revertGuarded(game), GuardResult::foreign);
  EXPECT_EQ(sim_->takeLog(), Log{});
  EXPECT_EQ(peek(site, 6), foreign);
  // Half of a side is neither side either.
  poke(site, {0x90, 0xE9, 0xE9, 0xEA, 0x00, 0x00});
  EXPECT_EQ(patch.applyGuarded(game), GuardResult::foreign);

  // The game gone: nothing can be read, nothing is written.
  sim_->stopGame();
  EXPECT_EQ(patch.state(game), PatchState::unreadable);
  EXPECT_EQ(patch.applyGuarded(game), GuardResult::unreadable);
  EXPECT_FALSE(patch.apply(game));
  EXPECT_EQ(sim_->takeLog(), Log{});
}

// A constant of the game in a read-only page (one of the Mega-Tank's Singles, 0.015).
TEST_F(GameTypesTest, ProtectedPatchRestoresThePageProtection) {
  static constexpr Code<4> kLow{0x6F, 0x12, 0x83, 0x3B};  // 0.004f
  const Patch constant{origcode::megaTankC.at, origcode::megaTankC.code, kLow, Protect::yes};
  GameHandle game = start(false);
  EXPECT_EQ(constant.state(game), PatchState::off);
  EXPECT_EQ(constant.applyGuarded(game), GuardResult::written);
  EXPECT_EQ(sim_->takeLog(), (Log{"protect 0x0087106C 4 0x40 old 0x02",
                                  W(0x87106C, bytesOf(kLow)),
                                  "protect 0x0087106C 4 0x02 old 0x40"}));
  EXPECT_EQ(sim_->game()->memory->protection(0x87106C), plat::kPageReadOnly);
  EXPECT_TRUE(constant.isOn(game));
}

// --- Hooks -----------------------------------------------------------------------------------

// The infinite-health hook: the game's load of the ped's health, replaced by a jump into a
// routine that sets it when the switch is on, does the load and jumps back.
constexpr Code<6> kLoadHealth{0xD9, 0x80, 0x40, 0x05, 0x00, 0x00};
const Hook kHealthHook{&GameAddrs::healthHookAddr, kLoadHealth, &GameAddrs::healthCaveAddr,
                       {x86::healthCodeA, x86::healthCodeB}};
const Bytes kHealthCode101 = bytesOf(x86::healthCodeB);

// The hooks of the hook toggles as records: their jumps, computed from site and routine,
// are the bytes the assembled sources hold for each version.
struct HookCase {
  const char* name;
  Hook hook;
  ByteView jump10, jump101;
  Addr routineAt10, routineAt101;
};

TEST(Hook, ComputedJumpsEqualTheAssembledHooks) {
  const HookCase cases[] = {
      {"health", kHealthHook, x86::healthCodeC, x86::healthCodeD, x86::healthCodeAAt,
       x86::healthCodeBAt},
      {"exploding cars",
       {&GameAddrs::explodeAddr, x86::explodeCodeB, {x86::explodeCodeEAt, x86::explodeCodeCAt},
        {x86::explodeCodeE, x86::explodeCodeC}},
       x86::explodeCodeD, x86::explodeCodeA, x86::explodeCodeEAt, x86::explodeCodeCAt},
      {"one hit kill",
       {&GameAddrs::oneHitKillAddr, x86::oneHitCodeC, {x86::oneHitCodeAAt, x86::oneHitCodeEAt},
        {x86::oneHitCodeA, x86::oneHitCodeE}},
       x86::oneHitCodeB, x86::oneHitCodeD, x86::oneHitCodeAAt, x86::oneHitCodeEAt},
      {"move on target",
       {&GameAddrs::targetHookAddr, {x86::targetCodeC, x86::targetCodeF},
        &GameAddrs::targetCaveAddr, {x86::targetCodeA, x86::targetCodeD}},
       x86::targetCodeB, x86::targetCodeE, x86::targetCodeAAt, x86::targetCodeDAt},
  };
  const GameAddrs v10 = addrsForVersion(false), v101 = addrsForVersion(true);
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.hook.siteBytes(v10), bytesOf(c.jump10));
    EXPECT_EQ(c.hook.siteBytes(v101), bytesOf(c.jump101));
    EXPECT_EQ(v10.at(c.hook.routineAt), c.routineAt10);
    EXPECT_EQ(v101.at(c.hook.routineAt), c.routineAt101);
  }
}

TEST_F(GameTypesTest, HookJumpEqualsTheTablesBytesForEachVersion) {
  EXPECT_EQ(kHealthHook.siteBytes(addrsForVersion(false)),
            (Bytes{0xE9, 0x8C, 0x9C, 0x35, 0x00, 0x90}));
  EXPECT_EQ(kHealthHook.siteBytes(addrsForVersion(true)),
            (Bytes{0xE9, 0xBD, 0xDC, 0x2C, 0x00, 0x90}));
  Hook call = kHealthHook;
  call.branch = Branch::call;
  EXPECT_EQ(call.siteBytes(addrsForVersion(false)), (Bytes{0xE8, 0x8C, 0x9C, 0x35, 0x00, 0x90}));
}

TEST_F(GameTypesTest, HookWritesTheRoutineBeforeTheJumpAndRevertKeepsTheRoutine) {
  GameHandle game = start(true);
  const Addr site = 0x589A6E, routine = 0x857730;
  poke(site, bytesOf(kLoadHealth));
  const Bytes jump{0xE9, 0xBD, 0xDC, 0x2C, 0x00, 0x90};
  EXPECT_EQ(kHealthHook.state(game), PatchState::off);
  EXPECT_TRUE(kHealthHook.apply(game));
  EXPECT_EQ(kHealthHook.state(game), PatchState::on);
  EXPECT_TRUE(kHealthHook.revert(game));
  EXPECT_EQ(kHealthHook.state(game), PatchState::off);
  EXPECT_EQ(sim_->takeLog(), (Log{W(routine, kHealthCode101), W(site, jump),
                                  W(site, bytesOf(kLoadHealth))}));
  EXPECT_EQ(peek(routine, 30), kHealthCode101);
}

TEST_F(GameTypesTest, HookGuardLeavesForeignCodeAlone) {
  GameHandle game = start(false);
  const Addr site = 0x58929E;
  poke(site, bytesOf(kLoadHealth));
  EXPECT_EQ(kHealthHook.applyGuarded(game), GuardResult::written);
  EXPECT_EQ(kHealthHook.applyGuarded(game), GuardResult::alreadySet);
  EXPECT_EQ(kHealthHook.revertGuarded(game), GuardResult::written);
  EXPECT_EQ(kHealthHook.revertGuarded(game), GuardResult::alreadySet);
  sim_->takeLog();

  // The 1.01 jump in a 1.0 game: not ours, so neither the routine nor a jump is written.
  poke(site, {0xE9, 0xBD, 0xDC, 0x2C, 0x00, 0x90});
  EXPECT_EQ(kHealthHook.state(game), PatchState::foreign);
  EXPECT_EQ(kHealthHook.applyGuarded(game), GuardResult::foreign);
  EXPECT_EQ(kHealthHook.revertGuarded(game), GuardResult::foreign);
  EXPECT_EQ(sim_->takeLog(), Log{});
}

TEST_F(GameTypesTest, HookOverTooFewBytesWritesNothing) {
  static constexpr Code<3> kShort{0xD8, 0x66, 0x04};
  const Hook tooShort{&GameAddrs::healthHookAddr, kShort, &GameAddrs::healthCaveAddr,
                      x86::healthCodeA};
  GameHandle game = start(false);
  poke(0x58929E, bytesOf(kShort));
  EXPECT_TRUE(tooShort.siteBytes(gameAddrs).empty());
  EXPECT_FALSE(tooShort.apply(game));
  EXPECT_EQ(tooShort.state(game), PatchState::off);
  EXPECT_EQ(tooShort.applyGuarded(game), GuardResult::writeFailed);
  EXPECT_EQ(sim_->takeLog(), Log{});
}

}  // namespace
}  // namespace quarnel
