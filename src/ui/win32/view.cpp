// The view's records and the creation of the windows of a form.
#include "ui/win32/kinds.h"

#include <algorithm>

#include "platform/win32/wstr.h"

namespace ui::win32 {

using plat::win32::narrow;
using plat::win32::widen;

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
  registerWindow(hwnd, n);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(n)), FALSE);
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
  if (form.onDropFiles) DragAcceptFiles(n.hwnd, TRUE);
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
  kindView(kind).create(*this, parent, n);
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
