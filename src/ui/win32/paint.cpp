// Drawing: the containers' faces with the graphic controls on them (each kind paints itself,
// kind_graphic.cpp), the colours of the windowed controls and the owner-drawn combo box items.
#include "ui/win32/kinds.h"

#include <algorithm>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"

namespace ui::win32 {

using plat::win32::widen;

// Text as the class library draws it on a disabled control: embossed.
void drawText(HDC dc, const std::wstring& text, RECT r, UINT flags, COLORREF color, bool enabled) {
  SetBkMode(dc, TRANSPARENT);
  if (!enabled) {
    RECT shifted = r;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shifted, flags);
    color = GetSysColor(COLOR_BTNSHADOW);
  }
  SetTextColor(dc, color);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
}

void Win32View::paintBox(Native& box, HDC dc, const RECT& area) {
  Control& c = *box.control;
  FillRect(dc, &area, gdi_.brush(c.color()));
  kindView(box.kind).paintFace(*this, box, dc);
  for (Control* child : c.children()) {
    Native* n = find(child);
    if (!n || !isGraphic(n->kind) || !child->visible()) continue;
    RECT overlap;
    if (!IntersectRect(&overlap, &n->rect, &area)) continue;
    paintGraphic(*n, dc);
  }
}

// A graphic control paints inside its place only.
void Win32View::paintGraphic(Native& n, HDC dc) {
  RECT r = n.rect;
  int saved = SaveDC(dc);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  kindView(n.kind).paint(*this, n, dc);
  RestoreDC(dc, saved);
}

// --- Windowed controls' colours ------------------------------------------------------------

LRESULT Win32View::controlColor(HDC dc, HWND child) {
  Native* n = owning(child);
  if (!n) return 0;
  const Control& c = *n->control;
  SetTextColor(dc, Gdi::rgb(c.font().color));
  SetBkColor(dc, Gdi::rgb(c.color()));
  return reinterpret_cast<LRESULT>(gdi_.brush(c.color()));
}

// --- Owner-drawn combo box items -----------------------------------------------------------

void Win32View::measureItem(MEASUREITEMSTRUCT& item) {
  if (item.CtlType != ODT_COMBOBOX) return;
  Native* n = creating_;
  if (!n || n->kind != Kind::Combo) return;
  item.itemHeight = static_cast<UINT>(std::max(13, n->control->height() - 6));
}

void Win32View::drawItem(DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_COMBOBOX) return;
  Native* n = owning(item.hwndItem);
  if (!n || n->kind != Kind::Combo) return;
  auto& combo = static_cast<ComboBox&>(*n->control);
  int index = static_cast<int>(item.itemID);
  if (index >= 0 && !n->listFilled) index = combo.itemIndex();  // the one stand-in item
  unsigned state = 0;
  if (item.itemState & ODS_SELECTED) state |= odSelected;
  if (item.itemState & ODS_FOCUS) state |= odFocused;
  if (item.itemState & ODS_DISABLED) state |= odDisabled;
  if (item.itemState & ODS_COMBOBOXEDIT) state |= odComboBoxEdit;

  DcCanvas canvas(gdi_, item.hDC);
  canvas.font = combo.font();
  canvas.brushColor = combo.color();
  if (index >= 0 && (state & odSelected)) {
    canvas.brushColor = clHighlight;
    canvas.font.color = clHighlightText;
  }
  const RECT& rc = item.rcItem;
  Rect rect{rc.left, rc.top, rc.right, rc.bottom};
  if (index < 0 || index >= combo.itemCount()) {
    canvas.fillRect(rect);
  } else if (combo.onDrawItem) {
    runGuarded([&] { combo.onDrawItem(combo, canvas, index, rect, state); });
  } else {
    canvas.fillRect(rect);
    canvas.textOut(rect.left + 2, rect.top, combo.items()[static_cast<std::size_t>(index)]);
  }
  if (state & odFocused) DrawFocusRect(item.hDC, &rc);
}

}  // namespace ui::win32
