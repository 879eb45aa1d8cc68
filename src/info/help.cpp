// The cheat panel's help buttons: each shows its row's explanation in a message box.
#include "info/info.h"
#include "info/settings.h"
#include "platform/platform.h"
#include "resources/texts_help.h"
#include "ui/application.h"

namespace quarnel {

void Tinfofrm::WireHelpButtons() {
  for (const HelpButton& b : helpButtons())
    get<ui::Control>(b.button).onClick = [this](ui::Component& s) { HelpButtonClick(s); };
}

void Tinfofrm::HelpButtonClick(ui::Component& sender) {
  const HelpText* help = findHelpText(sender.name());
  if (!help) return;
  const Lang lang = curLang == "English" ? Lang::English : Lang::Russian;
  ui::View* view = ui::app().view();
  plat::dialogs().messageBox(view ? view->nativeHandle(*this) : plat::WindowId{0},
                             std::string(help->text.of(lang)), "Quarnel",
                             plat::MsgIcon::Information, plat::MsgButtons::Ok);
}

}  // namespace quarnel
