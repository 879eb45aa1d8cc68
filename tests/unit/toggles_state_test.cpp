// The game-state toggles byte for byte in both versions (the wanted record, the cheat bytes,
// the game's options and world values), the rows that exclude each other, and the toggles
// of the trainer's own flags, which need the game window but write little or nothing.
#include <gtest/gtest.h>

#include "info/panelvalues.h"
#include "info/trainerflags.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "toggle_fixture.h"

namespace quarnel::test {
namespace {

constexpr Addr kWanted = plat::kSeedWanted, kPed = plat::kSeedPed;

std::string W(Addr address, std::span<const std::uint8_t> bytes) {
  return test::W(address, Bytes(bytes.begin(), bytes.end()));
}
using test::W;

class StateToggles : public ToggleTest {
 protected:
  void startIn(bool v101) {
    sim().stopGame();
    start(v101);
  }
  ui::Label& label(int tag) { return *infofrm->lineOf(*rowByToggleTag(tag)).label; }
  const PanelLine& line(int tag) { return infofrm->lineOf(*rowByToggleTag(tag)); }
};

// A toggle of one value of the game: the value it starts from, what the switch writes and
// what it reports. Addresses are 1.0's; `ofs101` is how far they move in 1.01.
struct ByteCase {
  int tag;
  Addr at;
  Addr ofs101;
  std::uint8_t start, written;
  TToggleResult result;
};
constexpr Addr kOfs0 = 0x2680, kOfs2 = 0x27C0, kOfs4 = 0x820, kOfs8 = 0x23C8;
const ByteCase kByteCases[] = {
    {1063, 0xC1CC02, kOfs2, 0, 1, trOn},  {1063, 0xC1CC02, kOfs2, 2, 0, trOff},  // steer, mouse
    {1064, 0xC1CC03, kOfs2, 0, 1, trOn},  {1064, 0xC1CC03, kOfs2, 1, 0, trOff},  // fly, mouse
    {1085, 0xBB4A72, kOfs0, 0, 1, trOff}, {1085, 0xBB4A72, kOfs0, 7, 0, trOn},   // air defence
    {1095, 0xBAA3FB, kOfs0, 0, 1, trOn},  {1095, 0xBAA3FB, kOfs0, 1, 0, trOff},  // radar
    {1096, 0xA444A0, kOfs0, 1, 0, trOn},  {1096, 0xA444A0, kOfs0, 2, 1, trOff},  // HUD hidden
    {1098, 0x8D5104, kOfs8, 0x24, 0, trOn}, {1098, 0x8D5104, kOfs8, 0, 0x24, trOff},  // blur
    {1109, 0x6C2759, kOfs4, 0, 1, trOn},  {1109, 0x6C2759, kOfs4, 3, 0, trOff},  // water
};

TEST_F(StateToggles, ValuesOfTheGameSwitchInBothVersions) {
  for (bool v101 : {false, true})
    for (const ByteCase& c : kByteCases) {
      SCOPED_TRACE(std::to_string(c.tag) + " from " + std::to_string(c.start) +
                   (v101 ? " (1.01)" : " (1.0)"));
      startIn(v101);
      const Addr at = c.at + (v101 ? c.ofs101 : 0);
      pokeValue(at, c.start);
      EXPECT_EQ(switched(c.tag, c.result), Log{B(at, c.written)});
    }
}

TEST_F(StateToggles, TheCameraSwayTakesItsPowerAndStopsTheSwayUnderWay) {
  for (bool v101 : {false, true}) {
    startIn(v101);
    const Addr sway = 0xB7CDDC + (v101 ? kOfs0 : 0), motion = 0xC73C58 + (v101 ? kOfs2 : 0);
    line(1081).spin().setText("300");  // typed beyond its range: its most, 255
    EXPECT_EQ(switched(1081, trOn), Log{B(sway, 255)});
    line(1081).spin().setValue(40);
    EXPECT_EQ(switched(1081, trOff), (Log{W(motion, Bytes{0, 0, 0, 0}), B(sway, 0)}));
    EXPECT_EQ(switched(1081, trOn), Log{B(sway, 40)});
  }
}

// One offset for the blackout's two values in 1.01: they lie in the world data that moves by
// verOfs2, as the panel's power button writes them.
TEST_F(StateToggles, TheBlackoutWritesItsPowerBeforeItsSwitch) {
  for (bool v101 : {false, true}) {
    startIn(v101);
    const Addr on = 0xC402C4 + (v101 ? kOfs2 : 0), power = 0x8D5204 + (v101 ? kOfs2 : 0);
    line(1086).spin().setValue(200);
    EXPECT_EQ(switched(1086, trOn), (Log{W(power, bytesOf(200)), W(on, bytesOf(1))}));
    EXPECT_EQ(switched(1086, trOff), Log{W(on, bytesOf(0))});
    pokeValue<std::uint32_t>(on, 5);  // any value but 0 counts as on
    EXPECT_EQ(switched(1086, trOff), Log{W(on, bytesOf(0))});
  }
}

TEST_F(StateToggles, NeverWantedClearsTheStarsAndSetsItsBit) {
  for (bool v101 : {false, true}) {
    startIn(v101);
    const Addr cheat = 0x969171 + (v101 ? kOfs0 : 0);
    pokeValue<std::uint32_t>(kWanted + 0x1E, 0x100);
    EXPECT_EQ(switched(1006, trOn),
              (Log{W(kWanted, bytesOf(0)), B(kWanted + 0x2C, 0), B(cheat, 1),
                   W(kWanted + 0x1E, bytesOf(0x101))}));
    EXPECT_EQ(switched(1006, trOff), (Log{B(cheat, 0), W(kWanted + 0x1E, bytesOf(0x100))}));
  }
}

TEST_F(StateToggles, EveryoneIgnoresThePlayerByTheWantedBitAndTheEffectsFlag) {
  startIn(false);
  EXPECT_EQ(switched(1073, trOn), Log{W(kWanted + 0x1E, bytesOf(4))});
  EXPECT_TRUE(ignoreMeOn);
  EXPECT_EQ(switched(1073, trOff), Log{W(kWanted + 0x1E, bytesOf(0))});
  EXPECT_FALSE(ignoreMeOn);
  // No wanted record yet, or one behind a pointer into memory the game has not mapped:
  // nothing to switch, the flag stays.
  for (const Addr record : {Addr{0}, Addr{0x7F000000}}) {
    pokeValue<Addr>(gameAddrs.at(fixed::wantedRecordAddr), record);
    EXPECT_EQ(switched(1073, trCannotApply), Log{}) << record;
    EXPECT_FALSE(ignoreMeOn);
  }
}

TEST_F(StateToggles, NeverWantedWithoutAWantedRecordSwitchesItsCheatByteOnly) {
  for (const Addr record : {Addr{0}, Addr{0x7F000000}}) {
    startIn(false);
    pokeValue<Addr>(gameAddrs.at(fixed::wantedRecordAddr), record);
    EXPECT_EQ(switched(1006, trOn), Log{B(0x969171, 1)}) << record;
  }
}

TEST_F(StateToggles, GluedToTheBikeIsABitOfThePlayersPed) {
  startIn(true);
  poke(kPed + 0x477, {0x81});
  EXPECT_EQ(switched(1108, trOn), Log{B(kPed + 0x477, 0x89)});
  EXPECT_EQ(switched(1108, trOff), Log{B(kPed + 0x477, 0x81)});
  // No ped, or one that cannot be read: nothing to switch.
  for (const Addr ped : {Addr{0}, Addr{0x7F000000}}) {
    pokeValue<Addr>(gameAddrs.playerPedAddr, ped);
    EXPECT_EQ(switched(1108, trCannotApply), Log{}) << ped;
  }
}

TEST_F(StateToggles, PedsAttackYouArmedOnlyWithTheWeaponBoxChecked) {
  startIn(false);
  EXPECT_EQ(switched(1035, trOn), (Log{B(0x969158, 1), B(0x96913F, 1)}));
  EXPECT_EQ(switched(1035, trOff), (Log{B(0x969158, 0), B(0x969140, 0), B(0x96913F, 0)}));
  line(1035).option().setChecked(true);
  sim().takeLog();  // the box's own handler looked at the game
  EXPECT_EQ(switched(1035, trOn), (Log{B(0x969158, 1), B(0x969140, 1), B(0x96913F, 1)}));
}

// --- Rows that exclude each other ----------------------------------------------------------

TEST_F(StateToggles, TheTrafficColourRowsExcludeEachOther) {
  for (bool v101 : {false, true}) {
    startIn(v101);
    const Addr o0 = v101 ? kOfs0 : 0, o11 = v101 ? 0x67760 : 0, o12 = v101 ? 0x6777D : 0;
    line(1015).combo().setItemIndex(126);
    line(1016).combo().setItemIndex(3);
    EXPECT_EQ(switched(1015, trOn),
              (Log{B(0x4C8539 + o11, 126), B(0x4C8541 + o11, 126), B(0x4C8545 + o11, 126),
                   B(0x4C8548 + o11, 126), B(0x969150 + o0, 1), B(0x969151 + o0, 0)}));
    label(1015).setFontColor(ui::clRed);
    EXPECT_EQ(switched(1016, trOn),
              (Log{B(0x4C868D + o12, 3), B(0x4C8694 + o12, 3), B(0x4C8697 + o12, 3),
                   B(0x4C869A + o12, 3), B(0x969151 + o0, 1), B(0x969150 + o0, 0)}));
    EXPECT_EQ(label(1015).font().color, ui::clWindowText);
    EXPECT_EQ(switched(1016, trOff), Log{B(0x969151 + o0, 0)});
  }
}

// A traffic colour or recruit weapon box without a selection holds no value: the row does not
// switch on and writes nothing; switching off needs no value.
TEST_F(StateToggles, ABoxWithoutAValueSwitchesNothingOn) {
  struct Case {
    int tag;
    Addr cheat;
  };
  for (const Case c : {Case{1015, 0x969150}, Case{1016, 0x969151}, Case{1041, 0x96917C},
                       Case{1042, 0x96917D}, Case{1043, 0x96917E}}) {
    SCOPED_TRACE(c.tag);
    startIn(false);
    line(c.tag).combo().setItemIndex(-1);
    EXPECT_EQ(switched(c.tag, trNoValue), Log{});
    pokeValue<std::uint8_t>(c.cheat, 1);
    EXPECT_EQ(switched(c.tag, trOff), Log{B(c.cheat, 0)});
  }
}

TEST_F(StateToggles, TheRecruitRowsExcludeEachOtherAndSetTheirWeapon) {
  for (bool v101 : {false, true}) {
    startIn(v101);
    const Addr o0 = v101 ? kOfs0 : 0;
    line(1042).combo().setItems(std::vector<std::string>(43, "w"));
    line(1042).combo().setItemIndex(20);  // the list skips three ids after 18: 23
    pokeValue<std::uint8_t>(0x96917C + o0, 1);
    label(1041).setFontColor(ui::clRed);
    label(1043).setFontColor(ui::clRed);
    EXPECT_EQ(switched(1042, trOn),
              (Log{B(0x96917C + o0, 0), B(0x96917E + o0, 0), B(gameAddrs.recruitAddrA[2], 23),
                   B(gameAddrs.recruitAddrB[2], 23), B(0x96917D + o0, 1)}));
    EXPECT_EQ(label(1041).font().color, ui::clWindowText);
    EXPECT_EQ(label(1043).font().color, ui::clWindowText);
    EXPECT_EQ(switched(1042, trOff), Log{B(0x96917D + o0, 0)});
  }
}

TEST_F(StateToggles, RecruitWeaponIdsSkipTheGamesGaps) {
  struct Case {
    int index;
    std::uint8_t id;
  };
  for (const Case c : {Case{0, 0}, Case{18, 18}, Case{19, 22}, Case{36, 39}, Case{37, 41},
                       Case{42, 46}})
    EXPECT_EQ(recruitWeaponType(c.index), c.id) << c.index;
  EXPECT_EQ(recruitWeaponType(-1), std::nullopt);  // no weapon chosen: the row writes 0
  EXPECT_EQ(recruitWeaponType(43), std::nullopt);
}

// --- The trainer's flags ----------------------------------------------------------------------

TEST_F(StateToggles, WithoutTheGameTheFlagsStay) {
  for (int tag : {1073, 1075, 1078, 1082, 1087, 1090, 1091}) EXPECT_EQ(toggle(tag), trOff) << tag;
  EXPECT_TRUE(trainerOn);
  EXPECT_FALSE(ignoreMeOn || fastRunOn || airRaidOn || syncTimeOn || speedoOn || coordsOn);
  EXPECT_EQ(sim().takeLog(), Log{});
}

TEST_F(StateToggles, FastRunTakesItsSpeedFromTheRow) {
  startIn(false);
  line(1075).spin().setValue(120);
  EXPECT_EQ(switched(1075, trOn), Log{});
  EXPECT_TRUE(fastRunOn);
  EXPECT_EQ(runSpeed, 120.0f);
  line(1075).spin().setValue(5);
  EXPECT_EQ(switched(1075, trOff), Log{});
  EXPECT_FALSE(fastRunOn);
  EXPECT_EQ(runSpeed, 120.0f);
}

TEST_F(StateToggles, TheAirRaidSignalNeedsAMission) {
  startIn(false);
  EXPECT_EQ(switched(1082, trLastCarOff), Log{});  // worded "Not in Mission!"
  EXPECT_FALSE(airRaidOn);
  setMission(true);
  EXPECT_EQ(switched(1082, trOn), Log{});
  setMission(false);
  EXPECT_EQ(switched(1082, trOff), Log{});  // switching off needs none
  EXPECT_FALSE(airRaidOn);
}

TEST_F(StateToggles, TheTrainerSwitchIsOnWhileTheTrainerIsOff) {
  startIn(false);
  ui::Label& row = label(1087);
  row.userClick();
  EXPECT_FALSE(trainerOn);
  EXPECT_EQ(row.font().color, ui::clRed);
  sim().takeLog();
  EXPECT_EQ(switched(1087, trOff), Log{});
  EXPECT_TRUE(trainerOn);
}

TEST_F(StateToggles, TimeSynchronisationOffPutsTheGamesClockCodeBack) {
  for (bool v101 : {false, true}) {
    startIn(v101);
    const Addr code = gameAddrs.clockCodeAddr;
    EXPECT_EQ(switched(1090, trOn), Log{});
    EXPECT_TRUE(syncTimeOn);
    poke(code, Bytes(6, 0x90));  // the effects' NOPs
    EXPECT_EQ(switched(1090, trOff), Log{W(code, gameAddrs.at(origcode::clockAdvance.code))});
    EXPECT_FALSE(syncTimeOn);
    // Code of neither the game nor ours stays as it is; the flag goes off all the same.
    syncTimeOn = true;
    poke(code, Bytes(6, 0xCC));
    EXPECT_EQ(switched(1090, trOff), Log{});
    EXPECT_FALSE(syncTimeOn);
  }
}

}  // namespace
}  // namespace quarnel::test
