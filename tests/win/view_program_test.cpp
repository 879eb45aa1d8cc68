// Quarnel.exe itself under the window system: it starts and shows its main window, hides to
// the tray and comes back, a second copy ends at once, the cheat panel opens (quickly) and
// scrolls, the key dialog opens on a hotkey label and the cheat list reaches the clipboard,
// the menu labels go back to black once the pointer has left them while what they opened was
// up, and closing the main window ends the program with its settings written.
//
// The program runs from a folder of its own (its settings file goes beside it); the test
// talks to it as the window system would, by posting mouse and key messages to its windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "player_input.h"
#include "pump.h"
#include "standin_process.h"

namespace {

constexpr DWORD kStartMs = 30000;
constexpr UINT kTrayMessage = WM_APP + 1;  // the view's tray icon callback
constexpr UINT kFirstTrayIcon = 1;

std::wstring programFolder() {
  std::wstring folder = wintest::scratchFolder() + L"program\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

// Quarnel.exe as built beside this test program, copied into the program folder.
std::wstring programExe() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring built(self);
  built = built.substr(0, built.find_last_of(L"\\/") + 1) + L"Quarnel.exe";
  std::wstring exe = programFolder() + L"Quarnel.exe";
  CopyFileW(built.c_str(), exe.c_str(), FALSE);
  return exe;
}

struct Search {
  DWORD pid;
  const wchar_t* cls;
  std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM lp) {
  auto& s = *reinterpret_cast<Search*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t cls[64] = {};
  GetClassNameW(hwnd, cls, 64);
  if (pid == s.pid && (!s.cls || std::wstring(cls) == s.cls)) s.found.push_back(hwnd);
  return TRUE;
}

// The top-level windows of a process (of one class, when given).
std::vector<HWND> windowsOf(DWORD pid, const wchar_t* cls = nullptr) {
  Search s{pid, cls, {}};
  EnumWindows(collect, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

using wintest::waitFor;

class Program {
 public:
  Program() {
    std::wstring exe = programExe();
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW si{sizeof si};
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        programFolder().c_str(), &si, &pi))
      return;
    CloseHandle(pi.hThread);
    process_.reset(pi.hProcess);
    pid_ = pi.dwProcessId;
  }
  ~Program() {
    if (running()) {
      TerminateProcess(process_.get(), 1);
      WaitForSingleObject(process_.get(), 5000);
    }
  }

  DWORD pid() const { return pid_; }
  bool running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }
  bool waitExit(DWORD ms, DWORD* code) {
    if (!process_ || WaitForSingleObject(process_.get(), ms) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(process_.get(), code) != FALSE;
  }
  // The window of a form (class "T" + form variable), once it exists.
  HWND window(const wchar_t* cls, DWORD ms = kStartMs) {
    HWND hwnd = nullptr;
    waitFor([&] {
      auto all = windowsOf(pid_, cls);
      hwnd = all.empty() ? nullptr : all.front();
      return hwnd != nullptr || !running();
    }, ms);
    return hwnd;
  }

 private:
  plat::win32::KernelHandle process_;
  DWORD pid_ = 0;
};

void click(HWND hwnd, int x, int y) {
  PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

std::wstring caption(HWND hwnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return text;
}

// The child window of `parent` of class `cls` that itself has a child (a scroll box: its
// frame holds the canvas the list sits on).
HWND scrollBoxFrame(HWND parent) {
  for (HWND c = FindWindowExW(parent, nullptr, L"QuarnelBox", nullptr); c;
       c = FindWindowExW(parent, c, L"QuarnelBox", nullptr))
    if (FindWindowExW(c, nullptr, L"QuarnelBox", nullptr)) return c;
  return nullptr;
}

// The canvas's top in its frame: minus the list's scroll position.
int canvasTop(HWND frame) {
  HWND canvas = FindWindowExW(frame, nullptr, L"QuarnelBox", nullptr);
  RECT r;
  GetWindowRect(canvas, &r);
  POINT p{r.left, r.top};
  ScreenToClient(frame, &p);
  return p.y;
}

class WinProgram : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW((programFolder() + L"Quarnel_Settings.ini").c_str());
    ASSERT_TRUE(program_.running()) << "Quarnel.exe did not start";
    main_ = program_.window(L"Tmainfrm");
    ASSERT_TRUE(main_) << "no main window";
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(main_) != FALSE; }));
  }
  void TearDown() override {
    if (!program_.running()) return;
    PostMessageW(main_, WM_CLOSE, 0, 0);
    DWORD code = 0;
    program_.waitExit(10000, &code);
  }

  Program program_;
  HWND main_ = nullptr;
};

