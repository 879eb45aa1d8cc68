// The overlays in the game: the main window's 50 ms Timer9 writes the speedometer, the
// vehicle's health and the four coordinate lines into six of the game's text-draw slots,
// through the handles the overlays keep open (info/trainerflags.h), while the game window is
// in front. Their templates (info/hud.h) carry the look; three held rows move them with the
// mouse.
//
//   void Tmainfrm::Timer9Timer(ui::Component&) { OverlayTick(*this); }
#pragma once

#include <cstdint>

#include "info/hud.h"

namespace quarnel {

class Tmainfrm;

// One tick of Timer9. With the game window gone both overlays end: their switches go off,
// their kept handles close and the timer stops.
void OverlayTick(Tmainfrm& main);

// The speedometer's factor from the game's speed to what it shows.
inline constexpr float kSpeedFactor = 170.0f;
// The coordinate lines stand this far apart.
inline constexpr float kCoordsLineStep = 10.0f;

// A number of the game as the overlay draws it: rounded to the nearest integer, halves to
// even; a value beyond 32 bits is shown at the nearest end, one that is no number as 0.
std::int32_t overlayNumber(float value);
// The vehicle-health line's colour by the health h it shows: above 1000 green, below 250 red,
// between them from red to green by (h - 250) div 3, blue and alpha kept.
void colorByHealth(TTextDraw& draw, std::int32_t health);

// The rows that move an overlay by the mouse's movement of this tick: the speedometer (while
// on; in a vehicle unless it measures on foot too), the vehicle-health line (while the
// speedometer is on and the player is in a vehicle), the coordinates (while on).
void moveSpeedometer(std::int32_t lX, std::int32_t lY);
void moveCarHealth(std::int32_t lX, std::int32_t lY);
void moveCoordinates(std::int32_t lX, std::int32_t lY);

}  // namespace quarnel
