// A seeded walk of the player's input over the program's real windows under the window
// system: clicks (with and without Shift and Ctrl, double, right) on controls, on the items of
// trees and lists, on the arrows of spin edits and on a scroll box's empty spots, keys
// (arrows, Space, Delete, Tab, Home, End, F2, Enter, Escape, Backspace), text typed into
// whatever has the focus (an edit, a spin edit, a combo box, a tree's caption editor), wheel
// turns over controls focused or not, the windows opened through the main window's labels and
// the panel's buttons (the list's scroll bar thumb dragged to one out of view, then the button
// clicked) and closed through their own buttons and title bars, every dropped list ended
// (its keys, a click on an item, on its window's title bar or elsewhere) and every message
// box answered through one of its buttons. After every step, for every control of every shown
// form, the window shows what the model holds (walk_check.h), and the view changed no control
// by itself but the one the step clicked or typed into and the one that had the focus
// (walk_watch.h); a wheel turn moves the focus nowhere, and a click only onto what it clicked.
//
// On a disagreement the test prints the seed, the language and every step so far, which
// repeat the walk exactly, and fails.
//
// Kept out of the walk: the main window's "Exit" label and close button (the program would
// end); the file, folder and colour dialogs, which the walk's platform answers Cancel at once
// (walk_program.h). Everything else a player can reach is in.
//
// scripts/test runs the fixed walks of kWalks, each of which must show the windows it names.
// Other walks on demand:
//   QUARNEL_WALK=<seed>[:<steps>][,<seed>[:<steps>]...] wine win_tests.exe --gtest_filter='WinWalk.*'
// a run of seeds as <first>-<last>[:<steps>] (100-140:300: the seeds 100 to 140, 300 steps
// each); an odd seed starts the program in Russian, an even one in English.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "info/info.h"
#include "main/main.h"
#include "platform/win32/wstr.h"
#include "pump.h"
#include "seed_runs.h"
#include "standin_process.h"
#include "ui/application.h"
#include "ui/win32/kinds.h"
#include "ui/win32/view.h"
#include "walk_check.h"
#include "walk_input.h"
#include "walk_program.h"
#include "walk_watch.h"

namespace {

using plat::win32::narrow;
using plat::win32::widen;
using ui::win32::Kind;
using ui::win32::Native;
using namespace wintest;

struct WalkPlan {
  std::uint32_t seed;
  int steps;
  // The windows the walk must have shown (its fixed walks name them; a walk on demand none).
  std::vector<std::string> reaches;
};

// The walks scripts/test runs, some twenty seconds each under Wine: two short ones, in
// English and in Russian, that reach the main window's menu windows, the key dialog and the
// trains dialog, and one long enough to click the panel's list beside its rows while a check
// box in it has the keyboard focus (seed 114 at step 141: the box kept the keys while the
// model gave them to the list); and three that end dropped lists without a choice in the
// weapon sets' dialog, the statistics editor and the garage editor, the last passing the trains
// dialog on its way (seeds 527, 602 and 620, each ending at the step where a list, moved by
// an arrow key and closed by a click on its title bar or another window, showed the item from
// before its drop).
const std::vector<std::string> kShortWalksReach = {"mainfrm", "infofrm",  "telfrm",
                                                   "garfrm",  "statsfrm", "playfrm",
                                                   "deffrm",  "aboutfrm", "trainfrm"};
const WalkPlan kWalks[] = {
    {104, 80, kShortWalksReach},
    {133, 70, kShortWalksReach},
    {114, 145, {"mainfrm", "infofrm", "telfrm", "garfrm", "statsfrm", "playfrm", "trainfrm"}},
    {527, 55, {"mainfrm", "infofrm", "wpfrm"}},
    {602, 121, {"mainfrm", "statsfrm"}},
    {620, 53, {"mainfrm", "garfrm", "trainfrm"}},
};

std::vector<WalkPlan> plannedWalks() {
  const char* asked = std::getenv("QUARNEL_WALK");
  if (!asked || !*asked) return {std::begin(kWalks), std::end(kWalks)};
  std::vector<WalkPlan> plans;
  wintest::forEachSeed(wintest::seedRuns(asked), [&](std::uint32_t seed, const auto& run) {
    plans.push_back({seed, run.steps.value_or(1000), {}});
  });
  return plans;
}

// The windows side by side where they can: the main window's labels stay uncovered.
std::string settingsFor(std::uint32_t seed) {
  return std::string("[Main]\r\nLeft=0\r\nTop=0\r\nLanguage=") +
         (seed % 2 ? "Russian" : "English") +
         "\r\n[Info]\r\nLeft=340\r\nTop=0\r\n[Teleporter]\r\nLeft=360\r\nTop=150\r\n"
         "[GarageEditor]\r\nLeft=330\r\nTop=40\r\n[Stats Editor]\r\nLeft=350\r\nTop=80\r\n"
         "[Playlist Editor]\r\nLeft=340\r\nTop=100\r\n";
}

const char* const kKeptOut[] = {"mainfrm.exitlbl"};

std::string nameOf(const ui::Component* c) {
  if (!c) return "nothing";
  const auto* control = dynamic_cast<const ui::Control*>(c);
  const std::string form = control ? control->form().name() : std::string();
  return form == c->name() ? form : form + "." + c->name();
}

std::string quotedW(const std::wstring& text) { return "\"" + narrow(text) + "\""; }

RECT screenRect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

POINT centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

struct ButtonSearch {
  std::vector<HWND> buttons;
};

BOOL CALLBACK collectButton(HWND hwnd, LPARAM lp) {
  wchar_t cls[32] = {};
  GetClassNameW(hwnd, cls, 32);
  if (std::wstring(cls) == L"Button" && IsWindowVisible(hwnd))
    reinterpret_cast<ButtonSearch*>(lp)->buttons.push_back(hwnd);
  return TRUE;
}

class Walk {
 public:
  Walk(WalkProgram& program, WalkPlan plan)
      : program_(program), view_(program.gui().view()), plan_(plan), rng_(plan.seed),
        closes_(plan.seed), checker_(view_) {}

