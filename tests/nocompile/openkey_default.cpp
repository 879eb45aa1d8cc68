// The game's process opened past the gate, for a handle of one's own.
#include <cstdint>

#include "platform/platform.h"

// A decorator of the desktop passes on the key it was given: that much compiles.
inline plat::ProcessHandle passOn(plat::Desktop& desktop, plat::ProcessOpenKey key, plat::Pid pid) {
  return desktop.openProcess(key, plat::kProcessAllAccess, pid);
}

#ifdef QUARNEL_SNEAK
plat::ProcessHandle sneak(plat::Desktop& desktop, plat::Pid pid) {
  return passOn(desktop, {}, pid);
}
#endif
