// The toggle routine and its rows: the result protocol, one open and one close per switch,
// the generic flag path, the byte patches and the hooks byte for byte in both versions from
// a freshly started game, the cave and its switches, the refusals (no mission, a live block
// in the way, code that is not the game's), and a game that goes away during a switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "info/cheatrows.h"
#include "game/gameblocks.h"
#include "info/settings.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "toggle_fixture.h"
#include "x86/game_code.h"

namespace quarnel::test {
namespace {

constexpr Addr kPed = plat::kSeedPed, kCar = plat::kSeedVehicle;

template <std::size_t N>
Bytes code(const std::array<std::uint8_t, N>& bytes) {
  return Bytes(bytes.begin(), bytes.end());
}
const Bytes kNop1{0x90}, kNop2{0x90, 0x90}, kNop3{0x90, 0x90, 0x90}, kNop6(6, 0x90);
const Bytes kJmp{0xEB};

// The tags of the four kinds of this table: the flag path, the byte patches, the hooks and
// factors, the cave switches.
const std::vector<int> kFlagTags = {1000, 1001, 1002, 1009, 1010, 1011, 1013, 1014,
                                    1017, 1020, 1021, 1022, 1023, 1024, 1032, 1033,
                                    1039, 1041, 1042, 1043, 1049, 1050, 1051};
const std::vector<int> kPatchTags = {1004, 1005, 1025, 1026, 1047, 1048, 1056, 1057, 1061,
                                     1065, 1066, 1069, 1074, 1080, 1092, 1093, 1094, 1097,
                                     1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107};
const std::vector<int> kHookTags = {1003, 1007, 1008, 1012, 1027, 1028, 1053, 1084, 1088, 1089};
const std::vector<int> kCaveTags = {1044, 1055, 1058, 1059, 1062, 1067, 1068};
const std::vector<int> kVehicleTags = {1029, 1030, 1031, 1052, 1070,
                                       1071, 1072, 1076, 1077, 1083};
const std::vector<int> kStateTags = {1006, 1015, 1016, 1035, 1063, 1064, 1073, 1081,
                                     1085, 1086, 1095, 1096, 1098, 1108, 1109};
const std::vector<int> kTrainerTags = {1075, 1078, 1082, 1087, 1090, 1091};
// The overlays keep a handle of their own open besides the routine's.
const std::set<int> kOverlayTags = {1078, 1091};

std::vector<int> allTags() {
  std::vector<int> tags;
  for (const auto* list : {&kFlagTags, &kPatchTags, &kHookTags, &kCaveTags, &kVehicleTags,
                           &kStateTags, &kTrainerTags})
    tags.insert(tags.end(), list->begin(), list->end());
  return tags;
}

class Toggles : public ToggleTest {
 protected:
  // A game of `game101` while the version `chosen101` is chosen (a fresh one each time).
  void start(bool game101, bool chosen101, bool samp = false) {
    sim().stopGame();
    ToggleTest::start(game101, chosen101, samp);
  }
  void startVersion(bool v101) { start(v101, v101); }
};

// --- The routine ------------------------------------------------------------------------------

TEST_F(Toggles, TheTablesHoldEveryTagOfTheirKindOnce) {
  auto tagsOf = [](auto rows) {
    std::vector<int> tags;
    for (const auto& row : rows) tags.push_back(row.tag);
    return tags;
  };
  EXPECT_EQ(tagsOf(flagRows()), kFlagTags);
  EXPECT_EQ(tagsOf(patchRows()), kPatchTags);
  EXPECT_EQ(tagsOf(hookRows()), kHookTags);
  EXPECT_EQ(tagsOf(caveRows()), kCaveTags);
  EXPECT_EQ(tagsOf(vehicleRows()), kVehicleTags);
  EXPECT_EQ(tagsOf(stateRows()), kStateTags);
  EXPECT_EQ(tagsOf(trainerRows()), kTrainerTags);
  EXPECT_EQ(allTags().size(), 98u);  // every tag in use
  // Every one of them is the tag of a clickable description of the panel.
  for (int tag : allTags()) {
    const CheatLine* row = rowByToggleTag(tag);
    ASSERT_NE(row, nullptr) << tag;
    EXPECT_TRUE(row->clickable) << tag;
  }
}

TEST_F(Toggles, WithoutAGameEveryTagIsOffAndNothingIsOpened) {
  for (int tag = 1000; tag <= 1109; ++tag) EXPECT_EQ(toggle(tag), trOff) << tag;
  EXPECT_EQ(sim().takeLog(), Log{});
}

// A clicked description takes the result's colour, but the window text for a status, which
// is no colour: every status there is, and the values beside each its own colour.
TEST(ToggleResults, AStatusPaintsTheLabelAsTheWindowText) {
  for (int i = 0; i < static_cast<int>(ToggleStatus::count); ++i) {
    const TToggleResult status = statusResult(static_cast<ToggleStatus>(i));
    EXPECT_EQ(labelColourOf(status), ui::clWindowText) << status;
    EXPECT_EQ(labelColourOf(status - 1), status - 1) << status;
    EXPECT_EQ(labelColourOf(status + 1), status + 1) << status;
  }
  // The statuses by their values, the panel's own among them.
  const struct {
    TToggleResult result;
    ui::TColor colour;
  } cases[] = {
      {99, ui::clWindowText},   {1234, ui::clWindowText}, {4321, ui::clWindowText},
      {8888, ui::clWindowText}, {9999, ui::clWindowText}, {trOn, ui::clRed},
      {trOff, ui::clWindowText}, {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(labelColourOf(c.result), c.colour) << c.result;
}

TEST_F(Toggles, UnusedTagsTouchNothing) {
  startVersion(false);
  const std::vector<int> tags = allTags();
  const std::set<int> ours(tags.begin(), tags.end());
  for (int tag = 1000; tag <= 1109; ++tag) {
    if (ours.count(tag)) continue;
    EXPECT_EQ(toggle(tag), trOff) << tag;
  }
  EXPECT_EQ(sim().takeLog(), Log{});  // not even opened
}

TEST_F(Toggles, EverySwitchOpensTheGameOnceAndClosesIt) {
  startVersion(false);
  setMission(true);
  for (int tag : allTags()) {
    if (kOverlayTags.count(tag)) continue;
    toggle(tag);
    const Log log = sim().takeLog();
    ASSERT_FALSE(log.empty()) << tag;
    EXPECT_EQ(log.front(), openLine()) << tag;
    EXPECT_EQ(log.back(), closeLine()) << tag;
    EXPECT_EQ(std::ranges::count(log, openLine()), 1) << tag;
    EXPECT_EQ(std::ranges::count(log, closeLine()), 1) << tag;
  }
  EXPECT_EQ(sim().openHandles(), 0u);
}

TEST_F(Toggles, SampModeEnablesTheDebugPrivilegeBeforeTheOpen) {
  start(false, false, true);
  EXPECT_EQ(toggle(1005), trOn);
  const Log log = sim().takeLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "privilege debug");
  EXPECT_EQ(log[1], openLine());
}

TEST_F(Toggles, AFreshGameReadsOffForEveryToggleInBothVersions) {
  for (bool v101 : {false, true}) {
    startVersion(v101);
    // The air defence of the military base fires in a new game: that toggle reads on.
    for (int tag : allTags())
      EXPECT_EQ(readsOnNow(tag), tag == 1085) << tag << (v101 ? " (1.01)" : " (1.0)");
    // Every site holds the game's own bytes (the table the simulation is seeded from).
    GameHandle game = findAndOpenGame(ByTitle::No);
    for (const GameCode& site : gameCodeSites())
      EXPECT_TRUE(holds(game, gameAddrs.at(site.at), gameAddrs.at(site.code))) << site.name;
  }
}

// --- The generic flag path --------------------------------------------------------------------

TEST_F(Toggles, FlagPathWritesOneOverZeroAndZeroOverAnythingElse) {
  for (bool v101 : {false, true}) {
    startVersion(v101);
    for (const FlagRow& row : flagRows()) {
      if (row.beforeOn) continue;  // the recruit rows write more (toggles_state_test)
      SCOPED_TRACE(row.tag);
      const Addr flag = gameAddrs.at(row.flag);
      const bool inverted = row.onValue == 0;
      pokeValue<std::uint8_t>(flag, 0);
      EXPECT_EQ(switched(row.tag, inverted ? trOff : trOn), Log{B(flag, 1)});
      EXPECT_EQ(switched(row.tag, inverted ? trOn : trOff), Log{B(flag, 0)});
      // A byte the game holds that is not the on-value: written 0, the cheat counts as on.
      pokeValue<std::uint8_t>(flag, 2);
      EXPECT_EQ(switched(row.tag, trOn), Log{B(flag, 0)});
    }
  }
}

// The game's cheat bytes the toggles switch: every row of the table, as the game places them
// (1.0; 1.01 moves them all by the same 0x2680). The generic path and the recruit rows switch
// the byte themselves; the rows with a case of their own read their state from it.
struct FlagCase {
  int tag;
  Addr v10;
  std::uint8_t onValue;
  bool ownCase;
};
constexpr FlagCase kFlagTable[] = {
    {1000, 0x96916D, 1, false}, {1001, 0x969178, 1, false}, {1002, 0x969179, 1, false},
    {1006, 0x969171, 1, true},  {1009, 0x969174, 1, false}, {1010, 0x96916E, 1, false},
    {1011, 0x96914B, 1, false}, {1013, 0x96914E, 1, false}, {1014, 0x96914F, 1, false},
    {1015, 0x969150, 1, true},  {1016, 0x969151, 1, true},  {1017, 0x969153, 1, false},
    {1020, 0x969160, 1, false}, {1021, 0x969164, 1, false}, {1022, 0x969165, 1, false},
    {1023, 0x969166, 1, false}, {1024, 0x96917A, 1, false}, {1032, 0x96913E, 1, false},
    {1033, 0x969140, 1, false}, {1035, 0x969158, 1, true},  {1039, 0x969175, 1, false},
    {1041, 0x96917C, 1, false}, {1042, 0x96917D, 1, false}, {1043, 0x96917E, 1, false},
    {1049, 0x96913B, 1, false}, {1050, 0x969152, 1, false}, {1051, 0xA4AC6C, 0, false},
};
constexpr Addr kCheatBytes101 = 0x2680;

TEST_F(Toggles, FlagAddressesOfBothVersions) {
  std::vector<int> generic;
  for (const FlagCase& c : kFlagTable) {
    if (c.ownCase) continue;
    generic.push_back(c.tag);
    SCOPED_TRACE(c.tag);
    const FlagRow& row = *std::get<const FlagRow*>(findToggle(c.tag));
    EXPECT_EQ(addrsForVersion(false).at(row.flag), c.v10);
    EXPECT_EQ(addrsForVersion(true).at(row.flag), c.v10 + kCheatBytes101);
    EXPECT_EQ(row.onValue, c.onValue);
  }
  EXPECT_EQ(generic, kFlagTags);  // the table's generic rows are the flag rows, in order
}

// What the game holds at each transcribed byte decides the toggle's state, and switching a
// generic row on from off writes that very byte and nothing else.
TEST_F(Toggles, EveryFlagToggleReadsAndSwitchesItsOwnByteInBothVersions) {
  for (bool v101 : {false, true}) {
    startVersion(v101);
    setMission(true);
    for (const FlagCase& c : kFlagTable) {
      if (v101 && c.tag == 1051) continue;  // Hot Coffee: a row of 1.0 only
      SCOPED_TRACE(testing::Message() << c.tag << (v101 ? " (1.01)" : " (1.0)"));
      const Addr flag = c.v10 + (v101 ? kCheatBytes101 : 0);
      const std::uint8_t off = c.onValue == 1 ? 0 : 1;
      pokeValue<std::uint8_t>(flag, c.onValue);
      EXPECT_TRUE(readsOnNow(c.tag));
      pokeValue<std::uint8_t>(flag, off);
      EXPECT_FALSE(readsOnNow(c.tag));
      if (c.ownCase) continue;
      if (c.tag >= 1041 && c.tag <= 1043) {
        const Log log = switched(c.tag, trOn);  // the recruit rows write their weapon first
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), B(flag, c.onValue));
      } else {
        EXPECT_EQ(switched(c.tag, trOn), Log{B(flag, c.onValue)});
      }
      pokeValue<std::uint8_t>(flag, off);
    }
  }
}

TEST_F(Toggles, HotCoffeeIsOnWhileItsByteIsZero) {
  startVersion(false);
  const Addr coffee = 0xA4AC6C;  // 1 in a new game: locked
  EXPECT_EQ(switched(1051, trOn), Log{B(coffee, 0)});
  EXPECT_TRUE(readsOnNow(1051));
  EXPECT_EQ(switched(1051, trOff), Log{B(coffee, 1)});
  pokeValue<std::uint8_t>(coffee, 7);
  EXPECT_EQ(switched(1051, trOn), Log{B(coffee, 0)});
}

// --- Byte patches -----------------------------------------------------------------------------

struct Site {
  Addr v10, v101;
  Bytes on, off;
  Bytes off101 = {};  // when 1.01's own bytes differ
};
struct PatchCase {
  int tag;
  std::vector<Site> sites;
};

// The sites of every byte patch with a fixed on side, as the game's versions have them.
const std::vector<PatchCase> kPatchCases = {
    {1005, {{0x60A5AA, 0x60ADCA, kNop3, {0xD8, 0x6E, 0x18}}}},
    {1025,
     {{0x6A7682, 0x6A7EA2, {0xE9, 0x1C, 0x0E, 0x00, 0x00, 0x90}, {0x0F, 0x84, 0x1B, 0x0E, 0, 0}},
      {0x6D7CCE, 0x6D84FE, {0xE9, 0xD6, 0x05, 0x00, 0x00, 0x90}, {0x0F, 0x84, 0xD5, 0x05, 0, 0}}}},
    {1026, {{0x6A3FFA, 0x6A481A, kJmp, {0x7A}}, {0x6A3FB9, 0x6A47D9, kNop2, {0xFE, 0xC8}}}},
    {1047, {{0x44CB56, 0x44CBD6, kNop2, {0x2B, 0xCD}}}},
    {1048,
     {{0x52CF53,
       0x4BC303,
       kNop6,
       {0xFE, 0x05, 0x52, 0x01, 0xB7, 0x00},
       {0xFE, 0x05, 0xD2, 0x27, 0xB7, 0x00}}}},
    {1056, {{0x44CBAB, 0x44CC2B, kNop2, {0x03, 0xCD}}}},
    {1057, {{0x466B0D, 0x466B8D, kNop2, {0xD8, 0x00}}, {0x466AB1, 0x466B31, kNop2, {0xD8, 0x00}}}},
    {1061, {{0x466055, 0x4660D5, kNop2, {0x29, 0x07}}}},
    {1065, {{0x67F268, 0x67FA88, kJmp, {0x7A}}, {0x67E827, 0x67F047, kNop2, {0x74, 0x26}}}},
    {1066, {{0x466E85, 0x466F05, kNop2, {0x29, 0x0F}}}},
    {1069, {{0x6B199A, 0x6B21BA, {0xEB, 0x16}, {0x74, 0x1B}}}},
    {1074, {{0x6D1FDF, 0x6D280F, kJmp, {0x74}}}},
    {1080,
     {{0x6A7166, 0x6A7986, kNop6, {0x0F, 0x84, 0x87, 0x00, 0x00, 0x00}},
      {0x6BBD44, 0x6BC564, kJmp, {0x75}},
      {0x6F1EC8, 0x6F26F8, kJmp, {0x75}}}},
    {1092, {{0x62A4DE, 0x62ACFE, kNop3, {0xD8, 0x4D, 0x2C}}}},
    {1093, {{0x6A90C5, 0x6A98E5, kJmp, {0x7A}}, {0x6CC303, 0x6CCB23, kNop3, {0x80, 0xE1, 0xEF}}}},
    {1097, {{0x58DD2C, 0x58E4FC, kNop6, {0x0F, 0x8E, 0xD7, 0x02, 0x00, 0x00}}}},
    {1099, {{0x524B3E, 0x524FDE, kJmp, {0x75}}}},
    {1100, {{0x5FBB47, 0x5FC367, kJmp, {0x7A}}}},
    {1101, {{0x6D261D, 0x6D2E4D, kJmp, {0x7B}}}},
    {1102, {{0x73DEA4, 0x73E6D4, kNop2, {0x76, 0x0F}}}},
    {1104, {{0x688610, 0x688E30, kNop2, {0x75, 0x40}}}},
    {1107, {{0x6B2BB9, 0x6B2BB9, {0xEB, 0x21}, {0x79, 0x3A}}}},
};

TEST_F(Toggles, BytePatchesWriteTheirSidesAtTheSitesOfEachVersion) {
  for (bool v101 : {false, true}) {
    for (const PatchCase& c : kPatchCases) {
      SCOPED_TRACE(std::to_string(c.tag) + (v101 ? " 1.01" : " 1.0"));
      startVersion(v101);
      setMission(true);
      Log on, off;
      for (const Site& s : c.sites) {
        const Addr at = v101 ? s.v101 : s.v10;
        on.push_back(W(at, s.on));
        off.push_back(W(at, v101 && !s.off101.empty() ? s.off101 : s.off));
      }
      EXPECT_EQ(switched(c.tag, trOn), on);
      EXPECT_TRUE(readsOnNow(c.tag));
      EXPECT_EQ(switched(c.tag, trOff), off);
      EXPECT_FALSE(readsOnNow(c.tag));
    }
  }
}

TEST_F(Toggles, InfiniteArmourFillsTheArmourBeforeThePatchAndOnlyUnpatchesOff) {
  for (auto [v101, site] : {std::pair{false, 0x4AD5C7u}, std::pair{true, 0x4AD647u}}) {
    startVersion(v101);
    EXPECT_EQ(switched(1004, trOn), (Log{F(kPed + 0x548, 150.0f), W(site, kNop3)}));
    EXPECT_EQ(switched(1004, trOff), Log{W(site, {0xD8, 0x66, 0x04})});
  }
}

TEST_F(Toggles, MegaTankWritesItsConstantsUnderRaisedProtectionAndRestoresIt) {
  struct Case {
    bool v101;
    Addr code, values;  // values: 0x87106C + verOfs5
  };
  for (const Case& c : {Case{false, 0x6AED16, 0x87106C}, Case{true, 0x6AF536, 0x8720A4}}) {
    SCOPED_TRACE(c.v101);
    startVersion(c.v101);
    auto singles = [&](float a, float b, float cc, float d) {
      Log log;
      for (auto [at, value] : {std::pair{c.values + 8, a}, std::pair{c.values + 12, b},
                               std::pair{c.values, cc}, std::pair{c.values + 4, d}}) {
        const Log one = protectedWrite(at, bytesOf(value));
        log.insert(log.end(), one.begin(), one.end());
      }
      return log;
    };
    Log on{W(c.code, kNop6)}, off{W(c.code, {0x0F, 0x86, 0xDE, 0x03, 0x00, 0x00})};
    const Log onValues = singles(1.0f, -1.0f, 0.15f, 0.05f);
    const Log offValues =
        singles(std::bit_cast<float>(0x3F1C61A6u), std::bit_cast<float>(0xBDFA35D6u),
                std::bit_cast<float>(0x3C75C28Fu), std::bit_cast<float>(0x3BA3D70Au));
    on.insert(on.end(), onValues.begin(), onValues.end());
    off.insert(off.end(), offValues.begin(), offValues.end());
    EXPECT_EQ(switched(1094, trOn), on);
    EXPECT_EQ(sim().game()->memory->protection(c.values), plat::kPageReadOnly);
    // Switched on twice in a row: the second click sees the NOPs and switches off.
    EXPECT_EQ(switched(1094, trOff), off);
    EXPECT_EQ(peekValue<float>(c.values), 0.015f);
  }
}

TEST_F(Toggles, LifetimesTakeTheSpinEditsValueAndAnyOtherValueSwitchesBack) {
  struct Case {
    int tag;
    Addr v10, v101;
    std::uint16_t gameDefault;
  };
  const Case cases[] = {{1103, 0x738093, 0x7388C3, 3000},
                        {1105, 0x737E17, 0x738647, 2000},
                        {1106, 0x737F9C, 0x7387CC, 2000}};
  for (bool v101 : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.tag);
      startVersion(v101);
      const Addr at = v101 ? c.v101 : c.v10;
      spinOf(c.tag).setValue(20000);
      EXPECT_EQ(switched(c.tag, trOn), Log{W(at, {0x20, 0x4E})});
      // Any value but the game's own counts as on, the spin edit's value included.
      EXPECT_EQ(switched(c.tag, trOff), Log{W(at, bytesOf(c.gameDefault))});
      pokeValue<std::uint16_t>(at, 1234);
      EXPECT_EQ(switched(c.tag, trOff), Log{W(at, bytesOf(c.gameDefault))});
    }
  }
}

