// The overlay timer: the six text-draw records it writes after a tick (speed, vehicle health
// and its colour, the four coordinate lines) through the kept handles, the game in the back or
// gone, and the three rows that move the overlays with the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dispatcher/hud/overlay.h"
#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "info/info.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "platform/sim/gameimage.h"

namespace quarnel::test {
namespace {

using namespace dik;

constexpr Addr kSpeedoAt = 0xA9263C, kHealthAt = 0xA92680;
constexpr Addr kCoordsAt[] = {0xA926C4, 0xA92708, 0xA9274C, 0xA92790};
constexpr Addr kVehicle = plat::kSeedVehicle, kPed = plat::kSeedPed;

std::string record(Addr at, const TTextDraw& draw) {
  return "write " + sim::hex8(at) + " " + sim::hexBytes(&draw, sizeof draw);
}

class Overlay : public DispatcherTest {
 protected:
  // The vehicle's health only where a test asks for it.
  void SetUp() override {
    DispatcherTest::SetUp();
    infofrm->showcarhCheck->setChecked(false);
    showCarHealth = false;
  }
  void inVehicle(bool in) { poke<Addr>(gameAddrs.playerVehAddr, in ? kVehicle : 0); }
  void speedOf(Addr entity, Vec3 v) { poke(entity + entity::moveSpeed.offset, v); }
  void healthOf(float h) { poke(kVehicle + vehicle::health.offset, h); }
  void speedometerOn() {
    ASSERT_EQ(infofrm->onoff(1078), trOn);
    log();
  }
  void coordinatesOn() {
    ASSERT_EQ(infofrm->onoff(1091), trOn);
    log();
  }
  Log tick() {
    wait(50);
    return log();
  }
  // The template with the number and, for the health line, the colour the tick gives it.
  static TTextDraw with(TTextDraw draw, std::int32_t number) {
    draw.number = number;
    return draw;
  }
  static TTextDraw colored(TTextDraw draw, std::int32_t number, std::uint8_t r, std::uint8_t g,
                           std::uint8_t b, std::uint8_t a) {
    draw.number = number;
    draw.red = r, draw.green = g, draw.blue = b, draw.alpha = a;
    return draw;
  }
};

// --- The speedometer and the vehicle's health ------------------------------------------------------

TEST_F(Overlay, SpeedIsTheLengthOfTheSpeedVectorTimes170RoundedHalfToEven) {
  struct Case {
    Vec3 v;
    std::int32_t shown;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {{1, 0, 0}, 170},          {{0.5f, 0, 0}, 85},   {{0.3f, 0.4f, 0}, 85},
      {{0, 0, -1}, 170},         {{0, 0, 0}, 0},       {{0.25f, 0, 0}, 42},  // 42.5: even
      {{inf, 0, 0}, INT32_MAX},  {{NAN, 0, 0}, 0},     {{1e30f, 0, 0}, INT32_MAX},
  };
  inVehicle(true);
  speedometerOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    speedOf(kVehicle, c.v);
    EXPECT_EQ(tick(), Log{record(kSpeedoAt, with(speedoDraw, c.shown))});
    EXPECT_EQ(speedoDraw.number, c.shown);
  }
}

TEST_F(Overlay, TheHealthLineRunsFromRedToGreen) {
  struct Case {
    float health;
    std::int32_t shown;
    std::uint8_t red, green;
    bool ownBlueAndAlpha;  // between 250 and 1000 the template keeps its blue and alpha
  };
  const Case cases[] = {
      {1000, 1000, 5, 250, true},     {999.5f, 1000, 5, 250, true},  // 999.5 rounds to even
      {625, 625, 130, 125, true},     {250, 250, 255, 0, true},
      {253, 253, 254, 1, true},       {998.5f, 998, 6, 249, true},
      {1001, 1001, 0, 255, false},    {1e12f, INT32_MAX, 0, 255, false},
      {249, 249, 255, 0, false},      {-50, -50, 255, 0, false},
      {NAN, 0, 255, 0, false},
  };
  infofrm->showcarhCheck->setChecked(true);
  showCarHealth = true;
  inVehicle(true);
  speedOf(kVehicle, {0, 0, 0});
  speedometerOn();
  const std::uint8_t ownBlue = carHealthDraw.blue, ownAlpha = carHealthDraw.alpha;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    // Each case from the template as the speedometer's switch-on left it.
    carHealthDraw.blue = ownBlue, carHealthDraw.alpha = ownAlpha;
    healthOf(c.health);
    const TTextDraw expected =
        c.ownBlueAndAlpha ? colored(carHealthDraw, c.shown, c.red, c.green, ownBlue, ownAlpha)
                          : colored(carHealthDraw, c.shown, c.red, c.green, 0, 255);
    EXPECT_EQ(tick(), (Log{record(kHealthAt, expected), record(kSpeedoAt, with(speedoDraw, 0))}));
  }
}

