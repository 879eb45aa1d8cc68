// The simulated desktop: top-level windows, processes, process handles and the game process
// with sparse memory at the game's own addresses.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/events.h"

namespace sim {

using plat::GameAddr;
using plat::Pid;
using plat::WindowId;

// Sparse process memory: 4 KB pages, materialised on first touch inside the mapped ranges.
class Memory {
 public:
  static constexpr std::uint32_t kPageSize = 0x1000;

  void mapRange(GameAddr begin, GameAddr end, std::uint32_t protection = plat::kPageReadWrite);
  bool isMapped(GameAddr address, std::size_t size) const;
  bool read(GameAddr address, void* buffer, std::size_t size) const;
  bool write(GameAddr address, const void* data, std::size_t size);  // maps nothing
  void poke(GameAddr address, const void* data, std::size_t size);   // maps what is missing
  bool protect(GameAddr address, std::size_t size, std::uint32_t protection, std::uint32_t* old);
  std::uint32_t protection(GameAddr address) const;

  // Bytes [begin, end) another process cannot reach, as pages the game has not committed yet
  // (a process still loading, a packed executable): every read, write or protection change of
  // the desktop that overlaps them fails. The game itself (poke, read) still reaches them.
  void setReachable(GameAddr begin, std::uint64_t end, bool reachable);
  void setAllReachable() { unreachable_.clear(); }
  bool reachable(GameAddr address, std::size_t size) const;

 private:
  struct Span {
    std::uint64_t begin, end;
  };
  struct Range {
    GameAddr begin, end;
    std::uint32_t protection;
  };
  struct Page {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kPageSize, 0);
    std::uint32_t protection = plat::kPageReadWrite;
  };
  Page* page(GameAddr pageBase, bool create);
  const Page* findPage(GameAddr pageBase) const;
  const Range* rangeOf(GameAddr address) const;

  std::vector<Range> ranges_;
  std::map<GameAddr, Page> pages_;
  std::vector<Span> unreachable_;  // no two overlap
};

struct Process {
  Pid pid = 0;
  std::string exeName;  // as the snapshot gives it
  std::shared_ptr<Memory> memory;
  bool alive = true;
};

struct Window {
  WindowId id = 0;
  std::string windowClass;
  std::string title;
  Pid pid = 0;
  bool alive = true;
};

class SimDesktop : public plat::Desktop {
 public:
  static constexpr const char* kGameClass = "Grand theft auto San Andreas";

  explicit SimDesktop(EventLog& events) : events_(events) {}

  // --- Scenario controls ---------------------------------------------------------------
  // The game appears: window, process "gta_sa.exe" and seeded memory of that version.
  Pid startGame(bool v101, bool samp);
  void stopGame();
  void setGameForeground(bool front);
  Process* game();
  Pid addProcess(const std::string& exeName);
  WindowId addWindow(const std::string& windowClass, const std::string& title, Pid pid);
  void removeWindow(WindowId id);
  std::size_t openHandles() const { return handles_.size(); }
  // Every open process handle gone at once, as when the process that held them ends.
  void dropHandles() {
    handles_.clear();
    nextHandle_ = kFirstHandle;
  }

  // --- plat::Desktop ------------------------------------------------------------------------
  WindowId findWindow(std::string_view windowClass, const std::string* title) override;
  Pid windowProcessId(WindowId window) override;
  WindowId foregroundWindow() override;
  bool setForegroundWindow(WindowId window) override;
  plat::ProcessHandle openProcess(plat::ProcessOpenKey key, std::uint32_t access,
                                  Pid pid) override;
  bool closeHandle(plat::ProcessHandle process) override;
  bool readMemory(plat::MemoryReadKey key, plat::ProcessHandle process, GameAddr address,
                  void* buffer, std::size_t size, std::size_t* transferred) override;
  bool writeMemory(plat::MemoryWriteKey key, plat::ProcessHandle process, GameAddr address,
                   const void* data, std::size_t size, std::size_t* transferred) override;
  bool protectMemory(plat::MemoryWriteKey key, plat::ProcessHandle process, GameAddr address,
                     std::size_t size, std::uint32_t protection,
                     std::uint32_t* oldProtection) override;
  bool terminateProcess(plat::ProcessHandle process, std::uint32_t exitCode) override;
  std::vector<plat::ProcessEntry> listProcesses() override;
  bool setDebugPrivilege(bool enable) override;

 private:
  struct HandleEntry {
    Pid pid;
    std::uint32_t access;
  };
  Process* processOf(plat::ProcessHandle handle);

  EventLog& events_;
  std::vector<Window> windows_;
  std::map<Pid, Process> processes_;
  std::map<plat::ProcessHandle, HandleEntry> handles_;
  WindowId foreground_ = 0;
  WindowId nextWindow_ = 0x10010;
  Pid nextPid_ = 1234;
  static constexpr plat::ProcessHandle kFirstHandle = 0x100;
  plat::ProcessHandle nextHandle_ = kFirstHandle;
  Pid gamePid_ = 0;
  WindowId gameWindow_ = 0;
};

}  // namespace sim
