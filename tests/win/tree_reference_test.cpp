// The teleporter's tree under the window system against the reference multi-select tree
// (unit/tree_reference.h): shorter seeded runs of the player's operations through real input
// (clicks with Ctrl and Shift, right clicks and the popup menu, keys, typing into the tree,
// the find field, the caption editor, the buttons, drags, the [+] and [-]). After every step
// the tree holds what the reference holds, and its window draws selected, focused and open
// what the tree holds.
//
// scripts/test runs the seeds of kSeeds; others on demand:
//   QUARNEL_TREE_SEEDS=<seed>[,<seed>...] wine win_tests.exe --gtest_filter='*WinTreeReference*'
// a run of seeds as <first>-<last> (600-629: the seeds 600 to 629). Each test is named after
// its seed.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawn_tree.h"
#include "platform/win32/wstr.h"
#include "player_input.h"
#include "seed_runs.h"
#include "teleporter_window.h"
#include "unit/tree_reference.h"

namespace {

using plat::win32::widen;
using quarnel::telfrm;

// Seeds 500, 501 and 515 close categories with open ones inside closed ones (Collapse All),
// which once left the window drawing rows it did not hold.
const unsigned kSeeds[] = {1, 2, 3, 500, 501, 515};

std::vector<unsigned> plannedSeeds() {
  const char* asked = std::getenv("QUARNEL_TREE_SEEDS");
  if (!asked || !*asked) return {std::begin(kSeeds), std::end(kSeeds)};
  std::vector<unsigned> seeds;
  wintest::forEachSeed(wintest::seedRuns(asked), [&](std::uint32_t seed, const auto&) {
    if (std::find(seeds.begin(), seeds.end(), seed) == seeds.end())  // each once: a test per seed
      seeds.push_back(seed);
  });
  return seeds;
}

class WinTreeReference : public wintest::TeleporterWindowTest,
                         public testing::WithParamInterface<unsigned> {
 protected:
  ui::TreeNode* nodeAt(int index) {
    ui::TreeNode* n = telfrm->Tree.first();
    for (int i = 0; n && i < index; ++i) n = telfrm->Tree.next(n);
    return index < 0 ? nullptr : n;
  }
  // Keys go to the tree: the player tabs into it when another control has the focus.
  void focusTree() {
    if (GetFocus() == treeWindow()) return;
    SetFocus(treeWindow());
    pump(50);
  }
  // The node's row within the tree's client area, as the player scrolls to it; away from the
  // edges, where a drag scrolls the tree, when `forDrag`.
  bool inView(const ui::TreeNode* node, bool forDrag = false) {
    SendMessageW(treeWindow(), TVM_ENSUREVISIBLE, 0,
                 reinterpret_cast<LPARAM>(wintest::itemOf(treeWindow(), node)));
    pump(30);
    return rowFits(node, forDrag);
  }
  bool rowFits(const ui::TreeNode* node, bool forDrag) {
    RECT r = wintest::captionOnScreen(treeWindow(), node), client{};
    GetClientRect(treeWindow(), &client);
    MapWindowPoints(treeWindow(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int margin = forDrag ? 10 : 0;
    return r.bottom > r.top && r.top >= client.top + margin && r.bottom <= client.bottom - margin;
  }
  void endEditor(const reftree::Op& op) {
    if (!telfrm->Tree.editingNode()) return;
    pump(50);
    switch (op.end) {
      case reftree::EditEnd::enter: return type(widen(op.newName).c_str(), VK_RETURN);
      case reftree::EditEnd::escape: return press(VK_ESCAPE);
      case reftree::EditEnd::empty:
        press(VK_BACK);
        return press(VK_RETURN);
    }
  }
  // A drag from `from`'s caption to `to`'s row, at its top, middle or bottom as `mode` says,
  // Ctrl pressed before the release for a copy.
  void drag(const ui::TreeNode* from, const ui::TreeNode* to, ui::DropMode mode, bool copy) {
    pump(GetDoubleClickTime() + 50);
    const RECT source = wintest::captionOnScreen(treeWindow(), from);
    const RECT target = wintest::captionOnScreen(treeWindow(), to);
    const POINT start = wintest::centreOf(source);
    POINT end = wintest::centreOf(target);
    if (mode == ui::DropMode::Above) end.y = target.top + 1;
    if (mode == ui::DropMode::Below) end.y = target.bottom - 2;
    wintest::pointerTo(start);
    wintest::mouseButton(MOUSEEVENTF_LEFTDOWN);
    for (int i = 1; i <= 4; ++i)
      wintest::pointerTo({start.x + (end.x - start.x) * i / 4, start.y + (end.y - start.y) * i / 4});
    if (copy) wintest::keyStroke(VK_CONTROL, true, false);
    wintest::mouseButton(MOUSEEVENTF_LEFTUP);
    if (copy) wintest::keyStroke(VK_CONTROL, false, true);
    pump(250);
  }

  // The operation by the player's hand; false when it cannot be done as picked (a drag whose
  // rows do not both show away from the edges, or onto the node it starts on).
  bool perform(const reftree::Op& op) {
    using reftree::OpKind;
    ui::TreeNode* n = nodeAt(op.node);
    switch (op.kind) {
      case OpKind::click:
      case OpKind::ctrlClick:
      case OpKind::shiftClick:
      case OpKind::ctrlShiftClick: {
        if (!inView(n)) return false;
        const bool ctrl = op.kind == OpKind::ctrlClick || op.kind == OpKind::ctrlShiftClick;
        const bool shift = op.kind == OpKind::shiftClick || op.kind == OpKind::ctrlShiftClick;
        if (ctrl && shift)
          click(n, {VK_CONTROL, VK_SHIFT});
        else if (ctrl || shift)
          click(n, {static_cast<WORD>(ctrl ? VK_CONTROL : VK_SHIFT)});
        else
          click(n);
        return true;
      }
      case OpKind::rightClick:
        if (!inView(n)) return false;
        rightClick(n, static_cast<int>(op.menu) - 1);  // Delete, Rename, Expand All, Collapse All
        endEditor(op);
        return true;
      case OpKind::key:
        focusTree();
        if (op.ctrl && op.shift)
          press(static_cast<WORD>(op.vk), {VK_CONTROL, VK_SHIFT});
        else if (op.ctrl || op.shift)
          press(static_cast<WORD>(op.vk), {static_cast<WORD>(op.ctrl ? VK_CONTROL : VK_SHIFT)});
        else
          press(static_cast<WORD>(op.vk));
        return true;
      case OpKind::typeAhead:
        focusTree();
        // A search of its own: the last one's keys are older than the search's pause.
        while (GetTickCount() - lastTyped_ <= telfrm->Tree.incrementalSearchTimeout + 100) pump(20);
        type(widen(op.text).c_str());
        lastTyped_ = GetTickCount();
        return true;
      case OpKind::find:
        fill(telfrm->sred, widen(op.text).c_str());
        press(VK_RETURN);
        return true;
      case OpKind::f2:
        focusTree();
        press(VK_F2);
        endEditor(op);
        return true;
      case OpKind::deleteButton: click(telfrm->delbtn); return true;
      case OpKind::addPoint:
        fill(telfrm->nameed, widen(op.text).c_str());
        click(op.toRoot ? telfrm->rootbtn : telfrm->addbtn);
        endEditor(op);
        return true;
      case OpKind::addCategory:
        click(op.toRoot ? telfrm->catrootbtn : telfrm->addcatbtn);
        endEditor(op);
        return true;
      case OpKind::drag: {
        ui::TreeNode* to = nodeAt(op.target);
        if (n == to || !inView(n, true) || !inView(to, true) || !rowFits(n, true)) return false;
        drag(n, to, op.mode, op.copy);
        return true;
      }
      case OpKind::toggle:
        if (!inView(n)) return false;
        clickButton(n);
        return true;
    }
    return false;
  }

  DWORD lastTyped_ = 0;
};

TEST_P(WinTreeReference, EveryStepLeavesTheTreeAsTheReference) {
  constexpr int kSteps = 40;
  reftree::Model ref;
  reftree::Ops ops(GetParam());
  ops.build(ref);
  reftree::addItems(ref.root(), telfrm->Tree, nullptr);
  telfrm->UpdateCount();
  telfrm->UpdateButtons();
  pump(100);
  fill(telfrm->xed, L"1");
  fill(telfrm->yed, L"2");
  fill(telfrm->zed, L"3");
  std::vector<std::string> done;
  int step = 1;
  for (int tries = 0; step <= kSteps && tries < 10 * kSteps; ++tries) {
    const reftree::Op op = ops.next(ref);
    const std::string what = reftree::describe(op, ref);
    if (!perform(op)) continue;
    done.push_back(std::to_string(step) + ". " + what);
    reftree::apply(ref, op);
    std::vector<std::string> faults = reftree::differences(ref, telfrm->Tree);
    for (const std::string& fault : wintest::windowFaults(treeWindow(), telfrm->Tree))
      faults.push_back("the window: " + fault);
    if (!faults.empty()) {
      std::string report;
      for (const std::string& line : done) report += "  " + line + "\n";
      for (const std::string& fault : faults) report += "  -> " + fault + "\n";
      FAIL() << "seed " << GetParam() << ", step " << step << ":\n" << report;
    }
    ++step;
  }
  // A run that could do few of its steps as picked tested little.
  EXPECT_GT(step, kSteps) << "seed " << GetParam() << ": " << step - 1 << " of " << kSteps
                          << " steps done in " << 10 * kSteps << " tries";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WinTreeReference, testing::ValuesIn(plannedSeeds()),
                         [](const testing::TestParamInfo<unsigned>& seed) {
                           return "seed" + std::to_string(seed.param);
                         });

}  // namespace
