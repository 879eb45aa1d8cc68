// The cheat panel's help buttons: each shows its row's explanation in a message box.
#include <vector>

#include "info/info.h"
#include "info/panelparts.h"
#include "info/settings.h"
#include "platform/platform.h"
#include "resources/texts_help.h"
#include "ui/application.h"

namespace quarnel {

namespace {

// A modal box owned by the panel, English while curLang is "English", else Russian.
void HelpButtonClick(Tinfofrm& panel, ui::Component& sender) {
  const HelpText* help = findHelpText(sender.name());
  if (!help) return;
  const Lang lang = curLang == "English" ? Lang::English : Lang::Russian;
  ui::View* view = ui::app().view();
  plat::dialogs().messageBox(view ? view->nativeHandle(panel) : plat::WindowId{0},
                             std::string(help->text.of(lang)), "Quarnel",
                             plat::MsgIcon::Information, plat::MsgButtons::Ok);
}

}  // namespace

// One row per button of the help table.
PanelEvents helpEvents() {
  static const std::vector<PanelEvent> events = [] {
    std::vector<PanelEvent> rows;
    for (const HelpButton& b : helpButtons()) rows.push_back({b.button, ui::Event::click, HelpButtonClick});
    return rows;
  }();
  return events;
}

}  // namespace quarnel
