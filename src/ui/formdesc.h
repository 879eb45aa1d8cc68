// Windows described as data. A form is a table of its controls (name, kind, parent, bounds,
// caption, hint and what the kind needs: tab order, tag, items, ranges, styles, ...) that one
// builder turns into the model's controls, and a table of its events (component name and
// event -> handler) that one join hands to the controls. A window's handlers are methods of
// its form class or free functions in the window's own files; adding a control or a handler
// is one row and one function.
//
//   // teleporter.cpp
//   using enum ui::Kind;
//   constexpr std::string_view kModes[] = {"Player", "Camera"};
//   constexpr ui::ControlDesc kControls[] = {
//       // name        kind        parent       left top width height  caption    hint
//       {"GroupBox1", groupBox,    "",          {8, 8, 200, 90},        "Points"},
//       {"Label5",    label,       "GroupBox1", {8, 20, 0, 13},         "Total points:"},
//       {"nameed",    edit,        "GroupBox1", {8, 40, 184, 21},       "",        "",
//        {.maxLength = 64}},
//       {"modeCombo", comboBox,    "GroupBox1", {8, 64, 120, 21},       "",        "",
//        {.items = kModes, .index = 0, .comboStyle = ui::ComboStyle::DropDownList}},
//       {"applybtn",  button,      "",          {8, 104, 75, 25},       "Apply",   "Go there"},
//       {"Timer1",    timer,       "",          {},                     "",        "",
//        {.disabled = true, .interval = 500}},
//   };
//   constexpr ui::FormDesc kForm{.name = "telfrm", .caption = "Teleporter",
//                                .border = ui::BorderStyle::Single, .clientWidth = 216,
//                                .clientHeight = 137, .controls = kControls};
//   const ui::EventRow<Ttelfrm> kEvents[] = {
//       {"applybtn", ui::Event::click, &Ttelfrm::applybtnClick},  // a method
//       {"Timer1", ui::Event::timer, flashInvalidFields},         // void(Ttelfrm&, Component&)
//       {"", ui::Event::show, &Ttelfrm::FormShow},                // "": the form itself
//   };
//   Ttelfrm::Ttelfrm() : ui::Form(kForm), applybtn(get<ui::Button>("applybtn")) {
//     ui::joinEvents(*this, kEvents);
//   }
//
// The builder makes the rows in table order, which is the forms' component order; a parent
// comes before its children. Per control it sets the styles first, then the bounds, the font
// and last the caption, so that an auto-sized label takes the size of its caption in its own
// font. Tab order: the controls with a tabOrder come first among their parent's children, in
// that order, the others after them in table order (a control's place there is its place in
// the Tab sequence and the window order of the view).
//
// Handlers: a method of the form class, a free function taking the form first, or a plain
// function of the event's own arguments (sender first), for each signature of control.h:
//   click, dblClick, change, enter, exit, mouseEnter, mouseLeave, select, closeUp, dropDown,
//   popup, timer, create, destroy, show, hide, activate, deactivate, paint: (Component&)
//   mouseDown, mouseUp: (Component&, MouseButton, ShiftState, int x, int y)
//   keyDown, keyUp: (Component&, int& key, ShiftState); keyPress: (Component&, char32_t& key)
//   mouseWheel: (Component&, ShiftState, int delta, int x, int y, bool& handled)
//   drawItem: (Control&, Canvas&, int index, const Rect&, unsigned state)
//   changing, closeQuery: (Component&, bool&); close: (Component&, CloseAction&)
//   selectItem: (Component&, int index, bool selected); nodeChange, focusChanged:
//   (Component&, TreeNode*); activateMessage: (Component&, std::uintptr_t wParam)
//
// Mistakes stop the form's construction with std::logic_error naming the form and the row: a
// parent missing or of the wrong kind, a property the kind does not have, an event table row
// naming a missing component, an event the component does not have, a handler of another
// signature, or a second handler for one event.
//
// The language tables (resources/texts_*) key their texts by component name: the English
// caption of a control in its description is the table's English text, and the cheat panel's
// language layer checks the two against each other (info/lang.h, textsAgainstDescription).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/controls.h"
#include "ui/timer.h"

namespace ui {

// --- Controls ------------------------------------------------------------------------------

enum class Kind : std::uint8_t {
  label, shape, image,                                    // graphic (controls/graphic.h)
  button, bitBtn, speedButton, checkBox, radioButton,     // controls/buttons.h
  edit, spinEdit, memo, trackBar,                         // controls/edits.h
  comboBox, listBox, listView,                            // controls/lists.h
  panel, groupBox, statusBar, scrollBox, pageControl,     // controls/containers.h
  tabSheet,                                               // parent: its page control
  tree,                                                   // controls/tree.h
  popupMenu, menuItem, trayIcon,                          // controls/menus.h; an item's
                                                          // parent: its menu or item
  timer,                                                  // ui/timer.h
};

struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
};

