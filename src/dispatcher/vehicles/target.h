// The vehicle a "[**]" row acts on: the one the player sits in, else, while it is still
// there (its matrix pointer unchanged), the vehicle he touched last. The rows' messages say
// which of the two it was.
//
//   const TargetVehicle car = targetVehicle(game);
//   if (!car) return;                                  // on foot and nothing touched
//   call.main.ShowText(car.lastTouched() ? "Flip Last Touched Vehicle" : "Flip");
#pragma once

#include <cstdint>

#include "game/gameaccess.h"

namespace quarnel {

enum class TargetKind : std::uint8_t { none, current, lastTouched };

struct TargetVehicle {
  Addr at = 0;
  TargetKind kind = TargetKind::none;
  explicit operator bool() const { return at != 0; }
  bool lastTouched() const { return kind == TargetKind::lastTouched; }
};

// Whether the last touched vehicle may stand in for the current one.
enum class OrLastTouched : std::uint8_t { no, yes };

// Reads the player's vehicle pointer, and on foot tests the last touched vehicle. A vehicle
// that cannot be read is none.
TargetVehicle targetVehicle(const GameMemory& game, OrLastTouched orLast = OrLastTouched::yes);

}  // namespace quarnel
