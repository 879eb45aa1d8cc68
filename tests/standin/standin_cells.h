// What the stand-in game publishes inside its game range for the integration tests: the
// window messages it received, at a fixed cell that no trainer address touches.
#pragma once

#include <cstdint>

namespace standin {

inline constexpr std::uint32_t kTypedKeysAddr = 0x013F0000;

struct TypedKeys {
  std::uint32_t keyDowns = 0;  // WM_KEYDOWN received
  std::uint32_t chars = 0;     // WM_CHAR received
  std::uint32_t keyUps = 0;    // WM_KEYUP received
  std::uint32_t lastKeyDown = 0, lastKeyUp = 0;  // their virtual-key codes
  char text[236] = {};  // the characters of the WM_CHARs, the latest last, NUL-terminated
};
static_assert(sizeof(TypedKeys) == 256);

}  // namespace standin
