// The rows that move vehicles and people by writing the game's positions, matrices and links:
// bring the player's last vehicle to him (held there through the code cave's freeze when
// "Freeze Coordinates" is checked; a second press lets go), take him to it, land the people
// of a vehicle beside it, attach the player's vehicle to a Packer or let it go, and write the
// train compositions of the train dialog into the game.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "dispatcher/chain.h"
#include "dispatcher/effects.h"
#include "dispatcher/vehicles/drive.h"
#include "dispatcher/vehicles/target.h"
#include "tools/trains/trains.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "info/info.h"
#include "info/toggles.h"
#include "main/main.h"

namespace quarnel {

namespace {

constexpr std::uint16_t kPackerModel = 443;
// What the game's attach link is given when the vehicle goes onto the last Packer known.
constexpr Vec3 kPackerOffset{0.0f, -2.0f, 1.7f}, kPackerRotation{0.26f, 0.0f, 0.0f};
// Ped bytes that put a ped out of a vehicle, in the order they are written.
constexpr std::uint8_t kOutFlags = 163, kOutFlags2 = 32, kOutState = 1, kOutPedFlags = 1,
                       kOutMoveState = 1, kDriverGone = 34;

bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The player on foot with the vehicle he left last, and both their matrices; empty (all 0)
// in a vehicle, with no last vehicle or when a read fails.
struct OnFoot {
  Addr ped = 0, car = 0, pedMatrix = 0, carMatrix = 0;
  explicit operator bool() const { return pedMatrix && carMatrix; }
};

OnFoot onFootWithLastVehicle(const GameMemory& game) {
  Addr current = 1;
  if (!game.readInto(gameAddrs.playerVehAddr, current) || current) return {};
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr, 0);
  const Addr car = ped ? game.read(ped + ped::vehicle) : 0;
  if (!car) return {};
  const Addr pedMatrix = game.read(ped + entity::matrix);
  const Addr carMatrix = game.read(car + entity::matrix);
  if (!pedMatrix || !carMatrix) return {};
  return {ped, car, pedMatrix, carMatrix};
}

// --- Bring my last vehicle (232) -----------------------------------------------------------

void bringLastVehicle(RowCall& call) {
  GameHandle game = openGame();
  const bool freeze = infofrm->frlastcarCheck->checked();
  if (freeze && game.read<std::uint8_t>(gameAddrs.freezeFlagAddr, 0) != 0) {
    freezeOn = false;
    game.writeBlock(gameAddrs.freezeFlagAddr, std::uint8_t{0});
    call.main.ShowText("Unfreeze Car/Player");
    return;
  }
  const OnFoot foot = onFootWithLastVehicle(game);
  if (!foot) return;
  const auto [ped, car, pedMatrix, carMatrix] = foot;
  const float heading = game.read(ped + ped::heading, NAN);
  if (!std::isfinite(heading)) return;
  const auto h = static_cast<float>(heading + std::numbers::pi / 2);
  const auto cx = static_cast<float>(std::cos(h)), sy = static_cast<float>(std::sin(h));
  Vec3 at = game.read(pedMatrix + matrix::pos);
  at.x = static_cast<float>(at.x + 4.0 * std::cos(h));
  at.y = static_cast<float>(at.y + 4.0 * std::sin(h));
  if (!finite({at.x, at.y, at.z})) return;
  game.write(carMatrix + matrix::pos, at);
  game.write(carMatrix + matrix::rightX, cx);
  game.write(carMatrix + matrix::rightY, sy);
  game.write(carMatrix + matrix::forwardX, -sy);
  game.write(carMatrix + matrix::forwardY, cx);
  game.writeBytes(carMatrix + 0x08, std::array<std::uint8_t, 8>{});
  game.writeBytes(carMatrix + 0x18, std::array<std::uint8_t, 8>{});
  if (freeze && freezeAt(game, car, at, /*human=*/false)) {
    call.main.ShowText("Bring My Last Car to Me and Freeze");
  } else {
    call.main.ShowText("Bring My Last Car to Me");
  }
  game.write(car + entity::moveSpeed, Vec3{0.0f, 0.0f, -0.02f});
  game.write(car + entity::turnSpeed, Vec3{0.0f, 0.0f, 0.0f});
  game.write(car + entity::interior, game.read(ped + entity::interior));
}

// --- Take me to my last vehicle (293) ------------------------------------------------------

// A shift of `distance` against the right vector of a level matrix, rounded as the game is
// given it: (dx, dy).
std::pair<double, double> leftOf(float rightX, float forwardX, double distance) {
  const double a = std::atan2(-static_cast<double>(rightX), forwardX);
  return {roundTo8(std::sin(a) * distance), roundTo8(std::cos(a) * distance)};
}

void takeMeToLastVehicle(RowCall& call) {
  GameHandle game = openGame();
  const OnFoot foot = onFootWithLastVehicle(game);
  if (!foot) return;
  const Addr pedMatrix = foot.pedMatrix, carMatrix = foot.carMatrix;
  Vec3 at = game.read(carMatrix + matrix::pos);
  const auto [dx, dy] = leftOf(game.read(carMatrix + matrix::rightX),
                               game.read(carMatrix + matrix::forwardX), 3.0);
  at = {static_cast<float>(at.x + dx), static_cast<float>(at.y + dy), at.z + 0.2f};
  if (!finite({at.x, at.y, at.z})) return;
  game.write(pedMatrix + matrix::pos, at);
  call.main.ShowText("Take Me to My Last Vehicle");
}

// --- Land people from a vehicle (263) ------------------------------------------------------

void landPeople(RowCall&) {
  GameHandle game = openGame();
  const TargetVehicle car = targetVehicle(game);
  if (!car) return;
  const Addr m = game.read(car.at + entity::matrix);
  if (!m) return;
  const auto [dx, dy] = leftOf(game.read(m + matrix::rightX), game.read(m + matrix::forwardX), 2.0);
  if (!finite({dx, dy})) return;
  struct Seat {
    Field<Addr> field;
    int sign;
  };
  const Seat seats[] = {{vehicle::passengers[0], -1}, {vehicle::passengers[1], +1},
                        {vehicle::passengers[2], -1}, {vehicle::driver, +1}};
  for (const Seat& seat : seats) {
    const bool driver = seat.field.offset == vehicle::driver.offset;
    if (driver && !car.lastTouched()) break;  // the player stays at the wheel of his own
    const Addr p = game.read(car.at + seat.field);
    if (!p) continue;
    game.write(car.at + seat.field, Addr{0});
    game.write(p + entity::entityFlags, kOutFlags);
    game.write(p + ped::pedFlags2, kOutFlags2);
    game.write(p + ped::state, kOutState);
    game.write(p + ped::pedFlags, kOutPedFlags);
    game.write(p + Field<std::uint8_t>{ped::moveState.offset}, kOutMoveState);
    if (driver) game.write(car.at + entity::status, kDriverGone);
    const Addr pm = game.read(p + entity::matrix);
    if (!pm) continue;
    XY at{0, 0};
    if (!game.readInto(pm + matrix::posXY, at)) continue;
    game.write(pm + matrix::posXY, XY{static_cast<float>(at.x + seat.sign * dx),
                                      static_cast<float>(at.y + seat.sign * dy)});
  }
}

// --- The Packer (278, 279) -----------------------------------------------------------------

void letGo(const GameMemory& game, Addr car) {
  game.write(car + entity::attachedTo, Addr{0});
  game.write(car + entity::ignoredCollision, Addr{0});
}

void attached(const GameMemory& game, Addr car, Addr to, const Vec3& offset, const Vec3& rotation) {
  lastAttached = car;
  lastAttachedSig = game.read(car + entity::matrix);
  game.write(car + entity::attachedTo, to);
  game.write(car + entity::attachOffset, offset);
  game.write(car + entity::attachRotation, rotation);
}

// Where the vehicle stands on the Packer, in the Packer's own axes, and how it is turned
// against it; false when the geometry gives no number.
bool placeOnPacker(const GameMemory& game, Addr car, Addr packer, Vec3& offset, Vec3& rotation) {
  const Addr pm = game.read(packer + entity::matrix), cm = game.read(car + entity::matrix);
  if (!pm || !cm) return false;
  const Vec3 p = game.read(pm + matrix::pos), c = game.read(cm + matrix::pos);
  const float pr = game.read(pm + matrix::rightX), pf = game.read(pm + matrix::forwardX);
  const float pfz = game.read(pm + matrix::forwardZ);
  const float cr = game.read(cm + matrix::rightX), cf = game.read(cm + matrix::forwardX);
  const float cfz = game.read(cm + matrix::forwardZ);
  const double dx = static_cast<double>(c.x) - p.x, dy = static_cast<double>(c.y) - p.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double aP = std::atan2(static_cast<double>(pr), pf);
  const double b = aP - std::atan2(dy, dx);
  rotation = {cfz - pfz, 0.0f, static_cast<float>(std::atan2(static_cast<double>(cr), cf) - aP)};
  offset = {static_cast<float>(std::sin(b) * d), static_cast<float>(std::cos(b) * d),
            static_cast<float>((static_cast<double>(c.z) - p.z) + 0.1)};
  return finite({offset.x, offset.y, offset.z, rotation.x, rotation.z});
}

void packerAttach(RowCall& call) {
  GameHandle game = openGame();
  const Addr car = game.read<Addr>(gameAddrs.playerVehAddr, 0);
  if (!car) return;
  if (game.read<Addr>(car + entity::attachedTo, 0) != 0) {
    letGo(game, car);
    call.main.ShowText("Current Vehicle Unattached");
    return;
  }
  const Addr ent = game.read(car + entity::contactEntity);
  if (ent && game.read(ent + entity::model) == kPackerModel) {
    Vec3 offset, rotation;
    if (!placeOnPacker(game, car, ent, offset, rotation)) return;
    attached(game, car, ent, offset, rotation);
    call.main.ShowText("Current Vehicle Attached");
    return;
  }
  if (!lastPacker || !lastPackerSig) return;
  if (!present(game, lastPacker, lastPackerSig)) {
    call.main.ShowText("Last Packer is Unloaded!");
    return;
  }
  if (game.read<Addr>(car + entity::attachedTo, 1) != 0) return;
  attached(game, car, lastPacker, kPackerOffset, kPackerRotation);
  call.main.ShowText("Current Vehicle to Last Packer Attached");
}

void packerRelease(RowCall& call) {
  if (!lastAttached || !lastAttachedSig) return;  // nothing attached yet: the game stays shut
  GameHandle game = openGame();
  if (!present(game, lastAttached, lastAttachedSig)) return;
  letGo(game, lastAttached);
  call.main.ShowText("Last Attached Vehicle Unattached");
}

// --- Trains (351) ----------------------------------------------------------------------------

void applyTrains(RowCall& call) {
  GameHandle game = openGame();
  if (trainfrm) writeTrainCompositions(game, trainfrm->Tree);
  game.close();
  call.main.ShowText("Apply Trains Settings");
}

constexpr RowActionEntry kActions[] = {
    {232, bringLastVehicle}, {293, takeMeToLastVehicle}, {263, landPeople},
    {278, packerAttach},     {279, packerRelease},       {351, applyTrains},
};

}  // namespace

QUARNEL_ROW_TABLE(lastvehiclerows, kActions);

}  // namespace quarnel
