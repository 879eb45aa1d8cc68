// The game access against a real process: the stand-in game under the Windows platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "game/gameaccess.h"
#include "game/gamecode.h"
#include "game/gameaddrs.h"
#include "game/gamelayout.h"
#include "main/units.h"
#include "platform/sim/gameimage.h"
#include "platform/win32/win32_platform.h"
#include "standin/standin_cells.h"
#include "standin_process.h"

namespace {

using quarnel::Addr;
using quarnel::ByTitle;
using wintest::primaryGame;
using wintest::StandIn;

// Both choices are global. SetUp and TearDown put them back to single player, not 1.01, so no test
// inherits another test's version.
void chooseVersion(bool v101, bool samp) {
  quarnel::sampMode = samp;
  quarnel::ChangeVersion(v101);
}

class WinGameAccess : public testing::Test {
 protected:
  void SetUp() override {
    // The units are reset before each test as well as after it, so state left by an earlier test
    // cannot leak in.
    quarnel::resetAllUnits();
    chooseVersion(false, false);
    // A failed assertion in SetUp stops the test before its body runs.
    ASSERT_TRUE(primaryGame().ready()) << "the stand-in game did not show its window";
  }
  void TearDown() override {
    quarnel::resetAllUnits();
    chooseVersion(false, false);
  }

  // Asked through a handle of the test's own: the gate hands out none of its.
  static DWORD protectionAt(const quarnel::GameMemory& game, Addr address) {
    // The handle only needs query rights, because it is used for nothing but the page query below.
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, game.id().pid);
    MEMORY_BASIC_INFORMATION info{};
    // The query reports on the region that holds the address; Protect gives that region's current
    // page protection.
    VirtualQueryEx(process, reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(address)),
                   &info, sizeof info);
    CloseHandle(process);
    return info.Protect;
  }

  static standin::TypedKeys typedKeys() {
    auto game = quarnel::findAndOpenGame(ByTitle::No);
    return game.read<standin::TypedKeys>(standin::kTypedKeysAddr);
  }
};

TEST_F(WinGameAccess, FindsTheWindowByClassAndByTheChosenVersionsTitle) {
  HWND window = primaryGame().window();
  // The lookup by class and the lookup by title find the same window while single-player mode is
  // chosen.
  EXPECT_EQ(quarnel::findGameWindow(ByTitle::No), plat::win32::toWindowId(window));
  EXPECT_EQ(quarnel::findGameWindow(ByTitle::Yes), plat::win32::toWindowId(window));
  {
    auto game = quarnel::openGame();
    EXPECT_TRUE(game);
    EXPECT_EQ(quarnel::gamePid, primaryGame().pid());
  }

  // SA-MP mode looks for "GTA:SA:MP": the single-player window counts only by class.
  chooseVersion(false, true);
  // A result of zero means that no window was found.
  EXPECT_EQ(quarnel::findGameWindow(ByTitle::Yes), 0u);
  EXPECT_EQ(quarnel::findGameWindow(ByTitle::No), plat::win32::toWindowId(window));
}

TEST_F(WinGameAccess, ReadsTheSeededPointerChains) {
  auto game = quarnel::findAndOpenGame(ByTitle::No);
  ASSERT_TRUE(game);
  const auto& a = quarnel::gameAddrs;
  Addr ped = game.read<Addr>(a.playerPedAddr);
  EXPECT_EQ(ped, plat::kSeedPed);
  EXPECT_EQ(game.read<float>(ped + quarnel::ped::health), 100.0f);
  EXPECT_EQ(game.read<float>(ped + quarnel::ped::armour), 0.0f);
  Addr matrix = game.read<Addr>(ped + quarnel::entity::matrix);
  EXPECT_EQ(game.read<float>(matrix + quarnel::matrix::posX), plat::kSeedX);
  EXPECT_EQ(game.read<float>(matrix + quarnel::matrix::posZ), plat::kSeedZ);
  // The money field is a fixed address, resolved through gameAddrs.at for the chosen version.
  EXPECT_EQ(game.read<std::uint32_t>(a.at(quarnel::fixed::moneyAddr)), 250u);
}

