// The game gate at the gate: each of its rules a row of one table over GameMemory on the
// simulated game, with what the game saw written and what the player was told. Then the
// decision of which version a game runs, against what a foreign patch or a few stray bytes do.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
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
void noteNotice(GameNotice notice, const GameId&) { told.push_back(notice); }

// A place of the game's data that nothing else uses, in both versions.
constexpr Addr kData = 0x00C00000;
constexpr Code<3> kThreeNops = nops<3>();

// Opening any process is refused, as for a game that runs with more rights than the trainer.
class OpenRefused : public test::PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;
  plat::ProcessHandle openProcess(plat::ProcessOpenKey, std::uint32_t, plat::Pid) override {
    return 0;
  }
};

// Reads at the listed addresses fail, as in a process that has not mapped all of its code yet.
class ReadsFailAt : public test::PlatformDecorator {
 public:
  ReadsFailAt(sim::SimPlatform& sim, std::set<Addr> at)
      : PlatformDecorator(sim), at_(std::move(at)) {}
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle h, plat::GameAddr a, void* b,
                  std::size_t s, std::size_t* t) override {
    return !at_.contains(a) && PlatformDecorator::readMemory(k, h, a, b, s, t);
  }

 private:
  std::set<Addr> at_;
};

// The address of every code site the version decision reads, in either version, in order.
std::vector<Addr> siteAddresses() {
  std::set<Addr> all;
  for (const bool v101 : {false, true}) {
    const GameAddrs set = addrsForVersion(v101);
    for (const GameCode& site : gameCodeSites()) {
      const Addr at = set.at(site.at);
      if (set.at(fixed::codeSectionStart) <= at && at < set.at(fixed::codeSectionEnd))
        all.insert(at);
    }
  }
  return {all.begin(), all.end()};
}

