// The miscellaneous rows: gravity by percent steps inside the protection frame, the single
// values of the collectibles, the girlfriend and the gym in both versions, the punch style,
// the camera's distance with its limit, its defaults and the refusal over a live block, the
// free-camera time, night and thermal vision, the moon, the models of "... is Everywhere" and
// the recruit rows.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "dispatcher/dispatcher.h"
#include "info/settings.h"
#include "info/toggles.h"
#include "main/keyinput.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

// Rows of the miscellaneous part of the info window, run through the world-rows fixture. It adds
// the gravity address of each version and a check that a write lies between the lines that raise
// and restore the page's protection.
class MiscRows : public WorldRowsTest {
 protected:
  // Each version has its own gravity address, given whole rather than as the 1.0 address plus an
  // offset.
  Addr gravityAt(bool v101) const { return v101 ? 0x8649AC : 0x863984; }
  // Reads the Single at whatever address the game setup chose, so it follows the version that
  // startGame picked.
  float gravity() { return peek<float>(gameAddrs.gravityAddr); }
  // The protection lines around a write of `size` bytes at `at` in a page that was `was`.
  static std::string raise(Addr at, int size, const char* was) {
    // A raise line names 0x40 as the new protection and `was` as the one it replaced. restore is
    // its mirror: it puts `was` back and reports 0x40 as the old value.
    return "protect " + sim::hex8(at) + " " + std::to_string(size) + " 0x40 old " + was;
  }
  static std::string restore(Addr at, int size, const char* was) {
    return "protect " + sim::hex8(at) + " " + std::to_string(size) + " " + was + " old 0x40";
  }
  // The write at `at` in `lines`, framed by the raised and the restored protection.
  static bool framed(const Log& lines, Addr at, int size, const char* was) {
    const std::string write = "write " + sim::hex8(at) + " ";
    // Only the first write at `at` is judged. i runs from 1 to size minus 2 so that both
    // neighbours exist. A write on the first or last line can never count as framed.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
      if (lines[i].rfind(write, 0) == 0)
        return lines[i - 1] == raise(at, size, was) && lines[i + 1] == restore(at, size, was);
    // No write at `at` with a line on each side counts as not framed.
    return false;
  }
};

// --- Gravity ----------------------------------------------------------------------------------------

TEST_F(MiscRows, GravityStepsByPercentOfTheDefaultInsideItsProtectionFrame) {
  // Each version is started afresh, so the spins and the address are set again for both.
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startGame(v101);
    const Addr at = gravityAt(v101);
    infofrm->row(144).spin().setValue(20);
    infofrm->row(145).spin().setValue(20);
    // Worked number: 20 percent of the default 0.008 is 0.0016, so gravity goes from 0.008 to
    // 0.0096. That is outside the normal window, hence the message without "(Normal)".
    Outcome o = press(144);
    EXPECT_NEAR(gravity(), 0.0096, 1e-7);
    EXPECT_EQ(o.message, "Increase Gravity");
    ASSERT_EQ(o.writes.size(), 1u);
    EXPECT_TRUE(framed(o.all, at, 4, "0x02"));

    // The step is a percent of the default, not of the current value: 0.0096 − 0.0016 = 0.008,
    // back inside the window. 20 percent of 0.0096 would have given 0.00768.
    o = press(145);
    EXPECT_NEAR(gravity(), 0.008, 1e-7);
    EXPECT_EQ(o.message, "Decrease Gravity (Normal)");
    EXPECT_TRUE(framed(o.all, at, 4, "0x02"));

    infofrm->row(145).spin().setValue(999);
    o = press(145);
    // 999 percent of 0.008 is 0.07992, so 0.008 − 0.07992 = −0.07192 and gravity turns negative.
    EXPECT_NEAR(gravity(), -0.07192, 1e-6);  // no lower bound
    EXPECT_EQ(o.message, "Decrease Gravity");

    // Row 148 writes the default whatever was there, and the bits are compared exactly, not within
    // a tolerance.
    o = press(148);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(gravity()), 0x3C03126Fu);
    EXPECT_EQ(o.writes, Log{W(at, 0.008f)});
    EXPECT_EQ(o.message, "Default Gravity");
    EXPECT_TRUE(framed(o.all, at, 4, "0x02"));
  }
}

