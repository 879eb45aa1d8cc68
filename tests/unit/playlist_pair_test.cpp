// The playlist's pair as the player saves and opens it in the game's own user folder: a Save
// killed before each of its file calls over a whole pair, and a Save over what an earlier
// killed save (of this build or of the one before) left, while another program holds a file
// of the pair or its marker in each way it can share it. After the next start both names hold
// the old pair or the new one whole, as the game reads them, and the player opens it by its
// name with the Open dialog. (Every holder of every leftover, with a kill at every step, runs
// below the window in UserTrackPair.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host_folder.h"
#include "main/main.h"
#include "main/texts.h"
#include "main/units.h"
#include "pair_cell.h"
#include "platform/utf8.h"
#include "program_fixture.h"
#include "tools/playlist/playlist.h"
#include "tools/playlist/usertracks.h"
#include "ui/application.h"

namespace quarnel {
namespace {

using ::test::PairCell;
using ::test::pairCellFault;
using ::test::show;
using ::test::Tracks;
using ::test::Folder;
using Share = sim::SimFiles::Share;

Folder pairOf(const Tracks& tracks) { return ::test::pairFolder(tracks, 1252); }

class PlaylistPairTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::create_directories(host());
  }

  std::filesystem::path host() const { return sim_->hostPath(folder_); }
  Folder snapshot() const { return ::test::hostFolderFiles(host()); }
  void restore(const Folder& files) { ::test::putHostFolderFiles(host(), files); }

  // What the game reads when it starts: the list the two names hold, nothing when they do
  // not hold a pair.
  std::optional<Tracks> gameReads() const {
    const Folder now = snapshot();
    const auto paths = now.find("sa-ufiles.dat"), index = now.find("sa-utrax.dat");
    if (paths == now.end() || index == now.end()) return std::nullopt;
    return decodeUserTracks(paths->second, index->second, 1252);
  }

  // The program ends (a killed one writes nothing more) and starts again, as the player
  // starts it (`showMain`: its main window shown at once, as the program's entry does).
  void restart(bool showMain = false) {
    ProgramEnd();
    ui::app().reset();
    resetAllUnits();
    sim_->programEnded();
    ui::app().setModalLoop([this](ui::Form& form) {
      while (!steps.empty() && form.modalResult() == ui::mrNone && !ui::app().terminated()) {
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
      }
    });
    ASSERT_TRUE(ProgramStart(showMain));
    startLog = log();
  }
  std::vector<std::string> startLog;  // what the last start did
  // The boxes the last start showed.
  std::vector<std::string> startBoxes() const {
    std::vector<std::string> out;
    for (const std::string& line : startLog)
      if (line.rfind("msgbox ", 0) == 0) out.push_back(line);
    return out;
  }

  // The Save button over the list's own file, with `tracks` in the list; what it told.
  std::string save(const Tracks& tracks) {
    playfrm->datList.setItems(tracks);
    playHasFile = true;
    playFileName = paths_;
    playModified = true;
    log();
    playfrm->get<ui::SpeedButton>("savebtn").userClick();
    const std::vector<std::string> told = boxes();
    return told.empty() ? "" : told.front();
  }
  // The Open button, the dialog answered with the path file; the list it shows then, nothing
  // when the window kept the list it had.
  std::optional<Tracks> open(const std::string& file) {
    playfrm->datList.setItems({"<before the open>"});
    playModified = false;
    sim_->queueAnswer({plat::MsgResult::Ok, file});
    log();
    playfrm->get<ui::SpeedButton>("openbtn").userClick();
    const Tracks shown = playfrm->datList.items();
    if (shown == Tracks{"<before the open>"}) return std::nullopt;
    return shown;
  }
  std::optional<Tracks> open() { return open(paths_); }
  // The file the library's box "Unable to write to FILE." names, nothing for another box.
  static std::string unableToWriteFile(const std::string& box) {
    const std::string head = "msgbox \"Quarnel\" \"Unable to write to ", tail = ".\" -> ok";
    if (box.rfind(head, 0) != 0 || !box.ends_with(tail)) return "";
    std::string file;
    for (std::size_t i = head.size(); i < box.size() - tail.size(); ++i)
      file += box[i] == '\\' ? box[++i] : box[i];
    return file;
  }

