// The game's 127 vehicle colours: the colour ids of a vehicle's body and stripe. The cheat
// panel's colour boxes and the garage editor paint their items with them.
//
//   canvas.brushColor = CarColors[id];   // id 0..126
#pragma once

#include <array>
#include <cstdint>

namespace quarnel {

inline constexpr int kCarColorCount = 127;

// Colour id i as a TColor value (0x00BBGGRR: red in the low byte).
extern const std::array<std::uint32_t, kCarColorCount> CarColors;

}  // namespace quarnel
