// The rows a tree window shows on the screen after a change of the whole tree: every open
// category closed or every category opened through the teleporter's popup menu, a list file
// opened and a list merged through the Open button, its menu and the file dialog (the
// player's choice in it: the common dialog itself is the dialogs' test's), and the
// trains dialog's types opened and closed all at once. Each over categories open at several
// depths, some inside closed ones, from the top and scrolled to the end: the screen shows row
// by row what the tree shows, the scroll bar spans it, and the window holds the tree.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawn_tree.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"
#include "player_input.h"
#include "shown_trains.h"
#include "teleporter_window.h"
#include "tools/teleporter/telfile.h"
#include "tools/trains/trains.h"
#include "ui/application.h"

namespace {

using quarnel::telfrm;

// A list's categories and points: a caption, then its children in braces.
struct Shape {
  const char* name;
  std::vector<Shape> children = {};
  bool open = false;
};

// Categories three deep and beside each other, and more rows than the tree shows at once.
// clang-format off
const std::vector<Shape> kList = {
    {"Alpha", {{"Bravo", {{"Charlie", {{"Delta"}, {"Echo"}}}, {"Foxtrot"}}},
               {"Golf", {{"Hotel"}}},
               {"India"}}},
    {"Juliet", {{"Kilo", {{"Lima"}}}, {"Mike"}}},
    {"November", {{"Oscar", {{"Papa", {{"Quebec"}}}}}}},
    {"Romeo"}, {"Sierra"}, {"Tango"}, {"Uniform"}, {"Victor"}, {"Whiskey"}};
// clang-format on

// The same as a list file holds it, with the categories open as `open` says.
std::vector<quarnel::TelItem> fileItems(const std::vector<Shape>& shapes, const char* prefix) {
  std::vector<quarnel::TelItem> items;
  for (const Shape& s : shapes) {
    quarnel::TelItem item;
    const bool category = !s.children.empty();
    item.data = quarnel::TTelNodeData{category, std::string(prefix) + s.name};
    item.data.X = 1, item.data.Y = 2, item.data.Z = 3;
    item.expanded = category && s.open;
    item.children = fileItems(s.children, prefix);
    items.push_back(std::move(item));
  }
  return items;
}

// The file the player chooses in the open dialogs while it stands.
class ChosenFile : public plat::win32::Win32Dialogs {
 public:
  explicit ChosenFile(std::string path) : path_(std::move(path)), before_(plat::current()) {
    plat::current().dialogs = this;
  }
  ~ChosenFile() override { plat::current() = before_; }
  ChosenFile(const ChosenFile&) = delete;
  ChosenFile& operator=(const ChosenFile&) = delete;
  bool asked = false;

 protected:
  std::optional<std::string> showOpenFileDialog(const std::string&, const std::string&,
                                                const BeforeCheck&) override {
    asked = true;
    return path_;
  }

 private:
  std::string path_;
  plat::Platform before_;
};

class WinTreeRows : public wintest::TeleporterWindowTest {
 protected:
  void SetUp() override {
    TeleporterWindowTest::SetUp();
    add(nullptr, kList);
    pump(100);
  }
  void add(ui::TreeNode* parent, const std::vector<Shape>& shapes) {
    for (const Shape& s : shapes) {
      if (s.children.empty()) {
        point(parent, s.name);
        continue;
      }
      ui::TreeNode* category = quarnel::addTelNode(telfrm->Tree, parent, {true, s.name});
      add(category, s.children);
    }
  }

