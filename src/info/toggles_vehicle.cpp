// The vehicle toggles: fields of one vehicle, the one the player sits in or, for the "[**]"
// rows, the one he touched last while it is still there (its matrix pointer unchanged). The
// result says which of the two was switched.
#include <algorithm>

#include "info/toggles.h"
#include "info/trainerflags.h"
#include "game/gamelayout.h"
#include "main/coords.h"
#include "main/main.h"

namespace quarnel {

struct VehicleCall {
  ToggleCall& call;
  Addr vehicle = 0;
  std::uint16_t model = 0;
};

namespace {

// Two-wheelers first: the health toggle clears their two wheel states; the other models of
// the list keep theirs; every model not in it has four car wheels.
constexpr std::uint16_t kNonCars[] = {
    461, 462, 463, 468, 481, 509, 510, 521, 522, 523, 581, 586,  // two-wheelers
    417, 425, 430, 446, 447, 452, 453, 454, 460, 464, 465, 469, 472, 473, 476,
    484, 487, 488, 497, 501, 511, 512, 513, 519, 520, 539, 548, 553, 563, 577,
    592, 593, 595};
constexpr std::span<const std::uint16_t> kTwoWheelers{kNonCars, 12};
constexpr std::uint16_t kMagnetHelicopters[] = {417, 425, 447, 469, 487, 488, 497, 548, 563};
constexpr std::uint16_t kTrains[] = {537, 538};

constexpr float kHeavyMass = 90000.0f;  // a mass this high is the heavy toggle's
constexpr float kMassFactor = 1000.0f;
constexpr float kKeptHealth = 1000.0f, kHealthKeptAsIs = 1001.0f;
constexpr float kNitroFull = 1.0f;
constexpr std::uint8_t kAllProofs = 0xBC, kHeavyProof = 0x10, kGuardBit = 0x80;
constexpr std::uint8_t kNitroCharges = 10;

bool among(std::span<const std::uint16_t> models, std::uint16_t model) {
  return std::ranges::find(models, model) != models.end();
}

// --- Steps of single rows ---

Addr towedBy(const VehicleCall& c) { return c.call.get(c.vehicle + vehicle::towed); }

// A write to the vehicle and, when it tows one, to the towed vehicle.
template <class T>
void putBoth(VehicleCall& c, Field<T> field, T value) {
  c.call.put(c.vehicle + field, value);
  if (const Addr towed = towedBy(c)) c.call.put(towed + field, value);
}

void setGuard(VehicleCall& c, Addr vehicle, bool on) {
  const std::uint8_t bits = c.call.get(vehicle + vehicle::healthGuard);
  c.call.put(vehicle + vehicle::healthGuard,
             static_cast<std::uint8_t>(on ? bits | kGuardBit : bits & ~kGuardBit));
}

void clearWheels(VehicleCall& c, Addr vehicle, std::span<const Field<std::uint8_t>> wheels) {
  for (const auto& wheel : wheels) c.call.put(vehicle + wheel, std::uint8_t{0});
}

// 1029: the proofs, the kept health, the wheels; the continuous effects hold the health.
bool healthIsOn(const GameMemory& game, Addr v) {
  return game.read(v + vehicle::proofs) > kHeavyProof && healthCar == v;
}
void healthOn(VehicleCall& c) {
  putBoth(c, vehicle::proofs, kAllProofs);
  healthCarSig = c.call.get(c.vehicle + entity::matrix);
  healthCar = c.vehicle;
  carHealthMax = c.call.get(c.vehicle + vehicle::health);
  if (carHealthMax < kHealthKeptAsIs) carHealthMax = kKeptHealth;
  c.call.put(c.vehicle + vehicle::health, carHealthMax);
  if (among(kTwoWheelers, c.model)) {
    clearWheels(c, c.vehicle, vehicle::bikeWheels);
  } else if (!among(kNonCars, c.model)) {
    clearWheels(c, c.vehicle, vehicle::carWheels);
    if (const Addr towed = towedBy(c)) {
      clearWheels(c, towed, vehicle::carWheels);
      setGuard(c, towed, true);
    }
  }
  setGuard(c, c.vehicle, true);
}
void healthOff(VehicleCall& c) {
  healthCar = kNoHealthCar;
  const float mass = c.call.get(c.vehicle + vehicle::mass);
  const std::uint8_t proofs = c.call.get(c.vehicle + vehicle::proofs);
  putBoth(c, vehicle::proofs,
          static_cast<std::uint8_t>(mass < kHeavyMass ? 0 : proofs & kHeavyProof));
  setGuard(c, c.vehicle, false);
  if (const Addr towed = towedBy(c)) setGuard(c, towed, false);
}
void forgetHealthCar(ToggleCall&) { healthCar = kNoHealthCar; }

// 1030: the masses times 1000 and the heavy proof; back, the proof only when no other
// toggle's proofs are set.
bool heavyIsOn(const GameMemory& game, Addr v) {
  return game.read(v + vehicle::mass) >= kHeavyMass;
}
void scaleMasses(VehicleCall& c, bool up) {
  float mass = c.call.get(c.vehicle + vehicle::mass);
  float turnMass = c.call.get(c.vehicle + vehicle::turnMass);
  mass = up ? mass * kMassFactor : mass / kMassFactor;
  turnMass = up ? turnMass * kMassFactor : turnMass / kMassFactor;
  putBoth(c, vehicle::mass, mass);
  putBoth(c, vehicle::turnMass, turnMass);
}
void heavyOn(VehicleCall& c) {
  scaleMasses(c, true);
  const std::uint8_t proofs = c.call.get(c.vehicle + vehicle::proofs);
  putBoth(c, vehicle::proofs, static_cast<std::uint8_t>(proofs | kHeavyProof));
}
void heavyOff(VehicleCall& c) {
  scaleMasses(c, false);
  const std::uint8_t proofs = c.call.get(c.vehicle + vehicle::proofs);
  if (proofs <= kHeavyProof)
    putBoth(c, vehicle::proofs, static_cast<std::uint8_t>(proofs & ~kHeavyProof));
}

// 1071: the charges before the upgrade bit, the level after it.
void nitroCharged(VehicleCall& c) { c.call.put(c.vehicle + vehicle::nitroCharges, kNitroCharges); }
void nitroEmptied(VehicleCall& c) {
  c.call.put(c.vehicle + vehicle::nitroCharges, std::uint8_t{0});
}
void nitroLevelFull(VehicleCall& c) { c.call.put(c.vehicle + vehicle::nitroLevel, kNitroFull); }

constexpr VehicleField byteField(Field<std::uint8_t> f, std::uint32_t mask, std::uint32_t off) {
  return {static_cast<std::uint16_t>(f.offset), 1, mask, off};
}
constexpr VehicleField dwordField(Field<std::uint32_t> f, std::uint32_t mask, std::uint32_t off) {
  return {static_cast<std::uint16_t>(f.offset), 4, mask, off};
}
constexpr FieldBits sets(std::uint32_t bits, std::uint32_t clears = 0) { return {bits, clears}; }
constexpr FieldBits clears(std::uint32_t bits, std::uint32_t sets = 0) { return {sets, bits}; }
constexpr FieldBits whole(std::uint8_t value) { return {value, 0xFF}; }

const VehicleRow kVehicleRows[] = {
    // Infinite Vehicle Health: trains do not apply; no vehicle forgets the kept one.
    {.tag = 1029, .refusedModels = kTrains, .isOn = healthIsOn, .afterOn = healthOn,
     .afterOff = healthOff, .noTarget = forgetHealthCar},
    {.tag = 1030, .isOn = heavyIsOn, .afterOn = heavyOn, .afterOff = heavyOff},  // Heavy
    // Lock Car Doors: 1 unlocked, anything else counts as locked.
    {.tag = 1031, .field = byteField(vehicle::doorLock, 0xFF, 1), .on = whole(2),
     .off = whole(1)},
    // Bomb: the whole byte, so the magnet and headlight bits go with it.
    {.tag = 1052, .field = byteField(vehicle::bomb, 0xFF, 0), .on = whole(1), .off = whole(0)},
    {.tag = 1070, .field = dwordField(vehicle::upgradeFlags, 0x02, 0), .on = sets(0x02),
     .off = clears(0x02)},  // Hydraulics
    {.tag = 1071, .field = dwordField(vehicle::upgradeFlags, 0x08, 0), .on = sets(0x08),
     .off = clears(0x08), .beforeOn = nitroCharged, .beforeOff = nitroEmptied,
     .afterOff = nitroLevelFull},  // Nitro
    {.tag = 1072, .field = dwordField(vehicle::handlingFlags, 0x20, 0), .on = sets(0x20),
     .off = clears(0x20)},  // Steer Back Wheels
    // Magnet on Helicopter: only the one the player sits in.
    {.tag = 1076, .reach = Reach::currentOnly, .onlyModels = kMagnetHelicopters,
     .field = byteField(vehicle::bomb, 0x20, 0), .on = sets(0x20), .off = clears(0x20)},
    // Engine: on (red) while the engine is off.
    {.tag = 1077, .field = byteField(vehicle::stateBits, 0x10, 0x10), .on = clears(0x10),
     .off = sets(0x10)},
    // Headlights: forced on, or forced off.
    {.tag = 1083, .field = dwordField(vehicle::lights, 0x08, 0), .on = sets(0x08, 0x10),
     .off = clears(0x08, 0x10)},
};

// --- The kind ---

std::uint32_t fieldValue(const VehicleField& f, const GameMemory& game, Addr vehicle) {
  if (f.width == 1) return game.read<std::uint8_t>(vehicle + f.offset, 0);
  return game.read<std::uint32_t>(vehicle + f.offset, 0);
}

void putField(const VehicleField& f, ToggleCall& call, Addr vehicle, std::uint32_t value) {
  if (f.width == 1)
    call.put<std::uint8_t>(vehicle + f.offset, static_cast<std::uint8_t>(value));
  else
    call.put<std::uint32_t>(vehicle + f.offset, value);
}

bool isOn(const VehicleRow& row, const GameMemory& game, Addr vehicle) {
  if (row.field.width == 0) return row.isOn(game, vehicle);
  return (fieldValue(row.field, game, vehicle) & row.field.mask) != row.field.off;
}

bool applies(const VehicleRow& row, std::uint16_t model) {
  if (!row.onlyModels.empty() && !among(row.onlyModels, model)) return false;
  return !among(row.refusedModels, model);
}

void run(VehicleStep step, VehicleCall& call) {
  if (step) step(call);
}

// The vehicle of the row, and whether it is the last touched one; 0 when there is none. A
// vehicle the player sits in that cannot be read is none, and the last touched one does not
// stand in for it.
struct Target {
  Addr vehicle = 0;
  bool lastTouched = false;
};
Target targetOf(const VehicleRow& row, const ToggleCall& call) {
  if (call.get<Addr>(gameAddrs.playerVehAddr))
    return {gameEntity(call.game, gameAddrs.playerVehAddr).value_or(0), false};
  if (row.reach == Reach::currentOnly) return {};
  if (lastCar && lastCarSig && call.get(Addr{lastCar} + entity::matrix) == lastCarSig)
    return {lastCar, true};
  return {};
}

}  // namespace

std::span<const VehicleRow> vehicleRows() { return kVehicleRows; }

bool readsOn(const VehicleRow& row, const GameMemory& game) {
  const Addr vehicle = game.read<Addr>(gameAddrs.playerVehAddr, 0);
  return vehicle && applies(row, game.read(vehicle + entity::model)) &&
         isOn(row, game, vehicle);
}

TToggleResult switchToggle(const VehicleRow& row, ToggleCall& call) {
  const Target target = targetOf(row, call);
  if (!target.vehicle) {
    if (row.noTarget) row.noTarget(call);
    return trCannotApply;
  }
  VehicleCall c{call, target.vehicle, call.get(target.vehicle + entity::model)};
  if (!applies(row, c.model)) return trCannotApply;
  const std::uint32_t value = row.field.width ? fieldValue(row.field, call.game, c.vehicle) : 0;
  const bool nowOn = !isOn(row, call.game, c.vehicle);
  const FieldBits& bits = nowOn ? row.on : row.off;
  run(nowOn ? row.beforeOn : row.beforeOff, c);
  if (row.field.width) putField(row.field, call, c.vehicle, (value & ~bits.clear) | bits.set);
  run(nowOn ? row.afterOn : row.afterOff, c);
  const TToggleResult result =
      call.result(nowOn, [&] { return isOn(row, call.game, c.vehicle); });
  if (result == trCannotApply || !target.lastTouched) return result;
  return result == trOn ? trLastCarOn : trLastCarOff;
}

}  // namespace quarnel
