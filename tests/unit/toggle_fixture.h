// The cheat panel over a simulated game, for the toggle tests: a game of either version is
// started with the address set of the same (or of the other) version, toggles are switched
// by tag and the writes they make are read back from the simulation's log. `Sim` may be a
// SimPlatform with overrides of its own (a game that goes away in the middle of a switch).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "info/info.h"
#include "info/toggles.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "platform/sim/gameimage.h"
#include "sim_fixture.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace quarnel::test {

using Bytes = std::vector<std::uint8_t>;
using Log = std::vector<std::string>;

inline std::string W(Addr address, const Bytes& bytes) {
  return "write " + sim::hex8(address) + " " + sim::hexBytes(bytes.data(), bytes.size());
}
template <std::size_t N>
std::string W(Addr address, const std::array<std::uint8_t, N>& bytes) {
  return W(address, Bytes(bytes.begin(), bytes.end()));
}
template <class T>
Bytes bytesOf(const T& value) {
  Bytes bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}
inline std::string F(Addr address, float value) { return W(address, bytesOf(value)); }
inline std::string B(Addr address, std::uint8_t value) { return W(address, Bytes{value}); }
// A raised page protection and its restoration around one 4-byte write.
inline Log protectedWrite(Addr address, const Bytes& bytes) {
  return {"protect " + sim::hex8(address) + " 4 0x40 old 0x02", W(address, bytes),
          "protect " + sim::hex8(address) + " 4 0x02 old 0x40"};
}

template <class Sim = sim::SimPlatform>
class ToggleTestBase : public ::test::SimTest<Sim> {
 protected:
  struct MainStandIn : ui::Form {
    MainStandIn() : ui::Form("mainfrm") {}
  };

  void SetUp() override {
    ::test::SimTest<Sim>::SetUp();
    ui::app().reset();
    ui::app().setModalLoop(nullptr);
    clock_ = std::make_unique<ui::VirtualClock>([this] { return sim().now(); },
                                                [this](std::uint64_t ms) { sim().advance(ms); });
    ui::setTimerHost(clock_.get());
    static MainStandIn* main;  // outlives the test: the application clears it
    ui::app().createForm(main);
    ui::app().createForm(telfrm);
    ui::app().createForm(infofrm);
    sampMode = false;
    ChangeVersion(false);
  }
  void TearDown() override {
    ui::app().reset();
    infofrm = nullptr;
    telfrm = nullptr;
    ui::setTimerHost(nullptr);
    clock_.reset();
    sampMode = false;
    ChangeVersion(false);
    ::test::SimTest<Sim>::TearDown();
  }

  Sim& sim() { return *this->sim_; }

  // A game of `game101` started while the version `chosen101` is chosen; the log emptied.
  void start(bool game101, bool samp = false) { start(game101, game101, samp); }
  void start(bool game101, bool chosen101, bool samp) {
    sampMode = samp;
    ChangeVersion(chosen101);
    pid_ = sim().startGame(game101, samp);
    sim().takeLog();
  }
  // The lines of the open and the close of the game's process.
  std::string openLine() const { return "open " + std::to_string(pid_) + " 0x1F0FFF"; }
  std::string closeLine() const { return "close " + std::to_string(pid_); }

  TToggleResult toggle(int tag) { return infofrm->onoff(tag); }

  // Switches `tag`, expects `result` and one open and one close around the writes (after the
  // debug privilege in SA-MP mode); the writes (and protection changes) in their order.
  Log switched(int tag, TToggleResult result) {
    EXPECT_EQ(toggle(tag), result) << "tag " << tag;
    Log log = sim().takeLog();
    if (sampMode && !log.empty() && log.front() == "privilege debug") log.erase(log.begin());
    if (log.size() < 2 || log.front() != openLine() || log.back() != closeLine()) {
      ADD_FAILURE() << "tag " << tag << ": not one open and one close around the writes";
      return log;
    }
    return Log(log.begin() + 1, log.end() - 1);
  }

  void poke(Addr address, const Bytes& bytes) {
    sim().game()->memory->poke(address, bytes.data(), bytes.size());
  }
  template <class T>
  void pokeValue(Addr address, T value) {
    poke(address, bytesOf(value));
  }
  Bytes peek(Addr address, std::size_t size) {
    Bytes bytes(size);
    sim().game()->memory->read(address, bytes.data(), size);
    return bytes;
  }
  template <class T>
  T peekValue(Addr address) {
    T value{};
    sim().game()->memory->read(address, &value, sizeof value);
    return value;
  }

  void setMission(bool running) {
    pokeValue<std::uint32_t>(gameAddrs.at(fixed::onMissionAddr), running ? 1 : 0);
  }
  bool readsOnNow(int tag) {
    GameHandle game = findAndOpenGame(ByTitle::No);
    const bool on = toggleReadsOn(findToggle(tag), game);
    game.close();
    sim().takeLog();
    return on;
  }
  ui::SpinEdit& spinOf(int tag) { return infofrm->lineOf(*rowByToggleTag(tag)).spin(); }

  std::unique_ptr<ui::VirtualClock> clock_;
  plat::Pid pid_ = 0;
};

using ToggleTest = ToggleTestBase<>;

}  // namespace quarnel::test
