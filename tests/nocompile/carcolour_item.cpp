// A vehicle colour whose box shows none turned into a byte for the game: the box's index (-1
// for none) cast to the field's type would write 0xFF. A colour reaches the game only as the
// id that chosen() gives.
#include <cstdint>

#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "resources/carcolors.h"

namespace quarnel {

bool chosenOnly(const GameMemory& game, Addr car, CarColour colour) {
  const auto id = colour.chosen();
  return id && game.write(car + vehicle::color1, *id);
}

#ifdef QUARNEL_SNEAK
bool sneak(const GameMemory& game, Addr car, CarColour colour) {
  return game.write(car + vehicle::color1, static_cast<std::uint8_t>(colour.item()));
}
#endif

}  // namespace quarnel
