// The game's user-track files: the records the editor writes, both forms read back, the bad
// records that leave the list alone, and the pair saved and loaded on the simulated disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "files_decorator.h"
#include "platform/utf8.h"
#include "host_folder.h"
#include "pair_cell.h"
#include "sim_fixture.h"
#include "tools/playlist/usertracks.h"
#include "ui/codepage.h"
#include "ui/convert.h"

namespace {

using ::test::PairCell;
using ::test::pairCellFault;
using ::test::namesFolded;
using ::test::show;
using ::test::Tracks;
using quarnel::decodeUserTracks;
using quarnel::encodeUserTracks;

std::string le32(std::int32_t v) {
  std::string out;
  for (int shift = 0; shift < 32; shift += 8)
    out += static_cast<char>((static_cast<std::uint32_t>(v) >> shift) & 0xFF);
  return out;
}

std::string record(std::int32_t start, std::int32_t length, std::int32_t type) {
  return le32(start) + le32(length) + le32(type);
}

std::string wide(const std::string& utf8) { return ui::utf8ToUtf16le(utf8); }

// A pair in the game's own 16-bit form: byte counts, the starts the running sum.
quarnel::UserTrackFiles gameForm(const Tracks& tracks, bool withNul) {
  quarnel::UserTrackFiles files;
  std::int32_t start = 0;
  for (const std::string& name : tracks) {
    std::string text = wide(name) + (withNul ? std::string(2, '\0') : std::string());
    files.index += record(start, static_cast<std::int32_t>(text.size()), 4);
    start += static_cast<std::int32_t>(text.size());
    files.paths += text;
  }
  return files;
}

TEST(UserTracks, ThreeTracksWriteTheirTextsAndRecords) {
  const auto files = encodeUserTracks({"C:\\a.mp3", "D:\\Music\\b.WMA", "song.ogg"}, 1252);
  EXPECT_EQ(files.paths, "C:\\\\a.mp3D:\\Music\\\\b.WMAsong.ogg");
  EXPECT_EQ(files.index, record(0, 9, 4) + record(9, 15, 3) + record(24, 8, 1));
}

TEST(UserTracks, TypeByExtensionAndForOtherFilesTheTypeBefore) {
  const struct {
    Tracks tracks;
    std::vector<std::int32_t> types;
  } cases[] = {
      {{"a.flac"}, {0}},
      {{"a.wav", "b.flac"}, {2, 2}},
      {{"a.OGG", "b.Mp3", "c.wAv", "d.wma", "e"}, {1, 4, 2, 3, 3}},
      // The dot of a folder is no extension.
      {{"x.ogg", "C:\\v1.mp3\\track"}, {1, 1}},
      {{"C:\\dir.wav\\a.mp3"}, {4}},
  };
  for (const auto& c : cases) {
    const auto files = encodeUserTracks(c.tracks, 1252);
    ASSERT_EQ(files.index.size(), 12 * c.types.size());
    for (std::size_t i = 0; i < c.types.size(); ++i)
      EXPECT_EQ(files.index.substr(12 * i + 8, 4), le32(c.types[i])) << c.tracks[i];
  }
}

TEST(UserTracks, LastBackslashDoubledUnlessItFollowsOne) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"D:\\Music\\song.mp3", "D:\\Music\\\\song.mp3"},
      {"C:\\song.mp3", "C:\\\\song.mp3"},
      {"song.mp3", "song.mp3"},
      {"C:\\Music\\\\song.mp3", "C:\\Music\\\\song.mp3"},
      {"\\song.mp3", "\\\\song.mp3"},
      {"\\\\server\\share\\a.mp3", "\\\\server\\share\\\\a.mp3"},
  };
  for (const auto& c : cases) EXPECT_EQ(quarnel::trackText(c.name), c.text) << c.name;
}

// The reader takes back exactly the backslash the writer added. Only a name whose last
// backslash follows exactly one other is written as another name is too (the name with that
// backslash alone), and it reads back as that one, which names the same file.
const struct {
  const char* name;
  const char* readBack;  // nothing: the name itself
} kBackslashNames[] = {
    {"song.mp3", nullptr},
    {"C:\\song.mp3", nullptr},
    {"\\song.mp3", nullptr},
    {"D:\\Music\\song.mp3", nullptr},
    {"D:\\a\\\\b\\c.wav", nullptr},
    {"D:\\a\\\\\\b.wav", nullptr},
    {"D:\\a\\\\\\\\b.wav", nullptr},
    {"\\\\\\song.mp3", nullptr},
    {"\\\\server\\share\\a.mp3", nullptr},
    {"C:\\Music\\", nullptr},
    {"C:\\Music\\\\\\", nullptr},
    {"D:\\a\\\\b.wav", "D:\\a\\b.wav"},
    {"\\\\song.mp3", "\\song.mp3"},
    {"C:\\Music\\\\", "C:\\Music\\"},
};

// The table's names, and each as it reads back.
std::pair<Tracks, Tracks> backslashNames() {
  Tracks names, readBack;
  for (const auto& c : kBackslashNames) {
    names.push_back(c.name);
    readBack.push_back(c.readBack ? c.readBack : c.name);
  }
  return {names, readBack};
}

TEST(UserTracks, ABackslashTheWriterDidNotAddStays) {
  const auto [names, readBack] = backslashNames();
  const auto files = encodeUserTracks(names, 1252);
  EXPECT_EQ(decodeUserTracks(files.paths, files.index, 1252), readBack);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto one = encodeUserTracks({names[i]}, 1252);
    EXPECT_EQ(decodeUserTracks(one.paths, one.index, 1252), Tracks{readBack[i]}) << names[i];
  }
}

