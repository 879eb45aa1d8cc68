// A watch over every write the program makes into the simulated game, holding each to the
// game gate's rules as the game sees it (the bytes before the write, read first):
// - nothing at all is written into a game of another version than the chosen one;
// - nothing is written below 0x10000 (a field of an object behind a 0 pointer);
// - a write that touches a block of the chosen version's layout table lies wholly in that one
//   block;
// - any other write into the game's code section is code: only over bytes that are the chosen
//   version's own (as a fresh game of it holds them) or ours (what the program wrote there
//   before); a site of the address table whose own bytes are not known (the HUD's operands, the
//   shoes' models) takes any value;
// - no text goes into the game's help box after a write of the same action (a GameAction, or
//   none) failed.
// Install it over the running simulation once the game is started; mark each action's start:
//
//   GateWatch watch(*sim_, /*chosenV101=*/false, /*gameV101=*/true);
//   watch.startAction();
//   pressSlot(156);
//   EXPECT_EQ(watch.faults(), std::vector<std::string>{});
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "game/gameblocks.h"
#include "game/gamepatch.h"
#include "info/toggles.h"
#include "main/texts.h"
#include "platform/sim/gameimage.h"
#include "platform_decorator.h"

namespace quarnel::test {

class GateWatch : public PlatformDecorator {
 public:
  GateWatch(sim::SimPlatform& sim, bool chosenV101, bool gameV101)
      : PlatformDecorator(sim),
        chosen_(addrsForVersion(chosenV101)),
        chosenV101_(chosenV101),
        sameVersion_(chosenV101 == gameV101) {
    Seeds seeds(own_, chosen_);
    plat::seedGameImage(seeds, chosenV101);
    // A place of the code section the address table names but whose own bytes no fresh game
    // holds (an operand, a byte of the walk code) takes any value.
    for (const fixed::NamedAddr& row : fixed::everyRow()) {
      const Addr at = chosen_.at(row.at);
      if (at >= chosen_.at(fixed::codeSectionStart) && at < chosen_.at(fixed::codeSectionEnd) &&
          !own_.contains(at))
        operands_.push_back(at);
    }
    // The cave's hook and byte: the game's own code there is in no table (the hook keeps the
    // game's tail behind its jump), so a game of the chosen version is all they need.
    for (const Addr at : {chosen_.caveHookAddr, chosen_.caveByteAddr})
      if (!own_.contains(at)) operands_.push_back(at);
    // The recruit cheats' weapon bytes, operands of the game's code.
    for (const auto& bytes : {chosen_.recruitAddrA, chosen_.recruitAddrB})
      for (const Addr at : bytes)
        if (at && !own_.contains(at)) operands_.push_back(at);
    // The toggles' sites whose game's own instruction no table holds (the factors' redirected
    // operands): a game of the chosen version is all they need too.
    const auto unknownOwn = [&](const Patch& patch) {
      const SitePatch site = patch.in(chosen_);
      if (site.off.empty() && !own_.contains(site.site)) operands_.push_back(site.site);
    };
    for (const PatchRow& row : patchRows())
      for (const Patch& patch : row.sites) unknownOwn(patch);
    for (const HookRow& row : hookRows())
      for (const auto steps : {row.on, row.off})
        for (const HookStep& step : steps)
          if (const auto* w = std::get_if<WriteSite>(&step)) unknownOwn(*w->site);
  }

  // The next writes are one new action: a failed write of an earlier one allows its text.
  void startAction() { failedIn_.clear(); }

  // Every broken rule seen so far, one line each.
  const std::vector<std::string>& faults() const { return faults_; }
  // Every write seen so far, "write 00857454 4" or "write-failed ...", for a failure's message.
  const std::vector<std::string>& writes() const { return writes_; }

  bool writeMemory(plat::MemoryWriteKey k, plat::ProcessHandle h, plat::GameAddr a,
                   const void* d, std::size_t s, std::size_t* t) override {
    // What the game holds there before, as the game itself reads it.
    std::vector<std::uint8_t> before(s);
    const sim::Process* game = sim_.game();
    const bool readable = game && game->memory && game->memory->read(a, before.data(), s);
    check(a, s, readable ? &before : nullptr);
    const bool went = PlatformDecorator::writeMemory(k, h, a, d, s, t);
    writes_.push_back(std::string(went ? "write " : "write-failed ") + sim::hex8(a) + " " +
                      std::to_string(s));
    if (went) {
      const auto* bytes = static_cast<const std::uint8_t*>(d);
      for (std::size_t i = 0; i < s; ++i) ours_[a + static_cast<Addr>(i)] = bytes[i];
    }
    if (!went) failedIn_.insert(GameAction::current());
    return went;
  }

