// The Win32 view in this process: a form of model controls shown with real windows. What
// the user does to a window reaches the model once, through its user API; what code does
// to the model shows in the window without coming back as a user action.
#include <gtest/gtest.h>

#include <windows.h>

#include <windowsx.h>

#include <commctrl.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/wstr.h"
#include "pump.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/timer.h"
#include "ui/win32/kinds.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"
#include "unit/message_boxes_only.h"

namespace {

using plat::win32::narrow;

struct Counts {
  int click = 0, dblClick = 0, change = 0, enter = 0, timer = 0;
};

// Message boxes answered at once and noted, in place of the window system's: an error box
// would wait for a user.
class NotedBoxes : public MessageBoxesOnly {
 public:
  std::vector<std::string> shown;

 protected:
  plat::MsgResult showMessageBox(plat::WindowId, const std::string& text,
                                 const std::string& caption, plat::MsgIcon,
                                 plat::MsgButtons) override {
    shown.push_back(caption + ": " + text);
    return plat::MsgResult::Ok;
  }
};

class ViewForm : public ui::Form {
 public:
  ViewForm() : ui::Form("viewfrm") {
    setCaption("View");
    setBorderStyle(ui::BorderStyle::Single);
    setBounds(10, 10, 500, 400);
    box = &add<ui::CheckBox>("box");
    box->setBounds(8, 8, 120, 17);
    box->setCaption("Box");
    longBox = &add<ui::CheckBox>("longBox");
    longBox->setBounds(8, 200, 60, 26);
    longBox->setCaption("A caption far longer than the box");
    longBox->setWordWrap(true);
    edit = &add<ui::Edit>("edit");
    edit->setBounds(8, 32, 100, 21);
    spin = &add<ui::SpinEdit>("spin");
    spin->setBounds(8, 60, 60, 21);
    spin->setMinValue(0);
    spin->setMaxValue(10);
    spin->setIncrement(5);
    spin->setValue(0);
    combo = &add<ui::ComboBox>("combo");
    combo->setBounds(8, 88, 120, 21);
    combo->setStyle(ui::ComboStyle::DropDownList);
    combo->setItems({"one", "two", "three"});
    combo->setItemIndex(0);
    label = &add<ui::Label>("label");
    label->setBounds(200, 8, 80, 13);
    label->setCaption("Click me");
    ok = &add<ui::Button>("ok");
    ok->setBounds(200, 60, 75, 25);
    ok->setCaption("OK");
    ok->setModalResult(ui::mrOk);
    list = &add<ui::ScrollBox>("list");
    list->setBounds(300, 100, 150, 204);  // 200 inside its border
    for (int i = 0; i < 100; ++i) {
      auto& row = add<ui::CheckBox>("row" + std::to_string(i), list);
      row.setBounds(4, 4 + 50 * i, 100, 17);
      rows[i] = &row;
    }
    list->setVertRange(5010);
  }
  ui::CheckBox* box;
  ui::CheckBox* longBox;
  ui::Edit* edit;
  ui::SpinEdit* spin;
  ui::ComboBox* combo;
  ui::Label* label;
  ui::Button* ok;
  ui::ScrollBox* list;
  ui::CheckBox* rows[100];
};

class WinView : public testing::Test {
 protected:
  void SetUp() override {
    ui::app().reset();
    windows_ = plat::current();
    plat::Platform noted = windows_;
    noted.dialogs = &boxes_;
    plat::install(noted);
    gui_ = std::make_unique<ui::win32::Win32Ui>(GetModuleHandleW(nullptr));
    ui::app().createForm(form_);
    form_->box->onClick = [this](ui::Component&) { ++counts_.click; };
    form_->edit->onChange = [this](ui::Component&) { ++counts_.change; };
    form_->combo->onChange = [this](ui::Component&) { ++counts_.change; };
    form_->label->onClick = [this](ui::Component&) { ++counts_.click; };
    form_->label->onDblClick = [this](ui::Component&) { ++counts_.dblClick; };
    form_->label->onMouseEnter = [this](ui::Component&) { ++counts_.enter; };
    form_->show();
    pump();
  }
  void TearDown() override {
    ui::app().reset();
    gui_.reset();
    plat::install(windows_);
  }

