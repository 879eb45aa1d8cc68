// The game gate at the gate: each of its rules a row of one table over GameMemory on the
// simulated game, with what the game saw written and what the player was told. Then the
// decision of which version a game runs, against what a foreign patch or a few stray bytes do.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/gameaccess.h"
#include "game/gameblocks.h"
#include "game/gamecode.h"
#include "game/gameversion.h"
#include "info/toggles.h"
#include "platform/sim/gameimage.h"
#include "platform_decorator.h"
#include "sim_fixture.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

std::vector<GameNotice> told;
void noteNotice(GameNotice notice) { told.push_back(notice); }

// A place of the game's data that nothing else uses, in both versions.
constexpr Addr kData = 0x00C00000;
constexpr Code<3> kThreeNops = nops<3>();

// Opening any process is refused, as for a game that runs with more rights than the trainer.
class OpenRefused : public test::PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;
  plat::ProcessHandle openProcess(std::uint32_t, plat::Pid) override { return 0; }
};

// The games the gate meets: the chosen version's, the other one's, a game whose code agrees
// with neither version, and one whose process could not be opened.
enum class Game : std::uint8_t { chosen, other, unknown, notOpened };

class GameGate : public ::test::SimTest<> {
 public:
  void poke(Addr at, const Bytes& bytes) {
    sim_->game()->memory->poke(at, bytes.data(), bytes.size());
  }

 protected:
  void SetUp() override {
    SimTest::SetUp();
    told.clear();
    setGameNoticeHandler(noteNotice);
  }
  void TearDown() override {
    refused_.reset();
    setGameNoticeHandler(nullptr);
    SimTest::TearDown();
  }

  // The game started and opened, 1.0 chosen.
  GameHandle start(Game game) {
    sampMode = false;
    ChangeVersion(false);
    sim_->startGame(game == Game::other, false);
    if (game == Game::unknown) overwriteEveryCodeSite();
    if (game == Game::notOpened) refused_.emplace(*sim_);
    GameHandle handle = findAndOpenGame(ByTitle::No);
    sim_->takeLog();
    return handle;
  }
  // Every code site of both versions holds bytes of neither: a game the table does not know.
  void overwriteEveryCodeSite() {
    for (const bool v101 : {false, true}) {
      const GameAddrs set = addrsForVersion(v101);
      for (const GameCode& site : gameCodeSites())
        poke(set.at(site.at), Bytes(set.at(site.code).size() + 2, 0xCC));
    }
  }
  // What the game saw written (opens and closes left out).
  Log writes() {
    Log out;
    for (const std::string& line : sim_->takeLog())
      if (line.starts_with("write") || line.starts_with("protect")) out.push_back(line);
    return out;
  }

  std::optional<OpenRefused> refused_;
};

const GameBlock& firstBlock() { return gameBlocks(gameAddrs.gameVersion)[0]; }
// A block of ours in the game's data, past its code (1.0's Infinite Health routine and switch).
const GameBlock& blockInData() {
  for (const GameBlock& block : gameBlocks(gameAddrs.gameVersion))
    if (block.start >= gameAddrs.at(fixed::codeSectionEnd)) return block;
  throw std::logic_error("no block of ours lies in the game's data");
}
CodeSite infRunSite() {
  return {gameAddrs.infRunAddr, gameAddrs.at(origcode::infRun.code), kThreeNops};
}

struct Rule {
  std::string name;
  Game game;
  std::function<void(GameGate&)> prepare;  // may be empty
  std::function<bool(const GameMemory&)> write;
  bool goes;
};

