// The table of the kinds of controls and what every windowed kind does by default.
#include "ui/win32/kinds.h"

#include <algorithm>
#include <array>

#include "platform/win32/wstr.h"
#include "ui/win32/kind_families.h"

namespace ui::win32 {

// Allocates one more wide character than the reported length so GetWindowTextW has room for its
// terminator, then trims the string back to the reported length.
std::wstring windowTextW(HWND hwnd) {
  int len = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<std::size_t>(len) + 1, L'\0');
  GetWindowTextW(hwnd, text.data(), len + 1);
  text.resize(static_cast<std::size_t>(len));
  return text;
}

std::string windowText(HWND hwnd) { return plat::win32::narrow(windowTextW(hwnd)); }

namespace {

// The record of `control` takes the user's typing for as long as this lives (a handler may
// take the control away meanwhile).
class TypingScope {
 public:
  // Stores the control pointer rather than the record, so the destructor can look the record up
  // again and clear the flag only if a handler has not removed it.
  TypingScope(Win32View& view, Native& n) : view_(view), control_(n.control) { n.typing = true; }
  ~TypingScope() {
    if (Native* n = view_.find(control_)) n->typing = false;
  }
  TypingScope(const TypingScope&) = delete;
  TypingScope& operator=(const TypingScope&) = delete;

 private:
  Win32View& view_;
  const Control* control_;
};

}  // namespace

// Reads the edit's selection before `report` runs, because rewriting the window's text afterwards
// would move the caret.
void passTyping(Win32View& view, Native& n, HWND edit, const std::function<void()>& report) {
  DWORD from = 0, to = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  const Control* control = n.control;
  {
    TypingScope typing(view, n);
    report();
  }
  // Stops here if the model dropped or replaced the control's record during `report`; writing into
  // that window would then act on a record that no longer belongs to it.
  if (view.find(control) != &n) return;
  // Runs through the kind's own `text` so it writes whatever the model made of the typing, such as
  // a changed spelling.
  kindView(n.kind).text(view, n);
  view.updateState(n);
  SendMessageW(edit, EM_SETSEL, from, to);
}

// --- Defaults: a plain window ----------------------------------------------------------------

void KindView::text(Win32View& view, Native& n) const {
  // Only kinds that have a window are written; a graphic kind has no hwnd and its container paints
  // it.
  if (n.hwnd) view.setWindowText(n, n.control->text());
}

void KindView::font(Win32View& view, Native& n) const {
  // The TRUE lParam asks the window to redraw with the new font.
  if (n.hwnd) SendMessageW(n.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(view.fontOf(n)), TRUE);
  view.invalidate(n);
}

void KindView::enabled(Win32View& view, Native& n) const {
  if (n.hwnd) EnableWindow(n.hwnd, n.control->enabled());
  if (n.updown) EnableWindow(n.updown, n.control->enabled());
  view.invalidate(n);
}

void KindView::visible(Win32View& view, Native& n) const {
  // SW_SHOWNA shows the window without activating it, so showing a control does not take the
  // focus.
  const int show = n.control->visible() ? SW_SHOWNA : SW_HIDE;
  if (n.hwnd) ShowWindow(n.hwnd, show);
  if (n.updown) ShowWindow(n.updown, show);
  view.invalidate(n);
}

void KindView::state(Win32View& view, Native& n) const { view.invalidate(n); }

void KindView::other(Win32View& view, Native& n) const { view.invalidate(n); }

void KindView::paintChanged(Win32View& view, Native& n) const { view.invalidate(n); }

// Setting the buddy again makes the up-down control follow the edit's new place.
void reattachUpDown(Native& n) {
  SendMessageW(n.updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(n.hwnd), 0);
  InvalidateRect(n.hwnd, nullptr, TRUE);
  InvalidateRect(n.updown, nullptr, TRUE);
}

