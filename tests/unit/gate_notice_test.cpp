// The gate's notice among the program's other boxes, over a game the gate refuses (the trainer
// at 1.0, the game 1.01; or a game of neither version). The notice opens only while no box of
// the program is open (a message box, a common dialog, a form shown modal), after the action
// that posted it, once; the simulated boxes run what was posted in their own loops, as the
// Windows boxes do, so only that rule keeps two boxes apart. So does every other message a
// tick or a hotkey raises under a box. The tool windows tell nothing of their own for a read or
// write the gate refused: the notice is the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dispatcher/dispatcher.h"
#include "dispatcher/shotfiles.h"
#include "dispatcher_fixture.h"
#include "game/gamecode.h"
#include "main/keycodes.h"
#include "main/texts.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"

namespace quarnel::test {
namespace {

std::string noticeBox(const std::string& text) {
  return "msgbox \"Error\" " + sim::quoted(text) + " -> ok";
}

// One of the game's own track lists, in the player's documents.
std::string userTracks() { return Tplayfrm::GetMyDocDir() + "sa-ufiles.dat"; }

class GateNoticeTest : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    sim_->stopGame();
    // The player's box watch: how many boxes are open whenever one opens (its own loop runs).
    plat::OpenBox::setLoop([this] {
      const int open = plat::OpenBox::count() + (ui::app().modalForm() ? 1 : 0);
      mostOpen_ = std::max(mostOpen_, open);
      if (underTheBox_) std::exchange(underTheBox_, nullptr)();
      clock_->dispatchPosted();
    });
  }
  void TearDown() override {
    ui::setTimerHost(clock_.get());  // the clock's own box loop again
    DispatcherTest::TearDown();
  }

  // A game the gate refuses, in front, the notice not told yet: the other version, or one whose
  // code agrees with neither.
  void refusedGame(bool neither) {
    ChangeVersion(false);
    pid_ = sim_->startGame(true, false);
    if (neither)
      for (const bool v101 : {false, true}) {
        const GameAddrs set = addrsForVersion(v101);
        for (const GameCode& site : gameCodeSites())
          sim_->game()->memory->poke(set.at(site.at),
                                     Bytes(set.at(site.code).size() + 2, 0xCC).data(),
                                     set.at(site.code).size() + 2);
      }
    log();
  }
  // "Add $" pressed in the game: the dispatcher meets it.
  void pressMoneyKey() {
    bind(14, makeHotkey(dik::F6, dik::F6));
    hold({dik::F6}, 15);
  }
  Log boxes() {
    Log out;
    for (const std::string& line : log())
      if (line.starts_with("msgbox ")) out.push_back(line);
    return out;
  }

  int mostOpen_ = 0;
  std::function<void()> underTheBox_;  // once, in the first box's loop
};

std::string warningBox(const std::string& text) {
  return "msgbox \"Warning\" " + sim::quoted(text) + " -> ok";
}

// The game's own track lists in the player's documents, and the open dialog's answer for one.
void userTrackFiles(sim::SimPlatform& sim) {
  MyCreateDir(Tplayfrm::GetMyDocDir());
  plat::files().writeFile(userTracks(), "C:\\\\a.mp3");
  plat::files().writeFile(Tplayfrm::GetMyDocDir() + "sa-utrax.dat",
                          std::string("\0\0\0\0\x09\0\0\0\x04\0\0\0", 12));
  sim.queueAnswer({plat::MsgResult::Ok, userTracks()});
}

void openTrackList() {
  playfrm->show();
  playfrm->get<ui::SpeedButton>("openbtn").userClick();
}

// Box-opening actions of the player's, each with the boxes it shows of its own.
struct BoxAction {
  const char* name;
  std::function<void(sim::SimPlatform&)> arrange;  // may be empty
  std::function<void()> act;
  bool modal;  // a form shown modal, not a box of the system
  std::function<Log()> own;
};

