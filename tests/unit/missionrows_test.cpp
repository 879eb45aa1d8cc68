// The mission rows: every row with its conditions on both sides (a mission or none, the job's
// vehicle, another one, on foot), its writes in order and its message, in both versions; the
// scores raised at their limits; the firefighter's level held by the continuous effects.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dispatcher/dispatcher.h"
#include "dispatcher/effects.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

// A made-up address for the valet object, at or above 0x01000000, so lines() leaves it unshifted
// in 1.01.
constexpr Addr kValetObject = 0x01390000;

// One expected write: a 1.0 address (moved by verOfs0 in 1.01), its width and value.
struct Wr {
  Addr at;
  std::uint32_t value;
  // Four bytes by default; b() makes a one-byte write.
  int width = 4;
};
Wr b(Addr at, std::uint32_t value) { return {at, value, 1}; }

// Gives `count` writes spaced four bytes apart, whatever the width. For example, run(0xA4B828, 15,
// 1, 1) gives byte writes at 0xA4B828, 0xA4B82C, … up to 0xA4B860.
std::vector<Wr> run(Addr from, int count, std::uint32_t value, int width = 4) {
  std::vector<Wr> writes;
  for (int i = 0; i < count; ++i) writes.push_back({from + 4u * i, value, width});
  return writes;
}
// Takes the left vector by value and extends it, so the tables can chain runs with +.
std::vector<Wr> operator+(std::vector<Wr> a, const std::vector<Wr>& c) {
  a.insert(a.end(), c.begin(), c.end());
  return a;
}

// The game as a case finds it.
struct GameSetup {
  bool mission = false;
  // A model of 0 means the player is on foot; any other value puts him in a vehicle of that model.
  std::uint16_t model = 0;  // 0: on foot
};

struct FixedCase {
  const char* what;
  int slot;
  GameSetup setup;
  std::vector<Wr> writes;
  const char* message;  // "" = none
};

// Transcribed from the rows' description: the driving school's twelve scores in their order.
const std::vector<Wr> kDriving = {
    {0xA49B0C, 100}, {0xA49B04, 100}, {0xA49AE8, 100}, {0xA49AE0, 100},
    {0xA49AD8, 100}, {0xA49AFC, 100}, {0xA49ACC, 100}, {0xA49AF4, 100},
    {0xA49AD0, 100}, {0xA49AF8, 100}, {0xA49AF0, 100}, {0xA49AE4, 100}, b(0xA49A34, 16)};
// The boat school's six values, the first of them a byte, followed by fifteen one-byte writes of
// 1.
const std::vector<Wr> kBoat = std::vector<Wr>{b(0xA4B808, 5),
                                              {0xA4B80C, 9700},
                                              {0xA4B810, 32000},
                                              {0xA4B814, 79000},
                                              {0xA4B818, 67},
                                              {0xA4B81C, 130000}} +
                              run(0xA4B828, 15, 1, 1);

// kNone and kMission both leave the player on foot. missionIn puts him in a mission inside the
// given model.
const GameSetup kNone{false, 0};
const GameSetup kMission{true, 0};
GameSetup missionIn(std::uint16_t model) { return {true, model}; }

