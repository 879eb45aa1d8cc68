// The multiplayer rows on a game image of the SA-MP client: the search for the next and the
// previous player over a table with gaps, the vehicle slots over a pool with empty slots, the
// teleports and their failure, the bring with and without the freeze, the automatic step of
// Timer13 and its ends, and the freeze data's place beside the code cave.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "dispatcher/players.h"
#include "game/gameblocks.h"
#include "info/toggles.h"
#include "main/carnames.h"
#include "move_fixture.h"
#include "platform_decorator.h"
#include "x86/game_code.h"

namespace quarnel::test {
namespace {

class Samp : public MoveTest {
 protected:
  static constexpr Addr kPool = 0x013A0000, kSlots = 0x013A1000;

  void SetUp() override {
    MoveTest::SetUp();
    startGame(false, true);
  }
  Addr entry(int id) { return playerEntry::of(gameAddrs.playerTableAddr, id); }
  // A player with id `id`: his own ped at `pos`.
  Addr player(int id, Vec3 pos = {100, 200, 30}) {
    const Addr h = human(150, pos);
    poke(entry(id), h);
    return h;
  }
  // The vehicle pool: its highest index and the models of the slots (0: empty).
  void pool(int highest, std::initializer_list<std::pair<int, std::uint16_t>> models) {
    poke(gameAddrs.vehiclePoolAddr, kPool);
    poke(kPool + vehiclePool::slots.offset, kSlots);
    poke(kPool + vehiclePool::highest.offset, std::int32_t{highest});
    for (auto [slot, model] : models) {
      const Addr v = vehiclePool::slot(kSlots, slot);
      const Addr m = 0x013C0000 + 0x100 * slot;
      poke(v + entity::model.offset, model);
      poke(v + entity::matrix.offset, m);
      poke(m + matrix::pos.offset, Vec3{300.0f + slot, 400, 10});
    }
  }
  Addr vehicleSlot(int slot) { return vehiclePool::slot(kSlots, slot); }
  Vec3 playerPos() { return vec(plat::kSeedPedMatrix + matrix::pos.offset); }
  bool said(const Log& lines, const std::string& text) { return has(lines, shown(text)[3]); }
};

// --- Player ids -----------------------------------------------------------------------------

TEST_F(Samp, NextAndPreviousPlayerSearchRoundTheTable) {
  struct Case {
    std::vector<int> present;
    int from, slot, shows;  // shows -1: "There are No Players"
    int after;
  };
  const Case cases[] = {
      {{3, 7}, 7, 368, 3, 3},      // 8..200, then 0..7
      {{3, 7}, 3, 369, 7, 7},      // 2..0, then 200..3
      {{150}, 1, 369, 150, 150},   // 0, then 200..1
      {{200}, 199, 368, 200, 200},
      {{0}, 200, 368, 0, 0},       // past the end: round to 0
      {{}, 5, 368, -1, 6},         // none: the stepped id stays
      {{}, 0, 369, -1, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " slot " << c.slot);
    for (int id = 0; id <= 200; ++id) poke(entry(id), Addr{0});
    for (int id : c.present) player(id);
    curPlayerId = c.from;
    log();
    press(c.slot);
    const Log lines = log();
    EXPECT_EQ(curPlayerId, c.after);
    const std::string text = c.shows < 0 ? "There are No Players"
                             : std::string(c.slot == 368 ? "Next" : "Previous") +
                                   " Player ID (" + std::to_string(c.shows) + ")";
    EXPECT_TRUE(said(lines, text));
    EXPECT_EQ(lines.back(), "sleep 150");
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

TEST_F(Samp, AttachAtChoiceIdRidesOnTheFoundPlayer) {
  infofrm->attachonidCheck->setChecked(true);
  const Addr a = player(3), b = player(7);
  curPlayerId = 2;
  press(368);
  EXPECT_EQ(attachedTo(kPed), a);
  press(368);  // switches to the next player without getting off
  EXPECT_EQ(attachedTo(kPed), b);
  press(375);  // "Attach to Player X": off
  EXPECT_EQ(attachedTo(kPed), 0u);
  press(375);
  EXPECT_EQ(attachedTo(kPed), b);
}

TEST_F(Samp, AttachToAnAbsentPlayerSaysSo) {
  curPlayerId = 9;
  press(375);
  EXPECT_TRUE(said(log(), "No Player With ID 9"));
  player(9, {0, 0, 0});
  press(375);
  EXPECT_TRUE(said(log(), "No Player With ID 9"));
  EXPECT_EQ(attachedTo(kPed), 0u);
}

// --- Teleports ------------------------------------------------------------------------------

TEST_F(Samp, TeleportToPlayerLandsTwoUnitsAlongXAndEndsTheFreeze) {
  player(3, {100, 200, 30});
  curPlayerId = 3;
  freezeOn = true;
  press(367);
  EXPECT_EQ(playerPos().x, 102.0f);
  EXPECT_EQ(playerPos().y, 200.0f);
  EXPECT_FALSE(freezeOn);
  const Log lines = log();
  EXPECT_TRUE(said(lines, "Teleport to Player (3)"));
  EXPECT_EQ(lines.back(), "sleep 100");
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(Samp, TeleportToPlayerSilentOrSaysWhyOrThatItFailed) {
  curPlayerId = 4;
  press(367);  // empty entry: silence
  EXPECT_EQ(log(), (Log{"privilege debug", openLine(), closeLine(), "sleep 100"}));
  const Addr h = player(4, {0, 0, 0});
  press(367);
  EXPECT_TRUE(said(log(), "No Player With ID 4"));
  poke(h + 0x800 + matrix::pos.offset, Vec3{5, 5, 5});
  // The player's own matrix where nothing can be written: the teleport is refused.
  poke(kPed + entity::matrix.offset, Addr{0x30000000});
  press(367);
  EXPECT_TRUE(said(log(), "Teleport to Player Failed (4)"));
}

TEST_F(Samp, TeleportToVehicleLandsFourUnitsAlongXWithTheModelsName) {
  pool(110, {{5, 411}, {6, 0}});
  curVehId = 5;
  press(374);
  EXPECT_EQ(playerPos().x, 309.0f);
  EXPECT_EQ(playerPos().y, 400.0f);
  EXPECT_TRUE(said(log(), "Teleport to Vehicle (5 - " + IntToCar(411) + ")"));
  curVehId = 111;  // past the pool's highest slot: nothing
  press(374);
  EXPECT_EQ(playerPos().x, 309.0f);
  EXPECT_EQ(log(), (Log{"privilege debug", openLine(), closeLine()}));
  curVehId = 7;  // a slot whose vehicle stands at 0, 0, 0
  pool(110, {{7, 411}});
  poke(0x013C0000 + 0x700 + matrix::pos.offset, Vec3{0, 0, 0});
  press(374);
  EXPECT_TRUE(said(log(), "No Car With ID 7"));
}

TEST_F(Samp, VehicleIdsWrapAtThePoolsHighestSlotAndEmptySlotsSayNothing) {
  pool(110, {{0, 400}, {110, 411}, {1, 0}});
  curVehId = 110;
  press(372);
  EXPECT_EQ(curVehId, 0);
  EXPECT_TRUE(said(log(), "Next Vehicle ID (0 - " + IntToCar(400) + ")"));
  press(373);
  EXPECT_EQ(curVehId, 110);
  EXPECT_TRUE(said(log(), "Previous Vehicle ID (110 - " + IntToCar(411) + ")"));
  curVehId = 0;
  press(372);
  EXPECT_EQ(curVehId, 1);
  EXPECT_EQ(log(), (Log{"privilege debug", openLine(), closeLine(), "sleep 150"}));
  poke(gameAddrs.vehiclePoolAddr, Addr{0});  // no pool: nothing moves, the pause stays
  press(372);
  EXPECT_EQ(curVehId, 1);
  EXPECT_EQ(log().back(), "sleep 150");
}

// --- Bringing -------------------------------------------------------------------------------

TEST_F(Samp, BringAPlayerInACarAndFreezeHimThenUnfreeze) {
  infofrm->frpedCheck->setChecked(true);
  const Addr h = player(3, {100, 200, 30}), c = car();
  seat(h, c);
  curPlayerId = 3;
  poke(kPed + ped::heading.offset, 0.5f);
  poke(kPed + entity::interior.offset, std::int32_t{2});
  ASSERT_FALSE(caveInstalled(openGame()));
  press(370);
  const Brought to = broughtBeside({plat::kSeedX, plat::kSeedY, plat::kSeedZ}, 0.5f);
  EXPECT_EQ(vec(c + 0x800 + matrix::pos.offset), to.pos);
  EXPECT_EQ(peek<std::int32_t>(c + entity::interior.offset), 2);
  EXPECT_EQ(peek<std::int32_t>(h + entity::interior.offset), 2);
  EXPECT_TRUE(caveInstalled(openGame()));
  EXPECT_EQ(vec(gameAddrs.frozenPosAddr), to.pos);
  EXPECT_EQ(peek<Addr>(gameAddrs.frozenEntAddr), h);
  EXPECT_EQ(peek<std::uint8_t>(gameAddrs.inVehicleAddr), 1);
  EXPECT_EQ(peek<std::uint8_t>(gameAddrs.freezeFlagAddr), 1);
  EXPECT_TRUE(freezeOn);
  EXPECT_EQ(frozenEnt, h);
  EXPECT_TRUE(said(log(), "Teleport Player to Me and Freeze (3)"));
  press(370);
  EXPECT_TRUE(said(log(), "Unfreeze Player/Car"));
  EXPECT_EQ(peek<std::uint8_t>(gameAddrs.freezeFlagAddr), 0);
  EXPECT_FALSE(freezeOn);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(Samp, BringAVehicleTurnedAndLevelWithAndWithoutTheFreeze) {
  pool(20, {{4, 411}});
  const Addr v = vehicleSlot(4), m = 0x013C0000 + 0x400;
  poke(m + matrix::right.offset + 8, std::uint64_t{0xFFFFFFFFFFFFFFFF});
  poke(m + matrix::forward.offset + 8, std::uint64_t{0xFFFFFFFFFFFFFFFF});
  poke(kPed + ped::heading.offset, 1.0f);
  curVehId = 4;
  press(371);
  const Brought to = broughtBeside({plat::kSeedX, plat::kSeedY, plat::kSeedZ}, 1.0f);
  EXPECT_EQ(vec(m + matrix::pos.offset), to.pos);
  EXPECT_EQ(vec(m + matrix::right.offset), to.right);
  EXPECT_EQ(vec(m + matrix::forward.offset), to.forward);
  EXPECT_EQ(peek<std::uint32_t>(m + matrix::right.offset + 12), 0u);
  EXPECT_EQ(peek<std::uint32_t>(m + matrix::forward.offset + 12), 0u);
  EXPECT_TRUE(said(log(), "Teleport Vehicle to Me (4 - " + IntToCar(411) + ")"));
  EXPECT_FALSE(freezeOn);
  infofrm->frxcarCheck->setChecked(true);
  press(371);
  EXPECT_TRUE(said(log(), "Teleport Vehicle to Me and Freeze (4 - " + IntToCar(411) + ")"));
  EXPECT_EQ(peek<Addr>(gameAddrs.frozenEntAddr), v);
  EXPECT_EQ(peek<std::uint8_t>(gameAddrs.inVehicleAddr), 0);
  EXPECT_EQ(frozenEnt, v);
}

// A heading that is no number gives a place that is no number: the bring moves nothing, writes
// no interior, installs and holds nothing, and says nothing, with and without the freeze box.
TEST_F(Samp, BringWithAHeadingThatIsNoNumberWritesNothing) {
  pool(20, {{4, 411}});
  player(3);
  curPlayerId = 3;
  curVehId = 4;
  for (const float heading : {std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()}) {
    for (const int slot : {370, 371}) {
      for (const bool freeze : {false, true}) {
        SCOPED_TRACE(testing::Message() << slot << (freeze ? " with" : " without")
                                        << " the freeze, heading " << heading);
        infofrm->frpedCheck->setChecked(freeze);
        infofrm->frxcarCheck->setChecked(freeze);
        poke(kPed + ped::heading.offset, heading);
        log();
        press(slot);
        EXPECT_EQ(log(), (Log{"privilege debug", openLine(), closeLine()}));
        EXPECT_FALSE(freezeOn);
        EXPECT_FALSE(caveInstalled(openGame()));
      }
    }
  }
}

TEST_F(Samp, BringSaysWhenThereIsNobodyToBring) {
  curPlayerId = 12;
  press(370);
  EXPECT_EQ(log(), (Log{"privilege debug", openLine(), closeLine()}));  // empty entry
  player(12, {0, 0, 0});
  press(370);
  EXPECT_TRUE(said(log(), "No Player With ID or It your ID12"));
  pool(3, {{3, 411}});
  poke(0x013C0000 + 0x300 + matrix::pos.offset, Vec3{0, 0, 0});
  curVehId = 3;
  press(371);
  EXPECT_TRUE(said(log(), "No Car With ID 3"));
}

// --- Outside SA-MP mode -----------------------------------------------------------------------

TEST_F(Samp, OutsideSampModeTheRowsDoNothing) {
  startGame(false, false);
  player(3);
  curPlayerId = 0;
  for (int slot : {368, 369, 367, 370, 375, 372, 373, 374, 371, 378}) {
    SCOPED_TRACE(slot);
    press(slot);
    EXPECT_EQ(log(), Log{});
  }
  EXPECT_EQ(curPlayerId, 0);
  EXPECT_FALSE(mainfrm->Timer13.enabled());
}

// 1.01 with SA-MP (both set in the settings file): the client's table of players and the
// vehicle pool are known for 1.0 alone, so no multiplayer row writes anything into the game,
// even with a player and a vehicle where 1.0 keeps them; at most a message is shown.
TEST_F(Samp, With101TheRowsWriteNothingIntoTheGame) {
  startGame(true, true);
  ASSERT_EQ(gameAddrs.playerTableAddr, 0u);
  ASSERT_EQ(gameAddrs.vehiclePoolAddr, 0u);
  const Addr h = human(150, {100, 200, 30});
  poke(playerEntry::of(0xB7D0B8, 3), h);
  poke(Addr{0xB74494}, kPool);
  poke(kPool + vehiclePool::slots.offset, kSlots);
  poke(kPool + vehiclePool::highest.offset, std::int32_t{5});
  curPlayerId = 3;
  curVehId = 0;
  infofrm->frpedCheck->setChecked(true);
  infofrm->frxcarCheck->setChecked(true);
  const std::string helpBox[] = {sim::hex8(gameAddrs.at(fixed::helpBoxState)),
                                 sim::hex8(gameAddrs.at(fixed::helpBoxLast)),
                                 sim::hex8(gameAddrs.at(fixed::helpBoxText))};
  for (int slot : {368, 369, 367, 370, 371, 375, 372, 373, 374}) {
    SCOPED_TRACE(slot);
    press(slot);
    for (const std::string& line : log()) {
      if (!line.starts_with("write ")) continue;
      EXPECT_TRUE(std::ranges::any_of(helpBox, [&](const std::string& at) {
        return line.starts_with("write " + at + " ");
      })) << line;
    }
  }
  EXPECT_EQ(vec(plat::kSeedPedMatrix + matrix::pos.offset),
            (Vec3{plat::kSeedX, plat::kSeedY, plat::kSeedZ}));
  EXPECT_FALSE(freezeOn);
  EXPECT_FALSE(caveInstalled(openGame()));
}

// --- The automatic step -------------------------------------------------------------------------

TEST_F(Samp, TransitionOnNextIdStepsAtTheIntervalUntilSwitchedOff) {
  infofrm->row(378).spin().setValue(10000);
  player(3);
  player(7);
  curPlayerId = 0;
  press(378);
  EXPECT_TRUE(said(log(), "Transition on Next ID Enabled"));
  EXPECT_EQ(mainfrm->Timer13.interval(), 10000u);
  wait(10000);
  EXPECT_EQ(curPlayerId, 3);
  EXPECT_TRUE(said(log(), "Next Player ID (3)"));
  wait(10000);
  EXPECT_EQ(curPlayerId, 7);
  press(378);
  EXPECT_TRUE(said(log(), "Transition on Next ID Disabled"));
  wait(20000);
  EXPECT_EQ(curPlayerId, 7);
}

// The step looks the game window up on its own tick: the hotkey timers that also look it up may
// not have run since (the trainer off, a release wait), and it may step every 10 ms.
TEST_F(Samp, TransitionOnNextIdSeesTheGameWindowOfItsOwnTick) {
  infofrm->row(378).spin().setValue(10000);
  player(3);
  curPlayerId = 0;
  press(378);
  ASSERT_TRUE(mainfrm->Timer13.enabled());
  log();
  // The game came up after the last lookup found none: the step finds it.
  gameHwnd = 0;
  NextIdTick(*mainfrm);
  EXPECT_EQ(curPlayerId, 3);
  EXPECT_TRUE(said(log(), "Next Player ID (3)"));
  // The game went after the last lookup: the step opens nothing and waits for it.
  const plat::WindowId gone = gameHwnd;
  sim_->stopGame();
  gameHwnd = gone;
  {
    CallCounter counter(*sim_);
    NextIdTick(*mainfrm);
    EXPECT_EQ(counter.calls.findWindow, 1);
    EXPECT_EQ(counter.calls.openProcess, 0);
  }
  EXPECT_EQ(log(), Log{});
  EXPECT_EQ(curPlayerId, 3);
  EXPECT_TRUE(mainfrm->Timer13.enabled());
}

TEST_F(Samp, TransitionOnNextIdWithNobodyStaysOnAndStopsWithTheGameOrTheMode) {
  infofrm->row(378).spin().setValue(100);
  for (int ending = 0; ending < 3; ++ending) {
    SCOPED_TRACE(ending);
    startGame(false, true);
    press(378);
    wait(100);
    EXPECT_TRUE(said(log(), "There are No Players"));
    EXPECT_TRUE(mainfrm->Timer13.enabled());
    if (ending == 0) {
      mainfrm->Timer5.setEnabled(true);  // the continuous effects see the game gone
      sim_->stopGame();
    } else if (ending == 1) {
      sampMode = false;
    } else {
      ChangeVersion(true);
    }
    wait(100);
    EXPECT_FALSE(mainfrm->Timer13.enabled());
    EXPECT_EQ(sim_->openHandles(), 0u);
    mainfrm->Timer5.setEnabled(false);
    sampMode = true;
    ChangeVersion(false);
  }
}

// A live routine of another toggle lies beside the cave, not in it: the cave goes in, the
// player is brought and frozen, and the routine is left whole.
TEST_F(Samp, BringWithTheFreezeBesideALiveRoutine) {
  infofrm->frpedCheck->setChecked(true);
  ASSERT_EQ(infofrm->onoff(1084), trOn);
  const GameBlock* routine = findGameBlock(false, "targetCave");
  const Bytes before = bytesAt(routine->start, routine->length);
  player(3);
  curPlayerId = 3;
  log();
  press(370);
  EXPECT_TRUE(said(log(), "Teleport Player to Me and Freeze (3)"));
  EXPECT_TRUE(freezeOn);
  EXPECT_TRUE(caveInstalled(openGame()));
  EXPECT_EQ(bytesAt(routine->start, routine->length), before);
}

// --- The freeze data ----------------------------------------------------------------------------

// The freeze data are written only once the cave is in, and the cave goes in only where no
// live block lies over any of its blocks: so the freeze data must be blocks of the cave's.
TEST(FreezeData, AreBlocksOfTheCave) {
  for (const bool v101 : {false, true})
    for (const char* name : {"freezeFlag", "inVehicle", "frozenEnt", "frozenPos"}) {
      if (!findGameBlock(v101, name)) continue;
      EXPECT_NE(std::ranges::find(caveBlocks(), std::string_view(name)), caveBlocks().end())
          << name;
    }
}

// The HUD's 25 variables (1.0: 0x8575AC.., 1.01: 0x8577A4..) are written whenever the HUD is
// moved: the cave and what the freeze holds share none of their bytes, and the freeze data
// share no byte with any other block (a routine written over the frozen entity's pointer
// would make the cave write through it).
TEST(FreezeData, ShareNoByteWithTheHudOrAnyOtherBlock) {
  struct Expected {
    Addr hudStart;
    Addr freezeStart, freezeEnd;  // the freeze data together, one past the last byte
  };
  const Expected versions[2] = {{0x8575AC, 0x857610, 0x857622}, {0x8577A4, 0x857714, 0x857725}};
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    const Expected& e = versions[v101 ? 1 : 0];
    const GameAddrs a = addrsForVersion(v101);
    ASSERT_EQ(a.hudVarAddr[0], e.hudStart);
    const GameBlock hud{"hud", e.hudStart, 25 * 4, BlockKind::value};
    EXPECT_EQ(a.hudVarAddr[24] + 4, hud.end());
    Addr lowest = ~Addr{0}, highest = 0;
    for (const char* name : {"cave", "freezeFlag", "inVehicle", "frozenEnt", "frozenPos"}) {
      SCOPED_TRACE(name);
      const GameBlock* block = findGameBlock(v101, name);
      if (!block && std::string_view(name) == "inVehicle" && v101) continue;
      ASSERT_NE(block, nullptr);
      EXPECT_FALSE(blocksOverlap(*block, hud));
      if (std::string_view(name) == "cave") {
        EXPECT_LE(block->end(), hud.start);  // the cave ends before the HUD
        continue;
      }
      lowest = std::min(lowest, block->start);
      highest = std::max(highest, block->end());
    }
    EXPECT_EQ(lowest, e.freezeStart);
    EXPECT_EQ(highest, e.freezeEnd);
    for (const BlockOverlap& o : overlappingBlocks(v101))
      for (const std::string_view side : {o.first, o.second})
        for (const char* name : {"freezeFlag", "inVehicle", "frozenEnt", "frozenPos"})
          EXPECT_NE(side, name) << o.first << " over " << o.second;
  }
}

}  // namespace
}  // namespace quarnel::test
