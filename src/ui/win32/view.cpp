// The view's records and the creation of the windows of a form.
#include "ui/win32/view.h"

#include <algorithm>

#include "platform/win32/wstr.h"

namespace ui::win32 {

using plat::win32::narrow;
using plat::win32::widen;

Kind kindOf(const Control& c) {
  // Most specific first: a spin edit is an edit, a bit button a button, a form a control.
  if (dynamic_cast<const Form*>(&c)) return Kind::Form;
  if (dynamic_cast<const ScrollBox*>(&c)) return Kind::ScrollBox;
  if (dynamic_cast<const TabSheet*>(&c)) return Kind::TabSheet;
  if (dynamic_cast<const PageControl*>(&c)) return Kind::PageControl;
  if (dynamic_cast<const Panel*>(&c)) return Kind::Panel;
  if (dynamic_cast<const GroupBox*>(&c)) return Kind::GroupBox;
  if (dynamic_cast<const Label*>(&c)) return Kind::Label;
  if (dynamic_cast<const SpeedButton*>(&c)) return Kind::SpeedButton;
  if (dynamic_cast<const Image*>(&c)) return Kind::Image;
  if (dynamic_cast<const Shape*>(&c)) return Kind::Shape;
  if (dynamic_cast<const Button*>(&c)) return Kind::Button;
  if (dynamic_cast<const CheckBox*>(&c)) return Kind::CheckBox;
  if (dynamic_cast<const RadioButton*>(&c)) return Kind::Radio;
  if (dynamic_cast<const SpinEdit*>(&c)) return Kind::Spin;
  if (dynamic_cast<const Edit*>(&c)) return Kind::Edit;
  if (dynamic_cast<const Memo*>(&c)) return Kind::Memo;
  if (dynamic_cast<const ComboBox*>(&c)) return Kind::Combo;
  if (dynamic_cast<const ListBox*>(&c)) return Kind::ListBox;
  if (dynamic_cast<const ListView*>(&c)) return Kind::ListView;
  if (dynamic_cast<const Tree*>(&c)) return Kind::Tree;
  if (dynamic_cast<const StatusBar*>(&c)) return Kind::StatusBar;
  if (dynamic_cast<const TrackBar*>(&c)) return Kind::TrackBar;
  return Kind::Other;
}

// --- Setup -------------------------------------------------------------------------------

Win32View::Win32View(HINSTANCE instance) : instance_(instance), gdi_(instance) {
  HICON icon = gdi_.icon("MAINICON", GetSystemMetrics(SM_CXICON));
  HICON small = gdi_.icon("MAINICON", GetSystemMetrics(SM_CXSMICON));

  WNDCLASSEXW box{sizeof box};
  box.style = CS_DBLCLKS;
  box.lpfnWndProc = boxProc;
  box.hInstance = instance;
  box.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  box.lpszClassName = kBoxClass;
  RegisterClassExW(&box);

  WNDCLASSEXW hidden{sizeof hidden};
  hidden.lpfnWndProc = messageProc;
  hidden.hInstance = instance;
  hidden.hIcon = icon;
  hidden.hIconSm = small;
  hidden.lpszClassName = kMessageClass;
  RegisterClassExW(&hidden);
  // A hidden top-level window (not message-only): the tray icons call it back and popup
  // menus need a window that can come to the front.
  messageWnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, kMessageClass, L"Quarnel", WS_POPUP, 0, 0, 0,
                                0, nullptr, nullptr, instance, this);
  SetWindowLongPtrW(messageWnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");

  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, messageWnd_,
                             nullptr, instance, nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = messageWnd_;
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
  SetTimer(messageWnd_, kPrepareTimer, kPrepareDelayMs, nullptr);
}

Win32View::~Win32View() {
  for (auto& [id, tray] : trays_) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = messageWnd_;
    data.uID = id;
    Shell_NotifyIconW(NIM_DELETE, &data);
  }
  for (auto& [c, n] : natives_)
    if (n->kind == Kind::Form && n->hwnd) DestroyWindow(n->hwnd);
  if (tooltip_) DestroyWindow(tooltip_);
  if (messageWnd_) DestroyWindow(messageWnd_);
}

// --- Records -----------------------------------------------------------------------------

Native* Win32View::find(const Component* component) const {
  auto it = natives_.find(component);
  return it == natives_.end() ? nullptr : it->second.get();
}

