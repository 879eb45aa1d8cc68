// The teleport and coordinate rows through the dispatcher: walking a folder of coordinate
// files by file, point and category, teleporting to the chosen point, the map target, the
// interior steps, the tuning-garage trip and the two rows that add to the teleporter's list.
#include <gtest/gtest.h>

#include "main/texts.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dispatcher/effects.h"
#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "main/coords.h"
#include "platform/sim/gameimage.h"
#include "platform_decorator.h"
#include "tools/teleporter/telfile.h"
#include "tools/teleporter/teltree.h"
#include "ui/inifile.h"

namespace quarnel::test {
namespace {

constexpr int kNextFile = 185, kPrevFile = 345, kPrevPoint = 186, kNextPoint = 187,
              kMoveChosen = 188, kPrevCategory = 352, kNextCategory = 353, kTarget = 299,
              kNextInterior = 235, kPrevInterior = 240, kGarage = 317;

class TeleportRowsTest : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    dir_ = plat::files().programDirectory() + "coords";
    plat::files().createDirectory(dir_);
    gtfDir = dir_;
    log();
  }
  void put(const std::string& name, const std::string& bytes) {
    plat::files().writeFile(dir_ + "\\" + name, bytes);
  }
  // The messages the rows showed in the game, in order.
  std::vector<std::string> press(int slot) {
    pressSlot(slot);
    std::vector<std::string> texts;
    const Addr text = gameAddrs.at(fixed::helpBoxText);
    const std::string prefix = "write " + sim::hex8(text) + " ";
    for (const std::string& line : log()) {
      if (line.rfind(prefix, 0) != 0) continue;
      std::string s;
      for (std::size_t i = prefix.size(); i + 1 < line.size(); i += 3)
        s.push_back(static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16)));
      if (!s.empty() && s.back() == '\0') s.pop_back();
      texts.push_back(s);
    }
    return texts;
  }
  using Msgs = std::vector<std::string>;
  static TelItem item(const std::string& name, bool category, std::vector<TelItem> children = {},
                      float x = 0) {
    TelItem i;
    i.data.IsCategory = category;
    i.data.Name = name;
    i.data.X = x;
    i.children = std::move(children);
    return i;
  }
  Vec3 playerPos() {
    const Addr ped = peek<Addr>(gameAddrs.playerPedAddr);
    return peek<Vec3>(peek<Addr>(ped + entity::matrix) + matrix::pos);
  }

  std::string dir_;
};

TEST_F(TeleportRowsTest, AMissingOrEmptyFolderSaysSo) {
  gtfDir = dir_ + "\\none";
  EXPECT_EQ(press(kNextFile), Msgs{"Selected Folder Does not Exist!"});
  gtfDir = dir_;
  EXPECT_EQ(press(kNextFile), Msgs{"It is not Found .GTF Files!"});
  put("notes.txt", "x");
  EXPECT_EQ(press(kPrevFile), Msgs{"It is not Found .GTF Files!"});
}

TEST_F(TeleportRowsTest, TheFileRowsWalkTheListsAndPointInisBothWays) {
  put("a.gtf", "[One]\r\nX=1\r\n");
  put("B.gtf2", writeTreeFile({item("p", false)}));
  put("c.txt", "");
  const char* forwards[] = {"a.gtf", "B.gtf2", "a.gtf"};
  for (const char* name : forwards) EXPECT_EQ(press(kNextFile), Msgs{name});
  const char* backwards[] = {"B.gtf2", "a.gtf", "B.gtf2"};
  for (const char* name : backwards) EXPECT_EQ(press(kPrevFile), Msgs{name});
  EXPECT_EQ(gtfFile, "B.gtf2");
}

