#include "tools/garageed.h"

namespace quarnel {

Tgarfrm* garfrm = nullptr;

Tgarfrm::Tgarfrm() : ui::Form("garfrm"),
      Label17(add<ui::Label>("Label17")),
      Label18(add<ui::Label>("Label18")) {
  setBorderStyle(ui::BorderStyle::Single);
  setCaption("Garage Editor");
  setClientSize(560, 420);
  Label17.setTag(111);
  Label17.setFontStyle(ui::fsBold);
  Label17.setFontColor(ui::clBlue);
  Label18.setTag(112);
  Label18.setFontStyle(ui::fsBold);
  Label18.setFontColor(ui::clBlue);
}

}  // namespace quarnel
