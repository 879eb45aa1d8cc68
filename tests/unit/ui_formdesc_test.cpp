// Forms described as data: the builder makes every kind of control with what its row gives,
// in table order, with parents, tab order and popup menus joined; the event table hands each
// handler to its component; a mistaken description stops the form with the row named.
#include "ui/formdesc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/measure.h"
#include "ui_fixture.h"

namespace ui::test {
namespace {

using FormDescTest = UiTest;
using enum Kind;

// These arrays have static storage, so the constexpr rows can refer to them; the tests expect
// their texts back as std::vector<std::string>.
constexpr std::string_view kFormats[] = {"bmp", "jpg"};
constexpr std::string_view kPanels[] = {"Total: 3", "Selected: 1"};
constexpr ColumnDesc kColumns[] = {{"Parameter", 200}, {"Value", 80}};

// dayList takes its items from this function instead of a fixed array, and the test compares them
// with a fresh call.
std::vector<std::string> weekdays() { return {"Monday", "Tuesday"}; }

// One row of every kind, each with what its kind takes.
constexpr ControlDesc kEveryKind[] = {
    {"GroupBox1", groupBox, "", {466, 4, 204, 120}, "Screenshots", "A group",
     {.tag = 7, .color = clWhite}},
    {"Label1", label, "GroupBox1", {8, 20, 0, 13}, "Format:", "",
     {.fontStyle = fsBold, .fontColor = clBlue}},
    {"Shape1", shape, "", {10, 10, 40, 17}, "", "", {.brushColor = clRed, .penColor = clBlue}},
    {"Image1", image, "", {0, 0, 64, 64}, "", "", {.transparent = true, .stretch = true, .resource = "LOGO"}},
    {"okbtn", button, "", {130, 274, 62, 25}, "OK", "", {.modalResult = mrOk, .isDefault = true}},
    {"BitBtn1", bitBtn, "", {4, 274, 75, 25}, "Save", "", {.isCancel = true, .resource = "SAVE"}},
    {"SpeedButton1", speedButton, "", {470, 512, 196, 22}, "Apply", "", {.flat = true, .resource = "OK"}},
    {"Check1", checkBox, "", {470, 378, 200, 39}, "A long caption", "", {.wordWrap = true, .checked = true}},
    {"Radio1", radioButton, "GroupBox1", {70, 18, 30, 17}, "1", "", {.checked = true}},
    {"dired", edit, "GroupBox1", {8, 88, 188, 21}, "C:\\shots", "", {.maxLength = 200, .readOnly = true}},
    {"SleepEd1", spinEdit, "", {70, 40, 50, 21}, "", "",
     {.range = Range{1, 255}, .value = 80, .increment = 5, .maxLength = 3}},
    {"Memo1", memo, "", {0, 0, 185, 89}, "", "", {.hidden = true, .items = kFormats, .wordWrap = false}},
    {"quality", trackBar, "GroupBox1", {4, 42, 196, 26}, "", "", {.range = Range{1, 100}, .value = 90}},
    {"formatbox", comboBox, "GroupBox1", {56, 16, 60, 21}, "", "",
     {.items = kFormats, .index = 1, .comboStyle = ComboStyle::DropDownList, .dropDownCount = 10,
      .dropDownWidth = 120}},
    {"dayList", listBox, "", {0, 0, 90, 60}, "", "", {.itemSource = weekdays, .index = 0}},
    {"List", listView, "", {0, 0, 300, 200}, "", "", {.columns = kColumns, .multiSelect = true}},
    {"Panel1", panel, "", {0, 0, 100, 50}, "", "", {.disabled = true}},
    {"StatusBar1", statusBar, "", {0, 300, 400, 19}, "", "", {.items = kPanels}},
    {"ScrollBox1", scrollBox, "", {4, 33, 453, 472}, "", "",
     {.showHint = true, .bordered = false, .vertRange = 7794, .horzRange = 306}},
    {"Pages", pageControl, "", {0, 0, 300, 200}, "", "", {.index = 1}},
    {"Sheet1", tabSheet, "Pages", {}, "First"},
    {"Sheet2", tabSheet, "Pages", {}, "Second", "", {.tabHidden = true}},
    {"Tree", tree, "Sheet1", {0, 0, 200, 150}, "", "", {.multiSelect = true}},
    {"PopupMenu1", popupMenu, "", {}, "", "", {.autoPopup = false}},
    {"N1", menuItem, "PopupMenu1", {}, "Save", "", {.checked = true, .radioItem = true, .groupIndex = 2}},
    {"N2", menuItem, "N1", {}, "As...", "", {.disabled = true, .autoCheck = true}},
    {"TrayIcon1", trayIcon, "", {}, "", "Quarnel", {.resource = "MAINICON", .popupMenu = "PopupMenu1"}},
    {"Timer1", timer, "", {}, "", "", {.disabled = true, .interval = 10}},
};

// minWidth is what later raises a setWidth(100) to 200.
constexpr FormDesc kEveryKindForm{.name = "testfrm",
                                  .caption = "Test",
                                  .border = BorderStyle::ToolWindow,
                                  .icons = biSystemMenu,
                                  .clientWidth = 262,
                                  .clientHeight = 299,
                                  .color = 0xEEEEEE,
                                  .minWidth = 200,
                                  .keyPreview = true,
                                  .controls = kEveryKind};

TEST_F(FormDescTest, EveryKindTakesWhatItsRowGives) {
  // The constructor builds the frame and every row of kEveryKind.
  Form form(kEveryKindForm);
  // The frame.
  EXPECT_EQ(form.name(), "testfrm");
  EXPECT_EQ(form.caption(), "Test");
  EXPECT_EQ(form.borderStyle(), BorderStyle::ToolWindow);
  EXPECT_EQ(form.borderIcons(), biSystemMenu);
  EXPECT_EQ(form.clientWidth(), 262);
  EXPECT_EQ(form.clientHeight(), 299);
  EXPECT_EQ(form.color(), 0xEEEEEEu);
  EXPECT_TRUE(form.keyPreview);
  // A width below minWidth is raised to the minimum, not refused.
  form.setWidth(100);
  EXPECT_EQ(form.width(), 200);  // the minimum width holds

  auto& group = form.get<GroupBox>("GroupBox1");
  EXPECT_EQ(group.parent(), &form);
  EXPECT_EQ(group.caption(), "Screenshots");
  EXPECT_EQ(group.hint(), "A group");
  // The row sets no showHint, yet it is on here while Label1, whose hint is empty, has it off: a
  // non-empty hint turns it on.
  EXPECT_TRUE(group.showHint());
  EXPECT_EQ(group.tag(), 7);
  EXPECT_EQ(group.color(), clWhite);
  // Row bounds are left, top, width, height, in that order.
  EXPECT_EQ((std::vector<int>{group.left(), group.top(), group.width(), group.height()}),
            (std::vector<int>{466, 4, 204, 120}));

  auto& label = form.get<Label>("Label1");
  // The parent column is resolved by name; an empty one makes the form the parent.
  EXPECT_EQ(label.parent(), &group);
  EXPECT_EQ(label.font().style, fsBold);
  EXPECT_EQ(label.font().color, clBlue);
  EXPECT_FALSE(label.showHint());

  auto& shape = form.get<Shape>("Shape1");
  EXPECT_EQ(shape.brushColor(), clRed);
  EXPECT_EQ(shape.penColor(), clBlue);

  auto& image = form.get<Image>("Image1");
  // The one resource field becomes a different property per kind: picture here, glyph on BitBtn1
  // and SpeedButton1, icon on TrayIcon1.
  EXPECT_EQ(image.picture(), "LOGO");
  EXPECT_TRUE(image.stretch());
  EXPECT_TRUE(image.transparent());

  auto& ok = form.get<Button>("okbtn");
  EXPECT_EQ(ok.modalResult(), mrOk);
  // isDefault and isCancel are plain fields, and each defaults to false where the row does not set
  // it.
  EXPECT_TRUE(ok.isDefault);
  EXPECT_FALSE(ok.isCancel);
  auto& bit = form.get<BitBtn>("BitBtn1");
  EXPECT_EQ(bit.glyph(), "SAVE");
  EXPECT_TRUE(bit.isCancel);
  auto& speed = form.get<SpeedButton>("SpeedButton1");
  EXPECT_TRUE(speed.flat());
  EXPECT_EQ(speed.glyph(), "OK");
  EXPECT_EQ(speed.caption(), "Apply");

  auto& check = form.get<CheckBox>("Check1");
  EXPECT_TRUE(check.checked());
  EXPECT_TRUE(check.wordWrap());
  EXPECT_TRUE(form.get<RadioButton>("Radio1").checked());

  auto& dired = form.get<Edit>("dired");
  EXPECT_EQ(dired.text(), "C:\\shots");
  EXPECT_TRUE(dired.readOnly());
  EXPECT_EQ(dired.maxLength(), 200);

  auto& spin = form.get<SpinEdit>("SleepEd1");
  // Range{1, 255} is split into the spin edit's minimum and maximum.
  EXPECT_EQ(spin.minValue(), 1);
  EXPECT_EQ(spin.maxValue(), 255);
  EXPECT_EQ(spin.value(), 80);
  EXPECT_EQ(spin.increment(), 5);
  EXPECT_EQ(spin.maxLength(), 3);

  auto& memo = form.get<Memo>("Memo1");
  // The row's hidden flag comes out as visible() being false.
  EXPECT_FALSE(memo.visible());
  EXPECT_FALSE(memo.wordWrap());
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"bmp", "jpg"}));

  auto& track = form.get<TrackBar>("quality");
  EXPECT_EQ(track.min(), 1);
  EXPECT_EQ(track.max(), 100);
  EXPECT_EQ(track.position(), 90);

  auto& combo = form.get<ComboBox>("formatbox");
  EXPECT_EQ(combo.items(), (std::vector<std::string>{"bmp", "jpg"}));
  EXPECT_EQ(combo.itemIndex(), 1);
  // Index 1 selects "jpg", so the combo's text follows the chosen item.
  EXPECT_EQ(combo.text(), "jpg");
  EXPECT_EQ(combo.style(), ComboStyle::DropDownList);
  EXPECT_EQ(combo.dropDownCount(), 10);
  EXPECT_EQ(combo.dropDownWidth(), 120);

  auto& days = form.get<ListBox>("dayList");
  EXPECT_EQ(days.items(), weekdays());
  EXPECT_EQ(days.itemIndex(), 0);

  auto& list = form.get<ListView>("List");
  // The ASSERT guards the indexing of columns() below.
  ASSERT_EQ(list.columns().size(), 2u);
  EXPECT_EQ(list.columns()[0].caption, "Parameter");
  EXPECT_EQ(list.columns()[1].width, 80);
  EXPECT_TRUE(list.multiSelect());

  // The row's disabled flag comes out as enabled() being false.
  EXPECT_FALSE(form.get<Panel>("Panel1").enabled());
  EXPECT_EQ(form.get<StatusBar>("StatusBar1").panels(),
            (std::vector<std::string>{"Total: 3", "Selected: 1"}));

  auto& scroll = form.get<ScrollBox>("ScrollBox1");
  EXPECT_FALSE(scroll.bordered());
  EXPECT_EQ(scroll.vertRange(), 7794);
  EXPECT_EQ(scroll.horzRange(), 306);
  EXPECT_TRUE(scroll.showHint());
  EXPECT_EQ(scroll.hint(), "");

  auto& pages = form.get<PageControl>("Pages");
  // Tab-sheet rows under Pages become its pages in table order. Index 1 makes the second page
  // active even though its tab is hidden.
  ASSERT_EQ(pages.pageCount(), 2);
  EXPECT_EQ(pages.activePageIndex(), 1);
  EXPECT_EQ(form.get<TabSheet>("Sheet2").caption(), "Second");
  EXPECT_FALSE(form.get<TabSheet>("Sheet2").tabVisible());
  EXPECT_TRUE(form.get<TabSheet>("Sheet1").tabVisible());
  // A tab sheet is a parent like any other, so Tree sits on Sheet1.
  EXPECT_EQ(form.get<Tree>("Tree").parent(), &form.get<TabSheet>("Sheet1"));
  EXPECT_TRUE(form.get<Tree>("Tree").multiSelect);

  auto& menu = form.get<PopupMenu>("PopupMenu1");
  EXPECT_FALSE(menu.autoPopup);
  auto& n1 = form.get<MenuItem>("N1");
  auto& n2 = form.get<MenuItem>("N2");
  // items() lists only direct children: N1 under the menu, and N2 under N1 as a submenu.
  EXPECT_EQ(menu.items(), (std::vector<MenuItem*>{&n1}));
  EXPECT_EQ(n1.items(), (std::vector<MenuItem*>{&n2}));
  EXPECT_EQ(n1.caption(), "Save");
  EXPECT_TRUE(n1.checked());
  EXPECT_TRUE(n1.radioItem);
  EXPECT_EQ(n1.groupIndex, 2);
  EXPECT_FALSE(n2.enabled());
  EXPECT_TRUE(n2.autoCheck);

  auto& tray = form.get<TrayIcon>("TrayIcon1");
  EXPECT_EQ(tray.hint(), "Quarnel");
  EXPECT_EQ(tray.icon(), "MAINICON");
  // The tray row names its menu, and the name resolves to the PopupMenu component.
  EXPECT_EQ(tray.popupMenu(), &menu);
  EXPECT_FALSE(tray.visible());  // the program shows its icon itself

  auto& timer = form.get<Timer>("Timer1");
  EXPECT_FALSE(timer.enabled());
  // interval is unsigned, hence 10u.
  EXPECT_EQ(timer.interval(), 10u);
}

