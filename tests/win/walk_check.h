// What the windows of the program show against what the model holds, for every control of
// every shown form: text, items (a combo box's too), selection (a tree's as it draws it),
// check, enabled, visible, the scrolled position, the caption editor, the keyboard focus, the
// hover labels, and what is drawn: the graphic controls (labels with their captions and font
// colours), the trees' captions on the screen as the windows paint them from the model now
// and, where a tree shows whole, its rows on the screen against the nodes the model shows,
// and the names of the lists' and combo boxes' items with the letters they hold.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "drawn_list.h"
#include "ui/controls.h"
#include "ui/win32/view.h"

namespace wintest {

// The top-level windows of the thread that are not the program's forms but take its input
// for now: message boxes (class #32770) and popup menus (#32768), visible.
std::vector<HWND> foreignWindows(const wchar_t* cls);

// The control a window belongs to (a combo box's edit, a spin edit's arrows, a tree's caption
// editor: their control), or nullptr.
ui::Control* controlOfWindow(ui::win32::Win32View& view, HWND hwnd);

// The control under a point of the screen as the view hands it its mouse: a graphic control
// on the window under the point, else that window's control; nullptr over no form of the
// program.
ui::Control* controlAt(ui::win32::Win32View& view, POINT screen);

// The place of a tree item's caption in the tree's client area; false when it is in a closed
// category.
bool treeItemRect(HWND tree, HTREEITEM item, RECT& r);

// A control shows when it and every parent are visible and every tab sheet it lies on is its
// page control's active page.
bool modelShown(const ui::Control& c);

class Checker {
 public:
  explicit Checker(ui::win32::Win32View& view) : view_(view) {}
  // Every disagreement now, one line each ("teleporter.Tree: ...").
  std::vector<std::string> disagreements();

 private:
  void checkForm(ui::Form& form, std::vector<std::string>& out);
  void checkControl(ui::Control& c, std::vector<std::string>& out);
  void checkTree(ui::Tree& tree, HWND hwnd, std::vector<std::string>& out);
  void checkTreeItems(ui::Tree& tree, HWND hwnd, std::vector<std::string>& out);
  void checkFocus(std::vector<std::string>& out);
  void checkHover(ui::Label& label, std::vector<std::string>& out);
  void checkGraphics(ui::Control& box, HWND client, std::vector<std::string>& out);
  void checkPainted(ui::Control& c, HWND hwnd, std::vector<std::string>& out);
  void checkCaptions(ui::Control& c, std::vector<DrawnRow> rows, std::vector<std::string>& out);

  ui::win32::Win32View& view_;
  // Hover labels as first seen with the pointer away (before the watch saw it come).
  std::unordered_map<std::string, ui::Font> restFont_;
  std::unordered_map<std::string, HWND> editorSeen_;  // each tree's caption editor last seen
};

}  // namespace wintest
