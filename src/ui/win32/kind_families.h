// The kinds of each family, for the table in kinds.cpp.
#pragma once

#include "ui/win32/kinds.h"

namespace ui::win32 {

// kind_boxes.cpp
extern const KindView& formKind;
// Callers see only the KindView interface; each concrete class stays private to its own file.
extern const KindView& panelKind;
extern const KindView& groupBoxKind;
extern const KindView& scrollBoxKind;
extern const KindView& tabSheetKind;
extern const KindView& pageControlKind;
extern const KindView& statusBarKind;
// kind_graphic.cpp
extern const KindView& labelKind;
// Graphic kinds: no window of their own, painted by their container.
extern const KindView& speedButtonKind;
extern const KindView& imageKind;
extern const KindView& shapeKind;
// kind_buttons.cpp
extern const KindView& buttonKind;
// Native button windows that report their clicks.
extern const KindView& checkBoxKind;
extern const KindView& radioKind;
// kind_edits.cpp
extern const KindView& editKind;
extern const KindView& spinKind;
extern const KindView& memoKind;
extern const KindView& trackBarKind;
// kind_lists.cpp
extern const KindView& comboKind;
extern const KindView& listBoxKind;
extern const KindView& listViewKind;
extern const KindView& treeKind;

}  // namespace ui::win32
