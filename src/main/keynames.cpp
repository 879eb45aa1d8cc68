/*
 * Turns a hotkey binding into its label text: the first-key and main-key name lists are indexed by
 * code once, then the names are joined with " + ", or the main name stands alone.
 */
#include "main/keynames.h"

#include <array>
#include <string_view>

#include "resources/keynames.h"

namespace quarnel {
namespace {

using NameByCode = std::array<std::string_view, 256>;

NameByCode indexByCode(std::span<const KeyName> names) {
  NameByCode byCode{};
  // A later entry with the same code overwrites an earlier one; codes with no entry keep an empty
  // name.
  for (const KeyName& k : names) byCode[k.code] = k.name;
  return byCode;
}

std::string nameOf(const NameByCode& byCode, std::uint8_t code) {
  if (code == kcNone) return emptyText;
  return std::string(byCode[code]);
}

}  // namespace

std::string KeyToStr(THotkey qkey) {
  static const NameByCode firstNames = indexByCode(firstKeyNames());
  static const NameByCode mainNames = indexByCode(mainKeyNames());
  std::uint8_t first = firstKeyOf(qkey), main = mainKeyOf(qkey);
  if (first == main) return nameOf(mainNames, main);
  return nameOf(firstNames, first) + " + " + nameOf(mainNames, main);
}

}  // namespace quarnel
