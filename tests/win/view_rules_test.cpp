// Rules of the view checked on every control of every window they apply to, through the
// player's own mouse and keys (SendInput: the window system picks the window each message
// goes to) and read back from the windows and the screen:
// - every tree draws as selected exactly the nodes its model selects, in the selection colour
//   with or without the focus, and the focus rectangle on the focused node only;
// - every editable combo box keeps a name typed in another case than its item's, and selects
//   that item;
// - the wheel changes no spin edit that has not the focus, wherever the pointer is; over the
//   cheat panel it scrolls the list while the list has the focus, which a click on its empty
//   spot gives it, keys and wheel alike, from a spin edit focused before;
// - Tab and Shift+Tab bring the control they focus in the panel's list into view;
// - every hover label goes back to the colour it had before the pointer first came once the
//   pointer has left it, also when a box (of the program's own loop or of the window
//   system's) ran meanwhile;
// - every list box, combo box (its selection field and its dropped list) and list view draws
//   each item with the letters it holds, accented Latin beside Cyrillic: the playlist's list
//   of a folder added with such names, and every list of every window filled with them;
// - every combo box, in each style of each window, shows what its model holds after every
//   way its dropped list closes, after the pointer went over an item and after the arrows,
//   and its model holds what the player last saw chosen;
// - every menu the program opens beside a control comes up at that control's place;
// - every list draws its rows in their colours (selected, disabled) and frames the focused
//   one; its rows and a combo box's field are as high as they must be; a combo box's field
//   shows its model's item also before its list is filled.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "all_forms.h"
#include "drawn_list.h"
#include "drawn_tree.h"
#include "info/info.h"
#include "info/panelparts.h"
#include "main/win32/panelhook.h"
#include "player_input.h"
#include "player_thread.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"
#include "resources/carcolors.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/teleporter/teleporter.h"
#include "tools/teleporter/teltree.h"
#include "tools/trains/trains.h"
#include "ui/codepage.h"
#include "ui/controls.h"
#include "ui/win32/kinds.h"
#include "ui/win32/view.h"

namespace {

using plat::win32::narrow;
using plat::win32::widen;
using ui::win32::Gdi;

// A form the test shows as a box: modal through the program's loop, or as the owner of a
// message box of the window system's; its timer plays the player while the box is up.
class BoxForm : public ui::Form {
 public:
  BoxForm() : ui::Form("boxfrm") {
    setCaption("Box");
    setBounds(700, 560, 200, 120);
    timer = &add<ui::Timer>("player");
    timer->setInterval(100);
    timer->setEnabled(false);
  }
  ui::Timer* timer;
};

class WinRules : public wintest::AllFormsTest {
 protected:
  void TearDown() override {
    box_ = nullptr;
    AllFormsTest::TearDown();
  }

  // Where a control shows on the screen: its window, or its place on its container's window.
  RECT screenRect(const ui::Control& c) {
    RECT r{};
    ui::win32::Native* n = view().find(&c);
    if (!n) return r;
    if (n->hwnd) {
      GetWindowRect(n->hwnd, &r);
      return r;
    }
    ui::win32::Native* box = view().containerOf(c);
    if (!box || !box->client) return r;
    r = n->rect;
    MapWindowPoints(box->client, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  // The control lies whole inside its form's client area on the screen.
  bool onScreen(const ui::Control& c) {
    if (!c.showing() || !c.form().visible()) return false;
    HWND form = view().windowOf(c.form());
    RECT client{};
    GetClientRect(form, &client);
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const RECT r = screenRect(c);
    RECT both{};
    return r.right > r.left && IntersectRect(&both, &r, &client) && EqualRect(&both, &r);
  }
  // Shows `form` alone, in front.
  void showAlone(ui::Form& form) {
    for (ui::Form* f : ui::app().forms())
      if (f != &form && f->visible()) f->hide();
    form.show();
    pump(150);
    SetForegroundWindow(view().windowOf(form));
    pump(50);
  }
  // The cheat panel's list scrolled so that `c` (a control on it) shows, its window made.
  void bringIntoView(const ui::Control& c) {
    auto& list = *quarnel::infofrm->ScrollBox1;
    if (c.parent() != &list) return;
    if (c.top() < 10 || c.top() + c.height() > list.clientHeight() - 10)
      list.setVertPosition(list.vertPosition() + c.top() - list.clientHeight() / 2);
    for (int wait = 0; wait < 40; ++wait) {
      pump(10);
      ui::win32::Native* n = view().find(&c);
      if (n && !n->deferred && (ui::win32::isGraphic(n->kind) || n->hwnd)) break;
    }
    pump(10);
  }
  // A spot of the screen where no window of the program lies.
  static POINT elsewhere() { return wintest::cornerAwayFrom(GetCurrentProcessId()); }
  void clickAt(POINT p, bool ctrl = false) {
    wintest::pointerTo(p);
    if (ctrl) wintest::keyStroke(VK_CONTROL, true, false);
    wintest::leftClick();
    if (ctrl) wintest::keyStroke(VK_CONTROL, false, true);
    pump(120);
  }
  // The player's click in the middle of a control.
  void click(const ui::Control& c) { clickAt(wintest::centreOf(screenRect(c))); }

  // A control of `form` besides `except` that takes typing (an edit, else an editable combo
  // box): the player's click there takes the focus without acting on anything.
  static ui::Control* typingControl(ui::Form& form, const ui::Control* except) {
    ui::Control* combo = nullptr;
    for (ui::Component* component : form.components()) {
      auto* c = dynamic_cast<ui::Control*>(component);
      if (!c || c == except || !c->showing() || !c->enabled()) continue;
      if (dynamic_cast<ui::Edit*>(c) && !dynamic_cast<ui::SpinEdit*>(c)) return c;
      if (auto* cb = dynamic_cast<ui::ComboBox*>(c); cb && cb->editable() && !combo) combo = c;
    }
    return combo;
  }

  template <class Done>
  bool pumpUntil(Done done, DWORD ms = 2000) {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < ms;) {
      pump(20);
      if (done()) return true;
    }
    return done();
  }

  // Runs `check` on every control of kind T that `wanted` picks, on every window (the test's
  // box aside), each shown whole on the screen: its window shown alone, the panel's list
  // scrolled to it. The number of controls checked.
  template <class T>
  int forEachOnScreen(const std::function<bool(T&)>& wanted,
                      const std::function<void(ui::Form&, T&)>& check) {
    int checked = 0;
    for (ui::Form* form : ui::app().forms()) {
      if (form == box_) continue;
      showAlone(*form);
      for (ui::Component* component : form->components()) {
        auto* c = dynamic_cast<T*>(component);
        if (!c || !c->showing() || !wanted(*c)) continue;
        bringIntoView(*c);
        if (!onScreen(*c)) continue;
        SCOPED_TRACE(form->name() + "." + c->name());
        check(*form, *c);
        ++checked;
      }
    }
    return checked;
  }

  // --- Dropped lists ---

  // A point of the form's title bar, on its caption.
  static POINT titleBarPoint(HWND form) {
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    RECT window{};
    GetWindowRect(form, &window);
    for (LONG x = origin.x + 30; x < window.right - 80; x += 10) {
      const POINT p{x, (window.top + origin.y) / 2};
      if (SendMessageW(form, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)) == HTCAPTION) return p;
    }
    return {origin.x + 40, (window.top + origin.y) / 2};
  }
  // A point of another control of the form that takes a click and the focus and acts on
  // nothing besides (an edit, else another combo box), where the dropped list does not lie
  // over it; else an empty spot of the form. The control clicked, if any.
  ui::Control* elsewhereIn(ui::Form& form, const ui::Control& except, POINT& at) {
    HWND window = view().windowOf(form);
    auto free = [&](POINT p) { return GetAncestor(WindowFromPoint(p), GA_ROOT) == window; };
    ui::Control* combo = nullptr;
    POINT comboAt{};
    for (ui::Component* component : form.components()) {
      auto* c = dynamic_cast<ui::Control*>(component);
      if (!c || c == &except || !c->enabled() || !onScreen(*c)) continue;
      const POINT p = wintest::centreOf(screenRect(*c));
      if (!free(p)) continue;
      if (dynamic_cast<ui::Edit*>(c)) return at = p, c;
      if (dynamic_cast<ui::ComboBox*>(c) && !combo) combo = c, comboAt = p;
    }
    if (combo) return at = comboAt, combo;
    RECT client{};
    GetClientRect(window, &client);
    for (LONG y = 4; y < client.bottom; y += 8)
      for (LONG x = 4; x < client.right; x += 8) {
        POINT p{x, y};
        ClientToScreen(window, &p);
        if (free(p) && !controlAtPoint(form, p)) return at = p, nullptr;
      }
    ADD_FAILURE() << "nowhere else to click in " << form.name();
    return nullptr;
  }
  // The control of the form the point lies on, if any.
  ui::Control* controlAtPoint(ui::Form& form, POINT p) {
    for (ui::Component* component : form.components())
      if (auto* c = dynamic_cast<ui::Control*>(component); c && c->showing()) {
        const RECT r = screenRect(*c);
        if (PtInRect(&r, p) && !dynamic_cast<ui::ScrollBox*>(c) && !dynamic_cast<ui::Panel*>(c))
          return c;
      }
    return nullptr;
  }
  // The player drops the box's list by a click on its button.
  bool drop(const ui::ComboBox& combo) {
    COMBOBOXINFO info{sizeof info};
    if (!GetComboBoxInfo(hwnd(combo), &info)) return false;
    RECT button = info.rcButton;
    MapWindowPoints(hwnd(combo), nullptr, reinterpret_cast<POINT*>(&button), 2);
    clickAt(wintest::centreOf(button));
    return pumpUntil([&] { return SendMessageW(hwnd(combo), CB_GETDROPPEDSTATE, 0, 0) != 0; });
  }
  // The centre of item `i` of the dropped list on the screen.
  POINT droppedItem(const ui::ComboBox& combo, int i) {
    COMBOBOXINFO info{sizeof info};
    GetComboBoxInfo(hwnd(combo), &info);
    RECT r{};
    SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
    MapWindowPoints(info.hwndList, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return wintest::centreOf(r);
  }
  BoxForm* box() {
    if (!box_) ui::app().createForm(box_);
    return box_;
  }

  static inline BoxForm* box_ = nullptr;
};

// --- Trees ------------------------------------------------------------------------------------

// The player clicks a node, then Ctrl-clicks a second one twice: the first stays selected, the
// second keeps the focus without being selected. With the tree focused and then with the
// focus in another control, the window marks and draws the model's selection.
TEST_F(WinRules, EveryTreeDrawsAsSelectedExactlyWhatItsModelSelects) {
  struct TreeCase {
    ui::Form* form;
    ui::Tree* tree;
    ui::Control* elsewhere;  // a control that takes the focus from the tree
    std::function<void()> fill;
  };
  const std::vector<TreeCase> cases = {
      {quarnel::telfrm, &quarnel::telfrm->Tree, &quarnel::telfrm->sred,
       [] {
         for (const char* name : {"Alpha", "Beta", "Gamma"})
           quarnel::addTelNode(quarnel::telfrm->Tree, nullptr, quarnel::TTelNodeData{false, name});
       }},
      {quarnel::trainfrm, &quarnel::trainfrm->Tree, &quarnel::trainfrm->vehCombo, [] {}},
  };
  // Every tree that shows in a window is one of the cases.
  int shownTrees = 0;
  for (ui::Form* form : ui::app().forms())
    for (ui::Component* c : form->components())
      if (auto* t = dynamic_cast<ui::Tree*>(c); t && t->visible()) ++shownTrees;
  EXPECT_EQ(shownTrees, static_cast<int>(cases.size()));

  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.form->name() + "." + c.tree->name());
    c.fill();
    showAlone(*c.form);
    HWND tree = hwnd(*c.tree);
    ASSERT_TRUE(tree);
    auto nodeAt = [&](int i) { return c.tree->roots().at(static_cast<std::size_t>(i)).get(); };
    auto clickNode = [&](int i, bool ctrl) {
      pump(GetDoubleClickTime() + 50);  // not a double click
      clickAt(wintest::centreOf(wintest::captionOnScreen(tree, nodeAt(i))), ctrl);
    };
    clickNode(0, false);
    clickNode(1, true);
    clickNode(1, true);
    ASSERT_TRUE(nodeAt(0)->selected());
    ASSERT_FALSE(nodeAt(1)->selected());
    ASSERT_EQ(c.tree->focusedNode(), nodeAt(1));
    EXPECT_EQ(GetFocus(), tree);
    for (const std::string& fault : wintest::selectionFaults(tree, *c.tree))
      ADD_FAILURE() << "focused: " << fault;
    click(*c.elsewhere);
    EXPECT_NE(GetFocus(), tree);
    for (const std::string& fault : wintest::selectionFaults(tree, *c.tree))
      ADD_FAILURE() << "not focused: " << fault;
  }
}