TEST_F(Toggles, LifetimeTypedBeyondTheSpinEditsRangeIsWrittenAtItsLimit) {
  startVersion(false);
  spinOf(1103).setText("70000");  // typed, not yet clamped by leaving the edit
  EXPECT_EQ(switched(1103, trOn), Log{W(0x738093, {0x20, 0x4E})});
}

TEST_F(Toggles, MissionPatchesNeedAMissionToSwitchOnOnly) {
  startVersion(false);
  for (int tag : {1057, 1061, 1066}) {
    EXPECT_EQ(switched(tag, trCannotApply), Log{}) << tag;
    setMission(true);
    EXPECT_EQ(switched(tag, trOn).size(), tag == 1057 ? 2u : 1u);
    setMission(false);
    EXPECT_EQ(switched(tag, trOff).size(), tag == 1057 ? 2u : 1u);
  }
}

// --- The version guard ------------------------------------------------------------------------

TEST_F(Toggles, CodeOfAnotherVersionIsNeverWrittenOver) {
  // 1.01 chosen, the game is 1.0: its sites hold nothing of ours or the game's.
  start(false, true);
  for (int tag : {1005, 1025, 1047, 1048, 1080, 1094, 1003, 1027, 1053, 1084, 1088, 1089})
    EXPECT_EQ(switched(tag, trCannotApply), Log{}) << tag;
  // People Make Way patches the same place in both versions, and bytes alike: it is the game of
  // the other version all the same, and its code is not written.
  EXPECT_EQ(switched(1107, trCannotApply), Log{});
  // The other way round as well.
  start(true, false);
  for (int tag : {1005, 1048, 1027, 1088}) EXPECT_EQ(switched(tag, trCannotApply), Log{}) << tag;
}

