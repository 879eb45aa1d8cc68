// The key-definition dialog on the started program: its items, the caption read back into
// the lists, the binding word, OK without and with a conflict (beep, question, Yes and No),
// Cancel, the labels of the other windows, the placement, and the hotkey file written whole.
#include "info/definebtn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "info/hotkeys.h"
#include "info/info.h"
#include "main/keynames.h"
#include "main/texts.h"
#include "program_fixture.h"
#include "resources/keynames.h"
#include "tools/garageed/garageed.h"
#include "tools/teleporter/teleporter.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;

static_assert(Tdeffrm::KeyLow(0x1D02, 0x3E) == 0x1D3E);
static_assert(Tdeffrm::KeyHigh(0x1D02, 0xF1) == 0xF102);
static_assert(Tdeffrm::KeyLow(Tdeffrm::KeyHigh(0, 0xF1), 0xF5) == 0xF1F5);

std::string imageOf(const HotkeyTable& table) {
  std::string image(kHotkeyFileSize, '\0');
  for (int slot = 1; slot <= kHotkeySlots; ++slot) {
    image[2 * (slot - 1)] = static_cast<char>(table[slot] & 0xFF);
    image[2 * (slot - 1) + 1] = static_cast<char>(table[slot] >> 8);
  }
  return image;
}

