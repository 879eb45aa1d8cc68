// libFuzzer target: the HUD layout reader over any "Quarnel_HUD.ini". The first input byte
// chooses the user's decimal separator and the section loaded ("1" to "3"), the rest is the
// file. The running game's HUD starts as the game has it (no element moved, its own colours)
// and the section is loaded into it; then:
// - nothing crashes, and the sanitizers see nothing;
// - exactly the elements whose first position key the section holds are moved, each to a
//   place inside its range;
// - a colour the section has no key for keeps the game's own;
// - what the saver writes of that HUD (into section "9" of a file of its own), loaded into
//   the game's own HUD again, gives the same HUD: the same elements moved, the same places,
//   the same colours.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dispatcher/hud/hudlayout.h"
#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "ui/inifile.h"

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
  void restore(const GameMemory& game) const {
    for (const auto& [at, value] : places) check(game.write(at, value));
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
  sim::SimPlatform& sim = fuzz::runningProgram();
  GameHandle game = openGame();
  static const GameBytes own(game);
  if (size == 0) return 0;
  sim.setDecimalSeparator((data[0] & 1) ? ',' : '.');
  const std::uint8_t slot = static_cast<std::uint8_t>(1 + (data[0] >> 1) % 3);
  const std::string section = std::to_string(slot);
  check(sim.writeFile(hudFileName(), std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));

  own.restore(game);
  const Hud gameOwn = hudOf(game);
  SaveLoadHud(*mainfrm, /*load=*/true, slot);
  const Hud loaded = hudOf(game);
  {
    const ui::IniFile ini(hudFileName());
    const std::int32_t width = screenWidth(game);
    for (std::size_t i = 0; i < hudElements().size(); ++i) {
      const HudElement& e = hudElements()[i];
      check(loaded.moved[i] == ini.valueExists(section, std::string(e.first().key)));
      if (loaded.moved[i]) check(rangeRule(e, loaded.places[i], width) == loaded.places[i]);
    }
    for (std::size_t i = 0; i < hudColorKeys().size(); ++i)
      if (!ini.valueExists(section, std::string(hudColorKeys()[i].key)))
        check(loaded.colors[i] == gameOwn.colors[i]);
  }

  // The saver's round trip, in a file of its own: what a hand-edited file holds besides (a
  // section twice, a header with text behind it) is the reader's business, checked above.
  check(sim.writeFile(hudFileName(), ""));
  SaveLoadHud(*mainfrm, /*load=*/false, kSavedSlot);
  own.restore(game);
  SaveLoadHud(*mainfrm, /*load=*/true, kSavedSlot);
  check(hudOf(game) == loaded);
  fuzz::forgetEvents(sim);
  return 0;
}
