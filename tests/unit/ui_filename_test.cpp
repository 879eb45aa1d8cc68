// The parts of a file name the windows take apart, and the ASCII lowering they and the name
// lookups share.
#include "ui/filename.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace {

// A file name and the part taken from it.
struct Case {
  const char* path;
  const char* part;
};

// The teleporter's lists, the playlist's tracks and the coordinate rows' files are all
// recognised by the extension these give.
TEST(FileName, ExtensionsAreLowerCaseFromTheLastDotAfterTheLastSeparator) {
  const Case cases[] = {
      {"a.gtf2", ".gtf2"},
      {"C:\\x\\B.GTF", ".gtf"},
      {"list.Gtf2", ".gtf2"},
      {"C:\\Music\\Song.MP3", ".mp3"},
      {"a.gtf.txt", ".txt"},        // the last dot
      {"noext", ""},
      {"dir.d\\file", ""},          // a dot of the folder is none of the file's
      {"C:\\my.music\\song", ""},
      {"C:/my.music/song", ""},     // a slash separates as well
      {"D:.hidden", ".hidden"},     // after the drive
      {"list.gtf:x", ""},           // a colon after the dot: nothing of the file's own
      {"C:\\x\\.", "."},
      {"", ""},
      {"C:\\Сп.Gtf2", ".gtf2"},     // only A..Z are lowered; the rest of the name is kept
      {"C:\\a.ГТФ", ".ГТФ"},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::lowerExtension(c.path), c.part) << c.path;
}

// The folder a file dialog starts in the next time.
TEST(FileName, TheFolderEndsWithItsLastSeparator) {
  const Case cases[] = {
      {"C:\\Games\\Garages\\my.ggf", "C:\\Games\\Garages\\"},
      {"C:/Games/Lists/home.gtf2", "C:/Games/Lists/"},
      {"C:\\Games/mixed.gtf2", "C:\\Games/"},
      {"C:\\top.ggf", "C:\\"},
      {"\\\\server\\share\\a.ggf", "\\\\server\\share\\"},
      {"plain.ggf", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::folderOf(c.path), c.part) << c.path;
}

TEST(FileName, AsciiLowerLowersOnlyAToZ) {
  EXPECT_EQ(plat::asciiLower("@AZ[`az{ Infernus 09"), "@az[`az{ infernus 09");
  EXPECT_EQ(plat::asciiLower("ÀÉ Привет"), "ÀÉ Привет");  // UTF-8 bytes as they were
  EXPECT_EQ(plat::asciiLower(""), "");
}

}  // namespace
