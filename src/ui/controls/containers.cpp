/*
 * Implements the containers: status bar panel texts, scroll positions that move children, and
 * page-control tabs. ScrollBox keeps each position within 0 to range minus client size and clamps
 * it again whenever the range or border changes. Moving a position shifts every child by the
 * difference, so a child's Top stays its place in the scrolled view. PageControl finds its pages
 * among its children, in child order, and holds the active sheet as a pointer; the first TabSheet
 * constructed becomes active.
 */
#include "ui/controls/containers.h"

#include <algorithm>

namespace ui {

Panel::Panel(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

GroupBox::GroupBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

StatusBar::StatusBar(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void StatusBar::setPanelCount(int n) {
  // Growing adds empty texts and shrinking drops the last ones; Items is notified even when the
  // count stays the same.
  panels_.resize(static_cast<std::size_t>(n));
  notify(Change::Items);
}

void StatusBar::setPanelText(int index, std::string text) {
  // at() throws std::out_of_range for an index outside the panels.
  std::string& slot = panels_.at(static_cast<std::size_t>(index));
  if (slot != text) slot = std::move(text), notify(Change::Text);
}

ScrollBox::ScrollBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void ScrollBox::setBordered(bool b) {
  if (b != bordered_) bordered_ = b, notify(Change::Other);
  // The border changes the client height by 4, so the vertical position is clamped again.
  setVertPosition(vertPos_);
}

void ScrollBox::scrollChildren(int dx, int dy) {
  for (Control* child : children())
    child->setBounds(child->left() + dx, child->top() + dy, child->width(), child->height());
}

void ScrollBox::setVertRange(int range) {
  vertRange_ = range;
  notify(Change::Other);
  setVertPosition(vertPos_);
}

void ScrollBox::setVertPosition(int position) {
  // Example: range 500, height 204 with border gives client height 200 and positions 0 to 300, so
  // 400 becomes 300. A range below the client height allows only 0.
  position = std::clamp(position, 0, std::max(0, vertRange_ - clientHeight()));
  if (position == vertPos_) return;
  // Children move against the position: going from 100 to 300 lowers each child's Top by 200.
  scrollChildren(0, vertPos_ - position);
  vertPos_ = position;
  notify(Change::State);
}

void ScrollBox::setHorzRange(int range) {
  horzRange_ = range;
  notify(Change::Other);
  setHorzPosition(horzPos_);
}

void ScrollBox::setHorzPosition(int position) {
  position = std::clamp(position, 0, std::max(0, horzRange_ - clientWidth()));
  if (position == horzPos_) return;
  scrollChildren(horzPos_ - position, 0);
  horzPos_ = position;
  notify(Change::State);
}

namespace {

// The position that shows the span [from, from + length) of a view `visible` long, at least
// moved from `position`; `from` counts from the view's visible start.
int positionShowing(int position, int from, int length, int visible) {
  // A span starting before the view scrolls back until it starts at the view's start.
  if (from < 0) return position + from;
  // Example: position 50, from 180, length 40, visible 200 gives 50 + 180 + 40 - 200 = 70,
  // bringing the span's end to the view's end. A span longer than the view uses min, so its start
  // lands at the view's start.
  if (from + length > visible) return position + from + std::min(length, visible) - visible;
  return position;
}

}  // namespace

void ScrollBox::scrollInView(const Control& control) {
  int left = 0, top = 0;
  // Children's offsets already include the scroll, so the sum is measured from the visible start,
  // as positionShowing expects.
  for (const Control* c = &control; c && c != this; c = c->parent())
    left += c->left(), top += c->top();
  setHorzPosition(positionShowing(horzPos_, left, control.width(), clientWidth()));
  setVertPosition(positionShowing(vertPos_, top, control.height(), clientHeight()));
}

PageControl::PageControl(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

std::vector<TabSheet*> PageControl::pages() const {
  std::vector<TabSheet*> out;
  for (Control* child : children())
    if (auto* sheet = dynamic_cast<TabSheet*>(child)) out.push_back(sheet);
  return out;
}

int PageControl::activePageIndex() const {
  auto all = pages();
  auto it = std::find(all.begin(), all.end(), active_);
  // -1 when no page is active or the active sheet is not among the children.
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

void PageControl::setActivePage(TabSheet* page) {
  if (page == active_) return;
  active_ = page;
  notify(Change::State);
}

void PageControl::setActivePageIndex(int index) {
  auto all = pages();
  // An index out of range clears the active page.
  setActivePage(index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)]
                                                                   : nullptr);
}

void PageControl::userSelectTab(int index) {
  // Picking the tab already active runs no handler.
  if (!acceptsInput() || index < 0 || index >= pageCount() || index == activePageIndex()) return;
  focusForUser();
  runGuarded([&] {
    bool allow = true;
    // OnChanging may set allow to false; the page then stays and OnChange does not run.
    if (onChanging) onChanging(*this, allow);
    if (!allow) return;
    setActivePageIndex(index);
    if (onChange) onChange(*this);
  });
}

TabSheet::TabSheet(Form& owner, std::string name, PageControl& pageControl)
    : Control(owner, std::move(name), &pageControl) {
  // The first sheet becomes active without a notify.
  if (!pageControl.active_) pageControl.active_ = this;
}

// The constructor always attaches a sheet to its page control, so the parent is that page control.
PageControl& TabSheet::pageControl() const { return *static_cast<PageControl*>(parent()); }

void TabSheet::setTabVisible(bool v) {
  if (v != tabVisible_) tabVisible_ = v, notify(Change::Visible);
}

}  // namespace ui
