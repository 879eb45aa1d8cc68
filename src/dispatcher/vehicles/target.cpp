#include "dispatcher/vehicles/target.h"

#include "dispatcher/effects.h"
#include "info/trainerflags.h"

namespace quarnel {

TargetVehicle targetVehicle(const GameMemory& game, OrLastTouched orLast) {
  if (const Addr current = game.read<Addr>(gameAddrs.playerVehAddr, 0))
    return {current, TargetKind::current};
  if (orLast == OrLastTouched::yes && present(game, lastCar, lastCarSig))
    return {lastCar, TargetKind::lastTouched};
  return {};
}

}  // namespace quarnel
