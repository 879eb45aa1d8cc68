// Bring my last vehicle (with and without the freeze, a second press letting go), take me to
// it, land the people of a vehicle, and the Packer: attach by contact or to the last Packer,
// let go, and let go of the last attached one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "dispatcher/effects.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "platform/sim/gameimage.h"
#include "x86/game_code.h"

namespace quarnel::test {
namespace {

using namespace dik;

constexpr Addr kPed = plat::kSeedPed, kPedM = plat::kSeedPedMatrix;
constexpr Addr kCar = plat::kSeedVehicle, kCarM = plat::kSeedVehicleMatrix;
constexpr Addr kOther = 0x01384000, kOtherM = 0x01384800;  // a Packer, or a passenger

class LastVehicleRows : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    poke<Addr>(gameAddrs.playerVehAddr, 0);
    poke<Addr>(kPed + 0x58C, kCar);
    poke(kPed + 0x558, 0.0f);
    poke<std::int32_t>(kPed + 0x2F, 3);
    infofrm->frlastcarCheck->setChecked(false);
    freezeOn = false;
    frozenEnt = 0;
    lastAttached = lastAttachedSig = 0;
    lastPacker = lastPackerSig = 0;
    lastCar = lastCarSig = 0;
  }
  Log press(int slot) {
    bind(slot, makeHotkey(F6, F6));
    log();
    pressSlot(slot);
    return log();
  }
  Log silent() { return {openLine(), closeLine()}; }
  static Bytes zeros(std::size_t n) { return Bytes(n, 0); }
  template <class... T>
  static Log cat(const Log& a, T... more) {
    Log out = a;
    (out.insert(out.end(), more.begin(), more.end()), ...);
    return out;
  }
};

TEST_F(LastVehicleRows, BringPutsTheCarFourUnitsAlongTheHeadingWithoutFreeze) {
  const auto h = static_cast<float>(0.0f + std::numbers::pi / 2);
  const float cx = std::cos(h), sy = std::sin(h);
  const Vec3 at{static_cast<float>(plat::kSeedX + 4.0 * std::cos(h)),
                static_cast<float>(plat::kSeedY + 4.0 * std::sin(h)), plat::kSeedZ};
  EXPECT_EQ(press(232),
            cat(Log{openLine(), W(kCarM + 0x30, at), W(kCarM + 0x00, cx), W(kCarM + 0x04, sy),
                    W(kCarM + 0x10, -sy), W(kCarM + 0x14, cx), W(kCarM + 0x08, zeros(8)),
                    W(kCarM + 0x18, zeros(8))},
                shown("Bring My Last Car to Me"),
                Log{W(kCar + 0x44, Vec3{0.0f, 0.0f, -0.02f}), W(kCar + 0x50, Vec3{}),
                    W(kCar + 0x2F, std::int32_t{3}), closeLine()}));
  EXPECT_FALSE(freezeOn);
  EXPECT_NEAR(peek<float>(kCarM + 0x34), plat::kSeedY + 4.0f, 1e-4);
}

TEST_F(LastVehicleRows, BringWithFreezeHoldsItThenReleasesThenBringsAgain) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    poke<Addr>(gameAddrs.playerVehAddr, 0);
    poke<Addr>(kPed + 0x58C, kCar);
    infofrm->frlastcarCheck->setChecked(true);
    const auto hookBytes = v101 ? std::span<const std::uint8_t>(x86::caveHook101)
                                : std::span<const std::uint8_t>(x86::caveHook10);
    const std::string hook = W(gameAddrs.caveHookAddr, Bytes(hookBytes.begin(), hookBytes.end()));
    Log first = press(232);
    EXPECT_TRUE(has(first, hook)) << "cave installed";
    EXPECT_TRUE(has(first, W(gameAddrs.frozenEntAddr, kCar)));
    EXPECT_TRUE(has(first, W(gameAddrs.freezeFlagAddr, std::uint8_t{1})));
    EXPECT_EQ(has(first, W(Addr{0x857611}, std::uint8_t{0})), !v101);  // the kind byte: 1.0 only
    const Log message = shown("Bring My Last Car to Me and Freeze");
    EXPECT_TRUE(has(first, message[3]));
    EXPECT_TRUE(freezeOn);
    EXPECT_EQ(frozenEnt, kCar);
    // Second press: let go, nothing moved.
    EXPECT_EQ(press(232), cat(Log{openLine(), W(gameAddrs.freezeFlagAddr, std::uint8_t{0})},
                              shown("Unfreeze Car/Player"), Log{closeLine()}));
    EXPECT_FALSE(freezeOn);
    // Third: brought and held again, the cave not written twice.
    Log third = press(232);
    EXPECT_FALSE(has(third, hook));
    EXPECT_TRUE(has(third, W(gameAddrs.freezeFlagAddr, std::uint8_t{1})));
    EXPECT_TRUE(freezeOn);
    press(232);
    sim_->stopGame();
  }
}