std::vector<BoxAction> boxActions() {
  const auto none = [] { return Log{}; };
  return {
      {"about box", nullptr, [] { mainfrm->aboutlbl.userClick(); }, true, none},
      {"key dialog", nullptr, [] { infofrm->row(14).keyLabel->userDblClick(); }, true, none},
      {"teleporter without x, y, z", nullptr,
       [] {
         telfrm->show();
         telfrm->applybtn.userClick();
       },
       false, [] { return Log{noticeBox(enterXyzMsg)}; }},
      {"garage with an unknown car", nullptr,
       [] {
         garfrm->car(0).name->userSetText("buss");
         garfrm->applybtn.userClick();
       },
       false, [] { return Log{noticeBox(unknownCarMsg + "\r\nbuss")}; }},
      {"garage's save dialog", nullptr, [] { garfrm->savebtn.userClick(); }, false, none},
      {"library's error box", nullptr,
       [] { garfrm->userDropFiles({plat::files().programDirectory() + "none.ggf"}); }, false,
       [] {
         return Log{"msgbox \"Quarnel\" " +
                    sim::quoted("Cannot open file \"" + plat::files().programDirectory() +
                                "none.ggf\".") +
                    " -> ok"};
       }},
      {"playlist's open dialog and restart warning", userTrackFiles, openTrackList, false,
       [] { return Log{warningBox(restartMsg)}; }},
      {"weapon-set dialog", nullptr,
       [] { infofrm->get<ui::Control>("SpeedButton42").userClick(); }, true, none},
      {"train dialog", nullptr, [] { infofrm->get<ui::Control>("SpeedButton58").userClick(); },
       true, none},
      {"garage's open dialog", nullptr, [] { garfrm->loadbtn.userClick(); }, false, none},
      {"playlist's folder dialog", nullptr,
       [] {
         playfrm->show();
         playfrm->get<ui::Control>("addfolbtn").userClick();
       },
       false, none},
      {"playlist's dialog of several files", nullptr,
       [] {
         playfrm->show();
         playfrm->get<ui::MenuItem>("maddfiles").userClick();
       },
       false, none},
      {"colour dialog", nullptr, [] { infofrm->starsShape->userClick(); }, false, none},
  };
}

// Each box-opening action with the notice pending: posted by the event before it (a toggle's
// click, whose end the loop has not reached yet) or by a hotkey the player presses in the game
// while the box is open. Never two boxes at once; the action's own boxes as they are; the
// notice once, when the loop next runs after the action.
TEST_F(GateNoticeTest, TheNoticeNeverOpensOverAnotherBoxAndShowsOnceAfterIt) {
  for (const BoxAction& a : boxActions())
    for (const bool underTheBox : {false, true}) {
      SCOPED_TRACE(std::string(a.name) + (underTheBox ? ", posted under the box"
                                                      : ", posted by the event before"));
      TearDown();
      SetUp();
      refusedGame(false);
      if (a.arrange) a.arrange(*sim_);
      const std::function<void()> meanwhile = [this, underTheBox] {
        if (underTheBox) pressMoneyKey();
        else wait(15);  // the posted call comes due while the box is open
      };
      if (a.modal) steps = {meanwhile};
      else underTheBox_ = meanwhile;
      if (!underTheBox) infofrm->get<ui::Label>("Label138").userClick();  // refused
      log();
      a.act();
      EXPECT_EQ(boxes(), a.own());
      wait(1);
      EXPECT_EQ(boxes(), Log{noticeBox(wrongVersionMsg)});
      EXPECT_EQ(mostOpen_, 1) << "boxes open at once";
      wait(100);
      EXPECT_EQ(boxes(), Log{});
    }
}

// What a tick or a hotkey tells the player (an error, a notice), raised while a box or a form
// shown modal is open: shown once that has closed, however often it was raised meanwhile,
// never over it. F11 on a full disk tells its file in the library's error box; "Add $" on a
// game of the other version has the gate's notice.
TEST_F(GateNoticeTest, EveryMessageATickRaisesUnderABoxShowsOnceAfterIt) {
  struct Message {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> raise;
    std::function<Log()> told;
  };
  const plat::LocalTime now{2026, 3, 5, 7, 4, 9, 37};
  const auto shotName = [now] { return "C:\\Shots\\" + screenshotName(shotStamp(now), true); };
  const Message messages[] = {
      {"F11 on a full disk",
       [&] {
         startGame(false);
         sim_->setScreen(40, 6);
         saveDir = "C:\\Shots\\";
         shotFormat = 1;
         shotClock = [now] { return now; };
         MyCreateDir(saveDir);
         sim_->setDiskFree(100);
       },
       [this] { pressSlot(kScreenshotSlot); },
       [&] {
         return Log{"msgbox \"Quarnel\" " +
                    sim::quoted("Cannot create file \"" + shotName() + "\"") + " -> ok"};
       }},
      {"Add $ on a game of the other version", [this] { refusedGame(false); },
       [this] { pressMoneyKey(); }, [] { return Log{noticeBox(wrongVersionMsg)}; }},
  };
  for (const Message& m : messages)
    for (const BoxAction& a : boxActions()) {
      SCOPED_TRACE(std::string(m.name) + " under the " + a.name);
      TearDown();
      SetUp();
      m.arrange();
      if (a.arrange) a.arrange(*sim_);
      int raised = 0;
      const std::function<void()> meanwhile = [&] {
        m.raise();
        m.raise();  // the same again: told once
        raised += 2;
      };
      if (a.modal) steps = {meanwhile};
      else underTheBox_ = meanwhile;
      log();
      a.act();
      EXPECT_EQ(raised, 2);
      EXPECT_EQ(boxes(), a.own());
      wait(1);
      EXPECT_EQ(boxes(), m.told());
      EXPECT_EQ(mostOpen_, 1) << "boxes open at once";
      wait(100);
      EXPECT_EQ(boxes(), Log{});
    }
}