Native* Win32View::fromHwnd(HWND hwnd) const {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second;
}

// A combo box's edit and list, and a spin edit's arrows, belong to their control.
Native* Win32View::owning(HWND hwnd) const {
  for (int depth = 0; hwnd && depth < 3; ++depth, hwnd = GetParent(hwnd))
    if (Native* n = fromHwnd(hwnd)) return n;
  return nullptr;
}

Native& Win32View::record(Control& control, Kind kind) {
  auto n = std::make_unique<Native>();
  n->control = &control;
  n->kind = kind;
  Native& ref = *n;
  natives_[&control] = std::move(n);
  return ref;
}

void Win32View::forget(Native& n) {
  if (n.hwnd) windows_.erase(n.hwnd);
  if (n.client) windows_.erase(n.client);
  if (n.updown) windows_.erase(n.updown);
}

std::uint64_t Win32View::nativeHandle(Form& form) {
  return reinterpret_cast<std::uintptr_t>(realize(form).hwnd);
}

HWND Win32View::windowOf(const Form& form) const {
  Native* n = find(&form);
  return n ? n->hwnd : nullptr;
}

HWND Win32View::windowOf(const Control& control) const {
  Native* n = find(&control);
  return n ? n->hwnd : nullptr;
}

void Win32View::destroyed(Component& component) {
  if (&component == hover_) hover_ = nullptr;
  if (&component == pressed_) pressed_ = nullptr;
  if (&component == hintFor_) hideHint();
  if (&component == lastActive_) lastActive_ = nullptr;
  std::erase(pendingBounds_, &component);
  removeTray(&component);
  auto it = natives_.find(&component);
  if (it == natives_.end()) return;
  Native& n = *it->second;
  if (n.hwnd && n.hwnd == timedForm_) timedForm_ = nullptr;
  forget(n);
  if (n.hwnd) DestroyWindow(n.hwnd);
  natives_.erase(it);
}

// --- Places ------------------------------------------------------------------------------

Native* Win32View::containerOf(const Control& control) const {
  return control.parent() ? find(control.parent()) : nullptr;
}

HWND Win32View::hostOf(const Control& control) const {
  Native* p = containerOf(control);
  return p ? p->client : nullptr;
}

// The model keeps a scroll box's children where they show (it moves them as it scrolls);
// their windows stay put on the scrolled canvas, so the scroll position is added back.
RECT Win32View::placeOf(const Control& c) const {
  RECT r{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
  if (auto* box = dynamic_cast<const ScrollBox*>(c.parent()))
    OffsetRect(&r, box->horzPosition(), box->vertPosition());
  return r;
}

// --- Creating windows --------------------------------------------------------------------

HWND Win32View::createWindow(Native& n, DWORD exStyle, const wchar_t* cls, DWORD style,
                             HWND parent, const std::wstring& text) {
  const Control& c = *n.control;
  if (!c.visible()) style &= ~WS_VISIBLE;
  if (!c.enabled()) style |= WS_DISABLED;
  n.rect = placeOf(c);
  creating_ = &n;
  int id = nextId_++;
  if (nextId_ > 0x7FFF) nextId_ = 100;
  HWND hwnd = CreateWindowExW(exStyle, cls, text.c_str(), style, n.rect.left, n.rect.top,
                              n.rect.right - n.rect.left, n.rect.bottom - n.rect.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  creating_ = nullptr;
  if (!hwnd) return nullptr;
  windows_[hwnd] = &n;
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.font(c.font())), FALSE);
  return hwnd;
}

namespace {

DWORD formStyle(const Form& form, DWORD& exStyle) {
  exStyle = WS_EX_CONTROLPARENT;
  const BorderIcons icons = form.borderIcons();
  DWORD base = WS_CLIPCHILDREN | WS_CAPTION | ((icons & biSystemMenu) ? WS_SYSMENU : 0);
  DWORD boxes = ((icons & biMinimize) ? WS_MINIMIZEBOX : 0) |
                ((icons & biMaximize) ? WS_MAXIMIZEBOX : 0);
  switch (form.borderStyle()) {
    case BorderStyle::None: return WS_POPUP | WS_CLIPCHILDREN;
    case BorderStyle::Single: return base | boxes;
    case BorderStyle::Sizeable: return base | boxes | WS_THICKFRAME;
    case BorderStyle::Dialog: exStyle |= WS_EX_DLGMODALFRAME; return base;
    case BorderStyle::ToolWindow: exStyle |= WS_EX_TOOLWINDOW; return base;
    case BorderStyle::SizeToolWin: exStyle |= WS_EX_TOOLWINDOW; return base | WS_THICKFRAME;
  }
  return base;
}

}  // namespace

