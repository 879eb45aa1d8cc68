// The control model: forms of named components with the class library's observable
// behaviour, portable and without any window system. The Win32 view (ui/win32) draws it
// and feeds user actions back; the headless runner drives it directly.
//
// Two ways in:
// - the code API (setters such as setChecked, setItemIndex, setValue) is what the system's
//   own code does to a control and runs exactly the handlers the class library runs for it
//   (a check box's OnClick when its state changes, an edit's OnChange when its text changes,
//   nothing for an item index or a scroll position);
// - the user API (userClick, userSetText, userSelect, ...) is what a user does through the
//   window: it moves the focus as a click would, ignores a disabled control, and catches a
//   LibraryError of any handler it runs and shows the library's error box.
//
// Components are owned by their form and found by name (case-insensitive, as the library's
// FindComponent): form.find<CheckBox>("Check5") gives nullptr when the name is missing or of
// another kind; form.get<CheckBox>("Check5") throws std::logic_error instead.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/color.h"
#include "ui/convert.h"

namespace ui {

class Component;
class Control;
class Form;
class PopupMenu;
class MenuItem;

// --- Small value types ------------------------------------------------------------------

enum class MouseButton { Left, Right, Middle };

// TShiftState as bits.
using ShiftState = unsigned;
constexpr ShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                     ssDouble = 64;

// TFontStyles as bits.
using FontStyles = unsigned;
constexpr FontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;  // negative: character height in pixels (8 point at 96 dpi)
  FontStyles style = 0;
  TColor color = clWindowText;
  bool operator==(const Font&) const = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

enum class Alignment { LeftJustify, RightJustify, Center };

// TModalResult values.
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
              mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

// What changed, for the view.
enum class Change { Text, Bounds, Font, Color, Enabled, Visible, Hint, State, Items, Other };

// Drawing surface an owner-drawn item paints on (the view supplies it).
class Canvas {
 public:
  virtual ~Canvas() = default;
  TColor brushColor = clWindow;
  TColor penColor = clBlack;
  Font font;
  virtual void fillRect(const Rect& rect) = 0;   // with brushColor
  virtual void rectangle(const Rect& rect) = 0;  // penColor outline, brushColor fill
  virtual void textOut(int x, int y, const std::string& text) = 0;
};

// Owner-draw item state bits (TOwnerDrawState).
constexpr unsigned odSelected = 1, odFocused = 2, odDisabled = 4, odComboBoxEdit = 8;

// --- Event types (handlers take their sender, as the library's do) -------------------------

using NotifyEvent = std::function<void(Component& sender)>;
using MouseEvent =
    std::function<void(Component& sender, MouseButton button, ShiftState shift, int x, int y)>;
using KeyEvent = std::function<void(Component& sender, int& key, ShiftState shift)>;
using KeyPressEvent = std::function<void(Component& sender, char32_t& key)>;
using MouseWheelEvent = std::function<void(Component& sender, ShiftState shift, int wheelDelta,
                                           int x, int y, bool& handled)>;
using DrawItemEvent = std::function<void(Control& control, Canvas& canvas, int index,
                                         const Rect& rect, unsigned state)>;

// Runs `action` as the library runs an event: a LibraryError ends it and is shown in the
// standard error box (Application::showException).
void runGuarded(const std::function<void()>& action);

// --- Component ---------------------------------------------------------------------------

class Component {
 public:
  // Registers with `owner` (a form, or nullptr for a form itself); the name must be unique
  // within the form (LibraryError "A component named X already exists" otherwise).
  Component(Form* owner, std::string name);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& name() const { return name_; }
  Form* owner() const { return owner_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  void notify(Change what);  // tells the installed view (Application::view())

 private:
  friend class Form;
  Form* owner_;
  std::string name_;
  int tag_ = 0;
};

// --- Control -----------------------------------------------------------------------------

class Control : public Component {
 public:
  // `parent` nullptr: the control sits directly on its form.
  Control(Form& owner, std::string name, Control* parent = nullptr);
  ~Control() override;

  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }
  Form& form() const;  // the form the control sits on (itself for a form)

