/*
 * Holds the tables behind stored-car records: the starting record, each garage's two slot
 * positions and heading, and each garage's map box. garageSlotAddress turns a garage and slot into
 * a game address through the garage's house index. garageAt turns a map position into a garage
 * number, and placeInSlot writes a slot's position and heading into a record. All three take
 * 1-based garage numbers and index the tables at garage - 1.
 */
#include "tools/garageed/storedcar.h"

namespace quarnel {

// An immediately called lambda builds the record once. Value-initialisation zeroes every field not
// set below, model included, so the record starts as an empty slot.
const TStoredCar kInitialCar = [] {
  TStoredCar rec{};
  rec.x = 2496.0f;
  rec.y = -1688.0f;
  rec.z = 13.341328f;
  rec.fixed0C = 0x10000001;
  // All 15 upgrade words start as kNoUpgrade, not 0.
  for (std::size_t i = 0; i < kUpgradeWords; ++i) rec.upgrades[i] = kNoUpgrade;
  rec.fixed36 = 13;
  rec.extra1 = kNoByte;
  rec.extra2 = kNoByte;
  rec.headingX = 2;
  rec.headingY = -99;
  rec.fixed3E = 0xFE;
  return rec;
}();

// Both ends count: 400 and 611 pass, while 399 and 612 fail.
bool isStoredCarModel(std::uint16_t model) { return model >= 400 && model <= 611; }

// clang-format off
const std::array<GarageRow, kGarageCount> GarageSlots = {{
    {"Johnson House", 0, {{2507.2173f, -1694.5101f, 13.847373f}, {2503.8752f, -1694.7522f, 13.847242f}}, -1, 99},
    {"El Corona", 10, {{1700.9382f, -2084.184f, 13.764856f}, {1697.174f, -2083.7397f, 13.806875f}}, 2, -99},
    {"Santa Maria Beach", 1, {{320.70358f, -1765.8408f, 4.5855083f}, {323.9177f, -1765.8303f, 4.5868464f}}, 0, -99},
    {"Mulholland", 11, {{1355.7429f, -629.72754f, 108.78278f}, {1353.5922f, -630.2771f, 108.86547f}}, -32, 94},
    {"Palomino Creek", 8, {{2229.5981f, 171.73355f, 28.153902f}, {2233.1353f, 172.41792f, 28.136757f}}, 0, -100},
    {"Dillimore", 5, {{787.2039f, -489.64087f, 17.962975f}, {784.7687f, -489.80286f, 17.979261f}}, 0, -99},
    {"Doherty", 17, {{-2024.624f, 125.77215f, 29.680344f}, {-2028.9242f, 125.761894f, 29.714241f}}, 1, 99},
    {"Hashbury", 18, {{-2449.9475f, -119.62679f, 26.784313f}, {-2449.4275f, -126.181274f, 26.768696f}}, -99, -7},
    {"Calton Heights", 15, {{-2107.0537f, 893.4914f, 76.909584f}, {-2103.3284f, 893.8635f, 76.94248f}}, 2, 99},
    {"Paradiso", 16, {{-2697.4966f, 825.7111f, 51.549564f}, {-2694.4316f, 825.042f, 51.680485f}}, 0, -99},
    {"Fort Carson", 3, {{-362.7911f, 1198.2257f, 20.240103f}, {-359.00845f, 1198.2874f, 20.147388f}}, 7, -99},
    {"Verdant Meadows (Garage)", 4, {{435.44974f, 2544.4275f, 16.894253f}, {434.99875f, 2548.5422f, 16.87962f}}, -99, 1},
    {"Verdant Meadows (Hangar)", 19, {{393.61136f, 2458.0024f, 17.572004f}, {416.08118f, 2456.8665f, 17.569714f}}, -3, 99},
    {"Whitewood Estates", 7, {{933.90485f, 2013.0236f, 11.704304f}, {933.4147f, 2010.2333f, 11.736913f}}, -99, -2},
    {"Prickle Pine", 6, {{1274.8862f, 2527.6702f, 10.975122f}, {1274.8611f, 2532.5344f, 10.96042f}}, 99, 0},
    {"Rockshore West", 2, {{2453.5593f, 696.18335f, 11.72837f}, {2452.7139f, 699.16907f, 11.732222f}}, -99, 0},
    {"Redsands West", 9, {{1412.2269f, 1903.5905f, 11.269667f}, {1412.8396f, 1900.9156f, 11.297821f}}, -99, -5},
}};

const std::array<GarageBox, kGarageCount> GarageBoxes = {{
    {2435, 2575, -1764, -1624},
    {1629, 1769, -2155, -2015},
    {253, 393, -1836, -1696},
    {1284, 1424, -699, -559},
    {2161, 2301, 102, 242},
    {716, 856, -560, -420},
    {-2096, -1956, 55, 195},
    {-2518, -2378, -194, -54},
    {-2175, -2035, 824, 964},
    {-2766, -2626, 755, 895},
    {-431, -291, 1127, 1267},
    {364, 504, 2504, 2616},
    {335, 475, 2392, 2504},
    {862, 1002, 1940, 2080},
    {1205, 1345, 2460, 2600},
    {2383, 2523, 627, 767},
    {1342, 1482, 1832, 1972},
}};
// clang-format on

plat::GameAddr garageSlotAddress(int garage, int slot) {
  // Uses the same range test as placeInSlot; 0 is the only failure value.
  if (garage < 1 || garage > kGarageCount || slot < 0 || slot > 1) return 0;
  // Safe houses lie 0x100 bytes apart and slots 0x40 apart. For example, garage 2 (house 10), slot
  // 1 gives the table plus 0xA00 plus 0x40.
  return kGarageSlotTable + 0x100 * GarageSlots[static_cast<std::size_t>(garage - 1)].house +
         0x40 * static_cast<plat::GameAddr>(slot);
}

std::uint8_t garageAt(float x, float y) {
  // Boxes are checked in garage order and the first match wins. The comparisons are strict, so a
  // point on an edge, such as y = 2504 shared by garages 12 and 13, belongs to neither.
  for (std::size_t i = 0; i < GarageBoxes.size(); ++i) {
    const GarageBox& box = GarageBoxes[i];
    if (x > box.minX && x < box.maxX && y > box.minY && y < box.maxY)
      return static_cast<std::uint8_t>(i + 1);
  }
  return kNoGarage;
}

bool placeInSlot(TStoredCar& rec, int garage, int slot) {
  // The range test runs before any table access, so a failed call leaves the record untouched.
  if (garage < 1 || garage > kGarageCount || slot < 0 || slot > 1) return false;
  const GarageRow& row = GarageSlots[static_cast<std::size_t>(garage - 1)];
  const SlotPos& pos = row.slots[slot];
  rec.x = pos.x;
  rec.y = pos.y;
  rec.z = pos.z;
  // Only position and heading change; model, colours and upgrades keep the values the record
  // already held.
  rec.headingX = row.headingX;
  rec.headingY = row.headingY;
  return true;
}

}  // namespace quarnel