Native& Win32View::realize(Form& form) {
  if (Native* n = find(&form)) return *n;
  // Every other form is owned by the main form, as the class library's forms share one
  // owner: they stay above it and have no taskbar buttons of their own.
  HWND owner = nullptr;
  Form* main = app().mainForm();
  if (main && main != &form) owner = realize(*main).hwnd;

  Native& n = record(form, Kind::Form);
  n.menuClass = L"T" + widen(form.name());
  WNDCLASSEXW cls{sizeof cls};
  if (!GetClassInfoExW(instance_, n.menuClass.c_str(), &cls)) {
    cls = WNDCLASSEXW{sizeof cls};
    cls.style = CS_DBLCLKS;
    cls.lpfnWndProc = formProc;
    cls.hInstance = instance_;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hIcon = gdi_.icon("MAINICON", GetSystemMetrics(SM_CXICON));
    cls.hIconSm = gdi_.icon("MAINICON", GetSystemMetrics(SM_CXSMICON));
    cls.lpszClassName = n.menuClass.c_str();
    RegisterClassExW(&cls);
  }
  DWORD ex = 0;
  DWORD style = formStyle(form, ex);
  if (form.stayOnTop()) ex |= WS_EX_TOPMOST;
  // The client area gets the model's client size whatever the frame measures here.
  RECT r{0, 0, form.clientWidth(), form.clientHeight()};
  AdjustWindowRectEx(&r, style, FALSE, ex);
  creating_ = &n;
  n.hwnd = CreateWindowExW(ex, n.menuClass.c_str(), widen(form.caption()).c_str(), style,
                           form.left(), form.top(), r.right - r.left, r.bottom - r.top, owner,
                           nullptr, instance_, nullptr);
  creating_ = nullptr;
  n.client = n.hwnd;
  windows_[n.hwnd] = &n;
  createChildren(n);
  return n;
}

void Win32View::createChildren(Native& container) {
  for (Control* child : container.control->children()) createControl(container, *child);
}

