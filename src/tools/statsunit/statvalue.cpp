#include "tools/statsunit/statvalue.h"

#include <bit>
#include <cmath>

#include "ui/codepage.h"
#include "ui/convert.h"

namespace quarnel {

namespace {

// Ranks by the lowest stored value that shows them.
struct RankStep {
  double from;
  std::string_view name;
};
constexpr RankStep kRankSteps[] = {
    {83, "Ace"}, {55, "Lieutenant"}, {28, "Ace"}, {18, "Pilot officer"},
    {9, "Aircraftman"}, {5, "Flyboy"},
};

// Rounded to a whole number, halves to even (the default rounding mode).
double roundHalfEven(double value) { return std::nearbyint(value); }

[[noreturn]] void refuseNegative(const std::string& text) {
  throw ui::LibraryError("'" + text + "' is not a valid value: a statistic cannot be negative");
}

// Typing lets only the key filter's characters into the value box; a text with any other
// was pasted, and whatever a conversion makes of it ("2e1", " 12", "$1F") is no value the
// player could have meant. It is refused as a text that does not convert.
void refuseUntypeable(const std::string& text, bool isFloat) {
  for (std::size_t pos = 0; pos < text.size();)
    if (!statKeyPasses(ui::nextCodePoint(text, pos), isFloat, false))
      throw ui::LibraryError("'" + text + "' is not a valid " +
                             (isFloat ? "floating point" : "integer") + " value");
}

}  // namespace

std::string_view pilotRankName(double value) {
  for (const RankStep& step : kRankSteps)
    if (value >= step.from) return step.name;
  return "None";
}

int pilotRankItem(std::string_view shown) {
  for (std::size_t i = 0; i < kPilotRankItems.size(); ++i)
    if (ui::equalsNoCase(kPilotRankItems[i].name, shown)) return static_cast<int>(i);
  return -1;
}

Addr statAddress(const StatRow& row) { return gameAddrs.at(row.address); }

Addr statMirrorAddress(const StatRow& row) { return row.mirror ? gameAddrs.at(*row.mirror) : 0; }

double readStat(const GameMemory& game, const StatRow& row) {
  std::uint32_t bits = 0;
  game.readBytes(statAddress(row), &bits, row.bytes);
  if (row.type == StatType::Single) return std::bit_cast<float>(bits);
  return bits;
}

double StatValue(const StatRow& row) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  return game ? readStat(game, row) : 0;
}

std::string StatShownText(const StatRow& row, double value, char separator) {
  switch (row.shown) {
    case StatShown::asIs: return ui::FloatToStr(value, separator);
    case StatShown::whole: return ui::FloatToStr(roundHalfEven(value), separator);
    case StatShown::tenths: return ui::FloatToStr(roundHalfEven(value) / 10, separator) + "%";
    case StatShown::percent: return ui::FloatToStr(value, separator) + "%";
    case StatShown::rank: return std::string(pilotRankName(value));
  }
  return {};
}

StatStore StatToStore(const StatRow& row, const std::string& text) {
  const std::string number = ui::GetNumber(text);
  if (row.type == StatType::Single) {
    const double x = ui::StrToFloat(number);
    if (x < 0) refuseNegative(text);
    refuseUntypeable(text, true);
    float y = static_cast<float>(x * row.scale);
    if (y > static_cast<float>(row.max)) y = static_cast<float>(row.max);
    if (y == 0) y = 0;  // "-0" stores a plain zero
    return {std::bit_cast<std::uint32_t>(y), row.bytes};
  }
  const std::int32_t n = ui::StrToInt(number);
  if (n < 0) refuseNegative(text);
  refuseUntypeable(text, false);
  std::int64_t y = static_cast<std::int64_t>(n) * row.scale;
  if (y > row.max) y = row.max;
  return {static_cast<std::uint32_t>(y), row.bytes};
}

void writeStat(const GameMemory& game, const StatRow& row, const StatStore& value) {
  game.writeBytes(statAddress(row), &value.bits, value.bytes);
  if (Addr mirror = statMirrorAddress(row)) game.writeBytes(mirror, &value.bits, value.bytes);
}

bool statKeyPasses(char32_t ch, bool isFloat, bool ctrlDown) {
  if (ch == U'V' || ctrlDown) return true;
  if ((ch >= U'0' && ch <= U'9') || ch == U'\b') return true;
  return isFloat && (ch == U'.' || ch == U',');
}

}  // namespace quarnel