// --- Typed names ------------------------------------------------------------------------------

// The edit window of an editable combo box.
HWND comboEdit(HWND combo) {
  COMBOBOXINFO parts{sizeof parts};
  return GetComboBoxInfo(combo, &parts) ? parts.hwndItem : nullptr;
}

// The player selects the whole text of the focused field (End, Shift+Home) and types over it.
void selectAllAndType(const wchar_t* text) {
  wintest::keyStroke(VK_END);
  wintest::keyStroke(VK_SHIFT, true, false);
  wintest::keyStroke(VK_HOME);
  wintest::keyStroke(VK_SHIFT, false, true);
  wintest::typeText(text);
}

// An item's name with the case of its letters turned about.
std::wstring otherCase(const std::string& item) {
  std::wstring text = widen(item);
  for (wchar_t& ch : text) ch = std::iswupper(ch) ? std::towlower(ch) : std::towupper(ch);
  return text;
}

// Each editable combo box of each window: the player clears it and types the name of one of
// its items in the other case. The box and its model keep the typed text and select the item;
// a name that is no item, or only its beginning, stays as typed and selects nothing. So it
// stays while the list is dropped (by the box's button or F4) and once Escape closed it.
TEST_F(WinRules, EveryEditableComboKeepsANameTypedInAnotherCase) {
  // The first item with a letter: a name that has another case.
  auto lettered = [](const ui::ComboBox& combo) {
    const auto& items = combo.items();
    return std::find_if(items.begin(), items.end(), [](const std::string& item) {
      return otherCase(item) != widen(item);
    });
  };
  const int checked = forEachOnScreen<ui::ComboBox>(
      [&](ui::ComboBox& combo) {
        return combo.editable() && lettered(combo) != combo.items().end();
      },
      [&](ui::Form&, ui::ComboBox& combo) {
        HWND edit = comboEdit(hwnd(combo));
        ASSERT_TRUE(edit);
        const std::wstring typed = otherCase(*lettered(combo));
        // The first item equal to the text without regard to case.
        const auto& items = combo.items();
        const auto itemOf = [&](const std::wstring& text) {
          const auto equal = [&](const std::string& item) {
            return ui::equalsNoCase(item, narrow(text));
          };
          const auto found = std::find_if(items.begin(), items.end(), equal);
          return found == items.end() ? -1 : static_cast<int>(found - items.begin());
        };
        ASSERT_GE(itemOf(typed), 0);
        auto expectKept = [&](const std::wstring& text, const char* when, bool dropped) {
          SCOPED_TRACE(when);
          EXPECT_EQ(ui::win32::windowTextW(edit), text);
          EXPECT_EQ(combo.text(), narrow(text));
          EXPECT_EQ(combo.itemIndex(), itemOf(text));
          // While the list is dropped, it marks the item the text begins.
          if (!dropped) {
            EXPECT_EQ(SendMessageW(hwnd(combo), CB_GETCURSEL, 0, 0), itemOf(text));
          }
        };
        for (const std::wstring& text : {typed, typed.substr(0, 2), std::wstring(L"Zz") + typed}) {
          SCOPED_TRACE(narrow(text));
          for (const bool byButton : {true, false}) {
            RECT r{};
            GetWindowRect(edit, &r);
            clickAt(wintest::centreOf(r));
            selectAllAndType(text.c_str());
            pump(100);
            expectKept(text, "typed", false);
            if (byButton) {
              COMBOBOXINFO info{sizeof info};
              ASSERT_TRUE(GetComboBoxInfo(hwnd(combo), &info));
              MapWindowPoints(hwnd(combo), nullptr, reinterpret_cast<POINT*>(&info.rcButton), 2);
              clickAt(wintest::centreOf(info.rcButton));
            } else {
              wintest::keyStroke(VK_F4);
            }
            ASSERT_TRUE(pumpUntil([&] { return SendMessageW(hwnd(combo), CB_GETDROPPEDSTATE, 0, 0) != 0; }));
            pump(100);
            expectKept(text, byButton ? "dropped by its button" : "dropped by F4", true);
            wintest::keyStroke(VK_ESCAPE);
            pump(150);
            expectKept(text, "closed by Escape", false);
          }
        }
      });
  EXPECT_GE(checked, 5);
}