// Sites whose address in a version is theirs alone among every site of both versions, so
// that their bytes there count for that version only (or a read that fails there), each with
// the version's own bytes; [0] 1.0, [1] 1.01.
using LoneSites = std::array<std::vector<std::pair<Addr, Bytes>>, 2>;
LoneSites loneSites() {
  std::map<Addr, int> uses;
  for (const bool v101 : {false, true})
    for (const GameCode& site : gameCodeSites()) ++uses[addrsForVersion(v101).at(site.at)];
  LoneSites lone;
  for (const bool v101 : {false, true}) {
    const GameAddrs set = addrsForVersion(v101);
    for (const GameCode& site : gameCodeSites()) {
      const Addr at = set.at(site.at);
      if (uses[at] == 1 && at < set.at(fixed::codeSectionEnd) &&
          at >= set.at(fixed::codeSectionStart))
        lone[v101].push_back({at, Bytes(set.at(site.code).begin(), set.at(site.code).end())});
    }
  }
  return lone;
}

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

  // The game started and opened, 1.0 chosen (1.01 with `v101`).
  GameHandle start(Game game, bool v101 = false) {
    sampMode = false;
    ChangeVersion(v101);
    sim_->startGame(v101 != (game == Game::other), false);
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
// The game's code section, its free tail with our blocks included (alike in both versions).
Addr codeStart() { return gameAddrs.at(fixed::codeSectionStart); }
Addr codeEnd() { return gameAddrs.at(fixed::codeSectionEnd); }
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
  // Four bytes at an address of the chosen version, taken when the row runs.
  const auto operandAt = [](Addr (*at)()) {
    return [at](const GameMemory& g) { return g.writeOperand(at(), std::uint32_t{7}); };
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
      {"a field that runs into the game's code", Game::chosen, {}, field(codeStart() - 2), false},
      {"a field that runs out of the game's code", Game::chosen, {}, field(codeEnd() - 2), false},
      {"a field right before the game's code", Game::chosen, {}, field(codeStart() - 4), true},
      {"a field right after the game's code", Game::chosen, {}, field(codeEnd()), true},
      {"a block within its bytes", Game::chosen, {}, block(0), true},
      {"a block past its end", Game::chosen, {}, block(1), false},
      {"a block from inside it to its end", Game::chosen, {},
       [](const GameMemory& g) {
         return g.writeBlock(firstBlock().start + 1, Bytes(firstBlock().length - 1, 0));
       },
       true},
      {"a block from inside it past its end", Game::chosen, {},
       [](const GameMemory& g) {
         return g.writeBlock(firstBlock().start + 1, Bytes(firstBlock().length, 0));
       },
       false},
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
      {"an operand at the first bytes of the game's code", Game::chosen, {},
       operandAt([] { return codeStart(); }), true},
      {"an operand at the last bytes of the game's code", Game::chosen, {},
       operandAt([] { return codeEnd() - 4; }), true},
      {"an operand that runs into the game's code", Game::chosen, {},
       operandAt([] { return codeStart() - 2; }), false},
      {"an operand that runs out of the game's code", Game::chosen, {},
       operandAt([] { return codeEnd() - 2; }), false},
      {"an operand right before a block of ours", Game::chosen, {},
       operandAt([] { return firstBlock().start - 4; }), true},
      {"an operand whose later bytes lie in a block of ours", Game::chosen, {},
       operandAt([] { return firstBlock().start - 2; }), false},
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

// Each rule once over a fresh game, with either version chosen: what went, what the game saw,
// and who was told. A refused game's player hears of it once, with the notice of its kind; a
// game not opened fails quietly.
TEST_F(GameGate, EachRuleOverEachGame) {
  for (const bool v101 : {false, true}) {
    for (const Rule& r : rules()) {
      SCOPED_TRACE(r.name + (v101 ? ", 1.01 chosen" : ", 1.0 chosen"));
      resetAllUnits();
      told.clear();
      GameHandle game = start(r.game, v101);
      if (r.prepare) r.prepare(*this);
      EXPECT_EQ(r.write(game), r.goes);
      const Log seen = writes();
      const bool wrote = r.name.starts_with("a read") ? false : r.goes;
      EXPECT_EQ(!seen.empty(), wrote) << (seen.empty() ? "" : seen[0]);
      switch (r.game) {
        case Game::chosen:
        case Game::notOpened: EXPECT_EQ(told, std::vector<GameNotice>{}); break;
        case Game::other:
          EXPECT_EQ(told, std::vector<GameNotice>{GameNotice::otherVersion});
          break;
        case Game::unknown:
          EXPECT_EQ(told, std::vector<GameNotice>{GameNotice::unknownGame});
          break;
      }
      refused_.reset();
      sim_->stopGame();
    }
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

// A game whose code could be read at only a few sites at its first access (a process still
// loading, reads that fail in part) is refused quietly, without a verdict kept: once its code
// reads, it is judged in full, a sound game of the chosen version let in, another told once.
TEST_F(GameGate, AGameReadAtFewSitesIsJudgedAgainOnceItReads) {
  const std::vector<Addr> sites = siteAddresses();
  ASSERT_GT(sites.size(), 60U);
  const struct {
    Game game;
    std::vector<GameNotice> toldLater;
  } cases[] = {{Game::chosen, {}},
               {Game::other, {GameNotice::otherVersion}},
               {Game::unknown, {GameNotice::unknownGame}}};
  for (const std::size_t readable : {std::size_t{0}, std::size_t{4}, std::size_t{12}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(readable) + " sites readable, game " +
                   std::to_string(static_cast<int>(c.game)));
      resetAllUnits();
      told.clear();
      GameHandle game = start(c.game);
      {
        // All but the last few sites unreadable.
        const ReadsFailAt loading(*sim_, {sites.begin(), sites.end() - readable});
        EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
        EXPECT_EQ(told, std::vector<GameNotice>{});
      }
      EXPECT_EQ(game.write<std::uint32_t>(kData, 7), c.game == Game::chosen);
      EXPECT_EQ(writes(), c.game == Game::chosen ? Log{"write 0x00C00000 07 00 00 00"} : Log{});
      EXPECT_EQ(told, c.toldLater);
      sim_->stopGame();
    }
  }
}

// A verdict made where a few sites could not be read is kept for the game process: the sites
// not read could not have changed it. The game's code overwritten later changes nothing.
TEST_F(GameGate, AVerdictFromEnoughSitesIsKept) {
  const std::vector<Addr> sites = siteAddresses();
  const struct {
    Game game;
    bool goes;
    std::vector<GameNotice> told;
  } cases[] = {{Game::chosen, true, {}},
               {Game::other, false, {GameNotice::otherVersion}},
               {Game::unknown, false, {GameNotice::unknownGame}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.game));
    resetAllUnits();
    told.clear();
    GameHandle game = start(c.game);
    {
      const ReadsFailAt failing(*sim_, {sites.begin(), sites.begin() + 4});
      EXPECT_EQ(game.write<std::uint32_t>(kData, 7), c.goes);
      EXPECT_EQ(told, c.told);
    }
    overwriteEveryCodeSite();
    EXPECT_EQ(findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData + 4, 7), c.goes);
    EXPECT_EQ(told, c.told);
    sim_->stopGame();
  }
}

// A game of neither version whose code reads nowhere at some sites of one version: too few
// for a verdict (fewer than eight, which could not make that version win) is told at once;
// eight or more are refused quietly, as a game still loading is, until the same sites have
// stayed unread for kUnreadStaysMs: then they count for neither version, and the game is told
// once. Where a version's sites read at fewer than eight (all of its own unread, or every
// site of both) the sites read cannot tell the game from that version: it is told once its
// code reads. Told once in all, and the verdict on its whole code kept: the chosen version's
// code later changes nothing. Over both versions chosen, with the sites of either failing.
TEST_F(GameGate, AGameOfNeitherVersionWhoseCodeStaysUnreadAtSomeSitesIsToldOnce) {
  const LoneSites lone = loneSites();
  const std::vector<Addr> every = siteAddresses();
  const std::vector<GameNotice> once{GameNotice::unknownGame}, none;
  enum When { atOnce, after2s, onceItReads };
  for (const bool chosen101 : {false, true})
    for (const bool failing101 : {false, true}) {
      const std::size_t all = lone[failing101].size();
      const struct {
        std::size_t failing;  // lone sites of the failing version; every site of both past all
        When told;
      } cases[] = {{0, atOnce},   {1, atOnce},           {4, atOnce},
                   {8, after2s},  {all, onceItReads},    {all + 1, onceItReads}};
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(chosen101 ? "1.01" : "1.0") + " chosen, " +
                     std::to_string(c.failing) + " sites of " + (failing101 ? "1.01" : "1.0") +
                     " unread");
        resetAllUnits();
        told.clear();
        GameHandle game = start(Game::unknown, chosen101);
        std::set<Addr> at;
        if (c.failing > all)
          at.insert(every.begin(), every.end());
        else
          for (std::size_t i = 0; i < c.failing; ++i) at.insert(lone[failing101][i].first);
        {
          const ReadsFailAt unreadable(*sim_, at);
          EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
          EXPECT_EQ(told, c.told == atOnce ? once : none);
          sim_->advance(kUnreadStaysMs - 1);
          EXPECT_FALSE(findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData, 7));
          EXPECT_EQ(told, c.told == atOnce ? once : none);
          sim_->advance(1);
          EXPECT_FALSE(findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData, 7));
          EXPECT_EQ(told, c.told == onceItReads ? none : once);
          sim_->advance(8000);
          EXPECT_FALSE(findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData, 7));
          EXPECT_EQ(told, c.told == onceItReads ? none : once);
        }
        EXPECT_FALSE(findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData, 7));
        EXPECT_EQ(told, once);
        const GameAddrs set = addrsForVersion(chosen101);
        for (const GameCode& site : gameCodeSites()) {
          const auto own = set.at(site.code);
          poke(set.at(site.at), Bytes(own.begin(), own.end()));
        }
        EXPECT_FALSE(findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData, 7));
        EXPECT_EQ(told, once);
        EXPECT_EQ(writes(), Log{});
        sim_->stopGame();
      }
    }
}

