// The whole program inside the test process for the seeded walk: its ten windows made by the
// program block as Quarnel.exe makes them, on the Win32 view with the program's message hook,
// over the stand-in game, from a folder of the walk's own.
//
// What would reach beyond the test is kept out by the platform the walk installs, and only
// that: the program's folder and the documents folder are the walk's scratch folder, the
// single-instance mutex is not taken (Quarnel.exe started by later tests must not find it),
// nothing is started through the shell, the autorun value stays out of the registry, and the
// file, folder and colour dialogs answer Cancel at once without a window (the walk cannot
// know what to choose in them). Message boxes are the real ones: the walk answers them.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "ui/win32/win32_ui.h"

namespace wintest {

// What the walk's platform refused to open, for the walk's record.
struct Refused {
  std::vector<std::string> asked;  // "open file dialog", "shell open gta_sa.exe", ...
};

class WalkFiles : public plat::win32::Win32Files {
 public:
  explicit WalkFiles(std::string folder) : folder_(std::move(folder)) {}
  std::string programDirectory() override { return folder_; }
  std::string programPath() override { return folder_ + "Quarnel.exe"; }

 private:
  std::string folder_;
};

class WalkSystem : public plat::win32::Win32System {
 public:
  WalkSystem(std::string folder, Refused& refused) : folder_(std::move(folder)), refused_(refused) {}
  bool mutexExists(const std::string&) override { return false; }
  bool createMutex(const std::string&) override { return true; }
  bool shellOpen(const std::string& file, const std::string&, const std::string&) override {
    refused_.asked.push_back("shell open " + file);
    return false;
  }
  std::vector<std::string> commandLineArgs() override { return {}; }
  std::string documentsFolder() override { return folder_ + "Documents"; }
  std::optional<std::string> registryRead(const std::string& key, const std::string& name) override {
    auto it = registry_.find(key + "\\" + name);
    if (it == registry_.end()) return std::nullopt;
    return it->second;
  }
  bool registryWrite(const std::string& key, const std::string& name,
                     const std::string& value) override {
    registry_[key + "\\" + name] = value;
    return true;
  }
  bool registryDelete(const std::string& key, const std::string& name) override {
    return registry_.erase(key + "\\" + name) > 0;
  }
  void terminateApplication() override { refused_.asked.push_back("the program's end"); }

 private:
  std::string folder_;
  Refused& refused_;
  std::map<std::string, std::string> registry_;
};

class WalkDialogs : public plat::win32::Win32Dialogs {
 public:
  explicit WalkDialogs(Refused& refused) : refused_(refused) {}

 protected:
  std::optional<std::string> showOpenFileDialog(const std::string&, const std::string&,
                                                const BeforeCheck&) override {
    return refuse("open file dialog"), std::nullopt;
  }
  std::optional<std::string> showSaveFileDialog(const std::string&, const std::string&,
                                                const std::string&) override {
    return refuse("save file dialog"), std::nullopt;
  }
  std::vector<std::string> showOpenFilesDialog(const std::string&,
                                               const std::string&) override {
    return refuse("open files dialog"), std::vector<std::string>{};
  }
  std::optional<std::string> showBrowseFolder(const std::string&, const std::string&) override {
    return refuse("folder dialog"), std::nullopt;
  }
  std::optional<std::uint32_t> showChooseColor(plat::WindowId, std::uint32_t,
                                               std::array<std::uint32_t, 16>&) override {
    return refuse("colour dialog"), std::nullopt;
  }

 private:
  void refuse(const char* what) { refused_.asked.push_back(what); }
  Refused& refused_;
};

// The program running in the test process, from `folder` (with its trailing backslash), with
// the settings file `settings` written there first. Its end destroys the windows as the
// program's end does and puts the test's platform back.
class WalkProgram {
 public:
  WalkProgram(const std::wstring& folder, const std::string& settings);
  ~WalkProgram();
  WalkProgram(const WalkProgram&) = delete;
  WalkProgram& operator=(const WalkProgram&) = delete;

  ui::win32::Win32Ui& gui() { return *gui_; }
  Refused& refused() { return refused_; }

 private:
  Refused refused_;
  plat::Platform before_;
  plat::win32::Win32Desktop desktop_;
  plat::win32::Win32Input input_;
  plat::win32::Win32Keys keys_;
  WalkFiles files_;
  WalkDialogs dialogs_;
  WalkSystem system_;
  std::unique_ptr<ui::win32::Win32Ui> gui_;
};

}  // namespace wintest