TEST_F(Toggles, CodeAnotherProgramPatchedIsLeftAlone) {
  startVersion(false);
  poke(0x60A5AA, {0xE9, 0x00, 0x10});  // neither D8 6E 18 nor our NOPs
  EXPECT_EQ(switched(1005, trCannotApply), Log{});
  EXPECT_EQ(peek(0x60A5AA, 3), (Bytes{0xE9, 0x00, 0x10}));
  // One site of a row foreign is enough: nothing of the row is written.
  startVersion(false);
  poke(0x6D7CCE, {0x90, 0x90, 0x90, 0x90, 0x90, 0x90});
  EXPECT_EQ(switched(1025, trCannotApply), Log{});
  // Values and factors are checked by nobody: they have no fixed side.
  startVersion(false);
  pokeValue<std::uint16_t>(0x738093, 4321);
  EXPECT_EQ(switched(1103, trOff), Log{W(0x738093, {0xB8, 0x0B})});
}

// --- Hooks and factors ------------------------------------------------------------------------

struct HookCase {
  int tag;
  Log on10, off10, on101, off101;
};

std::vector<HookCase> hookCases() {
  const Addr ped = kPed;
  return {
      {1003,
       {B(0x8E2F2C, 1), W(0x8E2F2F, x86::healthCodeA), W(0x58929E, x86::healthCodeC)},
       {B(0x8E2F2C, 0), F(ped + 0x540, 176.0f)},
       {B(0x85772D, 1), W(0x857730, x86::healthCodeB), W(0x589A6E, x86::healthCodeD)},
       {B(0x85772D, 0), F(ped + 0x540, 176.0f)}},
      {1007,  // jumphSpin at 10
       {F(0x5DF905, 10.0f), W(0x679C52, {0xD8, 0x0D, 0x05, 0xF9, 0x5D, 0x00}), B(0x96916C, 1)},
       {B(0x96916C, 0)},
       {F(0x67A876, 10.0f), W(0x67A472, {0xD8, 0x0D, 0x76, 0xA8, 0x67, 0x00}), B(0x96B7EC, 1)},
       {B(0x96B7EC, 0)}},
      {1008,  // punchpSpin at 25
       {F(0x857668, 25.0f), W(0x4B3E23, {0xD8, 0x0D, 0x68, 0x76, 0x85, 0x00}), B(0x969173, 1)},
       {B(0x969173, 0)},
       {F(0x8E5420, 25.0f), W(0x4B3EA3, {0xD8, 0x0D, 0x20, 0x54, 0x8E, 0x00}), B(0x96B7F3, 1)},
       {B(0x96B7F3, 0)}},
      {1012,  // pfhandSpin at 25: the factor 2.5 and the operand pointing at it
       {F(0x857664, 2.5f), W(0x6B286C, {0x64, 0x76, 0x85, 0x00}), B(0x96914C, 1)},
       {B(0x96914C, 0)},
       {F(0x8576C4, 2.5f), W(0x6B308C, {0xC4, 0x76, 0x85, 0x00}), B(0x96B7CC, 1)},
       {B(0x96B7CC, 0)}},
      {1027,
       {W(0x857650, x86::explodeCodeE), W(0x6D8061, {0xE9, 0xEA, 0xF5, 0x17, 0x00, 0x90})},
       {W(0x6D8061, {0x0F, 0x85, 0x8A, 0x01, 0x00, 0x00})},
       {W(0x8576B0, x86::explodeCodeC), W(0x6D8891, {0xE9, 0x1A, 0xEE, 0x17, 0x00, 0x90})},
       {W(0x6D8891, {0x0F, 0x85, 0x8A, 0x01, 0x00, 0x00})}},
      {1028,  // jumphbikeSpin at 7
       {F(0x5DF909, 7.0f), W(0x6C043F, {0xD8, 0x0D, 0x09, 0xF9, 0x5D, 0x00}), B(0x969161, 1)},
       {B(0x969161, 0)},
       {F(0x67A87A, 7.0f), W(0x6C0C5F, {0xD8, 0x0D, 0x7A, 0xA8, 0x67, 0x00}), B(0x96B7E1, 1)},
       {B(0x96B7E1, 0)}},
      {1053,
       {W(0x8E2F6E, x86::oneHitCodeA), W(0x4B331F, {0xE9, 0x4A, 0xFC, 0x42, 0x00, 0x90})},
       {W(0x4B331F, {0x89, 0x96, 0x40, 0x05, 0x00, 0x00})},
       {W(0x8576D0, x86::oneHitCodeE), W(0x4B339F, {0xE9, 0x2C, 0x43, 0x3A, 0x00, 0x90})},
       {W(0x4B339F, {0x89, 0x96, 0x40, 0x05, 0x00, 0x00})}},
      {1084,
       {W(0x857670, x86::targetCodeA), W(0x583DA4, {0xE9, 0xC7, 0x38, 0x2D, 0x00, 0x90})},
       {W(0x583DA4, {0x88, 0x82, 0x14, 0x87, 0xBA, 0x00})},
       {W(0x857777, x86::targetCodeD), W(0x499495, {0xE9, 0xDD, 0xE2, 0x3B, 0x00, 0x90})},
       {W(0x499495, {0x88, 0x82, 0x94, 0xAD, 0xBA, 0x00})}},
      {1088,  // cameraDist 2.0, playerCameraDist 3.5
       {W(0x85762C, x86::camDistCodeH), F(0x857624, 2.0f),
        W(0x528B3D, {0x90, 0xE9, 0xE9, 0xEA, 0x32, 0x00}), W(0x85763C, x86::camDistCodeC),
        F(0x857628, 3.5f), W(0x528FDD, {0xE9, 0x5A, 0xE6, 0x32, 0x00, 0x90})},
       {W(0x528B3D, {0x89, 0x86, 0xB8, 0x00, 0x00, 0x00}),
        W(0x528FDD, {0x89, 0x86, 0xCC, 0x00, 0x00, 0x00})},
       {W(0x857810, x86::camDistCodeJ), F(0x857808, 2.0f),
        W(0x528FDD, {0xE9, 0x2E, 0xE8, 0x32, 0x00, 0x90}), W(0x857820, x86::camDistCodeE),
        F(0x85780C, 3.5f), W(0x52947D, {0xE9, 0x9E, 0xE3, 0x32, 0x00, 0x90})},
       {W(0x528FDD, {0x89, 0x86, 0xB8, 0x00, 0x00, 0x00}),
        W(0x52947D, {0x89, 0x86, 0xCC, 0x00, 0x00, 0x00})}},
      {1089,
       {W(0x5227C7, {0xD9, 0x1D, 0x60, 0x2F, 0x8E, 0x00}),
        W(0x5225DD, {0xD9, 0x1D, 0x64, 0x2F, 0x8E, 0x00})},
       {W(0x5227C7, {0xD9, 0x9E, 0xBC, 0x00, 0x00, 0x00}),
        W(0x5225DD, {0xD9, 0x9E, 0xAC, 0x00, 0x00, 0x00})},
       {W(0x522C67, {0xD9, 0x1D, 0x00, 0x54, 0x8E, 0x00}),
        W(0x522A7D, {0xD9, 0x1D, 0x04, 0x54, 0x8E, 0x00})},
       {W(0x522C67, {0xD9, 0x9E, 0xBC, 0x00, 0x00, 0x00}),
        W(0x522A7D, {0xD9, 0x9E, 0xAC, 0x00, 0x00, 0x00})}},
  };
}

