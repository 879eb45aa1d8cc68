// bench_launch: starts a program, times it from the launch to its first visible window
// mapped and to that window fully painted, and hands the settled process to the measuring
// script through marker files in the current folder.
//   bench_launch start EXE          mapped_ms, painted_ms; for Quarnel also the cheat panel
//                                   from a click on "Info" to fully painted: panel_ms by the
//                                   program's own mark, panel_seen_ms as seen from here
//   bench_launch idle EXE SECONDS [--front=CLASS]
//                                   the settled program left alone for SECONDS; with --front,
//                                   the window of class CLASS (the game, already running) is
//                                   brought in front of it first, and the launcher prints
//                                   front=yes|no then and front_after=yes|no at the end
// Markers: "settled" when the program is settled (the script then measures it and answers
// with "measured"), "begin" and "end" around an idle span; the idle span is also marked in
// the Wine server's trace by the atoms "quarnel-bench-begin" and "quarnel-bench-end".
#include <windows.h>
#include <tlhelp32.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

template <class Pred>
bool waitFor(Pred pred, DWORD ms) {
  auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (!pred()) {
    if (Clock::now() > until) return false;
    Sleep(1);
  }
  return true;
}

struct Search {
  DWORD pid;
  const wchar_t* cls;
  HWND found;
};

// The first visible top-level window of `pid` (of class `cls`, when given).
HWND visibleWindowOf(DWORD pid, const wchar_t* cls = nullptr) {
  Search search{pid, cls, nullptr};
  EnumWindows(
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner != s.pid || !IsWindowVisible(hwnd)) return TRUE;
        if (s.cls) {
          wchar_t name[64] = {};
          GetClassNameW(hwnd, name, 64);
          if (std::wcscmp(name, s.cls) != 0) return TRUE;
        }
        s.found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A window is fully painted when neither it nor any visible window inside it waits for a paint.
bool painted(HWND top) {
  if (GetUpdateRect(top, nullptr, FALSE)) return false;
  bool clean = true;
  EnumChildWindows(
      top,
      [](HWND child, LPARAM param) -> BOOL {
        if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) {
          *reinterpret_cast<bool*>(param) = false;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&clean));
  return clean;
}

void marker(const wchar_t* name) {
  HANDLE file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

bool exists(const wchar_t* name) { return GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES; }

// Lets the script measure the settled process: "settled", then its "measured" (5 s at most).
void handOver() {
  DeleteFileW(L"measured");
  marker(L"settled");
  waitFor([] { return exists(L"measured"); }, 5000);
}

std::wstring threadsOf(DWORD pid) {
  std::wstring list;
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snap == INVALID_HANDLE_VALUE) return list;
  THREADENTRY32 entry{sizeof entry};
  for (BOOL more = Thread32First(snap, &entry); more; more = Thread32Next(snap, &entry)) {
    if (entry.th32OwnerProcessID != pid) continue;
    wchar_t id[16];
    std::swprintf(id, 16, L"%04x", static_cast<unsigned>(entry.th32ThreadID));
    list += (list.empty() ? L"" : L",") + std::wstring(id);
  }
  CloseHandle(snap);
  return list;
}

// Waits (`ms` at most) until `pred` holds and returns when the last check before that began:
// what is measured is the moment the state was first seen, not the check's own cost (a
// check of a window with hundreds of children makes many cross-process calls).
template <class Pred>
std::optional<Clock::time_point> seenAt(Pred pred, DWORD ms) {
  auto until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    auto checked = Clock::now();
    if (pred()) return checked;
    if (checked > until) return std::nullopt;
    Sleep(1);
  }
}

