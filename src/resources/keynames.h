// The names of key codes as every hotkey label and the key-definition dialog show them.
// The same English names serve both languages.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quarnel {

struct KeyName {
  std::uint8_t code;
  std::string_view name;
};

// Names of the first key (high byte of a binding), in code order. Code 255 is named by the
// language's empty word and is not in the table.
std::span<const KeyName> firstKeyNames();
// Names of the main key (low byte), in code order; 255 as above.
std::span<const KeyName> mainKeyNames();

}  // namespace quarnel
