// A vehicle colour written into the game as it is, bytes and all (none among them): the gate
// takes only trivially copyable values, which a colour is not.
#include "game/gameaccess.h"
#include "resources/carcolors.h"

namespace quarnel {

bool chosenOnly(const GameMemory& game, Addr at, CarColour colour) {
  const auto id = colour.chosen();
  return id && game.write(at, *id);
}

#ifdef QUARNEL_SNEAK
bool sneak(const GameMemory& game, Addr at, CarColour colour) { return game.write(at, colour); }
#endif

}  // namespace quarnel
