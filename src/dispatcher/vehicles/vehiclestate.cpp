#include "dispatcher/vehicles/vehiclestate.h"

#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "main/main.h"

namespace quarnel {

VehicleRowsUnit vehicleRowsUnit;

namespace {

constexpr std::int32_t kUnlocked = 1;

// The vehicle the player's ped is about to enter; 0 while he sits in one, or wherever a
// pointer of the way reads 0 or cannot be read.
Addr vehicleBeingEntered(const GameMemory& game) {
  Addr current = 1;  // unknown until read
  if (!game.readInto(gameAddrs.playerVehAddr, current) || current) return 0;
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr, 0);
  const Addr record = ped ? game.read(ped + ped::intentions) : 0;
  return record ? game.read(record + intentions::enterTarget) : 0;
}

}  // namespace

void OpenCarDoorsTick(Tmainfrm& main) {
  main.Timer6.setTag(main.Timer6.tag() + kDoorsTickMs);
  if (findGameWindow(ByTitle::No)) {
    EnableDebugPrivilege(true);
    GameHandle game = openGame();
    if (const Addr car = vehicleBeingEntered(game)) {
      std::int32_t lock = 0;
      if (game.readInto(car + vehicle::doorLockState, lock) && lock > kUnlocked)
        game.write(car + vehicle::doorLockState, kUnlocked);
    }
  }
  if (main.Timer6.tag() > kDoorsLastTag) main.Timer6.setEnabled(false);
}

void TurnPacerTick(ui::Timer& timer, bool& ready) {
  timer.setEnabled(false);
  ready = true;
}

}  // namespace quarnel
