// The writers beside the chain, under the gate's watch (gatesweep.h): every toggle switched on
// and off again; every button, box, list and key of the cheat panel's value edits, weapon sets
// and HUD, each followed by the timers it may have set going (the continuous effects, the
// overlays); the clock held by its Set with "Freeze" ticked; the effects' timers with every flag
// of theirs on; the program's end (the exit-time restoration) with the next start (the recruit
// weapons put back into a running game); and every action of the tool windows that reads or
// writes the game (the garage editor's window, Refresh, Apply, Save, Load, a dropped file and
// its quick-slot hotkey; the teleporter's Apply and Current; the statistics' window, a typed
// value and a chosen rank; a train car chosen in the trains dialog with its Enter, then "Apply
// Trains Settings" pressed; the playlist's track file opened from the game's own folder, which
// reads the game's media scan), each the player's way: the window opened from the main window,
// values typed key by key, files chosen in the dialogs, hotkeys held. In both versions, over a
// sound game, a game of the other version than the chosen one and the player's ped ending in
// unmapped memory part-way. Every write the game sees keeps the gate's rules; a game of the
// other version gets no write and no keystroke at all, and its player is told exactly once
// wherever the writer would have given a sound game something (a tool window's read included);
// what the tool windows show of the game stays as it was, but where the player typed into it.
// A sound game whose code reads in part (from 0x466B00 on) for longer than the gate waits gets
// nothing and its player is told nothing; one whose code read so, then in full before the
// writer, gets what a sound game gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dispatcher/effects.h"
#include "game/gameversion.h"
#include "gatesweep.h"
#include "info/panelparts.h"
#include "info/panelvalues.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "main/keycodes.h"
#include "main/program.h"
#include "main/texts.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trains.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

// How the game's code reads before and while the writer acts.
enum class Code : std::uint8_t {
  inFull,
  inPart,    // unreadable from kCodeReadsBelow on, past the gate's wait and while it acts
  readLate,  // so past the gate's wait, then in full when it acts
};

struct Game {
  const char* name;
  bool chosenV101, gameV101;
  std::uint32_t playerCutAt = 0;  // the player's ped ends in unmapped memory here (0: whole)
  Code code = Code::inFull;
};

// Where a game whose code reads in part stops reading: four code sites of 1.0, three of 1.01.
constexpr Addr kCodeReadsBelow = 0x00466B00;

// Where the cut player is placed: its byte `playerCutAt` is the first of a page nobody mapped.
constexpr Addr kCutArea = 0x30000000;

enum class Kind : std::uint8_t { toggle, event, clockFreeze, effects, endAndStart, tool };

// The tool windows' actions that reach the game.
enum class Tool : std::uint8_t {
  garageShown,        // the garage editor opened: it reads the garage chosen
  garageRefresh,      // another garage chosen, Refresh
  garageApply,        // a car typed into the first place, Apply
  garageSave,         // Save: every garage read, into a file
  garageLoad,         // Load: a garage file's garages written
  garageDrop,         // the same file dropped onto the window
  garageDelivery,     // quick slot 1 delivered by its hotkey beside a garage
  teleporterApply,    // a point typed into the fields, Apply
  teleporterCurrent,  // Current: the player's place read into the fields
  statsShown,         // the statistics come back to: every value of the category read
  statsValue,         // a value typed, OK
  statsRank,          // a pilot rank chosen, OK
  trains,             // a car chosen in the trains dialog, then "Apply Trains Settings"
  playlistOpen,       // the game's track file opened: the game's media scan read
};
struct ToolAction {
  Tool tool;
  const char* name;
  bool writes;  // a sound game gets a write from it (the others only read it)
  // The player types into what a tool window shows of the game (the garage editor's cars, the
  // teleporter's place); otherwise only the game can change it.
  bool typesIntoView;
};
constexpr ToolAction kToolActions[] = {
    {Tool::garageShown, "garageShown", false, false},
    {Tool::garageRefresh, "garageRefresh", false, false},
    {Tool::garageApply, "garageApply", true, true},
    {Tool::garageSave, "garageSave", false, false},
    {Tool::garageLoad, "garageLoad", true, false},
    {Tool::garageDrop, "garageDrop", true, false},
    {Tool::garageDelivery, "garageDelivery", true, true},
    {Tool::teleporterApply, "teleporterApply", true, true},
    {Tool::teleporterCurrent, "teleporterCurrent", false, false},
    {Tool::statsShown, "statsShown", false, false},
    {Tool::statsValue, "statsValue", true, false},
    {Tool::statsRank, "statsRank", true, false},
    {Tool::trains, "trains", true, false},
    {Tool::playlistOpen, "playlistOpen", false, false},
};

