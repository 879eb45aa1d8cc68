// The language switch: every text of every built window in both languages (the snapshot files
// under snapshots/, rewritten by QUARNEL_UPDATE_SNAPSHOTS=1), the round trip, the lists'
// selections, the places behind captions, the hint walk, the help boxes, the start from the
// stored language, and the census of the text tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "info/cheatrows.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "info/lang.h"
#include "info/settings.h"
#include "info/weapon.h"
#include "game/gameaddrs.h"
#include "main/main.h"
#include "main/program.h"
#include "main/texts.h"
#include "main/textvars.h"
#include "resources/texts_help.h"
#include "resources/texts_lists.h"
#include "resources/texts_rows_ru.h"
#include "resources/texts_windows.h"
#include "sim_fixture.h"
#include "tools/about/about.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/measure.h"
#include "ui/timer.h"

namespace quarnel {
namespace {

// The simulated desktop, remembering the style of every message box.
class BoxSim : public sim::SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  // One message box as shown: owner aside, everything the program passed.
  struct Box {
    std::string caption, text;
    plat::MsgIcon icon;
    plat::MsgButtons buttons;
  };
  std::vector<Box> boxes;

 protected:
  plat::MsgResult showMessageBox(plat::WindowId owner, const std::string& text,
                                 const std::string& caption, plat::MsgIcon icon,
                                 plat::MsgButtons buttons) override {
    // Recorded first, then handed to the simulator, so its answer and its log stay as without
    // recording.
    boxes.push_back({caption, text, icon, buttons});
    return SimPlatform::showMessageBox(owner, text, caption, icon, buttons);
  }
};

// Every table the switch walks, for putting the variables back.
const std::span<const LangText> kAllTables[] = {
    messageTexts(), mainTexts(),  aboutTexts(),    keyDialogTexts(), panelTexts(),
    panelPlaces(),  teleporterTexts(), garageTexts(), statsTexts(), playlistTexts(),
    weaponTexts(),  trainTexts()};

// The whole program started on the simulated desktop, with "Language" stored as given.
class LangTest : public ::test::SimTest<BoxSim> {
 protected:
  // The application is reset and its modal loop removed, and timers run on a virtual clock driven
  // by the simulator's time. The hotkeys are saved for TearDown to put back.
  void SetUp() override {
    SimTest::SetUp();
    ui::app().reset();
    ui::app().setModalLoop(nullptr);
    clock_ = std::make_unique<ui::VirtualClock>([this] { return sim_->now(); },
                                                [this](std::uint64_t ms) { sim_->advance(ms); });
    ui::setTimerHost(clock_.get());
    savedHotkeys_ = hotkeys;
  }
  // Ends the program only if a start succeeded, then sets every table's texts and curLang back to
  // English, so one test's switch reaches no other test. The timer host is cleared before the
  // clock it points to is freed.
  void TearDown() override {
    if (started_) ProgramEnd();
    for (auto table : kAllTables) applyTexts(nullptr, table, Lang::English);
    curLang = "English";
    hotkeys = savedHotkeys_;
    sampMode = false;
    ChangeVersion(false);
    ui::app().reset();
    ui::setTimerHost(nullptr);
    clock_.reset();
    SimTest::TearDown();
  }

  // The settings file is written only for a non-empty name, so start() and start("") read no
  // stored language once stop has deleted the file. takeLog drops the start's log, so later log
  // checks see only what the test does.
  void start(const std::string& storedLanguage = "") {
    if (!storedLanguage.empty()) {
      const std::string ini = "[Main]\r\nLanguage=" + storedLanguage + "\r\n";
      plat::files().writeFile(plat::files().programDirectory() + "Quarnel_Settings.ini", ini);
    }
    ASSERT_TRUE(ProgramStart());
    started_ = true;
    sim_->takeLog();
  }

  // The program's end, ready for another start.
  void stop() {
    // Releasing the simulator's mutexes and deleting the settings file let a second start in the
    // same test begin as the first did.
    ProgramEnd();
    started_ = false;
    ui::app().reset();
    sim_->releaseMutexes();
    plat::files().deleteFile(plat::files().programDirectory() + "Quarnel_Settings.ini");
  }

  // What Apply of the settings page does on a language change.
  void switchAll(const std::string& lang) {
    infofrm->ChangeLang(lang);
    infofrm->ChangeTeleporterLang(lang);
    infofrm->ChangeGarageLang(lang);
    infofrm->ChangeStatsLang(lang);
    infofrm->ChangePlayLang(lang);
    infofrm->ChangeWeaponLang(lang);
    infofrm->ChangeTrainLang(lang);
  }

  template <class T>
  T& panel(std::string_view name) {
    return infofrm->get<T>(name);
  }

