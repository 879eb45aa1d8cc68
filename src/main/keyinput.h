// Keyboard and mouse through DirectInput (background mode, so hotkeys work while the game has
// the focus), and the hotkey tests over the shared key state.
//
// A poll fills keyState, then the tests read it:
//   PollInput();                 // the dispatcher, once per tick
//   if (GetKS2(slot)) { ... }    // lastKey now holds the slot's main key
#pragma once

#include <cstdint>
#include <string>

#include "main/keycodes.h"
#include "game/unitstate.h"
#include "platform/platform.h"

namespace quarnel {

using KeyStates = std::uint8_t[256];

// Unit-level state of the key input. keyState: the keyboard by DirectInput code, bit 7 = down;
// every poll clears it, and only the full poll fills entries kcLMB, kcRMB, kcMMB from the
// mouse buttons.
#define QUARNEL_KEYINPUT_STATE(X)                                                            \
  X(hidden, KeyStates, keyState)                                                             \
  X(hidden, plat::MouseState, mouseState) /* movement since the last read, then 8 buttons */ \
  X(hidden, std::int32_t, diResult, plat::kDiOk) /* the last state read or acquisition */    \
  X(var, std::uint8_t, lastKey, 0)        /* main key of the binding that fired last */      \
  X(var, std::string, cheatStr)           /* the code the typing wait types after release */
QUARNEL_UNIT_STATE(KeyInputUnit, QUARNEL_KEYINPUT_STATE);
extern KeyInputUnit keyInputUnit;
#define QUARNEL_KEYINPUT_NAME(access, type, name, ...) inline auto& name = keyInputUnit.name;
QUARNEL_KEYINPUT_STATE(QUARNEL_KEYINPUT_NAME)
#undef QUARNEL_KEYINPUT_NAME

// Creates DirectInput and both devices for `owner`; false at the first step that fails.
bool InitDirectInput(plat::WindowId owner);

// Keyboard poll: clears keyState (mouse entries included) and reads the keyboard. A failed
// read leaves every key up for this tick and re-acquires the device once; the next tick reads
// again. (Re-acquiring in a loop while the device reports itself lost could hang the GUI
// thread, which every timer of the program shares.)
void PollKeys();
// Full poll: the keyboard, then the mouse into mouseState and its first three buttons into
// keyState entries kcLMB..kcMMB. A failed mouse read reports no movement.
void PollInput();

// Is key `dkey` down; kcShift, kcCtrl and kcAlt stand for either side.
bool GetKS(std::uint8_t dkey);
// Does the binding of hotkey slot `dkey` (1..378) fire now: first and main key down, or, for
// a key alone, that key down while no Shift, Ctrl or Alt is. Sets lastKey when it fires.
bool GetKS2(std::uint16_t dkey);
// The main key of the binding of slot `slot` is down: no binding fires without it. A test
// that sets nothing, made before anything that costs more.
bool MainKeyDown(std::uint16_t slot);
// The first key (high byte) or the main key (low byte) of the binding of slot `numw`.
std::uint8_t getbyte(std::uint16_t numw, bool first);

// For the release waits: polls keyboard and mouse; true once lastKey reads up. The mouse
// buttons are read too, so that a row bound to one waits for that button like any key.
bool PollRelease();
// The trainer on/off timer's test, on the key state the last poll left: its row is enabled
// and slot 277 fires; lastKey is then that slot's main key. Tests nothing while disabled.
bool TrainerHotkeyFires(bool rowEnabled);

}  // namespace quarnel
