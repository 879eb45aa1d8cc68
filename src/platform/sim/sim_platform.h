// A simulated desktop for the tests and the headless runner, one part per platform interface:
// windows, processes and a game process with sparse memory at the game's own addresses
// (desktop.h), input devices and key synthesis (input.h), files in a real folder (files.h),
// answered dialogs (dialogs.h) and the rest of the system with a virtual clock (system.h).
//
// Everything the program does to the outside world is logged in order, one line an event,
// in the runner's output form (events.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "platform/sim/dialogs.h"
#include "platform/sim/events.h"
#include "platform/sim/files.h"
#include "platform/sim/input.h"
#include "platform/sim/system.h"

namespace sim {

// The parts share one log; a test or the runner reaches every part's controls through this
// one object, and may override any interface method of it.
class SimPlatform : public EventLog,
                    public SimDesktop,
                    public SimInput,
                    public SimFiles,
                    public SimDialogs,
                    public SimSystem {
 public:
  // `programDir`: the program's own folder, also its current folder.
  explicit SimPlatform(std::string programDir);
  plat::Platform platform();
  // The program's process ended: the system takes back what it held, as at a real exit (its
  // single-instance mutex, its input devices, the process handles it left open, which close
  // without a line of their own), so that a program started next finds none of it.
  void programEnded();

  // What a game the shell started read as it started: the list of tracks in its user folder
  // (the documents' "GTA San Andreas User Files"), each file's bytes, nothing for one that
  // did not open for reading.
  struct GameRead {
    std::string program;  // gta_sa.exe or samp.exe, as the shell was given it
    std::optional<std::string> paths, index;
  };
  std::vector<GameRead> gameReads;
  bool shellOpen(const std::string& file, const std::string& params,
                 const std::string& workDir) override;
};

}  // namespace sim
