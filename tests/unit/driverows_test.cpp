// Driving by hotkey: the speed rows (road vehicles keep their direction of travel, a standing
// one is pushed, locomotives change their track speed towards and away from 0), the turn rows
// once per press or paced while held, and the half turn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "dispatcher/effects.h"
#include "dispatcher/vehicles/drive.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "platform/sim/gameimage.h"

namespace quarnel::test {
namespace {

using namespace dik;

constexpr Addr kCar = plat::kSeedVehicle, kM = plat::kSeedVehicleMatrix;

class DriveRows : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    lastCar = lastCarSig = 0;
    poke<Addr>(gameAddrs.playerVehAddr, kCar);
    facing(1.0f, 0.0f, 0.0f, 1.0f);  // north
    speed(0.0f, 0.0f);
    infofrm->rdelaySpin->setValue(0);
  }
  void facing(float rx, float ry, float fx, float fy) {
    poke(kM + 0x00, rx);
    poke(kM + 0x04, ry);
    poke(kM + 0x10, fx);
    poke(kM + 0x14, fy);
  }
  void speed(float vx, float vy) {
    poke(kCar + 0x44, vx);
    poke(kCar + 0x48, vy);
  }
  float vx() { return peek<float>(kCar + 0x44); }
  float vy() { return peek<float>(kCar + 0x48); }
  void press(int slot, int spin) {
    if (spin) infofrm->row(slot).spin().setValue(spin);
    bind(slot, makeHotkey(F6, F6));
    log();
    pressSlot(slot);
  }
  // The turns (writes of the right vector's X) while the key of the right turn is held.
  int turnsWhileHeld(std::uint64_t ms) {
    int turns = 0;
    down({F6});
    for (std::uint64_t i = 0; i < ms; ++i) {
      wait(1);
      for (const auto& l : log())
        if (l.rfind("write 0x01381800", 0) == 0) ++turns;
    }
    up({F6});
    wait(30);
    return turns;
  }
};

struct RoadCase {
  const char* what;
  int slot, step;
  float vx, vy;          // before
  float wantX, wantY;    // after, as written
};

TEST_F(DriveRows, RoadVehiclesStandingMovingAndReversing) {
  // Facing north: forwards is +Y. Results with the 8-decimal rounding of the moving case.
  const RoadCase cases[] = {
      {"standing, faster: pushed forwards at 1/20", 206, 10, 0, 0, 0.0f, 0.05f},
      {"standing, slower: pushed backwards at 1/10", 207, 10, 0, 0, 0.0f, -0.1f},
      {"below the standstill limit counts as standing", 206, 10, 0.000009f, -0.000009f, 0.0f,
       0.05f},
      {"moving north, +10", 206, 10, 0.0f, 0.5f, -0.00000001f, 0.6f},
      {"reversing south, +10: faster the same way", 206, 10, 0.0f, -0.3f, 0.00000001f, -0.4f},
      {"moving east, -20", 207, 20, 0.5f, 0.0f, 0.3f, 0.0f},
      {"diagonal, +10", 206, 10, 0.3f, 0.3f, 0.37071068f, 0.37071068f},
      {"slow, slowed down below 0: stops", 207, 10, 0.0f, 0.05f, 0.0f, 0.0f},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    speed(c.vx, c.vy);
    press(c.slot, c.step);
    EXPECT_NEAR(vx(), c.wantX, 3e-8);
    EXPECT_NEAR(vy(), c.wantY, 3e-8);
    if (c.wantX == 0.0f) {
      EXPECT_LT(std::fabs(vx()), 1e-8f);
    }
  }
}

