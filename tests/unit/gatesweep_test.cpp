// Every row of the chain, in both versions, over one table of game states, under the gate's
// watch (gatesweep.h): a sound game on foot and in a vehicle; a game of the other version than
// the chosen one; the player, the human he aims at, his vehicle, the last vehicle and the
// carried human each ending in memory the game has not mapped part-way; the player's ped
// changing between two presses. Every write the game sees keeps the gate's rules (a game of the
// other version gets no write and no keystroke, and its player is told once wherever a sound
// game got something from the row), and a row over a cut object shows a text only when it
// made every write it makes over the same object whole (at the same address, nothing unmapped).
// A sound game whose code reads in part (from 0x466B00 on: four of its code sites) for longer
// than the gate waits, whose version it cannot tell, gets nothing and its player is told
// nothing; once its code reads, the row presses it as a sound game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dispatcher/carry.h"
#include "dispatcher/chain.h"
#include "dispatcher/rows/cheatcoderows.h"
#include "game/gameversion.h"
#include "gatesweep.h"
#include "info/trainerflags.h"
#include "main/texts.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

enum class Object : std::uint8_t { none, player, aimedHuman, vehicle, lastVehicle, carriedHuman };

struct SweepCase {
  const char* name;
  Object cut = Object::none;  // the object ends in unmapped memory at `at`
  std::uint32_t at = 0;
  bool otherVersion = false;  // the game runs the other version than the chosen one
  bool inVehicle = false;     // the player seated in the seeded car
  bool playerChanges = false; // pressed twice, the player's ped moved between the presses
  bool codeInPart = false;    // the game's code unreadable from 0x466B00 on, then in full
};

const SweepCase kCases[] = {
    {"sound on foot"},
    {"sound in the vehicle", Object::none, 0, false, true},
    {"the game of the other version", Object::none, 0, true},
    {"the game of the other version, in the vehicle", Object::none, 0, true, true},
    {"the player cut at +0x540", Object::player, 0x540},
    {"the player cut at +0x600", Object::player, 0x600},
    {"the aimed human cut at +0x540", Object::aimedHuman, 0x540},
    {"the aimed human cut at +0x600", Object::aimedHuman, 0x600},
    {"the vehicle cut at +0x400", Object::vehicle, 0x400},
    {"the last vehicle cut at +0x400", Object::lastVehicle, 0x400},
    {"the carried human cut at +0x600", Object::carriedHuman, 0x600},
    {"the player changing between two presses", Object::none, 0, false, false, true},
    {"the code read in part", Object::none, 0, false, false, false, true},
    {"the code read in part, in the vehicle", Object::none, 0, false, true, false, true},
};

// Where a game whose code reads in part stops reading: four code sites of 1.0, three of 1.01.
constexpr Addr kCodeReadsBelow = 0x00466B00;

// Where a cut object is placed: its byte `at` is the first of a page the game has not mapped.
constexpr Addr kCutArea = 0x30000000;
constexpr Addr kSecondPlayer = 0x01390000;
constexpr std::uint32_t kObjectSize = 0x800;
constexpr std::uint16_t kHumanModel = 100;

class GateSweep : public WorldRowsTest, public ::testing::WithParamInterface<std::uint16_t> {
 protected:
  struct Run {
    Outcome outcome;
    Outcome late;  // pressed again once the code read in full
    std::vector<std::string> faults;
    bool carrying = false;  // the carry's timer writes beside the row
    bool heldBefore = false;  // the case's carried human still held when the row was pressed
  };

