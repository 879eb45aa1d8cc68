#include "dispatcher/players.h"

#include <optional>
#include <string>

#include "dispatcher/attach.h"
#include "info/info.h"
#include "main/main.h"

namespace quarnel {

PlayersUnit playersUnit;

namespace {

constexpr std::uint16_t kNextIdSlot = 378;

void stopNextId(Tmainfrm& main) { main.Timer13.setEnabled(false); }

}  // namespace

std::optional<Addr> playerPed(const GameMemory& game, int id) {
  const Addr table = gameAddrs.playerTableAddr;
  if (!table || id < 0 || id > playerEntry::lastId) return std::nullopt;
  Addr ped = 0;
  if (!game.readInto(playerEntry::of(table, id) + playerEntry::ped, ped)) return std::nullopt;
  return ped;
}

int findPlayer(const GameMemory& game, const PlayerSearch& search) {
  for (const int id : search.order) {
    const std::optional<Addr> ped = playerPed(game, id);
    if (!ped) return kUnreadable;
    if (*ped) return id;
  }
  return kNoPlayer;
}

// The step starts only with a number for its interval; it stops whatever the field holds.
void ToggleNextIdStep(Tmainfrm& main) {
  const std::optional<int> interval = infofrm->row(kNextIdSlot).spin().valueInRange();
  if (interval) main.Timer13.setInterval(static_cast<unsigned>(*interval));
  if (main.Timer13.enabled()) {
    stopNextId(main);
    main.ShowText("Transition on Next ID Disabled");
    return;
  }
  if (!interval) return;
  nextIdV101 = gameAddrs.gameVersion;
  nextIdSamp = sampMode;
  main.Timer13.setEnabled(true);
  main.ShowText("Transition on Next ID Enabled");
}

void NextIdTick(Tmainfrm& main) {
  if (gameAddrs.gameVersion != nextIdV101 || sampMode != nextIdSamp) return stopNextId(main);
  // Looked up here: the hotkey timers that also look it up may not be running (the trainer
  // off, a release wait), and this step may run every 10 ms.
  if (!findGameWindow(ByTitle::No)) return;
  EnableDebugPrivilege(true);
  const PlayerSearch search = nextPlayerSearch(curPlayerId);
  int found = kUnreadable;
  {
    GameHandle game = openGame();
    found = findPlayer(game, search);
  }
  curPlayerId = search.stepped;
  if (found == kUnreadable) return stopNextId(main);
  if (found == kNoPlayer) {
    main.ShowText("There are No Players");
    return;
  }
  curPlayerId = found;
  main.ShowText("Next Player ID (" + std::to_string(found) + ")");
  if (infofrm->attachonidCheck->checked()) AttachToEntity(main, false, true, true);
}

}  // namespace quarnel
