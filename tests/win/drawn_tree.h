// A tree window read back: what it draws (its client area painted by the window itself, its
// own painting with the view's custom draw, through WM_PRINTCLIENT, into a bitmap of the
// test's: for each item whether its caption is drawn on the selection colour and whether the
// focus rectangle frames it), its items and the nodes they show, and where they show; and the
// rows the screen shows, read from its pixels against the model's open nodes.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/win32/wstr.h"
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

// A tree window's client area as the screen holds it (what it painted last, and anything left
// there since), in 32-bit pixels; empty when it could not be read.
class ScreenPixels {
 public:
  explicit ScreenPixels(HWND window) {
    UpdateWindow(window);  // what the message loop would paint before the player looks
    RECT client{};
    GetClientRect(window, &client);
    width_ = client.right;
    height_ = client.bottom;
    if (width_ <= 0 || height_ <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC dc = GetDC(window);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bitmap);
    if (bits && BitBlt(mem, 0, 0, width_, height_, dc, 0, 0, SRCCOPY)) {
      GdiFlush();
      const auto* p = static_cast<const std::uint32_t*>(bits);
      pixels_.assign(p, p + static_cast<std::size_t>(width_) * height_);
    }
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
    ReleaseDC(window, dc);
  }
  bool read() const { return !pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // Whether any pixel of the rows [top, bottom) is one of `colours`.
  bool holds(int top, int bottom, std::initializer_list<COLORREF> colours) const {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
      for (int x = 0; x < width_; ++x)
        for (COLORREF c : colours)
          if (at(x, y) == pixelOf(c)) return true;
    return false;
  }
  static std::uint32_t pixelOf(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// A caption written in the tree window's font in the colours given, cut to the pixels that
// are not the background: the pixels the window paints for that caption.
class CaptionPicture {
 public:
  CaptionPicture(HWND tree, const std::wstring& text, COLORREF ink, COLORREF back) {
    HDC screen = GetDC(tree);
    HDC dc = CreateCompatibleDC(screen);
    auto font = reinterpret_cast<HFONT>(SendMessageW(tree, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    const int w = std::max<int>(size.cx, 1), h = std::max<int>(size.cy, 1);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetTextColor(dc, ink);
    SetBkColor(dc, back);
    SetBkMode(dc, OPAQUE);
    TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    if (bits) {
      const auto* p = static_cast<const std::uint32_t*>(bits);
      const std::uint32_t background = ScreenPixels::pixelOf(back);
      int left = w, top = h, right = 0, bottom = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if ((p[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF) != background) {
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
          }
      if (right > left) {
        width_ = right - left;
        height_ = bottom - top;
        for (int y = top; y < bottom; ++y)
          for (int x = left; x < right; ++x)
            pixels_.push_back(p[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF);
      }
    }
    SelectObject(dc, old);
    SelectObject(dc, oldFont);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(tree, screen);
  }
  // Whether the screen shows these pixels within the rows [top, bottom), starting in the
  // columns [left, right) (by default anywhere).
  bool drawnWithin(const ScreenPixels& screen, int top, int bottom, int left = 0,
                   int right = INT_MAX) const {
    if (pixels_.empty()) return true;  // a caption without ink shows anywhere
    top = std::max(top, 0);
    bottom = std::min(bottom, screen.height());
    for (int y0 = top; y0 + height_ <= bottom; ++y0)
      for (int x0 = std::max(left, 0); x0 < right && x0 + width_ <= screen.width(); ++x0)
        if (at(screen, x0, y0)) return true;
    return false;
  }

 private:
  bool at(const ScreenPixels& screen, int x0, int y0) const {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if ((screen.at(x0 + x, y0 + y) & 0xFFFFFF) !=
            pixels_[static_cast<std::size_t>(y) * width_ + x])
          return false;
    return true;
  }
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Where the rows the screen shows in the tree window differ from the model: from the
// window's first visible row down, row by row, the caption of each node the model shows
// (every parent open), in the colours of its selection, and below the last one nothing; the
// vertical scroll bar, where the rows do not all fit, spanning every row the model shows at
// the place of the first visible one. A row whose caption is missing names the captions of
// the model it draws instead. The node the caption editor edits is left to the editor.
inline std::vector<std::string> drawnRowFaults(HWND tree, const ui::Tree& model) {
  std::vector<std::string> faults;
  const ScreenPixels screen(tree);
  if (!screen.read()) return {"the screen of the tree could not be read"};
  std::vector<const ui::TreeNode*> rows;  // every node the model shows, in display order
  for (const ui::TreeNode* n = model.first(); n; n = model.next(n))
    if (model.shown(n)) rows.push_back(n);
  const HTREEITEM firstItem = TreeView_GetFirstVisible(tree);
  TVITEMW tv{};
  tv.mask = TVIF_PARAM;
  tv.hItem = firstItem;
  const auto* firstNode =
      firstItem && SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv))
          ? reinterpret_cast<const ui::TreeNode*>(tv.lParam)
          : nullptr;
  const auto top = std::find(rows.begin(), rows.end(), firstNode);
  if (!rows.empty() && top == rows.end())
    return {"the first visible row is no node the model shows"};
  const int first = static_cast<int>(top - rows.begin());
  const int height =
      std::max<int>(1, static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0)));
  const int fit = screen.height() / height;
  const auto ownColour = [&](UINT message, int system) {
    const auto c = static_cast<COLORREF>(SendMessageW(tree, message, 0, 0));
    return c == static_cast<COLORREF>(-1) ? GetSysColor(system) : c;
  };
  const COLORREF text = ownColour(TVM_GETTEXTCOLOR, COLOR_WINDOWTEXT);
  const COLORREF back = ownColour(TVM_GETBKCOLOR, COLOR_WINDOW);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT),
                 highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  const auto pictureOf = [&](const ui::TreeNode* n) {
    return CaptionPicture(tree, plat::win32::widen(model.nodeText(n)),
                          n->selected() ? highlightText : text, n->selected() ? highlight : back);
  };
  // The captions of the model drawn within a row, for the report.
  const auto drawnThere = [&](int y) {
    std::string found;
    for (const ui::TreeNode* n = model.first(); n; n = model.next(n))
      if (pictureOf(n).drawnWithin(screen, y, y + height))
        found += (found.empty() ? "\"" : ", \"") + model.nodeText(n) + "\"";
    return found.empty() ? std::string("none of the captions it holds") : found;
  };
  const bool editing = SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) != 0;
  for (int row = 0; row * height < screen.height(); ++row) {
    const int y = row * height;
    const int index = first + row;
    const std::string place = "row " + std::to_string(row + 1) + ": ";
    if (index >= static_cast<int>(rows.size())) {
      if (screen.holds(y, y + height, {text, highlight}))
        faults.push_back(place + "drawn below the last row the model shows (" + drawnThere(y) +
                         ")");
      continue;
    }
    const ui::TreeNode* n = rows[static_cast<std::size_t>(index)];
    if (row >= fit || (editing && n == model.editingNode()))
      continue;  // cut off, or under the editor
    // At its depth's place where the window tells it: the caption alone, not as the end of
    // a longer one.
    RECT caption{};
    const HTREEITEM item = itemOf(tree, n);
    std::memcpy(&caption, &item, sizeof item);
    const bool placed =
        item && SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&caption));
    const int left = placed ? caption.left : 0, right = placed ? caption.left + 8 : INT_MAX;
    if (!pictureOf(n).drawnWithin(screen, y, y + height, left, right))
      faults.push_back(place + "\"" + model.nodeText(n) + "\"" +
                       (n->selected() ? " (selected)" : "") + " not drawn; it draws " +
                       drawnThere(y));
    else if (!n->selected() && screen.holds(y, y + height, {highlight}))
      faults.push_back(place + "\"" + model.nodeText(n) + "\" with the selection colour beside it");
  }
  const int count = static_cast<int>(rows.size());
  if (first > 0 || count > fit) {
    SCROLLINFO bar{sizeof bar, SIF_ALL};
    const bool shown = (GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL) != 0;
    if (!shown || !GetScrollInfo(tree, SB_VERT, &bar))
      faults.push_back("no vertical scroll bar for " + std::to_string(count) + " rows, " +
                       std::to_string(fit) + " in view from row " + std::to_string(first + 1));
    else if (bar.nMax - bar.nMin + 1 != count || bar.nPos != first)
      faults.push_back("the vertical scroll bar spans " + std::to_string(bar.nMax - bar.nMin + 1) +
                       " rows at " + std::to_string(bar.nPos + 1) + ", the model shows " +
                       std::to_string(count) + " from row " + std::to_string(first + 1));
  }
  return faults;
}

// Where the tree window differs from its model in anything the player sees: the selection
// (selectionFaults), an item open or closed where its node is not, the window's caret on
// another item than the model's focused node, or the rows it draws (drawnRowFaults).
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
  for (const std::string& fault : drawnRowFaults(tree, model)) faults.push_back("drawn " + fault);
  return faults;
}

}  // namespace wintest
