// The base of the control model: the small value types, the event types, Component (owned by
// a form, found by name) and Control (bounds, font, colours, focus, the user API). The
// families of controls build on it (see ui/controls.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/color.h"
#include "ui/convert.h"
#include "ui/guard.h"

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

// What changed, for the view. Paint: only what the control draws from the model (a tree's
// node records), nothing its window holds.
enum class Change { Text, Bounds, Font, Color, Enabled, Visible, Hint, State, Items, Other, Paint };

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
  // Where the player can see it: it shows, and some of it lies inside its parent's client
  // area, and that inside its parent's, up to the form's client area. A scroll box brings
  // what takes the focus inside it into view, so all it holds counts as seen where the box
  // is; a sheet of a page control is seen while it is the active page.
  bool inSight() const;

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);
  bool showHint() const { return showHint_; }
  void setShowHint(bool show);

  // The control's place among its parent's children: the order of the Tab key and of the
  // view's windows. Setting it moves the control there (clamped); set it before the view
  // shows the form.
  int tabOrder() const;
  void setTabOrder(int order);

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
  // A disabled control (or one inside a disabled parent) takes none of them, nor does a
  // control of a form disabled by another form's modal state (Application::modalForm).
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
  // The pointer comes onto the control and goes off it. A control that heard it come hears it
  // go, also while a modal form keeps its own form from taking input (a box it opened).
  void userMouseEnter();
  void userMouseLeave();
  void userKeyDown(int key, ShiftState shift = 0);
  void userKeyUp(int key, ShiftState shift = 0);
  // A typed character through the form's and the control's OnKeyPress: the character they
  // leave, 0 when one of them swallowed it (or the control takes no input).
  char32_t userKeyPress(char32_t key);
  void userMouseWheel(int wheelDelta, ShiftState shift = 0);
  void userFocus();

 protected:
  explicit Control(std::string formName);  // a form: no owner, no parent

  // What the user's click does besides the mouse events (the library's Click by default).
  virtual void clickAction() { click(); }
  // What the control itself does with a key its OnKeyDown handlers left (the library's own
  // key handling, a tree's F2).
  virtual void keyAction(int /*key*/, ShiftState /*shift*/) {}
  // Takes the focus when clicked or tabbed to (windowed controls).
  virtual bool takesFocus() const { return false; }
  // Button-like controls turn a double click into a second click.
  virtual bool dblClickIsSecondClick() const { return false; }
  virtual void textChanged() {}  // after the text changed
  virtual void fontChanged() {}  // after the font changed (its own or the parent's)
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
  bool pointerInside_ = false;  // OnMouseEnter ran, OnMouseLeave has not yet
  std::string hint_;
  bool showHint_ = false;
  PopupMenu* popupMenu_ = nullptr;
};

}  // namespace ui
