// A tree of nodes (in place of the tree-view component): nodes with a record of the owner's,
// one or more columns under an optional header, captions from an event or the node's own
// text, sorting by a compare event, caption editing, drag and drop of the selected nodes,
// incremental search, hints, and the keys that move the focus and open and close nodes.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/control.h"

namespace ui {

class Tree;

class TreeNode {
 public:
  std::string text;  // the caption when the tree has no OnGetText

  TreeNode* parent() const { return parent_; }
  const std::vector<std::unique_ptr<TreeNode>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  TreeNode* child(int i) const { return children_.at(i).get(); }
  int index() const;  // among its siblings
  int level() const;  // 0 for a root node
  bool expanded() const { return expanded_; }
  bool selected() const { return selected_; }
  // `ancestor` is this node or lies on its path to the root.
  bool isInside(const TreeNode* ancestor) const;

  // The node's record. Taken for a change (the non-const `as`), it has its tree drawn anew,
  // so that a handler that edits records shows its edit without a word to the window.
  template <class T>
  T* as() {
    T* record = std::any_cast<T>(&data_);
    if (record) recordTaken();
    return record;
  }
  template <class T>
  const T* as() const {
    return std::any_cast<T>(&data_);
  }

 private:
  friend class Tree;
  void recordTaken();
  Tree* tree_ = nullptr;
  std::any data_;
  TreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children_;
  bool expanded_ = false, selected_ = false;
};

enum class SortDirection { Ascending, Descending };
// Where a drop lands relative to the node under the mouse.
enum class DropMode { Nowhere, Above, On, Below };
// Where a copied or moved node goes relative to its target.
enum class AttachMode { Nowhere, InsertBefore, InsertAfter, AddChildLast };

struct TreeColumn {
  std::string text;
  int width = 100;
};

class Tree : public Control {
 public:
  using NodeEvent = std::function<void(Component& sender, TreeNode* node)>;
  // < 0: a goes before b, 0: equal, > 0: a goes after b, in a sort in `direction` (a rule
  // that does not depend on the direction returns its ascending result reversed).
  using CompareEvent = std::function<int(Tree& sender, const TreeNode* a, const TreeNode* b,
                                         int column, SortDirection direction)>;
  using GetTextEvent =
      std::function<void(Tree& sender, const TreeNode* node, int column, std::string& text)>;
  using GetHintEvent = std::function<void(Tree& sender, const TreeNode* node, std::string& hint)>;
  using GetImageEvent = std::function<void(Tree& sender, const TreeNode* node, int& index)>;
  using EditingEvent = std::function<void(Tree& sender, TreeNode* node, bool& allowed)>;
  using NewTextEvent =
      std::function<void(Tree& sender, TreeNode* node, int column, const std::string& text)>;
  using DragOverEvent = std::function<void(Tree& sender, Tree* source, TreeNode* target,
                                           DropMode mode, ShiftState shift, bool& accept)>;
  using DragDropEvent = std::function<void(Tree& sender, Tree* source, TreeNode* target,
                                           DropMode mode, ShiftState shift)>;
  // 0: the node matches the typed text.
  using SearchEvent =
      std::function<void(Tree& sender, const TreeNode* node, const std::string& text, int& result)>;
  using HeaderClickEvent = std::function<void(Tree& sender, int column, MouseButton button)>;

  Tree(Form& owner, std::string name, Control* parent = nullptr);
  ~Tree() override;

  // Roots are the children of an invisible root node.
  const std::vector<std::unique_ptr<TreeNode>>& roots() const { return root_.children(); }
  // Adds a node as the last child of `parent` (nullptr: a root node).
  TreeNode* add(TreeNode* parent, std::string text, std::any data = {});
  TreeNode* insert(TreeNode* parent, int index, std::string text, std::any data = {});
  void remove(TreeNode* node);
  void clear();
  int totalCount() const;

  // Walk in display order (depth first, parents before children).
  TreeNode* first() const;
  TreeNode* last() const;  // the last node in display order (the deepest last child)
  TreeNode* next(const TreeNode* node) const;
  TreeNode* previous(const TreeNode* node) const;
  TreeNode* nextSibling(const TreeNode* node) const;
  TreeNode* previousSibling(const TreeNode* node) const;

