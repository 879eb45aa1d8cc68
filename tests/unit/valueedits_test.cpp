// The cheat panel's value edits: one table of handlers, each run with a game of version 1.0,
// of version 1.01 and without a game: the control values in, the bytes written out, and the
// values held for the continuous effects. Then the edges that need more than one step: the
// game speed's texts, the key filters, the clock frozen while the weather is chosen.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "info/definebtn.h"
#include "info/hotkeys.h"
#include "info/panelvalues.h"
#include "platform/sim/events.h"
#include "resources/defhotkeys.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "panel_fixture.h"
#include "runner/vars.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trains.h"

namespace quarnel {
namespace {

using test::Log;

enum class Game { v10, v101, none };

// A control's value before the action: spin edits and edits take the text as typed, combo
// boxes the item index, check boxes 0 or 1. Only controls whose change runs no handler.
struct Setting {
  std::string_view control, value;
};
// What the game holds before the action, at its address in each version.
struct Poke {
  Addr v10, v101;
  std::vector<std::uint8_t> bytes;
};
// A write expected in the game, as the simulation prints it; the bytes of 1.01 where they
// differ.
struct Write {
  Addr v10, v101;
  std::string_view bytes, bytes101 = {};
};
// A held value afterwards, as the runner's `var` prints it.
struct Held {
  std::string_view name, value;
};

struct EditCase {
  std::string_view name;
  std::vector<Setting> controls;
  std::vector<Poke> game;
  std::string_view act;  // the control the user clicks ...
  int select = -1;       // ... or the item the user picks from it
  std::vector<Write> writes;
  std::vector<Held> held;
  bool gameless = false;  // has no game access: holds its values without a game as well
};

// The code cave counts as installed once its first dword is not 0.
const Poke kCave{0x857460, 0x85759D, {0xE9, 0x01, 0x02, 0x03}};

const std::vector<EditCase>& editCases() {
  static const std::vector<EditCase> cases = {
      // --- The player and vehicles.
      {"MaximalHealthHeld",
       {{"mhSpin", "145"}, {"frmhCheck", "1"}}, {}, "SpeedButton20", -1,
       {{0xB793E0, 0xB7BA60, "00 40 B5 44"}},
       {{"maxHealthValue", "1450"}, {"maxHealthFreeze", "1"}}},
      {"MaximalHealthTypedBeyondTheRange",
       {{"mhSpin", "200"}}, {}, "SpeedButton20", -1,
       {{0xB793E0, 0xB7BA60, "00 40 B5 44"}},
       {{"maxHealthValue", "1450"}, {"maxHealthFreeze", "0"}}},
      {"MaximalHealthZeroIsOne",
       {{"mhSpin", "0"}}, {}, "SpeedButton20", -1,
       {{0xB793E0, 0xB7BA60, "00 00 80 3F"}}, {{"maxHealthValue", "1"}}},
      {"SixStarsAndTheirChaos",
       {{"starsSpin", "6"}}, {}, "SpeedButton21", -1,
       {{0x8CDEE4, 0x8CFA3C, "06"}, {0x8CDEE8, 0x8CFA40, "F4 1A 00 00"}}},
      {"StarsTypedBeyondSix",
       {{"starsSpin", "9"}}, {}, "SpeedButton21", -1,
       {{0x8CDEE4, 0x8CFA3C, "06"}, {0x8CDEE8, 0x8CFA40, "F4 1A 00 00"}}},
      {"ThreeStars",
       {{"starsSpin", "3"}}, {}, "SpeedButton21", -1,
       {{0x8CDEE4, 0x8CFA3C, "03"}, {0x8CDEE8, 0x8CFA40, "6B 03 00 00"}}},
      {"MegaJumpHeightZeroIsItsLeastOne",
       {{"jumphSpin", "0"}}, {}, "SpeedButton35", -1,
       {{0x5DF905, 0x67A876, "00 00 80 3F"},
        {0x679C52, 0x67A472, "D8 0D 05 F9 5D 00", "D8 0D 76 A8 67 00"}}},
      {"MegaJumpHeightAtMost9999",
       {{"jumphSpin", "10000"}}, {}, "SpeedButton35", -1,
       {{0x5DF905, 0x67A876, "00 3C 1C 46"},
        {0x679C52, 0x67A472, "D8 0D 05 F9 5D 00", "D8 0D 76 A8 67 00"}}},
      {"BikeJumpHeight",
       {{"jumphbikeSpin", "50"}}, {}, "SpeedButton36", -1,
       {{0x5DF909, 0x67A87A, "00 00 48 42"},
        {0x6C043F, 0x6C0C5F, "D8 0D 09 F9 5D 00", "D8 0D 7A A8 67 00"}}},
      {"PunchPowerAtMost300",
       {{"punchpSpin", "500"}}, {}, "SpeedButton49", -1,
       {{0x857668, 0x8E5420, "00 00 96 43"}}},
      {"RunSpeedHeldWithoutGameAccess",
       {{"runspSpin", "7"}}, {}, "SpeedButton37", -1, {}, {{"runSpeed", "7"}}, true},
      {"CameraSwayWhileSwaying",
       {{"powerSpin", "300"}}, {{0xB7CDDC, 0xB7F45C, {1}}}, "SpeedButton41", -1,
       {{0xB7CDDC, 0xB7F45C, "FF"}}},
      {"CameraSwayNotWhileStill",
       {{"powerSpin", "100"}}, {}, "SpeedButton41", -1, {}},
      {"KillModeDisappear",
       {}, {kCave, {0x85745B, 0x857598, {1}}}, "killCheck", -1,
       {{0x85749F, 0x8575DC, "30 05 00 00 37"}}},
      {"KillModeNotWhileTheKillIsOff",
       {}, {kCave}, "killCheck", -1, {}},
      // Without the cave the kill-mode bytes belong to nothing of the trainer's.
      {"KillModeNotWithoutTheCave",
       {}, {{0x85745B, 0x857598, {1}}}, "killCheck", -1, {}},
      {"PedsAttackWithWeapon",
       {}, {{0x969158, 0x96B7D8, {1}}}, "withgunCheck", -1,
       {{0x96913E, 0x96B7BE, "01"}}},
      {"PedsAttackNotWhileTheyDoNot",
       {}, {{0x969158, 0x96B7D8, {2}}}, "withgunCheck", -1, {}},
      {"GirlfriendProgressRead",
       {}, {{0xB79218, 0xB7B898, {55}}}, "girlCombo", 2, {},
       {{"girlValue", "55"}}},
      {"GirlfriendProgressAtMost100",
       {{"girlCombo", "5"}, {"girlspin", "150"}}, {}, "SpeedButton8", -1,
       {{0xA49F10, 0xA4C590, "64"}, {0xB79224, 0xB7B8A4, "64"}}},
      {"HandlingFactor",
       {{"pfhandSpin", "25"}}, {}, "SpeedButton53", -1,
       {{0x857664, 0x8576C4, "00 00 20 40"}}},
      {"CarColoursHeldWithoutGameAccess",
       {{"colorCombo2", "7"}, {"autocolorsCheck", "1"}}, {}, "colorCombo1", 5, {},
       {{"carColor1", "5"}, {"carColor2", "7"}, {"autoCarColors", "1"}}, true},
      // Black, item 0 of both boxes, is a colour like the others.
      {"CarColoursBlackIsAColour",
       {{"colorCombo2", "0"}, {"autocolorsCheck", "1"}}, {}, "colorCombo1", 0, {},
       {{"carColor1", "0"}, {"carColor2", "0"}, {"autoCarColors", "1"}}, true},
      {"FreezeCoordinatesReleaseTheFrozen",
       {}, {kCave}, "frlastcarCheck", -1, {{0x857610, 0x857714, "00"}}},
      {"FreezeCoordinatesOfAPlayer",
       {}, {kCave}, "frpedCheck", -1, {{0x857610, 0x857714, "00"}}},
      // Without the cave there is no freeze to end: its switch is left alone.
      {"FreezeCoordinatesNotWithoutTheCave",
       {}, {}, "frxcarCheck", -1, {}},
      {"RecruitWeaponOfTheSecondRow",
       {}, {}, "gunCombo2", 27,
       {{0x5E8C16, 0x4E01AB, "1E"}, {0x5E8C1F, 0x4E01CA, "1E"}}},
      {"RecruitSachetCharges",
       {}, {}, "gunCombo1", 36,
       {{0x5E8C5F, 0x4E0260, "27"}, {0x5E8C68, 0x4E0273, "27"}}},
      {"RecruitSprayPaint",
       {}, {}, "gunCombo3", 37,
       {{0x5E8C3F, 0x4E0214, "29"}, {0x5E8C48, 0x4E022B, "29"}}},

      // --- The clock, the weather and the world.
      {"ClockSundayMidnightRunning",
       {{"dayCombo", "6"}, {"hourSpin", "24"}, {"minSpin", "75"}}, {}, "SpeedButton26", -1,
       {{0xB7014E, 0xB727CE, "01"},
        {0xB70153, 0xB727D3, "00"},
        {0xB70152, 0xB727D2, "00"},
        {0x52CF53, 0x4BC303, "FE 05 52 01 B7 00", "FE 05 D2 27 B7 00"},
        {0xC81318, 0xC83AD8, "FF"},
        {0xC81319, 0xC83AD9, "FF"}},
       {{"clockDay", "1"}, {"clockHour", "0"}, {"clockMinute", "0"}, {"clockFreeze", "0"}}},
      {"ClockMondayFrozenHoldsTheWeather",
       {{"dayCombo", "0"}, {"hourSpin", "30"}, {"minSpin", "5"}, {"frtimeCheck", "1"}},
       {{0xC8131C, 0xC83ADC, {8, 0, 0, 0}}}, "SpeedButton26", -1,
       {{0xB7014E, 0xB727CE, "02"},
        {0xB70153, 0xB727D3, "17"},
        {0xB70152, 0xB727D2, "05"},
        {0x52CF53, 0x4BC303, "90 90 90 90 90 90"},
        {0xC81318, 0xC83AD8, "08"},
        {0xC81319, 0xC83AD9, "00"}},
       {{"clockDay", "2"}, {"clockHour", "23"}, {"clockMinute", "5"}, {"clockFreeze", "1"}}},
      {"ClockSaturday",
       {{"dayCombo", "5"}, {"hourSpin", "12"}, {"minSpin", "59"}}, {}, "SpeedButton26", -1,
       {{0xB7014E, 0xB727CE, "07"},
        {0xB70153, 0xB727D3, "0C"},
        {0xB70152, 0xB727D2, "3B"},
        {0x52CF53, 0x4BC303, "FE 05 52 01 B7 00", "FE 05 D2 27 B7 00"},
        {0xC81318, 0xC83AD8, "FF"},
        {0xC81319, 0xC83AD9, "FF"}},
       {{"clockDay", "7"}}},
      // No day chosen: no day is written and the held day stays (never day 0 or -1).
      {"ClockWithoutADay",
       {{"hourSpin", "6"}, {"minSpin", "30"}}, {}, "SpeedButton26", -1,
       {{0xB70153, 0xB727D3, "06"},
        {0xB70152, 0xB727D2, "1E"},
        {0x52CF53, 0x4BC303, "FE 05 52 01 B7 00", "FE 05 D2 27 B7 00"},
        {0xC81318, 0xC83AD8, "FF"},
        {0xC81319, 0xC83AD9, "FF"}},
       {{"clockDay", "0"}, {"clockHour", "6"}, {"clockMinute", "30"}}},
      {"ClockSpeedAtLeastOne",
       {{"clspSpin", "0"}}, {}, "SpeedButton27", -1, {{0xB7015C, 0xB727DC, "01 00 00 00"}}},
      {"WeatherHeld",
       {{"wetCombo", "8"}, {"wetCheck", "1"}}, {}, "SpeedButton28", -1,
       {{0xC81320, 0xC83AE0, "08 00 00 00"}, {0xC8131C, 0xC83ADC, "08 00 00 00"}},
       {{"weatherValue", "8"}, {"weatherFreeze", "1"}}},
      // No weather chosen: nothing to set, nothing written (never -1 into the game).
      {"WeatherWithoutAWeather",
       {{"wetCheck", "1"}}, {}, "SpeedButton28", -1, {},
       {{"weatherValue", "0"}, {"weatherFreeze", "0"}}},
      {"GameSpeedHundredPerCent",
       {{"gspeedEd", "100"}}, {}, "SpeedButton9", -1, {{0xB7CB64, 0xB7F1E4, "00 00 80 3F"}}},
      {"VehiclesAtMost126",
       {{"carsSpin", "200"}}, {}, "SpeedButton18", -1, {{0x434224, 0x4342A4, "7E"}}},
      {"PedestriansAtMost255",
       {{"pedsSpin", "300"}}, {}, "SpeedButton19", -1, {{0x8D2538, 0x8D4900, "FF"}}},
      {"DerailSpeedHeld",
       {{"trainspSpin", "100"}, {"trainspCheck", "1"}}, {}, "SpeedButton30", -1,
       {{0x8D4944, 0x8D6D0C, "00 00 00 40"}},
       {{"derailSpeed", "2"}, {"derailFreeze", "1"}}},
      {"BlackoutPowerWhileTheBlackoutIsOn",
       {{"lightSpin", "200"}}, {{0xC402C4, 0xC42A84, {1, 0, 0, 0}}}, "SpeedButton40", -1,
       {{0x8D5204, 0x8D79C4, "C8 00 00 00"}}},
      {"BlackoutPowerNotWhileOff",
       {{"lightSpin", "200"}}, {}, "SpeedButton40", -1, {}},
      {"BlackoutPowerOnlyForExactlyOne",
       {{"lightSpin", "200"}}, {{0xC402C4, 0xC42A84, {2, 0, 0, 0}}}, "SpeedButton40", -1, {}},
  };
  return cases;
}

std::string hex8(Addr a) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", a);
  return buf;
}

// Every held value of the panel, as the runner prints them.
std::map<std::string, std::string> heldValues() {
  std::map<std::string, std::string> out;
  panelValuesUnit.forEachVar([&out](std::string_view name, auto&) {
    out[std::string(name)] = runner::readVar(std::string(name)).value_or("?");
  });
  return out;
}

class ValueEditTest : public test::PanelTest,
                      public ::testing::WithParamInterface<std::tuple<std::size_t, Game>> {
 protected:
  void setControl(const Setting& s) {
    ui::Control& c = panel(s.control);
    const int n = std::atoi(std::string(s.value).c_str());
    if (auto* box = dynamic_cast<ui::CheckBox*>(&c)) return box->setChecked(n != 0);
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&c)) return combo->setItemIndex(n);
    c.setText(std::string(s.value));
  }
};

