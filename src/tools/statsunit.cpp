/*
 * Builds the statistics editor window in code with a fixed single border, system menu and minimise
 * box, and a 420 by 420 client area.
 */
#include "tools/statsunit.h"

namespace quarnel {

Tstatsfrm* statsfrm = nullptr;

Tstatsfrm::Tstatsfrm() : ui::Form("statsfrm") {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Stats Editor");
  setClientSize(420, 420);
}

}  // namespace quarnel