TEST_F(Toggles, HooksWriteRoutinesAndFactorsBeforeTheirHooksInBothVersions) {
  for (bool v101 : {false, true}) {
    for (const HookCase& c : hookCases()) {
      SCOPED_TRACE(std::to_string(c.tag) + (v101 ? " 1.01" : " 1.0"));
      startVersion(v101);
      spinOf(1007).setValue(10);
      spinOf(1008).setValue(25);
      spinOf(1012).setValue(25);
      infofrm->jumphbikeSpin->setValue(7);
      playerCameraDist = 3.5f;
      EXPECT_EQ(switched(c.tag, trOn), v101 ? c.on101 : c.on10);
      EXPECT_TRUE(readsOnNow(c.tag));
      EXPECT_EQ(switched(c.tag, trOff), v101 ? c.off101 : c.off10);
      EXPECT_FALSE(readsOnNow(c.tag));
    }
  }
}

TEST_F(Toggles, HookOffLeavesTheRoutineAndAHookOnTheCheatByteAlone) {
  startVersion(false);
  switched(1053, trOn);
  switched(1053, trOff);
  EXPECT_EQ(peek(0x8E2F6E, 35), code(x86::oneHitCodeA));
  // Infinite health: the hook stays, only the switch says off; on again needs no new hook.
  switched(1003, trOn);
  switched(1003, trOff);
  EXPECT_EQ(peek(0x58929E, 6), code(x86::healthCodeC));
  EXPECT_FALSE(readsOnNow(1003));
  EXPECT_EQ(switched(1003, trOn).size(), 3u);
}

