// The player's keys and clicks under the window system: typed into an edit (one of two
// characters at most too), a spin edit, an editable combo box and a tree's caption editor, and Shift and Ctrl clicks and keys in
// multi-select lists, they go through the message queue into the real controls. The window
// keeps what was typed with the caret where the player put it, and the model holds the same
// text and the whole selection.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/wstr.h"
#include "shown_form.h"
#include "shown_forms.h"
#include "tools/playlist/playlist.h"
#include "ui/application.h"
#include "ui/codepage.h"
#include "ui/controls.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"

namespace {

using plat::win32::narrow;
using plat::win32::widen;

class InputForm : public ui::Form {
 public:
  InputForm() : ui::Form("inputfrm") {
    setCaption("Input");
    setBorderStyle(ui::BorderStyle::Single);
    setBounds(20, 20, 520, 360);
    edit = &add<ui::Edit>("edit");
    edit->setBounds(8, 8, 120, 21);
    // A handler that changes what was typed, as the statistics editor's value field drops
    // what typing could not have put there.
    edit->onChange = [this](ui::Component&) {
      std::string kept = edit->text();
      std::erase(kept, '-');
      if (kept != edit->text()) edit->setText(kept);
    };
    // Two characters at most, as the garage editor's extra part field.
    shortEdit = &add<ui::Edit>("shortEdit");
    shortEdit->setBounds(136, 8, 40, 21);
    shortEdit->setMaxLength(2);
    spin = &add<ui::SpinEdit>("spin");
    spin->setBounds(8, 36, 80, 21);
    spin->setMaxValue(500);
    spin->setText("");
    combo = &add<ui::ComboBox>("combo");
    combo->setBounds(8, 64, 140, 21);
    combo->setItems({"Admiral", "Infernus", "Turismo"});
    tree = &add<ui::Tree>("tree");
    tree->setBounds(8, 96, 160, 200);
    tree->editable = true;
    // The teleporter's search: the typed text begins the name, without regard to case.
    tree->onIncrementalSearch = [](ui::Tree&, const ui::TreeNode* node, const std::string& text,
                                   int& result) {
      result = ui::equalsNoCase(node->text.substr(0, text.size()), text) ? 0 : 1;
    };
    tree->add(nullptr, "Grove Street");
    newPoint = tree->add(nullptr, "New Point");
    listBox = &add<ui::ListBox>("listBox");
    listBox->setBounds(180, 8, 150, 200);
    listBox->setMultiSelect(true);
    listView = &add<ui::ListView>("listView");
    listView->setBounds(340, 8, 160, 200);
    listView->setMultiSelect(true);
    listView->setColumns({{"Track", 120}});
    std::vector<std::string> tracks;
    for (int i = 0; i < 8; ++i) {
      tracks.push_back("track" + std::to_string(i) + ".mp3");
      listView->addItem(tracks.back());
    }
    listBox->setItems(tracks);
  }
  ui::Edit* edit;
  ui::Edit* shortEdit;
  ui::SpinEdit* spin;
  ui::ComboBox* combo;
  ui::Tree* tree;
  ui::TreeNode* newPoint;
  ui::ListBox* listBox;
  ui::ListView* listView;
};

// One thing the player does: characters typed, a key pressed `times` times, or a click on an
// item of a list, each with the modifier keys held (MK_SHIFT, MK_CONTROL).
struct Input {
  std::wstring chars;
  int key = 0;
  int times = 1;
  int item = -1;
  WPARAM mods = 0;
};
Input typed(std::wstring chars) { return {.chars = std::move(chars)}; }
Input key(int vk, int times = 1, WPARAM mods = 0) {
  return {.key = vk, .times = times, .mods = mods};
}
Input click(int item, WPARAM mods = 0) { return {.item = item, .mods = mods}; }

enum class Target { edit, shortEdit, spin, combo, treeEditor, listBox, listView };

struct Case {
  const char* id;    // the name of its test
  const char* what;  // what the player does
  Target target;
  std::vector<Input> input;
  // The window afterwards: its text and caret (the tree: its caption editor's), or the
  // selected items (a combo box: its item, none for a text that is no item).
  std::wstring text;
  int caret = -1;
  std::vector<int> selected;
  // The tree's editor is ended by this key; the model then names the node `model`.
  int end = 0;
  std::string model;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

const Case kCases[] = {
    {"EditHandlerChangeAndMiddle",
     "edit: typed, a handler's change, typed in the middle",
     Target::edit,
     {typed(L"ab-d"), key(VK_LEFT), typed(L"c")},
     L"abcd",
     3},
    {"ShortEditCountsCharacters",
     "edit of two characters: a digit and a Cyrillic letter fill it, a third is refused",
     Target::shortEdit,
     {typed(L"5"), typed(L"\u0411"), typed(L"\u0416")},
     L"5\u0411",
     2},
    {"SpinEditMiddle",
     "spin edit: typed in the middle",
     Target::spin,
     {typed(L"12"), key(VK_LEFT), typed(L"3")},
     L"132",
     2},
    {"ComboItemName",
     "combo: an item's name typed, mended in the middle, selects the item as typed",
     Target::combo,
     {typed(L"infrnus"), key(VK_LEFT, 4), typed(L"e")},
     L"infernus",
     4,
     {1}},
    {"ComboOtherName",
     "combo: a name that is no item stays as typed",
     Target::combo,
     {typed(L"sunrise")},
     L"sunrise",
     7,
     {}},
    {"TreeEditorEnter",
     "tree: a name typed into the caption editor and ended by Enter",
     Target::treeEditor,
     {typed(L"Ganton")},
     L"Ganton",
     6,
     {},
     VK_RETURN,
     "Ganton"},
    {"TreeEditorEscape",
     "tree: Escape cancels the typed name",
     Target::treeEditor,
     {typed(L"Ganton")},
     L"Ganton",
     6,
     {},
     VK_ESCAPE,
     "New Point"},
    {"ListBoxClicks",
     "list box: a click, a Shift click and a Ctrl click",
     Target::listBox,
     {click(1), click(3, MK_SHIFT), click(5, MK_CONTROL)},
     L"",
     -1,
     {1, 2, 3, 5}},
    {"ListBoxShiftDown",
     "list box: a click and Shift+Down twice",
     Target::listBox,
     {click(0), key(VK_DOWN, 2, MK_SHIFT)},
     L"",
     -1,
     {0, 1, 2}},
    {"ListViewClicks",
     "list view: a click, a Shift click and a Ctrl click",
     Target::listView,
     {click(1), click(3, MK_SHIFT), click(5, MK_CONTROL)},
     L"",
     -1,
     {1, 2, 3, 5}},
    {"ListViewShiftDown",
     "list view: a click and Shift+Down twice",
     Target::listView,
     {click(0), key(VK_DOWN, 2, MK_SHIFT)},
     L"",
     -1,
     {0, 1, 2}},
};

// Holds the modifier keys (MK_SHIFT, MK_CONTROL) down in the thread's keyboard state while it
// lives, as the window system does while the player holds them.
class HeldKeys {
 public:
  explicit HeldKeys(WPARAM mods) { set(mods); }
  ~HeldKeys() { set(0); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  static void set(WPARAM mods) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = (mods & MK_SHIFT) ? 0x80 : 0;
    keys[VK_CONTROL] = (mods & MK_CONTROL) ? 0x80 : 0;
    SetKeyboardState(keys);
  }
};

POINT itemCentre(HWND list, bool listView, int item) {
  RECT r{};
  if (listView) {
    r.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
  } else {
    SendMessageW(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
  }
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A left click at `at` with the modifier keys `mods`, as the window system queues it.
void postClick(HWND window, POINT at, WPARAM mods) {
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON | mods, MAKELPARAM(at.x, at.y));
  PostMessageW(window, WM_LBUTTONUP, mods, MAKELPARAM(at.x, at.y));
}

class WinPlayerInput : public wintest::ShownFormTest<InputForm, testing::TestWithParam<Case>> {
 protected:
  HWND comboEdit() {
    COMBOBOXINFO parts{sizeof parts};
    GetComboBoxInfo(hwnd(*form_->combo), &parts);
    return parts.hwndItem;
  }

  // The window the player's keys go to, focused as his click would focus it.
  HWND focusOn(Target target) {
    switch (target) {
      case Target::edit: SetFocus(hwnd(*form_->edit)); break;
      case Target::shortEdit: SetFocus(hwnd(*form_->shortEdit)); break;
      case Target::spin: SetFocus(hwnd(*form_->spin)); break;
      case Target::combo: SetFocus(comboEdit()); break;
      case Target::treeEditor: form_->tree->editNode(form_->newPoint); break;
      case Target::listBox: SetFocus(hwnd(*form_->listBox)); break;
      case Target::listView: SetFocus(hwnd(*form_->listView)); break;
    }
    pump(20);
    return GetFocus();
  }

  void send(HWND window, Target target, const Input& in) {
    const HeldKeys held(in.mods);
    for (wchar_t c : in.chars) {
      PostMessageW(window, WM_CHAR, c, 1);
      pump();
    }
    for (int i = 0; in.key && i < in.times; ++i) {
      PostMessageW(window, WM_KEYDOWN, in.key, 1);
      PostMessageW(window, WM_KEYUP, in.key, 0xC0000001);
      pump();
    }
    if (in.item >= 0) {
      postClick(window, itemCentre(window, target == Target::listView, in.item), in.mods);
      pump(20);
    }
  }

};

std::wstring windowText(HWND h) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
  const int length = GetWindowTextW(h, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// The caret of an edit window, -1 when text is selected.
int caretOf(HWND edit) {
  DWORD from = 0, to = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  return from == to ? static_cast<int>(from) : -1;
}

std::vector<int> windowSelection(HWND list, Target target) {
  std::vector<int> selected;
  if (target == Target::listBox) {
    selected.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETSELCOUNT, 0, 0)));
    SendMessageW(list, LB_GETSELITEMS, selected.size(), reinterpret_cast<LPARAM>(selected.data()));
    return selected;
  }
  for (auto i = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); i >= 0;
       i = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))
    selected.push_back(static_cast<int>(i));
  return selected;
}