// From below: an 8-bit file another tool wrote holds each name as it is, its backslashes not
// doubled. A lone last backslash stays; only a last run of exactly two loses one.
TEST(UserTracks, ANameAnotherToolWroteKeepsItsLoneBackslash) {
  const struct {
    std::string written, read;
  } cases[] = {
      {"C:\\Music\\a.mp3", "C:\\Music\\a.mp3"},
      {"C:\\a.mp3", "C:\\a.mp3"},
      {"\\a.mp3", "\\a.mp3"},
      {"a.mp3", "a.mp3"},
      {"C:\\Music\\\\a.mp3", "C:\\Music\\a.mp3"},
      {"C:\\Music\\\\\\a.mp3", "C:\\Music\\\\\\a.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const auto length = static_cast<std::int32_t>(c.written.size());
    EXPECT_EQ(
        decodeUserTracks(c.written + "x.ogg", record(0, length, 4) + record(length, 5, 1), 1252),
        (Tracks{c.read, "x.ogg"}));
  }
}

// A name is written only as the code page holds it: the first track with a character the code
// page lacks is named (a '?' in its place would name no file of the player's), and a list
// the code page holds whole names none.
TEST(UserTracks, TheFirstTrackWhoseNameTheCodePageCannotHoldIsNamed) {
  const struct {
    unsigned codePage;
    Tracks tracks;
    std::optional<std::size_t> unheld;
  } cases[] = {
      {1252, {"C:\\a.mp3", "C:\\Музыка\\песня.mp3", "D:\\Ж.mp3"}, 1},
      {1251, {"C:\\a.mp3", "C:\\Музыка\\песня.mp3", "D:\\Ж.mp3"}, std::nullopt},
      {1252, {"C:\\Müsik\\Café.mp3"}, std::nullopt},
      {1251, {"C:\\Müsik\\Café.mp3"}, 0},
      {1250, {"C:\\Łódź\\x.ogg", "C:\\€.wav"}, std::nullopt},
      {1250, {"C:\\Łódź\\x.ogg", "C:\\€.wav", "C:\\Ø.mp3", "C:\\ы.mp3"}, 2},
      {1252, {"C:\\what?.mp3"}, std::nullopt},               // a question mark of its own
      {1252, {"C:\\a.mp3", "C:\\\xF0\x9F\x8E\xB5.mp3"}, 1},  // beyond 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.tracks) + " in " + std::to_string(c.codePage));
    EXPECT_EQ(encodeUserTracks(c.tracks, c.codePage).unheld, c.unheld);
  }
}

TEST(UserTracks, EmptyListIsTwoEmptyFilesAndReadsBackEmpty) {
  const auto files = encodeUserTracks({}, 1252);
  EXPECT_EQ(files.paths, "");
  EXPECT_EQ(files.index, "");
  EXPECT_EQ(decodeUserTracks("", "", 1252), Tracks{});
}

TEST(UserTracks, EditorsFormReadsBackToTheSameNames) {
  const struct {
    unsigned codePage;
    Tracks tracks;
  } cases[] = {
      {1252, {"C:\\a.mp3", "D:\\Music\\b.WMA", "song.ogg", "\\\\server\\share\\c.wav"}},
      {1252, {"C:\\Müsik\\Café.mp3"}},
      {1251, {"C:\\Музыка\\Песня.mp3", "D:\\Звук\\x", "x"}},
      {1250, {"C:\\Muzyka\\Żółć.mp3", "D:\\Łódź\\x.ogg"}},
      {1252, {"C:\\a.mp3", "C:\\a.mp3"}},  // duplicates stay
  };
  for (const auto& c : cases) {
    const auto files = encodeUserTracks(c.tracks, c.codePage);
    EXPECT_EQ(files.paths.find('\0'), std::string::npos);
    EXPECT_EQ(decodeUserTracks(files.paths, files.index, c.codePage), c.tracks);
  }
}

TEST(UserTracks, GamesFormReadsByteCountsOfSixteenBitText) {
  const Tracks tracks = {"C:\\Music\\a.mp3", "D:\\Песни\\б.ogg", "E:\\x.wav"};
  for (bool withNul : {false, true}) {
    const auto files = gameForm(tracks, withNul);
    EXPECT_EQ(decodeUserTracks(files.paths, files.index, 1252), tracks);
  }
}

TEST(UserTracks, SixteenBitRecordEndsAtItsFirstNulOrItsLength) {
  const std::string text = wide("a.mp3");
  // Twelve bytes: a.mp3 and a NUL; ten bytes: a.mp3 alone.
  EXPECT_EQ(decodeUserTracks(text + std::string(2, '\0'), record(0, 12, 4), 1252), Tracks{"a.mp3"});
  EXPECT_EQ(decodeUserTracks(text + wide("b"), record(0, 10, 4) + record(10, 2, 4), 1252),
            (Tracks{"a.mp3", "b"}));
  // A NUL inside the record ends the name; the rest of the record is skipped.
  const std::string padded = text + std::string(2, '\0') + wide("zz");
  EXPECT_EQ(decodeUserTracks(padded + wide("c"), record(0, 16, 4) + record(16, 2, 4), 1252),
            (Tracks{"a.mp3", "c"}));
}

TEST(UserTracks, PartialLastIndexRecordIsIgnored) {
  const auto files = gameForm({"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"}, false);
  // 25 bytes: two records and one byte of a third.
  EXPECT_EQ(decodeUserTracks(files.paths, files.index.substr(0, 25), 1252),
            (Tracks{"C:\\a.mp3", "C:\\b.mp3"}));
}

TEST(UserTracks, LongRecordGivesItsFirst512BytesAndTheNextStaysInStep) {
  const std::string longName = "C:\\" + std::string(400, 'n') + ".mp3";  // 407 characters
  const std::string paths = wide(longName) + wide("C:\\b.mp3");
  const auto decoded =
      decodeUserTracks(paths, record(0, 814, 4) + record(814, 16, 4), 1252);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->size(), 2u);
  EXPECT_EQ((*decoded)[0], longName.substr(0, 256));
  EXPECT_EQ((*decoded)[1], "C:\\b.mp3");

  // The editor's form likewise: 600 characters give their first 512.
  const std::string narrow = std::string(600, 'm');
  EXPECT_EQ(decodeUserTracks(narrow + "x", record(0, 600, 0) + record(600, 1, 0), 1252),
            (Tracks{std::string(512, 'm'), "x"}));
}

TEST(UserTracks, BadRecordsEndTheReadingWithNothing) {
  const std::string paths = wide("C:\\a.mp3") + wide("C:\\b.mp3");  // 32 bytes
  const struct {
    const char* what;
    std::string index;
  } cases[] = {
      {"negative length", record(0, 16, 4) + record(16, -2, 4)},
      {"most negative length", record(0, std::numeric_limits<std::int32_t>::min(), 4)},
      {"past the end", record(0, 16, 4) + record(16, 18, 4)},
      {"huge", record(0, std::numeric_limits<std::int32_t>::max(), 4)},
      {"one record too many", record(0, 16, 4) + record(16, 16, 4) + record(32, 2, 4)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decodeUserTracks(paths, c.index, 1252), std::nullopt) << c.what;
  // The whole file is a good end; a zero length an empty name.
  EXPECT_EQ(decodeUserTracks(paths, record(0, 16, 4) + record(16, 16, 4) + record(32, 0, 4), 1252),
            (Tracks{"C:\\a.mp3", "C:\\b.mp3", ""}));
}

TEST(UserTracks, FoldersAndTheIndexBesideThePathFile) {
  EXPECT_EQ(quarnel::trackIndexFile("C:\\Users\\me\\sa-ufiles.dat"),
            "C:\\Users\\me\\\\sa-utrax.dat");
  EXPECT_EQ(quarnel::trackIndexFile("D:list.dat"), "D:\\sa-utrax.dat");
  EXPECT_EQ(quarnel::trackIndexFile("list.dat"), "\\sa-utrax.dat");
}

// --- On the simulated disk ----------------------------------------------------------------------

class UserTrackFilesOnDisk : public test::SimTest<> {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    plat::files().createDirectory("C:\\User Files");
  }
  static std::string read(const std::string& path) {
    return plat::files().readFile(path).value_or("<none>");
  }
  static bool saved(const Tracks& tracks) { return saved(kPaths, tracks); }
  static bool saved(const std::string& pathFile, const Tracks& tracks) {
    try {
      return !quarnel::saveUserTracks(pathFile, tracks);
    } catch (const ui::LibraryError& e) {
      lastError = e.message();
      return false;
    } catch (const quarnel::OtherSaveUnfinished& e) {
      lastError = "Unfinished save of " + e.pathFile();
      return false;
    }
  }
  static inline const std::string kPaths = "C:\\User Files\\sa-ufiles.dat";
  static inline const std::string kIndex = "C:\\User Files\\\\sa-utrax.dat";
  static inline std::string lastError;
  const Tracks kOld = {"C:\\old.mp3"};
  const Tracks kNew = {"C:\\Music\\a.mp3", "C:\\Music\\b.ogg"};
};

