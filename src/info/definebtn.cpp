#include "info/definebtn.h"

namespace quarnel {

Tdeffrm* deffrm = nullptr;

Tdeffrm::Tdeffrm() : ui::Form("deffrm") {
  setBorderStyle(ui::BorderStyle::ToolWindow);
  setBorderIcons(0);
  setCaption("");
  setClientSize(202, 70);
}

}  // namespace quarnel
