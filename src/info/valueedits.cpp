// The cheat panel's value edits: the "OK" buttons, boxes and lists that write a value into the
// running game at once, or hold it for the continuous effects (panelvalues.h). Each handler
// that touches the game finds the window by class, opens the process, reads and writes, and
// closes it; without a game it does nothing and changes no held value. Spin edits are read as
// the integer of their text when the handler runs; the edits that a toggle of the same row
// reads too are held to their range first, as the toggle holds them, so that both write the
// same value (a typed 300 never wraps to its low byte); the other handlers' own limits keep
// the game sane. A spin whose text is no number (empty, "-", "12,5") has no value: its handler
// then writes and holds nothing that needs it, but what the player switched beside it (a
// freeze cleared) still goes in.
#include <algorithm>
#include <array>
#include <optional>

#include "info/hotkeys.h"
#include "info/info.h"
#include "info/panelparts.h"
#include "info/panelvalues.h"
#include "info/toggles.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "game/gamepatch.h"
#include "game/x86code.h"
#include "platform/platform.h"
#include "tools/trains/trains.h"
#include "ui/convert.h"
#include "x86/game_code.h"

namespace quarnel {

// What the boxes show: a box without a selection holds no colour.
void takeVehicleColours(const Tinfofrm& panel) {
  carColor1 = CarColour::ofItem(panel.colorCombo1->itemIndex());
  carColor2 = CarColour::ofItem(panel.colorCombo2->itemIndex());
  autoCarColors = panel.autocolorsCheck->checked();
}

namespace {

// The rows whose value controls stand on the row's own line, by hotkey slot.
constexpr int kMegaJumpSlot = 20;
constexpr int kMegaPunchSlot = 21;
constexpr int kHandlingSlot = 58;
constexpr int kPedsAttackYouSlot = 83;
constexpr int kFastRunSlot = 230;
constexpr int kCameraSwaySlot = 245;
constexpr int kBlackoutSlot = 266;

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

// An edit that writes its spin value, divided and limited, at one place and holds nothing:
// a value of the game's data, an operand of its code, or a factor of ours that redirected game
// code reads.
enum class Width : std::uint8_t { byte, dword, single };
enum class Place : std::uint8_t { gameData, gameCode, ourBlock };
struct SpinWrite {
  VersionedAddr at;
  Place place;
  Width width;
  double divisor = 1.0;            // the value written is value / divisor ...
  std::optional<double> min, max;  // ... within these limits
};
constexpr SpinWrite kPunchPower{fixed::punchFactorAddr, Place::ourBlock, Width::single, 1.0, {},
                                300.0};
constexpr SpinWrite kHandling{{&GameAddrs::handlingAddr}, Place::ourBlock, Width::single, 10.0};
constexpr SpinWrite kClockSpeed{fixed::clockSpeedAddr, Place::gameData, Width::dword, 1.0, 1.0,
                                999999999.0};
constexpr SpinWrite kMaxCars{fixed::maxCarsAddr, Place::gameCode, Width::byte, 1.0, 0.0, 126.0};
constexpr SpinWrite kMaxPeds{fixed::maxPedsAddr, Place::gameData, Width::byte, 1.0, 0.0, 255.0};

double limited(const SpinWrite& edit, int value) {
  double v = value / edit.divisor;
  if (edit.min) v = std::max(v, *edit.min);
  if (edit.max) v = std::min(v, *edit.max);
  return v;
}

template <class T>
void writeAt(const GameMemory& game, const SpinWrite& edit, T value) {
  const Addr at = gameAddrs.at(edit.at);
  switch (edit.place) {
    case Place::gameData: game.write(at, value); break;
    case Place::gameCode: game.writeOperand(at, value); break;
    case Place::ourBlock: game.writeBlock(at, value); break;
  }
}

void write(const GameMemory& game, const SpinWrite& edit, double value) {
  switch (edit.width) {
    case Width::byte: writeAt(game, edit, static_cast<std::uint8_t>(value)); break;
    case Width::dword: writeAt(game, edit, static_cast<std::uint32_t>(value)); break;
    case Width::single: writeAt(game, edit, static_cast<float>(value)); break;
  }
}

// A Single written into the game at once and held for the continuous effects, which keep
// writing it while the freeze box was ticked; without a game nothing is written or held.
// Without a value only a cleared box goes in: the effects stop holding the value before.
void writeHeld(const VersionedAddr& at, std::optional<float> value, float& held, bool& freeze,
               bool frozen) {
  if (!value && frozen) return;
  {
    GameHandle game = findAndOpenGame(ByTitle::No);
    if (!game) return;
    if (value) game.write(gameAddrs.at(at), *value);
  }
  if (value) held = *value;
  freeze = frozen;
}

void writeSpinValue(const SpinWrite& edit, std::optional<int> value) {
  if (!value) return;
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (game) write(game, edit, limited(edit, *value));
}

void writeJumpHeight(const JumpEdit& edit, const ui::SpinEdit& spin) {
  const std::optional<int> typed = spin.valueInRange();
  if (!typed) return;
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  const float height = std::min(static_cast<float>(*typed), kMaxJumpHeight);
  // The factor only where its instruction can go: both or neither.
  const GameAction click;
  const CodeSite site{gameAddrs.at(edit.site)};
  if (!game.codeWritable(site)) return;
  if (game.writeBlock(gameAddrs.at(edit.factor), height))
    game.writeCode(site, gameAddrs.at(edit.patch));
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

// --- The player and vehicles -------------------------------------------------------------

void moneyCheckClick(Tinfofrm& panel, ui::Component&) {
  const PanelLine& money = panel.row(kMoneySlot);
  const bool freeze = money.option().checked();
  money.spin().setEnabled(!freeze);
  moneyFreeze = freeze;
}

void SpeedButton20Click(Tinfofrm& panel, ui::Component&) {
  // Its own limits take the value as typed: a typed 0 is the least health, 1.0.
  const std::optional<int> typed = panel.mhSpin->number();
  std::optional<float> value;
  if (typed) value = std::clamp(static_cast<float>(*typed) * 10.0f, 1.0f, 1450.0f);
  writeHeld(fixed::maxHealthAddr, value, maxHealthValue, maxHealthFreeze,
            panel.frmhCheck->checked());
}

void SpeedButton21Click(Tinfofrm& panel, ui::Component&) {
  const std::optional<int> typed = panel.starsSpin->valueInRange();
  if (!typed) return;
  const int stars = std::clamp(*typed, 0, 6);
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  game.write(gameAddrs.at(fixed::maxStarsAddr), static_cast<std::uint8_t>(stars));
  game.write(gameAddrs.at(fixed::chaosLimitAddr), kChaosThresholds[static_cast<std::size_t>(stars)]);
}

void SpeedButton35Click(Tinfofrm& panel, ui::Component&) {
  writeJumpHeight(kMegaJump, panel.row(kMegaJumpSlot).spin());
}

void SpeedButton36Click(Tinfofrm& panel, ui::Component&) {
  writeJumpHeight(kBikeJump, *panel.jumphbikeSpin);
}

void SpeedButton49Click(Tinfofrm& panel, ui::Component&) {
  writeSpinValue(kPunchPower, panel.row(kMegaPunchSlot).spin().valueInRange());
}

void SpeedButton37Click(Tinfofrm& panel, ui::Component&) {
  if (const std::optional<int> speed = panel.row(kFastRunSlot).spin().valueInRange())
    runSpeed = static_cast<float>(*speed);
}

// Only while the game sways the camera: a strength written while it does not would start it.
void SpeedButton41Click(Tinfofrm& panel, ui::Component&) {
  const std::optional<int> strength = panel.row(kCameraSwaySlot).spin().valueInRange();
  if (!strength) return;
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  const Addr sway = gameAddrs.at(fixed::camSwayAddr);
  std::uint8_t power = 0;
  if (game.readInto(sway, power) && power > 0) game.write(sway, lowByte(*strength));
}

// The kill mode lives in the cave's code; it is rewritten only while the kill switch is on
// (the toggle writes it when it switches on) and the cave is there to hold it.
void killCheckClick(Tinfofrm& panel, ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  std::uint8_t killOn = 0;
  if (!game.readInto(gameAddrs.killAimFlagAddr, killOn) || killOn == 0 || !caveInstalled(game))
    return;
  game.writeBlock(gameAddrs.at(kKillModeBytes),
                  ByteView(panel.killCheck->checked() ? kKillByState : kKillByHealth));
}

// The peds attack each other as well while they attack the player, with the box ticked.
void withgunCheckClick(Tinfofrm& panel, ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  std::uint8_t attackYou = 0;
  if (!game.readInto(gameAddrs.at(fixed::pedsAttackYouAddr), attackYou) || attackYou != 1) return;
  const bool withWeapon = panel.row(kPedsAttackYouSlot).option().checked();
  game.write(gameAddrs.at(fixed::pedsAttackEachOtherAddr), static_cast<std::uint8_t>(withWeapon));
}

// The two progress addresses of girlfriend `item` (0..5); any other item (a list without a
// selection) leaves them and is false.
bool setGirlAddrs(int item) {
  if (item < 0 || item > 5) return false;
  const auto step = static_cast<std::uint32_t>(4 * item);
  girlAddr = gameAddrs.at(fixed::girlProgressAddr + step);
  girlAddr2 = gameAddrs.at(fixed::girlProgressAddr2 + step);
  return true;
}

void girlComboSelect(Tinfofrm& panel, ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  setGirlAddrs(panel.girlCombo->itemIndex());
  std::uint8_t progress = 0;
  if (game.readInto(girlAddr2, progress)) girlValue = progress;
  panel.girlspin->setValue(girlValue);
}

// A list without a girl has no progress to set: nothing is written.
void SpeedButton8Click(Tinfofrm& panel, ui::Component&) {
  const std::optional<int> typed = panel.girlspin->valueInRange();
  if (!typed) return;
  const auto progress = static_cast<std::uint8_t>(std::clamp(*typed, 0, 100));
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  if (!setGirlAddrs(panel.girlCombo->itemIndex())) return;
  game.write(girlAddr, progress);
  game.write(girlAddr2, progress);
}

// The progress is a whole number of per cent.
void girlspinKeyPress(Tinfofrm&, ui::Component&, char32_t& key) {
  if (key == U',' || key == U'.' || key == U'-') key = 0;
}

void SpeedButton53Click(Tinfofrm& panel, ui::Component&) {
  writeSpinValue(kHandling, panel.row(kHandlingSlot).spin().valueInRange());
}

void autocolorsCheckClick(Tinfofrm& panel, ui::Component&) { takeVehicleColours(panel); }

// Any click releases what the cave holds frozen, until a freezing row is used again.
void frlastcarCheckClick(Tinfofrm&, ui::Component&) {
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (game && caveInstalled(game)) game.writeBlock(gameAddrs.freezeFlagAddr, std::uint8_t{0});
}

// --- The clock, the weather and the world ------------------------------------------------

// A day list without a selection writes no day and leaves the held day; an hour or a minute
// emptied likewise. A frozen clock holds an hour and a minute, so without both the clock is
// not frozen anew; a cleared freeze box releases it all the same.
void SpeedButton26Click(Tinfofrm& panel, ui::Component&) {
  // The hour's own rule takes the value as typed: a typed 24 is midnight.
  const std::optional<int> typedHour = panel.hourSpin->number();
  const std::optional<int> typedMinute = panel.minSpin->valueInRange();
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  if (const std::optional<std::uint8_t> day = gameDay(panel.dayCombo->itemIndex())) {
    game.write(gameAddrs.at(fixed::clockDayAddr), *day);
    clockDay = *day;
  }
  if (typedHour) {
    clockHour = clockHourOf(*typedHour);
    game.write(gameAddrs.at(fixed::clockHourAddr), clockHour);
  }
  if (typedMinute) {
    clockMinute = clockMinuteOf(*typedMinute);
    game.write(gameAddrs.at(fixed::clockMinuteAddr), clockMinute);
  }
  const bool freeze = panel.frtimeCheck->checked();
  if (freeze && (!typedHour || !typedMinute)) return;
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

void SpeedButton27Click(Tinfofrm& panel, ui::Component&) {
  writeSpinValue(kClockSpeed, panel.clspSpin->valueInRange());
}

// A weather list without a selection has no weather to set or hold: only a cleared freeze box
// goes in then.
void SpeedButton28Click(Tinfofrm& panel, ui::Component&) {
  const int weather = panel.wetCombo->itemIndex();
  const bool freeze = panel.wetCheck->checked();
  if (weather < 0 && freeze) return;
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  if (weather >= 0) {
    const auto id = static_cast<std::uint32_t>(weather);
    game.write(gameAddrs.at(fixed::weatherAddr), id);
    game.write(gameAddrs.at(fixed::weatherAddr2), id);
    weatherValue = weather;
    if (clockFreeze) holdWeather(game, lowByte(weather));
  }
  weatherFreeze = freeze;
}

// The text is converted before the game is opened: a text that is no number ends the handler
// in the library's error box with nothing opened or written.
void SpeedButton9Click(Tinfofrm& panel, ui::Component&) {
  if (!findGameWindow(ByTitle::No)) return;
  EnableDebugPrivilege(true);
  const double percent = ui::StrToFloat(ui::GetNumber(panel.gspeedEd->text()));
  GameHandle game = openGame();
  game.write(gameAddrs.at(fixed::gameSpeedAddr), gameSpeedFactor(percent));
}

// Digits, the two separators, the minus and Backspace; with Ctrl down any key (copy, paste).
void gspeedEdKeyPress(Tinfofrm&, ui::Component&, char32_t& key) {
  const bool passes = (key >= U'0' && key <= U'9') || key == U'.' || key == U',' ||
                      key == U'-' || key == kBackspace;
  if (!passes && !plat::keys().isKeyDown(kVkControl)) key = 0;
}

void SpeedButton18Click(Tinfofrm& panel, ui::Component&) {
  writeSpinValue(kMaxCars, panel.carsSpin->valueInRange());
}

void SpeedButton19Click(Tinfofrm& panel, ui::Component&) {
  writeSpinValue(kMaxPeds, panel.pedsSpin->valueInRange());
}

void SpeedButton30Click(Tinfofrm& panel, ui::Component&) {
  const std::optional<int> typed = panel.trainspSpin->valueInRange();
  std::optional<float> speed;
  if (typed) speed = static_cast<float>(*typed / 50.0);
  writeHeld(fixed::derailSpeedAddr, speed, derailSpeed, derailFreeze,
            panel.trainspCheck->checked());
}

// Only while the blackout is on: its strength written otherwise would have nothing to dim.
void SpeedButton40Click(Tinfofrm& panel, ui::Component&) {
  const std::optional<int> power = panel.row(kBlackoutSlot).spin().valueInRange();
  if (!power) return;
  GameHandle game = findAndOpenGame(ByTitle::No);
  if (!game) return;
  std::uint32_t blackout = 0;
  if (!game.readInto(gameAddrs.at(fixed::blackoutSwitchAddr), blackout) || blackout != 1) return;
  game.write(gameAddrs.at(fixed::blackoutPowerAddr), static_cast<std::uint32_t>(*power));
}

// The dialog keeps and applies its own settings; its result means nothing here.
void SpeedButton58Click(Tinfofrm&, ui::Component&) {
  if (trainfrm) trainfrm->showModal();
}

// The value edits and their controls: the rows' own buttons and boxes by their names.
const PanelEvent kEvents[] = {
    {"moneyCheck", ui::Event::click, moneyCheckClick},
    {"SpeedButton20", ui::Event::click, SpeedButton20Click},
    {"SpeedButton21", ui::Event::click, SpeedButton21Click},
    {"SpeedButton35", ui::Event::click, SpeedButton35Click},
    {"SpeedButton36", ui::Event::click, SpeedButton36Click},
    {"SpeedButton49", ui::Event::click, SpeedButton49Click},
    {"SpeedButton37", ui::Event::click, SpeedButton37Click},
    {"SpeedButton41", ui::Event::click, SpeedButton41Click},
    {"killCheck", ui::Event::click, killCheckClick},
    {"withgunCheck", ui::Event::click, withgunCheckClick},
    {"girlCombo", ui::Event::select, girlComboSelect},
    {"SpeedButton8", ui::Event::click, SpeedButton8Click},
    {"girlspin", ui::Event::keyPress, girlspinKeyPress},
    {"SpeedButton53", ui::Event::click, SpeedButton53Click},
    {"colorCombo1", ui::Event::select, autocolorsCheckClick},
    {"colorCombo2", ui::Event::select, autocolorsCheckClick},
    {"autocolorsCheck", ui::Event::click, autocolorsCheckClick},
    {"frlastcarCheck", ui::Event::click, frlastcarCheckClick},
    {"frpedCheck", ui::Event::click, frlastcarCheckClick},
    {"frxcarCheck", ui::Event::click, frlastcarCheckClick},
    {"SpeedButton26", ui::Event::click, SpeedButton26Click},
    {"SpeedButton27", ui::Event::click, SpeedButton27Click},
    {"SpeedButton28", ui::Event::click, SpeedButton28Click},
    {"SpeedButton9", ui::Event::click, SpeedButton9Click},
    {"gspeedEd", ui::Event::keyPress, gspeedEdKeyPress},
    {"SpeedButton18", ui::Event::click, SpeedButton18Click},
    {"SpeedButton19", ui::Event::click, SpeedButton19Click},
    {"SpeedButton30", ui::Event::click, SpeedButton30Click},
    {"SpeedButton40", ui::Event::click, SpeedButton40Click},
    {"SpeedButton58", ui::Event::click, SpeedButton58Click},
};

}  // namespace

PanelEvents valueEditEvents() { return kEvents; }

}  // namespace quarnel
