// The dispatcher tick: the chain's order and kinds, the gates, the row kinds on the virtual
// clock, two bindings at once, the kill combination, mouse-button bindings, the cost of an
// idle tick, and a game that goes away.
#include "dispatcher/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "alloc_count.h"
#include "dispatcher/rows/cheatcoderows.h"
#include "dispatcher/rows/playerrows.h"
#include "dispatcher_fixture.h"
#include "info/cheatrows.h"
#include "platform_decorator.h"
#include "tools/teleporter/teleporter.h"

namespace quarnel::test {
namespace {

using namespace dik;

// The order the chain tests its rows in: a-b counts down from a to b, a..b counts up.
constexpr const char* kChainOrder =
    "378-354, 349, 353-350, 348-347, 345-317, 315-300, 240, 235, 299-278, 276-241, 237, "
    "233-231, 151, 221, 230-222, 220-211, 208-169, 167-164, 160, 163-161, 159-152, 150-148, "
    "146, 147, 144, 145, 143, 140, 141, 142, 138, 137, 139, 136, 116..135, 114, 11, 13, 109, "
    "92..96, 110, 73, 12, 74, 14, 75, 31..33, 76, 49..55, 77, 78, 113, 115, 1..10, 15..30, "
    "34..48, 56..72, 79..91, 97..108";

std::vector<int> expandOrder(const std::string& text) {
  std::vector<int> slots;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    part.erase(0, part.find_first_not_of(' '));
    if (auto dots = part.find(".."); dots != std::string::npos) {
      for (int s = std::stoi(part); s <= std::stoi(part.substr(dots + 2)); ++s) slots.push_back(s);
    } else if (auto dash = part.find('-'); dash != std::string::npos) {
      for (int s = std::stoi(part); s >= std::stoi(part.substr(dash + 1)); --s) slots.push_back(s);
    } else {
      slots.push_back(std::stoi(part));
    }
  }
  return slots;
}

TEST(DispatcherChain, RowsStandInTheirOrder) {
  std::vector<int> table;
  for (const ChainRow& row : chainRows()) table.push_back(row.slot);
  EXPECT_EQ(table, expandOrder(kChainOrder));
  EXPECT_EQ(table.size(), kChainLength);
  // Every slot but the quick slots, those of no row, the tail rows and the timers' own.
  std::set<int> missing;
  for (int s = 1; s <= kHotkeySlots; ++s)
    if (std::ranges::find(table, s) == table.end()) missing.insert(s);
  EXPECT_EQ(missing, (std::set<int>{111, 112, 168, 209, 210, 234, 236, 238, 239, 277, 316, 346}));
}

TEST(DispatcherChain, KindsPausesAndConditions) {
  std::map<int, std::pair<RowKind, int>> special;
  for (int s : {251, 252, 281, 282}) special[s] = {RowKind::repeat, 40};
  for (int s : {296, 297}) special[s] = {RowKind::repeat, 50};
  for (int s : {367, 268, 269, 270, 271, 272, 273}) special[s] = {RowKind::repeat, 100};
  for (int s : {258, 259, 260, 368, 369, 372, 373}) special[s] = {RowKind::repeat, 150};
  for (int s : {254, 255}) special[s] = {RowKind::repeat, 200};
  for (int s : {54, 55}) special[s] = {RowKind::repeat, 230};
  for (int s : {165, 169, 170, 242, 289, 290}) special[s] = {RowKind::heldKeep, 0};
  for (int s : {206, 207}) special[s] = {RowKind::heldKeep, 100};
  for (int s : {237, 241, 292, 318, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 347})
    special[s] = {RowKind::held, 0};
  for (int s : {204, 205}) special[s] = {RowKind::turn, 0};
  for (int s : {31, 32, 33, 92, 93, 94, 95, 96}) special[s] = {RowKind::pressLate, 0};
  special[82] = {RowKind::code, 0};  // writes three values before its code
  for (const CodeRow& row : codeRowTable()) special[row.slot] = {RowKind::code, 0};
  EXPECT_EQ(codeRowTable().size(), 30u);

  const std::set<int> samp{367, 368, 369, 370, 371, 372, 373, 374, 375, 378};
  for (const ChainRow& row : chainRows()) {
    SCOPED_TRACE(row.slot);
    const auto it = special.find(row.slot);
    const auto [kind, pause] = it == special.end() ? std::pair{RowKind::press, 0} : it->second;
    EXPECT_EQ(row.kind, kind);
    EXPECT_EQ(row.pause, pause);
    EXPECT_EQ(row.sampOnly, samp.count(row.slot) == 1);
    EXPECT_EQ(row.box, row.slot == 218 || row.slot == 364 ? BoxOf::teleporter : BoxOf::panel);
  }
}

TEST(DispatcherChain, EveryActionBelongsToOneChainOrTailRowOfAFittingKind) {
  std::set<int> seen;
  for (std::span<const RowActionEntry> group : rowActionTables()) {
    for (const RowActionEntry& entry : group) {
      SCOPED_TRACE(entry.slot);
      EXPECT_TRUE(seen.insert(entry.slot).second) << "two actions";
      EXPECT_NE(entry.act, nullptr);
      const auto row = std::ranges::find(chainRows(), entry.slot, &ChainRow::slot);
      const bool tail = entry.slot == kScreenshotSlot || entry.slot == kReplaySlot;
      ASSERT_TRUE(row != chainRows().end() || tail);
      if (tail) continue;
      if (toggleRowOfSlot(entry.slot)) {
        EXPECT_EQ(row->kind, RowKind::press);
        // The row of the panel that bears the same toggle tag.
        EXPECT_EQ(rowBySlot(entry.slot)->toggleTag, toggleRowOfSlot(entry.slot)->tag);
      }
      if (codeRowOfSlot(entry.slot)) {
        EXPECT_EQ(row->kind, RowKind::code);
      }
    }
  }
  EXPECT_EQ(toggleRowTable().size(), 94u);
}

// Every file directly in src/dispatcher/rows/ is one theme whose table the chain joins: the
// build lists the files, so a new theme needs no other edit.
TEST(DispatcherChain, EveryThemeFileOfTheRowsFolderGivesATable) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(QUARNEL_SOURCE_DIR) / "src" / "dispatcher" / "rows"))
    if (entry.path().extension() == ".cpp") ++files;
  EXPECT_GE(files, 2u);
  EXPECT_EQ(rowActionTables().size(), files);
  for (std::span<const RowActionEntry> table : rowActionTables()) EXPECT_FALSE(table.empty());
}

