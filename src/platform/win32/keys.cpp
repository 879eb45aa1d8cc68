// Key synthesis for the cheat-code typing and the Windows key state.
#include "platform/win32/win32_platform.h"

namespace plat::win32 {

std::intptr_t Win32Keys::sendMessage(KeystrokeKey, WindowId window, std::uint32_t message,
                                     std::uintptr_t wParam, std::intptr_t lParam) {
  return SendMessageW(toHwnd(window), message, wParam, lParam);
}

void Win32Keys::keybdEvent(KeystrokeKey, std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) {
  keybd_event(vk, scan, flags, 0);
}

std::uint32_t Win32Keys::oemKeyScan(std::uint16_t ch) { return OemKeyScan(ch); }

bool Win32Keys::isKeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

}  // namespace plat::win32
