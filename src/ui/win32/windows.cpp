// Window procedures: forms and containers paint their graphic controls and pass their
// children's notifications into the model.
#include "ui/win32/kinds.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"

namespace ui::win32 {


namespace {

Win32View* theView = nullptr;  // one view per process: the window procedures find it here

}  // namespace

void setCurrentView(Win32View* view) { theView = view; }

// Every window procedure of the view runs its body through the one guard (ui/guard.h): what
// the program throws ends that message, shows in the error box and never crosses into the
// window system's own code.
LRESULT guardedProc(HWND hwnd, UINT msg, const std::function<LRESULT()>& body) {
  LRESULT result = 0;
  if (runGuarded([&] { result = body(); })) return result;
  // A paint that failed is over all the same: asked again, it would fail again at once.
  if (msg == WM_PAINT) ValidateRect(hwnd, nullptr);
  return 0;
}

// The window procedures of forms and scroll boxes: a window the view knows takes `handler`,
// a child of one the view's child messages, anything else the default.
template <LRESULT (Win32View::*handler)(Native&, HWND, UINT, WPARAM, LPARAM)>
LRESULT Win32View::dispatchTo(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return guardedProc(hwnd, msg, [&] {
    if (Win32View* view = theView) {
      if (Native* n = view->fromHwnd(hwnd)) return (view->*handler)(*n, hwnd, msg, wp, lp);
      LRESULT result = 0;
      if (view->childMessage(hwnd, msg, wp, lp, result)) return result;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
  });
}

LRESULT CALLBACK Win32View::formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return dispatchTo<&Win32View::formMessage>(hwnd, msg, wp, lp);
}

LRESULT CALLBACK Win32View::boxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return dispatchTo<&Win32View::boxMessage>(hwnd, msg, wp, lp);
}

LRESULT CALLBACK Win32View::messageProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return guardedProc(hwnd, msg, [&] { return hiddenMessage(hwnd, msg, wp, lp); });
}

LRESULT Win32View::hiddenMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* view = reinterpret_cast<Win32View*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!view) return DefWindowProcW(hwnd, msg, wp, lp);
  switch (msg) {
    case WM_TIMER:
      if (wp == kMaterializeTimer) {
        view->materializeSome();
        return 0;
      }
      if (wp == kPrepareTimer) {
        KillTimer(hwnd, wp);
        view->prepareForms();
        return 0;
      }
      KillTimer(hwnd, wp);
      if (wp == kHintTimer) view->showHint();
      else view->hideHint();
      return 0;
    case kMsgTray:
      view->trayMessage(wp, lp);
      return 0;
    case kMsgFlush:
      view->flushBounds();
      return 0;
    case kMsgListSettled: {
      const auto combo = reinterpret_cast<HWND>(lp);
      if (Native* c = view->fromHwnd(combo); c && c->kind == Kind::Combo) comboListSettled(*view, *c);
      return 0;
    }
    default:
      if (msg == view->taskbarCreated_ && msg != 0) {
        view->readdTrays();
        return 0;
      }
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

// --- Forms -------------------------------------------------------------------------------

LRESULT Win32View::formMessage(Native& n, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto& form = static_cast<Form&>(*n.control);
  switch (msg) {
    case WM_CLOSE:
      form.userClose();
      return 0;
    case WM_ACTIVATE:
      // The window system activated it (a click, Alt+Tab, the user back from another
      // program); an activation the model asked for was heard there already.
      if (LOWORD(wp) != WA_INACTIVE && !activating_ && form.visible()) {
        activating_ = true;
        form.userActivate(static_cast<std::uintptr_t>(wp));
        activating_ = false;
      }
      break;
    case WM_WINDOWPOSCHANGED: {
      // The user moved or sized the window: the model keeps its place (the settings file
      // stores it), in its own frame measures.
      if (movingForm_ || IsIconic(hwnd) || !IsWindowVisible(hwnd)) break;
      // Maximised, the model keeps the bounds the window comes back to.
      form.setMaximized(IsZoomed(hwnd) != 0);
      if (form.maximized()) break;
      RECT window, client;
      GetWindowRect(hwnd, &window);
      GetClientRect(hwnd, &client);
      movingForm_ = true;
      form.setBounds(window.left, window.top, client.right + form.frameWidth(),
                     client.bottom + form.frameHeight());
      movingForm_ = false;
      break;
    }
    case WM_DROPFILES: {
      auto drop = reinterpret_cast<HDROP>(wp);
      std::vector<std::string> files;
      const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
      for (UINT i = 0; i < count; ++i) {
        std::wstring name(DragQueryFileW(drop, i, nullptr, 0), L'\0');
        DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size() + 1));
        files.push_back(plat::win32::narrow(name.c_str()));
      }
      DragFinish(drop);
      form.userDropFiles(files);
      return 0;
    }
    case WM_PAINT: {
      LRESULT painted = boxMessage(n, hwnd, msg, wp, lp);
      if (form.onPaint) runGuarded([&form] { form.onPaint(form); });
      return painted;
    }
    default:
      break;
  }
  return boxMessage(n, hwnd, msg, wp, lp);
}

