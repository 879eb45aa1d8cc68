// The Russian texts of the cheat panel's list, by component name: section headers,
// descriptions, value and unit labels and the captions of option boxes. The English texts
// are the captions of the row table (info/cheatrows); a component not named here keeps its
// text in both languages.
#pragma once

#include <span>
#include <string_view>

namespace quarnel {

struct RowText {
  std::string_view name;  // component of the list
  std::string_view ru;
};

// In display order, section by section.
std::span<const RowText> russianRowTexts();
// The Russian text of a component of the list; nullptr when it keeps its text.
const RowText* findRussianRowText(std::string_view name);

}  // namespace quarnel