  void pump(DWORD ms = 0) { wintest::pumpWindows(*gui_, ms); }
  HWND hwnd(const ui::Control& c) { return gui_->view().windowOf(c); }
  std::string text(HWND h) {
    wchar_t buffer[256] = {};
    GetWindowTextW(h, buffer, 256);
    return narrow(buffer);
  }
  // Posts a left click at a point of the form's client area, as the window system does.
  void clickForm(int x, int y, bool dbl = false) {
    HWND f = gui_->view().windowOf(*static_cast<ui::Form*>(form_));
    LPARAM at = MAKELPARAM(x, y);
    PostMessageW(f, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(f, WM_LBUTTONUP, 0, at);
    if (dbl) {
      PostMessageW(f, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      PostMessageW(f, WM_LBUTTONUP, 0, at);
    }
    pump();
  }

  std::unique_ptr<ui::win32::Win32Ui> gui_;
  ViewForm* form_ = nullptr;
  Counts counts_;
  NotedBoxes boxes_;
  plat::Platform windows_;
};

TEST_F(WinView, CheckBoxClickReachesTheModelOnceAndCodeStateShows) {
  HWND box = hwnd(*form_->box);
  ASSERT_TRUE(box);
  SendMessageW(box, BM_CLICK, 0, 0);
  pump();
  EXPECT_TRUE(form_->box->checked());
  EXPECT_EQ(counts_.click, 1);
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);

  form_->box->setChecked(false);  // code: the library runs OnClick for the change
  pump();
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(counts_.click, 2);

  form_->box->setEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(box));
}

TEST_F(WinView, OnlyAWrappingCheckBoxBreaksItsCaptionIntoLines) {
  EXPECT_FALSE(GetWindowLongW(hwnd(*form_->box), GWL_STYLE) & BS_MULTILINE);
  EXPECT_TRUE(GetWindowLongW(hwnd(*form_->longBox), GWL_STYLE) & BS_MULTILINE);
}

TEST_F(WinView, TypedTextReachesTheModelOnceAndCodeTextDoesNotComeBack) {
  HWND edit = hwnd(*form_->edit);
  SetWindowTextW(edit, L"abc");  // as typing does: EN_CHANGE
  pump();
  EXPECT_EQ(form_->edit->text(), "abc");
  EXPECT_EQ(counts_.change, 1);

  form_->edit->setText("xyz");
  pump();
  EXPECT_EQ(text(edit), "xyz");
  EXPECT_EQ(counts_.change, 2);  // the code's own change, nothing more
}

// A key filter's verdict reaches the window: a swallowed character stays out of the edit and
// a replaced one goes in in its place.
TEST_F(WinView, KeyFilterKeepsASwallowedCharacterOutOfTheEdit) {
  form_->edit->onKeyPress = [](ui::Component&, char32_t& key) {
    if (key == U'x') key = 0;
    if (key == U'a') key = U'b';
  };
  HWND edit = hwnd(*form_->edit);
  SetFocus(edit);
  for (wchar_t c : {L'1', L'x', L'a'}) PostMessageW(edit, WM_CHAR, c, 1);
  pump();
  EXPECT_EQ(text(edit), "1b");
  EXPECT_EQ(form_->edit->text(), "1b");
}

TEST_F(WinView, SpinArrowKeysStepTheValueWithinItsLimits) {
  HWND spin = hwnd(*form_->spin);
  SetFocus(spin);
  pump();
  PostMessageW(spin, WM_KEYDOWN, VK_UP, 0);
  pump();
  EXPECT_EQ(form_->spin->value(), 5);
  EXPECT_EQ(text(spin), "5");
  PostMessageW(spin, WM_KEYDOWN, VK_UP, 0);
  PostMessageW(spin, WM_KEYDOWN, VK_UP, 0);
  pump();
  EXPECT_EQ(form_->spin->value(), 10);
  PostMessageW(spin, WM_KEYDOWN, VK_DOWN, 0);
  pump();
  EXPECT_EQ(form_->spin->value(), 5);
}

TEST_F(WinView, ComboChoiceRunsOnChangeOnceAndCodeIndexRunsNothing) {
  HWND combo = hwnd(*form_->combo);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
  SetFocus(combo);
  pump();
  PostMessageW(combo, WM_KEYDOWN, VK_DOWN, 0);  // the next item, list closed
  pump();
  EXPECT_EQ(form_->combo->itemIndex(), 1);
  EXPECT_EQ(form_->combo->text(), "two");
  EXPECT_EQ(counts_.change, 1);

  form_->combo->setItemIndex(2);
  pump();
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(counts_.change, 1);
}

TEST_F(WinView, LabelTakesClicksAndDoubleClicksWithoutAWindow) {
  EXPECT_FALSE(hwnd(*form_->label));
  clickForm(210, 12);
  EXPECT_EQ(counts_.click, 1);
  clickForm(210, 12, true);  // a double click: its first click, then the double click
  EXPECT_EQ(counts_.click, 2);
  EXPECT_EQ(counts_.dblClick, 1);

  HWND f = gui_->view().windowOf(*static_cast<ui::Form*>(form_));
  PostMessageW(f, WM_MOUSEMOVE, 0, MAKELPARAM(210, 12));
  pump();
  EXPECT_EQ(counts_.enter, 1);

  form_->label->setEnabled(false);
  clickForm(210, 12);
  EXPECT_EQ(counts_.click, 2);
}

TEST_F(WinView, TimersRunOnWindowsTimersAndStopWhenDisabled) {
  auto& timer = form_->add<ui::Timer>("tick");
  timer.setInterval(20);
  timer.onTimer = [this](ui::Component&) { ++counts_.timer; };
  pump(400);
  EXPECT_GE(counts_.timer, 3);
  timer.setEnabled(false);
  int stopped = counts_.timer;
  pump(200);
  EXPECT_EQ(counts_.timer, stopped);
}

// A call posted from a timer's handler runs after the handler has returned, once, from the
// message loop.
TEST_F(WinView, APostedCallRunsOnceAfterTheHandlerThatPostedIt) {
  auto& timer = form_->add<ui::Timer>("tick");
  timer.setInterval(20);
  std::vector<std::string> order;
  timer.onTimer = [&](ui::Component&) {
    timer.setEnabled(false);
    order.push_back("handler");
    ui::post([&] { order.push_back("posted"); });
    order.push_back("handler ends");
  };
  pump(300);
  EXPECT_EQ(order, (std::vector<std::string>{"handler", "handler ends", "posted"}));
}

// The player of a box the window system shows: closes it once it has been up a while.
ui::Form* modalBox = nullptr;
void CALLBACK closeTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
  if (modalBox) {
    if (!modalBox->visible()) return;
    modalBox->setModalResult(ui::mrOk);
  } else if (HWND box = FindWindowW(L"#32770", L"Box")) {
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  } else {
    return;
  }
  KillTimer(nullptr, timer);
}

