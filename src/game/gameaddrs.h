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
#include <utility>

#include "game/gamefield.h"
#include "game/unitstate.h"

namespace quarnel {

class VersionedAddr;
struct VersionedBytes;

// The version offsets of the set by name: which one a fixed 1.0 address moves by.
enum class VerOfs : std::uint8_t {
  ofs0, ofs1, ofs2, ofs3, ofs4, ofs5, ofs6, ofs7, ofs8, ofs9, ofs10, ofs11, ofs12
};

// How far 1.01 moves the fixed 1.0 addresses of each group (verOfs0..verOfs12).
inline constexpr std::array<std::uint32_t, 13> kVerOfs101{
    0x2680, 0x80, 0x27C0, 0x1000, 0x820, 0x1038, 0x7D0, 0x4A0, 0x23C8, 0x450, 0x830, 0x67760, 0x6777D};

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
#include "game/addrtable.h"
  std::array<Addr, 4> recruitAddrA{}, recruitAddrB{};  // [1..3] used, as the rows number them
  std::array<Addr, 25> hudVarAddr{};

  // The value of a version offset.
  constexpr std::uint32_t offset(VerOfs ofs) const;
  // An address or code bytes kept outside the set, for the version of this set: the one place
  // where the version picks an address.
  constexpr Addr at(const VersionedAddr& address) const;
  constexpr std::span<const std::uint8_t> at(const VersionedBytes& bytes) const;
};

