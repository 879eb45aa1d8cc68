// Every save of the program, made as the player makes it (the window's button, the hotkey row,
// the exit), against a kill at each of its steps, a disk with room for only part of what it
// writes and the ways the system refuses a file: a fresh start finds each file whole, the old
// one or the new, the user-track pair the old pair or the new; a save that did not land leaves
// the window as it was and is told to the player exactly once.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dispatcher/dispatcher.h"
#include "dispatcher/hud/hudlayout.h"
#include "dispatcher/shotfiles.h"
#include "platform/sim/gameimage.h"
#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "info/definebtn.h"
#include "info/hotkeys.h"
#include "main/coords.h"
#include "main/keycodes.h"
#include "tools/garageed/garageed.h"
#include "tools/garageed/storedcar.h"
#include "tools/playlist/playlist.h"
#include "tools/playlist/usertracks.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "tools/teleporter/teltree.h"
#include "ui/application.h"
#include "ui/guard.h"

namespace quarnel::test {
namespace {

namespace fs = std::filesystem;

class FileSaves;

// A save of the program: `save(version)` brings the program to the state of that version (1:
// the old file's, 2: the new one's) and saves as the player does.
struct Writer {
  const char* what;
  std::vector<std::string> files;  // in the program's folder
  std::function<void(FileSaves&, int version)> save;
  // How often the player was told, from what the program did during the save: by default
  // its message boxes.
  std::function<int(const Log&)> told = nullptr;
  // What the window shows of the save, which a save that did not land leaves as it was.
  std::function<std::string(FileSaves&)> shows = nullptr;
  std::function<void()> start = nullptr;  // what a fresh start does before reading the files
  bool exits = false;                     // the save is the program's end
};

using Bytes = std::map<std::string, std::optional<std::string>>;

int boxesIn(const Log& log) {
  int boxes = 0;
  for (const std::string& line : log) boxes += line.starts_with("msgbox ");
  return boxes;
}

// The game's messages with this text.
std::function<int(const Log&)> gameMessages(const std::string& text) {
  return [text](const Log& log) {
    std::string bytes = text;
    bytes.push_back('\0');
    const std::string hex = sim::hexBytes(bytes.data(), bytes.size());
    int n = 0;
    for (const std::string& line : log)
      n += line.starts_with("write ") && line.ends_with(" " + hex);
    return n + boxesIn(log);
  };
}

std::vector<std::string> trackList(int version) {
  std::vector<std::string> tracks;
  for (int i = 0; i < 60 * version; ++i) tracks.push_back("C:\\Music\\track" + std::to_string(i) + ".mp3");
  return tracks;
}

class FileSaves : public DispatcherTest {
 public:
  void SetUp() override {
    DispatcherTest::SetUp();
    shotClock = [] { return plat::LocalTime{2026, 5, 3, 7, 4, 9, 37}; };
    running_ = true;
  }
  void TearDown() override {
    if (!running_) startAgain();
    DispatcherTest::TearDown();
  }

  std::string path(const std::string& file) { return plat::files().programDirectory() + file; }
  using DispatcherTest::bind;
  using DispatcherTest::dir_;
  using DispatcherTest::log;
  using DispatcherTest::poke;
  using DispatcherTest::pressSlot;
  using DispatcherTest::sim_;
  using DispatcherTest::steps;

  // A file put by another program (the game's replay), outside what the program writes.
  void put(const std::string& path, const std::string& bytes) {
    const fs::path host = sim_->hostPath(path);
    fs::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << bytes;
  }

  // A row on F6 alone, pressed for one tick.
  void press(int slot) {
    bind(slot, makeHotkey(dik::F6, dik::F6));
    pressSlot(slot);
  }
  // The end of the program: the windows destroyed, each writing its settings.
  void end() {
    ProgramEnd();
    running_ = false;
  }
  void startAgain() {
    ui::app().reset();
    sim_->releaseMutexes();
    ASSERT_TRUE(ProgramStart());
    running_ = true;
    mainfrm->Timer5.setEnabled(false);
    infofrm->SelectAllChecks();
    log();
  }
  bool running() const { return running_; }

