// The "[**]" vehicle rows: the vehicle the player sits in, else the last touched one while its
// matrix is unchanged, else nothing at all; the message says which of the two it was. And
// "Open Car Doors" with its ten ticks of Timer6.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "dispatcher/effects.h"
#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "info/panelvalues.h"
#include "platform/sim/gameimage.h"
#include "platform_decorator.h"

namespace quarnel::test {
namespace {

using namespace dik;

constexpr Addr kCar = plat::kSeedVehicle, kCarMatrix = plat::kSeedVehicleMatrix;
constexpr Addr kPed = plat::kSeedPed;

// The vehicle the player sits in or touched last; the last touched one gone (its matrix
// changed); the one he sits in behind a pointer into memory the game has not mapped, while the
// last touched one is there; or the one he sits in taking no write.
enum class Target { current, lastTouched, gone, unmapped, refused };

class VehicleRows : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    startGame(false, true);  // the multiplayer client: the privilege shows in the log
    lastCar = 0;
    lastCarSig = 0;
  }
  // The row's vehicle as the player would have it.
  void target(Target t) {
    const bool inIt = t == Target::current || t == Target::refused;
    poke<Addr>(gameAddrs.playerVehAddr, inIt ? kCar : t == Target::unmapped ? 0x7F000000 : 0);
    lastCar = kCar;
    lastCarSig = t == Target::gone ? kCarMatrix + 0x100 : kCarMatrix;
  }
  void press(int slot) {
    bind(slot, makeHotkey(F6, F6));
    log();
    pressSlot(slot);
  }
  // The events of a row that wrote `writes` and showed `message`.
  Log rowLog(bool privilege, const Log& writes, const std::string& message) {
    Log lines;
    if (privilege) lines.push_back("privilege debug");
    lines.push_back(openLine());
    for (const auto& w : writes) lines.push_back(w);
    for (const auto& l : shown(message)) lines.push_back(l);
    lines.push_back(closeLine());
    return lines;
  }
  Log silentLog(bool privilege) {
    Log lines;
    if (privilege) lines.push_back("privilege debug");
    lines.push_back(openLine());
    lines.push_back(closeLine());
    return lines;
  }
};

// One field of the vehicle changed by a row: its value before and after, read as `T`.
struct FieldCase {
  int slot;
  std::uint32_t offset;
  int width;  // 1 byte, 2 word, 4 float
  double before, after;
  bool privilege;
  const char* current;
  const char* lastTouched;
};

// Transcribed from the rows' table: effect, messages, whether the row asks for the privilege.
const FieldCase kFieldCases[] = {
    {146, 0x434, 1, 125, 126, true, "Change Body Color", "Last Touched Car Change Body Color"},
    {146, 0x434, 1, 126, 0, true, "Change Body Color", "Last Touched Car Change Body Color"},
    {146, 0x434, 1, 200, 0, true, "Change Body Color", "Last Touched Car Change Body Color"},
    {146, 0x434, 1, 0, 1, true, "Change Body Color", "Last Touched Car Change Body Color"},
    {147, 0x435, 1, 0, 126, true, "Change Stripe Color", "Last Touched Car Change Stripe Color"},
    {147, 0x435, 1, 126, 125, true, "Change Stripe Color", "Last Touched Car Change Stripe Color"},
    {147, 0x435, 1, 255, 254, true, "Change Stripe Color", "Last Touched Car Change Stripe Color"},
    {300, 0x458, 4, 1.0, 1.5, false, "Increase Car Wheel Size",
     "Increase Last Touched Car Wheel Size"},
    {300, 0x458, 4, 0.0, 0.5, false, "Increase Car Wheel Size",
     "Increase Last Touched Car Wheel Size"},
    {301, 0x458, 4, 0.4, 0.0, false, "Decrease Car Wheel Size",
     "Decrease Last Touched Car Wheel Size"},
    {301, 0x458, 4, 0.5, 0.0, false, "Decrease Car Wheel Size",
     "Decrease Last Touched Car Wheel Size"},
    {301, 0x458, 4, 2.0, 1.5, false, "Decrease Car Wheel Size",
     "Decrease Last Touched Car Wheel Size"},
    {315, 0x8A4, 4, 0.25, 1.0, true, "Switch Off Nitro", "Switch Off Nitro on Last Touched Car"},
    {354, 0x45C, 2, 0, 0xFFFE, false, "Toggle Car Alarm", "Toggle Last Touched Car Alarm"},
    {354, 0x45C, 2, 0xFFFE, 0, false, "Toggle Car Alarm", "Toggle Last Touched Car Alarm"},
    {354, 0x45C, 2, 7, 0, false, "Toggle Car Alarm", "Toggle Last Touched Car Alarm"},
};

