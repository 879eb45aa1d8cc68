// A key stroke synthesized with a key copied out of a union rather than handed out by the gate.
#include <cstdint>
#include <optional>

#include "game/gameaccess.h"
#include "platform/platform.h"

// The key the gate hands out strikes; that much compiles.
inline void strikeThroughTheGate(const quarnel::GameMemory& game) {
  if (const std::optional<plat::KeystrokeKey> key = game.keystrokes())
    plat::keys().keybdEvent(*key, 'H', 0, 0);
}

union Both {
  char byte = 0;
  plat::KeystrokeKey key;
};

#ifdef QUARNEL_SNEAK
void sneak() {
  Both both;
  plat::keys().keybdEvent(both.key, 'H', 0, 0);
}
#endif