// --- Test rows -------------------------------------------------------------------------------

int acts = 0, otherActs = 0;
void countAct(RowCall&) { ++acts; }
void countOther(RowCall&) { ++otherActs; }
void skipPauseAct(RowCall& call) {
  ++acts;
  call.skipPause = true;
}
// A held row writing a byte through the handle it keeps.
void heldWrite(RowCall&) {
  ++acts;
  heldGame().write<std::uint8_t>(0x01300000, static_cast<std::uint8_t>(acts));
}

class Dispatcher : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    acts = otherActs = 0;
  }
  // Timer1 runs `chain` in place of the program's.
  void runOwnChain(std::vector<ChainLink> chain) {
    chain_ = std::move(chain);
    mainfrm->Timer1.onTimer = [this](ui::Component&) { DispatcherTick(*mainfrm, chain_); };
  }
  std::vector<ChainLink> chain_;
};

// --- The gates ---------------------------------------------------------------------------------

TEST_F(Dispatcher, TrainerOffPollsAndDoesNothingElse) {
  trainerOn = false;
  down({LControl, K5, LMenu, F5, F11});
  wait(45);
  EXPECT_EQ(log(), Log{});
  EXPECT_TRUE(mainfrm->Timer1.enabled());  // not even the screenshot row
}

TEST_F(Dispatcher, WithoutTheGameOnlyTheTailRowsAct) {
  sim_->stopGame();
  log();
  down({LControl, K5, LMenu, F5});
  wait(15);
  EXPECT_EQ(log(), Log{});
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  up({LControl, K5, LMenu, F5});
  down({F11});  // the screenshot row fires (its action comes later): the press is consumed
  wait(15);
  EXPECT_FALSE(mainfrm->Timer1.enabled());
  EXPECT_TRUE(mainfrm->Timer3.enabled());
}

