/*
 * Implements the widget model: every Component registers with its owning Form and reports each
 * property change to the application's View through notify. Controls form a parent/child tree in
 * which a child copies its parent's font when attached and keeps following it until a font is set
 * on the child directly. Programmatic setters compare, store and notify, and most skip unchanged
 * values. The user* methods simulate user input: they check that the control and its ancestors are
 * enabled, move focus, then run handlers inside runGuarded. A LibraryError raised there is shown
 * by the application and ends only that step. Tree nodes are owned through unique_ptr by their
 * parent node, with a hidden root_ at the top.
 */
#include "ui/controls.h"

#include <algorithm>

#include "platform/platform.h"
#include "ui/application.h"

namespace ui {

namespace {

// Removes every occurrence of the pointer, not only the first.
template <class T>
void eraseValue(std::vector<T*>& list, const T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

// Only LibraryError is caught and reported. Any other exception still propagates to the caller.
void runGuarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const LibraryError& error) {
    app().showException(error);
  }
}

// --- Component ---------------------------------------------------------------------------

Component::Component(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {
  // A null owner is used for forms, which are not registered with anything.
  if (owner_) owner_->registerComponent(this);
}

Component::~Component() {
  // The view is told before the owner unregisters the component, so the view can still look the
  // component up.
  if (View* view = app().view()) view->destroyed(*this);
  if (owner_) owner_->unregisterComponent(this);
}

void Component::notify(Change what) {
  if (View* view = app().view()) view->changed(*this, what);
}

// --- Control -----------------------------------------------------------------------------

Control::Control(Form& owner, std::string name, Control* parent)
    : Component(&owner, std::move(name)) {
  // A control created without a parent becomes a direct child of its form. The font is copied from
  // the parent at this point.
  attach(parent ? parent : &owner);
}

Control::Control(std::string formName) : Component(nullptr, std::move(formName)) {}

// Children are not destroyed here. They are only detached, so their parent_ no longer dangles. The
// form's active control is cleared too, so focus never points at a destroyed control.
Control::~Control() {
  for (Control* child : children_) child->parent_ = nullptr;
  if (parent_) eraseValue(parent_->children_, this);
  if (Form* f = owner(); f && f->activeControl_ == this) f->activeControl_ = nullptr;
}

void Control::attach(Control* parent) {
  parent_ = parent;
  parent_->children_.push_back(this);
  font_ = parent_->font_;
}

Form& Control::form() const {
  if (owner()) return *owner();
  // A control without an owner is treated as the Form itself, as the form constructor leaves owner
  // null.
  return *static_cast<Form*>(const_cast<Control*>(this));
}

void Control::setText(std::string text) {
  // An unchanged text neither notifies the view nor calls textChanged, so onChange-style events
  // fire only on real changes.
  if (text == text_) return;
  text_ = std::move(text);
  notify(Change::Text);
  textChanged();
}

void Control::setBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left, top_ = top, width_ = width, height_ = height;
  notify(Change::Bounds);
}

void Control::setFont(const Font& font) {
  // Any explicit font, even one equal to the current font, stops this control from following its
  // parent's font.
  parentFont_ = false;
  if (font == font_) return;
  font_ = font;
  notify(Change::Font);
  // The change is passed only to children still following their parent's font. They pass it
  // further down in turn.
  for (Control* child : children_)
    if (child->parentFont_) child->setParentFontFrom(font_);
}

// Unlike setFont, this keeps parentFont_ set, so the control continues to follow later parent
// changes.
void Control::setParentFontFrom(const Font& font) {
  if (font == font_) return;
  font_ = font;
  notify(Change::Font);
  for (Control* child : children_)
    if (child->parentFont_) child->setParentFontFrom(font_);
}

// The single-field setters go through setFont, so changing one font field also detaches the
// control from its parent's font.
void Control::setFontColor(TColor color) {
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
  // A control shows only when it and every ancestor are visible.
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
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

// Focus is held per form as its activeControl_.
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
  // Any disabled ancestor blocks input to the whole subtree.
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

// Each step is its own window message, so an error ends that step only.
void Control::focusForUser() {
  // Controls that do not take focus, or already have it, are left as they are.
  if (takesFocus() && !focused()) runGuarded([this] { form().setActiveControl(this); });
}

void Control::mouse(const MouseEvent& handler, MouseButton button, ShiftState shift) {
  // Mouse handlers get the control's centre as coordinates. For example, a control 80 by 25
  // reports (40, 12).
  if (handler) runGuarded([&] { handler(*this, button, shift, width_ / 2, height_ / 2); });
}

// The order is focus, mouse down, click action, mouse up, which mirrors a real click. Each step is
// guarded separately, so a failing handler does not stop the later steps.
void Control::userClick() {
  if (!acceptsInput()) return;
  focusForUser();
  mouse(onMouseDown, MouseButton::Left, ssLeft);
  runGuarded([this] { clickAction(); });
  mouse(onMouseUp, MouseButton::Left, 0);
}

void Control::userDblClick() {
  if (!acceptsInput()) return;
  // A double-click starts as one ordinary click. When dblClickIsSecondClick is true, the second
  // half is another plain click and no double-click events fire.
  userClick();
  if (dblClickIsSecondClick()) {
    userClick();
    return;
  }
  // Checked again because the first click's handlers may have disabled the control.
  if (!acceptsInput()) return;
  runGuarded([this] {
    if (onDblClick) onDblClick(*this);
  });
  mouse(onMouseDown, MouseButton::Left, ssLeft | ssDouble);
  mouse(onMouseUp, MouseButton::Left, 0);
}

void Control::userMouseDown(MouseButton button, ShiftState shift) {
  if (!acceptsInput()) return;
  // Only the left button moves focus.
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
  // The nearest ancestor with a popup menu ends the search, even when that menu's autoPopup is
  // off. The menu opens at this control's left and top.
  for (Control* c = this; c; c = c->parent_) {
    if (c->popupMenu_) {
      if (c->popupMenu_->autoPopup) runGuarded([&] { c->popupMenu_->popup(left_, top_); });
      return;
    }
  }
}

void Control::userMouseEnter() {
  if (acceptsInput() && onMouseEnter) runGuarded([this] { onMouseEnter(*this); });
}

void Control::userMouseLeave() {
  if (acceptsInput() && onMouseLeave) runGuarded([this] { onMouseLeave(*this); });
}

void Control::userKeyDown(int key, ShiftState shift) {
  if (!acceptsInput()) return;
  runGuarded([&] {
    Form& f = form();
    // With keyPreview on, the form's handler sees the key first, unless the control is the form
    // itself. The control's own handler runs only when key is nonzero at that point.
    if (f.keyPreview && &f != this && f.onKeyDown) f.onKeyDown(f, key, shift);
    if (key != 0 && onKeyDown) onKeyDown(*this, key, shift);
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

void Control::userKeyPress(char32_t key) {
  if (!acceptsInput()) return;
  runGuarded([&] {
    Form& f = form();
    if (f.keyPreview && &f != this && f.onKeyPress) f.onKeyPress(f, key);
    if (key != 0 && onKeyPress) onKeyPress(*this, key);
  });
}

void Control::userMouseWheel(int wheelDelta, ShiftState shift) {
  if (!acceptsInput()) return;
  runGuarded([&] {
    bool handled = false;
    // The handled flag is read by nothing after the handler returns.
    if (onMouseWheel) onMouseWheel(*this, shift, wheelDelta, width_ / 2, height_ / 2, handled);
  });
}

void Control::userFocus() {
  if (acceptsInput()) focusForUser();
}

// --- Simple controls ---------------------------------------------------------------------

Label::Label(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void Label::setAlignment(Alignment a) {
  // The comma expression stores the value and notifies only when it differs.
  if (a != alignment_) alignment_ = a, notify(Change::Other);
}
void Label::setTransparent(bool t) {
  if (t != transparent_) transparent_ = t, notify(Change::Other);
}
void Label::setAutoSize(bool a) {
  if (a != autoSize_) autoSize_ = a, notify(Change::Other);
}
void Label::setWordWrap(bool w) {
  if (w != wordWrap_) wordWrap_ = w, notify(Change::Other);
}

Button::Button(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void Button::clickAction() {
  // The form's modal result is set before the click handler runs, so the handler can still read or
  // change it.
  if (modalResult_ != mrNone) form().setModalResult(modalResult_);
  click();
}

BitBtn::BitBtn(Form& owner, std::string name, Control* parent)
    : Button(owner, std::move(name), parent) {}

void BitBtn::setGlyph(std::string resource) {
  if (resource != glyph_) glyph_ = std::move(resource), notify(Change::Other);
}

SpeedButton::SpeedButton(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void SpeedButton::setGlyph(std::string resource) {
  if (resource != glyph_) glyph_ = std::move(resource), notify(Change::Other);
}
void SpeedButton::setFlat(bool flat) {
  if (flat != flat_) flat_ = flat, notify(Change::Other);
}

CheckBox::CheckBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

// A programmatic change also fires click, just as user input does.
void CheckBox::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::State);
  click();
}

void CheckBox::userSetChecked(bool checked) {
  // A change is routed through a full simulated click, so focus and mouse events occur as for the
  // user.
  if (checked != checked_) userClick();
}

RadioButton::RadioButton(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void RadioButton::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::State);
  if (!checked) return;
  // Every other RadioButton under the same parent is unchecked. Unchecking returns before click,
  // so only the newly checked button fires its click event.
  for (Control* sibling : parent()->children())
    if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this)
      radio->setChecked(false);
  click();
}

Edit::Edit(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

void Edit::textChanged() {
  if (onChange) onChange(*this);
}

void Edit::userSetText(const std::string& text) {
  if (!acceptsInput()) return;
  focusForUser();
  // A read-only edit still takes focus but keeps its text.
  if (readOnly_) return;
  std::string typed = text;
  // maxLength_ counts bytes. For example, with a limit of 5, "abcdefg" becomes "abcde". A limit of
  // 0 or less means no limit.
  if (maxLength_ > 0 && typed.size() > static_cast<std::size_t>(maxLength_))
    typed.resize(static_cast<std::size_t>(maxLength_));
  runGuarded([&] { setText(typed); });
}

SpinEdit::SpinEdit(Form& owner, std::string name, Control* parent)
    : Edit(owner, std::move(name), parent) {
  // The spin edit starts at zero.
  setText("0");
}

int SpinEdit::value() const {
  // Text that is not an integer reads as minValue_.
  if (auto v = TryStrToInt(text())) return *v;
  return minValue_;
}

int SpinEdit::checkValue(int value) const {
  // Equal bounds mean no limit. With the range 0..10, a value of 15 becomes 10. When maxValue_
  // lies below minValue_, the result is always maxValue_.
  if (maxValue_ != minValue_) value = std::clamp(value, std::min(minValue_, maxValue_), maxValue_);
  return value;
}

void SpinEdit::setValue(int value) { setText(IntToStr(checkValue(value))); }

void SpinEdit::doExit() {
  // The range is enforced on leaving, so out-of-range typed text is corrected only when focus
  // moves away.
  Edit::doExit();
  int v = value();
  if (checkValue(v) != v) setValue(v);
}

void SpinEdit::userSpin(bool up) {
  if (!acceptsInput()) return;
  focusForUser();
  // A read-only spin edit beeps instead of changing its value.
  if (readOnly()) {
    plat::dialogs().beep();
    return;
  }
  runGuarded([&] { setValue(value() + (up ? increment_ : -increment_)); });
}

ComboBox::ComboBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

void ComboBox::setStyle(ComboStyle s) {
  if (s != style_) style_ = s, notify(Change::Other);
}

void ComboBox::setDropDownWidth(int width) {
  if (width != dropDownWidth_) dropDownWidth_ = width, notify(Change::Other);
}

void ComboBox::setItems(std::vector<std::string> items) {
  // Replacing the list drops the selection and clears the text.
  items_ = std::move(items);
  itemIndex_ = -1;
  setText("");
  notify(Change::Items);
}

void ComboBox::addItem(std::string item) {
  items_.push_back(std::move(item));
  notify(Change::Items);
}

void ComboBox::clearItems() { setItems({}); }

void ComboBox::setItem(int index, std::string item) {
  // at() throws std::out_of_range for a bad index. The text is refreshed when the replaced item is
  // the selected one.
  items_.at(static_cast<std::size_t>(index)) = std::move(item);
  notify(Change::Items);
  if (index == itemIndex_) setText(items_[static_cast<std::size_t>(index)]);
}

void ComboBox::setItemIndex(int index) {
  // Any out-of-range index means no selection and empty text.
  if (index < 0 || index >= itemCount()) index = -1;
  itemIndex_ = index;
  // The text follows the selection; a combo box raises no change event for it.
  setText(index < 0 ? "" : items_[static_cast<std::size_t>(index)]);
  notify(Change::State);
}

void ComboBox::userSelect(int index) {
  if (!acceptsInput() || index < 0 || index >= itemCount()) return;
  focusForUser();
  // Choosing the current item only moves focus and raises no events.
  if (index == itemIndex_) return;
  runGuarded([&] {
    setItemIndex(index);
    click();
    // onSelect takes precedence, and onChange serves only when onSelect is unset.
    if (onSelect) {
      onSelect(*this);
    } else if (onChange) {
      onChange(*this);
    }
  });
}

void ComboBox::userSetText(const std::string& text) {
  if (!acceptsInput() || !editable()) return;
  focusForUser();
  runGuarded([&] {
    // Typing always drops the selected index, even if the typed text matches an item or the
    // current text.
    itemIndex_ = -1;
    notify(Change::State);
    if (text == this->text()) return;
    setText(text);
    if (onChange) onChange(*this);
  });
}

ListBox::ListBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

void ListBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // selected_ is kept the same length as items_ by every method that adds or removes items.
  selected_.assign(items_.size(), false);
  itemIndex_ = -1;
  notify(Change::Items);
}

void ListBox::addItem(std::string item) {
  items_.push_back(std::move(item));
  selected_.push_back(false);
  notify(Change::Items);
}

void ListBox::deleteItem(int index) {
  auto i = static_cast<std::size_t>(index);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
  selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(i));
  // A selection after the removed item shifts down one place to stay on the same item.
  if (itemIndex_ == index) itemIndex_ = -1;
  else if (itemIndex_ > index) --itemIndex_;
  notify(Change::Items);
}

void ListBox::clearItems() { setItems({}); }

void ListBox::setItem(int index, std::string item) {
  items_.at(static_cast<std::size_t>(index)) = std::move(item);
  notify(Change::Items);
}

void ListBox::setMultiSelect(bool m) {
  if (m != multiSelect_) multiSelect_ = m, notify(Change::Other);
}

void ListBox::setItemIndex(int index) {
  if (index < 0 || index >= itemCount()) index = -1;
  itemIndex_ = index;
  // In multi-select mode, setting -1 keeps the existing selection flags and clears only the index.
  if (!multiSelect_ || index >= 0) {
    std::fill(selected_.begin(), selected_.end(), false);
    if (index >= 0) selected_[static_cast<std::size_t>(index)] = true;
  }
  notify(Change::State);
}

bool ListBox::selected(int index) const {
  // In single-select mode, selection is derived from itemIndex_ alone.
  if (!multiSelect_) return index >= 0 && index == itemIndex_;
  return selected_.at(static_cast<std::size_t>(index));
}

void ListBox::setSelected(int index, bool selected) {
  if (!multiSelect_) {
    // In single-select mode, deselecting any item other than the current one does nothing.
    if (selected) setItemIndex(index);
    else if (index == itemIndex_) setItemIndex(-1);
    return;
  }
  selected_.at(static_cast<std::size_t>(index)) = selected;
  notify(Change::State);
}

int ListBox::selCount() const {
  if (!multiSelect_) return itemIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void ListBox::userSelect(int index) {
  // Unlike ComboBox, selecting the current item again still fires click.
  if (!acceptsInput() || index < 0 || index >= itemCount()) return;
  focusForUser();
  runGuarded([&] {
    setItemIndex(index);
    click();
  });
}

ListView::ListView(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

void ListView::setColumns(std::vector<ListColumn> columns) {
  columns_ = std::move(columns);
  notify(Change::Items);
}

int ListView::addItem(std::string caption, std::vector<std::string> subItems, std::any data) {
  items_.push_back(ListItem{std::move(caption), std::move(subItems), false, std::move(data)});
  notify(Change::Items);
  // Returns the new item's index, which is always the last one.
  return itemCount() - 1;
}

void ListView::insertItem(int index, ListItem item) {
  // Inserted items always start unselected.
  item.selected = false;
  items_.insert(items_.begin() + index, std::move(item));
  notify(Change::Items);
}

void ListView::deleteItem(int index) {
  items_.erase(items_.begin() + index);
  notify(Change::Items);
}

void ListView::clearItems() {
  items_.clear();
  notify(Change::Items);
}

void ListView::setItemCaption(int index, std::string caption) {
  items_.at(static_cast<std::size_t>(index)).caption = std::move(caption);
  notify(Change::Items);
}

void ListView::setSubItem(int index, int sub, std::string text) {
  auto& subs = items_.at(static_cast<std::size_t>(index)).subItems;
  // Missing sub-items are padded with empty strings. For example, setting sub 3 on an item with
  // one sub-item grows the list to four entries.
  if (subs.size() <= static_cast<std::size_t>(sub)) subs.resize(static_cast<std::size_t>(sub) + 1);
  subs[static_cast<std::size_t>(sub)] = std::move(text);
  notify(Change::Items);
}

void ListView::setItemData(int index, std::any data) {
  // Attaching data changes nothing visible, so the view is not notified.
  items_.at(static_cast<std::size_t>(index)).data = std::move(data);
}

int ListView::itemIndex() const {
  // Returns the first selected item, or -1 when none is selected.
  for (int i = 0; i < itemCount(); ++i)
    if (items_[static_cast<std::size_t>(i)].selected) return i;
  return -1;
}

void ListView::setSelected(int index, bool selected) {
  ListItem& it = items_.at(static_cast<std::size_t>(index));
  if (it.selected == selected) return;
  // In single-select mode, every other item is deselected first, and each deselection fires its
  // own onSelectItem.
  if (selected && !multiSelect_)
    for (int i = 0; i < itemCount(); ++i)
      if (i != index) setSelected(i, false);
  it.selected = selected;
  notify(Change::State);
  if (onSelectItem) onSelectItem(*this, index, selected);
}

void ListView::setItemIndex(int index) {
  for (int i = 0; i < itemCount(); ++i)
    if (i != index) setSelected(i, false);
  if (index >= 0 && index < itemCount()) setSelected(index, true);
}

int ListView::selCount() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const ListItem& i) { return i.selected; }));
}

// With extend in multi-select mode, the clicked item is toggled. Otherwise it becomes the only
// selection, and an out-of-range index clears the selection. Mouse and click events follow in
// either case.
void ListView::userSelect(int index, bool extend) {
  if (!acceptsInput()) return;
  focusForUser();
  runGuarded([&] {
    if (extend && multiSelect_ && index >= 0) {
      setSelected(index, !items_.at(static_cast<std::size_t>(index)).selected);
    } else {
      setItemIndex(index);
    }
  });
  mouse(onMouseDown, MouseButton::Left, ssLeft);
  runGuarded([this] { click(); });
  mouse(onMouseUp, MouseButton::Left, 0);
}

Memo::Memo(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

// Lines are split on LF with a trailing CR removed. A final line break adds no empty line:
// "a\r\nb\r\n" gives {"a","b"}, "a\n\nb" gives {"a","","b"}, and empty text gives no lines.
std::vector<std::string> Memo::lines() const {
  std::vector<std::string> out;
  const std::string& t = text();
  if (t.empty()) return out;
  std::size_t start = 0;
  while (true) {
    std::size_t eol = t.find('\n', start);
    std::string line = t.substr(start, eol == std::string::npos ? std::string::npos : eol - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    if (eol == std::string::npos) break;
    start = eol + 1;
    if (start == t.size()) break;
  }
  return out;
}

void Memo::setLines(const std::vector<std::string>& lines) {
  std::string joined;
  // Lines are joined with CRLF, with no line break after the last line.
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
  setText(std::move(joined));
}

void Memo::addLine(const std::string& line) {
  // The text is rebuilt through lines(), so "a\r\n" plus "x" becomes "a\r\nx".
  auto all = lines();
  all.push_back(line);
  setLines(all);
}

void Memo::textChanged() {
  if (onChange) onChange(*this);
}

void Memo::userSetText(const std::string& text) {
  if (!acceptsInput()) return;
  focusForUser();
  if (!readOnly_) runGuarded([&] { setText(text); });
}

Shape::Shape(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void Shape::setBrushColor(TColor c) {
  if (c != brushColor_) brushColor_ = c, notify(Change::Color);
}
void Shape::setPenColor(TColor c) {
  if (c != penColor_) penColor_ = c, notify(Change::Color);
}

Image::Image(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void Image::setPicture(std::string resource) {
  if (resource != picture_) picture_ = std::move(resource), notify(Change::Other);
}
void Image::setStretch(bool s) {
  if (s != stretch_) stretch_ = s, notify(Change::Other);
}
void Image::setTransparent(bool t) {
  if (t != transparent_) transparent_ = t, notify(Change::Other);
}

Panel::Panel(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

GroupBox::GroupBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

StatusBar::StatusBar(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void StatusBar::setPanelCount(int n) {
  panels_.resize(static_cast<std::size_t>(n));
  notify(Change::Items);
}

void StatusBar::setPanelText(int index, std::string text) {
  std::string& slot = panels_.at(static_cast<std::size_t>(index));
  if (slot != text) slot = std::move(text), notify(Change::Text);
}

TrackBar::TrackBar(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void TrackBar::setParams(int position, int min, int max) {
  // max below min throws, and nothing is changed in that case.
  if (max < min) throw LibraryError("Property out of range");
  // The position is clamped into the new range. For example, with the range 0..10, a position of
  // 20 becomes 10. onChange fires only when the stored position actually changes.
  position = std::clamp(position, min, max);
  bool rangeChanged = min != min_ || max != max_;
  min_ = min, max_ = max;
  if (rangeChanged) notify(Change::Other);
  if (position == position_) return;
  position_ = position;
  notify(Change::State);
  if (onChange) onChange(*this);
}

void TrackBar::userSetPosition(int v) {
  if (!acceptsInput()) return;
  focusForUser();
  runGuarded([&] { setPosition(v); });
}

ScrollBox::ScrollBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void ScrollBox::setBordered(bool b) {
  if (b != bordered_) bordered_ = b, notify(Change::Other);
  // The current vertical position is re-applied so that it is clamped again against
  // clientHeight().
  setVertPosition(vertPos_);
}

void ScrollBox::scrollChildren(int dx, int dy) {
  // Scrolling moves every child's bounds, which fires a Bounds notification for each child.
  for (Control* child : children())
    child->setBounds(child->left() + dx, child->top() + dy, child->width(), child->height());
}

void ScrollBox::setVertRange(int range) {
  vertRange_ = range;
  notify(Change::Other);
  setVertPosition(vertPos_);
}

void ScrollBox::setVertPosition(int position) {
  // Limited to 0..range-clientHeight. For example, with a range of 100 and a client height of 60,
  // a request for 70 becomes 40, and moving from 0 to 40 shifts the children up by 40.
  position = std::clamp(position, 0, std::max(0, vertRange_ - clientHeight()));
  if (position == vertPos_) return;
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

PageControl::PageControl(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

std::vector<TabSheet*> PageControl::pages() const {
  // Only TabSheet children count as pages, in child order.
  std::vector<TabSheet*> out;
  for (Control* child : children())
    if (auto* sheet = dynamic_cast<TabSheet*>(child)) out.push_back(sheet);
  return out;
}

int PageControl::activePageIndex() const {
  auto all = pages();
  auto it = std::find(all.begin(), all.end(), active_);
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

void PageControl::setActivePage(TabSheet* page) {
  if (page == active_) return;
  active_ = page;
  notify(Change::State);
}

void PageControl::setActivePageIndex(int index) {
  auto all = pages();
  // An out-of-range index leaves no active page.
  setActivePage(index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)]
                                                                   : nullptr);
}

void PageControl::userSelectTab(int index) {
  // Choosing the active tab, or a tab that does not exist, does nothing, not even focus.
  if (!acceptsInput() || index < 0 || index >= pageCount() || index == activePageIndex()) return;
  focusForUser();
  runGuarded([&] {
    bool allow = true;
    // onChanging can veto the switch by clearing allow, and then onChange does not fire either.
    if (onChanging) onChanging(*this, allow);
    if (!allow) return;
    setActivePageIndex(index);
    if (onChange) onChange(*this);
  });
}

TabSheet::TabSheet(Form& owner, std::string name, PageControl& pageControl)
    : Control(owner, std::move(name), &pageControl) {
  // The first sheet created becomes the active page.
  if (!pageControl.active_) pageControl.active_ = this;
}

// The constructor makes the page control the sheet's parent, so the cast matches it.
PageControl& TabSheet::pageControl() const { return *static_cast<PageControl*>(parent()); }

void TabSheet::setTabVisible(bool v) {
  if (v != tabVisible_) tabVisible_ = v, notify(Change::Visible);
}

// --- Menus and the tray icon ---------------------------------------------------------------

PopupMenu::PopupMenu(Form& owner, std::string name) : Component(&owner, std::move(name)) {}

void PopupMenu::popup(int x, int y) {
  // onPopup runs before the view shows the menu, so it can adjust the items first.
  if (onPopup) onPopup(*this);
  if (View* view = app().view()) view->popup(*this, x, y);
}

// An item joins its parent item's list, or the menu's top level when it has no parent item.
MenuItem::MenuItem(Form& owner, std::string name, PopupMenu& menu, MenuItem* parentItem)
    : Component(&owner, std::move(name)), menu_(&menu), parentItem_(parentItem) {
  (parentItem_ ? parentItem_->items_ : menu_->items_).push_back(this);
}

MenuItem::~MenuItem() {
  for (MenuItem* child : items_) child->parentItem_ = nullptr;
  eraseValue(parentItem_ ? parentItem_->items_ : menu_->items_, this);
}

void MenuItem::setCaption(std::string caption) {
  if (caption != caption_) caption_ = std::move(caption), notify(Change::Text);
}

void MenuItem::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::State);
  if (!checked || !radioItem) return;
  // Only siblings at the same level that are radio items with the same groupIndex are unchecked.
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
  // autoCheck toggles the item before onClick, so the handler sees the new state.
  if (autoCheck) setChecked(!checked_);
  if (onClick) onClick(*this);
}

void MenuItem::userClick() {
  // Separator lines never react to a user click.
  if (enabled_ && !isLine()) runGuarded([this] { click(); });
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

void TrayIcon::userClick() {
  if (onClick) runGuarded([this] { onClick(*this); });
}

void TrayIcon::userDblClick() {
  // A tray double-click first delivers a single click.
  userClick();
  if (onDblClick) runGuarded([this] { onDblClick(*this); });
}

void TrayIcon::userRightClick() {
  if (popupMenu_) runGuarded([this] { popupMenu_->popup(0, 0); });
}

// --- Tree ---------------------------------------------------------------------------------

int TreeNode::index() const {
  // The hidden root reports 0. A node missing from its parent's list reports -1.
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

int TreeNode::level() const {
  // Top-level nodes, whose parent is root_, get level 0, and the root itself gets -1.
  int level = -1;
  for (const TreeNode* n = parent_; n; n = n->parent_) ++level;
  return level;
}

Tree::Tree(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

Tree::~Tree() = default;

TreeNode* Tree::add(TreeNode* parent, std::string text, std::any data) {
  TreeNode* p = parent ? parent : &root_;
  return insert(parent, p->childCount(), std::move(text), std::move(data));
}

TreeNode* Tree::insert(TreeNode* parent, int index, std::string text, std::any data) {
  TreeNode* p = parent ? parent : &root_;
  auto node = std::make_unique<TreeNode>();
  node->text = std::move(text);
  node->data = std::move(data);
  node->parent_ = p;
  TreeNode* raw = node.get();
  // The index is clamped. For example, 99 with three children inserts at 3. Top-level nodes get
  // root_ as parent_, never null.
  index = std::clamp(index, 0, p->childCount());
  p->children_.insert(p->children_.begin() + index, std::move(node));
  notify(Change::Items);
  return raw;
}

void Tree::move(TreeNode* node, TreeNode* newParent, int index) {
  TreeNode* target = newParent ? newParent : &root_;
  // Walking up from the target finds the node if the target is the node itself or one of its
  // descendants. Such a move would detach the subtree from the tree.
  for (TreeNode* n = target; n; n = n->parent_)
    if (n == node) return;  // into its own subtree: refused
  // The node must have a parent, so root_ cannot be moved.
  auto& from = node->parent_->children_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == node; });
  std::unique_ptr<TreeNode> owned = std::move(*it);
  from.erase(it);
  index = std::clamp(index, 0, target->childCount());
  owned->parent_ = target;
  target->children_.insert(target->children_.begin() + index, std::move(owned));
  notify(Change::Items);
}

void Tree::forget(TreeNode* node) {
  // Focus is cleared when the focused node is the removed node or lies anywhere inside its
  // subtree.
  for (TreeNode* n = focused_; n; n = n->parent_)
    if (n == node) {
      focused_ = nullptr;
      break;
    }
}

void Tree::remove(TreeNode* node) {
  forget(node);
  auto& siblings = node->parent_->children_;
  // Erasing the unique_ptr destroys the node and its whole subtree, so pointers into that subtree
  // become invalid.
  siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                              [&](auto& p) { return p.get() == node; }));
  notify(Change::Items);
}

void Tree::clear() {
  focused_ = nullptr;
  root_.children_.clear();
  notify(Change::Items);
}

int Tree::totalCount() const {
  int n = 0;
  // Counts every node in the tree, including nodes under collapsed parents.
  for (TreeNode* node = first(); node; node = next(node)) ++n;
  return n;
}

TreeNode* Tree::first() const { return root_.children_.empty() ? nullptr : root_.children_[0].get(); }

TreeNode* Tree::nextSibling(const TreeNode* node) const {
  const TreeNode* p = node->parent_;
  if (!p) return nullptr;
  auto i = static_cast<std::size_t>(node->index()) + 1;
  return i < p->children_.size() ? p->children_[i].get() : nullptr;
}

TreeNode* Tree::next(const TreeNode* node) const {
  // Pre-order walk: the first child if there is one, otherwise the next sibling of the nearest
  // node on the path up that has one, stopping at root_.
  if (!node->children_.empty()) return node->children_[0].get();
  for (const TreeNode* n = node; n && n != &root_; n = n->parent_)
    if (TreeNode* s = nextSibling(n)) return s;
  return nullptr;
}

void Tree::setExpanded(TreeNode* node, bool expanded) {
  if (node->expanded_ != expanded) node->expanded_ = expanded, notify(Change::Items);
}

void Tree::setFocusedNode(TreeNode* node) {
  if (node == focused_) return;
  focused_ = node;
  notify(Change::State);
  if (onFocusChanged) onFocusChanged(*this, node);
}

void Tree::setSelected(TreeNode* node, bool selected) {
  if (node->selected_ == selected) return;
  node->selected_ = selected;
  notify(Change::State);
  if (onNodeChange) onNodeChange(*this, node);
}

void Tree::clearSelection() {
  for (TreeNode* n = first(); n; n = next(n))
    if (n->selected_) setSelected(n, false);
}

std::vector<TreeNode*> Tree::selectedNodes() const {
  std::vector<TreeNode*> out;
  for (TreeNode* n = first(); n; n = next(n))
    if (n->selected_) out.push_back(n);
  return out;
}

void Tree::userSelect(TreeNode* node, bool extend) {
  if (!acceptsInput()) return;
  focusForUser();
  runGuarded([&] {
    // Without an extending multi-select, every other node is deselected. A null node therefore
    // clears the whole selection.
    if (!(extend && multiSelect)) {
      for (TreeNode* n = first(); n; n = next(n))
        if (n != node && n->selected_) setSelected(n, false);
    }
    if (node) {
      // An extending multi-select toggles the node. Otherwise the node is selected, and it always
      // becomes the focused node.
      setSelected(node, extend && multiSelect ? !node->selected_ : true);
      setFocusedNode(node);
    }
  });
  mouse(onMouseDown, MouseButton::Left, ssLeft);
  runGuarded([this] { click(); });
  mouse(onMouseUp, MouseButton::Left, 0);
}

}  // namespace ui
