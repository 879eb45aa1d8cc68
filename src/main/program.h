// The program block: the single-instance test, the windows in their order, the message
// loop. Runs on whatever platform and timer host are installed.
#pragma once

namespace quarnel {

// Returns the process exit code.
int ProgramMain();

}  // namespace quarnel
