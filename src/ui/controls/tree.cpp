#include "ui/controls/tree.h"

#include <algorithm>

namespace ui {

int TreeNode::index() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

int TreeNode::level() const {
  int level = -1;
  for (const TreeNode* n = parent_; n; n = n->parent_) ++level;
  return level;
}

Tree::Tree(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

Tree::~Tree() = default;

TreeNode* Tree::add(TreeNode* parent, std::string text, std::any data) {
  TreeNode* p = parent ? parent : &root_;
  return insert(parent, p->childCount(), std::move(text), std::move(data));
}

TreeNode* Tree::insert(TreeNode* parent, int index, std::string text, std::any data) {
  TreeNode* p = parent ? parent : &root_;
  auto node = std::make_unique<TreeNode>();
  node->text = std::move(text);
  node->data = std::move(data);
  node->parent_ = p;
  TreeNode* raw = node.get();
  index = std::clamp(index, 0, p->childCount());
  p->children_.insert(p->children_.begin() + index, std::move(node));
  notify(Change::Items);
  return raw;
}

void Tree::move(TreeNode* node, TreeNode* newParent, int index) {
  TreeNode* target = newParent ? newParent : &root_;
  for (TreeNode* n = target; n; n = n->parent_)
    if (n == node) return;  // into its own subtree: refused
  auto& from = node->parent_->children_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == node; });
  std::unique_ptr<TreeNode> owned = std::move(*it);
  from.erase(it);
  index = std::clamp(index, 0, target->childCount());
  owned->parent_ = target;
  target->children_.insert(target->children_.begin() + index, std::move(owned));
  notify(Change::Items);
}

void Tree::forget(TreeNode* node) {
  for (TreeNode* n = focused_; n; n = n->parent_)
    if (n == node) {
      focused_ = nullptr;
      break;
    }
}

void Tree::remove(TreeNode* node) {
  forget(node);
  auto& siblings = node->parent_->children_;
  siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                              [&](auto& p) { return p.get() == node; }));
  notify(Change::Items);
}

void Tree::clear() {
  focused_ = nullptr;
  root_.children_.clear();
  notify(Change::Items);
}

int Tree::totalCount() const {
  int n = 0;
  for (TreeNode* node = first(); node; node = next(node)) ++n;
  return n;
}

TreeNode* Tree::first() const { return root_.children_.empty() ? nullptr : root_.children_[0].get(); }

TreeNode* Tree::nextSibling(const TreeNode* node) const {
  const TreeNode* p = node->parent_;
  if (!p) return nullptr;
  auto i = static_cast<std::size_t>(node->index()) + 1;
  return i < p->children_.size() ? p->children_[i].get() : nullptr;
}

TreeNode* Tree::next(const TreeNode* node) const {
  if (!node->children_.empty()) return node->children_[0].get();
  for (const TreeNode* n = node; n && n != &root_; n = n->parent_)
    if (TreeNode* s = nextSibling(n)) return s;
  return nullptr;
}

void Tree::setExpanded(TreeNode* node, bool expanded) {
  if (node->expanded_ != expanded) node->expanded_ = expanded, notify(Change::Items);
}

void Tree::setFocusedNode(TreeNode* node) {
  if (node == focused_) return;
  focused_ = node;
  notify(Change::State);
  if (onFocusChanged) onFocusChanged(*this, node);
}

void Tree::setSelected(TreeNode* node, bool selected) {
  if (node->selected_ == selected) return;
  node->selected_ = selected;
  notify(Change::State);
  if (onNodeChange) onNodeChange(*this, node);
}

void Tree::clearSelection() {
  for (TreeNode* n = first(); n; n = next(n))
    if (n->selected_) setSelected(n, false);
}

std::vector<TreeNode*> Tree::selectedNodes() const {
  std::vector<TreeNode*> out;
  for (TreeNode* n = first(); n; n = next(n))
    if (n->selected_) out.push_back(n);
  return out;
}

void Tree::userSelect(TreeNode* node, bool extend) {
  if (!acceptsInput()) return;
  focusForUser();
  runGuarded([&] {
    if (!(extend && multiSelect)) {
      for (TreeNode* n = first(); n; n = next(n))
        if (n != node && n->selected_) setSelected(n, false);
    }
    if (node) {
      setSelected(node, extend && multiSelect ? !node->selected_ : true);
      setFocusedNode(node);
    }
  });
  mouse(onMouseDown, MouseButton::Left, ssLeft);
  runGuarded([this] { click(); });
  mouse(onMouseUp, MouseButton::Left, 0);
}

}  // namespace ui
