// The train compositions dialog under the window system: a real tree control with the 16
// train types and their 15 cars each, the model box beside "Model:", and its texts in both
// languages; what its handlers change in the records is drawn, the column titles take the
// font of their language, and a model name the player types in capitals stays so.
// QUARNEL_SHOW_MS keeps each language on screen that long (for screenshots).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawn_tree.h"
#include "info/info.h"
#include "main/texts.h"
#include "main/units.h"
#include "platform/win32/wstr.h"
#include "player_input.h"
#include "shown_trains.h"
#include "tools/trains/trains.h"
#include "ui/application.h"
#include "ui/win32/view.h"

namespace {

class WinTrainDialog : public wintest::ShownTrainsTest {
 protected:
  WinTrainDialog() : ShownTrainsTest(L"trains_test.ini") {}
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

// The records change under the window, which learns of it from the tree alone: it waits for
// a paint over the changed rows the moment the handler is done, and is drawn after it.
TEST_F(WinTrainDialog, WhatAHandlerChangesInTheRecordsIsDrawn) {
  quarnel::Ttrainfrm& dialog = *quarnel::trainfrm;
  ui::TreeNode* type = dialog.Tree.roots()[2].get();
  ui::TreeNode* car = type->child(1);
  dialog.Tree.setExpanded(type, true);
  dialog.Tree.userSelect(car);
  dialog.vehCombo.setText("streak");
  pump(200);
  HWND tree = hwnd(dialog.Tree);
  RECT row{};  // TVM_GETITEMRECT takes the item in the rectangle's place
  const HTREEITEM caret = TreeView_GetNextItem(tree, nullptr, TVGN_CARET);
  std::memcpy(&row, &caret, sizeof caret);
  ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&row)));
  const struct {
    const char* what;
    std::function<void()> handler;
    const char* model;
  } cases[] = {
      {"a model picked", [&] { dialog.vehComboSelect(dialog.vehCombo); }, "streak"},
      {"Default", [&] { dialog.defbtn.click(); }, "freiflat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ValidateRect(tree, nullptr);
    c.handler();
    EXPECT_EQ(quarnel::trainNodeText(*car, 1), c.model);
    RECT due{};
    ASSERT_TRUE(GetUpdateRect(tree, &due, FALSE)) << "the tree does not know its rows changed";
    RECT both{};
    EXPECT_TRUE(IntersectRect(&both, &due, &row) && EqualRect(&both, &row));
    pump(100);
    EXPECT_FALSE(GetUpdateRect(tree, nullptr, FALSE));
  }
}

// The model column is drawn in the tree's font: its ink is as wide as the font measures the
// text, in either language.
TEST_F(WinTrainDialog, TheModelColumnIsDrawnInTheTreesFont) {
  quarnel::Ttrainfrm& dialog = *quarnel::trainfrm;
  ui::TreeNode* type = dialog.Tree.roots()[0].get();
  dialog.Tree.setExpanded(type, true);
  dialog.Tree.userSelect(type);
  HWND tree = hwnd(dialog.Tree);
  HWND header = FindWindowExW(GetParent(tree), nullptr, WC_HEADERW, nullptr);
  ASSERT_TRUE(header);
  for (const char* lang : {"English", "Russian"}) {
    SCOPED_TRACE(lang);
    quarnel::infofrm->ChangeTrainLang(lang);
    pump(200);
    UpdateWindow(tree);
    RECT row{};  // the second car's row: "freiflat", not selected
    const HTREEITEM car =
        TreeView_GetNextSibling(tree, TreeView_GetChild(tree, TreeView_GetRoot(tree)));
    std::memcpy(&row, &car, sizeof car);
    ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&row)));
    RECT column{};
    ASSERT_TRUE(SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&column)));
    HDC dc = GetDC(tree);
    const COLORREF background = GetPixel(dc, column.left + 2, row.top);
    int left = -1, right = -1;
    RECT client{};
    GetClientRect(tree, &client);
    for (int x = column.left - 4; x < std::min(column.right, client.right); ++x)
      for (int y = row.top; y < row.bottom; ++y)
        if (GetPixel(dc, x, y) != background) {
          if (left < 0) left = x;
          right = x;
        }
    SIZE extent{};
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tree, WM_GETFONT, 0, 0)));
    GetTextExtentPoint32W(dc, L"freiflat", 8, &extent);
    SelectObject(dc, old);
    ReleaseDC(tree, dc);
    ASSERT_GE(left, 0) << "nothing drawn";
    EXPECT_LE(std::abs(right - left + 1 - extent.cx), 2) << right - left + 1 << " px of ink";
  }
}

