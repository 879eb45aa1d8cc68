// Code patches of the game as data. A patch is a site with the game's own bytes ("off") and
// the bytes a cheat writes there ("on"), per version; switching it is writing one side and
// its state is a comparison of bytes. A hook is a routine of ours written into free game
// memory and a jump (or call) to it at the site, computed from the two addresses.
//
//   constexpr Code<2> kTimerCode{0x2B, 0xCD}, kTwoNops = nops<2>();
//   constexpr Patch freezeTimer{fixed::missionTimerAddr, kTimerCode, kTwoNops};
//   if (freezeTimer.isOn(game)) freezeTimer.revert(game); else freezeTimer.apply(game);
//   freezeTimer.applyGuarded(game);  // writes nothing where the site holds neither side
//
// Everything resolves through the set in use (gameAddrs) when it acts.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "game/x86code.h"

namespace quarnel {

using ByteView = std::span<const std::uint8_t>;

// What a patch site holds.
enum class PatchState : std::uint8_t {
  off,         // the game's own bytes
  on,          // the patched bytes
  foreign,     // neither: another version's code, or somebody else's patch
  unreadable,  // the site could not be read (no game, or the game went away)
};

// What a guarded write did.
enum class GuardResult : std::uint8_t {
  written,      // the site held the other side; the wanted side is written
  alreadySet,   // the site held the wanted side already; nothing written
  foreign,      // the site held neither side: nothing written
  unreadable,   // the site could not be read: nothing written
  writeFailed,  // the site held the other side, but the write failed
};

// A patch for the version of one set: where, and the two sides.
struct SitePatch {
  Addr site = 0;
  ByteView off, on;
  Protect protect = Protect::no;

  bool write(const GameMemory& game, bool wantOn) const;
  PatchState state(const GameMemory& game) const;
  // The site as the gate checks it: its two sides. A site with a side not fixed (an operand
  // the toggle sets to a value of its own, an instruction whose original the table lacks) is
  // written in a game of the chosen version, whatever it holds.
  CodeSite code() const {
    if (on.empty() || off.empty()) return {site, {}, {}, protect};
    return {site, off, on, protect};
  }
  // Reads the site first and writes the wanted side only over the other one.
  GuardResult writeGuarded(const GameMemory& game, bool wantOn) const;
};

struct Patch {
  VersionedAddr site;
  VersionedBytes off;  // the game's own bytes
  VersionedBytes on;   // the patched bytes
  Protect protect = Protect::no;

  SitePatch in(const GameAddrs& set) const;

  bool apply(const GameMemory& game) const { return in(gameAddrs).write(game, true); }
  bool revert(const GameMemory& game) const { return in(gameAddrs).write(game, false); }
  PatchState state(const GameMemory& game) const { return in(gameAddrs).state(game); }
  bool isOn(const GameMemory& game) const { return state(game) == PatchState::on; }
  GuardResult applyGuarded(const GameMemory& game) const {
    return in(gameAddrs).writeGuarded(game, true);
  }
  GuardResult revertGuarded(const GameMemory& game) const {
    return in(gameAddrs).writeGuarded(game, false);
  }
};

// A branch at `site` over the game's `original` bytes (at least 5), NOP-filled to their
// length, into `routine` placed at `routineAt`. The routine is written before the branch, so
// the game never runs into a routine half written; reverting puts the original bytes back
// and leaves the routine where it is.
struct Hook {
  VersionedAddr site;
  VersionedBytes original;
  VersionedAddr routineAt;
  VersionedBytes routine;
  Branch branch = Branch::jmp;

  // The branch as written at the site for the version of `set` (empty when `original` is
  // too short to hold one).
  std::vector<std::uint8_t> siteBytes(const GameAddrs& set) const;

  bool apply(const GameMemory& game) const;
  bool revert(const GameMemory& game) const;
  PatchState state(const GameMemory& game) const;
  bool isOn(const GameMemory& game) const { return state(game) == PatchState::on; }
  // Routine and branch only when the site holds the original bytes.
  GuardResult applyGuarded(const GameMemory& game) const;
  GuardResult revertGuarded(const GameMemory& game) const;
};

}  // namespace quarnel
