// The whole program with a game started on the simulated desktop, for the tests that compare
// what a handler opened and closed: the game's process id and the log lines of its handle.
#pragma once

#include <string>

#include "game/gameaddrs.h"
#include "program_fixture.h"

namespace test {

class GameProgramTest : public ProgramTest {
 protected:
  // A game of that version in front, the address set of the same; the log emptied.
  void startGame(bool v101 = false, bool samp = false) {
    quarnel::sampMode = samp;
    quarnel::ChangeVersion(v101);
    pid_ = sim_->startGame(v101, samp);
    log();
  }
  std::string open() const { return "open " + std::to_string(pid_) + " 0x1F0FFF"; }
  std::string close() const { return "close " + std::to_string(pid_); }
  plat::Pid pid_ = 0;
};

}  // namespace test
