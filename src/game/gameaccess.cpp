#include "game/gameaccess.h"

#include <algorithm>
#include <vector>

#include "game/gameblocks.h"
#include "game/gamecode.h"
#include "game/gameversion.h"
#include "platform/utf8.h"

namespace quarnel {

GameAccessUnit gameAccessUnit;

namespace {

// The game executable's code section, with the free tail where the trainer's own blocks lie;
// the same in both versions.
bool inCode(Addr start, Addr end) {
  const Addr from = gameAddrs.at(fixed::codeSectionStart);
  const Addr to = gameAddrs.at(fixed::codeSectionEnd);
  return start < to && from < end;
}
bool whollyInCode(Addr start, Addr end) {
  return gameAddrs.at(fixed::codeSectionStart) <= start &&
         end <= gameAddrs.at(fixed::codeSectionEnd);
}

// A constant of the game outside its code whose bytes the table knows (the Mega-Tank's
// Singles in read-only pages): written as code is, over its own bytes or ours.
bool aKnownConstant(Addr start, Addr end) {
  return std::ranges::any_of(gameCodeSites(), [&](const GameCode& site) {
    const Addr at = gameAddrs.at(site.at);
    return at <= start && end <= at + gameAddrs.at(site.code).size();
  });
}

// The block of the chosen version's layout table that holds `address`, or nullptr.
const GameBlock* blockAt(Addr address) {
  for (const GameBlock& block : gameBlocks(gameAddrs.gameVersion))
    if (block.start <= address && address < block.end()) return &block;
  return nullptr;
}

bool touchesBlock(Addr start, Addr end) {
  const GameBlock place{"", start, end - start};
  return std::ranges::any_of(gameBlocks(gameAddrs.gameVersion),
                             [&](const GameBlock& block) { return blocksOverlap(place, block); });
}

// One past the last byte of a write, or 0 when it would run past the address space.
Addr endOf(Addr address, std::size_t size) {
  const std::uint64_t end = std::uint64_t{address} + size;
  return end > 0xFFFFFFFFull ? 0 : static_cast<Addr>(end);
}

// Whether `site` holds one of its sides; a site with no side to compare holds them all.
bool holdsASide(const GameMemory& game, const CodeSite& site) {
  if (site.own.empty() && site.ours.empty()) return true;
  std::vector<std::uint8_t> found(std::max(site.own.size(), site.ours.size()));
  return game.readBytes(site.at, found.data(), found.size()) &&
         (beginsWith(found, site.own) || beginsWith(found, site.ours));
}

GameAction* currentAction = nullptr;
void (*noticeHandler)(GameNotice, const GameId&) = nullptr;

bool noted(bool went) {
  if (currentAction) currentAction->noteWrite(went);
  return went;
}

bool chosen(RunningGame game) {
  return game == (gameAddrs.gameVersion ? RunningGame::v101 : RunningGame::v10);
}

// Whether the sites a game could not be read at have stayed the same ones, none of them read
// in between, for long enough that they are no evidence for either version: a process still
// loading reads at more sites from one access to the next.
bool unreadStays(const GameId& id, const std::vector<Addr>& unreadAt) {
  const std::uint64_t now = plat::system().tickCount();
  const auto [seen, first] = gamesUnread.try_emplace(id, UnreadSince{unreadAt, now});
  if (!first && seen->second.sites != unreadAt) seen->second = {unreadAt, now};
  return now - seen->second.since >= kUnreadStaysMs;
}

// What the game `id`, read through `read`, runs: decided at the first access to a game process
// that reads enough of its code, and kept for it; a game read too little to tell (just
// started, reads that failed in part) is asked again the next time, until the sites it could
// not be read at stay unread. A verdict on the sites read then holds only until one of those
// that stayed unread reads: a game whose code reads late is judged on all of it.
RunningGame runningGame(const GameId& id, const RawRead& read) {
  const auto known = gameVerdicts.find(id);
  if (known != gameVerdicts.end()) {
    if (known->second.unreadAt.empty() || !anySiteReads(read, known->second.unreadAt))
      return known->second.game;
    gameVerdicts.erase(known);
  }
  const CodeReading reading = readCodeSites(read);
  RunningGame found = judgeReading(reading, UnreadSites::mayLoad);
  std::vector<Addr> restsOn;  // the sites a verdict on part of the code could not read
  if (found == RunningGame::unreadable && unreadStays(id, reading.unreadAt)) {
    found = judgeReading(reading, UnreadSites::stayUnread);
    restsOn = reading.unreadAt;
  }
  if (found != RunningGame::unreadable) {
    gameVerdicts[id] = {found, std::move(restsOn)};
    gamesUnread.erase(id);
  }
  return found;
}

// The player of a game the gate refuses is told once per game process.
void tellOnce(const GameId& id, RunningGame game) {
  if (!gamesTold.insert(id).second) return;
  const bool unknown = game == RunningGame::unknown;
  if (!unknown) wrongVersionToldPid = id.pid;
  if (noticeHandler)
    noticeHandler(unknown ? GameNotice::unknownGame : GameNotice::otherVersion, id);
}

}  // namespace

// A write of the action open now goes only while none of it failed.
bool GameMemory::actionGoesOn() { return !currentAction || currentAction->allWent(); }

RunningGame GameMemory::running() const {
  if (!handle_) return RunningGame::unreadable;
  return runningGame(id_, [this](Addr at, void* buffer, std::size_t size) {
    std::size_t done = 0;
    return plat::desktop().readMemory(plat::MemoryReadKey(), handle_, at, buffer, size, &done);
  });
}

bool GameMemory::admitted() const {
  const RunningGame game = running();
  if (chosen(game)) return true;
  if (game != RunningGame::unreadable) tellOnce(id_, game);
  noted(false);
  return false;
}

bool GameMemory::readRaw(Addr address, void* buffer, std::size_t size) const {
  if (!admitted()) return false;
  std::size_t done = 0;
  return plat::desktop().readMemory(plat::MemoryReadKey(), handle_, address, buffer, size, &done);
}

std::optional<plat::KeystrokeKey> GameMemory::keystrokes() const {
  if (!actionGoesOn() || !admitted()) return std::nullopt;
  return plat::KeystrokeKey();
}

bool GameMemory::put(Addr address, const void* data, std::size_t size, Protect protect) const {
  auto& desktop = plat::desktop();
  const plat::MemoryWriteKey key;
  std::size_t done = 0;
  if (protect == Protect::no) return desktop.writeMemory(key, handle_, address, data, size, &done);
  std::uint32_t oldProtect = 0;
  const bool raised =
      desktop.protectMemory(key, handle_, address, size, plat::kPageExecuteReadWrite, &oldProtect);
  const bool written = desktop.writeMemory(key, handle_, address, data, size, &done);
  if (raised) {
    std::uint32_t ignored = 0;
    desktop.protectMemory(key, handle_, address, size, oldProtect, &ignored);
  }
  return written;
}

bool GameMemory::writeField(Addr address, const void* data, std::size_t size,
                            Protect protect) const {
  if (!actionGoesOn() || !admitted()) return false;
  const Addr end = endOf(address, size);
  const bool allowed =
      address >= kLowestFieldAddr && end && !inCode(address, end) && !touchesBlock(address, end);
  return noted(allowed && put(address, data, size, protect));
}

bool GameMemory::writeBlock(Addr address, std::span<const std::uint8_t> bytes) const {
  if (!actionGoesOn() || !admitted()) return false;
  const GameBlock* block = blockAt(address);
  const bool allowed = block && bytes.size() <= block->end() - address;
  return noted(allowed && put(address, bytes.data(), bytes.size(), Protect::no));
}

bool GameMemory::codeWritable(const CodeSite& site, std::size_t size) const {
  if (!actionGoesOn() || !admitted()) return false;
  if (!size) size = std::max(site.own.size(), site.ours.size());
  const Addr end = endOf(site.at, std::max<std::size_t>(size, 1));
  return end && (whollyInCode(site.at, end) || aKnownConstant(site.at, end)) &&
         !touchesBlock(site.at, end) && holdsASide(*this, site);
}

bool GameMemory::writeCode(const CodeSite& site, std::span<const std::uint8_t> bytes) const {
  return noted(codeWritable(site, bytes.size()) &&
               put(site.at, bytes.data(), bytes.size(), site.protect));
}

std::optional<bool> holdsAt(const GameMemory& game, Addr address,
                            std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> found(bytes.size());
  if (!game.readBytes(address, found.data(), found.size())) return std::nullopt;
  return std::ranges::equal(found, bytes);
}

bool beginsWith(std::span<const std::uint8_t> found, std::span<const std::uint8_t> side) {
  return !side.empty() && side.size() <= found.size() &&
         std::equal(side.begin(), side.end(), found.begin());
}

bool GameMemory::runsChosenVersion() const { return chosen(running()); }

bool GameMemory::refused() const {
  const RunningGame game = running();
  return game != RunningGame::unreadable && !chosen(game);
}

GameAction::GameAction() : outer_(currentAction), failed_(outer_ && !outer_->allWent()) {
  currentAction = this;
}

GameAction::~GameAction() {
  currentAction = outer_;
  if (outer_) outer_->noteWrite(!failed_);
}

GameAction* GameAction::current() { return currentAction; }

OutsideAction::OutsideAction() : suspended_(std::exchange(currentAction, nullptr)) {}

OutsideAction::~OutsideAction() { currentAction = suspended_; }

void setGameNoticeHandler(void (*post)(GameNotice, const GameId&)) { noticeHandler = post; }

bool gameStillRuns(const GameId& game) {
  return game.window && plat::desktop().windowProcessId(game.window) == game.pid;
}

GameHandle::GameHandle(plat::WindowId window) {
  const plat::Pid pid = plat::desktop().windowProcessId(window);
  handle_ = plat::desktop().openProcess(openKey(), plat::kProcessAllAccess, pid);
  id_ = {pid, window};
}

void GameHandle::close() {
  if (handle_) plat::desktop().closeHandle(std::exchange(handle_, 0));
}

plat::WindowId findGameWindow(ByTitle byTitle) {
  gameHwnd = plat::desktop().findWindow(wndClass, byTitle == ByTitle::Yes ? &wndTitle : nullptr);
  return gameHwnd;
}

GameHandle openGame(plat::WindowId window) {
  GameHandle game(window);
  gamePid = game.id().pid;
  return game;
}

GameHandle findAndOpenGame(ByTitle byTitle) {
  if (!findGameWindow(byTitle)) return GameHandle();
  return openGame();
}

GameHandle openGameOf(plat::WindowId window) { return GameHandle(window); }

bool gameInForeground() {
  return findGameWindow(ByTitle::No) && plat::desktop().foregroundWindow() == gameHwnd;
}

void EnableDebugPrivilege(bool value) {
  if (sampMode) plat::desktop().setDebugPrivilege(value);
}

bool OnMission(const GameMemory& game) {
  return game.read<std::uint32_t>(gameAddrs.at(fixed::onMissionAddr)) == 1;
}

int KillProcess(const std::string& exeName) {
  auto& desktop = plat::desktop();
  int result = 0;
  for (const auto& entry : desktop.listProcesses()) {
    auto cut = entry.exeName.find_last_of("\\:");
    std::string bare = cut == std::string::npos ? entry.exeName : entry.exeName.substr(cut + 1);
    if (!plat::equalsNoCase(bare, exeName) && !plat::equalsNoCase(entry.exeName, exeName))
      continue;
    plat::ProcessHandle h =
        desktop.openProcess(GameMemory::openKey(), plat::kProcessTerminate, entry.pid);
    result = h && desktop.terminateProcess(h, 0) ? 1 : 0;
    if (h) desktop.closeHandle(h);
  }
  return result;
}

bool MyCreateDir(const std::string& dir) {
  auto& files = plat::files();
  for (std::size_t i = 0; i < dir.size(); ++i) {
    if (dir[i] != '\\' && i + 1 != dir.size()) continue;
    std::string level = dir.substr(0, i + 1);
    if (!files.directoryExists(level) && !files.createDirectory(level)) return false;
  }
  return files.directoryExists(dir);
}

}  // namespace quarnel
