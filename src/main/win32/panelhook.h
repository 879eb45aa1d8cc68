// The cheat panel's application message event, as Quarnel.exe installs it in the view's
// message loop: the panel sees the key presses taken from the queue (its list scrolls with the
// arrow keys), and a handled key goes no further.
#pragma once

#include <windows.h>

#include <cstdint>

#include "info/info.h"

namespace quarnel {

inline bool panelMessageHook(MSG& msg) {
  if (msg.message != WM_KEYDOWN || !infofrm) return false;
  AppMessage message{msg.message, static_cast<std::uintptr_t>(msg.wParam),
                     static_cast<std::uintptr_t>(msg.lParam)};
  bool handled = false;
  infofrm->ApplicationEvents1Message(message, handled);
  return handled;
}

}  // namespace quarnel
