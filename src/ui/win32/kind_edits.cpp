// Text and value entry: edits, spin edits (an edit with its arrows), memos and track bars.
#include <string>

#include "platform/win32/wstr.h"
#include "ui/win32/kind_families.h"

namespace ui::win32 {

using plat::win32::widen;

namespace {

class TextKind : public KindView {
 public:
  // The user's own typing comes back as the same text: leave the caret where it is.
  void text(Win32View& view, Native& n) const override {
    // While n.typing is set the window already holds the text, so nothing is written back.
    if (n.typing) return;
    // Otherwise the window is rewritten only when its text differs, so equal text leaves the caret
    // and selection alone.
    if (widen(n.control->text()) != windowTextW(n.hwnd)) view.setWindowText(n, n.control->text());
  }
  // Empty: changes grouped under other are not applied to these windows.
  void other(Win32View&, Native&) const override {}
};

class EditKind : public TextKind {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    auto& e = static_cast<Edit&>(*n.control);
    // ES_AUTOHSCROLL lets a single-line edit take text wider than its box.
    n.hwnd = view.createWindow(n, WS_EX_CLIENTEDGE, L"EDIT",
                               kChildStyle | WS_TABSTOP | ES_AUTOHSCROLL | (e.readOnly() ? ES_READONLY : 0),
                               parent.client, widen(e.text()));
    // A maxLength of 0 or less leaves the edit control's default limit.
    if (e.maxLength() > 0) SendMessageW(n.hwnd, EM_LIMITTEXT, e.maxLength(), 0);
  }
  void command(Win32View& view, Native& n, WORD code) const override {
    if (code != EN_CHANGE) return;
    // Only EN_CHANGE goes on; passTyping is given a lambda that reads the window's text into the
    // model.
    passTyping(view, n, n.hwnd,
               [&n] { static_cast<Edit&>(*n.control).userSetText(windowText(n.hwnd)); });
  }
};

class SpinKind : public EditKind {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    // The edit is created first because the arrows need it as their buddy.
    EditKind::create(view, parent, n);
    // The arrows sit inside the edit's width, as the class library's spin edit has them.
    const Control& c = *n.control;
    // Created with zero size on the edit's parent; once the buddy is set, UDS_ALIGNRIGHT places
    // the arrows at the edit's right edge.
    n.updown = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                               kChildStyle | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0,
                               0, 0, parent.client, nullptr, view.instance(), nullptr);
    // Registered against the edit's Native, so notify tells the two windows apart by hwndFrom.
    view.registerWindow(n.updown, n);
    // The range 0..100 with position 50 leaves room to move both ways; without UDS_SETBUDDYINT the
    // arrows never write into the edit, and the value stays in the model.
    SendMessageW(n.updown, UDM_SETRANGE32, 0, 100);
    SendMessageW(n.updown, UDM_SETPOS32, 0, 50);
    SendMessageW(n.updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(n.hwnd), 0);
    // The arrows are a separate window, so they take on the control's starting visibility and
    // enabled state here.
    if (!c.visible()) ShowWindow(n.updown, SW_HIDE);
    if (!c.enabled()) EnableWindow(n.updown, FALSE);
  }
  LRESULT notify(Win32View&, Native& n, NMHDR& header) const override {
    // Only delta notifications from this control's own arrows are handled; anything else returns
    // 0.
    if (header.hwndFrom != n.updown || header.code != UDN_DELTAPOS) return 0;
    auto& arrows = reinterpret_cast<NMUPDOWN&>(header);
    // A positive iDelta means a step up.
    static_cast<SpinEdit&>(*n.control).userSpin(arrows.iDelta > 0);
    return 1;  // the arrows keep no position of their own
  }
};

class MemoKind : public TextKind {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    auto& m = static_cast<Memo&>(*n.control);
    DWORD style = kChildStyle | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN |
                  WS_VSCROLL | (m.readOnly() ? ES_READONLY : 0);
    // Without word wrap the memo scrolls sideways; with it, lines break at the box's width.
    if (!m.wordWrap()) style |= ES_AUTOHSCROLL | WS_HSCROLL;
    n.hwnd = view.createWindow(n, WS_EX_CLIENTEDGE, L"EDIT", style, parent.client, widen(m.text()));
  }
  void command(Win32View& view, Native& n, WORD code) const override {
    if (code != EN_CHANGE) return;
    passTyping(view, n, n.hwnd,
               [&n] { static_cast<Memo&>(*n.control).userSetText(windowText(n.hwnd)); });
  }
};

class TrackBarKind : public KindView {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    auto& t = static_cast<TrackBar&>(*n.control);
    n.hwnd = view.createWindow(n, 0, TRACKBAR_CLASSW, kChildStyle | WS_TABSTOP | TBS_AUTOTICKS,
                               parent.client);
    // The range is set before the position, so the position is not clipped to an old range; only
    // the position message redraws.
    SendMessageW(n.hwnd, TBM_SETRANGEMIN, FALSE, t.min());
    SendMessageW(n.hwnd, TBM_SETRANGEMAX, FALSE, t.max());
    SendMessageW(n.hwnd, TBM_SETPOS, TRUE, t.position());
  }
  void state(Win32View&, Native& n) const override {
    SendMessageW(n.hwnd, TBM_SETPOS, TRUE, static_cast<TrackBar&>(*n.control).position());
  }
  void other(Win32View&, Native& n) const override {
    auto& t = static_cast<TrackBar&>(*n.control);
    SendMessageW(n.hwnd, TBM_SETRANGEMIN, FALSE, t.min());
    // Only the second range message redraws.
    SendMessageW(n.hwnd, TBM_SETRANGEMAX, TRUE, t.max());
  }
  void scrolled(Win32View&, Native& n) const override {
    // The thumb's position is read back from the window and handed to the model as the user's
    // change.
    auto pos = static_cast<int>(SendMessageW(n.hwnd, TBM_GETPOS, 0, 0));
    static_cast<TrackBar&>(*n.control).userSetPosition(pos);
  }
};

const EditKind theEdit;
const SpinKind theSpin;
const MemoKind theMemo;
const TrackBarKind theTrackBar;

}  // namespace

const KindView& editKind = theEdit;
const KindView& spinKind = theSpin;
const KindView& memoKind = theMemo;
const KindView& trackBarKind = theTrackBar;

}  // namespace ui::win32
