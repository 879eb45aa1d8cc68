// Every window of the program under the window system, switched between the languages: every
// caption fits its control in the real font, every window takes the font its texts need after
// a switch, labels made again at a switch show, and the dropped lists show the rows their
// boxes ask for.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "all_forms.h"
#include "info/definebtn.h"
#include "info/info.h"
#include "info/weapon.h"
#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/trains/trains.h"
#include "ui/application.h"
#include "ui/win32/view.h"
#include "unit/caption_room.h"

namespace {

using plat::win32::narrow;
using WinAllWindows = wintest::AllFormsTest;

// The text a button or box window shows, in the font it has, against the room it gives it.
std::string windowCaptionFault(const ui::Control& c, HWND hwnd) {
  int margin = 0;
  if (dynamic_cast<const ui::BitBtn*>(&c)) {
    return {};  // its picture shares the face: the model's measure stands
  } else if (dynamic_cast<const ui::Button*>(&c)) {
    margin = 2 * test::kButtonMargin;
  } else if (dynamic_cast<const ui::CheckBox*>(&c) || dynamic_cast<const ui::RadioButton*>(&c)) {
    if (GetWindowLongW(hwnd, GWL_STYLE) & BS_MULTILINE) return {};
    margin = test::kCheckMarkRoom;
  } else {
    return {};
  }
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  if (text.empty() || !IsWindowVisible(hwnd)) return {};
  HDC dc = GetDC(hwnd);
  plat::win32::SelectObjectScope font(
      dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  ReleaseDC(hwnd, dc);
  RECT client{};
  GetClientRect(hwnd, &client);
  if (size.cx <= client.right - margin) return {};
  return c.form().name() + "." + c.name() + " \"" + narrow(text) + "\": " +
         std::to_string(size.cx) + " px in " + std::to_string(client.right - margin);
}

// Whether a window of some form is still to be made while the program idles.
bool someWindowDeferred(ui::win32::Win32View& view) {
  for (ui::Form* form : ui::app().forms())
    for (ui::Component* component : form->components())
      if (const ui::win32::Native* n = view.find(component); n && n->deferred)
        return true;
  return false;
}

TEST_F(WinAllWindows, EveryCaptionFitsItsControlInTheRealFontInBothLanguages) {
  for (const char* lang : {"Russian", "English"}) {
    SCOPED_TRACE(lang);
    switchAll(lang);
    // The cheat panel's list makes its far windows while the program idles, a few at a time:
    // on a loaded machine that takes longer than any fixed wait.
    pump(100);
    for (int wait = 0; wait < 600 && someWindowDeferred(view()); ++wait) pump(50);
    ASSERT_FALSE(someWindowDeferred(view())) << "windows still to be made after 30 s of idling";
    int windows = 0;
    for (ui::Form* form : ui::app().forms()) {
      for (const std::string& fault : test::captionsThatDoNotFit(*form)) ADD_FAILURE() << fault;
      for (ui::Component* component : form->components()) {
        auto* c = dynamic_cast<ui::Control*>(component);
        HWND h = c ? hwnd(*c) : nullptr;
        if (!h) continue;
        ++windows;
        if (std::string fault = windowCaptionFault(*c, h); !fault.empty()) ADD_FAILURE() << fault;
      }
    }
    EXPECT_GT(windows, 500);
  }
}

// Every window that shows texts takes the variant of its font that they need, also where
// the switch refilled them after the window was made (column titles, tabs, status panels,
// lists).
TEST_F(WinAllWindows, EveryWindowTakesTheFontOfItsTextsAfterASwitch) {
  for (const char* lang : {"Russian", "English", "Russian"}) {
    SCOPED_TRACE(lang);
    switchAll(lang);
    pump(100);
    for (ui::Form* form : ui::app().forms()) {
      for (ui::Component* component : form->components()) {
        ui::win32::Native* n = view().find(component);
        // A track bar shows no text and keeps no font.
        if (!n || !n->hwnd || ui::win32::isContainer(n->kind) ||
            n->kind == ui::win32::Kind::TrackBar)
          continue;
        const HFONT wanted = view().fontOf(*n);
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(n->hwnd, WM_GETFONT, 0, 0)), wanted)
            << form->name() << "." << component->name();
        if (n->kind == ui::win32::Kind::Tree && n->updown) {
          EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(n->updown, WM_GETFONT, 0, 0)), wanted)
              << form->name() << "." << component->name() << "'s header";
        }
      }
    }
  }
}