  std::unique_ptr<ui::VirtualClock> clock_;
  bool started_ = false;
  HotkeyTable savedHotkeys_{};
};

// --- What the windows show ---------------------------------------------------------------

std::string q(const std::string& s) { return sim::quoted(s); }

// The texts of every component of every window, as a reviewer reads them: one line a
// component with any text, a list's items once (later lists with the same items refer to the
// first), then the message variables and what the routines name but no window has yet.
std::string textSnapshot() {
  // lists maps a list's items to the first component that had them, so a repeated list prints
  // "items as" that name instead of every item again.
  std::ostringstream out;
  std::map<std::vector<std::string>, std::string> lists;
  for (ui::Form* form : ui::app().forms()) {
    out << form->name() << " caption=" << q(form->caption()) << "\n";
    for (ui::Component* c : form->components()) {
      std::string line;
      // A menu item prints its caption; a control's text is printed as text for edits and combo
      // boxes and as caption for the others.
      if (auto* item = dynamic_cast<ui::MenuItem*>(c)) line = " caption=" + q(item->caption());
      auto* control = dynamic_cast<ui::Control*>(c);
      if (control && !control->text().empty())
        line += (dynamic_cast<ui::Edit*>(c) || dynamic_cast<ui::ComboBox*>(c) ? " text=" : " caption=") +
                q(control->text());
      if (control && !control->hint().empty()) line += " hint=" + q(control->hint());
      if (auto* list = dynamic_cast<ui::ListView*>(c))
        for (const ui::ListColumn& col : list->columns()) line += " column=" + q(col.caption);
      std::string items;
      if (auto* box = dynamic_cast<ui::ComboBox*>(c); box && box->itemCount() > 0) {
        const auto& all = box->items();
        // A list whose items are all empty prints only its count and is not remembered for later
        // lists.
        bool empty = std::all_of(all.begin(), all.end(), [](auto& s) { return s.empty(); });
        if (empty) {
          line += " items=" + std::to_string(all.size()) + " empty";
        } else if (auto seen = lists.find(all); seen != lists.end()) {
          line += " items as " + seen->second;
        } else {
          lists.emplace(all, c->name());
          line += " items=" + std::to_string(all.size());
          for (std::size_t i = 0; i < all.size(); ++i)
            items += "    " + std::to_string(i) + " " + q(all[i]) + "\n";
        }
      }
      // A component with no text, hint, column or items prints no line.
      if (!line.empty()) out << "  " << c->name() << line << "\n" << items;
    }
  }
  out << "message texts\n";
  for (const TextVariable& v : textVariables()) out << "  " << v.name << " " << q(*v.value) << "\n";
  out << "not built yet\n";
  for (const std::string& name : unbuiltLanguageTargets()) out << "  " << name << "\n";
  return out.str();
}

// Everything the switch may change, places and selections included.
std::string fullState() {
  // Unlike textSnapshot this keeps places, sizes, wrapping, selections and drop-down widths, so a
  // round trip must give back every one of them.
  std::ostringstream out;
  for (ui::Form* form : ui::app().forms())
    for (ui::Component* c : form->components()) {
      out << form->name() << "." << c->name();
      if (auto* item = dynamic_cast<ui::MenuItem*>(c)) out << " " << q(item->caption());
      if (auto* control = dynamic_cast<ui::Control*>(c)) {
        out << " " << q(control->text()) << " " << q(control->hint()) << control->showHint()
            << " " << control->left() << "," << control->top() << " " << control->width() << "x"
            << control->height();
        if (auto* label = dynamic_cast<ui::Label*>(c)) out << " wrap" << label->wordWrap();
      }
      if (auto* box = dynamic_cast<ui::ComboBox*>(c)) {
        out << " index" << box->itemIndex() << " drop" << box->dropDownWidth();
        for (const std::string& item : box->items()) out << "|" << item;
      }
      out << "\n";
    }
  for (const TextVariable& v : textVariables()) out << v.name << " " << q(*v.value) << "\n";
  out << "curLang " << curLang << "\n";
  return out.str();
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first line where two states differ, or "" when they are the same.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  // Equal texts end at once; otherwise the lines are compared in pairs, and the shorter side shows
  // as "(end)" where it runs out.
  if (actual == expected) return {};
  std::istringstream a(actual), e(expected);
  std::string la, le;
  int line = 1;
  while (true) {
    bool moreA = static_cast<bool>(std::getline(a, la));
    bool moreE = static_cast<bool>(std::getline(e, le));
    if (!moreA && !moreE) return {};
    if (!moreA || !moreE || la != le)
      return "line " + std::to_string(line) + ":\n  expected: " + (moreE ? le : "(end)") +
             "\n  actual:   " + (moreA ? la : "(end)");
    ++line;
  }
}

// The failure message shows the first differing line instead of both whole dumps.
#define EXPECT_SAME(expected, actual) EXPECT_EQ(firstDifference(expected, actual), "")

// Compares with the snapshot file, or rewrites it when QUARNEL_UPDATE_SNAPSHOTS is set.
void expectSnapshot(const std::string& actual, const std::string& file) {
  const auto path = std::filesystem::path(QUARNEL_SOURCE_DIR) / "tests/unit/snapshots" / file;
  // getenv is non-null whenever the variable is set, whatever its value: the file is then
  // rewritten and nothing compared.
  if (std::getenv("QUARNEL_UPDATE_SNAPSHOTS")) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  const std::string expected = readFile(path);
  // A missing file reads as an empty string, which stops the test here instead of failing on every
  // line.
  ASSERT_FALSE(expected.empty()) << path << " is missing: run with QUARNEL_UPDATE_SNAPSHOTS=1";
  EXPECT_EQ(firstDifference(expected, actual), "") << file;
}

TEST_F(LangTest, EveryTextOfEveryWindowInEnglish) {
  start("English");
  expectSnapshot(textSnapshot(), "texts_English.txt");
}

TEST_F(LangTest, EveryTextOfEveryWindowInRussian) {
  start("Russian");
  expectSnapshot(textSnapshot(), "texts_Russian.txt");
}

TEST_F(LangTest, SwitchingToRussianAndBackGivesBackTheStart) {
  // No stored language, so this starts in English. English after Russian must match the start
  // exactly, and a second Russian the first one, so nothing builds up over switches.
  start();
  const std::string english = fullState();
  switchAll("Russian");
  const std::string russian = fullState();
  EXPECT_NE(russian, english);
  switchAll("English");
  EXPECT_SAME(english, fullState());
  switchAll("Russian");
  EXPECT_SAME(russian, fullState());
}

TEST_F(LangTest, AStartInRussianShowsWhatASwitchToRussianShows) {
  start("Russian");
  const std::string startedRussian = fullState();
  stop();
  start();
  switchAll("Russian");
  infofrm->langBox->setItemIndex(1);  // the start shows the stored language on the page
  EXPECT_SAME(startedRussian, fullState());
}

// --- The start ---------------------------------------------------------------------------

TEST_F(LangTest, StoredRussianGivesRussianEverywhereAndItsWordForUnassignedKeys) {
  start("Russian");
  EXPECT_EQ(curLang, "Russian");
  EXPECT_EQ(infofrm->caption(), "Инфо");
  EXPECT_EQ(panel<ui::Label>("Label5").caption(), "Оружие, здоровье, броня, деньги, полиция");
  EXPECT_EQ(mainfrm->garlbl.caption(), "Гараж");
  EXPECT_EQ(telfrm->caption(), "Телепортер");
  EXPECT_EQ(ui::app().findForm("garfrm")->caption(), "Редактор гаража");
  EXPECT_EQ(errorCaption, "Ошибка");
  EXPECT_EQ(emptyText, "ПУСТО");
  // Slot 1's label is Label1000; refreshing it after the start shows the Russian empty word.
  hotkeys[1] = kUnassigned;
  infofrm->UpdateKeysLabels();
  EXPECT_EQ(panel<ui::Label>("Label1000").caption(), "ПУСТО");
}

TEST_F(LangTest, AnyOtherStoredNameMeansEnglish) {
  // The name must match exactly: "russian" in lower case gives English, and "" writes no settings
  // file at all.
  for (const char* stored : {"English", "russian", "Deutsch", ""}) {
    SCOPED_TRACE(stored);
    start(stored);
    EXPECT_EQ(curLang, "English");
    EXPECT_EQ(panel<ui::Label>("Label5").caption(), "Weapons, Health, Armor, Money, Police");
    EXPECT_EQ(emptyText, "EMPTY");
    stop();
  }
}

TEST_F(LangTest, AnotherLanguageNameChangesNoTextButRefreshesTheHotkeyLabels) {
  start("Russian");
  const std::string before = fullState();
  const THotkey first = hotkeys[1];
  hotkeys[1] = kUnassigned;
  // An unknown name leaves curLang and every text as they were, yet the hotkey labels are
  // refreshed: the unassigned slot now shows on Label1000.
  infofrm->ChangeLang("German");
  EXPECT_EQ(curLang, "Russian");
  EXPECT_EQ(panel<ui::Label>("Label1000").caption(), "ПУСТО");
  // The binding goes back and the labels are refreshed, so the state can be compared with the one
  // before.
  hotkeys[1] = first;
  infofrm->UpdateKeysLabels();
  EXPECT_SAME(before, fullState());
  // Member pointers call each tool window's routine with the unknown name; none may change
  // anything either.
  for (auto routine : {&Tinfofrm::ChangeTeleporterLang, &Tinfofrm::ChangeGarageLang,
                       &Tinfofrm::ChangeStatsLang, &Tinfofrm::ChangePlayLang,
                       &Tinfofrm::ChangeWeaponLang, &Tinfofrm::ChangeTrainLang})
    (infofrm->*routine)("German");
  EXPECT_SAME(before, fullState());
}

TEST_F(LangTest, UnassignedHotkeysOfOtherWindowsTakeTheNewEmptyWord) {
  start();
  // Slot 218 shows on the teleporter's Label123; ChangeLang refreshes it with the new language's
  // empty word.
  hotkeys[218] = kUnassigned;
  infofrm->UpdateKeysLabels();
  infofrm->ChangeLang("Russian");
  EXPECT_EQ(telfrm->Label123.caption(), "ПУСТО");
  infofrm->ChangeLang("English");
  EXPECT_EQ(telfrm->Label123.caption(), "EMPTY");
}

// --- Lists ---------------------------------------------------------------------------------

TEST_F(LangTest, ListsTakeTheLanguageAndKeepTheirSelections) {
  start();
  // Indices up to the last item: 42 of the 43 recruit weapons and 45 of the 46 weathers.
  const std::pair<const char*, int> chosen[] = {
      {"gunCombo1", 0},   {"gunCombo2", 21},  {"gunCombo3", 42},  {"dayCombo", 6},
      {"wetCombo", 45},   {"weathCombo1", 0}, {"weathCombo2", 8}, {"weathCombo3", 19},
      {"weathCombo4", 21}, {"weathCombo5", 33}, {"weathCombo6", 44}};
  for (auto [name, index] : chosen) panel<ui::ComboBox>(name).setItemIndex(index);
  for (const char* lang : {"Russian", "English", "Russian"}) {
    SCOPED_TRACE(lang);
    infofrm->ChangeLang(lang);
    const Lang l = *langByName(lang);
    for (auto [name, index] : chosen) {
      auto& box = panel<ui::ComboBox>(name);
      EXPECT_EQ(box.itemIndex(), index) << name;
      // The shown text must follow the item at the kept index into the new language.
      EXPECT_EQ(box.text(), box.items()[static_cast<std::size_t>(index)]) << name;
    }
    // weathCombo7 is not set here; its index 19 is the one the start gave it.
    EXPECT_EQ(panel<ui::ComboBox>("weathCombo7").itemIndex(), 19);  // as the settings left it
    EXPECT_EQ(panel<ui::ComboBox>("gunCombo1").items(), listItems(RecruitWeapons, l));
    EXPECT_EQ(panel<ui::ComboBox>("dayCombo").items(), listItems(WeekDays, l));
    EXPECT_EQ(panel<ui::ComboBox>("weathCombo7").items(), listItems(WeatherNames, l));
    for (const char* gun : {"gunCombo1", "gunCombo2", "gunCombo3"})
      EXPECT_EQ(panel<ui::ComboBox>(gun).dropDownWidth(), l == Lang::English ? 160 : 220);
  }
  EXPECT_EQ(panel<ui::ComboBox>("dayCombo").text(), "Воскресенье");
  EXPECT_EQ(panel<ui::ComboBox>("wetCombo").text(), "Черное/белое небо");
}

// The editors' lists: the routines fill whatever exists by then.
TEST_F(LangTest, StatisticsCategoriesKeepTheirSelectionAndWeaponBoxesTheirItemsOnly) {
  start();
  auto& stats = statsfrm->statsCombo;
  // The statistics list keeps its index through the switch; the ten weapon boxes each get index i
  // first.
  EXPECT_EQ(stats.items(), listItems(StatsCategories, Lang::English));
  stats.setItemIndex(5);
  std::vector<ui::ComboBox*> weapons;
  for (int i = 1; i <= 10; ++i) {
    weapons.push_back(&wpfrm->slotBox(i));
    EXPECT_EQ(weapons.back()->items(), listItems(WeaponItems, Lang::English));
    weapons.back()->setItemIndex(i);
  }
  switchAll("Russian");
  EXPECT_EQ(stats.itemIndex(), 5);
  EXPECT_EQ(stats.text(), "Достижения");
  for (ui::ComboBox* box : weapons) {
    EXPECT_EQ(box->items(), listItems(WeaponItems, Lang::Russian)) << box->name();
    // The weapon boxes get the Russian items but lose their selection.
    EXPECT_EQ(box->itemIndex(), -1) << box->name();
  }
}

// --- Places --------------------------------------------------------------------------------

// The English column of the places is what the row table builds.
TEST_F(LangTest, EnglishPlacesAreThoseOfTheBuiltPanel) {
  start();
  for (const LangText& row : panelPlaces()) {
    // Rows marked kPlacedByRow are placed by the row table, not by this one; names holds control
    // names separated by spaces, and target says whether the number is a left or a width.
    if (row.en == kPlacedByRow) continue;
    std::istringstream names{std::string(row.names)};
    for (std::string name; names >> name;) {
      auto& c = infofrm->get<ui::Control>(name);
      EXPECT_EQ(row.target == TextTarget::left ? c.left() : c.width(), row.en) << name;
    }
  }
}

TEST_F(LangTest, RussianPlacesAndTheHelpButtonsBehindTheirCaptions) {
  start();
  infofrm->ChangeLang("Russian");
  for (const LangText& row : panelPlaces()) {
    if (row.ru == kPlacedByRow) continue;
    std::istringstream names{std::string(row.names)};
    for (std::string name; names >> name;) {
      auto& c = infofrm->get<ui::Control>(name);
      EXPECT_EQ(row.target == TextTarget::left ? c.left() : c.width(), row.ru) << name;
    }
  }
  // In Russian SpeedButton10 is at 293; after the switch back to English it sits 12 right of
  // Label339's width.
  EXPECT_EQ(panel<ui::Control>("SpeedButton10").left(), 293);
  for (const char* lang : {"Russian", "English"}) {
    SCOPED_TRACE(lang);
    infofrm->ChangeLang(lang);
    struct Behind {
      const char* button;
      const char* caption;
      int gap;
    };
    for (auto [button, caption, gap] : {Behind{"SpeedButton13", "Label19", 15},
                                        Behind{"SpeedButton29", "Label224", 15},
                                        Behind{"SpeedButton25", "Label65", 15},
                                        Behind{"SpeedButton14", "Label27", 12},
                                        Behind{"SpeedButton15", "Label13", 12},
                                        Behind{"SpeedButton17", "Label48", 12}}) {
      auto& label = panel<ui::Label>(caption);
      // Each caption is as wide as its measured text, and its help button's left is that width
      // plus the gap, so the button follows the caption in either language.
      EXPECT_EQ(label.width(), ui::textWidth(label.font(), label.caption())) << caption;
      EXPECT_EQ(panel<ui::Control>(button).left(), label.width() + gap) << button;
    }
    auto& label46 = panel<ui::Label>("Label46");
    // Label46 does not start at the left edge, so its left is part of the sum.
    EXPECT_EQ(panel<ui::Control>("SpeedButton16").left(), label46.left() + label46.width() + 12);
  }
  EXPECT_EQ(panel<ui::Control>("SpeedButton10").left(),
            panel<ui::Label>("Label339").width() + 12);
}

// The longer Russian texts: every text of a row stays left of its enabling box, and no line
// reaches into the one below.
TEST_F(LangTest, NoTextRunsIntoTheEnablingBoxOrTheNextLine) {
  start();
  for (const char* lang : {"English", "Russian"}) {
    SCOPED_TRACE(lang);
    infofrm->ChangeLang(lang);
    const auto& lines = cheatLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const CheatLine& line = lines[i];
      if (line.kind == LineKind::header) continue;
      // bottom and right take in only the visible controls of the line; widest names the one
      // reaching furthest right, for the failure message.
      int bottom = 0, right = 0;
      std::string widest;
      auto take = [&](const ui::Control& c) {
        if (!c.visible()) return;
        bottom = std::max(bottom, c.top() + c.height());
        if (c.left() + c.width() > right) right = c.left() + c.width(), widest = c.name();
      };
      if (line.hasDescription()) take(panel<ui::Control>(line.label));
      for (const RowControl& c : line.controls) take(panel<ui::Control>(c.name));
      if (line.isRow()) {
        // A row's texts must end at or before the left of its enabling box.
        EXPECT_LE(right, panel<ui::Control>(line.box).left()) << widest;
      }
      if (i + 1 < lines.size()) {
        const CheatLine& next = lines[i + 1];
        // The next line starts with its header label, its enabling box, or its first control.
        std::string_view first = next.kind == LineKind::header ? next.label
                                 : next.isRow()                 ? next.box
                                                                : next.controls.front().name;
        // Two pixels of overlap into the next line are allowed.
        EXPECT_LE(bottom, panel<ui::Control>(first).top() + 2) << widest;
      }
    }
  }
}

