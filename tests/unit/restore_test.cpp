// The game as the trainer leaves it when the program ends: nothing on, the jet pack on, the
// overlays on, a carried object, code patched by the toggles, in both versions; and what the
// version guard and the cave test keep it from writing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "info/info.h"
#include "info/settings.h"
#include "info/toggles.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "main/main.h"
#include "main/program.h"
#include "dispatcher/attach.h"
#include "dispatcher/carry.h"
#include "platform/sim/gameimage.h"
#include "ui/inifile.h"
#include "ui_fixture.h"

namespace quarnel {
namespace {

using Bytes = std::vector<std::uint8_t>;

class RestoreTest : public ui::test::UiTest {
 protected:
  // The game of `v101` runs; the program starts with that version stored.
  void startWith(bool v101) {
    plat::files().writeFile(plat::files().programDirectory() + "Quarnel_Settings.ini",
                            std::string("[Main]\r\n1.01 Version=") + (v101 ? "1" : "0") + "\r\n");
    sim_->startGame(v101, false);
    ASSERT_TRUE(ProgramStart());
    started_ = true;
  }
  void end() {
    ProgramEnd();
    started_ = false;
  }
  void TearDown() override {
    if (started_) ProgramEnd();
    UiTest::TearDown();
  }

  Bytes peek(Addr at, std::size_t n) {
    Bytes b(n);
    sim_->game()->memory->read(at, b.data(), n);
    return b;
  }
  template <class T>
  T peekAs(Addr at) {
    T v{};
    sim_->game()->memory->read(at, &v, sizeof v);
    return v;
  }
  void poke(Addr at, const Bytes& b) { sim_->game()->memory->poke(at, b.data(), b.size()); }
  template <class T>
  void pokeAs(Addr at, const T& v) {
    sim_->game()->memory->poke(at, &v, sizeof v);
  }
  Bytes code(const GameCode& site) {
    auto c = gameAddrs.at(site.code);
    return Bytes(c.begin(), c.end());
  }
  static Bytes bytesOf(const TTextDraw& d) {
    Bytes b(sizeof d);
    std::memcpy(b.data(), &d, sizeof d);
    return b;
  }

  bool started_ = false;
};

TEST_F(RestoreTest, NothingOnLeavesTheGamesOwnCodeReleasesTheWeatherAndTheAttachment) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startWith(v101);
    const GameAddrs a = gameAddrs;
    pokeAs<std::uint16_t>(a.at(VersionedAddr{0xC81318, VerOfs::ofs2}), 7);  // a held weather
    pokeAs<Addr>(plat::kSeedPed + entity::attachedTo, 0x1234);
    pokeAs<std::uint8_t>(a.freezeFlagAddr, 0x77);  // no cave: these bytes are other code's
    pokeAs<std::uint8_t>(a.pimpFlagAddr, 0x66);
    end();
    EXPECT_EQ(peekAs<std::uint16_t>(a.at(VersionedAddr{0xC81318, VerOfs::ofs2})), 0xFFFF);
    EXPECT_EQ(peekAs<Addr>(plat::kSeedPed + entity::attachedTo), 0u);
    EXPECT_EQ(peekAs<std::uint8_t>(a.freezeFlagAddr), 0x77);
    EXPECT_EQ(peekAs<std::uint8_t>(a.pimpFlagAddr), 0x66);
    for (const GameCode* site : {&origcode::camDistTest, &origcode::camDistCodeBSite,
                                 &origcode::clockAdvance, &origcode::attach})
      EXPECT_EQ(peek(a.at(site->at), 6), code(*site)) << site->name;
    EXPECT_EQ(sim_->openHandles(), 0u);
    resetAllUnits();
    ui::app().reset();
    sim_->releaseMutexes();
    sim_->stopGame();
  }
}

