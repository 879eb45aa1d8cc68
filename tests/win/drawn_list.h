// The captions a list window paints, read from the screen: the row of each item (a list box's,
// a combo box's dropped list or its selection field, a list view's cell) must hold the ink of
// its name as the name's own letters draw, each letter in the variant of "MS Sans Serif"
// whose code page holds it (code page 1252 for the western letters, 1251 for the Cyrillic),
// at the model's size and style: a row drawn in one variant for every letter shows a box or
// another letter where the variant lacks one.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/wstr.h"
#include "ui/controls.h"

namespace wintest {

// The place of one item's caption in a window's client area, the name it must show and the
// model's font for it.
struct DrawnRow {
  HWND window;
  RECT place;
  std::string name;
  std::string what;  // "item 3", "the selection field"
  ui::Font font;
};

// Ink: the pixels of a box that differ from its background.
struct Ink {
  int width = 0, height = 0;
  std::vector<bool> on;
  bool at(int x, int y) const { return on[static_cast<std::size_t>(y) * width + x]; }
};

namespace drawn {

// The variant of the font whose code page holds the letter: the western one for a letter of
// code page 1252 (and for one of neither), the Cyrillic one for a letter of code page 1251.
inline BYTE charsetOf(wchar_t letter) {
  if (letter < 0x80) return ANSI_CHARSET;
  auto holds = [&](UINT codePage) {
    char bytes[4] = {};
    BOOL replaced = FALSE;
    return WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &letter, 1, bytes, sizeof bytes,
                               nullptr, &replaced) == 1 &&
           !replaced;
  };
  if (holds(1252)) return ANSI_CHARSET;
  return holds(1251) ? RUSSIAN_CHARSET : ANSI_CHARSET;
}

// A 32-bit picture of a memory context.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Picture() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  HDC dc() const { return dc_; }
  bool ready() const { return bits_ != nullptr; }
  std::uint32_t pixel(int x, int y) const {
    GdiFlush();
    return static_cast<const std::uint32_t*>(bits_)[static_cast<std::size_t>(y) * width_ + x] &
           0xFFFFFF;
  }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  void* bits_ = nullptr;
};

// The ink of a name drawn letter by letter in the model's font, each letter in its variant,
// cut to the box that holds it.
inline Ink nameInk(const std::wstring& name, const ui::Font& model) {
  std::map<BYTE, HFONT> fonts;
  const std::wstring face = plat::win32::widen(model.name);
  auto font = [&](BYTE charset) {
    HFONT& f = fonts[charset];
    if (!f)
      f = CreateFontW(model.height, 0, 0, 0, (model.style & ui::fsBold) ? FW_BOLD : FW_NORMAL,
                      (model.style & ui::fsItalic) != 0, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
    return f;
  };
  const int width = 16 * static_cast<int>(name.size()) + 4, height = 20;
  Picture picture(width, height);
  Ink ink;
  if (!picture.ready()) return ink;
  RECT all{0, 0, width, height};
  FillRect(picture.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(picture.dc(), TRANSPARENT);
  SetTextColor(picture.dc(), RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(picture.dc(), font(ANSI_CHARSET));
  int x = 0;
  for (wchar_t letter : name) {
    SelectObject(picture.dc(), font(charsetOf(letter)));
    TextOutW(picture.dc(), x, 0, &letter, 1);
    SIZE size{};
    GetTextExtentPoint32W(picture.dc(), &letter, 1, &size);
    x += size.cx;
  }
  SelectObject(picture.dc(), old);
  for (auto& [charset, f] : fonts) DeleteObject(f);
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int px = 0; px < width; ++px)
      if (picture.pixel(px, y) != 0xFFFFFF) {
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return ink;
  ink.width = right - left + 1;
  ink.height = bottom - top + 1;
  ink.on.resize(static_cast<std::size_t>(ink.width) * ink.height);
  for (int y = 0; y < ink.height; ++y)
    for (int px = 0; px < ink.width; ++px)
      ink.on[static_cast<std::size_t>(y) * ink.width + px] =
          picture.pixel(left + px, top + y) != 0xFFFFFF;
  return ink;
}

// A window's client area as the screen shows it.
class Screen {
 public:
  explicit Screen(HWND window) {
    GetClientRect(window, &client_);
    picture_ = std::make_unique<Picture>(std::max<LONG>(client_.right, 1),
                                         std::max<LONG>(client_.bottom, 1));
    HDC dc = GetDC(window);
    read_ = picture_->ready() && dc &&
            BitBlt(picture_->dc(), 0, 0, client_.right, client_.bottom, dc, 0, 0, SRCCOPY);
    if (dc) ReleaseDC(window, dc);
  }
  bool read() const { return read_; }
  // The ink of `place` (cut to the client area): what differs from the colour most of it has.
  Ink inkOf(RECT place) const {
    IntersectRect(&place, &place, &client_);
    Ink ink;
    ink.width = std::max<LONG>(place.right - place.left, 0);
    ink.height = std::max<LONG>(place.bottom - place.top, 0);
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x) ++counts[picture_->pixel(place.left + x, place.top + y)];
    std::uint32_t background = 0;
    int most = -1;
    for (auto [colour, count] : counts)
      if (count > most) background = colour, most = count;
    ink.on.resize(static_cast<std::size_t>(ink.width) * ink.height);
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x)
        ink.on[static_cast<std::size_t>(y) * ink.width + x] =
            picture_->pixel(place.left + x, place.top + y) != background;
    return ink;
  }

 private:
  RECT client_{};
  std::unique_ptr<Picture> picture_;
  bool read_ = false;
};

// The name's ink lies somewhere in the row's, exactly; the row's edges, where a focus
// rectangle runs, aside. A name wider than its row shows as far as the row reaches: the
// part of it that fits (the row less a margin on each side).
inline bool holds(const Ink& row, const Ink& name) {
  if (name.width == 0) return true;
  const int width = std::min(name.width, row.width - 4);
  for (int top = 0; top + name.height <= row.height; ++top)
    for (int left = 0; left + width <= row.width; ++left) {
      bool same = true;
      for (int y = 0; same && y < name.height; ++y) {
        const int ry = top + y;
        if (ry == 0 || ry == row.height - 1) continue;
        for (int x = 0; same && x < width; ++x) {
          const int rx = left + x;
          if (rx == 0 || rx == row.width - 1) continue;
          same = row.at(rx, ry) == name.at(x, y);
        }
      }
      if (same) return true;
    }
  return false;
}

// The point of the window's client area shows that window (nothing lies over it).
inline bool onTop(HWND window, POINT p) {
  ClientToScreen(window, &p);
  return WindowFromPoint(p) == window;
}

}  // namespace drawn

