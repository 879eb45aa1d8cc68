// The continuous effects, tick by tick on the seeded game: what a missing game switches off,
// the values held while the game is in front, the freeze watch, the two held hotkeys, the
// mission values, the garage return and what the player last touched.
#include "dispatcher/effects.h"

#include <gtest/gtest.h>

#include "dispatcher_fixture.h"
#include "info/panelvalues.h"
#include "info/trainerflags.h"
#include "game/gamecode.h"
#include "platform/sim/gameimage.h"
#include "platform_decorator.h"

namespace quarnel::test {
namespace {

using namespace dik;
using plat::kSeedPed;
using plat::kSeedVehicle;
using plat::kSeedVehicleMatrix;
using plat::kSeedWanted;

class Effects : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    for (ui::Timer* t : {&mainfrm->Timer1, &mainfrm->Timer5, &mainfrm->Timer12})
      t->setEnabled(false);
  }
  // One tick of the effects; the events it made.
  Log tick() {
    log();
    ContinuousEffectsTick(*mainfrm);
    return log();
  }
  // The events between the tick's own open and close.
  Log writes() {
    Log lines = tick();
    EXPECT_GE(lines.size(), 2u);
    if (lines.size() < 2) return lines;
    EXPECT_EQ(lines.front(), openLine());
    EXPECT_EQ(lines.back(), closeLine());
    return Log(lines.begin() + 1, lines.end() - 1);
  }
  // The player sits in the seeded car.
  void seatPlayer() {
    poke<Addr>(gameAddrs.playerVehAddr, kSeedVehicle);
    poke<std::uint8_t>(kSeedPed + ped::state.offset, ped::stateInVehicle);
    poke<Addr>(kSeedPed + ped::vehicle.offset, kSeedVehicle);
  }
  void pressHeld(std::uint16_t slot, THotkey binding) {
    bind(slot, binding);
    down({firstKeyOf(binding), mainKeyOf(binding)});
    PollInput();
  }
  void releaseHeld(THotkey binding) {
    up({firstKeyOf(binding), mainKeyOf(binding)});
    PollInput();
  }
};

TEST_F(Effects, MissingGameSwitchesTheLastingEffectsOffForGood) {
  ignoreMeOn = weatherFreeze = stabilityOn = fastRunOn = maxHealthFreeze = pimpTimerFreeze =
      clockFreeze = syncTimeOn = true;
  healthCar = kSeedVehicle;
  mainfrm->Timer13.setEnabled(true);
  // These keep their values.
  moneyFreeze = airRaidOn = autoCarColors = derailFreeze = freezeOn = firefighterOn =
      garageReturn = true;
  sim_->stopGame();
  EXPECT_EQ(tick(), Log{});
  EXPECT_FALSE(ignoreMeOn || weatherFreeze || stabilityOn || fastRunOn || maxHealthFreeze ||
               pimpTimerFreeze || clockFreeze || syncTimeOn);
  EXPECT_EQ(healthCar, 1234u);
  EXPECT_FALSE(mainfrm->Timer13.enabled());
  EXPECT_TRUE(moneyFreeze && airRaidOn && autoCarColors && derailFreeze && freezeOn &&
              firefighterOn && garageReturn);
  // They stay off in the game started again.
  startGame(false);
  tick();
  EXPECT_FALSE(fastRunOn || clockFreeze || syncTimeOn);
}

TEST_F(Effects, GameInTheBackIsLeftAloneButForTheRunSpeed) {
  moneyFreeze = true;
  sim_->setGameForeground(false);
  EXPECT_EQ(tick(), Log{});
  // The fast run gives the game its own speed back, every tick.
  fastRunOn = true;
  const Log back{openLine(), W(0xB7CDB8, 0.0f), closeLine()};
  EXPECT_EQ(tick(), back);
  EXPECT_EQ(tick(), back);
}