// After a point INI the first section is the chosen point, whatever its place by name; the
// point rows then walk in name order and wrap.
TEST_F(TeleportRowsTest, APointIniStartsAtItsFirstSection) {
  put("a.gtf", "[Zeta]\r\nX=100\r\nY=200\r\nZ=10\r\n[Alpha]\r\nX=5\r\n[Beta]\r\nX=6\r\n");
  press(kNextFile);
  press(kMoveChosen);
  EXPECT_EQ(playerPos().x, 100.0f);
  EXPECT_EQ(press(kNextPoint), Msgs{"Alpha"});  // after Zeta: wraps to the first
  EXPECT_EQ(press(kNextPoint), Msgs{"Beta"});
  EXPECT_EQ(press(kPrevPoint), Msgs{"Alpha"});
  EXPECT_EQ(press(kPrevPoint), Msgs{"Zeta"});
  // Moving on with "pass to the next" checked steps on silently.
  infofrm->ncCheck->setChecked(true);
  EXPECT_EQ(press(kMoveChosen), Msgs{});
  EXPECT_EQ(telData(gtfNode).Name, "Alpha");
}

TEST_F(TeleportRowsTest, AListStartsWithoutAPointAndItsCategoriesCycle) {
  put("b.gtf2",
      writeTreeFile({item("A", true, {item("A1", true)}), item("B", true), item("top", false)}));
  press(kNextFile);
  EXPECT_EQ(press(kMoveChosen), Msgs{});
  EXPECT_EQ(gtfNode, nullptr);
  const char* forwards[] = {"A\\", "A\\A1\\", "B\\", "[Not in Category]", "A\\"};
  for (const char* m : forwards) EXPECT_EQ(press(kNextCategory), Msgs{m});
  press(kPrevCategory);  // to the root
  const char* backwards[] = {"B\\", "A\\A1\\", "A\\", "[Not in Category]"};
  for (const char* m : backwards) EXPECT_EQ(press(kPrevCategory), Msgs{m});
  // A category of categories has no point: said, and the step ends.
  press(kNextCategory);
  EXPECT_EQ(press(kNextPoint), Msgs{"No Points in Selected Category"});
  EXPECT_EQ(press(kPrevPoint), Msgs{"No Points in Selected Category"});
  EXPECT_EQ(gtfNode, nullptr);
}

// A file that fails to read ends the row with its error box and leaves no point, of it or of
// the file before, for the point rows: F10 cannot teleport through a half-read point.
TEST_F(TeleportRowsTest, AFileThatFailsLeavesNoPointToMoveTo) {
  put("a.gtf", "[One]\r\nX=100\r\nY=200\r\nZ=10\r\n");
  std::string cut = writeTreeFile({item("First", false, {}, 5), item("Second", false, {}, 6)});
  cut.resize(cut.size() - 3);  // inside the second point's values
  put("b.gtf2", cut);
  EXPECT_EQ(press(kNextFile), Msgs{"a.gtf"});
  pressSlot(kNextFile);
  std::vector<std::string> told;
  for (const std::string& line : log())
    if (line.rfind("msgbox", 0) == 0) told.push_back(line);
  EXPECT_EQ(told, std::vector<std::string>{"msgbox \"Quarnel\" \"Stream read error.\" -> ok"});
  EXPECT_EQ(gtfFile, "b.gtf2");
  EXPECT_EQ(telfrm->Tree3.totalCount(), 0);
  poke(plat::kSeedPedMatrix + matrix::pos, Vec3{1, 2, 3});
  EXPECT_EQ(press(kNextPoint), Msgs{"No Points in Selected Category"});
  EXPECT_EQ(press(kMoveChosen), Msgs{});
  EXPECT_EQ(playerPos().x, 1.0f);
  EXPECT_EQ(playerPos().z, 3.0f);
}

TEST_F(TeleportRowsTest, CategoriesOfAPointIniAreNotWalkedAndAVanishedFileIsSaid) {
  put("a.gtf", "[One]\r\nX=1\r\n");
  press(kNextFile);
  EXPECT_EQ(press(kNextCategory), Msgs{});
  plat::files().deleteFile(dir_ + "\\a.gtf");
  EXPECT_EQ(press(kNextPoint), Msgs{"Selected File Does not Exist!"});
  EXPECT_EQ(press(kMoveChosen), Msgs{"a.gtf NOT FOUND!"});
}

