// The cheat panel's value edits: the "OK" buttons, boxes and lists that write a value into the
// running game at once, or hold it for the continuous effects (panelvalues.h). Each handler
// that touches the game finds the window by class, opens the process, reads and writes, and
// closes it; without a game it does nothing and changes no held value. Spin edits are read as
// the integer of their text when the handler runs, so a typed value beyond the spin edit's
// range reaches the handler, and the handlers' own limits are what keep the game sane.
#include <algorithm>
#include <array>
#include <optional>

#include "info/hotkeys.h"
#include "info/info.h"
#include "info/panelvalues.h"
#include "info/toggles.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "game/gamepatch.h"
#include "game/x86code.h"
#include "platform/platform.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trains.h"
#include "ui/convert.h"
#include "x86/game_code.h"

namespace quarnel {

namespace {

// The rows whose value controls stand on the row's own line, by hotkey slot.
constexpr int kMegaJumpSlot = 20;
constexpr int kMegaPunchSlot = 21;
constexpr int kHandlingSlot = 58;
constexpr int kPedsAttackYouSlot = 83;
constexpr int kFastRunSlot = 230;
constexpr int kCameraSwaySlot = 245;
constexpr int kBlackoutSlot = 266;
constexpr int kTrainsSlot = 351;

// The wanted level's chaos threshold of 0..6 stars.
constexpr std::array<std::uint32_t, 7> kChaosThresholds{0, 115, 365, 875, 1800, 3500, 6900};

// A jump height: the factor the patched instruction multiplies by, and the instruction (fmul
// by that factor) over the game's own.
struct JumpEdit {
  VersionedAddr factor;
  VersionedAddr site;
  VersionedBytes patch;
};
constexpr JumpEdit kMegaJump{fixed::jumpFactorAddr,
                             {x86::jumpMul10At, x86::jumpMul101At},
                             {x86::jumpMul10, x86::jumpMul101}};
constexpr JumpEdit kBikeJump{fixed::bikeJumpFactorAddr,
                             {x86::bikeJumpMul10At, x86::bikeJumpMul101At},
                             {x86::bikeJumpMul10, x86::bikeJumpMul101}};
constexpr float kMaxJumpHeight = 9999.0f;

// An edit that writes its spin value, divided and limited, at one place and holds nothing.
enum class Width : std::uint8_t { byte, dword, single };
struct SpinWrite {
  VersionedAddr at;
  Width width;
  double divisor = 1.0;            // the value written is value / divisor ...
  std::optional<double> min, max;  // ... within these limits
};
constexpr SpinWrite kPunchPower{fixed::punchFactorAddr, Width::single, 1.0, {}, 300.0};
constexpr SpinWrite kHandling{{&GameAddrs::handlingAddr}, Width::single, 10.0};
constexpr SpinWrite kClockSpeed{fixed::clockSpeedAddr, Width::dword, 1.0, 1.0, 999999999.0};
constexpr SpinWrite kMaxCars{fixed::maxCarsAddr, Width::byte, 1.0, 0.0, 126.0};
constexpr SpinWrite kMaxPeds{fixed::maxPedsAddr, Width::byte, 1.0, 0.0, 255.0};

double limited(const SpinWrite& edit, int value) {
  double v = value / edit.divisor;
  if (edit.min) v = std::max(v, *edit.min);
  if (edit.max) v = std::min(v, *edit.max);
  return v;
}

void write(const GameMemory& game, const SpinWrite& edit, double value) {
  const Addr at = gameAddrs.at(edit.at);
  switch (edit.width) {
    case Width::byte: game.write(at, static_cast<std::uint8_t>(value)); break;
    case Width::dword: game.write(at, static_cast<std::uint32_t>(value)); break;
    case Width::single: game.write(at, static_cast<float>(value)); break;
  }
}

// A Single written into the game at once and held for the continuous effects, which keep
// writing it while the freeze box was ticked; without a game nothing is written or held.
void writeHeld(const VersionedAddr& at, float value, float& held, bool& freeze, bool frozen) {
  {
    GameHandle game = findAndOpenGame(ByTitle::No);
    if (!game) return;
    game.write(gameAddrs.at(at), value);
  }
  held = value;
  freeze = frozen;
}

void writeSpinValue(const SpinWrite& edit, const ui::SpinEdit& spin) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (game) write(game, edit, limited(edit, spin.value()));
}

void writeJumpHeight(const JumpEdit& edit, const ui::SpinEdit& spin) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  const float height = std::min(static_cast<float>(spin.value()), kMaxJumpHeight);
  game.write(gameAddrs.at(edit.factor), height);
  game.writeBytes(gameAddrs.at(edit.site), gameAddrs.at(edit.patch));
}