std::vector<FixedCase> fixedCases() {
  const std::vector<Wr> none;
  // Taxi and cabbie share these five writes, whichever of the two models is driven.
  const std::vector<Wr> taxi = {
      {0xA49C30, 49}, {0xA51978, 49}, {0xB79078, 49}, {0xA48B28, 50}, {0xA48B2C, 5000}};
  const std::vector<Wr> vigilante = {{0xA48A2C, 11}, {0xA519EC, 12}, {0xA519DC, 50}};
  // A case with "" as its message must show nothing. A "Not in Mission!" case shows that text
  // without any write.
  std::vector<FixedCase> cases = {
      {"driving school", 140, kNone, kDriving, "Complete Car School"},
      {"bike school", 141, kNone,
       run(0xA4BB30, 6, 100) + run(0xA4BB48, 19, 1) + std::vector<Wr>{b(0xA4BB28, 6)},
       "Complete Bike School"},
      {"flying school", 142, kMission, run(0xA4B7B8, 10, 100) + std::vector<Wr>{b(0xA4B7E0, 12)},
       "Complete Flying School"},
      {"boat school", 161, kNone, kBoat, "Complete Boat School"},
      {"freight", 212, kMission, {{0xA49BEC, 2}, {0xA48B68, 4}}, "2 Level in Mission Freight"},
      {"freight without a mission", 212, kNone, none, ""},
      {"truck", 183, kNone, {{0xA518DC, 7}, {0xB790A4, 7}}, "7 Level in Truck Mission"},
      {"quarry", 200, kNone, {{0xA5190C, 6}}, "6 Level in Quarry"},
      {"Uncle Sam", 199, kMission, {{0xA48B5C, 5}}, "Load 5 Boxes in Mission \"Robbing Uncle Sam\""},
      {"Uncle Sam without a mission", 199, kNone, none, "Not in Mission!"},
      {"Ammu-Nation", 198, kMission, {{0xA51858, 999}}, "999 Points in Ammu-Nation"},
      {"Ammu-Nation without a mission", 198, kNone, none, "Not in Mission!"},
      {"RC Goblins", 191, kMission, {{0xA48B5C, 999}},
       "999 RC Goblins in Mission \"New Model Army\""},
      {"RC Goblins without a mission", 191, kNone, none, "Not in Mission!"},
      {"Catalyst", 182, kMission, {{0xA48AA8, 9}, {0xA504C0, 1}},
       "Throw 9 Boxes in Mission \"Catalyst\""},
      {"Catalyst without a mission", 182, kNone, none, "Not in Mission!"},
      {"scare in the Feltzer", 180, missionIn(533), {{0xA50F00, 101}}, "Maximal Scare"},
      {"scare on foot", 180, kMission, none, ""},
      {"scare in another car", 180, missionIn(400), none, ""},
      {"scare without a mission", 180, {false, 533}, none, "Not in Mission!"},
      {"valet", 179, kMission,
       {{kValetObject + 0x84, 5}, {0xA54434, 1}, {0xB790DC, 25}}, "5 Valet Parking Level"},
      {"valet without a mission", 179, kNone, none, ""},
      {"pimping in the Broadway", 178, missionIn(575),
       {{0xA489E6, 10}, {0xA48A24, 10}, {0xB79168, 10}}, "10 Pimping Level"},
      {"pimping in another car", 178, missionIn(576), none, ""},
      {"pimping without a mission", 178, {false, 575}, none, ""},
      {"taxi", 175, missionIn(420), taxi, "49 Passengers in Mission of Taxi Driver"},
      {"cabbie", 175, missionIn(438), taxi, "49 Passengers in Mission of Taxi Driver"},
      {"taxi on foot", 175, kMission, none, ""},
      {"taxi without a mission", 175, {false, 420}, none, ""},
      {"vigilante in another car", 174, missionIn(411), none, ""},
      {"vigilante without a mission", 174, {false, 596}, none, ""},
      {"paramedic", 173, missionIn(416), {{0xA519AC, 12}}, "12 Level in Paramedic Mission"},
      {"paramedic in another car", 173, missionIn(417), none, ""},
      {"paramedic without a mission", 173, {false, 416}, none, ""},
      {"Dirt Track", 217, missionIn(468), {{0xA48DD0, 5}, {0xA48CF4, 0}},
       "First Place and Last Lap in Mission \"Dirt Track\""},
      {"race in another car", 217, missionIn(400), none, ""},
      {"race on foot", 217, kMission, none, ""},
      {"race without a mission", 217, {false, 468}, none, "Not in Mission!"},
  };
  // Vigilante writes the same three values in each of these ten models. Another model (411) or no
  // mission writes nothing.
  for (std::uint16_t model : {523, 596, 597, 598, 599, 490, 528, 427, 425, 601})
    cases.push_back({"vigilante", 174, missionIn(model), vigilante, "12 Level in Vigilante Mission"});
  // The 8-Track race takes three models and writes 11 where Dirt Track writes 5.
  for (std::uint16_t model : {503, 494, 502})
    cases.push_back({"8-Track", 217, missionIn(model), {{0xA48DD0, 11}, {0xA48CF4, 0}},
                     "First Place and Last Lap in Mission \"8-Track\""});
  return cases;
}

