// The statistics table against its transcription (tests/unit/golden/stats_table.txt), and
// every statistic through the simulated game in both versions: a stored value in, the text
// the list shows out; a typed text in, the stored value out, with the caps, the refusals, the
// pilot ranking's two bytes and the mirrored basketball score.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/gameaccess.h"
#include "golden_table.h"
#include "game/gameaddrs.h"
#include "resources/statstable.h"
#include "resources/texts_lists.h"
#include "sim_fixture.h"
#include "tools/statsunit/statvalue.h"
#include "ui/convert.h"

namespace {

using quarnel::StatRow;

// --- The transcription ----------------------------------------------------------------------

struct Golden {
  int entry = 0, row = 0;
  std::string english, russian;
  std::uint32_t address = 0;
  char type = 0;  // 'S' or 'I'
  int scale = 0;
  std::int64_t max = 0;
  std::string shown;  // "%/10", "whole", "as is", "%", "rank"
};

// Strips one pair of surrounding double quotes, and only when both ends carry one. A single quote
// character, or a text quoted at one end only, comes back unchanged.
std::string unquoted(const std::string& text) {
  return text.size() >= 2 && text.front() == '"' && text.back() == '"'
             ? text.substr(1, text.size() - 2)
             : text;
}

const std::vector<Golden>& golden() {
  // Parsed once, on the first call, and kept for the rest of the run. A line without nine cells
  // fails through EXPECT_EQ and is skipped, so later rows move up and the entry check in
  // EveryRowMatchesTheTranscription reports the gap.
  static const std::vector<Golden> rows = [] {
    std::vector<Golden> out;
    for (const std::string& line : test::goldenLines("stats_table.txt")) {
      const std::vector<std::string> cells = test::goldenCells(line);
      EXPECT_EQ(cells.size(), 9u) << line;
      if (cells.size() != 9) continue;
      Golden g;
      g.entry = std::stoi(cells[0]);
      g.row = std::stoi(cells[1]);
      g.english = unquoted(cells[2]);
      g.russian = unquoted(cells[3]);
      // The address cell is hexadecimal; with base 16, stoul accepts it with or without a 0x
      // prefix.
      g.address = static_cast<std::uint32_t>(std::stoul(cells[4], nullptr, 16));
      // Only the first character of the type cell is kept, so the cell must not be empty.
      g.type = cells[5][0];
      g.scale = std::stoi(cells[6]);
      // A cap cell of "M" stands for 2147483647, the largest signed 32-bit value; any other cap
      // cell is read as a number.
      g.max = cells[7] == "M" ? 2147483647 : std::stoll(cells[7]);
      g.shown = cells[8];
      out.push_back(g);
    }
    return out;
  }();
  return rows;
}

// The category of each transcribed row: a new one starts at every row 0.
std::vector<int> goldenCategories() {
  std::vector<int> out;
  // Starts at -1 so that the first row 0 opens category 0; rows before any row 0 would be counted
  // as category -1.
  int category = -1;
  for (const Golden& g : golden()) {
    if (g.row == 0) ++category;
    out.push_back(category);
  }
  return out;
}

// Maps the enum to the spelling in the transcription's last column, so the two can be compared as
// text; "?" covers a value outside the five.
const char* shownName(quarnel::StatShown shown) {
  switch (shown) {
    case quarnel::StatShown::asIs: return "as is";
    case quarnel::StatShown::whole: return "whole";
    case quarnel::StatShown::tenths: return "%/10";
    case quarnel::StatShown::percent: return "%";
    case quarnel::StatShown::rank: return "rank";
  }
  return "?";
}

TEST(StatsTable, EveryRowMatchesTheTranscription) {
  // Besides the count, the loop requires the entry on transcription line i to be entry i of the
  // table.
  ASSERT_EQ(golden().size(), 118u);
  const std::vector<int> categories = goldenCategories();
  for (std::size_t i = 0; i < golden().size(); ++i) {
    const Golden& g = golden()[i];
    SCOPED_TRACE(g.english);
    ASSERT_EQ(g.entry, static_cast<int>(i));
    const StatRow& row = quarnel::statsTable[i];
    EXPECT_EQ(row.name.en, g.english);
    EXPECT_EQ(row.name.ru, g.russian);
    // The table holds a symbolic address that is resolved per version; the transcription holds the
    // 1.0 value.
    EXPECT_EQ(quarnel::addrsForVersion(false).at(row.address), g.address);
    EXPECT_EQ(row.type == quarnel::StatType::Single ? 'S' : 'I', g.type);
    EXPECT_EQ(row.scale, g.scale);
    EXPECT_EQ(row.max, g.max);
    EXPECT_EQ(shownName(row.shown), g.shown);
    // Where the list finds it: the category's first entry plus the row.
    EXPECT_EQ(quarnel::statAt(categories[i], g.row), &row);
    // Two bytes for the pilot ranking only; a mirror for the basketball score only.
    EXPECT_EQ(row.bytes, g.entry == 11 ? 2u : 4u);
    // 0 stands for "no mirror" on both sides, so a row must carry a mirror exactly when the
    // transcription expects one.
    EXPECT_EQ(row.mirror ? quarnel::addrsForVersion(false).at(*row.mirror) : 0u,
              g.entry == 109 ? 0xA4B768u : 0u);
  }
}

TEST(StatsTable, CategoriesAreTheRunsOfTheTableInTheComboOrder) {
  const std::vector<int> categories = goldenCategories();
  // Each first entry is the running sum of the counts before it: 21, 21+17=38, 38+13=51 and so on,
  // and 114+4=118 closes the table.
  const int firsts[] = {0, 21, 38, 51, 68, 75, 91, 114};
  const int counts[] = {21, 17, 13, 17, 7, 16, 23, 4};
  const char* names[] = {"Player", "Money", "Weapons", "Crimes", "Gangs", "Achievements",
                         "Missions", "Misc"};
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(names[c]);
    EXPECT_EQ(quarnel::StatsCategories[static_cast<std::size_t>(c)].en, names[c]);
    EXPECT_EQ(quarnel::statCategories[static_cast<std::size_t>(c)].first, firsts[c]);
    // Each category is counted two ways: by the length statsOf returns and by the transcribed rows
    // that goldenCategories assigned to it.
    EXPECT_EQ(static_cast<int>(quarnel::statsOf(c).size()), counts[c]);
    EXPECT_EQ(std::count(categories.begin(), categories.end(), c), counts[c]);
    // The first row past the category is none of it.
    EXPECT_EQ(quarnel::statAt(c, counts[c]), nullptr);
  }
  // Categories outside 0..7 yield an empty list, and negative indices yield nullptr.
  EXPECT_TRUE(quarnel::statsOf(8).empty());
  EXPECT_TRUE(quarnel::statsOf(-1).empty());
  EXPECT_EQ(quarnel::statAt(0, -1), nullptr);
  EXPECT_EQ(quarnel::statAt(-1, 0), nullptr);
}

