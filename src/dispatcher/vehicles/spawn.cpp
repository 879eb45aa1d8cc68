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

bool holds(std::span<const std::uint8_t> read, std::span<const std::uint8_t> bytes) {
  return std::ranges::equal(read, bytes);
}

}  // namespace

SpawnResult SpawnCar(std::uint16_t model) {
  if (!findGameWindow(ByTitle::No)) return SpawnResult::noGame;
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const std::span<const std::uint8_t> jump = gameAddrs.at(kSpawnJump);
  std::array<std::uint8_t, 5> hook{};
  static_assert(hook.size() == x86::spawnJump10.size() && hook.size() == x86::spawnJump101.size());
  if (!game.readBytes(gameAddrs.spawnHookAddr, hook.data(), hook.size()))
    return SpawnResult::foreignCode;
  if (!holds(hook, jump)) {
    if (!holds(hook, gameAddrs.at(origcode::spawnHook.code))) return SpawnResult::foreignCode;
    // The routine before the jump into it: the game may pass the hook at any moment.
    if (!game.writeBytes(gameAddrs.spawnCaveAddr, gameAddrs.at(kSpawnCode)))
      return SpawnResult::writeFailed;
    game.writeBytes(gameAddrs.spawnHookAddr, jump);
  }
  game.write(gameAddrs.spawnRequestAddr, model);
  return SpawnResult::requested;
}

}  // namespace quarnel
