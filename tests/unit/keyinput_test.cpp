/*
 * Tests the hotkey polling on the simulated platform: which keys and mouse buttons make a binding
 * fire, how getbyte splits a binding, and how the keyboard-only poll, the release wait and the
 * trainer hotkey read keyState. It also covers a device lost for one tick or for several, and a
 * failed input creation. Each test sets keys and buttons on the simulator, calls PollInput,
 * PollKeys or PollRelease, then reads GetKS2, GetKS, keyState, lastKey or diResult. SetUp resets
 * hotkeys to defHotkeys and lastKey to zero, so no test sees another's bindings.
 */
#include "main/keyinput.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "info/hotkeys.h"
#include "sim_fixture.h"

namespace quarnel {
namespace {

using namespace dik;

class KeyInputTest : public ::test::SimTest<> {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    // Every poll in these tests needs the input created first; InitFailureIsReported covers the
    // case where creation fails.
    ASSERT_TRUE(InitDirectInput(0));
    hotkeys = defHotkeys;
    lastKey = 0;
  }
  void press(std::initializer_list<std::uint8_t> keys) {
    for (auto k : keys) sim_->setKey(k, true);
  }

};

// Any slot works; each test writes its own binding into it before polling.
constexpr std::uint16_t kSlot = 5;

// mouseButtons holds button indices, 0 for the left one; fires is the expected GetKS2 result for
// the slot.
struct BindingCase {
  const char* what;
  THotkey binding;
  std::vector<std::uint8_t> keys;
  std::vector<int> mouseButtons;
  bool fires;
};

// A binding with equal bytes is a key alone and fails with any Shift, Ctrl or Alt of either side
// held. A specific first key such as LControl is not met by RControl, but other modifiers may be
// held too. The pseudo codes kcCtrl, kcShift and kcAlt accept either side. A pseudo code or a
// modifier bound alone never fires.
const BindingCase kBindingCases[] = {
    // A key alone: no Shift, Ctrl or Alt of either side may be held.
    {"F11 alone", makeHotkey(F11, F11), {F11}, {}, true},
    {"F11 alone, not pressed", makeHotkey(F11, F11), {}, {}, false},
    {"F11 alone with left Shift", makeHotkey(F11, F11), {F11, LShift}, {}, false},
    {"F11 alone with right Shift", makeHotkey(F11, F11), {F11, RShift}, {}, false},
    {"F11 alone with left Ctrl", makeHotkey(F11, F11), {F11, LControl}, {}, false},
    {"F11 alone with right Ctrl", makeHotkey(F11, F11), {F11, RControl}, {}, false},
    {"F11 alone with left Alt", makeHotkey(F11, F11), {F11, LMenu}, {}, false},
    {"F11 alone with right Alt", makeHotkey(F11, F11), {F11, RMenu}, {}, false},
    {"F11 alone with an unrelated key", makeHotkey(F11, F11), {F11, A, Tab}, {}, true},
    // A specific first key.
    {"LCTRL + 1", makeHotkey(LControl, K1), {LControl, K1}, {}, true},
    {"LCTRL + 1 with the right Ctrl", makeHotkey(LControl, K1), {RControl, K1}, {}, false},
    {"LCTRL + 1 with other modifiers held", makeHotkey(LControl, K1),
     {LControl, K1, LShift, RMenu}, {}, true},
    {"LCTRL + 1 without the 1", makeHotkey(LControl, K1), {LControl}, {}, false},
    {"LCTRL + 1 without the Ctrl", makeHotkey(LControl, K1), {K1}, {}, false},
    // Either side.
    {"CTRL + A, left", makeHotkey(kcCtrl, A), {LControl, A}, {}, true},
    {"CTRL + A, right", makeHotkey(kcCtrl, A), {RControl, A}, {}, true},
    {"CTRL + A, A alone", makeHotkey(kcCtrl, A), {A}, {}, false},
    {"CTRL + A, with Shift", makeHotkey(kcCtrl, A), {LShift, A}, {}, false},
    {"SHIFT + A, left", makeHotkey(kcShift, A), {LShift, A}, {}, true},
    {"SHIFT + A, right", makeHotkey(kcShift, A), {RShift, A}, {}, true},
    {"ALT + A, left", makeHotkey(kcAlt, A), {LMenu, A}, {}, true},
    {"ALT + A, right", makeHotkey(kcAlt, A), {RMenu, A}, {}, true},
    {"ALT + A, with Ctrl", makeHotkey(kcAlt, A), {RControl, A}, {}, false},
    // Tab as first key.
    {"TAB + Q", makeHotkey(Tab, Q), {Tab, Q}, {}, true},
    {"TAB + Q, Q alone", makeHotkey(Tab, Q), {Q}, {}, false},
    {"TAB + Q, Tab alone", makeHotkey(Tab, Q), {Tab}, {}, false},
    // Mouse buttons as main keys, after the full poll.
    {"LMB alone", makeHotkey(kcLMB, kcLMB), {}, {0}, true},
    {"LMB alone with Shift", makeHotkey(kcLMB, kcLMB), {LShift}, {0}, false},
    {"LMB alone, right button", makeHotkey(kcLMB, kcLMB), {}, {1}, false},
    {"CTRL + RMB", makeHotkey(kcCtrl, kcRMB), {RControl}, {1}, true},
    {"CTRL + RMB without Ctrl", makeHotkey(kcCtrl, kcRMB), {}, {1}, false},
    {"MMB alone", makeHotkey(kcMMB, kcMMB), {}, {2}, true},
    {"fourth button is no key", makeHotkey(kcMMB, kcMMB), {}, {3}, false},
    // Never firing.
    {"unassigned", kUnassigned, {F11, A, K1, Tab, Space}, {0, 1, 2}, false},
    {"pseudo code alone", makeHotkey(kcShift, kcShift), {LShift}, {}, false},
    {"a modifier alone", makeHotkey(LControl, LControl), {LControl}, {}, false},
};

TEST_F(KeyInputTest, BindingsFireOnlyByTheRule) {
  for (const BindingCase& c : kBindingCases) {
    // Every case starts from all 256 keys and 8 buttons up, so none inherits the keys of the case
    // before.
    for (int k = 0; k < 256; ++k) sim_->setKey(static_cast<std::uint8_t>(k), false);
    for (int b = 0; b < 8; ++b) sim_->setMouseButton(b, false);
    for (auto k : c.keys) sim_->setKey(k, true);
    for (int b : c.mouseButtons) sim_->setMouseButton(b, true);
    hotkeys[kSlot] = c.binding;
    // 0x77 is a marker: it survives when nothing fires, and a firing binding replaces it with its
    // main key.
    lastKey = 0x77;
    PollInput();
    EXPECT_EQ(GetKS2(kSlot), c.fires) << c.what;
    EXPECT_EQ(lastKey, c.fires ? mainKeyOf(c.binding) : 0x77) << c.what;
  }
}

TEST_F(KeyInputTest, GetbyteSplitsTheBinding) {
  // The high byte 0x9D is the first key and the low byte 0x37 the main key; getbyte(slot, true)
  // gives the high one.
  hotkeys[kSlot] = 0x9D37;
  EXPECT_EQ(getbyte(kSlot, true), 0x9D);
  EXPECT_EQ(getbyte(kSlot, false), 0x37);
}

TEST_F(KeyInputTest, UnassignedSlotNeverFiresWithEveryKeyButTheModifiersDown) {
  // The loop stops at 254, so key 255 stays up; with the six modifiers released, the binding
  // itself is the only thing that could stop it firing.
  for (int k = 0; k < 255; ++k) sim_->setKey(static_cast<std::uint8_t>(k), true);
  for (std::uint8_t m : {LShift, RShift, LControl, RControl, LMenu, RMenu}) sim_->setKey(m, false);
  for (int b = 0; b < 8; ++b) sim_->setMouseButton(b, true);
  hotkeys[kSlot] = kUnassigned;
  PollInput();
  EXPECT_FALSE(GetKS2(kSlot));
}

TEST_F(KeyInputTest, KeyboardPollClearsTheMouseEntriesAndTheReleaseWaitReadsThem) {
  hotkeys[kSlot] = makeHotkey(kcLMB, kcLMB);
  sim_->setMouseButton(0, true);
  sim_->moveMouse(5, -3, 120);
  PollInput();
  // The full poll writes a held left button into keyState at kcLMB as 0x80, beside the keyboard
  // entries, and copies the mouse movement into mouseState.
  EXPECT_EQ(keyState[kcLMB], 0x80);
  EXPECT_EQ(mouseState.x, 5);
  EXPECT_EQ(mouseState.y, -3);
  EXPECT_EQ(mouseState.z, 120);
  ASSERT_TRUE(GetKS2(kSlot));

  PollKeys();  // the keyboard alone: the button reads as up
  // PollKeys reads only the keyboard and leaves the mouse entries at zero, so a mouse binding
  // stops firing until the next full poll.
  EXPECT_EQ(keyState[kcLMB], 0);
  EXPECT_FALSE(GetKS2(kSlot));

  // The release wait reads the buttons too: it waits for the button like for a key.
  EXPECT_FALSE(PollRelease());
  // PollRelease reads the buttons again: kcLMB is back to 0x80 and the wait goes on while it is
  // held.
  EXPECT_EQ(keyState[kcLMB], 0x80);
  sim_->setMouseButton(0, false);
  EXPECT_TRUE(PollRelease());
}

TEST_F(KeyInputTest, ReleaseWaitEndsWhenTheMainKeyGoesUp) {
  hotkeys[kSlot] = makeHotkey(LControl, K1);
  press({LControl, K1});
  PollInput();
  ASSERT_TRUE(GetKS2(kSlot));
  EXPECT_FALSE(PollRelease());
  sim_->setKey(LControl, false);  // the first key does not matter
  EXPECT_FALSE(PollRelease());
  sim_->setKey(K1, false);
  EXPECT_TRUE(PollRelease());
}

TEST_F(KeyInputTest, TrainerHotkeyNeedsItsRowEnabledAndReadsTheLastPoll) {
  hotkeys[kTrainerToggleSlot] = makeHotkey(RControl, F10);
  press({RControl, F10});
  PollInput();
  // The marker shows that a disabled row returns before testing the binding at all.
  lastKey = 0x77;
  EXPECT_FALSE(TrainerHotkeyFires(false));
  EXPECT_EQ(lastKey, 0x77);  // a disabled row does not even test the binding
  EXPECT_TRUE(TrainerHotkeyFires(true));
  EXPECT_EQ(lastKey, F10);
  sim_->setKey(F10, false);
  // TrainerHotkeyFires reads keyState as the last poll left it, so the released F10 counts only
  // after PollKeys.
  EXPECT_TRUE(TrainerHotkeyFires(true));  // no poll of its own: the old state still holds
  PollKeys();
  EXPECT_FALSE(TrainerHotkeyFires(true));
}

TEST_F(KeyInputTest, LostKeyboardLeavesOneTickAllUp) {
  press({F11, LShift});
  PollKeys();
  ASSERT_TRUE(GetKS(F11));
  // The next read fails once; that tick must leave every entry zero, and the tick after reads
  // normally again, kcShift included.
  sim_->loseInputOnce();
  PollKeys();
  for (int k = 0; k < 256; ++k) ASSERT_EQ(keyState[k], 0) << k;
  PollKeys();
  EXPECT_TRUE(GetKS(F11));
  EXPECT_TRUE(GetKS(kcShift));
}

TEST_F(KeyInputTest, InitFailureIsReported) {
  // A second simulated platform whose input creation fails; the fixture's own platform is
  // installed back so later tests poll sim_.
  sim::SimPlatform other(dir_.string());
  other.failInputCreation();
  plat::install(other.platform());
  EXPECT_FALSE(InitDirectInput(0));
  plat::install(sim_->platform());
}

// A device that stays lost: every read and every acquisition fails, until it comes back.
class LostInput : public plat::Input {
 public:
  // lost drives every read and acquire result; the two counters count acquire calls only.
  bool lost = true;
  int keyboardAcquires = 0, mouseAcquires = 0;
  // A failed keyboard read writes this into state[A], so the all-zero check of keyState shows the
  // poll throws away what a failed read leaves.
  std::uint8_t garbage = 0xFF;