// Each editable combo box of western names, its list dropped by F4: the player types a
// Cyrillic letter, which the box's font lacks. The list closes (the box takes the variant of
// its font that has the letter) and the box shows the letter; the player's next click
// elsewhere in the window goes where it lands, and drops no list again.
TEST_F(WinRules, ALetterAnEditableCombosFontLacksClosesItsListAndTheNextClickGoesWhereItLands) {
  const int checked = forEachOnScreen<ui::ComboBox>(
      [](ui::ComboBox& combo) {
        return combo.editable() &&
               ui::win32::scriptOfAny(combo.items()) == ui::win32::Script::western;
      },
      [&](ui::Form& form, ui::ComboBox& combo) {
        HWND box = hwnd(combo), edit = comboEdit(box);
        ASSERT_TRUE(edit);
        RECT r{};
        GetWindowRect(edit, &r);
        clickAt(wintest::centreOf(r));
        wintest::keyStroke(VK_F4);
        ASSERT_TRUE(pumpUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
        selectAllAndType(L"Ж");
        pump(150);
        EXPECT_FALSE(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0)) << "the list stayed dropped";
        EXPECT_EQ(ui::win32::windowTextW(edit), L"Ж");
        EXPECT_EQ(combo.text(), "Ж");
        POINT at{};
        ui::Control* other = elsewhereIn(form, combo, at);
        clickAt(at);
        pump(100);
        EXPECT_FALSE(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0)) << "the click dropped the list again";
        COMBOBOXINFO parts{sizeof parts};
        ASSERT_TRUE(GetComboBoxInfo(box, &parts));
        EXPECT_NE(GetCapture(), parts.hwndList) << "the hidden list holds the pointer";
        if (other) {
          HWND focus = GetFocus();
          EXPECT_TRUE(focus == hwnd(*other) || GetParent(focus) == hwnd(*other))
              << "the click on " << other->name() << " did not reach it";
          if (auto* otherCombo = dynamic_cast<ui::ComboBox*>(other);
              otherCombo && SendMessageW(hwnd(*otherCombo), CB_GETDROPPEDSTATE, 0, 0))
            wintest::keyStroke(VK_ESCAPE);
        }
        pump(100);
      });
  EXPECT_GE(checked, 3);
}

// The garage's car box: "Infernus" as typed, and the record built from the box is the
// Infernus.
TEST_F(WinRules, TheGaragesCarBoxKeepsTheTypedNameAndTakesItsModel) {
  showAlone(*quarnel::garfrm);
  ui::ComboBox& name = *quarnel::garfrm->car(0).name;
  HWND edit = comboEdit(hwnd(name));
  RECT r{};
  GetWindowRect(edit, &r);
  clickAt(wintest::centreOf(r));
  selectAllAndType(L"Infernus");
  wintest::keyStroke(VK_TAB);
  pump(150);
  EXPECT_EQ(ui::win32::windowTextW(edit), L"Infernus");
  EXPECT_EQ(name.text(), "Infernus");
  quarnel::garfrm->MakeCarRec(1, 0, false);
  EXPECT_EQ(quarnel::carRec.model, 411);
}

// --- The wheel --------------------------------------------------------------------------------

// Every spin edit of every window, with the focus elsewhere (in a field of its window; on the
// panel, in the list after the player's click on an empty spot of it): wheel turns with the
// pointer over its box and over its arrows change neither its window nor its model. The
// panel's list scrolls by them, 20 pixels a notch.
TEST_F(WinRules, TheWheelChangesNoSpinEditWithoutTheFocus) {
  quarnel::infofrm->setWidth(680);  // the settings page shows beside the list
  auto& list = *quarnel::infofrm->ScrollBox1;
  const int checked = forEachOnScreen<ui::SpinEdit>(
      [](ui::SpinEdit&) { return true; },
      [&](ui::Form& form, ui::SpinEdit& spin) {
        ui::win32::Native* n = view().find(&spin);
        ASSERT_TRUE(n && n->hwnd && n->updown);
        const bool inList = spin.parent() == &list;
        if (&form == quarnel::infofrm) {
          if (!list.focused()) {
            const RECT canvas = screenRect(list);
            clickAt({canvas.left + 2, canvas.top + 2});  // an empty spot of the list
          }
          ASSERT_TRUE(list.focused());
        } else {
          ui::Control* other = typingControl(form, &spin);
          ASSERT_NE(other, nullptr);
          click(*other);
          ASSERT_TRUE(other->focused());
        }
        const std::wstring text = ui::win32::windowTextW(n->hwnd);
        const std::string model = spin.text();
        RECT box{}, arrows{};
        GetWindowRect(n->hwnd, &box);
        GetWindowRect(n->updown, &arrows);
        // Towards the player over the box, away from him over the arrows.
        const std::pair<POINT, bool> turns[] = {
            {{box.left + 4, (box.top + box.bottom) / 2}, true}, {wintest::centreOf(arrows), false}};
        for (const auto& [at, down] : turns) {
          const int position = list.vertPosition();
          wintest::pointerTo(at);
          wintest::wheelNotch(down);
          pump(60);
          EXPECT_EQ(ui::win32::windowTextW(n->hwnd), text);
          EXPECT_EQ(spin.text(), model);
          EXPECT_FALSE(spin.focused());
          if (inList) {
            EXPECT_EQ(list.vertPosition(),
                      std::clamp(position + (down ? 20 : -20), 0,
                                 std::max(0, list.vertRange() - list.clientHeight())));
          }
        }
      });
  EXPECT_GE(checked, 20);
}

// "Decrease Vehicle Mass on": the player clicks into its box and turns the wheel over it. The
// focused spin edit keeps the wheel to itself: it steps, and the list stays where it is.
TEST_F(WinRules, AFocusedSpinEditStepsByTheWheelAndTheListStays) {
  auto& list = *quarnel::infofrm->ScrollBox1;
  ui::SpinEdit* spin = &quarnel::infofrm->row(249).spin();  // "Decrease Vehicle Mass on"
  showAlone(*quarnel::infofrm);
  bringIntoView(*spin);
  spin->setValue(1000);
  pump(50);
  ui::win32::Native* n = view().find(spin);
  ASSERT_TRUE(n && n->hwnd);
  RECT box{};
  GetWindowRect(n->hwnd, &box);
  const POINT at{box.left + 4, (box.top + box.bottom) / 2};
  clickAt(at);
  ASSERT_TRUE(spin->focused());
  const int position = list.vertPosition();
  wintest::wheelNotch(true);
  pump(60);
  EXPECT_EQ(list.vertPosition(), position);
  EXPECT_EQ(spin->value(), 1000 - spin->increment());
  EXPECT_EQ(narrow(ui::win32::windowTextW(n->hwnd)), spin->text());
}