// A game that reads at more sites from one access to the next is still loading: however long
// it loads, it is not judged before the same sites have stayed unread for kUnreadStaysMs, and
// once its code reads it is its version.
TEST_F(GameGate, AGameThatGoesOnLoadingIsNotJudgedOnWhatItHasLoaded) {
  const std::vector<Addr> sites = siteAddresses();
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    resetAllUnits();
    told.clear();
    GameHandle game = start(Game::chosen, v101);
    for (const std::size_t readable : {std::size_t{4}, std::size_t{12}, std::size_t{24}}) {
      SCOPED_TRACE(std::to_string(readable) + " sites readable");
      const ReadsFailAt loading(*sim_, {sites.begin(), sites.end() - readable});
      EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
      sim_->advance(kUnreadStaysMs - 1);
    }
    EXPECT_EQ(told, std::vector<GameNotice>{});
    EXPECT_TRUE(game.write<std::uint32_t>(kData, 7));
    EXPECT_EQ(writes(), Log{"write 0x00C00000 07 00 00 00"});
    EXPECT_EQ(told, std::vector<GameNotice>{});
    sim_->stopGame();
  }
}

// The address of every code site of one version, in order: a game whose code reads only below
// the n-th of them is read at n of its own sites.
std::vector<Addr> ownSites(bool v101) {
  const GameAddrs set = addrsForVersion(v101);
  std::set<Addr> own;
  for (const GameCode& site : gameCodeSites()) {
    const Addr at = set.at(site.at);
    if (set.at(fixed::codeSectionStart) <= at && at < set.at(fixed::codeSectionEnd)) own.insert(at);
  }
  return {own.begin(), own.end()};
}

