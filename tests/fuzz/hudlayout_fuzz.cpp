// libFuzzer target: the HUD layout reader over any "Quarnel_HUD.ini". The first input byte
// chooses the user's decimal separator (bit 0), the section loaded (bits 1-2: "1" to "3") and
// the game (bits 3-7, fuzz::gameOf: 1.0, 1.01 or the multiplayer mod), the rest is the file.
// The running game's HUD starts as the game has it (no element moved, its own colours) and
// the section is loaded into it; then:
// - nothing crashes, and the sanitizers see nothing;
// - exactly the elements whose first position key the section holds are moved, each to the
//   place the file's own text says, taken apart here by an INI reading of the target's own
//   (fuzz/inputini.h) and the element table as written out below: a number (either decimal
//   separator, one a Single holds) or else the default, a 0 that counts as unset the default,
//   then held to the element's range; the radio station's X an integer, the screen width for
//   none or 0;
// - a colour the section has a key for is its integer, or else the game's default; one it has
//   no key for keeps the game's own;
// - what the saver writes of that HUD (into section "9" of a file of its own), loaded into
//   the game's own HUD again, gives the same HUD: the same elements moved, the same places,
//   the same colours.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dispatcher/hud/hudlayout.h"
#include "fuzz/inputini.h"
#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gameaddrs.h"

namespace {

using fuzz::check;
using namespace quarnel;

constexpr std::uint8_t kSavedSlot = 9;

struct Hud {
  std::vector<bool> moved;
  std::vector<HudPosition> places;
  std::vector<std::uint32_t> colors;
  bool operator==(const Hud&) const = default;
};

// The thirteen elements as the layout's description gives them: keys (none for an element
// without X), defaults, ranges and which coordinates count as unset at 0. The radar's and
// the radio station's X are the special cases of hudPlace.
struct ElementRow {
  const char* xKey;
  const char* yKey;
  float xDefault, yDefault;
  float xLow, xHigh, yLow, yHigh;
  bool xUnsetAt0, yUnsetAt0;
};
constexpr ElementRow kElements[] = {
    {"RadarX", "RadarY", 40, 104, 6, 539, 83, 442, true, true},
    {"HealthBarX", "HealthBarY", 141, 77, 111, 639, 1, 439, true, true},
    {"ArmorBarX", "ArmorBarY", 94, 48, 63, 640, 1, 439, true, true},
    {"ClockX", "ClockY", 32, 22, 1, 576, 4, 426, true, true},
    {"WeaponIconX", "WeaponIconY", 32, 20, -65, 530, 1, 393, false, true},
    {"StarsX", "StarsY", 29, 114, 1, 525, 3, 425, true, true},
    {"MoneyX", "MoneyY", 32, 89, 1, 516, 3, 426, true, true},
    {"HeightIndicatorX", "HeightIndicatorY", 40, 104, 27, 641, 79, 446, true, true},
    {nullptr, "StreetNameY", 0, 104, 0, 0, 82, 487, false, true},
    {"VehicleNameX", "VehicleNameY", 40, 104, 1, 375, 28, 444, true, true},
    {nullptr, "MessageY", 0, 28, 0, 0, 1, 424, false, true},
    {"OxigenBarX", "OxigenBarY", 94, 62, 63, 640, 1, 439, true, true},
    {"RadiostationX", "RadiostationY", 0, 22, 0, 0, 1, 432, true, true},
};
constexpr std::size_t kRadioStation = 12;
const std::uint32_t kColorDefaults[] = {0xFF106290, 0xFF1D19B4, 0xFFE1E1E1, 0xFF2C6836, 0xFFF1CBAC};
const char* const kColorKeys[] = {"StarsColor", "HealthBarColor", "AllWhiteTextColor",
                                  "MoneyAndCarNameColor", "StreetNameColor"};

float held(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }

// A coordinate of element `row` as the file's own text gives it, before its range.
float coordinate(const fuzz::InputIni& file, const std::string& section, const char* key,
                 float fallback, bool unsetAt0, char separator) {
  const std::optional<std::string> text = file.value(section, key);
  const float v = fuzz::singleOf(fuzz::withSeparator(text.value_or(""), separator), separator)
                      .value_or(fallback);
  return unsetAt0 && v == 0 ? fallback : v;
}

// Where the section puts element i, W the screen width.
HudPosition hudPlace(const fuzz::InputIni& file, const std::string& section, std::size_t i,
                     std::int32_t width, char separator) {
  const ElementRow& row = kElements[i];
  HudPosition p;
  p.y = held(coordinate(file, section, row.yKey, row.yDefault, row.yUnsetAt0, separator),
             row.yLow, row.yHigh);
  if (i == kRadioStation) {
    std::int64_t x = fuzz::intOf(file.value(section, row.xKey).value_or("")).value_or(width);
    if (x == 0) x = width;
    p.xInt = x > 2 * std::int64_t{width} - 442 ? 2 * std::int64_t{width} - 442 : std::max<std::int64_t>(x, 442);
  } else if (row.xKey) {
    p.x = held(coordinate(file, section, row.xKey, row.xDefault, row.xUnsetAt0, separator),
               row.xLow, row.xHigh);
  }
  return p;
}

Hud hudOf(const GameMemory& game) {
  Hud hud;
  for (const HudElement& e : hudElements()) {
    hud.moved.push_back(isMoved(game, e) == true);
    hud.places.push_back(hud.moved.back() ? readPosition(game, e).value() : HudPosition{});
  }
  for (const HudColorKey& c : hudColorKeys()) {
    std::uint32_t value = 0;
    check(game.readInto(gameAddrs.at(c.entry->at), value));
    hud.colors.push_back(value);
  }
  return hud;
}

// Every 4-byte place the layout touches (operands, variables, colours) with the game's own
// value, taken once, so that each input starts from the game's own HUD.
struct GameBytes {
  std::vector<std::pair<Addr, std::uint32_t>> places;

