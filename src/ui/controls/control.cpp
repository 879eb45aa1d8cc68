// Component and Control: registration with the form, the properties and the user API.
#include "ui/controls/control.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/application.h"
#include "ui/controls/containers.h"

namespace ui {

// --- Component ---------------------------------------------------------------------------

Component::Component(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {
  // Registration runs in the base constructor, before the derived members exist.
  if (owner_) owner_->registerComponent(this);
}

Component::~Component() {
  // The view hears of the end before the form unregisters the component.
  if (View* view = app().view()) view->destroyed(*this);
  if (owner_) owner_->unregisterComponent(this);
}

void Component::notify(Change what) {
  if (View* view = app().view()) view->changed(*this, what);
}

// --- Control -----------------------------------------------------------------------------

Control::Control(Form& owner, std::string name, Control* parent)
    : Component(&owner, std::move(name)) {
  // Attaching to the form when no parent is given leaves only a form with no parent.
  attach(parent ? parent : &owner);
}

Control::Control(std::string formName) : Component(nullptr, std::move(formName)) {}

Control::~Control() {
  // Children are only detached, not destroyed, so none keeps a pointer to this control.
  for (Control* child : children_) child->parent_ = nullptr;
  if (parent_) std::erase(parent_->children_, this);
  // The form keeps no focus pointer to a destroyed control.
  if (Form* f = owner(); f && f->activeControl_ == this) f->activeControl_ = nullptr;
}

void Control::attach(Control* parent) {
  parent_ = parent;
  parent_->children_.push_back(this);
  // A new control starts with its parent's font; parentFont_ starts true, so later changes to the
  // parent's font reach it.
  font_ = parent_->font_;
}

Form& Control::form() const {
  if (owner()) return *owner();
  // Only a form is built without an owner, so an ownerless control is the form itself.
  return *static_cast<Form*>(const_cast<Control*>(this));
}

void Control::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  notify(Change::Text);
  // Equal text returns early, so neither the view nor textChanged hears of it.
  textChanged();
}

void Control::setBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left, top_ = top, width_ = width, height_ = height;
  notify(Change::Bounds);
}

void Control::setFont(const Font& font) {
  // Any call to setFont makes the control stop following its parent, even with an equal font.
  parentFont_ = false;
  setParentFontFrom(font);
}

void Control::setParentFontFrom(const Font& font) {
  if (font == font_) return;
  font_ = font;
  notify(Change::Font);
  fontChanged();
  // Only children still following their parent are updated; a child with its own font ends the
  // cascade for its whole subtree.
  for (Control* child : children_)
    if (child->parentFont_) child->setParentFontFrom(font_);
}

void Control::setFontColor(TColor color) {
  // Changing one field goes through setFont, so the control stops following its parent's font.
  Font f = font_;
  f.color = color;
  setFont(f);
}

void Control::setFontStyle(FontStyles style) {
  Font f = font_;
  f.style = style;
  setFont(f);
}

void Control::setFontHeight(int height) {
  Font f = font_;
  f.height = height;
  setFont(f);
}

void Control::setColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  notify(Change::Color);
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify(Change::Enabled);
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  notify(Change::Visible);
}

bool Control::showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

bool Control::inSight() const {
  if (!showing()) return false;
  // The part of the control that shows, in its parent's client coordinates, cut by each
  // parent in turn.
  Rect seen{left_, top_, left_ + width_, top_ + height_};
  for (const Control* c = this; c->parent_; c = c->parent_) {
    const Control& parent = *c->parent_;
    const auto* sheet = dynamic_cast<const TabSheet*>(&parent);
    // A control on a sheet that is not the active page is out of sight whatever its bounds.
    if (sheet && sheet->pageControl().activePage() != sheet) return false;
    if (const auto* box = dynamic_cast<const ScrollBox*>(&parent)) {
      // Inside a scroll box the whole client area counts as seen, since scrollInView brings the
      // focused control into view.
      seen = {0, 0, box->clientWidth(), box->clientHeight()};
    } else {
      const auto* form = dynamic_cast<const Form*>(&parent);
      // A sheet is clipped by its page control's size, not its own.
      const Control& area = sheet ? sheet->pageControl() : parent;
      const int width = form ? form->clientWidth() : area.width_;
      const int height = form ? form->clientHeight() : area.height_;
      // Example: a child at left -10, width 50, in a parent 30 wide is seen from 0 to 30.
      seen = {std::max(seen.left, 0), std::max(seen.top, 0), std::min(seen.right, width),
              std::min(seen.bottom, height)};
    }
    if (seen.width() <= 0 || seen.height() <= 0) return false;
    // The rectangle moves into the grandparent's coordinates. A form's client area starts at 0,
    // and a sheet's area is the page control's, whose own offset the next step adds.
    if (parent.parent_ && !sheet) {
      seen.left += parent.left_, seen.right += parent.left_;
      seen.top += parent.top_, seen.bottom += parent.top_;
    }
  }
  return true;
}

void Control::setHint(std::string hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  notify(Change::Hint);
}

void Control::setShowHint(bool show) {
  if (show == showHint_) return;
  showHint_ = show;
  notify(Change::Hint);
}

