// The playlist's pair as the player saves and opens it in the game's own user folder: a Save
// killed before each of its file calls, over a whole pair or what an earlier killed save (of
// this build or of the one before) left, while another program holds a file of the pair, its
// marker or a leftover, in each way it can share it. After the next start both names hold the
// old pair or the new one whole, as the game reads them, and the player opens it by its name
// with the Open dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "main/units.h"
#include "pair_cell.h"
#include "program_fixture.h"
#include "tools/playlist/playlist.h"
#include "tools/playlist/usertracks.h"
#include "ui/application.h"

namespace quarnel {
namespace {

using ::test::PairCell;
using ::test::pairCellFault;
using ::test::show;
using ::test::Tracks;
using Folder = std::map<std::string, std::string>;
using Share = sim::SimFiles::Share;

Folder pairOf(const Tracks& tracks) {
  const auto files = encodeUserTracks(tracks, 1252);
  return {{"sa-ufiles.dat", files.paths}, {"sa-utrax.dat", files.index}};
}

class PlaylistPairTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::create_directories(host());
  }

  std::filesystem::path host() const { return sim_->hostPath(folder_); }
  Folder snapshot() const {
    Folder out;
    for (const auto& entry : std::filesystem::directory_iterator(host())) {
      std::ifstream in(entry.path(), std::ios::binary);
      out[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
  }
  void restore(const Folder& files) {
    for (const auto& entry : std::filesystem::directory_iterator(host()))
      std::filesystem::remove_all(entry.path());
    for (const auto& [name, bytes] : files) std::ofstream(host() / name, std::ios::binary) << bytes;
  }

  // What the game reads when it starts: the list the two names hold, nothing when they do
  // not hold a pair.
  std::optional<Tracks> gameReads() const {
    const Folder now = snapshot();
    const auto paths = now.find("sa-ufiles.dat"), index = now.find("sa-utrax.dat");
    if (paths == now.end() || index == now.end()) return std::nullopt;
    return decodeUserTracks(paths->second, index->second, 1252);
  }

  // The program ends (a killed one writes nothing more) and starts again, as the player
  // starts it.
  void restart() {
    ProgramEnd();
    ui::app().reset();
    resetAllUnits();
    sim_->programEnded();
    ui::app().setModalLoop([this](ui::Form& form) {
      while (!steps.empty() && form.modalResult() == ui::mrNone && !ui::app().terminated()) {
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
      }
    });
    ASSERT_TRUE(ProgramStart());
    log();
  }

  // The Save button over the list's own file, with `tracks` in the list; what it told.
  std::string save(const Tracks& tracks) {
    playfrm->datList.setItems(tracks);
    playHasFile = true;
    playFileName = paths_;
    playModified = true;
    log();
    playfrm->get<ui::SpeedButton>("savebtn").userClick();
    const std::vector<std::string> told = boxes();
    return told.empty() ? "" : told.front();
  }
  // The Open button, the dialog answered with the path file; the list it shows then, nothing
  // when the window kept the list it had.
  std::optional<Tracks> open() {
    playfrm->datList.setItems({"<before the open>"});
    playModified = false;
    sim_->queueAnswer({plat::MsgResult::Ok, paths_});
    log();
    playfrm->get<ui::SpeedButton>("openbtn").userClick();
    const Tracks shown = playfrm->datList.items();
    if (shown == Tracks{"<before the open>"}) return std::nullopt;
    return shown;
  }
  static std::string unableToWrite(const std::string& file) {
    return "msgbox \"Quarnel\" " + sim::quoted("Unable to write to " + file + ".") + " -> ok";
  }

  // The states a Save of B over a whole pair of A leaves when killed before each of its file
  // calls, the whole pair first; then those a save of the build before left (its new files
  // written, the old ones set aside, its marker, then the new ones moved in and the rest
  // removed), each once.
  std::vector<Folder> earlierStates() {
    restore({});
    EXPECT_EQ(save(kA), "");
    const Folder whole = snapshot();
    std::vector<Folder> states = {whole};
    const auto add = [&](const Folder& f) {
      if (std::find(states.begin(), states.end(), f) == states.end()) states.push_back(f);
    };
    for (int step = 0;; ++step) {
      restore(whole);
      sim_->killAfter(step);
      save(kB);
      const bool killed = sim_->killed();
      sim_->killAfter(std::nullopt);
      if (!killed) break;
      add(snapshot());
    }
    for (const Folder& f : earlierBuildStates()) add(f);
    return states;
  }
  // The folder after each step of the build before's save of B over A.
  std::vector<Folder> earlierBuildStates() const {
    const auto a = encodeUserTracks(kA, 1252), b = encodeUserTracks(kB, 1252);
    Folder f = pairOf(kA);
    std::vector<Folder> out;
    const std::vector<std::function<void()>> steps = {
        [&] { f["sa-ufiles.dat.new~"] = b.paths; },
        [&] { f["sa-utrax.dat.new~"] = b.index; },
        [&] { f["sa-ufiles.dat.old~"] = a.paths, f.erase("sa-ufiles.dat"); },
        [&] { f["sa-utrax.dat.old~"] = a.index, f.erase("sa-utrax.dat"); },
        [&] { f["sa-utrax.dat.commit~"] = "sa-ufiles.dat\n"; },
        [&] { f["sa-ufiles.dat"] = b.paths, f.erase("sa-ufiles.dat.new~"); },
        [&] { f["sa-utrax.dat"] = b.index, f.erase("sa-utrax.dat.new~"); },
        [&] { f.erase("sa-ufiles.dat.old~"); },
        [&] { f.erase("sa-utrax.dat.old~"); },
    };
    for (const auto& step : steps) {
      step();
      out.push_back(f);
    }
    return out;
  }

  // One cell: a Save of C from `state` (in which the game reads `before`) while `held` is
  // held with `share` (when it is there), killed before file call `killStep` (none: never);
  // the next start with the holder there and an Open; the next start after it let go, what
  // the game reads and the Open. Then a Save of D from what the cell's save left writes its
  // own pair alone. Whether the save was killed.
  bool cell(const Folder& state, const Tracks& before, const std::string& held, Share share,
            std::optional<int> killStep, std::vector<std::string>& faults,
            const std::string& what) {
    restore(state);
    const std::string heldPath = held.empty() ? "" : folder_ + held;
    const bool holding = !held.empty() && plat::files().fileExists(heldPath);
    if (holding) sim_->holdFile(heldPath, share);
    sim_->killAfter(killStep);
    const std::string told = save(kC);
    const bool killed = sim_->killed();
    sim_->killAfter(std::nullopt);
    const bool ok = !killed && told.empty() && !playModified;
    const Folder left = snapshot();
    // Whenever the program stops, each name holds a whole file: the one it held, the one
    // of the pair the state commits, or the new one (a state of the build before may lack
    // one till it is settled).
    if (state.count("sa-ufiles.dat") && state.count("sa-utrax.dat")) {
      const auto old = encodeUserTracks(before, 1252), fresh = encodeUserTracks(kC, 1252);
      const auto holds = [&](const char* name, const std::string& a, const std::string& b) {
        const auto it = left.find(name);
        return it != left.end() && (it->second == state.at(name) || it->second == a || it->second == b);
      };
      if (!holds("sa-ufiles.dat", old.paths, fresh.paths) ||
          !holds("sa-utrax.dat", old.index, fresh.index))
        faults.push_back(what + "a name holds no whole file of either pair after the save");
    }

    restart();
    const std::optional<Tracks> whileHeld = open();
    sim_->releaseAllFiles();  // the holder lets go, wherever a rename took its file
    restart();
    const std::optional<Tracks> gameRead = gameReads();
    const std::optional<Tracks> loaded = open();
    if (gameRead != loaded)
      faults.push_back(what + "the game reads " + show(gameRead) + ", the Open gives " + show(loaded));
    std::string toldText;
    for (const std::string& file : {paths_, index_})
      if (told == unableToWrite(file)) toldText = "Unable to write to " + file;
    const PairCell c{what,     before,   kC,        killed, ok, toldText, {paths_, index_},
                     whileHeld, loaded, snapshot() == pairOf(loaded.value_or(Tracks{"<none>"}))};
    if (const std::optional<std::string> fault = pairCellFault(c)) faults.push_back(*fault);

    restore(left);
    if (!save(kD).empty() || snapshot() != pairOf(kD))
      faults.push_back(what + "the next save does not leave its own pair alone");
    return killed;
  }

  static std::string report(const std::vector<std::string>& faults) {
    if (faults.empty()) return "";
    return std::to_string(faults.size()) + " faults, the first: " + faults.front() +
           (faults.size() > 1 ? "\nthe last: " + faults.back() : "");
  }

  const std::string folder_ = Tplayfrm::GetMyDocDir();
  const std::string paths_ = folder_ + "sa-ufiles.dat";
  const std::string index_ = trackIndexFile(paths_);
  const Tracks& kA = ::test::kPairA;
  const Tracks& kB = ::test::kPairB;
  const Tracks& kC = ::test::kPairC;
  const Tracks& kD = ::test::kPairD;
};

// Every cell of the table: each earlier state, each file of it (or none) held in each way,
// and the save killed before each of its file calls or not at all.
TEST_F(PlaylistPairTest, EveryCellEndsWithTheOldPairOrTheNewUnderBothNames) {
  const std::vector<Folder> earlier = earlierStates();
  ASSERT_GT(earlier.size(), 10u);

  std::vector<std::string> faults;
  int cells = 0;
  for (std::size_t e = 0; e < earlier.size(); ++e) {
    const std::string state = "earlier state " + std::to_string(e);
    restore(earlier[e]);
    restart();
    const std::optional<Tracks> before = gameReads();
    if (!(before == kA || before == kB) || snapshot() != pairOf(before.value_or(Tracks{}))) {
      faults.push_back(state + ": the next start leaves " + show(before));
      continue;
    }
    struct Holder {
      std::string file;
      Share share;
      std::string what;
    };
    std::vector<Holder> holders = {{"", Share::none, "no holder"}};
    std::vector<std::string> names = {"sa-ufiles.dat", "sa-utrax.dat", "sa-utrax.dat.commit~"};
    for (const auto& [name, bytes] : earlier[e])
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (const std::string& name : names)
      for (const auto& [share, how] : {std::pair{Share::none, " held"},
                                       {Share::readWrite, " held, sharing writes"},
                                       {Share::readDelete, " held, sharing deletion"}})
        holders.push_back({name, share, name + how});
    for (const Holder& h : holders) {
      if (!h.file.empty() && !earlier[e].count(h.file)) continue;
      // Every kill over the whole pair; over the other states the whole save.
      for (int step = 0;; ++step) {
        ++cells;
        const std::optional<int> kill = e == 0 ? std::optional<int>(step) : std::nullopt;
        const std::string what = state + ", " + h.what +
                                 (kill ? ", killed before call " + std::to_string(step + 1) : "") +
                                 ": ";
        if (!cell(earlier[e], *before, h.file, h.share, kill, faults, what)) break;
      }
    }
  }
  std::printf("playlist pair table: %d cells over %zu earlier states\n", cells, earlier.size());
  EXPECT_EQ(report(faults), "");
}

}  // namespace
}  // namespace quarnel
