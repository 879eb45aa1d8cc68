// The stand-in game as a process of the integration tests: copied into a scratch folder as
// gta_sa.exe (the name the trainer kills by), started, and waited for until its window is up.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/handles.h"

namespace wintest {

class StandIn {
 public:
  // Starts gta_sa.exe with `args` ("", "--samp --v101", ...) and waits for its window.
  explicit StandIn(const std::wstring& args);
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;
  ~StandIn();  // terminates it when it still runs

  bool ready() const { return window_ != nullptr; }
  bool running() const;
  HWND window() const { return window_; }
  DWORD pid() const { return pid_; }
  // Waits for the process to end; its exit code, or nothing after `ms`.
  bool waitExit(DWORD ms, DWORD* exitCode);

 private:
  plat::win32::KernelHandle process_;
  DWORD pid_ = 0;
  HWND window_ = nullptr;
};

// The scratch folder of this test run (with its trailing backslash), removed at the end.
const std::wstring& scratchFolder();

// The stand-in in its default mode (1.0, single player), started on first use and again
// whenever an earlier test ended it.
StandIn& primaryGame();

}  // namespace wintest
