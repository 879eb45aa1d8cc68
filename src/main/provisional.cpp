#include "main/provisional.h"

#include "info/info.h"

namespace quarnel {

ProvisionalUnit provisionalUnit;

WeaponSetModels weaponSetModels(const WeaponSetItems&) { return WeaponSetModels{}; }

// The recruit list runs with the game's types but for two gaps: 19..36 stand three types
// further on, 37..42 four.
std::optional<std::uint8_t> recruitWeaponType(int index) {
  constexpr int kRecruitWeapons = 43;
  if (index < 0 || index >= kRecruitWeapons) return std::nullopt;
  return static_cast<std::uint8_t>(index <= 18 ? index : index <= 36 ? index + 3 : index + 4);
}

void PatchWeaponSet(std::uint8_t) {}

// Provisional: paints nothing until the state reading of the toggles is part of the program.
void Tinfofrm::UpdateCheats() {}

}  // namespace quarnel
