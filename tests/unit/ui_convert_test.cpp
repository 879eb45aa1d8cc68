/*
 * Tests the conversions between text and numbers in ui/convert and the UTF-8 and UTF-16 helpers in
 * ui/codepage. Each test walks a table of cases. The non-throwing Try form must give the expected
 * optional. The throwing form must then give the same value, or raise LibraryError with a message
 * that quotes the text. Float texts are read and written with a chosen decimal separator, and a
 * round-trip test ties FloatToStr to StrToFloat. The decoding test starts nextCodePoint at
 * position zero and checks both the code point and how far the position moved.
 */
#include "ui/convert.h"

#include "ui/codepage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ui {
namespace {

// The library's rules, and the held reading of the same texts: a number of any length is
// held to the nearer 32-bit end, what is no number stays none.
TEST(ConvertTest, StrToIntFollowsTheLibrarysRules) {
  // kMin and kMax are the two ends that the held reading clamps an out-of-range number to.
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* text;
    // value is the strict reading and held is what TryStrToIntHeld gives; the two agree wherever
    // value exists, and otherwise held is the nearer end for an all-digit text, or none.
    std::optional<std::int32_t> value, held;
  };
  // Hex fills 32 bits, so "$FFFFFFFF" is the bit pattern -1, while "$100000000" (2^32) needs 33
  // bits: the strict reading refuses it and the held one gives kMax.
  const Case cases[] = {
      {"0", 0, 0},
      {"123", 123, 123},
      {"-45", -45, -45},
      {"+7", 7, 7},
      {"  12", 12, 12},                     // leading blanks
      {"12 ", std::nullopt, std::nullopt},  // trailing ones are not
      {"$1F", 31, 31},
      {"0x1f", 31, 31},
      {"-$10", -16, -16},
      {"$FFFFFFFF", -1, -1},  // hexadecimal fills 32 bits
      {"$100000000", std::nullopt, kMax},
      {"-$100000000", std::nullopt, kMin},
      {"2147483647", 2147483647, 2147483647},
      {"-2147483648", kMin, kMin},
      {"2147483648", std::nullopt, kMax},
      {"-2147483649", std::nullopt, kMin},
      {"5000000000", std::nullopt, kMax},
      {"-5000000000", std::nullopt, kMin},
      {"99999999999999999999999", std::nullopt, kMax},  // beyond 64 bits as well
      {"-99999999999999999999999", std::nullopt, kMin},
      {"18446744073709551616", std::nullopt, kMax},  // 2^64: would wrap to 0
      {"-18446744073709551616", std::nullopt, kMin},
      {"00000000000000000000042", 42, 42},
      {"99999999999999999999x", std::nullopt, std::nullopt},  // digits to the end or none
      {"", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"12,5", std::nullopt, std::nullopt},
      {"1e9", std::nullopt, std::nullopt},
      {"1,000", std::nullopt, std::nullopt},
  };
  // Each case checks all three forms, so that the Try and throwing readings cannot drift apart.
  for (const Case& c : cases) {
    // A failing expectation then names the text that produced it.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryStrToInt(c.text), c.value);
    EXPECT_EQ(TryStrToIntHeld(c.text), c.held);
    // Where the strict reading has a value, StrToInt must return exactly it.
    if (c.value) {
      EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
      try {
        StrToInt(c.text);
        // This is reached only when StrToInt returned for a text that TryStrToInt refused.
        ADD_FAILURE() << "accepted";
      } catch (const LibraryError& e) {
        // The message quotes the text as given, blanks included, e.g. "'12 ' is not a valid
        // integer value".
        EXPECT_EQ(e.message(), "'" + std::string(c.text) + "' is not a valid integer value");
      }
    }
  }
  // StrToIntDef returns the default instead of throwing when the text is no number.
  EXPECT_EQ(StrToIntDef("x", 42), 42);
}

TEST(ConvertTest, StrToFloatReadsOnlyTheGivenSeparatorAndRejectsPartialParses) {
  struct Case {
    const char* text;
    char separator;
    // nullopt means both TryStrToFloat and StrToFloat must refuse the text with this separator.
    std::optional<double> value;
  };
  // A reading that stops early is refused, not cut short: "1,5" with '.' stops at the comma, and
  // "12abc" at the letters. "1e999" overflows a double, and "INF" is not taken as a word.
  const Case cases[] = {
      {"1.5", '.', 1.5},
      {"1,5", ',', 1.5},
      {"1,5", '.', std::nullopt},
      {"1.5", ',', std::nullopt},
      {"1,234.5", '.', std::nullopt},  // no thousands separators
      {"1.234,5", ',', std::nullopt},
      {" -2.25 ", '.', -2.25},
      {"575", '.', 575.0},
      {".5", '.', 0.5},
      {"5.", '.', 5.0},
      {"1E20", '.', 1e20},
      {"2,5e-3", ',', 0.0025},
      {"1e", '.', std::nullopt},
      {"", '.', std::nullopt},
      {".", '.', std::nullopt},
      {"abc", '.', std::nullopt},
      {"12abc", '.', std::nullopt},
      {"INF", '.', std::nullopt},
      {"1e999", '.', std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " with '" + c.separator + "'");
    auto value = TryStrToFloat(c.text, c.separator);
    // ASSERT stops the case here, so an empty optional is never dereferenced below.
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (c.value) {
      // EXPECT_DOUBLE_EQ allows a few units in the last place, e.g. for "2,5e-3" against 0.0025.
      EXPECT_DOUBLE_EQ(*value, *c.value);
    } else {
      try {
        StrToFloat(c.text, c.separator);
        ADD_FAILURE() << "accepted";
      } catch (const LibraryError& e) {
        EXPECT_EQ(e.message(),
                  "'" + std::string(c.text) + "' is not a valid floating point value");
      }
    }
  }
}

