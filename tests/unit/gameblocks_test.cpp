#include "game/gameblocks.h"

#include <gtest/gtest.h>

#include <cstdint>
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
      {"cave", 309, 277, BlockKind::cave},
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
  EXPECT_EQ(findGameBlock(false, "inVehicle")->start, 0x857596u);
  EXPECT_EQ(findGameBlock(true, "inVehicle"), nullptr);
  EXPECT_EQ(findGameBlock(false, "nothing"), nullptr);
}

TEST(GameBlocks, EveryOverlapOfVersion10) {
  const std::vector<BlockOverlap> expected = {
      {"cave", "explodeCave"},     // 0x857561..71 inside the cave
      {"cave", "targetCave"},      // 0x857580..AA over the cave's last bytes
      {"cave", "camDistVeh"},
      {"cave", "camDistFoot"},
      {"cave", "camDistCaveA"},
      {"cave", "camDistCaveB"},
      {"cave", "handling"},
      {"freezeFlag", "targetCave"},
      {"inVehicle", "targetCave"},
      {"frozenEnt", "targetCave"},
      {"frozenPos", "targetCave"},
      {"explodeCave", "camDistCaveB"},  // 0x857565..71
      {"oneHitCave", "punchFactor"},    // 0x8E2F70..73 inside the one-hit routine
  };
  EXPECT_EQ(overlappingBlocks(false), expected);
}

TEST(GameBlocks, EveryOverlapOfVersion101) {
  const std::vector<BlockOverlap> expected = {
      {"cave", "explodeCave"},  // 0x857691..A1 over the cave's end
      {"cave", "camDistVeh"},
      {"cave", "camDistFoot"},
      {"cave", "camDistCaveA"},  // 0x8576AB..BA over the cave's end and the freeze data
      {"cave", "handling"},
      {"freezeFlag", "camDistCaveA"},
      {"frozenEnt", "camDistCaveA"},
      {"frozenPos", "camDistCaveA"},
      {"frozenPos", "camDistCaveB"},       // 0x8576C1..C2
      {"explodeCave", "camDistVeh"},       // 0x8576A1, the routine's last byte
      {"oneHitCave", "camDistCaveB"},      // 0x8576D0, the camera block's last byte
      {"camDistCaveA", "handling"},        // 0x8576AB..AC
  };
  EXPECT_EQ(overlappingBlocks(true), expected);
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
