// The multiplayer client's rows (they fire in SA-MP mode only): a player id or a vehicle slot
// stepped to the next or previous one, a teleport next to the chosen player or vehicle, the
// chosen one brought in front of the player and, with the row's "Freeze Coordinates", held
// there by the code cave's freeze, the attach to the chosen player and the automatic step.
#include <optional>
#include <string>

#include "dispatcher/attach.h"
#include "dispatcher/chain.h"
#include "dispatcher/effects.h"
#include "dispatcher/movegeometry.h"
#include "dispatcher/players.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "info/info.h"
#include "info/toggles.h"
#include "main/carnames.h"
#include "main/main.h"
#include "ui/convert.h"

namespace quarnel {

namespace {

constexpr std::uint16_t kNextPlayerSlot = 368, kBringPlayerSlot = 370;

std::string id(int n) { return std::to_string(n); }
bool zero(const Vec3& p) { return p.x == 0.0f && p.y == 0.0f && p.z == 0.0f; }

// --- Player ids -------------------------------------------------------------------------------

void stepPlayer(RowCall& call) {
  const bool next = call.row.slot == kNextPlayerSlot;
  const PlayerSearch search = next ? nextPlayerSearch(curPlayerId) : previousPlayerSearch(curPlayerId);
  curPlayerId = search.stepped;
  int found = kNoPlayer;
  {
    EnableDebugPrivilege(true);
    GameHandle game = openGame();
    found = findPlayer(game, search);
  }
  if (found < 0) {
    call.main.ShowText("There are No Players");
    return;
  }
  curPlayerId = found;
  if (infofrm->attachonidCheck->checked()) AttachToEntity(call.main, false, true, true);
  call.main.ShowText((next ? "Next Player ID (" : "Previous Player ID (") + id(found) + ")");
}

void toggleNextId(RowCall& call) { ToggleNextIdStep(call.main); }

void attachToPlayer(RowCall& call) { AttachToEntity(call.main, false, true, false); }

// --- The chosen player and vehicle ------------------------------------------------------------

// A player's body as the teleport and the bring see it: the entity that moves (his vehicle
// while he sits in one) and its matrix.
struct Body {
  Addr ped = 0, entity = 0, mat = 0;
  std::int32_t interior = 0;
  Vec3 pos{0, 0, 0};
};

// Nothing: an empty entry or a read that failed (silence). A body whose position is all 0 is
// returned for the caller's message.
std::optional<Body> playerBody(const GameMemory& game, int n) {
  Body b;
  const std::optional<Addr> ped = playerPed(game, n);
  if (!ped || !*ped) return std::nullopt;
  b.ped = *ped;
  b.interior = game.read(b.ped + entity::interior);
  const bool inVehicle = game.read(b.ped + ped::stateWord) == ped::stateInVehicle;
  b.entity = inVehicle ? game.read(b.ped + ped::vehicle) : b.ped;
  if (!b.entity) return std::nullopt;
  b.mat = game.read(b.entity + entity::matrix);
  if (b.mat && !game.readInto(b.mat + matrix::pos, b.pos)) return std::nullopt;
  return b;
}

// The vehicle of pool slot `n`: nothing without a pool or past its highest slot.
std::optional<Body> vehicleBody(const GameMemory& game, int n) {
  const Addr pool = gameAddrs.vehiclePoolAddr ? game.read<Addr>(gameAddrs.vehiclePoolAddr) : 0;
  if (!pool) return std::nullopt;
  const std::int32_t highest = game.read(pool + vehiclePool::highest, -1);
  const Addr first = game.read(pool + vehiclePool::slots);
  if (n < 0 || n > highest || !first) return std::nullopt;
  Body b;
  b.entity = vehiclePool::slot(first, n);
  b.interior = game.read(b.entity + entity::interior);
  b.mat = game.read(b.entity + entity::matrix);
  if (!b.mat) return std::nullopt;
  if (!game.readInto(b.mat + matrix::pos, b.pos)) return std::nullopt;
  return b;
}

std::string carName(const GameMemory& game, Addr vehicle) {
  return IntToCar(game.read(vehicle + entity::model));
}

// The freeze ends: its switch cleared where the cave holds it.
void endFreeze(const GameMemory& game) {
  freezeOn = false;
  if (caveInstalled(game)) game.writeBlock<std::uint8_t>(gameAddrs.freezeFlagAddr, 0);
}

// A teleport's outcome: its failure is told although its write failed.
void showOutcome(RowCall& call, bool moved, const std::string& text) {
  if (moved) return call.main.ShowText(text);
  const OutsideAction report;
  call.main.ShowText(text);
}

void teleportToPlayer(RowCall& call) {
  const int n = curPlayerId;
  std::optional<Body> body;
  {
    EnableDebugPrivilege(true);
    GameHandle game = openGame();
    body = playerBody(game, n);
    if (body && body->mat && !zero(body->pos)) endFreeze(game);
  }
  if (!body || !body->mat) return;
  if (zero(body->pos)) {
    call.main.ShowText("No Player With ID " + id(n));
    return;
  }
  const bool moved =
      call.main.WriteCoord(ui::FloatToStr(static_cast<double>(body->pos.x) + 2.0),
                           ui::FloatToStr(body->pos.y), ui::FloatToStr(body->pos.z), "0",
                           body->interior, false);
  showOutcome(call, moved, (moved ? "Teleport to Player (" : "Teleport to Player Failed (") +
                              id(n) + ")");
}

void teleportToVehicle(RowCall& call) {
  const int n = curVehId;
  std::optional<Body> body;
  std::string name;
  {
    EnableDebugPrivilege(true);
    GameHandle game = openGame();
    body = vehicleBody(game, n);
    if (body) name = carName(game, body->entity);
  }
  if (!body) return;
  if (zero(body->pos)) {
    call.main.ShowText("No Car With ID " + id(n));
    return;
  }
  const bool moved =
      call.main.WriteCoord(ui::FloatToStr(static_cast<double>(body->pos.x) + 4.0),
                           ui::FloatToStr(body->pos.y), ui::FloatToStr(body->pos.z), "0",
                           body->interior, false);
  showOutcome(call, moved, (moved ? "Teleport to Vehicle (" : "Teleport to Vehicle Failed (") +
                              id(n) + " - " + name + ")");
}

void stepVehicle(RowCall& call) {
  const bool next = call.row.slot == 372;
  std::string text;
  {
    EnableDebugPrivilege(true);
    GameHandle game = openGame();
    const Addr pool = gameAddrs.vehiclePoolAddr ? game.read<Addr>(gameAddrs.vehiclePoolAddr) : 0;
    if (!pool) return;
    const std::int32_t highest = game.read(pool + vehiclePool::highest);
    const Addr first = game.read(pool + vehiclePool::slots);
    if (!first) return;
    curVehId = next ? nextVehicleSlot(curVehId, highest) : previousVehicleSlot(curVehId, highest);
    const Addr vehicle = vehiclePool::slot(first, curVehId);
    if (game.read(vehicle + entity::model) != 0)
      text = (next ? "Next Vehicle ID (" : "Previous Vehicle ID (") + id(curVehId) + " - " +
             carName(game, vehicle) + ")";
  }
  if (!text.empty()) call.main.ShowText(text);
}

// --- Bringing ---------------------------------------------------------------------------------

// The player's place and heading, or nothing when a read fails.
struct Place {
  std::int32_t interior = 0;
  float heading = 0;
  Vec3 pos{0, 0, 0};
};
std::optional<Place> playerPlace(const GameMemory& game) {
  Place p;
  Addr ped = 0, mat = 0;
  if (!game.readInto(gameAddrs.playerPedAddr, ped) ||
      !game.readInto(ped + entity::interior, p.interior) ||
      !game.readInto(ped + ped::heading, p.heading) ||
      !game.readInto(ped + entity::matrix, mat) || !game.readInto(mat + matrix::pos, p.pos))
    return std::nullopt;
  return p;
}

void bring(RowCall& call) {
  const bool player = call.row.slot == kBringPlayerSlot;
  const ui::CheckBox& freezeBox = player ? *infofrm->frpedCheck : *infofrm->frxcarCheck;
  const int n = player ? curPlayerId : curVehId;
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  if (freezeBox.checked() && caveInstalled(game) &&
      game.read<std::uint8_t>(gameAddrs.freezeFlagAddr, 0) != 0) {
    endFreeze(game);
    game.close();
    call.main.ShowText("Unfreeze Player/Car");
    return;
  }
  const std::optional<Body> body = player ? playerBody(game, n) : vehicleBody(game, n);
  if (!body) return;
  if (!body->mat || zero(body->pos)) {
    game.close();
    call.main.ShowText(player ? "No Player With ID or It your ID" + id(n) : "No Car With ID " + id(n));
    return;
  }
  const std::optional<Place> place = playerPlace(game);
  if (!place) return;
  const Brought to = broughtBeside(place->pos, place->heading);
  // A place that is no number (an unreadable heading) moves nothing, the interior included.
  if (!allFinite(to.pos) || !allFinite(to.right) || !allFinite(to.forward)) return;
  if (!game.write(body->entity + entity::interior, place->interior)) return;
  if (player && body->ped != body->entity &&
      !game.write(body->ped + entity::interior, place->interior))
    return;
  if (!game.write(body->mat + matrix::pos, to.pos)) return;
  if (!player) {
    struct Axis {
      float x, y;
      std::uint32_t zero[2];
    };
    // Each vector's X and Y, then its Z and the word after it cleared: the vehicle stands level.
    if (!game.write(Addr{body->mat + matrix::right}, Axis{to.right.x, to.right.y, {0, 0}}) ||
        !game.write(Addr{body->mat + matrix::forward}, Axis{to.forward.x, to.forward.y, {0, 0}}))
      return;
  }
  const std::string name = player ? std::string() : carName(game, body->entity);
  const bool frozen =
      freezeBox.checked() && freezeAt(game, player ? body->ped : body->entity, to.pos, player);
  game.close();
  const std::string what = player ? id(n) : id(n) + " - " + name;
  if (frozen)
    call.main.ShowText((player ? "Teleport Player to Me and Freeze (" : "Teleport Vehicle to Me and Freeze (") + what + ")");
  else
    call.main.ShowText((player ? "Teleport Player to Me (" : "Teleport Vehicle to Me (") + what + ")");
}

constexpr RowActionEntry kActions[] = {
    {378, toggleNextId},     {368, stepPlayer}, {369, stepPlayer},     {367, teleportToPlayer},
    {370, bring},            {375, attachToPlayer}, {372, stepVehicle}, {373, stepVehicle},
    {374, teleportToVehicle}, {371, bring},
};

}  // namespace

QUARNEL_ROW_TABLE(samprows, kActions);

}  // namespace quarnel