TEST_F(TeleportRowsTest, InteriorStepsWriteEveryCopyAndStopAtZero) {
  const Addr ped = peek<Addr>(gameAddrs.playerPedAddr);
  poke(ped + entity::interior, std::int32_t{0});
  EXPECT_EQ(press(kPrevInterior), Msgs{});
  EXPECT_EQ(press(kNextInterior), Msgs{"Next Interior (1)"});
  for (const VersionedAddr& a : fixed::interiorAddrs) EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(a)), 1);
  poke(gameAddrs.at(fixed::outdoorResetAddr), std::int32_t{9});
  EXPECT_EQ(press(kPrevInterior), Msgs{"Previous Interior (0)"});
  EXPECT_EQ(peek<std::int32_t>(ped + entity::interior), 0);
  EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(fixed::outdoorResetAddr)), 0);
}

TEST_F(TeleportRowsTest, TheMapTargetIsTheFirstBlipWithTheTargetSprite) {
  EXPECT_EQ(press(kTarget), Msgs{});
  EXPECT_EQ(playerPos().x, plat::kSeedX);
  // Blip 3, 40 bytes apart; the position 0x1C below the sprite.
  const Addr sprite = gameAddrs.radarBlipsAddr + 40 * 3;
  poke(sprite, std::uint8_t{41});
  poke(sprite - 0x1C, 1000.0f);
  poke(sprite - 0x18, -500.0f);
  press(kTarget);
  EXPECT_EQ(playerPos().x, 1000.0f);
  EXPECT_EQ(playerPos().y, -500.0f);
  EXPECT_EQ(gameAddrs.playerPedAddr, gameAddrs.at(kPlayerPedAltAddr));
}

TEST_F(TeleportRowsTest, TheGarageTripSkipsTwoWheelersAndACarInTheGarage) {
  EXPECT_EQ(press(kGarage), Msgs{});  // on foot
  poke(gameAddrs.playerVehAddr, Addr{plat::kSeedVehicle});
  poke(plat::kSeedVehicle + entity::model, std::uint16_t{510});  // a bicycle
  EXPECT_EQ(press(kGarage), Msgs{});
  poke(plat::kSeedVehicle + entity::model, std::uint16_t{411});
  poke(plat::kSeedVehicle + entity::interior, std::int32_t{1});
  poke(plat::kSeedVehicleMatrix + 0x38, 1000.0f);
  EXPECT_EQ(press(kGarage), Msgs{});
  poke(plat::kSeedVehicleMatrix + 0x38, 20.0f);
  infofrm->trtelCheck->setChecked(true);
  EXPECT_EQ(press(kGarage), Msgs{"Teleport to Transfender"});
  EXPECT_EQ(returnInterior, 1);
  EXPECT_EQ(returnGarage, 0);
  EXPECT_TRUE(garageReturn);
  EXPECT_EQ(returnPos.z, 20.0f);
}

// --- The saved-coordinate rows ---------------------------------------------------------------

// Press 116 + k stores the player's point k + 1 (section [k+1]); 126 + k loads that point.
TEST_F(TeleportRowsTest, EverySavedCoordinatesRowStoresAndLoadsItsOwnPoint) {
  const Addr mat = plat::kSeedPedMatrix;
  for (int k = 0; k < 10; ++k) {
    poke(mat + matrix::pos, Vec3{100.0f + k, 200.0f + k, 10.0f + k});
    EXPECT_EQ(press(116 + k), Msgs{"Coordinates Saved"}) << 116 + k;
  }
  ui::IniFile file(coordsFileName());
  std::vector<std::string> sections;
  for (int k = 0; k < 10; ++k) {
    sections.push_back(std::to_string(k + 1));
    EXPECT_EQ(file.readString(sections.back(), "X", "?"), std::to_string(100 + k)) << 116 + k;
  }
  EXPECT_EQ(file.readSections(), sections);
  // Backwards, so that neither order nor a neighbour's point can pass for the right one.
  for (int k = 9; k >= 0; --k) {
    poke(mat + matrix::pos, Vec3{0, 0, 0});
    EXPECT_EQ(press(126 + k), Msgs{}) << 126 + k;
    const Vec3 at = peek<Vec3>(mat + matrix::pos);
    EXPECT_EQ(at.x, 100.0f + k) << 126 + k;
    EXPECT_EQ(at.y, 200.0f + k) << 126 + k;
    EXPECT_EQ(at.z, static_cast<float>(10.0f + k + 0.2)) << 126 + k;
  }
}