void Win32View::restoreTopMosts() {
  for (Form* form : app().forms()) {
    if (!form->stayOnTop() || !form->visible()) continue;
    if (Native* n = find(form))
      SetWindowPos(n->hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// --- Containers --------------------------------------------------------------------------

LRESULT Win32View::boxMessage(Native& n, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  if (childMessage(hwnd, msg, wp, lp, result)) return result;
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers everything
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      const RECT& area = ps.rcPaint;
      if (area.right > area.left && area.bottom > area.top) {
        if (hwnd != n.client) {  // a scroll box's frame around its canvas
          FillRect(dc, &area, gdi_.brush(n.control->color()));
        } else {
          // Drawn off screen first: a hovered label repaints without flicker.
          plat::win32::MemoryDC mem(dc);
          plat::win32::GdiObject bits(
              CreateCompatibleBitmap(dc, area.right - area.left, area.bottom - area.top));
          plat::win32::SelectObjectScope selected(mem.get(), bits.get());
          SetViewportOrgEx(mem.get(), -area.left, -area.top, nullptr);
          paintBox(n, mem.get(), area);
          SetViewportOrgEx(mem.get(), 0, 0, nullptr);
          BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 mem.get(), 0, 0, SRCCOPY);
        }
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (n.kind == Kind::ScrollBox && hwnd == n.hwnd && lp == 0) {
        scrolled(n, msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wp));
        return 0;
      }
      break;
    case WM_SIZE:
      if (n.kind == Kind::ScrollBox && hwnd == n.hwnd) applyScroll(n);
      break;
    case WM_GETDLGCODE:
      if (n.kind == Kind::ScrollBox) return DLGC_WANTARROWS;
      break;
    case WM_MOUSEWHEEL:
      return 0;  // the model decides what the wheel does (the message loop hands it over)
    case WM_MOUSELEAVE:
      // Also where a loop of the window system's own (a message box, a folder dialog) took
      // it from the queue: the label under the pointer when the box opened hears it go.
      mouseLeft(hwnd);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

// Notifications every container passes on for its child windows.
bool Win32View::childMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  (void)hwnd;
  switch (msg) {
    case WM_COMMAND:
      if (lp) {
        Native* c = owning(reinterpret_cast<HWND>(lp));
        if (c && !c->updating) kindView(c->kind).command(*this, *c, HIWORD(wp));
        result = 0;
        return true;
      }
      return false;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lp);
      Native* c = owning(header->hwndFrom);
      if (!c || (c->updating && !kindView(c->kind).notifiesWhileUpdating())) return false;
      result = kindView(c->kind).notify(*this, *c, *header);
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      result = controlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
      return result != 0;
    case WM_DRAWITEM:
      drawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
      result = TRUE;
      return true;
    case WM_MEASUREITEM:
      measureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lp));
      result = TRUE;
      return true;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lp) {
        Native* c = owning(reinterpret_cast<HWND>(lp));
        if (c && !c->updating) kindView(c->kind).scrolled(*this, *c);
        result = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

void Win32View::scrolled(Native& n, int bar, WORD code) {
  auto& box = static_cast<ScrollBox&>(*n.control);
  SCROLLINFO si{sizeof si};
  si.fMask = SIF_ALL;
  GetScrollInfo(n.hwnd, bar, &si);
  const int line = 8;  // the class library's scroll bar increment
  const int page = static_cast<int>(si.nPage);
  int pos = si.nPos;
  switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    case SB_TOP: pos = si.nMin; break;
    case SB_BOTTOM: pos = si.nMax; break;
    default: return;
  }
  if (bar == SB_VERT) {
    box.userScroll(pos);
  } else if (box.acceptsInput()) {
    box.setHorzPosition(pos);  // the model has no user call for the horizontal bar
  }
}

}  // namespace ui::win32
