// Trees: a tree-view window whose items ask the model for their captions (so a rename or a
// language change needs no rebuild), with a header control above it when the model shows one
// (its column clicks and sort glyph; a second column's texts drawn beside each item), caption
// editing, the model's incremental search in place of the window's own, hints, and dragging
// the selected nodes onto a node. Everything the user does goes back through the model's user
// API; the model decides.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "ui/win32/kind_families.h"

namespace ui::win32 {

using plat::win32::narrow;
using plat::win32::SelectObjectScope;
using plat::win32::widen;

namespace {

constexpr int kHeaderHeight = 20;
constexpr UINT_PTR kRebuildTimer = 0x7E3, kRefontTimer = 0x7E4, kStateTimer = 0x7E5;
constexpr DWORD kExpandOnHoverMs = 700;

// What the view keeps per tree window besides its record.
struct TreeWindow {
  Win32View* view = nullptr;
  Native* native = nullptr;
  std::unordered_map<const TreeNode*, HTREEITEM> items;
  int notifying = 0;  // inside one of the window's notifications
  bool rebuildDue = false;
  bool refontDue = false;  // records changed: their captions may need the other font
  int drawing = 0;         // inside a notification that asks for what an item shows
};

std::unordered_map<HWND, TreeWindow>& treeWindows() {
  static std::unordered_map<HWND, TreeWindow> windows;
  return windows;
}

TreeWindow& windowData(Win32View& view, Native& n) {
  TreeWindow& w = treeWindows()[n.hwnd];
  w.view = &view;
  w.native = &n;
  return w;
}

Tree& treeOf(Native& n) { return static_cast<Tree&>(*n.control); }

TreeNode* nodeOf(HWND tree, HTREEITEM item) {
  if (!item) return nullptr;
  TVITEMW tv{};
  tv.mask = TVIF_PARAM;
  tv.hItem = item;
  if (!SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv))) return nullptr;
  return reinterpret_cast<TreeNode*>(tv.lParam);
}

HTREEITEM itemOf(TreeWindow& w, const TreeNode* node) {
  auto it = w.items.find(node);
  return it == w.items.end() ? nullptr : it->second;
}

