/*
 * Reads the keyboard and mouse into the shared keyState table and tests bindings against it.
 * PollInput fills the table through PollKeys, then copies the three mouse buttons into the pseudo
 * codes 245..247, so mouse bindings are tested like keys. Tests see only the state of the last
 * poll. A binding that fires leaves its main key in lastKey, which PollRelease watches until it is
 * let go.
 */
#include "main/keyinput.h"

#include <algorithm>
#include <cstring>

#include "info/hotkeys.h"

namespace quarnel {

KeyInputUnit keyInputUnit;

namespace {

// The six keys that stop a key-alone binding from firing.
constexpr std::uint8_t kModifierKeys[] = {dik::LShift,   dik::RShift, dik::LControl,
                                          dik::RControl, dik::LMenu,  dik::RMenu};

// The high bit of a state byte means pressed, for keys and mouse buttons alike.
bool isDown(std::uint8_t code) { return (keyState[code] & 0x80) != 0; }

bool anyModifierDown() {
  return std::any_of(std::begin(kModifierKeys), std::end(kModifierKeys), isDown);
}

}  // namespace

bool InitDirectInput(plat::WindowId owner) { return plat::input().init(owner); }

void PollKeys() {
  std::memset(keyState, 0, sizeof keyState);
  diResult = plat::input().readKeyboard(keyState);
  if (diResult != plat::kDiOk) {
    std::memset(keyState, 0, sizeof keyState);  // whatever a failed read left is no state
    diResult = plat::input().acquireKeyboard();
  }
}

void PollInput() {
  PollKeys();
  diResult = plat::input().readMouse(mouseState);
  if (diResult != plat::kDiOk) {
    // No movement was read: the last one must not move anything a second time.
    mouseState.x = mouseState.y = mouseState.z = 0;
    diResult = plat::input().acquireMouse();
  }
  keyState[kcLMB] = mouseState.buttons[0];
  keyState[kcRMB] = mouseState.buttons[1];
  keyState[kcMMB] = mouseState.buttons[2];
}

bool GetKS(std::uint8_t dkey) {
  switch (dkey) {
    case kcShift: return isDown(dik::LShift) || isDown(dik::RShift);
    case kcCtrl: return isDown(dik::LControl) || isDown(dik::RControl);
    case kcAlt: return isDown(dik::LMenu) || isDown(dik::RMenu);
    default: return isDown(dkey);
  }
}

bool GetKS2(std::uint16_t dkey) {
  const THotkey binding = hotkeys[dkey];
  const std::uint8_t first = firstKeyOf(binding), main = mainKeyOf(binding);
  // E.g. 0x2A1E (LShift, A) fires while both are down; 0x1E1E fires on A alone, and only while no
  // Shift, Ctrl or Alt is held.
  const bool fires = first != main ? GetKS(first) && isDown(main)
                                   : isDown(main) && !anyModifierDown();
  if (fires) lastKey = main;
  return fires;
}

bool MainKeyDown(std::uint16_t slot) { return isDown(mainKeyOf(hotkeys[slot])); }

std::uint8_t getbyte(std::uint16_t numw, bool first) {
  return first ? firstKeyOf(hotkeys[numw]) : mainKeyOf(hotkeys[numw]);
}

// True once the last firing main key is up; it polls by itself, so it can be called in a wait
// loop.
bool PollRelease() {
  PollInput();
  return !GetKS(lastKey);
}

bool TrainerHotkeyFires(bool rowEnabled) {
  if (!rowEnabled || !GetKS2(kTrainerToggleSlot)) return false;
  lastKey = getbyte(kTrainerToggleSlot, false);
  return true;
}

}  // namespace quarnel
