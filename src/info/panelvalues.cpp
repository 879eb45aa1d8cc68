/*
 * Maps weapon-set items to the game's model ids and types through WeaponItems, and reads recruit
 * weapon types by index. It gives each of the three stored sets as a pair of references, so
 * storeWeaponItems rewrites a set's items and models together.
 */
#include "info/panelvalues.h"

#include "resources/texts_lists.h"

namespace quarnel {

PanelValuesUnit panelValuesUnit;

namespace {

// An index outside WeaponItems falls back to entry 0, so both lookups below never read past the
// list.
const WeaponItem& weaponItem(int item) {
  const bool inList = item >= 0 && item < static_cast<int>(WeaponItems.size());
  return WeaponItems[inList ? static_cast<std::size_t>(item) : 0];
}

}  // namespace

std::int32_t weaponModelOf(int item) { return weaponItem(item).model; }

std::uint8_t weaponTypeOf(int item) { return weaponItem(item).type; }

WeaponSetModels weaponSetModels(const WeaponSetItems& items) {
  WeaponSetModels models{};
  // Slot 0 keeps the zero from models{}.
  for (int slot = 1; slot <= kWeaponSlots; ++slot) models[slot] = weaponModelOf(items[slot]);
  return models;
}

std::optional<std::uint8_t> recruitWeaponType(int index) {
  if (index < 0 || index >= static_cast<int>(RecruitWeapons.size())) return std::nullopt;
  return RecruitWeapons[static_cast<std::size_t>(index)].type;
}

std::optional<WeaponSet> weaponSet(int n) {
  switch (n) {
    case 1: return WeaponSet{wpItems1, wpModels1};
    case 2: return WeaponSet{wpItems2, wpModels2};
    case 3: return WeaponSet{wpItems3, wpModels3};
    default: return std::nullopt;
  }
}

void storeWeaponItems(int n, const WeaponSetItems& items) {
  auto set = weaponSet(n);
  if (!set) return;
  set->items = items;
  set->models = weaponSetModels(items);
}

}  // namespace quarnel
