// libFuzzer target: a garage file's fields and a quick-slot file's records through the garage
// editor's controls into the running game (1.0), in the running program. An input whose first
// byte is even is "Quarnel_Garage.gar": the window reads it at its creation, both quick-slot
// hotkeys deliver its cars into the garage the player stands in (the first byte's other bits
// choose which), and each slot, loaded into its car's controls, is saved back. An odd one is a
// garage file (".ggf", INI text), dropped on the window: every garage it holds goes into the
// game through the car controls (MakeCarRec), and Save writes the game's garages. (The byte
// chooses the user's locale as well, as for every input over the running program.) Then:
// - nothing crashes, and the sanitizers see nothing;
// - a record built from the controls holds only what the controls stand for: a vehicle model
//   or none, colours of the list or none, the five proof bits, an upgrade of its kind in each
//   word, a paint job, charges and extras of their ranges, the slot's place and heading, and
//   the fixed bytes; the game's byte after each slot is never touched;
// - a garage file changes exactly the garages it holds whose cars are known; Save writes what
//   the game holds, and that file loaded into an empty game gives the same slots;
// - a quick slot the file holds whole is delivered as it is, in the garage's own place and
//   heading; a slot saved from the controls is such a record again, with the tuning box as
//   its flag, and loading and saving it once more gives the same bytes.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/garagewords.h"
#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gameaddrs.h"
#include "game/gamelayout.h"
#include "main/carnames.h"
#include "main/keyinput.h"
#include "platform/sim/gameimage.h"
#include "tools/garageed/garageed.h"
#include "ui/inifile.h"

