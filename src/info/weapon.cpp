#include "info/weapon.h"

#include <string>

#include "info/info.h"
#include "info/settings.h"

namespace quarnel {

Twpfrm* wpfrm = nullptr;

namespace {

constexpr int kLabelLeft = 6, kBoxLeft = 30, kBoxWidth = 228;
constexpr int kFirstBoxTop = 7, kLabelBelowBox = 3, kSlotStep = 26;
constexpr int kButtonTop = 274, kButtonHeight = 25;

}  // namespace

Twpfrm::Twpfrm() : ui::Form("wpfrm") {
  setBorderStyle(ui::BorderStyle::ToolWindow);
  setBorderIcons(ui::biSystemMenu);
  setCaption("");
  setClientSize(262, 299);
  for (int slot = 1; slot <= kWeaponSlots; ++slot) {
    const std::string n = std::to_string(slot);
    const int top = kFirstBoxTop + (slot - 1) * kSlotStep;
    auto& label = add<ui::Label>("Label" + n);
    label.setCaption(n + ":");
    label.setBounds(kLabelLeft, top + kLabelBelowBox, 0, 13);
    auto& box = add<ui::ComboBox>("ComboBox" + n);
    box.setStyle(ui::ComboStyle::DropDownList);
    box.setBounds(kBoxLeft, top, kBoxWidth, 21);
    labels_[static_cast<std::size_t>(slot - 1)] = &label;
    boxes_[static_cast<std::size_t>(slot - 1)] = &box;
  }
  auto button = [this](const char* name, const char* caption, int left, int width) {
    auto& b = add<ui::Button>(name);
    b.setCaption(caption);
    b.setBounds(left, kButtonTop, width, kButtonHeight);
    return &b;
  };
  defbtn = button("defbtn", "Default", 4, 75);
  okbtn = button("okbtn", "OK", 130, 62);
  cancelbtn = button("cancelbtn", "Cancel", 196, 62);
  okbtn->setModalResult(ui::mrOk);
  defbtn->onClick = [this](ui::Component& s) { defbtnClick(s); };
  cancelbtn->onClick = [this](ui::Component& s) { cancelbtnClick(s); };
  Button2 = button("Button2", "", 0, 0);
  Button2->setVisible(false);
  // The panel, created before this window, holds its language routine.
  onCreate = [](ui::Component&) {
    if (infofrm) infofrm->ChangeWeaponLang(curLang);
  };
}

void Twpfrm::defbtnClick(ui::Component&) {
  if (wpSetNo < 1 || wpSetNo > kWeaponSetCount) return;
  const WeaponSetItems& items = kDefaultWeaponSets[wpSetNo - 1];
  for (int slot = 1; slot <= kWeaponSlots; ++slot) slotBox(slot).setItemIndex(items[slot]);
}

void Twpfrm::cancelbtnClick(ui::Component&) { close(); }

}  // namespace quarnel
