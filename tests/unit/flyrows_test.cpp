// The jet pack's rows: the six held rows move the flying player (or his vehicle) through one
// handle kept while the key is down, and only while the jet pack is on; the speed rows step
// through the thirteen speeds with their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "dispatcher/movegeometry.h"
#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "platform/sim/gameimage.h"

namespace quarnel::test {
namespace {

using namespace dik;

class FlyRows : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    jetPackSpeed = 2.0f;
    poke(gameAddrs.camHeadingAddr, 0.8f);
    poke(gameAddrs.camPitchAddr, 0.4f);
    poke(gameAddrs.flyZAddr, 50.0f);
    log();
  }
  void jetPack(bool on) { poke(gameAddrs.flyFlagAddr, static_cast<std::uint8_t>(on ? 1 : 0)); }
  Vec3 pedPos() { return peek<Vec3>(plat::kSeedPedMatrix + matrix::pos.offset); }
  Vec3 carPos() { return peek<Vec3>(plat::kSeedVehicleMatrix + matrix::pos.offset); }
  float height() { return peek<float>(gameAddrs.flyZAddr); }
  // The row's key held for `ticks` dispatcher ticks, then released.
  void fly(int slot, int ticks) {
    bind(slot, makeHotkey(F6, F6));
    down({F6});
    wait(15 * ticks);
    up({F6});
    wait(30);
  }
};

TEST_F(FlyRows, WithTheJetPackOffNothingMovesAndTheHandleStillCloses) {
  jetPack(false);
  for (int slot : {165, 289, 242, 290, 169, 170}) {
    SCOPED_TRACE(slot);
    fly(slot, 3);
    EXPECT_EQ(log(), (Log{openLine(), closeLine()}));
    EXPECT_EQ(pedPos().x, plat::kSeedX);
    EXPECT_EQ(height(), 50.0f);
  }
}

// Without the flyer or its matrix (no ped, his matrix 0 or unmapped, in a vehicle whose pointer is 0 or
// leads into memory the game has not mapped, the vehicle's matrix 0) the rows that move it
// write nothing, the height included; straight up and down need nothing of the flyer.
TEST_F(FlyRows, WithoutTheFlyerOrItsMatrixTheCameraRowsWriteNothing) {
  constexpr Addr kPed = plat::kSeedPed, kCar = plat::kSeedVehicle;
  struct Case {
    const char* what;
    Addr ped = kPed, pedMatrix = plat::kSeedPedMatrix;
    bool inVehicle = false;
    Addr vehicle = kCar, carMatrix = plat::kSeedVehicleMatrix;
  } cases[] = {
      {"no ped", 0},
      {"the ped unmapped", 0x7F000000},
      {"his matrix 0", kPed, 0},
      {"his matrix unmapped", kPed, 0x7F000000},  // its place unread: no height step alone
      {"in a vehicle, its pointer 0", kPed, plat::kSeedPedMatrix, true, 0},
      {"in a vehicle, its pointer unmapped", kPed, plat::kSeedPedMatrix, true, 0x7F000000},
      {"in a vehicle, its matrix 0", kPed, plat::kSeedPedMatrix, true, kCar, 0},
  };
  jetPack(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startGame(false);
    jetPack(true);
    poke(gameAddrs.flyZAddr, 50.0f);
    poke(gameAddrs.playerPedAddr, c.ped);
    poke(kPed + entity::matrix.offset, c.pedMatrix);
    poke(kCar + entity::matrix.offset, c.carMatrix);
    if (c.inVehicle) {
      poke(kPed + ped::stateWord.offset, std::int32_t{ped::stateInVehicle});
      poke(kPed + ped::vehicle.offset, c.vehicle);
    }
    log();
    for (int slot : {165, 289, 242, 290}) {
      fly(slot, 2);
      EXPECT_EQ(log(), (Log{openLine(), closeLine()})) << slot;
    }
    fly(169, 1);
    EXPECT_GT(height(), 50.0f);
  }
}

