#include "dispatcher/effects.h"

#include <algorithm>
#include <optional>

#include "dispatcher/rows/playerrows.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "info/panelvalues.h"
#include "resources/carcolors.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "main/keyinput.h"
#include "main/main.h"
#include "ui/convert.h"

namespace quarnel {

EffectsUnit effectsUnit;

namespace {

// The heights between which the player is inside a tuning garage, and the interior value of
// each of the three garages (the interior byte with the three bytes after it).
constexpr float kGarageFloor = 995.0f, kGarageCeiling = 1005.0f;
constexpr std::int32_t kGarageInteriors[] = {1, 2, 3};

// What the effects hold.
constexpr std::int32_t kFirefighterLevel = 12, kFirefighterValue = 80;
constexpr std::int32_t kPimpTimer = 30000;
constexpr std::uint8_t kAllProofs = 0xFC;
constexpr std::uint32_t kNitroFitted = 8;  // bit of vehicle::upgradeFlags
constexpr std::uint8_t kNitroCharges = 10;
constexpr float kNitroBoost = -0.1f, kNitroIdle = 1.0f;
constexpr std::uint8_t kSwimming = 0;  // ped::moveState's low byte while swimming
constexpr std::uint8_t kSprinting = 7;
constexpr std::uint32_t kIgnoredBit = 0x04;  // of wanted::flags
constexpr std::int32_t kAirRaidSignal = 25;
constexpr std::uint8_t kHealthProofs = 0xBC;
constexpr float kTowedHealth = 1000.0f;

// One tick's game: the handle the tick opened and the player as read once. Many steps ask for
// the ped and the vehicle; the tick writes neither pointer, so the first read serves them all.
class Tick {
 public:
  Tick(Tmainfrm& m, const GameMemory& g) : main(m), game(g) {}

  Tmainfrm& main;
  const GameMemory& game;

  Addr ped() const { return once(ped_, gameAddrs.playerPedAddr); }
  Addr vehicle() const { return once(vehicle_, gameAddrs.playerVehAddr); }
  // A state that cannot be read is none the effects act on.
  std::uint8_t moveState(Addr ped) const {
    return game.read<std::uint8_t>(ped + ped::moveState.offset, 0xFF);
  }

