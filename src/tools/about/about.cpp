#include "tools/about/about.h"

#include "info/info.h"
#include "main/texts.h"

namespace quarnel {

Taboutfrm* aboutfrm = nullptr;

Taboutfrm::Taboutfrm() : ui::Form("aboutfrm") {
  setBorderStyle(ui::BorderStyle::Dialog);
  setCaption("About...");
  setClientSize(300, 200);
  onCreate = [this](ui::Component&) { CreateLabels(true); };
}

void Taboutfrm::CreateLabels(bool) {
  struct LangLabel {
    const char* name;
    int top;
    const std::string& text;
  };
  const LangLabel labels[] = {{"authorlbl", 41, authorText}, {"siteslbl", 59, siteText}};
  for (const LangLabel& l : labels) {
    auto* label = find<ui::Label>(l.name);
    if (!label) {
      label = &add<ui::Label>(l.name);
      label->setBounds(6, l.top, 0, 13);
      label->setFontStyle(ui::fsBold);
    }
    label->setCaption(l.text);
  }
}

}  // namespace quarnel