TEST_F(UserTrackFilesOnDisk, SaveWritesBothFilesAndLoadReadsThemBack) {
  ASSERT_TRUE(saved(kNew));
  const auto files = encodeUserTracks(kNew, 1252);
  EXPECT_EQ(read(kPaths), files.paths);
  EXPECT_EQ(read(kIndex), files.index);
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), kNew);
  // Nothing of the new and the old files stays beside them.
  for (const char* left : {".new~", ".old~", ".tmp~"}) {
    EXPECT_FALSE(plat::files().fileExists(kPaths + left));
    EXPECT_FALSE(plat::files().fileExists(kIndex + left));
  }
  // Saved again over the pair.
  ASSERT_TRUE(saved({}));
  EXPECT_EQ(read(kPaths), "");
  EXPECT_EQ(read(kIndex), "");
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), Tracks{});
}

TEST_F(UserTrackFilesOnDisk, FailedSaveKeepsBothOldFiles) {
  ASSERT_TRUE(saved(kOld));
  const std::string oldPaths = read(kPaths), oldIndex = read(kIndex);
  // A folder where the index stands, made and taken away on the host's side.
  const std::filesystem::path indexHost = sim_->hostPath(kIndex);
  const auto folderForIndex = [&] {
    std::filesystem::remove(indexHost);
    std::filesystem::create_directory(indexHost);
  };
  const auto indexBack = [&] {
    std::filesystem::remove(indexHost);
    std::ofstream(indexHost, std::ios::binary) << oldIndex;
  };
  const struct {
    const char* what;
    std::function<void()> fault, mend;
    std::string file;
    bool writesNothing = false;  // told before the save writes anything
  } cases[] = {
      {"path file held by another program",
       [&] { sim_->holdFile(kPaths, true); }, [&] { sim_->releaseFile(kPaths); }, kPaths},
      {"index held by another program",
       [&] { sim_->holdFile(kIndex, false); }, [&] { sim_->releaseFile(kIndex); }, kIndex},
      {"read-only path file",
       [&] { sim_->setReadOnly(kPaths, true); }, [&] { sim_->setReadOnly(kPaths, false); }, kPaths,
       true},
      {"read-only index",
       [&] { sim_->setReadOnly(kIndex, true); }, [&] { sim_->setReadOnly(kIndex, false); }, kIndex,
       true},
      {"a folder in the index's place", folderForIndex, indexBack, kIndex, true},
      {"a full disk", [&] { sim_->setDiskFree(10); }, [&] { sim_->setDiskFree(std::nullopt); },
       kPaths},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.fault();
    sim_->takeLog();
    EXPECT_FALSE(saved(kNew));
    EXPECT_EQ(lastError, "Unable to write to " + c.file);
    if (c.writesNothing) {
      EXPECT_EQ(sim_->takeLog(), std::vector<std::string>{});
    }
    c.mend();
    EXPECT_EQ(read(kPaths), oldPaths);
    EXPECT_EQ(read(kIndex), oldIndex);
    for (const char* left : {".new~", ".old~", ".tmp~"}) {
      EXPECT_FALSE(plat::files().fileExists(kPaths + left)) << left;
      EXPECT_FALSE(plat::files().fileExists(kIndex + left)) << left;
    }
  }
  ASSERT_TRUE(saved(kNew));
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), kNew);
}

// Each failure names the file at fault, which a message passes on to the player: one that
// does not open (another program holds it, it is missing), or the path file itself when no
// index fits it (none beside it, or records past its end): it is no list.
TEST_F(UserTrackFilesOnDisk, LoadWithoutAReadablePairGivesNothing) {
  using quarnel::LoadFailure;
  LoadFailure failed;
  auto load = [&] {
    failed = {LoadFailure::unsettled, "<none>"};
    return quarnel::loadUserTracks(kPaths, &failed);
  };
  const auto is = [&](LoadFailure::Kind kind, const std::string& file) {
    return failed.kind == kind && failed.file == file;
  };
  EXPECT_EQ(load(), std::nullopt);  // neither file
  EXPECT_TRUE(is(LoadFailure::notAList, kPaths)) << failed.file;
  plat::files().writeFile(kPaths, "C:\\\\a.mp3");
  EXPECT_EQ(load(), std::nullopt);  // no index
  EXPECT_TRUE(is(LoadFailure::notAList, kPaths)) << failed.file;
  plat::files().writeFile(kIndex, record(0, 9, 4));
  EXPECT_EQ(load(), Tracks{"C:\\a.mp3"});
  EXPECT_TRUE(is(LoadFailure::unsettled, "<none>")) << failed.file;
  sim_->holdFile(kIndex, true);  // open, even sharing: not opened without sharing
  EXPECT_EQ(load(), std::nullopt);
  EXPECT_TRUE(is(LoadFailure::unreadable, kIndex)) << failed.file;
  sim_->releaseFile(kIndex);
  sim_->holdFile(kPaths, true);
  EXPECT_EQ(load(), std::nullopt);
  EXPECT_TRUE(is(LoadFailure::unreadable, kPaths)) << failed.file;
  sim_->releaseFile(kPaths);
  plat::files().writeFile(kIndex, record(0, 10, 4));  // one byte past the end
  EXPECT_EQ(load(), std::nullopt);
  EXPECT_TRUE(is(LoadFailure::notAList, kPaths)) << failed.file;
  plat::files().writeFile(kIndex, record(0, 9, 4));
  plat::files().deleteFile(kPaths);
  EXPECT_EQ(load(), std::nullopt);  // an index without its path file
  EXPECT_TRUE(is(LoadFailure::unreadable, kPaths)) << failed.file;
}

// A list with a track the code page cannot hold writes neither file, over an old pair or
// where there is none; the code page that holds it writes the pair.
TEST_F(UserTrackFilesOnDisk, AListWithATrackTheCodePageCannotHoldWritesNothing) {
  const Tracks tracks = {"C:\\a.mp3", "C:\\Музыка\\песня.mp3"};
  for (bool oldPair : {false, true}) {
    SCOPED_TRACE(oldPair ? "over an old pair" : "no pair yet");
    if (oldPair) {
      ASSERT_TRUE(saved(kOld));
    }
    const std::string oldPaths = read(kPaths), oldIndex = read(kIndex);
    sim_->takeLog();
    EXPECT_EQ(quarnel::saveUserTracks(kPaths, tracks), std::optional<std::size_t>(1));
    EXPECT_EQ(sim_->takeLog(), std::vector<std::string>{});
    EXPECT_EQ(read(kPaths), oldPaths);
    EXPECT_EQ(read(kIndex), oldIndex);
  }
  sim_->setAnsiCodePage(1251);
  ASSERT_TRUE(saved(tracks));
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), tracks);
}