TEST_F(Dispatcher, GameInTheBackSkipsTheChainButNotTheKillCombination) {
  sim_->setGameForeground(false);
  down({LControl, K5});
  wait(30);
  EXPECT_EQ(log(), Log{});
  down({LMenu, F5});
  wait(15);
  EXPECT_EQ(log(), (Log{"open " + std::to_string(pid_) + " 0x1", "kill gta_sa.exe",
                        "close " + std::to_string(pid_)}));
  EXPECT_EQ(lastKey, F5);
  EXPECT_FALSE(mainfrm->Timer1.enabled());
}

TEST_F(Dispatcher, SampRowsFireOnlyInSampModeAndLetTheChainGoOn) {
  bind(367, makeHotkey(LShift, F6));
  bind(5, makeHotkey(kcShift, F6));  // a later row whose binding is down too
  runOwnChain({{ChainRow{367}.samp(), countOther}, {ChainRow{5}, countAct}});
  hold({LShift, F6}, 15);
  EXPECT_EQ(otherActs, 0);
  EXPECT_EQ(acts, 1);
  EXPECT_EQ(lastKey, F6);
  startGame(false, true);
  hold({LShift, F6}, 15);
  EXPECT_EQ(otherActs, 1);
  EXPECT_EQ(acts, 1);
}

TEST_F(Dispatcher, UncheckedRowIsSkippedAndALaterRowWithTheKeysDownFires) {
  bind(8, makeHotkey(kcCtrl, K5));
  infofrm->row(5).enableBox->setChecked(false);
  hold({LControl, K5}, 15);
  EXPECT_EQ(log()[1], W(0x969178, std::uint8_t{1}));  // slot 8: infinite ammo
}

// --- Row kinds ---------------------------------------------------------------------------------

TEST_F(Dispatcher, PressRowActsOncePerPress) {
  down({LControl, K5});
  wait(300);
  Log first = log();
  Log expected{openLine(), W(0x96916D, std::uint8_t{1}), closeLine()};
  for (const auto& l : shown("Invulnerability from Bullets Enabled")) expected.push_back(l);
  EXPECT_EQ(first, expected);
  EXPECT_FALSE(mainfrm->Timer1.enabled());
  up({K5});  // the main key up ends the wait, the first key may stay
  wait(30);
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  EXPECT_TRUE(mainfrm->Timer12.enabled());
  down({K5});
  wait(15);
  Log second = log();
  ASSERT_GE(second.size(), 2u);
  EXPECT_EQ(second[1], W(0x96916D, std::uint8_t{0}));
  EXPECT_TRUE(has(second, shown("Invulnerability from Bullets Disabled")[3]));
}

TEST_F(Dispatcher, RepeatRowPausesAndStaysArmed) {
  bind(5, makeHotkey(F6, F6));
  runOwnChain({{ChainRow{5, RowKind::repeat, 40}, countAct}});
  down({F6});
  wait(300);
  up({F6});
  const Log lines = log();
  const auto sleeps = std::ranges::count(lines, std::string("sleep 40"));
  EXPECT_EQ(sleeps, acts);
  EXPECT_GE(acts, 5);  // every 40 to 55 ms, as the timer catches up after the pause
  EXPECT_LE(acts, 8);
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  const int before = acts;
  wait(100);
  EXPECT_EQ(acts, before);
}

