#include "tools/statsunit/statsunit.h"

#include "info/info.h"
#include "info/settings.h"

namespace quarnel {

Tstatsfrm* statsfrm = nullptr;

Tstatsfrm::Tstatsfrm() : ui::Form("statsfrm") {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Stats Editor");
  setClientSize(420, 420);
  // The panel, created before this window, holds its language routine.
  onCreate = [](ui::Component&) {
    if (infofrm) infofrm->ChangeStatsLang(curLang);
  };
}

}  // namespace quarnel
