// Every row of the chain, in both versions, over a game whose player or vehicle is missing or
// broken: the player's ped pointer 0 or into memory the game has not mapped, his matrix 0, and
// in a vehicle the vehicle pointer 0 or unmapped, or its matrix 0. Each row is held to what it
// does in the two sound games (on foot as seeded, and in the seeded car), in a quiet game and
// in a busy one (a human aimed at, the map's target set, the jet pack flying, a mission
// running, a car touched last), with ten points stored in both; a point a row adds to the
// teleporter's list counts as a write:
// - no write goes through a 0-based or unmapped address;
// - nothing depends on a failed read: every write is one the row makes in a sound game;
// - no success shows for less than was done: a text the row shows in a sound game shows only
//   when every write it made there was made here too (a toggle row's off text, which it
//   shows for every result but on, claims no success).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dispatcher/chain.h"
#include "dispatcher/effects.h"
#include "dispatcher/rows/cheatcoderows.h"
#include "info/trainerflags.h"
#include "main/coords.h"
#include "tools/teleporter/teleporter.h"
#include "tools/teleporter/telfields.h"
#include "tools/teleporter/teltree.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

// No page of the game lies there, nor at any field's offset from it.
constexpr Addr kUnmapped = 0x7F000000;

// A state of the game: what differs from the seeded one.
struct GameState {
  const char* name;
  bool sound;               // one of the two the rows are held to
  std::optional<Addr> ped;  // every pointer of the game to the player's ped
  std::optional<Addr> pedMatrix;
  bool inVehicle = false;  // the ped seated (state 50), the game's vehicle pointer set
  Addr vehicle = 0;        // the ped's and the game's pointer to it, when inVehicle
  std::optional<Addr> vehicleMatrix;
};

constexpr Addr kCar = plat::kSeedVehicle;
const GameState kStates[] = {
    {"seeded", true, {}, {}},
    {"in a vehicle", true, {}, {}, true, kCar},
    {"player pointer 0", false, Addr{0}, {}},
    {"player pointer unmapped", false, kUnmapped, {}},
    {"player matrix 0", false, {}, Addr{0}},
    {"vehicle pointer 0 in a vehicle", false, {}, {}, true, 0},
    {"vehicle pointer unmapped", false, {}, {}, true, kUnmapped},
    {"vehicle matrix 0", false, {}, {}, true, kCar, Addr{0}},
};

enum class World { quiet, busy };
void PrintTo(World world, std::ostream* out) { *out << (world == World::busy ? "busy" : "quiet"); }

class BrokenGame : public WorldRowsTest,
                   public ::testing::WithParamInterface<std::tuple<std::uint16_t, World>> {
 protected:
  // The row pressed once over a fresh game of that version, world and state.
  Outcome run(const ChainRow& row, bool v101, const GameState& state) {
    if (ownPrograms_) {
      TearDown();
      SetUp();
    }
    startGame(v101, row.sampOnly);
    storePoints();
    if (std::get<World>(GetParam()) == World::busy) busy();
    set(state);
    const int points = telfrm->Tree.totalCount();
    Outcome o = press(row.slot);
    // A point the row added to the teleporter's list is something it did, as a write is.
    if (telfrm->Tree.totalCount() > points) {
      const TTelNodeData& d = telData(telfrm->Tree.roots().back().get());
      o.writes.push_back("point " + generalFloatText(d.X) + " " + generalFloatText(d.Y) + " " +
                         generalFloatText(d.Z) + " " + generalFloatText(d.Angle) + " " +
                         std::to_string(d.Interior));
    }
    return o;
  }

  // A row whose press leaves the trainer so that the next press in the same game does
  // otherwise (a flag of its own, a list it adds to) runs every state in a program of its own.
  void givePressesProgramsOfTheirOwnWhenTheyDiffer(const ChainRow& row) {
    const Outcome first = run(row, false, kStates[0]), second = run(row, false, kStates[0]);
    ownPrograms_ = first.writes != second.writes || first.message != second.message ||
                   first.shown != second.shown;
  }

 private:
  // The ten points of the player and of the human he aims at.
  void storePoints() {
    std::string text;
    for (int n = 1; n <= 10; ++n)
      for (const char* prefix : {"", "A"})
        text += "[" + std::string(prefix) + std::to_string(n) +
                "]\r\nX=" + std::to_string(100 * n) + "\r\nY=-" + std::to_string(100 * n) +
                "\r\nZ=20\r\nInt=0\r\nAngle=90\r\n";
    ASSERT_TRUE(plat::files().writeFile(coordsFileName(), text));
  }

  void busy() {
    const Addr humanMatrix = kHuman + 0x800;
    poke(kHuman + entity::matrix.offset, humanMatrix);
    poke(humanMatrix + matrix::pos.offset, Vec3{2500, -1680, 13.5f});
    poke(kHuman + ped::stateWord.offset, std::int32_t{1});
    poke(kHuman + ped::health.offset, 100.0f);
    aiming(true);
    const Addr sprite = gameAddrs.radarBlipsAddr + 40 * 3;
    poke(sprite, std::uint8_t{41});
    poke(sprite - 0x1C, Vec3{1000, -500, 0});
    poke(gameAddrs.flyFlagAddr, std::uint8_t{1});
    poke(gameAddrs.flyZAddr, 20.0f);
    onMission(true);
    lastCar = kCar;
    lastCarSig = plat::kSeedVehicleMatrix;
  }

  void set(const GameState& s) {
    if (s.inVehicle) {
      poke(kPlayer + ped::stateWord.offset, std::int32_t{ped::stateInVehicle});
      poke(kPlayer + ped::vehicle.offset, s.vehicle);
      poke(gameAddrs.playerVehAddr, s.vehicle);
    }
    if (s.vehicleMatrix) poke(kCar + entity::matrix.offset, *s.vehicleMatrix);
    if (s.pedMatrix) poke(kPlayer + entity::matrix.offset, *s.pedMatrix);
    if (s.ped) {
      for (Addr at :
           {gameAddrs.playerPedAddr, gameAddrs.at(kPlayerPedAltAddr), gameAddrs.posEntityAddr})
        poke(at, *s.ped);
    }
  }

  bool ownPrograms_ = false;
};

