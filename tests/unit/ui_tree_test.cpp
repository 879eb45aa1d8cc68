// The tree control's model: walks, copy and move with subtrees, deleting the selection,
// the update bracket, sorting by the compare event, caption editing (F2 too), the Shift
// selection from the anchor, drag and drop, the incremental search and the header click.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui_fixture.h"

namespace ui::test {
namespace {

class TreeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form_ = std::make_unique<Form>("testfrm");
    tree_ = &form_->add<Tree>("Tree");
  }
  void TearDown() override {
    form_.reset();
    UiTest::TearDown();
  }

  // "a(b c(d)) e": the captions in display order with their children in brackets.
  std::string shape(const TreeNode* parent = nullptr) const {
    const auto& nodes = parent ? parent->children() : tree_->roots();
    std::string out;
    for (const auto& n : nodes) {
      if (!out.empty()) out += ' ';
      out += tree_->nodeText(n.get());
      if (n->childCount()) out += "(" + shape(n.get()) + ")";
    }
    return out;
  }
  TreeNode* find(const std::string& text) const {
    for (TreeNode* n = tree_->first(); n; n = tree_->next(n))
      if (n->text == text) return n;
    return nullptr;
  }
  // The selected nodes' captions, in display order.
  std::vector<std::string> selectedTexts() const {
    std::vector<std::string> out;
    for (TreeNode* n : tree_->selectedNodes()) out.push_back(n->text);
    return out;
  }
  // Builds "a(b c(d)) e" style trees.
  void build(const std::vector<std::pair<std::string, std::string>>& parentChild) {
    for (auto& [parent, child] : parentChild)
      tree_->add(parent.empty() ? nullptr : find(parent), child);
  }

  std::unique_ptr<Form> form_;
  Tree* tree_ = nullptr;
};

