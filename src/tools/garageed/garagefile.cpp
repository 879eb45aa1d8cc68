/*
 * Maps one car's control states to and from a garage file's INI sections, and quick-slot records
 * to and from the raw bytes of the quick-slot file. Every section name comes from placeSection, so
 * writing, reading and the existence tests all agree. The quick-slot functions work only on a file
 * image held in memory; the caller reads and writes the file itself.
 */
#include "tools/garageed/garagefile.h"

#include <cstring>

#include "ui/inifile.h"

namespace quarnel {

// Garage 5, place 1 gives "Garage5_Place1".
std::string placeSection(int garage, int place) {
  return "Garage" + std::to_string(garage) + "_Place" + std::to_string(place);
}

void writePlace(ui::IniFile& ini, int garage, int place, const CarFields& car) {
  const std::string s = placeSection(garage, place);
  // Place 1 writes its name under "Car1" and any other place under "Car2"; readPlace asks for the
  // same key.
  ini.writeString(s, place == 1 ? "Car1" : "Car2", car.name);
  ini.writeInteger(s, "BodyColor", car.bodyColor);
  ini.writeInteger(s, "StripColor", car.stripColor);
  // Both the write and the read walk kProofKeys in order, so proofs[i] always pairs with the i-th
  // key.
  for (std::size_t i = 0; i < kProofKeys.size(); ++i)
    ini.writeBool(s, std::string(kProofKeys[i]), car.proofs[i]);
  ini.writeInteger(s, "Wheels", car.wheels);
  ini.writeInteger(s, "Nitro", car.nitro);
  ini.writeInteger(s, "Paint", car.paint);
  ini.writeBool(s, "Stereo", car.stereo);
  ini.writeBool(s, "Tuning", car.tuning);
  ini.writeBool(s, "Hydraulic", car.hydraulic);
  ini.writeInteger(s, "Extra", car.extra);
}

CarFields readPlace(const ui::IniFile& ini, int garage, int place) {
  const std::string s = placeSection(garage, place);
  CarFields car;
  // Each default equals the CarFields default, so a missing section or key reads back as a field
  // that was never written.
  car.name = ini.readString(s, place == 1 ? "Car1" : "Car2", "none");
  car.bodyColor = ini.readInteger(s, "BodyColor", 0);
  car.stripColor = ini.readInteger(s, "StripColor", 0);
  for (std::size_t i = 0; i < kProofKeys.size(); ++i)
    car.proofs[i] = ini.readBool(s, std::string(kProofKeys[i]), false);
  car.wheels = ini.readInteger(s, "Wheels", 0);
  car.nitro = ini.readInteger(s, "Nitro", 0);
  car.paint = ini.readInteger(s, "Paint", 0);
  car.stereo = ini.readBool(s, "Stereo", false);
  car.tuning = ini.readBool(s, "Tuning", false);
  car.hydraulic = ini.readBool(s, "Hydraulic", false);
  car.extra = ini.readInteger(s, "Extra", 0);
  return car;
}

bool placeExists(const ui::IniFile& ini, int garage, int place) {
  return ini.sectionExists(placeSection(garage, place));
}

bool isGarageFile(const ui::IniFile& ini) {
  // Returns at the first of the 34 sections found; a file holding only other sections is refused.
  for (int g = 1; g <= kGarageCount; ++g)
    if (placeExists(ini, g, 1) || placeExists(ini, g, 2)) return true;
  return false;
}

std::optional<QuickSlot> readQuickSlot(std::string_view file, int slot) {
  // Slot 1 starts at byte 64 and needs at least 127 bytes for its record. The slot test comes
  // first, so a negative slot never reaches the size test.
  const std::size_t at = kQuickSlotStride * static_cast<std::size_t>(slot);
  if (slot < 0 || slot > 1 || file.size() < at + kStoredCarSize) return std::nullopt;
  QuickSlot quick{};
  std::memcpy(&quick.rec, file.data() + at, kStoredCarSize);
  // When the file ends right after the record, tuning stays 0; a longer file supplies the flag
  // byte at 63 or 127.
  if (file.size() > at + kStoredCarSize)
    quick.tuning = static_cast<std::uint8_t>(file[at + kStoredCarSize]);
  return quick;
}

std::string withQuickSlot(std::string file, int slot, const QuickSlot& quick) {
  const std::size_t at = kQuickSlotStride * static_cast<std::size_t>(slot);
  // The image grows only to the end of the written slot: slot 0 into an empty image gives 64
  // bytes, and slot 1 gives 128 with slot 0 zero-filled. A longer image keeps its length and its
  // other bytes.
  if (file.size() < at + kQuickSlotStride) file.resize(at + kQuickSlotStride, '\0');
  std::memcpy(file.data() + at, &quick.rec, kStoredCarSize);
  file[at + kStoredCarSize] = static_cast<char>(quick.tuning);
  return file;
}

}  // namespace quarnel
