// Stands in for the Win32 view in tests that need a main form with a real window handle but
// no drawing: the form's native window is a plain hidden window.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/win32/win32_platform.h"
#include "ui/application.h"

namespace wintest {

class HiddenWindowView : public ui::View {
 public:
  HiddenWindowView() {
    window_ = CreateWindowExW(0, L"STATIC", L"Quarnel", 0, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  }
  ~HiddenWindowView() override { DestroyWindow(window_); }
  HiddenWindowView(const HiddenWindowView&) = delete;
  HiddenWindowView& operator=(const HiddenWindowView&) = delete;
  std::uint64_t nativeHandle(ui::Form&) override { return plat::win32::toWindowId(window_); }

 private:
  HWND window_ = nullptr;
};

}  // namespace wintest
