// The fuzz targets' own reading of their input, written apart from the program's readers, so
// that a target compares what the program read, wrote or put into the game with the numbers
// the input itself holds:
// - an INI file as the system's profile functions read it: lines end at LF (a CR before it
//   taken off), blanks around names and values do not count, a line "[name]" (up to its last
//   ']') starts a section, "name=value" is a key unless it starts with ';', the first section
//   of a name and its first key of a name count (names compare without regard to case), a
//   value loses one pair of surrounding quotes and is read up to 2047 characters; the file is
//   ANSI in the user's code page or UTF-16LE behind a byte-order mark;
// - numbers as the class library reads them: integers with leading blanks, a sign, decimal
//   within 32 bits or hexadecimal (32 bits) behind "$", "x" or "0x"; floats with blanks
//   around, a sign, digits with at most one decimal separator (the one given), an exponent;
//   a float kept in a Single is the decimal number rounded to the nearest Single, refused
//   only when that is past the largest one.
//
//   const fuzz::InputIni ini(fileBytes);
//   std::optional<std::string> x = ini.value("1", "X");
//   std::optional<double> v = fuzz::floatOf(fuzz::withSeparator(*x, ','), ',');
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "ui/codepage.h"

namespace fuzz {

class InputIni {
 public:
  // The file's bytes, decoded as the platform decodes a file of the user's code page.
  explicit InputIni(std::string_view bytes) {
    std::string text;
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
      bytes.remove_prefix(2);
      text = ui::utf16leToUtf8(bytes.substr(0, bytes.size() - bytes.size() % 2));
    } else {
      text = plat::system().ansiToUtf8(bytes, plat::system().ansiCodePage());
    }
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string_view line(text.data() + start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      addLine(line);
      start = end + 1;
    }
  }

  // The section names in the file's order, every header counted.
  const std::vector<std::string>& sections() const { return names_; }

  // The value of `key` in the first section named `section`, as a read returns it.
  std::optional<std::string> value(std::string_view section, std::string_view key) const {
    const Section* s = find(section);
    if (!s) return std::nullopt;
    for (const auto& [name, value] : s->keys)
      if (plat::equalsNoCase(name, key)) return value;
    return std::nullopt;
  }
  // What a read gives of a value that a write put down as given (the system's profile
  // functions write it unchanged, without quotes): its blanks at both ends gone and one pair
  // of surrounding quotes taken off.
  static std::string asRead(std::string_view written) { return readValue(trimmed(written)); }

  // The section holds at least one key.
  bool holdsKeys(std::string_view section) const {
    const Section* s = find(section);
    return s && !s->keys.empty();
  }

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
  };

  static bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
  }
  static std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
  }
  // One pair of matching quotes off, then at most 2047 characters (UTF-8 lead bytes counted).
  static std::string readValue(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    std::size_t chars = 0, end = 0;
    for (; end < v.size(); ++end)
      if ((static_cast<unsigned char>(v[end]) & 0xC0) != 0x80 && ++chars > 2047) break;
    return std::string(v.substr(0, end));
  }

  void addLine(std::string_view raw) {
    const std::string_view line = trimmed(raw);
    if (!line.empty() && line.front() == '[' && line.find(']') != std::string_view::npos) {
      names_.emplace_back(line.substr(1, line.rfind(']') - 1));
      sections_.push_back({names_.back(), {}});
      return;
    }
    if (sections_.empty() || line.empty() || line.front() == ';') return;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    const std::string_view name = trimmed(line.substr(0, eq));
    if (!name.empty())
      sections_.back().keys.emplace_back(std::string(name), readValue(trimmed(line.substr(eq + 1))));
  }

  const Section* find(std::string_view name) const {
    for (const Section& s : sections_)
      if (plat::equalsNoCase(s.name, name)) return &s;
    return nullptr;
  }

  std::vector<std::string> names_;
  std::vector<Section> sections_;
};

// An integer as the class library reads one; nothing for a text that is none.
inline std::optional<std::int32_t> intOf(std::string_view t) {
  std::size_t i = t.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool minus = false;
  if (t[i] == '+' || t[i] == '-') minus = t[i++] == '-';
  int base = 10;
  if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) base = 16, i += 1;
  else if (t.substr(i, 2) == "0x" || t.substr(i, 2) == "0X") base = 16, i += 2;
  const std::string_view digits = t.substr(std::min(i, t.size()));
  if (digits.empty() ||
      digits.find_first_not_of(base == 16 ? "0123456789abcdefABCDEF" : "0123456789") !=
          std::string_view::npos)
    return std::nullopt;
  const std::size_t first = digits.find_first_not_of('0');
  const std::string_view significant = first == std::string_view::npos ? "0" : digits.substr(first);
  if (significant.size() > 10) return std::nullopt;
  const std::uint64_t n = std::strtoull(std::string(significant).c_str(), nullptr, base);
  if (base == 16) {
    if (n > 0xFFFFFFFFull) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(minus ? 0 - n : n);
    return static_cast<std::int32_t>(bits);
  }
  if (n > (minus ? 0x80000000ull : 0x7FFFFFFFull)) return std::nullopt;
  return static_cast<std::int32_t>(minus ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n));
}

