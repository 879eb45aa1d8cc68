#include "ui/controls.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/application.h"
#include "ui_fixture.h"

namespace ui::test {
namespace {

using ControlsTest = UiTest;

// --- Check boxes ---------------------------------------------------------------------------

struct CheckCase {
  const char* what;
  bool initial;
  void (*act)(CheckBox&);
  bool checkedAfter;
  int clicks;
};

const CheckCase kCheckCases[] = {
    {"code ticks an unticked box", false, [](CheckBox& c) { c.setChecked(true); }, true, 1},
    {"code ticks a ticked box", true, [](CheckBox& c) { c.setChecked(true); }, true, 0},
    {"code unticks a ticked box", true, [](CheckBox& c) { c.setChecked(false); }, false, 1},
    {"code unticks an unticked box", false, [](CheckBox& c) { c.setChecked(false); }, false, 0},
    {"user clicks an unticked box", false, [](CheckBox& c) { c.userClick(); }, true, 1},
    {"user clicks a ticked box", true, [](CheckBox& c) { c.userClick(); }, false, 1},
    {"user sets 1 on an unticked box", false, [](CheckBox& c) { c.userSetChecked(true); }, true, 1},
    {"user sets 1 on a ticked box", true, [](CheckBox& c) { c.userSetChecked(true); }, true, 0},
    {"user sets 0 on a ticked box", true, [](CheckBox& c) { c.userSetChecked(false); }, false, 1},
    {"user double-clicks: two toggles", false, [](CheckBox& c) { c.userDblClick(); }, false, 2},
};

TEST_F(ControlsTest, CheckBoxRunsItsClickOnlyWhenTheStateChanges) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.what);
    Form form("testfrm");
    auto& box = form.add<CheckBox>("Check5");
    box.setChecked(c.initial);
    int clicks = 0;
    bool stateInHandler = !c.checkedAfter;
    box.onClick = [&](Component&) {
      ++clicks;
      stateInHandler = box.checked();
    };
    c.act(box);
    EXPECT_EQ(box.checked(), c.checkedAfter);
    EXPECT_EQ(clicks, c.clicks);
    if (c.clicks == 1) {
      EXPECT_EQ(stateInHandler, c.checkedAfter);  // the handler sees the new state
    }
  }
}

TEST_F(ControlsTest, RadioButtonTicksUntickSiblingsAndClickOnlyWhenTicked) {
  Form form("testfrm");
  auto& group = form.add<GroupBox>("GroupBox1");
  auto& a = form.add<RadioButton>("metBtn1", &group);
  auto& b = form.add<RadioButton>("metBtn2", &group);
  auto& other = form.add<RadioButton>("elsewhere");
  other.setChecked(true);
  b.setChecked(true);
  std::vector<std::string> clicks;
  a.onClick = b.onClick = [&](Component& s) { clicks.push_back(s.name()); };
  a.setChecked(true);
  EXPECT_TRUE(a.checked());
  EXPECT_FALSE(b.checked());
  EXPECT_TRUE(other.checked());  // another parent, another group
  a.userClick();                 // already ticked: nothing
  b.userClick();
  EXPECT_EQ(clicks, (std::vector<std::string>{"metBtn1", "metBtn2"}));
}

// --- Spin edits ----------------------------------------------------------------------------

struct SpinReadCase {
  const char* text;
  int value;                    // the library's Value
  std::optional<int> inRange;   // what the game gets: none for a text that is no number
  int kept;                     // what the settings keep: the last number, in the range
};

// The cases follow each other in the one edit, so that a text that is no number keeps the
// number before it.
TEST_F(ControlsTest, SpinEditReadsTheIntegerOfItsTextOrItsMinimum) {
  const SpinReadCase cases[] = {
      {"12", 12, 12, 12},
      {"99", 99, 50, 50},  // beyond the range: read as it is, held for the game
      {"-3", -3, 5, 5},
      {" 7", 7, 7, 7},
      {"$10", 16, 16, 16},
      {"abc", 5, std::nullopt, 16},
      {"", 5, std::nullopt, 16},
      {"7 ", 5, std::nullopt, 16},
      {"1.5", 5, std::nullopt, 16},
      {"2147483648", 5, 50, 50},  // beyond 32 bits: the nearer end
      {"-", 5, std::nullopt, 50},
      {"12,5", 5, std::nullopt, 50},
      {"1e9", 5, std::nullopt, 50},
      {"-5000000000", 5, 5, 5},
      {"", 5, std::nullopt, 5},
  };
  Form form("testfrm");
  auto& spin = form.add<SpinEdit>("moneySpin");
  spin.setMinValue(5);
  spin.setMaxValue(50);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + '"');
    spin.setText(c.text);
    EXPECT_EQ(spin.value(), c.value);
    EXPECT_EQ(spin.valueInRange(), c.inRange);
    EXPECT_EQ(spin.lastNumber(), c.kept);
  }
}

TEST_F(ControlsTest, SpinEditClampsAValueSetByCodeWhenItsLimitsDiffer) {
  Form form("testfrm");
  auto& spin = form.add<SpinEdit>("hourSpin");
  spin.setMinValue(0);
  spin.setMaxValue(23);
  spin.setValue(30);
  EXPECT_EQ(spin.text(), "23");
  spin.setValue(-4);
  EXPECT_EQ(spin.text(), "0");
  spin.setMaxValue(0);  // equal limits: no range at all
  spin.setValue(5000);
  EXPECT_EQ(spin.text(), "5000");
}

TEST_F(ControlsTest, SpinEditAppliesItsRangeOnlyWhenTheFocusLeavesIt) {
  Form form("testfrm");
  auto& spin = form.add<SpinEdit>("incgSpin");
  spin.setMinValue(1);
  spin.setMaxValue(50);
  auto& ok = form.add<SpeedButton>("SpeedButton3");
  auto& apply = form.add<Button>("applybtn");
  std::string textAtExit, textAtClick;
  spin.onExit = [&](Component&) { textAtExit = spin.text(); };
  ok.onClick = apply.onClick = [&](Component&) { textAtClick = spin.text(); };

  spin.userSetText("99");
  EXPECT_TRUE(spin.focused());
  EXPECT_EQ(spin.value(), 99);
  ok.userClick();  // a speed button takes no focus: the text stays out of range
  EXPECT_EQ(textAtClick, "99");
  EXPECT_TRUE(spin.focused());
  apply.userClick();  // a button takes the focus: the spin edit exits first
  EXPECT_EQ(textAtExit, "99");  // OnExit runs before the range is applied
  EXPECT_EQ(textAtClick, "50");
  EXPECT_EQ(spin.value(), 50);

  spin.userSetText("abc");  // no integer: reads as the minimum, and the text stays
  apply.userClick();
  EXPECT_EQ(spin.text(), "abc");
  EXPECT_EQ(spin.value(), 1);

  spin.userSetText("5000000000");  // beyond 32 bits: the nearer end, on both sides
  apply.userClick();
  EXPECT_EQ(spin.text(), "50");
  spin.userSetText("-99999999999");
  apply.userClick();
  EXPECT_EQ(spin.text(), "1");
  spin.userSetText("18446744073709551616");  // 2^64, which a 64-bit sum wraps to 0
  EXPECT_EQ(spin.valueInRange(), 50);
}

