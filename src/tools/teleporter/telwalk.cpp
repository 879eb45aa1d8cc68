#include "tools/teleporter/telwalk.h"

#include <vector>

#include "tools/teleporter/telfields.h"
#include "tools/teleporter/teltree.h"

namespace quarnel {

ui::TreeNode* parentForNew(const ui::Tree& tree) {
  ui::TreeNode* focused = tree.focusedNode();
  if (!focused) return nullptr;
  if (isCategory(focused)) return focused;
  return focused->level() == 0 ? nullptr : focused->parent();
}

DropEffect dropEffect(ui::ShiftState shift, bool sourceIsTarget) {
  const ui::ShiftState keys = shift & (ui::ssShift | ui::ssCtrl | ui::ssAlt);
  if (keys == 0) return sourceIsTarget ? DropEffect::Move : DropEffect::Copy;
  if (keys == ui::ssAlt || keys == (ui::ssCtrl | ui::ssAlt)) return DropEffect::Link;
  if (keys == ui::ssCtrl) return DropEffect::Copy;
  return DropEffect::Move;
}

ui::AttachMode attachModeOf(ui::DropMode mode) {
  switch (mode) {
    case ui::DropMode::Above: return ui::AttachMode::InsertBefore;
    case ui::DropMode::On: return ui::AttachMode::AddChildLast;
    case ui::DropMode::Below: return ui::AttachMode::InsertAfter;
    default: return ui::AttachMode::Nowhere;
  }
}

bool dropSelection(ui::Tree& tree, ui::TreeNode* target, ui::DropMode mode, ui::ShiftState shift) {
  const ui::AttachMode attach = attachModeOf(mode);
  if (attach == ui::AttachMode::Nowhere || !target) return false;
  const DropEffect effect = dropEffect(shift, true);
  const std::vector<ui::TreeNode*> nodes = tree.topSelectedNodes();
  // Inserting after the target one by one would reverse them: each goes after the last one.
  ui::TreeNode* anchor = target;
  bool any = false;
  ui::Tree::UpdateScope update(tree);
  for (ui::TreeNode* n : nodes) {
    if (effect == DropEffect::Copy) {
      ui::TreeNode* copy = tree.copyTo(*n, anchor, attach);
      any = any || copy;
      if (copy && attach == ui::AttachMode::InsertAfter) anchor = copy;
    } else if (n != target && tree.moveTo(n, anchor, attach)) {
      any = true;
      if (attach == ui::AttachMode::InsertAfter) anchor = n;
    }
  }
  return any;
}

ui::TreeNode* findNextPoint(const ui::Tree& tree, const ui::TreeNode* after,
                            const std::string& text) {
  const int total = tree.totalCount();
  const ui::TreeNode* at = after;
  for (int step = 0; step < total; ++step) {
    ui::TreeNode* next = at ? tree.next(at) : nullptr;
    if (!next) next = tree.first();
    if (isPoint(next) && containsLowered(telData(next).Name, text)) return next;
    at = next;
  }
  return nullptr;
}

namespace {

const std::vector<std::unique_ptr<ui::TreeNode>>& childrenOf(const ui::Tree& tree,
                                                             const ui::TreeNode* category) {
  return category ? category->children() : tree.roots();
}

}  // namespace

ui::TreeNode* stepPoint(const ui::Tree& tree, const ui::TreeNode* category,
                        const ui::TreeNode* current, bool forwards) {
  const auto& kids = childrenOf(tree, category);
  const int count = static_cast<int>(kids.size());
  if (count == 0) return nullptr;
  int at = -1;
  if (current && current->parent() && &childrenOf(tree, category) == &current->parent()->children())
    at = current->index();
  for (int step = 0; step < count; ++step) {
    if (forwards)
      at = at < 0 || at + 1 >= count ? 0 : at + 1;
    else
      at = at <= 0 ? count - 1 : at - 1;
    ui::TreeNode* n = kids[static_cast<std::size_t>(at)].get();
    if (isPoint(n)) return n;
  }
  return nullptr;
}

ui::TreeNode* stepCategory(const ui::Tree& tree, const ui::TreeNode* category, bool forwards) {
  if (forwards) {
    for (ui::TreeNode* n = category ? tree.next(category) : tree.first(); n; n = tree.next(n))
      if (isCategory(n)) return n;
    return nullptr;
  }
  if (category == tree.first()) return nullptr;
  for (ui::TreeNode* n = category ? tree.previous(category) : tree.last(); n; n = tree.previous(n))
    if (isCategory(n)) return n;
  return nullptr;
}

}  // namespace quarnel
