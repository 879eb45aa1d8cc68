/*
 * Builds a playlist editor window with a single border, system menu and minimize icons, and a 600
 * by 420 client area.
 */
#include "tools/playlist.h"

namespace quarnel {

Tplayfrm* playfrm = nullptr;

Tplayfrm::Tplayfrm() : ui::Form("playfrm") {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Playlist Editor");
  setClientSize(600, 420);
}

}  // namespace quarnel
