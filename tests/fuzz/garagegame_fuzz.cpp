// libFuzzer target: a garage file's fields and a quick-slot file's records through the garage
// editor's controls into the running game, in the running program. The first input byte's
// bits 6-7 choose the game (fuzz::gameOf: 1.0, 1.01 or the multiplayer mod). An input whose
// first byte is even is "Quarnel_Garage.gar": the window reads it at its creation, both
// quick-slot hotkeys deliver its cars into the garage the player stands in (bits 1-5 choose
// which), and each slot, loaded into its car's controls, is saved back. An odd one is a
// garage file (".ggf", INI text), dropped on the window: every garage it holds goes into the
// game through the car controls (MakeCarRec), and Save writes the game's garages. (The byte
// chooses the user's locale as well, as for every input over the running program.) Then:
// - nothing crashes, and the sanitizers see nothing;
// - a record built from the controls holds only what the controls stand for: a vehicle model
//   or none, colours of the list or none, the five proof bits, an upgrade of its kind in each
//   word, a paint job, charges and extras of their ranges, the slot's place and heading, and
//   the fixed bytes; the game's byte after each slot is never touched;
// - a garage file changes exactly the garages whose first place its own text holds (read
//   here apart from the program's reader, fuzz/garagewords.h) with known cars in both
//   places, and each slot gets the record of the place's own values: its model and proofs,
//   a colour, wheels, nitro or paint item outside its list as none, an upgrade the model
//   cannot have as none, the extra part held to 0..99, the kit only with the tuning box of
//   a kit model; Save writes what the game holds, and that file loaded into an empty game
//   and saved once more gives the same file (but for what Save takes from the controls as
//   they stand: the tuning box, a paint job without a body kit);
// - a quick slot the file holds whole is delivered as it is, in the garage's own place and
//   heading, and one it does not hold is not delivered; a slot saved from the controls is
//   such a record again, with the file's model, colours and proofs and the file's flag 1 as
//   its flag, a slot of no car is refused and leaves the file as it was, and loading and
//   saving it once more gives the same file, byte for byte.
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
#include <utility>
#include <vector>

#include "fuzz/garagewords.h"
#include "fuzz/inputini.h"
#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gameaddrs.h"
#include "game/gamelayout.h"
#include "main/carnames.h"
#include "main/keyinput.h"
#include "platform/sim/gameimage.h"
#include "tools/garageed/garageed.h"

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

// What the car controls stand for, written out here once more: the wheels and nitro items,
// the twelve body kits, and the models that cannot use a control.
constexpr std::uint16_t N = kNoUpgrade;
constexpr std::array<std::uint16_t, 18> kWheelIds = {N,    1082, 1085, 1096, 1097, 1098,
                                                     1025, 1074, 1081, 1078, 1076, 1077,
                                                     1083, 1084, 1079, 1075, 1080, 1073};
constexpr std::array<std::pair<std::uint16_t, std::uint8_t>, 4> kNitro = {
    {{N, 0}, {1009, 2}, {1008, 5}, {1010, 10}}};
struct Kit {
  const char* model;
  std::array<std::uint16_t, 6> ids;
};
constexpr Kit kKits[] = {
    {"savanna", {1188, 1186, 1132, 1133, 1087, N}},
    {"remington", {1127, 1179, 1100, 1180, 1106, N}},
    {"slamvan", {1114, 1117, 1116, 1109, 1118, N}},
    {"tornado", {1135, 1190, 1193, 1134, N, N}},
    {"blade", {1184, 1182, 1104, 1108, N, N}},
    {"broadway", {1043, 1174, 1177, 1042, N, N}},
    {"elegy", {1037, 1171, 1148, 1035, 1147, 1039}},
    {"flash", {1045, 1153, 1151, 1054, 1050, 1047}},
    {"jester", {1065, 1160, 1159, 1068, 1158, 1069}},
    {"stratum", {1059, 1157, 1154, 1055, 1058, 1056}},
    {"sultan", {1029, 1169, 1141, 1033, 1138, 1026}},
    {"uranus", {1092, 1166, 1167, 1091, 1164, 1093}},
};
const std::string kNoWheels[] = {"bike",    "faggio",        "pcj-600",    "bf-400",   "nrg-500",
                                 "fcr-900", "hpv-1000",      "sanchez",    "wayfarer", "quadbike",
                                 "bmx",     "mountain bike", "freeway",    "pizzaboy", "predator",
                                 "speeder", "reefer",        "coastguard", "squalo",   "tropic",
                                 "dinghy",  "marquis",       "jetmax",     "launch"};