class KeyDialogTest : public ::test::ProgramTest {
 protected:
  fs::path keyFile() const { return dir_ / "Quarnel_Keys.gtk"; }
  std::optional<std::string> fileBytes() const {
    std::ifstream in(keyFile(), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static ui::Label& panelLabel(int slot) { return *infofrm->row(slot).keyLabel; }

  // The user's choice in the dialog: the box, then the items of those texts.
  static void choose(bool withFirstKey, const std::string& first, const std::string& main) {
    deffrm->keyCheck.userSetChecked(withFirstKey);
    if (withFirstKey) deffrm->firstkey.userSelect(indexOf(deffrm->firstkey, first));
    deffrm->seckey.userSelect(indexOf(deffrm->seckey, main));
  }
  static int indexOf(const ui::ComboBox& box, const std::string& text) {
    const auto& items = box.items();
    auto it = std::find(items.begin(), items.end(), text);
    EXPECT_NE(it, items.end()) << text;
    return static_cast<int>(it - items.begin());
  }
  static std::string selected(const ui::ComboBox& box) { return box.items().at(box.itemIndex()); }

  // Opens the dialog on `label`, runs `steps` in it, and returns once it has closed.
  void define(ui::Label& label, std::deque<std::function<void()>> inside) {
    steps = std::move(inside);
    label.userDblClick();
    EXPECT_FALSE(deffrm->visible());
    EXPECT_TRUE(steps.empty()) << "the dialog closed before every step ran";
  }
  static void ok() { deffrm->okbtn.userClick(); }
  static void cancel() { deffrm->otmbtn.userClick(); }

  static std::string usedBox(const std::string& binding, const char* answer) {
    return "msgbox \"Quarnel\" " + sim::quoted(binding + " already used. Replace?") + " -> " +
           answer;
  }
  static bool holdsTheDefaults() {
    for (int slot = 1; slot <= kHotkeySlots; ++slot)
      if (hotkeys[slot] != defHotkeys[slot]) return false;
    return true;
  }
};

// --- The lists ---------------------------------------------------------------------------

TEST_F(KeyDialogTest, ListsOfferEveryNamedKeyOnceUnderItsLabelName) {
  ASSERT_EQ(deffrm->firstkey.itemCount(), 10);
  ASSERT_EQ(deffrm->seckey.itemCount(), 90);
  std::set<std::uint8_t> firstCodes(firstKeyItemCodes().begin(), firstKeyItemCodes().end());
  std::set<std::uint8_t> mainCodes(mainKeyItemCodes().begin(), mainKeyItemCodes().end());
  EXPECT_EQ(firstCodes.size(), 10u);
  EXPECT_EQ(mainCodes.size(), 90u);
  std::set<std::uint8_t> named;
  for (const KeyName& k : firstKeyNames()) named.insert(k.code);
  EXPECT_EQ(firstCodes, named);
  named.clear();
  for (const KeyName& k : mainKeyNames()) named.insert(k.code);
  EXPECT_EQ(mainCodes, named);
  // An item's text is what a label shows for its key.
  for (int i = 0; i < 90; ++i) {
    const std::uint8_t code = mainKeyItemCodes()[i];
    EXPECT_EQ(deffrm->seckey.items()[i], KeyToStr(makeHotkey(code, code))) << i;
  }
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(deffrm->firstkey.items()[i] + " + 1",
              KeyToStr(makeHotkey(firstKeyItemCodes()[i], dik::K1)))
        << i;
  // At start: the first items, the box checked.
  EXPECT_EQ(selected(deffrm->firstkey), "TAB");
  EXPECT_EQ(selected(deffrm->seckey), "1");
  EXPECT_TRUE(deffrm->keyCheck.checked());
  EXPECT_TRUE(deffrm->firstkey.enabled());
}

TEST_F(KeyDialogTest, WindowAndControlsInTheirPlaces) {
  EXPECT_EQ(deffrm->caption(), "");
  EXPECT_EQ(deffrm->borderStyle(), ui::BorderStyle::ToolWindow);
  EXPECT_EQ(deffrm->borderIcons(), 0u);
  EXPECT_EQ(deffrm->clientWidth(), 202);
  EXPECT_EQ(deffrm->clientHeight(), 70);
  struct Place {
    ui::Control* control;
    int left, top, width;
  };
  for (const Place& p : {Place{&deffrm->firstkey, 19, 9, 80}, Place{&deffrm->okbtn, 3, 45, 75},
                         Place{&deffrm->otmbtn, 123, 45, 75}, Place{&deffrm->seckey, 118, 9, 80},
                         Place{&deffrm->keyCheck, 2, 11, 15}}) {
    EXPECT_EQ(p.control->left(), p.left) << p.control->name();
    EXPECT_EQ(p.control->top(), p.top) << p.control->name();
    EXPECT_EQ(p.control->width(), p.width) << p.control->name();
  }
  EXPECT_EQ(deffrm->firstkey.font().style, ui::fsBold);
  EXPECT_EQ(deffrm->seckey.dropDownCount(), 10);
  EXPECT_EQ(deffrm->okbtn.caption(), "OK");
  EXPECT_EQ(deffrm->otmbtn.caption(), "Cancel");
}

// --- Caption to lists to binding ---------------------------------------------------------

// Each case starts from the box checked, "SHIFT" and "Z" selected: a list with no item of
// the caption's text keeps that.
TEST_F(KeyDialogTest, CaptionSelectsItsKeysAndTheListsGiveTheBindingWord) {
  struct Case {
    const char* caption;
    bool checked;
    const char* first;
    const char* main;
    THotkey word;
  };
  const Case cases[] = {
      {"LCTRL + 1", true, "LCTRL", "1", 0x1D02},
      {"F4", false, "SHIFT", "F4", 0x3E3E},
      {"PgUp", false, "SHIFT", "PgUp", 0xC9C9},
      {"Num +", false, "SHIFT", "Num +", 0x4E4E},
      {"RCTRL + Num +", true, "RCTRL", "Num +", 0x9D4E},
      {"CTRL + LMB", true, "CTRL", "LMB", 0xF1F5},
      {"ALT + \\", true, "ALT", "\\", 0xF22B},
      {"TAB + Num -", true, "TAB", "Num -", 0x0F4A},
      {"EMPTY", false, "SHIFT", "Z", 0x2C2C},          // the empty word: no item
      {"LSHIFT + ", true, "LSHIFT", "Z", 0x2A2C},      // a main key without a name
      {" + 1", true, "SHIFT", "1", 0xF002},            // a first key without a name
      {"", false, "SHIFT", "Z", 0x2C2C},               // equal unnamed bytes
  };
  for (const Case& c : cases) {
    deffrm->keyCheck.setChecked(true);
    deffrm->firstkey.setItemIndex(7);
    deffrm->seckey.setItemIndex(35);
    deffrm->FillFromCaption(c.caption);
    EXPECT_EQ(deffrm->keyCheck.checked(), c.checked) << c.caption;
    EXPECT_EQ(deffrm->firstkey.enabled(), c.checked) << c.caption;
    EXPECT_EQ(selected(deffrm->firstkey), c.first) << c.caption;
    EXPECT_EQ(selected(deffrm->seckey), c.main) << c.caption;
    EXPECT_EQ(deffrm->Binding(), c.word) << c.caption;
  }
}

// Whatever the lists stand for, its label text leads back to the same binding.
TEST_F(KeyDialogTest, EveryBindingRoundTripsThroughItsLabelText) {
  for (int check = 0; check <= 1; ++check)
    for (int first = 0; first < (check ? 10 : 1); ++first)
      for (int main = 0; main < 90; ++main) {
        deffrm->keyCheck.setChecked(check != 0);
        deffrm->firstkey.setItemIndex(first);
        deffrm->seckey.setItemIndex(main);
        const THotkey w = deffrm->Binding();
        const std::string text = deffrm->BindingText();
        ASSERT_EQ(text, KeyToStr(w));
        deffrm->keyCheck.setChecked(check == 0);
        deffrm->firstkey.setItemIndex((first + 3) % 10);
        deffrm->seckey.setItemIndex((main + 7) % 90);
        deffrm->FillFromCaption(text);
        ASSERT_EQ(deffrm->Binding(), w) << text;
      }
}

// --- OK ------------------------------------------------------------------------------------

TEST_F(KeyDialogTest, OpensFilledWithTheLabelRedThenOkStoresShowsAndWritesTheWholeFile) {
  ui::Label& label = panelLabel(14);  // "RCTRL + 4"
  define(label, {[&] {
                   EXPECT_EQ(label.font().color, ui::clRed);
                   EXPECT_TRUE(deffrm->isModal());
                   EXPECT_TRUE(deffrm->keyCheck.checked());
                   EXPECT_EQ(selected(deffrm->firstkey), "RCTRL");
                   EXPECT_EQ(selected(deffrm->seckey), "4");
                   choose(true, "RCTRL", "F1");
                   ok();
                 }});
  EXPECT_EQ(log(), std::vector<std::string>{"file-write Quarnel_Keys.gtk 756"});  // no question
  EXPECT_EQ(hotkeys[14], 0x9D3B);
  EXPECT_EQ(keySlot, 14);
  EXPECT_EQ(label.caption(), "RCTRL + F1");
  EXPECT_EQ(label.font().color, ui::clBlue);
  EXPECT_EQ(fileBytes(), imageOf(hotkeys));
}

// The file holds the whole table afterwards: every slot, not only the one defined.
TEST_F(KeyDialogTest, OkRewritesEverySlotOfAnOlderFile) {
  ProgramEnd();
  HotkeyTable stored{};
  stored[5] = 0xF1F5;      // CTRL + LMB
  stored[200] = 0xF25B;    // a word without a name, kept
  std::ofstream(keyFile(), std::ios::binary) << imageOf(stored);  // zeros: the defaults
  ui::app().reset();
  sim_->releaseMutexes();
  ASSERT_TRUE(ProgramStart());
  log();
  define(panelLabel(14), {[] {
                            choose(false, "", "Home");
                            ok();
                          }});
  HotkeyTable expected = defHotkeys;
  expected[5] = 0xF1F5;
  expected[200] = 0xF25B;
  expected[14] = 0xC7C7;
  expected[253] = kUnassigned;  // Home was slot 253's, and the user agreed (the default Yes)
  EXPECT_EQ(fileBytes(), imageOf(expected));
}

TEST_F(KeyDialogTest, OkWithTheSlotsOwnBindingAsksNothingAndWritesTheFile) {
  ASSERT_FALSE(fileBytes());
  define(panelLabel(1), {ok});
  EXPECT_EQ(log(), std::vector<std::string>{"file-write Quarnel_Keys.gtk 756"});
  EXPECT_EQ(hotkeys[1], defHotkeys[1]);
  EXPECT_EQ(fileBytes(), imageOf(defHotkeys));
}

// --- Conflicts ---------------------------------------------------------------------------

TEST_F(KeyDialogTest, ConflictBeepsAndAsksNoKeepsTheDialogOpenWithNothingStored) {
  ui::Label& label = panelLabel(14);
  define(label, {[&] {
                   choose(true, "LALT", "Y");  // slot 168's default: a slot without a row
                   answer(plat::MsgResult::No);
                   ok();
                 },
                 [&] {
                   EXPECT_EQ(log(), (std::vector<std::string>{"beep", usedBox("LALT + Y", "no")}));
                   EXPECT_TRUE(deffrm->visible());
                   EXPECT_EQ(label.font().color, ui::clRed);
                   EXPECT_EQ(selected(deffrm->firstkey), "LALT");
                   EXPECT_EQ(hotkeys[14], defHotkeys[14]);
                   EXPECT_EQ(hotkeys[168], defHotkeys[168]);
                   EXPECT_FALSE(fileBytes());
                   answer(plat::MsgResult::Yes);
                   ok();
                 }});
  EXPECT_EQ(log(), (std::vector<std::string>{"beep", usedBox("LALT + Y", "yes"),
                                             "file-write Quarnel_Keys.gtk 756"}));
  EXPECT_EQ(hotkeys[14], 0x3815);
  EXPECT_EQ(hotkeys[168], kUnassigned);
  EXPECT_EQ(label.caption(), "LALT + Y");
  EXPECT_EQ(label.font().color, ui::clBlue);
  EXPECT_EQ(fileBytes(), imageOf(hotkeys));
}

// The scan looks at every slot, the first and the last included; a binding held by no other
// slot asks nothing.
TEST_F(KeyDialogTest, TheConflictScanReachesEverySlotFromFirstToLast) {
  const THotkey altY = defHotkeys[168];  // LALT + Y
  struct Case {
    int holder;  // the slot that holds LALT + Y; 0: none does
    bool asked;
  };
  const Case cases[] = {{1, true}, {2, true}, {168, true}, {377, true}, {378, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    hotkeys = defHotkeys;
    hotkeys[168] = kUnassigned;
    if (c.holder) hotkeys[c.holder] = altY;
    log();
    define(panelLabel(14), {[&] {
                              choose(true, "LALT", "Y");
                              if (c.asked) answer(plat::MsgResult::Yes);
                              ok();
                            }});
    const std::vector<std::string> question{"beep", usedBox("LALT + Y", "yes")};
    const std::vector<std::string> lines = log();
    EXPECT_EQ(lines.size() > 2 && std::equal(question.begin(), question.end(), lines.begin()),
              c.asked);
    EXPECT_EQ(hotkeys[14], altY);
    if (c.holder) {
      EXPECT_EQ(hotkeys[c.holder], kUnassigned);
    }
  }
}

TEST_F(KeyDialogTest, NoAfterAYesForABindingTwoSlotsHoldTakesTheYesBackToo) {
  ui::Label& label = panelLabel(14);
  hotkeys[200] = defHotkeys[168];  // LALT + Y in two other slots
  const auto before = hotkeys;
  define(label, {[&] {
                   choose(true, "LALT", "Y");
                   answer(plat::MsgResult::Yes);
                   answer(plat::MsgResult::No);
                   ok();
                 },
                 [&] {
                   EXPECT_EQ(log(), (std::vector<std::string>{"beep", usedBox("LALT + Y", "yes"),
                                                              "beep", usedBox("LALT + Y", "no")}));
                   EXPECT_TRUE(deffrm->visible());
                   EXPECT_EQ(label.font().color, ui::clRed);
                   EXPECT_TRUE(hotkeys == before);
                   EXPECT_FALSE(fileBytes());
                   cancel();
                 }});
  EXPECT_TRUE(hotkeys == before);
}

TEST_F(KeyDialogTest, QuestionAndCancelButtonFollowTheLanguage) {
  infofrm->ChangeLang("Russian");
  EXPECT_EQ(deffrm->otmbtn.caption(), "Отмена");
  define(panelLabel(14), {[&] {
                            choose(false, "", "F4");
                            answer(plat::MsgResult::No);
                            ok();
                            cancel();
                          }});
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "beep", "msgbox \"Quarnel\" \"F4 уже используется. Заменить?\" -> no"}));
}