  Bytes bytesOf(const Writer& w) {
    Bytes out;
    for (const std::string& name : w.files) {
      if (fs::is_directory(dir_ / name)) {
        out[name] = "<folder>";
        continue;
      }
      std::ifstream in(dir_ / name, std::ios::binary);
      out[name] = in ? std::optional(std::string(std::istreambuf_iterator<char>(in), {}))
                     : std::nullopt;
    }
    return out;
  }
  // The writer's files as `files` holds them, and no leftover of an earlier save.
  void restore(const Bytes& files) {
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().ends_with("~")) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) {
      fs::remove_all(dir_ / name);
      if (bytes) std::ofstream(dir_ / name, std::ios::binary) << *bytes;
    }
  }
  std::vector<std::string> leftovers() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().ends_with("~")) names.push_back(entry.path().filename());
    return names;
  }
  // The old and the new files of a writer, each saved over the folder without them.
  std::pair<Bytes, Bytes> versions(const Writer& w) {
    if (!running_) startAgain();
    Bytes none;
    for (const std::string& f : w.files) none[f] = std::nullopt;
    restore(none);
    w.save(*this, 1);
    if (!running_) startAgain();
    const Bytes old = bytesOf(w);
    // The new files as a save over the old ones makes them, from the state a save of this
    // version left (a window keeps what its last save showed).
    for (int twice = 0; twice < 2; ++twice) {
      restore(old);
      w.save(*this, 2);
      if (!running_) startAgain();
    }
    const Bytes fresh = bytesOf(w);
    for (const auto& [name, bytes] : old) {
      if (bytes != fresh.at(name)) return {old, fresh};
    }
    ADD_FAILURE() << w.what << ": the two versions save the same files";
    return {old, fresh};
  }

  // One save of version 2 over the old files: what the player was told and what the window
  // showed before and after.
  struct Outcome {
    int told = 0;
    std::optional<std::string> before, after;
  };
  Outcome saveOver(const Writer& w) {
    if (!running_) startAgain();
    saving_ = &w;
    shown_.reset();
    log();
    ui::runGuarded([&] { w.save(*this, 2); });
    saving_ = nullptr;
    const Log done = log();
    Outcome out;
    out.told = w.told ? w.told(done) : boxesIn(done);
    out.before = shown_;
    if (w.shows && running_) out.after = w.shows(*this);
    return out;
  }
  // What a save that may not have landed must leave: the old files or the new ones, and
  // where the new ones are not there, the player told once and the window as it was.
  void expectOldOrNew(const Writer& w, const Bytes& old, const Bytes& fresh, const Outcome& outcome) {
    if (w.start) w.start();
    const Bytes found = bytesOf(w);
    EXPECT_TRUE(found == old || found == fresh);
    if (found != fresh) {
      EXPECT_EQ(outcome.told, 1);
      EXPECT_EQ(outcome.after, outcome.before);
    }
  }
  // The player's action that saves, once the window shows what it shows before it.
  void act(const std::function<void()>& action) {
    if (saving_ && saving_->shows) shown_ = saving_->shows(*this);
    action();
  }

 private:
  bool running_ = false;
  const Writer* saving_ = nullptr;
  std::optional<std::string> shown_;  // what the window showed before the action
};

// --- The saves ----------------------------------------------------------------------------------

// A garage of the game holding a car of `model`.
void parkIn(FileSaves& t, int garage, std::uint16_t model) {
  TStoredCar rec = kInitialCar;
  rec.model = model;
  const Addr at = gameAddrs.at(VersionedAddr{garageSlotAddress(garage, 0), VerOfs::ofs0});
  t.sim_->game()->memory->poke(at, &rec, sizeof rec);
}

// The HUD elements moved to places of their own: the first, or the first three.
void moveHud(int version) {
  GameHandle game = openGame();
  int n = 0;
  for (const HudElement& e : hudElements()) {
    if (n++ == (version == 1 ? 1 : 3)) break;
    redirect(game, e);
    HudPosition p = hudDefaults(e, screenWidth(game));
    p.x += 10.5f * static_cast<float>(version), p.y += 3;
    writePosition(game, e, p);
  }
}

std::string teleporterShows(FileSaves&) {
  return telfrm->caption() + "|" + std::to_string(telModified) + "|" + telFileName + "|" +
         std::to_string(telfrm->Tree.totalCount());
}

std::string playlistShows(FileSaves&) {
  std::string out = std::to_string(playModified) + "|" + playFileName;
  for (const std::string& item : playfrm->datList.items()) out += "|" + item;
  return out;
}

std::string garageShows(FileSaves&) {
  return std::to_string(garfrm->checkedGarage()) + "|" + garfrm->car(0).name->text() + "|" +
         garfrm->car(1).name->text();
}

