// What the screenshot and replay rows ask of the simulated desktop: a picture of the screen,
// copies that appear whole or not at all, the files of a folder by mask, and file times.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;

// Sets files up directly on the host side of the simulated drive and inspects them there, so the
// simulation is checked from outside its own calls.
class SimShotsTest : public test::SimTest<> {
 protected:
  // The simulation object itself serves as the file interface under test.
  plat::Files& files() { return *sim_; }
  // Host path of a file on the simulated C: drive; the tests take it to agree with what hostPath
  // gives for the same C: path.
  fs::path drive(const std::string& relative) { return dir_ / ".drive" / relative; }
  // Writes straight to the host, so these files never enter the simulation's log that later checks
  // compare.
  void put(const fs::path& host, const std::string& bytes) {
    fs::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string bytesOf(const fs::path& host) {
    std::ifstream in(host, std::ios::binary);
    // An absent or unopenable file reads as <missing>, which no expected content equals.
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
  }
  // Anything in the folder but the named files (a temporary file left behind).
  std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SimShotsTest, CaptureIsThePictureOfTheScreensSize) {
  sim_->setScreen(300, 2);
  plat::Image image;
  ASSERT_TRUE(sim_->captureScreen(image));
  EXPECT_EQ(image.width, 300);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.deviceBits, 32);
  // One pixel per screen point: 300 by 2 gives 600.
  ASSERT_EQ(image.pixels.size(), 600u);
  EXPECT_EQ(image.at(0, 0), 0x800000u);
  // The expected values trace as 0x800000 plus the row times 0x100 plus the column: row 1, column
  // 5 gives 0x800105, and column 299 wraps to 43 (0x2B), giving 0x80012B.
  EXPECT_EQ(image.at(5, 1), 0x800105u);
  EXPECT_EQ(image.at(299, 1), 0x80012Bu);  // the column wraps at 256
}