// --- Every statistic through the game ---------------------------------------------------------

struct Refused {};
using Stored = std::variant<std::uint32_t, Refused>;  // the bits the game holds afterwards

// A raw stored bit pattern and the exact text the list must show for it.
struct ReadCase {
  std::uint32_t stored;
  std::string shown;
};
// A typed text and either the bits the game must hold after the store or Refused, which means
// nothing may be written.
struct WriteCase {
  std::string typed;
  Stored stored;
};

// Single values are compared by their raw float bits, so only an identical float passes.
std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// What the list shows and what typing stores, by the transcribed columns alone.
std::vector<ReadCase> readCases(const Golden& g) {
  const bool single = g.type == 'S';
  // Turns a value in the statistic's own terms into its stored bits: a float for Single rows, or
  // an integer truncated from the double otherwise.
  auto stored = [&](double v) {
    return single ? bitsOf(static_cast<float>(v)) : static_cast<std::uint32_t>(v);
  };
  // Tenths rows store ten times the percentage: 555 shows as 55.5%, and a whole result such as
  // 1000 drops its fraction and shows as 100%.
  if (g.shown == "%/10") {
    std::vector<ReadCase> cases = {
        {stored(555), "55.5%"}, {stored(1000), "100%"}, {stored(0), "0%"}, {stored(5), "0.5%"}};
    if (single) {
      // Rounded first, halves to even.
      cases.push_back({bitsOf(524.5f), "52.4%"});
      cases.push_back({bitsOf(525.5f), "52.6%"});
      cases.push_back({bitsOf(0.5f), "0%"});
    }
    return cases;
  }
  // Whole rows round the float with halves to even: 12.5 gives 12, 13.5 gives 14, and 1000.75
  // gives 1001.
  if (g.shown == "whole")
    return {{bitsOf(12.5f), "12"}, {bitsOf(13.5f), "14"}, {bitsOf(1000.75f), "1001"},
            {bitsOf(0.0f), "0"}};
  // These values are raw integers that do not pass through stored(), so they hold only for rows of
  // type I.
  if (g.shown == "%") return {{55, "55%"}, {100, "100%"}, {0, "0%"}};
  if (g.shown == "as is") {
    if (single) return {{bitsOf(1234.5f), "1234.5"}, {bitsOf(0.0f), "0"}, {bitsOf(1e6f), "1000000"}};
    // Integers exactly, however large.
    return {{4294967295u, "4294967295"}, {16777217u, "16777217"}, {123, "123"}, {0, "0"}};
  }
  // Rank rows get no read cases here; the PilotRank tests cover them.
  return {};  // the rank: its own cases below
}

