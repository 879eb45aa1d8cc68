/*
 * Stands in as the application's view, handing every call on to the real view, and records which
 * value changes that view made by itself and which focus moves the program's handlers made. Each
 * wrapped handler raises `depth_` and pushes a snapshot of every form's focused control. When the
 * handler ends, the moves against that snapshot are recorded. A change to a value control that
 * arrives while `depth_` is zero is taken as the view's own. The modal-loop hook sets the count
 * back to zero inside a modal form and restores it afterwards. `start` must run before any change
 * or destruction reaches the watch, and the `take` methods drain what was collected.
 */
#include "walk_watch.h"

#include <windows.h>

#include <functional>
#include <type_traits>
#include <utility>

#include "ui/timer.h"

namespace wintest {

template <class Signature>
struct Wrapped;

// A handler of the program run inside the watch's count; the hover events note themselves.
template <class R, class... Args>
struct Wrapped<R(Args...)> {
  // `enter` and `leave` are given only to the mouse enter and leave handlers. Every other handler
  // carries `none` and reports no hover.
  enum class Hover { none, enter, leave };
  std::function<R(Args...)> inner;
  const ui::Component* owner;
  Hover hover = Hover::none;

  // The two guards are destroyed in reverse order, so `handlerEnds` runs while the depth still
  // counts this handler. Both guards also run if `inner` throws.
  R operator()(Args... args) const {
    ModelWatch& watch = ModelWatch::instance();
    ++watch.depth_;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{watch.depth_};
    // The hover is noted before `inner` runs, so the font saved by `hovered` is the one the
    // handler has not changed yet.
    if (hover != Hover::none) watch.hovered(*owner, hover == Hover::enter);
    watch.handlerBegins();
    struct Focus {
      ModelWatch& watch;
      ~Focus() { watch.handlerEnds(); }
    } focus{watch};
    return inner(std::forward<Args>(args)...);
  }
};

namespace {

template <class R, class... Args>
void wrap(std::function<R(Args...)>& handler, const ui::Component& owner,
          typename Wrapped<R(Args...)>::Hover hover = Wrapped<R(Args...)>::Hover::none) {
  using W = Wrapped<R(Args...)>;
  // An empty handler is left empty. A handler that already holds a `W` is skipped, so repeated
  // `wrapHandlers` calls never nest wrappers and never count one handler twice.
  if (!handler || handler.template target<W>()) return;
  handler = W{std::move(handler), &owner, hover};
}

// These are the kinds whose Text or State change counts as a value change in `changed`.
bool isValueKind(const ui::Component& c) {
  return dynamic_cast<const ui::Edit*>(&c) || dynamic_cast<const ui::Memo*>(&c) ||
         dynamic_cast<const ui::ComboBox*>(&c) || dynamic_cast<const ui::CheckBox*>(&c) ||
         dynamic_cast<const ui::RadioButton*>(&c) || dynamic_cast<const ui::ListBox*>(&c) ||
         dynamic_cast<const ui::ListView*>(&c) || dynamic_cast<const ui::Tree*>(&c) ||
         dynamic_cast<const ui::TrackBar*>(&c);
}

}  // namespace

// The function-local static lives until the process ends, so wrapped handlers that run after
// `stop` still find it.
ModelWatch& ModelWatch::instance() {
  static ModelWatch watch;
  return watch;
}

void ModelWatch::start(ui::View& view, WindowReader windows) {
  inner_ = &view;
  windows_ = std::move(windows);
  ui::app().setView(this);
  // Inside a modal form the walk's steps begin at the loop: the handler that opened the
  // form waits underneath and changes nothing meanwhile.
  modalLoop_ = ui::app().modalLoop();
  ui::app().setModalLoop([this](ui::Form& form) {
    // Inside the modal loop, changes count as the view's again while the handler that opened the
    // form waits. The outer depth is kept and put back.
    const int outside = std::exchange(depth_, 0);
    // The focus the handlers underneath moved before the loop is theirs; what moves inside
    // it is the steps'.
    for (auto& before : focusStack_) noteProgramFocus(before);
    struct Back {
      ModelWatch& watch;
      int outside;
      ~Back() {
        watch.depth_ = outside;
        // The snapshots are retaken after the loop, so moves made inside it are not charged to the
        // waiting handlers when they end. The guard does this even when the loop throws.
        for (auto& before : watch.focusStack_) before = watch.formFocus();
      }
    } back{*this, outside};
    modalLoop_(form);
  });
  changes_.clear();
  entered_.clear();
  beforeHover_.clear();
  programFocus_.clear();
  focusStack_.clear();
  focusHolders_.clear();
  focusSeen_ = nullptr;
  focusHolder_ = nullptr;
}

void ModelWatch::stop() {
  // A second `stop` does nothing. The view is handed back only if the application still uses this
  // watch as its view.
  if (!inner_) return;
  if (ui::app().view() == this) ui::app().setView(inner_);
  ui::app().setModalLoop(modalLoop_);
  inner_ = nullptr;
  windows_ = {};
  changes_.clear();
  entered_.clear();
  beforeHover_.clear();
  programFocus_.clear();
  focusHolders_.clear();
  focusHolder_ = nullptr;
}

// Notes the control that holds the focus now, when it moved since the last look.
void ModelWatch::noteFocus() {
  HWND focus = GetFocus();
  // `focusSeen_` caches the window, so a holder is appended once per focus move, not once per
  // change.
  if (focus == focusSeen_ || !windows_.control) return;
  focusSeen_ = focus;
  focusHolder_ = windows_.control(focus);
  // A window that belongs to no control is still cached, but it adds no holder.
  if (focusHolder_) focusHolders_.push_back(focusHolder_);
}

void ModelWatch::changed(ui::Component& component, ui::Change what) {
  // This time is taken for every change, including those made inside handlers.
  lastChange_ = GetTickCount();
  noteFocus();
  if (depth_ == 0 && (what == ui::Change::Text || what == ui::Change::State) &&
      isValueKind(component)) {
    const auto* control = dynamic_cast<const ui::Control*>(&component);
    // For example, form "Main" and component "Edit1" give "Main.Edit1". With no focus holder,
    // `focusThen` is "nothing".
    ViewChange change{&component, control->form().name() + "." + component.name(), what,
                      control->text(), std::nullopt,
                      focusHolder_ ? focusHolder_->form().name() + "." + focusHolder_->name()
                                   : std::string("nothing")};
    const auto* combo = dynamic_cast<const ui::ComboBox*>(control);
    // A `SpinEdit` is excluded even though it passes the `Edit` cast. Only Text changes of typed
    // controls read the window.
    const bool typed = (combo && combo->editable()) ||
                       (dynamic_cast<const ui::Edit*>(control) && !dynamic_cast<const ui::SpinEdit*>(control));
    // The window text is read before the inner view hears of the change, so it still shows what
    // the player typed.
    if (typed && what == ui::Change::Text && windows_.text) change.windowThen = windows_.text(*control);
    changes_.push_back(std::move(change));
  }
  inner_->changed(component, what);
  noteFocus();  // the view may have moved the focus for the change (a caption editor opens)
}

void ModelWatch::destroyed(ui::Component& component) {
  // Every stored pointer to the dying component is dropped or nulled, so nothing handed out later
  // dangles.
  entered_.erase(&component);
  beforeHover_.erase(&component);
  for (auto& [form, focused] : programFocus_)
    if (focused == &component) focused = nullptr;
  std::erase(focusHolders_, &component);
  // Clearing `focusSeen_` makes the next `noteFocus` read the focus holder afresh.
  if (focusHolder_ == &component) focusHolder_ = nullptr, focusSeen_ = nullptr;
  for (ViewChange& c : changes_)
    if (c.component == &component) c.component = nullptr;
  inner_->destroyed(component);
}

std::vector<ViewChange> ModelWatch::takeViewChanges() { return std::exchange(changes_, {}); }

std::vector<const ui::Control*> ModelWatch::takeFocusHolders() {
  focusSeen_ = nullptr;  // the next change notes the holder of the moment again
  return std::exchange(focusHolders_, {});
}

void ModelWatch::hovered(const ui::Component& sender, bool entered) {
  entered_[&sender] = entered;
  if (const auto* control = dynamic_cast<const ui::Control*>(&sender); control && entered)
    beforeHover_.try_emplace(&sender, control->font());
}

const ui::Font* ModelWatch::fontBeforeHover(const ui::Control& label) const {
  auto it = beforeHover_.find(&label);
  return it == beforeHover_.end() ? nullptr : &it->second;
}

std::vector<const ui::Control*> ModelWatch::formFocus() const {
  std::vector<const ui::Control*> focus;
  // There is one entry per form, in the application's order. An entry may be null when the form
  // has no active control.
  for (const ui::Form* form : ui::app().forms()) focus.push_back(form->activeControl());
  return focus;
}

// A handler may make forms (they come last): the forms there before are compared.
void ModelWatch::noteProgramFocus(std::vector<const ui::Control*>& before) {
  const auto& forms = ui::app().forms();
  // Only forms up to the snapshot's length are compared. For example, a snapshot {A, B} against
  // three forms checks the first two, and a new form with a changed focus adds nothing.
  for (std::size_t i = 0; i < forms.size() && i < before.size(); ++i)
    if (forms[i]->activeControl() != before[i])
      programFocus_.emplace_back(forms[i], forms[i]->activeControl());
  // Refreshing the snapshot keeps a move from being recorded twice.
  before = formFocus();
}

void ModelWatch::handlerEnds() {
  // This guards against a call that has no matching `handlerBegins`.
  if (focusStack_.empty()) return;
  noteProgramFocus(focusStack_.back());
  focusStack_.pop_back();
}

std::vector<std::pair<const ui::Form*, const ui::Control*>> ModelWatch::takeProgramFocus() {
  return std::exchange(programFocus_, {});
}

bool ModelWatch::entered(const ui::Control& label) const {
  auto it = entered_.find(&label);
  // A label that has never seen a hover event is neither entered nor left.
  return it != entered_.end() && it->second;
}

bool ModelWatch::left(const ui::Control& label) const {
  auto it = entered_.find(&label);
  return it != entered_.end() && !it->second;
}

void ModelWatch::wrapHandlers() {
  for (ui::Form* form : ui::app().forms()) {
    wrapEvents(*form);
    // The form and its components are wrapped separately, so newly made ones are picked up on each
    // call.
    for (ui::Component* component : form->components()) wrapEvents(*component);
  }
}

void ModelWatch::wrapEvents(ui::Component& c) {
  using Hover = Wrapped<void(ui::Component&)>::Hover;
  // The tests are separate `if`s, not `else if`s, because one component can pass several casts (a
  // `ComboBox` is also a `Control`), and each test adds its own events.
  if (auto* x = dynamic_cast<ui::Control*>(&c)) {
    // The list holds only handlers of one type, so they share a loop. Handlers of other types are
    // wrapped one by one.
    for (auto* e : {&x->onClick, &x->onDblClick, &x->onChange, &x->onEnter, &x->onExit})
      wrap(*e, c);
    wrap(x->onMouseEnter, c, Hover::enter);
    wrap(x->onMouseLeave, c, Hover::leave);
    wrap(x->onMouseDown, c);
    wrap(x->onMouseUp, c);
    wrap(x->onKeyDown, c);
    wrap(x->onKeyUp, c);
    wrap(x->onKeyPress, c);
    wrap(x->onMouseWheel, c);
  }
  if (auto* x = dynamic_cast<ui::ComboBox*>(&c)) {
    for (auto* e : {&x->onSelect, &x->onCloseUp, &x->onDropDown}) wrap(*e, c);
    wrap(x->onDrawItem, c);
  }
  if (auto* x = dynamic_cast<ui::ListView*>(&c)) wrap(x->onSelectItem, c);
  if (auto* x = dynamic_cast<ui::PageControl*>(&c)) wrap(x->onChanging, c);
  if (auto* x = dynamic_cast<ui::Tree*>(&c)) {
    for (auto* e : {&x->onNodeChange, &x->onFocusChanged, &x->onEdited, &x->onEditCancelled})
      wrap(*e, c);
    wrap(x->onCompareNodes, c);
    wrap(x->onGetText, c);
    wrap(x->onGetHint, c);
    wrap(x->onGetImageIndex, c);
    wrap(x->onEditing, c);
    wrap(x->onNewText, c);
    wrap(x->onDragOver, c);
    wrap(x->onDragDrop, c);
    wrap(x->onIncrementalSearch, c);
    wrap(x->onHeaderClick, c);
  }
  if (auto* x = dynamic_cast<ui::Form*>(&c)) {
    for (auto* e : {&x->onCreate, &x->onDestroy, &x->onShow, &x->onHide, &x->onActivate,
                    &x->onDeactivate, &x->onPaint})
      wrap(*e, c);
    wrap(x->onActivateMessage, c);
    wrap(x->onClose, c);
    wrap(x->onCloseQuery, c);
    wrap(x->onDropFiles, c);
  }
  if (auto* x = dynamic_cast<ui::MenuItem*>(&c)) wrap(x->onClick, c);
  if (auto* x = dynamic_cast<ui::PopupMenu*>(&c)) wrap(x->onPopup, c);
  if (auto* x = dynamic_cast<ui::TrayIcon*>(&c)) {
    wrap(x->onClick, c);
    wrap(x->onDblClick, c);
  }
  if (auto* x = dynamic_cast<ui::Timer*>(&c)) wrap(x->onTimer, c);
}

}  // namespace wintest
