// The language texts of main/texts.h by their names, for the language tables that name the
// variable they set and for the runner's `var`.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quarnel {

struct TextVariable {
  std::string_view name;
  std::string* value;
};

std::span<const TextVariable> textVariables();
// nullptr when no language text has that name.
std::string* findTextVariable(std::string_view name);

}  // namespace quarnel
