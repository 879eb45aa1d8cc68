// Every spin edit that a hotkey row or a continuous effect reads, typed beyond its range while
// it keeps the focus (the range is applied only when it loses it): the game gets what the same
// row gives for the range's end, never the typed value, on both sides of the range.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dispatcher/effects.h"
#include "dispatcher/players.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "game/gamelayout.h"
#include "info/trainerflags.h"
#include "move_fixture.h"

namespace quarnel::test {
namespace {

class SpinRange : public MoveTest {
 protected:
  struct Case {
    std::string_view spin;
    int slot;  // the row pressed; 0: the case acts by itself
    int min, max;
    std::function<void()> prepare = [] {};
    bool samp = false;
    std::function<void()> act = {};  // instead of pressing the row
  };

  // What the game and the row's timers got from one act with `typed` in the spin edit: every
  // write (messages included) and the pacing timers' state.
  std::string outcome(const Case& c, const std::string& typed) {
    startGame(false, c.samp);
    for (ui::Timer* t : {&mainfrm->Timer2, &mainfrm->Timer4, &mainfrm->Timer7, &mainfrm->Timer8,
                         &mainfrm->Timer13})
      t->setEnabled(false);
    cheatStr.clear();
    turnRightReady = turnLeftReady = true;
    moneyFreeze = false;
    if (c.prepare) c.prepare();
    infofrm->get<ui::SpinEdit>(c.spin).setText(typed);
    log();
    if (c.act)
      c.act();
    else
      press(c.slot);
    std::string out;
    for (const std::string& line : log())
      if (line.starts_with("write ")) out += line + "\n";
    for (const ui::Timer* t : {&mainfrm->Timer7, &mainfrm->Timer8, &mainfrm->Timer13})
      out += t->enabled() ? "timer on " + std::to_string(t->interval()) + "\n" : "timer off\n";
    return out;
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
};

// The spin edits the rows and effects read, with their ranges as the panel lists them.
TEST_F(SpinRange, EverySpinARowReadsIsHeldToItsRangeWhenRead) {
  constexpr int kIntMax = 2147483647;
  const auto inACar = [this] { inCar(); };
  const auto atAimed = [this] { aimed(); };
  const Case cases[] = {
      // Money, health, ammunition.
      {"moneySpin", 14, -999999999, 999999999},
      {"plammoSpin", 223, -99999999, 999999999},
      {"mhealthSpin", 287, -999999999, 999999999},
      {"marmorSpin", 287, -999999999, 999999999},
      // The money held by the continuous effects.
      {"moneySpin", 0, -999999999, 999999999, {}, false,
       [] {
         moneyFreeze = true;
         ContinuousEffectsTick(*mainfrm);
       }},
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
  };
  for (const Case& c : cases) {
    // Beyond the top and below the bottom; a range that ends at the largest integer has no
    // number above it to type.
    struct Side {
      int bound;
      long long typed;
    };
    std::vector<Side> sides{{c.min, static_cast<long long>(c.min) - 1}};
    if (c.max < kIntMax) sides.push_back({c.max, static_cast<long long>(c.max) + 1});
    for (const Side& side : sides) {
      SCOPED_TRACE(testing::Message() << c.spin << " (row " << c.slot << ") typed "
                                      << side.typed);
      const std::string atBound = outcome(c, std::to_string(side.bound));
      EXPECT_NE(atBound.find("write "), std::string::npos) << "the row wrote nothing";
      EXPECT_EQ(outcome(c, std::to_string(side.typed)), atBound);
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

}  // namespace
}  // namespace quarnel::test
