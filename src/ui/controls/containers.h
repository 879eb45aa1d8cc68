// Controls that hold others: panels, group boxes, scroll boxes, page controls with their
// sheets, and the status bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/control.h"

namespace ui {

class Panel : public Control {
 public:
  Panel(Form& owner, std::string name, Control* parent = nullptr);
};

class GroupBox : public Control {
 public:
  GroupBox(Form& owner, std::string name, Control* parent = nullptr);
};

class StatusBar : public Control {
 public:
  StatusBar(Form& owner, std::string name, Control* parent = nullptr);
  const std::vector<std::string>& panels() const { return panels_; }
  void setPanelCount(int n);
  void setPanelText(int index, std::string text);

 private:
  std::vector<std::string> panels_;
};

// Scrolling moves the children, as the library does: a child's Top is its place in the
// scrolled view. The vertical position runs from 0 to Range - ClientHeight.
class ScrollBox : public Control {
 public:
  ScrollBox(Form& owner, std::string name, Control* parent = nullptr);
  bool bordered() const { return bordered_; }
  void setBordered(bool b);
  int clientHeight() const { return height() - (bordered_ ? 4 : 0); }
  int clientWidth() const { return width() - (bordered_ ? 4 : 0); }

  int vertRange() const { return vertRange_; }
  void setVertRange(int range);
  int vertPosition() const { return vertPos_; }
  void setVertPosition(int position);  // clamped; runs no handler
  int horzRange() const { return horzRange_; }
  void setHorzRange(int range);
  int horzPosition() const { return horzPos_; }
  void setHorzPosition(int position);

  void userScroll(int position) { if (acceptsInput()) setVertPosition(position); }

  // Scrolls the least that shows `control` (a control somewhere inside the box) whole; one
  // taller or wider than the box shows its top or left edge. The focus moving into the box
  // does this, so that the keyboard never works on a control the player cannot see.
  void scrollInView(const Control& control);

 private:
  void scrollChildren(int dx, int dy);
  bool bordered_ = true;
  int vertRange_ = 0, vertPos_ = 0, horzRange_ = 0, horzPos_ = 0;
};

class TabSheet;

class PageControl : public Control {
 public:
  using ChangingEvent = std::function<void(Component& sender, bool& allowChange)>;
  PageControl(Form& owner, std::string name, Control* parent = nullptr);
  std::vector<TabSheet*> pages() const;
  int pageCount() const { return static_cast<int>(pages().size()); }
  TabSheet* activePage() const { return active_; }
  int activePageIndex() const;
  void setActivePage(TabSheet* page);  // runs no handler
  void setActivePageIndex(int index);

  ChangingEvent onChanging;
  // The user picks a tab: OnChanging may refuse, then OnChange.
  void userSelectTab(int index);

 protected:
  bool takesFocus() const override { return true; }

 private:
  friend class TabSheet;
  TabSheet* active_ = nullptr;
};

class TabSheet : public Control {
 public:
  TabSheet(Form& owner, std::string name, PageControl& pageControl);
  PageControl& pageControl() const;
  bool tabVisible() const { return tabVisible_; }
  void setTabVisible(bool v);

 private:
  bool tabVisible_ = true;
};

}  // namespace ui