  // Closing a node takes the nodes it hides out of the selection; a focus or anchor among
  // them moves to the node (nodes moved into a closed one likewise). A node focused or
  // selected, by the user or by code, opens its parents: nothing hidden is ever either.
  void setExpanded(TreeNode* node, bool expanded);
  void setAllExpanded(bool expanded);  // every node that has children
  TreeNode* focusedNode() const { return focused_; }
  // Runs OnFocusChanged when it changes. The anchor of Shift selections follows the focus
  // wherever it goes (a click, a key, a search, code), and stays only for a Shift selection.
  void setFocusedNode(TreeNode* node);
  void setSelected(TreeNode* node, bool selected);  // runs OnChange when it changes
  void clearSelection();
  std::vector<TreeNode*> selectedNodes() const;
  // The selected nodes that lie under no other selected node: what a move, copy or deletion
  // of the selection takes (each with its subtree).
  std::vector<TreeNode*> topSelectedNodes() const;
  int selectedCount() const;
  bool multiSelect = false;
  // An extended selection keeps to the level of the nodes already selected: the user's Ctrl
  // click on a node of another level changes neither the selection nor the focus.
  bool levelSelectConstraint = false;

  // --- Copy and move, with whole subtrees -------------------------------------------------
  // A copy of `node` (records, captions and expanded states; nothing selected) placed by
  // `mode` relative to `target` in `this` tree; nullptr target with AddChildLast: a root.
  // Returns the copy, nullptr for AttachMode::Nowhere.
  TreeNode* copyTo(const TreeNode& node, TreeNode* target, AttachMode mode);
  // Moves `node` of this tree; false when refused (Nowhere, into its own subtree).
  bool moveTo(TreeNode* node, TreeNode* target, AttachMode mode);
  // Deletes the selected nodes with their subtrees.
  void deleteSelected();

  // --- Update bracket: changes are shown once, at the outermost end -----------------------
  void beginUpdate() { ++updating_; }
  void endUpdate();
  bool updating() const { return updating_ > 0; }
  // The bracket for a scope: ended however the scope is left, a throw included.
  class UpdateScope {
   public:
    explicit UpdateScope(Tree& tree) : tree_(tree) { tree_.beginUpdate(); }
    ~UpdateScope() { tree_.endUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

   private:
    Tree& tree_;
  };

  // --- Columns, header and sorting --------------------------------------------------------
  // No columns: one unnamed column and no header.
  const std::vector<TreeColumn>& columns() const { return columns_; }
  void setColumns(std::vector<TreeColumn> columns);
  bool headerVisible() const { return headerVisible_; }
  void setHeaderVisible(bool visible);
  int sortColumn() const { return sortColumn_; }
  SortDirection sortDirection() const { return sortDirection_; }
  void setSortColumn(int column);
  void setSortDirection(SortDirection direction);
  // Sorts the children of `parent` (nullptr: the roots) by OnCompareNodes, and with `deep`
  // every level below. Equal nodes keep their order. Without OnCompareNodes the captions of
  // `column` compare, reversed for a descending sort.
  void sort(TreeNode* parent, int column, SortDirection direction, bool deep = true);
  void sortTree() { sort(nullptr, sortColumn_, sortDirection_, true); }

  // --- Captions, images, hints ------------------------------------------------------------
  std::string nodeText(const TreeNode* node, int column = 0) const;
  std::string nodeHint(const TreeNode* node) const;  // empty: no hint
  int imageIndex(const TreeNode* node) const;        // -1: no image
  // Brings `node` into view: its parents are expanded, and the window scrolls to it once.
  void scrollIntoView(TreeNode* node);
  // The node to scroll to since the last call, then none: a view shows it once and forgets
  // it, so that a later repaint leaves alone what the player opened or closed since.
  TreeNode* takeScrollTarget() { return std::exchange(scrollTarget_, nullptr); }
  bool shown(const TreeNode* node) const;               // every parent open

  // --- Caption editing ----------------------------------------------------------------------
  bool editable = false;
  // Starts editing the caption of `node` (focusing it) when the tree is editable and
  // OnEditing allows it; false otherwise.
  bool editNode(TreeNode* node);
  TreeNode* editingNode() const { return editing_; }
  // The editor closes with `text` (Enter): OnNewText when the text changed, then OnEdited.
  void endEdit(const std::string& text);
  // The editor closes without taking its text (Escape, focus lost): OnEditCancelled.
  void cancelEdit();

