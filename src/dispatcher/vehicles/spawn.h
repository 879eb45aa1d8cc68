// Spawning a vehicle: the game creates it itself. Once per game process the trainer writes its
// spawn routine into the game and a jump to it over the game's instruction at the spawn hook;
// the routine hands a model waiting in the request cell to the game's creation routine and
// clears the cell. A spawn is then a write of the model into the cell.
//
//   if (SpawnCar(411) == SpawnResult::foreignCode) call.main.ShowText(kSpawnRefusedText);
#pragma once

#include <cstdint>
#include <string_view>

namespace quarnel {

enum class SpawnResult : std::uint8_t {
  noGame,       // no game window: nothing written
  requested,    // the model is in the request cell (the routine installed first if need be)
  foreignCode,  // the hook's place holds neither the game's own bytes nor our jump (another
                // version than the one chosen, another program's patch): nothing written
  writeFailed,  // a write did not go in: nothing after it written, no model requested
};

// Finds the game window by its class, installs the routine when the hook's place still holds
// the game's own instruction (the routine first, the jump last) and requests `model`.
SpawnResult SpawnCar(std::uint16_t model);

// What a spawn row shows in the game when the hook's place is not as expected.
inline constexpr std::string_view kSpawnRefusedText = "Spawn Impossible: Check the Game Version";

}  // namespace quarnel
