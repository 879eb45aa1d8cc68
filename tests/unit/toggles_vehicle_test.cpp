// The vehicle toggles: which vehicle they act on (the one the player sits in, else the last
// touched one while it is still there), the fields they switch byte for byte in both versions,
// the health and mass toggles with their towed vehicles, and the refusals.
#include <gtest/gtest.h>

#include "info/trainerflags.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "toggle_fixture.h"

namespace quarnel::test {
namespace {

constexpr Addr kCar = plat::kSeedVehicle, kCarMatrix = plat::kSeedVehicleMatrix;
constexpr Addr kTowed = 0x01383000, kTowedMatrix = 0x01383800;

class VehicleToggles : public ToggleTest {
 protected:
  void startIn(bool v101) {
    sim().stopGame();
    start(v101);
  }
  void sitIn(Addr vehicle) { pokeValue<Addr>(gameAddrs.playerVehAddr, vehicle); }
  void touched(Addr vehicle, Addr signature) {
    lastCar = vehicle;
    lastCarSig = signature;
  }
  void model(Addr vehicle, std::uint16_t id) { pokeValue(vehicle + entity::model, id); }
  void tow(Addr towed) {
    pokeValue(kCar + vehicle::towed, towed);
    pokeValue(towed + entity::matrix, kTowedMatrix);
  }
};

// How a toggle reached its vehicle, and the results it gives for it.
struct Way {
  const char* name;
  bool inVehicle;
  TToggleResult on, off;
};
const Way kWays[] = {{"in the vehicle", true, trOn, trOff},
                     {"the last touched one", false, trLastCarOn, trLastCarOff}};

// A field toggle: the value it starts from, what switching writes, and back.
struct FieldCase {
  int tag;
  Addr offset;
  Bytes start, on, off;  // the field's bytes
};
const FieldCase kFieldCases[] = {
    {1031, 0x4F8, {1}, {2}, {1}},                                   // doors: 1 open, 2 locked
    {1052, 0x4A8, {0}, {1}, {0}},                                   // bomb
    {1070, 0x38E, {0x01, 0, 0, 0}, {0x03, 0, 0, 0}, {0x01, 0, 0, 0}},  // hydraulics
    {1072, 0x38C, {0, 0, 0, 0x80}, {0x20, 0, 0, 0x80}, {0, 0, 0, 0x80}},  // back wheels
    {1077, 0x428, {0x11}, {0x01}, {0x11}},                          // engine runs: on stops it
    {1083, 0x4A8, {0x10, 0, 0, 0}, {0x08, 0, 0, 0}, {0x10, 0, 0, 0}},  // headlights
};

TEST_F(VehicleToggles, FieldsSwitchOnTheVehicleSatInOrTheLastTouchedInBothVersions) {
  for (bool v101 : {false, true})
    for (const Way& way : kWays)
      for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::to_string(c.tag) + ", " + way.name + (v101 ? ", 1.01" : ", 1.0"));
        startIn(v101);
        if (way.inVehicle) sitIn(kCar);
        else touched(kCar, kCarMatrix);
        poke(kCar + c.offset, c.start);
        EXPECT_EQ(switched(c.tag, way.on), Log{W(kCar + c.offset, c.on)});
        EXPECT_EQ(switched(c.tag, way.off), Log{W(kCar + c.offset, c.off)});
      }
}

TEST_F(VehicleToggles, ValuesThatAreNeitherSideCountAsTheRowSays) {
  startIn(false);
  sitIn(kCar);
  poke(kCar + 0x4F8, {0});  // a door state that is not "open" counts as locked
  EXPECT_EQ(switched(1031, trOff), Log{B(kCar + 0x4F8, 1)});
  poke(kCar + 0x4A8, {0x20});  // a magnet in the bomb byte: the whole byte goes
  EXPECT_EQ(switched(1052, trOff), Log{B(kCar + 0x4A8, 0)});
}

TEST_F(VehicleToggles, NitroChargesBeforeItsBitAndFillsTheLevelAfter) {
  startIn(false);
  sitIn(kCar);
  EXPECT_EQ(switched(1071, trOn),
            (Log{B(kCar + 0x48A, 10), W(kCar + 0x38E, Bytes{0x08, 0, 0, 0})}));
  EXPECT_EQ(switched(1071, trOff), (Log{B(kCar + 0x48A, 0), W(kCar + 0x38E, Bytes{0, 0, 0, 0}),
                                        F(kCar + 0x8A4, 1.0f)}));
}