TEST_F(Toggles, FactorsStayWithinTheirLimits) {
  startVersion(false);
  spinOf(1007).setValue(9999);
  EXPECT_EQ(switched(1007, trOn).front(), F(0x5DF905, 9999.0f));
  spinOf(1008).setValue(300);
  EXPECT_EQ(switched(1008, trOn).front(), F(0x857668, 300.0f));
  spinOf(1012).setValue(999999999);
  EXPECT_EQ(switched(1012, trOn).front(), F(0x857664, 99999999.9f));
}

TEST_F(Toggles, CheatBytesSetByTheGameItselfCountForTheFactorToggles) {
  startVersion(false);
  pokeValue<std::uint8_t>(0x96916C, 3);  // the game's own mega-jump cheat
  EXPECT_TRUE(readsOnNow(1007));
  EXPECT_EQ(switched(1007, trOff), Log{B(0x96916C, 0)});
  pokeValue<std::uint8_t>(0x969173, 3);  // mega-punch counts only at 1
  EXPECT_FALSE(readsOnNow(1008));
}

// --- The cave ---------------------------------------------------------------------------------

struct CaveVersion {
  bool v101;
  Addr cave, hook, byteAt;
  std::uint8_t byte;
  Bytes caveCode, hookCode;
};
const CaveVersion kCave10{
    false, 0x857460, 0x542FC5, 0x542F49, 0x87, code(x86::caveCode10), code(x86::caveHook10)};
const CaveVersion kCave101{
    true, 0x85759D, 0x543465, 0x5433E9, 0x8A, code(x86::caveCode101), code(x86::caveHook101)};

TEST_F(Toggles, FirstSwitchInstallsTheCaveThenOnlySwitchesAreWritten) {
  for (const CaveVersion& v : {kCave10, kCave101}) {
    SCOPED_TRACE(v.v101);
    startVersion(v.v101);
    const Addr eat = gameAddrs.eatFlagAddr, pimp = gameAddrs.pimpFlagAddr;
    EXPECT_EQ(switched(1068, trOn),
              (Log{W(v.cave, v.caveCode), W(v.hook, v.hookCode), B(v.byteAt, v.byte), B(eat, 1)}));
    EXPECT_EQ(switched(1058, trOn), Log{B(pimp, 1)});
    EXPECT_TRUE(pimpTimerFreeze);
    EXPECT_EQ(switched(1058, trOff), Log{B(pimp, 0)});
    EXPECT_FALSE(pimpTimerFreeze);
    EXPECT_EQ(switched(1068, trOff), Log{B(eat, 0)});
  }
}

TEST_F(Toggles, CaveAlreadyThereIsNeverWrittenAgainWhateverItHolds) {
  startVersion(false);
  pokeValue<std::uint32_t>(0x857460, 0x12345678);
  EXPECT_EQ(switched(1068, trOn), Log{B(0x857458, 1)});
}

TEST_F(Toggles, MissionSwitchesNeedAMissionToSwitchOn) {
  startVersion(false);
  for (int tag : {1062, 1067}) {
    EXPECT_EQ(switched(tag, trCannotApply), Log{}) << tag;  // no cave either
  }
  // Switched on by somebody else: off needs no mission.
  pokeValue<std::uint8_t>(0x85745D, 1);
  EXPECT_EQ(switched(1062, trOff), Log{B(0x85745D, 0)});
  setMission(true);
  EXPECT_EQ(switched(1067, trOn).back(), B(0x857459, 1));
}

