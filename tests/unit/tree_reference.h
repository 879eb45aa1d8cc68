// A multi-select tree as the player expects the teleporter's to behave, written apart from the
// tree control: its nodes with their open state, the selection, the focused node, the Shift
// anchor, the caption editor and the find field's last hit, and what each of the player's
// operations does to them. A seeded run picks operations against it, applies each to the
// reference and to the program (the UI model natively, the real window under Wine), and
// compares the two after every step.
//
// The rules, as a Windows multi-select tree keeps them:
// - a click selects the node alone; Ctrl toggles it; Shift selects the shown run from the
//   anchor to it (Ctrl+Shift adds the run); a right click selects a node that is not selected
//   alone and keeps a selection it is part of. The focus goes to the node, and the anchor with
//   it, except for a Shift selection, which keeps the anchor;
// - Up, Down, Home and End move as a click on the node they reach (Shift, Ctrl+Shift as with
//   the click); Ctrl alone moves the focus and leaves the selection. Left closes an open node,
//   else goes to the parent; Right opens a closed node, else goes to its first child; + and -
//   open and close;
// - the type-ahead and the find field select their hit alone and focus it, opening its
//   parents; the caption editor opens on the focused node; its end sorts the tree;
// - no hidden node stays selected, focused or the anchor: closing a category, or moving nodes
//   into a closed one, takes what it hides out of the selection, and the focus and the anchor
//   move to the nearest node still shown (a focus that moves takes the anchor along).
#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tools/teleporter/teltree.h"
#include "ui/controls.h"

namespace reftree {

// Virtual keys of the moves.
constexpr int kUp = 0x26, kDown = 0x28, kHome = 0x24, kEnd = 0x23, kLeft = 0x25, kRight = 0x27,
              kAdd = 0x6B, kSubtract = 0x6D, kF2 = 0x71;

inline std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Node {
  std::string name;
  bool category = false;
  bool open = false, selected = false;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> kids;
};

enum class Menu { none, remove, rename, expandAll, collapseAll };  // the popup's items
enum class EditEnd { enter, escape, empty };  // Enter with a name, Escape, Enter on no text

class Model {
 public:
  Node* add(Node* parent, std::string name, bool category) {
    Node& p = parent ? *parent : root_;
    p.kids.push_back(std::make_unique<Node>());
    Node* n = p.kids.back().get();
    n->name = std::move(name);
    n->category = category;
    n->parent = &p;
    return n;
  }

  // Every node in display order (closed categories' children too), and the shown ones.
  std::vector<Node*> all() const {
    std::vector<Node*> out;
    walk(root_, out, false);
    return out;
  }
  std::vector<Node*> visible() const {
    std::vector<Node*> out;
    walk(root_, out, true);
    return out;
  }
  bool shown(const Node* n) const {
    for (const Node* p = n->parent; p && p != &root_; p = p->parent)
      if (!p->open) return false;
    return true;
  }
  static bool inside(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent)
      if (n == ancestor) return true;
    return false;
  }
  int indexOf(const Node* n) const {
    const std::vector<Node*> order = all();
    const auto it = std::find(order.begin(), order.end(), n);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  }
  Node* at(int index) const {
    const std::vector<Node*> order = all();
    return index >= 0 && index < static_cast<int>(order.size()) ? order[index] : nullptr;
  }
  const Node& root() const { return root_; }

  Node* focus = nullptr;
  Node* anchor = nullptr;
  Node* editing = nullptr;
  Node* searchNode = nullptr;  // the find field's last hit
  std::string lastSearch;

