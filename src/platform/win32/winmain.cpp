// The entry point of Quarnel.exe: the Windows platform goes in, then the program block runs.
#include "platform/win32/win32_platform.h"

#include <commctrl.h>
#include <objbase.h>

#include "main/program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The folder picker is a shell dialog and needs a single-threaded apartment.
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  static plat::win32::Win32Platform windows;
  plat::install(windows.platform());
  int exitCode = quarnel::ProgramMain([] {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  });

  if (SUCCEEDED(com)) CoUninitialize();
  return exitCode;
}
