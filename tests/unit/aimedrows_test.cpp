// The aimed-human rows: every row on an aimed human and with nobody aimed at (the player for
// the "[*]" rows, nothing for the others), its writes at the fields' widths and its message,
// in both versions; the limits of the additions, the rotation's wrap, the walk cycles, the
// Mega-Human with its protection frame, and the stability the continuous effects hold.
#include "dispatcher/rows/aimedrows.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "dispatcher/effects.h"
#include "worldrows_fixture.h"

namespace quarnel::test {
namespace {

// Offsets of the ped's fields, transcribed from the field table.
constexpr Addr kModel = 0x22, kProofs = 0x42, kMass = 0x8C, kTurnMass = 0x90, kFlags2 = 0x46E,
               kFlags = 0x46F, kWalk = 0x4D4, kState = 0x530, kHealth = 0x540, kArmour = 0x548,
               kHeading = 0x558, kHeading2 = 0x55C, kCurSlot = 0x718, kAccuracy = 0x71A,
               kSkill = 0x72C, kFight = 0x72D, kTraces = 0x750, kMoney = 0x756;
// Each weapon slot is a 0x1C-byte record starting at 0x5A0; the clip count sits 8 bytes into it
// and the total 12 bytes in, so slot 3 gives a clip at 0x5FC and a total at 0x600.
constexpr Addr clipOf(int slot) { return 0x5A0 + 0x1C * slot + 8; }
constexpr Addr totalOf(int slot) { return 0x5A0 + 0x1C * slot + 12; }

// Fixture for the aimed-human rows. The using-declaration makes poke public, because the case
// lambdas only receive an AimedRows& and could not reach a protected member through it.
class AimedRows : public WorldRowsTest {
 public:
  using WorldRowsTest::poke;