TEST_F(Effects, HeldValuesAreWrittenEveryTickInFront) {
  seatPlayer();
  infofrm->row(14).spin().setValue(-500);  // negative money is not limited
  moneyFreeze = true;
  weatherFreeze = true;
  weatherValue = 16;
  maxHealthFreeze = true;
  maxHealthValue = 1450.0f;
  pimpTimerFreeze = true;
  clockFreeze = true;
  clockDay = 3, clockHour = 21, clockMinute = 7;
  autoCarColors = true;
  carColor1 = CarColour::ofItem(3), carColor2 = CarColour::ofItem(126);
  derailFreeze = true;
  derailSpeed = 2.5f;
  ignoreMeOn = true;
  poke<std::uint32_t>(kSeedWanted + wanted::flags.offset, 0x01);  // never wanted too
  airRaidOn = true;
  const Log expected{W(0xB7CE50, std::int32_t{-500}),
                     W(0xB7CE54, std::int32_t{-500}),
                     W(0xC81320, std::int32_t{16}),
                     W(0xC8131C, std::int32_t{16}),
                     W(kSeedWanted + 0x1E, std::uint32_t{0x05}),
                     W(0xB793E0, 1450.0f),
                     W(0xA48E8C, std::int32_t{25}),
                     W(0xA48E90, std::int32_t{25}),
                     W(0xA48E94, std::int32_t{25}),
                     W(0xA48E98, std::int32_t{25}),
                     W(0xA51A58, std::int32_t{30000}),
                     W(0xB7014E, std::uint8_t{3}),
                     W(0xB70153, std::uint8_t{21}),
                     W(0xB70152, std::uint8_t{7}),
                     W(kSeedVehicle + 0x434, std::uint8_t{3}),
                     W(kSeedVehicle + 0x435, std::uint8_t{126}),
                     W(0x8D4944, 2.5f)};
  EXPECT_EQ(writes(), expected);
  EXPECT_EQ(writes(), expected);
  // Money typed past the spin's range is held at the limit.
  infofrm->row(14).spin().setText("2000000000");
  EXPECT_EQ(writes()[0], W(0xB7CE50, std::int32_t{999999999}));
}

// A clock frozen by a Set while the day list had no selection holds its hour and minute and
// no day: the held day is none of the game's 1..7 (Sunday..Saturday), the game's day stays.
TEST_F(Effects, AFrozenClockWithoutADayWritesNoDay) {
  for (const std::uint8_t day : {0, 8, 255, 1, 7}) {
    SCOPED_TRACE(int(day));
    clockFreeze = true;
    clockDay = day, clockHour = 21, clockMinute = 7;
    Log expected{W(0xB70153, std::uint8_t{21}), W(0xB70152, std::uint8_t{7})};
    if (day >= 1 && day <= 7) expected.insert(expected.begin(), W(0xB7014E, day));
    EXPECT_EQ(writes(), expected);
  }
}

// A vehicle colour no box shows is kept on no vehicle; black (0) is a colour like any other.
TEST_F(Effects, OnlyTheColoursTheBoxesShowAreKept) {
  seatPlayer();
  autoCarColors = true;
  carColor1 = CarColour{}, carColor2 = CarColour::ofItem(0);
  EXPECT_EQ(writes(), Log{W(kSeedVehicle + 0x435, std::uint8_t{0})});
  carColor1 = CarColour::ofItem(0), carColor2 = CarColour{};
  EXPECT_EQ(writes(), Log{W(kSeedVehicle + 0x434, std::uint8_t{0})});
}

TEST_F(Effects, VersionOffsetsOfTheHeldValues) {
  startGame(true);
  weatherFreeze = derailFreeze = airRaidOn = true;
  weatherValue = 9;
  derailSpeed = 1.0f;
  const std::int32_t signal = 25;
  EXPECT_EQ(writes(), (Log{W(0xC81320 + 0x27C0, std::int32_t{9}),
                           W(0xC8131C + 0x27C0, std::int32_t{9}), W(0xA48E8C + 0x2680, signal),
                           W(0xA48E90 + 0x2680, signal), W(0xA48E94 + 0x2680, signal),
                           W(0xA48E98 + 0x2680, signal), W(0x8D6D0C, 1.0f)}));
}

TEST_F(Effects, IgnoredBitNeedsAWantedRecord) {
  ignoreMeOn = true;
  poke<Addr>(gameAddrs.at(fixed::wantedRecordAddr), 0);
  EXPECT_EQ(writes(), Log{});
}

TEST_F(Effects, FastRunWritesTheSpeedWhileSprintingAndTheGamesOnceAfter) {
  fastRunOn = true;
  runSpeed = 3.0f;
  const Addr state = kSeedPed + ped::moveState.offset;
  poke<std::int32_t>(state, 7);
  EXPECT_EQ(writes(), Log{W(0xB7CDB8, 3.0f)});
  EXPECT_EQ(writes(), Log{W(0xB7CDB8, 3.0f)});
  poke<std::int32_t>(state, 1);
  EXPECT_EQ(writes(), Log{W(0xB7CDB8, 0.0f)});
  EXPECT_EQ(writes(), Log{});
  // Without a ped there is no sprint either.
  poke<std::int32_t>(state, 7);
  tick();
  poke<Addr>(gameAddrs.playerPedAddr, 0);
  EXPECT_EQ(writes(), Log{W(0xB7CDB8, 0.0f)});
}