  // --- Clicks --------------------------------------------------------------------------------
  void click(Node* n) { selectAlone(n); }
  void ctrlClick(Node* n) {
    n->selected = !n->selected;
    focusOn(n);
  }
  void shiftClick(Node* n, bool add) {
    if (!anchor) return add ? ctrlClick(n) : click(n);
    const std::vector<Node*> shownNodes = visible();
    const auto a = std::find(shownNodes.begin(), shownNodes.end(), anchor) - shownNodes.begin();
    const auto b = std::find(shownNodes.begin(), shownNodes.end(), n) - shownNodes.begin();
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(shownNodes.size()); ++i) {
      const bool inRun = i >= std::min(a, b) && i <= std::max(a, b);
      if (inRun || !add) shownNodes[static_cast<std::size_t>(i)]->selected = inRun;
    }
    focus = n;  // the anchor stays
  }
  void rightClick(Node* n) {
    if (!n->selected) return selectAlone(n);
    focusOn(n);
  }
  void menu(Menu item, EditEnd end, const std::string& name) {
    switch (item) {
      case Menu::none: return;
      case Menu::remove:
        if (focus) deleteSelected();
        return;
      case Menu::rename:
        if (focus) edit(focus, end, name);
        return;
      case Menu::expandAll:
      case Menu::collapseAll:
        for (Node* n : all())
          if (!n->kids.empty()) n->open = item == Menu::expandAll;
        tidy();
        return;
    }
  }
  // A click on a node's [+] or [-].
  void toggle(Node* n) {
    n->open = !n->open;
    tidy();
  }

  // --- Keys ----------------------------------------------------------------------------------
  void key(int vk, bool shift, bool ctrl) {
    const std::vector<Node*> shownNodes = visible();
    if (shownNodes.empty()) return;
    Node* f = focus;
    const bool parent = f && !f->kids.empty();
    if (vk == kUp || vk == kDown || vk == kHome || vk == kEnd) {
      Node* to = shownNodes.front();
      if (vk == kEnd) to = shownNodes.back();
      if (f && (vk == kUp || vk == kDown)) {
        const auto at = std::find(shownNodes.begin(), shownNodes.end(), f) - shownNodes.begin();
        const auto step = std::clamp<std::ptrdiff_t>(
            at + (vk == kUp ? -1 : 1), 0, static_cast<std::ptrdiff_t>(shownNodes.size()) - 1);
        to = shownNodes[static_cast<std::size_t>(step)];
      }
      if (shift) return shiftClick(to, ctrl);
      if (ctrl) return focusOn(to);
      return selectAlone(to);
    }
    if (vk == kLeft) {
      if (parent && f->open)
        toggle(f);
      else if (f && f->parent != &root_)
        selectAlone(f->parent);
    } else if (vk == kRight) {
      if (parent && !f->open)
        toggle(f);
      else if (parent)
        selectAlone(f->kids.front().get());
    } else if ((vk == kAdd || vk == kSubtract) && parent && f->open != (vk == kAdd)) {
      toggle(f);
    }
  }

  // --- Finding ---------------------------------------------------------------------------------
  // Typed into the tree: each character searches anew, with the text so far, from the first node.
  void typeAhead(const std::string& text) {
    for (std::size_t length = 1; length <= text.size(); ++length) {
      const std::string typed = lower(text.substr(0, length));
      for (Node* n : all()) {
        const std::string name = lower(n->name);
        const std::size_t common = std::min(name.size(), typed.size());
        if (name.compare(0, common, typed, 0, common) != 0) continue;
        openParents(n);
        selectAlone(n);
        break;
      }
    }
  }
  // The find field: the next point after the last hit whose name holds the text.
  void find(const std::string& text) {
    const std::vector<Node*> order = all();
    if (order.empty()) return;
    if (text != lastSearch) searchNode = nullptr;
    lastSearch = text;
    auto at = std::find(order.begin(), order.end(), searchNode);
    for (std::size_t step = 0; step < order.size(); ++step) {
      at = at == order.end() || at + 1 == order.end() ? order.begin() : at + 1;
      Node* n = *at;
      if (n->category || lower(n->name).find(lower(text)) == std::string::npos) continue;
      searchNode = n;
      openParents(n);
      selectAlone(n);
      return;
    }
  }

  // --- The caption editor --------------------------------------------------------------------
  // F2, Rename, or a new node: the editor opens on `n` (focusing it), and ends as `end` says.
  void edit(Node* n, EditEnd end, const std::string& name) {
    openParents(n);
    focusOn(n);
    if (end == EditEnd::enter && !name.empty()) n->name = name;
    sort(root_);
    openParents(focus);
  }

  // --- Buttons -------------------------------------------------------------------------------
  void deleteButton() {
    const std::vector<Node*> order = all();
    if (std::none_of(order.begin(), order.end(), [](Node* n) { return n->selected; })) return;
    deleteSelected();
  }
  // Add Point (a name, or "" for none) and Add Category, into the focused place or the top level.
  void addNode(bool category, const std::string& name, bool toRoot, EditEnd end,
               const std::string& newName) {
    if (toRoot) focus = anchor = nullptr;
    Node* parent = nullptr;
    if (focus) parent = focus->category ? focus : focus->parent == &root_ ? nullptr : focus->parent;
    const bool named = !category && name.find_first_not_of(' ') != std::string::npos;
    Node* n = add(parent, category ? "New Category" : named ? name : "New Point", category);
    if (!named) edit(n, end, newName);
  }
  // A drag of `source` (selected first if it is not) onto `target`; copies with Ctrl.
  void drag(Node* source, Node* target, ui::DropMode mode, bool copy) {
    if (!source->selected) selectAlone(source);
    if (!target->category || mode == ui::DropMode::Nowhere) return;
    std::vector<Node*> top;
    for (Node* n : all())
      if (n->selected && !selectedAbove(n)) top.push_back(n);
    Node* at = target;
    for (Node* n : top) {
      if (copy) {
        Node* c = place(clone(*n), at, mode);
        if (mode == ui::DropMode::Below) at = c;
      } else if (n != target && !inside(target, n)) {
        place(detach(n), at, mode);
        if (mode == ui::DropMode::Below) at = n;
      }
    }
    searchNode = nullptr;
    tidy();
  }

 private:
  static void walk(const Node& parent, std::vector<Node*>& out, bool shownOnly) {
    for (const auto& k : parent.kids) {
      out.push_back(k.get());
      if (!shownOnly || k->open) walk(*k, out, shownOnly);
    }
  }
  void focusOn(Node* n) {
    focus = n;
    anchor = n;
  }
  void selectAlone(Node* n) {
    for (Node* m : all()) m->selected = m == n;
    focusOn(n);
  }
  void openParents(Node* n) {
    for (Node* p = n->parent; p && p != &root_; p = p->parent) p->open = true;
  }
  bool selectedAbove(const Node* n) const {
    for (const Node* p = n->parent; p && p != &root_; p = p->parent)
      if (p->selected) return true;
    return false;
  }
  // What a change hid leaves the selection; the focus and the anchor go up to what shows.
  void tidy() {
    for (Node* n : all())
      if (!shown(n)) n->selected = false;
    auto up = [&](Node* n) {
      while (n && !shown(n)) n = n->parent;
      return n;
    };
    anchor = up(anchor);
    if (focus && !shown(focus)) focusOn(up(focus));  // the anchor with it
  }
  void deleteSelected() {
    std::vector<Node*> top;
    for (Node* n : all())
      if (n->selected && !selectedAbove(n)) top.push_back(n);
    for (Node* n : top) {
      for (Node** kept : {&focus, &anchor, &editing})
        if (*kept && inside(*kept, n)) *kept = nullptr;
      detach(n).reset();
    }
    searchNode = nullptr;
  }
  std::unique_ptr<Node> detach(Node* n) {
    auto& siblings = n->parent->kids;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& k) { return k.get() == n; });
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    return owned;
  }
  Node* place(std::unique_ptr<Node> n, Node* at, ui::DropMode mode) {
    Node* parent = mode == ui::DropMode::On ? at : at->parent;
    auto& kids = parent->kids;
    auto where = kids.end();
    if (mode != ui::DropMode::On) {
      where = std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == at; });
      if (mode == ui::DropMode::Below) ++where;
    }
    n->parent = parent;
    return kids.insert(where, std::move(n))->get();
  }
  static std::unique_ptr<Node> clone(const Node& n) {
    auto c = std::make_unique<Node>();
    c->name = n.name;
    c->category = n.category;
    c->open = n.open;
    for (const auto& k : n.kids) {
      c->kids.push_back(clone(*k));
      c->kids.back()->parent = c.get();
    }
    return c;
  }
  // Categories first, then by name without regard to case; equal nodes keep their order.
  static void sort(Node& parent) {
    std::stable_sort(parent.kids.begin(), parent.kids.end(), [](const auto& a, const auto& b) {
      if (a->category != b->category) return a->category;
      return lower(a->name) < lower(b->name);
    });
    for (auto& k : parent.kids) sort(*k);
  }

  Node root_;
};

