// The dispatcher over a simulated game with a few more entities for the movement rows: humans
// and vehicles with their matrices at spare places of the game image, the player's ped and his
// car as seeded, and the rows of the movement themes bound to keys of their own.
//
//   const Addr h = human(120, {2500, -1687.5f, 13.5f});
//   aim(h);
//   press(250);   // "Take/Release"
#pragma once

#include <cstdint>
#include <ostream>

#include "dispatcher/attach.h"
#include "dispatcher/carry.h"
#include "dispatcher/effects.h"
#include "dispatcher_fixture.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "platform/sim/gameimage.h"

namespace quarnel::test {

class MoveTest : public DispatcherTest {
 protected:
  static constexpr Addr kPed = plat::kSeedPed, kCar = plat::kSeedVehicle;
  static constexpr Addr kSpare = 0x01384000;  // entities made by the tests, 0x1000 apart

  // A new entity of `model` at `pos`, with a matrix of its own.
  Addr entityAt(std::uint16_t model, Vec3 pos) {
    const Addr e = kSpare + 0x1000 * made_++;
    const Addr m = e + 0x800;
    poke(e + entity::matrix.offset, m);
    poke(e + entity::model.offset, model);
    poke(m + matrix::right.offset, Vec3{1, 0, 0});
    poke(m + matrix::forward.offset, Vec3{0, 1, 0});
    poke(m + matrix::pos.offset, pos);
    return e;
  }
  Addr human(std::uint16_t model = 120, Vec3 pos = {2500, -1687.5f, 13.5f}) {
    const Addr h = entityAt(model, pos);
    poke(h + ped::health.offset, 100.0f);
    return h;
  }
  Addr car(std::uint16_t model = 411, Vec3 pos = {2510, -1680, 13.5f}) {
    const Addr c = entityAt(model, pos);
    poke(c + vehicle::health.offset, 1000.0f);
    return c;
  }
  // A human seated in a vehicle.
  void seat(Addr h, Addr vehicle) {
    poke(h + ped::stateWord.offset, std::int32_t{50});
    poke(h + ped::vehicle.offset, vehicle);
  }
  void unseat(Addr h) { poke(h + ped::stateWord.offset, std::int32_t{1}); }
  void aim(Addr target) { poke(kPed + ped::aimedPed.offset, target); }
  void touch(Addr target) { poke(kPed + entity::lastTouched.offset, target); }
  // The player in `vehicle` (0: on foot).
  void drive(Addr vehicle) {
    poke(gameAddrs.playerVehAddr, vehicle);
    seat(kPed, vehicle);
    if (!vehicle) unseat(kPed);
  }
  Addr attachedTo(Addr e) { return peek<Addr>(e + entity::attachedTo.offset); }
  Vec3 vec(Addr at) { return peek<Vec3>(at); }

  // The row of `slot` on F6 alone, pressed for one tick.
  void press(int slot) {
    bind(slot, makeHotkey(dik::F6, dik::F6));
    pressSlot(slot);
  }

  Bytes code(const GameCode& site, const GameAddrs& set = gameAddrs) {
    const auto c = set.at(site.code);
    return Bytes(c.begin(), c.end());
  }
  Bytes bytesAt(Addr at, std::size_t n) {
    Bytes b(n);
    sim_->game()->memory->read(at, b.data(), n);
    return b;
  }

 private:
  int made_ = 0;
};

}  // namespace quarnel::test

namespace quarnel {
inline bool operator==(const Vec3& a, const Vec3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline std::ostream& operator<<(std::ostream& out, const Vec3& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace quarnel
