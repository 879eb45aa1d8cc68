// libFuzzer target: the saved coordinates' reader over any "Quarnel_Coords.gtf". The first
// input byte chooses the user's decimal separator (bit 0), whether the player drives the car
// or stands on foot in the running game (bit 1) and the point loaded (bits 2-5: "1" to "10");
// the rest is the file. The game (1.0, 1.01 or the multiplayer mod) is chosen by the whole input
// (fuzz::gameOfInput), an even split of the inputs among the three.
// Then:
// - nothing crashes, and the sanitizers see nothing;
// - a text that is no number ends the load with the library's error, and a load that ends
//   so, or finds no point, leaves the player (or his car) where he stood;
// - the player (or his car) stands where the file's own text of the point says, taken apart
//   here by an INI reading of the target's own (fuzz/inputini.h): at its X, Y and Z (either
//   decimal separator) as Singles, Z a little higher (the lift every load gives), in its
//   interior, and on foot turned to its angle; he stays where he stood when the point is none
//   (no section of keys, a coordinate "-1" or one that reads -1) or a text is no number a
//   Single holds; a car moved is turned by finite values, with every copy of its place finite;
// - the place the saver writes (into point "10", or "9" when "10" was loaded) loads back to
//   the same place, a little higher (the lift every load gives), in the same interior.
// Built and run by scripts/fuzz.
#include <cmath>
#include <optional>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/inputini.h"
#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gamelayout.h"
#include "main/coords.h"
#include "platform/sim/gameimage.h"
#include "ui/convert.h"

namespace {

using fuzz::check;
using namespace quarnel;

using fuzz::Stand;
using fuzz::standOf;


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

// Where loading `section` puts the player, from the file's own text; nothing when it puts
// him nowhere.
std::optional<fuzz::Landing> landingOf(const fuzz::InputIni& file, const std::string& section,
                                       char separator) {
  if (!file.holdsKeys(section)) return std::nullopt;
  const auto text = [&](const char* key, const char* missing) {
    return file.value(section, key).value_or(missing);
  };
  const std::string x = text("X", "-1"), y = text("Y", "-1"), z = text("Z", "-1");
  if (x == "-1" || y == "-1" || z == "-1") return std::nullopt;
  return fuzz::landingOf(x, y, z, text("Angle", "0"),
                         fuzz::intOf(text("Int", "")).value_or(0), separator);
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
  fuzz::runGame(sim, fuzz::gameOfInput(data, size));
  sim.setDecimalSeparator((data[0] & 1) ? ',' : '.');
  const bool driving = (data[0] & 2) != 0;
  fuzz::placePlayer(sim, driving);
  const auto n = static_cast<std::uint8_t>(1 + ((data[0] >> 2) & 15) % 10);
  const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  check(sim.writeFile(coordsFileName(), file));
  GameHandle game = openGame();

  const Stand before = standOf(game);
  const bool ran = load(n, file);
  const Stand loaded = standOf(game);
  const std::optional<fuzz::Landing> landing =
      landingOf(fuzz::InputIni(file), std::to_string(n), (data[0] & 1) ? ',' : '.');
  if (!ran) check(!landing);
  check(fuzz::landed(game, landing, before, driving));
  if (landing && driving) check(carFinite(game));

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
