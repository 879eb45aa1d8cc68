// The geometry of the movement rows, as pure functions of the values they read from the game:
// the jet pack's step along the camera, the carried object's place in front of the player and
// its throw, the fixed camera's angle to a target, the place beside the player a brought
// entity lands on, and the steps of the speeds, the throw power and the attach offset.
//
//   FlyMove m = flyMove(FlyDir::along, heading, pitch, jetPackSpeed);   // m.dx, m.dy, m.dz
//
// Angles are radians. What the game keeps as Singles is computed in double and stored as
// float, so the results are the Singles the game gets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gamelayout.h"

namespace quarnel {

inline constexpr float kPi = 3.14159265358979f;

// --- Flying ---------------------------------------------------------------------------------

enum class FlyDir : std::uint8_t {
  along,        // in the camera's direction, up or down with its vertical angle
  against,      // the exact opposite
  alongFlat,    // along the camera's heading only
  againstFlat,  // against it
  up,           // the held height up by the speed
  down,         // and down
};

struct FlyMove {
  float dx = 0, dy = 0, dz = 0;
  bool moves = false;   // X and Y change
  bool climbs = false;  // the held height changes
};
FlyMove flyMove(FlyDir dir, float heading, float pitch, float speed);

// The thirteen speeds: steps of 0.25 below 1 and of 1 from 1 up to 10; nothing past either end.
std::optional<float> fasterJetPack(float speed);
std::optional<float> slowerJetPack(float speed);

// --- Carrying -------------------------------------------------------------------------------

// Where the carried entity sits relative to the player, and its turn about Z: `distance` in
// front of him in the camera's direction (heading and vertical angle as last sampled),
// measured from his own heading, one unit up.
struct CarryPlace {
  Vec3 offset{0, 0, 0};
  float roll = 0;
};
CarryPlace carryPlace(float camHeading, float camPitch, float pedHeading, float distance,
                      float rotZ);
// The thrown entity's move speed: along the camera with the throw power.
Vec3 throwSpeed(float camHeading, float camPitch, float power);

// The throw power's steps of 0.1: no upper limit; below 0.1 it stays 0.1 (nothing: unchanged).
float strongerThrow(float power);
std::optional<float> weakerThrow(float power);
// The power as the message shows it: one decimal, the user's separator.
std::string throwPowerText(float power);

inline constexpr float kRotationStep = 0.39269908f;  // pi/8
inline constexpr float kCarryNear = 4.0f, kCarryVehicle = 7.0f;
inline constexpr float kGrabStep = 0.5f;
float distance(const Vec3& a, const Vec3& b);

// --- Attaching ------------------------------------------------------------------------------

// The default place of the rider in the target's own frame: 4 behind, 3 above.
inline constexpr Vec3 kDefaultAttachOffset{0.0f, -4.0f, 3.0f};
// One component of the offset stepped by 0.3 up or down.
float steppedOffset(float value, bool increase);
// The heading of a target from its right vector's X (a) and its forward vector's X (b).
float targetHeading(float rightX, float forwardX);
// The angle the fixed camera keeps to its target, and the camera heading that keeps it.
float fixedCameraAngle(float rightX, float forwardX, float camHeading);
float fixedCameraHeading(float rightX, float forwardX, float angle);

// --- Multiplayer ----------------------------------------------------------------------------

// A brought entity lands 4 units in front of the player and faces where he faces.
struct Brought {
  Vec3 pos{0, 0, 0};
  float angle = 0;  // the player's heading + pi/2
  Vec3 right{0, 0, 0}, forward{0, 0, 0};
};
Brought broughtBeside(const Vec3& playerPos, float playerHeading);

// The player ids searched after a step: the stepped id first, then on in the step's
// direction to the end of the table, then round from its other end back to the id before.
struct PlayerSearch {
  int stepped = 0;
  std::vector<int> order;
};
PlayerSearch nextPlayerSearch(int current);
PlayerSearch previousPlayerSearch(int current);
// The vehicle slot after a step over a pool whose highest index is `highest`, wrapping.
int nextVehicleSlot(int current, int highest);
int previousVehicleSlot(int current, int highest);

}  // namespace quarnel
