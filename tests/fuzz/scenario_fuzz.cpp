// libFuzzer target: the scenario reader over any file. Every input either reads as lines or
// ends in the reader's own error (a ScenarioError naming a line); then:
// - nothing crashes, and the sanitizers see nothing;
// - the lines come in order, each with at least one word;
// - every line, its words written back quoted and escaped, reads back as the same words;
// - a word that reads as a number reads the same from its decimal text, within 48 bits;
// - a word that reads as a date and time is that date and time written back;
// - hex bytes read from a line's words are those words' digits, two a byte.
// Built and run by scripts/fuzz.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runner/scenario.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// A word as a quoted text of the scenario language.
std::string quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

void checkWord(const runner::Word& word) {
  if (auto n = runner::parseNumber(word.text)) {
    check(*n >= -0xFFFFFFFFFFFFll && *n <= 0xFFFFFFFFFFFFll);
    check(runner::parseNumber(std::to_string(*n)) == n);
  }
  if (auto t = runner::parseDateTime(word.text)) {
    char back[40];
    std::snprintf(back, sizeof back, "%02d.%02d.%04d %02d:%02d:%02d", t->day, t->month, t->year,
                  t->hour, t->minute, t->second);
    check(word.text == back);
  }
}

void checkHexBytes(const runner::Line& line) {
  std::string digits;
  for (std::size_t i = 1; i < line.words.size(); ++i) digits += line.words[i].text;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = runner::parseHexBytes(line.words, 1, line.number);
  } catch (const runner::ScenarioError&) {
    return;
  }
  check(bytes.size() * 2 == digits.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
    check(std::toupper(static_cast<unsigned char>(digits[2 * i])) == hex[0]);
    check(std::toupper(static_cast<unsigned char>(digits[2 * i + 1])) == hex[1]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<runner::Line> lines;
  try {
    lines = runner::parseScenario(text);
  } catch (const runner::ScenarioError& e) {
    check(std::string(e.what()).rfind("line ", 0) == 0);
    return 0;
  }
  int previous = 0;
  for (const runner::Line& line : lines) {
    check(line.number > previous && !line.words.empty());
    previous = line.number;
    std::string written;
    for (const runner::Word& word : line.words) {
      written += (written.empty() ? "" : " ") + quote(word.text);
      checkWord(word);
    }
    const runner::Line again = runner::parseLine(written, line.number);
    check(again.words.size() == line.words.size());
    for (std::size_t i = 0; i < again.words.size(); ++i)
      check(again.words[i].quoted && again.words[i].text == line.words[i].text);
    checkHexBytes(line);
  }
  return 0;
}
