/*
 * Popup menus, their items and the tray icon: each item registers itself on construction in the
 * list of its parent item or, at the top, of its menu, and removes itself on destruction, so those
 * lists hold pointers they do not own. Setters notify only on a real change; the user* methods act
 * only while takesInput holds and run handlers under runGuarded.
 */
#include "ui/controls/menus.h"

#include <vector>

#include "ui/application.h"

namespace ui {

namespace {
// The player's input reaches an item only while its form takes input: no box of the program
// open (a menu the tray opened, whose window no box disables, included).
bool takesInput(const Component& component) {
  // A component without an owner form always takes input.
  return !component.owner() || app().takesUserInput(*component.owner());
}
}  // namespace

PopupMenu::PopupMenu(Form& owner, std::string name) : Component(&owner, std::move(name)) {}

void PopupMenu::popup(int x, int y) {
  // OnPopup runs before the view shows the menu, so it can still change the items; with no view
  // only OnPopup runs.
  if (onPopup) onPopup(*this);
  if (View* view = app().view()) view->popup(*this, x, y);
}

MenuItem::MenuItem(Form& owner, std::string name, PopupMenu& menu, MenuItem* parentItem)
    : Component(&owner, std::move(name)), menu_(&menu), parentItem_(parentItem) {
  (parentItem_ ? parentItem_->items_ : menu_->items_).push_back(this);
}

MenuItem::~MenuItem() {
  // Children are unlinked first; a child destroyed later then searches the menu's top-level list.
  for (MenuItem* child : items_) child->parentItem_ = nullptr;
  std::erase(parentItem_ ? parentItem_->items_ : menu_->items_, this);
}

void MenuItem::setCaption(std::string caption) {
  if (caption != caption_) caption_ = std::move(caption), notify(Change::Text);
}

void MenuItem::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::State);
  // Only ticking a radio item affects others: siblings in the same list with the same groupIndex
  // are unticked, each through setChecked(false), which returns before reaching this loop.
  if (!checked || !radioItem) return;
  for (MenuItem* sibling : parentItem_ ? parentItem_->items_ : menu_->items_)
    if (sibling != this && sibling->radioItem && sibling->groupIndex == groupIndex)
      sibling->setChecked(false);
}

void MenuItem::setEnabled(bool e) {
  if (e != enabled_) enabled_ = e, notify(Change::Enabled);
}

void MenuItem::setVisible(bool v) {
  if (v != visible_) visible_ = v, notify(Change::Visible);
}

void MenuItem::click() {
  if (!enabled_) return;
  // AutoCheck flips the tick before OnClick, so the handler sees the new state.
  if (autoCheck) setChecked(!checked_);
  if (onClick) onClick(*this);
}

void MenuItem::userClick() {
  if (enabled_ && !isLine() && takesInput(*this)) runGuarded([this] { click(); });
}

TrayIcon::TrayIcon(Form& owner, std::string name) : Component(&owner, std::move(name)) {}

void TrayIcon::setVisible(bool v) {
  if (v != visible_) visible_ = v, notify(Change::Visible);
}
void TrayIcon::setHint(std::string hint) {
  if (hint != hint_) hint_ = std::move(hint), notify(Change::Hint);
}
void TrayIcon::setIcon(std::string resource) {
  if (resource != icon_) icon_ = std::move(resource), notify(Change::Other);
}

// The tray's window is no window a box disables: while one is open, the icon takes nothing.
void TrayIcon::userClick() {
  if (onClick && takesInput(*this)) runGuarded([this] { onClick(*this); });
}

void TrayIcon::userDblClick() {
  if (!takesInput(*this)) return;
  userClick();
  if (onDblClick) runGuarded([this] { onDblClick(*this); });
}

void TrayIcon::userRightClick() {
  if (popupMenu_ && takesInput(*this)) runGuarded([this] { popupMenu_->popup(0, 0); });
}

}  // namespace ui
