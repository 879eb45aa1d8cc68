// The view's insides: one record per drawn control, the windows behind them and the
// translation in both directions. Model changes arrive through ui::View; window messages go
// back into the model through its user API (userClick, userSetText, ...), never around it.
//
// Labels, speed buttons, images and shapes are drawn by the window they sit on, as the class
// library's graphic controls are: they have no window of their own, so a panel of a thousand
// labels costs no window creation, and transparent labels over a picture simply work.
// A form's windows are made while the program idles after its start, or when the form is
// first shown or its handle is needed. What is particular to each kind of control lives in
// its entry of the kinds' table (kinds.h); this class does what all have in common.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace ui::win32 {

enum class Kind {
  Form, Panel, ScrollBox, TabSheet, GroupBox,       // containers
  Label, SpeedButton, Image, Shape,                 // graphic: drawn by their container
  Button, CheckBox, Radio, Edit, Spin, Memo, Combo, ListBox, ListView, Tree, PageControl,
  StatusBar, TrackBar, Other
};

inline bool isGraphic(Kind k) { return k >= Kind::Label && k <= Kind::Shape; }
inline bool isContainer(Kind k) { return k <= Kind::GroupBox; }

// What the view keeps for one control of a shown form.
struct Native {
  Control* control = nullptr;
  Kind kind = Kind::Other;
  HWND hwnd = nullptr;    // its own window; none for graphic controls
  HWND client = nullptr;  // the window its children sit in (containers; a scroll box's canvas)
  HWND updown = nullptr;  // a spin edit's arrows; a tree's header
  RECT rect{};            // where it shows in the parent's client window
  int updating = 0;       // > 0 while the view itself writes into the window
  bool typing = false;    // the user's typing is on its way into the model; the window shows it
  bool listFilled = true; // a combo box's list is filled when it is first needed
  bool listChosen = false; // a combo box's dropped list ended on a choice (CBN_SELENDOK)
  bool deferred = false;  // a scroll box child whose window is not made yet
  bool shownBefore = false;  // a form that has been shown
  std::wstring menuClass; // a form's window class
};

// The letters a text needs from a font. The class library's "MS Sans Serif" is a bitmap font
// with one file per code page: Russian texts are drawn with its code page 1251 variant,
// every other text with the variant the system picks, as the class library draws it.
enum class Script : bool { western, cyrillic };
Script scriptOf(std::wstring_view text);
Script scriptOf(std::string_view utf8);

// Fonts, brushes and pictures, shared by every window (one HFONT per distinct font).
class Gdi {
 public:
  explicit Gdi(HINSTANCE instance) : instance_(instance) {}
  ~Gdi();
  HFONT font(const Font& font, Script script = Script::western);
  HBRUSH brush(TColor color);
  static COLORREF rgb(TColor color);
  // A picture resource by name: a BITMAP, or RCDATA holding a JPEG. nullptr when missing.
  HBITMAP picture(const std::string& name);
  HICON icon(const std::string& name, int size);
  HDC measureDc();
  // Extents in the font that draws the text (scriptOf).
  SIZE textExtent(const Font& font, const std::wstring& text);
  // One line's advance width and the font's line height, as labels size themselves.
  SIZE lineExtent(const Font& font, const std::wstring& line);
  // The height of a line in either variant of the font: a row of a list that may hold both.
  int lineHeight(const Font& font);
  // Draws `text` with its top left at (x, y), each run of letters in the variant of the font
  // that holds them: an item of a list may hold accented Latin letters, which the Cyrillic
  // variant lacks, beside Cyrillic ones, which the western lacks. Where the text ends.
  int textOut(HDC dc, const Font& font, int x, int y, std::wstring_view text);

 private:
  HINSTANCE instance_;
  std::map<std::tuple<std::string, int, unsigned, Script>, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
  std::map<std::string, HBITMAP> pictures_;
  std::map<std::pair<std::string, int>, HICON> icons_;
  std::map<std::pair<std::string, Script>, std::wstring> faces_;
  HDC measure_ = nullptr;
  const std::wstring& face(const std::string& name, Script script);
};

// The model's text measure (ui/measure.h): GDI's extents of the real font.
class GdiMeasurer : public TextMeasurer {
 public:
  explicit GdiMeasurer(Gdi& gdi) : gdi_(gdi) {}
  TextSize lineExtent(const Font& font, std::string_view line) override;

 private:
  Gdi& gdi_;
};

// An owner-drawn item's canvas over a device context.
class DcCanvas : public Canvas {
 public:
  DcCanvas(Gdi& gdi, HDC dc) : gdi_(gdi), dc_(dc) {}
  void fillRect(const Rect& rect) override;
  void rectangle(const Rect& rect) override;
  void textOut(int x, int y, const std::string& text) override;

 private:
  Gdi& gdi_;
  HDC dc_;
};