// A tool window's read or write that the gate refused: the window tells nothing of its own
// (no failed read, no game gone away); the notice tells it, once per game. The playlist's
// restart warning stays: the game does run, and reads its lists only when it starts.
TEST_F(GateNoticeTest, AToolWindowSaysNothingOfItsOwnForWhatTheGateRefused) {
  struct ToolAction {
    const char* name;
    std::function<void(sim::SimPlatform&)> arrange;  // may be empty
    std::function<void()> act;
    std::function<Log()> own;
  };
  const auto none = [] { return Log{}; };
  const auto savedFile = [] { return plat::files().programDirectory() + "cars.ggf"; };
  const ToolAction actions[] = {
      {"garage shown", nullptr, [] { mainfrm->garlbl.userClick(); }, none},
      {"garage refreshed", nullptr,
       [] {
         garfrm->show();
         garfrm->refbtn.userClick();
       },
       none},
      {"garage applied", nullptr, [] { garfrm->applybtn.userClick(); }, none},
      {"garage saved to a file",
       [savedFile](sim::SimPlatform& s) { s.queueAnswer({plat::MsgResult::Ok, savedFile()}); },
       [] { garfrm->savebtn.userClick(); }, none},
      {"garage file loaded",
       [savedFile](sim::SimPlatform&) {
         plat::files().writeFile(savedFile(), "[Garage1_Place1]\r\nCar1=bus\r\n");
       },
       [savedFile] { garfrm->userDropFiles({savedFile()}); }, none},
      {"teleporter's current place", nullptr, [] { telfrm->curbtn.userClick(); }, none},
      {"teleporter applied", nullptr,
       [] {
         for (ui::Edit* e : {&telfrm->xed, &telfrm->yed, &telfrm->zed}) e->userSetText("1");
         telfrm->applybtn.userClick();
       },
       none},
      {"statistics shown", nullptr, [] { mainfrm->statslbl.userClick(); }, none},
      {"playlist's track list opened", userTrackFiles, openTrackList,
       [] { return Log{warningBox(restartMsg)}; }},
  };
  for (const ToolAction& a : actions)
    for (const bool neither : {false, true})
      for (const bool toldBefore : {false, true}) {
        SCOPED_TRACE(std::string(a.name) + (neither ? ", a game of neither version"
                                                    : ", the other version") +
                     (toldBefore ? ", told before" : ""));
        TearDown();
        SetUp();
        refusedGame(neither);
        const std::string notice = noticeBox(neither ? unknownGameMsg : wrongVersionMsg);
        if (toldBefore) {
          infofrm->get<ui::Label>("Label138").userClick();
          wait(1);
          ASSERT_EQ(boxes(), Log{notice});
        }
        const bool fileBefore = plat::files().fileExists(savedFile());
        if (a.arrange) a.arrange(*sim_);
        log();
        a.act();
        EXPECT_EQ(boxes(), a.own());
        wait(1);
        EXPECT_EQ(boxes(), toldBefore ? Log{} : Log{notice});
        if (std::string(a.name) == "garage saved to a file") {
          EXPECT_EQ(plat::files().fileExists(savedFile()), fileBefore) << "a file of no garages";
        }
      }
}

// What the player sees open since the last look: message boxes, file and folder dialogs, the
// colour dialog.
Log shownBoxes(const Log& lines) {
  Log out;
  for (const std::string& line : lines)
    if (line.starts_with("msgbox ") || line.find("-dialog ") != std::string::npos)
      out.push_back(line);
  return out;
}

