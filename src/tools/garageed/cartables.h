// What the garage editor's car controls stand for in a stored-car record: the wheels, nitro
// and paint-job items, the body kits of the twelve models that have one, and which controls
// a model can use.
//
//   WheelUpgrades[1].id == 1082                 // "Import"
//   controlsOf("quadbike").hydraulics == false  // names in lower case
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quarnel {

struct WheelItem {
  std::string_view text;
  std::uint16_t id;  // kNoUpgrade for "Default"
};
extern const std::array<WheelItem, 18> WheelUpgrades;

struct NitroItem {
  std::string_view text;
  std::uint16_t id;  // kNoUpgrade for "none"
  std::uint8_t charges;
};
extern const std::array<NitroItem, 4> NitroItems;

inline constexpr std::uint16_t kHydraulicsId = 1087, kStereoId = 1086;

// Item i of the paint-job box: "none" (no paint job, 0xFF), then the game's paint jobs 0..2.
extern const std::array<std::string_view, 4> PaintItems;
std::uint8_t paintByteOfItem(int item);           // item 0..3
std::optional<int> paintItemOfByte(std::uint8_t paint);  // nothing for bytes 3..0xFE

struct BodyKit {
  std::string_view model;  // lower case
  std::array<std::uint16_t, 6> ids;  // upgrade words 4..9, kNoUpgrade for none
};
extern const std::array<BodyKit, 12> BodyKitSets;
// The kit of a model name, compared without regard to case; nullptr for the other models.
const BodyKit* bodyKitOf(std::string_view model);

// The item of the wheels or nitro box that stands for an upgrade id; nothing for any other.
std::optional<int> wheelItemOf(std::uint16_t id);
std::optional<int> nitroItemOf(std::uint16_t id);

// Which of a car's upgrade controls its model can use (the others are disabled).
struct CarControlsUse {
  bool wheels, wheelsCaption, nitro, nitroCaption, hydraulics, stereo, tuning;
};
// For a model name in lower case that the model table knows, or "none".
CarControlsUse controlsOf(std::string_view lowerName);

}  // namespace quarnel
