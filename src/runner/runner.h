// The headless runner: the whole program on the simulated platform, driven by a scenario.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "runner/scenario.h"
#include "ui/timer.h"

namespace runner {

class Runner {
 public:
  // A command of the scenario language: its name, its forms (shown when a line has none of
  // them) and what runs it. Adding a command is a row of commands() and its handler.
  struct Command {
    std::string_view name;
    std::string_view usage;
    void (Runner::*handler)(const Line&);
  };
  // Every command, in the order docs/scenarios.md lists them.
  static std::span<const Command> commands();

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

  // The commands, one a scenario form (see commands()).
  void cmdFile(const Line& line);
  void cmdDelete(const Line& line);
  void cmdFileTime(const Line& line);
  void cmdLocaleDecimal(const Line& line);
  void cmdCodepage(const Line& line);
  void cmdScreen(const Line& line);
  void cmdGame(const Line& line);
  void cmdProcess(const Line& line);
  void cmdDir(const Line& line);
  void cmdReadonly(const Line& line);
  void cmdLock(const Line& line);
  void cmdUnlock(const Line& line);
  void cmdDiskFull(const Line& line);
  void cmdFailInput(const Line& line);
  void cmdLoseInput(const Line& line);
  void cmdStart(const Line& line);
  void cmdStop(const Line& line);
  void cmdSecondInstance(const Line& line);
  void cmdPoke(const Line& line);
  void cmdPeek(const Line& line);
  void cmdExpect(const Line& line);
  void cmdKey(const Line& line);
  void cmdMouse(const Line& line);
  void cmdWait(const Line& line);
  void cmdTime(const Line& line);
  void cmdActivate(const Line& line);
  void cmdClick(const Line& line);
  void cmdDblClick(const Line& line);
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
  void cmdClipboardText(const Line& line);
  void cmdTree(const Line& line);

  void peekOrExpect(const Line& line, bool expect);
  void click(const Line& line, bool doubleClick);
  bool refusedByModal(const Line& line, ui::Form& form);
  void secondInstance(const Line& line, const std::vector<std::string>& args);
  // Where a path on a scenario line really lies on the host; one that leads out of the folder
  // (a ".." above the root, a link) fails.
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
