// Every save of the program against a kill at each of its steps and a disk with room for
// only part of what it writes: a fresh start finds each file whole, the old one or the new,
// the user-track pair one consistent pair, and a save that did not land is told once.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "info/hotkeys.h"
#include "sim_fixture.h"
#include "tools/playlist/usertracks.h"
#include "tools/teleporter/teltree.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/inifile.h"

namespace {

namespace fs = std::filesystem;

// A save of the program, of the old content (version 1) or the new (version 2, larger).
struct Writer {
  const char* what;
  std::vector<std::string> files;  // in the program's folder
  std::function<void(int version)> save;
  std::function<void()> start = nullptr;  // what a fresh start does before reading them
};

// An INI file of some sections, about 4 KB at version 1 and 9.5 KB at version 2.
std::function<void(int)> iniSave(std::string file, std::vector<std::string> sections) {
  return [file, sections](int version) {
    ui::IniFile ini(file);
    for (const std::string& section : sections)
      for (int key = 0; key < 40 * version; ++key)
        ini.writeString(section, "Key" + std::to_string(key),
                        std::string(static_cast<std::size_t>(10 + version), static_cast<char>('a' + key % 26)));
    ini.updateFile();
  };
}

std::vector<std::string> trackList(int version) {
  std::vector<std::string> tracks;
  for (int i = 0; i < 60 * version; ++i) tracks.push_back("C:\\Music\\track" + std::to_string(i) + ".mp3");
  return tracks;
}

std::vector<Writer> writers() {
  return {
      {"settings", {"Quarnel_Settings.ini"},
       iniSave("Quarnel_Settings.ini", {"Main", "Info", "Teleporter"})},
      {"statistics", {"Quarnel_Settings.ini"},
       iniSave("Quarnel_Settings.ini", {"Stats Editor"})},
      {"HUD layout", {"Quarnel_HUD.ini"}, iniSave("Quarnel_HUD.ini", {"HUD"})},
      {"saved coordinates", {"Quarnel_Coords.gtf"},
       iniSave("Quarnel_Coords.gtf", {"OnFoot", "Driving"})},
      {"garage file", {"car.gar"}, iniSave("car.gar", {"Car"})},
      {"teleport list", {"list.gtf"},
       [](int version) {
         ui::Form form("saves");
         auto& tree = form.add<ui::Tree>("Tree");
         quarnel::wireTelTree(tree);
         for (int i = 0; i < 50 * version; ++i)
           quarnel::addTelNode(tree, nullptr,
                               quarnel::TTelNodeData{false, "Point " + std::to_string(i)});
         quarnel::saveTreeFile(tree, "list.gtf");
       }},
      {"quick slots", {"Quarnel_Garage.gar"},
       [](int version) {
         if (!plat::files().writeFile("Quarnel_Garage.gar",
                                      std::string(static_cast<std::size_t>(300 * version), 'q')))
           throw ui::LibraryError("Unable to write to Quarnel_Garage.gar");
       }},
      {"screenshot", {"shot.bmp"},
       [](int version) {
         if (!plat::files().writeFile("shot.bmp",
                                      std::string(static_cast<std::size_t>(3000 * version), 'b')))
           throw ui::LibraryError("Unable to write to shot.bmp");
       }},
      {"hotkeys", {"Quarnel_Keys.gtk"},
       [](int version) {
         quarnel::hotkeys.fill(static_cast<std::uint16_t>(version));
         quarnel::SaveHotkeys(0);
       }},
      {"playlist pair", {"sa-ufiles.dat", "sa-utrax.dat"},
       [](int version) {
         if (quarnel::saveUserTracks("C:\\Quarnel\\sa-ufiles.dat", trackList(version)))
           throw ui::LibraryError("unheld track");
       },
       [] { quarnel::loadUserTracks("C:\\Quarnel\\sa-ufiles.dat"); }},
  };
}

using Bytes = std::map<std::string, std::optional<std::string>>;

class FileSaves : public test::SimTest<> {
 protected:
  Bytes bytesOf(const Writer& w) {
    Bytes out;
    for (const std::string& name : w.files) {
      std::ifstream in(dir_ / name, std::ios::binary);
      out[name] = in ? std::optional(std::string(std::istreambuf_iterator<char>(in), {}))
                     : std::nullopt;
    }
    return out;
  }
  // The folder as it held `files` and nothing else.
  void restore(const Bytes& files) {
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files)
      if (bytes) std::ofstream(dir_ / name, std::ios::binary) << *bytes;
  }
  std::vector<std::string> leftovers() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().ends_with("~")) names.push_back(entry.path().filename());
    return names;
  }
  int told() {
    int boxes = 0;
    for (const std::string& line : sim_->takeLog()) boxes += line.starts_with("msgbox ");
    return boxes;
  }
  // The old and the new files of a writer, each saved on a disk that holds nothing else.
  std::pair<Bytes, Bytes> versions(const Writer& w) {
    restore({});
    w.save(1);
    const Bytes old = bytesOf(w);
    w.save(2);
    const Bytes fresh = bytesOf(w);
    for (const auto& [name, bytes] : old) EXPECT_NE(bytes, fresh.at(name)) << w.what << " " << name;
    return {old, fresh};
  }
};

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
      ui::runGuarded([&] { w.save(2); });
      const bool killed = sim_->killed();
      sim_->killAfter(std::nullopt);
      ++cells;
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
// files: each writer leaves its old files whole or writes the new ones, and tells the player
// once when it did not.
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
      sim_->takeLog();
      sim_->setDiskFree(blocks * kBlock);
      ui::runGuarded([&] { w.save(2); });
      sim_->setDiskFree(std::nullopt);
      const int boxes = told();
      ++cells;
      if (w.start) w.start();
      const Bytes found = bytesOf(w);
      EXPECT_TRUE(found == old || found == fresh);
      EXPECT_EQ(boxes, found == fresh ? 0 : 1);
      if (blocks * kBlock >= size) {
        EXPECT_EQ(found, fresh);
      }
    }
  }
  std::printf("full-disk table: %d cells\n", cells);
}

}  // namespace