TEST_F(FormDescTest, ComponentsStandInTableOrder) {
  Form form(kEveryKindForm);
  std::vector<std::string_view> expected;
  // The expected list is every row's name, visual or not, in table order.
  for (const ControlDesc& d : kEveryKind) expected.push_back(d.name);
  std::vector<std::string_view> made;
  // components() ignores parent and tab order, which control only the children lists.
  for (Component* c : form.components()) made.push_back(c->name());
  EXPECT_EQ(made, expected);
}

TEST_F(FormDescTest, RowsAddToAFormThatHoldsControlsAlready) {
  Form form("infofrm");
  // Bar exists before build runs, and a row may still name it as its parent.
  auto& bar = form.add<Panel>("Bar");
  constexpr ControlDesc kPage[] = {
      {"Label434", label, "Bar", {4, 492, 0, 13}, "Language/Язык:"},
      {"langBox", comboBox, "", {104, 488, 96, 21}, "", "", {.items = kFormats}},
  };
  build(form, kPage);
  EXPECT_EQ(form.get<Label>("Label434").parent(), &bar);
  // Three: Bar plus the two rows.
  EXPECT_EQ(form.components().size(), 3u);
  EXPECT_EQ(form.caption(), "");  // rows alone set no frame
}

// An auto-sized label measures its caption in its own font, whatever width its row gives;
// a word-wrapped one keeps its bounds; a right-aligned one keeps its right edge.
TEST_F(FormDescTest, LabelsTakeTheSizeOfTheirCaptionInTheirFont) {
  // Widths of 0 or 5 are placeholders that measuring replaces. Right spans 100 to 160, so a
  // measured width w puts its left edge at 160 - w.
  constexpr ControlDesc kLabels[] = {
      {"Label1", label, "", {6, 10, 0, 13}, "1:"},
      {"Label10", label, "", {6, 244, 0, 13}, "10:"},
      {"Bold", label, "", {6, 300, 5, 13}, "Settings >>>", "", {.fontStyle = fsBold}},
      {"Wrapped", label, "", {4, 50, 120, 39}, "A caption too long for one line", "",
       {.wordWrap = true}},
      {"Fixed", label, "", {8, 6, 417, 13}, "Header", "",
       {.alignment = Alignment::Center, .autoSize = false}},
      {"Right", label, "", {100, 80, 60, 13}, "ab", "", {.alignment = Alignment::RightJustify}},
      {"Empty", label, "", {8, 90, 30, 13}},
  };
  Form form("testfrm");
  build(form, kLabels);
  // Default fonts serve as the measure: plain matches unstyled rows, and bold matches the fsBold
  // row.
  Font plain, bold;
  bold.style = fsBold;
  struct Expect {
    const char* name;
    int left, width, height;
  };
  const Expect expected[] = {
      {"Label1", 6, textWidth(plain, "1:"), 13},
      {"Label10", 6, textWidth(plain, "10:"), 13},
      {"Bold", 6, textWidth(bold, "Settings >>>"), 13},
      {"Wrapped", 4, 120, 39},
      {"Fixed", 8, 417, 13},
      {"Right", 160 - textWidth(plain, "ab"), textWidth(plain, "ab"), 13},
      {"Empty", 8, 30, 13},  // nothing to measure: the row's size
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.name);
    auto& l = form.get<Label>(e.name);
    // This guards against textWidth giving 0, which would let a zero-width label pass the width
    // check.
    EXPECT_GT(l.width(), 0);
    EXPECT_EQ(l.left(), e.left);
    EXPECT_EQ(l.width(), e.width);
    EXPECT_EQ(l.height(), e.height);
  }
}