TEST_F(Dispatcher, RepeatRowThatFindsNothingSkipsItsPause) {
  bind(5, makeHotkey(F6, F6));
  runOwnChain({{ChainRow{5, RowKind::repeat, 40}, skipPauseAct}});
  down({F6});
  wait(45);
  EXPECT_EQ(acts, 3);
  EXPECT_EQ(log(), Log{});
}

TEST_F(Dispatcher, HeldRowActsOnEveryTickAndTouchesNoTimer) {
  bind(5, makeHotkey(F6, F6));
  runOwnChain({{ChainRow{5, RowKind::held}, countAct}});
  down({F6});
  wait(150);
  EXPECT_EQ(acts, 10);
  EXPECT_FALSE(mainfrm->Timer3.enabled());
  up({F6});
  wait(45);
  EXPECT_EQ(acts, 10);
}

TEST_F(Dispatcher, HeldRowKeepsOneHandleUntilItsKeyIsUp) {
  bind(5, makeHotkey(F6, F6));
  runOwnChain({{ChainRow{5, RowKind::heldKeep}, heldWrite}});
  for (int press = 0; press < 3; ++press) {
    down({F6});
    wait(150);
    EXPECT_EQ(sim_->openHandles(), 1u);
    up({F6});
    wait(30);
    EXPECT_EQ(sim_->openHandles(), 0u);
    const Log lines = log();
    EXPECT_EQ(std::ranges::count(lines, openLine()), 1);
    EXPECT_EQ(std::ranges::count(lines, closeLine()), 1);
    EXPECT_EQ(lines.front(), openLine());
    EXPECT_EQ(lines.back(), closeLine());
  }
  EXPECT_EQ(acts, 30);
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  EXPECT_FALSE(mainfrm->Timer3.enabled());
}

TEST_F(Dispatcher, VehicleSpeedKindPausesAfterEachAct) {
  bind(5, makeHotkey(F6, F6));
  runOwnChain({{ChainRow{5, RowKind::heldKeep, 100}, heldWrite}});
  down({F6});
  wait(15);
  const Log lines = log();
  EXPECT_EQ(lines.back(), "sleep 100");
  EXPECT_EQ(acts, 1);
}

TEST_F(Dispatcher, GameGoneDuringAHeldRowClosesTheHandle) {
  bind(5, makeHotkey(F6, F6));
  runOwnChain({{ChainRow{5, RowKind::heldKeep}, heldWrite}});
  down({F6});
  wait(45);
  ASSERT_EQ(sim_->openHandles(), 1u);
  sim_->stopGame();
  wait(15);
  EXPECT_EQ(sim_->openHandles(), 0u);
  EXPECT_FALSE(flyProc);
  const int before = acts;
  wait(45);
  EXPECT_EQ(acts, before);  // no window: no chain
  startGame(false);         // the game is back while the key is still held
  wait(15);
  EXPECT_EQ(log().front(), openLine());  // a handle to the new game
  up({F6});
  wait(30);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

// Every handle opened is closed again, whatever the game does: a held row released, the game
// gone during a held row and back while its key is still down, gone between the lookup and
// the open, gone while a press row's release wait runs; the continuous effects run beside.
TEST_F(Dispatcher, EveryHandleOpenedIsClosedWhateverTheGameDoes) {
  mainfrm->Timer5.setEnabled(true);
  bind(5, makeHotkey(kcCtrl, K5));  // the toggle row of slot 5
  bind(7, makeHotkey(F6, F6));
  runOwnChain({{ChainRow{7, RowKind::heldKeep}, heldWrite}, {ChainRow{5}, rowAction(5)}});
  HandleCounter counter(*sim_);
  const auto noneOpen = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(counter.opened, counter.closed);
    EXPECT_EQ(sim_->openHandles(), 0u);
    EXPECT_FALSE(flyProc);
  };
  // Held and released, three times.
  for (int press = 0; press < 3; ++press) hold({F6}, 60);
  noneOpen("released");
  // Gone while held; back while the key is still down; released.
  down({F6});
  wait(45);
  sim_->stopGame();
  wait(45);
  noneOpen("gone while held");
  startGame(false);
  wait(45);
  EXPECT_TRUE(flyProc);
  up({F6});
  wait(30);
  noneOpen("back and released");
  // Gone at the moment the key comes up: the release wait closes what the tick did not.
  down({F6});
  wait(30);
  up({F6});
  sim_->stopGame();
  wait(60);
  noneOpen("gone at the release");
  // Gone between the lookup and the open: the held row has no handle, and opens one later.
  startGame(false);
  counter.failOpens = 1;
  mainfrm->Timer5.setEnabled(false);
  down({F6});
  wait(15);
  EXPECT_FALSE(flyProc);
  wait(15);
  EXPECT_TRUE(flyProc);
  up({F6});
  wait(30);
  mainfrm->Timer5.setEnabled(true);
  noneOpen("an open that failed");
  // A press row, the game gone while its release wait runs.
  down({LControl, K5});
  wait(15);
  EXPECT_TRUE(mainfrm->Timer3.enabled());
  sim_->stopGame();
  wait(60);
  up({LControl, K5});
  wait(30);
  EXPECT_TRUE(mainfrm->Timer1.enabled());
  noneOpen("gone during a release wait");
  EXPECT_GT(counter.opened, 10);  // the rows' and the effects' handles
  EXPECT_GE(acts, 10);
}