// On a menu or a loading screen (no player) no store row stores or says anything, and no load
// row moves anything.
TEST_F(TeleportRowsTest, TheSavedCoordinatesRowsWithoutAPlayerDoNothing) {
  const std::string stored = "[1]\r\nX=1\r\nY=2\r\nZ=3\r\nInt=0\r\nAngle=0\r\n";
  plat::files().writeFile(coordsFileName(), stored);
  poke(gameAddrs.playerPedAddr, Addr{0});
  for (int slot = 116; slot <= 135; ++slot) EXPECT_EQ(press(slot), Msgs{}) << slot;
  EXPECT_EQ(plat::files().readFile(coordsFileName()), stored);
}

// --- The map target ----------------------------------------------------------------------------

// The scan reads the game's table, blips 1 to 175, 40 bytes apart: the last one counts; the
// one after it, one as far as twice the table and blip 0 do not.
TEST_F(TeleportRowsTest, TheMapTargetScanEndsAtItsLastBlip) {
  const Addr pedPointer = gameAddrs.playerPedAddr;
  const Addr mat = plat::kSeedPedMatrix;
  const Addr blips = gameAddrs.radarBlipsAddr;
  for (int blip : {175, 176, 350, 0}) {
    for (int i : {175, 176, 350, 0}) poke(blips + 40 * i, std::uint8_t{0});
    poke(blips + 40 * blip, std::uint8_t{41});
    poke(blips + 40 * blip - 0x1C, Vec3{1000.0f, -500.0f, 0});
    poke(mat + matrix::pos, Vec3{1, 2, 3});
    gameAddrs.playerPedAddr = pedPointer;
    press(kTarget);
    const Vec3 at = peek<Vec3>(mat + matrix::pos);
    EXPECT_EQ(at.x, blip == 175 ? 1000.0f : 1.0f) << blip;
    EXPECT_EQ(at.y, blip == 175 ? -500.0f : 2.0f) << blip;
    EXPECT_EQ(at.z, blip == 175 ? 3.2f : 3.0f) << blip;
  }
}

// A human the player aims at goes to the target as the player would: in his car when he sits
// in one, at his own height, taking the interior himself; the player stays where he is.
TEST_F(TeleportRowsTest, TheMapTargetTakesTheAimedHumanInHisCar) {
  constexpr Addr kHim = 0x01384000, kHisMatrix = 0x01384800, kHisCar = 0x01385000,
                 kHisCarMatrix = 0x01385800;
  const Addr player = plat::kSeedPed;
  poke(player + ped::aimedPed, kHim);
  poke(player + entity::interior, std::int32_t{0});
  poke(kHim + entity::matrix, kHisMatrix);
  poke(kHisMatrix + matrix::pos, Vec3{5, 6, 40});
  poke(kHim + entity::interior, std::int32_t{5});
  poke(kHim + ped::state, ped::stateInVehicle);
  poke(kHim + ped::vehicle, kHisCar);
  poke(kHisCar + entity::matrix, kHisCarMatrix);
  poke(kHisCar + entity::model, std::uint16_t{411});
  poke(kHisCarMatrix + matrix::pos, Vec3{5, 6, 41});
  const Addr sprite = gameAddrs.radarBlipsAddr + 40 * 3;
  poke(sprite, std::uint8_t{41});
  poke(sprite - 0x1C, Vec3{1000.0f, -500.0f, 0});

  EXPECT_EQ(press(kTarget), Msgs{});
  const Vec3 car = peek<Vec3>(kHisCarMatrix + matrix::pos);
  EXPECT_EQ(car.x, 1000.0f);
  EXPECT_EQ(car.y, -500.0f);
  EXPECT_EQ(car.z, 40.2f) << "his own height, lifted";
  EXPECT_EQ(peek<float>(kHisCarMatrix + matrix::rightX), 1.0f) << "facing north";
  EXPECT_EQ(peek<std::int32_t>(kHisCar + entity::interior), 5);
  EXPECT_EQ(peek<std::int32_t>(kHim + entity::interior), 5);
  EXPECT_EQ(peek<Vec3>(kHisCar + vehicle::moveSpeed).x, 0.0f);
  EXPECT_EQ(peek<std::int32_t>(player + entity::interior), 0) << "the player keeps his interior";
  EXPECT_EQ(peek<Vec3>(plat::kSeedPedMatrix + matrix::pos).x, plat::kSeedX);
  EXPECT_EQ(gameAddrs.playerPedAddr, gameAddrs.at(kPlayerPedAltAddr));
}