// A standing vehicle is pushed along its forward vector at 1/20 (faster) or against it at
// 1/10 (slower), whatever way it faces: a := ArcTan2(-right X, forward X); faster:
// (sin(a + pi/2), cos(a + pi/2)) / 20; slower: (sin(a - pi/2), cos(a - pi/2)) / 10.
TEST_F(DriveRows, StandstillPushFollowsTheForwardVectorAtAnyHeading) {
  constexpr float s = 0.70710678f;  // cos 45 degrees
  const struct {
    const char* what;
    float rx, ry, fx, fy;
    int slot;
    float wantX, wantY;
  } cases[] = {
      {"north, faster", 1, 0, 0, 1, 206, 0.0f, 0.05f},
      {"north, slower", 1, 0, 0, 1, 207, 0.0f, -0.1f},
      {"east, faster", 0, -1, 1, 0, 206, 0.05f, 0.0f},
      {"east, slower", 0, -1, 1, 0, 207, -0.1f, 0.0f},
      {"north-east, faster", s, -s, s, s, 206, 0.035355339f, 0.035355339f},
      {"north-east, slower", s, -s, s, s, 207, -0.070710678f, -0.070710678f},
      {"west, faster", 0, 1, -1, 0, 206, -0.05f, 0.0f},
      {"south-west, slower", -s, s, -s, -s, 207, 0.070710678f, 0.070710678f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    facing(c.rx, c.ry, c.fx, c.fy);
    speed(0.0f, 0.0f);
    press(c.slot, 10);
    EXPECT_NEAR(vx(), c.wantX, 1e-7);
    EXPECT_NEAR(vy(), c.wantY, 1e-7);
  }
}

// The new speed goes into the game as one block of X and Y (8 bytes at +0x44), never half of it
// first: standing, moving and on a locomotive's track alike.
TEST_F(DriveRows, SpeedRowsWriteXAndYAsOneBlock) {
  for (const float v : {0.0f, 0.5f}) {
    SCOPED_TRACE(v);
    speed(v, v);
    press(206, 10);
    const Log lines = log();
    int writes = 0;
    for (const std::string& line : lines)
      if (line.starts_with("write ")) ++writes;
    EXPECT_EQ(writes, 1);
    XY now{vx(), vy()};
    Bytes bytes(8);
    std::memcpy(bytes.data(), &now, 8);
    EXPECT_TRUE(has(lines, W(kCar + 0x44, bytes)));
  }
}

TEST_F(DriveRows, MovingSpeedIsRoundedToEightDecimals) {
  speed(0.123456789f, 0.0f);
  press(206, 1);
  // 0.133456789 -> 0.13345679, the direction (east) kept.
  EXPECT_EQ(vx(), static_cast<float>(roundTo8(static_cast<double>(0.123456789f) + 0.01)));
  EXPECT_EQ(vx(), 0.13345679f);
  EXPECT_DOUBLE_EQ(roundTo8(0.123456789), 0.12345679);
  EXPECT_DOUBLE_EQ(roundTo8(-0.000000016), -0.00000002);
  EXPECT_DOUBLE_EQ(roundTo8(0.000000004), 0.0);
}

struct TrackCase {
  int slot, step;
  float before, after;
};

TEST_F(DriveRows, LocomotivesChangeTheirTrackSpeedTowardsAndAwayFromZero) {
  const TrackCase cases[] = {
      {206, 100, -0.3f, -0.4f},  {207, 100, -0.3f, -0.2f}, {207, 100, -0.05f, 0.0f},
      {206, 100, 0.0f, -0.1f},   // standing: starts the negative way
      {206, 100, 0.3f, 0.4f},    {207, 100, 0.3f, 0.2f},   {207, 100, 0.05f, 0.0f},
      {207, 100, 0.0f, 0.0f},
  };
  for (std::uint16_t model : {std::uint16_t{537}, std::uint16_t{538}}) {
    poke<std::uint16_t>(kCar + 0x22, model);
    for (const TrackCase& c : cases) {
      SCOPED_TRACE(testing::Message() << model << " " << c.slot << " from " << c.before);
      poke(kCar + 0x5A4, c.before);
      speed(0.5f, 0.5f);
      press(c.slot, c.step);
      EXPECT_FLOAT_EQ(peek<float>(kCar + 0x5A4), c.after);
      EXPECT_EQ(vx(), 0.5f);  // the road speed untouched
    }
  }
  // Held: -0.3, -0.2, -0.1, then 0.0 for as long as the key is down.
  poke<std::uint16_t>(kCar + 0x22, 537);
  poke(kCar + 0x5A4, -0.3f);
  infofrm->row(207).spin().setValue(100);
  bind(207, makeHotkey(F6, F6));
  std::vector<float> seen;
  down({F6});
  for (int i = 0; i < 1000; ++i) {
    wait(1);
    const float v = peek<float>(kCar + 0x5A4);
    if (seen.empty() || seen.back() != v) seen.push_back(v);
  }
  up({F6});
  wait(30);
  // The Singles leave a residue of the last tenth before the stop at 0.
  ASSERT_GE(seen.size(), 4u) << testing::PrintToString(seen);
  EXPECT_EQ(seen[0], -0.3f);
  EXPECT_NEAR(seen[1], -0.2f, 1e-6);
  EXPECT_NEAR(seen[2], -0.1f, 1e-6);
  for (std::size_t i = 3; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 0.0f, 1e-7);
  EXPECT_EQ(seen.back(), 0.0f);
  EXPECT_LE(seen.size(), 5u);
}

TEST_F(DriveRows, SpeedRowsOnFootUseTheLastTouchedVehicleExceptInSaMp) {
  poke<Addr>(gameAddrs.playerVehAddr, 0);
  lastCar = kCar;
  lastCarSig = kM;
  speed(0.0f, 0.5f);
  press(206, 10);
  EXPECT_NEAR(vy(), 0.6f, 1e-7);
  startGame(false, true);
  poke<Addr>(gameAddrs.playerVehAddr, 0);
  facing(1.0f, 0.0f, 0.0f, 1.0f);
  speed(0.0f, 0.5f);
  press(206, 10);
  EXPECT_EQ(vy(), 0.5f);
  // The turn rows still act there.
  press(151, 0);
  EXPECT_NEAR(vy(), -0.5f, 1e-7);
}

TEST_F(DriveRows, NoWriteFromSpeedsThatAreNoNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float bad : {nan, inf}) {
    speed(bad, 0.5f);
    press(206, 10);
    for (const auto& l : log()) EXPECT_EQ(l.rfind("write", 0), std::string::npos) << l;
    press(205, 90);
    for (const auto& l : log()) EXPECT_EQ(l.rfind("write", 0), std::string::npos) << l;
  }
  // A matrix that gives no heading.
  speed(0.0f, 0.0f);
  poke(kM + 0x00, nan);
  press(205, 90);
  for (const auto& l : log()) EXPECT_EQ(l.rfind("write", 0), std::string::npos) << l;
}

