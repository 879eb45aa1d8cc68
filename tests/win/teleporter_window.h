// The teleporter window shown through the Win32 view over the program's windows, and the
// player's hand on it: clicks on its controls and on the tree's nodes (their captions, their
// [+] and [-]) with keys held, right clicks with a choice in the popup menu, keys and typing;
// and what the tree holds and draws, read back.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "drawn_tree.h"
#include "main/main.h"
#include "main/units.h"
#include "panel_forms.h"
#include "platform/win32/wstr.h"
#include "player_input.h"
#include "pump.h"
#include "standin_process.h"
#include "tools/teleporter/teleporter.h"
#include "tools/teleporter/teltree.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"

namespace wintest {

using quarnel::telfrm;

class TeleporterWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    quarnel::resetAllUnits();
    quarnel::settingsFile = plat::win32::narrow(wintest::scratchFolder() + L"tele_test.ini");
    gui_ = std::make_unique<ui::win32::Win32Ui>(GetModuleHandleW(nullptr));
    wintest::createPanelForms();
    telfrm->show();
    pump(50);
  }
  void TearDown() override {
    wintest::destroyPanelForms();
    gui_.reset();
    quarnel::resetAllUnits();
  }
  void pump(DWORD ms = 0) { wintest::pumpWindows(*gui_, ms); }
  HWND treeWindow() { return gui_->view().windowOf(telfrm->Tree); }
  HWND hwnd(const ui::Control& c) { return gui_->view().windowOf(c); }

  // The player's click on a control's window, in its middle.
  void click(const ui::Control& c) {
    RECT r{};
    GetWindowRect(hwnd(c), &r);
    wintest::pointerTo(wintest::centreOf(r));
    wintest::leftClick();
    pump(150);
  }
  // The player's click on a node's caption, with the keys `held` (Shift, Ctrl) held; far
  // enough from the last one not to make a double click.
  void click(const ui::TreeNode* node, std::initializer_list<WORD> held = {}) {
    pump(GetDoubleClickTime() + 50);
    wintest::pointerTo(wintest::centreOf(wintest::captionOnScreen(treeWindow(), node)));
    for (WORD vk : held) wintest::keyStroke(vk, true, false);
    wintest::leftClick();
    for (WORD vk : held) wintest::keyStroke(vk, false, true);
    pump(150);
  }
  // The player's right click on a node's caption, then his choice in the popup menu by keys:
  // the item at `item` (0 the first), or Escape for -1.
  void rightClick(const ui::TreeNode* node, int item) {
    pump(GetDoubleClickTime() + 50);
    wintest::pointerTo(wintest::centreOf(wintest::captionOnScreen(treeWindow(), node)));
    wintest::mouseButton(MOUSEEVENTF_RIGHTDOWN);
    wintest::mouseButton(MOUSEEVENTF_RIGHTUP);
    for (int i = 0; i <= item; ++i) wintest::keyStroke(VK_DOWN);
    wintest::keyStroke(item < 0 ? VK_ESCAPE : VK_RETURN);
    pump(150);
  }
  // The player's click on a node's [+] or [-].
  void clickButton(const ui::TreeNode* node) {
    pump(GetDoubleClickTime() + 50);
    const POINT button = wintest::buttonOnScreen(treeWindow(), node);
    ASSERT_GE(button.x, 0) << "no button";
    wintest::pointerTo(button);
    wintest::leftClick();
    pump(150);
  }
  // A key pressed with the keys `held`.
  void press(WORD vk, std::initializer_list<WORD> held = {}) {
    for (WORD h : held) wintest::keyStroke(h, true, false);
    wintest::keyStroke(vk);
    for (WORD h : held) wintest::keyStroke(h, false, true);
    pump(150);
  }
  std::vector<std::string> modelSelected() {
    std::vector<std::string> all;
    for (ui::TreeNode* n : telfrm->Tree.selectedNodes()) all.push_back(telfrm->Tree.nodeText(n));
    return all;
  }
  // The player types into the focused window; `vk` ends it (0: nothing).
  void type(const wchar_t* text, WORD vk = 0) {
    wintest::typeText(text);
    if (vk) wintest::keyStroke(vk);
    pump(150);
  }
  // A field cleared and typed anew.
  void fill(const ui::Edit& field, const wchar_t* text) {
    click(field);
    wintest::keyStroke(VK_END);
    for (std::size_t i = field.text().size(); i > 0; --i) wintest::keyStroke(VK_BACK);
    type(text);
  }
  HTREEITEM itemOf(const ui::TreeNode* node) { return wintest::itemOf(treeWindow(), node); }
  ui::TreeNode* named(const std::string& name) {
    for (ui::TreeNode* n = telfrm->Tree.first(); n; n = telfrm->Tree.next(n))
      if (telfrm->Tree.nodeText(n) == name) return n;
    return nullptr;
  }
  std::vector<std::string> names() {
    std::vector<std::string> all;
    for (ui::TreeNode* n = telfrm->Tree.first(); n; n = telfrm->Tree.next(n))
      all.push_back(telfrm->Tree.nodeText(n));
    return all;
  }
  std::vector<std::string> drawnSelected() {
    std::vector<std::string> all;
    const wintest::DrawnTree drawn(treeWindow());
    for (ui::TreeNode* n = telfrm->Tree.first(); n; n = telfrm->Tree.next(n))
      if (drawn.drawnSelected(itemOf(n))) all.push_back(telfrm->Tree.nodeText(n));
    return all;
  }
  ui::TreeNode* point(ui::TreeNode* parent, const char* name) {
    quarnel::TTelNodeData d{false, name};
    d.X = 1;
    d.Y = 2;
    d.Z = 3;
    return quarnel::addTelNode(telfrm->Tree, parent, d);
  }

  std::unique_ptr<ui::win32::Win32Ui> gui_;
};

}  // namespace wintest
