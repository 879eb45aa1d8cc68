// The gate's notice among the program's other boxes, over a game the gate refuses (the trainer
// at 1.0, the game 1.01; or a game of neither version). The notice opens only while no box of
// the program is open (a message box, a common dialog, a form shown modal), after the action
// that posted it, once; the simulated boxes run what was posted in their own loops, as the
// Windows boxes do, so only that rule keeps two boxes apart. The tool windows tell nothing of
// their own for a read or write the gate refused: the notice is the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace quarnel::test
