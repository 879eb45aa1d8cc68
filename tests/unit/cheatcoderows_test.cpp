// The toggle and code rows: their tables against the golden list of what each row shows and
// types, every toggle row through the dispatcher with its own tag, every code row's keys, and
// the two rows of the "Cheats" section.
#include "dispatcher/rows/cheatcoderows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dispatcher/dispatcher.h"
#include "dispatcher_fixture.h"
#include "info/cheatrows.h"
#include "info/panelvalues.h"
#include "platform/sim/gameimage.h"
#include "platform_decorator.h"

namespace quarnel::test {
namespace {

using namespace dik;

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// One line per row: what a toggle row shows for each result, or the code a code row types.
std::string rowList() {
  std::ostringstream out;
  for (const ToggleRowMessages& row : toggleRowTable()) {
    out << row.slot << ' ' << row.tag << (row.lookAgain ? " again" : "");
    const std::pair<const char*, TToggleResult> results[] = {{"on", trOn},
                                                             {"off", trOff},
                                                             {"1234", trCannotApply},
                                                             {"8888", trLastCarOff},
                                                             {"9999", trLastCarOn}};
    for (const auto& [name, result] : results)
      out << '\t' << name << ' ' << quoted(toggleMessage(row, result));
    out << '\n';
  }
  for (const CodeRow& row : codeRowTable()) out << row.slot << " code " << quoted(row.code) << '\n';
  return out.str();
}

TEST(CheatCodeRowTables, EqualTheGoldenList) {
  const auto path =
      std::filesystem::path(QUARNEL_SOURCE_DIR) / "tests/unit/golden/dispatcher_rows.txt";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream golden;
  golden << in.rdbuf();
  ASSERT_FALSE(golden.str().empty()) << path;
  std::istringstream expected(golden.str()), actual(rowList());
  std::string e, a;
  for (int n = 1; std::getline(expected, e); ++n) {
    ASSERT_TRUE(std::getline(actual, a)) << "line " << n;
    EXPECT_EQ(a, e) << "line " << n;
  }
  EXPECT_FALSE(std::getline(actual, a)) << "more rows than the list";
}

class CheatCodeRows : public DispatcherTest {
 protected:
  // The text of the help box messages in `lines`.
  static std::vector<std::string> messages(const Log& lines) {
    std::vector<std::string> out;
    const std::string prefix = "write " + sim::hex8(gameAddrs.at(fixed::helpBoxText)) + " ";
    for (const auto& l : lines) {
      if (l.rfind(prefix, 0) != 0) continue;
      std::string text;
      std::istringstream bytes(l.substr(prefix.size()));
      for (std::string b; bytes >> b;)
        if (b != "00") text.push_back(static_cast<char>(std::stoi(b, nullptr, 16)));
      out.push_back(text);
    }
    return out;
  }
  // A write of ShowText's into the game's help box.
  static bool isHelpBoxWrite(const std::string& line) {
    for (const VersionedAddr& at :
         {fixed::helpBoxState, fixed::helpBoxShown, fixed::helpBoxLast, fixed::helpBoxText})
      if (line.rfind("write " + sim::hex8(gameAddrs.at(at)) + " ", 0) == 0) return true;
    return false;
  }
  bool readsOnNow(int tag) {
    GameHandle game = findAndOpenGame(ByTitle::No);
    const bool on = toggleReadsOn(findToggle(tag), game);
    game.close();
    log();
    return on;
  }
};

// Every toggle row the toggle routine knows switches its own tag and says what happened: on
// a fresh game with a mission running and the player in a car, pressed twice, it shows its on
// text exactly while the toggle then reads on.
TEST_F(CheatCodeRows, EveryKnownToggleRowSwitchesItsOwnTagAndSaysSo) {
  int known = 0;
  for (const ToggleRowMessages& row : toggleRowTable()) {
    if (!rowAction(row.slot)) continue;
    ++known;
    SCOPED_TRACE(row.slot);
    startGame(false);
    poke<std::uint32_t>(gameAddrs.at(fixed::onMissionAddr), 1);
    poke<Addr>(gameAddrs.playerVehAddr, plat::kSeedVehicle);
    poke<std::uint8_t>(plat::kSeedPed + ped::state.offset, ped::stateInVehicle);
    poke<Addr>(plat::kSeedPed + ped::vehicle.offset, plat::kSeedVehicle);
    poke(plat::kSeedVehicle + vehicle::mass.offset, 1400.0f);
    // The magnet fits on a helicopter only.
    poke<std::uint16_t>(plat::kSeedVehicle + entity::model.offset, row.tag == 1076 ? 417 : 411);
    for (int press = 0; press < 2; ++press) {
      pressSlot(row.slot);
      const Log lines = log();
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines.front(), openLine());  // the toggle routine's own open
      const auto shownTexts = messages(lines);
      ASSERT_EQ(shownTexts.size(), 1u);
      EXPECT_EQ(shownTexts[0], readsOnNow(row.tag) ? row.on : row.off);
    }
  }
  EXPECT_EQ(known, 94);
}

TEST_F(CheatCodeRows, ResultsOtherThanOnAndOffShowWhatTheRowSays) {
  // Outside a mission nothing changes: slot 163 lists "Not in Mission!" for that ...
  pressSlot(163);
  EXPECT_EQ(messages(log()), std::vector<std::string>{"Not in Mission!"});
  // ... slot 13 shows its off text for every result but on: here a site that holds neither
  // the game's code nor the cheat's.
  poke<std::uint8_t>(gameAddrs.infRunAddr, 0xCC);
  pressSlot(13);
  EXPECT_EQ(messages(log()), std::vector<std::string>{"Infinite Run Disabled"});
}

// On foot the "[**]" rows act on the car the player last touched, which the continuous
// effects recorded, and say so; a row that changed nothing says what its list says.
TEST_F(CheatCodeRows, LastTouchedCarAndRefusalsShowTheirOwnWords) {
  poke<Addr>(plat::kSeedPed + entity::lastTouched.offset, plat::kSeedVehicle);
  mainfrm->Timer5.setEnabled(true);
  wait(50);
  mainfrm->Timer5.setEnabled(false);
  ASSERT_EQ(lastCar, plat::kSeedVehicle);
  log();
  const struct {
    int slot;
    std::vector<std::string> texts;
  } cases[] = {
      {77, {"Infinite Last Touched Vehicle Health Enabled"}},
      {77, {"Infinite Last Touched Vehicle Health Disabled"}},
      {247, {"Last Touched Car Toggle Headlights"}},  // the same either way
      {247, {"Last Touched Car Toggle Headlights"}},
      {221, {}},                   // the magnet only on the helicopter sat in: nothing changed
      {246, {"Not in Mission!"}},  // the "Air Raid" signal outside the mission
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    pressSlot(c.slot);
    EXPECT_EQ(messages(log()), c.texts);
  }
}

TEST_F(CheatCodeRows, InvertedRowShowsDisabledWhenItsToggleReportsOn) {
  pressSlot(344);  // vertigo: the game's effect is off while the toggle is on
  EXPECT_EQ(messages(log()), std::vector<std::string>{"Vertigo Effect Disabled"});
  pressSlot(344);
  EXPECT_EQ(messages(log()), std::vector<std::string>{"Vertigo Effect Enabled"});
}

// The jet pack holds the entity that flies (the player, or the vehicle he sits in) at the
// height it read: with that entity or its matrix missing, or behind a pointer into memory the
// game has not mapped, neither the row nor the panel's label writes anything (no height from a
// failed read, no switch, no cave), says "Jet Pack On" or turns the label red. In a sound game
// both switch it on.
TEST_F(CheatCodeRows, JetPackOverAMissingOrBrokenFlyerDoesNothing) {
  constexpr Addr kPed = plat::kSeedPed, kCar = plat::kSeedVehicle, kUnmapped = 0x7F000000;
  struct Case {
    const char* what;
    bool inVehicle;
    Addr vehicle;  // when in a vehicle
    Addr pedMatrix, carMatrix;
    Addr ped = kPed;
    bool flies = false;
  } cases[] = {
      {"in a vehicle, its pointer 0", true, 0, plat::kSeedPedMatrix, plat::kSeedVehicleMatrix},
      {"in a vehicle, its pointer unmapped", true, kUnmapped, plat::kSeedPedMatrix,
       plat::kSeedVehicleMatrix},
      {"in a vehicle, its matrix 0", true, kCar, plat::kSeedPedMatrix, 0},
      {"on foot, the matrix 0", false, 0, 0, plat::kSeedVehicleMatrix},
      {"the ped unmapped", false, 0, plat::kSeedPedMatrix, plat::kSeedVehicleMatrix, kUnmapped},
      {"on foot", false, 0, plat::kSeedPedMatrix, plat::kSeedVehicleMatrix, kPed, true},
      {"in a vehicle", true, kCar, plat::kSeedPedMatrix, plat::kSeedVehicleMatrix, kPed, true},
  };
  ui::Label& label = *infofrm->lineOf(*rowByToggleTag(1059)).label;
  for (const bool v101 : {false, true}) {
    for (const Case& c : cases) {
      for (const bool byLabel : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (v101 ? ", 1.01" : ", 1.0") +
                     (byLabel ? ", the label" : ", the row"));
        startGame(v101);
        if (c.inVehicle) {
          poke(kPed + ped::stateWord.offset, std::int32_t{ped::stateInVehicle});
          poke(kPed + ped::vehicle.offset, c.vehicle);
          poke(gameAddrs.playerVehAddr, c.vehicle);
        }
        poke(kPed + entity::matrix.offset, c.pedMatrix);
        poke(kCar + entity::matrix.offset, c.carMatrix);
        poke(gameAddrs.playerPedAddr, c.ped);
        poke(gameAddrs.flyZAddr, 123.0f);
        log();
        label.setFontColor(ui::clWindowText);
        if (byLabel)
          label.click();
        else
          pressSlot(164);
        const Log lines = log();
        EXPECT_EQ(peek<std::uint8_t>(gameAddrs.flyFlagAddr), c.flies ? 1 : 0);
        EXPECT_EQ(peek<float>(gameAddrs.flyZAddr), c.flies ? plat::kSeedZ : 123.0f);
        EXPECT_EQ(label.font().color, byLabel && c.flies ? ui::clRed : ui::clWindowText);
        if (!byLabel) {
          EXPECT_EQ(messages(lines),
                    std::vector<std::string>{c.flies ? "Jet Pack On" : "Jet Pack Off"});
        }
        if (c.flies) continue;
        for (const std::string& line : lines)
          EXPECT_TRUE(line.rfind("write", 0) != 0 || isHelpBoxWrite(line)) << line;
      }
    }
  }
}