  // The windows the walk saw shown, each with the step that first showed it, for its summary.
  const std::map<std::string, std::size_t>& windowsShown() const { return shown_; }

  // Runs the walk to its end or its first disagreement; the report, empty when none.
  std::string run() {
    ModelWatch& watch = ModelWatch::instance();
    watch.start(view_, {[this](const ui::Control& c) {
                          HWND h = view_.windowOf(c);
                          return h ? ui::win32::windowText(h) : std::string();
                        },
                        [this](HWND h) -> const ui::Control* { return controlOfWindow(view_, h); }});
    // The garage editor's random car records come from the seed too, so that a walk repeats.
    quarnel::randomGen.seed(plan_.seed);
    pump(1500);  // the forms' windows are made while the program idles after its start
    if (HWND main = view_.windowOf(*static_cast<ui::Form*>(quarnel::mainfrm)))
      SetForegroundWindow(main);
    pointTo({1010, 760});
    pump(300);
    watch.wrapHandlers();
    watch.takeViewChanges();
    active_ = this;
    timer_ = SetTimer(nullptr, 0, 10, tick);
    const DWORD started = GetTickCount();
    while (!finished_) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      program_.gui().processPending();
      if (GetTickCount() - started > static_cast<DWORD>(plan_.steps) * 3000 + 30000) {
        fail("the walk did not end in time");
        unwind();
      }
    }
    KillTimer(nullptr, timer_);
    active_ = nullptr;
    watch.stop();
    return report_;
  }

 private:
  enum class Phase { start, sending, settling, regrace, unwinding };

