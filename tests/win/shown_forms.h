// The Windows tests that show tool windows on the real window system: a settings file of the
// test's own, the Win32 view, the cheat panel's forms (they hold the windows' language
// routines), and the helpers to let the windows work and to read their native windows.
// QUARNEL_SHOW_MS keeps a shown window on screen that long (for screenshots).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "info/info.h"
#include "main/texts.h"
#include "main/units.h"
#include "panel_forms.h"
#include "platform/win32/wstr.h"
#include "pump.h"
#include "standin_process.h"
#include "ui/application.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"

namespace wintest {

class ShownFormsTest : public testing::Test {
 protected:
  // The settings file `iniName` in the scratch folder, removed first.
  void startForms(const wchar_t* iniName) {
    quarnel::resetAllUnits();
    ui::app().reset();
    const std::wstring ini = scratchFolder() + iniName;
    DeleteFileW(ini.c_str());
    quarnel::settingsFile = plat::win32::narrow(ini);
    gui_ = std::make_unique<ui::win32::Win32Ui>(GetModuleHandleW(nullptr));
    createPanelForms();
  }
  void TearDown() override {
    destroyPanelForms();
    gui_.reset();
    quarnel::resetAllUnits();
  }
  void pump(DWORD ms) { pumpWindows(*gui_, ms); }
  // Long enough to be photographed when asked for.
  void showForAWhile() {
    if (const char* ms = std::getenv("QUARNEL_SHOW_MS")) pump(static_cast<DWORD>(std::atoi(ms)));
  }
  HWND hwnd(const ui::Control& c) { return gui_->view().windowOf(c); }
  static std::wstring text(HWND h) {
    wchar_t buffer[256] = {};
    GetWindowTextW(h, buffer, 256);
    return buffer;
  }
  static std::wstring className(HWND h) {
    wchar_t cls[64] = {};
    GetClassNameW(h, cls, 64);
    return cls;
  }

  std::unique_ptr<ui::win32::Win32Ui> gui_;
};

}  // namespace wintest