const std::string kNoStereo[] = {"bike", "bmx", "mountain bike"};

std::string lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}
template <class List>
bool among(const List& list, const std::string& name) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// The record the controls build for slot k of `garage` from a place of the file: an item
// outside its list stands for none, a box or list the model cannot use for none, the extra
// part held to 0..99; the kit and paint job go in only with the tuning box of a kit model.
TStoredCar recordOf(const CarFields& car, int garage, int k) {
  const std::string name = lowered(car.name);
  const auto item = [](int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
  };
  TStoredCar r{};
  const GarageRow& row = GarageSlots[static_cast<std::size_t>(garage - 1)];
  r.x = row.slots[k].x, r.y = row.slots[k].y, r.z = row.slots[k].z;
  r.headingX = row.headingX, r.headingY = row.headingY;
  r.fixed0C = 0x10000001u, r.fixed36 = 13, r.fixed3E = 0xFE;
  r.model = CarToInt(car.name);
  r.color1 = item(car.bodyColor, 127) ? static_cast<std::uint8_t>(car.bodyColor) : kNoByte;
  r.color2 = item(car.stripColor, 127) ? static_cast<std::uint8_t>(car.stripColor) : kNoByte;
  for (std::size_t i = 0; i < car.proofs.size(); ++i)
    if (car.proofs[i]) r.proof = static_cast<std::uint8_t>(r.proof | 1u << i);
  const int extra = std::clamp(car.extra, 0, 99);
  r.extra1 = extra > 0 ? static_cast<std::uint8_t>(extra - 1) : kNoByte;
  r.extra2 = kNoByte;

  const bool rider = among(kNoWheels, name), vortex = name == "vortex", quad = name == "quadbike";
  const bool wheels = (!rider || quad) && !vortex, nitro = !rider || vortex || quad;
  const bool hydraulics = !rider || vortex, stereo = !among(kNoStereo, name);
  const auto kit = std::find_if(std::begin(kKits), std::end(kKits),
                                [&](const Kit& k) { return name == k.model; });
  std::fill(std::begin(r.upgrades), std::end(r.upgrades), N);
  const auto n = nitro && item(car.nitro, kNitro.size())
                     ? kNitro[static_cast<std::size_t>(car.nitro)]
                     : kNitro[0];
  r.upgrades[kNitroWord] = n.first;
  r.nitroCount = n.second;
  if (hydraulics && car.hydraulic) r.upgrades[kHydraulicsWord] = 1087;
  if (stereo && car.stereo) r.upgrades[kStereoWord] = 1086;
  if (wheels && item(car.wheels, kWheelIds.size()))
    r.upgrades[kWheelsWord] = kWheelIds[static_cast<std::size_t>(car.wheels)];
  r.paintJob = kNoByte;
  if (kit != std::end(kKits) && car.tuning) {
    if (item(car.paint, 4) && car.paint > 0) r.paintJob = static_cast<std::uint8_t>(car.paint - 1);
    for (int w = 0; w < kKitWords; ++w)
      r.upgrades[kFirstKitWord + w] = kit->ids[static_cast<std::size_t>(w)];
  }
  return r;
}