TEST_F(WinProgram, ShowsItsMainWindowAndASecondCopyEndsAtOnce) {
  EXPECT_EQ(caption(main_), L"Quarnel v2.41");
  RECT client;
  GetClientRect(main_, &client);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 307);

  Program second;
  ASSERT_NE(second.pid(), 0u);
  DWORD code = 99;
  ASSERT_TRUE(second.waitExit(kStartMs, &code)) << "the second copy keeps running";
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(windowsOf(second.pid(), L"Tmainfrm").empty());
  EXPECT_TRUE(program_.running());
}

// The common dialogs' library (and the printer stack it brings under Wine) is not loaded
// at start: the dialogs load it when one is first opened.
TEST_F(WinProgram, StartsWithoutTheCommonDialogsLibrary) {
  Sleep(500);  // the hidden forms' windows are made once the program idles
  std::vector<std::wstring> modules;
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, program_.pid());
  ASSERT_NE(snap, INVALID_HANDLE_VALUE);
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Module32FirstW(snap, &entry); more; more = Module32NextW(snap, &entry)) {
    std::wstring name = entry.szModule;
    CharLowerW(name.data());
    modules.push_back(name);
  }
  CloseHandle(snap);
  EXPECT_NE(std::find(modules.begin(), modules.end(), L"user32.dll"), modules.end());
  for (const wchar_t* absent : {L"comdlg32.dll", L"winspool.drv"})
    EXPECT_EQ(std::find(modules.begin(), modules.end(), absent), modules.end()) << absent;
}

TEST_F(WinProgram, HidesToTheTrayAndComesBackOnADoubleClick) {
  click(main_, 299 + 8, 286 + 8);  // the hide button
  ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(main_); }));

  // The tray icon's double click, as the notification area reports it.
  auto hidden = windowsOf(program_.pid(), L"QuarnelMessages");
  ASSERT_EQ(hidden.size(), 1u);
  PostMessageW(hidden.front(), kTrayMessage, kFirstTrayIcon, WM_LBUTTONDOWN);
  PostMessageW(hidden.front(), kTrayMessage, kFirstTrayIcon, WM_LBUTTONUP);
  PostMessageW(hidden.front(), kTrayMessage, kFirstTrayIcon, WM_LBUTTONDBLCLK);
  PostMessageW(hidden.front(), kTrayMessage, kFirstTrayIcon, WM_LBUTTONUP);
  EXPECT_TRUE(waitFor([&] { return IsWindowVisible(main_) != FALSE; }));
}

