// The toggle state reading: game state in, label colours and control values out, nothing
// written; the reset of red descriptions without a game; the two activation handlers; reads
// that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "info/info.h"
#include "info/panelvalues.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "main/texts.h"
#include "game_fixture.h"
#include "toggle_fixture.h"
#include "x86/game_code.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

constexpr ui::TColor kRed = ui::clRed, kText = ui::clWindowText;
constexpr Addr kCar = plat::kSeedVehicle, kPed = plat::kSeedPed, kWanted = plat::kSeedWanted;
constexpr Addr kOfs0 = 0x2680, kOfs1 = 0x80, kOfs2 = 0x27C0;

class Reading : public ::test::GameProgramTest {
 public:
  void poke(Addr at, const Bytes& bytes) {
    sim_->game()->memory->poke(at, bytes.data(), bytes.size());
  }
  // A 1.0 address, moved by `ofs` in 1.01.
  void pokeAt(Addr v10, Addr ofs, bool v101, const Bytes& bytes) {
    poke(v10 + (v101 ? ofs : 0), bytes);
  }

 protected:
  template <class T>
  void pokeValue(Addr at, T value) {
    sim_->game()->memory->poke(at, &value, sizeof value);
  }
  ui::Label& label(int slot) { return *infofrm->row(slot).label; }
  // The colour the reading gives a label that was `before`.
  ui::TColor readFrom(int slot, ui::TColor before) {
    label(slot).setFontColor(before);
    infofrm->UpdateCheats();
    return label(slot).font().color;
  }
  Log readOnly() {
    return sampMode ? Log{"privilege debug", open(), close()} : Log{open(), close()};
  }
};

// --- Labels ------------------------------------------------------------------------------------

TEST_F(Reading, WithoutAGameOnlyRedDescriptionsTurnBack) {
  ui::Label& toggleDesc = label(5);    // a toggle's description
  ui::Label& plainDesc = label(29);    // a row without a toggle
  ui::Label& keyLabel = *infofrm->row(5).keyLabel;
  ui::Label& killKey = *infofrm->killRow().keyLabel;  // Tag 500, blue
  for (ui::Label* l : {&toggleDesc, &plainDesc, &keyLabel}) l->setFontColor(kRed);
  const ui::TColor killColour = killKey.font().color;
  infofrm->UpdateCheats();
  EXPECT_EQ(toggleDesc.font().color, kText);
  EXPECT_EQ(plainDesc.font().color, kText);
  EXPECT_EQ(keyLabel.font().color, kRed);
  EXPECT_EQ(killKey.font().color, killColour);
  EXPECT_EQ(log(), Log{});
}

// What the game holds and the colour a label takes, whatever colour it had (`keeps`: the
// colour it had stays).
struct LabelCase {
  const char* what;
  int slot;
  std::function<void(Reading&, bool v101)> game;
  ui::TColor expected;
  bool keeps = false;
};