// A box of the program is task-modal: while one is open (the notice, a tool window's own
// question or dialog, a form shown modal), a click into another window of the program that
// would open a box opens nothing; once the first is answered, the same click opens its box.
TEST_F(GateNoticeTest, WhileABoxIsOpenNoWindowOfTheProgramOpensAnother) {
  enum class Game { none, sound, refused };
  const auto startQuestion = [] {
    return Log{"msgbox \"" + runningCaption + "\" " + sim::quoted(notRunningMsg) + " -> no"};
  };
  struct First {
    const char* name;
    Game game;
    std::function<void()> open;
    bool modal;
    std::function<Log()> own;
  };
  const First firsts[] = {
      {"the gate's notice", Game::refused,
       [] { infofrm->get<ui::Label>("Label138").userClick(); }, false,
       [] { return Log{noticeBox(wrongVersionMsg)}; }},
      {"the garage's question whether to start the game", Game::none,
       [] {
         garfrm->show();
         garfrm->savebtn.userClick();
       },
       false, startQuestion},
      {"the teleporter's own error", Game::sound,
       [] {
         telfrm->show();
         telfrm->applybtn.userClick();
       },
       false, [] { return Log{noticeBox(enterXyzMsg)}; }},
      {"the garage's save dialog", Game::sound,
       [] {
         garfrm->show();
         garfrm->savebtn.userClick();
       },
       false, [] { return Log{"save-dialog -> cancel"}; }},
      {"the about box", Game::none, [] { mainfrm->aboutlbl.userClick(); }, true,
       [] { return Log{}; }},
  };
  struct Second {
    const char* name;
    std::function<void()> click;
    std::function<Log(Game)> own;
    bool modal;
  };
  const Second seconds[] = {
      {"garage's Save",
       [] {
         garfrm->show();
         garfrm->savebtn.userClick();
       },
       [&](Game game) {
         return game == Game::none ? startQuestion() : Log{"save-dialog -> cancel"};
       },
       false},
      {"teleporter's Apply without x, y, z",
       [] {
         telfrm->show();
         telfrm->applybtn.userClick();
       },
       [&](Game game) {
         return game == Game::none ? startQuestion() : Log{noticeBox(enterXyzMsg)};
       },
       false},
      {"About", [] { mainfrm->aboutlbl.userClick(); }, [](Game) { return Log{}; }, true},
  };
  for (const First& first : firsts)
    for (const Second& second : seconds) {
      SCOPED_TRACE(std::string(first.name) + ", then " + second.name);
      TearDown();
      SetUp();
      if (first.game == Game::refused) refusedGame(false);
      if (first.game == Game::sound) startGame(false);
      std::vector<std::string> modalShown;  // the forms a modal loop ran for the click
      const auto showsModal = [&] { modalShown.push_back(ui::app().modalForm()->name()); };
      const auto underTheBox = [&] {
        EXPECT_EQ(shownBoxes(log()), Log{}) << "a box shown before the first";
        steps.push_back(showsModal);
        second.click();
        EXPECT_EQ(shownBoxes(log()), Log{}) << "a box opened over the first";
        EXPECT_EQ(modalShown, std::vector<std::string>{}) << "a form shown modal over the first";
        steps.clear();
      };
      if (first.modal) steps = {underTheBox};
      else underTheBox_ = underTheBox;
      for (int i = 0; i < 4; ++i) answer(plat::MsgResult::No);  // every question answered No
      log();
      first.open();
      wait(1);  // the notice is shown when the loop next runs
      EXPECT_EQ(shownBoxes(log()), first.own());
      // The box answered, the same click opens what it opens.
      steps = {showsModal};
      second.click();
      wait(1);
      EXPECT_EQ(shownBoxes(log()), second.own(first.game));
      EXPECT_EQ(modalShown, second.modal ? std::vector<std::string>{"aboutfrm"}
                                         : std::vector<std::string>{});
      EXPECT_EQ(mostOpen_, 1) << "boxes open at once";
    }
}

// A notice held behind a box tells of the game that met the gate: when that game has quit by
// the time the box closes, the notice goes (the game running then may be a sound one the
// trainer writes into), and the next game of another version is told anew. A game still
// running is told once the box has closed.
TEST_F(GateNoticeTest, ANoticeHeldBehindABoxGoesWithTheGameItTellsOf) {
  enum class Then { stillRuns, quits, quitsForASoundOne };
  for (const Then then : {Then::stillRuns, Then::quits, Then::quitsForASoundOne}) {
    SCOPED_TRACE(then == Then::stillRuns ? "the game still runs"
                 : then == Then::quits   ? "the game quit"
                                         : "the game quit, a 1.0 game started");
    TearDown();
    SetUp();
    refusedGame(false);
    steps = {[&] {
      pressMoneyKey();  // the gate meets the 1.01 game: the notice is posted and held
      if (then != Then::stillRuns) sim_->stopGame();
      if (then == Then::quitsForASoundOne) pid_ = sim_->startGame(false, false);
    }};
    mainfrm->aboutlbl.userClick();  // the about box, until the steps are done
    wait(1);
    EXPECT_EQ(boxes(), then == Then::stillRuns ? Log{noticeBox(wrongVersionMsg)} : Log{});
    wait(100);
    EXPECT_EQ(boxes(), Log{});
    // The next game of another version is told.
    pid_ = sim_->startGame(true, false);
    pressMoneyKey();
    wait(1);
    EXPECT_EQ(boxes(), Log{noticeBox(wrongVersionMsg)});
  }
}

}  // namespace
}  // namespace quarnel::test