std::vector<WriteCase> writeCases(const Golden& g) {
  const bool single = g.type == 'S';
  std::vector<WriteCase> cases;
  // Records the expected stored value after the cap, encoded the same way as in readCases.
  auto add = [&](const std::string& typed, double store) {
    cases.push_back({typed, single ? bitsOf(static_cast<float>(store))
                                   : static_cast<std::uint32_t>(store)});
  };
  // No statistic takes a negative number or a text that is none.
  cases.push_back({"-5", Refused{}});
  cases.push_back({"abc", Refused{}});
  cases.push_back({"", Refused{}});
  // Pasted texts that a conversion would take, but typing could not have entered: never a
  // number made of some of their characters, nor what the conversion makes of them.
  for (const char* pasted : {"2e1", " 12", "12 ", "+5", "$1F", "0x10", "12abc", "1 000", "-0"})
    cases.push_back({pasted, Refused{}});
  // Rank rows get only the refusals; their accepted values are checked in
  // PilotRankingReadsAndWritesTheTwoBytesBelowTimesDrowned.
  if (g.shown == "rank") return cases;
  // Scale-10 rows take a percentage and store tenths, capped at 1000: "55" stores 550, and
  // anything above 100, up to "999999999", stores 1000.
  if (g.scale == 10) {
    add("55", 550);
    add("100", 1000);
    add("101", 1000);
    add("2000", 1000);
    add("999999999", 1000);
    add("0", 0);
  } else if (g.max == 2147483647) {
    add("123", 123);
    add("999999999", 999999999);
    add("0", 0);
  } else {
    // Other rows are probed around their cap: max-1 and max store as typed, while max+1 and larger
    // store the cap.
    add(std::to_string(g.max - 1), static_cast<double>(g.max - 1));
    add(std::to_string(g.max), static_cast<double>(g.max));
    add(std::to_string(g.max + 1), static_cast<double>(g.max));
    add("999999999", static_cast<double>(g.max));
  }
  if (single) {
    // Either separator of a fraction.
    add("52.5", 52.5 * g.scale);
    add("52,5", 52.5 * g.scale);
  } else {
    // Integer rows refuse any fraction.
    cases.push_back({"52.5", Refused{}});
  }
  return cases;
}

class StatsGame : public test::SimTest<> {
 protected:
  // Clears sampMode and switches the tool's version before the simulated game starts in that same
  // version.
  void start(bool v101) {
    quarnel::sampMode = false;
    quarnel::ChangeVersion(v101);
    sim_->startGame(v101, false);
  }
  // Reads four bytes directly from the simulated memory, without going through the code under
  // test.
  std::uint32_t peek(quarnel::Addr address) {
    std::uint32_t value = 0;
    sim_->game()->memory->read(address, &value, sizeof value);
    return value;
  }
  // Writes four bytes into the simulated memory, the way the game itself would set them.
  void poke(quarnel::Addr address, std::uint32_t value) {
    sim_->game()->memory->poke(address, &value, sizeof value);
  }
  // The typed text stored as the editor's OK stores it; false when it was refused.
  static bool type(const StatRow& row, const std::string& text) {
    // StatToStore refuses a text by throwing ui::LibraryError. Only that exception is caught, so
    // any other one fails the test.
    quarnel::StatStore store;
    try {
      store = quarnel::StatToStore(row, text);
    } catch (const ui::LibraryError&) {
      return false;
    }
    // The game is looked up again without matching by title, and the store goes through writeStat
    // against the running simulation.
    auto game = quarnel::findAndOpenGame(quarnel::ByTitle::No);
    quarnel::writeStat(game, row, store);
    return true;
  }
};

