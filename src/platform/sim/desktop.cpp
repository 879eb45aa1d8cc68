/*
 * Simulates the desktop a program sees: windows, processes, process handles and the memory of the
 * game process. Memory keeps a list of mapped ranges and creates 4 KB pages lazily in a map. A
 * mapped page that was never touched reads as zeros, and a page's protection comes from the page
 * once it exists, otherwise from its range. A separate list of unreachable spans gates readMemory,
 * writeMemory and protectMemory, but not Memory's own calls. startGame builds the process, seeds
 * its memory through a writer adaptor, then adds the game window and brings it to the front; calls
 * that change the outside world are recorded as lines in the shared EventLog.
 */
#include "platform/sim/desktop.h"

#include <cstdio>

#include "platform/sim/gameimage.h"

namespace sim {

// Ranges are appended without any overlap check; rangeOf scans in insertion order, so on overlap
// the earlier range decides the protection.
void Memory::mapRange(GameAddr begin, GameAddr end, std::uint32_t protection) {
  ranges_.push_back({begin, end, protection});
}

// The end is exclusive: a range [0x1000, 0x2000) does not hold 0x2000.
const Memory::Range* Memory::rangeOf(GameAddr address) const {
  for (const auto& r : ranges_)
    if (address >= r.begin && address < r.end) return &r;
  return nullptr;
}

const Memory::Page* Memory::findPage(GameAddr pageBase) const {
  auto it = pages_.find(pageBase);
  return it == pages_.end() ? nullptr : &it->second;
}

// An existing page is returned as it is. Otherwise a page is created when its base lies in a
// range, even with create false, or whenever create is true; a page created outside every range
// gets kPageReadWrite.
Memory::Page* Memory::page(GameAddr pageBase, bool create) {
  auto it = pages_.find(pageBase);
  if (it != pages_.end()) return &it->second;
  const Range* range = rangeOf(pageBase);
  if (!range && !create) return nullptr;
  Page& p = pages_[pageBase];
  p.protection = range ? range->protection : plat::kPageReadWrite;
  return &p;
}

// Checks every page the bytes [address, address + size) touch. Example: address 0x1FFF, size 2
// gives end 0x2001, so pages 0x1000 and 0x2000 are checked. The end is kept in 64 bits so that a
// span ending at the top of the address space does not wrap to zero and stop the loop early.
bool Memory::isMapped(GameAddr address, std::size_t size) const {
  std::uint64_t end = std::uint64_t(address) + size;
  for (std::uint64_t a = address & ~(kPageSize - 1); a < end; a += kPageSize) {
    auto base = static_cast<GameAddr>(a);
    if (!findPage(base) && !rangeOf(base)) return false;
  }
  return true;
}

bool Memory::read(GameAddr address, void* buffer, std::size_t size) const {
  // Mapping is checked for the whole span first, so a failing read leaves the buffer untouched.
  if (!isMapped(address, size)) return false;
  auto* out = static_cast<std::uint8_t*>(buffer);
  for (std::size_t i = 0; i < size; ++i) {
    GameAddr a = address + static_cast<GameAddr>(i);
    const Page* p = findPage(a & ~(kPageSize - 1));
    // A page that is mapped through its range but was never written reads as zero, and the read
    // does not create it, so read stays const.
    out[i] = p ? p->bytes[a & (kPageSize - 1)] : 0;
  }
  return true;
}

bool Memory::write(GameAddr address, const void* data, std::size_t size) {
  // Unlike poke, this refuses any byte outside what is mapped, so it never grows the mapping;
  // neither call looks at the page protection.
  if (!isMapped(address, size)) return false;
  poke(address, data, size);
  return true;
}

void Memory::poke(GameAddr address, const void* data, std::size_t size) {
  const auto* in = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    GameAddr a = address + static_cast<GameAddr>(i);
    // page(..., true) creates a missing page even outside every range, so the game image can write
    // anywhere.
    page(a & ~(kPageSize - 1), true)->bytes[a & (kPageSize - 1)] = in[i];
  }
}

std::uint32_t Memory::protection(GameAddr address) const {
  GameAddr base = address & ~(kPageSize - 1);
  if (const Page* p = findPage(base)) return p->protection;
  if (const Range* r = rangeOf(base)) return r->protection;
  // Zero means no page and no range holds the address.
  return 0;
}

bool Memory::protect(GameAddr address, std::size_t size, std::uint32_t protection,
                     std::uint32_t* old) {
  // A zero size or any unmapped byte fails before anything changes.
  if (!size || !isMapped(address, size)) return false;
  // old reports only the protection of the first page, even when the span crosses pages that
  // differ.
  if (old) *old = this->protection(address);
  std::uint64_t end = std::uint64_t(address) + size;
  // Every touched page is created, so the new protection sticks even on range pages nobody has
  // written. Example: address 0x1FFE with size 4 sets both 0x1000 and 0x2000.
  for (std::uint64_t a = address & ~(kPageSize - 1); a < end; a += kPageSize)
    page(static_cast<GameAddr>(a), true)->protection = protection;
  return true;
}

