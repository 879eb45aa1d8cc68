#include "tools/garageed/garageed.h"

#include "info/hotkeys.h"
#include "info/info.h"
#include "info/settings.h"
#include "main/keynames.h"

namespace quarnel {

Tgarfrm* garfrm = nullptr;

Tgarfrm::Tgarfrm() : ui::Form("garfrm"),
      Label17(add<ui::Label>("Label17")),
      Label18(add<ui::Label>("Label18")) {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Garage Editor");
  setClientSize(560, 420);
  // The panel, created before this window, holds its language routine and the hotkey
  // labels' double-click handler.
  onCreate = [this](ui::Component&) {
    if (infofrm) infofrm->ChangeGarageLang(curLang);
    for (ui::Label* label : {&Label17, &Label18})
      label->onDblClick = [](ui::Component& s) {
        if (infofrm) infofrm->Label1000DblClick(s);
      };
    CaptionKeyLabels();
  };
  onShow = [this](ui::Component&) { CaptionKeyLabels(); };
  makeHotkeyLabel(Label17, 111);
  makeHotkeyLabel(Label18, 112);
}

void Tgarfrm::CaptionKeyLabels() {
  for (ui::Label* label : {&Label17, &Label18})
    label->setCaption(KeyToStr(hotkeys[static_cast<std::size_t>(label->tag())]));
}

void Tgarfrm::ComboColor(ui::Canvas& canvas, int, const ui::Rect& rect, ui::TColor color) {
  canvas.brushColor = color;
  canvas.fillRect(rect);
}

}  // namespace quarnel
