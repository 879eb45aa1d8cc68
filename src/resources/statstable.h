// The game's statistics that the statistics editor shows and writes: 118 rows in eight
// categories, each with its names, its game address (a row of the address table), how it is
// stored, the scale between the number the user
// sees and the number the game stores, the largest value a write stores, and how the list
// shows it. The table order is the order of the lists; a category is a run of rows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/gameaddrs.h"
#include "resources/texts_windows.h"

namespace quarnel {

enum class StatType : std::uint8_t {
  Single,   // a 4-byte float
  Integer,  // a 32-bit integer, read as unsigned
};

enum class StatShown : std::uint8_t {
  asIs,     // the number in the user's format
  whole,    // rounded to a whole number, halves to even
  tenths,   // rounded, divided by 10, then "%": a stored 0..1000 shows as 0..100%
  percent,  // the number, then "%"
  rank,     // the pilot rank's name
};

// The maximum of the statistics without a limit of their own.
inline constexpr std::int32_t kStatMaxAny = 2147483647;

struct StatRow {
  TextPair name;
  VersionedAddr address;
  StatType type = StatType::Integer;
  std::int32_t scale = 1;
  std::int32_t max = kStatMaxAny;
  StatShown shown = StatShown::asIs;
  // The pilot ranking takes the two bytes below "Times drowned", which its four would
  // overlap; every other statistic four.
  std::uint8_t bytes = 4;
  // A second place the game keeps the same value in, written with it.
  std::optional<VersionedAddr> mirror;
};

// A category: its rows are statsTable[first, first + count).
struct StatCategory {
  int first = 0;
  int count = 0;
};

inline constexpr int kStatCount = 118;
extern const std::array<StatRow, kStatCount> statsTable;
// In the order of StatsCategories (the category combo's items).
extern const std::array<StatCategory, 8> statCategories;

// The rows of category `category` (0..7); none for any other number.
std::span<const StatRow> statsOf(int category);
// The row at `row` of category `category`, or null outside the category.
const StatRow* statAt(int category, int row);

}  // namespace quarnel
