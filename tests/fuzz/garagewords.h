// A garage file as the fuzz targets read it themselves: the words of its dictionaries, and a
// place's fields taken from the input's own text (fuzz/inputini.h), never through the
// program's INI reader.
//
//   const fuzz::InputIni ini(fileBytes);
//   const quarnel::CarFields car2 = fuzz::inputPlace(ini, 5, 2);  // [Garage5_Place2]
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fuzz/inputini.h"
#include "tools/garageed/garagefile.h"

namespace fuzz {

inline std::vector<std::string> garageFileWords() {
  return {"[Garage1_Place1]", "[Garage17_Place2]", "_Place1]", "_Place2]", "\r\n", "=", "Car1=",
          "Car2=", "BodyColor=", "StripColor=", "BP=", "FP=", "EP=", "DP=", "KP=", "Wheels=",
          "Nitro=", "Paint=", "Stereo=", "Tuning=", "Hydraulic=", "Extra=", "0x", "-"};
}

inline std::string inputPlaceSection(int garage, int place) {
  return "Garage" + std::to_string(garage) + "_Place" + std::to_string(place);
}

// The place as the file's own text has it: the name as it stands ("none" without its key),
// each number its key's integer (0 for a key that is missing or holds none), each box its
// key's integer not 0.
inline quarnel::CarFields inputPlace(const InputIni& ini, int garage, int place) {
  const std::string s = inputPlaceSection(garage, place);
  const auto number = [&](const char* key) {
    return intOf(ini.value(s, key).value_or("")).value_or(0);
  };
  const auto box = [&](const char* key) { return number(key) != 0; };
  quarnel::CarFields car;
  car.name = ini.value(s, place == 1 ? "Car1" : "Car2").value_or("none");
  car.bodyColor = number("BodyColor");
  car.stripColor = number("StripColor");
  const char* proofs[] = {"BP", "FP", "EP", "DP", "KP"};
  for (std::size_t i = 0; i < car.proofs.size(); ++i) car.proofs[i] = box(proofs[i]);
  car.wheels = number("Wheels");
  car.nitro = number("Nitro");
  car.paint = number("Paint");
  car.stereo = box("Stereo");
  car.tuning = box("Tuning");
  car.hydraulic = box("Hydraulic");
  car.extra = number("Extra");
  return car;
}

// The place is in the file: its section holds at least one key.
inline bool inputPlaceExists(const InputIni& ini, int garage, int place) {
  return ini.holdsKeys(inputPlaceSection(garage, place));
}

}  // namespace fuzz