TEST_F(LangTest, SettingsLinkTellsWhetherThePageIsOpen) {
  start();
  struct Case {
    const char* lang;
    int width;
    const char* text;
    int x;
  };
  // The arrows follow the window's width: English shows >>> at 644 and <<< at 645. The caption's
  // left is 378 in English and 360 in Russian.
  for (auto [lang, width, text, x] : {Case{"English", 468, "Settings >>>", 378},
                                      Case{"English", 644, "Settings >>>", 378},
                                      Case{"English", 645, "Settings <<<", 378},
                                      Case{"Russian", 680, "Настройки <<<", 360},
                                      Case{"Russian", 468, "Настройки >>>", 360}}) {
    SCOPED_TRACE(std::string(lang) + " " + std::to_string(width));
    // The width is set before the switch, which reads it to choose the arrows.
    infofrm->setWidth(width);
    infofrm->ChangeLang(lang);
    EXPECT_EQ(infofrm->Label200->caption(), text);
    EXPECT_EQ(infofrm->Label200->left(), x);
    EXPECT_EQ(infofrm->Label200->width(), ui::textWidth(infofrm->Label200->font(), text));
  }
}

// --- Hints ---------------------------------------------------------------------------------

TEST_F(LangTest, HintWalkGivesToggleAndHotkeyLabelsTheirHintsAndNothingElse) {
  start();
  for (const char* lang : {"Russian", "English"}) {
    SCOPED_TRACE(lang);
    infofrm->ChangeLang(lang);
    const Lang l = *langByName(lang);
    int toggles = 0, keys = 0;
    for (ui::Control* c : infofrm->ScrollBox1->children()) {
      const int tag = c->tag();
      // Tags 1000 to 1199 mark the toggle labels and 1 to 499 the hotkey labels; the counts below
      // fix how many of each the walk reaches.
      if (tag >= 1000 && tag <= 1199) {
        EXPECT_EQ(c->hint(), kToggleHint.of(l)) << c->name();
        EXPECT_TRUE(c->showHint()) << c->name();
        ++toggles;
      } else if (tag >= 1 && tag <= 499) {
        EXPECT_EQ(c->hint(), kKeyHint.of(l)) << c->name();
        EXPECT_TRUE(c->showHint()) << c->name();
        ++keys;
      }
    }
    EXPECT_EQ(toggles, 100);
    EXPECT_EQ(keys, 369);
    // Controls outside both ranges keep no hint or their own, in the language of the switch.
    EXPECT_EQ(panel<ui::Label>("Label9420").hint(), "");
    EXPECT_EQ(panel<ui::Control>("moneySpin").hint(), "");
    EXPECT_EQ(panel<ui::Control>("frtimeCheck").hint(), l == Lang::English ? "Freeze" : "Заморозить");
    EXPECT_EQ(panel<ui::Control>("rdelaySpin").hint(),
              l == Lang::English ? "0 - without repeated operation" : "0 - без повторного срабатывания");
  }
}

