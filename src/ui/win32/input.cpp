// The user's mouse and keys, taken from the queue before they are dispatched, go into the
// model's user API. Native controls that report their own clicks (buttons, check boxes,
// edits, lists) do so through their notifications instead (windows.cpp).
//
// The model's userClick and userDblClick bundle a whole click (button down, click, button
// up). The window system delivers the press and the release apart, so where the press has
// already been reported the bundled call runs with that part's handler held back.
#include "ui/win32/kinds.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/win32/wstr.h"

namespace ui::win32 {

using plat::win32::widen;

namespace {

ShiftState shiftState() {
  ShiftState s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  return s;
}

bool hasPopup(const Control* c) {
  for (; c; c = c->parent())
    if (c->popupMenu()) return true;
  return false;
}

// Controls whose window reports the click itself.
bool clicksNatively(Kind k) { return kindView(k).reportsClicks(); }

bool innerTakes(const Native& n, HWND hwnd) {
  return hwnd != n.hwnd && kindView(n.kind).innerTakesInput(n, hwnd);
}

}  // namespace

Control* Win32View::graphicAt(Native& box, POINT pt) {
  const auto& kids = box.control->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {  // the last made lies on top
    Native* k = find(*it);
    if (k && isGraphic(k->kind) && (*it)->visible() && PtInRect(&k->rect, pt)) return *it;
  }
  return nullptr;
}

Control* Win32View::targetOf(const MSG& msg, Native& n) {
  if (!isContainer(n.kind) || msg.hwnd != n.client) return n.control;
  POINT pt{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  Control* graphic = graphicAt(n, pt);
  return graphic ? graphic : n.control;
}

bool Win32View::preTranslate(MSG& msg) {
  switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSELEAVE: {
      Native* n = owning(msg.hwnd);
      if (!n) {
        if (msg.message == WM_MOUSEMOVE) hover(nullptr, nullptr);
        return false;
      }
      return !innerTakes(*n, msg.hwnd) && mouse(msg, *n);
    }
    case WM_MOUSEWHEEL:
      return wheel(msg);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
      if (Native* n = owning(msg.hwnd)) return !innerTakes(*n, msg.hwnd) && keys(msg, *n);
      return false;
    default:
      return false;
  }
}

// --- Mouse -------------------------------------------------------------------------------

bool Win32View::mouse(MSG& msg, Native& n) {
  if (msg.message == WM_MOUSELEAVE) {
    mouseLeft(msg.hwnd);
    return false;
  }
  Control* target = targetOf(msg, n);
  const bool drawn = isContainer(n.kind) && msg.hwnd == n.client;  // graphic or container
  const ShiftState shift = shiftState();
  switch (msg.message) {
    case WM_MOUSEMOVE:
      hover(target, msg.hwnd);
      if (pressed_) {
        bool inside = target == pressed_;
        if (inside != pressedInside_) {
          pressedInside_ = inside;
          if (Native* p = find(pressed_)) invalidate(*p);
        }
      }
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      hideHint();
      if (!drawn) {
        if (!clicksNatively(n.kind)) target->userMouseDown(MouseButton::Left, shift | ssLeft);
        if (msg.message == WM_LBUTTONDOWN && find(target)) kindView(n.kind).pressed(*this, n, msg);
        return false;
      }
      SetCapture(msg.hwnd);
      pressed_ = target;
      pressedInside_ = true;
      doublePress_ = msg.message == WM_LBUTTONDBLCLK && kindOf(*target) != Kind::SpeedButton;
      if (doublePress_) {
        doubleClick(*target);
      } else {
        if (Native* p = find(target)) invalidate(*p);
        target->userMouseDown(MouseButton::Left, shift | ssLeft);
      }
      return true;
    case WM_LBUTTONUP:
      if (!drawn && !clicksNatively(n.kind)) {
        // The window takes the release first (a list reports the selection it made), then
        // OnMouseUp sees what it did.
        DispatchMessageW(&msg);
        if (find(target) == &n) kindView(n.kind).released(*this, n);
        if (find(target)) target->userMouseUp(MouseButton::Left, shift);
        return true;
      }
      if (!drawn || !pressed_) return false;
      {
        Control* p = std::exchange(pressed_, nullptr);
        ReleaseCapture();
        if (Native* pn = find(p)) invalidate(*pn);
        if (doublePress_ || target != p) {
          p->userMouseUp(MouseButton::Left, shift);
        } else {
          clickGraphic(*p);
        }
        doublePress_ = false;
      }
      return true;
    case WM_RBUTTONDOWN:
      hideHint();
      return drawn || hasPopup(target) || kindView(n.kind).holdsRightPress();
    case WM_RBUTTONUP:
      if (drawn || hasPopup(target) || kindView(n.kind).holdsRightPress()) {
        rightClick(n, *target, msg);
        return true;
      }
      target->userRightClick();
      return false;
    case WM_MBUTTONDOWN:
      target->userMouseDown(MouseButton::Middle, shift | ssMiddle);
      return false;
    case WM_MBUTTONUP:
      target->userMouseUp(MouseButton::Middle, shift);
      return false;
    default:
      return false;
  }
}

// The press was reported when it happened; the release completes the click.
void Win32View::clickGraphic(Control& c) {
  MouseEvent down = std::exchange(c.onMouseDown, nullptr);
  c.userClick();
  c.onMouseDown = std::move(down);
}

// The second press of a double click: the double click without a second click, then that
// press as the library reports it (with ssDouble).
void Win32View::doubleClick(Control& c) {
  NotifyEvent click = std::exchange(c.onClick, nullptr);
  MouseEvent down = std::exchange(c.onMouseDown, nullptr);
  MouseEvent up = std::exchange(c.onMouseUp, nullptr);
  c.userDblClick();
  c.onClick = std::move(click);
  c.onMouseDown = std::move(down);
  c.onMouseUp = std::move(up);
  c.userMouseDown(MouseButton::Left, ssLeft | ssDouble);
}

// A popup menu the user opens comes up where the mouse is.
void Win32View::rightClick(Native& n, Control& target, const MSG& msg) {
  popupAtCursor_ = true;
  if (&target != n.control || !kindView(n.kind).rightClicked(*this, n, msg))
    target.userRightClick();
  popupAtCursor_ = false;
}

void Win32View::hover(Control* target, HWND hwnd) {
  if (hwnd && hwnd != hoverHwnd_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&track);
  }
  hoverHwnd_ = hwnd;
  if (target == hover_) return;
  Control* old = std::exchange(hover_, target);
  hideHint();
  if (old) {
    old->userMouseLeave();
    if (Native* o = find(old); o && o->kind == Kind::SpeedButton) invalidate(*o);
  }
  if (target) {
    target->userMouseEnter();
    if (Native* t = find(target); t && t->kind == Kind::SpeedButton) invalidate(*t);
    if (target->showHint() && !target->hint().empty()) {
      hintFor_ = target;
      SetTimer(messageWnd_, kHintTimer, static_cast<UINT>(std::max(app().hintPause, 1)), nullptr);
    }
  }
}