  // Caption and Text are one property, as in the library.
  const std::string& caption() const { return text_; }
  void setCaption(std::string caption) { setText(std::move(caption)); }
  const std::string& text() const { return text_; }
  void setText(std::string text);

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int left) { setBounds(left, top_, width_, height_); }
  void setTop(int top) { setBounds(left_, top, width_, height_); }
  void setWidth(int width) { setBounds(left_, top_, width, height_); }
  void setHeight(int height) { setBounds(left_, top_, width_, height); }
  virtual void setBounds(int left, int top, int width, int height);

  // The font; a control keeps following its parent's font until it is given its own.
  const Font& font() const { return font_; }
  void setFont(const Font& font);
  void setFontColor(TColor color);
  void setFontStyle(FontStyles style);
  void setFontHeight(int height);
  bool parentFont() const { return parentFont_; }

  TColor color() const { return color_; }
  void setColor(TColor color);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool visible() const { return visible_; }
  virtual void setVisible(bool visible);
  bool showing() const;  // visible and every parent visible

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);
  bool showHint() const { return showHint_; }
  void setShowHint(bool show);

  PopupMenu* popupMenu() const { return popupMenu_; }
  void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

  // Focus within the form (the library's OnExit/OnEnter run only for focus moves inside a
  // form; switching windows keeps each form's focused control).
  bool focused() const;
  void setFocus();  // code focus: the previous control of the form exits

  // Events.
  NotifyEvent onClick, onDblClick, onChange, onEnter, onExit, onMouseEnter, onMouseLeave;
  MouseEvent onMouseDown, onMouseUp;
  KeyEvent onKeyDown, onKeyUp;
  KeyPressEvent onKeyPress;
  MouseWheelEvent onMouseWheel;

  // The library's Click: runs onClick.
  void click();

  // --- User actions (the runner and the Win32 view) ---------------------------------------
  // A disabled control (or one inside a disabled parent) takes none of them.
  bool acceptsInput() const;
  // Left button down, the control's click, button up; a focusable control takes the focus
  // first. Check boxes toggle, radio buttons tick, buttons set their form's modal result.
  void userClick();
  // A double click: the first click, then OnDblClick (button-like controls see two clicks).
  void userDblClick();
  void userMouseDown(MouseButton button, ShiftState shift = 0);
  void userMouseUp(MouseButton button, ShiftState shift = 0);
  // A right click: button down and up; the popup menu, if any, opens (its OnPopup runs).
  void userRightClick();
  void userMouseEnter();
  void userMouseLeave();
  void userKeyDown(int key, ShiftState shift = 0);
  void userKeyUp(int key, ShiftState shift = 0);
  void userKeyPress(char32_t key);
  void userMouseWheel(int wheelDelta, ShiftState shift = 0);
  void userFocus();

 protected:
  explicit Control(std::string formName);  // a form: no owner, no parent

  // What the user's click does besides the mouse events (the library's Click by default).
  virtual void clickAction() { click(); }
  // Takes the focus when clicked (windowed controls with a tab stop).
  virtual bool takesFocus() const { return false; }
  // Button-like controls turn a double click into a second click.
  virtual bool dblClickIsSecondClick() const { return false; }
  virtual void textChanged() {}  // after the text changed
  virtual void doExit();         // the control loses the focus within its form
  virtual void doEnter();
  void setParentFontFrom(const Font& font);
  void focusForUser();
  void mouse(const MouseEvent& handler, MouseButton button, ShiftState shift);

 private:
  friend class Form;
  void attach(Control* parent);

  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  std::string text_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Font font_;
  bool parentFont_ = true;
  TColor color_ = clBtnFace;
  bool enabled_ = true, visible_ = true;
  std::string hint_;
  bool showHint_ = false;
  PopupMenu* popupMenu_ = nullptr;
};

// --- Simple controls ---------------------------------------------------------------------

class Label : public Control {
 public:
  Label(Form& owner, std::string name, Control* parent = nullptr);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);

 private:
  Alignment alignment_ = Alignment::LeftJustify;
  bool transparent_ = false, autoSize_ = true, wordWrap_ = false;
};

class Button : public Control {
 public:
  Button(Form& owner, std::string name, Control* parent = nullptr);
  // A click sets the form's ModalResult to this before OnClick runs (when non-zero).
  int modalResult() const { return modalResult_; }
  void setModalResult(int result) { modalResult_ = result; }
  bool isDefault = false, isCancel = false;  // Enter / Escape in the view

