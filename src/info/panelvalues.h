// What the cheat panel keeps for the dispatcher and the continuous effects: the three weapon
// sets, and the values and flags its value edits set for the effect timers to keep applying.
// A held value and its flag change only after the game window was found (the edits without
// game access aside), so a flag never holds without the value it holds.
//
//   if (maxHealthFreeze) game.write(gameAddrs.at(fixed::maxHealthAddr), maxHealthValue);
//   if (auto set = weaponSet(n))
//     for (int slot = 1; slot <= kWeaponSlots; ++slot) use(set->models[slot], ...);
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/unitstate.h"
#include "resources/carcolors.h"

namespace quarnel {

inline constexpr int kWeaponSlots = 10;
inline constexpr int kWeaponSetCount = 3;

// A weapon set's items (indexes into WeaponItems) and their game model ids, indexed by slot
// 1..10; index 0 is not a slot and is never read as one.
using WeaponSetItems = std::array<std::uint8_t, kWeaponSlots + 1>;
using WeaponSetModels = std::array<std::int32_t, kWeaponSlots + 1>;

// The sets the dialog's "Default" button offers and the settings file starts from.
inline constexpr std::array<WeaponSetItems, kWeaponSetCount> kDefaultWeaponSets{{
    {0, 1, 5, 18, 19, 22, 25, 27, 30, 32, 36},
    {0, 4, 16, 21, 23, 29, 28, 31, 34, 37, 0},
    {0, 9, 20, 24, 26, 28, 33, 0, 0, 0, 0},
}};

// The game's model id and weapon type of a weapon-set item. An item outside the list (only a
// settings value out of range gives one) counts as "Fist", the list's harmless first entry.
std::int32_t weaponModelOf(int item);
std::uint8_t weaponTypeOf(int item);
// The model ids of a set's items.
WeaponSetModels weaponSetModels(const WeaponSetItems& items);

// The game's weapon type of a recruit weapon (an index into RecruitWeapons); nothing for an
// index outside the list (a box without a selection).
std::optional<std::uint8_t> recruitWeaponType(int index);

// Unit-level state of the panel's values.
#define QUARNEL_PANEL_VALUES_STATE(X)                                                        \
  /* the weapon sets: items and their models, always ItemToModel of the items */             \
  X(hidden, WeaponSetItems, wpItems1, kDefaultWeaponSets[0])                                 \
  X(hidden, WeaponSetItems, wpItems2, kDefaultWeaponSets[1])                                 \
  X(hidden, WeaponSetItems, wpItems3, kDefaultWeaponSets[2])                                 \
  X(hidden, WeaponSetModels, wpModels1, weaponSetModels(kDefaultWeaponSets[0]))              \
  X(hidden, WeaponSetModels, wpModels2, weaponSetModels(kDefaultWeaponSets[1]))              \
  X(hidden, WeaponSetModels, wpModels3, weaponSetModels(kDefaultWeaponSets[2]))              \
  X(var, std::uint8_t, wpSetNo, 0) /* the set the dialog was last opened for, 1..3 */        \
  /* held by the continuous effects while their flag is set */                              \
  X(var, bool, moneyFreeze, false)    /* money kept at moneySpin's value */                  \
  X(var, float, maxHealthValue, 0.0f) /* maximal health, mhSpin x 10 */                      \
  X(var, bool, maxHealthFreeze, false)                                                       \
  X(var, float, runSpeed, 0.0f) /* run speed while the fast run is on (runspSpin) */         \
  /* Body and stripe colour as colorCombo1/2 show them; none until a box has a selection. */ \
  X(var, CarColour, carColor1)                                                               \
  X(var, CarColour, carColor2)                                                               \
  X(var, bool, autoCarColors, false) /* the two colours kept on the current vehicle */       \
  X(var, std::uint8_t, clockDay, 0)  /* 1 = Sunday .. 7 = Saturday */                        \
  X(var, std::uint8_t, clockHour, 0)                                                         \
  X(var, std::uint8_t, clockMinute, 0)                                                       \
  X(var, bool, clockFreeze, false)       /* the clock held at day, hour and minute */        \
  X(var, std::int32_t, weatherValue, 0)  /* the game's weather id */                         \
  X(var, bool, weatherFreeze, false)                                                         \
  X(var, float, derailSpeed, 0.0f) /* trainspSpin / 50 */                                    \
  X(var, bool, derailFreeze, false)                                                          \
  /* scratch of the girlfriend line: her two progress addresses, the progress read */        \
  X(var, std::uint32_t, girlAddr, 0)                                                         \
  X(var, std::uint32_t, girlAddr2, 0)                                                        \
  X(var, std::int16_t, girlValue, 0)
QUARNEL_UNIT_STATE(PanelValuesUnit, QUARNEL_PANEL_VALUES_STATE);
extern PanelValuesUnit panelValuesUnit;
#define QUARNEL_PANEL_VALUES_NAME(access, type, name, ...) \
  inline auto& name = panelValuesUnit.name;
QUARNEL_PANEL_VALUES_STATE(QUARNEL_PANEL_VALUES_NAME)
#undef QUARNEL_PANEL_VALUES_NAME

// Set n (1..3) as one: its items and its models side by side.
struct WeaponSet {
  WeaponSetItems& items;
  WeaponSetModels& models;
};
// Set n (1..3); nothing for any other n.
std::optional<WeaponSet> weaponSet(int n);
// Gives set n (1..3) these items and their models at once; any other n changes nothing.
void storeWeaponItems(int n, const WeaponSetItems& items);

}  // namespace quarnel
