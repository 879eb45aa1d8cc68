// The program's boxes under the window system, the whole program in the test process over the
// stand-in game, its message boxes and common dialogs the real ones: a box of the program is
// task-modal. While one is open (the gate's notice, a tool window's own question, a file,
// folder or colour dialog) every window of the program is disabled, a window shown meanwhile
// too, the tray icon takes nothing, and the player's click into a window opens nothing; once
// the box is answered, the same click opens its box, and the window the player used is active
// again and takes his keys, whoever owns the box. A form shown modal keeps the other windows
// disabled over its own question. A notice held behind a box tells of its game only while that
// game still runs; what F11 tells under a box shows once the box has closed.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatcher/dispatcher.h"
#include "dispatcher/shotfiles.h"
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
#include "info/hotkeys.h"
#include "info/settings.h"
#include "info/info.h"
#include "info/definebtn.h"
#include "info/weapon.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trains.h"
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

// The first window of class `cls` the program's thread shows within `ms`; none when none came.
HWND waitForWindow(DWORD thread, const std::wstring& cls, DWORD ms = 10000) {
  HWND found = nullptr;
  waitFor([&] {
    const auto shown = windowsOf(thread, cls);
    found = shown.empty() ? nullptr : shown.front();
    return found != nullptr;
  }, ms);
  return found;
}
HWND waitForBox(DWORD thread, DWORD ms = 10000) { return waitForWindow(thread, L"#32770", ms); }

