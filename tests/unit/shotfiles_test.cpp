// The names of screenshots and replay copies, the time text of a copy, and the cursor of the
// next and previous replay rows.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "dispatcher/shotfiles.h"

namespace {

using quarnel::ReplayStep;

// Each case traces a stamp: {2026, 3, 5, 7, 4, 9, 37} gives "5.3.2026 7-04-09-37", so day, month,
// hour and milliseconds carry no leading zero, minutes and seconds take two digits, and the year
// is padded to four.
TEST(ShotFiles, StampIsDayMonthYearThenHourMinutesSecondsMilliseconds) {
  struct Case {
    plat::LocalTime t;
    const char* stamp;
  };
  const Case cases[] = {
      {{2026, 3, 5, 7, 4, 9, 37}, "5.3.2026 7-04-09-37"},
      {{1999, 12, 31, 23, 59, 59, 999}, "31.12.1999 23-59-59-999"},
      {{2026, 1, 1, 0, 0, 0, 0}, "1.1.2026 0-00-00-0"},
      {{2026, 10, 10, 12, 30, 5, 100}, "10.10.2026 12-30-05-100"},
      {{987, 6, 7, 8, 9, 10, 5}, "7.6.0987 8-09-10-5"},  // yyyy: four digits
  };
  for (const Case& c : cases) EXPECT_EQ(quarnel::shotStamp(c.t), c.stamp);
}

TEST(ShotFiles, ScreenshotNameFromAFixedClock) {
  plat::LocalTime now{2026, 3, 5, 7, 4, 9, 37};
  // The clock captures now by reference, so changing now changes what every later clock() call
  // returns.
  const quarnel::Clock clock = [&] { return now; };
  EXPECT_EQ(quarnel::screenshotName(quarnel::shotStamp(clock()), true),
            "Screenshot 5.3.2026 7-04-09-37.jpg");
  EXPECT_EQ(quarnel::screenshotName(quarnel::shotStamp(clock()), false),
            "Screenshot 5.3.2026 7-04-09-37.bmp");
  // A second shot in the same second is told apart by its milliseconds.
  const std::string first = quarnel::screenshotName(quarnel::shotStamp(clock()), true);
  // Only the milliseconds change, and they stand unpadded at the end of the stamp, so 237 gives
  // "...-09-237".
  now.millisecond = 237;
  const std::string second = quarnel::screenshotName(quarnel::shotStamp(clock()), true);
  EXPECT_EQ(second, "Screenshot 5.3.2026 7-04-09-237.jpg");
  EXPECT_NE(first, second);
}

TEST(ShotFiles, ReplayNamesAndTheGamesReplay) {
  // The copy number follows "replay" with no padding, whatever its number of digits.
  EXPECT_EQ(quarnel::replayCopyName(1), "replay1.rep");
  EXPECT_EQ(quarnel::replayCopyName(10), "replay10.rep");
  EXPECT_EQ(quarnel::replayCopyName(123), "replay123.rep");
  EXPECT_STREQ(quarnel::kGameReplay, "GTA San Andreas User Files\\replay.rep");
  EXPECT_STREQ(quarnel::kReplayMask, "*.rep");
}

TEST(ShotFiles, ReplayTimeHasTwoDigitDayMonthMinutesSecondsAndTheTimeSeparator) {
  // Unlike shotStamp, day and month get two digits here while the hour stays unpadded; the
  // separator goes only between the time fields, and the date keeps its dots.
  EXPECT_EQ(quarnel::replayTimeText({2026, 3, 5, 7, 4, 9, 37}, ':'), "05.03.2026 7:04:09");
  EXPECT_EQ(quarnel::replayTimeText({2026, 12, 14, 23, 59, 0, 0}, '.'), "14.12.2026 23.59.00");
}

// A three-way compare for the sort and the cursor. Letters are lowered as unsigned char, because
// std::tolower on a negative char is undefined. The result is the difference of the first unequal
// lowered pair; where one name is a prefix of the other, the shorter comes first. For
// "replay1.rep" against "Replay10.rep", '.' (46) minus '0' (48) is negative.
int ignoringCase(const std::string& a, const std::string& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x - y;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

TEST(ShotFiles, NamesSortInTheUsersOrderIgnoringCase) {
  std::vector<std::string> names = {"replay2.rep", "Replay10.rep", "replay1.rep", "A.rep", "b.rep"};
  quarnel::sortNames(names, ignoringCase);
  // The order is by characters, not numbers: "Replay10.rep" precedes "replay2.rep" because '1'
  // sorts below '2'.
  EXPECT_EQ(names, (std::vector<std::string>{"A.rep", "b.rep", "replay1.rep", "Replay10.rep",
                                             "replay2.rep"}));
}

TEST(ShotFiles, ReplayCursorStepsAndWrapsRound) {
  const std::vector<std::string> three = {"replay1.rep", "replay2.rep", "replay3.rep"};
  const std::vector<std::string> one = {"replay7.rep"};
  struct Case {
    const std::vector<std::string>* names;
    const char* current;
    ReplayStep step;
    const char* chosen;
  };
  // An empty current name, or one missing from the list, starts again at the first name in either
  // direction. A list of one always returns its only name.
  const Case cases[] = {
      // Nothing selected yet: the first name, in both directions.
      {&three, "", ReplayStep::Next, "replay1.rep"},
      {&three, "", ReplayStep::Previous, "replay1.rep"},
      {&three, "replay1.rep", ReplayStep::Next, "replay2.rep"},
      {&three, "replay2.rep", ReplayStep::Next, "replay3.rep"},
      {&three, "replay3.rep", ReplayStep::Next, "replay1.rep"},  // wraps to the first
      {&three, "replay3.rep", ReplayStep::Previous, "replay2.rep"},
      {&three, "replay2.rep", ReplayStep::Previous, "replay1.rep"},
      {&three, "replay1.rep", ReplayStep::Previous, "replay3.rep"},  // wraps to the last
      // The selected copy was deleted: start again from the first.
      {&three, "replay9.rep", ReplayStep::Next, "replay1.rep"},
      {&three, "replay9.rep", ReplayStep::Previous, "replay1.rep"},
      // The selection is found whatever the case of its letters.
      {&three, "REPLAY2.REP", ReplayStep::Next, "replay3.rep"},
      {&three, "Replay2.rep", ReplayStep::Previous, "replay1.rep"},
      {&one, "replay7.rep", ReplayStep::Next, "replay7.rep"},
      {&one, "replay7.rep", ReplayStep::Previous, "replay7.rep"},
      {&one, "", ReplayStep::Previous, "replay7.rep"},
  };
  for (const Case& c : cases) {
    // The trace names the current name and the direction, since every case shares one expectation
    // line.
    SCOPED_TRACE(std::string(c.current) + (c.step == ReplayStep::Next ? " next" : " previous"));
    EXPECT_EQ(quarnel::stepReplay(*c.names, c.current, c.step, ignoringCase), c.chosen);
  }
  // With no names at all, the result is empty whatever was selected.
  EXPECT_EQ(quarnel::stepReplay({}, "replay1.rep", ReplayStep::Next, ignoringCase), "");
}

}  // namespace
