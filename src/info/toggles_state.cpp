// The game-state toggles (values of the game's data: the wanted record, its cheat bytes, its
// options, the world) and the trainer-flag toggles (flags the effect timers apply over time,
// the two overlays, the trainer's own switch).
#include <algorithm>
#include <array>
#include <optional>

#include "info/hud.h"
#include "info/info.h"
#include "info/panelvalues.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "game/overloaded.h"

namespace quarnel {

namespace {

// The line of the toggle's own row, and of the row of another toggle.
const PanelLine& lineOfTag(const ToggleCall& call, int tag) {
  return call.panel.lineOf(*rowByToggleTag(tag));
}

void paintOff(const ToggleCall& call, int tag) {
  lineOfTag(call, tag).label->setFontColor(ui::clWindowText);
}

}  // namespace

// --- Game values --------------------------------------------------------------------------------

namespace {

// Where a value lies now; nothing when it lies behind a null pointer, or behind one into
// memory the game has not mapped.
std::optional<Addr> addressOf(const GameValue& value, const GameMemory& game) {
  const Addr at = gameAddrs.at(value.at);
  if (!value.viaPointer) return at;
  const Addr object = game.read<Addr>(at, 0);
  std::uint8_t probe = 0;
  if (!object || !game.readInto(object + value.field, probe)) return std::nullopt;
  return object + value.field;
}

void putValue(const GameValue& value, ToggleCall& call, std::uint32_t written) {
  const auto at = addressOf(value, call.game);
  if (!at) return;
  const auto put = [&](auto v) {
    if (value.inCode)
      call.putOperand(*at, v);
    else
      call.put(*at, v);
  };
  if (value.width == 1)
    put(static_cast<std::uint8_t>(written));
  else
    put(written);
}

}  // namespace

std::optional<std::uint32_t> readValue(const GameValue& value, const GameMemory& game) {
  const auto at = addressOf(value, game);
  if (!at) return std::nullopt;
  if (value.width == 1) {
    std::uint8_t byte = 0;
    if (!game.readInto(*at, byte)) return std::nullopt;
    return byte;
  }
  std::uint32_t word = 0;
  if (!game.readInto(*at, word)) return std::nullopt;
  return word;
}

bool valueReachable(const GameValue& value, const GameMemory& game) {
  return addressOf(value, game).has_value();
}

// --- Steps of single rows -----------------------------------------------------------------------

namespace {

constexpr int kRecruitTags[] = {1041, 1042, 1043};
constexpr int kTrafficTags[] = {1015, 1016};

const FlagRow& flagRowOf(int tag) { return *std::get<const FlagRow*>(findToggle(tag)); }

}  // namespace

namespace togglesteps {

// The three recruit rows exclude each other: the others' bytes go to 0 and their labels to
// the window-text colour, and the row's weapon goes into the game's recruit code.
void recruitBeforeOn(ToggleCall& call) {
  for (int other : kRecruitTags) {
    if (other == call.tag) continue;
    call.put<std::uint8_t>(gameAddrs.at(flagRowOf(other).flag), 0);
  }
  const std::size_t n = static_cast<std::size_t>(call.tag - kRecruitTags[0] + 1);
  // The switch went on only with a weapon chosen (recruitWeaponChosen).
  if (const std::optional<std::uint8_t> weapon =
          recruitWeaponType(lineOfTag(call, call.tag).combo().itemIndex())) {
    call.putOperand<std::uint8_t>(gameAddrs.recruitAddrA[n], *weapon);
    call.putOperand<std::uint8_t>(gameAddrs.recruitAddrB[n], *weapon);
  }
  for (int other : kRecruitTags)
    if (other != call.tag) paintOff(call, other);
}

// A box without a weapon has none to recruit with: the switch-on changes nothing.
bool recruitWeaponChosen(ToggleCall& call) {
  return recruitWeaponType(lineOfTag(call, call.tag).combo().itemIndex()).has_value();
}

}  // namespace togglesteps

namespace {

// 1015, 1016: the colour of the row's box into the four operand bytes of the game's code that
// hold the row's colour. The switch goes on only with a colour chosen (trafficColourChosen).
CarColour trafficColour(const ToggleCall& call) {
  return CarColour::ofItem(lineOfTag(call, call.tag).combo().itemIndex());
}
bool trafficColourChosen(ToggleCall& call) { return trafficColour(call).chosen().has_value(); }
template <const std::array<VersionedAddr, 4>& places>
void trafficColorsOn(ToggleCall& call) {
  const std::optional<std::uint8_t> colour = trafficColour(call).chosen();
  if (!colour) return;
  for (const VersionedAddr& place : places)
    call.putOperand<std::uint8_t>(gameAddrs.at(place), *colour);
}
// The label of the row this one excludes.
template <int otherTag>
void paintRowOff(ToggleCall& call) {
  paintOff(call, otherTag);
}

// 1035: the peds are armed too while "With Weapon" is checked.
constexpr int kPedsAttackYouTag = 1035, kEveryoneArmedTag = 1033;
void armedWithWeapon(ToggleCall& call) {
  if (lineOfTag(call, kPedsAttackYouTag).option().checked())
    call.put<std::uint8_t>(gameAddrs.at(flagRowOf(kEveryoneArmedTag).flag), 1);
}

constexpr GameValue byteAt(VersionedAddr at) { return {at}; }
constexpr GameValue dwordAt(VersionedAddr at) { return {at, 4}; }
template <class T>
constexpr GameValue wantedField(Field<T> field) {
  return {fixed::wantedRecordAddr, sizeof(T), true, static_cast<std::uint16_t>(field.offset)};
}

constexpr GameValue kNeverWanted = byteAt(fixed::neverWantedCheat);
constexpr GameValue kTraffic1 = byteAt(fixed::trafficColorCheat1);
constexpr GameValue kTraffic2 = byteAt(fixed::trafficColorCheat2);
constexpr GameValue kPedsAttackYou = byteAt(fixed::pedsAttackYouAddr);
constexpr GameValue kEveryoneArmed = byteAt(fixed::everyoneArmedCheat);
constexpr GameValue kPedsArmedToo = byteAt(fixed::pedsArmedCheat);
constexpr GameValue kWantedPoints = wantedField(wanted::points);
constexpr GameValue kWantedFlags = wantedField(wanted::flags);
constexpr GameValue kWantedLevel = wantedField(wanted::level);
constexpr GameValue kSteerWithMouse = byteAt(fixed::steerWithMouseAddr);
constexpr GameValue kFlyWithMouse = byteAt(fixed::flyWithMouseAddr);
constexpr GameValue kCamSway = byteAt(fixed::camSwayAddr);
constexpr GameValue kCamSwayMotion = dwordAt(fixed::camSwayMotionAddr);
constexpr GameValue kAirDefence = byteAt(fixed::airDefenceAddr);
constexpr GameValue kBlackout = dwordAt(fixed::blackoutSwitchAddr);
constexpr GameValue kBlackoutPower = dwordAt(fixed::blackoutPowerAddr);
constexpr GameValue kRadar = byteAt(fixed::radarHiddenAddr);
constexpr GameValue kHud = byteAt(fixed::hudShownAddr);
constexpr GameValue kMotionBlur = byteAt(fixed::motionBlurAddr);
constexpr GameValue kWaterWalk{fixed::waterWalkAddr, 1, false, 0, true};  // a byte of code
constexpr GameValue kGluedToBike{&GameAddrs::playerPedAddr, 1, true,
                                 static_cast<std::uint16_t>(ped::bikeFlags.offset)};

constexpr std::uint32_t kNeverWantedBit = 0x01, kIgnoredBit = 0x04, kGluedBit = 0x08;
constexpr std::uint32_t kMotionBlurDefault = 0x24;  // as in a new game

// Tests: on while the byte is this value, or while it is not.
constexpr ValueTest onAt(GameValue value, std::uint32_t match = 1) {
  return {value, value.width == 1 ? 0xFFu : 0xFFFFFFFFu, match, true};
}
constexpr ValueTest onUnless(GameValue value, std::uint32_t match = 0) {
  return {value, value.width == 1 ? 0xFFu : 0xFFFFFFFFu, match, false};
}
constexpr ValueTest onWithBit(GameValue value, std::uint32_t bit) {
  return {value, bit, bit, true};
}

// 1006 Never Wanted: the wanted level cleared first.
constexpr StateStep kNeverWantedOn[] = {WriteValue{kWantedPoints, 0}, WriteValue{kWantedLevel, 0},
                                        WriteValue{kNeverWanted, 1},
                                        SetBits{kWantedFlags, kNeverWantedBit}};
constexpr StateStep kNeverWantedOff[] = {WriteValue{kNeverWanted, 0},
                                         ClearBits{kWantedFlags, kNeverWantedBit}};
// 1015, 1016 Traffic of one colour: the two rows exclude each other.
constexpr StateStep kTraffic1On[] = {RunStep{trafficColorsOn<fixed::trafficColorSites1>},
                                     WriteValue{kTraffic1, 1}, WriteValue{kTraffic2, 0},
                                     RunStep{paintRowOff<kTrafficTags[1]>}};
constexpr StateStep kTraffic1Off[] = {WriteValue{kTraffic1, 0}};
constexpr StateStep kTraffic2On[] = {RunStep{trafficColorsOn<fixed::trafficColorSites2>},
                                     WriteValue{kTraffic2, 1}, WriteValue{kTraffic1, 0},
                                     RunStep{paintRowOff<kTrafficTags[0]>}};
constexpr StateStep kTraffic2Off[] = {WriteValue{kTraffic2, 0}};
// 1035 Peds Attack You.
constexpr StateStep kAttackYouOn[] = {WriteValue{kPedsAttackYou, 1}, RunStep{armedWithWeapon},
                                      WriteValue{kPedsArmedToo, 1}};
constexpr StateStep kAttackYouOff[] = {WriteValue{kPedsAttackYou, 0},
                                       WriteValue{kEveryoneArmed, 0},
                                       WriteValue{kPedsArmedToo, 0}};
// 1063, 1064 the game's mouse options; 1095 the radar hidden; 1109 walking in water.
constexpr StateStep kWriteOne[] = {WriteTested{1}};
constexpr StateStep kWriteZero[] = {WriteTested{0}};
// 1073 Everyone Ignore You.
constexpr StateStep kIgnoredOn[] = {SetBits{kWantedFlags, kIgnoredBit}};
constexpr StateStep kIgnoredOff[] = {ClearBits{kWantedFlags, kIgnoredBit}};
// 1081 Swaying of the Camera: its strength from the row; off stops the sway under way too.
constexpr StateStep kSwayOn[] = {WriteSpin{kCamSway}};
constexpr StateStep kSwayOff[] = {WriteValue{kCamSwayMotion, 0}, WriteValue{kCamSway, 0}};
// 1086 Blackout: its strength from the row before the switch.
constexpr StateStep kBlackoutOn[] = {WriteSpin{kBlackoutPower}, WriteValue{kBlackout, 1}};
constexpr StateStep kBlackoutOff[] = {WriteValue{kBlackout, 0}};
// 1098 Motion Blur: the game's own strength back when switched off.
constexpr StateStep kBlurOff[] = {WriteTested{kMotionBlurDefault}};
// 1108 Glued to Bike.
constexpr StateStep kGluedOn[] = {SetBits{kGluedToBike, kGluedBit}};
constexpr StateStep kGluedOff[] = {ClearBits{kGluedToBike, kGluedBit}};

const StateRow kStateRows[] = {
    {1006, onAt(kNeverWanted), kNeverWantedOn, kNeverWantedOff},
    {1015, onAt(kTraffic1), kTraffic1On, kTraffic1Off, nullptr, trafficColourChosen},
    {1016, onAt(kTraffic2), kTraffic2On, kTraffic2Off, nullptr, trafficColourChosen},
    {1035, onAt(kPedsAttackYou), kAttackYouOn, kAttackYouOff},
    {1063, onUnless(kSteerWithMouse), kWriteOne, kWriteZero},
    {1064, onUnless(kFlyWithMouse), kWriteOne, kWriteZero},
    {1073, onWithBit(kWantedFlags, kIgnoredBit), kIgnoredOn, kIgnoredOff,
     &trainerFlagsUnit.ignoreMeOn},
    {1081, onUnless(kCamSway), kSwayOn, kSwayOff},
    {1085, onAt(kAirDefence, 0), kWriteZero, kWriteOne},  // on: the air defence fires
    {1086, onUnless(kBlackout), kBlackoutOn, kBlackoutOff},
    {1095, onUnless(kRadar), kWriteOne, kWriteZero},
    {1096, onUnless(kHud, 1), kWriteZero, kWriteOne},  // on: the HUD hidden
    {1098, onAt(kMotionBlur, 0), kWriteZero, kBlurOff},
    {1108, onWithBit(kGluedToBike, kGluedBit), kGluedOn, kGluedOff},
    {1109, onUnless(kWaterWalk), kWriteOne, kWriteZero},
};

void perform(const StateStep& step, const StateRow& row, ToggleCall& call) {
  std::visit(Overloaded{
                 [&](const WriteValue& w) { putValue(w.value, call, w.written); },
                 [&](const WriteTested& w) { putValue(row.test.value, call, w.written); },
                 // The other bits as the game holds them: none written when unread.
                 [&](const SetBits& w) {
                   if (const auto v = readValue(w.value, call.game))
                     putValue(w.value, call, *v | w.bits);
                 },
                 [&](const ClearBits& w) {
                   if (const auto v = readValue(w.value, call.game))
                     putValue(w.value, call, *v & ~w.bits);
                 },
                 [&](const WriteSpin& w) {
                   if (const std::optional<std::int32_t> value = call.ownSpin())
                     putValue(w.value, call, static_cast<std::uint32_t>(*value));
                 },
                 [&](const RunStep& w) { call.run(w.step); },
             },
             step);
}

}  // namespace

std::span<const StateRow> stateRows() { return kStateRows; }

bool readsOn(const StateRow& row, const GameMemory& game) {
  // A value that cannot be read is off, whatever a 0 would have meant.
  const ValueTest& test = row.test;
  const auto value = readValue(test.value, game);
  return value && ((*value & test.mask) == test.match) == test.onWhenMatch;
}

// A row whose state lies behind a null pointer (no wanted record, no ped yet) cannot apply;
// nor a switch that writes the row's spin while its text is no number.
TToggleResult switchToggle(const StateRow& row, ToggleCall& call) {
  if (!valueReachable(row.test.value, call.game)) return trCannotApply;
  const bool nowOn = !readsOn(row, call.game);
  const auto writesSpin = [](const StateStep& s) { return std::holds_alternative<WriteSpin>(s); };
  if (std::ranges::any_of(nowOn ? row.on : row.off, writesSpin) && !call.ownSpin())
    return trNoValue;
  if (nowOn && row.valueChosen && !row.valueChosen(call)) return trNoValue;
  for (const StateStep& step : nowOn ? row.on : row.off) perform(step, row, call);
  const TToggleResult result = call.result(nowOn, [&] { return readsOn(row, call.game); });
  if (row.trainerFlag && result != trCannotApply) *row.trainerFlag = result == trOn;
  return result;
}

// --- Trainer flags ------------------------------------------------------------------------------

namespace {

bool missionRuns(ToggleCall& call) { return OnMission(call.game); }

// 1075 Fast Run: the speed of the row, which it needs to switch on.
bool hasRunSpeed(ToggleCall& call) { return call.ownSpin().has_value(); }
void takeRunSpeed(ToggleCall& call) { runSpeed = static_cast<float>(call.ownSpin().value_or(0)); }

// 1090 Time Synchronisation: the game's own clock code back, unless the place holds code of
// neither the game nor ours.
void clockCodeBack(ToggleCall& call) {
  const GuardResult r = kClockStop.revertGuarded(call.game);
  call.note(r != GuardResult::unreadable && r != GuardResult::writeFailed);
}

// 1078, 1091: the overlay styled from the panel, a kept handle of its own (a fresh one after
// the last was closed), the overlay timer running; off, its slots cleared. It switches on only
// with an opacity: without one it would draw in the style it had before.
bool hasSpeedoOpacity(ToggleCall& call) {
  return call.panel.trspeedSpin->valueInRange().has_value();
}
bool hasCoordsOpacity(ToggleCall& call) {
  return call.panel.trcoordsSpin->valueInRange().has_value();
}
void keepHandle(ToggleCall& call, GameHandle& kept) {
  if (!kept) kept = openGame();
  call.note(static_cast<bool>(kept));
  if (mainfrm && !mainfrm->Timer9.enabled()) mainfrm->Timer9.setEnabled(true);
}
void speedometerOn(ToggleCall& call) {
  styleSpeedometer(call.panel);
  keepHandle(call, speedoProc);
}
void speedometerOff(ToggleCall& call) {
  endOverlay(Overlay::speedometer);
  call.put(gameAddrs.at(kSpeedoSlot), emptyDraw);
  call.put(gameAddrs.at(kCarHealthSlot), emptyDraw);
}
void coordinatesOn(ToggleCall& call) {
  styleCoordinates(call.panel);
  keepHandle(call, coordsProc);
}
void coordinatesOff(ToggleCall& call) {
  endOverlay(Overlay::coordinates);
  for (const VersionedAddr& slot : kCoordsSlots) call.put(gameAddrs.at(slot), emptyDraw);
}

const TrainerRow kTrainerRows[] = {
    {.tag = 1075, .flag = &trainerFlagsUnit.fastRunOn, .applies = hasRunSpeed,
     .refused = trNoValue, .beforeOn = takeRunSpeed},
    {.tag = 1078, .flag = &trainerFlagsUnit.speedoOn, .applies = hasSpeedoOpacity,
     .refused = trNoValue, .beforeOn = speedometerOn, .afterOff = speedometerOff},
    // The mission signal needs a mission; the dispatcher words 8888 as "Not in Mission!".
    {.tag = 1082, .flag = &trainerFlagsUnit.airRaidOn, .applies = missionRuns,
     .refused = trLastCarOff},
    // The trainer's own switch: "on" (red) means the trainer is off.
    {.tag = 1087, .flag = &mainUnit.trainerOn, .onWhileSet = false},
    {.tag = 1090, .flag = &trainerFlagsUnit.syncTimeOn, .afterOff = clockCodeBack},
    {.tag = 1091, .flag = &trainerFlagsUnit.coordsOn, .applies = hasCoordsOpacity,
     .refused = trNoValue, .beforeOn = coordinatesOn, .afterOff = coordinatesOff},
};

}  // namespace

std::span<const TrainerRow> trainerRows() { return kTrainerRows; }

bool readsOn(const TrainerRow& row, const GameMemory&) { return *row.flag == row.onWhileSet; }

TToggleResult switchToggle(const TrainerRow& row, ToggleCall& call) {
  const bool nowOn = !readsOn(row, call.game);
  if (nowOn && row.applies && !row.applies(call)) return row.refused;
  call.run(nowOn ? row.beforeOn : row.afterOff);
  // The trainer's own flag is the state: once anything went in, it switches.
  const TToggleResult result = call.result(nowOn, [&] { return nowOn; });
  if (result != trCannotApply) *row.flag = nowOn == row.onWhileSet;
  return result;
}

}  // namespace quarnel
