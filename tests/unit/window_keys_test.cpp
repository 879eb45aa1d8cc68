// The settings keys of the main window, the teleporter and the attach offsets, each window's
// one list: what a start reads from them and what the end writes, key by key in the order
// the file keeps, against the keys as the windows' descriptions give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dispatcher/attach.h"
#include "main/main.h"
#include "main/program.h"
#include "main/units.h"
#include "tools/teleporter/teleporter.h"
#include "ui/inifile.h"
#include "ui_fixture.h"

namespace quarnel {
namespace {

using Lines = std::vector<std::string>;

class WindowKeysTest : public ui::test::UiTest {
 protected:
  void TearDown() override {
    if (started_) ProgramEnd();
    UiTest::TearDown();
  }
  std::string path() const { return plat::files().programDirectory() + "Quarnel_Settings.ini"; }
  void start() {
    ASSERT_TRUE(ProgramStart());
    started_ = true;
  }
  void stop() {
    ProgramEnd();
    started_ = false;
    ui::app().reset();
    sim_->releaseMutexes();
  }
  // The key lines of a section, in the file's order.
  Lines section(const std::string& name) {
    ui::IniFile ini(path());
    Lines out;
    for (const std::string& key : ini.readSection(name))
      out.push_back(key + "=" + ini.readString(name, key, ""));
    return out;
  }

  bool started_ = false;
};

// A first start on the 1024 x 768 screen: every window centred, then the end writes the keys
// with the values the start gave them, in the order of each window's list.
TEST_F(WindowKeysTest, AFirstStartEndsWithEachWindowsKeysInTheirOrder) {
  start();
  stop();
  EXPECT_EQ(section("Teleporter"),
            (Lines{"Width=400", "Height=540", "Left=312", "Top=114", "Coord Name=Coordinate <n>",
                   "Last Open=C:\\Quarnel\\", "Last Save=C:\\Quarnel\\", "SortDirection=0",
                   "LastSearch="}));
  // The teleporter's two boxes, then the main window's keys (it is destroyed last); the
  // hidden start is the settings page's to write.
  const Lines main = section("Main");
  ASSERT_GE(main.size(), 6u);
  EXPECT_EQ(Lines(main.end() - 6, main.end()),
            (Lines{"C215=1", "C363=1", "Left=349", "Top=218", "Jet Pack Speed=4", "ThrowPower=1"}));
  for (const std::string& line : main) EXPECT_NE(line.rfind("RunHide=", 0), 0u) << line;
}

// Stored values other than the defaults: each reaches its holder and the end writes it back
// as it was read.
TEST_F(WindowKeysTest, StoredKeysReachTheirWindowsAndComeBackUnchanged) {
  const Lines mainKeys = {"Left=40",        "Top=50",          "RunHide=1",  "Jet Pack Speed=13",
                          "ThrowPower=2.5", "C215=0",          "C363=0",     "AttachOffset1=1.5",
                          "AttachOffset2=-2", "AttachOffset3=0.25"};
  const Lines telKeys = {"Width=500",          "Height=500",           "Left=10",
                         "Top=20",             "Coord Name=Spot <n>",  "Last Open=C:\\Open\\",
                         "Last Save=C:\\Save\\", "SortDirection=1",    "LastSearch=bridge"};
  std::string bytes = "[Main]\r\n";
  for (const std::string& line : mainKeys) bytes += line + "\r\n";
  bytes += "[Teleporter]\r\n";
  for (const std::string& line : telKeys) bytes += line + "\r\n";
  ASSERT_TRUE(plat::files().writeFile(path(), bytes));

  start();
  EXPECT_EQ(mainfrm->left(), 40);
  EXPECT_EQ(mainfrm->top(), 50);
  EXPECT_TRUE(runHide);
  EXPECT_EQ(jetPackSpeed, 10.0f);
  EXPECT_EQ(throwPower, 2.5f);
  EXPECT_EQ(telfrm->left(), 10);
  EXPECT_EQ(telfrm->top(), 20);
  EXPECT_EQ(telfrm->width(), 500);
  EXPECT_EQ(telfrm->height(), 500);
  EXPECT_FALSE(telfrm->Check215.checked());
  EXPECT_FALSE(telfrm->Check363.checked());
  EXPECT_EQ(telfrm->coorded.text(), "Spot <n>");
  EXPECT_EQ(telOpenDir, "C:\\Open\\");
  EXPECT_EQ(telSaveDir, "C:\\Save\\");
  EXPECT_EQ(telfrm->Tree.sortDirection(), ui::SortDirection::Descending);
  EXPECT_EQ(telfrm->sred.text(), "bridge");
  const OffsetTexts offsets = readSavedOffsets();
  EXPECT_EQ(offsets.result, SavedOffsets::applied);
  EXPECT_EQ(offsets.offset.x, 1.5f);
  EXPECT_EQ(offsets.offset.y, -2.0f);
  EXPECT_EQ(offsets.offset.z, 0.25f);
  stop();

  EXPECT_EQ(section("Teleporter"), telKeys);
  const Lines main = section("Main");
  for (const std::string& line : mainKeys)
    EXPECT_NE(std::find(main.begin(), main.end(), line), main.end()) << line;
}

// The attach rows save the offset the player rides at through the same list, as Singles.
TEST_F(WindowKeysTest, SavedOffsetsAreWrittenAsTheirSinglesAndReadBack) {
  settingsFile = path();
  {
    ui::IniFile ini(path());
    writeAttachOffsets(ini, {0.3f, -1.25f, 100.0f});
    ini.updateFile();
  }
  EXPECT_EQ(section("Main"), (Lines{"AttachOffset1=0.300000011920929", "AttachOffset2=-1.25",
                                    "AttachOffset3=100"}));
  const OffsetTexts offsets = readSavedOffsets();
  EXPECT_EQ(offsets.result, SavedOffsets::applied);
  EXPECT_EQ(offsets.offset.x, 0.3f);
  EXPECT_EQ(offsets.offset.y, -1.25f);
  EXPECT_EQ(offsets.offset.z, 100.0f);
}

}  // namespace
}  // namespace quarnel