// Every label that showed the binding taken away shows the empty word at once, in whichever
// window it stands.
TEST_F(KeyDialogTest, YesClearsTheOtherSlotAndEveryLabelOfItInAnyWindow) {
  struct Case {
    const char* window;
    ui::Label* label;
    bool first;
    const char* firstKey;
    const char* mainKey;
  };
  const Case cases[] = {
      {"cheat panel", &panelLabel(1), true, "LCTRL", "1"},
      {"teleporter", &telfrm->Label123, false, "", "F4"},
      {"teleporter", &telfrm->Label11, true, "RCTRL", "F4"},
      {"garage editor", &garfrm->Label17, true, "LSHIFT", "K"},
      {"garage editor", &garfrm->Label18, true, "LSHIFT", "L"},
  };
  for (const Case& c : cases) {
    const int other = c.label->tag();
    const THotkey taken = hotkeys[other];
    ASSERT_EQ(c.label->caption(), KeyToStr(taken)) << c.window;
    answer(plat::MsgResult::Yes);
    define(panelLabel(14), {[&] {
                              choose(c.first, c.firstKey, c.mainKey);
                              ok();
                            }});
    EXPECT_EQ(hotkeys[14], taken) << c.window;
    EXPECT_EQ(hotkeys[other], kUnassigned) << c.window;
    EXPECT_EQ(c.label->caption(), "EMPTY") << c.window << " " << other;
    hotkeys = defHotkeys;
    UpdateAllKeysLabels();
  }
}

