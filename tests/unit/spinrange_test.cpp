// Every spin edit that reaches the game (through a hotkey row, a continuous effect, a toggle,
// an OK button, the HUD colours or the teleporter), with texts a player may leave in it while
// it keeps the focus (the range is applied only when it loses it):
// - a number past either end gives what the same reader gives for that end, also one beyond
//   32 bits, however many digits it has;
// - a text that is no number (empty, "-", letters, a decimal comma, an exponent) is no value:
//   nothing that depends on it is written or held, and no success is shown.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "dispatcher/effects.h"
#include "dispatcher/players.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "game/gamelayout.h"
#include "info/hud.h"
#include "info/panelvalues.h"
#include "info/trainerflags.h"
#include "move_fixture.h"
#include "runner/vars.h"
#include "ui/guard.h"

namespace quarnel::test {
namespace {

constexpr int kIntMax = 2147483647;

// What one act gave: the game's writes, the text shown in the game, and the trainer's own
// state (its pacing timers, the values it holds for the effects, the overlays' templates).
struct Outcome {
  std::string game, message, trainer;
  bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "\n[game]\n" << o.game << "[message] " << o.message << "\n[trainer]\n" << o.trainer;
}

class SpinRange : public MoveTest {
 protected:
  struct Case {
    std::string_view spin;
    int slot;  // the row pressed; 0: `act`
    int min, max;
    std::function<void()> prepare = [] {};
    bool samp = false;
    std::function<void()> act = {};  // instead of pressing the row
    // What a toggle row says when it cannot switch on: the off text, or nothing.
    std::string_view refusal = {};
    // The reader's own rule takes a number past the ends as typed (the maximal health: 0 is
    // its least, 1.0; the hour: 24 is midnight); beyond 32 bits it is still the nearer end.
    bool ownRule = false;
  };

  ui::SpinEdit& spinOf(std::string_view name) {
    if (auto* spin = infofrm->find<ui::SpinEdit>(name)) return *spin;
    return telfrm->get<ui::SpinEdit>(name);
  }

  // The outcome of typing `typed` into the case's spin edit and then acting (or not).
  Outcome outcome(const Case& c, const std::string& typed, bool act = true) {
    startGame(false, c.samp);
    for (ui::Timer* t : {&mainfrm->Timer2, &mainfrm->Timer4, &mainfrm->Timer7, &mainfrm->Timer8,
                         &mainfrm->Timer9, &mainfrm->Timer13})
      t->setEnabled(false);
    cheatStr.clear();
    turnRightReady = turnLeftReady = true;
    panelValuesUnit.reset();
    trainerFlagsUnit.reset();
    hudUnit.reset();
    if (c.prepare) c.prepare();
    spinOf(c.spin).userSetText(typed);
    log();
    if (act) {
      if (c.act)
        c.act();
      else
        press(c.slot);
    }
    Outcome out;
    for (const std::string& line : log()) {
      if (!line.starts_with("write ")) continue;
      if (line.starts_with("write " + sim::hex8(gameAddrs.at(fixed::helpBoxText))))
        out.message = textOf(line);
      else if (!line.starts_with("write " + sim::hex8(gameAddrs.at(fixed::helpBoxState))) &&
               !line.starts_with("write " + sim::hex8(gameAddrs.at(fixed::helpBoxLast))))
        out.game += line + "\n";
    }
    for (const ui::Timer* t : {&mainfrm->Timer7, &mainfrm->Timer8, &mainfrm->Timer9,
                               &mainfrm->Timer13})
      out.trainer += t->enabled() ? "timer on " + std::to_string(t->interval()) + "\n"
                                  : "timer off\n";
    out.trainer += "cheat " + cheatStr + "\n";
    const auto held = [&](std::string_view name, auto&) {
      out.trainer += std::string(name) + " " + runner::readVar(std::string(name)).value_or("?") +
                     "\n";
    };
    panelValuesUnit.forEachVar(held);
    trainerFlagsUnit.forEachVar(held);
    hudUnit.forEachVar(held);
    return out;
  }