const LabelCase kLabelCases[] = {
    {"cheat byte 1", 5, [](Reading& r, bool v) { r.pokeAt(0x96916D, kOfs0, v, {1}); }, kRed},
    {"cheat byte 0", 5, [](Reading&, bool) {}, kText},
    {"cheat byte 2 keeps", 5, [](Reading& r, bool v) { r.pokeAt(0x96916D, kOfs0, v, {2}); },
     kText, true},
    {"a game cheat of no toggle", 64,
     [](Reading& r, bool v) { r.pokeAt(0x96915E, kOfs0, v, {1}); }, kRed},
    {"a hook row's cheat byte", 20,
     [](Reading& r, bool v) { r.pokeAt(0x96916C, kOfs0, v, {1}); }, kRed},
    {"a state row's cheat byte", 62,
     [](Reading& r, bool v) { r.pokeAt(0x969151, kOfs0, v, {1}); }, kRed},
    {"armour code of the game", 12, [](Reading&, bool) {}, kText},
    {"armour code patched", 12,
     [](Reading& r, bool v) { r.pokeAt(0x4AD5C7, kOfs1, v, {0x90, 0x90, 0x90}); }, kRed},
    {"armour code foreign", 12,
     [](Reading& r, bool v) { r.pokeAt(0x4AD5C7, kOfs1, v, {0xCC, 0xCC, 0xCC}); }, kRed},
    {"nitrous NOPs", 74,
     [](Reading& r, bool) { r.poke(gameAddrs.infNitroAddrB, {0x90, 0x90}); }, kRed},
    {"spook switch 1", 201, [](Reading& r, bool) { r.poke(gameAddrs.spookFlagAddr, {1}); }, kRed},
    {"spook switch 2", 201, [](Reading& r, bool) { r.poke(gameAddrs.spookFlagAddr, {2}); }, kText},
    {"blackout 1", 266, [](Reading& r, bool v) { r.pokeAt(0xC402C4, kOfs2, v, {1, 0, 0, 0}); },
     kRed},
    {"blackout 2", 266, [](Reading& r, bool v) { r.pokeAt(0xC402C4, kOfs2, v, {2, 0, 0, 0}); },
     kText},
    {"air defence 0", 265, [](Reading&, bool) {}, kRed},
    {"air defence 1", 265, [](Reading& r, bool v) { r.pokeAt(0xBB4A72, kOfs0, v, {1}); }, kText},
    {"HUD shown", 311, [](Reading&, bool) {}, kText},
    {"HUD hidden", 311, [](Reading& r, bool v) { r.pokeAt(0xA444A0, kOfs0, v, {0}); }, kRed},
    {"cave switch", 156, [](Reading& r, bool) { r.poke(gameAddrs.killAimFlagAddr, {3}); }, kRed},
    {"the clock frozen", 110,
     [](Reading& r, bool) { r.poke(gameAddrs.clockCodeAddr, {0x90, 0x90, 0x90, 0x90}); }, kRed},
    {"everyone ignores", 222, [](Reading& r, bool) { r.poke(kWanted + 0x1E, {4, 0, 0, 0}); },
     kRed},
    {"a stable ped", 150, [](Reading& r, bool) { r.poke(kPed + 0x42, {0x04}); }, kRed},
    {"a ped with low bits", 150, [](Reading& r, bool) { r.poke(kPed + 0x42, {0x03}); }, kText},
    {"glued", 365, [](Reading& r, bool) { r.poke(kPed + 0x477, {0x08}); }, kRed},
    {"fast run", 230, [](Reading&, bool) { fastRunOn = true; }, kRed},
    {"speedometer", 233, [](Reading&, bool) { speedoOn = true; }, kRed},
    {"coordinates", 291, [](Reading&, bool) { coordsOn = true; }, kRed},
    {"time synchronised", 288, [](Reading&, bool) { syncTimeOn = true; }, kRed},
    {"the trainer off", 277, [](Reading&, bool) { trainerOn = false; }, kRed},
    {"the trainer on", 277, [](Reading&, bool) { trainerOn = true; }, kText},
    {"the next-player step", 378, [](Reading&, bool) { mainfrm->Timer13.setEnabled(true); },
     kRed},
    {"rocket lifetime changed", 356,
     [](Reading& r, bool v) { r.pokeAt(0x738093, 0x830, v, {0x10, 0x27}); }, kRed},
};

TEST_F(Reading, LabelsTakeTheStateOfTheGameInBothVersions) {
  for (bool v101 : {false, true})
    for (const LabelCase& c : kLabelCases)
      for (ui::TColor before : {kRed, kText}) {
        SCOPED_TRACE(std::string(c.what) + (v101 ? " (1.01)" : " (1.0)"));
        startGame(v101);
        trainerOn = true;
        fastRunOn = speedoOn = coordsOn = syncTimeOn = false;
        mainfrm->Timer13.setEnabled(false);
        c.game(*this, v101);
        EXPECT_EQ(readFrom(c.slot, before), c.keeps ? before : c.expected);
        EXPECT_EQ(log(), readOnly());  // read, never written
      }
}

