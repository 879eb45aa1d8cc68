// Toggle cheats: every toggle is switched by one routine, onoff, with its toggle tag. A
// toggle is a row of one of a few kinds: a cheat byte of the game (flag rows), byte patches
// of the game's code (patch rows), hooks into routines of ours with their factors (hook
// rows), switches of the code cave (cave rows), fields of a vehicle (vehicle rows), values of
// the game's data (state rows), flags of the trainer that the effect timers apply (trainer
// rows). One function per kind does what its rows have
// in common; a row's special case is a field or a small named step. The rows also tell
// whether a toggle reads on in the game, for the overlap test and the panel's state reading.
//
//   TToggleResult r = infofrm->onoff(1005);           // "Toggle Infinite Run" switched
//   bool on = toggleReadsOn(findToggle(1005), game);   // its state, read from the game
//
// A new kind of toggle is a row struct, its table, an alternative of ToggleRow, and its
// switchToggle and readsOn overloads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "game/gameaccess.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "game/gamepatch.h"
#include "game/x86code.h"
#include "ui/color.h"

namespace quarnel {

class Tinfofrm;

// What onoff returns: the colour its label takes for the new state, or a status.
using TToggleResult = ui::TColor;
inline constexpr TToggleResult trOn = ui::clRed;          // now on
inline constexpr TToggleResult trOff = ui::clWindowText;  // now off, or no game window

// The statuses onoff may return in place of a colour, each its own value below; none is a
// colour. Whatever must know them all walks this range, up to `count`.
enum class ToggleStatus : std::uint8_t {
  unused,       // 99, which no switch returns
  cannotApply,  // nothing changed: cannot apply now
  // Nothing changed: the switch-on needs a value the panel does not hold (a spin edit whose
  // text is no number, a box without a selection). The player is told nothing: nothing was done.
  noValue,
  lastCarOff,  // switched on the last touched car
  lastCarOn,
  count
};
constexpr TToggleResult statusResult(ToggleStatus status) {
  switch (status) {
    case ToggleStatus::unused: return 99;
    case ToggleStatus::cannotApply: return 1234;
    case ToggleStatus::noValue: return 4321;
    case ToggleStatus::lastCarOff: return 8888;
    case ToggleStatus::lastCarOn: return 9999;
    case ToggleStatus::count: break;
  }
  return trOff;
}
inline constexpr TToggleResult trCannotApply = statusResult(ToggleStatus::cannotApply);
inline constexpr TToggleResult trNoValue = statusResult(ToggleStatus::noValue);
inline constexpr TToggleResult trLastCarOff = statusResult(ToggleStatus::lastCarOff);
inline constexpr TToggleResult trLastCarOn = statusResult(ToggleStatus::lastCarOn);

// The colour a clicked description label takes for a result: the result's own, but the
// window text for a status, which is no colour.
constexpr ui::TColor labelColourOf(TToggleResult result) {
  constexpr TToggleResult kStatuses[] = {statusResult(ToggleStatus::unused), trCannotApply,
                                         trNoValue, trLastCarOff, trLastCarOn};
  for (TToggleResult status : kStatuses)
    if (result == status) return ui::clWindowText;
  return result;
}

// The game's clock stands still while the instruction that advances its minute is NOPs: the
// clock toggle, the time synchronisation, the panel's clock hold and the end share this site.
inline constexpr Code<6> kClockNops = nops<6>();
inline constexpr Patch kClockStop{origcode::clockAdvance.at, origcode::clockAdvance.code,
                                  kClockNops};

// The cave's kill store into the aimed human (mov dword ptr [eax+disp32], imm32 at +0x3D):
// its displacement and the low byte of its value, so that the store makes the human dead (the
// body goes) or sets his health to 0.0.
inline constexpr VersionedAddr kKillModeBytes = VersionedAddr{&GameAddrs::caveAddr} + 0x3F;
constexpr Code<5> killMode(std::uint32_t fieldOffset, std::uint8_t value) {
  return concat(le32(fieldOffset), Code<1>{value});
}
inline constexpr Code<5> kKillByState = killMode(ped::state.offset, ped::stateDead);
inline constexpr Code<5> kKillByHealth = killMode(ped::health.offset, 0);

// One switch in progress: the open game, the panel whose value controls a row reads, and
// whether every write reached the game. Reads start from a cleared value, so a read that
// fails gives 0 (off) and never decides a write with garbage.
class ToggleCall {
 public:
  ToggleCall(const GameMemory& game, const Tinfofrm& panel, int tag)
      : game(game), panel(panel), tag(tag) {}

