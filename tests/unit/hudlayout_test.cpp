// The HUD layout file: the six rows that save the running game's layout into "Quarnel_HUD.ini"
// and load it back, the file's text byte for byte, the values it reads (defaults, the zero
// rule, the ranges, the radio station by the screen width, either decimal separator, texts
// that are no numbers) and the round trip into a game started anew.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dispatcher/hud/hudlayout.h"
#include "dispatcher_fixture.h"
#include "platform_decorator.h"

namespace quarnel::test {
namespace {

using namespace dik;

// Where the variables lie (1.0 / 1.01) and the game's entries of the five colours.
Addr varAt(bool v101, int var) { return (v101 ? 0x8577A4 : 0x8575AC) + 4 * var; }
Addr screenWidthAt(bool v101) { return v101 ? 0xC17044 + 0x27C0 : 0xC17044; }
constexpr Addr kStarsColor = 0xBAB244, kHealthColor = 0xBAB22C, kWhiteColor = 0xBAB23C,
               kMoneyColor = 0xBAB230, kStreetColor = 0xBAB238;
constexpr Addr kRadarXSite = 0x5834D4, kRadarYLastSite = 0x58A499;

// The slots of the rows: save 1, 2, 3 and load 1, 2, 3.
constexpr std::uint16_t kSave[] = {0, 332, 334, 335}, kLoad[] = {0, 333, 336, 337};

class HudLayout : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    for (int slot : {1, 2, 3}) {
      bind(kSave[slot], makeHotkey(LControl, static_cast<std::uint8_t>(K1 + slot - 1)));
      bind(kLoad[slot], makeHotkey(LMenu, static_cast<std::uint8_t>(K1 + slot - 1)));
    }
    bind(338, makeHotkey(F8, F8));
  }
  void save(int slot) { pressSlot(kSave[slot]); }
  void load(int slot) { pressSlot(kLoad[slot]); }
  void defaults() { pressSlot(338); }

  std::string file() { return plat::files().readFile(hudFileName()).value_or("<none>"); }
  void putFile(const std::string& text) {
    ASSERT_TRUE(plat::files().writeFile(hudFileName(), text));
  }
  // The text of the help box: the last message shown.
  std::string message() {
    char text[64] = {};
    sim_->game()->memory->read(gameAddrs.at(fixed::helpBoxText), text, sizeof text - 1);
    return text;
  }
  float var(int i, bool v101 = false) { return peek<float>(varAt(v101, i)); }
};

// --- The file's text ----------------------------------------------------------------------------

// After "Position of All Elements by Default" every element counts as moved: all 24 position
// keys in table order, X before Y, then the colours that differ from the game's.
const char kGoldenPoint[] =
    "[1]\r\n"
    "RadarX=45\r\nRadarY=102\r\n"
    "HealthBarX=141\r\nHealthBarY=52.5\r\n"
    "ArmorBarX=94\r\nArmorBarY=48\r\n"
    "ClockX=32\r\nClockY=22\r\n"
    "WeaponIconX=32\r\nWeaponIconY=20\r\n"
    "StarsX=29\r\nStarsY=114\r\n"
    "MoneyX=32\r\nMoneyY=89\r\n"
    "HeightIndicatorX=40\r\nHeightIndicatorY=104\r\n"
    "StreetNameY=104\r\n"
    "VehicleNameX=40\r\nVehicleNameY=104\r\n"
    "MessageY=28\r\n"
    "OxigenBarX=33.2999992370605\r\nOxigenBarY=62\r\n"
    "RadiostationX=800\r\nRadiostationY=22\r\n"
    "StarsColor=-16776961\r\n"
    "HealthBarColor=2132613556\r\n";