TEST_F(Dispatcher, TurnKindIsAPressRowWithoutARepeatDelay) {
  bind(205, makeHotkey(F6, F6));
  runOwnChain({{ChainRow{205, RowKind::turn}, countAct}});
  infofrm->rdelaySpin->setValue(0);
  down({F6});
  wait(60);
  EXPECT_EQ(acts, 1);
  EXPECT_FALSE(mainfrm->Timer1.enabled());
  up({F6});
  wait(30);
  infofrm->rdelaySpin->setValue(200);
  down({F6});
  wait(60);
  EXPECT_EQ(acts, 5);  // held: its own timers pace it
  EXPECT_TRUE(mainfrm->Timer1.enabled());
}

TEST_F(Dispatcher, CodeRowStoresItsCodeAndTypesItAfterTheRelease) {
  down({LControl, K4});  // "Health, Armor, $250000"
  wait(100);
  EXPECT_EQ(cheatStr, "HESOYAM");
  EXPECT_FALSE(mainfrm->Timer1.enabled());
  EXPECT_TRUE(mainfrm->Timer2.enabled());
  EXPECT_EQ(log(), Log{});  // nothing typed, nothing shown while the key is down
  up({K4});
  wait(15);
  Log typed;
  for (const auto& l : log())
    if (l.rfind("keystroke down", 0) == 0) typed.push_back(l);
  ASSERT_EQ(typed.size(), 7u);
  EXPECT_EQ(typed[0], "keystroke down 0x48 0x0");  // H
  EXPECT_TRUE(mainfrm->Timer1.enabled());
}

// --- Two rows, the kill combination, mouse buttons ---------------------------------------------

TEST_F(Dispatcher, OfTwoBindingsDownTheEarlierRowActsAndTheOtherAfterwards) {
  down({LControl, K5, K8});  // slots 5 and 8: ascending in the chain
  wait(15);
  Log lines = log();
  EXPECT_EQ(lines[1], W(0x96916D, std::uint8_t{1}));
  EXPECT_FALSE(has(lines, W(0x969178, std::uint8_t{1})));
  up({K5});  // slot 5's main key up: the wait ends, slot 8 acts at the next tick
  wait(45);
  lines = log();
  EXPECT_EQ(lines[1], W(0x969178, std::uint8_t{1}));
}

