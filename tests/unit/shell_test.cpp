// The main window's shell routines on the simulated desktop: in-game messages and their hide,
// cheat-code typing, the launch, the start from the command line and the release waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "info/hotkeys.h"
#include "info/settings.h"
#include "main/keyinput.h"
#include "main/main.h"
#include "main/texts.h"
#include "tools/teleporter/teleporter.h"
#include "mainfrm_fixture.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;

// Handle the test view reports for the main form; any other form gets a different value, so the
// owner list below tells the main window apart from the rest.
constexpr plat::WindowId kMainWindow = 0x4242;

class ShellTest : public test::MainWindowTest {
 protected:
  // Each test starts with the game folder set and the log emptied, so events() returns only the
  // lines the test itself causes.
  void SetUp() override {
    MainWindowTest::SetUp();
    gtaDir = "C:\\Games\\GTA";
    sim_->takeLog();
  }

  // The log lines that touch the game or the desktop, without the timers' polling.
  Log events() { return sim_->takeLog(); }
  // Reads at most 63 bytes from the help-text address shifted by the chosen version's offset; the
  // zeroed buffer keeps its last byte, so the string always ends even when the game's text fills
  // the read.
  std::string helpText() {
    char buf[64] = {};
    sim_->game()->memory->read(0xBAA7A0 + gameAddrs.verOfs0, buf, sizeof buf - 1);
    return buf;
  }
};

TEST_F(ShellTest, ShowTextWritesTheHelpBoxAndHidesItFourSecondsAfterTheLastMessage) {
  sim_->startGame(false, false);
  sim_->takeLog();
  mainfrm->ShowText("Trainer Enabled");
  EXPECT_EQ(events(), (Log{"open 1234 0x1F0FFF", "write 0x00BAA470 00 00 00 00 00",
                           "write 0x00BAA610 51 77 65 72 74 79 00",
                           "write 0x00BAA7A0 54 72 61 69 6E 65 72 20 45 6E 61 62 6C 65 64 00",
                           "close 1234"}));
  // With the polling timers stopped, any later log line can only come from the hide timer, Timer4.
  mainfrm->Timer1.setEnabled(false);
  mainfrm->Timer5.setEnabled(false);
  mainfrm->Timer12.setEnabled(false);
  // At 3000 ms the first countdown still has 1000 ms left; the second message moves the hide to
  // 7000 ms rather than 4000 ms.
  clock_->advance(3000);
  mainfrm->ShowText("Hi");  // the second message restarts the countdown
  events();
  clock_->advance(3999);
  EXPECT_EQ(events(), Log{});
  // The 4000th millisecond after the last message brings the one-byte hide write, and Timer4
  // switches itself off.
  clock_->advance(1);
  EXPECT_EQ(events(), (Log{"open 1234 0x1F0FFF", "write 0x00BAA474 00", "close 1234"}));
  EXPECT_FALSE(mainfrm->Timer4.enabled());
}

// Both guards are checked: with messages off the game is never opened, and with no game nothing is
// logged; in neither case does the hide countdown start.
TEST_F(ShellTest, ShowTextDoesNothingWithMessagesOffOrWithoutTheGame) {
  showMessages = false;
  sim_->startGame(false, false);
  sim_->takeLog();
  mainfrm->ShowText("X");
  EXPECT_EQ(events(), Log{});
  EXPECT_FALSE(mainfrm->Timer4.enabled());
  showMessages = true;
  sim_->stopGame();
  mainfrm->ShowText("X");
  EXPECT_EQ(events(), Log{});
  EXPECT_FALSE(mainfrm->Timer4.enabled());
}

TEST_F(ShellTest, ShowTextUsesVersionOffsetAndAnyTitleAndCutsTextsPastTheBuffer) {
  sampMode = true;
  ChangeVersion(true);  // 1.01 with the SA-MP title expected: messages go by class alone
  sim_->startGame(true, false);
  // 500 characters are more than kHelpTextMax, so the text must be cut before it is written.
  mainfrm->ShowText(std::string(500, 'a'));
  EXPECT_EQ(helpText().substr(0, 10), "aaaaaaaaaa");
  // The tail starts non-zero, so reading a zero proves the writer put the terminator at the cut.
  char tail[2] = {1, 1};
  sim_->game()->memory->read(0xBAA7A0 + 0x2680 + kHelpTextMax, tail, 2);
  EXPECT_EQ(tail[0], 0) << "the text ends inside the game's 400-byte buffer";
}