// The path file holds the names in the bytes of the user's code page, which the game reads.
TEST_F(UserTrackFilesOnDisk, TextInTheUsersCodePage) {
  struct Case {
    unsigned codePage;
    const char* name;
    std::string bytes;
  } cases[] = {
      {1251, "C:\\Музыка\\Песня.mp3", "C:\\\xCC\xF3\xE7\xFB\xEA\xE0\\\\\xCF\xE5\xF1\xED\xFF.mp3"},
      {1250, "C:\\Muzyka\\Żółć.mp3", "C:\\Muzyka\\\\\xAF\xF3\xB3\xE6.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    sim_->setAnsiCodePage(c.codePage);
    ASSERT_TRUE(saved({c.name}));
    EXPECT_EQ(read(kPaths), c.bytes);
    EXPECT_EQ(read(kIndex), record(0, static_cast<std::int32_t>(c.bytes.size()), 4));
    EXPECT_EQ(quarnel::loadUserTracks(kPaths), Tracks{c.name});
  }
}

// Saved and opened again, every name of the table comes back as the reader gives it.
TEST_F(UserTrackFilesOnDisk, ABackslashTheWriterDidNotAddSurvivesSaveAndOpen) {
  const auto [names, readBack] = backslashNames();
  ASSERT_TRUE(saved(names));
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), readBack);
}

// --- The pair as one change --------------------------------------------------------------------

using ::test::Folder;
using Share = sim::SimFiles::Share;

class UserTrackPair : public UserTrackFilesOnDisk {
 protected:
  std::filesystem::path folder() const { return dir_ / ".drive" / "User Files"; }
  Folder snapshot() const { return ::test::hostFolderFiles(folder()); }
  void restore(const Folder& files) { ::test::putHostFolderFiles(folder(), files); }
  // The folder as it holds the pair of `tracks` and nothing else.
  static Folder pairOf(const Tracks& tracks) { return ::test::pairFolder(tracks, 1252); }

  // The states a save of B over a whole pair of A leaves when killed before each of its
  // steps, the whole pair of A first, then those the build before's save left; each once.
  std::vector<Folder> earlierStates() {
    EXPECT_TRUE(saved(kA));
    return ::test::earlierStates(
        snapshot(), [&](const Folder& f) { restore(f); }, [&] { return snapshot(); },
        [&](int step) {
          sim_->killAfter(step);
          saved(kB);
          const bool killed = sim_->killed();
          sim_->killAfter(std::nullopt);
          return killed;
        },
        1252);
  }

  // What a load finds in `state`: A or B, the folder then holding its pair alone.
  std::optional<Tracks> loadedFrom(const Folder& state, std::vector<std::string>& faults,
                                   const std::string& what) {
    restore(state);
    const std::optional<Tracks> loaded = quarnel::loadUserTracks(kPaths);
    if (!(loaded == kA || loaded == kB) || snapshot() != pairOf(loaded.value_or(Tracks{}))) {
      faults.push_back(what + " loads as " + show(loaded));
      return std::nullopt;
    }
    return loaded;
  }

  // One cell: a save of C from `state`, in which a load finds `before`, while the file
  // `held` of the folder is held with `share` or read-only (when it is there) and the program
  // killed
  // before step `killStep` (none: never). When it stops each name holds a whole file; the
  // next load, with the holder there and after it let go, finds `before` or C, and that
  // alone in the folder; a save that was not killed says which (saved: C, refused:
  // `before`, told with a file of the pair). The next save, from what the cell's save left,
  // writes its own pair whole. Whether the save was killed.
  bool cell(const Folder& state, const Tracks& before, const std::string& held, Share share,
            bool readOnly, std::optional<int> killStep, std::vector<std::string>& faults,
            const std::string& what) {
    restore(state);
    const std::string heldPath = "C:\\User Files\\" + held;
    if (!held.empty()) hold(heldPath, share, readOnly);
    sim_->killAfter(killStep);
    lastError.clear();
    const bool ok = saved(kC);
    const bool killed = sim_->killed();
    sim_->killAfter(std::nullopt);
    const Folder left = snapshot();
    // The file at fault: the one held or read-only, wherever a move took it.
    std::string atFault;
    for (const auto& [name, bytes] : left)
      if (sim_->isHeld("C:\\User Files\\" + name) || sim_->isReadOnly("C:\\User Files\\" + name))
        atFault = "C:\\User Files\\" + name;
    if (!::test::namesHoldWholeFiles(state, left, before, kC, 1252))
      faults.push_back(what + "a name holds no whole file of either pair after the save");
    if (!killed && !::test::namesHoldOnePair(state, left, before, kC, 1252))
      faults.push_back(what + "the names hold no one pair after the save");

    const std::optional<Tracks> whileHeld = quarnel::loadUserTracks(kPaths);
    if (!::test::namesHoldOnePair(left, snapshot(), before, kC, 1252))
      faults.push_back(what + "the names hold no one pair after the load with the holder there");
    letGo(heldPath);
    const std::optional<Tracks> loaded = quarnel::loadUserTracks(kPaths);
    const PairCell c{what,
                     before,
                     kC,
                     killed,
                     ok,
                     ::test::unableToWriteFile(lastError),
                     atFault,
                     whileHeld,
                     loaded,
                     snapshot() == pairOf(loaded.value_or(Tracks{})),
                     [](const std::string& a, const std::string& b) {
                       return plat::files().sameFile(a, b);
                     }};
    if (const std::optional<std::string> fault = pairCellFault(c)) faults.push_back(*fault);

    restore(left);
    if (!saved(kD) || snapshot() != pairOf(kD))
      faults.push_back(what + "the next save does not leave its own pair alone");
    return killed;
  }

  // Another program holds the file with `share`, or it is read-only; then neither.
  void hold(const std::string& path, Share share, bool readOnly) {
    if (readOnly) sim_->setReadOnly(path, true);
    else sim_->holdFile(path, share);
  }
  // The attribute goes with a file that moves: whatever holds it now is made writable.
  void letGo(const std::string& path) {
    sim_->releaseAllFiles();
    sim_->setReadOnly(path, false);
    for (const auto& [name, bytes] : snapshot()) sim_->setReadOnly("C:\\User Files\\" + name, false);
  }

  const Tracks& kA = ::test::kPairA;
  const Tracks& kB = ::test::kPairB;
  const Tracks& kC = ::test::kPairC;
  const Tracks& kD = ::test::kPairD;
};