TEST_F(ControlsTest, SpinEditArrowsStepFromTheCurrentText) {
  Form form("testfrm");
  auto& spin = form.add<SpinEdit>("minSpin");
  spin.setMinValue(0);
  spin.setMaxValue(10);
  spin.setIncrement(3);
  spin.setText("9");
  spin.userSpin(true);
  EXPECT_EQ(spin.text(), "10");
  spin.setText("x");
  spin.userSpin(true);
  EXPECT_EQ(spin.text(), "3");
}

// --- Edits and combo boxes -------------------------------------------------------------------

TEST_F(ControlsTest, EditRunsOnChangeWhenItsTextChangesByCodeOrUser) {
  Form form("testfrm");
  auto& edit = form.add<Edit>("xed");
  int changes = 0;
  edit.onChange = [&](Component&) { ++changes; };
  edit.setText("1.5");
  edit.setText("1.5");
  edit.userSetText("2");
  edit.userSetText("2");
  EXPECT_EQ(changes, 2);
  edit.setReadOnly(true);
  edit.userSetText("3");
  EXPECT_EQ(edit.text(), "2");
  edit.setReadOnly(false);
  edit.setMaxLength(3);
  edit.userSetText("12345");
  EXPECT_EQ(edit.text(), "123");
}

// The maximum length counts characters, as the window does: text that is not ASCII is cut
// between two characters, never inside one.
TEST_F(ControlsTest, TheMaximumLengthCutsTheUsersTextByCharacters) {
  const struct {
    int maxLength;
    const char* typed;
    const char* kept;
  } cases[] = {
      {2, "5Б", "5Б"},         {2, "5БЖ", "5Б"},   {2, "ЭК", "ЭК"},       {1, "Экстра", "Э"},
      {3, "a€b€", "a€b"},      {2, "😀x", "😀x"},  {1, "😀x", "😀"},       {0, "Экстра", "Экстра"},
      {6, "Экстра", "Экстра"}, {4, "ab", "ab"},    {2, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Form form("testfrm");
    auto& edit = form.add<Edit>("extra");
    edit.setMaxLength(c.maxLength);
    edit.userSetText(c.typed);
    EXPECT_EQ(edit.text(), c.kept);
  }
}

// Typed keys pass the form's and the control's key filters; what they let through goes to
// the end of the text.
TEST_F(ControlsTest, TypedKeysPassTheKeyFiltersIntoTheText) {
  Form form("testfrm");
  auto& edit = form.add<Edit>("xed");
  form.keyPreview = true;
  form.onKeyPress = [](Component&, char32_t& key) {
    if (key == U'#') key = 0;
  };
  edit.onKeyPress = [](Component&, char32_t& key) {
    if (key == U'a') key = U'A';
    if (key == U'-') key = 0;
  };
  edit.setText("x");
  edit.userType("a-b#\b\bц");
  EXPECT_EQ(edit.text(), "xц");
  EXPECT_EQ(edit.userKeyPress(U'-'), 0u);
  EXPECT_EQ(edit.userKeyPress(U'a'), U'A');
  edit.setMaxLength(3);
  edit.userType("abcd");
  EXPECT_EQ(edit.text(), "xцA") << "at most three characters";
  edit.setReadOnly(true);
  edit.userType("\b");
  EXPECT_EQ(edit.text(), "xцA");
  edit.setEnabled(false);
  EXPECT_EQ(edit.userKeyPress(U'z'), 0u);
}

TEST_F(ControlsTest, ComboItemIndexFromCodeRunsNoHandler) {
  Form form("testfrm");
  auto& combo = form.add<ComboBox>("weathCombo1");
  combo.setStyle(ComboStyle::DropDownList);
  combo.setItems({"sunny", "cloudy", "rainy"});
  int events = 0;
  combo.onChange = combo.onSelect = combo.onClick = [&](Component&) { ++events; };
  combo.setItemIndex(2);
  EXPECT_EQ(combo.itemIndex(), 2);
  EXPECT_EQ(combo.text(), "rainy");
  combo.setItemIndex(500);  // outside the list: no selection
  EXPECT_EQ(combo.itemIndex(), -1);
  EXPECT_EQ(combo.text(), "");
  combo.setItemIndex(1);
  combo.clearItems();
  EXPECT_EQ(combo.itemIndex(), -1);
  EXPECT_EQ(events, 0);
}

TEST_F(ControlsTest, ComboUserSelectionRunsClickThenSelectOrElseChange) {
  Form form("testfrm");
  auto& withSelect = form.add<ComboBox>("gunCombo1");
  auto& withChange = form.add<ComboBox>("CarCombo1");
  std::vector<std::string> log;
  for (ComboBox* c : {&withSelect, &withChange}) {
    c->setItems({"a", "b", "c"});
    c->onClick = [&log, c](Component&) { log.push_back(c->name() + " click " + c->text()); };
    c->onChange = [&log, c](Component&) { log.push_back(c->name() + " change"); };
  }
  withSelect.onSelect = [&](Component&) { log.push_back("gunCombo1 select"); };
  withSelect.userSelect(1);
  withSelect.userSelect(1);  // the same item again: a pick like any other
  withChange.userSelect(2);
  withChange.userSelect(2);
  withChange.userSetText("typed");  // typing leaves no list selection
  EXPECT_EQ(withChange.itemIndex(), -1);
  EXPECT_EQ(log, (std::vector<std::string>{"gunCombo1 click b", "gunCombo1 select",
                                           "gunCombo1 click b", "gunCombo1 select",
                                           "CarCombo1 click c", "CarCombo1 change",
                                           "CarCombo1 click c", "CarCombo1 change",
                                           "CarCombo1 change"}));
}

// A text the program sets shows its item as the selection (the first equal to it without
// regard to case) or none; the text stays as set, and no handler runs.
TEST_F(ControlsTest, ComboTextFromCodeSelectsTheItemItNames) {
  Form form("testfrm");
  auto& combo = form.add<ComboBox>("vehCombo");
  combo.setItems({"freight", "streak", "Ace", "ace", ""});
  int events = 0;
  combo.onChange = combo.onSelect = combo.onClick = [&](Component&) { ++events; };
  const struct {
    const char* text;
    int index;
  } cases[] = {{"streak", 1}, {"STREAK", 1}, {"freight", 0}, {"ace", 2},
               {"strea", -1}, {"", -1},      {"Ace", 2},     {"none", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    combo.setText(c.text);
    EXPECT_EQ(combo.itemIndex(), c.index);
    EXPECT_EQ(combo.text(), c.text);
  }
  // An index set by code stays the one chosen, also where an earlier item reads the same.
  combo.setItemIndex(3);
  EXPECT_EQ(combo.itemIndex(), 3);
  EXPECT_EQ(combo.text(), "ace");
  combo.setItem(3, "Ace");
  EXPECT_EQ(combo.itemIndex(), 3);
  // A list of empty items (colour swatches) selects none until an index is set.
  combo.setItems(std::vector<std::string>(5));
  EXPECT_EQ(combo.itemIndex(), -1);
  combo.setItemIndex(4);
  EXPECT_EQ(combo.itemIndex(), 4);
  EXPECT_EQ(events, 0);
}

TEST_F(ControlsTest, ListViewSelectionReportsEachChange) {
  Form form("testfrm");
  auto& list = form.add<ListView>("List");
  list.addItem("one");
  list.addItem("two", {"2"});
  std::vector<std::string> log;
  list.onSelectItem = [&](Component&, int i, bool s) {
    log.push_back(std::to_string(i) + (s ? "+" : "-"));
  };
  list.setItemIndex(0);
  list.userSelect(1);
  EXPECT_EQ(list.itemIndex(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
  EXPECT_EQ(list.item(1).subItems.at(0), "2");
}

// A multi-select list's window selects ranges and turns items over itself: the model takes
// the whole selection it reports, and a single-select list its first item.
TEST_F(ControlsTest, ListsTakeTheWholeSelectionTheUserLeft) {
  Form form("testfrm");
  auto& box = form.add<ListBox>("datList");
  box.setItems({"a.mp3", "b.wma", "c.ogg", "d.wav", "e.mp3"});
  box.setMultiSelect(true);
  box.setSelected(0, true);
  int clicks = 0;
  box.onClick = [&](Component&) { ++clicks; };
  box.userSetSelection({1, 2, 4}, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.itemIndex(), 4);
  EXPECT_EQ(box.selCount(), 3);
  for (int i : {1, 2, 4}) EXPECT_TRUE(box.selected(i)) << i;
  EXPECT_EQ(form.activeControl(), &box);

  auto& single = form.add<ListBox>("dayList");
  single.setItems({"Mon", "Tue", "Wed"});
  single.userSetSelection({2, 1}, 1);
  EXPECT_EQ(single.itemIndex(), 2);
  EXPECT_EQ(single.selCount(), 1);

  auto& view = form.add<ListView>("List");
  view.setMultiSelect(true);
  for (const char* caption : {"one", "two", "three"}) view.addItem(caption);
  view.setItemIndex(1);
  std::vector<std::string> log;
  view.onSelectItem = [&](Component&, int i, bool s) {
    log.push_back(std::to_string(i) + (s ? "+" : "-"));
  };
  view.userSetSelection({0, 2});
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "1-", "2+"}));
  view.userSetSelection({0, 2});  // what it has already: nothing runs
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(view.selCount(), 2);

  box.setEnabled(false);
  box.userSetSelection({0}, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.selCount(), 3);
}

// --- Input rules -----------------------------------------------------------------------------

TEST_F(ControlsTest, DisabledControlTakesNoUserAction) {
  Form form("testfrm");
  auto& panel = form.add<Panel>("Panel1");
  auto& label = form.add<Label>("runlbl");
  auto& box = form.add<CheckBox>("Check1", &panel);
  auto& button = form.add<Button>("okbtn");
  auto& edit = form.add<Edit>("xed");
  auto& combo = form.add<ComboBox>("Combo1");
  combo.setItems({"a", "b"});
  int events = 0;
  for (Control* c : std::vector<Control*>{&label, &box, &button, &edit, &combo}) {
    c->onClick = c->onDblClick = c->onChange = [&](Component&) { ++events; };
    c->onMouseDown = c->onMouseUp = [&](Component&, MouseButton, ShiftState, int, int) {
      ++events;
    };
  }
  label.setEnabled(false);
  button.setEnabled(false);
  edit.setEnabled(false);
  combo.setEnabled(false);
  panel.setEnabled(false);  // the box itself stays enabled, its parent is not

  label.userClick();
  label.userDblClick();
  box.userClick();
  box.userSetChecked(true);
  button.userClick();
  edit.userSetText("x");
  combo.userSelect(1);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(box.checked());
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(form.activeControl(), nullptr);

  box.setChecked(true);  // code still acts on a disabled control
  EXPECT_EQ(events, 1);
}

// --- Tab ---------------------------------------------------------------------------------

// Tab goes round the controls the player can see: some part of them inside their parent, and
// that inside the form's client area (200 x 100 here, then 400 wide); what a scroll box holds
// counts where the box shows, as the box brings its focus into view; a page control's sheet
// only while it is the active one. Hidden and disabled controls and those that take no
// focus are no stops.
TEST_F(ControlsTest, TabStopsAtWhatThePlayerCanSeeAndGoesRound) {
  Form form("testfrm");
  form.setBorderStyle(BorderStyle::None);
  form.setBounds(0, 0, 200, 100);
  auto place = [](Control& c, int left, int top, int width, int height) -> Control& {
    c.setBounds(left, top, width, height);
    return c;
  };
  place(form.add<Edit>("inside"), 10, 10, 50, 20);
  place(form.add<Label>("label"), 70, 10, 50, 20);
  place(form.add<Edit>("partly"), 190, 10, 50, 20);
  place(form.add<Edit>("right"), 200, 10, 50, 20);   // right of the client area
  place(form.add<Button>("below"), 10, 100, 50, 20);  // below it
  place(form.add<Edit>("left"), -50, 10, 50, 20);     // left of it
  auto& panel = place(form.add<Panel>("panel"), 150, 40, 100, 30);
  place(form.add<CheckBox>("inPanel", &panel), 10, 5, 30, 20);
  place(form.add<CheckBox>("cutByForm", &panel), 60, 5, 30, 20);   // inside the panel only
  place(form.add<CheckBox>("cutByPanel", &panel), 100, 5, 30, 20); // beyond the panel
  auto& away = place(form.add<GroupBox>("away"), 210, 0, 100, 100);
  place(form.add<Edit>("inAway", &away), 5, 5, 50, 20);
  auto& list = place(form.add<ScrollBox>("list"), 10, 40, 100, 50);
  static_cast<ScrollBox&>(list).setVertRange(500);
  place(form.add<Edit>("listTop", &list), 0, 0, 50, 20);
  place(form.add<Edit>("listDeep", &list), 0, 400, 50, 20);  // scrolled into view by the focus
  auto& farList = place(form.add<ScrollBox>("farList"), 250, 40, 100, 50);
  place(form.add<Edit>("inFarList", &farList), 0, 0, 50, 20);
  auto& pages = static_cast<PageControl&>(place(form.add<PageControl>("pages"), 120, 70, 60, 30));
  auto& sheet1 = form.add<TabSheet>("sheet1", pages);
  auto& sheet2 = form.add<TabSheet>("sheet2", pages);
  place(form.add<Edit>("onSheet1", &sheet1), 2, 2, 40, 20);
  place(form.add<Edit>("onSheet2", &sheet2), 2, 2, 40, 20);
  place(form.add<Edit>("hidden"), 10, 70, 20, 20).setVisible(false);
  place(form.add<Edit>("disabled"), 40, 70, 20, 20).setEnabled(false);
  form.show();

  auto stops = [&] {
    std::vector<std::string> names;
    for (const Control* c : form.tabStops()) names.push_back(c->name());
    return names;
  };
  // Round the form by Tab (Shift+Tab) from the first stop until the focus is back on it.
  auto round = [&](bool back) {
    std::vector<std::string> names;
    form.setActiveControl(nullptr);
    form.userTab(back);
    const Control* first = form.activeControl();
    if (!first) return names;
    do {
      names.push_back(form.activeControl()->name());
      form.userTab(back);
    } while (form.activeControl() != first && names.size() < 100);
    return names;
  };
  const std::vector<std::string> narrow{"inside",   "partly",  "inPanel", "listTop",
                                        "listDeep", "pages",   "onSheet1"};
  EXPECT_EQ(stops(), narrow);
  EXPECT_EQ(round(false), narrow);
  EXPECT_EQ(round(true), std::vector<std::string>(narrow.rbegin(), narrow.rend()));
  // Tab brings the one deep in the scroll box into view.
  form.setActiveControl(form.find<Control>("listTop"));
  form.userTab();
  EXPECT_EQ(form.activeControl()->name(), "listDeep");
  EXPECT_EQ(static_cast<ScrollBox&>(list).vertPosition(), 420 - 46);

  // Wider: what lay beyond the right edge shows; the other sheet once it is the active one.
  form.setBounds(0, 0, 400, 100);
  pages.setActivePage(&sheet2);
  EXPECT_EQ(stops(), (std::vector<std::string>{"inside", "partly", "right", "inPanel", "cutByForm",
                                               "inAway", "listTop", "listDeep", "inFarList",
                                               "pages", "onSheet2"}));
  farList.setVisible(false);
  away.setEnabled(false);
  EXPECT_EQ(stops(), (std::vector<std::string>{"inside", "partly", "right", "inPanel", "cutByForm",
                                               "listTop", "listDeep", "pages", "onSheet2"}));
}

TEST_F(ControlsTest, ControlsOfAHiddenFormCanBeClicked) {
  Form form("testfrm");
  auto& label = form.add<Label>("infolbl");
  int clicks = 0;
  label.onClick = [&](Component&) { ++clicks; };
  ASSERT_FALSE(form.visible());
  label.userClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, UserClickRunsMouseDownClickMouseUpAndDoubleClickAddsDblClick) {
  Form form("testfrm");
  auto& label = form.add<Label>("Label1000");
  std::vector<std::string> log;
  label.onMouseDown = [&](Component&, MouseButton, ShiftState s, int, int) {
    log.push_back(s & ssDouble ? "down2" : "down");
  };
  label.onMouseUp = [&](Component&, MouseButton, ShiftState, int, int) { log.push_back("up"); };
  label.onClick = [&](Component&) { log.push_back("click"); };
  label.onDblClick = [&](Component&) { log.push_back("dblclick"); };
  label.userClick();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "up"}));
  log.clear();
  label.userDblClick();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "up", "dblclick", "down2", "up"}));
}

