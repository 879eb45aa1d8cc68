// The words of a garage file, for the dictionaries of the targets that read one.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

inline std::vector<std::string> garageFileWords() {
  return {"[Garage1_Place1]", "[Garage17_Place2]", "_Place1]", "_Place2]", "\r\n", "=", "Car1=",
          "Car2=", "BodyColor=", "StripColor=", "BP=", "FP=", "EP=", "DP=", "KP=", "Wheels=",
          "Nitro=", "Paint=", "Stereo=", "Tuning=", "Hydraulic=", "Extra=", "0x", "-"};
}

}  // namespace fuzz