TEST_F(FormDescTest, ControlsWithATabOrderComeFirstInThatOrder) {
  // Under the form, okbtn 0, cancelbtn 1 and nameed 2 lead; Label1 and Group, which have no tab
  // order, follow in table order. Inside Group, yed 0 comes before xed 1, so tab orders count per
  // parent.
  constexpr ControlDesc kRows[] = {
      {"Label1", label, "", {0, 0, 0, 13}, "Name:"},
      {"nameed", edit, "", {0, 0, 100, 21}, "", "", {.tabOrder = 2}},
      {"okbtn", button, "", {0, 30, 75, 25}, "OK", "", {.tabOrder = 0}},
      {"Group", groupBox, "", {0, 60, 100, 50}},
      {"xed", edit, "Group", {4, 16, 40, 21}, "", "", {.tabOrder = 1}},
      {"yed", edit, "Group", {50, 16, 40, 21}, "", "", {.tabOrder = 0}},
      {"cancelbtn", button, "", {80, 30, 75, 25}, "Cancel", "", {.tabOrder = 1}},
  };
  Form form("testfrm");
  build(form, kRows);
  // The lambda lists a parent's children names in children() order.
  auto names = [](const Control& parent) {
    std::vector<std::string> out;
    for (const Control* c : parent.children()) out.push_back(c->name());
    return out;
  };
  EXPECT_EQ(names(form), (std::vector<std::string>{"okbtn", "cancelbtn", "nameed", "Label1", "Group"}));
  EXPECT_EQ(names(form.get<GroupBox>("Group")), (std::vector<std::string>{"yed", "xed"}));
  // The tab order stays as the row gave it, even where it decided the position.
  EXPECT_EQ(form.get<Edit>("nameed").tabOrder(), 2);
  // Components keep the table's order.
  EXPECT_EQ(form.components()[1]->name(), "nameed");
}