  // The states a Save of B over a whole pair of A leaves when killed before each of its file
  // calls, the whole pair first, then those a save of the build before left; each once.
  std::vector<Folder> earlierStates() {
    restore({});
    EXPECT_EQ(save(kA), "");
    return ::test::earlierStates(
        snapshot(), [&](const Folder& f) { restore(f); }, [&] { return snapshot(); },
        [&](int step) {
          sim_->killAfter(step);
          save(kB);
          const bool killed = sim_->killed();
          sim_->killAfter(std::nullopt);
          return killed;
        },
        1252);
  }

  // One cell: a Save of C from `state` (in which the game reads `before`) while `held` is
  // held with `share` (when it is there), killed before file call `killStep` (none: never).
  // When it stops each name holds a whole file; after the holder let go the next start
  // leaves the old pair or the new one under both names, as the game reads them, and the
  // Open gives it, the folder then holding it alone. Then a Save of D from what the cell's
  // save left writes its own pair alone. Whether the save was killed.
  bool cell(const Folder& state, const Tracks& before, const std::string& held, Share share,
            std::optional<int> killStep, std::vector<std::string>& faults,
            const std::string& what) {
    restore(state);
    if (!held.empty()) sim_->holdFile(folder_ + held, share);
    sim_->killAfter(killStep);
    const std::string told = save(kC);
    const bool killed = sim_->killed();
    sim_->killAfter(std::nullopt);
    const bool ok = !killed && told.empty() && !playModified;
    const Folder left = snapshot();
    // The file at fault: the one held, wherever a move took it.
    std::string atFault;
    for (const auto& [name, bytes] : left)
      if (sim_->isHeld(folder_ + name)) atFault = folder_ + name;
    if (!::test::namesHoldWholeFiles(state, left, before, kC, 1252))
      faults.push_back(what + "a name holds no whole file of either pair after the save");
    if (!killed && !::test::namesHoldOnePair(state, left, before, kC, 1252))
      faults.push_back(what + "the names hold no one pair after the save");

    sim_->releaseAllFiles();  // the holder lets go, wherever a rename took its file
    restart();
    const std::optional<Tracks> gameRead = gameReads();
    const std::optional<Tracks> loaded = open();
    if (gameRead != loaded)
      faults.push_back(what + "the game reads " + show(gameRead) + ", the Open gives " +
                       show(loaded));
    const PairCell c{what,
                     before,
                     kC,
                     killed,
                     ok,
                     unableToWriteFile(told),
                     atFault,
                     std::nullopt,
                     loaded,
                     snapshot() == pairOf(loaded.value_or(Tracks{"<none>"})),
                     [](const std::string& a, const std::string& b) {
                       return plat::files().sameFile(a, b);
                     }};
    if (const std::optional<std::string> fault = pairCellFault(c)) faults.push_back(*fault);

    restore(left);
    if (!save(kD).empty() || snapshot() != pairOf(kD))
      faults.push_back(what + "the next save does not leave its own pair alone");
    return killed;
  }

  // The game in its folder, which the settings name, and the game it starts reading nothing.
  void installGame() {
    ASSERT_TRUE(plat::files().createDirectory("C:\\Games"));
    ASSERT_TRUE(plat::files().createDirectory("C:\\Games\\GTA"));
    ASSERT_TRUE(plat::files().writeFile("C:\\Games\\GTA\\gta_sa.exe", "MZ"));
  }
  // The program started again as the player starts it: `shift` held, or with startgta.
  void startWith(bool shift) {
    const std::string settings = plat::files().programDirectory() + "Quarnel_Settings.ini";
    ASSERT_TRUE(plat::files().writeFile(settings, "[Main]\r\nGTADir=C:\\Games\\GTA\r\n"));
    sim_->setArgs(shift ? std::vector<std::string>{} : std::vector<std::string>{"startgta"});
    sim_->setKey(42, shift);  // the left Shift
    sim_->gameReads.clear();
    restart(true);
    sim_->setKey(42, false);
  }
  // The lists the games the shell started since the last call read, one a start: nothing
  // where a name held no pair, kUnread where a file was there but another program kept the
  // game from reading it (so that the game read no list at all).
  std::vector<std::optional<Tracks>> gameRead() {
    std::vector<std::optional<Tracks>> out;
    for (const sim::SimPlatform::GameRead& r : sim_->gameReads) {
      if (r.paths && r.index)
        out.push_back(decodeUserTracks(*r.paths, *r.index, 1252));
      else if ((r.paths || plat::files().fileExists(paths_)) &&
               (r.index || plat::files().fileExists(index_)))
        out.push_back(kUnread);
      else
        out.push_back(std::nullopt);
    }
    sim_->gameReads.clear();
    return out;
  }
  inline static const Tracks kUnread = {"<a file of the pair not read>"};
  // The box that tells the game is not started names the file held, wherever a move took it.
  bool namesTheHeldFile(const std::string& box) {
    std::string held;
    for (const auto& [name, bytes] : snapshot())
      if (sim_->isHeld(folder_ + name)) held = folder_ + name;
    const std::string head = "msgbox \"Error\" " + sim::quoted(gameTracksHeldMsg + "\r\n");
    if (held.empty() || box.rfind(head.substr(0, head.size() - 1), 0) != 0) return false;
    std::string file;
    for (std::size_t i = head.size() - 1; i + 7 < box.size(); ++i)
      file += box[i] == '\\' ? box[++i] : box[i];
    return plat::files().sameFile(file, held);
  }

