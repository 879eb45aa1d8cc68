/*
 * Turns the walk's actions into real input. Keys, buttons and absolute moves for one action go
 * into a single SendInput batch, so modifier presses, the action and modifier releases reach the
 * queue in order with nothing between them. The pointer is placed with SetCursorPos before a click
 * or drag. Wheel turns skip the queue and are posted to the window under the point.
 */
#include "walk_input.h"

#include <vector>

namespace wintest {

namespace {

INPUT keyInput(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  // These keys exist both on their own and on the numeric keypad; without the extended flag the
  // scan code would stand for the keypad key.
  const bool extended = vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN ||
                        vk == VK_HOME || vk == VK_END || vk == VK_PRIOR || vk == VK_NEXT ||
                        vk == VK_DELETE || vk == VK_INSERT;
  in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return in;
}

INPUT mouseInput(DWORD flags, DWORD data = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  in.mi.mouseData = data;
  return in;
}

void send(std::vector<INPUT>& inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Puts Shift before Ctrl whether pressing or releasing; callers push the down records before the
// action and the up records after it.
void hold(std::vector<INPUT>& inputs, unsigned held, bool up) {
  if (held & kShift) inputs.push_back(keyInput(VK_SHIFT, up));
  if (held & kCtrl) inputs.push_back(keyInput(VK_CONTROL, up));
}

}  // namespace

std::string heldName(unsigned held) {
  return std::string(held & kShift ? "Shift+" : "") + (held & kCtrl ? "Ctrl+" : "");
}

void pointTo(POINT screen) { SetCursorPos(screen.x, screen.y); }

void clickAt(POINT screen, unsigned held, bool twice) {
  pointTo(screen);
  std::vector<INPUT> inputs;
  hold(inputs, held, false);
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    inputs.push_back(mouseInput(MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(mouseInput(MOUSEEVENTF_LEFTUP));
  }
  hold(inputs, held, true);
  send(inputs);
}

void dragFromTo(POINT from, POINT to) {
  pointTo(from);
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> inputs{mouseInput(MOUSEEVENTF_LEFTDOWN)};
  constexpr int kMoves = 4;
  for (int i = 1; i <= kMoves; ++i) {
    const LONG x = from.x + (to.x - from.x) * i / kMoves, y = from.y + (to.y - from.y) * i / kMoves;
    // Absolute positions run from 0 to 65535 over the screen; rounded up, they land on the pixel.
    INPUT move = mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    // Example with a screen 1366 wide and x = 1: (65536 + 1365) / 1366 gives 48, where plain 65536
    // / 1366 would truncate to 47, one pixel short.
    move.mi.dx = (x * 65536 + w - 1) / w;
    move.mi.dy = (y * 65536 + h - 1) / h;
    inputs.push_back(move);
  }
  inputs.push_back(mouseInput(MOUSEEVENTF_LEFTUP));
  send(inputs);
}

void rightClickAt(POINT screen) {
  pointTo(screen);
  std::vector<INPUT> inputs{mouseInput(MOUSEEVENTF_RIGHTDOWN), mouseInput(MOUSEEVENTF_RIGHTUP)};
  send(inputs);
}

void pressKey(WORD vk, unsigned held) {
  std::vector<INPUT> inputs;
  hold(inputs, held, false);
  inputs.push_back(keyInput(vk, false));
  inputs.push_back(keyInput(vk, true));
  hold(inputs, held, true);
  send(inputs);
}

void typeText(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (wchar_t c : text) {
    for (bool up : {false, true}) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and wVk stays zero, so any letter
      // types regardless of keyboard layout.
      in.ki.wScan = c;
      in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(in);
    }
  }
  send(inputs);
}

void turnWheel(POINT screen, int notches) {
  pointTo(screen);
  HWND under = WindowFromPoint(screen);
  // Posts one WHEEL_DELTA message per notch, signed as notches; zero notches posts nothing, and
  // lParam carries screen coordinates as WM_MOUSEWHEEL expects.
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
    PostMessageW(under, WM_MOUSEWHEEL,
                 MAKEWPARAM(0, static_cast<WORD>(notches < 0 ? -WHEEL_DELTA : WHEEL_DELTA)),
                 MAKELPARAM(screen.x, screen.y));
}

}  // namespace wintest
