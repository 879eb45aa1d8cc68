// The numbers of the statistics editor, without its window: a statistic read from the game,
// the text its list shows, the value a typed text stores, the pilot ranks and the value
// edit's key filter.
//
//   double v = StatValue(row);                        // 0 without the game
//   std::string shown = StatShownText(row, v, ',');   // "52,5%"
//   StatStore s = StatToStore(row, "52.5");           // 525.0 as a Single; throws on "abc"
//   writeStat(game, row, s);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/gameaccess.h"
#include "resources/statstable.h"

namespace quarnel {

// The rank combo's items, with the value OK stores for each. The last "Ace" stores 84,
// which the ranking's maximum makes 83.
struct PilotRankItem {
  std::string_view name;
  std::uint32_t value;
};
inline constexpr std::array<PilotRankItem, 6> kPilotRankItems = {{
    {"Flyboy", 5},
    {"Aircraftman", 10},
    {"Pilot Officer", 19},
    {"Ace", 29},
    {"Lieutenant", 56},
    {"Ace", 84},
}};

// The rank the list shows for a stored value: "None" below 5.
std::string_view pilotRankName(double value);
// The first combo item whose name equals `shown` without regard to case; -1 for none ("None").
int pilotRankItem(std::string_view shown);

// A statistic's game address and its mirror's in the chosen version (the mirror 0 when none).
Addr statAddress(const StatRow& row);
Addr statMirrorAddress(const StatRow& row);

// The statistic as stored: a float as it is, an integer as an unsigned number (exact: a
// double holds every 32-bit integer). Through a handle somebody else opened.
double readStat(const GameMemory& game, const StatRow& row);
// Finds the game window, opens the game, reads and closes it: 0 when there is no game.
double StatValue(const StatRow& row);

// What the list shows for a value read, with the user's decimal separator.
std::string StatShownText(const StatRow& row, double value, char decimalSeparator);

// What a write stores: the bits of the value and how many of its low bytes.
struct StatStore {
  std::uint32_t bits = 0;
  std::size_t bytes = 4;
  bool operator==(const StatStore&) const = default;
};
// The text of the value edit converted as the statistic's type (the first "." or "," taken
// as the user's decimal separator), times the scale, limited to the maximum. A text that is
// no number, a negative number (no statistic can be negative), or a text with a character
// typing could not have entered (a paste: "2e1", "12abc") raises ui::LibraryError with the
// reason and stores nothing.
StatStore StatToStore(const StatRow& row, const std::string& text);
// Writes the value at the statistic's address, and at its mirror when it has one.
void writeStat(const GameMemory& game, const StatRow& row, const StatStore& value);

// The value edit's key filter: a typed character reaches the edit when it is "V" or a Ctrl
// key is down, else only digits and backspace, and for a float also "." and ",".
bool statKeyPasses(char32_t ch, bool isFloat, bool ctrlDown);

}  // namespace quarnel
