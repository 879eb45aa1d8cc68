// The garage editor's window over a simulated game: the car controls and the records they
// stand for, Refresh and Apply, the garage files, the quick slots and their hotkeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dispatcher_fixture.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "info/lang.h"
#include "main/carnames.h"
#include "main/keycodes.h"
#include "main/texts.h"
#include "platform/sim/gameimage.h"
#include "platform_decorator.h"
#include "resources/texts_windows.h"
#include "tools/garageed/cartables.h"
#include "tools/garageed/garageed.h"
#include "ui/formdesc.h"
#include "ui/inifile.h"

namespace quarnel {
namespace {

using test::Log;
constexpr std::uint16_t N = 0xFFFF;

class GarageTest : public test::DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    mainfrm->Timer1.setEnabled(false);  // no dispatcher unless a test holds keys
    log();
  }
  Tgarfrm& g() { return *garfrm; }
  const CarControls& c(int car) { return g().car(car); }

  // A name typed into the box: the enabled states follow.
  void name(int car, const std::string& text) { c(car).name->userSetText(text); }
  // The record of car `car`'s controls, placed in Johnson House.
  TStoredCar build(int car) {
    g().MakeCarRec(1, car, false);
    return carRec;
  }

  Addr slotAt(int garage, int slot) {
    return gameAddrs.at(VersionedAddr{garageSlotAddress(garage, slot), VerOfs::ofs0});
  }
  TStoredCar slot(int garage, int k) {
    TStoredCar rec{};
    sim_->game()->memory->read(slotAt(garage, k), &rec, sizeof rec);
    return rec;
  }
  void putSlot(int garage, int k, const TStoredCar& rec) {
    sim_->game()->memory->poke(slotAt(garage, k), &rec, sizeof rec);
  }
  // A byte the editor must never touch after each of the 34 slots.
  void putSentinels() {
    for (int garage = 1; garage <= kGarageCount; ++garage)
      for (int k = 0; k < 2; ++k) poke<std::uint8_t>(slotAt(garage, k) + 63, 0xA5);
  }
  void expectSentinels() {
    for (int garage = 1; garage <= kGarageCount; ++garage)
      for (int k = 0; k < 2; ++k)
        EXPECT_EQ(peek<std::uint8_t>(slotAt(garage, k) + 63), 0xA5) << garage << "/" << k;
  }
  // The player (on foot) at a point of the map.
  void playerAt(float x, float y) {
    poke<float>(plat::kSeedPedMatrix + matrix::posX.offset, x);
    poke<float>(plat::kSeedPedMatrix + matrix::posY.offset, y);
  }
  static std::string hex(const void* data, std::size_t size) {
    return sim::hexBytes(data, size);
  }
  static bool same(const TStoredCar& a, const TStoredCar& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
  // The write of a text into the game's help box.
  std::string said(const std::string& text) {
    std::string bytes = text;
    bytes.push_back('\0');
    return "write " + sim::hex8(gameAddrs.at(fixed::helpBoxText)) + " " +
           sim::hexBytes(bytes.data(), bytes.size());
  }
  Log boxes() { return boxes(log()); }
  static Log boxes(const Log& lines) {
    Log out;
    for (const std::string& line : lines)
      if (line.rfind("msgbox ", 0) == 0) out.push_back(line);
    return out;
  }
  std::string path(const std::string& file) { return plat::files().programDirectory() + file; }
};

// --- Description ---------------------------------------------------------------------------

TEST(GarageForm, AgreesWithItsLanguageTable) {
  EXPECT_EQ(textsAgainstDescription(garageForm(), garageTexts()), std::vector<std::string>{});
}

TEST_F(GarageTest, StartsWithTheFirstGarageAndAnAdmiralInBothCars) {
  EXPECT_EQ(g().checkedGarage(), 1);
  for (int car = 0; car < 2; ++car) {
    EXPECT_EQ(c(car).name->text(), "admiral");
    EXPECT_EQ(c(car).name->itemCount(), 207);
    EXPECT_EQ(c(car).name->items().back(), "none");
    EXPECT_EQ(c(car).body->itemCount(), 127);
    EXPECT_EQ(c(car).body->itemIndex(), 0);
    EXPECT_EQ(c(car).wheels->itemCount(), 18);
    EXPECT_EQ(c(car).extra->maxValue(), 99);
  }
  EXPECT_FALSE(g().N2.enabled());
  EXPECT_FALSE(g().N4.enabled());
  EXPECT_FALSE(g().Timer1.enabled());
  // The editor's creation set the hints of every window.
  EXPECT_EQ(ui::app().hintPause, 200);
  EXPECT_EQ(ui::app().hintHidePause, 4000);
  EXPECT_EQ(ui::app().hintColor, 0xE8E2DDu);
}

// --- The enabled states ----------------------------------------------------------------------

// Every model of the table, "none" and an unknown name, against the groups as the editor
// knows them.
TEST_F(GarageTest, EachModelEnablesTheControlsItCanUse) {
  const std::vector<std::string> noWheels = {
      "bike",     "faggio",  "pcj-600",  "bf-400",        "nrg-500", "fcr-900",
      "hpv-1000", "sanchez", "wayfarer", "quadbike",      "bmx",     "mountain bike",
      "freeway",  "pizzaboy", "predator", "speeder",      "reefer",  "coastguard",
      "squalo",   "tropic",  "dinghy",   "marquis",       "jetmax",  "launch"};
  const std::vector<std::string> noStereo = {"bike", "bmx", "mountain bike"};
  const std::vector<std::string> kits = {"savanna", "remington", "slamvan", "tornado",
                                         "blade",   "broadway",  "elegy",   "flash",
                                         "jester",  "stratum",   "sultan",  "uranus"};
  for (const auto& list : {noWheels, noStereo, kits})
    for (const std::string& n : list) EXPECT_NE(CarToInt(n), kUnknownCar) << n;
  auto in = [](const std::vector<std::string>& list, const std::string& n) {
    return std::find(list.begin(), list.end(), n) != list.end();
  };
  std::vector<std::string> names{"none"};
  for (int id = 400; id <= 611; ++id) names.push_back(IntToCar(static_cast<std::uint16_t>(id)));
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    c(0).tuning->setChecked(false);
    name(0, n);
    const bool twoWheels = in(noWheels, n), quad = n == "quadbike", vortex = n == "vortex";
    EXPECT_EQ(c(0).wheels->enabled(), (!twoWheels && !vortex) || quad);
    EXPECT_EQ(c(0).wheelsCaption->enabled(), !twoWheels || quad);
    EXPECT_EQ(c(0).nitro->enabled(), !twoWheels || quad);
    EXPECT_EQ(c(0).nitroCaption->enabled(), !twoWheels || quad);
    EXPECT_EQ(c(0).hydraulics->enabled(), !twoWheels);
    EXPECT_EQ(c(0).stereo->enabled(), !in(noStereo, n));
    EXPECT_EQ(c(0).tuning->enabled(), in(kits, n));
    EXPECT_FALSE(c(0).paint->enabled());
    EXPECT_FALSE(c(0).paintCaption->enabled());
    EXPECT_TRUE(c(0).body->enabled());
    EXPECT_TRUE(c(0).proofs[4]->enabled());
    if (in(kits, n)) {  // the paint job with the tuning only
      c(0).tuning->userSetChecked(true);
      EXPECT_TRUE(c(0).paint->enabled());
      EXPECT_TRUE(c(0).paintCaption->enabled());
      c(0).tuning->userSetChecked(false);
      EXPECT_FALSE(c(0).paint->enabled());
    }
  }
}

