// Every writer of a value that a box or list of the cheat panel may hold as "no selection" (the
// colour boxes, the recruit weapons, the girlfriend, the day, the weathers, the spawn lists) or
// that a spin edit holds when the player emptied it, driven over that state the player's way:
// the values of one line of the panel emptied (a box restored from the settings file to an
// index outside its list shows no selection), then the line's row hotkey, a click on its
// description (a toggle) and each "OK" of the line, then the effect timers; the rows whose
// hotkey reads values on other lines the same with those emptied. In both versions. Nothing
// from that state reaches the game and no text goes into it: the simulated game sees no write
// at all (an in-game text is a write too), under the gate's watch (gatesweep.h); a clicked
// description keeps its colour, as nothing was switched.
// Then the writers that take more than one value, with only the one left without a choice:
// what they write leaves that value's places alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gatesweep.h"
#include "info/cheatrows.h"
#include "info/info.h"
#include "info/panelparts.h"
#include "info/panelvalues.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

// A line of the panel that holds values (a row with its own, or a setting line), or a row
// whose hotkey reads the values of other lines: the values emptied, and the writers driven.
struct Group {
  int slot = 0;                         // the row's hotkey slot; 0 for a setting line
  std::vector<const CheatLine*> lines;  // the lines whose values are emptied
};

bool holdsValues(const CheatLine& line) {
  return std::ranges::any_of(line.controls, [](const RowControl& c) {
    return c.kind == CtlKind::spin || c.kind == CtlKind::combo;
  });
}

// The rows whose hotkey reads values on the lines beside it, not on its own: "Apply Selected
// Car Colors" between the body and the stripe colour, "Toggle Mega Jump on Bike" its height,
// "Apply Selected Colors" the HUD's opacities.
struct ReadsBeside {
  int slot;
  std::vector<std::string_view> controls;
};
const ReadsBeside kReadsBeside[] = {
    {193, {"colorCombo1", "colorCombo2"}},
    {76, {"jumphbikeSpin"}},
    {195, {"alpSpin", "wtextSpin"}},
};

std::vector<Group> valueGroups() {
  std::vector<Group> groups;
  for (const CheatLine& line : cheatLines())
    if (holdsValues(line)) groups.push_back({line.isRow() ? line.slot : 0, {&line}});
  for (const ReadsBeside& r : kReadsBeside) {
    Group g{r.slot, {rowBySlot(r.slot)}};
    for (std::string_view name : r.controls) g.lines.push_back(lineOfControl(name));
    groups.push_back(g);
  }
  return groups;
}

std::string nameOf(const Group& g) {
  if (g.slot) return "row" + std::to_string(g.slot);
  for (const RowControl& c : g.lines.front()->controls)
    if (c.kind == CtlKind::spin || c.kind == CtlKind::combo) return std::string(c.name);
  return "none";
}

void PrintTo(const Group& g, std::ostream* out) { *out << nameOf(g); }

class NoChoiceTest : public WorldRowsTest {
 protected:
  void SetUp() override {
    WorldRowsTest::SetUp();
    inVehicle(411);  // the vehicle rows and the held colours have a car to act on
    log();
  }

  template <class T>
  T& control(std::string_view name) {
    return dynamic_cast<T&>(*infofrm->findComponent(name));
  }

  // A box without a selection as the settings file leaves one, with the load's step that
  // takes the vehicle colours from the boxes.
  void unselect(std::string_view box) {
    control<ui::ComboBox>(box).setItemIndex(-1);
    takeVehicleColours(*infofrm);
  }

  // The effect timers a writer may have set going.
  void runTimers() {
    mainfrm->Timer5.setEnabled(true);
    wait(120);
    mainfrm->Timer5.setEnabled(false);
  }

  // Every write the game saw, the help box's text among them.
  static std::string shown(const std::vector<std::string>& writes) {
    std::string all;
    for (const std::string& w : writes) all += w + "\n";
    return all;
  }
};

class NoChoiceSweep : public NoChoiceTest, public ::testing::WithParamInterface<Group> {};

