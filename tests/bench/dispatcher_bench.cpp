// The dispatcher's tick over the simulated platform, with the whole program started and the
// game in front: an idle tick (no hotkey down, every row of the chain tested) and a tick in
// which the last row of the chain fires. The tick period is 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dispatcher/dispatcher.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "main/keyinput.h"
#include "main/main.h"
#include "main/program.h"
#include "main/units.h"
#include "platform/sim/sim_platform.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace quarnel {
namespace {

void noAction(RowCall&) {}

// The program on a simulated desktop with the game of version 1.0 in front and every row
// enabled; the timers stopped, so that only the ticks the benchmark runs happen.
class Program {
 public:
  Program() {
    dir_ = std::filesystem::temp_directory_path() /
           ("quarnel-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    sim_ = std::make_unique<sim::SimPlatform>(dir_.string());
    plat::install(sim_->platform());
    resetAllUnits();
    ui::app().reset();
    clock_ = std::make_unique<ui::VirtualClock>([this] { return sim_->now(); },
                                                [this](std::uint64_t ms) { sim_->advance(ms); });
    ui::setTimerHost(clock_.get());
    ProgramStart();
    infofrm->SelectAllChecks();
    telfrm->Check215.setChecked(true);
    telfrm->Check363.setChecked(true);
    ChangeVersion(false);
    sim_->startGame(false, false);
    ui::setTimerHost(nullptr);
  }
  ~Program() {
    ProgramEnd();
    ui::app().reset();
    resetAllUnits();
    plat::install({});
    sim_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  sim::SimPlatform& sim() { return *sim_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<sim::SimPlatform> sim_;
  std::unique_ptr<ui::VirtualClock> clock_;
};

// Every row of the chain with an action, so that an idle tick tests all of them; the last
// row keeps its own.
std::vector<ChainLink> everyRowActing() {
  std::vector<ChainLink> chain;
  for (const ChainRow& row : chainRows()) chain.push_back({row, noAction});
  chain.back().action = rowAction(chain.back().row.slot);
  return chain;
}

void BM_IdleTickEveryRowTested(benchmark::State& state) {
  Program program;
  const std::vector<ChainLink> chain = everyRowActing();
  program.sim().setKey(dik::W, true);  // playing, no hotkey
  for (auto _ : state) DispatcherTick(*mainfrm, chain);
  state.counters["rows"] = static_cast<double>(chain.size());
}
BENCHMARK(BM_IdleTickEveryRowTested);

void BM_IdleTickOfTheProgram(benchmark::State& state) {
  Program program;
  program.sim().setKey(dik::W, true);
  int acting = 0;
  for (const ChainLink& link : dispatcherChain()) acting += link.action != nullptr;
  for (auto _ : state) DispatcherTick(*mainfrm);
  state.counters["rows"] = acting;  // the rows whose actions are there
}
BENCHMARK(BM_IdleTickOfTheProgram);

void BM_TickWithTheLastRowFiring(benchmark::State& state) {
  Program program;
  const std::vector<ChainLink> chain = everyRowActing();
  const THotkey last = hotkeys[chain.back().row.slot];
  program.sim().setKey(firstKeyOf(last), true);
  program.sim().setKey(mainKeyOf(last), true);
  for (auto _ : state) DispatcherTick(*mainfrm, chain);
  if (cheatStr.empty()) state.SkipWithError("the last row did not fire");
}
BENCHMARK(BM_TickWithTheLastRowFiring);

}  // namespace
}  // namespace quarnel
