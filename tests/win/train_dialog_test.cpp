// The train compositions dialog under the window system: a real tree control with the 16
// train types and their 15 cars each, the model box beside "Model:", and its texts in both
// languages. QUARNEL_SHOW_MS keeps each language on screen that long (for screenshots).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "info/info.h"
#include "shown_forms.h"
#include "main/texts.h"
#include "main/units.h"
#include "platform/win32/wstr.h"
#include "tools/trains/trains.h"
#include "ui/application.h"

namespace {

class WinTrainDialog : public wintest::ShownFormsTest {
 protected:
  void SetUp() override {
    startForms(L"trains_test.ini");
    ui::app().createForm(quarnel::trainfrm);
    quarnel::trainfrm->show();
    pump(300);
  }
  void TearDown() override {
    quarnel::trainfrm = nullptr;
    ShownFormsTest::TearDown();
  }
};

TEST_F(WinTrainDialog, TreeHoldsEveryTypeAndCarAndTheTextsFollowTheLanguage) {
  HWND tree = hwnd(quarnel::trainfrm->Tree);
  ASSERT_TRUE(tree);
  wchar_t cls[64] = {};
  GetClassNameW(tree, cls, 64);
  EXPECT_EQ(std::wstring(cls), WC_TREEVIEWW);
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 16 * 16);
  // The first type open at its cars, its locomotive focused: the box shows its model.
  quarnel::trainfrm->Tree.setExpanded(quarnel::trainfrm->Tree.roots()[0].get(), true);
  quarnel::trainfrm->Tree.userSelect(quarnel::trainfrm->Tree.roots()[0]->child(0));
  pump(200);
  EXPECT_EQ(text(hwnd(quarnel::trainfrm->vehCombo)), L"freight");
  EXPECT_EQ(text(hwnd(quarnel::trainfrm->defbtn)), L"Default");
  showForAWhile();
  quarnel::infofrm->ChangeTrainLang("Russian");
  pump(200);
  HWND form = gui_->view().windowOf(*static_cast<ui::Form*>(quarnel::trainfrm));
  EXPECT_EQ(text(form), plat::win32::widen("Настройка поездов"));
  EXPECT_EQ(text(hwnd(quarnel::trainfrm->defbtn)), plat::win32::widen("По умолчанию"));
  // Made anew in Russian, as at a start in that language: the nodes' captions too.
  quarnel::curLang = "Russian";
  quarnel::trainfrm->FormCreate(*quarnel::trainfrm);
  quarnel::trainfrm->Tree.setExpanded(quarnel::trainfrm->Tree.roots()[0].get(), true);
  quarnel::trainfrm->Tree.userSelect(quarnel::trainfrm->Tree.roots()[0]->child(0));
  pump(200);
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 16 * 16);
  showForAWhile();
}

}  // namespace