TEST_F(WinProgram, CheatPanelOpensQuicklyAndScrollsByWheelAndArrowKeys) {
  // The panel's windows are made, hidden, while the program idles after its start.
  HWND panel = program_.window(L"Tinfofrm");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(IsWindowVisible(panel));
  click(main_, 63, 36);  // "Info"
  ASSERT_TRUE(waitFor([&] { return IsWindowVisible(panel) != FALSE; }));
  EXPECT_EQ(caption(panel), L"Info");

  // What the player waits for: the view notes the time from taking the click from the queue
  // to the end of painting the panel and every control showing on it.
  ASSERT_TRUE(waitFor([&] { return GetPropW(panel, L"QuarnelShowMs") != nullptr; }));
  auto ms = reinterpret_cast<INT_PTR>(GetPropW(panel, L"QuarnelShowMs")) - 1;
  std::printf("cheat panel opened and painted in %d ms\n", static_cast<int>(ms));
  RecordProperty("PanelShowMs", static_cast<int>(ms));
  EXPECT_LT(ms, 500);

  HWND frame = scrollBoxFrame(panel);
  ASSERT_TRUE(frame);
  HWND canvas = FindWindowExW(frame, nullptr, L"QuarnelBox", nullptr);
  ASSERT_EQ(canvasTop(frame), 0);

  // The panel's showing gives the list the focus: the wheel scrolls it at once, and a click
  // on an empty spot of the list keeps the focus there.
  PostMessageW(canvas, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_TRUE(waitFor([&] { return canvasTop(frame) == -20; })) << canvasTop(frame);
  click(canvas, 1, 1);
  PostMessageW(canvas, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_TRUE(waitFor([&] { return canvasTop(frame) == -40; })) << canvasTop(frame);
  PostMessageW(canvas, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_TRUE(waitFor([&] { return canvasTop(frame) == -60; })) << canvasTop(frame);
  PostMessageW(canvas, WM_KEYDOWN, VK_UP, 0);
  PostMessageW(canvas, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_TRUE(waitFor([&] { return canvasTop(frame) == -20; })) << canvasTop(frame);
}

TEST_F(WinProgram, AboutBoxIsModalUntilItCloses) {
  click(main_, 63, 18);  // "About..."
  HWND about = program_.window(L"Taboutfrm");
  ASSERT_TRUE(about);
  ASSERT_TRUE(waitFor([&] { return IsWindowVisible(about) != FALSE; }));
  EXPECT_TRUE(waitFor([&] { return !IsWindowEnabled(main_); }));

  PostMessageW(about, WM_CLOSE, 0, 0);
  EXPECT_TRUE(waitFor([&] { return !IsWindowVisible(about) && IsWindowEnabled(main_); }));
  EXPECT_TRUE(program_.running());
}

// The menu labels of the main window under the player's pointer: each turns to the highlight
// colour, is clicked, and while what it opened is up (the about box through the program's own
// loop, the launch question through the window system's, the tool windows beside it) the
// pointer goes elsewhere; that closes. The label is drawn black again.
TEST_F(WinProgram, EveryMenuLabelIsBlackAgainOnceThePointerLeftItWhileItsWindowWasUp) {
  const struct {
    const char* caption;
    int top;
    const wchar_t* opens;  // the class of the window it opens
    bool question;         // a Yes/No box, answered No
  } labels[] = {
      {"About...", 10, L"Taboutfrm", false},   {"Launch", 118, L"#32770", true},
      {"Info", 28, L"Tinfofrm", false},        {"Teleporter", 46, L"Ttelfrm", false},
      {"Garage Editor", 64, L"Tgarfrm", false}, {"Stats", 82, L"Tstatsfrm", false},
      {"Playlist", 100, L"Tplayfrm", false},
  };
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  for (const auto& l : labels) {
    SCOPED_TRACE(l.caption);
    RECT place{6, l.top, 6 + 115, l.top + 16};
    MapWindowPoints(main_, nullptr, reinterpret_cast<POINT*>(&place), 2);
    SetForegroundWindow(main_);
    Sleep(300);  // the activation settled: a click in the midst of it may go to nothing
    // The label at rest, as the screen shows it once two looks agree (another process paints).
    int black = -1;
    ASSERT_TRUE(waitFor([&] {
      const int before = std::exchange(black, wintest::screenPixelsOf(place, RGB(0, 0, 0)));
      return black > 20 && black == before && wintest::screenPixelsOf(place, highlight) == 0;
    })) << "not drawn black at first";
    wintest::pointerTo(wintest::centreOf(place));
    ASSERT_TRUE(waitFor([&] { return wintest::screenPixelsOf(place, highlight) > 0; })) << "not highlighted";
    wintest::leftClick();
    HWND opened = program_.window(l.opens);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(opened) != FALSE; }));
    const POINT away = wintest::cornerAwayFrom(program_.pid());
    wintest::pointerTo(away);
    // The window system notices the pointer gone on a timer of its own.
    waitFor([&] { return wintest::screenPixelsOf(place, highlight) == 0; }, 1500);
    PostMessageW(opened, l.question ? WM_COMMAND : WM_CLOSE, l.question ? IDNO : 0, 0);
    ASSERT_TRUE(waitFor([&] { return !IsWindow(opened) || !IsWindowVisible(opened); }));
    ASSERT_TRUE(waitFor([&] { return IsWindowEnabled(main_) != FALSE; }));
    // (A window that stood over the label may leave it to be painted anew: the label is
    // waited for until it is drawn as it was at rest, not for a time.)
    EXPECT_TRUE(waitFor([&] {
      return wintest::screenPixelsOf(place, highlight) == 0 &&
             wintest::screenPixelsOf(place, RGB(0, 0, 0)) == black;
    }, 3000)) << "not drawn black again: " << wintest::screenPixelsOf(place, highlight)
              << " highlighted pixels, " << wintest::screenPixelsOf(place, RGB(0, 0, 0))
              << " black of " << black;
  }
  EXPECT_TRUE(program_.running());
}

// Launch without the game in the game folder asks for the folder in a box that the main
// window owns: the main window takes no input while it is open.
TEST_F(WinProgram, LaunchBoxIsOwnedByTheMainWindow) {
  click(main_, 63, 126);  // "Launch"
  HWND box = program_.window(L"#32770");
  ASSERT_TRUE(box);
  EXPECT_EQ(GetWindow(box, GW_OWNER), main_);
  EXPECT_TRUE(waitFor([&] { return !IsWindowEnabled(main_); }));
  PostMessageW(box, WM_COMMAND, IDNO, 0);
  EXPECT_TRUE(waitFor([&] { return !IsWindow(box) && IsWindowEnabled(main_); }));
  EXPECT_TRUE(program_.running());
}

// The text on the clipboard, or "" when it holds none.
std::wstring clipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = p;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void doubleClick(HWND hwnd, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(hwnd, WM_LBUTTONUP, 0, at);
  PostMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageW(hwnd, WM_LBUTTONUP, 0, at);
}

// A double click on the first row's hotkey label opens the key dialog below it while the
// panel waits; Cancel closes it; then Copy puts the whole list on the clipboard as Unicode
// text.
TEST_F(WinProgram, KeyDialogOpensOnTheHotkeyLabelAndCopyPutsTheListOnTheClipboard) {
  click(main_, 63, 36);  // "Info"
  HWND panel = program_.window(L"Tinfofrm");
  ASSERT_TRUE(panel);
  ASSERT_TRUE(waitFor([&] { return IsWindowVisible(panel) != FALSE; }));
  HWND frame = scrollBoxFrame(panel);
  ASSERT_TRUE(frame);
  HWND canvas = FindWindowExW(frame, nullptr, L"QuarnelBox", nullptr);
  ASSERT_EQ(canvasTop(frame), 0);

  constexpr int kLabelLeft = 331, kLabelTop = 28;  // "LCTRL + 1" of slot 1
  doubleClick(canvas, kLabelLeft + 4, kLabelTop + 5);
  HWND dialog = program_.window(L"Tdeffrm");
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(waitFor([&] { return IsWindowVisible(dialog) != FALSE; }));
  EXPECT_TRUE(waitFor([&] { return !IsWindowEnabled(panel); }));
  RECT panelRect, dialogRect;
  GetWindowRect(panel, &panelRect);
  GetWindowRect(dialog, &dialogRect);
  EXPECT_EQ(dialogRect.left - panelRect.left, 12);
  EXPECT_EQ(dialogRect.top - panelRect.top, kLabelTop + 79);

  HWND cancel = FindWindowExW(dialog, nullptr, L"BUTTON", L"Cancel");
  ASSERT_TRUE(cancel);
  PostMessageW(cancel, BM_CLICK, 0, 0);
  ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(dialog) && IsWindowEnabled(panel); }));

  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  // Waits for the clipboard to change without opening it, so as not to hold it while the
  // program copies.
  const DWORD emptied = GetClipboardSequenceNumber();
  click(panel, 122 + 55, 510 + 12);  // "Copy"
  ASSERT_TRUE(waitFor([&] {
    return GetClipboardSequenceNumber() != emptied && IsClipboardFormatAvailable(CF_UNICODETEXT);
  }));
  std::wstring text = clipboardText();
  ASSERT_FALSE(text.empty());
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = text.find(L"\r\n", at)) != std::wstring::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 402u);
  EXPECT_EQ(text.substr(text.size() - 2), L"\r\n");
  EXPECT_EQ(text.substr(0, text.find(L"\r\n")), L"\tWeapons, Health, Armor, Money, Police");
  EXPECT_NE(text.find(L"Set of the Weapon #1" + std::wstring(40, L' ') + L"LCTRL + 1\r\n"),
            std::wstring::npos);
  EXPECT_TRUE(program_.running());
}

