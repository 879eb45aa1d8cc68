#include "main/provisional.h"

#include "info/info.h"

namespace quarnel {

ProvisionalUnit provisionalUnit;

void PatchWeaponSet(std::uint8_t) {}

// Provisional: paints nothing until the state reading of the toggles is part of the program.
void Tinfofrm::UpdateCheats() {}

}  // namespace quarnel
