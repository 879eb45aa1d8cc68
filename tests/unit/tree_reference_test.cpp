// The teleporter's tree against a reference multi-select tree (tree_reference.h): seeded runs
// of the player's operations, each applied to the reference and through the program's own
// user API to the window's tree (clicks, the right click and its menu, keys, typing, the find
// field, the caption editor, the buttons, drags), compared after every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_fixture.h"
#include "tools/teleporter/teleporter.h"
#include "tree_reference.h"

namespace quarnel::test {
namespace {

class TreeReferenceRun : public ::test::ProgramTest, public testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    t = telfrm;
    t->show();
  }

  ui::TreeNode* nodeAt(int index) {
    ui::TreeNode* n = t->Tree.first();
    for (int i = 0; n && i < index; ++i) n = t->Tree.next(n);
    return index < 0 ? nullptr : n;
  }

  void endEditor(const reftree::Op& op) {
    if (!t->Tree.editingNode()) return;
    switch (op.end) {
      case reftree::EditEnd::enter: return t->Tree.endEdit(op.newName);
      case reftree::EditEnd::escape: return t->Tree.cancelEdit();
      case reftree::EditEnd::empty: return t->Tree.endEdit("");
    }
  }

  // The operation as the player's keys and clicks reach the teleporter.
  void perform(const reftree::Op& op) {
    using reftree::OpKind;
    ui::Tree& tree = t->Tree;
    ui::TreeNode* n = nodeAt(op.node);
    switch (op.kind) {
      case OpKind::click: return tree.userSelect(n);
      case OpKind::ctrlClick: return tree.userSelect(n, true);
      case OpKind::shiftClick: return tree.userSelectRange(n);
      case OpKind::ctrlShiftClick: return tree.userSelectRange(n, true);
      case OpKind::rightClick: {
        tree.userRightClick(n);
        ui::MenuItem* items[] = {nullptr, &t->mdelbtn, &t->mrenbtn, &t->get<ui::MenuItem>("mexpbtn"),
                                 &t->get<ui::MenuItem>("mcollbtn")};
        if (ui::MenuItem* item = items[static_cast<int>(op.menu)]) item->userClick();
        return endEditor(op);
      }
      case OpKind::key:
        return tree.userKeyDown(op.vk, (op.shift ? ui::ssShift : 0) | (op.ctrl ? ui::ssCtrl : 0));
      case OpKind::typeAhead:
        sim_->advance(tree.incrementalSearchTimeout);  // a search of its own
        for (char c : op.text)
          if (const char32_t passed = tree.userKeyPress(static_cast<unsigned char>(c)))
            tree.userSearchKey(passed);
        return;
      case OpKind::find:
        t->sred.userSetText(op.text);
        t->sred.userKeyPress(U'\r');
        return;
      case OpKind::f2:
        tree.userKeyDown(reftree::kF2);
        return endEditor(op);
      case OpKind::deleteButton: return t->delbtn.userClick();
      case OpKind::addPoint:
        t->nameed.userSetText(op.text);
        t->xed.userSetText("1");
        t->yed.userSetText("2");
        t->zed.userSetText("3");
        (op.toRoot ? t->rootbtn : t->addbtn).userClick();
        return endEditor(op);
      case OpKind::addCategory:
        (op.toRoot ? t->catrootbtn : t->addcatbtn).userClick();
        return endEditor(op);
      case OpKind::drag:
        if (!n->selected()) tree.userSelect(n);  // a drag takes the node it starts on
        tree.userDragDrop(nodeAt(op.target), op.mode, op.copy ? ui::ssCtrl : 0);
        return;
      case OpKind::toggle: return tree.userSetExpanded(n, !n->expanded());
    }
  }

  Ttelfrm* t = nullptr;
};

// Every step of the run leaves the tree as the reference: the first that does not fails the
// seed, with the steps that led there (the run repeats from the seed).
TEST_P(TreeReferenceRun, EveryStepLeavesTheTreeAsTheReference) {
  constexpr int kSteps = 300;
  reftree::Model ref;
  reftree::Ops ops(GetParam());
  ops.build(ref);
  reftree::addItems(ref.root(), t->Tree, nullptr);
  t->UpdateCount();
  t->UpdateButtons();
  std::vector<std::string> done;
  for (int step = 1; step <= kSteps; ++step) {
    const reftree::Op op = ops.next(ref);
    done.push_back(std::to_string(step) + ". " + reftree::describe(op, ref));
    perform(op);
    reftree::apply(ref, op);
    const std::vector<std::string> faults = reftree::differences(ref, t->Tree);
    if (faults.empty()) continue;
    std::string report;
    for (std::size_t i = done.size() > 25 ? done.size() - 25 : 0; i < done.size(); ++i)
      report += "  " + done[i] + "\n";
    for (const std::string& fault : faults) report += "  -> " + fault + "\n";
    FAIL() << "seed " << GetParam() << ", step " << step << ":\n" << report;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TreeReferenceRun, testing::Range(1u, 41u));

}  // namespace
}  // namespace quarnel::test
