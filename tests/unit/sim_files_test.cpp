// The simulated file system behaves as the Windows layer does where it matters to the
// program's data: folders are no files, files held open by another program, full disks, and
// paths that stay inside the scenario's folder.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;

class SimFilesTest : public test::SimTest<> {
 protected:
  plat::Files& files() { return *sim_; }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary).write(bytes.data(), bytes.size());
  }
  std::string bytesOf(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
  }
  bool leftTemporary() { return fs::exists(dir_ / "a.ini.tmp~"); }
};

TEST_F(SimFilesTest, FolderWhereAFileIsExpectedDoesNotOpenAndStays) {
  fs::create_directory(dir_ / "a.ini");
  EXPECT_FALSE(files().fileExists("a.ini"));
  EXPECT_FALSE(files().readFile("a.ini"));
  EXPECT_FALSE(files().readFileExclusive("a.ini"));
  EXPECT_FALSE(files().fileSize("a.ini"));
  EXPECT_FALSE(files().deleteFile("a.ini"));
  EXPECT_FALSE(files().writeFile("a.ini", "x"));
  EXPECT_FALSE(files().overwriteFile("a.ini", "x"));
  EXPECT_TRUE(fs::is_directory(dir_ / "a.ini"));
  EXPECT_FALSE(leftTemporary());
}

// What another program's open allows: one that shares reading and writing lets others read
// and write through their own shared opens (a whole file is then written in place), but
// nobody opens the file without sharing, and neither kind of holder lets the file be
// deleted or replaced.
TEST_F(SimFilesTest, FileHeldOpenByAnotherProgram) {
  struct Case {
    const char* holder;
    bool held, shared;
    bool read, readExclusive;
    const char* after;
  };
  const Case cases[] = {
      {"nobody", false, false, true, true, "NEW"},
      {"sharing", true, true, true, false, "new"},
      {"not sharing", true, false, false, false, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    put("a.ini", "old");
    if (c.held) sim_->holdFile("C:\\Quarnel\\A.INI\\..\\a.ini", c.shared);
    EXPECT_EQ(files().readFile("a.ini").has_value(), c.read);
    EXPECT_EQ(files().readFileExclusive("a.ini").has_value(), c.readExclusive);
    EXPECT_EQ(files().writeFile("a.ini", "new"), !c.held || c.shared);
    EXPECT_EQ(files().overwriteFile("a.ini", "NEW"), !c.held);
    EXPECT_EQ(bytesOf("a.ini"), c.after);
    EXPECT_EQ(files().deleteFile("a.ini"), !c.held);
    EXPECT_FALSE(leftTemporary());
    sim_->releaseFile("a.ini");
  }
}

// Neither kind of holder lets its file be moved away, replaced by another or deleted, as
// Windows refuses each for every holder that does not share deletion; nothing changes.
TEST_F(SimFilesTest, AHeldFileIsNeitherMovedNorReplacedNorDeleted) {
  struct Step {
    const char* what;
    std::function<bool()> act;
  };
  const Step steps[] = {
      {"moved away", [&] { return files().moveFile("a.ini", "b.ini"); }},
      {"replaced", [&] { return files().moveFile("b.ini", "a.ini"); }},
      {"deleted", [&] { return files().deleteFile("a.ini"); }},
  };
  for (bool shared : {true, false}) {
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.what) + (shared ? ", sharing holder" : ", holder not sharing"));
      put("a.ini", "held");
      put("b.ini", "other");
      sim_->holdFile("a.ini", shared);
      EXPECT_FALSE(step.act());
      EXPECT_EQ(bytesOf("a.ini"), "held");
      EXPECT_EQ(bytesOf("b.ini"), "other");
      sim_->releaseFile("a.ini");
      EXPECT_TRUE(step.act());
    }
  }
}

