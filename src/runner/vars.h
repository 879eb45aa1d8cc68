// The system's unit-level variables and shared routines by name, for `var`, `set-var` and
// `call` of the scenarios.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runner/scenario.h"

namespace runner {

// The printed value of a variable ("0x00B7CD98", "1", "\"GTA: San Andreas\"", ...), or
// nothing for an unknown name.
std::optional<std::string> readVar(const std::string& name);
// False for an unknown name; throws ScenarioError for a value of the wrong form.
bool writeVar(const std::string& name, const Word& value, int lineNumber);

bool knownRoutine(const std::string& name);
// Calls a shared routine; the printed result ("-" for routines without one), or nothing for
// an unknown name.
std::optional<std::string> callRoutine(const std::string& name, const std::vector<Word>& args,
                                       int lineNumber);

// Shortest decimal text of a float that reads back exactly.
std::string floatText(double value, bool single);

}  // namespace runner