 public:  // the steps the cases name
  // The popup menu's Expand All or Collapse All, from a right click on a row in view.
  void expandAll() { rightClick(shownRow(), 2); }
  void collapseAll() { rightClick(shownRow(), 3); }
  ui::TreeNode* shownRow() {
    for (ui::TreeNode* n = telfrm->Tree.first(); n; n = telfrm->Tree.next(n))
      if (telfrm->Tree.shown(n) && wintest::captionOnScreen(treeWindow(), n).bottom > 0) return n;
    return nullptr;
  }
  // The player scrolls the node's row into view and clicks its [+] or [-].
  void toggle(const char* name) {
    ui::TreeNode* node = named(name);
    SendMessageW(treeWindow(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(itemOf(node)));
    pump(50);
    clickButton(node);
  }
  // The list's end in view: the player clicks a row and presses End.
  void scrollToEnd() {
    click(shownRow());
    press(VK_END);
  }
  // The open dialog that `open` brings up answered with a list file of `shapes`.
  void throughTheDialog(const std::vector<Shape>& shapes, const char* prefix,
                        const std::function<void()>& open) {
    const std::string path =
        plat::win32::narrow(wintest::scratchFolder()) + "rows_" + prefix + ".gtf2";
    ASSERT_TRUE(plat::files().writeFile(path, quarnel::writeTreeFile(fileItems(shapes, prefix))));
    ChosenFile dialogs(path);
    open();
    pump(300);
    ASSERT_TRUE(dialogs.asked) << "no file dialog";
  }
  void openList(const std::vector<Shape>& shapes, const char* prefix) {
    throughTheDialog(shapes, prefix, [&] { click(telfrm->openbtn); });
  }
  // The button beside Open, then its menu's "Merge...".
  void mergeList(const std::vector<Shape>& shapes, const char* prefix) {
    throughTheDialog(shapes, prefix, [&] {
      RECT r{};
      GetWindowRect(hwnd(telfrm->BitBtn1), &r);
      wintest::pointerTo(wintest::centreOf(r));
      wintest::leftClick();
      wintest::keyStroke(VK_DOWN);
      wintest::keyStroke(VK_RETURN);
    });
  }
  void expectRows(const std::string& when) {
    pump(100);
    for (const std::string& fault : wintest::windowFaults(treeWindow(), telfrm->Tree))
      ADD_FAILURE() << when << ": " << fault;
  }
};

class WinTreeRowsCases : public WinTreeRows {
 public:
  void nothing() {}
  void everythingOpen() { expandAll(); }
  void everythingOpenAtTheEnd() {
    expandAll();
    scrollToEnd();
  }
  // Alpha closed by its [-] over its open categories.
  void outerClosedOverOpen() {
    expandAll();
    toggle("Alpha");
  }
  void scrolledToTheEnd() { scrollToEnd(); }
  void openAlpha() { toggle("Alpha"); }
  void openNovemberToTheEnd() {
    toggle("November");
    scrollToEnd();
  }
};

// Each row: what the player does first, then the operation over the whole tree, then what
// he does after it; the rows are checked after each.
struct WholeTreeCase {
  const char* what;
  void (WinTreeRowsCases::*before)();
  void (WinTreeRowsCases::*operation)();
  void (WinTreeRowsCases::*after)();
};

TEST_F(WinTreeRowsCases, CollapseAllAndExpandAllShowTheRowsTheTreeHolds) {
  using C = WinTreeRowsCases;
  const WholeTreeCase cases[] = {
      {"Collapse All over everything open", &C::everythingOpen, &C::collapseAll, &C::openAlpha},
      {"Collapse All scrolled to the end", &C::everythingOpenAtTheEnd, &C::collapseAll,
       &C::openNovemberToTheEnd},
      {"Collapse All with open categories inside a closed one", &C::outerClosedOverOpen,
       &C::collapseAll, &C::openAlpha},
      {"Expand All over everything closed", &C::nothing, &C::expandAll, &C::scrolledToTheEnd},
      {"Expand All with open categories inside a closed one", &C::outerClosedOverOpen,
       &C::expandAll, &C::collapseAll},
      {"Expand All scrolled to the end", &C::everythingOpenAtTheEnd, &C::expandAll,
       &C::collapseAll},
  };
  for (const WholeTreeCase& c : cases) {
    SCOPED_TRACE(c.what);
    collapseAll();
    (this->*c.before)();
    expectRows("before");
    (this->*c.operation)();
    expectRows("after the operation");
    (this->*c.after)();
    expectRows("after it");
  }
}

// A list opened over another, open and scrolled to its end: the new list's categories open
// as the file keeps them (one open inside a closed one), and Collapse All and Expand All after.
TEST_F(WinTreeRows, AListOpenedOverAnOpenOneShowsItsOwnRows) {
  std::vector<Shape> list = kList;
  list[0].open = list[0].children[0].open = true;  // Alpha, Bravo; Charlie closed
  list[1].children[0].open = true;                 // Kilo inside the closed Juliet
  list[2].open = list[2].children[0].open = true;  // November, Oscar; Papa closed
  expandAll();
  scrollToEnd();
  expectRows("before");
  openList(list, "opened ");
  ASSERT_NE(named("opened Alpha"), nullptr);
  expectRows("opened");
  toggle("opened Juliet");
  expectRows("Juliet opened");
  collapseAll();
  expectRows("Collapse All");
  expandAll();
  expectRows("Expand All");
}

// A list merged into one open and scrolled to its end: the window shows the merged tree, and
// after a merged category closed over open ones, Collapse All and Expand All.
TEST_F(WinTreeRows, AMergedListShowsTheRowsOfTheMergedTree) {
  std::vector<Shape> list = kList;
  list[0].open = list[0].children[0].open = list[0].children[0].children[0].open = true;
  list[1].children[0].open = true;
  expandAll();
  scrollToEnd();
  mergeList(list, "A merged ");  // its categories first
  ASSERT_NE(named("A merged Alpha"), nullptr);
  expectRows("merged");
  scrollToEnd();
  expectRows("scrolled to the end");
  toggle("A merged Alpha");  // closed over its open categories
  expectRows("A merged Alpha closed");
  collapseAll();
  expectRows("Collapse All");
  expandAll();
  expectRows("Expand All");
}

// The trains dialog has no menu of its own for it: its types opened by the player, the list
// scrolled to the end, and then every type closed and every type opened at once.
class WinTrainRows : public wintest::ShownTrainsTest {
 protected:
  WinTrainRows() : ShownTrainsTest(L"train_rows_test.ini") {}
  void expectRows(const std::string& when) {
    pump(100);
    for (const std::string& fault :
         wintest::windowFaults(hwnd(quarnel::trainfrm->Tree), quarnel::trainfrm->Tree))
      ADD_FAILURE() << when << ": " << fault;
  }
};

TEST_F(WinTrainRows, EveryTypeClosedAndOpenedAtOnceShowsTheRowsTheTreeHolds) {
  ui::Tree& tree = quarnel::trainfrm->Tree;
  const HWND window = hwnd(tree);
  // The player opens three types with their [+] and goes to the end with End.
  for (int type : {0, 1, 15}) {
    SendMessageW(window, TVM_ENSUREVISIBLE, 0,
                 reinterpret_cast<LPARAM>(wintest::itemOf(window, tree.roots()[type].get())));
    pump(50);
    const POINT button = wintest::buttonOnScreen(window, tree.roots()[type].get());
    ASSERT_GE(button.x, 0);
    wintest::pointerTo(button);
    wintest::leftClick();
    pump(GetDoubleClickTime() + 100);
  }
  ASSERT_TRUE(tree.roots()[15]->expanded());
  SetFocus(window);
  wintest::keyStroke(VK_END);
  expectRows("three types open, at the end");
  tree.setAllExpanded(false);
  expectRows("every type closed");
  tree.setAllExpanded(true);
  expectRows("every type open");
  wintest::keyStroke(VK_END);
  expectRows("at the end");
  tree.setAllExpanded(false);
  expectRows("every type closed again");
}

}  // namespace
