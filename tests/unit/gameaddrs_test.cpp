/*
 * Pins every GameAddrs member to hand-written values for three states: the 1.0 column, the 1.01
 * column, and the start values that hold before any version change. Each row of kGolden pairs a
 * member's spelled name with a getter, so one table drives several checks. It checks
 * addrsForVersion, initialAddrs, the global as copied at static initialisation, ChangeVersion, the
 * generated assembler definitions and name-based reads and writes. Addresses kept outside the set
 * are checked against a separate text transcription. ChangeVersionTest saves the globals that
 * ChangeVersion writes and puts them back after each test, so tests can run in any order.
 */
#include "game/gameaddrs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <span>
#include <string>
#include <vector>

#include "x86/game_code.h"

namespace quarnel {
namespace {

// Read during this file's static initialisation: the set must already hold its start values.
const GameAddrs kSetSeenAtStaticInit = gameAddrs;

using Getter = std::uint64_t (*)(const GameAddrs&);

// One member read straight from the struct, with its expected 1.0, 1.01 and start values.
struct Golden {
  // The member expression as written, e.g. "hudVarAddr[3]". It is the failure label and also the
  // key passed to addrMemberByName and setAddrMemberByName, so it must match the spelling those
  // functions accept.
  const char* name;
  Getter get;
  // A 0 in v101 marks a member with no place in 1.01, and the definitions test emits no _101
  // symbol for it. A 0 in start means the member stays zero until the first version change.
  std::uint64_t v10, v101, start;
};

// Expands to two initialisers: the stringised member and a captureless lambda that converts to
// Getter. Widening each member to uint64_t lets bytes, offsets and the bool flag be compared by
// one EXPECT_EQ.
#define MEMBER(m) #m, [](const GameAddrs& a) -> std::uint64_t { return a.m; }

// Transcribed by hand from the address tables; 1.01 values written out, not computed.
const std::vector<Golden> kGolden = {
    {MEMBER(gameVersion), 0, 1, 0},
    {MEMBER(verOfs0), 0, 0x2680, 0},
    {MEMBER(verOfs1), 0, 0x80, 0},
    {MEMBER(verOfs2), 0, 0x27C0, 0},
    {MEMBER(verOfs3), 0, 0x1000, 0},
    {MEMBER(verOfs4), 0, 0x820, 0},
    {MEMBER(verOfs5), 0, 0x1038, 0},
    {MEMBER(verOfs6), 0, 0x7D0, 0},
    {MEMBER(verOfs7), 0, 0x4A0, 0},
    {MEMBER(verOfs8), 0, 0x23C8, 0},
    {MEMBER(verOfs9), 0, 0x450, 0},
    {MEMBER(verOfs10), 0, 0x830, 0},
    {MEMBER(verOfs11), 0, 0x67760, 0},
    {MEMBER(verOfs12), 0, 0x6777D, 0},

    {MEMBER(playerPedAddr), 0xB7CD98, 0xB7F418, 0xB6F5F0},
    {MEMBER(playerPedAltAddr), 0xB6F5F0, 0xB71C70, 0xB6F5F0},
    {MEMBER(playerVehAddr), 0xBA18FC, 0xBA3F7C, 0xBA18FC},
    {MEMBER(posEntityAddr), 0xB6F3B8, 0xB71A38, 0xB6F3B8},
    {MEMBER(camHeadingAddr), 0xB6F258, 0xB718D8, 0},
    {MEMBER(camPitchAddr), 0xB6F248, 0xB718C8, 0},
    {MEMBER(cheatCountAddr), 0xB79044, 0xB7B6C4, 0xB79044},
    {MEMBER(cheatUsedAddr), 0x96918C, 0x96B80C, 0x96918C},
    {MEMBER(radarBlipsAddr), 0xBA8714, 0xBAAD94, 0},
    {MEMBER(gravityAddr), 0x863984, 0x8649AC, 0},
    {MEMBER(noeHeightAddr), 0xA50E84, 0xA53504, 0},
    {MEMBER(rcFuelAddr), 0xA48A4B, 0xA4B0CB, 0},
    {MEMBER(pimpValueAddrA), 0xA48A40, 0xA4B0C0, 0},
    {MEMBER(pimpValueAddrB), 0xA489E4, 0xA4B064, 0},
    {MEMBER(pimpValueAddrC), 0xA48AB0, 0xA4B130, 0},
    {MEMBER(spookAddrA), 0xA50A78, 0xA530F8, 0},
    {MEMBER(spookAddrB), 0xA51344, 0xA539C4, 0},
    {MEMBER(eatValueAddr), 0xA4A3E8, 0xA4CA68, 0},

    {MEMBER(oneHitKillAddr), 0x4B331F, 0x4B339F, 0},
    {MEMBER(megaPunchAddr), 0x4B3E23, 0x4B3EA3, 0},
    {MEMBER(infRunAddr), 0x60A5AA, 0x60ADCA, 0x60A5AA},
    {MEMBER(clockCodeAddr), 0x52CF53, 0x4BC303, 0x52CF53},
    {MEMBER(bulletproofAddrA), 0x6A7682, 0x6A7EA2, 0x6A7682},
    {MEMBER(bulletproofAddrB), 0x6D7CCE, 0x6D84FE, 0x6D7CCE},
    {MEMBER(infNitroAddrA), 0x6A3FFA, 0x6A481A, 0x6A3FFA},
    {MEMBER(infNitroAddrB), 0x6A3FB9, 0x6A47D9, 0x6A3FB9},
    {MEMBER(explodeAddr), 0x6D8061, 0x6D8891, 0x6D8061},
    {MEMBER(taxiNitroAddr), 0x6B199A, 0x6B21BA, 0},
    {MEMBER(accuracyAddr), 0x62A4DE, 0x62ACFE, 0},
    {MEMBER(recruitAddrA[1]), 0x5E8C5F, 0x4E0260, 0},
    {MEMBER(recruitAddrA[2]), 0x5E8C16, 0x4E01AB, 0},
    {MEMBER(recruitAddrA[3]), 0x5E8C3F, 0x4E0214, 0},
    {MEMBER(recruitAddrB[1]), 0x5E8C68, 0x4E0273, 0},
    {MEMBER(recruitAddrB[2]), 0x5E8C1F, 0x4E01CA, 0},
    {MEMBER(recruitAddrB[3]), 0x5E8C48, 0x4E022B, 0},
    {MEMBER(healthHookAddr), 0x58929E, 0x589A6E, 0x58929E},
    {MEMBER(camAlignAddrA), 0x5227C7, 0x522C67, 0},
    {MEMBER(camAlignAddrB), 0x5225DD, 0x522A7D, 0},
    {MEMBER(camDistTestAddr), 0x528B3D, 0x528FDD, 0},
    {MEMBER(camDistCodeBAddr), 0x528FDD, 0x52947D, 0},
    {MEMBER(targetHookAddr), 0x583DA4, 0x499495, 0},
    {MEMBER(caveHookAddr), 0x542FC5, 0x543465, 0},
    {MEMBER(caveByteAddr), 0x542F49, 0x5433E9, 0},
    {MEMBER(spawnHookAddr), 0x53BF9C, 0x53C43C, 0},
    {MEMBER(playerTableAddr), 0xB7D0B8, 0, 0},  // the multiplayer client's: 1.0 only
    {MEMBER(vehiclePoolAddr), 0xB74494, 0, 0},
    {MEMBER(spawnCreateAddr), 0x43A0B0, 0x43A130, 0},
    {MEMBER(spawnHookDataAddr), 0xB7CB48, 0xB7F1C8, 0},
    {MEMBER(spawnCaveAddr), 0x4ABB64, 0x4ABBE4, 0},
    {MEMBER(spawnRequestAddr), 0x1301000, 0x1301000, 0},
    {MEMBER(carryCodeAddr), 0x5E7ED6, 0x5E86F6, 0},
    {MEMBER(attachCodeAddr), 0x60D869, 0x541962, 0},
    {MEMBER(jumpMulAddr), 0x679C52, 0x67A472, 0},
    {MEMBER(bikeJumpMulAddr), 0x6C043F, 0x6C0C5F, 0},
    {MEMBER(handlingOperandAddr), 0x6B286C, 0x6B308C, 0},

    {MEMBER(healthCaveAddr), 0x8E2F2F, 0x857730, 0x8E2F2F},
    {MEMBER(healthFlagAddr), 0x8E2F2C, 0x85772D, 0x8E2F2C},
    {MEMBER(caveAddr), 0x857460, 0x85759D, 0},
    {MEMBER(flyZAddr), 0x857454, 0x857591, 0},
    {MEMBER(eatFlagAddr), 0x857458, 0x857595, 0},
    {MEMBER(spookFlagAddr), 0x857459, 0x857596, 0},
    {MEMBER(pimpFlagAddr), 0x85745A, 0x857597, 0},
    {MEMBER(killAimFlagAddr), 0x85745B, 0x857598, 0},
    {MEMBER(rcFuelFlagAddr), 0x85745C, 0x857599, 0},
    {MEMBER(noeFlagAddr), 0x85745D, 0x85759A, 0},
    {MEMBER(flyFlagAddr), 0x85745E, 0x85759B, 0},
    {MEMBER(camDistVehAddr), 0x857624, 0x857808, 0},
    {MEMBER(camDistFootAddr), 0x857628, 0x85780C, 0},
    {MEMBER(camDistCaveAAddr), 0x85762C, 0x857810, 0},
    {MEMBER(camDistCaveBAddr), 0x85763C, 0x857820, 0},
    {MEMBER(handlingAddr), 0x857664, 0x8576C4, 0},
    {MEMBER(targetCaveAddr), 0x857670, 0x857777, 0},
    {MEMBER(hudVarAddr[0]), 0x8575AC, 0x8577A4, 0},
    {MEMBER(hudVarAddr[1]), 0x8575B0, 0x8577A8, 0},
    {MEMBER(hudVarAddr[2]), 0x8575B4, 0x8577AC, 0},
    {MEMBER(hudVarAddr[3]), 0x8575B8, 0x8577B0, 0},
    {MEMBER(hudVarAddr[4]), 0x8575BC, 0x8577B4, 0},
    {MEMBER(hudVarAddr[5]), 0x8575C0, 0x8577B8, 0},
    {MEMBER(hudVarAddr[6]), 0x8575C4, 0x8577BC, 0},
    {MEMBER(hudVarAddr[7]), 0x8575C8, 0x8577C0, 0},
    {MEMBER(hudVarAddr[8]), 0x8575CC, 0x8577C4, 0},
    {MEMBER(hudVarAddr[9]), 0x8575D0, 0x8577C8, 0},
    {MEMBER(hudVarAddr[10]), 0x8575D4, 0x8577CC, 0},
    {MEMBER(hudVarAddr[11]), 0x8575D8, 0x8577D0, 0},
    {MEMBER(hudVarAddr[12]), 0x8575DC, 0x8577D4, 0},
    {MEMBER(hudVarAddr[13]), 0x8575E0, 0x8577D8, 0},
    {MEMBER(hudVarAddr[14]), 0x8575E4, 0x8577DC, 0},
    {MEMBER(hudVarAddr[15]), 0x8575E8, 0x8577E0, 0},
    {MEMBER(hudVarAddr[16]), 0x8575EC, 0x8577E4, 0},
    {MEMBER(hudVarAddr[17]), 0x8575F0, 0x8577E8, 0},
    {MEMBER(hudVarAddr[18]), 0x8575F4, 0x8577EC, 0},
    {MEMBER(hudVarAddr[19]), 0x8575F8, 0x8577F0, 0},
    {MEMBER(hudVarAddr[20]), 0x8575FC, 0x8577F4, 0},
    {MEMBER(hudVarAddr[21]), 0x857600, 0x8577F8, 0},
    {MEMBER(hudVarAddr[22]), 0x857604, 0x8577FC, 0},
    {MEMBER(hudVarAddr[23]), 0x857608, 0x857800, 0},
    {MEMBER(hudVarAddr[24]), 0x85760C, 0x857804, 0},
    {MEMBER(freezeFlagAddr), 0x857610, 0x857714, 0},
    {MEMBER(frozenEntAddr), 0x857612, 0x857715, 0},
    {MEMBER(frozenPosAddr), 0x857616, 0x857719, 0},
    {MEMBER(inVehicleAddr), 0x857611, 0, 0},  // no such byte in 1.01
    {MEMBER(explodeCaveAddr), 0x857650, 0x8576B0, 0},
    {MEMBER(oneHitCaveAddr), 0x8E2F6E, 0x8576D0, 0},
    {MEMBER(camAlignValueAddrA), 0x8E2F60, 0x8E5400, 0},
    {MEMBER(camAlignValueAddrB), 0x8E2F64, 0x8E5404, 0},
    {MEMBER(jumpFactorAddr), 0x5DF905, 0x67A876, 0},
    {MEMBER(bikeJumpFactorAddr), 0x5DF909, 0x67A87A, 0},
    {MEMBER(punchFactorAddr), 0x857668, 0x8E5420, 0},
};

#undef MEMBER

// Hard-codes the row count at 122, so adding or dropping a row without updating this sum fails
// here.
TEST(GameAddrsGolden, CoversEveryMember) {
  // 1 version flag, 13 offsets, 108 addresses.
  EXPECT_EQ(kGolden.size(), 1u + 13u + 108u);
}

TEST(GameAddrsGolden, BothColumnsMatchTheAddressTable) {
  // Runs the 1.0 column first, then 1.01, each against a freshly built set; the global is not
  // involved.
  for (bool v101 : {false, true}) {
    const GameAddrs set = addrsForVersion(v101);
    // On a mismatch the message carries the name, the version and the value actually got, in hex.
    for (const Golden& g : kGolden)
      EXPECT_EQ(g.get(set), v101 ? g.v101 : g.v10)
          << g.name << (v101 ? " (1.01)" : " (1.0)") << std::hex << " got 0x" << g.get(set);
  }
}

// The build makes the assembler's definitions (NAME_10, NAME_101) from the text of the address
// table; the generated header lists them. They are exactly the set's addresses: both versions
// of every address member, none for a version without such a place, nothing else.
TEST(GameAddrsGolden, AssemblerDefinitionsAreTheAddressesOfTheSet) {
  // Rebuilds the expected symbol table from kGolden alone, so the generated header and the hand
  // table must agree in both directions.
  std::map<std::string, std::uint64_t> expected;
  for (const Golden& g : kGolden) {
    std::string symbol = g.name;
    // The version flag and the verOfs offsets are not addresses and get no assembler symbol.
    if (symbol == "gameVersion" || symbol.starts_with("verOfs")) continue;
    std::erase(symbol, '[');  // hudVarAddr[3] is hudVarAddr3_10
    std::erase(symbol, ']');
    // A zero column yields no symbol; e.g. inVehicleAddr gives only inVehicleAddr_10.
    if (g.v10 != 0) expected[symbol + "_10"] = g.v10;
    if (g.v101 != 0) expected[symbol + "_101"] = g.v101;
  }
  std::map<std::string, std::uint64_t> generated;
  for (const x86::Definition& d : x86::definitions) {
    SCOPED_TRACE(std::string(d.symbol));
    // emplace returns false in .second when the symbol is already in the map, which catches a
    // symbol listed twice.
    EXPECT_TRUE(generated.emplace(d.symbol, d.value).second) << "defined twice";
    // Its row and version name the member that holds the same value.
    std::uint64_t member = 0;
    // Each definition's row must name a real member in its own version's set, and that member must
    // hold the defined value. ASSERT ends the test at the first row that names nothing.
    ASSERT_TRUE(addrMemberByName(addrsForVersion(d.v101), d.row, member));
    EXPECT_EQ(member, d.value);
  }
  // Map equality fails on a missing symbol, an extra symbol or a differing value alike.
  EXPECT_EQ(generated, expected);
}

// The addresses beside the set (fixed::NAME), transcribed with both versions written out:
// "name | 1.0 | 1.01" a line in golden/beside_set_addrs.txt.
struct BesideGolden {
  std::uint64_t v10, v101;
};

// Parses one row per non-empty line not starting with '#', reading five whitespace-separated
// tokens. If the file cannot be opened the loop never runs and an empty map is returned, which the
// caller rejects.
std::map<std::string, BesideGolden> besideGolden() {
  std::map<std::string, BesideGolden> rows;
  std::ifstream in(std::filesystem::path(QUARNEL_SOURCE_DIR) /
                   "tests/unit/golden/beside_set_addrs.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    std::string name, bar1, v10, bar2, v101;
    cells >> name >> bar1 >> v10 >> bar2 >> v101;
    // An empty v101 means the line had fewer than five tokens; the bars guard against a misplaced
    // column.
    EXPECT_TRUE(bar1 == "|" && bar2 == "|" && !v101.empty()) << line;
    // Both cells are parsed as hex; std::stoull throws on a cell with no hex digits, which fails
    // the test.
    EXPECT_TRUE(rows.emplace(name, BesideGolden{std::stoull(v10, nullptr, 16),
                                                std::stoull(v101, nullptr, 16)})
                    .second)
        << name << " transcribed twice";
  }
  return rows;
}

// Checks both directions: every row of fixed::everyRow has a transcription, and (at the end) every
// transcribed name has a row.
TEST(GameAddrsGolden, EveryAddressBesideTheSetMatchesItsTranscription) {
  const std::map<std::string, BesideGolden> golden = besideGolden();
  ASSERT_FALSE(golden.empty());
  std::set<std::string> rows;
  for (const fixed::NamedAddr& row : fixed::everyRow()) {
    const std::string name(row.name);
    SCOPED_TRACE(name);
    // A name returned twice by everyRow is reported rather than silently compared twice.
    EXPECT_TRUE(rows.insert(name).second) << "two rows";
    const auto g = golden.find(name);
    ASSERT_NE(g, golden.end()) << "not transcribed";
    // row.at is a key into the set's at(), read here from fresh sets of both versions.
    EXPECT_EQ(addrsForVersion(false).at(row.at), g->second.v10) << "1.0";
    EXPECT_EQ(addrsForVersion(true).at(row.at), g->second.v101) << "1.01";
    // Before the first version change a fixed address is its 1.0 address.
    EXPECT_EQ(initialAddrs().at(row.at), g->second.v10) << "start";
  }
  for (const auto& [name, g] : golden) EXPECT_TRUE(rows.contains(name)) << name << ": no row";
}

// The start column, read from initialAddrs rather than from the global, which other tests may have
// changed.
TEST(GameAddrsGolden, StartValuesBeforeTheFirstVersionChange) {
  const GameAddrs set = initialAddrs();
  for (const Golden& g : kGolden)
    EXPECT_EQ(g.get(set), g.start) << g.name << std::hex << " got 0x" << g.get(set);
}

TEST(GameAddrsGolden, GlobalSetHoldsStartValuesDuringStaticInitialisation) {
  // The copy was made during this file's dynamic initialisation, whose order against other files
  // is unspecified. So this holds only if gameAddrs carries its start values whichever file is
  // initialised first.
  for (const Golden& g : kGolden) EXPECT_EQ(g.get(kSetSeenAtStaticInit), g.start) << g.name;
}

TEST(GameAddrsGolden, PlayerPedStartIsTheAlternativePointer) {
  // At start the player pointer equals the alternative pointer, 0xB6F5F0, while the 1.0 column
  // uses 0xB7CD98.
  EXPECT_EQ(initialAddrs().playerPedAddr, 0xB6F5F0u);
  EXPECT_EQ(initialAddrs().at(kPlayerPedAltAddr), 0xB6F5F0u);
}

// Saves and restores the globals ChangeVersion touches, and records the hooks' calls.
class ChangeVersionTest : public ::testing::Test {
 protected:
  // The hooks record each call in order, so a test can check both how many calls ChangeVersion
  // made and what they carried.
  void SetUp() override {
    // Capturing this is only valid while this fixture lives; TearDown restores the saved hooks so
    // no later test calls into a destroyed fixture.
    versionHooks.versionLabel = [this](const std::string& caption) {
      labels.push_back(caption);
    };
    versionHooks.oneZeroOnlyRows = [this](bool enabled) { rowsEnabled.push_back(enabled); };
  }
  void TearDown() override {
    gameAddrs = savedAddrs;
    sampMode = savedSamp;
    wndTitle = savedTitle;
    versionHooks = savedHooks;
  }