TEST_F(ControlsTest, LibraryErrorInAHandlerEndsItAndShowsTheErrorBox) {
  Form form("testfrm");
  auto& button = form.add<SpeedButton>("SpeedButton26");
  auto& edit = form.add<Edit>("gamespeedEd");
  bool after = false;
  button.onClick = [&](Component&) {
    StrToInt(edit.text());
    after = true;
  };
  edit.setText("abc");
  button.userClick();
  EXPECT_FALSE(after);
  EXPECT_EQ(boxes(), (std::vector<std::string>{
                         "msgbox \"Quarnel\" \"'abc' is not a valid integer value.\" -> ok"}));
  edit.setText("12");
  button.userClick();  // the control works on
  EXPECT_TRUE(after);
  EXPECT_TRUE(boxes().empty());

  // A message that ends in a full stop (or any character up to '.') gets none added.
  button.onClick = [](Component&) { throw LibraryError("Stop."); };
  button.userClick();
  EXPECT_EQ(boxes(), (std::vector<std::string>{"msgbox \"Quarnel\" \"Stop.\" -> ok"}));
}

TEST_F(ControlsTest, FindsComponentsByNameWithoutRegardToCase) {
  Form form("testfrm");
  auto& box = form.add<CheckBox>("Check5");
  form.add<Label>("Label5");
  auto& menu = form.add<PopupMenu>("PopupMenu1");
  auto& item = form.add<MenuItem>("N1", menu);
  EXPECT_EQ(form.find<CheckBox>("check5"), &box);
  EXPECT_EQ(form.find<Control>("CHECK5"), &box);
  EXPECT_EQ(form.find<Label>("Check5"), nullptr);  // another kind
  EXPECT_EQ(form.find<CheckBox>("Check6"), nullptr);
  EXPECT_EQ(form.find<MenuItem>("n1"), &item);
  EXPECT_THROW(form.get<CheckBox>("Check6"), std::logic_error);
  EXPECT_THROW(form.add<Label>("LABEL5"), LibraryError);
  std::vector<std::string> names;
  for (Component* c : form.components()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Check5", "Label5", "PopupMenu1", "N1"}));
}

TEST_F(ControlsTest, ChildrenFollowTheParentFontUntilGivenTheirOwn) {
  Form form("testfrm");
  auto& box = form.add<ScrollBox>("ScrollBox1");
  auto& plain = form.add<Label>("Label1", &box);
  auto& red = form.add<Label>("Label2", &box);
  red.setFontColor(clRed);
  Font bold = box.font();
  bold.style = fsBold;
  box.setFont(bold);
  EXPECT_EQ(plain.font().style, fsBold);
  EXPECT_EQ(red.font().style, 0u);
  EXPECT_EQ(red.font().color, clRed);
  EXPECT_EQ(plain.font().color, clWindowText);
}

TEST_F(ControlsTest, ScrollBoxPositionIsClampedAndMovesTheChildren) {
  Form form("testfrm");
  auto& box = form.add<ScrollBox>("ScrollBox1");
  box.setBounds(4, 33, 453, 472);
  auto& label = form.add<Label>("Label1", &box);
  label.setBounds(10, 100, 50, 13);
  box.setVertRange(7794);
  box.setVertPosition(90);
  EXPECT_EQ(label.top(), 10);
  box.setVertPosition(100000);
  EXPECT_EQ(box.vertPosition(), 7794 - 468);
  box.setVertPosition(-5);
  EXPECT_EQ(box.vertPosition(), 0);
  EXPECT_EQ(label.top(), 100);
}

// A box of 200 x 100 client pixels over a range of 400 x 1000; the rows' places are in the
// range (where they lie at position 0). The focus moving into a row scrolls the least that
// shows it whole; one taller than the view shows its top.
struct InViewCase {
  const char* what;
  Rect place;           // left, top, right, bottom in the range
  int inPanelAt;        // > 0: the row lies in a panel at this top of the range, 0: in the box
  int fromH, fromV;     // the positions before
  int toH, toV;         // and after
};

const InViewCase kInViewCases[] = {
    {"wholly in view", {10, 30, 25, 47}, 0, 0, 0, 0, 0},
    {"its bottom on the view's bottom", {10, 83, 25, 100}, 0, 0, 0, 0, 0},
    {"one pixel below", {10, 84, 25, 101}, 0, 0, 0, 0, 1},
    {"partly below", {10, 90, 25, 107}, 0, 0, 0, 0, 7},
    {"far below", {10, 500, 25, 517}, 0, 0, 0, 0, 417},
    {"its top on the view's top", {10, 300, 25, 317}, 0, 0, 300, 0, 300},
    {"partly above", {10, 295, 25, 312}, 0, 0, 300, 0, 295},
    {"far above", {10, 50, 25, 67}, 0, 0, 300, 0, 50},
    {"taller than the view, below", {10, 600, 25, 750}, 0, 0, 0, 0, 600},
    {"taller than the view, above", {10, 100, 25, 250}, 0, 0, 400, 0, 100},
    {"partly right of the view", {190, 30, 230, 47}, 0, 0, 0, 30, 0},
    {"left of the view", {20, 30, 60, 47}, 0, 150, 0, 20, 0},
    {"below and right", {300, 500, 380, 517}, 0, 0, 0, 180, 417},
    {"in a panel below the view", {10, 60, 25, 77}, 400, 0, 0, 0, 377},
    {"in a panel in view", {10, 20, 25, 37}, 40, 0, 0, 0, 0},
};

TEST_F(ControlsTest, FocusMovingIntoAScrollBoxScrollsTheLeastThatShowsTheControl) {
  for (const InViewCase& c : kInViewCases) {
    SCOPED_TRACE(c.what);
    Form form("testfrm");
    auto& box = form.add<ScrollBox>("ScrollBox1");
    box.setBounds(4, 33, 204, 104);  // bordered: a client area of 200 x 100
    box.setVertRange(1000);
    box.setHorzRange(400);
    auto& before = form.add<CheckBox>("Check1", &box);
    before.setBounds(0, 0, 15, 17);
    Control* parent = &box;
    if (c.inPanelAt > 0) {
      parent = &form.add<Panel>("Panel1", &box);
      parent->setBounds(0, c.inPanelAt, 400, 200);
    }
    auto& row = form.add<CheckBox>("Check2", parent);
    row.setBounds(c.place.left, c.place.top, c.place.width(), c.place.height());
    before.userFocus();
    box.setHorzPosition(c.fromH);
    box.setVertPosition(c.fromV);

    row.userFocus();
    ASSERT_TRUE(row.focused());
    EXPECT_EQ(box.horzPosition(), c.toH);
    EXPECT_EQ(box.vertPosition(), c.toV);
    // Where it shows now, in the view.
    const int top = row.top() + (c.inPanelAt > 0 ? parent->top() : 0);
    const int left = row.left() + (c.inPanelAt > 0 ? parent->left() : 0);
    EXPECT_EQ(top, c.place.top + c.inPanelAt - c.toV);
    EXPECT_EQ(left, c.place.left - c.toH);
    EXPECT_GE(top, 0);
    EXPECT_GE(left, 0);
    if (row.height() <= box.clientHeight()) {
      EXPECT_LE(top + row.height(), box.clientHeight());
    }
  }
}

// Only a move of the focus scrolls: the focused control scrolled out of view stays out while
// it keeps the focus; a control outside the box and the box's own focus leave it where it is;
// a handler that moves the focus on shows where the focus ends. Code's focus scrolls as the
// player's does.
TEST_F(ControlsTest, OnlyTheFocusMovingIntoAScrollBoxScrollsIt) {
  Form form("testfrm");
  auto& box = form.add<ScrollBox>("ScrollBox1");
  box.setBounds(4, 33, 204, 104);
  box.setVertRange(1000);
  auto& outside = form.add<CheckBox>("Check9");
  outside.setBounds(300, 600, 15, 17);
  auto place = [&](const char* name, int top) -> CheckBox& {
    auto& c = form.add<CheckBox>(name, &box);
    c.setBounds(10, top, 15, 17);
    return c;
  };
  CheckBox& near = place("Check1", 10);
  CheckBox& far = place("Check2", 500);
  CheckBox& farther = place("Check3", 700);

  near.userFocus();
  box.userScroll(300);
  near.userFocus();  // already focused: the player scrolled it away and it stays away
  near.userClick();
  EXPECT_EQ(box.vertPosition(), 300);
  outside.userFocus();
  EXPECT_EQ(box.vertPosition(), 300);
  box.setFocus();
  EXPECT_EQ(box.vertPosition(), 300);

  far.setFocus();
  EXPECT_EQ(box.vertPosition(), 417);

  near.onEnter = [&](Component&) { farther.setFocus(); };
  near.userClick();
  EXPECT_TRUE(farther.focused());
  EXPECT_EQ(box.vertPosition(), 617);
}

TEST_F(ControlsTest, TrackBarChangeRunsWhenPositionOrRangeMovesIt) {
  Form form("testfrm");
  auto& quality = form.add<TrackBar>("quality");
  int changes = 0;
  quality.onChange = [&](Component&) { ++changes; };
  quality.setMax(100);
  EXPECT_EQ(changes, 0);
  quality.setPosition(90);
  quality.setPosition(90);
  EXPECT_EQ(changes, 1);
  quality.setMax(7);  // the range moves the position
  EXPECT_EQ(quality.position(), 7);
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, MenuItemsClickWhenEnabledAndRadioItemsShareTheirTick) {
  Form form("testfrm");
  auto& menu = form.add<PopupMenu>("PopupMenu2");
  auto& v10 = form.add<MenuItem>("N101", menu);
  auto& v101 = form.add<MenuItem>("N1011", menu);
  auto& line = form.add<MenuItem>("N2", menu);
  line.setCaption("-");
  v10.radioItem = v101.radioItem = true;
  v10.setChecked(true);
  v101.setChecked(true);
  EXPECT_FALSE(v10.checked());
  std::vector<std::string> clicks;
  v10.onClick = v101.onClick = line.onClick = [&](Component& s) { clicks.push_back(s.name()); };
  v101.setEnabled(false);
  v101.userClick();
  line.userClick();
  v10.userClick();
  EXPECT_EQ(clicks, (std::vector<std::string>{"N101"}));
  EXPECT_EQ(menu.items().size(), 3u);
}

// --- Forms and the application ---------------------------------------------------------------

std::vector<std::string>* formLog = nullptr;

// A form that logs its creation and destruction handlers.
template <const char* Name>
struct LoggedForm : Form {
  LoggedForm() : Form(Name) {
    onCreate = [this](Component&) { formLog->push_back("create " + name()); };
    onDestroy = [this](Component&) { formLog->push_back("destroy " + name()); };
    onShow = [this](Component&) { formLog->push_back("show " + name()); };
    onHide = [this](Component&) { formLog->push_back("hide " + name()); };
    onActivate = [this](Component&) { formLog->push_back("activate " + name()); };
  }
};
constexpr char kMain[] = "mainfrm";
constexpr char kInfo[] = "infofrm";
constexpr char kAbout[] = "aboutfrm";
using MainForm = LoggedForm<kMain>;
using InfoForm = LoggedForm<kInfo>;
using AboutForm = LoggedForm<kAbout>;

class FormsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    formLog = &log_;
    app().createForm(mainfrm);
    app().createForm(infofrm);
    app().createForm(aboutfrm);
    ok_ = &aboutfrm->add<Button>("okbtn");
    ok_->setModalResult(mrOk);
    log_.clear();
  }
  void TearDown() override {
    UiTest::TearDown();
    formLog = nullptr;
  }
  std::vector<std::string> takeLog() { return std::exchange(log_, {}); }

  std::vector<std::string> log_;
  MainForm* mainfrm = nullptr;
  InfoForm* infofrm = nullptr;
  AboutForm* aboutfrm = nullptr;
  Button* ok_ = nullptr;
};

