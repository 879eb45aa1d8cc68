// The tree under the window system: its items ask the model for their captions, the header
// reports its clicks and shows the sort glyph, a second column's texts are drawn, the caption
// editor opens from the model and from the window and reports back once, and typed letters
// run the model's incremental search instead of the window's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "drawn_tree.h"
#include "platform/win32/wstr.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"
#include "shown_form.h"

namespace {

using plat::win32::narrow;
using plat::win32::widen;

class TreeForm : public ui::Form {
 public:
  TreeForm() : ui::Form("treefrm") {
    setCaption("Tree");
    setBorderStyle(ui::BorderStyle::Single);
    setBounds(30, 30, 360, 320);
    tree = &add<ui::Tree>("Tree");
    tree->setBounds(8, 8, 330, 260);
    tree->editable = true;
    tree->setColumns({{"Name", 200}, {"Model", 100}});
    tree->setHeaderVisible(true);
    tree->setSortColumn(0);
  }
  ui::Tree* tree;
};

class WinTree : public wintest::ShownFormTest<TreeForm> {
 protected:
  void prepare() override {
    tree().onGetText = [](ui::Tree&, const ui::TreeNode* n, int column, std::string& text) {
      text = column == 0 ? n->text : "model of " + n->text;
    };
    cities_ = tree().add(nullptr, "Cities");
    tree().add(cities_, "Los Santos");
    tree().add(nullptr, "Grove");
  }
  ui::Tree& tree() { return *form_->tree; }
  HWND window() { return gui_->view().windowOf(tree()); }
  HWND header() {
    HWND h = GetWindow(window(), GW_HWNDFIRST);
    for (; h; h = GetWindow(h, GW_HWNDNEXT)) {
      wchar_t cls[64] = {};
      GetClassNameW(h, cls, 64);
      if (std::wstring(cls) == WC_HEADERW) return h;
    }
    return nullptr;
  }
  HTREEITEM item(const char* text) {
    for (HTREEITEM i = TreeView_GetRoot(window()); i;) {
      if (captionOf(i) == text) return i;
      HTREEITEM next = TreeView_GetChild(window(), i);
      while (!next && i) {
        next = TreeView_GetNextSibling(window(), i);
        if (!next) i = TreeView_GetParent(window(), i);
      }
      i = next;
    }
    return nullptr;
  }
  std::string captionOf(HTREEITEM i) {
    wchar_t buffer[256] = {};
    TVITEMW tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = i;
    tv.pszText = buffer;
    tv.cchTextMax = 256;
    SendMessageW(window(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
    return narrow(buffer);
  }

  ui::TreeNode* cities_ = nullptr;
};

TEST_F(WinTree, ItemsShowTheModelsCaptionsWithoutARebuildForARename) {
  EXPECT_EQ(TreeView_GetCount(window()), 3u);
  ASSERT_NE(item("Los Santos"), nullptr);
  HTREEITEM grove = item("Grove");
  tree().roots()[1]->text = "Grove Street";  // the record changes; the item asks again
  EXPECT_EQ(captionOf(grove), "Grove Street");
  tree().add(nullptr, "New");
  pump();
  EXPECT_EQ(TreeView_GetCount(window()), 4u);
}

TEST_F(WinTree, TheHeaderStandsAboveTheTreeAndReportsItsClicks) {
  HWND h = header();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Header_GetItemCount(h), 2);
  RECT hr, tr;
  GetWindowRect(h, &hr);
  GetWindowRect(window(), &tr);
  EXPECT_LE(hr.bottom, tr.top + 1);
  HDITEMW first{};
  first.mask = HDI_FORMAT;
  Header_GetItem(h, 0, &first);
  EXPECT_TRUE(first.fmt & HDF_SORTUP);
  std::vector<int> clicks;
  tree().onHeaderClick = [&](ui::Tree& t, int column, ui::MouseButton) {
    clicks.push_back(column);
    t.setSortDirection(ui::SortDirection::Descending);
  };
  NMHEADERW click{};
  click.hdr.hwndFrom = h;
  click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(h));
  click.hdr.code = HDN_ITEMCLICKW;
  click.iItem = 1;
  SendMessageW(GetParent(h), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  pump();
  EXPECT_EQ(clicks, std::vector<int>{1});
  Header_GetItem(h, 0, &first);
  EXPECT_TRUE(first.fmt & HDF_SORTDOWN);
}

TEST_F(WinTree, TheCaptionEditorOpensFromTheModelAndReportsOnce) {
  std::vector<std::string> texts;
  tree().onNewText = [&](ui::Tree&, ui::TreeNode* n, int, const std::string& text) {
    texts.push_back(text);
    n->text = text;
  };
  ui::TreeNode* grove = tree().roots()[1].get();
  ASSERT_TRUE(tree().editNode(grove));
  pump();
  HWND edit = TreeView_GetEditControl(window());
  ASSERT_NE(edit, nullptr);
  SetWindowTextW(edit, L"Дом");
  TreeView_EndEditLabelNow(window(), FALSE);
  pump(50);
  EXPECT_EQ(texts, std::vector<std::string>{"Дом"});
  EXPECT_EQ(tree().editingNode(), nullptr);
  EXPECT_EQ(captionOf(item("Дом")), "Дом");

  // From the window: the model is asked first; a cancel reaches it as a cancel.
  int cancelled = 0;
  tree().onEditCancelled = [&](ui::Component&, ui::TreeNode*) { ++cancelled; };
  SetFocus(window());
  TreeView_EditLabel(window(), item("Cities"));
  pump();
  EXPECT_EQ(tree().editingNode(), cities_);
  TreeView_EndEditLabelNow(window(), TRUE);
  pump();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(texts.size(), 1u);
}

TEST_F(WinTree, TypedLettersRunTheModelsSearch) {
  tree().onIncrementalSearch = [](ui::Tree&, const ui::TreeNode* n, const std::string& text,
                                  int& r) { r = n->text.compare(0, text.size(), text); };
  SetFocus(window());
  pump();
  PostMessageW(window(), WM_CHAR, 'L', 0);
  pump(20);
  ASSERT_NE(tree().focusedNode(), nullptr);
  EXPECT_EQ(tree().focusedNode()->text, "Los Santos");
  EXPECT_TRUE(cities_->expanded());
  EXPECT_EQ(TreeView_GetSelection(window()), item("Los Santos"));
}

// Given the keyboard focus while no node is focused, the window keeps no caret of its own
// choosing: no node shows focused or selected, as the model holds.
TEST_F(WinTree, TheFocusWithoutAFocusedNodeBringsNoCaret) {
  ASSERT_EQ(tree().focusedNode(), nullptr);
  SetFocus(window());
  pump(50);
  EXPECT_EQ(tree().focusedNode(), nullptr);
  EXPECT_EQ(TreeView_GetSelection(window()), nullptr);
  for (const std::string& fault : wintest::windowFaults(window(), tree())) ADD_FAILURE() << fault;
}

TEST_F(WinTree, TheUsersExpandReachesTheModel) {
  // A key of the user's (a message of code's own would expand without telling anyone).
  TreeView_SelectItem(window(), item("Cities"));
  SendMessageW(window(), WM_KEYDOWN, VK_RIGHT, 0);
  pump();
  EXPECT_TRUE(cities_->expanded());
  tree().setExpanded(cities_, false);
  pump();
  EXPECT_FALSE(TreeView_GetItemState(window(), item("Cities"), TVIS_EXPANDED) & TVIS_EXPANDED);
}

}  // namespace