class MissionRows : public WorldRowsTest {
 protected:
  void prepare(const GameSetup& s) {
    // Each case sets the mission, the vehicle and the valet pointer again, so no case inherits
    // state from the one before.
    onMission(s.mission);
    inVehicle(s.model);
    poke(gameAddrs.at(fixed::valetObjectAddr), kValetObject);
  }
  // The expected lines, with the addresses of the version (an object's are where it is).
  static Log lines(const std::vector<Wr>& writes, Addr ofs) {
    Log out;
    for (const Wr& w : writes) {
      // Addresses from 0x01000000 up belong to objects and are not moved by the version offset;
      // the rest get `ofs`.
      const Addr at = w.at >= 0x01000000 ? w.at : w.at + ofs;
      // Byte writes are logged as uint8 and all others as 32-bit values, matching how the rows
      // write them.
      out.push_back(w.width == 1 ? W(at, static_cast<std::uint8_t>(w.value)) : W(at, w.value));
    }
    return out;
  }
  Addr ofs(bool v101) const { return v101 ? 0x2680 : 0; }
};

TEST_F(MissionRows, EveryFixedRowWritesItsValuesOnlyUnderItsConditions) {
  for (bool v101 : {false, true}) {
    startGame(v101);
    for (const FixedCase& c : fixedCases()) {
      SCOPED_TRACE(std::string(c.what) + (v101 ? " (1.01)" : " (1.0)"));
      prepare(c.setup);
      const Outcome o = press(c.slot);
      EXPECT_EQ(o.writes, lines(c.writes, ofs(v101)));
      EXPECT_EQ(o.message, c.message);
      // A message is shown exactly when one is expected.
      EXPECT_EQ(o.shown, *c.message != '\0');
    }
  }
}

TEST_F(MissionRows, BoatSchoolClosesTheGameBeforeItsMessage) {
  const Outcome o = press(161);
  ASSERT_GE(o.all.size(), 3u);
  // The row's open, its writes, its close; then the message with a handle of its own.
  EXPECT_EQ(o.all.front(), openLine());
  // The first close ends the row's own use of the game. Only one open may come before it, and what
  // follows must be exactly the message's lines.
  const auto close = std::find(o.all.begin(), o.all.end(), closeLine());
  ASSERT_NE(close, o.all.end());
  EXPECT_EQ(std::count(o.all.begin(), close, openLine()), 1);
  EXPECT_EQ(Log(close + 1, o.all.end()), shown("Complete Boat School"));

  // The driving school shows its message while its handle is still open, so its log ends with two
  // close lines in a row.
  const Outcome driving = press(140);  // the others show it while their handle is open
  EXPECT_EQ(driving.all.back(), closeLine());
  EXPECT_EQ(driving.all[driving.all.size() - 2], closeLine());
}

// Without the valet object (a pointer of 0, or one that cannot be read) there is no level to
// reach: neither the other two values nor the message.
TEST_F(MissionRows, ValetWritesNothingAndSaysNothingWithoutItsObject) {
  onMission(true);
  poke(gameAddrs.at(fixed::valetObjectAddr), Addr{0});
  // With a null object pointer, the row writes none of its three values.
  Outcome o = press(179);
  EXPECT_EQ(o.writes, Log{});
  EXPECT_FALSE(o.shown);

  poke(gameAddrs.at(fixed::valetObjectAddr), kValetObject);
  {
    // The failing read at 0xA8B42C lasts only for this scope. Under it the row again writes
    // nothing and shows nothing.
    ReadFailsAt failing(*sim_, 0xA8B42C);
    o = press(179);
  }
  EXPECT_EQ(o.writes, Log{});
  EXPECT_FALSE(o.shown);
}

TEST_F(MissionRows, AVehicleThatCannotBeReadMatchesNoModel) {
  onMission(true);
  inVehicle(468);
  // With the read at kCar + 0x22 failing, the row matches no model, so even model 468, set just
  // above, gives nothing.
  ReadFailsAt failing(*sim_, kCar + 0x22);
  const Outcome o = press(217);
  EXPECT_EQ(o.writes, Log{});
  EXPECT_FALSE(o.shown);
}

// --- Scores raised by an amount ------------------------------------------------------------------

struct AddCase {
  const char* what;
  int slot;
  GameSetup setup;
  std::uint32_t before;
  const char* amount;                  // the spin's text
  std::optional<std::uint32_t> after;  // nothing: not written
  const char* message;                 // "" = none
};

