// The multiplayer client's players: the search for the next or previous present id over the
// client's table of players, and the main window's Timer13, which steps to the next present
// player at the interval of the panel's "Interval (ms)" while "Toggle Transition on Next ID"
// has it on.
//
//   const int id = findPlayer(game, nextPlayerSearch(curPlayerId));   // -1: none present
//
// The table exists in the 1.0 game the client runs on only; the step stops when the version
// or the SA-MP mode changes, or when the game cannot be read.
#pragma once

#include <optional>

#include "dispatcher/movegeometry.h"
#include "game/gameaccess.h"
#include "game/unitstate.h"

namespace quarnel {

class Tmainfrm;

#define QUARNEL_PLAYERS_STATE(X)                                               \
  /* The version and mode the next-player step was switched on in. */        \
  X(hidden, bool, nextIdV101, false)                                           \
  X(hidden, bool, nextIdSamp, false)
QUARNEL_UNIT_STATE(PlayersUnit, QUARNEL_PLAYERS_STATE);
extern PlayersUnit playersUnit;
#define QUARNEL_PLAYERS_NAME(access, type, name, ...) inline auto& name = playersUnit.name;
QUARNEL_PLAYERS_STATE(QUARNEL_PLAYERS_NAME)
#undef QUARNEL_PLAYERS_NAME

// The ped of a player id, 0 for an empty entry; nothing when it cannot be read.
std::optional<Addr> playerPed(const GameMemory& game, int id);

// The first present id of the search; -1 when none is, -2 when the table cannot be read.
inline constexpr int kNoPlayer = -1, kUnreadable = -2;
int findPlayer(const GameMemory& game, const PlayerSearch& search);

// "Toggle Transition on Next ID": Timer13 at the panel's interval, on or off.
void ToggleNextIdStep(Tmainfrm& main);
// One tick of Timer13.
void NextIdTick(Tmainfrm& main);

}  // namespace quarnel