// --- Cancel and the state kept -----------------------------------------------------------

TEST_F(KeyDialogTest, CancelChangesNothingAndTheListsKeepTheirStateForTheNextOpening) {
  ui::Label& label = panelLabel(14);
  define(label, {[] {
                   choose(false, "", "Home");
                   cancel();
                 }});
  EXPECT_EQ(log(), std::vector<std::string>{});
  EXPECT_EQ(label.caption(), "RCTRL + 4");
  EXPECT_EQ(label.font().color, ui::clBlue);
  EXPECT_TRUE(holdsTheDefaults());
  EXPECT_FALSE(fileBytes());

  // A label of an unassigned slot names no key: the lists stay as they were left.
  hotkeys[2] = kUnassigned;
  UpdateAllKeysLabels();
  define(panelLabel(2), {[] {
                           EXPECT_FALSE(deffrm->keyCheck.checked());
                           EXPECT_EQ(selected(deffrm->firstkey), "RCTRL");
                           EXPECT_EQ(selected(deffrm->seckey), "Home");
                           cancel();
                         }});
}

// A dialog that ends otherwise (here: no step left to run) leaves no label red.
TEST_F(KeyDialogTest, DialogEndedOtherwiseLeavesTheLabelIdle) {
  ui::Label& label = panelLabel(14);
  label.userDblClick();
  EXPECT_FALSE(deffrm->visible());
  EXPECT_EQ(label.font().color, ui::clBlue);
  EXPECT_TRUE(holdsTheDefaults());
}

