/*
 * Builds the address set for each game version from one table of rows, each naming a GameAddrs
 * member by pointer-to-member with its 1.0 and 1.01 values. Writes go through a variant covering
 * bool, 16-bit and 32-bit members and elements of the two address arrays. The global set starts
 * from buildInitial at constant initialization, and ChangeVersion replaces it whole before telling
 * the windows through the hooks. Lookup by name walks the same rows, so the runner can read or
 * write any member, and a write is refused when the value is wider than the member.
 */
#include "game/gameaddrs.h"

#include <array>
#include <string_view>
#include <variant>

#include "game/overloaded.h"

namespace quarnel {

namespace {

template <std::size_t N>
struct Element {
  std::array<Addr, N> GameAddrs::*array;
  std::size_t index;
};

using Member = std::variant<bool GameAddrs::*, std::uint16_t GameAddrs::*,
                            std::uint32_t GameAddrs::*, Element<4>, Element<25>>;

struct Row {
  std::string_view name;
  Member member;
  std::uint32_t v10, v101;
};

// N comes from the array member itself, so a row picks the variant's Element<4> or Element<25>
// alternative by the array it names.
template <std::size_t N>
constexpr Element<N> element(std::array<Addr, N> GameAddrs::*array, std::size_t index) {
  if (index >= N) throw "no such element";  // does not compile
  return {array, index};
}

using G = GameAddrs;

// gameVersion takes 0 or 1 and each verOfs row takes 0 for 1.0 and its kVerOfs101 entry for 1.01.
// The rest come from addrtable.h with the member name stringified, and array elements are named
// "array[index]".
constexpr Row kRows[] = {
    {"gameVersion", &G::gameVersion, 0, 1},

    {"verOfs0", &G::verOfs0, 0, kVerOfs101[0]},
    {"verOfs1", &G::verOfs1, 0, kVerOfs101[1]},
    {"verOfs2", &G::verOfs2, 0, kVerOfs101[2]},
    {"verOfs3", &G::verOfs3, 0, kVerOfs101[3]},
    {"verOfs4", &G::verOfs4, 0, kVerOfs101[4]},
    {"verOfs5", &G::verOfs5, 0, kVerOfs101[5]},
    {"verOfs6", &G::verOfs6, 0, kVerOfs101[6]},
    {"verOfs7", &G::verOfs7, 0, kVerOfs101[7]},
    {"verOfs8", &G::verOfs8, 0, kVerOfs101[8]},
    {"verOfs9", &G::verOfs9, 0, kVerOfs101[9]},
    {"verOfs10", &G::verOfs10, 0, kVerOfs101[10]},
    {"verOfs11", &G::verOfs11, 0, kVerOfs101[11]},
    {"verOfs12", &G::verOfs12, 0, kVerOfs101[12]},

#define GAME_ADDR(name, v10, v101) {#name, &G::name, v10, v101},
#define GAME_BLOCK(name, v10, v101, ...) GAME_ADDR(name, v10, v101)
#define GAME_ADDR_IN(array, index, v10, v101) \
  {#array "[" #index "]", element(&G::array, index), v10, v101},
#define GAME_BLOCK_IN(array, index, v10, v101, ...) GAME_ADDR_IN(array, index, v10, v101)
#include "game/addrtable.h"
};

// The members that hold their 1.0 address before the first ChangeVersion (the others 0 but
// playerPedAddr, which starts at the other pointer to the player's ped).
constexpr Addr GameAddrs::*kOneZeroAtStart[] = {
    &G::playerPedAltAddr, &G::playerVehAddr,    &G::posEntityAddr,    &G::cheatCountAddr,
    &G::cheatUsedAddr,    &G::infRunAddr,       &G::clockCodeAddr,    &G::bulletproofAddrA,
    &G::bulletproofAddrB, &G::infNitroAddrA,    &G::infNitroAddrB,    &G::explodeAddr,
    &G::healthHookAddr,   &G::healthCaveAddr,   &G::healthFlagAddr,
};

// A 16-bit member keeps only the low 16 bits of value, so a caller that can pass wider values must
// check first, as setAddrMemberByName does.
constexpr void store(GameAddrs& set, const Member& member, std::uint32_t value) {
  std::visit(Overloaded{
                 [&](bool G::*m) { set.*m = value != 0; },
                 [&](std::uint16_t G::*m) { set.*m = static_cast<std::uint16_t>(value); },
                 [&](std::uint32_t G::*m) { set.*m = value; },
                 [&](Element<4> e) { (set.*e.array)[e.index] = value; },
                 [&](Element<25> e) { (set.*e.array)[e.index] = value; },
             },
             member);
}

// The set starts zeroed, so any member that no row names stays 0 in both versions.
constexpr GameAddrs buildForVersion(bool v101) {
  GameAddrs set{};
  for (const Row& row : kRows) store(set, row.member, v101 ? row.v101 : row.v10);
  return set;
}

// Only the listed members get their 1.0 values, and everything else stays 0. playerPedAddr must be
// read after the loop, because kPlayerPedAltAddr resolves to the playerPedAltAddr just copied in.
constexpr GameAddrs buildInitial() {
  const GameAddrs oneZero = buildForVersion(false);
  GameAddrs set{};
  for (Addr GameAddrs::*member : kOneZeroAtStart) set.*member = oneZero.*member;
  set.playerPedAddr = set.at(kPlayerPedAltAddr);
  return set;
}

// Linear search; the first row with the name wins, and an unknown name gives nullptr.
const Row* findRow(std::string_view name) {
  for (const Row& row : kRows)
    if (row.name == name) return &row;
  return nullptr;
}

// The value of a member and the largest value it can hold.
struct Numeric {
  std::uint64_t value = 0;
  std::uint64_t max = 0;
};

// max lets a writer reject a value before store truncates it: 1 for bool, 0xFFFF for the 16-bit
// offsets, 0xFFFFFFFF otherwise.
Numeric readMember(const GameAddrs& set, const Member& member) {
  return std::visit(
      Overloaded{
          [&](bool G::*m) { return Numeric{set.*m ? 1u : 0u, 1}; },
          [&](std::uint16_t G::*m) { return Numeric{set.*m, 0xFFFF}; },
          [&](std::uint32_t G::*m) { return Numeric{set.*m, 0xFFFFFFFF}; },
          [&](Element<4> e) { return Numeric{(set.*e.array)[e.index], 0xFFFFFFFF}; },
          [&](Element<25> e) { return Numeric{(set.*e.array)[e.index], 0xFFFFFFFF}; },
      },
      member);
}

}  // namespace

// constinit requires buildInitial to be evaluated at compile time, so any throw in the table
// building fails the build.
constinit GameAddrs gameAddrs = buildInitial();
VersionUnit versionUnit;
VersionHooks versionHooks;

GameAddrs addrsForVersion(bool v101) { return buildForVersion(v101); }

GameAddrs initialAddrs() { return buildInitial(); }

std::string versionCaption(bool v101, bool samp) {
  if (v101) return "v1.01";
  return samp ? "v1.0 SA-MP" : "v1.0";
}

// Either hook may be empty and is then skipped. The caption reads sampMode, so the caller sets it
// first.
void ChangeVersion(bool v101) {
  gameAddrs = addrsForVersion(v101);
  if (versionHooks.versionLabel) versionHooks.versionLabel(versionCaption(v101, sampMode));
  // Hot Coffee and Maximal Girl Excitement work only with 1.0.
  if (versionHooks.oneZeroOnlyRows) versionHooks.oneZeroOnlyRows(!v101);
  wndTitle = sampMode ? kTitleSamp : kTitleSingle;
}

namespace {
// The table's moved and pair rows as named VersionedAddr values, in table order, for
// fixed::everyRow.
constexpr fixed::NamedAddr kBesideTheSet[] = {
#define GAME_MOVED(name, v10, ofs) {#name, {v10, VerOfs::ofs}},
#define GAME_MOVED_IN(array, index, v10, ofs) {#array "[" #index "]", {v10, VerOfs::ofs}},
#define GAME_PAIR(name, v10, v101) {#name, {v10, v101}},
#include "game/addrtable.h"
};
}  // namespace

std::span<const fixed::NamedAddr> fixed::everyRow() { return kBesideTheSet; }

// On an unknown name, value is left unchanged and false is returned. A bool member reads as 0 or
// 1.
bool addrMemberByName(const GameAddrs& set, std::string_view name, std::uint64_t& value) {
  const Row* row = findRow(name);
  if (!row) return false;
  value = readMember(set, row->member).value;
  return true;
}

// For example, "verOfs0" with 0x10000 exceeds 0xFFFF and returns false, and "gameVersion" with 2
// exceeds 1. Past that check, the cast to 32 bits loses nothing.
bool setAddrMemberByName(GameAddrs& set, std::string_view name, std::uint64_t value) {
  const Row* row = findRow(name);
  if (!row) return false;
  // A value the member cannot hold changes nothing.
  if (value > readMember(set, row->member).max) return false;
  store(set, row->member, static_cast<std::uint32_t>(value));
  return true;
}

}  // namespace quarnel