// A pattern that no case stores, so a refused write, or a mirror left alone, shows up as the
// pattern still in place.
constexpr std::uint32_t kSentinel = 0xA5A5A5A5;

TEST_F(StatsGame, EveryStatisticShowsAndStoresInBothVersions) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    start(v101);
    // In 1.01 every statistic, and the mirror too, sits 0x2680 bytes after its 1.0 address.
    const std::uint32_t ofs = v101 ? 0x2680 : 0;
    const quarnel::Addr mirror = 0xA4B768 + ofs;
    for (const Golden& g : golden()) {
      SCOPED_TRACE(g.english);
      const StatRow& row = quarnel::statsTable[static_cast<std::size_t>(g.entry)];
      const quarnel::Addr at = g.address + ofs;
      for (const ReadCase& c : readCases(g)) {
        // Each read case pokes the raw bits and reads them back through StatValue and
        // StatShownText, with '.' as the separator.
        poke(at, c.stored);
        EXPECT_EQ(quarnel::StatShownText(row, quarnel::StatValue(row), '.'), c.shown)
            << "stored 0x" << std::hex << c.stored;
      }
      for (const WriteCase& c : writeCases(g)) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        // Both the statistic and the mirror are reset before each case, so a stale value from the
        // previous case cannot pass for a write.
        poke(at, kSentinel);
        poke(mirror, kSentinel);
        const bool written = type(row, c.typed);
        if (std::holds_alternative<Refused>(c.stored)) {
          EXPECT_FALSE(written);
          EXPECT_EQ(peek(at), kSentinel);
          continue;
        }
        EXPECT_TRUE(written);
        EXPECT_EQ(peek(at), std::get<std::uint32_t>(c.stored));
        // Only entry 109 also writes the mirror; for every other row the mirror must still hold
        // the sentinel.
        EXPECT_EQ(peek(mirror), g.entry == 109 ? std::get<std::uint32_t>(c.stored) : kSentinel);
      }
    }
  }
}

TEST_F(StatsGame, WithoutTheGameEveryStatisticReadsAsZero) {
  // With no game started, StatValue yields 0 for every row, yet the text shown for zero still
  // depends on the row's kind.
  for (const StatRow& row : quarnel::statsTable) EXPECT_EQ(quarnel::StatValue(row), 0.0);
  EXPECT_EQ(quarnel::StatShownText(quarnel::statsTable[3], 0, '.'), "0%");
  EXPECT_EQ(quarnel::StatShownText(quarnel::statsTable[11], 0, '.'), "None");
}

TEST_F(StatsGame, TheUsersDecimalSeparatorIsShownAndEitherIsTyped) {
  start(false);
  sim_->setDecimalSeparator(',');
  const StatRow& fat = quarnel::statsTable[0];
  // With ',' as the user's separator, both separators are still accepted; the scale-10 row 0
  // stores 52.5 as 525.
  EXPECT_EQ(quarnel::StatToStore(fat, "52.5").bits, bitsOf(525.0f));
  EXPECT_EQ(quarnel::StatToStore(fat, "52,5").bits, bitsOf(525.0f));
  EXPECT_EQ(quarnel::StatShownText(fat, 525.0, ','), "52,5%");
  // Entry 21 keeps its fraction when shown, with the separator swapped.
  EXPECT_EQ(quarnel::StatShownText(quarnel::statsTable[21], 0.25, ','), "0,25");
}

// --- The pilot ranking ----------------------------------------------------------------------

TEST(PilotRank, ShownNameByStoredValue) {
  // The bands are: below 5 None, 5–8 Flyboy, 9–17 Aircraftman, 18–27 Pilot officer, 28–54 Ace,
  // 55–82 Lieutenant, and from 83 up to 65535, the largest two-byte value, Ace again.
  const struct {
    double stored;
    const char* shown;
  } cases[] = {
      {0, "None"},   {4, "None"},        {5, "Flyboy"},        {8, "Flyboy"},
      {9, "Aircraftman"}, {17, "Aircraftman"}, {18, "Pilot officer"}, {27, "Pilot officer"},
      {28, "Ace"},   {54, "Ace"},        {55, "Lieutenant"},   {82, "Lieutenant"},
      {83, "Ace"},   {90, "Ace"},        {65535, "Ace"},
  };
  for (const auto& c : cases) EXPECT_EQ(quarnel::pilotRankName(c.stored), c.shown) << c.stored;
}