TEST_F(Dispatcher, KillCombinationActsBesideAChainRowInTheSameTick) {
  bind(5, makeHotkey(kcCtrl, F5));
  down({RControl, RMenu, F5});
  wait(15);
  Log lines = log();
  EXPECT_EQ(lines[1], W(0x96916D, std::uint8_t{1}));  // the row first
  EXPECT_TRUE(has(lines, "kill gta_sa.exe"));
  EXPECT_EQ(lastKey, F5);
  // Its box unchecked, the combination does nothing.
  up({RControl, RMenu, F5});
  wait(30);
  startGame(false);
  infofrm->killRow().enableBox->setChecked(false);
  down({LControl, LMenu, F5});
  wait(15);
  EXPECT_FALSE(has(log(), "kill gta_sa.exe"));
}

// Either Ctrl, either Alt and F5, all three: two of them are no combination.
TEST_F(Dispatcher, KillCombinationNeedsCtrlAltAndF5) {
  struct Case {
    std::vector<std::uint8_t> keys;
    bool kills;
  };
  const Case cases[] = {
      {{LControl, LMenu, F5}, true},  {{RControl, LMenu, F5}, true},
      {{LControl, RMenu, F5}, true},  {{RControl, RMenu, F5}, true},
      {{LControl, F5}, false},        {{RControl, F5}, false},
      {{LMenu, F5}, false},           {{RMenu, F5}, false},
      {{LControl, LMenu}, false},     {{RControl, RMenu, F4}, false},
      {{F5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.keys.begin(), c.keys.end())));
    startGame(false);
    log();
    for (std::uint8_t key : c.keys) sim_->setKey(key, true);
    wait(15);
    EXPECT_EQ(has(log(), "kill gta_sa.exe"), c.kills);
    for (std::uint8_t key : c.keys) sim_->setKey(key, false);
    wait(60);  // any release wait ends
    mainfrm->Timer1.setEnabled(true);
    mainfrm->Timer3.setEnabled(false);
  }
}

TEST_F(Dispatcher, MouseButtonRowActsOncePerPressLikeAKey) {
  bind(5, makeHotkey(kcLMB, kcLMB));
  sim_->setMouseButton(0, true);
  wait(300);
  EXPECT_EQ(std::ranges::count(log(), W(0x96916D, std::uint8_t{1})), 1);
  sim_->setMouseButton(0, false);
  wait(30);
  sim_->setMouseButton(0, true);
  wait(15);
  EXPECT_EQ(log()[1], W(0x96916D, std::uint8_t{0}));
}

// --- Cost and faults ---------------------------------------------------------------------------

TEST_F(Dispatcher, IdleTickLooksOnceAndOpensNothing) {
  mainfrm->Timer1.setEnabled(false);
  std::vector<ChainLink> everyRow;
  for (const ChainRow& row : chainRows()) everyRow.push_back({row, countAct});
  down({dik::W});                      // playing, no hotkey
  DispatcherTick(*mainfrm, everyRow);  // first uses build the tables
  DispatcherTick(*mainfrm);
  CallCounter counter(*sim_);
  {
    ::test::AllocationCount count;
    DispatcherTick(*mainfrm, everyRow);
    DispatcherTick(*mainfrm);
    EXPECT_EQ(count.made(), 0);
  }
  EXPECT_EQ(acts, 0);
  EXPECT_EQ(counter.calls.findWindow, 2);
  EXPECT_EQ(counter.calls.foregroundWindow, 2);  // W is the main key of rows bound with Shift
  EXPECT_EQ(counter.calls.readKeyboard, 2);
  EXPECT_EQ(counter.calls.readMouse, 2);
  EXPECT_EQ(counter.calls.openProcess, 0);
  EXPECT_EQ(counter.calls.other, 0);
}

