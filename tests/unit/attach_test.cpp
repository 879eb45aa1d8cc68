// Attaching the player on a game image: the rider and his offset on foot and in a car, the
// detach whatever became of the last touched entity, the targets refused, the offset's steps
// along the target's axes, the saved offsets under both decimal separators, the fixed camera
// and its handle, and the attach code before and after, in both versions.
#include "dispatcher/attach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "move_fixture.h"
#include "ui/inifile.h"

namespace quarnel::test {
namespace {

class Attach : public MoveTest {
 protected:
  void lastTouchedIs(Addr e) {
    lastTouched = e;
    lastTouchedSig = e ? peek<Addr>(e + entity::matrix.offset) : 0;
  }
  Bytes attachCode() { return bytesAt(gameAddrs.attachCodeAddr, 6); }
  Bytes orig() { return code(origcode::attach); }
  Vec3 pedOffset() { return vec(kPed + ped::attachOffset.offset); }
  std::string saved(const char* key) {
    ui::IniFile ini(settingsFile);
    return ini.readString("Main", key, "");
  }
  void save(const char* x, const char* y, const char* z) {
    ui::IniFile ini(settingsFile);
    ini.writeString("Main", "AttachOffset1", x);
    ini.writeString("Main", "AttachOffset2", y);
    ini.writeString("Main", "AttachOffset3", z);
    ini.updateFile();
  }
};

TEST_F(Attach, OnFootThePedRidesBehindAndAboveAndGetsOffAgain) {
  for (const bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    const Addr c = car();
    lastTouchedIs(c);
    ASSERT_EQ(attachCode(), orig());
    press(267);
    EXPECT_EQ(attachedTo(kPed), c);
    EXPECT_EQ(pedOffset(), kDefaultAttachOffset);
    EXPECT_EQ(attachOfsAddr, kPed + ped::attachOffset.offset);
    EXPECT_EQ(attachedToAddr, kPed + entity::attachedTo.offset);
    EXPECT_EQ(targetFwdXAddr, c + 0x800);
    EXPECT_EQ(targetFwdYAddr, c + 0x810);
    EXPECT_EQ(attachCode(), Bytes(6, 0x90));
    EXPECT_EQ(sim_->openHandles(), 0u);
    poke(kPed + entity::ignoredCollision.offset, Addr{0x55});
    press(267);
    EXPECT_EQ(attachedTo(kPed), 0u);
    EXPECT_EQ(peek<Addr>(kPed + entity::ignoredCollision.offset), 0u);
    EXPECT_EQ(attachCode(), orig());
    EXPECT_EQ(sim_->openHandles(), 0u);
  }
}

TEST_F(Attach, InACarTheCarRidesWithItsOwnOffset) {
  const Addr mine = car(), bus = car(431);
  drive(mine);
  lastTouchedIs(bus);
  press(267);
  EXPECT_EQ(attachedTo(mine), bus);
  EXPECT_EQ(attachedTo(kPed), 0u);
  EXPECT_EQ(vec(mine + entity::attachOffset.offset), kDefaultAttachOffset);
}

// The player gets off whatever became of the entity he last touched.
TEST_F(Attach, AttachUnattachAlwaysGetsOffAndOnlyThenTheTargetIsChecked) {
  const Addr c = car();
  lastTouchedIs(c);
  press(267);
  ASSERT_EQ(attachedTo(kPed), c);
  poke(c + entity::matrix.offset, Addr{0x01390000});  // the game replaced it
  log();
  press(267);
  EXPECT_EQ(attachedTo(kPed), 0u);
  EXPECT_FALSE(has(log(), shown("Last Touched Vehicle/Human is Unloaded!")[3]));
  press(267);  // not attached now: the unloaded target is reported
  EXPECT_TRUE(has(log(), shown("Last Touched Vehicle/Human is Unloaded!")[3]));
  EXPECT_EQ(attachedTo(kPed), 0u);
}

TEST_F(Attach, TargetsThatAreRefused) {
  struct Case {
    const char* what;
    const char* message;  // "" = silence
  };
  const Case cases[] = {
      {"nothing touched", "No Last Touched Vehicle/Human!"},
      {"an object", ""},
      {"the human being carried", ""},
      {"the vehicle he drives", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string what = c.what;
    lastTouchedIs(0);
    if (what == "an object") lastTouchedIs(entityAt(1500, {0, 0, 0}));
    if (what == "the human being carried") {
      const Addr h = human();
      aim(h);
      press(250);
      aim(0);
      ASSERT_TRUE(holding);
      lastTouchedIs(h);
    }
    if (what == "the vehicle he drives") {
      const Addr c2 = car();
      drive(c2);
      lastTouchedIs(c2);
    }
    log();
    press(267);
    const Log lines = log();
    EXPECT_EQ(attachedTo(kPed), 0u);
    EXPECT_EQ(attachCode(), orig());
    if (*c.message) {
      EXPECT_TRUE(has(lines, shown(c.message)[3]));
    }
    if (holding) press(250);
    drive(0);
  }
  // A human is accepted once nobody carries him.
  const Addr h = human();
  lastTouchedIs(h);
  press(267);
  EXPECT_EQ(attachedTo(kPed), h);
}

TEST_F(Attach, MarkAndAttachToMarked) {
  press(276);
  EXPECT_TRUE(has(log(), shown("No Marked Vehicle/Human!")[3]));
  const Addr h = human(), c = car(), obj = entityAt(1500, {0, 0, 0});
  touch(obj);
  press(275);
  EXPECT_EQ(attachMark, 0u);
  EXPECT_EQ(log(), (Log{openLine(), closeLine()}));  // silence
  touch(h);
  press(275);
  EXPECT_TRUE(has(log(), shown("Human is Marked")[3]));
  touch(c);
  press(275);
  EXPECT_TRUE(has(log(), shown("Vehicle is Marked")[3]));
  EXPECT_EQ(attachMark, c);
  EXPECT_EQ(attachMarkSig, c + 0x800);
  press(276);
  EXPECT_EQ(attachedTo(kPed), c);
  press(267);
  poke(c + entity::matrix.offset, Addr{0x01390000});
  press(276);
  EXPECT_TRUE(has(log(), shown("Marked Vehicle/Human is Unloaded!")[3]));
  EXPECT_EQ(attachedTo(kPed), 0u);
}

// The six step rows, each on its axis and in its direction, against the table of the rows.
TEST_F(Attach, OffsetStepsAlongTheTargetsAxes) {
  struct Case {
    int slot;
    Vec3 after;  // from the default (0, -4, 3)
  };
  const float up = 0.3f, down = -0.3f;
  const Case cases[] = {
      {268, {0, static_cast<float>(-4.0 + 0.3), 3}},  // Move Forward: Y up
      {269, {0, static_cast<float>(-4.0 - 0.3), 3}},  // Move Back: Y down
      {270, {down, -4, 3}},                           // Move to the Left: X down
      {271, {up, -4, 3}},                             // Move to the Right: X up
      {272, {0, -4, static_cast<float>(3.0 - 0.3)}},  // Move Down: Z down
      {273, {0, -4, static_cast<float>(3.0 + 0.3)}},  // Move Up: Z up
  };
  lastTouchedIs(car());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    press(267);  // on, at the default
    ASSERT_EQ(pedOffset(), kDefaultAttachOffset);
    press(c.slot);
    EXPECT_EQ(pedOffset(), c.after);
    EXPECT_EQ(sim_->openHandles(), 0u);
    press(267);  // off
  }
}

TEST_F(Attach, OffsetIsWrittenOnlyWhileThePlayerRides) {
  lastTouchedIs(car());
  press(267);
  press(267);
  const Vec3 before = pedOffset();
  log();
  press(273);
  EXPECT_EQ(pedOffset(), before);
  EXPECT_EQ(log(), (Log{openLine(), closeLine(), "sleep 100"}));
  SetAttachOffset(kWholeOffset, false, 9, 9, 9);
  EXPECT_EQ(pedOffset(), before);
}

// Each step is one act and its pause of 100 ms: held for a second, about nine.
TEST_F(Attach, MoveUpHeldStepsOncePerPause) {
  lastTouchedIs(car());
  press(267);
  bind(273, makeHotkey(dik::F6, dik::F6));
  log();
  down({dik::F6});
  wait(1000);
  up({dik::F6});
  wait(30);
  const auto steps = std::ranges::count(log(), std::string("sleep 100"));
  EXPECT_GE(steps, 8);
  float z = 3.0f;
  for (int i = 0; i < steps; ++i) z = steppedOffset(z, true);
  EXPECT_EQ(pedOffset().z, z);
}

// Saved with a decimal comma, loaded under a point, and the other way round.
TEST_F(Attach, SavedOffsetsRoundTripUnderBothSeparators) {
  for (const char sep : {',', '.'}) {
    SCOPED_TRACE(sep);
    sim_->setDecimalSeparator(sep);
    lastTouchedIs(car());
    press(267);
    poke(kPed + ped::attachOffset.offset, Vec3{1.5f, -4, 3});
    press(376);
    EXPECT_TRUE(has(log(), shown("Save Offsets")[3]));
    EXPECT_EQ(saved("AttachOffset1"), sep == ',' ? "1,5" : "1.5");
    EXPECT_EQ(saved("AttachOffset2"), "-4");
    EXPECT_EQ(saved("AttachOffset3"), "3");
    sim_->setDecimalSeparator(sep == ',' ? '.' : ',');
    poke(kPed + ped::attachOffset.offset, Vec3{0, 0, 0});
    press(377);
    EXPECT_TRUE(has(log(), shown("Load Offsets")[3]));
    EXPECT_EQ(pedOffset(), (Vec3{1.5f, -4, 3}));
    press(267);
  }
}

TEST_F(Attach, SaveAndLoadNeedTheRideAndLoadNeedsThreeNumbers) {
  press(376);
  EXPECT_TRUE(has(log(), shown("Not Attached")[3]));
  press(377);
  EXPECT_TRUE(has(log(), shown("Not Attached")[3]));
  lastTouchedIs(car());
  press(267);
  // A point's Y empty: the message and nothing else, before it or after it.
  save("1", "", "3");
  log();
  press(377);
  const Log message = shown("No Saved Offsets");
  Log writes;
  for (const std::string& line : log())
    if (line.starts_with("write ")) writes.push_back(line);
  EXPECT_EQ(writes, (Log{message[1], message[2], message[3]}));
  EXPECT_EQ(pedOffset(), kDefaultAttachOffset);
  save("1", "abc", "3");
  press(377);
  EXPECT_TRUE(has(log(), shown(kInvalidOffsetsText)[3]));
  EXPECT_EQ(pedOffset(), kDefaultAttachOffset);
}

// With "Load Offsets on Attach": the saved offset, the default when one is missing, and the
// default with a word when one is no number; the ride goes on in every case.
TEST_F(Attach, OffsetsLoadedOnAttach) {
  infofrm->loadonattachCheck->setChecked(true);
  struct Case {
    const char *x, *y, *z;
    Vec3 offset;
    bool invalid;
  };
  const Case cases[] = {
      {"2.5", "-6", "1,25", {2.5f, -6, 1.25f}, false},
      {"2.5", "", "1", kDefaultAttachOffset, false},
      {"2.5", "x", "1", kDefaultAttachOffset, true},
  };
  lastTouchedIs(car());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    save(c.x, c.y, c.z);
    log();
    press(267);
    EXPECT_NE(attachedTo(kPed), 0u);
    EXPECT_EQ(pedOffset(), c.offset);
    EXPECT_EQ(has(log(), shown(kInvalidOffsetsText)[3]), c.invalid);
    press(267);
  }
}

// A saved value is an offset only when a Single holds it. Beyond that range, in any of the
// three values, "Load Offsets" writes nothing and says so, and an attach with "Load Offsets on
// Attach" rides at the default offset and says so; the largest Singles still load.
TEST_F(Attach, SavedOffsetBeyondASingleIsInvalidOnBothPaths) {
  struct Case {
    const char* value;
    bool invalid;
  };
  const Case cases[] = {{"1e39", true}, {"-1e39", true}, {"3.4e38", false}, {"-3.4e38", false}};
  const Vec3 before{7, 8, 9};
  lastTouchedIs(car());
  for (const Case& c : cases) {
    for (int axis = 0; axis < 3; ++axis) {
      SCOPED_TRACE(std::string(c.value) + " in AttachOffset" + std::to_string(axis + 1));
      std::string texts[3] = {"1", "2", "3"};
      texts[axis] = c.value;
      save(texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
      Vec3 loaded{1, 2, 3};
      (axis == 0 ? loaded.x : axis == 1 ? loaded.y : loaded.z) =
          static_cast<float>(std::stod(c.value));

      infofrm->loadonattachCheck->setChecked(false);
      press(267);
      poke(kPed + ped::attachOffset.offset, before);
      log();
      press(377);
      Log events = log();
      EXPECT_EQ(has(events, shown(kInvalidOffsetsText)[3]), c.invalid);
      EXPECT_EQ(has(events, shown("Load Offsets")[3]), !c.invalid);
      EXPECT_EQ(pedOffset(), c.invalid ? before : loaded);
      press(267);

      infofrm->loadonattachCheck->setChecked(true);
      log();
      press(267);
      events = log();
      EXPECT_NE(attachedTo(kPed), 0u);
      EXPECT_EQ(has(events, shown(kInvalidOffsetsText)[3]), c.invalid);
      EXPECT_EQ(pedOffset(), c.invalid ? kDefaultAttachOffset : loaded);
      press(267);
    }
  }
}

// --- The fixed camera -----------------------------------------------------------------------

TEST_F(Attach, FixedCameraFollowsTheTargetUntilThePlayerGetsOff) {
  const Addr c = car();
  lastTouchedIs(c);
  press(274);  // not attached: nothing, handle closed
  EXPECT_FALSE(fixCam);
  EXPECT_EQ(sim_->openHandles(), 0u);
  press(267);
  poke(gameAddrs.camHeadingAddr, 0.5f);
  press(274);
  EXPECT_TRUE(fixCam);
  EXPECT_TRUE(mainfrm->Timer11.enabled());
  EXPECT_EQ(fixCamAngle, fixedCameraAngle(1.0f, 0.0f, 0.5f));
  EXPECT_EQ(sim_->openHandles(), 1u);
  // The target turns a quarter: the camera turns with it.
  poke(c + 0x800 + matrix::right.offset, Vec3{0, 1, 0});
  poke(c + 0x800 + matrix::forward.offset, Vec3{-1, 0, 0});
  wait(15);
  EXPECT_EQ(peek<float>(gameAddrs.camHeadingAddr), fixedCameraHeading(0.0f, -1.0f, fixCamAngle));
  // The game lets him go: the next tick ends it silently.
  poke(kPed + entity::attachedTo.offset, Addr{0});
  log();
  wait(15);
  EXPECT_FALSE(fixCam);
  EXPECT_FALSE(mainfrm->Timer11.enabled());
  EXPECT_EQ(log(), Log{closeLine()});
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(Attach, FixedCameraEndsByItsRowTheGameGoneOrAnotherVersion) {
  for (int ending = 0; ending < 3; ++ending) {
    SCOPED_TRACE(ending);
    startGame(false);
    lastTouchedIs(car());
    press(267);
    press(274);
    ASSERT_TRUE(fixCam);
    if (ending == 0) {
      press(274);
      EXPECT_TRUE(has(log(), shown("Fix the Camera Disabled")[3]));
    } else if (ending == 1) {
      sim_->stopGame();
      wait(15);
    } else {
      ChangeVersion(true);
      wait(15);
      ChangeVersion(false);
    }
    EXPECT_FALSE(fixCam);
    EXPECT_FALSE(attachProc);
    EXPECT_EQ(sim_->openHandles(), 0u);
    if (ending != 1) press(267);
  }
}

TEST_F(Attach, InAnAttachedCarTheCameraStaysFree) {
  const Addr mine = car();
  drive(mine);
  lastTouchedIs(car());
  press(267);
  ASSERT_NE(attachedTo(mine), 0u);
  press(274);
  EXPECT_FALSE(fixCam);
  EXPECT_EQ(sim_->openHandles(), 0u);
}

}  // namespace
}  // namespace quarnel::test
