// The cheat panel's settings page: its filling at each showing, Apply (language, version,
// folders, typing method, autorun, flags, the file, stay-on-top), the width animation, the
// screenshot scales, the typing-method buttons and the folder pickers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "info/info.h"
#include "info/settings.h"
#include "main/main.h"
#include "main/texts.h"
#include "program_fixture.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "ui/inifile.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;
constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run\\Quarnel";

class SettingsPageTest : public ::test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    infofrm->show();  // fills the page
    log();
  }
  void apply() { infofrm->SpeedButton1->userClick(); }
  std::string key(const char* name) {
    return ui::IniFile(plat::files().programDirectory() + "Quarnel_Settings.ini")
        .readString("Main", name, "<none>");
  }
  // Runs the animation's timer for `ticks` ticks of 10 ms.
  void tick(int ticks) { clock_->advance(10u * static_cast<unsigned>(ticks)); }
};

TEST_F(SettingsPageTest, ShowingFillsThePageFromTheSettings) {
  infofrm->hide();
  curLang = "Russian";
  typeMethod = 1;
  m1Delay1 = 7;
  m1Delay2 = 9;
  shotFormat = 0;
  shotQuality = 3;
  sampMode = true;
  gtaDir = "C:\\Games";
  quarnel::stayOnTop = true;
  sim_->registry[kRunKey] = "anything";
  infofrm->dired->setText("typed, not applied");
  infofrm->show();
  EXPECT_EQ(infofrm->langBox->itemIndex(), 1);
  EXPECT_TRUE(infofrm->metBtn1->checked());
  EXPECT_EQ(infofrm->SleepEd1->value(), 7);
  EXPECT_EQ(infofrm->SleepEd2->value(), 9);
  EXPECT_EQ(infofrm->formatbox->itemIndex(), 0);
  EXPECT_EQ(infofrm->quality->max(), 7);
  EXPECT_EQ(infofrm->quality->position(), 3);
  EXPECT_EQ(infofrm->verCombo->itemIndex(), 2);
  EXPECT_TRUE(infofrm->autorunCheck->checked());
  EXPECT_TRUE(infofrm->staytopCheck->checked());
  EXPECT_EQ(infofrm->dired->text(), saveDir);
  EXPECT_EQ(infofrm->gtadired->text(), "C:\\Games");
  EXPECT_EQ(selGtaDir, "C:\\Games");
  EXPECT_TRUE(infofrm->ScrollBox1->focused());
}

TEST_F(SettingsPageTest, ApplySwitchesTheLanguageOnlyWhenAnotherIsChosenAndStoresThePage) {
  apply();
  EXPECT_EQ(infofrm->caption(), "Info");
  EXPECT_EQ(key("Language"), "English");
  infofrm->langBox->userSelect(1);
  apply();
  EXPECT_EQ(curLang, "Russian");
  EXPECT_EQ(infofrm->caption(), "Инфо");
  EXPECT_EQ(aboutfrm->caption(), "О...");
  EXPECT_EQ(key("Language"), "Russian");
  for (const char* name : {"SaveDir", "CopyToDir", "GTADir", "GTFDir", "Quality", "Format",
                           "Method", "M2Delay1", "M2Delay2", "M1Delay1", "M1Delay2", "RunHide",
                           "StayOnTop", "ShowMessages"})
    EXPECT_NE(key(name), "<none>") << name;
  EXPECT_EQ(key("C1"), "<none>");  // the shut-down's keys wait for the shut-down
}

TEST_F(SettingsPageTest, ApplyChoosesTheVersion) {
  struct Case {
    int index;
    bool samp, v101;
  };
  for (Case c : {Case{2, true, false}, Case{1, false, true}, Case{0, false, false}}) {
    infofrm->verCombo->userSelect(c.index);
    apply();
    EXPECT_EQ(sampMode, c.samp) << c.index;
    EXPECT_EQ(gameAddrs.gameVersion, c.v101) << c.index;
    EXPECT_EQ(mainfrm->verlbl.caption(), versionCaption(c.v101, c.samp));
  }
}