// "Add $" holds 500000; the player clicks into it, then onto the empty spot of the list right
// of "Toggle Alignment of the Camera", turns the wheel, types 7 and presses Down. The list
// has the keyboard focus as its model says: it scrolls by the wheel and the key, and the spin
// edit keeps its value, in its window and its model.
TEST_F(WinRules, AClickOnTheListsEmptySpotTakesTheKeysAndTheWheelFromTheSpinEdit) {
  gui_->setMessageHook(quarnel::panelMessageHook);  // the arrow keys, as Quarnel.exe's loop
  auto& list = *quarnel::infofrm->ScrollBox1;
  ui::SpinEdit& money = quarnel::infofrm->row(14).spin();  // "Add $"
  const ui::Label& camera = *quarnel::infofrm->row(286).label;  // "Toggle Alignment of the Camera"
  showAlone(*quarnel::infofrm);
  list.setVertPosition(0);
  money.setValue(500000);
  pump(50);
  ui::win32::Native* n = view().find(&money);
  ASSERT_TRUE(n && n->hwnd);
  clickAt(wintest::centreOf(screenRect(money)));
  ASSERT_TRUE(money.focused());
  ASSERT_EQ(GetFocus(), n->hwnd);
  const RECT label = screenRect(camera);
  const POINT empty{label.right + 12, (label.top + label.bottom) / 2};
  ASSERT_EQ(WindowFromPoint(empty), view().find(&list)->client) << "not an empty spot of the list";
  clickAt(empty);
  ASSERT_TRUE(list.focused());
  EXPECT_EQ(GetFocus(), view().find(&list)->client);
  const int position = list.vertPosition();
  wintest::wheelNotch(true);
  pump(60);
  wintest::typeText(L"7");
  pump(60);
  EXPECT_EQ(list.vertPosition(), position + 20);
  wintest::keyStroke(VK_DOWN);
  pump(60);
  EXPECT_EQ(list.vertPosition(), position + 40);
  EXPECT_EQ(money.text(), "500000");
  EXPECT_EQ(ui::win32::windowTextW(n->hwnd), L"500000");
  EXPECT_TRUE(list.focused());
}

// --- The keyboard in the panel's list --------------------------------------------------------

// The player clicks the first row's enabling box and goes round the panel by Tab until the
// focus is back on that box, then round by Shift+Tab the same way, then ticks the focused box
// by Space. After every key the focused window is one the player sees: a control of the list
// shows whole inside the list on the screen, the list's scroll bar and canvas stand where its
// model scrolled, and the list moved only when the focus went out of view, just so far that
// the control's edge meets the list's; any other lies whole inside the window's client area
// on the screen (none of the settings page while it is folded away). With the page open, a
// round by Tab goes through its controls too. Space ticks (or unticks) the box the player
// sees focused.
TEST_F(WinRules, TabBringsTheFocusedControlOfThePanelsListIntoView) {
  gui_->setMessageHook(quarnel::panelMessageHook);
  auto& panel = *quarnel::infofrm;
  auto& list = *panel.ScrollBox1;
  showAlone(panel);
  list.setVertPosition(0);
  ui::win32::Native* box = view().find(&list);
  ASSERT_TRUE(box && box->hwnd && box->client);
  HWND window = view().windowOf(panel);
  // The rows' windows come while the program idles.
  ASSERT_TRUE(pumpUntil(
      [&] {
        for (ui::Control* c : list.children())
          if (ui::win32::Native* n = view().find(c); !n || n->deferred) return false;
        return true;
      },
      10000));
  ui::CheckBox& first = *panel.row(1).enableBox;
  click(first);
  ASSERT_TRUE(first.focused());
  std::set<std::string> page;
  for (const ui::ControlDesc& d : quarnel::settingsPageControls()) page.insert(std::string(d.name));

  // The list's and the window's client areas on the screen.
  RECT shown{}, client{};
  GetClientRect(box->hwnd, &shown);
  MapWindowPoints(box->hwnd, nullptr, reinterpret_cast<POINT*>(&shown), 2);
  auto clientOnScreen = [&] {
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  };
  clientOnScreen();
  // The control of the panel whose window holds the focus.
  auto focusedControl = [&]() -> ui::Control* {
    for (HWND h = GetFocus(); h && h != window; h = GetParent(h))
      for (ui::Component* comp : panel.components())
        if (auto* c = dynamic_cast<ui::Control*>(comp))
          if (ui::win32::Native* n = view().find(c); n && n->hwnd == h) return c;
    return nullptr;
  };
  auto inside = [](RECT r, const RECT& area) {
    RECT both{};
    return IntersectRect(&both, &r, &area) && EqualRect(&both, &r);
  };
  int movedDown = 0, movedUp = 0;
  std::set<std::string> reached;
  auto press = [&](bool back) {
    const int from = list.vertPosition();
    if (back) wintest::keyStroke(VK_SHIFT, true, false);
    wintest::keyStroke(VK_TAB);
    if (back) wintest::keyStroke(VK_SHIFT, false, true);
    pump(40);
    ui::Control* c = focusedControl();
    ASSERT_NE(c, nullptr) << "the focus left the panel";
    SCOPED_TRACE(c->name());
    EXPECT_TRUE(c->focused());
    reached.insert(c->name());
    HWND h = view().windowOf(*c);
    EXPECT_TRUE(IsWindowVisible(h));
    RECT r{};
    GetWindowRect(h, &r);
    if (c->parent() != &list) {
      if (ui::ComboBox* combo = dynamic_cast<ui::ComboBox*>(c)) r.bottom = r.top + combo->height();
      EXPECT_TRUE(inside(r, client)) << "at " << r.left << "," << r.top << " to " << r.right << ","
                                     << r.bottom << "; the window's client area " << client.left
                                     << "," << client.top << " to " << client.right << ","
                                     << client.bottom;
      return;
    }
    // Where it lies in the list's range, and the least move that shows it from `from`.
    const int place = c->top() + list.vertPosition(), height = c->height();
    const int least = place < from ? place
                      : place + height > from + list.clientHeight() ? place + height - list.clientHeight()
                                                                    : from;
    EXPECT_EQ(list.vertPosition(), least);
    movedDown += list.vertPosition() > from;
    movedUp += list.vertPosition() < from;
    SCROLLINFO bar{sizeof bar, SIF_POS};
    GetScrollInfo(box->hwnd, SB_VERT, &bar);
    EXPECT_EQ(bar.nPos, list.vertPosition());
    RECT canvas{};
    GetWindowRect(box->client, &canvas);
    EXPECT_EQ(shown.top - canvas.top, list.vertPosition());
    // On the screen: its window (a combo box's without the room of its list) inside the list.
    r.bottom = std::min<LONG>(r.bottom, r.top + height);
    EXPECT_TRUE(inside(r, shown)) << "at " << r.left << "," << r.top << " to " << r.right << ","
                                  << r.bottom << "; the list " << shown.left << "," << shown.top
                                  << " to " << shown.right << "," << shown.bottom;
  };
  // Round the panel from the first row's box until the focus is back on it.
  auto round = [&](bool back) {
    reached.clear();
    for (int i = 0; i < 2000 && !HasFatalFailure(); ++i) {
      press(back);
      if (first.focused()) return;
    }
    ADD_FAILURE() << "the focus never came back to the first row's box";
  };
  auto ofPage = [&] {
    std::set<std::string> out;
    for (const std::string& name : reached)
      if (page.count(name)) out.insert(name);
    return out;
  };
  round(false);
  EXPECT_GT(movedDown, 10);
  EXPECT_EQ(ofPage(), std::set<std::string>{});
  for (const ui::Control* c : list.children()) {
    const bool box = dynamic_cast<const ui::CheckBox*>(c) && c->enabled();
    EXPECT_TRUE(!box || reached.count(c->name()) || c == &first) << c->name() << " took no focus";
  }
  round(true);
  EXPECT_GT(movedUp, 5);
  EXPECT_EQ(ofPage(), std::set<std::string>{});

  // Space on the next check box the focus comes to.
  ui::CheckBox* ticked = nullptr;
  for (int i = 0; i < 10 && !ticked && !HasFatalFailure(); ++i) {
    press(false);
    ticked = dynamic_cast<ui::CheckBox*>(focusedControl());
  }
  ASSERT_NE(ticked, nullptr);
  const bool was = ticked->checked();
  wintest::keyStroke(VK_SPACE);
  pump(60);
  EXPECT_NE(ticked->checked(), was);
  EXPECT_EQ(SendMessageW(view().windowOf(*ticked), BM_GETCHECK, 0, 0) == BST_CHECKED, !was);
  RECT r{};
  GetWindowRect(view().windowOf(*ticked), &r);
  EXPECT_TRUE(inside(r, shown));

  // The page open: its controls take the focus in the round.
  panel.setWidth(680);
  pump(100);
  clientOnScreen();
  first.userFocus();
  pump(40);
  round(false);
  const std::set<std::string> pageStops{
      "formatbox", "quality",      "dired",        "copytoed",     "metBtn1",     "metBtn2",
      "SleepEd1",  "SleepEd2",     "gtadired",     "gtfdired",     "verCombo",    "runsampCheck",
      "msgCheck",  "runhideCheck", "autorunCheck", "staytopCheck", "langBox"};
  EXPECT_EQ(ofPage(), pageStops);
}

