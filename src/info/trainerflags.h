// The trainer's own switches that the toggles set and the effect timers apply to the game
// over time, the process handles the overlays keep open, and the vehicles the "[**]" toggles
// and the continuous effects share. One place, so that every reader finds them here:
//
//   if (fastRunOn) game.write(speedAt, runSpeed);          // the continuous effects
//   if (speedoOn) speedoProc.write(slot, speedoDraw);      // the overlay timer
//   endOverlays();                                         // the overlay timer, game gone
#pragma once

#include <cstdint>

#include "game/gameaccess.h"
#include "game/unitstate.h"

namespace quarnel {

// The vehicle kept at full health when there is none (healthCar).
inline constexpr std::uint32_t kNoHealthCar = 1234;

#define QUARNEL_TRAINER_FLAGS_STATE(X)                                                        \
  X(var, bool, ignoreMeOn, false) /* everyone ignores the player: the wanted record's bit */ \
  X(var, bool, fastRunOn, false)  /* runSpeed (panelvalues.h) held while the player sprints */ \
  X(var, bool, airRaidOn, false)  /* the signal of the mission "Air Raid" is held */         \
  X(var, bool, syncTimeOn, false) /* the game clock follows the computer's */                \
  X(var, bool, speedoOn, false)   /* the speedometer overlay is on */                        \
  X(var, bool, coordsOn, false)   /* the coordinates overlay is on */                        \
  /* The overlays' kept handles: open while their overlay is on, else empty. */              \
  X(var, GameHandle, speedoProc)                                                              \
  X(var, GameHandle, coordsProc)                                                              \
  /* The vehicle the player touched last and its matrix pointer then (its signature): */     \
  /* present while its matrix pointer is still the same. The continuous effects fill it. */  \
  X(var, std::uint32_t, lastCar, 0)                                                           \
  X(var, std::uint32_t, lastCarSig, 0)                                                        \
  /* The vehicle kept at full health, the matrix pointer it had when it was chosen, and */  \
  /* the health it is kept at. */                                                            \
  X(var, std::uint32_t, healthCar, kNoHealthCar)                                              \
  X(var, std::uint32_t, healthCarSig, 0)                                                      \
  X(var, float, carHealthMax, 0.0f)
QUARNEL_UNIT_STATE(TrainerFlagsUnit, QUARNEL_TRAINER_FLAGS_STATE);
extern TrainerFlagsUnit trainerFlagsUnit;
#define QUARNEL_TRAINER_FLAGS_NAME(access, type, name, ...) \
  inline auto& name = trainerFlagsUnit.name;
QUARNEL_TRAINER_FLAGS_STATE(QUARNEL_TRAINER_FLAGS_NAME)
#undef QUARNEL_TRAINER_FLAGS_NAME

// The two overlays of the game's text-draw table.
enum class Overlay : std::uint8_t { speedometer, coordinates };

// An overlay ends: its switch goes off and its kept handle is closed and emptied, so that a
// later switch-on (in a game started again, too) opens a fresh one; the overlay timer stops
// when the other overlay is off as well.
void endOverlay(Overlay overlay);
// Both end at once: what the overlay timer does when the game window has gone.
void endOverlays();

}  // namespace quarnel
