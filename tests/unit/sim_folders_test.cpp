// The simulated desktop's folder listing and file moves, as Windows gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "folder_listing.h"
#include "sim_fixture.h"

namespace {

// Gives each test the listing of a simulated path and the host path behind it, so links can be
// made on the host with std::filesystem.
class SimFolders : public test::SimTest<> {
 protected:
  std::vector<std::string> listing(const std::string& path) { return test::folderListing(path); }
  std::string host(const std::string& path) { return sim_->hostPath(path); }
};

TEST_F(SimFolders, ListingGivesFilesFoldersAndLinks) {
  auto& files = plat::files();
  ASSERT_TRUE(files.createDirectory("C:\\Tracks"));
  ASSERT_TRUE(files.createDirectory("C:\\Tracks\\Sub"));
  ASSERT_TRUE(files.writeFile("C:\\Tracks\\a.mp3", "x"));
  // The links sit on the host beneath the simulated drive: one to a folder, one to a file, and one
  // whose target was never created.
  std::filesystem::create_directory_symlink(host("C:\\Tracks\\Sub"), host("C:\\Tracks\\ToSub"));
  std::filesystem::create_symlink(host("C:\\Tracks\\a.mp3"), host("C:\\Tracks\\ToA.mp3"));
  std::filesystem::create_symlink(host("C:\\Tracks\\gone"), host("C:\\Tracks\\Broken"));
  // Entries sort byte-wise, so capitals come first; a trailing / marks a folder and @ a link, and
  // the link to a folder carries both.
  EXPECT_EQ(listing("C:\\Tracks"),
            (std::vector<std::string>{"Broken@", "Sub/", "ToA.mp3@", "ToSub/@", "a.mp3"}));
  EXPECT_EQ(listing("C:\\Tracks\\Sub"), std::vector<std::string>{});
  EXPECT_EQ(listing("C:\\Tracks\\a.mp3"), std::vector<std::string>{"<none>"});
  EXPECT_EQ(listing("C:\\Missing"), std::vector<std::string>{"<none>"});
}

TEST_F(SimFolders, TheProgramsFolderDoesNotShowTheRestOfTheDrive) {
  ASSERT_TRUE(plat::files().writeFile("C:\\Quarnel\\Quarnel_Settings.ini", ""));
  ASSERT_TRUE(plat::files().createDirectory("C:\\Elsewhere"));
  EXPECT_EQ(listing("C:\\Quarnel"), std::vector<std::string>{"Quarnel_Settings.ini"});
  // The program's folder lies on the simulated C: drive yet is absent from the drive's listing,
  // while a folder made there shows.
  EXPECT_EQ(listing("C:\\"), std::vector<std::string>{"Elsewhere/"});
}

TEST_F(SimFolders, MoveReplacesAFileUnlessItIsHeldOrReadOnly) {
  auto& files = plat::files();
  ASSERT_TRUE(files.createDirectory("C:\\Data"));
  ASSERT_TRUE(files.writeFile("C:\\Data\\new.dat", "new"));
  ASSERT_TRUE(files.writeFile("C:\\Data\\old.dat", "old"));
  // Drains the log of the setup writes, so the empty-log check below sees only the failed moves.
  sim_->takeLog();

  sim_->setReadOnly("C:\\Data\\old.dat", true);
  EXPECT_FALSE(files.moveFile("C:\\Data\\new.dat", "C:\\Data\\old.dat"));
  sim_->setReadOnly("C:\\Data\\old.dat", false);
  // Either end being held blocks the move, and each is released before the next case.
  for (const char* held : {"C:\\Data\\new.dat", "C:\\Data\\old.dat"}) {
    sim_->holdFile(held, true);
    EXPECT_FALSE(files.moveFile("C:\\Data\\new.dat", "C:\\Data\\old.dat")) << held;
    sim_->releaseFile(held);
  }
  EXPECT_FALSE(files.moveFile("C:\\Data\\missing.dat", "C:\\Data\\old.dat"));
  EXPECT_EQ(files.readFile("C:\\Data\\old.dat"), "old");
  EXPECT_TRUE(sim_->takeLog().empty());

  // With nothing blocking, the move replaces the existing target and logs a single entry.
  EXPECT_TRUE(files.moveFile("C:\\Data\\new.dat", "C:\\Data\\old.dat"));
  EXPECT_EQ(files.readFile("C:\\Data\\old.dat"), "new");
  EXPECT_FALSE(files.fileExists("C:\\Data\\new.dat"));
  EXPECT_EQ(sim_->takeLog(), std::vector<std::string>{"file-move C:\\Data\\new.dat C:\\Data\\old.dat"});

  // A read-only file may be moved, and stays read-only.
  sim_->setReadOnly("C:\\Data\\old.dat", true);
  EXPECT_TRUE(files.moveFile("C:\\Data\\old.dat", "C:\\Data\\kept.dat"));
  EXPECT_TRUE(files.isReadOnly("C:\\Data\\kept.dat"));
  // The old name no longer exists, so it reports no read-only mark.
  EXPECT_FALSE(files.isReadOnly("C:\\Data\\old.dat"));
}

}  // namespace
