// Toggles against the stand-in game through the real Windows platform: a byte patch and a
// hook switched on and off by the cheat panel's routine, their bytes read back by this test
// process itself with VirtualQueryEx and ReadProcessMemory.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "info/hotkeys.h"
#include "info/info.h"
#include "info/toggles.h"
#include "game/gameaddrs.h"
#include "main/main.h"
#include "main/units.h"
#include "panel_forms.h"
#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "x86/game_code.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using wintest::primaryGame;

class WinToggles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(primaryGame().ready()) << "the stand-in game did not show its window";
    quarnel::resetAllUnits();
    quarnel::sampMode = false;
    quarnel::ChangeVersion(false);
    // The panel's start reads its files from the scratch folder, where there are none.
    const std::string folder = plat::win32::narrow(wintest::scratchFolder());
    quarnel::settingsFile = folder + "toggles_settings.ini";
    quarnel::keysFile = folder + "toggles_keys.gtk";
    wintest::createPanelForms();
  }
  void TearDown() override {
    wintest::destroyPanelForms();
    quarnel::resetAllUnits();
  }

  // The bytes at `address` of the stand-in, as a second process sees them: the page must be
  // committed and readable.
  static Bytes readBack(std::uint32_t address, std::size_t size) {
    plat::win32::KernelHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, primaryGame().pid()));
    const auto* at = reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(address));
    MEMORY_BASIC_INFORMATION info{};
    EXPECT_EQ(VirtualQueryEx(process.get(), at, &info, sizeof info), sizeof info);
    EXPECT_EQ(info.State, static_cast<DWORD>(MEM_COMMIT));
    Bytes bytes(size);
    SIZE_T done = 0;
    EXPECT_TRUE(ReadProcessMemory(process.get(), at, bytes.data(), size, &done));
    EXPECT_EQ(done, size);
    return bytes;
  }
};

TEST_F(WinToggles, BytePatchAndHookSwitchOnAndOffInTheStandIn) {
  // "Toggle Infinite Run": three NOPs over the game's fsubr, and back.
  const std::uint32_t run = quarnel::gameAddrs.infRunAddr;
  ASSERT_EQ(readBack(run, 3), (Bytes{0xD8, 0x6E, 0x18}));
  EXPECT_EQ(quarnel::infofrm->onoff(1005), quarnel::trOn);
  EXPECT_EQ(readBack(run, 3), (Bytes{0x90, 0x90, 0x90}));
  EXPECT_EQ(quarnel::infofrm->onoff(1005), quarnel::trOff);
  EXPECT_EQ(readBack(run, 3), (Bytes{0xD8, 0x6E, 0x18}));

  // "Toggle One Hit Exploding Vehicles": the routine, then the jump into it; off puts the
  // game's jump back and leaves the routine.
  const std::uint32_t site = quarnel::gameAddrs.explodeAddr;
  const Bytes gameJump{0x0F, 0x85, 0x8A, 0x01, 0x00, 0x00};
  const Bytes routine(quarnel::x86::explodeCodeE.begin(), quarnel::x86::explodeCodeE.end());
  ASSERT_EQ(readBack(site, 6), gameJump);
  EXPECT_EQ(quarnel::infofrm->onoff(1027), quarnel::trOn);
  EXPECT_EQ(readBack(quarnel::x86::explodeCodeEAt, routine.size()), routine);
  EXPECT_EQ(readBack(site, 6), (Bytes{0xE9, 0xEA, 0xF5, 0x17, 0x00, 0x90}));
  EXPECT_EQ(quarnel::infofrm->onoff(1027), quarnel::trOff);
  EXPECT_EQ(readBack(site, 6), gameJump);
  EXPECT_EQ(readBack(quarnel::x86::explodeCodeEAt, routine.size()), routine);
}

}  // namespace
