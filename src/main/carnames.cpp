#include "main/carnames.h"

#include <algorithm>

#include "resources/vehiclenames.h"

namespace quarnel {
namespace {

// The table's names are plain ASCII, so no other letter can ever compare equal to them.
std::string asciiLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return out;
}

}  // namespace

std::string IntToCar(std::uint16_t num) {
  if (num < kFirstModelId || num > kLastModelId) return "none";
  return std::string(vehicleModelNames[num - kFirstModelId]);
}

std::uint16_t CarToInt(std::string_view car) {
  const std::string lower = asciiLower(car);
  for (std::size_t i = 0; i < vehicleModelNames.size(); ++i)
    if (asciiLower(vehicleModelNames[i]) == lower)
      return static_cast<std::uint16_t>(kFirstModelId + i);
  return lower == "none" ? 0 : kUnknownCar;
}

}  // namespace quarnel
