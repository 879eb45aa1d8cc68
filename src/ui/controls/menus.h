// Popup menus with their items, and the tray icon.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/control.h"

namespace ui {

class PopupMenu : public Component {
 public:
  PopupMenu(Form& owner, std::string name);
  const std::vector<MenuItem*>& items() const { return items_; }
  NotifyEvent onPopup;
  bool autoPopup = true;
  // Opens the menu at a screen position: OnPopup, then the view shows it.
  void popup(int x, int y);

 private:
  friend class MenuItem;
  std::vector<MenuItem*> items_;
};

class MenuItem : public Component {
 public:
  // An item of `menu`, or of the submenu of `parentItem` when given.
  MenuItem(Form& owner, std::string name, PopupMenu& menu, MenuItem* parentItem = nullptr);
  ~MenuItem() override;
  PopupMenu& menu() const { return *menu_; }
  MenuItem* parentItem() const { return parentItem_; }
  const std::vector<MenuItem*>& items() const { return items_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool isLine() const { return caption_ == "-"; }  // a separator
  bool checked() const { return checked_; }
  // A radio item unticks the other radio items of its group among its siblings.
  void setChecked(bool checked);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool radioItem = false;
  int groupIndex = 0;
  bool autoCheck = false;

  NotifyEvent onClick;
  void click();      // the library's Click: AutoCheck, then OnClick (enabled items only)
  void userClick();  // chosen by the user

 private:
  PopupMenu* menu_;
  MenuItem* parentItem_;
  std::vector<MenuItem*> items_;
  std::string caption_;
  bool checked_ = false, enabled_ = true, visible_ = true;
};

class TrayIcon : public Component {
 public:
  TrayIcon(Form& owner, std::string name);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);
  const std::string& icon() const { return icon_; }
  void setIcon(std::string resource);
  PopupMenu* popupMenu() const { return popupMenu_; }
  void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

  NotifyEvent onClick, onDblClick;
  void userClick();
  void userDblClick();   // OnClick of the first click, then OnDblClick
  void userRightClick();  // opens the popup menu

 private:
  bool visible_ = false;
  std::string hint_, icon_;
  PopupMenu* popupMenu_ = nullptr;
};

}  // namespace ui
