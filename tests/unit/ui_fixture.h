// A fresh simulated platform, a fresh application and a virtual clock that shares the
// simulation's time, for the control-model tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace ui::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("quarnel-ui-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    sim_ = std::make_unique<sim::SimPlatform>(dir_.string());
    plat::install(sim_->platform());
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
    plat::install({});
    sim_.reset();
    std::filesystem::remove_all(dir_);
  }

  // The message boxes shown since the last call, as the simulation logs them.
  std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const std::string& line : sim_->takeLog())
      if (line.rfind("msgbox ", 0) == 0) out.push_back(line);
    return out;
  }

  std::filesystem::path dir_;
  std::unique_ptr<sim::SimPlatform> sim_;
  std::unique_ptr<VirtualClock> clock_;
};

}  // namespace ui::test