TEST_F(LastVehicleRows, BringAndTakeDoNothingInAVehicleOrWithoutALastVehicle) {
  for (int slot : {232, 293}) {
    SCOPED_TRACE(slot);
    poke<Addr>(gameAddrs.playerVehAddr, kCar);
    EXPECT_EQ(press(slot), silent());
    poke<Addr>(gameAddrs.playerVehAddr, 0);
    poke<Addr>(kPed + 0x58C, 0);
    EXPECT_EQ(press(slot), silent());
    poke<Addr>(kPed + 0x58C, kCar);
  }
}

TEST_F(LastVehicleRows, TakeMePutsThePlayerThreeUnitsBesideTheCarsLeftSide) {
  // The car faces north at (x + 5, y, z): its left is west.
  EXPECT_EQ(press(293),
            cat(Log{openLine(), W(kPedM + 0x30, Vec3{plat::kSeedX + 2.0f, plat::kSeedY,
                                                     plat::kSeedZ + 0.2f})},
                shown("Take Me to My Last Vehicle"), Log{closeLine()}));
}

// The passengers 1 and 3 land two units to the car's right, passenger 2 and the driver two
// to its left, whichever way the car faces: north (its right is east) and east (its right is
// south).
TEST_F(LastVehicleRows, LandPeoplePutsPassengersOutAndTheDriverOnlyOfALastTouchedCar) {
  // Four peds: passengers 1..3 and a driver, each with a matrix at (10, 20).
  const Addr peds[4] = {0x01384000, 0x01385000, 0x01386000, 0x01387000};
  const std::uint32_t seats[4] = {0x464, 0x468, 0x46C, 0x460};
  const auto seat = [&] {
    for (int i = 0; i < 4; ++i) {
      poke<Addr>(kCar + seats[i], peds[i]);
      poke<Addr>(peds[i] + 0x14, peds[i] + 0x800);
      poke(peds[i] + 0x800 + 0x30, 10.0f);
      poke(peds[i] + 0x800 + 0x34, 20.0f);
    }
  };
  // -1: to the car's right, +1: to its left.
  const float side[4] = {-1, +1, -1, +1};
  const struct {
    const char* name;
    XY right, forward;
  } facings[] = {{"north", {1, 0}, {0, 1}}, {"east", {0, -1}, {1, 0}}};
  for (const auto& facing : facings) {
    poke(kCarM + 0x00, Vec3{facing.right.x, facing.right.y, 0});
    poke(kCarM + 0x10, Vec3{facing.forward.x, facing.forward.y, 0});
    for (bool own : {true, false}) {
      SCOPED_TRACE(std::string(facing.name) + (own ? ", own car" : ", last touched"));
      seat();
      poke<Addr>(gameAddrs.playerVehAddr, own ? kCar : 0);
      lastCar = kCar;
      lastCarSig = kCarM;
      poke<std::uint8_t>(kCar + 0x36, 0);
      const Log lines = press(263);
      for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool out = i < 3 || !own;
        EXPECT_EQ(peek<Addr>(kCar + seats[i]), out ? 0u : peds[i]);
        if (!out) continue;
        EXPECT_EQ(peek<std::uint8_t>(peds[i] + 0x1C), 163);
        EXPECT_EQ(peek<std::uint8_t>(peds[i] + 0x46D), 32);
        EXPECT_EQ(peek<std::uint8_t>(peds[i] + 0x530), 1);
        EXPECT_EQ(peek<std::uint8_t>(peds[i] + 0x46C), 1);
        EXPECT_EQ(peek<std::uint8_t>(peds[i] + 0x534), 1);
        const XY landed{10.0f - 2.0f * side[i] * facing.right.x,
                        20.0f - 2.0f * side[i] * facing.right.y};
        EXPECT_EQ(peek<float>(peds[i] + 0x830), landed.x);
        EXPECT_EQ(peek<float>(peds[i] + 0x834), landed.y);
        // X and Y go back as one block of 8 bytes.
        Bytes bytes(sizeof landed);
        std::memcpy(bytes.data(), &landed, sizeof landed);
        EXPECT_TRUE(has(lines, W(peds[i] + 0x830, bytes)));
      }
      EXPECT_EQ(peek<std::uint8_t>(kCar + 0x36), own ? 0 : 34);
      EXPECT_EQ(lines.back(), closeLine());
      EXPECT_EQ(lines.size(), own ? 3u * 7 + 2 : 4u * 7 + 1 + 2);  // no message either way
    }
  }
  // No target: nothing.
  poke<Addr>(gameAddrs.playerVehAddr, 0);
  lastCarSig = kCarM + 4;
  EXPECT_EQ(press(263), silent());
}