TEST_F(GarageTest, AnUnknownNameDisablesAllButTheNameAndExtra) {
  name(1, "infernos");
  const CarControls& car = c(1);
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{car.body, car.stripe, car.bodyCaption, car.stripeCaption,
                                           car.wheels, car.nitro, car.wheelsCaption,
                                           car.nitroCaption, car.hydraulics, car.stereo,
                                           car.tuning, car.paint, car.paintCaption})
    EXPECT_FALSE(control->enabled()) << control->name();
  for (ui::CheckBox* proof : car.proofs) EXPECT_FALSE(proof->enabled());
  EXPECT_TRUE(car.name->enabled());
  EXPECT_TRUE(car.extra->enabled());
  EXPECT_TRUE(c(0).body->enabled());  // the other car keeps its own
  name(1, "Infernus");  // any case
  EXPECT_TRUE(car.wheels->enabled());
}

TEST_F(GarageTest, APaintJobSetsBothColoursToTheFirst) {
  name(0, "sultan");
  c(0).tuning->userSetChecked(true);
  c(0).body->setItemIndex(40);
  c(0).stripe->setItemIndex(41);
  c(0).paint->userSelect(2);
  EXPECT_EQ(c(0).body->itemIndex(), 1);
  EXPECT_EQ(c(0).stripe->itemIndex(), 1);
  c(0).body->setItemIndex(40);
  c(0).paint->userSelect(0);  // none: the colours stay
  EXPECT_EQ(c(0).body->itemIndex(), 40);
}

// --- Controls to record and back -------------------------------------------------------------

TEST_F(GarageTest, WheelItemsStandForTheirUpgradesBothWays) {
  const std::uint16_t ids[18] = {N,    1082, 1085, 1096, 1097, 1098, 1025, 1074, 1081,
                                 1078, 1076, 1077, 1083, 1084, 1079, 1075, 1080, 1073};
  name(0, "infernus");
  for (int item = 0; item < 18; ++item) {
    SCOPED_TRACE(item);
    c(0).wheels->setItemIndex(item);
    EXPECT_EQ(build(0).upgrades[kWheelsWord], ids[item]);
    // Shown again from any word of a record.
    TStoredCar rec = kInitialCar;
    rec.model = 411;
    rec.upgrades[12] = ids[item];
    c(1).wheels->setItemIndex(5);
    g().ShowStoredCar(rec, 1, ShowForm::garageRead);
    EXPECT_EQ(c(1).wheels->itemIndex(), item);
    EXPECT_EQ(hasWheels, item != 0);
  }
  name(0, "bike");  // no wheels for a bike whatever the list shows
  c(0).wheels->setItemIndex(3);
  EXPECT_EQ(build(0).upgrades[kWheelsWord], N);
}

TEST_F(GarageTest, NitroItemsStandForTheirUpgradeAndCharges) {
  const struct {
    std::uint16_t id;
    std::uint8_t charges;
  } nitro[4] = {{N, 0}, {1009, 2}, {1008, 5}, {1010, 10}};
  name(0, "infernus");
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE(item);
    c(0).nitro->setItemIndex(item);
    const TStoredCar rec = build(0);
    EXPECT_EQ(+rec.upgrades[kNitroWord], nitro[item].id);
    EXPECT_EQ(rec.nitroCount, nitro[item].charges);
    c(1).nitro->setItemIndex(2);
    g().ShowStoredCar(rec, 1, ShowForm::garageRead);
    EXPECT_EQ(c(1).nitro->itemIndex(), item);
  }
}

// A bike after a car with ten charges: the record holds no nitro at all.
TEST_F(GarageTest, ADisabledNitroListGivesNoNitro) {
  name(0, "infernus");
  c(0).nitro->setItemIndex(3);
  ASSERT_EQ(build(0).nitroCount, 10);
  name(0, "pcj-600");
  const TStoredCar rec = build(0);
  EXPECT_EQ(+rec.upgrades[kNitroWord], N);
  EXPECT_EQ(rec.nitroCount, 0);
}

// A garage file's stray number selects no item: no upgrade, not the last build's.
TEST_F(GarageTest, AnItemOutsideTheListsGivesNone) {
  name(0, "infernus");
  c(0).nitro->setItemIndex(3);
  c(0).wheels->setItemIndex(4);
  build(0);
  c(0).nitro->setItemIndex(7);
  c(0).wheels->setItemIndex(-1);
  const TStoredCar rec = build(0);
  EXPECT_EQ(+rec.upgrades[kNitroWord], N);
  EXPECT_EQ(rec.nitroCount, 0);
  EXPECT_EQ(+rec.upgrades[kWheelsWord], N);
}

TEST_F(GarageTest, HydraulicsAndStereoWhenEnabledAndChecked) {
  name(0, "infernus");
  c(0).hydraulics->setChecked(true);
  c(0).stereo->setChecked(true);
  TStoredCar rec = build(0);
  EXPECT_EQ(+rec.upgrades[kHydraulicsWord], 1087);
  EXPECT_EQ(+rec.upgrades[kStereoWord], 1086);
  name(0, "bmx");  // checked but disabled
  rec = build(0);
  EXPECT_EQ(+rec.upgrades[kHydraulicsWord], N);
  EXPECT_EQ(+rec.upgrades[kStereoWord], N);
  c(0).hydraulics->setChecked(false);
  c(0).stereo->setChecked(false);
  name(0, "infernus");
  rec = build(0);
  EXPECT_EQ(+rec.upgrades[kHydraulicsWord], N);
  EXPECT_EQ(+rec.upgrades[kStereoWord], N);
}

