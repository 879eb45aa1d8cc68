// The statistics editor, the playlist editor and the about box as windows: their descriptions
// agree with their language tables; the rank list writes only a rank the user chose; the
// playlist's popups, its maximised state and its close question; the about box's rows, links
// and the addresses it may open.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/gameaddrs.h"
#include "info/info.h"
#include "info/lang.h"
#include "info/panelvalues.h"
#include "info/settings.h"
#include "main/main.h"
#include "pair_cell.h"
#include "program_fixture.h"
#include "resources/texts_windows.h"
#include "tools/about/about.h"
#include "tools/playlist/playlist.h"
#include "tools/playlist/usertracks.h"
#include "tools/statsunit/statsunit.h"
#include "tools/statsunit/statvalue.h"
#include "tools/trains/trains.h"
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
  // A lone separator passes the key filter and is no number.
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

// The editor's writes that fail: the game gone at OK asks to start it and writes nothing; a
// text that is no value says why; the settings file that refuses the window's place at the
// end stays as it was and says so. The list shows what it showed.
TEST_F(StatsWindowTest, AWriteThatFailsChangesNothingAndSaysWhy) {
  const auto ok = [] { statsfrm->okbtn.userClick(); };
  const struct {
    const char* what;
    const char* typed;
    std::function<void(sim::SimPlatform&)> arrange;
    std::function<void()> act;
    std::string told;
  } cases[] = {
      {"game gone", "55", [](sim::SimPlatform& s) { s.stopGame(); }, ok,
       "msgbox \"Running GTA: SA\" \"GTA: San Andreas is not running!\\r\\n\\r\\nWant to "
       "start her?\" -> no"},
      {"no number", "V", [](sim::SimPlatform&) {}, ok,
       "msgbox \"Quarnel\" \"'V' is not a valid integer value.\" -> ok"},
      {"settings file held open at the end", "55",
       [](sim::SimPlatform& s) { s.holdFile(settingsFile, false); },
       [] { statsfrm->doDestroy(); },
       "msgbox \"Quarnel\" " + sim::quoted("Unable to write to " + settingsFile + ".") + " -> ok"},
      {"settings file read-only at the end", "55",
       [](sim::SimPlatform& s) { s.setReadOnly(settingsFile, true); },
       [] { statsfrm->doDestroy(); },
       "msgbox \"Quarnel\" " + sim::quoted("Unable to write to " + settingsFile + ".") + " -> ok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    statsfrm->List.userSelect(3);  // "Lung capacity"
    statsfrm->valueed.userSetText(c.typed);
    statsfrm->setLeft(statsfrm->left() + 7);
    const std::vector<ui::ListItem> shown = statsfrm->List.items();
    const std::optional<std::string> settings = plat::files().readFile(settingsFile);
    c.arrange(*sim_);
    answer(plat::MsgResult::No);
    log();
    c.act();
    Lines boxes, writes;
    for (const std::string& line : log()) {
      if (line.starts_with("msgbox ")) boxes.push_back(line);
      if (line.starts_with("write ")) writes.push_back(line);
    }
    EXPECT_EQ(boxes, Lines{c.told});
    EXPECT_EQ(writes, Lines{});
    sim_->releaseFile(settingsFile);
    sim_->setReadOnly(settingsFile, false);
    EXPECT_EQ(plat::files().readFile(settingsFile), settings);
    ASSERT_EQ(statsfrm->List.itemCount(), static_cast<int>(shown.size()));
    for (int i = 0; i < statsfrm->List.itemCount(); ++i)
      EXPECT_EQ(statsfrm->List.item(i).subItems, shown[static_cast<std::size_t>(i)].subItems);
  }
}

// A paste stays in the box as pasted; OK shows why it is no value and writes nothing.
TEST_F(StatsWindowTest, APastedTextIsKeptAsItIsAndOkRefusesIt) {
  const struct {
    int row;  // of the first category
    const char* pasted;
    const char* error;
  } cases[] = {
      {3, "1.5", "'1.5' is not a valid integer value"},  // "Lung capacity"
      {3, "12abc", "'12abc' is not a valid integer value"},
      {0, "-20", "'-20' is not a valid value: a statistic cannot be negative"},  // "Fat"
      {0, "2e1", "'2e1' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    statsfrm->List.userSelect(c.row);
    statsfrm->valueed.userSetText(c.pasted);
    EXPECT_EQ(statsfrm->valueed.text(), c.pasted);
    log();
    statsfrm->okbtn.userClick();
    Lines boxes, writes;
    for (const std::string& line : log()) {
      if (line.starts_with("msgbox ")) boxes.push_back(line);
      if (line.starts_with("write ")) writes.push_back(line);
    }
    EXPECT_EQ(boxes, Lines{"msgbox \"Quarnel\" \"" + std::string(c.error) + ".\" -> ok"});
    EXPECT_EQ(writes, Lines{});
  }
}

// --- Combo boxes whose OnSelect acts ------------------------------------------------------

// Every pick of an item acts, the item the box already shows too (the library runs OnSelect
// for each). Each row puts its box where the program leaves it showing an item, then the
// user picks that item.
class ComboPickTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sim_->startGame(false, false);
  }
  template <class T>
  T peek(Addr at) {
    T v{};
    sim_->game()->memory->read(at, &v, sizeof v);
    return v;
  }
  template <class T>
  void poke(Addr at, T v) {
    sim_->game()->memory->poke(at, &v, sizeof v);
  }
};

