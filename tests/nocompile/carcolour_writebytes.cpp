// A vehicle colour written into the game as raw bytes (none among them): the gate takes as
// bytes only arrays of trivially copyable values, which a colour is not.
#include <cstdint>

#include "game/gameaccess.h"
#include "resources/carcolors.h"

namespace quarnel {

bool chosenOnly(const GameMemory& game, Addr at, CarColour colour) {
  const auto id = colour.chosen();
  return id && game.writeBytes(at, &*id, 1);
}

#ifdef QUARNEL_SNEAK
bool sneak(const GameMemory& game, Addr at, CarColour colour) {
  return game.writeBytes(at, &colour, 1);
}
#endif

}  // namespace quarnel
