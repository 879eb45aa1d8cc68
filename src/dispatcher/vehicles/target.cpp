#include "dispatcher/vehicles/target.h"

#include "dispatcher/effects.h"
#include "info/trainerflags.h"
#include "main/coords.h"

namespace quarnel {

TargetVehicle targetVehicle(const GameMemory& game, OrLastTouched orLast) {
  // A vehicle the player sits in but that cannot be read (its pointer leads into memory the
  // game has not mapped) is no target, and the last touched one does not stand in for it.
  if (game.read<Addr>(gameAddrs.playerVehAddr, 0)) {
    const std::optional<Addr> current = gameEntity(game, gameAddrs.playerVehAddr);
    return current ? TargetVehicle{*current, TargetKind::current} : TargetVehicle{};
  }
  if (orLast == OrLastTouched::yes && present(game, lastCar, lastCarSig))
    return {lastCar, TargetKind::lastTouched};
  return {};
}

}  // namespace quarnel
