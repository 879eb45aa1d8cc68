// The rows of the section "Miscellaneous" that write single values of the game (its toggle and
// code rows are cheatcoderows.cpp's): gravity, the collectibles and records, the girlfriend
// and the gym, the punch style, the camera's distance, the time up to the free camera, night
// and thermal vision, the moon; the models of the game's cheat "BLUESUEDESHOES", written
// before the code is typed; and the three "Toggle Recruit Anyone with" rows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "dispatcher/chain.h"
#include "dispatcher/rows/aimedrows.h"
#include "dispatcher/rows/playerrows.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "game/overloaded.h"
#include "info/info.h"
#include "info/settings.h"
#include "info/toggles.h"
#include "main/keyinput.h"
#include "main/main.h"
#include "ui/convert.h"

namespace quarnel {

namespace {

void show(RowCall& call, std::string_view text) { call.main.ShowText(std::string(text)); }

// Nothing while the spin's text is no number: the row then does nothing.
std::optional<std::int32_t> spinValue(std::uint16_t slot) {
  return infofrm->row(slot).spin().valueInRange();
}

// --- Gravity --------------------------------------------------------------------------------------

constexpr float kDefaultGravity = 0.008f;  // the Single 0x3C03126F
constexpr double kGravityPerPercent = 0.00008;
constexpr double kNormalFloor = 0.007999, kNormalCeiling = 0.008005;  // both excluded
constexpr std::int32_t kGravityPercentMax = 999;

struct GravityRow {
  std::uint16_t slot;
  int direction;  // +1 more, -1 less, 0 the default
  std::string_view normal, plain;  // the message near the default gravity, and elsewhere
};
constexpr GravityRow kGravityRows[] = {
    {144, +1, "Increase Gravity (Normal)", "Increase Gravity"},
    {145, -1, "Decrease Gravity (Normal)", "Decrease Gravity"},
    {148, 0, "Default Gravity", "Default Gravity"},
};

// The gravity by the spin's percent of the default, without a bound, or at the default. It
// lies in a read-only page: the write raises the protection and restores it.
void gravity(RowCall& call) {
  const GravityRow& row = *std::ranges::find(kGravityRows, call.row.slot, &GravityRow::slot);
  // The default has no step; a step needs its spin's number.
  const std::optional<std::int32_t> step = row.direction ? spinValue(row.slot) : 0;
  if (!step) return;
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const Addr at = gameAddrs.gravityAddr;
  float g = kDefaultGravity;
  if (row.direction != 0) {
    if (!game.readInto(at, g)) return;
    const double percent = std::clamp(*step, 1, kGravityPercentMax);
    g = static_cast<float>(g + row.direction * percent * kGravityPerPercent);
  }
  game.writeProtected(at, g);
  show(call, g > kNormalFloor && g < kNormalCeiling ? row.normal : row.plain);
}

// --- Single values: collectibles, records, the girlfriend, the gym ------------------------------

// A value put into the game: a byte, a dword, a Single, or bytes of 0xFF in a read-only page.
struct Byte {
  std::uint8_t value;
};
struct Dword {
  std::int32_t value;
};
struct Real {
  float value;
};
struct ProtectedFill {
  std::uint8_t value;
  std::uint8_t length;
};
using PutValue = std::variant<Byte, Dword, Real, ProtectedFill>;
struct Put {
  VersionedAddr at;
  PutValue value;
};

struct ValueRow {
  std::uint16_t slot;
  std::span<const Put> puts;
  std::string_view message;
  bool lookAgain = true;    // looks the game window up again first; gone: nothing at all
  bool closeFirst = false;  // the handle is closed before the message
  bool only10 = false;      // a place of 1.0 only: with 1.01 nothing at all
};

constexpr Put kTags[] = {{fixed::tagsAddr, Byte{100}}};
constexpr Put kOysters[] = {{fixed::oystersAddr, Byte{50}}};
constexpr Put kSnapshots[] = {{fixed::snapshotsAddr, Byte{50}}};
constexpr Put kHorseshoes[] = {{fixed::horseshoesAddr, Byte{50}}};
constexpr Put kCompletion[] = {{fixed::completionAddr, Real{1000.0f}}};
constexpr Put kUniqueJumps[] = {{fixed::uniqueJumpsAddrs[0], Dword{70}},
                                {fixed::uniqueJumpsAddrs[1], Dword{70}}};
constexpr Put kGirlFun[] = {{fixed::girlFunAddr, Real{101.0f}}};
constexpr Put kGym[] = {{fixed::gymStatusAddr, ProtectedFill{0xFF, 16}}};
constexpr Put kGirlExcitement[] = {{fixed::girlExcitementAddr, Dword{101}}};

constexpr ValueRow kValueRows[] = {
    {92, kTags, "Get 100 Tags", true, true},
    {93, kOysters, "Get 50 Oysters", true, true},
    {94, kSnapshots, "Get 50 Snapshots", true, true},
    {95, kHorseshoes, "Get 50 Horseshoes", true, true},
    {96, kCompletion, "Get 100% Completion", true, true},
    {158, kUniqueJumps, "70 Unique Jumps"},
    {162, kGirlFun, "Maximal Girl Fun"},
    {172, kGym, "Null Status of Employment in an Sports Hall"},
    {177, kGirlExcitement, "Maximal Excitement", false, false, true},
};

void put(const GameMemory& game, const Put& p) {
  const Addr at = gameAddrs.at(p.at);
  std::visit(Overloaded{
                 [&](Byte v) { game.write(at, v.value); },
                 [&](Dword v) { game.write(at, v.value); },
                 [&](Real v) { game.write(at, v.value); },
                 [&](ProtectedFill v) {
                   const std::vector<std::uint8_t> bytes(v.length, v.value);
                   game.writeProtected(at, bytes.data(), bytes.size());
                 },
             },
             p.value);
}

void valueRow(RowCall& call) {
  const ValueRow& row = *std::ranges::find(kValueRows, call.row.slot, &ValueRow::slot);
  if (row.only10 && gameAddrs.gameVersion) return;
  if (row.lookAgain && !findGameWindow(ByTitle::No)) return;
  GameHandle game = openGame();
  for (const Put& p : row.puts) put(game, p);
  if (row.closeFirst) game.close();
  show(call, row.message);
}

// --- Punch style ------------------------------------------------------------------------------------

struct PunchStep {
  std::uint8_t from, to;
  std::string_view name;
};
// The styles in the order the row steps them, for the player and for an aimed human; any
// other style goes to the last step's.
constexpr PunchStep kPlayerPunches[] = {
    {5, 6, "Marital Arts"}, {6, 7, "Kickboxing"}, {7, 15, "As in the Beginning of Game"},
    {0, 5, "Boxing"}};
constexpr PunchStep kAimedPunches[] = {{4, 5, "Boxing"},
                                       {5, 6, "Marital Arts"},
                                       {6, 7, "Kickboxing"},
                                       {7, 15, "As in the Beginning of Game"},
                                       {0, 4, "Default"}};

// The fighting style of the aimed human, else the player's, one on: the message first.
void punchStyle(RowCall& call) {
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const std::optional<Aim> aim = readAim(game);
  if (!aim) return;
  std::uint8_t style = 0;
  if (!game.readInto(aim->target() + ped::fightStyle, style)) return;
  const std::span<const PunchStep> steps =
      aim->aiming() ? std::span<const PunchStep>(kAimedPunches) : kPlayerPunches;
  const std::span<const PunchStep> known = steps.first(steps.size() - 1);
  const auto found = std::ranges::find(known, style, &PunchStep::from);
  const PunchStep& step = found != known.end() ? *found : steps.back();
  show(call, std::string(aim->aiming() ? "Change Style of Punch on Aimed Human ("
                                       : "Change Style of Punch (") +
                 std::string(step.name) + ")");
  game.write(aim->target() + ped::fightStyle, step.to);
}

// --- The camera -------------------------------------------------------------------------------------

// The first byte at camDistTestAddr while the game's own code is there: the camera-distance
// code of the toggle is not installed, and the distances are not read by anything.
constexpr std::uint8_t kCameraCodeAbsent = 0x89;
constexpr float kFarthestCamera = 18.0f;  // in a vehicle the camera moves away no further

// Where a distance goes: in a vehicle, or on foot. Nothing while the camera-distance code is
// not installed, or when the player cannot be read.
struct CameraPlace {
  bool inVehicle = false;
  Addr at = 0;
  float& distance;
};
std::optional<CameraPlace> cameraPlace(const GameMemory& game) {
  std::uint8_t code = kCameraCodeAbsent;
  Addr car = 0;
  if (!game.readInto(gameAddrs.camDistTestAddr, code) || code == kCameraCodeAbsent)
    return std::nullopt;
  if (!game.readInto(gameAddrs.playerVehAddr, car)) return std::nullopt;
  if (car) return CameraPlace{true, gameAddrs.camDistVehAddr, cameraDist};
  return CameraPlace{false, gameAddrs.camDistFootAddr, playerCameraDist};
}

void writeCameraDistance(const GameMemory& game, const CameraPlace& place, float distance) {
  place.distance = distance;
  game.writeBlock(place.at, distance);
}

// The camera nearer (delta < 0) or farther; in a vehicle it moves away only up to one step
// past 18.0, on foot and towards the player it has no bound.
void CameraDistance(float delta) {
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const std::optional<CameraPlace> place = cameraPlace(game);
  if (!place) return;
  if (place->inVehicle && delta > 0 && place->distance >= kFarthestCamera) return;
  writeCameraDistance(game, *place, place->distance + delta);
}

constexpr float kCameraStep = 0.3f;
void cameraNearer(RowCall&) { CameraDistance(-kCameraStep); }
void cameraFarther(RowCall&) { CameraDistance(kCameraStep); }

// The game's own distance of its zoom mode (1, 2, 3), in a vehicle and on foot.
constexpr std::array<float, 3> kVehicleZoomDistances{-0.2f, 1.4f, 6.0f};
constexpr std::array<float, 3> kFootZoomDistances{-0.55f, 1.5f, 3.6f};

void cameraDefault(RowCall&) {
  GameHandle game = openGame();
  const std::optional<CameraPlace> place = cameraPlace(game);
  if (!place) return;
  std::int32_t mode = 0;
  const VersionedAddr modeAt = place->inVehicle ? fixed::zoomModeVehAddr : fixed::zoomModeFootAddr;
  if (!game.readInto(gameAddrs.at(modeAt), mode) || mode < 1 || mode > 3) return;
  const auto& distances = place->inVehicle ? kVehicleZoomDistances : kFootZoomDistances;
  writeCameraDistance(game, *place, distances[static_cast<std::size_t>(mode - 1)]);
}

// The seconds of the spin, stored in milliseconds.
void freeCameraTime(RowCall& call) {
  const std::optional<std::int32_t> typed = spinValue(call.row.slot);
  if (!typed) return;
  const auto seconds = static_cast<float>(*typed);
  GameHandle game = openGame();
  game.write(gameAddrs.at(fixed::freeCameraTimeAddr), static_cast<float>(seconds * 1000.0));
  show(call, "Change Time up to a Mode of the Free Camera to " + ui::FloatToStr(seconds) + " Sec");
}

// Off, night vision, thermal vision, off: a byte each, the night's first.
constexpr std::uint16_t kNightVision = 0x0001, kThermalVision = 0x0100, kNoVision = 0;

void nightThermalVision(RowCall& call) {
  EnableDebugPrivilege(true);
  GameHandle game = openGame();
  const Addr at = gameAddrs.at(fixed::visionAddr);
  std::uint16_t vision = 0;
  if (!game.readInto(at, vision)) return;
  vision = vision == kNoVision ? kNightVision : vision == kNightVision ? kThermalVision : kNoVision;
  game.write(at, vision);
  show(call, "Toggle Night/Thermal Vision");
}

void moonSize(RowCall& call) {
  const std::optional<std::int32_t> size = spinValue(call.row.slot);
  if (!size) return;
  GameHandle game = openGame();
  game.write(gameAddrs.at(fixed::moonSizeAddr), *size);
  show(call, "Change Moon Size on " + std::to_string(*size));
}

// --- "... is Everywhere" and the recruits -----------------------------------------------------------

constexpr std::string_view kSuedeShoesCode = "BLUESUEDESHOES";
// A model below the first pedestrian's is no pedestrian: the game's own model of that place.
constexpr std::int32_t kFirstPedModel = 7;
constexpr std::array<std::int32_t, 3> kSuedeShoesModels{82, 83, 84};

// The chosen models into the cheat's code; the typing wait types the code afterwards. While a
// model's text is no number, nothing is written or typed.
void pedsEverywhere(RowCall&) {
  const std::array<const ui::SpinEdit*, 3> spins{infofrm->charSpin1, infofrm->charSpin2,
                                                 infofrm->charSpin3};
  std::array<std::int32_t, 3> models{};
  for (std::size_t k = 0; k < spins.size(); ++k) {
    const std::optional<std::int32_t> model = spins[k]->valueInRange();
    if (!model) return;
    models[k] = *model < kFirstPedModel ? kSuedeShoesModels[k] : *model;
  }
  // Operands of the cheat's code, any model before. After a write that did not go in nothing
  // further goes, and the press's code is not typed: over models not written the game would
  // give its own.
  GameHandle game = openGame();
  for (std::size_t k = 0; k < models.size(); ++k)
    game.writeOperand(gameAddrs.at(fixed::suedeShoesModelSites[k]), models[k]);
  cheatStr = std::string(kSuedeShoesCode);
}

struct RecruitRow {
  std::uint16_t slot;
  int tag;
};
constexpr RecruitRow kRecruitRows[] = {{89, 1041}, {90, 1042}, {91, 1043}};

void recruit(RowCall& call) {
  const RecruitRow& row = *std::ranges::find(kRecruitRows, call.row.slot, &RecruitRow::slot);
  const TToggleResult result = infofrm->onoff(row.tag);
  if (result == trNoValue) return;  // no weapon chosen: nothing done, nothing to tell
  const std::string weapon(WeaponName(infofrm->row(row.slot).combo().itemIndex()));
  show(call, "Recruit Anyone with " + weapon + (result == trOn ? " Enabled" : " Disabled"));
}

// --- The table ----------------------------------------------------------------------------------------

constexpr std::size_t kActionCount =
    std::size(kGravityRows) + std::size(kValueRows) + std::size(kRecruitRows) + 8;

constexpr std::array<RowActionEntry, kActionCount> kActions = [] {
  std::array<RowActionEntry, kActionCount> actions{};
  std::size_t n = 0;
  for (const GravityRow& row : kGravityRows) actions[n++] = {row.slot, gravity};
  for (const ValueRow& row : kValueRows) actions[n++] = {row.slot, valueRow};
  for (const RecruitRow& row : kRecruitRows) actions[n++] = {row.slot, recruit};
  actions[n++] = {157, punchStyle};
  actions[n++] = {281, cameraNearer};
  actions[n++] = {282, cameraFarther};
  actions[n++] = {283, cameraDefault};
  actions[n++] = {308, freeCameraTime};
  actions[n++] = {312, nightThermalVision};
  actions[n++] = {342, moonSize};
  actions[n++] = {82, pedsEverywhere};
  return actions;
}();

}  // namespace

QUARNEL_ROW_TABLE(miscrows, kActions);

}  // namespace quarnel