// A posted call that comes due while a box of the program is open (a message box of the
// window system's, whose own loop dispatches the posted message; a form shown modal in the
// program's loop) waits until the box has closed and the handler that opened it has ended.
TEST_F(WinView, APostedCallWaitsForTheBoxOpenWhenItCameDue) {
  plat::install(windows_);  // the window system's own boxes
  class Modal : public ui::Form {
   public:
    Modal() : ui::Form("modalfrm") { setBounds(60, 60, 200, 120); }
  };
  static Modal* modal;  // the application sets it back to nullptr when it ends the form
  ui::app().createForm(modal);
  auto& timer = form_->add<ui::Timer>("opener");
  timer.setEnabled(false);
  timer.setInterval(20);
  for (const bool messageBox : {true, false}) {
    SCOPED_TRACE(messageBox ? "a message box" : "a form shown modal");
    modalBox = messageBox ? nullptr : modal;
    std::vector<std::string> order;
    timer.onTimer = [&](ui::Component&) {
      timer.setEnabled(false);
      ui::post([&] { order.push_back("posted"); });
      order.push_back("box opens");
      if (messageBox) {
        plat::dialogs().messageBox(form_->handle(), "Box", "Box", plat::MsgIcon::Information,
                                   plat::MsgButtons::Ok);
      } else {
        modal->showModal();
      }
      order.push_back("box closed");
    };
    const UINT_PTR player = SetTimer(nullptr, 0, 300, closeTheBox);
    timer.setEnabled(true);
    pump(1500);
    KillTimer(nullptr, player);
    EXPECT_EQ(order, (std::vector<std::string>{"box opens", "box closed", "posted"}));
  }
  modalBox = nullptr;
}

