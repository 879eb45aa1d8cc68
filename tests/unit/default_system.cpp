// A test that installs no platform of its own runs with the simulated system installed: the
// readers and writers it calls with a code page of their own convert their 8-bit text as
// the system converts it, at the system's defaults (decimal point, code page 1252).
#include <gtest/gtest.h>

#include <memory>

#include "platform/platform.h"
#include "platform/sim/system.h"

namespace {

class SystemForEveryTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    if (plat::current().system) return;
    system_ = std::make_unique<sim::SimSystem>(log_);  // fresh settings for every test
    plat::Platform platform;
    platform.system = system_.get();
    plat::install(platform);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (system_ && plat::current().system == system_.get()) plat::install({});
    system_.reset();
  }

 private:
  sim::EventLog log_;
  std::unique_ptr<sim::SimSystem> system_;
};

[[maybe_unused]] const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SystemForEveryTest);
  return true;
}();

}  // namespace
