#include "game/gameblocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/gameaddrs.h"
#include "x86/game_code.h"

namespace quarnel {
namespace {

TEST(GameBlocks, BlocksWithAnAddressMemberLieAtIt) {
  struct Case {
    const char* name;
    Addr GameAddrs::*member;
  };
  const Case cases[] = {
      {"flyZ", &GameAddrs::flyZAddr},
      {"eatFlag", &GameAddrs::eatFlagAddr},
      {"spookFlag", &GameAddrs::spookFlagAddr},
      {"pimpFlag", &GameAddrs::pimpFlagAddr},
      {"killAimFlag", &GameAddrs::killAimFlagAddr},
      {"rcFuelFlag", &GameAddrs::rcFuelFlagAddr},
      {"noeFlag", &GameAddrs::noeFlagAddr},
      {"flyFlag", &GameAddrs::flyFlagAddr},
      {"cave", &GameAddrs::caveAddr},
      {"freezeFlag", &GameAddrs::freezeFlagAddr},
      {"frozenEnt", &GameAddrs::frozenEntAddr},
      {"frozenPos", &GameAddrs::frozenPosAddr},
      {"healthFlag", &GameAddrs::healthFlagAddr},
      {"healthCave", &GameAddrs::healthCaveAddr},
      {"targetCave", &GameAddrs::targetCaveAddr},
      {"camDistVeh", &GameAddrs::camDistVehAddr},
      {"camDistFoot", &GameAddrs::camDistFootAddr},
      {"camDistCaveA", &GameAddrs::camDistCaveAAddr},
      {"camDistCaveB", &GameAddrs::camDistCaveBAddr},
      {"handling", &GameAddrs::handlingAddr},
  };
  for (const bool v101 : {false, true}) {
    const GameAddrs a = addrsForVersion(v101);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (v101 ? " 1.01" : " 1.0"));
      const GameBlock* b = findGameBlock(v101, c.name);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->start, a.*c.member);
    }
  }
}

TEST(GameBlocks, LengthsAndKindsOfTheFixedBlocks) {
  struct Case {
    const char* name;
    std::uint32_t length10, length101;
    BlockKind kind;
  };
  const Case cases[] = {
      {"cave", 304, 275, BlockKind::cave},
      {"flyFlag", 1, 1, BlockKind::switchByte},
      {"freezeFlag", 1, 1, BlockKind::switchByte},
      {"frozenPos", 12, 12, BlockKind::freezeData},
      {"healthCave", 30, 30, BlockKind::routine},
      {"explodeCave", 17, 17, BlockKind::routine},
      {"oneHitCave", 35, 35, BlockKind::routine},
      {"targetCave", 43, 43, BlockKind::routine},
      {"camDistCaveA", 16, 16, BlockKind::cameraBlock},
      {"punchFactor", 4, 4, BlockKind::factor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findGameBlock(false, c.name)->length, c.length10);
    EXPECT_EQ(findGameBlock(true, c.name)->length, c.length101);
    EXPECT_EQ(findGameBlock(true, c.name)->kind, c.kind);
  }
  EXPECT_EQ(findGameBlock(false, "inVehicle")->start, 0x857611u);
  EXPECT_EQ(findGameBlock(true, "inVehicle"), nullptr);
  EXPECT_EQ(findGameBlock(false, "nothing"), nullptr);
}

