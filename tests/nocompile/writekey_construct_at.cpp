// A write key made in storage of one's own by std::construct_at.
#include <memory>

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
  alignas(plat::MemoryWriteKey) unsigned char storage[sizeof(plat::MemoryWriteKey)];
  return passOn(desktop, *std::construct_at(reinterpret_cast<plat::MemoryWriteKey*>(storage)), h);
}
#endif
