// The cheat panel's weapon sets: the "..." buttons that edit a set in the weapon-set dialog,
// the recruit-weapon boxes that write their weapon into the game's recruit cheats, and a set
// written into the game's first weapon cheat.
#include "info/weaponsets.h"

#include <array>

#include "info/info.h"
#include "info/panelparts.h"
#include "info/panelvalues.h"
#include "info/weapon.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "game/gamecode.h"

namespace quarnel {

namespace {

// The rows "Set of the Weapon #1".."#3", by set number.
constexpr std::array<int, kWeaponSetCount> kWeaponSetSlots{1, 2, 3};

// The rows "Toggle Recruit Anyone with": the Tag of each row's weapon box and the entry of
// recruitAddrA/B that receives its weapon.
struct RecruitRow {
  int slot;
  int boxTag;
  int entry;
};
constexpr std::array<RecruitRow, 3> kRecruitRows{{{89, 4040, 1}, {90, 4050, 2}, {91, 4060, 3}}};

// Where the dialog opens: below the list's top edge, a little in from the panel's left.
constexpr int kDialogBelowList = 33, kDialogIn = 12;

}  // namespace

std::int32_t Tinfofrm::ItemToModel(std::uint8_t itemnum) { return weaponModelOf(itemnum); }

namespace {

// The dialog edits set n; nothing reaches the game here: a changed set goes there with its
// hotkey's next use.
void EditWeaponSet(Tinfofrm& panel, int n);

void SpeedButton42Click(Tinfofrm& panel, ui::Component&) { EditWeaponSet(panel, 1); }
void SpeedButton43Click(Tinfofrm& panel, ui::Component&) { EditWeaponSet(panel, 2); }
void SpeedButton44Click(Tinfofrm& panel, ui::Component&) { EditWeaponSet(panel, 3); }

// The dialog's ten choices into set n. A list left without a selection keeps that slot's
// weapon: 255 is no weapon of the list.
void StoreWeaponSet(std::uint8_t n) {
  auto set = weaponSet(n);
  if (!set || !wpfrm) return;
  WeaponSetItems items = set->items;
  for (int slot = 1; slot <= kWeaponSlots; ++slot) {
    const int chosen = wpfrm->slotBox(slot).itemIndex();
    if (chosen >= 0) items[slot] = static_cast<std::uint8_t>(chosen);
  }
  storeWeaponItems(n, items);
}

void EditWeaponSet(Tinfofrm& panel, int n) {
  auto set = weaponSet(n);
  if (!set || !wpfrm) return;
  for (int slot = 1; slot <= kWeaponSlots; ++slot) wpfrm->slotBox(slot).setItemIndex(set->items[slot]);
  wpSetNo = static_cast<std::uint8_t>(n);
  wpfrm->setTop(panel.top() + panel.ScrollBox1->top() + kDialogBelowList);
  wpfrm->setLeft(panel.left() + kDialogIn);
  wpfrm->setCaption(panel.row(kWeaponSetSlots[static_cast<std::size_t>(n - 1)]).label->caption());
  if (wpfrm->showModal() == ui::mrOk) StoreWeaponSet(static_cast<std::uint8_t>(n));
}

// A recruit-weapon box (gunCombo1..3, Tags 4040, 4050, 4060): its weapon into the game's
// recruit cheat of that row, written whether the cheat is on or not, so that it hands out the
// weapon as soon as it is.
void gunCombo1Select(Tinfofrm&, ui::Component& sender) {
  const auto& box = dynamic_cast<const ui::ComboBox&>(sender);
  const RecruitRow* recruit = nullptr;
  for (const RecruitRow& r : kRecruitRows)
    if (r.boxTag == box.tag()) recruit = &r;
  const std::optional<std::uint8_t> weapon = recruitWeaponType(box.itemIndex());
  if (!recruit || !weapon) return;
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  const auto entry = static_cast<std::size_t>(recruit->entry);
  game.writeOperand(gameAddrs.recruitAddrA[entry], *weapon);
  game.writeOperand(gameAddrs.recruitAddrB[entry], *weapon);
}

// The "..." buttons of the rows "Set of the Weapon #1".."#3", and the recruit-weapon boxes.
const PanelEvent kEvents[] = {
    {"SpeedButton42", ui::Event::click, SpeedButton42Click},
    {"SpeedButton43", ui::Event::click, SpeedButton43Click},
    {"SpeedButton44", ui::Event::click, SpeedButton44Click},
    {"gunCombo1", ui::Event::select, gunCombo1Select},
    {"gunCombo2", ui::Event::select, gunCombo1Select},
    {"gunCombo3", ui::Event::select, gunCombo1Select},
};

}  // namespace

PanelEvents weaponSetEvents() { return kEvents; }

void PatchWeaponSet(int n) {
  std::array<std::int32_t, kWeaponSlots> models{};
  std::array<std::uint8_t, kWeaponSlots> ids{};
  if (n == kGameWeaponSet) {
    models = origcode::origWpModels;
    ids = origcode::origWpItems;
  } else if (const auto set = weaponSet(n)) {
    for (int slot = 1; slot <= kWeaponSlots; ++slot) {
      models[slot - 1] = set->models[slot];
      ids[slot - 1] = weaponTypeOf(set->items[slot]);
    }
  } else {
    return;
  }
  GameHandle game = openGame();
  for (std::size_t i = 0; i < models.size(); ++i) {
    game.writeOperand(gameAddrs.at(fixed::wpModelSites[i]), models[i]);
    game.writeOperand(gameAddrs.at(fixed::wpItemSites[i]), ids[i]);
  }
}

}  // namespace quarnel
