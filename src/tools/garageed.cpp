/*
 * Builds the garage editor window and sets up its hotkey labels Label17 and Label18 with 111 and
 * 112. Its create handler then lets the info panel, if it exists, apply the current language.
 */
#include "tools/garageed.h"

#include "info/hotkeys.h"
#include "info/info.h"
#include "info/settings.h"

namespace quarnel {

Tgarfrm* garfrm = nullptr;

Tgarfrm::Tgarfrm() : ui::Form("garfrm"),
      Label17(add<ui::Label>("Label17")),
      Label18(add<ui::Label>("Label18")) {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Garage Editor");
  setClientSize(560, 420);
  // The panel, created before this window, holds its language routine.
  onCreate = [](ui::Component&) {
    if (infofrm) infofrm->ChangeGarageLang(curLang);
  };
  makeHotkeyLabel(Label17, 111);
  makeHotkeyLabel(Label18, 112);
}

}  // namespace quarnel