// The game's day of the week (1 = Sunday .. 7 = Saturday) of a day-list item (Monday first);
// nothing for a list without a selection.
std::optional<std::uint8_t> gameDay(int item) {
  if (item >= 0 && item <= 5) return static_cast<std::uint8_t>(item + 2);
  if (item == 6) return std::uint8_t{1};
  return std::nullopt;
}

std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// The hour and minute the clock takes: 24 is midnight, later hours the last of the day, and a
// minute beyond the hour starts it anew.
std::uint8_t clockHourOf(int value) {
  std::uint8_t h = lowByte(value);
  if (h == 24) h = 0;
  return std::min<std::uint8_t>(h, 23);
}
std::uint8_t clockMinuteOf(int value) {
  const std::uint8_t m = lowByte(value);
  return m > 59 ? 0 : m;
}

// While the clock is frozen the game holds the weather of the held-weather field.
void holdWeather(const GameMemory& game, std::uint8_t weather) {
  const Addr held = gameAddrs.at(fixed::heldWeatherAddr);
  game.write(held, weather);
  game.write(held + 1, std::uint8_t{0});
}

// The game speed factor of a percentage: never below 0, and 99.0 from 10000 per cent on.
float gameSpeedFactor(double percent) {
  if (percent < 0) percent = 0;
  return percent < 10000 ? static_cast<float>(percent / 100) : 99.0f;
}

constexpr int kVkControl = 0x11;
constexpr char32_t kBackspace = 8;

}  // namespace

void Tinfofrm::WireValueEdits() {
  auto click = [this](void (Tinfofrm::*handler)(ui::Component&)) {
    return [this, handler](ui::Component& s) { (this->*handler)(s); };
  };
  auto keyPress = [this](void (Tinfofrm::*handler)(ui::Component&, char32_t&)) {
    return [this, handler](ui::Component& s, char32_t& key) { (this->*handler)(s, key); };
  };
  row(kMoneySlot).option().onClick = click(&Tinfofrm::moneyCheckClick);
  SpeedButton20->onClick = click(&Tinfofrm::SpeedButton20Click);
  SpeedButton21->onClick = click(&Tinfofrm::SpeedButton21Click);
  row(kMegaJumpSlot).button().onClick = click(&Tinfofrm::SpeedButton35Click);
  SpeedButton36->onClick = click(&Tinfofrm::SpeedButton36Click);
  row(kMegaPunchSlot).button().onClick = click(&Tinfofrm::SpeedButton49Click);
  row(kFastRunSlot).button().onClick = click(&Tinfofrm::SpeedButton37Click);
  row(kCameraSwaySlot).button().onClick = click(&Tinfofrm::SpeedButton41Click);
  killCheck->onClick = click(&Tinfofrm::killCheckClick);
  row(kPedsAttackYouSlot).option().onClick = click(&Tinfofrm::withgunCheckClick);
  girlCombo->onSelect = click(&Tinfofrm::girlComboSelect);
  SpeedButton8->onClick = click(&Tinfofrm::SpeedButton8Click);
  girlspin->onKeyPress = keyPress(&Tinfofrm::girlspinKeyPress);
  row(kHandlingSlot).button().onClick = click(&Tinfofrm::SpeedButton53Click);
  colorCombo1->onSelect = click(&Tinfofrm::autocolorsCheckClick);
  colorCombo2->onSelect = click(&Tinfofrm::autocolorsCheckClick);
  autocolorsCheck->onClick = click(&Tinfofrm::autocolorsCheckClick);
  for (ui::CheckBox* box : {frlastcarCheck, frpedCheck, frxcarCheck})
    box->onClick = click(&Tinfofrm::frlastcarCheckClick);

  SpeedButton26->onClick = click(&Tinfofrm::SpeedButton26Click);
  SpeedButton27->onClick = click(&Tinfofrm::SpeedButton27Click);
  SpeedButton28->onClick = click(&Tinfofrm::SpeedButton28Click);
  SpeedButton9->onClick = click(&Tinfofrm::SpeedButton9Click);
  gspeedEd->onKeyPress = keyPress(&Tinfofrm::gspeedEdKeyPress);
  SpeedButton18->onClick = click(&Tinfofrm::SpeedButton18Click);
  SpeedButton19->onClick = click(&Tinfofrm::SpeedButton19Click);
  SpeedButton30->onClick = click(&Tinfofrm::SpeedButton30Click);
  row(kBlackoutSlot).button().onClick = click(&Tinfofrm::SpeedButton40Click);
  row(kTrainsSlot).button().onClick = click(&Tinfofrm::SpeedButton58Click);
}

// --- The player and vehicles -------------------------------------------------------------

