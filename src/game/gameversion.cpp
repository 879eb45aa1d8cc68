#include "game/gameversion.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "game/gameblocks.h"
#include "game/gamecode.h"
#include "game/x86code.h"

namespace quarnel {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The trainer's own code at each site, per version and address.
std::map<std::pair<bool, Addr>, std::vector<Bytes>>& ourCode() {
  static std::map<std::pair<bool, Addr>, std::vector<Bytes>> code;
  return code;
}

// A branch at the site's start into one of the version's blocks: the hook of a routine of ours.
bool branchesIntoOurBlock(bool v101, Addr at, std::span<const std::uint8_t> found) {
  if (found.size() < kBranchSize || (found[0] != kJmpRel32 && found[0] != kCallRel32)) return false;
  const std::uint32_t rel =
      found[1] | found[2] << 8 | found[3] << 16 | static_cast<std::uint32_t>(found[4]) << 24;
  const Addr target = at + static_cast<Addr>(kBranchSize) + rel;
  return std::ranges::any_of(gameBlocks(v101), [&](const GameBlock& block) {
    return block.start <= target && target < block.end();
  });
}

// Whether the bytes found at the version's address of a site are that version's: its own, or
// ours.
bool agrees(bool v101, Addr at, std::span<const std::uint8_t> own,
            std::span<const std::uint8_t> found) {
  if (beginsWith(found, own) || branchesIntoOurBlock(v101, at, found)) return true;
  const auto ours = ourCode().find({v101, at});
  return ours != ourCode().end() && std::ranges::any_of(ours->second, [&](const Bytes& side) {
           return beginsWith(found, side);
         });
}

bool inCodeSection(const GameAddrs& set, Addr at) {
  return set.at(fixed::codeSectionStart) <= at && at < set.at(fixed::codeSectionEnd);
}

// The verdict of the sites' counts: the version agreeing at the most sites, and at enough.
RunningGame verdict(const std::array<int, 2>& agreeing) {
  const bool v101 = agreeing[1] > agreeing[0];
  if (agreeing[v101] == agreeing[!v101] || agreeing[v101] < kLeastAgreeingSites)
    return RunningGame::unknown;
  return v101 ? RunningGame::v101 : RunningGame::v10;
}

// Each code site of both versions, in the order read: `visit(v101, at, own bytes, length read)`.
template <class Visit>
void eachCodeSite(Visit visit) {
  const std::array<GameAddrs, 2> sets{addrsForVersion(false), addrsForVersion(true)};
  for (const GameCode& site : gameCodeSites()) {
    for (const bool v101 : {false, true}) {
      const GameAddrs& set = sets[v101];
      const Addr at = set.at(site.at);
      // The game's data (the HUD's colours, a switch) changes as it runs: code sites only.
      if (!inCodeSection(set, at)) continue;
      const auto own = set.at(site.code);
      visit(v101, at, own, std::max<std::size_t>(own.size(), kBranchSize + 1));
    }
  }
}

}  // namespace

CodeReading readCodeSites(const RawRead& read) {
  CodeReading reading;
  eachCodeSite([&](bool v101, Addr at, std::span<const std::uint8_t> own, std::size_t length) {
    Bytes found(length);
    if (!read(at, found.data(), found.size())) {
      ++reading.unread[v101];
      reading.unreadAt.push_back(at);
      return;
    }
    ++reading.read[v101];
    if (agrees(v101, at, own, found)) ++reading.agreeing[v101];
  });
  return reading;
}

bool anySiteReads(const RawRead& read, const std::vector<Addr>& unreadAt) {
  bool reads = false;
  eachCodeSite([&](bool, Addr at, std::span<const std::uint8_t>, std::size_t length) {
    if (reads || std::ranges::find(unreadAt, at) == unreadAt.end()) return;
    Bytes found(length);
    reads = read(at, found.data(), found.size());
  });
  return reads;
}

RunningGame judgeReading(const CodeReading& reading, UnreadSites unread) {
  // A game whose code reads nowhere tells nothing, as one that could not be opened.
  if (reading.read == std::array<int, 2>{0, 0}) return RunningGame::unreadable;
  const RunningGame found = verdict(reading.agreeing);
  if (unread == UnreadSites::stayUnread) {
    // Sites that stay unread are no evidence: neither version only where a game of either
    // would have agreed at enough of the sites read.
    const bool eachCouldShow = std::ranges::all_of(
        reading.read, [](int read) { return read >= kLeastAgreeingSites; });
    return found == RunningGame::unknown && !eachCouldShow ? RunningGame::unreadable : found;
  }
  // A verdict the sites not read could still change (each version might agree at every one of
  // its own) is no verdict yet.
  for (const bool v101 : {false, true}) {
    std::array<int, 2> most = reading.agreeing;
    most[v101] += reading.unread[v101];
    if (verdict(most) != found) return RunningGame::unreadable;
  }
  return found;
}

bool knowOurCode(std::span<const Patch> patches) {
  for (const bool v101 : {false, true}) {
    const GameAddrs set = addrsForVersion(v101);
    for (const Patch& patch : patches) {
      const SitePatch site = patch.in(set);
      if (site.site && !site.on.empty())
        ourCode()[{v101, site.site}].emplace_back(site.on.begin(), site.on.end());
    }
  }
  return true;
}

}  // namespace quarnel
