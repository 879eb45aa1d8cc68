// A write key made by its default constructor outside the gate.
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// A decorator of the desktop passes on the key it was given: that much compiles.
inline bool passOn(plat::Desktop& desktop, plat::MemoryWriteKey key, plat::ProcessHandle h) {
  std::size_t done = 0;
  return desktop.writeMemory(key, h, 0x400000, "", 0, &done);
}

#ifdef QUARNEL_SNEAK
bool sneak(plat::Desktop& desktop, plat::ProcessHandle h) {
  plat::MemoryWriteKey key;
  return passOn(desktop, key, h);
}
#endif
