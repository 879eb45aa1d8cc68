#include "game/gameblocks.h"

#include <algorithm>

#include "x86/game_code.h"

namespace quarnel {

namespace {

using K = BlockKind;

template <std::size_t N>
constexpr GameBlock code(std::string_view name, Addr at, const std::array<std::uint8_t, N>&,
                         BlockKind kind) {
  return {name, at, static_cast<std::uint32_t>(N), kind};
}

constexpr GameBlock single(std::string_view name, Addr at, BlockKind kind) {
  return {name, at, 4, kind};
}

constexpr GameBlock switchByte(std::string_view name, Addr at) {
  return {name, at, 1, K::switchByte};
}

constexpr GameBlock kBlocks10[] = {
    single("flyZ", 0x857454, K::value),
    switchByte("eatFlag", 0x857458),
    switchByte("spookFlag", 0x857459),
    switchByte("pimpFlag", 0x85745A),
    switchByte("killAimFlag", 0x85745B),
    switchByte("rcFuelFlag", 0x85745C),
    switchByte("noeFlag", 0x85745D),
    switchByte("flyFlag", 0x85745E),
    code("cave", x86::caveCode10At, x86::caveCode10, K::cave),
    switchByte("freezeFlag", 0x857595),
    {"inVehicle", 0x857596, 1, K::freezeData},
    single("frozenEnt", 0x857597, K::freezeData),
    {"frozenPos", 0x85759B, 12, K::freezeData},
    switchByte("healthFlag", 0x8E2F2C),
    code("healthCave", x86::healthCodeAAt, x86::healthCodeA, K::routine),
    code("explodeCave", x86::explodeCodeEAt, x86::explodeCodeE, K::routine),
    code("oneHitCave", x86::oneHitCodeAAt, x86::oneHitCodeA, K::routine),
    code("targetCave", x86::targetCodeAAt, x86::targetCodeA, K::routine),
    single("camDistVeh", 0x857541, K::value),
    single("camDistFoot", 0x857545, K::value),
    code("camDistCaveA", x86::camDistCodeHAt, x86::camDistCodeH, K::cameraBlock),
    code("camDistCaveB", x86::camDistCodeCAt, x86::camDistCodeC, K::cameraBlock),
    single("camAlignA", 0x8E2F60, K::value),
    single("camAlignB", 0x8E2F64, K::value),
    single("jumpFactor", 0x5DF905, K::factor),
    single("bikeJumpFactor", 0x5DF909, K::factor),
    single("punchFactor", 0x8E2F70, K::factor),
    single("handling", 0x857575, K::factor),
};

constexpr GameBlock kBlocks101[] = {
    single("flyZ", 0x857591, K::value),
    switchByte("eatFlag", 0x857595),
    switchByte("spookFlag", 0x857596),
    switchByte("pimpFlag", 0x857597),
    switchByte("killAimFlag", 0x857598),
    switchByte("rcFuelFlag", 0x857599),
    switchByte("noeFlag", 0x85759A),
    switchByte("flyFlag", 0x85759B),
    code("cave", x86::caveCode101At, x86::caveCode101, K::cave),
    switchByte("freezeFlag", 0x8576B2),
    single("frozenEnt", 0x8576B3, K::freezeData),
    {"frozenPos", 0x8576B7, 12, K::freezeData},
    switchByte("healthFlag", 0x85772D),
    code("healthCave", x86::healthCodeBAt, x86::healthCodeB, K::routine),
    code("explodeCave", x86::explodeCodeCAt, x86::explodeCodeC, K::routine),
    code("oneHitCave", x86::oneHitCodeEAt, x86::oneHitCodeE, K::routine),
    code("targetCave", x86::targetCodeDAt, x86::targetCodeD, K::routine),
    single("camDistVeh", 0x8576A1, K::value),
    single("camDistFoot", 0x8576A5, K::value),
    code("camDistCaveA", x86::camDistCodeJAt, x86::camDistCodeJ, K::cameraBlock),
    code("camDistCaveB", x86::camDistCodeEAt, x86::camDistCodeE, K::cameraBlock),
    single("camAlignA", 0x8E5400, K::value),
    single("camAlignB", 0x8E5404, K::value),
    single("jumpFactor", 0x67A876, K::factor),
    single("bikeJumpFactor", 0x67A87A, K::factor),
    // Written and read here (megaPunchPatch101), in the free Singles beside camAlignA/B.
    single("punchFactor", 0x8E5420, K::factor),
    single("handling", 0x8576A9, K::factor),
};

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
