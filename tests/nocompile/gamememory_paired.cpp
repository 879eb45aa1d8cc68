// A handle paired by hand with the id of another game: the gate would judge one game and reach
// another. A handle comes only with the game of its window.
#include "game/gameaccess.h"

namespace quarnel {

// The game of a window, opened by the gate; that much compiles.
inline bool ofItsWindow(plat::WindowId window) { return static_cast<bool>(GameHandle(window)); }

#ifdef QUARNEL_SNEAK
bool sneak(const GameHandle& game, const GameId& another) {
  return static_cast<bool>(GameMemory(7, another)) && game;
}
#endif

}  // namespace quarnel
