// The program's forms over the stand-in game for the Windows tests that press hotkeys through
// the dispatcher: the main window, the teleporter and the cheat panel made as the program makes
// them on a hidden-window view, with settings and hotkey files of the test's own; and the key
// presses such a test sends.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>

#include "game/gameaccess.h"
#include "hidden_view.h"
#include "info/info.h"
#include "info/settings.h"
#include "main/main.h"
#include "main/units.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"

namespace wintest {

// A key by its scan code, as the keyboard sends it.
inline void sendKey(WORD scan, bool extended, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wScan = scan;
  in.ki.dwFlags =
      KEYEVENTF_SCANCODE | (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
  SendInput(1, &in, sizeof in);
}

inline void pumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// `prefix` names the test's settings and hotkey files in the scratch folder.
class ProgramFormsTest : public testing::Test {
 protected:
  explicit ProgramFormsTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    ASSERT_TRUE(primaryGame().ready()) << "the stand-in game did not show its window";
    quarnel::resetAllUnits();
    quarnel::sampMode = false;
    quarnel::ChangeVersion(false);
    const std::string folder = plat::win32::narrow(scratchFolder());
    quarnel::settingsFile = folder + prefix_ + "_settings.ini";
    quarnel::keysFile = folder + prefix_ + "_keys.gtk";
    ui::app().reset();
    ui::app().setView(&view_);
    ui::app().createForm(quarnel::mainfrm);
    ui::app().createForm(quarnel::telfrm);
    ui::app().createForm(quarnel::infofrm);
    quarnel::showMessages = true;
  }
  void TearDown() override {
    ui::app().reset();
    ui::app().setView(nullptr);
    quarnel::mainfrm = nullptr;
    quarnel::infofrm = nullptr;
    quarnel::telfrm = nullptr;
    quarnel::resetAllUnits();
  }

  HiddenWindowView view_;

 private:
  std::string prefix_;
};

}  // namespace wintest