std::vector<Writer> writers() {
  return {
      {"settings at the exit", {"Quarnel_Settings.ini"},
       [](FileSaves& t, int version) {
         infofrm->get<ui::SpinEdit>("moneySpin").setValue(version == 1 ? 1000 : 2000000);
         infofrm->frpedCheck->setChecked(version == 2);
         t.end();
       },
       nullptr, nullptr, nullptr, true},
      {"statistics editor's place at the exit", {"Quarnel_Settings.ini"},
       [](FileSaves& t, int version) {
         statsfrm->setLeft(100 * version);
         t.end();
       },
       nullptr, nullptr, nullptr, true},
      {"garage window's Save", {"cars.ggf"},
       [](FileSaves& t, int version) {
         parkIn(t, 4, 411);
         parkIn(t, 5, version == 1 ? 400 : 562);
         garfrm->garageButton(4).userClick();
         t.sim_->queueAnswer({plat::MsgResult::Ok, t.path("cars.ggf")});
         t.act([] { garfrm->savebtn.userClick(); });
       },
       nullptr, garageShows},
      {"garage quick slots", {"Quarnel_Garage.gar"},
       [](FileSaves&, int version) {
         garfrm->car(version - 1).name->userSetText(version == 1 ? "bus" : "infernus");
         (version == 1 ? garfrm->N1 : garfrm->N3).userClick();
       }},
      {"teleporter's Save", {"list.gtf2"},
       [](FileSaves& t, int version) {
         telfrm->Tree.clear();
         for (int i = 0; i < 50 * version; ++i)
           addTelNode(telfrm->Tree, nullptr, TTelNodeData{false, "Point " + std::to_string(i)});
         telFileName = t.path("list.gtf2");
         telModified = true;
         t.act([] { telfrm->savebtn.userClick(); });
       },
       nullptr, teleporterShows},
      {"HUD layout row", {"Quarnel_HUD.ini"},
       [](FileSaves& t, int version) {
         moveHud(version);
         t.press(332);  // Save a Position and Color of All Elements #1
       }},
      {"saved coordinates row", {"Quarnel_Coords.gtf"},
       [](FileSaves& t, int version) {
         t.poke(plat::kSeedPedMatrix + matrix::pos.offset, Vec3{100.5f * version, 200, 10});
         t.press(version == 1 ? 116 : 117);  // store point 1, then point 2
       }},
      {"screenshot row (F11)", {"Screenshot 3.5.2026 7-04-09-37.bmp"},
       [](FileSaves& t, int version) {
         saveDir = t.path("");
         shotFormat = 0;
         shotQuality = 7;
         t.sim_->setScreen(40 * version, 30);
         t.press(kScreenshotSlot);
       }},
      {"replay copy row (F12)", {"replay1.rep", "replay2.rep"},
       [](FileSaves& t, int version) {
         copyToDir = t.path("");
         t.put(gameReplayPath(), std::string(static_cast<std::size_t>(2000 * version), 'r'));
         t.press(kReplaySlot);
       },
       gameMessages("Cannot Copy Replay")},
      {"hotkey file (the key dialog's OK)", {"Quarnel_Keys.gtk"},
       [](FileSaves& t, int version) {
         t.bind(20, makeHotkey(version == 1 ? dik::F7 : dik::F8, version == 1 ? dik::F7 : dik::F8));
         t.steps = {[] { deffrm->okbtn.userClick(); }};
         infofrm->row(14).keyLabel->userDblClick();
       }},
      {"playlist window's Save", {"sa-ufiles.dat", "sa-utrax.dat"},
       [](FileSaves& t, int version) {
         playfrm->datList.clearItems();
         for (const std::string& track : trackList(version)) playfrm->datList.addItem(track);
         playFileName = t.path("sa-ufiles.dat");
         playHasFile = true;
         playModified = true;
         t.act([] { playfrm->get<ui::SpeedButton>("savebtn").userClick(); });
       },
       nullptr, playlistShows, [] { loadUserTracks("C:\\Quarnel\\sa-ufiles.dat"); }},
  };
}