// Code the toggles and the dispatcher patched goes back; code of another kind stays.
TEST_F(RestoreTest, PatchedCodeGoesBackAndForeignCodeStays) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startWith(v101);
    const GameAddrs a = gameAddrs;
    EXPECT_EQ(infofrm->onoff(1088), trOn);  // the camera distance
    EXPECT_EQ(infofrm->onoff(1048), trOn);  // the frozen clock
    poke(a.attachCodeAddr, Bytes(6, 0x90));  // the attach routine's NOPs
    const Bytes foreign{0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC};
    poke(a.camDistCodeBAddr, foreign);  // somebody else's code: left alone
    end();
    EXPECT_EQ(peek(a.camDistTestAddr, 6), code(origcode::camDistTest));
    EXPECT_EQ(peek(a.camDistCodeBAddr, 6), foreign);
    EXPECT_EQ(peek(a.clockCodeAddr, 6), code(origcode::clockAdvance));
    EXPECT_EQ(peek(a.attachCodeAddr, 6), code(origcode::attach));
    resetAllUnits();
    ui::app().reset();
    sim_->releaseMutexes();
    sim_->stopGame();
  }
}

TEST_F(RestoreTest, JetPackOnIsSwitchedOffWithTheMouseOptionsBackWhenThePanelSaidSo) {
  for (bool v101 : {false, true}) {
    for (bool steer : {true, false}) {
      SCOPED_TRACE(std::to_string(v101) + std::to_string(steer));
      startWith(v101);
      const GameAddrs a = gameAddrs;
      pokeAs<std::uint8_t>(a.at(fixed::steerWithMouseAddr), 1);
      pokeAs<std::uint8_t>(a.at(fixed::flyWithMouseAddr), 1);
      infofrm->stmouseCheck->setChecked(true);
      ASSERT_EQ(infofrm->onoff(1059), trOn);
      ASSERT_TRUE(mouseSteerSaved);
      infofrm->stmouseCheck->setChecked(steer);
      pokeAs<std::uint8_t>(plat::kSeedPed + entity::physicalFlags3, 0x07);
      pokeAs(plat::kSeedPed + entity::moveSpeedZ, 3.0f);
      pokeAs<Addr>(a.playerVehAddr, plat::kSeedVehicle);
      pokeAs<std::uint32_t>(plat::kSeedVehicle + entity::physicalFlags, 0x31);
      pokeAs<std::uint8_t>(a.freezeFlagAddr, 1);
      pokeAs<std::uint8_t>(a.killAimFlagAddr, 1);
      end();
      EXPECT_EQ(peekAs<std::uint8_t>(a.flyFlagAddr), 0);
      EXPECT_EQ(peekAs<float>(plat::kSeedPed + entity::moveSpeedZ), 0.0f);
      EXPECT_EQ(peekAs<std::uint8_t>(plat::kSeedPed + entity::physicalFlags3), 0x04);
      EXPECT_EQ(peekAs<std::uint32_t>(plat::kSeedVehicle + entity::physicalFlags), 0x21u);
      EXPECT_EQ(peekAs<std::uint8_t>(a.at(fixed::steerWithMouseAddr)), steer ? 1 : 0);
      EXPECT_EQ(peekAs<std::uint8_t>(a.at(fixed::flyWithMouseAddr)), steer ? 1 : 0);
      EXPECT_EQ(peekAs<std::uint8_t>(a.freezeFlagAddr), 0);  // the cave is installed
      EXPECT_EQ(peekAs<std::uint8_t>(a.killAimFlagAddr), 0);
      resetAllUnits();
      ui::app().reset();
      sim_->releaseMutexes();
      sim_->stopGame();
    }
  }
}

// The jet pack on at the end while the game has no player (a menu, a loading screen): its
// flag goes off, and nothing is written through the player's 0 pointer.
TEST_F(RestoreTest, JetPackOnWithoutAPlayerWritesNothingThroughZero) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startWith(v101);
    const GameAddrs a = gameAddrs;
    ASSERT_EQ(infofrm->onoff(1059), trOn);
    pokeAs<Addr>(a.playerPedAddr, 0);
    sim_->takeLog();
    end();
    EXPECT_EQ(peekAs<std::uint8_t>(a.flyFlagAddr), 0);
    for (const std::string& line : sim_->takeLog()) {
      if (!line.starts_with("write")) continue;  // a write that went in, or one that failed
      EXPECT_GE(std::stoul(line.substr(line.find(' ') + 1, 10), nullptr, 16), 0x10000ul) << line;
    }
    resetAllUnits();
    ui::app().reset();
    sim_->releaseMutexes();
    sim_->stopGame();
  }
}