// The rows that do not show their names, one line each ("item 2 \"Café.mp3\" drawn
// otherwise"); a row something else lies over is not looked at. `looked`, when given, counts
// the rows looked at.
inline std::vector<std::string> undrawnNames(const std::vector<DrawnRow>& rows,
                                             int* looked = nullptr) {
  std::vector<std::string> faults;
  std::map<HWND, std::unique_ptr<drawn::Screen>> screens;
  for (const DrawnRow& row : rows) {
    const RECT& r = row.place;
    if (r.right - r.left < 4 || r.bottom - r.top < 4) continue;
    const POINT corners[] = {{r.left + 1, r.top + 1},
                             {r.right - 2, r.top + 1},
                             {r.left + 1, r.bottom - 2},
                             {r.right - 2, r.bottom - 2}};
    if (!std::all_of(std::begin(corners), std::end(corners),
                     [&](POINT p) { return drawn::onTop(row.window, p); }))
      continue;
    auto& screen = screens[row.window];
    if (!screen) screen = std::make_unique<drawn::Screen>(row.window);
    if (!screen->read()) {
      faults.push_back(row.what + ": the screen could not be read");
      continue;
    }
    if (looked) ++*looked;
    if (!drawn::holds(screen->inkOf(r), drawn::nameInk(plat::win32::widen(row.name), row.font)))
      faults.push_back(row.what + " \"" + row.name + "\" drawn otherwise");
  }
  return faults;
}

// The rows of a list box's items that show in it (a combo box's dropped list too).
inline std::vector<DrawnRow> listBoxRows(HWND list, const std::vector<std::string>& names,
                                         const ui::Font& font, const std::string& what = "item ") {
  std::vector<DrawnRow> rows;
  RECT client{};
  GetClientRect(list, &client);
  const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
       i >= 0 && i < std::min<int>(count, static_cast<int>(names.size())); ++i) {
    RECT r{};
    if (SendMessageW(list, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)) == LB_ERR ||
        r.top >= client.bottom)
      break;
    if (r.bottom > client.bottom) break;
    rows.push_back({list, r, names[static_cast<std::size_t>(i)], what + std::to_string(i), font});
  }
  return rows;
}

// A combo box's rows: its selection field showing the selected item (a box the player
// cannot type into) and, while dropped, its list.
inline std::vector<DrawnRow> comboRows(HWND combo, const ui::ComboBox& model) {
  std::vector<DrawnRow> rows;
  COMBOBOXINFO info{sizeof info};
  if (!GetComboBoxInfo(combo, &info)) return rows;
  if (!model.editable() && model.itemIndex() >= 0) {
    RECT field = info.rcItem;
    rows.push_back({combo, field, model.items()[static_cast<std::size_t>(model.itemIndex())],
                    "the selection field", model.font()});
  }
  if (SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) && info.hwndList)
    for (DrawnRow& row : listBoxRows(info.hwndList, model.items(), model.font(), "dropped item "))
      rows.push_back(std::move(row));
  return rows;
}

// A list view's cells that show in it.
inline std::vector<DrawnRow> listViewRows(HWND list, const ui::ListView& model) {
  std::vector<DrawnRow> rows;
  RECT client{};
  GetClientRect(list, &client);
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  RECT headerPlace{};
  if (header && IsWindowVisible(header)) {
    GetWindowRect(header, &headerPlace);
    MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&headerPlace), 2);
  }
  for (int i = 0; i < model.itemCount(); ++i) {
    const ui::ListItem& item = model.item(i);
    for (std::size_t sub = 0; sub <= item.subItems.size(); ++sub) {
      RECT r{};
      r.top = static_cast<LONG>(sub);
      r.left = LVIR_LABEL;
      if (!SendMessageW(list, LVM_GETSUBITEMRECT, i, reinterpret_cast<LPARAM>(&r))) continue;
      if (r.top < headerPlace.bottom || r.bottom > client.bottom) continue;
      rows.push_back({list, r, sub == 0 ? item.caption : item.subItems[sub - 1],
                      "item " + std::to_string(i) + " column " + std::to_string(sub),
                      model.font()});
    }
  }
  return rows;
}

}  // namespace wintest
