// The teleport and coordinate rows through the dispatcher: walking a folder of coordinate
// files by file, point and category, teleporting to the chosen point, the map target, the
// interior steps, the tuning-garage trip and the two rows that add to the teleporter's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatcher/effects.h"
#include "dispatcher_fixture.h"
#include "game/gamelayout.h"
#include "platform/sim/gameimage.h"
#include "tools/teleporter/telfile.h"
#include "tools/teleporter/teltree.h"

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

TEST_F(TeleportRowsTest, AGameOfAnotherTitleIsSaidNotAsked) {
  wndTitle = "no such title";
  telAddedByKey = false;
  EXPECT_EQ(press(kTeleporterSlot), Msgs{"GTA: San Andreas is not running!"});
  EXPECT_EQ(telfrm->Tree.totalCount(), 0);
  EXPECT_FALSE(telAddedByKey);
  for (const std::string& line : log()) EXPECT_EQ(line.rfind("msgbox", 0), std::string::npos);
}

}  // namespace
}  // namespace quarnel::test
