#include "info/toggles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "info/cheatrows.h"
#include "game/gameblocks.h"
#include "info/info.h"
#include "info/settings.h"
#include "game/gamelayout.h"
#include "main/coords.h"
#include "main/main.h"
#include "game/overloaded.h"
#include "x86/game_code.h"

namespace quarnel {

std::optional<std::int32_t> ToggleCall::ownSpin() const {
  return panel.lineOf(*rowByToggleTag(tag)).spin().valueInRange();
}

// --- The rows by tag ----------------------------------------------------------------------------

namespace {

template <class Row>
const Row* rowOf(std::span<const Row> rows, int tag) {
  const auto it = std::ranges::find(rows, tag, &Row::tag);
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

ToggleRow findToggle(int tag) {
  if (const auto* row = rowOf(flagRows(), tag)) return row;
  if (const auto* row = rowOf(patchRows(), tag)) return row;
  if (const auto* row = rowOf(hookRows(), tag)) return row;
  if (const auto* row = rowOf(caveRows(), tag)) return row;
  if (const auto* row = rowOf(vehicleRows(), tag)) return row;
  if (const auto* row = rowOf(stateRows(), tag)) return row;
  if (const auto* row = rowOf(trainerRows(), tag)) return row;
  return std::monostate{};
}

// --- Tests --------------------------------------------------------------------------------------

namespace {

// The bytes of a site a test compares: [from, from + length) of the side.
ByteView testedPart(ByteView side, const CodeTest& test) {
  const std::size_t from = std::min<std::size_t>(test.from, side.size());
  const std::size_t length = test.length ? test.length : side.size() - from;
  return side.subspan(from, std::min(length, side.size() - from));
}

// A site that cannot be read counts as off.
bool readsOn(const CodeTest& test, const GameMemory& game) {
  const SitePatch site = test.site->in(gameAddrs);
  const ByteView side = testedPart(test.when == OnWhen::holdsOn ? site.on : site.off, test);
  const std::optional<bool> same = holdsAt(game, site.site + test.from, side);
  return same && *same == (test.when == OnWhen::holdsOn);
}

bool readsOn(const ByteTest& test, const GameMemory& game) {
  const auto value = game.read<std::uint8_t>(gameAddrs.at(test.at), 0);
  return test.is == ByteIs::equal ? value == test.value : value != 0;
}

}  // namespace

bool readsOn(const FlagRow& row, const GameMemory& game) {
  std::uint8_t byte = 0;
  return game.readInto(gameAddrs.at(row.flag), byte) && byte == row.onValue;
}

bool readsOn(const PatchRow& row, const GameMemory& game) { return readsOn(row.test, game); }

bool readsOn(const HookRow& row, const GameMemory& game) {
  return std::ranges::all_of(row.tests, [&](const OnTest& test) {
    return std::visit([&](const auto& t) { return readsOn(t, game); }, test);
  });
}

bool readsOn(const CaveRow& row, const GameMemory& game) {
  return game.read<std::uint8_t>(gameAddrs.at(row.switchByte), 0) != 0;
}

bool toggleReadsOn(const ToggleRow& row, const GameMemory& game) {
  return std::visit(Overloaded{[](std::monostate) { return false; },
                               [&](const auto* r) { return readsOn(*r, game); }},
                    row);
}

// --- The cave ---------------------------------------------------------------------------------

bool caveInstalled(const GameMemory& game) {
  return game.read<std::uint32_t>(gameAddrs.caveAddr, 0) != 0;
}

// --- The version guard --------------------------------------------------------------------------

namespace {

// The gate would write every site: the game is of the chosen version and each code site holds
// one of its sides (a site that cannot be read holds neither). Checked before anything of the
// switch is written, so that a refused site leaves no routine or factor behind.
bool sitesAreOurs(std::span<const Patch* const> sites, const GameMemory& game) {
  return std::ranges::all_of(sites, [&](const Patch* patch) {
    return game.codeWritable(patch->in(gameAddrs).code());
  });
}

}  // namespace

// --- The kinds ----------------------------------------------------------------------------------

TToggleResult switchToggle(const FlagRow& row, ToggleCall& call) {
  const Addr flag = gameAddrs.at(row.flag);
  // One read decides both the state and the byte written; a byte that cannot be read is off.
  std::uint8_t byte = 0;
  const bool nowOn = !(call.game.readInto(flag, byte) && byte == row.onValue);
  if (nowOn && row.valueChosen && !row.valueChosen(call)) return trNoValue;
  if (nowOn) call.run(row.beforeOn);
  call.put<std::uint8_t>(flag, byte == 0 ? 1 : 0);
  return call.result(nowOn, [&] { return readsOn(row, call.game); });
}

TToggleResult switchToggle(const PatchRow& row, ToggleCall& call) {
  const bool nowOn = !readsOn(row, call.game);
  if (nowOn && row.needsMission && !OnMission(call.game)) return trCannotApply;
  if (nowOn && row.needs && !row.needs(call)) return trCannotApply;
  const std::optional<std::uint16_t> value = row.value ? row.value(call) : std::nullopt;
  if (nowOn && row.value && !value) return trNoValue;
  std::vector<const Patch*> sites;
  for (const Patch& site : row.sites) sites.push_back(&site);
  if (!sitesAreOurs(sites, call.game)) return trCannotApply;

  if (nowOn) {
    call.run(row.beforeOn);
    // A switch is whole or not at all: what goes in first did not, so the code stays.
    if (call.writeFailed()) return call.result(nowOn, [&] { return readsOn(row, call.game); });
  }
  for (std::size_t i = 0; i < row.sites.size(); ++i) {
    const SitePatch site = row.sites[i].in(gameAddrs);
    if (i == 0 && value && nowOn)
      call.putOperand<std::uint16_t>(site.site, *value);
    else
      call.putSite(site, nowOn);
  }
  return call.result(nowOn, [&] { return readsOn(row, call.game); });
}

namespace {

void perform(const HookStep& step, ToggleCall& call, bool on) {
  std::visit(
      Overloaded{
          [&](const WriteBlock& w) { call.putBlock(gameAddrs.at(w.at), gameAddrs.at(w.code)); },
          [&](const WriteSite& w) { call.putSite(w.site->in(gameAddrs), on); },
          [&](const WriteSingle& w) {
            if (const std::optional<float> value = w.value(call))
              call.putBlock<float>(gameAddrs.at(w.at), *value);
          },
          [&](const WriteByte& w) { call.put<std::uint8_t>(gameAddrs.at(w.at), w.value); },
          [&](const WriteSwitch& w) { call.putBlock<std::uint8_t>(gameAddrs.at(w.at), w.value); },
          [&](const RunStep& w) { call.run(w.step); },
      },
      step);
}

// Every value the steps write is there (no spin without a number among them).
bool valuesPresent(std::span<const HookStep> steps, const ToggleCall& call) {
  return std::ranges::all_of(steps, [&](const HookStep& step) {
    const auto* w = std::get_if<WriteSingle>(&step);
    return !w || w->value(call).has_value();
  });
}

std::vector<const Patch*> sitesOf(const HookRow& row) {
  std::vector<const Patch*> sites;
  for (auto steps : {row.on, row.off})
    for (const HookStep& step : steps)
      if (const auto* w = std::get_if<WriteSite>(&step)) sites.push_back(w->site);
  return sites;
}

}  // namespace

TToggleResult switchToggle(const HookRow& row, ToggleCall& call) {
  const bool nowOn = !readsOn(row, call.game);
  if (nowOn && !valuesPresent(row.on, call)) return trNoValue;
  if (!sitesAreOurs(sitesOf(row), call.game)) return trCannotApply;
  for (const HookStep& step : nowOn ? row.on : row.off) perform(step, call, nowOn);
  return call.result(nowOn, [&] { return readsOn(row, call.game); });
}

TToggleResult switchToggle(const CaveRow& row, ToggleCall& call) {
  if (row.applies && !row.applies(call)) return trOff;
  const Addr switchByte = gameAddrs.at(row.switchByte);
  const bool nowOn = !readsOn(row, call.game);
  if (nowOn) {
    if (row.needsMission && !OnMission(call.game)) return trCannotApply;
    if (row.needs && !row.needs(call)) return trCannotApply;
    const CaveInstall cave = installCave(call.game);
    if (cave == CaveInstall::blocked) return trCannotApply;
    if (cave == CaveInstall::writeFailed) call.note(false);
    if (cave == CaveInstall::partlyWritten) call.notePartial();
    call.run(row.beforeOn);
    // The switch only over what it needs: a height or a mode that did not go in is none.
    if (!call.writeFailed()) {
      call.putBlock<std::uint8_t>(switchByte, 1);
      call.run(row.afterOn);
    }
  } else {
    call.putBlock<std::uint8_t>(switchByte, 0);
    call.run(row.afterOff);
  }
  const TToggleResult result = call.result(nowOn, [&] { return readsOn(row, call.game); });
  if (row.trainerFlag && result != trCannotApply) *row.trainerFlag = result == trOn;
  return result;
}

// --- The cave -----------------------------------------------------------------------------------

namespace {

constexpr VersionedBytes kCaveCode{x86::caveCode10, x86::caveCode101};
constexpr VersionedBytes kCaveHook{x86::caveHook10, x86::caveHook101};
constexpr Code<1> kCaveByte10{0x87}, kCaveByte101{0x8A};
constexpr VersionedBytes kCaveByte{kCaveByte10, kCaveByte101};

}  // namespace

CaveInstall installCave(const GameMemory& game) {
  if (caveInstalled(game)) return CaveInstall::present;
  // No cave where its hook cannot go (a game of another version).
  const CodeSite hook{gameAddrs.caveHookAddr}, byte{gameAddrs.caveByteAddr};
  if (!game.codeWritable(hook)) return CaveInstall::blocked;
  // The cave before the hook that jumps into it.
  if (!game.writeBlock(gameAddrs.caveAddr, gameAddrs.at(kCaveCode))) return CaveInstall::writeFailed;
  const bool written = game.writeCode(hook, gameAddrs.at(kCaveHook)) &&
                       game.writeCode(byte, gameAddrs.at(kCaveByte));
  return written ? CaveInstall::written : CaveInstall::partlyWritten;
}

// --- The routine --------------------------------------------------------------------------------

TToggleResult onoff(int tag, const Tinfofrm& panel) {
  const ToggleRow row = findToggle(tag);
  if (std::holds_alternative<std::monostate>(row)) return trOff;
  if (!findGameWindow(ByTitle::No)) return trOff;
  EnableDebugPrivilege(true);
  const GameHandle game = openGame();
  const GameAction toggle;
  ToggleCall call(game, panel, tag);
  return std::visit(Overloaded{[](std::monostate) { return trOff; },
                               [&](const auto* r) { return switchToggle(*r, call); }},
                    row);
}

TToggleResult Tinfofrm::onoff(int tag) { return quarnel::onoff(tag, *this); }

// --- Steps of single rows -----------------------------------------------------------------------

namespace togglesteps {

namespace {

constexpr float kArmour = 150.0f;
constexpr float kHealthAfterInfinite = 176.0f;
constexpr std::uint16_t kRcPlaneModel = 459;  // the RC plane of the RC missions
constexpr std::uint32_t kFlyingVehicleBit = 0x10;
constexpr std::uint8_t kClearFlyBits = 0xFC;

// The player's ped while the game has one that can be read; 0 on the game's menu, or when
// the pointer leads into memory the game has not mapped.
Addr playerPed(const ToggleCall& call) {
  return gameEntity(call.game, gameAddrs.playerPedAddr).value_or(0);
}

// The player's ped and, while he sits in one, his vehicle: the entity that flies. 0 for what
// the game does not have now (no ped, no vehicle) or what cannot be read.
PlayerBody flyer(const ToggleCall& call) { return playerBody(call.game).value_or(PlayerBody{}); }

// The height the flying entity is held at: its Z now. Nothing without the entity or its
// matrix: the cave would hold the player at a height nobody read.
std::optional<float> flyHeight(const ToggleCall& call, const PlayerBody& f) {
  if (!f.entity) return std::nullopt;
  const std::optional<Addr> mat = gamePointer(call.game, f.entity + entity::matrix);
  float z = 0;
  if (!mat || !call.game.readInto(*mat + matrix::posZ, z)) return std::nullopt;
  return z;
}

// The mouse option of the game switched off while the jet pack is on (landJetPack puts it back).
void saveMouseOption(ToggleCall& call, const VersionedAddr& option, bool& saved) {
  const Addr at = gameAddrs.at(option);
  if (call.get<std::uint8_t>(at) == 0) return;
  saved = true;
  call.put<std::uint8_t>(at, 0);
}

Vec3 positionOf(const ToggleCall& call, Addr entity) {
  return call.get(call.get(entity + entity::matrix) + matrix::pos);
}

// The vehicle the player's vehicle tows, or 0.
Addr towedVehicle(const GameMemory& game) {
  const Addr vehicle = game.read<Addr>(gameAddrs.playerVehAddr, 0);
  return vehicle ? game.read(vehicle + vehicle::towed, Addr{0}) : 0;
}

}  // namespace

// Without a ped (the game's menu) only the mouse options go back; flags that could not be read
// are not written back from nothing.
bool landJetPack(const GameMemory& game, bool mouseOptionsBack) {
  bool went = true;
  const auto put = [&went](bool written) { went = went && written; };
  const Addr ped = gamePointer(game, gameAddrs.playerPedAddr).value_or(0);
  std::uint8_t flags3 = 0;
  if (ped && game.readInto(ped + entity::physicalFlags3, flags3)) {
    put(game.write(ped + entity::moveSpeedZ, 0.0f));
    put(game.write(ped + entity::physicalFlags3,
                   static_cast<std::uint8_t>(flags3 & kClearFlyBits)));
  }
  if (mouseOptionsBack) {
    for (auto [saved, option] : {std::pair{&mouseSteerSaved, fixed::steerWithMouseAddr},
                                 std::pair{&mouseFlySaved, fixed::flyWithMouseAddr}}) {
      if (!*saved) continue;
      *saved = false;
      put(game.write<std::uint8_t>(gameAddrs.at(option), 1));
    }
  }
  // The vehicle the player drives flies no more.
  std::uint32_t flags = 0;
  if (const Addr vehicle = game.read<Addr>(gameAddrs.playerVehAddr, 0);
      vehicle && game.readInto(vehicle + entity::physicalFlags, flags))
    put(game.write(vehicle + entity::physicalFlags, flags & ~kFlyingVehicleBit));
  if (sampMode) return went;
  if (const Addr towed = towedVehicle(game)) put(game.write(towed + entity::attachedTo, Addr{0}));
  return went;
}

bool hasPlayerPed(ToggleCall& call) { return playerPed(call) != 0; }

bool flyerFound(ToggleCall& call) { return flyHeight(call, flyer(call)).has_value(); }

void giveArmour(ToggleCall& call) { call.put(playerPed(call) + ped::armour, kArmour); }

// Without a ped (the game's menu) the switch goes off all the same; there is no health to set.
void healthOnSwitchOff(ToggleCall& call) {
  if (const Addr ped = playerPed(call)) call.put(ped + ped::health, kHealthAfterInfinite);
}

void writeKillMode(ToggleCall& call) {
  const auto& bytes = call.panel.killCheck->checked() ? kKillByState : kKillByHealth;
  call.putBlock(gameAddrs.at(kKillModeBytes), ByteView(bytes));
}

void holdFlyHeight(ToggleCall& call) {
  if (const std::optional<float> z = flyHeight(call, flyer(call)))
    call.putBlock<float>(gameAddrs.flyZAddr, *z);
}

void jetPackOn(ToggleCall& call) {
  const PlayerBody f = flyer(call);
  if (call.panel.stmouseCheck->checked()) {
    saveMouseOption(call, fixed::steerWithMouseAddr, mouseSteerSaved);
    saveMouseOption(call, fixed::flyWithMouseAddr, mouseFlySaved);
  }
  std::uint32_t flags = 0;
  if (f.inVehicle && f.entity && call.game.readInto(f.entity + entity::physicalFlags, flags))
    call.put(f.entity + entity::physicalFlags, flags | kFlyingVehicleBit);
  else if (!f.inVehicle && f.ped)
    call.put<std::uint8_t>(f.ped + ped::pedFlags, 1);
  if (sampMode) return;
  // A towed vehicle flies along, attached behind at the distance it has now.
  const Addr vehicle = call.get<Addr>(gameAddrs.playerVehAddr);
  const Addr towed = towedVehicle(call.game);
  if (!towed) return;
  const Vec3 at = positionOf(call, towed), from = positionOf(call, vehicle);
  const float dx = at.x - from.x, dy = at.y - from.y, dz = at.z - from.z;
  call.put(towed + entity::attachedTo, vehicle);
  call.put(towed + entity::attachOffset, Vec3{0.0f, -std::sqrt(dx * dx + dy * dy), dz});
}

void jetPackOff(ToggleCall& call) {
  call.note(landJetPack(call.game, call.panel.stmouseCheck->checked()));
}

bool inRcPlane(ToggleCall& call) {
  const Addr vehicle = call.get<Addr>(gameAddrs.playerVehAddr);
  return vehicle && call.get(vehicle + entity::model) == kRcPlaneModel;
}

namespace {

// A spin's value, at most `most`, as a Single; nothing without a number.
std::optional<float> singleAtMost(std::optional<std::int32_t> value, std::int32_t most) {
  if (!value) return std::nullopt;
  return static_cast<float>(std::min(*value, most));
}

}  // namespace

std::optional<float> jumpFactor(const ToggleCall& call) {
  return singleAtMost(call.ownSpin(), 9999);
}
std::optional<float> bikeJumpFactor(const ToggleCall& call) {
  return singleAtMost(call.panel.jumphbikeSpin->valueInRange(), 9999);
}
std::optional<float> punchFactor(const ToggleCall& call) {
  return singleAtMost(call.ownSpin(), 300);
}
std::optional<float> handlingFactor(const ToggleCall& call) {
  const std::optional<std::int32_t> value = call.ownSpin();
  if (!value) return std::nullopt;
  return static_cast<float>(*value) / 10.0f;
}
std::optional<float> vehicleCameraDist(const ToggleCall&) { return cameraDist; }
std::optional<float> footCameraDist(const ToggleCall&) { return playerCameraDist; }

std::optional<std::uint16_t> ownSpinWord(const ToggleCall& call) {
  const std::optional<std::int32_t> value = call.ownSpin();
  if (!value) return std::nullopt;
  return static_cast<std::uint16_t>(*value);
}

}  // namespace togglesteps

}  // namespace quarnel