 private:
  // The chosen version's fresh game, byte by byte, in the code section.
  struct Seeds : plat::GameImageWriter {
    Seeds(std::map<Addr, std::uint8_t>& own, const GameAddrs& set) : own(own), set(set) {}
    void map(plat::GameAddr, plat::GameAddr, std::uint32_t) override {}
    void protect(plat::GameAddr, std::size_t, std::uint32_t) override {}
    void write(plat::GameAddr address, const void* data, std::size_t size) override {
      const auto* bytes = static_cast<const std::uint8_t*>(data);
      for (std::size_t i = 0; i < size; ++i) {
        const Addr at = address + static_cast<Addr>(i);
        if (at >= set.at(fixed::codeSectionStart) && at < set.at(fixed::codeSectionEnd))
          own[at] = bytes[i];
      }
    }
    std::map<Addr, std::uint8_t>& own;
    const GameAddrs& set;
  };

  void fault(const std::string& what, Addr at, std::size_t size) {
    faults_.push_back(what + " at " + sim::hex8(at) + " (" + std::to_string(size) + " bytes)");
  }

  void check(Addr at, std::size_t size, const std::vector<std::uint8_t>* before) {
    const std::uint64_t end = std::uint64_t{at} + size;
    // A game of another version gets nothing at all: a field, a block or code.
    if (!sameVersion_) return fault("a write into a game of another version", at, size);
    if (at < 0x10000) fault("a write below 0x10000", at, size);
    if (at == chosen_.at(fixed::helpBoxText) && failedIn_.contains(GameAction::current()))
      fault("a text shown after a failed write of its action", at, size);
    const GameBlock place{"", at, static_cast<std::uint32_t>(size)};
    bool inBlock = false;
    for (const GameBlock& block : gameBlocks(chosenV101_)) {
      if (!blocksOverlap(place, block)) continue;
      inBlock = true;
      if (at < block.start || end > block.end())
        fault("a write past the bounds of block " + std::string(block.name), at, size);
    }
    const bool inCode = at < chosen_.at(fixed::codeSectionEnd) &&
                        end > chosen_.at(fixed::codeSectionStart);
    if (inBlock || !inCode) return;
    if (!before) return fault("code written over bytes it could not read", at, size);
    if (std::ranges::find(operands_, at) != operands_.end()) return;
    for (std::size_t i = 0; i < size; ++i) {
      const Addr byteAt = at + static_cast<Addr>(i);
      const auto own = own_.find(byteAt), ours = ours_.find(byteAt);
      const std::uint8_t was = (*before)[i];
      const bool isOwn = own != own_.end() && own->second == was;
      const bool isOurs = ours != ours_.end() && ours->second == was;
      if (!isOwn && !isOurs)
        return fault("code written over bytes neither the game's own nor ours", at, size);
    }
  }

  GameAddrs chosen_;
  bool chosenV101_, sameVersion_;
  std::map<Addr, std::uint8_t> own_, ours_;
  std::vector<Addr> operands_;
  std::vector<std::string> faults_, writes_;
  // The actions open at a failed write (nullptr: none), since startAction.
  std::set<const GameAction*> failedIn_;
};

// In the lines the program logged: the gate's notices the player was shown (the other version,
// or neither), and the keystrokes and key messages that went to the game.
inline int toldIn(const std::vector<std::string>& lines) {
  return static_cast<int>(std::ranges::count_if(lines, [](const std::string& line) {
    return line.find(wrongVersionMsg) != std::string::npos ||
           line.find(unknownGameMsg) != std::string::npos;
  }));
}
inline int keystrokesIn(const std::vector<std::string>& lines) {
  return static_cast<int>(std::ranges::count_if(lines, [](const std::string& line) {
    return line.starts_with("keystroke") || line.starts_with("msg WM_");
  }));
}

}  // namespace quarnel::test
