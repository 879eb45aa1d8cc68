// The user-track pair on the Windows platform as one change: a save killed between any two of
// its file operations, over a whole pair or one an earlier killed save left, while another
// program holds either file with any share mode, ends with the old pair or the new one.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "pair_cell.h"
#include "standin_process.h"
#include "tools/playlist/usertracks.h"
#include "ui/convert.h"

namespace {

using plat::win32::widen;
using Tracks = ::test::Tracks;
using ::test::show;
using Folder = std::map<std::string, std::string>;

// The platform's files, killed after a number of further calls that change the disk: from
// then on each such call does nothing and fails, as the calls of a killed program never come.
class KilledFiles : public plat::Files {
 public:
  explicit KilledFiles(plat::Files& real) : real_(real) {}
  void killAfter(std::optional<int> steps) {
    stepsLeft_ = steps;
    killed_ = false;
  }
  bool killed() const { return killed_; }

  bool fileExists(const std::string& p) override { return real_.fileExists(p); }
  bool directoryExists(const std::string& p) override { return real_.directoryExists(p); }
  bool createDirectory(const std::string& p) override { return step() && real_.createDirectory(p); }
  bool deleteFile(const std::string& p) override { return step() && real_.deleteFile(p); }
  std::optional<std::uint64_t> fileSize(const std::string& p) override { return real_.fileSize(p); }
  std::optional<std::string> readFile(const std::string& p) override { return real_.readFile(p); }
  std::optional<std::string> readFileExclusive(const std::string& p) override {
    return real_.readFileExclusive(p);
  }
  bool writeFile(const std::string& p, std::string_view d) override {
    return step() && real_.writeFile(p, d);
  }
  bool overwriteFile(const std::string& p, std::string_view d) override {
    return step() && real_.overwriteFile(p, d);
  }
  bool isReadOnly(const std::string& p) override { return real_.isReadOnly(p); }
  bool setNormalAttributes(const std::string& p) override {
    return step() && real_.setNormalAttributes(p);
  }
  bool moveFile(const std::string& f, const std::string& t) override {
    return step() && real_.moveFile(f, t);
  }
  std::optional<std::vector<plat::FolderEntry>> listFolder(const std::string& p) override {
    return real_.listFolder(p);
  }
  std::string currentDirectory() override { return real_.currentDirectory(); }
  std::string programDirectory() override { return real_.programDirectory(); }
  std::string programPath() override { return real_.programPath(); }
  bool copyFile(const std::string& f, const std::string& t, bool e) override {
    return step() && real_.copyFile(f, t, e);
  }
  std::vector<std::string> listFiles(const std::string& d, const std::string& m) override {
    return real_.listFiles(d, m);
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
  plat::Files& real_;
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
    ASSERT_TRUE(real().createDirectory(folder_));
  }
  void TearDown() override {
    for (const auto& [name, bytes] : snapshot()) real().deleteFile(folder_ + "\\" + name);
    plat::install(real_);
  }
  plat::Files& real() { return *real_.files; }

  Folder snapshot() {
    Folder out;
    for (const plat::FolderEntry& entry : real().listFolder(folder_).value_or(std::vector<plat::FolderEntry>{}))
      if (!entry.folder) out[entry.name] = real().readFile(folder_ + "\\" + entry.name).value_or("<unread>");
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
  // calls, the whole pair first.
  std::vector<Folder> earlierStates() {
    restore({});
    EXPECT_TRUE(saved(kA));
    const Folder whole = snapshot();
    std::vector<Folder> states = {whole};
    for (int step = 0;; ++step) {
      restore(whole);
      killable_.killAfter(step);
      saved(kB);
      const bool killed = killable_.killed();
      killable_.killAfter(std::nullopt);
      if (!killed) break;
      const Folder left = snapshot();
      if (std::find(states.begin(), states.end(), left) == states.end()) states.push_back(left);
    }
    return states;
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
    killable_.killAfter(killStep);
    lastError_.clear();
    const bool ok = saved(kC);
    const bool killed = killable_.killed();
    killable_.killAfter(std::nullopt);

    const std::optional<Tracks> whileHeld = quarnel::loadUserTracks(paths_);
    holder.reset();
    const Folder left = snapshot();
    const std::optional<Tracks> loaded = quarnel::loadUserTracks(paths_);
    const ::test::PairCell c{what, before, kC, killed, ok, lastError_, {paths_, index_},
                             whileHeld, loaded, snapshot() == pairOf(loaded.value_or(Tracks{}))};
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

 private:
  plat::Platform real_;
  KilledFiles killable_{*plat::current().files};
  std::string lastError_;
};

// The worst cells of the simulated disk's table on the real platform: either file held with
// each of the eight share modes (or neither) while a save runs over a whole pair, killed
// between each two of its calls or not at all, and over each state an earlier killed save
// left, not killed.
TEST_F(WinUserTrackPair, AHeldFileOrAKillLeavesTheOldPairOrTheNew) {
  const std::vector<Folder> earlier = earlierStates();
  ASSERT_GT(earlier.size(), 2u);
  struct Holder {
    std::string what, file;
    std::optional<DWORD> share;
  };
  std::vector<Holder> holders = {{"no holder", "", std::nullopt}};
  for (const auto& [name, file] : {std::pair{"the path file", paths_}, {"the index", index_}})
    for (DWORD share = 0; share <= (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE); ++share)
      holders.push_back({std::string(name) + " held, share mode " + std::to_string(share), file, share});
  int cells = 0;
  std::vector<std::string> faults;
  for (std::size_t e = 0; e < earlier.size(); ++e) {
    restore(earlier[e]);
    const std::optional<Tracks> before = quarnel::loadUserTracks(paths_);
    if (!(before == kA || before == kB) || snapshot() != pairOf(before.value_or(Tracks{}))) {
      faults.push_back("earlier state " + std::to_string(e) + " loads as " + show(before));
      continue;
    }
    for (const Holder& h : holders)
      for (int step = 0;; ++step) {
        ++cells;
        const std::string what = "earlier state " + std::to_string(e) + ", " + h.what +
                                 (e == 0 ? ", killed before call " + std::to_string(step + 1) : "") +
                                 ": ";
        const std::optional<int> kill = e == 0 ? std::optional<int>(step) : std::nullopt;
        if (!cell(earlier[e], *before, h.file, h.share, kill, faults, what)) break;
      }
  }
  std::printf("pair table under Wine: %d cells over %zu earlier states\n", cells, earlier.size());
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