void Win32View::mouseLeft(HWND hwnd) {
  if (hwnd != hoverHwnd_) return;  // already over another of the view's windows
  hover(nullptr, nullptr);
}

// --- Hints -------------------------------------------------------------------------------

void Win32View::showHint() {
  if (!hintFor_ || hintFor_ != hover_) return;
  std::string hint = hintFor_->hint();
  hint = hint.substr(0, hint.find('|'));  // "short|long": the short part
  std::wstring text = widen(hint);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.hwnd = messageWnd_;
  tool.lpszText = text.data();
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  POINT pt;
  GetCursorPos(&pt);
  SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(pt.x, pt.y + 20));
  if (app().hintColor != clInfoBk)
    SendMessageW(tooltip_, TTM_SETTIPBKCOLOR, Gdi::rgb(app().hintColor), 0);
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  hintShown_ = true;
  const UINT hide = app().hintHidePause > 0 ? static_cast<UINT>(app().hintHidePause)
                                            : 2500 + 60 * static_cast<UINT>(text.size());
  SetTimer(messageWnd_, kHintHideTimer, hide, nullptr);
}

void Win32View::hideHint() {
  KillTimer(messageWnd_, kHintTimer);
  KillTimer(messageWnd_, kHintHideTimer);
  hintFor_ = nullptr;
  if (!hintShown_) return;
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.hwnd = messageWnd_;
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  hintShown_ = false;
}

// --- Wheel and keys ----------------------------------------------------------------------