// --- The walk on controls the tool windows will have ----------------------------------------

TEST_F(LangTest, TeleporterMarkersChangeOnlyWhileTheyShowTheOtherLanguagesMarker) {
  start();
  auto& x = telfrm->xed;
  auto& y = telfrm->yed;
  auto& z = telfrm->zed;
  auto& label6 = telfrm->Label6;
  // Only a text equal to the marker "Not admissible" is translated; a number, an empty text and
  // the marker with anything added stay as they are. Label6 moves from 70 to 76 in Russian.
  x.setText("Not admissible");
  y.setText("12.5");
  z.setText("");
  infofrm->ChangeTeleporterLang("Russian");
  EXPECT_EQ(x.text(), "Не допустимо");
  EXPECT_EQ(y.text(), "12.5");
  EXPECT_EQ(z.text(), "");
  EXPECT_EQ(label6.left(), 76);
  EXPECT_EQ(telfrm->caption(), "Телепортер");
  y.setText("Not admissible!");  // only the marker itself is one
  infofrm->ChangeTeleporterLang("Russian");
  EXPECT_EQ(y.text(), "Not admissible!");
  infofrm->ChangeTeleporterLang("English");
  EXPECT_EQ(x.text(), "Not admissible");
  EXPECT_EQ(label6.left(), 70);
}

