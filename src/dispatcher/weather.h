// The game's weather, set by the weather rows: both of the game's weather words, and the id
// the continuous effects hold while the weather lock is on.
//
//   if (SetWeather(infofrm->row(97).combo().itemIndex())) ...   // a list without a selection
//                                                                // sets nothing
#pragma once

#include <cstdint>

namespace quarnel {

// The game's weather ids.
inline constexpr int kFirstWeather = 0, kLastWeather = 45;

// Opens the process of the game window found last (gameHwnd), writes `id` into the shown
// weather word and then into the other, closes it, and keeps `id` as weatherValue. An id
// outside 0..45 (a weather list without a selection) reaches neither the game nor
// weatherValue: false.
bool SetWeather(int id);

}  // namespace quarnel