  // The text of a message's write: its bytes up to the terminating 0.
  static std::string textOf(const std::string& line) {
    std::string text;
    for (std::size_t at = line.find(' ', 6) + 1; at + 2 <= line.size(); at += 3) {
      const auto byte = static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16));
      if (byte == 0) break;
      text += byte;
    }
    return text;
  }

  static void click(std::string_view control) {
    infofrm->get<ui::Control>(control).userClick();
  }

  void inCar() {
    drive(kCar);
    poke(kCar + entity::moveSpeed.offset, Vec3{0.1f, 0.2f, 0});
    poke(kCar + vehicle::mass.offset, 1500.0f);
    poke(kCar + vehicle::turnMass.offset, 3000.0f);
  }
  // The same human every time, so that two acts write to the same places.
  void aimed() {
    constexpr Addr h = 0x01390000;
    poke(h + entity::matrix.offset, Addr{h + 0x800});
    poke(h + entity::model.offset, std::uint16_t{120});
    poke(h + 0x800 + matrix::pos.offset, Vec3{2500, -1687.5f, 13.5f});
    poke(h + ped::health.offset, 100.0f);
    poke(h + ped::mass.offset, 70.0f);
    poke(h + ped::turnMass.offset, 100.0f);
    poke(h + ped::money.offset, std::uint32_t{100});
    poke(h + ped::currentWeaponSlot.offset, std::uint8_t{3});
    aim(h);
  }
  void score(VersionedAddr at, std::uint32_t value, bool mission) {
    poke(gameAddrs.at(fixed::onMissionAddr), std::uint32_t{mission ? 1u : 0u});
    poke(gameAddrs.at(at), value);
  }
  // One tick of the continuous effects with the row's key held.
  void heldEffect(int slot) {
    bind(slot, makeHotkey(dik::F6, dik::F6));
    down({dik::F6});
    PollInput();
    ContinuousEffectsTick(*mainfrm);
    up({dik::F6});
    PollInput();
  }
  // The teleporter's Apply with a place to go.
  static void applyTeleport() {
    telfrm->xed.setText("100");
    telfrm->yed.setText("200");
    telfrm->zed.setText("30");
    telfrm->anged.setText("90");
    telfrm->applybtn.userClick();
  }

