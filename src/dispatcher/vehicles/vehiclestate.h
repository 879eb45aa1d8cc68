// What the vehicle rows keep between presses, and the main window's three timers they run:
// Timer6 unlocks the doors of the vehicle the player is about to enter, ten times within a
// second of "Open Car Doors"; Timer7 and Timer8 pace the turn rows while their keys are held.
//
//   void Tmainfrm::Timer6Timer(ui::Component&) { OpenCarDoorsTick(*this); }
//   void Tmainfrm::Timer7Timer(ui::Component&) { TurnPacerTick(Timer7, turnRightReady); }
#pragma once

#include <cstdint>

#include "game/unitstate.h"

namespace ui {
class Timer;
}

namespace quarnel {

class Tmainfrm;

#define QUARNEL_VEHICLE_ROWS_STATE(X)                                                         \
  X(var, bool, turnRightReady, true) /* the right turn row may turn at its next tick */     \
  X(var, bool, turnLeftReady, true)  /* the left one */                                     \
  /* The vehicle the Packer row attached last and its matrix pointer then; never cleared. */ \
  X(var, std::uint32_t, lastAttached, 0)                                                     \
  X(var, std::uint32_t, lastAttachedSig, 0)
QUARNEL_UNIT_STATE(VehicleRowsUnit, QUARNEL_VEHICLE_ROWS_STATE);
extern VehicleRowsUnit vehicleRowsUnit;
#define QUARNEL_VEHICLE_ROWS_NAME(access, type, name, ...) \
  inline auto& name = vehicleRowsUnit.name;
QUARNEL_VEHICLE_ROWS_STATE(QUARNEL_VEHICLE_ROWS_NAME)
#undef QUARNEL_VEHICLE_ROWS_NAME

// Timer6 (100 ms, Tag: the time since the press): while the player is on foot, the vehicle
// his ped is about to enter is unlocked; after the tenth tick the timer stops.
void OpenCarDoorsTick(Tmainfrm& main);
inline constexpr int kDoorsTickMs = 100, kDoorsLastTag = 900;

// Timer7 / Timer8: a one-shot pacer; its turn row may turn again.
void TurnPacerTick(ui::Timer& timer, bool& ready);

}  // namespace quarnel