TEST_F(FormDescTest, APopupMenuMayStandAfterTheControlsThatShowIt) {
  // verlbl names PopupMenu2, which is described only two rows later, and the build still joins
  // them.
  constexpr ControlDesc kRows[] = {
      {"verlbl", label, "", {0, 0, 0, 13}, "v1.0", "", {.popupMenu = "PopupMenu2"}},
      {"PopupMenu2", popupMenu},
      {"N101", menuItem, "PopupMenu2", {}, "1.0", "", {.checked = true, .radioItem = true}},
  };
  Form form("mainfrm");
  build(form, kRows);
  EXPECT_EQ(form.get<Label>("verlbl").popupMenu(), &form.get<PopupMenu>("PopupMenu2"));
}

// --- Mistakes of a description ---------------------------------------------------------------

struct Mistake {
  const char* what;
  ControlDesc row;
  // Each message begins with the form name, then the row's name.
  const char* message;  // what the error names
};

// The same one-item list serves the mistaken rows and their legal counterparts.
constexpr std::string_view kOneItem[] = {"x"};
// Parents must stand before the row that names them, and each property is checked against the kind
// it is given to.
const Mistake kMistakes[] = {
    {"a parent that is not there", {"Label1", label, "GroupBox9", {0, 0, 0, 13}, "x"},
     "testfrm: Label1 has no parent control GroupBox9 before it"},
    {"items on a button", {"okbtn", button, "", {}, "OK", "", {.items = kOneItem}},
     "testfrm: okbtn is a button: it takes no items"},
    {"a range on a combo box", {"Combo1", comboBox, "", {}, "", "", {.range = Range{1, 2}}},
     "testfrm: Combo1 is a combo box: it takes no range"},
    {"a caption on a timer", {"Timer1", timer, "", {}, "Tick"},
     "testfrm: Timer1 is a timer: it takes no caption"},
    {"bounds on a menu", {"PopupMenu1", popupMenu, "", {1, 2, 3, 4}},
     "testfrm: PopupMenu1 is a popup menu: it takes no bounds"},
    {"a tab sheet outside a page control", {"Sheet1", tabSheet, "Panel1"},
     "testfrm: Sheet1 is a tab sheet: its parent must be a page control before it"},
    {"a menu item without its menu", {"N1", menuItem, "Panel1", {}, "Save"},
     "testfrm: N1 is a menu item: its parent must be a menu or an item before it"},
    {"a popup menu that is not there", {"Label2", label, "", {}, "x", "", {.popupMenu = "Nope"}},
     "testfrm: Label2 names no popup menu Nope"},
    {"a row without a name", {"", label}, "testfrm: a row without a name"},
};

