// Lets a test's windows work: handles what waits in the program's queue, for `ms`
// milliseconds at least (none: once); and a wait for what another process or thread does.
#pragma once

#include <windows.h>

#include "ui/win32/win32_ui.h"

namespace wintest {

inline void pumpWindows(ui::win32::Win32Ui& gui, DWORD ms = 0) {
  const DWORD start = GetTickCount();
  do {
    gui.processPending();
    if (ms) Sleep(5);
  } while (GetTickCount() - start < ms);
}

// Waits for `done`, looking every 25 ms, `ms` milliseconds at most: whether it came.
template <class Condition>
bool waitFor(Condition done, DWORD ms = 10000) {
  for (DWORD waited = 0; waited < ms; waited += 25) {
    if (done()) return true;
    Sleep(25);
  }
  return done();
}

}  // namespace wintest
