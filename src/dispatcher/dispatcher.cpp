#include "dispatcher/dispatcher.h"

#include <algorithm>
#include <array>

#include "info/hotkeys.h"
#include "info/info.h"
#include "main/keyinput.h"
#include "main/main.h"

namespace quarnel {

namespace {

// The end of the tick: press rows outside the chain, acting with or without the game.
constexpr std::array<ChainRow, 2> kTailRows{{{kScreenshotSlot}, {kReplaySlot}}};

// The kill combination: either Ctrl, either Alt and F5; it cannot be rebound.
constexpr std::uint8_t kKillKey = dik::F5;

// A row can fire only while its main key is down: tested first, since it needs no control and
// has no side effect, so that an idle tick costs a table lookup per row.
bool rowFires(const ChainRow& row) {
  if (!MainKeyDown(row.slot)) return false;
  const ui::CheckBox* box = enableBoxOf(row);
  return box && box->checked() && GetKS2(row.slot) && (!row.sampOnly || sampMode);
}

// The row's key must come up before the dispatcher acts again.
void startReleaseWait(Tmainfrm& main) {
  main.Timer1.setEnabled(false);
  main.Timer3.setEnabled(true);
}

// The chain from its first row that could fire (an action and its main key down); empty when
// no row could.
std::span<const ChainLink> rowsThatCouldFire(std::span<const ChainLink> chain) {
  const auto first = std::ranges::find_if(
      chain, [](const ChainLink& link) { return link.action && MainKeyDown(link.row.slot); });
  return chain.subspan(static_cast<std::size_t>(first - chain.begin()));
}

void runChain(Tmainfrm& main, std::span<const ChainLink> chain) {
  for (const ChainLink& link : chain) {
    if (!link.action || !rowFires(link.row)) continue;
    FireRow(main, link.row, link.action);
    return;
  }
}

void killCombination(Tmainfrm& main) {
  if (!infofrm || !infofrm->killRow().enableBox->checked()) return;
  if (!GetKS(kcCtrl) || !GetKS(kcAlt) || !GetKS(kKillKey)) return;
  lastKey = kKillKey;
  startReleaseWait(main);
  KillProcess(kGameExeName);
}

void pause(unsigned ms) {
  if (ms) plat::system().sleep(ms);
}

}  // namespace

void FireRow(Tmainfrm& main, const ChainRow& row, RowAction action) {
  RowCall call{main, row};
  // One press is one action of the game gate: after a write of it that did not go in, nothing
  // further goes into the game, its success message included.
  const auto act = [&] {
    const GameAction press;
    if (action) action(call);
    return press.allWent();
  };
  switch (row.kind) {
    case RowKind::press:
      startReleaseWait(main);
      act();
      break;
    case RowKind::pressLate:
      act();
      startReleaseWait(main);
      break;
    case RowKind::code:
      // Only a code this press produced is typed: a row that returns without one (a field
      // holding no number) waits for the release like a press and types nothing.
      cheatStr.clear();
      // The code typed is part of the press: after a write of it that did not go in, the game
      // would give its own of the code.
      if (!act()) cheatStr.clear();
      if (cheatStr.empty()) {
        startReleaseWait(main);
        break;
      }
      main.Timer1.setEnabled(false);
      main.Timer2.setEnabled(true);
      break;
    case RowKind::repeat:
      act();
      if (!call.skipPause) pause(row.pause);
      break;
    case RowKind::held:
      act();
      break;
    case RowKind::heldKeep:
      main.Timer3.setEnabled(true);
      act();
      if (!call.skipPause) pause(row.pause);
      break;
    case RowKind::turn:
      if (infofrm && infofrm->rdelaySpin->valueInRange() == 0) startReleaseWait(main);
      act();
      break;
  }
}

const GameMemory& heldGame() {
  if (!flyProc) flyProc = openGame();
  return flyProc;
}

void DispatcherTick(Tmainfrm& main, std::span<const ChainLink> chain) {
  PollInput();
  if (!trainerOn) return;
  if (findGameWindow(ByTitle::No)) {
    // The foreground is asked for only when a row could fire: an idle tick asks nothing more
    // than the lookup, which keeps gameHwnd fresh for the rows and the other timers.
    const std::span<const ChainLink> candidates = rowsThatCouldFire(chain);
    if (!candidates.empty() && plat::desktop().foregroundWindow() == gameHwnd)
      runChain(main, candidates);
    killCombination(main);
  } else {
    flyProc.close();  // the game it was opened on is gone
  }
  for (const ChainRow& row : kTailRows)
    if (rowFires(row)) FireRow(main, row, rowAction(row.slot));
}

}  // namespace quarnel
