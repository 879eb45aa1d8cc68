#include "tools/garageed.h"

#include "info/hotkeys.h"

namespace quarnel {

Tgarfrm* garfrm = nullptr;

Tgarfrm::Tgarfrm() : ui::Form("garfrm"),
      Label17(add<ui::Label>("Label17")),
      Label18(add<ui::Label>("Label18")) {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Garage Editor");
  setClientSize(560, 420);
  makeHotkeyLabel(Label17, 111);
  makeHotkeyLabel(Label18, 112);
}

}  // namespace quarnel