TEST_F(RestoreTest, OverlaysThatAreOnAreBlankedThroughTheirHandles) {
  for (bool v101 : {false, true}) {
    for (bool speedo : {true, false}) {
      SCOPED_TRACE(std::to_string(v101) + std::to_string(speedo));
      startWith(v101);
      const Bytes shown(sizeof(TTextDraw), 0x5A);
      for (Addr slot : {gameAddrs.at(kSpeedoSlot), gameAddrs.at(kCarHealthSlot)})
        poke(slot, shown);
      for (const VersionedAddr& slot : kCoordsSlots) poke(gameAddrs.at(slot), shown);
      const GameAddrs a = gameAddrs;
      speedoOn = speedo;
      coordsOn = true;
      if (speedo) speedoProc = findAndOpenGame(ByTitle::No);
      coordsProc = findAndOpenGame(ByTitle::No);
      mainfrm->Timer9.setEnabled(true);
      end();
      const Bytes blank = bytesOf(emptyDraw);
      for (Addr slot : {a.at(kSpeedoSlot), a.at(kCarHealthSlot)})
        EXPECT_EQ(peek(slot, blank.size()), speedo ? blank : shown);
      for (const VersionedAddr& slot : kCoordsSlots)
        EXPECT_EQ(peek(a.at(slot), blank.size()), blank);
      EXPECT_FALSE(speedoProc);
      EXPECT_FALSE(coordsProc);
      EXPECT_FALSE(speedoOn || coordsOn);
      resetAllUnits();
      ui::app().reset();
      sim_->releaseMutexes();
      sim_->stopGame();
    }
  }
}

TEST_F(RestoreTest, CarriedObjectIsLetGoAtRestAndTheFixedCameraHandleCloses) {
  startWith(false);
  constexpr Addr kObject = plat::kSeedVehicle;
  pokeAs<Addr>(kObject + entity::attachedTo, plat::kSeedPed);
  pokeAs(kObject + entity::moveSpeed, Vec3{1, 2, 3});
  pokeAs(kObject + entity::turnSpeed, Vec3{4, 5, 6});
  manipProc = findAndOpenGame(ByTitle::No);
  holding = true;
  heldObj = kObject;
  heldSig = plat::kSeedVehicleMatrix;  // as the take noted it
  fixCam = true;
  attachProc = findAndOpenGame(ByTitle::No);
  // A human was carried: the game's code that would let him go is patched out.
  const Addr site = gameAddrs.carryCodeAddr;
  const Bytes orig = code(origcode::carry);
  poke(site, Bytes(10, 0x90));
  carryPatchAt = site;
  end();
  EXPECT_EQ(peek(site, 10), orig);
  EXPECT_EQ(peekAs<Addr>(kObject + entity::attachedTo), 0u);
  EXPECT_EQ(peek(kObject + entity::moveSpeed, 24), Bytes(24, 0));
  EXPECT_FALSE(manipProc);
  EXPECT_FALSE(attachProc);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(RestoreTest, WithoutTheGameOnlyTheKeysAreWritten) {
  ASSERT_TRUE(ProgramStart());
  started_ = true;
  jetPackSpeed = 2.0f;
  sim_->takeLog();
  end();
  std::vector<std::string> log = sim_->takeLog();
  // The panel's write, the main window's, and those of the teleporter, the garage editor, the
  // train dialog and the two editors (their places and settings).
  EXPECT_EQ(log.size(), 7u);
  ui::IniFile ini(plat::files().programDirectory() + "Quarnel_Settings.ini");
  EXPECT_EQ(ini.readInteger("Main", "Jet Pack Speed", 0), 5);
}

}  // namespace
}  // namespace quarnel