// --- Interior steps ----------------------------------------------------------------------------

TEST_F(TeleportRowsTest, InteriorStepsWithoutAPlayerWriteNothingAndSayNothing) {
  for (Addr pointer : {Addr{0}, Addr{0x100}}) {  // no player; a player that cannot be read
    for (const VersionedAddr& a : fixed::interiorAddrs) poke(gameAddrs.at(a), std::int32_t{7});
    poke(gameAddrs.at(fixed::outdoorResetAddr), std::int32_t{9});
    poke(gameAddrs.playerPedAddr, pointer);
    EXPECT_EQ(press(kNextInterior), Msgs{}) << pointer;
    EXPECT_EQ(press(kPrevInterior), Msgs{}) << pointer;
    for (const VersionedAddr& a : fixed::interiorAddrs)
      EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(a)), 7) << pointer;
    EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(fixed::outdoorResetAddr)), 9) << pointer;
  }
}

// The player's own interior refused by the game: the step went nowhere, so none of the
// game's copies follows it and nothing is said.
TEST_F(TeleportRowsTest, InteriorStepsWhoseInteriorWriteIsRefusedSayNothing) {
  const Addr interior = plat::kSeedPed + entity::interior.offset;
  poke(interior, std::int32_t{3});
  for (const VersionedAddr& a : fixed::interiorAddrs) poke(gameAddrs.at(a), std::int32_t{3});
  poke(gameAddrs.at(fixed::outdoorResetAddr), std::int32_t{9});
  {
    const WritesFailIn refused(*sim_, interior, interior + 4);
    EXPECT_EQ(press(kNextInterior), Msgs{});
    EXPECT_EQ(press(kPrevInterior), Msgs{});
  }
  for (const VersionedAddr& a : fixed::interiorAddrs)
    EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(a)), 3);
  EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(fixed::outdoorResetAddr)), 9);
}

// In a vehicle that cannot be read (its pointer leads into memory the game has not mapped) a
// step would leave the vehicle in the interior the player left: nothing is stepped or said.
TEST_F(TeleportRowsTest, InteriorStepsInAVehicleThatCannotBeReadWriteNothing) {
  const Addr ped = plat::kSeedPed;
  poke(ped + entity::interior.offset, std::int32_t{3});
  for (const VersionedAddr& a : fixed::interiorAddrs) poke(gameAddrs.at(a), std::int32_t{3});
  poke(gameAddrs.playerVehAddr, Addr{0x7F000000});
  EXPECT_EQ(press(kNextInterior), Msgs{});
  EXPECT_EQ(press(kPrevInterior), Msgs{});
  EXPECT_EQ(peek<std::int32_t>(ped + entity::interior.offset), 3);
  for (const VersionedAddr& a : fixed::interiorAddrs)
    EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(a)), 3);
  // In the car it can read, the car steps along.
  poke(gameAddrs.playerVehAddr, plat::kSeedVehicle);
  EXPECT_EQ(press(kNextInterior), Msgs{"Next Interior (4)"});
  EXPECT_EQ(peek<std::int32_t>(plat::kSeedVehicle + entity::interior.offset), 4);
}

// --- The tuning-garage trip ------------------------------------------------------------------

class TuningGarageTest : public TeleportRowsTest {
 protected:
  // The player drives a car of `model` outside, facing east, in interior 3.
  void driveOutside(std::uint16_t model, std::uint32_t flags = 0) {
    const Addr ped = plat::kSeedPed, car = plat::kSeedVehicle, mat = plat::kSeedVehicleMatrix;
    poke(gameAddrs.playerVehAddr, car);
    poke(ped + ped::state, ped::stateInVehicle);
    poke(ped + ped::vehicle, car);
    poke(car + entity::model, model);
    poke(car + entity::interior, std::int32_t{3});
    poke(car + vehicle::handlingFlags, flags);
    poke(mat + matrix::pos, Vec3{10, 20, 30});
    poke(mat + matrix::right, Vec3{0, -1, 0});
    poke(mat + matrix::forward, Vec3{1, 0, 0});
  }
  Vec3 carPos() { return peek<Vec3>(plat::kSeedVehicleMatrix + matrix::pos); }
};