TEST_F(MiscRows, GravitysNormalWindowExcludesBothBoundsAndThePercentIsClamped) {
  struct Step {
    float from;
    int slot;
    const char* percent;
    double to;
    const char* message;
  } const steps[] = {
      // The bounds 0.007999 and 0.008005 are no Singles: half a millionth on either side.
      {0.0079195f, 144, "1", 0.0079995, "Increase Gravity (Normal)"},
      {0.0079185f, 144, "1", 0.0079985, "Increase Gravity"},
      {0.0080855f, 145, "1", 0.0080055, "Decrease Gravity"},
      {0.0080845f, 145, "1", 0.0080045, "Decrease Gravity (Normal)"},
      {0.008f, 144, "0", 0.00808, "Increase Gravity"},          // at least 1 percent
      {0.008f, 144, "5000", 0.08792, "Increase Gravity"},       // at most 999
  };
  // Traced: 0.0079195 + 1 percent (0.00008) = 0.0079995, just above 0.007999, so the message says
  // "(Normal)". 0.0079185 + 0.00008 = 0.0079985 stays below it. Going down, 0.0080855 − 0.00008 =
  // 0.0080055 is above 0.008005 and is not normal.
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.from) + " " + s.percent);
    poke(gameAddrs.gravityAddr, s.from);
    // The percent goes in as text so that "0" and "5000" reach the row's own clamping to 1..999.
    // So 0.008 + 1 percent = 0.00808, and 0.008 + 999 percent = 0.08792.
    infofrm->row(s.slot).spin().setText(s.percent);
    const Outcome o = press(s.slot);
    EXPECT_NEAR(gravity(), s.to, 1e-8);  // a Single near 0.09 is 7e-9 wide
    EXPECT_EQ(o.message, s.message);
  }
}

// --- Single values ------------------------------------------------------------------------------------

struct ValueCase {
  int slot;
  // Builds the expected log from the 1.01 offset and the version flag. An empty log means the row
  // does nothing in that version.
  std::function<Log(Addr ofs, bool v101)> writes;
  const char* message;
};

// Shorthand for the fixture's W so the table stays short. The type of the value sets the width of
// the write.
template <class T>
std::string at(Addr a, T v) {
  return WorldRowsTest::W(a, v);
}

// Built once and kept, so both version loops walk the same table.
const std::vector<ValueCase>& valueCases() {
  static const std::vector<ValueCase> cases = {
      {92, [](Addr o, bool) { return Log{at(0xA9AD74 + o, std::uint8_t{100})}; }, "Get 100 Tags"},
      {93, [](Addr o, bool) { return Log{at(0xB791EC + o, std::uint8_t{50})}; }, "Get 50 Oysters"},
      {94, [](Addr o, bool) { return Log{at(0xB791BC + o, std::uint8_t{50})}; },
       "Get 50 Snapshots"},
      {95, [](Addr o, bool) { return Log{at(0xB791E4 + o, std::uint8_t{50})}; },
       "Get 50 Horseshoes"},
      {96, [](Addr o, bool) { return Log{at(0xB79380 + o, 1000.0f)}; }, "Get 100% Completion"},
      {158,
       [](Addr o, bool) {
         // Row 158 writes 70 to two neighbouring 32-bit values, four bytes apart.
         return Log{at(0xB79060 + o, std::int32_t{70}), at(0xB79064 + o, std::int32_t{70})};
       },
       "70 Unique Jumps"},
      {162, [](Addr o, bool) { return Log{at(0xA52D50 + o, 101.0f)}; }, "Maximal Girl Fun"},
      {172,
       [](Addr, bool v101) {
         // The gym row ignores the offset. Each version has its own address, and both get 16 bytes
         // of 0xFF.
         return Log{WorldRowsTest::W(v101 ? 0xA51364 : 0xA4ECE4, Bytes(16, 0xFF))};
       },
       "Null Status of Employment in an Sports Hall"},
      {177,
       [](Addr, bool v101) {
         // In 1.01 row 177 writes nothing, and the test then expects no message either.
         return v101 ? Log{} : Log{at(Addr{0xA4AC64}, std::int32_t{101})};
       },
       "Maximal Excitement"},
  };
  return cases;
}