// [begin, end) is first cut out of every span, splitting a span that straddles it, and is then
// added back whole if it is to be unreachable; this keeps the spans free of overlap. Example: span
// [0x1000, 0x3000) with setReachable(0x2000, 0x2800, true) leaves [0x1000, 0x2000) and [0x2800,
// 0x3000). Adjacent spans are not merged.
void Memory::setReachable(GameAddr begin, std::uint64_t end, bool reachable) {
  std::vector<Span> kept;
  for (const Span& s : unreachable_) {
    if (s.end <= begin || end <= s.begin) {
      kept.push_back(s);
      continue;
    }
    if (s.begin < begin) kept.push_back({s.begin, begin});
    if (end < s.end) kept.push_back({end, s.end});
  }
  if (!reachable) kept.push_back({begin, end});
  unreachable_ = std::move(kept);
}

bool Memory::reachable(GameAddr address, std::size_t size) const {
  const std::uint64_t end = std::uint64_t{address} + size;
  for (const Span& s : unreachable_)
    if (s.begin < end && address < s.end) return false;
  return true;
}

// --- Desktop ---------------------------------------------------------------------------------

Pid SimDesktop::startGame(bool v101, bool samp) {
  // At most one game exists; the previous one's process and window go first.
  stopGame();
  Pid pid = addProcess("gta_sa.exe");
  Process& game = processes_[pid];
  game.memory = std::make_shared<Memory>();
  // Adapts the image seeder to Memory. Writes go through poke, so they ignore reachability and may
  // create pages, and a failing protect is ignored.
  struct Writer : plat::GameImageWriter {
    Memory& mem;
    explicit Writer(Memory& m) : mem(m) {}
    void map(GameAddr begin, GameAddr end, std::uint32_t protection) override {
      mem.mapRange(begin, end, protection);
    }
    void write(GameAddr address, const void* data, std::size_t size) override {
      mem.poke(address, data, size);
    }
    void protect(GameAddr address, std::size_t size, std::uint32_t protection) override {
      mem.protect(address, size, protection, nullptr);
    }
  } writer(*game.memory);
  // The memory is complete before the window appears, so anything that finds the window also finds
  // seeded memory.
  plat::seedGameImage(writer, v101);
  gamePid_ = pid;
  gameWindow_ = addWindow(kGameClass, samp ? "GTA:SA:MP" : "GTA: San Andreas", pid);
  foreground_ = gameWindow_;
  return pid;
}

void SimDesktop::stopGame() {
  // Handles still open on the old pid stay in handles_, but processOf finds no process for them,
  // so calls through them fail.
  if (!gamePid_) return;
  if (gameWindow_) removeWindow(gameWindow_);
  processes_.erase(gamePid_);
  gamePid_ = 0;
  gameWindow_ = 0;
}

void SimDesktop::setGameForeground(bool front) {
  // Unlike setForegroundWindow, this scenario control emits no event.
  if (front)
    foreground_ = gameWindow_;
  else if (foreground_ == gameWindow_)
    foreground_ = 0;
}

Process* SimDesktop::game() {
  auto it = processes_.find(gamePid_);
  return it == processes_.end() ? nullptr : &it->second;
}

Pid SimDesktop::addProcess(const std::string& exeName) {
  Pid pid = nextPid_++;
  // The process has no memory, so every memory call through a handle to it fails.
  processes_[pid] = Process{pid, exeName, nullptr, true};
  return pid;
}

WindowId SimDesktop::addWindow(const std::string& windowClass, const std::string& title, Pid pid) {
  // Ids step by 0x10 from 0x10010. Windows are appended, so findWindow returns the earliest added
  // match.
  WindowId id = nextWindow_;
  nextWindow_ += 0x10;
  windows_.push_back(Window{id, windowClass, title, pid, true});
  return id;
}

void SimDesktop::removeWindow(WindowId id) {
  std::erase_if(windows_, [id](const Window& w) { return w.id == id; });
  if (foreground_ == id) foreground_ = 0;
}

// --- Desktop -------------------------------------------------------------------------------------

WindowId SimDesktop::findWindow(std::string_view windowClass, const std::string* title) {
  // A null title matches any title; 0 means no window of that class.
  for (const auto& w : windows_)
    if (w.windowClass == windowClass && (!title || w.title == *title)) return w.id;
  return 0;
}

Pid SimDesktop::windowProcessId(WindowId window) {
  for (const auto& w : windows_)
    if (w.id == window) return w.pid;
  // Zero for a window that does not exist.
  return 0;
}

WindowId SimDesktop::foregroundWindow() { return foreground_; }

bool SimDesktop::setForegroundWindow(WindowId window) {
  for (const auto& w : windows_) {
    // An unknown window fails without an event; a known one logs "front" even when it is already
    // in front.
    if (w.id != window) continue;
    events_.emit("front");
    foreground_ = window;
    return true;
  }
  return false;
}

