// The one guard around everything the program runs for an event: a user action, a timer
// tick, a window message, a routine the headless runner calls. Whatever the program throws
// ends that event only and shows in the class library's standard error box
// (Application::showException); the program goes on. A programming error (std::logic_error,
// std::out_of_range of a bad lookup) is caught the same way, so that one bad lookup cannot
// tear down the program while the game is patched.
//
//   ui::runGuarded([&] { handler(sender); });
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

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

}  // namespace ui