TEST(PilotRank, ComboItemsAndTheFirstItemOfTheShownName) {
  const struct {
    const char* name;
    std::uint32_t value;
  } items[] = {{"Flyboy", 5},   {"Aircraftman", 10}, {"Pilot Officer", 19},
               {"Ace", 29},     {"Lieutenant", 56},  {"Ace", 84}};
  // Each item's value falls inside its band, so selecting an item and reading it back gives its
  // name; 84 lands in the second Ace band.
  ASSERT_EQ(quarnel::kPilotRankItems.size(), std::size(items));
  for (std::size_t i = 0; i < std::size(items); ++i) {
    EXPECT_EQ(quarnel::kPilotRankItems[i].name, items[i].name);
    EXPECT_EQ(quarnel::kPilotRankItems[i].value, items[i].value);
  }
  // Without regard to case; the first "Ace"; "None" selects nothing.
  EXPECT_EQ(quarnel::pilotRankItem("Pilot officer"), 2);
  EXPECT_EQ(quarnel::pilotRankItem("Ace"), 3);
  EXPECT_EQ(quarnel::pilotRankItem("flyboy"), 0);
  // -1 means no item is selected.
  EXPECT_EQ(quarnel::pilotRankItem("None"), -1);
}

TEST_F(StatsGame, PilotRankingReadsAndWritesTheTwoBytesBelowTimesDrowned) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    start(v101);
    const std::uint32_t ofs = v101 ? 0x2680 : 0;
    const StatRow& rank = quarnel::statsTable[11];
    const StatRow& drowned = quarnel::statsTable[12];
    // The rank's two bytes lie directly below the drowned count.
    const quarnel::Addr rankAt = 0xB790C6 + ofs, drownedAt = 0xB790C8 + ofs;
    // Drowned once, rank 2: four bytes would read 65538, an "Ace".
    poke(rankAt - 2, 0x00020000);
    poke(drownedAt, 1);
    EXPECT_EQ(quarnel::StatShownText(rank, quarnel::StatValue(rank), '.'), "None");
    EXPECT_EQ(quarnel::StatShownText(drowned, quarnel::StatValue(drowned), '.'), "1");

    poke(drownedAt, 0x12345678);
    // "84" comes back as 83, so typed values are limited to 83 for this row.
    for (const auto& [typed, stored] : {std::pair{"84", 83u}, {"29", 29u}, {"5", 5u}, {"0", 0u}}) {
      SCOPED_TRACE(typed);
      ASSERT_TRUE(type(rank, typed));
      // Only the low two bytes belong to the rank; the drowned count set above must survive every
      // write.
      EXPECT_EQ(peek(rankAt) & 0xFFFF, stored);
      EXPECT_EQ(peek(drownedAt), 0x12345678u);  // untouched
      EXPECT_EQ(quarnel::StatValue(rank), stored);
    }
  }
}

// --- The value edit's filter ------------------------------------------------------------------

TEST(StatsKeyFilter, TypedCharactersByKindOfStatistic) {
  const struct {
    char32_t ch;
    // Digits, backspace and 'V' pass for integer rows; '.' and ',' pass only when isFloat is set;
    // '-', 'v', 'e', a space and a Cyrillic letter are stopped; the ctrl cases here pass.
    bool isFloat, ctrl, passes;
  } cases[] = {
      {U'0', false, false, true},  {U'9', false, false, true},  {U'\b', false, false, true},
      {U'V', false, false, true},  {U'.', false, false, false}, {U',', false, false, false},
      {U'.', true, false, true},   {U',', true, false, true},   {U'-', true, false, false},
      {U'-', false, false, false}, {U'v', false, false, false}, {U'e', true, false, false},
      {U' ', true, false, false},  {U'Ж', true, false, false},  {U'a', false, true, true},
      {U'\x16', false, true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(quarnel::statKeyPasses(c.ch, c.isFloat, c.ctrl), c.passes)
        << static_cast<std::uint32_t>(c.ch) << " float " << c.isFloat << " ctrl " << c.ctrl;
}

}  // namespace
