#include "main/coords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "game/gamelayout.h"
#include "main/main.h"
#include "ui/convert.h"
#include "ui/inifile.h"

namespace quarnel {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr float kRad2Deg = 57.29578f;  // the program's degrees-per-radian constant
constexpr double kLift = 0.2;          // the player lands a little above the point
constexpr float kRefused = -1.0f;      // a coordinate of -1 marks "no point"

// Models whose further position copies sit at the two-wheelers' offsets.
constexpr std::array<std::uint16_t, 12> kTwoWheelers{461, 462, 463, 468, 481, 509,
                                                     510, 521, 522, 523, 581, 586};

constexpr char kCoordsFile[] = "Quarnel_Coords.gtf";

// The horizontal part of a matrix vector: a teleport turns a vehicle about the upright.
struct Vec2 {
  float x, y;
};

void writeHorizontal(const GameMemory& game, Addr vector, Vec2 xy) { game.write(vector, xy); }

// --- Teleport ------------------------------------------------------------------------------

// Where and how the entity is put. Everything is converted before the first write, so a text
// that is no number leaves the game as it was.
struct Placement {
  Vec3 pos{};
  bool turn = false;    // an angle was given
  float sin = 0, cos = 0;  // of the angle: the vehicle's rotation
  float heading = 0;       // the ped's heading, radians
};

// The library's overflow error where a computed value rounds beyond the game's float, rather
// than an infinity in the game.
float headingSingle(double value) {
  if (const std::optional<float> single = ui::toSingle(value)) return *single;
  throw ui::LibraryError("Floating point overflow");
}

double numberOf(const std::string& text) { return ui::StrToFloat(ui::GetNumber(text)); }
// A coordinate: every text the store wrote reads back as the Single it stored.
float coordinateOf(const std::string& text) { return ui::StrToSingle(ui::GetNumber(text)); }

// Rounded to 8 decimals so that multiples of 90 degrees give exact 0 and +-1 (and never -0).
float unitPart(double value) { return static_cast<float>(std::round(value * 1e8) / 1e8 + 0.0); }

// "-1" and the empty text give no angle: the heading is kept.
bool angleGiven(const std::string& text) { return !text.empty() && text != "-1"; }

// The placement, or nothing when a coordinate is the refusal marker -1.
std::optional<Placement> placementOf(const std::string& xcoor, const std::string& ycoor,
                                     const std::string& zcoor, const std::string& anglecoor) {
  Placement place;
  if (angleGiven(anglecoor)) {
    const double a = numberOf(anglecoor);
    const double r = kPi * a / 180;
    place.turn = true;
    place.sin = unitPart(std::sin(r));
    place.cos = unitPart(std::cos(r));
    // On foot the angle runs -180 .. 180 (180 itself stays), turned the game's way round.
    const double footAngle = a > 180 ? a - 360 : a;
    place.heading = 0.0f - headingSingle(footAngle / kRad2Deg);
  }
  place.pos = {coordinateOf(xcoor), coordinateOf(ycoor), coordinateOf(zcoor)};
  if (place.pos.x == kRefused || place.pos.y == kRefused || place.pos.z == kRefused)
    return std::nullopt;
  place.pos.z = static_cast<float>(place.pos.z + kLift);
  return place;
}

bool isTwoWheeler(std::uint16_t model) {
  return std::find(kTwoWheelers.begin(), kTwoWheelers.end(), model) != kTwoWheelers.end();
}

// The player's vehicle stands upright facing the angle, at rest, with every copy of its
// position moved along; without an angle its rotation stays as it is.
void placeVehicle(const GameMemory& game, Addr car, Addr mat, const Placement& place,
                  std::int32_t interior) {
  if (place.turn) {
    const std::uint8_t zeros[8] = {};
    game.writeBytes(mat + matrix::right + 8, zeros, sizeof zeros);
    game.writeBytes(mat + matrix::forward + 8, zeros, sizeof zeros);
    writeHorizontal(game, mat + matrix::right, {place.cos, 0.0f - place.sin});
    writeHorizontal(game, mat + matrix::forward, {place.sin, place.cos});
  }
  game.write(car + entity::interior, interior);
  const std::uint16_t model = game.read(car + entity::model);
  game.write(car + vehicle::moveSpeed, Vec3{0, 0, 0});
  for (Field<Vec3> copy : isTwoWheeler(model) ? vehicle::bikePosCopies : vehicle::posCopies)
    game.write(car + copy, place.pos);
}

// A human on foot turns to the heading; for the player the camera turns with him.
void turnPed(const GameMemory& game, Addr body, float heading, bool moveCamera) {
  game.write(body + ped::heading, heading);
  game.write(body + ped::heading2, heading);
  if (moveCamera)
    game.write(gameAddrs.camHeadingAddr, static_cast<float>(heading - kHalfPi));
}

// The game's own record of the interior the player is in.
void setGameInterior(const GameMemory& game, std::int32_t interior) {
  for (const VersionedAddr& address : fixed::interiorAddrs)
    game.write(gameAddrs.at(address), interior);
  if (interior == 0) game.write<std::int32_t>(gameAddrs.at(fixed::outdoorResetAddr), 0);
}

// --- Saved coordinates ---------------------------------------------------------------------

struct StoredPoint {
  Vec3 pos{};
  std::int32_t interior = 0;
  double angle = 0;
};

// The angle that WriteCoord takes back: in a vehicle from the matrix, on foot from the
// heading; in [0, 360), rounded to 3 decimals. Nothing when a value cannot be read.
std::optional<double> storedAngle(const GameMemory& game, Addr body, Addr mat, bool inVehicle) {
  double angle;
  if (inVehicle) {
    float rx = 0, fx = 0;
    if (!game.readInto(mat + matrix::rightX, rx) || !game.readInto(mat + matrix::forwardX, fx))
      return std::nullopt;
    angle = std::atan2(-static_cast<double>(rx), static_cast<double>(fx)) * kRad2Deg + 90;
  } else {
    float heading = 0;
    if (!game.readInto(body + ped::heading, heading)) return std::nullopt;
    angle = -static_cast<double>(heading) * kRad2Deg;
  }
  if (angle < 0) angle += 360;
  angle = std::round(angle * 1000) / 1000 + 0.0;
  // A heading just short of 360 rounds up to it: that is the 0 it equals.
  return angle >= 360 ? 0.0 : angle;
}

// The point of a ped: its own position, or that of its vehicle when `followVehicle` (the
// player) and it sits in one. Nothing when a read fails or meets a 0 pointer: a point made of
// what could not be read would go over the one stored.
std::optional<StoredPoint> pointOf(const GameMemory& game, Addr body, bool followVehicle) {
  StoredPoint point;
  std::uint8_t state = 0;
  if (!game.readInto(body + entity::interior, point.interior) ||
      !game.readInto(body + ped::state, state))
    return std::nullopt;
  const bool inVehicle = state == ped::stateInVehicle;
  const std::optional<Addr> entity =
      inVehicle && followVehicle ? gamePointer(game, body + ped::vehicle) : body;
  if (!entity) return std::nullopt;
  const std::optional<Addr> mat = gamePointer(game, *entity + entity::matrix);
  if (!mat || !game.readInto(*mat + matrix::pos, point.pos)) return std::nullopt;
  const std::optional<double> angle = storedAngle(game, body, *mat, inVehicle);
  if (!angle) return std::nullopt;
  point.angle = *angle;
  return point;
}

void storePoint(ui::IniFile& file, const std::string& section, const StoredPoint& point) {
  if (file.sectionExists(section)) file.eraseSection(section);
  file.writeFloat(section, "X", point.pos.x);
  file.writeFloat(section, "Y", point.pos.y);
  file.writeFloat(section, "Z", point.pos.z);
  file.writeInteger(section, "Int", point.interior);
  file.writeFloat(section, "Angle", point.angle);
  file.updateFile();
}

}  // namespace