// The game's code unreadable from `from` to the end of its code section, as in a process that
// has not committed those pages yet; everything readable again with `from` 0.
void codeReadsBelow(sim::SimPlatform& sim, Addr from) {
  sim::Memory& memory = *sim.game()->memory;
  memory.setAllReachable();
  if (from) memory.setReachable(from, addrsForVersion(false).at(fixed::codeSectionEnd), false);
}

// A sound game of either version whose code reads only at its first few sites, some of them
// patched by another mod, for a while, then in full. However long its code stays partly
// unread, its player is never told of another version or of neither: while the sites read
// cannot tell its version (fewer than eight agree) it is refused without a word, and once
// they stay unread for kUnreadStaysMs the sites read decide (20 agreeing: let in). Once its
// code reads it is let in, whatever was decided before.
TEST_F(GameGate, ASoundGameWhoseCodeReadsLateIsLetInOnceItReads) {
  const struct {
    std::size_t readable, patched;
  } reads[] = {{0, 0}, {1, 0}, {4, 0}, {7, 0}, {20, 0}, {4, 1}, {4, 3}, {20, 1}, {20, 3}};
  const std::uint64_t durations[] = {500, 1900, 2100, 10000};
  for (const bool v101 : {false, true}) {
    const std::vector<Addr> own = ownSites(v101);
    ASSERT_EQ(own.size(), 46U);
    for (const auto& r : reads) {
      for (const std::uint64_t ms : durations) {
        SCOPED_TRACE(std::string(v101 ? "1.01" : "1.0") + " read at " +
                     std::to_string(r.readable) + " sites, " + std::to_string(r.patched) +
                     " of them patched, for " + std::to_string(ms) + " ms");
        resetAllUnits();
        told.clear();
        GameHandle game = start(Game::chosen, v101);
        for (std::size_t i = 0; i < r.patched; ++i) poke(own[i], Bytes(2, 0xCC));
        codeReadsBelow(*sim_, own[r.readable]);
        EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
        EXPECT_FALSE(game.refused());
        sim_->advance(ms);
        const bool decided = r.readable - r.patched >= 8 && ms >= kUnreadStaysMs;
        EXPECT_EQ(findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData, 7), decided);
        EXPECT_EQ(told, std::vector<GameNotice>{});
        codeReadsBelow(*sim_, 0);
        EXPECT_TRUE(findAndOpenGame(ByTitle::No).write<std::uint32_t>(kData + 4, 7));
        EXPECT_FALSE(game.refused());
        EXPECT_EQ(told, std::vector<GameNotice>{});
        sim_->stopGame();
      }
    }
  }
}