// --- Hover labels -----------------------------------------------------------------------------

// Every label of every window that changes its colour under the pointer: the pointer comes
// onto it, then a box comes up (the program's own modal form, or a message box of the window
// system's) and the pointer goes elsewhere while it is up; the box closes. The label is back
// in the colour it had before the pointer first came, in its model and on the screen.
TEST_F(WinRules, EveryHoverLabelGoesBackOnceThePointerLeftItWhileABoxWasUp) {
  quarnel::infofrm->setWidth(680);  // the settings page's labels
  enum class Box { programs, systems };
  const int checked = forEachOnScreen<ui::Label>(
      [](ui::Label& label) { return label.onMouseEnter && label.onMouseLeave; },
      [&](ui::Form& form, ui::Label& label) {
        const RECT place = screenRect(label);
        const POINT away = elsewhere();
        auto colour = [&] { return label.font().color; };
        // Its two colours: under the pointer, and once the pointer has gone (the window
        // system notices that on a timer of its own), the one it had before it first came.
        wintest::pointerTo(away);
        pump(50);
        const ui::TColor rest = colour();
        wintest::pointerTo(wintest::centreOf(place));
        ASSERT_TRUE(pumpUntil([&] { return view().hovered(label); }));
        const ui::TColor hot = colour();
        ASSERT_NE(hot, rest) << "no change under the pointer";
        wintest::pointerTo(away);
        ASSERT_TRUE(pumpUntil([&] { return colour() != hot; })) << "it stays lit";
        EXPECT_EQ(colour(), rest);

        for (Box kind : {Box::programs, Box::systems}) {
          SCOPED_TRACE(kind == Box::programs ? "the program's box" : "a message box");
          showAlone(form);
          wintest::pointerTo(wintest::centreOf(place));
          ASSERT_TRUE(pumpUntil([&] { return colour() == hot; }));
          EXPECT_GT(wintest::screenPixelsOf(place, Gdi::rgb(hot)), 0);

          // The player, while the box is up: the pointer elsewhere; the box closed once the
          // label has gone back, or after two seconds.
          BoxForm& b = *box();
          int ticks = 0;
          b.timer->onTimer = [&](ui::Component&) {
            if (++ticks == 2) wintest::pointerTo(away);
            if (ticks < 20 && (ticks < 3 || colour() == hot)) return;
            b.timer->setEnabled(false);
            if (kind == Box::programs) {
              b.close();
            } else if (HWND message = FindWindowW(L"#32770", L"Box")) {
              PostMessageW(message, WM_COMMAND, IDOK, 0);
            }
          };
          b.timer->setEnabled(true);
          if (kind == Box::programs) {
            b.showModal();
          } else {
            plat::dialogs().messageBox(form.handle(), "Box", "Box", plat::MsgIcon::Information,
                                       plat::MsgButtons::Ok);
          }
          b.timer->setEnabled(false);
          pump(150);
          EXPECT_EQ(colour(), rest);
          EXPECT_EQ(wintest::screenPixelsOf(place, Gdi::rgb(hot)), 0);
        }
      });
  EXPECT_GE(checked, 5);
}

// --- Lists ------------------------------------------------------------------------------------

// Names with letters that only one variant of the class library's font holds each: accented
// Latin (code page 1252), Cyrillic and the numero sign (code page 1251), and both in one name.
const std::vector<std::string> kMixedNames = {"Café.mp3", "Музыка.mp3", "Crème Брюле.ogg",
                                              "Ёлка №5 über.wav"};

// The folder dialog answers a folder of the test's own.
class FolderDialogs : public plat::win32::Win32Dialogs {
 public:
  explicit FolderDialogs(std::string folder) : folder_(std::move(folder)) {}

 protected:
  std::optional<std::string> showBrowseFolder(const std::string&, const std::string&) override {
    return folder_;
  }

 private:
  std::string folder_;
};

// The player adds a folder that holds them to the playlist ("Add folder", the folder chosen
// in the dialog): the lower list shows every name with its own letters.
TEST_F(WinRules, ThePlaylistDrawsEveryNameOfAnAddedFolderWithItsLetters) {
  const std::wstring folder = wintest::scratchFolder() + L"mixed music\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  for (const std::string& name : kMixedNames) {
    HANDLE file = CreateFileW((folder + widen(name)).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
    CloseHandle(file);
  }
  FolderDialogs dialogs(narrow(folder));
  const plat::Platform before = plat::current();
  plat::Platform answering = before;
  answering.dialogs = &dialogs;
  plat::install(answering);
  struct Restore {
    plat::Platform platform;
    ~Restore() { plat::install(platform); }
  } restore{before};

  showAlone(*quarnel::playfrm);
  click(quarnel::playfrm->get<ui::Control>("addfolbtn"));
  pump(200);
  ui::ListBox& list = quarnel::playfrm->addList;
  ASSERT_EQ(list.itemCount(), static_cast<int>(kMixedNames.size()));
  for (const std::string& name : kMixedNames)
    EXPECT_NE(std::find(list.items().begin(), list.items().end(), narrow(folder) + name),
              list.items().end())
        << name;
  int looked = 0;
  EXPECT_EQ(
      wintest::undrawnNames(wintest::listBoxRows(hwnd(list), list.items(), list.font()), &looked),
      std::vector<std::string>{});
  EXPECT_EQ(looked, list.itemCount());
}