// A game of the other version is read from no more: whatever it holds at the chosen version's
// places, no description is painted on from it, no value control is refilled from it, nothing
// is written, and its player is told once.
TEST_F(Reading, AGameOfTheOtherVersionPaintsNothingOnAndRefillsNothing) {
  // The cases whose state is the trainer's own, not the game's.
  const std::vector<int> trainersOwn{230, 233, 291, 288, 277, 378};
  for (const bool chosenV101 : {false, true}) {
    for (const LabelCase& c : kLabelCases) {
      if (std::ranges::count(trainersOwn, c.slot)) continue;
      SCOPED_TRACE(std::string(c.what) + (chosenV101 ? " (1.01 chosen)" : " (1.0 chosen)"));
      startGame(!chosenV101);
      quarnel::ChangeVersion(chosenV101);
      trainerOn = true;
      fastRunOn = speedoOn = coordsOn = syncTimeOn = false;
      mainfrm->Timer13.setEnabled(false);
      c.game(*this, chosenV101);
      pokeValue(gameAddrs.at(fixed::maxHealthAddr), 1265.0f);
      infofrm->mhSpin->setValue(100);
      EXPECT_EQ(readFrom(c.slot, kRed), kText);
      EXPECT_EQ(readFrom(c.slot, kText), kText);
      EXPECT_EQ(infofrm->mhSpin->value(), 100);
      EXPECT_EQ(log(), (Log{open(), close(), open(), close()}));  // read, never written
      clock_->advance(1);
      const Log after = log();
      EXPECT_EQ(std::ranges::count(after, "msgbox \"Error\" \"" + wrongVersionMsg + "\" -> ok"), 1);
      for (const std::string& line : after) EXPECT_FALSE(line.starts_with("write")) << line;
    }
  }
}

// Every row the panel paints from one of the game's cheat bytes, by slot, with its byte (1.0;
// 1.01 moves them all by the same offset): 1 paints red, 0 the text colour, anything else
// leaves the colour. The rows of toggles and those without one alike.
struct CheatByteRow {
  int slot;
  Addr v10;
};
constexpr CheatByteRow kCheatByteRows[] = {
    {5, 0x96916D},  {8, 0x969178},  {10, 0x969179},                    // the player
    {18, 0x969171}, {20, 0x96916C}, {21, 0x969173}, {22, 0x969174}, {23, 0x96916E},
    {57, 0x96914B}, {58, 0x96914C}, {59, 0x96914E}, {60, 0x96914F}, {61, 0x969150},
    {62, 0x969151}, {63, 0x969153}, {64, 0x96915E}, {65, 0x96915F}, {66, 0x969160},
    {67, 0x969164}, {68, 0x969165}, {69, 0x969166}, {70, 0x96917A},    // vehicles, traffic
    {76, 0x969161},                                                    // bikes
    {79, 0x96913E}, {80, 0x969140}, {82, 0x969157}, {83, 0x969158}, {84, 0x969159},
    {85, 0x96915C}, {86, 0x96915D}, {87, 0x969175}, {88, 0x969176}, {89, 0x96917C},
    {90, 0x96917D}, {91, 0x96917E},                                    // the people
    {107, 0x969167}, {108, 0x969168},                                  // the sky
    {104, 0x96913B}, {136, 0x969152},                                  // clock, cars
    {29, 0x96915A}, {30, 0x96915B}, {71, 0x96917B},                    // the gangs, the country
};

TEST_F(Reading, EveryCheatByteRowReadsItsOwnByteInBothVersions) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    const auto setAll = [&](std::uint8_t value) {
      for (const CheatByteRow& r : kCheatByteRows) pokeAt(r.v10, kOfs0, v101, {value});
    };
    const auto paintAll = [&](ui::TColor colour) {
      for (const CheatByteRow& r : kCheatByteRows) label(r.slot).setFontColor(colour);
    };
    const auto redRows = [&] {
      std::vector<int> red;
      for (const CheatByteRow& r : kCheatByteRows)
        if (label(r.slot).font().color == kRed) red.push_back(r.slot);
      return red;
    };
    // One byte at 1, every other at 0: that row alone turns red.
    setAll(0);
    for (const CheatByteRow& r : kCheatByteRows) {
      pokeAt(r.v10, kOfs0, v101, {1});
      paintAll(kRed);
      infofrm->UpdateCheats();
      EXPECT_EQ(redRows(), std::vector<int>{r.slot}) << "0x" << std::hex << r.v10;
      pokeAt(r.v10, kOfs0, v101, {0});
    }
    // Any other value leaves every colour as it was.
    setAll(2);
    for (ui::TColor before : {kRed, kText}) {
      paintAll(before);
      infofrm->UpdateCheats();
      for (const CheatByteRow& r : kCheatByteRows)
        EXPECT_EQ(label(r.slot).font().color, before) << r.slot;
    }
    log();
  }
}

