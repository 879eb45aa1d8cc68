// A tree of nodes (in place of the tree-view component).
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/control.h"

namespace ui {

class Tree;

class TreeNode {
 public:
  std::string text;
  std::any data;  // the node's record

  TreeNode* parent() const { return parent_; }
  const std::vector<std::unique_ptr<TreeNode>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  TreeNode* child(int i) const { return children_.at(i).get(); }
  int index() const;  // among its siblings
  int level() const;  // 0 for a root node
  bool expanded() const { return expanded_; }
  bool selected() const { return selected_; }

  template <class T>
  T* as() { return std::any_cast<T>(&data); }

 private:
  friend class Tree;
  TreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children_;
  bool expanded_ = false, selected_ = false;
};

class Tree : public Control {
 public:
  using NodeEvent = std::function<void(Component& sender, TreeNode* node)>;

  Tree(Form& owner, std::string name, Control* parent = nullptr);
  ~Tree() override;

  // Roots are the children of an invisible root node.
  const std::vector<std::unique_ptr<TreeNode>>& roots() const { return root_.children(); }
  // Adds a node as the last child of `parent` (nullptr: a root node).
  TreeNode* add(TreeNode* parent, std::string text, std::any data = {});
  TreeNode* insert(TreeNode* parent, int index, std::string text, std::any data = {});
  // Moves `node` with its subtree to position `index` among the children of `newParent`.
  void move(TreeNode* node, TreeNode* newParent, int index);
  void remove(TreeNode* node);
  void clear();
  int totalCount() const;

  // Walk in display order (depth first, parents before children).
  TreeNode* first() const;
  TreeNode* next(const TreeNode* node) const;
  TreeNode* nextSibling(const TreeNode* node) const;

  void setExpanded(TreeNode* node, bool expanded);
  TreeNode* focusedNode() const { return focused_; }
  void setFocusedNode(TreeNode* node);  // runs OnFocusChanged when it changes
  void setSelected(TreeNode* node, bool selected);  // runs OnChange when it changes
  void clearSelection();
  std::vector<TreeNode*> selectedNodes() const;
  bool multiSelect = false;

  // OnChange of the tree: a node's selection changed; OnFocusChanged: the focused node.
  NodeEvent onNodeChange, onFocusChanged;

  // The user clicks `node` (nullptr: empty space): it becomes the focused and only selected
  // node (`extend`: added to the selection).
  void userSelect(TreeNode* node, bool extend = false);

 protected:
  bool takesFocus() const override { return true; }

 private:
  void forget(TreeNode* node);  // clears focus/selection pointing into a removed subtree
  TreeNode root_;
  TreeNode* focused_ = nullptr;
};

}  // namespace ui
