#include "info/weapon.h"

#include "info/info.h"
#include "info/settings.h"

namespace quarnel {

Twpfrm* wpfrm = nullptr;

Twpfrm::Twpfrm() : ui::Form("wpfrm") {
  setBorderStyle(ui::BorderStyle::ToolWindow);
  setBorderIcons(ui::biSystemMenu);
  setCaption("");
  setClientSize(262, 299);
  // The panel, created before this window, holds its language routine.
  onCreate = [](ui::Component&) {
    if (infofrm) infofrm->ChangeWeaponLang(curLang);
  };
}

}  // namespace quarnel
