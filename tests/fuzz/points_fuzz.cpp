// libFuzzer target: the point list reader (".gtf", one section a point) over any file, as the
// teleporter imports it and as its merge does. The first input byte chooses the user's
// decimal separator and the code page (fuzz::kCodePages), the rest is the file. Then:
// - nothing crashes, and the sanitizers see nothing;
// - the import reads one point per section in the file's order, named after it, or fails
//   whole with the library's error about a number; the merge reads every section and never
//   fails;
// - every point holds the numbers of its section as the file's own text says them, taken
//   apart here by an INI reading of the target's own (fuzz/inputini.h): "X", "Y", "Z" and
//   "Angle" with either decimal separator, as Singles ("0" for a missing key in the import,
//   0 for a missing key or no number in the merge), "Int" as an integer (0 for none); the
//   import fails exactly when one of those texts is no number a Single holds;
// - every coordinate and angle is finite;
// - the points written back as a point list of their own (the coordinates file's form) import
//   again as the same points.
// Built and run by scripts/fuzz.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/inputini.h"
#include "fuzz/memoryplatform.h"
#include "tools/teleporter/teltree.h"
#include "ui/controls.h"
#include "ui/inifile.h"

namespace {

using fuzz::check;
using namespace quarnel;

const std::string kPath = "C:\\Quarnel\\Places\\points.gtf";
const std::string kCopy = "C:\\Quarnel\\Places\\copy.gtf";

std::vector<TTelNodeData> pointsOf(const std::vector<TelItem>& items) {
  std::vector<TTelNodeData> points;
  for (const TelItem& item : items) points.push_back(item.data);
  return points;
}

bool same(const TTelNodeData& a, const TTelNodeData& b) {
  return a.IsCategory == b.IsCategory && a.Name == b.Name && a.X == b.X && a.Y == b.Y &&
         a.Z == b.Z && a.Angle == b.Angle && a.Interior == b.Interior;
}

// The point that section `name` of the file gives, read as the import reads it (`lenient`:
// as the merge does); nothing when the import fails on it.
std::optional<TTelNodeData> pointOf(const fuzz::InputIni& file, const std::string& name,
                                    bool lenient, char separator) {
  TTelNodeData d;
  d.Name = name;
  float* fields[] = {&d.X, &d.Y, &d.Z, &d.Angle};
  const char* keys[] = {"X", "Y", "Z", "Angle"};
  for (int i = 0; i < 4; ++i) {
    const std::string text = file.value(name, keys[i]).value_or(lenient ? "" : "0");
    const std::optional<float> v = fuzz::singleOf(fuzz::withSeparator(text, separator), separator);
    if (!v && !lenient) return std::nullopt;
    *fields[i] = v.value_or(0.0f);
  }
  d.Interior = fuzz::intOf(file.value(name, "Int").value_or("")).value_or(0);
  return d;
}

bool finite(const TTelNodeData& d) {
  return std::isfinite(d.X) && std::isfinite(d.Y) && std::isfinite(d.Z) && std::isfinite(d.Angle);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<std::string> entries{"[", "]", "\r\n", "X=", "Y=", "Z=", "Angle=", "Int=",
                                   "-", ",", ".", "0x", "E", "1e39"};
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform& memory = fuzz::MemoryPlatform::installed();
  if (!fuzz::placeFile(memory, kPath, data, size)) return 0;
  const fuzz::InputIni file(memory.files[kPath]);
  const std::vector<std::string>& sections = file.sections();
  std::vector<TTelNodeData> expected, expectedMerge;
  bool expectWhole = true;
  for (const std::string& name : sections) {
    const std::optional<TTelNodeData> point = pointOf(file, name, false, memory.decimal);
    expectWhole = expectWhole && point.has_value();
    if (point) expected.push_back(*point);
    expectedMerge.push_back(*pointOf(file, name, true, memory.decimal));
  }

  bool whole = true;
  std::vector<TTelNodeData> strict;
  try {
    strict = pointsOf(readPointIni(kPath, /*lenient=*/false));
  } catch (const ui::LibraryError& e) {
    check(fuzz::numberError(e.message(), memory.files[kPath]));
    whole = false;
  }
  check(whole == expectWhole);
  check(whole ? strict.size() == sections.size() : strict.empty() && !sections.empty());
  for (std::size_t i = 0; i < strict.size(); ++i) check(same(strict[i], expected[i]) && finite(strict[i]));

  const std::vector<TTelNodeData> merged = pointsOf(readPointIni(kPath, /*lenient=*/true));
  check(merged.size() == sections.size());
  for (std::size_t i = 0; i < merged.size(); ++i) {
    check(finite(merged[i]) && same(merged[i], expectedMerge[i]));
    if (whole) check(same(merged[i], strict[i]));
  }

  // Each point under a plain name of its own: names are the file's business, numbers the
  // reader's. (A file of no points writes no copy.)
  if (merged.empty()) return 0;
  {
    ui::IniFile copy(kCopy);
    for (std::size_t i = 0; i < merged.size(); ++i) {
      const std::string section = "P" + std::to_string(i);
      copy.writeFloat(section, "X", merged[i].X);
      copy.writeFloat(section, "Y", merged[i].Y);
      copy.writeFloat(section, "Z", merged[i].Z);
      copy.writeFloat(section, "Angle", merged[i].Angle);
      copy.writeInteger(section, "Int", merged[i].Interior);
    }
    copy.updateFile();
  }
  const std::vector<TTelNodeData> again = pointsOf(readPointIni(kCopy, /*lenient=*/false));
  check(again.size() == merged.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    TTelNodeData expected = merged[i];
    expected.Name = "P" + std::to_string(i);
    check(same(again[i], expected));
  }
  return 0;
}
