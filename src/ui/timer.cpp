#include "ui/timer.h"

#include <utility>
#include <vector>

#include "platform/platform.h"
#include "ui/application.h"
#include "ui/guard.h"

namespace ui {

namespace {

TimerHost* host = nullptr;
std::uint64_t nextSerial = 0;
std::vector<Timer*> liveTimers;  // creation order

}  // namespace

void setTimerHost(TimerHost* newHost) {
  host = newHost;
  if (host) {
    plat::OpenBox::setLoop([newHost] { newHost->dispatchPosted(); });
    // A message that informs, asked for under a box, is a posted call: it waits for the box.
    plat::OpenBox::setHold(
        [newHost](std::function<void()> show) { newHost->post(std::move(show)); });
  } else {
    plat::OpenBox::setLoop(nullptr);
    plat::OpenBox::setHold(nullptr);
  }
  if (host)
    for (Timer* t : liveTimers) host->restart(*t);
}

TimerHost* timerHost() { return host; }

void post(std::function<void()> call) {
  if (host) host->post(std::move(call));
}

bool boxOpen() { return plat::OpenBox::count() > 0 || app().modalForm() != nullptr; }

Timer::Timer(Form& owner, std::string name)
    : Component(&owner, std::move(name)), serial_(nextSerial++) {
  liveTimers.push_back(this);
  if (host) host->restart(*this);
}

Timer::~Timer() {
  if (host) host->remove(*this);
  std::erase(liveTimers, this);
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify(Change::State);
  if (host) host->restart(*this);
}

void Timer::setInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  notify(Change::State);
  if (host) host->restart(*this);
}

void Timer::fire() {
  if (!active() || !onTimer) return;
  app().beginTick();
  const ScopeGuard ticked([] { app().endTick(); });
  runGuarded([this] { onTimer(*this); });
}

// --- VirtualClock ------------------------------------------------------------------------

VirtualClock::VirtualClock()
    : now_([this] { return own_; }), moveBy_([this](std::uint64_t ms) { own_ += ms; }) {}

VirtualClock::VirtualClock(std::function<std::uint64_t()> now,
                           std::function<void(std::uint64_t)> moveBy)
    : now_(std::move(now)), moveBy_(std::move(moveBy)) {}

VirtualClock::~VirtualClock() {
  if (timerHost() == this) setTimerHost(nullptr);
}

void VirtualClock::restart(Timer& timer) {
  if (timer.active()) {
    due_[&timer] = now() + timer.interval();
  } else {
    due_.erase(&timer);
  }
}

void VirtualClock::remove(Timer& timer) { due_.erase(&timer); }

// The timer due first by `until` (ties: the one created first).
Timer* VirtualClock::nextDue(std::uint64_t until) const {
  Timer* best = nullptr;
  std::uint64_t bestDue = 0;
  for (const auto& [timer, due] : due_) {
    if (due > until) continue;
    if (!best || due < bestDue || (due == bestDue && timer->serial() < best->serial()))
      best = timer, bestDue = due;
  }
  return best;
}

void VirtualClock::runPosted() {
  // A posted call may post again: that one runs in the same pass, after those before it. One
  // that opens a box holds back those after it until the box has closed.
  while (!posted_.empty() && !boxOpen()) {
    const std::function<void()> call = std::move(posted_.front());
    posted_.pop_front();
    call();
  }
}

// Handlers may sleep (time passes, nothing fires meanwhile), switch timers, or run a nested
// advance (a modal loop); the search starts afresh after every tick.
void VirtualClock::advance(std::uint64_t ms) {
  const std::uint64_t target = now() + ms;
  runPosted();
  while (Timer* timer = nextDue(target)) {
    std::uint64_t due = due_[timer];
    if (due > now()) moveBy_(due - now());
    due_[timer] = now() + timer->interval();  // the next countdown starts as it fires
    timer->fire();
    runPosted();
  }
  if (now() < target) moveBy_(target - now());
}

}  // namespace ui
