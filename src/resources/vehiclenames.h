// The game's vehicle models by id, 400..611 without gaps.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quarnel {

inline constexpr std::uint16_t kFirstModelId = 400;
inline constexpr std::uint16_t kLastModelId = 611;

// The name of model kFirstModelId + i at index i.
extern const std::array<std::string_view, kLastModelId - kFirstModelId + 1> vehicleModelNames;

}  // namespace quarnel
