// The continuous effects, the main window's 50 ms Timer5: while the game window is in front it
// keeps applying the values that the cheat panel, the toggles and some rows asked to be held
// (money, weather, clock, health limits, mission values, colours), runs the two hotkeys that
// act only while held (slot 346 "Swim with a Speed", slot 316 "Nitro"), watches the frozen
// entity, brings the player back from a tuning garage and records what the player last
// touched. While the game window is missing it switches most lasting effects off.
//
//   void Tmainfrm::Timer5Timer(ui::Component&) { ContinuousEffectsTick(*this); }
//
// A kept entity counts as present only while its matrix pointer is still its signature:
//   if (present(game, lastTouched, lastTouchedSig)) ...
#pragma once

#include <cstdint>

#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "game/unitstate.h"

namespace quarnel {

class Tmainfrm;

// Unit-level state of the continuous effects: the flags and values the rows set for them,
// this timer's own held-key states, and the entities the player last touched with their
// signatures (their matrix pointers when they were recorded; never cleared).
#define QUARNEL_EFFECTS_STATE(X)                                                            \
  X(var, bool, freezeOn, false)         /* a vehicle or player held where it was brought */ \
  X(var, std::uint32_t, frozenEnt, 0)   /* that entity */                                   \
  X(var, bool, firefighterOn, false)    /* the firefighter mission's level held */          \
  X(var, bool, garageReturn, false)     /* back from the tuning garage once out */          \
  X(var, std::uint8_t, returnGarage, 0) /* which garage: 0..2 */                            \
  X(hidden, Vec3, returnPos)            /* where to go back to */                           \
  X(var, float, returnHeading, 0.0f)                                                        \
  X(var, std::int32_t, returnInterior, 0)                                                   \
  X(var, bool, inTuningGarage, false)  /* the player was seen inside */                     \
  X(var, bool, stabilityOn, false)     /* the player proof against all damage */            \
  X(hidden, std::uint8_t, stabilityKept, 0) /* his proof bits of 0xFC before it */           \
  X(var, bool, swimApplied, false)     /* the swim key wrote its speed */                   \
  X(var, bool, nitroBoosting, false)   /* the nitro key is held */                          \
  X(var, bool, nitroKeyOn, false)      /* the nitro key fitted the nitro itself */          \
  X(var, bool, fastRunApplied, false)  /* the fast run wrote its speed */                   \
  X(var, std::uint32_t, lastPacker, 0) /* the last touched Packer truck */                  \
  X(var, std::uint32_t, lastPackerSig, 0)                                                   \
  X(var, std::uint32_t, lastTouched, 0) /* the last touched vehicle or human */             \
  X(var, std::uint32_t, lastTouchedSig, 0)
QUARNEL_UNIT_STATE(EffectsUnit, QUARNEL_EFFECTS_STATE);
extern EffectsUnit effectsUnit;
#define QUARNEL_EFFECTS_NAME(access, type, name, ...) inline auto& name = effectsUnit.name;
QUARNEL_EFFECTS_STATE(QUARNEL_EFFECTS_NAME)
#undef QUARNEL_EFFECTS_NAME

// One tick of Timer5.
void ContinuousEffectsTick(Tmainfrm& main);
// Timer5 counts its ticks in its Tag for the effects that end by themselves (the firefighter's
// level, the wait for the tuning garage); the rows that start one count from 0 again.
void restartEffectTicks(Tmainfrm& main);

// A kept entity is present: address and signature set, and its matrix pointer unchanged.
bool present(const GameMemory& game, Addr entity, Addr signature);

// The code cave's freeze holds `entity` (a human, or a vehicle) at `pos`, the cave put in first
// where it is missing; the freeze watch follows it. False, with nothing held, when the cave is
// not in the game afterwards or a write of the freeze did not go in.
bool freezeAt(const GameMemory& game, Addr entity, const Vec3& pos, bool human);

// Model ids: vehicles, humans, and the Packer truck.
inline constexpr std::uint16_t kFirstVehicleModel = 400, kLastVehicleModel = 611;
inline constexpr std::uint16_t kFirstHumanModel = 9, kLastHumanModel = 299;
inline constexpr std::uint16_t kPackerModel = 443;
constexpr bool isVehicleModel(std::uint16_t m) {
  return m >= kFirstVehicleModel && m <= kLastVehicleModel;
}
constexpr bool isHumanModel(std::uint16_t m) {
  return m >= kFirstHumanModel && m <= kLastHumanModel;
}

// The slots of the two held hotkeys the effects test.
inline constexpr std::uint16_t kNitroSlot = 316, kSwimSlot = 346;
// Ticks the garage return waits to see the player inside; ticks the firefighter level is held.
inline constexpr int kGarageArrivalTicks = 34, kFirefighterTicks = 100;

}  // namespace quarnel