namespace {

using fuzz::check;
using namespace quarnel;

constexpr std::uint8_t kUntouched = 0xA5;  // the game's byte after each slot

struct Slot {
  TStoredCar rec{};
  std::uint8_t after = 0;
};
using Garages = std::array<std::array<Slot, 2>, kGarageCount>;

Addr slotAt(int garage, int k) {
  return gameAddrs.at(VersionedAddr{garageSlotAddress(garage, k), VerOfs::ofs0});
}

Garages garagesOf(sim::SimPlatform& sim) {
  Garages g{};
  for (int garage = 1; garage <= kGarageCount; ++garage)
    for (int k = 0; k < 2; ++k) {
      Slot& s = g[static_cast<std::size_t>(garage - 1)][static_cast<std::size_t>(k)];
      sim.game()->memory->read(slotAt(garage, k), &s.rec, kStoredCarSize);
      sim.game()->memory->read(slotAt(garage, k) + kStoredCarSize, &s.after, 1);
    }
  return g;
}

// Every slot empty (zeros), its last byte the game's own.
void emptyGarages(sim::SimPlatform& sim) {
  std::array<std::uint8_t, kGameSlotSize> empty{};
  empty.back() = kUntouched;
  for (int garage = 1; garage <= kGarageCount; ++garage)
    for (int k = 0; k < 2; ++k) sim.game()->memory->poke(slotAt(garage, k), empty.data(), empty.size());
}

bool same(const TStoredCar& a, const TStoredCar& b) { return std::memcmp(&a, &b, kStoredCarSize) == 0; }

// The same car, but for what a build draws at random or carries over from an earlier build
// (the extras of an NRG-500, the second extra of any car), and for the hydraulics of a body
// kit that holds them, which a car shown again shows as hydraulics of its own.
bool sameCar(TStoredCar a, TStoredCar b) {
  a.extra2 = b.extra2 = 0;
  if (a.model == 522 && b.model == 522) a.extra1 = b.extra1 = 0;
  for (int w = kFirstKitWord; w < kFirstKitWord + kKitWords; ++w)
    if (a.upgrades[w] == 1087) a.upgrades[kHydraulicsWord] = b.upgrades[kHydraulicsWord] = 0;
  return same(a, b);
}

template <class T>
bool oneOf(T value, std::initializer_list<T> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// A record the editor built from a car's controls, for slot k of `garage`.
void checkBuilt(const TStoredCar& r, int garage, int k) {
  const GarageRow& row = GarageSlots[static_cast<std::size_t>(garage - 1)];
  const SlotPos& pos = row.slots[k];
  check(r.x == pos.x && r.y == pos.y && r.z == pos.z);
  check(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z));
  check(garageAt(r.x, r.y) == garage);
  check(r.headingX == row.headingX && r.headingY == row.headingY);
  check(r.fixed0C == 0x10000001u && r.fixed11 == 0 && r.fixed34 == 0 && r.fixed35 == 0 &&
        r.fixed36 == 13 && r.fixed39 == 0 && r.fixed3E == 0xFE);
  check(r.model == 0 || (r.model >= 400 && r.model <= 611));
  check(r.color1 <= 126 || r.color1 == kNoByte);
  check(r.color2 <= 126 || r.color2 == kNoByte);
  check(r.proof <= 0x1F);
  check(r.paintJob <= 2 || r.paintJob == kNoByte);
  check(r.model == 522 ? r.extra1 <= 2 : (r.extra1 <= 98 || r.extra1 == kNoByte));
  check(oneOf<std::uint8_t>(r.extra2, {kNoByte, 3, 4}));
  const std::uint16_t nitro = r.upgrades[kNitroWord];
  check(nitro == kNoUpgrade ? r.nitroCount == 0
                            : (nitro == 1009 && r.nitroCount == 2) ||
                                  (nitro == 1008 && r.nitroCount == 5) ||
                                  (nitro == 1010 && r.nitroCount == 10));
  check(oneOf<std::uint16_t>(r.upgrades[kHydraulicsWord], {kNoUpgrade, 1087}));
  check(oneOf<std::uint16_t>(r.upgrades[kStereoWord], {kNoUpgrade, 1086}));
  check(oneOf<std::uint16_t>(r.upgrades[kWheelsWord],
                             {kNoUpgrade, 1082, 1085, 1096, 1097, 1098, 1025, 1074, 1081, 1078,
                              1076, 1077, 1083, 1084, 1079, 1075, 1080, 1073}));
  for (int w = kFirstKitWord; w < kFirstKitWord + kKitWords; ++w)
    check(r.upgrades[w] == kNoUpgrade || (r.upgrades[w] >= 1000 && r.upgrades[w] <= 1193));
  for (std::size_t w = kFirstFreeWord; w < kUpgradeWords; ++w) check(r.upgrades[w] == kNoUpgrade);
}

// The window as the program builds it, and the garage editor's records as they start.
void freshEditor() {
  garageUnit.reset();
  for (int car = 0; car < 2; ++car) garfrm->setCarFields(car, CarFields{});
  garfrm->UpdateCarControls();
  garfrm->lCheck1.setChecked(false);
  garfrm->lCheck2.setChecked(false);
  garfrm->N2.setEnabled(false);
  garfrm->N4.setEnabled(false);
}

// --- Garage files ----------------------------------------------------------------------------

// The file `path` dropped on the window into an empty game: each garage whose first place
// the file holds with known cars in both places is written, every other one left alone.
Garages dropInto(sim::SimPlatform& sim, const std::string& path, std::array<bool, kGarageCount>& written) {
  emptyGarages(sim);
  const Garages before = garagesOf(sim);
  garfrm->userDropFiles({path});
  const Garages after = garagesOf(sim);

  const ui::IniFile ini(path);
  const bool garageFile = isGarageFile(ini);
  for (int garage = 1; garage <= kGarageCount; ++garage) {
    const auto g = static_cast<std::size_t>(garage - 1);
    bool known = garageFile && placeExists(ini, garage, 1);
    for (int place = 1; place <= 2 && known; ++place)
      known = CarToInt(readPlace(ini, garage, place).name) != kUnknownCar;
    written[g] = known;
    for (int k = 0; k < 2; ++k) {
      const Slot& slot = after[g][static_cast<std::size_t>(k)];
      check(slot.after == kUntouched);
      if (!known) {
        check(same(slot.rec, before[g][static_cast<std::size_t>(k)].rec));
        continue;
      }
      checkBuilt(slot.rec, garage, k);
      check(slot.rec.model == CarToInt(readPlace(ini, garage, k + 1).name));
    }
  }
  return after;
}

void garageFile(sim::SimPlatform& sim, const std::string& text) {
  const std::string path = plat::files().programDirectory() + "cars.ggf";
  check(sim.writeFile(path, text));
  std::array<bool, kGarageCount> written{};
  const Garages loaded = dropInto(sim, path, written);

  // Save writes what the game holds (the chosen garage: what its controls show, as they
  // stand); loaded into an empty game, it gives the same garages.
  const int chosen = garfrm->checkedGarage();
  const std::string saved = plat::files().programDirectory() + "saved.ggf";
  sim.queueAnswer({plat::MsgResult::Ok, saved});
  garfrm->savebtn.userClick();
  std::array<bool, kGarageCount> writtenAgain{};
  const Garages again = dropInto(sim, saved, writtenAgain);
  for (int garage = 1; garage <= kGarageCount; ++garage) {
    if (garage == chosen) continue;
    const auto g = static_cast<std::size_t>(garage - 1);
    check(writtenAgain[g]);
    for (int k = 0; k < 2; ++k) {
      const TStoredCar& first = loaded[g][static_cast<std::size_t>(k)].rec;
      const TStoredCar& back = again[g][static_cast<std::size_t>(k)].rec;
      check(written[g] ? sameCar(back, first) : back.model == 0);
    }
  }
}

// --- Quick slots -----------------------------------------------------------------------------

// The player on foot in the first slot's place of `garage`.
void playerIn(sim::SimPlatform& sim, int garage) {
  const SlotPos& pos = GarageSlots[static_cast<std::size_t>(garage - 1)].slots[0];
  const Vec3 at{pos.x, pos.y, pos.z};
  sim.game()->memory->poke(plat::kSeedPedMatrix + matrix::pos.offset, &at, sizeof at);
}

// Both quick-slot hotkeys (LShift + K, LShift + L by default) down for one tick of the
// window's hotkey timer, then up for one tick of its release wait.
void pressBothSlots(sim::SimPlatform& sim) {
  hotkeys[111] = makeHotkey(dik::LShift, dik::K);
  hotkeys[112] = makeHotkey(dik::LShift, dik::L);
  for (std::uint8_t key : {dik::LShift, dik::K, dik::L}) sim.setKey(key, true);
  PollKeys();
  garfrm->Timer1.fire();
  for (std::uint8_t key : {dik::LShift, dik::K, dik::L}) sim.setKey(key, false);
  garfrm->Timer2.fire();
}

std::optional<std::string> quickFile() {
  return plat::files().readFile(plat::files().programDirectory() + kQuickSlotFile);
}

// The record of slot k as the file holds it, when the file holds it whole.
std::optional<TStoredCar> fileRecord(const std::string& file, int k) {
  const std::size_t at = kQuickSlotStride * static_cast<std::size_t>(k);
  if (file.size() < at + kStoredCarSize) return std::nullopt;
  TStoredCar rec;
  std::memcpy(&rec, file.data() + at, kStoredCarSize);
  return rec;
}

void quickSlots(sim::SimPlatform& sim, const std::string& file, int garage) {
  check(sim.writeFile(plat::files().programDirectory() + kQuickSlotFile, file));
  garfrm->doCreate();
  for (int k = 0; k < 2; ++k) {
    const std::optional<TStoredCar> rec = fileRecord(file, k);
    check((k == 0 ? garfrm->N2 : garfrm->N4).enabled() == rec.has_value());
    if (rec) check(same(k == 0 ? slotRec1 : slotRec2, *rec));
  }

  emptyGarages(sim);
  const Garages before = garagesOf(sim);
  playerIn(sim, garage);
  garfrm->lCheck1.setChecked(true);
  garfrm->lCheck2.setChecked(true);
  pressBothSlots(sim);
  const Garages delivered = garagesOf(sim);
  for (int k = 0; k < 2; ++k) {
    const auto g = static_cast<std::size_t>(garage - 1);
    const Slot& slot = delivered[g][static_cast<std::size_t>(k)];
    check(slot.after == kUntouched);
    TStoredCar expected = k == 0 ? slotRec1 : slotRec2;
    if (expected.model < 400 || expected.model > 611) {
      check(same(slot.rec, before[g][static_cast<std::size_t>(k)].rec));
      continue;
    }
    const SlotPos& pos = GarageSlots[g].slots[k];
    expected.x = pos.x, expected.y = pos.y, expected.z = pos.z;
    expected.headingX = GarageSlots[g].headingX;
    expected.headingY = GarageSlots[g].headingY;
    check(same(slot.rec, expected));
  }
  garfrm->lCheck1.setChecked(false);
  garfrm->lCheck2.setChecked(false);

  // Each slot into its car's controls and saved back: a record of the controls with the
  // tuning box as its flag; once more, the same bytes.
  for (int k = 0; k < 2; ++k) {
    ui::MenuItem& load = k == 0 ? garfrm->N2 : garfrm->N4;
    ui::MenuItem& save = k == 0 ? garfrm->N1 : garfrm->N3;
    const std::size_t at = kQuickSlotStride * static_cast<std::size_t>(k);
    load.userClick();
    const std::uint16_t model = CarToInt(garfrm->car(k).name->text());
    save.userClick();
    const std::optional<std::string> first = quickFile();
    check(first.has_value());
    if (model < 400 || model > 611) continue;  // refused: nothing saved
    const std::optional<TStoredCar> rec = fileRecord(*first, k);
    check(rec && first->size() > at + kStoredCarSize);
    checkBuilt(*rec, 1, k);
    check(static_cast<std::uint8_t>((*first)[at + kStoredCarSize]) ==
          (garfrm->car(k).tuning->checked() ? 1 : 0));
    load.userClick();
    save.userClick();
    const std::optional<std::string> second = quickFile();
    check(second && second->size() == first->size());
    const std::optional<TStoredCar> again = fileRecord(*second, k);
    check(again && sameCar(*again, *rec) && (*second)[at + kStoredCarSize] == (*first)[at + kStoredCarSize]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<std::string> entries = fuzz::garageFileWords();
  for (const char* word : {"nrg-500", "elegy", "savanna", "bmx", "none", "\xFF\xFF", "\x0A\x02"})
    entries.emplace_back(word);
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sim::SimPlatform& sim = fuzz::startInput(data[0]);
  freshEditor();
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0) quickSlots(sim, rest, 1 + (data[0] >> 1) % kGarageCount);
  else garageFile(sim, rest);
  fuzz::forgetEvents(sim);
  return 0;
}
