// The walks over a teleporter tree: where Add puts a node, the drop's effect over every
// modifier combination, dropping the selection, the find field's wrapping search and the
// coordinate-file rows' steps over points and categories.
#include "tools/teleporter/telwalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/teleporter/teltree.h"
#include "teltree_fixture.h"
#include "ui/controls.h"

namespace quarnel {
namespace {

// Builds teleporter trees for the walks and renders them back as strings, so a test can compare a
// whole tree in one expectation.
class TelWalkTest : public test::TelTreeFixture {
 protected:
  // The true flag marks a category; a null parent puts the node at the top level.
  ui::TreeNode* cat(const std::string& name, ui::TreeNode* parent = nullptr) {
    return addTelNode(*tree_, parent, TTelNodeData{true, name});
  }
  ui::TreeNode* pt(const std::string& name, ui::TreeNode* parent = nullptr) {
    return addTelNode(*tree_, parent, TTelNodeData{false, name});
  }
  // Returns the first node with this name in tree order, or null, so names in a test should be
  // unique.
  ui::TreeNode* find(const std::string& name) const {
    for (ui::TreeNode* n = tree_->first(); n; n = tree_->next(n))
      if (telData(n).Name == name) return n;
    return nullptr;
  }
  // Renders the children of `parent` (the roots when null) as space-separated names, each node's
  // children in parentheses; for example, A holding a1, then B holding b1, gives "A(a1) B(b1)".
  std::string shape(const ui::TreeNode* parent = nullptr) const {
    const auto& nodes = parent ? parent->children() : tree_->roots();
    std::string out;
    for (const auto& n : nodes) {
      if (!out.empty()) out += ' ';
      out += telData(n.get()).Name;
      if (n->childCount()) out += "(" + shape(n.get()) + ")";
    }
    return out;
  }
  // Null becomes "-" so that a missing hit still compares as a string.
  static std::string nameOf(const ui::TreeNode* n) { return n ? telData(n).Name : "-"; }
};

// A focused category takes the new node, a focused point hands over its parent, and a top-level
// point or no focus gives null.
TEST_F(TelWalkTest, ANewNodeGoesIntoTheFocusedPlace) {
  ui::TreeNode* a = cat("A");
  ui::TreeNode* inA = pt("inA", a);
  ui::TreeNode* top = pt("top");
  EXPECT_EQ(parentForNew(*tree_), nullptr) << "nothing focused";
  tree_->setFocusedNode(a);
  EXPECT_EQ(parentForNew(*tree_), a);
  tree_->setFocusedNode(inA);
  EXPECT_EQ(parentForNew(*tree_), a);
  tree_->setFocusedNode(top);
  EXPECT_EQ(parentForNew(*tree_), nullptr);
}

// Shift wins over every other key and Alt wins over Ctrl; with no key, the true column moves and
// the false column copies.
TEST_F(TelWalkTest, TheDropEffectFollowsEveryModifierCombination) {
  using ui::ssAlt, ui::ssCtrl, ui::ssShift;
  struct Case {
    ui::ShiftState shift;
    DropEffect self, other;
  } cases[] = {
      {0, DropEffect::Move, DropEffect::Copy},
      {ssAlt, DropEffect::Link, DropEffect::Link},
      {ssCtrl | ssAlt, DropEffect::Link, DropEffect::Link},
      {ssCtrl, DropEffect::Copy, DropEffect::Copy},
      {ssShift, DropEffect::Move, DropEffect::Move},
      {ssShift | ssCtrl, DropEffect::Move, DropEffect::Move},
      {ssShift | ssAlt, DropEffect::Move, DropEffect::Move},
      {ssShift | ssCtrl | ssAlt, DropEffect::Move, DropEffect::Move},
      {ui::ssLeft, DropEffect::Move, DropEffect::Copy},  // mouse buttons do not count
  };
  for (const Case& c : cases) {
    // The second argument picks the self column when true and the other column when false.
    EXPECT_EQ(dropEffect(c.shift, true), c.self) << c.shift;
    EXPECT_EQ(dropEffect(c.shift, false), c.other) << c.shift;
  }
  EXPECT_EQ(attachModeOf(ui::DropMode::Above), ui::AttachMode::InsertBefore);
  EXPECT_EQ(attachModeOf(ui::DropMode::On), ui::AttachMode::AddChildLast);
  EXPECT_EQ(attachModeOf(ui::DropMode::Below), ui::AttachMode::InsertAfter);
  EXPECT_EQ(attachModeOf(ui::DropMode::Nowhere), ui::AttachMode::Nowhere);
}

// Each case starts from the same tree, with p, q and q1 selected; q1 travels inside q rather than
// on its own.
TEST_F(TelWalkTest, DroppingTheSelectionCopiesOrMovesItInTreeOrder) {
  struct Case {
    const char* target;
    ui::DropMode mode;
    ui::ShiftState shift;
    const char* shape;
  } cases[] = {
      {"B", ui::DropMode::On, 0, "A(a1) B(b1 p q(q1))"},
      {"B", ui::DropMode::On, ui::ssCtrl, "A(a1) B(b1 p q(q1)) p q(q1)"},
      {"b1", ui::DropMode::Above, ui::ssAlt, "A(a1) B(p q(q1) b1)"},
      {"b1", ui::DropMode::Below, ui::ssShift, "A(a1) B(b1 p q(q1))"},
      {"A", ui::DropMode::Nowhere, 0, "A(a1) B(b1) p q(q1)"},
      {"q", ui::DropMode::On, 0, "A(a1) B(b1) q(q1 p)"},  // q into itself: refused
  };
  for (const Case& c : cases) {
    // Clearing first keeps one case's drop from reaching into the next.
    tree_->clear();
    ui::TreeNode* a = cat("A");
    pt("a1", a);
    ui::TreeNode* b = cat("B");
    pt("b1", b);
    tree_->setSelected(pt("p"), true);
    ui::TreeNode* q = cat("q");
    tree_->setSelected(q, true);
    tree_->setSelected(pt("q1", q), true);  // inside a selected node: goes with it
    // Dropping onto q itself leaves q in place and moves only p in as q's last child; Nowhere
    // changes nothing.
    dropSelection(*tree_, find(c.target), c.mode, c.shift);
    EXPECT_EQ(shape(), c.shape) << c.target << " " << static_cast<int>(c.mode) << " " << c.shift;
  }
}

// The match ignores case and takes any part of a point's name; the search starts after the given
// node and wraps past the end.
TEST_F(TelWalkTest, TheFindFieldFindsTheNextPointAndWraps) {
  ui::TreeNode* streets = cat("Grove Streets");  // a category is never a hit
  pt("Grove Street", streets);
  pt("Airport");
  pt("Old grove");
  pt("Gas");
  // A null start searches from the first node in tree order.
  ui::TreeNode* hit = findNextPoint(*tree_, nullptr, "grove");
  EXPECT_EQ(nameOf(hit), "Grove Street");
  hit = findNextPoint(*tree_, hit, "grove");
  EXPECT_EQ(nameOf(hit), "Old grove");
  hit = findNextPoint(*tree_, hit, "grove");
  EXPECT_EQ(nameOf(hit), "Grove Street") << "wraps to the start";
  EXPECT_EQ(findNextPoint(*tree_, nullptr, "beach"), nullptr);
  // The only match is the start node itself, found again after a full lap.
  EXPECT_EQ(nameOf(findNextPoint(*tree_, find("Gas"), "GAS")), "Gas") << "itself, after a lap";
  tree_->clear();
  EXPECT_EQ(findNextPoint(*tree_, nullptr, "grove"), nullptr);
}

// A null category steps over the top-level points and passes C over; a null start gives the first
// point forwards or the last backwards, and each end wraps to the other.
TEST_F(TelWalkTest, PointStepsWrapAndPassCategoriesOver) {
  pt("p1");
  cat("C");
  pt("p2");
  pt("p3");
  std::vector<std::string> forward, backward;
  const ui::TreeNode* at = nullptr;
  for (int i = 0; i < 4; ++i) forward.push_back(nameOf(at = stepPoint(*tree_, nullptr, at, true)));
  at = nullptr;
  for (int i = 0; i < 4; ++i)
    backward.push_back(nameOf(at = stepPoint(*tree_, nullptr, at, false)));
  EXPECT_EQ(forward, (std::vector<std::string>{"p1", "p2", "p3", "p1"}));
  EXPECT_EQ(backward, (std::vector<std::string>{"p3", "p2", "p1", "p3"}));
}

// A category holding only categories, or nothing at all, gives null in either direction.
TEST_F(TelWalkTest, ACategoryWithoutPointsGivesNoPointAndEnds) {
  ui::TreeNode* only = cat("Only categories");
  cat("x", only);
  cat("y", only);
  ui::TreeNode* empty = cat("Empty");
  EXPECT_EQ(stepPoint(*tree_, only, nullptr, true), nullptr);
  EXPECT_EQ(stepPoint(*tree_, only, nullptr, false), nullptr);
  EXPECT_EQ(stepPoint(*tree_, empty, nullptr, true), nullptr);
  EXPECT_EQ(stepPoint(*tree_, nullptr, nullptr, true), nullptr) << "the top level: categories only";
}

// Categories follow tree order, nested ones included, and null stands for the top level between
// the last category and the first.
TEST_F(TelWalkTest, CategoryStepsCycleThroughTheTopLevelAndEveryCategory) {
  ui::TreeNode* a = cat("A");
  pt("a1", a);
  cat("A2", a);
  pt("p");
  cat("B");
  auto walk = [&](bool forwards, int steps) {
    std::vector<std::string> out;
    const ui::TreeNode* at = nullptr;
    for (int i = 0; i < steps; ++i) {
      at = stepCategory(*tree_, at, forwards);
      // categoryPath joins the names from the top with a backslash after each one, so A2 inside A
      // reads "A\A2\".
      out.push_back(at ? categoryPath(at) : "[top]");
    }
    return out;
  };
  EXPECT_EQ(walk(true, 5), (std::vector<std::string>{"A\\", "A\\A2\\", "B\\", "[top]", "A\\"}));
  EXPECT_EQ(walk(false, 5), (std::vector<std::string>{"B\\", "A\\A2\\", "A\\", "[top]", "B\\"}));
}

}  // namespace
}  // namespace quarnel