// Each case on a window of its own, as the player finds it.
TEST_P(WinPlayerInput, TypedTextAndSelectionsReachTheModelAsThePlayerLeftThem) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.what);
  const HWND window = focusOn(c.target);
  ASSERT_TRUE(window);
  for (const Input& in : c.input) send(window, c.target, in);

  InputForm& f = *form_;
  switch (c.target) {
    case Target::edit:
    case Target::shortEdit:
    case Target::spin: {
      const ui::Control& control = c.target == Target::edit        ? *f.edit
                                   : c.target == Target::shortEdit ? *f.shortEdit
                                                                   : *f.spin;
      EXPECT_EQ(windowText(window), c.text);
      EXPECT_EQ(caretOf(window), c.caret);
      EXPECT_EQ(control.text(), narrow(c.text));
      break;
    }
    case Target::combo: {
      EXPECT_EQ(windowText(window), c.text);
      EXPECT_EQ(caretOf(window), c.caret);
      EXPECT_EQ(f.combo->text(), narrow(c.text));
      const int item = c.selected.empty() ? -1 : c.selected.front();
      EXPECT_EQ(f.combo->itemIndex(), item);
      EXPECT_EQ(SendMessageW(hwnd(*f.combo), CB_GETCURSEL, 0, 0), item);
      break;
    }
    case Target::treeEditor: {
      EXPECT_EQ(TreeView_GetEditControl(hwnd(*f.tree)), window);
      EXPECT_EQ(windowText(window), c.text);
      EXPECT_EQ(caretOf(window), c.caret);
      EXPECT_EQ(f.tree->focusedNode(), f.newPoint);
      send(window, c.target, key(c.end));
      pump(20);
      EXPECT_EQ(f.tree->editingNode(), nullptr);
      EXPECT_EQ(TreeView_GetEditControl(hwnd(*f.tree)), nullptr);
      EXPECT_EQ(f.newPoint->text, c.model);
      break;
    }
    case Target::listBox: {
      EXPECT_EQ(windowSelection(window, c.target), c.selected);
      std::vector<int> model;
      for (int i = 0; i < f.listBox->itemCount(); ++i)
        if (f.listBox->selected(i)) model.push_back(i);
      EXPECT_EQ(model, c.selected);
      break;
    }
    case Target::listView: {
      EXPECT_EQ(windowSelection(window, c.target), c.selected);
      std::vector<int> model;
      for (int i = 0; i < f.listView->itemCount(); ++i)
        if (f.listView->item(i).selected) model.push_back(i);
      EXPECT_EQ(model, c.selected);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WinPlayerInput, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.id; });