  // The row pressed over a fresh game of that case, the object whole or cut.
  Run run(const ChainRow& row, bool v101, const SweepCase& c, bool whole) {
    if (ownPrograms_) {
      TearDown();
      SetUp();
    }
    sampMode = row.sampOnly;
    ChangeVersion(v101);
    pid_ = sim_->startGame(c.otherVersion ? !v101 : v101, row.sampOnly);
    GateWatch watch(*sim_, v101, c.otherVersion ? !v101 : v101);
    log();
    set(c, whole);
    if (c.cut == Object::carriedHuman) press(250);  // taken before the row
    const bool heldBefore = holding;
    sim::Memory& memory = *sim_->game()->memory;
    if (c.codeInPart) {
      // Met by the gate, then pressed once the same sites stayed unread past its wait.
      memory.setReachable(kCodeReadsBelow, gameAddrs.at(fixed::codeSectionEnd), false);
      findAndOpenGame(ByTitle::No).refused();
      sim_->advance(kUnreadStaysMs + 100);
    }
    watch.startAction();
    Run r{press(row.slot), {}, {}, holding, heldBefore};
    if (c.codeInPart) {
      memory.setAllReachable();
      watch.startAction();
      r.late = press(row.slot);
    }
    if (c.playerChanges) {
      copy(kPlayer, kSecondPlayer, kObjectSize);
      for (Addr at :
           {gameAddrs.playerPedAddr, gameAddrs.at(kPlayerPedAltAddr), gameAddrs.posEntityAddr})
        poke(at, kSecondPlayer);
      watch.startAction();
      const Outcome second = press(row.slot);
      r.outcome.writes.insert(r.outcome.writes.end(), second.writes.begin(), second.writes.end());
    }
    r.faults = watch.faults();
    return r;
  }

  // A row whose press leaves the trainer so that the next press in the same game does
  // otherwise runs every case in a program of its own.
  void givePressesProgramsOfTheirOwnWhenTheyDiffer(const ChainRow& row) {
    const Outcome first = run(row, false, kCases[0], true).outcome;
    const Outcome second = run(row, false, kCases[0], true).outcome;
    ownPrograms_ = first.writes != second.writes || first.message != second.message ||
                   first.shown != second.shown;
  }

 private:
  void copy(Addr from, Addr to, std::uint32_t size) {
    std::vector<std::uint8_t> bytes(size);
    sim_->game()->memory->read(from, bytes.data(), size);
    sim_->game()->memory->poke(to, bytes.data(), size);
  }

  // A human standing beside the player, built at `at` from a copy of the player's ped.
  void human(Addr at) {
    copy(kPlayer, at, kObjectSize);
    const Addr humanMatrix = kHuman + 0x800;
    poke(humanMatrix + matrix::pos.offset, Vec3{2500, -1680, 13.5f});
    poke(at + entity::matrix.offset, humanMatrix);
    poke(at + ped::stateWord.offset, std::int32_t{1});
    poke(at + ped::aimedPed.offset, Addr{0});
    poke(at + entity::model.offset, kHumanModel);
  }

  // The object of the case at its cut place: whole, or its bytes from `at` on gone.
  Addr place(const SweepCase& c, bool whole) {
    const Addr base = kCutArea + sim::Memory::kPageSize - c.at;
    std::vector<std::uint8_t> object(kObjectSize);
    if (c.cut == Object::vehicle || c.cut == Object::lastVehicle) {
      sim_->game()->memory->read(kCar, object.data(), object.size());
    } else if (c.cut == Object::player) {
      sim_->game()->memory->read(kPlayer, object.data(), object.size());
    } else {
      human(kHuman);
      sim_->game()->memory->read(kHuman, object.data(), object.size());
    }
    sim_->game()->memory->poke(base, object.data(), whole ? object.size() : c.at);
    return base;
  }

  void set(const SweepCase& c, bool whole) {
    if (c.inVehicle) seat(kCar);
    if (c.cut == Object::none) return;
    const Addr object = place(c, whole);
    switch (c.cut) {
      case Object::player:
        for (Addr at :
             {gameAddrs.playerPedAddr, gameAddrs.at(kPlayerPedAltAddr), gameAddrs.posEntityAddr})
          poke(at, object);
        break;
      case Object::aimedHuman:
      case Object::carriedHuman:
        poke(kPlayer + ped::aimedPed.offset, object);
        break;
      case Object::vehicle:
        seat(object);
        break;
      case Object::lastVehicle:
        lastCar = object;
        lastCarSig = plat::kSeedVehicleMatrix;
        break;
      case Object::none:
        break;
    }
  }

