// The train compositions dialog: its tree of 16 types x 15 cars from the settings file (foreign
// values read as the built-in model), the model box on selected cars and types, Default, all
// 240 keys written at the end, and "Apply Trains Settings" writing the 16 records of 60 bytes.
#include <gtest/gtest.h>

#include "dispatcher_fixture.h"
#include "info/lang.h"
#include "main/carnames.h"
#include "main/texts.h"
#include "tools/trains/trains.h"
#include "ui/inifile.h"

namespace quarnel::test {
namespace {

using namespace dik;

// The built-in compositions as the game ships them, written out by type.
const std::vector<std::vector<int>> kBuiltIn = {
    {537, 569, 569, 569, 569},      {537, 569, 569, 569},      {537, 569, 569},
    {537, 569},                     {537, 569, 569, 569, 537}, {537, 569, 569, 569, 569, 569},
    {538, 570, 570},                {538, 570, 570},           {538, 570, 570},
    {538, 570, 570, 570},           {538, 570, 570},           {538, 570, 570},
    {538},                          {449, 449},                {449},
    {449},
};
int builtIn(int t, int c) {
  const auto& cars = kBuiltIn[static_cast<std::size_t>(t)];
  return c < static_cast<int>(cars.size()) ? cars[static_cast<std::size_t>(c)] : 0;
}

// The game's records by type, 1.0.
constexpr Addr kRecords[16] = {0x8D44F8, 0x8D45B8, 0x8D4678, 0x8D4778, 0x8D47F8, 0x8D4838,
                               0x8D4538, 0x8D4578, 0x8D45F8, 0x8D4638, 0x8D46B8, 0x8D47B8,
                               0x8D48B8, 0x8D46F8, 0x8D4738, 0x8D4878};

class TrainDialog : public DispatcherTest {
 protected:
  ui::Tree& tree() { return trainfrm->Tree; }
  ui::TreeNode* type(int t) { return tree().roots().at(static_cast<std::size_t>(t)).get(); }
  ui::TreeNode* car(int t, int c) { return type(t)->child(c); }
  TTrainData& data(ui::TreeNode* n) { return *n->as<TTrainData>(); }
  int model(int t, int c) { return data(car(t, c)).model; }
  std::string text(ui::TreeNode* n, int column) { return trainfrm->TreeGetText(*n, column); }
  // The settings file's "Trains" section rebuilt into the tree, as at a program start.
  void recreate(const std::string& settings) {
    ASSERT_TRUE(plat::files().writeFile(settingsFile, settings));
    trainfrm->FormCreate(*trainfrm);
  }
  void pick(const std::string& name) {
    trainfrm->vehCombo.setText(name);
    int enter = 13;
    trainfrm->vehComboKeyDown(trainfrm->vehCombo, enter, 0);
  }
};

TEST_F(TrainDialog, FreshTreeHoldsTheBuiltInCompositionsWithTheirCaptions) {
  recreate("");
  ASSERT_EQ(tree().roots().size(), 16u);
  EXPECT_EQ(tree().totalCount(), 16 * 16);
  const char* names[16] = {"Freight train 1",   "Freight train 2",   "Freight train 3",
                           "Freight train 4",   "Freight train 5",   "Freight train 6",
                           "Passenger train 1", "Passenger train 2", "Passenger train 3",
                           "Passenger train 4", "Passenger train 5", "Passenger train 6",
                           "Passenger train 7", "Tram 1",            "Tram 2",
                           "Tram 3"};
  for (int t = 0; t < 16; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(text(type(t), 0), names[t]);
    EXPECT_EQ(text(type(t), 1), "");
    EXPECT_TRUE(data(type(t)).isTrain);
    EXPECT_EQ(data(type(t)).trainIndex, t);
    ASSERT_EQ(type(t)->childCount(), 15);
    for (int c = 0; c < 15; ++c) {
      EXPECT_FALSE(data(car(t, c)).isTrain);
      EXPECT_EQ(model(t, c), builtIn(t, c)) << c;
      EXPECT_EQ(text(car(t, c), 0), c == 0 && t < 13 ? "Locomotive" : "Coach") << c;
      EXPECT_EQ(text(car(t, c), 1), IntToCar(static_cast<std::uint16_t>(builtIn(t, c))));
    }
  }
  EXPECT_EQ(text(car(0, 1), 1), "freiflat");
  EXPECT_EQ(text(car(0, 5), 1), "none");
}

TEST_F(TrainDialog, SettingsValuesAreReadAndForeignOnesReadAsTheBuiltInModel) {
  recreate(
      "[Trains]\r\nTrain0_C0=538\r\nTrain0_C5=411\r\nTrain3_C1=0\r\nTrain15_C14=590\r\n"
      "Train2_C0=1234\r\nTrain2_C1=-5\r\nTrain2_C2=399\r\nTrain2_C3=612\r\nTrain2_C4=abc\r\n");
  EXPECT_EQ(model(0, 0), 538);
  EXPECT_EQ(text(car(0, 0), 1), "streak");
  EXPECT_EQ(model(0, 5), 411);
  EXPECT_EQ(model(3, 1), 0);
  EXPECT_EQ(model(15, 14), 590);
  EXPECT_EQ(text(car(15, 14), 1), "freibox");
  EXPECT_EQ(model(2, 0), 537);  // foreign values: the built-in model of the place
  EXPECT_EQ(model(2, 1), 569);
  EXPECT_EQ(model(2, 2), 569);
  EXPECT_EQ(model(2, 3), 0);
  EXPECT_EQ(model(2, 4), 0);
  EXPECT_EQ(model(1, 0), 537);  // untouched keys
}

TEST_F(TrainDialog, AllKeysAreWrittenAtTheEndAndReadBack) {
  recreate("");
  tree().userSelect(car(7, 14));
  pick("tram");
  trainfrm->FormDestroy(*trainfrm);
  const ui::IniFile ini(settingsFile);
  int keys = 0;
  for (int t = 0; t < 16; ++t)
    for (int c = 0; c < 15; ++c) {
      const std::string key = "Train" + std::to_string(t) + "_C" + std::to_string(c);
      ASSERT_TRUE(ini.valueExists("Trains", key));
      ++keys;
      EXPECT_EQ(ini.readInteger("Trains", key, -1),
                t == 7 && c == 14 ? 449 : builtIn(t, c));
    }
  EXPECT_EQ(keys, 240);
  trainfrm->FormCreate(*trainfrm);
  EXPECT_EQ(model(7, 14), 449);
  EXPECT_EQ(text(car(7, 14), 1), "tram");
}

TEST_F(TrainDialog, ModelBoxSetsSelectedCarsOrEveryCarOfSelectedTypes) {
  recreate("");
  // A whole type: all 15 cars, the locomotive too.
  tree().userSelect(type(2));
  pick("streak");
  for (int c = 0; c < 15; ++c) {
    EXPECT_EQ(model(2, c), 538);
    EXPECT_EQ(text(car(2, c), 1), "streak");
  }
  EXPECT_EQ(model(1, 0), 537);
  // Two cars of different types: both.
  tree().userSelect(car(0, 1));
  tree().userSelect(car(9, 3), true);
  pick("none");
  EXPECT_EQ(model(0, 1), 0);
  EXPECT_EQ(model(9, 3), 0);
  EXPECT_EQ(model(0, 2), 569);
  // Typed in capitals: the model, the text as typed.
  tree().userSelect(car(4, 4));
  pick("FREIBOX");
  EXPECT_EQ(model(4, 4), 590);
  EXPECT_EQ(text(car(4, 4), 1), "FREIBOX");
  // Focusing a car shows its model's name in the box.
  tree().userSelect(car(0, 0));
  EXPECT_EQ(trainfrm->vehCombo.text(), "freight");
}

// A Ctrl click on a node of another level than the selection's is not taken: the model
// goes to the selection as it was.
TEST_F(TrainDialog, AnExtendedSelectionKeepsToTheLevelOfItsFirstNode) {
  recreate("");
  tree().userSelect(type(0));
  tree().userSelect(car(9, 0), true);
  EXPECT_FALSE(car(9, 0)->selected());
  EXPECT_EQ(tree().focusedNode(), type(0));
  pick("none");
  for (int c = 0; c < 15; ++c) EXPECT_EQ(model(0, c), 0) << c;
  EXPECT_EQ(model(9, 0), 538);
  // Cars first, then a type.
  tree().userSelect(car(1, 0));
  tree().userSelect(type(2), true);
  EXPECT_FALSE(type(2)->selected());
  tree().userSelect(car(3, 1), true);  // the same level extends
  pick("tram");
  EXPECT_EQ(model(1, 0), 449);
  EXPECT_EQ(model(3, 1), 449);
  EXPECT_EQ(model(2, 0), 537);
  EXPECT_EQ(model(2, 1), 569);
}

// A model picked reaches only what shows selected. Two cars selected in an open type, then
// the type closed: the cars leave the selection and the focus goes to the type, so "streak"
// changes no car. A type selected, then a right click on a car of another type: the car alone
// is selected (the level of the selection does not hold it back), and "tram" is its model.
TEST_F(TrainDialog, AModelPickedReachesOnlyWhatShowsSelected) {
  recreate("");
  tree().userSetExpanded(type(0), true);
  tree().userSelect(car(0, 1));
  tree().userSelect(car(0, 2), true);
  tree().userSetExpanded(type(0), false);
  EXPECT_EQ(tree().selectedCount(), 0);
  EXPECT_EQ(tree().focusedNode(), type(0));
  pick("streak");
  EXPECT_EQ(model(0, 1), 569);
  EXPECT_EQ(model(0, 2), 569);

  tree().userSelect(type(3));
  tree().userSetExpanded(type(5), true);
  tree().userRightClick(car(5, 1));
  EXPECT_EQ(tree().selectedNodes(), std::vector<ui::TreeNode*>{car(5, 1)});
  EXPECT_EQ(tree().focusedNode(), car(5, 1));
  pick("tram");
  EXPECT_EQ(model(5, 1), 449);
  EXPECT_EQ(model(3, 0), 537);
  EXPECT_EQ(model(3, 1), 569);
}

TEST_F(TrainDialog, UnknownNameWarnsAndChangesNothingAndNoFocusDoesNothing) {
  recreate("");
  tree().userSelect(car(0, 0));
  log();
  pick("trainz");
  EXPECT_EQ(model(0, 0), 537);
  EXPECT_EQ(log(), (Log{"msgbox \"Error\" \"Unknown car:\\r\\ntrainz\" -> ok"}));
  tree().setFocusedNode(nullptr);
  tree().setSelected(car(0, 0), true);
  pick("tram");
  EXPECT_EQ(model(0, 0), 537);
  EXPECT_EQ(log(), Log{});
}

// A settings file that refuses the compositions at the program's end stays as it was, and
// the refusal is told.
TEST_F(TrainDialog, ASettingsFileThatRefusesTheEndStaysAsItWasAndSaysSo) {
  const struct {
    const char* what;
    void (*arrange)(sim::SimPlatform&);
  } refusals[] = {
      {"held open by another program", [](sim::SimPlatform& s) { s.holdFile(settingsFile, false); }},
      {"read-only", [](sim::SimPlatform& s) { s.setReadOnly(settingsFile, true); }},
      {"full disk", [](sim::SimPlatform& s) { s.setDiskFree(100); }},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.what);
    recreate("[Trains]\r\nTrain0_C0=538\r\n");
    tree().userSelect(car(7, 14));
    pick("tram");
    const std::optional<std::string> before = plat::files().readFile(settingsFile);
    r.arrange(*sim_);
    log();
    trainfrm->doDestroy();
    EXPECT_EQ(log(), Log{"msgbox \"Quarnel\" " +
                         sim::quoted("Unable to write to " + settingsFile + ".") + " -> ok"});
    sim_->releaseFile(settingsFile);
    sim_->setReadOnly(settingsFile, false);
    sim_->setDiskFree(std::nullopt);
    EXPECT_EQ(plat::files().readFile(settingsFile), before);
  }
}

TEST_F(TrainDialog, DefaultRestoresTheBuiltInTable) {
  recreate("[Trains]\r\nTrain0_C0=411\r\n");
  tree().userSelect(type(13));
  pick("freight");
  trainfrm->defbtnClick(trainfrm->defbtn);
  for (int t = 0; t < 16; ++t)
    for (int c = 0; c < 15; ++c) EXPECT_EQ(model(t, c), builtIn(t, c)) << t << " " << c;
  EXPECT_EQ(text(car(13, 0), 1), "tram");
}

TEST_F(TrainDialog, ApplyWritesEveryTypeIntoItsRecord) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101 ? "1.01" : "1.0");
    startGame(v101);
    recreate("[Trains]\r\nTrain12_C1=570\r\n");
    tree().userSelect(car(5, 0));
    pick("tram");
    bind(351, makeHotkey(F6, F6));
    log();
    pressSlot(351);
    Log want{openLine()};
    for (int t = 0; t < 16; ++t) {
      Bytes record(60, 0);
      for (int c = 0; c < 15; ++c) {
        int m = builtIn(t, c);
        if (t == 12 && c == 1) m = 570;
        if (t == 5 && c == 0) m = 449;
        record[static_cast<std::size_t>(c * 4)] = static_cast<std::uint8_t>(m & 0xFF);
        record[static_cast<std::size_t>(c * 4 + 1)] = static_cast<std::uint8_t>(m >> 8);
      }
      want.push_back(W(kRecords[t] + (v101 ? 0x23C8 : 0), record));  // the 1.01 data offset
    }
    want.push_back(closeLine());
    for (const auto& l : shown("Apply Trains Settings")) want.push_back(l);
    EXPECT_EQ(log(), want);
    sim_->stopGame();
  }
}