TEST_F(GarageTest, EachModelWithAKitGetsItsSixIdsWithTheTuning) {
  const struct {
    const char* model;
    std::array<std::uint16_t, 6> ids;
  } kits[] = {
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
  for (const auto& kit : kits) {
    SCOPED_TRACE(kit.model);
    name(0, kit.model);
    c(0).tuning->setChecked(true);
    TStoredCar rec = build(0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(+rec.upgrades[4 + i], kit.ids[static_cast<std::size_t>(i)]);
    for (int w = 10; w < 15; ++w) EXPECT_EQ(+rec.upgrades[w], N);
    c(0).tuning->setChecked(false);
    rec = build(0);
    for (int w = 4; w < 15; ++w) EXPECT_EQ(+rec.upgrades[w], N);
    EXPECT_EQ(rec.paintJob, 0xFF);
  }
  // A model without a kit: its tuning box is disabled, checked or not.
  name(0, "infernus");
  c(0).tuning->setChecked(true);
  const TStoredCar rec = build(0);
  for (int w = 4; w < 15; ++w) EXPECT_EQ(+rec.upgrades[w], N);
  EXPECT_EQ(rec.paintJob, 0xFF);
}

// The kit is found as the model is, without regard to case.
TEST_F(GarageTest, AKitNameTypedWithCapitalsStillGetsItsKit) {
  c(0).name->setText("Elegy");
  g().UpdateCarControls();
  c(0).tuning->setChecked(true);
  c(0).paint->setItemIndex(1);
  const TStoredCar rec = build(0);
  EXPECT_EQ(+rec.model, 562);
  EXPECT_EQ(+rec.upgrades[4], 1037);
  EXPECT_EQ(+rec.upgrades[9], 1039);
  EXPECT_EQ(rec.paintJob, 0);
}

TEST_F(GarageTest, PaintJobItemsAndBytesBothWays) {
  const std::uint8_t bytes[4] = {0xFF, 0, 1, 2};
  name(0, "jester");
  c(0).tuning->setChecked(true);
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE(item);
    c(0).paint->setItemIndex(item);
    const TStoredCar rec = build(0);
    EXPECT_EQ(rec.paintJob, bytes[item]);
    c(1).paint->setItemIndex(item == 3 ? 0 : 3);
    g().ShowStoredCar(rec, 1, ShowForm::garageRead);
    EXPECT_EQ(c(1).paint->itemIndex(), item);
  }
  // A byte outside the jobs, or a model without a kit, leaves the list as it is.
  TStoredCar rec = kInitialCar;
  rec.model = 562;  // elegy
  rec.paintJob = 5;
  c(1).paint->setItemIndex(2);
  g().ShowStoredCar(rec, 1, ShowForm::garageRead);
  EXPECT_EQ(c(1).paint->itemIndex(), 2);
  rec.model = 411;
  rec.paintJob = 0;
  g().ShowStoredCar(rec, 1, ShowForm::garageRead);
  EXPECT_EQ(c(1).paint->itemIndex(), 2);
}

TEST_F(GarageTest, ProofBoxesAreTheProofBitsBothWays) {
  name(1, "rhino");
  for (int box = 0; box < 5; ++box) {
    SCOPED_TRACE(box);
    for (int b = 0; b < 5; ++b) c(1).proofs[static_cast<std::size_t>(b)]->setChecked(b == box);
    const TStoredCar rec = build(1);
    EXPECT_EQ(rec.proof, 1 << box);
    for (ui::CheckBox* p : c(0).proofs) p->setChecked(true);
    g().ShowStoredCar(rec, 0, ShowForm::quickSlot);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(c(0).proofs[static_cast<std::size_t>(b)]->checked(), b == box);
  }
  for (ui::CheckBox* p : c(1).proofs) p->setChecked(true);
  name(1, "infernos");  // disabled boxes still count
  EXPECT_EQ(build(1).proof, 0x1F);
}

TEST_F(GarageTest, TheRestOfTheRecordFromTheControls) {
  name(1, "banshee");
  c(1).body->setItemIndex(126);
  c(1).stripe->setItemIndex(-1);
  c(1).extra->setValue(0);
  g().MakeCarRec(7, 1, true);  // Doherty, second slot, into quick slot 2
  const TStoredCar rec = carRec;
  // A garage outside 1..17 keeps the place and the slot.
  g().MakeCarRec(18, 0, false);
  EXPECT_EQ(carRec.x, -2028.9242f);
  EXPECT_EQ(slotAddr, 0x96BCD8u + 0x40);
  EXPECT_EQ(+rec.model, 429);
  EXPECT_EQ(rec.color1, 126);
  EXPECT_EQ(rec.color2, 0xFF);  // no colour chosen
  EXPECT_EQ(rec.extra1, 0xFF);
  EXPECT_EQ(+rec.x, -2028.9242f);
  EXPECT_EQ(+rec.z, 29.714241f);
  EXPECT_EQ(rec.headingX, 1);
  EXPECT_EQ(rec.headingY, 99);
  EXPECT_EQ(slotAddr, 0x96BCD8u + 0x40);
  EXPECT_TRUE(same(slotRec2, rec));
  EXPECT_FALSE(same(slotRec1, rec));
  EXPECT_EQ(+rec.fixed0C, 0x10000001u);
  EXPECT_EQ(rec.fixed36, 13);
  EXPECT_EQ(rec.fixed3E, 0xFE);
  c(1).extra->setValue(1);
  EXPECT_EQ(build(1).extra1, 0);
  c(1).extra->setValue(99);
  EXPECT_EQ(build(1).extra1, 98);
  // Shown again: the garage read takes the extra, the quick slot leaves it.
  TStoredCar shown = kInitialCar;
  shown.extra1 = 4;
  g().ShowStoredCar(shown, 0, ShowForm::garageRead);
  EXPECT_EQ(c(0).extra->value(), 5);
  EXPECT_EQ(c(0).name->text(), "none");
  shown.extra1 = 0xFF;
  g().ShowStoredCar(shown, 0, ShowForm::quickSlot);
  EXPECT_EQ(c(0).extra->value(), 5);
  g().ShowStoredCar(shown, 0, ShowForm::garageRead);
  EXPECT_EQ(c(0).extra->value(), 0);
}

// The NRG-500's two extras are drawn for it alone; the next car has none of them.
TEST_F(GarageTest, TheNrgExtrasStayWithTheNrg) {
  name(0, "nrg-500");
  for (int i = 0; i < 20; ++i) {
    const TStoredCar rec = build(0);
    EXPECT_LE(rec.extra1, 2);
    EXPECT_GE(rec.extra2, 3);
    EXPECT_LE(rec.extra2, 4);
  }
  name(0, "infernus");
  const TStoredCar rec = build(0);
  EXPECT_EQ(rec.extra2, 0xFF);
  EXPECT_EQ(rec.extra1, 0xFF);
}

TEST_F(GarageTest, AnEmptyRecordShowsNoneAndNoUpgrades) {
  name(0, "infernus");
  c(0).nitro->setItemIndex(2);
  c(0).hydraulics->setChecked(true);
  c(0).stereo->setChecked(true);
  c(0).wheels->setItemIndex(9);
  TStoredCar rec{};
  rec.model = 0;
  for (std::size_t i = 0; i < kUpgradeWords; ++i) rec.upgrades[i] = N;
  g().ShowStoredCar(rec, 0, ShowForm::garageRead);
  EXPECT_EQ(c(0).name->text(), "none");
  EXPECT_EQ(c(0).nitro->itemIndex(), 0);
  EXPECT_FALSE(c(0).hydraulics->checked());
  EXPECT_FALSE(c(0).stereo->checked());
  EXPECT_EQ(c(0).wheels->itemIndex(), 0);
  rec.model = 1234;  // not a vehicle model either
  g().ShowStoredCar(rec, 0, ShowForm::garageRead);
  EXPECT_EQ(c(0).name->text(), "none");
}

// A savanna's kit carries the hydraulics id: shown again, the box is checked.
TEST_F(GarageTest, ASavannaKitShowsItsHydraulics) {
  name(0, "savanna");
  c(0).tuning->setChecked(true);
  c(0).hydraulics->setChecked(false);
  const TStoredCar rec = build(0);
  g().ShowStoredCar(rec, 1, ShowForm::garageRead);
  EXPECT_TRUE(c(1).hydraulics->checked());
  EXPECT_EQ(c(1).name->text(), "savanna");
}

// A car read from a garage shows whether it carries its kit: written back unchanged, it keeps
// it or stays without it (its hydraulics alone are no kit).
TEST_F(GarageTest, AGarageReadShowsWhetherTheCarCarriesItsKit) {
  TStoredCar withKit = kInitialCar, without = kInitialCar, hydOnly = kInitialCar;
  withKit.model = without.model = hydOnly.model = 567;  // savanna
  withKit.upgrades[6] = 1132;
  hydOnly.upgrades[1] = 1087;
  putSlot(2, 0, withKit);
  putSlot(2, 1, without);
  c(1).tuning->setChecked(true);
  g().garageButton(2).userClick();
  EXPECT_TRUE(c(0).tuning->checked());
  EXPECT_TRUE(c(0).paint->enabled());
  EXPECT_FALSE(c(1).tuning->checked());
  g().applybtn.userClick();
  EXPECT_EQ(slot(2, 0).upgrades[4], 1188);  // the whole kit
  EXPECT_EQ(slot(2, 1).upgrades[4], N);
  putSlot(2, 1, hydOnly);
  g().refbtn.userClick();
  EXPECT_FALSE(c(1).tuning->checked());
  EXPECT_TRUE(c(1).hydraulics->checked());
  // Another model's kit leaves the box as it was: it is disabled for such a car anyway.
  TStoredCar bus = kInitialCar;
  bus.model = 431;
  bus.upgrades[4] = 1188;
  putSlot(2, 1, bus);
  c(1).tuning->setChecked(true);
  g().refbtn.userClick();
  EXPECT_TRUE(c(1).tuning->checked());
  EXPECT_FALSE(c(1).tuning->enabled());
}

// --- Refresh and Apply -------------------------------------------------------------------------

// Every garage written from the controls and read back, in both versions, at the slots of
// that version; the byte after each slot is the game's.
TEST_F(GarageTest, ApplyAndRefreshRoundTripEveryGarageInBothVersions) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    sim_->stopGame();
    startGame(v101);
    putSentinels();
    for (int garage = 1; garage <= kGarageCount; ++garage) {
      SCOPED_TRACE(garage);
      g().garageButton(garage).userClick();
      name(0, garage % 2 ? "elegy" : "infernus");
      c(0).body->setItemIndex(garage);
      c(0).stripe->setItemIndex(100 + garage);
      c(0).tuning->setChecked(true);
      c(0).paint->setItemIndex(garage % 4);
      c(0).nitro->setItemIndex(garage % 4);
      c(0).extra->setValue(garage);
      name(1, garage == 5 ? "none" : "bf-400");
      c(1).proofs[2]->setChecked(garage % 3 == 0);
      g().applybtn.userClick();
      EXPECT_EQ(boxes(), Log{});
      const TStoredCar one = slot(garage, 0), two = slot(garage, 1);
      EXPECT_EQ(one.model, garage % 2 ? 562 : 411);
      EXPECT_EQ(one.color1, garage);
      EXPECT_EQ(one.extra1, garage - 1);
      EXPECT_EQ(one.x, GarageSlots[static_cast<std::size_t>(garage - 1)].slots[0].x);
      EXPECT_EQ(two.model, garage == 5 ? 0 : 581);
      EXPECT_EQ(two.y, GarageSlots[static_cast<std::size_t>(garage - 1)].slots[1].y);
      // The controls changed, then read back from the game.
      name(0, "bus");
      name(1, "bus");
      c(0).extra->setValue(0);
      g().refbtn.userClick();
      EXPECT_EQ(c(0).name->text(), garage % 2 ? "elegy" : "infernus");
      EXPECT_EQ(c(0).body->itemIndex(), garage);
      EXPECT_EQ(c(0).stripe->itemIndex(), 100 + garage);
      EXPECT_EQ(c(0).nitro->itemIndex(), garage % 4);
      EXPECT_EQ(c(0).extra->value(), garage);
      if (garage % 2) {
        EXPECT_EQ(c(0).paint->itemIndex(), garage % 4);
      }
      EXPECT_EQ(c(1).name->text(), garage == 5 ? "none" : "bf-400");
      EXPECT_EQ(c(1).proofs[2]->checked(), garage % 3 == 0);
      EXPECT_EQ(c(1).wheels->enabled(), garage == 5);  // the read set the enabled states
      // Written again unchanged, the slots stay the same bytes.
      g().applybtn.userClick();
      EXPECT_TRUE(same(slot(garage, 0), one));
      EXPECT_TRUE(same(slot(garage, 1), two));
    }
    expectSentinels();
  }
}

