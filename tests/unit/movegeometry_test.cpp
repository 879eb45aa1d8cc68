// The movement rows' geometry against the formulas written out here by hand: the fly steps,
// the carried entity's place and throw, the fixed camera's angle, the place a brought entity
// lands on, the speeds' and the throw power's steps, and the player ids searched in order.
#include "dispatcher/movegeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/sim/sim_platform.h"
#include "ui_fixture.h"

namespace quarnel {
namespace {

// Pi in double, so each expected value is worked out in double and rounded to float only once by
// f.
constexpr double kPiD = 3.14159265358979323846;
float f(double v) { return static_cast<float>(v); }

// --- Flying ---------------------------------------------------------------------------------

struct FlyCase {
  const char* what;
  FlyDir dir;
  float h, p, s;
};
// Every FlyDir appears at least once; the pitch of f(-pi/2) is a float, so its cosine is about
// 4e-8 and not exactly zero.
const FlyCase kFlyCases[] = {
    {"along, level, north-west", FlyDir::along, 0.7f, 0.0f, 1.0f},
    {"along, looking up", FlyDir::along, 2.0f, 0.6f, 2.0f},
    {"along, looking down", FlyDir::along, -1.0f, -0.9f, 0.25f},
    {"along, straight down", FlyDir::along, 0.3f, f(-kPiD / 2), 10.0f},
    {"against, looking up", FlyDir::against, 2.0f, 0.6f, 2.0f},
    {"flat along, looking up", FlyDir::alongFlat, 2.0f, 0.6f, 2.0f},
    {"flat along, straight down", FlyDir::alongFlat, 0.3f, f(-kPiD / 2), 10.0f},
    {"flat against", FlyDir::againstFlat, -2.5f, 1.2f, 0.75f},
    {"up", FlyDir::up, 1.0f, 1.0f, 3.0f},
    {"down", FlyDir::down, 1.0f, 1.0f, 0.5f},
};

// dx, dy and the height's change of each row, as the rows' table gives them: c = |cos p|.
TEST(MoveGeometry, FlyStepsOfEverySixRows) {
  for (const FlyCase& c : kFlyCases) {
    SCOPED_TRACE(c.what);
    // |cos p| is rounded to float before it multiplies, so the expectation multiplies the same
    // float factor.
    const double cp = f(std::fabs(std::cos(static_cast<double>(c.p))));
    double dx = 0, dy = 0, dz = 0;
    // Flat rows clear climbs and leave dz at 0; up and down clear moves and leave dx and dy at 0.
    bool moves = true, climbs = true;
    switch (c.dir) {
      case FlyDir::along:
        // Along steps against the heading: h = 0.7, p = 0, s = 1 gives dx = -cos 0.7 ≈ -0.765, dy
        // = -sin 0.7 ≈ -0.644 and dz = 0.
        dx = -std::cos(c.h) * cp * c.s, dy = -std::sin(c.h) * cp * c.s, dz = std::sin(c.p) * c.s;
        break;
      case FlyDir::against:
        dx = std::cos(c.h) * cp * c.s, dy = std::sin(c.h) * cp * c.s, dz = -std::sin(c.p) * c.s;
        break;
      case FlyDir::alongFlat:
        dx = -std::cos(c.h) * c.s, dy = -std::sin(c.h) * c.s, climbs = false;
        break;
      case FlyDir::againstFlat:
        dx = std::cos(c.h) * c.s, dy = std::sin(c.h) * c.s, climbs = false;
        break;
      case FlyDir::up: dz = c.s, moves = false; break;
      case FlyDir::down: dz = -c.s, moves = false; break;
    }
    const FlyMove m = flyMove(c.dir, c.h, c.p, c.s);
    EXPECT_EQ(m.moves, moves);
    EXPECT_EQ(m.climbs, climbs);
    // EXPECT_FLOAT_EQ allows four ULPs, so a float and a double path through the same formula both
    // pass.
    EXPECT_FLOAT_EQ(m.dx, f(dx));
    EXPECT_FLOAT_EQ(m.dy, f(dy));
    EXPECT_FLOAT_EQ(m.dz, f(dz));
  }
}

TEST(MoveGeometry, LookingStraightDownTheCameraRowClimbsOnlyAndTheFlatRowStillMovesFully) {
  const float down = f(-kPiD / 2);
  const FlyMove along = flyMove(FlyDir::along, 0.4f, down, 3.0f);
  // Near rather than equal: the float pitch leaves |cos p| at about 4e-8, so dx and dy come out
  // tiny but not zero.
  EXPECT_NEAR(along.dx, 0.0f, 1e-6);
  EXPECT_NEAR(along.dy, 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(along.dz, -3.0f);
  const FlyMove flat = flyMove(FlyDir::alongFlat, 0.4f, down, 3.0f);
  // Only the length is checked: the flat row moves the full speed of 3 whatever the heading splits
  // it into.
  EXPECT_FLOAT_EQ(std::hypot(flat.dx, flat.dy), 3.0f);
  EXPECT_EQ(flat.dz, 0.0f);
}

TEST(MoveGeometry, AlongAndAgainstUndoEachOtherExactly) {
  for (float h : {0.1f, 1.7f, -2.9f})
    for (float p : {0.0f, 0.45f, -1.3f}) {
      const FlyMove a = flyMove(FlyDir::along, h, p, 7.0f);
      const FlyMove b = flyMove(FlyDir::against, h, p, 7.0f);
      // Applying both steps to a point must bring it back; the 1e-3 tolerance covers float sums
      // near 2495, where one ULP is about 2.4e-4.
      float x = 2495.0f, y = -1687.5f, z = 13.5f;
      x += a.dx, y += a.dy, z += a.dz;
      x += b.dx, y += b.dy, z += b.dz;
      // dx and dz must be exact negations; dy is only checked through the position it leads to.
      EXPECT_EQ(a.dx, -b.dx);
      EXPECT_EQ(a.dz, -b.dz);
      EXPECT_NEAR(x, 2495.0f, 1e-3);
      EXPECT_NEAR(y, -1687.5f, 1e-3);
    }
}

// The thirteen speeds, each step both ways, and nothing past the ends.
TEST(MoveGeometry, JetPackSpeedsStepThroughTheThirteenValues) {
  // Steps of 0.25 up to 1, then steps of 1 up to 10.
  const float speeds[] = {0.25f, 0.5f, 0.75f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Each adjacent pair is checked in both directions.
  for (std::size_t i = 0; i + 1 < std::size(speeds); ++i) {
    EXPECT_EQ(fasterJetPack(speeds[i]), speeds[i + 1]) << speeds[i];
    EXPECT_EQ(slowerJetPack(speeds[i + 1]), speeds[i]) << speeds[i + 1];
  }
  EXPECT_EQ(fasterJetPack(10.0f), std::nullopt);
  EXPECT_EQ(slowerJetPack(0.25f), std::nullopt);
  // A speed off the list, such as 12 or 0.1, yields nullopt rather than a clamp to the nearest
  // end.
  EXPECT_EQ(fasterJetPack(12.0f), std::nullopt);
  EXPECT_EQ(slowerJetPack(0.1f), std::nullopt);
}

// --- Carrying -------------------------------------------------------------------------------

struct CarryCase {
  float heading, pitch, pedHeading, dist, rotZ;
};
// The last case has a negative distance.
const CarryCase kCarryCases[] = {
    {0.0f, 0.0f, 0.0f, 4.0f, f(kPiD / 2)},
    {1.2f, 0.3f, 0.5f, 7.0f, f(kPiD / 2)},
    {-2.0f, -0.7f, 1.0f, 12.5f, 2.3f},
    {3.0f, 1.5f, -3.0f, -1.0f, 0.0f},  // closer than the player: behind him
};

TEST(MoveGeometry, CarriedEntityInFrontOfThePlayerAlongTheCamera) {
  for (const CarryCase& c : kCarryCases) {
    // The camera heading relative to the ped's, in double: 1.2 and 0.5 give 0.7.
    const float d = f(static_cast<double>(c.heading) - c.pedHeading);
    const float cp = f(std::fabs(std::cos(static_cast<double>(c.pitch))));
    const CarryPlace place = carryPlace(c.heading, c.pitch, c.pedHeading, c.dist, c.rotZ);
    EXPECT_FLOAT_EQ(place.offset.x, f(-std::cos(static_cast<double>(d)) * c.dist * cp));
    EXPECT_FLOAT_EQ(place.offset.y, f(-std::sin(static_cast<double>(d)) * c.dist * cp));
    // Height is sin(pitch) times the distance plus one unit, with no |cos| factor.
    EXPECT_FLOAT_EQ(place.offset.z, f(std::sin(static_cast<double>(c.pitch)) * c.dist + 1.0));
    // The roll adds rotZ to the relative heading: 0.7 + pi/2 ≈ 2.271 in the second case.
    EXPECT_FLOAT_EQ(place.roll, f(static_cast<double>(d) + c.rotZ));
  }
  // Level camera along the player's own heading: straight behind along -X at the distance.
  const CarryPlace level = carryPlace(0.5f, 0.0f, 0.5f, 4.0f, 0.0f);
  EXPECT_FLOAT_EQ(level.offset.x, -4.0f);
  EXPECT_FLOAT_EQ(level.offset.y, 0.0f);
  EXPECT_FLOAT_EQ(level.offset.z, 1.0f);
}

TEST(MoveGeometry, ThrowSpeedAlongTheCameraWithThePower) {
  for (const CarryCase& c : kCarryCases) {
    // The power is taken from each case's distance: 1, 1.75, 3.125 and -0.25.
    const float power = c.dist / 4;
    const float cp = f(std::fabs(std::cos(static_cast<double>(c.pitch))));
    const Vec3 v = throwSpeed(c.heading, c.pitch, power);
    EXPECT_FLOAT_EQ(v.x, f(-std::cos(c.heading) * power * cp));
    EXPECT_FLOAT_EQ(v.y, f(-std::sin(c.heading) * power * cp));
    // Vertical speed is sin(pitch) times the power, with no |cos| factor.
    EXPECT_FLOAT_EQ(v.z, f(std::sin(c.pitch) * power));
  }
}

TEST(MoveGeometry, ThrowPowerStepsAndItsFloor) {
  EXPECT_FLOAT_EQ(strongerThrow(1.0f), 1.1f);
  // 25 still steps up by 0.1.
  EXPECT_FLOAT_EQ(strongerThrow(25.0f), 25.1f);  // no upper limit
  EXPECT_EQ(weakerThrow(1.0f), f(1.0f - 0.1));
  // A weaker step that would end below 0.1 is refused: 0.1 would give almost 0 and 0.15 would give
  // 0.05, while 0.2 steps down to 0.1.
  EXPECT_EQ(weakerThrow(0.1f), std::nullopt);
  EXPECT_EQ(weakerThrow(0.15f), std::nullopt);
  EXPECT_EQ(weakerThrow(0.2f), f(0.2f - 0.1));
}

// The fixture gives sim_, whose decimal separator throwPowerText follows.
class ThrowPowerText : public ui::test::UiTest {};

TEST_F(ThrowPowerText, OneDecimalWithTheUsersSeparator) {
  EXPECT_EQ(throwPowerText(0.9f), "0.9");
  EXPECT_EQ(throwPowerText(1.0f), "1.0");
  // Only one decimal is kept: 12.34 shows as 12.3.
  EXPECT_EQ(throwPowerText(12.34f), "12.3");
  sim_->setDecimalSeparator(',');
  EXPECT_EQ(throwPowerText(0.9f), "0,9");
}

TEST(MoveGeometry, DistanceBetweenTwoPlaces) {
  // sqrt(9 + 16 + 144) = 13.
  EXPECT_FLOAT_EQ(distance({0, 0, 0}, {3, 4, 12}), 13.0f);
  EXPECT_FLOAT_EQ(distance({2495, -1687.5f, 13.5f}, {2500, -1687.5f, 13.5f}), 5.0f);
}

// --- Attaching ------------------------------------------------------------------------------

TEST(MoveGeometry, AttachOffsetStepsOfThreeTenthsInSingles) {
  EXPECT_EQ(steppedOffset(0.0f, true), 0.3f);
  // Each step is compared exactly to the double sum narrowed to float.
  EXPECT_EQ(steppedOffset(-4.0f, true), f(-4.0 + 0.3));
  EXPECT_EQ(steppedOffset(3.0f, false), f(3.0 - 0.3));
  float z = 3.0f;
  // Nine float steps from 3 add up rounding errors, so the result only has to be within 1e-5 of
  // 5.7.
  for (int i = 0; i < 9; ++i) z = steppedOffset(z, true);
  EXPECT_NEAR(z, 5.7f, 1e-5);
}

struct CameraCase {
  float rightX, forwardX, camHeading;
};
const CameraCase kCameraCases[] = {
    {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 1.0f}, {-0.6f, 0.8f, -2.0f}, {0.8f, -0.6f, 3.0f}};

TEST(MoveGeometry, FixedCameraKeepsItsAngleToTheTarget) {
  for (const CameraCase& c : kCameraCases) {
    // The target's heading is atan2(rightX, forwardX) - pi: {1, 0} gives pi/2 - pi = -pi/2.
    const double target = std::atan2(static_cast<double>(c.rightX), c.forwardX) - kPiD;
    const float angle = fixedCameraAngle(c.rightX, c.forwardX, c.camHeading);
    EXPECT_FLOAT_EQ(angle, f(target - c.camHeading));
    EXPECT_FLOAT_EQ(targetHeading(c.rightX, c.forwardX), f(target));
    // The target unmoved: the camera stays where it was.
    EXPECT_NEAR(fixedCameraHeading(c.rightX, c.forwardX, angle), c.camHeading, 1e-6);
  }
  // The target turned by a quarter: the camera turned with it.
  const float angle = fixedCameraAngle(0.0f, 1.0f, 0.25f);
  const double turned = fixedCameraHeading(1.0f, 0.0f, angle);
  EXPECT_NEAR(turned, 0.25 + kPiD / 2, 1e-6);
}

// --- Multiplayer ----------------------------------------------------------------------------

TEST(MoveGeometry, BroughtEntityLandsFourUnitsInFrontFacingTheSameWay) {
  struct Case {
    Vec3 pos;
    float heading;
  };
  const Case cases[] = {{{0, 0, 0}, 0.0f}, {{2495, -1687.5f, 13.5f}, 1.0f}, {{-5, 7, 100}, -2.5f}};
  for (const Case& c : cases) {
    // The landing direction is the heading plus a quarter turn.
    const float a = f(static_cast<double>(c.heading) + kPiD / 2);
    const Brought b = broughtBeside(c.pos, c.heading);
    EXPECT_EQ(b.angle, a);
    EXPECT_FLOAT_EQ(b.pos.x, f(c.pos.x + 4 * std::cos(a)));
    EXPECT_FLOAT_EQ(b.pos.y, f(c.pos.y + 4 * std::sin(a)));
    // The height is carried over unchanged and compared exactly.
    EXPECT_EQ(b.pos.z, c.pos.z);
    EXPECT_FLOAT_EQ(b.right.x, f(std::cos(a)));
    EXPECT_FLOAT_EQ(b.right.y, f(std::sin(a)));
    EXPECT_FLOAT_EQ(b.forward.x, f(-std::sin(a)));
    EXPECT_FLOAT_EQ(b.forward.y, f(std::cos(a)));
  }
  // Heading 0: the game's north is along +Y, the entity lands 4 north of the player.
  const Brought north = broughtBeside({10, 20, 30}, 0.0f);
  EXPECT_NEAR(north.pos.x, 10.0f, 1e-5);
  EXPECT_FLOAT_EQ(north.pos.y, 24.0f);
}

// Both ends are included: ids(2, 0) is {2, 1, 0}.
std::vector<int> ids(int from, int to) {  // from..to in either direction
  std::vector<int> out;
  // from <= to picks both the stop test and the step direction once for the whole loop.
  for (int i = from; from <= to ? i <= to : i >= to; from <= to ? ++i : --i) out.push_back(i);
  return out;
}
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(MoveGeometry, PlayerSearchOrdersCoverEveryIdOnceFromTheSteppedOne) {
  struct Case {
    int current;
    bool next;
    int stepped;
    std::vector<int> order;
  };
  // The search starts at the stepped id, runs to the table's end (200 going up, 0 going down),
  // then wraps around back to the current id, which comes last.
  const Case cases[] = {
      {7, true, 8, join(ids(8, 200), ids(0, 7))},
      {0, true, 1, join(ids(1, 200), ids(0, 0))},
      {199, true, 200, join(ids(200, 200), ids(0, 199))},
      {200, true, 0, ids(0, 200)},
      {3, false, 2, join(ids(2, 0), ids(200, 3))},
      {1, false, 0, join(ids(0, 0), ids(200, 1))},
      {0, false, 200, ids(200, 0)},
      {200, false, 199, join(ids(199, 0), ids(200, 200))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << (c.next ? " next" : " previous"));
    const PlayerSearch s = c.next ? nextPlayerSearch(c.current) : previousPlayerSearch(c.current);
    EXPECT_EQ(s.stepped, c.stepped);
    EXPECT_EQ(s.order, c.order);
    // The ids run from 0 to 200, so each order lists all 201 of them exactly once.
    EXPECT_EQ(s.order.size(), 201u);
  }
}

TEST(MoveGeometry, PlayerSearchReadsNoIdOutsideTheTable) {
  // For currents out of range, only the bounds of each id are checked, not the order.
  for (int current : {-5, 250, 1000}) {
    for (const PlayerSearch& s : {nextPlayerSearch(current), previousPlayerSearch(current)})
      for (int id : s.order) {
        EXPECT_GE(id, 0) << current;
        EXPECT_LE(id, 200) << current;
      }
  }
}

TEST(MoveGeometry, VehicleSlotsWrapAtThePoolsHighestIndex) {
  // Stepping up from the highest index, or from beyond it (300), wraps to 0; stepping down from 0,
  // or from a negative slot, wraps to 110.
  EXPECT_EQ(nextVehicleSlot(110, 110), 0);
  EXPECT_EQ(nextVehicleSlot(5, 110), 6);
  EXPECT_EQ(nextVehicleSlot(300, 110), 0);
  EXPECT_EQ(previousVehicleSlot(0, 110), 110);
  EXPECT_EQ(previousVehicleSlot(6, 110), 5);
  EXPECT_EQ(previousVehicleSlot(-3, 110), 110);
}

}  // namespace
}  // namespace quarnel
