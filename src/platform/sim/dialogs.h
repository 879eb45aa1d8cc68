// Simulated message boxes and common dialogs, answered by the scenario in order. While one is
// open its own loop runs what the program posted (plat::OpenBox), as a Windows box's loop
// dispatches the posted messages.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/events.h"

namespace sim {

class SimDialogs : public plat::Dialogs {
 public:
  // `fileExists` tells the open dialogs which files there are: like Windows' own, they take
  // only existing files.
  SimDialogs(EventLog& events, std::function<bool(const std::string&)> fileExists)
      : events_(events), fileExists_(std::move(fileExists)) {}

  struct Answer {
    plat::MsgResult result = plat::MsgResult::Ok;
    std::optional<std::string> path;
  };
  void queueAnswer(Answer answer) { answers_.push_back(std::move(answer)); }

  void beep() override { events_.emit("beep"); }

  // The owner window of each message box, in order (for tests: the log line leaves it out).
  std::vector<plat::WindowId> boxOwners;

 protected:
  plat::MsgResult showMessageBox(plat::WindowId owner, const std::string& text,
                                 const std::string& caption, plat::MsgIcon icon,
                                 plat::MsgButtons buttons) override;
  std::optional<std::string> showOpenFileDialog(const std::string& filter,
                                                const std::string& initialDir,
                                                const BeforeCheck& beforeCheck) override;
  std::optional<std::string> showSaveFileDialog(const std::string& filter,
                                                const std::string& initialDir,
                                                const std::string& defaultExt) override;
  // The answer's path holds the chosen files separated by "|".
  std::vector<std::string> showOpenFilesDialog(const std::string& filter,
                                               const std::string& initialDir) override;
  std::optional<std::string> showBrowseFolder(const std::string& title,
                                              const std::string& initialDir) override;
  // Answered by the scenario's `answer ok 0xBBGGRR` (`answer ok` alone keeps the colour it
  // showed) or `answer cancel`; the custom colours stay as they are.
  std::optional<std::uint32_t> showChooseColor(plat::WindowId owner, std::uint32_t initial,
                                               std::array<std::uint32_t, 16>& custom) override;

 private:
  Answer nextAnswer(plat::MsgResult defaultResult);
  std::optional<std::string> pathAnswer(plat::MsgResult defaultResult, const char* kind);
  // The chosen files of an open dialog, each of which must exist: an answer naming one that
  // does not leaves the dialog open, and the player cancels it.
  std::vector<std::string> existingFiles(plat::MsgResult defaultResult, bool several,
                                         const BeforeCheck& beforeCheck = {});

  EventLog& events_;
  std::function<bool(const std::string&)> fileExists_;
  std::deque<Answer> answers_;
};

}  // namespace sim