TEST_F(LangTest, GarageHotkeyLabelsShowTheHintOfTheFirstDeliveryBox) {
  start();
  auto* garage = ui::app().findForm("garfrm");
  auto& lCheck1 = garage->get<ui::CheckBox>("lCheck1");
  infofrm->ChangeGarageLang("Russian");
  // The hint of lCheck1 is also given to the two hotkey labels.
  const std::string hint = "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню";
  EXPECT_EQ(lCheck1.hint(), hint);
  EXPECT_EQ(garage->get<ui::Label>("Label17").hint(), hint);
  EXPECT_EQ(garage->get<ui::Label>("Label18").hint(), hint);
}

TEST_F(LangTest, ListColumnTitlesAndMenuItems) {
  start();
  auto& list = statsfrm->List;
  infofrm->ChangeStatsLang("Russian");
  // Two columns after the switch, with Russian titles and widths 280 and 110.
  ASSERT_EQ(list.columns().size(), 2u);
  EXPECT_EQ(list.columns()[0].caption, "Параметр");
  EXPECT_EQ(list.columns()[1].caption, "Значение");
  EXPECT_EQ(list.columns()[0].width, 280);
  EXPECT_EQ(list.columns()[1].width, 110);
  EXPECT_EQ(statsfrm->caption(), "Редактор статистики");
}