std::vector<Rule> rules() {
  const auto field = [](Addr at) {
    return [at](const GameMemory& g) { return g.write<std::uint32_t>(at, 7); };
  };
  const auto block = [](std::uint32_t past) {
    return [past](const GameMemory& g) {
      return g.writeBlock(firstBlock().start, Bytes(firstBlock().length + past, 0));
    };
  };
  const auto code = [](const GameMemory& g) { return g.writeCode(infRunSite(), kThreeNops); };
  const auto operand = [](const GameMemory& g) {
    return g.writeOperand(gameAddrs.recruitAddrA[1], std::uint8_t{22});
  };
  const auto read = [](const GameMemory& g) {
    std::uint32_t money = 0xABCD;
    return g.readInto(gameAddrs.at(fixed::moneyAddr), money) || money != 0xABCD;
  };
  std::vector<Rule> all{
      {"a field of the game's data", Game::chosen, {}, field(kData), true},
      {"a field below 0x10000 (behind a 0 pointer)", Game::chosen, {}, field(0x540), false},
      {"a field that runs past the address space", Game::chosen, {}, field(0xFFFFFFFE), false},
      {"a field into the game's code", Game::chosen, {}, field(0x00500000), false},
      {"a field into a block of ours in the code", Game::chosen, {},
       [](const GameMemory& g) { return g.write<std::uint32_t>(firstBlock().start, 7); }, false},
      {"a field into a block of ours in the data", Game::chosen, {},
       [](const GameMemory& g) { return g.write<std::uint8_t>(blockInData().start, 1); }, false},
      {"a field that ends in a block of ours", Game::chosen, {},
       [](const GameMemory& g) { return g.write<std::uint32_t>(blockInData().start - 2, 7); },
       false},
      {"a field beside a block of ours", Game::chosen, {},
       [](const GameMemory& g) { return g.write<std::uint32_t>(blockInData().start - 4, 7); },
       true},
      {"a block within its bytes", Game::chosen, {}, block(0), true},
      {"a block past its end", Game::chosen, {}, block(1), false},
      {"a block where no block lies", Game::chosen, {},
       [](const GameMemory& g) { return g.writeBlock(kData, Bytes(4, 0)); }, false},
      {"code over the game's own bytes", Game::chosen, {}, code, true},
      {"code over bytes neither own nor ours", Game::chosen,
       [](GameGate& t) { t.poke(gameAddrs.infRunAddr, {0xCC, 0xCC, 0xCC}); }, code, false},
      {"code over a block of ours", Game::chosen, {},
       [](const GameMemory& g) { return g.writeOperand(firstBlock().start, std::uint32_t{7}); },
       false},
      {"an operand outside the game's code", Game::chosen, {},
       [](const GameMemory& g) { return g.writeOperand(kData, std::uint32_t{7}); }, false},
      {"an operand in the game's code", Game::chosen, {}, operand, true},
      {"a read of the game's data", Game::chosen, {}, read, true},
  };
  const std::pair<const char*, Game> refused[] = {{"the other version", Game::other},
                                                  {"neither version", Game::unknown},
                                                  {"a game not opened", Game::notOpened}};
  const std::pair<const char*, std::function<bool(const GameMemory&)>> writers[] = {
      {"a field", field(kData)},
      {"a block", block(0)},
      {"code", code},
      {"an operand", operand},
      {"a read", read}};
  for (const auto& [gameName, game] : refused)
    for (const auto& [writerName, writer] : writers)
      all.push_back({std::string(writerName) + " into " + gameName, game, {}, writer, false});
  return all;
}

// Each rule once over a fresh game: what went, what the game saw, and who was told. A refused
// game's player hears of it once, with the notice of its kind; a game not opened fails quietly.
TEST_F(GameGate, EachRuleOverEachGame) {
  for (const Rule& r : rules()) {
    SCOPED_TRACE(r.name);
    resetAllUnits();
    told.clear();
    GameHandle game = start(r.game);
    if (r.prepare) r.prepare(*this);
    EXPECT_EQ(r.write(game), r.goes);
    const Log seen = writes();
    const bool wrote = r.name.starts_with("a read") ? false : r.goes;
    EXPECT_EQ(!seen.empty(), wrote) << (seen.empty() ? "" : seen[0]);
    switch (r.game) {
      case Game::chosen:
      case Game::notOpened: EXPECT_EQ(told, std::vector<GameNotice>{}); break;
      case Game::other: EXPECT_EQ(told, std::vector<GameNotice>{GameNotice::otherVersion}); break;
      case Game::unknown: EXPECT_EQ(told, std::vector<GameNotice>{GameNotice::unknownGame}); break;
    }
    refused_.reset();
    sim_->stopGame();
  }
}

// After a write of an action that did not go in, nothing further of it goes, a sound write
// included; the next action starts afresh. A game refused stops the action as a failed write.
TEST_F(GameGate, AnActionStopsAfterItsFirstFailedWrite) {
  GameHandle game = start(Game::chosen);
  {
    const GameAction press;
    EXPECT_FALSE(game.write<std::uint32_t>(0x540, 7));
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
    EXPECT_FALSE(game.writeCode(infRunSite(), kThreeNops));
    EXPECT_FALSE(press.allWent());
    {
      const OutsideAction report;  // a failure's message still goes
      EXPECT_TRUE(game.write<std::uint32_t>(kData + 4, 7));
    }
  }
  EXPECT_EQ(writes(), Log{"write 0x00C00004 07 00 00 00"});
  {
    const GameAction next;
    EXPECT_TRUE(game.write<std::uint32_t>(kData, 7));
  }
  EXPECT_EQ(writes(), Log{"write 0x00C00000 07 00 00 00"});
}

// However often a refused game is met (reads, writes, new handles, actions), its player is told
// once; a new game process of the same version is told again.
TEST_F(GameGate, ARefusedGameIsToldOncePerGameProcess) {
  GameHandle game = start(Game::other);
  for (int i = 0; i < 3; ++i) {
    const GameAction press;
    game.write<std::uint32_t>(kData, 7);
    game.read<std::uint32_t>(kData);
    findAndOpenGame(ByTitle::No).writeCode(infRunSite(), kThreeNops);
  }
  EXPECT_EQ(told, std::vector<GameNotice>{GameNotice::otherVersion});
  EXPECT_EQ(wrongVersionToldPid, gamePid);
  sim_->startGame(true, false);
  findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData, 7);
  EXPECT_EQ(told, (std::vector<GameNotice>{GameNotice::otherVersion, GameNotice::otherVersion}));
  EXPECT_EQ(writes(), Log{});
}