  const std::string folder_ = Tplayfrm::GetMyDocDir();
  const std::string paths_ = folder_ + "sa-ufiles.dat";
  const std::string index_ = trackIndexFile(paths_);
  const Tracks& kA = ::test::kPairA;
  const Tracks& kB = ::test::kPairB;
  const Tracks& kC = ::test::kPairC;
  const Tracks& kD = ::test::kPairD;
};

// Every cell of the table: each earlier state, each file of it (or none) held in each way,
// and the save killed before each of its file calls or not at all.
TEST_F(PlaylistPairTest, EveryCellEndsWithTheOldPairOrTheNewUnderBothNames) {
  const std::vector<Folder> earlier = earlierStates();
  ASSERT_GT(earlier.size(), 10u);

  std::vector<std::string> faults;
  int cells = 0;
  for (std::size_t e = 0; e < earlier.size(); ++e) {
    const std::string state = "earlier state " + std::to_string(e);
    restore(earlier[e]);
    restart();
    const std::optional<Tracks> before = gameReads();
    if (!(before == kA || before == kB) || snapshot() != pairOf(before.value_or(Tracks{}))) {
      faults.push_back(state + ": the next start leaves " + show(before));
      continue;
    }
    struct Holder {
      std::string file;
      Share share;
      std::string what;
    };
    std::vector<Holder> holders = {{"", Share::none, "no holder"}};
    for (const std::string name : {"sa-ufiles.dat", "sa-utrax.dat", "sa-utrax.dat.commit~"})
      for (const auto& [share, how] : {std::pair{Share::none, " held"},
                                       {Share::readWrite, " held, sharing writes"},
                                       {Share::readDelete, " held, sharing deletion"}})
        holders.push_back({name, share, name + how});
    for (const Holder& h : holders) {
      if (!h.file.empty() && !earlier[e].count(h.file)) continue;
      // Every kill over the whole pair with nobody holding anything; the whole save else.
      for (int step = 0;; ++step) {
        ++cells;
        const std::optional<int> kill =
            e == 0 && h.file.empty() ? std::optional<int>(step) : std::nullopt;
        const std::string what = state + ", " + h.what +
                                 (kill ? ", killed before call " + std::to_string(step + 1) : "") +
                                 ": ";
        if (!cell(earlier[e], *before, h.file, h.share, kill, faults, what)) break;
      }
    }
  }
  std::printf("playlist pair table: %d cells over %zu earlier states\n", cells, earlier.size());
  EXPECT_EQ(::test::faultReport(faults), "");
}

// The game the program starts (startgta, or Shift held at the start) reads the pair of its own
// folder as it starts: whatever a killed save of this build or of the one before left there
// is settled before, so that the game reads the old list or the new one whole.
TEST_F(PlaylistPairTest, TheGameStartedWithTheProgramReadsAWholePair) {
  const std::vector<Folder> earlier = earlierStates();
  installGame();
  std::vector<std::string> faults;
  for (const bool shift : {false, true}) {
    for (std::size_t e = 0; e < earlier.size(); ++e) {
      const std::string what = std::string(shift ? "Shift held, " : "startgta, ") +
                               "earlier state " + std::to_string(e) + ": ";
      restore(earlier[e]);
      startWith(shift);
      const std::vector<std::optional<Tracks>> read = gameRead();
      if (read.size() != 1) {
        faults.push_back(what + "the game started " + std::to_string(read.size()) + " times");
        continue;
      }
      if (!(read[0] == kA || read[0] == kB)) faults.push_back(what + "the game reads " + show(read[0]));
      if (snapshot() != pairOf(read[0].value_or(Tracks{"<none>"})))
        faults.push_back(what + "the folder then holds more or other files than the game read");
    }
  }
  sim_->setKey(42, false);
  EXPECT_EQ(::test::faultReport(faults), "");
}