TEST_F(FormsTest, ApplicationKeepsFormsInCreationOrderAndDestroysThemInReverse) {
  EXPECT_EQ(app().mainForm(), mainfrm);
  EXPECT_EQ(app().findForm("INFOFRM"), infofrm);
  EXPECT_EQ(app().forms().size(), 3u);
  app().destroyForms();
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"destroy aboutfrm", "destroy infofrm",
                                                 "destroy mainfrm"}));
  EXPECT_TRUE(app().forms().empty());
  // No window reaches a destroyed form through its variable.
  EXPECT_EQ(mainfrm, nullptr);
  EXPECT_EQ(infofrm, nullptr);
  EXPECT_EQ(aboutfrm, nullptr);
}

TEST_F(FormsTest, ResetForgetsTheFormVariablesToo) {
  app().reset();
  EXPECT_EQ(mainfrm, nullptr);
  EXPECT_EQ(infofrm, nullptr);
  EXPECT_EQ(aboutfrm, nullptr);
}

TEST_F(FormsTest, ShowRunsOnShowOnlyWhenTheFormBecomesVisible) {
  app().run();
  infofrm->show();
  infofrm->show();  // already visible: only brought to the front
  mainfrm->bringToFront();
  infofrm->hide();
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"show mainfrm", "activate mainfrm",
                                                 "show infofrm", "activate infofrm",
                                                 "activate mainfrm", "hide infofrm"}));
  app().showMainForm = false;  // start hidden: the loop shows nothing
  mainfrm->hide();
  takeLog();
  app().run();
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(FormsTest, ClosingAModelessFormHidesItAndClosingTheMainFormEndsTheApplication) {
  bool allow = false;
  infofrm->onCloseQuery = [&](Component&, bool& canClose) { canClose = allow; };
  infofrm->show();
  infofrm->userClose();
  EXPECT_TRUE(infofrm->visible());  // refused
  allow = true;
  infofrm->userClose();
  EXPECT_FALSE(infofrm->visible());
  EXPECT_FALSE(app().terminated());
  mainfrm->show();
  mainfrm->close();
  EXPECT_TRUE(app().terminated());
}

