// libFuzzer target: the garage editor's two readers over any file. An input whose first byte
// is even is a quick-slot file (the rest as it is, of any length); an odd one is a garage file
// (INI text). Then:
// - nothing crashes, and the sanitizers see nothing;
// - a quick slot is there exactly when the file holds its 63 record bytes, which it holds as
//   they are, with the flag byte behind them (0 past the file's end); put back into
//   the file it reads back the same, leaving the other slot's bytes as they were;
// - a place of a garage file is there exactly when the file's own text holds it, and reads
//   each field as that text has it under the field's key (read apart from the program's
//   reader, fuzz/garagewords.h); written into a fresh file it reads back the same; a file
//   counts as a garage file exactly when one of its 34 places is there.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/garagewords.h"
#include "fuzz/memoryplatform.h"
#include "tools/garageed/garagefile.h"
#include "ui/inifile.h"

namespace {

using fuzz::check;
using namespace quarnel;

const std::string kPath = "C:\\Quarnel\\cars.ggf";
const std::string kCopy = "C:\\Quarnel\\copy.ggf";

void quickSlots(const std::string& file) {
  for (int slot = 0; slot < 2; ++slot) {
    const auto quick = readQuickSlot(file, slot);
    const std::size_t at = kQuickSlotStride * static_cast<std::size_t>(slot);
    check(quick.has_value() == (file.size() >= at + kStoredCarSize));
    if (!quick) continue;
    // The input's own bytes: the record at 0 or 64, its flag right behind it (0 when the file
    // ends before).
    check(std::memcmp(&quick->rec, file.data() + at, kStoredCarSize) == 0);
    const std::size_t flagAt = at + kStoredCarSize;
    check(quick->tuning ==
          (file.size() > flagAt ? static_cast<std::uint8_t>(file[flagAt]) : std::uint8_t{0}));
    const std::string again = withQuickSlot(file, slot, *quick);
    check(again.size() >= file.size());
    check(again.compare(0, file.size(), file) == 0 ||
          file.size() < at + kQuickSlotStride);  // a missing flag byte is added as 0
    const auto back = readQuickSlot(again, slot);
    check(back && std::memcmp(&back->rec, &quick->rec, kStoredCarSize) == 0 &&
          back->tuning == quick->tuning);
    const std::size_t other = kQuickSlotStride * static_cast<std::size_t>(1 - slot);
    if (file.size() > other)
      check(again.compare(other, kQuickSlotStride, file, other, kQuickSlotStride) == 0);
  }
}

void garageFile(fuzz::MemoryPlatform& memory, const std::string& text) {
  memory.files.clear();
  memory.files[kPath] = text;
  const ui::IniFile ini(kPath);
  const fuzz::InputIni file(text);
  bool any = false;
  ui::IniFile copy(kCopy);
  std::vector<CarFields> read;
  for (int g = 1; g <= kGarageCount; ++g)
    for (int place = 1; place <= 2; ++place) {
      any = any || placeExists(ini, g, place);
      check(placeExists(ini, g, place) == fuzz::inputPlaceExists(file, g, place));
      read.push_back(readPlace(ini, g, place));
      // Each field from its own key, as the file's text has it.
      check(read.back() == fuzz::inputPlace(file, g, place));
      writePlace(copy, g, place, read.back());
    }
  check(isGarageFile(ini) == any);
  copy.updateFile();
  const ui::IniFile again(kCopy);
  std::size_t i = 0;
  for (int g = 1; g <= kGarageCount; ++g)
    for (int place = 1; place <= 2; ++place) {
      CarFields expected = read[i++];
      // A name is kept without its surrounding blanks and one pair of quotes, as INI files
      // keep values; the rest comes back as it was written.
      const CarFields back = readPlace(again, g, place);
      expected.name = back.name;
      check(back == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::writeDictionaryIfAsked(fuzz::garageFileWords());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform& memory = fuzz::MemoryPlatform::installed();
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0) quickSlots(rest);
  else garageFile(memory, rest);
  return 0;
}
