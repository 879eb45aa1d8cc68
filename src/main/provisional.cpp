#include "main/provisional.h"

namespace quarnel {

ProvisionalUnit provisionalUnit;

void PatchWeaponSet(std::uint8_t) {}

}  // namespace quarnel
