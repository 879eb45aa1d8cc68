// The walks over a teleporter tree that the window and the coordinate-file rows make: where
// a new node goes, what a drop does, the find field's next hit, and the rows' steps from
// point to point and from category to category.
#pragma once

#include <string>

#include "ui/controls/tree.h"

namespace quarnel {

// The parent of a new node: the focused category, the parent of a focused point (nullptr at
// the top level), nullptr without a focused node.
ui::TreeNode* parentForNew(const ui::Tree& tree);

// What a drop of dragged nodes does by the modifier keys held: no key moves within the tree
// (copies from another); Alt, or Ctrl with Alt, links; Ctrl alone copies; any other
// combination moves.
enum class DropEffect { Copy, Move, Link };
DropEffect dropEffect(ui::ShiftState shift, bool sourceIsTarget);
// Above a node: before it; on it: its last child; below it: after it; elsewhere: nowhere.
ui::AttachMode attachModeOf(ui::DropMode mode);
// The selected nodes of `tree`, in tree order, each with its subtree, copied (Copy) or moved
// (Move and Link) to `target` as `mode` says. A node inside another selected node goes with
// it. False when nothing could go there.
bool dropSelection(ui::Tree& tree, ui::TreeNode* target, ui::DropMode mode, ui::ShiftState shift);

// The find field's search: from the node after `after` (the first node for nullptr), in tree
// order and wrapping around, at most as many steps as the tree has nodes, the first point
// whose name contains `text` (letters A-Z lowered). nullptr: no hit.
ui::TreeNode* findNextPoint(const ui::Tree& tree, const ui::TreeNode* after,
                            const std::string& text);

// The coordinate-file rows' step among the direct children of `category` (nullptr: the top
// level) from `current` (nullptr: none yet): the next point forwards, the previous one
// backwards, wrapping around and passing categories over. nullptr when the category holds
// no point.
ui::TreeNode* stepPoint(const ui::Tree& tree, const ui::TreeNode* category,
                        const ui::TreeNode* current, bool forwards);
// The rows' step from category to category: the cycle is the top level (nullptr), then the
// categories in tree order, then the top level again; backwards the other way round.
ui::TreeNode* stepCategory(const ui::Tree& tree, const ui::TreeNode* category, bool forwards);

}  // namespace quarnel
