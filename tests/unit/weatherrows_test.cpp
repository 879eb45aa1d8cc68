// The weather and clock rows: the seven weather rows, the next and previous weather round the
// ends with and without applying it, a list without a selection, the hour carried past
// midnight both ways, and the values the continuous effects hold kept in step.
#include <gtest/gtest.h>

#include "dispatcher/weather.h"
#include "info/panelvalues.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

// The fixture for these tests: list() reaches a row's combo box, and weatherWrites() builds the
// exact write log a weather change is expected to produce.
class WeatherRows : public WorldRowsTest {
 protected:
  ui::ComboBox& list(int slot) { return infofrm->row(slot).combo(); }
  // The two weather words of the version, in the order the rows write them.
  static Log weatherWrites(std::uint32_t id, bool v101) {
    // The 1.01 game keeps both weather words 0x27C0 higher, so for id 5 a 1.01 press is expected
    // to write 5 to 0xC83AE0 and then to 0xC83ADC, in that order.
    const Addr ofs = v101 ? 0x27C0 : 0;
    return {W(0xC81320 + ofs, id), W(0xC8131C + ofs, id)};
  }
};

TEST_F(WeatherRows, EachWeatherRowSetsTheWeatherOfItsList) {
  struct Row {
    int slot, id;
    const char* message;
  } const rows[] = {{97, 0, "Weather #1"},   {98, 13, "Weather #2"}, {99, 45, "Weather #3"},
                    {100, 7, "Weather #4"},  {101, 21, "Weather #5"}, {102, 30, "Weather #6"},
                    {103, 44, "Weather #7"}};
  for (bool v101 : {false, true}) {
    startGame(v101);
    for (const Row& r : rows) {
      SCOPED_TRACE(std::to_string(r.slot) + (v101 ? " (1.01)" : " (1.0)"));
      // Every list is first set to an id no row in the table uses: 45, or 44 for the row whose id
      // is 45. A row that read a neighbour's list would then write the wrong id and fail.
      for (const Row& other : rows) list(other.slot).setItemIndex(other.id == 45 ? 44 : 45);
      list(r.slot).setItemIndex(r.id);
      const Outcome o = press(r.slot);
      EXPECT_EQ(o.writes, weatherWrites(r.id, v101));
      EXPECT_EQ(o.message, r.message);
      // weatherValue has to follow the id that was written, because the continuous effects rewrite
      // the weather from it.
      EXPECT_EQ(weatherValue, r.id);
    }
  }
}

TEST_F(WeatherRows, AListWithoutASelectionSetsNoWeather) {
  weatherValue = 9;
  list(99).setItemIndex(-1);
  const Outcome o = press(99);
  EXPECT_EQ(o.writes, Log{});
  EXPECT_FALSE(o.shown);
  EXPECT_EQ(weatherValue, 9);
  // The ids just past each end (46 and -1) are refused. Together with the 0 and 45 accepted
  // elsewhere, this pins the valid range to 0..45.
  EXPECT_FALSE(SetWeather(46));
  EXPECT_FALSE(SetWeather(-1));
  // press() already drained the log, so this shows the two refused SetWeather calls wrote nothing.
  EXPECT_EQ(log(), Log{});
}

TEST_F(WeatherRows, NextAndPreviousGoRoundTheEndsOfTheSeventhList) {
  // With the box checked, each step of next or previous also applies the new weather at once.
  infofrm->chweathCheck->setChecked(true);
  struct Step {
    int from, slot, to;
    const char* message;
  } const steps[] = {{45, 313, 0, "Next Weather (0)"},      {0, 314, 45, "Previous Weather (45)"},
                     {17, 313, 18, "Next Weather (18)"},    {17, 314, 16, "Previous Weather (16)"},
                     {-1, 313, 0, "Next Weather (0)"},      {-1, 314, 45, "Previous Weather (45)"},
                     {44, 313, 45, "Next Weather (45)"},    {1, 314, 0, "Previous Weather (0)"}};
  // The ends wrap: next from 45 gives 0, and previous from 0 gives 45. A list with no selection
  // (-1) starts from the nearest end, so next gives 0 and previous gives 45.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.message);
    list(103).setItemIndex(s.from);
    const Outcome o = press(s.slot);
    EXPECT_EQ(list(103).itemIndex(), s.to);
    // startGame is never called here, so the writes are expected at the 1.0 addresses.
    EXPECT_EQ(o.writes, weatherWrites(static_cast<std::uint32_t>(s.to), false));
    EXPECT_EQ(o.message, s.message);
    EXPECT_EQ(weatherValue, s.to);
  }
}

TEST_F(WeatherRows, WithoutApplyingTheListStepsAndTheWeatherStaysTillRow103) {
  // Unchecked, the list still steps and the message still shows, but nothing reaches the game
  // until row 103 is pressed.
  infofrm->chweathCheck->setChecked(false);
  weatherValue = 3;
  list(103).setItemIndex(10);
  Outcome o = press(313);
  EXPECT_EQ(list(103).itemIndex(), 11);
  EXPECT_EQ(o.writes, Log{});
  EXPECT_EQ(o.message, "Next Weather (11)");
  EXPECT_EQ(weatherValue, 3);
  o = press(103);
  EXPECT_EQ(o.writes, weatherWrites(11, false));
  EXPECT_EQ(weatherValue, 11);
}

