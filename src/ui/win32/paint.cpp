// Drawing: the graphic controls a container paints (labels, speed buttons, images, shapes),
// the colours of the windowed controls and the owner-drawn combo box items.
#include "ui/win32/view.h"

#include <algorithm>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"

namespace ui::win32 {

using plat::win32::widen;

namespace {

UINT alignFlags(Alignment a) {
  switch (a) {
    case Alignment::RightJustify: return DT_RIGHT;
    case Alignment::Center: return DT_CENTER;
    case Alignment::LeftJustify: break;
  }
  return DT_LEFT;
}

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

// Copies `bitmap` with the colour of its bottom-left pixel left out (the library's
// automatic transparent colour), stretched into `r` when asked.
void drawPicture(HDC dc, HBITMAP bitmap, const RECT& r, bool stretch, bool transparent) {
  using plat::win32::GdiObject;
  using plat::win32::MemoryDC;
  using plat::win32::SelectObjectScope;
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  MemoryDC src(dc);
  SelectObjectScope srcPicture(src.get(), bitmap);
  const int w = stretch ? r.right - r.left : std::min<int>(info.bmWidth, r.right - r.left);
  const int h = stretch ? r.bottom - r.top : std::min<int>(info.bmHeight, r.bottom - r.top);
  const int sw = stretch ? info.bmWidth : w, sh = stretch ? info.bmHeight : h;
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  if (!transparent) {
    StretchBlt(dc, r.left, r.top, w, h, src.get(), 0, 0, sw, sh, SRCCOPY);
    return;
  }
  // A monochrome mask: 1 where the picture shows the transparent colour.
  COLORREF key = GetPixel(src.get(), 0, info.bmHeight - 1);
  GdiObject mask(CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr));
  MemoryDC maskDc(dc);
  SelectObjectScope maskBits(maskDc.get(), mask.get());
  SetBkColor(src.get(), key);
  BitBlt(maskDc.get(), 0, 0, info.bmWidth, info.bmHeight, src.get(), 0, 0, SRCCOPY);
  // The picture with black where it is transparent.
  MemoryDC image(dc);
  GdiObject imageBits(CreateCompatibleBitmap(dc, info.bmWidth, info.bmHeight));
  SelectObjectScope imagePicture(image.get(), imageBits.get());
  BitBlt(image.get(), 0, 0, info.bmWidth, info.bmHeight, src.get(), 0, 0, SRCCOPY);
  SetBkColor(image.get(), RGB(255, 255, 255));
  SetTextColor(image.get(), RGB(0, 0, 0));
  BitBlt(image.get(), 0, 0, info.bmWidth, info.bmHeight, maskDc.get(), 0, 0,
         0x00220326 /* DSna */);
  SetBkColor(dc, RGB(255, 255, 255));
  SetTextColor(dc, RGB(0, 0, 0));
  StretchBlt(dc, r.left, r.top, w, h, maskDc.get(), 0, 0, sw, sh, SRCAND);
  StretchBlt(dc, r.left, r.top, w, h, image.get(), 0, 0, sw, sh, SRCPAINT);
}

// Halfway between two colours.
TColor blend(COLORREF a, COLORREF b) {
  return rgb(static_cast<std::uint8_t>((GetRValue(a) + GetRValue(b)) / 2),
             static_cast<std::uint8_t>((GetGValue(a) + GetGValue(b)) / 2),
             static_cast<std::uint8_t>((GetBValue(a) + GetBValue(b)) / 2));
}

}  // namespace

void Win32View::paintBox(Native& box, HDC dc, const RECT& area) {
  Control& c = *box.control;
  FillRect(dc, &area, gdi_.brush(c.color()));
  if (box.kind == Kind::GroupBox || box.kind == Kind::Panel) {
    RECT r{0, 0, c.width(), c.height()};
    HGDIOBJ old = SelectObject(dc, gdi_.font(c.font()));
    std::wstring caption = widen(c.caption());
    if (box.kind == Kind::GroupBox) {
      TEXTMETRICW tm{};
      GetTextMetricsW(dc, &tm);
      RECT frame = r;
      frame.top = tm.tmHeight / 2;
      DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      if (!caption.empty()) {
        SIZE s{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &s);
        RECT text{8, 0, 8 + s.cx + 4, tm.tmHeight};
        FillRect(dc, &text, gdi_.brush(c.color()));
        OffsetRect(&text, 2, 0);
        drawText(dc, caption, text, DT_LEFT | DT_SINGLELINE, Gdi::rgb(c.font().color), c.enabled());
      }
    } else {
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
      drawText(dc, caption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Gdi::rgb(c.font().color),
               c.enabled());
    }
    SelectObject(dc, old);
  }
  for (Control* child : c.children()) {
    Native* n = find(child);
    if (!n || !isGraphic(n->kind) || !child->visible()) continue;
    RECT overlap;
    if (!IntersectRect(&overlap, &n->rect, &area)) continue;
    paintGraphic(*n, dc);
  }
}