// A message built from data (a folder of the player's) goes to the game in the bytes of the
// system's code page, whichever it is; a letter it lacks as '?'.
TEST_F(ShellTest, ShowTextWritesTheTextInTheSystemsCodePage) {
  sim_->startGame(false, false);
  // Each pass writes the same text over the same buffer after switching the simulated code page,
  // so helpText() sees only that pass's bytes.
  struct Case {
    unsigned codePage;
    const char* bytes;
  } cases[] = {{1250, "\xA3\xF3" "d\x9F ?"}, {1251, "??d? ?"}, {1252, "?\xF3" "d? \x8C"}};
  for (const Case& c : cases) {
    sim_->setAnsiCodePage(c.codePage);
    mainfrm->ShowText("Łódź Œ");
    EXPECT_EQ(helpText(), c.bytes) << c.codePage;
  }
}

TEST_F(ShellTest, MessageHideRetriesWhileTheGameIsMissing) {
  sim_->startGame(false, false);
  mainfrm->ShowText("X");
  sim_->stopGame();
  mainfrm->Timer1.setEnabled(false);
  mainfrm->Timer5.setEnabled(false);
  mainfrm->Timer12.setEnabled(false);
  // Twice the four-second countdown passes with no game, yet Timer4 stays on and keeps retrying.
  clock_->advance(8000);
  EXPECT_TRUE(mainfrm->Timer4.enabled());
  sim_->startGame(false, false);
  sim_->takeLog();
  clock_->advance(4000);
  // The restarted game has a new process id, 1235, and the retry writes the hide byte into it.
  EXPECT_EQ(events(), (Log{"open 1235 0x1F0FFF", "write 0x00BAA474 00", "close 1235"}));
}

// With method 1 the game is opened and closed first, brought to the front, and then each letter is
// posted as key-down, char and key-up messages with a 5 ms sleep after each.
TEST_F(ShellTest, TypeCheatByWindowMessages) {
  typeMethod = 1;
  sim_->startGame(false, false);
  sim_->setGameForeground(false);
  sim_->takeLog();
  mainfrm->TypeCheat("HE");
  EXPECT_EQ(events(), (Log{"open 1234 0x1F0FFF", "close 1234", "front",
                           "msg WM_KEYDOWN 0x48 0xFF230001", "sleep 5",
                           "msg WM_CHAR 0x48 0xFF230001", "sleep 5",
                           "msg WM_KEYUP 0x48 0xFF230001", "sleep 5",
                           "msg WM_KEYDOWN 0x45 0xFF120001", "sleep 5",
                           "msg WM_CHAR 0x45 0xFF120001", "sleep 5",
                           "msg WM_KEYUP 0x45 0xFF120001", "sleep 5"}));
}

TEST_F(ShellTest, TypeCheatByKeyStrokesForAnyOtherMethod) {
  // startGame returns a new process id on each pass, so the expected open and close lines are
  // built from it.
  for (std::uint8_t method : {0, 2, 3}) {
    typeMethod = method;
    const std::string pid = std::to_string(sim_->startGame(false, false));
    sim_->takeLog();
    mainfrm->TypeCheat("A");
    EXPECT_EQ(events(), (Log{"open " + pid + " 0x1F0FFF", "close " + pid, "front",
                             "keystroke down 0x41 0x0", "sleep 80", "keystroke up 0x41 0x0",
                             "sleep 80"}))
        << "method " << int(method);
  }
}

TEST_F(ShellTest, TypeCheatNeedsTheChosenVersionsTitleAndTypesNothingInSampMode) {
  sim_->startGame(false, true);  // a window titled "GTA:SA:MP"
  sim_->takeLog();
  // No log line at all: the title check fails before the game is even opened.
  mainfrm->TypeCheat("HESOYAM");  // 1.0 chosen: the title does not match
  EXPECT_EQ(events(), Log{});
  sampMode = true;
  ChangeVersion(false);
  mainfrm->TypeCheat("HESOYAM");
  EXPECT_EQ(events(), Log{});
}