// The player clicks a tram's second car, types "TRAM" into the Model box and presses Enter:
// the box and the car's column keep his capitals, and the car is the tram.
TEST_F(WinTrainDialog, AModelTypedInCapitalsKeepsThemAndTakesTheModel) {
  quarnel::Ttrainfrm& dialog = *quarnel::trainfrm;
  ui::TreeNode* tram = dialog.Tree.roots()[13].get();
  ui::TreeNode* car = tram->child(1);
  dialog.Tree.setExpanded(tram, true);
  pump(100);
  const HWND tree = hwnd(dialog.Tree);
  wintest::pointerTo(wintest::centreOf(wintest::captionOnScreen(tree, car)));
  wintest::leftClick();
  pump(150);
  ASSERT_EQ(dialog.Tree.focusedNode(), car);
  COMBOBOXINFO parts{sizeof parts};
  ASSERT_TRUE(GetComboBoxInfo(hwnd(dialog.vehCombo), &parts));
  RECT box{};
  GetWindowRect(parts.hwndItem, &box);
  wintest::pointerTo(wintest::centreOf(box));
  wintest::leftClick();
  wintest::keyStroke(VK_END);
  for (std::size_t i = text(parts.hwndItem).size(); i > 0; --i) wintest::keyStroke(VK_BACK);
  wintest::typeText(L"TRAM");
  wintest::keyStroke(VK_RETURN);
  pump(150);
  EXPECT_EQ(text(parts.hwndItem), L"TRAM");
  EXPECT_EQ(dialog.vehCombo.text(), "TRAM");
  EXPECT_EQ(quarnel::trainNodeText(*car, 1), "TRAM");
  EXPECT_EQ(std::as_const(*car).as<quarnel::TTrainData>()->model, 449);
}

// A right click selects the car under the pointer alone and focuses it, as a click does: the
// Model box shows its model, and the tree draws it alone selected.
TEST_F(WinTrainDialog, ARightClickSelectsTheCarUnderThePointer) {
  quarnel::Ttrainfrm& dialog = *quarnel::trainfrm;
  ui::TreeNode* type = dialog.Tree.roots()[0].get();
  dialog.Tree.setExpanded(type, true);
  pump(100);
  const HWND tree = hwnd(dialog.Tree);
  wintest::pointerTo(wintest::centreOf(wintest::captionOnScreen(tree, type->child(0))));
  wintest::leftClick();
  pump(GetDoubleClickTime() + 150);
  ASSERT_EQ(dialog.Tree.focusedNode(), type->child(0));
  wintest::pointerTo(wintest::centreOf(wintest::captionOnScreen(tree, type->child(1))));
  wintest::mouseButton(MOUSEEVENTF_RIGHTDOWN);
  wintest::mouseButton(MOUSEEVENTF_RIGHTUP);
  pump(150);
  EXPECT_EQ(dialog.Tree.selectedNodes(), std::vector<ui::TreeNode*>{type->child(1)});
  EXPECT_EQ(dialog.Tree.focusedNode(), type->child(1));
  EXPECT_EQ(dialog.vehCombo.text(), "freiflat");
  for (const std::string& fault : wintest::selectionFaults(tree, dialog.Tree))
    ADD_FAILURE() << fault;
}

// The column titles are texts refilled by the switch: the header takes the font variant of
// their language, whichever way the switch goes.
TEST_F(WinTrainDialog, TheColumnTitlesTakeTheFontOfTheirLanguage) {
  HWND tree = hwnd(quarnel::trainfrm->Tree);
  HWND header = FindWindowExW(GetParent(tree), nullptr, WC_HEADERW, nullptr);
  ASSERT_TRUE(header);
  auto& gdi = gui_->view().gdi();
  const ui::Font& font = quarnel::trainfrm->Tree.font();
  const struct {
    const char* lang;
    ui::win32::Script script;
    const char* title;
  } cases[] = {
      {"Russian", ui::win32::Script::cyrillic, "Поезда"},
      {"English", ui::win32::Script::western, "Trains"},
      {"Russian", ui::win32::Script::cyrillic, "Поезда"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    quarnel::infofrm->ChangeTrainLang(c.lang);
    pump(100);
    wchar_t title[64] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = title;
    item.cchTextMax = 64;
    ASSERT_TRUE(SendMessageW(header, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(std::wstring(title), plat::win32::widen(c.title));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0)),
              gdi.font(font, c.script));
  }
}

}  // namespace