TEST_F(Reading, HotCoffeeReadsItsByteIn10OnlyAndOnWhileZero) {
  startGame(false);
  poke(0xA4AC6C, {0});
  EXPECT_EQ(readFrom(139, kText), kRed);
  poke(0xA4AC6C, {1});
  EXPECT_EQ(readFrom(139, kRed), kText);
  poke(0xA4AC6C, {5});
  EXPECT_EQ(readFrom(139, kRed), kRed);
  startGame(true);
  poke(0xA4AC6C + kOfs0, {0});
  EXPECT_EQ(readFrom(139, kRed), kText);
}

TEST_F(Reading, VehicleRowsLookAtTheVehicleSatInOnly) {
  struct Case {
    int slot;
    Addr field;
    Bytes value;
    ui::TColor expected;
    bool keeps = false;
  };
  const Case cases[] = {
      {113, 0x4F8, {2}, kRed},           {113, 0x4F8, {1}, kText},
      {113, 0x4F8, {3}, kText, true},    {143, 0x4A8, {1}, kRed},
      {143, 0x4A8, {0}, kText},          {143, 0x4A8, {0x20}, kText, true},
      {213, 0x38E, {0x02, 0, 0, 0}, kRed}, {215, 0x38C, {0x20, 0, 0, 0}, kRed},
      {231, 0x428, {0x00}, kRed},        {231, 0x428, {0x10}, kText},
      {78, 0x8C, {0x00, 0xC8, 0xAF, 0x47}, kRed},  // 90000.0
      {221, 0x4A8, {0x20}, kText, true},  // a car, no helicopter: the colour stays
  };
  startGame(false);
  lastCar = kCar;
  lastCarSig = plat::kSeedVehicleMatrix;
  for (const Case& c : cases) {
    poke(kCar + c.field, c.value);
    for (ui::TColor before : {kRed, kText}) {
      pokeValue<Addr>(gameAddrs.playerVehAddr, 0);
      // On foot: off; the last touched vehicle is not looked at.
      EXPECT_EQ(readFrom(c.slot, before), kText) << c.slot << " on foot";
      pokeValue<Addr>(gameAddrs.playerVehAddr, kCar);
      EXPECT_EQ(readFrom(c.slot, before), c.keeps ? before : c.expected) << c.slot;
    }
    poke(kCar + c.field, Bytes(c.value.size(), 0));
  }
}

TEST_F(Reading, TheKeptVehicleAndTheMagnetOfAHelicopter) {
  startGame(false);
  pokeValue<Addr>(gameAddrs.playerVehAddr, kCar);
  healthCar = kCar;
  EXPECT_EQ(readFrom(77, kText), kRed);
  healthCar = kNoHealthCar;
  EXPECT_EQ(readFrom(77, kRed), kText);
  pokeValue<std::uint16_t>(kCar + entity::model, 487);
  poke(kCar + 0x4A8, {0x20});
  EXPECT_EQ(readFrom(221, kText), kRed);
  poke(kCar + 0x4A8, {0x00});
  EXPECT_EQ(readFrom(221, kRed), kText);
}

// --- Values ---------------------------------------------------------------------------------

