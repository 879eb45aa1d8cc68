// Tray icons (Shell_NotifyIconW, calling back the view's hidden window) and popup menus.
#include <utility>

#include "platform/win32/wstr.h"
#include "ui/win32/view.h"

namespace ui::win32 {

using plat::win32::widen;

// Keeps two maps in step: trayIds_ from icon to shell id and trays_ from id back to icon; a hidden
// icon leaves the shell and both maps, a shown one is added the first time and modified after.
void Win32View::updateTray(TrayIcon& tray) {
  auto it = trayIds_.find(&tray);
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = messageWnd_;
  if (!tray.visible()) {
    if (it == trayIds_.end()) return;
    data.uID = it->second;
    Shell_NotifyIconW(NIM_DELETE, &data);
    trays_.erase(it->second);
    trayIds_.erase(it);
    return;
  }
  const bool added = it != trayIds_.end();
  // A known icon keeps its id so that NIM_MODIFY finds the shell's entry; a new one takes the next
  // id.
  UINT id = added ? it->second : nextTrayId_++;
  data.uID = id;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kMsgTray;
  data.hIcon = gdi_.icon(tray.icon().empty() ? "MAINICON" : tray.icon(),
                         GetSystemMetrics(SM_CXSMICON));
  std::wstring tip = widen(tray.hint());
  // The copy stops one short of szTip's size, and the zeroed struct keeps the last character as
  // the terminator, so a longer hint is cut.
  wcsncpy(data.szTip, tip.c_str(), sizeof data.szTip / sizeof data.szTip[0] - 1);
  Shell_NotifyIconW(added ? NIM_MODIFY : NIM_ADD, &data);
  trayIds_[&tray] = id;
  trays_[id] = &tray;
}

// Any destroyed component comes here; one with no tray entry returns at once.
void Win32View::removeTray(const Component* tray) {
  auto it = trayIds_.find(tray);
  if (it == trayIds_.end()) return;
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = messageWnd_;
  data.uID = it->second;
  Shell_NotifyIconW(NIM_DELETE, &data);
  trays_.erase(it->second);
  trayIds_.erase(it);
}

// Explorer restarted: its notification area is new and empty.
void Win32View::readdTrays() {
  // The icons are gathered first because updateTray writes to trays_; with both maps cleared each
  // icon counts as new and is added again with a fresh id.
  std::vector<TrayIcon*> shown;
  for (auto& [id, tray] : trays_) shown.push_back(tray);
  trays_.clear();
  trayIds_.clear();
  for (TrayIcon* tray : shown) updateTray(*tray);
}

void Win32View::trayMessage(WPARAM id, LPARAM event) {
  auto it = trays_.find(static_cast<UINT>(id));
  if (it == trays_.end()) return;
  TrayIcon& tray = *it->second;
  switch (LOWORD(event)) {
    case WM_LBUTTONUP:
      // The release that ends a double click is no click of its own.
      if (!std::exchange(trayDouble_, false)) tray.userClick();
      return;
    case WM_LBUTTONDBLCLK: {
      trayDouble_ = true;
      // The click handler is held aside while the double click is reported and put back after it.
      NotifyEvent click = std::exchange(tray.onClick, nullptr);
      tray.userDblClick();
      tray.onClick = std::move(click);
      return;
    }
    case WM_RBUTTONUP:
      // A popup opened from the handler takes the cursor's position instead of its given point.
      popupAtCursor_ = true;
      tray.userRightClick();
      popupAtCursor_ = false;
      return;
    default:
      return;
  }
}

namespace {

// Leaves take their 1-based place in ids as command id, shared across submenus: leaves A, sub(B),
// C get 1, 2, 3, and 0 stays free for no choice.
void buildMenu(HMENU menu, const std::vector<MenuItem*>& items, std::vector<MenuItem*>& ids) {
  for (MenuItem* item : items) {
    if (!item->visible()) continue;
    if (item->isLine()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    std::wstring caption = widen(item->caption());
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_ID;
    info.fType = MFT_STRING | (item->radioItem ? MFT_RADIOCHECK : 0);
    info.fState = (item->checked() ? MFS_CHECKED : 0) | (item->enabled() ? 0 : MFS_GRAYED);
    info.dwTypeData = caption.data();
    if (!item->items().empty()) {
      HMENU sub = CreatePopupMenu();
      buildMenu(sub, item->items(), ids);
      info.fMask |= MIIM_SUBMENU;
      info.hSubMenu = sub;
    } else {
      ids.push_back(item);
      info.wID = static_cast<UINT>(ids.size());
    }
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
  }
}

}  // namespace

void Win32View::popup(PopupMenu& menu, int x, int y) {
  hideHint();
  std::vector<MenuItem*> ids;
  HMENU h = CreatePopupMenu();
  buildMenu(h, menu.items(), ids);
  POINT pt{x, y};
  if (popupAtCursor_) GetCursorPos(&pt);
  Form* front = app().activeForm();
  // The active form's window when it is shown and made, else the hidden message window.
  HWND owner = front && front->visible() && windowOf(*front) ? windowOf(*front) : messageWnd_;
  // A menu whose owner is not in front would not close when the user clicks elsewhere.
  SetForegroundWindow(owner);
  UINT chosen = static_cast<UINT>(TrackPopupMenuEx(h, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                   pt.x, pt.y, owner, nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(h);
  // A dismissed menu returns 0 and clicks nothing; the menu is already destroyed when the handler
  // runs.
  if (chosen >= 1 && chosen <= ids.size()) ids[chosen - 1]->userClick();
}

}  // namespace ui::win32
