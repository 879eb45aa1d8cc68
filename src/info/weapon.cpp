#include "info/weapon.h"

namespace quarnel {

Twpfrm* wpfrm = nullptr;

Twpfrm::Twpfrm() : ui::Form("wpfrm") {
  setBorderStyle(ui::BorderStyle::ToolWindow);
  setBorderIcons(ui::biSystemMenu);
  setCaption("");
  setClientSize(262, 299);
}

}  // namespace quarnel
