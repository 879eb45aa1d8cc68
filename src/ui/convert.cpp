#include "ui/convert.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/platform.h"

namespace ui {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

namespace {

// The library's Val: leading blanks, a sign, then decimal digits or hexadecimal after "$",
// "x" or "0x"; nothing may follow. Hexadecimal fills 32 bits (so "$FFFFFFFF" is -1),
// decimal must fit the signed range. Held: a number beyond 32 bits is its nearer end.
std::optional<std::int32_t> parseInt(std::string_view text, bool held) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true, ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true, i += 2;
  }
  if (i == text.size()) return std::nullopt;
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : 0x80000000ull;
  std::uint64_t value = 0;
  bool beyond = false;
  for (; i < text.size(); ++i) {
    int digit = hex ? hexDigit(text[i]) : (isDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    if (beyond) continue;  // the digits still have to be digits
    value = value * (hex ? 16 : 10) + static_cast<unsigned>(digit);
    beyond = value > limit;
  }
  if (!beyond && hex) {
    auto bits = static_cast<std::uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
  }
  beyond = beyond || (!negative && value > 0x7FFFFFFFull);
  if (beyond) {
    if (!held) return std::nullopt;
    return negative ? std::numeric_limits<std::int32_t>::min()
                    : std::numeric_limits<std::int32_t>::max();
  }
  std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  return static_cast<std::int32_t>(signedValue);
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) { return parseInt(text, false); }

std::optional<std::int32_t> TryStrToIntHeld(std::string_view text) { return parseInt(text, true); }

std::int32_t StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  throw LibraryError("'" + std::string(text) + "' is not a valid integer value");
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
  return TryStrToInt(text).value_or(fallback);
}

namespace {

// Blanks around, a sign, digits with at most one decimal separator (at least one digit),
// an optional exponent "E" with a sign and digits. No thousands separators, no other
// separator than the given one. The number in the C library's form, or nothing.
std::optional<std::string> plainNumber(std::string_view text, char decimalSeparator) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  std::string plain;
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  int digits = 0;
  while (i < end && isDigit(text[i])) plain += text[i++], ++digits;
  if (i < end && text[i] == decimalSeparator) {
    plain += '.', ++i;
    while (i < end && isDigit(text[i])) plain += text[i++], ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e', ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int expDigits = 0;
    while (i < end && isDigit(text[i])) plain += text[i++], ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  return plain;
}

}  // namespace

std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator) {
  const std::optional<std::string> plain = plainNumber(text, decimalSeparator);
  if (!plain) return std::nullopt;
  double value = std::strtod(plain->c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Straight from the decimal text, so that it is rounded once, to the Single itself.
std::optional<float> TryStrToSingle(std::string_view text, char decimalSeparator) {
  const std::optional<std::string> plain = plainNumber(text, decimalSeparator);
  if (!plain) return std::nullopt;
  const float value = std::strtof(plain->c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

float StrToSingle(std::string_view text) {
  if (auto value = TryStrToSingle(text, plat::system().decimalSeparator())) return *value;
  throw LibraryError("'" + std::string(text) + "' is not a valid floating point value");
}

std::optional<float> toSingle(double value) {
  const float single = static_cast<float>(value);
  if (std::isinf(single)) return std::nullopt;
  return single;
}

double StrToFloat(std::string_view text, char decimalSeparator) {
  if (auto value = TryStrToFloat(text, decimalSeparator)) return *value;
  throw LibraryError("'" + std::string(text) + "' is not a valid floating point value");
}

double StrToFloat(std::string_view text) {
  return StrToFloat(text, plat::system().decimalSeparator());
}

std::string GetNumber(const std::string& number) {
  if (number.empty()) return number;
  std::string text = number;
  std::size_t at = text.find('.');
  if (at == std::string::npos) at = text.find(',');
  if (at != std::string::npos) text[at] = plat::system().decimalSeparator();
  return text;
}

// General format with 15 significant digits: the digits rounded to 15, trailing zeros
// dropped; with the decimal exponent e (value = 0.d1d2... * 10^e), fixed notation while
// -3 <= e <= 15, else scientific "d.dddE-x" with no plus sign and no leading zeros.
std::string FloatToStr(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (isDigit(*p)) digits += *p;
  int exponent = std::atoi(p + 1) + 1;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  if (exponent > 15 || exponent < -3) {
    out += digits[0];
    if (digits.size() > 1) out += decimalSeparator + digits.substr(1);
    out += 'E';
    out += std::to_string(exponent - 1);
  } else if (exponent <= 0) {
    out += '0';
    out += decimalSeparator;
    out += std::string(static_cast<std::size_t>(-exponent), '0') + digits;
  } else {
    auto whole = static_cast<std::size_t>(exponent);
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + decimalSeparator + digits.substr(whole);
    }
  }
  return out;
}

std::string FloatToStr(double value) {
  return FloatToStr(value, plat::system().decimalSeparator());
}

}  // namespace ui