TEST_F(MiscRows, EachValueRowWritesItsValueInBothVersions) {
  for (bool v101 : {false, true}) {
    startGame(v101);
    for (const ValueCase& c : valueCases()) {
      SCOPED_TRACE(std::to_string(c.slot) + (v101 ? " (1.01)" : " (1.0)"));
      const Outcome o = press(c.slot);
      // 0x2680 is the offset these tests add to a 1.0 address to get the 1.01 one.
      const Log expected = c.writes(v101 ? 0x2680 : 0, v101);
      EXPECT_EQ(o.writes, expected);
      // A row that writes nothing in a version must also stay silent.
      EXPECT_EQ(o.message, expected.empty() ? "" : c.message);
    }
  }
}

TEST_F(MiscRows, TheGymsCountersAreWrittenInsideTheirProtectionFrame) {
  // The gym's 16 bytes are first set to zero and made read-only. The row must then raise
  // protection before its write and restore it after, with the old state reported as 0x02.
  poke(Addr{0xA4ECE4}, std::uint32_t{0});
  sim_->game()->memory->protect(0xA4ECE4, 16, plat::kPageReadOnly, nullptr);
  const Outcome o = press(172);
  EXPECT_TRUE(framed(o.all, 0xA4ECE4, 16, "0x02"));
}

TEST_F(MiscRows, CollectiblesCloseTheGameBeforeTheirMessageAndLookTheWindowUpThemselves) {
  for (int slot : {92, 93, 94, 95, 96}) {
    SCOPED_TRACE(slot);
    const Outcome o = press(slot);
    // The first three lines must be the row's open, its single write and its close. The rest must
    // be exactly the lines shown() expects for the message, so the message finds the window on its
    // own after the game is closed.
    ASSERT_GE(o.all.size(), 3u);
    EXPECT_EQ(Log(o.all.begin(), o.all.begin() + 3),
              (Log{openLine(), o.writes.at(0), closeLine()}));
    EXPECT_EQ(Log(o.all.begin() + 3, o.all.end()), shown(o.message));
  }
}

// --- Punch style ----------------------------------------------------------------------------------------

TEST_F(MiscRows, PunchStylesStepForThePlayerAndForTheAimedHuman) {
  struct Step {
    bool aimed;
    std::uint8_t from, to;
    const char* message;
  } const steps[] = {
      {false, 5, 6, "Change Style of Punch (Marital Arts)"},
      {false, 6, 7, "Change Style of Punch (Kickboxing)"},
      {false, 7, 15, "Change Style of Punch (As in the Beginning of Game)"},
      {false, 15, 5, "Change Style of Punch (Boxing)"},
      {false, 4, 5, "Change Style of Punch (Boxing)"},
      {true, 4, 5, "Change Style of Punch on Aimed Human (Boxing)"},
      {true, 5, 6, "Change Style of Punch on Aimed Human (Marital Arts)"},
      {true, 6, 7, "Change Style of Punch on Aimed Human (Kickboxing)"},
      {true, 7, 15, "Change Style of Punch on Aimed Human (As in the Beginning of Game)"},
      {true, 15, 4, "Change Style of Punch on Aimed Human (Default)"},
      {true, 0, 4, "Change Style of Punch on Aimed Human (Default)"},
  };
  // Player cycle: 5 → 6 → 7 → 15 → 5, and any other value such as 4 goes to 5 ("Boxing"). The
  // aimed human cycles 4 → 5 → 6 → 7 → 15 → 4, and 0 goes to 4 ("Default").
  for (const Step& s : steps) {
    SCOPED_TRACE(s.message);
    aiming(s.aimed);
    // The style byte lies at 0x72D in whichever ped the row acts on: the aimed human while aiming,
    // otherwise the player.
    const Addr ped = s.aimed ? kHuman : kPlayer;
    poke(ped + 0x72D, s.from);
    const Outcome o = press(157);
    EXPECT_EQ(o.writes, Log{W(ped + 0x72D, s.to)});
    EXPECT_EQ(o.message, s.message);
    // The message is shown first, then the style written.
    EXPECT_EQ(o.all.at(o.all.size() - 2), W(ped + 0x72D, s.to));
  }
}