// Each mistake gets a fresh form holding Panel1, so the tab-sheet and menu-item rows find a parent
// and fail on its kind rather than on its absence.
TEST_F(FormDescTest, AMistakenRowStopsTheBuildNamingTheRow) {
  for (const Mistake& m : kMistakes) {
    SCOPED_TRACE(m.what);
    Form form("testfrm");
    form.add<Panel>("Panel1");
    const ControlDesc rows[] = {m.row};
    try {
      build(form, rows);
      ADD_FAILURE() << "built";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), m.message);
    }
  }
}

// The same properties on the kinds that have them build.
TEST_F(FormDescTest, ThePropertiesOfTheMistakesBuildOnTheirOwnKinds) {
  // Each row gives a property from the mistakes to a kind that takes it, or a parent or menu that
  // does exist.
  constexpr ControlDesc kRows[] = {
      {"Panel1", panel},
      {"Combo1", comboBox, "", {}, "", "", {.items = kOneItem}},
      {"Spin1", spinEdit, "", {}, "", "", {.range = Range{1, 2}}},
      {"Label1", label, "Panel1", {}, "Tick"},
      {"PopupMenu1", popupMenu},
      {"Pages", pageControl, "Panel1"},
      {"Sheet1", tabSheet, "Pages"},
      {"N1", menuItem, "PopupMenu1", {}, "Save"},
      {"Label2", label, "", {}, "x", "", {.popupMenu = "PopupMenu1"}},
  };
  Form form("testfrm");
  EXPECT_NO_THROW(build(form, kRows));
}