TEST_F(SettingsPageTest, ApplyMakesTheFoldersAndStopsAtOneThatCannotBe) {
  infofrm->dired->userSetText("C:\\Shots");
  infofrm->gtadired->userSetText("C:\\Games\\GTA\\");
  infofrm->gtfdired->userSetText("C:\\Places");
  apply();
  EXPECT_EQ(saveDir, "C:\\Shots\\");
  EXPECT_EQ(gtaDir, "C:\\Games\\GTA\\");
  EXPECT_EQ(gtfDir, "C:\\Places");
  EXPECT_TRUE(plat::files().directoryExists("C:\\Shots"));
  EXPECT_EQ(key("SaveDir"), "C:\\Shots\\");

  plat::files().createDirectory("C:\\Locked");
  sim_->setReadOnly("C:\\Locked", true);
  infofrm->dired->userSetText("C:\\Shots2");
  infofrm->copytoed->userSetText("C:\\Locked\\Replays");
  infofrm->metBtn1->userClick();
  infofrm->autorunCheck->userSetChecked(true);
  log();
  apply();
  EXPECT_EQ(log(), (Log{"msgbox \"Error\" \"Cannot create directory \\\"C:\\\\Locked\\\\Replays\\\"\" -> ok"}));
  EXPECT_EQ(saveDir, "C:\\Shots2\\");  // stored before the one that failed
  EXPECT_EQ(infofrm->copytoed->text(), copyToDir);
  EXPECT_EQ(key("SaveDir"), "C:\\Shots\\");  // nothing written
  EXPECT_EQ(typeMethod, 2);
  EXPECT_EQ(sim_->registry.count(kRunKey), 0u);

  infofrm->copytoed->userSetText("");  // an empty field is no folder either
  apply();
  EXPECT_EQ(boxes().size(), 1u);
}

// The value names this program in quotes (a path with blanks names no other program), and a
// value of another path is written anew.
TEST_F(SettingsPageTest, AutorunHoldsTheProgramsPathInQuotes) {
  infofrm->autorunCheck->userSetChecked(true);
  apply();
  EXPECT_EQ(sim_->registry[kRunKey], "\"C:\\Quarnel\\Quarnel.exe\"");
  sim_->registry[kRunKey] = "C:\\Old Place\\Quarnel.exe";
  apply();
  EXPECT_EQ(sim_->registry[kRunKey], "\"C:\\Quarnel\\Quarnel.exe\"");
  log();
  apply();  // already right: not written again
  for (const std::string& line : log()) EXPECT_NE(line.rfind("registry", 0), 0u) << line;
  infofrm->autorunCheck->userSetChecked(false);
  apply();
  EXPECT_EQ(sim_->registry.count(kRunKey), 0u);
}

TEST_F(SettingsPageTest, ApplySetsTheFlagsAndStayOnTopOfSevenWindows) {
  infofrm->staytopCheck->userSetChecked(true);
  infofrm->runhideCheck->userSetChecked(true);
  infofrm->msgCheck->userSetChecked(false);
  infofrm->runsampCheck->userSetChecked(true);
  infofrm->formatbox->userSelect(0);
  apply();
  EXPECT_TRUE(runHide);
  EXPECT_FALSE(showMessages);
  EXPECT_TRUE(runSamp);
  EXPECT_EQ(shotFormat, 0);
  EXPECT_EQ(shotQuality, 6);
  EXPECT_EQ(key("RunHide"), "1");
  EXPECT_EQ(key("Format"), "0");
  for (ui::Form* f : {static_cast<ui::Form*>(mainfrm), static_cast<ui::Form*>(infofrm),
                      static_cast<ui::Form*>(telfrm), static_cast<ui::Form*>(garfrm),
                      static_cast<ui::Form*>(playfrm), static_cast<ui::Form*>(statsfrm),
                      static_cast<ui::Form*>(aboutfrm)})
    EXPECT_TRUE(f->stayOnTop()) << f->name();
  EXPECT_FALSE(deffrm->stayOnTop());
  infofrm->staytopCheck->userSetChecked(false);
  apply();
  EXPECT_FALSE(telfrm->stayOnTop());
}

