// The playlist editor's plain code: the folder search over a simulated folder tree (masks,
// subfolders, links that are not followed), the shell's masks, and the two lists' commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sim_fixture.h"
#include "tools/playlist/foldersearch.h"
#include "tools/playlist/tracklist.h"

namespace {

using quarnel::TrackList;
using Names = std::vector<std::string>;

// The tree mixes matching and non-matching entries: notes.txt, a file named just "mp3" with no
// extension, an upper-case .MP3, a name starting with a dot, and an empty folder.
class FolderSearchTest : public test::SimTest<> {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    for (const char* folder : {"C:\\Music", "C:\\Music\\b", "C:\\Music\\a", "C:\\Music\\a\\deep",
                               "C:\\Music\\Empty"})
      ASSERT_TRUE(plat::files().createDirectory(folder));
    for (const char* file : {"C:\\Music\\two.MP3", "C:\\Music\\one.wma", "C:\\Music\\notes.txt",
                             "C:\\Music\\b\\x.ogg", "C:\\Music\\a\\y.wav", "C:\\Music\\a\\z.mp3",
                             "C:\\Music\\a\\deep\\w.mp3", "C:\\Music\\a\\deep\\mp3",
                             "C:\\Music\\.hidden.mp3"})
      ASSERT_TRUE(plat::files().writeFile(file, "x"));
  }
  // Results are kept in the order the callback receives them, so the tests check the search's
  // order as well as its content.
  Names search(const std::string& root, std::vector<std::string> masks, bool subfolders) {
    Names found;
    quarnel::searchFolder({root, std::move(masks), subfolders},
                          [&](const quarnel::FoundFile& f) { found.push_back(f.path + f.name); });
    return found;
  }
  // The host path lets std::filesystem make real links inside the folder tree the simulation
  // serves.
  std::filesystem::path host(const std::string& path) { return sim_->hostPath(path); }
  const std::vector<std::string> kAllKinds = {"*.mp3", "*.wma", "*.ogg", "*.wav"};
};

// In each folder its own files come first, sorted by name, and then its subfolders in name order.
// That is why a's files y and z come before a\deep, and all of a comes before b.
TEST_F(FolderSearchTest, WholeTreeFilesBeforeSubfoldersInNameOrder) {
  EXPECT_EQ(search("C:\\Music", kAllKinds, true),
            (Names{"C:\\Music\\.hidden.mp3", "C:\\Music\\one.wma", "C:\\Music\\two.MP3",
                   "C:\\Music\\a\\y.wav", "C:\\Music\\a\\z.mp3", "C:\\Music\\a\\deep\\w.mp3",
                   "C:\\Music\\b\\x.ogg"}));
  // A root given with its backslash reports the same paths.
  EXPECT_EQ(search("C:\\Music\\", kAllKinds, true), search("C:\\Music", kAllKinds, true));
}

TEST_F(FolderSearchTest, WithoutSubfoldersOnlyTheFolderItself) {
  EXPECT_EQ(search("C:\\Music", kAllKinds, false),
            (Names{"C:\\Music\\.hidden.mp3", "C:\\Music\\one.wma", "C:\\Music\\two.MP3"}));
}

// No masks means no match at all, not every file. A root that does not exist gives the same empty
// result as an empty folder.
TEST_F(FolderSearchTest, OnlyTheCheckedKindsAndNoneWithoutAMask) {
  EXPECT_EQ(search("C:\\Music", {"*.ogg", "*.wav"}, true),
            (Names{"C:\\Music\\a\\y.wav", "C:\\Music\\b\\x.ogg"}));
  EXPECT_EQ(search("C:\\Music", {}, true), Names{});
  EXPECT_EQ(search("C:\\Nowhere", kAllKinds, true), Names{});
  EXPECT_EQ(search("C:\\Music\\Empty", kAllKinds, true), Names{});
}

