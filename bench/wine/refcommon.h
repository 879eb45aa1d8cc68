// The window both reference programs show: Quarnel's main window's client size, a painted
// text, closed by WM_CLOSE.
#pragma once

#include <windows.h>

namespace bench {

inline LRESULT CALLBACK refProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      TextOutW(dc, 8, 8, L"Reference", 9);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_TIMER:
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Registers the class `cls`, makes and shows the window (calling `setUp` on it first, when
// given) and runs the message loop.
inline int runWindow(HINSTANCE instance, int show, const wchar_t* cls, void (*setUp)(HWND)) {
  WNDCLASSEXW wc{sizeof wc};
  wc.lpfnWndProc = refProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = cls;
  if (!RegisterClassExW(&wc)) return 1;
  RECT r{0, 0, 320, 307};
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  HWND hwnd = CreateWindowExW(0, cls, cls, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance,
                              nullptr);
  if (!hwnd) return 1;
  if (setUp) setUp(hwnd);
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace bench
