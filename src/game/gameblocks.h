// Where the trainer's own blocks lie in the game's free memory: one table per version of
// every block it writes there (the code cave and its switches, the freeze data, the hook
// routines, the factors, the camera blocks and values), and the pairs of blocks that share
// bytes. The addresses are the game's, fixed for each version; blocks that overlap must not
// be live at the same time, which the toggles tell from this table.
//
// The table is made at compile time from the GAME_BLOCK rows of the address table
// (game/addrtable.h), in their order: a data block's length is the row's, a code block's is
// the size of the assembled block (src/game/x86) placed at that row's address.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/gameaddrs.h"

namespace quarnel {

enum class BlockKind : std::uint8_t {
  cave,         // the code cave
  switchByte,   // a byte that turns a routine's feature on
  freezeData,   // what the cave's freeze holds
  routine,      // a hook's routine
  factor,       // a Single that redirected game code multiplies by
  cameraBlock,  // a camera-distance block
  value,        // a Single the trainer or redirected game code keeps there
};

struct GameBlock {
  std::string_view name;  // the same in both versions
  Addr start = 0;
  std::uint32_t length = 0;
  BlockKind kind = BlockKind::value;
  constexpr Addr end() const { return start + length; }  // one past the last byte
};

// All blocks of one version: the cave with its data, the hook routines and their switch,
// the camera blocks and values, the factors. The kill-mode bytes are part of the cave's code
// and have no row of their own; 1.0's in-vehicle byte has none in 1.01.
std::span<const GameBlock> gameBlocks(bool v101);
// The block of that name, or nullptr.
const GameBlock* findGameBlock(bool v101, std::string_view name);

constexpr bool blocksOverlap(const GameBlock& a, const GameBlock& b) {
  return a.start < b.end() && b.start < a.end();
}

struct BlockOverlap {
  std::string_view first, second;  // first comes before second in the table
  bool operator==(const BlockOverlap&) const = default;
};
// Every pair of blocks of the version that share at least one byte, in table order.
std::vector<BlockOverlap> overlappingBlocks(bool v101);

}  // namespace quarnel
