/*
 * Writes a weather id in range into both of the game's weather fields and keeps it in weatherValue
 * for the weather lock.
 */
#include "dispatcher/weather.h"

#include "game/gameaccess.h"
#include "info/panelvalues.h"

namespace quarnel {

bool SetWeather(int id) {
  if (id < kFirstWeather || id > kLastWeather) return false;
  GameHandle game = openGame();
  const auto word = static_cast<std::uint32_t>(id);
  game.write(gameAddrs.at(fixed::weatherAddr), word);
  game.write(gameAddrs.at(fixed::weatherAddr2), word);
  weatherValue = id;
  return true;
}

}  // namespace quarnel