// --- The operations of a run -------------------------------------------------------------------

enum class OpKind {
  click, ctrlClick, shiftClick, ctrlShiftClick, rightClick, key, typeAhead, find, f2, deleteButton,
  addPoint, addCategory, drag, toggle
};

struct Op {
  OpKind kind = OpKind::click;
  int node = -1;    // the node pointed at, by its place in display order (all nodes)
  int target = -1;  // a drag's target
  ui::DropMode mode = ui::DropMode::On;
  bool copy = false;           // a drag with Ctrl
  int vk = 0;                  // a key
  bool shift = false, ctrl = false;
  Menu menu = Menu::none;      // after a right click
  std::string text;            // typed ahead, searched, or the new point's name ("": none)
  bool toRoot = false;         // Add with the "..." button
  EditEnd end = EditEnd::escape;  // how an editor the operation opens ends
  std::string newName;         // typed into it
};

inline std::string describe(const Op& op, const Model& ref) {
  auto name = [&](int i) {
    const Node* n = ref.at(i);
    return n ? "\"" + n->name + "\"#" + std::to_string(i) : std::string("none");
  };
  auto ending = [&] {
    return op.end == EditEnd::enter ? ", Enter \"" + op.newName + "\""
           : op.end == EditEnd::escape ? ", Escape" : ", Enter on no text";
  };
  static const char* const menus[] = {"Escape", "Delete", "Rename", "Expand All", "Collapse All"};
  static const char* const modes[] = {"nowhere", "above", "on", "below"};
  switch (op.kind) {
    case OpKind::click: return "click " + name(op.node);
    case OpKind::ctrlClick: return "Ctrl click " + name(op.node);
    case OpKind::shiftClick: return "Shift click " + name(op.node);
    case OpKind::ctrlShiftClick: return "Ctrl+Shift click " + name(op.node);
    case OpKind::rightClick:
      return "right click " + name(op.node) + ", " + menus[static_cast<int>(op.menu)] +
             (op.menu == Menu::rename ? ending() : "");
    case OpKind::key: {
      static const std::pair<int, const char*> keys[] = {
          {kUp, "Up"}, {kDown, "Down"}, {kHome, "Home"}, {kEnd, "End"},
          {kLeft, "Left"}, {kRight, "Right"}, {kAdd, "+"}, {kSubtract, "-"}};
      std::string k;
      for (auto [vk, text] : keys)
        if (vk == op.vk) k = text;
      return "key " + std::string(op.ctrl ? "Ctrl+" : "") + (op.shift ? "Shift+" : "") + k;
    }
    case OpKind::typeAhead: return "type \"" + op.text + "\" into the tree";
    case OpKind::find: return "Find Point \"" + op.text + "\", Enter";
    case OpKind::f2: return "F2" + ending();
    case OpKind::deleteButton: return "Delete";
    case OpKind::addPoint:
      return std::string(op.toRoot ? "Add Point to the root" : "Add Point") + " named \"" +
             op.text + "\"" + (op.text.empty() ? ending() : "");
    case OpKind::addCategory:
      return std::string(op.toRoot ? "Add Category to the root" : "Add Category") + ending();
    case OpKind::drag:
      return std::string(op.copy ? "Ctrl drag " : "drag ") + name(op.node) + " " +
             modes[static_cast<int>(op.mode)] + " " + name(op.target);
    case OpKind::toggle: return "click the button of " + name(op.node);
  }
  return "?";
}