plat::ProcessHandle SimDesktop::openProcess(plat::ProcessOpenKey, std::uint32_t access, Pid pid) {
  // An unknown pid gives handle 0 and logs nothing. Handles start at 0x100 and step by 4, and the
  // access mask is logged without leading zeros, as in "open 1234 0x1F0FFF".
  if (!processes_.count(pid)) return 0;
  plat::ProcessHandle h = nextHandle_;
  nextHandle_ += 4;
  handles_[h] = HandleEntry{pid, access};
  events_.emit("open " + std::to_string(pid) + " " + hexShort(access));
  return h;
}

bool SimDesktop::closeHandle(plat::ProcessHandle process) {
  auto it = handles_.find(process);
  // An unknown handle fails without an event; closing never affects the process.
  if (it == handles_.end()) return false;
  events_.emit("close " + std::to_string(it->second.pid));
  handles_.erase(it);
  return true;
}

Process* SimDesktop::processOf(plat::ProcessHandle handle) {
  auto it = handles_.find(handle);
  // Null both for an unknown handle and for a handle whose process has since gone.
  if (it == handles_.end()) return nullptr;
  auto p = processes_.find(it->second.pid);
  return p == processes_.end() ? nullptr : &p->second;
}

bool SimDesktop::readMemory(plat::MemoryReadKey, plat::ProcessHandle process, GameAddr address,
                            void* buffer, std::size_t size, std::size_t* transferred) {
  // transferred is cleared first, so any failure reports 0. Reads are all or nothing and are not
  // logged.
  if (transferred) *transferred = 0;
  Process* p = processOf(process);
  if (!p || !p->memory || !p->memory->reachable(address, size) ||
      !p->memory->read(address, buffer, size))
    return false;
  if (transferred) *transferred = size;
  return true;
}

bool SimDesktop::writeMemory(plat::MemoryWriteKey, plat::ProcessHandle process, GameAddr address,
                             const void* data, std::size_t size, std::size_t* transferred) {
  if (transferred) *transferred = 0;
  Process* p = processOf(process);
  // A handle without a process or memory fails without a log line; only failures on real memory
  // are shown.
  if (!p || !p->memory) return false;
  if (!p->memory->reachable(address, size) || !p->memory->write(address, data, size)) {
    // Memory the game has not mapped, or that cannot be reached: shown, so that a write through
    // a pointer the game has not set yet (to page 0) is seen.
    events_.emit("write-failed " + hex8(address) + " " + std::to_string(size));
    return false;
  }
  if (transferred) *transferred = size;
  // The bytes are logged as written, for example "write 0x00B7CE50 50 C3 00 00".
  events_.emit("write " + hex8(address) + " " + hexBytes(data, size));
  return true;
}

bool SimDesktop::protectMemory(plat::MemoryWriteKey, plat::ProcessHandle process, GameAddr address,
                               std::size_t size, std::uint32_t protection,
                               std::uint32_t* oldProtection) {
  // Reachability is checked before protect, so an unreachable span fails and oldProtection stays
  // as the caller left it.
  Process* p = processOf(process);
  std::uint32_t old = 0;
  if (!p || !p->memory || !p->memory->reachable(address, size) ||
      !p->memory->protect(address, size, protection, &old))
    return false;
  if (oldProtection) *oldProtection = old;
  // Produces lines like "protect 0x00401000 16 0x40 old 0x02".
  char buf[80];
  std::snprintf(buf, sizeof buf, "protect %s %zu 0x%02X old 0x%02X", hex8(address).c_str(), size,
                protection, old);
  events_.emit(buf);
  return true;
}

// The exit code is not used. The log shows only the name after the last \, / or :, so
// "C:\Games\gta_sa.exe" gives "kill gta_sa.exe". The process's windows go, but its handles stay
// and later calls through them fail in processOf.
bool SimDesktop::terminateProcess(plat::ProcessHandle process, std::uint32_t) {
  auto it = handles_.find(process);
  if (it == handles_.end()) return false;
  Pid pid = it->second.pid;
  auto p = processes_.find(pid);
  if (p == processes_.end()) return false;
  std::string name = p->second.exeName;
  auto cut = name.find_last_of("\\/:");
  events_.emit("kill " + (cut == std::string::npos ? name : name.substr(cut + 1)));
  std::erase_if(windows_, [pid](const Window& w) { return w.pid == pid; });
  // Clearing these makes a later stopGame do nothing.
  if (pid == gamePid_) gamePid_ = 0, gameWindow_ = 0;
  processes_.erase(p);
  return true;
}

std::vector<plat::ProcessEntry> SimDesktop::listProcesses() {
  std::vector<plat::ProcessEntry> out;
  // The map orders the entries by pid.
  for (const auto& [pid, p] : processes_) out.push_back({pid, p.exeName});
  return out;
}

bool SimDesktop::setDebugPrivilege(bool enable) {
  // Always succeeds; only enabling is logged.
  if (enable) events_.emit("privilege debug");
  return true;
}

}  // namespace sim
