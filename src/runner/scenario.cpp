/*
 * Turns scenario text into numbered Lines of Words and reads the number, date and hex-byte forms
 * that commands take. parseScenario drops a leading byte-order mark and each line's trailing '\r',
 * then hands each line to parseLine, which splits it at blanks, honours quotes and escapes, and
 * stops at '#'. Every malformed input throws ScenarioError through fail, carrying the line's
 * number.
 */
#include "runner/scenario.h"

#include <cctype>
#include <sstream>

namespace runner {

namespace {

[[noreturn]] void fail(int line, const std::string& what) {
  throw ScenarioError("line " + std::to_string(line) + ": " + what);
}

// Only these six escapes exist; any other character after a backslash fails the line instead of
// being kept as it is.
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
    // A '#' starts a comment only where a new word would begin, so a#b stays one word and a quoted
    // "#" stays text.
    if (c == '#') break;
    Word word;
    // The quoted flag lets callers tell "12" from 12; an empty pair "" still yields a word, with
    // empty text.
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
          // A backslash at the very end of the line has no character to escape.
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
  // An editor's UTF-8 byte-order mark before the first line is no part of it.
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  std::istringstream in(bom ? text.substr(3) : text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line line = parseLine(raw, number);
    // Blank and comment-only lines are dropped, but they are still counted, so error messages give
    // the file's real line numbers.
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::int64_t> parseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  // A sign may come before a 0x prefix, so "-0x10" gives -16; a lone "-" or "0x" has no digits and
  // returns nullopt.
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
    // The cap is checked after every digit, so value stays at most 2^52 before it is tested, and
    // the cast to int64 below is exact.
    if (value > 0xFFFFFFFFFFFFull) return std::nullopt;
  }
  auto v = static_cast<std::int64_t>(value);
  return negative ? -v : v;
}

std::optional<plat::LocalTime> parseDateTime(const std::string& text) {
  static constexpr char kForm[] = "dd.mm.yyyy hh:nn:ss";
  // The text must be exactly 19 characters; each letter of kForm needs a digit there, and every
  // other character must match, e.g. "01.02.2003 04:05:06".
  if (text.size() != sizeof kForm - 1) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (std::isalpha(static_cast<unsigned char>(kForm[i])) ? !digit : text[i] != kForm[i])
      return std::nullopt;
  }
  auto field = [&text](std::size_t at, std::size_t size) {
    return std::stoi(text.substr(at, size));
  };
  plat::LocalTime t{field(6, 4), field(3, 2), field(0, 2), field(11, 2), field(14, 2),
                    field(17, 2), 0};
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // February gains a day only in leap years: 29.02.2000 passes because 2000 is divisible by 400,
  // while 29.02.2100 fails.
  if (t.year < 1980 || t.year > 2107 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > kDays[t.month - 1] + (t.month == 2 && leap) || t.hour > 23 || t.minute > 59 ||
      t.second > 59)
    return std::nullopt;
  return t;
}

std::vector<std::uint8_t> parseHexBytes(const std::vector<Word>& words, std::size_t from,
                                        int lineNumber) {
  std::string digits;
  // The words are joined before pairing, so "0A 0B" and "0A0B" give the same bytes and a byte may
  // span two words; with no words from `from` on, the result is empty.
  for (std::size_t i = from; i < words.size(); ++i) digits += words[i].text;
  if (digits.size() % 2) fail(lineNumber, "odd number of hex digits");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    auto hi = std::isxdigit(static_cast<unsigned char>(digits[i]));
    auto lo = std::isxdigit(static_cast<unsigned char>(digits[i + 1]));
    // Both digits are checked first because stoi would accept a valid prefix and read "1g" as 1.
    if (!hi || !lo) fail(lineNumber, "not a hex byte: " + digits.substr(i, 2));
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace runner