// The program's own message loop (what Quarnel.exe runs, not a test's pump): a call that came
// due while a message box was open runs once the box has closed, and a call posted after it
// runs after it, not one behind.
void CALLBACK endTheLoop(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  ui::app().terminate();
}

TEST_F(WinView, TheProgramsLoopRunsACallHeldBehindABoxOnceTheBoxHasClosed) {
  plat::install(windows_);  // the window system's own boxes
  auto& timer = form_->add<ui::Timer>("opener");
  timer.setInterval(20);
  std::vector<std::string> order;
  timer.onTimer = [&](ui::Component&) {
    timer.setEnabled(false);
    ui::post([&] {
      order.push_back("held");
      ui::post([&] {
        order.push_back("posted after");
        ui::app().terminate();
      });
    });
    order.push_back("box opens");
    plat::dialogs().messageBox(form_->handle(), "Box", "Box", plat::MsgIcon::Information,
                               plat::MsgButtons::Ok);
    order.push_back("box closed");
  };
  const UINT_PTR player = SetTimer(nullptr, 0, 300, closeTheBox);
  const UINT_PTR watchdog = SetTimer(nullptr, 0, 5000, endTheLoop);
  gui_->messageLoop();
  KillTimer(nullptr, player);
  KillTimer(nullptr, watchdog);
  EXPECT_EQ(order,
            (std::vector<std::string>{"box opens", "box closed", "held", "posted after"}));
}

// A pacer that is enabled again, or given the interval it has, keeps its countdown: the
// Windows timer is not set anew (SetTimer again would start the count from there).
TEST_F(WinView, SameEnabledOrIntervalKeepsTheCountdownOfAWindowsTimer) {
  auto& timer = form_->add<ui::Timer>("pacer");
  timer.setEnabled(false);
  timer.setInterval(600);
  timer.onTimer = [this, &timer](ui::Component&) {
    timer.setEnabled(false);
    ++counts_.timer;
  };
  timer.setEnabled(true);
  pump(400);
  timer.setEnabled(true);
  timer.setInterval(600);
  EXPECT_EQ(counts_.timer, 0);
  pump(350);  // due at 600 unless restarted at 400 (then at 1000)
  EXPECT_EQ(counts_.timer, 1);
  // A different interval does start it again.
  timer.setEnabled(true);
  pump(400);
  timer.setInterval(601);
  pump(350);
  EXPECT_EQ(counts_.timer, 1);
  pump(400);
  EXPECT_EQ(counts_.timer, 2);
}

