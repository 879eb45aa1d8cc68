#include "main/carnames.h"

#include "platform/utf8.h"
#include "resources/vehiclenames.h"

namespace quarnel {
std::string IntToCar(std::uint16_t num) {
  if (num < kFirstModelId || num > kLastModelId) return "none";
  return std::string(vehicleModelNames[num - kFirstModelId]);
}

std::uint16_t CarToInt(std::string_view car) {
  // The table's names are plain ASCII, so no other letter can ever compare equal to them.
  const std::string lower = plat::asciiLower(car);
  for (std::size_t i = 0; i < vehicleModelNames.size(); ++i)
    if (plat::asciiLower(vehicleModelNames[i]) == lower)
      return static_cast<std::uint16_t>(kFirstModelId + i);
  return lower == "none" ? 0 : kUnknownCar;
}

}  // namespace quarnel