// Traced: 10 + 5 = 15, and 10 − 15 falls to 0. 2147483600 + 100 stops at 2147483647. Dance reads
// its score unsigned: 0xFFFFFFF0 − 16 = 0xFFFFFFE0 is written as it is, while 0xFFFFFFF0 + 1 lies
// above the top and falls to 2147483647. An amount of −2147483648 is clamped to −2147483647, the
// value the message shows.
const AddCase kAddCases[] = {
    {"dance", 154, kNone, 10, "5", 15, "Add 5 Dance Points"},
    {"dance down to 0", 154, kNone, 10, "-15", 0, "Add -15 Dance Points"},
    {"dance up to the top", 154, kNone, 2147483600, "100", 2147483647, "Add 100 Dance Points"},
    {"dance read unsigned", 154, kNone, 0xFFFFFFF0u, "-16", 0xFFFFFFE0u, "Add -16 Dance Points"},
    {"dance above the top falls to it", 154, kNone, 0xFFFFFFF0u, "1", 2147483647,
     "Add 1 Dance Points"},
    {"dance amount below the range", 154, kNone, 5, "-2147483648", 0,
     "Add -2147483647 Dance Points"},
    {"lowrider", 155, kNone, 7, "3", 10, "Add 3 Points on Lowrider Challenge"},
    {"kickstart to the top", 192, kMission, 2147483600, "100", 2147483647,
     "Add 100 Points in Kickstart"},
    {"kickstart read signed", 192, kMission, static_cast<std::uint32_t>(-5), "3",
     static_cast<std::uint32_t>(-2), "Add 3 Points in Kickstart"},
    {"kickstart without a mission", 192, kNone, 10, "100", std::nullopt, "Not in Mission!"},
    {"burglar at least one item", 181, kMission, 5, "0", 6, "Add 1 Items in Burglar Mission"},
    {"burglar up to the top", 181, kMission, 2147483640, "10", 2147483647,
     "Add 10 Items in Burglar Mission"},
    {"burglar without a mission", 181, kNone, 5, "10", std::nullopt, "Not in Mission!"},
    {"basketball at 0 takes nothing", 216, kNone, 0, "-5", std::nullopt, ""},
    {"basketball down to 0", 216, kNone, 10, "-15", 0, "Add -15 Points in Basketball Challenge"},
    {"basketball at the top gets nothing", 216, kNone, 2147483647, "1", std::nullopt, ""},
    {"basketball below 0 up", 216, kNone, static_cast<std::uint32_t>(-3), "2",
     static_cast<std::uint32_t>(-1), "Add 2 Points in Basketball Challenge"},
    {"Beefy Baron at the top stays", 340, {false, 459}, 999999999, "5", 999999999,
     "Add 5 Points in Mission \"Beefy Baron\""},
    {"Beefy Baron up to the top", 340, {false, 459}, 999999990, "50", 999999999,
     "Add 50 Points in Mission \"Beefy Baron\""},
    {"Beefy Baron below 0 stays", 340, {false, 459}, static_cast<std::uint32_t>(-5), "-3",
     static_cast<std::uint32_t>(-5), "Add -3 Points in Mission \"Beefy Baron\""},
    {"Beefy Baron down to 0", 340, {false, 459}, 5, "-10", 0,
     "Add -10 Points in Mission \"Beefy Baron\""},
    {"Beefy Baron outside the Top Fun", 340, {false, 411}, 5, "10", std::nullopt, ""},
    {"Beefy Baron on foot", 340, kNone, 5, "10", std::nullopt, ""},
};

// The 1.0 score address of each slot. Any other slot is the Beefy Baron row, 340.
Addr scoreOf(int slot) {
  switch (slot) {
    case 154: return 0xA4EC20;
    case 155: return 0xA4A948;
    case 192: return 0xA51A78;
    case 181: return 0xA48A20;
    case 216: return 0xA4B770;
    default: return 0x96A17C;
  }
}

