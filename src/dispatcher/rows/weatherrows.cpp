// The rows of the section "Weather, Clock" that set the game's weather or move its clock (its
// toggle and code rows are cheatcoderows.cpp's): the seven weather rows, each setting the
// weather chosen in its list; the next and previous weather of the seventh list, set at once
// while "Automatically to Apply Weather" is checked; and the clock one hour on or back, the
// day of the week and the days passed carried past midnight. The continuous effects hold the
// weather and the hour set here while the weather lock or the clock freeze is on.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dispatcher/chain.h"
#include "dispatcher/weather.h"
#include "game/gameaccess.h"
#include "info/info.h"
#include "info/panelvalues.h"
#include "main/main.h"

namespace quarnel {

namespace {

struct WeatherRow {
  std::uint16_t slot = 0;
  std::string_view message;
};

// The weather rows in panel order: row n sets the weather of the n-th weather list.
constexpr WeatherRow kWeatherRows[] = {
    {97, "Weather #1"},  {98, "Weather #2"},  {99, "Weather #3"},  {100, "Weather #4"},
    {101, "Weather #5"}, {102, "Weather #6"}, {103, "Weather #7"},
};
// The row whose list the next and previous rows step.
constexpr std::uint16_t kSteppedWeatherSlot = 103;

ui::ComboBox& weatherList(std::uint16_t slot) { return infofrm->row(slot).combo(); }

void show(RowCall& call, const std::string& text) { call.main.ShowText(text); }

// A list without a selection sets no weather and shows nothing.
void weatherRow(RowCall& call) {
  const WeatherRow& row = *std::ranges::find(kWeatherRows, call.row.slot, &WeatherRow::slot);
  if (SetWeather(weatherList(row.slot).itemIndex())) show(call, std::string(row.message));
}

// The seventh list one weather on or back, round the ends; from no selection the first or the
// last weather.
void stepWeather(RowCall& call, int id, std::string_view message) {
  weatherList(kSteppedWeatherSlot).setItemIndex(id);
  if (infofrm->chweathCheck->checked()) SetWeather(weatherList(kSteppedWeatherSlot).itemIndex());
  show(call, std::string(message) + std::to_string(id) + ")");
}

void nextWeather(RowCall& call) {
  const int w = weatherList(kSteppedWeatherSlot).itemIndex();
  stepWeather(call, w < kLastWeather ? w + 1 : kFirstWeather, "Next Weather (");
}

void previousWeather(RowCall& call) {
  const int w = weatherList(kSteppedWeatherSlot).itemIndex();
  stepWeather(call, w > kFirstWeather ? w - 1 : kLastWeather, "Previous Weather (");
}

// --- The clock -----------------------------------------------------------------------------------

constexpr std::uint8_t kLastHour = 23;
constexpr std::uint8_t kFirstDay = 1, kLastDay = 7;  // Sunday .. Saturday

// The clock as the hour rows read it: the hour, and past midnight also the day of the week
// and the days passed.
struct Clock {
  std::uint8_t hour = 0;
  std::uint8_t day = 0;
  std::uint32_t daysPassed = 0;
};

// Everything the step needs is read before anything is written: a value that cannot be read
// leaves the whole clock as it is.
void shiftHour(bool forward) {
  GameHandle game = openGame();
  const Addr hourAt = gameAddrs.at(fixed::clockHourAddr);
  const Addr dayAt = gameAddrs.at(fixed::clockDayAddr);
  const Addr daysAt = gameAddrs.at(fixed::daysPassedAddr);
  Clock clock;
  if (!game.readInto(hourAt, clock.hour)) return;
  const bool carries = forward ? clock.hour >= kLastHour : clock.hour == 0;
  if (carries && !(game.readInto(dayAt, clock.day) && game.readInto(daysAt, clock.daysPassed)))
    return;
  if (!carries) {
    clock.hour = forward ? clock.hour + 1 : clock.hour - 1;
  } else if (forward) {
    clock.hour = 0;
    game.write(dayAt, static_cast<std::uint8_t>(clock.day < kLastDay ? clock.day + 1 : kFirstDay));
    game.write(daysAt, clock.daysPassed + 1);
  } else {
    clock.hour = kLastHour;
    game.write(dayAt, static_cast<std::uint8_t>(clock.day > kFirstDay ? clock.day - 1 : kLastDay));
    game.write(daysAt, clock.daysPassed > 0 ? clock.daysPassed - 1 : 0);
  }
  clockHour = clock.hour;
  game.write(hourAt, clock.hour);
}

void hourForward(RowCall&) { shiftHour(true); }
void hourBack(RowCall&) { shiftHour(false); }

constexpr std::size_t kActionCount = std::size(kWeatherRows) + 4;

constexpr std::array<RowActionEntry, kActionCount> kActions = [] {
  std::array<RowActionEntry, kActionCount> actions{};
  std::size_t n = 0;
  for (const WeatherRow& row : kWeatherRows) actions[n++] = {row.slot, weatherRow};
  actions[n++] = {313, nextWeather};
  actions[n++] = {314, previousWeather};
  actions[n++] = {294, hourForward};
  actions[n++] = {295, hourBack};
  return actions;
}();

}  // namespace

QUARNEL_ROW_TABLE(weatherrows, kActions);

}  // namespace quarnel