// The reference after the operation.
inline void apply(Model& ref, const Op& op) {
  Node* n = ref.at(op.node);
  switch (op.kind) {
    case OpKind::click: return ref.click(n);
    case OpKind::ctrlClick: return ref.ctrlClick(n);
    case OpKind::shiftClick: return ref.shiftClick(n, false);
    case OpKind::ctrlShiftClick: return ref.shiftClick(n, true);
    case OpKind::rightClick:
      ref.rightClick(n);
      return ref.menu(op.menu, op.end, op.newName);
    case OpKind::key: return ref.key(op.vk, op.shift, op.ctrl);
    case OpKind::typeAhead: return ref.typeAhead(op.text);
    case OpKind::find: return ref.find(op.text);
    case OpKind::f2:
      if (ref.focus) ref.edit(ref.focus, op.end, op.newName);
      return;
    case OpKind::deleteButton: return ref.deleteButton();
    case OpKind::addPoint:
    case OpKind::addCategory:
      return ref.addNode(op.kind == OpKind::addCategory, op.text, op.toRoot, op.end, op.newName);
    case OpKind::drag: return ref.drag(n, ref.at(op.target), op.mode, op.copy);
    case OpKind::toggle: return ref.toggle(n);
  }
}

inline const char* const kNames[] = {"Alpha", "Bravo",  "Charlie", "Delta",  "Echo",
                                     "Foxtrot", "Golf", "Hotel",   "India",  "Juliet",
                                     "Kilo",  "Lima",   "Mike",    "Oscar",  "Papa",
                                     "Romeo", "Sierra", "Tango",   "Victor", "Zulu"};