// A game whose code loads in steps 2.5 s apart, each step more of it readable, accessed every
// 50 ms as the continuous effects do: never told, let in once it reads in full (and on the
// way wherever the sites read agree at enough of them).
TEST_F(GameGate, AGameWhoseCodeLoadsInStepsIsLetInOnceItReads) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    const std::vector<Addr> own = ownSites(v101);
    resetAllUnits();
    told.clear();
    GameHandle game = start(Game::chosen, v101);
    for (const std::size_t readable : {std::size_t{1}, std::size_t{4}, std::size_t{7},
                                       std::size_t{20}, std::size_t{40}}) {
      codeReadsBelow(*sim_, own[readable]);
      for (int tick = 0; tick < 50; ++tick) {
        findAndOpenGame(ByTitle::No).read<std::uint32_t>(kData);
        sim_->advance(50);
      }
      EXPECT_EQ(told, std::vector<GameNotice>{});
    }
    codeReadsBelow(*sim_, 0);
    EXPECT_TRUE(game.write<std::uint32_t>(kData, 7));
    EXPECT_EQ(told, std::vector<GameNotice>{});
    sim_->stopGame();
  }
}

// A verdict that rests on part of a game's code holds while the same sites stay unread, and
// goes once one of them reads: the game is judged again on what it shows then. A game of
// neither version told so, whose code turns out to be the chosen version's once it reads, is
// let in; a game let in on the sites read, whose code turns out to be neither version's, is
// refused and told once.
TEST_F(GameGate, AVerdictOnPartOfTheCodeHoldsOnlyUntilAnUnreadSiteReads) {
  const std::vector<Addr> own = ownSites(false);
  const auto chosenCode = [&] {
    const GameAddrs set = addrsForVersion(false);
    for (const GameCode& site : gameCodeSites()) {
      const auto bytes = set.at(site.code);
      poke(set.at(site.at), Bytes(bytes.begin(), bytes.end()));
    }
  };
  {
    SCOPED_TRACE("neither, then the chosen version");
    GameHandle game = start(Game::unknown);
    codeReadsBelow(*sim_, own[20]);
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
    sim_->advance(kUnreadStaysMs);
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
    EXPECT_EQ(told, std::vector<GameNotice>{GameNotice::unknownGame});
    chosenCode();
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));  // the same sites unread: it holds
    // One more site reads: judged again, not yet decided, then on the sites read.
    codeReadsBelow(*sim_, own[21]);
    EXPECT_FALSE(game.refused());
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
    sim_->advance(kUnreadStaysMs);
    EXPECT_TRUE(game.write<std::uint32_t>(kData, 7));
    EXPECT_EQ(told, std::vector<GameNotice>{GameNotice::unknownGame});
    sim_->stopGame();
  }
  resetAllUnits();
  told.clear();
  {
    SCOPED_TRACE("the chosen version, then neither");
    GameHandle game = start(Game::chosen);
    codeReadsBelow(*sim_, own[20]);
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
    sim_->advance(kUnreadStaysMs);
    EXPECT_TRUE(game.write<std::uint32_t>(kData, 7));
    overwriteEveryCodeSite();
    EXPECT_TRUE(game.write<std::uint32_t>(kData, 7));  // the same sites unread: it holds
    codeReadsBelow(*sim_, 0);
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
    EXPECT_TRUE(game.refused());
    EXPECT_FALSE(game.write<std::uint32_t>(kData, 7));
    EXPECT_EQ(told, std::vector<GameNotice>{GameNotice::unknownGame});
    sim_->stopGame();
  }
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

