// What the screenshot and replay rows ask of Windows: copies that appear whole, the files of
// a folder by mask, their times, the locale's order of names, and JPEG files written with the
// library built for Windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "dispatcher/image/jpegfile.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"

namespace {

using plat::win32::narrow;
using plat::win32::widen;

// The wide scratch folder, narrowed, with `name` appended.
std::string scratch(const std::string& name) { return narrow(wintest::scratchFolder()) + name; }

TEST(WinShots, CopyKeepsOrReplacesTheTargetAndItsTime) {
  auto& files = plat::files();
  const std::string dir = scratch("replay_copies");
  ASSERT_TRUE(files.createDirectory(dir));
  const std::string game = dir + "\\replay.rep", copy = dir + "\\replay1.rep";
  ASSERT_TRUE(files.writeFile(game, "game replay"));
  ASSERT_TRUE(files.writeFile(copy, "older"));
  // The game's file written a day ago: the copy takes that time.
  FILETIME day{};
  {
    // The handle is opened only to set times, and its scope closes it before the copies below open
    // the file.
    plat::win32::KernelHandle f(CreateFileW(widen(game).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(f);
    // The fields are year, month, day of week (ignored by the conversion), day, hour, minute,
    // second and milliseconds. The FILETIME is taken as UTC, so the day and hour read back are
    // compared with the source's own reported time rather than with these numbers, while minutes
    // and seconds stay as set.
    SYSTEMTIME t{2024, 6, 0, 15, 10, 20, 30, 0};
    ASSERT_TRUE(SystemTimeToFileTime(&t, &day));
    ASSERT_TRUE(SetFileTime(f.get(), nullptr, nullptr, &day));
  }
  // With the last argument true, an existing target makes the copy fail and stay untouched. With
  // false, the target is replaced.
  EXPECT_FALSE(files.copyFile(game, copy, true));
  EXPECT_EQ(files.readFile(copy), "older");
  EXPECT_TRUE(files.copyFile(game, dir + "\\replay2.rep", true));
  EXPECT_TRUE(files.copyFile(game, copy, false));
  EXPECT_EQ(files.readFile(copy), "game replay");
  // A missing source fails and creates no target.
  EXPECT_FALSE(files.copyFile(dir + "\\none.rep", dir + "\\replay3.rep", true));
  EXPECT_FALSE(files.fileExists(dir + "\\replay3.rep"));

  const auto expected = files.fileTime(game);
  ASSERT_TRUE(expected);
  EXPECT_EQ(expected->year, 2024);
  for (const std::string& name : {copy, dir + "\\replay2.rep"}) {
    const auto t = files.fileTime(name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->day, expected->day);
    EXPECT_EQ(t->hour, expected->hour);
    EXPECT_EQ(t->minute, 20);
    EXPECT_EQ(t->second, 30);
  }
  EXPECT_FALSE(files.fileTime(dir + "\\none.rep"));
  // A folder yields no time.
  EXPECT_FALSE(files.fileTime(dir));

  // The mask is matched without regard to case, and the folder works with or without a trailing
  // backslash. The second listing runs after a folder named like the mask and a .txt file were
  // added, yet both listings equal the same three bare names. They are sorted because the listing
  // order is not checked.
  std::vector<std::string> listed = files.listFiles(dir + "\\", "*.rep");
  ASSERT_TRUE(files.createDirectory(dir + "\\folder.rep"));
  ASSERT_TRUE(files.writeFile(dir + "\\notes.txt", "x"));
  std::vector<std::string> again = files.listFiles(dir, "*.REP");
  std::sort(listed.begin(), listed.end());
  std::sort(again.begin(), again.end());
  const std::vector<std::string> names = {"replay.rep", "replay1.rep", "replay2.rep"};
  EXPECT_EQ(listed, names);
  EXPECT_EQ(again, names);
  EXPECT_TRUE(files.listFiles(dir + "\\missing", "*.rep").empty());
  for (const std::string& name : {game, copy, dir + "\\replay2.rep", dir + "\\notes.txt"})
    EXPECT_FALSE(files.fileExists(name + ".tmp~"));
}

// Case is ignored, and names order character by character, so "replay10" sorts before "replay2".
TEST(WinShots, NamesCompareIgnoringCase) {
  auto& sys = plat::system();
  EXPECT_EQ(sys.compareTextNoCase("Replay1.rep", "replay1.REP"), 0);
  EXPECT_LT(sys.compareTextNoCase("replay1.rep", "replay10.rep"), 0);
  EXPECT_LT(sys.compareTextNoCase("Replay10.rep", "replay2.rep"), 0);
  EXPECT_GT(sys.compareTextNoCase("b", "A"), 0);
  const char sep = sys.timeSeparator();
  EXPECT_TRUE(sep == ':' || sep == '.');
}

double nowMs() {
  LARGE_INTEGER t, f;
  QueryPerformanceCounter(&t);
  QueryPerformanceFrequency(&f);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// The capture and encode times are only printed, not checked.
TEST(WinShots, JpegOfTheScreen) {
  plat::Image screen;
  const double start = nowMs();
  ASSERT_TRUE(plat::system().captureScreen(screen));
  const double captured = nowMs();
  const quarnel::JpegFile jpeg = quarnel::encodeJpeg(screen, 90);
  const double encoded = nowMs();
  std::cout << "capture " << captured - start << " ms, JPEG " << encoded - captured << " ms\n";
  EXPECT_EQ(jpeg.error, "");
  // A JPEG starts with the start-of-image marker FF D8.
  EXPECT_EQ(jpeg.bytes.substr(0, 2), "\xFF\xD8");
  // libjpeg's error comes back here too instead of ending the process.
  plat::Image empty;
  EXPECT_EQ(quarnel::encodeJpeg(empty, 90).error, "Empty JPEG image (DNL not supported)");
}

}  // namespace
