#include "tools/playlist/playlist.h"

#include "info/info.h"
#include "info/settings.h"

namespace quarnel {

Tplayfrm* playfrm = nullptr;

Tplayfrm::Tplayfrm() : ui::Form("playfrm") {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Playlist Editor");
  setClientSize(600, 420);
  // The panel, created before this window, holds its language routine.
  onCreate = [](ui::Component&) {
    if (infofrm) infofrm->ChangePlayLang(curLang);
  };
}

}  // namespace quarnel
