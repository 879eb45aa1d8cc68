// The player's hands for the walk: the real pointer, the mouse buttons and the keyboard
// through the window system's input queue (SendInput), and the wheel as Windows 10 and later
// deliver it, to the window under the pointer whether or not it has the focus.
#pragma once

#include <windows.h>

#include <string>

namespace wintest {

// Modifier keys held during an input.
enum Held : unsigned { kNone = 0, kShift = 1, kCtrl = 2 };
std::string heldName(unsigned held);  // "", "Shift+", "Ctrl+", "Shift+Ctrl+"

void pointTo(POINT screen);
// A left click (`twice`: a double click) at the point, the keys `held` down meanwhile.
void clickAt(POINT screen, unsigned held, bool twice = false);
void rightClickAt(POINT screen);
// The left button pressed at `from`, the pointer moved to `to` with it held, and let go.
void dragFromTo(POINT from, POINT to);
// A key pressed and let go, the keys `held` down meanwhile.
void pressKey(WORD vk, unsigned held = kNone);
// Characters typed (each its own key press).
void typeText(const std::wstring& text);
// `notches` turns of the wheel (> 0: away from the player) with the pointer at `screen`.
void turnWheel(POINT screen, int notches);

}  // namespace wintest
