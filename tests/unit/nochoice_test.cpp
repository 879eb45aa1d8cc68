// Every writer of a value that a box or list of the cheat panel may hold as "no selection" (the
// colour boxes, the recruit weapons, the girlfriend, the day, the weathers, the spawn lists), that
// a spin edit holds when the player emptied it, or that the game speed's field holds emptied,
// driven over that state the player's way where it can act: the values of a line (each alone,
// and all of the line's together) emptied, the line's option boxes (its freeze) switched on, the
// hotkey of the line's row and of every row that reads it held down while the effect timers
// run, a click on each such row's description (a toggle) and each "OK" of the lines, then the
// effect timers again. Each such run in both versions and with the multiplayer mod, with the
// player in a vehicle, swimming and sprinting (on foot aiming at a human). With every value of
// the group emptied, the simulated game sees no write at all (an in-game text is a write too),
// under the gate's watch (gatesweep.h); with one emptied, nothing goes where that value goes.
// And the other side: with the values chosen, each goes into the game somewhere (two choices of
// it write differently), so the sweep acts where the value counts. A clicked description of a
// group emptied keeps its colour, as nothing was switched.
// Then the writers that take more than one value, with only the one left without a choice:
// what they write leaves that value's places alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "gatesweep.h"
#include "info/cheatrows.h"
#include "info/info.h"
#include "info/panelparts.h"
#include "info/panelvalues.h"
#include "main/keycodes.h"
#include "tools/garageed/garageed.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trains.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

// The values a player chooses: spin edits, boxes and the game speed's field.
bool isValue(const RowControl& c) {
  return c.kind == CtlKind::spin || c.kind == CtlKind::combo || c.kind == CtlKind::edit;
}
bool holdsValues(const CheatLine& line) { return std::ranges::any_of(line.controls, isValue); }

// What reads values on lines beside its own: a row's hotkey (slot) or an option box. From the
// rows' descriptions: "Apply Selected Car Colors" and the colours kept on the current vehicle
// the body and the stripe colour, "Toggle Mega Jump on Bike" its height, "Apply Selected Colors"
// the HUD's opacities, "Toggle ... is Everywhere" the three models, the two turns the repeat
// delay, the speedometer and the coordinates their opacities.
struct ReadsBeside {
  int slot = 0;
  std::string_view option;
  std::vector<std::string_view> controls;
};
const ReadsBeside kReadsBeside[] = {
    {193, {}, {"colorCombo1", "colorCombo2"}},
    {0, "autocolorsCheck", {"colorCombo1", "colorCombo2"}},
    {76, {}, {"jumphbikeSpin"}},
    {195, {}, {"alpSpin", "wtextSpin"}},
    {82, {}, {"charSpin1", "charSpin2", "charSpin3"}},
    {204, {}, {"rdelaySpin"}},
    {205, {}, {"rdelaySpin"}},
    {233, {}, {"trspeedSpin"}},
    {291, {}, {"trcoordsSpin"}},
};

// Values read together, and what reads them: rows pressed (and their descriptions clicked), the
// option boxes switched on beside those of the lines, the lines whose values are emptied and
// whose "OK"s are clicked.
struct Group {
  std::vector<int> slots;
  std::vector<std::string_view> options;
  std::vector<const CheatLine*> lines;

  std::vector<const RowControl*> values() const {
    std::vector<const RowControl*> all;
    for (const CheatLine* line : lines)
      for (const RowControl& c : line->controls)
        if (isValue(c)) all.push_back(&c);
    return all;
  }
  bool acts() const {
    return !slots.empty() || !options.empty() ||
           std::ranges::any_of(lines, [](const CheatLine* line) {
             return std::ranges::any_of(line->controls, [](const RowControl& c) {
               return c.kind == CtlKind::okButton || c.kind == CtlKind::option;
             });
           });
  }
};

