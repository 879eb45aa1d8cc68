// libFuzzer target: the cheat panel's start over any "Quarnel_Settings.ini", in the running
// program with the game running. The first input byte chooses the user's decimal separator
// (bit 0) and code page (bits 1-2, fuzz::kCodePages), and what runs in the game (bits 3-5: the
// three recruit cheats; bit 6: the kill switch with the code cave; bit 7: the peds attacking
// the player), so that the start's writes into the game are reached; the second byte chooses
// the game (fuzz::gameOf: 1.0, 1.01 or the multiplayer mod) and, divided by three, how its code
// reads (fuzz::codeReadsOf: in full, or one just started whose code reads in part, for a
// while or for good); the rest is the file. The
// panel's creation handler reads the file into the controls and the program's variables (the
// trainer's version too, keys "1.01 Version" and "SA-MP": it may be another than the game's)
// and writes into the game; its destruction handler writes the file back. Then:
// - nothing crashes, and the sanitizers see nothing;
// - every spin edit, list, track bar and scroll box of the panel holds a value its range
//   takes, and every Single of the table is finite;
// - the start writes into the game only the recruit weapons, the kill mode, the peds' fight
//   and the freeze switch: each recruit weapon is the one its list shows (by the list's
//   mapping of items to weapon ids), written exactly while its cheat is on and its list shows
//   one, in a game of the version the trainer is set to; the kill mode and the peds' fight
//   are the ones their boxes show, the freeze switch goes off;
// - the file written back, read by a second start, gives the same value for every key of the
//   table, the same window place and the same custom colours;
// - a game whose code reads in part gets only what a sound game gets (nothing at all while the
//   gate cannot tell its version), the panel started again once the time the code stays
//   unread has passed, then, once it reads in full, again exactly what a sound game gets;
//   the player of a game of the version the trainer is set to is never told of another
//   version or of neither.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gameaddrs.h"
#include "info/hud.h"
#include "info/info.h"
#include "info/settingkeys.h"
#include "info/settingsfile.h"
#include "info/toggles.h"
#include "ui/controls.h"

namespace {

using fuzz::check;
using namespace quarnel;

// The recruit lists' mapping of an item to the weapon id the cheat gives: 0..18 as they are,
// then two gaps of the weapon table.
std::optional<std::uint8_t> recruitWeapon(int item) {
  if (item < 0 || item > 42) return std::nullopt;
  return static_cast<std::uint8_t>(item <= 18 ? item : item <= 36 ? item + 3 : item + 4);
}

// The rows of the recruit cheats 1..3 and their hotkey slots.
constexpr int kRecruitSlots[] = {89, 90, 91};

struct Panel {
  std::vector<SettingValue> keys;
  int left = 0, top = 0, width = 0;
  CustomColorList colors;
  bool operator==(const Panel&) const = default;
};

Panel panelOf() {
  Panel p;
  const PanelSettings settings(*infofrm);
  for (const SettingKey& key : mainKeys()) p.keys.push_back(settings.value(key));
  p.left = infofrm->left();
  p.top = infofrm->top();
  p.width = infofrm->width();
  p.colors = customColors;
  return p;
}

void checkRanges(const Panel& p) {
  for (ui::Component* c : infofrm->components()) {
    if (auto* spin = dynamic_cast<ui::SpinEdit*>(c)) {
      if (spin->minValue() < spin->maxValue())
        check(spin->value() >= spin->minValue() && spin->value() <= spin->maxValue());
    } else if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) {
      check(combo->itemIndex() >= -1 && combo->itemIndex() < combo->itemCount());
    } else if (auto* bar = dynamic_cast<ui::TrackBar*>(c)) {
      check(bar->position() >= bar->min() && bar->position() <= bar->max());
    } else if (auto* box = dynamic_cast<ui::ScrollBox*>(c)) {
      check(box->vertPosition() >= 0 && box->vertPosition() <= std::max(0, box->vertRange()));
    }
  }
  for (const SettingValue& v : p.keys)
    if (const float* f = std::get_if<float>(&v)) check(std::isfinite(*f));
}

// The state of the running game `game` that decides the start's writes, from the first input
// byte. (The file may set the trainer to another version: then the gate lets nothing in.)
void setGame(sim::SimPlatform& sim, fuzz::Game game, std::uint8_t choice) {
  const GameAddrs a = addrsForVersion(game == fuzz::Game::v101);
  auto& memory = *sim.game()->memory;
  for (std::size_t k = 0; k < std::size(fixed::recruitCheats); ++k) {
    const std::uint8_t on = (choice >> (3 + k)) & 1;
    memory.poke(a.at(fixed::recruitCheats[k]), &on, 1);
  }
  const std::uint8_t kill = (choice >> 6) & 1;
  const std::uint32_t cave = kill ? 0x90909090u : 0u;
  memory.poke(a.killAimFlagAddr, &kill, 1);
  memory.poke(a.caveAddr, &cave, 4);
  const std::uint8_t attack = (choice >> 7) & 1;
  memory.poke(a.at(fixed::pedsAttackYouAddr), &attack, 1);
}

// The game's bytes the start wrote, from the log: "write 0x00ADDRESS BB BB ...".
struct Write {
  Addr at = 0;
  std::vector<std::uint8_t> bytes;
};
std::vector<Write> writesOf(const std::vector<std::string>& log) {
  std::vector<Write> writes;
  for (const std::string& line : log) {
    if (line.rfind("write 0x", 0) != 0) continue;
    Write w;
    w.at = static_cast<Addr>(std::stoul(line.substr(8, 8), nullptr, 16));
    for (std::size_t i = 17; i + 2 <= line.size(); i += 3)
      w.bytes.push_back(static_cast<std::uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16)));
    writes.push_back(std::move(w));
  }
  return writes;
}