  void add(const GameMemory& game, Addr at) { places.emplace_back(at, game.read<std::uint32_t>(at, 0)); }
  void addSites(const GameMemory& game, std::span<const VersionedAddr> sites) {
    for (const VersionedAddr& site : sites) add(game, gameAddrs.at(site));
  }
  explicit GameBytes(const GameMemory& game) {
    for (const HudElement& e : hudElements()) {
      addSites(game, e.x.sites);
      addSites(game, e.y.sites);
      addSites(game, e.extraYSites);
    }
    for (Addr var : gameAddrs.hudVarAddr) add(game, var);
    for (const HudColorKey& c : hudColorKeys()) add(game, gameAddrs.at(c.entry->at));
  }
  void restore(sim::Memory& game) const {
    // The test's own seeding, beside the program's gate: operands of the game's code and blocks
    // of ours, put back as the fresh game held them.
    for (const auto& [at, value] : places) game.poke(at, &value, sizeof value);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<std::string> entries{"[1]", "[2]", "[3]", "[9]", "\r\n", "=", "-", ",", ".",
                                   "$", "0x", "E"};
  for (const HudElement& e : hudElements())
    for (const HudAxis* axis : {&e.x, &e.y})
      if (axis->exists()) entries.push_back(std::string(axis->key) + "=");
  for (const HudColorKey& c : hudColorKeys()) entries.push_back(std::string(c.key) + "=");
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sim::SimPlatform& sim = fuzz::runningProgram();
  const fuzz::Game chosen = fuzz::gameOf(data[0] >> 3);
  fuzz::runGame(sim, chosen);
  GameHandle game = openGame();
  // The game's own bytes, taken from the first game of each kind, which is fresh.
  static std::optional<GameBytes> owns[3];
  std::optional<GameBytes>& own = owns[static_cast<std::size_t>(chosen)];
  if (!own) own.emplace(game);
  sim.setDecimalSeparator((data[0] & 1) ? ',' : '.');
  const std::uint8_t slot = static_cast<std::uint8_t>(1 + ((data[0] >> 1) & 3) % 3);
  const std::string section = std::to_string(slot);
  check(sim.writeFile(hudFileName(), std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));

  own->restore(*sim.game()->memory);
  const Hud gameOwn = hudOf(game);
  SaveLoadHud(*mainfrm, /*load=*/true, slot);
  const Hud loaded = hudOf(game);
  {
    const fuzz::InputIni file(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::int32_t width = game.read<std::int32_t>(gameAddrs.at(fixed::screenWidthAddr), 0);
    check(hudElements().size() == std::size(kElements));
    for (std::size_t i = 0; i < std::size(kElements); ++i) {
      const ElementRow& row = kElements[i];
      check(std::string_view(hudElements()[i].first().key) == (row.xKey ? row.xKey : row.yKey));
      const bool moves = file.holdsKeys(section) && file.value(section, row.xKey ? row.xKey : row.yKey);
      check(loaded.moved[i] == moves);
      if (moves) check(loaded.places[i] == hudPlace(file, section, i, width, separator));
    }
    check(hudColorKeys().size() == std::size(kColorKeys));
    for (std::size_t i = 0; i < std::size(kColorKeys); ++i) {
      const std::optional<std::string> text =
          file.holdsKeys(section) ? file.value(section, kColorKeys[i]) : std::nullopt;
      check(loaded.colors[i] ==
            (text ? static_cast<std::uint32_t>(fuzz::intOf(*text).value_or(
                        static_cast<std::int32_t>(kColorDefaults[i])))
                  : gameOwn.colors[i]));
    }
  }

  // The saver's round trip, in a file of its own: what a hand-edited file holds besides (a
  // section twice, a header with text behind it) is the reader's business, checked above.
  check(sim.writeFile(hudFileName(), ""));
  SaveLoadHud(*mainfrm, /*load=*/false, kSavedSlot);
  own->restore(*sim.game()->memory);
  SaveLoadHud(*mainfrm, /*load=*/true, kSavedSlot);
  check(hudOf(game) == loaded);
  fuzz::forgetEvents(sim);
  return 0;
}