TEST_F(WinProgram, ClosingTheMainWindowEndsTheProgramWithItsSettingsWritten) {
  PostMessageW(main_, WM_CLOSE, 0, 0);
  DWORD code = 99;
  ASSERT_TRUE(program_.waitExit(10000, &code));
  EXPECT_EQ(code, 0u);
  std::wstring ini = programFolder() + L"Quarnel_Settings.ini";
  wchar_t left[32] = {};
  GetPrivateProfileStringW(L"Main", L"Left", L"", left, 32, ini.c_str());
  EXPECT_STRNE(left, L"");
}

// The texts of a window's children, joined.
std::wstring childTexts(HWND parent) {
  std::wstring all;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) all += caption(c) + L"|";
  return all;
}

// A settings file made read-only during the run refuses the write at the end: the box that
// says so stays until the user answers it (the end's quit message does not close it), then
// the program ends.
TEST_F(WinProgram, ErrorBoxAtTheEndStaysUntilAnswered) {
  const std::wstring ini = programFolder() + L"Quarnel_Settings.ini";
  {
    plat::win32::KernelHandle file(CreateFileW(ini.c_str(), GENERIC_WRITE, 0, nullptr,
                                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
    const char data[] = "[Main]\r\n";
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file.get(), data, sizeof data - 1, &written, nullptr));
  }
  ASSERT_TRUE(SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_READONLY));
  PostMessageW(main_, WM_CLOSE, 0, 0);
  HWND box = program_.window(L"#32770", 10000);
  ASSERT_TRUE(box) << "no box";
  Sleep(1500);
  EXPECT_TRUE(IsWindow(box) && IsWindowVisible(box)) << "the box closed by itself";
  EXPECT_TRUE(program_.running());
  EXPECT_NE(childTexts(box).find(L"Unable to write to"), std::wstring::npos) << childTexts(box);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  DWORD code = 99;
  EXPECT_TRUE(program_.waitExit(10000, &code));
  SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
}

