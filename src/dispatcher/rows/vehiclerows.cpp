// The "[**]" vehicle rows: each changes one property of the vehicle the player sits in, or on
// foot of the vehicle he touched last while it is still there, and says in the game which of
// the two it changed; and "Open Car Doors", which leaves its work to the main window's Timer6.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "dispatcher/chain.h"
#include "dispatcher/vehicles/target.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "game/overloaded.h"
#include "info/info.h"
#include "info/panelvalues.h"
#include "main/main.h"

namespace quarnel {

namespace {

// The highest colour index the panel offers; the body colour steps up to it and wraps to 0,
// the stripe colour steps down from it.
constexpr std::uint8_t kLastColour = 126;
constexpr float kMassMax = 100000000.0f;
constexpr float kMassAfterTooMuchTaken = 1.0f;
constexpr float kNitroOff = 1.0f;
constexpr std::uint16_t kAlarmOn = 0xFFFE;
constexpr std::uint16_t kIncreaseMassSlot = 248, kDecreaseMassSlot = 249;
// How far a flip raises the vehicle: the current one, a last touched one.
constexpr float kFlipRiseCurrent = 0.3f, kFlipRiseLast = 0.1f;

// --- Shapes that several rows share ----------------------------------------------------------

// A colour byte one step on: up to kLastColour then 0, or down to 0 then kLastColour.
struct ColourStep {
  Field<std::uint8_t> field;
  int step;  // +1 or -1
};
// A Single changed by a step, never below 0 when it goes down.
struct FloatStep {
  Field<float> field;
  float step;
};
// A Single set without reading it.
struct FloatSet {
  Field<float> field;
  float value;
};
// A word switched between 0 and an on-value.
struct WordSwitch {
  Field<std::uint16_t> field;
  std::uint16_t on;
};
// A row of its own: whether it changed anything (a row that found nothing to do is silent).
using Special = bool (*)(const GameMemory& game, const TargetVehicle& car);

using Effect = std::variant<ColourStep, FloatStep, FloatSet, WordSwitch, Special>;

struct VehicleRow {
  std::uint16_t slot;
  bool privilege;  // enables the debug privilege before it opens the game
  Effect effect;
  std::string_view current, lastTouched;  // the messages
};

// Each shape says whether its write went in: a row shows its message only then.
bool apply(const GameMemory& game, Addr car, const ColourStep& s) {
  std::uint8_t c = 0;
  if (!game.readInto(car + s.field, c)) return false;
  std::uint8_t next = 0;
  if (s.step > 0)
    next = c < kLastColour ? static_cast<std::uint8_t>(c + 1) : 0;
  else
    next = c > 0 ? static_cast<std::uint8_t>(c - 1) : kLastColour;
  return game.write(car + s.field, next);
}

bool apply(const GameMemory& game, Addr car, const FloatStep& s) {
  float v = 0;
  if (!game.readInto(car + s.field, v)) return false;
  const float next = s.step < 0 && v < -s.step ? 0.0f : v + s.step;
  return game.write(car + s.field, next);
}

bool apply(const GameMemory& game, Addr car, const FloatSet& s) {
  return game.write(car + s.field, s.value);
}

bool apply(const GameMemory& game, Addr car, const WordSwitch& s) {
  std::uint16_t w = 0;
  if (!game.readInto(car + s.field, w)) return false;
  return game.write(car + s.field, w == 0 ? s.on : std::uint16_t{0});
}

// --- Rows of their own -----------------------------------------------------------------------

// Nothing when the matrix is missing or cannot be read: a flip of values nobody read would
// lay the vehicle flat at height 0.
bool flip(const GameMemory& game, const TargetVehicle& car) {
  const Addr m = game.read(car.at + entity::matrix);
  float rightX = 0, rightY = 0, z = 0;
  if (!m || !game.readInto(m + matrix::rightX, rightX) ||
      !game.readInto(m + matrix::rightY, rightY) || !game.readInto(m + matrix::posZ, z))
    return false;
  return game.write(m + matrix::rightX, rightX * -1.0f) &&
         game.write(m + matrix::rightY, rightY * -1.0f) &&
         game.write(m + matrix::posZ, z + (car.lastTouched() ? kFlipRiseLast : kFlipRiseCurrent));
}

// The colours the boxes show; a box without one leaves its colour, and with neither the row
// does nothing.
bool applyColours(const GameMemory& game, const TargetVehicle& car) {
  const std::optional<std::uint8_t> body = carColor1.chosen(), stripe = carColor2.chosen();
  if (!body && !stripe) return false;
  return (!body || game.write(car.at + vehicle::color1, *body)) &&
         (!stripe || game.write(car.at + vehicle::color2, *stripe));
}

bool unhookTrailer(const GameMemory& game, const TargetVehicle& car) {
  const Addr trailer = game.read(car.at + vehicle::towed);
  if (!trailer) return false;
  game.write(car.at + vehicle::towed, Addr{0});
  game.write(trailer + vehicle::towedBy, Addr{0});
  return true;
}

// The masses keep their ratio. A mass or turn mass that is 0, not a number or infinite (or
// that cannot be read) would give a ratio of no use: then nothing is written.
bool changeMass(const GameMemory& game, const TargetVehicle& car, bool increase) {
  const std::optional<int> typed =
      infofrm->row(increase ? kIncreaseMassSlot : kDecreaseMassSlot).spin().valueInRange();
  if (!typed) return false;  // no number typed: no amount to change by
  const auto amount = static_cast<double>(*typed);
  const float m = game.read(car.at + vehicle::mass, NAN);
  const float t = game.read(car.at + vehicle::turnMass, NAN);
  if (!std::isfinite(m) || !std::isfinite(t) || m == 0.0f || t == 0.0f) return false;
  const double ratio = static_cast<double>(m) / t;
  float mass = 0.0f;
  if (increase)
    mass = m + amount < kMassMax ? static_cast<float>(m + amount) : kMassMax;
  else
    mass = m - amount > 0.0 ? static_cast<float>(m - amount) : kMassAfterTooMuchTaken;
  const auto turnMass = static_cast<float>(mass / ratio);
  if (!std::isfinite(ratio) || !std::isfinite(turnMass) || turnMass == 0.0f) return false;
  game.write(car.at + vehicle::mass, mass);
  game.write(car.at + vehicle::turnMass, turnMass);
  return true;
}

bool increaseMass(const GameMemory& game, const TargetVehicle& car) {
  return changeMass(game, car, true);
}
bool decreaseMass(const GameMemory& game, const TargetVehicle& car) {
  return changeMass(game, car, false);
}

// clang-format off
constexpr VehicleRow kRows[] = {
    {114, true, Special{flip}, "Flip", "Flip Last Touched Vehicle"},
    {146, true, ColourStep{vehicle::color1, +1},
     "Change Body Color", "Last Touched Car Change Body Color"},
    {147, true, ColourStep{vehicle::color2, -1},
     "Change Stripe Color", "Last Touched Car Change Stripe Color"},
    {193, true, Special{applyColours},
     "Apply Selected Car Colors", "Apply Selected Colors to Last Touched Car"},
    {244, false, Special{unhookTrailer}, "Unhook the Trailer", "Last Touched Car Unhook the Trailer"},
    {248, true, Special{increaseMass}, "Increase Vehicle Mass", "Increase Last Touched Vehicle Mass"},
    {249, true, Special{decreaseMass}, "Decrease Vehicle Mass", "Decrease Last Touched Vehicle Mass"},
    {300, false, FloatStep{vehicle::wheelSize, +0.5f},
     "Increase Car Wheel Size", "Increase Last Touched Car Wheel Size"},
    {301, false, FloatStep{vehicle::wheelSize, -0.5f},
     "Decrease Car Wheel Size", "Decrease Last Touched Car Wheel Size"},
    {315, true, FloatSet{vehicle::nitroLevel, kNitroOff},
     "Switch Off Nitro", "Switch Off Nitro on Last Touched Car"},
    {354, false, WordSwitch{vehicle::alarm, kAlarmOn}, "Toggle Car Alarm", "Toggle Last Touched Car Alarm"},
};
// clang-format on

void vehicleRow(RowCall& call) {
  const VehicleRow& row = *std::ranges::find(kRows, call.row.slot, &VehicleRow::slot);
  if (row.privilege) EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const TargetVehicle car = targetVehicle(game);
  if (!car) return;
  const bool changed =
      std::visit(Overloaded{[&](Special special) { return special(game, car); },
                            [&](const auto& shape) { return apply(game, car.at, shape); }},
                 row.effect);
  if (changed) call.main.ShowText(std::string(car.lastTouched() ? row.lastTouched : row.current));
}

// "Open Car Doors": Timer6 does the work, counting its time from this press.
void openCarDoors(RowCall& call) {
  call.main.Timer6.setTag(0);
  call.main.Timer6.setEnabled(true);
}

constexpr std::uint16_t kOpenDoorsSlot = 208;

constexpr auto kActions = [] {
  std::array<RowActionEntry, std::size(kRows) + 1> actions{};
  std::size_t i = 0;
  for (const VehicleRow& row : kRows) actions[i++] = {row.slot, vehicleRow};
  actions[i] = {kOpenDoorsSlot, openCarDoors};
  return actions;
}();

}  // namespace

QUARNEL_ROW_TABLE(vehiclerows, kActions);

}  // namespace quarnel