TEST_P(ValueEditTest, WritesTheValueAndHoldsIt) {
  const EditCase& c = editCases()[std::get<0>(GetParam())];
  const Game mode = std::get<1>(GetParam());
  const bool v101 = mode == Game::v101;
  if (mode != Game::none) {
    startGame(v101);
    for (const Poke& p : c.game) poke(v101 ? p.v101 : p.v10, p.bytes);
  } else {
    ChangeVersion(false);
  }
  for (const Setting& s : c.controls) setControl(s);
  sim_->takeLog();
  const auto heldBefore = heldValues();

  auto& target = panel(c.act);
  if (c.select >= 0)
    dynamic_cast<ui::ComboBox&>(target).userSelect(c.select);
  else
    target.userClick();

  if (mode == Game::none) {
    EXPECT_EQ(sim_->takeLog(), Log{}) << "nothing is opened without a game";
    if (!c.gameless) {
      EXPECT_EQ(heldValues(), heldBefore);
    }
  } else {
    Log expected;
    for (const Write& w : c.writes)
      expected.push_back("write " + hex8(v101 ? w.v101 : w.v10) + " " +
                         std::string(v101 && !w.bytes101.empty() ? w.bytes101 : w.bytes));
    EXPECT_EQ(writes(), expected);
  }
  if (mode != Game::none || c.gameless) {
    for (const Held& h : c.held)
      EXPECT_EQ(runner::readVar(std::string(h.name)), std::string(h.value)) << h.name;
  }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<std::size_t, Game>>& info) {
  static const char* modes[] = {"v10", "v101", "noGame"};
  return std::string(editCases()[std::get<0>(info.param)].name) + "_" +
         modes[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Handlers, ValueEditTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, editCases().size()),
                                            ::testing::Values(Game::v10, Game::v101, Game::none)),
                         caseName);