// A save of the pair over a whole pair, killed before each of its steps, and over each state
// an earlier save (of this build or the one before) left when killed, while another program
// holds any file of the folder (either name, the marker, every leftover) in each way it may
// share it, or the file is read-only, or neither: every cell ends with the old pair or the new
// one, and a save that could not settle the pair first does not start.
TEST_F(UserTrackPair, EveryStepOfASaveLeavesTheOldPairOrTheNew) {
  const std::vector<Folder> earlier = earlierStates();
  ASSERT_GT(earlier.size(), 10u);
  int cells = 0, stopped = 0;
  std::vector<std::string> faults;
  for (std::size_t e = 0; e < earlier.size(); ++e) {
    const std::string state = "earlier state " + std::to_string(e);
    const std::optional<Tracks> before = loadedFrom(earlier[e], faults, state);
    if (!before) continue;
    struct Holder {
      std::string file;
      Share share;
      std::string what;
      bool readOnly = false;
    };
    std::vector<Holder> holders = {{"", Share::none, "no holder"}};
    for (const auto& [name, bytes] : earlier[e]) {
      for (const auto& [share, how] : {std::pair{Share::none, " held"},
                                       {Share::readWrite, " held, sharing writes"},
                                       {Share::readDelete, " held, sharing deletion"}})
        holders.push_back({name, share, name + how});
      holders.push_back({name, Share::none, name + " read-only", true});
    }
    for (const Holder& h : holders) {
      if (!h.file.empty() && h.file != "sa-ufiles.dat" && h.file != "sa-utrax.dat") {
        restore(earlier[e]);
        hold("C:\\User Files\\" + h.file, h.share, h.readOnly);
        if (quarnel::settleUserTracks(kPaths)) ++stopped;
        letGo("C:\\User Files\\" + h.file);
      }
      // Every kill over the whole pair, and with nobody holding anything over every state;
      // the whole save else.
      for (int step = 0;; ++step) {
        ++cells;
        const std::optional<int> kill =
            e == 0 || h.file.empty() ? std::optional<int>(step) : std::nullopt;
        if (!cell(earlier[e], *before, h.file, h.share, h.readOnly, kill, faults,
                  state + ", " + h.what +
                      (kill ? ", killed before step " + std::to_string(step + 1) : "") + ": "))
          break;
      }
    }
  }
  std::printf("pair table: %d cells over %zu earlier states, %d held leftovers that keep a save "
              "from starting\n",
              cells, earlier.size(), stopped);
  EXPECT_GT(stopped, 0);
  EXPECT_EQ(::test::faultReport(faults), "");
}

// Every spelling Windows takes for the path file's name (slashes, "." and "..", doubled
// separators, letters in other case, trailing dots and blanks, a name relative to the current
// folder or to the drive's, the short name) names the same pair: over every half-done state a
// save of this build or of the build before left, and what another path file's save left, the
// settle the Open dialog hands a typed name to, a load and a save by that name end as they
// do by the plain name. Nothing committed is undone, the list is the same, and the folder
// then holds the same files.
TEST_F(UserTrackPair, EverySpellingOfThePathFileNamesTheSamePair) {
  std::vector<Folder> states = earlierStates();
  for (const ::test::OtherFileState& s : ::test::otherFileStates(1252, true))
    states.push_back(s.folder);
  struct Way {
    const char* what;
    std::function<std::string(const std::string&)> run;  // what it gave
  };
  const Way ways[] = {
      {"the Open's settle, then the load by the plain name",
       [](const std::string& name) {
         (void)quarnel::settleUserTracks(name);
         return show(quarnel::loadUserTracks(kPaths));
       }},
      {"the load", [](const std::string& name) { return show(quarnel::loadUserTracks(name)); }},
      {"the save",
       [&](const std::string& name) {
         lastError.clear();
         return saved(name, kC) ? std::string("saved") : "refused: " + lastError;
       }},
  };
  std::vector<std::string> faults;
  for (std::size_t e = 0; e < states.size(); ++e) {
    for (const Way& way : ways) {
      restore(states[e]);
      const std::string plain = way.run(kPaths);
      const Folder plainLeft = namesFolded(snapshot());
      for (const ::test::TypedName& typed :
           ::test::typedNames("C:\\User Files\\", "..\\User Files\\", "SA-UFI~1.DAT")) {
        if (typed.ofAFile && !states[e].count("sa-ufiles.dat")) continue;
        const std::string what =
            "state " + std::to_string(e) + ", " + way.what + ", " + typed.what + ": ";
        restore(states[e]);
        std::string gave = way.run(typed.name);
        // A refusal names the file as the name given reaches it.
        if (gave != plain && gave.rfind("refused", 0) == 0 && plain.rfind("refused", 0) == 0 &&
            plat::files().sameFile(gave.substr(28), plain.substr(28)))
          gave = plain;
        if (gave != plain) faults.push_back(what + "gives " + gave + ", the plain name " + plain);
        if (namesFolded(snapshot()) != plainLeft)
          faults.push_back(what + "leaves other files than the plain name");
      }
    }
  }
  EXPECT_EQ(::test::faultReport(faults), "");
}

// A name that reaches no file of a folder (a device, a folder's name ending in a separator, a
// stream of the path file, nothing at all) places no pair: over every half-done state the
// settle it is handed changes nothing, a load by it gives nothing, saying it is no list, and a
// save by it is refused naming it, the folder as it was.
TEST_F(UserTrackPair, ANameThatReachesNoFileSettlesNothing) {
  const std::vector<Folder> states = earlierStates();
  std::vector<std::string> faults;
  for (const std::string& name : {std::string("NUL"), std::string("C:\\User Files\\nul.dat"),
                                 std::string("C:\\User Files\\COM1"), std::string("C:\\User Files\\"),
                                 std::string("C:/User Files/"), kPaths + ":stream", std::string()}) {
    for (std::size_t e = 0; e < states.size(); ++e) {
      const std::string what = "state " + std::to_string(e) + ", \"" + name + "\": ";
      restore(states[e]);
      if (quarnel::settleUserTracks(name)) faults.push_back(what + "the settle tells of a file");
      quarnel::LoadFailure failed;
      if (quarnel::loadUserTracks(name, &failed) || failed.kind != quarnel::LoadFailure::notAList ||
          failed.file != name)
        faults.push_back(what + "the load gives a list or names " + failed.file);
      lastError.clear();
      if (saved(name, kC) || lastError != "Unable to write to " + name)
        faults.push_back(what + "the save tells " + lastError);
      if (snapshot() != states[e]) faults.push_back(what + "the folder changed");
    }
  }
  EXPECT_EQ(::test::faultReport(faults), "");
}

using ::test::markerFor;

