// The player's mouse and keys as the window system takes them: the real pointer moved, its
// buttons, its wheel and the keys pressed through SendInput, so that the window system itself
// chooses the window each message goes to (and tracks the pointer's leaving), as it does for
// the player's hand; and what the player sees there, read from the screen.
#pragma once

#include <windows.h>

namespace wintest {

// The pointer onto `screen` (screen coordinates).
inline void pointerTo(POINT screen) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Absolute positions run from 0 to 65535 over the screen; rounded up, they land on the pixel.
  in.mi.dx = (screen.x * 65536 + w - 1) / w;
  in.mi.dy = (screen.y * 65536 + h - 1) / h;
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
}

inline void mouseButton(DWORD flag) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flag;
  SendInput(1, &in, sizeof in);
}

// A left click where the pointer is.
inline void leftClick() {
  mouseButton(MOUSEEVENTF_LEFTDOWN);
  mouseButton(MOUSEEVENTF_LEFTUP);
}

// One notch of the wheel: towards the player (down) or away from him (up).
inline void wheelNotch(bool down) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.mouseData = static_cast<DWORD>(down ? -WHEEL_DELTA : WHEEL_DELTA);
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  SendInput(1, &in, sizeof in);
}

// A key by its virtual-key code, pressed and let go (or only one of them).
inline void keyStroke(WORD vk, bool down = true, bool up = true) {
  INPUT in[2]{};
  for (INPUT& i : in) {
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = vk;
    i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  }
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(1, down ? &in[0] : &in[1], sizeof(INPUT));
  if (down && up) SendInput(1, &in[1], sizeof(INPUT));
}

// Characters typed as the keyboard's Unicode packets.
inline void typeText(const wchar_t* text) {
  for (; *text; ++text) {
    INPUT in[2]{};
    for (INPUT& i : in) {
      i.type = INPUT_KEYBOARD;
      i.ki.wScan = *text;
      i.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
  }
}

// The centre of a rectangle.
inline POINT centreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A corner of the screen where no window of process `pid` lies (the last one tried when
// they all do).
inline POINT cornerAwayFrom(DWORD pid) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  const POINT corners[] = {{w - 4, h - 4}, {2, h - 4}, {w - 4, 2}, {2, 2}};
  for (POINT p : corners) {
    DWORD owner = 0;
    if (HWND under = WindowFromPoint(p)) GetWindowThreadProcessId(under, &owner);
    if (owner != pid) return p;
  }
  return corners[3];
}

// The pixels of `color` in a rectangle of the screen.
inline int screenPixelsOf(const RECT& r, COLORREF color) {
  HDC screen = GetDC(nullptr);
  int count = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) count += GetPixel(screen, x, y) == color;
  ReleaseDC(nullptr, screen);
  return count;
}

}  // namespace wintest