struct Writer {
  Kind kind;
  int tag = 0;                         // a toggle's tag
  std::string_view control;            // an event's component
  ui::Event event = ui::Event::click;  // and its kind
  const ToolAction* tool = nullptr;    // a tool window's action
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
  for (const ToolAction& t : kToolActions) all.push_back({Kind::tool, 0, {}, {}, &t});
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
    case Kind::tool: return w.tool->name;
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
    bool opened = false;  // the game's process was opened
    std::string viewBefore, viewAfter;  // what the tool windows showed of the game
  };

  Run run(const Game& g) {
    ChangeVersion(g.chosenV101);
    pid_ = sim_->startGame(g.gameV101, false);
    // The recruit cheats on, with a weapon chosen: the start puts the weapons into the game.
    for (std::size_t k = 0; k < fixed::recruitCheats.size(); ++k)
      poke(gameAddrs.at(fixed::recruitCheats[k]), std::uint8_t{1});
    if (g.playerCutAt) cutPlayer(g.playerCutAt);
    if (g.code != Code::inFull) {
      // Met by the gate, unread past its wait.
      sim::Memory& memory = *sim_->game()->memory;
      memory.setReachable(kCodeReadsBelow, gameAddrs.at(fixed::codeSectionEnd), false);
      findAndOpenGame(ByTitle::No).refused();
      sim_->advance(kUnreadStaysMs + 100);
      if (g.code == Code::readLate) memory.setAllReachable();
    }
    GateWatch watch(*sim_, g.chosenV101, g.gameV101);
    log();
    watch.startAction();
    const std::string viewBefore = toolViews();
    act(GetParam());
    wait(1);  // a notice shows once the action has ended
    const Log lines = log();
    Run r{watch.faults(), watch.writes(), toldIn(lines), keystrokesIn(lines),
          std::ranges::any_of(lines, [](const std::string& l) { return l.starts_with("open "); }),
          viewBefore, toolViews()};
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
      case Kind::tool:
        useTool(w.tool->tool);
        break;
    }
  }

  // The garage file the garage editor loads: two garages of the seventeen, the first with
  // other cars than the file loaded before, so that the window cannot show them already.
  std::string garageFile() {
    const char* firsts[] = {"infernus", "banshee", "bullet"};
    const std::string first = firsts[garageFiles_++ % std::size(firsts)];
    const std::string path = plat::files().programDirectory() + "two.ggf";
    plat::files().writeFile(path, "[Garage2_Place1]\r\nCar1=" + first +
                                      "\r\n[Garage2_Place2]\r\nCar2=elegy\r\n"
                                      "[Garage5_Place1]\r\nCar1=bf-400\r\nBodyColor=3\r\n");
    return path;
  }
  int garageFiles_ = 0;
  // The game's own track files, in its user folder.
  static std::string trackFile() {
    const std::string dir = Tplayfrm::GetMyDocDir();
    MyCreateDir(dir);
    plat::files().writeFile(dir + "sa-ufiles.dat", "C:\\a.mp3");
    plat::files().writeFile(dir + "sa-utrax.dat", std::string("\0\0\0\0\x09\0\0\0\x04\0\0\0", 12));
    return dir + "sa-ufiles.dat";
  }
  // What the tool windows show of the game: the garage editor's garage and its two cars as a
  // garage file keeps them, the teleporter's place.
  static std::string toolViews() {
    std::string view = "garage " + std::to_string(garfrm->checkedGarage());
    for (int car = 0; car < 2; ++car) {
      const CarFields f = garfrm->carFields(car);
      view += "; " + f.name;
      for (const int n : {f.bodyColor, f.stripColor, f.wheels, f.nitro, f.paint, f.extra})
        view += " " + std::to_string(n);
      for (const bool b : f.proofs) view += b ? " 1" : " 0";
      for (const bool b : {f.stereo, f.tuning, f.hydraulic}) view += b ? " 1" : " 0";
    }
    for (const ui::Control* field : {static_cast<const ui::Control*>(&telfrm->xed),
                                     static_cast<const ui::Control*>(&telfrm->yed),
                                     static_cast<const ui::Control*>(&telfrm->zed),
                                     static_cast<const ui::Control*>(&telfrm->anged),
                                     static_cast<const ui::Control*>(&telfrm->intSpin)})
      view += "; " + field->text();
    return view;
  }
  // A field emptied and typed again key by key.
  static void retype(ui::Edit& edit, std::string_view text) {
    edit.userSetText("");
    edit.userType(text);
  }

  // The tool window opened from the main window, the action done as the player does it, and
  // the window hidden again, so that the next run opens it afresh.
  void useTool(Tool tool) {
    switch (tool) {
      case Tool::garageShown:
        mainfrm->garlbl.userClick();
        break;
      case Tool::garageRefresh:
        mainfrm->garlbl.userClick();
        garfrm->garageButton(3).userClick();
        garfrm->refbtn.userClick();
        break;
      case Tool::garageApply:
        mainfrm->garlbl.userClick();
        garfrm->car(0).name->userSetText("infernus");
        garfrm->applybtn.userClick();
        break;
      case Tool::garageSave:
        mainfrm->garlbl.userClick();
        sim_->queueAnswer({plat::MsgResult::Ok, plat::files().programDirectory() + "all.ggf"});
        garfrm->savebtn.userClick();
        break;
      case Tool::garageLoad:
        mainfrm->garlbl.userClick();
        garfrm->garageButton(2).userClick();  // the file's first garage
        sim_->queueAnswer({plat::MsgResult::Ok, garageFile()});
        garfrm->loadbtn.userClick();
        break;
      case Tool::garageDrop:
        mainfrm->garlbl.userClick();
        garfrm->garageButton(2).userClick();
        garfrm->userDropFiles({garageFile()});
        break;
      case Tool::garageDelivery:
        mainfrm->garlbl.userClick();
        garfrm->car(0).name->userSetText("infernus");
        garfrm->N1.userClick();  // into quick slot 1, bound to LSHIFT + K
        garfrm->lCheck1.userSetChecked(true);
        // The player at Doherty's garage (a cut player's copy keeps the same matrix).
        poke(plat::kSeedPedMatrix + matrix::posX.offset, -2026.0f);
        poke(plat::kSeedPedMatrix + matrix::posY.offset, 125.0f);
        hold({dik::LShift, dik::K}, 45);
        garfrm->lCheck1.userSetChecked(false);
        break;
      case Tool::teleporterApply:
        mainfrm->tellbl.userClick();
        retype(telfrm->xed, "2500");
        retype(telfrm->yed, "-1690.5");
        retype(telfrm->zed, "14");
        retype(telfrm->anged, "90");
        retype(telfrm->intSpin, "0");
        telfrm->applybtn.userClick();
        break;
      case Tool::teleporterCurrent:
        mainfrm->tellbl.userClick();
        telfrm->curbtn.userClick();
        break;
      case Tool::statsShown:
        mainfrm->statslbl.userClick();
        statsfrm->userActivate(ui::kWaActive);
        break;
      case Tool::statsValue:
        mainfrm->statslbl.userClick();
        statsfrm->statsCombo.userSelect(0);
        statsfrm->List.userSelect(3);  // "Lung capacity"
        retype(statsfrm->valueed, "55");
        statsfrm->okbtn.userClick();
        break;
      case Tool::statsRank:
        mainfrm->statslbl.userClick();
        statsfrm->statsCombo.userSelect(0);
        statsfrm->List.userSelect(11);  // the pilot's rank
        statsfrm->valueCombo.userSelect(1);
        statsfrm->okbtn.userClick();
        break;
      case Tool::trains: {
        // The second car of the first train becomes an Infernus, typed and taken by Enter.
        ui::Tree& tree = trainfrm->Tree;
        steps = {[&] { tree.userSelect(tree.roots().front()->child(1)); },
                 [&] { trainfrm->vehCombo.userSetText("infernus"); },
                 [&] { trainfrm->vehCombo.userKeyDown(13); },
                 [&] { trainfrm->cancelbtn.userClick(); }};
        mainfrm->infolbl.userClick();
        dynamic_cast<ui::Control&>(*infofrm->findComponent("SpeedButton58")).userClick();
        bind(351, makeHotkey(dik::F9, dik::F9));  // "Apply Trains Settings"
        hold({dik::F9}, 15);
        break;
      }
      case Tool::playlistOpen:
        mainfrm->playlbl.userClick();
        sim_->queueAnswer({plat::MsgResult::Ok, trackFile()});
        dynamic_cast<ui::Control&>(*playfrm->findComponent("openbtn")).userClick();
        break;
    }
    for (ui::Form* form : {static_cast<ui::Form*>(garfrm), static_cast<ui::Form*>(telfrm),
                           static_cast<ui::Form*>(statsfrm), static_cast<ui::Form*>(playfrm)})
      form->hide();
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
    // A tool window's action does its work in a sound game: it reads it, and a writer writes.
    const ToolAction* tool = GetParam().tool;
    if (tool) {
      EXPECT_TRUE(sound.opened) << "sound: the game was not opened";
      if (tool->writes) {
        EXPECT_NE(sound.writes, std::vector<std::string>{}) << "sound";
      }
    }

    const Run other = run({"the other version", chosenV101, !chosenV101});
    EXPECT_EQ(other.faults, std::vector<std::string>{}) << "the other version";
    EXPECT_EQ(other.writes, std::vector<std::string>{}) << "the other version";
    EXPECT_EQ(other.keystrokes, 0) << "the other version";
    // What a tool window shows of the game never takes a value that did not go in.
    if (tool && !tool->typesIntoView) {
      EXPECT_EQ(other.viewAfter, other.viewBefore) << "the other version";
    }
    const bool soundGotSomething =
        !sound.writes.empty() || sound.keystrokes > 0 || (tool && sound.opened);
    // At the end the main window is gone: nothing is told then, and the next start tells.
    if (soundGotSomething && GetParam().kind != Kind::endAndStart)
      EXPECT_EQ(other.told, 1) << "the other version";
    else
      EXPECT_LE(other.told, 1) << "the other version";

    const Run cut = run({"the player cut", chosenV101, chosenV101, chosenV101 ? 0x600u : 0x540u});
    EXPECT_EQ(cut.faults, std::vector<std::string>{}) << "the player cut";

    const Run inPart = run({"the code read in part", chosenV101, chosenV101, 0, Code::inPart});
    EXPECT_EQ(inPart.faults, std::vector<std::string>{}) << "the code read in part";
    EXPECT_EQ(inPart.writes, std::vector<std::string>{}) << "the code read in part";
    EXPECT_EQ(inPart.keystrokes, 0) << "the code read in part";
    EXPECT_EQ(inPart.told, 0) << "the code read in part";
    const Run late = run({"the code read late", chosenV101, chosenV101, 0, Code::readLate});
    EXPECT_EQ(late.faults, std::vector<std::string>{}) << "the code read late";
    EXPECT_EQ(late.writes.empty(), sound.writes.empty()) << "the code read late";
    EXPECT_EQ(late.keystrokes, sound.keystrokes) << "the code read late";
    EXPECT_EQ(late.told, 0) << "the code read late";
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