// Beside the old pair under its names and the new files written, only a whole marker of this
// path file that gives both new files commits them; anything else (cut short, an earlier
// build's, another save's files, a name that leads out of the folder) leaves the old pair.
TEST_F(UserTrackPair, OnlyAMarkerOfTheseFilesCommitsThem) {
  const Tracks kSameLengths = {"D:\\c1.wav", "D:\\Songs\\c2.mp3", "D:\\Songs\\Old\\c4.wma"};
  const auto a = encodeUserTracks(kA, 1252), c = encodeUserTracks(kC, 1252),
             d = encodeUserTracks(kD, 1252);
  const std::string whole = markerFor("sa-ufiles.dat", c.paths, c.index);
  Folder halfDone = pairOf(kA);
  halfDone["sa-ufiles.dat.new~"] = c.paths;
  halfDone["sa-utrax.dat.new~"] = c.index;
  const struct {
    std::optional<std::string> marker;
    const Tracks& loaded;
  } cases[] = {
      {std::nullopt, kA},
      {whole, kC},
      {markerFor("SA-UFILES.DAT", c.paths, c.index), kC},  // names differ in case only
      {whole.substr(0, whole.size() - 1), kA},
      {whole.substr(0, whole.size() / 2), kA},
      {whole + whole, kA},
      {"", kA},
      {"\n", kA},
      {"sa-ufiles.dat\n", kA},  // the build before's, with nothing set aside
      {markerFor("sa-ufiles.dat", d.paths, d.index), kA},
      {markerFor("sa-ufiles.dat", c.paths, d.index), kA},
      {markerFor("sa-ufiles.dat", c.paths + "x", c.index), kA},
      // Files of the same lengths, another list.
      {markerFor("sa-ufiles.dat", encodeUserTracks(kSameLengths, 1252).paths,
                 encodeUserTracks(kSameLengths, 1252).index),
       kA},
      {markerFor("other.dat", c.paths, c.index), kA},
      {markerFor("..\\sa-ufiles.dat", c.paths, c.index), kA},
      {markerFor("../sa-ufiles.dat", c.paths, c.index), kA},
      {markerFor("C:sa-ufiles.dat", c.paths, c.index), kA},
      {markerFor(std::string("sa-ufiles.dat\0", 14), c.paths, c.index), kA},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.marker ? testing::PrintToString(*k.marker) : "no marker");
    Folder state = halfDone;
    if (k.marker) state["sa-utrax.dat.commit~"] = *k.marker;
    restore(state);
    EXPECT_EQ(quarnel::loadUserTracks(kPaths), k.loaded);
    EXPECT_EQ(snapshot(), pairOf(k.loaded));
  }
  // Killed after one new file took its name: the marker carries the other one through.
  restore({{"sa-ufiles.dat", c.paths},
           {"sa-utrax.dat", a.index},
           {"sa-utrax.dat.new~", c.index},
           {"sa-utrax.dat.commit~", whole}});
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), kC);
  EXPECT_EQ(snapshot(), pairOf(kC));
}

// A marker naming a file outside its folder (this build's, or the build before's) moves and
// deletes nothing there, whatever lies there for it to find.
TEST_F(UserTrackPair, AMarkerNamesAFileOfItsOwnFolderOnly) {
  const auto c = encodeUserTracks(kC, 1252);
  const std::filesystem::path up = folder().parent_path();
  const Folder outside = {{"notes.txt", "the player's notes"},
                          {"notes.txt.new~", c.paths},
                          {"notes.txt.old~", "older notes"}};
  for (const std::string& name :
       {std::string("../notes.txt"), std::string("..\\notes.txt"), std::string("/notes.txt"),
        std::string("C:\\notes.txt"), std::string("C:notes.txt"), std::string(".."),
        std::string(5000, 'n')}) {
    for (const std::string& marker : {markerFor(name, c.paths, c.index), name + "\n"}) {
      SCOPED_TRACE(marker.substr(0, 40));
      for (const auto& [file, bytes] : outside) std::ofstream(up / file, std::ios::binary) << bytes;
      Folder state = pairOf(kA);
      state["sa-utrax.dat.new~"] = c.index;
      state["sa-utrax.dat.commit~"] = marker;
      restore(state);
      EXPECT_EQ(quarnel::loadUserTracks(kPaths), kA);
      EXPECT_EQ(snapshot(), pairOf(kA));
      for (const auto& [file, bytes] : outside) {
        std::ifstream in(up / file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << file;
      }
    }
  }
}

// Another path file of the folder shares the index and so the marker. Its committed change
// is its own business: this pair's files stay as they are, this pair loads as its names hold
// it, a save of it is refused while the change stands, naming that path file (or, while a
// file of it that would tell is held, that file), and the other path file's Open carries the
// change through. A stale marker of it (its files are not
// there) commits nothing; held by a program that shares its deletion, it keeps a save from
// committing, and the save says so, naming the marker, and leaves the old pair.
TEST_F(UserTrackPair, AnotherPathFilesMarkerIsItsOwnBusiness) {
  const auto a = encodeUserTracks(kA, 1252), b = encodeUserTracks(kB, 1252),
             d = encodeUserTracks(kD, 1252);
  const std::string other = "C:\\User Files\\other.dat";
  Folder pending = pairOf(kA);
  pending["other.dat"] = b.paths;
  pending["other.dat.new~"] = d.paths;
  pending["sa-utrax.dat.new~"] = d.index;
  pending["sa-utrax.dat.commit~"] = markerFor("other.dat", d.paths, d.index);
  restore(pending);
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), kA);
  EXPECT_EQ(snapshot(), pending);
  EXPECT_FALSE(saved(kC));
  EXPECT_EQ(lastError, "Unfinished save of " + other);
  EXPECT_EQ(snapshot(), pending);
  // Its new file held, nothing tells whether its marker commits: the save names that file.
  sim_->holdFile(other + ".new~", Share::none);
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), kA);
  EXPECT_FALSE(saved(kC));
  EXPECT_EQ(lastError, "Unable to write to " + other + ".new~");
  sim_->releaseFile(other + ".new~");
  EXPECT_EQ(snapshot(), pending);
  EXPECT_EQ(quarnel::loadUserTracks(other), kD);
  EXPECT_EQ(snapshot(), (Folder{{"sa-ufiles.dat", a.paths},
                                {"other.dat", d.paths},
                                {"sa-utrax.dat", d.index}}));

  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "the stale marker held, sharing its deletion" : "the stale marker");
    Folder stale = pairOf(kA);
    stale["other.dat"] = b.paths;
    stale["sa-utrax.dat.commit~"] = "other.dat\n";
    restore(stale);
    if (held) sim_->holdFile(kIndex + ".commit~", sim::SimFiles::Share::readDelete);
    lastError.clear();
    EXPECT_EQ(saved(kC), !held);
    if (held) {
      EXPECT_EQ(lastError, "Unable to write to " + kIndex + ".commit~");
      EXPECT_EQ(quarnel::loadUserTracks(kPaths), kA);
      sim_->releaseFile(kIndex + ".commit~");
    }
    Folder after = pairOf(held ? kA : kC);
    after["other.dat"] = b.paths;
    EXPECT_EQ(snapshot(), after);
    EXPECT_EQ(quarnel::loadUserTracks(kPaths), held ? kA : kC);
  }
}