// Every block of both versions as the table has them today, transcribed by hand: address in
// each version (0: none in 1.01), length in each and kind. The table is made from the address
// table and the assembled blocks; this pins what it makes.
TEST(GameBlocks, EveryBlockOfBothVersionsInItsOrder) {
  struct Case {
    const char* name;
    Addr at10, at101;
    std::uint32_t length10, length101;
    BlockKind kind;
  };
  using K = BlockKind;
  const Case cases[] = {
      {"flyZ", 0x857454, 0x857591, 4, 4, K::value},
      {"eatFlag", 0x857458, 0x857595, 1, 1, K::switchByte},
      {"spookFlag", 0x857459, 0x857596, 1, 1, K::switchByte},
      {"pimpFlag", 0x85745A, 0x857597, 1, 1, K::switchByte},
      {"killAimFlag", 0x85745B, 0x857598, 1, 1, K::switchByte},
      {"rcFuelFlag", 0x85745C, 0x857599, 1, 1, K::switchByte},
      {"noeFlag", 0x85745D, 0x85759A, 1, 1, K::switchByte},
      {"flyFlag", 0x85745E, 0x85759B, 1, 1, K::switchByte},
      {"cave", 0x857460, 0x85759D, 304, 275, K::cave},
      {"freezeFlag", 0x857610, 0x857714, 1, 1, K::switchByte},
      {"inVehicle", 0x857611, 0, 1, 0, K::freezeData},
      {"frozenEnt", 0x857612, 0x857715, 4, 4, K::freezeData},
      {"frozenPos", 0x857616, 0x857719, 12, 12, K::freezeData},
      {"healthFlag", 0x8E2F2C, 0x85772D, 1, 1, K::switchByte},
      {"healthCave", 0x8E2F2F, 0x857730, 30, 30, K::routine},
      {"explodeCave", 0x857650, 0x8576B0, 17, 17, K::routine},
      {"oneHitCave", 0x8E2F6E, 0x8576D0, 35, 35, K::routine},
      {"targetCave", 0x857670, 0x857777, 43, 43, K::routine},
      {"spawnCave", 0x4ABB64, 0x4ABBE4, 51, 51, K::routine},
      {"spawnRequest", 0x1301000, 0x1301000, 4, 4, K::value},
      {"camDistVeh", 0x857624, 0x857808, 4, 4, K::value},
      {"camDistFoot", 0x857628, 0x85780C, 4, 4, K::value},
      {"camDistCaveA", 0x85762C, 0x857810, 16, 16, K::cameraBlock},
      {"camDistCaveB", 0x85763C, 0x857820, 16, 16, K::cameraBlock},
      {"camAlignA", 0x8E2F60, 0x8E5400, 4, 4, K::value},
      {"camAlignB", 0x8E2F64, 0x8E5404, 4, 4, K::value},
      {"jumpFactor", 0x5DF905, 0x67A876, 4, 4, K::factor},
      {"bikeJumpFactor", 0x5DF909, 0x67A87A, 4, 4, K::factor},
      {"punchFactor", 0x857668, 0x8E5420, 4, 4, K::factor},
      {"handling", 0x857664, 0x8576C4, 4, 4, K::factor},
      {"hudVar0", 0x8575AC, 0x8577A4, 8, 8, K::value},
      {"hudVar2", 0x8575B4, 0x8577AC, 8, 8, K::value},
      {"hudVar4", 0x8575BC, 0x8577B4, 8, 8, K::value},
      {"hudVar6", 0x8575C4, 0x8577BC, 8, 8, K::value},
      {"hudVar8", 0x8575CC, 0x8577C4, 8, 8, K::value},
      {"hudVar10", 0x8575D4, 0x8577CC, 8, 8, K::value},
      {"hudVar12", 0x8575DC, 0x8577D4, 8, 8, K::value},
      {"hudVar14", 0x8575E4, 0x8577DC, 8, 8, K::value},
      {"hudVar16", 0x8575EC, 0x8577E4, 4, 4, K::value},
      {"hudVar17", 0x8575F0, 0x8577E8, 8, 8, K::value},
      {"hudVar19", 0x8575F8, 0x8577F0, 4, 4, K::value},
      {"hudVar20", 0x8575FC, 0x8577F4, 8, 8, K::value},
      {"hudVar22", 0x857604, 0x8577FC, 4, 4, K::value},
      {"hudVar23", 0x857608, 0x857800, 8, 8, K::value},
  };
  for (const bool v101 : {false, true}) {
    const auto blocks = gameBlocks(v101);
    std::ptrdiff_t previous = -1;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (v101 ? " 1.01" : " 1.0"));
      const GameBlock* b = findGameBlock(v101, c.name);
      if ((v101 ? c.at101 : c.at10) == 0) {
        EXPECT_EQ(b, nullptr);
        continue;
      }
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->start, v101 ? c.at101 : c.at10);
      EXPECT_EQ(b->length, v101 ? c.length101 : c.length10);
      EXPECT_EQ(b->kind, c.kind);
      EXPECT_GT(b - blocks.data(), previous) << "out of order";
      previous = b - blocks.data();
    }
    std::set<std::string_view> names;
    for (const GameBlock& b : blocks) EXPECT_TRUE(names.insert(b.name).second) << b.name;
  }
}

