#include "runner/scenario.h"

#include <cctype>
#include <sstream>

namespace runner {

namespace {

[[noreturn]] void fail(int line, const std::string& what) {
  throw ScenarioError("line " + std::to_string(line) + ": " + what);
}

char unescape(char c, int line) {
  switch (c) {
    case 'r': return '\r';
    case 'n': return '\n';
    case 't': return '\t';
    case 'b': return '\b';
    case '"': return '"';
    case '\\': return '\\';
    default: fail(line, std::string("unknown escape \\") + c);
  }
}

}  // namespace

Line parseLine(const std::string& text, int number) {
  Line line{number, {}};
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#') break;
    Word word;
    if (c == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char d = text[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          if (i >= text.size()) fail(number, "unfinished escape");
          d = unescape(text[i++], number);
        }
        word.text += d;
      }
      if (!closed) fail(number, "unclosed quote");
    } else {
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
        word.text += text[i++];
    }
    line.words.push_back(std::move(word));
  }
  return line;
}

std::vector<Line> parseScenario(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line line = parseLine(raw, number);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::int64_t> parseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    i = 1;
  }
  int base = 10;
  if (text.size() > i + 1 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    int digit;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return std::nullopt;
    value = value * base + digit;
    if (value > 0xFFFFFFFFFFFFull) return std::nullopt;
  }
  auto v = static_cast<std::int64_t>(value);
  return negative ? -v : v;
}

std::vector<std::uint8_t> parseHexBytes(const std::vector<Word>& words, std::size_t from,
                                        int lineNumber) {
  std::string digits;
  for (std::size_t i = from; i < words.size(); ++i) digits += words[i].text;
  if (digits.size() % 2) fail(lineNumber, "odd number of hex digits");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    auto hi = std::isxdigit(static_cast<unsigned char>(digits[i]));
    auto lo = std::isxdigit(static_cast<unsigned char>(digits[i + 1]));
    if (!hi || !lo) fail(lineNumber, "not a hex byte: " + digits.substr(i, 2));
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace runner