// Which garage the handling flags choose, and where and how the car lands there; what the
// trip keeps for the way back.
TEST_F(TuningGarageTest, TheHandlingFlagsChooseTheGarage) {
  struct Case {
    const char* what;
    std::uint32_t flags;
    Vec3 lands;                       // lifted by 0.2
    float rightX, rightY, forwardX, forwardY;  // the angle's rotation
    std::uint8_t garage;
  } cases[] = {
      {"low rider", 0x2000000, {2645, -2043, 14.2f}, -1, 0, 0, -1, 1},
      {"street racer", 0x4000000, {-2722, 217, 5.2f}, 0, 1, -1, 0, 2},
      {"both: the low riders' garage", 0x6000000, {2645, -2043, 14.2f}, -1, 0, 0, -1, 1},
      {"neither", 0x0, {1041, -1020, 31.2f}, 1, 0, 0, 1, 0},
      {"other bits only", 0x9000020, {1041, -1020, 31.2f}, 1, 0, 0, 1, 0},
  };
  infofrm->trtelCheck->setChecked(true);
  for (const Case& c : cases) {
    driveOutside(411, c.flags);
    returnGarage = 9;
    garageReturn = false;
    EXPECT_EQ(press(kGarage), Msgs{"Teleport to Transfender"}) << c.what;
    const Vec3 at = carPos();
    EXPECT_EQ(at.x, c.lands.x) << c.what;
    EXPECT_EQ(at.y, c.lands.y) << c.what;
    EXPECT_EQ(at.z, c.lands.z) << c.what;
    const Addr mat = plat::kSeedVehicleMatrix;
    EXPECT_EQ(peek<float>(mat + matrix::rightX), c.rightX) << c.what;
    EXPECT_EQ(peek<float>(mat + matrix::rightY), c.rightY) << c.what;
    EXPECT_EQ(peek<float>(mat + matrix::forwardX), c.forwardX) << c.what;
    EXPECT_EQ(peek<float>(mat + matrix::forwardY), c.forwardY) << c.what;
    EXPECT_EQ(peek<std::int32_t>(plat::kSeedVehicle + entity::interior), 0) << c.what;
    EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(fixed::interiorAddrs[2])), 0) << c.what;
    EXPECT_EQ(returnGarage, c.garage) << c.what;
    EXPECT_EQ(returnPos.x, 10.0f) << c.what;
    EXPECT_EQ(returnPos.y, 20.0f) << c.what;
    EXPECT_EQ(returnPos.z, 30.0f) << c.what;
    EXPECT_EQ(returnHeading, 90.0f) << c.what;
    EXPECT_EQ(returnInterior, 3) << c.what;
    EXPECT_TRUE(garageReturn) << c.what;
  }
}

// The trip goes whole or not at all: with the car's matrix 0, the car behind a pointer into
// memory the game has not mapped, or a teleport whose position did not go in, there is no
// message, the way back is not armed and what it keeps stays as it was.
TEST_F(TuningGarageTest, ACarThatCannotBeMovedGoesNowhereAndArmsNoReturn) {
  const Addr car = plat::kSeedVehicle, mat = plat::kSeedVehicleMatrix;
  struct Case {
    const char* what;
    std::optional<Addr> carMatrix, vehicle;  // the car's matrix pointer, the player's car
    bool refused = false;                    // the game takes no write at the car's matrix
  } cases[] = {
      {"the matrix 0", Addr{0}, {}},
      {"the car unmapped", {}, Addr{0x7F000000}},
      {"the teleport refused", {}, {}, true},
  };
  infofrm->trtelCheck->setChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startGame(false);  // a sound game for each case: only its own fault stops the trip
    driveOutside(411);
    if (c.carMatrix) poke(car + entity::matrix.offset, *c.carMatrix);
    if (c.vehicle) {
      poke(gameAddrs.playerVehAddr, *c.vehicle);
      poke(plat::kSeedPed + ped::vehicle.offset, *c.vehicle);
    }
    garageReturn = false;
    returnGarage = 9;
    returnPos = Vec3{7, 7, 7};
    returnInterior = 7;
    mainfrm->Timer5.setTag(5);
    std::optional<WritesFailIn> refusing;
    if (c.refused) refusing.emplace(*sim_, mat, mat + 0x40);
    EXPECT_EQ(press(kGarage), Msgs{});
    refusing.reset();
    EXPECT_FALSE(garageReturn);
    EXPECT_EQ(returnGarage, 9);
    EXPECT_EQ(returnPos.x, 7.0f);
    EXPECT_EQ(returnInterior, 7);
    EXPECT_EQ(mainfrm->Timer5.tag(), 5);
    EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(fixed::interiorAddrs[2])), 0);
    EXPECT_EQ(peek<std::int32_t>(car + entity::interior.offset), 3);
  }
}