// What the routines name but the windows do not have: every window is built now, and a
// control that goes missing is listed (and skipped by the routine) until it is back.
TEST_F(LangTest, UnbuiltTargetsAreSkippedAndListed) {
  start();
  EXPECT_EQ(unbuiltLanguageTargets(), std::vector<std::string>{});
  auto* garage = ui::app().findForm("garfrm");
  ASSERT_NE(garage, nullptr);
  // Once Label14 is freed it is listed as "garfrm.Label14", and the switch skips it; a new Label14
  // gets its caption at the next switch and leaves the list.
  ASSERT_TRUE(garage->freeComponent(garage->get<ui::Label>("Label14")));
  EXPECT_EQ(unbuiltLanguageTargets(), std::vector<std::string>{"garfrm.Label14"});
  infofrm->ChangeGarageLang("Russian");  // skips it
  garage->add<ui::Label>("Label14");
  infofrm->ChangeGarageLang("Russian");
  EXPECT_EQ(garage->get<ui::Label>("Label14").caption(), "Гараж должен быть закрыт!");
  EXPECT_EQ(unbuiltLanguageTargets(), std::vector<std::string>{});
}

TEST_F(LangTest, AboutBoxLabelsTakeTheNewTextsWithoutASecondCopy) {
  start();
  infofrm->ChangeLang("Russian");
  // Switching twice to the same language must not add a second pair of labels: exactly one of each
  // name is counted below.
  infofrm->ChangeLang("Russian");
  EXPECT_EQ(aboutfrm->caption(), "О...");
  EXPECT_EQ(aboutfrm->get<ui::Label>("authorlbl").caption(), "Автор:");
  EXPECT_EQ(aboutfrm->get<ui::Label>("siteslbl").caption(), "Сайт:");
  int labels = 0;
  for (ui::Component* c : aboutfrm->components())
    labels += c->name() == "authorlbl" || c->name() == "siteslbl";
  EXPECT_EQ(labels, 2);
}