TEST_F(SimFilesTest, FullDiskFailsAWriteAndKeepsTheOriginal) {
  put("a.ini", std::string(22, 'o'));
  const std::string bigger(66, 'n');
  sim_->setDiskFree(43);  // room neither for both copies nor for the 44 bytes it grows by
  EXPECT_FALSE(files().writeFile("a.ini", bigger));
  EXPECT_EQ(bytesOf("a.ini"), std::string(22, 'o'));
  EXPECT_FALSE(leftTemporary());
  EXPECT_EQ(sim_->takeLog(), std::vector<std::string>{});

  sim_->setDiskFree(66);
  EXPECT_TRUE(files().writeFile("a.ini", bigger));
  EXPECT_EQ(bytesOf("a.ini"), bigger);
  EXPECT_EQ(sim_->diskFree(), 22u);  // the old file's room came back
  EXPECT_TRUE(files().deleteFile("a.ini"));
  EXPECT_EQ(sim_->diskFree(), 88u);

  sim_->setDiskFree(10);  // a new file that does not fit is not created
  EXPECT_FALSE(files().overwriteFile("b.gtk", std::string(11, 'x')));
  EXPECT_FALSE(fs::exists(dir_ / "b.gtk"));
}

// A short write of the host's own (here the process's file size limit, as a full disk would
// cut it) is a failure too: nothing is renamed over the original.
TEST_F(SimFilesTest, ShortWriteOnTheHostKeepsTheOriginal) {
  put("a.ini", std::string(22, 'o'));
  put("b.gtk", std::string(20, 'o'));
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  limit.rlim_cur = 30;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool replaced = files().writeFile("a.ini", std::string(66, 'n'));
  const bool overwritten = files().overwriteFile("b.gtk", std::string(40, 'n'));
  const bool created = files().overwriteFile("c.gtk", std::string(40, 'n'));
  const std::string longName(252, 'n');  // written in place: its temporary name is too long
  const bool madeInPlace = files().writeFile(longName, std::string(40, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(bytesOf("a.ini"), std::string(22, 'o'));
  EXPECT_FALSE(leftTemporary());
  EXPECT_FALSE(overwritten);
  EXPECT_EQ(bytesOf("b.gtk"), std::string(20, 'o'));  // not half overwritten
  EXPECT_FALSE(created);
  EXPECT_FALSE(fs::exists(dir_ / "c.gtk"));
  EXPECT_FALSE(madeInPlace);
  EXPECT_FALSE(fs::exists(dir_ / longName));
}

// A file the program writes bears the simulated clock's local time, which the file interface
// reads back; another program's time stands until the next write. Folders and missing files
// have none.
TEST_F(SimFilesTest, WritesBearTheClocksTime) {
  auto fields = [](const std::optional<plat::LocalTime>& t) {
    return t ? std::vector<int>{t->day, t->month, t->year, t->hour, t->minute, t->second}
             : std::vector<int>{};
  };
  ASSERT_TRUE(files().writeFile("a.ini", "x"));
  EXPECT_EQ(fields(files().fileTime("a.ini")), (std::vector<int>{14, 12, 2026, 12, 0, 0}));
  EXPECT_TRUE(sim_->setFileTime("C:\\Quarnel\\a.ini", {1999, 12, 31, 23, 59, 59, 0}));
  EXPECT_EQ(fields(files().fileTime("a.ini")), (std::vector<int>{31, 12, 1999, 23, 59, 59}));
  sim_->advance(3 * 3600000 + 61000);
  ASSERT_TRUE(files().overwriteFile("a.ini", "y"));
  EXPECT_EQ(fields(files().fileTime("a.ini")), (std::vector<int>{14, 12, 2026, 15, 1, 1}));
  ASSERT_TRUE(files().writeFile("a.ini", "z"));
  EXPECT_EQ(fields(files().fileTime("C:\\Quarnel\\A.INI\\..\\a.ini")),
            (std::vector<int>{14, 12, 2026, 15, 1, 1}));

  ASSERT_TRUE(files().createDirectory("Places"));
  EXPECT_EQ(fields(files().fileTime("Places")), std::vector<int>{});
  EXPECT_EQ(fields(files().fileTime("b.ini")), std::vector<int>{});
  EXPECT_FALSE(sim_->setFileTime("b.ini", {1999, 12, 31, 23, 59, 59, 0}));
  EXPECT_FALSE(fs::exists(dir_ / "b.ini"));
}

TEST_F(SimFilesTest, PathsResolveAsWindowsResolvesThem) {
  struct Case {
    const char* path;
    const char* host;  // under the folder
    bool leaves;
  };
  const Case cases[] = {
      {"a.ini", "a.ini", false},
      {"C:\\Quarnel\\sub\\..\\a.ini", "a.ini", false},
      {"c:/QUARNEL/./a.ini", "a.ini", false},
      {"..\\Games\\gta_sa.exe", ".drive/Games/gta_sa.exe", false},
      {"C:\\Games\\\\GTA\\", ".drive/Games/GTA", false},
      {"..\\..\\etc\\passwd", ".drive/etc/passwd", true},  // ".." stops at the root
      {"C:\\..\\..\\x", ".drive/x", true},
      {"/../x", ".drive/x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(sim_->hostPath(c.path), (dir_ / c.host).string());
    EXPECT_EQ(sim_->leavesFolder(c.path), c.leaves);
  }
}

// Every spelling Windows takes for a name reaches the file it names: letters in either case,
// a slash for a backslash, ".", ".." and doubled separators, the last part's trailing dots and
// blanks, a name relative to the current folder of the drive, the short 8.3 name the file
// system gives a longer one; a device's name in any folder is the device, which reads
// nothing and takes what is written.
TEST_F(SimFilesTest, EverySpellingOfANameReachesItsFileAsOnWindows) {
  const fs::path tracks = dir_ / ".drive" / "Tracks";
  fs::create_directories(tracks);
  const auto putIn = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(tracks / name, std::ios::binary) << bytes;
  };
  putIn("sa-ufiles.dat", "paths");
  putIn("sa-utrax.dat", "index");
  putIn("sa-ufiles.dat.new~", "new paths");
  putIn("sa-ufiles.dat.old~", "old paths");
  putIn("Long Name List.dat", "list");
  putIn("long name later.dat", "later");
  struct Case {
    const char* name;
    const char* reads;     // nothing: no file
    const char* fullPath;  // nothing: not checked
  };
  const Case cases[] = {
      {"C:\\Tracks\\sa-ufiles.dat", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:/Tracks/sa-ufiles.dat", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:\\TRACKS\\SA-UFILES.DAT", "paths", "C:\\TRACKS\\SA-UFILES.DAT"},
      {"C:\\Tracks\\sa-ufiles.dat.", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:\\Tracks\\sa-ufiles.dat ", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:\\Tracks\\sa-ufiles.dat. .. ", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:\\Tracks\\.\\sa-ufiles.dat", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:\\\\Tracks\\\\sa-ufiles.dat", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:\\Tracks.\\sa-ufiles.dat", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:\\Tracks\\Sub\\..\\sa-ufiles.dat", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"..\\Tracks\\sa-ufiles.dat", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:..\\Tracks\\sa-ufiles.dat", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"C:sa-ufiles.dat", nullptr, "C:\\Quarnel\\sa-ufiles.dat"},
      {"C:\\Tracks\\SA-UFI~1.DAT", "paths", "C:\\Tracks\\sa-ufiles.dat"},
      {"c:/tracks/sa-ufi~1.dat", "paths", "C:\\tracks\\sa-ufiles.dat"},
      {"C:\\Tracks\\SA-UFI~1.NEW", "new paths", "C:\\Tracks\\sa-ufiles.dat.new~"},
      {"C:\\Tracks\\SA-UFI~1.OLD", "old paths", "C:\\Tracks\\sa-ufiles.dat.old~"},
      {"C:\\Tracks\\LONGNA~1.DAT", "list", "C:\\Tracks\\Long Name List.dat"},
      {"C:\\Tracks\\LONGNA~2.DAT", "later", "C:\\Tracks\\long name later.dat"},
      {"C:\\Tracks\\SA-UFI~2.DAT", nullptr, "C:\\Tracks\\SA-UFI~2.DAT"},
      {"C:\\Tracks\\sa-utrax.dat", "index", "C:\\Tracks\\sa-utrax.dat"},
      {"C:\\Tracks\\Sa-UTrax.Dat", "index", "C:\\Tracks\\Sa-UTrax.Dat"},
      {"C:\\Tracks\\sa-utra~1.dat", nullptr, nullptr},  // an 8.3 name has no other
      {"C:\\Tracks\\sa-ufiles..dat", nullptr, "C:\\Tracks\\sa-ufiles..dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files().fileExists(c.name), c.reads != nullptr);
    EXPECT_EQ(files().readFile(c.name), c.reads ? std::optional<std::string>(c.reads) : std::nullopt);
    if (c.fullPath) {
      EXPECT_EQ(files().fullPath(c.name), std::optional<std::string>(c.fullPath));
    }
    if (c.reads) {
      EXPECT_TRUE(files().sameFile(c.name, "C:\\Tracks\\" + std::string(c.fullPath).substr(10)));
    }
  }
  // Written, held or moved by any spelling, the file is the one its name names.
  EXPECT_TRUE(files().writeFile("c:/tracks/SA-UFILES.DAT.", "written"));
  sim_->holdFile("C:\\Tracks\\SA-UFI~1.NEW", false);
  EXPECT_FALSE(files().readFile("C:\\Tracks\\sa-ufiles.dat.new~"));
  EXPECT_FALSE(files().moveFile("C:\\Tracks\\sa-ufiles.dat.NEW~", "C:\\Tracks\\sa-ufiles.dat"));
  sim_->releaseFile("C:\\Tracks\\sa-ufiles.dat.new~ ");
  EXPECT_TRUE(files().moveFile("C:\\Tracks\\SA-UFI~1.NEW", "C:\\Tracks\\Sa-UFiles.Dat"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(tracks)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return plat::foldedCase(a) < plat::foldedCase(b);
  });
  ASSERT_EQ(names.size(), 5u);
  EXPECT_TRUE(plat::equalsNoCase(names[2], "sa-ufiles.dat")) << names[2];
  EXPECT_EQ(files().readFile("C:\\Tracks\\sa-ufiles.dat"), "new paths");
  // Names of no file are one when their full paths are, without case.
  EXPECT_TRUE(files().sameFile("C:\\Tracks\\none.dat", "c:/TRACKS/NONE.DAT. "));
  EXPECT_FALSE(files().sameFile("C:\\Tracks\\none.dat", "C:\\Tracks\\none.da"));
  EXPECT_FALSE(files().sameFile("C:\\Tracks\\sa-ufiles.dat", "C:\\Tracks\\sa-utrax.dat"));
  EXPECT_FALSE(files().sameFile("C:\\Tracks\\sa-ufiles.dat", "C:\\Other\\sa-ufiles.dat"));

  for (const std::string device : {"NUL", "nul.txt", "C:\\Tracks\\Con .dat", "C:/Tracks/COM1",
                                   "lpt3.x.y", "CONIN$", "C:\\Tracks\\nul."}) {
    SCOPED_TRACE(device);
    EXPECT_TRUE(files().fileExists(device));
    EXPECT_EQ(files().readFile(device), "");
    EXPECT_TRUE(files().writeFile(device, "gone"));
    EXPECT_EQ(files().readFile(device), "");
    EXPECT_FALSE(files().deleteFile(device));
    EXPECT_FALSE(files().moveFile(device, "C:\\Tracks\\moved.dat"));
    EXPECT_EQ(files().fullPath(device).value_or("").rfind("\\\\.\\", 0), 0u);
  }
  // The devices' own namespace holds the devices and nothing else.
  EXPECT_EQ(files().readFile("\\\\.\\NUL"), "");
  for (const std::string name : {"\\\\.\\NUL.new~", "\\\\.\\\\sa-utrax.dat", "//./sa-ufiles.dat"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files().fileExists(name));
    EXPECT_FALSE(files().writeFile(name, "x"));
    EXPECT_FALSE(files().deleteFile(name));
  }
  for (const std::string file : {"CONSOLE.dat", "nul_list.dat", "COM10", "LPT", "AUX1.dat"}) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(files().fileExists("C:\\Tracks\\" + file));
    EXPECT_TRUE(files().writeFile("C:\\Tracks\\" + file, "file"));
    EXPECT_TRUE(fs::exists(tracks / file));
  }
}

TEST_F(SimFilesTest, LinkOutOfTheFolderIsNotFollowed) {
  const fs::path outside = dir_.string() + "-outside";
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, dir_ / "out");
  EXPECT_TRUE(sim_->leavesFolder("out\\a.ini"));
  EXPECT_FALSE(files().writeFile("out\\a.ini", "x"));
  EXPECT_FALSE(files().overwriteFile("out\\a.ini", "x"));
  EXPECT_FALSE(files().createDirectory("out\\sub"));
  EXPECT_TRUE(fs::is_empty(outside));
  fs::create_directory_symlink(dir_ / ".drive", dir_ / "in");  // a link that stays inside
  EXPECT_FALSE(sim_->leavesFolder("in\\a.ini"));
  fs::remove_all(outside);
}

// A link at any name the simulation opens, the temporary name of a whole-file write too, is
// followed only as far as it stays inside the folder; one that leads out (dangling or not,
// absolute or relative) opens nothing, and nothing outside is created, read or changed.
TEST_F(SimFilesTest, EveryOpenKeepsInsideTheFolderAgainstLinks) {
  const fs::path outside = dir_.string() + "-outside";
  const std::string away = "../" + outside.filename().string();
  struct Case {
    const char* what;
    const char* link;
    std::string target;  // relative targets are read from the link's folder
    bool leaves;         // "a.ini" leads out of the folder
    bool write, overwrite;
    const char* after;   // what "a.ini" then reads, "<none>": it does not open
  };
  const Case cases[] = {
      {"dangling at the name, out", "a.ini", (outside / "a.ini").string(), true, false, false,
       "<none>"},
      {"dangling at the name, out, relative", "a.ini", away + "/a.ini", true, false, false,
       "<none>"},
      {"at the name, to a file outside", "a.ini", (outside / "secret").string(), true, false,
       false, "<none>"},
      {"dangling at the temporary name, out", "a.ini.tmp~", (outside / "t").string(), false,
       true, true, "NEW"},  // written in place
      {"dangling at the temporary name, relative", "a.ini.tmp~", away + "/t", false, true,
       true, "NEW"},
      {"at the folder, out", "sub", outside.string(), true, false, false, "<none>"},
      {"dangling at the name, inside", "a.ini", "b.ini", false, true, true, "NEW"},
      {"at the temporary name, inside", "a.ini.tmp~", "t.ini", false, true, true, "NEW"},
      {"a loop", "a.ini", "a.ini", true, false, false, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::remove_all(outside);
    fs::create_directories(dir_);
    fs::create_directories(outside);
    std::ofstream(outside / "secret") << "secret";
    const bool folder = std::string(c.link) == "sub";
    const std::string name = folder ? "sub\\a.ini" : "a.ini";
    fs::create_symlink(c.target, dir_ / c.link);
    if (std::string(c.link) == "a.ini.tmp~") put("a.ini", "old");

    EXPECT_EQ(sim_->leavesFolder(name), c.leaves);
    EXPECT_EQ(files().writeFile(name, "new"), c.write);
    EXPECT_EQ(files().overwriteFile(name, "NEW"), c.overwrite);
    const auto read = files().readFile(name);
    EXPECT_EQ(read.value_or("<none>"), c.after);
    EXPECT_EQ(files().readFileExclusive(name).has_value(), read.has_value());
    EXPECT_EQ(files().fileExists(name), read.has_value());
    EXPECT_EQ(files().fileSize(name).has_value(), read.has_value());
    EXPECT_FALSE(files().createDirectory(folder ? "sub\\new" : "a.ini\\new"));
    EXPECT_EQ(files().deleteFile(name), read.has_value());

    std::vector<std::string> there;
    for (const auto& entry : fs::directory_iterator(outside))
      there.push_back(entry.path().filename().string());
    EXPECT_EQ(there, std::vector<std::string>{"secret"});
    std::ifstream secret(outside / "secret");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "secret");
  }
  fs::remove_all(outside);
}

// Where the file cannot be replaced (a holder that shares reading and writing but not
// deletion, a folder that takes no new file, no room for two copies) it is written in place:
// whole, its old tail cut, no temporary file left; where that is refused too, it stays whole.
TEST_F(SimFilesTest, RefusedReplacementWritesTheFileInPlace) {
  struct Case {
    const char* what;
    std::function<void(sim::SimPlatform&)> setUp;
    std::string data;
    bool written;
  };
  const std::string shorter = "new", longer(40, 'n');
  const Case cases[] = {
      {"a sharing holder, shorter", [](sim::SimPlatform& s) { s.holdFile("a.ini", true); },
       shorter, true},
      {"a sharing holder, longer", [](sim::SimPlatform& s) { s.holdFile("a.ini", true); },
       longer, true},
      {"a folder without new files", [](sim::SimPlatform& s) { s.setReadOnly("C:\\Quarnel", true); },
       longer, true},
      {"room for the growth only", [](sim::SimPlatform& s) { s.setDiskFree(30); }, longer,
       true},
      {"a full disk, not growing", [](sim::SimPlatform& s) { s.setDiskFree(0); }, shorter,
       true},
      {"a holder without sharing", [](sim::SimPlatform& s) { s.holdFile("a.ini", false); },
       shorter, false},
      {"no room for the growth", [](sim::SimPlatform& s) { s.setDiskFree(29); }, longer,
       false},
      {"a read-only file", [](sim::SimPlatform& s) { s.setReadOnly("a.ini", true); }, shorter,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("a.ini", std::string(10, 'o'));
    sim_->takeLog();
    c.setUp(*sim_);
    EXPECT_EQ(files().writeFile("a.ini", c.data), c.written);
    EXPECT_EQ(bytesOf("a.ini"), c.written ? c.data : std::string(10, 'o'));
    EXPECT_FALSE(leftTemporary());
    EXPECT_EQ(sim_->takeLog(), c.written ? std::vector<std::string>{"file-write a.ini " +
                                                                    std::to_string(c.data.size())}
                                         : std::vector<std::string>{});
    sim_->releaseFile("a.ini");
    sim_->setReadOnly("C:\\Quarnel", false);
    sim_->setReadOnly("a.ini", false);
    sim_->setDiskFree(std::nullopt);
  }
  // A new file where the folder takes none is not made either way.
  sim_->setReadOnly("C:\\Quarnel", true);
  EXPECT_FALSE(files().writeFile("b.ini", "x"));
  EXPECT_FALSE(fs::exists(dir_ / "b.ini"));
  sim_->setReadOnly("C:\\Quarnel", false);
}

// Where the temporary name is refused (a name that the suffix takes past the folder's limit
// of 255, something else in its place) the file is written where it stands, a missing one
// made there: new or old, long or short, the file is whole and nothing is left beside it.
// A new file that does not fit is not made, nor is one where the folder takes no new file.
TEST_F(SimFilesTest, ARefusedTemporaryNameWritesTheFileInPlaceAndMakesAMissingOne) {
  const std::string longName = std::string(252, 'n'), shortName = "c.ini";
  struct Case {
    const char* what;
    std::string name;
    bool exists;
    std::function<void()> setUp;
    bool written;
  };
  const auto tempFolder = [&] { fs::create_directory(dir_ / (shortName + ".tmp~")); };
  const Case cases[] = {
      {"a long name, new", longName, false, [] {}, true},
      {"a long name, old", longName, true, [] {}, true},
      {"a folder at the temporary name, new", shortName, false, tempFolder, true},
      {"a folder at the temporary name, old", shortName, true, tempFolder, true},
      {"a long name, new, no room", longName, false, [&] { sim_->setDiskFree(3); }, false},
      {"a long name, new, a folder without new files", longName, false,
       [&] { sim_->setReadOnly("C:\\Quarnel", true); }, false},
  };
  const std::string data = "[Main]\r\nLeft=1\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.exists) put(c.name, "old");
    c.setUp();
    sim_->takeLog();
    EXPECT_EQ(files().writeFile(c.name, data), c.written);
    EXPECT_EQ(bytesOf(c.name), c.written ? data : c.exists ? "old" : "<missing>");
    EXPECT_EQ(sim_->takeLog(), c.written ? std::vector<std::string>{"file-write " + c.name + " " +
                                                                    std::to_string(data.size())}
                                         : std::vector<std::string>{});
    sim_->setDiskFree(std::nullopt);
    sim_->setReadOnly("C:\\Quarnel", false);
    std::error_code ec;
    fs::remove(dir_ / c.name, ec);
    fs::remove(dir_ / (shortName + ".tmp~"), ec);
  }
}

}  // namespace
