#include "dispatcher/rows/playerrows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "info/cheatrows.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "info/panelvalues.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "main/main.h"

namespace quarnel {

namespace {

// The in-game names of the recruit weapons, as the messages show them.
constexpr std::array<std::string_view, 43> kWeaponNames{
    "Unarmed",
    "Brass Knuckles",
    "Golf Club",
    "Nitestick",
    "Knife",
    "Baseball Bat",
    "Shovel",
    "Pool Cue",
    "Katana",
    "Chainsaw",
    "Purple Dildo",
    "White Dildo",
    "Long White Dildo",
    "White Dildo 2",
    "Flowers",
    "Cane",
    "Grenades",
    "Tear Gas",
    "Molotov Cocktail",
    "Pistol",
    "Silenced Pistol",
    "Desert Eagle",
    "Shotgun",
    "Sawn Off Shotgun",
    "Combat Shotgun (SPAS-12",  // the game's message as it always read, without its ")"
    "Micro Uzi",
    "MP5",
    "AK47",
    "M4",
    "TEC-9",
    "Rifle",
    "Sniper Rifle",
    "Rocket Launcher",
    "Heat Seaking RPG",
    "Flame Thrower",
    "Minigun",
    "Sachet Charges",
    "Spray Paint",
    "Fire Extinguisher",
    "Camera",
    "Nightvision Goggles",
    "Thermal Goggles",
    "Parachute",
};

// The third "Toggle Recruit Anyone with" row: its weapon box is stepped by the weapon rows.
constexpr int kThirdRecruitTag = 1043;
constexpr std::uint16_t kAmmoSlot = 223, kHealthSlot = 287;
// The weapon slots the ammunition row fills: the fist and the melee weapons get none, nor do
// the gifts, the tools and the detonator.
constexpr std::uint32_t kFirstAmmoSlot = 2, kLastAmmoSlot = 9;

// Nothing while the spin's text is no number: the row then does nothing at all.
std::optional<std::int64_t> spinValue(std::uint16_t slot, std::size_t n = 0) {
  return infofrm->row(slot).spin(n).valueInRange();
}

void show(RowCall& call, const std::string& text) { call.main.ShowText(text); }

// --- Money ------------------------------------------------------------------------------------

void writeMoney(const GameMemory& game, std::int64_t money, bool held) {
  const auto value = static_cast<std::int32_t>(money);
  if (held) game.write(gameAddrs.at(fixed::moneyAddr), value);
  game.write(gameAddrs.at(fixed::moneyAddr + 4), value);  // the money on the screen
}

// "Add $": the spin's amount, the money kept within its bounds. At the lower bound a
// withdrawal does nothing at all; at the upper one a deposit still says it was given.
void addMoney(RowCall& call) {
  const std::optional<std::int64_t> spin = spinValue(kMoneySlot);
  if (!spin) return;
  std::int64_t amount = *spin;
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  std::int64_t money = game.read<std::int32_t>(gameAddrs.at(fixed::moneyAddr), 0);
  if (amount < 0) {
    if (money <= kMoneyMin) return;
    writeMoney(game, std::max(money + amount, kMoneyMin), true);
  } else {
    amount = std::min(amount, kMoneyMax);
    if (money >= kMoneyMax)
      writeMoney(game, money, false);
    else
      writeMoney(game, std::min(money + amount, kMoneyMax), true);
  }
  show(call, "Get $" + std::to_string(amount));
}

// --- Health and armour ------------------------------------------------------------------------

// A value of the player's plus an amount: never below 0 when taking, never above the cap when
// giving.
float addedWithin(float value, std::int64_t amount) {
  const long double sum = static_cast<long double>(value) + amount;
  if (amount < 0) return sum <= 0 ? 0.0f : static_cast<float>(sum);
  return sum >= kHealthMax ? static_cast<float>(kHealthMax) : static_cast<float>(sum);
}

// The amounts of the health and armour spins, as far as the row takes them.
constexpr std::int64_t kAmountLimit = 999999999;
std::int64_t limitedAmount(std::int64_t amount) {
  return std::clamp(amount, -kAmountLimit, kAmountLimit);
}

// Without the player, or with his values out of reach, nothing is written or said.
void addHealthAndArmour(RowCall& call) {
  const std::optional<std::int64_t> healthSpin = spinValue(kHealthSlot, 0);
  const std::optional<std::int64_t> armourSpin = spinValue(kHealthSlot, 1);
  if (!healthSpin || !armourSpin) return;
  const std::int64_t health = limitedAmount(*healthSpin), armour = limitedAmount(*armourSpin);
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr, 0);
  float h = 0.0f, a = 0.0f;
  if (!ped || !game.readInto(ped + ped::health, h) || !game.readInto(ped + ped::armour, a))
    return;
  const bool healthWritten = game.write(ped + ped::health, addedWithin(h, health));
  const bool armourWritten = game.write(ped + ped::armour, addedWithin(a, armour));
  if (healthWritten && armourWritten)
    show(call, "Add " + std::to_string(health) + " Health and " + std::to_string(armour) +
                   " Armor");
}

// --- Ammunition -------------------------------------------------------------------------------

std::int32_t ammoAdded(std::int64_t ammo, std::int64_t amount) {
  const std::int64_t sum = ammo + amount;
  if (amount >= 0) return static_cast<std::int32_t>(sum >= kAmmoMax ? kAmmoMax : sum);
  return static_cast<std::int32_t>(sum <= 0 ? 0 : sum);
}

// A slot whose ammunition cannot be read is left; without the player, or unless every slot
// went in, nothing is said.
void addAmmo(RowCall& call) {
  const std::optional<std::int64_t> amount = spinValue(kAmmoSlot);
  if (!amount) return;
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const Addr ped = game.read<Addr>(gameAddrs.playerPedAddr, 0);
  if (!ped) return;
  bool all = true;
  for (std::uint32_t slot = kFirstAmmoSlot; slot <= kLastAmmoSlot; ++slot) {
    const auto at = ped + ped::totalAmmo(slot);
    std::int32_t ammo = 0;
    all = game.readInto(at, ammo) && game.write(at, ammoAdded(ammo, *amount)) && all;
  }
  if (all) show(call, "Add " + std::to_string(*amount) + " Ammo");
}

// --- Skill statistics -------------------------------------------------------------------------

struct MaxStatRow {
  std::uint16_t slot;
  VersionedAddr at;
  bool integer;  // a 32-bit integer, else a Single
  std::string_view text;
};
constexpr MaxStatRow kMaxStatRows[] = {
    {31, fixed::staminaAddr, false, "Get Maximum Stamina"},
    {32, fixed::gamblingAddr, false, "Get Maximum Gambling Skill"},
    {33, fixed::lungAddr, true, "Get Maximum Lung Capacity"},
};
constexpr std::int32_t kStatMax = 1000;

void maximumStat(RowCall& call) {
  const MaxStatRow& row = *std::ranges::find(kMaxStatRows, call.row.slot, &MaxStatRow::slot);
  if (!findGameWindow(ByTitle::No)) return;
  {
    GameHandle game = openGame();
    if (row.integer)
      game.write(gameAddrs.at(row.at), kStatMax);
    else
      game.write(gameAddrs.at(row.at), static_cast<float>(kStatMax));
  }
  show(call, std::string(row.text));
}

// --- The third recruit weapon -----------------------------------------------------------------

ui::ComboBox& thirdRecruitBox() {
  return infofrm->lineOf(*rowByToggleTag(kThirdRecruitTag)).combo();
}

// The box's selection moves without its handler: the game learns the weapon when the third
// recruit toggle is next switched.
void stepWeapon(RowCall& call, int index) {
  thirdRecruitBox().setItemIndex(index);
  show(call, std::string(WeaponName(index)));
}

void nextWeapon(RowCall& call) {
  const ui::ComboBox& box = thirdRecruitBox();
  const int i = box.itemIndex();
  stepWeapon(call, i < box.itemCount() - 1 ? i + 1 : 0);
}

void previousWeapon(RowCall& call) {
  const ui::ComboBox& box = thirdRecruitBox();
  const int i = box.itemIndex();
  stepWeapon(call, i > 0 ? i - 1 : box.itemCount() - 1);
}

constexpr RowActionEntry kActions[] = {
    {kMoneySlot, addMoney}, {kHealthSlot, addHealthAndArmour},
    {kAmmoSlot, addAmmo},   {31, maximumStat},
    {32, maximumStat},      {33, maximumStat},
    {284, nextWeapon},      {285, previousWeapon},
};

}  // namespace

std::string_view WeaponName(int id) {
  return id >= 0 && id < static_cast<int>(kWeaponNames.size()) ? kWeaponNames[id]
                                                               : std::string_view{};
}

QUARNEL_ROW_TABLE(playerrows, kActions);

}  // namespace quarnel
