#include "dispatcher/carry.h"

#include <optional>

#include "dispatcher/effects.h"
#include "game/gamecode.h"
#include "game/gameversion.h"
#include "game/gamepatch.h"
#include "info/info.h"
#include "main/coords.h"
#include "main/main.h"

namespace quarnel {

CarryUnit carryUnit;

namespace {

// While a human is carried the game must not clear his attachment: ten NOPs over its store.
constexpr Code<10> kCarryNops = nops<10>();

SitePatch carrySite(Addr site) {
  return SitePatch{site, origcode::carryClear, kCarryNops};
}

// Known to the decision of which version a game runs, as the toggles' patches are.
constexpr Patch kCarryPatch{&GameAddrs::carryCodeAddr, origcode::carryClear, kCarryNops};
[[maybe_unused]] const bool kCarryCodeKnown = knowOurCode({&kCarryPatch, 1});

// The carry patch in, at the site of the version in use; remembered so that it goes back
// wherever the carry ends.
void patchCarryCode(const GameMemory& game) {
  const SitePatch patch = carrySite(gameAddrs.carryCodeAddr);
  const GuardResult r = patch.writeGuarded(game, true);
  if (r == GuardResult::written || r == GuardResult::alreadySet) carryPatchAt = patch.site;
}

// The game's own bytes back where the patch went in.
void restoreCarryCode(const GameMemory& game) {
  if (!carryPatchAt) return;
  carrySite(carryPatchAt).writeGuarded(game, false);
  carryPatchAt = 0;
}

// The carried entity is still the one taken: its matrix pointer is the one it had. Another
// entity in its slot gets nothing of the carry's writes.
bool stillHeld(const GameMemory& game) {
  Addr matrix = 0;
  return heldObj && game.readInto(heldObj + entity::matrix, matrix) && matrix == heldSig;
}

void stopCarrying(Tmainfrm& main) {
  main.Timer10.setEnabled(false);
  holding = false;
  restoreCarryCode(manipProc);
  manipProc.close();
}

// The entity detached and at rest where it is.
void release(const GameMemory& game, Addr entity) {
  game.write(entity + entity::attachedTo, Addr{0});
  game.write(entity + entity::ignoredCollision, Addr{0});
  game.write(entity + entity::moveSpeed, Vec3{0, 0, 0});
  game.write(entity + entity::turnSpeed, Vec3{0, 0, 0});
}

bool seatedHuman(const GameMemory& game, Addr entity, std::uint16_t model) {
  return isHumanModel(model) && game.read(entity + ped::stateWord) == ped::stateInVehicle;
}

// What a take picks: the entity, and whether it was aimed at.
struct Pick {
  Addr entity = 0;
  bool aimed = false;
};

Pick pickToTake(Tmainfrm& main, const GameMemory& game, Addr player, bool marked) {
  const Addr playerVehicle = game.read<Addr>(gameAddrs.playerVehAddr);
  if (marked) {
    if (game.read(markedObj + entity::matrix) != markedSig) {
      main.ShowText("Marked Object is Unloaded!");
      return {};
    }
    // Inside the marked vehicle he cannot carry it.
    return {markedObj == playerVehicle ? 0 : markedObj, false};
  }
  if (playerVehicle) return {};
  if (const Addr aimed = game.read(player + ped::aimedPed)) return {aimed, true};
  return {game.read(player + entity::lastTouched), false};
}

}  // namespace

void CarryObject(Tmainfrm& main, bool marked) {
  EnableDebugPrivilege(true);
  if (!manipProc) manipProc = openGame();
  const GameMemory& game = manipProc;
  carryPatched = false;

  if (holding) {
    if (stillHeld(game)) release(game, heldObj);
    stopCarrying(main);
    return;
  }

  const Addr player = game.read<Addr>(gameAddrs.playerPedAddr);
  const Pick pick = pickToTake(main, game, player, marked);
  const Addr taken = pick.entity;
  const auto takeNothing = [] { manipProc.close(); };
  if (!taken || game.read(player + entity::attachedTo) == taken) return takeNothing();
  if (game.read(taken + entity::attachedTo) != 0) {
    main.ShowText("Invalid Object!");
    return takeNothing();
  }

  // A human seated in a vehicle comes with it: the vehicle is carried. Only a human has a
  // seat to be in: the same field of a vehicle or an object is something else.
  const std::uint16_t takenModel = game.read(taken + entity::model);
  const Addr seat = seatedHuman(game, taken, takenModel) ? game.read(taken + ped::vehicle) : 0;
  if (seat && seat == game.read<Addr>(gameAddrs.playerVehAddr)) return takeNothing();
  const Addr held = seat ? seat : taken;
  const std::uint16_t model = game.read(held + entity::model);
  const Addr matrixOfHeld = game.read(held + entity::matrix);
  // What stays where it is keeps the distance it has from him: without both places read
  // there is no distance, and nothing is taken.
  const bool stayWhereItIs = (marked || pick.aimed) && !infofrm->moveisCheck->checked();
  float dist = isVehicleModel(model) ? kCarryVehicle : kCarryNear;
  if (stayWhereItIs) {
    const std::optional<Addr> playerMatrix = gamePointer(game, player + entity::matrix);
    Vec3 from{}, to{};
    if (!playerMatrix || !matrixOfHeld || !game.readInto(*playerMatrix + matrix::pos, from) ||
        !game.readInto(matrixOfHeld + matrix::pos, to))
      return takeNothing();
    dist = distance(from, to);
  }
  if (seat) {
    game.write(seat + entity::attachedTo, player);
    game.write(seat + entity::moveSpeed, Vec3{0, 0, 0});
    prevHeldObj = taken;
    carryPatched = true;
  } else {
    game.write(taken + entity::attachedTo, player);
  }
  heldObj = held;
  heldMatrix = matrixOfHeld;
  heldSig = heldMatrix;
  grabDist = dist;
  rotX = rotY = carryRoll = 0.0f;
  rotZ = kPi / 2;
  followCam = true;
  carryV101 = gameAddrs.gameVersion;
  if (isHumanModel(model) && !carryPatched) {
    carryOfsAddr = heldObj + ped::attachOffset;
    patchCarryCode(game);
  } else {
    carryOfsAddr = heldObj + entity::attachOffset;
  }
  main.Timer10.setEnabled(true);
  holding = true;
}

void CarriedObjectTick(Tmainfrm& main) {
  if (!findGameWindow(ByTitle::No)) return stopCarrying(main);
  if (gameAddrs.gameVersion != carryV101) {
    // The addresses are another game's now: the carried entity is let go as a drop does.
    release(manipProc, heldObj);
    return stopCarrying(main);
  }
  EnableDebugPrivilege(true);
  const GameMemory& game = manipProc;
  if (!stillHeld(game)) return stopCarrying(main);  // gone
  if (game.read<Addr>(gameAddrs.playerVehAddr) == heldObj) {
    // He got into the carried vehicle.
    game.write(heldObj + entity::attachedTo, Addr{0});
    return stopCarrying(main);
  }
  Addr player = game.read<Addr>(gameAddrs.playerPedAddr);
  if (carryPatched && game.read(prevHeldObj + ped::stateWord) != ped::stateInVehicle) {
    // The human got out of the carried vehicle: he is carried from now on.
    heldSig = game.read(prevHeldObj + entity::matrix);
    game.write(heldObj + entity::attachedTo, Addr{0});
    game.write(prevHeldObj + entity::attachedTo, player);
    patchCarryCode(game);
    heldObj = prevHeldObj;
    carryOfsAddr = heldObj + ped::attachOffset;
    carryPatched = false;
  }
  player = game.read<Addr>(gameAddrs.playerPedAddr);
  const std::uint16_t model = game.read(heldObj + entity::model);
  if (seatedHuman(game, heldObj, model)) {
    // The carried human got into a vehicle: the vehicle is carried from now on.
    if (const Addr vehicle = game.read(heldObj + ped::vehicle)) {
      heldSig = game.read(vehicle + entity::matrix);
      game.write(vehicle + entity::attachedTo, player);
      game.write(heldObj + entity::attachedTo, Addr{0});
      restoreCarryCode(game);
      prevHeldObj = heldObj;
      heldObj = vehicle;
      carryOfsAddr = vehicle + entity::attachOffset;
      carryPatched = true;
    }
  }
  if (game.read(heldObj + entity::attachedTo) != player) return stopCarrying(main);

  if (followCam) {
    carryCamHeading = game.read<float>(gameAddrs.camHeadingAddr);
    carryTmp = game.read<float>(gameAddrs.camPitchAddr);
  }
  carryPedAngle = game.read(player + ped::heading2);
  if (isHumanModel(model) || isVehicleModel(model))
    game.write(heldObj + entity::interiorByte, game.read(player + entity::interiorByte));
  const CarryPlace place = carryPlace(carryCamHeading, carryTmp, carryPedAngle, grabDist, rotZ);
  carryPos = place.offset;
  carryRoll = place.roll;
  // A place the game does not take now it will not take on the next tick: the carry is given
  // up once, as a drop, instead of being tried again every 15 ms.
  if (!game.write(carryOfsAddr, carryPos) ||
      !game.write(carryOfsAddr + 12, Vec3{rotX, rotY, carryRoll})) {
    release(game, heldObj);
    return stopCarrying(main);
  }
}

void ThrowCarried(Tmainfrm& main) {
  EnableDebugPrivilege(true);
  const GameMemory& game = manipProc;
  const float h = game.read<float>(gameAddrs.camHeadingAddr);
  const float p = game.read<float>(gameAddrs.camPitchAddr);
  holding = false;
  if (!stillHeld(game)) return stopCarrying(main);  // gone: nothing of it is left to throw
  if (isHumanModel(game.read(heldObj + entity::model)))
    game.write(heldObj + ped::pedFlags, std::uint8_t{0});
  game.write(heldObj + entity::attachedTo, Addr{0});
  game.write(heldObj + entity::ignoredCollision, Addr{0});
  game.write(heldObj + entity::turnSpeed, Vec3{0, 0, 0});
  carryPos = throwSpeed(h, p, throwPower);
  game.write(heldObj + entity::moveSpeed, carryPos);
  stopCarrying(main);
}

void LetGoCarriedAtExit() {
  if (!manipProc && !holding) return;
  const GameMemory& game = manipProc;
  if (holding && stillHeld(game)) {
    game.write(heldObj + entity::attachedTo, Addr{0});
    game.write(heldObj + entity::moveSpeed, Vec3{0, 0, 0});
    game.write(heldObj + entity::turnSpeed, Vec3{0, 0, 0});
  }
  carryPos = {0, 0, 0};
  restoreCarryCode(game);
  holding = false;
  manipProc.close();
}

}  // namespace quarnel
