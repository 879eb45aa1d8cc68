// The game's 127 vehicle colours: the colour ids of a vehicle's body and stripe. The cheat
// panel's colour boxes and the garage editor paint their items with them.
//
//   canvas.brushColor = CarColors[id];   // id 0..126
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quarnel {

inline constexpr int kCarColorCount = 127;

// Colour id i as a TColor value (0x00BBGGRR: red in the low byte).
extern const std::array<std::uint32_t, kCarColorCount> CarColors;

// A vehicle colour as a colour box shows it: one of the game's ids 0..126, or none (the box
// shows no selection: an index outside its list). None has no byte: a writer gets the id only
// from chosen() and decides there what none does; a CarColour itself converts to no number,
// and its copy is its own, so that it is no trivially copyable value the game gate would write
// or read as bytes (write, writeBytes, writeOperand, writeBlock, read and readBytes take only
// those).
//
//   if (const auto id = carColor1.chosen()) game.write(car + vehicle::color1, *id);
class CarColour {
 public:
  constexpr CarColour() = default;  // none
  constexpr CarColour(const CarColour& other) : id_(other.id_) {}
  constexpr CarColour& operator=(const CarColour& other) {
    id_ = other.id_;
    return *this;
  }
  // The colour of a box's item index: none for an index outside the game's colours.
  static constexpr CarColour ofItem(int index) {
    CarColour c;
    if (index >= 0 && index < kCarColorCount) c.id_ = static_cast<std::uint8_t>(index);
    return c;
  }
  // The one way out to a number: none has no index a cast could turn into a byte (-1 into
  // 0xFF, the 255th colour the game lacks).
  constexpr std::optional<std::uint8_t> chosen() const { return id_; }
  constexpr bool operator==(const CarColour&) const = default;

 private:
  std::optional<std::uint8_t> id_;
};

}  // namespace quarnel