TEST_F(ShellTest, TypingWaitTypesTheCodeOnceTheKeyIsUp) {
  sim_->startGame(false, false);
  mainfrm->Timer1.setEnabled(false);
  mainfrm->Timer12.setEnabled(false);
  mainfrm->Timer5.setEnabled(false);
  cheatStr = "B";
  lastKey = 0x30;
  sim_->setKey(0x30, true);
  mainfrm->Timer2.setEnabled(true);
  sim_->takeLog();
  // While the key is held, Timer2 only polls: nothing is typed and it stays on.
  clock_->advance(45);
  EXPECT_EQ(events(), Log{});
  EXPECT_TRUE(mainfrm->Timer2.enabled());
  sim_->setKey(0x30, false);
  // Within one 15 ms step after the release, Timer2 stops, types cheatStr and turns Timer1 back
  // on.
  clock_->advance(15);
  EXPECT_FALSE(mainfrm->Timer2.enabled());
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  EXPECT_EQ(events(), (Log{"open 1234 0x1F0FFF", "close 1234", "front",
                           "keystroke down 0x42 0x0", "sleep 80", "keystroke up 0x42 0x0",
                           "sleep 80"}));
}

// A code typed is let into the game as a write is: not into a game of the other version (its
// player told once, after the typing's action), and not for an action whose write did not go in.
TEST_F(ShellTest, TypeCheatTypesNothingIntoAGameTheGateRefusesNorAfterAFailedWrite) {
  sim_->startGame(true, false);  // 1.01, with 1.0 chosen
  sim_->takeLog();
  // Both calls open and close the refused game and type nothing.
  mainfrm->TypeCheat("HESOYAM");
  mainfrm->TypeCheat("HESOYAM");
  EXPECT_EQ(events(), (Log{"open 1234 0x1F0FFF", "close 1234", "open 1234 0x1F0FFF",
                           "close 1234"}));
  // The wrong-version box comes only after the clock moves, once for the two attempts.
  clock_->advance(1);
  EXPECT_EQ(events(), Log{"msgbox \"Error\" \"" + wrongVersionMsg + "\" -> ok"});

  sim_->startGame(false, false);
  sim_->takeLog();
  {
    // The failed write and the typing share one GameAction, so the typing sees the failure and
    // sends no keystroke.
    const GameAction press;
    EXPECT_FALSE(findAndOpenGame(ByTitle::No).write<std::uint32_t>(0x7FFF0000, 1));
    mainfrm->TypeCheat("HESOYAM");
  }
  for (const std::string& line : events()) EXPECT_FALSE(line.starts_with("keystroke")) << line;
}

TEST_F(ShellTest, ReleaseWaitClosesTheKeptHandleAndRestartsTheTimers) {
  sim_->startGame(false, false);
  mainfrm->Timer1.setEnabled(false);
  mainfrm->Timer12.setEnabled(false);
  // flyProc holds an open handle that Timer3 must close once lastKey is released.
  flyProc = findAndOpenGame(ByTitle::No);
  lastKey = 0x1E;
  sim_->setKey(0x1E, true);
  mainfrm->Timer3.setEnabled(true);
  clock_->advance(30);
  EXPECT_TRUE(flyProc);
  sim_->setKey(0x1E, false);
  sim_->takeLog();
  clock_->advance(15);
  EXPECT_FALSE(flyProc);
  // The only log line is the close of the kept handle; afterwards flyProc is empty, Timer3 stops,
  // and Timer1 and Timer12 run again.
  EXPECT_EQ(events(), (Log{"close 1234"}));
  EXPECT_FALSE(mainfrm->Timer3.enabled());
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  EXPECT_TRUE(mainfrm->Timer12.enabled());
}

TEST_F(ShellTest, LaunchStartsTheGameOrSaysItRuns) {
  // An executable file in the host folder mapped to the game folder is enough for the launch to
  // find the game.
  std::filesystem::create_directories(sim_->hostPath("C:\\Games\\GTA"));
  std::ofstream(sim_->hostPath("C:\\Games\\GTA\\gta_sa.exe")) << "x";
  mainfrm->runlblClick(*mainfrm);
  EXPECT_EQ(events(), (Log{"run C:\\Games\\GTA\\gta_sa.exe"}));

  sampMode = true;  // SA-MP without RunSAMP still starts gta_sa.exe
  ChangeVersion(false);
  mainfrm->runlblClick(*mainfrm);
  EXPECT_EQ(events(), (Log{"run C:\\Games\\GTA\\gta_sa.exe"}));

  sampMode = false;
  ChangeVersion(false);
  sim_->startGame(false, false);
  sim_->takeLog();
  mainfrm->runlblClick(*mainfrm);
  // A running game turns the launch into an error box, with no run line.
  EXPECT_EQ(events(), (Log{"msgbox \"Error\" \"GTA: San Andreas is already running!\" -> ok"}));
}

