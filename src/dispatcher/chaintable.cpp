#include <algorithm>
#include <array>

#include "dispatcher/chain.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "tools/teleporter/teleporter.h"

namespace quarnel {

// Each theme's table, defined in its file by QUARNEL_ROW_TABLE.
#define QUARNEL_ROW_THEME(theme) std::span<const RowActionEntry> rowThemeTable_##theme();
#include "dispatcher/rowthemes.inc"
#undef QUARNEL_ROW_THEME

namespace {

constexpr ChainRow rowOf(int slot, RowKind kind, int pause = 0) {
  return ChainRow{static_cast<std::uint16_t>(slot), kind, static_cast<std::uint16_t>(pause)};
}
constexpr ChainRow press(int slot) { return rowOf(slot, RowKind::press); }
constexpr ChainRow pressLate(int slot) { return rowOf(slot, RowKind::pressLate); }
constexpr ChainRow code(int slot) { return rowOf(slot, RowKind::code); }
constexpr ChainRow repeat(int slot, int pause) { return rowOf(slot, RowKind::repeat, pause); }
constexpr ChainRow held(int slot) { return rowOf(slot, RowKind::held); }
constexpr ChainRow heldKeep(int slot, int pause = 0) {
  return rowOf(slot, RowKind::heldKeep, pause);
}
constexpr ChainRow turn(int slot) { return rowOf(slot, RowKind::turn); }

// The chain, in the order the tick tests it; the caption of each row beside it.
constexpr std::array<ChainRow, kChainLength> kChain{{
    press(378).samp(),  // Toggle Transition on Next ID
    press(377),  // Load Offsets
    press(376),  // Save Offsets
    press(375).samp(),  // Attach to Player X
    press(374).samp(),  // Teleport to Vehicle X
    repeat(373, 150).samp(),  // Previous Vehicle ID
    repeat(372, 150).samp(),  // Next Vehicle ID
    press(371).samp(),  // Teleport Vehicle X to Me / Switch Off a Freezing
    press(370).samp(),  // Teleport Player X to Me / Switch Off a Freezing
    repeat(369, 150).samp(),  // Previous Player ID
    repeat(368, 150).samp(),  // Next Player ID
    repeat(367, 100).samp(),  // Teleport to Player X
    press(366),  // Toggle Walk, Drive, Fly in Water [MP]
    press(365),  // Toggle Glued to Bike [MP]
    press(364).teleporter(),  // Add the Current Coordinates of Camera in the List (teleporter)
    press(363),  // Toggle People Make Way
    press(362),  // Toggle Time of a Molotov Cocktails
    press(361),  // Toggle Time of a Life of Grenades
    press(360),  // Toggle Run in Premises
    press(359),  // Copy Selected Replay to GTA
    press(358),  // Next Replay
    press(357),  // Previous Replay
    press(356),  // Toggle Time of a Life of Rockets
    press(355),  // Toggle Fast Shooting from RPG
    press(354),  // Toggle Car Alarm [**]
    press(349),  // Toggle Infinite Height of Rise of Air Vehicle
    press(353),  // Next Category
    press(352),  // Previous Category
    press(351),  // Apply Trains Settings
    press(350),  // Toggle Keep Away from a Gang on the Big Distance
    press(348),  // Toggle Leave Bloody Traces [*] [MP]
    held(347),  // Move a Radiostation the Mouse
    press(345),  // Previous File
    press(344),  // Toggle Vertigo Effect [MP]
    press(343),  // Toggle Motion Blur Effect
    press(342),  // Change Moon Size on
    press(341),  // 12 Level in Mission Firefighter
    press(340),  // Add
    press(339),  // Color of All Elements by Default
    press(338),  // Position of All Elements by Default
    press(337),  // Load a Position and Color of All Elements #3
    press(336),  // Load a Position and Color of All Elements #2
    press(335),  // Save a Position and Color of All Elements #3
    press(334),  // Save a Position and Color of All Elements #2
    press(333),  // Load a Position and Color of All Elements #1
    press(332),  // Save a Position and Color of All Elements #1
    press(331),  // Toggle Stars Always on the Screen
    held(330),  // Move a Oxigen Bar the Mouse
    held(329),  // Move the Message in a Corner of the Screen the Mouse
    held(328),  // Move a Vehicle Name the Mouse
    held(327),  // Move a Street Name the Mouse
    held(326),  // Move a Height Indicator the Mouse
    held(325),  // Move a Money the Mouse
    held(324),  // Move a Stars the Mouse
    held(323),  // Move a Weapon Icon the Mouse
    held(322),  // Move a Clock the Mouse
    held(321),  // Move a Armor Bar the Mouse
    held(320),  // Move a Health Bar the Mouse
    press(319),  // Show the Model Number [MP]
    held(318),  // Move a Radar the Mouse
    press(317),  // Teleport to Transfender
    press(315),  // Switch Off Nitro [**] [MP]
    press(314),  // Previous Weather
    press(313),  // Next Weather
    press(312),  // Toggle Night/Thermal Vision [MP]
    press(311),  // Toggle HUD
    press(310),  // Toggle Radar
    press(309),  // Show the Current Walk [*] [MP]
    press(308),  // Change Time up to a Mode of the Free Camera to
    press(307),  // Toggle Mega-Tank
    press(306),  // Change Walk to [*] [MP]
    press(305),  // Previous Walk [*] [MP]
    press(304),  // Next Walk [*] [MP]
    press(303),  // Toggle Switcing Off of the Engine in Water
    press(302),  // Mega-Human
    press(301),  // Decrease Wheel Size [**]
    press(300),  // Increase Wheel Size [**]
    press(240),  // Previous Interior
    press(235),  // Next Interior
    press(299),  // Move on "Target"
    press(298),  // Toggle at the Weapon High Accuracy [MP]
    repeat(297, 50),  // Rotate Counterclockwise [*]
    repeat(296, 50),  // Rotate Clockwise [*]
    press(295),  // Shift Game Time at 1 Hour Back
    press(294),  // Shift Game Time at 1 Hour Forward
    press(293),  // Take Me to My Last Vehicle
    held(292),  // Move a Indicator of Coordinates the Mouse
    press(291),  // Toggle Show Coordinates
    heldKeep(290),  // Fly Against a Direction of the Camera without Axis Z
    heldKeep(289),  // Fly Against a Direction of the Camera
    press(288),  // Toggle Synchronize Time with System Time
    press(287),  // Add
    press(286),  // Toggle Alignment of the Camera
    press(285),  // Previous Weapon
    press(284),  // Next Weapon
    press(283),  // Default Distance
    repeat(282, 40),  // To Move Camera from Itself
    repeat(281, 40),  // Approach the Camera
    press(280),  // Toggle Control of a Distance of the Camera
    press(279),  // Unattach Last Attached Vehicle on Packer
    press(278),  // Attach/Unattach Current Vehicle on Packer
    press(276),  // Attach to Marked
    press(275),  // Mark
    press(274),  // Toggle Fix the Camera
    repeat(273, 100),  // Move Up
    repeat(272, 100),  // Move Down
    repeat(271, 100),  // Move to the Right
    repeat(270, 100),  // Move to the Left
    repeat(269, 100),  // Move Back
    repeat(268, 100),  // Move Forward
    press(267),  // Attach/Unattach
    press(266),  // Toggle Blackout [MP]
    press(265),  // Toggle Air Defence on Military Base
    press(264),  // Toggle Move on "Target" at His Installation
    press(263),  // Land People from Vehicle [**]
    press(262),  // Toggle Follow the Camera
    press(261),  // Move to Itself
    repeat(260, 150),  // Rotate on Axis Z
    repeat(259, 150),  // Rotate on Axis Y
    repeat(258, 150),  // Rotate on Axis X
    press(257),  // Take Marked
    press(256),  // Mark
    repeat(255, 200),  // Decrease Power of Throw
    repeat(254, 200),  // Increase Power of Throw
    press(253),  // Throw
    repeat(252, 40),  // Move Closer
    repeat(251, 40),  // Move Further
    press(250),  // Take/Release
    press(249),  // Decrease Vehicle Mass on [**] [MP]
    press(248),  // Increase Vehicle Mass on [**] [MP]
    press(247),  // Toggle Headlights [**] [MP]
    press(246),  // Toggle Maximal Signal in Mission "Air Raid"
    press(245),  // Toggle Swaying of the Camera [MP]
    press(244),  // Unhook the Trailer [**]
    press(243),  // Toggle Vehicles Burns Indefinitely [MP]
    heldKeep(242),  // Fly in a Direction of the Camera without Axis Z
    held(241),  // Move a Indicator of Car Health the Mouse
    held(237),  // Move a Speedometer the Mouse
    press(233),  // Toggle Speedometer
    press(232),  // Bring My Last Vehicle to Me [MP]
    press(231),  // Toggle Engine [**] [MP]
    press(151),  // Turn the Vehicle on 180 Degrees [**] [MP]
    press(221),  // Install/Remove Magnet on Helicopter [MP]
    press(230),  // Toggle Fast Run [MP]
    press(229),  // Toggle Bleed [*] [MP]
    press(228),  // Default Mass [*] [MP]
    press(227),  // Decrease Mass on [*] [MP]
    press(226),  // Increase Mass on [*] [MP]
    press(225),  // Toggle Leave Car on High Speed [MP]
    press(224),  // Change Weapon Skill
    press(223),  // Add to All Weapon
    press(222),  // Toggle Everyone Ignore You
    press(220),  // Toggle Invisibility [*]
    press(219),  // Toggle Opportunity to Swim
    press(218).teleporter(),  // Add the Current Coordinates in the List (teleporter)
    press(217),  // First Place and Last Lap in Missions "8-Track" and "Dirt Track"
    press(216),  // Add
    press(215),  // Toggle Steer Back Wheels [**]
    press(214),  // Install/Remove Nitro [**] [MP]
    press(213),  // Install/Remove Hydraulics [**] [MP]
    press(212),  // 2 Level in Mission Freight
    press(211),  // Add
    press(208),  // Open Car Doors
    heldKeep(207, 100),  // Decrease Speed of the Vehicle on [**] [MP]
    heldKeep(206, 100),  // Increase Speed of the Vehicle on [**] [MP]
    turn(205),  // Turn the Vehicle to the Right on
    turn(204),  // Turn the Vehicle to the Left on
    press(203),  // Toggle Cars Have Nitro and Jump as a Taxi [MP]
    press(202),  // Toggle Eat Infinitely
    press(201),  // Toggle Zero Spook-o-meter in Missions "Snail Trail" and "Key to her Heart"
    press(200),  // 6 Level in Quarry
    press(199),  // Load 5 Boxes in Mission "Robbing Uncle Sam"
    press(198),  // 999 Points in Ammu-Nation
    press(197),  // Toggle Infinite Sweet ("Sweet's Girl") and Madd Dogg ("Madd Dogg") Health
    press(196),  // Toggle Infinite Height of Rise Game Jet Pack
    press(195),  // Apply Selected Colors
    press(194),  // Toggle Fly with Mouse [MP]
    press(193),
    press(192),  // Add
    press(191),  // 999 RC Goblins in Mission "New Model Army"
    press(190),  // Set Weapon Accuracy to
    press(189),  // Add
    press(188),  // Move on the Chosen Coordinates
    press(187),  // Next Coordinates
    press(186),  // Previous Coordinates
    press(185),  // Next File
    press(184),  // Toggle Steer with Mouse [MP]
    press(183),  // 7 Level in Truck Mission
    press(182),  // Throw 9 Boxes in Mission "Catalyst"
    press(181),  // Add
    press(180),  // Maximal Scare in Mission "Fender Ketchup"
    press(179),  // 5 Valet Parking Level
    press(178),  // 10 Pimping Level
    press(177),  // Maximal Girl Excitement
    press(176),  // Toggle Zero Height in Mission "N.O.E"
    press(175),  // 49 Passengers in Mission of Taxi Driver
    press(174),  // 12 Level in Vigilante Mission
    press(173),  // 12 Level in Paramedic Mission
    press(172),  // Null Status of Employment in an Sports Hall
    press(171),  // Toggle Infinite Stingers in Mission "Puncture Wounds"
    heldKeep(170),  // Fly Down
    heldKeep(169),  // Fly Up
    press(167),  // Decrease Fly Speed
    press(166),  // Increase Fly Speed
    heldKeep(165),  // Fly in a Direction of the Camera
    press(164),  // Toggle Jet Pack
    press(160),  // Toggle Freeze Timer in Mission of the Cop and the Pimp
    press(163),  // Toggle Zero Noise Level at a Robbery
    press(162),  // Maximal Girl Fun
    press(161),  // Open All Tasks in a Boat School with 100%
    press(159),  // Toggle Freeze Mission Stopwatch
    press(158),  // 70 Unique Jumps
    press(157),  // Change Style of Punch [*] [MP]
    press(156),  // Toggle Kill Human at Aiming
    press(155),  // Add
    press(154),  // Add
    press(153),  // Add
    press(152),  // Kill
    press(150),  // Toggle Stability to All Damages [*] [MP]
    press(149),  // Toggle One Hit Kill
    press(148),  // Default Gravity [MP]
    press(146),  // Change Body Color on Vehicle [**] [MP]
    press(147),  // Change Stripe Color on Vehicle [**] [MP]
    press(144),  // Increase Gravity on [MP]
    press(145),  // Decrease Gravity on [MP]
    press(143),  // Install/Remove Bomb [**] [MP]
    press(140),  // Open All Tasks in a Driving School with 100%
    press(141),  // Open All Tasks in a Bike School with 100%
    press(142),  // Open All Tasks in a Flying School with 100%
    press(138),  // Switch Off All Cheats
    press(137),  // Null the Counter and the Status of Use Cheats
    press(139),  // Toggle Hot Coffee
    press(136),  // Toggle Swimming Cars [MP]
    press(116),  // Save Coordinates #1
    press(117),  // Save Coordinates #2
    press(118),  // Save Coordinates #3
    press(119),  // Save Coordinates #4
    press(120),  // Save Coordinates #5
    press(121),  // Save Coordinates #6
    press(122),  // Save Coordinates #7
    press(123),  // Save Coordinates #8
    press(124),  // Save Coordinates #9
    press(125),  // Save Coordinates #10
    press(126),  // To Move on Coordinates #1
    press(127),  // To Move on Coordinates #2
    press(128),  // To Move on Coordinates #3
    press(129),  // To Move on Coordinates #4
    press(130),  // To Move on Coordinates #5
    press(131),  // To Move on Coordinates #6
    press(132),  // To Move on Coordinates #7
    press(133),  // To Move on Coordinates #8
    press(134),  // To Move on Coordinates #9
    press(135),  // To Move on Coordinates #10
    press(114),  // Flip Vehicle [**] [MP]
    press(11),  // Toggle Infinite Health [MP]
    press(13),  // Toggle Infinite Run
    press(109),  // Toggle Freeze Mission Timer
    pressLate(92),  // Get 100 Tags
    pressLate(93),  // Get 50 Oysters
    pressLate(94),  // Get 50 Snapshots
    pressLate(95),  // Get 50 Horseshoes
    pressLate(96),  // Get 100% Completion
    press(110),  // Toggle Freeze Game Clock
    press(73),  // Toggle Bulletproof All Vehicles [MP]
    press(12),  // Toggle Infinite Armor [MP]
    press(74),  // Toggle Infinite Nitrous [MP]
    press(14),  // Add $ [MP*]
    press(75),  // Toggle One Hit Exploding Vehicles
    pressLate(31),  // Get Maximum Stamina
    pressLate(32),  // Get Maximum Gambling Skill
    pressLate(33),  // Get Maximum Lung Capacity
    press(76),  // Toggle Mega Jump on Bike
    press(49),
    press(50),
    press(51),
    press(52),
    press(53),
    repeat(54, 230),  // Previous Vehicle
    repeat(55, 230),  // Next Vehicle
    press(77),  // Toggle Infinite Vehicle Health [**] [MP]
    press(78),  // Toggle Heavy Vehicle [**] [MP]
    press(113),  // Toggle Lock Car Doors [**]
    press(115),  // Toggle Infinite Fuel on RC Plane
    press(1),  // Set of the Weapon #1
    press(2),  // Set of the Weapon #2
    press(3),  // Set of the Weapon #3
    code(4),  // Health, Armor, $250000
    press(5),  // Toggle Invulnerability from Bullets
    code(6),  // Have Jetpack
    code(7),  // Have Parachute
    press(8),  // Toggle Infinite Ammo, No Reload [MP]
    code(9),  // Hitman in All Weapon Stats
    press(10),  // Toggle Full Weapon Aiming While Driving [MP]
    code(15),  // Increase Wanted Level Two Stars
    code(16),  // Clear Wanted Level
    code(17),  // Six Star Wanted Level
    press(18),  // Toggle Never Wanted
    code(19),  // Adrenaline-Mode
    press(20),  // Toggle Mega-Jump [MP]
    press(21),  // Toggle Mega-Punch
    press(22),  // Toggle Never Get Hungry
    press(23),  // Toggle Infinite Oxygen [MP]
    code(24),  // Skinny
    code(25),  // Fat
    code(26),  // Max Muscle
    code(27),  // Max Respect
    code(28),  // Max Sex Appeal
    code(29),  // Gang Members Everywhere
    code(30),  // Gangs Control the Streets
    press(34),
    press(35),
    press(36),
    press(37),
    press(38),
    press(39),
    press(40),
    press(41),
    press(42),
    press(43),
    press(44),
    code(45),  // Tanker Truck
    press(46),
    press(47),
    press(48),
    code(56),  // Blow Up All Cars
    press(57),  // Toggle Invisible Cars [MP]
    press(58),  // Toggle Perfect Handling [MP]
    press(59),  // Toggle All Green Lights [MP]
    press(60),  // Toggle Aggressive Drivers
    press(61),  // Toggle ... Traffic
    press(62),  // Toggle ... Traffic
    press(63),  // Toggle Boats Fly [MP]
    code(64),  // Toggle Traffic is Cheap Cars
    code(65),  // Toggle Traffic is Fast Cars
    press(66),  // Toggle Cars Fly [MP]
    press(67),  // Toggle Smash n` Boom
    press(68),  // Toggle All Cars Have Nitro [MP]
    press(69),  // Toggle Vehicles Float Away When Hit
    press(70),  // Toggle Reduced Traffic
    code(71),  // Toggle Traffic is Country Vehicles
    code(72),  // Max All Vehicle Skill Stats
    press(79),  // Toggle Peds Attack Each Other
    press(80),  // Toggle Everyone is armed
    code(81),  // Commit Suicide
    code(82),  // Toggle ... is Everywhere
    press(83),  // Toggle Peds Attack You
    code(84),  // Toggle "Beach Party" Theme
    code(85),  // Toggle "Ninja" Theme
    code(86),  // Toggle Slut Magnet
    press(87),  // Toggle Riot Mode
    code(88),  // Toggle "Funhouse" Theme
    press(89),  // Toggle Recruit Anyone with
    press(90),  // Toggle Recruit Anyone with
    press(91),  // Toggle Recruit Anyone with
    press(97),
    press(98),
    press(99),
    press(100),
    press(101),
    press(102),
    press(103),
    press(104),  // Toggle Faster Clock
    code(105),  // Faster Gameplay
    code(106),  // Slower Gameplay
    code(107),  // Toggle Always Midnight
    code(108),  // Toggle Orange Sky (21:00)
}};

}  // namespace

std::span<const ChainRow> chainRows() { return kChain; }

std::span<const std::span<const RowActionEntry>> rowActionTables() {
  static const std::span<const RowActionEntry> tables[] = {
#define QUARNEL_ROW_THEME(theme) rowThemeTable_##theme(),
#include "dispatcher/rowthemes.inc"
#undef QUARNEL_ROW_THEME
  };
  return tables;
}

RowAction rowAction(std::uint16_t slot) {
  static const std::array<RowAction, kHotkeySlots + 1> bySlot = [] {
    std::array<RowAction, kHotkeySlots + 1> table{};
    for (std::span<const RowActionEntry> group : rowActionTables())
      for (const RowActionEntry& entry : group) table.at(entry.slot) = entry.act;
    return table;
  }();
  return slot < bySlot.size() ? bySlot[slot] : nullptr;
}

std::span<const ChainLink> dispatcherChain() {
  static const std::array<ChainLink, kChainLength> chain = [] {
    std::array<ChainLink, kChainLength> links{};
    for (std::size_t i = 0; i < kChain.size(); ++i)
      links[i] = {kChain[i], rowAction(kChain[i].slot)};
    return links;
  }();
  return chain;
}

ui::CheckBox* enableBoxOf(const ChainRow& row) {
  if (row.box == BoxOf::teleporter) {
    if (!telfrm) return nullptr;
    return row.slot == kTeleporterCameraSlot ? &telfrm->Check363 : &telfrm->Check215;
  }
  return infofrm ? infofrm->row(row.slot).enableBox : nullptr;
}

}  // namespace quarnel