class PackerRows : public LastVehicleRows {
 protected:
  void SetUp() override {
    LastVehicleRows::SetUp();
    poke<Addr>(gameAddrs.playerVehAddr, kCar);
    poke<Addr>(kCar + 0xFC, 0);
    poke<Addr>(kOther + 0x14, kOtherM);
    poke<std::uint16_t>(kOther + 0x22, 443);
    // The Packer at (0, 0, 10), the car on it at (0, -2, 11.7), both facing north.
    for (Addr m : {kOtherM, kCarM}) {
      poke(m + 0x00, 1.0f);
      poke(m + 0x04, 0.0f);
      poke(m + 0x10, 0.0f);
      poke(m + 0x14, 1.0f);
      poke(m + 0x18, 0.0f);
    }
    poke(kOtherM + 0x30, Vec3{0.0f, 0.0f, 10.0f});
    poke(kCarM + 0x30, Vec3{0.0f, -2.0f, 11.7f});
  }
};

TEST_F(PackerRows, TouchingAPackerAttachesWhereTheCarStandsSecondPressLetsGo) {
  poke<Addr>(kCar + 0xBC, kOther);
  const Log lines = press(278);
  EXPECT_TRUE(has(lines, shown("Current Vehicle Attached")[3]));
  EXPECT_EQ(peek<Addr>(kCar + 0xFC), kOther);
  const Vec3 offset = peek<Vec3>(kCar + 0x100), rotation = peek<Vec3>(kCar + 0x10C);
  EXPECT_NEAR(offset.x, 0.0f, 1e-6);
  EXPECT_NEAR(offset.y, -2.0f, 1e-6);
  EXPECT_NEAR(offset.z, 1.8f, 1e-5);
  EXPECT_EQ(rotation.x, 0.0f);
  EXPECT_EQ(rotation.y, 0.0f);
  EXPECT_NEAR(rotation.z, 0.0f, 1e-6);
  EXPECT_EQ(lastAttached, kCar);
  EXPECT_EQ(lastAttachedSig, kCarM);
  // A car turned 90 degrees right, beside the Packer.
  poke<Addr>(kCar + 0xFC, 0);
  poke(kCarM + 0x00, 0.0f);
  poke(kCarM + 0x04, -1.0f);
  poke(kCarM + 0x10, 1.0f);
  poke(kCarM + 0x14, 0.0f);
  poke(kCarM + 0x30, Vec3{3.0f, 0.0f, 10.0f});
  press(278);
  const Vec3 o2 = peek<Vec3>(kCar + 0x100), r2 = peek<Vec3>(kCar + 0x10C);
  EXPECT_NEAR(o2.x, 3.0f, 1e-6);  // along the Packer's right
  EXPECT_NEAR(o2.y, 0.0f, 1e-6);
  EXPECT_NEAR(r2.z, -std::numbers::pi_v<float> / 2, 1e-6);
  // Attached: the next press lets go.
  EXPECT_EQ(press(278), cat(Log{openLine(), W(kCar + 0xFC, Addr{0}), W(kCar + 0x128, std::uint32_t{0})},
                            shown("Current Vehicle Unattached"), Log{closeLine()}));
}

TEST_F(PackerRows, WithoutContactTheLastPackerWhileItIsThere) {
  poke<Addr>(kCar + 0xBC, 0);
  EXPECT_EQ(press(278), silent());  // no Packer known
  lastPacker = kOther;
  lastPackerSig = kOtherM + 4;  // gone since
  EXPECT_EQ(press(278), cat(Log{openLine()}, shown("Last Packer is Unloaded!"), Log{closeLine()}));
  lastPackerSig = kOtherM;
  poke<Addr>(kCar + 0xBC, kCar + 0x2000);  // an entity that is no Packer
  EXPECT_EQ(press(278),
            cat(Log{openLine(), W(kCar + 0xFC, kOther), W(kCar + 0x100, Vec3{0.0f, -2.0f, 1.7f}),
                    W(kCar + 0x10C, Vec3{0.26f, 0.0f, 0.0f})},
                shown("Current Vehicle to Last Packer Attached"), Log{closeLine()}));
  // On foot: nothing.
  poke<Addr>(gameAddrs.playerVehAddr, 0);
  EXPECT_EQ(press(278), silent());
}

TEST_F(PackerRows, LettingGoOfTheLastAttachedOpensNothingBeforeAnyAttach) {
  EXPECT_EQ(press(279), Log{});
  poke<Addr>(kCar + 0xBC, kOther);
  press(278);
  poke<Addr>(gameAddrs.playerVehAddr, 0);
  EXPECT_EQ(press(279), cat(Log{openLine(), W(kCar + 0xFC, Addr{0}), W(kCar + 0x128, std::uint32_t{0})},
                            shown("Last Attached Vehicle Unattached"), Log{closeLine()}));
  // Gone since: nothing, and it stays remembered.
  poke<Addr>(kCar + 0x14, kCarM + 4);
  EXPECT_EQ(press(279), silent());
  EXPECT_EQ(lastAttached, kCar);
  poke<Addr>(kCar + 0x14, kCarM);
}

}  // namespace
}  // namespace quarnel::test