TEST_P(NoChoiceSweep, NothingFromAnEmptyValueReachesTheGameNorIsTextShown) {
  const Group& g = GetParam();
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    if (v101) {
      sim_->stopGame();
      startGame(true);
      inVehicle(411);
      log();
    }
    GateWatch watch(*sim_, v101, v101);
    watch.startAction();
    // The player empties the spin edits; the boxes come without a selection.
    for (const CheatLine* line : g.lines)
      for (const RowControl& c : line->controls) {
        if (c.kind == CtlKind::spin) control<ui::SpinEdit>(c.name).userSetText("");
        if (c.kind == CtlKind::combo) unselect(c.name);
      }
    const CheatLine& first = *g.lines.front();
    if (g.slot) press(g.slot);
    if (first.isRow() && first.clickable && !(v101 && first.oneZeroOnly)) {
      ui::Label& description = *infofrm->lineOf(first).label;
      const ui::TColor before = description.font().color;
      description.userClick();
      // Nothing was switched: the description looks as it did.
      EXPECT_EQ(description.font().color, before);
    }
    for (const RowControl& c : first.controls)
      if (c.kind == CtlKind::okButton) control<ui::SpeedButton>(c.name).userClick();
    runTimers();
    EXPECT_EQ(watch.faults(), std::vector<std::string>{});
    EXPECT_EQ(shown(watch.writes()), "");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRowWithValues, NoChoiceSweep, ::testing::ValuesIn(valueGroups()),
                         [](const ::testing::TestParamInfo<Group>& info) {
                           return nameOf(info.param);
                         });

// The writers that take a value beside the one without a choice write the others and leave
// that one's places alone.
class NoChoice : public NoChoiceTest {
 protected:
  // The writes the watch saw at `at` (`size` bytes from there).
  static int writesAt(const GateWatch& watch, Addr at) {
    const std::string head = "write " + sim::hex8(at) + " ";
    return static_cast<int>(std::ranges::count_if(
        watch.writes(), [&](const std::string& w) { return w.starts_with(head); }));
  }
};

TEST_F(NoChoice, HeldVehicleColoursKeepOnlyTheColoursTheBoxesShow) {
  // The body shown first: a box that shows none afterwards holds none, not the colour before.
  for (const bool bodyShown : {true, false}) {
    SCOPED_TRACE(bodyShown ? "body shown" : "neither shown");
    GateWatch watch(*sim_, false, false);
    unselect("colorCombo1");
    unselect("colorCombo2");
    if (bodyShown) control<ui::ComboBox>("colorCombo1").userSelect(9);
    control<ui::CheckBox>("autocolorsCheck").userSetChecked(true);
    runTimers();
    control<ui::CheckBox>("autocolorsCheck").userSetChecked(false);
    EXPECT_EQ(writesAt(watch, kCar + 0x434) > 0, bodyShown) << shown(watch.writes());
    EXPECT_EQ(writesAt(watch, kCar + 0x435), 0) << shown(watch.writes());
    EXPECT_EQ(peek<std::uint8_t>(kCar + 0x435), 0);
  }
}

TEST_F(NoChoice, TheClockSetWithoutADayWritesNoDayNorHoldsOne) {
  GateWatch watch(*sim_, false, false);
  unselect("dayCombo");
  infofrm->hourSpin->userSetText("7");
  infofrm->minSpin->userSetText("15");
  infofrm->frtimeCheck->userSetChecked(true);
  infofrm->SpeedButton26->userClick();
  runTimers();
  EXPECT_EQ(writesAt(watch, gameAddrs.at(fixed::clockDayAddr)), 0) << shown(watch.writes());
  EXPECT_GT(writesAt(watch, gameAddrs.at(fixed::clockHourAddr)), 0) << shown(watch.writes());
  infofrm->frtimeCheck->userSetChecked(false);
  infofrm->SpeedButton26->userClick();
}

TEST_F(NoChoice, GirlfriendProgressWithoutAGirlWritesNothing) {
  GateWatch watch(*sim_, false, false);
  // She was chosen once; the list shows none now.
  control<ui::ComboBox>("girlCombo").userSelect(2);
  unselect("girlCombo");
  infofrm->girlspin->userSetText("50");
  watch.startAction();
  const std::size_t before = watch.writes().size();
  infofrm->SpeedButton8->userClick();
  EXPECT_EQ(watch.writes().size(), before) << shown(watch.writes());
}

}  // namespace
}  // namespace quarnel::test
