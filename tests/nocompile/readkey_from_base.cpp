// A read key taken from an object of the keys' common form: the keys do not show it as their
// base, so that no object of one's own passes for one of them.
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// A decorator of the desktop passes on the key it was given: that much compiles.
inline bool passOn(plat::Desktop& desktop, const plat::MemoryReadKey& key, plat::ProcessHandle h) {
  std::uint32_t money = 0;
  std::size_t done = 0;
  return desktop.readMemory(key, h, 0xB7CE50, &money, sizeof money, &done);
}

struct Fake : plat::GateKey {};

#ifdef QUARNEL_SNEAK
bool sneak(plat::Desktop& desktop, plat::ProcessHandle h) {
  const Fake fake;
  return passOn(desktop, static_cast<const plat::MemoryReadKey&>(
                             static_cast<const plat::GateKey&>(fake)),
                h);
}
#endif