  struct Step {
    std::string text;
    std::function<void()> send;  // the input, sent when its time comes
    std::optional<POINT> click;  // where a click lands
    DWORD settleMs = 40;         // the least time from the input to the check
    std::vector<const ui::Control*> touched;  // clicked, typed into, or focused
    const ui::Control* clicked = nullptr;     // the control a click lands on
    bool twice = false;                       // a double click
    bool wheel = false;
    bool typing = false;  // text typed: the model takes what the window shows
    ui::Form* activeForm = nullptr;
    struct FormFocus {
      ui::Form* form;
      ui::Control* focused;
      bool shown;
    };
    std::vector<FormFocus> focus;  // each form's focused control, and whether it showed
    std::vector<const ui::Tree*> editing;  // the trees with their caption editor open
  };

  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    if (active_ && !active_->busy_) {
      active_->busy_ = true;
      active_->advance();
      active_->busy_ = false;
    }
  }

  void pump(DWORD ms) { wintest::pumpWindows(program_.gui(), ms); }

  static bool queueBusy() {
    return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT)) != 0;
  }

  void advance() {
    const DWORD now = GetTickCount();
    switch (phase_) {
      case Phase::start:
        next();
        return;
      case Phase::sending:
        if (now < sendAt_) return;
        send();
        return;
      case Phase::settling:
      case Phase::regrace: {
        if (queueBusy()) {
          quietSince_ = now;
          if (now - sentAt_ > 10000) {
            fail("the program was still busy 10 s after the step");
            unwind();
          }
          return;
        }
        // Settled: the queue empty and the model unchanged for a moment (timers go on: an
        // animation, a blink).
        const DWORD modelQuiet = now - ModelWatch::instance().lastChange();
        if (now - sentAt_ < steps_.back().settleMs || now - quietSince_ < 20 || modelQuiet < 60) {
          if (now - sentAt_ > 10000) {
            fail("the program was still changing 10 s after the step");
            unwind();
          }
          return;
        }
        std::vector<std::string> found = check();
        if (found.empty()) {
          next();
          return;
        }
        // Some of what the window system does comes a moment later (a mouse leave over the
        // desktop comes with its tracking timer): a disagreement must outlast it.
        if (phase_ == Phase::settling) {
          phase_ = Phase::regrace;
          graceFrom_ = now;
          return;
        }
        if (now - graceFrom_ < 800) return;
        std::string text;
        for (const std::string& line : found) text += "  " + line + "\n";
        fail("after step " + std::to_string(steps_.size()) + " the windows and the model disagree:\n" +
             text);
        unwind();
        return;
      }
      case Phase::unwinding:
        unwind();
        return;
    }
  }

  // Every disagreement now: the windows against the model, and what the view changed that
  // the step did not touch.
  std::vector<std::string> check() {
    for (ui::Form* form : ui::app().forms())
      if (form->visible()) shown_.try_emplace(form->name(), steps_.size());
    std::vector<std::string> found = checker_.disagreements();
    if (steps_.empty()) return found;
    const Step& step = steps_.back();
    // The controls that had the focus during the step had it too (a click that ends a caption
    // editor, the second click of a double click on what the first one brought up); but a
    // wheel turn takes the focus nowhere.
    std::vector<const ui::Control*> touched = step.touched;
    const std::vector<const ui::Control*> holders = ModelWatch::instance().takeFocusHolders();
    if (step.click) {
      clickFocus(step, holders, found);
      touched.insert(touched.end(), holders.begin(), holders.end());
    } else if (!step.wheel) {
      touched.insert(touched.end(), holders.begin(), holders.end());
    }
    for (const ViewChange& change : ModelWatch::instance().takeViewChanges()) {
      if (!change.component) continue;
      bool allowed = false;
      for (const ui::Control* t : touched) allowed = allowed || t == change.component;
      if (!allowed)
        stepFaults_.push_back(change.name + ": " + (change.what == ui::Change::Text ? "text" : "state") +
                              " changed by the view (the focus in " + change.focusThen +
                              ") though the step neither clicked, typed into nor focused it");
      else if (step.typing && change.windowThen && *change.windowThen != change.textThen)
        stepFaults_.push_back(change.name + ": the model took \"" + change.textThen +
                              "\" for the \"" + *change.windowThen + "\" in the window");
    }
    found.insert(found.end(), stepFaults_.begin(), stepFaults_.end());
    if (step.wheel) {
      if (ui::app().activeForm() != step.activeForm)
        found.push_back("the wheel turn changed the active form to " + nameOf(ui::app().activeForm()));
      for (const auto& [form, focused, shown] : step.focus)
        if (form->activeControl() != focused)
          found.push_back("the wheel turn moved " + form->name() + "'s focus from " +
                          nameOf(focused) + " to " + nameOf(form->activeControl()));
    }
    return found;
  }

  // A click moves the focus onto what it clicked and nowhere else, in its window and in the
  // model (the second click of a double click: onto what lies under it then, which the first
  // may have uncovered). Besides, the program's handlers move it; a form the step brought up
  // takes its first focus; a form the click brings to the front gives the focus back to the
  // control it had; and a caption editor the program opened takes it to its tree, as the
  // window system focuses a tree whose caption it edits.
  void clickFocus(const Step& step, const std::vector<const ui::Control*>& holders,
                  std::vector<std::string>& found) {
    const auto moved = ModelWatch::instance().takeProgramFocus();
    const ui::Control* second = step.twice ? controlAt(view_, *step.click) : nullptr;
    auto allowed = [&](const ui::Form& form, const ui::Control* c) {
      const Step::FormFocus* was = nullptr;
      for (const Step::FormFocus& f : step.focus)
        if (f.form == &form) was = &f;
      if (c == step.clicked || (second && c == second) || !was || !was->shown || c == was->focused)
        return true;
      if (std::find(moved.begin(), moved.end(), std::pair<const ui::Form*, const ui::Control*>(&form, c)) !=
          moved.end())
        return true;
      const auto* tree = dynamic_cast<const ui::Tree*>(c);
      return tree && tree->editingNode() &&
             std::find(step.editing.begin(), step.editing.end(), tree) == step.editing.end();
    };
    const std::string what = "the click on " + nameOf(step.clicked);
    for (const ui::Control* holder : holders)
      if (holder != &holder->form() && !allowed(holder->form(), holder))
        found.push_back(what + " gave the keyboard focus to " + nameOf(holder));
    for (const auto& [form, focused, shown] : step.focus)
      if (!allowed(*form, form->activeControl()))
        found.push_back(what + " moved " + form->name() + "'s focus from " + nameOf(focused) +
                        " to " + nameOf(form->activeControl()));
  }

  void fail(const std::string& what) {
    if (!report_.empty()) return;
    std::ostringstream out;
    out << "walk seed " << plan_.seed << " (" << (plan_.seed % 2 ? "Russian" : "English")
        << "): " << what << (what.ends_with('\n') ? "" : "\n") << "steps (repeat with QUARNEL_WALK=" << plan_.seed << ":"
        << steps_.size() << "):\n";
    for (std::size_t i = 0; i < steps_.size(); ++i) out << "  " << i + 1 << ". " << steps_[i].text << "\n";
    for (const std::string& asked : program_.refused().asked) out << "  (refused: " << asked << ")\n";
    report_ = out.str();
  }

  // Closes what holds the walk inside a modal loop, so that the test's own loop gets back.
  void unwind() {
    phase_ = Phase::unwinding;
    if (auto boxes = foreignWindows(L"#32770"); !boxes.empty()) {
      PostMessageW(boxes.front(), WM_COMMAND, IDCANCEL, 0);
      PostMessageW(boxes.front(), WM_COMMAND, IDNO, 0);
      return;
    }
    if (!foreignWindows(L"#32768").empty()) {
      EndMenu();
      return;
    }
    if (ui::Form* modal = ui::app().modalForm()) {
      modal->setModalResult(ui::mrCancel);
      return;
    }
    finished_ = true;
  }

  // --- Choosing the next step ------------------------------------------------------------

  int pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  void next() {
    if (static_cast<int>(steps_.size()) >= plan_.steps) {
      unwind();
      return;
    }
    ModelWatch::instance().wrapHandlers();
    Step step;
    step.activeForm = ui::app().activeForm();
    for (ui::Form* form : ui::app().forms()) {
      step.focus.push_back({form, form->activeControl(), form->visible()});
      for (ui::Component* component : form->components())
        if (auto* tree = dynamic_cast<ui::Tree*>(component); tree && tree->editingNode())
          step.editing.push_back(tree);
    }
    if (ui::Control* f = focusedControl()) step.touched.push_back(f);
    if (step.activeForm && step.activeForm->activeControl())
      step.touched.push_back(step.activeForm->activeControl());
    choose(step);
    // Two clicks on one spot within the double-click time would be a double click.
    const DWORD now = GetTickCount(), apart = GetDoubleClickTime() + 60;
    sendAt_ = now;
    if (step.click && lastClick_ && std::abs(step.click->x - lastClick_->x) <= 8 &&
        std::abs(step.click->y - lastClick_->y) <= 8 && now - lastClickAt_ < apart)
      sendAt_ = lastClickAt_ + apart;
    steps_.push_back(std::move(step));
    stepFaults_.clear();
    phase_ = Phase::sending;
    if (sendAt_ <= now) send();
  }

  void send() {
    Step& step = steps_.back();
    ModelWatch::instance().takeFocusHolders();
    ModelWatch::instance().takeProgramFocus();
    if (step.send) step.send();
    sentAt_ = quietSince_ = GetTickCount();
    if (step.click) lastClick_ = step.click, lastClickAt_ = sentAt_;
    phase_ = Phase::settling;
  }

  ui::Control* focusedControl() { return controlOfWindow(view_, GetFocus()); }

  void choose(Step& step) {
    if (auto boxes = foreignWindows(L"#32770"); !boxes.empty()) return answerBox(step, boxes.front());
    if (!foreignWindows(L"#32768").empty()) return answerMenu(step);
    if (ui::ComboBox* dropped = droppedCombo()) return inDroppedList(step, *dropped);
    if (!quarnel::mainfrm->visible() && chance(40)) return trayDoubleClick(step);
    // The player who dragged the list towards an opener clicks it next, as he meant to (else
    // the panel's hotkey labels around it would swamp it, and the trains dialog, far down the
    // list, would hardly ever open).
    if (ui::Control* opener = std::exchange(draggedTo_, nullptr);
        opener && opener->form().visible() && ui::app().takesUserInput(opener->form()) &&
        modelShown(*opener) && clickOpener(step, *opener))
      return;
    const int roll = pick(100);
    if (roll < 42) return click(step);
    if (roll < 59) return key(step);
    if (roll < 72) return type(step);
    if (roll < 87) return wheel(step);
    if (roll < 92) return closeForm(step);
    return openWindow(step);
  }

  // The forms that take the player's input now: the modal one, or every shown one.
  std::vector<ui::Form*> reachableForms() {
    std::vector<ui::Form*> forms;
    for (ui::Form* form : ui::app().forms())
      if (form->visible() && ui::app().takesUserInput(*form) && view_.windowOf(*form))
        forms.push_back(form);
    return forms;
  }

  static bool keptOut(const ui::Control& c) {
    for (const char* name : kKeptOut)
      if (nameOf(&c) == name) return true;
    return false;
  }

  // A point of the screen where `c` shows and takes the mouse, or nothing.
  bool pointOn(ui::Control& c, POINT& at, std::string& where) {
    Native* n = view_.find(&c);
    if (!n || n->deferred) return false;
    RECT r{};
    if (ui::win32::isGraphic(n->kind)) {
      Native* box = view_.find(c.parent());
      if (!box || !box->client) return false;
      r = n->rect;
      MapWindowPoints(box->client, nullptr, reinterpret_cast<POINT*>(&r), 2);
    } else if (n->hwnd) {
      r = screenRect(n->hwnd);
      // A combo box's window reaches down over its list's room.
      r.bottom = std::min<LONG>(r.bottom, r.top + c.height());
    } else {
      return false;
    }
    if (r.right - r.left < 3 || r.bottom - r.top < 3) return false;
    at = {r.left + 1 + pick(r.right - r.left - 2), r.top + 1 + pick(r.bottom - r.top - 2)};
    if (n->hwnd && !ui::win32::isGraphic(n->kind)) itemPoint(*n, at, where);
    return controlAt(view_, at) == &c;
  }

  // On an item of a list or tree, the arrows of a spin edit or a tree's header, now and then.
  void itemPoint(Native& n, POINT& at, std::string& where) {
    HWND h = n.hwnd;
    if (n.kind == Kind::Tree) {
      if (n.updown && IsWindowVisible(n.updown) && chance(10)) {
        RECT r = screenRect(n.updown);
        at = {r.left + 3 + pick(std::max<LONG>(1, r.right - r.left - 6)), (r.top + r.bottom) / 2};
        where = " on the header";
        return;
      }
      std::vector<HTREEITEM> shown;
      for (auto i = reinterpret_cast<HTREEITEM>(SendMessageW(h, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
           i; i = reinterpret_cast<HTREEITEM>(
                  SendMessageW(h, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(i))))
        shown.push_back(i);
      if (shown.empty() || chance(10)) return;
      HTREEITEM item = shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size())))];
      RECT r{};
      if (!treeItemRect(h, item, r)) return;
      RECT client{};
      GetClientRect(h, &client);
      if (r.bottom > client.bottom) return;
      const bool button = chance(15);
      POINT p{button ? r.left - 10 : (r.left + r.right) / 2, (r.top + r.bottom) / 2};
      ClientToScreen(h, &p);
      at = p;
      auto* node = reinterpret_cast<ui::TreeNode*>([&] {
        TVITEMW tv{};
        tv.mask = TVIF_PARAM;
        tv.hItem = item;
        SendMessageW(h, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
        return tv.lParam;
      }());
      where = std::string(button ? " on the button of node \"" : " on node \"") +
              static_cast<ui::Tree&>(*n.control).nodeText(node) + "\"";
    } else if (n.kind == Kind::ListBox || n.kind == Kind::ListView) {
      const bool lv = n.kind == Kind::ListView;
      const auto count = static_cast<int>(SendMessageW(h, lv ? LVM_GETITEMCOUNT : LB_GETCOUNT, 0, 0));
      if (count <= 0 || chance(10)) return;
      const int i = pick(count);
      RECT r{};
      if (lv) {
        r.left = LVIR_LABEL;
        SendMessageW(h, LVM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
      } else {
        SendMessageW(h, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
      }
      RECT client{};
      GetClientRect(h, &client);
      if (r.top < 0 || r.bottom > client.bottom) return;
      POINT p = centre(r);
      ClientToScreen(h, &p);
      at = p;
      where = " on item " + std::to_string(i);
    } else if (n.kind == Kind::ScrollBox && chance(40)) {
      // The list's scroll bar: its arrows and its track page through the rows.
      SCROLLBARINFO bar{sizeof bar};
      if (!GetScrollBarInfo(h, OBJID_VSCROLL, &bar) || (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE))
        return;
      const RECT& r = bar.rcScrollBar;
      at = {(r.left + r.right) / 2, r.top + 2 + pick(std::max<LONG>(1, r.bottom - r.top - 4))};
      where = " on its scroll bar";
    } else if (n.kind == Kind::Spin && n.updown && chance(50)) {
      RECT r = screenRect(n.updown);
      const bool up = chance(50);
      at = {(r.left + r.right) / 2, up ? r.top + 3 : r.bottom - 4};
      where = up ? " on the up arrow" : " on the down arrow";
    }
  }

  // How often a control is aimed at, against the others: the windows that hold the player's
  // choices most, the labels that only show a text least (the panel holds a thousand).
  static int weight(const ui::Control& c) {
    if (dynamic_cast<const ui::Tree*>(&c)) return 12;
    if (dynamic_cast<const ui::ScrollBox*>(&c)) return 8;
    if (dynamic_cast<const ui::ListBox*>(&c) || dynamic_cast<const ui::ListView*>(&c)) return 8;
    if (dynamic_cast<const ui::ComboBox*>(&c) || dynamic_cast<const ui::Edit*>(&c)) return 6;
    if (dynamic_cast<const ui::Button*>(&c) || dynamic_cast<const ui::SpeedButton*>(&c) ||
        dynamic_cast<const ui::CheckBox*>(&c) || dynamic_cast<const ui::RadioButton*>(&c) ||
        dynamic_cast<const ui::PageControl*>(&c) || dynamic_cast<const ui::TrackBar*>(&c))
      return 4;
    if (c.onClick || c.onDblClick || c.onMouseDown) return 3;
    return 1;
  }

  // A control of a reachable form, its point and what the point is on.
  ui::Control* target(POINT& at, std::string& where) {
    std::vector<ui::Form*> forms = reachableForms();
    if (forms.empty()) return nullptr;
    for (int tries = 0; tries < 200; ++tries) {
      ui::Form* form = forms[static_cast<std::size_t>(pick(static_cast<int>(forms.size())))];
      const auto& all = form->components();
      auto* c = dynamic_cast<ui::Control*>(all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))]);
      if (!c || pick(12) >= weight(*c) || !modelShown(*c) || keptOut(*c)) continue;
      where.clear();
      if (pointOn(*c, at, where)) return c;
    }
    return nullptr;
  }

  void touch(Step& step, ui::Control* c) {
    if (!c) return;
    step.touched.push_back(c);
    // A click moves its form's focus away from the control that held it, which may tidy its
    // text on leaving (a spin edit's number held to its range), its form in front or not.
    if (ui::Control* was = c->form().activeControl()) step.touched.push_back(was);
    // Ticking a radio button unticks the others of its group.
    if (dynamic_cast<ui::RadioButton*>(c) && c->parent())
      for (ui::Control* sibling : c->parent()->children())
        if (dynamic_cast<ui::RadioButton*>(sibling)) step.touched.push_back(sibling);
  }

  void click(Step& step) {
    if (chance(6) && clickEmptySpot(step)) return;
    POINT at{};
    std::string where;
    ui::Control* c = target(at, where);
    if (!c) return key(step);
    const int roll = pick(100);
    const unsigned held = roll < 10 ? kCtrl : roll < 18 ? kShift : kNone;
    const bool twice = roll >= 18 && roll < 24;
    const bool right = roll >= 24 && roll < 28;
    touch(step, c);
    step.clicked = c;
    step.twice = twice;
    step.text = std::string(right ? "right click" : twice ? "double click" : "click") +
                (held ? " with " + heldName(held).substr(0, heldName(held).size() - 1) : "") +
                " on " + nameOf(c) + where;
    step.click = at;
    // A click on a tree's focused node opens its caption editor after the double-click time.
    if (dynamic_cast<ui::Tree*>(c)) step.settleMs = GetDoubleClickTime() + 150;
    step.send = [at, held, twice, right] {
      if (right)
        rightClickAt(at);
      else
        clickAt(at, held, twice);
    };
  }

  // A click on an empty spot of a scroll box (the panel's list beside its rows' texts): the
  // box takes the focus, also from a control inside it. Aimed at by itself, since a point
  // picked at random over the list mostly lands on a row's control.
  bool clickEmptySpot(Step& step) {
    std::vector<ui::ScrollBox*> boxes;
    for (ui::Form* form : reachableForms())
      for (ui::Component* component : form->components())
        if (auto* box = dynamic_cast<ui::ScrollBox*>(component); box && modelShown(*box))
          boxes.push_back(box);
    if (boxes.empty()) return false;
    ui::ScrollBox* box = boxes[static_cast<std::size_t>(pick(static_cast<int>(boxes.size())))];
    Native* n = view_.find(box);
    RECT r{};
    if (!n || !n->client || !GetClientRect(n->client, &r) || r.right < 2 || r.bottom < 2)
      return false;
    for (int tries = 0; tries < 50; ++tries) {
      POINT at{1 + pick(r.right - 2), 1 + pick(r.bottom - 2)};
      ClientToScreen(n->client, &at);
      if (controlAt(view_, at) != box) continue;
      touch(step, box);
      step.clicked = box;
      step.text = "click on an empty spot of " + nameOf(box);
      step.click = at;
      step.send = [at] { clickAt(at, kNone); };
      return true;
    }
    return false;
  }

  void key(Step& step) {
    static const struct {
      WORD vk;
      const char* name;
    } keys[] = {{VK_UP, "Up"},       {VK_DOWN, "Down"},     {VK_LEFT, "Left"},    {VK_RIGHT, "Right"},
                {VK_SPACE, "Space"}, {VK_DELETE, "Delete"}, {VK_TAB, "Tab"},      {VK_HOME, "Home"},
                {VK_END, "End"},     {VK_F2, "F2"},         {VK_RETURN, "Enter"}, {VK_ESCAPE, "Escape"},
                {VK_BACK, "Backspace"}};
    const auto& k = keys[pick(static_cast<int>(std::size(keys)))];
    unsigned held = kNone;
    if (k.vk == VK_TAB && chance(30)) held = kShift;
    if ((k.vk == VK_UP || k.vk == VK_DOWN || k.vk == VK_HOME || k.vk == VK_END) && chance(30))
      held = chance(50) ? kShift : kCtrl;
    step.text = "key " + heldName(held) + k.name + " in " + nameOf(focusedControl());
    step.send = [vk = k.vk, held] { pressKey(vk, held); };
  }

  std::wstring someText(ui::Control* into) {
    static const wchar_t digits[] = L"0123456789-,.";
    static const wchar_t latin[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ";
    static const wchar_t cyrillic[] = L"абвгдежзийклмнопрстуфхцчшщыэюяАБВГДЕЖЗИЙКЛМНОПРСТУФ";
    if (auto* combo = dynamic_cast<ui::ComboBox*>(into); combo && combo->itemCount() && chance(50)) {
      // A name of the list, as the player may spell it: in capitals, small or as listed.
      std::wstring name = widen(combo->items()[static_cast<std::size_t>(pick(combo->itemCount()))]);
      const int spelling = pick(3);
      for (wchar_t& ch : name)
        ch = spelling == 0 ? towupper(ch) : spelling == 1 ? towlower(ch) : ch;
      return name;
    }
    const bool numeric = dynamic_cast<ui::Edit*>(into) && chance(60);
    const wchar_t* letters = numeric ? digits : plan_.seed % 2 && chance(50) ? cyrillic : latin;
    const int kinds = static_cast<int>(std::wcslen(letters));
    std::wstring text;
    for (int i = 1 + pick(6); i > 0; --i) text += letters[pick(kinds)];
    return text;
  }

  void type(Step& step) {
    ui::Control* into = focusedControl();
    if (!into) return click(step);
    const std::wstring text = someText(into);
    step.text = "type " + quotedW(text) + " into " + nameOf(into);
    step.typing = true;
    step.send = [text] { typeText(text); };
  }

  void wheel(Step& step) {
    POINT at{};
    std::string where;
    ui::Control* over = nullptr;
    if (ui::Control* f = focusedControl(); f && chance(40) && pointOn(*f, at, where)) {
      over = f;
    } else {
      over = target(at, where);
    }
    if (!over) return key(step);
    const int notches = (1 + pick(3)) * (chance(50) ? -1 : 1);
    step.wheel = true;
    step.text = "wheel " + std::to_string(notches) + " over " + nameOf(over) + where +
                " (focus in " + nameOf(focusedControl()) + ")";
    step.send = [at, notches] { turnWheel(at, notches); };
  }

  // A button or label that opens a window, where one shows: the main window's menu labels,
  // the panel's "..." buttons of the weapon sets and the trains, and (a double click) the
  // hotkey labels that open the key dialog.
  void openWindow(Step& step) {
    static const struct {
      const char* form;
      const char* name;
    } openers[] = {{"mainfrm", "aboutlbl"},      {"mainfrm", "infolbl"},       {"mainfrm", "tellbl"},
                   {"mainfrm", "garlbl"},        {"mainfrm", "statslbl"},      {"mainfrm", "playlbl"},
                   {"infofrm", "SpeedButton42"}, {"infofrm", "SpeedButton43"}, {"infofrm", "SpeedButton44"},
                   {"infofrm", "SpeedButton58"}, {"telfrm", "Label123"},       {"telfrm", "Label11"}};
    std::vector<ui::Control*> candidates;
    for (ui::Form* form : reachableForms()) {
      for (const auto& opener : openers)
        if (form->name() == opener.form)
          if (auto* c = form->find<ui::Control>(opener.name); c && modelShown(*c)) {
            if (chance(40) && scrollTowards(step, *c)) return;
            candidates.push_back(c);
          }
      if (form == quarnel::infofrm)
        for (ui::Component* component : form->components())
          if (auto* label = dynamic_cast<ui::Label*>(component); label && label->onDblClick)
            if (const auto* box = dynamic_cast<const ui::ScrollBox*>(label->parent());
                box && label->top() >= 0 && label->top() + label->height() <= box->clientHeight())
              candidates.push_back(label);
    }
    for (int tries = 0; tries < 8 && !candidates.empty(); ++tries) {
      const auto i = static_cast<std::size_t>(pick(static_cast<int>(candidates.size())));
      if (clickOpener(step, *candidates[i])) return;
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    click(step);
  }

  // The click (a double click where only that opens) on the opener `c`; false where it does
  // not show.
  bool clickOpener(Step& step, ui::Control& c) {
    POINT at{};
    std::string where;
    if (!pointOn(c, at, where)) return false;
    const bool twice = static_cast<bool>(c.onDblClick) && !c.onClick;
    touch(step, &c);
    step.clicked = &c;
    step.twice = twice;
    step.text = std::string(twice ? "double click" : "click") + " on " + nameOf(&c) + where;
    step.click = at;
    step.send = [at, twice] { clickAt(at, kNone, twice); };
    return true;
  }

  // An opener on the panel's list out of view: the player drags the list's scroll bar thumb
  // to bring it into the middle of the list. False when it is in view or there is no list.
  bool scrollTowards(Step& step, ui::Control& c) {
    auto* list = dynamic_cast<ui::ScrollBox*>(c.parent());
    Native* n = list ? view_.find(list) : nullptr;
    if (!n || !n->hwnd || (c.top() >= 0 && c.top() + c.height() <= list->clientHeight())) return false;
    SCROLLBARINFO bar{sizeof bar};
    if (!GetScrollBarInfo(n->hwnd, OBJID_VSCROLL, &bar) || (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE))
      return false;
    const int most = list->vertRange() - list->clientHeight();
    const int track = bar.rcScrollBar.bottom - bar.rcScrollBar.top - 2 * bar.dxyLineButton;
    const int thumb = bar.xyThumbBottom - bar.xyThumbTop;
    if (most <= 0 || track <= thumb) return false;
    const int wanted =
        std::clamp(list->vertPosition() + c.top() - list->clientHeight() / 2, 0, most);
    const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
    const POINT from{x, bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
    if (WindowFromPoint(from) != n->hwnd) return false;  // another window covers the thumb
    const POINT to{x, from.y + static_cast<LONG>(static_cast<long long>(wanted) * (track - thumb) / most) -
                          (bar.xyThumbTop - bar.dxyLineButton)};
    touch(step, list);
    draggedTo_ = &c;
    step.text = "drag the scroll bar's thumb of " + nameOf(list) + " towards " + nameOf(&c);
    step.send = [from, to] { dragFromTo(from, to); };
    return true;
  }

  void closeForm(Step& step) {
    std::vector<ui::Form*> forms;
    for (ui::Form* form : reachableForms())
      if (form != quarnel::mainfrm) forms.push_back(form);
    if (forms.empty()) return click(step);
    ui::Form* form = forms[static_cast<std::size_t>(pick(static_cast<int>(forms.size())))];
    step.text = "close " + form->name() + " by its title bar's button";
    step.send = [hwnd = view_.windowOf(*form)] { PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); };
  }

  void answerBox(Step& step, HWND box) {
    ButtonSearch search;
    EnumChildWindows(box, collectButton, reinterpret_cast<LPARAM>(&search));
    if (search.buttons.empty()) {
      step.text = "Enter on the box " + quotedW(ui::win32::windowTextW(box));
      step.send = [] { pressKey(VK_RETURN); };
      return;
    }
    HWND button = search.buttons[static_cast<std::size_t>(pick(static_cast<int>(search.buttons.size())))];
    const POINT at = centre(screenRect(button));
    step.click = at;
    step.send = [at] { clickAt(at, kNone); };
    if (WindowFromPoint(at) == button) {
      step.text = "answer the box " + quotedW(ui::win32::windowTextW(box)) + " with " +
                  quotedW(ui::win32::windowTextW(button));
      return;
    }
    // A box of no owner falls behind a window of the program clicked while it is up: the
    // player clicks the box where it shows, which brings it to the front (or answers it, on
    // a button), else where its button lies, on what covers it.
    const RECT r = screenRect(box);
    for (int tries = 0; tries < 50; ++tries) {
      const POINT p{r.left + pick(std::max<LONG>(1, r.right - r.left)), r.top + pick(std::max<LONG>(1, r.bottom - r.top))};
      HWND under = WindowFromPoint(p);
      if (GetAncestor(under, GA_ROOT) != box) continue;
      step.text = "click on the box " + quotedW(ui::win32::windowTextW(box)) + " where it shows" +
                  (under != box ? " on " + quotedW(ui::win32::windowTextW(under)) : std::string());
      step.click = p;
      step.send = [p] { clickAt(p, kNone); };
      return;
    }
    ui::Control* over = controlAt(view_, at);
    touch(step, over);
    step.clicked = over;
    step.text = "click on " + nameOf(over) + " over the button " +
                quotedW(ui::win32::windowTextW(button)) + " of the box " +
                quotedW(ui::win32::windowTextW(box)) + " behind it";
  }

  void answerMenu(Step& step) {
    if (chance(30)) {
      step.text = "Escape on the menu";
      step.send = [] { pressKey(VK_ESCAPE); };
      return;
    }
    const int downs = 1 + pick(4);
    step.text = "Down " + std::to_string(downs) + " times and Enter on the menu";
    step.send = [downs] {
      for (int i = 0; i < downs; ++i) pressKey(VK_DOWN);
      pressKey(VK_RETURN);
    };
  }

  ui::ComboBox* droppedCombo() {
    for (ui::Form* form : reachableForms())
      for (ui::Component* component : form->components())
        if (auto* combo = dynamic_cast<ui::ComboBox*>(component))
          if (HWND h = view_.windowOf(*combo); h && SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0))
            return combo;
    return nullptr;
  }

  void inDroppedList(Step& step, ui::ComboBox& combo) {
    touch(step, &combo);
    COMBOBOXINFO parts{sizeof parts};
    GetComboBoxInfo(view_.windowOf(combo), &parts);
    const auto count = static_cast<int>(SendMessageW(parts.hwndList, LB_GETCOUNT, 0, 0));
    if (count > 0 && chance(50)) {
      const int top = static_cast<int>(SendMessageW(parts.hwndList, LB_GETTOPINDEX, 0, 0));
      const int i = std::min(count - 1, top + pick(5));
      RECT r{};
      SendMessageW(parts.hwndList, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
      POINT p = centre(r);
      ClientToScreen(parts.hwndList, &p);
      step.clicked = &combo;
      step.text = "click on item " + std::to_string(i) + " of the dropped list of " + nameOf(&combo);
      step.click = p;
      step.send = [p] { clickAt(p, kNone); };
      return;
    }
    static const WORD keys[] = {VK_DOWN, VK_UP, VK_RETURN, VK_ESCAPE};
    static const char* const names[] = {"Down", "Up", "Enter", "Escape"};
    const int k = pick(4);
    if (k == 3 && closeWithoutChoice(step, combo)) return;
    step.text = std::string("key ") + names[k] + " in the dropped list of " + nameOf(&combo);
    step.send = [vk = keys[k]] { pressKey(vk); };
  }

  // The list ended without a choice otherwise than by Escape: a click on its window's title
  // bar, or on another control where the list does not lie over it. The way comes from a
  // generator of its own, so that the walks' other steps stay as they were.
  bool closeWithoutChoice(Step& step, ui::ComboBox& combo) {
    const auto way = closes_() % 3;
    if (way == 0) return false;
    if (way == 1) {
      HWND form = view_.windowOf(combo.form());
      POINT origin{0, 0};
      ClientToScreen(form, &origin);
      const RECT r = screenRect(form);
      for (LONG x = origin.x + 30; x < r.right - 80; x += 10) {
        const POINT p{x, (r.top + origin.y) / 2};
        if (SendMessageW(form, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)) != HTCAPTION) continue;
        step.clicked = &combo;
        step.click = p;
        step.text = "click on the title bar of " + combo.form().name() + " with the list of " +
                    nameOf(&combo) + " dropped";
        step.send = [p] { clickAt(p, kNone); };
        return true;
      }
      return false;
    }
    POINT at{};
    std::string where;
    std::swap(rng_, closes_);  // the control and its point come from that generator too
    ui::Control* c = target(at, where);
    std::swap(rng_, closes_);
    if (!c || c == &combo) return false;
    touch(step, c);
    step.clicked = c;
    step.click = at;
    step.text = "click on " + nameOf(c) + where + " with the list of " + nameOf(&combo) + " dropped";
    step.send = [at] { clickAt(at, kNone); };
    return true;
  }

  // The notification area reports the icon's double click to the view's hidden window, by
  // the icon's id: the view gives the icon a new one each time it comes back, and the icons
  // that are gone take no message.
  void trayDoubleClick(Step& step) {
    step.text = "double click on the tray icon";
    step.send = [hidden = view_.messageWindow()] {
      for (WPARAM id = 1; id <= 64; ++id)
        for (UINT event : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
          PostMessageW(hidden, ui::win32::kMsgTray, id, event);
    };
  }

  static inline Walk* active_ = nullptr;

  WalkProgram& program_;
  ui::win32::Win32View& view_;
  WalkPlan plan_;
  std::mt19937 rng_;
  std::mt19937 closes_;  // how a dropped list ends when it ends without a choice
  Checker checker_;
  std::vector<Step> steps_;
  Phase phase_ = Phase::start;
  DWORD sendAt_ = 0, sentAt_ = 0, quietSince_ = 0, graceFrom_ = 0;
  ui::Control* draggedTo_ = nullptr;  // the opener the last step dragged the list towards
  std::optional<POINT> lastClick_;
  DWORD lastClickAt_ = 0;
  std::vector<std::string> stepFaults_;  // the view's changes outside the step's controls
  UINT_PTR timer_ = 0;
  bool busy_ = false;
  bool finished_ = false;
  std::string report_;
  std::map<std::string, std::size_t> shown_;
};

// What one walk leaves behind that the next would find: the game's memory (the next call of
// primaryGame() starts a fresh game) and the clipboard (the teleporter's Paste follows it).
void forgetTheWalk() {
  if (HANDLE game = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, primaryGame().pid())) {
    TerminateProcess(game, 1);
    WaitForSingleObject(game, 5000);
    CloseHandle(game);
  }
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

// The double-click time of the session, short while the walks run (not written to the
// registry): every click on a tree waits out the caption editor's delay, which is that time.
class ShortDoubleClicks {
 public:
  ShortDoubleClicks() : before_(GetDoubleClickTime()) {
    SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, 150, nullptr, 0);
  }
  ~ShortDoubleClicks() { SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, before_, nullptr, 0); }
  ShortDoubleClicks(const ShortDoubleClicks&) = delete;
  ShortDoubleClicks& operator=(const ShortDoubleClicks&) = delete;

 private:
  UINT before_;
};