// Another program holds a file of the game's folder (the pair's, the marker, a file a stopped
// save left), in each way it may share it, while the program starts the game (startgta) over
// each half-done state: the game never reads a mixed pair. Where the pair cannot be settled,
// the game is not started and the player is told once, with a box naming the file held; every
// later start by the program (the launch label, Shift at a showing) settles first the same
// way; once the holder let go, it starts the game over a whole pair.
TEST_F(PlaylistPairTest, TheProgramNeverStartsTheGameOnAMixedPair) {
  const std::vector<Folder> earlier = earlierStates();
  installGame();
  std::vector<std::string> faults;
  int unstarted = 0;
  const auto whole = [&](const std::optional<Tracks>& t) {
    return t == kA || t == kB || t == kUnread;
  };
  for (std::size_t e = 0; e < earlier.size(); ++e) {
    for (const auto& [name, bytes] : earlier[e]) {
      for (const auto& [share, how] : {std::pair{Share::none, " held"},
                                       {Share::readWrite, " held, sharing writes"},
                                       {Share::readDelete, " held, sharing deletion"}}) {
        const std::string what =
            "earlier state " + std::to_string(e) + ", " + name + how + ": ";
        restore(earlier[e]);
        sim_->holdFile(folder_ + name, share);
        startWith(false);
        std::vector<std::optional<Tracks>> read = gameRead();
        for (const std::optional<Tracks>& r : read)
          if (!whole(r)) faults.push_back(what + "the game reads " + show(r));
        std::vector<std::string> told = startBoxes();
        if (read.size() == 1) {
          if (!told.empty()) faults.push_back(what + "the game started, and told " + told[0]);
          sim_->releaseAllFiles();
          continue;
        }
        ++unstarted;
        if (!read.empty() || told.size() != 1 || !namesTheHeldFile(told[0]))
          faults.push_back(what + "the game started " + std::to_string(read.size()) +
                           " times, told " + std::to_string(told.size()) + " boxes: " +
                           (told.empty() ? "" : told[0]));
        // Each later start by the program settles first, as the first did.
        const std::function<void()> laterStarts[] = {
            [&] { mainfrm->runlblClick(*mainfrm); },
            [&] {
              mainfrm->hide();
              sim_->setKey(42, true);
              mainfrm->show();
              sim_->setKey(42, false);
            },
        };
        for (const auto& start : laterStarts) {
          start();
          read = gameRead();
          told = boxes();
          if (!read.empty() || told.size() != 1 || !namesTheHeldFile(told[0]))
            faults.push_back(what + "a later start started the game " +
                             std::to_string(read.size()) + " times, told " +
                             std::to_string(told.size()) + " boxes");
        }
        sim_->releaseAllFiles();
        for (const auto& start : laterStarts) {
          start();
          read = gameRead();
          if (read.size() != 1 || !whole(read[0]) || !boxes().empty())
            faults.push_back(what + "let go, a later start gives " +
                             std::to_string(read.size()) + " starts");
        }
      }
    }
  }
  std::printf("the start over held files: %d cells kept the game unstarted\n", unstarted);
  EXPECT_GT(unstarted, 0);
  EXPECT_EQ(::test::faultReport(faults), "");
}