// "label1" collides with "Label1" because names compare ignoring case; this is the library's
// LibraryError, not a description logic_error.
TEST_F(FormDescTest, ADuplicateNameIsTheLibrarysError) {
  constexpr ControlDesc kRows[] = {{"Label1", label}, {"label1", edit}};
  Form form("testfrm");
  EXPECT_THROW(build(form, kRows), LibraryError);
}

TEST_F(FormDescTest, AFormWhoseDescriptionFailsLeavesNothingBehind) {
  // The array is static because the constexpr FormDesc holds its address, which needs static
  // storage.
  static constexpr ControlDesc kRows[] = {{"Label1", label}, {"Label2", label, "Nope"}};
  constexpr FormDesc kForm{.name = "testfrm", .controls = kRows};
  // Label2's missing parent makes the Form constructor itself throw.
  EXPECT_THROW(Form form(kForm), std::logic_error);
}

TEST_F(FormDescTest, FindDescIgnoresCase) {
  // Index 13 of kEveryKind is the formatbox row; the lookup ignores case but needs the whole name,
  // so "formatbox2" finds nothing.
  EXPECT_EQ(findDesc(kEveryKind, "FORMATBOX"), &kEveryKind[13]);
  EXPECT_EQ(findDesc(kEveryKind, "formatbox2"), nullptr);
}

// --- Events ------------------------------------------------------------------------------------

constexpr ControlDesc kDialog[] = {
    {"okbtn", button, "", {3, 45, 75, 25}, "OK"},
    {"otmbtn", button, "", {123, 45, 75, 25}, "Cancel"},
    {"keyCheck", checkBox, "", {2, 11, 15, 17}},
    {"seckey", comboBox, "", {118, 9, 80, 21}, "", "", {.items = kFormats}},
    {"nameed", edit, "", {0, 0, 50, 21}},
    {"Shape1", shape, "", {0, 0, 40, 17}},
    {"List", listView},
    {"Tree", tree},
    {"Pages", pageControl},
    {"Sheet1", tabSheet, "Pages"},
    {"Sheet2", tabSheet, "Pages"},
    {"PopupMenu1", popupMenu},
    {"N1", menuItem, "PopupMenu1", {}, "Save"},
    {"TrayIcon1", trayIcon},
    {"Timer1", timer, "", {}, "", "", {.interval = 15}},
};
// The form has only a name and controls, so its caption and frame keep their defaults.
constexpr FormDesc kDialogForm{.name = "dlgfrm", .controls = kDialog};

// A window's class: its handlers are methods, or functions in its files that take it first.
class Tdlgfrm : public Form {
 public:
  // The constructor is defined after kDialogEvents because it joins that table.
  Tdlgfrm();
  // Handlers append here, so the test can check which ran and in what order.
  std::vector<std::string> log;
  void okbtnClick(Component& s) { log.push_back("method " + s.name()); }
  void Shape1MouseUp(Component& s, MouseButton b, ShiftState, int, int) {
    log.push_back("mouse up " + s.name() + (b == MouseButton::Right ? " right" : " left"));
  }
  // Setting the action to None keeps close() from closing the form.
  void FormClose(Component&, CloseAction& action) {
    log.push_back("close");
    action = CloseAction::None;
  }
};