TEST_F(TreeTest, WalksInDisplayOrderBothWays) {
  build({{"", "a"}, {"a", "b"}, {"a", "c"}, {"c", "d"}, {"", "e"}});
  std::vector<std::string> forward, backward;
  for (TreeNode* n = tree_->first(); n; n = tree_->next(n)) forward.push_back(n->text);
  for (TreeNode* n = tree_->last(); n; n = tree_->previous(n)) backward.push_back(n->text);
  EXPECT_EQ(forward, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(backward, (std::vector<std::string>{"e", "d", "c", "b", "a"}));
  EXPECT_EQ(tree_->totalCount(), 5);
  EXPECT_EQ(tree_->previousSibling(find("c"))->text, "b");
  EXPECT_EQ(tree_->previousSibling(find("b")), nullptr);
}

TEST_F(TreeTest, CopyAndMoveTakeWholeSubtreesToEachAttachMode) {
  struct Case {
    const char* node;
    const char* target;
    AttachMode mode;
    bool copy;
    const char* shape;
  } cases[] = {
      {"c", "e", AttachMode::AddChildLast, false, "a(b) e(c(d))"},
      {"c", "e", AttachMode::AddChildLast, true, "a(b c(d)) e(c(d))"},
      {"c", "a", AttachMode::InsertBefore, false, "c(d) a(b) e"},
      {"c", "a", AttachMode::InsertAfter, true, "a(b c(d)) c(d) e"},
      {"e", "b", AttachMode::InsertBefore, false, "a(e b c(d))"},
      {"a", "d", AttachMode::AddChildLast, false, "a(b c(d)) e"},  // into itself: refused
      {"c", "e", AttachMode::Nowhere, false, "a(b c(d)) e"},
  };
  for (const Case& c : cases) {
    tree_->clear();
    build({{"", "a"}, {"a", "b"}, {"a", "c"}, {"c", "d"}, {"", "e"}});
    if (c.copy)
      tree_->copyTo(*find(c.node), find(c.target), c.mode);
    else
      tree_->moveTo(find(c.node), find(c.target), c.mode);
    EXPECT_EQ(shape(), c.shape) << c.node << " to " << c.target;
  }
}

TEST_F(TreeTest, CopiesKeepRecordsAndExpansionButNotTheSelection) {
  TreeNode* a = tree_->add(nullptr, "a", 7);
  tree_->add(a, "b", 8);
  tree_->setExpanded(a, true);
  tree_->setSelected(a, true);
  Form other("otherfrm");
  Tree& target = other.add<Tree>("Tree2");
  TreeNode* copy = target.copyTo(*a, nullptr, AttachMode::AddChildLast);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(*copy->as<int>(), 7);
  EXPECT_EQ(*copy->child(0)->as<int>(), 8);
  EXPECT_TRUE(copy->expanded());
  EXPECT_FALSE(copy->selected());
  EXPECT_EQ(copy->child(0)->parent(), copy);
}

TEST_F(TreeTest, DeletingTheSelectionTakesSubtreesAndForgetsTheFocus) {
  build({{"", "a"}, {"a", "b"}, {"a", "c"}, {"c", "d"}, {"", "e"}});
  tree_->setSelected(find("c"), true);
  tree_->setSelected(find("d"), true);  // inside a selected node
  tree_->setSelected(find("e"), true);
  tree_->setFocusedNode(find("d"));
  tree_->deleteSelected();
  EXPECT_EQ(shape(), "a(b)");
  EXPECT_EQ(tree_->focusedNode(), nullptr);
}

TEST_F(TreeTest, SortsEveryLevelByTheCompareEventAndKeepsEqualsInOrder) {
  build({{"", "b"}, {"", "A"}, {"", "a"}, {"b", "z"}, {"b", "y"}});
  std::vector<SortDirection> seen;
  tree_->onCompareNodes = [&](Tree&, const TreeNode* x, const TreeNode* y, int column,
                              SortDirection direction) {
    EXPECT_EQ(column, 0);
    seen.push_back(direction);
    // Case-blind, by the first letter; the direction reverses the result.
    int r = std::tolower(x->text[0]) - std::tolower(y->text[0]);
    return direction == SortDirection::Ascending ? r : -r;
  };
  tree_->sort(nullptr, 0, SortDirection::Ascending);
  EXPECT_EQ(shape(), "A a b(y z)");
  tree_->sort(nullptr, 0, SortDirection::Descending);
  EXPECT_EQ(shape(), "b(z y) A a");
  tree_->sort(find("b"), 0, SortDirection::Ascending, /*deep=*/false);
  EXPECT_EQ(shape(), "b(y z) A a");
  EXPECT_FALSE(seen.empty());
}

TEST_F(TreeTest, TheUpdateBracketShowsChangesOnceAtItsOutermostEnd) {
  struct Counter : View {
    int items = 0;
    void changed(Component&, Change what) override { items += what == Change::Items; }
  };
  Counter counter;
  app().setView(&counter);
  tree_->beginUpdate();
  tree_->beginUpdate();
  for (int i = 0; i < 5; ++i) tree_->add(nullptr, "n");
  tree_->endUpdate();
  EXPECT_EQ(counter.items, 0);
  tree_->endUpdate();
  EXPECT_EQ(counter.items, 1);
  tree_->add(nullptr, "m");
  EXPECT_EQ(counter.items, 2);
  // The scoped bracket ends when its scope is left by a throw too.
  try {
    Tree::UpdateScope update(*tree_);
    tree_->add(nullptr, "o");
    EXPECT_TRUE(tree_->updating());
    throw std::runtime_error("a damaged file");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(tree_->updating());
  EXPECT_EQ(counter.items, 3);
  app().setView(nullptr);
}

// A handler changes records through the node; the tree has the window draw them anew, once
// for a bracket, and a record only looked at (or one of another tree's copy) changes nothing.
TEST_F(TreeTest, ARecordTakenForAChangeHasTheTreeDrawnAnew) {
  struct Painted : View {
    std::vector<const Component*> trees;
    void changed(Component& c, Change what) override {
      if (what == Change::Paint) trees.push_back(&c);
    }
  };
  Painted painted;
  app().setView(&painted);
  TreeNode* a = tree_->add(nullptr, "a", 1);
  TreeNode* b = tree_->add(a, "b", 2);
  TreeNode* bare = tree_->add(nullptr, "bare");
  Tree& other = form_->add<Tree>("Other");
  TreeNode* copy = other.copyTo(*a, nullptr, AttachMode::AddChildLast);
  ASSERT_TRUE(painted.trees.empty());

  const TreeNode& seen = *b;
  EXPECT_EQ(*seen.as<int>(), 2);
  EXPECT_EQ(bare->as<int>(), nullptr);  // no record: nothing to change
  EXPECT_EQ(b->as<std::string>(), nullptr);
  EXPECT_TRUE(painted.trees.empty());

  *b->as<int>() = 20;
  EXPECT_EQ(painted.trees, std::vector<const Component*>{tree_});
  *copy->child(0)->as<int>() = 30;  // the copy's record is the other tree's
  EXPECT_EQ(painted.trees, (std::vector<const Component*>{tree_, &other}));
  EXPECT_EQ(*std::as_const(*b).as<int>(), 20);

  painted.trees.clear();
  {
    Tree::UpdateScope update(*tree_);
    *a->as<int>() = 10;
    *b->as<int>() = 21;
    EXPECT_TRUE(painted.trees.empty());
  }
  EXPECT_EQ(painted.trees, std::vector<const Component*>{tree_});
  app().setView(nullptr);
}

TEST_F(TreeTest, EditingRunsItsEventsOnBothOutcomes) {
  TreeNode* a = tree_->add(nullptr, "a");
  std::vector<std::string> events;
  tree_->onEditing = [&](Tree&, TreeNode* n, bool& allowed) { allowed = n->text != "locked"; };
  tree_->onNewText = [&](Tree&, TreeNode* n, int, const std::string& text) {
    events.push_back("new " + text);
    n->text = text;
  };
  tree_->onEdited = [&](Component&, TreeNode*) { events.push_back("edited"); };
  tree_->onEditCancelled = [&](Component&, TreeNode*) { events.push_back("cancelled"); };

  EXPECT_FALSE(tree_->editNode(a)) << "a tree that is not editable";
  tree_->editable = true;
  ASSERT_TRUE(tree_->editNode(a));
  EXPECT_EQ(tree_->editingNode(), a);
  EXPECT_EQ(tree_->focusedNode(), a);
  tree_->endEdit("b");
  ASSERT_TRUE(tree_->editNode(a));
  tree_->endEdit("b");  // unchanged: no new text
  ASSERT_TRUE(tree_->editNode(a));
  tree_->cancelEdit();
  EXPECT_EQ(events, (std::vector<std::string>{"new b", "edited", "edited", "cancelled"}));
  EXPECT_EQ(tree_->editingNode(), nullptr);
  a->text = "locked";
  EXPECT_FALSE(tree_->editNode(a));
}

// F2 with the tree focused edits the focused node's caption; not with a modifier, without a
// focused node, in a tree that is not editable, or when OnKeyDown swallowed the key.
TEST_F(TreeTest, F2EditsTheFocusedNodesCaption) {
  constexpr int kF2 = 0x71, kF3 = 0x72;
  build({{"", "a"}, {"", "b"}});
  const struct {
    const char* what;
    bool editable;
    const char* focused;  // nullptr: none
    int key;
    ShiftState shift;
    bool swallowed;
    const char* edits;  // nullptr: none
  } cases[] = {
      {"F2", true, "b", kF2, 0, false, "b"},
      {"F3", true, "b", kF3, 0, false, nullptr},
      {"Shift+F2", true, "b", kF2, ssShift, false, nullptr},
      {"Ctrl+F2", true, "b", kF2, ssCtrl, false, nullptr},
      {"Alt+F2", true, "b", kF2, ssAlt, false, nullptr},
      {"F2, nothing focused", true, nullptr, kF2, 0, false, nullptr},
      {"F2, not editable", false, "b", kF2, 0, false, nullptr},
      {"F2 swallowed by OnKeyDown", true, "b", kF2, 0, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tree_->cancelEdit();
    tree_->editable = c.editable;
    tree_->setFocusedNode(c.focused ? find(c.focused) : nullptr);
    tree_->onKeyDown = [&](Component&, int& key, ShiftState) {
      if (c.swallowed) key = 0;
    };
    tree_->userKeyDown(c.key, c.shift);
    EXPECT_EQ(tree_->editingNode(), c.edits ? find(c.edits) : nullptr);
  }
}

// The selection a run of user clicks leaves: "click x" plain, "ctrl x", "shift x",
// "ctrlshift x", "right x" (the right button); the tree is "a(b c) d(e) f g" with d closed.
TEST_F(TreeTest, ShiftSelectsTheShownRunFromTheAnchor) {
  const struct {
    const char* what;
    bool multiSelect;
    bool levelConstraint;
    std::vector<std::string> clicks;
    std::vector<std::string> selected;
    const char* focused;
  } cases[] = {
      {"down the tree", true, false, {"click b", "shift f"}, {"b", "c", "d", "f"}, "f"},
      {"up the tree", true, false, {"click f", "shift b"}, {"b", "c", "d", "f"}, "b"},
      {"a closed node's children stay out", true, false, {"click c", "shift g"}, {"c", "d", "f", "g"}, "g"},
      {"the anchor stays through Shift clicks", true, false, {"click c", "shift g", "shift a"},
       {"a", "b", "c"}, "a"},
      {"a run of one", true, false, {"click c", "shift c"}, {"c"}, "c"},
      {"a Ctrl click moves the anchor", true, false, {"click a", "ctrl f", "shift g"}, {"f", "g"}, "g"},
      {"Ctrl+Shift adds the run", true, false, {"click a", "ctrl d", "ctrlshift g"},
       {"a", "d", "f", "g"}, "g"},
      {"no anchor: a plain click", true, false, {"shift c"}, {"c"}, "c"},
      {"single-select: a plain click", false, false, {"click b", "shift f"}, {"f"}, "f"},
      {"level constraint: the anchor's level only", true, true, {"click a", "shift f"},
       {"a", "d", "f"}, "f"},
      {"level constraint: another level refused", true, true, {"click a", "shift c"}, {"a"}, "a"},
      {"a right click outside the selection selects alone", true, false,
       {"click a", "ctrl d", "right f"}, {"f"}, "f"},
      {"a right click inside the selection keeps it", true, false, {"click a", "ctrl d", "right a"},
       {"a", "d"}, "a"},
      {"a right click moves the anchor", true, false, {"click a", "ctrl f", "right a", "shift d"},
       {"a", "b", "c", "d"}, "d"},
      {"a right click on empty space changes nothing", true, false,
       {"click a", "ctrl d", "right -"}, {"a", "d"}, "d"},
      {"level constraint: a right click selects any level alone", true, true,
       {"click a", "right c"}, {"c"}, "c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form_ = std::make_unique<Form>("testfrm");  // a new tree: no anchor from the last case
    tree_ = &form_->add<Tree>("Tree");
    build({{"", "a"}, {"a", "b"}, {"a", "c"}, {"", "d"}, {"d", "e"}, {"", "f"}, {"", "g"}});
    tree_->setExpanded(find("a"), true);
    tree_->multiSelect = c.multiSelect;
    tree_->levelSelectConstraint = c.levelConstraint;
    for (const std::string& click : c.clicks) {
      const std::size_t space = click.find(' ');
      const std::string how = click.substr(0, space);
      TreeNode* node = find(click.substr(space + 1));
      if (how == "click" || how == "ctrl")
        tree_->userSelect(node, how == "ctrl");
      else if (how == "right")
        tree_->userRightClick(node);
      else
        tree_->userSelectRange(node, how == "ctrlshift");
    }
    EXPECT_EQ(selectedTexts(), c.selected);
    EXPECT_EQ(tree_->focusedNode(), find(c.focused));
  }
}

// The popup menu opens on the selection the right click made: its OnPopup sees it.
TEST_F(TreeTest, ThePopupMenuOpensOnTheSelectionTheRightClickMade) {
  build({{"", "a"}, {"", "b"}});
  tree_->multiSelect = true;
  PopupMenu& menu = form_->add<PopupMenu>("PopupMenu1");
  tree_->setPopupMenu(&menu);
  std::vector<TreeNode*> seen;
  menu.onPopup = [&](Component&) { seen = tree_->selectedNodes(); };
  tree_->userSelect(find("a"));
  tree_->userRightClick(find("b"));
  EXPECT_EQ(seen, std::vector<TreeNode*>{find("b")});
}

// A right click on a node takes the keyboard focus from the field that had it to the tree, on
// a node outside the selection as on one inside it, so that the keys after the popup menu go
// to the tree.
TEST_F(TreeTest, ARightClickOnANodeMovesTheKeyboardFocusToTheTree) {
  build({{"", "a"}, {"", "b"}});
  tree_->multiSelect = true;
  Edit& field = form_->add<Edit>("nameed");
  for (const char* node : {"a", "b"}) {
    SCOPED_TRACE(node);
    tree_->userSelect(find("a"));
    field.userFocus();
    ASSERT_TRUE(field.focused());
    tree_->userRightClick(find(node));
    EXPECT_TRUE(tree_->focused());
    EXPECT_EQ(tree_->focusedNode(), find(node));
  }
}

// The anchor follows every move of the focus but a Shift selection's: after b is clicked and
// the focus moved as each case says, a Shift click on f selects the run from where the focus
// went (with no anchor, f alone). The tree is "a b c d e f".
TEST_F(TreeTest, TheAnchorFollowsEveryMoveOfTheFocus) {
  constexpr int kDown = 0x28;
  const struct {
    const char* what;
    std::function<void()> move;
    std::vector<std::string> selected;
  } cases[] = {
      {"a click", [&] { tree_->userSelect(find("d")); }, {"d", "e", "f"}},
      {"a Ctrl click", [&] { tree_->userSelect(find("d"), true); }, {"d", "e", "f"}},
      {"a right click", [&] { tree_->userRightClick(find("d")); }, {"d", "e", "f"}},
      {"Down", [&] { tree_->userKeyDown(kDown); }, {"c", "d", "e", "f"}},
      {"Ctrl+Down", [&] { tree_->userKeyDown(kDown, ssCtrl); }, {"c", "d", "e", "f"}},
      {"the type-ahead", [&] { tree_->userSearchKey('d'); }, {"d", "e", "f"}},
      {"code", [&] { tree_->setFocusedNode(find("d")); }, {"d", "e", "f"}},
      {"a Shift click keeps it", [&] { tree_->userSelectRange(find("d")); },
       {"b", "c", "d", "e", "f"}},
      {"Shift+Down keeps it", [&] { tree_->userKeyDown(kDown, ssShift); },
       {"b", "c", "d", "e", "f"}},
      {"no focus", [&] { tree_->setFocusedNode(nullptr); }, {"f"}},
      {"the tree cleared",
       [&] {
         tree_->clear();
         build({{"", "a"}, {"", "b"}, {"", "c"}, {"", "d"}, {"", "e"}, {"", "f"}});
       },
       {"f"}},
  };
  tree_->multiSelect = true;
  tree_->onIncrementalSearch = [](Tree&, const TreeNode* n, const std::string& text, int& r) {
    r = n->text.compare(0, text.size(), text);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tree_->clear();
    build({{"", "a"}, {"", "b"}, {"", "c"}, {"", "d"}, {"", "e"}, {"", "f"}});
    sim_->advance(tree_->incrementalSearchTimeout);
    tree_->userSelect(find("b"));
    c.move();
    tree_->userSelectRange(find("f"));
    EXPECT_EQ(selectedTexts(), c.selected);
  }
}

// Nothing hidden stays selected, focused or the anchor. Closing a node takes what it hides
// out of the selection, and a focus or anchor in there moves up to it (the anchor goes with
// a focus that moves); a move into a closed node does the same; a node focused or selected
// by code opens its parents. The tree is "a(b c(d)) e" with a and c open.
TEST_F(TreeTest, NothingHiddenStaysSelectedFocusedOrTheAnchor) {
  constexpr int kLeft = 0x25;
  const struct {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> selected;
    const char* focused;
    const char* anchor;
    std::vector<std::string> open;
  } cases[] = {
      {"closing a with the focus outside",
       [&] {
         tree_->userSelect(find("b"));
         tree_->userSelect(find("e"), true);
         tree_->userSetExpanded(find("a"), false);
       },
       {"e"}, "e", "e", {"c"}},
      {"closing a with the focus inside",
       [&] {
         tree_->userSelect(find("d"));
         tree_->userSetExpanded(find("a"), false);
       },
       {}, "a", "a", {"c"}},
      {"closing c, the nearer one",
       [&] {
         tree_->userSelect(find("b"));
         tree_->userSelect(find("d"), true);
         tree_->userSetExpanded(find("c"), false);
       },
       {"b"}, "c", "c", {"a"}},
      {"closing a with the anchor inside and the focus outside",
       [&] {
         tree_->userSelect(find("b"));
         tree_->userSelectRange(find("e"));
         tree_->userSetExpanded(find("a"), false);
       },
       {"e"}, "e", "a", {"c"}},
      {"Left on a",
       [&] {
         tree_->userSelect(find("a"));
         tree_->userSelect(find("d"), true);
         tree_->userRightClick(find("a"));
         tree_->userKeyDown(kLeft);
       },
       {"a"}, "a", "a", {"c"}},
      {"closing every node",
       [&] {
         tree_->userSelect(find("d"));
         tree_->setAllExpanded(false);
       },
       {}, "a", "a", {}},
      {"a move into a closed node",
       [&] {
         tree_->userSetExpanded(find("c"), false);
         tree_->userSelect(find("e"));
         tree_->moveTo(find("e"), find("c"), AttachMode::AddChildLast);
       },
       {}, "c", "c", {"a"}},
      {"code focuses and selects inside closed nodes",
       [&] {
         tree_->setAllExpanded(false);
         tree_->setFocusedNode(find("b"));
         tree_->setSelected(find("d"), true);
       },
       {"d"}, "b", "b", {"a", "c"}},
  };
  tree_->multiSelect = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tree_->clear();
    build({{"", "a"}, {"a", "b"}, {"a", "c"}, {"c", "d"}, {"", "e"}});
    tree_->setExpanded(find("a"), true);
    tree_->setExpanded(find("c"), true);
    c.act();
    std::vector<std::string> open;
    for (TreeNode* n = tree_->first(); n; n = tree_->next(n))
      if (n->expanded()) open.push_back(n->text);
    EXPECT_EQ(selectedTexts(), c.selected);
    EXPECT_EQ(tree_->focusedNode(), find(c.focused));
    EXPECT_EQ(tree_->anchorNode(), find(c.anchor));
    EXPECT_EQ(open, c.open);
  }
}

// The anchor goes with its node: a Shift click after the anchor's deletion is a plain click
// (a range from a node no longer in the tree would run on to the end).
TEST_F(TreeTest, TheAnchorGoesWithItsNode) {
  build({{"", "a"}, {"", "b"}, {"", "c"}, {"", "d"}});
  tree_->multiSelect = true;
  tree_->userSelect(find("b"));
  tree_->deleteSelected();
  tree_->userSelectRange(find("c"));
  EXPECT_EQ(selectedTexts(), std::vector<std::string>{"c"});
}

TEST_F(TreeTest, ADropHappensOnlyWhenDragOverAcceptsIt) {
  build({{"", "a"}, {"", "b"}});
  tree_->setSelected(find("b"), true);
  int drops = 0;
  tree_->onDragOver = [](Tree&, Tree* source, TreeNode* target, DropMode, ShiftState,
                         bool& accept) { accept = source && target && target->text == "a"; };
  tree_->onDragDrop = [&](Tree& t, Tree*, TreeNode* target, DropMode mode, ShiftState shift) {
    EXPECT_EQ(mode, DropMode::On);
    EXPECT_EQ(shift, ssCtrl);
    for (TreeNode* n : t.selectedNodes()) t.moveTo(n, target, AttachMode::AddChildLast);
    ++drops;
  };
  EXPECT_FALSE(tree_->userDragDrop(find("b"), DropMode::On, ssCtrl));
  EXPECT_TRUE(tree_->userDragDrop(find("a"), DropMode::On, ssCtrl));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(shape(), "a(b)");
  tree_->clearSelection();
  EXPECT_FALSE(tree_->userDragDrop(find("a"), DropMode::On, ssCtrl)) << "nothing dragged";
}

TEST_F(TreeTest, IncrementalSearchGathersKeysWithinTheTimeoutFromTheFirstNode) {
  build({{"", "cat"}, {"cat", "alpha"}, {"cat", "alps"}, {"", "beta"}});
  tree_->onIncrementalSearch = [](Tree&, const TreeNode* n, const std::string& text, int& r) {
    r = n->text.compare(0, text.size(), text);
  };
  tree_->userSearchKey('a');
  EXPECT_EQ(tree_->focusedNode(), find("alpha")) << "inside a collapsed category";
  EXPECT_TRUE(find("cat")->expanded()) << "brought into view";
  sim_->advance(1999);
  tree_->userSearchKey('l');
  tree_->userSearchKey('p');
  tree_->userSearchKey('s');
  EXPECT_EQ(tree_->searchText(), "alps");
  EXPECT_EQ(tree_->focusedNode(), find("alps"));
  EXPECT_EQ(tree_->selectedNodes(), std::vector<TreeNode*>{find("alps")});
  sim_->advance(2000);
  tree_->userSearchKey('b');  // a pause: a new search
  EXPECT_EQ(tree_->searchText(), "b");
  EXPECT_EQ(tree_->focusedNode(), find("beta"));
  tree_->userSearchKey('x');  // no match: nothing changes
  EXPECT_EQ(tree_->focusedNode(), find("beta"));
}

TEST_F(TreeTest, HeaderClicksReachTheHandlerOnlyWithAVisibleHeader) {
  int clicks = 0;
  tree_->onHeaderClick = [&](Tree&, int column, MouseButton) { clicks += column + 1; };
  tree_->setColumns({{"Name", 200}});
  tree_->userHeaderClick(0);
  EXPECT_EQ(clicks, 0);
  tree_->setHeaderVisible(true);
  tree_->userHeaderClick(0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TreeTest, CaptionsHintsAndImagesComeFromTheirEvents) {
  TreeNode* a = tree_->add(nullptr, "own", 5);
  EXPECT_EQ(tree_->nodeText(a), "own");
  EXPECT_EQ(tree_->nodeText(a, 1), "");
  EXPECT_EQ(tree_->nodeHint(a), "");
  EXPECT_EQ(tree_->imageIndex(a), -1);
  tree_->onGetText = [](Tree&, const TreeNode* n, int column, std::string& text) {
    text = column == 1 ? "second" : "value " + std::to_string(*n->as<int>());
  };
  tree_->onGetHint = [](Tree&, const TreeNode*, std::string& hint) { hint = "hint"; };
  tree_->onGetImageIndex = [](Tree&, const TreeNode*, int& index) { index = 2; };
  EXPECT_EQ(tree_->nodeText(a), "value 5");
  EXPECT_EQ(tree_->nodeText(a, 1), "second");
  EXPECT_EQ(tree_->nodeHint(a), "hint");
  EXPECT_EQ(tree_->imageIndex(a), 2);
}

}  // namespace
}  // namespace ui::test
