// The simulated boxes are boxes as the window system's are: while each is open, its own loop
// hands the program's host what was posted (a Windows box's loop dispatches the posted
// messages), and the host keeps each call that comes due there until no box is open.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/timer.h"
#include "ui_fixture.h"

namespace ui::test {
namespace {

// The virtual clock, noting the boxes open whenever a box's loop hands it the posted calls.
class WatchedClock : public VirtualClock {
 public:
  using VirtualClock::VirtualClock;
  void dispatchPosted() override {
    loops.push_back(plat::OpenBox::count());
    VirtualClock::dispatchPosted();
  }
  std::vector<int> loops;
};

using SimBoxes = UiTest;

TEST_F(SimBoxes, EachBoxRunsItsOwnLoopWhileItIsOpen) {
  const struct {
    const char* name;
    std::function<void()> open;
  } boxes[] = {
      {"message box",
       [] {
         plat::dialogs().messageBox(0, "Box", "Box", plat::MsgIcon::None, plat::MsgButtons::Ok);
       }},
      {"open dialog", [] { plat::dialogs().openFileDialog("", ""); }},
      {"open dialog of several files", [] { plat::dialogs().openFilesDialog("", ""); }},
      {"save dialog", [] { plat::dialogs().saveFileDialog("", "", ""); }},
      {"folder dialog", [] { plat::dialogs().browseFolder("", ""); }},
      {"colour dialog",
       [] {
         std::array<std::uint32_t, 16> custom{};
         plat::dialogs().chooseColor(0, 0, custom);
       }},
  };
  WatchedClock clock([this] { return sim_->now(); },
                     [this](std::uint64_t ms) { sim_->advance(ms); });
  setTimerHost(&clock);
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    clock.loops.clear();
    box.open();
    EXPECT_EQ(clock.loops, std::vector<int>{1});
  }
  setTimerHost(clock_.get());
}

// What a box's loop does with the posted calls: a call that comes due while a box is open
// waits there, and runs at the first loop with none open.
TEST_F(SimBoxes, APostedCallThatComesDueUnderABoxWaitsUntilNoneIsOpen) {
  std::vector<std::string> ran;
  post([&] { ran.push_back("posted"); });
  {
    const plat::OpenBox open;
    clock_->dispatchPosted();
    EXPECT_EQ(ran, std::vector<std::string>{});
  }
  clock_->dispatchPosted();
  EXPECT_EQ(ran, std::vector<std::string>{"posted"});
}

}  // namespace
}  // namespace ui::test
