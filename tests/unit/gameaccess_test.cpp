// Game process access on the simulated desktop: handles closed on every path, protected
// writes that restore the old protection, failed reads that keep their destination, the
// window lookup by class and title, the kill by name and the folder creation.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "platform/sim/gameimage.h"
#include "sim_fixture.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;

class GameAccessTest : public ::test::SimTest<> {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    sampMode = false;
    ChangeVersion(false);
  }
};

TEST_F(GameAccessTest, HandleIsClosedOnEveryPathAndOnlyOnce) {
  sim_->startGame(false, false);
  {
    GameHandle game = findAndOpenGame(ByTitle::No);
    EXPECT_TRUE(game);
    GameHandle kept = std::move(game);  // a kept handle moves on; the empty one closes nothing
    EXPECT_FALSE(game);
    try {
      GameHandle inner = findAndOpenGame(ByTitle::No);
      throw std::runtime_error("an error in the middle of an operation");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(sim_->takeLog(),
            (Log{"open 1234 0x1F0FFF", "open 1234 0x1F0FFF", "close 1234", "close 1234"}));
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(GameAccessTest, NothingHappensWithoutTheGameWindow) {
  sim_->addProcess("gta_sa.exe");  // a process without its window does not count
  GameHandle game = findAndOpenGame(ByTitle::No);
  EXPECT_FALSE(game);
  EXPECT_EQ(gameHwnd, 0u);
  EXPECT_FALSE(game.write<std::uint32_t>(0xB7CE50, 1));
  EXPECT_EQ(sim_->takeLog(), Log{});
}

TEST_F(GameAccessTest, ProtectedWriteRaisesAndRestoresTheProtection) {
  sim_->startGame(false, false);
  GameHandle game = findAndOpenGame(ByTitle::No);
  sim_->takeLog();
  EXPECT_TRUE(game.writeProtected<float>(gameAddrs.gravityAddr, 0.004f));
  EXPECT_EQ(sim_->takeLog(), (Log{"protect 0x00863984 4 0x40 old 0x02",
                                  "write 0x00863984 6F 12 83 3B",
                                  "protect 0x00863984 4 0x02 old 0x40"}));
  EXPECT_EQ(sim_->game()->memory->protection(gameAddrs.gravityAddr), plat::kPageReadOnly);
}

TEST_F(GameAccessTest, ProtectedWriteToUnmappedMemoryChangesNothing) {
  sim_->startGame(false, false);
  GameHandle game = findAndOpenGame(ByTitle::No);
  sim_->takeLog();
  EXPECT_FALSE(game.writeProtected<std::uint32_t>(0x7FFF0000, 1));
  EXPECT_EQ(sim_->takeLog(), Log{"write-failed 0x7FFF0000 4"});
}

TEST_F(GameAccessTest, FailedReadKeepsItsDestination) {
  sim_->startGame(false, false);
  GameHandle game = findAndOpenGame(ByTitle::No);
  std::uint32_t value = 77;
  EXPECT_FALSE(game.readInto(0x7FFF0000, value));
  EXPECT_EQ(value, 77u);
  EXPECT_EQ(game.read<float>(0x7FFF0000, 5.0f), 5.0f);
  // The seeded chain: player ped pointer, then its health.
  Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
  EXPECT_EQ(ped, plat::kSeedPed);
  EXPECT_EQ(game.read<float>(ped + ped::health), 100.0f);
  sim_->stopGame();  // the game vanishes mid-operation: reads fail, the handle still closes
  EXPECT_EQ(game.read<float>(ped + ped::health, -1.0f), -1.0f);
}

TEST_F(GameAccessTest, LookupByTitleFindsOnlyTheChosenVersionsWindow) {
  sim_->startGame(false, false);  // titled "GTA: San Andreas"
  sampMode = true;
  ChangeVersion(false);
  EXPECT_EQ(findGameWindow(ByTitle::Yes), 0u);
  EXPECT_NE(findGameWindow(ByTitle::No), 0u);
  sampMode = false;
  ChangeVersion(true);
  EXPECT_NE(findGameWindow(ByTitle::Yes), 0u);
}

TEST_F(GameAccessTest, DebugPrivilegeOnlyInSampMode) {
  EnableDebugPrivilege(true);
  EXPECT_EQ(sim_->takeLog(), Log{});
  sampMode = true;
  EnableDebugPrivilege(true);
  EXPECT_EQ(sim_->takeLog(), Log{"privilege debug"});
  sampMode = false;
}

TEST_F(GameAccessTest, OnMissionReadsThroughTheCallersHandle) {
  for (bool v101 : {false, true}) {
    ChangeVersion(v101);
    sim_->startGame(v101, false);
    const Addr flag = 0xA49FC4 + gameAddrs.verOfs0;
    GameHandle game = findAndOpenGame(ByTitle::No);
    EXPECT_FALSE(OnMission(game));
    std::uint32_t one = 1, two = 2;
    sim_->game()->memory->poke(flag, &one, 4);
    EXPECT_TRUE(OnMission(game));
    sim_->game()->memory->poke(flag, &two, 4);
    EXPECT_FALSE(OnMission(game));
  }
}

TEST_F(GameAccessTest, KillProcessEndsEveryMatchOfTheName) {
  sim_->addProcess("GTA_SA.EXE");
  sim_->addProcess("C:\\Games\\Gta_Sa.exe");
  sim_->addProcess("gta_sa.exe.bak");
  sim_->addProcess("notepad.exe");
  EXPECT_EQ(KillProcess("gta_sa.exe"), 1);
  Log kills;
  for (const auto& line : sim_->takeLog())
    if (line.rfind("kill ", 0) == 0) kills.push_back(line);
  EXPECT_EQ(kills, (Log{"kill GTA_SA.EXE", "kill Gta_Sa.exe"}));
  EXPECT_EQ(KillProcess("gta_sa.exe"), 0);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(GameAccessTest, MyCreateDirCreatesEachMissingLevel) {
  std::filesystem::create_directories(sim_->hostPath("C:\\One"));
  EXPECT_TRUE(MyCreateDir("C:\\One\\Two\\Three"));
  EXPECT_TRUE(sim_->directoryExists("C:\\One\\Two\\Three"));
  EXPECT_TRUE(MyCreateDir("C:\\One\\Two\\Three\\"));  // a trailing backslash changes nothing
  EXPECT_FALSE(MyCreateDir(""));

  sim_->setReadOnly("C:\\One", true);  // a level that cannot be created stops the walk
  EXPECT_FALSE(MyCreateDir("C:\\One\\Four\\Five"));
  EXPECT_FALSE(sim_->directoryExists("C:\\One\\Four"));
}

}  // namespace
}  // namespace quarnel