void Tinfofrm::moneyCheckClick(ui::Component&) {
  const PanelLine& money = row(kMoneySlot);
  const bool freeze = money.option().checked();
  money.spin().setEnabled(!freeze);
  moneyFreeze = freeze;
}

void Tinfofrm::SpeedButton20Click(ui::Component&) {
  const float value = std::clamp(static_cast<float>(mhSpin->value()) * 10.0f, 1.0f, 1450.0f);
  writeHeld(fixed::maxHealthAddr, value, maxHealthValue, maxHealthFreeze, frmhCheck->checked());
}

void Tinfofrm::SpeedButton21Click(ui::Component&) {
  const int stars = std::clamp(starsSpin->value(), 0, 6);
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  game.write(gameAddrs.at(fixed::maxStarsAddr), static_cast<std::uint8_t>(stars));
  game.write(gameAddrs.at(fixed::chaosLimitAddr), kChaosThresholds[static_cast<std::size_t>(stars)]);
}

void Tinfofrm::SpeedButton35Click(ui::Component&) {
  writeJumpHeight(kMegaJump, row(kMegaJumpSlot).spin());
}

void Tinfofrm::SpeedButton36Click(ui::Component&) { writeJumpHeight(kBikeJump, *jumphbikeSpin); }

void Tinfofrm::SpeedButton49Click(ui::Component&) {
  writeSpinValue(kPunchPower, row(kMegaPunchSlot).spin());
}

void Tinfofrm::SpeedButton37Click(ui::Component&) {
  runSpeed = static_cast<float>(row(kFastRunSlot).spin().value());
}

// Only while the game sways the camera: a strength written while it does not would start it.
void Tinfofrm::SpeedButton41Click(ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  const Addr sway = gameAddrs.at(fixed::camSwayAddr);
  std::uint8_t power = 0;
  if (game.readInto(sway, power) && power > 0)
    game.write(sway, lowByte(row(kCameraSwaySlot).spin().value()));
}

// The kill mode lives in the cave's code; it is rewritten only while the kill switch is on
// (the toggle writes it when it switches on) and the cave is there to hold it.
void Tinfofrm::killCheckClick(ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  std::uint8_t killOn = 0;
  if (!game.readInto(gameAddrs.killAimFlagAddr, killOn) || killOn == 0 || !caveInstalled(game))
    return;
  game.writeBytes(gameAddrs.at(kKillModeBytes),
                  killCheck->checked() ? kKillByState : kKillByHealth);
}

// The peds attack each other as well while they attack the player, with the box ticked.
void Tinfofrm::withgunCheckClick(ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  std::uint8_t attackYou = 0;
  if (!game.readInto(gameAddrs.at(fixed::pedsAttackYouAddr), attackYou) || attackYou != 1) return;
  const bool withWeapon = row(kPedsAttackYouSlot).option().checked();
  game.write(gameAddrs.at(fixed::pedsAttackEachOtherAddr), static_cast<std::uint8_t>(withWeapon));
}

namespace {

// The two progress addresses of girlfriend `item` (0..5); any other item leaves them.
void setGirlAddrs(int item) {
  if (item < 0 || item > 5) return;
  const auto step = static_cast<std::uint32_t>(4 * item);
  girlAddr = gameAddrs.at(fixed::girlProgressAddr + step);
  girlAddr2 = gameAddrs.at(fixed::girlProgressAddr2 + step);
}

}  // namespace

void Tinfofrm::girlComboSelect(ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  setGirlAddrs(girlCombo->itemIndex());
  std::uint8_t progress = 0;
  if (game.readInto(girlAddr2, progress)) girlValue = progress;
  girlspin->setValue(girlValue);
}

void Tinfofrm::SpeedButton8Click(ui::Component&) {
  const auto progress = static_cast<std::uint8_t>(std::clamp(girlspin->value(), 0, 100));
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  setGirlAddrs(girlCombo->itemIndex());
  game.write(girlAddr, progress);
  game.write(girlAddr2, progress);
}

// The progress is a whole number of per cent.
void Tinfofrm::girlspinKeyPress(ui::Component&, char32_t& key) {
  if (key == U',' || key == U'.' || key == U'-') key = 0;
}

void Tinfofrm::SpeedButton53Click(ui::Component&) {
  writeSpinValue(kHandling, row(kHandlingSlot).spin());
}

// A colour list without a selection keeps its colour: 255 is no colour of the game's.
void Tinfofrm::autocolorsCheckClick(ui::Component&) {
  if (colorCombo1->itemIndex() >= 0) carColor1 = static_cast<std::uint8_t>(colorCombo1->itemIndex());
  if (colorCombo2->itemIndex() >= 0) carColor2 = static_cast<std::uint8_t>(colorCombo2->itemIndex());
  autoCarColors = autocolorsCheck->checked();
}

