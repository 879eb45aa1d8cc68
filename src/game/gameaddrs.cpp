#include "game/gameaddrs.h"

#include <limits>
#include <type_traits>
#include <variant>

#include "game/gamecode.h"
#include "game/overloaded.h"
#include "game/x86code.h"

namespace quarnel {

namespace {

using CodeBytes = std::span<const std::uint8_t>;

// 1.01 moved the player, camera and world data by this much; most of those members are
// their 1.0 address plus it.
constexpr std::uint16_t kDataShift101 = 0x2680;
constexpr Addr shifted(Addr oneZero) { return oneZero + kDataShift101; }

template <std::size_t N>
struct Element {
  std::array<Addr, N> GameAddrs::*array;
  std::size_t index;
};

using Member = std::variant<bool GameAddrs::*, std::uint16_t GameAddrs::*,
                            std::uint32_t GameAddrs::*, Element<4>, Element<25>,
                            CodeBytes GameAddrs::*>;

// One version's value of a member: a number, or the patch bytes for the pointer members.
struct Cell {
  std::uint32_t number = 0;
  CodeBytes bytes{};
  constexpr Cell(std::uint32_t n) : number(n) {}
  template <std::size_t N>
  constexpr Cell(const std::array<std::uint8_t, N>& b) : bytes(b) {}
};

// What a member holds before the first ChangeVersion.
enum class Start : std::uint8_t { zero, oneZero, altPlayerPed };

struct Row {
  std::string_view name;
  Member member;
  Cell v10, v101;
  Start start = Start::zero;
};

constexpr Element<4> recruitA(std::size_t i) { return {&GameAddrs::recruitAddrA, i}; }
constexpr Element<4> recruitB(std::size_t i) { return {&GameAddrs::recruitAddrB, i}; }
constexpr Element<25> hud(std::size_t i) { return {&GameAddrs::hudVarAddr, i}; }
constexpr Addr kHud10 = 0x857590, kHud101 = 0x8576B0;  // 25 floats, 4 bytes apart

using G = GameAddrs;
using S = Start;

constexpr Row kRows[] = {
    {"gameVersion", &G::gameVersion, 0u, 1u},

    {"verOfs0", &G::verOfs0, 0u, kDataShift101},
    {"verOfs1", &G::verOfs1, 0u, 0x80u},
    {"verOfs2", &G::verOfs2, 0u, 0x27C0u},
    {"verOfs3", &G::verOfs3, 0u, 0x1000u},
    {"verOfs4", &G::verOfs4, 0u, 0x820u},
    {"verOfs5", &G::verOfs5, 0u, 0x1038u},
    {"verOfs6", &G::verOfs6, 0u, 0x7D0u},
    {"verOfs7", &G::verOfs7, 0u, 0x4A0u},
    {"verOfs8", &G::verOfs8, 0u, 0x23C8u},
    {"verOfs9", &G::verOfs9, 0u, 0x450u},
    {"verOfs10", &G::verOfs10, 0u, 0x830u},
    {"verOfs11", &G::verOfs11, 0u, 0x67760u},
    {"verOfs12", &G::verOfs12, 0u, 0x6777Du},

    // Player, camera and world data.
    {"playerPedAddr", &G::playerPedAddr, 0xB7CD98u, shifted(0xB7CD98), S::altPlayerPed},
    {"playerVehAddr", &G::playerVehAddr, 0xBA18FCu, shifted(0xBA18FC), S::oneZero},
    {"posEntityAddr", &G::posEntityAddr, 0xB6F3B8u, shifted(0xB6F3B8), S::oneZero},
    {"camHeadingAddr", &G::camHeadingAddr, 0xB6F258u, shifted(0xB6F258)},
    {"camPitchAddr", &G::camPitchAddr, 0xB6F248u, shifted(0xB6F248)},
    {"cheatCountAddr", &G::cheatCountAddr, 0xB79044u, shifted(0xB79044), S::oneZero},
    {"cheatUsedAddr", &G::cheatUsedAddr, 0x96918Cu, shifted(0x96918C), S::oneZero},
    {"radarBlipsAddr", &G::radarBlipsAddr, 0xBA8714u, shifted(0xBA8714)},
    {"gravityAddr", &G::gravityAddr, 0x863984u, 0x8649ACu},

    // Game code sites that cheats patch or hook.
    {"oneHitKillAddr", &G::oneHitKillAddr, 0x4B331Fu, 0x4B339Fu},
    {"megaPunchAddr", &G::megaPunchAddr, 0x4B3E23u, 0x4B3EA3u},
    {"infRunAddr", &G::infRunAddr, 0x60A5AAu, 0x60ADCAu, S::oneZero},
    {"clockCodeAddr", &G::clockCodeAddr, 0x52CF53u, 0x4BC303u, S::oneZero},
    {"bulletproofAddrA", &G::bulletproofAddrA, 0x6A7682u, 0x6A7EA2u, S::oneZero},
    {"bulletproofAddrB", &G::bulletproofAddrB, 0x6D7CCEu, 0x6D84FEu, S::oneZero},
    {"infNitroAddrA", &G::infNitroAddrA, 0x6A3FFAu, 0x6A481Au, S::oneZero},
    {"infNitroAddrB", &G::infNitroAddrB, 0x6A3FB9u, 0x6A47D9u, S::oneZero},
    {"explodeAddr", &G::explodeAddr, 0x6D8061u, 0x6D8891u, S::oneZero},
    {"taxiNitroAddr", &G::taxiNitroAddr, 0x6B199Au, 0x6B21BAu},
    {"accuracyAddr", &G::accuracyAddr, 0x62A4DEu, 0x62ACFEu},
    {"recruitAddrA[1]", recruitA(1), 0x5E8C5Fu, 0x4E0260u},
    {"recruitAddrA[2]", recruitA(2), 0x5E8C16u, 0x4E01ABu},
    {"recruitAddrA[3]", recruitA(3), 0x5E8C3Fu, 0x4E0214u},
    {"recruitAddrB[1]", recruitB(1), 0x5E8C68u, 0x4E0273u},
    {"recruitAddrB[2]", recruitB(2), 0x5E8C1Fu, 0x4E01CAu},
    {"recruitAddrB[3]", recruitB(3), 0x5E8C48u, 0x4E022Bu},
    {"healthHookAddr", &G::healthHookAddr, 0x58929Eu, 0x589A6Eu, S::oneZero},
    {"camAlignAddrA", &G::camAlignAddrA, 0x5227C7u, 0x522C67u},
    {"camAlignAddrB", &G::camAlignAddrB, 0x5225DDu, 0x522A7Du},
    {"camDistTestAddr", &G::camDistTestAddr, 0x528B3Du, 0x528FDDu},
    {"camDistCodeBAddr", &G::camDistCodeBAddr, 0x528FDDu, 0x52947Du},
    {"targetHookAddr", &G::targetHookAddr, 0x583DA4u, 0x499495u},
    {"caveHookAddr", &G::caveHookAddr, 0x542FC5u, 0x543465u},
    {"caveByteAddr", &G::caveByteAddr, 0x542F49u, 0x5433E9u},
    {"spawnHookAddr", &G::spawnHookAddr, 0x53BF9Cu, 0x53C43Cu},
    {"carryCodeAddr", &G::carryCodeAddr, 0x5E7ED6u, 0x5E86F6u},
    {"attachCodeAddr", &G::attachCodeAddr, 0x60D869u, 0x541962u},

    // Free game memory the trainer keeps its code blocks, switches and variables in.
    {"healthCaveAddr", &G::healthCaveAddr, 0x8E2F2Fu, 0x857730u, S::oneZero},
    {"healthFlagAddr", &G::healthFlagAddr, 0x8E2F2Cu, 0x85772Du, S::oneZero},
    {"caveAddr", &G::caveAddr, 0x857460u, 0x85759Du},
    {"flyZAddr", &G::flyZAddr, 0x857454u, 0x857591u},
    {"eatFlagAddr", &G::eatFlagAddr, 0x857458u, 0x857595u},
    {"spookFlagAddr", &G::spookFlagAddr, 0x857459u, 0x857596u},
    {"pimpFlagAddr", &G::pimpFlagAddr, 0x85745Au, 0x857597u},
    {"killAimFlagAddr", &G::killAimFlagAddr, 0x85745Bu, 0x857598u},
    {"rcFuelFlagAddr", &G::rcFuelFlagAddr, 0x85745Cu, 0x857599u},
    {"noeFlagAddr", &G::noeFlagAddr, 0x85745Du, 0x85759Au},
    {"flyFlagAddr", &G::flyFlagAddr, 0x85745Eu, 0x85759Bu},
    {"camDistVehAddr", &G::camDistVehAddr, 0x857541u, 0x8576A1u},
    {"camDistFootAddr", &G::camDistFootAddr, 0x857545u, 0x8576A5u},
    {"camDistCaveAAddr", &G::camDistCaveAAddr, 0x857551u, 0x8576ABu},
    {"camDistCaveBAddr", &G::camDistCaveBAddr, 0x857565u, 0x8576C1u},
    {"handlingAddr", &G::handlingAddr, 0x857575u, 0x8576A9u},
    {"targetCaveAddr", &G::targetCaveAddr, 0x857580u, 0x857777u},
    {"hudVarAddr[0]", hud(0), kHud10 + 4 * 0, kHud101 + 4 * 0},
    {"hudVarAddr[1]", hud(1), kHud10 + 4 * 1, kHud101 + 4 * 1},
    {"hudVarAddr[2]", hud(2), kHud10 + 4 * 2, kHud101 + 4 * 2},
    {"hudVarAddr[3]", hud(3), kHud10 + 4 * 3, kHud101 + 4 * 3},
    {"hudVarAddr[4]", hud(4), kHud10 + 4 * 4, kHud101 + 4 * 4},
    {"hudVarAddr[5]", hud(5), kHud10 + 4 * 5, kHud101 + 4 * 5},
    {"hudVarAddr[6]", hud(6), kHud10 + 4 * 6, kHud101 + 4 * 6},
    {"hudVarAddr[7]", hud(7), kHud10 + 4 * 7, kHud101 + 4 * 7},
    {"hudVarAddr[8]", hud(8), kHud10 + 4 * 8, kHud101 + 4 * 8},
    {"hudVarAddr[9]", hud(9), kHud10 + 4 * 9, kHud101 + 4 * 9},
    {"hudVarAddr[10]", hud(10), kHud10 + 4 * 10, kHud101 + 4 * 10},
    {"hudVarAddr[11]", hud(11), kHud10 + 4 * 11, kHud101 + 4 * 11},
    {"hudVarAddr[12]", hud(12), kHud10 + 4 * 12, kHud101 + 4 * 12},
    {"hudVarAddr[13]", hud(13), kHud10 + 4 * 13, kHud101 + 4 * 13},
    {"hudVarAddr[14]", hud(14), kHud10 + 4 * 14, kHud101 + 4 * 14},
    {"hudVarAddr[15]", hud(15), kHud10 + 4 * 15, kHud101 + 4 * 15},
    {"hudVarAddr[16]", hud(16), kHud10 + 4 * 16, kHud101 + 4 * 16},
    {"hudVarAddr[17]", hud(17), kHud10 + 4 * 17, kHud101 + 4 * 17},
    {"hudVarAddr[18]", hud(18), kHud10 + 4 * 18, kHud101 + 4 * 18},
    {"hudVarAddr[19]", hud(19), kHud10 + 4 * 19, kHud101 + 4 * 19},
    {"hudVarAddr[20]", hud(20), kHud10 + 4 * 20, kHud101 + 4 * 20},
    {"hudVarAddr[21]", hud(21), kHud10 + 4 * 21, kHud101 + 4 * 21},
    {"hudVarAddr[22]", hud(22), kHud10 + 4 * 22, kHud101 + 4 * 22},
    {"hudVarAddr[23]", hud(23), kHud10 + 4 * 23, kHud101 + 4 * 23},
    {"hudVarAddr[24]", hud(24), kHud10 + 4 * 24, kHud101 + 4 * 24},
    {"freezeFlagAddr", &G::freezeFlagAddr, 0x857595u, 0x8576B2u},
    {"frozenEntAddr", &G::frozenEntAddr, 0x857597u, 0x8576B3u},
    {"frozenPosAddr", &G::frozenPosAddr, 0x85759Bu, 0x8576B7u},
};

// 1 version flag, 13 offsets, 82 addresses.
static_assert(std::size(kRows) == 1 + 13 + 82);

// An address of the table above at compile time, so that code bytes aimed at the table's
// sites and blocks are computed from the very same numbers. A misspelt name does not compile.
constexpr Addr column(std::string_view name, bool v101) {
  for (const Row& row : kRows)
    if (row.name == name) return (v101 ? row.v101 : row.v10).number;
  throw "no such address row";
}

constexpr Addr at10(std::string_view name) { return column(name, false); }
constexpr Addr at101(std::string_view name) { return column(name, true); }

// The camera-distance cheat jumps from the game's store of a distance (6 bytes) into a block
// of ours, which loads our distance, does the store the jump replaced and jumps back behind
// it. The first 1.0 jump has its NOP in front, the others behind.
constexpr Code<6> camDistCodeF =
    concat(nops<1>(), jmpRel32(at10("camDistTestAddr") + 1, at10("camDistCaveAAddr")));
constexpr Code<6> camDistCodeI = jmpPadded<6>(at101("camDistTestAddr"), at101("camDistCaveAAddr"));
constexpr Code<6> camDistCodeA = jmpPadded<6>(at10("camDistCodeBAddr"), at10("camDistCaveBAddr"));
constexpr Code<6> camDistCodeD =
    jmpPadded<6>(at101("camDistCodeBAddr"), at101("camDistCaveBAddr"));

template <std::size_t N>
constexpr Code<16> camDistBlock(bool v101, std::string_view block, std::string_view distance,
                                const Code<N>& store, std::string_view site) {
  const Addr at = column(block, v101);
  const Addr back = column(site, v101) + static_cast<Addr>(N);
  constexpr Addr kLoadAndStore = 5 + N;  // mov eax, [distance]; the game's store
  return concat(Code<1>{0xA1}, le32(column(distance, v101)), store,
                jmpRel32(at + kLoadAndStore, back));
}
constexpr Code<16> camDistCodeH = camDistBlock(false, "camDistCaveAAddr", "camDistVehAddr",
                                               origcode::camDistCodeG, "camDistTestAddr");
constexpr Code<16> camDistCodeJ = camDistBlock(true, "camDistCaveAAddr", "camDistVehAddr",
                                               origcode::camDistCodeG, "camDistTestAddr");
constexpr Code<16> camDistCodeC = camDistBlock(false, "camDistCaveBAddr", "camDistFootAddr",
                                               origcode::camDistCodeB, "camDistCodeBAddr");
constexpr Code<16> camDistCodeE = camDistBlock(true, "camDistCaveBAddr", "camDistFootAddr",
                                               origcode::camDistCodeB, "camDistCodeBAddr");

// Code bytes written over the game's code by the two camera cheats.
constexpr Row kCodeRows[] = {
    {"camDistPatch1", &G::camDistPatch1, camDistCodeF, camDistCodeI},
    {"camDistPatch2", &G::camDistPatch2, camDistCodeH, camDistCodeJ},
    {"camDistPatch3", &G::camDistPatch3, camDistCodeA, camDistCodeD},
    {"camDistPatch4", &G::camDistPatch4, camDistCodeC, camDistCodeE},
    {"camAlignPatch1", &G::camAlignPatch1, patchcode::camAlignCodeA, patchcode::camAlignCodeC},
    {"camAlignPatch2", &G::camAlignPatch2, patchcode::camAlignCodeB, patchcode::camAlignCodeD},
};
static_assert(std::size(kCodeRows) == 6);

constexpr void store(GameAddrs& set, const Member& member, const Cell& cell) {
  std::visit(Overloaded{
                 [&](bool G::*m) { set.*m = cell.number != 0; },
                 [&](std::uint16_t G::*m) { set.*m = static_cast<std::uint16_t>(cell.number); },
                 [&](std::uint32_t G::*m) { set.*m = cell.number; },
                 [&](Element<4> e) { (set.*e.array)[e.index] = cell.number; },
                 [&](Element<25> e) { (set.*e.array)[e.index] = cell.number; },
                 [&](CodeBytes G::*m) { set.*m = cell.bytes; },
             },
             member);
}

constexpr GameAddrs buildForVersion(bool v101) {
  GameAddrs set{};
  for (const Row& row : kRows) store(set, row.member, v101 ? row.v101 : row.v10);
  for (const Row& row : kCodeRows) store(set, row.member, v101 ? row.v101 : row.v10);
  return set;
}

constexpr GameAddrs buildInitial() {
  GameAddrs set{};
  for (const Row& row : kRows) {
    if (row.start == Start::oneZero) store(set, row.member, row.v10);
    if (row.start == Start::altPlayerPed) store(set, row.member, set.at(kPlayerPedAltAddr));
  }
  return set;
}

const Row* findRow(std::string_view name) {
  for (const Row& row : kRows)
    if (row.name == name) return &row;
  return nullptr;
}

// The numeric value of a member and the largest value it can hold; patch pointers have none.
struct Numeric {
  std::uint64_t value = 0;
  std::uint64_t max = 0;
  bool numeric = true;
};

Numeric readMember(const GameAddrs& set, const Member& member) {
  return std::visit(
      Overloaded{
          [&](bool G::*m) { return Numeric{set.*m ? 1u : 0u, 1}; },
          [&](std::uint16_t G::*m) { return Numeric{set.*m, 0xFFFF}; },
          [&](std::uint32_t G::*m) { return Numeric{set.*m, 0xFFFFFFFF}; },
          [&](Element<4> e) { return Numeric{(set.*e.array)[e.index], 0xFFFFFFFF}; },
          [&](Element<25> e) { return Numeric{(set.*e.array)[e.index], 0xFFFFFFFF}; },
          [&](CodeBytes G::*) { return Numeric{0, 0, false}; },
      },
      member);
}

}  // namespace

constinit GameAddrs gameAddrs = buildInitial();
VersionUnit versionUnit;
VersionHooks versionHooks;

GameAddrs addrsForVersion(bool v101) { return buildForVersion(v101); }

GameAddrs initialAddrs() { return buildInitial(); }

std::string versionCaption(bool v101, bool samp) {
  if (v101) return "v1.01";
  return samp ? "v1.0 SA-MP" : "v1.0";
}

void ChangeVersion(bool v101) {
  gameAddrs = addrsForVersion(v101);
  if (versionHooks.versionLabel) versionHooks.versionLabel(versionCaption(v101, sampMode));
  // Hot Coffee and Maximal Girl Excitement work only with 1.0.
  if (versionHooks.oneZeroOnlyRows) versionHooks.oneZeroOnlyRows(!v101);
  wndTitle = sampMode ? kTitleSamp : kTitleSingle;
}

bool addrMemberByName(const GameAddrs& set, std::string_view name, std::uint64_t& value) {
  const Row* row = findRow(name);
  if (!row) return false;
  const Numeric n = readMember(set, row->member);
  if (!n.numeric) return false;
  value = n.value;
  return true;
}

bool setAddrMemberByName(GameAddrs& set, std::string_view name, std::uint64_t value) {
  const Row* row = findRow(name);
  if (!row) return false;
  const Numeric n = readMember(set, row->member);
  if (!n.numeric || value > n.max) return false;  // a value the member cannot hold changes nothing
  store(set, row->member, Cell{static_cast<std::uint32_t>(value)});
  return true;
}

}  // namespace quarnel