// --- The other windows' labels and the placement -----------------------------------------

TEST_F(KeyDialogTest, TeleporterLabelShowsTheNewBindingAtOnceAndThePanelItsOwn) {
  infofrm->setBounds(100, 50, infofrm->width(), infofrm->height());
  ui::Label& label = telfrm->Label123;
  define(label, {[&] {
                   EXPECT_FALSE(deffrm->keyCheck.checked());
                   EXPECT_EQ(selected(deffrm->seckey), "F4");
                   EXPECT_EQ(deffrm->left(), 112);
                   EXPECT_EQ(deffrm->top(), 50 + label.top() + 79);
                   choose(false, "", "F5");
                   ok();
                 }});
  EXPECT_EQ(hotkeys[218], 0x3F3F);
  EXPECT_EQ(label.caption(), "F5");
  EXPECT_EQ(label.font().color, ui::clBlue);
  EXPECT_EQ(panelLabel(14).caption(), "RCTRL + 4");
}

TEST_F(KeyDialogTest, GarageLabelsOpenTheDialogAndShowTheirBindingWhenShown) {
  ui::Label& label = garfrm->Label18;
  EXPECT_EQ(label.caption(), "LSHIFT + L");
  define(label, {[] {
                   EXPECT_EQ(selected(deffrm->firstkey), "LSHIFT");
                   EXPECT_EQ(selected(deffrm->seckey), "L");
                   choose(true, "RCTRL", "F2");
                   ok();
                 }});
  EXPECT_EQ(hotkeys[112], 0x9D3C);
  EXPECT_EQ(label.caption(), "RCTRL + F2");
  hotkeys[112] = kUnassigned;
  garfrm->show();
  EXPECT_EQ(label.caption(), "EMPTY");
}

// The dialog keeps the panel's left edge for every label; its top follows the label's top
// in its parent, also in a scrolled list.
TEST_F(KeyDialogTest, DialogStandsBelowTheLabelAtTheSameLeftEdge) {
  infofrm->setBounds(30, 40, infofrm->width(), infofrm->height());
  infofrm->ScrollBox1->setVertPosition(500);
  for (ui::Label* label : {&panelLabel(1), &panelLabel(53), &panelLabel(277), &telfrm->Label11,
                           &garfrm->Label17}) {
    int left = 0, top = 0;
    define(*label, {[&] {
                      left = deffrm->left();
                      top = deffrm->top();
                      cancel();
                    }});
    EXPECT_EQ(left, 42) << label->name();
    EXPECT_EQ(top, 40 + label->top() + 79) << label->name();
  }
}

