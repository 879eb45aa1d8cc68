// Timers on a clock. A Timer is a component with the library's rules; a TimerHost runs
// them: Win32 timers in the real program, the VirtualClock in tests and the headless runner.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace ui {

class Timer;

class TimerHost {
 public:
  virtual ~TimerHost() = default;
  // The timer's Enabled or Interval changed, or it was created: stop its countdown and, when
  // it is active (enabled, interval > 0), start a new one of Interval from now.
  virtual void restart(Timer& timer) = 0;
  virtual void remove(Timer& timer) = 0;  // the timer is being destroyed
  // Runs `call` once the event in progress has ended, as a message posted to the program's own
  // queue: the Win32 host at the next message it takes, the virtual clock when it next runs.
  // A call that comes due while a box of the program is open (boxOpen) waits until the last
  // one has closed and the event that opened it has ended.
  virtual void post(std::function<void()> call) = 0;
  // What a box's own modal loop does with the posted calls (plat::OpenBox::runLoop): the
  // virtual clock lets them come due there; a Windows box dispatches the messages itself.
  // A message box that only informs, asked for under a box, is posted here too
  // (plat::OpenBox::setHold).
  virtual void dispatchPosted() {}
};

// Whether a box of the program is open now: a message box or a common dialog
// (plat::OpenBox), or a form shown modal. Posted calls wait while one is.
bool boxOpen();

// The host that timers report to (nullptr: none; timers then never fire). Installing a host
// starts the countdown of every existing timer.
void setTimerHost(TimerHost* host);
TimerHost* timerHost();
// Posts `call` through the host (without one it never runs).
void post(std::function<void()> call);

// Interval 1000 and Enabled by default. Setting Enabled or Interval to a different value
// restarts the countdown, setting the same value does nothing; with Interval 0 or disabled
// the timer never fires.
class Timer : public Component {
 public:
  Timer(Form& owner, std::string name);
  ~Timer() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  unsigned interval() const { return interval_; }
  void setInterval(unsigned interval);
  bool active() const { return enabled_ && interval_ > 0; }
  std::uint64_t serial() const { return serial_; }  // creation order

  NotifyEvent onTimer;

  // One tick, called by the host: OnTimer, guarded like every event (error box).
  void fire();

 private:
  bool enabled_ = true;
  unsigned interval_ = 1000;
  std::uint64_t serial_;
};

// Virtual time for tests and the runner. advance() fires due timers in order of due time
// (ties: creation order); a timer fires once however overdue, and its next countdown starts
// when it fires. sleep() moves time on without firing anything (the GUI thread is blocked).
//
// The time itself can live elsewhere: give now() and moveBy() of another clock. Over the
// simulated platform, so that its tickCount() and sleep() share this time:
//   ui::VirtualClock clock([&] { return sim.now(); }, [&](std::uint64_t ms) { sim.advance(ms); });
//   ui::setTimerHost(&clock);
// plat::system().sleep() then moves that time on (and logs "sleep N") without firing timers.
class VirtualClock : public TimerHost {
 public:
  VirtualClock();  // owns its time, starting at 0
  VirtualClock(std::function<std::uint64_t()> now, std::function<void(std::uint64_t)> moveBy);
  ~VirtualClock() override;

  std::uint64_t now() const { return now_(); }
  void advance(std::uint64_t ms);
  void sleep(std::uint64_t ms) { moveBy_(ms); }

  void restart(Timer& timer) override;
  void remove(Timer& timer) override;
  // Run at the start of the next advance() and after every timer it fires, in the order
  // posted, each once no box is open.
  void post(std::function<void()> call) override { posted_.push_back(std::move(call)); }
  void dispatchPosted() override { runPosted(); }
  // The program that posted them has ended: its calls go with it.
  void dropPosted() { posted_.clear(); }

 private:
  Timer* nextDue(std::uint64_t until) const;
  void runPosted();

  std::uint64_t own_ = 0;
  std::function<std::uint64_t()> now_;
  std::function<void(std::uint64_t)> moveBy_;
  std::map<Timer*, std::uint64_t> due_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace ui
