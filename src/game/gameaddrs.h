// The game addresses of the chosen version. ChangeVersion fills the whole set from one table
// with a column per version; code reads the members and never branches on the version to
// pick an address. Every address member holds the complete address for the chosen version.
// An address kept outside the set is a VersionedAddr (a 1.0 address with the offset it moves
// by, or one address per version) and resolves through the set: gameAddrs.at(address).
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/gamefield.h"
#include "game/unitstate.h"

namespace quarnel {

class VersionedAddr;
struct VersionedBytes;

// The version offsets of the set by name: which one a fixed 1.0 address moves by.
enum class VerOfs : std::uint8_t {
  ofs0, ofs1, ofs2, ofs3, ofs4, ofs5, ofs6, ofs7, ofs8, ofs9, ofs10, ofs11, ofs12
};

struct GameAddrs {
  bool gameVersion = false;  // 1.01 chosen (False for 1.0 and 1.0 SA-MP)

  // Version offsets: how far the fixed 1.0 addresses of each group moved (see VersionedAddr).
  std::uint16_t verOfs0 = 0, verOfs1 = 0, verOfs2 = 0, verOfs3 = 0, verOfs4 = 0, verOfs5 = 0,
                verOfs6 = 0, verOfs7 = 0, verOfs8 = 0, verOfs9 = 0, verOfs10 = 0;
  std::uint32_t verOfs11 = 0, verOfs12 = 0;

  // The addresses, one member a row of the address table (game/addrtable.h), which holds
  // both versions' values; the elements of the two arrays are rows of their own.
#define GAME_ADDR(name, ...) Addr name = 0;
#define GAME_BLOCK(name, ...) Addr name = 0;
#define GAME_ADDR_IN(...)
#define GAME_BLOCK_IN(...)
#include "game/addrtable.h"
#undef GAME_ADDR
#undef GAME_BLOCK
#undef GAME_ADDR_IN
#undef GAME_BLOCK_IN
  std::array<Addr, 4> recruitAddrA{}, recruitAddrB{};  // [1..3] used, as the rows number them
  std::array<Addr, 25> hudVarAddr{};

  // The value of a version offset.
  constexpr std::uint32_t offset(VerOfs ofs) const;
  // An address or code bytes kept outside the set, for the version of this set: the one place
  // where the version picks an address.
  constexpr Addr at(const VersionedAddr& address) const;
  constexpr std::span<const std::uint8_t> at(const VersionedBytes& bytes) const;
};

// A game address that differs by version:
//   VersionedAddr{0xB7CE50, VerOfs::ofs0}   a 1.0 address that moves by verOfs0
//   VersionedAddr{0x6D1FDF, 0x6D280F}        one address for 1.0 and one for 1.01
//   VersionedAddr{&GameAddrs::infRunAddr}    a member of the set (for tables of sites)
//   fixed::moneyAddr + 4                     further into the same object, in every version
class VersionedAddr {
 public:
  constexpr VersionedAddr(Addr oneZero, VerOfs movesBy)
      : kind_(Kind::moved), v10_(oneZero), ofs_(movesBy) {}
  constexpr VersionedAddr(Addr oneZero, Addr oneZeroOne)
      : kind_(Kind::pair), v10_(oneZero), v101_(oneZeroOne) {}
  constexpr VersionedAddr(Addr GameAddrs::*member) : kind_(Kind::member), member_(member) {}

  constexpr VersionedAddr operator+(std::uint32_t delta) const {
    VersionedAddr further = *this;
    further.delta_ += delta;
    return further;
  }

 private:
  friend struct GameAddrs;
  enum class Kind : std::uint8_t { moved, pair, member };
  Kind kind_;
  Addr v10_ = 0, v101_ = 0;
  VerOfs ofs_ = VerOfs::ofs0;
  Addr GameAddrs::*member_ = nullptr;
  std::uint32_t delta_ = 0;
};

// Code bytes that may differ by version: the same bytes for both, or one array per version.
// They view constant arrays of the program (static storage), never temporaries.
struct VersionedBytes {
  std::span<const std::uint8_t> v10, v101;