TEST_F(FormsTest, ShowModalWithoutALoopReturnsCancelAtOnce) {
  EXPECT_EQ(aboutfrm->showModal(), mrCancel);
  EXPECT_FALSE(aboutfrm->visible());
  EXPECT_FALSE(aboutfrm->isModal());
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"show aboutfrm", "activate aboutfrm",
                                                 "hide aboutfrm"}));
}

TEST_F(FormsTest, ModalLoopRunsUntilTheModalResultIsSetAndTheCloseIsAllowed) {
  int loops = 0, queries = 0;
  aboutfrm->onCloseQuery = [&](Component&, bool& canClose) { canClose = ++queries > 1; };
  app().setModalLoop([&](Form& form) {
    ++loops;
    EXPECT_EQ(&form, aboutfrm);
    EXPECT_TRUE(form.visible());
    ok_->userClick();  // sets the form's modal result before its OnClick
  });
  EXPECT_EQ(aboutfrm->showModal(), mrOk);
  EXPECT_EQ(loops, 2);  // the first close was refused
  EXPECT_FALSE(aboutfrm->visible());

  app().setModalLoop([&](Form& form) { form.close(); });  // close of a modal form: cancel
  EXPECT_EQ(aboutfrm->showModal(), mrCancel);
  app().setModalLoop([&](Form&) {});  // the loop ran out of input
  EXPECT_EQ(aboutfrm->showModal(), mrCancel);
  app().setModalLoop([&](Form&) { app().terminate(); });
  EXPECT_EQ(aboutfrm->showModal(), mrCancel);
}