// Each row's move per tick, added up over three ticks in Singles as the game keeps them.
TEST_F(FlyRows, EveryHeldRowMovesByItsStepOnEveryTick) {
  jetPack(true);
  const struct {
    int slot;
    FlyDir dir;
  } rows[] = {{165, FlyDir::along},     {289, FlyDir::against}, {242, FlyDir::alongFlat},
              {290, FlyDir::againstFlat}, {169, FlyDir::up},    {170, FlyDir::down}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.slot);
    const Vec3 before = pedPos();
    const float z = height();
    const FlyMove m = flyMove(row.dir, 0.8f, 0.4f, 2.0f);
    fly(row.slot, 3);
    float x = before.x, y = before.y, h = z;
    for (int i = 0; i < 3; ++i) x += m.dx, y += m.dy, h += m.dz;
    EXPECT_EQ(pedPos().x, x);
    EXPECT_EQ(pedPos().y, y);
    EXPECT_EQ(pedPos().z, before.z);  // the height is the fly routine's
    EXPECT_EQ(height(), h);
    const Log lines = log();
    EXPECT_EQ(std::ranges::count(lines, openLine()), 1);
    EXPECT_EQ(std::ranges::count(lines, closeLine()), 1);
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

// A camera heading or pitch, or a held height, that is no number moves nothing: neither the
// player's X and Y nor the fly height get a NaN or an infinity, nor does the other part of
// the same step go. Rows that do not use the value move as before (the flat rows ignore the
// pitch and the height, the vertical rows the camera).
TEST_F(FlyRows, ValuesThatAreNoNumberMoveNothing) {
  jetPack(true);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    Addr at;
    float value;
    std::vector<int> still, moving;  // rows that write nothing, rows whose move still goes
  } cases[] = {
      {"heading NaN", gameAddrs.camHeadingAddr, nan, {165, 289, 242, 290}, {169, 170}},
      {"heading inf", gameAddrs.camHeadingAddr, inf, {165, 289, 242, 290}, {169, 170}},
      {"pitch NaN", gameAddrs.camPitchAddr, nan, {165, 289}, {242, 290, 169, 170}},
      {"height NaN", gameAddrs.flyZAddr, nan, {165, 289, 169, 170}, {242, 290}},
      {"height -inf", gameAddrs.flyZAddr, -inf, {165, 289, 169, 170}, {242, 290}},
  };
  // The writes of one tick of `slot` with the case's value in the game.
  const auto writesOf = [&](const auto& c, int slot) {
    poke(gameAddrs.camHeadingAddr, 0.8f);
    poke(gameAddrs.camPitchAddr, 0.4f);
    poke(gameAddrs.flyZAddr, 50.0f);
    poke(c.at, c.value);
    log();
    fly(slot, 1);
    const Log lines = log();
    return std::ranges::count_if(lines,
                                 [](const std::string& l) { return l.starts_with("write "); });
  };
  for (const auto& c : cases) {
    for (const int slot : c.still) EXPECT_EQ(writesOf(c, slot), 0) << c.what << ", row " << slot;
    for (const int slot : c.moving) EXPECT_EQ(writesOf(c, slot), 1) << c.what << ", row " << slot;
  }
  EXPECT_TRUE(std::isfinite(pedPos().x) && std::isfinite(pedPos().y));
}

TEST_F(FlyRows, FlyUpAtSpeedOneRaisesOneUnitATickAboutSixtySixASecond) {
  jetPack(true);
  jetPackSpeed = 1.0f;
  fly(169, 66);
  EXPECT_FLOAT_EQ(height(), 116.0f);
}

TEST_F(FlyRows, InAVehicleTheCameraRowsMoveTheVehicle) {
  jetPack(true);
  poke(plat::kSeedPed + ped::state.offset, std::uint32_t{50});
  poke(plat::kSeedPed + ped::vehicle.offset, plat::kSeedVehicle);
  const Vec3 car = carPos(), self = pedPos();
  fly(242, 1);
  const FlyMove m = flyMove(FlyDir::alongFlat, 0.8f, 0.4f, 2.0f);
  EXPECT_EQ(carPos().x, car.x + m.dx);
  EXPECT_EQ(carPos().y, car.y + m.dy);
  EXPECT_EQ(pedPos().x, self.x);
}

TEST_F(FlyRows, SwitchingTheJetPackOnWhileTheKeyIsHeldMovesFromTheNextTick) {
  jetPack(false);
  bind(169, makeHotkey(F6, F6));
  down({F6});
  wait(30);
  EXPECT_EQ(height(), 50.0f);
  jetPack(true);
  wait(15);
  EXPECT_EQ(height(), 52.0f);
  up({F6});
  wait(30);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

// The game goes while the key is held: the kept handle is closed at once, and a new game is
// opened afresh by the next tick, not written through the old handle.
TEST_F(FlyRows, TheGameGoneWhileHeldClosesTheKeptHandle) {
  jetPack(true);
  bind(169, makeHotkey(F6, F6));
  down({F6});
  wait(30);
  ASSERT_EQ(sim_->openHandles(), 1u);
  sim_->stopGame();
  wait(15);
  EXPECT_EQ(sim_->openHandles(), 0u);
  startGame(false);
  jetPack(true);
  poke(gameAddrs.flyZAddr, 50.0f);
  log();
  wait(15);
  EXPECT_EQ(height(), 52.0f);
  up({F6});
  wait(30);
  const Log lines = log();
  EXPECT_EQ(std::ranges::count(lines, openLine()), 1);
  EXPECT_EQ(std::ranges::count(lines, closeLine()), 1);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(FlyRows, SpeedRowsStepWithTheirMessagesAndStayQuietAtTheEnds) {
  struct Case {
    int slot;
    float from, to;
    const char* message;  // "" = none
  };
  const Case cases[] = {
      {166, 0.75f, 1.0f, "Increase Jet Pack Speed (1X)"},
      {166, 1.0f, 2.0f, "Increase Jet Pack Speed (2X)"},
      {166, 0.25f, 0.5f, "Increase Jet Pack Speed (0.5X)"},
      {166, 10.0f, 10.0f, ""},
      {167, 2.0f, 1.0f, "Decrease Jet Pack Speed (1X)"},
      {167, 1.0f, 0.75f, "Decrease Jet Pack Speed (0.75X)"},
      {167, 0.25f, 0.25f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " from " << c.from);
    jetPackSpeed = c.from;
    bind(c.slot, makeHotkey(LControl, F6));  // F6 alone is a coordinate row's
    pressSlot(c.slot);
    EXPECT_EQ(jetPackSpeed, c.to);
    EXPECT_EQ(log(), *c.message ? shown(c.message) : Log{});
  }
  sim_->setDecimalSeparator(',');
  jetPackSpeed = 0.5f;
  pressSlot(166);
  EXPECT_EQ(log(), shown("Increase Jet Pack Speed (0,75X)"));
}

}  // namespace
}  // namespace quarnel::test