TEST_F(Toggles, RcPlaneFuelActsOnlyInTheRcPlane) {
  startVersion(false);
  pokeValue<std::uint8_t>(0x85745C, 1);
  EXPECT_EQ(switched(1044, trOff), Log{});  // on foot: the switch stays as it is
  EXPECT_EQ(peekValue<std::uint8_t>(0x85745C), 1);
  pokeValue<Addr>(0xBA18FC, kCar);  // in the seeded car, model 411
  EXPECT_EQ(switched(1044, trOff), Log{});
  pokeValue<std::uint16_t>(kCar + 0x22, 459);
  EXPECT_EQ(switched(1044, trOff), Log{B(0x85745C, 0)});
  EXPECT_EQ(switched(1044, trOn).back(), B(0x85745C, 1));
}

TEST_F(Toggles, KillModeBytesFollowTheOptionBox) {
  for (const CaveVersion& v : {kCave10, kCave101}) {
    startVersion(v.v101);
    infofrm->killCheck->setChecked(false);  // the option's own handler: nothing while off
    sim().takeLog();
    Log log = switched(1055, trOn);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], W(v.cave + 0x3F, {0x40, 0x05, 0x00, 0x00, 0x00}));  // health := 0
    EXPECT_EQ(log[4], B(gameAddrs.killAimFlagAddr, 1));
    switched(1055, trOff);
    infofrm->killCheck->setChecked(true);
    sim().takeLog();
    EXPECT_EQ(switched(1055, trOn),
              (Log{W(v.cave + 0x3F, {0x30, 0x05, 0x00, 0x00, 0x37}),  // state := dead
                   B(gameAddrs.killAimFlagAddr, 1)}));
  }
}

TEST_F(Toggles, JetPackOnFootHoldsThePlayersHeight) {
  startVersion(false);
  infofrm->stmouseCheck->setChecked(false);
  pokeValue<std::uint8_t>(0xC1CC02, 1);
  Log on = switched(1059, trOn);
  ASSERT_EQ(on.size(), 6u);  // the cave, its hook and byte, then the jet pack
  EXPECT_EQ(Log(on.begin() + 3, on.end()),
            (Log{F(0x857454, plat::kSeedZ), B(0x85745E, 1), B(kPed + 0x46C, 1)}));
  EXPECT_EQ(peekValue<std::uint8_t>(0xC1CC02), 1);  // the mouse options as they were
  pokeValue<std::uint8_t>(kPed + 0x42, 0x07);
  EXPECT_EQ(switched(1059, trOff),
            (Log{B(0x85745E, 0), F(kPed + 0x4C, 0.0f), B(kPed + 0x42, 0x04)}));
}

TEST_F(Toggles, JetPackSwitchesTheMouseOptionsOffAndBackOn) {
  startVersion(true);
  infofrm->stmouseCheck->setChecked(true);
  const Addr steer = 0xC1CC02 + 0x27C0, fly = 0xC1CC03 + 0x27C0;
  pokeValue<std::uint8_t>(steer, 1);  // flying with the mouse is off already
  Log on = switched(1059, trOn);
  EXPECT_EQ(Log(on.begin() + 5, on.end() - 1), Log{B(steer, 0)});
  EXPECT_TRUE(mouseSteerSaved);
  EXPECT_FALSE(mouseFlySaved);
  Log off = switched(1059, trOff);
  EXPECT_EQ(off.back(), B(steer, 1));
  EXPECT_FALSE(mouseSteerSaved);
  EXPECT_EQ(peekValue<std::uint8_t>(fly), 0);
}

TEST_F(Toggles, JetPackInACarFliesTheCarAndTheCarItTows) {
  startVersion(false);
  infofrm->stmouseCheck->setChecked(false);
  // In the seeded car, towing a second car that stands 3 behind and 4 to the side, 1 lower.
  const Addr towed = 0x01382000, towedMatrix = 0x01382800;
  pokeValue<std::uint8_t>(kPed + 0x530, 50);
  pokeValue<Addr>(kPed + 0x58C, kCar);
  pokeValue<Addr>(0xBA18FC, kCar);
  pokeValue<Addr>(kCar + 0x4C8, towed);
  pokeValue<Addr>(towed + 0x14, towedMatrix);
  pokeValue(towedMatrix + 0x30,
            Vec3{plat::kSeedX + 5.0f - 4.0f, plat::kSeedY - 3.0f, plat::kSeedZ - 1.0f});
  pokeValue<std::uint32_t>(kCar + 0x40, 0x01);
  Log on = switched(1059, trOn);
  EXPECT_EQ(
      Log(on.begin() + 3, on.end()),
      (Log{F(0x857454, plat::kSeedZ), B(0x85745E, 1), W(kCar + 0x40, bytesOf(0x11u)),
           W(towed + 0xFC, bytesOf(kCar)), W(towed + 0x100, bytesOf(Vec3{0.0f, -5.0f, -1.0f}))}));
  EXPECT_EQ(switched(1059, trOff),
            (Log{B(0x85745E, 0), F(kPed + 0x4C, 0.0f), B(kPed + 0x42, 0),
                 W(kCar + 0x40, bytesOf(0x01u)), W(towed + 0xFC, bytesOf(Addr{0}))}));
  // In SA-MP mode the towed car is left to the game.
  start(false, false, true);
  pokeValue<std::uint8_t>(kPed + 0x530, 50);
  pokeValue<Addr>(kPed + 0x58C, kCar);
  pokeValue<Addr>(0xBA18FC, kCar);
  pokeValue<Addr>(kCar + 0x4C8, towed);
  on = switched(1059, trOn);
  EXPECT_EQ(on.back(), W(kCar + 0x40, bytesOf(0x10u)));
}

// In SA-MP mode the switch-off lets the car it flew down and leaves the car it tows to the
// game: whatever the towed car is attached to stays as the game has it.
TEST_F(Toggles, JetPackOffInSampWritesNothingToTheTowedCar) {
  start(false, false, true);
  infofrm->stmouseCheck->setChecked(false);
  const Addr towed = 0x01382000;
  pokeValue<std::uint8_t>(kPed + 0x530, 50);
  pokeValue<Addr>(kPed + 0x58C, kCar);
  pokeValue<Addr>(0xBA18FC, kCar);
  pokeValue<Addr>(kCar + 0x4C8, towed);
  pokeValue<Addr>(towed + 0xFC, kCar);  // the game's own hitch
  pokeValue<std::uint32_t>(kCar + 0x40, 0x01);
  switched(1059, trOn);
  pokeValue<std::uint8_t>(kPed + 0x42, 0x07);
  EXPECT_EQ(switched(1059, trOff), (Log{B(0x85745E, 0), F(kPed + 0x4C, 0.0f), B(kPed + 0x42, 0x04),
                                        W(kCar + 0x40, bytesOf(0x01u))}));
  EXPECT_EQ(peekValue<Addr>(towed + 0xFC), kCar);
}

// --- Blocks of their own ---------------------------------------------------------------------