  const GameMemory& game;
  const Tinfofrm& panel;
  const int tag;

  template <class T>
  T get(Addr at) const {
    return game.read<T>(at, T{});
  }
  template <class T>
  T get(TypedAddr<T> at) const {
    return game.read(at, T{});
  }
  template <class T>
  void put(Addr at, const T& value) {
    note(game.write<T>(at, value));
  }
  template <class T>
  void put(TypedAddr<T> at, const std::type_identity_t<T>& value) {
    note(game.write(at, value));
  }
  // Into a block of ours (a switch, a factor, a routine).
  template <class T>
  void putBlock(Addr at, const T& value) {
    note(game.writeBlock(at, value));
  }
  void putSite(const SitePatch& site, bool on) { note(site.write(game, on)); }
  // An operand of the game's code that the toggle sets to a value of its own.
  template <class T>
  void putOperand(Addr at, const T& value) {
    note(game.writeOperand(at, value));
  }
  void note(bool written) {
    failed_ = failed_ || !written;
    wrote_ = wrote_ || written;
  }
  // Writes that failed part of the way: some of them may have gone in.
  void notePartial() { failed_ = wrote_ = true; }
  // A write did not reach the game (it went away during the switch).
  bool writeFailed() const { return failed_; }
  // What the switch returns: the new state when every write went in; trCannotApply when none
  // did (nothing changed); else the state the row's own test reads back from the game now,
  // so that the label and the message never contradict what the game holds.
  template <class ReadsOn>
  TToggleResult result(bool nowOn, ReadsOn readsOnNow) const {
    if (!failed_) return nowOn ? trOn : trOff;
    if (!wrote_) return trCannotApply;
    return readsOnNow() ? trOn : trOff;
  }
  // A row's optional step.
  void run(void (*step)(ToggleCall& call)) {
    if (step) step(*this);
  }

  // The value of the first spin edit on the toggle's own row of the panel, held to its range;
  // nothing while its text is no number, and a switch-on that needs it changes nothing.
  std::optional<std::int32_t> ownSpin() const;

