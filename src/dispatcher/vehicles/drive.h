// Driving a vehicle by hotkey: its horizontal speed changed with its direction of travel kept
// (a locomotive's along its track), and a turn about the vertical axis that turns its motion
// with it. Both act on the vehicle the player sits in, else on the last touched one.
//
//   ChangeVehicleSpeed(heldGame(), 25);   // a held row: the kept handle
//   TurnVehicle(90);                       // opens and closes the game itself
#pragma once

#include "game/gameaccess.h"

namespace quarnel {

// delta (clamped to -9999..9999): hundredths of the road speed, thousandths of the track
// speed; a standing vehicle is pushed forwards (delta >= 0) or backwards. In SA-MP mode only
// the vehicle the player sits in.
void ChangeVehicleSpeed(const GameMemory& game, int delta);

// deg (clamped to -360..360): clockwise seen from above for deg > 0.
void TurnVehicle(int deg);
void TurnVehicle(const GameMemory& game, int deg);

// A value rounded to 8 decimal places, ties to even, as the written speeds and matrix
// components are.
double roundTo8(double value);

// The two locomotive models, driven along their track.
inline constexpr std::uint16_t kFreightLoco = 537, kStreakLoco = 538;

}  // namespace quarnel
