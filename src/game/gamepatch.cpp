/*
 * Switches patches and hooks by comparing and writing bytes at code sites. A Patch resolves
 * through an address set into a SitePatch, whose state reads the site and tells which side it
 * starts with; guarded writes check that state first and write only over the opposite side. A
 * hook's "on" side is a rel32 branch NOP-padded to the original bytes' length, so its state reuses
 * SitePatch's comparison. Applying a hook writes the routine before the branch.
 */
#include "game/gamepatch.h"

#include <algorithm>

namespace quarnel {

std::vector<std::uint8_t> branchPadded(Branch kind, Addr site, Addr target, std::size_t length) {
  // Fewer bytes than a branch takes cannot hold one; the empty result makes Hook::apply write
  // nothing. With length 7, the branch fills five bytes and two NOPs follow.
  if (length < kBranchSize) return {};
  const Code<5> branch = branchRel32(kind, site, target);
  std::vector<std::uint8_t> code(length, kNop);
  std::copy(branch.begin(), branch.end(), code.begin());
  return code;
}

namespace {

// A guarded write, given what the site holds: `write` writes the wanted side.
template <class Write>
GuardResult guarded(PatchState found, bool wantOn, Write write) {
  if (found == PatchState::unreadable) return GuardResult::unreadable;
  if (found == PatchState::foreign) return GuardResult::foreign;
  // Found off with wantOn true compares false with true, so the write runs; found on with wantOn
  // true is already set.
  if ((found == PatchState::on) == wantOn) return GuardResult::alreadySet;
  return write() ? GuardResult::written : GuardResult::writeFailed;
}

}  // namespace

bool SitePatch::write(const GameMemory& game, bool wantOn) const {
  return game.writeCode(code(), wantOn ? on : off);
}

PatchState SitePatch::state(const GameMemory& game) const {
  // Reading the longer side's length lets either side be compared; on is tested first, so bytes
  // matching both count as on.
  std::vector<std::uint8_t> found(std::max(off.size(), on.size()));
  if (!game.readBytes(site, found.data(), found.size())) return PatchState::unreadable;
  if (beginsWith(found, on)) return PatchState::on;
  if (beginsWith(found, off)) return PatchState::off;
  return PatchState::foreign;
}

GuardResult SitePatch::writeGuarded(const GameMemory& game, bool wantOn) const {
  return guarded(state(game), wantOn, [&] { return write(game, wantOn); });
}

SitePatch Patch::in(const GameAddrs& set) const {
  return {set.at(site), set.at(off), set.at(on), protect};
}

std::vector<std::uint8_t> Hook::siteBytes(const GameAddrs& set) const {
  return branchPadded(branch, set.at(site), set.at(routineAt), set.at(original).size());
}

bool Hook::apply(const GameMemory& game) const {
  const std::vector<std::uint8_t> jump = siteBytes(gameAddrs);
  if (jump.empty()) return false;
  // The gate checks the site against the original and the branch before the routine is written.
  const CodeSite at{gameAddrs.at(site), gameAddrs.at(original), jump};
  // No routine where its branch cannot go: it would lie in the game for nothing.
  if (!game.codeWritable(at)) return false;
  const ByteView code = gameAddrs.at(routine);
  // A branch into a routine that is not there would crash the game.
  if (!code.empty() && !game.writeBlock(gameAddrs.at(routineAt), code)) return false;
  return game.writeCode(at, jump);
}

bool Hook::revert(const GameMemory& game) const {
  const std::vector<std::uint8_t> jump = siteBytes(gameAddrs);
  // The branch is named as the site's on side so that the gate accepts a site that holds it.
  return game.writeCode({gameAddrs.at(site), gameAddrs.at(original), jump},
                        gameAddrs.at(original));
}

PatchState Hook::state(const GameMemory& game) const {
  const std::vector<std::uint8_t> jump = siteBytes(gameAddrs);
  return SitePatch{gameAddrs.at(site), gameAddrs.at(original), jump}.state(game);
}

GuardResult Hook::applyGuarded(const GameMemory& game) const {
  // A site holding neither the original nor our branch gets neither routine nor branch.
  return guarded(state(game), true, [&] { return apply(game); });
}

GuardResult Hook::revertGuarded(const GameMemory& game) const {
  return guarded(state(game), false, [&] { return revert(game); });
}

}  // namespace quarnel