// As the window system disables the other windows, the model refuses their user input
// while a form is modal; code still reaches them, and the innermost modal form rules.
TEST_F(FormsTest, WhileAFormIsModalTheOtherFormsTakeNoUserInput) {
  auto& box = infofrm->add<CheckBox>("Check5");
  auto& edit = mainfrm->add<Edit>("gamespeedEd");
  int clicks = 0;
  box.onClick = [&](Component&) { ++clicks; };
  mainfrm->show();
  infofrm->show();
  EXPECT_EQ(app().modalForm(), nullptr);
  app().setModalLoop([&](Form& form) {
    EXPECT_EQ(app().modalForm(), &form);
    box.userClick();
    edit.userSetText("3");
    mainfrm->userClose();
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(edit.text(), "");
    EXPECT_FALSE(app().terminated());
    box.setChecked(true);  // code goes on as before
    EXPECT_EQ(clicks, 1);
    ok_->userClick();  // the modal form itself takes input
  });
  EXPECT_EQ(aboutfrm->showModal(), mrOk);
  EXPECT_EQ(app().modalForm(), nullptr);
  box.userClick();
  EXPECT_FALSE(box.checked());
  EXPECT_EQ(clicks, 2);
}

// The pointer's coming is input: a modal form keeps it from the other forms. Its going is
// heard by every control that heard it come, also while a modal form is up (the box a label
// opened), so that a label lit by its enter goes dark again; a control that heard no enter
// hears no leave.
TEST_F(FormsTest, AControlThatHeardThePointerComeHearsItGoWhileAFormIsModal) {
  auto& lit = mainfrm->add<Label>("aboutlbl");
  auto& dark = mainfrm->add<Label>("infolbl");
  std::vector<std::string> heard;
  for (Label* l : {&lit, &dark}) {
    l->onMouseEnter = [&heard, l](Component&) { heard.push_back("enter " + l->name()); };
    l->onMouseLeave = [&heard, l](Component&) { heard.push_back("leave " + l->name()); };
  }
  mainfrm->show();
  lit.userMouseEnter();
  app().setModalLoop([&](Form&) {
    lit.userMouseLeave();
    dark.userMouseEnter();
    dark.userMouseLeave();
    lit.userMouseLeave();  // once only
    ok_->userClick();
  });
  EXPECT_EQ(aboutfrm->showModal(), mrOk);
  dark.userMouseLeave();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter aboutlbl", "leave aboutlbl"}));
}