// --- Edges of more than one step -----------------------------------------------------------

class ValueEditEdges : public test::PanelTest {};

TEST_F(ValueEditEdges, MoneyFreezeDisablesTheAmountAndHoldsWithoutAGame) {
  panel<ui::CheckBox>("moneyCheck").userClick();
  EXPECT_TRUE(moneyFreeze);
  EXPECT_FALSE(panel("moneySpin").enabled());
  panel<ui::CheckBox>("moneyCheck").userClick();
  EXPECT_FALSE(moneyFreeze);
  EXPECT_TRUE(panel("moneySpin").enabled());
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(ValueEditEdges, GirlfriendSelectionShowsHerProgressInTheSpinEdit) {
  startGame(false);
  poke(0xB79214, {42});  // Michelle, the second place
  panel<ui::ComboBox>("girlCombo").userSelect(1);
  EXPECT_EQ(panel<ui::SpinEdit>("girlspin").value(), 42);
  EXPECT_EQ(girlAddr2, 0xB79214u);
  EXPECT_EQ(writes(), Log{});
}

struct SpeedCase {
  std::string_view text;
  char separator;
  std::string_view bytes;  // "" for the error box
};

// The text as typed, under either decimal separator of the user's.
TEST_F(ValueEditEdges, GameSpeedTexts) {
  const SpeedCase cases[] = {
      {"100", '.', "00 00 80 3F"}, {"250", '.', "00 00 20 40"},  {"9999", '.', "E1 FA C7 42"},
      {"10000", '.', "00 00 C6 42"}, {"99999999", ',', "00 00 C6 42"},
      {"-20", '.', "00 00 00 00"}, {"1,5", '.', "8F C2 75 3C"}, {"1,5", ',', "8F C2 75 3C"},
      {"1.5", ',', "8F C2 75 3C"}, {"50.", '.', "00 00 00 3F"},
  };
  startGame(false);
  for (const SpeedCase& c : cases) {
    sim_->setDecimalSeparator(c.separator);
    panel("gspeedEd").setText(std::string(c.text));
    panel("SpeedButton9").userClick();
    EXPECT_EQ(writes(), Log{"write 0x00B7CB64 " + std::string(c.bytes)}) << c.text;
  }
}

// The text is converted before the game is opened: the error box, and no handle is left open.
TEST_F(ValueEditEdges, GameSpeedTextThatIsNoNumberOpensNothing) {
  startGame(true);
  for (std::string_view text : {"abc", "", "1,5,5", "--3"}) {
    panel("gspeedEd").setText(std::string(text));
    panel("SpeedButton9").userClick();
    const Log log = sim_->takeLog();
    ASSERT_EQ(log.size(), 1u) << text;
    EXPECT_EQ(log[0].rfind("msgbox \"Quarnel\"", 0), 0u) << log[0];
    EXPECT_NE(log[0].find("is not a valid floating point value"), std::string::npos) << log[0];
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

TEST_F(ValueEditEdges, GameSpeedEnablesTheDebugPrivilegeInSampMode) {
  sim_->startGame(false, true);
  sampMode = true;
  ChangeVersion(false);
  sim_->takeLog();
  panel("gspeedEd").setText("200");
  panel("SpeedButton9").userClick();
  EXPECT_EQ(sim_->takeLog(), (Log{"privilege debug", "open 1234 0x1F0FFF",
                                  "write 0x00B7CB64 00 00 00 40", "close 1234"}));
}

TEST_F(ValueEditEdges, GameSpeedFieldTakesNumberKeysAndAnyKeyWithCtrl) {
  auto& speed = panel<ui::Edit>("gspeedEd");
  speed.userType("1a2.,-x3\b4");
  EXPECT_EQ(speed.text(), "12.,-4");
  sim_->setKey(0x1D, true);  // left Ctrl
  speed.userType("v");
  EXPECT_EQ(speed.text(), "12.,-4v");
  sim_->setKey(0x1D, false);
  speed.userType("12345");
  EXPECT_EQ(speed.text(), "12.,-4v1") << "at most 8 characters";
}

TEST_F(ValueEditEdges, GirlfriendProgressTakesNoSeparatorsOrMinus) {
  auto& progress = panel<ui::SpinEdit>("girlspin");
  progress.setText("");
  progress.userType("-5,0.7");
  EXPECT_EQ(progress.text(), "507");
}

// Choosing a weather while the clock is frozen makes the frozen clock hold it; a running
// clock holds none.
TEST_F(ValueEditEdges, WeatherWhileTheClockIsFrozen) {
  startGame(false);
  panel<ui::ComboBox>("dayCombo").setItemIndex(3);
  panel<ui::CheckBox>("frtimeCheck").setChecked(true);
  panel("SpeedButton26").userClick();
  ASSERT_TRUE(clockFreeze);
  writes();
  panel<ui::ComboBox>("wetCombo").setItemIndex(19);
  panel("SpeedButton28").userClick();
  EXPECT_EQ(writes(), (Log{"write 0x00C81320 13 00 00 00", "write 0x00C8131C 13 00 00 00",
                           "write 0x00C81318 13", "write 0x00C81319 00"}));

  panel<ui::CheckBox>("frtimeCheck").setChecked(false);
  panel("SpeedButton26").userClick();
  EXPECT_FALSE(clockFreeze);
  EXPECT_EQ(writes(), (Log{"write 0x00B7014E 05", "write 0x00B70153 00", "write 0x00B70152 00",
                           "write 0x0052CF53 FE 05 52 01 B7 00", "write 0x00C81318 FF",
                           "write 0x00C81319 FF"}));
  panel("SpeedButton28").userClick();
  EXPECT_EQ(writes(), (Log{"write 0x00C81320 13 00 00 00", "write 0x00C8131C 13 00 00 00"}));
}

// A held value changes only with a game: the hold of an earlier game stays until the next OK.
TEST_F(ValueEditEdges, HeldValuesStayWhenTheGameIsGone) {
  startGame(false);
  panel<ui::SpinEdit>("mhSpin").setText("100");
  panel<ui::CheckBox>("frmhCheck").setChecked(true);
  panel("SpeedButton20").userClick();
  sim_->stopGame();
  panel<ui::SpinEdit>("mhSpin").setText("50");
  panel<ui::CheckBox>("frmhCheck").setChecked(false);
  panel("SpeedButton20").userClick();
  EXPECT_FLOAT_EQ(maxHealthValue, 1000.0f);
  EXPECT_TRUE(maxHealthFreeze);
}

TEST_F(ValueEditEdges, TrainButtonShowsTheTrainDialogModallyWithoutTouchingTheGame) {
  startGame(false);
  bool shownModal = false;
  steps = {[&] { shownModal = trainfrm->isModal() && trainfrm->visible(); }};
  panel("SpeedButton58").userClick();
  EXPECT_TRUE(shownModal);
  EXPECT_FALSE(trainfrm->visible());
  for (const std::string& line : sim_->takeLog()) EXPECT_EQ(line.rfind("open ", 0), std::string::npos);
}

// Addresses of the edits that other tables of the program also know.
TEST(ValueEditAddresses, TheHeldWeatherLiesBeforeTheWeatherWords) {
  for (bool v101 : {false, true}) {
    const GameAddrs set = addrsForVersion(v101);
    EXPECT_EQ(set.at(fixed::heldWeatherAddr) + 4, set.at(fixed::weatherAddr2));
    EXPECT_EQ(set.at(fixed::weatherAddr2) + 4, set.at(fixed::weatherAddr));
  }
}

// The spin edits that a toggle and an OK button of the same row both read: a typed value
// beyond the edit's range reaches the game as the same value from either, held to the range
// (never its low byte, never 0 below a range that starts at 1).
class BothWritersOfASpin : public test::PanelTest {};

TEST_F(BothWritersOfASpin, ToggleAndButtonWriteTheSameValueWithinTheRange) {
  enum class As { single, byte, dword, runSpeed };
  const struct {
    std::string_view spin, typed;
    int tag;
    std::string_view button;
    Addr at;  // where both write it (1.0); runSpeed: held, not written
    As as;
    double expected;
  } cases[] = {
      {"jumphSpin", "0", 1007, "SpeedButton35", 0x5DF905, As::single, 1.0},
      {"jumphSpin", "12000", 1007, "SpeedButton35", 0x5DF905, As::single, 9999.0},
      {"jumphbikeSpin", "-3", 1028, "SpeedButton36", 0x5DF909, As::single, 1.0},
      {"jumphbikeSpin", "20000", 1028, "SpeedButton36", 0x5DF909, As::single, 9999.0},
      {"punchpSpin", "0", 1008, "SpeedButton49", 0x857668, As::single, 1.0},
      {"punchpSpin", "301", 1008, "SpeedButton49", 0x857668, As::single, 300.0},
      {"pfhandSpin", "0", 1012, "SpeedButton53", 0x857664, As::single, 0.1},
      {"pfhandSpin", "25", 1012, "SpeedButton53", 0x857664, As::single, 2.5},
      {"runspSpin", "301", 1075, "SpeedButton37", 0, As::runSpeed, 300.0},
      {"runspSpin", "0", 1075, "SpeedButton37", 0, As::runSpeed, 1.0},
      {"powerSpin", "300", 1081, "SpeedButton41", 0xB7CDDC, As::byte, 255.0},
      {"powerSpin", "0", 1081, "SpeedButton41", 0xB7CDDC, As::byte, 1.0},
      {"powerSpin", "200", 1081, "SpeedButton41", 0xB7CDDC, As::byte, 200.0},
      {"lightSpin", "300", 1086, "SpeedButton40", 0x8D5204, As::dword, 255.0},
      {"lightSpin", "0", 1086, "SpeedButton40", 0x8D5204, As::dword, 1.0},
  };
  // What the game holds at `at` now, as the case reads it.
  auto holds = [&](Addr at, As as) -> double {
    switch (as) {
      case As::single: {
        float v = 0;
        sim_->game()->memory->read(at, &v, sizeof v);
        return v;
      }
      case As::byte: {
        std::uint8_t v = 0;
        sim_->game()->memory->read(at, &v, sizeof v);
        return v;
      }
      case As::dword: {
        std::uint32_t v = 0;
        sim_->game()->memory->read(at, &v, sizeof v);
        return v;
      }
      case As::runSpeed: return runSpeed;
    }
    return -1;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.spin) + " typed " + std::string(c.typed));
    startGame(false);
    panel<ui::SpinEdit>(c.spin).setText(std::string(c.typed));
    runSpeed = 0;
    EXPECT_EQ(infofrm->onoff(c.tag), trOn);
    EXPECT_FLOAT_EQ(static_cast<float>(holds(c.at, c.as)), static_cast<float>(c.expected))
        << "the toggle";
    if (c.as == As::runSpeed) {
      runSpeed = 0;
    } else {
      poke(c.at, std::vector<std::uint8_t>(c.as == As::byte ? 1 : 4, 0x7F));
    }
    panel(c.button).userClick();
    EXPECT_FLOAT_EQ(static_cast<float>(holds(c.at, c.as)), static_cast<float>(c.expected))
        << "the button";
    infofrm->onoff(c.tag);  // off again for the next case
    sim_->takeLog();
  }
}

}  // namespace
}  // namespace quarnel