TEST_F(WeatherRows, ALockedWeatherFollowsTheRows) {
  // With the freeze on, the continuous effects timer must keep rewriting the id the row last set
  // (8), not a value it captured earlier.
  weatherFreeze = true;
  list(98).setItemIndex(8);
  press(98);
  mainfrm->Timer5.setEnabled(true);
  wait(50);
  EXPECT_TRUE(has(log(), W(0xC81320, std::int32_t{8})));
  mainfrm->Timer5.setEnabled(false);
}

// --- The clock ------------------------------------------------------------------------------------

struct HourCase {
  const char* what;
  int slot;
  std::uint8_t hour, day;
  std::uint32_t days;
  std::uint8_t hourAfter;
  // The hour case fields: daysAfter is only compared when dayAfter is set.
  std::optional<std::uint8_t> dayAfter;  // nothing: neither the day nor the days passed written
  std::uint32_t daysAfter;
};

// Going forward from 23:00 gives hour 0, the day plus one, and one more day passed. A day of 7 or
// one past 7 restarts at 1. Going back from 0:00 gives 23, with day 1 turning into 7, and a
// days-passed count of 0 stays at 0 instead of going negative.
const HourCase kHourCases[] = {
    {"10:00 on", 294, 10, 3, 40, 11, std::nullopt, 0},
    {"23:00 of day 7 on", 294, 23, 7, 40, 0, 1, 41},
    {"23:00 of day 3 on", 294, 23, 3, 40, 0, 4, 41},
    {"a day past 7 starts the week", 294, 23, 9, 0, 0, 1, 1},
    {"10:00 back", 295, 10, 3, 40, 9, std::nullopt, 0},
    {"0:00 of day 1 back", 295, 0, 1, 40, 23, 7, 39},
    {"0:00 of day 5 back", 295, 0, 5, 40, 23, 4, 39},
    {"no day passed yet stays 0", 295, 0, 1, 0, 23, 7, 0},
};

TEST_F(WeatherRows, TheHourCarriesTheDayAndTheDaysPassedPastMidnight) {
  for (bool v101 : {false, true}) {
    startGame(v101);
    // The clock's bytes sit 0x2680 higher in 1.01. This offset is separate from the 0x27C0 the
    // weather words use.
    const Addr ofs = v101 ? 0x2680 : 0;
    const Addr hourAt = 0xB70153 + ofs, dayAt = 0xB7014E + ofs, daysAt = 0xB79038 + ofs;
    for (const HourCase& c : kHourCases) {
      SCOPED_TRACE(std::string(c.what) + (v101 ? " (1.01)" : " (1.0)"));
      poke(hourAt, c.hour);
      poke(dayAt, c.day);
      poke(daysAt, c.days);
      poke(0xB70152 + ofs, std::uint8_t{33});  // the minute
      // 99 is not a valid hour, so the check below fails unless the press stored the new hour.
      clockHour = 99;
      const Outcome o = press(c.slot);
      Log expected;
      // The Log is compared in order: the day and the days passed come before the hour.
      if (c.dayAfter) expected = {W(dayAt, *c.dayAfter), W(daysAt, c.daysAfter)};
      expected.push_back(W(hourAt, c.hourAfter));
      EXPECT_EQ(o.writes, expected);
      EXPECT_FALSE(o.shown);
      EXPECT_EQ(clockHour, c.hourAfter);
      // The minute must survive the press untouched, because only the hour, the day and the days
      // passed are written.
      EXPECT_EQ(peek<std::uint8_t>(0xB70152 + ofs), 33);
    }
  }
}

TEST_F(WeatherRows, AClockThatCannotBeReadStaysAsItIs) {
  poke(0xB70153, std::uint8_t{23});
  clockHour = 5;
  {
    // At 23:00 a forward step would need the days passed. When that read fails, the press writes
    // nothing, not even the hour.
    ReadFailsAt failing(*sim_, 0xB79038);  // the days passed
    const Outcome o = press(294);
    EXPECT_EQ(o.writes, Log{});
  }
  EXPECT_EQ(clockHour, 5);
  {
    // Going back fails the same way when the hour itself cannot be read.
    ReadFailsAt failing(*sim_, 0xB70153);
    EXPECT_EQ(press(295).writes, Log{});
  }
}

TEST_F(WeatherRows, AFrozenClockKeepsTheNewHour) {
  // A frozen clock is held at clockDay and clockMinute, together with whatever hour the last press
  // produced.
  clockFreeze = true;
  clockDay = 2;
  clockMinute = 15;
  poke(0xB70153, std::uint8_t{6});
  press(294);
  mainfrm->Timer5.setEnabled(true);
  wait(50);
  const Log tick = log();
  // 6:00 plus one hour is 7, which the timer keeps writing after the press.
  EXPECT_TRUE(has(tick, W(0xB70153, std::uint8_t{7})));
  EXPECT_TRUE(has(tick, W(0xB7014E, std::uint8_t{2})));
  EXPECT_TRUE(has(tick, W(0xB70152, std::uint8_t{15})));
  mainfrm->Timer5.setEnabled(false);
}

}  // namespace
}  // namespace quarnel::test
