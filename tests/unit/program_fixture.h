// The whole program started on the simulated desktop, its ten windows created; a modal form
// runs the steps the test queued (one after the other, until a step ends the form or none
// is left, which cancels it).
//
//   steps = {[&] { deffrm->okbtn.userClick(); }};
//   infofrm->row(14).keyLabel->userDblClick();   // the dialog shows, then OK ends it
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/program.h"
#include "ui_fixture.h"

namespace test {

class ProgramTest : public ui::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui::app().setModalLoop([this](ui::Form& form) {
      while (!steps.empty() && form.modalResult() == ui::mrNone && !ui::app().terminated()) {
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
      }
    });
    ASSERT_TRUE(quarnel::ProgramStart());
    started_ = true;
    sim_->takeLog();
  }
  void TearDown() override {
    if (started_) quarnel::ProgramEnd();
    UiTest::TearDown();
  }

  // What the program did since the last call, as the simulation logs it.
  std::vector<std::string> log() { return sim_->takeLog(); }

  void answer(plat::MsgResult result) { sim_->queueAnswer({result, std::nullopt}); }

  std::deque<std::function<void()>> steps;

 private:
  bool started_ = false;
};

}  // namespace test
