// The units' shared state: one reset gives every unit its start values back, and the game
// handles units keep are closed before the platform that opened them goes away.
#include "main/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "main/program.h"
#include "ui_fixture.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;

class UnitsTest : public ui::test::UiTest {};

// Every `var` member printed as the runner's `var` prints it, by name.
std::map<std::string, std::string> varTexts() {
  std::map<std::string, std::string> out;
  forEachUnitVar([&out](std::string_view name, auto& member) {
    using T = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_same_v<T, std::string>) {
      out[std::string(name)] = member;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      std::string joined;
      for (const std::string& entry : member) joined += entry + "|";
      out[std::string(name)] = joined;
    } else if constexpr (std::is_same_v<T, TTextDraw>) {
      out[std::string(name)] = std::string(reinterpret_cast<const char*>(&member), sizeof member);
    } else if constexpr (std::is_same_v<T, GameHandle>) {
      out[std::string(name)] = member ? "open" : "closed";
    } else if constexpr (std::is_same_v<T, CarColour>) {
      out[std::string(name)] = member.chosen() ? std::to_string(*member.chosen()) : "none";
    } else {
      out[std::string(name)] = std::to_string(member);
    }
  });
  return out;
}

TEST_F(UnitsTest, ResetGivesEveryUnitItsStartValues) {
  const auto start = varTexts();
  const GameAddrs startAddrs = gameAddrs;
  forEachUnitVar([](std::string_view, auto& member) {
    using T = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_same_v<T, std::string>)
      member = "changed";
    else if constexpr (std::is_same_v<T, GameHandle>)
      member = GameHandle();  // no game runs: the kept handles are tested elsewhere
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
      member.push_back("changed");
    else if constexpr (std::is_same_v<T, TTextDraw>)
      member.number += 7;
    else if constexpr (std::is_same_v<T, bool>)
      member = !member;
    else if constexpr (std::is_same_v<T, CarColour>)
      member = CarColour::ofItem(member == CarColour::ofItem(7) ? 8 : 7);
    else
      member = static_cast<T>(member + 7);
  });
  keyState[0x1E] = 0x80;
  mouseState.buttons[0] = 0x80;
  diResult = -1;
  gameHwnd = 42;
  hotkeys[5] = 0x1D2E;
  notRunningMsg = "changed";
  openGameFolderPicker = [] {};
  sampMode = true;
  ChangeVersion(true);
  ASSERT_NE(varTexts(), start);

  resetAllUnits();

  EXPECT_EQ(varTexts(), start);
  EXPECT_EQ(start.at("trainerOn"), "1");
  EXPECT_EQ(start.at("healthCar"), "1234");
  EXPECT_EQ(start.at("wndTitle"), "GTA: San Andreas");
  EXPECT_EQ(start.at("keysFile"), "Quarnel_Keys.gtk");
  EXPECT_EQ(keyState[0x1E], 0);
  EXPECT_EQ(mouseState.buttons[0], 0);
  EXPECT_EQ(diResult, plat::kDiOk);
  EXPECT_EQ(gameHwnd, 0u);
  EXPECT_EQ(hotkeys[5], 0);
  EXPECT_EQ(notRunningMsg, "GTA: San Andreas is not running!\r\n\r\nWant to start her?");
  EXPECT_FALSE(openGameFolderPicker);
  EXPECT_EQ(gameAddrs.playerPedAddr, startAddrs.playerPedAddr);
  EXPECT_EQ(gameAddrs.gameVersion, startAddrs.gameVersion);
}

// The variables docs/scenarios.md lists for `var`, without the address set's members (in
// parentheses there) and the hotkey table's `hotkeys[N]`.
Log documentedVars() {
  std::ifstream in(std::string(QUARNEL_SOURCE_DIR) + "/docs/scenarios.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string doc = text.str();
  std::size_t at = doc.find("Variables of `var`:");
  std::size_t end = doc.find("\n\n", at);
  std::size_t openParen = doc.find('(', at), closeParen = doc.find(')', at);
  Log names;
  for (at = doc.find('`', at + 19); at < end; at = doc.find('`', at + 1)) {
    std::size_t close = doc.find('`', at + 1);
    std::string name = doc.substr(at + 1, close - at - 1);
    if ((at < openParen || at > closeParen) && name.find('[') == std::string::npos)
      names.push_back(name);
    at = close;
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The runner reaches by name exactly the variables its documentation lists.
TEST_F(UnitsTest, RunnerVariablesAreTheDocumentedOnes) {
  Log names;
  forEachUnitVar([&names](std::string_view name, auto&) { names.emplace_back(name); });
  std::sort(names.begin(), names.end());
  Log documented = documentedVars();
  EXPECT_FALSE(documented.empty());
  EXPECT_EQ(names, documented);
}

TEST_F(UnitsTest, ResetClosesTheKeptHandleThroughThePlatform) {
  sim_->startGame(false, false);
  flyProc = findAndOpenGame(ByTitle::No);
  ASSERT_TRUE(flyProc);
  sim_->takeLog();
  resetAllUnits();
  EXPECT_FALSE(flyProc);
  EXPECT_EQ(sim_->takeLog(), Log{"close 1234"});
  EXPECT_EQ(sim_->openHandles(), 0u);
}

// The program's end closes a handle a row kept open, so that nothing is left to close after
// the platform is gone (a handle closed then would reach a platform that no longer exists).
TEST_F(UnitsTest, ProgramEndClosesKeptHandles) {
  ASSERT_TRUE(ProgramStart());
  sim_->startGame(false, false);
  flyProc = findAndOpenGame(ByTitle::No);
  ASSERT_EQ(sim_->openHandles(), 1u);
  ProgramEnd();
  EXPECT_FALSE(flyProc);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

// When the program's process ends, the system takes back what it still held (its mutex, its
// input devices, a process handle it left open), without a line: no program closed them.
TEST_F(UnitsTest, TheProcessEndTakesBackWhatTheProgramHeld) {
  sim_->startGame(false, false);
  ASSERT_TRUE(plat::system().createMutex("Quarnel_Mutex"));
  ASSERT_TRUE(plat::input().init(0));
  const GameHandle left = findAndOpenGame(ByTitle::No);
  ASSERT_TRUE(left);
  sim_->takeLog();
  sim_->programEnded();
  EXPECT_EQ(sim_->takeLog(), Log{});
  EXPECT_FALSE(plat::system().mutexExists("Quarnel_Mutex"));
  EXPECT_FALSE(plat::input().keyboardCreated());
  EXPECT_EQ(sim_->openHandles(), 0u);
}

}  // namespace
}  // namespace quarnel
