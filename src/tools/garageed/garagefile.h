// The garage editor's two files.
//
// A garage file (".ggf") is an INI file of the car controls' states: one section per garage
// place, "Garage1_Place1" (car 1 of Johnson House) .. "Garage17_Place2", with the keys of
// kPlaceKeys. A file counts as a garage file when it holds at least one of those sections.
//
//   ui::IniFile ini(path);
//   writePlace(ini, 5, 1, fields);                  // [Garage5_Place1]
//   CarFields car2 = readPlace(ini, 5, 2);          // defaults for what the file lacks
//
// The quick-slot file "Quarnel_Garage.gar" holds two records, each followed by its tuning
// flag byte: slot 1 at offset 0, slot 2 at offset 64, 128 bytes when both were saved.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tools/garageed/storedcar.h"

namespace ui {
class IniFile;
}

namespace quarnel {

// The state of one car's controls as a garage file keeps it.
struct CarFields {
  std::string name = "none";
  int bodyColor = 0, stripColor = 0;
  std::array<bool, 5> proofs{};  // "BP", "FP", "EP", "DP", "KP"
  int wheels = 0, nitro = 0, paint = 0;
  bool stereo = false, tuning = false, hydraulic = false;
  int extra = 0;
  bool operator==(const CarFields&) const = default;
};

inline constexpr std::array<std::string_view, 5> kProofKeys = {"BP", "FP", "EP", "DP", "KP"};

// "Garage<garage>_Place<place>", place 1 or 2.
std::string placeSection(int garage, int place);
// The place's keys in the order a garage file lists them: "Car1" (place 1) or "Car2",
// "BodyColor", "StripColor", the proofs, "Wheels", "Nitro", "Paint", "Stereo", "Tuning",
// "Hydraulic", "Extra".
void writePlace(ui::IniFile& ini, int garage, int place, const CarFields& car);
CarFields readPlace(const ui::IniFile& ini, int garage, int place);
bool placeExists(const ui::IniFile& ini, int garage, int place);
// Any of the 34 sections is there.
bool isGarageFile(const ui::IniFile& ini);

// --- Quick slots -------------------------------------------------------------------------

inline constexpr char kQuickSlotFile[] = "Quarnel_Garage.gar";
inline constexpr std::size_t kQuickSlotStride = 64, kQuickSlotFileSize = 128;

struct QuickSlot {
  TStoredCar rec;
  std::uint8_t tuning = 0;  // 1: the car's tuning box was checked
};

// Slot 0 or 1 of a quick-slot file's bytes; nothing when the file does not hold its record
// completely (a missing flag byte reads as 0).
std::optional<QuickSlot> readQuickSlot(std::string_view file, int slot);
// The file's bytes with slot 0 or 1 put in; the other slot's bytes stay, a shorter file
// grows with zero bytes.
std::string withQuickSlot(std::string file, int slot, const QuickSlot& quick);

}  // namespace quarnel