// If a\loop were followed, the search would walk back into the root without end. Because links to
// folders are skipped, the search finishes and lists nothing from C:\Outside. A link to a file is
// still listed, sorted among b's files.
TEST_F(FolderSearchTest, LinksAreNotEnteredSoALoopEndsAtOnce) {
  std::error_code ec;
  // A link back to the root, and one to a folder outside the tree.
  std::filesystem::create_directory_symlink(host("C:\\Music"), host("C:\\Music\\a\\loop"), ec);
  ASSERT_FALSE(ec) << ec.message();
  ASSERT_TRUE(plat::files().createDirectory("C:\\Outside"));
  ASSERT_TRUE(plat::files().writeFile("C:\\Outside\\far.mp3", "x"));
  std::filesystem::create_directory_symlink(host("C:\\Outside"), host("C:\\Music\\far"), ec);
  ASSERT_FALSE(ec) << ec.message();
  // A link to a file is a file of its folder.
  std::filesystem::create_symlink(host("C:\\Outside\\far.mp3"), host("C:\\Music\\b\\link.mp3"), ec);
  ASSERT_FALSE(ec) << ec.message();

  EXPECT_EQ(search("C:\\Music", kAllKinds, true),
            (Names{"C:\\Music\\.hidden.mp3", "C:\\Music\\one.wma", "C:\\Music\\two.MP3",
                   "C:\\Music\\a\\y.wav", "C:\\Music\\a\\z.mp3", "C:\\Music\\a\\deep\\w.mp3",
                   "C:\\Music\\b\\link.mp3", "C:\\Music\\b\\x.ogg"}));
  // The root may be a link itself: it is where the user chose to search.
  EXPECT_EQ(search("C:\\Music\\far", kAllKinds, true), Names{"C:\\Music\\far\\far.mp3"});
}

