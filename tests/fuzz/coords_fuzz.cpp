// libFuzzer target: the saved coordinates' reader over any "Quarnel_Coords.gtf". The first
// input byte chooses the user's decimal separator (bit 0), whether the player drives the car
// or stands on foot in the running game (bit 1) and the point loaded ("1" to "10", the other
// bits); the rest is the file. Then:
// - nothing crashes, and the sanitizers see nothing;
// - a text that is no number ends the load with the library's error, and a load that ends
//   so, or finds no point, leaves the player (or his car) where he stood;
// - a player moved stands (or his car stands, turned by finite values, with every copy of
//   its place finite) at a finite place, in the file's interior;
// - the place the saver writes (into point "10", or "9" when "10" was loaded) loads back to
//   the same place, a little higher (the lift every load gives), in the same interior.
// Built and run by scripts/fuzz.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gamelayout.h"
#include "main/coords.h"
#include "platform/sim/gameimage.h"
#include "ui/convert.h"
#include "ui/inifile.h"

namespace {

using fuzz::check;
using namespace quarnel;

using fuzz::Stand;
using fuzz::standOf;

bool operator==(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The car's turn and every copy of its place.
bool carFinite(const GameMemory& game) {
  const Addr car = plat::kSeedVehicle;
  const Addr mat = game.read(car + entity::matrix);
  for (const Field<Vec3> v : {matrix::right, matrix::forward, matrix::up, matrix::pos})
    if (!finite(game.read(mat + v))) return false;
  for (const Field<Vec3> copy : vehicle::posCopies)
    if (!finite(game.read(car + copy))) return false;
  for (const Field<Vec3> copy : vehicle::bikePosCopies)
    if (!finite(game.read(car + copy))) return false;
  return true;
}

// Loads point `n` of `file`; false when the library's error ended it, which must be about a
// number.
bool load(std::uint8_t n, const std::string& file) {
  try {
    mainfrm->SaveLoadCoords(n, /*load=*/true);
    return true;
  } catch (const ui::LibraryError& e) {
    const std::string m = e.message();
    check(m == "Floating point overflow" || fuzz::numberError(m, file));
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<std::string> entries{"[1]", "[10]", "[A1]", "\r\n", "X=", "Y=", "Z=", "Int=",
                                   "Angle=", "-1", "-", ",", ".", "0x", "E"};
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sim::SimPlatform& sim = fuzz::runningProgram();
  if (size == 0) return 0;
  sim.setDecimalSeparator((data[0] & 1) ? ',' : '.');
  const bool driving = (data[0] & 2) != 0;
  fuzz::placePlayer(sim, driving);
  const auto n = static_cast<std::uint8_t>(1 + (data[0] >> 2) % 10);
  const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  check(sim.writeFile(coordsFileName(), file));
  GameHandle game = openGame();

  const Stand before = standOf(game);
  const bool ran = load(n, file);
  const Stand loaded = standOf(game);
  if (!ran) check(loaded.pos == before.pos);
  if (!(loaded.pos == before.pos)) {
    check(finite(loaded.pos));
    if (driving) check(carFinite(game));
    const ui::IniFile file(coordsFileName());
    check(loaded.interior == file.readInteger(std::to_string(n), "Int", 0));
  }

  const std::uint8_t saved = n == 10 ? 9 : 10;
  mainfrm->SaveLoadCoords(saved, /*load=*/false);
  check(load(saved, file));
  const Stand back = standOf(game);
  check(back.pos.x == loaded.pos.x && back.pos.y == loaded.pos.y);
  check(back.pos.z == static_cast<float>(loaded.pos.z + 0.2));
  check(back.interior == loaded.interior);
  fuzz::forgetEvents(sim);
  return 0;
}