 protected:
  void clickAction() override;
  bool takesFocus() const override { return true; }
  bool dblClickIsSecondClick() const override { return true; }

 private:
  int modalResult_ = mrNone;
};

// A button with a picture (the library's bitmap button).
class BitBtn : public Button {
 public:
  BitBtn(Form& owner, std::string name, Control* parent = nullptr);
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string resource);

 private:
  std::string glyph_;
};

// A flat tool button: takes no focus, so clicking it leaves the focused control alone.
class SpeedButton : public Control {
 public:
  SpeedButton(Form& owner, std::string name, Control* parent = nullptr);
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string resource);
  bool flat() const { return flat_; }
  void setFlat(bool flat);

 protected:
  bool dblClickIsSecondClick() const override { return true; }

 private:
  std::string glyph_;
  bool flat_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& owner, std::string name, Control* parent = nullptr);
  bool checked() const { return checked_; }
  // Runs OnClick when the state changes, not when it stays.
  void setChecked(bool checked);
  // The user's click that ends in `checked`: a click when the state differs, else nothing.
  void userSetChecked(bool checked);

 protected:
  void clickAction() override { setChecked(!checked_); }
  bool takesFocus() const override { return true; }
  bool dblClickIsSecondClick() const override { return true; }

 private:
  bool checked_ = false;
};

// Ticking one unticks the other radio buttons of the same parent; OnClick runs only when a
// button becomes ticked.
class RadioButton : public Control {
 public:
  RadioButton(Form& owner, std::string name, Control* parent = nullptr);
  bool checked() const { return checked_; }
  void setChecked(bool checked);

 protected:
  void clickAction() override { setChecked(true); }
  bool takesFocus() const override { return true; }
  bool dblClickIsSecondClick() const override { return true; }

 private:
  bool checked_ = false;
};

class Edit : public Control {
 public:
  Edit(Form& owner, std::string name, Control* parent = nullptr);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int n) { maxLength_ = n; }
  // The user types `text` (focus first); OnChange runs when the text changes. A read-only
  // edit keeps its text; the maximum length cuts the typed text.
  void userSetText(const std::string& text);

 protected:
  void textChanged() override;  // OnChange, also for changes made by code
  bool takesFocus() const override { return true; }

 private:
  bool readOnly_ = false;
  int maxLength_ = 0;
};

// Value is read from the text at the moment of use: the integer of the text, MinValue when
// the text is no integer. The range applies to the text only when the edit loses the focus
// within its form; a value set by code is clamped when MinValue != MaxValue.
class SpinEdit : public Edit {
 public:
  SpinEdit(Form& owner, std::string name, Control* parent = nullptr);
  int minValue() const { return minValue_; }
  int maxValue() const { return maxValue_; }
  void setMinValue(int v) { minValue_ = v; }
  void setMaxValue(int v) { maxValue_ = v; }
  int increment() const { return increment_; }
  void setIncrement(int v) { increment_ = v; }

  int value() const;
  void setValue(int value);  // writes the clamped value as text
  int checkValue(int value) const;

  // The up or down arrow: Value +/- Increment (focus first; a read-only edit beeps).
  void userSpin(bool up);

 protected:
  void doExit() override;

 private:
  int minValue_ = 0, maxValue_ = 0, increment_ = 1;  // equal limits: no range
};

enum class ComboStyle { DropDown, Simple, DropDownList, OwnerDrawFixed, OwnerDrawVariable };

class ComboBox : public Control {
 public:
  ComboBox(Form& owner, std::string name, Control* parent = nullptr);
  ComboStyle style() const { return style_; }
  void setStyle(ComboStyle s);
  bool ownerDrawn() const {
    return style_ == ComboStyle::OwnerDrawFixed || style_ == ComboStyle::OwnerDrawVariable;
  }
  bool editable() const { return style_ == ComboStyle::DropDown || style_ == ComboStyle::Simple; }
  int dropDownCount() const { return dropDownCount_; }
  void setDropDownCount(int n) { dropDownCount_ = n; }
  // Width of the dropped list; never narrower than the box (0: the box's width).
  int dropDownWidth() const { return dropDownWidth_; }
  void setDropDownWidth(int width);

