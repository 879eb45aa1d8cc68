// The weapon-set dialog's texts (ChangeWeaponLang); its weapon names are a list of
// texts_lists.cpp.
#include "resources/texts_rows.h"

namespace quarnel {

namespace {

using namespace texts;

// clang-format off
// The weapon-set dialog (its caption is set before each showing).
constexpr LangText kWeapon[] = {
    caption("defbtn", "Default", "По умолчанию"),
    caption("cancelbtn", "Cancel", "Отмена"),
};
// clang-format on

}  // namespace

std::span<const LangText> weaponTexts() { return kWeapon; }

}  // namespace quarnel