  std::vector<Case> cases() {
    const auto inACar = [this] { inCar(); };
    const auto atAimed = [this] { aimed(); };
    const auto button = [](std::string_view name) { return [name] { click(name); }; };
    return {
        // Money, health, ammunition.
        {"moneySpin", 14, -999999999, 999999999},
        {"plammoSpin", 223, -99999999, 999999999},
        {"mhealthSpin", 287, -999999999, 999999999},
        {"marmorSpin", 287, -999999999, 999999999},
        // The money held by the continuous effects.
        {"moneySpin", 0, -999999999, 999999999, [] { moneyFreeze = true; }, false,
         [] { ContinuousEffectsTick(*mainfrm); }},
        // The vehicle: turns, their pace, speeds and masses.
        {"anglSpin", 204, 1, 360, inACar},
        {"angrSpin", 205, 1, 360, inACar},
        {"rdelaySpin", 205, 0, 3000, inACar},
        {"incspSpin", 206, 1, 9999, inACar},
        {"decspSpin", 207, 1, 9999, inACar},
        {"incvmassSpin", 248, 1, 99999999, inACar},
        {"decvmassSpin", 249, 1, 99999999, inACar},
        // The world: the pedestrians' models, gravity, the free camera, the moon, swimming.
        {"charSpin1", 82, 0, 288},
        {"charSpin2", 82, 0, 288},
        {"charSpin3", 82, 0, 288},
        {"incgSpin", 144, 1, 999},
        {"decgSpin", 145, 1, 999},
        {"scrmodeSpin", 308, 0, 999999999},
        {"moonSpin", 342, 0, 999999999},
        {"swimspSpin", 0, 1, 999,
         [this] { poke<std::int32_t>(kPed + ped::moveState.offset, 0); }, false,
         [this] { heldEffect(346); }},
        // Scores of the missions and challenges.
        {"danceSpin", 154, -kIntMax, kIntMax,
         [this] { score(fixed::danceScoreAddr, 10, false); }},
        {"lowrSpin", 155, -kIntMax, kIntMax,
         [this] { score(fixed::lowriderScoreAddr, 10, false); }},
        {"itemsSpin", 181, 1, kIntMax, [this] { score(fixed::burglarItemsAddr, 10, true); }},
        {"kickSpin", 192, -kIntMax, kIntMax,
         [this] { score(fixed::kickstartScoreAddr, 10, true); }},
        {"basketSpin", 216, -kIntMax, kIntMax,
         [this] { score(fixed::basketScoreAddr, 10, false); }},
        {"baronSpin", 340, -99999999, 99999999,
         [this] {
           drive(kCar);
           poke(kCar + entity::model.offset, std::uint16_t{459});
           score(fixed::baronScoreAddr, 10, false);
         }},
        // The aimed human.
        {"healthSpin", 153, -999999999, 999999999, atAimed},
        {"armorSpin", 153, -999999999, 999999999, atAimed},
        {"moneyaimSpin", 189, -51720, 51720, atAimed},
        {"waSpin", 190, 0, 100, atAimed},
        {"ammoSpin", 211, -99999999, 99999999, atAimed},
        {"incmassSpin", 226, 1, 999999, atAimed},
        {"decmassSpin", 227, 1, 999999, atAimed},
        {"walkSpin", 306, 1, 999, atAimed},
        // The multiplayer step's interval.
        {"NextIDSpin", 378, 10, 99999999, {}, true},
        // Toggles that write their row's value when they switch on.
        {"jumphSpin", 20, 1, 9999, {}, false, {}, "Mega Jump Disabled"},
        {"punchpSpin", 21, 1, 300, {}, false, {}, "Mega Punch Disabled"},
        {"pfhandSpin", 58, 1, 999999999, {}, false, {}, "Perfect Handling Disabled"},
        {"jumphbikeSpin", 76, 1, 9999, {}, false, {}, "Mega Jump on Bike Disabled"},
        {"runspSpin", 230, 1, 300, {}, false, {}, "Fast Run Disabled"},
        {"powerSpin", 245, 1, 255},
        {"lightSpin", 266, 1, 255},
        {"rocketSpin", 356, 1, 20000, {}, false, {}, "Time of a Life of Rockets Disabled"},
        {"grenadeSpin", 361, 1, 20000, {}, false, {}, "Time of a Life of Grenades Disabled"},
        {"cocktailSpin", 362, 1, 20000, {}, false, {},
         "Time of a Life of Molotov Cocktails Disabled"},
        // The OK buttons of the panel.
        {"mhSpin", 0, 1, 145, {}, false, button("SpeedButton20"), {}, true},
        {"starsSpin", 0, 0, 6, {}, false, button("SpeedButton21")},
        {"jumphSpin", 0, 1, 9999, {}, false, button("SpeedButton35")},
        {"jumphbikeSpin", 0, 1, 9999, {}, false, button("SpeedButton36")},
        {"punchpSpin", 0, 1, 300, {}, false, button("SpeedButton49")},
        {"runspSpin", 0, 1, 300, {}, false, button("SpeedButton37")},
        {"powerSpin", 0, 1, 255,
         [this] { poke(gameAddrs.at(fixed::camSwayAddr), std::uint8_t{1}); }, false,
         button("SpeedButton41")},
        {"girlspin", 0, 0, 100, [] { infofrm->girlCombo->setItemIndex(2); }, false,
         button("SpeedButton8")},
        {"pfhandSpin", 0, 1, 999999999, {}, false, button("SpeedButton53")},
        {"hourSpin", 0, 0, 23, {}, false, button("SpeedButton26"), {}, true},
        {"minSpin", 0, 0, 100, {}, false, button("SpeedButton26")},
        {"clspSpin", 0, 1, 999999999, {}, false, button("SpeedButton27")},
        {"carsSpin", 0, 0, 126, {}, false, button("SpeedButton18")},
        {"pedsSpin", 0, 0, 255, {}, false, button("SpeedButton19")},
        {"trainspSpin", 0, 1, 999999999, {}, false, button("SpeedButton30")},
        {"lightSpin", 0, 1, 255,
         [this] { poke(gameAddrs.at(fixed::blackoutSwitchAddr), std::uint32_t{1}); }, false,
         button("SpeedButton40")},
        // The HUD: the opacities of two colours (their OK buttons and "Apply Selected
        // Colors") and of the two overlays.
        {"alpSpin", 0, 0, 255, {}, false, button("SpeedButton24")},
        {"wtextSpin", 0, 0, 255, {}, false, button("SpeedButton23")},
        {"alpSpin", 195, 0, 255},
        {"wtextSpin", 195, 0, 255},
        {"trspeedSpin", 0, 80, 255, {}, false, button("SpeedButton34")},
        {"trcoordsSpin", 0, 80, 255, {}, false, button("SpeedButton48")},
        // The teleporter's interior.
        {"intSpin", 0, 0, 999999999, {}, false, [] { applyTeleport(); }},
    };
  }
};

