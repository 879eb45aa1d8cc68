// The screenshot row (F11), the replay-copy row (F12) and the "Replays" rows on the whole
// program over the simulated desktop: the files they write, read back, the messages they
// show, and what they leave when a folder or a file cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dispatcher/dispatcher.h"
#include "dispatcher/shotfiles.h"
#include "dispatcher_fixture.h"
#include "jpeg_decode.h"

namespace quarnel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kPreviousReplay = 357, kNextReplay = 358, kCopyBack = 359;
const std::string kDocs = "C:\\Users\\Player\\Documents\\";
const std::string kGameReplay = kDocs + "GTA San Andreas User Files\\replay.rep";

class ShotRowsTest : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    sim_->setScreen(40, 6);
    saveDir = "C:\\Shots\\";
    copyToDir = "C:\\Replays\\";
    shotClock = [this] { return now_; };
  }

  fs::path host(const std::string& path) { return sim_->hostPath(path); }
  void put(const std::string& path, const std::string& bytes) {
    fs::create_directories(host(path).parent_path());
    std::ofstream(host(path), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    sim_->setFileTime(path, sim_->localTime());  // written now, by the virtual clock
  }
  std::string bytesOf(const std::string& path) {
    std::ifstream in(host(path), std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
  }
  bool exists(const std::string& path) { return fs::exists(host(path)); }
  // The names in a folder of the simulated drive, sorted.
  std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(host(dir), ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  plat::Image screen() {
    plat::Image image;
    sim_->captureScreen(image);
    return image;
  }
  static Log concat(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }

  plat::LocalTime now_{2026, 3, 5, 7, 4, 9, 37};
};

// --- Screenshot ------------------------------------------------------------------------------

TEST_F(ShotRowsTest, F11SavesAJpegOfTheWholeScreenUnderTheTime) {
  sim_->setScreen(320, 200);
  shotFormat = 1;
  shotQuality = 90;
  pressSlot(kScreenshotSlot);
  const std::string name = "C:\\Shots\\Screenshot 5.3.2026 7-04-09-37.jpg";
  const std::string file = bytesOf(name);
  EXPECT_EQ(log(), concat({{"file-write " + name + " " + std::to_string(file.size()), "sleep 200"},
                           shown("Screenshot is Saved")}));
  const ::test::DecodedJpeg jpeg = ::test::decodeJpeg(file);
  ASSERT_TRUE(jpeg.ok);
  EXPECT_EQ(jpeg.width, 320);
  EXPECT_EQ(jpeg.height, 200);
  EXPECT_LT(::test::meanError(jpeg, screen()), 2.0);
  EXPECT_EQ(namesIn("C:\\Shots"), (std::vector<std::string>{"Screenshot 5.3.2026 7-04-09-37.jpg"}));
}

// A shot or a copy killed while it is written leaves its temporary file; the next shot or
// copy into that folder takes it away, and nothing else of the folder.
TEST_F(ShotRowsTest, WhatAKilledShotOrCopyLeftGoesWithTheNextOne) {
  put(kGameReplay, "game replay");
  put("C:\\Shots\\notes.tmp~", "the player's own");
  put("C:\\Replays\\notes.rep.tmp~", "the player's own");
  shotFormat = 1;
  shotQuality = 90;
  for (const auto& [slot, dir] : {std::pair{kScreenshotSlot, "C:\\Shots"},
                                  std::pair{kReplaySlot, "C:\\Replays"}}) {
    SCOPED_TRACE(dir);
    const std::vector<std::string> before = namesIn(dir);
    sim_->killAfter(1);  // the temporary file made, nothing more
    try {
      pressSlot(slot);
    } catch (const ui::LibraryError&) {
    }
    sim_->killAfter(std::nullopt);
    std::vector<std::string> left = namesIn(dir);
    ASSERT_EQ(left.size(), before.size() + 1);
    now_.second += 1;
    log();
    pressSlot(slot);
    left = namesIn(dir);
    EXPECT_EQ(left.size(), before.size() + 1) << testing::PrintToString(left);
    for (const std::string& name : left)
      EXPECT_TRUE(name.starts_with("notes") || !name.ends_with(".tmp~")) << name;
  }
}

TEST_F(ShotRowsTest, JpegQualityIsHeldToOneToHundred) {
  shotFormat = 1;
  const std::pair<int, int> cases[] = {{300, 1}, {0, 255}, {50, 16}};  // luminance DC step
  for (auto [quality, step] : cases) {
    SCOPED_TRACE(quality);
    shotQuality = quality;
    ++now_.millisecond;
    pressSlot(kScreenshotSlot);
    const std::string name = "C:\\Shots\\" + screenshotName(shotStamp(now_), true);
    const ::test::DecodedJpeg jpeg = ::test::decodeJpeg(bytesOf(name));
    ASSERT_TRUE(jpeg.ok);
    EXPECT_EQ(jpeg.luma[0], step);
  }
}

// BMP: shotQuality 1..7 picks the depth, any other value the device's own (32 bits here).
TEST_F(ShotRowsTest, F11SavesABitmapOfTheChosenDepth) {
  shotFormat = 0;
  const std::pair<int, int> cases[] = {{1, 1},  {2, 4},  {3, 8},   {4, 16},
                                       {5, 16}, {6, 24}, {7, 32},  {0, 32},
                                       {8, 32}, {90, 32}};
  for (auto [quality, bits] : cases) {
    SCOPED_TRACE(quality);
    shotQuality = quality;
    now_.second = quality % 60;
    pressSlot(kScreenshotSlot);
    const std::string name = "C:\\Shots\\" + screenshotName(shotStamp(now_), false);
    const std::string f = bytesOf(name);
    ASSERT_GT(f.size(), 54u);
    EXPECT_EQ(f.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<std::uint8_t>(f[18]), 40);  // width
    EXPECT_EQ(static_cast<std::uint8_t>(f[22]), 6);   // height
    EXPECT_EQ(static_cast<std::uint8_t>(f[28]), bits);
    EXPECT_TRUE(has(log(), "sleep 200"));
  }
}

TEST_F(ShotRowsTest, TwentyFourBitBitmapHoldsTheScreenExactly) {
  shotFormat = 0;
  shotQuality = 6;
  pressSlot(kScreenshotSlot);
  const std::string f = bytesOf("C:\\Shots\\Screenshot 5.3.2026 7-04-09-37.bmp");
  const plat::Image picture = screen();
  ASSERT_EQ(f.size(), 54u + 120 * 6);  // 40 pixels of 3 bytes: no padding
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 40; ++x) {
      const std::size_t at = 54 + static_cast<std::size_t>((5 - y) * 120 + x * 3);
      const std::uint32_t p = picture.at(x, y);
      ASSERT_EQ(static_cast<std::uint8_t>(f[at]), plat::blueOf(p));
      ASSERT_EQ(static_cast<std::uint8_t>(f[at + 1]), plat::greenOf(p));
      ASSERT_EQ(static_cast<std::uint8_t>(f[at + 2]), plat::redOf(p));
    }
}

// The program's own clock: the 200 ms pause parts two shots of one second by their
// milliseconds.
TEST_F(ShotRowsTest, TwoShotsInOneSecondGetTwoNames) {
  shotClock = systemClock();
  wait((1000 - sim_->now() % 1000) % 1000 + 1);  // the start of a second
  pressSlot(kScreenshotSlot);
  pressSlot(kScreenshotSlot);
  const std::vector<std::string> names = namesIn("C:\\Shots");
  ASSERT_EQ(names.size(), 2u);
  const auto second = [](const std::string& name) { return name.substr(0, name.rfind('-')); };
  EXPECT_EQ(second(names[0]), second(names[1]));
}

TEST_F(ShotRowsTest, F11ActsWithoutTheGameAndWithTheGameBehind) {
  sim_->setGameForeground(false);
  pressSlot(kScreenshotSlot);
  EXPECT_TRUE(exists("C:\\Shots\\Screenshot 5.3.2026 7-04-09-37.jpg"));
  // The message goes to the game's help box, in front or not.
  EXPECT_EQ(log().back(), closeLine());
  sim_->stopGame();
  now_.millisecond = 38;
  pressSlot(kScreenshotSlot);
  EXPECT_TRUE(exists("C:\\Shots\\Screenshot 5.3.2026 7-04-09-38.jpg"));
  EXPECT_EQ(log().back(), "sleep 200");  // no game: no message
}

TEST_F(ShotRowsTest, FolderThatCannotBeMadeSavesNothingAndF12StillActs) {
  put("C:\\Blocked", "a file where the folder would be");
  saveDir = "C:\\Blocked\\Shots\\";
  put(kGameReplay, "game replay");
  down({dik::F11, dik::F12});
  wait(15);
  up({dik::F11, dik::F12});
  wait(30);
  EXPECT_EQ(log(), concat({shown("Cannot Create Dir \"C:\\Blocked\\Shots\\\"!"),
                           {"file-write C:\\Replays\\replay1.rep 11"},
                           shown("Replay is Copied")}));
  EXPECT_EQ(bytesOf("C:\\Blocked"), "a file where the folder would be");
}

// Each way the file cannot be written: the library's error box, no message, the folder as it
// was (no file, no temporary one, a file that holds the name untouched); the images are gone
// and the next press works again.
TEST_F(ShotRowsTest, FileThatCannotBeWrittenShowsTheErrorBoxAndLeavesTheFolder) {
  enum class Fault { diskFull, folderReadOnly, nameReadOnly, nameHeld };
  struct Case {
    const char* what;
    Fault fault;
  };
  const Case cases[] = {
      {"the disk is full", Fault::diskFull},
      {"the folder refuses new files", Fault::folderReadOnly},
      {"a read-only file holds the name", Fault::nameReadOnly},
      {"another program holds a file of that name open", Fault::nameHeld},
  };
  for (const Case& c : cases) {
    for (const std::uint8_t format : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + (format ? " jpg" : " bmp"));
      shotFormat = format;
      shotQuality = 90;
      const std::string name = "C:\\Shots\\" + screenshotName(shotStamp(now_), format == 1);
      fs::create_directories(host("C:\\Shots"));
      const bool nameTaken = c.fault == Fault::nameReadOnly || c.fault == Fault::nameHeld;
      if (nameTaken) put(name, "an earlier file");
      const std::vector<std::string> before = namesIn("C:\\Shots");
      switch (c.fault) {
        case Fault::diskFull: sim_->setDiskFree(100); break;
        case Fault::folderReadOnly: sim_->setReadOnly("C:\\Shots", true); break;
        case Fault::nameReadOnly: sim_->setReadOnly(name, true); break;
        case Fault::nameHeld: sim_->holdFile(name, false); break;
      }
      log();
      pressSlot(kScreenshotSlot);
      EXPECT_EQ(log(), (Log{"msgbox \"Quarnel\" " +
                            sim::quoted("Cannot create file \"" + name + "\"") + " -> ok"}));
      sim_->setDiskFree(std::nullopt);
      sim_->setReadOnly("C:\\Shots", false);
      if (nameTaken) {
        sim_->setReadOnly(name, false);
        sim_->releaseFile(name);
      }
      EXPECT_EQ(namesIn("C:\\Shots"), before);
      if (nameTaken) {
        EXPECT_EQ(bytesOf(name), "an earlier file");
      }
      EXPECT_TRUE(mainfrm->Timer1.enabled());  // the release wait gave the dispatcher back
      now_.millisecond = 40;  // a name of its own
      pressSlot(kScreenshotSlot);
      EXPECT_EQ(namesIn("C:\\Shots").size(), before.size() + 1);
      now_.millisecond = 37;
      fs::remove_all(host("C:\\Shots"));
      log();
    }
  }
}

