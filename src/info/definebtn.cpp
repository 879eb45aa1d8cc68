#include "info/definebtn.h"

namespace quarnel {

Tdeffrm* deffrm = nullptr;

Tdeffrm::Tdeffrm() : ui::Form("deffrm") {
  setBorderStyle(ui::BorderStyle::ToolWindow);
  setCaption("");
  setClientSize(202, 70);
}

}  // namespace quarnel