TEST_F(HudLayout, SaveWritesTheFileInItsKeyOrderAndFormats) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    sim_->setDecimalSeparator(separator);
    plat::files().deleteFile(hudFileName());
    defaults();
    bind(318, makeHotkey(F6, F6));
    sim_->moveMouse(11, 4, 0);  // the radar to 45, 102
    pressSlot(318);
    poke(varAt(false, 3), 52.5f);
    poke(varAt(false, 20), 33.3f);  // the Single nearest to 33.3
    poke(kStarsColor, std::uint32_t{0xFF0000FF});  // a fourth byte 255: a negative number
    poke(kHealthColor, std::uint32_t{0x7F1D19B4});
    log();
    save(1);
    std::string golden = kGoldenPoint;
    if (separator == ',')
      for (char& c : golden)
        if (c == '.') c = ',';
    EXPECT_EQ(file(), golden);
    EXPECT_EQ(message(), "Save a Position and Color of All Elements");
    const Log lines = log();
    EXPECT_TRUE(has(lines, "file-write Quarnel_HUD.ini " + std::to_string(golden.size())));
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

TEST_F(HudLayout, ANewGameHasNothingToSaveAndItsEmptySlotLoadsNothing) {
  putFile("[2]\r\nRadarX=100\r\n");
  save(2);  // nothing moved, the colours the game's: the section is erased and stays empty
  EXPECT_EQ(file(), "");
  EXPECT_EQ(message(), "Save a Position and Color of All Elements");
  log();
  load(2);
  EXPECT_EQ(message(), "No Saved");
  Log expected{openLine(), closeLine()};
  const Log shownLines = shown("No Saved");
  expected.insert(expected.end(), shownLines.begin(), shownLines.end());
  EXPECT_EQ(log(), expected) << "nothing written into the game";
}

TEST_F(HudLayout, LoadingWithoutAFileSaysNoSavedAndWritesNoFile) {
  log();
  load(3);
  EXPECT_EQ(message(), "No Saved");
  EXPECT_EQ(file(), "<none>");
  for (const std::string& line : log()) EXPECT_EQ(line.find("file-write"), std::string::npos);
}

// A second save keeps only what it finds; the other slots stay as they were.
TEST_F(HudLayout, ASecondSaveKeepsOnlyWhatItFinds) {
  putFile("[3]\r\nMessageY=5\r\n");
  defaults();
  save(1);
  // The radar's operand back to the game's own: no longer moved.
  poke(kRadarXSite, Addr{0x00858B2C});
  poke(kWhiteColor, std::uint32_t{0x80FFFFFF});
  save(1);
  const std::string text = file();
  EXPECT_EQ(text.rfind("[3]\r\nMessageY=5\r\n[1]\r\nHealthBarX=141\r\n", 0), 0u) << text;
  EXPECT_EQ(text.find("Radar"), std::string::npos);
  EXPECT_NE(text.find("AllWhiteTextColor=-2130706433\r\n"), std::string::npos);
}

// The game's reads fail at one address only: the game went away between two reads of a save.
class ReadFailsAt : public PlatformDecorator {
 public:
  ReadFailsAt(sim::SimPlatform& sim, Addr at) : PlatformDecorator(sim), at_(at) {}
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle h, plat::GameAddr a, void* b,
                  std::size_t s, std::size_t* t) override {
    if (a <= at_ && at_ < a + s) return false;
    return PlatformDecorator::readMemory(k, h, a, b, s, t);
  }

 private:
  Addr at_;
};

enum class SaveFault { gameNotOpened, noRead, radioRead, lastColourRead, readOnly, held, diskFull };

