// The hotkey dispatcher, the main window's 15 ms Timer1: each tick polls keyboard and mouse,
// and while the trainer is on and the game window is in front tests the chain of rows
// (chain.h) in its order; the first row whose enabling box is checked and whose binding is
// down acts, as its kind says, and ends the chain. Then, whenever the game window exists, the
// fixed Ctrl+Alt+F5 kills the game, and, even without the game, the screenshot and replay
// rows are tested.
//
//   void Tmainfrm::Timer1Timer(ui::Component&) { DispatcherTick(*this); }
//
// A row that acts while its key is held keeps one handle to the game across ticks:
//   const GameMemory& game = heldGame();   // opened into flyProc on its first tick
#pragma once

#include <span>

#include "dispatcher/chain.h"
#include "game/gameaccess.h"

namespace quarnel {

class Tmainfrm;

// One tick over `chain` (the tests give chains of their own).
void DispatcherTick(Tmainfrm& main, std::span<const ChainLink> chain = dispatcherChain());

// Runs a row that fires, by its kind: the timers it switches, its action, its pause.
void FireRow(Tmainfrm& main, const ChainRow& row, RowAction action);

// The game through flyProc, opened on the first use after it was closed. The release wait
// closes it once the key is up; the tick closes it when the game window is gone.
const GameMemory& heldGame();

// The screenshot and the replay rows, tested at the end of every tick.
inline constexpr std::uint16_t kScreenshotSlot = 209, kReplaySlot = 210;
// The game's executable, which the kill combination ends.
inline constexpr const char* kGameExeName = "gta_sa.exe";

}  // namespace quarnel