// Every list of every window holding the names: each row shows its name, in a list box, in a
// combo box's selection field and its list dropped by the player's click, in a list view's
// cells. (The colour boxes draw their items themselves: colours, not names.)
TEST_F(WinRules, EveryListAndComboDrawsEachItemWithTheLettersItHolds) {
  int lists = 0, fields = 0, dropped = 0, cells = 0;
  auto expectDrawn = [](const std::vector<wintest::DrawnRow>& rows, int& looked) {
    EXPECT_EQ(wintest::undrawnNames(rows, &looked), std::vector<std::string>{});
  };
  forEachOnScreen<ui::ListBox>(
      [](ui::ListBox&) { return true; },
      [&](ui::Form&, ui::ListBox& list) {
        list.setItems(kMixedNames);
        pump(100);
        expectDrawn(wintest::listBoxRows(hwnd(list), list.items(), list.font()), lists);
      });
  forEachOnScreen<ui::ComboBox>(
      [](ui::ComboBox& combo) {
        return combo.enabled() && !(combo.ownerDrawn() && combo.onDrawItem);
      },
      [&](ui::Form&, ui::ComboBox& combo) {
        combo.setItems(kMixedNames);
        combo.setItemIndex(0);
        pump(100);
        expectDrawn(wintest::comboRows(hwnd(combo), combo), fields);
        COMBOBOXINFO info{sizeof info};
        ASSERT_TRUE(GetComboBoxInfo(hwnd(combo), &info));
        RECT button = info.rcButton;
        MapWindowPoints(hwnd(combo), nullptr, reinterpret_cast<POINT*>(&button), 2);
        clickAt(wintest::centreOf(button));
        pump(100);
        ASSERT_TRUE(SendMessageW(hwnd(combo), CB_GETDROPPEDSTATE, 0, 0));
        auto rows = wintest::comboRows(hwnd(combo), combo);
        rows.erase(
            std::remove_if(rows.begin(), rows.end(),
                           [&](const wintest::DrawnRow& row) { return row.window == hwnd(combo); }),
            rows.end());
        expectDrawn(rows, dropped);
        wintest::keyStroke(VK_ESCAPE);
        pump(100);
      });
  forEachOnScreen<ui::ListView>([](ui::ListView&) { return true; },
                                [&](ui::Form&, ui::ListView& list) {
                                  list.clearItems();
                                  for (std::size_t i = 0; i < kMixedNames.size(); ++i)
                                    list.addItem(kMixedNames[i],
                                                 {kMixedNames[kMixedNames.size() - 1 - i]});
                                  pump(100);
                                  expectDrawn(wintest::listViewRows(hwnd(list), list), cells);
                                });
  EXPECT_GT(lists, 0);
  EXPECT_GT(fields, 0);
  EXPECT_GT(dropped, 0);
  EXPECT_GT(cells, 0);
  std::printf(
      "rows looked at: %d of list boxes, %d selection fields, %d of dropped lists, %d "
      "cells of list views\n",
      lists, fields, dropped, cells);
}

// --- The lists' own drawing --------------------------------------------------------------------

// The colours of a row of a list window on the screen: the one most of it has (its ground),
// the others inside its edges (its ink), and how many pixels of its edges (three pixels wide:
// where a focus rectangle's dots run, a list view's inside the room it keeps at the left)
// differ from its ground.
struct RowColours {
  COLORREF ground = 0;
  std::set<COLORREF> ink;
  int framed = 0;
  bool read = false;
};

RowColours rowColours(HWND window, RECT row) {
  RowColours colours;
  const int w = row.right - row.left, h = row.bottom - row.top;
  if (w < 4 || h < 4) return colours;
  wintest::drawn::Picture picture(w, h);
  HDC dc = GetDC(window);
  colours.read = picture.ready() && dc && BitBlt(picture.dc(), 0, 0, w, h, dc, row.left, row.top, SRCCOPY);
  if (dc) ReleaseDC(window, dc);
  if (!colours.read) return colours;
  std::map<COLORREF, int> counts;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ++counts[picture.pixel(x, y)];
  int most = -1;
  for (auto [colour, count] : counts)
    if (count > most) colours.ground = colour, most = count;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = picture.pixel(x, y);
      if (c == colours.ground) continue;
      if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) {
        ++colours.framed;
      } else {
        colours.ink.insert(c);
      }
    }
  return colours;
}

// GDI's colours come back from a 32-bit picture with red and blue the other way round.
COLORREF picturedAs(COLORREF c) { return RGB(GetBValue(c), GetGValue(c), GetRValue(c)); }

// A row as it must show: its ground, and its letters in one colour.
void expectRow(HWND window, RECT row, ui::TColor ground, ui::TColor letters,
               const std::string& what) {
  SCOPED_TRACE(what);
  const RowColours seen = rowColours(window, row);
  ASSERT_TRUE(seen.read) << "the screen could not be read";
  EXPECT_EQ(seen.ground, picturedAs(Gdi::rgb(ground)));
  EXPECT_EQ(seen.ink, std::set<COLORREF>{picturedAs(Gdi::rgb(letters))});
}

RECT listBoxRow(HWND list, int i) {
  RECT r{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
  return r;
}

RECT listViewRow(HWND list, int i) {
  RECT r{};
  r.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
  return r;
}

// Every list box and list view of every window, filled with names, and the player's click on
// its second row: the first row on the list's own colour in its font's, the second in the
// selection's colours, and framed as the focused row until the player tabs away. Every combo
// box's dropped list likewise: the item the box holds in the selection's colours.
TEST_F(WinRules, EveryListDrawsItsRowsInTheirColoursAndTheFocusedOneFramed) {
  int lists = 0, views = 0, combos = 0;
  auto check = [&](const ui::Control& list, const std::function<RECT(HWND, int)>& rowOf) {
    HWND h = hwnd(list);
    RECT second = rowOf(h, 1);
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&second), 2);
    clickAt(wintest::centreOf(second));
    pump(100);
    ASSERT_EQ(GetFocus(), h);
    expectRow(h, rowOf(h, 0), list.color(), list.font().color, "row 0");
    expectRow(h, rowOf(h, 1), ui::clHighlight, ui::clHighlightText, "row 1");
    const int focused = rowColours(h, rowOf(h, 1)).framed;
    wintest::keyStroke(VK_TAB);
    pump(100);
    ASSERT_NE(GetFocus(), h);
    EXPECT_GE(focused - rowColours(h, rowOf(h, 1)).framed, (rowOf(h, 1).right - rowOf(h, 1).left) / 2)
        << "the focused row is not framed, or stays so";
    expectRow(h, rowOf(h, 1), ui::clHighlight, ui::clHighlightText, "row 1 without the focus");
  };
  forEachOnScreen<ui::ListBox>(
      [](ui::ListBox&) { return true; },
      [&](ui::Form&, ui::ListBox& list) {
        list.setItems(kMixedNames);
        pump(100);
        check(list, listBoxRow);
        EXPECT_TRUE(list.selected(1));
        ++lists;
      });
  forEachOnScreen<ui::ListView>(
      [](ui::ListView&) { return true; },
      [&](ui::Form&, ui::ListView& list) {
        list.clearItems();
        for (const std::string& name : kMixedNames) list.addItem(name, {name});
        pump(100);
        check(list, listViewRow);
        EXPECT_TRUE(list.item(1).selected);
        ++views;
      });
  forEachOnScreen<ui::ComboBox>(
      [](ui::ComboBox& combo) { return combo.enabled() && !(combo.ownerDrawn() && combo.onDrawItem); },
      [&](ui::Form&, ui::ComboBox& combo) {
        combo.setItems(kMixedNames);
        combo.setItemIndex(1);
        pump(100);
        ASSERT_TRUE(drop(combo));
        COMBOBOXINFO info{sizeof info};
        ASSERT_TRUE(GetComboBoxInfo(hwnd(combo), &info));
        expectRow(info.hwndList, listBoxRow(info.hwndList, 0), combo.color(), combo.font().color,
                  "dropped row 0");
        expectRow(info.hwndList, listBoxRow(info.hwndList, 1), ui::clHighlight, ui::clHighlightText,
                  "dropped row 1");
        wintest::keyStroke(VK_ESCAPE);
        pump(100);
        ++combos;
      });
  EXPECT_GT(lists, 0);
  EXPECT_GT(views, 0);
  EXPECT_GT(combos, 0);
}

