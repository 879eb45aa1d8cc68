// The rows of the section "Aimed Human", and "Toggle Stability to All Damages": they change
// the human the player aims at, and the rows marked "[*]" change the player himself while he
// aims at nobody. Beside them what those rows and the punch-style row share:
//
//   std::optional<Aim> aim = readAim(game);   // the player, and whom he aims at (0: nobody)
//   if (aim && aim->aiming()) ...             // a human is aimed at
//   std::int32_t w = nextWalk(100, true);     // 118: the next of the walks known to work
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/gameaccess.h"
#include "game/gamelayout.h"

namespace quarnel {

// The player's ped and the ped he aims at.
struct Aim {
  Addr player = 0;
  Addr aimed = 0;  // 0: nobody

  bool aiming() const { return aimed != 0; }
  // Whom a "[*]" row changes: the aimed human, else the player.
  Addr target() const { return aimed ? aimed : player; }
};

// Nothing when the player's ped cannot be read, or is 0 (no player to act on or through).
inline std::optional<Aim> readAim(const GameMemory& game) {
  Aim aim;
  if (!game.readInto(gameAddrs.playerPedAddr, aim.player) || !aim.player) return std::nullopt;
  if (!game.readInto(aim.player + ped::aimedPed, aim.aimed)) return std::nullopt;
  return aim;
}

// The walk styles known to work, in the order "Change Only on Known" steps through them.
inline constexpr std::array<std::int32_t, 24> kKnownWalks{
    56,  68,  69,  70,  118, 119, 120, 121, 122, 123, 124, 125,
    126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137};

// The next and the previous walk style: among the known ones round their ends, else one on or
// back without a bound.
std::int32_t nextWalk(std::int32_t walk, bool onlyKnown);
std::int32_t previousWalk(std::int32_t walk, bool onlyKnown);

// A heading (radians) one step of the rotation rows on, kept within -pi..pi.
float turnedClockwise(float heading);
float turnedCounterclockwise(float heading);
inline constexpr double kTurnStep = 0.196349;

}  // namespace quarnel