  void seat(Addr car) {
    poke(kPlayer + ped::stateWord.offset, std::int32_t{ped::stateInVehicle});
    poke(kPlayer + ped::vehicle.offset, car);
    poke(gameAddrs.playerVehAddr, car);
  }

  bool ownPrograms_ = false;
};

// A toggle row that shows its off text for every result but on says nothing of success.
bool claimsNothing(std::uint16_t slot, const std::string& message) {
  const ToggleRowMessages* row = toggleRowOfSlot(slot);
  return row && row->others == OtherResults::asOff && message == row->off && message != row->on;
}

TEST_P(GateSweep, EveryWriteKeepsTheGateAndEveryTextIsEarned) {
  const auto row = std::ranges::find(chainRows(), GetParam(), &ChainRow::slot);
  ASSERT_NE(row, chainRows().end());
  givePressesProgramsOfTheirOwnWhenTheyDiffer(*row);
  for (const bool v101 : {false, true}) {
    for (const SweepCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (v101 ? ", 1.01 chosen" : ", 1.0 chosen"));
      const Run r = run(*row, v101, c, c.cut == Object::none);
      EXPECT_EQ(r.faults, std::vector<std::string>{});
      if (c.otherVersion) {
        // Nothing at all, keys included; told once where a sound game got something.
        const Run sound = run(*row, v101, c.inVehicle ? kCases[1] : kCases[0], true);
        EXPECT_EQ(keystrokesIn(r.outcome.all), 0);
        EXPECT_FALSE(r.outcome.shown);
        const int told = toldIn(r.outcome.all);
        if (!sound.outcome.writes.empty() || sound.outcome.shown ||
            keystrokesIn(sound.outcome.all) > 0)
          EXPECT_EQ(told, 1);
        else
          EXPECT_LE(told, 1);
      }
      const auto gotSomething = [](const Outcome& o) {
        return !o.writes.empty() || o.shown || keystrokesIn(o.all) > 0;
      };
      if (c.codeInPart) {
        // Nothing at all while the gate cannot tell the game, keys included, and not a word of
        // another version; once the code reads, what a sound game gets.
        EXPECT_EQ(r.outcome.writes, Log{});
        EXPECT_FALSE(r.outcome.shown);
        EXPECT_EQ(keystrokesIn(r.outcome.all), 0);
        EXPECT_EQ(toldIn(r.outcome.all), 0);
        const Run sound = run(*row, v101, c.inVehicle ? kCases[1] : kCases[0], true);
        EXPECT_EQ(gotSomething(r.late), gotSomething(sound.outcome));
        EXPECT_EQ(toldIn(r.late.all), 0);
      }
      if (c.cut == Object::none) continue;
      const Run whole = run(*row, v101, c, true);
      EXPECT_EQ(whole.faults, std::vector<std::string>{});
      const std::set<std::string> done(r.outcome.writes.begin(), r.outcome.writes.end());
      // The carry's timer writes beside the row, whole or cut, and a carried human whose
      // place cannot be written is let go before the row: there the gate's rules alone are
      // held.
      if (r.carrying || whole.carrying || r.heldBefore != whole.heldBefore) continue;
      for (const std::string& write : r.outcome.writes)
        EXPECT_TRUE(std::ranges::count(whole.outcome.writes, write)) << "not made whole: " << write;
      if (!r.outcome.shown || claimsNothing(row->slot, r.outcome.message)) continue;
      const bool earned =
          whole.outcome.shown && whole.outcome.message == r.outcome.message &&
          std::ranges::all_of(whole.outcome.writes,
                              [&](const std::string& w) { return done.count(w) == 1; });
      EXPECT_TRUE(earned) << "\"" << r.outcome.message << "\" shown for less than was done";
    }
  }
}

std::vector<std::uint16_t> chainSlots() {
  std::vector<std::uint16_t> slots;
  for (const ChainRow& row : chainRows()) slots.push_back(row.slot);
  return slots;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, GateSweep, ::testing::ValuesIn(chainSlots()),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace quarnel::test
