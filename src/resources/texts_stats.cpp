// The statistics editor's texts (ChangeStatsLang); its categories are a list of
// texts_lists.cpp.
#include "resources/texts_rows.h"

namespace quarnel {

namespace {

using namespace texts;

// clang-format off
// The statistics editor (its categories are a list of their own).
constexpr LangText kStats[] = {
    caption("", "Stats Editor", "Редактор статистики"),
    column("List", 0, "Parameter", "Параметр"),
    column("List", 1, "Value", "Значение"),
};
// clang-format on

}  // namespace

std::span<const LangText> statsTexts() { return kStats; }

}  // namespace quarnel
