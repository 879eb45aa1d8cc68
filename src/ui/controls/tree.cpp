/*
 * A tree of nodes owned by their parents through unique_ptr under a hidden root_, whose children
 * are the top-level nodes. Changes are reported through changed(), which, while an update is open,
 * collects the Change kinds as bits and sends each once when the last endUpdate closes it.
 * focused_, anchor_, editing_ and scrollTarget_ are raw pointers into the nodes, kept off removed
 * nodes by forget() and off hidden ones by leaveHidden(). Walks run in pre-order through next(),
 * or through nextShown() where collapsed subtrees are skipped; the user* methods check
 * acceptsInput() and run handlers under runGuarded.
 */
#include "ui/controls/tree.h"

#include <algorithm>

#include "platform/platform.h"
#include "ui/codepage.h"

namespace ui {

int TreeNode::index() const {
  // A node with no parent gives 0; -1 only if its parent does not list it.
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

int TreeNode::level() const {
  // Starts at -1 so the root_ step is not counted: a top-level node gives 0, its child 1.
  int level = -1;
  for (const TreeNode* n = parent_; n; n = n->parent_) ++level;
  return level;
}

void TreeNode::recordTaken() {
  if (tree_) tree_->changed(Change::Paint);
}

bool TreeNode::isInside(const TreeNode* ancestor) const {
  for (const TreeNode* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

Tree::Tree(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  root_.tree_ = this;
  setColor(clWindow);
}

Tree::~Tree() = default;

void Tree::changed(Change what) {
  if (updating_ > 0) {
    // One bit per Change value (value 3 sets 8), so a kind changed many times is sent once; Change
    // values must stay below the bit width of unsigned.
    pending_ |= 1u << static_cast<unsigned>(what);
    return;
  }
  notify(what);
}

void Tree::endUpdate() {
  // Nested updates count down; an endUpdate without an open update does nothing.
  if (updating_ == 0 || --updating_ > 0) return;
  // pending_ is emptied before notifying, and the kinds go out in ascending value order.
  unsigned pending = std::exchange(pending_, 0);
  for (unsigned bit = 0; pending; ++bit, pending >>= 1)
    if (pending & 1) notify(static_cast<Change>(bit));
}

TreeNode* Tree::add(TreeNode* parent, std::string text, std::any data) {
  TreeNode* p = parent ? parent : &root_;
  return insert(parent, p->childCount(), std::move(text), std::move(data));
}

TreeNode* Tree::insert(TreeNode* parent, int index, std::string text, std::any data) {
  TreeNode* p = parent ? parent : &root_;
  auto node = std::make_unique<TreeNode>();
  node->text = std::move(text);
  node->data_ = std::move(data);
  node->tree_ = this;
  node->parent_ = p;
  TreeNode* raw = node.get();
  // Out-of-range positions are clamped: with 3 children, -5 inserts first and 99 last.
  index = std::clamp(index, 0, p->childCount());
  p->children_.insert(p->children_.begin() + index, std::move(node));
  changed(Change::Items);
  return raw;
}

std::unique_ptr<TreeNode> Tree::detach(TreeNode* node) {
  // The node must have a parent; no notification is sent and the caller owns the result.
  auto& from = node->parent_->children_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == node; });
  std::unique_ptr<TreeNode> owned = std::move(*it);
  from.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Tree::forget(TreeNode* node) {
  // Any pointer into the subtree, the node itself included, is cleared.
  if (focused_ && focused_->isInside(node)) focused_ = nullptr;
  if (anchor_ && anchor_->isInside(node)) anchor_ = nullptr;
  if (editing_ && editing_->isInside(node)) editing_ = nullptr;
  if (scrollTarget_ && scrollTarget_->isInside(node)) scrollTarget_ = nullptr;
}

void Tree::remove(TreeNode* node) {
  forget(node);
  // The unique_ptr from detach is dropped here, destroying the subtree, which is why forget runs
  // first; selected nodes in it raise no OnNodeChange.
  detach(node);
  changed(Change::Items);
}

void Tree::clear() {
  focused_ = anchor_ = editing_ = scrollTarget_ = nullptr;
  root_.children_.clear();
  changed(Change::Items);
}

int Tree::totalCount() const {
  int n = 0;
  for (TreeNode* node = first(); node; node = next(node)) ++n;
  return n;
}

TreeNode* Tree::first() const {
  return root_.children_.empty() ? nullptr : root_.children_[0].get();
}

TreeNode* Tree::last() const {
  // The last node in pre-order is the deepest last descendant, expanded or not; an empty tree
  // gives null.
  const TreeNode* n = &root_;
  while (!n->children_.empty()) n = n->children_.back().get();
  return n == &root_ ? nullptr : const_cast<TreeNode*>(n);
}

TreeNode* Tree::nextSibling(const TreeNode* node) const {
  const TreeNode* p = node->parent_;
  if (!p) return nullptr;
  auto i = static_cast<std::size_t>(node->index()) + 1;
  return i < p->children_.size() ? p->children_[i].get() : nullptr;
}

TreeNode* Tree::previousSibling(const TreeNode* node) const {
  const TreeNode* p = node->parent_;
  if (!p) return nullptr;
  int i = node->index();
  return i > 0 ? p->children_[static_cast<std::size_t>(i) - 1].get() : nullptr;
}

TreeNode* Tree::next(const TreeNode* node) const {
  if (!node->children_.empty()) return node->children_[0].get();
  // Pre-order: the first child, else the next sibling of the node or of its nearest ancestor that
  // has one; with A(a1, a2) and B, next(a2) climbs to A and returns B.
  for (const TreeNode* n = node; n && n != &root_; n = n->parent_)
    if (TreeNode* s = nextSibling(n)) return s;
  return nullptr;
}

TreeNode* Tree::previous(const TreeNode* node) const {
  TreeNode* s = previousSibling(node);
  // No previous sibling gives the parent, unless that is root_; otherwise the previous sibling's
  // deepest last descendant.
  if (!s) return node->parent_ == &root_ ? nullptr : node->parent_;
  while (!s->children_.empty()) s = s->children_.back().get();
  return s;
}

void Tree::setExpanded(TreeNode* node, bool expanded) {
  if (node->expanded_ == expanded) return;
  node->expanded_ = expanded;
  changed(Change::State);
  // Only collapsing needs this: the node stays visible while its descendants leave the selection
  // and the focus.
  if (!expanded) leaveHidden(node, false);
}

void Tree::showParents(TreeNode* node) {
  // Opens every ancestor below root_, not the node itself.
  for (TreeNode* p = node->parent_; p && p != &root_; p = p->parent_) setExpanded(p, true);
}

// As Windows trees keep them: what a change hid leaves the selection, and the focus and the
// anchor on it go up to the nearest node that still shows, so that nothing acts on a node the
// player cannot see.
void Tree::leaveHidden(TreeNode* top, bool withTop) {
  // withTop false: top stays visible and only what lies under it hides; withTop true: top itself
  // is hidden, so the search for a shown node starts at its parent.
  TreeNode* up = withTop ? top->parent_ : top;
  while (up != &root_ && !shown(up)) up = up->parent_;
  if (up == &root_) return;  // the top level always shows
  TreeNode* n = withTop ? top : top->children_.empty() ? nullptr : top->children_[0].get();
  for (; n && n->isInside(top); n = next(n))
    if (n->selected_) setSelected(n, false);
  auto hidden = [&](const TreeNode* m) { return m && m->isInside(top) && (withTop || m != top); };
  if (hidden(anchor_)) anchor_ = up;
  // setFocusedNode moves the anchor too: collapsing A whose child a1 is selected and focused
  // deselects a1 and puts focus and anchor on A.
  if (hidden(focused_)) setFocusedNode(up);
}

void Tree::setAllExpanded(bool expanded) {
  // Visits nodes in pre-order, hidden ones included, and touches only nodes with children.
  for (TreeNode* n = first(); n; n = next(n))
    if (!n->children_.empty()) setExpanded(n, expanded);
}

void Tree::setFocusedNode(TreeNode* node) {
  // Setting the focus also sets the anchor of Shift ranges; moveFocus leaves the anchor.
  anchor_ = node;
  moveFocus(node);
}

void Tree::moveFocus(TreeNode* node) {
  if (node) showParents(node);  // the focus is where it shows
  // Parents are opened even when the focus does not change; OnFocusChanged runs only when it does.
  if (node == focused_) return;
  focused_ = node;
  changed(Change::State);
  if (onFocusChanged) onFocusChanged(*this, node);
}

void Tree::setSelected(TreeNode* node, bool selected) {
  // An unchanged flag returns early, so OnNodeChange runs only for real changes; deselecting opens
  // nothing.
  if (node->selected_ == selected) return;
  if (selected) showParents(node);  // a node is selected where it shows
  node->selected_ = selected;
  changed(Change::State);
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

int Tree::selectedCount() const { return static_cast<int>(selectedNodes().size()); }

// --- Copy and move -----------------------------------------------------------------------------

std::unique_ptr<TreeNode> Tree::copyOf(const TreeNode& node) {
  // The copy is deep and tied to this tree; selected_ is not copied.
  auto copy = std::make_unique<TreeNode>();
  copy->text = node.text;
  copy->data_ = node.data_;
  copy->tree_ = this;
  copy->expanded_ = node.expanded_;
  for (const auto& child : node.children_) {
    copy->children_.push_back(copyOf(*child));
    copy->children_.back()->parent_ = copy.get();
  }
  return copy;
}

void Tree::place(std::unique_ptr<TreeNode> node, TreeNode* target, AttachMode mode) {
  TreeNode* parent = &root_;
  std::size_t at = root_.children_.size();
  // AddChildLast on a target makes the node its last child and no target puts it at the end of the
  // top level; any other mode places it beside the target, at its index or one after for
  // InsertAfter (target at 2: 3).
  if (target && mode != AttachMode::AddChildLast) {
    parent = target->parent_;
    at = static_cast<std::size_t>(target->index()) + (mode == AttachMode::InsertAfter ? 1 : 0);
  } else if (target) {
    parent = target;
    at = target->children_.size();
  }
  node->parent_ = parent;
  TreeNode* placed = node.get();
  parent->children_.insert(parent->children_.begin() + static_cast<std::ptrdiff_t>(at),
                           std::move(node));
  changed(Change::Items);
  if (!shown(placed)) leaveHidden(placed, true);  // into a closed category
}

TreeNode* Tree::copyTo(const TreeNode& node, TreeNode* target, AttachMode mode) {
  // Nowhere places nothing, and only AddChildLast may go without a target.
  if (mode == AttachMode::Nowhere || (!target && mode != AttachMode::AddChildLast)) return nullptr;
  auto copy = copyOf(node);
  TreeNode* raw = copy.get();
  place(std::move(copy), target, mode);
  return raw;
}

bool Tree::moveTo(TreeNode* node, TreeNode* target, AttachMode mode) {
  if (mode == AttachMode::Nowhere || (!target && mode != AttachMode::AddChildLast)) return false;
  // A node cannot go into its own subtree; isInside counts the target itself, so target == node is
  // refused too.
  if (target && target->isInside(node)) return false;
  // No forget here: the moved node stays in the tree, so focus and selection on it stay.
  place(detach(node), target, mode);
  return true;
}

std::vector<TreeNode*> Tree::topSelectedNodes() const {
  std::vector<TreeNode*> top;
  // Keeps only nodes with no selected ancestor: with A and its child a1 both selected, only A.
  for (TreeNode* n : selectedNodes()) {
    bool underSelected = false;
    for (TreeNode* p = n->parent_; p && p != &root_; p = p->parent_)
      if (p->selected_) underSelected = true;
    if (!underSelected) top.push_back(n);
  }
  return top;
}

void Tree::deleteSelected() {
  UpdateScope update(*this);
  // Removing A destroys a1, so only the top selected nodes are passed to remove.
  for (TreeNode* n : topSelectedNodes()) remove(n);
}

// --- Columns and sorting -----------------------------------------------------------------------

void Tree::setColumns(std::vector<TreeColumn> columns) {
  columns_ = std::move(columns);
  changed(Change::Other);
}

void Tree::setHeaderVisible(bool visible) {
  if (headerVisible_ != visible) headerVisible_ = visible, changed(Change::Other);
}

void Tree::setSortColumn(int column) {
  if (sortColumn_ != column) sortColumn_ = column, changed(Change::Other);
}

void Tree::setSortDirection(SortDirection direction) {
  if (sortDirection_ != direction) sortDirection_ = direction, changed(Change::Other);
}

void Tree::sortChildren(TreeNode& parent, int column, SortDirection direction, bool deep) {
  auto compare = [&](const std::unique_ptr<TreeNode>& a, const std::unique_ptr<TreeNode>& b) {
    // A handler's result below 0 puts a first whatever the direction; the handler applies the
    // direction itself.
    if (onCompareNodes) return onCompareNodes(*this, a.get(), b.get(), column, direction) < 0;
    // Without a handler the column texts compare bytewise, reversed for Descending; stable_sort
    // keeps equal nodes in their order.
    int r = nodeText(a.get(), column).compare(nodeText(b.get(), column));
    return direction == SortDirection::Ascending ? r < 0 : r > 0;
  };
  std::stable_sort(parent.children_.begin(), parent.children_.end(), compare);
  if (deep)
    for (auto& child : parent.children_) sortChildren(*child, column, direction, true);
}

void Tree::sort(TreeNode* parent, int column, SortDirection direction, bool deep) {
  sortChildren(parent ? *parent : root_, column, direction, deep);
  changed(Change::Items);
}

// --- Captions, images, hints -------------------------------------------------------------------

std::string Tree::nodeText(const TreeNode* node, int column) const {
  // Column 0 or below starts from the node's text, other columns from empty; onGetText may replace
  // either.
  std::string text = column <= 0 ? node->text : std::string();
  if (onGetText) onGetText(const_cast<Tree&>(*this), node, column, text);
  return text;
}

std::string Tree::nodeHint(const TreeNode* node) const {
  std::string hint;
  if (onGetHint) onGetHint(const_cast<Tree&>(*this), node, hint);
  return hint;
}

int Tree::imageIndex(const TreeNode* node) const {
  int index = -1;
  if (onGetImageIndex) onGetImageIndex(const_cast<Tree&>(*this), node, index);
  return index;
}

void Tree::scrollIntoView(TreeNode* node) {
  showParents(node);
  // Kept for the view; parents are opened first so the node can show.
  scrollTarget_ = node;
  changed(Change::State);
}

// --- Caption editing ---------------------------------------------------------------------------

bool Tree::editNode(TreeNode* node) {
  if (!node || !editable) return false;
  // An edit in progress is cancelled, with its OnEditCancelled, before OnEditing is asked, even
  // when that handler refuses the new one.
  if (editing_) cancelEdit();
  bool allowed = true;
  if (onEditing) onEditing(*this, node, allowed);
  if (!allowed) return false;
  setFocusedNode(node);
  scrollIntoView(node);
  editing_ = node;
  changed(Change::State);
  return true;
}

void Tree::endEdit(const std::string& text) {
  // editing_ is cleared first, so a handler that starts or ends an edit sees none in progress.
  TreeNode* node = std::exchange(editing_, nullptr);
  if (!node) return;
  changed(Change::State);
  runGuarded([&] {
    // Compared with the shown caption of column 0, which onGetText may supply; onNewText, when
    // set, stores the text instead of node->text, and OnEdited runs even if the text is unchanged.
    if (text != nodeText(node, 0)) {
      if (onNewText)
        onNewText(*this, node, 0, text);
      else
        node->text = text;
      changed(Change::Items);
    }
    if (onEdited) onEdited(*this, node);
  });
}

void Tree::cancelEdit() {
  TreeNode* node = std::exchange(editing_, nullptr);
  if (!node) return;
  changed(Change::State);
  runGuarded([&] {
    if (onEditCancelled) onEditCancelled(*this, node);
  });
}

// --- User actions ------------------------------------------------------------------------------

void Tree::userPicked(const std::function<void()>& select) {
  if (!acceptsInput()) return;
  focusForUser();
  // The selection changes first, then mouse-down, OnClick and mouse-up, each handler guarded.
  runGuarded(select);
  mouse(onMouseDown, MouseButton::Left, ssLeft);
  runGuarded([this] { click(); });
  mouse(onMouseUp, MouseButton::Left, 0);
}

void Tree::userSelect(TreeNode* node, bool extend) {
  userPicked([&] { pick(node, extend); });
}

void Tree::pick(TreeNode* node, bool extend) {
  // Without extend on a multi-select tree every other node is deselected; with extend under
  // levelSelectConstraint, a node of another level than the first selected one is refused with no
  // change at all, focus included.
  if (!(extend && multiSelect)) {
    for (TreeNode* n = first(); n; n = next(n))
      if (n != node && n->selected_) setSelected(n, false);
  } else if (node && levelSelectConstraint) {
    const std::vector<TreeNode*> selection = selectedNodes();
    if (!selection.empty() && selection.front()->level() != node->level()) return;
  }
  if (node) {
    // Extend toggles the node, else it is selected; a null node without extend only clears the
    // selection and leaves the focus.
    setSelected(node, extend && multiSelect ? !node->selected_ : true);
    setFocusedNode(node);
  }
}

bool Tree::shown(const TreeNode* node) const {
  // Only ancestors below root_ count; the node's own expanded_ does not.
  for (const TreeNode* p = node->parent_; p && p != &root_; p = p->parent_)
    if (!p->expanded_) return false;
  return true;
}

void Tree::userSelectRange(TreeNode* node, bool add) {
  // Without a node, multi-select or an anchor, a Shift click acts as a plain or Ctrl click.
  if (!node || !multiSelect || !anchor_) return userSelect(node, add);
  userPicked([&] { pickRange(node, add); });
}

void Tree::pickRange(TreeNode* node, bool add) {
  // Under the level constraint the range keeps to the anchor's level, and a node of another
  // level is refused as a Ctrl click on it is.
  const int level = levelSelectConstraint ? anchor_->level() : -1;
  if (level >= 0 && node->level() != level) return;
  bool inside = false;
  for (TreeNode* n = first(); n; n = next(n)) {
    const bool end = n == anchor_ || n == node;
    // inside flips at each end, so the nodes between anchor and node in pre-order are taken
    // whichever comes first: top-level A, B, C, D with anchor B and a click on D select B, C and
    // D.
    if (end) inside = !inside;
    const bool inRange = end || inside;
    // Hidden nodes in the range are skipped, except the clicked node; without add every node
    // outside is deselected.
    const bool wanted = inRange && (n == node || shown(n)) && (level < 0 || n->level() == level);
    if (wanted)
      setSelected(n, true);
    else if (!add && n->selected_)
      setSelected(n, false);
    if (end && anchor_ == node) inside = false;  // a range of one node
  }
  // The focus moves but the anchor stays, so the next Shift click spans from the same node.
  moveFocus(node);
}

void Tree::userRightClick(TreeNode* node) {
  if (!acceptsInput()) return;
  if (node) {
    focusForUser();
    // The popup menu acts on what shows selected: a node outside the selection becomes it;
    // one inside keeps it, and takes the focus.
    runGuarded([&] {
      if (!node->selected_) return pick(node, false);
      setFocusedNode(node);
    });
  }
  // The base right click runs also on empty space, after any selection change.
  Control::userRightClick();
}

void Tree::userSetExpanded(TreeNode* node, bool expanded) {
  if (!node || !acceptsInput()) return;
  runGuarded([&] { setExpanded(node, expanded); });
}

// --- Keys --------------------------------------------------------------------------------------

namespace {

// Virtual keys.
constexpr int kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27,
              kVkDown = 0x28, kVkAdd = 0x6B, kVkSubtract = 0x6D, kVkF2 = 0x71;

}  // namespace

bool Tree::ownKey(int key, ShiftState shift) {
  constexpr int kOwn[] = {kVkEnd,  kVkHome, kVkLeft,     kVkUp, kVkRight,
                          kVkDown, kVkAdd,  kVkSubtract, kVkF2};
  return !(shift & ssAlt) && std::find(std::begin(kOwn), std::end(kOwn), key) != std::end(kOwn);
}

TreeNode* Tree::nextShown(const TreeNode* node) const {
  // Like next, but it descends only into expanded nodes.
  if (node->expanded_ && !node->children_.empty()) return node->children_[0].get();
  for (const TreeNode* n = node; n && n != &root_; n = n->parent_)
    if (TreeNode* s = nextSibling(n)) return s;
  return nullptr;
}

TreeNode* Tree::previousShown(const TreeNode* node) const {
  TreeNode* s = previousSibling(node);
  if (!s) return node->parent_ == &root_ ? nullptr : node->parent_;
  while (s->expanded_ && !s->children_.empty()) s = s->children_.back().get();
  return s;
}

TreeNode* Tree::lastShown() const {
  if (root_.children_.empty()) return nullptr;
  // The last visible node: the last top-level node, then down the last children while they are
  // open.
  TreeNode* n = root_.children_.back().get();
  while (n->expanded_ && !n->children_.empty()) n = n->children_.back().get();
  return n;
}

// As a click on the node moved to: alone, with Shift the run from the anchor (Ctrl+Shift: added
// to the selection); Ctrl alone moves the focus and leaves the selection.
void Tree::keyMove(TreeNode* to, ShiftState shift) {
  if (!to) return;
  // Shift and Ctrl count only on a multi-select tree.
  const bool range = (shift & ssShift) && multiSelect, add = (shift & ssCtrl) && multiSelect;
  // Shift with no anchor yet acts as a click (a Ctrl click when Ctrl is held too); Ctrl alone
  // moves focus and anchor and leaves the selection.
  if (range && anchor_)
    pickRange(to, add);
  else if (range)
    pick(to, add);
  else if (add)
    setFocusedNode(to);
  else
    pick(to, false);
}

void Tree::keyAction(int key, ShiftState shift) {
  if (!ownKey(key, shift)) return;
  TreeNode* f = focused_;
  const bool parent = f && !f->children_.empty();
  // Without a focus Up and Down go to the first node; at an end they stay on the focused one.
  TreeNode* up = f ? previousShown(f) : first();
  TreeNode* down = f ? nextShown(f) : first();
  switch (key) {
    case kVkF2:
      // F2 with Shift or Ctrl does nothing, and it needs a focused node.
      if (!(shift & (ssShift | ssCtrl)) && f) editNode(f);
      return;
    // At the first or last shown node the move is to the focused node itself, which without Shift
    // or Ctrl still narrows the selection to it.
    case kVkUp: return keyMove(up ? up : f, shift);
    case kVkDown: return keyMove(down ? down : f, shift);
    case kVkHome: return keyMove(first(), shift);
    case kVkEnd: return keyMove(lastShown(), shift);
    case kVkLeft:
      // An open node closes; else the focus goes up to the parent.
      if (parent && f->expanded_)
        setExpanded(f, false);
      else if (f && f->parent_ != &root_)
        pick(f->parent_, false);
      return;
    case kVkRight:
      // A closed node opens; an open one passes the focus to its first child.
      if (parent && !f->expanded_)
        setExpanded(f, true);
      else if (parent)
        pick(f->children_[0].get(), false);
      return;
    case kVkAdd:
    case kVkSubtract:
      // Plus and minus open or close the focused node only when it has children; the focus stays.
      if (parent) setExpanded(f, key == kVkAdd);
      return;
    default: return;
  }
}

bool Tree::userDragDrop(TreeNode* target, DropMode mode, ShiftState shift) {
  // A drop needs some selection and an OnDragOver that sets accept, so without that handler
  // nothing drops; the result is true once accepted, even with no OnDragDrop, and the tree passes
  // itself as the source.
  if (!acceptsInput() || selectedNodes().empty()) return false;
  bool accept = false;
  bool dropped = false;
  runGuarded([&] {
    if (onDragOver) onDragOver(*this, this, target, mode, shift, accept);
    if (!accept) return;
    if (onDragDrop) onDragDrop(*this, this, target, mode, shift);
    dropped = true;
  });
  return dropped;
}

void Tree::userSearchKey(char32_t key) {
  // Control characters below 0x20 are ignored.
  if (!acceptsInput() || key < 0x20) return;
  std::uint64_t now = plat::system().tickCount();
  // A key coming incrementalSearchTimeout or more after the previous one, in tickCount's units,
  // starts a new search text.
  if (searchText_.empty() || now - lastSearchKey_ >= incrementalSearchTimeout) searchText_.clear();
  lastSearchKey_ = now;
  appendUtf8(searchText_, key);
  runGuarded([&] {
    // Each node in pre-order, collapsed ones included, goes to onIncrementalSearch; only a result
    // of 0 marks the match, so without the handler nothing matches.
    for (TreeNode* n = first(); n; n = next(n)) {
      int result = 1;
      if (onIncrementalSearch) onIncrementalSearch(*this, n, searchText_, result);
      if (result != 0) continue;
      for (TreeNode* s : selectedNodes())
        if (s != n) setSelected(s, false);
      // The match becomes the only selection, takes focus and anchor and is scrolled to, which
      // opens its parents.
      setSelected(n, true);
      setFocusedNode(n);
      scrollIntoView(n);
      return;
    }
  });
}

void Tree::userHeaderClick(int column, MouseButton button) {
  // Header clicks count only while the header shows.
  if (!acceptsInput() || !headerVisible_) return;
  runGuarded([&] {
    if (onHeaderClick) onHeaderClick(*this, column, button);
  });
}

}  // namespace ui