// Every list box, list view and combo box of every window disabled, holding names: each row
// (a combo box's field) draws its letters in the grey of disabled text, on the list's colour.
TEST_F(WinRules, EveryDisabledListOrComboDrawsItsItemsGrey) {
  int checked = 0;
  forEachOnScreen<ui::ListBox>([](ui::ListBox&) { return true; },
                               [&](ui::Form&, ui::ListBox& list) {
                                 list.setItems(kMixedNames);
                                 list.setEnabled(false);
                                 pump(100);
                                 for (int i = 0; i < 2; ++i)
                                   expectRow(hwnd(list), listBoxRow(hwnd(list), i), list.color(),
                                             ui::clGrayText, "row " + std::to_string(i));
                                 ++checked;
                               });
  forEachOnScreen<ui::ListView>([](ui::ListView&) { return true; },
                                [&](ui::Form&, ui::ListView& list) {
                                  list.clearItems();
                                  for (const std::string& name : kMixedNames) list.addItem(name, {name});
                                  list.setEnabled(false);
                                  pump(100);
                                  for (int i = 0; i < 2; ++i)
                                    expectRow(hwnd(list), listViewRow(hwnd(list), i), list.color(),
                                              ui::clGrayText, "row " + std::to_string(i));
                                  ++checked;
                                });
  forEachOnScreen<ui::ComboBox>(
      [](ui::ComboBox& combo) { return !combo.editable() && !(combo.ownerDrawn() && combo.onDrawItem); },
      [&](ui::Form&, ui::ComboBox& combo) {
        combo.setItems(kMixedNames);
        combo.setItemIndex(1);
        combo.setEnabled(false);
        pump(100);
        COMBOBOXINFO info{sizeof info};
        ASSERT_TRUE(GetComboBoxInfo(hwnd(combo), &info));
        RECT field = info.rcItem;
        InflateRect(&field, -1, -1);  // inside the frame the window draws around its field
        expectRow(hwnd(combo), field, combo.color(), ui::clGrayText, "the field");
        ++checked;
      });
  EXPECT_GE(checked, 5);
}

// The height of a line in either variant of a font, each measured apart.
int lineOfEitherVariant(const ui::Font& model) {
  int most = 0;
  for (BYTE charset : {ANSI_CHARSET, RUSSIAN_CHARSET}) {
    HFONT f = CreateFontW(model.height, 0, 0, 0, (model.style & ui::fsBold) ? FW_BOLD : FW_NORMAL,
                          (model.style & ui::fsItalic) != 0, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, widen(model.name).c_str());
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, f);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(f);
    most = std::max<int>(most, metrics.tmHeight);
  }
  return most;
}

// Every combo box and list box of every window, in both languages: a combo box shows as high
// as its model (its field fills it); a row of its list is as high as a line in either variant
// of its font, or, where the window's handler draws colours, as its field; so is a list box's.
TEST_F(WinRules, EveryComboAndListTakesTheHeightsOfItsFieldAndRows) {
  for (const char* lang : {"Russian", "English"}) {
    SCOPED_TRACE(lang);
    switchAll(lang);
    int combos = 0, lists = 0;
    for (ui::Form* form : ui::app().forms()) {
      if (form == box_) continue;
      for (ui::Component* component : form->components()) {
        ui::win32::Native* n = view().find(component);
        if (!n || !n->hwnd) continue;
        const std::string name = form->name() + "." + component->name();
        if (auto* combo = dynamic_cast<ui::ComboBox*>(component)) {
          RECT r{};
          GetWindowRect(n->hwnd, &r);
          EXPECT_EQ(r.bottom - r.top, combo->height()) << name << ": the box";
          const int row = combo->ownerDrawn() ? combo->height() - 6 : lineOfEitherVariant(combo->font());
          EXPECT_EQ(SendMessageW(n->hwnd, CB_GETITEMHEIGHT, 0, 0), row) << name << ": a row";
          ++combos;
        } else if (auto* list = dynamic_cast<ui::ListBox*>(component)) {
          EXPECT_EQ(SendMessageW(n->hwnd, LB_GETITEMHEIGHT, 0, 0), lineOfEitherVariant(list->font()))
              << name << ": a row";
          ++lists;
        }
      }
    }
    EXPECT_GT(combos, 30);
    EXPECT_GT(lists, 1);
  }
}

// Every combo box of every window, its list never dropped nor focused since the program
// started (so not yet filled): its field shows the item its model holds. The colour boxes
// hold the colours the settings gave them; each other box takes its last item. A box that is
// its window's first tab stop takes the focus as the window shows, and so fills its list.
TEST_F(WinRules, EveryComboFieldShowsItsChoiceBeforeItsListIsFilled) {
  int swatches = 0, names = 0;
  forEachOnScreen<ui::ComboBox>(
      [this](ui::ComboBox& combo) {
        ui::win32::Native* n = view().find(&combo);
        return n && n->hwnd && !n->listFilled && !combo.editable() && combo.itemCount() > 1;
      },
      [&](ui::Form& form, ui::ComboBox& combo) {
        if (form.activeControl() == &combo) return;
        HWND h = hwnd(combo);
        COMBOBOXINFO info{sizeof info};
        ASSERT_TRUE(GetComboBoxInfo(h, &info));
        if (combo.ownerDrawn() && combo.onDrawItem) {
          ASSERT_GE(combo.itemIndex(), 0);
          if (combo.itemIndex() == 0) return;  // the first item would not tell
          const POINT centre = wintest::centreOf(info.rcItem);
          HDC dc = GetDC(h);
          const COLORREF shown = GetPixel(dc, centre.x, centre.y);
          ReleaseDC(h, dc);
          EXPECT_EQ(shown, quarnel::CarColors[static_cast<std::size_t>(combo.itemIndex())] & 0xFFFFFF);
          ++swatches;
        } else {
          combo.setItemIndex(combo.itemCount() - 1);
          pump(50);
          EXPECT_EQ(wintest::undrawnNames(wintest::comboRows(h, combo)), std::vector<std::string>{});
          ++names;
        }
        ASSERT_FALSE(view().find(&combo)->listFilled) << "looked at after a drop";
      });
  EXPECT_GE(swatches, 3);
  EXPECT_GE(names, 5);
}

// --- Menus placed by a control ------------------------------------------------------------------

// A popup menu on the screen now, its place; none when no menu shows.
std::optional<RECT> shownMenu() {
  struct Search {
    std::optional<RECT> place;
  } search;
  EnumWindows(
      [](HWND h, LPARAM lp) {
        wchar_t cls[16] = {};
        GetClassNameW(h, cls, 16);
        if (std::wstring(cls) != L"#32768" || !IsWindowVisible(h)) return TRUE;
        RECT r{};
        GetWindowRect(h, &r);
        reinterpret_cast<Search*>(lp)->place = r;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.place;
}

// An about box that names a maker's mail address (the program's own names none).
class MailAbout : public quarnel::Taboutfrm {
 public:
  MailAbout() : Taboutfrm(quarnel::MakerData{.title = "Maker", .email = "maker@example.com"}) {}
};

// Every menu the program opens beside a control: the teleporter's Merge menu below its Open
// button, the playlist's menus below their arrows, the about box's menu where the player let
// go of a mail address (the label's middle, as the class library reports a release). The
// player clicks the control; the menu shows on the screen with its top left corner there.
TEST_F(WinRules, EveryMenuAControlOpensComesUpWhereItsControlIs) {
  static MailAbout* mailAbout = nullptr;
  ui::app().createForm(mailAbout);
  struct MenuCase {
    ui::Form* form;
    ui::Control* opener;
    std::function<POINT()> corner;  // where the menu's top left corner belongs, on the screen
  };
  auto lowerLeft = [this](const ui::Control& c) {
    return [this, &c] {
      const RECT r = screenRect(c);
      return POINT{r.left, r.bottom};
    };
  };
  std::vector<MenuCase> cases = {{quarnel::telfrm, &quarnel::telfrm->BitBtn1,
                                  lowerLeft(quarnel::telfrm->openbtn)}};
  for (const char* arrow : {"savedrop", "datdeldrop", "addfoldrop", "adddrop", "adddeldrop"}) {
    auto& c = quarnel::playfrm->get<ui::Control>(arrow);
    cases.push_back({quarnel::playfrm, &c, lowerLeft(c)});
  }
  for (ui::Component* component : mailAbout->components())
    if (auto* label = dynamic_cast<ui::Label*>(component); label && label->onMouseUp)
      cases.push_back({mailAbout, label,
                       [this, label] { return wintest::centreOf(screenRect(*label)); }});
  ASSERT_EQ(cases.size(), 7u) << "the about box's mail address";

  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.form->name() + "." + c.opener->name());
    showAlone(*c.form);
    const POINT corner = c.corner();
    std::optional<RECT> menu;
    bool menuOnTop = false;
    {
      // The player's other hand reads the menu off the screen and closes it; the program's
      // thread waits in the menu's loop meanwhile.
      wintest::PlayerThread hand([&] {
        if (wintest::waitFor([&] { return (menu = shownMenu()).has_value(); }, 5000)) {
          wchar_t cls[16] = {};
          GetClassNameW(WindowFromPoint({menu->left + 2, menu->top + 2}), cls, 16);
          menuOnTop = std::wstring(cls) == L"#32768";
        }
        wintest::keyStroke(VK_ESCAPE);
      });
      click(*c.opener);
      pumpUntil([&] { return hand.done(); }, 6000);
    }
    ASSERT_TRUE(menu) << "no menu came up";
    EXPECT_EQ(menu->left, corner.x);
    EXPECT_EQ(menu->top, corner.y);
    EXPECT_TRUE(menuOnTop) << "something lies over the menu";
  }
}