// The file `path` dropped on the window into an empty game: each garage whose first place
// the file's own text holds, with known cars in both places, gets the records of those
// places; every other one is left alone.
Garages dropInto(sim::SimPlatform& sim, const std::string& path,
                 std::array<bool, kGarageCount>& written) {
  emptyGarages(sim);
  const Garages before = garagesOf(sim);
  garfrm->userDropFiles({path});
  const Garages after = garagesOf(sim);

  const fuzz::InputIni ini(plat::files().readFile(path).value_or(""));
  for (int garage = 1; garage <= kGarageCount; ++garage) {
    const auto g = static_cast<std::size_t>(garage - 1);
    const std::array<CarFields, 2> places = {fuzz::inputPlace(ini, garage, 1),
                                             fuzz::inputPlace(ini, garage, 2)};
    written[g] = fuzz::inputPlaceExists(ini, garage, 1) &&
                 std::ranges::none_of(
                     places, [](const CarFields& c) { return CarToInt(c.name) == kUnknownCar; });
    for (int k = 0; k < 2; ++k) {
      const Slot& slot = after[g][static_cast<std::size_t>(k)];
      check(slot.after == kUntouched);
      if (!written[g]) {
        check(same(slot.rec, before[g][static_cast<std::size_t>(k)].rec));
        continue;
      }
      checkBuilt(slot.rec, garage, k);
      TStoredCar expected = recordOf(places[static_cast<std::size_t>(k)], garage, k);
      if (expected.model == 522)
        expected.extra1 = slot.rec.extra1, expected.extra2 = slot.rec.extra2;
      check(same(slot.rec, expected));
    }
  }
  return after;
}

// What a garage file holds of the game, as Save writes it: every key of every place, but
// those that Save takes from the controls as they stand. The tuning box is never changed by
// reading a garage into the controls, and the paint job is only when the place's model has a
// body kit and its tuning is on (as the file `tunings` has it, the next load builds it). The
// extra part of an NRG-500, which every build of one draws anew from 0..2 (the field shows it
// one higher), is checked to be one of those and then blanked.
std::string heldOfTheGame(const std::string& file, const std::string& tunings) {
  const fuzz::InputIni places(tunings);
  std::string out, section, car;
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    end = end == std::string::npos ? file.size() : end + 1;
    std::string line = file.substr(start, end - start);
    start = end;
    if (line.starts_with("[")) {
      section = line.substr(1, line.find(']') - 1);
      car.clear();
    }
    if (line.starts_with("Car") && line.find('=') != std::string::npos)
      car = line.substr(line.find('=') + 1, line.find('\r') - line.find('=') - 1);
    const bool kit = std::ranges::any_of(kKits, [&](const Kit& k) { return car == k.model; });
    const bool tuned = places.value(section, "Tuning") == "1";
    if (line.starts_with("Tuning=")) continue;
    if (line.starts_with("Paint=") && (!kit || !tuned)) continue;
    if (car == "nrg-500" && line.starts_with("Extra=")) {
      check(line == "Extra=1\r\n" || line == "Extra=2\r\n" || line == "Extra=3\r\n");
      line = "Extra=*\r\n";
    }
    out += line;
  }
  return out;
}

// A quick-slot file saved once more: the same bytes, but for the extras of an NRG-500 in the
// slot at `at`, which its build draws anew (checkBuilt holds them to their ranges).
bool sameSlotFile(std::string a, std::string b, std::size_t at, const TStoredCar& rec) {
  if (a.size() != b.size()) return false;
  if (rec.model == 522)
    for (std::size_t field : {offsetof(TStoredCar, extra1), offsetof(TStoredCar, extra2)})
      a[at + field] = b[at + field] = 0;
  return a == b;
}