// A vehicle that is gone or cannot be read, or a write that did not go in: no message.
TEST_F(VehicleRows, EveryFieldRowOnTheCurrentTheLastTouchedAndAGoneVehicle) {
  for (const FieldCase& c : kFieldCases) {
    for (Target t : {Target::current, Target::lastTouched, Target::gone, Target::unmapped,
                     Target::refused}) {
      SCOPED_TRACE(testing::Message() << c.slot << " from " << c.before << " target "
                                      << static_cast<int>(t));
      const Addr at = kCar + c.offset;
      std::string write;
      switch (c.width) {
        case 1:
          poke<std::uint8_t>(at, static_cast<std::uint8_t>(c.before));
          write = W(at, static_cast<std::uint8_t>(c.after));
          break;
        case 2:
          poke<std::uint16_t>(at, static_cast<std::uint16_t>(c.before));
          write = W(at, static_cast<std::uint16_t>(c.after));
          break;
        default:
          poke<float>(at, static_cast<float>(c.before));
          write = W(at, static_cast<float>(c.after));
      }
      target(t);
      {
        std::optional<WritesFailIn> refusing;
        if (t == Target::refused) refusing.emplace(*sim_, kCar, kCar + 0x1000);
        press(c.slot);
      }
      if (t == Target::gone || t == Target::unmapped || t == Target::refused)
        EXPECT_EQ(log(), silentLog(c.privilege));
      else
        EXPECT_EQ(log(), rowLog(c.privilege, {write},
                                t == Target::current ? c.current : c.lastTouched));
    }
  }
}

TEST_F(VehicleRows, FlipNegatesTheRightVectorsXAndYAndRaisesByThreeOrOneTenths) {
  for (Target t : {Target::current, Target::lastTouched}) {
    poke(kCarMatrix + 0x00, 0.6f);
    poke(kCarMatrix + 0x04, -0.8f);
    poke(kCarMatrix + 0x38, 10.0f);
    target(t);
    press(114);
    const bool current = t == Target::current;
    EXPECT_EQ(log(), rowLog(true,
                            {W(kCarMatrix + 0x00, -0.6f), W(kCarMatrix + 0x04, 0.8f),
                             W(kCarMatrix + 0x38, 10.0f + (current ? 0.3f : 0.1f))},
                            current ? "Flip" : "Flip Last Touched Vehicle"));
  }
  // No matrix, or one in memory the game has not mapped: nothing, and nothing said.
  for (const Addr matrix : {Addr{0}, Addr{0x7F000000}}) {
    poke<Addr>(kCar + 0x14, matrix);
    target(Target::current);
    press(114);
    EXPECT_EQ(log(), silentLog(true)) << matrix;
  }
}

TEST_F(VehicleRows, ApplyColoursWritesBothChosenColoursWithoutReading) {
  carColor1 = CarColour::ofItem(17);
  carColor2 = CarColour::ofItem(99);
  for (Target t : {Target::unmapped, Target::refused}) {
    target(t);
    std::optional<WritesFailIn> refusing;
    if (t == Target::refused) refusing.emplace(*sim_, kCar, kCar + 0x1000);
    press(193);
    refusing.reset();
    EXPECT_EQ(log(), silentLog(true));
  }
  target(Target::lastTouched);
  press(193);
  EXPECT_EQ(log(), rowLog(true, {W(kCar + 0x434, std::uint8_t{17}), W(kCar + 0x435, std::uint8_t{99})},
                          "Apply Selected Colors to Last Touched Car"));
  target(Target::current);
  press(193);
  EXPECT_EQ(log(), rowLog(true, {W(kCar + 0x434, std::uint8_t{17}), W(kCar + 0x435, std::uint8_t{99})},
                          "Apply Selected Car Colors"));
}

// A box without a colour holds none, and none never reaches the vehicle: the row writes the
// colours that are chosen, and with neither chosen it does nothing and says nothing.
TEST_F(VehicleRows, ApplyColoursWritesOnlyTheColoursChosen) {
  const std::string body = W(kCar + 0x434, std::uint8_t{0});
  const std::string stripe = W(kCar + 0x435, std::uint8_t{126});
  struct Case {
    CarColour body, stripe;
    Log writes;  // none: the row says nothing either
  };
  const Case cases[] = {
      {CarColour::ofItem(0), CarColour::ofItem(126), {body, stripe}},
      {CarColour::ofItem(0), CarColour{}, {body}},
      {CarColour{}, CarColour::ofItem(126), {stripe}},
      {CarColour{}, CarColour{}, {}},
  };
  target(Target::current);
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    carColor1 = c.body;
    carColor2 = c.stripe;
    press(193);
    EXPECT_EQ(log(), c.writes.empty() ? silentLog(true)
                                      : rowLog(true, c.writes, "Apply Selected Car Colors"));
  }
}

TEST_F(VehicleRows, UnhookClearsBothLinksOnlyWhenThereIsATrailer) {
  constexpr Addr kTrailer = 0x01383000;
  target(Target::current);
  poke<Addr>(kCar + 0x4C8, 0);
  press(244);
  EXPECT_EQ(log(), silentLog(false));
  poke<Addr>(kCar + 0x4C8, kTrailer);
  poke<Addr>(kTrailer + 0x4C4, kCar);
  press(244);
  EXPECT_EQ(log(), rowLog(false, {W(kCar + 0x4C8, Addr{0}), W(kTrailer + 0x4C4, Addr{0})},
                          "Unhook the Trailer"));
}