// A game whose code could not be read yet (a process still starting) is refused quietly and
// judged again at the next access: once readable it is its version.
TEST_F(GameGate, AGameNotReadYetIsJudgedAgainLater) {
  GameHandle game = start(Game::chosen);
  {
    test::FailingReads failing(*sim_);
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
  }
  EXPECT_TRUE(game.write<std::uint32_t>(kData, 7));
  EXPECT_EQ(writes(), Log{"write 0x00C00000 07 00 00 00"});
  EXPECT_EQ(told, std::vector<GameNotice>{});
}

// --- Which version a game runs ----------------------------------------------------------------

RunningGame judge(sim::SimPlatform& sim) {
  return judgeRunningGame([&](Addr at, void* buffer, std::size_t size) {
    return sim.game()->memory->read(at, buffer, size);
  });
}

// A sound game is its version whatever a foreign patch did at a few sites, the seven bytes at
// the end of the spawn routine's place among them; a game of one version that holds those bytes
// at the other's place is still its own.
TEST_F(GameGate, TheVersionIsDecidedByTheMostSitesNotByAFewBytes) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    const GameAddrs own = addrsForVersion(v101), other = addrsForVersion(!v101);
    const RunningGame expected = v101 ? RunningGame::v101 : RunningGame::v10;
    const GameCode& tail = origcode::spawnPlace;
    sim_->startGame(v101, false);
    EXPECT_EQ(judge(*sim_), expected);
    // The spawn place's seven bytes overwritten, and three more sites a mod patched.
    poke(own.at(tail.at), Bytes(7, 0x90));
    for (const GameCode* site : {&origcode::infRun, &origcode::armor, &origcode::stars})
      poke(own.at(site->at), Bytes(own.at(site->code).size(), 0x90));
    EXPECT_EQ(judge(*sim_), expected);
    // The other version's seven bytes at its own place in this game.
    const auto tailBytes = other.at(tail.code);
    poke(other.at(tail.at), Bytes(tailBytes.begin(), tailBytes.end()));
    EXPECT_EQ(judge(*sim_), expected);
    sim_->stopGame();
  }
}

// The trainer's own code counts for its version: a game with the toggles' patches and hooks in
// place (a run before this one left them on) is still its version, even where every other site
// holds foreign bytes.
TEST_F(GameGate, OurCodeAtEverySiteCountsForItsVersion) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    const GameAddrs set = addrsForVersion(v101);
    sim_->startGame(v101, false);
    overwriteEveryCodeSite();
    // Every byte patch of the toggles on ...
    int patched = 0;
    for (const PatchRow& row : patchRows())
      for (const Patch& patch : row.sites) {
        const SitePatch site = patch.in(set);
        if (site.on.empty()) continue;
        poke(site.site, Bytes(site.on.begin(), site.on.end()));
        ++patched;
      }
    EXPECT_GT(patched, 30);
    EXPECT_EQ(judge(*sim_), v101 ? RunningGame::v101 : RunningGame::v10);
    // ... and, apart, every site a branch into the version's first block (the hooks' form).
    overwriteEveryCodeSite();
    EXPECT_EQ(judge(*sim_), RunningGame::unknown);
    const Addr target = gameBlocks(v101)[0].start;
    for (const GameCode& site : gameCodeSites()) {
      const Addr at = set.at(site.at);
      if (at >= set.at(fixed::codeSectionEnd)) continue;
      const auto branch = jmpRel32(at, target);
      poke(at, Bytes(branch.begin(), branch.end()));
    }
    EXPECT_EQ(judge(*sim_), v101 ? RunningGame::v101 : RunningGame::v10);
    sim_->stopGame();
  }
}

TEST_F(GameGate, AGameOfNeitherVersionIsUnknownAndOneThatCannotBeReadIsUnreadable) {
  sim_->startGame(false, false);
  overwriteEveryCodeSite();
  EXPECT_EQ(judge(*sim_), RunningGame::unknown);
  // A few sites that happen to hold a version's bytes do not make the game that version.
  const GameAddrs v10 = addrsForVersion(false);
  for (const GameCode* site : {&origcode::infRun, &origcode::armor, &origcode::stars}) {
    const auto own = v10.at(site->code);
    poke(v10.at(site->at), Bytes(own.begin(), own.end()));
  }
  EXPECT_EQ(judge(*sim_), RunningGame::unknown);
  EXPECT_EQ(judgeRunningGame([](Addr, void*, std::size_t) { return false; }),
            RunningGame::unreadable);
}

}  // namespace
}  // namespace quarnel