// Apply reports a refused write in one box and still applies the rest.
TEST_F(SettingsPageTest, ApplyReportsARefusedWrite) {
  sim_->setDiskFree(0);
  infofrm->staytopCheck->userSetChecked(true);
  apply();
  EXPECT_EQ(boxes(), (Log{"msgbox \"Quarnel\" \"Unable to write to C:\\\\Quarnel\\\\Quarnel_Settings.ini.\" -> ok"}));
  EXPECT_TRUE(quarnel::stayOnTop);
  EXPECT_TRUE(telfrm->stayOnTop());
  sim_->setDiskFree(std::nullopt);
}

TEST_F(SettingsPageTest, TheWindowWidensAndNarrowsThreePixelsEveryTenMilliseconds) {
  ASSERT_EQ(infofrm->width(), 470);
  infofrm->Label200->userClick();
  tick(69);
  EXPECT_EQ(infofrm->width(), 677);
  EXPECT_EQ(infofrm->Label200->caption(), "Settings >>>");
  tick(1);
  EXPECT_EQ(infofrm->width(), 680);
  EXPECT_EQ(infofrm->Label200->caption(), "Settings <<<");
  EXPECT_FALSE(infofrm->Timer1->enabled());
  infofrm->Label200->userClick();
  tick(70);
  EXPECT_EQ(infofrm->width(), 470);
  EXPECT_EQ(infofrm->Label200->caption(), "Settings >>>");
  EXPECT_FALSE(infofrm->Timer1->enabled());

  // Turned around on the way: below 645 it widens, from 645 on it narrows.
  infofrm->Label200->userClick();
  tick(60);  // 650
  infofrm->Label200->userClick();
  tick(1);
  EXPECT_EQ(infofrm->width(), 647);
  tick(16);  // 599
  infofrm->Label200->userClick();
  tick(1);
  EXPECT_EQ(infofrm->width(), 602);
}

// A field of the page holds the focus while the page folds away: it keeps it while some of it
// shows, and the list takes it once the field is out of sight.
TEST_F(SettingsPageTest, TheFocusLeavesAFieldOfThePageThatFoldsAway) {
  infofrm->Label200->userClick();
  tick(70);
  auto& field = infofrm->get<ui::Edit>("dired");
  field.userFocus();
  ASSERT_TRUE(field.focused());
  infofrm->Label200->userClick();
  tick(60);  // 500 wide: its left end shows
  EXPECT_TRUE(field.focused());
  tick(10);
  EXPECT_EQ(infofrm->width(), 470);
  EXPECT_TRUE(infofrm->ScrollBox1->focused());
}

// The five link labels: blue under the mouse; once it has left, each looks as it did before
// the pointer first came, however often it comes and goes.
TEST_F(SettingsPageTest, LinkLabelsLightUnderTheMouseAndLookAsBeforeOnceItLeaves) {
  for (const char* name : {"Label200", "seldirlbl", "seldir2lbl", "seldir3lbl", "seldir4lbl"}) {
    SCOPED_TRACE(name);
    auto& label = infofrm->get<ui::Label>(name);
    const ui::Font before = label.font();
    for (int pass = 0; pass < 2; ++pass) {
      label.userMouseEnter();
      EXPECT_EQ(label.font().color, ui::clBlue);
      label.userMouseLeave();
      EXPECT_EQ(label.font().color, before.color);
      EXPECT_EQ(label.font().style, before.style);
    }
  }
}