void KindView::bounds(Win32View& view, Native& n) const {
  RECT r = view.placeOf(*n.control);
  // Skips all work when the model's place has not changed.
  if (EqualRect(&r, &n.rect)) return;
  // n.rect is kept even for windowless kinds, because their container paints them inside it.
  n.rect = r;
  if (!n.hwnd) return;
  int h = r.bottom - r.top;
  // Keeps the taller of the model's height and the window's current height; for example, model 21
  // and window 200 gives 200.
  if (ownHeight()) {
    RECT now;
    GetWindowRect(n.hwnd, &now);
    h = std::max<int>(h, now.bottom - now.top);
  }
  // SWP_NOZORDER and SWP_NOACTIVATE move the window without changing its stacking or the focus.
  SetWindowPos(n.hwnd, nullptr, r.left, r.top, r.right - r.left, h, SWP_NOZORDER | SWP_NOACTIVATE);
  if (n.updown) reattachUpDown(n);
  placed(view, n);
}

// --- The table ---------------------------------------------------------------------------

namespace {

template <class T>
bool isA(const Control& c) {
  return dynamic_cast<const T*>(&c) != nullptr;
}

// Pairs a type test with the kind it selects and the shared view object for that kind.
struct Entry {
  bool (*is)(const Control&);
  Kind kind;
  const KindView& view;
};

// Most specific first: a spin edit is an edit, a bit button a button, a form a control.
const Entry kEntries[] = {
    {isA<Form>, Kind::Form, formKind},
    {isA<ScrollBox>, Kind::ScrollBox, scrollBoxKind},
    {isA<TabSheet>, Kind::TabSheet, tabSheetKind},
    {isA<PageControl>, Kind::PageControl, pageControlKind},
    {isA<Panel>, Kind::Panel, panelKind},
    {isA<GroupBox>, Kind::GroupBox, groupBoxKind},
    {isA<Label>, Kind::Label, labelKind},
    {isA<SpeedButton>, Kind::SpeedButton, speedButtonKind},
    {isA<Image>, Kind::Image, imageKind},
    {isA<Shape>, Kind::Shape, shapeKind},
    {isA<Button>, Kind::Button, buttonKind},
    {isA<CheckBox>, Kind::CheckBox, checkBoxKind},
    {isA<RadioButton>, Kind::Radio, radioKind},
    {isA<SpinEdit>, Kind::Spin, spinKind},
    {isA<Edit>, Kind::Edit, editKind},
    {isA<Memo>, Kind::Memo, memoKind},
    {isA<ComboBox>, Kind::Combo, comboKind},
    {isA<ListBox>, Kind::ListBox, listBoxKind},
    {isA<ListView>, Kind::ListView, listViewKind},
    {isA<Tree>, Kind::Tree, treeKind},
    {isA<StatusBar>, Kind::StatusBar, statusBarKind},
    {isA<TrackBar>, Kind::TrackBar, trackBarKind},
};

// A control of a kind the view does not know takes its place and nothing more.
class OtherKind : public KindView {
 public:
  // Creates no window; it only records the control's place.
  void create(Win32View& view, Native&, Native& n) const override {
    n.rect = view.placeOf(*n.control);
  }
};
const OtherKind otherKind;

}  // namespace

// Returns the first entry that matches, so the table's order decides; a SpinEdit stops at Spin
// before it reaches Edit.
Kind kindOf(const Control& control) {
  for (const Entry& e : kEntries)
    if (e.is(control)) return e.kind;
  return Kind::Other;
}

const KindView& kindView(Kind kind) {
  static const auto byKind = [] {
    // The array is sized by Kind::Other and pre-filled with otherKind, so any kind without an
    // entry falls back to it.
    std::array<const KindView*, static_cast<std::size_t>(Kind::Other) + 1> views{};
    views.fill(&otherKind);
    for (const Entry& e : kEntries) views[static_cast<std::size_t>(e.kind)] = &e.view;
    return views;
  }();
  return *byKind[static_cast<std::size_t>(kind)];
}

}  // namespace ui::win32