TEST_F(Reading, ValueControlsTakeTheGamesValuesInBothVersions) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    const Addr o0 = v101 ? kOfs0 : 0;
    pokeValue(0xB793E0 + o0, 1265.0f);
    pokeValue<std::int32_t>(v101 ? 0x8CFA3C : 0x8CDEE4, 4);
    pokeValue<std::uint8_t>(0xB7014E + o0, 7);  // Saturday
    pokeValue<std::uint8_t>(0xB70153 + o0, 21);
    pokeValue<std::uint8_t>(0xB70152 + o0, 45);
    pokeValue<std::int32_t>(0xB7015C + o0, 2000);
    pokeValue<std::int32_t>(0xC81320 + (v101 ? kOfs2 : 0), 9);
    pokeValue(0xB7CB64 + o0, 0.5f);
    pokeValue(v101 ? 0x8D6D0C : 0x8D4944, 0.5f);
    pokeValue<std::uint8_t>(0x434224 + (v101 ? kOfs1 : 0), 22);
    pokeValue<std::uint8_t>(v101 ? 0x8D4900 : 0x8D2538, 33);
    infofrm->girlCombo->setItemIndex(2);
    pokeValue<std::int16_t>(0xB79210 + 8 + o0, 55);
    clockFreeze = weatherFreeze = maxHealthFreeze = !v101;  // held by the effects, or not
    infofrm->UpdateCheats();
    EXPECT_EQ(infofrm->mhSpin->value(), 126);
    EXPECT_EQ(infofrm->starsSpin->value(), 4);
    EXPECT_EQ(infofrm->dayCombo->itemIndex(), 5);
    EXPECT_EQ(infofrm->hourSpin->value(), 21);
    EXPECT_EQ(infofrm->minSpin->value(), 45);
    EXPECT_EQ(infofrm->clspSpin->value(), 2000);
    EXPECT_EQ(infofrm->wetCombo->itemIndex(), 9);
    EXPECT_EQ(infofrm->gspeedEd->text(), "50");
    EXPECT_EQ(infofrm->trainspSpin->value(), 25);
    EXPECT_EQ(infofrm->carsSpin->value(), 22);
    EXPECT_EQ(infofrm->pedsSpin->value(), 33);
    EXPECT_EQ(infofrm->girlspin->value(), 55);
    EXPECT_EQ(infofrm->frtimeCheck->checked(), !v101);
    EXPECT_EQ(infofrm->wetCheck->checked(), !v101);
    EXPECT_EQ(infofrm->frmhCheck->checked(), !v101);
    EXPECT_EQ(log(), readOnly());
  }
}

TEST_F(Reading, TheDayOfTheWeekAndRoundedValues) {
  startGame(false);
  struct Day {
    std::uint8_t game;
    int item;
  };
  infofrm->dayCombo->setItemIndex(3);
  for (const Day d : {Day{1, 6}, Day{2, 0}, Day{7, 5}, Day{0, 5}, Day{8, 5}}) {
    pokeValue<std::uint8_t>(0xB7014E, d.game);
    infofrm->UpdateCheats();
    EXPECT_EQ(infofrm->dayCombo->itemIndex(), d.item) << int(d.game);
  }
  // Halves round to even, as the library rounds; then tenths by integer division.
  struct Health {
    float game;
    int spin;
  };
  for (const Health h : {Health{1005.5f, 100}, Health{1009.5f, 101}, Health{19.9f, 2}}) {
    pokeValue(0xB793E0, h.game);
    infofrm->UpdateCheats();
    EXPECT_EQ(infofrm->mhSpin->value(), h.spin) << h.game;
  }
  sim_->setDecimalSeparator(',');
  pokeValue(0xB7CB64, 0.123456f);
  infofrm->UpdateCheats();
  EXPECT_EQ(infofrm->gspeedEd->text(), "12,346");
}

// --- Activation --------------------------------------------------------------------------------

TEST_F(Reading, AnActivationOtherThanByAClickReadsTwice) {
  startGame(false);
  const Log once = readOnly();
  Log twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  Log thrice = twice;
  thrice.insert(thrice.end(), once.begin(), once.end());
  // The showing reads once (its last step), then the program activates the panel: its
  // message says 1, and OnActivate runs.
  infofrm->show();
  EXPECT_EQ(log(), thrice);
  telfrm->show();  // another window in front
  log();
  infofrm->userActivate(ui::kWaClickActive);  // a click: OnActivate alone
  EXPECT_EQ(log(), once);
  telfrm->userActivate(ui::kWaClickActive);
  log();
  infofrm->userActivate(ui::kWaActive);  // Alt+Tab
  EXPECT_EQ(log(), twice);
  infofrm->userActivate(ui::kWaActive);  // back from another program: the message alone
  EXPECT_EQ(log(), once);
  infofrm->userActivate(ui::kWaActive | 0x10000);  // minimised: nothing
  EXPECT_EQ(log(), Log{});
}

TEST_F(Reading, BothPassesGiveTheSameColours) {
  startGame(false);
  poke(0x96916D, {1});
  poke(0x969178, {2});
  label(8).setFontColor(kRed);
  infofrm->show();
  EXPECT_EQ(label(5).font().color, kRed);
  EXPECT_EQ(label(8).font().color, kRed);
}