BOOL CALLBACK countName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
  auto& list = *reinterpret_cast<std::vector<std::wstring>*>(names);
  list.push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                      : std::wstring(name));
  return TRUE;
}

// The program's icon is in the file once, under the name the windows load it by.
TEST(WinProgramFile, HoldsItsIconOnce) {
  HMODULE exe = LoadLibraryExW(programExe().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(exe);
  std::vector<std::wstring> groups;
  EnumResourceNamesW(exe, RT_GROUP_ICON, countName, reinterpret_cast<LONG_PTR>(&groups));
  FreeLibrary(exe);
  EXPECT_EQ(groups, std::vector<std::wstring>{L"MAINICON"});
}

// The player's program carries no debug information; it lies in Quarnel.debug beside it,
// which the program names by its debug link.
TEST(WinProgramFile, KeepsItsDebugInformationInAFileBesideIt) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring folder(self);
  folder = folder.substr(0, folder.find_last_of(L"\\/") + 1);
  auto contents = [](const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
  };
  const std::string exe = contents(folder + L"Quarnel.exe");
  const std::string debug = contents(folder + L"Quarnel.debug");
  ASSERT_FALSE(exe.empty());
  ASSERT_FALSE(debug.empty()) << "no Quarnel.debug beside Quarnel.exe";
  EXPECT_NE(exe.find(std::string("Quarnel.debug\0", 14)), std::string::npos) << "no debug link";
  EXPECT_EQ(exe.find(".debug_info"), std::string::npos);
  EXPECT_NE(debug.find(".debug_info"), std::string::npos);
}

}  // namespace
