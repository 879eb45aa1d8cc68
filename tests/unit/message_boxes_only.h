// Dialogs for a test that meets message boxes only: every picker and the colour dialog are
// cancelled at once, and the beep makes no sound. The test's own class says what a message box
// does (answers it, notes it, lets time pass under it).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/platform.h"

class MessageBoxesOnly : public plat::Dialogs {
 public:
  void beep() override {}

 protected:
  std::optional<std::string> showOpenFileDialog(const std::string&, const std::string&,
                                                const BeforeCheck&) override {
    return std::nullopt;
  }
  std::optional<std::string> showSaveFileDialog(const std::string&, const std::string&,
                                                const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> showBrowseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::uint32_t> showChooseColor(plat::WindowId, std::uint32_t,
                                               std::array<std::uint32_t, 16>&) override {
    return std::nullopt;
  }
};
