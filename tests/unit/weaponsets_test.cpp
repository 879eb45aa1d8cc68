// The weapon sets: the two weapon lists with what the game makes of their items, the three
// sets with their models, and the dialog's round trip from a set into its lists and back.
#include <gtest/gtest.h>

#include <functional>

#include "info/panelvalues.h"
#include "info/weapon.h"
#include "panel_fixture.h"
#include "resources/texts_lists.h"
#include "ui/measure.h"

namespace quarnel {
namespace {

TEST(WeaponLists, TypesFollowEachListsOwnRun) {
  // The sets' list lacks the satchel charges and the detonator: its types jump by 5 there.
  for (int i = 0; i < static_cast<int>(WeaponItems.size()); ++i)
    EXPECT_EQ(WeaponItems[static_cast<std::size_t>(i)].type, i <= 18 ? i : i <= 35 ? i + 3 : i + 5)
        << i;
  // The recruit list has the satchel charges at 36 and no detonator: it jumps by 4 after them.
  for (int i = 0; i < static_cast<int>(RecruitWeapons.size()); ++i)
    EXPECT_EQ(recruitWeaponType(i), i <= 18 ? i : i <= 36 ? i + 3 : i + 4) << i;
  EXPECT_EQ(recruitWeaponType(-1), std::nullopt);
  EXPECT_EQ(recruitWeaponType(43), std::nullopt);
}

TEST(WeaponLists, TheRecruitListIsTheSetsListWithUnarmedAndSatchelCharges) {
  EXPECT_EQ(RecruitWeapons[0].name.en, "Unarmed");
  EXPECT_EQ(RecruitWeapons[36].name.en, "Sachet Charges");
  for (std::size_t i = 1; i <= 35; ++i) EXPECT_EQ(RecruitWeapons[i].name.en, WeaponItems[i].name.en);
  for (std::size_t i = 36; i <= 41; ++i)
    EXPECT_EQ(RecruitWeapons[i + 1].name.en, WeaponItems[i].name.en);
  EXPECT_EQ(*recruitWeaponType(19), 22);  // "Pistol", item 19 in both lists
  EXPECT_EQ(WeaponItems[19].type, 22);
  EXPECT_EQ(*recruitWeaponType(37), 41);  // "Spray Paint"
}

TEST(WeaponLists, ModelsOfTheItems) {
  EXPECT_EQ(Tinfofrm::ItemToModel(0), 331);   // "Fist" has the brass knuckles' model
  EXPECT_EQ(Tinfofrm::ItemToModel(1), 331);
  EXPECT_EQ(Tinfofrm::ItemToModel(28), 356);  // "M4"
  EXPECT_EQ(Tinfofrm::ItemToModel(29), 372);  // "TEC-9", out of the rising run
  EXPECT_EQ(Tinfofrm::ItemToModel(30), 357);
  EXPECT_EQ(Tinfofrm::ItemToModel(41), 371);  // "Parachute"
  // An item only a settings value out of range gives counts as "Fist".
  EXPECT_EQ(Tinfofrm::ItemToModel(42), 331);
  EXPECT_EQ(Tinfofrm::ItemToModel(255), 331);
  EXPECT_EQ(weaponTypeOf(255), 0);
}

class WeaponSetTest : public test::PanelTest {
 protected:
  // The dialog as the user works it while it is shown: `use` acts on it, then the button.
  void whileShown(std::function<void(Twpfrm&)> use) {
    steps = {[use] { use(*wpfrm); }};
  }
  std::vector<int> lists() {
    std::vector<int> out;
    for (int slot = 1; slot <= kWeaponSlots; ++slot) out.push_back(wpfrm->slotBox(slot).itemIndex());
    return out;
  }
  static std::vector<int> items(const WeaponSetItems& set) {
    return {set.begin() + 1, set.end()};
  }
};

TEST_F(WeaponSetTest, SetsStartWithTheDefaultsAndTheirModels) {
  EXPECT_EQ(items(wpItems1), (std::vector<int>{1, 5, 18, 19, 22, 25, 27, 30, 32, 36}));
  EXPECT_EQ(items(wpItems2), (std::vector<int>{4, 16, 21, 23, 29, 28, 31, 34, 37, 0}));
  EXPECT_EQ(items(wpItems3), (std::vector<int>{9, 20, 24, 26, 28, 33, 0, 0, 0, 0}));
  EXPECT_EQ(std::vector<int>(wpModels1.begin() + 1, wpModels1.end()),
            (std::vector<int>{331, 336, 344, 346, 349, 352, 355, 357, 359, 365}));
  EXPECT_EQ(wpModels2[5], 372);  // TEC-9
  EXPECT_EQ(wpModels3[10], 331);
}

TEST_F(WeaponSetTest, OkStoresTheChosenWeaponsAndTheirModels) {
  std::vector<int> shown;
  std::string caption;
  whileShown([&](Twpfrm& dialog) {
    shown = lists();
    caption = dialog.caption();
    dialog.slotBox(1).userSelect(0);   // Fist
    dialog.slotBox(4).userSelect(29);  // TEC-9
    dialog.slotBox(10).userSelect(41);  // Parachute
    dialog.okbtn->userClick();
  });
  panel("SpeedButton44").userClick();
  EXPECT_EQ(shown, items(kDefaultWeaponSets[2]));
  EXPECT_EQ(caption, "Set of the Weapon #3");
  EXPECT_EQ(wpSetNo, 3);
  EXPECT_EQ(items(wpItems3), (std::vector<int>{0, 20, 24, 29, 28, 33, 0, 0, 0, 41}));
  EXPECT_EQ(wpModels3[1], 331);
  EXPECT_EQ(wpModels3[4], 372);
  EXPECT_EQ(wpModels3[10], 371);
  EXPECT_EQ(items(wpItems1), items(kDefaultWeaponSets[0]));  // the other sets stay
  EXPECT_FALSE(wpfrm->visible());
  EXPECT_EQ(sim_->openHandles(), 0u);
}

TEST_F(WeaponSetTest, DefaultOfTheSetTheDialogWasOpenedFor) {
  storeWeaponItems(2, {0, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41});
  whileShown([](Twpfrm& dialog) {
    dialog.defbtn->userClick();
    dialog.okbtn->userClick();
  });
  panel("SpeedButton43").userClick();
  EXPECT_EQ(items(wpItems2), (std::vector<int>{4, 16, 21, 23, 29, 28, 31, 34, 37, 0}));
  EXPECT_EQ(wpModels2[1], 335);
}

TEST_F(WeaponSetTest, CancelOrTheCloseBoxLeavesTheSetEvenAfterDefault) {
  storeWeaponItems(1, {0, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41});
  const WeaponSetItems before = wpItems1;
  whileShown([](Twpfrm& dialog) {
    dialog.defbtn->userClick();
    dialog.cancelbtn->userClick();
  });
  panel("SpeedButton42").userClick();
  EXPECT_EQ(wpItems1, before);
  whileShown([](Twpfrm& dialog) {
    dialog.slotBox(2).userSelect(3);
    dialog.userClose();
  });
  panel("SpeedButton42").userClick();
  EXPECT_EQ(wpItems1, before);
  EXPECT_EQ(wpModels1[1], 371);
}

// A list left without a selection (a set item from the settings beyond the list) keeps that
// slot's item: 255 would be no weapon of the list.
TEST_F(WeaponSetTest, AListWithoutASelectionKeepsItsSlot) {
  WeaponSetItems odd = kDefaultWeaponSets[0];
  odd[6] = 77;
  storeWeaponItems(1, odd);
  std::vector<int> shown;
  whileShown([&](Twpfrm& dialog) {
    shown = lists();
    dialog.slotBox(1).userSelect(2);
    dialog.okbtn->userClick();
  });
  panel("SpeedButton42").userClick();
  EXPECT_EQ(shown[5], -1);
  EXPECT_EQ(wpItems1[6], 77);
  EXPECT_EQ(wpModels1[6], 331);
  EXPECT_EQ(wpItems1[1], 2);
}

TEST_F(WeaponSetTest, DialogStandsOverTheListCaptionedInTheLanguage) {
  infofrm->setBounds(100, 50, infofrm->width(), infofrm->height());
  infofrm->ChangeLang("Russian");
  int left = 0, top = 0;
  std::string caption;
  whileShown([&](Twpfrm& dialog) {
    left = dialog.left();
    top = dialog.top();
    caption = dialog.caption();
    dialog.cancelbtn->userClick();
  });
  panel("SpeedButton42").userClick();
  EXPECT_EQ(left, 112);
  EXPECT_EQ(top, 50 + 33 + 33);
  EXPECT_EQ(caption, panel("Label1").caption());
  EXPECT_NE(caption, "Set of the Weapon #1");
}

TEST_F(WeaponSetTest, DialogLayout) {
  EXPECT_EQ(wpfrm->clientWidth(), 262);
  EXPECT_EQ(wpfrm->clientHeight(), 299);
  for (int slot = 1; slot <= kWeaponSlots; ++slot) {
    EXPECT_EQ(wpfrm->slotLabel(slot).caption(), std::to_string(slot) + ":");
    EXPECT_EQ(wpfrm->slotLabel(slot).left(), 6);
    EXPECT_EQ(wpfrm->slotLabel(slot).top(), 10 + 26 * (slot - 1));
    EXPECT_EQ(wpfrm->slotBox(slot).left(), 30);
    EXPECT_EQ(wpfrm->slotBox(slot).top(), 7 + 26 * (slot - 1));
    EXPECT_EQ(wpfrm->slotBox(slot).width(), 228);
    EXPECT_EQ(wpfrm->slotBox(slot).itemCount(), 42);
  }
  EXPECT_EQ(wpfrm->okbtn->left(), 130);
  EXPECT_EQ(wpfrm->defbtn->left(), 4);
  EXPECT_EQ(wpfrm->cancelbtn->left(), 196);
  EXPECT_FALSE(wpfrm->Button2->visible());
}

// The slot labels "1:" .. "10:" take the size of their captions in both languages, left of
// their lists.
TEST_F(WeaponSetTest, SlotLabelsShowTheirNumbersInBothLanguages) {
  for (const char* lang : {"English", "Russian"}) {
    SCOPED_TRACE(lang);
    infofrm->ChangeWeaponLang(lang);
    for (int slot = 1; slot <= kWeaponSlots; ++slot) {
      SCOPED_TRACE(slot);
      const auto& label = wpfrm->get<ui::Label>("Label" + std::to_string(slot));
      EXPECT_EQ(label.caption(), std::to_string(slot) + ":");
      EXPECT_EQ(label.width(), ui::textExtent(label.font(), label.caption()).width);
      EXPECT_GT(label.width(), 0);
      EXPECT_LE(label.left() + label.width(), wpfrm->slotBox(slot).left());
    }
  }
}

}  // namespace
}  // namespace quarnel
