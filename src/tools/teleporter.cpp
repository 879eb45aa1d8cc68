/*
 * Builds the teleporter window in code, with two hotkey check boxes and their bold blue labels,
 * and converts a typed number's decimal mark to the system's separator.
 */
#include "tools/teleporter.h"

#include "platform/platform.h"

namespace quarnel {

Ttelfrm* telfrm = nullptr;
bool telModified = false, telAddedByKey = false;

Ttelfrm::Ttelfrm() : ui::Form("telfrm"),
      Check215(add<ui::CheckBox>("Check215")),
      Check363(add<ui::CheckBox>("Check363")),
      Label123(add<ui::Label>("Label123")),
      Label11(add<ui::Label>("Label11")) {
  setBorderStyle(ui::BorderStyle::Single);
  setCaption("Teleporter");
  setClientSize(420, 470);
  Label123.setTag(218);
  Label123.setFontStyle(ui::fsBold);
  Label123.setFontColor(ui::clBlue);
  Label11.setTag(364);
  Label11.setFontStyle(ui::fsBold);
  Label11.setFontColor(ui::clBlue);
}

// Only one mark is replaced: the first '.', or the first ',' when there is no '.'. For example,
// "1,5" becomes "1.5" with a '.' separator. An empty text comes back unchanged.
std::string Ttelfrm::GetNumber(const std::string& number) {
  if (number.empty()) return number;
  std::string text = number;
  std::size_t at = text.find('.');
  if (at == std::string::npos) at = text.find(',');
  if (at != std::string::npos) text[at] = plat::system().decimalSeparator();
  return text;
}

}  // namespace quarnel