TEST_F(ComboPickTest, PickingTheItemShownStillActs) {
  ui::Tree& tree = trainfrm->Tree;
  const auto car = [&](int t, int c) { return tree.roots().at(static_cast<std::size_t>(t))->child(c); };
  const auto type = [&](int t) { return tree.roots().at(static_cast<std::size_t>(t)).get(); };
  const auto model = [&](int t, int c) { return car(t, c)->as<TTrainData>()->model; };
  const StatRow& fat = *statAt(0, 0);
  const Addr rankAt = 0xB790C6;  // version 1.0
  const auto recruitRow = [&](int k) {
    ui::ComboBox& box = infofrm->get<ui::ComboBox>("gunCombo" + std::to_string(k));
    const Addr at = gameAddrs.recruitAddrA[static_cast<std::size_t>(k)];
    return std::pair<ui::ComboBox*, Addr>{&box, at};
  };
  struct Row {
    std::string name;
    std::function<ui::ComboBox&()> box;
    std::function<int()> arrange;  // the item the box then shows
    std::function<void()> expectActed;
  };
  std::vector<Row> rows = {
      {"trains: the model of the type focused before",
       []() -> ui::ComboBox& { return trainfrm->vehCombo; },
       [&] {
         tree.userSelect(type(0));
         trainfrm->vehCombo.userSelect(1);  // "streak"
         tree.userSelect(type(1));
         return 1;
       },
       [&] { EXPECT_EQ(model(1, 0), 538); }},
      {"trains: a model typed in capitals, shown by its car's focus",
       []() -> ui::ComboBox& { return trainfrm->vehCombo; },
       [&] {
         tree.userSelect(car(0, 0));
         trainfrm->vehCombo.setText("STREAK");
         int enter = 13;
         trainfrm->vehComboKeyDown(trainfrm->vehCombo, enter, 0);
         tree.userSelect(car(2, 0));
         EXPECT_EQ(trainfrm->vehCombo.itemIndex(), 0);  // "freight"
         tree.userSelect(car(0, 0));
         return 1;  // "streak", the item the typed text names
       },
       [&] { EXPECT_EQ(car(0, 0)->as<TTrainData>()->modelName, "streak"); }},
      {"statistics: the category shown is read again",
       []() -> ui::ComboBox& { return statsfrm->statsCombo; },
       [&] {
         statsfrm->statsCombo.setItemIndex(0);
         statsfrm->statsComboSelect(nullptr);
         poke<float>(statAddress(fat), 525.0f);
         return 0;
       },
       [&] { EXPECT_EQ(statsfrm->List.item(0).subItems.at(0), StatShownText(fat, 525.0, '.')); }},
      {"statistics: the rank shown is written by OK",
       []() -> ui::ComboBox& { return statsfrm->valueCombo; },
       [&] {
         poke<std::uint16_t>(rankAt, 60);
         statsfrm->statsCombo.setItemIndex(0);
         statsfrm->statsComboSelect(nullptr);
         statsfrm->List.userSelect(11);
         return statsfrm->valueCombo.itemIndex();
       },
       [&] {
         statsfrm->okbtn.userClick();
         EXPECT_EQ(peek<std::uint16_t>(rankAt), 56);
       }},
      {"settings: the format shown starts its quality again",
       []() -> ui::ComboBox& { return *infofrm->formatbox; },
       [&] {
         infofrm->formatbox->setItemIndex(1);
         infofrm->quality->setPosition(50);
         return 1;
       },
       [&] { EXPECT_EQ(infofrm->quality->position(), 90); }},
      {"panel: the girlfriend shown is read again",
       []() -> ui::ComboBox& { return *infofrm->girlCombo; },
       [&] {
         infofrm->girlCombo->setItemIndex(2);
         poke<std::uint8_t>(gameAddrs.at(fixed::girlProgressAddr2 + 8), 37);
         infofrm->girlspin->setValue(0);
         return 2;
       },
       [&] { EXPECT_EQ(infofrm->girlspin->value(), 37); }},
  };
  // The body and stripe colours of the spawned cars.
  for (const auto& pair : {std::pair{infofrm->colorCombo1, &carColor1},
                           std::pair{infofrm->colorCombo2, &carColor2}}) {
    ui::ComboBox* box = pair.first;
    auto* color = pair.second;
    rows.push_back({"panel: the colour shown in " + box->name(),
                    [box]() -> ui::ComboBox& { return *box; },
                    [box, color] {
                      box->setItemIndex(5);
                      *color = CarColour::ofItem(0);
                      return 5;
                    },
                    [color] { EXPECT_EQ(*color, CarColour::ofItem(5)); }});
  }
  for (int k = 1; k <= 3; ++k)
    rows.push_back({"panel: recruit weapon " + std::to_string(k),
                    [=]() -> ui::ComboBox& { return *recruitRow(k).first; },
                    [=, this] {
                      recruitRow(k).first->setItemIndex(7);
                      poke<std::uint8_t>(recruitRow(k).second, 0xEE);
                      return 7;
                    },
                    [=, this] {
                      EXPECT_EQ(peek<std::uint8_t>(recruitRow(k).second), *recruitWeaponType(7));
                    }});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int item = row.arrange();
    ASSERT_EQ(row.box().itemIndex(), item);
    row.box().userSelect(item);
    row.expectActed();
  }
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