  bool init(plat::WindowId) override { return true; }
  bool keyboardCreated() const override { return true; }
  std::int32_t readKeyboard(std::uint8_t (&state)[256]) override {
    if (lost) {
      state[A] = garbage;  // a failing read may leave anything behind
      return plat::kDiErrInputLost;
    }
    state[F11] = 0x80;
    return plat::kDiOk;
  }
  std::int32_t acquireKeyboard() override {
    ++keyboardAcquires;
    return lost ? plat::kDiErrInputLost : plat::kDiOk;
  }
  std::int32_t readMouse(plat::MouseState& state) override {
    if (lost) return plat::kDiErrInputLost;
    state.buttons[0] = 0x80;
    return plat::kDiOk;
  }
  std::int32_t acquireMouse() override {
    ++mouseAcquires;
    return lost ? plat::kDiErrInputLost : plat::kDiOk;
  }
  void release() override {}
};

// A device that stays lost is acquired once per tick, so the tick (and the GUI thread that
// runs every timer) goes on; input resumes at the first tick that reads again.
TEST_F(KeyInputTest, StillLostDeviceIsAcquiredOncePerTick) {
  // Only the input is replaced, on a copy of the simulator's platform, so files and windows stay
  // simulated.
  LostInput input;
  plat::Platform p = sim_->platform();
  p.input = &input;
  plat::install(p);

  for (int tick = 1; tick <= 3; ++tick) {
    PollInput();
    EXPECT_EQ(input.keyboardAcquires, tick);
    EXPECT_EQ(input.mouseAcquires, tick);
    EXPECT_EQ(diResult, plat::kDiErrInputLost);
    for (int k = 0; k < 256; ++k) ASSERT_EQ(keyState[k], 0) << k;
  }

  input.lost = false;
  PollInput();
  // Once the device is back the read succeeds with no further acquire, so the count stays at 3,
  // while the mouse read returns the held left button.
  EXPECT_EQ(input.keyboardAcquires, 3);
  EXPECT_EQ(diResult, plat::kDiOk);
  EXPECT_TRUE(GetKS(F11));
  EXPECT_EQ(keyState[kcLMB], 0x80);
  // Puts the simulator's own input back for the later tests.
  plat::install(sim_->platform());
}

}  // namespace
}  // namespace quarnel