void Win32View::paintGraphic(Native& n, HDC dc) {
  RECT r = n.rect;
  int saved = SaveDC(dc);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  switch (n.kind) {
    case Kind::Label: paintLabel(static_cast<Label&>(*n.control), dc, r); break;
    case Kind::SpeedButton: paintSpeedButton(static_cast<SpeedButton&>(*n.control), dc, r); break;
    case Kind::Image: paintImage(static_cast<Image&>(*n.control), dc, r); break;
    case Kind::Shape: {
      auto& shape = static_cast<Shape&>(*n.control);
      DcCanvas canvas(gdi_, dc);
      canvas.penColor = shape.penColor();
      canvas.brushColor = shape.brushColor();
      canvas.rectangle(Rect{r.left, r.top, r.right, r.bottom});
      break;
    }
    default: break;
  }
  RestoreDC(dc, saved);
}

void Win32View::paintLabel(Label& label, HDC dc, RECT r) {
  if (!label.transparent()) FillRect(dc, &r, gdi_.brush(label.color()));
  HGDIOBJ old = SelectObject(dc, gdi_.font(label.font()));
  UINT flags = DT_EXPANDTABS | alignFlags(label.alignment()) | (label.wordWrap() ? DT_WORDBREAK : 0);
  drawText(dc, widen(label.caption()), r, flags, Gdi::rgb(label.font().color), label.enabled());
  SelectObject(dc, old);
}

void Win32View::paintSpeedButton(SpeedButton& b, HDC dc, RECT r) {
  const bool down = pressed_ == &b && pressedInside_;
  const bool hot = hover_ == &b && b.acceptsInput();
  if (b.flat()) {
    // Flat: a faint outline on the parent's face until the mouse is over it.
    if (down) {
      DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    } else if (hot) {
      RECT face = r;
      InflateRect(&face, -1, -1);
      FillRect(dc, &face, gdi_.brush(blend(GetSysColor(COLOR_BTNHIGHLIGHT), Gdi::rgb(b.parent()->color()))));
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    } else {
      HBRUSH outline = gdi_.brush(blend(GetSysColor(COLOR_BTNSHADOW), Gdi::rgb(b.parent()->color())));
      FrameRect(dc, &r, outline);
    }
  } else {
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
  }
  RECT content = r;
  InflateRect(&content, -2, -2);
  if (down) OffsetRect(&content, 1, 1);
  std::wstring caption = widen(b.caption());
  if (HBITMAP glyph = gdi_.picture(b.glyph())) {
    BITMAP info{};
    GetObjectW(glyph, sizeof info, &info);
    int textWidth = caption.empty() ? 0 : gdi_.textExtent(b.font(), caption).cx + 4;
    int x = content.left + (content.right - content.left - info.bmWidth - textWidth) / 2;
    int y = content.top + (content.bottom - content.top - info.bmHeight) / 2;
    RECT g{x, y, x + info.bmWidth, y + info.bmHeight};
    drawPicture(dc, glyph, g, false, true);
    content.left = g.right + 4;
    content.right = content.left + textWidth;
  }
  HGDIOBJ old = SelectObject(dc, gdi_.font(b.font()));
  drawText(dc, caption, content, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
           Gdi::rgb(b.font().color), b.enabled());
  SelectObject(dc, old);
}

void Win32View::paintImage(Image& image, HDC dc, RECT r) {
  HBITMAP bitmap = gdi_.picture(image.picture());
  if (bitmap) drawPicture(dc, bitmap, r, image.stretch(), image.transparent());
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