TEST_F(CheatCodeRows, RowsThatLookAgainEndSilentlyWhenTheWindowIsGone) {
  mainfrm->Timer1.setEnabled(false);
  mainfrm->Timer12.setEnabled(false);
  for (int slot : {115, 159, 160, 137, 138}) {
    SCOPED_TRACE(slot);
    down({firstKeyOf(hotkeys[slot]), mainKeyOf(hotkeys[slot])});
    {
      WindowGoneAfterFirstLookup gone(*sim_);
      DispatcherTick(*mainfrm);
    }
    EXPECT_EQ(log(), Log{});
    EXPECT_TRUE(mainfrm->Timer3.enabled());  // the press is consumed all the same
    up({firstKeyOf(hotkeys[slot]), mainKeyOf(hotkeys[slot])});
    mainfrm->Timer3.setEnabled(false);
  }
}

TEST_F(CheatCodeRows, EveryCodeRowTypesItsCodeOnceItsKeyIsUp) {
  for (const CodeRow& row : codeRowTable()) {
    SCOPED_TRACE(row.slot);
    down({firstKeyOf(hotkeys[row.slot]), mainKeyOf(hotkeys[row.slot])});
    wait(60);
    EXPECT_EQ(log(), Log{});
    up({firstKeyOf(hotkeys[row.slot]), mainKeyOf(hotkeys[row.slot])});
    wait(15);
    std::string typed;
    for (const auto& l : log())
      if (l.rfind("keystroke down ", 0) == 0)
        typed.push_back(static_cast<char>(std::stoi(l.substr(15), nullptr, 16)));
    EXPECT_EQ(typed, row.code);
    EXPECT_TRUE(mainfrm->Timer1.enabled());
  }
}

