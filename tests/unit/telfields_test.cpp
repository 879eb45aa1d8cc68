// The teleporter's point-field rules: the two key filters over every character class, the
// field check's characters, headings on foot and in a vehicle, the clipboard's six lines,
// the find and incremental-search matches and the name template.
#include "tools/teleporter/telfields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sim_fixture.h"

namespace quarnel {
namespace {

// Each code from 0 to 127 is checked against the coordinate set, and with Ctrl held every key
// passes whatever it is.
TEST(TelFields, TheCoordinateKeyFilterPassesItsCharactersOnly) {
  // Every character from 0 to 127, against the set: digits . , - Backspace V.
  for (char32_t c = 0; c < 128; ++c) {
    bool inSet = (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == 8 || c == 'V';
    EXPECT_EQ(coordKeyPasses(c, false), inSet) << static_cast<int>(c);
    EXPECT_TRUE(coordKeyPasses(c, true)) << "with Ctrl: " << static_cast<int>(c);
  }
  // The loop covers ASCII only, so one Cyrillic letter checks that the filter refuses codes above
  // 127.
  EXPECT_FALSE(coordKeyPasses(U'ж', false));
  EXPECT_FALSE(coordKeyPasses('v', false));
}

TEST(TelFields, TheAngleKeyFilterPassesDigitsSeparatorsAndBackspaceOnly) {
  for (char32_t c = 0; c < 128; ++c) {
    // Unlike the coordinate set, this one has no '-' and no 'V', so an angle field cannot take a
    // sign.
    bool inSet = (c >= '0' && c <= '9') || c == '.' || c == ',' || c == 8;
    EXPECT_EQ(angleKeyPasses(c), inSet) << static_cast<int>(c);
  }
}

// The check only asks whether every character is allowed, so order and count do not matter: "1-2"
// and "..," pass, and empty text passes. A space, 'e' or '+' fails.
TEST(TelFields, TheFieldCheckLooksAtCharactersOnly) {
  struct Case {
    const char* text;
    bool admissible;
  } cases[] = {
      {"", true},    {"12.5", true}, {"-1,5", true}, {"1-2", true},  {"..,", true}, {"12a", false},
      {" 1", false}, {"1e5", false}, {"+1", false},  {"Дом", false}, {"1 ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(admissibleCoordText(c.text), c.admissible) << c.text;
}

// The on-foot cases show radians r becoming -r in degrees, wrapped into [0, 360): -pi/2 gives 90,
// and both pi and -pi give 180.
TEST(TelFields, HeadingsFromTheGameLieInZeroTo360RoundedToThreeDecimals) {
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    const char* what;
    double heading;
    double expected;
  } cases[] = {
      {"on foot at -pi/2", pedHeading(-pi / 2), 90},
      {"on foot at pi/2", pedHeading(pi / 2), 270},
      {"on foot at 0", pedHeading(0), 0},
      {"on foot at -pi", pedHeading(-pi), 180},
      {"on foot at pi", pedHeading(pi), 180},
      {"vehicle facing +y", vehicleHeading(1, 0), 0},
      {"vehicle facing -x", vehicleHeading(0, 1), 90},
      {"vehicle facing -y", vehicleHeading(-1, 0), 180},
      {"vehicle facing +x", vehicleHeading(0, -1), 270},
      {"vehicle at 45 degrees", vehicleHeading(0.70710678f, 0.70710678f), 45},
  };
  // The exact comparison depends on the rounding to three decimals. For example, the cosine and
  // sine of 0.70710678 come out as exactly 45 only after that rounding.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.heading, c.expected) << c.what;
  // Three decimals, halves to even.
  EXPECT_DOUBLE_EQ(pedHeading(-0.5f), std::nearbyint(0.5 * 57.29578f * 1000) / 1000);
}

// The fixture provides the simulated decimal separator that generalFloatText reads.
class TelFieldsSim : public test::SimTest<> {};

TEST_F(TelFieldsSim, NumbersBecomeGeneralFloatTextsWithTheUsersSeparator) {
  EXPECT_EQ(generalFloatText(1.5f), "1.5");
  // The float is printed widened, with up to 15 significant digits, so 0.1f shows its binary
  // error.
  EXPECT_EQ(generalFloatText(0.1f), "0.100000001490116");
  EXPECT_EQ(generalFloatText(2495.2f), "2495.19995117188");
  EXPECT_EQ(generalFloatText(-2.0f), "-2");
  EXPECT_EQ(generalFloatText(pedHeading(-1)), "57.296");
  // Small values switch to exponent form with a capital E and no padded exponent.
  EXPECT_EQ(generalFloatText(1e-6f), "9.99999997475243E-7");
  // The separator is read on each call, so the same value prints differently after the change.
  sim_->setDecimalSeparator(',');
  EXPECT_EQ(generalFloatText(1.5f), "1,5");
}

TEST(TelFields, APointGoesToTheClipboardAsSixLines) {
  // The six parts are joined by CRLF with nothing after the last one, and the interior is printed
  // as a signed integer.
  EXPECT_EQ(pointClipboardText("Home", "1.5", "-2", "3", "90", 0),
            "Home\r\n1.5\r\n-2\r\n3\r\n90\r\n0");
  EXPECT_EQ(splitLines(pointClipboardText("Home", "1.5", "-2", "3", "90", -7)),
            (std::vector<std::string>{"Home", "1.5", "-2", "3", "90", "-7"}));
}

TEST(TelFields, LinesEndAtCrLfOrEitherAlone) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
  };
  // A final terminator adds no empty line. "\n\r" is two terminators, so it yields an empty line
  // between them.
  for (const Case& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
}

TEST(TelFields, TheFindFieldMatchesInsideNamesLoweringLatinCapitalsOnly) {
  struct Case {
    const char* name;
    const char* text;
    bool hit;
  } cases[] = {
      {"Grove Street", "grove", true},
      {"Grove Street", "STREET", true},
      {"Grove Street", "", true},
      {"Grove Street", "groove", false},
      {"Дом", "дом", false},  // Cyrillic letters are not lowered
      {"дом", "дом", true},
  };
  // Only A to Z are lowered before the substring search, and empty find text matches any name.
  for (const Case& c : cases)
    EXPECT_EQ(containsLowered(c.name, c.text), c.hit) << c.name << "/" << c.text;
}

// Letters compare in the system's code page: two letters it lacks both stand as '?' there.
TEST(TelFields, TheIncrementalSearchComparesTheShorterLength) {
  struct Case {
    const char* name;
    const char* typed;
    bool match;
    // Cases without a code page use 1251.
    unsigned codePage = 1251;
  } cases[] = {
      {"Grove", "gr", true},  {"Grove", "GROVE STREET", true}, {"Grove", "grave", false},
      {"Gr", "grove", true},  {"Grove", "ro", false},          {"Дом", "Д", true},
      {"Дом", "д", false},    {"Łódź", "Łó", true, 1250},      {"Łódź", "Ś", false, 1250},
      {"Łódź", "ł", false, 1250}, {"Łódź", "Ś", true, 1252},
  };
  // Only the shorter length is compared, so "GROVE STREET" matches "Grove" by its first five
  // letters, while "ro" fails because matching starts at the first letter.
  for (const Case& c : cases)
    EXPECT_EQ(prefixMatches(c.name, c.typed, c.codePage), c.match)
        << c.name << "/" << c.typed << " in " << c.codePage;
}

TEST(TelFields, TheNameTemplateNumbersTheFirstMarkOnly) {
  EXPECT_EQ(nameFromTemplate("Coordinate <n>", 3), "Coordinate 4");
  EXPECT_EQ(nameFromTemplate("<n>-<n>", 0), "1-<n>");
  EXPECT_EQ(nameFromTemplate("Fixed", 9), "Fixed");
  EXPECT_EQ(nameFromTemplate("", 9), "");
}

}  // namespace
}  // namespace quarnel
