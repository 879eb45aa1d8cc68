// A desktop and input devices that pass every call on to the installed simulation, for tests
// that count the calls of the program or make some of them fail. Install it over the running
// simulation for as long as the test needs it:
//
//   CallCounter counter(*sim_);   // installs itself, puts the simulation back when it goes
//   DispatcherTick(*mainfrm);
//   EXPECT_EQ(counter.calls.findWindow, 1);
#pragma once

#include <cstring>

#include "platform/sim/sim_platform.h"

namespace quarnel::test {

class PlatformDecorator : public plat::Desktop, public plat::Input {
 public:
  explicit PlatformDecorator(sim::SimPlatform& sim) : sim_(sim) {
    plat::Platform p = sim.platform();
    p.desktop = this;
    p.input = this;
    plat::install(p);
  }
  ~PlatformDecorator() override { plat::install(sim_.platform()); }

  plat::WindowId findWindow(std::string_view c, const std::string* t) override {
    return sim_.findWindow(c, t);
  }
  plat::Pid windowProcessId(plat::WindowId w) override { return sim_.windowProcessId(w); }
  plat::WindowId foregroundWindow() override { return sim_.foregroundWindow(); }
  bool setForegroundWindow(plat::WindowId w) override { return sim_.setForegroundWindow(w); }
  plat::ProcessHandle openProcess(plat::ProcessOpenKey k, std::uint32_t a, plat::Pid p) override {
    return sim_.openProcess(k, a, p);
  }
  bool closeHandle(plat::ProcessHandle h) override { return sim_.closeHandle(h); }
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle h, plat::GameAddr a, void* b,
                  std::size_t s, std::size_t* t) override {
    return sim_.readMemory(k, h, a, b, s, t);
  }
  bool writeMemory(plat::MemoryWriteKey k, plat::ProcessHandle h, plat::GameAddr a,
                   const void* d, std::size_t s, std::size_t* t) override {
    return sim_.writeMemory(k, h, a, d, s, t);
  }
  bool protectMemory(plat::MemoryWriteKey k, plat::ProcessHandle h, plat::GameAddr a,
                     std::size_t s, std::uint32_t p, std::uint32_t* o) override {
    return sim_.protectMemory(k, h, a, s, p, o);
  }
  bool terminateProcess(plat::ProcessHandle h, std::uint32_t c) override {
    return sim_.terminateProcess(h, c);
  }
  std::vector<plat::ProcessEntry> listProcesses() override { return sim_.listProcesses(); }
  bool setDebugPrivilege(bool e) override { return sim_.setDebugPrivilege(e); }

  bool init(plat::WindowId o) override { return sim_.init(o); }
  bool keyboardCreated() const override { return sim_.keyboardCreated(); }
  std::int32_t readKeyboard(std::uint8_t (&s)[256]) override { return sim_.readKeyboard(s); }
  std::int32_t acquireKeyboard() override { return sim_.acquireKeyboard(); }
  std::int32_t readMouse(plat::MouseState& s) override { return sim_.readMouse(s); }
  std::int32_t acquireMouse() override { return sim_.acquireMouse(); }
  void release() override { sim_.release(); }

 protected:
  sim::SimPlatform& sim_;
};

// Counts the calls a tick makes of the desktop and the devices.
class CallCounter : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;
  struct Calls {
    int findWindow = 0, foregroundWindow = 0, openProcess = 0, readKeyboard = 0, readMouse = 0,
        other = 0;
  } calls;

  plat::WindowId findWindow(std::string_view c, const std::string* t) override {
    ++calls.findWindow;
    return PlatformDecorator::findWindow(c, t);
  }
  plat::WindowId foregroundWindow() override {
    ++calls.foregroundWindow;
    return PlatformDecorator::foregroundWindow();
  }
  plat::ProcessHandle openProcess(plat::ProcessOpenKey k, std::uint32_t a, plat::Pid p) override {
    ++calls.openProcess;
    return PlatformDecorator::openProcess(k, a, p);
  }
  std::int32_t readKeyboard(std::uint8_t (&s)[256]) override {
    ++calls.readKeyboard;
    return PlatformDecorator::readKeyboard(s);
  }
  std::int32_t readMouse(plat::MouseState& s) override {
    ++calls.readMouse;
    return PlatformDecorator::readMouse(s);
  }
  plat::Pid windowProcessId(plat::WindowId w) override {
    ++calls.other;
    return PlatformDecorator::windowProcessId(w);
  }
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle h, plat::GameAddr a, void* b,
                  std::size_t s, std::size_t* t) override {
    ++calls.other;
    return PlatformDecorator::readMemory(k, h, a, b, s, t);
  }
  bool writeMemory(plat::MemoryWriteKey k, plat::ProcessHandle h, plat::GameAddr a,
                   const void* d, std::size_t s, std::size_t* t) override {
    ++calls.other;
    return PlatformDecorator::writeMemory(k, h, a, d, s, t);
  }
};

// Counts the process handles opened and closed; `failOpens` opens fail as if the game had
// gone between the window lookup and the open.
class HandleCounter : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;
  int opened = 0, closed = 0, failOpens = 0;

  plat::ProcessHandle openProcess(plat::ProcessOpenKey k, std::uint32_t a, plat::Pid p) override {
    if (failOpens > 0) {
      --failOpens;
      return 0;
    }
    const plat::ProcessHandle h = PlatformDecorator::openProcess(k, a, p);
    if (h) ++opened;
    return h;
  }
  bool closeHandle(plat::ProcessHandle h) override {
    const bool ok = PlatformDecorator::closeHandle(h);
    if (ok) ++closed;
    return ok;
  }
};

// Every read of game memory fails (the game went away while a row ran); writes still reach it.
class FailingReads : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;
  bool readMemory(plat::MemoryReadKey, plat::ProcessHandle, plat::GameAddr, void* buffer,
                  std::size_t size, std::size_t*) override {
    std::memset(buffer, 0xCD, size);  // what a failed transfer may leave behind
    return false;
  }
};

// Every write into [from, to) of game memory fails, as into a page the game took away; the
// simulation logs nothing of it. Reads and other writes reach the game.
class WritesFailIn : public PlatformDecorator {
 public:
  WritesFailIn(sim::SimPlatform& sim, plat::GameAddr from, plat::GameAddr to)
      : PlatformDecorator(sim), from_(from), to_(to) {}
  bool writeMemory(plat::MemoryWriteKey k, plat::ProcessHandle h, plat::GameAddr a,
                   const void* d, std::size_t s, std::size_t* t) override {
    if (a < to_ && from_ < a + s) return false;
    return PlatformDecorator::writeMemory(k, h, a, d, s, t);
  }

 private:
  plat::GameAddr from_, to_;
};

// The first lookup of a window finds it, every later one finds it gone: the game went away
// between the tick's lookup and the row's own.
class WindowGoneAfterFirstLookup : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;
  plat::WindowId findWindow(std::string_view c, const std::string* t) override {
    return ++lookups_ == 1 ? PlatformDecorator::findWindow(c, t) : 0;
  }

 private:
  int lookups_ = 0;
};

}  // namespace quarnel::test
