// A write key made by std::bit_cast from an empty struct of the same size.
#include <bit>

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// A decorator of the desktop passes on the key it was given: that much compiles.
inline bool passOn(plat::Desktop& desktop, plat::MemoryWriteKey key, plat::ProcessHandle h) {
  std::size_t done = 0;
  return desktop.writeMemory(key, h, 0x400000, "", 0, &done);
}

struct Fake {};
static_assert(sizeof(Fake) == sizeof(plat::MemoryWriteKey));

#ifdef QUARNEL_SNEAK
bool sneak(plat::Desktop& desktop, plat::ProcessHandle h) {
  return passOn(desktop, std::bit_cast<plat::MemoryWriteKey>(Fake{}), h);
}
#endif