TEST_F(Effects, TimeSyncFollowsTheComputersClockAndStopsTheGamesOnce) {
  syncTimeOn = true;
  poke<std::uint32_t>(gameAddrs.at(fixed::weatherAddr2), 9);
  const plat::LocalTime now = plat::system().localTime();
  const Log clock{W(0xC81318, std::uint8_t{9}), W(0xC81319, std::uint8_t{0}),
                  W(0xB70153, static_cast<std::uint8_t>(now.hour)),
                  W(0xB70152, static_cast<std::uint8_t>(now.minute))};
  Log first = clock;
  first.push_back(W(0x52CF53, Bytes(6, 0x90)));
  EXPECT_EQ(writes(), first);
  EXPECT_EQ(writes(), clock);  // the clock code stays stopped
  // A clock code of neither the game nor ours is not written over.
  poke(gameAddrs.clockCodeAddr, std::array<std::uint8_t, 6>{0xE9, 1, 2, 3, 4, 0x90});
  EXPECT_EQ(writes(), clock);
}

TEST_F(Effects, StabilityMakesThePlayerProofAgainstAllDamage) {
  poke<std::uint8_t>(kSeedPed + 0x42, 0x01);
  stabilityOn = true;
  EXPECT_EQ(writes(), Log{W(kSeedPed + 0x42, std::uint8_t{0xFD})});
}

TEST_F(Effects, FreezeEndsWhenTheEntityIsGoneEnteredOrWrecked) {
  const Addr flag = gameAddrs.freezeFlagAddr;
  for (const char* what : {"matrix gone", "entered", "wrecked"}) {
    SCOPED_TRACE(what);
    startGame(false);
    freezeOn = true;
    frozenEnt = kSeedVehicle;
    EXPECT_EQ(writes(), Log{});
    EXPECT_TRUE(freezeOn);
    if (what[0] == 'm') poke<Addr>(kSeedVehicle + entity::matrix.offset, 0);
    if (what[0] == 'e') seatPlayer();
    if (what[0] == 'w') poke(kSeedVehicle + vehicle::health.offset, 0.0f);
    EXPECT_EQ(writes(), Log{W(flag, std::uint8_t{0})});
    EXPECT_FALSE(freezeOn);
  }
  // A human's health is its ped health; the trainer switched off watches nothing.
  startGame(false);
  freezeOn = true;
  frozenEnt = kSeedPed;
  poke(kSeedPed + ped::health.offset, 0.0f);
  trainerOn = false;
  EXPECT_EQ(writes(), Log{});
  trainerOn = true;
  EXPECT_EQ(writes(), Log{W(flag, std::uint8_t{0})});
}

TEST_F(Effects, SwimKeyWritesItsSpeedWhileHeldAndZeroOnceAfter) {
  const THotkey key = makeHotkey(F6, F6);
  infofrm->row(kSwimSlot).spin().setValue(40);
  poke<std::int32_t>(kSeedPed + ped::moveState.offset, 0);  // swimming
  pressHeld(kSwimSlot, key);
  EXPECT_EQ(writes(), Log{W(0xB7CDB8, 40.0f)});
  EXPECT_EQ(writes(), Log{W(0xB7CDB8, 40.0f)});
  EXPECT_EQ(lastKey, F6);
  releaseHeld(key);
  EXPECT_EQ(writes(), Log{W(0xB7CDB8, 0.0f)});
  EXPECT_EQ(writes(), Log{});
  // Walking, or in a vehicle, the key writes nothing; nor while its row is disabled.
  poke<std::int32_t>(kSeedPed + ped::moveState.offset, 1);
  pressHeld(kSwimSlot, key);
  EXPECT_EQ(writes(), Log{});
  poke<std::int32_t>(kSeedPed + ped::moveState.offset, 0);
  infofrm->row(kSwimSlot).enableBox->setChecked(false);
  EXPECT_EQ(writes(), Log{});
}

