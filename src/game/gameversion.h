// Which version of the game a process runs. The two versions keep the same code at different
// addresses, so each code site the table knows (gamecode.h) is read at both versions' addresses
// and counts for the version whose own bytes it holds there, or the trainer's own code of that
// version (a patch of a table that made its code known, or a branch into one of that version's
// blocks). The version agreeing at most sites wins. A mod that patches a few sites, or a stray
// write over some bytes, takes a site or two from the count, never the decision:
//
//   switch (judgeRunningGame(read)) { case RunningGame::v10: ... }
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "game/gameaccess.h"
#include "game/gamepatch.h"

namespace quarnel {

// Reads game memory as it is, past the gate (the decision is the gate's own first read).
using RawRead = std::function<bool(Addr address, void* buffer, std::size_t size)>;

// What the code sites showed at one reading: how many of each version's were read, how many
// agree with it, and how many, and which, could not be read.
struct CodeReading {
  std::array<int, 2> read{0, 0}, agreeing{0, 0}, unread{0, 0};  // [0] 1.0, [1] 1.01
  std::vector<Addr> unreadAt;                                   // in the order read
};
CodeReading readCodeSites(const RawRead& read);
// Whether any of the sites a reading could not read (its unreadAt) reads now.
bool anySiteReads(const RawRead& read, const std::vector<Addr>& unreadAt);

// What the sites not read may still be: read later (a process still loading), or no evidence
// for either version, as a running game's code that stays unreadable is.
enum class UnreadSites : std::uint8_t { mayLoad, stayUnread };

// What a reading says the process runs: unknown when the winner agrees at too few sites or the
// two versions tie. Unreadable when nothing was read, or while the sites not read may still
// load and could change the verdict (each version might agree at every one of its own), so
// that such a game is judged again at its next access; sites that stay unread count for
// neither version, and then a game is unknown only where each version was read at enough
// sites to have shown itself (a game of either version read at a few sites tells nothing).
RunningGame judgeReading(const CodeReading& reading, UnreadSites unread);

// What the process reached through `read` runs, its sites not read taken as still loading.
inline RunningGame judgeRunningGame(const RawRead& read) {
  return judgeReading(readCodeSites(read), UnreadSites::mayLoad);
}

// Makes the trainer's own code at patch sites known to the decision, so that a game the
// trainer has patched at many sites (a run before this one left its toggles on) is still its
// version. Called once per table, at start-up, by the table's owner.
bool knowOurCode(std::span<const Patch> patches);

// The least number of sites the winner must agree at: the code sites number some sixty, and a
// game of the other version agrees with a few one-byte sites by chance.
inline constexpr int kLeastAgreeingSites = 8;

// How long the same sites must stay unread, with none of them read in between, before they
// count for neither version: a process maps its code before it runs, and loading pages in
// changes which sites read from one access to the next.
inline constexpr std::uint64_t kUnreadStaysMs = 2000;

}  // namespace quarnel
