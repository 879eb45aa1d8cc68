/*
 * Holds the tables that map the garage editor's upgrade boxes to a stored car's upgrade ids and
 * paint byte, and decides from a model name which upgrade controls apply. Box items are array
 * indices. Item 0 of the wheels and nitro tables stands for no upgrade, so their lookups start at
 * 1 and never return it. Model checks match exact names, except bodyKitOf, which ignores case.
 */
#include "tools/garageed/cartables.h"

#include <algorithm>

#include "tools/garageed/storedcar.h"
#include "ui/codepage.h"

namespace quarnel {

namespace {

constexpr std::uint16_t N = kNoUpgrade;

// Two-wheelers and boats: no wheels, nitro or hydraulics (the quad bike gets wheels and
// nitro back below).
constexpr std::string_view kNoWheelModels[] = {
    "bike",     "faggio",   "pcj-600",  "bf-400",        "nrg-500", "fcr-900",
    "hpv-1000", "sanchez",  "wayfarer", "quadbike",      "bmx",     "mountain bike",
    "freeway",  "pizzaboy", "predator", "speeder",       "reefer",  "coastguard",
    "squalo",   "tropic",   "dinghy",   "marquis",       "jetmax",  "launch"};
constexpr std::string_view kNoStereoModels[] = {"bike", "bmx", "mountain bike"};

template <std::size_t K>
bool among(const std::string_view (&names)[K], std::string_view name) {
  // The match is exact and case-sensitive, so callers must pass lower-case names.
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

const std::array<WheelItem, 18> WheelUpgrades = {{
    {"Default", N},   {"Import", 1082}, {"Atomic", 1085},  {"Ahab", 1096},
    {"Virtual", 1097}, {"Access", 1098}, {"Off Road", 1025}, {"Mega", 1074},
    {"Grove", 1081},  {"Twist", 1078},  {"Wires", 1076},   {"Classic", 1077},
    {"Dollar", 1083}, {"Trance", 1084}, {"Cutter", 1079},  {"Rimshine", 1075},
    {"Switch", 1080}, {"Shadow", 1073},
}};

const std::array<NitroItem, 4> NitroItems = {{
    {"none", N, 0}, {"2x", 1009, 2}, {"5x", 1008, 5}, {"10x", 1010, 10},
}};

const std::array<std::string_view, 4> PaintItems = {"none", "Paintjob1", "Paintjob2",
                                                    "Paintjob3"};

std::uint8_t paintByteOfItem(int item) {
  // Item 2 ("Paintjob2") gives byte 1, and item 0 or below gives kNoByte.
  return item <= 0 ? kNoByte : static_cast<std::uint8_t>(item - 1);
}

std::optional<int> paintItemOfByte(std::uint8_t paint) {
  // The game's paint jobs are bytes 0..2, so byte 2 gives item 3 and byte 5 gives nothing.
  if (paint == kNoByte) return 0;
  if (paint <= 2) return paint + 1;
  return std::nullopt;
}

// clang-format off
const std::array<BodyKit, 12> BodyKitSets = {{
    {"savanna",   {1188, 1186, 1132, 1133, 1087, N}},
    {"remington", {1127, 1179, 1100, 1180, 1106, N}},
    {"slamvan",   {1114, 1117, 1116, 1109, 1118, N}},
    {"tornado",   {1135, 1190, 1193, 1134, N, N}},
    {"blade",     {1184, 1182, 1104, 1108, N, N}},
    {"broadway",  {1043, 1174, 1177, 1042, N, N}},
    {"elegy",     {1037, 1171, 1148, 1035, 1147, 1039}},
    {"flash",     {1045, 1153, 1151, 1054, 1050, 1047}},
    {"jester",    {1065, 1160, 1159, 1068, 1158, 1069}},
    {"stratum",   {1059, 1157, 1154, 1055, 1058, 1056}},
    {"sultan",    {1029, 1169, 1141, 1033, 1138, 1026}},
    {"uranus",    {1092, 1166, 1167, 1091, 1164, 1093}},
}};
// clang-format on

const BodyKit* bodyKitOf(std::string_view model) {
  // This is a linear search of the twelve kits, and the first match wins.
  for (const BodyKit& kit : BodyKitSets)
    if (ui::equalsNoCase(kit.model, model)) return &kit;
  return nullptr;
}

std::optional<int> wheelItemOf(std::uint16_t id) {
  // kNoUpgrade yields nothing rather than item 0, so callers handle the no-upgrade case
  // themselves.
  if (id == N) return std::nullopt;
  for (std::size_t i = 1; i < WheelUpgrades.size(); ++i)
    if (WheelUpgrades[i].id == id) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> nitroItemOf(std::uint16_t id) {
  if (id == N) return std::nullopt;
  for (std::size_t i = 1; i < NitroItems.size(); ++i)
    if (NitroItems[i].id == id) return static_cast<int>(i);
  return std::nullopt;
}

CarControlsUse controlsOf(std::string_view name) {
  CarControlsUse use{};
  // Every flag starts from this one test: models outside the list get wheels, nitro, hydraulics
  // and both captions.
  const bool noWheels = among(kNoWheelModels, name);
  use.wheels = use.wheelsCaption = use.nitro = use.nitroCaption = use.hydraulics = !noWheels;
  // "vortex" isn't in the list, so only the wheels change here; its wheels caption stays enabled.
  if (name == "vortex") {  // a hovercraft: no wheels, but the rest
    use.wheels = false;
    use.nitro = use.hydraulics = true;
  }
  // "quadbike" is in the list, so it starts all false and regains the wheels, nitro and their
  // captions; hydraulics stay off.
  if (name == "quadbike") use.wheels = use.nitro = use.wheelsCaption = use.nitroCaption = true;
  // Only the three pedal bikes lose the stereo; motorbikes and boats keep it.
  use.stereo = !among(kNoStereoModels, name);
  // Tuning is enabled for the twelve kit models only, matched here without regard to case.
  use.tuning = bodyKitOf(name) != nullptr;
  return use;
}

}  // namespace quarnel