// The number's text in the C library's form, as the class library's syntax takes it with the
// decimal separator `separator`: blanks around, a sign, digits with at most one separator,
// an exponent; nothing for a text that is none.
inline std::optional<std::string> cFormOf(std::string_view t, char separator) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  std::string c;
  std::size_t i = 0;
  const auto digitsTo = [&] {
    const std::size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') c += t[i++];
    return i - from;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) c += t[i++];
  std::size_t digits = digitsTo();
  if (i < t.size() && t[i] == separator) c += '.', ++i, digits += digitsTo();
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    c += 'e', ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) c += t[i++];
    if (digitsTo() == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return c;
}

// A float as the class library reads one with the decimal separator `separator`; nothing for
// a text that is none or no finite number.
inline std::optional<double> floatOf(std::string_view t, char separator) {
  const std::optional<std::string> c = cFormOf(t, separator);
  if (!c) return std::nullopt;
  const double v = std::strtod(c->c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Halfway from the largest Single to the next power of two, 2^128 - 2^103: a number from there
// on rounds to an infinity, one short of it to the largest Single.
inline constexpr double kSingleOverflow = 0x1.ffffffp127;

// The C library's reading of a text in C form under the rounding `mode`.
inline double readRounded(const std::string& c, int mode) {
  const int before = std::fegetround();
  std::fesetround(mode);
  const double v = std::strtod(c.c_str(), nullptr);
  std::fesetround(before);
  return v;
}

// A number kept in a Single, as the readers of Singles take it: the decimal number rounded to
// the nearest Single, a tie to the one whose last bit is 0; nothing for a text that is no
// number or one that rounds past the largest Single. Decided here on the number's two Singles
// around it and the halfway point between them, which a double holds exactly; where the
// nearest double is that point itself, the text's side of it decides, read once rounded down
// and once up.
inline std::optional<float> singleOf(std::string_view t, char separator) {
  const std::optional<std::string> c = cFormOf(t, separator);
  if (!c) return std::nullopt;
  const bool negative = (*c)[0] == '-';
  const double d = std::fabs(std::strtod(c->c_str(), nullptr));
  if (d > kSingleOverflow) return std::nullopt;
  // The Singles below and above d (above the largest: 2^128, which no Single holds).
  const double maxSingle = 0x1.fffffep127;
  double below, above;
  if (d >= maxSingle) {
    below = maxSingle, above = 0x1p128;
  } else {
    below = static_cast<double>(static_cast<float>(d));
    if (below > d) below = static_cast<double>(std::nextafter(static_cast<float>(below), 0.0f));
    above = static_cast<double>(
        std::nextafter(static_cast<float>(below), std::numeric_limits<float>::infinity()));
  }
  const double half = below + (above - below) / 2;
  double nearest;
  if (d != half) {
    nearest = d < half ? below : above;
  } else {
    const std::string magnitude = negative || (*c)[0] == '+' ? c->substr(1) : *c;
    if (readRounded(magnitude, FE_DOWNWARD) < half) nearest = below;
    else if (readRounded(magnitude, FE_UPWARD) > half) nearest = above;
    else {
      // A tie goes to the Single whose last bit is 0; past the largest Single that is 2^128,
      // an infinity.
      const bool belowEven =
          below != maxSingle && (std::bit_cast<std::uint32_t>(static_cast<float>(below)) & 1) == 0;
      nearest = belowEven ? below : above;
    }
  }
  if (nearest >= 0x1p128) return std::nullopt;
  const float single = static_cast<float>(nearest);
  return negative ? -single : single;
}

// The text with its first '.' (or, with none, its first ',') made the user's separator, as
// the readers of point texts take it.
inline std::string withSeparator(std::string t, char separator) {
  std::size_t at = t.find('.');
  if (at == std::string::npos) at = t.find(',');
  if (at != std::string::npos) t[at] = separator;
  return t;
}

}  // namespace fuzz