TEST_F(WinGameAccess, WritesReachTheGameAndReadBack) {
  auto game = quarnel::findAndOpenGame(ByTitle::No);
  Addr money = quarnel::gameAddrs.at(quarnel::fixed::moneyAddr);
  EXPECT_TRUE(game.write<std::uint32_t>(money, 123456));
  EXPECT_EQ(game.read<std::uint32_t>(money), 123456u);

  // Code goes in as code: the stand-in is of the chosen version and the site holds the game's
  // own bytes. As a field the same write is refused.
  const std::uint8_t bytes[] = {0x90, 0x90, 0xC3};
  // The game's own bytes at the clock site for the chosen version. writeCode needs them to accept
  // the site.
  const auto own = quarnel::gameAddrs.at(quarnel::origcode::clockAdvance.code);
  const quarnel::CodeSite site{quarnel::gameAddrs.clockCodeAddr, own, bytes};
  // A plain byte write onto the code site is refused.
  EXPECT_FALSE(game.writeBytes(site.at, bytes, sizeof bytes));
  EXPECT_TRUE(game.writeCode(site, bytes));
  std::uint8_t back[3] = {};
  EXPECT_TRUE(game.readBytes(site.at, back, sizeof back));
  EXPECT_TRUE(std::equal(std::begin(bytes), std::end(bytes), back));
  EXPECT_TRUE(game.writeCode(site, own));
  game.write<std::uint32_t>(money, 250);
}

TEST_F(WinGameAccess, FailedReadLeavesTheDestinationAsItWas) {
  auto game = quarnel::findAndOpenGame(ByTitle::No);
  // Below the game image nothing is mapped.
  EXPECT_EQ(game.read<std::uint32_t>(0x1000, 0xDEADBEEF), 0xDEADBEEFu);

  // A closed (empty) handle reads nothing either.
  quarnel::GameMemory none;
  // A default-constructed GameMemory holds no process, so the read returns the fallback 7.
  EXPECT_EQ(none.read<std::uint32_t>(quarnel::gameAddrs.playerPedAddr, 7), 7u);
}

TEST_F(WinGameAccess, ProtectedWriteRestoresTheOldProtection) {
  auto game = quarnel::findAndOpenGame(ByTitle::No);
  Addr gravity = quarnel::gameAddrs.gravityAddr;
  // The gravity value sits on a read-only page, so a plain write would fail; the write goes
  // through writeProtected.
  ASSERT_EQ(protectionAt(game, gravity), static_cast<DWORD>(PAGE_READONLY));
  EXPECT_EQ(game.read<float>(gravity), 0.008f);

  EXPECT_TRUE(game.writeProtected<float>(gravity, 0.002f));
  EXPECT_EQ(game.read<float>(gravity), 0.002f);
  // After the write, the page is read-only again.
  EXPECT_EQ(protectionAt(game, gravity), static_cast<DWORD>(PAGE_READONLY));

  // The seeded gravity goes back for later tests.
  game.writeProtected<float>(gravity, 0.008f);
}

