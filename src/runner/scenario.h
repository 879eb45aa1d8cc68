// Scenario files of the headless runner: one command a line, '#' starts a comment, numbers
// in decimal or 0x hex, texts in double quotes (with \r \n \" \\ \t escapes).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace runner {

struct Word {
  std::string text;
  bool quoted = false;
};

struct Line {
  int number = 0;
  std::vector<Word> words;
};

// A malformed line, or a failed expectation: reported with its line number.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<Line> parseScenario(const std::string& text);
Line parseLine(const std::string& line, int number);

std::optional<std::int64_t> parseNumber(const std::string& text);
std::vector<std::uint8_t> parseHexBytes(const std::vector<Word>& words, std::size_t from,
                                        int lineNumber);

}  // namespace runner