// --- The camera -------------------------------------------------------------------------------------------

class CameraRows : public MiscRows {
 protected:
  // The camera-distance code in the game, as its toggle leaves it: the test byte no longer
  // the game's own.
  void cameraCode(bool installed) {
    // The rows read this single byte to tell whether the camera code is in place.
    poke(gameAddrs.camDistTestAddr, static_cast<std::uint8_t>(installed ? 0xE9 : 0x89));
  }
};

TEST_F(CameraRows, NothingChangesWhileTheCameraCodeIsNotInstalled) {
  // cameraCode(true) is never called here. So even with valid zoom modes, on foot and in a
  // vehicle, none of the three rows writes, shows a message or changes the stored distances.
  cameraDist = 2.0f;
  playerCameraDist = 3.0f;
  for (std::uint16_t model : {0, 411}) {
    inVehicle(model);
    poke(gameAddrs.at(fixed::zoomModeVehAddr), std::int32_t{2});
    poke(gameAddrs.at(fixed::zoomModeFootAddr), std::int32_t{2});
    for (int slot : {281, 282, 283}) {
      SCOPED_TRACE(slot);
      const Outcome o = press(slot);
      EXPECT_EQ(o.writes, Log{});
      EXPECT_FALSE(o.shown);
    }
  }
  EXPECT_EQ(cameraDist, 2.0f);
  EXPECT_EQ(playerCameraDist, 3.0f);
}

TEST_F(CameraRows, InAVehicleTheCameraMovesAwayOneStepPast18AndApproachesWithoutBound) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startGame(v101);
    const Addr veh = v101 ? 0x857808 : 0x857624;
    cameraCode(true);
    inVehicle(411);
    cameraDist = 17.9f;
    // 17.9 is below 18, so one step of 0.3 is allowed and lands at 18.2, past the limit. The
    // second press finds 18.2 already above 18 and does nothing.
    Outcome o = press(282);
    EXPECT_EQ(cameraDist, 17.9f + 0.3f);
    EXPECT_EQ(o.writes, Log{W(veh, 17.9f + 0.3f)});
    EXPECT_FALSE(o.shown);
    o = press(282);
    EXPECT_EQ(o.writes, Log{});
    EXPECT_EQ(cameraDist, 17.9f + 0.3f);
    cameraDist = -50.0f;
    // Moving closer has no lower bound: −50 becomes −50.3, both in the stored value and in the
    // game.
    o = press(281);
    EXPECT_EQ(cameraDist, -50.0f - 0.3f);
    EXPECT_EQ(o.writes, Log{W(veh, -50.0f - 0.3f)});
  }
}