TEST_F(CheatCodeRows, CodeRowsTypeNothingInSampMode) {
  startGame(false, true);
  pressSlot(4);
  EXPECT_EQ(cheatStr, "");  // the wait took the code, and typed it nowhere
  EXPECT_EQ(log(), Log{});
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  EXPECT_FALSE(mainfrm->Timer2.enabled());
}

TEST_F(CheatCodeRows, WeaponSetRowWritesItsSetAndTypesTheCodeAtOnce) {
  const auto set = weaponSet(2);
  ASSERT_TRUE(set);
  down({LControl, K2});  // "Set of the Weapon #2"
  wait(15);
  const Log lines = log();
  ASSERT_GE(lines.size(), 22u);
  EXPECT_EQ(lines[0], openLine());
  for (int i = 0; i < kWeaponSlots; ++i) {
    EXPECT_EQ(lines[1 + 2 * i], W(gameAddrs.at(fixed::wpModelSites[i]), set->models[i + 1]));
    EXPECT_EQ(lines[2 + 2 * i],
              W(gameAddrs.at(fixed::wpItemSites[i]), weaponTypeOf(set->items[i + 1])));
  }
  EXPECT_EQ(lines[21], closeLine());
  std::string typed;  // typed while the key is still down
  for (const auto& l : lines)
    if (l.rfind("keystroke down ", 0) == 0)
      typed.push_back(static_cast<char>(std::stoi(l.substr(15), nullptr, 16)));
  EXPECT_EQ(typed, kWeaponSetCode);
  EXPECT_FALSE(mainfrm->Timer1.enabled());
  up({LControl, K2});
  wait(30);
  pressSlot(1);  // the first set over it
  const auto first = weaponSet(1);
  EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(fixed::wpModelSites[0])), first->models[1]);
  EXPECT_EQ(peek<std::uint8_t>(gameAddrs.at(fixed::wpItemSites[9])),
            weaponTypeOf(first->items[10]));
}