  // Default member initialisers run when the fixture is constructed, before SetUp replaces the
  // hooks, so these hold the values that existed before the test.
  GameAddrs savedAddrs = gameAddrs;
  bool savedSamp = sampMode;
  std::string savedTitle = wndTitle;
  VersionHooks savedHooks = versionHooks;
  std::vector<std::string> labels;
  std::vector<bool> rowsEnabled;
};

TEST_F(ChangeVersionTest, LabelTitleAndRowsForEachVersionAndSampMode) {
  struct Case {
    bool v101, samp;
    const char* caption;
    const char* title;
    bool rowsEnabled;
  };
  // The caption gains " SA-MP" only for 1.0, the title depends only on sampMode, and the rows stay
  // enabled only for 1.0.
  const Case cases[] = {
      {false, false, "v1.0", "GTA: San Andreas", true},
      {false, true, "v1.0 SA-MP", "GTA:SA:MP", true},
      {true, false, "v1.01", "GTA: San Andreas", false},
      {true, true, "v1.01", "GTA:SA:MP", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.v101 ? "1.01" : "1.0") + (c.samp ? " samp" : ""));
    // Cleared on each pass so that the expectations below require exactly one hook call per
    // ChangeVersion.
    labels.clear();
    rowsEnabled.clear();
    sampMode = c.samp;
    ChangeVersion(c.v101);
    EXPECT_EQ(labels, std::vector<std::string>{c.caption});
    EXPECT_EQ(rowsEnabled, std::vector<bool>{c.rowsEnabled});
    EXPECT_EQ(wndTitle, c.title);
    // sampMode is an input to ChangeVersion here, so a write to it would break the caption and
    // title of later cases.
    EXPECT_EQ(sampMode, c.samp) << "ChangeVersion must not write sampMode";
    EXPECT_EQ(gameAddrs.gameVersion, c.v101);
    EXPECT_EQ(versionCaption(c.v101, c.samp), c.caption);
  }
}

TEST_F(ChangeVersionTest, SwitchingTo101AndBackDisablesThenEnablesTheOneZeroRows) {
  sampMode = false;
  ChangeVersion(true);
  ChangeVersion(false);
  // The disable call must come before the enable call, matching the order of the two version
  // changes.
  EXPECT_EQ(rowsEnabled, (std::vector<bool>{false, true}));
  EXPECT_EQ(labels, (std::vector<std::string>{"v1.01", "v1.0"}));
}

TEST_F(ChangeVersionTest, FillsTheWholeSetOfTheChosenColumn) {
  // Going 1.01, then 1.0, then 1.01 again shows that each change overwrites every member, not only
  // the ones the previous version left different.
  for (bool v101 : {true, false, true}) {
    ChangeVersion(v101);
    for (const Golden& g : kGolden)
      EXPECT_EQ(g.get(gameAddrs), v101 ? g.v101 : g.v10) << g.name;
  }
}

TEST_F(ChangeVersionTest, RestoresARepointedPlayerPed) {
  ChangeVersion(true);
  // Simulates a retargeted pointer; calling ChangeVersion with the same version must still reload
  // it from the column (1.01: 0xB7F418).
  gameAddrs.playerPedAddr = gameAddrs.at(kPlayerPedAltAddr);  // after a target teleport
  ChangeVersion(true);
  EXPECT_EQ(gameAddrs.playerPedAddr, 0xB7F418u);
}

TEST_F(ChangeVersionTest, WorksWithoutHooks) {
  // With default hooks, ChangeVersion still sets the title and the address set without any
  // recorder in place.
  versionHooks = {};
  sampMode = true;
  ChangeVersion(false);
  EXPECT_EQ(wndTitle, "GTA:SA:MP");
  EXPECT_FALSE(gameAddrs.gameVersion);
  EXPECT_EQ(gameAddrs.playerPedAddr, 0xB7CD98u);
}

TEST(GameAddrsByName, ReadsEveryMemberByItsName) {
  const GameAddrs set = addrsForVersion(true);
  for (const Golden& g : kGolden) {
    // A sentinel that no golden value equals, so a lookup that returned true without writing the
    // output would be caught.
    std::uint64_t value = 0xDEAD;
    ASSERT_TRUE(addrMemberByName(set, g.name, value)) << g.name;
    EXPECT_EQ(value, g.get(set)) << g.name;
  }
}

TEST(GameAddrsByName, WritingANameChangesThatMemberOnly) {
  for (const Golden& target : kGolden) {
    GameAddrs set = addrsForVersion(true);
    const GameAddrs before = set;
    // Both 0 and 1 fit every member, the bool flag included; choosing whichever differs from the
    // current value makes each write visible.
    const std::uint64_t newValue = target.get(before) == 0 ? 1 : 0;  // fits every width
    ASSERT_TRUE(setAddrMemberByName(set, target.name, newValue)) << target.name;
    for (const Golden& g : kGolden) {
      // The rows are compared by address, so only the target row may change; a name mapped to the
      // wrong member, or a write spilling into a neighbour, shows up on another row.
      const std::uint64_t expected = (&g == &target) ? newValue : g.get(before);
      EXPECT_EQ(g.get(set), expected) << "writing " << target.name << " changed " << g.name;
    }
    std::uint64_t readBack = 0xDEAD;
    ASSERT_TRUE(addrMemberByName(set, target.name, readBack));
    EXPECT_EQ(readBack, newValue) << target.name;
  }
}

TEST(GameAddrsByName, FullWidthValuesRoundTrip) {
  // Values at the top of each member's width, e.g. 0xFFFF for the 16-bit verOfs0, must survive a
  // write and a read back unchanged.
  const struct {
    const char* name;
    std::uint64_t value;
  } cases[] = {
      {"verOfs0", 0xFFFF},
      {"verOfs11", 0xFFFFFFFF},
      {"playerPedAddr", 0x12345678},
      {"hudVarAddr[24]", 0xCAFEBABE},
      {"recruitAddrB[3]", 0x80000001},
      {"gameVersion", 1},
  };
  for (const auto& c : cases) {
    // A zero-initialised set, so the read can only return what the write stored.
    GameAddrs set{};
    std::uint64_t value = 0;
    ASSERT_TRUE(setAddrMemberByName(set, c.name, c.value)) << c.name;
    ASSERT_TRUE(addrMemberByName(set, c.name, value)) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
}

TEST(GameAddrsByName, RejectsUnknownNamesAndValuesTooWideWithoutChange) {
  const struct {
    const char* name;
    std::uint64_t value;
  } rejected[] = {
      {"noSuchAddr", 1},
      {"hudVarAddr[25]", 1},
      {"recruitAddrA[0]", 1},
      {"hudVarAddr", 1},
      {"playerpedaddr", 1},
      {"", 1},
      {"verOfs0", 0x10000},
      {"verOfs12", 0x100000000},
      {"playerPedAddr", 0x100000000},
      {"gameVersion", 2},
      {"camDistPatch1", 0},
  };
  for (const auto& r : rejected) {
    GameAddrs set = addrsForVersion(false);
    EXPECT_FALSE(setAddrMemberByName(set, r.name, r.value)) << r.name;
    // After each rejected write the whole set must still match the 1.0 column, so a failed call
    // leaves nothing partly written.
    for (const Golden& g : kGolden) EXPECT_EQ(g.get(set), g.v10) << r.name << " changed " << g.name;
  }
  // A sentinel showing that a failed lookup leaves its output argument untouched.
  std::uint64_t value = 77;
  EXPECT_FALSE(addrMemberByName(addrsForVersion(false), "noSuchAddr", value));
  EXPECT_FALSE(addrMemberByName(addrsForVersion(false), "camAlignPatch2", value));
  EXPECT_EQ(value, 77u);
}

}  // namespace
}  // namespace quarnel
