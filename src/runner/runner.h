// The headless runner: the whole program on the simulated platform, driven by a scenario.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "runner/scenario.h"
#include "ui/timer.h"

namespace runner {

class Runner {
 public:
  // `folder`: the program's folder on the host; `out`: where every event line goes.
  Runner(std::string folder, std::ostream& out);
  ~Runner();

  // Runs the scenario to its end; throws ScenarioError on a malformed line or a failed
  // expectation.
  void run(const std::vector<Line>& lines);

 private:
  void execute(const Line& line);
  // Runs scenario lines until `done` holds or the scenario ends (the modal loops).
  void runUntil(const std::function<bool()>& done);
  void print(const std::string& line);
  void flush();
  void endProgramIfTerminated();
  void startProgram(const std::vector<std::string>& args);
  void stopProgram();

  // Command groups.
  void cmdFile(const Line& line);
  void cmdGame(const Line& line);
  void cmdPoke(const Line& line);
  void cmdPeek(const Line& line, bool expect);
  void cmdKey(const Line& line);
  void cmdMouse(const Line& line);
  bool refusedByModal(const Line& line, ui::Form& form);
  void cmdClick(const Line& line, bool doubleClick);
  void cmdActivate(const Line& line);
  void cmdSet(const Line& line);
  void cmdType(const Line& line);
  void cmdSelect(const Line& line);
  void cmdDrop(const Line& line);
  void cmdItems(const Line& line);
  void cmdGet(const Line& line);
  void cmdTimer(const Line& line);
  void cmdAnswer(const Line& line);
  void cmdCall(const Line& line);
  void cmdVar(const Line& line);
  void cmdSetVar(const Line& line);
  void cmdDumpFile(const Line& line);
  void cmdLock(const Line& line);
  void cmdClipboardText(const Line& line);
  void secondInstance(const Line& line, const std::vector<std::string>& args);
  // The host path of a path on a scenario line; one that leads out of the folder fails.
  std::string hostPathOf(const Line& line, std::size_t index);

  std::string folder_;
  std::ostream& out_;
  sim::SimPlatform sim_;
  ui::VirtualClock clock_;
  bool running_ = false;
  const std::vector<Line>* lines_ = nullptr;
  std::size_t next_ = 0;
  std::string pendingWrite_;
};

}  // namespace runner
