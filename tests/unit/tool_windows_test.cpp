// The statistics editor, the playlist editor and the about box as windows: their descriptions
// agree with their language tables; the rank list writes only a rank the user chose; the
// playlist's popups, its maximised state and its close question; the about box's rows, links
// and the addresses it may open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "info/lang.h"
#include "info/settings.h"
#include "main/main.h"
#include "program_fixture.h"
#include "resources/texts_windows.h"
#include "tools/about/about.h"
#include "tools/playlist/playlist.h"
#include "tools/playlist/usertracks.h"
#include "tools/statsunit/statsunit.h"
#include "ui/formdesc.h"
#include "ui/inifile.h"

namespace quarnel {
namespace {

using Lines = std::vector<std::string>;

TEST(ToolWindows, DescriptionsAgreeWithTheirLanguageTables) {
  EXPECT_EQ(textsAgainstDescription(statsForm(), statsTexts()), Lines{});
  EXPECT_EQ(textsAgainstDescription(playlistForm(), playlistTexts()), Lines{});
  EXPECT_EQ(textsAgainstDescription(aboutForm(), aboutTexts()), Lines{});
}

// --- About box -----------------------------------------------------------------------------

TEST(AboutBox, OnlyWebAndMailAddressesOpen) {
  struct Case {
    const char* address;
    bool opens;
  };
  const Case cases[] = {
      {"http://example.org", true},     {"HTTPS://example.org/x", true},
      {"mailto:a@example.org", true},   {"file:///C:/Windows/notepad.exe", false},
      {"C:\\Windows\\notepad.exe", false}, {"javascript:alert(1)", false},
      {"http:", false},                 {"", false},
      {"ftp://example.org", false},     {"\\\\server\\share", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isOpenableAddress(c.address), c.opens) << c.address;
}

TEST(AboutBox, TheMailSubjectIsEncoded) {
  EXPECT_EQ(mailtoAddress("a@example.org", "Quarnel v2.41"),
            "mailto:a@example.org?subject=Quarnel%20v2.41");
  // "&", "?" and "#" stay inside the subject; UTF-8 goes byte by byte.
  EXPECT_EQ(mailtoAddress("a@b", "x&cc=y?#Ж"), "mailto:a@b?subject=x%26cc%3Dy%3F%23%D0%96");
}

class AboutBoxTest : public test::ProgramTest {
 protected:
  static MakerData fullMaker() {
    return {.title = "Quarnel v2.41", .author = "Someone", .site = "https://example.org",
            .email = "someone@example.org", .icq = "123", .notice1 = "One", .notice2 = "Two"};
  }
  std::vector<ui::Label*> labels(ui::Form& form) {
    std::vector<ui::Label*> out;
    for (ui::Component* c : form.components())
      if (auto* l = dynamic_cast<ui::Label*>(c)) out.push_back(l);
    return out;
  }
  ui::Label* labelOf(ui::Form& form, const std::string& caption) {
    for (ui::Label* l : labels(form))
      if (l->caption() == caption) return l;
    return nullptr;
  }
};

// The program's own box: its title and the two language captions, no invented data.
TEST_F(AboutBoxTest, TheProgramsBoxShowsItsTitleAndNothingInvented) {
  Lines captions;
  for (ui::Label* l : labels(*aboutfrm)) captions.push_back(l->caption());
  std::sort(captions.begin(), captions.end());
  EXPECT_EQ(captions, (Lines{"Author:", "Quarnel v2.41", "Site:"}));
}

TEST_F(AboutBoxTest, EveryRowOfAFullMakerAndALanguageSwitchWithoutASecondCopy) {
  Taboutfrm box(fullMaker());
  box.doCreate();
  EXPECT_EQ(labels(box).size(), 11u);
  for (const char* shown : {"Someone", "https://example.org", "E-mail:", "someone@example.org",
                            "ICQ:", "123", "One", "Two", "Quarnel v2.41"})
    EXPECT_NE(labelOf(box, shown), nullptr) << shown;
  authorText = "Автор:";
  siteText = "Сайт:";
  box.CreateLabels(false);
  EXPECT_EQ(labels(box).size(), 11u);
  EXPECT_EQ(box.get<ui::Label>("authorlbl").caption(), "Автор:");
  EXPECT_EQ(box.get<ui::Label>("siteslbl").caption(), "Сайт:");
  EXPECT_EQ(labelOf(box, "Author:"), nullptr);
}

TEST_F(AboutBoxTest, LinksTurnBlueUnderTheMouseAndOpenTheirAddress) {
  Taboutfrm box(fullMaker());
  box.doCreate();
  ui::Label& site = *labelOf(box, "https://example.org");
  EXPECT_EQ(site.font().color, ui::clBackground);
  site.userMouseEnter();
  EXPECT_EQ(site.font().color, 0xFF0000u);
  site.userMouseLeave();
  EXPECT_EQ(site.font().color, ui::clBackground);
  log();
  site.userClick();
  box.get<ui::MenuItem>("N1").userClick();
  EXPECT_EQ(log(), (Lines{"run https://example.org",
                          "run mailto:someone@example.org?subject=Quarnel%20v2.41"}));
}

TEST_F(AboutBoxTest, ASiteOfAnotherKindIsNotOpened) {
  MakerData maker = fullMaker();
  maker.site = "C:\\Windows\\notepad.exe";
  Taboutfrm box(maker);
  box.doCreate();
  log();
  labelOf(box, maker.site)->userClick();
  EXPECT_EQ(log(), Lines{});
}

// --- Statistics editor ---------------------------------------------------------------------

class StatsWindowTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sim_->startGame(false, false);
    statsfrm->show();
  }
  std::uint16_t rank() {
    std::uint16_t v = 0;
    sim_->game()->memory->read(0xB790C6, &v, sizeof v);
    return v;
  }
  void pokeRank(std::uint16_t v) { sim_->game()->memory->poke(0xB790C6, &v, sizeof v); }
};

TEST_F(StatsWindowTest, TheRankListWritesOnlyARankTheUserChose) {
  pokeRank(2);  // "None": no item, and the hidden value box holds a number
  statsfrm->valueed.setText("77");
  statsfrm->statsComboSelect(nullptr);
  statsfrm->List.userSelect(11);
  EXPECT_EQ(statsfrm->valueCombo.itemIndex(), -1);
  statsfrm->okbtn.userClick();
  EXPECT_EQ(rank(), 2);
  statsfrm->valueCombo.userSelect(1);
  statsfrm->okbtn.userClick();
  EXPECT_EQ(rank(), 10);
  // A choice holds for its row only: selected again, the row starts unchosen.
  pokeRank(60);
  statsfrm->statsComboSelect(nullptr);
  statsfrm->List.userSelect(11);
  EXPECT_EQ(statsfrm->valueCombo.itemIndex(), 4);
  statsfrm->okbtn.userClick();
  EXPECT_EQ(rank(), 60);
}

TEST_F(StatsWindowTest, ATextThatIsNoNumberShowsTheErrorAndWritesNothing) {
  statsfrm->List.userSelect(3);  // "Lung capacity"
  log();
  statsfrm->valueed.setText("");
  statsfrm->okbtn.userClick();
  EXPECT_EQ(log(), Lines{});  // empty: nothing at all, not even the game opened
  // Only digits stay in the box, so a lone separator is the one text that is no number.
  statsfrm->List.userSelect(0);  // "Fat", a float
  statsfrm->valueed.userSetText(",");
  statsfrm->okbtn.userClick();
  bool errorBox = false, wrote = false;
  for (const std::string& line : log()) {
    errorBox |= line.starts_with("msgbox \"Quarnel\"");
    wrote |= line.starts_with("write ");
  }
  EXPECT_TRUE(errorBox);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(StatsWindowTest, PastedTextKeepsWhatTypingCouldEnter) {
  statsfrm->List.userSelect(3);  // an integer
  statsfrm->valueed.userSetText("-12.5x");
  EXPECT_EQ(statsfrm->valueed.text(), "125");
  statsfrm->List.userSelect(0);  // a float
  statsfrm->valueed.userSetText("-12.5x");
  EXPECT_EQ(statsfrm->valueed.text(), "12.5");
}

// --- Playlist editor -----------------------------------------------------------------------

class PlaylistWindowTest : public test::ProgramTest {};

TEST_F(PlaylistWindowTest, PopupItemsFollowTheListAndItsSelection) {
  auto enabled = [](const char* name) { return playfrm->get<ui::MenuItem>(name).enabled(); };
  auto& menu7 = playfrm->get<ui::PopupMenu>("PopupMenu7");
  auto& menu6 = playfrm->get<ui::PopupMenu>("PopupMenu6");
  menu7.popup(0, 0);
  menu6.popup(0, 0);
  for (const char* name : {"mdatdelsel", "mdatdelall", "mdatselall", "mdatselmp3", "mdatselwav",
                           "madddelsel", "maddsel", "madddelall", "maddall2", "maddselogg"})
    EXPECT_FALSE(enabled(name)) << name;
  playfrm->datList.setItems({"a.mp3"});
  playfrm->addList.setItems({"b.mp3", "c.wav"});
  menu7.popup(0, 0);
  menu6.popup(0, 0);
  EXPECT_FALSE(enabled("mdatdelsel"));
  EXPECT_FALSE(enabled("madddelsel"));
  EXPECT_FALSE(enabled("maddsel"));
  for (const char* name : {"mdatdelall", "mdatselall", "mdatselwma", "madddelall", "maddall2",
                           "maddselall", "maddselmp3"})
    EXPECT_TRUE(enabled(name)) << name;
  playfrm->addList.userSelect(1);
  menu6.popup(0, 0);
  EXPECT_TRUE(enabled("madddelsel"));
  EXPECT_TRUE(enabled("maddsel"));
}

TEST_F(PlaylistWindowTest, DeleteKeyAndSelectByTypeInCapitals) {
  playfrm->datList.setItems({"C:\\a.MP3", "C:\\b.wma", "C:\\c.WMA", "C:\\d.mp3.txt"});
  playfrm->SelectByExt(playfrm->datList, 1);
  EXPECT_FALSE(playfrm->datList.selected(0));
  EXPECT_TRUE(playfrm->datList.selected(1));
  EXPECT_TRUE(playfrm->datList.selected(2));
  EXPECT_FALSE(playfrm->datList.selected(3));
  playfrm->datList.userKeyDown(0x2E);
  EXPECT_EQ(playfrm->datList.items(), (Lines{"C:\\a.MP3", "C:\\d.mp3.txt"}));
  EXPECT_TRUE(playModified);
  EXPECT_EQ(playfrm->datStatus.panels()[0], "Total: 2");
}

TEST_F(PlaylistWindowTest, ClosingAModifiedListAsks) {
  playfrm->show();
  playModified = true;
  answer(plat::MsgResult::Cancel);
  playfrm->close();
  EXPECT_TRUE(playfrm->visible());
  answer(plat::MsgResult::No);
  playfrm->close();
  EXPECT_FALSE(playfrm->visible());
  EXPECT_TRUE(playModified);  // closing only hides: the list stays as it is
}

// Every way a list's pair can fail to load or to save: the window keeps its list, its file
// and its modified state, the files on disk stay as they were, and the player is told with
// the library's box.
TEST_F(PlaylistWindowTest, AFailedLoadOrSaveKeepsTheWindowAndTheFiles) {
  const std::string dir = "C:\\User Files\\", paths = dir + "sa-ufiles.dat",
                    index = trackIndexFile(paths);
  const std::string other = "C:\\Other\\", otherPaths = other + "sa-ufiles.dat",
                    otherIndex = trackIndexFile(otherPaths);
  auto read = [](const std::string& path) { return plat::files().readFile(path).value_or("<none>"); };
  plat::files().createDirectory(dir);
  plat::files().createDirectory(other);
  saveUserTracks(paths, {"C:\\a.mp3", "C:\\b.wav"});
  saveUserTracks(otherPaths, {"C:\\c.ogg"});
  playfrm->show();
  sim_->queueAnswer({plat::MsgResult::Ok, paths});
  playfrm->get<ui::SpeedButton>("openbtn").userClick();
  ASSERT_EQ(playfrm->datList.items(), (Lines{"C:\\a.mp3", "C:\\b.wav"}));
  const std::string pathsBefore = read(paths), indexBefore = read(index);
  const std::string otherPathsBefore = read(otherPaths), otherIndexBefore = read(otherIndex);

  enum class Fault { pathsHeld, indexHeld, indexMissing, indexTruncated, readOnly, diskFull };
  struct Case {
    const char* what;
    Fault fault;
    bool load;        // Open the other pair; else Save the changed list over its own
    std::string box;  // the library's message
  };
  const std::string cannotOpen = "Cannot open file \"" + otherPaths + "\"";
  const Case cases[] = {
      {"open: another program holds the path file", Fault::pathsHeld, true, cannotOpen},
      {"open: another program holds the index", Fault::indexHeld, true, cannotOpen},
      {"open: no index beside it", Fault::indexMissing, true, cannotOpen},
      {"open: the index reaches past the path file", Fault::indexTruncated, true, cannotOpen},
      {"save: another program holds the index", Fault::indexHeld, false,
       "Unable to write to " + index + "."},
      {"save: the path file is read-only", Fault::readOnly, false,
       "Unable to write to " + paths + "."},
      {"save: the disk is full", Fault::diskFull, false, "Unable to write to " + paths + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playModified = !c.load;
    const std::string heldPaths = c.load ? otherPaths : paths, heldIndex = c.load ? otherIndex : index;
    switch (c.fault) {
      case Fault::pathsHeld: sim_->holdFile(heldPaths, false); break;
      case Fault::indexHeld: sim_->holdFile(heldIndex, false); break;
      case Fault::indexMissing: plat::files().deleteFile(otherIndex); break;
      case Fault::indexTruncated: plat::files().writeFile(otherIndex, otherIndexBefore + "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C"); break;
      case Fault::readOnly: sim_->setReadOnly(paths, true); break;
      case Fault::diskFull: sim_->setDiskFree(0); break;
    }
    sim_->takeLog();
    if (c.load) {
      sim_->queueAnswer({plat::MsgResult::Ok, otherPaths});
      playfrm->get<ui::SpeedButton>("openbtn").userClick();
    } else {
      playfrm->get<ui::SpeedButton>("savebtn").userClick();
    }
    EXPECT_EQ(boxes(), (Lines{"msgbox \"Quarnel\" " + sim::quoted(c.box) + " -> ok"}));
    sim_->releaseFile(heldPaths);
    sim_->releaseFile(heldIndex);
    sim_->setReadOnly(paths, false);
    sim_->setDiskFree(std::nullopt);
    EXPECT_EQ(playfrm->datList.items(), (Lines{"C:\\a.mp3", "C:\\b.wav"}));
    EXPECT_EQ(playFileName, paths);
    EXPECT_EQ(playModified, !c.load);
    EXPECT_EQ(read(paths), pathsBefore);
    EXPECT_EQ(read(index), indexBefore);
    EXPECT_EQ(read(otherPaths), otherPathsBefore);
    plat::files().writeFile(otherIndex, otherIndexBefore);
  }
}

TEST_F(PlaylistWindowTest, AMaximisedWindowIsStoredAsMinusOneAndComesBackMaximised) {
  playfrm->setMaximized(true);
  playfrm->doDestroy();
  ui::IniFile ini(settingsFile);
  EXPECT_EQ(ini.readInteger("Playlist Editor", "Width", 0), -1);
  EXPECT_EQ(ini.readInteger("Playlist Editor", "Height", 0), -1);
  Tplayfrm again;
  again.doCreate();
  EXPECT_TRUE(again.maximized());
  playfrm->setMaximized(false);
  playfrm->setBounds(10, 20, 640, 500);
  playfrm->doDestroy();
  Tplayfrm restored;
  restored.doCreate();
  EXPECT_FALSE(restored.maximized());
  EXPECT_EQ(restored.width(), 640);
  EXPECT_EQ(restored.height(), 500);
  EXPECT_EQ(restored.left(), 10);
}

}  // namespace
}  // namespace quarnel
