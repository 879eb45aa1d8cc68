// Text measuring, for labels that size themselves and for layouts built from captions. The
// view supplies the window system's own measure (View::measurer: the Win32 view takes GDI's
// text extents of the real font); without one, FontTable stands in.
//
//   int w = ui::textWidth(label.font(), "LCTRL + 1");
//   ui::TextSize s = ui::textExtent(font, "two\r\nlines");
#pragma once

#include <string_view>

#include "ui/controls/control.h"

namespace ui {

struct TextSize {
  int width = 0, height = 0;
  bool operator==(const TextSize&) const = default;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // One line of UTF-8 text in `font`: its advance width and the font's line height.
  virtual TextSize lineExtent(const Font& font, std::string_view line) = 0;
};

// The font table of the class library's default font, "MS Sans Serif" 8 point at 96 dpi
// (height -11): its advance widths for ASCII and the Russian letters, 6 pixels for any other
// character, one more for each character but the blank in bold; 13 pixels a line. Other
// sizes scale it. It keeps layouts the same on every machine where no window system
// measures.
class FontTable : public TextMeasurer {
 public:
  TextSize lineExtent(const Font& font, std::string_view line) override;
};

// The view's measurer, or the font table without one.
TextMeasurer& textMeasurer();

// The extent of a text: its widest line and the height of all its lines (a line ends at LF,
// with or without CR before it).
TextSize textExtent(const Font& font, std::string_view text);
inline int textWidth(const Font& font, std::string_view text) {
  return textExtent(font, text).width;
}

}  // namespace ui