// libjpeg itself refuses the picture (wider than a JPEG may be): its own message in the error
// box (which ends it with a full stop) instead of the end of the program, no file, no message,
// and F11 works again.
TEST_F(ShotRowsTest, JpegTheLibraryRefusesShowsItsMessageAndLeavesNothing) {
  shotFormat = 1;
  shotQuality = 90;
  sim_->setScreen(65501, 1);
  pressSlot(kScreenshotSlot);
  EXPECT_EQ(log(), (Log{"msgbox \"Quarnel\" " +
                        sim::quoted("Maximum supported image dimension is 65500 pixels.") + " -> ok"}));
  EXPECT_TRUE(namesIn("C:\\Shots").empty());
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  sim_->setScreen(40, 6);
  pressSlot(kScreenshotSlot);
  EXPECT_EQ(namesIn("C:\\Shots"), (std::vector<std::string>{"Screenshot 5.3.2026 7-04-09-37.jpg"}));
}

// A format that is neither BMP nor JPEG (a hand-edited "Format"; an index outside the list
// reads as 255) saves nothing and claims nothing: no pause, no message.
TEST_F(ShotRowsTest, AnotherFormatSavesNothingAndShowsNoSave) {
  for (const std::uint8_t format : {2, 255}) {
    SCOPED_TRACE(int{format});
    shotFormat = format;
    pressSlot(kScreenshotSlot);
    EXPECT_EQ(log(), Log{});
    EXPECT_TRUE(namesIn("C:\\Shots").empty());
  }
}