  const std::vector<std::string>& items() const { return items_; }
  int itemCount() const { return static_cast<int>(items_.size()); }
  void setItems(std::vector<std::string> items);  // selection cleared
  void addItem(std::string item);
  void clearItems();  // selection and text cleared
  void setItem(int index, std::string item);

  int itemIndex() const { return itemIndex_; }
  // Runs no handler; an index outside the list selects nothing (-1) and clears the text.
  void setItemIndex(int index);

  NotifyEvent onSelect, onCloseUp, onDropDown;
  DrawItemEvent onDrawItem;  // owner-drawn styles

  // The user picks item `index` from the list: text, OnClick, then OnSelect, or OnChange
  // when there is no OnSelect. Picking the current item does nothing.
  void userSelect(int index);
  // The user types into an editable combo: the list selection goes (-1), OnChange runs.
  void userSetText(const std::string& text);

 protected:
  bool takesFocus() const override { return true; }

 private:
  ComboStyle style_ = ComboStyle::DropDown;
  int dropDownCount_ = 8;
  int dropDownWidth_ = 0;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

class ListBox : public Control {
 public:
  ListBox(Form& owner, std::string name, Control* parent = nullptr);
  const std::vector<std::string>& items() const { return items_; }
  int itemCount() const { return static_cast<int>(items_.size()); }
  void setItems(std::vector<std::string> items);
  void addItem(std::string item);
  void deleteItem(int index);
  void clearItems();
  void setItem(int index, std::string item);

  bool multiSelect() const { return multiSelect_; }
  void setMultiSelect(bool m);
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);  // runs no handler
  bool selected(int index) const;
  void setSelected(int index, bool selected);
  int selCount() const;

  // The user clicks item `index`: it becomes the (only) selection, OnClick runs.
  void userSelect(int index);

 protected:
  bool takesFocus() const override { return true; }

 private:
  std::vector<std::string> items_;
  std::vector<bool> selected_;
  int itemIndex_ = -1;
  bool multiSelect_ = false;
};

struct ListColumn {
  std::string caption;
  int width = 50;
};

struct ListItem {
  std::string caption;
  std::vector<std::string> subItems;
  bool selected = false;
  std::any data;
};

class ListView : public Control {
 public:
  using SelectItemEvent = std::function<void(Component& sender, int index, bool selected)>;

  ListView(Form& owner, std::string name, Control* parent = nullptr);
  const std::vector<ListColumn>& columns() const { return columns_; }
  void setColumns(std::vector<ListColumn> columns);

  const std::vector<ListItem>& items() const { return items_; }
  int itemCount() const { return static_cast<int>(items_.size()); }
  const ListItem& item(int index) const { return items_.at(index); }
  int addItem(std::string caption, std::vector<std::string> subItems = {}, std::any data = {});
  void insertItem(int index, ListItem item);
  void deleteItem(int index);
  void clearItems();
  void setItemCaption(int index, std::string caption);
  void setSubItem(int index, int sub, std::string text);
  void setItemData(int index, std::any data);

  bool multiSelect() const { return multiSelect_; }
  void setMultiSelect(bool m) { multiSelect_ = m; }
  int itemIndex() const;  // the first selected item, -1 for none
  void setItemIndex(int index);  // the only selection (-1: none); OnSelectItem for each change
  void setSelected(int index, bool selected);  // OnSelectItem when it changes
  int selCount() const;

  SelectItemEvent onSelectItem;

  // The user clicks item `index` (-1: empty space); `extend` adds to the selection (Ctrl).
  void userSelect(int index, bool extend = false);

 protected:
  bool takesFocus() const override { return true; }

 private:
  std::vector<ListColumn> columns_;
  std::vector<ListItem> items_;
  bool multiSelect_ = false;
};

class Memo : public Control {
 public:
  Memo(Form& owner, std::string name, Control* parent = nullptr);
  // Text = the lines joined by CR LF.
  std::vector<std::string> lines() const;
  void setLines(const std::vector<std::string>& lines);
  void addLine(const std::string& line);
  void clear() { setText(""); }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w) { wordWrap_ = w; }
  void userSetText(const std::string& text);

 protected:
  void textChanged() override;
  bool takesFocus() const override { return true; }

 private:
  bool readOnly_ = false, wordWrap_ = true;
};