TEST_F(Overlay, OnFootTheSlotsAreBlankUnlessTheSpeedometerMeasuresOnFoot) {
  inVehicle(false);
  speedOf(kPed, {0, 0.5f, 0});
  infofrm->showcarhCheck->setChecked(true);
  showCarHealth = true;
  speedometerOn();
  // On foot without the option: both blank.
  EXPECT_EQ(tick(), (Log{record(kSpeedoAt, emptyDraw), record(kHealthAt, emptyDraw)}));
  // With it: the ped's speed, the health slot blank (and the speedometer's written again).
  footSpeed = true;
  EXPECT_EQ(tick(), (Log{record(kSpeedoAt, emptyDraw), record(kHealthAt, emptyDraw),
                         record(kSpeedoAt, with(speedoDraw, 85))}));
  // Without the health line its slot is not written at all.
  showCarHealth = false;
  EXPECT_EQ(tick(), (Log{record(kSpeedoAt, with(speedoDraw, 85))}));
  inVehicle(true);
  speedOf(kVehicle, {1, 0, 0});
  EXPECT_EQ(tick(), (Log{record(kSpeedoAt, with(speedoDraw, 170))}));
}

// --- The coordinates ---------------------------------------------------------------------------------

TEST_F(Overlay, FourCoordinateLinesTenApartUnderCoordsY) {
  struct Case {
    Vec3 pos;
    std::int32_t interior;
    float y;
    std::int32_t x, yShown, z;
  };
  const Case cases[] = {
      {{2495, -1687.5f, 13.5f}, 0, 220, 2495, -1688, 14},  // halves to even
      {{0.5f, 1.5f, -2.5f}, 3, 100, 0, 2, -2},
      {{NAN, 1e20f, -1e20f}, -1, 2, 0, INT32_MAX, INT32_MIN},
  };
  coordinatesOn();
  const Addr matrix = peek<Addr>(kPed + entity::matrix.offset);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    poke(matrix + matrix::pos.offset, c.pos);
    poke(kPed + entity::interior.offset, c.interior);
    coordsY = c.y;
    const std::int32_t numbers[] = {c.x, c.yShown, c.z, c.interior};
    Log expected;
    TTextDraw line = coordsDraw;
    for (int i = 0; i < 4; ++i) {
      line.number = numbers[i];
      line.y = c.y + 10.0f * static_cast<float>(i);
      expected.push_back(record(kCoordsAt[i], line));
    }
    EXPECT_EQ(tick(), expected);
  }
}

TEST_F(Overlay, BothOverlaysInOneTickSpeedometerFirst) {
  inVehicle(true);
  speedOf(kVehicle, {0.5f, 0, 0});
  speedometerOn();
  coordinatesOn();
  const Log lines = tick();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], record(kSpeedoAt, with(speedoDraw, 85)));
  EXPECT_EQ(lines[1].substr(0, 16), "write 0x00A926C4");
}

TEST_F(Overlay, Version101MovesTheSlotsByItsOffset) {
  startGame(true);
  inVehicle(true);
  speedOf(kVehicle, {1, 0, 0});
  speedometerOn();
  EXPECT_EQ(tick(), Log{record(kSpeedoAt + 0x2680, with(speedoDraw, 170))});
}

// --- The game in the back or gone -------------------------------------------------------------

TEST_F(Overlay, TheGameInTheBackKeepsWhatTheSlotsShow) {
  inVehicle(true);
  speedOf(kVehicle, {1, 0, 0});
  speedometerOn();
  coordinatesOn();
  sim_->setGameForeground(false);
  EXPECT_EQ(tick(), Log{});
  EXPECT_TRUE(mainfrm->Timer9.enabled());
  sim_->setGameForeground(true);
  EXPECT_EQ(tick().size(), 5u);
}

TEST_F(Overlay, TheGameGoneEndsBothOverlaysAndClosesBothHandles) {
  speedometerOn();
  coordinatesOn();
  ASSERT_EQ(sim_->openHandles(), 2u);
  sim_->stopGame();
  EXPECT_EQ(tick(), (Log{closeLine(), closeLine()}));
  EXPECT_FALSE(speedoOn);
  EXPECT_FALSE(coordsOn);
  EXPECT_FALSE(speedoProc);
  EXPECT_FALSE(coordsProc);
  EXPECT_FALSE(mainfrm->Timer9.enabled());
  EXPECT_EQ(sim_->openHandles(), 0u);
  // A new game: nothing comes back by itself.
  startGame(false);
  EXPECT_EQ(tick(), Log{});
}