// The routines and factors that once lay inside the cave have bytes of their own: each goes on
// with the cave in the game, and the cave goes in with them live, in both versions; nothing of
// one is written into the other.
TEST_F(Toggles, CaveAndTheRoutinesAndFactorsBesideItAreLiveTogether) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startVersion(v101);
    EXPECT_FALSE(switched(1027, trOn).empty());
    EXPECT_EQ(switched(1068, trOn).size(), 4u);  // the cave goes in beside the live routine
    EXPECT_FALSE(switched(1059, trOn).empty());
    EXPECT_FALSE(switched(1027, trOff).empty());
    for (int tag : {1027, 1084, 1012}) EXPECT_FALSE(switched(tag, trOn).empty()) << tag;
    EXPECT_EQ(switched(1068, trOff), Log{B(gameAddrs.eatFlagAddr, 0)});
  }
}

// The camera's distances and blocks have bytes of their own: its toggle goes on and off with
// the cave in the game, and the cave goes in while the camera code is live, in both versions.
TEST_F(Toggles, CameraDistanceAndCaveAreLiveTogether) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startVersion(v101);
    EXPECT_EQ(switched(1088, trOn).size(), 6u);
    EXPECT_FALSE(switched(1068, trOn).empty());
    EXPECT_EQ(switched(1088, trOff).size(), 2u);
    EXPECT_EQ(switched(1088, trOn).size(), 6u);  // with the cave in
    EXPECT_FALSE(switched(1068, trOff).empty());
  }
}

// Mega-Punch's factor lies beside the one-hit routine in both versions: both at once, and the
// punch power's OK writes the factor without touching the live routine.
TEST_F(Toggles, OneHitRoutineAndPunchFactorAreLiveTogether) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startVersion(v101);
    EXPECT_FALSE(switched(1053, trOn).empty());
    EXPECT_EQ(switched(1008, trOn).size(), 3u);
    switched(1008, trOff);
    switched(1053, trOff);
    EXPECT_EQ(switched(1008, trOn).size(), 3u);
    EXPECT_FALSE(switched(1053, trOn).empty());
  }
}
// 1.01's handling factor, camera blocks and exploding-vehicles routine share no byte: all
// three at once, in either order.
TEST_F(Toggles, HandlingFactorCameraBlocksAndExplodeRoutineOf101AreLiveTogether) {
  startVersion(true);
  EXPECT_EQ(switched(1012, trOn).size(), 3u);
  EXPECT_EQ(switched(1088, trOn).size(), 6u);
  EXPECT_EQ(switched(1027, trOn).size(), 2u);
  switched(1012, trOff);
  switched(1088, trOff);
  EXPECT_EQ(switched(1088, trOn).size(), 6u);
  EXPECT_EQ(switched(1012, trOn).size(), 3u);
}

TEST_F(Toggles, RowBlocksHoldEveryByteTheRowWritesIntoFreeMemory) {
  // Writes outside the game's code sites and cheat bytes lie inside the row's own blocks.
  for (bool v101 : {false, true}) {
    const GameAddrs set = addrsForVersion(v101);
    for (const HookRow& row : hookRows()) {
      SCOPED_TRACE(row.tag);
      for (const HookStep& step : row.on) {
        Addr at = 0, length = 0;
        if (const auto* w = std::get_if<WriteBlock>(&step)) {
          at = set.at(w->at), length = static_cast<Addr>(set.at(w->code).size());
        } else if (const auto* w = std::get_if<WriteSingle>(&step)) {
          at = set.at(w->at), length = 4;
        } else {
          continue;
        }
        const bool inside = std::ranges::any_of(row.blocks, [&](std::string_view name) {
          const GameBlock* b = findGameBlock(v101, name);
          return b && b->start <= at && at + length <= b->end();
        });
        EXPECT_TRUE(inside) << std::hex << at;
      }
      for (std::string_view name : row.blocks) EXPECT_NE(findGameBlock(v101, name), nullptr);
    }
  }
  for (std::string_view name : caveBlocks())
    EXPECT_TRUE(findGameBlock(false, name) || findGameBlock(true, name)) << name;
}

TEST_F(Toggles, HandlingOperandPointsAtTheHandlingFactorOfEachVersion) {
  for (bool v101 : {false, true}) {
    startVersion(v101);
    spinOf(1012).setValue(10);
    const Log on = switched(1012, trOn);
    ASSERT_EQ(on.size(), 3u);
    EXPECT_EQ(on[1].substr(on[1].size() - 11),
              sim::hexBytes(bytesOf(gameAddrs.handlingAddr).data(), 4));
  }
}

// --- Faults -----------------------------------------------------------------------------------

// A game that goes away after its first read in a switch.
class VanishingGame : public sim::SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  bool armed = false;
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle process, plat::GameAddr address,
                  void* buffer, std::size_t size, std::size_t* transferred) override {
    const bool read = SimPlatform::readMemory(k, process, address, buffer, size, transferred);
    if (armed) {
      armed = false;
      stopGame();
    }
    return read;
  }
};

class TogglesVanishing : public ToggleTestBase<VanishingGame> {};

TEST_F(TogglesVanishing, GameGoneDuringTheSwitchCannotApplyAndTheHandleCloses) {
  for (int tag : {1000, 1005, 1027, 1068, 1094}) {
    SCOPED_TRACE(tag);
    sim().stopGame();
    start(false);
    sim().armed = true;
    EXPECT_EQ(toggle(tag), trCannotApply);
    const Log log = sim().takeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), openLine());
    EXPECT_EQ(log.back(), closeLine());
    EXPECT_EQ(sim().openHandles(), 0u);
  }
}

// A game with places that cannot be read, or take no write even when writable.
class FaultyGame : public sim::SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  struct Range {
    Addr from = 0, to = 0;  // [from, to)
    bool has(Addr at) const { return at >= from && at < to; }
  };
  Range unreadable, unwritable;
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle process, plat::GameAddr address,
                  void* buffer, std::size_t size, std::size_t* transferred) override {
    if (unreadable.has(address)) return false;
    return SimPlatform::readMemory(k, process, address, buffer, size, transferred);
  }
  bool writeMemory(plat::MemoryWriteKey k, plat::ProcessHandle process, plat::GameAddr address,
                   const void* data, std::size_t size, std::size_t* transferred) override {
    if (unwritable.has(address)) return false;
    return SimPlatform::writeMemory(k, process, address, data, size, transferred);
  }
};

class TogglesFaulty : public ToggleTestBase<FaultyGame> {};

// The first constant's write fails: its page gets its protection back, and the switch writes
// nothing after it (the other three constants stay the game's).
TEST_F(TogglesFaulty, MegaTankRestoresTheProtectionWhenAWriteFails) {
  start(false);
  sim().unwritable = {0x87106C, 0x87107C};
  EXPECT_EQ(toggle(1094), trOn);  // its code went in: the test reads it on
  int raised = 0, restored = 0;
  for (const std::string& line : sim().takeLog()) {
    if (line.find("0x40 old 0x02") != std::string::npos) ++raised;
    if (line.find("0x02 old 0x40") != std::string::npos) ++restored;
  }
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(sim().game()->memory->protection(0x871070), plat::kPageReadOnly);
  EXPECT_EQ(sim().game()->memory->protection(0x87106C), plat::kPageReadOnly);
}