std::vector<Group> valueGroups() {
  std::vector<Group> groups;
  const auto readBeside = [](const CheatLine& line) {
    return std::ranges::any_of(kReadsBeside, [&](const ReadsBeside& r) {
      return std::ranges::any_of(
          r.controls, [&](std::string_view name) { return lineOfControl(name) == &line; });
    });
  };
  // Each line with values, with its own row and the values beside that the row reads; a line
  // that a reader beside reads goes with it.
  for (const CheatLine& line : cheatLines()) {
    if (!holdsValues(line) || readBeside(line)) continue;
    Group g{{}, {}, {&line}};
    if (line.isRow()) g.slots.push_back(line.slot);
    for (const ReadsBeside& r : kReadsBeside)
      if (line.isRow() && r.slot == line.slot)
        for (std::string_view name : r.controls)
          if (std::ranges::find(g.lines, lineOfControl(name)) == g.lines.end())
            g.lines.push_back(lineOfControl(name));
    if (g.acts()) groups.push_back(g);
  }
  // The readers without values of their own, with the lines they read.
  for (const ReadsBeside& r : kReadsBeside) {
    const CheatLine* own = r.slot ? rowBySlot(r.slot) : nullptr;
    if (own && holdsValues(*own)) continue;
    Group g;
    if (own) {
      g.slots.push_back(r.slot);
      g.lines.push_back(own);
    }
    if (!r.option.empty()) g.options.push_back(r.option);
    for (std::string_view name : r.controls)
      if (std::ranges::find(g.lines, lineOfControl(name)) == g.lines.end())
        g.lines.push_back(lineOfControl(name));
    groups.push_back(g);
  }
  return groups;
}

std::string nameOf(const Group& g) {
  if (!g.slots.empty()) return "row" + std::to_string(g.slots.front());
  if (!g.options.empty()) return std::string(g.options.front());
  return std::string(g.values().front()->name);
}

void PrintTo(const Group& g, std::ostream* out) { *out << nameOf(g); }

TEST(NoChoiceGroups, EveryValueOfThePanelIsReadBySomethingTheSweepDrives) {
  std::set<std::string_view> reached;
  for (const Group& g : valueGroups())
    if (g.acts())
      for (const RowControl* c : g.values()) reached.insert(c->name);
  for (const CheatLine& line : cheatLines())
    for (const RowControl& c : line.controls)
      if (isValue(c)) {
        EXPECT_TRUE(reached.contains(c.name)) << c.name;
      }
}

// The game as a run finds it.
enum class Mode : std::uint8_t { v10, v101, samp };
enum class Player : std::uint8_t { inVehicle, swimming, sprinting };
constexpr Mode kModes[] = {Mode::v10, Mode::v101, Mode::samp};
constexpr Player kPlayers[] = {Player::inVehicle, Player::swimming, Player::sprinting};

std::string nameOf(Mode m, Player p) {
  const char* modes[] = {"1.0", "1.01", "SA-MP"};
  const char* players[] = {"in a vehicle", "swimming", "sprinting"};
  return std::string(modes[static_cast<int>(m)]) + ", " + players[static_cast<int>(p)];
}

