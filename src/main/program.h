// The program block: the single-instance test, the ten windows in their order, the message
// loop, and the windows' destruction in reverse order at the end.
#pragma once

#include <functional>

namespace quarnel {

// Tests for a running instance through the named mutex; when none runs, takes the mutex and
// creates the windows. False when another instance runs: the process then ends at once.
bool ProgramStart();
// Destroys the windows in the reverse order of their creation, the main window last, and
// closes the game handles kept open.
void ProgramEnd();
// The whole run: start, the message loop `messageLoop` (the platform's), end. The exit code.
int ProgramMain(const std::function<void()>& messageLoop);

}  // namespace quarnel