TEST_F(DriveRows, TurnsTurnTheBodyAndTheMotionClockwiseForPositiveDegrees) {
  speed(0.0f, 0.5f);
  press(205, 90);  // right: now facing east, moving east
  EXPECT_NEAR(peek<float>(kM + 0x00), 0.0f, 2e-7);  // the factor is not quite 180/pi
  EXPECT_EQ(peek<float>(kM + 0x04), -1.0f);
  EXPECT_EQ(peek<float>(kM + 0x10), 1.0f);
  EXPECT_NEAR(peek<float>(kM + 0x14), 0.0f, 2e-7);
  EXPECT_NEAR(vx(), 0.5f, 1e-7);
  EXPECT_NEAR(vy(), 0.0f, 1e-7);
  press(204, 90);  // left again: north
  EXPECT_NEAR(peek<float>(kM + 0x00), 1.0f, 1e-7);
  EXPECT_NEAR(peek<float>(kM + 0x14), 1.0f, 1e-7);
  EXPECT_NEAR(vy(), 0.5f, 1e-7);
  // The half turn twice: the heading back.
  press(151, 0);
  EXPECT_NEAR(peek<float>(kM + 0x14), -1.0f, 1e-7);
  EXPECT_NEAR(vy(), -0.5f, 1e-7);
  press(151, 0);
  EXPECT_NEAR(peek<float>(kM + 0x14), 1.0f, 1e-7);
  EXPECT_NEAR(peek<float>(kM + 0x00), 1.0f, 1e-7);
}

