// The about box's texts, as far as the cheat panel's routine sets them.
#include "resources/texts_rows.h"

namespace quarnel {

namespace {

using namespace texts;

// clang-format off
// The about box.
constexpr LangText kAbout[] = {
    caption("", "About...", "О..."),
    caption("N1", "Write the letter", "Написать письмо"),
};
// clang-format on

}  // namespace

std::span<const LangText> aboutTexts() { return kAbout; }

}  // namespace quarnel
