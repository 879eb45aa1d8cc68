// The playlist editor's file work on the simulated desktop (a real folder on the disk): the
// folder search over a tree of 10,000 files in 1,000 folders (a quarter of them tracks of
// each kind, and one file in ten something else), and the user-track pair of 5,000 tracks
// saved and loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "tools/playlist/foldersearch.h"
#include "tools/playlist/usertracks.h"

namespace {

class Desk {
 public:
  Desk() {
    dir_ = std::filesystem::temp_directory_path() /
           ("quarnel-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    sim_ = std::make_unique<sim::SimPlatform>(dir_.string());
    plat::install(sim_->platform());
  }
  ~Desk() {
    plat::install({});
    sim_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string host(const std::string& path) const { return sim_->hostPath(path); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<sim::SimPlatform> sim_;
};

// 1,000 folders: ten under the root, ten under each of those, nine under each of these; ten
// files in every folder. Written straight to the host, as a user's music folder is there.
void makeTree(const Desk& desk) {
  const char* kinds[] = {".mp3", ".wma", ".ogg", ".wav", ".txt"};
  std::vector<std::string> folders;
  const std::string root = "C:\\Music\\";
  for (int a = 0; a < 10; ++a) {
    const std::string fa = root + "Artist " + std::to_string(a) + "\\";
    folders.push_back(fa);
    for (int b = 0; b < 10; ++b) {
      const std::string fb = fa + "Album " + std::to_string(b) + "\\";
      folders.push_back(fb);
      for (int c = 0; c < 8; ++c) folders.push_back(fb + "Disc " + std::to_string(c) + "\\");
    }
  }
  folders.push_back(root);  // 10 + 100 + 800 + 1 = 911; make up the rest at the root
  for (int d = 0; folders.size() < 1000; ++d) folders.push_back(root + "Single " + std::to_string(d) + "\\");
  int n = 0;
  for (const std::string& folder : folders) {
    std::filesystem::create_directories(desk.host(folder));
    for (int f = 0; f < 10; ++f, ++n)
      std::ofstream(desk.host(folder + "Track " + std::to_string(f) + kinds[n % 10 == 9 ? 4 : n % 4]));
  }
}

void BM_FolderSearch(benchmark::State& state) {
  Desk desk;
  makeTree(desk);
  const quarnel::FolderSearch search{"C:\\Music", {"*.mp3", "*.wma", "*.ogg", "*.wav"}, true};
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    quarnel::searchFolder(search, [&](const quarnel::FoundFile&) { ++found; });
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FolderSearch)->Unit(benchmark::kMillisecond);

std::vector<std::string> tracks(int count) {
  const char* kinds[] = {".mp3", ".wma", ".ogg", ".wav"};
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i)
    out.push_back("C:\\Users\\Player\\Music\\Artist " + std::to_string(i % 97) + "\\Album " +
                  std::to_string(i % 13) + "\\" + std::to_string(i) + " - Track" + kinds[i % 4]);
  return out;
}

void BM_SaveDat(benchmark::State& state) {
  Desk desk;
  plat::files().createDirectory("C:\\User Files");
  const auto list = tracks(5000);
  for (auto _ : state) {
    const auto unheld = quarnel::saveUserTracks("C:\\User Files\\sa-ufiles.dat", list);
    benchmark::DoNotOptimize(unheld);
  }
}
BENCHMARK(BM_SaveDat)->Unit(benchmark::kMillisecond);

void BM_LoadDat(benchmark::State& state) {
  Desk desk;
  plat::files().createDirectory("C:\\User Files");
  if (quarnel::saveUserTracks("C:\\User Files\\sa-ufiles.dat", tracks(5000))) {
    state.SkipWithError("the list was refused");
    return;
  }
  std::size_t loaded = 0;
  for (auto _ : state) loaded = quarnel::loadUserTracks("C:\\User Files\\sa-ufiles.dat")->size();
  state.counters["tracks"] = static_cast<double>(loaded);
}
BENCHMARK(BM_LoadDat)->Unit(benchmark::kMillisecond);

}  // namespace