// --- Dropped lists ----------------------------------------------------------------------------

// The ways the player ends a dropped list: keys that close it without a choice, Enter, a
// click on the window's title bar, elsewhere in the window (another control) or outside the
// program, and another program's window taking the focus.
enum class CloseBy { escape, altUp, f4, enter, titleBar, elsewhereInWindow, outside, otherWindow };

std::string closeName(CloseBy by) {
  switch (by) {
    case CloseBy::escape: return "Escape";
    case CloseBy::altUp: return "AltUp";
    case CloseBy::f4: return "F4";
    case CloseBy::enter: return "Enter";
    case CloseBy::titleBar: return "TitleBar";
    case CloseBy::elsewhereInWindow: return "ElsewhereInWindow";
    case CloseBy::outside: return "Outside";
    case CloseBy::otherWindow: return "OtherWindow";
  }
  return "?";
}

class WinListCloses : public WinRules, public testing::WithParamInterface<CloseBy> {
 protected:
  void TearDown() override {
    if (other_) DestroyWindow(other_);
    WinRules::TearDown();
  }
  // A window of another program's, as far as the program's windows can tell.
  HWND otherWindow() {
    if (!other_)
      other_ = CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               760, 600, 200, 120, nullptr, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
    return other_;
  }
  void close(CloseBy by, ui::Form& form, const ui::ComboBox& combo) {
    switch (by) {
      case CloseBy::escape: wintest::keyStroke(VK_ESCAPE); break;
      case CloseBy::altUp:
        wintest::keyStroke(VK_MENU, true, false);
        wintest::keyStroke(VK_UP);
        wintest::keyStroke(VK_MENU, false, true);
        break;
      case CloseBy::f4: wintest::keyStroke(VK_F4); break;
      case CloseBy::enter: wintest::keyStroke(VK_RETURN); break;
      case CloseBy::titleBar: clickAt(titleBarPoint(view().windowOf(form))); break;
      case CloseBy::elsewhereInWindow: {
        POINT at{};
        ui::Control* other = elsewhereIn(form, combo, at);
        clickAt(at);
        if (auto* otherCombo = dynamic_cast<ui::ComboBox*>(other);
            otherCombo && SendMessageW(hwnd(*otherCombo), CB_GETDROPPEDSTATE, 0, 0))
          wintest::keyStroke(VK_ESCAPE);  // the click dropped that one's list
        break;
      }
      case CloseBy::outside: clickAt(elsewhere()); break;
      case CloseBy::otherWindow: SetForegroundWindow(otherWindow()); break;
    }
    pump(200);
  }

  HWND other_ = nullptr;
};

// Every combo box of every window, the first of each style there (a box the player types
// into, a drop-down list, a list of colours drawn by the window's handler), holding item 1:
// the player drops its list and moves the pointer over item 3 and off the list, or presses
// Down once (the box takes item 2 at once), then ends the list. After the pointer, only
// Enter takes item 3; after Down, item 2 stays chosen. The window's current item, its text
// and what the screen shows in the field are the model's, and the model's is that item.
TEST_P(WinListCloses, TheFieldShowsWhatTheModelHoldsAndThatIsWhatThePlayerChose) {
  const CloseBy by = GetParam();
  std::set<std::pair<std::string, int>> styles;
  enum class Lead { pointer, arrow };
  const int checked = forEachOnScreen<ui::ComboBox>(
      [&](ui::ComboBox& combo) {
        return combo.enabled() && combo.itemCount() >= 5 &&
               styles.insert({combo.form().name(), static_cast<int>(combo.style())}).second;
      },
      [&](ui::Form& form, ui::ComboBox& combo) {
        const bool swatches = combo.ownerDrawn() && combo.onDrawItem;
        for (Lead lead : {Lead::pointer, Lead::arrow}) {
          SCOPED_TRACE(lead == Lead::pointer ? "after the pointer" : "after Down");
          SetForegroundWindow(view().windowOf(form));
          combo.setItemIndex(1);
          pump(50);
          ASSERT_TRUE(drop(combo)) << "the list did not drop";
          int chosen = 1;
          if (lead == Lead::pointer) {
            wintest::pointerTo(droppedItem(combo, 3));
            pump(100);
            wintest::pointerTo(elsewhere());
            pump(100);
            if (by == CloseBy::enter) chosen = 3;
          } else {
            wintest::keyStroke(VK_DOWN);
            pump(100);
            chosen = 2;
            ASSERT_EQ(combo.itemIndex(), 2) << "Down in the dropped list";
          }
          close(by, form, combo);
          HWND h = hwnd(combo);
          ASSERT_FALSE(SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0)) << "the list stayed dropped";
          EXPECT_EQ(combo.itemIndex(), chosen);
          EXPECT_EQ(SendMessageW(h, CB_GETCURSEL, 0, 0), combo.itemIndex());
          if (combo.editable()) {
            EXPECT_EQ(ui::win32::windowTextW(comboEdit(h)), widen(combo.text()));
          } else if (combo.itemIndex() >= 0) {
            EXPECT_EQ(ui::win32::windowTextW(h),
                      widen(combo.items()[static_cast<std::size_t>(combo.itemIndex())]));
          }
          if (swatches) {
            COMBOBOXINFO info{sizeof info};
            ASSERT_TRUE(GetComboBoxInfo(h, &info));
            RECT field = info.rcItem;
            MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&field), 2);
            HDC screen = GetDC(nullptr);
            const COLORREF shown = GetPixel(screen, (field.left + field.right) / 2,
                                            (field.top + field.bottom) / 2);
            ReleaseDC(nullptr, screen);
            EXPECT_EQ(shown, quarnel::CarColors[static_cast<std::size_t>(combo.itemIndex())] & 0xFFFFFF)
                << "the colour in the field";
          } else {
            EXPECT_EQ(wintest::undrawnNames(wintest::comboRows(h, combo)), std::vector<std::string>{});
          }
        }
      });
  // Each window's styles: the panel's three, the garage's three, the trains dialog's, the
  // statistics', the weapon sets' and the key dialog's.
  EXPECT_GE(checked, 10);
  std::printf("combo boxes looked at: %d\n", checked);
}

INSTANTIATE_TEST_SUITE_P(Closes, WinListCloses,
                         testing::Values(CloseBy::escape, CloseBy::altUp, CloseBy::f4,
                                         CloseBy::enter, CloseBy::titleBar, CloseBy::elsewhereInWindow,
                                         CloseBy::outside, CloseBy::otherWindow),
                         [](const testing::TestParamInfo<CloseBy>& info) {
                           return closeName(info.param);
                         });

}  // namespace