namespace quarnel {
namespace {

// The panel's Default button, clicked: the table back to the defaults and every window's key
// labels refreshed (the teleporter's too), also when the file cannot be written, which the
// player is told once and which keeps its bytes.
class DefaultButton : public test::PanelTest {};

TEST_F(DefaultButton, RefreshesTheLabelsEvenWhenTheWriteFails) {
  hotkeys[1] = makeHotkey(dik::F4, dik::F4);
  hotkeys[kTeleporterSlot] = makeHotkey(dik::F9, dik::F9);
  ASSERT_TRUE(SaveHotkeys());
  UpdateAllKeysLabels();
  ASSERT_EQ(infofrm->row(1).keyLabel->caption(), "F4");
  ASSERT_EQ(telfrm->Label123.caption(), "F9");
  const auto before = plat::files().readFile(keysFile);
  sim_->setReadOnly(keysFile, true);
  sim_->takeLog();
  panel("SpeedButton6").userClick();
  EXPECT_EQ(hotkeys, defHotkeys);
  EXPECT_EQ(infofrm->row(1).keyLabel->caption(), "LCTRL + 1");
  EXPECT_EQ(telfrm->Label123.caption(), "F4");
  EXPECT_EQ(sim_->takeLog(), Log{"msgbox " + sim::quoted("Error") + " " +
                                 sim::quoted("Unable to write to " + keysFile) + " -> ok"});
  EXPECT_EQ(plat::files().readFile(keysFile), before);
  sim_->setReadOnly(keysFile, false);
}

}  // namespace
}  // namespace quarnel