std::string coordsFileName() { return plat::files().programDirectory() + kCoordsFile; }

std::optional<Addr> gamePointer(const GameMemory& game, Addr at) {
  Addr pointer = 0;
  if (!game.readInto(at, pointer) || pointer == 0) return std::nullopt;
  return pointer;
}

std::optional<Addr> gameEntity(const GameMemory& game, Addr at) {
  const std::optional<Addr> object = gamePointer(game, at);
  Addr mat = 0;
  if (!object || !game.readInto(*object + entity::matrix, mat)) return std::nullopt;
  return object;
}

std::optional<PlayerBody> playerBody(const GameMemory& game) {
  const std::optional<Addr> ped = gameEntity(game, gameAddrs.playerPedAddr);
  if (!ped) return std::nullopt;
  PlayerBody body{*ped, *ped, game.read(*ped + ped::state) == ped::stateInVehicle};
  if (body.inVehicle) body.entity = gameEntity(game, *ped + ped::vehicle).value_or(0);
  return body;
}

bool Tmainfrm::WriteCoord(const std::string& xcoor, const std::string& ycoor,
                          const std::string& zcoor, const std::string& anglecoor,
                          std::int32_t interior, bool aimed) {
  if (!findGameWindow(ByTitle::Yes)) return false;
  EnableDebugPrivilege(true);
  GameHandle game = openGame();  // closed on every way out, a conversion error included
  // Without a player, the human aimed at, the vehicle or a matrix nothing is moved.
  const std::optional<Addr> player = gamePointer(game, gameAddrs.playerPedAddr);
  if (!player) return false;
  const bool inVehicle = !aimed && game.read(*player + ped::state) == ped::stateInVehicle;
  std::optional<Addr> body = player;
  if (aimed)
    body = gamePointer(game, *player + ped::aimedPed);
  else if (inVehicle)
    body = gamePointer(game, *player + ped::vehicle);
  if (!body) return false;
  const std::optional<Addr> matrixAt = gamePointer(game, *body + entity::matrix);
  if (!matrixAt) return false;
  const Addr mat = *matrixAt;

  const std::optional<Placement> place = placementOf(xcoor, ycoor, zcoor, anglecoor);
  if (!place) return false;
  // The position first: a teleport is whole or not at all, so a position that did not go in
  // leaves the heading, the camera and the interiors as they were.
  if (!game.write(mat + matrix::pos, place->pos)) return false;
  // The fly code holds the player at its height: let it hold him at the new one.
  if (game.read<std::uint8_t>(gameAddrs.flyFlagAddr) == 1)
    game.writeBlock(gameAddrs.flyZAddr, place->pos.z);
  if (inVehicle)
    placeVehicle(game, *body, mat, *place, interior);
  else if (place->turn)
    turnPed(game, *body, place->heading, !aimed);
  if (const std::optional<Addr> ped = gamePointer(game, gameAddrs.playerPedAddr))
    game.write(*ped + entity::interior, interior);
  if (!aimed) setGameInterior(game, interior);
  return true;
}