// Model timers of one interval share one Windows timer, so that the idle program wakes once a
// tick and not once per timer: they fire in one WM_TIMER, in the order they were started, each
// first on the first tick at least its interval after its start (never early, never a tick
// late), then on every tick. A timer started again goes to the end of the order; a timer of
// another interval has its own.
TEST_F(WinView, TimersOfOneIntervalShareOneWindowsTimerAndFireInStartOrder) {
  using Clock = std::chrono::steady_clock;
  using namespace std::chrono_literals;
  struct Message {
    UINT_PTR id;
    Clock::time_point taken;
    std::string fired;  // the timers' names, in the order they fired
  };
  std::vector<Message> messages;
  gui_->setMessageHook([&](MSG& m) {
    wchar_t cls[64] = {};
    GetClassNameW(m.hwnd, cls, 64);
    if (m.message == WM_TIMER && std::wstring(cls) == L"QuarnelTimers")
      messages.push_back({m.wParam, Clock::now(), ""});
    return false;
  });
  std::map<char, Clock::time_point> firstFired;
  auto make = [&](const char* name, char tag) -> ui::Timer& {
    auto& timer = form_->add<ui::Timer>(name);
    timer.setEnabled(false);
    timer.setInterval(15);
    timer.onTimer = [&, tag](ui::Component&) {
      ASSERT_FALSE(messages.empty());
      messages.back().fired += tag;
      firstFired.try_emplace(tag, Clock::now());
    };
    return timer;
  };
  ui::Timer& a = make("a", 'a');
  ui::Timer& b = make("b", 'b');
  pump();
  const Clock::time_point startA = Clock::now();
  a.setEnabled(true);
  Sleep(7);
  const Clock::time_point startB = Clock::now();
  b.setEnabled(true);
  const Clock::time_point startedB = Clock::now();
  pump(300);

  std::set<UINT_PTR> ids;
  for (const Message& m : messages) ids.insert(m.id);
  EXPECT_EQ(ids.size(), 1u);
  ASSERT_EQ(firstFired.count('a') + firstFired.count('b'), 2u);
  EXPECT_GE(firstFired['a'] - startA, 15ms);
  EXPECT_GE(firstFired['b'] - startB, 15ms);
  bool bStarted = false;
  for (const Message& m : messages) {
    SCOPED_TRACE(m.fired);
    bStarted = bStarted || m.fired.find('b') != std::string::npos;
    // Once a tick came 15 ms after b's start, b fires on every tick, after a.
    if (bStarted || m.taken - startedB >= 15ms)
      EXPECT_EQ(m.fired, "ab");
    else
      EXPECT_EQ(m.fired, "a");
  }
  EXPECT_GE(messages.size(), 5u);

  a.setEnabled(false);
  a.setEnabled(true);  // now started after b
  auto& slower = form_->add<ui::Timer>("slower");
  slower.setInterval(20);
  slower.onTimer = [&](ui::Component&) { messages.back().fired += 's'; };
  messages.clear();
  pump(200);
  ids.clear();
  std::size_t both = 0;
  for (const Message& m : messages) {
    ids.insert(m.id);
    if (m.fired.find('a') != std::string::npos && m.fired.find('b') != std::string::npos) {
      EXPECT_EQ(m.fired, "ba");
      ++both;
    }
  }
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_GE(both, 3u);
}

// One table finds what the view does for a control: the most specific kind it is of.
struct Unknown : ui::Control {
  Unknown(ui::Form& f, std::string name) : ui::Control(f, std::move(name)) {}
};

struct KindsForm : ui::Form {
  KindsForm() : ui::Form("kindsfrm") {
    setBounds(40, 40, 300, 200);
    bit = &add<ui::BitBtn>("bit");
    bit->setBounds(8, 8, 75, 25);
    group = &add<ui::GroupBox>("group");
    group->setBounds(8, 40, 200, 100);
    odd = &add<Unknown>("odd");
    odd->setBounds(8, 150, 50, 20);
  }
  ui::BitBtn* bit;
  ui::GroupBox* group;
  Unknown* odd;
};