struct Range {
  int min = 0, max = 0;
};

struct ColumnDesc {
  std::string_view caption;
  int width = 50;
};

// Items made when the form is built (names from another table, say).
using ItemSource = std::vector<std::string> (*)();

// What a kind needs beyond the common columns; every field has the control's own default.
// Setting one the kind does not have (items on a button) is an error of the description.
struct ControlProps {
  int tabOrder = -1;  // -1: after the ordered ones, in table order
  int tag = 0;
  std::optional<TColor> color;
  std::optional<FontStyles> fontStyle;
  std::optional<TColor> fontColor;
  std::optional<int> fontHeight;
  bool showHint = false;  // a control with a hint shows it anyway
  bool hidden = false;    // Visible false
  bool disabled = false;  // Enabled false (a timer: not running)
  // Lists: combo box and list box items, a memo's lines, a status bar's panels.
  std::span<const std::string_view> items;
  ItemSource itemSource = nullptr;  // instead of `items`
  std::optional<int> index;         // item index; a page control's active page
  std::span<const ColumnDesc> columns;  // list view, tree (with its header)
  // Values: spin edit (MinValue, MaxValue, Value), track bar (Min, Max, Position).
  std::optional<Range> range;
  std::optional<int> value;
  std::optional<int> increment;
  int maxLength = 0;  // edit, spin edit
  // Styles.
  std::optional<ComboStyle> comboStyle;
  int dropDownCount = 0;  // 0: the box's default
  int dropDownWidth = 0;
  std::optional<Alignment> alignment;
  std::optional<bool> autoSize;  // label (default on)
  std::optional<bool> wordWrap;  // label, check box, memo
  bool checked = false;          // check box, radio button, menu item
  bool readOnly = false;         // edit, spin edit, memo
  bool flat = false;             // speed button
  bool multiSelect = false;      // list box, list view, tree
  bool transparent = false;      // label, image
  bool stretch = false;          // image
  int modalResult = mrNone;      // button
  bool isDefault = false, isCancel = false;  // button: Enter, Escape
  std::string_view resource;     // glyph of a bitmap or speed button, picture, tray icon
  std::optional<TColor> brushColor, penColor;  // shape
  std::string_view popupMenu;    // a popup menu of the form (also for a tray icon)
  std::optional<bool> bordered;  // scroll box (default on)
  int vertRange = 0, horzRange = 0;  // scroll box
  bool tabHidden = false;        // tab sheet: no tab
  bool radioItem = false, autoCheck = false;  // menu item
  int groupIndex = 0;            // menu item
  std::optional<bool> autoPopup;  // popup menu (default on)
  std::optional<unsigned> interval;  // timer (default 1000)
};

// One row of a form's table of controls.
struct ControlDesc {
  std::string_view name;
  Kind kind = Kind::label;
  std::string_view parent;  // "": the form
  Bounds bounds;
  std::string_view caption;  // Caption (Text of edits and memos)
  std::string_view hint;     // a hint shows (ShowHint)
  ControlProps props;
};

// A whole form: its frame and its controls.
struct FormDesc {
  std::string_view name;  // the form variable's name
  std::string_view caption;
  BorderStyle border = BorderStyle::Sizeable;
  BorderIcons icons = biSystemMenu | biMinimize | biMaximize;
  int clientWidth = 0, clientHeight = 0;  // 0 and 0: no size set
  std::optional<TColor> color;
  int minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;  // constraints (0: none)
  bool keyPreview = false;
  std::span<const ControlDesc> controls;
};

// Makes the rows' components on `form` (which may hold others already: a parent can be one
// of those). The frame of a whole description is set by Form(const FormDesc&).
void build(Form& form, std::span<const ControlDesc> controls);

// The frame of `desc` (caption, border, size, ...), without its controls.
void applyFrame(Form& form, const FormDesc& desc);

// The row of `name` (case-insensitive, as the form finds names); nullptr when there is none.
const ControlDesc* findDesc(std::span<const ControlDesc> controls, std::string_view name);

// --- Events --------------------------------------------------------------------------------

enum class Event : std::uint8_t {
  click, dblClick, change, enter, exit, mouseEnter, mouseLeave,  // controls; click also of
  mouseDown, mouseUp, keyDown, keyUp, keyPress, mouseWheel,      // menu items, tray icons
  select, closeUp, dropDown, drawItem,  // combo box
  changing,                             // page control
  selectItem,                           // list view
  nodeChange, focusChanged,             // tree
  popup,                                // popup menu
  timer,                                // timer
  create, destroy, show, hide, activate, deactivate, paint,  // the form
  activateMessage, close, closeQuery,
};

