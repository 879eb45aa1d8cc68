// The dispatcher through the real Windows platform: a hotkey held down with the stand-in game
// in front reaches the program through DirectInput, and "Add $" changes the stand-in's money
// and shows its message in the game's help box.
#include "dispatcher/dispatcher.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "info/hotkeys.h"
#include "info/info.h"
#include "info/settings.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "main/main.h"
#include "main/units.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"
#include "hidden_view.h"
#include "program_forms.h"
#include "standin_process.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"

namespace {

using quarnel::ByTitle;
using wintest::primaryGame;

using wintest::pumpMessages;
using wintest::sendKey;

class WinDispatcher : public wintest::ProgramFormsTest {
 protected:
  WinDispatcher() : ProgramFormsTest("dispatcher") {}
};

TEST_F(WinDispatcher, HotkeyHeldInTheGameAddsMoneyAndSaysSo) {
  const quarnel::Addr money = quarnel::gameAddrs.at(quarnel::fixed::moneyAddr);
  {
    auto game = quarnel::findAndOpenGame(ByTitle::No);
    ASSERT_TRUE(game);
    game.write<std::int32_t>(money, 1000);
    game.write<std::int32_t>(money + 4, 1000);
  }
  quarnel::infofrm->row(14).enableBox->setChecked(true);  // "Add $", RCTRL + 4
  quarnel::infofrm->row(14).spin().setValue(5000);
  ASSERT_EQ(quarnel::hotkeys[14], quarnel::makeHotkey(quarnel::dik::RControl, quarnel::dik::K4));

  SetForegroundWindow(primaryGame().window());
  ASSERT_TRUE(quarnel::gameInForeground());

  sendKey(0x1D, true, false);   // right Ctrl
  sendKey(0x05, false, false);  // 4
  std::int32_t now = 1000;
  for (int tick = 0; tick < 200 && now == 1000; ++tick) {
    pumpMessages();
    quarnel::DispatcherTick(*quarnel::mainfrm);
    Sleep(15);
    now = quarnel::findAndOpenGame(ByTitle::No).read<std::int32_t>(money);
  }
  sendKey(0x05, false, true);
  sendKey(0x1D, true, true);
  pumpMessages();

  EXPECT_EQ(now, 6000);
  EXPECT_FALSE(quarnel::mainfrm->Timer1.enabled());  // waiting for the key's release
  auto game = quarnel::findAndOpenGame(ByTitle::No);
  EXPECT_EQ(game.read<std::int32_t>(money + 4), 6000);
  char text[32] = {};
  game.readBytes(quarnel::gameAddrs.at(quarnel::fixed::helpBoxText), text, sizeof text - 1);
  EXPECT_STREQ(text, "Get $5000");
}

}  // namespace