int Control::tabOrder() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Control::setTabOrder(int order) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after removal: with 3 other siblings, order 10 puts the control last, at 3.
  order = std::clamp(order, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + order, this);
  notify(Change::Other);
}

bool Control::focused() const { return form().activeControl_ == this; }

void Control::setFocus() { form().setActiveControl(this); }

void Control::doExit() {
  if (onExit) onExit(*this);
}

void Control::doEnter() {
  if (onEnter) onEnter(*this);
}

void Control::click() {
  if (onClick) onClick(*this);
}

bool Control::acceptsInput() const {
  // The application can refuse input to every form but the modal one.
  if (!app().takesUserInput(form())) return false;
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

// Each step is its own window message, so an error ends that step only.
void Control::focusForUser() {
  // Taking the focus only when not already focused keeps OnExit and OnEnter from running again.
  if (takesFocus() && !focused()) runGuarded([this] { form().setActiveControl(this); });
}

void Control::mouse(const MouseEvent& handler, MouseButton button, ShiftState shift) {
  // Handlers get the control's centre: width 75, height 25 gives 37, 12.
  if (handler) runGuarded([&] { handler(*this, button, shift, width_ / 2, height_ / 2); });
}

void Control::userClick() {
  if (!acceptsInput()) return;
  focusForUser();
  mouse(onMouseDown, MouseButton::Left, ssLeft);
  runGuarded([this] { clickAction(); });
  mouse(onMouseUp, MouseButton::Left, 0);
}

void Control::userDblClick() {
  if (!acceptsInput()) return;
  userClick();
  if (dblClickIsSecondClick()) {
    userClick();
    return;
  }
  // The first click's handlers may have disabled the control or opened a modal form.
  if (!acceptsInput()) return;
  runGuarded([this] {
    if (onDblClick) onDblClick(*this);
  });
  mouse(onMouseDown, MouseButton::Left, ssLeft | ssDouble);
  mouse(onMouseUp, MouseButton::Left, 0);
}

void Control::userMouseDown(MouseButton button, ShiftState shift) {
  if (!acceptsInput()) return;
  if (button == MouseButton::Left) focusForUser();
  mouse(onMouseDown, button, shift);
}

void Control::userMouseUp(MouseButton button, ShiftState shift) {
  if (acceptsInput()) mouse(onMouseUp, button, shift);
}

void Control::userRightClick() {
  if (!acceptsInput()) return;
  mouse(onMouseDown, MouseButton::Right, ssRight);
  mouse(onMouseUp, MouseButton::Right, 0);
  // The nearest popup menu up the parent chain is used; one with autoPopup off still ends the
  // search.
  for (Control* c = this; c; c = c->parent_) {
    if (c->popupMenu_) {
      if (c->popupMenu_->autoPopup) runGuarded([&] { c->popupMenu_->popup(left_, top_); });
      return;
    }
  }
}

void Control::userMouseEnter() {
  // A refused enter leaves the flag unset, so no leave follows it.
  if (pointerInside_ || !acceptsInput()) return;
  pointerInside_ = true;
  if (onMouseEnter) runGuarded([this] { onMouseEnter(*this); });
}

void Control::userMouseLeave() {
  // Leave skips acceptsInput so that every enter that was heard gets its leave.
  if (!std::exchange(pointerInside_, false)) return;
  if (onMouseLeave) runGuarded([this] { onMouseLeave(*this); });
}

void Control::userKeyDown(int key, ShiftState shift) {
  if (!acceptsInput()) return;
  runGuarded([&] {
    Form& f = form();
    // With keyPreview the form's handler runs first and may set key to 0, which keeps the
    // control's handler and keyAction from seeing it.
    if (f.keyPreview && &f != this && f.onKeyDown) f.onKeyDown(f, key, shift);
    if (key != 0 && onKeyDown) onKeyDown(*this, key, shift);
    if (key != 0) keyAction(key, shift);
  });
}

void Control::userKeyUp(int key, ShiftState shift) {
  if (!acceptsInput()) return;
  runGuarded([&] {
    Form& f = form();
    if (f.keyPreview && &f != this && f.onKeyUp) f.onKeyUp(f, key, shift);
    if (key != 0 && onKeyUp) onKeyUp(*this, key, shift);
  });
}

char32_t Control::userKeyPress(char32_t key) {
  if (!acceptsInput()) return 0;
  char32_t passed = 0;
  runGuarded([&] {
    Form& f = form();
    if (f.keyPreview && &f != this && f.onKeyPress) f.onKeyPress(f, key);
    if (key != 0 && onKeyPress) onKeyPress(*this, key);
    // passed is set only when both handlers return; if one throws, 0 is returned.
    passed = key;
  });
  return passed;
}

void Control::userMouseWheel(int wheelDelta, ShiftState shift) {
  if (!acceptsInput()) return;
  runGuarded([&] {
    bool handled = false;
    if (onMouseWheel) onMouseWheel(*this, shift, wheelDelta, width_ / 2, height_ / 2, handled);
  });
}

void Control::userFocus() {
  if (acceptsInput()) focusForUser();
}

}  // namespace ui