TEST_F(TrainDialog, RecordsHoldOnlyTheirTypesCarsEvenFromAShortOrLongList) {
  recreate("");
  // A type whose list was cut short and one with a car too many.
  tree().remove(car(0, 14));
  tree().remove(car(0, 13));
  tree().add(type(1), "Coach", TTrainData{false, 0, 411, "Coach", "infernus"});
  const auto types = trainTypes(tree());
  ASSERT_EQ(types.size(), 16u);
  EXPECT_EQ(types[0].cars[13], 0u);
  EXPECT_EQ(types[0].cars[0], 537u);
  EXPECT_EQ(types[1].cars[14], 0u);  // the sixteenth car is left out
  EXPECT_EQ(types[1].cars[3], 569u);
}

TEST_F(TrainDialog, LanguageTextsAgainstTheDescription) {
  EXPECT_TRUE(textsAgainstDescription(trainDialogForm(), trainTexts()).empty());
  infofrm->ChangeTrainLang("Russian");
  EXPECT_EQ(trainfrm->caption(), "Настройка поездов");
  EXPECT_EQ(trainfrm->defbtn.caption(), "По умолчанию");
  EXPECT_EQ(trainfrm->Label1.caption(), "Модель:");
  ASSERT_EQ(trainfrm->Tree.columns().size(), 2u);
  EXPECT_EQ(trainfrm->Tree.columns()[0].text, "Поезда");
  EXPECT_EQ(trainfrm->Tree.columns()[1].text, "Модель");
  EXPECT_EQ(trainfrm->Tree.columns()[0].width, 204);
  infofrm->ChangeTrainLang("English");
  EXPECT_EQ(trainfrm->cancelbtn.caption(), "Close");
}

}  // namespace
}  // namespace quarnel::test
