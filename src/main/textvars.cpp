#include "main/textvars.h"

#include <algorithm>
#include <vector>

#include "main/texts.h"

namespace quarnel {

namespace {

// Every language text of the texts unit, in the order of its list.
const std::vector<TextVariable>& variables() {
  static const std::vector<TextVariable> all = [] {
    std::vector<TextVariable> v;
    textsUnit.forEachMember(
        [&v](std::string_view name, std::string& value) { v.push_back({name, &value}); });
    return v;
  }();
  return all;
}

}  // namespace

std::span<const TextVariable> textVariables() { return variables(); }

std::string* findTextVariable(std::string_view name) {
  const auto& all = variables();
  auto it = std::find_if(all.begin(), all.end(),
                         [&](const TextVariable& v) { return v.name == name; });
  return it == all.end() ? nullptr : it->value;
}

}  // namespace quarnel