// The spin edits of the windows that no reader sends to the game: the typing delays of the
// settings page are the trainer's own.
const std::set<std::string_view> kNotForTheGame{"SleepEd1", "SleepEd2"};

TEST_F(SpinRange, EverySpinThatReachesTheGameHasACase) {
  std::set<std::string_view> named;
  for (const Case& c : cases()) named.insert(c.spin);
  for (const ui::Form* form : {static_cast<ui::Form*>(infofrm), static_cast<ui::Form*>(telfrm)})
    for (const ui::Component* c : form->components()) {
      if (dynamic_cast<const ui::SpinEdit*>(c) && !kNotForTheGame.contains(c->name())) {
        EXPECT_TRUE(named.contains(c->name())) << form->name() << "." << c->name();
      }
    }
}

TEST_F(SpinRange, EverySpinIsHeldToItsRangeAndANumberIsNeededAtAll) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(testing::Message() << c.spin << " (row " << c.slot << ")");
    // The text it had, back for the cases after it that read it too.
    const std::string before = spinOf(c.spin).text();
    const ui::ScopeGuard restore([&] { spinOf(c.spin).setText(before); });
    const Outcome idle = outcome(c, std::to_string(c.max), false);
    const Outcome atMin = outcome(c, std::to_string(c.min));
    const Outcome atMax = outcome(c, std::to_string(c.max));
    EXPECT_NE(atMin, idle) << "the reader does nothing with its least value";
    EXPECT_NE(atMax, idle) << "the reader does nothing with its largest value";
    // Just past each end (a range that ends at the largest integer has no such number in 32
    // bits), and beyond 32 bits, however long; only what the edit's length lets a player type.
    struct Past {
      std::string typed;
      const Outcome& as;
    };
    std::vector<Past> past{{"5000000000", atMax},
                           {"99999999999999999999999", atMax},
                           {"-5000000000", atMin},
                           {"-99999999999999999999999", atMin}};
    if (!c.ownRule) {
      past.push_back({std::to_string(static_cast<long long>(c.min) - 1), atMin});
      if (c.max < kIntMax) past.push_back({std::to_string(c.max + 1LL), atMax});
    }
    const auto fits = [&](const std::string& typed) {
      const int most = spinOf(c.spin).maxLength();
      return most == 0 || typed.size() <= static_cast<std::size_t>(most);
    };
    for (const Past& p : past) {
      SCOPED_TRACE("typed " + p.typed);
      if (fits(p.typed)) {
        EXPECT_EQ(outcome(c, p.typed), p.as);
      }
    }
    // No number at all.
    for (const char* typed : {"", "-", "abc", "12,5", "1e9"}) {
      SCOPED_TRACE(testing::Message() << "typed \"" << typed << "\"");
      const Outcome none = outcome(c, typed);
      EXPECT_EQ(none.game, idle.game);
      EXPECT_EQ(none.trainer, idle.trainer);
      EXPECT_EQ(none.message, c.refusal);
    }
  }
}