// --- Failed reads ----------------------------------------------------------------------------

// A game whose memory can no longer be read once the reading has begun: it went away.
class VanishingGame : public sim::SimPlatform {
 public:
  using SimPlatform::SimPlatform;
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle process, plat::GameAddr address,
                  void* buffer, std::size_t size, std::size_t* transferred) override {
    if (gone) return false;
    return SimPlatform::readMemory(k, process, address, buffer, size, transferred);
  }
  bool gone = false;
};

class ReadingAGoneGame : public test::ToggleTestBase<VanishingGame> {};

TEST_F(ReadingAGoneGame, FailedReadsGiveOffAndLeaveTheValues) {
  start(false);
  poke(0x96916D, {1});
  poke(gameAddrs.at(fixed::maxHealthAddr), test::bytesOf(1265.0f));
  infofrm->UpdateCheats();
  ASSERT_EQ(infofrm->row(5).label->font().color, kRed);
  ASSERT_EQ(infofrm->mhSpin->value(), 126);
  sim().gone = true;
  for (const PanelLine* row : infofrm->rows())
    if (row->label) row->label->setFontColor(kRed);
  infofrm->UpdateCheats();
  EXPECT_EQ(infofrm->row(5).label->font().color, kText);
  EXPECT_EQ(infofrm->row(12).label->font().color, kText);  // code that cannot be read
  EXPECT_EQ(infofrm->row(143).label->font().color, kText);
  EXPECT_EQ(infofrm->mhSpin->value(), 126);
}

// Infinite Health reads red only with the chosen version's hook in place: the toggle
// switches no other, so a red label is always one a click can turn black.
TEST_F(Reading, InfiniteHealthTakesTheChosenVersionsHookOnly) {
  const Bytes hook10(x86::healthCodeC.begin(), x86::healthCodeC.end());
  const Bytes hook101(x86::healthCodeD.begin(), x86::healthCodeD.end());
  const struct {
    bool v101;
    const Bytes& hook;
    std::uint8_t flag;
    ui::TColor expected;
  } cases[] = {
      {false, hook10, 1, kRed},  {false, hook101, 1, kText}, {false, hook10, 0, kText},
      {true, hook101, 1, kRed},  {true, hook10, 1, kText},   {true, hook101, 0, kText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.v101 ? "1.01" : "1.0") + (&c.hook == &hook10 ? " 1.0 hook" : " 1.01 hook"));
    startGame(c.v101);
    poke(gameAddrs.healthHookAddr, c.hook);
    poke(gameAddrs.healthFlagAddr, {c.flag});
    EXPECT_EQ(readFrom(11, kRed), c.expected);
    EXPECT_EQ(readFrom(11, kText), c.expected);
  }
}

// Coming back to the panel from another program brings its activation message alone: by a
// click it reads once as well, and so does a click from another window of the program (its
// OnActivate reads, not twice); by the keyboard from another window it reads twice.
TEST_F(Reading, ClickActivationReadsOnceAlsoBackFromAnotherProgram) {
  startGame(false);
  const Log once = readOnly();
  Log twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  infofrm->show();
  log();
  const struct {
    const char* how;
    ui::Form* from;  // the window active before; none: another program
    std::uintptr_t wParam;
    const Log& reads;
  } cases[] = {
      {"click, back from another program", nullptr, ui::kWaClickActive, once},
      {"keyboard, back from another program", nullptr, ui::kWaActive, once},
      {"click, from the teleporter", telfrm, ui::kWaClickActive, once},
      {"keyboard, from the teleporter", telfrm, ui::kWaActive, twice},
      {"click while minimised", telfrm, ui::kWaClickActive | 0x10000, once},
      {"click, back again from another program", nullptr, ui::kWaClickActive, once},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    if (c.from) {
      c.from->show();
      c.from->userActivate(ui::kWaClickActive);
    }
    log();
    infofrm->userActivate(c.wParam);
    EXPECT_EQ(log(), c.reads);
  }

  // A label a hotkey switched behind the panel's back is red after the click back.
  label(5).setFontColor(kText);
  poke(0x96916D, {1});
  infofrm->userActivate(ui::kWaClickActive);
  EXPECT_EQ(label(5).font().color, kRed);
}

}  // namespace
}  // namespace quarnel