TEST_F(CameraRows, OnFootTheCameraHasNoBoundEitherWay) {
  cameraCode(true);
  inVehicle(0);
  playerCameraDist = 40.0f;
  // On foot the limit of 18 does not apply: 40 rises to 40.3, and the foot distance takes the
  // write.
  Outcome o = press(282);
  EXPECT_EQ(playerCameraDist, 40.0f + 0.3f);
  EXPECT_EQ(o.writes, Log{W(0x857628, 40.0f + 0.3f)});
  playerCameraDist = -40.0f;
  o = press(281);
  EXPECT_EQ(o.writes, Log{W(0x857628, -40.0f - 0.3f)});
}

TEST_F(CameraRows, DefaultDistanceOfEachZoomMode) {
  struct Case {
    std::uint16_t model;  // 0: on foot
    std::int32_t mode;
    std::optional<float> distance;
  } const cases[] = {{411, 1, -0.2f}, {411, 2, 1.4f}, {411, 3, 6.0f}, {411, 0, std::nullopt},
                     {411, 4, std::nullopt}, {0, 1, -0.55f}, {0, 2, 1.5f}, {0, 3, 3.6f},
                     {0, 7, std::nullopt}};
  // Every zoom-mode case runs in both versions, with the camera code installed.
  for (bool v101 : {false, true}) {
    startGame(v101);
    const Addr ofs = v101 ? 0x2680 : 0;
    cameraCode(true);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.mode) + (v101 ? " 1.01" : ""));
      inVehicle(c.model);
      poke(0xB6F0DC + ofs, c.model ? c.mode : 2);  // the other mode is a valid one
      // Only the mode of the current situation varies, so a result can come only from the tested
      // mode.
      poke(0xB6F0F0 + ofs, c.model ? 2 : c.mode);
      cameraDist = 9.0f;
      playerCameraDist = 9.0f;
      // Vehicle modes 1, 2 and 3 give −0.2, 1.4 and 6.0; foot modes give −0.55, 1.5 and 3.6. Modes
      // 0, 4 and 7 have no default, so nothing is written and the 9.0 stays.
      const Outcome o = press(283);
      // The write goes to the vehicle or the foot distance of the version. The other stored
      // distance must keep its 9.0.
      const Addr to = c.model ? (v101 ? 0x857808 : 0x857624) : (v101 ? 0x85780C : 0x857628);
      EXPECT_EQ(o.writes, c.distance ? Log{W(to, *c.distance)} : Log{});
      EXPECT_EQ(c.model ? cameraDist : playerCameraDist, c.distance.value_or(9.0f));
      EXPECT_EQ(c.model ? playerCameraDist : cameraDist, 9.0f);
      EXPECT_FALSE(o.shown);
    }
  }
}

// The code cave never leaves the game once it is in; the camera's distances and blocks lie
// in bytes of their own, so the toggle goes on and the rows keep moving the camera with the
// cave in, in both versions.
TEST_F(CameraRows, TheCodeCaveInTheGameLeavesTheCameraAlive) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    // These two pokes put the cave's bytes in the game before the toggle is read.
    poke(gameAddrs.caveAddr, std::uint32_t{0x12345678});  // the cave is in
    poke(gameAddrs.freezeFlagAddr, std::uint8_t{1});       // and holds something
    cameraDist = 2.0f;
    playerCameraDist = 3.5f;
    // With the cave in, the toggle still reads on. The stored distances reach their own game
    // bytes, untouched by the cave.
    ASSERT_EQ(infofrm->onoff(1088), trOn);
    EXPECT_EQ(peek<float>(gameAddrs.camDistVehAddr), 2.0f);
    EXPECT_EQ(peek<float>(gameAddrs.camDistFootAddr), 3.5f);
    inVehicle(411);
    poke(gameAddrs.at(fixed::zoomModeVehAddr), std::int32_t{2});
    const Addr veh = v101 ? 0x857808 : 0x857624;
    // 2.0 + 0.3 = 2.3, then back by 0.3, then row 283 writes the default of mode 2, which is 1.4.
    EXPECT_EQ(press(282).writes, Log{W(veh, 2.0f + 0.3f)});
    EXPECT_EQ(press(281).writes, Log{W(veh, 2.0f + 0.3f - 0.3f)});
    EXPECT_EQ(press(283).writes, Log{W(veh, 1.4f)});
    EXPECT_EQ(infofrm->onoff(1088), trOff);
  }
}

