#include "tools/trains.h"

namespace quarnel {

Ttrainfrm* trainfrm = nullptr;

Ttrainfrm::Ttrainfrm() : ui::Form("trainfrm") {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Trains settings");
  setClientSize(360, 320);
}

}  // namespace quarnel
