// The writers beside the chain, under the gate's watch (gatesweep.h): every toggle switched on
// and off again; every button, box, list and key of the cheat panel's value edits, weapon sets
// and HUD, each followed by the timers it may have set going (the continuous effects, the
// overlays); the clock held by its Set with "Freeze" ticked; the effects' timers with every flag
// of theirs on; and the program's end (the exit-time restoration) with the next start (the
// recruit weapons put back into a running game). In both versions, over a sound game, a game
// of the other version than the chosen one and the player's ped ending in unmapped memory
// part-way. Every write the game sees keeps the gate's rules; a game of the other version gets
// no write and no keystroke at all, and its player is told exactly once wherever the writer
// would have given a sound game something.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dispatcher/effects.h"
#include "gatesweep.h"
#include "info/panelparts.h"
#include "info/panelvalues.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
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

// Where the cut player is placed: its byte `playerCutAt` is the first of a page nobody mapped.
constexpr Addr kCutArea = 0x30000000;

enum class Kind : std::uint8_t { toggle, event, clockFreeze, effects, endAndStart };
struct Writer {
  Kind kind;
  int tag = 0;                          // a toggle's tag
  std::string_view control;             // an event's component
  ui::Event event = ui::Event::click;  // and its kind
};

std::vector<Writer> everyWriter() {
  std::vector<Writer> all;
  const auto tags = [&](auto rows) {
    for (const auto& row : rows) all.push_back({Kind::toggle, row.tag});
  };
  tags(flagRows());
  tags(patchRows());
  tags(hookRows());
  tags(caveRows());
  tags(vehicleRows());
  tags(stateRows());
  tags(trainerRows());
  for (PanelEvents table : {valueEditEvents(), weaponSetEvents(), hudEvents()})
    for (const PanelEvent& e : table)
      if (e.event == ui::Event::click || e.event == ui::Event::select ||
          e.event == ui::Event::keyPress || e.event == ui::Event::mouseUp)
        all.push_back({Kind::event, 0, e.component, e.event});
  all.push_back({Kind::clockFreeze});
  all.push_back({Kind::effects});
  all.push_back({Kind::endAndStart});
  return all;
}