TEST_F(WinView, EveryControlFindsTheMostSpecificKindOfTheTable) {
  static KindsForm* kinds;  // outlives the test: the application clears it
  ui::app().createForm(kinds);
  using ui::win32::Kind;
  struct Case {
    ui::Control* control;
    Kind kind;
  };
  for (const Case& c : {Case{kinds, Kind::Form}, Case{form_->spin, Kind::Spin},
                        Case{form_->edit, Kind::Edit}, Case{kinds->bit, Kind::Button},
                        Case{form_->list, Kind::ScrollBox}, Case{kinds->group, Kind::GroupBox},
                        Case{form_->label, Kind::Label}, Case{kinds->odd, Kind::Other}}) {
    EXPECT_EQ(ui::win32::kindOf(*c.control), c.kind) << c.control->name();
  }
  EXPECT_TRUE(ui::win32::kindView(Kind::CheckBox).reportsClicks());
  EXPECT_FALSE(ui::win32::kindView(Kind::Label).reportsClicks());
  kinds->show();  // made and shown alike; a control of no known kind gets no window
  pump();
  EXPECT_TRUE(hwnd(*kinds->bit));
  EXPECT_TRUE(hwnd(*kinds->group));
  EXPECT_FALSE(hwnd(*kinds->odd));
}

TEST_F(WinView, AutoSizedLabelTakesTheExtentOfItsCaptionInTheRealFont) {
  ui::Label& label = *form_->label;
  SIZE extent = gui_->view().gdi().lineExtent(label.font(), L"Click me");
  EXPECT_EQ(label.width(), extent.cx);
  EXPECT_EQ(label.height(), extent.cy);
  label.setFontStyle(ui::fsBold);
  EXPECT_EQ(label.width(), gui_->view().gdi().lineExtent(label.font(), L"Click me").cx);
}

// A window's texts choose the variant of its font, and it follows them when their language
// changes: the western font has no Russian letters.
TEST_F(WinView, WindowsTakeTheVariantOfTheirFontThatTheirTextsNeed) {
  using ui::win32::Script;
  ui::win32::Gdi& gdi = gui_->view().gdi();
  auto fontOf = [&](const ui::Control& c) {
    return reinterpret_cast<HFONT>(SendMessageW(hwnd(c), WM_GETFONT, 0, 0));
  };
  const HFONT western = gdi.font(form_->box->font(), Script::western);
  const HFONT cyrillic = gdi.font(form_->box->font(), Script::cyrillic);
  ASSERT_NE(western, cyrillic);
  EXPECT_EQ(fontOf(*form_->box), western);
  form_->box->setCaption("Заморозить");
  EXPECT_EQ(fontOf(*form_->box), cyrillic);
  form_->box->setCaption("Freeze");
  EXPECT_EQ(fontOf(*form_->box), western);

  // A combo box's items draw themselves, each in the variants its letters need: the window's
  // font is its text's where the player types (what an editable box's field shows), else its
  // items', which no choice changes.
  EXPECT_EQ(fontOf(*form_->combo), western);
  form_->combo->setItems({"Солнечно", "Дождь"});
  EXPECT_EQ(fontOf(*form_->combo), cyrillic);
  form_->combo->setItemIndex(1);
  EXPECT_EQ(fontOf(*form_->combo), cyrillic);
  form_->combo->setItems({"Sunny", "Rain"});
  EXPECT_EQ(fontOf(*form_->combo), western);
}

// Whatever a handler throws ends that message with the error box; the program goes on.
TEST_F(WinView, ErrorsOfTimersAndClicksShowTheErrorBoxAndTheProgramGoesOn) {
  auto& timer = form_->add<ui::Timer>("tick");
  timer.setInterval(20);
  timer.onTimer = [&](ui::Component&) {
    if (++counts_.timer <= 3) form_->get<ui::CheckBox>("Check9999");  // a bad lookup
  };
  pump(400);
  EXPECT_GE(counts_.timer, 5);  // the timer runs on after its errors
  ASSERT_EQ(boxes_.shown.size(), 3u);
  EXPECT_EQ(boxes_.shown[0], "Quarnel: viewfrm has no component Check9999 of the expected kind.");
  timer.setEnabled(false);

  form_->label->onClick = [this](ui::Component&) {
    if (++counts_.click == 1) throw std::out_of_range("no slot 600");
  };
  clickForm(210, 12);
  clickForm(210, 12);
  EXPECT_EQ(counts_.click, 2);
  ASSERT_EQ(boxes_.shown.size(), 4u);
  EXPECT_EQ(boxes_.shown[3], "Quarnel: no slot 600.");
}

