// The object manipulator on a game image: what a take picks and refuses, the carried entity's
// place on each tick of Timer10, the carry's changes between a human and his vehicle, and the
// game's code and the kept handle after every way a carry ends, in both versions.
#include "dispatcher/carry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "move_fixture.h"
#include "platform_decorator.h"

namespace quarnel::test {
namespace {

class Carry : public MoveTest {
 protected:
  Bytes carryCode() { return bytesAt(gameAddrs.carryCodeAddr, 10); }
  const Bytes kOrig = Bytes{0xC7, 0x86, 0xFC, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  const Bytes kNops = Bytes(10, 0x90);
  void expectIdle() {
    EXPECT_FALSE(holding);
    EXPECT_FALSE(manipProc);
    EXPECT_FALSE(mainfrm->Timer10.enabled());
    EXPECT_EQ(sim_->openHandles(), 0u);
    EXPECT_EQ(carryCode(), kOrig);
    EXPECT_EQ(carryPatchAt, 0u);
  }
};

// --- What a take picks ----------------------------------------------------------------------

TEST_F(Carry, AimedHumanIsTakenBeforeTheTouchedEntityAndStaysWhereHeIs) {
  const Addr h = human(120, {2495, -1677.5f, 13.5f});  // 10 north of the player
  touch(car());
  aim(h);
  press(250);
  EXPECT_TRUE(holding);
  EXPECT_EQ(heldObj, h);
  EXPECT_EQ(attachedTo(h), kPed);
  EXPECT_EQ(carryOfsAddr, h + ped::attachOffset.offset);
  EXPECT_FLOAT_EQ(grabDist, 10.0f);
  EXPECT_EQ(carryCode(), kNops);  // the game no longer lets go of the human
  EXPECT_TRUE(mainfrm->Timer10.enabled());
  EXPECT_EQ(sim_->openHandles(), 1u);  // manipProc, kept while carrying
}

// The aimed human keeps the distance he has from the player: with the player's matrix, or the
// human's, missing or unreadable there is no distance, and nothing is taken.
TEST_F(Carry, AnAimedHumanWhoseDistanceCannotBeReadIsNotTaken) {
  for (const bool playersMatrix : {true, false}) {
    for (const Addr broken : {Addr{0}, Addr{0x7F000000}}) {
      SCOPED_TRACE(std::to_string(playersMatrix) + " " + std::to_string(broken));
      startGame(false);
      const Addr h = human(120, {2495, -1677.5f, 13.5f});
      aim(h);
      poke((playersMatrix ? kPed : h) + entity::matrix.offset, broken);
      log();
      press(250);
      expectIdle();
      EXPECT_EQ(attachedTo(h), 0u);
      for (const std::string& line : log()) EXPECT_NE(line.rfind("write", 0), 0u) << line;
    }
  }
}

TEST_F(Carry, MoveToItselfBringsTheAimedHumanToTheNearDistance) {
  infofrm->moveisCheck->setChecked(true);
  aim(human(120, {2495, -1677.5f, 13.5f}));
  press(250);
  EXPECT_EQ(grabDist, 4.0f);
}

TEST_F(Carry, TouchedVehicleIsCarriedAtSevenThroughItsOwnOffset) {
  const Addr c = car();
  touch(c);
  press(250);
  EXPECT_EQ(heldObj, c);
  EXPECT_EQ(grabDist, 7.0f);
  EXPECT_EQ(carryOfsAddr, c + entity::attachOffset.offset);
  EXPECT_EQ(carryCode(), kOrig);  // only a carried human needs the patch
}

TEST_F(Carry, HumanSeatedInACarComesWithTheCar) {
  const Addr c = car(), h = human();
  seat(h, c);
  poke(c + entity::moveSpeed.offset, Vec3{1, 2, 3});
  aim(h);
  press(250);
  EXPECT_EQ(heldObj, c);
  EXPECT_EQ(prevHeldObj, h);
  EXPECT_TRUE(carryPatched);
  EXPECT_EQ(attachedTo(c), kPed);
  EXPECT_EQ(attachedTo(h), 0u);
  EXPECT_EQ(vec(c + entity::moveSpeed.offset), (Vec3{0, 0, 0}));
  EXPECT_EQ(carryOfsAddr, c + entity::attachOffset.offset);
  EXPECT_EQ(carryCode(), kOrig);
}

// Only a human has a seat: the same field of an object or a vehicle holding 50 means nothing,
// and the "vehicle" behind it is never written.
TEST_F(Carry, AnObjectOrVehicleWhoseFieldReadsSeatedIsCarriedItself) {
  for (std::uint16_t model : {std::uint16_t{1500}, std::uint16_t{411}}) {
    SCOPED_TRACE(model);
    const Addr thing = entityAt(model, {2500, -1687.5f, 13.5f});
    const Addr garbage = kSpare + 0x30000;
    seat(thing, garbage);
    touch(thing);
    press(250);
    EXPECT_EQ(heldObj, thing);
    EXPECT_FALSE(carryPatched);
    EXPECT_EQ(attachedTo(thing), kPed);
    EXPECT_EQ(attachedTo(garbage), 0u);
    press(250);  // dropped again
  }
}

struct RefusedCase {
  const char* what;
  const char* message;  // "" = silence
};

TEST_F(Carry, TakesThatFindNothingCloseTheHandleAndSaySoWhereThePartSays) {
  const RefusedCase cases[] = {
      {"in a vehicle", ""},
      {"nothing aimed or touched", ""},
      {"touched entity hangs on something", "Invalid Object!"},
      {"the player rides on the touched entity", ""},
      {"marked entity unloaded", "Marked Object is Unloaded!"},
      {"no mark yet", "No Marked Object!"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string what = c.what;
    const Addr thing = car();
    int slot = 250;
    if (what == "in a vehicle") {
      touch(thing);
      drive(car());
    } else if (what == "touched entity hangs on something") {
      touch(thing);
      poke(thing + entity::attachedTo.offset, car());
    } else if (what == "the player rides on the touched entity") {
      touch(thing);
      poke(kPed + entity::attachedTo.offset, thing);
    } else if (what == "marked entity unloaded") {
      markedObj = thing;
      markedSig = thing + 0x800;
      poke(thing + entity::matrix.offset, Addr{0x01390000});
      slot = 257;
    } else if (what == "no mark yet") {
      markedObj = 0;
      slot = 257;
    }
    log();
    press(slot);
    const Log lines = log();
    EXPECT_FALSE(holding);
    EXPECT_EQ(sim_->openHandles(), 0u);
    if (*c.message)
      EXPECT_TRUE(has(lines, shown(c.message)[3]));
    else
      EXPECT_FALSE(std::ranges::any_of(lines, [](const std::string& l) {
        return l.find(sim::hex8(gameAddrs.at(fixed::helpBoxText))) != std::string::npos;
      }));
    drive(0);
    touch(0);
    poke(kPed + entity::attachedTo.offset, Addr{0});
  }
}

TEST_F(Carry, MarkedEntityFarAwayIsCarriedAtItsDistanceOrBrought) {
  for (bool bring : {false, true}) {
    infofrm->moveisCheck->setChecked(bring);
    const Addr c = car(411, {2495, -1587.5f, 13.5f});  // 100 north
    touch(c);
    press(256);  // "Mark"
    EXPECT_EQ(markedObj, c);
    touch(0);
    press(257);
    EXPECT_EQ(heldObj, c);
    EXPECT_FLOAT_EQ(grabDist, bring ? 7.0f : 100.0f);
    press(250);
  }
}

TEST_F(Carry, MarkPrefersTheAimedHumanAndRefusesAnAttachedEntity) {
  const Addr h = human(), c = car();
  aim(h);
  touch(c);
  press(256);
  EXPECT_EQ(markedObj, h);
  EXPECT_TRUE(has(log(), shown("Aimed Human is Marked")[3]));
  aim(0);
  poke(c + entity::attachedTo.offset, h);
  press(256);
  EXPECT_EQ(markedObj, h);
  EXPECT_TRUE(has(log(), shown("Invalid Object!")[3]));
  poke(c + entity::attachedTo.offset, Addr{0});
  press(256);
  EXPECT_EQ(markedObj, c);
  EXPECT_EQ(markedSig, c + 0x800);
  EXPECT_TRUE(has(log(), shown("Object is Marked")[3]));
}

// --- The carried entity's place -------------------------------------------------------------

TEST_F(Carry, EachTickPlacesTheEntityAlongTheCameraFromThePlayersHeading) {
  const Addr c = car();
  touch(c);
  poke(gameAddrs.camHeadingAddr, 1.25f);
  poke(gameAddrs.camPitchAddr, 0.2f);
  poke(kPed + ped::heading2.offset, 0.5f);
  poke(kPed + entity::interiorByte.offset, std::uint8_t{3});
  press(250);
  const CarryPlace place = carryPlace(1.25f, 0.2f, 0.5f, 7.0f, kPi / 2);
  EXPECT_EQ(vec(c + entity::attachOffset.offset), place.offset);
  EXPECT_EQ(vec(c + entity::attachRotation.offset), (Vec3{0, 0, place.roll}));
  EXPECT_EQ(peek<std::uint8_t>(c + entity::interiorByte.offset), 3);

  // Follow the camera off: the direction stays as it was sampled.
  press(262);
  EXPECT_FALSE(followCam);
  poke(gameAddrs.camHeadingAddr, -2.0f);
  poke(kPed + ped::heading2.offset, 0.0f);
  wait(15);
  EXPECT_EQ(vec(c + entity::attachOffset.offset), carryPlace(1.25f, 0.2f, 0.0f, 7.0f, kPi / 2).offset);
}

TEST_F(Carry, DistanceAndRotationRowsActOnlyWhileCarrying) {
  press(251);
  EXPECT_EQ(grabDist, 0.0f);
  EXPECT_EQ(log(), Log{});  // no pause either
  touch(car());
  press(250);
  const std::pair<int, float*> rows[] = {{258, &rotX}, {259, &rotY}, {260, &rotZ}};
  for (auto [slot, value] : rows) {
    const float before = *value;
    press(slot);
    EXPECT_EQ(*value, static_cast<float>(static_cast<double>(before) + 0.39269908f)) << slot;
  }
  press(252);
  EXPECT_EQ(grabDist, 6.5f);
  for (int i = 0; i < 14; ++i) press(252);
  EXPECT_EQ(grabDist, -0.5f);  // behind the player
  press(261);
  EXPECT_EQ(grabDist, 7.0f);
  press(251);
  EXPECT_EQ(grabDist, 7.5f);
}

TEST_F(Carry, ThrowPowerRows) {
  throwPower = 1.0f;
  press(255);
  EXPECT_EQ(throwPower, static_cast<float>(1.0f - 0.1));
  EXPECT_TRUE(has(log(), shown("Power of Throw 0.9")[3]));
  throwPower = 0.1f;
  press(255);
  EXPECT_EQ(throwPower, 0.1f);
  EXPECT_EQ(log(), Log{"sleep 200"});
  press(254);
  EXPECT_EQ(throwPower, static_cast<float>(0.1f + 0.1));
  EXPECT_TRUE(has(log(), shown("Power of Throw 0.2")[3]));
}

// --- Between a human and his vehicle --------------------------------------------------------

TEST_F(Carry, HumanLeavingTheCarriedCarIsCarriedAndTheCarGetsIntoItWhenHeBoards) {
  const Addr c = car(), h = human();
  seat(h, c);
  aim(h);
  press(250);
  ASSERT_EQ(heldObj, c);
  unseat(h);
  wait(15);
  EXPECT_EQ(heldObj, h);
  EXPECT_FALSE(carryPatched);
  EXPECT_EQ(attachedTo(h), kPed);
  EXPECT_EQ(attachedTo(c), 0u);
  EXPECT_EQ(carryCode(), kNops);
  EXPECT_EQ(carryOfsAddr, h + ped::attachOffset.offset);
  seat(h, c);
  wait(15);
  EXPECT_EQ(heldObj, c);
  EXPECT_TRUE(carryPatched);
  EXPECT_EQ(attachedTo(c), kPed);
  EXPECT_EQ(attachedTo(h), 0u);
  EXPECT_EQ(carryCode(), kOrig);
  EXPECT_TRUE(holding);
}

// --- Every ending -------------------------------------------------------------------------------

// How a carry of a human ends, and what each ending leaves: the game's code back, the handle
// closed, Timer10 off; in both versions.
enum class Ending { drop, throwIt, unloaded, playerBoards, detachedByGame, gameGone, versionChange };
struct EndingCase {
  const char* what;
  Ending ending;
  bool human;
};
const EndingCase kEndings[] = {
    {"drop", Ending::drop, true},
    {"throw", Ending::throwIt, true},
    {"carried human unloaded", Ending::unloaded, true},
    {"the game detaches him", Ending::detachedByGame, true},
    {"the game gone", Ending::gameGone, true},
    {"another version chosen", Ending::versionChange, true},
    {"the player gets into the carried car", Ending::playerBoards, false},
};

TEST_F(Carry, EveryEndingLeavesTheGamesCodeAndNoHandle) {
  for (const bool v101 : {false, true}) {
    for (const EndingCase& c : kEndings) {
      SCOPED_TRACE(testing::Message() << c.what << (v101 ? " 1.01" : " 1.0"));
      startGame(v101);
      const Addr thing = c.human ? human() : car();
      if (c.human) {
        aim(thing);
      } else {
        touch(thing);
      }
      poke(thing + entity::turnSpeed.offset, Vec3{1, 1, 1});
      press(250);
      ASSERT_TRUE(holding);
      EXPECT_EQ(carryCode(), c.human ? kNops : kOrig);
      switch (c.ending) {
        case Ending::drop: press(250); break;
        case Ending::throwIt: press(253); break;
        case Ending::unloaded: poke(thing + entity::matrix.offset, Addr{0}); wait(15); break;
        case Ending::detachedByGame: poke(thing + entity::attachedTo.offset, Addr{0}); wait(15); break;
        case Ending::playerBoards: drive(thing); wait(15); break;
        case Ending::gameGone: sim_->stopGame(); wait(15); break;
        case Ending::versionChange: ChangeVersion(!v101); wait(15); ChangeVersion(v101); break;
      }
      if (c.ending == Ending::gameGone) {
        EXPECT_FALSE(holding);
        EXPECT_FALSE(manipProc);
        EXPECT_EQ(sim_->openHandles(), 0u);
        continue;
      }
      if (c.ending == Ending::versionChange) {
        // The carry ends while the other version is chosen: the gate writes nothing into a
        // game that does not run it, neither the code nor the human's attachment, so both
        // stay and the player is told.
        EXPECT_FALSE(holding);
        EXPECT_FALSE(manipProc);
        EXPECT_EQ(sim_->openHandles(), 0u);
        EXPECT_EQ(carryCode(), kNops);
        EXPECT_NE(attachedTo(thing), 0u);
      } else {
        expectIdle();
      }
      if (c.ending == Ending::drop || c.ending == Ending::playerBoards) {
        EXPECT_EQ(attachedTo(thing), 0u);
      }
      if (c.ending == Ending::drop) {
        EXPECT_EQ(vec(thing + entity::turnSpeed.offset), (Vec3{0, 0, 0}));
      }
      drive(0);
      aim(0);
      touch(0);
    }
  }
}

TEST_F(Carry, ThrowSendsTheEntityAlongTheCameraWithThePowerAndNoSpin) {
  const Addr h = human();
  aim(h);
  poke(h + ped::pedFlags.offset, std::uint8_t{0x55});
  poke(h + entity::ignoredCollision.offset, Addr{0x1234});
  poke(h + entity::turnSpeed.offset, Vec3{1, 2, 3});
  press(250);
  poke(gameAddrs.camHeadingAddr, 2.0f);
  poke(gameAddrs.camPitchAddr, 0.3f);
  throwPower = 3.0f;
  press(253);
  EXPECT_EQ(vec(h + entity::moveSpeed.offset), throwSpeed(2.0f, 0.3f, 3.0f));
  EXPECT_EQ(vec(h + entity::turnSpeed.offset), (Vec3{0, 0, 0}));
  EXPECT_EQ(peek<std::uint8_t>(h + ped::pedFlags.offset), 0);
  EXPECT_EQ(peek<Addr>(h + entity::ignoredCollision.offset), 0u);
  EXPECT_EQ(attachedTo(h), 0u);
  expectIdle();
  log();
  press(253);  // nothing carried: nothing happens
  EXPECT_EQ(log(), Log{});
}

// A carried human whose attachment offset the game does not take (his record ends before it)
// is let go on the first tick that fails, not tried again every 15 ms.
TEST_F(Carry, AHumanWhosePlaceCannotBeWrittenIsGivenUpOnce) {
  const Addr h = human();
  aim(h);
  press(250);
  ASSERT_TRUE(holding);
  const Addr offset = h + ped::attachOffset.offset;
  const WritesFailIn cut(*sim_, offset, offset + 24);
  wait(15);
  EXPECT_EQ(attachedTo(h), 0u);
  log();
  wait(150);
  for (const std::string& line : log()) EXPECT_FALSE(line.starts_with("write")) << line;
  expectIdle();
}

// The carry code is never written over code that is neither the game's nor the carry's.
TEST_F(Carry, ForeignCodeAtTheCarrySiteIsLeftAlone) {
  const Bytes foreign(10, 0xEB);
  sim_->game()->memory->poke(gameAddrs.carryCodeAddr, foreign.data(), foreign.size());
  aim(human());
  press(250);
  EXPECT_TRUE(holding);
  EXPECT_EQ(carryCode(), foreign);
  press(250);
  EXPECT_EQ(carryCode(), foreign);
}

}  // namespace
}  // namespace quarnel::test