// Pixels of the window's client area inside `place` that are not `background`.
int inkIn(HWND window, const ui::Control& place, COLORREF background) {
  HDC dc = GetDC(window);
  int ink = 0;
  for (int y = place.top(); y < place.top() + place.height(); ++y)
    for (int x = place.left(); x < place.left() + place.width(); ++x)
      ink += GetPixel(dc, x, y) != background;
  ReleaseDC(window, dc);
  return ink;
}

// The about box makes its two language labels anew at every switch: they show, whether the
// box was shown or hidden at the switch, in either direction.
TEST_F(WinAllWindows, TheAboutBoxShowsTheLabelsMadeAtASwitch) {
  const struct {
    const char* lang;
    bool shownAtTheSwitch;
    const char* author;
  } cases[] = {
      {"Russian", false, "Автор:"},
      {"English", false, "Author:"},
      {"Russian", true, "Автор:"},
      {"English", true, "Author:"},
  };
  HWND box = view().windowOf(*static_cast<ui::Form*>(quarnel::aboutfrm));
  ASSERT_TRUE(box);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + (c.shownAtTheSwitch ? ", shown" : ", hidden"));
    if (c.shownAtTheSwitch) quarnel::aboutfrm->show(), pump(100);
    switchAll(c.lang);
    quarnel::aboutfrm->show();
    pump(200);
    UpdateWindow(box);
    for (const char* name : {"authorlbl", "siteslbl"}) {
      const auto& label = quarnel::aboutfrm->get<ui::Label>(name);
      EXPECT_GT(label.width(), 0) << name;
      EXPECT_GT(inkIn(box, label, RGB(255, 255, 255)), 20) << name << " is not drawn";
    }
    EXPECT_EQ(quarnel::aboutfrm->get<ui::Label>("authorlbl").caption(), c.author);
    showForAWhile();
    quarnel::aboutfrm->hide();
    pump(50);
  }
}

// A dropped list shows the rows its box asks for (the class library's eight unless a window
// says otherwise), not the thirty of the common controls.
TEST_F(WinAllWindows, DroppedListsShowTheRowsTheirBoxesAskFor) {
  // The panel's boxes sit in its scrolled list, off the screen here: their lists stay up.
  const struct {
    ui::Form* form;
    const char* combo;
    int rows;
    bool drops;
  } cases[] = {
      {quarnel::deffrm, "firstkey", 10, true},    {quarnel::deffrm, "seckey", 10, true},
      {quarnel::garfrm, "CarCombo1", 10, true},   {quarnel::garfrm, "ColorCombo1", 10, true},
      {quarnel::garfrm, "ColorCombo4", 10, true}, {quarnel::infofrm, "colorCombo1", 10, false},
      {quarnel::infofrm, "Combo1", 8, false},     {quarnel::trainfrm, "vehCombo", 8, true},
      {quarnel::statsfrm, "statsCombo", 8, true}, {quarnel::wpfrm, "ComboBox1", 8, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.combo);
    auto& combo = c.form->get<ui::ComboBox>(c.combo);
    ASSERT_EQ(combo.dropDownCount(), c.rows);
    const int shown = std::min(c.rows, combo.itemCount());
    c.form->show();
    HWND h = nullptr;
    for (int wait = 0; wait < 100 && !(h = hwnd(combo)); ++wait) pump(30);  // made while idle
    ASSERT_TRUE(h);
    EXPECT_EQ(SendMessageW(h, CB_GETMINVISIBLE, 0, 0), c.rows);
    if (c.drops) {
      SendMessageW(h, CB_SHOWDROPDOWN, TRUE, 0);
      pump(50);
      COMBOBOXINFO info{sizeof info};
      ASSERT_TRUE(GetComboBoxInfo(h, &info));
      RECT list{};
      GetClientRect(info.hwndList, &list);
      const auto itemHeight =
          static_cast<int>(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
      ASSERT_GT(itemHeight, 0);
      EXPECT_EQ(list.bottom / itemHeight, shown);
      SendMessageW(h, CB_SHOWDROPDOWN, FALSE, 0);
    }
    c.form->hide();
    pump(50);
  }
}

}  // namespace
