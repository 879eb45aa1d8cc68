// The language-dependent lists: what the combo boxes of the cheat panel, the statistics
// editor and the weapon-set dialog hold, English and Russian. A list's item index is what the
// game or the settings file stores, so the order is part of the data.
#pragma once

#include <array>

#include "resources/texts_windows.h"

namespace quarnel {

// The recruit-anyone weapons of `gunCombo1`..`gunCombo3`.
extern const std::array<TextPair, 43> RecruitWeapons;
// The days of `dayCombo`, Monday first.
extern const std::array<TextPair, 7> WeekDays;
// The weathers of `wetCombo` and `weathCombo1`..`weathCombo7`, by the game's weather id.
extern const std::array<TextPair, 46> WeatherNames;
// The weapons of the weapon-set dialog's `ComboBox1`..`ComboBox10`.
extern const std::array<TextPair, 42> WeaponItems;
// The statistics editor's categories in `statsCombo`.
extern const std::array<TextPair, 8> StatsCategories;

}  // namespace quarnel
