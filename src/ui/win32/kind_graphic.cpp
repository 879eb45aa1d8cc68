// Graphic controls: labels, speed buttons, images and shapes have no window of their own;
// the container they sit on paints them and takes their mouse (input.cpp).
#include <algorithm>
#include <cstdint>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "ui/win32/kind_families.h"

namespace ui::win32 {

using plat::win32::widen;

namespace {

// Maps the alignment to DrawText flags; LeftJustify and any value the switch does not name both
// give DT_LEFT.
UINT alignFlags(Alignment a) {
  switch (a) {
    case Alignment::RightJustify: return DT_RIGHT;
    case Alignment::Center: return DT_CENTER;
    case Alignment::LeftJustify: break;
  }
  return DT_LEFT;
}

// Copies `bitmap` with the colour of its bottom-left pixel left out (the library's
// automatic transparent colour), stretched into `r` when asked.
void drawPicture(HDC dc, HBITMAP bitmap, const RECT& r, bool stretch, bool transparent) {
  using plat::win32::GdiObject;
  using plat::win32::MemoryDC;
  using plat::win32::SelectObjectScope;
  BITMAP info{};
  // The bitmap's size in pixels decides how much of it is drawn.
  GetObjectW(bitmap, sizeof info, &info);
  MemoryDC src(dc);
  SelectObjectScope srcPicture(src.get(), bitmap);
  // Unstretched, the picture is clipped to r and source equals destination: 32x32 into a 20x40
  // rect draws 20x32. Stretched, the whole 32x32 source fills the full 20x40.
  const int w = stretch ? r.right - r.left : std::min<int>(info.bmWidth, r.right - r.left);
  const int h = stretch ? r.bottom - r.top : std::min<int>(info.bmHeight, r.bottom - r.top);
  const int sw = stretch ? info.bmWidth : w, sh = stretch ? info.bmHeight : h;
  SetStretchBltMode(dc, HALFTONE);
  // The brush origin is reset after choosing HALFTONE stretching, as that mode requires.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  if (!transparent) {
    StretchBlt(dc, r.left, r.top, w, h, src.get(), 0, 0, sw, sh, SRCCOPY);
    return;
  }
  // A monochrome mask: 1 where the picture shows the transparent colour.
  COLORREF key = GetPixel(src.get(), 0, info.bmHeight - 1);
  // A 1-bit bitmap of the picture's full size.
  GdiObject mask(CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr));
  MemoryDC maskDc(dc);
  SelectObjectScope maskBits(maskDc.get(), mask.get());
  SetBkColor(src.get(), key);
  // Copying colour to monochrome turns pixels equal to the source's background colour into 1 and
  // all others into 0, which makes the mask.
  BitBlt(maskDc.get(), 0, 0, info.bmWidth, info.bmHeight, src.get(), 0, 0, SRCCOPY);
  // The picture with black where it is transparent.
  MemoryDC image(dc);
  GdiObject imageBits(CreateCompatibleBitmap(dc, info.bmWidth, info.bmHeight));
  SelectObjectScope imagePicture(image.get(), imageBits.get());
  BitBlt(image.get(), 0, 0, info.bmWidth, info.bmHeight, src.get(), 0, 0, SRCCOPY);
  // With a mask as the source on a colour DC, its 1 bits become the background colour (white) and
  // its 0 bits the text colour (black).
  SetBkColor(image.get(), RGB(255, 255, 255));
  SetTextColor(image.get(), RGB(0, 0, 0));
  // DSna ANDs the copy with the inverted mask, blacking out the key-coloured pixels.
  BitBlt(image.get(), 0, 0, info.bmWidth, info.bmHeight, maskDc.get(), 0, 0,
         0x00220326 /* DSna */);
  SetBkColor(dc, RGB(255, 255, 255));
  SetTextColor(dc, RGB(0, 0, 0));
  // SRCAND with the mask keeps the target where the picture is transparent and blacks it
  // elsewhere; SRCPAINT then ORs in the picture, which is black exactly where the target was kept.
  StretchBlt(dc, r.left, r.top, w, h, maskDc.get(), 0, 0, sw, sh, SRCAND);
  StretchBlt(dc, r.left, r.top, w, h, image.get(), 0, 0, sw, sh, SRCPAINT);
}

// Halfway between two colours.
TColor blend(COLORREF a, COLORREF b) {
  // Each channel is averaged with integer division: (255, 0, 10) and (0, 0, 11) give (127, 0, 10).
  return rgb(static_cast<std::uint8_t>((GetRValue(a) + GetRValue(b)) / 2),
             static_cast<std::uint8_t>((GetGValue(a) + GetGValue(b)) / 2),
             static_cast<std::uint8_t>((GetBValue(a) + GetBValue(b)) / 2));
}

void paintLabel(Gdi& gdi, Label& label, HDC dc, RECT r) {
  // A transparent label paints only its text, over whatever the container has already drawn.
  if (!label.transparent()) FillRect(dc, &r, gdi.brush(label.color()));
  const std::wstring caption = widen(label.caption());
  // The font is selected here and the old one put back at the end.
  HGDIOBJ old = SelectObject(dc, gdi.font(label.font(), scriptOf(caption)));
  // Tabs expand, and word wrap adds DT_WORDBREAK so the caption breaks across lines within r.
  UINT flags = DT_EXPANDTABS | alignFlags(label.alignment()) | (label.wordWrap() ? DT_WORDBREAK : 0);
  drawText(dc, caption, r, flags, Gdi::rgb(label.font().color), label.enabled());
  SelectObject(dc, old);
}