TEST(WinWalk, TheWindowsShowWhatTheModelHoldsAfterEveryStepOfTheWalks) {
  const ShortDoubleClicks doubleClicks;
  for (const WalkPlan& plan : plannedWalks()) {
    SCOPED_TRACE("seed " + std::to_string(plan.seed));
    forgetTheWalk();
    ASSERT_TRUE(primaryGame().ready()) << "the stand-in game did not show its window";
    // The game's window in a corner below the program's: when one of those closes, the
    // window system may bring the game's to the front, and it must not cover the program's
    // (a window that comes over a still pointer gets no mouse leave from Wine).
    SetWindowPos(primaryGame().window(), HWND_BOTTOM, 880, 680, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    std::string report, shown;
    std::set<std::string> reached;
    {
      WalkProgram program(scratchFolder() + L"walk" + std::to_wstring(plan.seed) + L"\\",
                          settingsFor(plan.seed));
      Walk walk(program, plan);
      report = walk.run();
      for (const auto& [name, step] : walk.windowsShown()) {
        shown += " " + name + "@" + std::to_string(step);
        reached.insert(name);
      }
    }
    forgetTheWalk();
    std::printf("walk seed %u: %d steps%s; windows shown (at step):%s\n", plan.seed, plan.steps,
                report.empty() ? ", all agreed" : "", shown.c_str());
    if (!report.empty()) ADD_FAILURE() << report;
    for (const std::string& name : plan.reaches)
      if (!reached.count(name))
        ADD_FAILURE() << "walk seed " << plan.seed << " never showed " << name;
  }
}

}  // namespace
