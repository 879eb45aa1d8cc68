// The one guard around every event: whatever a handler throws ends that event, shows in the
// library's error box and leaves the program running; the scenario driver's own errors pass.
#include "ui/guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/timer.h"
#include "ui_fixture.h"
#include "platform/platform.h"

namespace ui::test {
namespace {

class GuardTest : public UiTest {
 protected:
  Form form_{"mainfrm"};
};

struct ThrowCase {
  const char* what;
  std::function<void(Form&)> fail;
  const char* box;  // the error box's text
};

const ThrowCase kThrowCases[] = {
    {"a library error", [](Form&) { throw LibraryError("'x' is not a valid integer value"); },
     "'x' is not a valid integer value."},
    {"a bad lookup (std::logic_error)", [](Form& f) { f.get<CheckBox>("Check9999"); },
     "mainfrm has no component Check9999 of the expected kind."},
    {"an index out of range", [](Form&) { std::vector<int>().at(3); }, nullptr},
    {"something that is no exception", [](Form&) { throw 42; }, "Unknown error."},
};

TEST_F(GuardTest, TimerHandlerErrorsOfEveryKindShowTheBoxAndTheTimerRunsOn) {
  for (const ThrowCase& c : kThrowCases) {
    SCOPED_TRACE(c.what);
    Timer& t = form_.add<Timer>(std::string("Timer_") + std::to_string(&c - kThrowCases));
    t.setInterval(15);
    int ticks = 0;
    t.onTimer = [&](Component&) {
      ++ticks;
      c.fail(form_);
    };
    clock_->advance(45);
    EXPECT_EQ(ticks, 3);
    std::vector<std::string> shown = boxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].rfind("msgbox \"Quarnel\" \"", 0), 0u) << shown[0];
    if (c.box) {
      EXPECT_EQ(shown[0], std::string("msgbox \"Quarnel\" \"") + c.box + "\" -> ok");
    }
    t.setEnabled(false);
  }
}

TEST_F(GuardTest, UserActionErrorsEndTheActionOnlyAndTheControlWorksOn) {
  auto& button = form_.add<Button>("SpeedButton26");
  bool fail = true;
  int clicks = 0;
  button.onClick = [&](Component&) {
    ++clicks;
    if (fail) throw std::logic_error("lost row");
  };
  bool upAfterError = false;
  button.onMouseUp = [&](Component&, MouseButton, ShiftState, int, int) { upAfterError = true; };
  button.userClick();
  EXPECT_TRUE(upAfterError);  // each step of a click is its own message
  EXPECT_EQ(boxes(), (std::vector<std::string>{"msgbox \"Quarnel\" \"lost row.\" -> ok"}));
  fail = false;
  button.userClick();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(GuardTest, UnguardedErrorsPassEveryGuard) {
  EXPECT_THROW(runGuarded([] { throw Unguarded("line 3: no window"); }), Unguarded);
  auto& label = form_.add<Label>("aboutlbl");
  label.onClick = [](Component&) { throw Unguarded("line 4: expected 1"); };
  EXPECT_THROW(label.userClick(), Unguarded);
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(runGuarded([] {}));
  EXPECT_FALSE(runGuarded([] { throw std::runtime_error("x"); }));
}

// The window system's message box runs a message loop of its own: timers tick under it while
// the user reads the box.
TEST_F(GuardTest, ErrorsWhileTheErrorBoxIsOpenEndUnshownInsteadOfStackingBoxes) {
  plat::OpenBox::setLoop([this] { clock_->advance(45); });
  Timer& t = form_.add<Timer>("Timer1");
  t.setInterval(15);
  int ticks = 0;
  t.onTimer = [&](Component&) {
    ++ticks;
    throw std::out_of_range("no row 277");
  };
  clock_->advance(15);
  EXPECT_EQ(ticks, 4);  // one tick opened the box, three more ticked under it
  EXPECT_EQ(boxes().size(), 1u);
  clock_->advance(15);  // the box is closed: the next error shows again
  EXPECT_EQ(ticks, 8);
  EXPECT_EQ(boxes().size(), 1u);
  ui::setTimerHost(clock_.get());  // the clock's own box loop again
}

// A scope guard puts state back however the scope ends; left by an error, that error is the
// one that goes on, not one the restoring throws.
TEST(ScopeGuard, RestoresOnEveryWayOutAndKeepsTheFirstError) {
  int saving = 0;
  {
    saving = 1;
    const ScopeGuard restore([&] { saving = 0; });
  }
  EXPECT_EQ(saving, 0);
  try {
    saving = 1;
    const ScopeGuard restore([&] { saving = 0; });
    throw LibraryError("Unable to write to x");
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.message(), "Unable to write to x");
  }
  EXPECT_EQ(saving, 0);
  try {
    const ScopeGuard restore([&] {
      saving = 2;
      throw std::runtime_error("second");
    });
    throw LibraryError("first");
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "first");
  }
  EXPECT_EQ(saving, 2);
  // Left normally, what the restoring throws goes on to the event's guard.
  EXPECT_THROW({ const ScopeGuard restore([] { throw LibraryError("restore"); }); }, LibraryError);
}

}  // namespace
}  // namespace ui::test