TEST_F(SimShotsTest, CopyKeepsOrReplacesTheTargetAsAsked) {
  put(drive("Docs/replay.rep"), "game replay");
  put(drive("Copies/replay1.rep"), "older copy");
  struct Case {
    const char* target;
    bool failIfExists;
    bool copied;
    const char* after;
  };
  // Refused over an existing target when failIfExists is set, copied to a new name, then copied
  // over the existing one when overwriting is allowed.
  const Case cases[] = {
      {"C:\\Copies\\replay1.rep", true, false, "older copy"},
      {"C:\\Copies\\replay2.rep", true, true, "game replay"},
      {"C:\\Copies\\replay1.rep", false, true, "game replay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + (c.failIfExists ? " fail if exists" : " overwrite"));
    EXPECT_EQ(files().copyFile("C:\\Docs\\replay.rep", c.target, c.failIfExists), c.copied);
    EXPECT_EQ(bytesOf(sim_->hostPath(c.target)), c.after);
  }
  EXPECT_EQ(namesIn(drive("Copies")), (std::vector<std::string>{"replay1.rep", "replay2.rep"}));
  // Only the two copies that succeeded are logged, in order, each with its byte count: 11 is the
  // length of "game replay".
  EXPECT_EQ(sim_->takeLog(), (std::vector<std::string>{"file-write C:\\Copies\\replay2.rep 11",
                                                       "file-write C:\\Copies\\replay1.rep 11"}));
}

TEST_F(SimShotsTest, FailedCopyLeavesNothingBehind) {
  put(drive("Docs/replay.rep"), std::string(100, 'r'));
  fs::create_directories(drive("Copies"));
  // With 99 bytes free, the 100-byte copy fails and leaves no partial or temporary file behind.
  sim_->setDiskFree(99);
  EXPECT_FALSE(files().copyFile("C:\\Docs\\replay.rep", "C:\\Copies\\replay1.rep", true));
  EXPECT_TRUE(namesIn(drive("Copies")).empty());
  sim_->setDiskFree(std::nullopt);
  // A missing source, a missing folder, a source another program holds without sharing.
  EXPECT_FALSE(files().copyFile("C:\\Docs\\none.rep", "C:\\Copies\\replay1.rep", true));
  EXPECT_FALSE(files().copyFile("C:\\Docs\\replay.rep", "C:\\Gone\\replay1.rep", true));
  sim_->holdFile("C:\\Docs\\replay.rep", false);
  EXPECT_FALSE(files().copyFile("C:\\Docs\\replay.rep", "C:\\Copies\\replay1.rep", false));
  sim_->releaseFile("C:\\Docs\\replay.rep");
  EXPECT_TRUE(namesIn(drive("Copies")).empty());
  EXPECT_FALSE(fs::exists(drive("Gone")));
  // A file copied onto itself stays as it is.
  EXPECT_FALSE(files().copyFile("C:\\Docs\\replay.rep", "C:\\DOCS\\..\\Docs\\replay.rep", false));
  EXPECT_EQ(bytesOf(drive("Docs/replay.rep")), std::string(100, 'r'));
  EXPECT_TRUE(sim_->takeLog().empty());
}

TEST_F(SimShotsTest, ListTakesTheFilesThatMatchTheMask) {
  for (const char* name : {"replay1.rep", "REPLAY2.REP", "notes.txt", "replay.rep.bak", "x.rep"})
    put(drive(std::string("Copies/") + name), "r");
  fs::create_directories(drive("Copies/folder.rep"));
  put(drive("Copies/folder.rep/inner.rep"), "r");  // not directly in the folder
  // Matching ignores case, so REPLAY2.REP counts; replay.rep.bak and the folder folder.rep do not,
  // and inner.rep one level down is not searched.
  EXPECT_EQ(files().listFiles("C:\\Copies\\", "*.rep"),
            (std::vector<std::string>{"REPLAY2.REP", "replay1.rep", "x.rep"}));
  // A ? stands for exactly one character, which drops x.rep; the folder works with or without its
  // trailing backslash.
  EXPECT_EQ(files().listFiles("C:\\Copies", "replay?.rep"),
            (std::vector<std::string>{"REPLAY2.REP", "replay1.rep"}));
  EXPECT_EQ(files().listFiles("C:\\Copies\\", "*"),
            (std::vector<std::string>{"REPLAY2.REP", "notes.txt", "replay.rep.bak", "replay1.rep",
                                      "x.rep"}));
  EXPECT_TRUE(files().listFiles("C:\\Nowhere\\", "*.rep").empty());
}

TEST_F(SimShotsTest, CopiesKeepTheTimeOfTheirSource) {
  fs::create_directories(drive("Docs"));
  // Advancing 65,000 ms before the write gives it 12:01:05, so the clock starts at noon; the hour
  // added before copying does not reach the copy, which keeps its source's time.
  sim_->advance(65'000);
  ASSERT_TRUE(files().writeFile("C:\\Docs\\replay.rep", "game"));
  sim_->advance(3'600'000);
  ASSERT_TRUE(files().copyFile("C:\\Docs\\replay.rep", "C:\\Docs\\copy.rep", true));
  for (const char* name : {"C:\\Docs\\replay.rep", "C:\\Docs\\copy.rep"}) {
    SCOPED_TRACE(name);
    const auto t = files().fileTime(name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->hour, 12);
    EXPECT_EQ(t->minute, 1);
    EXPECT_EQ(t->second, 5);
  }
  EXPECT_FALSE(files().fileTime("C:\\Docs\\none.rep"));
  // A missing file and a folder both give no time.
  EXPECT_FALSE(files().fileTime("C:\\Docs"));
}

TEST_F(SimShotsTest, CompareTextIgnoresCase) {
  EXPECT_EQ(sim_->compareTextNoCase("Replay1.rep", "replay1.REP"), 0);
  // Comparison goes character by character, not by number: '.' sorts before '0', so replay1.rep
  // precedes REPLAY10.rep, and '1' before '2' puts Replay10 ahead of replay2.
  EXPECT_LT(sim_->compareTextNoCase("replay1.rep", "REPLAY10.rep"), 0);
  EXPECT_LT(sim_->compareTextNoCase("Replay10.rep", "replay2.rep"), 0);
  EXPECT_GT(sim_->compareTextNoCase("b", "A"), 0);
}

}  // namespace