TEST_F(FormsTest, OnlyTheInnermostModalFormTakesInput) {
  auto& infoOk = infofrm->add<Button>("okbtn");
  infoOk.setModalResult(mrOk);
  int depth = 0;
  app().setModalLoop([&](Form& form) {
    if (++depth == 1) {
      EXPECT_EQ(&form, aboutfrm);
      EXPECT_EQ(infofrm->showModal(), mrOk);  // a dialog of the dialog
      EXPECT_EQ(app().modalForm(), aboutfrm);
      ok_->userClick();
    } else {
      ok_->userClick();  // the outer form waits
      EXPECT_EQ(aboutfrm->modalResult(), mrNone);
      infoOk.userClick();
    }
  });
  EXPECT_EQ(aboutfrm->showModal(), mrOk);
  EXPECT_EQ(depth, 2);
}

// What keeps a form from the player while it is open: a box of the program is task-modal,
// as the window system disables every window of the program under it.
struct Opener {
  const char* name;
  bool modal;  // the about box shown modal; else a box of the platform's
  std::function<void()> open;
};

std::vector<Opener> openers() {
  return {
      {"a message box", false,
       [] {
         plat::dialogs().messageBox(0, "Box", "Box", plat::MsgIcon::None, plat::MsgButtons::Ok);
       }},
      {"a save dialog", false, [] { plat::dialogs().saveFileDialog("", "", ""); }},
      {"a folder dialog", false, [] { plat::dialogs().browseFolder("", ""); }},
      {"a colour dialog", false,
       [] {
         std::array<std::uint32_t, 16> custom{};
         plat::dialogs().chooseColor(0, 0, custom);
       }},
      {"a form shown modal", true, [] {}},
  };
}

// While a box is open (a message box, a common dialog, a form shown modal), no other form takes
// the player's input: no click, no typing, no Tab, no close, no files dropped; code still
// reaches them. Once it has closed, they all do.
TEST_F(FormsTest, WhileABoxIsOpenTheOtherFormsTakeNoUserInputNorTab) {
  auto& box = infofrm->add<CheckBox>("Check5");
  auto& first = infofrm->add<Edit>("first");
  auto& second = infofrm->add<Edit>("second");
  infofrm->setBounds(0, 0, 300, 200);
  box.setBounds(8, 8, 100, 17);
  first.setBounds(8, 32, 100, 21);
  second.setBounds(8, 60, 100, 21);
  infofrm->acceptFiles = true;
  std::vector<std::string> dropped;
  infofrm->onDropFiles = [&](Component&, const std::vector<std::string>& files) {
    dropped = files;
  };
  mainfrm->show();
  infofrm->show();
  // The player's every kind of input into the cheat panel, and whether it went in.
  const auto tryEverything = [&] {
    box.userClick();
    first.userSetText("3");
    first.setFocus();
    infofrm->userTab();
    infofrm->userDropFiles({"C:\\a.ggf"});
    mainfrm->userClose();
    return std::vector<bool>{box.checked(), first.text() == "3",
                             infofrm->activeControl() == &second, !dropped.empty(),
                             app().terminated()};
  };
  const std::vector<bool> none(5, false);
  for (const Opener& o : openers()) {
    SCOPED_TRACE(o.name);
    box.setChecked(false);
    first.setText("");
    dropped.clear();
    std::optional<std::vector<bool>> under;
    const auto underTheBox = [&] { under = tryEverything(); };
    if (o.modal) {
      app().setModalLoop([&](Form&) {
        underTheBox();
        ok_->userClick();
      });
      EXPECT_EQ(aboutfrm->showModal(), mrOk);
    } else {
      plat::OpenBox::setLoop(underTheBox);
      o.open();
      setTimerHost(clock_.get());  // the clock's own box loop again
    }
    ASSERT_TRUE(under);
    EXPECT_EQ(*under, none);
  }
  EXPECT_EQ(tryEverything(), std::vector<bool>(5, true));
}

// No window of the program opens a box while one is open: a timer's tick under a box (a
// message box's loop, a common dialog's, a form shown modal) opens no box and shows no form
// modal, and its question counts as answered No. The modal form's own click does ask its
// question; with no box open the tick's box shows.
TEST_F(FormsTest, ATimersTickOpensNoBoxWhileOneIsOpenButAModalFormAsksItsOwnQuestion) {
  auto& timer = mainfrm->add<Timer>("Timer1");
  timer.setInterval(15);
  std::vector<std::string> answers;
  timer.onTimer = [&](Component&) {
    timer.setEnabled(false);
    const plat::MsgResult a = plat::dialogs().messageBox(0, "Tick?", "Quarnel",
                                                         plat::MsgIcon::Question,
                                                         plat::MsgButtons::YesNo);
    answers.push_back(a == plat::MsgResult::Yes ? "yes" : "no");
    answers.push_back("modal " + std::to_string(infofrm->showModal()));
  };
  auto& ask = aboutfrm->add<Button>("ask");
  ask.onClick = [&](Component&) {
    plat::dialogs().messageBox(0, "Own?", "Quarnel", plat::MsgIcon::Question,
                               plat::MsgButtons::YesNo);
  };
  for (const Opener& o : openers()) {
    SCOPED_TRACE(o.name);
    answers.clear();
    std::vector<std::string> shownModal;  // the forms the tick showed modal
    timer.setEnabled(true);
    boxes();
    if (o.modal) {
      app().setModalLoop([&](Form& form) {
        if (&form != aboutfrm) return shownModal.push_back(form.name());
        clock_->advance(30);
        ask.userClick();
        ok_->userClick();
      });
      EXPECT_EQ(aboutfrm->showModal(), mrOk);
      EXPECT_EQ(boxes(), std::vector<std::string>{"msgbox \"Quarnel\" \"Own?\" -> yes"});
    } else {
      app().setModalLoop([&](Form& form) { shownModal.push_back(form.name()); });
      plat::OpenBox::setLoop([&] { clock_->advance(30); });
      o.open();
      setTimerHost(clock_.get());
      EXPECT_EQ(boxes().size(), o.name == std::string("a message box") ? 1u : 0u);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"no", "modal " + std::to_string(mrCancel)}));
    EXPECT_EQ(shownModal, std::vector<std::string>{});
  }
  // No box open: the tick asks, and shows its form, which asks its own question.
  answers.clear();
  auto& infoAsk = infofrm->add<Button>("infoask");
  infoAsk.onClick = [&](Component&) {
    plat::dialogs().messageBox(0, "Its own?", "Quarnel", plat::MsgIcon::Question,
                               plat::MsgButtons::YesNo);
  };
  app().setModalLoop([&](Form&) {
    infoAsk.userClick();
    infofrm->close();
  });
  timer.setEnabled(true);
  clock_->advance(15);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"msgbox \"Quarnel\" \"Tick?\" -> yes",
                                               "msgbox \"Quarnel\" \"Its own?\" -> yes"}));
  EXPECT_EQ(answers, (std::vector<std::string>{"yes", "modal " + std::to_string(mrCancel)}));
}