// No tuning garage takes a two-wheeler, a boat, an aircraft or a flying RC model: those 45
// stay where they are; every model beside one of them goes.
TEST_F(TuningGarageTest, TheModelsWithoutAGarageStayAndTheirNeighboursGo) {
  const std::set<std::uint16_t> noGarage{
      417, 425, 430, 446, 447, 452, 453, 454, 460, 461, 462, 463, 464, 465, 468,
      469, 472, 473, 476, 481, 484, 487, 488, 497, 501, 509, 510, 511, 512, 513,
      519, 520, 521, 522, 523, 539, 548, 553, 563, 577, 581, 586, 592, 593, 595};
  ASSERT_EQ(noGarage.size(), 45u);
  std::set<std::uint16_t> neighbours;
  for (std::uint16_t m : noGarage)
    for (std::uint16_t n : {std::uint16_t(m - 1), std::uint16_t(m + 1)})
      if (!noGarage.count(n)) neighbours.insert(n);
  for (std::uint16_t m : noGarage) {
    driveOutside(m);
    EXPECT_EQ(press(kGarage), Msgs{}) << m;
    EXPECT_EQ(carPos().x, 10.0f) << m;
  }
  for (std::uint16_t m : neighbours) {
    driveOutside(m);
    EXPECT_EQ(press(kGarage), Msgs{"Teleport to Transfender"}) << m;
    EXPECT_EQ(carPos().x, 1041.0f) << m;
  }
}

// A car from 998.0 up to 1002.0 high, both included, in interior 1 is in a garage already.
TEST_F(TuningGarageTest, ACarInTheGaragesBandStays) {
  struct Case {
    float z;
    std::int32_t interior;
    bool goes;
  } cases[] = {
      {998.0f, 1, false},
      {1000.0f, 1, false},
      {1002.0f, 1, false},
      {std::nextafter(998.0f, 0.0f), 1, true},
      {std::nextafter(1002.0f, 2000.0f), 1, true},
      {1000.0f, 0, true},
      {1000.0f, 2, true},
  };
  for (const Case& c : cases) {
    driveOutside(411);
    poke(plat::kSeedVehicleMatrix + matrix::posZ, c.z);
    poke(plat::kSeedVehicle + entity::interior, c.interior);
    EXPECT_EQ(press(kGarage), c.goes ? Msgs{"Teleport to Transfender"} : Msgs{})
        << c.z << " " << c.interior;
    EXPECT_EQ(carPos().x, c.goes ? 1041.0f : 10.0f) << c.z << " " << c.interior;
  }
}

TEST_F(TeleportRowsTest, AddingTheCurrentPlaceNamesItFromTheTemplate) {
  for (const char* n : {"a", "b", "c"}) addTelNode(telfrm->Tree, nullptr, TTelNodeData{true, n});
  telfrm->coorded.setText("Coordinate <n>");
  EXPECT_EQ(press(kTeleporterSlot), Msgs{"Add the Current Coordinates in the List"});
  ASSERT_EQ(telfrm->Tree.totalCount(), 4);
  const TTelNodeData& d = telData(telfrm->Tree.roots().back().get());
  EXPECT_EQ(d.Name, "Coordinate 4");
  EXPECT_EQ(d.X, plat::kSeedX);
  EXPECT_TRUE(telAddedByKey);
  EXPECT_TRUE(telModified);
  // The camera's place, angle 0.
  poke(gameAddrs.at(fixed::cameraPosAddr), Vec3{1, 2, 3});
  EXPECT_EQ(press(kTeleporterCameraSlot),
            Msgs{"Add the Current Coordinates of Camera in the List"});
  const TTelNodeData& c = telData(telfrm->Tree.roots().back().get());
  EXPECT_EQ(c.Name, "Coordinate 5");
  EXPECT_EQ(c.Z, 3.0f);
  EXPECT_EQ(c.Angle, 0.0f);
}