// The version agreeing at the most sites wins, and only at eight or more: a game read through
// a reader that shows a version's own bytes at exactly the sites chosen, and bytes of neither
// version everywhere else.
TEST_F(GameGate, AVersionWinsAtEightSitesAndMoreThanTheOther) {
  const LoneSites lone = loneSites();
  for (const bool v101 : {false, true}) ASSERT_GE(lone[v101].size(), 9U);
  const struct {
    int v10, v101;
    RunningGame expected;
  } cases[] = {
      {7, 0, RunningGame::unknown}, {0, 7, RunningGame::unknown},  // too few
      {8, 0, RunningGame::v10},     {0, 8, RunningGame::v101},     // just enough
      {8, 7, RunningGame::v10},     {7, 8, RunningGame::v101},     // the most by one
      {8, 8, RunningGame::unknown}, {9, 9, RunningGame::unknown},  // a tie
      {9, 8, RunningGame::v10},     {8, 9, RunningGame::v101},
      {3, 0, RunningGame::unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.v10) + " sites of 1.0, " + std::to_string(c.v101) +
                 " of 1.01");
    std::map<Addr, Bytes> shown;
    for (const bool v101 : {false, true})
      for (int i = 0; i < (v101 ? c.v101 : c.v10); ++i) shown.insert(lone[v101][i]);
    const RunningGame found = judgeRunningGame([&](Addr at, void* buffer, std::size_t size) {
      std::memset(buffer, 0xCC, size);
      const auto own = shown.find(at);
      if (own != shown.end()) std::memcpy(buffer, own->second.data(), own->second.size());
      return true;
    });
    EXPECT_EQ(found, c.expected);
  }
}

// What a reading says, with its sites not read taken as still loading and as staying unread:
// a reader shows a version's own bytes at the sites chosen, fails at the sites chosen, and
// shows bytes of neither version everywhere else. The sites not read of one version count
// only for that version while they may load, and for neither once they stay unread; a game
// read nowhere tells nothing either way. Over both versions as the one agreeing.
TEST_F(GameGate, SitesNotReadCountOnlyForTheirVersionAndForNoneOnceTheyStayUnread) {
  const LoneSites lone = loneSites();
  for (const bool v101 : {false, true}) ASSERT_GE(lone[v101].size(), 18U);
  enum Verdict { own, other, unknown, unreadable };
  const struct {
    int agreeing, otherAgreeing, unread, otherUnread;
    Verdict mayLoad, stayUnread;
  } cases[] = {
      {9, 0, 0, 0, own, own},
      {9, 0, 9, 0, own, own},         // its own unread can only add to the winner
      {9, 0, 0, 8, own, own},         // the other's eight cannot outnumber nine
      {9, 0, 0, 9, unreadable, own},  // but nine could tie
      {9, 0, 9, 9, unreadable, own},
      {8, 0, 0, 7, own, own},
      {9, 8, 0, 0, own, own},
      {0, 9, 9, 0, unreadable, other},    // the other's nine could be tied
      {8, 8, 1, 0, unreadable, unknown},  // a tie the unread could break
      {0, 0, 8, 0, unreadable, unknown},  // eight unread could make it the version
      {0, 0, 7, 0, unknown, unknown},     // seven could not
      {4, 0, 4, 0, unreadable, unknown},
      {0, 0, 0, 0, unknown, unknown},
  };
  for (const bool v101 : {false, true}) {
    const RunningGame ownGame = v101 ? RunningGame::v101 : RunningGame::v10;
    const RunningGame otherGame = v101 ? RunningGame::v10 : RunningGame::v101;
    const RunningGame verdicts[] = {ownGame, otherGame, RunningGame::unknown,
                                    RunningGame::unreadable};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(v101 ? "1.01" : "1.0") + " agreeing at " +
                   std::to_string(c.agreeing) + ", the other at " +
                   std::to_string(c.otherAgreeing) + "; unread " + std::to_string(c.unread) +
                   " and " + std::to_string(c.otherUnread));
      std::map<Addr, Bytes> shown;
      std::set<Addr> failing;
      const auto place = [&](bool version, int agreeing, int unread) {
        const auto& sites = lone[version];
        for (int i = 0; i < agreeing; ++i) shown.insert(sites[static_cast<std::size_t>(i)]);
        for (int i = agreeing; i < agreeing + unread; ++i)
          failing.insert(sites[static_cast<std::size_t>(i)].first);
      };
      place(v101, c.agreeing, c.unread);
      place(!v101, c.otherAgreeing, c.otherUnread);
      const CodeReading reading = readCodeSites([&](Addr at, void* buffer, std::size_t size) {
        if (failing.contains(at)) return false;
        std::memset(buffer, 0xCC, size);
        const auto bytes = shown.find(at);
        if (bytes != shown.end()) std::memcpy(buffer, bytes->second.data(), bytes->second.size());
        return true;
      });
      EXPECT_EQ(judgeReading(reading, UnreadSites::mayLoad), verdicts[c.mayLoad]);
      EXPECT_EQ(judgeReading(reading, UnreadSites::stayUnread), verdicts[c.stayUnread]);
    }
  }
  const CodeReading none = readCodeSites([](Addr, void*, std::size_t) { return false; });
  EXPECT_EQ(judgeReading(none, UnreadSites::mayLoad), RunningGame::unreadable);
  EXPECT_EQ(judgeReading(none, UnreadSites::stayUnread), RunningGame::unreadable);
}