class Win32View : public View {
 public:
  explicit Win32View(HINSTANCE instance);
  ~Win32View() override;

  // --- ui::View ---
  void changed(Component& component, Change what) override;
  void formShown(Form& form, bool shown) override;
  void bringToFront(Form& form) override;
  void popup(PopupMenu& menu, int x, int y) override;
  void destroyed(Component& component) override;
  std::uint64_t nativeHandle(Form& form) override;
  void restoreTopMosts() override;
  TextMeasurer* measurer() override { return &measurer_; }

  // --- The message loop's part ---
  // A message was taken from the queue (before anything else looks at it).
  void messageTaken();
  // Routes a message taken from the queue into the model; true when it is used up.
  bool preTranslate(MSG& msg);
  // After each handled message: the focus of the window system and of the model agree, and
  // the timing of a form's first showing ends once everything is painted. The window system's
  // focus is asked for after any message but a timer's (asking costs a trip to the Wine server,
  // and the idle program takes a timer message every few milliseconds): the player moves it
  // by input, and a window that code brings up comes with a paint of its own.
  void messageDone(bool askFocus = true);
  void syncFocus(bool askFocus = true);
  HWND messageWindow() const { return messageWnd_; }
  HWND windowOf(const Form& form) const;
  // A control's own window: nullptr for graphic controls and windows not made yet.
  HWND windowOf(const Control& control) const;

