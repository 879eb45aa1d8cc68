// The rows that change the player's values: money, health and armour, ammunition at their
// limits, the skill statistics, the third recruit weapon's stepping, and the weapon routines.
#include "dispatcher/rows/playerrows.h"

#include <gtest/gtest.h>

#include "dispatcher_fixture.h"
#include "info/cheatrows.h"
#include "info/weaponsets.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"

namespace quarnel::test {
namespace {

using namespace dik;

// Helpers for the rows: ped() reads the player's pointer out of the game's memory at
// playerPedAddr, so it follows whatever a test has poked there; money() resolves the money address
// for the version chosen; spin(slot, n) is the n-th spin edit of the row at that slot.
class PlayerRows : public DispatcherTest {
 protected:
  Addr ped() { return peek<Addr>(gameAddrs.playerPedAddr); }
  Addr money() { return gameAddrs.at(fixed::moneyAddr); }
  ui::SpinEdit& spin(int slot, std::size_t n = 0) { return infofrm->row(slot).spin(n); }
};

// A case primes the money word and the shown word four bytes after it, types an amount into the
// row's spin, presses row 14 and checks both words and the message it leaves.
struct MoneyCase {
  const char* what;
  std::int32_t money;
  const char* amount;  // the spin's text
  std::int32_t after, shownAfter;
  const char* message;  // "" = none
};

// The limits are -999999999 and 999999999. For example, 999999000 + 5000 would be 1000004000, so
// the money stops at 999999999. Money already past a limit is not pulled back: at 1500000000 only
// the shown word changes.
const MoneyCase kMoneyCases[] = {
    {"plain deposit", 250, "1000", 1250, 1250, "Get $1000"},
    {"up to the limit", 999999000, "5000", 999999999, 999999999, "Get $5000"},
    {"withdrawal below zero", 100, "-500", -400, -400, "Get $-500"},
    {"down to the lower limit", -999999990, "-100", -999999999, -999999999, "Get $-100"},
    {"at the lower limit nothing at all", -999999999, "-1", -999999999, -999999999, ""},
    {"at the upper limit only the screen", 999999999, "5", 999999999, 999999999, "Get $5"},
    {"above it the screen takes the money", 1500000000, "5", 1500000000, 1500000000, "Get $5"},
    {"a typed amount past the spin's range is capped", 0, "2000000000", 999999999, 999999999,
     "Get $999999999"},
};

TEST_F(PlayerRows, MoneyStaysWithinItsLimits) {
  for (const MoneyCase& c : kMoneyCases) {
    SCOPED_TRACE(c.what);
    poke(money(), c.money);
    // Only the case above the limit starts with the two words apart, so the test can see the shown
    // word take the money's value.
    poke(money() + 4, c.money == 1500000000 ? 7 : c.money);  // the screen shows 7
    spin(14).setText(c.amount);
    // Draining the log first leaves lines holding only what this press did.
    log();
    pressSlot(14);
    const Log lines = log();
    EXPECT_EQ(peek<std::int32_t>(money()), c.after);
    EXPECT_EQ(peek<std::int32_t>(money() + 4), c.shownAfter);
    // An empty message means the row must open and close the game and do nothing in between: no
    // write and no message.
    if (*c.message)
      EXPECT_TRUE(has(lines, shown(c.message)[3]));
    else
      EXPECT_EQ(lines, (Log{openLine(), closeLine()}));
  }
}

// In 1.01 both words sit 0x2680 above their 1.0 addresses. lines[0] is the open line, so lines[1]
// and lines[2] are the money and its shown copy, both holding the new total.
TEST_F(PlayerRows, MoneyOfVersion101MovesWithTheAddressSet) {
  startGame(true);
  spin(14).setValue(50);
  pressSlot(14);
  const Log lines = log();
  EXPECT_EQ(lines[1], W(0xB7CE50 + 0x2680, std::int32_t{300}));
  EXPECT_EQ(lines[2], W(0xB7CE54 + 0x2680, std::int32_t{300}));
}

// Adding -100 to 50 health and -5 to 3 armour would go below zero, so both stop at 0.
TEST_F(PlayerRows, HealthAndArmourStopAtZeroAndAtTheCap) {
  const Addr p = ped();
  poke(p + ped::health.offset, 50.0f);
  poke(p + ped::armour.offset, 3.0f);
  spin(287, 0).setValue(-100);
  spin(287, 1).setValue(-5);
  pressSlot(287);
  EXPECT_EQ(peek<float>(p + ped::health.offset), 0.0f);
  EXPECT_EQ(peek<float>(p + ped::armour.offset), 0.0f);
  EXPECT_TRUE(has(log(), shown("Add -100 Health and -5 Armor")[3]));

  // A huge health amount does not give 0 + 999999999. It lands on the float value expected below,
  // while armour takes 1000 exactly.
  spin(287, 0).setValue(999999999);
  spin(287, 1).setValue(1000);
  pressSlot(287);
  EXPECT_EQ(peek<float>(p + ped::health.offset), 999980032.0f);
  EXPECT_EQ(peek<float>(p + ped::armour.offset), 1000.0f);
  EXPECT_TRUE(has(log(), shown("Add 999999999 Health and 1000 Armor")[3]));
}

// The pistol slot goes from 17 to 117 and the empty slot to 100. Slot 4 stops at 999999999. Slots
// 0, 1 and 10 to 12 are not firearm slots and keep the 5 they started with.
TEST_F(PlayerRows, AmmunitionGoesToTheFirearmSlotsOnly) {
  const Addr p = ped();
  auto ammo = [&](std::uint32_t slot) { return p + ped::totalAmmo(slot).offset; };
  for (std::uint32_t slot = 0; slot < ped::weaponSlotCount; ++slot) poke(ammo(slot), 5);
  poke(ammo(2), 17);         // a pistol
  poke(ammo(3), 0);          // an empty shotgun slot
  poke(ammo(4), 999999990);  // near the limit
  spin(223).setValue(100);
  pressSlot(223);
  EXPECT_EQ(peek<std::int32_t>(ammo(2)), 117);
  EXPECT_EQ(peek<std::int32_t>(ammo(3)), 100);
  EXPECT_EQ(peek<std::int32_t>(ammo(4)), 999999999);
  for (std::uint32_t slot : {0u, 1u, 10u, 11u, 12u}) EXPECT_EQ(peek<std::int32_t>(ammo(slot)), 5);
  EXPECT_TRUE(has(log(), shown("Add 100 Ammo")[3]));

  // Taking 110 leaves the pistol at 7. The shotgun slot, which held 100, stops at 0 instead of
  // going to -10.
  spin(223).setValue(-110);
  pressSlot(223);
  EXPECT_EQ(peek<std::int32_t>(ammo(2)), 7);
  EXPECT_EQ(peek<std::int32_t>(ammo(3)), 0);
  EXPECT_TRUE(has(log(), shown("Add -110 Ammo")[3]));
}

// Without the player (his pointer 0, or one where nothing can be read) the health and the
// ammunition rows write nothing and say nothing, in both versions.
TEST_F(PlayerRows, HealthAndAmmunitionWithoutThePlayerWriteAndSayNothing) {
  // A low address where nothing can be read stands for a player pointer that is set but points
  // nowhere.
  constexpr Addr kUnmapped = 0x00000100;
  for (bool v101 : {false, true}) {
    for (Addr player : {Addr{0}, kUnmapped}) {
      for (int slot : {223, 287}) {
        SCOPED_TRACE(testing::Message() << (v101 ? "1.01" : "1.0") << ", player at " << player
                                        << ", row " << slot);
        // A fresh game for each combination, so the pointer poked below is the only thing that
        // differs.
        startGame(v101);
        poke(gameAddrs.playerPedAddr, player);
        log();
        pressSlot(slot);
        EXPECT_EQ(log(), (Log{openLine(), closeLine()}));
      }
    }
  }
}

TEST_F(PlayerRows, SkillStatisticsAtTheirMaximumInBothVersions) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startGame(v101);
    // Every skill address moves up by 0x2680 in 1.01.
    const Addr ofs = v101 ? 0x2680 : 0;
    pressSlot(31);
    pressSlot(32);
    pressSlot(33);
    EXPECT_EQ(peek<float>(0xB793D8 + ofs), 1000.0f);
    EXPECT_EQ(peek<float>(0xB794C4 + ofs), 1000.0f);
    EXPECT_EQ(peek<std::int32_t>(0xB791A4 + ofs), 1000);
    const Log lines = log();
    for (const char* text :
         {"Get Maximum Stamina", "Get Maximum Gambling Skill", "Get Maximum Lung Capacity"})
      EXPECT_TRUE(has(lines, shown(text)[3])) << text;
    EXPECT_FALSE(mainfrm->Timer3.enabled());  // each press waited for its release
    EXPECT_TRUE(mainfrm->Timer1.enabled());
  }
}