// The bytes a write of `code` gives.
template <std::size_t N>
std::vector<std::uint8_t> bytesOf(const Code<N>& code) {
  return std::vector<std::uint8_t>(code.begin(), code.end());
}

void checkStartWrites(const std::vector<Write>& writes) {
  for (const Write& w : writes) {
    // Each value the way the panel's box says, not only at its place: the kill mode by the
    // state while "killCheck" is ticked, else by the health; the peds fight each other while
    // "With Weapon" is; the freeze switch only goes off.
    bool known = false;
    if (w.at == gameAddrs.at(kKillModeBytes)) {
      known = true;
      check(w.bytes == bytesOf(infofrm->killCheck->checked() ? kKillByState : kKillByHealth));
    }
    if (w.at == gameAddrs.at(fixed::pedsAttackEachOtherAddr)) {
      known = true;
      const bool withWeapon = infofrm->get<ui::CheckBox>("withgunCheck").checked();
      check(w.bytes == std::vector<std::uint8_t>{static_cast<std::uint8_t>(withWeapon)});
    }
    if (w.at == gameAddrs.freezeFlagAddr) {
      known = true;
      check(w.bytes == std::vector<std::uint8_t>{0});
    }
    for (std::size_t k = 0; k < std::size(kRecruitSlots); ++k) {
      if (w.at != gameAddrs.recruitAddrA[k + 1] && w.at != gameAddrs.recruitAddrB[k + 1]) continue;
      known = true;
      check(w.bytes.size() == 1);
      check(recruitWeapon(infofrm->row(kRecruitSlots[k]).combo().itemIndex()) == w.bytes[0]);
    }
    check(known);
  }
}

// The trainer is set to the version the game runs.
bool sameVersion(fuzz::Game game) { return gameAddrs.gameVersion == (game == fuzz::Game::v101); }

// Each recruit weapon goes in, at both its places, exactly while its cheat is on and its list
// shows a weapon, into a game of the version the trainer is set to (the file may set another,
// and then nothing goes in). With `inPart`, a game whose code reads in part: only where it
// would go in a sound game, maybe nowhere (the gate cannot tell the game yet, or its place
// cannot be reached).
void checkRecruitsWritten(const std::vector<Write>& writes, fuzz::Game game, std::uint8_t choice,
                          bool inPart = false) {
  for (std::size_t k = 0; k < std::size(kRecruitSlots); ++k) {
    const bool on = ((choice >> (3 + k)) & 1) != 0;
    const bool meant = sameVersion(game) && on &&
                       recruitWeapon(infofrm->row(kRecruitSlots[k]).combo().itemIndex());
    for (const Addr at : {gameAddrs.recruitAddrA[k + 1], gameAddrs.recruitAddrB[k + 1]}) {
      const bool written = std::ranges::any_of(writes, [&](const Write& w) { return w.at == at; });
      check(inPart ? !written || meant : written == meant);
    }
  }
}

// The panel's start again, as the next run of the program: the file its end wrote back read
// anew, the same panel; what this start wrote into the game.
std::vector<Write> startAgain(sim::SimPlatform& sim, const Panel& read) {
  infofrm->doDestroy();
  customColors = defaultCustomColors();
  fuzz::forgetEvents(sim);
  infofrm->doCreate();
  check(panelOf() == read);
  return writesOf(sim.log);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<std::string> entries{"[Main]", "[Info]", "[CustomColors]", "\r\n", "=", "\"",
                                   "True", "False", "-", ",", ".", "0x", "1e39"};
  for (const SettingKey& key : mainKeys()) entries.push_back(key.name + "=");
  for (const char* other : {"Width=", "Left=", "Top=", "5=", "6="}) entries.emplace_back(other);
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const fuzz::Game game = fuzz::gameOf(data[1]);
  const fuzz::CodeReads reads = fuzz::codeReadsOf(data[1] / 3U);
  sim::SimPlatform& sim = fuzz::startInput(data[0], game, reads);
  // The game an earlier input ran on may have been told of already (a file set the trainer to
  // the other version): this input's starts tell nothing more of a game of its version.
  const bool toldBefore = fuzz::toldOfTheRunningGame(sim);
  const auto toldNothingNew = [&] {
    check(!sameVersion(game) || fuzz::toldOfTheRunningGame(sim) == toldBefore);
  };
  setGame(sim, game, data[0]);
  check(sim.writeFile(settingsFile,
                      std::string(reinterpret_cast<const char*>(data) + 2, size - 2)));

  // The custom colours of the colour dialog as the program starts with them: the start
  // appends the file's.
  customColors = defaultCustomColors();
  fuzz::forgetEvents(sim);
  infofrm->doCreate();
  checkStartWrites(writesOf(sim.log));
  checkRecruitsWritten(writesOf(sim.log), game, data[0], reads.inPart());
  toldNothingNew();
  const Panel read = panelOf();
  checkRanges(read);

  std::vector<Write> again = startAgain(sim, read);
  if (reads.inPart()) {
    checkStartWrites(again);
    checkRecruitsWritten(again, game, data[0], true);
    // Once the time the code stays unread has passed (for good: well past the gate's wait).
    sim.advance(reads.lateMs ? reads.lateMs : 10000);
    again = startAgain(sim, read);
    checkStartWrites(again);
    checkRecruitsWritten(again, game, data[0], true);
    toldNothingNew();
    if (reads.lateMs) {
      fuzz::setCodeReads(sim, {});
      again = startAgain(sim, read);
      checkStartWrites(again);
      checkRecruitsWritten(again, game, data[0]);
    }
    toldNothingNew();
  }
  fuzz::forgetEvents(sim);
  return 0;
}
