// Vehicle model id <-> name, through the one model table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarnel {

inline constexpr std::uint16_t kUnknownCar = 1234;  // CarToInt of a name not in the table

// The model's name for 400..611, "none" for any other id (0 included).
std::string IntToCar(std::uint16_t num);
// The id of a model name, compared without regard to case and without trimming; "none"
// gives 0, any other unknown name kUnknownCar.
std::uint16_t CarToInt(std::string_view car);

}  // namespace quarnel