TEST(ConvertTest, FloatToStrWritesTheGeneralFormat) {
  struct Case {
    double value;
    const char* point;
    const char* comma;
  };
  // At most fifteen significant digits are written, so 1/3 gives fifteen threes and
  // 123456789012345678 rounds to 1.23456789012346E17. Plain notation holds from 0.0001 up to the
  // fifteen-digit 123456789012345; 0.00001 and 1e15 switch to an exponent, which has no plus sign
  // and no leading zeros.
  const Case cases[] = {
      {0.0, "0", "0"},
      {0.1, "0.1", "0,1"},
      {1.5, "1.5", "1,5"},
      {-2.25, "-2.25", "-2,25"},
      {575.0, "575", "575"},
      {100.0, "100", "100"},
      {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
      {2.0 / 3.0, "0.666666666666667", "0,666666666666667"},
      {static_cast<float>(0.1), "0.100000001490116", "0,100000001490116"},
      {0.0001, "0.0001", "0,0001"},
      {0.00001, "1E-5", "1E-5"},
      {1.5e-7, "1.5E-7", "1,5E-7"},
      {1e14, "100000000000000", "100000000000000"},
      {123456789012345.0, "123456789012345", "123456789012345"},
      {1e15, "1E15", "1E15"},
      {1e20, "1E20", "1E20"},
      {-1.25e20, "-1.25E20", "-1,25E20"},
      {123456789012345678.0, "1.23456789012346E17", "1,23456789012346E17"},
      {std::nan(""), "NAN", "NAN"},
      {INFINITY, "INF", "INF"},
  };
  for (const Case& c : cases) {
    // The separator replaces only the decimal point, so exponent texts, NAN and INF come out the
    // same with either separator.
    EXPECT_EQ(FloatToStr(c.value, '.'), c.point);
    EXPECT_EQ(FloatToStr(c.value, ','), c.comma);
  }
}

TEST(ConvertTest, FloatTextsReadBackWithTheSameSeparator) {
  // The expected value is std::stod of the '.' text, not v itself, because fifteen digits need not
  // hold every bit of v; the check is that the ',' text reads back to the same number as the '.'
  // one.
  for (double v : {575.5, 0.1, 1e-5, 1.23456789012345e17, -3.0})
    for (char sep : {'.', ','})
      EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(v, sep), sep), std::stod(FloatToStr(v, '.')));
}

// Every well-formed UTF-8 character decodes with its length; a byte that starts none gives
// U+FFFD and the next decoding starts at the byte after it.
TEST(CodePageTest, Utf8DecodingTakesOnlyWellFormedCharacters) {
  struct Case {
    const char* bytes;
    char32_t code;
    // length is the number of bytes nextCodePoint must advance pos past.
    std::size_t length;
  };
  // Every refused sequence advances exactly one byte, so decoding resumes at the next byte rather
  // than skipping the whole would-be sequence.
  const Case cases[] = {
      {"A", U'A', 1},
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"\xD0\x94", U'Д', 2},
      {"\xDF\xBF", 0x7FF, 2},
      {"\xE0\xA0\x80", 0x800, 3},
      {"\xED\x9F\xBF", 0xD7FF, 3},
      {"\xEE\x80\x80", 0xE000, 3},
      {"\xEF\xBF\xBD", 0xFFFD, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\x80", 0xFFFD, 1},              // a continuation byte alone
      {"\xC2", 0xFFFD, 1},              // cut short
      {"\xC2" "A", 0xFFFD, 1},          // no continuation
      {"\xC0\xAF", 0xFFFD, 1},          // overlong forms
      {"\xC1\xBF", 0xFFFD, 1},
      {"\xE0\x9F\xBF", 0xFFFD, 1},
      {"\xF0\x8F\xBF\xBF", 0xFFFD, 1},
      {"\xED\xA0\x80", 0xFFFD, 1},      // surrogate halves
      {"\xED\xBF\xBF", 0xFFFD, 1},
      {"\xF4\x90\x80\x80", 0xFFFD, 1},  // beyond U+10FFFF
      {"\xF5\x88\x88\x88", 0xFFFD, 1},
      {"\xF8\x88\x80\x80\x80", 0xFFFD, 1},  // no lead byte at all
      {"\xFF", 0xFFFD, 1},
  };
  for (const Case& c : cases) {
    std::size_t pos = 0;
    // nextCodePoint reads at pos and moves pos past what it consumed.
    EXPECT_EQ(nextCodePoint(c.bytes, pos), c.code) << c.bytes;
    EXPECT_EQ(pos, c.length) << c.bytes;
  }
  // What the decoder gives, UTF-16 carries there and back unchanged.
  for (const Case& c : cases) {
    // once is rebuilt from the decoded code points, so it is well-formed UTF-8 with U+FFFD in
    // place of each refused byte.
    std::string once;
    // The bound comes from string_view because the cases are C strings; "\xC2" "A" is a single
    // two-byte literal.
    for (std::size_t pos = 0; pos < std::string_view(c.bytes).size();)
      appendUtf8(once, nextCodePoint(c.bytes, pos));
    // Four-byte characters travel through UTF-16LE as surrogate pairs and must come back as the
    // same four bytes.
    EXPECT_EQ(utf16leToUtf8(utf8ToUtf16le(once)), once) << c.bytes;
  }
}

}  // namespace
}  // namespace ui