void Win32View::createControl(Native& parent, Control& c) {
  Kind kind = kindOf(c);
  Native* existing = find(&c);
  Native& n = existing ? *existing : record(c, kind);
  if (!existing && parent.kind == Kind::ScrollBox && !isGraphic(kind) && !nearView(parent, c)) {
    n.deferred = true;
    n.rect = placeOf(c);
    if (deferred_.empty()) SetTimer(messageWnd_, kMaterializeTimer, 15, nullptr);
    deferred_.push_back(&c);
    return;
  }
  n.deferred = false;
  const HWND host = parent.client;
  const DWORD child = WS_CHILD | WS_VISIBLE;
  const std::wstring text = widen(c.text());
  switch (kind) {
    case Kind::Label:
    case Kind::SpeedButton:
    case Kind::Image:
    case Kind::Shape:
      n.rect = placeOf(c);
      return;  // drawn by the container
    case Kind::Panel:
    case Kind::GroupBox:
    case Kind::TabSheet:
      n.hwnd = n.client = createWindow(n, WS_EX_CONTROLPARENT, kBoxClass,
                                       child | WS_CLIPCHILDREN, host);
      if (kind == Kind::TabSheet) layoutSheets(parent);
      createChildren(n);
      return;
    case Kind::ScrollBox: {
      auto& box = static_cast<ScrollBox&>(c);
      n.hwnd = createWindow(n, WS_EX_CONTROLPARENT | (box.bordered() ? WS_EX_CLIENTEDGE : 0),
                            kBoxClass, child | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, host);
      // The children sit on a canvas as large as the scrolled range; scrolling moves the
      // canvas, one window, however many controls it carries.
      n.client = CreateWindowExW(WS_EX_CONTROLPARENT, kBoxClass, L"",
                                 child | WS_CLIPCHILDREN, 0, 0, 1, 1, n.hwnd, nullptr,
                                 instance_, nullptr);
      windows_[n.client] = &n;
      applyScroll(n);
      createChildren(n);
      return;
    }
    case Kind::Button: {
      auto& b = static_cast<Button&>(c);
      n.hwnd = createWindow(n, 0, L"BUTTON",
                            child | WS_TABSTOP | (b.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                            host, text);
      if (auto* bit = dynamic_cast<BitBtn*>(&c))
        if (HBITMAP glyph = gdi_.picture(bit->glyph()))
          SendMessageW(n.hwnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph));
      return;
    }
    case Kind::CheckBox:
      n.hwnd = createWindow(n, 0, L"BUTTON", child | WS_TABSTOP | BS_CHECKBOX, host, text);
      updateState(n);
      return;
    case Kind::Radio:
      n.hwnd = createWindow(n, 0, L"BUTTON", child | WS_TABSTOP | BS_RADIOBUTTON, host, text);
      updateState(n);
      return;
    case Kind::Edit:
    case Kind::Spin: {
      auto& e = static_cast<Edit&>(c);
      n.hwnd = createWindow(n, WS_EX_CLIENTEDGE, L"EDIT",
                            child | WS_TABSTOP | ES_AUTOHSCROLL | (e.readOnly() ? ES_READONLY : 0),
                            host, text);
      if (e.maxLength() > 0) SendMessageW(n.hwnd, EM_LIMITTEXT, e.maxLength(), 0);
      if (kind == Kind::Spin) {
        // The arrows sit inside the edit's width, as the class library's spin edit has them.
        n.updown = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                   child | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                   0, 0, 0, 0, host, nullptr, instance_, nullptr);
        windows_[n.updown] = &n;
        SendMessageW(n.updown, UDM_SETRANGE32, 0, 100);
        SendMessageW(n.updown, UDM_SETPOS32, 0, 50);
        SendMessageW(n.updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(n.hwnd), 0);
        if (!c.visible()) ShowWindow(n.updown, SW_HIDE);
        if (!c.enabled()) EnableWindow(n.updown, FALSE);
      }
      return;
    }
    case Kind::Memo: {
      auto& m = static_cast<Memo&>(c);
      DWORD style = child | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN |
                    WS_VSCROLL | (m.readOnly() ? ES_READONLY : 0);
      if (!m.wordWrap()) style |= ES_AUTOHSCROLL | WS_HSCROLL;
      n.hwnd = createWindow(n, WS_EX_CLIENTEDGE, L"EDIT", style, host, text);
      return;
    }
    case Kind::Combo: {
      auto& cb = static_cast<ComboBox&>(c);
      DWORD style = child | WS_TABSTOP | WS_VSCROLL;
      switch (cb.style()) {
        case ComboStyle::DropDown: style |= CBS_DROPDOWN | CBS_AUTOHSCROLL; break;
        case ComboStyle::Simple: style |= CBS_SIMPLE | CBS_AUTOHSCROLL; break;
        case ComboStyle::DropDownList: style |= CBS_DROPDOWNLIST; break;
        case ComboStyle::OwnerDrawFixed:
          style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
          break;
        case ComboStyle::OwnerDrawVariable:
          style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
          break;
      }
      n.hwnd = createWindow(n, 0, L"COMBOBOX", style, host);
      // The window's height includes its dropped list.
      int itemHeight = std::max(13, c.height() - 6);
      SetWindowPos(n.hwnd, nullptr, 0, 0, c.width(),
                   c.height() + itemHeight * std::max(1, cb.dropDownCount()) + 2,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      if (cb.dropDownWidth() > 0)
        SendMessageW(n.hwnd, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(cb.dropDownWidth()), 0);
      n.listFilled = false;
      fillCombo(n);
      return;
    }
    case Kind::ListBox: {
      auto& lb = static_cast<ListBox&>(c);
      n.hwnd = createWindow(n, WS_EX_CLIENTEDGE, L"LISTBOX",
                            child | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                                (lb.multiSelect() ? LBS_EXTENDEDSEL : 0),
                            host);
      fillList(n);
      return;
    }
    case Kind::ListView: {
      auto& lv = static_cast<ListView&>(c);
      n.hwnd = createWindow(n, WS_EX_CLIENTEDGE, WC_LISTVIEWW,
                            child | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS |
                                (lv.multiSelect() ? 0 : LVS_SINGLESEL),
                            host);
      SendMessageW(n.hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT,
                   LVS_EX_FULLROWSELECT);
      fillListView(n);
      return;
    }
    case Kind::Tree:
      n.hwnd = createWindow(n, WS_EX_CLIENTEDGE, WC_TREEVIEWW,
                            child | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS |
                                TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            host);
      fillTree(n);
      return;
    case Kind::PageControl:
      n.hwnd = n.client = createWindow(n, WS_EX_CONTROLPARENT, WC_TABCONTROLW,
                                       child | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, host);
      fillTabs(n);
      createChildren(n);
      layoutSheets(n);
      return;
    case Kind::StatusBar:
      n.hwnd = createWindow(n, 0, STATUSCLASSNAMEW, child | CCS_NORESIZE | CCS_NOPARENTALIGN,
                            host);
      fillStatus(n);
      return;
    case Kind::TrackBar: {
      auto& t = static_cast<TrackBar&>(c);
      n.hwnd = createWindow(n, 0, TRACKBAR_CLASSW, child | WS_TABSTOP | TBS_AUTOTICKS, host);
      SendMessageW(n.hwnd, TBM_SETRANGEMIN, FALSE, t.min());
      SendMessageW(n.hwnd, TBM_SETRANGEMAX, FALSE, t.max());
      SendMessageW(n.hwnd, TBM_SETPOS, TRUE, t.position());
      return;
    }
    case Kind::Form:
    case Kind::Other:
      n.rect = placeOf(c);
      return;
  }
}

