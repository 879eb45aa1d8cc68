// The language-dependent lists: what the combo boxes of the cheat panel, the statistics
// editor and the weapon-set dialog hold, English and Russian. A list's item index is what the
// game or the settings file stores, so the order is part of the data. The two weapon lists
// also say what the game makes of an item.
#pragma once

#include <array>
#include <cstdint>

#include "resources/texts_windows.h"

namespace quarnel {

// A weapon of the weapon sets: the game's model id of the weapon and its weapon type (what
// the game's weapon cheat hands out).
struct WeaponItem {
  TextPair name;
  std::int32_t model = 0;
  std::uint8_t type = 0;
};

// A weapon the recruit-anyone cheats hand out: the game's weapon type. The list differs from
// the weapon sets' (it has "Unarmed" and the satchel charges), so the types run differently.
struct RecruitWeapon {
  TextPair name;
  std::uint8_t type = 0;
};

// The recruit-anyone weapons of `gunCombo1`..`gunCombo3`.
extern const std::array<RecruitWeapon, 43> RecruitWeapons;
// The days of `dayCombo`, Monday first.
extern const std::array<TextPair, 7> WeekDays;
// The weathers of `wetCombo` and `weathCombo1`..`weathCombo7`, by the game's weather id.
extern const std::array<TextPair, 46> WeatherNames;
// The weapons of the weapon-set dialog's `ComboBox1`..`ComboBox10`.
extern const std::array<WeaponItem, 42> WeaponItems;
// The statistics editor's categories in `statsCombo`.
extern const std::array<TextPair, 8> StatsCategories;

}  // namespace quarnel
