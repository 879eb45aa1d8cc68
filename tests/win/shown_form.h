// A Windows test of one form of its own, shown through the Win32 view: the form is made,
// prepared (prepare(), what the test needs in the model before the windows exist) and shown
// before each test and gone after it, and pump() lets the windows work.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "pump.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"

namespace wintest {

template <class FormType, class Base = testing::Test>
class ShownFormTest : public Base {
 protected:
  void SetUp() override {
    ui::app().reset();
    gui_ = std::make_unique<ui::win32::Win32Ui>(GetModuleHandleW(nullptr));
    ui::app().createForm(form_);
    prepare();
    form_->show();
    pump(200);
  }
  void TearDown() override {
    ui::app().reset();
    gui_.reset();
  }
  virtual void prepare() {}
  // Handles what waits in the queue; for `ms` milliseconds at least.
  void pump(DWORD ms = 0) { pumpWindows(*gui_, ms); }
  HWND hwnd(const ui::Control& c) { return gui_->view().windowOf(c); }

  std::unique_ptr<ui::win32::Win32Ui> gui_;
  FormType* form_ = nullptr;
};

}  // namespace wintest