TEST_F(GarageTest, ApplyWritesTheTwoSlotsOfTheGarageInOneOpening) {
  g().garageButton(16).userClick();
  log();
  name(0, "infernus");
  name(1, "none");
  g().applybtn.userClick();
  TStoredCar one = slot(16, 0), two = slot(16, 1);
  EXPECT_EQ(log(), (Log{openLine(), W(slotAt(16, 0), test::Bytes(reinterpret_cast<std::uint8_t*>(&one), reinterpret_cast<std::uint8_t*>(&one) + 63)),
                        W(slotAt(16, 1), test::Bytes(reinterpret_cast<std::uint8_t*>(&two), reinterpret_cast<std::uint8_t*>(&two) + 63)),
                        closeLine()}));
  EXPECT_EQ(two.model, 0);
  EXPECT_EQ(slotAt(16, 0), 0x96ADD8u);
}

TEST_F(GarageTest, AnUnknownNameIsRefusedAndNothingIsWritten) {
  putSentinels();
  TStoredCar before = kInitialCar;
  before.model = 411;
  putSlot(1, 0, before);
  putSlot(1, 1, before);
  for (int bad = 0; bad < 2; ++bad) {
    name(0, bad == 0 ? "infernos" : "infernus");
    name(1, bad == 1 ? "turismoo" : "turismo");
    g().applybtn.userClick();
    EXPECT_EQ(boxes(), Log{"msgbox \"Error\" \"Unknown car:\\r\\n" +
                           std::string(bad == 0 ? "infernos" : "turismoo") + "\" -> ok"});
    EXPECT_TRUE(same(slot(1, 0), before));
    EXPECT_TRUE(same(slot(1, 1), before));
  }
  expectSentinels();
}

TEST_F(GarageTest, WithoutTheGameTheButtonsAskToStartItAndWriteNothing) {
  sim_->stopGame();
  log();
  for (int i = 0; i < 3; ++i) answer(plat::MsgResult::No);
  name(0, "infernus");
  g().garageButton(3).userClick();
  EXPECT_EQ(c(0).name->text(), "none");
  EXPECT_EQ(c(1).name->text(), "none");
  EXPECT_FALSE(c(0).tuning->enabled());  // the enabled states stay as they were
  g().applybtn.userClick();
  g().refbtn.userClick();
  const std::string question =
      "msgbox \"Running GTA: SA\" \"GTA: San Andreas is not running!\\r\\n\\r\\nWant to start "
      "her?\" -> no";
  EXPECT_EQ(boxes(), (Log{question, question, question}));
}

// A read that fails shows nothing stale: the controls stay and the failure is told.
TEST_F(GarageTest, AFailedReadLeavesTheControlsAndSaysSo) {
  struct FailingReads : test::PlatformDecorator {
    using PlatformDecorator::PlatformDecorator;
    bool readMemory(plat::MemoryReadKey, plat::ProcessHandle, plat::GameAddr, void*,
                    std::size_t, std::size_t*) override {
      return false;
    }
  } failing(*sim_);
  name(0, "infernus");
  c(0).nitro->setItemIndex(2);
  name(1, "bus");
  g().refbtn.userClick();
  EXPECT_EQ(boxes(), Log{"msgbox \"Error\" \"The garage could not be read from the game!\" -> ok"});
  EXPECT_EQ(c(0).name->text(), "infernus");
  EXPECT_EQ(c(0).nitro->itemIndex(), 2);
  EXPECT_EQ(c(1).name->text(), "bus");
}

TEST_F(GarageTest, AFailedWriteIsToldNotShownAsDone) {
  struct FailingWrites : test::PlatformDecorator {
    using PlatformDecorator::PlatformDecorator;
    bool writeMemory(plat::MemoryWriteKey, plat::ProcessHandle, plat::GameAddr, const void*,
                     std::size_t, std::size_t*) override {
      return false;
    }
  } failing(*sim_);
  name(0, "infernus");
  g().applybtn.userClick();
  EXPECT_EQ(boxes(),
            Log{"msgbox \"Error\" \"The garage could not be written into the game!\" -> ok"});
}

// A slot address set from outside never leads a write out of the garage table.
TEST_F(GarageTest, DeliveriesStayInsideTheSlotTable) {
  slotRec1.model = 411;
  for (std::uint32_t stray : {0u, kGarageSlotTable - 1, kGarageSlotTableEnd - 62, 0xB7CD98u}) {
    slotAddr = stray;
    EXPECT_FALSE(g().DeliverCar(1, slotRec1)) << std::hex << stray;
  }
  slotAddr = kGarageSlotTableEnd - 63;
  EXPECT_TRUE(g().DeliverCar(1, slotRec1));
  for (const std::string& line : log())
    EXPECT_TRUE(line.rfind("write ", 0) != 0 || line == W(kGarageSlotTableEnd - 63, test::Bytes(reinterpret_cast<std::uint8_t*>(&slotRec1), reinterpret_cast<std::uint8_t*>(&slotRec1) + 63)))
        << line;
}

// --- Where the player stands -------------------------------------------------------------------

