// The user-track pair on the Windows platform as one change: a save killed between any two of
// its file operations, over a whole pair or one an earlier killed save left, while another
// program holds either file with any share mode, ends with the old pair or the new one.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/utf8.h"
#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "files_decorator.h"
#include "pair_cell.h"
#include "standin_process.h"
#include "tools/playlist/usertracks.h"
#include "ui/convert.h"

namespace {

using plat::win32::widen;
using Tracks = ::test::Tracks;
using ::test::namesFolded;
using ::test::show;
using Folder = std::map<std::string, std::string>;

// The platform's files, killed after a number of further calls that change the disk: from
// then on each such call does nothing and fails, as the calls of a killed program never come.
class KilledFiles : public ::test::FilesDecorator {
 public:
  using FilesDecorator::FilesDecorator;
  void killAfter(std::optional<int> steps) {
    stepsLeft_ = steps;
    killed_ = false;
  }
  bool killed() const { return killed_; }

  bool createDirectory(const std::string& p) override {
    return step() && FilesDecorator::createDirectory(p);
  }
  bool deleteFile(const std::string& p) override { return step() && FilesDecorator::deleteFile(p); }
  bool writeFile(const std::string& p, std::string_view d) override {
    return step() && FilesDecorator::writeFile(p, d);
  }
  bool overwriteFile(const std::string& p, std::string_view d) override {
    return step() && FilesDecorator::overwriteFile(p, d);
  }
  bool setNormalAttributes(const std::string& p) override {
    return step() && FilesDecorator::setNormalAttributes(p);
  }
  bool moveFile(const std::string& f, const std::string& t) override {
    return step() && FilesDecorator::moveFile(f, t);
  }
  bool copyFile(const std::string& f, const std::string& t, bool e) override {
    return step() && FilesDecorator::copyFile(f, t, e);
  }

 private:
  bool step() {
    if (!stepsLeft_) return true;
    if (*stepsLeft_ == 0) {
      killed_ = true;
      return false;
    }
    --*stepsLeft_;
    return true;
  }
  std::optional<int> stepsLeft_;
  bool killed_ = false;
};

class WinUserTrackPair : public testing::Test {
 protected:
  void SetUp() override {
    real_ = plat::current();
    plat::Platform p = real_;
    p.files = &killable_;
    plat::install(p);
    ASSERT_TRUE(real().createDirectory(folder_) || real().directoryExists(folder_));
  }
  void TearDown() override {
    for (const auto& [name, bytes] : snapshot()) real().deleteFile(folder_ + "\\" + name);
    plat::install(real_);
  }
  plat::Files& real() { return *real_.files; }

  Folder snapshot() {
    Folder out;
    for (const plat::FolderEntry& entry :
         real().listFolder(folder_).value_or(std::vector<plat::FolderEntry>{}))
      if (!entry.folder)
        out[entry.name] = real().readFile(folder_ + "\\" + entry.name).value_or("<unread>");
    return out;
  }
  void restore(const Folder& files) {
    for (const auto& [name, bytes] : snapshot()) real().deleteFile(folder_ + "\\" + name);
    for (const auto& [name, bytes] : files) real().writeFile(folder_ + "\\" + name, bytes);
  }
  static Folder pairOf(const Tracks& tracks) {
    const auto files = quarnel::encodeUserTracks(tracks, plat::system().ansiCodePage());
    return {{"sa-ufiles.dat", files.paths}, {"sa-utrax.dat", files.index}};
  }
  bool saved(const Tracks& tracks) {
    try {
      return !quarnel::saveUserTracks(paths_, tracks);
    } catch (const ui::LibraryError& e) {
      lastError_ = e.message();
      return false;
    }
  }

  // The states a save of B over a whole pair of A leaves when killed before each of its
  // calls, the whole pair first, then those the build before's save left.
  std::vector<Folder> earlierStates() {
    restore({});
    EXPECT_TRUE(saved(kA));
    return ::test::earlierStates(
        snapshot(), [&](const Folder& f) { restore(f); }, [&] { return snapshot(); },
        [&](int step) {
          killable_.killAfter(step);
          saved(kB);
          const bool killed = killable_.killed();
          killable_.killAfter(std::nullopt);
          return killed;
        },
        plat::system().ansiCodePage());
  }

