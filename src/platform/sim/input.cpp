/*
 * Simulated DirectInput keyboard and mouse plus logged key synthesis. `init` creates the devices
 * unless the scenario called `failInputCreation`. Until then, and after `release`, every read and
 * acquire answers not-acquired. `loseInputOnce` makes exactly the next keyboard read fail with
 * input-lost. The mouse reports relative movement: `moveMouse` adds to the counters and each read
 * hands them over and zeroes them. The key-synthesis calls change no state and only emit event
 * lines. `isKeyDown` answers from the same key array that `setKey` fills.
 */
#include "platform/sim/input.h"

#include <climits>
#include <cstring>
#include <string>

namespace sim {

// --- Input ------------------------------------------------------------------------------------

bool SimInput::init(plat::WindowId) {
  if (inputFails_) return false;
  inputCreated_ = true;
  return true;
}

std::int32_t SimInput::readKeyboard(std::uint8_t (&state)[256]) {
  // Creation is checked before the lost-input flag, so a pending loss survives until the devices
  // exist.
  if (!inputCreated_) return plat::kDiErrNotAcquired;
  if (loseInput_) {
    // The flag clears here, so the read after this one succeeds again.
    loseInput_ = false;
    return plat::kDiErrInputLost;
  }
  // Copies all 256 bytes; a held key reads 0x80 and a released one 0, as `setKey` stores them.
  std::memcpy(state, keys_, sizeof keys_);
  return plat::kDiOk;
}

std::int32_t SimInput::acquireKeyboard() {
  return inputCreated_ ? plat::kDiOk : plat::kDiErrNotAcquired;
}

std::int32_t SimInput::readMouse(plat::MouseState& state) {
  if (!inputCreated_) return plat::kDiErrNotAcquired;
  state = mouse_;
  // Buttons keep their state across reads; only the three movement axes reset.
  mouse_.x = mouse_.y = mouse_.z = 0;  // movement since the last read
  return plat::kDiOk;
}

std::int32_t SimInput::acquireMouse() {
  return inputCreated_ ? plat::kDiOk : plat::kDiErrNotAcquired;
}

void SimInput::release() { inputCreated_ = false; }

// `diCode` is an 8-bit value, so it always indexes inside the 256-entry array.
void SimInput::setKey(std::uint8_t diCode, bool down) { keys_[diCode] = down ? 0x80 : 0; }

void SimInput::setMouseButton(int button, bool down) {
  // Buttons outside 0..7 are ignored without error.
  if (button >= 0 && button < 8) mouse_.buttons[button] = down ? 0x80 : 0;
}

bool SimInput::moveMouse(std::int32_t dx, std::int32_t dy, std::int32_t dz) {
  // Sums in 64 bits so the range check cannot overflow itself, e.g. x = INT32_MAX and dx = 1 gives
  // 2147483648, which fails `fits`, and no axis changes.
  const std::int64_t x = std::int64_t{mouse_.x} + dx, y = std::int64_t{mouse_.y} + dy,
                     z = std::int64_t{mouse_.z} + dz;
  auto fits = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (!fits(x) || !fits(y) || !fits(z)) return false;
  mouse_.x = static_cast<std::int32_t>(x);
  mouse_.y = static_cast<std::int32_t>(y);
  mouse_.z = static_cast<std::int32_t>(z);
  return true;
}

// --- Keys -------------------------------------------------------------------------------------

std::intptr_t SimInput::sendMessage(plat::KeystrokeKey, plat::WindowId, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t lParam) {
  // A message other than these three is logged by its hex value.
  const char* name = message == plat::kWmKeyDown ? "WM_KEYDOWN"
                     : message == plat::kWmChar  ? "WM_CHAR"
                     : message == plat::kWmKeyUp ? "WM_KEYUP"
                                                 : nullptr;
  std::string msg = name ? name : hexShort(message);
  events_.emit("msg " + msg + " " + hexShort(wParam) + " " +
               hexShort(static_cast<std::uint32_t>(lParam)));
  return 0;
}

void SimInput::keybdEvent(plat::KeystrokeKey, std::uint8_t vk, std::uint8_t scan,
                          std::uint32_t flags) {
  events_.emit(std::string("keystroke ") + ((flags & plat::kKeyEventKeyUp) ? "up " : "down ") +
               hexShort(vk) + " " + hexShort(scan));
}

std::uint32_t SimInput::oemKeyScan(std::uint16_t ch) {
  // The scan codes of the US layout for letters and digits, as OemKeyScan reports them.
  static const char* rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static const std::uint8_t starts[] = {0x02, 0x10, 0x1E, 0x2C};
  // Lowercase ASCII is raised to uppercase first, e.g. 'q' becomes 'Q'. 'Q' is found at index 0 of
  // the second row, giving 0x10 + 0 = 0x10.
  char c = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  // `&& c` is needed because strchr finds the terminating NUL when `c` is 0, which would otherwise
  // return a bogus code.
  for (int r = 0; r < 4; ++r)
    if (const char* at = std::strchr(rows[r], c); at && c)
      return static_cast<std::uint32_t>(starts[r] + (at - rows[r]));
  // Characters outside the four rows, punctuation included, report all ones.
  return 0xFFFFFFFF;
}

bool SimInput::isKeyDown(int vk) {
  // Each virtual key maps to the DirectInput codes of its left and right keys; the generic key is
  // down when either one is.
  auto down = [this](int code) { return (keys_[code] & 0x80) != 0; };
  switch (vk) {
    case 0x10: return down(42) || down(54);   // VK_SHIFT
    case 0xA0: return down(42);               // VK_LSHIFT
    case 0xA1: return down(54);               // VK_RSHIFT
    case 0x11: return down(29) || down(157);  // VK_CONTROL
    case 0x12: return down(56) || down(184);  // VK_MENU
    default: return false;
  }
}

}  // namespace sim