class Shape : public Control {
 public:
  Shape(Form& owner, std::string name, Control* parent = nullptr);
  TColor brushColor() const { return brushColor_; }
  void setBrushColor(TColor c);
  TColor penColor() const { return penColor_; }
  void setPenColor(TColor c);

 private:
  TColor brushColor_ = clWhite, penColor_ = clBlack;
};

class Image : public Control {
 public:
  Image(Form& owner, std::string name, Control* parent = nullptr);
  const std::string& picture() const { return picture_; }  // a resource name; "" = none
  void setPicture(std::string resource);
  bool stretch() const { return stretch_; }
  void setStretch(bool s);
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);

 private:
  std::string picture_;
  bool stretch_ = false, transparent_ = false;
};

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

// Position moves with the user and with code; OnChange runs whenever the position changes,
// also when a new range moves it.
class TrackBar : public Control {
 public:
  TrackBar(Form& owner, std::string name, Control* parent = nullptr);
  int min() const { return min_; }
  int max() const { return max_; }
  int position() const { return position_; }
  void setMin(int v) { setParams(position_, v, max_); }
  void setMax(int v) { setParams(position_, min_, v); }
  void setPosition(int v) { setParams(v, min_, max_); }
  void userSetPosition(int v);

 protected:
  bool takesFocus() const override { return true; }

 private:
  void setParams(int position, int min, int max);
  int min_ = 0, max_ = 10, position_ = 0;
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

// --- Menus and the tray icon ---------------------------------------------------------------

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

// --- Tree of nodes (in place of the tree-view component) -------------------------------------

class Tree;

class TreeNode {
 public:
  std::string text;
  std::any data;  // the node's record

  TreeNode* parent() const { return parent_; }
  const std::vector<std::unique_ptr<TreeNode>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  TreeNode* child(int i) const { return children_.at(i).get(); }
  int index() const;  // among its siblings
  int level() const;  // 0 for a root node
  bool expanded() const { return expanded_; }
  bool selected() const { return selected_; }

  template <class T>
  T* as() { return std::any_cast<T>(&data); }

 private:
  friend class Tree;
  TreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children_;
  bool expanded_ = false, selected_ = false;
};

class Tree : public Control {
 public:
  using NodeEvent = std::function<void(Component& sender, TreeNode* node)>;

  Tree(Form& owner, std::string name, Control* parent = nullptr);
  ~Tree() override;

  // Roots are the children of an invisible root node.
  const std::vector<std::unique_ptr<TreeNode>>& roots() const { return root_.children(); }
  // Adds a node as the last child of `parent` (nullptr: a root node).
  TreeNode* add(TreeNode* parent, std::string text, std::any data = {});
  TreeNode* insert(TreeNode* parent, int index, std::string text, std::any data = {});
  // Moves `node` with its subtree to position `index` among the children of `newParent`.
  void move(TreeNode* node, TreeNode* newParent, int index);
  void remove(TreeNode* node);
  void clear();
  int totalCount() const;

  // Walk in display order (depth first, parents before children).
  TreeNode* first() const;
  TreeNode* next(const TreeNode* node) const;
  TreeNode* nextSibling(const TreeNode* node) const;

  void setExpanded(TreeNode* node, bool expanded);
  TreeNode* focusedNode() const { return focused_; }
  void setFocusedNode(TreeNode* node);  // runs OnFocusChanged when it changes
  void setSelected(TreeNode* node, bool selected);  // runs OnChange when it changes
  void clearSelection();
  std::vector<TreeNode*> selectedNodes() const;
  bool multiSelect = false;

  // OnChange of the tree: a node's selection changed; OnFocusChanged: the focused node.
  NodeEvent onNodeChange, onFocusChanged;

  // The user clicks `node` (nullptr: empty space): it becomes the focused and only selected
  // node (`extend`: added to the selection).
  void userSelect(TreeNode* node, bool extend = false);

 protected:
  bool takesFocus() const override { return true; }

 private:
  void forget(TreeNode* node);  // clears focus/selection pointing into a removed subtree
  TreeNode root_;
  TreeNode* focused_ = nullptr;
};

// --- Forms -------------------------------------------------------------------------------

using BorderIcons = unsigned;
constexpr BorderIcons biSystemMenu = 1, biMinimize = 2, biMaximize = 4;

enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class CloseAction { None, Hide, Free, Minimize };

class Form : public Control {
 public:
  using CloseEvent = std::function<void(Component& sender, CloseAction& action)>;
  using CloseQueryEvent = std::function<void(Component& sender, bool& canClose)>;