// --- Help buttons --------------------------------------------------------------------------

TEST_F(LangTest, HelpButtonsShowTheirTextInAnInformationBox) {
  start();
  for (const char* lang : {"English", "Russian", "Deutsch"}) {
    SCOPED_TRACE(lang);
    // curLang is set directly; any name but English gives the Russian help text, as the next line
    // expects.
    curLang = lang;
    const Lang l = curLang == "English" ? Lang::English : Lang::Russian;
    for (const HelpButton& b : helpButtons()) {
      sim_->boxes.clear();
      panel<ui::Control>(b.button).userClick();
      // A click on each help button must show exactly one box: caption "Quarnel", an information
      // icon and an Ok button.
      ASSERT_EQ(sim_->boxes.size(), 1u) << b.button;
      const auto& box = sim_->boxes[0];
      EXPECT_EQ(box.caption, "Quarnel");
      EXPECT_EQ(box.text, findHelpText(b.button)->text.of(l)) << b.button;
      EXPECT_EQ(box.icon, plat::MsgIcon::Information);
      EXPECT_EQ(box.buttons, plat::MsgButtons::Ok);
    }
  }
  // No game access: the log holds the boxes and nothing else (no open, no write).
  const auto lines = sim_->takeLog();
  // Three languages times every button: each log line is a message box, so no help button touches
  // the game.
  EXPECT_EQ(lines.size(), 3 * helpButtons().size());
  for (const std::string& line : lines) EXPECT_TRUE(line.starts_with("msgbox ")) << line;
}

TEST_F(LangTest, RadioRowAndTargetRowShareOneHelpText) {
  start();
  // SpeedButton57 uses SpeedButton50's handler, so both show the same text.
  panel<ui::Control>("SpeedButton57").userClick();
  panel<ui::Control>("SpeedButton50").userClick();
  ASSERT_EQ(sim_->boxes.size(), 2u);
  EXPECT_EQ(sim_->boxes[0].text, "Not work in SA-MP.");
  EXPECT_EQ(sim_->boxes[1].text, "Not work in SA-MP.");
}

// --- Census of the tables --------------------------------------------------------------------

TEST(TextTables, CountsOfThePanelsAndTheToolWindowsTexts) {
  // The panel's switch: message texts, main window, about box, key dialog, panel, lists.
  EXPECT_EQ(messageTexts().size(), 22u);
  // 22 + 21 + 29 + 96 list items gives the 168 below; the three lists are 43 + 7 + 46.
  EXPECT_EQ(mainTexts().size() + aboutTexts().size() + keyDialogTexts().size(), 21u);
  EXPECT_EQ(panelTexts().size(), 29u);
  EXPECT_EQ(RecruitWeapons.size() + WeekDays.size() + WeatherNames.size(), 96u);
  EXPECT_EQ(messageTexts().size() + mainTexts().size() + aboutTexts().size() +
                keyDialogTexts().size() + panelTexts().size() + RecruitWeapons.size() +
                WeekDays.size() + WeatherNames.size(),
            168u);
  // The tool windows' routines, and the playlist's refusals: of a track its code page cannot
  // hold, of a save beside another list's unfinished one, of a file that is no list.
  EXPECT_EQ(teleporterTexts().size() + garageTexts().size() + statsTexts().size() +
                StatsCategories.size() + playlistTexts().size() + weaponTexts().size() +
                WeaponItems.size() + trainTexts().size(),
            191u + 3u);
  EXPECT_EQ(RecruitWeapons.size(), 43u);
  EXPECT_EQ(WeekDays.size(), 7u);
  EXPECT_EQ(WeatherNames.size(), 46u);
  EXPECT_EQ(WeaponItems.size(), 42u);
}

