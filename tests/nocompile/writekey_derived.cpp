// A write key made as the base of a class of one's own, by its default constructor or as an
// aggregate.
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// A decorator of the desktop passes on the key it was given: that much compiles.
inline bool passOn(plat::Desktop& desktop, plat::MemoryWriteKey key, plat::ProcessHandle h) {
  std::size_t done = 0;
  return desktop.writeMemory(key, h, 0x400000, "", 0, &done);
}

struct Sneak : plat::MemoryWriteKey {};

#ifdef QUARNEL_SNEAK
bool sneak(plat::Desktop& desktop, plat::ProcessHandle h) {
  return passOn(desktop, Sneak{}, h);
}
#endif