TEST_F(DriveRows, TurnBeyondAFullCircleIsAFullCircle) {
  ASSERT_TRUE(findGameWindow(ByTitle::No));
  facing(0.6f, -0.8f, 0.8f, 0.6f);
  TurnVehicle(720);
  const float rx = peek<float>(kM + 0x00), fy = peek<float>(kM + 0x14);
  facing(0.6f, -0.8f, 0.8f, 0.6f);
  TurnVehicle(360);
  EXPECT_EQ(peek<float>(kM + 0x00), rx);
  EXPECT_EQ(peek<float>(kM + 0x14), fy);
  EXPECT_NEAR(rx, 0.6f, 1e-6);
}

TEST_F(DriveRows, PacedTurnsOncePerDelayWhileHeldAndOncePerPressWithoutDelay) {
  bind(205, makeHotkey(F6, F6));
  infofrm->row(205).spin().setValue(10);
  infofrm->rdelaySpin->setValue(500);
  log();
  const int paced = turnsWhileHeld(2000);
  EXPECT_GE(paced, 4);
  EXPECT_LE(paced, 5);
  EXPECT_FALSE(turnRightReady);  // cleared by the last act, until the pacer runs out
  wait(600);
  EXPECT_TRUE(turnRightReady);
  EXPECT_FALSE(mainfrm->Timer7.enabled());
  infofrm->rdelaySpin->setValue(0);
  log();
  EXPECT_EQ(turnsWhileHeld(2000), 1);
  EXPECT_FALSE(turnRightReady);
  // After a press without delay, the first press with one turns only when its delay is over.
  infofrm->rdelaySpin->setValue(300);
  log();
  down({F6});
  wait(290);
  int turns = 0;
  for (const auto& l : log())
    if (l.rfind("write 0x01381800", 0) == 0) ++turns;
  EXPECT_EQ(turns, 0);
  wait(60);
  for (const auto& l : log())
    if (l.rfind("write 0x01381800", 0) == 0) ++turns;
  EXPECT_EQ(turns, 1);
  up({F6});
  wait(30);
}

// A delay typed past its least end, still in the edit, is that end (no delay) for both its
// readers: the turn itself and the dispatcher's choice of a release wait. Held, it turns once.
TEST_F(DriveRows, ADelayTypedBelowZeroTurnsOncePerPress) {
  bind(205, makeHotkey(F6, F6));
  infofrm->row(205).spin().setValue(10);
  infofrm->rdelaySpin->userSetText("-1");
  log();
  EXPECT_EQ(turnsWhileHeld(500), 1);
  EXPECT_FALSE(mainfrm->Timer7.enabled());
}

TEST_F(DriveRows, TheLeftRowPacesWithItsOwnTimer) {
  bind(204, makeHotkey(F7, F7));
  infofrm->row(204).spin().setValue(10);
  infofrm->rdelaySpin->setValue(400);
  down({F7});
  wait(20);
  EXPECT_TRUE(mainfrm->Timer8.enabled());
  EXPECT_FALSE(mainfrm->Timer7.enabled());
  EXPECT_EQ(mainfrm->Timer8.interval(), 400u);
  EXPECT_FALSE(turnLeftReady);
  EXPECT_TRUE(turnRightReady);
  up({F7});
  wait(500);
  EXPECT_TRUE(turnLeftReady);
}

}  // namespace
}  // namespace quarnel::test
