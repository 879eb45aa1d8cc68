// The main window on the simulated desktop, version 1.0 chosen and in-game messages on, for
// the tests of the shell's routines.
#pragma once

#include "info/settings.h"
#include "game/gameaddrs.h"
#include "main/main.h"
#include "ui_fixture.h"

namespace quarnel::test {

class MainWindowTest : public ui::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    sampMode = false;
    ChangeVersion(false);
    showMessages = true;
    ui::app().createForm(mainfrm);
  }
  void TearDown() override {
    mainfrm = nullptr;
    UiTest::TearDown();
  }
};

}  // namespace quarnel::test