  // One cell, as the simulated disk's table runs it: a save of C from `state` (in which a
  // load finds `before`) while `held` is held open with `share` (when it is there), killed
  // before call `killStep`; the next load with the holder there and after it let go finds
  // `before` or C and that alone in the folder, as a save that was not killed says; the next
  // save writes its own pair whole. Whether the save was killed.
  bool cell(const Folder& state, const Tracks& before, const std::string& held,
            std::optional<DWORD> share, std::optional<int> killStep,
            std::vector<std::string>& faults, const std::string& what) {
    restore(state);
    plat::win32::KernelHandle holder;
    if (share && real().fileExists(held))
      holder.reset(CreateFileW(widen(held).c_str(), GENERIC_READ, *share, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    const std::string atFault = holder ? held : "";
    killable_.killAfter(killStep);
    lastError_.clear();
    const bool ok = saved(kC);
    const bool killed = killable_.killed();
    killable_.killAfter(std::nullopt);
    // Each name holds a whole file when the save stops. One the holder keeps from being read
    // is the file it held: an open file is never replaced.
    Folder stopped = snapshot();
    for (auto& [name, bytes] : stopped)
      if (bytes == "<unread>" && state.count(name)) bytes = state.at(name);
    const unsigned codePage = plat::system().ansiCodePage();
    if (!::test::namesHoldWholeFiles(state, stopped, before, kC, codePage))
      faults.push_back(what + "a name holds no whole file of either pair after the save");
    if (!killed && !::test::namesHoldOnePair(state, stopped, before, kC, codePage))
      faults.push_back(what + "the names hold no one pair after the save");

    const std::optional<Tracks> whileHeld = quarnel::loadUserTracks(paths_);
    Folder afterHeld = snapshot();
    for (auto& [name, bytes] : afterHeld)
      if (bytes == "<unread>" && stopped.count(name)) bytes = stopped.at(name);
    if (!::test::namesHoldOnePair(stopped, afterHeld, before, kC, codePage))
      faults.push_back(what + "the names hold no one pair after the load with the holder there");
    holder.reset();
    const Folder left = snapshot();
    const std::optional<Tracks> loaded = quarnel::loadUserTracks(paths_);
    const ::test::PairCell c{what,
                             before,
                             kC,
                             killed,
                             ok,
                             ::test::unableToWriteFile(lastError_),
                             atFault,
                             whileHeld,
                             loaded,
                             snapshot() == pairOf(loaded.value_or(Tracks{})),
                             [this](const std::string& a, const std::string& b) {
                               return real().sameFile(a, b);
                             }};
    if (const std::optional<std::string> fault = ::test::pairCellFault(c)) faults.push_back(*fault);

    restore(left);
    if (!saved(kD) || snapshot() != pairOf(kD))
      faults.push_back(what + "the next save does not leave its own pair alone");
    return killed;
  }

  const std::string folder_ = plat::win32::narrow(wintest::scratchFolder()) + "pair";
  const std::string paths_ = folder_ + "\\sa-ufiles.dat";
  const std::string index_ = quarnel::trackIndexFile(paths_);
  const Tracks& kA = ::test::kPairA;
  const Tracks& kB = ::test::kPairB;
  const Tracks& kC = ::test::kPairC;
  const Tracks& kD = ::test::kPairD;
  std::string lastError_;

 private:
  plat::Platform real_;
  KilledFiles killable_{*plat::current().files};
};

// The worst cells of the simulated disk's table on the real platform: each file of the folder
// (the pair's, the marker, every leftover) held with each of the eight share modes (or none)
// while a save runs over a whole pair, killed between each two of its calls or not at all,
// and over each state an earlier killed save left, not killed.
TEST_F(WinUserTrackPair, AHeldFileOrAKillLeavesTheOldPairOrTheNew) {
  const std::vector<Folder> earlier = earlierStates();
  ASSERT_GT(earlier.size(), 2u);
  struct Holder {
    std::string what, file;
    std::optional<DWORD> share;
  };
  int cells = 0;
  std::vector<std::string> faults;
  for (std::size_t e = 0; e < earlier.size(); ++e) {
    // Each file of the state held (the pair's, the marker and every leftover), in each of the
    // eight share modes.
    std::vector<Holder> holders = {{"no holder", "", std::nullopt}};
    for (const auto& [name, bytes] : earlier[e])
      for (DWORD share = 0; share <= (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
           ++share)
        holders.push_back({name + " held, share mode " + std::to_string(share),
                           folder_ + "\\" + name, share});
    restore(earlier[e]);
    const std::optional<Tracks> before = quarnel::loadUserTracks(paths_);
    if (!(before == kA || before == kB) || snapshot() != pairOf(before.value_or(Tracks{}))) {
      faults.push_back("earlier state " + std::to_string(e) + " loads as " + show(before));
      continue;
    }
    for (const Holder& h : holders)
      for (int step = 0;; ++step) {
        ++cells;
        const std::string what =
            "earlier state " + std::to_string(e) + ", " + h.what +
            (e == 0 ? ", killed before call " + std::to_string(step + 1) : "") + ": ";
        const std::optional<int> kill = e == 0 ? std::optional<int>(step) : std::nullopt;
        if (!cell(earlier[e], *before, h.file, h.share, kill, faults, what)) break;
      }
  }
  std::printf("pair table under Wine: %d cells over %zu earlier states\n", cells, earlier.size());
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// Every spelling Windows takes for the path file's name (slashes, "." and "..", doubled
// separators, letters in other case, trailing dots and blanks, a name relative to the current
// folder or to the drive's, the short name) names the same pair on the real platform: over
// every half-done state of this build's save and of the build before's, and what another path
// file's save left, the settle the Open dialog hands the name to, a load and a save by it end
// as by the plain name.
TEST_F(WinUserTrackPair, EverySpellingOfThePathFileNamesTheSamePair) {
  const unsigned codePage = plat::system().ansiCodePage();
  std::vector<Folder> states = earlierStates();
  for (const ::test::OtherFileState& s : ::test::otherFileStates(codePage, false))
    states.push_back(s.folder);
  // Relative names start in the folder above the pair's, the current one meanwhile.
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  ASSERT_TRUE(SetCurrentDirectoryW(wintest::scratchFolder().c_str()));
  struct Way {
    const char* what;
    std::function<std::string(const std::string&)> run;
  };
  const Way ways[] = {
      {"the Open's settle, then the load by the plain name",
       [&](const std::string& name) {
         (void)quarnel::settleUserTracks(name);
         return show(quarnel::loadUserTracks(paths_));
       }},
      {"the load", [&](const std::string& name) { return show(quarnel::loadUserTracks(name)); }},
      {"the save",
       [&](const std::string& name) {
         lastError_.clear();
         try {
           return !quarnel::saveUserTracks(name, kC) ? std::string("saved") : "unheld";
         } catch (const ui::LibraryError& e) {
           return "refused: " + e.message();
         } catch (const quarnel::OtherSaveUnfinished& e) {
           return "another list's save: " + plat::foldedCase(e.pathFile());
         }
       }},
  };
  std::vector<std::string> faults;
  for (std::size_t e = 0; e < states.size(); ++e) {
    restore(states[e]);
    wchar_t shortName[MAX_PATH] = {};
    const bool hasShortName =
        GetShortPathNameW(widen(paths_).c_str(), shortName, MAX_PATH) != 0;
    const std::string shortPart =
        hasShortName ? plat::win32::narrow(shortName).substr(
                           plat::win32::narrow(shortName).rfind('\\') + 1)
                     : "";
    for (const Way& way : ways) {
      restore(states[e]);
      const std::string plain = way.run(paths_);
      const Folder plainLeft = namesFolded(snapshot());
      for (const ::test::TypedName& typed : ::test::typedNames(folder_ + "\\", "pair\\", shortPart)) {
        if (typed.ofAFile && !hasShortName) continue;
        const std::string what =
            "state " + std::to_string(e) + ", " + way.what + ", " + typed.what + ": ";
        restore(states[e]);
        std::string gave = way.run(typed.name);
        const std::string refused = "refused: Unable to write to ";
        if (gave != plain && gave.rfind(refused, 0) == 0 && plain.rfind(refused, 0) == 0 &&
            real().sameFile(gave.substr(refused.size()), plain.substr(refused.size())))
          gave = plain;
        if (gave != plain) faults.push_back(what + "gives " + gave + ", the plain name " + plain);
        if (namesFolded(snapshot()) != plainLeft)
          faults.push_back(what + "leaves other files than the plain name");
      }
    }
  }
  SetCurrentDirectoryW(before);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// Another program holds a file of the folder (the pair's, the marker, a file a stopped save
// left) in each of the eight share modes, over each half-done state: the settle the program's
// start of the game asks first either says the pair is mixed, naming the file held (and the
// game is not started), or leaves both names holding one list whole, as the game reads them.
TEST_F(WinUserTrackPair, TheSettleBeforeTheGameNamesTheHeldFileOrLeavesAWholePair) {
  const std::vector<Folder> earlier = earlierStates();
  const unsigned codePage = plat::system().ansiCodePage();
  std::vector<std::string> faults;
  int mixed = 0;
  for (std::size_t e = 0; e < earlier.size(); ++e)
    for (const auto& [name, bytes] : earlier[e])
      for (DWORD share = 0; share <= (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
           ++share) {
        const std::string what = "earlier state " + std::to_string(e) + ", " + name +
                                 " held, share mode " + std::to_string(share) + ": ";
        restore(earlier[e]);
        plat::win32::KernelHandle holder(
            CreateFileW(widen(folder_ + "\\" + name).c_str(), GENERIC_READ, share, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!holder) continue;
        const std::optional<quarnel::Unsettled> left = quarnel::settleUserTracks(paths_);
        if (left && left->kind == quarnel::Unsettled::mixed) {
          ++mixed;
          // Where the file held is now: a holder that shares deletion lets it be renamed.
          wchar_t now[MAX_PATH] = {};
          const DWORD length = GetFinalPathNameByHandleW(holder.get(), now, MAX_PATH, 0);
          std::string heldNow = plat::win32::narrow(std::wstring(now, length));
          if (heldNow.rfind("\\\\?\\", 0) == 0) heldNow = heldNow.substr(4);
          if (!real().sameFile(left->file, heldNow))
            faults.push_back(what + "mixed, naming " + left->file + ", held " + heldNow);
          continue;
        }
        const Folder now = snapshot();
        const auto paths = now.find("sa-ufiles.dat"), index = now.find("sa-utrax.dat");
        if (paths == now.end() || index == now.end()) {
          faults.push_back(what + "a name holds no file, not told");
          continue;
        }
        if (paths->second == "<unread>" || index->second == "<unread>") continue;  // the game reads nothing
        const auto list = quarnel::decodeUserTracks(paths->second, index->second, codePage);
        if (!(list == kA || list == kB)) faults.push_back(what + "the names hold " + show(list));
      }
  std::printf("the settle before the game under Wine: %d cells mixed\n", mixed);
  EXPECT_GT(mixed, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// Another program holds a stale marker of another path file of the folder for reading and
// shares its deletion, as a scanner does: the delete of it seems to succeed, but its name
// stays, so no marker of this save can be written. The save says so, naming the marker, and
// the old pair stays whole; the other path file is never touched. Let go, the next save goes
// through.
TEST_F(WinUserTrackPair, AHeldStaleMarkerOfAnotherPathFileKeepsTheOldPairAndIsTold) {
  restore({});
  ASSERT_TRUE(saved(kA));
  const std::string other = folder_ + "\\other.dat", marker = index_ + ".commit~";
  real().writeFile(other, "other's own bytes");
  real().writeFile(marker, "other.dat\n");
  Folder before = snapshot();
  for (const DWORD share : {DWORD{FILE_SHARE_READ | FILE_SHARE_DELETE},
                            DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}}) {
    SCOPED_TRACE("share mode " + std::to_string(share));
    restore(before);
    plat::win32::KernelHandle holder(CreateFileW(widen(marker).c_str(), GENERIC_READ, share,
                                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                                 nullptr));
    ASSERT_TRUE(holder);
    EXPECT_FALSE(saved(kC));
    EXPECT_EQ(lastError_, "Unable to write to " + marker);
    holder.reset();
    Folder left = snapshot();
    left.erase("sa-utrax.dat.commit~");  // gone with its holder once deleted
    Folder expected = pairOf(kA);
    expected["other.dat"] = "other's own bytes";
    EXPECT_EQ(left, expected);
    EXPECT_EQ(quarnel::loadUserTracks(paths_), kA);
  }
  restore(before);
  ASSERT_TRUE(saved(kC));
  Folder expected = pairOf(kC);
  expected["other.dat"] = "other's own bytes";
  EXPECT_EQ(snapshot(), expected);
}

// A marker naming one of Windows' devices, which stand in every folder (a read of NUL gives
// nothing, as if an empty file were there), names no file of the folder: it commits nothing,
// goes, and keeps no save of the folder from going.
TEST_F(WinUserTrackPair, AMarkerNamingADeviceKeepsNoSaveFromGoing) {
  const unsigned codePage = plat::system().ansiCodePage();
  const auto c = quarnel::encodeUserTracks(kC, codePage);
  for (const std::string device : {"NUL", "nul.txt", "Nul.dat", "NUL .dat"}) {
    SCOPED_TRACE(device);
    Folder state = pairOf(kA);
    state["sa-utrax.dat.new~"] = c.index;
    state["sa-utrax.dat.commit~"] = ::test::markerFor(device, "", c.index);
    restore(state);
    lastError_.clear();
    EXPECT_TRUE(saved(kD)) << lastError_;
    EXPECT_EQ(snapshot(), pairOf(kD));
  }
}

// What another path file's save left (the build before's, its marker naming the file as it
// is or in capitals while the file keeps its name, or this build's, done but for its marker)
// is settled by a load or a save of this path file: the other path file then opens as the
// list its committed change saved, or as the one it held, and the save goes.
TEST_F(WinUserTrackPair, AnotherPathFilesChangeIsSettledByWhicheverOpensTheFolderFirst) {
  const unsigned codePage = plat::system().ansiCodePage();
  const auto a = quarnel::encodeUserTracks(kA, codePage);
  std::vector<std::string> faults;
  for (const ::test::OtherFileState& s : ::test::otherFileStates(codePage, false)) {
    const Tracks& otherList = s.committed ? kB : kA;
    const auto other = quarnel::encodeUserTracks(otherList, codePage);
    for (const bool save : {false, true}) {
      const std::string what = s.what + (save ? ", a save: " : ", a load: ");
      restore(s.folder);
      lastError_.clear();
      if (save) {
        if (!saved(kC)) faults.push_back(what + "refused, told " + lastError_);
        if (quarnel::loadUserTracks(paths_) != kC) faults.push_back(what + "saved as another list");
        continue;
      }
      (void)quarnel::loadUserTracks(paths_);
      const std::optional<Tracks> loaded = quarnel::loadUserTracks(folder_ + "\\" + s.other);
      if (loaded != otherList)
        faults.push_back(what + "the other path file then opens as " + show(loaded));
      // A file that takes a name takes it as the marker gives it: names differ in case only.
      const Folder expected = {
          {"sa-ufiles.dat", a.paths}, {s.other, other.paths}, {"sa-utrax.dat", other.index}};
      if (namesFolded(snapshot()) != namesFolded(expected))
        faults.push_back(what + "the folder then holds other files");
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