// The foreground window is asked for only while a row could fire, with its main key down; the
// game window is looked up on every tick all the same (the rows and other timers use it).
TEST_F(Dispatcher, ForegroundIsAskedOnlyWhileTheMainKeyOfARowIsDown) {
  mainfrm->Timer1.setEnabled(false);
  bind(5, makeHotkey(kcShift, F6));
  bind(6, makeHotkey(F7, F7));
  const std::vector<ChainLink> chain{{ChainRow{6}, nullptr}, {ChainRow{5}, countAct}};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> keys;
    bool front;
    int foreground, acts;
  };
  const Case cases[] = {
      {"no key", {}, true, 0, 0},
      {"a key no row is bound to", {dik::W, LShift}, true, 0, 0},
      {"the key of a row that has no action", {F7}, true, 0, 0},
      {"a row's main key without its first key", {F6}, true, 1, 0},
      {"a row's binding", {LShift, F6}, true, 1, 1},
      {"a row's binding, the game behind", {LShift, F6}, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    acts = 0;
    sim_->setGameForeground(c.front);
    for (std::uint8_t key : c.keys) sim_->setKey(key, true);
    {
      CallCounter counter(*sim_);
      DispatcherTick(*mainfrm, chain);
      EXPECT_EQ(counter.calls.findWindow, 1);
      EXPECT_EQ(counter.calls.foregroundWindow, c.foreground);
    }
    EXPECT_EQ(acts, c.acts);
    for (std::uint8_t key : c.keys) sim_->setKey(key, false);
  }
}

// The trainer on/off timer tests its row's box and main key before it looks the game window
// up: an idle tick looks nothing up. With the window it fires as before, and never without.
TEST_F(Dispatcher, TrainerToggleTimerLooksTheGameUpOnlyWhileItsKeyIsDown) {
  mainfrm->Timer1.setEnabled(false);
  bind(kTrainerToggleSlot, makeHotkey(kcCtrl, F9));
  ui::CheckBox& box = *infofrm->row(kTrainerToggleSlot).enableBox;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> keys;
    bool boxChecked, game;
    int lookups;
    bool fires;
  };
  const Case cases[] = {
      {"no key", {}, true, true, 0, false},
      {"a key of no hotkey", {dik::W}, true, true, 0, false},
      {"its binding, the box unchecked", {LControl, F9}, false, true, 0, false},
      {"its main key alone", {F9}, true, true, 1, false},
      {"its binding", {LControl, F9}, true, true, 1, true},
      {"its binding, no game", {LControl, F9}, true, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trainerOn = true;
    mainfrm->Timer12.setEnabled(true);
    mainfrm->Timer3.setEnabled(false);
    if (!c.game) sim_->stopGame();
    box.setChecked(c.boxChecked);
    for (std::uint8_t key : c.keys) sim_->setKey(key, true);
    PollInput();
    lastKey = 0;
    {
      CallCounter counter(*sim_);
      mainfrm->Timer12Timer(mainfrm->Timer12);
      if (c.fires)  // the toggle and its message look the game up again
        EXPECT_GE(counter.calls.findWindow, c.lookups);
      else
        EXPECT_EQ(counter.calls.findWindow, c.lookups);
      EXPECT_EQ(counter.calls.foregroundWindow, 0);
    }
    EXPECT_EQ(trainerOn, !c.fires);
    EXPECT_EQ(mainfrm->Timer12.enabled(), !c.fires);
    EXPECT_EQ(lastKey, c.fires ? F9 : 0);
    for (std::uint8_t key : c.keys) sim_->setKey(key, false);
  }
}

TEST_F(Dispatcher, FailedReadsLeaveNoPointerToWriteThrough) {
  bind(287, makeHotkey(F6, F6));  // add health and armour: reads the ped
  bind(223, makeHotkey(F7, F7));  // add ammunition: reads the ped
  FailingReads failing(*sim_);
  hold({F6}, 15);
  hold({F7}, 15);
  for (const auto& line : log())
    EXPECT_TRUE(line.rfind("write 0x00BAA", 0) == 0 || line.rfind("open", 0) == 0 ||
                line.rfind("close", 0) == 0)
        << line;  // only the help box
}

}  // namespace
}  // namespace quarnel::test
