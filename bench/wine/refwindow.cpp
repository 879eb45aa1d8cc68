// The smallest window program: one top-level window, painted, and a message loop. The
// baseline of the start measurement.
#include <windows.h>

#include "refcommon.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  return bench::runWindow(instance, show, L"RefWindow", nullptr);
}