// A code block's length is that of the assembled block at its address, in each version.
TEST(GameBlocks, CodeBlocksAreTheAssembledBlocksAtTheirAddresses) {
  struct Case {
    const char* name;
    std::span<const std::uint8_t> v10, v101;
    Addr at10, at101;
  };
  const Case cases[] = {
      {"cave", x86::caveCode10, x86::caveCode101, x86::caveCode10At, x86::caveCode101At},
      {"healthCave", x86::healthCodeA, x86::healthCodeB, x86::healthCodeAAt, x86::healthCodeBAt},
      {"explodeCave", x86::explodeCodeE, x86::explodeCodeC, x86::explodeCodeEAt,
       x86::explodeCodeCAt},
      {"oneHitCave", x86::oneHitCodeA, x86::oneHitCodeE, x86::oneHitCodeAAt, x86::oneHitCodeEAt},
      {"targetCave", x86::targetCodeA, x86::targetCodeD, x86::targetCodeAAt, x86::targetCodeDAt},
      {"spawnCave", x86::spawnCode10, x86::spawnCode101, x86::spawnCode10At, x86::spawnCode101At},
      {"camDistCaveA", x86::camDistCodeH, x86::camDistCodeJ, x86::camDistCodeHAt,
       x86::camDistCodeJAt},
      {"camDistCaveB", x86::camDistCodeC, x86::camDistCodeE, x86::camDistCodeCAt,
       x86::camDistCodeEAt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameBlock* b10 = findGameBlock(false, c.name);
    const GameBlock* b101 = findGameBlock(true, c.name);
    ASSERT_TRUE(b10 && b101);
    EXPECT_EQ(b10->start, c.at10);
    EXPECT_EQ(b10->length, c.v10.size());
    EXPECT_EQ(b101->start, c.at101);
    EXPECT_EQ(b101->length, c.v101.size());
  }
}

// The overlap list against the bytes themselves: two blocks are named as a pair exactly when
// some byte belongs to both, whatever blocks the table holds.
TEST(GameBlocks, OverlapsAreExactlyThePairsThatShareAByte) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    const auto blocks = gameBlocks(v101);
    std::map<Addr, std::vector<std::size_t>> owners;  // byte -> blocks, in table order
    for (std::size_t i = 0; i < blocks.size(); ++i)
      for (Addr at = blocks[i].start; at < blocks[i].end(); ++at) owners[at].push_back(i);
    std::set<std::pair<std::size_t, std::size_t>> sharing;
    for (const auto& [at, who] : owners)
      for (std::size_t x = 0; x < who.size(); ++x)
        for (std::size_t y = x + 1; y < who.size(); ++y) sharing.insert({who[x], who[y]});
    std::vector<BlockOverlap> expected;
    for (const auto& [first, second] : sharing)
      expected.push_back({blocks[first].name, blocks[second].name});
    EXPECT_EQ(overlappingBlocks(v101), expected);
  }
}

// No two blocks share a byte, in either version: a factor or a block written while another
// block is live never lands in that block's code or data, so no toggle has to refuse for
// another one's sake.
TEST(GameBlocks, NoTwoBlocksShareAByteInEitherVersion) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    EXPECT_EQ(overlappingBlocks(v101), std::vector<BlockOverlap>{});
  }
}

// The HUD's variables lie where the redirected HUD code reads them (the address set's
// hudVarAddr), 4 bytes each in their order, and share no byte with any other block: the cave,
// its freeze data and the routines stay intact while a layout is loaded.
TEST(GameBlocks, HudVariablesAreTheirOwnBytes) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    const GameAddrs a = addrsForVersion(v101);
    // The variables side by side, an element's X and Y one block of 8 bytes, the lone Ys
    // (the street name, the message, the weapon icon's second Y) one of 4.
    const std::set<std::size_t> pairs{0, 2, 4, 6, 8, 10, 12, 14, 17, 20, 23}, lone{16, 19, 22};
    for (std::size_t i = 0; i < a.hudVarAddr.size(); ++i) {
      if (i > 0) {
        EXPECT_EQ(a.hudVarAddr[i], a.hudVarAddr[i - 1] + 4) << i;
      }
      const GameBlock* b = findGameBlock(v101, "hudVar" + std::to_string(i));
      ASSERT_EQ(b != nullptr, pairs.contains(i) || lone.contains(i)) << i;
      if (!b) continue;
      EXPECT_EQ(b->start, a.hudVarAddr[i]);
      EXPECT_EQ(b->length, lone.contains(i) ? 4u : 8u) << i;
    }
    for (const BlockOverlap& o : overlappingBlocks(v101)) {
      EXPECT_FALSE(o.first.starts_with("hudVar")) << o.first << " / " << o.second;
      EXPECT_FALSE(o.second.starts_with("hudVar")) << o.first << " / " << o.second;
    }
  }
}

// The camera's two distances and its two blocks share no byte with any other block: the cave,
// which stays in the game once written, and the routines never make the camera toggle or its
// rows refuse.
TEST(GameBlocks, CameraDistancesAndBlocksAreTheirOwnBytes) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    for (const BlockOverlap& o : overlappingBlocks(v101)) {
      EXPECT_FALSE(o.first.starts_with("camDist")) << o.first << " / " << o.second;
      EXPECT_FALSE(o.second.starts_with("camDist")) << o.first << " / " << o.second;
    }
  }
}

TEST(GameBlocks, PunchFactorOf101SharesNoByteAndIsWhereItsPatchReadsIt) {
  const GameBlock* factor = findGameBlock(true, "punchFactor");
  ASSERT_NE(factor, nullptr);
  EXPECT_EQ(factor->start, 0x8E5420u);
  const auto& patch = x86::megaPunchPatch101;  // fmul dword ptr [factor]
  EXPECT_EQ(patch[2] | patch[3] << 8 | patch[4] << 16 | patch[5] << 24, 0x8E5420);
  for (const BlockOverlap& o : overlappingBlocks(true)) {
    EXPECT_NE(o.first, "punchFactor");
    EXPECT_NE(o.second, "punchFactor");
  }
}

}  // namespace
}  // namespace quarnel