TEST_F(WinView, ModalFormRunsItsOwnLoopUntilAButtonSetsTheResult) {
  static ViewForm* dialog;  // a second form of the same kind, shown modal; outlives the test
  ui::app().createForm(dialog);
  HWND mainWindow = gui_->view().windowOf(*static_cast<ui::Form*>(form_));
  bool ownerDisabled = false;
  auto& timer = form_->add<ui::Timer>("press");
  timer.setInterval(50);
  timer.onTimer = [&](ui::Component&) {
    timer.setEnabled(false);
    ownerDisabled = !IsWindowEnabled(mainWindow);
    // Input that reaches the disabled window all the same is refused by the model.
    clickForm(210, 12);
    SendMessageW(hwnd(*form_->box), BM_CLICK, 0, 0);
    pump();
    SendMessageW(hwnd(*dialog->ok), BM_CLICK, 0, 0);
  };
  EXPECT_EQ(dialog->showModal(), ui::mrOk);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_EQ(counts_.click, 0);
  EXPECT_FALSE(form_->box->checked());
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
  EXPECT_FALSE(IsWindowVisible(gui_->view().windowOf(*static_cast<ui::Form*>(dialog))));
}

// A form of the test's own, shown here with nothing pumped since: the idle program's work (a
// timer that makes a few windows a tick) has had no message yet, however long the fixture
// took, so what is made is what the showing made.
TEST_F(WinView, ScrollBoxMakesFarWindowsOnDemandAndPlacesThemAsTheModelSays) {
  static ViewForm* listed;  // the application sets it back to nullptr when it ends the form
  ui::app().createForm(listed);
  listed->show();
  EXPECT_TRUE(hwnd(*listed->rows[0]));
  EXPECT_FALSE(hwnd(*listed->rows[90]));  // listed below the visible part

  listed->list->userScroll(4400);
  HWND row = hwnd(*listed->rows[90]);  // made by the scroll itself, before any idle time
  ASSERT_TRUE(row);
  pump();
  // The model keeps the row where it shows: 4 + 4500 - 4400 inside the list.
  EXPECT_EQ(listed->rows[90]->top(), 104);
  RECT r;
  GetWindowRect(row, &r);
  POINT p{r.left, r.top};
  ScreenToClient(hwnd(*listed->list), &p);
  EXPECT_EQ(p.y, 104);

  // The rest is made while the program is idle (a loaded machine idles later).
  const auto allMade = [&] {
    for (auto* c : listed->rows)
      if (!hwnd(*c)) return false;
    return true;
  };
  for (int waited = 0; waited < 10000 && !allMade(); waited += 100) pump(100);
  for (auto* c : listed->rows) EXPECT_TRUE(hwnd(*c)) << c->name();
}

// A spin edit that moves (a switch of language places it anew) takes its arrows along, and
// both are drawn anew at once: nothing is left to a later repaint of something else.
TEST_F(WinView, MovedSpinEditDrawsItselfAndItsArrowsAnew) {
  HWND spin = hwnd(*form_->spin);
  HWND arrows = FindWindowExW(GetParent(spin), nullptr, UPDOWN_CLASSW, nullptr);
  ASSERT_TRUE(arrows);
  HWND frame = gui_->view().windowOf(*static_cast<ui::Form*>(form_));
  RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT r;
  ASSERT_FALSE(GetUpdateRect(arrows, &r, FALSE));
  form_->spin->setLeft(form_->spin->left() + 40);
  EXPECT_TRUE(GetUpdateRect(arrows, &r, FALSE));
  EXPECT_TRUE(GetUpdateRect(spin, &r, FALSE));
  RECT edit, updown;
  GetWindowRect(spin, &edit);
  GetWindowRect(arrows, &updown);
  EXPECT_GE(updown.left, edit.left);  // moved along with the edit
  EXPECT_LE(updown.left - edit.right, 2);
}

}  // namespace
