// Forms and the controls that hold others: panels and group boxes, scroll boxes, page
// controls with their sheets, and the status bar.
#include <algorithm>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "ui/win32/kind_families.h"

namespace ui::win32 {

using plat::win32::SelectObjectScope;
using plat::win32::widen;

namespace {

// A window that holds others repaints what it draws itself: its caption and frame.
class ContainerKind : public KindView {
 public:
  // The base kind applies the new caption first; invalidating afterwards makes the next paint draw
  // that caption, since a container draws its own caption.
  void text(Win32View& view, Native& n) const override {
    KindView::text(view, n);
    view.invalidate(n);
  }
  // A font change only needs a repaint: the panel and group box faces select the control's font
  // again each time they paint.
  void font(Win32View& view, Native& n) const override { view.invalidate(n); }
};

// The view makes a form's window itself (Win32View::realize) and shows it (formShown).
class FormKind : public ContainerKind {
 public:
  // Only the place is recorded here; no window or children are created by this kind.
  void create(Win32View& view, Native&, Native& n) const override {
    n.rect = view.placeOf(*n.control);
  }
  // Enabling or disabling a form only repaints it; the window's own enabled state is not changed
  // here.
  void enabled(Win32View& view, Native& n) const override { view.invalidate(n); }
  // Does nothing: a form's visibility is not applied through its kind.
  void visible(Win32View&, Native&) const override {}
  void other(Win32View&, Native& n) const override {
    auto& form = static_cast<Form&>(*n.control);
    // stayOnTop switches between HWND_TOPMOST and HWND_NOTOPMOST, and the flags keep position,
    // size and activation as they are, so only the z-order moves.
    SetWindowPos(n.hwnd, form.stayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Moving a form goes through the view's moveForm rather than a SetWindowPos here.
  void bounds(Win32View& view, Native& n) const override { view.moveForm(n); }
};

// A plain box window whose face is painted by paintFace; GroupBoxKind reuses its create and
// changes only the face.
class PanelKind : public ContainerKind {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    // One window serves as both frame and client, so children go straight onto it; WS_CLIPCHILDREN
    // keeps the panel's own painting off its children.
    n.hwnd = n.client = view.createWindow(n, WS_EX_CONTROLPARENT, kBoxClass,
                                          kChildStyle | WS_CLIPCHILDREN, parent.client);
    // Runs once n.client is set above, because the children are placed on it.
    view.createChildren(n);
  }
  // A raised edge with the caption in the middle.
  void paintFace(Win32View& view, Native& n, HDC dc) const override {
    const Control& c = *n.control;
    // The rect covers the whole control in its own coordinates: a 120x40 panel gives {0, 0, 120,
    // 40}.
    RECT r{0, 0, c.width(), c.height()};
    const std::wstring caption = widen(c.caption());
    // The font is chosen for the caption's script, and SelectObjectScope restores the DC's
    // previous font when the function returns.
    SelectObjectScope font(dc, view.gdi().font(c.font(), scriptOf(caption)));
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    // The caption is centred both ways on a single line; the enabled flag is passed on to
    // drawText.
    drawText(dc, caption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
             Gdi::rgb(c.font().color), c.enabled());
  }
};

// An etched frame with the caption set into its top edge.
class GroupBoxKind : public PanelKind {
 public:
  void paintFace(Win32View& view, Native& n, HDC dc) const override {
    const Control& c = *n.control;
    const std::wstring caption = widen(c.caption());
    SelectObjectScope font(dc, view.gdi().font(c.font(), scriptOf(caption)));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    // The frame's top sits half a text line down, so the etched line runs through the caption's
    // middle: with a 16-pixel line height it lies at y = 8.
    RECT frame{0, tm.tmHeight / 2, c.width(), c.height()};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    // With no caption there is only the bare frame to draw.
    if (caption.empty()) return;
    SIZE s{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &s);
    // The caption box starts 8 pixels in and is 4 pixels wider than the text: a 50-pixel caption
    // spans x 8 to 62 and y 0 to the line height.
    RECT text{8, 0, 8 + s.cx + 4, tm.tmHeight};
    // Filling with the control's colour erases the etched line behind the caption, so the text
    // appears set into the frame.
    FillRect(dc, &text, view.gdi().brush(c.color()));
    // Shifting right by 2 splits the 4 spare pixels, leaving a 2-pixel gap on each side of the
    // text.
    OffsetRect(&text, 2, 0);
    drawText(dc, caption, text, DT_LEFT | DT_SINGLELINE, Gdi::rgb(c.font().color), c.enabled());
  }
};

// The sheets are the pages of their page control: their captions are its tabs.
class TabSheetKind : public ContainerKind {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    // A sheet's window is created on the page control's client, not on a window of its own.
    n.hwnd = n.client = view.createWindow(n, WS_EX_CONTROLPARENT, kBoxClass,
                                          kChildStyle | WS_CLIPCHILDREN, parent.client);
    // The page control is laid out again before the children are made, so the new sheet already
    // has the display area and the right shown or hidden state.
    layoutSheets(view, parent);
    view.createChildren(n);
  }
  void text(Win32View& view, Native& n) const override {
    // A caption change refills the owning page control's tabs and refonts it, since one caption
    // can change the tabs' script; this kind does not invalidate its own window, and with no
    // container nothing happens.
    if (Native* pc = view.containerOf(*n.control)) fillTabs(view, *pc), view.refont(*pc);
  }
  void visible(Win32View& view, Native& n) const override {
    // layoutSheets shows or hides the sheet by its visible() state; the tabs are rebuilt too,
    // which skips sheets whose tabs are hidden.
    if (Native* pc = view.containerOf(*n.control)) fillTabs(view, *pc), layoutSheets(view, *pc);
  }
};

// Two windows: n.hwnd is the outer one with the scroll bars, n.client is the canvas that holds the
// children.
class ScrollBoxKind : public ContainerKind {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    auto& box = static_cast<ScrollBox&>(*n.control);
    // The client edge follows bordered(); other() can add or remove it later.
    n.hwnd = view.createWindow(n, WS_EX_CONTROLPARENT | (box.bordered() ? WS_EX_CLIENTEDGE : 0),
                               kBoxClass, kChildStyle | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL,
                               parent.client);
    // The children sit on a canvas as large as the scrolled range; scrolling moves the
    // canvas, one window, however many controls it carries.
    n.client = CreateWindowExW(WS_EX_CONTROLPARENT, kBoxClass, L"", kChildStyle | WS_CLIPCHILDREN,
                               0, 0, 1, 1, n.hwnd, nullptr, view.instance(), nullptr);
    // The canvas is registered against the same Native as the outer window, so the view can find
    // this control from either handle.
    view.registerWindow(n.client, n);
    view.applyScroll(n);
    view.createChildren(n);
  }
  void state(Win32View& view, Native& n) const override {
    // Bounds queued in the view are flushed before the scroll is applied, and materializeNear runs
    // after, on the scrolled state.
    view.flushBounds();
    view.applyScroll(n);
    view.materializeNear(n);
  }
  void other(Win32View& view, Native& n) const override {
    auto& box = static_cast<ScrollBox&>(*n.control);
    LONG_PTR ex = GetWindowLongPtrW(n.hwnd, GWL_EXSTYLE);
    LONG_PTR want = box.bordered() ? (ex | WS_EX_CLIENTEDGE) : (ex & ~WS_EX_CLIENTEDGE);
    // The window is touched only when the border bit actually changes.
    if (want != ex) {
      SetWindowLongPtrW(n.hwnd, GWL_EXSTYLE, want);
      // SWP_FRAMECHANGED makes Windows recompute the non-client area after an extended-style
      // change, so the edge appears or goes away at once.
      SetWindowPos(n.hwnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    // The scroll is applied on every call, whether the border changed or not.
    view.applyScroll(n);
  }
  // A move or resize changes how much of the canvas shows, so the scroll is applied again.
  void placed(Win32View& view, Native& n) const override { view.applyScroll(n); }
};

// Derives from KindView, not ContainerKind: the tab control draws its own tabs, so text and font
// changes get the base handling.
class PageControlKind : public KindView {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    // The tab control is also the client its sheets are created on; WS_CLIPCHILDREN and
    // WS_CLIPSIBLINGS keep it from painting over the sheet windows.
    n.hwnd = n.client = view.createWindow(
        n, WS_EX_CONTROLPARENT, WC_TABCONTROLW,
        kChildStyle | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, parent.client);
    // Tabs first, then the sheets, each of which lays out the page control as it is created, then
    // one last layout covering all of them.
    fillTabs(view, n);
    view.createChildren(n);
    layoutSheets(view, n);
  }
  // Its tabs are its sheets' captions.
  Script script(const Control& c) const override {
    // One Cyrillic caption makes the whole control Cyrillic; with no pages, or none Cyrillic, the
    // result is western.
    for (TabSheet* sheet : static_cast<const PageControl&>(c).pages())
      if (scriptOf(std::string_view(sheet->caption())) == Script::cyrillic) return Script::cyrillic;
    return Script::western;
  }
  void state(Win32View& view, Native& n) const override {
    // Rebuilding the tabs and the layout picks up a changed active page.
    fillTabs(view, n);
    layoutSheets(view, n);
  }
  void placed(Win32View& view, Native& n) const override { layoutSheets(view, n); }
  LRESULT notify(Win32View& view, Native& n, NMHDR& header) const override {
    // Only TCN_SELCHANGE is handled; other notifications return 0.
    if (header.code != TCN_SELCHANGE) return 0;
    auto& pc = static_cast<PageControl&>(*n.control);
    // The selected tab's index need not be a page index, because fillTabs skips hidden tabs; the
    // sheet pointer stored as the item's lParam is matched against pages() instead. With pages A,
    // B (tab hidden) and C, tab 1 is C at page index 2.
    auto tab = static_cast<int>(SendMessageW(n.hwnd, TCM_GETCURSEL, 0, 0));
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    SendMessageW(n.hwnd, TCM_GETITEMW, tab, reinterpret_cast<LPARAM>(&item));
    auto pages = pc.pages();
    for (std::size_t i = 0; i < pages.size(); ++i)
      if (reinterpret_cast<LPARAM>(pages[i]) == item.lParam) pc.userSelectTab(static_cast<int>(i));
    // Rebuilt after the model has handled the selection, so tabs and the shown sheet follow the
    // page the model ended up with.
    fillTabs(view, n);
    layoutSheets(view, n);
    return 0;
  }
};

void fillStatus(Native& n) {
  auto& sb = static_cast<StatusBar&>(*n.control);
  // At least one part even with no panels, so text() has somewhere to go.
  int count = std::max<int>(1, static_cast<int>(sb.panels().size()));
  std::vector<int> edges(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    edges[static_cast<std::size_t>(i)] = i == count - 1 ? -1 : sb.width() * (i + 1) / count;
  SendMessageW(n.hwnd, SB_SETPARTS, count, reinterpret_cast<LPARAM>(edges.data()));
  // With no panels the one part shows text(); with panels each string goes to its own part and
  // text() is not shown.
  if (sb.panels().empty())
    SendMessageW(n.hwnd, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(widen(sb.text()).c_str()));
  for (std::size_t i = 0; i < sb.panels().size(); ++i)
    SendMessageW(n.hwnd, SB_SETTEXTW, i, reinterpret_cast<LPARAM>(widen(sb.panels()[i]).c_str()));
}

class StatusBarKind : public KindView {
 public:
  void create(Win32View& view, Native& parent, Native& n) const override {
    // CCS_NORESIZE and CCS_NOPARENTALIGN keep the bar at the place the view gives it rather than
    // letting it size and dock itself at the parent's bottom.
    n.hwnd = view.createWindow(n, 0, STATUSCLASSNAMEW, kChildStyle | CCS_NORESIZE | CCS_NOPARENTALIGN,
                               parent.client);
    fillStatus(n);
  }
  // Text, items and placement all rebuild the bar in full; placement matters because the part
  // edges come from the width.
  void text(Win32View&, Native& n) const override { fillStatus(n); }
  void items(Win32View&, Native& n) const override { fillStatus(n); }
  Script script(const Control& c) const override {
    const auto& sb = static_cast<const StatusBar&>(c);
    // If the base kind's script is Cyrillic that decides it; otherwise the panels do.
    return KindView::script(c) == Script::cyrillic ? Script::cyrillic : scriptOfAny(sb.panels());
  }
  void placed(Win32View&, Native& n) const override { fillStatus(n); }
};

// One instance of each kind with no fields of its own, shared by every control of that kind.
const FormKind theForm;
const PanelKind thePanel;
const GroupBoxKind theGroupBox;
const ScrollBoxKind theScrollBox;
const TabSheetKind theTabSheet;
const PageControlKind thePageControl;
const StatusBarKind theStatusBar;

}  // namespace

// Exported as KindView references, so the concrete classes stay private to this file.
const KindView& formKind = theForm;
const KindView& panelKind = thePanel;
const KindView& groupBoxKind = theGroupBox;
const KindView& scrollBoxKind = theScrollBox;
const KindView& tabSheetKind = theTabSheet;
const KindView& pageControlKind = thePageControl;
const KindView& statusBarKind = theStatusBar;

void fillTabs(Win32View&, Native& n) {
  auto& pc = static_cast<PageControl&>(*n.control);
  // updating is raised for the whole rebuild and lowered at the end, so a caller that already
  // raised it still has it raised afterwards.
  ++n.updating;
  // The tabs are rebuilt from nothing: all are removed, then one is inserted for each sheet whose
  // tab is visible.
  SendMessageW(n.hwnd, TCM_DELETEALLITEMS, 0, 0);
  int tab = 0;
  for (TabSheet* sheet : pc.pages()) {
    // A sheet with a hidden tab takes no tab index, so tab and page numbers can differ.
    if (!sheet->tabVisible()) continue;
    std::wstring caption = widen(sheet->caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    // pszText points into caption, which lives to the end of this pass, past the insert that
    // copies the text.
    item.pszText = caption.data();
    // The sheet pointer stored here is how notify maps a selected tab back to its page.
    item.lParam = reinterpret_cast<LPARAM>(sheet);
    SendMessageW(n.hwnd, TCM_INSERTITEMW, tab, reinterpret_cast<LPARAM>(&item));
    // If the active page's tab is hidden, this loop selects no tab.
    if (sheet == pc.activePage()) SendMessageW(n.hwnd, TCM_SETCURSEL, tab, 0);
    ++tab;
  }
  --n.updating;
}

// The sheets fill the tab control's display area; only the active one shows.
void layoutSheets(Win32View& view, Native& n) {
  // Callers may pass any Native, or a page control whose window does not exist yet; both return
  // without effect.
  if (n.kind != Kind::PageControl || !n.hwnd) return;
  auto& pc = static_cast<PageControl&>(*n.control);
  RECT area;
  GetClientRect(n.hwnd, &area);
  // With FALSE, TCM_ADJUSTRECT shrinks the client rect to the display area below the tabs.
  SendMessageW(n.hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  for (TabSheet* sheet : pc.pages()) {
    Native* s = view.find(sheet);
    // Sheets with no Native or no window yet are skipped.
    if (!s || !s->hwnd) continue;
    SetWindowPos(s->hwnd, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The Native's rect is kept in step with the place just given to the window.
    s->rect = area;
    // Only the active page shows, and only if it is visible too; SW_SHOWNA shows it without
    // activating it.
    ShowWindow(s->hwnd, sheet == pc.activePage() && sheet->visible() ? SW_SHOWNA : SW_HIDE);
  }
}

}  // namespace ui::win32
