/*
 * Pure helpers behind the teleporter's point fields: key filters and a character check for the
 * coordinate and angle fields, number text, headings turned from the game's radians into degrees,
 * the clipboard form of one point and its splitter, two name matches and the name template. None
 * keeps state, so they can be called in any order.
 */
#include "tools/teleporter/telfields.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"
#include "ui/codepage.h"
#include "ui/convert.h"

namespace quarnel {

namespace {

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr char32_t kBackspace = 8;

// A hair below 0 (the factor is a Single, a little above 180/pi) rounds up to 360, which
// is 0 as well.
double normalised(double h) {
  if (h < 0) h += 360;
  // Scaling by 1000 before rounding to an integer keeps three decimals, e.g. 271.23456 becomes
  // 271234.56, rounds to 271235 and divides back to 271.235.
  h = std::nearbyint(h * 1000) / 1000;  // the default rounding: halves to even
  return h >= 360 ? h - 360 : h;
}

}  // namespace

// Only an uppercase 'V' passes, and while Ctrl is down every key passes.
bool coordKeyPasses(char32_t key, bool ctrlDown) {
  return key == 'V' || ctrlDown || isDigit(key) || key == '.' || key == ',' || key == '-' ||
         key == kBackspace;
}

bool angleKeyPasses(char32_t key) {
  return isDigit(key) || key == '.' || key == ',' || key == kBackspace;
}

// Bytes are checked one by one, so any byte of a multi-byte UTF-8 character fails; an empty text
// passes because all_of over nothing is true.
bool admissibleCoordText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return isDigit(static_cast<unsigned char>(c)) || c == '-' || c == ',' || c == '.';
  });
}

std::string generalFloatText(double value) { return ui::FloatToStr(value); }

// Example: rightX 0 and forwardX 1 give atan2 0, plus 90, so 90; rightX -1 and forwardX 0 give
// about 90 plus 90, rounded to 180.
double vehicleHeading(float rightX, float forwardX) {
  return normalised(std::atan2(-static_cast<double>(rightX), static_cast<double>(forwardX)) *
                        static_cast<double>(kDegreesPerRadian) +
                    90);
}

// Example: pi/2 as a float gives about -90.000003, plus 360, rounded to 270.
double pedHeading(float heading) {
  return normalised(-static_cast<double>(heading) * static_cast<double>(kDegreesPerRadian));
}

std::string pointClipboardText(const std::string& name, const std::string& x, const std::string& y,
                               const std::string& z, const std::string& angle,
                               std::int32_t interior) {
  return name + "\r\n" + x + "\r\n" + y + "\r\n" + z + "\r\n" + angle + "\r\n" +
         std::to_string(interior);
}

// Each CR or LF closes the line before it and a CR LF pair counts once: "a\r\nb\n" gives "a", "b",
// while "a\n\nb" gives "a", "", "b".
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

bool containsLowered(std::string_view name, std::string_view text) {
  return plat::asciiLower(name).find(plat::asciiLower(text)) != std::string::npos;
}

// Lowering happens after the conversion to the code page, so only A-Z fold; an empty typed text
// matches every name because n is then 0.
bool prefixMatches(std::string_view name, std::string_view typed, unsigned codePage) {
  std::string a = plat::asciiLower(ui::utf8ToAnsi(name, codePage));
  std::string b = plat::asciiLower(ui::utf8ToAnsi(typed, codePage));
  std::size_t n = std::min(a.size(), b.size());
  return a.compare(0, n, b, 0, n) == 0;
}

// Example: "Point <n>" with 4 nodes gives "Point 5"; a template without "<n>" comes back
// unchanged.
std::string nameFromTemplate(std::string_view tmpl, int nodes) {
  std::string out(tmpl);
  std::size_t at = out.find("<n>");
  if (at != std::string::npos) out.replace(at, 3, std::to_string(nodes + 1));
  return out;
}

}  // namespace quarnel
