// A fresh simulated platform, a fresh application and a virtual clock that shares the
// simulation's time, for the control-model tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim_fixture.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace ui::test {

class UiTest : public ::test::SimTest<> {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    app().reset();
    app().setModalLoop(nullptr);
    clock_ = std::make_unique<VirtualClock>([this] { return sim_->now(); },
                                            [this](std::uint64_t ms) { sim_->advance(ms); });
    setTimerHost(clock_.get());
  }
  void TearDown() override {
    app().reset();
    app().setModalLoop(nullptr);
    setTimerHost(nullptr);
    clock_.reset();
    SimTest::TearDown();
  }

  // The message boxes shown since the last call, as the simulation logs them.
  std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const std::string& line : sim_->takeLog())
      if (line.rfind("msgbox ", 0) == 0) out.push_back(line);
    return out;
  }

  std::unique_ptr<VirtualClock> clock_;
};

}  // namespace ui::test