// What another path file's save left in the game's folder (the build before's, its marker
// naming it as it is or in capitals, or this build's, done but for its marker) is settled by
// the program's start, the Open of this path file and its Save alike: the other path file
// then opens as the list its committed change saved, or as the one it held, and the Save
// goes.
TEST_F(PlaylistPairTest, AnotherPathFilesChangeIsSettledByTheStartTheOpenAndTheSave) {
  const auto a = encodeUserTracks(kA, 1252);
  std::vector<std::string> faults;
  for (const ::test::OtherFileState& s : ::test::otherFileStates(1252, true)) {
    const Tracks& otherList = s.committed ? kB : kA;
    const auto other = encodeUserTracks(otherList, 1252);
    for (const char* entry : {"the start", "the Open", "the Save"}) {
      const std::string what = s.what + ", " + entry + ": ";
      restore(s.folder);
      const std::string name = entry;
      if (name == "the start") restart();
      if (name == "the Open") open();
      if (name == "the Save") {
        const std::string told = save(kC);
        if (!told.empty()) faults.push_back(what + "refused: " + told);
        Folder after = snapshot();
        const bool otherKept = after.count(s.other) ? after[s.other] == other.paths
                                                    : after[s.other + ".old~"] == other.paths;
        if (!otherKept) faults.push_back(what + "the other path file holds another list");
        if (gameReads() != kC) faults.push_back(what + "the game reads " + show(gameReads()));
        continue;
      }
      const std::optional<Tracks> loaded = open(folder_ + s.other);
      if (loaded != otherList)
        faults.push_back(what + "the other path file then opens as " + show(loaded));
      const Folder expected = {
          {"sa-ufiles.dat", a.paths}, {s.other, other.paths}, {"sa-utrax.dat", other.index}};
      if (snapshot() != expected) faults.push_back(what + "the folder then holds other files");
    }
  }
  EXPECT_EQ(::test::faultReport(faults), "");
}

// The player types the path file's name into the Open dialog in any spelling Windows takes
// (slashes, "." and "..", doubled separators, letters in other case, trailing dots and blanks,
// a relative name, the short name), over every half-done state of this build's save and of
// the build before's in the game's folder: the dialog's settle sees the pair the typed name
// opens, so nothing committed is undone, and the window shows the list the plain name shows,
// the folder then holding that pair alone.
TEST_F(PlaylistPairTest, AnyNameTypedInTheOpenDialogOpensTheSamePair) {
  const std::vector<Folder> earlier = earlierStates();
  const auto folded = [](const Folder& f) {
    Folder out;
    for (const auto& [name, bytes] : f) out[plat::foldedCase(name)] = bytes;
    return out;
  };
  std::vector<std::string> faults;
  for (std::size_t e = 0; e < earlier.size(); ++e) {
    restore(earlier[e]);
    const std::optional<Tracks> plain = open();
    const Folder plainLeft = folded(snapshot());
    if (!(plain == kA || plain == kB)) faults.push_back("state " + std::to_string(e) + " opens as " + show(plain));
    for (const ::test::TypedName& typed : ::test::typedNames(
             folder_, "..\\Users\\Player\\Documents\\GTA San Andreas User Files\\", "SA-UFI~1.DAT")) {
      if (typed.ofAFile && !earlier[e].count("sa-ufiles.dat")) continue;
      const std::string what = "state " + std::to_string(e) + ", " + typed.what + ": ";
      restore(earlier[e]);
      const std::optional<Tracks> opened = open(typed.name);
      if (opened != plain)
        faults.push_back(what + "opens as " + show(opened) + ", the plain name as " + show(plain));
      if (folded(snapshot()) != plainLeft) faults.push_back(what + "leaves other files");
    }
  }
  EXPECT_EQ(::test::faultReport(faults), "");
}

// Where the build before set a path file aside in a folder the program's start does not
// settle, the player opens it by its name all the same: the Open dialog takes the name once
// its pair is settled, and the window shows the list the pair then holds. A name with no pair
// is refused as before.
TEST_F(PlaylistPairTest, APathFileTheBuildBeforeSetAsideOpensByItsName) {
  const std::string lists = "C:\\Lists\\";
  ASSERT_TRUE(plat::files().createDirectory("C:\\Lists"));
  const std::filesystem::path host = sim_->hostPath("C:\\Lists");
  const std::vector<Folder> states =
      ::test::buildBeforeSave(pairOf(kA), "sa-ufiles.dat", "sa-ufiles.dat", 1252);
  int setAside = 0;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].count("sa-ufiles.dat")) continue;
    ++setAside;
    SCOPED_TRACE("after step " + std::to_string(i + 1));
    ::test::putHostFolderFiles(host, states[i]);
    const Tracks& list = i >= ::test::kBuildBeforeCommits ? kB : kA;
    EXPECT_EQ(open(lists + "sa-ufiles.dat"), list);
    EXPECT_EQ(::test::hostFolderFiles(host), pairOf(list));
  }
  EXPECT_GT(setAside, 1);
  ::test::putHostFolderFiles(host, pairOf(kA));
  EXPECT_EQ(open(lists + "none.dat"), std::nullopt);
  EXPECT_EQ(log(), (std::vector<std::string>{"open-dialog -> cancel (no such file: " +
                                             sim::quoted(lists + "none.dat") + ")"}));
}

}  // namespace
}  // namespace quarnel