  // `name` is the form variable's name ("mainfrm"); forms start hidden.
  explicit Form(std::string name);
  ~Form() override;

  // --- Components ---
  // Creates a component owned by the form: T(form, name, args...).
  template <class T, class... Args>
  T& add(std::string name, Args&&... args) {
    auto component = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
    T& ref = *component;
    owned_.push_back(std::move(component));
    return ref;
  }
  Component* findComponent(std::string_view name) const;
  template <class T>
  T* find(std::string_view name) const {
    return dynamic_cast<T*>(findComponent(name));
  }
  template <class T>
  T& get(std::string_view name) const {
    if (T* c = find<T>(name)) return *c;
    throw std::logic_error(this->name() + " has no component " + std::string(name) +
                           " of the expected kind");
  }
  // Every component in creation order (controls, menus, timers, ...).
  const std::vector<Component*>& components() const { return components_; }

  // --- Window ---
  // Show: visible (OnShow when it becomes visible) and brought to the front (activated).
  void show();
  void hide();  // OnHide when it was visible
  void setVisible(bool visible) override;
  // Close: a modal form ends its modal loop with mrCancel; otherwise OnCloseQuery may
  // refuse, OnClose may change the action; the application's main form then ends the
  // application, any other form hides (caFree also just hides: forms live until the end).
  void close();
  void userClose() { runGuarded([this] { close(); }); }  // the window's close button

  // Runs the application's modal loop (Application::setModalLoop) until ModalResult is set
  // and OnCloseQuery allows the close, then hides the form and returns the result. Without
  // a modal loop the form is shown, closed at once and the result is mrCancel. A visible
  // form raises LibraryError "Cannot make a visible window modal".
  int showModal();
  bool isModal() const { return modal_; }
  int modalResult() const { return modalResult_; }
  void setModalResult(int result) { modalResult_ = result; }

  void bringToFront();
  bool active() const;

  Control* activeControl() const { return activeControl_; }
  // Moves the focus inside the form: the previous control's exit runs (OnExit; a spin edit
  // applies its range), then the new control's OnEnter.
  void setActiveControl(Control* control);

  bool stayOnTop() const { return stayOnTop_; }
  void setStayOnTop(bool s);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle b);
  // The title bar's icons (TBorderIcons); the maximise box only where the border allows it.
  BorderIcons borderIcons() const { return borderIcons_; }
  void setBorderIcons(BorderIcons icons);
  // The non-client size of the border style (classic metrics: frame and caption).
  int frameWidth() const;
  int frameHeight() const;
  int clientWidth() const { return width() - frameWidth(); }
  int clientHeight() const { return height() - frameHeight(); }
  void setClientSize(int width, int height);
  // Size limits (0: none), applied to every size change.
  void setConstraints(int minWidth, int maxWidth, int minHeight, int maxHeight);
  void setBounds(int left, int top, int width, int height) override;

  bool keyPreview = false;  // the form's OnKeyDown/OnKeyPress see keys first

  NotifyEvent onCreate, onDestroy, onShow, onHide, onActivate, onDeactivate, onPaint;
  CloseEvent onClose;
  CloseQueryEvent onCloseQuery;

  bool closeQuery();  // runs OnCloseQuery; true when the close may go on

  // Called by the application: the creation handler after the constructor, the
  // destruction handler before the form is deleted. Errors show the library's error box.
  void doCreate();
  void doDestroy();

 private:
  friend class Component;
  friend class Control;
  friend class Application;
  void registerComponent(Component* component);
  void unregisterComponent(Component* component);
  void setShown(bool shown);
  void closeModal();

  std::vector<std::unique_ptr<Component>> owned_;
  std::vector<Component*> components_;
  std::map<std::string, Component*, std::less<>> byName_;  // lower-case names
  Control* activeControl_ = nullptr;
  bool modal_ = false;
  int modalResult_ = mrNone;
  bool stayOnTop_ = false;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  BorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  int minWidth_ = 0, maxWidth_ = 0, minHeight_ = 0, maxHeight_ = 0;
};

}  // namespace ui
