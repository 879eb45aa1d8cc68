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

// --- Owner-drawn items of lists and combo boxes ---------------------------------------------
//
// Every list box and combo box draws its items itself: an item is drawn in the variants of the
// font its letters need (Gdi::textOut), which no one font of the window could do for a list
// that holds both western and Cyrillic names.

void Win32View::measureItem(MEASUREITEMSTRUCT& item) {
  Native* n = creating_;
  if (!n) return;
  const Control& c = *n->control;
  if (item.CtlType == ODT_LISTBOX && n->kind == Kind::ListBox) {
    item.itemHeight = static_cast<UINT>(gdi_.lineHeight(c.font()));
  } else if (item.CtlType == ODT_COMBOBOX && n->kind == Kind::Combo) {
    // The selection field fills the box's height; an owner-drawn box's items take that height
    // too, another's the font's, as the window's own items would.
    const bool field = item.itemID == static_cast<UINT>(-1);
    item.itemHeight = static_cast<UINT>(field || static_cast<const ComboBox&>(c).ownerDrawn()
                                            ? std::max(13, c.height() - 6)
                                            : gdi_.lineHeight(c.font()));
  }
}

namespace {

unsigned drawState(UINT itemState) {
  unsigned state = 0;
  if (itemState & ODS_SELECTED) state |= odSelected;
  if (itemState & ODS_FOCUS) state |= odFocused;
  if (itemState & ODS_DISABLED) state |= odDisabled;
  if (itemState & ODS_COMBOBOXEDIT) state |= odComboBoxEdit;
  return state;
}

}  // namespace

void Win32View::drawItem(DRAWITEMSTRUCT& item) {
  Native* n = owning(item.hwndItem);
  if (!n) return;
  if (item.CtlType == ODT_LISTVIEW && n->kind == Kind::ListView)
    return drawListRow(*this, *n, item);
  const std::vector<std::string>* items = nullptr;
  int index = static_cast<int>(item.itemID);
  ComboBox* combo = nullptr;
  if (item.CtlType == ODT_LISTBOX && n->kind == Kind::ListBox) {
    items = &static_cast<ListBox&>(*n->control).items();
  } else if (item.CtlType == ODT_COMBOBOX && n->kind == Kind::Combo) {
    combo = &static_cast<ComboBox&>(*n->control);
    items = &combo->items();
    if (index >= 0 && !n->listFilled) index = combo->itemIndex();  // the one stand-in item
  } else {
    return;
  }
  const Control& c = *n->control;
  const unsigned state = drawState(item.itemState);
  const bool shown = index >= 0 && index < static_cast<int>(items->size());

  DcCanvas canvas(gdi_, item.hDC);
  canvas.font = c.font();
  canvas.brushColor = c.color();
  if (shown && (state & odSelected)) {
    canvas.brushColor = clHighlight;
    canvas.font.color = clHighlightText;
  }
  const RECT& rc = item.rcItem;
  Rect rect{rc.left, rc.top, rc.right, rc.bottom};
  if (!shown) {
    canvas.fillRect(rect);
  } else if (combo && combo->ownerDrawn() && combo->onDrawItem) {
    runGuarded([&] { combo->onDrawItem(*combo, canvas, index, rect, state); });
  } else {
    if ((state & (odDisabled | odSelected)) == odDisabled) canvas.font.color = clGrayText;
    canvas.fillRect(rect);
    const int top = rc.top + std::max(0, (rect.height() - gdi_.lineHeight(canvas.font)) / 2);
    canvas.textOut(rect.left + 2, top, (*items)[static_cast<std::size_t>(index)]);
  }
  if (state & odFocused) DrawFocusRect(item.hDC, &rc);
}

}  // namespace ui::win32