TEST_F(SettingsPageTest, FormatChoosesTheQualityScale) {
  infofrm->formatbox->userSelect(0);
  EXPECT_EQ(infofrm->Label201->caption(), "Bit:");
  EXPECT_EQ(infofrm->quality->max(), 7);
  EXPECT_EQ(infofrm->quality->position(), 6);
  EXPECT_EQ(infofrm->Label202->caption(), "24");
  infofrm->quality->userSetPosition(1);
  EXPECT_EQ(infofrm->Label202->caption(), "1");
  infofrm->formatbox->userSelect(1);
  EXPECT_EQ(infofrm->Label201->caption(), "Quality:");
  EXPECT_EQ(infofrm->quality->max(), 100);
  EXPECT_EQ(infofrm->Label202->caption(), "90");
}

TEST_F(SettingsPageTest, MethodButtonsShowTheStoredDelaysOfTheirMethod) {
  m1Delay1 = 5;
  m2Delay1 = 80;
  infofrm->SleepEd1->userSetText("200");
  infofrm->metBtn1->userClick();
  EXPECT_EQ(infofrm->SleepEd1->value(), 5);
  infofrm->SleepEd1->userSetText("33");
  infofrm->metBtn2->userClick();
  EXPECT_EQ(infofrm->SleepEd1->value(), 80);
  infofrm->metBtn1->userClick();
  EXPECT_EQ(infofrm->SleepEd1->value(), 5);
}

TEST_F(SettingsPageTest, PickersPutTheChosenFolderIntoTheirEdit) {
  sim_->queueAnswer({plat::MsgResult::Ok, "C:\\Chosen"});
  infofrm->seldir4lbl->userClick();
  EXPECT_EQ(infofrm->gtfdired->text(), "C:\\Chosen");
  EXPECT_EQ(selGtfDir, "C:\\Chosen");
  EXPECT_EQ(gtfDir.find("Chosen"), std::string::npos);  // nothing stored before Apply
  infofrm->copytoed->userDblClick();  // cancelled: nothing changes
  EXPECT_EQ(infofrm->copytoed->text(), copyToDir);
  EXPECT_EQ(log(), (Log{"folder-dialog -> C:\\Chosen", "folder-dialog -> cancel"}));
}

// The launch's "choose the folder": the page opens, the panel shows, the game-folder picker.
TEST_F(SettingsPageTest, LaunchWithoutTheGameOpensThePageAndItsGameFolderPicker) {
  infofrm->hide();
  sim_->queueAnswer({plat::MsgResult::Yes, std::nullopt});
  sim_->queueAnswer({plat::MsgResult::Ok, "C:\\Games\\GTA"});
  mainfrm->runlblClick(*mainfrm);
  EXPECT_TRUE(infofrm->visible());
  EXPECT_TRUE(infofrm->Timer1->enabled());
  EXPECT_EQ(infofrm->gtadired->text(), "C:\\Games\\GTA");
  tick(70);
  EXPECT_EQ(infofrm->width(), 680);
}

// Each folder's caption ends before its "Browse" link on the same line, in both languages,
// with a few pixels between them.
TEST_F(SettingsPageTest, FolderCaptionsEndBeforeTheirLinksInBothLanguages) {
  constexpr int kGap = 3;
  const std::pair<const char*, const char*> pairs[] = {
      {"Label203", "seldirlbl"}, {"Label210", "seldir2lbl"},
      {"Label312", "seldir3lbl"}, {"Label77", "seldir4lbl"}};
  for (const char* lang : {"Russian", "English"}) {
    SCOPED_TRACE(lang);
    infofrm->ChangeLang(lang);
    for (const auto& [caption, link] : pairs) {
      SCOPED_TRACE(caption);
      const auto& c = infofrm->get<ui::Label>(caption);
      const auto& l = infofrm->get<ui::Label>(link);
      EXPECT_EQ(c.top(), l.top());
      EXPECT_LE(c.left() + c.width() + kGap, l.left()) << c.caption() << " | " << l.caption();
      // and the link ends where the edit below it ends, or before.
      if (l.parent() == infofrm) {
        EXPECT_LE(l.left() + l.width(), infofrm->get<ui::Edit>("gtfdired").left() +
                                            infofrm->get<ui::Edit>("gtfdired").width());
      }
    }
  }
}

}  // namespace
}  // namespace quarnel
