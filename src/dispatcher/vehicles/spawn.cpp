#include "dispatcher/vehicles/spawn.h"

#include <algorithm>
#include <array>

#include "game/gameaccess.h"
#include "game/gamecode.h"
#include "x86/game_code.h"

namespace quarnel {

namespace {

constexpr VersionedBytes kSpawnCode{x86::spawnCode10, x86::spawnCode101};
constexpr VersionedBytes kSpawnJump{x86::spawnJump10, x86::spawnJump101};

}  // namespace

SpawnResult SpawnCar(std::uint16_t model) {
  if (!findGameWindow(ByTitle::No)) return SpawnResult::noGame;
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const std::span<const std::uint8_t> jump = gameAddrs.at(kSpawnJump);
  const CodeSite site{gameAddrs.spawnHookAddr, gameAddrs.at(origcode::spawnHook.code), jump};
  // Neither the routine nor a request where the jump cannot go or stand.
  if (!game.codeWritable(site)) return SpawnResult::foreignCode;
  const std::optional<bool> hooked = holdsAt(game, gameAddrs.spawnHookAddr, jump);
  if (!hooked) return SpawnResult::foreignCode;
  if (!*hooked) {
    // The routine before the jump into it: the game may pass the hook at any moment.
    if (!game.writeBlock(gameAddrs.spawnCaveAddr, gameAddrs.at(kSpawnCode)) ||
        !game.writeCode(site, jump))
      return SpawnResult::writeFailed;
  }
  if (!game.writeBlock(gameAddrs.spawnRequestAddr, model)) return SpawnResult::writeFailed;
  return SpawnResult::requested;
}

}  // namespace quarnel