struct MassCase {
  int slot;
  int amount;
  float mass, turnMass;
  float newMass;  // the turn mass keeps the ratio; NAN: nothing written
};

TEST_F(VehicleRows, MassRowsKeepTheRatioAndStopAtTheirLimits) {
  const float inf = std::numeric_limits<float>::infinity();
  const MassCase cases[] = {
      {248, 500, 1500.0f, 3000.0f, 2000.0f},
      {248, 1000, 99999500.0f, 200000.0f, 100000000.0f},  // beyond the limit: the limit
      {249, 500, 1500.0f, 3000.0f, 1000.0f},
      {249, 2000, 1500.0f, 3000.0f, 1.0f},  // more than the mass: 1.0
      {249, 1500, 1500.0f, 3000.0f, 1.0f},  // exactly the mass: not above 0
      // No ratio to keep: nothing is written and nothing shown.
      {248, 500, 0.0f, 3000.0f, NAN},
      {248, 500, 1500.0f, 0.0f, NAN},
      {249, 500, NAN, 3000.0f, NAN},
      {249, 500, 1500.0f, inf, NAN},
  };
  target(Target::current);
  for (const MassCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " " << c.mass << "/" << c.turnMass);
    infofrm->row(c.slot).spin().setValue(c.amount);
    poke(kCar + 0x8C, c.mass);
    poke(kCar + 0x90, c.turnMass);
    press(c.slot);
    if (std::isnan(c.newMass)) {
      EXPECT_EQ(log(), silentLog(true));
      continue;
    }
    const auto ratio = static_cast<double>(c.mass) / c.turnMass;
    EXPECT_EQ(log(), rowLog(true,
                            {W(kCar + 0x8C, c.newMass),
                             W(kCar + 0x90, static_cast<float>(c.newMass / ratio))},
                            c.slot == 248 ? "Increase Vehicle Mass" : "Decrease Vehicle Mass"));
  }
}

TEST_F(VehicleRows, OpenCarDoorsUnlocksTheVehicleBeingEnteredForOneSecond) {
  constexpr Addr kRecord = 0x01383400, kOther = 0x01383800;
  poke<Addr>(gameAddrs.playerVehAddr, 0);
  poke<Addr>(kPed + 0x47C, kRecord);
  poke<Addr>(kRecord + 0xE0, kOther);
  poke<std::int32_t>(kOther + 0x4F8, 2);
  press(208);
  EXPECT_EQ(log(), Log{});  // the row itself only starts the timer
  EXPECT_TRUE(mainfrm->Timer6.enabled());
  wait(100);
  Log lines = log();
  EXPECT_TRUE(has(lines, W(kOther + 0x4F8, std::int32_t{1})));
  EXPECT_EQ(peek<std::int32_t>(kOther + 0x4F8), 1);
  // Locked again by the game: set back at every tick until the tenth.
  int writes = 0;
  for (int tick = 2; tick <= 12; ++tick) {
    poke<std::int32_t>(kOther + 0x4F8, 2);
    wait(100);
    if (has(log(), W(kOther + 0x4F8, std::int32_t{1}))) ++writes;
  }
  EXPECT_EQ(writes, 9);  // ticks 2..10: ten in all with the first
  EXPECT_FALSE(mainfrm->Timer6.enabled());
}

TEST_F(VehicleRows, OpenCarDoorsWritesNothingInAVehicleOrAlongABrokenChain) {
  constexpr Addr kRecord = 0x01383400, kOther = 0x01383800;
  poke<Addr>(kPed + 0x47C, kRecord);
  poke<Addr>(kRecord + 0xE0, kOther);
  poke<std::int32_t>(kOther + 0x4F8, 2);
  struct Case {
    const char* what;
    Addr vehicle, record, target;
    std::int32_t lock;
  };
  const Case cases[] = {{"in a vehicle", kCar, kRecord, kOther, 2},
                        {"no record", 0, 0, kOther, 2},
                        {"entering nothing", 0, kRecord, 0, 2},
                        {"already unlocked", 0, kRecord, kOther, 1},
                        {"lock state below 1", 0, kRecord, kOther, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    poke<Addr>(gameAddrs.playerVehAddr, c.vehicle);
    poke<Addr>(kPed + 0x47C, c.record);
    poke<Addr>(kRecord + 0xE0, c.target);
    poke<std::int32_t>(kOther + 0x4F8, c.lock);
    press(208);
    wait(1200);
    for (const auto& l : log()) EXPECT_EQ(l.rfind("write", 0), std::string::npos) << l;
    EXPECT_FALSE(mainfrm->Timer6.enabled());
  }
}

TEST_F(VehicleRows, OpenCarDoorsWithoutTheGameOnlyCountsItsTicks) {
  press(208);
  sim_->stopGame();
  log();
  wait(1200);
  EXPECT_EQ(log(), Log{});
  EXPECT_FALSE(mainfrm->Timer6.enabled());
  EXPECT_GT(mainfrm->Timer6.tag(), 900);
}

}  // namespace
}  // namespace quarnel::test