// A form of one single-select list view and a button whose click asks a real message box.
class AnswerForm : public ui::Form {
 public:
  AnswerForm() : ui::Form("answerfrm") {
    setCaption("Answer");
    setBorderStyle(ui::BorderStyle::Single);
    setBounds(40, 40, 360, 260);
    list = &add<ui::ListView>("list");
    list->setBounds(8, 8, 200, 200);
    list->setColumns({{"Statistic", 180}});
    for (const char* name : {"Progress", "Money", "Armor"}) list->addItem(name);
    edit = &add<ui::Edit>("edit");
    edit->setBounds(220, 8, 120, 21);
    ask = &add<ui::Button>("ask");
    ask->setBounds(220, 40, 120, 25);
    ask->setCaption("Ask");
    // Owned by the form, as the program's boxes are.
    ask->onClick = [this](ui::Component&) {
      plat::dialogs().messageBox(handle(), "Enter name, x, y, z!", "Error",
                                 plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    };
  }
  ui::ListView* list;
  ui::Edit* edit;
  ui::Button* ask;
};

class WinAnswer : public wintest::ShownFormTest<AnswerForm> {};

// A click of the player's mouse on the middle of a window.
void clickOn(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  INPUT click[2] = {};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof(INPUT));
}

// The box's OK button clicked as the player clicks it, once the box is up.
void CALLBACK answerTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowW(L"#32770", L"Error");
  HWND ok = box ? FindWindowExW(box, nullptr, L"Button", nullptr) : nullptr;
  if (!ok || !IsWindowVisible(ok)) return;
  KillTimer(nullptr, timer);
  clickOn(ok);
}

