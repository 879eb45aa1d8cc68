// A write key read from a union whose other member is the one made.
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// A decorator of the desktop passes on the key it was given: that much compiles.
inline bool passOn(plat::Desktop& desktop, plat::MemoryWriteKey key, plat::ProcessHandle h) {
  std::size_t done = 0;
  return desktop.writeMemory(key, h, 0x400000, "", 0, &done);
}

union Both {
  char byte = 0;
  plat::MemoryWriteKey key;
};

#ifdef QUARNEL_SNEAK
bool sneak(plat::Desktop& desktop, plat::ProcessHandle h) {
  Both both;
  return passOn(desktop, both.key, h);
}
#endif