// A free function handler receives the form first, then the sender.
void otmbtnClick(Tdlgfrm& form, Component& s) { form.log.push_back("free " + s.name()); }
// The key is passed by reference; zeroing it swallows the key, and userKeyPress returns what is
// left.
void nameedKeyPress(Tdlgfrm& form, Component&, char32_t& key) {
  form.log.push_back("key");
  if (key == U'x') key = 0;
}
// plainLog serves the draw handler, which receives no form and so cannot write to form.log.
std::vector<std::string> plainLog;
void seckeyDrawItem(Control& c, Canvas&, int index, const Rect&, unsigned) {
  plainLog.push_back("draw " + c.name() + " " + std::to_string(index));
}
void keyCheckClick(Tdlgfrm& form, Component& s) {
  // "check 1" shows that the click toggled the box before this handler ran.
  form.log.push_back(std::string("check ") + (static_cast<CheckBox&>(s).checked() ? "1" : "0"));
}

// Each row gives a component name, an event and a handler, which is a member pointer, a function
// taking the form first, a form-less function or a lambda. An empty name means the form itself.
const EventRow<Tdlgfrm> kDialogEvents[] = {
    {"okbtn", Event::click, &Tdlgfrm::okbtnClick},
    {"otmbtn", Event::click, otmbtnClick},
    {"keyCheck", Event::click, keyCheckClick},
    {"nameed", Event::keyPress, nameedKeyPress},
    {"seckey", Event::drawItem, seckeyDrawItem},
    {"seckey", Event::select, [](Tdlgfrm& f, Component&) { f.log.push_back("select"); }},
    {"Shape1", Event::mouseUp, &Tdlgfrm::Shape1MouseUp},
    {"List", Event::selectItem,
     [](Tdlgfrm& f, Component&, int i, bool on) { f.log.push_back("item " + std::to_string(i) + (on ? "+" : "-")); }},
    {"Tree", Event::focusChanged,
     [](Tdlgfrm& f, Component&, TreeNode* n) { f.log.push_back("focus " + (n ? n->text : "-")); }},
    {"Pages", Event::changing, [](Tdlgfrm& f, Component&, bool& allow) {
       f.log.push_back("changing");
       // Setting allow to false vetoes the page change.
       allow = false;
     }},
    {"N1", Event::click, [](Tdlgfrm& f, Component& s) { f.log.push_back("menu " + s.name()); }},
    {"TrayIcon1", Event::dblClick, [](Tdlgfrm& f, Component&) { f.log.push_back("tray"); }},
    {"Timer1", Event::timer, [](Tdlgfrm& f, Component&) { f.log.push_back("tick"); }},
    {"", Event::show, [](Tdlgfrm& f, Component& s) { f.log.push_back("show " + s.name()); }},
    {"", Event::close, &Tdlgfrm::FormClose},
};

// The events are joined once the Form base has built every control, so each name can be found.
Tdlgfrm::Tdlgfrm() : Form(kDialogForm) { joinEvents(*this, kDialogEvents); }

// A canvas with empty drawing methods, enough to pass to onDrawItem.
class RecordingCanvas : public Canvas {
 public:
  void fillRect(const Rect&) override {}
  void rectangle(const Rect&) override {}
  void textOut(int, int, const std::string&) override {}
};

TEST_F(FormDescTest, EventsReachTheirHandlersWithTheForm) {
  plainLog.clear();
  Tdlgfrm form;
  // Showing fires the form's show event, so "show dlgfrm" leads the log.
  form.show();
  form.get<Button>("okbtn").userClick();
  form.get<Button>("otmbtn").userClick();
  form.get<CheckBox>("keyCheck").userClick();
  // Both key presses log "key": 'x' is swallowed to 0 and 'y' passes through.
  EXPECT_EQ(form.get<Edit>("nameed").userKeyPress(U'x'), 0u);
  EXPECT_EQ(form.get<Edit>("nameed").userKeyPress(U'y'), U'y');
  form.get<ComboBox>("seckey").userSelect(1);
  RecordingCanvas canvas;
  // The joined handler is called directly with the combo as its control, since no drawing happens
  // here.
  form.get<ComboBox>("seckey").onDrawItem(form.get<ComboBox>("seckey"), canvas, 1, {}, 0);
  form.get<Shape>("Shape1").userMouseUp(MouseButton::Right);
  auto& list = form.get<ListView>("List");
  list.addItem("a");
  // The handler gets index 0 and the selected flag, giving "item 0+".
  list.userSelect(0);
  auto& tree = form.get<Tree>("Tree");
  // add(nullptr, text) makes a root node, and selecting it fires focusChanged with that node.
  tree.userSelect(tree.add(nullptr, "Grove Street"));
  form.get<PageControl>("Pages").userSelectTab(1);
  form.get<MenuItem>("N1").userClick();
  form.get<TrayIcon>("TrayIcon1").userDblClick();
  // Advancing 15 ms, the timer's interval, produces exactly one "tick".
  clock_->advance(15);
  // The close handler logs "close" and sets the action to None.
  form.close();
  EXPECT_EQ(form.log, (std::vector<std::string>{
                          "show dlgfrm", "method okbtn", "free otmbtn", "check 1", "key", "key",
                          "select", "mouse up Shape1 right", "item 0+", "focus Grove Street",
                          "changing", "menu N1", "tray", "tick", "close"}));
  EXPECT_EQ(plainLog, (std::vector<std::string>{"draw seckey 1"}));
  EXPECT_EQ(form.get<PageControl>("Pages").activePageIndex(), 0);  // the handler refused
  EXPECT_TRUE(form.visible());                                      // and so did OnClose
}

