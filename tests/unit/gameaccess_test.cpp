// Game process access on the simulated desktop: handles closed on every path, protected
// writes that restore the old protection, failed reads that keep their destination, the
// window lookup by class and title, the kill by name and the folder creation.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <limits>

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

// No NaN or infinity reaches the game through a typed write, whatever the row computed: a
// Single, a Double, a position, a pair of speeds, an array of Singles, a block with x and y,
// also through a typed field and a protected write. The same writes with finite values go.
TEST_F(GameAccessTest, TypedWritesOfFloatsThatAreNotFiniteWriteNothing) {
  sim_->startGame(false, false);
  GameHandle game = findAndOpenGame(ByTitle::No);
  const Addr at = 0x00C00000;  // the game's writable data
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const double dnan = std::numeric_limits<double>::quiet_NaN();
  struct XY {
    float x, y;
  };
  struct Axis {
    float x, y;
    std::uint32_t rest[2];
  };
  struct Case {
    const char* name;
    std::function<bool()> write;
    bool finite;
  };
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr);
  const Case cases[] = {
      {"Single NaN", [&] { return game.write(at, nan); }, false},
      {"Single +inf", [&] { return game.write(at, inf); }, false},
      {"Single -inf", [&] { return game.write(at, -inf); }, false},
      {"Single", [&] { return game.write(at, 1.5f); }, true},
      {"Single largest", [&] { return game.write(at, std::numeric_limits<float>::max()); }, true},
      {"Double NaN", [&] { return game.write(at, dnan); }, false},
      {"Double", [&] { return game.write(at, 2.0); }, true},
      {"position with NaN Z", [&] { return game.write(at, Vec3{1, 2, nan}); }, false},
      {"position with inf X", [&] { return game.write(at, Vec3{inf, 2, 3}); }, false},
      {"position", [&] { return game.write(at, Vec3{1, 2, 3}); }, true},
      {"speeds X, Y with NaN Y", [&] { return game.write(at, XY{0.1f, nan}); }, false},
      {"speeds X, Y", [&] { return game.write(at, XY{0.1f, 0.2f}); }, true},
      {"axis with NaN X", [&] { return game.write(at, Axis{nan, 1, {0, 0}}); }, false},
      {"axis", [&] { return game.write(at, Axis{0, 1, {0, 0}}); }, true},
      {"Singles with NaN last",
       [&] { return game.write(at, std::array<float, 3>{1, 2, nan}); }, false},
      {"Singles", [&] { return game.write(at, std::array<float, 3>{1, 2, 3}); }, true},
      {"typed field NaN", [&] { return game.write(ped + ped::health, nan); }, false},
      {"typed field", [&] { return game.write(ped + ped::health, 50.0f); }, true},
      {"protected NaN", [&] { return game.writeProtected<float>(gameAddrs.gravityAddr, nan); },
       false},
      {"protected typed inf",
       [&] { return game.writeProtected(TypedAddr<float>{gameAddrs.gravityAddr}, inf); }, false},
      {"protected", [&] { return game.writeProtected<float>(gameAddrs.gravityAddr, 0.004f); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim_->takeLog();
    EXPECT_EQ(c.write(), c.finite);
    bool wrote = false;
    for (const std::string& line : sim_->takeLog()) wrote |= line.starts_with("write ");
    EXPECT_EQ(wrote, c.finite);
  }
  // Values without floats go as they are, bit patterns of a NaN among them.
  EXPECT_TRUE(game.write<std::uint32_t>(at, 0x7FC00000));
  EXPECT_EQ(game.read<std::uint32_t>(at), 0x7FC00000u);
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
