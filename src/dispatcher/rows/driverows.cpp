// The rows that drive a vehicle: speed up and slow down while held, turn right and left (once
// per press, or while held at the pace of the repeat delay through the main window's Timer7
// and Timer8), and the half turn.
#include <optional>

#include "dispatcher/chain.h"
#include "dispatcher/dispatcher.h"
#include "dispatcher/vehicles/drive.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "info/info.h"
#include "main/main.h"

namespace quarnel {

namespace {

constexpr std::uint16_t kSpeedUpSlot = 206, kSlowDownSlot = 207;
constexpr std::uint16_t kTurnRightSlot = 205, kTurnLeftSlot = 204, kHalfTurnSlot = 151;

// Nothing while the spin's text is no number: the row then does nothing.
std::optional<int> spinOf(std::uint16_t slot) { return infofrm->row(slot).spin().valueInRange(); }

// The held rows: the dispatcher keeps the handle open and pauses after each act.
void changeSpeed(std::uint16_t slot, int sign) {
  const std::optional<int> amount = spinOf(slot);
  if (!amount) return;
  EnableDebugPrivilege(true);
  ChangeVehicleSpeed(heldGame(), sign * *amount);
}
void speedUp(RowCall&) { changeSpeed(kSpeedUpSlot, +1); }
void slowDown(RowCall&) { changeSpeed(kSlowDownSlot, -1); }

// Without a repeat delay a press turns once; with one, the row turns when its pacer has run
// out and starts the pacer again. A pacer already running keeps its countdown: enabling it
// again or giving it the same interval does not restart it. Without a number for the angle
// or the delay nothing turns and the pacer stays as it was.
void turn(ui::Timer& pacer, bool& ready, std::uint16_t slot, int sign) {
  const std::optional<int> angle = spinOf(slot);
  const std::optional<int> delay = infofrm->rdelaySpin->valueInRange();
  if (!angle || !delay) return;
  const int deg = sign * *angle;
  EnableDebugPrivilege(true);
  if (*delay == 0) {
    TurnVehicle(deg);
    ready = false;
    return;
  }
  if (ready) TurnVehicle(deg);
  ready = false;
  pacer.setInterval(static_cast<unsigned>(*delay));
  pacer.setEnabled(true);
}

void turnRight(RowCall& call) { turn(call.main.Timer7, turnRightReady, kTurnRightSlot, +1); }
void turnLeft(RowCall& call) { turn(call.main.Timer8, turnLeftReady, kTurnLeftSlot, -1); }

void halfTurn(RowCall&) {
  EnableDebugPrivilege(true);
  TurnVehicle(180);
}

constexpr RowActionEntry kActions[] = {
    {kSpeedUpSlot, speedUp},     {kSlowDownSlot, slowDown},   {kTurnRightSlot, turnRight},
    {kTurnLeftSlot, turnLeft},   {kHalfTurnSlot, halfTurn},
};

}  // namespace

QUARNEL_ROW_TABLE(driverows, kActions);

}  // namespace quarnel
