/*
 * Changes a vehicle's speed and heading by reading and writing the game's memory.
 * ChangeVehicleSpeed clamps delta, picks the target and sends the two locomotive models to
 * changeTrackSpeed, which steps one Single, and any other to changeRoadSpeed, which rescales the
 * XY move speed along its own direction or pushes a standing vehicle along its matrix. TurnVehicle
 * rotates the matrix's right and forward XY parts and the move speed by one angle.
 */
#include "dispatcher/vehicles/drive.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dispatcher/vehicles/target.h"
#include "game/gamelayout.h"

namespace quarnel {

namespace {

// Degrees per radian as the trainer has always used it (a Single, not quite 180/pi).
constexpr double kDeg = static_cast<double>(57.29578f);
constexpr double kHalfPi = std::numbers::pi / 2;
constexpr float kStandstill = 0.00001f;

bool finite(std::initializer_list<double> values) {
  return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

// The direction of the vector (x, y) in the trainer's degrees: 0 along +Y, clockwise.
double degreesOf(double x, double y) { return std::atan2(-y, x) * kDeg + 90.0; }

// The same in 0..360 (360 itself becomes 0).
double normalised(double deg) {
  // degreesOf yields about -90 to 270, so one addition of 360 brings any negative into range;
  // rounding can land a tiny negative on exactly 360.
  if (deg < 0) deg += 360.0;
  if (deg == 360.0) deg = 0.0;
  return deg;
}

void changeTrackSpeed(const GameMemory& game, Addr car, int delta) {
  // A failed read yields NAN, which stops at the isfinite test with nothing written.
  const float v = game.read(car + vehicle::trackSpeed, NAN);
  if (!std::isfinite(v)) return;
  // In Singles, so that steps of a tenth come back to 0 exactly.
  const float step = static_cast<float>(delta) / 1000.0f;
  float next = 0;
  // A positive delta adds to a positive speed and subtracts from any other; otherwise the speed
  // moves towards zero and stops there: v = 0.05 with delta -100 gives max(-0.05, 0) = 0.
  if (delta > 0)
    next = v > 0 ? v + step : v - step;
  else if (v > 0)
    next = std::max(v + step, 0.0f);
  else
    next = std::min(v - step, 0.0f);
  game.write(car + vehicle::trackSpeed, next);
}

void changeRoadSpeed(const GameMemory& game, Addr car, int delta) {
  const float vx = game.read(car + entity::moveSpeedX, NAN);
  const float vy = game.read(car + entity::moveSpeedY, NAN);
  if (!finite({vx, vy})) return;
  double nx = 0, ny = 0;
  if (-kStandstill < vx && vx < kStandstill && -kStandstill < vy && vy < kStandstill) {
    const Addr m = game.read(car + entity::matrix);
    if (!m) return;
    const float rx = game.read(m + matrix::rightX, NAN);
    const float fx = game.read(m + matrix::forwardX, NAN);
    const auto a = static_cast<float>(std::atan2(-static_cast<double>(rx), fx));
    // The two pushes point opposite ways from the heading a, 0.05 long for delta >= 0 and 0.1
    // otherwise.
    if (delta >= 0) {
      nx = std::sin(a + kHalfPi) / 20;
      ny = std::cos(a + kHalfPi) / 20;
    } else {
      nx = std::sin(a - kHalfPi) / 10;
      ny = std::cos(a - kHalfPi) / 10;
    }
  } else {
    double s = std::hypot(static_cast<double>(vx), static_cast<double>(vy));
    auto phi = static_cast<float>(degreesOf(vx, vy));
    // delta counts hundredths of the length, floored at 0: s = 0.3 with delta 25 gives 0.55, with
    // delta -50 gives 0.
    s = std::max(s + delta / 100.0, 0.0);
    // degreesOf(0, 1) is 0 and degreesOf(1, 0) is 90, so sin gives x and cos gives y and the
    // direction comes back unchanged at the new length.
    const double rad = phi / kDeg;
    nx = roundTo8(std::sin(rad) * s);
    ny = roundTo8(std::cos(rad) * s);
  }
  if (!finite({nx, ny})) return;
  game.write(car + entity::moveSpeedXY, XY{static_cast<float>(nx), static_cast<float>(ny)});
}

}  // namespace

double roundTo8(double value) { return std::nearbyint(value * 1e8) / 1e8; }

void ChangeVehicleSpeed(const GameMemory& game, int delta) {
  delta = std::clamp(delta, -9999, 9999);
  const TargetVehicle car = targetVehicle(game, sampMode ? OrLastTouched::no : OrLastTouched::yes);
  if (!car) return;
  const std::uint16_t model = game.read(car.at + entity::model);
  if (model == kFreightLoco || model == kStreakLoco)
    changeTrackSpeed(game, car.at, delta);
  else
    changeRoadSpeed(game, car.at, delta);
}

void TurnVehicle(const GameMemory& game, int deg) {
  deg = std::clamp(deg, -360, 360);
  const TargetVehicle car = targetVehicle(game);
  if (!car) return;
  const Addr m = game.read(car.at + entity::matrix);
  if (!m) return;
  const float vx = game.read(car.at + entity::moveSpeedX, NAN);
  const float vy = game.read(car.at + entity::moveSpeedY, NAN);
  const float rx = game.read(m + matrix::rightX, NAN);
  const float fx = game.read(m + matrix::forwardX, NAN);
  const double h = (deg + normalised(degreesOf(fx, rx))) / kDeg;
  // Right (c1, -s1) and forward (s1, c1) stay perpendicular unit vectors; rounding turns the
  // cosine of a quarter turn, about 6e-17, into 0.
  const double s1 = roundTo8(std::sin(h)), c1 = roundTo8(std::cos(h));
  const double s = std::hypot(static_cast<double>(vx), static_cast<double>(vy));
  const double mv = (deg + normalised(degreesOf(vx, vy))) / kDeg;
  const double nx = roundTo8(std::sin(mv) * s), ny = roundTo8(std::cos(mv) * s);
  // All four are checked before any write, so a NaN from an unreadable speed or matrix leaves the
  // vehicle untouched.
  if (!finite({s1, c1, nx, ny})) return;
  game.write(car.at + entity::moveSpeedX, static_cast<float>(nx));
  game.write(car.at + entity::moveSpeedY, static_cast<float>(ny));
  game.write(m + matrix::rightX, static_cast<float>(c1));
  game.write(m + matrix::rightY, static_cast<float>(-s1));
  game.write(m + matrix::forwardX, static_cast<float>(s1));
  game.write(m + matrix::forwardY, static_cast<float>(c1));
}

void TurnVehicle(int deg) {
  GameHandle game = openGame();
  TurnVehicle(game, deg);
}

}  // namespace quarnel
