// The teleport write and the saved coordinates: Tmainfrm::WriteCoord moves the player, his
// vehicle or the human he aims at; Tmainfrm::SaveLoadCoords stores and restores up to ten
// points of each in the coordinates file.
//
// The coordinates file is a point file (".gtf"): an INI file with one section per point ("1"
// .. "10" for the player, "A1" .. "A10" for the aimed human) and the keys "X", "Y", "Z" (the
// game's floats in the general form, 15 significant digits, the user's decimal separator),
// "Int" (decimal integer) and "Angle" (degrees in [0, 360), rounded to 3 decimals). Readers
// pass every number text through ui::GetNumber, so either separator reads back.
#pragma once

#include <optional>
#include <string>

#include "game/gameaccess.h"

namespace quarnel {

// The pointer at `at`, or nothing when it cannot be read or is 0: the game has no such object
// now (no player on a menu or a loading screen, nobody aimed at), and nothing may be read or
// written through it.
std::optional<Addr> gamePointer(const GameMemory& game, Addr at);
// The game object (a ped, a vehicle) whose pointer is at `at`, or nothing when there is none
// or it cannot be read: a pointer into memory the game has not mapped leads to no object.
std::optional<Addr> gameEntity(const GameMemory& game, Addr at);

// The player's ped and what stands for him in the world: the vehicle he sits in, else the ped.
struct PlayerBody {
  Addr ped = 0, entity = 0;
  bool inVehicle = false;
};
// Nothing without a ped that can be read; `entity` 0 when he sits in a vehicle the game has not
// (its pointer 0) or that cannot be read.
std::optional<PlayerBody> playerBody(const GameMemory& game);

// The program folder + "Quarnel_Coords.gtf".
std::string coordsFileName();

}  // namespace quarnel