void garageFile(sim::SimPlatform& sim, const std::string& text) {
  const std::string path = plat::files().programDirectory() + "cars.ggf";
  check(sim.writeFile(path, text));
  std::array<bool, kGarageCount> written{};
  dropInto(sim, path, written);

  // Save writes what the game holds; that file loaded into an empty game gives the same
  // garages, so saving them once more writes the same file: every field of every place of
  // every garage that the game holds, the chosen garage included.
  // Refresh first: the chosen garage's controls then show what the game holds too.
  const std::string saved = plat::files().programDirectory() + "saved.ggf";
  garfrm->refbtn.userClick();
  sim.queueAnswer({plat::MsgResult::Ok, saved});
  garfrm->savebtn.userClick();
  const std::optional<std::string> first = plat::files().readFile(saved);
  check(first.has_value());
  std::array<bool, kGarageCount> writtenAgain{};
  dropInto(sim, saved, writtenAgain);
  for (bool w : writtenAgain) check(w);
  const std::string savedAgain = plat::files().programDirectory() + "again.ggf";
  garfrm->refbtn.userClick();
  sim.queueAnswer({plat::MsgResult::Ok, savedAgain});
  garfrm->savebtn.userClick();
  const std::optional<std::string> second = plat::files().readFile(savedAgain);
  check(second && heldOfTheGame(*second, *first) == heldOfTheGame(*first, *first));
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
    // A slot the file does not hold whole is the empty car, which is never delivered.
    const std::optional<TStoredCar> own = fileRecord(file, k);
    if (!own || own->model < 400 || own->model > 611) {
      check(same(slot.rec, before[g][static_cast<std::size_t>(k)].rec));
      continue;
    }
    TStoredCar expected = *own;
    const SlotPos& pos = GarageSlots[g].slots[k];
    expected.x = pos.x, expected.y = pos.y, expected.z = pos.z;
    expected.headingX = GarageSlots[g].headingX;
    expected.headingY = GarageSlots[g].headingY;
    check(same(slot.rec, expected));
  }
  garfrm->lCheck1.setChecked(false);
  garfrm->lCheck2.setChecked(false);

  // Each slot into its car's controls and saved back: a record of the controls, with the
  // file's model, colours (one outside the list: none) and proofs, no extra part (the slot
  // leaves the field as it was), and the tuning box as its flag, which the file's flag 1
  // ticked; a car that is none is refused and the file stays as it was. Once more, the same
  // bytes.
  for (int k = 0; k < 2; ++k) {
    ui::MenuItem& load = k == 0 ? garfrm->N2 : garfrm->N4;
    ui::MenuItem& save = k == 0 ? garfrm->N1 : garfrm->N3;
    const std::size_t at = kQuickSlotStride * static_cast<std::size_t>(k);
    const std::optional<TStoredCar> own = fileRecord(file, k);
    const bool ownFlag = own && file.size() > at + kStoredCarSize && file[at + kStoredCarSize] == 1;
    const std::optional<std::string> held = quickFile();
    load.userClick();
    save.userClick();
    const std::optional<std::string> first = quickFile();
    check(first.has_value());
    if (!own || own->model < 400 || own->model > 611) {
      check(first == held);
      continue;
    }
    const std::optional<TStoredCar> rec = fileRecord(*first, k);
    check(rec && first->size() > at + kStoredCarSize);
    checkBuilt(*rec, 1, k);
    const auto colour = [](std::uint8_t c) { return c <= 126 ? c : kNoByte; };
    check(rec->model == own->model && rec->color1 == colour(own->color1) &&
          rec->color2 == colour(own->color2) && rec->proof == (own->proof & 0x1F));
    check(rec->model == 522 || (rec->extra1 == kNoByte && rec->extra2 == kNoByte));
    check(static_cast<std::uint8_t>((*first)[at + kStoredCarSize]) == (ownFlag ? 1 : 0));
    load.userClick();
    save.userClick();
    const std::optional<std::string> second = quickFile();
    check(second && second->size() == first->size());
    const std::optional<TStoredCar> again = fileRecord(*second, k);
    check(again && sameSlotFile(*second, *first, at, *rec));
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
  sim::SimPlatform& sim = fuzz::startInput(data[0], fuzz::gameOf(data[0] >> 6));
  freshEditor();
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0) quickSlots(sim, rest, 1 + ((data[0] >> 1) & 31) % kGarageCount);
  else garageFile(sim, rest);
  fuzz::forgetEvents(sim);
  return 0;
}