// Every way a save can fail leaves the slot's file as it was and claims no save; a file the
// system refuses is reported with the library's error box.
TEST_F(HudLayout, AFailedSaveLeavesTheFileAndShowsNoSave) {
  const std::string before = "[1]\r\nRadarX=100\r\n[2]\r\nMessageY=5\r\n";
  const std::string refusedBox =
      "msgbox \"Quarnel\" \"Unable to write to C:\\\\Quarnel\\\\Quarnel_HUD.ini.\" -> ok";
  struct Case {
    const char* what;
    SaveFault fault;
    bool boxShown;
  };
  const Case cases[] = {
      {"the game cannot be opened", SaveFault::gameNotOpened, false},
      {"no read of the game succeeds", SaveFault::noRead, false},
      {"the radio station's variables cannot be read", SaveFault::radioRead, false},
      {"the last colour cannot be read", SaveFault::lastColourRead, false},
      {"the file is read-only", SaveFault::readOnly, true},
      {"another program holds the file open", SaveFault::held, true},
      {"the disk is full", SaveFault::diskFull, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    defaults();  // every element moved: a save would write them all
    poke(kStarsColor, std::uint32_t{0xFF0000FF});
    putFile(before);
    mainfrm->ShowText("-");
    std::optional<HandleCounter> opens;
    std::optional<FailingReads> noReads;
    std::optional<ReadFailsAt> oneRead;
    switch (c.fault) {
      case SaveFault::gameNotOpened: opens.emplace(*sim_).failOpens = 1; break;
      case SaveFault::noRead: noReads.emplace(*sim_); break;
      case SaveFault::radioRead: oneRead.emplace(*sim_, varAt(false, 23)); break;
      case SaveFault::lastColourRead: oneRead.emplace(*sim_, kStreetColor); break;
      case SaveFault::readOnly: sim_->setReadOnly(hudFileName(), true); break;
      case SaveFault::held: sim_->holdFile(hudFileName(), false); break;
      case SaveFault::diskFull: sim_->setDiskFree(0); break;
    }
    log();
    save(1);
    const Log lines = log();
    opens.reset();
    noReads.reset();
    oneRead.reset();
    sim_->setReadOnly(hudFileName(), false);
    sim_->releaseFile(hudFileName());
    sim_->setDiskFree(std::nullopt);
    EXPECT_EQ(file(), before);
    EXPECT_EQ(message(), "-");
    EXPECT_EQ(has(lines, refusedBox), c.boxShown);
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

// --- Loading ------------------------------------------------------------------------------------

struct LoadCase {
  const char* what;
  const char* section;  // the keys of section "1"
  std::vector<std::pair<int, float>> vars;  // variables and the values they get
};

TEST_F(HudLayout, LoadAppliesDefaultsZeroRuleAndRanges) {
  const LoadCase cases[] = {
      {"zero: the radar's default, the weapon icon's X stays 0, its Y the default",
       "RadarX=0\r\nWeaponIconX=0\r\nWeaponIconY=0\r\n",
       {{0, 40}, {1, 104}, {8, 0}, {9, 20}, {22, 43}}},
      {"beyond the ranges", "RadarX=1000\r\nRadarY=-5\r\nWeaponIconX=-80\r\n",
       {{0, 539}, {1, 83}, {8, -65}, {9, 20}, {22, 43}}},
      {"the second Y follows the weapon icon's", "WeaponIconX=100\r\nWeaponIconY=100\r\n",
       {{8, 100}, {9, 100}, {22, 123}}},
      {"Y-only elements", "StreetNameY=0\r\nMessageY=500\r\n", {{16, 104}, {19, 424}}},
      {"texts that are no finite number give the default",
       "HealthBarX=nan\r\nHealthBarY=inf\r\nArmorBarX=-INF\r\nArmorBarY=NAN\r\n"
       "ClockX=1e39\r\nClockY=abc\r\nMoneyX=\r\nMoneyY= 12x\r\n",
       {{2, 141}, {3, 77}, {4, 94}, {5, 48}, {6, 32}, {7, 22}, {12, 32}, {13, 89}}},
      {"numbers with an exponent, a sign, blanks", "StarsX=1.5E2\r\nStarsY=+20\r\n"
       "OxigenBarX= 70 \r\nOxigenBarY=-0\r\n",
       {{10, 150}, {11, 20}, {20, 70}, {21, 62}}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 25; ++i) poke(varAt(false, i), -1.0f);
    putFile(std::string("[1]\r\n") + c.section);
    load(1);
    EXPECT_EQ(message(), "Load a Position and Color of All Elements");
    for (const auto& [i, value] : c.vars) EXPECT_EQ(var(i), value) << "variable " << i;
  }
}

// A position reads back whichever separator wrote it: one saved under a comma format loads
// under a point format and the other way round.
TEST_F(HudLayout, EitherDecimalSeparatorReadsBack) {
  for (const char user : {'.', ','}) {
    for (const char* text : {"150.5", "150,5"}) {
      SCOPED_TRACE(testing::Message() << text << " under '" << user << "'");
      sim_->setDecimalSeparator(user);
      poke(varAt(false, 2), 0.0f);
      putFile(std::string("[1]\r\nHealthBarX=") + text + "\r\nHealthBarY=77\r\n");
      load(1);
      EXPECT_EQ(var(2), 150.5f);
    }
  }
  // What is no number in either format stays the default.
  putFile("[1]\r\nHealthBarX=150.5.1\r\nHealthBarY=1,5,0\r\n");
  load(1);
  EXPECT_EQ(var(2), 141.0f);
  EXPECT_EQ(var(3), 77.0f);
}

TEST_F(HudLayout, AnElementWithoutItsFirstKeyStaysUntouched) {
  poke(varAt(false, 1), 7.0f);
  poke(varAt(false, 23), std::int32_t{7});
  poke(varAt(false, 24), 7.0f);
  putFile("[1]\r\nRadarY=300\r\nRadiostationY=300\r\nMessageY=9\r\n");
  log();
  load(1);
  EXPECT_EQ(var(1), 7.0f);
  EXPECT_EQ(peek<Addr>(kRadarXSite), 0u) << "not redirected";
  EXPECT_EQ(peek<std::int32_t>(varAt(false, 23)), 7);
  EXPECT_EQ(var(24), 7.0f);
  EXPECT_EQ(var(19), 9.0f);
  // With X and without Y, Y takes its default.
  putFile("[1]\r\nRadarX=300\r\n");
  load(1);
  EXPECT_EQ(var(0), 300.0f);
  EXPECT_EQ(var(1), 104.0f);
  EXPECT_EQ(peek<Addr>(kRadarYLastSite), varAt(false, 1));
}

TEST_F(HudLayout, TheRadioStationLoadsByTheScreenWidth) {
  struct Case {
    const char* x;
    std::int32_t width, expected;
  };
  const Case cases[] = {
      {"0", 800, 800},       {"5000", 800, 1158}, {"100", 800, 442},  {"1000", 800, 1000},
      {"abc", 800, 800},     {"$400", 800, 1024}, {"0x1F4", 800, 500}, {"600.5", 800, 800},
      {"400", 300, 158},     {"100", 300, 442},   {"0", 1920, 1920},
  };
  for (const bool v101 : {false, true}) {
    startGame(v101);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.x << " on " << c.width << (v101 ? " (1.01)" : ""));
      poke(screenWidthAt(v101), c.width);
      putFile(std::string("[1]\r\nRadiostationX=") + c.x + "\r\nRadiostationY=0\r\n");
      load(1);
      EXPECT_EQ(peek<std::int32_t>(varAt(v101, 23)), c.expected);
      EXPECT_EQ(var(24, v101), 22.0f);
    }
  }
}

TEST_F(HudLayout, ColoursLoadAsDecimalOrHexadecimalAndOnlyWhereAKeyStands) {
  poke(kMoneyColor, std::uint32_t{0x11223344});
  putFile(
      "[1]\r\nStarsColor=-16776961\r\nHealthBarColor=$7F00FF00\r\n"
      "AllWhiteTextColor=0x80112233\r\nStreetNameColor=red\r\n");
  load(1);
  EXPECT_EQ(peek<std::uint32_t>(kStarsColor), 0xFF0000FFu);
  EXPECT_EQ(peek<std::uint32_t>(kHealthColor), 0x7F00FF00u);
  EXPECT_EQ(peek<std::uint32_t>(kWhiteColor), 0x80112233u);
  EXPECT_EQ(peek<std::uint32_t>(kStreetColor), 0xFFF1CBACu) << "no number: the game's own";
  EXPECT_EQ(peek<std::uint32_t>(kMoneyColor), 0x11223344u) << "no key: left as it is";
  EXPECT_EQ(message(), "Load a Position and Color of All Elements");
}

// A colour at the game's value is not saved, so loading leaves the colour the game has then.
TEST_F(HudLayout, AColourAtItsDefaultIsNotSavedAndNotReset) {
  poke(kStreetColor, std::uint32_t{0xFF0000FF});
  save(1);
  EXPECT_EQ(file(), "[1]\r\nStreetNameColor=-16776961\r\n");
  poke(kStreetColor, std::uint32_t{0xFFF1CBAC});
  poke(kStarsColor, std::uint32_t{0x01020304});
  save(2);
  EXPECT_EQ(file(), "[1]\r\nStreetNameColor=-16776961\r\n[2]\r\nStarsColor=16909060\r\n");
  poke(kStreetColor, std::uint32_t{0x12345678});
  load(2);
  EXPECT_EQ(peek<std::uint32_t>(kStreetColor), 0x12345678u);
  load(1);
  EXPECT_EQ(peek<std::uint32_t>(kStreetColor), 0xFF0000FFu);
}

// --- The round trip -----------------------------------------------------------------------------

// A layout saved in one game loads into a game started anew (operands and colours the game's
// own again): every variable, operand and colour as it was, in both versions.
TEST_F(HudLayout, SavedLayoutComesBackAfterTheNextGameStart) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    plat::files().deleteFile(hudFileName());
    defaults();
    const float values[] = {100.25f, 200, 300, 50, 70, 60, 10, 20, -30, 40, 55, 66, 77, 88,
                            99, 111, 222, 333, 44, 123, 321, 210, 0, 0, 300};
    for (int i = 0; i < 25; ++i)
      if (i != 22 && i != 23) poke(varAt(v101, i), values[i]);
    poke(varAt(v101, 23), std::int32_t{1000});
    poke(varAt(v101, 22), values[9] + 23.0f);
    const std::uint32_t colors[] = {0xFF000001, 0x10000002, 0xFF000003, 0x7F000004, 0x00000005};
    const Addr entries[] = {kStarsColor, kHealthColor, kWhiteColor, kMoneyColor, kStreetColor};
    const Addr ofs = v101 ? 0x2680 : 0;
    for (int i = 0; i < 5; ++i) poke(entries[i] + ofs, colors[i]);
    std::vector<std::uint8_t> before(100);
    sim_->game()->memory->read(varAt(v101, 0), before.data(), before.size());
    save(2);
    sim_->stopGame();
    startGame(v101);
    load(2);
    std::vector<std::uint8_t> after(100);
    sim_->game()->memory->read(varAt(v101, 0), after.data(), after.size());
    EXPECT_EQ(after, before);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(peek<std::uint32_t>(entries[i] + ofs), colors[i]);
    // Every operand of the table points at its variable again.
    for (const HudElement& e : hudElements()) {
      for (const VersionedAddr& site : e.x.sites) EXPECT_EQ(peek<Addr>(gameAddrs.at(site)), varAt(v101, e.x.var));
      for (const VersionedAddr& site : e.y.sites) EXPECT_EQ(peek<Addr>(gameAddrs.at(site)), varAt(v101, e.y.var));
    }
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

// The position texts of the file as numbers: the rule the loader applies to each.
using HudNumber = ::test::SimTest<>;
TEST_F(HudNumber, EitherSeparatorFiniteSinglesOnly) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  const Case cases[] = {
      {"40", 40.0f},     {"52.5", 52.5f},   {"52,5", 52.5f},    {"-65", -65.0f},
      {"3E38", 3e38f},   {"4E38", {}},      {"1e-50", 0.0f},    {"nan", {}},
      {"inf", {}},       {"INF", {}},       {"", {}},           {"1.2.3", {}},
      {"1,2,3", {}},     {"12abc", {}},     {" 7 ", 7.0f},      {".5", 0.5f},
  };
  for (const char separator : {'.', ','}) {
    sim_->setDecimalSeparator(separator);
    for (const Case& c : cases) EXPECT_EQ(hudNumber(c.text), c.value) << c.text << " " << separator;
  }
}

}  // namespace
}  // namespace quarnel::test