// The gate hands the key to type into the stand-in game, a game of the chosen version.
TEST_F(WinGameAccess, TypedWindowMessagesArriveInTheGame) {
  auto before = typedKeys();
  auto& keys = plat::keys();
  auto window = quarnel::findGameWindow(ByTitle::Yes);
  const std::optional<plat::KeystrokeKey> key = quarnel::openGameOf(window).keystrokes();
  ASSERT_TRUE(key);
  for (char c : std::string("hesoyam")) {
    // The virtual-key code of a letter is its upper-case character. WM_CHAR carries the character
    // as typed.
    auto vk = static_cast<std::uintptr_t>(std::toupper(static_cast<unsigned char>(c)));
    keys.sendMessage(*key, window, plat::kWmKeyDown, vk, 1);
    keys.sendMessage(*key, window, plat::kWmChar, static_cast<unsigned char>(c), 1);
    // The key-up lParam sets a repeat count of 1 and the previous-state and transition bits, as a
    // real key release would.
    keys.sendMessage(*key, window, plat::kWmKeyUp, vk, static_cast<std::intptr_t>(0xC0000001));
  }
  auto after = typedKeys();
  // "hesoyam" has seven letters, so each counter grows by exactly 7, and the last key down is the
  // virtual key of "m", which is 'M'.
  EXPECT_EQ(after.keyDowns - before.keyDowns, 7u);
  EXPECT_EQ(after.chars - before.chars, 7u);
  EXPECT_EQ(after.keyUps - before.keyUps, 7u);
  EXPECT_EQ(after.lastKeyDown, static_cast<std::uint32_t>('M'));
  std::string text = after.text;
  // The length is checked first so that substr cannot start before the text.
  ASSERT_GE(text.size(), 7u);
  EXPECT_EQ(text.substr(text.size() - 7), "hesoyam");
}

TEST_F(WinGameAccess, TheGameCanBeBroughtToTheFront) {
  auto window = quarnel::findGameWindow(ByTitle::No);
  plat::desktop().setForegroundWindow(window);
  EXPECT_EQ(plat::desktop().foregroundWindow(), window);
  EXPECT_TRUE(quarnel::gameInForeground());
}

TEST_F(WinGameAccess, TheProcessListNamesTheGame) {
  auto list = plat::desktop().listProcesses();
  auto entry = std::find_if(list.begin(), list.end(),
                            [](const plat::ProcessEntry& e) { return e.pid == primaryGame().pid(); });
  ASSERT_NE(entry, list.end());
  // When the name holds no backslash or colon, find_last_of gives npos, and npos + 1 wraps to 0,
  // keeping the whole name. The name is lowered because its case may vary.
  std::string name = entry->exeName.substr(entry->exeName.find_last_of("\\:") + 1);
  std::transform(name.begin(), name.end(), name.begin(), ::tolower);
  EXPECT_EQ(name, "gta_sa.exe");
}

TEST_F(WinGameAccess, DebugPrivilegeOpensTheOwnToken) {
  EXPECT_TRUE(plat::desktop().setDebugPrivilege(true));
}

// Ends the games, so it runs last; a later test would start the stand-in again.
TEST_F(WinGameAccess, KillProcessEndsEveryGameProcessWhateverTheCase) {
  StandIn& single = primaryGame();
  StandIn samp(L"--samp --v101");
  ASSERT_TRUE(samp.ready());

  // The SA-MP 1.01 game: found by its title, seeded at the 1.01 addresses.
  chooseVersion(true, true);
  EXPECT_EQ(quarnel::findGameWindow(ByTitle::Yes), plat::win32::toWindowId(samp.window()));
  {
    auto game = quarnel::openGame();
    Addr ped = game.read<Addr>(quarnel::gameAddrs.playerPedAddr);
    EXPECT_EQ(ped, plat::kSeedPed);
    EXPECT_EQ(game.read<float>(ped + quarnel::ped::health), 100.0f);
  }

  // The name is given in upper case to show that the match ignores case. A nonzero result means
  // that processes were ended.
  EXPECT_NE(quarnel::KillProcess("GTA_SA.EXE"), 0);
  // The exit code is preset to 1, so an exit code of 0 can only come from waitExit.
  DWORD code = 1;
  EXPECT_TRUE(samp.waitExit(10000, &code));
  EXPECT_EQ(code, 0u);
  code = 1;
  EXPECT_TRUE(single.waitExit(10000, &code));
  EXPECT_EQ(code, 0u);
  // No window is left, and a second kill finds nothing and returns 0.
  EXPECT_EQ(quarnel::findGameWindow(ByTitle::No), 0u);
  EXPECT_EQ(quarnel::KillProcess("gta_sa.exe"), 0);
}

}  // namespace
