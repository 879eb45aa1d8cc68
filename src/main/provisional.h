// Provisional holders: state that the settings file, the panel's start-up and the exit
// restoration read and write, whose owners (the dispatcher's carried object and fixed
// camera) are not part of the program yet. Each is declared here under the name, type and
// start value its owner gives it, so that the code using it does not change when the owner
// comes: the owner's declaration replaces the one here, and this file shrinks to nothing.
#pragma once

#include <cstdint>

#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "game/unitstate.h"

namespace quarnel {

#define QUARNEL_PROVISIONAL_STATE(X)                                                          \
  /* the dispatcher: the fixed camera and its handle, the carried object and its handle */   \
  X(var, bool, fixCam, false)                                                                \
  X(var, GameHandle, attachProc)                                                             \
  X(var, GameHandle, manipProc)                                                              \
  X(var, bool, holding, false)                                                               \
  X(var, std::uint32_t, heldObj, 0)
QUARNEL_UNIT_STATE(ProvisionalUnit, QUARNEL_PROVISIONAL_STATE);
extern ProvisionalUnit provisionalUnit;
#define QUARNEL_PROVISIONAL_NAME(access, type, name, ...) \
  inline auto& name = provisionalUnit.name;
QUARNEL_PROVISIONAL_STATE(QUARNEL_PROVISIONAL_NAME)
#undef QUARNEL_PROVISIONAL_NAME

}  // namespace quarnel
