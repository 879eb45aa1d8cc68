// quarnel-sim's command line: [--dir FOLDER] SCENARIO.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace runner {

// Runs the scenario that the arguments name; its events go to `out`, messages to `err`. The
// exit status: 0 when the scenario ran to its end, 1 at a malformed line or a failed
// expectation, 2 when the arguments, the scenario file or the folder cannot be used.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace runner
