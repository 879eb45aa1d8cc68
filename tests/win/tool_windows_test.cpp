// The statistics editor, the playlist editor and the about box under the window system: their
// controls are real windows of the expected classes, their texts follow the language, files
// dropped on the playlist reach its list. QUARNEL_SHOW_MS keeps each window on screen that
// long in each language (for screenshots).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <string>

#include "info/info.h"
#include "shown_forms.h"
#include "main/texts.h"
#include "main/units.h"
#include "platform/win32/wstr.h"
#include "tools/about/about.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "ui/application.h"

namespace {

// Creates the about, statistics and playlist forms over the shown-forms base with a settings file
// of its own, and starts every test in English.
class WinToolWindows : public wintest::ShownFormsTest {
 protected:
  void SetUp() override {
    startForms(L"tools_test.ini");
    ui::app().createForm(quarnel::aboutfrm);
    ui::app().createForm(quarnel::statsfrm);
    ui::app().createForm(quarnel::playfrm);
    quarnel::infofrm->ChangeLang("English");
  }
  void TearDown() override {
    quarnel::aboutfrm = nullptr;
    quarnel::statsfrm = nullptr;
    quarnel::playfrm = nullptr;
    ShownFormsTest::TearDown();
  }
  // Switches every tool window to Russian: the shared texts, then the statistics and playlist
  // texts, then refreshes the playlist and reruns the statistics combo's handler with no sender so
  // the list refills, and pumps 200 ms so the windows repaint.
  void russian() {
    quarnel::infofrm->ChangeLang("Russian");
    quarnel::infofrm->ChangeStatsLang("Russian");
    quarnel::infofrm->ChangePlayLang("Russian");
    quarnel::playfrm->UpdateItems();
    quarnel::statsfrm->statsComboSelect(nullptr);
    pump(200);
  }
};

TEST_F(WinToolWindows, StatisticsListInBothLanguages) {
  quarnel::statsfrm->show();
  pump(300);
  HWND list = hwnd(quarnel::statsfrm->List);
  ASSERT_TRUE(list);
  EXPECT_EQ(className(list), WC_LISTVIEWW);
  // Expected row count of the list as it first shows; the same count is expected again after the
  // switch to Russian.
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 21);  // "Player"
  EXPECT_EQ(text(gui_->view().windowOf(*static_cast<ui::Form*>(quarnel::statsfrm))),
            L"Stats Editor");
  showForAWhile();
  russian();
  EXPECT_EQ(text(gui_->view().windowOf(*static_cast<ui::Form*>(quarnel::statsfrm))),
            plat::win32::widen("Редактор статистики"));
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 21);
  showForAWhile();
}

TEST_F(WinToolWindows, PlaylistTakesDroppedTracksAndShowsItsCounts) {
  quarnel::playfrm->show();
  pump(300);
  HWND form = gui_->view().windowOf(*static_cast<ui::Form*>(quarnel::playfrm));
  ASSERT_TRUE(form);
  // This style lets the shell send drops to the form; the test then calls the drop handler
  // directly instead of making a real drag.
  EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  quarnel::playfrm->WMDropFiles(*quarnel::playfrm, {"C:\\Music\\a.mp3", "C:\\Music\\b.txt",
                                                    "C:\\Music\\c.ogg"});
  quarnel::playfrm->addList.setItems({"C:\\Music\\d.wav"});
  quarnel::playfrm->UpdateItems();
  pump(200);
  HWND datList = hwnd(quarnel::playfrm->datList);
  EXPECT_EQ(className(datList), L"ListBox");
  // Four paths were given (three dropped, one set into addList) and two entries are expected, so
  // not every path given reaches this list.
  EXPECT_EQ(SendMessageW(datList, LB_GETCOUNT, 0, 0), 2);
  // Read from the control's model caption, not from its window text.
  EXPECT_EQ(quarnel::playfrm->get<ui::Control>("newbtn").caption(), "New");
  showForAWhile();
  russian();
  EXPECT_EQ(text(form), plat::win32::widen("Редактор плэйлиста"));
  showForAWhile();
}

TEST_F(WinToolWindows, AboutBoxLabelsFollowTheLanguage) {
  quarnel::aboutfrm->show();
  pump(300);
  HWND form = gui_->view().windowOf(*static_cast<ui::Form*>(quarnel::aboutfrm));
  ASSERT_TRUE(form);
  EXPECT_EQ(text(form), L"About...");
  // The label is found by its name on the form; its caption is checked again after the switch.
  EXPECT_EQ(quarnel::aboutfrm->get<ui::Label>("authorlbl").caption(), "Author:");
  showForAWhile();
  russian();
  EXPECT_EQ(text(form), plat::win32::widen("О..."));
  EXPECT_EQ(quarnel::aboutfrm->get<ui::Label>("authorlbl").caption(), "Автор:");
  showForAWhile();
  quarnel::aboutfrm->hide();
}

}  // namespace
