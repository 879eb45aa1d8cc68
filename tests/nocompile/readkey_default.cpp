// The game's memory read past the gate, through the platform, with a read key made outside
// the gate: a row so written would read a game of the other version, which the gate refuses.
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// A decorator of the desktop passes on the key it was given: that much compiles.
inline bool passOn(plat::Desktop& desktop, plat::MemoryReadKey key, plat::ProcessHandle h) {
  std::uint32_t money = 0;
  std::size_t done = 0;
  return desktop.readMemory(key, h, 0xB7CE50, &money, sizeof money, &done);
}

#ifdef QUARNEL_SNEAK
bool sneak(plat::Desktop& desktop, plat::ProcessHandle h) {
  return passOn(desktop, plat::MemoryReadKey{}, h);
}
#endif