// The speed goes only to a player on foot whose state byte says he swims.
TEST_F(Effects, SwimKeyActsOnlyOnFootWhileSwimming) {
  struct Case {
    const char* what;
    bool inVehicle;
    std::int32_t moveState;
    bool writes;
  };
  const Case cases[] = {
      {"swimming on foot", false, 0, true},
      {"in a vehicle, state byte 0", true, 0, false},
      {"walking", false, 1, false},
      {"sprinting", false, 7, false},
  };
  const THotkey key = makeHotkey(F6, F6);
  infofrm->row(kSwimSlot).spin().setValue(40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    poke<Addr>(gameAddrs.playerVehAddr, 0);
    if (c.inVehicle) seatPlayer();
    poke<std::int32_t>(kSeedPed + ped::moveState.offset, c.moveState);
    pressHeld(kSwimSlot, key);
    EXPECT_EQ(writes(), c.writes ? Log{W(0xB7CDB8, 40.0f)} : Log{});
    releaseHeld(key);
    EXPECT_EQ(writes(), c.writes ? Log{W(0xB7CDB8, 0.0f)} : Log{});
  }
}

TEST_F(Effects, NitroKeyFitsNitroOnlyWhileHeld) {
  const THotkey key = makeHotkey(F7, F7);
  seatPlayer();
  const Addr flags = kSeedVehicle + 0x38E, charges = kSeedVehicle + 0x48A,
             level = kSeedVehicle + 0x8A4;
  poke<std::uint32_t>(flags, 0x02);  // hydraulics, no nitro
  pressHeld(kNitroSlot, key);
  EXPECT_EQ(writes(),
            (Log{W(charges, std::uint8_t{10}), W(flags, std::uint32_t{0x0A}), W(level, -0.1f)}));
  EXPECT_EQ(writes(), Log{W(level, -0.1f)});
  releaseHeld(key);
  EXPECT_EQ(writes(),
            (Log{W(charges, std::uint8_t{0}), W(flags, std::uint32_t{0x02}), W(level, 1.0f)}));
  EXPECT_EQ(writes(), Log{});

  // Nitro fitted before the key stays.
  poke<std::uint32_t>(flags, 0x08);
  pressHeld(kNitroSlot, key);
  EXPECT_EQ(writes(), Log{W(level, -0.1f)});
  releaseHeld(key);
  EXPECT_EQ(writes(), Log{W(level, 1.0f)});
  EXPECT_EQ(peek<std::uint32_t>(flags), 0x08u);
}

TEST_F(Effects, NitroKeyOnFootBoostsTheLastCarWhileItIsThere) {
  const THotkey key = makeHotkey(F7, F7);
  const Addr level = kSeedVehicle + 0x8A4;
  poke<std::uint32_t>(kSeedVehicle + 0x38E, 0x08);
  // Not touched yet: no car.
  pressHeld(kNitroSlot, key);
  EXPECT_EQ(writes(), Log{});
  releaseHeld(key);
  EXPECT_EQ(writes(), Log{});
  lastCar = kSeedVehicle;
  lastCarSig = kSeedVehicleMatrix;
  pressHeld(kNitroSlot, key);
  EXPECT_EQ(writes(), Log{W(level, -0.1f)});
  // The car is gone (its matrix changed): the release finds none to write.
  poke<Addr>(kSeedVehicle + entity::matrix.offset, 0x01382800);
  releaseHeld(key);
  EXPECT_EQ(writes(), Log{});
  EXPECT_FALSE(nitroBoosting);
}

TEST_F(Effects, HeldKeysStopWithTheTrainer) {
  infofrm->row(kSwimSlot).spin().setValue(40);
  poke<std::int32_t>(kSeedPed + ped::moveState.offset, 0);
  trainerOn = false;
  pressHeld(kSwimSlot, makeHotkey(F6, F6));
  moneyFreeze = true;  // the held values go on
  infofrm->row(14).spin().setValue(5);
  EXPECT_EQ(writes(), (Log{W(0xB7CE50, std::int32_t{5}), W(0xB7CE54, std::int32_t{5})}));
}

TEST_F(Effects, FirefighterLevelIsHeldForAHundredTicks) {
  firefighterOn = true;
  mainfrm->Timer5.setTag(0);
  const Log held{W(0xA519B4, std::int32_t{12}), W(0xA519B8, std::int32_t{80})};
  for (int n = 1; n <= 101; ++n) ASSERT_EQ(writes(), held) << n;
  EXPECT_FALSE(firefighterOn);
  EXPECT_EQ(mainfrm->Timer5.tag(), 101);
  EXPECT_EQ(writes(), Log{});
}

