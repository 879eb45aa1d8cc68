// The weapon-set dialog: ten lists, one per slot of a set, each holding the weapons of the
// sets. The cheat panel fills the lists with the set it edits, captions and places the dialog
// and shows it modally; OK hands the choices back (Tinfofrm::StoreWeaponSet).
#pragma once

#include <array>

#include "info/panelvalues.h"
#include "ui/controls.h"

namespace ui {
struct FormDesc;
}

namespace quarnel {

// The dialog's description.
const ui::FormDesc& weaponDialogForm();

class Twpfrm : public ui::Form {
 public:
  Twpfrm();

  ui::Button* okbtn = nullptr;      // "OK": modal result OK
  ui::Button* defbtn = nullptr;     // "Default"
  ui::Button* cancelbtn = nullptr;  // "Cancel"
  ui::Button* Button2 = nullptr;    // hidden, does nothing

  // Label1..Label10 ("1:".."10:") and ComboBox1..ComboBox10, by slot 1..10.
  ui::Label& slotLabel(int slot) const { return *labels_.at(static_cast<std::size_t>(slot - 1)); }
  ui::ComboBox& slotBox(int slot) const { return *boxes_.at(static_cast<std::size_t>(slot - 1)); }

  // The ten lists to the default set numbered wpSetNo; for any other number nothing. Only
  // the lists change: the set itself changes when the dialog is left with OK.
  void defbtnClick(ui::Component& sender);
  void cancelbtnClick(ui::Component& sender);

 private:
  std::array<ui::Label*, kWeaponSlots> labels_{};
  std::array<ui::ComboBox*, kWeaponSlots> boxes_{};
};

extern Twpfrm* wpfrm;

}  // namespace quarnel
