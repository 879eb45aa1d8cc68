// The game addresses of the chosen version. ChangeVersion fills the whole set from one table
// with a column per version; code reads the members and never branches on the version to
// pick an address. Every address member holds the complete address for the chosen version;
// a version offset is added only to a fixed 1.0 address, never to a member.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "main/unitstate.h"

namespace quarnel {

using Addr = std::uint32_t;

struct GameAddrs {
  bool gameVersion = false;  // 1.01 chosen (False for 1.0 and 1.0 SA-MP)

  // Version offsets, added at their use sites to fixed 1.0 addresses.
  std::uint16_t verOfs0 = 0, verOfs1 = 0, verOfs2 = 0, verOfs3 = 0, verOfs4 = 0, verOfs5 = 0,
                verOfs6 = 0, verOfs7 = 0, verOfs8 = 0, verOfs9 = 0, verOfs10 = 0;
  std::uint32_t verOfs11 = 0, verOfs12 = 0;

  // Player, camera and world data.
  Addr playerPedAddr = 0, playerVehAddr = 0, posEntityAddr = 0, camHeadingAddr = 0,
       camPitchAddr = 0, cheatCountAddr = 0, cheatUsedAddr = 0, radarBlipsAddr = 0,
       gravityAddr = 0;

  // Game code sites that cheats patch or hook.
  Addr oneHitKillAddr = 0, megaPunchAddr = 0, infRunAddr = 0, clockCodeAddr = 0,
       bulletproofAddrA = 0, bulletproofAddrB = 0, infNitroAddrA = 0, infNitroAddrB = 0,
       explodeAddr = 0, taxiNitroAddr = 0, accuracyAddr = 0;
  std::array<Addr, 4> recruitAddrA{}, recruitAddrB{};  // [1..3] used, as the rows number them
  Addr healthHookAddr = 0, camAlignAddrA = 0, camAlignAddrB = 0, camDistTestAddr = 0,
       camDistCodeBAddr = 0, targetHookAddr = 0, caveHookAddr = 0, caveByteAddr = 0,
       spawnHookAddr = 0, carryCodeAddr = 0, attachCodeAddr = 0;

  // Free game memory the trainer uses for its own code blocks, switches and variables.
  Addr healthCaveAddr = 0, healthFlagAddr = 0, caveAddr = 0, flyZAddr = 0, eatFlagAddr = 0,
       spookFlagAddr = 0, pimpFlagAddr = 0, killAimFlagAddr = 0, rcFuelFlagAddr = 0,
       noeFlagAddr = 0, flyFlagAddr = 0, camDistVehAddr = 0, camDistFootAddr = 0,
       camDistCaveAAddr = 0, camDistCaveBAddr = 0, handlingAddr = 0, targetCaveAddr = 0;
  std::array<Addr, 25> hudVarAddr{};
  Addr freezeFlagAddr = 0, frozenEntAddr = 0, frozenPosAddr = 0;

  // Per-version code bytes written over game code by two camera cheats.
  std::span<const std::uint8_t> camDistPatch1, camDistPatch2, camDistPatch3, camDistPatch4,
      camAlignPatch1, camAlignPatch2;
};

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
// where the move-on-target row leaves it (+ verOfs0).
inline constexpr Addr kPlayerPedAltAddr = 0xB6F5F0;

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
// "gameVersion" reads and takes 0 or 1. The six patch pointers have no number and are not
// found by name (false). Setting a value the member cannot hold (over 0xFFFF for the 16-bit
// offsets, over 1 for gameVersion) returns false and leaves the set unchanged.
bool addrMemberByName(const GameAddrs& set, std::string_view name, std::uint64_t& value);
bool setAddrMemberByName(GameAddrs& set, std::string_view name, std::uint64_t value);

// Fixed 1.0 addresses kept beside the set; their users add the offset named.
namespace fixed {
inline constexpr Addr missionTimerAddr = 0x44CB56;  // + verOfs1
inline constexpr Addr armorCodeAddr = 0x4AD5C7;     // + verOfs1
inline constexpr Addr tagsAddr = 0xA9AD74;          // + verOfs0
inline constexpr Addr oystersAddr = 0xB791EC;       // + verOfs0
inline constexpr Addr snapshotsAddr = 0xB791BC;     // + verOfs0
inline constexpr Addr horseshoesAddr = 0xB791E4;    // + verOfs0
inline constexpr Addr completionAddr = 0xB79380;    // + verOfs0
inline constexpr Addr moneyAddr = 0xB7CE50;         // + verOfs0
inline constexpr Addr staminaAddr = 0xB793D8;       // + verOfs0
inline constexpr Addr gamblingAddr = 0xB794C4;      // + verOfs0
inline constexpr Addr lungAddr = 0xB791A4;          // + verOfs0
}  // namespace fixed

// The game's own code at the sites the camera cheats patch, the same in both versions.
namespace origcode {
inline constexpr std::array<std::uint8_t, 6> camDistCodeG{0x89, 0x86, 0xB8, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camDistCodeB{0x89, 0x86, 0xCC, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camAlignOrigA{0xD9, 0x9E, 0xBC, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camAlignOrigB{0xD9, 0x9E, 0xAC, 0x00, 0x00, 0x00};
}  // namespace origcode

}  // namespace quarnel