// --- The Default button ------------------------------------------------------------------

TEST_F(KeyDialogTest, DefaultButtonShowsTheDefaultsInEveryWindow) {
  hotkeys[218] = 0x3F3F;
  hotkeys[111] = kUnassigned;
  UpdateAllKeysLabels();
  ASSERT_EQ(telfrm->Label123.caption(), "F5");
  ASSERT_EQ(garfrm->Label17.caption(), "EMPTY");
  infofrm->SpeedButton6->userClick();
  EXPECT_EQ(telfrm->Label123.caption(), "F4");
  EXPECT_EQ(garfrm->Label17.caption(), "LSHIFT + K");
  EXPECT_EQ(fileBytes(), imageOf(defHotkeys));
}

// --- The file cannot be written ----------------------------------------------------------

TEST_F(KeyDialogTest, UnwritableFileKeepsTheBindingInMemoryAndSaysSo) {
  fs::create_directory(keyFile());  // a folder where the file belongs
  define(panelLabel(14), {[] {
                            choose(true, "RCTRL", "F1");
                            ok();
                          }});
  EXPECT_EQ(log(), std::vector<std::string>{"msgbox \"Error\" " +
                                            sim::quoted("Unable to write to " + keysFile) +
                                            " -> ok"});
  EXPECT_EQ(hotkeys[14], 0x9D3B);
  EXPECT_EQ(panelLabel(14).caption(), "RCTRL + F1");
}

// A hotkey file another program held open at start: the table began with the defaults.
// The dialog's OK reads the file again: free now, its bindings come in first and the change
// goes over them; gone, the change goes over the defaults; still held, the change stays in
// memory, the file as it was, and the player is told once.
TEST_F(KeyDialogTest, OkAfterAFileUnreadAtStartNeverWritesTheDefaultsOverIt) {
  enum class AtOk { free, gone, held };
  struct Case {
    const char* what;
    AtOk atOk;
  };
  const Case cases[] = {
      {"free again", AtOk::free}, {"gone", AtOk::gone}, {"still held", AtOk::held}};
  HotkeyTable stored{};
  stored[5] = 0xF1F5;  // CTRL + LMB: the player's own
  const std::string players = imageOf(stored);
  HotkeyTable playersTable = defHotkeys;
  playersTable[5] = 0xF1F5;
  const std::string told = "msgbox \"Warning\" " +
                           sim::quoted(std::string(unreadAtStartMsg) + "\r\n" + keysFile) + " -> ok";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramEnd();
    std::ofstream(keyFile(), std::ios::binary | std::ios::trunc) << players;
    sim_->holdFile(keysFile, false);
    ui::app().reset();
    sim_->releaseMutexes();
    ASSERT_TRUE(ProgramStart());
    ASSERT_TRUE(holdsTheDefaults());
    if (c.atOk != AtOk::held) sim_->releaseFile(keysFile);
    if (c.atOk == AtOk::gone) fs::remove(keyFile());
    log();
    for (int press = 0; press < 2; ++press)
      define(panelLabel(14), {[] {
                                choose(true, "RCTRL", "F1");
                                ok();
                              }});
    const std::vector<std::string> lines = log();
    sim_->releaseFile(keysFile);
    HotkeyTable expected = c.atOk == AtOk::free ? playersTable : defHotkeys;
    expected[14] = 0x9D3B;
    EXPECT_EQ(hotkeys, expected);
    EXPECT_EQ(panelLabel(14).caption(), "RCTRL + F1");
    EXPECT_EQ(panelLabel(5).caption(), KeyToStr(expected[5]));
    if (c.atOk == AtOk::held) {
      EXPECT_EQ(fileBytes(), players);
      EXPECT_EQ(std::count(lines.begin(), lines.end(), told), 1);
    } else {
      EXPECT_EQ(fileBytes(), imageOf(expected));
      EXPECT_EQ(std::count(lines.begin(), lines.end(), told), 0);
    }
  }
}

}  // namespace
}  // namespace quarnel
