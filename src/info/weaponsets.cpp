// The cheat panel's weapon sets: the "..." buttons that edit a set in the weapon-set dialog,
// the recruit-weapon boxes that write their weapon into the game's recruit cheats, and a set
// written into the game's first weapon cheat.
#include "info/weaponsets.h"

#include <array>

#include "info/info.h"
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

void Tinfofrm::WireWeaponSets() {
  row(kWeaponSetSlots[0]).button().onClick = [this](ui::Component& s) { SpeedButton42Click(s); };
  row(kWeaponSetSlots[1]).button().onClick = [this](ui::Component& s) { SpeedButton43Click(s); };
  row(kWeaponSetSlots[2]).button().onClick = [this](ui::Component& s) { SpeedButton44Click(s); };
  for (const RecruitRow& r : kRecruitRows)
    row(r.slot).combo().onSelect = [this](ui::Component& s) { gunCombo1Select(s); };
}

void Tinfofrm::SpeedButton42Click(ui::Component&) { EditWeaponSet(1); }
void Tinfofrm::SpeedButton43Click(ui::Component&) { EditWeaponSet(2); }
void Tinfofrm::SpeedButton44Click(ui::Component&) { EditWeaponSet(3); }

// Nothing reaches the game here: a changed set goes there with its hotkey's next use.
void Tinfofrm::EditWeaponSet(int n) {
  auto set = weaponSet(n);
  if (!set || !wpfrm) return;
  for (int slot = 1; slot <= kWeaponSlots; ++slot) wpfrm->slotBox(slot).setItemIndex(set->items[slot]);
  wpSetNo = static_cast<std::uint8_t>(n);
  wpfrm->setTop(top() + ScrollBox1->top() + kDialogBelowList);
  wpfrm->setLeft(left() + kDialogIn);
  wpfrm->setCaption(row(kWeaponSetSlots[static_cast<std::size_t>(n - 1)]).label->caption());
  if (wpfrm->showModal() == ui::mrOk) StoreWeaponSet(static_cast<std::uint8_t>(n));
}

// A list left without a selection keeps that slot's weapon: 255 is no weapon of the list.
void Tinfofrm::StoreWeaponSet(std::uint8_t n) {
  auto set = weaponSet(n);
  if (!set || !wpfrm) return;
  WeaponSetItems items = set->items;
  for (int slot = 1; slot <= kWeaponSlots; ++slot) {
    const int chosen = wpfrm->slotBox(slot).itemIndex();
    if (chosen >= 0) items[slot] = static_cast<std::uint8_t>(chosen);
  }
  storeWeaponItems(n, items);
}

// Written whether the row's recruit cheat is on or not, so that it hands out the weapon as
// soon as it is.
void Tinfofrm::gunCombo1Select(ui::Component& sender) {
  const auto& box = dynamic_cast<const ui::ComboBox&>(sender);
  const RecruitRow* recruit = nullptr;
  for (const RecruitRow& r : kRecruitRows)
    if (r.boxTag == box.tag()) recruit = &r;
  const std::optional<std::uint8_t> weapon = recruitWeaponType(box.itemIndex());
  if (!recruit || !weapon) return;
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  const auto entry = static_cast<std::size_t>(recruit->entry);
  game.write(gameAddrs.recruitAddrA[entry], *weapon);
  game.write(gameAddrs.recruitAddrB[entry], *weapon);
}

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
    game.write(gameAddrs.at(fixed::wpModelSites[i]), models[i]);
    game.write(gameAddrs.at(fixed::wpItemSites[i]), ids[i]);
  }
}

}  // namespace quarnel
