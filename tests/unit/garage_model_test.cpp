// The stored-car record, the garages' places and boxes, and the two file codecs, without the
// window.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "tools/garageed/cartables.h"
#include "tools/garageed/garagefile.h"
#include "tools/garageed/storedcar.h"
#include "golden_table.h"
#include "sim_fixture.h"
#include "ui/inifile.h"

namespace quarnel {
namespace {

// The record must be exactly 63 bytes with every field at its fixed offset, because the quick-slot
// file test compares it byte for byte with the file's contents. A float member in a 63-byte struct
// also means the struct is packed. Adding or moving a field shifts every later offset and fails
// here first.
TEST(StoredCar, FieldsLieAtTheGamesOffsets) {
  EXPECT_EQ(sizeof(TStoredCar), 63u);
  EXPECT_EQ(offsetof(TStoredCar, x), 0x00u);
  EXPECT_EQ(offsetof(TStoredCar, z), 0x08u);
  EXPECT_EQ(offsetof(TStoredCar, fixed0C), 0x0Cu);
  EXPECT_EQ(offsetof(TStoredCar, proof), 0x10u);
  EXPECT_EQ(offsetof(TStoredCar, fixed11), 0x11u);
  EXPECT_EQ(offsetof(TStoredCar, model), 0x12u);
  EXPECT_EQ(offsetof(TStoredCar, upgrades), 0x14u);
  EXPECT_EQ(offsetof(TStoredCar, color1), 0x32u);
  EXPECT_EQ(offsetof(TStoredCar, color2), 0x33u);
  EXPECT_EQ(offsetof(TStoredCar, fixed36), 0x36u);
  EXPECT_EQ(offsetof(TStoredCar, extra1), 0x37u);
  EXPECT_EQ(offsetof(TStoredCar, extra2), 0x38u);
  EXPECT_EQ(offsetof(TStoredCar, paintJob), 0x3Au);
  EXPECT_EQ(offsetof(TStoredCar, nitroCount), 0x3Bu);
  EXPECT_EQ(offsetof(TStoredCar, headingX), 0x3Cu);
  EXPECT_EQ(offsetof(TStoredCar, headingY), 0x3Du);
  EXPECT_EQ(offsetof(TStoredCar, fixed3E), 0x3Eu);
}

// The working records' first contents, byte by byte.
TEST(StoredCar, TheInitialRecordHoldsGroveStreetAndNothingFitted) {
  // The record is copied into a plain byte array, so the check sees its raw bytes whatever the
  // field types are.
  unsigned char bytes[63];
  std::memcpy(bytes, &kInitialCar, sizeof bytes);
  const std::string expected =
      "00 00 1C 45 00 00 D3 C4 14 76 55 41 01 00 00 10 00 00 00 00 "  // 2496, -1688, 13.34
      "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
      "FF FF FF FF FF FF FF FF FF FF 00 00 00 00 0D FF FF 00 00 00 "
      "02 9D FE";
  // Each byte becomes two hex digits and a space; the 4-byte cell holds those three characters and
  // the terminator.
  std::string hex;
  for (unsigned char b : bytes) {
    char cell[4];
    std::snprintf(cell, sizeof cell, "%02X ", b);
    hex += cell;
  }
  // The last space is dropped, so 63 bytes give 188 characters, matching the expected string,
  // which has no trailing space.
  hex.pop_back();
  EXPECT_EQ(hex, expected);
}

// Slot 1 of each garage as the game's table holds it (1.0), in radio-button order.
TEST(GarageSlots, EachGarageHasItsSafeHousesSlots) {
  // Entry g-1 belongs to garage g, numbered from 1 in radio-button order.
  const plat::GameAddr first[kGarageCount] = {
      0x96ABD8, 0x96B5D8, 0x96ACD8, 0x96B6D8, 0x96B3D8, 0x96B0D8, 0x96BCD8, 0x96BDD8, 0x96BAD8,
      0x96BBD8, 0x96AED8, 0x96AFD8, 0x96BED8, 0x96B2D8, 0x96B1D8, 0x96ADD8, 0x96B4D8};
  // Slot 2 lies 0x40 after slot 1; for garage 1, 0x96ABD8 becomes 0x96AC18. The 64 bytes of slot 2
  // must also end at or before the end of the table.
  for (int g = 1; g <= kGarageCount; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(garageSlotAddress(g, 0), first[g - 1]);
    EXPECT_EQ(garageSlotAddress(g, 1), first[g - 1] + 0x40);
    EXPECT_LE(garageSlotAddress(g, 1) + 64, kGarageSlotTableEnd);
  }
  // Garages run from 1 to 17 and slots from 0 to 1. Anything else resolves to address 0, which
  // callers must treat as no slot.
  for (int bad : {0, 18, 255}) EXPECT_EQ(garageSlotAddress(bad, 0), 0u);
  EXPECT_EQ(garageSlotAddress(1, 2), 0u);
}

// Every delivery place lies in its own garage's box and in no earlier one, so that a car
// delivered there is found again in its garage.
TEST(GarageSlots, EveryPlaceLiesInItsOwnBox) {
  // garageAt returns the first box that holds a point. A place inside an earlier, overlapping box
  // would report that earlier garage and fail here.
  for (int g = 1; g <= kGarageCount; ++g)
    for (const SlotPos& pos : GarageSlots[static_cast<std::size_t>(g - 1)].slots) {
      SCOPED_TRACE(g);
      EXPECT_EQ(garageAt(pos.x, pos.y), g);
    }
}

// Boxes are open. A point exactly on an edge is in no box, and 0.1 inside is in the box, as with
// 2435.0 and 2435.1 at Johnson House.
TEST(GarageBoxes, EdgesAreOutside) {
  struct Case {
    float x, y;
    std::uint8_t garage;
  };
  // Garage 13 spans y 2392 to 2504 and garage 12 spans y 2504 to 2616. So y = 2504 belongs to
  // neither, 2503.9 to 13 and 2504.1 to 12.
  const Case cases[] = {
      {2435.0f, -1700.0f, kNoGarage},  // on the left edge of Johnson House
      {2435.1f, -1700.0f, 1},
      {2575.0f, -1700.0f, kNoGarage},
      {2574.9f, -1763.9f, 1},
      {2500.0f, -1624.0f, kNoGarage},
      {400.0f, 2504.0f, kNoGarage},    // where the two Verdant Meadows boxes touch
      {400.0f, 2503.9f, 13},
      {400.0f, 2504.1f, 12},
      {-2026.0f, 125.0f, 7},           // Doherty
      {0.0f, 0.0f, kNoGarage},
      {1412.0f, 1972.0f, kNoGarage},   // Redsands West's far edge
      {1412.0f, 1971.9f, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(garageAt(c.x, c.y), c.garage);
  }
}

// Each box at each of its four edges: on the edge and just beyond it the point is not in
// that box (a neighbour may hold it), just inside it is. The expected garage is the first
// box of this transcription that holds the point, so touching boxes are judged as well.
TEST(GarageBoxes, EveryBoxAtEachOfItsFourEdges) {
  struct Box {
    float minX, maxX, minY, maxY;
  };
  // This is the boxes' own transcription, in garage order, used to recompute the expected garage
  // independently of garageAt.
  const Box boxes[kGarageCount] = {
      {2435, 2575, -1764, -1624},  {1629, 1769, -2155, -2015}, {253, 393, -1836, -1696},
      {1284, 1424, -699, -559},    {2161, 2301, 102, 242},     {716, 856, -560, -420},
      {-2096, -1956, 55, 195},     {-2518, -2378, -194, -54},  {-2175, -2035, 824, 964},
      {-2766, -2626, 755, 895},    {-431, -291, 1127, 1267},   {364, 504, 2504, 2616},
      {335, 475, 2392, 2504},      {862, 1002, 1940, 2080},    {1205, 1345, 2460, 2600},
      {2383, 2523, 627, 767},      {1342, 1482, 1832, 1972},
  };
  // The lambda mirrors the lookup rule: strict inequalities on all four sides, and the first
  // matching box wins. kNoGarage is returned when no box matches.
  const auto expected = [&](float x, float y) -> std::uint8_t {
    for (int g = 0; g < kGarageCount; ++g)
      if (boxes[g].minX < x && x < boxes[g].maxX && boxes[g].minY < y && y < boxes[g].maxY)
        return static_cast<std::uint8_t>(g + 1);
    return kNoGarage;
  };
  // Boxes are at least 112 units across, and at magnitudes up to about 2800 a float step is far
  // below 0.01. Probes one step off an edge therefore stay distinct and land on the intended side.
  constexpr float step = 0.01f;
  for (int g = 0; g < kGarageCount; ++g) {
    const Box& b = boxes[g];
    // Probing at the middle of each edge keeps corners out of play, so only the edge under test
    // decides the result.
    const float midX = (b.minX + b.maxX) / 2, midY = (b.minY + b.maxY) / 2;
    struct Edge {
      const char* name;
      float x, y, inwardX, inwardY;
    };
    // The inward vector points into the box: a positive step from the min edges and a negative
    // step from the max edges.
    const Edge edges[] = {{"min x", b.minX, midY, step, 0},
                          {"max x", b.maxX, midY, -step, 0},
                          {"min y", midX, b.minY, 0, step},
                          {"max y", midX, b.maxY, 0, -step}};
    for (const Edge& e : edges) {
      SCOPED_TRACE(std::to_string(g + 1) + " " + e.name);
      // One step inside must give this garage, which also shows that no earlier box covers that
      // point.
      EXPECT_EQ(garageAt(e.x + e.inwardX, e.y + e.inwardY), g + 1);
      EXPECT_NE(expected(e.x, e.y), g + 1);
      // On the edge and one step outside, garageAt must agree with the transcription. That may
      // name a touching neighbour: stepping out of garage 13 past y 2504 lands in garage 12.
      EXPECT_EQ(garageAt(e.x, e.y), expected(e.x, e.y));
      EXPECT_EQ(garageAt(e.x - e.inwardX, e.y - e.inwardY),
                expected(e.x - e.inwardX, e.y - e.inwardY));
      EXPECT_NE(garageAt(e.x - e.inwardX, e.y - e.inwardY), g + 1);
    }
  }
}

// --- The garages against their transcription (tests/unit/golden/garage_slots.txt) -------------

struct GoldenGarage {
  int garage = 0;
  std::string caption;
  int house = 0;
  plat::GameAddr first = 0;
  SlotPos slots[2]{};
  int headingX = 0, headingY = 0;
};

// The cell is parsed as comma-separated floats. stof reports how many characters it consumed, and
// the search for the next comma starts there. For "1.5, -2", the comma at index 3 is found,
// parsing resumes at index 4, and stof skips the space. An empty cell gives no numbers, and
// non-numeric text makes stof throw.
std::vector<float> numbersOf(const std::string& cell) {
  std::vector<float> out;
  std::size_t at = 0;
  while (at < cell.size()) {
    std::size_t used = 0;
    out.push_back(std::stof(cell.substr(at), &used));
    at = cell.find(',', at + used);
    if (at == std::string::npos) break;
    ++at;
  }
  return out;
}

std::vector<GoldenGarage> goldenGarages() {
  std::vector<GoldenGarage> out;
  for (const std::string& line : ::test::goldenLines("garage_slots.txt")) {
    const std::vector<std::string> cells = ::test::goldenCells(line);
    // A row without exactly seven cells is reported and skipped, never indexed. The row count
    // check in the test then fails rather than reading out of range.
    EXPECT_EQ(cells.size(), 7u) << line;
    if (cells.size() != 7) continue;
    GoldenGarage g;
    g.garage = std::stoi(cells[0]);
    g.caption = cells[1];
    g.house = std::stoi(cells[2]);
    // The first-slot address is written in hexadecimal in the transcription.
    g.first = static_cast<plat::GameAddr>(std::stoul(cells[3], nullptr, 16));
    for (int k = 0; k < 2; ++k) {
      const std::vector<float> xyz = numbersOf(cells[4 + static_cast<std::size_t>(k)]);
      EXPECT_EQ(xyz.size(), 3u) << line;
      if (xyz.size() == 3) g.slots[k] = {xyz[0], xyz[1], xyz[2]};
    }
    const std::vector<float> heading = numbersOf(cells[6]);
    EXPECT_EQ(heading.size(), 2u) << line;
    if (heading.size() == 2) {
      // Headings are whole numbers in the file, so the truncating cast keeps them exact.
      g.headingX = static_cast<int>(heading[0]);
      g.headingY = static_cast<int>(heading[1]);
    }
    out.push_back(g);
  }
  return out;
}

// All 34 places a quick slot is delivered to, with their headings, as the record of that slot
// takes them.
TEST(GarageSlots, EveryGarageMatchesTheTranscription) {
  const std::vector<GoldenGarage> golden = goldenGarages();
  // ASSERT stops the test here, so GarageSlots[i] below is never indexed past the table.
  ASSERT_EQ(golden.size(), static_cast<std::size_t>(kGarageCount));
  for (std::size_t i = 0; i < golden.size(); ++i) {
    const GoldenGarage& g = golden[i];
    SCOPED_TRACE(g.caption);
    // Row i is compared with GarageSlots[i], so the transcription must list garages in order from
    // 1.
    ASSERT_EQ(g.garage, static_cast<int>(i) + 1);
    const GarageRow& row = GarageSlots[i];
    EXPECT_EQ(row.caption, g.caption);
    EXPECT_EQ(row.house, g.house);
    EXPECT_EQ(garageSlotAddress(g.garage, 0), g.first);
    EXPECT_EQ(row.headingX, g.headingX);
    EXPECT_EQ(row.headingY, g.headingY);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(k == 0 ? "slot 1" : "slot 2");
      const SlotPos& want = g.slots[k];
      EXPECT_EQ(row.slots[k].x, want.x);
      EXPECT_EQ(row.slots[k].y, want.y);
      EXPECT_EQ(row.slots[k].z, want.z);
      // Each slot starts from a fresh copy of the initial record, so values placed in an earlier
      // iteration cannot hide a missing write.
      TStoredCar rec = kInitialCar;
      ASSERT_TRUE(placeInSlot(rec, g.garage, k));
      // Unary plus passes a copied value to EXPECT_EQ, which takes its arguments by reference; a
      // reference to a field of the packed record is not used.
      EXPECT_EQ(+rec.x, want.x);
      EXPECT_EQ(+rec.y, want.y);
      EXPECT_EQ(+rec.z, want.z);
      EXPECT_EQ(rec.headingX, g.headingX);
      EXPECT_EQ(rec.headingY, g.headingY);
    }
  }
}

TEST(GarageSlots, APlaceInASlotTakesPositionAndHeadingOnly) {
  TStoredCar rec = kInitialCar;
  // The model is set beforehand so the test can show that placing keeps every field except
  // position and heading.
  rec.model = 411;
  ASSERT_TRUE(placeInSlot(rec, 4, 1));  // Mulholland, second slot
  EXPECT_EQ(+rec.x, 1353.5922f);
  EXPECT_EQ(+rec.y, -630.2771f);
  EXPECT_EQ(+rec.z, 108.86547f);
  EXPECT_EQ(rec.headingX, -32);
  EXPECT_EQ(rec.headingY, 94);
  EXPECT_EQ(+rec.model, 411);
  const TStoredCar before = rec;
  // A garage past 17 or a slot past 1 is refused, and the record stays unchanged byte for byte.
  EXPECT_FALSE(placeInSlot(rec, 18, 0));
  EXPECT_FALSE(placeInSlot(rec, 1, 2));
  EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
}

// --- Quick-slot file ---------------------------------------------------------------------------

TEST(QuickSlotFile, SlotsLieAt0And64WithTheirFlags) {
  // The file is a sequence of 64-byte cells, each holding a 63-byte record followed by a flag byte
  // at offset 63, which is read back as tuning.
  TStoredCar a = kInitialCar, b = kInitialCar;
  a.model = 411;
  b.model = 522;
  // Saving the second slot into an empty file zero-fills the first cell, giving 128 bytes.
  std::string file = withQuickSlot("", 1, {b, 1});
  ASSERT_EQ(file.size(), 128u);
  EXPECT_EQ(file.substr(0, 64), std::string(64, '\0'));  // slot 1 never saved: zero bytes
  file = withQuickSlot(file, 0, {a, 0});
  ASSERT_EQ(file.size(), 128u);
  EXPECT_EQ(file[63], '\0');
  EXPECT_EQ(file[127], '\1');
  EXPECT_EQ(std::memcmp(file.data(), &a, 63), 0);
  EXPECT_EQ(std::memcmp(file.data() + 64, &b, 63), 0);
  const auto one = readQuickSlot(file, 0), two = readQuickSlot(file, 1);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(+one->rec.model, 411);
  EXPECT_EQ(one->tuning, 0);
  EXPECT_EQ(+two->rec.model, 522);
  EXPECT_EQ(two->tuning, 1);
  // Saving slot 1 alone into a new file writes its 64 bytes only.
  EXPECT_EQ(withQuickSlot("", 0, {a, 1}).size(), 64u);
}

// A record the file does not hold whole is no record; a missing flag byte reads as 0.
TEST(QuickSlotFile, ShortFilesHoldOnlyTheirWholeRecords) {
  // The reference file is 128 bytes with both flags set to 1; each case truncates it.
  const std::string full = withQuickSlot(withQuickSlot("", 0, {kInitialCar, 1}), 1,
                                         {kInitialCar, 1});
  struct Case {
    std::size_t size;
    bool one, two;
    std::uint8_t flagTwo;
  };
  // A slot exists only if all 63 of its record bytes are present. At size 127, slot 2's record is
  // whole but its flag is missing and reads as 0; only 128 bytes yield 1.
  for (const Case& c : {Case{0, false, false, 0}, Case{62, false, false, 0},
                        Case{63, true, false, 0}, Case{126, true, false, 0},
                        Case{127, true, true, 0}, Case{128, true, true, 1}}) {
    SCOPED_TRACE(c.size);
    const std::string file = full.substr(0, c.size);
    EXPECT_EQ(readQuickSlot(file, 0).has_value(), c.one);
    const auto two = readQuickSlot(file, 1);
    EXPECT_EQ(two.has_value(), c.two);
    if (two) {
      EXPECT_EQ(two->tuning, c.flagTwo);
    }
  }
  // Slot 1 was written with flag 1, but a 63-byte file cuts off its flag, so tuning reads 0.
  EXPECT_EQ(readQuickSlot(full.substr(0, 63), 0)->tuning, 0);
}

// --- Garage file -----------------------------------------------------------------------------

using GarageFile = ::test::SimTest<>;

TEST_F(GarageFile, APlaceWritesItsKeysInOrderAndReadsBack) {
  // The same file name is reused in the next test, relying on the fixture's simulated file system
  // between tests.
  const std::string path = plat::files().programDirectory() + "cars.ggf";
  CarFields car;
  car.name = "infernus";
  car.bodyColor = 3;
  car.stripColor = 126;
  // The five proofs map in order to the keys BP, FP, EP, DP and KP.
  car.proofs = {true, false, true, false, true};
  car.wheels = 17;
  car.nitro = 3;
  car.paint = 2;
  car.stereo = true;
  car.hydraulic = true;
  car.extra = 99;
  {
    // The writer lives in its own block and flushes with updateFile, so the file on disk is
    // complete before it is read and reopened below.
    ui::IniFile ini(path);
    writePlace(ini, 5, 2, car);
    ini.updateFile();
  }
  // The section is named by garage and place, and the car-name key carries the place number, here
  // Car2. Lines end in CR LF. Tuning is written as 0 although it was never set.
  EXPECT_EQ(*plat::files().readFile(path),
            "[Garage5_Place2]\r\nCar2=infernus\r\nBodyColor=3\r\nStripColor=126\r\nBP=1\r\n"
            "FP=0\r\nEP=1\r\nDP=0\r\nKP=1\r\nWheels=17\r\nNitro=3\r\nPaint=2\r\nStereo=1\r\n"
            "Tuning=0\r\nHydraulic=1\r\nExtra=99\r\n");
  const ui::IniFile ini(path);
  EXPECT_EQ(readPlace(ini, 5, 2), car);
  EXPECT_TRUE(isGarageFile(ini));
  // Place 1 has no section, and reading it yields the default CarFields.
  EXPECT_FALSE(placeExists(ini, 5, 1));
  EXPECT_EQ(readPlace(ini, 5, 1), CarFields{});  // all defaults: "none"
}

TEST_F(GarageFile, AnyNonZeroNumberIsTrueAndMissingKeysTakeTheirDefaults) {
  const std::string path = plat::files().programDirectory() + "cars.ggf";
  ASSERT_TRUE(plat::files().writeFile(path, "[Garage17_Place1]\r\nCar1=Elegy\r\nBP=7\r\nNitro=7\r\n"));
  const ui::IniFile ini(path);
  // BP=7 counts as true, while Nitro keeps its number. Missing Wheels and Stereo take 0 and false.
  const CarFields car = readPlace(ini, 17, 1);
  EXPECT_EQ(car.name, "Elegy");
  EXPECT_TRUE(car.proofs[0]);
  EXPECT_EQ(car.nitro, 7);
  EXPECT_EQ(car.wheels, 0);
  EXPECT_FALSE(car.stereo);
  EXPECT_TRUE(isGarageFile(ini));
}

TEST_F(GarageFile, AFileWithoutGaragePlacesIsNoGarageFile) {
  const std::string path = plat::files().programDirectory() + "other.ini";
  // Main is not a place, garage 18 and place 3 are out of range, and an empty section has no keys.
  // None of them makes this a garage file.
  ASSERT_TRUE(plat::files().writeFile(
      path, "[Main]\r\nLeft=1\r\n[Garage18_Place1]\r\nCar1=infernus\r\n[Garage1_Place3]\r\nX=1\r\n"
            "[Garage2_Place1]\r\n"));  // an empty section does not count either
  EXPECT_FALSE(isGarageFile(ui::IniFile(path)));
  // A missing file is not a garage file either.
  EXPECT_FALSE(isGarageFile(ui::IniFile(plat::files().programDirectory() + "missing.ggf")));
}

// --- Tables ------------------------------------------------------------------------------------

TEST(CarTables, BodyKitsAreFoundWithoutRegardToCase) {
  // Lookup ignores case, and a name without a kit, or an empty name, gives a null pointer.
  ASSERT_NE(bodyKitOf("Elegy"), nullptr);
  EXPECT_EQ(bodyKitOf("ELEGY"), bodyKitOf("elegy"));
  EXPECT_EQ(bodyKitOf("infernus"), nullptr);
  EXPECT_EQ(bodyKitOf(""), nullptr);
}

TEST(CarTables, PaintBytesAndItemsMapBothWays) {
  // Item 0 stands for byte 0xFF, and item n for byte n-1.
  EXPECT_EQ(paintByteOfItem(0), 0xFF);
  EXPECT_EQ(paintByteOfItem(1), 0);
  EXPECT_EQ(paintByteOfItem(3), 2);
  EXPECT_EQ(paintItemOfByte(0xFF), 0);
  EXPECT_EQ(paintItemOfByte(0), 1);
  EXPECT_EQ(paintItemOfByte(2), 3);
  // Bytes with no item, such as 3 or 0xFE, give nullopt instead of an index.
  EXPECT_EQ(paintItemOfByte(3), std::nullopt);
  EXPECT_EQ(paintItemOfByte(0xFE), std::nullopt);
}

}  // namespace
}  // namespace quarnel
