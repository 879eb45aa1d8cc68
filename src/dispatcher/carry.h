// The object manipulator: the player takes the human he aims at, the entity he touched or one
// he marked; it is attached to him with the game's own attachment fields and, on every tick
// of the main window's 15 ms Timer10, placed in front of him in the camera's direction. He
// moves it closer or further, turns it, throws it or drops it.
//
//   CarryObject(main, false);             // take what he aims at or touched, or drop it
//   void Tmainfrm timer: CarriedObjectTick(main);
//
// The carry keeps its own handle to the game (manipProc) from the take to the end of the
// carry, however it ends. While a human is carried the game's code that would clear his
// attachment is patched out; the game's own bytes go back as soon as no human is carried.
#pragma once

#include <cstdint>

#include "dispatcher/movegeometry.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "game/unitstate.h"

namespace quarnel {

class Tmainfrm;

#define QUARNEL_CARRY_STATE(X)                                                                  \
  X(var, bool, holding, false)         /* an entity is carried (Timer10 runs) */               \
  X(var, GameHandle, manipProc)        /* the carry's own handle to the game */                \
  X(var, std::uint32_t, heldObj, 0)    /* the carried entity */                                \
  X(hidden, std::uint32_t, heldMatrix, 0)                                                      \
  X(var, std::uint32_t, heldSig, 0)    /* its matrix pointer: while it holds, it is the same */ \
  X(var, bool, carryPatched, false)    /* the vehicle of a human taken with it is carried */   \
  X(var, std::uint32_t, prevHeldObj, 0) /* that human */                                       \
  X(var, std::uint32_t, markedObj, 0)  /* the entity "Take Marked" takes */                    \
  X(var, std::uint32_t, markedSig, 0)                                                          \
  X(var, std::uint32_t, carryOfsAddr, 0) /* the carried entity's attachment offset */          \
  X(var, float, grabDist, 0.0f)                                                                \
  X(var, float, rotX, 0.0f)                                                                    \
  X(var, float, rotY, 0.0f)                                                                    \
  X(var, float, rotZ, kPi / 2)                                                                 \
  X(var, float, carryRoll, 0.0f)                                                               \
  X(var, bool, followCam, true)       /* the carried entity follows the camera */              \
  X(hidden, float, carryCamHeading, 0.0f)                                                      \
  X(hidden, float, carryTmp, 0.0f)    /* the camera's vertical angle last sampled */           \
  X(hidden, float, carryPedAngle, 0.0f)                                                        \
  X(hidden, Vec3, carryPos)                                                                    \
  /* Where the carry patch stands (0: the game's code is in place), and the version the */   \
  /* carry began in. */                                                                        \
  X(var, std::uint32_t, carryPatchAt, 0)                                                       \
  X(hidden, bool, carryV101, false)
QUARNEL_UNIT_STATE(CarryUnit, QUARNEL_CARRY_STATE);
extern CarryUnit carryUnit;
#define QUARNEL_CARRY_NAME(access, type, name, ...) inline auto& name = carryUnit.name;
QUARNEL_CARRY_STATE(QUARNEL_CARRY_NAME)
#undef QUARNEL_CARRY_NAME

// Takes (marked: the marked entity; else the aimed human or the touched entity) when nothing
// is carried, drops what is carried otherwise.
void CarryObject(Tmainfrm& main, bool marked);
// One tick of Timer10: the carried entity placed in front of the player, or the carry ended.
void CarriedObjectTick(Tmainfrm& main);
// The carried entity thrown along the camera with the throw power.
void ThrowCarried(Tmainfrm& main);
// The program's end: the carried entity let go where it is, at rest, the game's code back.
void LetGoCarriedAtExit();

}  // namespace quarnel
