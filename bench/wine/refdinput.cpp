// The minimal window program with what Quarnel sets up before its forms: COM in a
// single-threaded apartment, the common controls, DirectInput's keyboard and mouse acquired
// in the background, and the three timers Quarnel runs when idle (15, 50 and 15 ms) with
// empty handlers ("dinput").
// Built with BENCH_REF_POLL ("poll"), the first 15 ms timer also does the work every idle
// hotkey tick has to do: it reads both devices and looks the game window up once. The floor
// an idle trainer can reach, like for like.
#define DIRECTINPUT_VERSION 0x0800
#include <windows.h>
#include <commctrl.h>
#include <dinput.h>
#include <objbase.h>

#include <initializer_list>

#include "refcommon.h"

namespace {

IDirectInput8W* input = nullptr;
IDirectInputDevice8W* keyboard = nullptr;
IDirectInputDevice8W* mouse = nullptr;

IDirectInputDevice8W* device(const GUID& guid, const DIDATAFORMAT& format, HWND owner) {
  IDirectInputDevice8W* made = nullptr;
  if (FAILED(input->CreateDevice(guid, &made, nullptr))) return nullptr;
  made->SetDataFormat(&format);
  made->SetCooperativeLevel(owner, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
  made->Acquire();
  return made;
}

#ifdef BENCH_REF_POLL
constexpr wchar_t kClass[] = L"RefPoll";

void CALLBACK pollTick(HWND, UINT, UINT_PTR, DWORD) {
  BYTE keys[256] = {};
  DIMOUSESTATE2 buttons{};
  if (keyboard && FAILED(keyboard->GetDeviceState(sizeof keys, keys))) keyboard->Acquire();
  if (mouse && FAILED(mouse->GetDeviceState(sizeof buttons, &buttons))) mouse->Acquire();
  FindWindowW(L"Grand theft auto San Andreas", nullptr);
}
constexpr TIMERPROC kFirstTick = pollTick;
#else
constexpr wchar_t kClass[] = L"RefDirectInput";
constexpr TIMERPROC kFirstTick = nullptr;
#endif

void setUp(HWND hwnd) {
  if (SUCCEEDED(DirectInput8Create(GetModuleHandleW(nullptr), DIRECTINPUT_VERSION,
                                   IID_IDirectInput8W, reinterpret_cast<void**>(&input),
                                   nullptr))) {
    keyboard = device(GUID_SysKeyboard, c_dfDIKeyboard, hwnd);
    mouse = device(GUID_SysMouse, c_dfDIMouse2, hwnd);
  }
  SetTimer(hwnd, 1, 15, kFirstTick);
  SetTimer(hwnd, 2, 50, nullptr);
  SetTimer(hwnd, 3, 15, nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  int code = bench::runWindow(instance, show, kClass, setUp);
  for (IDirectInputDevice8W* d : {keyboard, mouse})
    if (d) {
      d->Unacquire();
      d->Release();
    }
  if (input) input->Release();
  if (SUCCEEDED(com)) CoUninitialize();
  return code;
}