// A toggle row that shows its off text for every result but on says nothing of success with
// it.
bool claimsNothing(std::uint16_t slot, const std::string& message) {
  const ToggleRowMessages* row = toggleRowOfSlot(slot);
  return row && row->others == OtherResults::asOff && message == row->off && message != row->on;
}

std::vector<std::string> failedWrites(const Log& lines) {
  std::vector<std::string> failed;
  for (const std::string& line : lines)
    if (line.rfind("write-failed ", 0) == 0) failed.push_back(line);
  return failed;
}

TEST_P(BrokenGame, RowWritesOnlyWhatItCanReachAndClaimsOnlyWhatItDid) {
  const auto row =
      std::ranges::find(chainRows(), std::get<std::uint16_t>(GetParam()), &ChainRow::slot);
  ASSERT_NE(row, chainRows().end());
  givePressesProgramsOfTheirOwnWhenTheyDiffer(*row);
  for (const bool v101 : {false, true}) {
    std::vector<Outcome> sound;
    std::set<std::string> soundWrites;
    for (const GameState& state : kStates) {
      if (!state.sound) continue;
      SCOPED_TRACE(std::string(state.name) + (v101 ? ", 1.01" : ", 1.0"));
      sound.push_back(run(*row, v101, state));
      EXPECT_EQ(failedWrites(sound.back().all), std::vector<std::string>{});
      soundWrites.insert(sound.back().writes.begin(), sound.back().writes.end());
    }
    for (const GameState& state : kStates) {
      if (state.sound) continue;
      SCOPED_TRACE(std::string(state.name) + (v101 ? ", 1.01" : ", 1.0"));
      const Outcome o = run(*row, v101, state);
      EXPECT_EQ(failedWrites(o.all), std::vector<std::string>{});
      for (const std::string& write : o.writes)
        EXPECT_TRUE(soundWrites.count(write)) << "no sound game gives " << write;
      if (!o.shown || claimsNothing(row->slot, o.message)) continue;
      const std::set<std::string> done(o.writes.begin(), o.writes.end());
      bool claimed = false, earned = false;
      for (const Outcome& s : sound) {
        if (!s.shown || s.message != o.message) continue;
        claimed = true;
        earned = earned || std::ranges::all_of(
                               s.writes, [&](const std::string& w) { return done.count(w) == 1; });
      }
      EXPECT_TRUE(!claimed || earned) << "\"" << o.message << "\" shown for less than was done";
    }
  }
}

std::vector<std::uint16_t> chainSlots() {
  std::vector<std::uint16_t> slots;
  for (const ChainRow& row : chainRows()) slots.push_back(row.slot);
  return slots;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, BrokenGame,
                         ::testing::Combine(::testing::ValuesIn(chainSlots()),
                                            ::testing::Values(World::quiet, World::busy)),
                         [](const auto& info) {
                           return std::to_string(std::get<std::uint16_t>(info.param)) +
                                  (std::get<World>(info.param) == World::busy ? "_busy" : "_quiet");
                         });

}  // namespace
}  // namespace quarnel::test
