// The memory image of a freshly started game, as far as the trainer reads it: the pointer
// chains to the player's ped and its matrix, a few counters, and the game's own bytes at the
// code sites that cheats patch. The simulation and the stand-in game both seed from here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace plat {

// The game's address range: the stand-in maps it at these very addresses.
inline constexpr GameAddr kGameImageBegin = 0x00400000;
inline constexpr GameAddr kGameImageEnd = 0x01400000;

// Where the seeded objects live: inside the range, clear of every address the trainer uses.
inline constexpr GameAddr kSeedPed = 0x01380000;
inline constexpr GameAddr kSeedPedMatrix = 0x01380800;
inline constexpr GameAddr kSeedVehicle = 0x01381000;
inline constexpr GameAddr kSeedVehicleMatrix = 0x01381800;
inline constexpr GameAddr kSeedWanted = 0x01382000;  // the player's wanted record

// The player's start: Grove Street, facing north.
inline constexpr float kSeedX = 2495.0f, kSeedY = -1687.5f, kSeedZ = 13.5f;

class GameImageWriter {
 public:
  virtual ~GameImageWriter() = default;
  virtual void map(GameAddr begin, GameAddr end, std::uint32_t protection) = 0;
  virtual void write(GameAddr address, const void* data, std::size_t size) = 0;
  virtual void protect(GameAddr address, std::size_t size, std::uint32_t protection) = 0;
};

void seedGameImage(GameImageWriter& image, bool v101);

}  // namespace plat
