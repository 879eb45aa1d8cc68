// The rows of the windows' language tables as the tables write them: one helper per kind of
// row, so that a table reads as a list of captions, hints and places.
//
//   using namespace texts;
//   constexpr LangText kTeleporter[] = {
//       caption("newbtn", "New", "Новый"),
//       hint("rootbtn", "Add to root", "Добавить в корень"),
//       left("Label6", 70, 76),
//   };
#pragma once

#include <string_view>

#include "resources/texts_windows.h"

namespace quarnel::texts {

constexpr LangText caption(std::string_view names, std::string_view en, std::string_view ru) {
  return {TextTarget::caption, names, {en, ru}};
}
constexpr LangText hint(std::string_view names, std::string_view en, std::string_view ru) {
  return {TextTarget::hint, names, {en, ru}};
}
constexpr LangText variable(std::string_view name, std::string_view en, std::string_view ru) {
  return {TextTarget::variable, name, {en, ru}};
}
constexpr LangText column(std::string_view list, int index, std::string_view en,
                          std::string_view ru) {
  return {TextTarget::column, list, {en, ru}, {}, index};
}
constexpr LangText marker(std::string_view edit, std::string_view en, std::string_view ru) {
  return {TextTarget::marker, edit, {en, ru}};
}
constexpr LangText hintOf(std::string_view names, std::string_view source) {
  return {TextTarget::hintOf, names, {}, source};
}
constexpr LangText captionOf(std::string_view variable) {
  return {TextTarget::captionOf, {}, {}, variable};
}
constexpr LangText left(std::string_view names, int en, int ru) {
  return {TextTarget::left, names, {}, {}, 0, en, ru};
}
constexpr LangText width(std::string_view names, int en, int ru) {
  return {TextTarget::width, names, {}, {}, 0, en, ru};
}

}  // namespace quarnel::texts