// The ways a player leaves a spin edit or a field without a number: the text taken away at
// once, typed on and then deleted key by key, or a lone minus.
enum class Emptied : std::uint8_t { cleared, typedAndDeleted, minus };
constexpr Emptied kEmptiedWays[] = {Emptied::cleared, Emptied::typedAndDeleted, Emptied::minus};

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

  // A value the player leaves without a choice, the way asked (a box: no selection).
  void empty(std::string_view name, Emptied way) {
    if (dynamic_cast<ui::ComboBox*>(infofrm->findComponent(name))) return unselect(name);
    auto& edit = control<ui::Edit>(name);
    switch (way) {
      case Emptied::cleared: return edit.userSetText("");
      case Emptied::typedAndDeleted:
        edit.userType("5");
        return edit.userType(std::string(edit.text().size(), '\b'));
      case Emptied::minus: return edit.userSetText("-");
    }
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

constexpr std::uint16_t kTopfun = 459;

// A choice of a value: none, or one of two.
enum class Choice : std::uint8_t { none, first, second };

// The option boxes of a group: those it names and those on its lines (the freezes).
std::vector<std::string_view> optionsOf(const Group& g) {
  std::vector<std::string_view> options = g.options;
  for (const CheatLine* line : g.lines)
    for (const RowControl& c : line->controls)
      if (c.kind == CtlKind::option) options.push_back(c.name);
  return options;
}

// After the group's actions, its options switched off again: these values emptied that way
// first, then each "OK" of the lines clicked and the effects run.
struct SwitchOff {
  std::vector<const RowControl*> emptied;
  Emptied way = Emptied::cleared;
};

class NoChoiceSweep : public NoChoiceTest, public ::testing::WithParamInterface<Group> {
 protected:
  // How the runs leave a value without a choice.
  Emptied emptiedWay_ = Emptied::cleared;

  // What one run wrote: every write of the game with its bytes, and the gate's faults.
  struct Run {
    std::vector<std::string> writes, faults;
    std::vector<std::string> recoloured;  // the descriptions a click painted anew
    // With the options switched off after: what the switch and its "OK"s wrote, effects
    // included, and what the effects went on writing after.
    std::vector<std::string> offWrites, afterWrites;
  };

  // A fresh program over a fresh game of that mode, the player as asked; the values chosen as
  // given (the others first choices), the group's actions done, then its options switched off
  // when asked.
  Run run(Mode mode, Player player, const std::map<std::string_view, Choice>& choices,
          const std::optional<SwitchOff>& off = std::nullopt) {
    TearDown();
    SetUp();
    const bool v101 = mode == Mode::v101;
    sim_->stopGame();
    startGame(v101, mode == Mode::samp);
    // On a mission, in a moving Topfun with its masses (the "Beefy Baron" points need one),
    // or on foot aiming at a human.
    onMission(true);
    inVehicle(player == Player::inVehicle ? kTopfun : 0);
    poke(kCar + entity::moveSpeedX.offset, 0.3f);
    poke(kCar + entity::moveSpeedY.offset, 0.4f);
    poke(kCar + vehicle::mass.offset, 1500.0f);
    poke(kCar + vehicle::turnMass.offset, 3000.0f);
    poke(kPlayer + ped::moveState.offset, std::int32_t{player == Player::swimming    ? 0
                                                       : player == Player::sprinting ? 7
                                                                                     : 1});
    humanAimed(player != Player::inVehicle);
    log();
    GateWatch watch(*sim_, v101, v101);
    watch.startAction();
    Run r;
    act(v101, choices, r);
    r.writes = writesLogged();
    if (off) {
      watch.startAction();
      switchOff(*off);
      r.offWrites = writesLogged();
      runTimers();
      r.afterWrites = writesLogged();
    }
    r.faults = watch.faults();
    return r;
  }

 private:
  // A human with health, armour, money, ammunition and mass, aimed at by the player.
  void humanAimed(bool aimed) {
    poke(kHuman + ped::state.offset, std::uint8_t{1});
    poke(kHuman + ped::health.offset, 100.0f);
    poke(kHuman + ped::armour.offset, 50.0f);
    poke(kHuman + ped::money.offset, std::uint32_t{300});
    poke(kHuman + ped::currentWeaponSlot.offset, std::uint8_t{3});
    poke(kHuman + ped::totalAmmo(3).offset, std::int32_t{30});
    for (const Addr p : {kPlayer, kHuman}) {
      poke(p + ped::mass.offset, 70.0f);
      poke(p + ped::turnMass.offset, 100.0f);
    }
    aiming(aimed);
  }

  void choose(const RowControl& c, Choice choice) {
    if (choice == Choice::none) return empty(c.name, emptiedWay_);
    if (c.kind == CtlKind::combo)
      return control<ui::ComboBox>(c.name).userSelect(choice == Choice::first ? 1 : 2);
    // Two numbers of the spin's range apart.
    const int lo = c.kind == CtlKind::spin ? c.min : 0;
    const int hi = c.kind == CtlKind::spin ? c.max : 9999;
    const int first = std::clamp(20, lo, hi);
    const int second = first + 20 <= hi ? first + 20 : first - 1 >= lo ? first - 1 : first;
    control<ui::Edit>(c.name).userSetText(std::to_string(choice == Choice::first ? first : second));
  }

  std::vector<std::string> writesLogged() {
    std::vector<std::string> writes;
    for (const std::string& line : log())
      if (line.starts_with("write")) writes.push_back(line);
    return writes;
  }

  void clickOks() {
    for (const CheatLine* line : GetParam().lines)
      for (const RowControl& c : line->controls)
        if (c.kind == CtlKind::okButton) control<ui::SpeedButton>(c.name).userClick();
  }

  void switchOff(const SwitchOff& off) {
    for (const RowControl* c : off.emptied) empty(c->name, off.way);
    for (std::string_view name : optionsOf(GetParam()))
      control<ui::CheckBox>(name).userSetChecked(false);
    clickOks();
    runTimers();
  }

  void act(bool v101, const std::map<std::string_view, Choice>& choices, Run& r) {
    const Group& g = GetParam();
    for (const RowControl* c : g.values()) {
      const auto it = choices.find(c->name);
      choose(*c, it == choices.end() ? Choice::first : it->second);
    }
    // The freezes and the boxes the values go with.
    for (std::string_view name : optionsOf(g)) control<ui::CheckBox>(name).userSetChecked(true);
    // Each row's hotkey held while the effects run: the held rows act all the while.
    for (const int slot : g.slots) {
      bind(slot, makeHotkey(dik::F9, dik::F9));
      down({dik::F9});
      runTimers();
      up({dik::F9});
      wait(30);
    }
    for (const int slot : g.slots) {
      const CheatLine& row = *rowBySlot(slot);
      if (!row.clickable || (v101 && row.oneZeroOnly)) continue;
      ui::Label& description = *infofrm->lineOf(row).label;
      const ui::TColor before = description.font().color;
      description.userClick();
      if (description.font().color != before) r.recoloured.push_back(description.name());
    }
    clickOks();
    runTimers();
  }
};

// The places a write line names ("write 00857454 01 02" -> "00857454") with what went there.
std::map<std::string, std::vector<std::string>> byPlace(const std::vector<std::string>& writes) {
  std::map<std::string, std::vector<std::string>> places;
  for (const std::string& w : writes) {
    const std::size_t at = w.find(' ') + 1, end = w.find(' ', at);
    places[w.substr(at, end - at)].push_back(w.substr(end));
  }
  return places;
}

// Where two runs wrote differently.
std::set<std::string> differing(const std::vector<std::string>& a,
                                const std::vector<std::string>& b) {
  const auto pa = byPlace(a), pb = byPlace(b);
  std::set<std::string> out;
  for (const auto& [place, bytes] : pa)
    if (!pb.contains(place) || pb.at(place) != bytes) out.insert(place);
  for (const auto& [place, bytes] : pb)
    if (!pa.contains(place)) out.insert(place);
  return out;
}

TEST_P(NoChoiceSweep, AnEmptyValueReachesTheGateNowhereAndAChosenOneGoesIn) {
  const std::vector<const RowControl*> values = GetParam().values();
  std::set<std::string_view> goesIn;
  int turn = 0;
  for (const Mode mode : kModes)
    for (const Player player : kPlayers) {
      emptiedWay_ = kEmptiedWays[turn++ % std::size(kEmptiedWays)];
      SCOPED_TRACE(nameOf(mode, player) + ", emptied way " +
                   std::to_string(static_cast<int>(emptiedWay_)));
      // Two choices of a value compared only where it is still to be found going in, or where
      // a value emptied beside the others needs its places.
      const bool compare = values.size() > 1 || goesIn.size() < values.size();
      const Run chosen = compare ? run(mode, player, {}) : Run{};
      const auto none = [&](std::vector<const RowControl*> emptied) {
        std::map<std::string_view, Choice> choices;
        for (const RowControl* c : emptied) choices[c->name] = Choice::none;
        return run(mode, player, choices);
      };
      // All of them emptied: nothing at all.
      const Run empty = none(values);
      EXPECT_EQ(empty.faults, std::vector<std::string>{});
      EXPECT_EQ(shown(empty.writes), "");
      EXPECT_EQ(empty.recoloured, std::vector<std::string>{});
      if (!compare) continue;
      for (const RowControl* c : values) {
        SCOPED_TRACE(c->name);
        // Where this value goes: a second choice of it writes differently there.
        const std::set<std::string> places =
            differing(chosen.writes, run(mode, player, {{c->name, Choice::second}}).writes);
        if (!places.empty()) goesIn.insert(c->name);
        if (values.size() == 1) continue;
        // This one alone emptied: nothing where it goes.
        const Run alone = none({c});
        EXPECT_EQ(alone.faults, std::vector<std::string>{});
        for (const auto& [place, bytes] : byPlace(alone.writes))
          EXPECT_FALSE(places.contains(place)) << place << "\n" << shown(alone.writes);
      }
    }
  for (const RowControl* c : values) {
    EXPECT_TRUE(goesIn.contains(c->name)) << c->name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryValueOfThePanel, NoChoiceSweep, ::testing::ValuesIn(valueGroups()),
                         [](const ::testing::TestParamInfo<Group>& info) {
                           return nameOf(info.param);
                         });

// The groups with option boxes (the freezes among them), switched on with the values chosen and
// then switched off beside emptied values, each way of emptying in turn.
class NoChoiceSwitchOff : public NoChoiceSweep {};

std::vector<Group> switchedGroups() {
  std::vector<Group> groups;
  for (const Group& g : valueGroups())
    if (!optionsOf(g).empty()) groups.push_back(g);
  return groups;
}

// What the player switched off goes in where a value beside it is empty: the switch and the
// "OK"s write all they write with the values chosen but where the emptied ones go, and the
// effects hold nothing afterwards that they do not hold with the values chosen (a freeze
// cleared stops).
TEST_P(NoChoiceSwitchOff, AnOptionSwitchedOffGoesInBesideEmptiedValues) {
  const std::vector<const RowControl*> values = GetParam().values();
  std::vector<std::vector<const RowControl*>> emptiedSets{values};
  if (values.size() > 1)
    for (const RowControl* c : values) emptiedSets.push_back({c});
  int turn = 0;
  for (const Mode mode : kModes)
    for (const Player player : kPlayers) {
      const Emptied way = kEmptiedWays[turn++ % std::size(kEmptiedWays)];
      SCOPED_TRACE(nameOf(mode, player) + ", emptied way " + std::to_string(static_cast<int>(way)));
      const auto all = [](const Run& r) {
        std::vector<std::string> writes = r.writes;
        writes.insert(writes.end(), r.offWrites.begin(), r.offWrites.end());
        writes.insert(writes.end(), r.afterWrites.begin(), r.afterWrites.end());
        return writes;
      };
      const Run chosen = run(mode, player, {}, SwitchOff{{}, way});
      // Where each value goes: a second choice of it writes differently there.
      std::map<std::string_view, std::set<std::string>> placesOf;
      for (const RowControl* c : values)
        placesOf[c->name] =
            differing(all(chosen),
                      all(run(mode, player, {{c->name, Choice::second}}, SwitchOff{{}, way})));
      for (const std::vector<const RowControl*>& emptied : emptiedSets) {
        std::set<std::string> places;
        std::string names;
        for (const RowControl* c : emptied) {
          places.insert(placesOf[c->name].begin(), placesOf[c->name].end());
          names += std::string(c->name) + " ";
        }
        SCOPED_TRACE("emptied: " + names);
        const Run off = run(mode, player, {}, SwitchOff{emptied, way});
        EXPECT_EQ(off.faults, std::vector<std::string>{});
        for (const std::string& w : chosen.offWrites) {
          if (places.contains(byPlace({w}).begin()->first)) continue;
          EXPECT_TRUE(std::ranges::find(off.offWrites, w) != off.offWrites.end())
              << w << " is missing from\n" << shown(off.offWrites);
        }
        for (const std::string& w : off.afterWrites)
          EXPECT_TRUE(std::ranges::find(chosen.afterWrites, w) != chosen.afterWrites.end())
              << w << " is held after the switch-off; with the values chosen:\n"
              << shown(chosen.afterWrites);
      }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionOfThePanel, NoChoiceSwitchOff,
                         ::testing::ValuesIn(switchedGroups()),
                         [](const ::testing::TestParamInfo<Group>& info) {
                           return nameOf(info.param);
                         });

// The tool windows' values the game gets: a field of a window emptied (a list's text that names
// nothing), the window's action done the player's way: nothing of it goes into the game, where
// two choices of it write differently. The trains' cars go in with "Apply Trains Settings" as
// the dialog keeps them: an emptied name leaves them as they were.
class NoChoiceTools;
struct ToolValue {
  const char* name;
  std::function<void(NoChoiceTools&)> open;            // the window shown, its other values chosen
  std::function<void(NoChoiceTools&, Choice)> choose;  // the value emptied or chosen
  std::function<void(NoChoiceTools&)> apply;           // the action that puts it into the game
  bool appliesWithout = false;  // the action writes what the window kept, without the value
};

std::vector<ToolValue> toolValues();

class NoChoiceTools : public NoChoiceTest, public ::testing::WithParamInterface<ToolValue> {
 public:
  static void retype(ui::Edit& edit, std::string_view text) {
    edit.userSetText("");
    edit.userType(text);
  }
  static std::string pick(Choice c, const char* first, const char* second) {
    return c == Choice::none ? "" : c == Choice::first ? first : second;
  }
  // The second car of the first train named in the trains dialog and taken by Enter.
  void nameTrainCar(const std::string& name) {
    ui::Tree& tree = trainfrm->Tree;
    steps = {[&] { tree.userSelect(tree.roots().front()->child(1)); },
             [=] { trainfrm->vehCombo.userSetText(name); },
             [] { trainfrm->vehCombo.userKeyDown(13); }, [] { trainfrm->cancelbtn.userClick(); }};
    dynamic_cast<ui::Control&>(*infofrm->findComponent("SpeedButton58")).userClick();
  }
  void applyTrains() {
    bind(351, makeHotkey(dik::F9, dik::F9));  // "Apply Trains Settings"
    hold({dik::F9}, 15);
  }

 protected:
  // The game's writes of the action after the window was opened, with the gate's faults.
  std::pair<std::vector<std::string>, std::vector<std::string>> run(std::optional<Choice> c) {
    TearDown();
    SetUp();
    const ToolValue& t = GetParam();
    t.open(*this);
    log();
    GateWatch watch(*sim_, false, false);
    watch.startAction();
    if (c) t.choose(*this, *c);
    t.apply(*this);
    std::vector<std::string> writes;
    for (const std::string& line : log())
      if (line.starts_with("write")) writes.push_back(line);
    return {writes, watch.faults()};
  }
};

TEST_P(NoChoiceTools, AnEmptyFieldPutsNothingIntoTheGameAndAChosenOneGoesIn) {
  const auto [empty, faults] = run(Choice::none);
  EXPECT_EQ(faults, std::vector<std::string>{});
  const std::vector<std::string> untouched =
      GetParam().appliesWithout ? run(std::nullopt).first : std::vector<std::string>{};
  EXPECT_EQ(shown(empty), shown(untouched));
  const auto first = run(Choice::first).first, second = run(Choice::second).first;
  EXPECT_NE(first, std::vector<std::string>{});
  EXPECT_NE(shown(first), shown(second));
}

std::vector<ToolValue> toolValues() {
  using T = NoChoiceTools;
  const auto garageCar = [](T&) {
    mainfrm->garlbl.userClick();
    garfrm->car(0).name->userSetText("infernus");
  };
  const auto telPoint = [](T&) {
    mainfrm->tellbl.userClick();
    T::retype(telfrm->xed, "2500");
    T::retype(telfrm->yed, "-1690.5");
    T::retype(telfrm->zed, "14");
    T::retype(telfrm->anged, "90");
    T::retype(telfrm->intSpin, "0");
  };
  // A field of the teleporter, found once the window is there.
  const auto telField = [](ui::Edit& (*field)(), const char* first, const char* second) {
    return [=](T&, Choice c) { T::retype(field(), T::pick(c, first, second)); };
  };
  const auto telApply = [](T&) { telfrm->applybtn.userClick(); };
  return {
      {"garageExtra", garageCar,
       [](T&, Choice c) { garfrm->car(0).extra->userSetText(T::pick(c, "1", "2")); },
       [](T&) { garfrm->applybtn.userClick(); }},
      {"teleporterInterior", telPoint,
       telField([]() -> ui::Edit& { return telfrm->intSpin; }, "1", "2"), telApply},
      {"teleporterX", telPoint, telField([]() -> ui::Edit& { return telfrm->xed; }, "2400", "2600"),
       telApply},
      {"teleporterY", telPoint,
       telField([]() -> ui::Edit& { return telfrm->yed; }, "-1600", "-1700"), telApply},
      {"teleporterZ", telPoint, telField([]() -> ui::Edit& { return telfrm->zed; }, "14", "20"),
       telApply},
      {"statistic",
       [](T&) {
         mainfrm->statslbl.userClick();
         statsfrm->statsCombo.userSelect(0);
         statsfrm->List.userSelect(3);  // "Lung capacity"
       },
       [](T&, Choice c) { T::retype(statsfrm->valueed, T::pick(c, "55", "60")); },
       [](T&) { statsfrm->okbtn.userClick(); }},
      {"trainCar", [](T&) { mainfrm->infolbl.userClick(); },
       [](T& t, Choice c) { t.nameTrainCar(T::pick(c, "infernus", "elegy")); },
       [](T& t) { t.applyTrains(); }, true},
  };
}

INSTANTIATE_TEST_SUITE_P(EveryToolValue, NoChoiceTools, ::testing::ValuesIn(toolValues()),
                         [](const ::testing::TestParamInfo<ToolValue>& info) {
                           return std::string(info.param.name);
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

// The clock frozen at 07:15 by its "OK", then its hour or minute emptied (each way a player
// leaves a spin without a number), the freeze box cleared and "OK" clicked: the clock is released
// all the same (the game's own instruction back, no weather held, nothing holds its time), and
// only the emptied value is left out. The other side: the freeze box ticked beside an emptied
// value does not freeze a running clock, whose hour the frozen clock would hold.
TEST_F(NoChoice, AClockFreezeClearedGoesInBesideAnEmptiedValue) {
  constexpr Addr kDay = 0xB7014E, kMinute = 0xB70152, kHour = 0xB70153;
  constexpr Addr kClockCode = 0x52CF53, kHeldWeather = 0xC81318;
  const std::vector<std::uint8_t> ownCode{0xFE, 0x05, 0x52, 0x01, 0xB7, 0x00};
  const std::vector<std::uint8_t> nops(6, 0x90);
  const auto code = [&] {
    std::vector<std::uint8_t> bytes;
    for (Addr at = kClockCode; at < kClockCode + 6; ++at) bytes.push_back(peek<std::uint8_t>(at));
    return bytes;
  };
  const auto clockAt = [&](std::uint8_t day, std::uint8_t hour, std::uint8_t minute) {
    poke(kDay, day);
    poke(kHour, hour);
    poke(kMinute, minute);
  };
  for (const char* spin : {"hourSpin", "minSpin"})
    for (const Emptied way : kEmptiedWays) {
      SCOPED_TRACE(std::string(spin) + ", emptied way " + std::to_string(static_cast<int>(way)));
      TearDown();
      SetUp();
      GateWatch watch(*sim_, false, false);
      control<ui::ComboBox>("dayCombo").userSelect(0);  // Monday, the game's day 2
      infofrm->hourSpin->userSetText("7");
      infofrm->minSpin->userSetText("15");
      infofrm->frtimeCheck->userSetChecked(true);
      infofrm->SpeedButton26->userClick();
      runTimers();
      ASSERT_EQ(code(), nops);
      ASSERT_EQ(peek<std::uint8_t>(kHour), 7);

      clockAt(5, 3, 3);
      empty(spin, way);
      infofrm->frtimeCheck->userSetChecked(false);
      infofrm->SpeedButton26->userClick();
      EXPECT_FALSE(clockFreeze);
      EXPECT_EQ(code(), ownCode);
      EXPECT_EQ(peek<std::uint8_t>(kHeldWeather), 0xFF);
      EXPECT_EQ(peek<std::uint8_t>(kHeldWeather + 1), 0xFF);
      const bool hourEmptied = std::string_view(spin) == "hourSpin";
      EXPECT_EQ(peek<std::uint8_t>(kDay), 2);
      EXPECT_EQ(peek<std::uint8_t>(kHour), hourEmptied ? 3 : 7);
      EXPECT_EQ(peek<std::uint8_t>(kMinute), hourEmptied ? 15 : 3);
      clockAt(4, 9, 40);
      runTimers();
      EXPECT_EQ(peek<std::uint8_t>(kDay), 4);
      EXPECT_EQ(peek<std::uint8_t>(kHour), 9);
      EXPECT_EQ(peek<std::uint8_t>(kMinute), 40);

      // Ticked again with the value still emptied: the clock runs on.
      infofrm->frtimeCheck->userSetChecked(true);
      infofrm->SpeedButton26->userClick();
      runTimers();
      EXPECT_FALSE(clockFreeze);
      EXPECT_EQ(code(), ownCode);
      clockAt(4, 9, 40);
      runTimers();
      EXPECT_EQ(peek<std::uint8_t>(kHour), 9);
      EXPECT_EQ(peek<std::uint8_t>(kMinute), 40);
      EXPECT_EQ(watch.faults(), std::vector<std::string>{});
    }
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