// Sites that stay unread tell nothing: a reading where they do is of neither version only
// where each version was read at eight sites or more (a game of either would have shown
// itself there); else it tells nothing yet. A reader shows a version's own bytes at the sites
// chosen, bytes of neither version at as many more of each, and fails everywhere else. Over
// both versions as the one agreeing.
TEST_F(GameGate, UnderSitesThatStayUnreadNeitherVersionNeedsEachVersionReadAtEightSites) {
  const LoneSites lone = loneSites();
  enum Verdict { own, unknown, unreadable };
  const struct {
    int agreeing, ownForeign, otherForeign;  // sites read: agreeing, and of neither version
    Verdict stayUnread;
  } cases[] = {
      {9, 0, 0, own},         {8, 0, 46, own},       {7, 0, 46, unreadable},
      {0, 7, 46, unreadable}, {0, 8, 7, unreadable}, {0, 8, 8, unknown},
      {4, 4, 8, unknown},     {4, 3, 40, unreadable}, {0, 0, 0, unreadable},
  };
  for (const bool v101 : {false, true}) {
    const RunningGame ownGame = v101 ? RunningGame::v101 : RunningGame::v10;
    const RunningGame verdicts[] = {ownGame, RunningGame::unknown, RunningGame::unreadable};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(v101 ? "1.01" : "1.0") + " agreeing at " +
                   std::to_string(c.agreeing) + ", of neither at " +
                   std::to_string(c.ownForeign) + " and " + std::to_string(c.otherForeign));
      std::map<Addr, Bytes> shown;
      const auto place = [&](bool version, int agreeing, int foreign) {
        const auto& sites = lone[version];
        ASSERT_LE(static_cast<std::size_t>(agreeing + foreign), sites.size());
        for (int i = 0; i < agreeing + foreign; ++i) {
          const auto& [at, bytes] = sites[static_cast<std::size_t>(i)];
          shown[at] = i < agreeing ? bytes : Bytes(bytes.size(), 0xCC);
        }
      };
      place(v101, c.agreeing, c.ownForeign);
      place(!v101, 0, std::min<int>(c.otherForeign, static_cast<int>(lone[!v101].size())));
      const CodeReading reading = readCodeSites([&](Addr at, void* buffer, std::size_t size) {
        const auto bytes = shown.find(at);
        if (bytes == shown.end()) return false;
        std::memset(buffer, 0xCC, size);
        std::memcpy(buffer, bytes->second.data(), bytes->second.size());
        return true;
      });
      EXPECT_EQ(judgeReading(reading, UnreadSites::stayUnread), verdicts[c.stayUnread]);
    }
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