// The cheat panel from a click on the main window's "Info" label to fully painted, twice:
// by the program's own mark (the property QuarnelShowMs its view sets on the panel, its
// milliseconds plus one, from taking the click from the queue to the end of painting) and as
// seen from here, at the start of the check that found it painted.
void timePanel(DWORD pid, HWND main) {
  auto start = Clock::now();
  PostMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(63, 36));
  PostMessageW(main, WM_LBUTTONUP, 0, MAKELPARAM(63, 36));
  HWND panel = nullptr;
  std::optional<Clock::time_point> seen;
  if (waitFor([&] { return (panel = visibleWindowOf(pid, L"Tinfofrm")) != nullptr; }, 20000))
    seen = seenAt([&] { return painted(panel); }, 20000);
  if (!seen) {
    std::printf("panel_ms=fail\npanel_seen_ms=fail\n");
    return;
  }
  std::printf("panel_seen_ms=%.1f\n", msBetween(start, *seen));
  HANDLE mark = nullptr;
  waitFor([&] { return (mark = GetPropW(panel, L"QuarnelShowMs")) != nullptr; }, 5000);
  if (mark)
    std::printf("panel_ms=%d\n", static_cast<int>(reinterpret_cast<INT_PTR>(mark) - 1));
  else
    std::printf("panel_ms=fail\n");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_launch start|idle EXE [SECONDS [--front=CLASS]]\n");
    return 2;
  }
  std::wstring mode = argv[1];
  std::wstring command = L"\"" + std::wstring(argv[2]) + L"\"";
  DeleteFileW(L"settled");
  DeleteFileW(L"begin");
  DeleteFileW(L"end");

  STARTUPINFOW si{sizeof si};
  PROCESS_INFORMATION pi{};
  auto start = Clock::now();
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi)) {
    std::fprintf(stderr, "bench_launch: cannot start the program (%lu)\n", GetLastError());
    return 1;
  }
  CloseHandle(pi.hThread);
  HWND main = nullptr;
  auto mappedAt =
      seenAt([&] { return (main = visibleWindowOf(pi.dwProcessId)) != nullptr; }, 30000);
  auto paintedAt = mappedAt ? seenAt([&] { return painted(main); }, 30000) : std::nullopt;
  if (!paintedAt) {
    std::fprintf(stderr, "bench_launch: no window came up\n");
    TerminateProcess(pi.hProcess, 1);
    return 1;
  }

  wchar_t cls[64] = {};
  GetClassNameW(main, cls, 64);
  bool quarnel = std::wcscmp(cls, L"Tmainfrm") == 0;
  if (mode == L"start") {
    std::printf("mapped_ms=%.1f\npainted_ms=%.1f\n", msBetween(start, *mappedAt),
                msBetween(start, *paintedAt));
    Sleep(1000);  // the program idles after its start (Quarnel makes its hidden forms then)
    handOver();
    if (quarnel) {
      Sleep(1000);
      timePanel(pi.dwProcessId, main);
    }
  } else {
    int seconds = argc > 3 ? _wtoi(argv[3]) : 30;
    Sleep(3000);  // the program settles first
    HWND front = nullptr;
    if (argc > 4 && std::wcsncmp(argv[4], L"--front=", 8) == 0) {
      // The game comes in front of the program, as when a player turns to the game after
      // starting the trainer.
      front = FindWindowW(argv[4] + 8, nullptr);
      bool inFront = front && waitFor(
                                  [&] {
                                    SetForegroundWindow(front);
                                    return GetForegroundWindow() == front;
                                  },
                                  5000);
      std::printf("front=%s\n", inFront ? "yes" : "no");
      Sleep(1000);
    }
    std::printf("threads=%ls\n", threadsOf(pi.dwProcessId).c_str());
    std::fflush(stdout);
    GlobalDeleteAtom(GlobalAddAtomW(L"quarnel-bench-begin"));
    marker(L"begin");
    Sleep(static_cast<DWORD>(seconds) * 1000);
    marker(L"end");
    GlobalDeleteAtom(GlobalAddAtomW(L"quarnel-bench-end"));
    if (front) std::printf("front_after=%s\n", GetForegroundWindow() == front ? "yes" : "no");
    handOver();
  }
  std::fflush(stdout);

  PostMessageW(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hProcess);
  return 0;
}
