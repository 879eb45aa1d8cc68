// The rows of the section "Missions, Submissions" that write the game's mission variables
// themselves (its toggle rows are cheatcoderows.cpp's): the schools completed, fixed values
// written on a mission (some only in the vehicles of the job), scores raised by the amount of
// the row's spin edit, and the firefighter's level, which the continuous effects go on
// holding for a while.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ranges>
#include <vector>
#include <span>
#include <string>
#include <string_view>

#include "dispatcher/chain.h"
#include "dispatcher/effects.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "info/info.h"
#include "main/main.h"

namespace quarnel {

namespace {

namespace f = fixed;

// --- Fixed writes ---------------------------------------------------------------------------

enum class Width : std::uint8_t { dword, byte };

// One value written to `count` places `step` bytes apart from `at` on; or, through a pointer,
// to a field of the object that the pointer at `at` names.
struct Fill {
  VersionedAddr at;
  std::int32_t value = 0;
  Width width = Width::dword;
  std::uint8_t count = 1;
  std::uint8_t step = 4;
  bool throughPointer = false;
  std::uint32_t field = 0;  // throughPointer: the offset in the object
};

constexpr Fill dword(VersionedAddr at, std::int32_t value, std::uint8_t count = 1) {
  return {at, value, Width::dword, count};
}
constexpr Fill byte(VersionedAddr at, std::int32_t value, std::uint8_t count = 1) {
  return {at, value, Width::byte, count};
}
constexpr Fill intoObject(VersionedAddr pointer, std::uint32_t field, std::int32_t value) {
  return {pointer, value, Width::dword, 1, 4, true, field};
}

// What a row does when no mission runs.
enum class Mission : std::uint8_t {
  any,      // no condition
  silent,   // nothing at all
  message,  // "Not in Mission!"
};
constexpr std::string_view kNotInMission = "Not in Mission!";

struct FixedRow {
  std::uint16_t slot = 0;
  bool lookAgain = false;  // looks the game window up again first; gone: nothing at all
  Mission mission = Mission::any;
  std::span<const std::uint16_t> models;  // the player's vehicle must be one of them
  std::span<const Fill> writes;
  std::string_view message;
  bool closeFirst = false;  // the handle is closed before the message
};

constexpr Fill kDrivingSchool[] = {
    dword(f::drivingSchoolScores[0], 100),  dword(f::drivingSchoolScores[1], 100),
    dword(f::drivingSchoolScores[2], 100),  dword(f::drivingSchoolScores[3], 100),
    dword(f::drivingSchoolScores[4], 100),  dword(f::drivingSchoolScores[5], 100),
    dword(f::drivingSchoolScores[6], 100),  dword(f::drivingSchoolScores[7], 100),
    dword(f::drivingSchoolScores[8], 100),  dword(f::drivingSchoolScores[9], 100),
    dword(f::drivingSchoolScores[10], 100), dword(f::drivingSchoolScores[11], 100),
    byte(f::drivingSchoolDoneAddr, 16),
};
constexpr Fill kBikeSchool[] = {
    dword(f::bikeSchoolScoresAddr, 100, 6),
    dword(f::bikeSchoolMedalsAddr, 1, 19),
    byte(f::bikeSchoolDoneAddr, 6),
};
constexpr Fill kFlyingSchool[] = {
    dword(f::flyingSchoolScoresAddr, 100, 10),
    byte(f::flyingSchoolDoneAddr, 12),
};
constexpr Fill kBoatSchool[] = {
    byte(f::boatSchoolDoneAddr, 5),
    dword(f::boatSchoolTimesAddr, 9700),
    dword(f::boatSchoolTimesAddr + 4, 32000),
    dword(f::boatSchoolTimesAddr + 8, 79000),
    dword(f::boatSchoolTimesAddr + 12, 67),
    dword(f::boatSchoolTimesAddr + 16, 130000),
    byte(f::boatSchoolMedalsAddr, 1, 15),
};
constexpr Fill kFreight[] = {dword(f::freightLevelAddr, 2), dword(f::freightValueAddr, 4)};
constexpr Fill kTruck[] = {dword(f::truckLevelAddr, 7), dword(f::truckPassedStatAddr, 7)};
constexpr Fill kQuarry[] = {dword(f::quarryLevelAddr, 6)};
constexpr Fill kUncleSam[] = {dword(f::missionCountAddr, 5)};
constexpr Fill kAmmuNation[] = {dword(f::ammuPointsAddr, 999)};
constexpr Fill kGoblins[] = {dword(f::missionCountAddr, 999)};
constexpr Fill kCatalyst[] = {dword(f::catalystBoxesAddr, 9), dword(f::catalystValueAddr, 1)};
constexpr Fill kScare[] = {dword(f::scareAddr, 101)};
constexpr Fill kValet[] = {
    intoObject(f::valetObjectAddr, f::valetLevelField, 5),
    dword(f::valetValueAddr, 1),
    dword(f::valetParkedStatAddr, 25),
};
constexpr Fill kPimping[] = {dword(f::pimpLevelAddrA, 10), dword(f::pimpLevelAddrB, 10),
                             dword(f::pimpLevelStatAddr, 10)};
constexpr Fill kTaxi[] = {dword(f::taxiPassengersAddrA, 49), dword(f::taxiPassengersAddrB, 49),
                          dword(f::taxiPassengersStatAddr, 49), dword(f::taxiValueAddrA, 50),
                          dword(f::taxiValueAddrB, 5000)};
constexpr Fill kVigilante[] = {dword(f::vigilanteAddrA, 11), dword(f::vigilanteLevelAddr, 12),
                               dword(f::vigilanteAddrC, 50)};
constexpr Fill kParamedic[] = {dword(f::paramedicLevelAddr, 12)};
constexpr Fill kDirtTrack[] = {dword(f::racePlaceAddr, 5), dword(f::raceLapsAddr, 0)};
constexpr Fill kEightTrack[] = {dword(f::racePlaceAddr, 11), dword(f::raceLapsAddr, 0)};

// The vehicles of the jobs (model ids).
constexpr std::uint16_t kFeltzer[] = {533};
constexpr std::uint16_t kBroadway[] = {575};
constexpr std::uint16_t kTaxis[] = {420, 438};
constexpr std::uint16_t kLawVehicles[] = {523, 596, 597, 598, 599, 490, 528, 427, 425, 601};
constexpr std::uint16_t kAmbulance[] = {416};
constexpr std::uint16_t kSanchez[] = {468};
constexpr std::uint16_t kHotrings[] = {503, 494, 502};

// Row 217 is two rows by the vehicle: the first whose models hold it acts.
constexpr FixedRow kFixedRows[] = {
    {140, true, Mission::any, {}, kDrivingSchool, "Complete Car School"},
    {141, true, Mission::any, {}, kBikeSchool, "Complete Bike School"},
    {142, true, Mission::any, {}, kFlyingSchool, "Complete Flying School"},
    {161, true, Mission::any, {}, kBoatSchool, "Complete Boat School", true},
    {212, false, Mission::silent, {}, kFreight, "2 Level in Mission Freight"},
    {183, true, Mission::any, {}, kTruck, "7 Level in Truck Mission"},
    {200, false, Mission::any, {}, kQuarry, "6 Level in Quarry"},
    {199, false, Mission::message, {}, kUncleSam,
     "Load 5 Boxes in Mission \"Robbing Uncle Sam\""},
    {198, false, Mission::message, {}, kAmmuNation, "999 Points in Ammu-Nation"},
    {191, false, Mission::message, {}, kGoblins, "999 RC Goblins in Mission \"New Model Army\""},
    {182, true, Mission::message, {}, kCatalyst, "Throw 9 Boxes in Mission \"Catalyst\""},
    {180, true, Mission::message, kFeltzer, kScare, "Maximal Scare"},
    {179, true, Mission::silent, {}, kValet, "5 Valet Parking Level"},
    {178, true, Mission::silent, kBroadway, kPimping, "10 Pimping Level"},
    {175, true, Mission::silent, kTaxis, kTaxi, "49 Passengers in Mission of Taxi Driver"},
    {174, true, Mission::silent, kLawVehicles, kVigilante, "12 Level in Vigilante Mission"},
    {173, true, Mission::silent, kAmbulance, kParamedic, "12 Level in Paramedic Mission"},
    {217, false, Mission::message, kSanchez, kDirtTrack,
     "First Place and Last Lap in Mission \"Dirt Track\""},
    {217, false, Mission::message, kHotrings, kEightTrack,
     "First Place and Last Lap in Mission \"8-Track\""},
};

void show(RowCall& call, std::string_view text) { call.main.ShowText(std::string(text)); }

// The window looked up again where the row does so, then the game opened; empty when the
// window has gone.
GameHandle openForRow(bool lookAgain) {
  if (lookAgain && !findGameWindow(ByTitle::No)) return {};
  return openGame();
}

// Whether the row may act: a mission runs, or the row does not ask for one.
bool missionAllows(RowCall& call, const GameMemory& game, Mission mission) {
  if (mission == Mission::any || OnMission(game)) return true;
  if (mission == Mission::message) show(call, kNotInMission);
  return false;
}

// The model of the player's vehicle; nothing on foot or when it cannot be read.
std::optional<std::uint16_t> vehicleModel(const GameMemory& game) {
  Addr car = 0;
  std::uint16_t model = 0;
  if (!game.readInto(gameAddrs.playerVehAddr, car) || !car) return std::nullopt;
  if (!game.readInto(car + entity::model, model)) return std::nullopt;
  return model;
}

bool write(const GameMemory& game, Addr at, const Fill& fill) {
  if (fill.width == Width::byte) return game.write(at, static_cast<std::uint8_t>(fill.value));
  return game.write(at, fill.value);
}

// The row's writes in their order. Every object goes first: a pointer that cannot be read, or
// of 0, ends the row before anything is written (false): the row's level is that object's,
// and its other values alone would report a level nobody reached.
bool performFills(const GameMemory& game, std::span<const Fill> fills) {
  std::vector<Addr> targets;
  for (const Fill& fill : fills) {
    Addr at = gameAddrs.at(fill.at);
    if (fill.throughPointer) {
      Addr object = 0;
      if (!game.readInto(at, object) || !object) return false;
      at = object + fill.field;
    }
    targets.push_back(at);
  }
  for (std::size_t k = 0; k < fills.size(); ++k)
    for (std::uint8_t i = 0; i < fills[k].count; ++i)
      write(game, targets[k] + i * fills[k].step, fills[k]);
  return true;
}

void fixedWrites(RowCall& call) {
  const std::uint16_t slot = call.row.slot;
  // The slot's rows (one, or one per vehicle it takes), in table order.
  std::vector<const FixedRow*> rows;
  for (const FixedRow& r : kFixedRows)
    if (r.slot == slot) rows.push_back(&r);
  const FixedRow& first = *rows.front();
  GameHandle game = openForRow(first.lookAgain);
  if (!game) return;
  if (!missionAllows(call, game, first.mission)) return;
  const FixedRow* row = &first;
  if (!first.models.empty()) {
    const std::optional<std::uint16_t> model = vehicleModel(game);
    if (!model) return;
    const auto fits = std::ranges::find_if(rows, [&](const FixedRow* r) {
      return std::ranges::find(r->models, *model) != r->models.end();
    });
    if (fits == rows.end()) return;
    row = *fits;
  }
  if (!performFills(game, row->writes)) return;
  if (row->closeFirst) game.close();
  show(call, row->message);
}

// --- Scores raised by an amount ---------------------------------------------------------------

// A rule: the new score from the score read and the amount, or nothing to write (and
// nothing shown); it may limit the amount, which the message then shows.
using AddRule = std::optional<std::int64_t> (*)(std::int64_t score, std::int64_t& amount);

constexpr std::int64_t kScoreMax = 2147483647;  // the highest 32-bit score
constexpr std::int64_t kBaronMax = 999999999;

// Dance, lowrider, Kickstart: never below 0, never above the highest score.
std::optional<std::int64_t> addWithin(std::int64_t score, std::int64_t& amount) {
  amount = std::clamp(amount, -kScoreMax, kScoreMax);
  const std::int64_t sum = score + amount;
  if (amount < 0) return sum > 0 ? sum : 0;
  return sum <= kScoreMax ? sum : kScoreMax;
}

// The burglar's items: at least one is added.
std::optional<std::int64_t> addItems(std::int64_t score, std::int64_t& amount) {
  amount = std::clamp<std::int64_t>(amount, 1, kScoreMax);
  const std::int64_t sum = score + amount;
  return sum <= kScoreMax ? sum : kScoreMax;
}

// Basketball: a score at 0 (or below) takes nothing away, one at the top gets nothing more.
std::optional<std::int64_t> addBasket(std::int64_t score, std::int64_t& amount) {
  if (amount < 0) {
    if (score <= 0) return std::nullopt;
    return std::max<std::int64_t>(score + amount, 0);
  }
  if (score >= kScoreMax) return std::nullopt;
  amount = std::min(amount, kScoreMax);
  return std::min(score + amount, kScoreMax);
}

// "Beefy Baron": within 0..999999999; a score outside stays as it is.
std::optional<std::int64_t> addBaron(std::int64_t score, std::int64_t& amount) {
  if (amount < 0) return score <= 0 ? score : std::max<std::int64_t>(score + amount, 0);
  if (score >= kBaronMax) return score;
  amount = std::min(amount, kBaronMax);
  return std::min(score + amount, kBaronMax);
}

struct AddRow {
  std::uint16_t slot = 0;
  VersionedAddr score;
  bool signedScore = false;  // the 32 bits read as a signed number, else unsigned
  AddRule rule = nullptr;
  std::string_view suffix;  // of the message "Add " amount suffix
  bool lookAgain = false;
  Mission mission = Mission::any;
  std::uint16_t model = 0;  // the player's vehicle must be of this model; 0: no condition
};

constexpr std::uint16_t kTopfun = 459;

constexpr AddRow kAddRows[] = {
    {154, f::danceScoreAddr, false, addWithin, " Dance Points", true},
    {155, f::lowriderScoreAddr, false, addWithin, " Points on Lowrider Challenge", true},
    {192, f::kickstartScoreAddr, true, addWithin, " Points in Kickstart", false, Mission::message},
    {181, f::burglarItemsAddr, false, addItems, " Items in Burglar Mission", false,
     Mission::message},
    {216, f::basketScoreAddr, true, addBasket, " Points in Basketball Challenge"},
    {340, f::baronScoreAddr, true, addBaron, " Points in Mission \"Beefy Baron\"", false,
     Mission::any, kTopfun},
};

// A score that cannot be read is not raised, and nothing is reported; nor while the amount's
// text is no number.
void addToScore(RowCall& call) {
  const AddRow& row = *std::ranges::find(kAddRows, call.row.slot, &AddRow::slot);
  const std::optional<int> typed = infofrm->row(row.slot).spin().valueInRange();
  if (!typed) return;
  GameHandle game = openForRow(row.lookAgain);
  if (!game) return;
  if (!missionAllows(call, game, row.mission)) return;
  if (row.model && vehicleModel(game) != row.model) return;
  const Addr at = gameAddrs.at(row.score);
  std::uint32_t word = 0;
  if (!game.readInto(at, word)) return;
  const std::int64_t score =
      row.signedScore ? std::int64_t{static_cast<std::int32_t>(word)} : std::int64_t{word};
  std::int64_t amount = *typed;
  const std::optional<std::int64_t> result = row.rule(score, amount);
  if (!result) return;
  game.write(at, static_cast<std::uint32_t>(*result));
  show(call, "Add " + std::to_string(amount) + std::string(row.suffix));
}

// --- The firefighter --------------------------------------------------------------------------

constexpr std::uint32_t kFiresAdded = 80;

// The statistic of fires raised; the continuous effects hold the level for their ticks.
void firefighter(RowCall& call) {
  GameHandle game = openGame();
  const Addr at = gameAddrs.at(f::firesStatAddr);
  std::uint32_t fires = 0;
  if (!game.readInto(at, fires)) return;
  game.write(at, fires + kFiresAdded);
  restartEffectTicks(call.main);
  firefighterOn = true;
  show(call, "12 Level in Mission Firefighter");
}

constexpr std::size_t kActionCount = std::size(kFixedRows) - 1 + std::size(kAddRows) + 1;

constexpr std::array<RowActionEntry, kActionCount> kActions = [] {
  std::array<RowActionEntry, kActionCount> actions{};
  std::size_t n = 0;
  for (const FixedRow& row : kFixedRows)
    if (std::ranges::find(actions, row.slot, &RowActionEntry::slot) == actions.end())
      actions[n++] = {row.slot, fixedWrites};
  for (const AddRow& row : kAddRows) actions[n++] = {row.slot, addToScore};
  actions[n++] = {341, firefighter};
  return actions;
}();

}  // namespace

QUARNEL_ROW_TABLE(missionrows, kActions);

}  // namespace quarnel
