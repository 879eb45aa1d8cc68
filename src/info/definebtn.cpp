#include "info/definebtn.h"

#include <algorithm>
#include <array>

#include "info/hotkeys.h"
#include "info/info.h"
#include "main/keynames.h"
#include "main/texts.h"
#include "platform/platform.h"
#include "resources/keynames.h"
#include "tools/garageed/garageed.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/formdesc.h"

namespace quarnel {

Tdeffrm* deffrm = nullptr;
KeyDialogUnit keyDialogUnit;

namespace {

using namespace dik;

constexpr std::array<std::uint8_t, 10> kFirstKeyItems = {
    Tab, kcAlt, LMenu, RMenu, kcCtrl, LControl, RControl, kcShift, LShift, RShift};

constexpr std::array<std::uint8_t, 90> kMainKeyItems = {
    K1, K2, K3, K4, K5, K6, K7, K8, K9, K0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Grave, Minus, Equals, Backslash, LBracket, RBracket, Semicolon, Apostrophe, Comma, Period,
    Slash,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    Divide, Multiply, Subtract, Add, Decimal,
    Insert, Home, Delete, End, Prior, Next,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Return, dik::Left, dik::Right, Up, Down, Space, kcLMB, kcRMB, kcMMB, Back};

// The dialog opens below the label's row, at a fixed distance from the panel's left edge.
constexpr int kDialogLeft = 12, kDialogBelowLabel = 79;

constexpr int kListHeight = 21, kButtonHeight = 25;

std::vector<std::string> itemTexts(std::span<const std::uint8_t> codes,
                                   std::span<const KeyName> names) {
  std::vector<std::string> texts;
  texts.reserve(codes.size());
  for (std::uint8_t code : codes) {
    auto it = std::find_if(names.begin(), names.end(),
                           [code](const KeyName& k) { return k.code == code; });
    texts.emplace_back(it == names.end() ? std::string_view() : it->name);
  }
  return texts;
}

void selectItem(ui::ComboBox& box, const std::string& text) {
  const auto& items = box.items();
  auto it = std::find(items.begin(), items.end(), text);
  if (it != items.end()) box.setItemIndex(static_cast<int>(it - items.begin()));
}

// The selected item, as the class library reads Items[ItemIndex]: without a selection that
// is the library's list error, which ends the handler.
std::size_t selectedItem(const ui::ComboBox& box) {
  const int index = box.itemIndex();
  if (index < 0 || index >= box.itemCount())
    throw ui::LibraryError("List index out of bounds (" + std::to_string(index) + ")");
  return static_cast<std::size_t>(index);
}

plat::WindowId windowOf(ui::Form& form) {
  ui::View* view = ui::app().view();
  return view ? view->nativeHandle(form) : plat::WindowId{0};
}

}  // namespace

std::span<const std::uint8_t> firstKeyItemCodes() { return kFirstKeyItems; }
std::span<const std::uint8_t> mainKeyItemCodes() { return kMainKeyItems; }

std::vector<std::string> firstKeyTexts() { return itemTexts(kFirstKeyItems, firstKeyNames()); }
std::vector<std::string> mainKeyTexts() { return itemTexts(kMainKeyItems, mainKeyNames()); }

namespace {

using enum ui::Kind;

// Both lists: bold, ten rows dropped, the first item selected.
constexpr ui::ControlProps keyList(ui::ItemSource items) {
  return {.fontStyle = ui::fsBold,
          .itemSource = items,
          .index = 0,
          .comboStyle = ui::ComboStyle::DropDownList,
          .dropDownCount = 10};
}

// In tab order.
constexpr ui::ControlDesc kControls[] = {
    {"firstkey", comboBox, "", {19, 9, 80, kListHeight}, "", "", keyList(firstKeyTexts)},
    {"okbtn", button, "", {3, 45, 75, kButtonHeight}, "OK"},
    {"otmbtn", button, "", {123, 45, 75, kButtonHeight}, "Cancel"},
    {"seckey", comboBox, "", {118, 9, 80, kListHeight}, "", "", keyList(mainKeyTexts)},
    {"keyCheck", checkBox, "", {2, 11, 15, 17}, "", "", {.checked = true}},
};

}  // namespace

const ui::FormDesc& keyDialogForm() {
  static constexpr ui::FormDesc kForm{.name = "deffrm",
                                      .border = ui::BorderStyle::ToolWindow,
                                      .icons = 0,
                                      .clientWidth = 202,
                                      .clientHeight = 70,
                                      .controls = kControls};
  return kForm;
}

namespace {

const ui::EventRow<Tdeffrm> kEvents[] = {
    {"okbtn", ui::Event::click, &Tdeffrm::okbtnClick},
    {"otmbtn", ui::Event::click, &Tdeffrm::otmbtnClick},
    {"keyCheck", ui::Event::click, &Tdeffrm::keyCheckClick},
};

}  // namespace

Tdeffrm::Tdeffrm()
    : ui::Form(keyDialogForm()),
      firstkey(get<ui::ComboBox>("firstkey")),
      okbtn(get<ui::Button>("okbtn")),
      otmbtn(get<ui::Button>("otmbtn")),
      seckey(get<ui::ComboBox>("seckey")),
      keyCheck(get<ui::CheckBox>("keyCheck")) {
  ui::joinEvents(*this, kEvents);
}

void Tdeffrm::FillFromCaption(const std::string& caption) {
  const std::size_t plus = caption.find('+');
  if (plus == std::string::npos || caption == "Num +") {
    keyCheck.setChecked(false);
    selectItem(seckey, caption);
    return;
  }
  keyCheck.setChecked(true);
  // "FIRST + MAIN": the first key ends a blank before the "+", the main key starts a blank
  // after it.
  selectItem(firstkey, plus >= 1 ? caption.substr(0, plus - 1) : std::string());
  selectItem(seckey, plus + 2 <= caption.size() ? caption.substr(plus + 2) : std::string());
}

THotkey Tdeffrm::Binding() const {
  const std::uint8_t main = kMainKeyItems[selectedItem(seckey)];
  const std::uint8_t first = keyCheck.checked() ? kFirstKeyItems[selectedItem(firstkey)] : main;
  return KeyLow(KeyHigh(0, first), main);
}

std::string Tdeffrm::BindingText() const {
  const std::string& main = seckey.items()[selectedItem(seckey)];
  if (!keyCheck.checked()) return main;
  return firstkey.items()[selectedItem(firstkey)] + " + " + main;
}

void Tdeffrm::keyCheckClick(ui::Component&) { firstkey.setEnabled(keyCheck.checked()); }

void Tdeffrm::okbtnClick(ui::Component&) {
  if (!editKeyLabel) return;  // the dialog shows only for a label
  keySlot = static_cast<std::uint16_t>(editKeyLabel->tag());
  if (keySlot < 1 || keySlot > kHotkeySlots) return;
  // The player's bindings, if their file opens now, before the change goes over them.
  if (RetakeHotkeys()) UpdateAllKeysLabels();
  const THotkey w = Binding();
  // A binding belongs to one slot: taking it from another needs the user's yes. Its own
  // slot is no conflict. A No after an earlier Yes (two other slots held the binding) takes
  // the earlier ones back too: the table stays as the labels and the file show it.
  const auto before = hotkeys;
  for (int i = 1; i <= kHotkeySlots; ++i) {
    if (i == keySlot || hotkeys[i] != w) continue;
    plat::dialogs().beep();
    const auto answer =
        plat::dialogs().messageBox(windowOf(*this), BindingText() + " " + keyUsedMsg, "Quarnel",
                                   plat::MsgIcon::Question, plat::MsgButtons::YesNo);
    if (answer != plat::MsgResult::Yes) {
      hotkeys = before;
      return;  // the dialog stays open, nothing stored
    }
    hotkeys[i] = kUnassigned;
    hotkeys[keySlot] = w;
  }
  hotkeys[keySlot] = w;
  editKeyLabel->setCaption(BindingText());
  editKeyLabel->setFontColor(ui::clBlue);
  SaveHotkeys(windowOf(*this));
  UpdateAllKeysLabels();
  close();
}

void Tdeffrm::otmbtnClick(ui::Component&) {
  if (editKeyLabel) editKeyLabel->setFontColor(ui::clBlue);
  close();
}

// --- The hotkey labels of every window ---------------------------------------------------

std::vector<ui::Label*> windowHotkeyLabels() {
  std::vector<ui::Label*> labels;
  if (telfrm) labels.insert(labels.end(), {&telfrm->Label123, &telfrm->Label11});
  if (garfrm) labels.insert(labels.end(), {&garfrm->Label17, &garfrm->Label18});
  return labels;
}

void UpdateAllKeysLabels() {
  if (infofrm) infofrm->UpdateKeysLabels();
  for (ui::Label* label : windowHotkeyLabels())
    label->setCaption(KeyToStr(hotkeys[static_cast<std::size_t>(label->tag())]));
}

// --- Opening -------------------------------------------------------------------------------

void Tinfofrm::Label1000DblClick(ui::Component& sender) {
  auto* label = dynamic_cast<ui::Label*>(&sender);
  if (!label || !deffrm || deffrm->isModal()) return;
  editKeyLabel = label;
  label->setFontColor(ui::clRed);
  // The panel's place serves the labels of the other windows too.
  deffrm->setLeft(left() + kDialogLeft);
  deffrm->setTop(top() + label->top() + kDialogBelowLabel);
  deffrm->FillFromCaption(label->caption());
  deffrm->showModal();
  // Whatever ended the dialog (OK, Cancel, or the window closed otherwise), the label is no
  // longer being defined.
  label->setFontColor(ui::clBlue);
}

}  // namespace quarnel
