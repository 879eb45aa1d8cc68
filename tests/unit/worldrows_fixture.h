// The rows that write the game's world and its humans, pressed one at a time over the
// simulated game: what a press wrote (the help box's writes apart) and the message it showed.
//
//   const Outcome o = press(212);                // F9 bound to the slot, one tick down
//   EXPECT_EQ(o.writes, (Log{W(0xA49BEC, 2)}));
//   EXPECT_EQ(o.message, "2 Level in Mission Freight");
#pragma once

#include <string>

#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "main/keycodes.h"
#include "platform/sim/gameimage.h"
#include "platform_decorator.h"

namespace quarnel::test {

class WorldRowsTest : public DispatcherTest {
 public:
  // The player's ped of the seeded game, the car parked beside him, and another human.
  static constexpr Addr kPlayer = plat::kSeedPed;
  static constexpr Addr kCar = plat::kSeedVehicle;
  static constexpr Addr kHuman = 0x01384000;
  using DispatcherTest::W;

 protected:
  struct Outcome {
    Log writes;           // the game's memory written, in order, without the help box
    std::string message;  // the text shown in the help box; "" when none
    bool shown = false;
    Log all;  // every line of the press
  };

  // The row's slot bound to F9 alone, pressed for one tick and released.
  Outcome press(int slot) {
    bind(slot, makeHotkey(dik::F9, dik::F9));
    log();
    pressSlot(slot);
    return outcome(log());
  }

  Outcome outcome(const Log& lines) const {
    Outcome o;
    o.all = lines;
    const std::string text = "write " + sim::hex8(gameAddrs.at(fixed::helpBoxText)) + " ";
    for (const std::string& line : lines) {
      if (line.rfind("write ", 0) != 0) continue;
      if (line.rfind(text, 0) == 0) {
        o.shown = true;
        o.message = decode(line.substr(text.size()));
        continue;
      }
      if (isHelpBoxWrite(line)) continue;
      o.writes.push_back(line);
    }
    return o;
  }

  void onMission(bool on) { poke(gameAddrs.at(fixed::onMissionAddr), std::uint32_t{on ? 1u : 0u}); }
  // The player in a vehicle of that model; 0: on foot.
  void inVehicle(std::uint16_t model) {
    poke(gameAddrs.playerVehAddr, model ? kCar : Addr{0});
    if (model) poke(kCar + entity::model.offset, model);
  }
  // The player aims at the human (true) or at nobody.
  void aiming(bool human) { poke(kPlayer + ped::aimedPed.offset, human ? kHuman : Addr{0}); }

 private:
  bool isHelpBoxWrite(const std::string& line) const {
    for (const VersionedAddr& at : {fixed::helpBoxState, fixed::helpBoxShown, fixed::helpBoxLast})
      if (line.rfind("write " + sim::hex8(gameAddrs.at(at)) + " ", 0) == 0) return true;
    return false;
  }
  // "48 69 00" -> "Hi".
  static std::string decode(const std::string& hex) {
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3) {
      const auto c = static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
      if (c == '\0') break;
      text.push_back(c);
    }
    return text;
  }
};

// A desktop on which reading one address of the game fails, as when the game went away.
class ReadFailsAt : public PlatformDecorator {
 public:
  ReadFailsAt(sim::SimPlatform& sim, plat::GameAddr at) : PlatformDecorator(sim), at_(at) {}
  bool readMemory(plat::MemoryReadKey k, plat::ProcessHandle h, plat::GameAddr a, void* b,
                  std::size_t s, std::size_t* t) override {
    if (a <= at_ && at_ < a + s) return false;
    return PlatformDecorator::readMemory(k, h, a, b, s, t);
  }

 private:
  plat::GameAddr at_;
};

}  // namespace quarnel::test
