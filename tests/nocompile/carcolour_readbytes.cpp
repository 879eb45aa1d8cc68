// A vehicle colour read from the game as raw bytes, which would make a colour of any byte the
// game holds (none, or an id past the game's colours, among them).
#include <cstdint>

#include "game/gameaccess.h"
#include "resources/carcolors.h"

namespace quarnel {

CarColour ofTheGame(const GameMemory& game, Addr at) {
  std::uint8_t id = 0xFF;
  return game.readBytes(at, &id, 1) ? CarColour::ofItem(id) : CarColour();
}

#ifdef QUARNEL_SNEAK
CarColour sneak(const GameMemory& game, Addr at) {
  CarColour colour;
  game.readBytes(at, &colour, 1);
  return colour;
}
#endif

}  // namespace quarnel
