/*
 * Tests the timer component against the fixture's virtual clock: timers made by the helper log
 * "NAME@TIME" at each tick, and each test advances the clock and then compares the log it takes.
 * Posted calls, firing order, overdue ticks, countdown restarts, handlers that switch or destroy
 * timers, handler errors and a change of timer host are checked this way.
 */
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace ui::test {
namespace {

class TimerTest : public UiTest {
 protected:
  // A timer that logs "NAME@TIME" at each tick.
  Timer& timer(const std::string& name, unsigned interval, bool enabled = true) {
    Timer& t = form_.add<Timer>(name);
    t.setInterval(interval);
    t.setEnabled(enabled);
    // The timer is captured by reference so that the handler logs its current name at each tick.
    t.onTimer = [this, &t](Component&) { ticks_.push_back(t.name() + "@" + now()); };
    return t;
  }
  std::string now() const { return std::to_string(clock_->now()); }
  // Empties the log as it returns it, so each check sees only the ticks since the previous take.
  std::vector<std::string> takeTicks() { return std::exchange(ticks_, {}); }

  Form form_{"mainfrm"};
  std::vector<std::string> ticks_;
};

using Ticks = std::vector<std::string>;

// A posted call runs once the event in progress has ended: at the next advance, before the
// timers, and after the timer whose handler posted it; one posted by a posted call in the
// same pass.
TEST_F(TimerTest, PostedCallsRunOnceAfterTheEventThatPostedThem) {
  Timer& t = timer("T", 10);
  t.onTimer = [this](Component&) {
    ticks_.push_back("T@" + now());
    post([this] { ticks_.push_back("after T@" + now()); });
  };
  post([this] {
    ticks_.push_back("first@" + now());
    post([this] { ticks_.push_back("second@" + now()); });
  });
  EXPECT_EQ(takeTicks(), Ticks{});
  clock_->advance(10);
  // Both posted calls run at this advance before the timer fires at 10; "second", posted by
  // "first", still runs in the same pass, and "after T" runs once T's handler has returned.
  EXPECT_EQ(takeTicks(), (Ticks{"first@0", "second@0", "T@10", "after T@10"}));
  clock_->advance(5);
  // At 15 the timer is next due at 20 and nothing is posted, so the log stays empty.
  EXPECT_EQ(takeTicks(), Ticks{});
}

TEST_F(TimerTest, NewTimerHasTheLibraryDefaults) {
  Timer& t = form_.add<Timer>("Timer7");
  EXPECT_EQ(t.interval(), 1000u);
  EXPECT_TRUE(t.enabled());
  int ticks = 0;
  t.onTimer = [&](Component&) { ++ticks; };
  // With the default interval of 1000, 999 is not yet due; the next millisecond is.
  clock_->advance(999);
  EXPECT_EQ(ticks, 0);
  clock_->advance(1);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, DueTimersFireInOrderOfDueTimeThenCreation) {
  timer("A", 30);
  timer("B", 20);
  timer("C", 20);
  clock_->advance(60);
  // B and C are both due at 20 and fire in creation order; at 60 all three are due, so ties again
  // follow creation: A, B, C.
  EXPECT_EQ(takeTicks(), (Ticks{"B@20", "C@20", "A@30", "B@40", "C@40", "A@60", "B@60", "C@60"}));
  EXPECT_EQ(clock_->now(), 60u);
}

TEST_F(TimerTest, OverdueTimerFiresOnceAndCountsFromWhenItFired) {
  Timer& slow = timer("S", 10);
  timer("F", 15);
  bool first = true;
  slow.onTimer = [&](Component&) {
    ticks_.push_back("S@" + now());
    if (std::exchange(first, false)) clock_->sleep(55);  // the GUI thread is blocked
  };
  // From 65 each timer counts from its own firing: S at 75, 85, 95 and F at 80, 95, with S first
  // at 95 because it was created first.
  clock_->advance(100);
  // S fired at 10 and blocked until 65: F (due 15) and S (due 20) fire once each at 65.
  EXPECT_EQ(takeTicks(), (Ticks{"S@10", "F@65", "S@65", "S@75", "F@80", "S@85", "S@95",
                                 "F@95"}));
}

TEST_F(TimerTest, SleepMovesTimeWithoutFiring) {
  timer("T", 100);
  clock_->sleep(450);
  EXPECT_TRUE(takeTicks().empty());
  EXPECT_EQ(clock_->now(), 450u);
  clock_->advance(0);  // the next chance: one tick however overdue
  EXPECT_EQ(takeTicks(), (Ticks{"T@450"}));
  // The countdown restarted at 450, so the next tick comes at 550, not 500.
  clock_->advance(100);
  EXPECT_EQ(takeTicks(), (Ticks{"T@550"}));
}

TEST_F(TimerTest, EnabledAndIntervalChangesRestartTheCountdownOnlyWhenTheyDiffer) {
  Timer& t = timer("T", 100);
  clock_->advance(60);
  t.setEnabled(true);   // same value: nothing
  t.setInterval(100);   // same value: nothing
  clock_->advance(40);
  // A tick at 100 shows the same-value calls did not restart the countdown, which would have moved
  // it to 160.
  EXPECT_EQ(takeTicks(), (Ticks{"T@100"}));

  clock_->advance(60);  // 160
  t.setEnabled(false);
  t.setEnabled(true);   // off and on again: a new countdown from 160
  clock_->advance(99);
  EXPECT_TRUE(takeTicks().empty());
  clock_->advance(1);
  EXPECT_EQ(takeTicks(), (Ticks{"T@260"}));

  clock_->advance(30);  // 290
  t.setInterval(50);    // a new interval: a new countdown from 290
  clock_->advance(60);
  // 290 + 50 gives the tick at 340.
  EXPECT_EQ(takeTicks(), (Ticks{"T@340"}));
}

TEST_F(TimerTest, DisabledZeroIntervalOrHandlerlessTimersNeverFire) {
  timer("Off", 10, false);
  timer("Zero", 0);
  Timer& bare = form_.add<Timer>("Bare");
  bare.setInterval(10);
  clock_->advance(1000);
  // Off is disabled, Zero has a zero interval and Bare has no handler, so none of them logs.
  EXPECT_TRUE(takeTicks().empty());
}

TEST_F(TimerTest, HandlersSwitchTimersOnAndOff) {
  Timer& dispatcher = timer("Timer1", 15);
  Timer& wait = timer("Timer3", 15, false);
  dispatcher.onTimer = [&](Component&) {
    ticks_.push_back("Timer1@" + now());
    dispatcher.setEnabled(false);
    wait.setEnabled(true);
  };
  wait.onTimer = [&](Component&) {
    ticks_.push_back("Timer3@" + now());
    wait.setEnabled(false);
    dispatcher.setEnabled(true);
  };
  clock_->advance(60);
  // Each enable starts a fresh 15 ms countdown from the tick that switched it on: 15, 30, 45, 60.
  EXPECT_EQ(takeTicks(), (Ticks{"Timer1@15", "Timer3@30", "Timer1@45", "Timer3@60"}));
}

TEST_F(TimerTest, TimerDestroyedInAHandlerNoLongerFires) {
  auto doomed = std::make_unique<Timer>(form_, "T");
  doomed->setInterval(10);
  doomed->onTimer = [this](Component&) { ticks_.push_back("T@" + now()); };
  // Killer fires at 15 and destroys T, which would otherwise have been due at 20, 30 and 40.
  timer("Killer", 15).onTimer = [&](Component&) { doomed.reset(); };
  clock_->advance(40);
  EXPECT_EQ(takeTicks(), (Ticks{"T@10"}));
  EXPECT_EQ(form_.find<Timer>("T"), nullptr);
}

TEST_F(TimerTest, ClockSharesTheSimulationsTime) {
  Timer& t = timer("Timer2", 15);
  t.onTimer = [&](Component&) {
    ticks_.push_back("tick@" + std::to_string(plat::system().tickCount()));
    plat::system().sleep(80);  // the typing pause of the platform
    t.setEnabled(false);
  };
  sim_->takeLog();
  // The platform sleep moves the shared clock to 95; because the handler disables the timer, no
  // later tick follows.
  clock_->advance(200);
  EXPECT_EQ(takeTicks(), (Ticks{"tick@15"}));
  EXPECT_EQ(sim_->takeLog(), (std::vector<std::string>{"sleep 80"}));
  EXPECT_EQ(plat::system().tickCount(), 200u);
  EXPECT_EQ(clock_->now(), 200u);
}

TEST_F(TimerTest, ErrorInATimerHandlerShowsTheErrorBoxAndTheTimerRunsOn) {
  Timer& t = timer("Timer5", 50);
  int ticks = 0;
  t.onTimer = [&](Component&) {
    ++ticks;
    throw LibraryError("Unable to write to C:\\Quarnel\\Quarnel_Settings.ini");
  };
  clock_->advance(100);
  // Ticks at 50 and 100; each exception produces one box, and the box text gains a trailing full
  // stop.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(boxes(),
            (std::vector<std::string>(
                2, "msgbox \"Quarnel\" \"Unable to write to C:\\\\Quarnel\\\\Quarnel_Settings.ini.\" "
                   "-> ok")));
}

TEST_F(TimerTest, InstallingAHostStartsExistingTimers) {
  setTimerHost(nullptr);
  timer("T", 10);
  VirtualClock own;  // a clock with its own time
  setTimerHost(&own);
  own.advance(25);
  // The clock that was just installed runs the existing timer at 10 and 20, which gives two ticks
  // within 25.
  EXPECT_EQ(ticks_.size(), 2u);
  // Restores the fixture's clock as the timer host.
  setTimerHost(clock_.get());
}

}  // namespace
}  // namespace ui::test
