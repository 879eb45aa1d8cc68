// The train compositions dialog under the window system: a real tree control with the 16
// train types and their 15 cars each, the model box beside "Model:", and its texts in both
// languages. QUARNEL_SHOW_MS keeps each language on screen that long (for screenshots).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "info/info.h"
#include "shown_forms.h"
#include "main/texts.h"
#include "main/units.h"
#include "platform/win32/wstr.h"
#include "tools/trains/trains.h"
#include "ui/application.h"

namespace {

class WinTrainDialog : public wintest::ShownFormsTest {
 protected:
  void SetUp() override {
    startForms(L"trains_test.ini");
    ui::app().createForm(quarnel::trainfrm);
    quarnel::trainfrm->show();
    pump(300);
  }
  void TearDown() override {
    quarnel::trainfrm = nullptr;
    ShownFormsTest::TearDown();
  }
};