// What another path file's save left in the folder (the build before's, its marker naming it
// as it is or in capitals, or this build's, done but for its marker) is settled by whichever
// opens the folder first: the program's start, a load or a save of this path file, also one
// after a load that was killed on the way. Its committed change is carried through, so that
// the other path file then opens as the list it saved (a change not committed, as the list it
// held), and a marker that commits nothing more keeps no save from going.
TEST_F(UserTrackPair, AnotherPathFilesChangeIsSettledByWhicheverOpensTheFolderFirst) {
  const auto a = encodeUserTracks(kA, 1252);
  const std::string folderName = "C:\\User Files\\";
  std::vector<std::string> faults;
  for (const ::test::OtherFileState& s : ::test::otherFileStates(1252, true)) {
    const Tracks& otherList = s.committed ? kB : kA;
    const auto other = encodeUserTracks(otherList, 1252);
    const struct {
      const char* what;
      std::function<bool()> opens;  // whether it went
    } entries[] = {
        {"the start's settle", [&] { return !quarnel::settleUserTracks(kPaths); }},
        {"a load", [&] { return (void)quarnel::loadUserTracks(kPaths), true; }},
        {"a save", [&] { return saved(kC); }},
    };
    std::vector<std::pair<std::string, std::function<bool()>>> runs;
    for (const auto& entry : entries) runs.push_back({entry.what, entry.opens});
    for (int step = 0;; ++step) {
      restore(s.folder);
      sim_->killAfter(step);
      (void)quarnel::loadUserTracks(kPaths);
      const bool killed = sim_->killed();
      sim_->killAfter(std::nullopt);
      if (!killed) break;
      const Folder left = snapshot();
      runs.push_back({"a load killed before step " + std::to_string(step + 1) + ", then a load",
                      [this, left] {
                        restore(left);
                        return (void)quarnel::loadUserTracks(kPaths), true;
                      }});
    }
    for (const auto& [entryWhat, opens] : runs) {
      const std::string what = s.what + ", " + entryWhat + ": ";
      restore(s.folder);
      lastError.clear();
      if (!opens()) faults.push_back(what + "refused, told \"" + lastError + "\"");
      const bool save = entryWhat == "a save";
      if (save) {
        const Folder after = snapshot();
        const auto kept = after.find(s.other), old = after.find(s.other + ".old~");
        const std::string otherBytes = kept != after.end()  ? kept->second
                                       : old != after.end() ? old->second
                                                            : "<none>";
        if (otherBytes != other.paths)
          faults.push_back(what + "the other path file holds another list");
        if (quarnel::loadUserTracks(kPaths) != kC)
          faults.push_back(what + "the saved pair loads as another list");
        continue;
      }
      const Folder expected = {{"sa-ufiles.dat", a.paths},
                               {s.other, other.paths},
                               {"sa-utrax.dat", other.index}};
      // A committed change is settled whole, nothing of it left for the other path file.
      if (s.committed && snapshot() != expected)
        faults.push_back(what + "the folder holds more than the change carried through");
      const std::optional<Tracks> loaded = quarnel::loadUserTracks(folderName + s.other);
      if (loaded != otherList)
        faults.push_back(what + "the other path file then opens as " + show(loaded));
      if (snapshot() != expected) faults.push_back(what + "the folder then holds other files");
    }
  }
  EXPECT_EQ(::test::faultReport(faults), "");
}

// A marker naming one of Windows' devices, which are in every folder, names no file of it:
// it commits nothing, goes, and keeps no save from going.
TEST_F(UserTrackPair, AMarkerNamingADeviceCommitsNothing) {
  const auto c = encodeUserTracks(kC, 1252);
  for (const std::string device : {"NUL", "nul", "CON", "nul.txt", "NUL.dat", "Con .txt", "COM1",
                                   "com9.log", "PRN", "AUX", "LPT1", "lpt3.x", "CONIN$",
                                   "CONOUT$", "COM\xC2\xB9"}) {
    // Its file committed as what a read of the device gives (nothing), and as a list's.
    for (const std::string& committed : {std::string(), c.paths}) {
      SCOPED_TRACE(device + (committed.empty() ? ", committed empty" : ", committed a list"));
      Folder state = pairOf(kA);
      state[device] = c.paths;  // a file of the host the device's name does not reach
      state["sa-utrax.dat.new~"] = c.index;
      state["sa-utrax.dat.commit~"] = markerFor(device, committed, c.index);
      restore(state);
      lastError.clear();
      EXPECT_TRUE(saved(kD)) << lastError;
      Folder expected = pairOf(kD);
      expected[device] = c.paths;
      EXPECT_EQ(snapshot(), expected);
    }
  }
  // Names that only begin like one are files.
  for (const std::string name : {"CONSOLE.dat", "nul_list.dat", "COM10", "LPT", "AUX1.dat"}) {
    SCOPED_TRACE(name);
    Folder state = pairOf(kA);
    state[name] = encodeUserTracks(kB, 1252).paths;
    state["sa-utrax.dat.new~"] = c.index;
    state["sa-utrax.dat.commit~"] = markerFor(name, state[name], c.index);
    restore(state);
    EXPECT_EQ(quarnel::loadUserTracks(kPaths), kA);  // the other file's change stands
    EXPECT_EQ(snapshot(), state);
    EXPECT_FALSE(saved(kD));
  }
}

// A folder in the place of a name the build before left empty: no file of its pair moves (the
// one name would take its file, the other not), the load names that folder, and once it is
// gone the pair is put back whole.
TEST_F(UserTrackPair, AFolderInAnEmptyNamesPlaceMovesNothing) {
  const std::vector<Folder> states =
      ::test::buildBeforeSave(pairOf(kA), "sa-ufiles.dat", "sa-ufiles.dat", 1252);
  int met = 0;
  for (std::size_t i = 0; i < states.size(); ++i)
    for (const char* name : {"sa-ufiles.dat", "sa-utrax.dat"}) {
      if (states[i].count(name)) continue;
      ++met;
      SCOPED_TRACE(std::string(name) + " a folder after step " + std::to_string(i + 1));
      restore(states[i]);
      std::filesystem::create_directory(folder() / name);
      quarnel::LoadFailure failed;
      EXPECT_EQ(quarnel::loadUserTracks(kPaths, &failed), std::nullopt);
      EXPECT_TRUE(plat::files().sameFile(failed.file, "C:\\User Files\\" + std::string(name)))
          << failed.file;
      std::filesystem::remove(folder() / name);
      EXPECT_EQ(snapshot(), states[i]);
      EXPECT_EQ(quarnel::loadUserTracks(kPaths), i >= ::test::kBuildBeforeCommits ? kB : kA);
    }
  EXPECT_GT(met, 2);
}

// A marker that commits nothing goes before an old file an earlier build set aside takes its
// name back: one that cannot go (another program holds it) must not read as a commit once
// that file is back, and carry a new file of another list onto the old pair's other name.
TEST_F(UserTrackPair, AMarkerThatCommitsNothingGoesBeforeAnOldFileComesBack) {
  const auto a = encodeUserTracks(kA, 1252), c = encodeUserTracks(kC, 1252);
  const std::string marker = kIndex + ".commit~";
  restore({{"sa-ufiles.dat", a.paths},
           {"sa-ufiles.dat.new~", c.paths},
           {"sa-utrax.dat.old~", a.index},
           {"sa-utrax.dat.commit~", markerFor("sa-ufiles.dat", c.paths, a.index)}});
  sim_->holdFile(marker, sim::SimFiles::Share::readWrite);
  const std::optional<Tracks> whileHeld = quarnel::loadUserTracks(kPaths);
  EXPECT_TRUE(!whileHeld || whileHeld == kA) << show(whileHeld);
  sim_->releaseFile(marker);
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), kA);
  EXPECT_EQ(snapshot(), pairOf(kA));
}