// The box has 43 weapons, indexes 0 to 42. Row 284 steps forward and row 285 steps back, each
// wrapping at the ends. With nothing chosen (-1), 284 goes to the first weapon and 285 to the
// last.
TEST_F(PlayerRows, WeaponStepsRoundTheThirdRecruitBoxWithoutTheGame) {
  ui::ComboBox& box = infofrm->lineOf(*rowByToggleTag(1043)).combo();
  ASSERT_EQ(box.itemCount(), 43);
  struct Step {
    int from, slot, to;
    const char* shows;
  } const steps[] = {{42, 284, 0, "Unarmed"},
                     {0, 285, 42, "Parachute"},
                     {-1, 284, 0, "Unarmed"},
                     {-1, 285, 42, "Parachute"},
                     {23, 284, 24, "Combat Shotgun (SPAS-12"},
                     {5, 285, 4, "Knife"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shows);
    box.setItemIndex(s.from);
    log();
    pressSlot(s.slot);
    EXPECT_EQ(box.itemIndex(), s.to);
    // The expected log is only the lines of the message, which shows the step never writes into
    // the game.
    EXPECT_EQ(log(), shown(s.shows));  // nothing but the message touches the game
  }
}

// Any index outside 0..42 gives an empty name instead of failing.
TEST(WeaponNames, IndexesOfTheRecruitList) {
  EXPECT_EQ(WeaponName(0), "Unarmed");
  EXPECT_EQ(WeaponName(24), "Combat Shotgun (SPAS-12");
  EXPECT_EQ(WeaponName(42), "Parachute");
  EXPECT_EQ(WeaponName(43), "");
  EXPECT_EQ(WeaponName(-1), "");
}

