// The teleporter's list file with 10,000 points in 500 categories (20 each, names of Latin and
// Cyrillic letters): writing the tree to the file's bytes, reading the bytes into the tree,
// and the sort of every level that follows an open. Each stays far below 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/sim/sim_platform.h"
#include "tools/teleporter/telfile.h"
#include "tools/teleporter/teltree.h"
#include "ui/controls.h"

namespace quarnel {
namespace {

// Sets up a simulated desktop and a teleporter tree of 500 categories with 20 points each, then
// keeps the file bytes written from that tree so the read and sort benchmarks all start from the
// same input.
class List {
 public:
  List() {
    // The folder under the temp directory takes a random number in its name, so each List works in
    // a folder of its own, and the destructor removes it whole.
    dir_ = std::filesystem::temp_directory_path() /
           ("quarnel-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    sim_ = std::make_unique<sim::SimPlatform>(dir_.string());
    plat::install(sim_->platform());
    // The form owns the tree, and `tree` only points into it, so the pointer is valid only while
    // `form_` lives.
    form_ = std::make_unique<ui::Form>("telfrm");
    tree = &form_->add<ui::Tree>("Tree");
    wireTelTree(*tree);
    // A fixed seed gives the same names and coordinates on every run, so timings can be compared
    // between runs.
    std::mt19937 random(26);
    for (int c = 0; c < 500; ++c) {
      // Odd categories get a Cyrillic name and even ones a Latin name; with only 1000 possible
      // numbers, names can repeat.
      TTelNodeData category{true,
                            (c % 2 ? "Район " : "District ") + std::to_string(random() % 1000)};
      ui::TreeNode* node = addTelNode(*tree, nullptr, category);
      for (int p = 0; p < 20; ++p) {
        // Points with p of 0, 3, 6 and so on get a Cyrillic name. The coordinates run from -3000.5
        // to 2998.5 and -3000.25 to 2998.75, the third value from 0.1 to 99.1, the angle from 0 to
        // 359 and the last field from 0 to 17.
        TTelNodeData point{false,
                           (p % 3 ? "Point " : "Точка ") + std::to_string(random() % 100000),
                           static_cast<float>(random() % 6000) - 3000.5f,
                           static_cast<float>(random() % 6000) - 3000.25f,
                           static_cast<float>(random() % 100) + 0.1f,
                           static_cast<float>(random() % 360),
                           static_cast<std::int32_t>(p % 18)};
        addTelNode(*tree, node, point);
      }
    }
    // Written once here, these bytes are the input of the read and sort benchmarks, and their size
    // is the write benchmark's counter.
    bytes = writeTreeFile(treeItems(*tree));
  }
  ~List() {
    // The form goes first, while the simulated platform is still installed; the platform is
    // uninstalled before the sim it came from is destroyed.
    form_.reset();
    plat::install({});
    sim_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  ui::Tree* tree = nullptr;
  std::string bytes;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<sim::SimPlatform> sim_;
  std::unique_ptr<ui::Form> form_;
};

void BM_TeleporterWriteList(benchmark::State& state) {
  List list;
  // Each iteration collects the items from the tree and serialises them again.
  for (auto _ : state) benchmark::DoNotOptimize(writeTreeFile(treeItems(*list.tree)));
  state.counters["bytes"] = static_cast<double>(list.bytes.size());
}
BENCHMARK(BM_TeleporterWriteList)->Unit(benchmark::kMillisecond);

void BM_TeleporterReadList(benchmark::State& state) {
  List list;
  // Every iteration loads the same bytes into the same tree; the counter is read from the tree
  // after the last load.
  for (auto _ : state) loadTreeBytes(*list.tree, list.bytes);
  state.counters["points"] = pointCount(*list.tree);
}
BENCHMARK(BM_TeleporterReadList)->Unit(benchmark::kMillisecond);

void BM_TeleporterSortList(benchmark::State& state) {
  List list;
  for (auto _ : state) {
    // The reload is left out of the timing, and it gives every sort the file's order rather than
    // an already sorted tree.
    state.PauseTiming();
    loadTreeBytes(*list.tree, list.bytes);
    state.ResumeTiming();
    list.tree->sort(nullptr, 0, ui::SortDirection::Ascending);
  }
}
BENCHMARK(BM_TeleporterSortList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnel
