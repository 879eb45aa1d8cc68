/*
 * Builds the toggle-row and code-row tables and one action table that binds every slot of this
 * file to a handler. A toggle row switches the cheat panel's toggle by its tag and shows the text
 * that toggleMessage picks for the result. A code row only stores its code in cheatStr for later
 * typing. The weapon-set rows patch the game and type a code at once, and slots 137 and 138 zero
 * the cheat counter or the whole block of cheat flags. Handlers find their row again by slot, so
 * each bound slot has a matching table entry.
 */
#include "dispatcher/rows/cheatcoderows.h"

#include <algorithm>
#include <array>
#include <string>

#include "info/info.h"
#include "info/weaponsets.h"
#include "game/gameaccess.h"
#include "main/keyinput.h"
#include "main/main.h"

namespace quarnel {

namespace {

// Builds a row whose results other than on all show the off text, as the trOff branch of
// toggleMessage does. The slot is narrowed to uint16_t, and every slot in the table fits.
constexpr ToggleRowMessages asOff(int slot, int tag, std::string_view on, std::string_view off) {
  return {static_cast<std::uint16_t>(slot), tag, on, off, OtherResults::asOff};
}
// Builds a row with OtherResults::listed. The three extra texts default to empty, so a row given
// none of them shows nothing for trCannotApply, trLastCarOff or trLastCarOn. Each text is used
// only in its own position: the fifth argument answers trCannotApply, the sixth trLastCarOff and
// the seventh trLastCarOn.
constexpr ToggleRowMessages shown(int slot, int tag, std::string_view on, std::string_view off,
                                  std::string_view cannotApply = {},
                                  std::string_view lastCarOff = {},
                                  std::string_view lastCarOn = {}) {
  // The braces fill the fields in declaration order: slot, tag, on, off, others, then the three
  // listed texts. lookAgain and only10 keep false here and are set only by the chained
  // lookingAgain() and onlyIn10().
  return {static_cast<std::uint16_t>(slot),
          tag,
          on,
          off,
          OtherResults::listed,
          cannotApply,
          lastCarOff,
          lastCarOn};
}

// The toggle rows by slot. shown(...) without texts for the other results shows nothing for
// them. Slots 61 and 62 are the pink and the black traffic, whose
// captions are both "Toggle ... Traffic".
// clang-format off
constexpr ToggleRowMessages kToggleRows[] = {
    asOff(5, 1000, "Invulnerability from Bullets Enabled", "Invulnerability from Bullets Disabled"),
    asOff(8, 1001, "Infinite Ammo, No Reload Enabled", "Infinite Ammo, No Reload Disabled"),
    asOff(10, 1002, "Full Weapon Aiming While Driving Enabled",
          "Full Weapon Aiming While Driving Disabled"),
    asOff(11, 1003, "Infinite Health Enabled", "Infinite Health Disabled"),
    asOff(12, 1004, "Infinite Armor Enabled", "Infinite Armor Disabled"),
    asOff(13, 1005, "Infinite Run Enabled", "Infinite Run Disabled"),
    asOff(18, 1006, "Never Wanted Enabled", "Never Wanted Disabled"),
    asOff(20, 1007, "Mega Jump Enabled", "Mega Jump Disabled"),
    asOff(21, 1008, "Mega Punch Enabled", "Mega Punch Disabled"),
    asOff(22, 1009, "Never Get Hungry Enabled", "Never Get Hungry Disabled"),
    asOff(23, 1010, "Infinite Oxygen Enabled", "Infinite Oxygen Disabled"),
    asOff(57, 1011, "Invisible Cars Enabled", "Invisible Cars Disabled"),
    asOff(58, 1012, "Perfect Handling Enabled", "Perfect Handling Disabled"),
    asOff(59, 1013, "All Green Lights Enabled", "All Green Lights Disabled"),
    asOff(60, 1014, "Aggressive Drivers Enabled", "Aggressive Drivers Disabled"),
    asOff(61, 1015, "Selected Color Traffic Enabled", "Selected Color Traffic Disabled"),
    asOff(62, 1016, "Selected Color Traffic Enabled", "Selected Color Traffic Disabled"),
    asOff(63, 1017, "Boats Fly Enabled", "Boats Fly Disabled"),
    asOff(66, 1020, "Cars Fly Enabled", "Cars Fly Disabled"),
    asOff(67, 1021, "Smash n` Boom Enabled", "Smash n` Boom Disabled"),
    asOff(68, 1022, "All Cars Have Nitro Enabled", "All Cars Have Nitro Disabled"),
    asOff(69, 1023, "Cars Float Away When Hit Enabled", "Cars Float Away When Hit Disabled"),
    asOff(70, 1024, "Reduced Traffic Enabled", "Reduced Traffic Disabled"),
    asOff(73, 1025, "Bulletproof All Vehicles Enabled", "Bulletproof All Vehicles Disabled"),
    asOff(74, 1026, "Infinite Nitrous Enabled", "Infinite Nitrous Disabled"),
    asOff(75, 1027, "One Hit Exploding Vehicles Enabled", "One Hit Exploding Vehicles Disabled"),
    asOff(76, 1028, "Mega Jump on Bike Enabled", "Mega Jump on Bike Disabled"),
    shown(77, 1029, "Infinite Current Vehicle Health Enabled",
          "Infinite Current Vehicle Health Disabled", "",
          "Infinite Last Touched Vehicle Health Disabled",
          "Infinite Last Touched Vehicle Health Enabled"),
    shown(78, 1030, "Heavy Vehicle Enabled", "Heavy Vehicle Disabled", "",
          "Heavy Last Touched Vehicle Disabled", "Heavy Last Touched Vehicle Enabled"),
    asOff(79, 1032, "Peds Attack Each Other Enabled", "Peds Attack Each Other Disabled"),
    asOff(80, 1033, "Everyone is armed Enabled", "Everyone is armed Disabled"),
    asOff(83, 1035, "Peds Attack You Enabled", "Peds Attack You Disabled"),
    asOff(87, 1039, "Riot Mode Enabled", "Riot Mode Disabled"),
    asOff(104, 1049, "Faster Clock Enabled", "Faster Clock Disabled"),
    asOff(109, 1047, "Freeze Mission Timer Enabled", "Freeze Mission Timer Disabled"),
    asOff(110, 1048, "Freeze Game Clock Enabled", "Freeze Game Clock Disabled"),
    shown(113, 1031, "Car Doors Locked", "Car Doors Unlocked", "",
          "Last Touched Car Doors Unlocked",
          "Last Touched Car Doors Locked"),
    asOff(115, 1044, "Infinite Fuel on RC Plane Enabled", "Infinite Fuel on RC Plane Disabled")
        .lookingAgain(),
    asOff(136, 1050, "Swimming Cars Enabled", "Swimming Cars Disabled"),
    asOff(139, 1051, "Uncensored", "Censored").onlyIn10(),
    shown(143, 1052, "Bomb is Installed", "Bomb is Removed", "", "Last Touched Car Bomb is Removed",
          "Last Touched Car Bomb is Installed"),
    asOff(149, 1053, "One Hit Kill Enabled", "One Hit Kill Disabled"),
    asOff(156, 1055, "Kill Human at Aiming Enabled", "Kill Human at Aiming Disabled"),
    asOff(159, 1056, "Freeze Mission Stopwatch Enabled", "Freeze Mission Stopwatch Disabled")
        .lookingAgain(),
    asOff(160, 1058, "Freeze Timer in Mission of the Cop and the Pimp Enabled",
          "Freeze Timer in Mission of the Cop and the Pimp Disabled")
        .lookingAgain(),
    shown(163, 1057, "Zero Noise Level at a Robbery Enabled",
          "Zero Noise Level at a Robbery Disabled", "Not in Mission!", "", ""),
    asOff(164, 1059, "Jet Pack On", "Jet Pack Off"),
    shown(171, 1061, "Infinite Stingers Enabled", "Infinite Stingers Disabled", "Not in Mission!",
          "", ""),
    shown(176, 1062, "Zero Height in Mission \"N.O.E\" Enabled",
          "Zero Height in Mission \"N.O.E\" Disabled", "Not in Mission!", "", ""),
    asOff(184, 1063, "Steer with Mouse Enabled", "Steer with Mouse Disabled"),
    asOff(194, 1064, "Fly with Mouse Enabled", "Fly with Mouse Disabled"),
    asOff(196, 1065, "Infinite Height of Rise Game Jet Pack Enabled",
          "Infinite Height of Rise Game Jet Pack Disabled"),
    shown(197, 1066, "Infinite Sweet and Madd Dogg Health Enabled",
          "Infinite Sweet and Madd Dogg Health Disabled", "Not in Mission!", "", ""),
    shown(201, 1067, "Zero Spook-o-meter Enabled", "Zero Spook-o-meter Disabled", "Not in Mission!",
          "", ""),
    asOff(202, 1068, "Eat Infinitely Enabled", "Eat Infinitely Disabled"),
    asOff(203, 1069, "All Cars Have Nitro and Jump as a Taxi Enabled",
          "All Cars Have Nitro and Jump as a Taxi Disabled"),
    shown(213, 1070, "Hydraulics is Installed", "Hydraulics is Removed", "",
          "Last Touched Car Hydraulics is Removed", "Last Touched Car Hydraulics is Installed"),
    shown(214, 1071, "Nitro is Installed", "Nitro is Removed", "",
          "Last Touched Car Nitro is Removed", "Last Touched Car Nitro is Installed"),
    shown(215, 1072, "Steer Back Wheels Enabled", "Steer Back Wheels Disabled", "",
          "Last Touched Car Steer Back Wheels Disabled",
          "Last Touched Car Steer Back Wheels Enabled"),
    shown(221, 1076, "Magnit is Installed", "Magnit is Removed"),
    asOff(222, 1073, "Everyone Ignore You Enabled", "Everyone Ignore You Disabled"),
    asOff(225, 1074, "Leave Car on High Speed Enabled", "Leave Car on High Speed Disabled"),
    asOff(230, 1075, "Fast Run Enabled", "Fast Run Disabled"),
    shown(231, 1077, "Toggle Engine", "Toggle Engine", "", "Last Touched Car Toggle Engine",
          "Last Touched Car Toggle Engine"),
    shown(233, 1078, "Speedometer Enabled", "Speedometer Disabled"),
    shown(243, 1080, "Cars Burns Indefinitely Enabled", "Cars Burns Indefinitely Disabled"),
    shown(245, 1081, "Swaying of the Camera Enabled", "Swaying of the Camera Disabled"),
    shown(246, 1082, "Maximal Signal in Mission \"Air Raid\" Enabled",
          "Maximal Signal in Mission \"Air Raid\" Disabled", "", "Not in Mission!", ""),
    // The toggle reports the last touched car's headlights as on or off; the row says the
    // same in both cases.
    shown(247, 1083, "Toggle Headlights", "Toggle Headlights", "",
          "Last Touched Car Toggle Headlights", "Last Touched Car Toggle Headlights"),
    shown(264, 1084, "Move on \"Target\" Enabled", "Move on \"Target\" Disabled"),
    shown(265, 1085, "Air Defence Enabled", "Air Defence Disabled"),
    shown(266, 1086, "Blackout Enabled", "Blackout Disabled"),
    shown(280, 1088, "Camera Control Enabled", "Camera Control Disabled"),
    shown(286, 1089, "Alignment of the Camera Disabled", "Alignment of the Camera Enabled"),
    shown(288, 1090, "Synchronize Time with System Time Enabled",
          "Synchronize Time with System Time Disabled"),
    shown(291, 1091, "Show Coordinates Enabled", "Show Coordinates Disabled"),
    shown(298, 1092, "At the Weapon High Accuracy Enabled", "At the Weapon High Accuracy Disabled"),
    shown(303, 1093, "Switcing Off of the Engine in Water Disabled",
          "Switcing Off of the Engine in Water Enabled"),
    shown(307, 1094, "Mega-Tank Enabled", "Mega-Tank Disabled"),
    asOff(310, 1095, "Toggle Radar", "Toggle Radar"),
    asOff(311, 1096, "Toggle HUD", "Toggle HUD"),
    asOff(331, 1097, "Stars Always on the Screen Enabled", "Stars Always on the Screen Disabled"),
    asOff(343, 1098, "Motion Blur Disabled", "Motion Blur Enabled"),
    asOff(344, 1099, "Vertigo Effect Disabled", "Vertigo Effect Enabled"),
    asOff(349, 1101, "Infinite Height of Rise of Air Vehicle Enabled",
          "Infinite Height of Rise of Air Vehicle Disabled"),
    asOff(350, 1100, "Keep Away from a Gang on the Big Distance Enabled",
          "Keep Away from a Gang on the Big Distance Disabled"),
    asOff(355, 1102, "Fast Shooting from RPG Enabled", "Fast Shooting from RPG Disabled"),
    asOff(356, 1103, "Time of a Life of Rockets Enabled", "Time of a Life of Rockets Disabled"),
    asOff(360, 1104, "Run in Premises Enabled", "Run in Premises Disabled"),
    asOff(361, 1105, "Time of a Life of Grenades Enabled", "Time of a Life of Grenades Disabled"),
    asOff(362, 1106, "Time of a Life of Molotov Cocktails Enabled",
          "Time of a Life of Molotov Cocktails Disabled"),
    asOff(363, 1107, "People Make Way Enabled", "People Make Way Disabled"),
    asOff(365, 1108, "Glued to Bike Enabled", "Glued to Bike Disabled"),
    asOff(366, 1109, "Walk, Drive, Fly in Water Enabled", "Walk, Drive, Fly in Water Disabled"),
};

// Each code is copied whole into cheatStr by storeCheatCode and typed only after the hotkey is
// released. The trailing comments name what the game does with the code. Every slot here becomes
// its own entry in kActions, next to the toggle slots.
constexpr CodeRow kCodeRows[] = {
    {4, "HESOYAM"},  // Health, Armor, $250000
    {6, "ROCKETMAN"},  // Have Jetpack
    {7, "AIYPWZQP"},  // Have Parachute
    {9, "NCSGDAG"},  // Hitman in All Weapon Stats
    {15, "OSRBLHH"},  // Increase Wanted Level Two Stars
    {16, "ASNAEB"},  // Clear Wanted Level
    {17, "LJSPQK"},  // Six Star Wanted Level
    {19, "MUNASEF"},  // Adrenaline-Mode
    {24, "BTCDBCB"},  // Skinny
    {25, "KVGYZQK"},  // Fat
    {26, "JYSDSOD"},  // Max Muscle
    {27, "OGXSDAG"},  // Max Respect
    {28, "EHIBXQS"},  // Max Sex Appeal
    {29, "MROEMZH"},  // Gang Members Everywhere
    {30, "BIFBUZZ"},  // Gangs Control the Streets
    {45, "AMOMHRER"},  // Tanker Truck
    {56, "CPKTNWT"},  // Blow Up All Cars
    {64, "BGKGTJH"},  // Toggle Traffic is Cheap Cars
    {65, "GUSNHDE"},  // Toggle Traffic is Fast Cars
    {71, "FVTMNBZ"},  // Toggle Traffic is Country Vehicles
    {72, "VQIMAHA"},  // Max All Vehicle Skill Stats
    {81, "SZCMAWO"},  // Commit Suicide
    {84, "CIKGCGX"},  // Toggle "Beach Party" Theme
    {85, "AFPHULTL"},  // Toggle "Ninja" Theme
    {86, "BEKKNQV"},  // Toggle Slut Magnet
    {88, "PRIEBJ"},  // Toggle "Funhouse" Theme
    {105, "PPGWJHT"},  // Faster Gameplay
    {106, "LIYOAAY"},  // Slower Gameplay
    {107, "XJVSNAJ"},  // Toggle Always Midnight
    {108, "OFVIAC"},  // Toggle Orange Sky (21:00)

};
// clang-format on

// The "Cheats" section: the size of the game's block of cheat flags, and the two messages.
constexpr std::size_t kCheatFlagsSize = 84;
// These are shown after the writes without any check of their result. They are skipped only when
// the game window is not found.
constexpr std::string_view kAllCheatsOffText = "All Cheats Off";
constexpr std::string_view kCheatCounterNulledText = "Cheat Counter and Status has been Nulled";

// Linear search that compares each row's slot, a uint16_t, with the int argument and returns the
// first match, or nullptr when there is none. For example, slot 5 yields the entry with tag 1000
// in kToggleRows, while slot 4 yields nullptr there and the HESOYAM entry in kCodeRows.
template <class Row>
const Row* findBySlot(std::span<const Row> rows, int slot) {
  const auto it = std::ranges::find(rows, slot, &Row::slot);
  return it == rows.end() ? nullptr : &*it;
}

// An empty view shows nothing, which is how an empty text in the tables means "no message". The
// view is copied into a std::string because ShowText takes one.
void show(RowCall& call, std::string_view text) {
  if (!text.empty()) call.main.ShowText(std::string(text));
}

// A toggle row: the cheat panel's toggle of the row's tag; the result's message in the game.
void switchToggleRow(RowCall& call) {
  // The pointer is not checked: kActions binds switchToggleRow only to slots taken from
  // kToggleRows, so the lookup always finds a row.
  const ToggleRowMessages& row = *toggleRowOfSlot(call.row.slot);
  // Any nonzero gameVersion returns before the toggle, so slot 139 acts, and speaks, only when
  // that field is 0.
  if (row.only10 && gameAddrs.gameVersion) return;
  // Rows marked lookingAgain first look the game window up again. If it is not found, they neither
  // toggle nor show anything.
  if (row.lookAgain && !findGameWindow(ByTitle::No)) return;
  // onoff switches the toggle with this tag and returns its result. An empty message, such as for
  // trNoValue or an unlisted text, shows nothing.
  show(call, toggleMessage(row, infofrm->onoff(row.tag)));
}

// A code row: the typing wait types the code once the hotkey is up.
void storeCheatCode(RowCall& call) { cheatStr = std::string(codeRowOfSlot(call.row.slot)->code); }

// "Set of the Weapon #1" .. "#3": the set into the game's first weapon cheat, whose code is
// typed at once, while the hotkey may still be down. The three rows type the same code.
void weaponSetRow(RowCall& call) {
  // The set is patched before the code is typed, so the typed code grants the set just written.
  // Slots 1 to 3 are passed straight through as set numbers. Unlike the code rows, TypeCheat runs
  // immediately, while the hotkey may still be held.
  PatchWeaponSet(call.row.slot);
  call.main.TypeCheat(std::string(kWeaponSetCode));
}

// "Null the Counter and the Status of Use Cheats".
void nullCheatCounter(RowCall& call) {
  // Without the game window the row does nothing, and no message is shown either.
  if (!findGameWindow(ByTitle::No)) return;
  GameHandle game = openGame();
  // The counter is written as 16 bits and the used flag as 8 bits; the widths decide how many
  // bytes are zeroed at each address.
  game.write<std::uint16_t>(gameAddrs.cheatCountAddr, 0);
  game.write<std::uint8_t>(gameAddrs.cheatUsedAddr, 0);
  show(call, kCheatCounterNulledText);
}

// "Switch Off All Cheats": the game's whole block of cheat flags to 0.
void switchOffAllCheats(RowCall& call) {
  if (!findGameWindow(ByTitle::No)) return;
  GameHandle game = openGame();
  // A value-initialised array, so all 84 bytes are 0. It is written in one call over the block
  // whose fixed address gameAddrs.at resolves.
  const std::array<std::uint8_t, kCheatFlagsSize> zeros{};
  game.writeBytes(gameAddrs.at(fixed::cheatFlagsAddr), zeros);
  show(call, kAllCheatsOffText);
}

// Each slot doubles as the set number that weaponSetRow passes to PatchWeaponSet: slot 2 patches
// set 2.
constexpr std::uint16_t kWeaponSetSlots[] = {1, 2, 3};  // set n in slot n

// The 2 counts the single rows 137 and 138. Adding table entries grows the count by itself, but
// another single row needs this number raised, or the constant-evaluated lambda writes past the
// array and compilation fails.
constexpr std::size_t kActionCount =
    std::size(kToggleRows) + std::size(kCodeRows) + std::size(kWeaponSetSlots) + 2;

// Built at compile time by a lambda invoked at once. Entries go in this order: toggle rows, code
// rows, weapon-set slots, then 137 and 138. With the count exact, no entry stays
// value-initialised.
constexpr std::array<RowActionEntry, kActionCount> kActions = [] {
  std::array<RowActionEntry, kActionCount> actions{};
  std::size_t n = 0;
  for (const ToggleRowMessages& row : kToggleRows) actions[n++] = {row.slot, switchToggleRow};
  for (const CodeRow& row : kCodeRows) actions[n++] = {row.slot, storeCheatCode};
  for (std::uint16_t slot : kWeaponSetSlots) actions[n++] = {slot, weaponSetRow};
  actions[n++] = {137, nullCheatCounter};
  actions[n++] = {138, switchOffAllCheats};
  return actions;
}();

}  // namespace

// Both tables are exposed only as read-only spans over the arrays in this file. The slot lookups
// below search these same spans.
std::span<const ToggleRowMessages> toggleRowTable() { return kToggleRows; }
std::span<const CodeRow> codeRowTable() { return kCodeRows; }

// Each lookup returns nullptr for a slot its table lacks, so callers outside the action table must
// check the result.
const ToggleRowMessages* toggleRowOfSlot(int slot) { return findBySlot(toggleRowTable(), slot); }
const CodeRow* codeRowOfSlot(int slot) { return findBySlot(codeRowTable(), slot); }

// trNoValue is tested first, so even asOff rows stay silent when the panel held no value. After
// trOn and trOff, an asOff row answers every other result with its off text. For example, slot 5
// with trCannotApply gives "Invulnerability from Bullets Disabled". A listed row returns the
// matching text instead: slot 163 with trCannotApply gives "Not in Mission!", and with trLastCarOn
// gives an empty view, so nothing is shown.
std::string_view toggleMessage(const ToggleRowMessages& row, TToggleResult result) {
  if (result == trNoValue) return {};  // the panel held no value: nothing was done
  if (result == trOn) return row.on;
  if (result == trOff || row.others == OtherResults::asOff) return row.off;
  switch (result) {
    case trCannotApply:
      return row.cannotApply;
    case trLastCarOff:
      return row.lastCarOff;
    case trLastCarOn:
      return row.lastCarOn;
    default:
      return {};
  }
}

// Hands the built kActions to QUARNEL_ROW_TABLE under the name cheatcoderows, as the other row
// files do with their own tables.
QUARNEL_ROW_TABLE(cheatcoderows, kActions);

}  // namespace quarnel