// A save says it saved only when its new pair stands under both names: a marker that does
// not read back as written, or a new file that cannot take its name after the commit, is
// told, and the list stays unsaved. A commit that stands is carried through at the next
// load once the name is free.
TEST_F(UserTrackPair, ASaveThatDidNotCommitOrCompleteIsNotDone) {
  // Another program may also write the new path file over once the marker stands.
  struct Refusing : test::FilesDecorator {
    using FilesDecorator::FilesDecorator;
    std::string refusedMove, unreadable;
    bool changedAfterTheCommit = false;
    bool moveFile(const std::string& from, const std::string& to) override {
      return to != refusedMove && FilesDecorator::moveFile(from, to);
    }
    std::optional<std::string> readFile(const std::string& path) override {
      if (path == unreadable) return std::nullopt;
      return FilesDecorator::readFile(path);
    }
    std::optional<std::string> readFileExclusive(const std::string& path) override {
      if (path == unreadable) return std::nullopt;
      return FilesDecorator::readFileExclusive(path);
    }
    bool writeFile(const std::string& path, std::string_view data) override {
      const bool wrote = FilesDecorator::writeFile(path, data);
      if (changedAfterTheCommit && path == kIndex + ".commit~")
        FilesDecorator::writeFile(kPaths + ".new~", "another program's");
      return wrote;
    }
  };
  const struct {
    const char* what;
    std::string refusedMove, unreadable;
    bool changed;
    std::string told;
    const Tracks& thenLoaded;
  } cases[] = {
      {"the marker does not read back", "", kIndex + ".commit~", false, kIndex, kA},
      // A program that opens each new file as it comes (a scanner) keeps it from being read.
      {"the new path file does not read back", "", kPaths + ".new~", false, kPaths, kA},
      {"the new index does not read back", "", kIndex + ".new~", false, kIndex, kA},
      {"a new file changed after the commit", "", "", true, kPaths, kA},
      {"the path file does not take its name", kPaths, "", false, kPaths, kC},
      {"the index does not take its name", kIndex, "", false, kIndex, kC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    restore(pairOf(kA));
    Refusing refusing(*plat::current().files);
    refusing.refusedMove = c.refusedMove;
    refusing.unreadable = c.unreadable;
    refusing.changedAfterTheCommit = c.changed;
    const plat::Platform real = plat::current();
    plat::Platform p = real;
    p.files = &refusing;
    plat::install(p);
    lastError.clear();
    EXPECT_FALSE(saved(kC));
    plat::install(real);
    EXPECT_EQ(lastError, "Unable to write to " + c.told);
    EXPECT_EQ(quarnel::loadUserTracks(kPaths), c.thenLoaded);
    EXPECT_EQ(snapshot(), pairOf(c.thenLoaded));
  }
}

// What stands beside a whole pair and cannot go (another program keeps it open, even sharing
// its deletion, which keeps the name till it lets go) keeps a save from starting: the save
// says so before it writes anything, naming that file, and the old pair stays. Once let go,
// the save goes.
TEST_F(UserTrackPair, ALeftoverThatCannotGoStopsTheSaveBeforeItWrites) {
  for (const char* left : {"sa-ufiles.dat.new~", "sa-utrax.dat.new~", "sa-ufiles.dat.old~",
                           "sa-utrax.dat.old~", "sa-utrax.dat.commit~"}) {
    for (const Share share : {Share::none, Share::readWrite, Share::readDelete}) {
      SCOPED_TRACE(std::string(left) + " held, share " + std::to_string(static_cast<int>(share)));
      Folder state = pairOf(kA);
      state[left] = "left";
      restore(state);
      sim_->holdFile("C:\\User Files\\" + std::string(left), share);
      EXPECT_NE(quarnel::settleUserTracks(kPaths), std::nullopt);
      sim_->takeLog();
      lastError.clear();
      EXPECT_FALSE(saved(kC));
      EXPECT_TRUE(plat::files().sameFile(::test::unableToWriteFile(lastError),
                                         "C:\\User Files\\" + std::string(left)))
          << lastError;
      for (const std::string& call : sim_->takeLog())
        EXPECT_NE(call.rfind("file-write", 0), 0u) << call;
      EXPECT_EQ(quarnel::loadUserTracks(kPaths), kA);
      sim_->releaseAllFiles();
      EXPECT_TRUE(saved(kC));
      EXPECT_EQ(snapshot(), pairOf(kC));
    }
  }
}

// Beside a whole pair, whatever a save of this or an earlier build left (the platform's cut
// writes of either file or of the files beside them, new and old files without a marker)
// goes at the next load, and the pair stays as it was.
TEST_F(UserTrackPair, LeftoversBesideAWholePairGo) {
  Folder state = pairOf(kA);
  for (const char* name : {"sa-ufiles.dat.tmp~", "sa-utrax.dat.tmp~", "sa-ufiles.dat.new~.tmp~",
                           "sa-utrax.dat.new~.tmp~", "sa-utrax.dat.commit~.tmp~",
                           "sa-ufiles.dat.new~", "sa-utrax.dat.new~", "sa-ufiles.dat.old~",
                           "sa-utrax.dat.old~"})
    state[name] = "left";
  restore(state);
  EXPECT_EQ(quarnel::loadUserTracks(kPaths), kA);
  EXPECT_EQ(snapshot(), pairOf(kA));
}

}  // namespace

namespace {

// Random pairs, most with lengths that fit and random text, some with any lengths at all:
// the reading never fails in another way than giving nothing, gives one name per whole
// record, and gives nothing exactly when the lengths do not fit the path file.
TEST(UserTracks, RandomPairsReadWholeOrNotAtAll) {
  std::mt19937 random(20260115);
  auto byte = [&] { return static_cast<char>(random() & 0xFF); };
  for (int round = 0; round < 3000; ++round) {
    std::string paths(random() % 2048, '\0');
    for (char& c : paths) c = (random() % 4 == 0) ? '\0' : byte();
    std::string index;
    const std::size_t records = random() % 20;
    for (std::size_t i = 0; i < records; ++i) {
      std::int32_t length = static_cast<std::int32_t>(random() % 700);
      if (random() % 10 == 0) length = static_cast<std::int32_t>(random());  // any value
      index +=
          record(static_cast<std::int32_t>(random()), length, static_cast<std::int32_t>(random()));
    }
    index += std::string(random() % 12, 'x');  // a partial record at the end
    bool fits = true;
    std::int64_t at = 0;
    for (std::size_t i = 0; i < records; ++i) {
      std::int32_t length = 0;
      std::memcpy(&length, index.data() + 12 * i + 4, 4);
      if (length < 0 || at + length > static_cast<std::int64_t>(paths.size())) fits = false;
      at += length;
    }
    const auto decoded = decodeUserTracks(paths, index, random() % 2 ? 1251 : 1252);
    ASSERT_EQ(decoded.has_value(), fits) << "round " << round;
    if (decoded) {
      ASSERT_EQ(decoded->size(), records);
      for (const std::string& name : *decoded) EXPECT_LE(ui::codePointCount(name), 512u);
    }
  }
}

}  // namespace