  // --- Events -------------------------------------------------------------------------------
  // OnChange of the tree: a node's selection changed; OnFocusChanged: the focused node.
  NodeEvent onNodeChange, onFocusChanged;
  CompareEvent onCompareNodes;
  GetTextEvent onGetText;
  GetHintEvent onGetHint;
  GetImageEvent onGetImageIndex;
  EditingEvent onEditing;
  NewTextEvent onNewText;
  NodeEvent onEdited, onEditCancelled;
  DragOverEvent onDragOver;
  DragDropEvent onDragDrop;
  SearchEvent onIncrementalSearch;
  HeaderClickEvent onHeaderClick;

  // --- User actions (the runner and the Win32 view) -----------------------------------------
  // The user clicks `node` (nullptr: empty space): it becomes the focused and only selected
  // node (`extend`: added to the selection).
  void userSelect(TreeNode* node, bool extend = false);
  // The user's Shift click onto `node`: the shown nodes from the anchor (anchorNode) to
  // `node` become the selection (`add`, with Ctrl: join it), `node` the focused one. A
  // single-select tree, or no anchor: a plain click.
  void userSelectRange(TreeNode* node, bool add = false);
  // Where the next Shift selection starts: the focused node as it was before the Shift
  // selections since (nullptr: none; a Shift click is then a plain one).
  TreeNode* anchorNode() const { return anchor_; }
  // The user's right click on `node` (nullptr: empty space): a node outside the selection
  // becomes the focused and only selected one, a selected node keeps the selection and takes
  // the focus; then the popup menu opens.
  void userRightClick(TreeNode* node);
  using Control::userRightClick;
  // The user opens or closes `node` (its button, a double click).
  void userSetExpanded(TreeNode* node, bool expanded);
  // The keys the tree acts on itself, whatever OnKeyDown left of them: F2, and the moves of the
  // focus and the opening and closing of nodes (the arrows, Home, End, and + and - of the
  // number pad). A window of the tree leaves them to the model.
  static bool ownKey(int key, ShiftState shift);
  // The user drags the selected nodes and drops them onto `target` at `mode` with the
  // modifier keys `shift`: OnDragOver decides, then OnDragDrop acts. False when refused.
  bool userDragDrop(TreeNode* target, DropMode mode, ShiftState shift = 0);
  // A character typed while the tree has the focus: it extends the search text while less
  // than incrementalSearchTimeout ms pass between keys, else starts a new one; the first
  // node in display order (collapsed parents included) that OnIncrementalSearch matches
  // becomes the focused and only selected node.
  void userSearchKey(char32_t key);
  unsigned incrementalSearchTimeout = 2000;
  const std::string& searchText() const { return searchText_; }
  void userHeaderClick(int column, MouseButton button = MouseButton::Left);

 protected:
  bool takesFocus() const override { return true; }
  void keyAction(int key, ShiftState shift) override;  // the keys of ownKey

 private:
  friend class TreeNode;
  void changed(Change what);    // notify, or remember it inside the update bracket
  void forget(TreeNode* node);  // clears the pointers into a subtree that is going away
  void place(std::unique_ptr<TreeNode> node, TreeNode* target, AttachMode mode);
  std::unique_ptr<TreeNode> copyOf(const TreeNode& node);
  std::unique_ptr<TreeNode> detach(TreeNode* node);
  void sortChildren(TreeNode& parent, int column, SortDirection direction, bool deep);
  void userPicked(const std::function<void()>& select);  // focus, selection, mouse events
  // What a click does to the selection and the focus (userSelect, userSelectRange), without
  // the mouse's events; a key's move does the same.
  void pick(TreeNode* node, bool extend);
  void pickRange(TreeNode* node, bool add);
  void keyMove(TreeNode* to, ShiftState shift);  // Up, Down, Home, End
  void moveFocus(TreeNode* node);                 // the anchor stays
  void showParents(TreeNode* node);
  void leaveHidden(TreeNode* top, bool withTop);  // `top`'s subtree went out of view
  TreeNode* nextShown(const TreeNode* node) const;
  TreeNode* previousShown(const TreeNode* node) const;
  TreeNode* lastShown() const;

  TreeNode root_;
  TreeNode* focused_ = nullptr;
  TreeNode* anchor_ = nullptr;  // where a Shift selection starts
  TreeNode* editing_ = nullptr;
  TreeNode* scrollTarget_ = nullptr;
  int updating_ = 0;
  unsigned pending_ = 0;  // Change bits noted inside the update bracket
  std::vector<TreeColumn> columns_;
  bool headerVisible_ = false;
  int sortColumn_ = -1;
  SortDirection sortDirection_ = SortDirection::Ascending;
  std::string searchText_;
  std::uint64_t lastSearchKey_ = 0;
};

}  // namespace ui