ShiftState keyShift() {
  ShiftState s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

void insertNodes(HWND tree, HTREEITEM parent, const std::vector<std::unique_ptr<TreeNode>>& nodes,
                 TreeWindow& w, std::vector<HTREEITEM>& expand) {
  for (const auto& node : nodes) {
    TVINSERTSTRUCTW ins{};
    ins.hParent = parent;
    ins.hInsertAfter = TVI_LAST;
    ins.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
    ins.item.pszText = LPSTR_TEXTCALLBACKW;
    ins.item.lParam = reinterpret_cast<LPARAM>(node.get());
    ins.item.stateMask = TVIS_SELECTED;
    ins.item.state = node->selected() ? TVIS_SELECTED : 0;
    auto item = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
    w.items[node.get()] = item;
    if (node->expanded() && node->childCount()) expand.push_back(item);
    insertNodes(tree, item, node->children(), w, expand);
  }
}

// The header's columns, with the sort glyph on the sort column.
void fillHeader(Native& n) {
  if (!n.updown) return;
  Tree& tree = treeOf(n);
  while (SendMessageW(n.updown, HDM_GETITEMCOUNT, 0, 0) > 0)
    SendMessageW(n.updown, HDM_DELETEITEM, 0, 0);
  std::vector<TreeColumn> columns = tree.columns();
  if (columns.empty()) columns.push_back({"", tree.width()});
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::wstring text = widen(columns[i].text);
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = text.data();
    item.cxy = columns[i].width;
    item.fmt = HDF_LEFT | HDF_STRING;
    if (static_cast<int>(i) == tree.sortColumn())
      item.fmt |= tree.sortDirection() == SortDirection::Ascending ? HDF_SORTUP : HDF_SORTDOWN;
    SendMessageW(n.updown, HDM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
}

// The header on top of the control's place, the tree below it.
void layout(Native& n) {
  const RECT& r = n.rect;
  int top = r.top;
  if (n.updown && treeOf(n).headerVisible()) {
    SetWindowPos(n.updown, nullptr, r.left, r.top, r.right - r.left, kHeaderHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    top += kHeaderHeight;
  }
  if (n.hwnd)
    SetWindowPos(n.hwnd, nullptr, r.left, top, r.right - r.left, std::max<int>(0, r.bottom - top),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void makeHeader(Win32View& view, Native& n) {
  Tree& tree = treeOf(n);
  if (n.updown || !tree.headerVisible()) return;
  HWND parent = GetParent(n.hwnd);
  n.updown = CreateWindowExW(0, WC_HEADERW, L"",
                             WS_CHILD | HDS_BUTTONS | HDS_HORZ | (tree.visible() ? WS_VISIBLE : 0),
                             n.rect.left, n.rect.top, n.rect.right - n.rect.left, kHeaderHeight,
                             parent, nullptr, view.instance(), nullptr);
  if (!n.updown) return;
  view.registerWindow(n.updown, n);
  SendMessageW(n.updown, WM_SETFONT, reinterpret_cast<WPARAM>(view.fontOf(n)), FALSE);
  fillHeader(n);
}

// The window's own colour for what it draws (-1: the system's).
COLORREF windowColor(COLORREF own, int system) {
  return own == static_cast<COLORREF>(-1) ? GetSysColor(system) : own;
}

// Every item in the colours of the model's selection: a selected node in the selection colour
// whether or not the tree has the focus, any other in the tree's own, the caret too (the
// window would mark it); the window draws the focus rectangle, and a drop target's mark
// while a drag hovers. The texts of the columns after the first are drawn at the header's
// column places.
LRESULT customDraw(Native& n, NMTVCUSTOMDRAW& draw) {
  Tree& tree = treeOf(n);
  const HWND window = draw.nmcd.hdr.hwndFrom;
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
      const auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
      const auto* node = reinterpret_cast<const TreeNode*>(draw.nmcd.lItemlParam);
      const bool dropTarget = (SendMessageW(window, TVM_GETITEMSTATE,
                                            reinterpret_cast<WPARAM>(item), TVIS_DROPHILITED) &
                               TVIS_DROPHILITED) != 0;
      if (node && !dropTarget) {
        if (node->selected()) {
          draw.clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
          draw.clrTextBk = GetSysColor(COLOR_HIGHLIGHT);
        } else {
          draw.clrText =
              windowColor(static_cast<COLORREF>(SendMessageW(window, TVM_GETTEXTCOLOR, 0, 0)),
                          COLOR_WINDOWTEXT);
          draw.clrTextBk = windowColor(
              static_cast<COLORREF>(SendMessageW(window, TVM_GETBKCOLOR, 0, 0)), COLOR_WINDOW);
        }
      }
      const bool columns = tree.columns().size() > 1 && n.updown;
      return CDRF_NEWFONT | (columns ? CDRF_NOTIFYPOSTPAINT : 0);
    }
    case CDDS_ITEMPOSTPAINT: {
      auto* node = reinterpret_cast<TreeNode*>(draw.nmcd.lItemlParam);
      RECT row = draw.nmcd.rc;
      // In the tree's own font: the window leaves the context with another after its item.
      SelectObjectScope font(draw.nmcd.hdc,
                             reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
      SetBkMode(draw.nmcd.hdc, TRANSPARENT);
      for (int col = 1; col < static_cast<int>(tree.columns().size()); ++col) {
        RECT place{};
        if (!SendMessageW(n.updown, HDM_GETITEMRECT, col, reinterpret_cast<LPARAM>(&place))) break;
        RECT cell{place.left + 4, row.top, place.right, row.bottom};
        std::wstring text = widen(tree.nodeText(node, col));
        DrawTextW(draw.nmcd.hdc, text.c_str(), static_cast<int>(text.size()), &cell,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
      }
      return CDRF_DODEFAULT;
    }
    default: return CDRF_DODEFAULT;
  }
}

// Where a drop at `pt` (tree window coordinates) lands.
std::pair<TreeNode*, DropMode> dropPlace(HWND tree, POINT pt, HTREEITEM* under) {
  TVHITTESTINFO hit{};
  hit.pt = pt;
  auto item = reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (under) *under = item;
  if (!item ||
      !(hit.flags & (TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT | TVHT_ONITEMBUTTON)))
    return {nullptr, DropMode::Nowhere};
  RECT r{};
  TreeView_GetItemRect(tree, item, &r, FALSE);
  const int h = std::max<int>(1, r.bottom - r.top);
  const int y = pt.y - r.top;
  DropMode mode = y < h / 4 ? DropMode::Above : y >= h - h / 4 ? DropMode::Below : DropMode::On;
  return {nodeOf(tree, item), mode};
}

// The drag of the selected nodes: the pointer is followed until the button comes up (the
// drop), Escape or the right button (cancelled). A category under the pointer for a while
// opens; the view scrolls at its edges.
void dragSelection(Native& n) {
  HWND tree = n.hwnd;
  SetCapture(tree);
  HTREEITEM hovered = nullptr;
  DWORD hoverSince = 0;
  bool drop = false;
  POINT at{};
  for (;;) {
    MSG msg;
    if (!GetMessageW(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (GetCapture() != tree) break;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
      at = POINT{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
      if (msg.hwnd != tree) MapWindowPoints(msg.hwnd, tree, &at, 1);
      if (msg.message == WM_LBUTTONUP) {
        drop = true;
        break;
      }
      HTREEITEM under = nullptr;
      dropPlace(tree, at, &under);
      SendMessageW(tree, TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(under));
      if (under != hovered) hovered = under, hoverSince = GetTickCount();
      RECT client;
      GetClientRect(tree, &client);
      if (at.y < 8) SendMessageW(tree, WM_VSCROLL, SB_LINEUP, 0);
      if (at.y > client.bottom - 8) SendMessageW(tree, WM_VSCROLL, SB_LINEDOWN, 0);
      continue;
    }
    if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN)
      break;
    if (msg.message == WM_TIMER || msg.message == WM_PAINT) {
      if (hovered && GetTickCount() - hoverSince > kExpandOnHoverMs) {
        // The model opens it, and the window shows what the model holds.
        treeOf(n).userSetExpanded(nodeOf(tree, hovered), true);
        hoverSince = GetTickCount() + 0x7FFFFFFF / 2;  // once
      }
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  SendMessageW(tree, TVM_SELECTITEM, TVGN_DROPHILITE, 0);
  if (GetCapture() == tree) ReleaseCapture();
  if (!drop) return;
  auto [target, mode] = dropPlace(tree, at, nullptr);
  treeOf(n).userDragDrop(target, mode, keyShift());
}

void setItemState(HWND tree, HTREEITEM item, UINT mask, UINT state) {
  TVITEMW tv{};
  tv.mask = TVIF_STATE;
  tv.hItem = item;
  tv.stateMask = mask;
  tv.state = state;
  SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
}

bool isOpen(HWND tree, HTREEITEM item) {
  return (SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) &
          TVIS_EXPANDED) != 0;
}

// Every parent of the item is open in the window.
bool showsInWindow(HWND tree, HTREEITEM item) {
  for (HTREEITEM up = TreeView_GetParent(tree, item); up; up = TreeView_GetParent(tree, up))
    if (!isOpen(tree, up)) return false;
  return true;
}

// The window's items opened and closed as the model's nodes are, parents first. The window is
// told to close only an item it shows: Wine's tree, told to close an item inside a closed one,
// counts its rows anew from that hidden item and then draws rows it does not hold, leaving
// others out. Inside a closed item only the mark changes, which the window reads when the
// item's parents open.
void expansion(Tree& tree, TreeWindow& w) {
  const HWND window = w.native->hwnd;
  for (TreeNode* node = tree.first(); node; node = tree.next(node)) {
    HTREEITEM item = node->childCount() ? itemOf(w, node) : nullptr;
    if (!item || isOpen(window, item) == node->expanded()) continue;
    if (node->expanded() || showsInWindow(window, item))
      SendMessageW(window, TVM_EXPAND, node->expanded() ? TVE_EXPAND : TVE_COLLAPSE,
                   reinterpret_cast<LPARAM>(item));
    else
      setItemState(window, item, TVIS_EXPANDED, 0);
  }
}

void CALLBACK rebuildLater(HWND hwnd, UINT, UINT_PTR id, DWORD);
void CALLBACK refontLater(HWND hwnd, UINT, UINT_PTR id, DWORD);
void CALLBACK stateLater(HWND hwnd, UINT, UINT_PTR id, DWORD);

class TreeKind : public KindView {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    Tree& tree = treeOf(n);
    DWORD style = kChildStyle | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                  TVS_SHOWSELALWAYS | TVS_INFOTIP;
    if (tree.editable) style |= TVS_EDITLABELS;
    n.hwnd = view.createWindow(n, WS_EX_CLIENTEDGE, WC_TREEVIEWW, style, parent.client);
    if (!n.hwnd) return;
    treeWindows()[n.hwnd] = TreeWindow{};  // a handle may come again after another window's end
    windowData(view, n);
    makeHeader(view, n);
    layout(n);
    items(view, n);
  }

  void items(Win32View& view, Native& n) const override {
    TreeWindow& w = windowData(view, n);
    // Not while the window is inside a notification of its own (the item it reports on would
    // go): once it has returned.
    if (w.notifying > 0 || n.updating > 0) {
      if (w.notifying > 0 && !w.rebuildDue) {
        w.rebuildDue = true;
        SetTimer(n.hwnd, kRebuildTimer, 0, rebuildLater);
      }
      return;
    }
    rebuild(view, n, w);
  }

  void rebuild(Win32View& view, Native& n, TreeWindow& w) const {
    Tree& tree = treeOf(n);
    ++n.updating;
    SendMessageW(n.hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageW(n.hwnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    w.items.clear();
    std::vector<HTREEITEM> expand;
    insertNodes(n.hwnd, TVI_ROOT, tree.roots(), w, expand);
    for (HTREEITEM item : expand)
      SendMessageW(n.hwnd, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    SendMessageW(n.hwnd, WM_SETREDRAW, TRUE, 0);
    --n.updating;
    state(view, n);
    InvalidateRect(n.hwnd, nullptr, TRUE);
  }

  void rebuildNow(Win32View& view, Native& n) const {
    TreeWindow& w = windowData(view, n);
    w.rebuildDue = false;
    rebuild(view, n, w);
  }

  Script script(const Control& c) const override {
    const auto& tree = static_cast<const Tree&>(c);
    for (TreeNode* node = tree.first(); node; node = tree.next(node))
      for (int col = 0; col < std::max<int>(1, static_cast<int>(tree.columns().size())); ++col)
        if (scriptOf(std::string_view(tree.nodeText(node, col))) == Script::cyrillic)
          return Script::cyrillic;
    for (const TreeColumn& col : tree.columns())
      if (scriptOf(std::string_view(col.text)) == Script::cyrillic) return Script::cyrillic;
    return Script::western;
  }

  void font(Win32View& view, Native& n) const override {
    KindView::font(view, n);
    if (n.updown)
      SendMessageW(n.updown, WM_SETFONT, reinterpret_cast<WPARAM>(view.fontOf(n)), TRUE);
  }

  // The model's focus, selection, expansion, caption editor and scroll target.
  void state(Win32View& view, Native& n) const override {
    TreeWindow& w = windowData(view, n);
    if (w.rebuildDue) return;  // its items are stale until then; the rebuild shows the state
    Tree& tree = treeOf(n);
    ++n.updating;
    // The caret first: the window marks the item it moves to as selected and clears the one it
    // leaves, and the model's selection, set after it, is what stays.
    HTREEITEM caret = itemOf(w, tree.focusedNode());
    if (reinterpret_cast<HTREEITEM>(SendMessageW(n.hwnd, TVM_GETNEXTITEM, TVGN_CARET, 0)) != caret)
      SendMessageW(n.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(caret));
    for (auto& [node, item] : w.items)
      setItemState(n.hwnd, item, TVIS_SELECTED, node->selected() ? TVIS_SELECTED : 0);
    expansion(tree, w);
    // Once, and only where it shows: the window would open its parents without a word.
    if (TreeNode* target = tree.takeScrollTarget(); target && tree.shown(target))
      if (HTREEITEM shown = itemOf(w, target))
        SendMessageW(n.hwnd, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(shown));
    --n.updating;
    const bool editorOpen = SendMessageW(n.hwnd, TVM_GETEDITCONTROL, 0, 0) != 0;
    if (w.notifying == 0) {
      if (HTREEITEM editing = itemOf(w, tree.editingNode()); editing && !editorOpen) {
        SetFocus(n.hwnd);
        SendMessageW(n.hwnd, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(editing));
      } else if (!tree.editingNode() && editorOpen) {
        SendMessageW(n.hwnd, TVM_ENDEDITLABELNOW, TRUE, 0);
      }
    }
    InvalidateRect(n.hwnd, nullptr, FALSE);
  }

  void other(Win32View& view, Native& n) const override {
    Tree& tree = treeOf(n);
    makeHeader(view, n);
    if (n.updown) {
      ShowWindow(n.updown, tree.headerVisible() && tree.visible() ? SW_SHOWNA : SW_HIDE);
      fillHeader(n);
    }
    layout(n);
    view.invalidate(n);
  }

  // A handler edits records one by one: the window repaints once the handler is done, and
  // takes the font their captions need then (a look at every caption, once).
  void paintChanged(Win32View& view, Native& n) const override {
    if (!n.hwnd) return;
    TreeWindow& w = windowData(view, n);
    if (w.drawing > 0) return;  // a record looked at while its captions are drawn
    view.invalidate(n);
    if (w.refontDue) return;
    w.refontDue = true;
    SetTimer(n.hwnd, kRefontTimer, 0, refontLater);
  }

  bool notifiesWhileUpdating() const override { return true; }

  // A press on the item the window's caret is on already: the window reports no change, so
  // the model hears the click here (a node focused but not selected becomes selected, a Ctrl
  // press toggles it, a Shift press selects from the anchor). A plain press on a selected node
  // leaves the selection to a drag.
  void pressed(Win32View& view, Native& n, const MSG& msg) const override {
    if (msg.hwnd != n.hwnd) return;
    TVHITTESTINFO hit{};
    hit.pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    const auto item = reinterpret_cast<HTREEITEM>(
        SendMessageW(n.hwnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (!item || !(hit.flags & TVHT_ONITEM) ||
        item != reinterpret_cast<HTREEITEM>(SendMessageW(n.hwnd, TVM_GETNEXTITEM, TVGN_CARET, 0)))
      return;
    TreeNode* node = nodeOf(n.hwnd, item);
    const bool extend = (msg.wParam & MK_CONTROL) != 0, range = (msg.wParam & MK_SHIFT) != 0;
    if (!node || (node->selected() && !extend && !range)) return;
    pick(treeOf(n), node, range, extend);
    view.updateState(n);
  }

  bool holdsRightPress() const override { return true; }

  // The model selects by the node under the pointer, then opens the popup menu.
  bool rightClicked(Win32View& view, Native& n, const MSG& msg) const override {
    if (msg.hwnd != n.hwnd) return false;  // the header
    TVHITTESTINFO hit{};
    hit.pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    const auto item = reinterpret_cast<HTREEITEM>(
        SendMessageW(n.hwnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    treeOf(n).userRightClick(item && (hit.flags & TVHT_ONITEM) ? nodeOf(n.hwnd, item) : nullptr);
    if (view.find(n.control)) view.updateState(n);
    return true;
  }

  bool ownsKey(const Native&, int key, ShiftState shift) const override {
    return Tree::ownKey(key, shift);
  }

  // The user's choice of a node, Shift and Ctrl as they were held.
  static void pick(Tree& tree, TreeNode* node, bool range, bool extend) {
    if (range)
      tree.userSelectRange(node, extend);
    else
      tree.userSelect(node, extend);
  }

  // The window's only child is its caption editor (the header stands beside it).
  bool innerTakesInput(const Native& n, HWND inner) const override {
    return IsChild(n.hwnd, inner) != FALSE;
  }

  void visible(Win32View& view, Native& n) const override {
    KindView::visible(view, n);
    if (n.updown && !treeOf(n).headerVisible()) ShowWindow(n.updown, SW_HIDE);
  }

  void bounds(Win32View& view, Native& n) const override {
    RECT r = view.placeOf(*n.control);
    if (EqualRect(&r, &n.rect)) return;
    n.rect = r;
    layout(n);
  }

  LRESULT notify(Win32View& view, Native& n, NMHDR& header) const override {
    TreeWindow& w = windowData(view, n);
    Tree& tree = treeOf(n);
    // What the window asks (an item's caption, tip or colours) is answered also while the view
    // writes into it (the caption editor it opens takes the caption then); what it reports
    // then is the view's own doing, not the user's.
    const bool draws = header.code == TVN_GETDISPINFOW || header.code == TVN_GETINFOTIPW ||
                       header.code == NM_CUSTOMDRAW;
    if (n.updating && !draws) return 0;
    if (header.hwndFrom == n.updown) {
      if (header.code == HDN_ITEMCLICKW) {
        auto& click = reinterpret_cast<NMHEADERW&>(header);
        tree.userHeaderClick(click.iItem,
                             click.iButton == 1 ? MouseButton::Right : MouseButton::Left);
      }
      return 0;
    }
    ++w.notifying;
    w.drawing += draws;
    LRESULT result = handle(view, n, tree, header);
    w.drawing -= draws;
    --w.notifying;
    return result;
  }

 private:
  LRESULT handle(Win32View& view, Native& n, Tree& tree, NMHDR& header) const {
    switch (header.code) {
      case TVN_GETDISPINFOW: {
        auto& info = reinterpret_cast<NMTVDISPINFOW&>(header);
        if ((info.item.mask & TVIF_TEXT) && info.item.pszText && info.item.cchTextMax > 0) {
          std::wstring text = widen(tree.nodeText(reinterpret_cast<TreeNode*>(info.item.lParam)));
          std::size_t count = std::min<std::size_t>(text.size(), info.item.cchTextMax - 1);
          std::copy_n(text.c_str(), count, info.item.pszText);
          info.item.pszText[count] = 0;
        }
        return 0;
      }
      case TVN_GETINFOTIPW: {
        auto& tip = reinterpret_cast<NMTVGETINFOTIPW&>(header);
        std::wstring text =
            tree.showHint() ? widen(tree.nodeHint(reinterpret_cast<TreeNode*>(tip.lParam))) : L"";
        if (tip.pszText && tip.cchTextMax > 0) {
          std::size_t count = std::min<std::size_t>(text.size(), tip.cchTextMax - 1);
          std::copy_n(text.c_str(), count, tip.pszText);
          tip.pszText[count] = 0;
        }
        return 0;
      }
      case TVN_SELCHANGEDW: {
        auto& change = reinterpret_cast<NMTREEVIEWW&>(header);
        if (change.action == TVC_UNKNOWN) {
          // The window moved its caret by itself (given the focus without one, it takes its
          // first item): the model's goes back once the window is done.
          SetTimer(n.hwnd, kStateTimer, 0, stateLater);
          return 0;
        }
        pick(tree, reinterpret_cast<TreeNode*>(change.itemNew.lParam), GetKeyState(VK_SHIFT) < 0,
             GetKeyState(VK_CONTROL) < 0);
        view.updateState(n);  // a refused choice (a node of another level) goes back
        return 0;
      }
      case TVN_ITEMEXPANDEDW: {
        auto& change = reinterpret_cast<NMTREEVIEWW&>(header);
        auto* node = reinterpret_cast<TreeNode*>(change.itemNew.lParam);
        ++n.updating;  // the window shows it already
        tree.userSetExpanded(node, (change.itemNew.state & TVIS_EXPANDED) != 0);
        --n.updating;
        view.updateState(n);  // what the model made of it
        return 0;
      }
      case TVN_BEGINLABELEDITW: {
        auto& info = reinterpret_cast<NMTVDISPINFOW&>(header);
        auto* node = reinterpret_cast<TreeNode*>(info.item.lParam);
        if (tree.editingNode() == node) return FALSE;
        return tree.editNode(node) ? FALSE : TRUE;
      }
      case TVN_ENDLABELEDITW: {
        auto& info = reinterpret_cast<NMTVDISPINFOW&>(header);
        if (!tree.editingNode()) return FALSE;
        if (info.item.pszText)
          tree.endEdit(narrow(info.item.pszText));
        else
          tree.cancelEdit();
        return FALSE;  // the caption comes from the model
      }
      case TVN_BEGINDRAGW: {
        auto& drag = reinterpret_cast<NMTREEVIEWW&>(header);
        auto* node = reinterpret_cast<TreeNode*>(drag.itemNew.lParam);
        if (node && !node->selected()) tree.userSelect(node);
        dragSelection(n);
        return 0;
      }
      case NM_CUSTOMDRAW: return customDraw(n, reinterpret_cast<NMTVCUSTOMDRAW&>(header));
      case NM_DBLCLK: view.doubleClick(*n.control); return 0;
      default: return 0;
    }
  }
};

const TreeKind theTree;

void CALLBACK rebuildLater(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  auto it = treeWindows().find(hwnd);
  if (it == treeWindows().end() || !it->second.rebuildDue) return;
  theTree.rebuildNow(*it->second.view, *it->second.native);
}

void CALLBACK stateLater(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  auto it = treeWindows().find(hwnd);
  if (it != treeWindows().end()) it->second.view->updateState(*it->second.native);
}

void CALLBACK refontLater(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  auto it = treeWindows().find(hwnd);
  if (it == treeWindows().end() || !it->second.refontDue) return;
  it->second.refontDue = false;
  it->second.view->refont(*it->second.native);
}

}  // namespace

const KindView& treeKind = theTree;

}  // namespace ui::win32
