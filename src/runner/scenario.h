// Scenario files of the headless runner: one command a line, '#' starts a comment, numbers
// in decimal or 0x hex, texts in double quotes (with \r \n \" \\ \t escapes).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/guard.h"

namespace runner {

struct Word {
  std::string text;
  bool quoted = false;
};

struct Line {
  int number = 0;
  std::vector<Word> words;
};

// A malformed line, or a failed expectation: reported with its line number. It ends the run
// from wherever it is thrown, also from inside a modal loop a handler opened: no guard of the
// program catches it.
struct ScenarioError : ui::Unguarded {
  using ui::Unguarded::Unguarded;
};

std::vector<Line> parseScenario(const std::string& text);
Line parseLine(const std::string& line, int number);

std::optional<std::int64_t> parseNumber(const std::string& text);
// "dd.mm.yyyy hh:nn:ss", a real date of 1980 to 2107 (the years a file's date takes).
std::optional<plat::LocalTime> parseDateTime(const std::string& text);
std::vector<std::uint8_t> parseHexBytes(const std::vector<Word>& words, std::size_t from,
                                        int lineNumber);

}  // namespace runner