// Matching ignores case, Cyrillic letters included. '*' can match nothing, as in ".mp3", and can
// back up, as "*abd" does on "abcabd". '?' matches exactly one character, so it never matches an
// empty name.
TEST(FolderMasks, StarsQuestionMarksAndCase) {
  const struct {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"song.mp3", "*.mp3", true},     {"SONG.MP3", "*.mp3", true},    {"song.mp3x", "*.mp3", false},
      {"song.mp", "*.mp3", false},     {"mp3", "*.mp3", false},        {".mp3", "*.mp3", true},
      {"a.b.mp3", "*.mp3", true},      {"a.mp3.wav", "*.mp3", false},  {"ПЕСНЯ.MP3", "песня.*", true},
      {"x.ogg", "?.ogg", true},        {"xy.ogg", "?.ogg", false},     {"song", "*", true},
      {"", "*", true},                 {"", "?", false},               {"abcabd", "*abd", true},
      {"aXbXc", "a*b*c", true},        {"aXbX", "a*b*c", false},       {"x.wma", "*.wma*", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(quarnel::matchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

// --- The lists ------------------------------------------------------------------------------

Names selectedOf(const TrackList& list) {
  Names out;
  for (int i = 0; i < list.count(); ++i)
    if (list.selected(i)) out.push_back(list.items()[static_cast<std::size_t>(i)]);
  return out;
}

// Only the last extension counts, in any case: f.mp3.wma is a wma, while g.wma\h has no extension.
// The .flac file matches none of the four kinds, which are mp3, wma, ogg and wav in that order.
TEST(TrackListModel, SelectByTypeTakesExactlyThatKindInAnyCase) {
  TrackList list({"C:\\a.mp3", "C:\\b.WMA", "C:\\c.Ogg", "C:\\d.wav", "C:\\e.flac",
                  "C:\\f.mp3.wma", "C:\\g.wma\\h", "C:\\i.MP3"});
  const Names byKind[] = {{"C:\\a.mp3", "C:\\i.MP3"},
                          {"C:\\b.WMA", "C:\\f.mp3.wma"},
                          {"C:\\c.Ogg"},
                          {"C:\\d.wav"}};
  for (int kind = 0; kind < 4; ++kind) {
    list.selectAll();  // what was selected before goes
    list.selectByExt(kind);
    EXPECT_EQ(selectedOf(list), byKind[kind]) << kind;
  }
  list.selectAll();
  EXPECT_EQ(list.selectedCount(), 8);
}

// With nothing selected the call reports false and leaves all four entries in place.
TEST(TrackListModel, DeleteSelectedKeepsTheOthersInOrder) {
  TrackList list({"a", "b", "c", "d"});
  EXPECT_FALSE(list.deleteSelected());
  EXPECT_EQ(list.count(), 4);
  list.setSelected(1, true);
  list.setSelected(3, true);
  EXPECT_TRUE(list.deleteSelected());
  EXPECT_EQ(list.items(), (Names{"a", "c"}));
  EXPECT_EQ(list.selectedCount(), 0);
}

// Moved entries keep their order and are added to the end even when they repeat a name. The
// target's own selection survives, while the moved entries arrive unselected.
TEST(TrackListModel, AddMovesTheSelectedToTheEndOfTheCurrentList) {
  TrackList current({"C:\\old.mp3"});
  current.setSelected(0, true);
  TrackList toAdd({"a", "b", "c", "b"});
  EXPECT_FALSE(toAdd.moveSelectedTo(current));  // nothing selected: nothing moves
  EXPECT_EQ(current.count(), 1);
  toAdd.setSelected(0, true);
  toAdd.setSelected(3, true);
  EXPECT_TRUE(toAdd.moveSelectedTo(current));
  EXPECT_EQ(current.items(), (Names{"C:\\old.mp3", "a", "b"}));
  EXPECT_EQ(selectedOf(current), Names{"C:\\old.mp3"});  // the moved ones unselected
  EXPECT_EQ(toAdd.items(), (Names{"b", "c"}));

  // Moving everything also accepts duplicates. Once the source is empty there is nothing to move,
  // so the call reports false.
  EXPECT_TRUE(toAdd.moveAllTo(current));
  EXPECT_EQ(current.items(), (Names{"C:\\old.mp3", "a", "b", "b", "c"}));
  EXPECT_TRUE(toAdd.empty());
  EXPECT_FALSE(toAdd.moveAllTo(current));
}

TEST(TrackListModel, PopupItemsFollowEntriesAndSelection) {
  TrackList list;
  EXPECT_FALSE(quarnel::popupState(list).withEntries);
  EXPECT_FALSE(quarnel::popupState(list).withSelection);
  list.append("a");
  EXPECT_TRUE(quarnel::popupState(list).withEntries);
  EXPECT_FALSE(quarnel::popupState(list).withSelection);
  list.setSelected(0, true);
  EXPECT_TRUE(quarnel::popupState(list).withSelection);
  list.setSelected(5, true);  // no such entry: nothing happens
  EXPECT_EQ(list.selectedCount(), 1);
}

// A file counts as a track only by its last extension, in any case. The masks always come in the
// order mp3, wma, ogg, wav, one for each flag that is true.
TEST(TrackListModel, DroppedFilesOfTheFourKindsAndTheirMasks) {
  for (const char* name : {"C:\\a.mp3", "C:\\a.WMA", "C:\\a.wav", "C:\\a.OGG"})
    EXPECT_TRUE(quarnel::isTrackFile(name)) << name;
  for (const char* name : {"C:\\a.txt", "C:\\a.flac", "C:\\mp3", "C:\\a.mp3\\b", "C:\\a.mp3x"})
    EXPECT_FALSE(quarnel::isTrackFile(name)) << name;
  EXPECT_EQ(quarnel::searchMasks(true, true, true, true),
            (Names{"*.mp3", "*.wma", "*.ogg", "*.wav"}));
  EXPECT_EQ(quarnel::searchMasks(false, true, false, true), (Names{"*.wma", "*.wav"}));
  EXPECT_EQ(quarnel::searchMasks(false, false, false, false), Names{});
}

}  // namespace