void Tmainfrm::SaveLoadCoords(std::uint8_t n, bool load) {
  if (!findGameWindow(ByTitle::Yes)) return;
  EnableDebugPrivilege(true);
  ui::IniFile file(coordsFileName());
  GameHandle game = openGame();
  // Without a player (a menu, a loading screen) there is nothing to store or to move.
  const std::optional<Addr> player = gamePointer(game, gameAddrs.playerPedAddr);
  Addr aimedPed = 0;
  if (!player || !game.readInto(*player + ped::aimedPed, aimedPed)) return;
  const bool aimed = aimedPed != 0;
  const std::string section = (aimed ? "A" : "") + std::to_string(n);

  if (!load) {
    const std::optional<StoredPoint> point =
        aimed ? pointOf(game, aimedPed, false) : pointOf(game, *player, true);
    if (!point) return;
    storePoint(file, section, *point);
    ShowText(aimed ? "Aimed Human Coordinates Saved" : "Coordinates Saved");
    return;
  }
  if (!file.sectionExists(section)) {
    ShowText("NO COORDINATES");
    return;
  }
  const std::string x = ui::GetNumber(file.readString(section, "X", "-1"));
  const std::string y = ui::GetNumber(file.readString(section, "Y", "-1"));
  const std::string z = ui::GetNumber(file.readString(section, "Z", "-1"));
  const std::int32_t interior = file.readInteger(section, "Int", 0);
  const std::string angle = file.valueExists(section, "Angle")
                                ? ui::GetNumber(file.readString(section, "Angle", "0"))
                                : "0";
  if (x == "-1" || y == "-1" || z == "-1") {
    ShowText("NO COORDINATES");
    return;
  }
  WriteCoord(x, y, z, angle, interior, aimed);
}

}  // namespace quarnel
