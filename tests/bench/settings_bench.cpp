// The cheat panel's shut-down write of the settings file: every key of "Main" it owns with
// "Info" and "CustomColors" into a file that holds them all already (the usual end of a
// run), and the same into a file grown to 8 MB by keys of others, where a write per key
// would have re-read and rewritten the whole file some 600 times.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "info/info.h"
#include "info/settingsfile.h"
#include "main/main.h"
#include "main/units.h"
#include "platform/sim/sim_platform.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/inifile.h"

namespace quarnel {
namespace {

struct MainStandIn : ui::Form {
  MainStandIn() : ui::Form("mainfrm") {}
};

// The panel on the simulated desktop, over a settings file of `extraBytes` more.
class Panel {
 public:
  explicit Panel(std::size_t extraBytes) {
    dir_ = std::filesystem::temp_directory_path() /
           ("quarnel-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    sim_ = std::make_unique<sim::SimPlatform>(dir_.string());
    plat::install(sim_->platform());
    resetAllUnits();
    settingsFile = plat::files().programDirectory() + "Quarnel_Settings.ini";
    std::string others = "[Others]\r\n";
    for (int i = 0; others.size() < extraBytes; ++i)
      others += "Key" + std::to_string(i) + "=" + std::string(40, 'x') + "\r\n";
    if (extraBytes) plat::files().writeFile(settingsFile, others);
    ui::app().reset();
    static MainStandIn* main;
    ui::app().createForm(main);
    ui::app().createForm(telfrm);
    ui::app().createForm(infofrm);
    write();  // the file holds every key from now on
  }
  ~Panel() {
    ui::app().reset();
    infofrm = nullptr;
    telfrm = nullptr;
    resetAllUnits();
    plat::install({});
    sim_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void write() {
    ui::IniFile ini(settingsFile);
    PanelSettings(*infofrm).writeShutdown(ini);
    ini.updateFile();
  }
  std::size_t fileSize() { return plat::files().fileSize(settingsFile).value_or(0); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<sim::SimPlatform> sim_;
};

void BM_ShutdownSettingsWrite(benchmark::State& state) {
  Panel panel(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) panel.write();
  state.counters["fileBytes"] = static_cast<double>(panel.fileSize());
}
BENCHMARK(BM_ShutdownSettingsWrite)->Arg(0)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnel
