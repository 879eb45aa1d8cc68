// The message loop, the modal loop and the timers.
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"

namespace ui::win32 {

void setCurrentView(Win32View* view);

namespace {

Win32Ui::MessageHook messageHook;
WPARAM quitCode = 0;
Win32TimerHost* loopTimers = nullptr;  // the timers of the Win32Ui whose loops run

// Everything a message sets off runs guarded: the window procedures guard themselves, the
// hook and the view's own routing of input are guarded here.
void handle(Win32View& view, MSG& msg) {
  view.messageTaken();
  runGuarded([&] {
    if (messageHook && messageHook(msg)) return;
    if (!view.preTranslate(msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  });
  runGuarded([&] { view.messageDone(msg.message != WM_TIMER); });
}

// Takes and handles one message; false on WM_QUIT.
bool pumpOne(Win32View& view) {
  if (loopTimers) loopTimers->releaseHeld();
  MSG msg;
  BOOL got = GetMessageW(&msg, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    quitCode = got == 0 ? msg.wParam : 0;
    return false;
  }
  handle(view, msg);
  return true;
}

}  // namespace

Win32Ui::Win32Ui(HINSTANCE instance)
    : view_(std::make_unique<Win32View>(instance)),
      timers_(std::make_unique<Win32TimerHost>(instance)) {
  setCurrentView(view_.get());
  app().setView(view_.get());
  setTimerHost(timers_.get());
  loopTimers = timers_.get();
  // While a form is modal the other forms take no input; the loop ends with its result.
  app().setModalLoop([this](Form& form) {
    std::vector<HWND> disabled;
    for (Form* other : app().forms()) {
      HWND hwnd = other == &form ? nullptr : view_->windowOf(*other);
      if (hwnd && IsWindowEnabled(hwnd)) {
        EnableWindow(hwnd, FALSE);
        disabled.push_back(hwnd);
      }
    }
    {
      // A window made and shown meanwhile is disabled with them.
      const plat::win32::DisabledUnderBox held(disabled);
      while (form.modalResult() == mrNone && !app().terminated()) {
        if (!pumpOne(*view_)) {
          PostQuitMessage(static_cast<int>(quitCode));  // the outer loop ends too
          break;
        }
      }
    }
    for (HWND hwnd : disabled)
      if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
  });
}

Win32Ui::~Win32Ui() {
  if (loopTimers == timers_.get()) loopTimers = nullptr;
  app().setModalLoop({});
  if (timerHost() == timers_.get()) setTimerHost(nullptr);
  if (app().view() == view_.get()) app().setView(nullptr);
  messageHook = nullptr;
  setCurrentView(nullptr);
}

void Win32Ui::setMessageHook(MessageHook hook) { messageHook = std::move(hook); }

// The application's end posts the quit message; the loop takes it (with what came before it)
// before it returns, as the library's loop does, so that a box shown at the end (a refused
// settings write) runs a loop of its own that does not end on it at once.
void Win32Ui::messageLoop() {
  while (!app().terminated() && pumpOne(*view_)) {
  }
  if (!app().terminated()) return;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quitCode = msg.wParam;
      return;
    }
    handle(*view_, msg);
  }
}

void Win32Ui::processPending() {
  timers_->releaseHeld();
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    handle(*view_, msg);
  }
}

// --- Timers ------------------------------------------------------------------------------

namespace {
constexpr wchar_t kTimerClass[] = L"QuarnelTimers";
}

Win32TimerHost::Win32TimerHost(HINSTANCE instance) {
  WNDCLASSEXW cls{sizeof cls};
  cls.lpfnWndProc = proc;
  cls.hInstance = instance;
  cls.lpszClassName = kTimerClass;
  RegisterClassExW(&cls);
  wnd_ = CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  SetWindowLongPtrW(wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32TimerHost::~Win32TimerHost() {
  for (auto& [interval, shared] : byInterval_) KillTimer(wnd_, shared.id);
  DestroyWindow(wnd_);
}

// A new countdown: the timer leaves its interval's Win32 timer (the last one out kills it)
// and, when active, joins the one of its interval at the end of the start order (the first
// one in sets it).
void Win32TimerHost::restart(Timer& timer) {
  remove(timer);
  if (!timer.active()) return;
  const unsigned interval = timer.interval();
  Clock::time_point due = Clock::now() + std::chrono::milliseconds(interval);
  auto [at, first] = byInterval_.try_emplace(interval);
  Shared& shared = at->second;
  if (first) {
    shared.id = nextId_++;  // never an id whose WM_TIMER may still wait in the queue
    SetTimer(wnd_, shared.id, interval, nullptr);
    due = Clock::time_point::min();  // its own Win32 timer's first tick is an interval away
  }
  const std::uint64_t order = nextOrder_++;
  shared.timers.push_back({&timer, order, due});
  running_[&timer] = {interval, order};
}

void Win32TimerHost::remove(Timer& timer) {
  const auto it = running_.find(&timer);
  if (it == running_.end()) return;
  const auto shared = byInterval_.find(it->second.interval);
  std::erase_if(shared->second.timers, [&](const Started& s) { return s.timer == &timer; });
  if (shared->second.timers.empty()) {
    KillTimer(wnd_, shared->second.id);
    byInterval_.erase(shared);
  }
  running_.erase(it);
}

// One tick of a shared Win32 timer. Handlers may start, stop or destroy timers, or run a modal
// loop that ticks again: the timers due now are taken first, and each is fired only while it
// still runs from the same start.
void Win32TimerHost::tick(UINT_PTR id) {
  const Clock::time_point now = Clock::now();
  std::vector<std::pair<Timer*, std::uint64_t>> due;
  for (const auto& [interval, shared] : byInterval_) {
    if (shared.id != id) continue;
    for (const Started& s : shared.timers)
      if (s.due <= now) due.emplace_back(s.timer, s.order);
  }
  for (const auto& [timer, order] : due) {
    const auto it = running_.find(timer);
    if (it != running_.end() && it->second.order == order) timer->fire();
  }
}

namespace {
constexpr UINT kPostedCall = WM_APP + 1;
}

void Win32TimerHost::post(std::function<void()> call) {
  posted_.push_back(std::move(call));
  PostMessageW(wnd_, kPostedCall, 0, 0);
}

void Win32TimerHost::releaseHeld() {
  if (!held_ || boxOpen()) return;
  for (; held_ > 0; --held_) PostMessageW(wnd_, kPostedCall, 0, 0);
}

LRESULT CALLBACK Win32TimerHost::proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_TIMER && msg != kPostedCall) return DefWindowProcW(hwnd, msg, wp, lp);
  return guardedProc(hwnd, msg, [&]() -> LRESULT {
    auto* host = reinterpret_cast<Win32TimerHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!host) return 0;
    if (msg == WM_TIMER) {
      host->tick(wp);
    } else if (!host->posted_.empty()) {
      // A box's own loop dispatches the message too: the call waits until the box has closed.
      if (boxOpen()) {
        ++host->held_;
        return 0;
      }
      const std::function<void()> call = std::move(host->posted_.front());
      host->posted_.pop_front();
      call();
    }
    return 0;
  });
}

}  // namespace ui::win32