// Whether `window` closed (or was hidden) within `ms`.
bool waitGone(HWND window, DWORD ms = 10000) {
  return waitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); }, ms);
}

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
  // The stand-in game started, its window out of the way below the program's: the player
  // clicks the program's windows. False when it showed no window.
  [[nodiscard]] bool gameBelow(bool v101 = false) {
    game_.emplace(v101 ? L"--v101" : L"");
    if (!game_->ready()) return false;
    SetWindowPos(game_->window(), HWND_BOTTOM, 0, 720, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
  }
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
  HWND box = waitForBox(thread);
  if (!box) return;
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
  seen.answered = waitGone(box);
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
  HWND opened = waitForWindow(thread, opens);
  seen.openedAfter = opened != nullptr;
  if (opened) {
    Sleep(300);
    PostMessageW(opened, opens == L"#32770" ? WM_COMMAND : WM_CLOSE, IDCANCEL, 0);
    waitGone(opened);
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
      {"the garage's open dialog, then About...", Game::v10,
       [] { quarnel::garfrm->loadbtn.userClick(); }, true, IDCANCEL},
      {"the playlist's dialog of several files, then About...", Game::none,
       [] { quarnel::playfrm->get<ui::MenuItem>("maddfiles").userClick(); }, true, IDCANCEL},
      {"the playlist's folder dialog, then About...", Game::none,
       [] { quarnel::playfrm->get<ui::Control>("addfolbtn").userClick(); }, true, IDCANCEL},
      {"the colour dialog of a HUD swatch, then About...", Game::none,
       [] { quarnel::infofrm->starsShape->userClick(); }, true, IDCANCEL},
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
      ASSERT_TRUE(gameBelow(c.game == Game::v101));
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

// --- A notice held behind a box ----------------------------------------------------------------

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

// --- After a box, the window the player used ---------------------------------------------------

// The program's thread as the window system knows it: the active window and the focus.
struct GuiState {
  HWND active = nullptr;
  HWND focus = nullptr;
};

GuiState guiOf(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(thread, &info)) return {};
  return {info.hwndActive, info.hwndFocus};
}

// Whether `child` is `window` or lies inside it.
bool inside(HWND child, HWND window) {
  return child && window && (child == window || IsChild(window, child));
}

// How the player closes a box.
enum class Close { escape, ok, no, closeButton };

const char* nameOf(Close how) {
  switch (how) {
    case Close::escape: return "Escape";
    case Close::ok: return "OK";
    case Close::no: return "No";
    case Close::closeButton: return "its close button";
  }
  return "";
}

void clickAt(POINT p) {
  wintest::pointerTo(p);
  Sleep(100);
  wintest::leftClick();
}

// The middle of the box's close button, as the window system finds it under the pointer.
std::optional<POINT> closeButtonOf(HWND box) {
  const RECT r = screenRectOf(box);
  RECT hit{r.right, r.bottom, r.left, r.top};
  for (int y = r.top; y < r.top + 40 && y < r.bottom; y += 2)
    for (int x = r.right - 1; x > r.right - 80 && x > r.left; x -= 2)
      if (SendMessageW(box, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
        hit.left = std::min<LONG>(hit.left, x), hit.right = std::max<LONG>(hit.right, x);
        hit.top = std::min<LONG>(hit.top, y), hit.bottom = std::max<LONG>(hit.bottom, y);
      }
  if (hit.left > hit.right) return std::nullopt;
  return wintest::centreOf(hit);
}

bool closeBox(HWND box, Close how) {
  switch (how) {
    case Close::escape: wintest::keyStroke(VK_ESCAPE); return true;
    case Close::ok:
    case Close::no: {
      HWND button = GetDlgItem(box, how == Close::ok ? IDOK : IDNO);
      if (!button) return false;
      clickAt(wintest::centreOf(screenRectOf(button)));
      return true;
    }
    case Close::closeButton: {
      const std::optional<POINT> at = closeButtonOf(box);
      if (at) clickAt(*at);
      return at.has_value();
    }
  }
  return false;
}

// What the player met once the box was closed.
struct After {
  bool opened = false, closed = false;
  GuiState state;         // right after
  HWND focusAfterTab = nullptr;
};

// The player opens the box by his own input, closes it, and presses Tab in what is active then.
void playBox(DWORD thread, const std::function<void()>& open, Close how,
             const std::function<void()>& meanwhile, After& after) {
  open();
  HWND box = waitForBox(thread);
  after.opened = box != nullptr;
  if (!box) return;
  Sleep(300);  // the box settled
  if (meanwhile) {
    meanwhile();
    Sleep(300);
  }
  if (!closeBox(box, how)) return;
  after.closed = waitGone(box, 3000);
  if (!after.closed) {  // out of the way for the next case
    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    PostMessageW(box, WM_COMMAND, IDNO, 0);
    return;
  }
  Sleep(500);
  after.state = guiOf(thread);
  wintest::keyStroke(VK_TAB);
  Sleep(500);
  after.focusAfterTab = guiOf(thread).focus;
}

// Steps of the program's own, run on a timer of its thread (in the loop of a box that is open)
// when the player asks for them.
std::atomic<int> programStepsAsked{0};
std::function<void()> programStep;
void CALLBACK runProgramStep(HWND, UINT, UINT_PTR, DWORD) {
  for (; programStepsAsked > 0; --programStepsAsked)
    if (programStep) programStep();
}

// A garage file the shell drops on a window: what the window system hands it (WM_DROPFILES).
void dropFile(HWND window, const std::wstring& file) {
  const std::size_t bytes = sizeof(DROPFILES) + (file.size() + 2) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, bytes);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), file.c_str(),
              file.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

// Where the player's clicks go, taken from the program's windows before he plays.
struct Targets {
  POINT apply{};       // the teleporter's "Apply"
  POINT valueField{};  // the statistics editor's value field
  POINT statsOk{};     // and its OK
  POINT statsList{};   // and its list
  HWND garage = nullptr;
};

// After every box the window the player used is active again and takes his keys, whoever owns
// the box (the window itself, a hidden one, none) and however he closed it (Escape, OK or No,
// the close button); when that window went while the box was open, the frontmost of the
// program's others is. Each box opened by the player's own input.
TEST_F(WinBoxes, AfterEveryBoxTheWindowThePlayerUsedIsActiveAndTakesKeys) {
  using FormOf = ui::Form* (*)();
  enum class Game { none, v10, v101 };
  struct Case {
    const char* name;
    Game game;
    FormOf used;    // the window he used, shown in front of the main window
    FormOf behind;  // another window shown between them (or none)
    std::function<void(const Targets&)> open;  // the player's input that opens the box
    std::vector<Close> ways;
    FormOf activeAfter;
    bool hideUsedMeanwhile = false;
    bool mainInTheTray = false;
    bool fromTheGame = false;  // the game in front when he clicks
  };
  const FormOf teleporter = [] { return static_cast<ui::Form*>(quarnel::telfrm); };
  const FormOf stats = [] { return static_cast<ui::Form*>(quarnel::statsfrm); };
  const FormOf garage = [] { return static_cast<ui::Form*>(quarnel::garfrm); };
  const FormOf none = [] { return static_cast<ui::Form*>(nullptr); };
  const auto apply = [](const Targets& t) { clickAt(t.apply); };
  const auto statsOk = [](const Targets& t) {
    clickAt(t.valueField);
    wintest::typeText(L"5");
    Sleep(200);
    clickAt(t.statsOk);
  };
  const Case cases[] = {
      // "Apply" with no place typed: the teleporter's own error.
      {"its own window's box", Game::v10, teleporter, none, apply,
       {Close::escape, Close::ok, Close::closeButton}, teleporter},
      // No game: the statistics' OK asks whether to start it, a question of the hidden
      // teleporter's.
      {"a question of a hidden window", Game::none, stats, none, statsOk,
       {Close::no, Close::escape, Close::closeButton}, stats},
      // A game of the other version: back from it, the player's click on the statistics
      // editor has it read the game, which the gate refuses; the notice is the main window's,
      // which is in the tray.
      {"a notice of a hidden window", Game::v101, stats, none,
       [](const Targets& t) { clickAt(t.statsList); },
       {Close::escape, Close::ok, Close::closeButton},
       stats, false, true, true},
      // A garage file dropped that does not open: the library's error box, asked for with no
      // owner.
      {"a box of no window", Game::v10, garage, none,
       [](const Targets& t) { dropFile(t.garage, wintest::scratchFolder() + L"none.ggf"); },
       {Close::escape, Close::ok, Close::closeButton}, garage},
      // The teleporter hidden by the program while its box is open: the statistics editor,
      // the frontmost window left, is.
      {"a box whose window went meanwhile", Game::v10, teleporter, stats, apply, {Close::ok},
       stats, true},
  };
  int n = 0;
  for (const Case& c : cases)
    for (const Close how : c.ways) {
      SCOPED_TRACE(std::string(c.name) + ", closed by " + nameOf(how));
      endEveryGame();
      start(L"active" + std::to_wstring(++n));
      if (c.mainInTheTray) quarnel::mainfrm->Image2.userClick();
      if (ui::Form* behind = c.behind()) {
        behind->setBounds(600, 0, behind->width(), behind->height());
        behind->show();
      }
      ui::Form& used = *c.used();
      used.setBounds(240, 40, used.width(), used.height());
      used.show();
      pump(300);
      // The game starts once the windows are up: it is read only by what the player does.
      if (c.game != Game::none) {
        ASSERT_TRUE(gameBelow(c.game == Game::v101));
      }
      HWND usedWindow = formWindow(used);
      // In front, once the game's start has settled; or the game.
      HWND front = c.fromTheGame ? game_->window() : usedWindow;
      for (int tries = 0; tries < 20 && GetForegroundWindow() != front; ++tries) {
        SetForegroundWindow(front);
        pump(150);
      }
      ASSERT_EQ(GetForegroundWindow(), front);
      Targets targets;
      if (quarnel::telfrm->visible())
        targets.apply = wintest::centreOf(screenRectOf(windowOf(quarnel::telfrm->applybtn)));
      if (quarnel::statsfrm->visible()) {
        targets.valueField = wintest::centreOf(screenRectOf(windowOf(quarnel::statsfrm->valueed)));
        const ui::Control& ok = quarnel::statsfrm->okbtn;
        targets.statsOk = {ok.left() + ok.width() / 2, ok.top() + ok.height() / 2};
        ClientToScreen(formWindow(*quarnel::statsfrm), &targets.statsOk);
        targets.statsList = wintest::centreOf(screenRectOf(windowOf(quarnel::statsfrm->List)));
      }
      if (quarnel::garfrm->visible()) targets.garage = formWindow(*quarnel::garfrm);
      programStep = [&] { used.hide(); };
      programStepsAsked = 0;
      const UINT_PTR stepper = SetTimer(nullptr, 0, 50, runProgramStep);
      After after;
      {
        const DWORD thread = GetCurrentThreadId();
        const std::function<void()> meanwhile =
            c.hideUsedMeanwhile ? std::function<void()>([] { ++programStepsAsked; }) : nullptr;
        const Player player(
            [&] { playBox(thread, [&] { c.open(targets); }, how, meanwhile, after); });
        pumpUntilDone(player);
      }
      KillTimer(nullptr, stepper);
      programStep = nullptr;
      ASSERT_TRUE(after.opened) << "no box opened";
      ASSERT_TRUE(after.closed) << "the box did not close";
      HWND expected = formWindow(*c.activeAfter());
      EXPECT_EQ(narrow(classOf(after.state.active)), narrow(classOf(expected)));
      EXPECT_TRUE(inside(after.state.focus, expected)) << "the keys go nowhere";
      // Tab moves the focus from one of its controls to the next.
      EXPECT_NE(after.focusAfterTab, after.state.focus) << "Tab did not reach it";
      EXPECT_TRUE(inside(after.focusAfterTab, expected));
      program_.reset();
      game_.reset();
    }
}

// --- The tray, and a window shown under a box --------------------------------------------------

// The program's boxes the tests open under each other: the library's error box (a garage file
// that does not open, dropped on the garage editor) and the about box, a form shown modal.
struct FirstBox {
  const char* name;
  bool game;
  std::function<void()> open;  // in the program's thread: returns once the box has closed
  const wchar_t* cls;          // its window's class
};

std::vector<FirstBox> firstBoxes() {
  return {
      {"the library's error box", true,
       [] {
         const std::string folder = plat::win32::narrow(wintest::scratchFolder());
         quarnel::garfrm->userDropFiles({folder + "none.ggf"});
       },
       L"#32770"},
      {"the about box", false, [] { quarnel::mainfrm->aboutlbl.userClick(); }, L"Taboutfrm"},
  };
}

// Closes the first box of `cls` of the thread.
void closeFirst(DWORD thread, const wchar_t* cls) {
  for (HWND box : windowsOf(thread, cls)) {
    PostMessageW(box, cls == std::wstring(L"#32770") ? WM_COMMAND : WM_CLOSE, IDOK, 0);
    waitGone(box);
  }
}

// While a box is open, the tray icon takes nothing: its double click shows no main window,
// its right click opens no menu. Once the box has closed, the double click shows the window.
TEST_F(WinBoxes, UnderABoxTheTrayIconTakesNothing) {
  constexpr UINT kTrayMessage = WM_APP + 1;  // the view's tray icon callback
  constexpr UINT kFirstTrayIcon = 1;
  int n = 0;
  for (const FirstBox& first : firstBoxes()) {
    SCOPED_TRACE(first.name);
    endEveryGame();
    start(L"tray" + std::to_wstring(++n));
    if (first.game) {
      ASSERT_TRUE(gameBelow());
    }
    quarnel::mainfrm->Image2.userClick();  // to the tray
    pump(300);
    HWND main = formWindow(*quarnel::mainfrm);
    HWND tray = program_->gui().view().messageWindow();
    ASSERT_FALSE(IsWindowVisible(main));
    bool mainUnder = true, menuUnder = true, boxThere = false;
    {
      const DWORD thread = GetCurrentThreadId();
      const Player player([&] {
        boxThere = waitFor([&] { return !windowsOf(thread, first.cls).empty(); });
        Sleep(300);
        PostMessageW(tray, kTrayMessage, kFirstTrayIcon, WM_LBUTTONDOWN);
        PostMessageW(tray, kTrayMessage, kFirstTrayIcon, WM_LBUTTONUP);
        PostMessageW(tray, kTrayMessage, kFirstTrayIcon, WM_LBUTTONDBLCLK);
        PostMessageW(tray, kTrayMessage, kFirstTrayIcon, WM_LBUTTONUP);
        Sleep(500);
        mainUnder = IsWindowVisible(main) != FALSE;
        PostMessageW(tray, kTrayMessage, kFirstTrayIcon, WM_RBUTTONUP);
        Sleep(500);
        menuUnder = !windowsOf(thread, L"#32768").empty();
        if (menuUnder) wintest::keyStroke(VK_ESCAPE);
        Sleep(200);
        closeFirst(thread, first.cls);
      });
      first.open();
      pumpUntilDone(player);
    }
    EXPECT_TRUE(boxThere);
    EXPECT_FALSE(mainUnder) << "the double click showed the main window";
    EXPECT_FALSE(menuUnder) << "the right click opened the tray menu";
    EXPECT_FALSE(quarnel::mainfrm->visible());
    // The box closed: the double click shows the main window.
    PostMessageW(tray, kTrayMessage, kFirstTrayIcon, WM_LBUTTONDBLCLK);
    PostMessageW(tray, kTrayMessage, kFirstTrayIcon, WM_LBUTTONUP);
    pump(500);
    EXPECT_TRUE(IsWindowVisible(main));
    program_.reset();
    game_.reset();
  }
}

// A window the program shows while a box is open is disabled with the rest: the player's click
// on its "Apply" (which tells that no place is typed, or asks whether to start the game) opens
// nothing. Once the box has closed, the window is enabled, and the click opens its box.
TEST_F(WinBoxes, AWindowShownUnderABoxIsDisabledWithTheRest) {
  int n = 0;
  for (const FirstBox& first : firstBoxes()) {
    SCOPED_TRACE(first.name);
    endEveryGame();
    start(L"shown" + std::to_wstring(++n));
    if (first.game) {
      ASSERT_TRUE(gameBelow());
    }
    quarnel::telfrm->setBounds(560, 200, quarnel::telfrm->width(), quarnel::telfrm->height());
    quarnel::telfrm->handle();  // its windows made, hidden
    HWND apply = windowOf(quarnel::telfrm->applybtn);
    ASSERT_TRUE(apply);
    programStep = [] { quarnel::telfrm->show(); };
    programStepsAsked = 0;
    const UINT_PTR stepper = SetTimer(nullptr, 0, 50, runProgramStep);
    bool shownUnder = false, enabledUnder = true, answered = false, openedAfter = false;
    int boxesAfterClick = -1;
    {
      const DWORD thread = GetCurrentThreadId();
      const Player player([&] {
        if (!waitFor([&] { return !windowsOf(thread, first.cls).empty(); })) return;
        Sleep(300);
        ++programStepsAsked;
        shownUnder = waitFor([&] { return !windowsOf(thread, L"Ttelfrm").empty(); });
        const POINT at = wintest::centreOf(screenRectOf(apply));
        if (shownUnder) {
          Sleep(300);
          enabledUnder = IsWindowEnabled(windowsOf(thread, L"Ttelfrm").front()) != FALSE;
          clickAt(at);
          Sleep(800);
          boxesAfterClick = static_cast<int>(boxesOf(thread).size());
        }
        closeFirst(thread, first.cls);
        answered = windowsOf(thread, first.cls).empty();
        if (!shownUnder || !answered) return;
        Sleep(300);
        clickAt(at);
        HWND box = waitForBox(thread, 3000);
        openedAfter = box != nullptr;
        if (!box) return;
        Sleep(300);
        PostMessageW(box, WM_COMMAND, GetDlgItem(box, IDNO) ? IDNO : IDOK, 0);
        waitGone(box);
      });
      first.open();
      pumpUntilDone(player);
    }
    KillTimer(nullptr, stepper);
    programStep = nullptr;
    EXPECT_TRUE(shownUnder);
    EXPECT_FALSE(enabledUnder) << "the window shown under the box takes input";
    EXPECT_EQ(boxesAfterClick, first.cls == std::wstring(L"#32770") ? 1 : 0);
    EXPECT_TRUE(answered);
    ASSERT_TRUE(quarnel::telfrm->visible());
    EXPECT_TRUE(IsWindowEnabled(formWindow(*quarnel::telfrm)));
    EXPECT_TRUE(openedAfter) << "the window takes no click once the box has closed";
    program_.reset();
    game_.reset();
  }
}

// The key dialog's own question (its binding is another row's) is its own box: once answered,
// the windows the dialog disabled stay disabled, the dialog is active and takes keys; its
// Cancel ends it and every window takes input again.
TEST_F(WinBoxes, AModalFormsOwnQuestionLeavesTheOtherWindowsDisabled) {
  start(L"keyquestion");
  quarnel::infofrm->show();
  pump(300);
  quarnel::hotkeys[15] = quarnel::hotkeys[14];  // row 14's binding is row 15's too
  quarnel::UpdateAllKeysLabels();
  pump(100);
  struct Seen {
    bool dialog = false, asked = false, answered = false, closed = false;
    std::vector<std::string> enabledAfter;  // windows of the program he could click
    GuiState state;
    HWND focusAfterTab = nullptr;
  } seen;
  HWND dialogWindow = nullptr;
  {
    const DWORD thread = GetCurrentThreadId();
    const Player player([&] {
      seen.dialog = waitFor([&] { return !windowsOf(thread, L"Tdeffrm").empty(); });
      if (!seen.dialog) return;
      dialogWindow = windowsOf(thread, L"Tdeffrm").front();
      Sleep(300);
      const auto button = [&](const wchar_t* caption) {
        HWND found = nullptr;
        for (HWND c = GetWindow(dialogWindow, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
          wchar_t text[32] = {};
          GetWindowTextW(c, text, 32);
          if (std::wstring(text) == caption) found = c;
        }
        return found;
      };
      HWND ok = button(L"OK"), cancel = button(L"Cancel");
      if (!ok || !cancel) return;
      clickAt(wintest::centreOf(screenRectOf(ok)));
      HWND box = waitForBox(thread);
      seen.asked = box != nullptr;
      if (!box) return;
      Sleep(300);
      closeBox(box, Close::no);
      seen.answered = waitGone(box, 3000);
      Sleep(500);
      for (HWND w : windowsOf(thread))
        if (w != dialogWindow && classOf(w).starts_with(L"T") && IsWindowEnabled(w))
          seen.enabledAfter.push_back(narrow(classOf(w)));
      seen.state = guiOf(thread);
      wintest::keyStroke(VK_TAB);
      Sleep(500);
      seen.focusAfterTab = guiOf(thread).focus;
      clickAt(wintest::centreOf(screenRectOf(cancel)));
      seen.closed = waitFor([&] { return !IsWindowVisible(dialogWindow); }, 3000);
      if (!seen.closed) PostMessageW(dialogWindow, WM_CLOSE, 0, 0);
    });
    quarnel::infofrm->row(14).keyLabel->userDblClick();
    pumpUntilDone(player);
  }
  ASSERT_TRUE(seen.dialog);
  ASSERT_TRUE(seen.asked) << "no question";
  EXPECT_TRUE(seen.answered);
  EXPECT_EQ(seen.enabledAfter, std::vector<std::string>{}) << "the dialog's question enabled them";
  EXPECT_EQ(seen.state.active, dialogWindow);
  EXPECT_TRUE(inside(seen.state.focus, dialogWindow));
  EXPECT_NE(seen.focusAfterTab, seen.state.focus) << "Tab did not reach the dialog";
  EXPECT_TRUE(seen.closed);
  for (HWND w : windowsOf(GetCurrentThreadId()))
    if (classOf(w).starts_with(L"T")) {
      EXPECT_TRUE(IsWindowEnabled(w)) << narrow(classOf(w));
    }
}

// --- The first keys in a window just opened ----------------------------------------------------

// Every window opened from the main window (by the player's click on its label) or from the
// cheat panel (a dialog shown modal) has its first tab stop focused: the window system's focus
// is in that control, and the player's first key (Tab) moves it on.
TEST_F(WinBoxes, EveryWindowOpenedTakesThePlayersFirstKeys) {
  using ControlOf = ui::Control& (*)();
  struct Case {
    const char* name;
    const char* label;  // the main window's label that opens it; none: a dialog the panel shows
    std::function<void()> openModal;
    const wchar_t* cls;
    ControlOf first;
  };
  const Case cases[] = {
      {"statistics editor", "statslbl", nullptr, L"Tstatsfrm",
       []() -> ui::Control& { return quarnel::statsfrm->statsCombo; }},
      {"teleporter", "tellbl", nullptr, L"Ttelfrm",
       []() -> ui::Control& { return quarnel::telfrm->Tree; }},
      {"garage editor", "garlbl", nullptr, L"Tgarfrm",
       []() -> ui::Control& { return quarnel::garfrm->get<ui::Control>("Garage1"); }},
      {"playlist", "playlbl", nullptr, L"Tplayfrm",
       []() -> ui::Control& { return quarnel::playfrm->get<ui::Control>("datList"); }},
      {"cheat panel", "infolbl", nullptr, L"Tinfofrm",
       []() -> ui::Control& { return *quarnel::infofrm->ScrollBox1; }},
      {"weapon-set dialog", nullptr,
       [] { quarnel::infofrm->get<ui::Control>("SpeedButton42").userClick(); }, L"Twpfrm",
       []() -> ui::Control& { return quarnel::wpfrm->slotBox(1); }},
      {"train dialog", nullptr,
       [] { quarnel::infofrm->get<ui::Control>("SpeedButton58").userClick(); }, L"Ttrainfrm",
       []() -> ui::Control& { return quarnel::trainfrm->Tree; }},
      {"key dialog", nullptr, [] { quarnel::infofrm->row(14).keyLabel->userDblClick(); },
       L"Tdeffrm", []() -> ui::Control& { return quarnel::deffrm->firstkey; }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(L"firstkeys" + std::to_wstring(++n));
    pump(500);  // the windows made
    ui::Control& first = c.first();
    first.form().handle();
    HWND firstWindow = windowOf(first);
    ASSERT_TRUE(firstWindow);
    // A scroll box takes the focus in the canvas it holds.
    if (dynamic_cast<ui::ScrollBox*>(&first)) firstWindow = GetWindow(firstWindow, GW_CHILD);
    POINT label{};
    if (c.label) {
      const ui::Control& l = quarnel::mainfrm->get<ui::Control>(c.label);
      label = {l.left() + l.width() / 2, l.top() + l.height() / 2};
      ClientToScreen(formWindow(*quarnel::mainfrm), &label);
      SetForegroundWindow(formWindow(*quarnel::mainfrm));
      pump(300);
    }
    bool opened = false;
    GuiState state;
    HWND focusAfterTab = nullptr;
    {
      const DWORD thread = GetCurrentThreadId();
      const Player player([&] {
        if (c.label) clickAt(label);
        opened = waitFor([&] { return !windowsOf(thread, c.cls).empty(); });
        if (!opened) return;
        Sleep(500);
        state = guiOf(thread);
        wintest::keyStroke(VK_TAB);
        Sleep(500);
        focusAfterTab = guiOf(thread).focus;
        if (!c.label) PostMessageW(windowsOf(thread, c.cls).front(), WM_CLOSE, 0, 0);
      });
      if (c.openModal) c.openModal();
      pumpUntilDone(player);
    }
    ASSERT_TRUE(opened);
    HWND window = formWindow(first.form());
    EXPECT_EQ(state.active, window);
    EXPECT_TRUE(inside(state.focus, firstWindow))
        << "the focus is in " << narrow(classOf(state.focus));
    EXPECT_NE(focusAfterTab, state.focus) << "the first key went nowhere";
    EXPECT_TRUE(inside(focusAfterTab, window));
    program_.reset();
  }
}

// --- What a hotkey tells under a box -----------------------------------------------------------

// A key as DirectInput sees the keyboard: by its scan code.
void scanKey(WORD scan, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wScan = scan;
  in.ki.dwFlags = KEYEVENTF_SCANCODE | (up ? KEYEVENTF_KEYUP : 0);
  SendInput(1, &in, sizeof in);
}

std::string boxText(HWND box) {
  wchar_t text[1024] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 1024);
  return narrow(text);
}

// F11 pressed twice while a box or a form shown modal is open, its shot's file refused (a
// folder holds its name): nothing opens over the box; once the player has closed it, the
// library's error box tells "Cannot create file ..." once.
TEST_F(WinBoxes, WhatF11TellsUnderABoxShowsOnceItHasClosed) {
  struct Case {
    const char* name;
    std::function<void()> open;  // in the program's thread: returns once the box has closed
    const wchar_t* cls;
    WPARAM answer;
  };
  const Case cases[] = {
      {"the about box", [] { quarnel::mainfrm->aboutlbl.userClick(); }, L"Taboutfrm", 0},
      // No game: the garage's Save asks whether to start it.
      {"a message box",
       [] {
         quarnel::garfrm->show();
         quarnel::garfrm->savebtn.userClick();
       },
       L"#32770", IDNO},
      {"the playlist's folder dialog",
       [] { quarnel::playfrm->get<ui::Control>("addfolbtn").userClick(); }, L"#32770", IDCANCEL},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    endEveryGame();
    start(L"f11under" + std::to_wstring(++n));
    quarnel::infofrm->row(quarnel::kScreenshotSlot).enableBox->setChecked(true);
    quarnel::shotFormat = 1;
    quarnel::saveDir = plat::win32::narrow(wintest::scratchFolder()) + "f11shots\\";
    const plat::LocalTime at{2026, 3, 5, 7, 4, 9, 37};
    quarnel::shotClock = [at] { return at; };
    const std::string shot =
        quarnel::saveDir + quarnel::screenshotName(quarnel::shotStamp(at), true);
    plat::files().createDirectory(quarnel::saveDir);
    plat::files().createDirectory(shot);  // the shot's name taken by a folder
    pump(300);
    std::vector<std::string> under, after;
    bool closed = false;
    {
      const DWORD thread = GetCurrentThreadId();
      const Player player([&] {
        if (!waitFor([&] { return !windowsOf(thread, c.cls).empty(); })) return;
        HWND first = windowsOf(thread, c.cls).front();
        Sleep(300);
        for (int press = 0; press < 2; ++press) {
          scanKey(0x57, false);  // F11
          Sleep(150);
          scanKey(0x57, true);
          Sleep(300);
        }
        for (HWND box : boxesOf(thread))
          if (box != first) under.push_back(boxText(box));
        PostMessageW(first, c.answer ? WM_COMMAND : WM_CLOSE, c.answer, 0);
        closed = waitGone(first);
        // Whatever box opens in the next seconds is read and answered.
        for (DWORD waited = 0; waited < 3000; waited += 25) {
          const auto boxes = boxesOf(thread);
          if (boxes.empty()) {
            Sleep(25);
            continue;
          }
          after.push_back(boxText(boxes.front()));
          PostMessageW(boxes.front(), WM_COMMAND, IDOK, 0);
          waitFor([&] { return !IsWindow(boxes.front()); });
        }
      });
      c.open();
      pumpUntilDone(player);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(under, std::vector<std::string>{}) << "a box opened over the first";
    EXPECT_EQ(after, std::vector<std::string>{"Cannot create file \"" + shot + "\""});
    program_.reset();
  }
}

}  // namespace
