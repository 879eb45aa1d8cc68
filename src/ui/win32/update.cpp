// Model changes become window updates.
#include "ui/win32/kinds.h"

#include <algorithm>
#include <chrono>

#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"

namespace ui::win32 {


void Win32View::changed(Component& component, Change what) {
  if (auto* tray = dynamic_cast<TrayIcon*>(&component)) return updateTray(*tray);
  Native* n = find(&component);
  if (!n) return adoptAdded(component);
  // Not made yet: its window takes the whole state when it is created.
  if (n->deferred) return;
  update(*n, what);
}

// A control added to a form whose windows are made (the about box makes its language's
// labels anew at every switch) gets its window, or its place on its container, and shows.
// Before that, the form's windows take every control when they are made.
void Win32View::adoptAdded(Component& component) {
  auto* control = dynamic_cast<Control*>(&component);
  if (!control || !control->parent()) return;
  Native* parent = find(control->parent());
  if (!parent || parent->deferred || !parent->client) return;
  createControl(*parent, *control);
  if (Native* n = find(control); n && isGraphic(n->kind)) invalidate(*n);
}

void Win32View::formShown(Form& form, bool shown) {
  if (!shown) {
    if (Native* n = find(&form)) {
      if (hintFor_ && &hintFor_->form() == &form) hideHint();
      ShowWindow(n->hwnd, SW_HIDE);
    }
    return;
  }
  const Clock::time_point started = handling_ > 0 ? takenAt_ : Clock::now();
  Native& n = realize(form);
  // Shown while a box of the program is open: it takes nothing until the box has closed. A
  // form shown modal is that box.
  if (app().modalForm() != &form) plat::win32::DisabledUnderBox::shown(n.hwnd);
  ShowWindow(n.hwnd, IsIconic(n.hwnd)    ? SW_RESTORE
                    : form.maximized() ? SW_SHOWMAXIMIZED
                                       : SW_SHOW);
  if (!n.shownBefore) {
    n.shownBefore = true;
    UpdateWindow(n.hwnd);
    timedForm_ = n.hwnd;
    timedSince_ = started;
  }
}

void Win32View::messageTaken() {
  ++handling_;
  takenAt_ = Clock::now();
}

void Win32View::messageDone(bool askFocus) {
  if (handling_ > 0) --handling_;
  syncFocus(askFocus);
  if (timedForm_) endShowTiming();
}

// Painting comes after every other message but timers, so the timing ends at the first
// message after which no window of the thread waits for its paint.
void Win32View::endShowTiming() {
  if (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) return;
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - timedSince_);
  SetPropW(timedForm_, kShowTimeProp, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(ms.count() + 1)));
  timedForm_ = nullptr;
}

void Win32View::bringToFront(Form& form) {
  Native* n = find(&form);
  if (!n || activating_) return;  // the window system activated it itself
  activating_ = true;
  SetForegroundWindow(n->hwnd);
  SetActiveWindow(n->hwnd);
  activating_ = false;
}

void Win32View::invalidate(Native& n) {
  if (isGraphic(n.kind)) {
    Native* box = containerOf(*n.control);
    if (!box || !box->client) return;
    InvalidateRect(box->client, &n.rect, FALSE);
    return;
  }
  if (n.hwnd) InvalidateRect(n.hwnd, nullptr, TRUE);
  if (n.client && n.client != n.hwnd) InvalidateRect(n.client, nullptr, TRUE);
}

// A graphic control's old and new places both need painting.
void Win32View::regraph(Native& n) {
  invalidate(n);
  n.rect = placeOf(*n.control);
  invalidate(n);
}

// Each kind of control follows its own properties (kinds.h); colour and hint are the same
// for all.
void Win32View::update(Native& n, Change what) {
  const KindView& kind = kindView(n.kind);
  switch (what) {
    case Change::Text: kind.text(*this, n); return refont(n);
    case Change::Bounds: return updateBounds(n);
    case Change::Font: return kind.font(*this, n);
    case Change::Color: return invalidate(n);
    case Change::Enabled: return kind.enabled(*this, n);
    case Change::Visible: return kind.visible(*this, n);
    case Change::Hint:
      if (hintFor_ == n.control) hideHint();
      return;
    case Change::State: return updateState(n);
    case Change::Items: kind.items(*this, n); return refont(n);
    case Change::Other: kind.other(*this, n); return refont(n);
    case Change::Paint: return kind.paintChanged(*this, n);
  }
}

HFONT Win32View::fontOf(const Native& n) {
  return gdi_.font(n.control->font(), kindView(n.kind).script(*n.control));
}

// A window whose texts changed language takes the variant of its font that they need.
void Win32View::refont(Native& n) {
  if (isGraphic(n.kind) || isContainer(n.kind) || !n.hwnd) return;
  if (reinterpret_cast<HFONT>(SendMessageW(n.hwnd, WM_GETFONT, 0, 0)) != fontOf(n))
    kindView(n.kind).font(*this, n);
}

// A scroll box's children move by the hundred each time it scrolls, before the box reports
// its new position; their places are settled once the position is known (or, for a control
// that code moved, when the queue is next read).
void Win32View::updateBounds(Native& n) {
  const Control& c = *n.control;
  if (dynamic_cast<const ScrollBox*>(c.parent())) {
    pendingBounds_.push_back(&c);
    if (!flushPosted_) {
      flushPosted_ = true;
      PostMessageW(messageWnd_, kMsgFlush, 0, 0);
    }
    return;
  }
  kindView(n.kind).bounds(*this, n);
}

// A form's window takes the model's place and client size in its own frame's measures.
void Win32View::moveForm(Native& n) {
  if (movingForm_) return;  // the user moved it
  auto& form = static_cast<Form&>(*n.control);
  RECT client{0, 0, form.clientWidth(), form.clientHeight()};
  AdjustWindowRectEx(&client, static_cast<DWORD>(GetWindowLongPtrW(n.hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(n.hwnd, GWL_EXSTYLE)));
  movingForm_ = true;
  SetWindowPos(n.hwnd, nullptr, form.left(), form.top(), client.right - client.left,
               client.bottom - client.top, SWP_NOZORDER | SWP_NOACTIVATE);
  movingForm_ = false;
}

void Win32View::flushBounds() {
  flushPosted_ = false;
  std::vector<const Component*> pending;
  pending.swap(pendingBounds_);
  std::sort(pending.begin(), pending.end());
  pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
  for (const Component* c : pending) {
    Native* n = find(c);
    if (!n) continue;
    if (isGraphic(n->kind)) {
      RECT place = placeOf(*n->control);
      if (!EqualRect(&n->rect, &place)) regraph(*n);
      continue;
    }
    RECT r = placeOf(*n->control);
    if (EqualRect(&r, &n->rect)) continue;
    n->rect = r;
    const bool ownHeight = kindView(n->kind).ownHeight();
    if (n->hwnd)
      SetWindowPos(n->hwnd, nullptr, r.left, r.top, r.right - r.left,
                   ownHeight ? 0 : r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | (ownHeight ? SWP_NOSIZE : 0));
    if (n->updown) reattachUpDown(*n);
  }
}

void Win32View::updateState(Native& n) {
  ++n.updating;
  kindView(n.kind).state(*this, n);
  --n.updating;
}

}  // namespace ui::win32
