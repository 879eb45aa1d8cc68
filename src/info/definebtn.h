// The key-definition dialog that binds a hotkey slot: a double click on any hotkey label
// (Tinfofrm::Label1000DblClick) fills it from the label's caption and shows it modally; OK
// stores the binding after asking before it takes the binding away from another slot.
//
//   deffrm->FillFromCaption("RCTRL + Num +");   // box checked, "RCTRL" and "Num +" selected
//   THotkey w = deffrm->Binding();               // the words the lists stand for
//   Tdeffrm::KeyLow(0x1D02, 0x3E) == 0x1D3E
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "main/keycodes.h"
#include "game/unitstate.h"
#include "ui/controls.h"

namespace ui {
struct FormDesc;
}

namespace quarnel {

// The codes behind the dialog's items, in item order; every item's text is the name that
// KeyToStr gives its code, so that a caption and the items match.
std::span<const std::uint8_t> firstKeyItemCodes();  // firstkey: 10 first keys
std::span<const std::uint8_t> mainKeyItemCodes();   // seckey: 90 main keys
// Their texts, the lists' items.
std::vector<std::string> firstKeyTexts();
std::vector<std::string> mainKeyTexts();

// The dialog's description.
const ui::FormDesc& keyDialogForm();

class Tdeffrm : public ui::Form {
 public:
  Tdeffrm();

  // In tab order.
  ui::ComboBox& firstkey;
  ui::Button& okbtn;
  ui::Button& otmbtn;
  ui::ComboBox& seckey;
  ui::CheckBox& keyCheck;

  void okbtnClick(ui::Component& sender);
  void otmbtnClick(ui::Component& sender);
  void keyCheckClick(ui::Component& sender);

  // `ww` with its low (main key) or high (first key) byte replaced by `bb`.
  static constexpr std::uint16_t KeyLow(std::uint16_t ww, std::uint8_t bb) {
    return static_cast<std::uint16_t>((ww & 0xFF00) | bb);
  }
  static constexpr std::uint16_t KeyHigh(std::uint16_t ww, std::uint8_t bb) {
    return static_cast<std::uint16_t>((ww & 0x00FF) | bb << 8);
  }

  // Selects what a hotkey label's caption names: with a "+" (other than the caption
  // "Num +" alone) the box is checked and both keys are selected, else the box is unchecked
  // and the main key is selected. A list with no item of that text keeps its selection.
  void FillFromCaption(const std::string& caption);
  // The binding the box and the lists stand for: a first key and the main key, or the main
  // key alone (both bytes equal).
  THotkey Binding() const;
  // The text of that binding as the labels show it.
  std::string BindingText() const;
};

extern Tdeffrm* deffrm;

// Unit-level state of the key definition. editKeyLabel: the label being defined, from its
// double click until OK or Cancel; keySlot: its slot, taken by OK from the label's Tag.
#define QUARNEL_KEY_DIALOG_STATE(X)       \
  X(hidden, ui::Label*, editKeyLabel)     \
  X(hidden, std::uint16_t, keySlot)
QUARNEL_UNIT_STATE(KeyDialogUnit, QUARNEL_KEY_DIALOG_STATE);
extern KeyDialogUnit keyDialogUnit;
#define QUARNEL_KEY_DIALOG_NAME(access, type, name, ...) inline auto& name = keyDialogUnit.name;
QUARNEL_KEY_DIALOG_STATE(QUARNEL_KEY_DIALOG_NAME)
#undef QUARNEL_KEY_DIALOG_NAME

// The hotkey labels of the windows other than the cheat panel, in creation order of their
// windows (the teleporter's two, the garage editor's two); a window with hotkey labels of
// its own joins this list. Windows not created (yet) contribute nothing.
std::vector<ui::Label*> windowHotkeyLabels();

// Captions every hotkey label of every window from the hotkey table: the cheat panel's list
// (Tinfofrm::UpdateKeysLabels), then windowHotkeyLabels(), so that no label goes on showing
// a binding its slot no longer has.
void UpdateAllKeysLabels();

}  // namespace quarnel