// Any click releases what the cave holds frozen, until a freezing row is used again.
void Tinfofrm::frlastcarCheckClick(ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (game && caveInstalled(game)) game.write(gameAddrs.freezeFlagAddr, std::uint8_t{0});
}

// --- The clock, the weather and the world ------------------------------------------------

// A day list without a selection writes no day and leaves the held day.
void Tinfofrm::SpeedButton26Click(ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  const std::optional<std::uint8_t> day = gameDay(dayCombo->itemIndex());
  const std::uint8_t hour = clockHourOf(hourSpin->value());
  const std::uint8_t minute = clockMinuteOf(minSpin->value());
  if (day) game.write(gameAddrs.at(fixed::clockDayAddr), *day);
  game.write(gameAddrs.at(fixed::clockHourAddr), hour);
  game.write(gameAddrs.at(fixed::clockMinuteAddr), minute);
  if (day) clockDay = *day;
  clockHour = hour;
  clockMinute = minute;
  const bool freeze = frtimeCheck->checked();
  if (freeze) {
    kClockStop.apply(game);
    // The weather of the moment becomes the one the frozen clock holds.
    std::uint8_t weather = 0;
    if (game.readInto(gameAddrs.at(fixed::weatherAddr2), weather)) holdWeather(game, weather);
  } else {
    kClockStop.revert(game);
    const Addr held = gameAddrs.at(fixed::heldWeatherAddr);
    game.write(held, fixed::kNoHeldWeather[0]);
    game.write(held + 1, fixed::kNoHeldWeather[1]);
  }
  game.close();
  clockFreeze = freeze;
}

void Tinfofrm::SpeedButton27Click(ui::Component&) { writeSpinValue(kClockSpeed, *clspSpin); }

// A weather list without a selection has no weather to set: nothing is written or held.
void Tinfofrm::SpeedButton28Click(ui::Component&) {
  const int weather = wetCombo->itemIndex();
  if (weather < 0) return;
  {
    GameHandle game = findAndOpenGame(ByTitle::No);
    if (!game) return;
    const auto id = static_cast<std::uint32_t>(weather);
    game.write(gameAddrs.at(fixed::weatherAddr), id);
    game.write(gameAddrs.at(fixed::weatherAddr2), id);
    weatherValue = weather;
    weatherFreeze = wetCheck->checked();
    if (clockFreeze) holdWeather(game, lowByte(weather));
  }
}

// The text is converted before the game is opened: a text that is no number ends the handler
// in the library's error box with nothing opened or written.
void Tinfofrm::SpeedButton9Click(ui::Component&) {
  if (!findGameWindow(ByTitle::No)) return;
  EnableDebugPrivilege(true);
  const double percent = ui::StrToFloat(Ttelfrm::GetNumber(gspeedEd->text()));
  GameHandle game = openGame();
  game.write(gameAddrs.at(fixed::gameSpeedAddr), gameSpeedFactor(percent));
}

// Digits, the two separators, the minus and Backspace; with Ctrl down any key (copy, paste).
void Tinfofrm::gspeedEdKeyPress(ui::Component&, char32_t& key) {
  const bool passes = (key >= U'0' && key <= U'9') || key == U'.' || key == U',' ||
                      key == U'-' || key == kBackspace;
  if (!passes && !plat::keys().isKeyDown(kVkControl)) key = 0;
}

void Tinfofrm::SpeedButton18Click(ui::Component&) { writeSpinValue(kMaxCars, *carsSpin); }

void Tinfofrm::SpeedButton19Click(ui::Component&) { writeSpinValue(kMaxPeds, *pedsSpin); }

void Tinfofrm::SpeedButton30Click(ui::Component&) {
  const float speed = static_cast<float>(trainspSpin->value() / 50.0);
  writeHeld(fixed::derailSpeedAddr, speed, derailSpeed, derailFreeze, trainspCheck->checked());
}

// Only while the blackout is on: its strength written otherwise would have nothing to dim.
void Tinfofrm::SpeedButton40Click(ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  std::uint32_t blackout = 0;
  if (!game.readInto(gameAddrs.at(fixed::blackoutSwitchAddr), blackout) || blackout != 1) return;
  const auto power = static_cast<std::uint32_t>(row(kBlackoutSlot).spin().value());
  game.write(gameAddrs.at(fixed::blackoutPowerAddr), power);
}

// The dialog keeps and applies its own settings; its result means nothing here.
void Tinfofrm::SpeedButton58Click(ui::Component&) {
  if (trainfrm) trainfrm->showModal();
}

}  // namespace quarnel