// An overlay switched on, off and on again over many ticks leaves no handle behind.
TEST_F(Overlay, TheTimerRunsOnlyWhileAnOverlayIsOn) {
  EXPECT_FALSE(mainfrm->Timer9.enabled());
  speedometerOn();
  EXPECT_TRUE(mainfrm->Timer9.enabled());
  tick();
  EXPECT_EQ(infofrm->onoff(1078), trOff);
  EXPECT_FALSE(mainfrm->Timer9.enabled());
  log();
  EXPECT_EQ(tick(), Log{});
  EXPECT_EQ(sim_->openHandles(), 0u);
}

// --- The rows that move the overlays -----------------------------------------------------------

class OverlayRows : public Overlay {};

TEST_F(OverlayRows, TheSpeedometerMovesByHalfTheCountsWithinItsBounds) {
  inVehicle(true);
  speedometerOn();
  mainfrm->Timer9.setEnabled(false);  // only the rows' events
  moveOnce(237, 3, -5);
  EXPECT_EQ(speedoDraw.x, 576.5f);
  EXPECT_EQ(speedoDraw.y, 277.5f);
  EXPECT_EQ(log(), (Log{openLine(), closeLine()})) << "the vehicle looked up";
  moveOnce(237, -100000, -100000);
  EXPECT_EQ(speedoDraw.x, 30.0f);
  EXPECT_EQ(speedoDraw.y, 2.0f);
  moveOnce(237, 100000, 100000);
  EXPECT_EQ(speedoDraw.x, 610.0f);
  EXPECT_EQ(speedoDraw.y, 430.0f);
  // On foot it stays, unless the speedometer measures on foot; then the game is not opened.
  inVehicle(false);
  log();
  moveOnce(237, -20, -20);
  EXPECT_EQ(speedoDraw.x, 610.0f);
  EXPECT_EQ(log(), (Log{openLine(), closeLine()}));
  footSpeed = true;
  moveOnce(237, -20, -20);
  EXPECT_EQ(speedoDraw.x, 600.0f);
  EXPECT_EQ(speedoDraw.y, 420.0f);
  EXPECT_EQ(log(), Log{});
}

TEST_F(OverlayRows, TheHealthLineMovesOnlyInAVehicle) {
  inVehicle(true);
  speedometerOn();
  mainfrm->Timer9.setEnabled(false);
  moveOnce(241, -100000, 100000);
  EXPECT_EQ(carHealthDraw.x, 25.0f);
  EXPECT_EQ(carHealthDraw.y, 435.0f);
  moveOnce(241, 100000, -100000);
  EXPECT_EQ(carHealthDraw.x, 610.0f);
  EXPECT_EQ(carHealthDraw.y, 2.0f);
  footSpeed = true;
  inVehicle(false);
  moveOnce(241, -50, 50);
  EXPECT_EQ(carHealthDraw.x, 610.0f) << "on foot, even measuring on foot";
  EXPECT_EQ(carHealthDraw.y, 2.0f);
}

TEST_F(OverlayRows, TheCoordinatesMoveWithoutTheGameAndTheirLastLineStaysOnScreen) {
  coordinatesOn();
  mainfrm->Timer9.setEnabled(false);
  const float x = coordsDraw.x, y = coordsY;  // where the panel put them
  moveOnce(292, 7, 1);
  EXPECT_EQ(coordsDraw.x, x + 3.5f);
  EXPECT_EQ(coordsY, y + 0.5f);
  EXPECT_EQ(log(), Log{});
  moveOnce(292, 100000, 100000);
  EXPECT_EQ(coordsDraw.x, 610.0f);
  EXPECT_EQ(coordsY, 405.0f);
  moveOnce(292, -100000, -100000);
  EXPECT_EQ(coordsDraw.x, 25.0f);
  EXPECT_EQ(coordsY, 2.0f);
  moveOnce(292, 0, 100000);
  mainfrm->Timer9.setEnabled(true);
  const Log lines = tick();
  ASSERT_EQ(lines.size(), 4u);
  TTextDraw last = coordsDraw;
  last.y = 435.0f;
  last.number = 0;  // the seeded ped's interior
  EXPECT_EQ(lines[3], record(kCoordsAt[3], last));
}

TEST_F(OverlayRows, NothingMovesWhileTheOverlayIsOff) {
  inVehicle(true);
  footSpeed = true;
  const TTextDraw speedo = speedoDraw, health = carHealthDraw, coords = coordsDraw;
  const float y = coordsY;
  moveOnce(237, 10, 10);
  moveOnce(241, 10, 10);
  moveOnce(292, 10, 10);
  EXPECT_EQ(speedoDraw.x, speedo.x);
  EXPECT_EQ(carHealthDraw.x, health.x);
  EXPECT_EQ(coordsDraw.x, coords.x);
  EXPECT_EQ(coordsY, y);
  EXPECT_EQ(log(), Log{}) << "no game opened";
}

}  // namespace
}  // namespace quarnel::test