  constexpr VersionedBytes(std::span<const std::uint8_t> both) : v10(both), v101(both) {}
  constexpr VersionedBytes(std::span<const std::uint8_t> oneZero,
                           std::span<const std::uint8_t> oneZeroOne)
      : v10(oneZero), v101(oneZeroOne) {}
  template <std::size_t N>
  constexpr VersionedBytes(const std::array<std::uint8_t, N>& both) : v10(both), v101(both) {}
  template <std::size_t N, std::size_t M>
  constexpr VersionedBytes(const std::array<std::uint8_t, N>& oneZero,
                           const std::array<std::uint8_t, M>& oneZeroOne)
      : v10(oneZero), v101(oneZeroOne) {}
  // A temporary array would be gone before the bytes are written.
  template <std::size_t N>
  VersionedBytes(std::array<std::uint8_t, N>&&) = delete;
  template <std::size_t N, std::size_t M>
  VersionedBytes(std::array<std::uint8_t, N>&&, const std::array<std::uint8_t, M>&) = delete;
  template <std::size_t N, std::size_t M>
  VersionedBytes(const std::array<std::uint8_t, N>&, std::array<std::uint8_t, M>&&) = delete;
};

constexpr std::uint32_t GameAddrs::offset(VerOfs ofs) const {
  switch (ofs) {
    case VerOfs::ofs0: return verOfs0;
    case VerOfs::ofs1: return verOfs1;
    case VerOfs::ofs2: return verOfs2;
    case VerOfs::ofs3: return verOfs3;
    case VerOfs::ofs4: return verOfs4;
    case VerOfs::ofs5: return verOfs5;
    case VerOfs::ofs6: return verOfs6;
    case VerOfs::ofs7: return verOfs7;
    case VerOfs::ofs8: return verOfs8;
    case VerOfs::ofs9: return verOfs9;
    case VerOfs::ofs10: return verOfs10;
    case VerOfs::ofs11: return verOfs11;
    case VerOfs::ofs12: return verOfs12;
  }
  return 0;
}

constexpr Addr GameAddrs::at(const VersionedAddr& a) const {
  Addr base = 0;
  switch (a.kind_) {
    case VersionedAddr::Kind::moved: base = a.v10_ + offset(a.ofs_); break;
    case VersionedAddr::Kind::pair: base = gameVersion ? a.v101_ : a.v10_; break;
    case VersionedAddr::Kind::member: base = this->*a.member_; break;
  }
  return base + a.delta_;
}

constexpr std::span<const std::uint8_t> GameAddrs::at(const VersionedBytes& bytes) const {
  return gameVersion ? bytes.v101 : bytes.v10;
}

// The set in use; writable, since one dispatcher row repoints playerPedAddr for a teleport.
extern GameAddrs gameAddrs;

inline constexpr std::string_view wndClass = "Grand theft auto San Andreas";
inline constexpr std::string_view kTitleSingle = "GTA: San Andreas";
inline constexpr std::string_view kTitleSamp = "GTA:SA:MP";

// The chosen version beside the set.
#define QUARNEL_VERSION_STATE(X)                                      \
  X(var, bool, sampMode, false)              /* "1.0 SA-MP" chosen */ \
  X(var, std::string, wndTitle, kTitleSingle) /* title of the chosen version's game window */
QUARNEL_UNIT_STATE(VersionUnit, QUARNEL_VERSION_STATE);
extern VersionUnit versionUnit;
#define QUARNEL_VERSION_NAME(access, type, name, ...) inline auto& name = versionUnit.name;
QUARNEL_VERSION_STATE(QUARNEL_VERSION_NAME)
#undef QUARNEL_VERSION_NAME

// Another pointer of the game to the player's ped: the start value of playerPedAddr and
// where the move-on-target row leaves it.
inline constexpr VersionedAddr kPlayerPedAltAddr{&GameAddrs::playerPedAltAddr};

// The complete set for one version, as ChangeVersion writes it.
GameAddrs addrsForVersion(bool v101);
// The set before the first ChangeVersion.
GameAddrs initialAddrs();

// What a version change tells the windows: the main window's version label and the two
// cheat rows that work only with 1.0 (enabled for 1.0, disabled for 1.01).
struct VersionHooks {
  std::function<void(const std::string& caption)> versionLabel;
  std::function<void(bool enabled)> oneZeroOnlyRows;
};
extern VersionHooks versionHooks;

// ChangeVersion: fills the set for 1.01 (true) or 1.0 (false; also "1.0 SA-MP"), sets
// wndTitle from sampMode and tells the windows through the version hooks. The caller sets
// sampMode first. Touches no game memory.
void ChangeVersion(bool v101);
// "v1.0", "v1.01" or "v1.0 SA-MP".
std::string versionCaption(bool v101, bool samp);

// Every member by name, for the runner's `var` and the tests: the value as an unsigned
// number, or false for an unknown name. Arrays are named "hudVarAddr[3]", "recruitAddrA[1]";
// "gameVersion" reads and takes 0 or 1. Setting a value the member cannot hold (over 0xFFFF
// for the 16-bit offsets, over 1 for gameVersion) returns false and leaves the set unchanged.
bool addrMemberByName(const GameAddrs& set, std::string_view name, std::uint64_t& value);
bool setAddrMemberByName(GameAddrs& set, std::string_view name, std::uint64_t value);

// Fixed 1.0 addresses kept beside the set, with the offset each moves by.
namespace fixed {
inline constexpr VersionedAddr missionTimerAddr{0x44CB56, VerOfs::ofs1};
inline constexpr VersionedAddr armorCodeAddr{0x4AD5C7, VerOfs::ofs1};
inline constexpr VersionedAddr tagsAddr{0xA9AD74, VerOfs::ofs0};
inline constexpr VersionedAddr oystersAddr{0xB791EC, VerOfs::ofs0};
inline constexpr VersionedAddr snapshotsAddr{0xB791BC, VerOfs::ofs0};
inline constexpr VersionedAddr horseshoesAddr{0xB791E4, VerOfs::ofs0};
inline constexpr VersionedAddr completionAddr{0xB79380, VerOfs::ofs0};
inline constexpr VersionedAddr moneyAddr{0xB7CE50, VerOfs::ofs0};  // the displayed money + 4
inline constexpr VersionedAddr staminaAddr{0xB793D8, VerOfs::ofs0};
inline constexpr VersionedAddr gamblingAddr{0xB794C4, VerOfs::ofs0};
inline constexpr VersionedAddr lungAddr{0xB791A4, VerOfs::ofs0};

// The player's run speed (Single): the fast run and the swim key write it, 0.0 gives the
// game's own speed back.
inline constexpr VersionedAddr runSpeedAddr{0xB7CDB8, VerOfs::ofs0};

// Mission values the continuous effects hold: the firefighter mission's level and the value
// beside it (32 bits each), the timer of the Cop and the Pimp (32 bits).
inline constexpr VersionedAddr firefighterAddr{0xA519B4, VerOfs::ofs0};
inline constexpr VersionedAddr pimpTimerAddr{0xA51A58, VerOfs::ofs0};
// The four values of the signal in the mission "Air Raid" (32 bits each).
inline constexpr std::array<VersionedAddr, 4> airRaidSignalAddrs{{{0xA48E8C, VerOfs::ofs0},
                                                                  {0xA48E90, VerOfs::ofs0},
                                                                  {0xA48E94, VerOfs::ofs0},
                                                                  {0xA48E98, VerOfs::ofs0}}};

// The game's block of cheat flags (84 bytes, one flag a cheat).
inline constexpr VersionedAddr cheatFlagsAddr{0x969130, VerOfs::ofs0};

// The game's first weapon cheat ("LXGIWYL") in its code: for each of its ten weapons the
// model operand (32 bits) and the weapon id operand (a byte).
inline constexpr std::array<VersionedAddr, 10> wpModelSites{{
    {0x4385B3, VerOfs::ofs1}, {0x4385BF, VerOfs::ofs1}, {0x4385CB, VerOfs::ofs1},
    {0x4385D7, VerOfs::ofs1}, {0x4385E3, VerOfs::ofs1}, {0x4385EF, VerOfs::ofs1},
    {0x4385FB, VerOfs::ofs1}, {0x438607, VerOfs::ofs1}, {0x438616, VerOfs::ofs1},
    {0x438622, VerOfs::ofs1}}};
inline constexpr std::array<VersionedAddr, 10> wpItemSites{{
    {0x43863A, VerOfs::ofs1}, {0x438651, VerOfs::ofs1}, {0x438668, VerOfs::ofs1},
    {0x43867F, VerOfs::ofs1}, {0x438696, VerOfs::ofs1}, {0x4386B0, VerOfs::ofs1},
    {0x4386C7, VerOfs::ofs1}, {0x4386DE, VerOfs::ofs1}, {0x4386F8, VerOfs::ofs1},
    {0x438712, VerOfs::ofs1}}};

// 1 (32 bits) while a mission runs.
inline constexpr VersionedAddr onMissionAddr{0xA49FC4, VerOfs::ofs0};

// The missions' and side jobs' variables the mission rows write (32 bits unless said), among
// them game statistics. The Freight level and the value beside it; the truck level and the
// statistic "Number of Truck missions passed"; the quarry level; the boxes of "Robbing Uncle
// Sam", which are the RC Goblins of "New Model Army" too; the Ammu-Nation points; the boxes
// of "Catalyst" and the value beside them; the scare of "Fender Ketchup".
inline constexpr VersionedAddr freightLevelAddr{0xA49BEC, VerOfs::ofs0};
inline constexpr VersionedAddr freightValueAddr{0xA48B68, VerOfs::ofs0};
inline constexpr VersionedAddr truckLevelAddr{0xA518DC, VerOfs::ofs0};
inline constexpr VersionedAddr truckPassedStatAddr{0xB790A4, VerOfs::ofs0};
inline constexpr VersionedAddr quarryLevelAddr{0xA5190C, VerOfs::ofs0};
inline constexpr VersionedAddr missionCountAddr{0xA48B5C, VerOfs::ofs0};
inline constexpr VersionedAddr ammuPointsAddr{0xA51858, VerOfs::ofs0};
inline constexpr VersionedAddr catalystBoxesAddr{0xA48AA8, VerOfs::ofs0};
inline constexpr VersionedAddr catalystValueAddr{0xA504C0, VerOfs::ofs0};
inline constexpr VersionedAddr scareAddr{0xA50F00, VerOfs::ofs0};
// Valet parking: the pointer to the job's object with the level at its +0x84, a value, and
// the statistic "Most cars parked on 'Valet Parking'".
inline constexpr VersionedAddr valetObjectAddr{0xA8B42C, VerOfs::ofs0};
inline constexpr std::uint32_t valetLevelField = 0x84;
inline constexpr VersionedAddr valetValueAddr{0xA54434, VerOfs::ofs0};
inline constexpr VersionedAddr valetParkedStatAddr{0xB790DC, VerOfs::ofs0};
// Pimping: two levels and the statistic "Pimping level".
inline constexpr VersionedAddr pimpLevelAddrA{0xA489E6, VerOfs::ofs0};
inline constexpr VersionedAddr pimpLevelAddrB{0xA48A24, VerOfs::ofs0};
inline constexpr VersionedAddr pimpLevelStatAddr{0xB79168, VerOfs::ofs0};
// Taxi: two passenger counts, the statistic "Passengers dropped off", two values beside them.
inline constexpr VersionedAddr taxiPassengersAddrA{0xA49C30, VerOfs::ofs0};
inline constexpr VersionedAddr taxiPassengersAddrB{0xA51978, VerOfs::ofs0};
inline constexpr VersionedAddr taxiPassengersStatAddr{0xB79078, VerOfs::ofs0};
inline constexpr VersionedAddr taxiValueAddrA{0xA48B28, VerOfs::ofs0};
inline constexpr VersionedAddr taxiValueAddrB{0xA48B2C, VerOfs::ofs0};
// Vigilante: three values; paramedic: the level.
inline constexpr VersionedAddr vigilanteAddrA{0xA48A2C, VerOfs::ofs0};
inline constexpr VersionedAddr vigilanteLevelAddr{0xA519EC, VerOfs::ofs0};
inline constexpr VersionedAddr vigilanteAddrC{0xA519DC, VerOfs::ofs0};
inline constexpr VersionedAddr paramedicLevelAddr{0xA519AC, VerOfs::ofs0};
// The races "8-Track" and "Dirt Track": the place and the laps left.
inline constexpr VersionedAddr racePlaceAddr{0xA48DD0, VerOfs::ofs0};
inline constexpr VersionedAddr raceLapsAddr{0xA48CF4, VerOfs::ofs0};
// The schools: each test's score (32 bits), the medal words and bytes, the byte of tests done.
inline constexpr std::array<VersionedAddr, 12> drivingSchoolScores{{
    {0xA49B0C, VerOfs::ofs0}, {0xA49B04, VerOfs::ofs0}, {0xA49AE8, VerOfs::ofs0},
    {0xA49AE0, VerOfs::ofs0}, {0xA49AD8, VerOfs::ofs0}, {0xA49AFC, VerOfs::ofs0},
    {0xA49ACC, VerOfs::ofs0}, {0xA49AF4, VerOfs::ofs0}, {0xA49AD0, VerOfs::ofs0},
    {0xA49AF8, VerOfs::ofs0}, {0xA49AF0, VerOfs::ofs0}, {0xA49AE4, VerOfs::ofs0}}};
inline constexpr VersionedAddr drivingSchoolDoneAddr{0xA49A34, VerOfs::ofs0};
inline constexpr VersionedAddr bikeSchoolScoresAddr{0xA4BB30, VerOfs::ofs0};  // 6, 4 apart
inline constexpr VersionedAddr bikeSchoolMedalsAddr{0xA4BB48, VerOfs::ofs0};  // 19, 4 apart
inline constexpr VersionedAddr bikeSchoolDoneAddr{0xA4BB28, VerOfs::ofs0};
inline constexpr VersionedAddr flyingSchoolScoresAddr{0xA4B7B8, VerOfs::ofs0};  // 10, 4 apart
inline constexpr VersionedAddr flyingSchoolDoneAddr{0xA4B7E0, VerOfs::ofs0};
inline constexpr VersionedAddr boatSchoolDoneAddr{0xA4B808, VerOfs::ofs0};
inline constexpr VersionedAddr boatSchoolTimesAddr{0xA4B80C, VerOfs::ofs0};  // 5 words
inline constexpr VersionedAddr boatSchoolMedalsAddr{0xA4B828, VerOfs::ofs0};  // 15 bytes, 4 apart
// The scores the add rows raise: dance points, the lowrider challenge, the burglar's items,
// Kickstart, the basketball challenge, "Beefy Baron" (32 bits each).
inline constexpr VersionedAddr danceScoreAddr{0xA4EC20, VerOfs::ofs0};
inline constexpr VersionedAddr lowriderScoreAddr{0xA4A948, VerOfs::ofs0};
inline constexpr VersionedAddr burglarItemsAddr{0xA48A20, VerOfs::ofs0};
inline constexpr VersionedAddr kickstartScoreAddr{0xA51A78, VerOfs::ofs0};
inline constexpr VersionedAddr basketScoreAddr{0xA4B770, VerOfs::ofs0};
inline constexpr VersionedAddr baronScoreAddr{0x96A17C, VerOfs::ofs0};
// The statistic "Total fires extinguished".
inline constexpr VersionedAddr firesStatAddr{0xB79084, VerOfs::ofs0};

// The game's options to steer and to fly with the mouse (a byte each, 1 = on).
inline constexpr VersionedAddr steerWithMouseAddr{0xC1CC02, VerOfs::ofs2};
inline constexpr VersionedAddr flyWithMouseAddr{0xC1CC03, VerOfs::ofs2};

// The game's help box: a 32-bit value and the state byte, the text shown before, the text.
inline constexpr VersionedAddr helpBoxState{0xBAA470, VerOfs::ofs0};
inline constexpr VersionedAddr helpBoxShown{0xBAA474, VerOfs::ofs0};
inline constexpr VersionedAddr helpBoxLast{0xBAA610, VerOfs::ofs0};
inline constexpr VersionedAddr helpBoxText{0xBAA7A0, VerOfs::ofs0};

// The game's current interior beside the ped's own (32 bits each), and the value cleared when
// the player is taken outdoors (interior 0).
inline constexpr std::array<VersionedAddr, 3> interiorAddrs{{{0x8E3EF8, VerOfs::ofs0},
                                                             {0x965554, VerOfs::ofs0},
                                                             {0xB72914, VerOfs::ofs0}}};
inline constexpr VersionedAddr outdoorResetAddr{0xB7C484, VerOfs::ofs0};
// The camera's position (three Singles).
inline constexpr VersionedAddr cameraPosAddr{0xB6F2E4, VerOfs::ofs0};

// The player: maximal health (Single), the wanted level's ceiling (byte) and the chaos it
// takes to reach it (32 bits), the camera sway's strength (byte, 0 while the swaying is off).
inline constexpr VersionedAddr maxHealthAddr{0xB793E0, VerOfs::ofs0};
inline constexpr VersionedAddr maxStarsAddr{0x8CDEE4, 0x8CFA3C};
inline constexpr VersionedAddr chaosLimitAddr{0x8CDEE8, 0x8CFA40};
inline constexpr VersionedAddr camSwayAddr{0xB7CDDC, VerOfs::ofs0};

// Factors (Singles) that the trainer's patches of the game's code multiply by: the mega jump,
// the jump on a bike (spare places of the game's code) and the mega punch.
inline constexpr VersionedAddr jumpFactorAddr{&GameAddrs::jumpFactorAddr};
inline constexpr VersionedAddr bikeJumpFactorAddr{&GameAddrs::bikeJumpFactorAddr};
inline constexpr VersionedAddr punchFactorAddr{&GameAddrs::punchFactorAddr};

// Flags the peds' attack toggles switch: the peds attack the player; they attack each other
// (the "With Weapon" choice while they attack the player).
inline constexpr VersionedAddr pedsAttackYouAddr{0x969158, VerOfs::ofs0};
inline constexpr VersionedAddr pedsAttackEachOtherAddr{0x96913E, VerOfs::ofs0};

// The progress (0..100, its low byte) of the six girlfriends, 4 bytes apart, in the two
// places the game keeps it.
inline constexpr VersionedAddr girlProgressAddr{0xA49EFC, VerOfs::ofs0};
inline constexpr VersionedAddr girlProgressAddr2{0xB79210, VerOfs::ofs0};
// The girlfriend's fun (Single) and excitement (32 bits; a place of 1.0 only), the gym's
// status counters (16 bytes, in pages the game keeps read-only), the two unique-jump counters
// (32 bits each).
inline constexpr VersionedAddr girlFunAddr{0xA52D50, VerOfs::ofs0};
inline constexpr VersionedAddr girlExcitementAddr{0xA4AC64, 0};
inline constexpr VersionedAddr gymStatusAddr{0xA4ECE4, 0xA51364};
inline constexpr std::array<VersionedAddr, 2> uniqueJumpsAddrs{
    {{0xB79060, VerOfs::ofs0}, {0xB79064, VerOfs::ofs0}}};

// The camera: its zoom mode in a vehicle and on foot (32 bits, 1..3), the milliseconds up to
// the free camera (Single), night and thermal vision (a byte each, 1 = on), the moon's size
// (32 bits).
inline constexpr VersionedAddr zoomModeVehAddr{0xB6F0DC, VerOfs::ofs0};
inline constexpr VersionedAddr zoomModeFootAddr{0xB6F0F0, VerOfs::ofs0};
inline constexpr VersionedAddr freeCameraTimeAddr{0xB6FDC8, VerOfs::ofs0};
inline constexpr VersionedAddr visionAddr{0xC402B8, VerOfs::ofs2};
inline constexpr VersionedAddr moonSizeAddr{0x8D4B60, VerOfs::ofs8};

// The three pedestrian models of the game's cheat "BLUESUEDESHOES": operands (32 bits) in its
// code.
inline constexpr std::array<VersionedAddr, 3> suedeShoesModelSites{
    {{0x439209, VerOfs::ofs1}, {0x439211, VerOfs::ofs1}, {0x439219, VerOfs::ofs1}}};
// A byte of the game's code that the walk rows make a short jump (0xEB) before they change
// the player's walk style.
inline constexpr VersionedAddr walkCodeAddr{0x609A4A, VerOfs::ofs4};

// The pointer to the player's wanted record (wanted:: fields of gamelayout.h).
inline constexpr VersionedAddr wantedRecordAddr{0xB7CD9C, VerOfs::ofs0};

// The clock: day of the week (1 = Sunday .. 7 = Saturday), minute, hour (bytes) and the
// milliseconds of a game minute (32 bits).
inline constexpr VersionedAddr clockDayAddr{0xB7014E, VerOfs::ofs0};
inline constexpr VersionedAddr clockMinuteAddr{0xB70152, VerOfs::ofs0};
inline constexpr VersionedAddr clockHourAddr{0xB70153, VerOfs::ofs0};
inline constexpr VersionedAddr clockSpeedAddr{0xB7015C, VerOfs::ofs0};
// The statistic "Days passed in game" (32 bits).
inline constexpr VersionedAddr daysPassedAddr{0xB79038, VerOfs::ofs0};

// The weather: the id held while the clock is frozen (16 bits, 0xFFFF = none held) and the
// two fields the game's weather is in (32 bits each; the first is the one shown).
inline constexpr VersionedAddr heldWeatherAddr{0xC81318, VerOfs::ofs2};
// The held weather word when no weather is held.
inline constexpr std::array<std::uint8_t, 2> kNoHeldWeather{0xFF, 0xFF};
inline constexpr VersionedAddr weatherAddr2{0xC8131C, VerOfs::ofs2};
inline constexpr VersionedAddr weatherAddr{0xC81320, VerOfs::ofs2};

// The world: the game speed factor (Single), the most vehicles on the roads (an operand byte
// of the game's code), the most pedestrians (byte), the speed at which trains leave their
// rails (Single), the blackout switch (32 bits, 1 while the blackout is on) and its strength
// (32 bits). The blackout's two values lie in the world data that moves by verOfs2 in 1.01.
inline constexpr VersionedAddr gameSpeedAddr{0xB7CB64, VerOfs::ofs0};
inline constexpr VersionedAddr maxCarsAddr{0x434224, VerOfs::ofs1};
inline constexpr VersionedAddr maxPedsAddr{0x8D2538, 0x8D4900};
inline constexpr VersionedAddr derailSpeedAddr{0x8D4944, 0x8D6D0C};
inline constexpr VersionedAddr blackoutSwitchAddr{0xC402C4, VerOfs::ofs2};
inline constexpr VersionedAddr blackoutPowerAddr{0x8D5204, VerOfs::ofs2};

// The game's screen width in pixels (32 bits), from which the radio station's place on the
// HUD is measured.
inline constexpr VersionedAddr screenWidthAddr{0xC17044, VerOfs::ofs2};

// The HUD shown (byte: 1 as in a new game, 0 hidden) and the strength of the motion blur
// (byte: 0x24 as in a new game, 0 none).
inline constexpr VersionedAddr hudShownAddr{0xA444A0, VerOfs::ofs0};
inline constexpr VersionedAddr motionBlurAddr{0x8D5104, VerOfs::ofs8};

// The game's 16 train types, by the trainer's type index (freight trains 1..6, passenger
// trains 1..7, trams 1..3): records of 0x40 bytes whose first 15 dwords are the models of
// the cars (0: none).
inline constexpr std::array<VersionedAddr, 16> trainTypeAddrs{{
    {0x8D44F8, VerOfs::ofs8}, {0x8D45B8, VerOfs::ofs8}, {0x8D4678, VerOfs::ofs8},
    {0x8D4778, VerOfs::ofs8}, {0x8D47F8, VerOfs::ofs8}, {0x8D4838, VerOfs::ofs8},
    {0x8D4538, VerOfs::ofs8}, {0x8D4578, VerOfs::ofs8}, {0x8D45F8, VerOfs::ofs8},
    {0x8D4638, VerOfs::ofs8}, {0x8D46B8, VerOfs::ofs8}, {0x8D47B8, VerOfs::ofs8},
    {0x8D48B8, VerOfs::ofs8}, {0x8D46F8, VerOfs::ofs8}, {0x8D4738, VerOfs::ofs8},
    {0x8D4878, VerOfs::ofs8}}};
}  // namespace fixed

// The game's own code at the sites the camera cheats patch, the same in both versions.
namespace origcode {
inline constexpr std::array<std::uint8_t, 6> camDistCodeG{0x89, 0x86, 0xB8, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camDistCodeB{0x89, 0x86, 0xCC, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camAlignOrigA{0xD9, 0x9E, 0xBC, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camAlignOrigB{0xD9, 0x9E, 0xAC, 0x00, 0x00, 0x00};
}  // namespace origcode

}  // namespace quarnel
