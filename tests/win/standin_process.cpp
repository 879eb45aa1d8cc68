#include "standin_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/gameaddrs.h"
#include "main/units.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"

namespace wintest {

namespace {

// Bounds both WaitForInputIdle and the window poll; at 50 ms a try, the poll makes at most 600
// tries.
constexpr DWORD kWindowWaitMs = 30000;

std::wstring programFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring p = path;
  // The +1 keeps the trailing backslash, e.g. C:\t\tests.exe gives C:\t\.
  return p.substr(0, p.find_last_of(L'\\') + 1);
}

std::wstring gameExe() {
  std::wstring exe = scratchFolder() + L"gta_sa.exe";
  // Copies only when missing, so the first start of a run copies and later starts reuse the file;
  // the copy's result is not checked.
  if (GetFileAttributesW(exe.c_str()) == INVALID_FILE_ATTRIBUTES)
    CopyFileW((programFolder() + L"gta_standin.exe").c_str(), exe.c_str(), FALSE);
  return exe;
}

struct FindByPid {
  DWORD pid;
  HWND found = nullptr;
};

// EnumWindows callback; returning FALSE stops the enumeration at the first match, TRUE goes on to
// the next window.
BOOL CALLBACK matchWindow(HWND hwnd, LPARAM param) {
  auto* find = reinterpret_cast<FindByPid*>(param);
  wchar_t cls[128] = {};
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  GetClassNameW(hwnd, cls, 128);
  if (pid == find->pid && plat::win32::narrow(cls) == quarnel::wndClass) {
    find->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

std::unique_ptr<StandIn> primary;

// Installs the Windows platform for every test and cleans up after the run.
class Environment : public testing::Environment {
 public:
  void SetUp() override { plat::install(windows_.platform()); }
  void TearDown() override {
    quarnel::closeKeptHandles();  // while the platform that opened them is there
    primary.reset();
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(scratchFolder()), ignored);
  }

 private:
  plat::win32::Win32Platform windows_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

// The static is built once per process; the pid in the name keeps concurrent runs apart.
const std::wstring& scratchFolder() {
  static const std::wstring folder = [] {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring dir = std::wstring(temp) + L"quarnel-win-tests-" +
                       std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
  }();
  return folder;
}

StandIn::StandIn(const std::wstring& args) {
  std::wstring exe = gameExe();
  std::wstring commandLine = L"\"" + exe + L"\" " + args;
  STARTUPINFOW si{sizeof si};
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      scratchFolder().c_str(), &si, &pi))
    return;
  CloseHandle(pi.hThread);
  process_.reset(pi.hProcess);
  pid_ = pi.dwProcessId;
  WaitForInputIdle(pi.hProcess, kWindowWaitMs);
  // Gives up early once the process has ended.
  for (DWORD waited = 0; waited < kWindowWaitMs && running(); waited += 50) {
    FindByPid find{pid_};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&find));
    if ((window_ = find.found)) return;
    Sleep(50);
  }
}

StandIn::~StandIn() {
  if (running()) {
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), 5000);
  }
}

bool StandIn::running() const {
  // A zero wait times out only while the process lives; without a process it is false.
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

bool StandIn::waitExit(DWORD ms, DWORD* exitCode) {
  // False on timeout or when no process was started, leaving exitCode untouched.
  if (!process_ || WaitForSingleObject(process_.get(), ms) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(process_.get(), exitCode) != FALSE;
}

StandIn& primaryGame() {
  if (!primary || !primary->running()) {
    // Resetting before making the new one releases the ended process's handle first.
    primary.reset();
    primary = std::make_unique<StandIn>(L"");
  }
  return *primary;
}

}  // namespace wintest
