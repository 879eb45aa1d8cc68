// The built-in binding of every hotkey slot.
#pragma once

#include <array>

#include "main/keycodes.h"

namespace quarnel {

inline constexpr int kHotkeySlots = 378;

// Indexed by hotkey slot 1..378; index 0 is unused and holds kUnassigned.
extern const std::array<THotkey, kHotkeySlots + 1> defHotkeys;

}  // namespace quarnel