// --- Windows made later -------------------------------------------------------------------
// A window costs about a millisecond under Wine, and the cheat panel's list holds some five
// hundred of them. Its form shows with the windows near the visible part of the list; the
// rest follow a few at a time while the program is idle (a timer's message comes after the
// user's input), and at once when scrolling brings them near.

bool Win32View::nearView(const Native& box, const Control& c) const {
  auto& sb = static_cast<const ScrollBox&>(*box.control);
  RECT r = placeOf(c);
  // The visible part only: what lies beyond it follows while the program idles.
  const int top = sb.vertPosition(), bottom = sb.vertPosition() + sb.clientHeight();
  return r.bottom >= top && r.top <= bottom;
}

void Win32View::materialize(const Component* component) {
  Native* n = find(component);
  if (!n || !n->deferred) return;
  Native* box = containerOf(*n->control);
  if (!box || !box->client) return;
  createControl(*box, *n->control);
  // Tab order follows the model's order: after the nearest earlier sibling with a window.
  const auto& kids = box->control->children();
  auto self = std::find(kids.begin(), kids.end(), n->control);
  HWND after = HWND_TOP;
  for (auto it = self; it != kids.begin();) {
    Native* prev = find(*--it);
    if (prev && prev->hwnd && !prev->deferred) {
      after = prev->updown ? prev->updown : prev->hwnd;
      break;
    }
  }
  if (n->hwnd) SetWindowPos(n->hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (n->updown) SetWindowPos(n->updown, n->hwnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32View::materializeNear(Native& box) {
  for (Control* child : box.control->children()) {
    Native* n = find(child);
    if (n && n->deferred && nearView(box, *child)) materialize(child);
  }
}

// The windows of every form are made once the program idles after its start, hidden, so that
// a form the user opens later shows without waiting for them.
void Win32View::prepareForms() {
  if (app().terminated()) return;
  for (Form* form : app().forms()) realize(*form);
}

void Win32View::materializeSome() {
  constexpr int kBatch = 12;
  for (int made = 0; made < kBatch && deferredNext_ < deferred_.size(); ++deferredNext_) {
    Native* n = find(deferred_[deferredNext_]);
    if (!n || !n->deferred) continue;
    materialize(deferred_[deferredNext_]);
    ++made;
  }
  if (deferredNext_ < deferred_.size()) return;
  deferred_.clear();
  deferredNext_ = 0;
  KillTimer(messageWnd_, kMaterializeTimer);
}

// --- Filling lists -----------------------------------------------------------------------

// A combo box's list is filled when it is first dropped or focused: the panel holds a score
// of vehicle lists of two hundred names each, and filling them all would double the time the
// panel takes to open. Until then a list that shows its selection holds that one item.
void Win32View::fillCombo(Native& n) {
  auto& cb = static_cast<ComboBox&>(*n.control);
  ++n.updating;
  SendMessageW(n.hwnd, CB_RESETCONTENT, 0, 0);
  if (n.listFilled || !cb.editable()) {
    const bool all = n.listFilled;
    if (all) {
      SendMessageW(n.hwnd, CB_INITSTORAGE, cb.itemCount(), cb.itemCount() * 16);
      for (const std::string& item : cb.items())
        SendMessageW(n.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
      SendMessageW(n.hwnd, CB_SETCURSEL, cb.itemIndex(), 0);
    } else if (cb.itemIndex() >= 0) {
      std::wstring item = widen(cb.items()[static_cast<std::size_t>(cb.itemIndex())]);
      SendMessageW(n.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
      SendMessageW(n.hwnd, CB_SETCURSEL, 0, 0);
    }
  }
  if (cb.editable()) SetWindowTextW(n.hwnd, widen(cb.text()).c_str());
  --n.updating;
}

void Win32View::fillList(Native& n) {
  auto& lb = static_cast<ListBox&>(*n.control);
  ++n.updating;
  SendMessageW(n.hwnd, WM_SETREDRAW, FALSE, 0);
  SendMessageW(n.hwnd, LB_RESETCONTENT, 0, 0);
  for (const std::string& item : lb.items())
    SendMessageW(n.hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
  SendMessageW(n.hwnd, WM_SETREDRAW, TRUE, 0);
  --n.updating;
  updateState(n);
}

void Win32View::fillListView(Native& n) {
  auto& lv = static_cast<ListView&>(*n.control);
  ++n.updating;
  SendMessageW(n.hwnd, WM_SETREDRAW, FALSE, 0);
  SendMessageW(n.hwnd, LVM_DELETEALLITEMS, 0, 0);
  while (SendMessageW(n.hwnd, LVM_DELETECOLUMN, 0, 0)) {
  }
  int col = 0;
  for (const ListColumn& column : lv.columns()) {
    std::wstring caption = widen(column.caption);
    LVCOLUMNW lc{};
    lc.mask = LVCF_TEXT | LVCF_WIDTH;
    lc.pszText = caption.data();
    lc.cx = column.width;
    SendMessageW(n.hwnd, LVM_INSERTCOLUMNW, col++, reinterpret_cast<LPARAM>(&lc));
  }
  for (int i = 0; i < lv.itemCount(); ++i) {
    const ListItem& item = lv.item(i);
    std::wstring caption = widen(item.caption);
    LVITEMW li{};
    li.mask = LVIF_TEXT | LVIF_STATE;
    li.iItem = i;
    li.pszText = caption.data();
    li.stateMask = LVIS_SELECTED;
    li.state = item.selected ? LVIS_SELECTED : 0;
    SendMessageW(n.hwnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&li));
    for (std::size_t s = 0; s < item.subItems.size(); ++s) {
      std::wstring text = widen(item.subItems[s]);
      LVITEMW si{};
      si.iSubItem = static_cast<int>(s) + 1;
      si.pszText = text.data();
      SendMessageW(n.hwnd, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&si));
    }
  }
  SendMessageW(n.hwnd, WM_SETREDRAW, TRUE, 0);
  --n.updating;
}

namespace {

void insertNodes(HWND tree, HTREEITEM parent, const std::vector<std::unique_ptr<TreeNode>>& nodes,
                 std::vector<std::pair<HTREEITEM, TreeNode*>>& expand, HTREEITEM& selected,
                 const TreeNode* focused) {
  for (const auto& node : nodes) {
    std::wstring text = widen(node->text);
    TVINSERTSTRUCTW ins{};
    ins.hParent = parent;
    ins.hInsertAfter = TVI_LAST;
    ins.item.mask = TVIF_TEXT | TVIF_PARAM;
    ins.item.pszText = text.data();
    ins.item.lParam = reinterpret_cast<LPARAM>(node.get());
    auto item = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
    if (node.get() == focused) selected = item;
    if (node->expanded()) expand.emplace_back(item, node.get());
    insertNodes(tree, item, node->children(), expand, selected, focused);
  }
}

}  // namespace

void Win32View::fillTree(Native& n) {
  auto& tree = static_cast<Tree&>(*n.control);
  ++n.updating;
  SendMessageW(n.hwnd, WM_SETREDRAW, FALSE, 0);
  SendMessageW(n.hwnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  std::vector<std::pair<HTREEITEM, TreeNode*>> expand;
  HTREEITEM selected = nullptr;
  insertNodes(n.hwnd, TVI_ROOT, tree.roots(), expand, selected, tree.focusedNode());
  for (auto& [item, node] : expand) SendMessageW(n.hwnd, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
  SendMessageW(n.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
  SendMessageW(n.hwnd, WM_SETREDRAW, TRUE, 0);
  --n.updating;
}

void Win32View::fillTabs(Native& n) {
  auto& pc = static_cast<PageControl&>(*n.control);
  ++n.updating;
  SendMessageW(n.hwnd, TCM_DELETEALLITEMS, 0, 0);
  int tab = 0;
  for (TabSheet* sheet : pc.pages()) {
    if (!sheet->tabVisible()) continue;
    std::wstring caption = widen(sheet->caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = caption.data();
    item.lParam = reinterpret_cast<LPARAM>(sheet);
    SendMessageW(n.hwnd, TCM_INSERTITEMW, tab, reinterpret_cast<LPARAM>(&item));
    if (sheet == pc.activePage()) SendMessageW(n.hwnd, TCM_SETCURSEL, tab, 0);
    ++tab;
  }
  --n.updating;
}

// The sheets fill the tab control's display area; only the active one shows.
void Win32View::layoutSheets(Native& n) {
  if (n.kind != Kind::PageControl || !n.hwnd) return;
  auto& pc = static_cast<PageControl&>(*n.control);
  RECT area;
  GetClientRect(n.hwnd, &area);
  SendMessageW(n.hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  for (TabSheet* sheet : pc.pages()) {
    Native* s = find(sheet);
    if (!s || !s->hwnd) continue;
    SetWindowPos(s->hwnd, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    s->rect = area;
    ShowWindow(s->hwnd, sheet == pc.activePage() && sheet->visible() ? SW_SHOWNA : SW_HIDE);
  }
}

void Win32View::fillStatus(Native& n) {
  auto& sb = static_cast<StatusBar&>(*n.control);
  int count = std::max<int>(1, static_cast<int>(sb.panels().size()));
  std::vector<int> edges(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) edges[static_cast<std::size_t>(i)] = i == count - 1 ? -1 : sb.width() * (i + 1) / count;
  SendMessageW(n.hwnd, SB_SETPARTS, count, reinterpret_cast<LPARAM>(edges.data()));
  if (sb.panels().empty()) {
    SendMessageW(n.hwnd, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(widen(sb.text()).c_str()));
  }
  for (std::size_t i = 0; i < sb.panels().size(); ++i)
    SendMessageW(n.hwnd, SB_SETTEXTW, i, reinterpret_cast<LPARAM>(widen(sb.panels()[i]).c_str()));
}

// The scroll bars and the canvas follow the model's ranges and positions.

// A scroll bar over `range` pixels with `page` of them visible; none when all fit.
static void setScrollBar(HWND hwnd, int bar, int range, int page, int position) {
  SCROLLINFO si{sizeof si};
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  bool needed = range > page;
  si.nMax = needed ? range - 1 : 0;
  si.nPage = needed ? static_cast<UINT>(page) : 0;
  si.nPos = needed ? position : 0;
  SetScrollInfo(hwnd, bar, &si, TRUE);
}

void Win32View::applyScroll(Native& n) {
  auto& box = static_cast<ScrollBox&>(*n.control);
  RECT client;
  GetClientRect(n.hwnd, &client);
  setScrollBar(n.hwnd, SB_VERT, box.vertRange(), box.clientHeight(), box.vertPosition());
  setScrollBar(n.hwnd, SB_HORZ, box.horzRange(), box.clientWidth(), box.horzPosition());
  GetClientRect(n.hwnd, &client);
  int w = std::max<int>(box.horzRange(), client.right);
  int h = std::max<int>(box.vertRange(), client.bottom);
  SetWindowPos(n.client, nullptr, -box.horzPosition(), -box.vertPosition(), w, h,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32View::setWindowText(Native& n, const std::string& text) {
  ++n.updating;
  SetWindowTextW(n.hwnd, widen(text).c_str());
  --n.updating;
}

}  // namespace ui::win32
