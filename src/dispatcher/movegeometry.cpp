/*
 * Pure movement math for the trainer's rows: each function takes angles, positions or a current
 * step value and returns a new offset, speed or id order, with no state kept between calls.
 * Trigonometry runs in double and each result is narrowed through `single`, so callers write the
 * float the game stores. The player and vehicle steppers only order ids and slots; reading the
 * game to find which entry is present is left to the caller.
 */
#include "dispatcher/movegeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/platform.h"

namespace quarnel {

namespace {

constexpr double kPiD = 3.14159265358979323846;

float single(double value) { return static_cast<float>(value); }

}  // namespace

// Along and alongFlat use sign -1, so with heading 0 and pitch 0 `along` gives dx = -speed and dz
// = 0; `against` flips every component. The flat cases leave dz at 0 and `climbs` false.
FlyMove flyMove(FlyDir dir, float heading, float pitch, float speed) {
  FlyMove m;
  const double h = heading, s = speed;
  switch (dir) {
    case FlyDir::along:
    case FlyDir::against: {
      // Looking steeply up or down flies mostly up or down.
      const float c = single(std::fabs(std::cos(static_cast<double>(pitch))));
      const double sign = dir == FlyDir::along ? -1.0 : 1.0;
      m.dx = single(sign * std::cos(h) * c * s);
      m.dy = single(sign * std::sin(h) * c * s);
      m.dz = single(-sign * std::sin(static_cast<double>(pitch)) * s);
      m.moves = m.climbs = true;
      break;
    }
    case FlyDir::alongFlat:
    case FlyDir::againstFlat: {
      const double sign = dir == FlyDir::alongFlat ? -1.0 : 1.0;
      m.dx = single(sign * std::cos(h) * s);
      m.dy = single(sign * std::sin(h) * s);
      m.moves = true;
      break;
    }
    case FlyDir::up:
    case FlyDir::down:
      m.dz = dir == FlyDir::up ? speed : -speed;
      m.climbs = true;
      break;
  }
  return m;
}

// 0.75 steps to 1.0 and 9 to 10, but 10 or more gives nothing, so the speed never rises past 10
// through this step.
std::optional<float> fasterJetPack(float speed) {
  if (speed < 1.0f) return single(speed + 0.25);
  if (speed < 10.0f) return single(speed + 1.0);
  return std::nullopt;
}

// 1.0 is not above 1, so it steps by 0.25 to 0.75; 0.25 or less gives nothing.
std::optional<float> slowerJetPack(float speed) {
  if (speed > 1.0f) return single(speed - 1.0);
  if (speed > 0.25f) return single(speed - 0.25);
  return std::nullopt;
}

CarryPlace carryPlace(float camHeading, float camPitch, float pedHeading, float distance,
                      float rotZ) {
  // The camera heading is taken relative to the ped's own heading, and the same difference turns
  // the carried entity through `roll`.
  const float d = single(static_cast<double>(camHeading) - pedHeading);
  const float c = single(std::fabs(std::cos(static_cast<double>(camPitch))));
  CarryPlace place;
  place.offset = {single(-std::cos(static_cast<double>(d)) * distance * c),
                  single(-std::sin(static_cast<double>(d)) * distance * c),
                  single(std::sin(static_cast<double>(camPitch)) * distance + 1.0)};
  place.roll = single(static_cast<double>(d) + rotZ);
  return place;
}

Vec3 throwSpeed(float camHeading, float camPitch, float power) {
  const float c = single(std::fabs(std::cos(static_cast<double>(camPitch))));
  return {single(-std::cos(static_cast<double>(camHeading)) * power * c),
          single(-std::sin(static_cast<double>(camHeading)) * power * c),
          single(std::sin(static_cast<double>(camPitch)) * power)};
}

float strongerThrow(float power) { return single(power + 0.1); }

// The test runs in double before narrowing: 0.15 gives 0.05, below 0.1, so nothing comes back and
// the caller keeps the old power.
std::optional<float> weakerThrow(float power) {
  const double weaker = power - 0.1;
  if (weaker < 0.1) return std::nullopt;
  return single(weaker);
}

std::string throwPowerText(float power) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(power));
  std::string out = text;
  for (char& ch : out)
    if (ch == '.') ch = plat::system().decimalSeparator();
  return out;
}

float distance(const Vec3& a, const Vec3& b) {
  const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
               dz = static_cast<double>(a.z) - b.z;
  return single(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float steppedOffset(float value, bool increase) {
  return single(static_cast<double>(value) + (increase ? 0.3 : -0.3));
}

float targetHeading(float rightX, float forwardX) {
  return single(std::atan2(static_cast<double>(rightX), static_cast<double>(forwardX)) - kPiD);
}

// fixedCameraAngle and fixedCameraHeading undo each other: feeding the angle from one into the
// other with the same vectors returns the original camera heading.
float fixedCameraAngle(float rightX, float forwardX, float camHeading) {
  return single(std::atan2(static_cast<double>(rightX), static_cast<double>(forwardX)) - kPiD -
                camHeading);
}

float fixedCameraHeading(float rightX, float forwardX, float angle) {
  return single(std::atan2(static_cast<double>(rightX), static_cast<double>(forwardX)) - kPiD -
                angle);
}

Brought broughtBeside(const Vec3& playerPos, float playerHeading) {
  Brought b;
  b.angle = single(static_cast<double>(playerHeading) + kPiD / 2);
  const double a = b.angle, ca = std::cos(a), sa = std::sin(a);
  // With heading 0 the angle is pi/2, so the entity lands at (x, y+4, z) and its forward vector is
  // (-1, 0, 0).
  b.pos = {single(playerPos.x + 4 * ca), single(playerPos.y + 4 * sa), playerPos.z};
  b.right = {single(ca), single(sa), 0};
  b.forward = {single(-sa), single(ca), 0};
  return b;
}

PlayerSearch nextPlayerSearch(int current) {
  PlayerSearch s;
  // At or past the last id it wraps to 0; from 3 the order is 4..lastId, then 0..3.
  s.stepped = current >= playerEntry::lastId ? 0 : current + 1;
  // Only ids of the table are read, whatever the id was set to.
  for (int id = std::max(s.stepped, 0); id <= playerEntry::lastId; ++id) s.order.push_back(id);
  for (int id = 0; id < s.stepped; ++id) s.order.push_back(id);
  return s;
}

PlayerSearch previousPlayerSearch(int current) {
  PlayerSearch s;
  // At 0 or below it wraps to lastId; an id beyond lastId+1 leaves stepped above lastId, so the
  // min starts the descent at lastId and the second loop stays empty.
  s.stepped = current <= 0 ? playerEntry::lastId : current - 1;
  for (int id = std::min(s.stepped, playerEntry::lastId); id >= 0; --id) s.order.push_back(id);
  for (int id = playerEntry::lastId; id > s.stepped; --id) s.order.push_back(id);
  return s;
}

int nextVehicleSlot(int current, int highest) { return current >= highest ? 0 : current + 1; }

int previousVehicleSlot(int current, int highest) {
  return current <= 0 ? highest : current - 1;
}

}  // namespace quarnel