// What a timer's tick only tells under a box (a message with OK alone, an error it raises) is
// not lost: it shows once the box has closed, each message once however many ticks told it
// meanwhile, and the message the open box itself tells not again. Its question still counts as
// answered No.
TEST_F(FormsTest, WhatATickTellsUnderABoxShowsOnceTheBoxHasClosed) {
  auto& timer = mainfrm->add<Timer>("Timer1");
  timer.setInterval(15);
  std::vector<std::string> answers;
  timer.onTimer = [&](Component&) {
    plat::dialogs().messageBox(0, "Told", "Quarnel", plat::MsgIcon::Warning,
                               plat::MsgButtons::Ok);
    plat::dialogs().messageBox(0, "Box", "Box", plat::MsgIcon::None, plat::MsgButtons::Ok);
    const plat::MsgResult a = plat::dialogs().messageBox(0, "Tick?", "Quarnel",
                                                         plat::MsgIcon::Question,
                                                         plat::MsgButtons::YesNo);
    answers.push_back(a == plat::MsgResult::Yes ? "yes" : "no");
    throw LibraryError("Failed");
  };
  const std::string told = "msgbox \"Quarnel\" \"Told\" -> ok";
  const std::string box = "msgbox \"Box\" \"Box\" -> ok";
  const std::string failed = "msgbox \"Quarnel\" \"Failed.\" -> ok";
  for (const Opener& o : openers()) {
    SCOPED_TRACE(o.name);
    const bool messageBox = o.name == std::string("a message box");
    answers.clear();
    timer.setEnabled(true);
    boxes();
    if (o.modal) {
      app().setModalLoop([&](Form&) {
        clock_->advance(45);
        ok_->userClick();
      });
      EXPECT_EQ(aboutfrm->showModal(), mrOk);
    } else {
      plat::OpenBox::setLoop([&] { clock_->advance(45); });
      o.open();
      setTimerHost(clock_.get());
    }
    timer.setEnabled(false);
    EXPECT_EQ(answers, std::vector<std::string>(3, "no"));
    EXPECT_EQ(boxes(), messageBox ? std::vector<std::string>{box} : std::vector<std::string>{});
    clock_->advance(1);
    EXPECT_EQ(boxes(), messageBox ? (std::vector<std::string>{told, failed})
                                  : (std::vector<std::string>{told, box, failed}));
    clock_->advance(100);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
  }
  // No box open: each tick tells its own.
  timer.setEnabled(true);
  clock_->advance(15);
  timer.setEnabled(false);
  EXPECT_EQ(boxes(), (std::vector<std::string>{told, box, "msgbox \"Quarnel\" \"Tick?\" -> yes",
                                               failed}));
}

TEST_F(FormsTest, ErrorInTheCloseQueryOfAModalFormKeepsItOpen) {
  int queries = 0;
  aboutfrm->onCloseQuery = [&](Component&, bool&) {
    if (++queries == 1) throw std::logic_error("no teleporter");
  };
  app().setModalLoop([&](Form&) { ok_->userClick(); });
  EXPECT_EQ(aboutfrm->showModal(), mrOk);
  EXPECT_EQ(queries, 2);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"msgbox \"Quarnel\" \"no teleporter.\" -> ok"}));
}

TEST_F(FormsTest, AVisibleFormCannotBeShownModal) {
  aboutfrm->show();
  try {
    aboutfrm->showModal();
    FAIL() << "no error";
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.message(), "Cannot make a visible window modal");
  }
}

TEST_F(FormsTest, ErrorInACreationHandlerIsShownAndCreationGoesOn) {
  struct Failing : Form {
    Failing() : Form("garfrm") {
      onCreate = [](Component&) { throw LibraryError("'x' is not a valid integer value"); };
    }
  };
  static Failing* garfrm;  // outlives the test: the application clears it
  app().createForm(garfrm);
  EXPECT_EQ(app().forms().back(), garfrm);
  EXPECT_EQ(boxes(), (std::vector<std::string>{
                         "msgbox \"Quarnel\" \"'x' is not a valid integer value.\" -> ok"}));
}

// A name typed into an editable combo that equals an item without regard to case selects
// that item; the text stays as typed (in capitals too). Any other text selects nothing.
// Either way OnChange runs once per change.
TEST_F(ControlsTest, TypedTextEqualToAnItemSelectsIt) {
  Form form("testfrm");
  auto& combo = form.add<ComboBox>("Combo7");
  combo.setItems({"hydra", "monster", "monstera", "Машина"});
  int changes = 0;
  combo.onChange = [&](Component&) { ++changes; };
  const struct {
    const char* typed;
    int index;
    const char* text;
    int changes;
  } cases[] = {
      {"hydra", 0, "hydra", 1},        {"HYDRA", 0, "HYDRA", 1},
      {"HYDRA", 0, "HYDRA", 0},        {"hydr", -1, "hydr", 1},
      {"Monster", 1, "Monster", 1},    {"monstera", 2, "monstera", 1},
      {"monster ", -1, "monster ", 1}, {"", -1, "", 1},
      {"МАШИНА", 3, "МАШИНА", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    changes = 0;
    combo.userSetText(c.typed);
    EXPECT_EQ(combo.itemIndex(), c.index);
    EXPECT_EQ(combo.text(), c.text);
    EXPECT_EQ(changes, c.changes);
  }
  // A list without an editable box takes no typing.
  combo.setStyle(ComboStyle::DropDownList);
  combo.setItemIndex(1);
  combo.userSetText("hydra");
  EXPECT_EQ(combo.itemIndex(), 1);
}

}  // namespace
}  // namespace ui::test