// Without a place to read (no player, one behind a pointer into memory the game has not
// mapped, his matrix 0) the row adds no point and says nothing; the fields keep their texts.
TEST_F(TeleportRowsTest, AddingTheCurrentPlaceWithoutAPlaceToReadAddsNothing) {
  struct Case {
    const char* what;
    Addr ped, matrix;
  } cases[] = {
      {"no player", 0, plat::kSeedPedMatrix},
      {"the player unmapped", 0x7F000000, plat::kSeedPedMatrix},
      {"his matrix 0", plat::kSeedPed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startGame(false);
    for (Addr at : {gameAddrs.playerPedAddr, gameAddrs.posEntityAddr}) poke(at, c.ped);
    poke(plat::kSeedPed + entity::matrix.offset, c.matrix);
    // The fields still hold a whole point, as after the last one added.
    const char* const last[] = {"7", "8", "9", "90"};
    ui::Edit* const fields[] = {&telfrm->xed, &telfrm->yed, &telfrm->zed, &telfrm->anged};
    for (std::size_t i = 0; i < std::size(fields); ++i) fields[i]->setText(last[i]);
    EXPECT_EQ(press(kTeleporterSlot), Msgs{});
    EXPECT_EQ(telfrm->Tree.totalCount(), 0);
    for (std::size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(fields[i]->text(), last[i]);
  }
}

// The running game has the other title (SA-MP's while the trainer is set for the single
// game, or the reverse). The current place (F4) is the teleporter's "Current": it asks whether
// to start the game of the chosen title, and with the answer No adds nothing and writes
// nothing. The camera's place reads the game in front, which runs the chosen version: its
// point is added.
TEST_F(TeleportRowsTest, AGameOfTheOtherTitle) {
  for (const bool sampChosen : {false, true}) {
    SCOPED_TRACE(sampChosen ? "SA-MP chosen" : "single chosen");
    startGame(false, sampChosen);
    sim_->stopGame();
    pid_ = sim_->startGame(false, !sampChosen);
    telAddedByKey = false;
    sim_->queueAnswer({plat::MsgResult::No});
    log();
    pressSlot(kTeleporterSlot);
    Log boxes;
    for (const std::string& line : log()) {
      EXPECT_FALSE(line.starts_with("write")) << line;
      if (line.starts_with("msgbox")) boxes.push_back(line);
    }
    EXPECT_EQ(boxes, Log{R"(msgbox "Running GTA: SA" "GTA: San Andreas is not running!\r\n\r\nWant to start her?" -> no)"});
    EXPECT_EQ(telfrm->Tree.totalCount(), 0);
    EXPECT_FALSE(telAddedByKey);

    pressSlot(kTeleporterCameraSlot);
    EXPECT_EQ(telfrm->Tree.totalCount(), 1);
    EXPECT_TRUE(telAddedByKey);
    telfrm->Tree.clear();
  }
}

// A game of the other version: neither row reads a place from it, adds a point or writes
// anything into it; its player is told once.
TEST_F(TeleportRowsTest, AGameOfTheOtherVersionGivesNoPoint) {
  for (const int slot : {kTeleporterSlot, kTeleporterCameraSlot}) {
    SCOPED_TRACE(slot);
    startGame(false);
    sim_->stopGame();
    pid_ = sim_->startGame(true, false);
    telAddedByKey = false;
    log();
    pressSlot(slot);
    int told = 0;
    for (const std::string& line : log()) {
      EXPECT_FALSE(line.starts_with("write")) << line;
      told += line.find(wrongVersionMsg) != std::string::npos;
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(telfrm->Tree.totalCount(), 0);
    EXPECT_FALSE(telAddedByKey);
  }
}

}  // namespace
}  // namespace quarnel::test