void paintSpeedButton(Win32View& view, SpeedButton& b, HDC dc, RECT r) {
  Gdi& gdi = view.gdi();
  const bool down = view.pressedDown(b);
  // Hot only while hovered and accepting input, so a disabled flat button keeps its plain outline.
  const bool hot = view.hovered(b) && b.acceptsInput();
  if (b.flat()) {
    // Flat: a faint outline on the parent's face until the mouse is over it.
    if (down) {
      DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    } else if (hot) {
      RECT face = r;
      InflateRect(&face, -1, -1);
      // The hot face blends the highlight colour halfway with the parent's colour, inside a
      // 1-pixel raised edge.
      FillRect(dc, &face, gdi.brush(blend(GetSysColor(COLOR_BTNHIGHLIGHT), Gdi::rgb(b.parent()->color()))));
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    } else {
      // At rest only a 1-pixel outline shows, the shadow colour blended halfway with the parent's
      // colour.
      HBRUSH outline = gdi.brush(blend(GetSysColor(COLOR_BTNSHADOW), Gdi::rgb(b.parent()->color())));
      FrameRect(dc, &r, outline);
    }
  } else {
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
  }
  RECT content = r;
  // Content sits 2 pixels inside the frame and moves 1 down and right while pressed, so glyph and
  // text look pushed in.
  InflateRect(&content, -2, -2);
  if (down) OffsetRect(&content, 1, 1);
  std::wstring caption = widen(b.caption());
  if (HBITMAP glyph = gdi.picture(b.glyph())) {
    BITMAP info{};
    GetObjectW(glyph, sizeof info, &info);
    // Glyph and text are centred together, with a 4-pixel gap counted into textWidth: content
    // width 100, glyph 16 and text 40 + 4 give x = left + (100 - 16 - 44) / 2 = left + 20.
    int textWidth = caption.empty() ? 0 : gdi.textExtent(b.font(), caption).cx + 4;
    int x = content.left + (content.right - content.left - info.bmWidth - textWidth) / 2;
    int y = content.top + (content.bottom - content.top - info.bmHeight) / 2;
    RECT g{x, y, x + info.bmWidth, y + info.bmHeight};
    drawPicture(dc, glyph, g, false, true);
    // The text box starts 4 pixels past the glyph and is textWidth wide; with no caption it has no
    // width.
    content.left = g.right + 4;
    content.right = content.left + textWidth;
  }
  HGDIOBJ old = SelectObject(dc, gdi.font(b.font(), scriptOf(caption)));
  drawText(dc, caption, content, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
           Gdi::rgb(b.font().color), b.enabled());
  SelectObject(dc, old);
}

void paintImage(Gdi& gdi, Image& image, HDC dc, RECT r) {
  HBITMAP bitmap = gdi.picture(image.picture());
  if (bitmap) {
    // A bitmap is used when there is one; otherwise an icon is tried, at the image's width, but
    // only when the picture name is not empty.
    drawPicture(dc, bitmap, r, image.stretch(), image.transparent());
  } else if (HICON icon = image.picture().empty()
                              ? nullptr
                              : gdi.icon(image.picture(), r.right - r.left)) {
    // An icon resource: drawn at the image's size, transparent where the icon is.
    DrawIconEx(dc, r.left, r.top, icon, r.right - r.left, r.bottom - r.top, 0, nullptr, DI_NORMAL);
  }
}

// Drawn by the container: a change of text, font or place repaints both its old and new
// places.
class GraphicKind : public KindView {
 public:
  // No window is made: create only records the control's place in n.rect, which paint later draws
  // into.
  void create(Win32View& view, Native&, Native& n) const override {
    n.rect = view.placeOf(*n.control);
  }
  void text(Win32View& view, Native& n) const override { view.regraph(n); }
  void font(Win32View& view, Native& n) const override { view.regraph(n); }
  void other(Win32View& view, Native& n) const override { view.regraph(n); }
  void bounds(Win32View& view, Native& n) const override { view.regraph(n); }
};

class LabelKind : public GraphicKind {
 public:
  void paint(Win32View& view, Native& n, HDC dc) const override {
    // Draws into n.rect, the place recorded at create.
    paintLabel(view.gdi(), static_cast<Label&>(*n.control), dc, n.rect);
  }
};

class SpeedButtonKind : public GraphicKind {
 public:
  void paint(Win32View& view, Native& n, HDC dc) const override {
    paintSpeedButton(view, static_cast<SpeedButton&>(*n.control), dc, n.rect);
  }
};

class ImageKind : public GraphicKind {
 public:
  void paint(Win32View& view, Native& n, HDC dc) const override {
    paintImage(view.gdi(), static_cast<Image&>(*n.control), dc, n.rect);
  }
};

class ShapeKind : public GraphicKind {
 public:
  void paint(Win32View& view, Native& n, HDC dc) const override {
    auto& shape = static_cast<Shape&>(*n.control);
    // The shape is drawn through a DcCanvas set to its pen and brush colours, as one rectangle
    // over its whole place.
    DcCanvas canvas(view.gdi(), dc);
    canvas.penColor = shape.penColor();
    canvas.brushColor = shape.brushColor();
    canvas.rectangle(Rect{n.rect.left, n.rect.top, n.rect.right, n.rect.bottom});
  }
};

// One instance of each graphic kind, shared by every control of that kind.
const LabelKind theLabel;
const SpeedButtonKind theSpeedButton;
const ImageKind theImage;
const ShapeKind theShape;

}  // namespace

// Exported as KindView references, so the concrete classes stay private to this file.
const KindView& labelKind = theLabel;
const KindView& speedButtonKind = theSpeedButton;
const KindView& imageKind = theImage;
const KindView& shapeKind = theShape;

}  // namespace ui::win32