TEST_F(VehicleToggles, WithoutAVehicleOrWithTheLastOneGoneNothingIsWritten) {
  startIn(false);
  for (int tag : {1029, 1030, 1031, 1052, 1070, 1071, 1072, 1077, 1083}) {
    SCOPED_TRACE(tag);
    touched(0, 0);
    EXPECT_EQ(switched(tag, trCannotApply), Log{});
    // Destroyed: its matrix pointer is not the one recorded.
    touched(kCar, kCarMatrix + 0x100);
    EXPECT_EQ(switched(tag, trCannotApply), Log{});
    touched(kCar, 0);
    EXPECT_EQ(switched(tag, trCannotApply), Log{});
    // Sat in a vehicle behind a pointer into memory the game has not mapped: the last touched
    // one does not stand in for it.
    touched(kCar, kCarMatrix);
    sitIn(0x7F000000);
    EXPECT_EQ(switched(tag, trCannotApply), Log{});
    sitIn(0);
  }
}

TEST_F(VehicleToggles, TheMagnetIsForTheHelicopterSatInOnly) {
  startIn(true);
  touched(kCar, kCarMatrix);
  model(kCar, 487);
  EXPECT_EQ(switched(1076, trCannotApply), Log{});  // on foot, the last touched not taken
  sitIn(0x7F000000);
  EXPECT_EQ(switched(1076, trCannotApply), Log{});  // in one that cannot be read
  sitIn(kCar);
  model(kCar, 411);
  EXPECT_EQ(switched(1076, trCannotApply), Log{});  // no magnet helicopter
  for (std::uint16_t heli : {417, 425, 447, 469, 487, 488, 497, 548, 563}) {
    model(kCar, heli);
    poke(kCar + 0x4A8, {0x01});
    EXPECT_EQ(switched(1076, trOn), Log{B(kCar + 0x4A8, 0x21)}) << heli;
    EXPECT_EQ(switched(1076, trOff), Log{B(kCar + 0x4A8, 0x01)}) << heli;
  }
}

TEST_F(VehicleToggles, TheLastTouchedVehicleIsPaintedInTheWindowTextColour) {
  startIn(false);
  touched(kCar, kCarMatrix);
  poke(kCar + 0x428, {0x10});
  ui::Label& engine = *infofrm->lineOf(*rowByToggleTag(1077)).label;
  engine.userClick();
  EXPECT_EQ(peek(kCar + 0x428, 1), Bytes{0x00});  // its engine stopped
  EXPECT_EQ(engine.font().color, ui::clWindowText);
  sitIn(kCar);
  engine.userClick();  // running again: off
  EXPECT_EQ(engine.font().color, ui::clWindowText);
  engine.userClick();
  EXPECT_EQ(engine.font().color, ui::clRed);
}

// --- Infinite vehicle health ----------------------------------------------------------------

TEST_F(VehicleToggles, HealthKeepsAHighHealthAndRaisesALowOne) {
  struct Case {
    float health, kept;
  };
  for (const Case c : {Case{1500.0f, 1500.0f}, Case{300.0f, 1000.0f}, Case{1000.5f, 1000.0f}}) {
    startIn(false);
    sitIn(kCar);
    pokeValue(kCar + vehicle::health, c.health);
    EXPECT_EQ(toggle(1029), trOn);
    EXPECT_EQ(carHealthMax, c.kept);
    EXPECT_EQ(peekValue<float>(kCar + 0x4C0), c.kept);
    EXPECT_EQ(healthCar, kCar);
    EXPECT_EQ(healthCarSig, kCarMatrix);
  }
}

TEST_F(VehicleToggles, HealthOnACarWithATrailerProtectsAndMendsBoth) {
  for (bool v101 : {false, true}) {
    startIn(v101);
    sitIn(kCar);
    tow(kTowed);
    pokeValue(kCar + vehicle::health, 1200.0f);
    const Log expected = {B(kCar + 0x42, 0xBC),     B(kTowed + 0x42, 0xBC),
                          F(kCar + 0x4C0, 1200.0f), B(kCar + 0x5A5, 0),
                          B(kCar + 0x5A6, 0),       B(kCar + 0x5A7, 0),
                          B(kCar + 0x5A8, 0),       B(kTowed + 0x5A5, 0),
                          B(kTowed + 0x5A6, 0),     B(kTowed + 0x5A7, 0),
                          B(kTowed + 0x5A8, 0),     B(kTowed + 0x42B, 0x80),
                          B(kCar + 0x42B, 0x80)};
    EXPECT_EQ(switched(1029, trOn), expected);
    // Off with a light car: no proofs left on either, the guard bits cleared.
    EXPECT_EQ(switched(1029, trOff), (Log{B(kCar + 0x42, 0), B(kTowed + 0x42, 0),
                                          B(kCar + 0x42B, 0), B(kTowed + 0x42B, 0)}));
    EXPECT_EQ(healthCar, kNoHealthCar);
  }
}