// The case of the report: "Models:" typed 999 while the edit keeps the focus, then the row's
// hotkey in the game: the pedestrian model written is 288, the range's top.
TEST_F(SpinRange, ModelTyped999IsWrittenAs288) {
  infofrm->charSpin1->setText("999");
  infofrm->charSpin2->setText("-5");
  infofrm->charSpin3->setText("100");
  press(82);
  const Log lines = log();
  EXPECT_TRUE(has(lines, W(gameAddrs.at(fixed::suedeShoesModelSites[0]), std::int32_t{288})));
  EXPECT_TRUE(has(lines, W(gameAddrs.at(fixed::suedeShoesModelSites[1]), std::int32_t{83})));
  EXPECT_TRUE(has(lines, W(gameAddrs.at(fixed::suedeShoesModelSites[2]), std::int32_t{100})));
  EXPECT_EQ(infofrm->charSpin1->text(), "999");  // the edit shows what was typed until it is left
}

// The cases of the report, typed key by key: the health emptied with Backspace gave the
// player 0.0 health (and "Add -999999999 Health"); "Add $" with its amount emptied, "-",
// "12,5", "1e9" or "5000000000" took 999,999,749 away. Now the first two do nothing at all and
// the last gives the most the row gives.
TEST_F(SpinRange, TheReportsEmptiedAndBrokenAmountsTakeNothingAway) {
  const Addr health = kPed + ped::health.offset;
  poke(health, 100.0f);
  auto& mhealth = infofrm->get<ui::SpinEdit>("mhealthSpin");
  mhealth.userType(std::string(mhealth.text().size(), '\b'));
  ASSERT_EQ(mhealth.text(), "");
  press(287);
  EXPECT_EQ(peek<float>(health), 100.0f);
  for (const std::string& line : log()) EXPECT_FALSE(line.starts_with("write ")) << line;

  const Addr money = gameAddrs.at(fixed::moneyAddr);
  auto& amount = infofrm->get<ui::SpinEdit>("moneySpin");
  for (const std::string typed : {"", "-", "12,5", "1e9"}) {
    SCOPED_TRACE(typed);
    poke(money, std::int32_t{250});
    amount.userType(std::string(amount.text().size(), '\b') + typed);
    press(14);
    EXPECT_EQ(peek<std::int32_t>(money), 250);
    for (const std::string& line : log()) EXPECT_FALSE(line.starts_with("write ")) << line;
  }
  poke(money, std::int32_t{250});
  amount.userType(std::string(amount.text().size(), '\b') + "5000000000");
  press(14);
  EXPECT_EQ(peek<std::int32_t>(money), 999999999);
  EXPECT_TRUE(has(log(), shown("Get $999999999")[3]));
}

// A toggle that is on switches off whatever its row's field holds: only switching on needs
// the number.
TEST_F(SpinRange, AToggleSwitchesOffWithItsFieldEmptied) {
  const Addr factor = gameAddrs.at(fixed::jumpFactorAddr);
  infofrm->get<ui::SpinEdit>("jumphSpin").userSetText("50");
  press(20);
  EXPECT_TRUE(has(log(), shown("Mega Jump Enabled")[3]));
  EXPECT_EQ(peek<float>(factor), 50.0f);
  infofrm->get<ui::SpinEdit>("jumphSpin").userSetText("");
  press(20);
  EXPECT_TRUE(has(log(), shown("Mega Jump Disabled")[3]));
  press(20);
  EXPECT_TRUE(has(log(), shown("Mega Jump Disabled")[3])) << "and stays off";
}

}  // namespace
}  // namespace quarnel::test
