// A simulated desktop installed as the platform, over a fresh host folder that is removed
// afterwards, and every unit's state at its start values, so that tests pass in any order.
// `Sim` may be a SimPlatform with overrides of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "main/units.h"
#include "platform/sim/sim_platform.h"

namespace test {

template <class Sim = sim::SimPlatform>
class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("quarnel-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    sim_ = std::make_unique<Sim>(dir_.string());
    plat::install(sim_->platform());
    quarnel::resetAllUnits();
  }
  void TearDown() override {
    // Kept game handles close through the platform that opened them, before it goes.
    plat::install(sim_->platform());
    quarnel::resetAllUnits();
    plat::install({});
    sim_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  std::unique_ptr<Sim> sim_;
};

}  // namespace test
