// Which version of the game a process runs. The two versions keep the same code at different
// addresses, so each code site the table knows (gamecode.h) is read at both versions' addresses
// and counts for the version whose own bytes it holds there, or the trainer's own code of that
// version (a patch of a table that made its code known, or a branch into one of that version's
// blocks). The version agreeing at most sites wins. A mod that patches a few sites, or a stray
// write over some bytes, takes a site or two from the count, never the decision:
//
//   switch (judgeRunningGame(read)) { case RunningGame::v10: ... }
#pragma once

#include <functional>
#include <span>

#include "game/gameaccess.h"
#include "game/gamepatch.h"

namespace quarnel {

// Reads game memory as it is, past the gate (the decision is the gate's own first read).
using RawRead = std::function<bool(Addr address, void* buffer, std::size_t size)>;

// What the process reached through `read` runs: unknown when the winner agrees at too few sites
// or the two versions tie; unreadable when too few sites could be read to tell, that is when
// the sites not read could still change the verdict (none read, a process still loading, reads
// that failed in part), so that such a game is judged again at its next access.
RunningGame judgeRunningGame(const RawRead& read);

// Makes the trainer's own code at patch sites known to the decision, so that a game the
// trainer has patched at many sites (a run before this one left its toggles on) is still its
// version. Called once per table, at start-up, by the table's owner.
bool knowOurCode(std::span<const Patch> patches);

// The least number of sites the winner must agree at: the code sites number some sixty, and a
// game of the other version agrees with a few one-byte sites by chance.
inline constexpr int kLeastAgreeingSites = 8;

}  // namespace quarnel
