#include "tools/trains/trains.h"

#include "info/info.h"
#include "info/settings.h"

namespace quarnel {

Ttrainfrm* trainfrm = nullptr;

Ttrainfrm::Ttrainfrm() : ui::Form("trainfrm") {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Trains settings");
  setClientSize(360, 320);
  // The panel, created before this window, holds its language routine.
  onCreate = [](ui::Component&) {
    if (infofrm) infofrm->ChangeTrainLang(curLang);
  };
}

}  // namespace quarnel