// --- Replay copies ---------------------------------------------------------------------------

TEST_F(ShotRowsTest, F12CopiesUnderTheSmallestFreeNumber) {
  put(kGameReplay, "game replay");
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    pressSlot(kReplaySlot);
    EXPECT_EQ(log(), concat({{"file-write C:\\Replays\\" + replayCopyName(n) + " 11"},
                             shown("Replay is Copied")}));
  }
  EXPECT_EQ(bytesOf("C:\\Replays\\replay10.rep"), "game replay");
  fs::remove(host("C:\\Replays\\replay3.rep"));
  put(kGameReplay, "next race");
  pressSlot(kReplaySlot);
  EXPECT_EQ(bytesOf("C:\\Replays\\replay3.rep"), "next race");
  pressSlot(kReplaySlot);
  EXPECT_EQ(bytesOf("C:\\Replays\\replay11.rep"), "next race");
  EXPECT_EQ(bytesOf("C:\\Replays\\replay4.rep"), "game replay");  // never replaced
  EXPECT_EQ(namesIn("C:\\Replays").size(), 11u);
}

TEST_F(ShotRowsTest, F12MessagesWhenNothingCanBeCopied) {
  // No replay of the game yet.
  pressSlot(kReplaySlot);
  EXPECT_EQ(log(), shown("Replay not Exists!"));
  EXPECT_TRUE(namesIn("C:\\Replays").empty());  // the folder was made all the same
  // The copy folder refuses the copy.
  put(kGameReplay, "game replay");
  sim_->setReadOnly("C:\\Replays", true);
  pressSlot(kReplaySlot);
  EXPECT_EQ(log(), shown("Cannot Copy Replay"));
  sim_->setReadOnly("C:\\Replays", false);
  // The copy folder cannot be made.
  put("C:\\Blocked", "x");
  copyToDir = "C:\\Blocked\\Replays\\";
  pressSlot(kReplaySlot);
  EXPECT_EQ(log(), shown("Cannot Create Dir \"C:\\Blocked\\Replays\\\"!"));
}

