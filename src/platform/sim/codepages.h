// The simulated system's 8-bit code pages: 1252 (Western), 1251 (Cyrillic) and 1250 (Central
// European) by table; any other code page reads as 1252. The Win32 platform converts through
// the system instead, for whatever code page it has.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// Every byte maps to a character and back, so an 8-bit text survives a round trip.
std::string ansiToUtf8(std::string_view ansi, unsigned codePage);
// Characters the code page lacks become '?'; `replaced`, when given, tells whether any did.
std::string utf8ToAnsi(std::string_view utf8, unsigned codePage, bool* replaced = nullptr);

}  // namespace sim
