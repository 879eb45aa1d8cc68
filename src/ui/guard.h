// The one guard around everything the program runs for an event: a user action, a timer
// tick, a window message, a routine the headless runner calls. Whatever the program throws
// ends that event only and shows in the class library's standard error box
// (Application::showException); the program goes on. A programming error (std::logic_error,
// std::out_of_range of a bad lookup) is caught the same way, so that one bad lookup cannot
// tear down the program while the game is patched.
//
//   ui::runGuarded([&] { handler(sender); });
//
// State a handler switches for the length of an operation (a "saving" flag, a remembered
// selection) is put back by a ScopeGuard, however the handler ends:
//
//   saving_ = true;
//   ui::ScopeGuard restore([&] { saving_ = false; });
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace ui {

// Runs `action`; what it throws is caught and shown in the error box: a LibraryError (or any
// other std::exception) with its message, anything else as "Unknown error". False when the
// action ended with an error. Unguarded errors pass.
bool runGuarded(const std::function<void()>& action);

// An error no guard catches: the driver of a headless run ends the whole run with it (a
// failed scenario line, also inside a modal loop that a handler opened). The program itself
// never throws one.
class Unguarded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs `restore` when the scope ends. Left normally, what `restore` throws goes on to the
// event's guard; left by an error, that error is the one reported and what `restore` throws
// is dropped (two errors at once would end the program).
template <class Restore>
class ScopeGuard {
 public:
  explicit ScopeGuard(Restore restore) : restore_(std::move(restore)) {}
  ~ScopeGuard() noexcept(false) {
    if (std::uncaught_exceptions() == errorsAtStart_) {
      restore_();
      return;
    }
    try {
      restore_();
    } catch (...) {
    }
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  Restore restore_;
  int errorsAtStart_ = std::uncaught_exceptions();
};

}  // namespace ui
