// Lets a test's windows work: handles what waits in the program's queue, for `ms`
// milliseconds at least (none: once).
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

}  // namespace wintest