 protected:
  // Both peds start on foot (state 1) with mass 70 and turn mass 100. These are the same numbers
  // the default-mass rows write, so the mass cases can tell a change from a return to the default.
  void SetUp() override {
    WorldRowsTest::SetUp();
    for (Addr p : {kPlayer, kHuman}) {
      poke(p + kState, std::uint8_t{1});
      poke(p + kMass, 70.0f);
      poke(p + kTurnMass, 100.0f);
    }
  }
};

// One case: the row pressed with a human aimed at or not, the game prepared, the writes (each
// a line built for the ped written: the human, the player) and the message.
struct Case {
  // Name shown by SCOPED_TRACE together with the version, so a failing case can be told apart from
  // the others.
  const char* what;
  // Row number handed to press.
  int slot;
  // Whether a human is aimed at; it also chooses whose address the expected writes are built for.
  bool aimed;
  // Runs after aiming is set and before the press, so it can overwrite the reset fields and the
  // spins.
  std::function<void(AimedRows&)> prepare;
  // Builds the expected log for the ped the row should act on. It also takes the per-version code
  // address that only the player's walk rows write.
  std::function<Log(Addr ped, Addr walkCode)> writes;
  const char* message;  // "" = none
};

// Free helper so the case table, which has no fixture instance, can build the same write lines the
// fixture logs.
template <class T>
std::string at(Addr a, T v) {
  return WorldRowsTest::W(a, v);
}

// The table is rebuilt on every call, and the test calls it once per version.
std::vector<Case> cases() {
  using T = AimedRows;
  // nothing expects no write at all; none leaves the game exactly as the loop prepared it.
  const auto nothing = [](Addr, Addr) { return Log{}; };
  const auto none = [](T&) {};
  return {
      {"kill", 152, true, none, [](Addr p, Addr) { return Log{at(p + kHealth, 0.0f)}; },
       "Kill Human in Aim"},
      {"kill with disappearance", 152, true, [](T&) { infofrm->killCheck->setChecked(true); },
       [](Addr p, Addr) { return Log{at(p + kState, std::uint8_t{55})}; }, "Kill Human in Aim"},
      {"kill with nobody aimed at", 152, false, none, nothing, ""},
      {"health and armour", 153, true,
       [](T& t) {
         // Health 100 + 1000 gives 1100. Armour 50 - 60 would be -10, which is held at 0.
         t.poke(T::kHuman + kHealth, 100.0f);
         t.poke(T::kHuman + kArmour, 50.0f);
         infofrm->row(153).spin(0).setValue(1000);
         infofrm->row(153).spin(1).setValue(-60);
       },
       [](Addr p, Addr) { return Log{at(p + kHealth, 1100.0f), at(p + kArmour, 0.0f)}; },
       "Add 1000 Health and -60 Armor to Aimed Human"},
      {"health never below 0, never above 2^31", 153, true,
       [](T& t) {
         // Health 100 - 999999999 is held at 0. Armour 1.2e9 + 999999999 is about 2.2e9, which is
         // held at 2^31 = 2147483648.
         t.poke(T::kHuman + kHealth, 100.0f);
         t.poke(T::kHuman + kArmour, 1.2e9f);
         infofrm->row(153).spin(0).setValue(-999999999);
         infofrm->row(153).spin(1).setValue(999999999);
       },
       [](Addr p, Addr) { return Log{at(p + kHealth, 0.0f), at(p + kArmour, 2147483648.0f)}; },
       "Add -999999999 Health and 999999999 Armor to Aimed Human"},
      {"health with nobody aimed at", 153, false, none, nothing, ""},
      {"money", 189, true,
       [](T& t) {
         // 200 + 100 gives 300, well inside the range.
         t.poke(T::kHuman + kMoney, std::uint32_t{200});
         infofrm->row(189).spin().setValue(100);
       },
       [](Addr p, Addr) { return Log{at(p + kMoney, std::uint32_t{300})}; },
       "Add 100 Money to Aimed Human"},
      {"money up to 51720", 189, true,
       [](T& t) {
         // 51000 + 1000 is 52000, which is cut to the ceiling of 51720.
         t.poke(T::kHuman + kMoney, std::uint32_t{51000});
         infofrm->row(189).spin().setValue(1000);
       },
       [](Addr p, Addr) { return Log{at(p + kMoney, std::uint32_t{51720})}; },
       "Add 1000 Money to Aimed Human"},
      {"money above 51720 is not lowered", 189, true,
       [](T& t) {
         // A balance already above the ceiling keeps its value; the row still writes it back
         // unchanged.
         t.poke(T::kHuman + kMoney, std::uint32_t{60000});
         infofrm->row(189).spin().setValue(0);
       },
       [](Addr p, Addr) { return Log{at(p + kMoney, std::uint32_t{60000})}; },
       "Add 0 Money to Aimed Human"},
      {"money down to 0", 189, true,
       [](T& t) {
         // 300 - 500 would be -200 on an unsigned field, so it must stop at 0 instead of wrapping.
         t.poke(T::kHuman + kMoney, std::uint32_t{300});
         infofrm->row(189).spin().setValue(-500);
       },
       [](Addr p, Addr) { return Log{at(p + kMoney, std::uint32_t{0})}; },
       "Add -500 Money to Aimed Human"},
      {"money typed past the range", 189, true,
       [](T& t) {
         // Typed text beyond the spin's range ends up as 51720 in both the write and the message,
         // so the spin limit governs the amount added.
         t.poke(T::kHuman + kMoney, std::uint32_t{0});
         infofrm->row(189).spin().setText("90000");
       },
       [](Addr p, Addr) { return Log{at(p + kMoney, std::uint32_t{51720})}; },
       "Add 51720 Money to Aimed Human"},
      {"accuracy", 190, true, [](T&) { infofrm->row(190).spin().setValue(40); },
       [](Addr p, Addr) { return Log{at(p + kAccuracy, std::int32_t{40})}; },
       "Set Weapon Accuracy Aimed Human to 40"},
      {"accuracy typed past 100", 190, true, [](T&) { infofrm->row(190).spin().setText("150"); },
       [](Addr p, Addr) { return Log{at(p + kAccuracy, std::int32_t{100})}; },
       "Set Weapon Accuracy Aimed Human to 100"},
      {"accuracy with nobody aimed at", 190, false, none, nothing, ""},
      {"ammunition", 211, true,
       [](T& t) {
         // The total 17 + 100 gives 117, and the clip of the current slot is set to that same new
         // total.
         t.poke(T::kHuman + kCurSlot, std::uint8_t{3});
         t.poke(T::kHuman + totalOf(3), std::int32_t{17});
         infofrm->row(211).spin().setValue(100);
       },
       [](Addr p, Addr) {
         return Log{at(p + clipOf(3), std::int32_t{117}), at(p + totalOf(3), std::int32_t{117})};
       },
       "Add 100 Ammo to Aimed Human"},
      {"ammunition 0 fills the clip", 211, true,
       [](T& t) {
         // Adding 0 still writes both fields, which fills the clip up to the total of 90.
         t.poke(T::kHuman + kCurSlot, std::uint8_t{5});
         t.poke(T::kHuman + totalOf(5), std::int32_t{90});
         infofrm->row(211).spin().setValue(0);
       },
       [](Addr p, Addr) {
         return Log{at(p + clipOf(5), std::int32_t{90}), at(p + totalOf(5), std::int32_t{90})};
       },
       "Add 0 Ammo to Aimed Human"},
      {"ammunition up to the top", 211, true,
       [](T& t) {
         // 2147483600 + 99999999 would overflow int32, so the sum must be held at 2147483647.
         t.poke(T::kHuman + kCurSlot, std::uint8_t{9});
         t.poke(T::kHuman + totalOf(9), std::int32_t{2147483600});
         infofrm->row(211).spin().setValue(99999999);
       },
       [](Addr p, Addr) {
         return Log{at(p + clipOf(9), std::int32_t{2147483647}),
                    at(p + totalOf(9), std::int32_t{2147483647})};
       },
       "Add 99999999 Ammo to Aimed Human"},
      {"ammunition down to 0", 211, true,
       [](T& t) {
         // 40 - 500 is held at 0 for both the clip and the total.
         t.poke(T::kHuman + kCurSlot, std::uint8_t{2});
         t.poke(T::kHuman + totalOf(2), std::int32_t{40});
         infofrm->row(211).spin().setValue(-500);
       },
       [](Addr p, Addr) {
         return Log{at(p + clipOf(2), std::int32_t{0}), at(p + totalOf(2), std::int32_t{0})};
       },
       "Add -500 Ammo to Aimed Human"},
      {"ammunition for a melee weapon", 211, true,
       [](T& t) { t.poke(T::kHuman + kCurSlot, std::uint8_t{1}); }, nothing, ""},
      {"ammunition for a slot past the thirteen", 211, true,
       [](T& t) { t.poke(T::kHuman + kCurSlot, std::uint8_t{40}); }, nothing, ""},
      {"more mass on the player", 226, false, [](T&) { infofrm->row(226).spin().setValue(100); },
       [](Addr p, Addr) { return Log{at(p + kMass, 140.0f), at(p + kTurnMass, 200.0f)}; },
       "Increase Mass"},
      {"more mass on the aimed human", 226, true,
       [](T&) { infofrm->row(226).spin().setValue(100); },
       [](Addr p, Addr) { return Log{at(p + kMass, 140.0f), at(p + kTurnMass, 200.0f)}; },
       "Increase Mass on Aimed Human"},
      {"more mass up to its ceiling", 226, false,
       [](T& t) {
         // The expectations fit mass growing by 0.7 per spin unit and turn mass by 1. Here
         // 999999000 + 699999.3 passes 1e9 and is held there, while turn mass 100 + 999999 gives
         // 1000099.
         t.poke(T::kPlayer + kMass, 999999000.0f);
         infofrm->row(226).spin().setValue(999999);
       },
       [](Addr p, Addr) { return Log{at(p + kMass, 1e9f), at(p + kTurnMass, 1000099.0f)}; },
       "Increase Mass"},
      {"more mass back to the default", 226, true,
       [](T& t) {
         // 35 + 50 × 0.7 = 70 and 50 + 50 = 100 land exactly on the default pair, which adds
         // "(Default)" to the message.
         t.poke(T::kHuman + kMass, 35.0f);
         t.poke(T::kHuman + kTurnMass, 50.0f);
         infofrm->row(226).spin().setValue(50);
       },
       [](Addr p, Addr) { return Log{at(p + kMass, 70.0f), at(p + kTurnMass, 100.0f)}; },
       "Increase Mass on Aimed Human (Default)"},
      {"less mass to the default", 227, false,
       [](T& t) {
         // 140 - 70 and 200 - 100 reach the default pair, so the decrease message also carries
         // "(Default)".
         t.poke(T::kPlayer + kMass, 140.0f);
         t.poke(T::kPlayer + kTurnMass, 200.0f);
         infofrm->row(227).spin().setValue(100);
       },
       [](Addr p, Addr) { return Log{at(p + kMass, 70.0f), at(p + kTurnMass, 100.0f)}; },
       "Decrease Mass (Default)"},
      {"less mass down to 1", 227, true, [](T&) { infofrm->row(227).spin().setValue(999999); },
       [](Addr p, Addr) { return Log{at(p + kMass, 1.0f), at(p + kTurnMass, 1.0f)}; },
       "Decrease Mass on Aimed Human"},
      {"default mass of the player", 228, false, none,
       [](Addr p, Addr) { return Log{at(p + kMass, 70.0f), at(p + kTurnMass, 100.0f)}; },
       "Default Mass"},
      {"default mass of the aimed human", 228, true, none,
       [](Addr p, Addr) { return Log{at(p + kMass, 70.0f), at(p + kTurnMass, 100.0f)}; },
       "Default Mass on Aimed Human"},
      {"swimming on, only its own bit", 219, true,
       [](T& t) { t.poke(T::kHuman + kFlags, std::uint32_t{0x90000800}); },
       [](Addr p, Addr) { return Log{at(p + kFlags, std::uint32_t{0x80000800})}; },
       "Swimming Aimed Human Enabled"},
      {"swimming off", 219, true, [](T& t) { t.poke(T::kHuman + kFlags, std::uint32_t{0x1}); },
       [](Addr p, Addr) { return Log{at(p + kFlags, std::uint32_t{0x10000001})}; },
       "Swimming Aimed Human Disabled"},
      {"swimming with nobody aimed at", 219, false, none, nothing, ""},
      {"weapon skill gangster", 224, true, [](T& t) { t.poke(T::kHuman + kSkill, std::uint8_t{0}); },
       [](Addr p, Addr) { return Log{at(p + kSkill, std::uint8_t{1})}; },
       "Change Weapon Skill (Gangster)"},
      {"weapon skill hitman", 224, true, [](T& t) { t.poke(T::kHuman + kSkill, std::uint8_t{1}); },
       [](Addr p, Addr) { return Log{at(p + kSkill, std::uint8_t{2})}; },
       "Change Weapon Skill (Hitman)"},
      {"weapon skill poor", 224, true, [](T& t) { t.poke(T::kHuman + kSkill, std::uint8_t{2}); },
       [](Addr p, Addr) { return Log{at(p + kSkill, std::uint8_t{0})}; },
       "Change Weapon Skill (Poor)"},
      {"weapon skill from another value", 224, true,
       [](T& t) { t.poke(T::kHuman + kSkill, std::uint8_t{9}); },
       [](Addr p, Addr) { return Log{at(p + kSkill, std::uint8_t{0})}; },
       "Change Weapon Skill (Poor)"},
      {"bleeding on the player", 229, false,
       [](T& t) { t.poke(T::kPlayer + kFlags2, std::uint8_t{0x20}); },
       [](Addr p, Addr) { return Log{at(p + kFlags2, std::uint8_t{0x24})}; }, "Bleed Enabled"},
      {"bleeding off the aimed human", 229, true,
       [](T& t) { t.poke(T::kHuman + kFlags2, std::uint8_t{0x05}); },
       [](Addr p, Addr) { return Log{at(p + kFlags2, std::uint8_t{0x01})}; },
       "Bleed Aimed Human Disabled"},
      {"invisible player", 220, false,
       [](T& t) { t.poke(T::kPlayer + kFlags, std::uint32_t{0x10000001}); },
       [](Addr p, Addr) { return Log{at(p + kFlags, std::uint32_t{0x10000801})}; },
       "Invisibility Enabled"},
      {"visible aimed human", 220, true,
       [](T& t) { t.poke(T::kHuman + kFlags, std::uint32_t{0x801}); },
       [](Addr p, Addr) { return Log{at(p + kFlags, std::uint32_t{0x1})}; },
       "Invisibility Aimed Human Disabled"},
      {"bloody traces on the player", 348, false,
       [](T& t) { t.poke(T::kPlayer + kFlags, std::uint8_t{0x01}); },
       [](Addr p, Addr) {
         return Log{at(p + kFlags, std::uint8_t{0x11}), at(p + kTraces, std::uint32_t{0xFFFFFF})};
       },
       "Leave Bloody Traces Enabled"},
      {"bloody traces off the aimed human", 348, true,
       [](T& t) { t.poke(T::kHuman + kFlags, std::uint8_t{0x13}); },
       [](Addr p, Addr) {
         return Log{at(p + kFlags, std::uint8_t{0x03}), at(p + kTraces, std::uint32_t{0})};
       },
       "Leave Bloody Traces on Aimed Human Disabled"},
      {"clockwise", 296, false, [](T& t) { t.poke(T::kPlayer + kHeading, 1.0f); },
       [](Addr p, Addr) {
         const auto h = static_cast<float>(1.0 - 0.196349);
         return Log{at(p + kHeading, h), at(p + kHeading2, h)};
       },
       ""},
      {"counterclockwise on the aimed human", 297, true,
       [](T& t) { t.poke(T::kHuman + kHeading, 1.0f); },
       [](Addr p, Addr) {
         const auto h = static_cast<float>(1.0 + 0.196349);
         return Log{at(p + kHeading, h), at(p + kHeading2, h)};
       },
       ""},
      {"no turn in a vehicle", 296, true,
       [](T& t) { t.poke(T::kHuman + kState, std::uint8_t{50}); }, nothing, ""},
      {"next walk of the player", 304, false,
       [](T& t) { t.poke(T::kPlayer + kWalk, std::int32_t{100}); },
       [](Addr p, Addr code) {
         return Log{at(code, std::uint8_t{0xEB}), at(p + kWalk, std::int32_t{101})};
       },
       "Next Walk (101)"},
      {"next known walk of the aimed human", 304, true,
       [](T& t) {
         infofrm->onlyknownCheck->setChecked(true);
         t.poke(T::kHuman + kWalk, std::int32_t{100});
       },
       [](Addr p, Addr) { return Log{at(p + kWalk, std::int32_t{118})}; }, "Next Walk (118)"},
      {"previous known walk of the player", 305, false,
       [](T& t) {
         infofrm->onlyknownCheck->setChecked(true);
         t.poke(T::kPlayer + kWalk, std::int32_t{56});
       },
       [](Addr p, Addr code) {
         return Log{at(code, std::uint8_t{0xEB}), at(p + kWalk, std::int32_t{137})};
       },
       "Previous Walk (137)"},
      {"previous walk of the aimed human", 305, true,
       [](T& t) { t.poke(T::kHuman + kWalk, std::int32_t{0}); },
       [](Addr p, Addr) { return Log{at(p + kWalk, std::int32_t{-1})}; }, "Previous Walk (-1)"},
      {"the walk of the spin", 306, false, [](T&) { infofrm->row(306).spin().setValue(77); },
       [](Addr p, Addr code) {
         return Log{at(code, std::uint8_t{0xEB}), at(p + kWalk, std::int32_t{77})};
       },
       "Change Walk to 77"},
      {"the walk of the spin on the aimed human", 306, true,
       [](T&) { infofrm->row(306).spin().setValue(5); },
       [](Addr p, Addr) { return Log{at(p + kWalk, std::int32_t{5})}; }, "Change Walk to 5"},
      {"the current walk", 309, false, [](T& t) { t.poke(T::kPlayer + kWalk, std::int32_t{54}); },
       nothing, "Current Walk 54"},
      {"the model number", 319, true,
       [](T& t) { t.poke(T::kHuman + kModel, std::uint16_t{280}); }, nothing, "Model Number 280"},
      {"the model number with nobody aimed at", 319, false, none, nothing, ""},
  };
}

// Runs every case under both versions. Before each case it resets the two checkboxes, starts the
// game, and restores both peds' state and mass, so a case's preparation cannot leak into the next
// one. The expected writes target the human when aimed and the player otherwise. A dialog counts
// as shown exactly when the message is non-empty.
TEST_F(AimedRows, EveryRowOnTheAimedHumanOrThePlayer) {
  for (bool v101 : {false, true}) {
    // The walk code address moves by 0x820 in the second version: 0x609A4A for 1.0 and 0x60A26A
    // for 1.01.
    const Addr walkCode = 0x609A4A + (v101 ? 0x820 : 0);
    for (const Case& c : cases()) {
      SCOPED_TRACE(std::string(c.what) + (v101 ? " (1.01)" : " (1.0)"));
      // Some preparations check these boxes, and the boxes are not cleared by startGame here, so
      // they are reset explicitly.
      infofrm->killCheck->setChecked(false);
      infofrm->onlyknownCheck->setChecked(false);
      startGame(v101);
      // Repeated after startGame so every case begins with the same on-foot, default-mass peds
      // that SetUp gave the first game.
      poke(kHuman + kState, std::uint8_t{1});
      poke(kHuman + kMass, 70.0f);
      poke(kHuman + kTurnMass, 100.0f);
      poke(kPlayer + kState, std::uint8_t{1});
      poke(kPlayer + kMass, 70.0f);
      poke(kPlayer + kTurnMass, 100.0f);
      aiming(c.aimed);
      c.prepare(*this);
      const Outcome o = press(c.slot);
      // For example, the plain next-walk case without aiming expects the code byte at walkCode and
      // then 101 written to kPlayer + kWalk.
      EXPECT_EQ(o.writes, c.writes(c.aimed ? kHuman : kPlayer, walkCode));
      EXPECT_EQ(o.message, c.message);
      EXPECT_EQ(o.shown, *c.message != '\0');
    }
  }
}

// With the player ped pointer zeroed, rows that act on the aimed human, the player or both must
// write nothing and show nothing.
TEST_F(AimedRows, NoPlayerNoWrites) {
  poke(gameAddrs.playerPedAddr, Addr{0});
  for (int slot : {152, 226, 304, 296, 150}) {
    SCOPED_TRACE(slot);
    const Outcome o = press(slot);
    EXPECT_EQ(o.writes, Log{});
    EXPECT_FALSE(o.shown);
  }
}

// Mega-Human writes these eleven fields in exactly this order. The flag changes match the other
// rows: bit 0x20 is set in the byte at kFlags2 (0x04 becomes 0x24), and bit 0x10000000 is cleared
// in kFlags, as in the swimming row.
TEST_F(AimedRows, MegaHumanInItsOrderWithTheProofsInsideTheirProtectionFrame) {
  aiming(true);
  poke(kHuman + kCurSlot, std::uint8_t{4});
  poke(kHuman + kFlags2, std::uint8_t{0x04});
  poke(kHuman + kFlags, std::uint32_t{0x90000800});
  const Outcome o = press(302);
  const Log expected = {at(kHuman + kHealth, 1e9f),
                        at(kHuman + kArmour, 1e9f),
                        at(kHuman + kMoney, std::uint32_t{51720}),
                        at(kHuman + kAccuracy, std::int32_t{100}),
                        at(kHuman + clipOf(4), std::int32_t{999999999}),
                        at(kHuman + totalOf(4), std::int32_t{999999999}),
                        at(kHuman + kSkill, std::uint8_t{2}),
                        at(kHuman + kFight, std::uint8_t{7}),
                        at(kHuman + kProofs, std::uint8_t{0xFC}),
                        at(kHuman + kFlags2, std::uint8_t{0x24}),
                        at(kHuman + kFlags, std::uint32_t{0x80000800})};
  EXPECT_EQ(o.writes, expected);
  EXPECT_EQ(o.message, "Mega-Human");
  // The proofs write must sit directly between two protect entries. The first changes one byte at
  // the proofs address to 0x40 and reports the old 0x04; the second puts 0x04 back.
  const std::string proofs = at(kHuman + kProofs, std::uint8_t{0xFC});
  const auto write = std::find(o.all.begin(), o.all.end(), proofs);
  ASSERT_NE(write, o.all.end());
  ASSERT_NE(write, o.all.begin());
  EXPECT_EQ(*(write - 1), "protect " + sim::hex8(kHuman + kProofs) + " 1 0x40 old 0x04");
  EXPECT_EQ(*(write + 1), "protect " + sim::hex8(kHuman + kProofs) + " 1 0x04 old 0x40");

  // With a melee weapon in the slot, the clip and total writes are dropped, leaving 11 - 2 = 9
  // writes.
  poke(kHuman + kCurSlot, std::uint8_t{1});  // a melee weapon: everything but the ammunition
  const Outcome melee = press(302);
  EXPECT_EQ(melee.writes.size(), expected.size() - 2);
  EXPECT_FALSE(has(melee.writes, at(kHuman + clipOf(1), std::int32_t{999999999})));

  // Mega-Human acts only on an aimed human; without aiming there is no player fallback and no
  // write.
  aiming(false);
  EXPECT_EQ(press(302).writes, Log{});
}

// The toggle's direction follows the human's proofs byte: 0 turns stability on, with an immediate
// 0xFC write inside the protect frame, and the nonzero 0x01 turns it off by writing 0. The aimed
// form never leaves stabilityOn set.
TEST_F(AimedRows, StabilityOfAnAimedHumanAtOnceInsideItsProtectionFrame) {
  aiming(true);
  poke(kHuman + kProofs, std::uint8_t{0});
  Outcome o = press(150);
  EXPECT_EQ(o.writes, Log{at(kHuman + kProofs, std::uint8_t{0xFC})});
  EXPECT_EQ(o.message, "Stability to All Damages on Aimed Human Enabled");
  EXPECT_TRUE(has(o.all, "protect " + sim::hex8(kHuman + kProofs) + " 1 0x40 old 0x04"));
  poke(kHuman + kProofs, std::uint8_t{0x01});
  o = press(150);
  EXPECT_EQ(o.writes, Log{at(kHuman + kProofs, std::uint8_t{0})});
  EXPECT_EQ(o.message, "Stability to All Damages on Aimed Human Disabled");
  EXPECT_FALSE(stabilityOn);
}

// For the player the row writes nothing at once and only sets stabilityOn. Timer5 then ORs 0xFC
// into his proofs: 0x86 | 0xFC = 0xFE. Turning it off writes back the 0x86 held before, not 0xFE
// with the 0xFC bits masked out (which would be 0x02).
TEST_F(AimedRows, ThePlayersStabilityIsHeldByTheEffectsAndLeavesHisOwnProofs) {
  aiming(false);
  poke(kPlayer + kProofs, std::uint8_t{0x86});  // bits of his own, inside and outside 0xFC
  Outcome o = press(150);
  EXPECT_EQ(o.writes, Log{});
  EXPECT_EQ(o.message, "Stability to All Damages Enabled");
  EXPECT_TRUE(stabilityOn);

  // The timer is enabled only around the wait, so the continuous effect has its chance to run and
  // is stopped again before the disabling press.
  mainfrm->Timer5.setEnabled(true);
  wait(50);
  mainfrm->Timer5.setEnabled(false);
  EXPECT_EQ(peek<std::uint8_t>(kPlayer + kProofs), 0xFE);

  o = press(150);
  EXPECT_EQ(o.writes, Log{at(kPlayer + kProofs, std::uint8_t{0x86})});
  EXPECT_EQ(o.message, "Stability to All Damages Disabled");
  EXPECT_FALSE(stabilityOn);
}

// --- Rotation and walks as rules --------------------------------------------------------------

TEST(AimedRowRules, RotationWrapsPastPiBothWays) {
  // Pins the single-precision bit pattern of -3.141592f.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(-3.141592f), 0xC0490FD8u);
  // -3.1 - 0.196349 = -3.296349 falls below the bound, and adding 2π gives about 2.987; the
  // counterclockwise case mirrors it.
  EXPECT_NEAR(turnedClockwise(-3.1f), 2.987, 1e-3);
  EXPECT_NEAR(turnedCounterclockwise(3.1f), -2.987, 1e-3);
  EXPECT_NEAR(turnedClockwise(0.0f), -0.196349, 1e-6);
  EXPECT_NEAR(turnedCounterclockwise(0.0f), 0.196349, 1e-6);
  // Just inside the bound no wrap happens; just past it, it does.
  EXPECT_NEAR(turnedClockwise(-2.9f), -3.096349, 1e-5);
  // -2.95 - 0.196349 = -3.146349 lies past -π, so it wraps to about 3.137.
  EXPECT_GT(turnedClockwise(-2.95f), 3.0f);
  EXPECT_NEAR(turnedCounterclockwise(2.9f), 3.096349, 1e-5);
  EXPECT_LT(turnedCounterclockwise(2.95f), -3.0f);
  // Thirty-two steps go all the way round (within the steps' rounding).
  float h = 0.5f;
  for (int i = 0; i < 32; ++i) h = turnedClockwise(h);
  // 32 × 0.196349 = 6.283168, just under 2π, so one wrap brings 0.5 back to about 0.50002.
  EXPECT_NEAR(h, 0.5 - 32 * 0.196349 + 2 * 3.14159265, 1e-3);
}

// The known walks as the rule states them, for the next and the previous walk.
std::int32_t nextKnownByRule(std::int32_t w) {
  if (w < 56) return 56;
  if (w <= 67) return 68;
  if (w == 68) return 69;
  if (w == 69) return 70;
  if (w <= 117) return 118;
  if (w <= 136) return w + 1;
  return 56;
}
// Mirror of the next-walk rule. Above 137 goes to 137, a gap goes down to the known value below
// it, and 56 or below wraps to 137; for example 100 gives 70 and 56 gives 137.
std::int32_t previousKnownByRule(std::int32_t w) {
  if (w > 137) return 137;
  if (w >= 119) return w - 1;
  if (w >= 71) return 70;
  if (w == 70) return 69;
  if (w == 69) return 68;
  if (w >= 57) return 56;
  return 137;
}

TEST(AimedRowRules, WalkCyclesWithAndWithoutOnlyKnown) {
  // The range -5..300 covers values below, inside, between and above the known walks, both for the
  // cycle and for the plain ±1 stepping.
  for (std::int32_t w = -5; w <= 300; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(nextWalk(w, true), nextKnownByRule(w));
    EXPECT_EQ(previousWalk(w, true), previousKnownByRule(w));
    EXPECT_EQ(nextWalk(w, false), w + 1);
    EXPECT_EQ(previousWalk(w, false), w - 1);
  }
  // Round the whole cycle of the 24 known walks, both ways.
  std::int32_t w = 56;
  // Twenty-four steps over a cycle of twenty-four values must come back to the start in each
  // direction.
  for (int i = 0; i < 24; ++i) w = nextWalk(w, true);
  EXPECT_EQ(w, 56);
  for (int i = 0; i < 24; ++i) w = previousWalk(w, true);
  EXPECT_EQ(w, 56);
  // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
  // int, so negating it would not yield an int.
  EXPECT_EQ(nextWalk(2147483647, false), -2147483647 - 1);  // no bound, no overflow fault
}

}  // namespace
}  // namespace quarnel::test