// The program killed before each step of a save that changes the disk, for every writer and
// every step: a fresh start finds every file of the save as it was before it or as it saved
// it, all of them alike, and the pair's leftovers gone.
TEST_F(FileSaves, AKillAtEveryStepLeavesTheOldFilesOrTheNew) {
  int cells = 0;
  for (const Writer& w : writers()) {
    const auto [old, fresh] = versions(w);
    for (int step = 0;; ++step) {
      SCOPED_TRACE(std::string(w.what) + ", killed before step " + std::to_string(step + 1));
      restore(old);
      sim_->killAfter(step);
      saveOver(w);
      const bool killed = sim_->killed();
      sim_->killAfter(std::nullopt);
      ++cells;
      if (!w.start) {
        const Bytes left = bytesOf(w);
        EXPECT_TRUE(left == old || left == fresh);
      }
      if (w.start) w.start();
      const Bytes found = bytesOf(w);
      EXPECT_TRUE(found == old || found == fresh);
      if (w.start) {
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
      }
      if (!killed) {
        EXPECT_EQ(found, fresh);
        break;
      }
    }
  }
  std::printf("kill table: %d cells\n", cells);
}

// The disk full but for 0, 1, 2, ... blocks of 512 bytes, up to room for the whole new
// files: each writer leaves its old files whole or writes the new ones; when it did not, the
// window shows what it showed and the player is told once.
TEST_F(FileSaves, AFullDiskAtEverySizeLeavesTheOldFilesOrTheNew) {
  constexpr std::uint64_t kBlock = 512;
  int cells = 0;
  for (const Writer& w : writers()) {
    const auto [old, fresh] = versions(w);
    std::uint64_t size = 0;
    for (const auto& [name, bytes] : fresh) size += bytes ? bytes->size() : 0;
    for (std::uint64_t blocks = 0; blocks <= size / kBlock + 1; ++blocks) {
      SCOPED_TRACE(std::string(w.what) + ", " + std::to_string(blocks) + " blocks free");
      restore(old);
      sim_->setDiskFree(blocks * kBlock);
      const Outcome outcome = saveOver(w);
      sim_->setDiskFree(std::nullopt);
      ++cells;
      expectOldOrNew(w, old, fresh, outcome);
      if (blocks * kBlock >= size) {
        EXPECT_EQ(bytesOf(w), fresh);
      }
    }
  }
  std::printf("full-disk table: %d cells\n", cells);
}

// The ways the system refuses a file, for every file of every writer: held open by another
// program (sharing nothing, or reading and writing), read-only, a folder in its place, and
// the program's folder read-only. The old files stay whole or the new ones are written;
// when the save did not land, the window shows what it showed and the player is told once.
TEST_F(FileSaves, EveryRefusalKeepsTheOldFilesAndIsToldOnce) {
  struct Refusal {
    const char* what;
    void (*arrange)(FileSaves&, const std::string& file);
    void (*release)(FileSaves&, const std::string& file);
  };
  const Refusal refusals[] = {
      {"held, sharing nothing", [](FileSaves& t, const std::string& f) { t.sim_->holdFile(f, false); },
       [](FileSaves& t, const std::string& f) { t.sim_->releaseFile(f); }},
      {"held, sharing reading and writing",
       [](FileSaves& t, const std::string& f) { t.sim_->holdFile(f, true); },
       [](FileSaves& t, const std::string& f) { t.sim_->releaseFile(f); }},
      {"read-only", [](FileSaves& t, const std::string& f) { t.sim_->setReadOnly(f, true); },
       [](FileSaves& t, const std::string& f) { t.sim_->setReadOnly(f, false); }},
      {"the folder read-only",
       [](FileSaves& t, const std::string&) { t.sim_->setReadOnly(t.path(""), true); },
       [](FileSaves& t, const std::string&) { t.sim_->setReadOnly(t.path(""), false); }},
  };
  int cells = 0;
  for (const Writer& w : writers()) {
    const auto [old, fresh] = versions(w);
    for (const std::string& file : w.files) {
      for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(w.what) + ", " + file + " " + r.what);
        restore(old);
        r.arrange(*this, path(file));
        const Outcome outcome = saveOver(w);
        r.release(*this, path(file));
        ++cells;
        expectOldOrNew(w, old, fresh, outcome);
      }
      // A folder where the file should be: nothing of it can be written.
      SCOPED_TRACE(std::string(w.what) + ", a folder in the place of " + file);
      Bytes blocked = old;
      restore(old);
      fs::remove_all(dir_ / file);
      fs::create_directory(dir_ / file);
      blocked[file] = std::nullopt;
      const Outcome outcome = saveOver(w);
      ++cells;
      EXPECT_TRUE(fs::is_directory(dir_ / file));
      if (bytesOf(w) != fresh) {
        EXPECT_EQ(outcome.told, 1);
        EXPECT_EQ(outcome.after, outcome.before);
      }
      fs::remove_all(dir_ / file);
    }
  }
  std::printf("refusal table: %d cells\n", cells);
}

}  // namespace
}  // namespace quarnel::test
