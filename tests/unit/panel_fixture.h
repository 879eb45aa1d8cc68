// The whole program started on the simulated desktop, for the tests of the cheat panel's
// handlers: the game of either version, and the panel's controls by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "info/info.h"
#include "game/gameaddrs.h"
#include "program_fixture.h"

namespace quarnel::test {

using Log = std::vector<std::string>;

class PanelTest : public ::test::ProgramTest {
 protected:
  // The game of that version runs, and the trainer has that version chosen.
  void startGame(bool v101) {
    sim_->startGame(v101, false);
    ChangeVersion(v101);
    sim_->takeLog();
  }

  template <class T = ui::Control>
  T& panel(std::string_view name) {
    return infofrm->get<T>(name);
  }

  // The writes into the game since the last call; every handle opened is closed again.
  Log writes() {
    Log out;
    for (const std::string& line : sim_->takeLog())
      if (line.rfind("write ", 0) == 0) out.push_back(line);
    EXPECT_EQ(sim_->openHandles(), 0u);
    return out;
  }

  void poke(Addr at, std::vector<std::uint8_t> bytes) {
    sim_->game()->memory->poke(at, bytes.data(), bytes.size());
  }
};

}  // namespace quarnel::test
