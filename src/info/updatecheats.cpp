// The toggle state reading: the panel paints every toggle description (and the rows whose
// state the game keeps in its own cheat bytes) from the game, red while on, and refills the
// value controls whose values the game holds. It reads only: nothing here writes to the game,
// and none of the controls it sets has a handler that would.
//
// The readings are a table in the order they run. A reading names its row by hotkey slot and
// says how the state is read: a cheat byte of three states (1 on, 0 off, anything else leaves
// the colour), code bytes of the game, the row's toggle's own test, or a reading of its own.
// A read that fails counts as off; a value that cannot be read leaves its control as it is.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "info/info.h"
#include "info/panelvalues.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "game/overloaded.h"
#include "resources/defhotkeys.h"
#include "ui/convert.h"
#include "x86/game_code.h"

namespace quarnel {

namespace {

enum class Paint : std::uint8_t { on, off, keep };

struct ReadCall {
  const GameMemory& game;
  Tinfofrm& panel;
};

// A cheat byte of the game: 1 on, 0 off, any other value leaves the colour. Without an
// address, the byte of the row's own toggle.
struct CheatByte {
  std::optional<VersionedAddr> at;
};
// The first `length` bytes of a place of the game's code (0: all of them) against the game's
// own bytes or other bytes: equal gives `whenEqual`, anything else the other colour.
struct CodeIs {
  VersionedAddr at;
  VersionedBytes bytes;
  Paint whenEqual;
  std::uint8_t length = 0;
};
// The row's toggle's own test: on or off.
struct ToggleTest {};
struct OwnReading {
  Paint (*read)(const ReadCall& call);
};
// No label: value controls refilled from the game.
struct Refill {
  void (*refill)(const ReadCall& call);
};
using ReadTest = std::variant<CheatByte, CodeIs, ToggleTest, OwnReading, Refill>;

struct Reading {
  int slot = 0;  // the row by its hotkey slot; 0 for a refill
  ReadTest test;
};

Paint onWhen(bool on) { return on ? Paint::on : Paint::off; }

// --- Cheat bytes and code ---

// The cheat byte a toggle switches: its flag row's, its state row's, or the one its hook row
// tests.
std::optional<VersionedAddr> cheatByteOfTag(int tag) {
  return std::visit(
      Overloaded{[](const FlagRow* r) -> std::optional<VersionedAddr> { return r->flag; },
                 [](const StateRow* r) -> std::optional<VersionedAddr> {
                   return r->test.value.at;
                 },
                 [](const HookRow* r) -> std::optional<VersionedAddr> {
                   for (const OnTest& t : r->tests)
                     if (const auto* b = std::get_if<ByteTest>(&t)) return b->at;
                   return std::nullopt;
                 },
                 [](const auto&) -> std::optional<VersionedAddr> { return std::nullopt; }},
      findToggle(tag));
}

Paint readCheatByte(const CheatByte& test, const PanelLine& row, const GameMemory& game) {
  const auto at = test.at ? test.at : cheatByteOfTag(row.line.toggleTag);
  if (!at) return Paint::keep;
  switch (game.read<std::uint8_t>(gameAddrs.at(*at), 0)) {
    case 0: return Paint::off;
    case 1: return Paint::on;
    default: return Paint::keep;
  }
}

Paint readCode(const CodeIs& test, const GameMemory& game) {
  std::span<const std::uint8_t> bytes = gameAddrs.at(test.bytes);
  if (test.length) bytes = bytes.first(std::min<std::size_t>(test.length, bytes.size()));
  std::vector<std::uint8_t> found(bytes.size(), 0);
  if (!game.readBytes(gameAddrs.at(test.at), found.data(), found.size())) return Paint::off;
  if (std::ranges::equal(found, bytes)) return test.whenEqual;
  return test.whenEqual == Paint::on ? Paint::off : Paint::on;
}

// --- Readings of their own ---

Addr currentVehicle(const ReadCall& c) { return c.game.read<Addr>(gameAddrs.playerVehAddr, 0); }

// Our hook in place and its switch on. Only the chosen version's jump counts: the toggle
// switches nothing else off, so a red label is always one a click can turn black.
constexpr VersionedBytes kHealthJump{x86::healthCodeC, x86::healthCodeD};
Paint infiniteHealth(const ReadCall& c) {
  std::array<std::uint8_t, 2> jump{};
  c.game.readInto(gameAddrs.healthHookAddr, jump);
  const std::span<const std::uint8_t> ours = gameAddrs.at(kHealthJump);
  const bool hooked = jump[0] == ours[0] && jump[1] == ours[1];
  return onWhen(hooked && c.game.read<std::uint8_t>(gameAddrs.healthFlagAddr, 0) == 1);
}

Paint vehicleKeptAtFullHealth(const ReadCall& c) {
  const Addr vehicle = currentVehicle(c);
  return onWhen(vehicle && vehicle == healthCar);
}

constexpr float kHeavyMass = 90000.0f;
Paint heavyVehicle(const ReadCall& c) {
  const Addr vehicle = currentVehicle(c);
  return onWhen(vehicle && c.game.read(vehicle + vehicle::mass) >= kHeavyMass);
}

Paint doorsLocked(const ReadCall& c) {
  const Addr vehicle = currentVehicle(c);
  if (!vehicle) return Paint::off;
  switch (c.game.read(vehicle + vehicle::doorLock)) {
    case 1: return Paint::off;
    case 2: return Paint::on;
    default: return Paint::keep;
  }
}

// On foot the byte lies at a place that cannot be read: off.
Paint bombInstalled(const ReadCall& c) {
  switch (c.game.read(currentVehicle(c) + vehicle::bomb)) {
    case 0: return Paint::off;
    case 1: return Paint::on;
    default: return Paint::keep;
  }
}

// On while the byte is 0; the row is of version 1.0 only.
Paint hotCoffee(const ReadCall& c) {
  if (gameAddrs.gameVersion) return Paint::off;
  switch (c.game.read<std::uint8_t>(gameAddrs.at(origcode::hotCoffee.at), 0)) {
    case 0: return Paint::on;
    case 1: return Paint::off;
    default: return Paint::keep;
  }
}

// "Stability to All Damages": any proof of the player's ped but the two lowest bits.
constexpr std::uint8_t kStabilityProofs = 0xFC;
Paint pedStable(const ReadCall& c) {
  const Addr pedAddr = c.game.read<Addr>(gameAddrs.playerPedAddr, 0);
  return onWhen(pedAddr && (c.game.read(pedAddr + entity::physicalFlags3) & kStabilityProofs));
}

constexpr std::uint16_t kMagnetHelicopters[] = {417, 425, 447, 469, 487, 488, 497, 548, 563};
constexpr std::uint8_t kMagnetBit = 0x20;
Paint magnetInstalled(const ReadCall& c) {
  const Addr vehicle = currentVehicle(c);
  if (!vehicle) return Paint::off;
  if (std::ranges::find(kMagnetHelicopters, c.game.read(vehicle + entity::model)) ==
      std::end(kMagnetHelicopters))
    return Paint::keep;
  return onWhen(c.game.read(vehicle + vehicle::bomb) & kMagnetBit);
}

Paint nextPlayerStep(const ReadCall&) { return onWhen(mainfrm && mainfrm->Timer13.enabled()); }

// --- Values ---

template <class T>
std::optional<T> readValueAt(const ReadCall& c, Addr at) {
  T value{};
  if (!c.game.readInto(at, value)) return std::nullopt;
  return value;
}

// A Single rounded as the class library rounds (halves to even); nothing beyond an Integer.
std::optional<std::int32_t> rounded(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(std::nearbyint(value));
}

constexpr int kMaxHealthStep = 10;  // mhSpin counts in tenths of the game's value
void maxHealth(const ReadCall& c) {
  const auto value = readValueAt<float>(c, gameAddrs.at(fixed::maxHealthAddr));
  if (const auto r = value ? rounded(*value) : std::nullopt)
    c.panel.mhSpin->setValue(*r / kMaxHealthStep);
}

void maxStars(const ReadCall& c) {
  if (const auto stars = readValueAt<std::int32_t>(c, gameAddrs.at(fixed::maxStarsAddr)))
    c.panel.starsSpin->setValue(*stars);
}

// dayCombo lists Monday first: the game's Sunday (1) is its last item.
constexpr int kSunday = 1, kSaturday = 7, kSundayItem = 6;
void clock(const ReadCall& c) {
  if (const auto day = readValueAt<std::uint8_t>(c, gameAddrs.at(fixed::clockDayAddr))) {
    if (*day == kSunday) c.panel.dayCombo->setItemIndex(kSundayItem);
    else if (*day > kSunday && *day <= kSaturday) c.panel.dayCombo->setItemIndex(*day - 2);
  }
  if (const auto hour = readValueAt<std::uint8_t>(c, gameAddrs.at(fixed::clockHourAddr)))
    c.panel.hourSpin->setValue(*hour);
  if (const auto minute = readValueAt<std::uint8_t>(c, gameAddrs.at(fixed::clockMinuteAddr)))
    c.panel.minSpin->setValue(*minute);
  c.panel.frtimeCheck->setChecked(clockFreeze);
  if (const auto ms = readValueAt<std::int32_t>(c, gameAddrs.at(fixed::clockSpeedAddr)))
    c.panel.clspSpin->setValue(*ms);
}

void weather(const ReadCall& c) {
  if (const auto id = readValueAt<std::int32_t>(c, gameAddrs.at(fixed::weatherAddr)))
    c.panel.wetCombo->setItemIndex(*id);
  c.panel.wetCheck->setChecked(weatherFreeze);
}

// The held maximal health: the box shows whether the continuous effects hold it.
void maxHealthHeld(const ReadCall& c) { c.panel.frmhCheck->setChecked(maxHealthFreeze); }

// Percent, to three decimals, in the user's number format.
constexpr double kPercent = 100.0, kThousandths = 1000.0;
void gameSpeed(const ReadCall& c) {
  const auto speed = readValueAt<float>(c, gameAddrs.at(fixed::gameSpeedAddr));
  if (!speed || !std::isfinite(*speed)) return;
  const double percent = std::nearbyint(*speed * kPercent * kThousandths) / kThousandths;
  c.panel.gspeedEd->setText(ui::FloatToStr(percent));
}

constexpr double kDerailScale = 50.0;  // trainspSpin counts in fiftieths of the game's value
void derailSpeed(const ReadCall& c) {
  const auto speed = readValueAt<float>(c, gameAddrs.at(fixed::derailSpeedAddr));
  if (const auto r = speed ? rounded(*speed * kDerailScale) : std::nullopt)
    c.panel.trainspSpin->setValue(*r);
}

constexpr Addr kGirlStride = 4;
void worldCounts(const ReadCall& c) {
  if (const auto cars = readValueAt<std::uint8_t>(c, gameAddrs.at(fixed::maxCarsAddr)))
    c.panel.carsSpin->setValue(*cars);
  if (const auto peds = readValueAt<std::uint8_t>(c, gameAddrs.at(fixed::maxPedsAddr)))
    c.panel.pedsSpin->setValue(*peds);
  const int girl = c.panel.girlCombo->itemIndex();
  if (girl < 0) return;
  const Addr at = gameAddrs.at(fixed::girlProgressAddr2) + kGirlStride * static_cast<Addr>(girl);
  if (const auto progress = readValueAt<std::int16_t>(c, at)) c.panel.girlspin->setValue(*progress);
}

// --- The table ---

namespace o = origcode;
using G = GameAddrs;

constexpr Paint kOn = Paint::on, kOff = Paint::off;
constexpr Code<2> kNops2 = nops<2>();
constexpr Code<1> kOne{0x01};
constexpr Code<4> kOneDword = le32(1);

constexpr CheatByte own{};
constexpr CheatByte byteAt(VersionedAddr at) { return {at}; }
constexpr ToggleTest toggle{};

const Reading kReadings[] = {
    {5, own}, {8, own}, {10, own},                      // 1: the player's cheat bytes
    {11, OwnReading{infiniteHealth}},                   // 2
    {12, CodeIs{o::armor.at, o::armor.code, kOff}},     // 3: the game's code in place
    {13, CodeIs{o::infRun.at, o::infRun.code, kOff}},   // 4
    {18, own}, {20, own}, {21, own}, {22, own}, {23, own}, {57, own}, {58, own}, {59, own},
    {60, own}, {61, own}, {62, own}, {63, own}, {64, byteAt(fixed::cheapCarsCheat)},
    {65, byteAt(fixed::fastCarsCheat)}, {66, own}, {67, own}, {68, own}, {69, own},
    {70, own},                                                                    // 5
    {73, CodeIs{o::bulletproofA.at, o::bulletproofA.code, kOff, 4}},              // 6
    {74, CodeIs{&G::infNitroAddrB, kNops2, kOn}},                                 // 7
    {75, CodeIs{o::explodeHook.at, o::explodeHook.code, kOff, 4}},                // 8
    {76, own},                                                                    // 9
    {77, OwnReading{vehicleKeptAtFullHealth}},                                    // 10
    {78, OwnReading{heavyVehicle}},                                               // 11
    {113, OwnReading{doorsLocked}},                                               // 12
    {79, own}, {80, own}, {82, byteAt(fixed::elvisCheat)}, {83, own},
    {84, byteAt(fixed::beachPartyCheat)}, {85, byteAt(fixed::ninjaCheat)},
    {86, byteAt(fixed::slutMagnetCheat)}, {87, own}, {88, byteAt(fixed::funhouseCheat)},
    {89, own}, {90, own}, {91, own},                                              // 13
    {115, toggle},                                                                // 14
    {107, byteAt(fixed::midnightCheat)}, {108, byteAt(fixed::orangeSkyCheat)},   // 15
    {109, toggle},                                                                // 16
    {110, toggle},                                                                // 17
    {104, own}, {136, own},                                                       // 18
    {143, OwnReading{bombInstalled}},                                             // 19
    {139, OwnReading{hotCoffee}},                                                 // 20
    {29, byteAt(fixed::gangsEverywhereCheat)}, {30, byteAt(fixed::gangsControlCheat)},
    {71, byteAt(fixed::countryTrafficCheat)},                                     // 21
    {149, CodeIs{o::oneHitHook.at, o::oneHitHook.code, kOff, 4}},                 // 22
    {156, toggle}, {160, toggle},                                                 // 23
    {163, toggle}, {159, toggle},                                                 // 24
    {164, toggle},                                                                // 25
    {171, toggle},                                                                // 26
    {176, toggle},                                                                // 27
    {150, OwnReading{pedStable}},                                                 // 28
    {0, Refill{maxHealth}},                                                       // 29
    {0, Refill{maxStars}},                                                        // 30
    {197, toggle},                                                                // 31
    {203, toggle},                                                                // 32
    {0, Refill{clock}},                                                           // 33
    {0, Refill{weather}},                                                         // 34
    {0, Refill{gameSpeed}},                                                       // 35
    {213, toggle},                                                                // 36
    {215, toggle},                                                                // 37
    {201, CodeIs{&G::spookFlagAddr, kOne, kOn}},                                  // 38
    {222, toggle},                                                                // 39
    {225, toggle},                                                                // 40
    {230, toggle},                                                                // 41
    {221, OwnReading{magnetInstalled}},                                           // 42
    {231, toggle},                                                                // 43
    {245, toggle},                                                                // 44
    {243, toggle},                                                                // 45
    {264, toggle},                                                                // 46
    {265, toggle},                                                                // 47
    {266, CodeIs{fixed::blackoutSwitchAddr, kOneDword, kOn}},                     // 48
    {0, Refill{maxHealthHeld}},                                                   // 49
    {277, toggle},                                                                // 50
    {280, toggle},                                                                // 51
    {233, toggle},                                                                // 52
    {0, Refill{derailSpeed}},                                                     // 53
    {286, toggle},                                                                // 54
    {288, toggle}, {291, toggle},                                                 // 55
    {298, toggle},                                                                // 56
    {303, toggle}, {307, toggle}, {331, toggle}, {344, toggle}, {350, toggle},
    {349, toggle}, {355, toggle}, {360, toggle},                                  // 57
    {310, toggle}, {311, toggle}, {343, toggle},                                  // 58
    {356, toggle}, {361, toggle}, {362, toggle}, {363, toggle},                   // 59
    {365, toggle},                                                                // 60
    {366, toggle},                                                                // 61
    {378, OwnReading{nextPlayerStep}},                                            // 62
    {0, Refill{worldCounts}},                                                     // 63
};

Paint readRow(const ReadTest& test, const PanelLine& row, const ReadCall& c) {
  return std::visit(
      Overloaded{[&](const CheatByte& t) { return readCheatByte(t, row, c.game); },
                 [&](const CodeIs& t) { return readCode(t, c.game); },
                 [&](const ToggleTest&) {
                   return onWhen(toggleReadsOn(findToggle(row.line.toggleTag), c.game));
                 },
                 [&](const OwnReading& t) { return t.read(c); },
                 [&](const Refill&) { return Paint::keep; }},
      test);
}

void paint(ui::Label& label, Paint p) {
  if (p == Paint::keep) return;
  label.setFontColor(p == Paint::on ? ui::clRed : ui::clWindowText);
}

}  // namespace

void Tinfofrm::UpdateCheats() {
  if (!findGameWindow(ByTitle::No)) {
    // The red descriptions turn back; hotkey labels (Tags 1..378) keep their colour.
    for (ui::Control* child : ScrollBox1->children()) {
      auto* label = dynamic_cast<ui::Label*>(child);
      if (!label || (label->tag() >= 1 && label->tag() <= kHotkeySlots)) continue;
      if (label->font().color == ui::clRed) label->setFontColor(ui::clWindowText);
    }
    return;
  }
  EnableDebugPrivilege(true);
  const GameHandle game = openGame();
  const ReadCall call{game, *this};
  for (const Reading& reading : kReadings) {
    if (const auto* refill = std::get_if<Refill>(&reading.test)) {
      refill->refill(call);
      continue;
    }
    const PanelLine& row = this->row(reading.slot);
    paint(*row.label, readRow(reading.test, row, call));
  }
}

void Tinfofrm::WMActivate(std::uintptr_t wParam) {
  clickActivated_ = wParam == ui::kWaClickActive;
  if (wParam == ui::kWaActive || clickActivated_) UpdateCheats();
}

void Tinfofrm::FormActivate(ui::Component&) {
  if (std::exchange(clickActivated_, false)) return;
  UpdateCheats();
}

}  // namespace quarnel
