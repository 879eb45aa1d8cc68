// The whole program over a simulated game of version 1.0 in front, for the dispatcher and
// its rows: keys go down and up on the simulated devices, the virtual clock moves the timers
// on, and what the program did is read from the simulation's log. The continuous effects are
// stopped unless a test starts them, so that only the dispatcher's events show.
//
//   bind(14, makeHotkey(dik::F6, dik::F6));
//   hold({dik::F6}, 15);       // one dispatcher tick with F6 down
//   EXPECT_EQ(log(), ...);
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "info/hotkeys.h"
#include "info/info.h"
#include "info/settings.h"
#include "game/gameaddrs.h"
#include "main/keyinput.h"
#include "main/main.h"
#include "platform/sim/sim_platform.h"
#include "program_fixture.h"
#include "tools/teleporter/teleporter.h"

namespace quarnel::test {

using Log = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

class DispatcherTest : public ::test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    mainfrm->Timer5.setEnabled(false);
    infofrm->SelectAllChecks();  // every row enabled, as a fresh settings file has them
    telfrm->Check215.setChecked(true);
    telfrm->Check363.setChecked(true);
    startGame(false);
  }

  // A game of that version in front, the address set of the same; the log emptied.
  void startGame(bool v101, bool samp = false) {
    sampMode = samp;
    ChangeVersion(v101);
    pid_ = sim_->startGame(v101, samp);
    log();
  }

  // Gives `slot` the binding and takes it from any other slot that held it, as the key
  // dialog does.
  void bind(int slot, THotkey binding) {
    for (int s = 1; s <= kHotkeySlots; ++s)
      if (hotkeys[s] == binding) hotkeys[s] = kUnassigned;
    hotkeys[slot] = binding;
  }

  void down(std::initializer_list<std::uint8_t> keys) {
    for (auto k : keys) sim_->setKey(k, true);
  }
  void up(std::initializer_list<std::uint8_t> keys) {
    for (auto k : keys) sim_->setKey(k, false);
  }
  void wait(std::uint64_t ms) { clock_->advance(ms); }
  // Keys down for `ms`, then up again, then time for the release wait to see them up.
  void hold(std::initializer_list<std::uint8_t> keys, std::uint64_t ms) {
    down(keys);
    wait(ms);
    up(keys);
    wait(30);
  }
  // The row of `slot` (bound to F6) held for one dispatcher tick while the mouse moved by
  // (lX, lY).
  void moveOnce(std::uint16_t slot, std::int32_t lX, std::int32_t lY) {
    bind(slot, makeHotkey(dik::F6, dik::F6));
    sim_->moveMouse(lX, lY, 0);
    down({dik::F6});
    wait(15);
    up({dik::F6});
    wait(15);
  }
  // The keys of a slot's binding down for one tick, then up.
  void pressSlot(int slot) {
    const THotkey hk = hotkeys[slot];
    hold({firstKeyOf(hk), mainKeyOf(hk)}, 15);
  }

  // The events of a message in the game's help box.
  Log shown(const std::string& text) {
    Log lines{openLine(),
              "write " + sim::hex8(gameAddrs.at(fixed::helpBoxState)) + " 00 00 00 00 00",
              "write " + sim::hex8(gameAddrs.at(fixed::helpBoxLast)) + " 51 77 65 72 74 79 00"};
    std::string bytes = text;
    bytes.push_back('\0');
    lines.push_back("write " + sim::hex8(gameAddrs.at(fixed::helpBoxText)) + " " +
                    sim::hexBytes(bytes.data(), bytes.size()));
    lines.push_back(closeLine());
    return lines;
  }
  std::string openLine() const { return "open " + std::to_string(pid_) + " 0x1F0FFF"; }
  std::string closeLine() const { return "close " + std::to_string(pid_); }
  static std::string W(Addr at, const Bytes& bytes) {
    return "write " + sim::hex8(at) + " " + sim::hexBytes(bytes.data(), bytes.size());
  }
  template <class T>
  static std::string W(Addr at, T value) {
    Bytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return W(at, bytes);
  }

  template <class T>
  void poke(Addr at, T value) {
    sim_->game()->memory->poke(at, &value, sizeof value);
  }
  template <class T>
  T peek(Addr at) {
    T value{};
    sim_->game()->memory->read(at, &value, sizeof value);
    return value;
  }

  // A line of the log with this text, anywhere in `lines`.
  static bool has(const Log& lines, const std::string& line) {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }

  plat::Pid pid_ = 0;
};

}  // namespace quarnel::test
