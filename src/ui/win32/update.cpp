// Model changes become window updates.
#include "ui/win32/view.h"

#include <algorithm>
#include <chrono>

#include "platform/win32/wstr.h"

namespace ui::win32 {

using plat::win32::widen;

void Win32View::changed(Component& component, Change what) {
  if (auto* tray = dynamic_cast<TrayIcon*>(&component)) return updateTray(*tray);
  Native* n = find(&component);
  // Not made yet: its window takes the whole state when it is created.
  if (!n || n->deferred) return;
  update(*n, what);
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
  ShowWindow(n.hwnd, IsIconic(n.hwnd) ? SW_RESTORE : SW_SHOW);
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

void Win32View::messageDone() {
  if (handling_ > 0) --handling_;
  syncFocus();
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

void Win32View::update(Native& n, Change what) {
  Control& c = *n.control;
  switch (what) {
    case Change::Text:
      if (isGraphic(n.kind)) {
        regraph(n);
      } else if (n.kind == Kind::Combo) {
        auto& cb = static_cast<ComboBox&>(c);
        if (cb.editable()) {
          wchar_t current[512] = {};
          GetWindowTextW(n.hwnd, current, 512);
          if (widen(cb.text()) != current) setWindowText(n, cb.text());
        }
      } else if (n.kind == Kind::StatusBar) {
        fillStatus(n);
      } else if (n.kind == Kind::Edit || n.kind == Kind::Spin || n.kind == Kind::Memo) {
        // The user's own typing comes back as the same text: leave the caret where it is.
        int len = GetWindowTextLengthW(n.hwnd);
        std::wstring current(static_cast<std::size_t>(len) + 1, L'\0');
        GetWindowTextW(n.hwnd, current.data(), len + 1);
        current.resize(static_cast<std::size_t>(len));
        if (widen(c.text()) != current) setWindowText(n, c.text());
      } else if (n.kind == Kind::TabSheet) {
        if (Native* pc = containerOf(c)) fillTabs(*pc);
      } else if (n.hwnd) {
        setWindowText(n, c.text());
        if (isContainer(n.kind)) invalidate(n);
      }
      return;
    case Change::Bounds:
      return updateBounds(n);
    case Change::Font:
      if (n.hwnd && !isContainer(n.kind))
        SendMessageW(n.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.font(c.font())), TRUE);
      if (isGraphic(n.kind)) regraph(n);
      else invalidate(n);
      return;
    case Change::Color:
      invalidate(n);
      return;
    case Change::Enabled:
      if (n.hwnd && n.kind != Kind::Form) EnableWindow(n.hwnd, c.enabled());
      if (n.updown) EnableWindow(n.updown, c.enabled());
      invalidate(n);
      return;
    case Change::Visible:
      if (n.kind == Kind::Form) return;  // formShown
      if (n.kind == Kind::TabSheet) {
        if (Native* pc = containerOf(c)) fillTabs(*pc), layoutSheets(*pc);
        return;
      }
      if (n.hwnd) ShowWindow(n.hwnd, c.visible() ? SW_SHOWNA : SW_HIDE);
      if (n.updown) ShowWindow(n.updown, c.visible() ? SW_SHOWNA : SW_HIDE);
      invalidate(n);
      return;
    case Change::Hint:
      if (hintFor_ == &c) hideHint();
      return;
    case Change::State:
      return updateState(n);
    case Change::Items:
      switch (n.kind) {
        case Kind::Combo:
          n.listFilled = GetFocus() == n.hwnd || (n.hwnd && GetParent(GetFocus()) == n.hwnd);
          fillCombo(n);
          break;
        case Kind::ListBox: fillList(n); break;
        case Kind::ListView: fillListView(n); break;
        case Kind::Tree: fillTree(n); break;
        case Kind::StatusBar: fillStatus(n); break;
        default: break;
      }
      return;
    case Change::Other:
      switch (n.kind) {
        case Kind::ScrollBox: {
          auto& box = static_cast<ScrollBox&>(c);
          LONG_PTR ex = GetWindowLongPtrW(n.hwnd, GWL_EXSTYLE);
          LONG_PTR want = box.bordered() ? (ex | WS_EX_CLIENTEDGE) : (ex & ~WS_EX_CLIENTEDGE);
          if (want != ex) {
            SetWindowLongPtrW(n.hwnd, GWL_EXSTYLE, want);
            SetWindowPos(n.hwnd, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
          }
          applyScroll(n);
          break;
        }
        case Kind::Form: {
          auto& form = static_cast<Form&>(c);
          SetWindowPos(n.hwnd, form.stayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
          break;
        }
        case Kind::TrackBar: {
          auto& t = static_cast<TrackBar&>(c);
          SendMessageW(n.hwnd, TBM_SETRANGEMIN, FALSE, t.min());
          SendMessageW(n.hwnd, TBM_SETRANGEMAX, TRUE, t.max());
          break;
        }
        case Kind::Combo:
          SendMessageW(n.hwnd, CB_SETDROPPEDWIDTH,
                       static_cast<WPARAM>(static_cast<ComboBox&>(c).dropDownWidth()), 0);
          invalidate(n);
          break;
        case Kind::Edit:
        case Kind::Spin:
        case Kind::Memo:
          break;
        default:
          if (isGraphic(n.kind)) regraph(n);
          else invalidate(n);
          break;
      }
      return;
  }
}

// A scroll box's children move by the hundred each time it scrolls, before the box reports
// its new position; their places are settled once the position is known (or, for a control
// that code moved, when the queue is next read).
void Win32View::updateBounds(Native& n) {
  Control& c = *n.control;
  if (n.kind == Kind::Form) {
    if (movingForm_) return;  // the user moved it
    auto& form = static_cast<Form&>(c);
    RECT client{0, 0, form.clientWidth(), form.clientHeight()};
    AdjustWindowRectEx(&client, static_cast<DWORD>(GetWindowLongPtrW(n.hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(n.hwnd, GWL_EXSTYLE)));
    movingForm_ = true;
    SetWindowPos(n.hwnd, nullptr, form.left(), form.top(), client.right - client.left,
                 client.bottom - client.top, SWP_NOZORDER | SWP_NOACTIVATE);
    movingForm_ = false;
    return;
  }
  if (dynamic_cast<const ScrollBox*>(c.parent())) {
    pendingBounds_.push_back(&c);
    if (!flushPosted_) {
      flushPosted_ = true;
      PostMessageW(messageWnd_, kMsgFlush, 0, 0);
    }
    return;
  }
  if (isGraphic(n.kind)) return regraph(n);
  RECT r = placeOf(c);
  if (EqualRect(&r, &n.rect)) return;
  n.rect = r;
  if (!n.hwnd) return;
  int h = r.bottom - r.top;
  if (n.kind == Kind::Combo) {
    RECT now;
    GetWindowRect(n.hwnd, &now);
    h = std::max<int>(h, now.bottom - now.top);  // keeps the dropped list's room
  }
  SetWindowPos(n.hwnd, nullptr, r.left, r.top, r.right - r.left, h, SWP_NOZORDER | SWP_NOACTIVATE);
  if (n.updown) SendMessageW(n.updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(n.hwnd), 0);
  if (n.kind == Kind::ScrollBox) applyScroll(n);
  if (n.kind == Kind::PageControl) layoutSheets(n);
  if (n.kind == Kind::StatusBar) fillStatus(n);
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
    if (n->hwnd)
      SetWindowPos(n->hwnd, nullptr, r.left, r.top, r.right - r.left,
                   n->kind == Kind::Combo ? 0 : r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | (n->kind == Kind::Combo ? SWP_NOSIZE : 0));
    if (n->updown) SendMessageW(n->updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(n->hwnd), 0);
  }
}

void Win32View::updateState(Native& n) {
  Control& c = *n.control;
  ++n.updating;
  switch (n.kind) {
    case Kind::CheckBox:
      SendMessageW(n.hwnd, BM_SETCHECK, static_cast<CheckBox&>(c).checked() ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case Kind::Radio:
      SendMessageW(n.hwnd, BM_SETCHECK, static_cast<RadioButton&>(c).checked() ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case Kind::Combo: {
      auto& cb = static_cast<ComboBox&>(c);
      if (n.listFilled) {
        if (SendMessageW(n.hwnd, CB_GETCURSEL, 0, 0) != cb.itemIndex())
          SendMessageW(n.hwnd, CB_SETCURSEL, cb.itemIndex(), 0);
        if (cb.editable() && cb.itemIndex() < 0) {
          --n.updating;
          update(n, Change::Text);
          ++n.updating;
        }
      } else {
        fillCombo(n);
      }
      break;
    }
    case Kind::ListBox: {
      auto& lb = static_cast<ListBox&>(c);
      if (lb.multiSelect()) {
        for (int i = 0; i < lb.itemCount(); ++i) SendMessageW(n.hwnd, LB_SETSEL, lb.selected(i), i);
      } else {
        SendMessageW(n.hwnd, LB_SETCURSEL, lb.itemIndex(), 0);
      }
      break;
    }
    case Kind::ListView: {
      auto& lv = static_cast<ListView&>(c);
      for (int i = 0; i < lv.itemCount(); ++i) {
        LVITEMW li{};
        li.stateMask = LVIS_SELECTED;
        li.state = lv.item(i).selected ? LVIS_SELECTED : 0;
        SendMessageW(n.hwnd, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&li));
      }
      break;
    }
    case Kind::Tree: {
      auto& tree = static_cast<Tree&>(c);
      for (HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessageW(n.hwnd, TVM_GETNEXTITEM, TVGN_ROOT, 0));
           item;) {
        TVITEMW tv{};
        tv.mask = TVIF_PARAM;
        tv.hItem = item;
        SendMessageW(n.hwnd, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
        if (reinterpret_cast<TreeNode*>(tv.lParam) == tree.focusedNode()) {
          SendMessageW(n.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
          break;
        }
        // Depth first through the native items.
        HTREEITEM next = reinterpret_cast<HTREEITEM>(SendMessageW(n.hwnd, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
        while (!next && item) {
          next = reinterpret_cast<HTREEITEM>(SendMessageW(n.hwnd, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
          if (!next) item = reinterpret_cast<HTREEITEM>(SendMessageW(n.hwnd, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)));
        }
        item = next;
      }
      break;
    }
    case Kind::ScrollBox:
      flushBounds();
      applyScroll(n);
      materializeNear(n);
      break;
    case Kind::PageControl:
      fillTabs(n);
      layoutSheets(n);
      break;
    case Kind::TrackBar:
      SendMessageW(n.hwnd, TBM_SETPOS, TRUE, static_cast<TrackBar&>(c).position());
      break;
    default:
      invalidate(n);
      break;
  }
  --n.updating;
}

}  // namespace ui::win32