TEST_F(GarageTest, TheNearGarageIsTheBoxThePlayerStandsIn) {
  const struct {
    float x, y;
    std::uint8_t garage;
  } cases[] = {
      {2495.0f, -1687.5f, 1},
      {2435.0f, -1700.0f, kNoGarage},
      {400.0f, 2503.9f, 13},
      {400.0f, 2504.1f, 12},
      {400.0f, 2504.0f, kNoGarage},
      {1274.0f, 2530.0f, 15},
  };
  for (const auto& p : cases) {
    playerAt(p.x, p.y);
    EXPECT_EQ(g().GetNearGarage(), p.garage) << p.x << ", " << p.y;
  }
  sim_->stopGame();
  EXPECT_EQ(g().GetNearGarage(), kNoGarage);
}

// --- Quick slots -------------------------------------------------------------------------------

// The file's bytes for an Infernus in colours 3 and 5 with 5x nitro, saved as quick slot 1.
TEST_F(GarageTest, SavingAQuickSlotWritesItsRecordAndFlag) {
  name(0, "infernus");
  c(0).body->setItemIndex(3);
  c(0).stripe->setItemIndex(5);
  c(0).nitro->setItemIndex(2);
  c(0).proofs[0]->setChecked(true);
  c(0).extra->setValue(2);
  g().N1.userClick();
  EXPECT_TRUE(g().N2.enabled());
  const auto file = plat::files().readFile(path("Quarnel_Garage.gar"));
  ASSERT_TRUE(file);
  EXPECT_EQ(sim::hexBytes(file->data(), file->size()),
            // 2507.2173, -1694.5101, 13.847373: Johnson House's first place
            "7A B3 1C 45 53 D0 D3 C4 D7 8E 5D 41 01 00 00 10 01 00 9B 01 "
            "F0 03 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
            "FF FF FF FF FF FF FF FF FF FF 03 05 00 00 0D 01 FF 00 FF 05 "
            "FF 63 FE 00");
  // Slot 2 goes behind it; slot 1's bytes stay.
  name(1, "bf-400");
  c(1).tuning->setChecked(false);
  g().N3.userClick();
  const auto both = plat::files().readFile(path("Quarnel_Garage.gar"));
  ASSERT_EQ(both->size(), 128u);
  EXPECT_EQ(both->substr(0, 64), *file);
  EXPECT_EQ(static_cast<unsigned char>((*both)[64 + 0x12]), 581 & 0xFF);
}

TEST_F(GarageTest, OnlyAKnownCarGoesIntoAQuickSlot) {
  for (const char* bad : {"none", "infernos"}) {
    name(0, bad);
    g().N1.userClick();
    EXPECT_EQ(boxes(), Log{"msgbox \"Error\" \"Unknown car:\\r\\n" + std::string(bad) + "\" -> ok"});
    EXPECT_FALSE(g().N2.enabled());
    EXPECT_FALSE(plat::files().fileExists(path("Quarnel_Garage.gar")));
  }
}

TEST_F(GarageTest, LoadingAQuickSlotShowsItsCarAndTuning) {
  name(1, "sultan");
  c(1).tuning->setChecked(true);
  c(1).paint->setItemIndex(3);
  c(1).wheels->setItemIndex(6);
  c(1).extra->setValue(7);
  g().N3.userClick();
  name(1, "bus");
  c(1).tuning->setChecked(false);
  c(1).extra->setValue(1);
  slotRec2 = kInitialCar;  // the file is read again
  g().N4.userClick();
  EXPECT_EQ(c(1).name->text(), "sultan");
  EXPECT_TRUE(c(1).tuning->checked());
  EXPECT_TRUE(c(1).paint->enabled());
  EXPECT_EQ(c(1).paint->itemIndex(), 3);
  EXPECT_EQ(c(1).wheels->itemIndex(), 6);
  EXPECT_EQ(c(1).extra->value(), 1);  // left as it was
  EXPECT_EQ(+slotRec2.model, 560);
}

// A file shorter than both records: what it does not hold whole is an empty slot.
TEST_F(GarageTest, AShortQuickSlotFileHoldsOnlyItsWholeRecords) {
  TStoredCar rec = kInitialCar;
  rec.model = 411;
  std::string file(reinterpret_cast<const char*>(&rec), 63);
  file += '\1';
  file += std::string(reinterpret_cast<const char*>(&rec), 30);  // slot 2 cut short
  ASSERT_TRUE(plat::files().writeFile(path("Quarnel_Garage.gar"), file));
  g().FormCreate(g());
  EXPECT_TRUE(g().N2.enabled());
  EXPECT_FALSE(g().N4.enabled());
  EXPECT_EQ(+slotRec1.model, 411);
  EXPECT_TRUE(slotTuning1);
  EXPECT_EQ(+slotRec2.model, 0);
  // Loaded anyway (the item enabled by a save before), the cut slot shows an empty car.
  name(1, "bus");
  g().N4.setEnabled(true);
  g().N4.userClick();
  EXPECT_EQ(c(1).name->text(), "none");
  EXPECT_EQ(+slotRec2.model, 0);
}

// A quick slot the file refuses to take: the refusal is told as the hotkey file's is, the
// file stays as it was, and the car stays in the slot for this run: Load shows it, although
// the file holds another car in its place.
TEST_F(GarageTest, AQuickSlotTheFileRefusesStaysInMemoryAndIsTold) {
  struct Refusal {
    const char* what;
    std::size_t fileSize;  // the file cut to it first
    void (*arrange)(sim::SimPlatform&, const std::string& file);
  };
  const Refusal refusals[] = {
      {"held open by another program", 128,
       [](sim::SimPlatform& s, const std::string& f) { s.holdFile(f, false); }},
      {"held open by a program that shares it", 128,
       [](sim::SimPlatform& s, const std::string& f) { s.holdFile(f, true); }},
      {"read-only", 128, [](sim::SimPlatform& s, const std::string& f) { s.setReadOnly(f, true); }},
      {"full disk, a file to grow", 64,
       [](sim::SimPlatform& s, const std::string&) { s.setDiskFree(10); }},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    TearDown();
    SetUp();
    const std::string file = path("Quarnel_Garage.gar");
    name(0, "bus");
    name(1, "bus");
    g().N1.userClick();
    g().N3.userClick();
    ASSERT_TRUE(plat::files().writeFile(file, plat::files().readFile(file)->substr(0, r.fileSize)));
    const std::optional<std::string> before = plat::files().readFile(file);
    r.arrange(*sim_, file);
    log();
    name(1, "infernus");
    g().N3.userClick();
    EXPECT_EQ(boxes(), Log{"msgbox \"Error\" " + sim::quoted("Unable to write to " + file) + " -> ok"});
    sim_->releaseFile(file);
    sim_->setReadOnly(file, false);
    sim_->setDiskFree(std::nullopt);
    EXPECT_EQ(plat::files().readFile(file), before);
    EXPECT_TRUE(g().N4.enabled());
    name(1, "bmx");
    g().N4.userClick();
    EXPECT_EQ(c(1).name->text(), "infernus");
    EXPECT_EQ(+slotRec2.model, 411);
    // Saved again once the file takes it: from then on the file is read again.
    g().N3.userClick();
    EXPECT_EQ(boxes(), Log{});
    ASSERT_TRUE(plat::files().writeFile(file, std::string(128, '\0')));
    g().N4.userClick();
    EXPECT_EQ(c(1).name->text(), "none");
  }
}

