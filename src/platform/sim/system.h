// The rest of the simulated system: the single-instance mutexes, the shell, command-line
// arguments, a virtual clock, the user's locale, the screen, the registry and the clipboard.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/events.h"

namespace sim {

class SimSystem : public plat::System {
 public:
  explicit SimSystem(EventLog& events) : events_(events) {}

  // --- Scenario controls ---------------------------------------------------------------
  void setDecimalSeparator(char separator) { decimal_ = separator; }
  void setAnsiCodePage(unsigned codePage) { codePage_ = codePage; }
  void setScreen(int width, int height) { screenW_ = width, screenH_ = height; }
  void setArgs(std::vector<std::string> args) { args_ = std::move(args); }
  void setDocumentsFolder(std::string folder) { documents_ = std::move(folder); }
  void releaseMutexes() { mutexes_.clear(); }

  // The virtual clock: sleeping advances it (and logs), waiting is the runner's.
  std::uint64_t now() const { return clock_; }
  void advance(std::uint64_t ms) { clock_ += ms; }
  std::function<void()> onTerminate;  // the application asked to end
  // A program the shell starts, at its start (a game reading its files then).
  std::function<void(const std::string& file)> onRun;

  // --- plat::System -------------------------------------------------------------------------
  bool mutexExists(const std::string& name) override;
  bool createMutex(const std::string& name) override;
  bool shellOpen(const std::string& file, const std::string& params,
                 const std::string& workDir) override;
  std::vector<std::string> commandLineArgs() override { return args_; }
  void sleep(unsigned milliseconds) override;
  std::uint64_t tickCount() override { return clock_; }
  // A fixed date (14.12.2026 12:00:00), moved on by the virtual clock.
  plat::LocalTime localTime() override;
  char decimalSeparator() override { return decimal_; }
  char timeSeparator() override { return ':'; }
  // The letters of the texts compared one by one, ignoring the case of ASCII letters.
  unsigned ansiCodePage() override { return codePage_; }
  // By the tables of codepages.h: 1252, 1251 and 1250; any other code page reads as 1252.
  std::string ansiToUtf8(std::string_view ansi, unsigned codePage) override;
  std::string utf8ToAnsi(std::string_view utf8, unsigned codePage,
                         bool* replaced = nullptr) override;
  int screenWidth() override { return screenW_; }
  int screenHeight() override { return screenH_; }
  std::string documentsFolder() override { return documents_; }
  std::optional<std::string> registryRead(const std::string& key, const std::string& name) override;
  bool registryWrite(const std::string& key, const std::string& name,
                     const std::string& value) override;
  bool registryDelete(const std::string& key, const std::string& name) override;
  bool setClipboardText(plat::WindowId owner, const std::string& text) override;
  // The clipboard holds text when `clipboard` is not empty.
  std::optional<std::string> clipboardText() override;
  // A picture made from the pixel's place, the screen's size as `setScreen` gave it.
  bool captureScreen(plat::Image& image) override;
  void terminateApplication() override;

  std::string clipboard;
  std::map<std::string, std::string> registry;  // "KEY\\NAME" -> value

 private:
  EventLog& events_;
  std::set<std::string> mutexes_;
  std::vector<std::string> args_;
  std::string documents_ = "C:\\Users\\Player\\Documents";
  char decimal_ = '.';
  unsigned codePage_ = 1252;
  int screenW_ = 1024, screenH_ = 768;
  std::uint64_t clock_ = 0;
};

}  // namespace sim