TEST_F(ShellTest, LaunchWithoutTheGameAsksForTheFolder) {
  int opened = 0;
  // The picker is replaced by a counter, so the test only sees whether the Yes answer opens it.
  openGameFolderPicker = [&opened] { ++opened; };
  sim_->queueAnswer({plat::MsgResult::No, std::nullopt});
  mainfrm->runlblClick(*mainfrm);
  EXPECT_EQ(opened, 0);
  // No answer is queued, so the box returns its default button.
  mainfrm->runlblClick(*mainfrm);  // the default button: Yes
  EXPECT_EQ(opened, 1);
  const std::string box =
      "msgbox \"Choice of folder GTA: SA\" "
      "\"Folder of GTA: SA is incorrect!\\r\\n\\r\\nWant to specify her?\" -> ";
  EXPECT_EQ(boxes(), (Log{box + "no", box + "yes"}));
  openGameFolderPicker = nullptr;
}

TEST_F(ShellTest, CloseAsksOnlyWhileKeyAddedPointsAreUnsaved) {
  ui::app().run();
  telModified = telAddedByKey = true;
  // Cancel keeps the application running; the following No lets it close without saving, and each
  // attempt shows one box.
  sim_->queueAnswer({plat::MsgResult::Cancel, std::nullopt});
  mainfrm->userClose();
  EXPECT_FALSE(ui::app().terminated());
  sim_->queueAnswer({plat::MsgResult::No, std::nullopt});
  mainfrm->userClose();
  EXPECT_TRUE(ui::app().terminated());
  EXPECT_EQ(boxes().size(), 2u);
  telModified = telAddedByKey = false;
}

// The launch's two boxes and the close query belong to the main window (the window system
// disables it while they are open).
TEST_F(ShellTest, LaunchBoxesAndTheCloseQueryAreOwnedByTheMainWindow) {
  struct HandleView : ui::View {
    // Only the main form maps to kMainWindow, so every recorded owner equal to it proves the box
    // belonged to the main window.
    std::uint64_t nativeHandle(ui::Form& form) override {
      return &form == mainfrm ? kMainWindow : 0x9999;
    }
  } view;
  ui::app().setView(&view);
  ui::app().run();
  sim_->boxOwners.clear();
  openGameFolderPicker = [] {};
  mainfrm->runlblClick(*mainfrm);  // no game in the folder: the folder question
  std::filesystem::create_directories(sim_->hostPath("C:\\Games\\GTA"));
  std::ofstream(sim_->hostPath("C:\\Games\\GTA\\gta_sa.exe")) << "x";
  sim_->startGame(false, false);
  mainfrm->runlblClick(*mainfrm);  // the game runs already
  telModified = telAddedByKey = true;
  sim_->queueAnswer({plat::MsgResult::Cancel, std::nullopt});
  mainfrm->userClose();
  telModified = telAddedByKey = false;
  EXPECT_EQ(boxes().size(), 3u);
  EXPECT_EQ(sim_->boxOwners, (std::vector<plat::WindowId>(3, kMainWindow)));
  openGameFolderPicker = nullptr;
  ui::app().setView(nullptr);
}

TEST_F(ShellTest, JetPackSpeedIndexes) {
  struct Case {
    int stored;
    float speed;
  };
  // Stored indexes 1 to 13 map to speeds, while 0 and 14 fall outside and give 0.
  for (Case c : {Case{13, 10.0f}, {0, 0.0f}, {14, 0.0f}, {1, 0.25f}, {5, 2.0f}}) {
    EXPECT_EQ(jetPackSpeedOfIndex(c.stored & 0xFF), c.speed) << c.stored;
  }
  // The index is masked to one byte, so 257 reads as 1, which gives 0.25.
  EXPECT_EQ(jetPackSpeedOfIndex(257 & 0xFF), 0.25f);
  EXPECT_EQ(jetPackSpeedIndex(2.0f), 5);
  EXPECT_EQ(jetPackSpeedIndex(0.25f), 1);
  EXPECT_EQ(jetPackSpeedIndex(10.0f), 13);
  // A speed that is in no table slot maps back to index 0.
  EXPECT_EQ(jetPackSpeedIndex(1.5f), 0);
}

}  // namespace
}  // namespace quarnel