// A file cut short after the slot was saved whole: Load keeps the car memory holds.
TEST_F(GarageTest, ASlotTheFileNoLongerHoldsWholeKeepsItsCar) {
  const std::string file = path("Quarnel_Garage.gar");
  name(1, "infernus");
  g().N3.userClick();
  const std::string bytes = *plat::files().readFile(file);
  ASSERT_EQ(bytes.size(), 128u);
  for (std::size_t cut : {std::size_t{0}, std::size_t{64}, std::size_t{100}}) {
    ASSERT_TRUE(plat::files().writeFile(file, bytes.substr(0, cut)));
    name(1, "bmx");
    g().N4.userClick();
    EXPECT_EQ(c(1).name->text(), "infernus") << cut;
    EXPECT_EQ(+slotRec2.model, 411) << cut;
  }
  // A file that does not open: the same.
  plat::files().deleteFile(file);
  name(1, "bmx");
  g().N4.userClick();
  EXPECT_EQ(c(1).name->text(), "infernus");
}

// A quick-slot file another program holds at the start: the slots stay empty for the run,
// that is said once, and the file is left as it is.
TEST_F(GarageTest, AQuickSlotFileHeldAtTheStartIsToldAndLeftAlone) {
  const std::string file = path("Quarnel_Garage.gar");
  TStoredCar rec = kInitialCar;
  rec.model = 411;
  const std::string bytes = std::string(reinterpret_cast<const char*>(&rec), 63) + '\1';
  ASSERT_TRUE(plat::files().writeFile(file, bytes + bytes));
  for (bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "shared" : "not shared");
    slotRec1 = kInitialCar;
    g().N2.setEnabled(false);
    sim_->holdFile(file, shared);
    log();
    g().FormCreate(g());
    EXPECT_EQ(boxes(), Log{"msgbox \"Quarnel\" " +
                           sim::quoted("Cannot open file \"" + file + "\".") + " -> ok"});
    EXPECT_FALSE(g().N2.enabled());
    EXPECT_EQ(+slotRec1.model, 0);
    sim_->releaseFile(file);
    EXPECT_EQ(plat::files().readFile(file), bytes + bytes);
  }
  // A missing file is no failure: nothing is said.
  plat::files().deleteFile(file);
  g().FormCreate(g());
  EXPECT_EQ(boxes(), Log{});
}

class QuickSlotHotkeys : public GarageTest {
 protected:
  void SetUp() override {
    GarageTest::SetUp();
    mainfrm->Timer1.setEnabled(true);  // its poll fills the key state
    name(0, "infernus");
    g().N1.userClick();
    name(1, "bf-400");
    g().N3.userClick();
    g().lCheck1.userSetChecked(true);
    g().lCheck2.userSetChecked(true);
    putSentinels();
    log();
  }
  void holdKeys(std::initializer_list<std::uint8_t> keys) { hold(keys, 45); }
};

TEST_F(QuickSlotHotkeys, TheHotkeyDeliversIntoTheNearestGarageAndSaysSo) {
  playerAt(-2026.0f, 125.0f);  // Doherty
  holdKeys({dik::LShift, dik::K});
  const Log lines = log();
  const TStoredCar there = slot(7, 0);
  EXPECT_EQ(there.model, 411);
  EXPECT_EQ(there.x, -2024.624f);
  EXPECT_EQ(there.headingX, 1);
  EXPECT_EQ(+slot(7, 1).model, 0);  // the second slot is quick slot 2's
  EXPECT_EQ(heldKey, dik::K);
  EXPECT_TRUE(has(lines, said("Infernus is Delivered in Garage")));
  expectSentinels();
  // Released: armed again, and a second press delivers again.
  EXPECT_TRUE(g().Timer1.enabled());
  EXPECT_FALSE(g().Timer2.enabled());
}

TEST_F(QuickSlotHotkeys, BothKeysTogetherFillBothSlots) {
  playerAt(2229.0f, 172.0f);  // Palomino Creek
  down({dik::LShift, dik::K, dik::L});
  wait(45);
  EXPECT_EQ(+slot(5, 0).model, 411);
  EXPECT_EQ(+slot(5, 1).model, 581);
  EXPECT_EQ(slot(5, 1).x, 2233.1353f);
  EXPECT_EQ(heldKey, dik::L);  // the release wait waits for the second binding's key
  EXPECT_TRUE(g().Timer2.enabled());
  up({dik::L});
  wait(30);
  EXPECT_TRUE(g().Timer2.enabled());  // K is still down but L is what it waits for... up now
  up({dik::LShift, dik::K});
  wait(30);
  EXPECT_FALSE(g().Timer2.enabled());
}

TEST_F(QuickSlotHotkeys, OutsideEveryGarageNothingIsWrittenAndTheMessageSaysSo) {
  playerAt(0.0f, 0.0f);
  holdKeys({dik::LShift, dik::K});
  const Log lines = log();
  EXPECT_TRUE(has(lines, said("Beside there is no garage")));
  for (int garage = 1; garage <= kGarageCount; ++garage) EXPECT_EQ(+slot(garage, 0).model, 0);
  EXPECT_EQ(heldKey, dik::K);  // the release wait runs anyway
}

TEST_F(QuickSlotHotkeys, NothingFiresWithoutItsBoxARecordOrTheTrainer) {
  const auto pressK = [&] {
    holdKeys({dik::LShift, dik::K});
    return slot(1, 0).model;
  };
  g().lCheck1.userSetChecked(false);
  EXPECT_EQ(pressK(), 0);
  g().lCheck1.userSetChecked(true);
  trainerOn = false;
  EXPECT_EQ(pressK(), 0);
  trainerOn = true;
  slotRec1.model = 0;  // never saved
  EXPECT_EQ(pressK(), 0);
  slotRec1.model = 1234;  // not a vehicle model
  EXPECT_EQ(pressK(), 0);
  EXPECT_EQ(heldKey, 0);
  EXPECT_FALSE(g().Timer2.enabled());
  slotRec1.model = 411;
  hotkeys[111] = kUnassigned;
  EXPECT_EQ(pressK(), 0);
  hotkeys[111] = 0x2A25;
  EXPECT_EQ(pressK(), 411);
}

// The quick-slot test wants both keys down, not the dispatcher's rule: K alone bound as
// K + K fires with Shift down too.
TEST_F(QuickSlotHotkeys, AKeyAloneFiresWhateverModifiersAreDown) {
  hotkeys[111] = 0x2525;
  holdKeys({dik::LControl, dik::K});
  EXPECT_EQ(+slot(1, 0).model, 411);
}

TEST_F(QuickSlotHotkeys, WithoutTheGameNothingIsWrittenAndTheWaitStillRuns) {
  sim_->stopGame();
  log();
  down({dik::LShift, dik::K});
  wait(45);
  EXPECT_TRUE(g().Timer2.enabled());
  for (const std::string& line : log()) EXPECT_NE(line.rfind("write ", 0), 0u) << line;
  up({dik::LShift, dik::K});
  wait(30);
  EXPECT_TRUE(g().Timer1.enabled());
}

TEST_F(QuickSlotHotkeys, TheBoxesAndPlaceAreKeptInTheSettings) {
  g().lCheck1.userSetChecked(false);
  EXPECT_TRUE(g().Timer1.enabled());  // box 2 still checked
  g().lCheck2.userSetChecked(false);
  EXPECT_FALSE(g().Timer1.enabled());
  g().lCheck2.userSetChecked(true);
  lastSaveDir = "C:\\Cars\\";
  g().setLeft(17);
  g().FormDestroy(g());
  const ui::IniFile ini(settingsFile);
  EXPECT_FALSE(ini.readBool("GarageEditor", "DCar1", true));
  EXPECT_TRUE(ini.readBool("GarageEditor", "DCar2", false));
  EXPECT_EQ(ini.readInteger("GarageEditor", "Left", 0), 17);
  EXPECT_EQ(ini.readString("GarageEditor", "LastSaveDir", ""), "C:\\Cars\\");
  g().lCheck2.setChecked(false);
  g().Timer1.setEnabled(false);
  g().FormCreate(g());
  EXPECT_TRUE(g().lCheck2.checked());
  EXPECT_TRUE(g().Timer1.enabled());
  EXPECT_EQ(g().left(), 17);
}