  // --- Window procedures ---
  static LRESULT CALLBACK formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK boxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  template <LRESULT (Win32View::*handler)(Native&, HWND, UINT, WPARAM, LPARAM)>
  static LRESULT dispatchTo(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK messageProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT hiddenMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  Gdi& gdi() { return gdi_; }
  HINSTANCE instance() const { return instance_; }

  // --- For the kinds of controls (kinds.h) ---
  Native* find(const Component* component) const;
  Native* containerOf(const Control& control) const;
  RECT placeOf(const Control& control) const;  // in its parent's client window
  // A window of the control `n`, child of `parent`, with the control's font, visibility and
  // enabled state; the view routes its messages to `n`.
  HWND createWindow(Native& n, DWORD exStyle, const wchar_t* cls, DWORD style, HWND parent,
                    const std::wstring& text = {});
  void registerWindow(HWND hwnd, Native& n) { windows_[hwnd] = &n; }
  void createChildren(Native& container);
  void setWindowText(Native& n, const std::string& text);  // without echo into the model
  // The font of the control's window, in the variant its texts need (KindView::script).
  HFONT fontOf(const Native& n);
  void refont(Native& n);  // after its texts changed: the variant they need, if another
  void invalidate(Native& n);
  void regraph(Native& n);  // a graphic control's old and new places repaint
  void updateState(Native& n);  // the model's state into the window, without echo
  void applyScroll(Native& n);
  void flushBounds();
  void materializeNear(Native& box);
  void moveForm(Native& n);
  void doubleClick(Control& control);
  bool pressedDown(const Control& c) const { return pressed_ == &c && pressedInside_; }
  bool hovered(const Control& c) const { return hover_ == &c; }

 private:
  // --- Records ---
  Native* fromHwnd(HWND hwnd) const;  // the record of one of the view's windows
  Native* owning(HWND hwnd) const;    // of the window or of the control it is part of
  Native& record(Control& control, Kind kind);
  void forget(Native& n);

  // --- Creation (view.cpp) ---
  Native& realize(Form& form);
  void createControl(Native& parent, Control& control);
  bool nearView(const Native& box, const Control& control) const;
  void materialize(const Component* component);
  void materializeSome();
  void prepareForms();

  // --- Updates (update.cpp) ---
  void adoptAdded(Component& component);
  void update(Native& n, Change what);
  void updateBounds(Native& n);

  // --- Painting (paint.cpp) ---
  void paintBox(Native& box, HDC dc, const RECT& area);
  void paintGraphic(Native& n, HDC dc);
  LRESULT controlColor(HDC dc, HWND child);
  void drawItem(DRAWITEMSTRUCT& item);
  void measureItem(MEASUREITEMSTRUCT& item);

  // --- Input (input.cpp) ---
  Control* graphicAt(Native& box, POINT pt);
  Control* targetOf(const MSG& msg, Native& n);
  void hover(Control* target, HWND hwnd);
  void mouseLeft(HWND hwnd);
  bool mouse(MSG& msg, Native& n);
  bool keys(MSG& msg, Native& n);
  bool wheel(MSG& msg);
  void clickGraphic(Control& control);
  void rightClick(Native& n, Control& target, const MSG& msg);
  void showHint();
  void hideHint();
  void scrolled(Native& n, int bar, WORD code);

  // --- Window procedures' bodies ---
  LRESULT formMessage(Native& n, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT boxMessage(Native& n, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  bool childMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

  // --- Tray icons (tray.cpp) ---
  void updateTray(TrayIcon& tray);
  void removeTray(const Component* tray);
  void trayMessage(WPARAM id, LPARAM event);
  void readdTrays();

  friend class Win32Ui;

  HINSTANCE instance_;
  Gdi gdi_;
  GdiMeasurer measurer_{gdi_};
  HWND messageWnd_ = nullptr;
  HWND tooltip_ = nullptr;
  std::unordered_map<const Component*, std::unique_ptr<Native>> natives_;
  std::unordered_map<HWND, Native*> windows_;
  std::vector<const Component*> pendingBounds_;
  std::vector<const Component*> deferred_;  // in creation order
  std::size_t deferredNext_ = 0;
  bool flushPosted_ = false;

  Native* creating_ = nullptr;  // the record whose window is being created
  int nextId_ = 100;

  // Input state.
  Control* hover_ = nullptr;
  HWND hoverHwnd_ = nullptr;
  Control* pressed_ = nullptr;
  bool pressedInside_ = false;
  bool doublePress_ = false;
  bool popupAtCursor_ = false;
  bool hintShown_ = false;
  Control* hintFor_ = nullptr;
  HWND lastFocus_ = nullptr;
  Control* lastActive_ = nullptr;
  bool activating_ = false;
  bool movingForm_ = false;

  // The timing of a form's first showing (kShowTimeProp).
  using Clock = std::chrono::steady_clock;
  int handling_ = 0;              // messages being handled (nested in modal loops)
  Clock::time_point takenAt_{};   // when the latest of them was taken from the queue
  HWND timedForm_ = nullptr;
  Clock::time_point timedSince_{};
  void endShowTiming();

  // Tray icons by id.
  std::map<UINT, TrayIcon*> trays_;
  std::unordered_map<const Component*, UINT> trayIds_;
  UINT nextTrayId_ = 1;
  UINT taskbarCreated_ = 0;
  bool trayDouble_ = false;
};

void setCurrentView(Win32View* view);  // for the window procedures

// A window procedure's body run through the guard (ui/guard.h); 0 when it failed.
LRESULT guardedProc(HWND hwnd, UINT msg, const std::function<LRESULT()>& body);

// Messages of the view's hidden window.
constexpr UINT kMsgTray = WM_APP + 1;   // tray icon callback (wParam: id, lParam: mouse event)
constexpr UINT kMsgFlush = WM_APP + 2;  // moved controls of scroll boxes get their places
constexpr UINT kMsgListSettled = WM_APP + 3;  // a combo box's list dropped or closed (lParam: it)
constexpr UINT_PTR kHintTimer = 1, kHintHideTimer = 2, kMaterializeTimer = 3, kPrepareTimer = 4;
constexpr UINT kPrepareDelayMs = 200;  // after the start, before the forms' windows are made
constexpr wchar_t kMessageClass[] = L"QuarnelMessages";
constexpr wchar_t kBoxClass[] = L"QuarnelBox";
// A form's window carries how long its first showing took, in milliseconds plus one, under
// this property: what the user waits for, from the moment the message that showed it (the
// click on a menu label) was taken from the queue to the moment no window of the program
// has anything left to paint (the form's own window and every control showing on it).
constexpr wchar_t kShowTimeProp[] = L"QuarnelShowMs";

// Timers on Win32 timers of a hidden window: one Win32 timer per interval. The timers of one
// interval share it and fire in one WM_TIMER, one handler after another in the order they
// were started, so that the idle program wakes once per interval and not once per timer. A
// timer fires first on the first shared tick at least its interval after its start (the
// first tick of the Win32 timer it set itself, when it was the first of its interval), then
// on every tick.
class Win32TimerHost : public TimerHost {
 public:
  explicit Win32TimerHost(HINSTANCE instance);
  ~Win32TimerHost() override;
  void restart(Timer& timer) override;
  void remove(Timer& timer) override;
  void post(std::function<void()> call) override;
  // Posts again, once no box is open, the messages of the calls that came due while one was:
  // the loops call it before they take the next message, so that such a call runs after the
  // event that opened the box.
  void releaseHeld();

 private:
  using Clock = std::chrono::steady_clock;
  struct Started {
    Timer* timer;
    std::uint64_t order;   // of the starts of all timers
    Clock::time_point due;  // its first tick: the first shared tick from then on
  };
  struct Shared {  // one Win32 timer and the timers running on it, in start order
    UINT_PTR id = 0;
    std::vector<Started> timers;
  };
  struct Running {
    unsigned interval;
    std::uint64_t order;
  };
  static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  void tick(UINT_PTR id);
  HWND wnd_ = nullptr;
  std::map<unsigned, Shared> byInterval_;
  std::unordered_map<Timer*, Running> running_;
  std::deque<std::function<void()>> posted_;  // one message each in the queue, or held
  int held_ = 0;  // messages taken while a box was open, their calls left waiting
  UINT_PTR nextId_ = 1;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace ui::win32