// The library's name of an event ("OnClick"), for messages.
std::string_view eventName(Event event);

namespace detail {

template <class F, class Sig>
struct HandlerKinds;
template <class F, class... A>
struct HandlerKinds<F, void(A...)> {
  using Method = void (F::*)(A...);
  using WithForm = void (*)(F&, A...);
  using Plain = void (*)(A...);
};

using NotifySig = void(Component&);
using MouseSig = void(Component&, MouseButton, ShiftState, int, int);
using KeySig = void(Component&, int&, ShiftState);
using KeyPressSig = void(Component&, char32_t&);
using WheelSig = void(Component&, ShiftState, int, int, int, bool&);
using DrawItemSig = void(Control&, Canvas&, int, const Rect&, unsigned);
using FlagSig = void(Component&, bool&);
using CloseSig = void(Component&, CloseAction&);
using SelectItemSig = void(Component&, int, bool);
using NodeSig = void(Component&, TreeNode*);
using MessageSig = void(Component&, std::uintptr_t);

template <class F, class... Sigs>
using HandlerVariant =
    std::variant<std::monostate, typename HandlerKinds<F, Sigs>::Method...,
                 typename HandlerKinds<F, Sigs>::WithForm..., typename HandlerKinds<F, Sigs>::Plain...>;

// Where a component keeps its handler of an event; monostate when it has no such event.
using EventSlot =
    std::variant<std::monostate, std::function<NotifySig>*, std::function<MouseSig>*,
                 std::function<KeySig>*, std::function<KeyPressSig>*, std::function<WheelSig>*,
                 std::function<DrawItemSig>*, std::function<FlagSig>*, std::function<CloseSig>*,
                 std::function<SelectItemSig>*, std::function<NodeSig>*,
                 std::function<MessageSig>*>;
EventSlot slotOf(Component& component, Event event);

[[noreturn]] void eventError(const Form& form, std::string_view component, Event event,
                             std::string_view what);

template <class F, class... A, class H>
bool assign(std::function<void(A...)>& slot, F& form, const H& handler) {
  using K = HandlerKinds<F, void(A...)>;
  if (auto* m = std::get_if<typename K::Method>(&handler)) {
    slot = [&form, m = *m](A... a) { (form.*m)(std::forward<A>(a)...); };
    return true;
  }
  if (auto* f = std::get_if<typename K::WithForm>(&handler)) {
    slot = [&form, f = *f](A... a) { f(form, std::forward<A>(a)...); };
    return true;
  }
  if (auto* p = std::get_if<typename K::Plain>(&handler)) {
    slot = *p;
    return true;
  }
  return false;
}

}  // namespace detail

template <class F>
using Handler =
    detail::HandlerVariant<F, detail::NotifySig, detail::MouseSig, detail::KeySig,
                           detail::KeyPressSig, detail::WheelSig, detail::DrawItemSig,
                           detail::FlagSig, detail::CloseSig, detail::SelectItemSig,
                           detail::NodeSig, detail::MessageSig>;

// One row of a form's event table: the component ("" for the form itself), the event and
// the handler.
template <class F>
struct EventRow {
  std::string_view component;
  Event event = Event::click;
  Handler<F> handler;
};

// Hands each row's handler to its component's event. A table may come from any file of the
// window: the panel's value edits join theirs, its HUD rows theirs.
template <class F>
void joinEvents(F& form, std::span<const EventRow<F>> rows) {
  static_assert(std::is_base_of_v<Form, F>, "events join a form");
  for (const EventRow<F>& row : rows) {
    Component* target = row.component.empty() ? &form : form.findComponent(row.component);
    if (!target) detail::eventError(form, row.component, row.event, "names no component");
    const detail::EventSlot slot = detail::slotOf(*target, row.event);
    if (std::holds_alternative<std::monostate>(slot))
      detail::eventError(form, row.component, row.event, "is not an event of the component");
    std::visit(
        [&](auto alternative) {
          if constexpr (!std::is_same_v<decltype(alternative), std::monostate>) {
            if (*alternative)
              detail::eventError(form, row.component, row.event, "has a handler already");
            if (!detail::assign(*alternative, form, row.handler))
              detail::eventError(form, row.component, row.event,
                                 "takes a handler of another signature");
          }
        },
        slot);
  }
}

template <class F, std::size_t N>
void joinEvents(F& form, const EventRow<F> (&rows)[N]) {
  joinEvents(form, std::span<const EventRow<F>>(rows));
}

}  // namespace ui