TEST_F(TogglesFaulty, PlaceThatCannotBeReadCountsAsOffAndDecidesNoWrite) {
  start(false);
  // "On unless the game's bytes are there": unreadable, it is off, and switching on finds
  // neither side at the site, so nothing is written.
  sim().unreadable = {0x60A5AA, 0x60A5AD};
  EXPECT_FALSE(readsOnNow(1005));
  EXPECT_EQ(switched(1005, trCannotApply), Log{});
  // An unreadable switch of the cave is off; an unreadable cheat byte too.
  sim().unreadable = {0x857458, 0x857459};
  EXPECT_FALSE(readsOnNow(1068));
  sim().unreadable = {0x96916C, 0x96916D};
  EXPECT_FALSE(readsOnNow(1007));
}

// --- The click --------------------------------------------------------------------------------

TEST_F(Toggles, ClickedDescriptionTakesTheResultsColour) {
  ui::Label& run = infofrm->get<ui::Label>("Label179");  // "Toggle Infinite Run"
  run.click();
  EXPECT_EQ(run.font().color, ui::clWindowText);  // no game
  startVersion(false);
  run.click();
  EXPECT_EQ(run.font().color, ui::clRed);
  run.click();
  EXPECT_EQ(run.font().color, ui::clWindowText);
  // A refusal paints the window-text colour too.
  ui::Label& noise = *infofrm->lineOf(*rowByToggleTag(1057)).label;
  noise.setFontColor(ui::clRed);
  noise.click();
  EXPECT_EQ(noise.font().color, ui::clWindowText);
  EXPECT_EQ(peek(0x466B0D, 2), (Bytes{0xD8, 0x00}));
}

// --- What a toggle's result says ----------------------------------------------------------------

// With no player ped (the game's menu), or a ped pointer into memory the game has not mapped,
// a toggle that needs one writes nothing and cannot apply; switching off needs none. With the
// ped it switches as ever.
TEST_F(Toggles, TogglesThatNeedThePlayerPedWriteNothingWithoutOne) {
  for (const auto& [v101, noPed] : {std::pair{false, Addr{0}}, std::pair{true, Addr{0}},
                                    std::pair{false, Addr{0x7F000000}},
                                    std::pair{true, Addr{0x7F000000}}}) {
    SCOPED_TRACE(std::to_string(v101) + " " + std::to_string(noPed));
    startVersion(v101);
    mouseSteerSaved = mouseFlySaved = false;
    infofrm->stmouseCheck->setChecked(true);
    pokeValue<std::uint8_t>(gameAddrs.at(fixed::steerWithMouseAddr), 1);
    pokeValue<Addr>(gameAddrs.playerPedAddr, noPed);
    for (int tag : {1004, 1059}) {
      SCOPED_TRACE(tag);
      EXPECT_EQ(switched(tag, trCannotApply), Log{});
      EXPECT_FALSE(readsOnNow(tag));
    }
    EXPECT_EQ(peekValue<std::uint32_t>(gameAddrs.caveAddr), 0u);  // no cave either

    // Switched on by somebody else: off writes the switch and what needs no ped.
    pokeValue<std::uint8_t>(gameAddrs.healthFlagAddr, 1);
    poke(gameAddrs.healthHookAddr, code(v101 ? x86::healthCodeD : x86::healthCodeC));
    EXPECT_EQ(switched(1003, trOff), Log{B(gameAddrs.healthFlagAddr, 0)});
    pokeValue<std::uint8_t>(gameAddrs.flyFlagAddr, 1);
    EXPECT_EQ(switched(1059, trOff), Log{B(gameAddrs.flyFlagAddr, 0)});

    pokeValue<Addr>(gameAddrs.playerPedAddr, kPed);
    EXPECT_EQ(switched(1004, trOn).front(), F(kPed + 0x548, 150.0f));
    EXPECT_EQ(switched(1059, trOn).back(), B(kPed + 0x46C, 1));
  }
}

// Switching the jet pack off in a vehicle the game has lost (its pointer 0, or into memory
// the game has not mapped) writes the switch and the ped's fields, nothing through it.
TEST_F(Toggles, JetPackOffWritesNothingThroughAVehicleThatCannotBeRead) {
  for (const Addr car : {Addr{0}, Addr{0x7F000000}}) {
    SCOPED_TRACE(car);
    startVersion(false);
    infofrm->stmouseCheck->setChecked(false);
    pokeValue<std::int32_t>(kPed + 0x530, 50);
    pokeValue<Addr>(kPed + 0x58C, car);
    pokeValue<Addr>(0xBA18FC, car);
    pokeValue<std::uint8_t>(0x85745E, 1);
    EXPECT_EQ(switched(1059, trOff),
              (Log{B(0x85745E, 0), F(kPed + 0x4C, 0.0f), B(kPed + 0x42, 0)}));
  }
}

// A write that fails after others went in: the result is what the toggle's own test reads
// back, never "cannot apply"; a failure before any write changed nothing and says so.
TEST_F(TogglesFaulty, WriteFailingPartWayGivesTheStateReadBack) {
  struct Case {
    const char* what;
    int tag;
    Addr from, to;  // the place that takes no write (1.0)
    TToggleResult result;
    bool readsOn;
  };
  const Case cases[] = {
      {"bulletproof: the second site refused", 1025, 0x6D7CCE, 0x6D7CD4, trOn, true},
      {"infinite health: the hook refused", 1003, 0x58929E, 0x5892A4, trOff, false},
      {"mega-tank: a constant refused", 1094, 0x87106C, 0x87107C, trOn, true},
      {"jet pack: the switch refused", 1059, 0x85745E, 0x85745F, trOff, false},
      // What a switch needs did not go in: the switch stays as it was.
      {"jet pack: the height refused", 1059, 0x857454, 0x857458, trCannotApply, false},
      {"infinite armour: the armour refused", 1004, kPed + 0x548, kPed + 0x54C, trCannotApply,
       false},
      {"a cheat byte refused", 1000, 0x96916D, 0x96916E, trCannotApply, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim().stopGame();
    start(false);
    sim().unwritable = {c.from, c.to};
    EXPECT_EQ(toggle(c.tag), c.result);
    sim().unwritable = {};
    EXPECT_EQ(readsOnNow(c.tag), c.readsOn);
  }
}

// A game gone after the first write of a switch: nothing more goes in, the handle closes,
// and the result is what is left to read: off.
class GoneAfterAWrite : public sim::SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  bool armed = false;
  bool writeMemory(plat::MemoryWriteKey k, plat::ProcessHandle process, plat::GameAddr address,
                   const void* data, std::size_t size, std::size_t* transferred) override {
    const bool written = SimPlatform::writeMemory(k, process, address, data, size, transferred);
    if (armed && written) {
      armed = false;
      stopGame();
    }
    return written;
  }
};

class TogglesGoneAfterAWrite : public ToggleTestBase<GoneAfterAWrite> {};

TEST_F(TogglesGoneAfterAWrite, ResultIsOffAndTheHandleCloses) {
  for (int tag : {1003, 1004, 1025, 1068, 1094}) {
    SCOPED_TRACE(tag);
    sim().stopGame();
    start(false);
    sim().armed = true;
    EXPECT_EQ(toggle(tag), trOff);
    EXPECT_EQ(sim().openHandles(), 0u);
  }
}

}  // namespace
}  // namespace quarnel::test
