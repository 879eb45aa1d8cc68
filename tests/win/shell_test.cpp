// The main window's routines against the stand-in game through the real Windows platform: a
// cheat code typed by window messages arrives in the game window, an in-game message lands
// in its help box, and DirectInput starts for the main window's native handle.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "info/settings.h"
#include "game/gameaccess.h"
#include "main/main.h"
#include "main/units.h"
#include "platform/win32/win32_platform.h"
#include "standin/standin_cells.h"
#include "hidden_view.h"
#include "standin_process.h"
#include "ui/application.h"

namespace {

using quarnel::ByTitle;
using wintest::HiddenWindowView;
using wintest::primaryGame;

class WinShell : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(primaryGame().ready()) << "the stand-in game did not show its window";
    quarnel::resetAllUnits();
    quarnel::ChangeVersion(false);
    ui::app().reset();
    ui::app().setView(&view_);
    ui::app().createForm(quarnel::mainfrm);
  }
  void TearDown() override {
    ui::app().reset();
    ui::app().setView(nullptr);
    quarnel::mainfrm = nullptr;
    quarnel::resetAllUnits();
  }

  static standin::TypedKeys typedKeys() {
    auto game = quarnel::findAndOpenGame(ByTitle::No);
    return game.read<standin::TypedKeys>(standin::kTypedKeysAddr);
  }

  HiddenWindowView view_;
};

TEST_F(WinShell, DirectInputStartsForTheMainWindow) {
  EXPECT_TRUE(plat::input().keyboardCreated());
}

TEST_F(WinShell, TypedCheatCodeArrivesByWindowMessages) {
  quarnel::typeMethod = 1;
  quarnel::m1Delay1 = quarnel::m1Delay2 = 1;
  auto before = typedKeys();
  quarnel::mainfrm->TypeCheat("HESOYAM");
  auto after = typedKeys();
  EXPECT_EQ(after.keyDowns - before.keyDowns, 7u);
  EXPECT_EQ(after.chars - before.chars, 7u);
  EXPECT_EQ(after.keyUps - before.keyUps, 7u);
  std::string text = after.text;
  ASSERT_GE(text.size(), 7u);
  EXPECT_EQ(text.substr(text.size() - 7), "HESOYAM");
  quarnel::typeMethod = 2;
}

TEST_F(WinShell, InGameMessageLandsInTheHelpBox) {
  quarnel::showMessages = true;
  quarnel::mainfrm->ShowText("Trainer Enabled");
  auto game = quarnel::findAndOpenGame(ByTitle::No);
  char text[32] = {};
  game.readBytes(0xBAA7A0, text, sizeof text - 1);
  EXPECT_STREQ(text, "Trainer Enabled");
  EXPECT_EQ(game.read<std::uint8_t>(0xBAA474, 0xEE), 0);
}

}  // namespace
