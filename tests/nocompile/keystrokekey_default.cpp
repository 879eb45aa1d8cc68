// A cheat code typed into the game's window past the gate, which admits a keystroke only into a
// game of the chosen version (and not for a press whose write did not go in).
#include <cstdint>
#include <optional>

#include "game/gameaccess.h"
#include "platform/platform.h"

// The key the gate hands out types; that much compiles.
inline void typeThroughTheGate(const quarnel::GameMemory& game, plat::WindowId window) {
  if (const std::optional<plat::KeystrokeKey> key = game.keystrokes())
    plat::keys().sendMessage(*key, window, plat::kWmChar, 'h', 1);
}

#ifdef QUARNEL_SNEAK
void sneak(plat::WindowId window) {
  plat::keys().sendMessage(plat::KeystrokeKey(), window, plat::kWmChar, 'h', 1);
}
#endif