// The shell names no documents folder: no replay is looked for below the program's folder
// or the root of the drive, and nothing is made there.
TEST_F(ShotRowsTest, WithoutADocumentsFolderNothingIsCopiedAnywhere) {
  sim_->setDocumentsFolder("");
  EXPECT_EQ(GetMyDocuments(), "");
  put("C:\\GTA San Andreas User Files\\replay.rep", "at the root");
  put("C:\\Quarnel\\GTA San Andreas User Files\\replay.rep", "beside the program");
  pressSlot(kReplaySlot);
  EXPECT_EQ(log(), shown("Replay not Exists!"));
  put("C:\\Replays\\replay1.rep", "copy");
  pressSlot(kNextReplay);
  log();
  pressSlot(kCopyBack);
  EXPECT_EQ(log(), shown("Cannot Copy Replay"));
  EXPECT_EQ(bytesOf("C:\\GTA San Andreas User Files\\replay.rep"), "at the root");
  EXPECT_EQ(bytesOf("C:\\Quarnel\\GTA San Andreas User Files\\replay.rep"), "beside the program");
  EXPECT_EQ(namesIn("C:\\Replays"), (std::vector<std::string>{"replay1.rep"}));
}

TEST_F(ShotRowsTest, DocumentsFolderEndsWithItsSeparator) {
  EXPECT_EQ(GetMyDocuments(), kDocs);
  sim_->setDocumentsFolder("D:\\Docs\\");
  EXPECT_EQ(GetMyDocuments(), "D:\\Docs\\");
}