struct EventMistake {
  const char* what;
  // row is the single event row that joinEvents should reject.
  EventRow<Tdlgfrm> row;
  const char* message;
};

// Each message names the form, the component (or "the form") and the event under its eventName.
const EventMistake kEventMistakes[] = {
    {"a component that is not there", {"nobtn", Event::click, &Tdlgfrm::okbtnClick},
     "dlgfrm: nobtn.OnClick names no component"},
    {"an event the component lacks", {"Timer1", Event::click, &Tdlgfrm::okbtnClick},
     "dlgfrm: Timer1.OnClick is not an event of the component"},
    {"a form's event on a control", {"okbtn", Event::show, &Tdlgfrm::okbtnClick},
     "dlgfrm: okbtn.OnShow is not an event of the component"},
    {"a handler of another signature", {"okbtn", Event::mouseUp, &Tdlgfrm::okbtnClick},
     "dlgfrm: okbtn.OnMouseUp takes a handler of another signature"},
    {"a second handler", {"otmbtn", Event::click, &Tdlgfrm::okbtnClick},
     "dlgfrm: otmbtn.OnClick has a handler already"},
    {"a second handler of the form", {"", Event::close, &Tdlgfrm::FormClose},
     "dlgfrm: the form.OnClose has a handler already"},
    {"no handler", {"nameed", Event::change, {}},
     "dlgfrm: nameed.OnChange takes a handler of another signature"},
};

TEST_F(FormDescTest, AMistakenEventRowNamesTheComponentAndTheEvent) {
  // A single form serves every case. Its own table is joined already, so the second-handler rows
  // collide with otmbtn's and the form's existing handlers.
  Tdlgfrm form;
  for (const EventMistake& m : kEventMistakes) {
    SCOPED_TRACE(m.what);
    const EventRow<Tdlgfrm> rows[] = {m.row};
    try {
      joinEvents(form, rows);
      ADD_FAILURE() << "joined";
    } catch (const std::logic_error& e) {
      // The whole message must match, just as with description mistakes.
      EXPECT_EQ(std::string(e.what()), m.message);
    }
  }
  // The rule's other side: a free event of the right signature joins.
  const EventRow<Tdlgfrm> change[] = {{"nameed", Event::change, &Tdlgfrm::okbtnClick}};
  EXPECT_NO_THROW(joinEvents(form, change));
}

// What a handler throws ends that event in the library's error box, as every handler's does.
TEST_F(FormDescTest, AJoinedHandlerRunsGuarded) {
  // A plain Form takes EventRow<Form>, whose handlers receive the Form itself.
  Form form(kDialogForm);
  const EventRow<Form> rows[] = {{"okbtn", Event::click, [](Form&, Component&) {
                                    throw LibraryError("'x' is not a valid integer value");
                                  }}};
  joinEvents(form, rows);
  form.show();
  form.get<Button>("okbtn").userClick();
  // The thrown message ends in the library's error box with a period added, and boxes() takes it
  // from the simulation log.
  EXPECT_EQ(boxes(), (std::vector<std::string>{
                         "msgbox \"Quarnel\" \"'x' is not a valid integer value.\" -> ok"}));
}

TEST_F(FormDescTest, EveryEventHasTheLibrarysName) {
  // eventName maps each Event to the library's handler name, such as the message-handler name
  // WMActivate for activateMessage.
  EXPECT_EQ(eventName(Event::click), "OnClick");
  EXPECT_EQ(eventName(Event::mouseWheel), "OnMouseWheel");
  EXPECT_EQ(eventName(Event::drawItem), "OnDrawItem");
  EXPECT_EQ(eventName(Event::timer), "OnTimer");
  EXPECT_EQ(eventName(Event::activateMessage), "WMActivate");
  EXPECT_EQ(eventName(Event::closeQuery), "OnCloseQuery");
}

}  // namespace
}  // namespace ui::test
