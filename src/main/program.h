// The program block: the single-instance test, the ten windows in their order, the message
// loop, and the windows' destruction in reverse order at the end.
#pragma once

#include <functional>

namespace quarnel {

// Tests for a running instance through the named mutex; when none runs, takes the mutex and
// creates the windows. False when another instance runs: the process then ends at once.
// With `showMain` the main window is shown (the application's run: unless it starts hidden
// or the start was asked to end) as soon as it is made, before the other nine, which are made
// before any message is taken; without it (tests) no window shows.
bool ProgramStart(bool showMain = false);
// Destroys the windows in the reverse order of their creation, the main window last, and
// closes the game handles kept open.
void ProgramEnd();
// The whole run: start with the main window shown, the message loop `messageLoop` (the
// platform's), end. The exit code.
int ProgramMain(const std::function<void()>& messageLoop);

}  // namespace quarnel