// The operations of a seeded run, each picked against the reference as it stands: clicks on
// shown nodes only, and none on the focused node (a click there opens its caption editor
// after a while in a Windows tree, which the run leaves out).
class Ops {
 public:
  explicit Ops(unsigned seed) : rng_(seed) {}

  int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return pick(100) < percent; }
  std::string someName() { return kNames[pick(static_cast<int>(std::size(kNames)))]; }

  // A starting list: a few categories, one inside another, with points; some open.
  void build(Model& ref) {
    const int categories = 2 + pick(2);
    std::vector<Node*> places{nullptr};
    for (int c = 0; c < categories; ++c) {
      Node* parent = c == 2 ? places[1] : nullptr;
      Node* cat = ref.add(parent, someName(), true);
      cat->open = chance(50);
      places.push_back(cat);
    }
    const int points = 5 + pick(4);
    for (int p = 0; p < points; ++p)
      ref.add(places[static_cast<std::size_t>(pick(static_cast<int>(places.size())))], someName(),
              false);
  }

  Op next(const Model& ref) {
    const std::vector<Node*> shownNodes = ref.visible();
    const int total = static_cast<int>(ref.all().size());
    std::vector<Node*> clickable;
    for (Node* n : shownNodes)
      if (n != ref.focus) clickable.push_back(n);
    std::vector<Node*> parents;
    for (Node* n : shownNodes)
      if (!n->kids.empty()) parents.push_back(n);
    auto some = [&](const std::vector<Node*>& from) {
      return ref.indexOf(from[static_cast<std::size_t>(pick(static_cast<int>(from.size())))]);
    };
    for (;;) {
      Op op;
      op.end = static_cast<EditEnd>(pick(3));
      op.newName = someName();
      const int roll = pick(100);
      const int adding = total < 4 ? 40 : total > 24 ? 2 : 12;
      if (roll < adding) {
        op.kind = chance(65) ? OpKind::addPoint : OpKind::addCategory;
        op.toRoot = chance(25);
        op.text = op.kind == OpKind::addPoint && chance(60) ? someName() : "";
        return op;
      }
      const int r = pick(100);
      if (r < 14 && !clickable.empty()) {
        op.kind = OpKind::click;
      } else if (r < 20 && !clickable.empty()) {
        op.kind = OpKind::ctrlClick;
      } else if (r < 26 && !clickable.empty()) {
        op.kind = OpKind::shiftClick;
      } else if (r < 29 && !clickable.empty()) {
        op.kind = OpKind::ctrlShiftClick;
      } else if (r < 37 && !shownNodes.empty()) {
        op.kind = OpKind::rightClick;
        op.node = some(shownNodes);
        op.menu = static_cast<Menu>(pick(5));
        return op;
      } else if (r < 58) {
        static const int keys[] = {kUp, kDown, kHome, kEnd, kLeft, kRight, kAdd, kSubtract};
        op.kind = OpKind::key;
        op.vk = keys[pick(static_cast<int>(std::size(keys)))];
        if (op.vk == kUp || op.vk == kDown || op.vk == kHome || op.vk == kEnd) {
          op.shift = chance(35);
          op.ctrl = chance(20);
        }
        return op;
      } else if (r < 63) {
        op.kind = OpKind::typeAhead;
        const std::string name = chance(80) ? someName() : "Q";
        op.text = name.substr(0, 1 + static_cast<std::size_t>(pick(2)));
        return op;
      } else if (r < 68) {
        op.kind = OpKind::find;
        const std::string name = lower(someName());
        const std::size_t from = static_cast<std::size_t>(pick(static_cast<int>(name.size()) - 1));
        op.text = chance(85) ? name.substr(from, 2) : "qq";
        return op;
      } else if (r < 73) {
        op.kind = OpKind::f2;
        return op;
      } else if (r < 77) {
        op.kind = OpKind::deleteButton;
        return op;
      } else if (r < 85 && !shownNodes.empty()) {
        op.kind = OpKind::drag;
        op.node = some(shownNodes);
        op.target = some(shownNodes);
        op.mode = static_cast<ui::DropMode>(1 + pick(3));
        op.copy = chance(25);
        return op;
      } else if (r >= 85 && !parents.empty()) {
        op.kind = OpKind::toggle;
        op.node = some(parents);
        return op;
      } else {
        continue;
      }
      op.node = some(clickable);
      return op;
    }
  }

 private:
  std::mt19937 rng_;
};

