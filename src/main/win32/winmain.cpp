// The entry point of Quarnel.exe: the Windows platform and the Win32 view go in, then the
// program block runs with the view's message loop.
#include "platform/win32/win32_platform.h"

#include <commctrl.h>
#include <objbase.h>

#include "info/info.h"
#include "main/program.h"
#include "main/win32/panelhook.h"
#include "ui/win32/win32_ui.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The folder picker is a shell dialog and needs a single-threaded apartment.
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  static plat::win32::Win32Platform windows;
  plat::install(windows.platform());
  int exitCode = 0;
  {
    // The view and the timers are in place before the program creates its forms.
    ui::win32::Win32Ui gui(instance);
    gui.setMessageHook(quarnel::panelMessageHook);
    exitCode = quarnel::ProgramMain([&gui] { gui.messageLoop(); });
  }

  if (SUCCEEDED(com)) CoUninitialize();
  return exitCode;
}