// --- Garage files ------------------------------------------------------------------------------

// Every garage saved from one game and loaded into a fresh one gives the same slots.
TEST_F(GarageTest, ASavedGarageFileLoadsIntoAnotherGameAsTheSameSlots) {
  const char* models[] = {"infernus", "elegy", "bf-400", "none", "sultan", "rhino", "bmx"};
  for (int garage = 1; garage <= kGarageCount; ++garage) {
    g().garageButton(garage).userClick();
    name(0, models[garage % 7]);
    name(1, models[(garage + 3) % 7]);
    c(0).body->setItemIndex(garage * 7);
    c(1).stripe->setItemIndex(garage);
    c(0).tuning->setChecked(garage % 2 == 1);
    c(0).paint->setItemIndex(garage % 4);
    c(1).wheels->setItemIndex(garage);
    c(1).hydraulics->setChecked(garage % 3 == 0);
    c(0).extra->setValue(garage);
    g().applybtn.userClick();
  }
  g().garageButton(4).userClick();
  std::array<std::array<TStoredCar, 2>, kGarageCount> before;
  for (int garage = 1; garage <= kGarageCount; ++garage)
    before[garage - 1] = {slot(garage, 0), slot(garage, 1)};
  const std::string file = path("cars\\all.ggf");
  plat::files().createDirectory(path("cars"));
  sim_->queueAnswer({plat::MsgResult::Ok, file});
  g().savebtn.userClick();
  EXPECT_EQ(lastSaveDir, path("cars\\"));
  EXPECT_EQ(g().checkedGarage(), 4);
  const ui::IniFile ini(file);
  EXPECT_EQ(ini.readSections().size(), 34u);
  EXPECT_EQ(ini.readSections().front(), "Garage1_Place1");
  EXPECT_EQ(ini.readSections().back(), "Garage17_Place2");

  sim_->stopGame();
  startGame(false);
  sim_->queueAnswer({plat::MsgResult::Ok, file});
  g().loadbtn.userClick();
  EXPECT_EQ(boxes(), Log{});
  for (int garage = 1; garage <= kGarageCount; ++garage)
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(hex(&before[garage - 1][k], 63), [&] {
        const TStoredCar rec = slot(garage, k);
        return hex(&rec, 63);
      }()) << garage << "/" << k;
  EXPECT_EQ(lastOpenDir, path("cars\\"));
}

TEST_F(GarageTest, AFileWithoutGaragesIsRefusedAndChangesNoGarage) {
  TStoredCar parked = kInitialCar;
  parked.model = 411;
  for (int garage = 1; garage <= kGarageCount; ++garage) putSlot(garage, 0, parked);
  const std::string file = path("settings.ini");
  ASSERT_TRUE(plat::files().writeFile(file, "[Main]\r\nLeft=1\r\n"));
  log();
  sim_->queueAnswer({plat::MsgResult::Ok, file});
  g().loadbtn.userClick();
  EXPECT_EQ(boxes(), Log{"msgbox \"Error\" " + sim::quoted("The file holds no garages:\r\n" + file) +
                         " -> ok"});
  for (int garage = 1; garage <= kGarageCount; ++garage) EXPECT_EQ(+slot(garage, 0).model, 411);
}

// A place the file lacks is an empty car; a garage the file lacks stays as it is; an unknown
// name leaves its garage and the others still load.
TEST_F(GarageTest, AGarageFileLoadsOnlyTheGaragesItHolds) {
  TStoredCar parked = kInitialCar;
  parked.model = 411;
  for (int garage = 1; garage <= kGarageCount; ++garage) {
    putSlot(garage, 0, parked);
    putSlot(garage, 1, parked);
  }
  const std::string file = path("some.ggf");
  ASSERT_TRUE(plat::files().writeFile(
      file, "[Garage5_Place1]\r\nCar1=bus\r\n[Garage6_Place1]\r\nCar1=buss\r\n"
            "[Garage9_Place1]\r\nCar1=rhino\r\n[Garage9_Place2]\r\nCar2=bus\r\nNitro=7\r\n"));
  g().userDropFiles({file, path("other.ggf")});  // dropped from the shell: the first loads
  EXPECT_EQ(boxes(), Log{"msgbox \"Error\" \"Unknown car:\\r\\nbuss\" -> ok"});
  EXPECT_EQ(+slot(5, 0).model, 431);
  EXPECT_EQ(+slot(5, 1).model, 0);  // Palomino Creek's second place: none
  EXPECT_EQ(+slot(6, 0).model, 411);
  EXPECT_EQ(+slot(6, 1).model, 411);
  EXPECT_EQ(+slot(9, 0).model, 432);
  EXPECT_EQ(+slot(9, 1).model, 431);
  EXPECT_EQ(+slot(9, 1).nitroCount, 0);
  EXPECT_EQ(+slot(1, 0).model, 411);
  EXPECT_EQ(g().checkedGarage(), 1);
}

// The game gone after `reads` reads of a whole slot.
struct GameGoesAway : test::PlatformDecorator {
  GameGoesAway(sim::SimPlatform& sim, int reads) : PlatformDecorator(sim), sim(sim), left(reads) {}
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle h, plat::GameAddr a, void* b,
                  std::size_t s, std::size_t* t) override {
    if (s == 63 && --left == 0) sim.stopGame();
    return PlatformDecorator::readMemory(k, h, a, b, s, t);
  }
  sim::SimPlatform& sim;
  int left;
};

// One way a garage file's save or load fails: what is done to the file (or the game) first,
// and the box that tells it.
struct FileFailure {
  const char* what;
  std::function<std::unique_ptr<GameGoesAway>(sim::SimPlatform&, const std::string& file)> arrange;
  std::function<std::string(const std::string& file)> told;
};

std::string libraryBox(const std::string& text) {
  return "msgbox \"Quarnel\" " + sim::quoted(text) + " -> ok";
}
std::string gameClosedBox() {
  return "msgbox \"Error\" \"GTA: San Andreas was closed, the garages are not done!\" -> ok";
}
std::unique_ptr<GameGoesAway> noDecorator() { return nullptr; }

// However the save fails, the old file stays, the garage chosen before is chosen again and
// the window is out of its save mode: without the game a garage click asks the question.
TEST_F(GarageTest, ASaveThatFailsKeepsTheFileAndTheWindowAndSaysSo) {
  const auto refused = [](const std::string& file) {
    return libraryBox("Unable to write to " + file + ".");
  };
  const FileFailure failures[] = {
      {"held open by another program",
       [](sim::SimPlatform& s, const std::string& f) { s.holdFile(f, false); return noDecorator(); },
       refused},
      {"read-only",
       [](sim::SimPlatform& s, const std::string& f) { s.setReadOnly(f, true); return noDecorator(); },
       refused},
      {"full disk",
       [](sim::SimPlatform& s, const std::string&) { s.setDiskFree(100); return noDecorator(); },
       refused},
      {"game gone part way",
       [](sim::SimPlatform& s, const std::string&) { return std::make_unique<GameGoesAway>(s, 10); },
       [](const std::string&) { return gameClosedBox(); }},
  };
  TStoredCar parked = kInitialCar;
  parked.model = 411;
  for (const FileFailure& f : failures) {
    SCOPED_TRACE(f.what);
    TearDown();
    SetUp();
    putSlot(4, 0, parked);
    g().garageButton(4).userClick();
    const std::string file = path("old.ggf");
    const std::string old = "[Garage1_Place1]\r\nCar1=bus\r\n";
    ASSERT_TRUE(plat::files().writeFile(file, old));
    log();
    {
      const auto decorator = f.arrange(*sim_, file);
      sim_->queueAnswer({plat::MsgResult::Ok, file});
      g().savebtn.userClick();
    }
    EXPECT_EQ(boxes(), Log{f.told(file)});
    sim_->releaseFile(file);
    sim_->setReadOnly(file, false);
    EXPECT_EQ(plat::files().readFile(file), old);
    EXPECT_EQ(g().checkedGarage(), 4);
    if (sim_->game()) {
      EXPECT_EQ(c(0).name->text(), "infernus");
      EXPECT_EQ(c(1).name->text(), "none");
    }
    sim_->stopGame();
    answer(plat::MsgResult::No);
    g().garageButton(17).userClick();
    EXPECT_EQ(boxes().size(), 1u);  // the question
  }
}

