// Folder listings, file moves, the playlist editor's folder search and the user-track pair
// on the Windows platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"
#include "tools/playlist/foldersearch.h"
#include "tools/playlist/usertracks.h"
#include "ui/convert.h"
#include "unit/folder_listing.h"

namespace {

using plat::win32::narrow;
using plat::win32::widen;

// Appends the name to the narrowed scratch folder with no separator of its own, so every path the
// tests build sits directly on the scratch folder's text.
std::string scratch(const std::string& name) { return narrow(wintest::scratchFolder()) + name; }

using test::folderListing;

TEST(WinFolders, ListingGivesFilesAndFoldersHiddenOnesToo) {
  auto& files = plat::files();
  const std::string root = scratch("listing");
  ASSERT_TRUE(files.createDirectory(root));
  ASSERT_TRUE(files.createDirectory(root + "\\Sub"));
  ASSERT_TRUE(files.writeFile(root + "\\a.mp3", "x"));
  // A name outside ASCII checks that it comes back from the listing as written.
  ASSERT_TRUE(files.writeFile(root + "\\Песня.ogg", "x"));
  ASSERT_TRUE(files.writeFile(root + "\\hidden.wav", "x"));
  // The hidden and system attributes are set through Win32 directly, so the expected listing
  // proves that such files are not filtered out.
  ASSERT_TRUE(SetFileAttributesW(widen(root + "\\hidden.wav").c_str(),
                                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  // Folders carry a trailing "/" and come first; the files follow in the order shown, the name
  // outside ASCII last.
  EXPECT_EQ(folderListing(root),
            (std::vector<std::string>{"Sub/", "a.mp3", "hidden.wav", "Песня.ogg"}));
  // A trailing backslash on the folder changes nothing in the listing.
  EXPECT_EQ(folderListing(root + "\\"), folderListing(root));
  EXPECT_EQ(folderListing(root + "\\Sub"), std::vector<std::string>{});
  EXPECT_EQ(folderListing(root + "\\a.mp3"), std::vector<std::string>{"<none>"});
  EXPECT_EQ(folderListing(root + "\\Missing"), std::vector<std::string>{"<none>"});
}

TEST(WinFolders, SearchEntersNoLinkedFolder) {
  auto& files = plat::files();
  const std::string root = scratch("search");
  ASSERT_TRUE(files.createDirectory(root));
  ASSERT_TRUE(files.createDirectory(root + "\\a"));
  ASSERT_TRUE(files.writeFile(root + "\\a\\x.mp3", "x"));
  ASSERT_TRUE(files.writeFile(root + "\\y.WMA", "x"));
  // A link back to the root; where Wine makes no links the search has nothing to skip.
  const bool linked = CreateSymbolicLinkW(widen(root + "\\a\\loop").c_str(), widen(root).c_str(),
                                          SYMBOLIC_LINK_FLAG_DIRECTORY) != FALSE;
  std::vector<std::string> found;
  // Each hit is recorded as its path plus its name, so the path must end in a separator. "*.wma"
  // has to match "y.WMA", so the patterns match without regard to case.
  quarnel::searchFolder({root, {"*.mp3", "*.wma"}, true},
                        [&](const quarnel::FoundFile& f) { found.push_back(f.path + f.name); });
  // The root's own file comes before the subfolder's. Each file appears once, so when the link
  // exists it is not followed back into the root.
  EXPECT_EQ(found, (std::vector<std::string>{root + "\\y.WMA", root + "\\a\\x.mp3"}))
      << (linked ? "with a link" : "without a link");
}

TEST(WinFolders, MoveReplacesAFileButNoReadOnlyOne) {
  auto& files = plat::files();
  const std::string from = scratch("move-from.dat"), to = scratch("move-to.dat");
  ASSERT_TRUE(files.writeFile(from, "new"));
  ASSERT_TRUE(files.writeFile(to, "old"));
  ASSERT_TRUE(SetFileAttributesW(widen(to).c_str(), FILE_ATTRIBUTE_READONLY));
  // The move onto a read-only target is refused, and the target keeps its old bytes.
  EXPECT_FALSE(files.moveFile(from, to));
  EXPECT_EQ(files.readFile(to), "old");
  // The read-only attribute has to be cleared before the same move can replace the target.
  ASSERT_TRUE(files.setNormalAttributes(to));
  EXPECT_TRUE(files.moveFile(from, to));
  EXPECT_EQ(files.readFile(to), "new");
  EXPECT_FALSE(files.fileExists(from));
  EXPECT_FALSE(files.moveFile(from, to));  // gone
}

TEST(WinFolders, UserTrackPairSavedAndLoaded) {
  auto& files = plat::files();
  const std::string folder = scratch("User Files");
  ASSERT_TRUE(files.createDirectory(folder));
  const std::string pathFile = folder + "\\sa-ufiles.dat";
  const std::vector<std::string> tracks = {"C:\\Music\\a.mp3", "D:\\b.ogg"};
  ASSERT_EQ(quarnel::saveUserTracks(pathFile, tracks), std::nullopt);
  // The expected bytes show each path with its last backslash doubled, the entries written back to
  // back with nothing between them.
  EXPECT_EQ(files.readFile(pathFile), "C:\\Music\\\\a.mp3D:\\\\b.ogg");
  EXPECT_EQ(files.fileSize(folder + "\\sa-utrax.dat"), 24u);
  EXPECT_EQ(quarnel::loadUserTracks(pathFile), tracks);

  // Held open by another program: the save fails and the pair stays.
  plat::win32::KernelHandle holder(CreateFileW(widen(pathFile).c_str(), GENERIC_READ,
                                               FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(holder);
  EXPECT_THROW((void)quarnel::saveUserTracks(pathFile, {"C:\\other.wav"}), ui::LibraryError);
  holder.reset();
  // After the failed save, the load still gives the first pair of tracks.
  EXPECT_EQ(quarnel::loadUserTracks(pathFile), tracks);
  // Only the two files of the pair remain, so the failed save left nothing else in the folder.
  EXPECT_EQ(folderListing(folder), (std::vector<std::string>{"sa-ufiles.dat", "sa-utrax.dat"}));
}

}  // namespace