// A game address that differs by version; the address table's rows beside the set make the
// first two kinds (fixed::NAME):
//   VersionedAddr{v10, VerOfs::ofs0}         a 1.0 address that moves by verOfs0
//   VersionedAddr{v10, v101}                 one address for 1.0 and one for 1.01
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
  // The 1.0 address of a fixed address (not of a member of the set, which the set holds).
  constexpr Addr oneZero() const {
    if (kind_ == Kind::member) throw "a member's address lies in the set";
    return v10_ + delta_;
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

// The rows of the set as constants, for what must know an address at compile time (the game's
// own instruction bytes that hold one): setrow::radarBlipsAddr.
namespace setrow {
#define GAME_ADDR(name, v10, v101) inline constexpr VersionedAddr name{v10, v101};
#define GAME_BLOCK(name, v10, v101, ...) GAME_ADDR(name, v10, v101)
#include "game/addrtable.h"
}  // namespace setrow

// A fixed address (or a row of setrow) in one version, at compile time.
constexpr Addr addrInVersion(const VersionedAddr& address, bool v101) {
  GameAddrs version{.gameVersion = v101};
  if (v101) {
    std::uint16_t GameAddrs::*const small[] = {
        &GameAddrs::verOfs0, &GameAddrs::verOfs1, &GameAddrs::verOfs2, &GameAddrs::verOfs3,
        &GameAddrs::verOfs4, &GameAddrs::verOfs5, &GameAddrs::verOfs6, &GameAddrs::verOfs7,
        &GameAddrs::verOfs8, &GameAddrs::verOfs9, &GameAddrs::verOfs10};
    for (std::size_t i = 0; i < std::size(small); ++i)
      version.*small[i] = static_cast<std::uint16_t>(kVerOfs101[i]);
    version.verOfs11 = kVerOfs101[11];
    version.verOfs12 = kVerOfs101[12];
  }
  return version.at(address);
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

// The addresses kept beside the set: the GAME_MOVED, GAME_MOVED_IN and GAME_PAIR rows of the
// address table, each a constant here of the row's name.
namespace fixed {
#define GAME_MOVED(name, v10, ofs) inline constexpr VersionedAddr name{v10, VerOfs::ofs};
#define GAME_PAIR(name, v10, v101) inline constexpr VersionedAddr name{v10, v101};
#include "game/addrtable.h"

namespace rows {
// Every element row of an array, for building the arrays below.
struct Element {
  std::string_view array;
  std::size_t index;
  VersionedAddr at;
};
inline constexpr Element kElements[] = {
#define GAME_MOVED_IN(array, index, v10, ofs) {#array, index, {v10, VerOfs::ofs}},
#include "game/addrtable.h"
};

consteval std::size_t lengthOf(std::string_view array) {
  std::size_t n = 0;
  for (const Element& e : kElements) n += e.array == array ? 1 : 0;
  return n;
}
// Element `index` of `array`: a row missing or given twice does not compile.
consteval VersionedAddr elementOf(std::string_view array, std::size_t index) {
  const Element* found = nullptr;
  for (const Element& e : kElements) {
    if (e.array != array || e.index != index) continue;
    if (found) throw "an element of the array has two rows";
    found = &e;
  }
  if (!found) throw "an element of the array has no row";
  return found->at;
}
template <std::size_t... I>
consteval std::array<VersionedAddr, sizeof...(I)> arrayOf(std::string_view array,
                                                          std::index_sequence<I...>) {
  return {{elementOf(array, I)...}};
}
}  // namespace rows

// The arrays of the table's GAME_MOVED_IN rows, each as long as its rows.
#define QUARNEL_FIXED_ARRAYS(X)                                                               \
  X(airRaidSignalAddrs) X(wpModelSites) X(wpItemSites) X(drivingSchoolScores)                 \
  X(interiorAddrs) X(uniqueJumpsAddrs) X(suedeShoesModelSites) X(trainTypeAddrs)              \
  X(radarXSites) X(radarYSites) X(healthBarXSites) X(healthBarYSites) X(armorBarXSites)       \
  X(armorBarYSites) X(clockXSites) X(clockYSites) X(weaponIconXSites) X(weaponIconYSites)     \
  X(weaponIconPlusYSites) X(starsXSites) X(starsYSites) X(moneyXSites) X(moneyYSites)         \
  X(heightXSites) X(heightYSites) X(streetNameYSites) X(vehicleNameXSites)                    \
  X(vehicleNameYSites) X(messageYSites) X(oxygenBarXSites) X(oxygenBarYSites) X(radioXSites)  \
  X(radioYSites) X(recruitCheats) X(trafficColorSites1) X(trafficColorSites2)                \
  X(coordsSlotAddrs)
#define QUARNEL_FIXED_ARRAY(name)                   \
  inline constexpr auto name = rows::arrayOf(#name, \
                                             std::make_index_sequence<rows::lengthOf(#name)>());
QUARNEL_FIXED_ARRAYS(QUARNEL_FIXED_ARRAY)
#undef QUARNEL_FIXED_ARRAY
#define QUARNEL_FIXED_LENGTH(name) +name.size()
static_assert(0 QUARNEL_FIXED_ARRAYS(QUARNEL_FIXED_LENGTH) == std::size(rows::kElements),
              "an array of the address table is missing from QUARNEL_FIXED_ARRAYS");
#undef QUARNEL_FIXED_LENGTH
#undef QUARNEL_FIXED_ARRAYS

// The level's field in the valet parking job's object (fixed::valetObjectAddr).
inline constexpr std::uint32_t valetLevelField = 0x84;

// Factors (Singles) that the trainer's patches of the game's code multiply by: the mega jump,
// the jump on a bike (spare places of the game's code) and the mega punch.
inline constexpr VersionedAddr jumpFactorAddr{&GameAddrs::jumpFactorAddr};
inline constexpr VersionedAddr bikeJumpFactorAddr{&GameAddrs::bikeJumpFactorAddr};
inline constexpr VersionedAddr punchFactorAddr{&GameAddrs::punchFactorAddr};

// The held weather word (fixed::heldWeatherAddr) when no weather is held.
inline constexpr std::array<std::uint8_t, 2> kNoHeldWeather{0xFF, 0xFF};

// Every row beside the set by its name (an array's element as "array[2]"), in table order:
// for the tests, which hold them to written-out values.
struct NamedAddr {
  std::string_view name;
  VersionedAddr at;
};
std::span<const NamedAddr> everyRow();
}  // namespace fixed

// The game's own code at the sites the camera cheats patch, the same in both versions.
namespace origcode {
inline constexpr std::array<std::uint8_t, 6> camDistCodeG{0x89, 0x86, 0xB8, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camDistCodeB{0x89, 0x86, 0xCC, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camAlignOrigA{0xD9, 0x9E, 0xBC, 0x00, 0x00, 0x00};
inline constexpr std::array<std::uint8_t, 6> camAlignOrigB{0xD9, 0x9E, 0xAC, 0x00, 0x00, 0x00};
}  // namespace origcode

}  // namespace quarnel
