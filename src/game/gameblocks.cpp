#include "game/gameblocks.h"

#include <algorithm>
#include <array>

#include "x86/game_code.h"

namespace quarnel {

namespace {

// A row of the address table that is a block: its address row (as gameaddrs names it), its
// addresses, its name and kind in this table, and its length (`assembled`: the size of the
// block the x86 sources place at that row).
struct BlockRow {
  std::string_view row, name;
  Addr v10, v101;
  BlockKind kind;
  std::uint32_t length;
};

constexpr std::uint32_t assembled = 0;

constexpr BlockRow kRows[] = {
#define GAME_BLOCK(member, v10, v101, block, kind, length) \
  {#member, #block, v10, v101, BlockKind::kind, length},
#define GAME_BLOCK_IN(array, index, v10, v101, block, kind, length) \
  {#array "[" #index "]", #block, v10, v101, BlockKind::kind, length},
#include "game/addrtable.h"
};

constexpr Addr addressIn(const BlockRow& row, bool v101) { return v101 ? row.v101 : row.v10; }

// The length of a row's block in one version: given, or that of the one assembled block placed
// at the row. A row that says `assembled` with no such block, or with two, does not compile.
constexpr std::uint32_t lengthIn(const BlockRow& row, bool v101) {
  if (row.length != assembled) return row.length;
  std::size_t found = 0;
  std::uint32_t length = 0;
  for (const x86::Block& block : x86::blocks) {
    if (block.row != row.row || block.v101 != v101) continue;
    ++found;
    length = static_cast<std::uint32_t>(block.bytes.size());
  }
  if (found == 0) throw "no assembled block at a row that says `assembled`";
  if (found > 1) throw "two assembled blocks at one row of the address table";
  return length;
}

constexpr std::size_t countIn(bool v101) {
  std::size_t n = 0;
  for (const BlockRow& row : kRows)
    if (addressIn(row, v101) != 0) ++n;
  return n;
}

// The blocks of one version in the order of the address table.
template <bool V101>
constexpr auto build() {
  std::array<GameBlock, countIn(V101)> blocks{};
  std::size_t i = 0;
  for (const BlockRow& row : kRows)
    if (addressIn(row, V101) != 0)
      blocks[i++] = {row.name, addressIn(row, V101), lengthIn(row, V101), row.kind};
  return blocks;
}

constexpr auto kBlocks10 = build<false>();
constexpr auto kBlocks101 = build<true>();

}  // namespace

std::span<const GameBlock> gameBlocks(bool v101) {
  if (v101) return kBlocks101;
  return kBlocks10;
}

const GameBlock* findGameBlock(bool v101, std::string_view name) {
  const auto blocks = gameBlocks(v101);
  const auto it = std::ranges::find(blocks, name, &GameBlock::name);
  return it == blocks.end() ? nullptr : &*it;
}

std::vector<BlockOverlap> overlappingBlocks(bool v101) {
  const auto blocks = gameBlocks(v101);
  std::vector<BlockOverlap> pairs;
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j)
      if (blocksOverlap(blocks[i], blocks[j])) pairs.push_back({blocks[i].name, blocks[j].name});
  return pairs;
}

}  // namespace quarnel