TEST_F(Effects, GarageReturnPutsThePlayerBackOnceHeDrivesOut) {
  seatPlayer();
  const Addr z = kSeedVehicleMatrix + matrix::posZ.offset;
  poke<std::int32_t>(kSeedVehicle + entity::interior.offset, 2);
  poke(z, 1000.0f);
  garageReturn = true;
  returnGarage = 1;
  returnPos = {2490.0f, -1670.0f, 13.0f};
  returnHeading = 90.0f;
  mainfrm->Timer5.setTag(0);
  EXPECT_EQ(writes(), Log{});
  EXPECT_TRUE(inTuningGarage);
  EXPECT_EQ(writes(), Log{});  // still inside
  poke(z, 1010.0f);
  Log lines = writes();
  EXPECT_FALSE(garageReturn);
  EXPECT_FALSE(inTuningGarage);
  EXPECT_EQ(peek<float>(kSeedVehicleMatrix + matrix::posX.offset), 2490.0f);
  EXPECT_EQ(peek<float>(z), 13.2f);
}

TEST_F(Effects, GarageReturnGivesUpWhenThePlayerIsNotSeenInside) {
  seatPlayer();
  poke(kSeedVehicleMatrix + matrix::posZ.offset, 1000.0f);
  poke<std::int32_t>(kSeedVehicle + entity::interior.offset, 3);  // another garage's
  garageReturn = true;
  returnGarage = 0;
  mainfrm->Timer5.setTag(0);
  for (int n = 1; n <= 35; ++n) tick();
  EXPECT_FALSE(garageReturn);
  EXPECT_FALSE(inTuningGarage);
  EXPECT_EQ(mainfrm->Timer5.tag(), 35);
}

// The garage's height band is open: inside strictly between 995 and 1005, out strictly above
// or below. Its two edges count as neither: no arrival there, and no return either.
TEST_F(Effects, GarageBandEdgesNeitherArriveNorReturn) {
  struct Case {
    float z;
    bool arrives;  // seen inside there before arrival
    bool returns;  // put back from there after arrival
  };
  const Case cases[] = {
      {994.99f, false, true}, {995.0f, false, false}, {995.01f, true, false},
      {1000.0f, true, false}, {1004.99f, true, false}, {1005.0f, false, false},
      {1005.01f, false, true}, {13.0f, false, true},
  };
  const Addr z = kSeedVehicleMatrix + matrix::posZ.offset;
  returnGarage = 0;
  returnPos = {2490.0f, -1670.0f, 13.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    seatPlayer();  // a return before puts him back in the street, interior 0
    poke<std::int32_t>(kSeedVehicle + entity::interior.offset, 1);
    // Before arrival.
    garageReturn = true;
    inTuningGarage = false;
    mainfrm->Timer5.setTag(0);
    poke(z, c.z);
    EXPECT_EQ(writes(), Log{});
    EXPECT_EQ(inTuningGarage, c.arrives);
    // After arrival.
    garageReturn = inTuningGarage = true;
    poke(kSeedVehicleMatrix + matrix::posX.offset, 0.0f);
    poke(z, c.z);
    tick();
    EXPECT_EQ(garageReturn, !c.returns);
    EXPECT_EQ(peek<float>(kSeedVehicleMatrix + matrix::posX.offset), c.returns ? 2490.0f : 0.0f);
  }
}