std::string nameOf(const Writer& w) {
  switch (w.kind) {
    case Kind::toggle: return "toggle" + std::to_string(w.tag);
    case Kind::event: {
      const char* kinds[] = {"", "Select", "Key", "MouseUp"};
      const int k = w.event == ui::Event::select     ? 1
                    : w.event == ui::Event::keyPress ? 2
                    : w.event == ui::Event::mouseUp  ? 3
                                                     : 0;
      return std::string(w.control) + kinds[k];
    }
    case Kind::clockFreeze: return "clockFreeze";
    case Kind::effects: return "effects";
    case Kind::endAndStart: return "endAndStart";
  }
  return "";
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
    int told = 0, keystrokes = 0;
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
    wait(1);  // a notice shows once the action has ended
    const Log lines = log();
    Run r{watch.faults(), watch.writes(), toldIn(lines), keystrokesIn(lines)};
    stopEverything();
    sim_->stopGame();
    return r;
  }

 private:
  void act(const Writer& w) {
    switch (w.kind) {
      case Kind::toggle:
        infofrm->onoff(w.tag);
        infofrm->onoff(w.tag);
        break;
      case Kind::event:
        infofrm->gspeedEd->setText("100");  // the one edit a button reads with the library
        fire(w);
        runTimers();
        break;
      case Kind::clockFreeze:
        infofrm->hourSpin->userSetText("7");
        infofrm->minSpin->userSetText("15");
        infofrm->frtimeCheck->userSetChecked(true);
        infofrm->SpeedButton26->userClick();
        runTimers();
        break;
      case Kind::effects:
        everyEffectOn();
        runTimers();
        break;
      case Kind::endAndStart:
        restartProgram();
        break;
    }
  }

  void fire(const Writer& w) {
    auto& control = dynamic_cast<ui::Control&>(*infofrm->findComponent(w.control));
    switch (w.event) {
      case ui::Event::select: {
        auto& combo = dynamic_cast<ui::ComboBox&>(control);
        combo.userSelect(static_cast<int>(combo.items().size()) - 1);
        break;
      }
      case ui::Event::keyPress: control.userKeyPress(U'\r'); break;
      case ui::Event::mouseUp: control.userMouseUp(ui::MouseButton::Left); break;
      default: control.userClick(); break;
    }
  }

  // The timers a writer may have set going, with the continuous effects and the overlays.
  void runTimers() {
    mainfrm->Timer5.setEnabled(true);
    wait(120);
  }

  // Every flag the continuous effects and the overlays act on, set to `value`.
  static void setEveryEffectFlag(bool value) {
    const auto set = [value](std::string_view, auto& member) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>) member = value;
    };
    panelValuesUnit.forEachVar(set);
    trainerFlagsUnit.forEachVar(set);
    effectsUnit.forEachVar(set);
  }
  static void everyEffectOn() {
    setEveryEffectFlag(true);
    lastCar = healthCar = kCar;
    lastCarSig = healthCarSig = plat::kSeedVehicleMatrix;
    frozenEnt = kCar;
    mainfrm->Timer9.setEnabled(true);
  }

  // The effects and the overlays back off, and their kept handles closed, before the game goes.
  void stopEverything() {
    setEveryEffectFlag(false);
    speedoProc.close();
    coordsProc.close();
    mainfrm->Timer5.setEnabled(false);
    mainfrm->Timer9.setEnabled(false);
    wait(60);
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

TEST_P(GateWriters, EveryWriteKeepsTheGateAndAnotherVersionGetsNothingAndIsToldOnce) {
  for (const bool chosenV101 : {false, true}) {
    SCOPED_TRACE(chosenV101 ? "1.01 chosen" : "1.0 chosen");
    const Run sound = run({"sound", chosenV101, chosenV101});
    EXPECT_EQ(sound.faults, std::vector<std::string>{}) << "sound";
    EXPECT_EQ(sound.told, 0) << "sound";

    const Run other = run({"the other version", chosenV101, !chosenV101});
    EXPECT_EQ(other.faults, std::vector<std::string>{}) << "the other version";
    EXPECT_EQ(other.writes, std::vector<std::string>{}) << "the other version";
    EXPECT_EQ(other.keystrokes, 0) << "the other version";
    const bool soundGotSomething = !sound.writes.empty() || sound.keystrokes > 0;
    // At the end the main window is gone: nothing is told then, and the next start tells.
    if (soundGotSomething && GetParam().kind != Kind::endAndStart)
      EXPECT_EQ(other.told, 1) << "the other version";
    else
      EXPECT_LE(other.told, 1) << "the other version";

    const Run cut = run({"the player cut", chosenV101, chosenV101, chosenV101 ? 0x600u : 0x540u});
    EXPECT_EQ(cut.faults, std::vector<std::string>{}) << "the player cut";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, GateWriters, ::testing::ValuesIn(everyWriter()),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                           return nameOf(info.param);
                         });

// The repros: a code toggle over a game of the other version writes nothing and tells the player
// once, however often it is pressed; the exit writes nothing into it.
class GateRepros : public GateTest {};

TEST_F(GateRepros, AGameOfTheOtherVersionGetsNothingAndItsPlayerIsToldOnce) {
  for (const bool chosenV101 : {false, true}) {
    SCOPED_TRACE(chosenV101 ? "1.01 chosen" : "1.0 chosen");
    ChangeVersion(chosenV101);
    pid_ = sim_->startGame(!chosenV101, false);
    GateWatch watch(*sim_, chosenV101, !chosenV101);
    log();
    EXPECT_EQ(infofrm->onoff(1005), trCannotApply);  // Infinite Run: a byte patch
    EXPECT_EQ(infofrm->onoff(1053), trCannotApply);  // One Hit Kill: a routine and its hook
    EXPECT_EQ(infofrm->onoff(1068), trCannotApply);  // a switch of the cave
    EXPECT_EQ(infofrm->onoff(1039), trCannotApply);  // Riot Mode: a cheat byte of the data
    wait(1);  // the notice shows once the actions have ended
    EXPECT_EQ(toldIn(log()), 1);
    EXPECT_EQ(watch.writes(), std::vector<std::string>{});
    restartProgram();
    EXPECT_EQ(watch.faults(), std::vector<std::string>{});
    EXPECT_EQ(watch.writes(), std::vector<std::string>{});
    sim_->stopGame();
  }
}

}  // namespace
}  // namespace quarnel::test