// --- The program's tree against the reference --------------------------------------------------

// Where the tree differs: its nodes in display order (name, kind, depth), the open state of
// each node that has children, the selection, the focused node, the anchor and the node in
// the caption editor. Empty when they agree.
inline std::vector<std::string> differences(const Model& ref, const ui::Tree& tree) {
  std::vector<std::string> out;
  const std::vector<Node*> order = ref.all();
  std::vector<ui::TreeNode*> nodes;
  for (ui::TreeNode* n = tree.first(); n; n = tree.next(n)) nodes.push_back(n);
  auto depth = [](const Node* n) {
    int d = -1;
    for (; n->parent; n = n->parent) ++d;
    return d;
  };
  if (order.size() != nodes.size())
    out.push_back(std::to_string(nodes.size()) + " nodes, expected " +
                  std::to_string(order.size()));
  const std::size_t common = std::min(order.size(), nodes.size());
  for (std::size_t i = 0; i < common && out.size() < 8; ++i) {
    const Node& r = *order[i];
    const ui::TreeNode* t = nodes[i];
    const std::string at = "node " + std::to_string(i) + " \"" + r.name + "\"";
    if (tree.nodeText(t) != r.name || quarnel::isCategory(t) != r.category ||
        t->level() != depth(&r)) {
      out.push_back(at + ": the tree has \"" + tree.nodeText(t) + "\" at level " +
                    std::to_string(t->level()));
      break;  // the rest would differ by the shift alone
    }
    if (!r.kids.empty() && t->expanded() != r.open)
      out.push_back(at + (r.open ? ": closed, expected open" : ": open, expected closed"));
    if (t->selected() != r.selected)
      out.push_back(at + (r.selected ? ": not selected" : ": selected"));
  }
  auto placeOf = [&](const ui::TreeNode* n) {
    const auto it = std::find(nodes.begin(), nodes.end(), n);
    return n == nullptr ? -1 : it == nodes.end() ? -2 : static_cast<int>(it - nodes.begin());
  };
  const struct {
    const char* what;
    const Node* expected;
    const ui::TreeNode* actual;
  } marks[] = {{"focus", ref.focus, tree.focusedNode()},
               {"anchor", ref.anchor, tree.anchorNode()},
               {"caption editor", ref.editing, tree.editingNode()}};
  for (const auto& m : marks) {
    const int want = m.expected ? ref.indexOf(m.expected) : -1, got = placeOf(m.actual);
    const std::string on = got == -1   ? "no node"
                           : got == -2 ? "a node gone"
                                       : "node " + std::to_string(got);
    if (want != got)
      out.push_back(std::string(m.what) + " on " + on + ", expected " +
                    (want < 0 ? "none" : "node " + std::to_string(want)));
  }
  return out;
}

// The reference's nodes as a teleporter list (names, kinds, open states), to start a run with.
inline void addItems(const Node& parent, ui::Tree& tree, ui::TreeNode* into) {
  for (const auto& k : parent.kids) {
    quarnel::TTelNodeData d{k->category, k->name};
    if (!k->category) d.X = d.Y = d.Z = 1;
    ui::TreeNode* n = quarnel::addTelNode(tree, into, d);
    addItems(*k, tree, n);
    if (k->open) tree.setExpanded(n, true);
  }
}

}  // namespace reftree