// The wheel belongs to the focused control, wherever the pointer is: the window system may
// hand it to the window under the pointer, which the player never chose (and a spin edit
// there would step). The first of the focused control and its parents up to the form that
// handles wheel events gets it, as the library passes the wheel up until it is handled; then
// the focused window itself, and no other. A window that holds the mouse (a dropped list)
// keeps its wheel.
bool Win32View::wheel(MSG& msg) {
  HWND focus = GetFocus();
  Native* focused = owning(focus);
  if (!GetCapture() && owning(msg.hwnd) != focused) {
    if (!focused) return true;
    msg.hwnd = focus;
  }
  if (!focused) return false;
  const int delta = GET_WHEEL_DELTA_WPARAM(msg.wParam);
  const ShiftState shift = shiftState();
  for (Control* c = focused->control; c; c = c->parent()) {
    if (c->onMouseWheel) {
      c->userMouseWheel(delta, shift);
      break;
    }
  }
  return false;
}

bool Win32View::keys(MSG& msg, Native& n) {
  Control& target = *n.control;
  const ShiftState shift = shiftState();
  const int key = static_cast<int>(msg.wParam);
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      hideHint();
      target.userKeyDown(key, shift);
      if (kindView(n.kind).ownsKey(n, key, shift)) return true;
      Form& form = target.form();
      // Tab goes where the model's tab order goes; a window that wants the key itself (a
      // memo) keeps it. A field the key comes to shows its whole text selected, as the
      // window system's dialogs select it.
      if (key == VK_TAB && !(shift & (ssCtrl | ssAlt))) {
        const LRESULT wants =
            SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
        if (wants & (DLGC_WANTTAB | DLGC_WANTMESSAGE)) return false;
        form.userTab((shift & ssShift) != 0);
        syncFocus(false);
        HWND focus = GetFocus();
        if (focus && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
          SendMessageW(focus, EM_SETSEL, 0, -1);
        return true;
      }
      if ((key == VK_RETURN || key == VK_ESCAPE) && !(shift & (ssCtrl | ssAlt))) {
        if (n.kind == Kind::Memo && key == VK_RETURN) return false;
        if (n.kind == Kind::Combo && SendMessageW(n.hwnd, CB_GETDROPPEDSTATE, 0, 0)) return false;
        if (key == VK_RETURN && n.kind == Kind::Button) {
          target.userClick();
          return true;
        }
        // The form's default (Enter) or cancel (Escape) button.
        for (Component* comp : form.components()) {
          auto* b = dynamic_cast<Button*>(comp);
          if (!b || !b->showing() || !(key == VK_RETURN ? b->isDefault : b->isCancel)) continue;
          b->userClick();
          return true;
        }
      }
      return false;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
      target.userKeyUp(key, shift);
      return false;
    case WM_CHAR: {
      if (msg.wParam >= 0xD800 && msg.wParam <= 0xDFFF) return false;  // half of a pair
      // A key filter swallows the character or puts another in its place.
      const char32_t passed = target.userKeyPress(static_cast<char32_t>(msg.wParam));
      if (passed == 0) return true;
      if (n.kind == Kind::Tree) {  // the model's incremental search, not the window's own
        static_cast<Tree&>(target).userSearchKey(passed);
        return true;
      }
      if (passed <= 0xFFFF && (passed < 0xD800 || passed > 0xDFFF)) msg.wParam = passed;
      return false;
    }
    default:
      return false;
  }
}

// --- Focus -------------------------------------------------------------------------------

void Win32View::syncFocus(bool askFocus) {
  HWND focus = askFocus ? GetFocus() : lastFocus_;
  if (focus != lastFocus_) {
    lastFocus_ = focus;
    Native* n = owning(focus);
    if (n && n->kind != Kind::Form && n->control->form().activeControl() != n->control)
      n->control->userFocus();
    // The window system gives an activated form's own window the focus (back from a message
    // box, a click on another form): the control the model focuses there takes it again, as
    // the class library's forms give it back.
    if (n && n->kind == Kind::Form && n->control == app().activeForm()) lastActive_ = nullptr;
  }
  // Code moved the model's focus: the window follows.
  Form* form = app().activeForm();
  Control* active = form ? form->activeControl() : nullptr;
  if (active == lastActive_) return;
  lastActive_ = active;
  Native* n = find(active);
  if (!n) return;
  HWND target = n->kind == Kind::ScrollBox ? n->client : n->hwnd;
  // A window that is part of the control (a tree's caption editor, a combo box's edit) holds
  // the control's focus too; a control inside it (a spin edit in a scroll box) does not.
  if (target && GetFocus() != target && owning(GetFocus()) != n && IsWindowVisible(target) &&
      IsWindowEnabled(target)) {
    SetFocus(target);
    lastFocus_ = GetFocus();
  }
}

}  // namespace ui::win32
