#include "tools/teleporter/teleporter.h"

#include "info/hotkeys.h"
#include "platform/platform.h"

namespace quarnel {

Ttelfrm* telfrm = nullptr;
TeleporterUnit teleporterUnit;

Ttelfrm::Ttelfrm() : ui::Form("telfrm"),
      Check215(add<ui::CheckBox>("Check215")),
      Check363(add<ui::CheckBox>("Check363")),
      Label123(add<ui::Label>("Label123")),
      Label11(add<ui::Label>("Label11")) {
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setCaption("Teleporter");
  setClientSize(420, 470);
  makeHotkeyLabel(Label123, kTeleporterSlot);
  makeHotkeyLabel(Label11, kTeleporterCameraSlot);
}

std::string Ttelfrm::GetNumber(const std::string& number) {
  if (number.empty()) return number;
  std::string text = number;
  std::size_t at = text.find('.');
  if (at == std::string::npos) at = text.find(',');
  if (at != std::string::npos) text[at] = plat::system().decimalSeparator();
  return text;
}

}  // namespace quarnel