TEST(TextTables, RussianRowTextsNameEveryTextOfTheListButUnitsAndTwoHeaders) {
  // 432 entries, each name once, each with an English row text and a Russian text that is not
  // empty.
  EXPECT_EQ(russianRowTexts().size(), 432u);
  std::set<std::string_view> named;
  for (const RowText& r : russianRowTexts()) {
    EXPECT_TRUE(named.insert(r.name).second) << r.name << " twice";
    EXPECT_FALSE(englishRowText(r.name).empty()) << r.name;
    EXPECT_FALSE(r.ru.empty()) << r.name;
  }
  // Every text of the row table has a Russian one, except these, which keep theirs.
  std::set<std::string_view> kept;
  for (const CheatLine& line : cheatLines()) {
    // Collects every caption of the row table, label or option, that has no Russian entry; exactly
    // these eight may be missing.
    if (!line.caption.empty() && !named.count(line.label)) kept.insert(line.label);
    for (const RowControl& c : line.controls)
      if ((c.kind == CtlKind::label || c.kind == CtlKind::option) && !c.caption.empty() &&
          !named.count(c.name))
        kept.insert(c.name);
  }
  const std::set<std::string_view> expected = {"Label117", "Label36",  "Label41", "Label332",
                                               "Label102", "Label148", "Label347", "Label411"};
  EXPECT_EQ(kept, expected);
  EXPECT_EQ(englishRowText("Label347"), "Jet Pack [MP]");
  EXPECT_EQ(englishRowText("Label411"), "SA-MP");
}

TEST(TextTables, HelpButtonsAndTheirHandlers) {
  EXPECT_EQ(helpButtons().size(), 29u);
  EXPECT_EQ(helpTexts().size(), 28u);
  std::set<std::string_view> handlers;
  for (const HelpButton& b : helpButtons()) {
    // 29 buttons but 28 handlers: SpeedButton57 borrows SpeedButton50Click, and the remaining 28
    // are all different.
    ASSERT_NE(findHelpText(b.button), nullptr) << b.button;
    // Only the radio row's button borrows the handler of the target row's button.
    const bool borrows = b.button == "SpeedButton57";
    EXPECT_EQ(b.handler, borrows ? "SpeedButton50Click" : std::string(b.button) + "Click");
    handlers.insert(b.handler);
  }
  EXPECT_EQ(handlers.size(), 28u);
}

// The texts are the program's own, odd spellings included.
TEST(TextTables, TextsAreByteForByteTheProgramsOwn) {
  const RowText* blowUp = findRussianRowText("Label94");
  ASSERT_NE(blowUp, nullptr);
  EXPECT_EQ(blowUp->ru.substr(0, 1), "B");  // a Latin B before the Cyrillic
  EXPECT_EQ(blowUp->ru, "B\xD0\xB7\xD0\xBE\xD1\x80\xD0\xB2\xD0\xB0\xD1\x82\xD1\x8C "
                        "близстоящие машины");
  EXPECT_EQ(englishRowText("Label398"), "Move a Oxigen Bar the Mouse");
  EXPECT_EQ(englishRowText("Label264"), "Toggle Switcing Off of the Engine in Water");
  // Gives the text of the first row with that name and target, or an empty pair when none matches.
  auto textOf = [](std::span<const LangText> table, std::string_view name, TextTarget target) {
    for (const LangText& t : table)
      if (t.names == name && t.target == target) return t.text;
    return TextPair{};
  };
  EXPECT_EQ(textOf(panelTexts(), "GroupBox1", TextTarget::hint).ru,
            "Если клавиши плохо срабатывают то попробуте\r\nпоменять метод или увеличить задержку");
  EXPECT_EQ(textOf(messageTexts(), "notRunningMsg", TextTarget::variable).en,
            "GTA: San Andreas is not running!\r\n\r\nWant to start her?");
  EXPECT_EQ(findHelpText("SpeedButton46")->text.ru,
            "Если транспорт не на Packer`е, то он закрепляется на последний Packer.");
  EXPECT_EQ(findHelpText("SpeedButton62")->text.en,
            "Fast rotation and the increased corner of a gun, opportunity to shoot without delays "
            "between shots. \r\nActs on all tanks.");
  EXPECT_EQ(RecruitWeapons[33].name.en, "Heat Seaking RPG");
  EXPECT_EQ(WeatherNames[45].ru, "Черное/белое небо");
}

TEST(TextTables, EveryVariableRowNamesAMessageVariable) {
  // A variable row must name a message variable itself; a captionOf row names it in source.
  for (auto table : kAllTables)
    for (const LangText& t : table) {
      if (t.target == TextTarget::variable) {
        EXPECT_NE(findTextVariable(t.names), nullptr) << t.names;
      }
      if (t.target == TextTarget::captionOf) {
        EXPECT_NE(findTextVariable(t.source), nullptr) << t.source;
      }
    }
}

// The quick slots' hotkey labels have their hint in both languages, set anew by each switch.
TEST_F(LangTest, GarageHotkeyLabelsHaveTheirHintInBothLanguages) {
  start();
  auto* garage = ui::app().findForm("garfrm");
  const struct {
    const char* lang;
    std::string hint;
  } cases[] = {
      {"Russian", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"},
      {"English", "To put the saved car in the nearest garage\r\nRight click for menu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    // The hints are cleared first, so only the switch itself can put them back.
    for (const char* name : {"Label17", "Label18"}) garage->get<ui::Label>(name).setHint("");
    infofrm->ChangeGarageLang(c.lang);
    EXPECT_EQ(garage->get<ui::Label>("Label17").hint(), c.hint);
    EXPECT_EQ(garage->get<ui::Label>("Label18").hint(), c.hint);
  }
}

}  // namespace
}  // namespace quarnel