// A message box gives the focus back to its owner's window when it closes: the control the
// model focuses takes it again, so that the player's keys go where the form shows the focus.
TEST_F(WinAnswer, TheFocusComesBackToTheFocusedControlAfterAMessageBox) {
  SetForegroundWindow(gui_->view().windowOf(*static_cast<ui::Form*>(form_)));
  pump(50);
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, answerTheBox);
  clickOn(hwnd(*form_->ask));
  pump(1500);
  KillTimer(nullptr, timer);
  ASSERT_EQ(FindWindowW(L"#32770", L"Error"), nullptr) << "the box is still open";
  EXPECT_EQ(form_->activeControl(), form_->ask);
  EXPECT_EQ(GetFocus(), hwnd(*form_->ask));
}

// A right click on the empty space of a single-select list view clears the window's
// selection: the model's goes with it.
TEST_F(WinAnswer, ARightClickOnEmptySpaceClearsTheSelectionOfTheListAndTheModel) {
  const HWND list = hwnd(*form_->list);
  RECT r{};
  r.left = LVIR_LABEL;
  SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
  postClick(list, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0);
  pump(50);
  ASSERT_EQ(form_->list->itemIndex(), 1);
  PostMessageW(list, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 180));
  PostMessageW(list, WM_RBUTTONUP, 0, MAKELPARAM(20, 180));
  pump(50);
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1);
  EXPECT_EQ(form_->list->itemIndex(), -1);
}

// The playlist's current list: Shift and Ctrl clicks select several tracks, the status
// counts them when the button comes up, and Delete takes them all away.
class WinPlaylistInput : public wintest::ShownFormsTest {
 protected:
  void SetUp() override {
    startForms(L"input_test.ini");
    ui::app().createForm(quarnel::playfrm);
    quarnel::infofrm->ChangeLang("English");
  }
  void TearDown() override {
    quarnel::playfrm = nullptr;
    ShownFormsTest::TearDown();
  }
  std::wstring panel(HWND bar, int index) {
    wchar_t buffer[128] = {};
    SendMessageW(bar, SB_GETTEXTW, index, reinterpret_cast<LPARAM>(buffer));
    return buffer;
  }
};

TEST_F(WinPlaylistInput, ShiftAndCtrlClicksSelectSeveralTracks) {
  quarnel::Tplayfrm& play = *quarnel::playfrm;
  play.show();
  play.datList.setItems({"C:\\M\\a.mp3", "C:\\M\\b.mp3", "C:\\M\\c.ogg", "C:\\M\\d.wav",
                         "C:\\M\\e.wma"});
  play.UpdateItems();
  pump(200);
  const HWND list = hwnd(play.datList);
  SetFocus(list);
  pump(20);
  for (const auto& [item, mods] : {std::pair{0, WPARAM{0}}, std::pair{2, WPARAM{MK_SHIFT}},
                                   std::pair{4, WPARAM{MK_CONTROL}}}) {
    const HeldKeys held(mods);
    postClick(list, itemCentre(list, false, item), mods);
    pump(20);
  }
  EXPECT_EQ(SendMessageW(list, LB_GETSELCOUNT, 0, 0), 4);
  EXPECT_EQ(panel(hwnd(play.datStatus), 1), L"Selected: 4");

  PostMessageW(list, WM_KEYDOWN, VK_DELETE, 1);
  pump(20);
  ASSERT_EQ(play.datList.items(), std::vector<std::string>{"C:\\M\\d.wav"});
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(panel(hwnd(play.datStatus), 0), L"Total: 1");
}

}  // namespace
