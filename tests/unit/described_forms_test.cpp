// The cheat panel, the key dialog and the weapon-set dialog as descriptions: each agrees with
// its language table, the weapon dialog's slot labels take the width of their captions, and
// the panel's handlers reach it through the tables of their files.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "info/cheatrows.h"
#include "info/definebtn.h"
#include "info/info.h"
#include "info/lang.h"
#include "info/panelparts.h"
#include "info/weapon.h"
#include "main/main.h"
#include "program_fixture.h"
#include "resources/texts_windows.h"
#include "ui/formdesc.h"
#include "ui/measure.h"

namespace quarnel {
namespace {

using Lines = std::vector<std::string>;

TEST(DescribedForms, TheDialogsAgreeWithTheirLanguageTables) {
  EXPECT_EQ(textsAgainstDescription(keyDialogForm(), keyDialogTexts()), Lines{});
  EXPECT_EQ(textsAgainstDescription(weaponDialogForm(), weaponTexts()), Lines{});
}

// The main window's labels, tray menu items and version hint: every text names a described
// control whose English caption or hint it is.
TEST(DescribedForms, TheMainWindowAgreesWithItsLanguageTable) {
  EXPECT_EQ(textsAgainstDescription(mainForm(), mainTexts()), Lines{});
  std::vector<ui::ControlDesc> controls(mainForm().controls.begin(), mainForm().controls.end());
  for (ui::ControlDesc& d : controls) {
    if (d.name == "N9") d.caption = "Garage";
    if (d.name == "verlbl") d.hint = "Right click";
  }
  EXPECT_EQ(textsAgainstDescription(controls, mainTexts()),
            (Lines{
                "N9: caption \"Garage\" described, \"Garage Editor\" in the texts",
                "verlbl: hint \"Right click\" described, \"Right click for menu\" in the texts"}));
}

// The panel's texts name its bars and page, which are described, and controls of its list,
// which the row table makes.
TEST(DescribedForms, ThePanelAgreesWithItsLanguageTableOutsideTheList) {
  std::vector<ui::ControlDesc> described(panelForm().controls.begin(),
                                         panelForm().controls.end());
  for (const ui::ControlDesc& d : settingsPageControls()) described.push_back(d);
  Lines outsideTheList;
  for (const std::string& line : textsAgainstDescription(described, panelTexts())) {
    const std::string name = line.substr(0, line.find(':'));
    if (line.ends_with(": not in the description") && findRowControl(name)) continue;
    outsideTheList.push_back(line);
  }
  EXPECT_EQ(outsideTheList, Lines{});
  // The form's own caption.
  ui::FormDesc frame = panelForm();
  frame.controls = {};
  Lines formLines;
  for (const std::string& line : textsAgainstDescription(frame, panelTexts()))
    if (line.starts_with("the form")) formLines.push_back(line);
  EXPECT_EQ(formLines, Lines{});
}

// The other side of the rule: a description that disagrees is caught.
TEST(DescribedForms, ADialogWithAnotherCaptionDisagrees) {
  std::vector<ui::ControlDesc> controls(keyDialogForm().controls.begin(),
                                        keyDialogForm().controls.end());
  for (ui::ControlDesc& d : controls)
    if (d.name == "otmbtn") d.caption = "Close";
  EXPECT_EQ(textsAgainstDescription(controls, keyDialogTexts()),
            (Lines{"otmbtn: caption \"Close\" described, \"Cancel\" in the texts"}));
}

using DescribedFormsTest = ::test::ProgramTest;

// Bounds before the caption: the labels "1:".."10:" measure their captions.
TEST_F(DescribedFormsTest, WeaponSlotLabelsTakeTheWidthOfTheirCaptions) {
  for (int slot = 1; slot <= 10; ++slot) {
    const ui::Label& label = wpfrm->slotLabel(slot);
    SCOPED_TRACE(label.name());
    EXPECT_EQ(label.width(), ui::textWidth(label.font(), std::to_string(slot) + ":"));
    EXPECT_GT(label.width(), 0);
    EXPECT_LE(label.left() + label.width(), wpfrm->slotBox(slot).left());
  }
}

// Every row of the panel's event tables holds its handler on the control it names, and no
// control's event is named twice.
TEST_F(DescribedFormsTest, EveryPanelEventRowReachesItsControl) {
  std::set<std::pair<std::string, ui::Event>> seen;
  int rows = 0;
  for (PanelEvents table : panelEventTables())
    for (const PanelEvent& row : table) {
      ++rows;
      SCOPED_TRACE(std::string(row.component) + "." + std::string(ui::eventName(row.event)));
      EXPECT_TRUE(seen.insert({std::string(row.component), row.event}).second);
      ui::Component* c =
          row.component.empty() ? infofrm : infofrm->findComponent(row.component);
      ASSERT_NE(c, nullptr);
      // A second join of the same row finds the event taken.
      const PanelEvent again[] = {row};
      EXPECT_THROW(ui::joinEvents(*infofrm, again), std::logic_error);
    }
  EXPECT_GT(rows, 100);
}

// The handlers of the tables act: one of each file's table, through the user's click.
TEST_F(DescribedFormsTest, HandlersOfEachFileActThroughTheirControls) {
  infofrm->show();
  infofrm->SpeedButton4->userClick();  // the bars: deselect all
  for (const PanelLine* r : infofrm->rows()) EXPECT_FALSE(r->enableBox->checked());
  infofrm->SpeedButton3->userClick();  // select all
  for (const PanelLine* r : infofrm->rows()) EXPECT_TRUE(r->enableBox->checked());
  infofrm->formatbox->userSelect(0);  // the page: bmp's scale
  EXPECT_EQ(infofrm->quality->max(), 7);
  EXPECT_EQ(infofrm->Label202->caption(), "24");
  infofrm->row(14).option().userClick();  // a value edit: the money freeze holds the spin
  EXPECT_FALSE(infofrm->row(14).spin().enabled());
  infofrm->row(14).option().userClick();
  EXPECT_TRUE(infofrm->row(14).spin().enabled());
  infofrm->SpeedButton5->userClick();  // the list copy
  EXPECT_EQ(infofrm->row(106).memo().text(), sim_->clipboard);  // Memo1 on "Slower Gameplay"
  EXPECT_FALSE(sim_->clipboard.empty());
}

}  // namespace
}  // namespace quarnel
