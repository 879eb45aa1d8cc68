/*
 * Builds the weapon-set dialog from a fixed description: ten numbered labels with drop-down lists,
 * one pair per slot, and Default, OK, Cancel and a hidden button along the bottom. The constructor
 * creates the form from that description, then looks up each control by name so the slot accessors
 * can reach the lists by slot number, and then joins the event table. On creation the panel's
 * language routine relabels the dialog. Default refills the lists from the built-in set numbered
 * wpSetNo, and Cancel closes the dialog.
 */
#include "info/weapon.h"

#include <string>

#include "info/lang.h"
#include "info/settings.h"
#include "ui/formdesc.h"

namespace quarnel {

// Holds the dialog; the panel's weapon-set handlers do nothing while it is null.
Twpfrm* wpfrm = nullptr;

namespace {

using enum ui::Kind;

// A slot's list and its label "N:" before it: the labels 6 from the left edge, 3 below their
// list's top; the lists 26 apart.
constexpr ui::ControlProps kSlotList{.comboStyle = ui::ComboStyle::DropDownList};

// Slot N's list top is 7 + 26 × (N − 1), so ComboBox10 sits at 241 and ends at 262, and the
// buttons start at 274.
constexpr ui::ControlDesc kControls[] = {
    {"Label1", label, "", {6, 10, 0, 13}, "1:"},
    {"ComboBox1", comboBox, "", {30, 7, 228, 21}, "", "", kSlotList},
    {"Label2", label, "", {6, 36, 0, 13}, "2:"},
    {"ComboBox2", comboBox, "", {30, 33, 228, 21}, "", "", kSlotList},
    {"Label3", label, "", {6, 62, 0, 13}, "3:"},
    {"ComboBox3", comboBox, "", {30, 59, 228, 21}, "", "", kSlotList},
    {"Label4", label, "", {6, 88, 0, 13}, "4:"},
    {"ComboBox4", comboBox, "", {30, 85, 228, 21}, "", "", kSlotList},
    {"Label5", label, "", {6, 114, 0, 13}, "5:"},
    {"ComboBox5", comboBox, "", {30, 111, 228, 21}, "", "", kSlotList},
    {"Label6", label, "", {6, 140, 0, 13}, "6:"},
    {"ComboBox6", comboBox, "", {30, 137, 228, 21}, "", "", kSlotList},
    {"Label7", label, "", {6, 166, 0, 13}, "7:"},
    {"ComboBox7", comboBox, "", {30, 163, 228, 21}, "", "", kSlotList},
    {"Label8", label, "", {6, 192, 0, 13}, "8:"},
    {"ComboBox8", comboBox, "", {30, 189, 228, 21}, "", "", kSlotList},
    {"Label9", label, "", {6, 218, 0, 13}, "9:"},
    {"ComboBox9", comboBox, "", {30, 215, 228, 21}, "", "", kSlotList},
    {"Label10", label, "", {6, 244, 0, 13}, "10:"},
    {"ComboBox10", comboBox, "", {30, 241, 228, 21}, "", "", kSlotList},
    {"defbtn", button, "", {4, 274, 90, 25}, "Default"},  // room for the Russian text
    {"okbtn", button, "", {130, 274, 62, 25}, "OK", "", {.modalResult = ui::mrOk}},
    {"cancelbtn", button, "", {196, 274, 62, 25}, "Cancel"},
    {"Button2", button, "", {0, 274, 0, 25}, "", "", {.hidden = true}},
};

// The panel, created before this window, holds its language routine.
void FormCreate(Twpfrm&, ui::Component&) {
  // Without a panel, the captions stay those of the control table.
  if (PanelLanguage* panel = panelLanguage()) panel->ChangeWeaponLang(curLang);
}

const ui::EventRow<Twpfrm> kEvents[] = {
    {"defbtn", ui::Event::click, &Twpfrm::defbtnClick},
    {"cancelbtn", ui::Event::click, &Twpfrm::cancelbtnClick},
    {"", ui::Event::create, FormCreate},
};

}  // namespace

// No caption of its own: the panel sets the set's name before each showing.
const ui::FormDesc& weaponDialogForm() {
  // The client height of 299 is the buttons' top of 274 plus their height of 25.
  static constexpr ui::FormDesc kForm{.name = "wpfrm",
                                      .border = ui::BorderStyle::ToolWindow,
                                      .icons = ui::biSystemMenu,
                                      .clientWidth = 262,
                                      .clientHeight = 299,
                                      .controls = kControls};
  return kForm;
}

Twpfrm::Twpfrm()
    : ui::Form(weaponDialogForm()),
      okbtn(&get<ui::Button>("okbtn")),
      defbtn(&get<ui::Button>("defbtn")),
      cancelbtn(&get<ui::Button>("cancelbtn")),
      Button2(&get<ui::Button>("Button2")) {
  // Names are built from the slot number: slot 3 fills index 2 from "Label3" and "ComboBox3", so
  // the table must name every slot up to kWeaponSlots.
  for (int slot = 1; slot <= kWeaponSlots; ++slot) {
    const std::string n = std::to_string(slot);
    labels_[static_cast<std::size_t>(slot - 1)] = &get<ui::Label>("Label" + n);
    boxes_[static_cast<std::size_t>(slot - 1)] = &get<ui::ComboBox>("ComboBox" + n);
  }
  ui::joinEvents(*this, kEvents);
}

void Twpfrm::defbtnClick(ui::Component&) {
  // A set number outside 1..kWeaponSetCount leaves every list untouched rather than indexing past
  // the default table.
  if (wpSetNo < 1 || wpSetNo > kWeaponSetCount) return;
  const WeaponSetItems& items = kDefaultWeaponSets[wpSetNo - 1];
  // kDefaultWeaponSets counts sets from 0, but items is indexed by slot 1..10, as the panel reads
  // set items.
  for (int slot = 1; slot <= kWeaponSlots; ++slot) slotBox(slot).setItemIndex(items[slot]);
}

// Only okbtn carries the OK result, and the panel stores the lists only on that result.
void Twpfrm::cancelbtnClick(ui::Component&) { close(); }

}  // namespace quarnel
