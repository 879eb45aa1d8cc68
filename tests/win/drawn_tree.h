// A tree window read back: what it draws (its client area painted by the window itself, its
// own painting with the view's custom draw, through WM_PRINTCLIENT, into a bitmap of the
// test's: for each item whether its caption is drawn on the selection colour and whether the
// focus rectangle frames it), its items and the nodes they show, and where they show.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace wintest {

class DrawnTree {
 public:
  explicit DrawnTree(HWND tree) : tree_(tree) {
    RECT client{};
    GetClientRect(tree, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(tree, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    if (bits) std::memcpy(pixels_.data(), bits, pixels_.size() * sizeof(std::uint32_t));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }

  // The share of the caption's pixels that are the selection colour (0 for an item out of
  // view).
  double selectionShare(HTREEITEM item) const {
    RECT r{};
    if (!captionRect(item, r)) return 0;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    int on = 0, all = 0;
    for (int y = r.top + 1; y < r.bottom - 1; ++y)
      for (int x = r.left + 1; x < r.right - 1; ++x, ++all) on += pixel(x, y) == highlight;
    return all ? static_cast<double>(on) / all : 0;
  }
  bool drawnSelected(HTREEITEM item) const { return selectionShare(item) > 0.5; }
  // The caption lies in the client area.
  bool shown(HTREEITEM item) const {
    RECT r{};
    return captionRect(item, r) && r.bottom - r.top > 2;
  }
  // The dotted frame of the focus rectangle on the caption's edge: pixels of the top and
  // bottom rows that are neither the window's colour nor the selection colour.
  bool focusFrame(HTREEITEM item) const {
    RECT r{};
    if (!captionRect(item, r)) return false;
    const COLORREF window = GetSysColor(COLOR_WINDOW), highlight = GetSysColor(COLOR_HIGHLIGHT);
    int marks = 0;
    for (int x = r.left; x < r.right; ++x)
      for (int y : {static_cast<int>(r.top), static_cast<int>(r.bottom) - 1}) {
        const COLORREF c = pixel(x, y);
        marks += c != window && c != highlight;
      }
    return marks >= (r.right - r.left) / 2;
  }

 private:
  bool captionRect(HTREEITEM item, RECT& r) const {
    std::memcpy(&r, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rectangle
    if (!SendMessageW(tree_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r))) return false;
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, width_);
    r.bottom = std::min<LONG>(r.bottom, height_);
    return r.right > r.left && r.bottom > r.top;
  }
  COLORREF pixel(int x, int y) const {
    const std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }

  HWND tree_;
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Every item of a tree window in display order (collapsed parents' children too).
inline std::vector<HTREEITEM> treeItems(HWND tree) {
  std::vector<HTREEITEM> items;
  for (HTREEITEM i = TreeView_GetRoot(tree); i;) {
    items.push_back(i);
    HTREEITEM next = TreeView_GetChild(tree, i);
    while (!next && i) {
      next = TreeView_GetNextSibling(tree, i);
      if (!next) i = TreeView_GetParent(tree, i);
    }
    i = next;
  }
  return items;
}

// The item that shows `node` (its record's place in the item), or nullptr.
inline HTREEITEM itemOf(HWND tree, const ui::TreeNode* node) {
  for (HTREEITEM item : treeItems(tree)) {
    TVITEMW tv{};
    tv.mask = TVIF_PARAM;
    tv.hItem = item;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
    if (reinterpret_cast<const ui::TreeNode*>(tv.lParam) == node) return item;
  }
  return nullptr;
}

// Where the caption of `node` shows on the screen (empty when it does not).
inline RECT captionOnScreen(HWND tree, const ui::TreeNode* node) {
  RECT r{};
  HTREEITEM item = itemOf(tree, node);
  std::memcpy(&r, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rectangle
  if (!item || !SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)))
    return RECT{};
  MapWindowPoints(tree, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Where the [+] or [-] of `node` shows on the screen ({-1, -1} when it does not).
inline POINT buttonOnScreen(HWND tree, const ui::TreeNode* node) {
  RECT r{};
  HTREEITEM item = itemOf(tree, node);
  std::memcpy(&r, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rectangle
  if (!item || !SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)))
    return {-1, -1};
  for (POINT pt{0, (r.top + r.bottom) / 2}; pt.x < r.left; ++pt.x) {
    TVHITTESTINFO hit{};
    hit.pt = pt;
    if (reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))) != item ||
        !(hit.flags & TVHT_ONITEMBUTTON))
      continue;
    // The middle of the button's run of pixels.
    POINT end = pt;
    for (;; ++end.x) {
      TVHITTESTINFO next{};
      next.pt = {end.x + 1, end.y};
      SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&next));
      if (!(next.flags & TVHT_ONITEMBUTTON) || end.x + 1 >= r.left) break;
    }
    POINT middle{(pt.x + end.x) / 2, pt.y};
    ClientToScreen(tree, &middle);
    return middle;
  }
  return {-1, -1};
}

// Where the tree window differs from its model: an item marked selected (TVIS_SELECTED) or
// drawn selected that the model does not select, or the other way round; the focus rectangle
// on another item than the model's focused node while the window has the focus, or on any
// while it has not. Each fault names the node's caption.
inline std::vector<std::string> selectionFaults(HWND tree, const ui::Tree& model) {
  std::vector<std::string> faults;
  const DrawnTree drawn(tree);
  const bool focused = GetFocus() == tree;
  for (HTREEITEM item : treeItems(tree)) {
    TVITEMW tv{};
    tv.mask = TVIF_PARAM | TVIF_STATE;
    tv.stateMask = TVIS_SELECTED;
    tv.hItem = item;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
    const auto* node = reinterpret_cast<const ui::TreeNode*>(tv.lParam);
    const std::string name = node ? model.nodeText(node) : "?";
    const bool selected = node && node->selected();
    if (((tv.state & TVIS_SELECTED) != 0) != selected)
      faults.push_back(name + (selected ? ": not marked selected" : ": marked selected"));
    if (!drawn.shown(item)) continue;
    if (drawn.drawnSelected(item) != selected)
      faults.push_back(name + (selected ? ": not drawn selected" : ": drawn selected"));
    if (drawn.focusFrame(item) != (focused && node == model.focusedNode()))
      faults.push_back(name + (focused && node == model.focusedNode() ? ": no focus rectangle"
                                                                       : ": a focus rectangle"));
  }
  return faults;
}

// Where the tree window differs from its model in anything the player sees: the selection
// (selectionFaults), an item open or closed where its node is not, or the window's caret on
// another item than the model's focused node.
inline std::vector<std::string> windowFaults(HWND tree, const ui::Tree& model) {
  std::vector<std::string> faults = selectionFaults(tree, model);
  for (HTREEITEM item : treeItems(tree)) {
    TVITEMW tv{};
    tv.mask = TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
    tv.stateMask = TVIS_EXPANDED;
    tv.hItem = item;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
    const auto* node = reinterpret_cast<const ui::TreeNode*>(tv.lParam);
    if (!node || node->childCount() == 0) continue;
    const bool open = (tv.state & TVIS_EXPANDED) != 0;
    if (open != node->expanded())
      faults.push_back(model.nodeText(node) + (node->expanded()
                                                   ? ": open in the model, not in the window"
                                                   : ": closed in the model, not in the window"));
  }
  const HTREEITEM caret = TreeView_GetSelection(tree);
  if (caret != (model.focusedNode() ? itemOf(tree, model.focusedNode()) : nullptr))
    faults.push_back("the window's caret is not on the focused node");
  return faults;
}

}  // namespace wintest