// --- Free camera, vision, moon ------------------------------------------------------------------------

TEST_F(MiscRows, FreeCameraTimeNightVisionAndMoonInBothVersions) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startGame(v101);
    // The spin holds seconds; the game gets milliseconds as a Single, so 30 becomes 30000.0.
    infofrm->row(308).spin().setValue(30);
    Outcome o = press(308);
    EXPECT_EQ(o.writes, Log{W(0xB6FDC8 + (v101 ? 0x2680 : 0), 30000.0f)});
    EXPECT_EQ(o.message, "Change Time up to a Mode of the Free Camera to 30 Sec");

    // Vision lies 0x27C0 further in 1.01, not the usual 0x2680.
    const Addr vision = 0xC402B8 + (v101 ? 0x27C0 : 0);
    // The vision word cycles 0 → 1 → 256 → 0. Any other value, such as 257 or 2, goes back to 0.
    for (auto [from, to] : {std::pair<std::uint16_t, std::uint16_t>{0, 1}, {1, 256}, {256, 0},
                            {257, 0}, {2, 0}}) {
      SCOPED_TRACE(from);
      poke(vision, from);
      o = press(312);
      EXPECT_EQ(o.writes, Log{W(vision, to)});
      EXPECT_EQ(o.message, "Toggle Night/Thermal Vision");
    }

    infofrm->row(342).spin().setValue(123456);
    o = press(342);
    // The moon size is written as a plain int, taken unchanged from the spin. Its 1.01 offset is
    // 0x23C8.
    EXPECT_EQ(o.writes, Log{W(0x8D4B60 + (v101 ? 0x23C8 : 0), std::int32_t{123456})});
    EXPECT_EQ(o.message, "Change Moon Size on 123456");
  }
}

// --- "... is Everywhere" and the recruits ----------------------------------------------------------------

TEST_F(MiscRows, PedestrianModelsGoIntoTheCheatsCodeBeforeItIsTyped) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startGame(v101);
    // The cheat's code sites move by 0x80 in 1.01.
    const Addr ofs = v101 ? 0x80 : 0;
    struct Models {
      int spins[3];
      std::int32_t written[3];
    } const cases[] = {{{0, 7, 0}, {82, 7, 84}},
                       {{6, 288, 1}, {82, 288, 84}},
                       {{100, 5, 200}, {100, 83, 200}}};
    // Spins below a threshold give way to the row's own models 82, 83 and 84. In these cases 0, 1,
    // 5 and 6 are replaced, while 7, 100, 200 and 288 are kept.
    for (const Models& m : cases) {
      infofrm->charSpin1->setValue(m.spins[0]);
      infofrm->charSpin2->setValue(m.spins[1]);
      infofrm->charSpin3->setValue(m.spins[2]);
      // Row 82 is bound to F9, so holding the key fires the row on the next 15 ms tick.
      bind(82, makeHotkey(dik::F9, dik::F9));
      down({dik::F9});
      wait(15);
      EXPECT_EQ(cheatStr, "BLUESUEDESHOES");
      const Outcome o = outcome(log());
      // The three model sites lie eight bytes apart, and they are written before the cheat text is
      // typed.
      EXPECT_EQ(o.writes, (Log{W(0x439209 + ofs, m.written[0]), W(0x439211 + ofs, m.written[1]),
                               W(0x439219 + ofs, m.written[2])}));
      EXPECT_FALSE(o.shown);
      EXPECT_TRUE(mainfrm->Timer2.enabled());  // the code is typed once the key is up
      up({dik::F9});
      // After the key is released, 30 ms is enough for Timer2 to type the code and stop.
      wait(30);
      EXPECT_FALSE(mainfrm->Timer2.enabled());
      // Drains the log so the next case's outcome starts empty.
      log();
    }
  }
}