// Every way each file of a list's pair can fail to load or to save: the window keeps its list,
// its file and its modified state, the files on disk stay as they were, and the player is
// told, naming the file at fault: the library's box names a file that does not open or take
// its bytes; the program's own names a file chosen that is no list (an .mp3 with no index
// beside it, or beside one that does not fit it), and another list of the folder whose save
// is not finished, which the player opens first.
TEST_F(PlaylistWindowTest, AFailedLoadOrSaveKeepsTheWindowAndTheFiles) {
  const std::string dir = "C:\\User Files\\", paths = dir + "sa-ufiles.dat",
                    index = trackIndexFile(paths);
  const std::string other = "C:\\Other\\", otherPaths = other + "sa-ufiles.dat",
                    otherIndex = trackIndexFile(otherPaths);
  const std::string song = other + "song.mp3", music = "C:\\Music\\", lone = music + "lone.mp3";
  const std::string unfinished = dir + "unfinished.dat";
  auto read = [](const std::string& path) { return plat::files().readFile(path).value_or("<none>"); };
  plat::files().createDirectory(dir);
  plat::files().createDirectory(other);
  plat::files().createDirectory(music);
  ASSERT_EQ(saveUserTracks(paths, {"C:\\a.mp3", "C:\\b.wav"}), std::nullopt);
  ASSERT_EQ(saveUserTracks(otherPaths, {"C:\\c.ogg"}), std::nullopt);
  // An .mp3 whose bytes are no list of the index beside it, and one with none beside it.
  ASSERT_TRUE(plat::files().writeFile(song, std::string("ID3\x03", 4)));
  ASSERT_TRUE(plat::files().writeFile(lone, std::string(4000, '\xFF')));
  playfrm->show();
  sim_->queueAnswer({plat::MsgResult::Ok, paths});
  playfrm->get<ui::SpeedButton>("openbtn").userClick();
  ASSERT_EQ(playfrm->datList.items(), (Lines{"C:\\a.mp3", "C:\\b.wav"}));
  const std::string pathsBefore = read(paths), indexBefore = read(index);
  const std::string otherPathsBefore = read(otherPaths), otherIndexBefore = read(otherIndex);

  enum class Fault {
    pathsMissing,
    pathsHeld,
    pathsReadOnly,
    indexMissing,
    indexHeld,
    indexReadOnly,
    indexPastThePathFile,
    noRoom,
    roomForThePathFileOnly,
    anotherListsSave,
    none
  };
  struct Case {
    const char* what;
    Fault fault;
    std::string opened;  // the file the Open dialog is answered with; none: Save the changed list
    std::string box;     // what the player is told
  };
  auto library = [](const std::string& text) {
    return "msgbox \"Quarnel\" " + sim::quoted(text) + " -> ok";
  };
  auto own = [](const std::string& text, const std::string& file) {
    return "msgbox \"Error\" " + sim::quoted(text + "\r\n" + file) + " -> ok";
  };
  auto cannotOpen = [&](const std::string& file) {
    return library("Cannot open file \"" + file + "\"");
  };
  auto unableToWrite = [&](const std::string& file) {
    return library("Unable to write to " + file + ".");
  };
  const Case cases[] = {
      // The Open dialog takes only a file that is there: nothing opens, nothing to tell.
      {"open: no path file", Fault::pathsMissing, otherPaths, ""},
      {"open: another program holds the path file", Fault::pathsHeld, otherPaths,
       cannotOpen(otherPaths)},
      {"open: no index beside it", Fault::indexMissing, otherPaths, own(notAListMsg, otherPaths)},
      {"open: another program holds the index", Fault::indexHeld, otherPaths,
       cannotOpen(otherIndex)},
      {"open: the index reaches past the path file", Fault::indexPastThePathFile, otherPaths,
       own(notAListMsg, otherPaths)},
      {"open: an .mp3 beside an index it does not fit", Fault::none, song,
       own(notAListMsg, song)},
      {"open: an .mp3 with no index beside it", Fault::none, lone, own(notAListMsg, lone)},
      {"save: another program holds the path file", Fault::pathsHeld, "", unableToWrite(paths)},
      {"save: the path file is read-only", Fault::pathsReadOnly, "", unableToWrite(paths)},
      {"save: another program holds the index", Fault::indexHeld, "", unableToWrite(index)},
      {"save: the index is read-only", Fault::indexReadOnly, "", unableToWrite(index)},
      {"save: the disk is full", Fault::noRoom, "", unableToWrite(paths)},
      {"save: room for the path file only", Fault::roomForThePathFileOnly, "",
       unableToWrite(index)},
      {"save: another list's save of the folder is not finished", Fault::anotherListsSave, "",
       own(otherSaveMsg, unfinished)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool load = !c.opened.empty();
    playModified = !load;
    const std::string heldPaths = load ? otherPaths : paths, heldIndex = load ? otherIndex : index;
    const std::string marker = index + ".commit~";
    const auto d = encodeUserTracks({"C:\\d.mp3"}, 1252);
    switch (c.fault) {
      case Fault::pathsMissing: plat::files().deleteFile(otherPaths); break;
      case Fault::pathsHeld: sim_->holdFile(heldPaths, false); break;
      case Fault::pathsReadOnly: sim_->setReadOnly(paths, true); break;
      case Fault::indexMissing: plat::files().deleteFile(otherIndex); break;
      case Fault::indexHeld: sim_->holdFile(heldIndex, false); break;
      case Fault::indexReadOnly: sim_->setReadOnly(index, true); break;
      case Fault::indexPastThePathFile:
        plat::files().writeFile(
            otherIndex, otherIndexBefore + "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C");
        break;
      case Fault::noRoom: sim_->setDiskFree(0); break;
      case Fault::roomForThePathFileOnly: sim_->setDiskFree(pathsBefore.size()); break;
      case Fault::anotherListsSave:
        // Its save stopped after its marker, before any of its new files took its name.
        plat::files().writeFile(unfinished, pathsBefore);
        plat::files().writeFile(unfinished + ".new~", d.paths);
        plat::files().writeFile(index + ".new~", d.index);
        plat::files().writeFile(marker, ::test::markerFor("unfinished.dat", d.paths, d.index));
        break;
      case Fault::none: break;
    }
    sim_->takeLog();
    if (load) {
      sim_->queueAnswer({plat::MsgResult::Ok, c.opened});
      playfrm->get<ui::SpeedButton>("openbtn").userClick();
    } else {
      playfrm->get<ui::SpeedButton>("savebtn").userClick();
    }
    EXPECT_EQ(boxes(), c.box.empty() ? Lines{} : Lines{c.box});
    sim_->releaseFile(heldPaths);
    sim_->releaseFile(heldIndex);
    sim_->setReadOnly(paths, false);
    sim_->setReadOnly(index, false);
    sim_->setDiskFree(std::nullopt);
    EXPECT_EQ(playfrm->datList.items(), (Lines{"C:\\a.mp3", "C:\\b.wav"}));
    EXPECT_EQ(playFileName, paths);
    EXPECT_EQ(playModified, !load);
    EXPECT_EQ(read(paths), pathsBefore);
    EXPECT_EQ(read(index), indexBefore);
    if (c.fault != Fault::pathsMissing) {
      EXPECT_EQ(read(otherPaths), otherPathsBefore);
    }
    if (c.fault == Fault::anotherListsSave) {
      // Its Open finishes its save: then the list saves.
      sim_->queueAnswer({plat::MsgResult::Ok, unfinished});
      playModified = false;
      playfrm->get<ui::SpeedButton>("openbtn").userClick();
      EXPECT_EQ(playfrm->datList.items(), Lines{"C:\\d.mp3"});
      for (const std::string& name : {unfinished, unfinished + ".new~", index + ".new~", marker})
        plat::files().deleteFile(name);
      plat::files().writeFile(index, indexBefore);
      playfrm->datList.setItems({"C:\\a.mp3", "C:\\b.wav"});
      playFileName = paths;
    }
    plat::files().writeFile(otherPaths, otherPathsBefore);
    plat::files().writeFile(otherIndex, otherIndexBefore);
  }
}

// Under a code page that lacks a character of a track's path, every way of saving the list
// (Save over its file, Save asking for a file, Save as, and Yes to the question of New, Open
// and closing) names the first such track, writes nothing, and leaves the list, its file and
// its modified state as they were; New, Open and closing then stop. The code page that holds
// the path saves the same list.
TEST_F(PlaylistWindowTest, ATrackTheCodePageCannotHoldIsNamedAndNothingIsWritten) {
  const std::string dir = "C:\\User Files\\", paths = dir + "sa-ufiles.dat",
                    index = trackIndexFile(paths), other = dir + "other.dat";
  auto read = [](const std::string& path) {
    return plat::files().readFile(path).value_or("<none>");
  };
  plat::files().createDirectory(dir);
  ASSERT_EQ(saveUserTracks(paths, {"C:\\old.mp3"}), std::nullopt);
  const std::string pathsBefore = read(paths), indexBefore = read(index);
  const Lines tracks = {"C:\\a.mp3", "C:\\Музыка\\песня.mp3", "C:\\Ж.ogg"};
  const std::string told = "msgbox \"Error\" " +
                           sim::quoted(unheldTrackMsg + "\r\n" + "C:\\Музыка\\песня.mp3") +
                           " -> ok";
  const std::string asked = "msgbox \"Question\" \"Save changes?\" -> yes";
  const std::string chosen = "save-dialog -> " + other;
  playfrm->show();
  struct Case {
    const char* what;
    bool hasFile;
    std::function<void()> act;
    Lines shown;  // the boxes and dialogs, and no file written
  };
  const auto yes = [&] { answer(plat::MsgResult::Yes); };
  const auto choose = [&] { sim_->queueAnswer({plat::MsgResult::Ok, other}); };
  const Case cases[] = {
      {"Save over its file",
       true,
       [&] { playfrm->get<ui::SpeedButton>("savebtn").userClick(); },
       {told}},
      {"Save asking for a file",
       false,
       [&] {
         choose();
         playfrm->get<ui::SpeedButton>("savebtn").userClick();
       },
       {chosen, told}},
      {"Save as",
       true,
       [&] {
         choose();
         playfrm->get<ui::MenuItem>("msave").click();
       },
       {chosen, told}},
      {"New, Yes",
       true,
       [&] {
         yes();
         playfrm->get<ui::SpeedButton>("newbtn").userClick();
       },
       {asked, told}},
      {"Open, Yes",
       true,
       [&] {
         yes();
         playfrm->get<ui::SpeedButton>("openbtn").userClick();
       },
       {asked, told}},  // no open dialog follows
      {"closing, Yes",
       true,
       [&] {
         yes();
         playfrm->close();
       },
       {asked, told}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playfrm->datList.setItems(tracks);
    playModified = true;
    playHasFile = c.hasFile;
    playFileName = c.hasFile ? paths : "";
    log();
    c.act();
    Lines shown;
    for (const std::string& line : log())
      if (line.starts_with("msgbox ") || line.find("-dialog ->") != std::string::npos ||
          line.starts_with("file-"))
        shown.push_back(line);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(playfrm->datList.items(), tracks);
    EXPECT_TRUE(playModified);
    EXPECT_EQ(playHasFile, c.hasFile);
    EXPECT_EQ(playFileName, c.hasFile ? paths : "");
    EXPECT_TRUE(playfrm->visible());
    EXPECT_EQ(read(paths), pathsBefore);
    EXPECT_EQ(read(index), indexBefore);
    EXPECT_FALSE(plat::files().fileExists(other));
  }
  sim_->setAnsiCodePage(1251);
  playfrm->get<ui::SpeedButton>("savebtn").userClick();
  EXPECT_EQ(boxes(), Lines{});
  EXPECT_FALSE(playModified);
  EXPECT_EQ(loadUserTracks(paths), tracks);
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
