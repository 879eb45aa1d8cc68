// The teleporter window under the window system: a list of 10,000 points in 500 categories
// opens quickly, its tree shows the list's top level, and the window accepts dropped files.
// Through the player's clicks and keys: the tree draws as selected exactly the nodes the
// model selects, Delete takes those, Shift selects the run from the anchor, a node added
// without a name opens its caption editor on "New Point" or "New Category", and F2 opens it
// on the focused node.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "drawn_tree.h"
#include "main/main.h"
#include "main/units.h"
#include "info/info.h"
#include "panel_forms.h"
#include "platform/platform.h"
#include "platform/win32/wstr.h"
#include "player_input.h"
#include "standin_process.h"
#include "teleporter_window.h"
#include "tools/teleporter/telfile.h"
#include "tools/teleporter/teltree.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"

namespace {

using quarnel::telfrm;

class WinTeleporter : public wintest::TeleporterWindowTest {};

// What the player saw: he clicks point A, clears the name and adds a point to the root, which
// opens the caption editor; he names it Zeta. A alone is selected, Zeta has the focus: the
// tree draws A selected and Zeta with the focus rectangle only, and Delete takes A. A click
// on Zeta selects it, and Delete takes it too.
TEST_F(WinTeleporter, TheTreeDrawsSelectedWhatTheModelSelectsAndDeleteTakesThat) {
  point(nullptr, "A");
  point(nullptr, "B");
  telfrm->UpdateCount();
  pump(100);
  click(named("A"));
  ASSERT_EQ(telfrm->nameed.text(), "A");
  fill(telfrm->nameed, L"");
  click(telfrm->rootbtn);
  ASSERT_NE(TreeView_GetEditControl(treeWindow()), nullptr) << "no caption editor";
  type(L"Zeta", VK_RETURN);
  ASSERT_EQ(names(), (std::vector<std::string>{"A", "B", "Zeta"}));
  EXPECT_EQ(telfrm->Tree.focusedNode(), named("Zeta"));
  EXPECT_EQ(GetFocus(), treeWindow());  // back from its editor: the focus rectangle shows
  EXPECT_EQ(drawnSelected(), std::vector<std::string>{"A"});
  for (const std::string& fault : wintest::selectionFaults(treeWindow(), telfrm->Tree))
    ADD_FAILURE() << fault;

  click(telfrm->delbtn);
  EXPECT_EQ(names(), (std::vector<std::string>{"B", "Zeta"}));
  EXPECT_FALSE(IsWindowEnabled(hwnd(telfrm->delbtn))) << "nothing is selected";
  EXPECT_EQ(drawnSelected(), std::vector<std::string>{});

  click(named("Zeta"));
  EXPECT_EQ(drawnSelected(), std::vector<std::string>{"Zeta"});
  ASSERT_TRUE(IsWindowEnabled(hwnd(telfrm->delbtn)));
  click(telfrm->delbtn);
  EXPECT_EQ(names(), std::vector<std::string>{"B"});
}

// The player clicks A, right-clicks B and chooses from the popup menu: B is drawn selected
// alone, and Delete takes B (A stays), Rename opens B's caption editor. Escape closes the menu
// with B selected.
TEST_F(WinTeleporter, ARightClickSelectsTheNodeThePopupMenuActsOn) {
  const struct {
    const char* what;
    int item;
    std::vector<std::string> names;
    bool editor;
  } cases[] = {
      {"Delete", 0, {"A", "C"}, false},
      {"Rename", 1, {"A", "B", "C"}, true},
      {"Escape", -1, {"A", "B", "C"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    telfrm->Tree.clear();
    for (const char* name : {"A", "B", "C"}) point(nullptr, name);
    pump(100);
    click(named("A"));
    rightClick(named("B"), c.item);
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(TreeView_GetEditControl(treeWindow()) != nullptr, c.editor);
    EXPECT_EQ(telfrm->Tree.editingNode(), c.editor ? named("B") : nullptr);
    if (c.editor) press(VK_ESCAPE);
    if (named("B")) {
      EXPECT_EQ(drawnSelected(), std::vector<std::string>{"B"});
      EXPECT_EQ(telfrm->Tree.focusedNode(), named("B"));
    }
    for (const std::string& fault : wintest::selectionFaults(treeWindow(), telfrm->Tree))
      ADD_FAILURE() << fault;
  }
}

// The player types into the name field, then right-clicks a node (one outside the selection,
// one inside it) and closes the popup menu by Escape: the keyboard focus is in the tree's
// window and the model's, and the next key goes to the tree.
TEST_F(WinTeleporter, ARightClickOnANodeMovesTheKeyboardFocusToTheTree) {
  for (const char* name : {"A", "B", "C"}) point(nullptr, name);
  pump(100);
  for (const char* node : {"B", "A"}) {
    SCOPED_TRACE(node);
    click(named("A"));
    click(telfrm->nameed);
    ASSERT_EQ(GetFocus(), hwnd(telfrm->nameed));
    rightClick(named(node), -1);
    EXPECT_EQ(GetFocus(), treeWindow());
    EXPECT_TRUE(telfrm->Tree.focused());
    press(VK_DOWN);
    EXPECT_EQ(telfrm->Tree.focusedNode(), named(node == std::string("A") ? "B" : "C"));
  }
}

// Points Delta, Echo, Foxtrot, Golf. The player clicks Delta and types "g" into the tree:
// Golf is selected, and Shift+Up selects Foxtrot and Golf. He clicks Delta again and finds
// "golf" with the find field: a Shift click on Echo selects Echo to Golf. The Shift selection
// runs from where the search put the focus.
TEST_F(WinTeleporter, AShiftSelectionRunsFromTheNodeASearchFound) {
  for (const char* name : {"Delta", "Echo", "Foxtrot", "Golf"}) point(nullptr, name);
  pump(100);
  click(named("Delta"));
  type(L"g");
  ASSERT_EQ(telfrm->Tree.focusedNode(), named("Golf"));
  press(VK_UP, {VK_SHIFT});
  EXPECT_EQ(modelSelected(), (std::vector<std::string>{"Foxtrot", "Golf"}));
  EXPECT_EQ(drawnSelected(), (std::vector<std::string>{"Foxtrot", "Golf"}));

  click(named("Delta"));
  fill(telfrm->sred, L"golf");
  press(VK_RETURN);
  ASSERT_EQ(telfrm->Tree.focusedNode(), named("Golf"));
  click(named("Echo"), {VK_SHIFT});
  EXPECT_EQ(modelSelected(), (std::vector<std::string>{"Echo", "Foxtrot", "Golf"}));
  EXPECT_EQ(drawnSelected(), (std::vector<std::string>{"Echo", "Foxtrot", "Golf"}));
  for (const std::string& fault : wintest::selectionFaults(treeWindow(), telfrm->Tree))
    ADD_FAILURE() << fault;
}

// The player opens a category, clicks its point Kid, Ctrl-clicks the top-level point Root and
// closes the category by its [-]: only Root is drawn selected, and Delete takes Root alone
// ("Total points" from 2 to 1). The same with Kid focused: the focus goes to the category.
TEST_F(WinTeleporter, ClosingACategoryTakesWhatItHidesOutOfTheSelection) {
  ui::TreeNode* category = quarnel::addTelNode(telfrm->Tree, nullptr, {true, "Category"});
  point(category, "Kid");
  point(nullptr, "Root");
  telfrm->UpdateCount();
  pump(100);
  clickButton(category);
  ASSERT_TRUE(category->expanded());
  click(named("Kid"));
  click(named("Root"), {VK_CONTROL});
  clickButton(category);
  EXPECT_FALSE(category->expanded());
  EXPECT_FALSE(TreeView_GetItemState(treeWindow(), itemOf(category), TVIS_EXPANDED) &
               TVIS_EXPANDED);
  EXPECT_EQ(modelSelected(), std::vector<std::string>{"Root"});
  EXPECT_EQ(drawnSelected(), std::vector<std::string>{"Root"});
  for (const std::string& fault : wintest::selectionFaults(treeWindow(), telfrm->Tree))
    ADD_FAILURE() << fault;
  click(telfrm->delbtn);
  EXPECT_EQ(names(), (std::vector<std::string>{"Category", "Kid"}));
  EXPECT_EQ(telfrm->Label6.caption(), "1");

  clickButton(category);
  click(named("Kid"));
  press(VK_LEFT);  // to the category
  press(VK_DOWN);  // back to Kid
  ASSERT_EQ(telfrm->Tree.focusedNode(), named("Kid"));
  clickButton(category);
  EXPECT_EQ(telfrm->Tree.focusedNode(), category);
  EXPECT_EQ(modelSelected(), std::vector<std::string>{});
  EXPECT_EQ(TreeView_GetSelection(treeWindow()), itemOf(category));
  for (const std::string& fault : wintest::selectionFaults(treeWindow(), telfrm->Tree))
    ADD_FAILURE() << fault;
}

// On an empty list the player adds a category and a point into it, both without a name
// (Enter keeps "New Category" and "New Point"). He clicks the category and presses Left: it
// closes, in the window as in the model, and stays closed through Down, Up and a repaint; F2
// then edits the category. After Find Point "Zulu" inside another category, one click on its
// [-] closes it for good, and a Save and an Open keep both closed.
TEST_F(WinTeleporter, ACategoryThePlayerClosedStaysClosed) {
  fill(telfrm->nameed, L"");
  fill(telfrm->xed, L"1");
  fill(telfrm->yed, L"2");
  fill(telfrm->zed, L"3");
  click(telfrm->addcatbtn);
  press(VK_RETURN);
  click(telfrm->addbtn);
  press(VK_RETURN);
  ui::TreeNode* category = named("New Category");
  ASSERT_NE(category, nullptr);
  ASSERT_EQ(names(), (std::vector<std::string>{"New Category", "New Point"}));
  ASSERT_TRUE(category->expanded());
  auto faults = [&] {
    for (const std::string& fault : wintest::windowFaults(treeWindow(), telfrm->Tree))
      ADD_FAILURE() << fault;
  };
  click(category);
  press(VK_LEFT);
  EXPECT_FALSE(category->expanded());
  faults();
  for (WORD key : {VK_DOWN, VK_UP}) {
    press(key);
    EXPECT_EQ(telfrm->Tree.focusedNode(), category);
    EXPECT_EQ(modelSelected(), std::vector<std::string>{"New Category"});
    faults();
  }
  RedrawWindow(treeWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  pump(100);
  EXPECT_FALSE(category->expanded());
  faults();
  press(VK_F2);
  EXPECT_EQ(telfrm->Tree.editingNode(), category);
  press(VK_ESCAPE);

  ui::TreeNode* other = quarnel::addTelNode(telfrm->Tree, nullptr, {true, "Other"});
  point(other, "Zulu");
  pump(100);
  fill(telfrm->sred, L"Zulu");
  press(VK_RETURN);
  ASSERT_EQ(telfrm->Tree.focusedNode(), named("Zulu"));
  ASSERT_TRUE(other->expanded());
  clickButton(other);
  EXPECT_FALSE(other->expanded());
  faults();
  click(category);
  EXPECT_FALSE(other->expanded());
  faults();

  // Saved and opened again, both are closed in the model and in the window.
  const std::string path = plat::win32::narrow(wintest::scratchFolder() + L"closed.gtf2");
  quarnel::saveTreeFile(telfrm->Tree, path);
  telfrm->LoadFile(path);
  pump(100);
  for (const char* name : {"New Category", "Other"}) {
    ASSERT_NE(named(name), nullptr) << name;
    EXPECT_FALSE(named(name)->expanded()) << name;
  }
  faults();
}

// A reopened list brings back which nodes were selected: they are drawn in the selection
// colour although the tree has not the focus, and Delete, after a point added by name, takes
// those and nothing else.
TEST_F(WinTeleporter, AReopenedListDrawsItsSelectionAndDeleteTakesExactlyThat) {
  std::vector<quarnel::TelItem> roots(2);
  roots[0].data = quarnel::TTelNodeData{true, "Cat"};
  roots[0].selected = roots[0].expanded = true;
  roots[0].children.resize(2);
  roots[0].children[0].data = quarnel::TTelNodeData{false, "In 1"};
  roots[0].children[1].data = quarnel::TTelNodeData{false, "In 2"};
  roots[1].data = quarnel::TTelNodeData{false, "Out"};
  const std::string path = plat::win32::narrow(wintest::scratchFolder() + L"selected.gtf2");
  ASSERT_TRUE(plat::files().writeFile(path, quarnel::writeTreeFile(roots)));
  telfrm->LoadFile(path);
  pump(100);
  click(telfrm->xed);  // the focus away from the tree
  EXPECT_EQ(drawnSelected(), std::vector<std::string>{"Cat"});
  for (const std::string& fault : wintest::selectionFaults(treeWindow(), telfrm->Tree))
    ADD_FAILURE() << fault;

  fill(telfrm->nameed, L"Omega");
  fill(telfrm->xed, L"1");
  fill(telfrm->yed, L"2");
  fill(telfrm->zed, L"3");
  click(telfrm->addbtn);
  ASSERT_NE(named("Omega"), nullptr);
  const std::vector<std::string> drawn = drawnSelected();
  for (const std::string& fault : wintest::selectionFaults(treeWindow(), telfrm->Tree))
    ADD_FAILURE() << fault;
  click(telfrm->delbtn);
  std::vector<std::string> left = {"Out", "Omega"};
  EXPECT_EQ(drawn, std::vector<std::string>{"Cat"});
  EXPECT_EQ(names(), left);
}

// A node added without a name of the player's opens the caption editor on it, showing its
// name selected, as Rename does: Add Category, Add Point with the name field empty, and both
// "..." buttons that add to the root. Escape keeps the name.
TEST_F(WinTeleporter, ANewNodesCaptionEditorShowsItsNameSelected) {
  point(nullptr, "A");
  pump(100);
  fill(telfrm->xed, L"1");
  fill(telfrm->yed, L"2");
  fill(telfrm->zed, L"3");
  const struct {
    const char* what;
    ui::Button& button;
    const wchar_t* name;
  } cases[] = {
      {"Add Category", telfrm->addcatbtn, L"New Category"},
      {"Add Point", telfrm->addbtn, L"New Point"},
      {"Add Point to the root", telfrm->rootbtn, L"New Point"},
      {"Add Category to the root", telfrm->catrootbtn, L"New Category"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    click(named("A"));
    ASSERT_EQ(telfrm->nameed.text(), "A");
    fill(telfrm->nameed, L"");
    const int before = telfrm->Tree.totalCount();
    click(c.button);
    ASSERT_EQ(telfrm->Tree.totalCount(), before + 1);
    HWND editor = TreeView_GetEditControl(treeWindow());
    ASSERT_NE(editor, nullptr);
    wchar_t text[64] = {};
    GetWindowTextW(editor, text, 64);
    EXPECT_EQ(std::wstring(text), c.name);
    DWORD from = 1, to = 0;
    SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, std::wcslen(c.name));
    // The box is wide enough for the name in its font.
    HDC dc = GetDC(editor);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(editor, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, c.name, static_cast<int>(std::wcslen(c.name)), &extent);
    SelectObject(dc, old);
    ReleaseDC(editor, dc);
    RECT box{};
    GetClientRect(editor, &box);
    EXPECT_GE(box.right, extent.cx);
    wintest::keyStroke(VK_ESCAPE);
    pump(150);
    EXPECT_EQ(TreeView_GetEditControl(treeWindow()), nullptr);
    EXPECT_NE(named(plat::win32::narrow(c.name)), nullptr);
  }
}

// The player clicks B and presses F2: the caption editor opens on B, showing its name; the
// name he types and ends with Enter is B's new name.
TEST_F(WinTeleporter, F2EditsTheFocusedNodesCaption) {
  point(nullptr, "A");
  point(nullptr, "B");
  point(nullptr, "C");
  pump(100);
  click(named("B"));
  ASSERT_EQ(telfrm->Tree.focusedNode(), named("B"));
  ASSERT_EQ(TreeView_GetEditControl(treeWindow()), nullptr);
  press(VK_F2);
  HWND editor = TreeView_GetEditControl(treeWindow());
  ASSERT_NE(editor, nullptr) << "no caption editor";
  EXPECT_EQ(telfrm->Tree.editingNode(), named("B"));
  wchar_t text[64] = {};
  GetWindowTextW(editor, text, 64);
  EXPECT_EQ(std::wstring(text), L"B");
  type(L"Beta", VK_RETURN);
  EXPECT_EQ(TreeView_GetEditControl(treeWindow()), nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "Beta", "C"}));
}

// Shift selects from the anchor, the node of the last click without Shift: a Shift click,
// Shift+Down and Shift+Up select the run of nodes from it; a Ctrl click moves the anchor and
// a Ctrl+Shift click adds the run from there. The window draws what the model selects.
TEST_F(WinTeleporter, ShiftSelectsTheRunFromTheAnchorAndCtrlShiftAddsIt) {
  for (const char* name : {"p1", "p2", "p3", "p4", "p5", "p6"}) point(nullptr, name);
  pump(100);
  using Names = std::vector<std::string>;
  const struct {
    const char* what;
    std::function<void()> act;
    Names selected;
  } steps[] = {
      {"click p2", [&] { click(named("p2")); }, {"p2"}},
      {"Shift click p4", [&] { click(named("p4"), {VK_SHIFT}); }, {"p2", "p3", "p4"}},
      {"Shift click p1", [&] { click(named("p1"), {VK_SHIFT}); }, {"p1", "p2"}},
      {"Shift+Down twice", [&] { press(VK_DOWN, {VK_SHIFT}), press(VK_DOWN, {VK_SHIFT}); },
       {"p2", "p3"}},
      {"Shift+Up", [&] { press(VK_UP, {VK_SHIFT}); }, {"p2"}},
      {"Ctrl click p5", [&] { click(named("p5"), {VK_CONTROL}); }, {"p2", "p5"}},
      {"Ctrl+Shift click p6", [&] { click(named("p6"), {VK_CONTROL, VK_SHIFT}); },
       {"p2", "p5", "p6"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(modelSelected(), step.selected);
    EXPECT_EQ(drawnSelected(), step.selected);
    for (const std::string& fault : wintest::selectionFaults(treeWindow(), telfrm->Tree))
      ADD_FAILURE() << fault;
  }
}

// User and kernel time of the calling thread.
double threadMilliseconds() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto ms = [](const FILETIME& t) {
    return ((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

std::string bigList() {
  std::vector<quarnel::TelItem> roots(500);
  for (int c = 0; c < 500; ++c) {
    roots[c].data.IsCategory = true;
    roots[c].data.Name = "Category " + std::to_string(c);
    roots[c].children.resize(20);
    for (int p = 0; p < 20; ++p) {
      quarnel::TelItem& point = roots[c].children[p];
      point.data.Name = "Point " + std::to_string(c * 20 + p);
      point.data.X = static_cast<float>(p) * 1.5f;
    }
  }
  return quarnel::writeTreeFile(roots);
}

TEST_F(WinTeleporter, ABigListOpensWithinASecond) {
  const std::string path = plat::win32::narrow(wintest::scratchFolder() + L"big.gtf2");
  ASSERT_TRUE(plat::files().writeFile(path, bigList()));
  // The thread's own time, besides the clock's: a busy machine stretches only the latter.
  const double cpuBefore = threadMilliseconds();
  const auto started = std::chrono::steady_clock::now();
  telfrm->LoadFile(path);
  pump();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                              started)
                        .count();
  const double cpu = threadMilliseconds() - cpuBefore;
  std::printf("opening a list of 10,000 points in 500 categories: %.1f ms (%.1f ms of the thread)\n",
              ms, cpu);
  RecordProperty("OpenBigListMilliseconds", static_cast<int>(ms));
  EXPECT_LT(cpu, 1000.0);
  EXPECT_EQ(telfrm->Label6.caption(), "10000");
  EXPECT_EQ(TreeView_GetCount(treeWindow()), 10500u);
  EXPECT_EQ(telfrm->caption(), "Teleporter - big.gtf2");
}

TEST_F(WinTeleporter, TheWindowTakesDroppedFiles) {
  HWND form = gui_->view().windowOf(*telfrm);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

// The window as the screen shows it, as a 24-bit BMP file.
void saveWindowBitmap(HWND hwnd, const std::wstring& path) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bits = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bits);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB};
  const int stride = (w * 3 + 3) & ~3;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * h);
  GetDIBits(mem, bits, 0, h, pixels.data(), &info, DIB_RGB_COLORS);
  SelectObject(mem, old);
  DeleteObject(bits);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
  std::fwrite(pixels.data(), 1, pixels.size(), out);
  std::fclose(out);
}

// Not a check, so not run by default: with --gtest_also_run_disabled_tests and
// QUARNEL_SCREENSHOTS naming a folder, the window with a small list in both languages is saved
// there (teleporter.bmp, teleporter_ru.bmp) for the documentation.
TEST_F(WinTeleporter, DISABLED_Screenshots) {
  const wchar_t* folder = _wgetenv(L"QUARNEL_SCREENSHOTS");
  if (!folder) return;
  quarnel::TTelNodeData city{true, "Los Santos"};
  ui::TreeNode* ls = quarnel::addTelNode(telfrm->Tree, nullptr, city);
  for (const char* name : {"Grove Street", "Idlewood", "Unity Station"}) {
    quarnel::TTelNodeData point{false, name};
    point.X = 2495;
    point.Y = -1687.5f;
    point.Z = 13.5f;
    quarnel::addTelNode(telfrm->Tree, ls, point);
  }
  quarnel::addTelNode(telfrm->Tree, nullptr, quarnel::TTelNodeData{true, "San Fierro"});
  telfrm->Tree.setExpanded(ls, true);
  telfrm->Tree.userSelect(ls->child(0));
  telfrm->UpdateCount();
  telfrm->UpdateButtons();
  for (const char* lang : {"English", "Russian"}) {
    quarnel::infofrm->ChangeTeleporterLang(lang);
    pump(300);
    const std::wstring name = std::string(lang) == "English" ? L"teleporter.bmp" : L"teleporter_ru.bmp";
    saveWindowBitmap(gui_->view().windowOf(*telfrm), std::wstring(folder) + L"\\" + name);
  }
}

}  // namespace