TEST_F(MiscRows, RecruitRowsSwitchTheirToggleAndNameTheirWeapon) {
  struct Row {
    int slot;
    int weapon;
    const char* name;
  } const rows[] = {{89, 22, "Shotgun"}, {90, 31, "Sniper Rifle"}, {91, 0, "Unarmed"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.slot);
    // Each row's combo picks the weapon named in the message. The second press reverses the first.
    infofrm->row(r.slot).combo().setItemIndex(r.weapon);
    Outcome o = press(r.slot);
    EXPECT_EQ(o.message, std::string("Recruit Anyone with ") + r.name + " Enabled");
    o = press(r.slot);
    EXPECT_EQ(o.message, std::string("Recruit Anyone with ") + r.name + " Disabled");
  }
}

// Each recruit row switches its own cheat: its flag byte flips and the other two are cleared,
// and its weapon goes as one byte to its own two weapon sites, the other rows' sites untouched.
// Weapon ids: items 0..18 as they are, 19..36 plus 3, 37..42 plus 4.
TEST_F(MiscRows, RecruitRowsFlipTheirOwnFlagAndWriteTheirOwnWeaponSites) {
  struct Version {
    bool v101;
    Addr flags;      // the first row's flag byte; the others follow
    Addr a[3], b[3];  // the two weapon sites of each row
  } const versions[] = {
      {false, 0x96917C, {0x5E8C5F, 0x5E8C16, 0x5E8C3F}, {0x5E8C68, 0x5E8C1F, 0x5E8C48}},
      {true, 0x96917C + 0x2680, {0x4E0260, 0x4E01AB, 0x4E0214}, {0x4E0273, 0x4E01CA, 0x4E022B}},
  };
  struct Row {
    int slot;
    int item;
    std::uint8_t id;
  } const rows[] = {{89, 22, 25}, {90, 31, 34}, {91, 40, 44}};
  for (const Version& v : versions) {
    startGame(v.v101);
    // The combos of all three rows are set before any press, so a row writing another row's weapon
    // would show up as a wrong id.
    for (const Row& r : rows) infofrm->row(r.slot).combo().setItemIndex(r.item);
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << "row " << rows[k].slot << (v.v101 ? " 1.01" : " 1.0"));
      for (std::size_t j = 0; j < 3; ++j) {
        // Row k's flag starts clear and the other two are set. 0xEE marks every weapon site as
        // untouched.
        poke(v.flags + j, static_cast<std::uint8_t>(j == k ? 0 : 1));
        poke(v.a[j], std::uint8_t{0xEE});
        poke(v.b[j], std::uint8_t{0xEE});
      }
      // Ids from the combo items: 22 → 25 and 31 → 34 (plus 3), 40 → 44 (plus 4).
      Outcome o = press(rows[k].slot);
      EXPECT_TRUE(o.message.ends_with(" Enabled")) << o.message;
      for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(testing::Message() << "the bytes of row " << rows[j].slot);
        // After enabling, only row k's flag is 1. The other two, set to 1 beforehand, are cleared.
        EXPECT_EQ(peek<std::uint8_t>(v.flags + j), j == k ? 1 : 0);
        EXPECT_EQ(peek<std::uint8_t>(v.a[j]), j == k ? rows[k].id : 0xEE);
        EXPECT_EQ(peek<std::uint8_t>(v.b[j]), j == k ? rows[k].id : 0xEE);
      }
      o = press(rows[k].slot);
      EXPECT_TRUE(o.message.ends_with(" Disabled")) << o.message;
      // The second press clears row k's flag again.
      EXPECT_EQ(peek<std::uint8_t>(v.flags + k), 0);
    }
  }
}

}  // namespace
}  // namespace quarnel::test
