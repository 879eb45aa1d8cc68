// Whether a control's caption fits the room its control gives it, measured as ui/measure.h
// measures (the font table without a view, GDI's extents of the real font under the Win32
// view). The room is what the window system leaves for the text: a push button's face inside
// its edge and focus frame, a box's text right of its check mark, a group box's caption inside
// its frame; word-wrapped texts break into the lines their height holds.
//
//   for (const std::string& fault : captionsThatDoNotFit(form)) ADD_FAILURE() << fault;
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/measure.h"

namespace test {

// Pixels a caption keeps clear of its control's edges.
constexpr int kButtonMargin = 4;      // a push button: edge, focus frame and a pixel of air
constexpr int kSpeedButtonMargin = 3;  // a flat or raised tool button's edge and a pixel
constexpr int kCheckMarkRoom = 17;    // a check box's or radio button's mark and its gap
constexpr int kGroupCaptionRoom = 20;  // a group box's caption: set in 10 px from each side

// The lines a text breaks into at its blanks within `width` (a word wider than the room is
// a line of its own, and too wide).
inline std::vector<std::string> wrappedLines(const ui::Font& font, std::string_view text,
                                             int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string word(text.substr(at, end - at));
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && ui::textWidth(font, longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  lines.push_back(line);
  return lines;
}

// What is wrong with the caption of `c`, or "" when it fits (or the control shows none).
inline std::string captionFault(const ui::Control& c) {
  const std::string& caption = c.caption();
  if (caption.empty() || !c.visible()) return {};
  int room = -1;
  bool wraps = false;
  if (dynamic_cast<const ui::BitBtn*>(&c) && !static_cast<const ui::BitBtn&>(c).glyph().empty()) {
    return {};  // a picture beside the text: measured with the picture under Windows
  } else if (dynamic_cast<const ui::Button*>(&c)) {
    room = c.width() - 2 * kButtonMargin;
  } else if (auto* b = dynamic_cast<const ui::SpeedButton*>(&c)) {
    if (!b->glyph().empty()) return {};
    room = c.width() - 2 * kSpeedButtonMargin;
  } else if (auto* box = dynamic_cast<const ui::CheckBox*>(&c)) {
    room = c.width() - kCheckMarkRoom;
    wraps = box->wordWrap();
  } else if (dynamic_cast<const ui::RadioButton*>(&c)) {
    room = c.width() - kCheckMarkRoom;
  } else if (dynamic_cast<const ui::GroupBox*>(&c)) {
    room = c.width() - kGroupCaptionRoom;
  } else if (auto* label = dynamic_cast<const ui::Label*>(&c)) {
    if (label->autoSize() && !label->wordWrap()) return {};  // it takes its caption's size
    room = c.width();
    wraps = label->wordWrap();
  } else {
    return {};
  }
  const std::string where = c.form().name() + "." + c.name() + " \"" + caption + "\"";
  if (!wraps) {
    const int width = ui::textWidth(c.font(), caption);
    if (width <= room) return {};
    return where + ": " + std::to_string(width) + " px in " + std::to_string(room);
  }
  const auto lines = wrappedLines(c.font(), caption, room);
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, ui::textWidth(c.font(), line));
  const int height = static_cast<int>(lines.size()) * ui::textExtent(c.font(), "X").height;
  if (widest <= room && height <= c.height()) return {};
  return where + ": " + std::to_string(lines.size()) + " lines, " + std::to_string(widest) +
         " px wide in " + std::to_string(room) + ", " + std::to_string(height) + " px high in " +
         std::to_string(c.height());
}

inline std::vector<std::string> captionsThatDoNotFit(const ui::Form& form) {
  std::vector<std::string> faults;
  for (const ui::Component* component : form.components())
    if (auto* c = dynamic_cast<const ui::Control*>(component))
      if (std::string fault = captionFault(*c); !fault.empty()) faults.push_back(fault);
  return faults;
}

}  // namespace test
