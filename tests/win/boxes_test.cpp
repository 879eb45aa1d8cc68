// The program's boxes under the window system, the whole program in the test process over the
// stand-in game, its message boxes and common dialogs the real ones: a box of the program is
// task-modal. While one is open (the gate's notice, a tool window's own question, a file
// dialog) every window of the program is disabled, and the player's click into one opens
// nothing; once the box is answered, the same click opens its box. A notice held behind a box
// tells of its game only while that game still runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/gameaccess.h"
#include "main/main.h"
#include "main/texts.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"
#include "player_input.h"
#include "player_thread.h"
#include "pump.h"
#include "standin_process.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "ui/application.h"
#include "ui/win32/view.h"
#include "walk_program.h"

namespace {

using plat::win32::narrow;

std::wstring classOf(HWND hwnd) {
  wchar_t cls[64] = {};
  GetClassNameW(hwnd, cls, 64);
  return cls;
}

// The visible top-level windows of a thread, of one class ("" for all).
std::vector<HWND> windowsOf(DWORD thread, const std::wstring& cls = L"") {
  struct Search {
    std::wstring cls;
    std::vector<HWND> found;
  } search{cls, {}};
  EnumThreadWindows(
      thread,
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        if (IsWindowVisible(hwnd) && (s.cls.empty() || classOf(hwnd) == s.cls))
          s.found.push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> boxesOf(DWORD thread) { return windowsOf(thread, L"#32770"); }

using wintest::waitFor;

// Every stand-in game ended (the tests choose which game runs).
void endEveryGame() {
  while (HWND game = FindWindowA(std::string(quarnel::wndClass).c_str(), nullptr)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(game, &pid);
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (!process) return;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
    waitFor([&] { return !IsWindow(game); }, 2000);
  }
}

using Player = wintest::PlayerThread;

RECT screenRectOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

class WinBoxes : public testing::Test {
 protected:
  void SetUp() override { endEveryGame(); }
  void TearDown() override {
    program_.reset();
    game_.reset();
  }

  // The program started from a folder of its own, its boxes the window system's (the file
  // dialogs too), the garage editor shown beside the main window.
  void start(const std::wstring& name) {
    program_.emplace(wintest::scratchFolder() + name + L"\\",
                     "[Main]\r\nLeft=0\r\nTop=0\r\n[GarageEditor]\r\nLeft=560\r\nTop=20\r\n");
    plat::Platform platform = plat::current();
    platform.dialogs = &dialogs_;
    plat::install(platform);
  }
  void pump(DWORD ms = 0) { wintest::pumpWindows(program_->gui(), ms); }
  HWND windowOf(ui::Control& c) { return program_->gui().view().windowOf(c); }
  HWND formWindow(ui::Form& f) { return program_->gui().view().windowOf(f); }
  // The program's thread pumps while the player plays.
  void pumpUntilDone(const Player& player) {
    for (DWORD waited = 0; waited < 30000 && !player.done(); waited += 25) pump(25);
  }

  std::optional<wintest::StandIn> game_;
  plat::win32::Win32Dialogs dialogs_;
  std::optional<wintest::WalkProgram> program_;
};

// What the player saw while the first box was open, and after it.
struct Seen {
  std::vector<std::string> enabledUnder;  // the program's windows he could click
  std::string clickedUnder;               // the window under his click
  int boxesUnder = -1;                    // boxes open after his click
  bool formUnder = false;                 // a form shown modal after his click
  bool answered = false;                  // the first box closed on his answer
  bool openedAfter = false;               // the same click opened its box after
  std::string clickedAfter;               // where the click after went (for a failure)
};

// Under the first box: every window of the program disabled; a click into the target opens
// nothing. The box answered: the click opens what it opens, which he closes again.
void playOver(DWORD thread, POINT target, WPARAM answer, const std::wstring& opens, Seen& seen) {
  HWND box = nullptr;
  if (!waitFor([&] {
        const auto boxes = boxesOf(thread);
        box = boxes.empty() ? nullptr : boxes.front();
        return box != nullptr;
      }))
    return;
  Sleep(300);  // the box settled
  SetWindowPos(box, nullptr, 0, 420, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (HWND w : windowsOf(thread))
    if (classOf(w).starts_with(L"T") && IsWindowEnabled(w))
      seen.enabledUnder.push_back(narrow(classOf(w)));
  seen.clickedUnder = narrow(classOf(GetAncestor(WindowFromPoint(target), GA_ROOT)));
  wintest::pointerTo(target);
  Sleep(100);
  wintest::leftClick();
  Sleep(1000);
  seen.boxesUnder = static_cast<int>(boxesOf(thread).size());
  seen.formUnder = !windowsOf(thread, L"Taboutfrm").empty();
  PostMessageW(box, WM_COMMAND, answer, 0);
  seen.answered = waitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); });
  // The window clicked in front first: a click in the midst of an activation may go to nothing.
  SetForegroundWindow(GetAncestor(WindowFromPoint(target), GA_ROOT));
  Sleep(500);
  wintest::pointerTo(target);
  Sleep(100);
  wintest::leftClick();
  {
    HWND under = GetAncestor(WindowFromPoint(target), GA_ROOT);
    seen.clickedAfter = narrow(classOf(under)) +
                        (IsWindowEnabled(under) ? " enabled" : " disabled") + ", in front " +
                        narrow(classOf(GetForegroundWindow()));
  }
  HWND opened = nullptr;
  seen.openedAfter = waitFor([&] {
    const auto found = windowsOf(thread, opens);
    opened = found.empty() ? nullptr : found.front();
    return opened != nullptr;
  });
  if (opened) {
    Sleep(300);
    PostMessageW(opened, opens == L"#32770" ? WM_COMMAND : WM_CLOSE, IDCANCEL, 0);
    waitFor([&] { return !IsWindow(opened) || !IsWindowVisible(opened); });
  }
}

TEST_F(WinBoxes, WhileABoxIsOpenEveryWindowIsDisabledAndAClickOpensNoOther) {
  enum class Game { none, v10, v101 };
  struct Case {
    const char* name;
    Game game;
    std::function<void()> openFirst;  // in the program's thread: shows the first box
    bool clickAbout;                  // the click: the main window's "About..." (else Save)
    WPARAM answer;                    // what answers the first box
  };
  const Case cases[] = {
      // Trainer 1.0, a 1.01 game: the garage editor's Refresh reads it, and the notice opens.
      {"the gate's notice, then the garage's Save", Game::v101,
       [] { quarnel::garfrm->refbtn.userClick(); }, false, IDOK},
      // No game: Save asks whether to start it; a second Save would ask again.
      {"the garage's question, then its Save again", Game::none,
       [] { quarnel::garfrm->savebtn.userClick(); }, false, IDNO},
      {"the garage's save dialog, then About...", Game::v10,
       [] { quarnel::garfrm->savebtn.userClick(); }, true, IDCANCEL},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    endEveryGame();
    start(L"boxes" + std::to_wstring(++n));
    quarnel::garfrm->show();
    pump(300);
    // The game starts once the garage editor is up: it is read only by what the case does.
    if (c.game != Game::none) {
      game_.emplace(c.game == Game::v101 ? L"--v101" : L"");
      ASSERT_TRUE(game_->ready());
      // Out of the way: the player clicks the program's windows.
      SetWindowPos(game_->window(), HWND_BOTTOM, 0, 720, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    POINT target;
    if (c.clickAbout) {
      target = {63, 18};
      ClientToScreen(formWindow(*quarnel::mainfrm), &target);
    } else {
      target = wintest::centreOf(screenRectOf(windowOf(quarnel::garfrm->savebtn)));
    }
    const std::wstring opens = c.clickAbout ? L"Taboutfrm" : L"#32770";
    Seen seen;
    {
      const DWORD thread = GetCurrentThreadId();
      const Player player([&] { playOver(thread, target, c.answer, opens, seen); });
      c.openFirst();
      pumpUntilDone(player);
    }
    EXPECT_EQ(seen.clickedUnder, c.clickAbout ? "Tmainfrm" : "Tgarfrm");
    EXPECT_EQ(seen.enabledUnder, std::vector<std::string>{});
    EXPECT_EQ(seen.boxesUnder, 1);
    EXPECT_FALSE(seen.formUnder);
    EXPECT_TRUE(seen.answered);
    EXPECT_TRUE(seen.openedAfter) << seen.clickedAfter;
    // Every window of the program is enabled again.
    for (HWND w : windowsOf(GetCurrentThreadId())) {
      if (classOf(w).starts_with(L"T")) {
        EXPECT_TRUE(IsWindowEnabled(w)) << narrow(classOf(w));
      }
    }
    program_.reset();
    game_.reset();
  }
}

// --- A notice held behind a box -----------------------------------------------------------------

// Steps run one by one on a timer of the thread, in the loop of the box that is open.
std::deque<std::function<void()>> heldSteps;
void CALLBACK nextHeldStep(HWND, UINT, UINT_PTR timer, DWORD) {
  if (heldSteps.empty()) return (void)KillTimer(nullptr, timer);
  const std::function<void()> step = std::move(heldSteps.front());
  heldSteps.pop_front();
  step();
}

// Trainer 1.0, the about box open; a 1.01 game met by the gate (its notice posted, held), then
// that game quits and a 1.0 game starts; the about box closed: no notice. With the 1.01 game
// still running, the notice shows once the about box has closed.
TEST_F(WinBoxes, ANoticeHeldBehindTheAboutBoxGoesWithTheGameItTellsOf) {
  for (const bool quits : {true, false}) {
    SCOPED_TRACE(quits ? "the game quit, a 1.0 game started" : "the game still runs");
    endEveryGame();
    start(quits ? L"held-quits" : L"held-runs");
    pump(200);
    std::optional<wintest::StandIn> other, sound;
    other.emplace(L"--v101");
    ASSERT_TRUE(other->ready());
    heldSteps = {
        [] {
          // A tick of the program's meets the game: refused, its notice posted.
          quarnel::findAndOpenGame(quarnel::ByTitle::No).read<std::uint32_t>(0x00C00000);
        },
        [&] {
          if (!quits) return;
          other.reset();
          sound.emplace(L"");
        },
        [] { quarnel::aboutfrm->setModalResult(ui::mrOk); },
    };
    const UINT_PTR stepper = SetTimer(nullptr, 0, 300, nextHeldStep);
    std::vector<std::string> told;
    const DWORD thread = GetCurrentThreadId();
    {
      const Player player([&] {
        // Whatever box opens in the next seconds is read and answered.
        for (DWORD waited = 0; waited < 4000; waited += 25) {
          const auto boxes = boxesOf(thread);
          if (boxes.empty()) {
            Sleep(25);
            continue;
          }
          wchar_t text[512] = {};
          GetDlgItemTextW(boxes.front(), 0xFFFF, text, 512);
          told.push_back(narrow(text));
          PostMessageW(boxes.front(), WM_COMMAND, IDOK, 0);
          waitFor([&] { return !IsWindow(boxes.front()); });
        }
      });
      quarnel::mainfrm->aboutlbl.userClick();  // the about box, until the steps close it
      pumpUntilDone(player);
    }
    KillTimer(nullptr, stepper);
    if (quits) {
      EXPECT_EQ(told, std::vector<std::string>{});
    } else {
      EXPECT_EQ(told, std::vector<std::string>{quarnel::wrongVersionMsg});
    }
    program_.reset();
  }
}

}  // namespace