// --- Next, previous, copy back -------------------------------------------------------------

TEST_F(ShotRowsTest, NextAndPreviousStepThroughTheCopiesAndWrap) {
  for (const char* name : {"replay2.rep", "replay1.rep", "Replay10.rep"}) put(std::string("C:\\Replays\\") + name, "r");
  put("C:\\Replays\\notes.txt", "not a replay");
  const std::string time = " - 14.12.2026 12:00:00";
  struct Step {
    int slot;
    const char* chosen;
  };
  const Step steps[] = {
      {kNextReplay, "replay1.rep"},  {kNextReplay, "Replay10.rep"}, {kNextReplay, "replay2.rep"},
      {kNextReplay, "replay1.rep"},  {kPreviousReplay, "replay2.rep"},
      {kPreviousReplay, "Replay10.rep"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.chosen);
    pressSlot(s.slot);
    EXPECT_EQ(log(), shown(s.chosen + time));
    EXPECT_EQ(replayFile, s.chosen);
  }
  replayFile.clear();
  pressSlot(kPreviousReplay);
  EXPECT_EQ(replayFile, "replay1.rep");
  pressSlot(kPreviousReplay);
  EXPECT_EQ(replayFile, "replay2.rep");
  // The chosen copy deleted: the next step starts from the first again.
  fs::remove(host("C:\\Replays\\replay2.rep"));
  log();
  pressSlot(kPreviousReplay);
  EXPECT_EQ(log(), shown("replay1.rep" + time));
}

// A copy keeps the time the game wrote its replay, and the next row shows that time.
TEST_F(ShotRowsTest, NextShowsTheTimeTheGameRecordedTheReplay) {
  wait(3'723'000);  // an hour, two minutes and three seconds on
  const plat::LocalTime t = sim_->localTime();
  fs::create_directories(host(kDocs + "GTA San Andreas User Files"));
  ASSERT_TRUE(plat::files().writeFile(kGameReplay, "game replay"));  // as the game saves it
  wait(60'000);
  pressSlot(kReplaySlot);
  wait(60'000);
  log();
  pressSlot(kNextReplay);
  EXPECT_EQ(t.hour, 13);
  EXPECT_EQ(log(), shown("replay1.rep - " + replayTimeText(t, ':')));
}

TEST_F(ShotRowsTest, NoCopiesOrNoFolderIsSilent) {
  pressSlot(kNextReplay);
  pressSlot(kPreviousReplay);
  fs::create_directories(host("C:\\Replays\\folder.rep"));
  pressSlot(kNextReplay);
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(replayFile, "");
}

TEST_F(ShotRowsTest, CopyBackPutsTheChosenCopyInPlaceOfTheGamesReplay) {
  pressSlot(kCopyBack);
  EXPECT_EQ(log(), shown("Replay not Selected!"));
  put("C:\\Replays\\replay1.rep", "first race");
  put("C:\\Replays\\replay2.rep", "second race");
  put(kGameReplay, "latest race");
  pressSlot(kNextReplay);
  pressSlot(kNextReplay);
  log();
  pressSlot(kCopyBack);
  EXPECT_EQ(log(), concat({{"file-write " + kGameReplay + " 11"}, shown("Replay is Copied")}));
  EXPECT_EQ(bytesOf(kGameReplay), "second race");
  // The game's folder is gone: nothing to copy into.
  fs::remove_all(host(kDocs + "GTA San Andreas User Files"));
  pressSlot(kCopyBack);
  EXPECT_EQ(log(), shown("Cannot Copy Replay"));
  EXPECT_FALSE(exists(kGameReplay));
  // The chosen copy deleted.
  fs::remove(host("C:\\Replays\\replay2.rep"));
  pressSlot(kCopyBack);
  EXPECT_EQ(log(), shown("Selected Replay not Exists!"));
}

}  // namespace
}  // namespace quarnel::test