TEST_F(CheatCodeRows, CheatsSectionRowsInBothVersions) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startGame(v101);
    const Addr ofs = v101 ? 0x2680 : 0;
    pressSlot(137);
    Log expected{openLine(), W(0xB79044 + ofs, Bytes{0, 0}), W(0x96918C + ofs, Bytes{0})};
    for (const auto& l : shown("Cheat Counter and Status has been Nulled")) expected.push_back(l);
    expected.push_back(closeLine());
    EXPECT_EQ(log(), expected);

    pressSlot(138);
    expected = {openLine(), W(0x969130 + ofs, Bytes(84, 0))};
    for (const auto& l : shown("All Cheats Off")) expected.push_back(l);
    expected.push_back(closeLine());
    EXPECT_EQ(log(), expected);
  }
}

// Hot Coffee (139) and the girlfriend's excitement (177) exist only in 1.0: under 1.01 their
// rows neither open the game nor show anything, whatever the enabling boxes say; under 1.0
// Hot Coffee switches its byte and says so.
TEST_F(CheatCodeRows, RowsOfVersion10AloneDoNothingUnder101) {
  constexpr Addr kHotCoffee10 = 0xA4AC6C, kHotCoffee101 = 0xA4AC6C + 0x2680;
  startGame(true);
  poke<std::uint8_t>(kHotCoffee101, 1);
  for (int slot : {139, 177}) {
    SCOPED_TRACE(slot);
    pressSlot(slot);
    EXPECT_EQ(log(), Log{});
  }
  EXPECT_EQ(peek<std::uint8_t>(kHotCoffee101), 1);

  startGame(false);
  poke<std::uint8_t>(kHotCoffee10, 1);
  pressSlot(139);
  const Log lines = log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], W(kHotCoffee10, Bytes{0}));
  EXPECT_EQ(messages(lines), std::vector<std::string>{"Uncensored"});
}

}  // namespace
}  // namespace quarnel::test