 private:
  bool failed_ = false, wrote_ = false;
};

using ToggleStep = void (*)(ToggleCall& call);
// Values a switch-on writes; nothing when the panel holds none (a spin whose text is no
// number): the switch then writes nothing at all and returns trNoValue.
using SingleValue = std::optional<float> (*)(const ToggleCall& call);
using WordValue = std::optional<std::uint16_t> (*)(const ToggleCall& call);
using Condition = bool (*)(ToggleCall& call);

// A test over one code site: the bytes [from, from + length) of the site (length 0: the
// whole side) against the same bytes of its on side or of its off side.
enum class OnWhen : std::uint8_t {
  holdsOn,   // on when they equal the on side
  lacksOff,  // on when they differ from the off side
};
struct CodeTest {
  const Patch* site = nullptr;
  std::uint8_t from = 0, length = 0;
  OnWhen when = OnWhen::holdsOn;
};

// A test over one byte of the game or of ours.
enum class ByteIs : std::uint8_t { equal, nonZero };
struct ByteTest {
  VersionedAddr at;
  std::uint8_t value = 1;  // for ByteIs::equal
  ByteIs is = ByteIs::equal;
};
using OnTest = std::variant<CodeTest, ByteTest>;

// The writes of a hook row, in the order the row lists them.
struct WriteBlock {  // a routine or block of ours into free game memory
  VersionedAddr at;
  VersionedBytes code;
};
struct WriteSite {  // a site of the game's code: the on side when on, the off side when off
  const Patch* site = nullptr;
};
struct WriteSingle {  // a Single the row computes (a factor, a distance)
  VersionedAddr at;
  SingleValue value = nullptr;
};
struct WriteByte {  // a cheat byte of the game
  VersionedAddr at;
  std::uint8_t value = 0;
};
struct WriteSwitch {  // a switch byte of ours, a block of its own
  VersionedAddr at;
  std::uint8_t value = 0;
};
struct RunStep {
  ToggleStep step = nullptr;
};
using HookStep = std::variant<WriteBlock, WriteSite, WriteSingle, WriteByte, WriteSwitch, RunStep>;

// A cheat byte of the game: the generic path. Any byte other than the on-value counts as
// off; switching writes 1 over 0 and 0 over anything else, whichever way it goes.
struct FlagRow {
  int tag = 0;
  VersionedAddr flag;
  std::uint8_t onValue = 1;       // what the byte holds while the cheat is on
  ToggleStep beforeOn = nullptr;  // a switch-on step of the row's own
  Condition valueChosen = nullptr;  // switching on only with the panel's value, else trNoValue
};

// Byte patches of the game's code. A site whose two sides are both fixed bytes is a code
// site: it is read before anything is written, and when it holds neither side (the game is
// of another version than the one chosen, or another program patched it) nothing is written.
struct PatchRow {
  int tag = 0;
  std::span<const Patch> sites;  // written in this order, either way
  CodeTest test;
  bool needsMission = false;  // switching on needs a mission running
  WordValue value = nullptr;  // the first site holds this 16-bit value while on
  ToggleStep beforeOn = nullptr;
  Condition needs = nullptr;  // switching on only when it holds, else trCannotApply
};

// Routines of ours hooked into the game's code, and factors that redirected game code reads.
// Switching on writes the routines and the factors before the hooks that use them. The blocks
// are the row's places in free game memory (names of gameblocks.h).
struct HookRow {
  int tag = 0;
  std::span<const OnTest> tests;  // on while every test holds
  std::span<const HookStep> on, off;
  std::span<const std::string_view> blocks;
};

// A switch byte of the code cave: on while it is not 0. Switching on installs the cave when
// it is missing, then writes 1; switching off writes 0. The cave is never removed.
struct CaveRow {
  int tag = 0;
  VersionedAddr switchByte;
  bool needsMission = false;
  Condition applies = nullptr;  // false: nothing is read further or written, the result is off
  ToggleStep beforeOn = nullptr, afterOn = nullptr, afterOff = nullptr;
  bool* trainerFlag = nullptr;  // a flag of the effect timers that follows the switch
  Condition needs = nullptr;    // switching on only when it holds, else trCannotApply
};

// --- Vehicle toggles (toggles_vehicle.cpp) ---

// The vehicle a vehicle toggle acts on.
enum class Reach : std::uint8_t {
  currentOrLast,  // "[**]": the one the player sits in, else the last touched while present
  currentOnly,
};

// A field of the vehicle whose masked bits tell the state: off while they equal `off`.
struct VehicleField {
  std::uint16_t offset = 0;
  std::uint8_t width = 0;  // 1 or 4 bytes; 0: the row tests and switches with its own steps
  std::uint32_t mask = 0, off = 0;
};
// The bits a switch sets and clears in that field.
struct FieldBits {
  std::uint32_t set = 0, clear = 0;
};

struct VehicleCall;  // a switch in progress with its target vehicle (toggles_vehicle.cpp)
using VehicleStep = void (*)(VehicleCall& call);
using VehicleTest = bool (*)(const GameMemory& game, Addr vehicle);

struct VehicleRow {
  int tag = 0;
  Reach reach = Reach::currentOrLast;
  std::span<const std::uint16_t> onlyModels;     // not empty: no other model applies
  std::span<const std::uint16_t> refusedModels;  // these models do not apply
  VehicleField field;
  FieldBits on, off;
  VehicleTest isOn = nullptr;  // a row without a field
  VehicleStep beforeOn = nullptr, afterOn = nullptr, beforeOff = nullptr, afterOff = nullptr;
  ToggleStep noTarget = nullptr;  // there is no vehicle to act on
};

// --- Game-state and trainer-flag toggles (toggles_state.cpp) ---

// A value of the game: at an address, or at a field of the object whose pointer is there
// (the wanted record, the player's ped). A value behind a null pointer, or behind one into
// memory the game has not mapped, is neither read nor written.
struct GameValue {
  VersionedAddr at;
  std::uint8_t width = 1;  // 1 or 4 bytes
  bool viaPointer = false;
  std::uint16_t field = 0;
  bool inCode = false;  // an operand of the game's code, not a value of its data
};
// On while the masked value equals `match` (onWhenMatch) or while it differs.
struct ValueTest {
  GameValue value;
  std::uint32_t mask = 0xFF, match = 1;
  bool onWhenMatch = true;
};
struct WriteValue {
  GameValue value;
  std::uint32_t written = 0;
};
struct SetBits {
  GameValue value;
  std::uint32_t bits = 0;
};
struct ClearBits {
  GameValue value;
  std::uint32_t bits = 0;
};
struct WriteSpin {  // the value of the row's own spin edit, within its range
  GameValue value;
};
struct WriteTested {  // a value into the place the row tests
  std::uint32_t written = 0;
};
using StateStep = std::variant<WriteValue, SetBits, ClearBits, WriteSpin, WriteTested, RunStep>;

struct StateRow {
  int tag = 0;
  ValueTest test;
  std::span<const StateStep> on, off;
  bool* trainerFlag = nullptr;  // a flag of the effect timers that follows the state
  Condition valueChosen = nullptr;  // switching on only with the panel's value, else trNoValue
};

// A flag of the trainer itself, which the effect timers apply to the game over time. It still
// needs the game window: without it onoff returns off and the flag stays.
struct TrainerRow {
  int tag = 0;
  bool* flag = nullptr;
  bool onWhileSet = true;  // false: the toggle is on (red) while the flag is clear
  Condition applies = nullptr;             // switching on only when it holds, ...
  TToggleResult refused = trCannotApply;   // ... else nothing changes and this is the result
  ToggleStep beforeOn = nullptr, afterOff = nullptr;
};

// The tables (toggletable.cpp).
std::span<const FlagRow> flagRows();
std::span<const PatchRow> patchRows();
std::span<const HookRow> hookRows();
std::span<const CaveRow> caveRows();
std::span<const VehicleRow> vehicleRows();  // toggles_vehicle.cpp
std::span<const StateRow> stateRows();      // toggles_state.cpp
std::span<const TrainerRow> trainerRows();  // toggles_state.cpp
// The blocks of the cave with its switches and data (names of gameblocks.h).
std::span<const std::string_view> caveBlocks();

// The row of a tag; std::monostate for a tag without one (unused, or of a later kind).
using ToggleRow =
    std::variant<std::monostate, const FlagRow*, const PatchRow*, const HookRow*, const CaveRow*,
                 const VehicleRow*, const StateRow*, const TrainerRow*>;
ToggleRow findToggle(int tag);

// Whether a toggle reads on in the game, by its row's own test (false without a row).
bool readsOn(const FlagRow& row, const GameMemory& game);
bool readsOn(const PatchRow& row, const GameMemory& game);
bool readsOn(const HookRow& row, const GameMemory& game);
bool readsOn(const CaveRow& row, const GameMemory& game);
bool readsOn(const VehicleRow& row, const GameMemory& game);  // the current vehicle only
bool readsOn(const StateRow& row, const GameMemory& game);
bool readsOn(const TrainerRow& row, const GameMemory& game);  // the flag alone
bool toggleReadsOn(const ToggleRow& row, const GameMemory& game);

// Switches a toggle of the row in the open game.
TToggleResult switchToggle(const FlagRow& row, ToggleCall& call);
TToggleResult switchToggle(const PatchRow& row, ToggleCall& call);
TToggleResult switchToggle(const HookRow& row, ToggleCall& call);
TToggleResult switchToggle(const CaveRow& row, ToggleCall& call);
TToggleResult switchToggle(const VehicleRow& row, ToggleCall& call);
TToggleResult switchToggle(const StateRow& row, ToggleCall& call);
TToggleResult switchToggle(const TrainerRow& row, ToggleCall& call);

// The toggle routine: finds the game window by class (none: trOff, nothing opened), enables
// the debug privilege in SA-MP mode, opens the game once, switches the tag's toggle and
// closes the game. A tag without a row reads and writes nothing and returns trOff.
TToggleResult onoff(int tag, const Tinfofrm& panel);

// The code cave, written when its first dword reads 0: the cave, its hook, the byte that goes
// with the hook. The fly and freeze rows of the dispatcher install it the same way.
enum class CaveInstall : std::uint8_t {
  present,      // it was there already: nothing written
  written,      // written now
  blocked,      // the gate lets no code into the game (not the chosen version, or an
                // earlier write of the action failed): nothing written
  writeFailed,  // its first write did not reach the game: nothing went in
  partlyWritten,  // a later write did not reach the game
};
CaveInstall installCave(const GameMemory& game);
bool caveInstalled(const GameMemory& game);


// Steps and values that single rows name (toggles.cpp).
namespace togglesteps {
void giveArmour(ToggleCall& call);         // 1004 on: the player's armour 150.0
void healthOnSwitchOff(ToggleCall& call);  // 1003 off: the player's health 176.0
void writeKillMode(ToggleCall& call);      // 1055 on: the cave's kill-mode bytes
void holdFlyHeight(ToggleCall& call);      // 1059 on: the flying entity's Z held
bool hasPlayerPed(ToggleCall& call);       // 1004 on: the player's ped exists
bool flyerFound(ToggleCall& call);  // 1059 on: the ped or his vehicle, its matrix and height read
void jetPackOn(ToggleCall& call);          // 1059 on, after the switch
void jetPackOff(ToggleCall& call);         // 1059 off, after the switch
bool inRcPlane(ToggleCall& call);          // 1044: the player sits in the RC plane
std::optional<float> jumpFactor(const ToggleCall& call);  // 1007: the height, at most 9999
std::optional<float> bikeJumpFactor(const ToggleCall& call);
std::optional<float> punchFactor(const ToggleCall& call);  // 1008: the power, at most 300
std::optional<float> handlingFactor(const ToggleCall& call);
std::optional<float> vehicleCameraDist(const ToggleCall& call);
std::optional<float> footCameraDist(const ToggleCall& call);
// A lifetime in ms of the row's spin edit.
std::optional<std::uint16_t> ownSpinWord(const ToggleCall& call);
void recruitBeforeOn(ToggleCall& call);  // 1041..1043 on: the other rows off, the weapon
bool recruitWeaponChosen(ToggleCall& call);  // 1041..1043 on: the row's box shows a weapon
// The jet pack's end, for its toggle's switch-off and the program's end (the cave's fly switch
// apart): the player, or the vehicle he flies, falls again as the game moves him, a towed
// vehicle lets go, and with `mouseOptionsBack` the game's mouse options the jet pack switched
// off come back. False when a write did not go in.
bool landJetPack(const GameMemory& game, bool mouseOptionsBack);
}  // namespace togglesteps

// The value a game value holds (none when it cannot be read or lies behind a null pointer).
std::optional<std::uint32_t> readValue(const GameValue& value, const GameMemory& game);
// Whether a game value can be reached: a plain address always, a value behind a pointer while
// the pointer is not 0 and the value can be read.
bool valueReachable(const GameValue& value, const GameMemory& game);

}  // namespace quarnel
