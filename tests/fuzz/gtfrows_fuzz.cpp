// libFuzzer target: the coordinate-file rows of the dispatcher, from a file of the folder of
// coordinate files into the game, in the running program. The input is the points themselves:
// its first byte chooses the user's decimal separator (bit 0), whether the player drives the
// seeded car (bit 1), the kind of file (bit 2: a teleporter list ".gtf2", else a point INI
// ".gtf") and how many times "Next Point" is pressed (bits 3-7); the second byte how many
// points the file holds (bits 0-2: 1 to 8) and the game (bits 3-7, fuzz::gameOf: 1.0, 1.01 or
// the multiplayer mod; 1.0 when the input has no second byte); then 20 bytes a point: X, Y,
// Z and the angle as Singles and the interior (missing bytes are 0, a Single that is no
// number is 0). The target writes the file from those values (the point INI as text, the
// list through the teleporter's writer), presses "Next File", "Next Point" that many times
// and "Move on the Chosen Coordinates". Then:
// - nothing crashes, and the sanitizers see nothing;
// - the player (or his car) stands at the chosen point of the input, a little higher (the lift
//   every teleport gives), in its interior, exactly when the point is a place (no coordinate
//   is -1, which marks none, and the lifted height is finite); else where he stood.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gamelayout.h"
#include "info/info.h"
#include "info/settings.h"
#include "main/main.h"
#include "tools/teleporter/teleporter.h"
#include "tools/teleporter/telfile.h"

namespace {

using fuzz::check;
using namespace quarnel;

struct Point {
  float x = 0, y = 0, z = 0, angle = 0;
  std::int32_t interior = 0;
};

using fuzz::Stand;
using fuzz::standOf;

// A coordinate of the input's own: any finite Single, the ends of the range included.
float finiteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

std::vector<Point> pointsOf(const std::uint8_t* data, std::size_t size) {
  const std::size_t count = 1 + (size > 1 ? data[1] & 7 : 0);
  std::vector<Point> points(count);
  const std::size_t from = 2;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t bytes[20] = {};
    const std::size_t at = from + 20 * i;
    if (at < size) std::memcpy(bytes, data + at, std::min<std::size_t>(20, size - at));
    float f[4];
    std::memcpy(f, bytes, sizeof f);
    points[i] = {finiteOr0(f[0]), finiteOr0(f[1]), finiteOr0(f[2]), finiteOr0(f[3]), 0};
    std::memcpy(&points[i].interior, bytes + 16, 4);
  }
  return points;
}

// A Single as text that reads back as itself, with the user's decimal separator, in C's
// 17 digits as another tool writes it.
std::string text(float v, char separator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(v));
  std::string t = buffer;
  if (const std::size_t dot = t.find('.'); dot != std::string::npos) t[dot] = separator;
  return t;
}

// Section names in the order of the file, so that the sorted list keeps it.
std::string nameOf(std::size_t i) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "P%03zu", i);
  return buffer;
}

std::string pointIni(const std::vector<Point>& points, char separator) {
  std::string file;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    file += "[" + nameOf(i) + "]\r\nX=" + text(p.x, separator) + "\r\nY=" + text(p.y, separator) +
            "\r\nZ=" + text(p.z, separator) + "\r\nAngle=" + text(p.angle, separator) +
            "\r\nInt=" + std::to_string(p.interior) + "\r\n";
  }
  return file;
}

std::string listFile(const std::vector<Point>& points) {
  std::vector<TelItem> roots;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    TelItem item;
    item.data.Name = nameOf(i);
    item.data.X = p.x, item.data.Y = p.y, item.data.Z = p.z, item.data.Angle = p.angle;
    item.data.Interior = p.interior;
    roots.push_back(std::move(item));
  }
  return writeTreeFile(roots);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sim::SimPlatform& sim = fuzz::startInput(static_cast<std::uint8_t>(data[0] & 1),
                                           fuzz::gameOf(size > 1 ? data[1] >> 3 : 0));
  static const bool enabled = [] {
    infofrm->SelectAllChecks();
    infofrm->ncCheck->setChecked(false);
    return true;
  }();
  (void)enabled;
  const char separator = (data[0] & 1) ? ',' : '.';
  const bool driving = (data[0] & 2) != 0;
  const bool list = (data[0] & 4) != 0;
  const int steps = data[0] >> 3;
  fuzz::placePlayer(sim, driving);
  const std::vector<Point> points = pointsOf(data, size);

  const std::string folder = plat::files().programDirectory() + "places";
  check(plat::files().createDirectory(folder) || plat::files().directoryExists(folder));
  gtfDir = folder;
  gtfFile.clear();
  check(sim.writeFile(folder + (list ? "\\a.gtf2" : "\\a.gtf"),
                      list ? listFile(points) : pointIni(points, separator)));

  GameHandle game = openGame();
  const Stand before = standOf(game);
  fuzz::pressRow(sim, 185);  // "Next File"
  // A point INI starts at its first point, a list before its first.
  const int presses = list ? steps + 1 : steps;
  for (int i = 0; i < presses; ++i) fuzz::pressRow(sim, 187);  // "Next Point"
  fuzz::pressRow(sim, 188);  // "Move on the Chosen Coordinates"
  const Stand after = standOf(game);

  const Point& chosen = points[static_cast<std::size_t>(steps) % points.size()];
  const float lifted = static_cast<float>(chosen.z + 0.2);
  const bool aPlace = chosen.x != -1.0f && chosen.y != -1.0f && chosen.z != -1.0f &&
                      std::isfinite(lifted);
  if (aPlace) {
    check(after.pos.x == chosen.x && after.pos.y == chosen.y && after.pos.z == lifted);
    check(after.interior == chosen.interior);
  } else {
    check(after.pos.x == before.pos.x && after.pos.y == before.pos.y &&
          after.pos.z == before.pos.z);
  }
  fuzz::forgetEvents(sim);
  return 0;
}
