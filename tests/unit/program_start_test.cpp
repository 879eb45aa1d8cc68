// The program's start: the settings file read once for every window's creation, and the main
// window shown as soon as it is made, before the other nine, as it looks and acts once they
// are there (the stored language, version and stay-on-top; the game started from the stored
// folder by its first showing).
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/gameaddrs.h"
#include "info/info.h"
#include "info/settings.h"
#include "main/main.h"
#include "main/program.h"
#include "files_decorator.h"
#include "main/units.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/inifile.h"
#include "ui_fixture.h"

namespace quarnel {
namespace {

// The simulated files, with the reads of each file counted.
class CountingFiles : public ::test::FilesDecorator {
 public:
  using FilesDecorator::FilesDecorator;
  std::map<std::string, int> reads;

  std::optional<std::string> readFile(const std::string& p) override {
    ++reads[p];
    return FilesDecorator::readFile(p);
  }
  std::optional<std::string> readFileExclusive(const std::string& p) override {
    ++reads[p];
    return FilesDecorator::readFileExclusive(p);
  }
};

// What the player sees of the main window when it first shows.
struct FirstShowing : ui::View {
  bool seen = false;
  std::size_t windows = 0;
  std::string info, version;
  bool onTop = false;
  void formShown(ui::Form& form, bool shown) override {
    if (!shown || seen || &form != mainfrm) return;
    seen = true;
    windows = ui::app().forms().size();
    info = mainfrm->infolbl.caption();
    version = mainfrm->verlbl.caption();
    onTop = mainfrm->stayOnTop();
  }
};

class ProgramStartTest : public ui::test::UiTest {
 protected:
  void TearDown() override {
    if (started_) ProgramEnd();
    ui::app().setView(nullptr);
    UiTest::TearDown();
  }
  std::string settingsPath() { return plat::files().programDirectory() + "Quarnel_Settings.ini"; }
  void start(bool showMain) {
    ASSERT_TRUE(ProgramStart(showMain));
    started_ = true;
  }
  // The program's end, ready for another start.
  void stop() {
    ProgramEnd();
    started_ = false;
    ui::app().reset();
    resetAllUnits();
    sim_->releaseMutexes();
  }
  FirstShowing showing;  // the view, once a test sets it
  bool started_ = false;
};

// Seven windows read the settings file at their creation, the panel writes into it; the file
// is read once, and the windows made after the panel read what it wrote.
TEST_F(ProgramStartTest, TheSettingsFileIsReadOnceForEveryWindow) {
  // An older file: the panel moves its vehicle keys at start and writes the file.
  ASSERT_TRUE(plat::files().writeFile(
      settingsPath(), "[Main]\r\nCar1=5\r\nLeft=40\r\nC215=0\r\n[GarageEditor]\r\nLeft=77\r\n"
                      "[Stats Editor]\r\nLeft=78\r\n[Playlist Editor]\r\nLeft=79\r\n"
                      "[Trains]\r\nT1C1=538\r\n"));
  CountingFiles counting(*sim_);
  plat::Platform platform = sim_->platform();
  platform.files = &counting;
  plat::install(platform);
  start(true);
  plat::install(sim_->platform());
  EXPECT_EQ(counting.reads[settingsPath()], 1);
  // Each window took its own keys from it.
  EXPECT_EQ(mainfrm->left(), 40);
  EXPECT_FALSE(telfrm->Check215.checked());
  EXPECT_EQ(infofrm->get<ui::ComboBox>("Combo15").itemIndex(), 5);
  EXPECT_EQ(garfrm->left(), 77);
  EXPECT_EQ(statsfrm->left(), 78);
  EXPECT_EQ(playfrm->left(), 79);
  // The panel took the old vehicle keys out of the file.
  const std::string file = plat::files().readFile(settingsPath()).value_or("");
  EXPECT_EQ(file.find("Car1=5"), std::string::npos);
}

// Each window's keys as it writes them at the end: a file holding every key of the garage
// editor, the statistics editor, the playlist, the trains dialog and the panel's "Info" section
// with values other than the defaults comes back from a start and an end key for key, and
// no window adds a key of another name to its section.
TEST_F(ProgramStartTest, EveryWindowWritesBackTheKeysItRead) {
  struct Key {
    const char* section;
    const char* name;
    const char* value;
  };
  const Key keys[] = {
      {"GarageEditor", "DCar1", "1"},          {"GarageEditor", "DCar2", "1"},
      {"GarageEditor", "Left", "77"},          {"GarageEditor", "Top", "66"},
      {"GarageEditor", "LastOpenDir", "C:\\Open\\"},
      {"GarageEditor", "LastSaveDir", "C:\\Save\\"},
      {"Stats Editor", "Left", "78"},          {"Stats Editor", "Top", "67"},
      {"Playlist Editor", "Left", "79"},       {"Playlist Editor", "Top", "68"},
      {"Playlist Editor", "LastFileDir", "C:\\Music\\"},
      {"Playlist Editor", "LastDir", "C:\\Tracks\\"},
      {"Playlist Editor", "LastDatDir", "C:\\Lists\\"},
      {"Playlist Editor", "SearchMP3", "0"},   {"Playlist Editor", "SearchWMA", "1"},
      {"Playlist Editor", "SearchOGG", "0"},   {"Playlist Editor", "SearchWAV", "0"},
      {"Playlist Editor", "IncludeSubfolders", "0"},
      {"Playlist Editor", "Width", "640"},     {"Playlist Editor", "Height", "500"},
      {"Info", "Width", "520"},                {"Info", "Left", "81"},
      {"Info", "Top", "70"},
      {"Trains", "Train0_C0", "449"},          {"Trains", "Train15_C14", "0"},
      {"Trains", "Train7_C3", "449"},
  };
  std::string file, section;
  for (const Key& k : keys) {
    if (section != k.section) file += "[" + (section = k.section) + "]\r\n";
    file += std::string(k.name) + "=" + k.value + "\r\n";
  }
  ASSERT_TRUE(plat::files().writeFile(settingsPath(), file));
  start(false);
  EXPECT_EQ(garfrm->top(), 66);
  EXPECT_EQ(statsfrm->top(), 67);
  EXPECT_EQ(playfrm->width(), 640);
  EXPECT_EQ(infofrm->left(), 81);
  stop();
  const ui::IniFile ini(settingsPath());
  std::map<std::string, std::set<std::string>> names;
  for (const Key& k : keys) {
    names[k.section].insert(k.name);
    EXPECT_EQ(ini.readString(k.section, k.name, "(none)"), k.value) << k.section << " " << k.name;
  }
  names["Playlist Editor"].insert("SHeight");  // the lower list's height, written only
  for (const auto& [section, expected] : names) {
    if (std::string(section) == "Trains") {
      EXPECT_EQ(ini.readSection(section).size(), 240u);
      continue;
    }
    const std::vector<std::string> written = ini.readSection(section);
    EXPECT_EQ(std::set<std::string>(written.begin(), written.end()), expected) << section;
  }
}

// The main window shows as soon as it is made, before the other windows, with what the
// panel's creation gives it later: the stored language, version and stay-on-top (or the
// designed ones without a file); its first showing starts the game from the stored folder.
TEST_F(ProgramStartTest, TheMainWindowShowsFirstAsItIsOnceEveryWindowIsMade) {
  struct Case {
    const char* settings;  // nullptr: no file
    const char* info;
    const char* version;
    bool onTop;
  };
  const Case cases[] = {
      {nullptr, "Info", "v1.0", false},
      {"[Main]\r\nLanguage=Russian\r\n1.01 Version=1\r\nStayOnTop=1\r\n"
       "GTADir=C:\\Games\\GTA\r\n",
       "Инфо", "v1.01", true},
  };
  ASSERT_TRUE(plat::files().createDirectory("C:\\Games"));
  ASSERT_TRUE(plat::files().createDirectory("C:\\Games\\GTA"));
  ASSERT_TRUE(plat::files().writeFile("C:\\Games\\GTA\\gta_sa.exe", "MZ"));
  sim_->setArgs({"startgta"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "no file");
    if (c.settings) {
      ASSERT_TRUE(plat::files().writeFile(settingsPath(), c.settings));
    }
    showing = FirstShowing{};
    ui::app().setView(&showing);
    sim_->takeLog();
    start(true);
    ASSERT_TRUE(showing.seen);
    EXPECT_EQ(showing.windows, 1u);
    EXPECT_EQ(showing.info, c.info);
    EXPECT_EQ(showing.version, c.version);
    EXPECT_EQ(showing.onTop, c.onTop);
    const std::vector<std::string> log = sim_->takeLog();
    const auto run = std::find(log.begin(), log.end(), "run C:\\Games\\GTA\\gta_sa.exe");
    EXPECT_EQ(run != log.end(), c.settings != nullptr);
    // And so it stays once the panel has taken the same choices.
    EXPECT_EQ(ui::app().forms().size(), 10u);
    EXPECT_EQ(mainfrm->infolbl.caption(), c.info);
    EXPECT_EQ(mainfrm->verlbl.caption(), c.version);
    EXPECT_EQ(mainfrm->stayOnTop(), c.onTop);
    stop();
  }
}

// A screenshot or replay copy cut off while it was written leaves its temporary file; the
// next start takes those away from the folders the settings name (the current folder when
// they name none), and nothing else of them.
TEST_F(ProgramStartTest, TheStartTakesAwayWhatACutShotOrCopyLeft) {
  struct Case {
    const char* settings;  // nullptr: no file
    std::string shots, copies;
  };
  const std::string current = withBackslash(plat::files().currentDirectory());
  const Case cases[] = {
      {"[Main]\r\nSaveDir=C:\\Shots\\\r\nCopyToDir=C:\\Replays\\\r\n", "C:\\Shots\\",
       "C:\\Replays\\"},
      {nullptr, current, current},
  };
  const std::string cutShot = "Screenshot 5.3.2026 7-04-09-37.jpg.tmp~";
  const std::string cutCopy = "replay3.rep.tmp~";
  const std::vector<std::string> kept = {"Screenshot 5.3.2026 7-04-09-37.jpg", "notes.tmp~",
                                         "replay3.rep", "notes.rep.tmp~", "replay3.tmp~"};
  ASSERT_TRUE(plat::files().createDirectory("C:\\Shots"));
  ASSERT_TRUE(plat::files().createDirectory("C:\\Replays"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "no file");
    if (c.settings) {
      ASSERT_TRUE(plat::files().writeFile(settingsPath(), c.settings));
    } else {
      plat::files().deleteFile(settingsPath());
    }
    for (const std::string& name : kept) {
      ASSERT_TRUE(plat::files().writeFile(c.shots + name, "kept"));
      ASSERT_TRUE(plat::files().writeFile(c.copies + name, "kept"));
    }
    // After the kept files, whose own writes pass through these names.
    ASSERT_TRUE(plat::files().writeFile(c.shots + cutShot, "cut"));
    ASSERT_TRUE(plat::files().writeFile(c.copies + cutCopy, "cut"));
    start(false);
    EXPECT_FALSE(plat::files().fileExists(c.shots + cutShot));
    EXPECT_FALSE(plat::files().fileExists(c.copies + cutCopy));
    for (const std::string& name : kept) {
      EXPECT_TRUE(plat::files().fileExists(c.shots + name)) << c.shots << name;
      EXPECT_TRUE(plat::files().fileExists(c.copies + name)) << c.copies << name;
    }
    stop();
  }
}

}  // namespace
}  // namespace quarnel
