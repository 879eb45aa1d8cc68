// The writers beside the chain, under the gate's watch (gatesweep.h): every toggle switched on
// and off again, every button and box of the cheat panel's value edits and HUD styles, and the
// program's end (the exit-time restoration) with the next start (the recruit weapons put back
// into a running game), in both versions, over one table of games: a sound one, a game of the
// other version than the chosen one, and the player's ped ending in unmapped memory part-way.
// Every write the game sees keeps the gate's rules; a game of the other version gets nothing
// into the game's code section, blocks of ours included, and its player is told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gatesweep.h"
#include "info/panelparts.h"
#include "info/toggles.h"
#include "main/program.h"
#include "main/texts.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

struct Game {
  const char* name;
  bool chosenV101, gameV101;
  std::uint32_t playerCutAt = 0;  // the player's ped ends in unmapped memory here (0: whole)
};

const Game kGames[] = {
    {"1.0 over 1.0", false, false},
    {"1.01 over 1.01", true, true},
    {"1.0 chosen over a game of 1.01", false, true},
    {"1.01 chosen over a game of 1.0", true, false},
    {"1.0, the player cut at +0x540", false, false, 0x540},
    {"1.01, the player cut at +0x600", true, true, 0x600},
};

// Where the cut player is placed: its byte `playerCutAt` is the first of a page nobody mapped.
constexpr Addr kCutArea = 0x30000000;

enum class Kind : std::uint8_t { toggle, button, endAndStart };
struct Writer {
  Kind kind;
  int tag = 0;               // a toggle's tag
  std::string_view control;  // a button's or box's name
};

std::vector<Writer> everyWriter() {
  std::vector<Writer> all;
  const auto tags = [&](auto rows) {
    for (const auto& row : rows) all.push_back({Kind::toggle, row.tag, {}});
  };
  tags(flagRows());
  tags(patchRows());
  tags(hookRows());
  tags(caveRows());
  tags(vehicleRows());
  tags(stateRows());
  tags(trainerRows());
  for (PanelEvents table : {valueEditEvents(), hudEvents()})
    for (const PanelEvent& e : table)
      if (e.event == ui::Event::click) all.push_back({Kind::button, 0, e.component});
  all.push_back({Kind::endAndStart});
  return all;
}

std::string nameOf(const Writer& w) {
  switch (w.kind) {
    case Kind::toggle: return "toggle" + std::to_string(w.tag);
    case Kind::button: return std::string(w.control);
    case Kind::endAndStart: return "endAndStart";
  }
  return "";
}

// The address of a watched write, "write 0x00857454 4".
Addr addressOf(const std::string& write) {
  return static_cast<Addr>(std::stoul(write.substr(write.find(' ') + 1), nullptr, 16));
}

bool inCodeSection(Addr at) {
  return at >= gameAddrs.at(fixed::codeSectionStart) && at < gameAddrs.at(fixed::codeSectionEnd);
}

class GateTest : public WorldRowsTest {
 protected:
  // The program ended (its restoration of the game) and started again (its restoration of the
  // settings into the running game), the game left running.
  void restartProgram() {
    ProgramEnd();
    ui::app().reset();
    sim_->releaseMutexes();
    ASSERT_TRUE(ProgramStart());
  }
};

class GateWriters : public GateTest, public ::testing::WithParamInterface<Writer> {
 protected:
  struct Run {
    std::vector<std::string> faults, writes;
    int toldWrongVersion = 0;
  };

  Run run(const Game& g) {
    ChangeVersion(g.chosenV101);
    pid_ = sim_->startGame(g.gameV101, false);
    // The recruit cheats on, with a weapon chosen: the start puts the weapons into the game.
    for (std::size_t k = 0; k < fixed::recruitCheats.size(); ++k)
      poke(gameAddrs.at(fixed::recruitCheats[k]), std::uint8_t{1});
    if (g.playerCutAt) cutPlayer(g.playerCutAt);
    GateWatch watch(*sim_, g.chosenV101, g.gameV101);
    log();
    watch.startAction();
    act(GetParam());
    Run r{watch.faults(), watch.writes(), 0};
    for (const std::string& line : log())
      if (line.find(wrongVersionMsg) != std::string::npos) ++r.toldWrongVersion;
    return r;
  }

 private:
  void act(const Writer& w) {
    switch (w.kind) {
      case Kind::toggle:
        infofrm->onoff(w.tag);
        infofrm->onoff(w.tag);
        break;
      case Kind::button:
        infofrm->gspeedEd->setText("100");  // the one edit a button reads with the library
        dynamic_cast<ui::Control&>(*infofrm->findComponent(w.control)).click();
        break;
      case Kind::endAndStart:
        restartProgram();
        break;
    }
  }

  // The player's ped moved where its bytes from `at` on lie in a page the game has not mapped.
  void cutPlayer(std::uint32_t at) {
    const Addr ped = kCutArea - at;
    std::vector<std::uint8_t> bytes(at);
    sim_->game()->memory->read(kPlayer, bytes.data(), at);
    sim_->game()->memory->poke(ped, bytes.data(), at);
    for (Addr p :
         {gameAddrs.playerPedAddr, gameAddrs.at(kPlayerPedAltAddr), gameAddrs.posEntityAddr})
      poke(p, ped);
  }
};

TEST_P(GateWriters, EveryWriteKeepsTheGateAndAnotherVersionGetsNoCodeAndIsToldOnce) {
  for (const Game& g : kGames) {
    SCOPED_TRACE(g.name);
    const Run r = run(g);
    EXPECT_EQ(r.faults, std::vector<std::string>{});
    if (g.chosenV101 == g.gameV101) {
      EXPECT_EQ(r.toldWrongVersion, 0);
    } else {
      for (const std::string& w : r.writes) EXPECT_FALSE(inCodeSection(addressOf(w))) << w;
      EXPECT_LE(r.toldWrongVersion, 1);
    }
    sim_->stopGame();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, GateWriters, ::testing::ValuesIn(everyWriter()),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                           return nameOf(info.param);
                         });

// The repros: a code toggle over a game of the other version writes nothing and tells the player
// once, however often it is pressed; the exit writes no weapon-cheat operand into it.
class GateRepros : public GateTest {};

TEST_F(GateRepros, AGameOfTheOtherVersionGetsNoCodeAndItsPlayerIsToldOnce) {
  for (const bool chosenV101 : {false, true}) {
    SCOPED_TRACE(chosenV101 ? "1.01 chosen" : "1.0 chosen");
    ChangeVersion(chosenV101);
    pid_ = sim_->startGame(!chosenV101, false);
    GateWatch watch(*sim_, chosenV101, !chosenV101);
    log();
    EXPECT_EQ(infofrm->onoff(1005), trCannotApply);  // Infinite Run: a byte patch
    EXPECT_EQ(infofrm->onoff(1053), trCannotApply);  // One Hit Kill: a routine and its hook
    EXPECT_EQ(infofrm->onoff(1068), trCannotApply);  // a switch of the cave
    wait(1);  // the notice shows once the actions have ended
    int told = 0;
    for (const std::string& line : log())
      if (line.find(wrongVersionMsg) != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(watch.writes(), std::vector<std::string>{});
    restartProgram();
    EXPECT_EQ(watch.faults(), std::vector<std::string>{});
    for (const std::string& w : watch.writes()) EXPECT_FALSE(inCodeSection(addressOf(w))) << w;
    sim_->stopGame();
  }
}

}  // namespace
}  // namespace quarnel::test
