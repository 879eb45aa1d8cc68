// The main window as it is built: its thirteen timers, and every menu label and tray menu
// item reaching the window it opens, the labels' hover colour too.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "info/definebtn.h"
#include "info/info.h"
#include "info/weapon.h"
#include "main/main.h"
#include "mainfrm_fixture.h"
#include "platform/platform.h"
#include "program_fixture.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trains.h"

namespace quarnel {
namespace {

using MainWindowBuilt = test::MainWindowTest;

TEST_F(MainWindowBuilt, TimersHaveTheirIntervalsAndRunAsDesigned) {
  struct Case {
    const char* name;
    unsigned interval;
    bool on;
  };
  const Case cases[] = {
      {"Timer1", 15, true},      {"Timer2", 15, false},   {"Timer3", 15, false},
      {"Timer4", 4000, false},   {"Timer5", 50, true},    {"Timer6", 100, false},
      {"Timer7", 1000, false},   {"Timer8", 1000, false}, {"Timer9", 50, false},
      {"Timer10", 15, false},    {"Timer11", 15, false},  {"Timer12", 15, true},
      {"Timer13", 1000, false},
  };
  int timers = 0;
  for (ui::Component* c : mainfrm->components())
    if (dynamic_cast<ui::Timer*>(c)) ++timers;
  EXPECT_EQ(timers, 13);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& timer = mainfrm->get<ui::Timer>(c.name);
    EXPECT_EQ(timer.interval(), c.interval);
    EXPECT_EQ(timer.enabled(), c.on);
    EXPECT_TRUE(timer.onTimer);
  }
}

// Each label lights up under the mouse and goes black again.
TEST_F(MainWindowBuilt, EveryMenuLabelLightsUpUnderTheMouse) {
  for (ui::Label* label : {&mainfrm->aboutlbl, &mainfrm->infolbl, &mainfrm->tellbl,
                           &mainfrm->garlbl, &mainfrm->statslbl, &mainfrm->playlbl,
                           &mainfrm->runlbl, &mainfrm->exitlbl}) {
    SCOPED_TRACE(label->name());
    EXPECT_EQ(label->font().color, ui::clBlack);
    label->userMouseEnter();
    EXPECT_EQ(label->font().color, ui::clHighlight);
    label->userMouseLeave();
    EXPECT_EQ(label->font().color, ui::clBlack);
  }
}

// The main window shows before the other windows are made: a box that one of their creation
// handlers shows lets the player click it then, and a window not made yet opens nothing.
TEST_F(MainWindowBuilt, AMenuEntryOfAWindowNotMadeYetOpensNothing) {
  ASSERT_EQ(ui::app().forms().size(), 1u);
  for (const char* name : {"aboutlbl", "infolbl", "tellbl", "garlbl", "statslbl", "playlbl"}) {
    SCOPED_TRACE(name);
    mainfrm->get<ui::Label>(name).userClick();
  }
  for (const char* name : {"N11", "N6", "N10", "N9", "N8", "N7"}) {
    SCOPED_TRACE(name);
    mainfrm->get<ui::MenuItem>(name).userClick();
  }
  EXPECT_EQ(ui::app().forms().size(), 1u);
  EXPECT_EQ(ui::app().modalForm(), nullptr);
}

using MainWindowMenus = ::test::ProgramTest;

// The labels and the tray menu's items open the window each names; the about box modal.
TEST_F(MainWindowMenus, EveryLabelAndTrayItemOpensItsWindow) {
  struct Case {
    const char* label;
    const char* item;
    ui::Form* (*form)();
  };
  const Case cases[] = {
      {"infolbl", "N6", []() -> ui::Form* { return infofrm; }},
      {"tellbl", "N10", []() -> ui::Form* { return telfrm; }},
      {"garlbl", "N9", []() -> ui::Form* { return garfrm; }},
      {"statslbl", "N8", []() -> ui::Form* { return statsfrm; }},
      {"playlbl", "N7", []() -> ui::Form* { return playfrm; }},
  };
  for (const Case& c : cases) {
    ui::Form& form = *c.form();
    SCOPED_TRACE(form.name());
    mainfrm->get<ui::Label>(c.label).userClick();
    EXPECT_TRUE(form.visible());
    form.hide();
    mainfrm->get<ui::MenuItem>(c.item).userClick();
    EXPECT_TRUE(form.visible());
    form.hide();
  }
  for (auto open : {+[] { mainfrm->aboutlbl.userClick(); }, +[] { mainfrm->N11.userClick(); }}) {
    bool shownModal = false;
    steps = {[&] { shownModal = aboutfrm->visible() && ui::app().modalForm() == aboutfrm; }};
    open();
    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(aboutfrm->visible());
  }
}

// Every window the program shows, opened the player's way, starts with a control focused, so
// that his first keys go somewhere: the first of its tab order that takes the focus (the
// garage chosen, the cheat panel's list, which its creation focuses); a window without any
// (the main window, the about box) focuses nothing. A form shown modal is read while it is up.
TEST_F(MainWindowMenus, EveryWindowShownStartsWithItsFirstTabStopFocused) {
  struct Case {
    ui::Form* (*form)();
    std::function<void()> open;
    const char* focused;
  };
  const auto button = [](const char* name) {
    return [name] { infofrm->get<ui::Control>(name).userClick(); };
  };
  const Case cases[] = {
      {[]() -> ui::Form* { return statsfrm; }, [] { mainfrm->statslbl.userClick(); }, "statsCombo"},
      {[]() -> ui::Form* { return telfrm; }, [] { mainfrm->tellbl.userClick(); }, "Tree"},
      {[]() -> ui::Form* { return garfrm; }, [] { mainfrm->garlbl.userClick(); }, "Garage1"},
      {[]() -> ui::Form* { return playfrm; }, [] { mainfrm->playlbl.userClick(); }, "datList"},
      {[]() -> ui::Form* { return infofrm; }, [] { mainfrm->infolbl.userClick(); }, "ScrollBox1"},
      {[]() -> ui::Form* { return mainfrm; }, [] { mainfrm->show(); }, ""},
      {[]() -> ui::Form* { return aboutfrm; }, [] { mainfrm->aboutlbl.userClick(); }, ""},
      {[]() -> ui::Form* { return wpfrm; }, button("SpeedButton42"), "ComboBox1"},
      {[]() -> ui::Form* { return trainfrm; }, button("SpeedButton58"), "Tree"},
      {[]() -> ui::Form* { return deffrm; }, [] { infofrm->row(14).keyLabel->userDblClick(); },
       "firstkey"},
  };
  for (const Case& c : cases) {
    ui::Form& form = *c.form();
    SCOPED_TRACE(form.name());
    std::optional<std::string> focused;
    const auto read = [&] {
      focused = form.activeControl() ? form.activeControl()->name() : "";
    };
    steps = {read};  // a form shown modal
    c.open();
    if (!focused && form.visible()) read();
    EXPECT_EQ(focused, std::optional<std::string>(c.focused));
  }
}

// While a box of the program is open (a message box, a common dialog, the about box shown
// modal), the tray takes nothing: neither the icon's double click nor its right click, which
// would open the menu, nor an item of the menu. Once it has closed, they act.
TEST_F(MainWindowMenus, UnderABoxTheTrayAndItsMenuTakeNothing) {
  struct Box {
    const char* name;
    bool modal;
    std::function<void()> open;
  };
  const Box boxes[] = {
      {"a message box", false,
       [] {
         plat::dialogs().messageBox(0, "Box", "Box", plat::MsgIcon::None, plat::MsgButtons::Ok);
       }},
      {"the save dialog", false, [] { plat::dialogs().saveFileDialog("", "", ""); }},
      {"the about box", true, [] { mainfrm->N11.userClick(); }},
  };
  bool popped = false;
  mainfrm->PopupMenu1.onPopup = [&](ui::Component&) { popped = true; };
  // The player's every way into the tray; what it brought up.
  const auto tryTheTray = [&] {
    mainfrm->TrayIcon.userRightClick();
    mainfrm->N10.userClick();  // "Teleporter"
    mainfrm->N6.userClick();   // "Info"
    mainfrm->TrayIcon.userDblClick();
    return std::vector<bool>{popped, telfrm->visible(), infofrm->visible(), mainfrm->visible()};
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    mainfrm->show();
    mainfrm->Image2.userClick();  // hidden to the tray
    ASSERT_FALSE(mainfrm->visible());
    ASSERT_TRUE(mainfrm->TrayIcon.visible());
    popped = false;
    std::optional<std::vector<bool>> under;
    if (b.modal) {
      steps = {[&] { under = tryTheTray(); }};
    } else {
      plat::OpenBox::setLoop([&] { under = tryTheTray(); });
    }
    b.open();
    ui::setTimerHost(clock_.get());  // the clock's own box loop again
    ASSERT_TRUE(under);
    EXPECT_EQ(*under, std::vector<bool>(4, false));
    EXPECT_TRUE(mainfrm->TrayIcon.visible());
    EXPECT_EQ(tryTheTray(), std::vector<bool>(4, true));
    telfrm->hide();
    infofrm->hide();
  }
}

}  // namespace
}  // namespace quarnel
