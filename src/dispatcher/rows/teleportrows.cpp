// The teleport and coordinate rows: the twenty saved-coordinate slots, the teleporter's two
// rows that add the player's or the camera's place to its list, the walk through the
// coordinate files of gtfDir (file, point, category, teleport), the teleport to the map
// target, the interior steps and the trip to a tuning garage.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "dispatcher/chain.h"
#include "dispatcher/effects.h"
#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "info/info.h"
#include "info/settings.h"
#include "main/coords.h"
#include "main/main.h"
#include "platform/platform.h"
#include "tools/teleporter/teleporter.h"
#include "tools/teleporter/telfields.h"
#include "tools/teleporter/teltree.h"
#include "tools/teleporter/telwalk.h"
#include "ui/filename.h"

namespace quarnel {

namespace {

// The map target's sprite among the radar blips; the blips' records and how many are scanned:
// the game's table of 175 records, nothing past it.
constexpr std::uint8_t kTargetSprite = 41;
constexpr Addr kBlipStride = 40, kBlipSpriteToPos = 0x1C;
constexpr int kBlipCount = 175;

// Two-wheelers, boats, aircraft and the flying RC models: no tuning garage takes them.
constexpr std::array<std::uint16_t, 45> kNoGarageModels{
    417, 425, 430, 446, 447, 452, 453, 454, 460, 461, 462, 463, 464, 465, 468,
    469, 472, 473, 476, 481, 484, 487, 488, 497, 501, 509, 510, 511, 512, 513,
    519, 520, 521, 522, 523, 539, 548, 553, 563, 577, 581, 586, 592, 593, 595};
// A vehicle this high in interior 1 stands in a garage already.
constexpr float kGarageFloorLow = 998.0f, kGarageFloorHigh = 1002.0f;
constexpr std::uint32_t kLowRiderFlag = 0x2000000, kStreetRacerFlag = 0x4000000;

void show(RowCall& call, const std::string& text) { call.main.ShowText(text); }

std::string gf(double value) { return generalFloatText(value); }

// The teleport to the target whose sprite byte is at `sprite`; nothing without a player, or
// when his place cannot be read.
void teleportToTarget(Tmainfrm& main, const GameMemory& game, Addr sprite) {
  float x = 0, y = 0;
  if (!game.readInto(sprite - kBlipSpriteToPos, x) ||
      !game.readInto(sprite - kBlipSpriteToPos + 4, y))
    return;
  const std::optional<Addr> player = gamePointer(game, gameAddrs.playerPedAddr);
  if (!player) return;
  Addr body = *player;
  if (const std::optional<Addr> aimed = gamePointer(game, *player + ped::aimedPed)) {
    gameAddrs.playerPedAddr = *player + ped::aimedPed.offset;
    body = *aimed;
  }
  std::int32_t interior = 0;
  float z = 0;
  const std::optional<Addr> mat = gamePointer(game, body + entity::matrix);
  if (!mat || !game.readInto(body + entity::interior, interior) ||
      !game.readInto(*mat + matrix::posZ, z))
    return;
  main.WriteCoord(gf(x), gf(y), gf(z), "0", interior, false);
}

// --- Saved coordinates ---------------------------------------------------------------------

void storeCoords(RowCall& call) {
  call.main.SaveLoadCoords(static_cast<std::uint8_t>(call.row.slot - 115), false);
}

void loadCoords(RowCall& call) {
  call.main.SaveLoadCoords(static_cast<std::uint8_t>(call.row.slot - 125), true);
}

// --- Points into the teleporter's list ------------------------------------------------------

// The point's name from the window's template: its "<n>" is the count of nodes plus one.
void nameTheNewPoint() {
  telfrm->nameed.setText(nameFromTemplate(telfrm->coorded.text(), telfrm->Tree.totalCount()));
}

// The point is in the list: the window and the main window's end know it came by key.
void added(RowCall& call, const std::string& text) {
  telAddedByKey = true;
  telModified = true;
  show(call, text);
}

// The teleporter's "Current": without a game window of the chosen title it asks whether to
// start the game, as its button does. Without a place read (no player, a game the gate
// refuses) no point is made of what the fields held before.
void addCurrent(RowCall& call) {
  if (!telfrm || !telfrm->ReadCurrent(true)) return;
  nameTheNewPoint();
  if (telfrm->AddPoint()) added(call, "Add the Current Coordinates in the List");
}

// The camera of the game the tick found in front; a place that could not be read adds nothing.
void addCamera(RowCall& call) {
  if (!telfrm) return;
  nameTheNewPoint();
  GameHandle game = openGame();
  Vec3 cam{};
  std::int32_t interior = 0;
  if (!game.readInto(gameAddrs.at(fixed::cameraPosAddr), cam) ||
      !game.readInto(gameAddrs.at(fixed::interiorAddrs[2]), interior))
    return;
  telfrm->xed.setText(gf(cam.x));
  telfrm->yed.setText(gf(cam.y));
  telfrm->zed.setText(gf(cam.z));
  telfrm->anged.setText("");
  telfrm->intSpin.setValue(interior);
  if (telfrm->AddPoint()) added(call, "Add the Current Coordinates of Camera in the List");
}

// --- The coordinate files of gtfDir -----------------------------------------------------------

std::string inGtfDir(const std::string& name) {
  if (!gtfDir.empty() && (gtfDir.back() == '\\' || gtfDir.back() == '/')) return gtfDir + name;
  return gtfDir + "\\" + name;
}

bool gtfFileExists() { return !gtfFile.empty() && plat::files().fileExists(inGtfDir(gtfFile)); }

// The list files and point INIs of the folder, in the user's order of names.
std::vector<std::string> coordinateFiles() {
  std::vector<std::string> names;
  for (std::string& name : plat::files().listFiles(gtfDir, "*")) {
    const std::string ext = ui::lowerExtension(name);
    if (ext == ".gtf" || ext == ".gtf2") names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return plat::system().compareTextNoCase(a, b) < 0;
  });
  return names;
}

void stepFile(RowCall& call, bool forwards) {
  if (!plat::files().directoryExists(gtfDir)) {
    show(call, "Selected Folder Does not Exist!");
    return;
  }
  const std::vector<std::string> names = coordinateFiles();
  if (names.empty()) {
    show(call, "It is not Found .GTF Files!");
    return;
  }
  const auto at = std::find_if(names.begin(), names.end(), [](const std::string& n) {
    return plat::system().compareTextNoCase(n, gtfFile) == 0;
  });
  std::size_t i = 0;
  if (!gtfFile.empty() && at != names.end()) {
    const std::size_t k = static_cast<std::size_t>(at - names.begin());
    i = forwards ? (k + 1) % names.size() : (k + names.size() - 1) % names.size();
  }
  gtfFile = names[i];
  const std::string path = inGtfDir(gtfFile);
  if (!plat::files().fileExists(path)) return;
  ui::Tree& tree = telfrm->Tree3;
  // The tree's nodes go: nothing may point into it while it is replaced. A file that fails
  // to read leaves no node of it, nor of the file before, for the point rows.
  gtfNode = nullptr;
  gtfCategory = nullptr;
  tree.clear();
  replaceItems(tree, readCoordinateFile(path, /*lenient=*/false));
  if (ui::lowerExtension(gtfFile) == ".gtf") {
    gtfNode = tree.first();
    tree.sort(nullptr, 0, ui::SortDirection::Ascending, true);
  }
  show(call, gtfFile);
}

void stepPointRow(RowCall& call, bool forwards) {
  if (gtfFile.empty()) return;
  if (!gtfFileExists()) {
    show(call, "Selected File Does not Exist!");
    return;
  }
  gtfNode = stepPoint(telfrm->Tree3, gtfCategory, gtfNode, forwards);
  show(call, gtfNode ? telData(gtfNode).Name : std::string("No Points in Selected Category"));
}

void moveToChosen(RowCall& call) {
  if (!gtfFileExists()) {
    if (!gtfFile.empty()) show(call, gtfFile + " NOT FOUND!");
    return;
  }
  if (!gtfNode) return;
  const TTelNodeData& d = telData(gtfNode);
  call.main.WriteCoord(gf(d.X), gf(d.Y), gf(d.Z), gf(d.Angle), d.Interior, false);
  if (infofrm->ncCheck->checked())
    gtfNode = stepPoint(telfrm->Tree3, gtfCategory, gtfNode, true);
}

void stepCategoryRow(RowCall& call, bool forwards) {
  if (ui::lowerExtension(gtfFile) != ".gtf2") return;
  if (categoryCount(telfrm->Tree3) == 0) {
    show(call, "No Category in Selected File");
    return;
  }
  gtfCategory = stepCategory(telfrm->Tree3, gtfCategory, forwards);
  gtfNode = nullptr;
  show(call, gtfCategory ? categoryPath(gtfCategory) : std::string("[Not in Category]"));
}

// --- Game rows --------------------------------------------------------------------------------

// The map target: the first radar blip with the target's sprite. A human the player aims at
// goes there instead of him, as the player would (in his car when he sits in one, taking the
// interior himself): the teleport write reads the player through the player-ped pointer, so
// for the call that pointer is the player's aimed-human field. Afterwards it is the game's
// other player-ped pointer.
void moveToTarget(RowCall& call) {
  if (!findGameWindow(ByTitle::No)) return;
  GameHandle game = openGame();
  for (int i = 1; i <= kBlipCount; ++i) {
    const Addr sprite = gameAddrs.radarBlipsAddr + kBlipStride * i;
    if (game.read<std::uint8_t>(sprite) != kTargetSprite) continue;
    teleportToTarget(call.main, game, sprite);
    gameAddrs.playerPedAddr = gameAddrs.at(kPlayerPedAltAddr);
    return;
  }
}

void stepInterior(RowCall& call, bool up) {
  if (!findGameWindow(ByTitle::No)) return;
  GameHandle game = openGame();
  // Without a player (a menu, a loading screen) nothing is stepped; nor in a vehicle that
  // cannot be read, which would stay in the interior the player left.
  const std::optional<Addr> player = gamePointer(game, gameAddrs.playerPedAddr);
  std::int32_t n = 0;
  Addr car = 0;
  if (!player || !game.readInto(*player + entity::interior, n) ||
      !game.readInto(gameAddrs.playerVehAddr, car) ||
      (car && !gameEntity(game, gameAddrs.playerVehAddr)))
    return;
  if (up) {
    ++n;
  } else {
    if (n <= 0) return;
    --n;
  }
  if (!game.write(*player + entity::interior, n)) return;
  for (const VersionedAddr& address : fixed::interiorAddrs) game.write(gameAddrs.at(address), n);
  if (!up && n == 0) game.write<std::int32_t>(gameAddrs.at(fixed::outdoorResetAddr), 0);
  if (car) game.write(car + entity::interior, n);
  show(call, std::string(up ? "Next Interior (" : "Previous Interior (") + std::to_string(n) + ")");
}

// Where the car stands now, for the way back from the garage.
struct ReturnPlace {
  Vec3 pos{};
  std::int32_t interior = 0;
  float rightX = 0, forwardX = 0;
  std::uint32_t flags = 0;  // the handling flags, which choose the garage
};

// The player's car and its place; nothing when a pointer on the way is 0 or a read fails.
std::optional<ReturnPlace> returnPlaceOf(const GameMemory& game, Addr car) {
  ReturnPlace p;
  const std::optional<Addr> mat = gamePointer(game, car + entity::matrix);
  if (!mat || !game.readInto(*mat + matrix::pos, p.pos) ||
      !game.readInto(car + entity::interior, p.interior) ||
      !game.readInto(*mat + matrix::rightX, p.rightX) ||
      !game.readInto(*mat + matrix::forwardX, p.forwardX) ||
      !game.readInto(car + vehicle::handlingFlags, p.flags))
    return std::nullopt;
  return p;
}

// The trip goes only when the car reached the garage: the way back is kept, and the player
// told, for a teleport that went in.
void toTuningGarage(RowCall& call) {
  if (!findGameWindow(ByTitle::No)) return;
  GameHandle game = openGame();
  const std::optional<Addr> car = gamePointer(game, gameAddrs.playerVehAddr);
  std::uint16_t model = 0;
  if (!car || !game.readInto(*car + entity::model, model)) return;
  if (std::find(kNoGarageModels.begin(), kNoGarageModels.end(), model) != kNoGarageModels.end())
    return;
  const std::optional<ReturnPlace> place = returnPlaceOf(game, *car);
  if (!place) return;
  if (place->pos.z >= kGarageFloorLow && place->pos.z <= kGarageFloorHigh && place->interior == 1)
    return;
  std::uint8_t garage = 0;
  bool arrived = false;
  if (place->flags & kLowRiderFlag) {
    arrived = call.main.WriteCoord("2645", "-2043", "14", "180", 0, false);
    garage = 1;
  } else if (place->flags & kStreetRacerFlag) {
    arrived = call.main.WriteCoord("-2722", "217", "5", "270", 0, false);
    garage = 2;
  } else {
    arrived = call.main.WriteCoord("1041", "-1020", "31", "0", 0, false);
  }
  if (!arrived) return;
  returnPos = place->pos;
  returnInterior = place->interior;
  returnHeading = static_cast<float>(vehicleHeading(place->rightX, place->forwardX));
  returnGarage = garage;
  call.main.Timer5.setTag(0);
  if (infofrm->trtelCheck->checked()) garageReturn = true;
  show(call, "Teleport to Transfender");
}

// clang-format off
constexpr RowActionEntry kActions[] = {
    {116, storeCoords}, {117, storeCoords}, {118, storeCoords}, {119, storeCoords},
    {120, storeCoords}, {121, storeCoords}, {122, storeCoords}, {123, storeCoords},
    {124, storeCoords}, {125, storeCoords},
    {126, loadCoords}, {127, loadCoords}, {128, loadCoords}, {129, loadCoords},
    {130, loadCoords}, {131, loadCoords}, {132, loadCoords}, {133, loadCoords},
    {134, loadCoords}, {135, loadCoords},
    {kTeleporterSlot, addCurrent},
    {kTeleporterCameraSlot, addCamera},
    {345, [](RowCall& c) { stepFile(c, false); }},
    {185, [](RowCall& c) { stepFile(c, true); }},
    {186, [](RowCall& c) { stepPointRow(c, false); }},
    {187, [](RowCall& c) { stepPointRow(c, true); }},
    {188, moveToChosen},
    {352, [](RowCall& c) { stepCategoryRow(c, false); }},
    {353, [](RowCall& c) { stepCategoryRow(c, true); }},
    {299, moveToTarget},
    {235, [](RowCall& c) { stepInterior(c, true); }},
    {240, [](RowCall& c) { stepInterior(c, false); }},
    {317, toTuningGarage},
};
// clang-format on

}  // namespace

QUARNEL_ROW_TABLE(teleportrows, kActions);

}  // namespace quarnel