TEST_F(MissionRows, ScoresRiseAndFallWithinTheirLimits) {
  for (bool v101 : {false, true}) {
    startGame(v101);
    for (const AddCase& c : kAddCases) {
      SCOPED_TRACE(std::string(c.what) + (v101 ? " (1.01)" : " (1.0)"));
      prepare(c.setup);
      const Addr at = scoreOf(c.slot) + ofs(v101);
      poke(at, c.before);
      // The amount goes in as text, so out-of-range amounts reach the row's own parsing.
      infofrm->row(c.slot).spin().setText(c.amount);
      // Kickstart reads signed: −5 + 3 = −2. Burglar adds at least one: 0 gives 5 + 1 = 6.
      // Basketball writes nothing at 0 going down or at the top going up. Beefy Baron stops at
      // 999999999 and keeps a negative score when going down. It needs model 459 but no mission.
      const Outcome o = press(c.slot);
      EXPECT_EQ(o.writes, c.after ? Log{W(at, *c.after)} : Log{});
      EXPECT_EQ(o.message, c.message);
    }
  }
}

TEST_F(MissionRows, AScoreThatCannotBeReadIsNeitherWrittenNorReported) {
  infofrm->row(154).spin().setValue(5);
  // With the score unreadable, the row neither writes it nor shows a message.
  ReadFailsAt failing(*sim_, 0xA4EC20);
  const Outcome o = press(154);
  EXPECT_EQ(o.writes, Log{});
  EXPECT_FALSE(o.shown);
}

TEST_F(MissionRows, RowsThatLookAgainDoNothingWhenTheWindowIsGoneAndTheOthersAct) {
  // Timer12 is stopped, so only the DispatcherTick below runs the row, with the window removed
  // after its first lookup.
  mainfrm->Timer12.setEnabled(false);
  onMission(true);
  for (int slot : {140, 161, 154, 183, 182, 179}) {
    SCOPED_TRACE(slot);
    bind(slot, makeHotkey(dik::F9, dik::F9));
    down({dik::F9});
    {
      WindowGoneAfterFirstLookup gone(*sim_);
      DispatcherTick(*mainfrm);
    }
    // Rows that look the window up again find it gone and leave nothing in the log.
    EXPECT_EQ(log(), Log{});
    up({dik::F9});
    // Releases F9 and lets 30 ms pass before the next slot is bound to the same key.
    wait(30);
  }
  bind(200, makeHotkey(dik::F9, dik::F9));  // the quarry's row does not look again
  down({dik::F9});
  {
    WindowGoneAfterFirstLookup gone(*sim_);
    DispatcherTick(*mainfrm);
  }
  // The quarry's 6 is written even though the window has gone.
  EXPECT_TRUE(has(log(), W(0xA5190C, std::int32_t{6})));
  up({dik::F9});
}

// --- The firefighter ------------------------------------------------------------------------------

TEST_F(MissionRows, FirefighterAddsFiresAndTheEffectsHoldTheLevelForTheirTicks) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startGame(v101);
    const Addr o = ofs(v101);
    poke(0xB79084 + o, std::uint32_t{7});
    // Tag 55, set beforehand, shows that the press resets the tag to 0.
    mainfrm->Timer5.setTag(55);
    const Outcome pressed = press(341);
    // 7 + 80 = 87 fires.
    EXPECT_EQ(pressed.writes, Log{W(0xB79084 + o, std::uint32_t{87})});
    EXPECT_EQ(pressed.message, "12 Level in Mission Firefighter");
    EXPECT_TRUE(firefighterOn);
    EXPECT_EQ(mainfrm->Timer5.tag(), 0);

    mainfrm->Timer5.setEnabled(true);
    // Each 50 ms tick of Timer5 writes level 12 and 80 to the two values.
    wait(50);
    const Log tick = log();
    EXPECT_TRUE(has(tick, W(0xA519B4 + o, std::int32_t{12})));
    EXPECT_TRUE(has(tick, W(0xA519B8 + o, std::int32_t{80})));
    // The first tick plus 100 more makes the 101st, which writes once more and clears
    // firefighterOn.
    wait(50 * 100);  // the 101st tick writes and ends it
    EXPECT_FALSE(firefighterOn);
    log();
    wait(50);
    // After the end, a tick no longer writes the level.
    EXPECT_FALSE(has(log(), W(0xA519B4 + o, std::int32_t{12})));
    mainfrm->Timer5.setEnabled(false);
  }
}

}  // namespace
}  // namespace quarnel::test