// A file that cannot be read says so; one cut short says it holds no garages; the game gone
// part way stops the load. No garage changes and the garage chosen before stays chosen.
TEST_F(GarageTest, ALoadThatFailsChangesNoGarageAndSaysWhy) {
  const auto cannotOpen = [](const std::string& file) {
    return libraryBox("Cannot open file \"" + file + "\".");
  };
  const auto noGarages = [](const std::string& file) {
    return "msgbox \"Error\" " + sim::quoted("The file holds no garages:\r\n" + file) + " -> ok";
  };
  const auto write = [](const std::string& bytes) {
    return [bytes](const std::string& file) { plat::files().writeFile(file, bytes); };
  };
  const auto whole = write("[Garage1_Place1]\r\nCar1=bus\r\n[Garage2_Place1]\r\nCar1=bus\r\n");
  struct LoadFailure {
    const char* what;
    std::function<void(const std::string& file)> makeFile;
    bool held;          // by another program, not shared
    int gameGoneAfter;  // reads of a slot; 0: the game stays
    std::function<std::string(const std::string& file)> told;
  };
  const LoadFailure failures[] = {
      {"missing", [](const std::string&) {}, false, 0, cannotOpen},
      {"a folder", [](const std::string& f) { plat::files().createDirectory(f); }, false, 0,
       cannotOpen},
      {"held open by another program", whole, true, 0, cannotOpen},
      {"cut inside its first section name", write("[Garage1_Pl"), false, 0, noGarages},
      {"empty", write(""), false, 0, noGarages},
      {"game gone at the first garage", whole, false, 1,
       [](const std::string&) { return gameClosedBox(); }},
  };
  TStoredCar parked = kInitialCar;
  parked.model = 411;
  for (const LoadFailure& f : failures) {
    SCOPED_TRACE(f.what);
    TearDown();
    SetUp();
    for (int garage = 1; garage <= kGarageCount; ++garage) putSlot(garage, 0, parked);
    g().garageButton(4).userClick();
    const std::string file = path("cars.ggf");
    f.makeFile(file);
    const std::optional<std::string> before = plat::files().readFile(file);
    if (f.held) sim_->holdFile(file, false);
    log();
    {
      const auto gone = f.gameGoneAfter ? std::make_unique<GameGoesAway>(*sim_, f.gameGoneAfter)
                                        : nullptr;
      g().userDropFiles({file});
    }
    EXPECT_EQ(boxes(), Log{f.told(file)});
    sim_->releaseFile(file);
    EXPECT_EQ(plat::files().readFile(file), before);
    EXPECT_EQ(g().checkedGarage(), 4);
    if (!sim_->game()) continue;
    for (int garage = 1; garage <= kGarageCount; ++garage) EXPECT_EQ(+slot(garage, 0).model, 411);
  }
}

// A Load whose cars did not go into the game (a game the gate refuses, of the other version
// or of neither, after its notice; writes that fail) leaves the window showing what the game
// holds, as Refresh shows it: the cars it showed before, and Refresh changes nothing after.
// Through the Load dialog and a dropped file, the editor on the file's first garage (which
// its button does not read again) and on another of its garages.
TEST_F(GarageTest, ALoadThatDidNotGoInLeavesTheWindowShowingTheGame) {
  struct FailingWrites : test::PlatformDecorator {
    using PlatformDecorator::PlatformDecorator;
    bool writeMemory(plat::MemoryWriteKey, plat::ProcessHandle, plat::GameAddr, const void*,
                     std::size_t, std::size_t*) override {
      return false;
    }
  };
  enum class Game : std::uint8_t { otherVersion, neitherVersion, writesFail };
  const struct {
    const char* what;
    Game game;
    Log told;  // the boxes the Load shows: one for each garage of the file
  } games[] = {
      {"the other version", Game::otherVersion, {}},
      {"neither version", Game::neitherVersion, {}},
      {"writes that fail",
       Game::writesFail,
       {"msgbox \"Error\" \"The garage could not be written into the game!\" -> ok",
        "msgbox \"Error\" \"The garage could not be written into the game!\" -> ok"}},
  };
  TStoredCar parked = kInitialCar;
  parked.model = 411;
  for (const auto& game : games)
    for (const int editorOn : {1, 5})
      for (const bool dropped : {false, true}) {
        SCOPED_TRACE(std::string(game.what) + ", the editor on garage " + std::to_string(editorOn) +
                     (dropped ? ", dropped" : ", Load"));
        TearDown();
        SetUp();
        const std::string file = path("cars.ggf");
        ASSERT_TRUE(plat::files().writeFile(
            file,
            "[Garage1_Place1]\r\nCar1=infernus\r\n[Garage1_Place2]\r\nCar2=banshee\r\n"
            "[Garage5_Place1]\r\nCar1=bf-400\r\n"));
        if (game.game == Game::otherVersion) {
          sim_->stopGame();
          startGame(true);
          sim_->stopGame();
          sim_->startGame(false, false);  // 1.01 chosen, 1.0 running
        }
        if (game.game == Game::neitherVersion) {
          sim_->stopGame();
          startGame(false);
          for (const bool v101 : {false, true}) {
            const GameAddrs set = addrsForVersion(v101);
            for (const GameCode& site : gameCodeSites()) {
              const std::vector<std::uint8_t> foreign(set.at(site.code).size() + 2, 0xCC);
              sim_->game()->memory->poke(set.at(site.at), foreign.data(), foreign.size());
            }
          }
        }
        for (int garage = 1; garage <= kGarageCount; ++garage) {
          putSlot(garage, 0, parked);
          putSlot(garage, 1, parked);
        }
        g().garageButton(editorOn).userClick();
        std::optional<FailingWrites> failing;
        if (game.game == Game::writesFail) failing.emplace(*sim_);
        // The player has had the notice of a refused game already.
        g().refbtn.userClick();
        wait(1);
        log();
        const std::array<CarFields, 2> before{g().carFields(0), g().carFields(1)};
        if (dropped) {
          g().userDropFiles({file});
        } else {
          sim_->queueAnswer({plat::MsgResult::Ok, file});
          g().loadbtn.userClick();
        }
        wait(1);
        const Log lines = log();
        EXPECT_EQ(boxes(lines), game.told);
        EXPECT_EQ(std::ranges::count_if(
                      lines, [](const std::string& l) { return l.starts_with("write"); }),
                  0);
        EXPECT_EQ(g().checkedGarage(), editorOn);
        const std::array<CarFields, 2> after{g().carFields(0), g().carFields(1)};
        EXPECT_EQ(after[0].name, before[0].name);
        EXPECT_EQ(after[1].name, before[1].name);
        EXPECT_TRUE(after == before);
        g().refbtn.userClick();
        EXPECT_TRUE((std::array<CarFields, 2>{g().carFields(0), g().carFields(1)}) == after);
      }
}

TEST_F(GarageTest, WithoutTheGameSaveAndLoadAskAndTouchNoFile) {
  sim_->stopGame();
  log();
  answer(plat::MsgResult::No);
  g().savebtn.userClick();
  answer(plat::MsgResult::No);
  g().loadbtn.userClick();
  const Log lines = log();
  EXPECT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("msgbox \"Running GTA: SA\"", 0), 0u);
}

}  // namespace
}  // namespace quarnel
