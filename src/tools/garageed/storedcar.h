// The game's stored-car record and where the safe-house garages keep theirs: 17 garages of
// two slots each, 64 bytes a slot, of which the record takes the first 63 (the last byte is
// the game's and is never touched). The record is also the quick-slot file's form.
//
//   const plat::GameAddr at = garageSlotAddress(1, 0);   // Johnson House, first slot (1.0)
//   const int g = garageAt(2500.0f, -1700.0f);             // 1; kNoGarage outside every box
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/gameaddrs.h"
#include "platform/platform.h"

namespace quarnel {

#pragma pack(push, 1)
struct TStoredCar {
  float x, y, z;                 // 0x00 where the car stands
  std::uint32_t fixed0C;         // 0x0C 0x10000001 in the records the editor builds
  std::uint8_t proof;            // 0x10 proof bits (kProofBits)
  std::uint8_t fixed11;          // 0x11
  std::uint16_t model;           // 0x12 400..611; 0 = empty slot
  std::uint16_t upgrades[15];    // 0x14 component ids, kNoUpgrade = none
  std::uint8_t color1, color2;   // 0x32 body and stripe, indexes of CarColors
  std::uint8_t fixed34, fixed35, fixed36;
  std::uint8_t extra1, extra2;   // 0x37 extra components, 0xFF = none
  std::uint8_t fixed39;
  std::uint8_t paintJob;         // 0x3A 0..2, 0xFF = none
  std::uint8_t nitroCount;       // 0x3B nitro charges
  std::int8_t headingX, headingY;  // 0x3C the facing direction x 100
  std::uint8_t fixed3E;
};
#pragma pack(pop)
static_assert(sizeof(TStoredCar) == 63);

inline constexpr std::size_t kStoredCarSize = sizeof(TStoredCar);
// The record is packed: its words are reached by index, as values, never by reference.
inline constexpr std::size_t kUpgradeWords = sizeof(TStoredCar::upgrades) / sizeof(std::uint16_t);
inline constexpr std::size_t kGameSlotSize = 64;
inline constexpr std::uint16_t kNoUpgrade = 0xFFFF;
inline constexpr std::uint8_t kNoByte = 0xFF;

// Upgrade words of the records the editor builds.
inline constexpr int kNitroWord = 0, kHydraulicsWord = 1, kWheelsWord = 2, kStereoWord = 3,
                     kFirstKitWord = 4, kKitWords = 6, kFirstFreeWord = 10;

// The record every working record starts as: Grove Street, model 0, no upgrades.
extern const TStoredCar kInitialCar;

// A vehicle model id (400..611): only such records go into the game from a quick slot.
bool isStoredCarModel(std::uint16_t model);

// --- Garages ---------------------------------------------------------------------------------

inline constexpr int kGarageCount = 17;
inline constexpr std::uint8_t kNoGarage = 255;

struct SlotPos {
  float x, y, z;
};

struct GarageRow {
  std::string_view caption;  // the radio button's
  std::uint8_t house;        // the safe house's index into the game's slot table
  SlotPos slots[2];          // where a delivered car stands
  std::int8_t headingX, headingY;
};

// Garages 1..17 at [0..16], in the order of the window's radio buttons.
extern const std::array<GarageRow, kGarageCount> GarageSlots;

// The map area of a garage: a point counts when strictly inside on both axes.
struct GarageBox {
  float minX, maxX, minY, maxY;
};
extern const std::array<GarageBox, kGarageCount> GarageBoxes;

// The 1.0 address of the game's slot table (fixed::garageSlotTableAddr).
inline constexpr plat::GameAddr kGarageSlotTable = fixed::garageSlotTableAddr.oneZero();
// The end of the table (20 safe houses of 0x100 bytes).
inline constexpr plat::GameAddr kGarageSlotTableEnd = kGarageSlotTable + 20 * 0x100;

// The 1.0 address of slot 0 or 1 of garage 1..17; 0 for any other garage or slot.
plat::GameAddr garageSlotAddress(int garage, int slot);
// The garage whose box holds the point, the first in order; kNoGarage when none does.
std::uint8_t garageAt(float x, float y);

// Puts slot `slot` of garage `garage` (1..17) into a record: its position and the garage's
// heading. False, and nothing changed, for any other garage or slot.
bool placeInSlot(TStoredCar& rec, int garage, int slot);

}  // namespace quarnel
