#include "dispatcher/rows/aimedrows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "dispatcher/chain.h"
#include "dispatcher/effects.h"
#include "info/info.h"
#include "main/main.h"

namespace quarnel {

namespace {

// Whom a row changes.
enum class Whom : std::uint8_t {
  aimed,   // the aimed human; with nobody aimed at the row does nothing
  either,  // "[*]": the aimed human, else the player
};

// A row at work: the open game, the player and whom he aims at, and the ped the row changes.
struct Act {
  const GameMemory& game;
  Aim aim;
  std::uint16_t slot = 0;

  Addr target() const { return aim.target(); }
  // The text of the row's message that fits whom it changed.
  std::string pick(std::string_view aimedText, std::string_view playerText) const {
    return std::string(aim.aiming() ? aimedText : playerText);
  }
};
// The message to show; nothing for a row that found nothing to change (or could not read
// what it needed: it then writes nothing that depends on it).
using Text = std::optional<std::string>;
using Action = Text (*)(const Act& act);

// Nothing while the spin's text is no number: the row then writes nothing and says nothing.
std::optional<std::int32_t> spinValue(std::uint16_t slot, std::size_t n = 0) {
  return infofrm->row(slot).spin(n).valueInRange();
}

// --- Kill, health, money, accuracy, ammunition --------------------------------------------------

Text kill(const Act& act) {
  if (infofrm->killCheck->checked())
    act.game.write(act.target() + ped::state, ped::stateDead);
  else
    act.game.write(act.target() + ped::health, 0.0f);
  return "Kill Human in Aim";
}

// A health or armour plus an amount: never below 0, never above 2^31.
constexpr double kLifeCap = 2147483648.0;
float addedLife(float value, std::int32_t amount) {
  const double sum = static_cast<double>(value) + amount;
  if (amount < 0) return sum > 0.0 ? static_cast<float>(sum) : 0.0f;
  return static_cast<float>(sum < kLifeCap ? sum : kLifeCap);
}

Text addHealthAndArmour(const Act& act) {
  const std::optional<std::int32_t> health = spinValue(act.slot, 0);
  const std::optional<std::int32_t> armour = spinValue(act.slot, 1);
  float h = 0.0f, a = 0.0f;
  if (!health || !armour || !act.game.readInto(act.target() + ped::health, h) ||
      !act.game.readInto(act.target() + ped::armour, a))
    return std::nullopt;
  act.game.write(act.target() + ped::health, addedLife(h, *health));
  act.game.write(act.target() + ped::armour, addedLife(a, *armour));
  return "Add " + std::to_string(*health) + " Health and " + std::to_string(*armour) +
         " Armor to Aimed Human";
}

// The most money a human carries after the row; an addition never takes any away from him.
constexpr std::int64_t kPedMoneyMax = 51720;

Text addMoney(const Act& act) {
  const std::optional<std::int32_t> typed = spinValue(act.slot);
  if (!typed) return std::nullopt;
  const std::int64_t amount = std::clamp<std::int64_t>(*typed, -kPedMoneyMax, kPedMoneyMax);
  std::uint32_t carried = 0;
  if (!act.game.readInto(act.target() + ped::money, carried)) return std::nullopt;
  const std::int64_t sum = std::int64_t{carried} + amount;
  const std::int64_t result = amount < 0 ? std::max<std::int64_t>(sum, 0)
                                         : std::max<std::int64_t>(std::min(sum, kPedMoneyMax),
                                                                  carried);
  act.game.write(act.target() + ped::money, static_cast<std::uint32_t>(result));
  return "Add " + std::to_string(amount) + " Money to Aimed Human";
}

Text setAccuracy(const Act& act) {
  const std::optional<std::int32_t> typed = spinValue(act.slot);
  if (!typed) return std::nullopt;
  const std::int32_t accuracy = std::clamp(*typed, 0, 100);
  act.game.write(act.target() + ped::accuracy, accuracy);
  return "Set Weapon Accuracy Aimed Human to " + std::to_string(accuracy);
}

// The weapon slots with ammunition: not the fist, the melee weapons, the gifts, the tools or
// the detonator, nor a number past the thirteen slots.
constexpr bool takesAmmo(std::uint8_t slot) { return slot >= 2 && slot <= 9; }
constexpr std::int64_t kPedAmmoMax = 2147483647;

Text addAmmo(const Act& act) {
  std::uint8_t slot = 0;
  if (!act.game.readInto(act.target() + ped::currentWeaponSlot, slot) || !takesAmmo(slot))
    return std::nullopt;
  const std::optional<std::int32_t> amount = spinValue(act.slot);
  std::int32_t total = 0;
  if (!amount || !act.game.readInto(act.target() + ped::totalAmmo(slot), total))
    return std::nullopt;
  const std::int64_t sum = std::int64_t{static_cast<std::uint32_t>(total)} + *amount;
  const std::int64_t result = *amount < 0 ? std::max<std::int64_t>(sum, 0)
                                          : std::min(sum, kPedAmmoMax);
  const auto ammo = static_cast<std::int32_t>(static_cast<std::uint32_t>(result));
  act.game.write(act.target() + ped::clipAmmo(slot), ammo);
  act.game.write(act.target() + ped::totalAmmo(slot), ammo);
  return "Add " + std::to_string(*amount) + " Ammo to Aimed Human";
}

// --- Mass -------------------------------------------------------------------------------------------

constexpr float kDefaultMass = 70.0f, kDefaultTurnMass = 100.0f;
constexpr double kMassCeiling = 999999999.0, kMassAboveCeiling = 1000000000.0, kMassFloor = 1.0;
constexpr std::int32_t kMassPercentMax = 999999;

struct MassRow {
  std::uint16_t slot;
  int direction;  // +1 more, -1 less
  std::string_view aimedDefault, aimedPlain, playerDefault, playerPlain;
};
constexpr MassRow kMassRows[] = {
    {226, +1, "Increase Mass on Aimed Human (Default)", "Increase Mass on Aimed Human",
     "Increase Mass (Default)", "Increase Mass"},
    {227, -1, "Decrease Mass on Aimed Human (Default)", "Decrease Mass on Aimed Human",
     "Decrease Mass (Default)", "Decrease Mass"},
};

// The spin's percent of the default masses (70.0 and 100.0) added or taken, within bounds.
Text changeMass(const Act& act) {
  const MassRow& row = *std::ranges::find(kMassRows, act.slot, &MassRow::slot);
  const std::optional<std::int32_t> typed = spinValue(act.slot);
  float mass = 0.0f, turnMass = 0.0f;
  if (!typed || !act.game.readInto(act.target() + ped::mass, mass) ||
      !act.game.readInto(act.target() + ped::turnMass, turnMass))
    return std::nullopt;
  const double percent = std::clamp(*typed, 1, kMassPercentMax);
  double m = mass + row.direction * percent * (kDefaultMass / 100.0);
  double t = turnMass + row.direction * percent * (kDefaultTurnMass / 100.0);
  if (row.direction > 0) {
    if (m > kMassCeiling) m = kMassAboveCeiling;
    if (t > kMassCeiling) t = kMassAboveCeiling;
  } else {
    m = std::max(m, kMassFloor);
    t = std::max(t, kMassFloor);
  }
  const auto newMass = static_cast<float>(m);
  const bool atDefault = newMass == kDefaultMass;
  act.game.write(act.target() + ped::mass, newMass);
  act.game.write(act.target() + ped::turnMass, static_cast<float>(t));
  return atDefault ? act.pick(row.aimedDefault, row.playerDefault)
                   : act.pick(row.aimedPlain, row.playerPlain);
}

Text defaultMass(const Act& act) {
  act.game.write(act.target() + ped::mass, kDefaultMass);
  act.game.write(act.target() + ped::turnMass, kDefaultTurnMass);
  return act.pick("Default Mass on Aimed Human", "Default Mass");
}

// --- Flags ------------------------------------------------------------------------------------------

enum class Width : std::uint8_t { byte, dword };

// A bit of the ped's flags switched over, with the message of its new state. Only that bit
// changes.
struct FlagRow {
  std::uint16_t slot;
  std::uint32_t offset;
  Width width;
  std::uint32_t bit;
  bool setMeansOn;  // false: the bit says the ability is off (it cannot swim)
  std::string_view aimedOn, aimedOff, playerOn, playerOff;
  bool traces = false;  // the bloody-traces counter follows the bit
};
constexpr std::uint32_t kBleeding = 0x04, kInvisible = 0x800, kCannotSwim = 0x10000000;
constexpr std::uint32_t kLeavesTraces = 0x10;
constexpr std::uint32_t kTracesOn = 0xFFFFFF, kTracesOff = 0;

constexpr FlagRow kFlagRows[] = {
    {219, ped::flags3Dword.offset, Width::dword, kCannotSwim, false,
     "Swimming Aimed Human Enabled", "Swimming Aimed Human Disabled", "", ""},
    {229, ped::flags2.offset, Width::byte, kBleeding, true, "Bleed Aimed Human Enabled",
     "Bleed Aimed Human Disabled", "Bleed Enabled", "Bleed Disabled"},
    {220, ped::flags3Dword.offset, Width::dword, kInvisible, true,
     "Invisibility Aimed Human Enabled", "Invisibility Aimed Human Disabled",
     "Invisibility Enabled", "Invisibility Disabled"},
    {348, ped::flags3.offset, Width::byte, kLeavesTraces, true,
     "Leave Bloody Traces on Aimed Human Enabled", "Leave Bloody Traces on Aimed Human Disabled",
     "Leave Bloody Traces Enabled", "Leave Bloody Traces Disabled", true},
};

template <class T>
std::optional<bool> flipBit(const GameMemory& game, Addr at, std::uint32_t bit) {
  T value = 0;
  if (!game.readInto(at, value)) return std::nullopt;
  const bool wasSet = (value & bit) != 0;
  game.write(at, static_cast<T>(wasSet ? value & ~bit : value | bit));
  return !wasSet;
}

Text switchFlag(const Act& act) {
  const FlagRow& row = *std::ranges::find(kFlagRows, act.slot, &FlagRow::slot);
  const Addr at = act.target() + row.offset;
  const std::optional<bool> nowSet = row.width == Width::byte
                                         ? flipBit<std::uint8_t>(act.game, at, row.bit)
                                         : flipBit<std::uint32_t>(act.game, at, row.bit);
  if (!nowSet) return std::nullopt;
  if (row.traces) act.game.write(act.target() + ped::bloodTraces, *nowSet ? kTracesOn : kTracesOff);
  const bool on = *nowSet == row.setMeansOn;
  return on ? act.pick(row.aimedOn, row.playerOn) : act.pick(row.aimedOff, row.playerOff);
}

// --- Weapon skill, rotation, walk, model --------------------------------------------------------

Text nextWeaponSkill(const Act& act) {
  std::uint8_t skill = 0;
  if (!act.game.readInto(act.target() + ped::weaponSkill, skill)) return std::nullopt;
  struct Step {
    std::uint8_t to;
    std::string_view text;
  };
  const Step step = skill == 0   ? Step{1, "Change Weapon Skill (Gangster)"}
                    : skill == 1 ? Step{2, "Change Weapon Skill (Hitman)"}
                                 : Step{0, "Change Weapon Skill (Poor)"};
  act.game.write(act.target() + ped::weaponSkill, step.to);
  return std::string(step.text);
}

// Nobody turns while he sits in a vehicle. No message: a held key turns on and on.
Text rotate(const Act& act, float (*turned)(float)) {
  std::uint8_t state = 0;
  float heading = 0.0f;
  if (!act.game.readInto(act.target() + ped::state, state) || state == ped::stateInVehicle)
    return std::nullopt;
  if (!act.game.readInto(act.target() + ped::heading, heading)) return std::nullopt;
  heading = turned(heading);
  act.game.write(act.target() + ped::heading, heading);
  act.game.write(act.target() + ped::heading2, heading);
  return std::nullopt;
}
Text rotateClockwise(const Act& act) { return rotate(act, turnedClockwise); }
Text rotateCounterclockwise(const Act& act) { return rotate(act, turnedCounterclockwise); }

// The game's code lets the player's walk style be changed once this byte is a short jump.
constexpr std::array<std::uint8_t, 1> kShortJump{0xEB};

// Whatever the byte held before (the game's own is not known): in a game of the chosen version.
void openWalkCode(const Act& act) {
  if (!act.aim.aiming()) act.game.writeCode({gameAddrs.at(fixed::walkCodeAddr)}, kShortJump);
}

// Next, previous: the walk style read and stepped.
Text stepWalk(const Act& act, std::int32_t (*step)(std::int32_t, bool), std::string_view text) {
  openWalkCode(act);
  std::int32_t walk = 0;
  if (!act.game.readInto(act.target() + ped::walkStyle, walk)) return std::nullopt;
  walk = step(walk, infofrm->onlyknownCheck->checked());
  act.game.write(act.target() + ped::walkStyle, walk);
  return std::string(text) + std::to_string(walk) + ")";
}
Text nextWalkRow(const Act& act) { return stepWalk(act, nextWalk, "Next Walk ("); }
Text previousWalkRow(const Act& act) { return stepWalk(act, previousWalk, "Previous Walk ("); }

Text setWalk(const Act& act) {
  const std::optional<std::int32_t> walk = spinValue(act.slot);
  if (!walk) return std::nullopt;
  openWalkCode(act);
  act.game.write(act.target() + ped::walkStyle, *walk);
  return "Change Walk to " + std::to_string(*walk);
}

Text showWalk(const Act& act) {
  std::int32_t walk = 0;
  if (!act.game.readInto(act.target() + ped::walkStyle, walk)) return std::nullopt;
  return "Current Walk " + std::to_string(walk);
}

Text showModel(const Act& act) {
  std::uint16_t model = 0;
  if (!act.game.readInto(act.target() + entity::model, model)) return std::nullopt;
  return "Model Number " + std::to_string(model);
}

// --- Mega-Human and stability ---------------------------------------------------------------------

constexpr float kMegaLife = 1000000000.0f;
constexpr std::int32_t kMegaAmmo = 999999999;
constexpr std::int32_t kFullAccuracy = 100;
constexpr std::uint8_t kHitman = 2, kKickboxing = 7;
constexpr std::uint8_t kAllProofs = 0xFC;
constexpr std::uint8_t kMegaHumanFlag = 0x20;  // of ped::flags2

// Everything at its best; a value that cannot be read leaves only its own write out.
Text megaHuman(const Act& act) {
  const GameMemory& game = act.game;
  const Addr p = act.target();
  game.write(p + ped::health, kMegaLife);
  game.write(p + ped::armour, kMegaLife);
  game.write(p + ped::money, static_cast<std::uint32_t>(kPedMoneyMax));
  game.write(p + ped::accuracy, kFullAccuracy);
  std::uint8_t slot = 0;
  if (game.readInto(p + ped::currentWeaponSlot, slot) && takesAmmo(slot)) {
    game.write(p + ped::clipAmmo(slot), kMegaAmmo);
    game.write(p + ped::totalAmmo(slot), kMegaAmmo);
  }
  game.write(p + ped::weaponSkill, kHitman);
  game.write(p + ped::fightStyle, kKickboxing);
  game.writeProtected(p + ped::proofs, kAllProofs);
  std::uint8_t flags = 0;
  if (game.readInto(p + ped::flags2, flags))
    game.write(p + ped::flags2, static_cast<std::uint8_t>(flags | kMegaHumanFlag));
  std::uint32_t abilities = 0;
  if (game.readInto(p + ped::flags3Dword, abilities))
    game.write(p + ped::flags3Dword, abilities & ~kCannotSwim);
  return "Mega-Human";
}

// An aimed human is made proof against everything, or against nothing, at once. The player's
// stability is the continuous effects' to hold; switched off, he keeps the proofs he had of
// his own when it was switched on.
Text switchStability(const Act& act) {
  const GameMemory& game = act.game;
  std::uint8_t proofs = 0;
  if (!game.readInto(act.target() + ped::proofs, proofs)) return std::nullopt;
  if (act.aim.aiming()) {
    const bool on = proofs == 0;
    game.writeProtected(act.target() + ped::proofs, on ? kAllProofs : std::uint8_t{0});
    return on ? "Stability to All Damages on Aimed Human Enabled"
              : "Stability to All Damages on Aimed Human Disabled";
  }
  if (stabilityOn) {
    stabilityOn = false;
    const auto givenByUs = static_cast<std::uint8_t>(kAllProofs & ~stabilityKept);
    game.write(act.target() + ped::proofs, static_cast<std::uint8_t>(proofs & ~givenByUs));
    return "Stability to All Damages Disabled";
  }
  stabilityKept = static_cast<std::uint8_t>(proofs & kAllProofs);
  stabilityOn = true;
  return "Stability to All Damages Enabled";
}

// --- The table ------------------------------------------------------------------------------------

struct AimedRow {
  std::uint16_t slot;
  Whom whom;
  bool privilege;  // enables the debug privilege (SA-MP) before it opens the game
  Action act;
};

constexpr AimedRow kAimedRows[] = {
    {152, Whom::aimed, false, kill},
    {153, Whom::aimed, false, addHealthAndArmour},
    {189, Whom::aimed, false, addMoney},
    {190, Whom::aimed, false, setAccuracy},
    {211, Whom::aimed, false, addAmmo},
    {226, Whom::either, false, changeMass},
    {227, Whom::either, false, changeMass},
    {228, Whom::either, false, defaultMass},
    {219, Whom::aimed, false, switchFlag},
    {224, Whom::aimed, false, nextWeaponSkill},
    {229, Whom::either, false, switchFlag},
    {220, Whom::either, false, switchFlag},
    {296, Whom::either, false, rotateClockwise},
    {297, Whom::either, false, rotateCounterclockwise},
    {302, Whom::aimed, false, megaHuman},
    {304, Whom::either, true, nextWalkRow},
    {305, Whom::either, true, previousWalkRow},
    {306, Whom::either, true, setWalk},
    {309, Whom::either, true, showWalk},
    {319, Whom::aimed, true, showModel},
    {348, Whom::either, false, switchFlag},
    {150, Whom::either, true, switchStability},
};

// The common frame: the game opened, the player and whom he aims at read, the action on its
// ped, the message.
void aimedRow(RowCall& call) {
  const AimedRow& row = *std::ranges::find(kAimedRows, call.row.slot, &AimedRow::slot);
  if (row.privilege) EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const std::optional<Aim> aim = readAim(game);
  if (!aim || (row.whom == Whom::aimed && !aim->aiming())) return;
  if (const Text text = row.act(Act{game, *aim, row.slot})) call.main.ShowText(*text);
}

constexpr std::array<RowActionEntry, std::size(kAimedRows)> kActions = [] {
  std::array<RowActionEntry, std::size(kAimedRows)> actions{};
  for (std::size_t i = 0; i < actions.size(); ++i) actions[i] = {kAimedRows[i].slot, aimedRow};
  return actions;
}();

// The rotation's bound: -pi as the Single the game compares with (bits 0xC0490FD8); the wrap
// itself uses pi in full and -3.141592.
constexpr float kMinusPiSingle = -3.141592f;
constexpr double kMinusPiShort = -3.141592;

}  // namespace

std::int32_t nextWalk(std::int32_t walk, bool onlyKnown) {
  if (!onlyKnown) return static_cast<std::int32_t>(static_cast<std::uint32_t>(walk) + 1u);
  const auto after = std::ranges::upper_bound(kKnownWalks, walk);
  return after == kKnownWalks.end() ? kKnownWalks.front() : *after;
}

std::int32_t previousWalk(std::int32_t walk, bool onlyKnown) {
  if (!onlyKnown) return static_cast<std::int32_t>(static_cast<std::uint32_t>(walk) - 1u);
  const auto from = std::ranges::lower_bound(kKnownWalks, walk);
  return from == kKnownWalks.begin() ? kKnownWalks.back() : *(from - 1);
}

float turnedClockwise(float heading) {
  auto h = static_cast<float>(heading - kTurnStep);
  if (h < kMinusPiSingle) h = static_cast<float>(std::numbers::pi - (kMinusPiShort - h));
  return h;
}

float turnedCounterclockwise(float heading) {
  auto h = static_cast<float>(heading + kTurnStep);
  if (h > std::numbers::pi) h = static_cast<float>((h - std::numbers::pi) + kMinusPiShort);
  return h;
}

QUARNEL_ROW_TABLE(aimedrows, kActions);

}  // namespace quarnel