 private:
  Addr once(std::optional<Addr>& kept, Addr at) const {
    if (!kept) kept = game.read<Addr>(at, 0);
    return *kept;
  }
  mutable std::optional<Addr> ped_, vehicle_;
};

// --- While the trainer is on --------------------------------------------------------------------

// The frozen entity is let go once it is gone, the player sits in it, or it is wrecked.
void watchFreeze(const Tick& t) {
  if (!freezeOn) return;
  const GameMemory& game = t.game;
  bool ends = game.read(frozenEnt + entity::matrix) == 0;
  if (!ends) ends = t.vehicle() == frozenEnt;
  if (!ends) {
    const bool car = isVehicleModel(game.read(frozenEnt + entity::model));
    ends = game.read(car ? frozenEnt + vehicle::health : frozenEnt + ped::health, 0.0f) == 0.0f;
  }
  if (!ends) return;
  freezeOn = false;
  game.writeBlock<std::uint8_t>(gameAddrs.freezeFlagAddr, 0);
}

// "Swim with a Speed": the speed while the key is held and the player swims; 0 once after.
void swimKey(const Tick& t) {
  if (!rowEnabled(kSwimSlot)) return;
  const Addr runSpeed = gameAddrs.at(fixed::runSpeedAddr);
  if (GetKS2(kSwimSlot)) {
    const Addr ped = t.ped();
    const std::optional<int> speed = infofrm->row(kSwimSlot).spin().valueInRange();
    if (speed && ped && t.vehicle() == 0 && t.moveState(ped) == kSwimming) {
      t.game.write(runSpeed, static_cast<float>(*speed));
      swimApplied = true;
    }
  } else if (swimApplied) {
    t.game.write(runSpeed, 0.0f);
    swimApplied = false;
  }
}

// The vehicle the nitro key works on: the current one, on foot the last car while present.
Addr nitroCar(const Tick& t) {
  if (const Addr car = t.vehicle()) return car;
  return present(t.game, lastCar, lastCarSig) ? Addr{lastCar} : 0;
}

// "Nitro": boosts while the key is held; nitro the key fitted itself comes off again after.
void nitroKey(const Tick& t) {
  if (!rowEnabled(kNitroSlot)) return;
  const GameMemory& game = t.game;
  if (GetKS2(kNitroSlot)) {
    const Addr car = nitroCar(t);
    if (!car) return;
    const std::uint32_t flags = game.read(car + vehicle::upgradeFlags);
    if (!(flags & kNitroFitted)) {
      game.write(car + vehicle::nitroCharges, kNitroCharges);
      game.write(car + vehicle::upgradeFlags, flags | kNitroFitted);
      nitroKeyOn = true;
    } else if (!nitroBoosting) {
      nitroKeyOn = false;  // fitted before the key: it stays
    }
    game.write(car + vehicle::nitroLevel, kNitroBoost);
    nitroBoosting = true;
  } else if (nitroBoosting) {
    nitroBoosting = false;
    const Addr car = nitroCar(t);
    if (!car) return;
    if (nitroKeyOn) {
      const std::uint32_t flags = game.read(car + vehicle::upgradeFlags);
      game.write(car + vehicle::nitroCharges, std::uint8_t{0});
      game.write(car + vehicle::upgradeFlags, flags & ~kNitroFitted);
    }
    game.write(car + vehicle::nitroLevel, kNitroIdle);
  }
}

// --- Mission values and the garage return -------------------------------------------------------

void firefighter(const Tick& t) {
  if (!firefighterOn) return;
  t.main.Timer5.setTag(t.main.Timer5.tag() + 1);
  if (t.main.Timer5.tag() > kFirefighterTicks) firefighterOn = false;  // this tick still writes
  t.game.write(gameAddrs.at(fixed::firefighterAddr), kFirefighterLevel);
  t.game.write(gameAddrs.at(fixed::firefighterAddr + 4), kFirefighterValue);
}

// The band is open on both sides: its two edges are neither inside nor out.
bool inGarageBand(float z) { return z > kGarageFloor && z < kGarageCeiling; }
bool outOfGarageBand(float z) { return z > kGarageCeiling || z < kGarageFloor; }

// The height of the player's vehicle; nothing on foot or when its matrix cannot be read.
std::optional<float> vehicleZ(const Tick& t) {
  const Addr car = t.vehicle();
  const Addr m = car ? t.game.read(car + entity::matrix) : 0;
  if (!m) return std::nullopt;
  return t.game.read(m + matrix::posZ);
}

// After a teleport to a tuning garage: once the player drove in and out again, he is put back
// where he came from. Nothing is looked at while he is on foot.
void garageReturnStep(const Tick& t) {
  if (!garageReturn) return;
  if (!inTuningGarage) {
    t.main.Timer5.setTag(t.main.Timer5.tag() + 1);
    if (t.main.Timer5.tag() > kGarageArrivalTicks) garageReturn = false;  // still looks now
    const std::optional<float> z = vehicleZ(t);
    if (!z) return;
    const std::int32_t interior = t.game.read(t.vehicle() + entity::interior);
    const std::size_t garage = std::min<std::size_t>(returnGarage, std::size(kGarageInteriors) - 1);
    if (inGarageBand(*z) && interior == kGarageInteriors[garage]) inTuningGarage = true;
    return;
  }
  const std::optional<float> z = vehicleZ(t);
  if (!z || !outOfGarageBand(*z)) return;
  t.main.WriteCoord(ui::FloatToStr(returnPos.x), ui::FloatToStr(returnPos.y),
                    ui::FloatToStr(returnPos.z), ui::FloatToStr(returnHeading), returnInterior,
                    false);
  garageReturn = false;
  inTuningGarage = false;
}

// --- Values held ---------------------------------------------------------------------------------

void stability(const Tick& t) {
  if (!stabilityOn) return;
  const Addr ped = t.ped();
  if (!ped) return;
  const auto proofs = ped + entity::physicalFlags3;
  t.game.write(proofs, static_cast<std::uint8_t>(t.game.read(proofs) | kAllProofs));
}

// The money at the money row's value; negative values are not limited. While the value's
// text is no number the money is left alone.
void moneyHeld(const Tick& t) {
  if (!moneyFreeze || !infofrm) return;
  const std::optional<int> value = infofrm->row(kMoneySlot).spin().valueInRange();
  if (!value) return;
  const auto money = static_cast<std::int32_t>(std::min<std::int64_t>(*value, kMoneyMax));
  t.game.write(gameAddrs.at(fixed::moneyAddr), money);
  t.game.write(gameAddrs.at(fixed::moneyAddr + 4), money);
}

void weatherHeld(const Tick& t) {
  if (!weatherFreeze) return;
  t.game.write(gameAddrs.at(fixed::weatherAddr), weatherValue);
  t.game.write(gameAddrs.at(fixed::weatherAddr2), weatherValue);
}

// The bit that makes everyone ignore the player, in his wanted record.
void ignoredHeld(const Tick& t) {
  if (!ignoreMeOn) return;
  const Addr record = t.game.read<Addr>(gameAddrs.at(fixed::wantedRecordAddr), 0);
  if (!record) return;
  const auto flags = record + wanted::flags;
  t.game.write(flags, t.game.read(flags) | kIgnoredBit);
}

// The run speed while the player sprints; the game's own once he stops.
void fastRun(const Tick& t) {
  if (!fastRunOn) return;
  const Addr ped = t.ped();
  const Addr speedAt = gameAddrs.at(fixed::runSpeedAddr);
  if (ped && t.moveState(ped) == kSprinting) {
    t.game.write(speedAt, runSpeed);
    fastRunApplied = true;
  } else if (fastRunApplied) {
    t.game.write(speedAt, 0.0f);
    fastRunApplied = false;
  }
}

void maxHealthHeld(const Tick& t) {
  if (maxHealthFreeze) t.game.write(gameAddrs.at(fixed::maxHealthAddr), maxHealthValue);
}

void airRaidHeld(const Tick& t) {
  if (!airRaidOn) return;
  for (const VersionedAddr& at : fixed::airRaidSignalAddrs)
    t.game.write(gameAddrs.at(at), kAirRaidSignal);
}

void pimpTimerHeld(const Tick& t) {
  if (pimpTimerFreeze) t.game.write(gameAddrs.at(fixed::pimpTimerAddr), kPimpTimer);
}

// A clock set while the day list had no selection holds no day: 0 is none of the game's.
bool isGameDay(std::uint8_t day) { return day >= 1 && day <= 7; }

void clockHeld(const Tick& t) {
  if (!clockFreeze) return;
  if (isGameDay(clockDay)) t.game.write(gameAddrs.at(fixed::clockDayAddr), clockDay);
  t.game.write(gameAddrs.at(fixed::clockHourAddr), clockHour);
  t.game.write(gameAddrs.at(fixed::clockMinuteAddr), clockMinute);
}

void carColoursHeld(const Tick& t) {
  if (!autoCarColors) return;
  const Addr car = t.vehicle();
  if (!car) return;
  // What the panel shows is what the vehicle keeps: a box without a colour keeps none.
  if (const auto body = carColor1.chosen()) t.game.write(car + vehicle::color1, *body);
  if (const auto stripe = carColor2.chosen()) t.game.write(car + vehicle::color2, *stripe);
}

void derailHeld(const Tick& t) {
  if (derailFreeze) t.game.write(gameAddrs.at(fixed::derailSpeedAddr), derailSpeed);
}

// The game's clock at the computer's time, the weather of the moment held, the game's own
// advance of the clock stopped (only over the game's own code: a site holding anything else is
// another version's or another program's).
void syncTime(const Tick& t) {
  if (!syncTimeOn) return;
  const GameMemory& game = t.game;
  const Addr held = gameAddrs.at(fixed::heldWeatherAddr);
  game.write(held, game.read<std::uint8_t>(gameAddrs.at(fixed::weatherAddr2), 0));
  game.write(held + 1, std::uint8_t{0});
  const plat::LocalTime now = plat::system().localTime();
  game.write(gameAddrs.at(fixed::clockHourAddr), static_cast<std::uint8_t>(now.hour));
  game.write(gameAddrs.at(fixed::clockMinuteAddr), static_cast<std::uint8_t>(now.minute));
  kClockStop.applyGuarded(game);
}

// --- What the player touched ---------------------------------------------------------------------

void lastTouchedStep(const Tick& t) {
  const GameMemory& game = t.game;
  const Addr ped = t.ped();
  if (!ped) return;
  Addr source = ped;
  if (game.read(ped + ped::state) == ped::stateInVehicle) source = game.read(ped + ped::vehicle);
  if (!source) return;
  const Addr touched = game.read(source + entity::lastTouched);
  if (!touched) return;
  const std::uint16_t model = game.read(touched + entity::model);
  const bool car = isVehicleModel(model);
  if (!car && !isHumanModel(model)) return;
  const Addr signature = game.read(touched + entity::matrix);
  if (car) {
    lastCar = touched;
    lastCarSig = signature;
  }
  if (model == kPackerModel) {
    lastPacker = touched;
    lastPackerSig = signature;
  }
  lastTouched = touched;
  lastTouchedSig = signature;
}

// The vehicle of the health toggle at its kept health, with every proof, while it is there;
// the vehicle it tows at full health.
void healthCarHeld(const Tick& t) {
  if (healthCar == kNoHealthCar || !present(t.game, healthCar, healthCarSig)) return;
  const Addr car = healthCar;
  t.game.write(car + vehicle::health, carHealthMax);
  const Addr towed = t.game.read(car + vehicle::towed);
  t.game.write(car + vehicle::proofs, kHealthProofs);
  if (towed) t.game.write(towed + vehicle::health, kTowedHealth);
}

// The lasting effects end while the game is missing, and stay off when it is back.
void gameMissing(Tmainfrm& main) {
  ignoreMeOn = false;
  fastRunOn = false;
  syncTimeOn = false;
  weatherFreeze = false;
  stabilityOn = false;
  maxHealthFreeze = false;
  pimpTimerFreeze = false;
  clockFreeze = false;
  healthCar = kNoHealthCar;
  main.Timer13.setEnabled(false);
}

}  // namespace

bool freezeAt(const GameMemory& game, Addr entity, const Vec3& pos, bool human) {
  installCave(game);
  if (!caveInstalled(game)) return false;
  const bool held =
      game.writeBlock(gameAddrs.frozenPosAddr, pos) &&
      game.writeBlock(gameAddrs.frozenEntAddr, entity) &&
      (!gameAddrs.inVehicleAddr ||
       game.writeBlock(gameAddrs.inVehicleAddr, static_cast<std::uint8_t>(human ? 1 : 0))) &&
      game.writeBlock(gameAddrs.freezeFlagAddr, std::uint8_t{1});
  if (!held) return false;
  frozenEnt = entity;
  freezeOn = true;
  return true;
}

bool present(const GameMemory& game, Addr entity, Addr signature) {
  return entity && signature && game.read(entity + entity::matrix) == signature;
}

void restartEffectTicks(Tmainfrm& main) { main.Timer5.setTag(0); }

void ContinuousEffectsTick(Tmainfrm& main) {
  if (!findGameWindow(ByTitle::No)) {
    gameMissing(main);
    return;
  }
  if (plat::desktop().foregroundWindow() != gameHwnd) {
    // In the back the player walks at the game's own speed.
    if (fastRunOn) openGame().write(gameAddrs.at(fixed::runSpeedAddr), 0.0f);
    return;
  }
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const Tick t{main, game};
  if (trainerOn) {
    watchFreeze(t);
    swimKey(t);
    nitroKey(t);
  }
  firefighter(t);
  garageReturnStep(t);
  stability(t);
  moneyHeld(t);
  weatherHeld(t);
  ignoredHeld(t);
  fastRun(t);
  maxHealthHeld(t);
  airRaidHeld(t);
  pimpTimerHeld(t);
  clockHeld(t);
  carColoursHeld(t);
  derailHeld(t);
  syncTime(t);
  lastTouchedStep(t);
  healthCarHeld(t);
}

}  // namespace quarnel
