// The rows that change the player's values directly: add money, add health and armour, add
// ammunition to every weapon, the three skill statistics at their maximum, and the next or
// previous weapon of the third recruit box; beside them the name those rows show:
//
//   std::string_view n = WeaponName(42);   // "Parachute"; "" for an index past the list
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dispatcher/chain.h"

namespace quarnel {

// The bounds of the money rows and of the money freeze.
inline constexpr std::int64_t kMoneyMax = 999999999;
inline constexpr std::int64_t kMoneyMin = -999999999;
// The highest health or armour the add row gives (the Single nearest to it is stored).
inline constexpr double kHealthMax = 999980000.0;
// The most ammunition a weapon gets.
inline constexpr std::int64_t kAmmoMax = 999999999;

// The English name of a recruit weapon (the index of gunCombo1..3), for in-game messages;
// empty for an index past the list.
std::string_view WeaponName(int id);

}  // namespace quarnel