// Foreign values are poked into all ten model and item sites. Set 5 leaves nothing in the log, and
// going back to the game's own set must restore every site to the original code's bytes.
TEST_F(PlayerRows, GamesOwnWeaponSetIsPutBack) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    startGame(v101);
    for (std::size_t i = 0; i < 10; ++i) {
      poke(gameAddrs.at(fixed::wpModelSites[i]), std::int32_t{400});
      poke(gameAddrs.at(fixed::wpItemSites[i]), std::uint8_t{46});
    }
    findGameWindow(ByTitle::No);
    PatchWeaponSet(5);
    EXPECT_EQ(log(), Log{});
    PatchWeaponSet(kGameWeaponSet);
    for (std::size_t i = 0; i < 10; ++i) {
      EXPECT_EQ(peek<std::int32_t>(gameAddrs.at(fixed::wpModelSites[i])),
                origcode::origWpModels[i]);
      EXPECT_EQ(peek<std::uint8_t>(gameAddrs.at(fixed::wpItemSites[i])), origcode::origWpItems[i]);
    }
    const Log lines = log();
    EXPECT_EQ(lines.size(), 22u);  // open, ten times model and id, close
    // The code sites move by 0x80 in 1.01. This is not the 0x2680 of the data addresses.
    EXPECT_EQ(lines[1], W(0x4385B3 + (v101 ? 0x80 : 0), std::int32_t{331}));
    EXPECT_EQ(lines[2], W(0x43863A + (v101 ? 0x80 : 0), std::uint8_t{1}));
  }
}

}  // namespace
}  // namespace quarnel::test
