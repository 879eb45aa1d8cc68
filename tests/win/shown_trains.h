// The trains dialog shown over the program's windows, as the main window shows it, with a
// settings file of the test's own.
#pragma once

#include "shown_forms.h"
#include "tools/trains/trains.h"
#include "ui/application.h"

namespace wintest {

class ShownTrainsTest : public ShownFormsTest {
 protected:
  explicit ShownTrainsTest(const wchar_t* iniName) : iniName_(iniName) {}
  void SetUp() override {
    startForms(iniName_);
    ui::app().createForm(quarnel::trainfrm);
    quarnel::trainfrm->show();
    pump(300);
  }
  void TearDown() override {
    quarnel::trainfrm = nullptr;
    ShownFormsTest::TearDown();
  }

 private:
  const wchar_t* iniName_;
};

}  // namespace wintest