TEST_F(Effects, LastTouchedEntitiesWithTheirSignatures) {
  const Addr touched = kSeedPed + entity::lastTouched.offset;
  // A car.
  poke<Addr>(touched, kSeedVehicle);
  trainerOn = false;  // recorded while the trainer is off too
  EXPECT_EQ(writes(), Log{});
  trainerOn = true;
  EXPECT_EQ(lastCar, kSeedVehicle);
  EXPECT_EQ(lastCarSig, kSeedVehicleMatrix);
  EXPECT_EQ(lastTouched, kSeedVehicle);
  EXPECT_EQ(lastTouchedSig, kSeedVehicleMatrix);
  EXPECT_EQ(lastPacker, 0u);
  // The Packer.
  poke<std::uint16_t>(kSeedVehicle + entity::model.offset, kPackerModel);
  tick();
  EXPECT_EQ(lastPacker, kSeedVehicle);
  EXPECT_EQ(lastPackerSig, kSeedVehicleMatrix);
  // Neither vehicle nor human: nothing kept changes.
  poke<std::uint16_t>(kSeedVehicle + entity::model.offset, 300);
  poke<Addr>(kSeedVehicle + entity::matrix.offset, 0x01382000);
  tick();
  EXPECT_EQ(lastTouched, kSeedVehicle);
  EXPECT_EQ(lastTouchedSig, kSeedVehicleMatrix);
  // In a vehicle, what the vehicle touched: a human, who is no car.
  seatPlayer();
  poke<std::uint16_t>(kSeedPed + entity::model.offset, 100);
  poke<Addr>(kSeedVehicle + entity::lastTouched.offset, kSeedPed);
  tick();
  EXPECT_EQ(lastTouched, kSeedPed);
  EXPECT_EQ(lastTouchedSig, plat::kSeedPedMatrix);
  EXPECT_EQ(lastCar, kSeedVehicle);

  GameHandle game = findAndOpenGame(ByTitle::No);
  EXPECT_TRUE(present(game, kSeedPed, plat::kSeedPedMatrix));
  EXPECT_FALSE(present(game, kSeedVehicle, kSeedVehicleMatrix));  // its matrix changed
  EXPECT_FALSE(present(game, 0, 0));
}

TEST_F(Effects, HealthCarIsKeptWhileItIsThere) {
  const Addr towed = 0x01383000;
  healthCar = kSeedVehicle;
  healthCarSig = kSeedVehicleMatrix;
  carHealthMax = 1700.0f;
  EXPECT_EQ(writes(),
            (Log{W(kSeedVehicle + 0x4C0, 1700.0f), W(kSeedVehicle + 0x42, std::uint8_t{0xBC})}));
  // The trailer it tows at full health.
  poke<Addr>(kSeedVehicle + vehicle::towed.offset, towed);
  EXPECT_EQ(writes(), (Log{W(kSeedVehicle + 0x4C0, 1700.0f),
                           W(kSeedVehicle + 0x42, std::uint8_t{0xBC}), W(towed + 0x4C0, 1000.0f)}));
  // Gone (another matrix), or none chosen: nothing.
  poke<Addr>(kSeedVehicle + entity::matrix.offset, 0x01382800);
  EXPECT_EQ(writes(), Log{});
  healthCar = 1234;
  EXPECT_EQ(writes(), Log{});
  // A vehicle chosen whose matrix could not be read is none.
  healthCar = 0;
  healthCarSig = 0;
  EXPECT_EQ(writes(), Log{});
}

// The game's reads failing while the tick reads: every pointer read is 0 and nothing is written
// through one; only the fixed addresses of the game's data are, and the freeze's switch, a block
// of ours in a game known to be the chosen version, is cleared as the freeze lets go.
TEST_F(Effects, FailedReadsLeaveNoPointerToWriteThrough) {
  seatPlayer();
  lastCar = healthCar = kSeedVehicle;
  lastCarSig = healthCarSig = kSeedVehicleMatrix;
  freezeOn = true;
  frozenEnt = kSeedVehicle;
  garageReturn = stabilityOn = ignoreMeOn = fastRunOn = autoCarColors = true;
  fastRunApplied = true;
  const THotkey nitro = makeHotkey(F7, F7);
  pressHeld(kNitroSlot, nitro);
  // The game was known to be the chosen version before its reads began to fail (a game that
  // could never be read gets nothing at all).
  ASSERT_TRUE(findAndOpenGame(ByTitle::No).runsChosenVersion());
  FailingReads failing(*sim_);
  const Log lines = writes();
  for (const auto& line : lines) {
    const Addr at = std::stoul(line.substr(6, 10), nullptr, 16);
    EXPECT_LT(at, plat::kSeedPed) << line;
  }
  EXPECT_TRUE(has(lines, W(0xB7CDB8, 0.0f)));  // the run speed given back
  EXPECT_TRUE(has(lines, W(gameAddrs.freezeFlagAddr, std::uint8_t{0})));
  EXPECT_FALSE(freezeOn);  // no matrix: let go
}

TEST_F(Effects, EffectsTickRunsFromTheMainWindowsTimer) {
  mainfrm->Timer5.setEnabled(true);
  moneyFreeze = true;
  infofrm->row(14).spin().setValue(777);
  wait(50);
  EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(fixed::moneyAddr)), 777);
}

}  // namespace
}  // namespace quarnel::test