TEST_F(VehicleToggles, HealthMendsTheWheelsTheModelHas) {
  struct Case {
    std::uint16_t model;
    Log wheels;
  };
  const Case cases[] = {
      {522, {B(kCar + 0x65C, 0), B(kCar + 0x65D, 0)}},  // a two-wheeler
      {417, {}},                                         // a helicopter: no wheels
      {411, {B(kCar + 0x5A5, 0), B(kCar + 0x5A6, 0), B(kCar + 0x5A7, 0), B(kCar + 0x5A8, 0)}},
  };
  for (const Case& c : cases) {
    startIn(false);
    sitIn(kCar);
    model(kCar, c.model);
    Log expected = {B(kCar + 0x42, 0xBC), F(kCar + 0x4C0, 1000.0f)};
    expected.insert(expected.end(), c.wheels.begin(), c.wheels.end());
    expected.push_back(B(kCar + 0x42B, 0x80));
    EXPECT_EQ(switched(1029, trOn), expected) << c.model;
  }
}

TEST_F(VehicleToggles, HealthRefusesTrainsAndForgetsTheKeptVehicleWithoutOne) {
  startIn(false);
  sitIn(kCar);
  for (std::uint16_t train : {537, 538}) {
    model(kCar, train);
    EXPECT_EQ(switched(1029, trCannotApply), Log{});
  }
  healthCar = 0x01390000;
  sitIn(0);
  EXPECT_EQ(switched(1029, trCannotApply), Log{});
  EXPECT_EQ(healthCar, kNoHealthCar);
}

TEST_F(VehicleToggles, HealthOnASecondVehicleMovesTheKeepingToIt) {
  startIn(false);
  constexpr Addr kOther = 0x01384000;
  pokeValue(kOther + entity::matrix, Addr{0x01384800});
  sitIn(kCar);
  EXPECT_EQ(toggle(1029), trOn);
  sitIn(kOther);
  EXPECT_EQ(toggle(1029), trOn);
  EXPECT_EQ(healthCar, kOther);
  EXPECT_EQ(peek(kCar + 0x42, 1), Bytes{0xBC});  // the first keeps its proofs in the game
}

TEST_F(VehicleToggles, HealthOffKeepsTheHeavyProofOfAHeavyVehicle) {
  startIn(false);
  sitIn(kCar);
  EXPECT_EQ(toggle(1029), trOn);
  sim().takeLog();
  pokeValue(kCar + vehicle::mass, 1500000.0f);
  EXPECT_EQ(switched(1029, trOff), (Log{B(kCar + 0x42, 0x10), B(kCar + 0x42B, 0)}));
}

// --- Heavy vehicle ----------------------------------------------------------------------------

TEST_F(VehicleToggles, HeavyMultipliesTheMassesOfBothAndSetsItsProof) {
  startIn(true);
  sitIn(kCar);
  tow(kTowed);
  pokeValue(kCar + vehicle::mass, 1500.0f);
  pokeValue(kCar + vehicle::turnMass, 4000.0f);
  poke(kCar + 0x42, {0x01});
  EXPECT_EQ(switched(1030, trOn),
            (Log{F(kCar + 0x8C, 1500000.0f), F(kTowed + 0x8C, 1500000.0f),
                 F(kCar + 0x90, 4000000.0f), F(kTowed + 0x90, 4000000.0f), B(kCar + 0x42, 0x11),
                 B(kTowed + 0x42, 0x11)}));
  EXPECT_EQ(switched(1030, trOff),
            (Log{F(kCar + 0x8C, 1500.0f), F(kTowed + 0x8C, 1500.0f), F(kCar + 0x90, 4000.0f),
                 F(kTowed + 0x90, 4000.0f)}));  // 0x11 is above 0x10: another toggle's proofs
}

TEST_F(VehicleToggles, HeavyOffClearsItsOwnProofAlone) {
  startIn(false);
  sitIn(kCar);
  pokeValue(kCar + vehicle::mass, 90000.0f);
  pokeValue(kCar + vehicle::turnMass, 1000.0f);
  poke(kCar + 0x42, {0x10});
  EXPECT_EQ(switched(1030, trOff),
            (Log{F(kCar + 0x8C, 90.0f), F(kCar + 0x90, 1.0f), B(kCar + 0x42, 0)}));
  // The health toggle's proofs stay.
  pokeValue(kCar + vehicle::mass, 90000.0f);
  poke(kCar + 0x42, {0xBC});
  EXPECT_EQ(switched(1030, trOff), (Log{F(kCar + 0x8C, 90.0f), F(kCar + 0x90, 0.001f)}));
}

TEST_F(VehicleToggles, ReadingOnLooksAtTheVehicleSatInOnly) {
  startIn(false);
  touched(kCar, kCarMatrix);
  poke(kCar + 0x4F8, {2});
  EXPECT_FALSE(readsOnNow(1031));
  sitIn(kCar);
  EXPECT_TRUE(readsOnNow(1031));
}

}  // namespace
}  // namespace quarnel::test
