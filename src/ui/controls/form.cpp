#include "ui/controls/form.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "platform/utf8.h"
#include "ui/application.h"
#include "ui/controls/containers.h"

namespace ui {

Form::Form(std::string name) : Control(std::move(name)) { visible_ = false; }

Form::~Form() {
  // Owned components go in reverse creation order; each unregisters itself.
  while (!owned_.empty()) owned_.pop_back();
}

void Form::registerComponent(Component* component) {
  if (!component->name().empty()) {
    std::string key = plat::asciiLower(component->name());
    if (byName_.count(key))
      throw LibraryError("A component named " + component->name() + " already exists");
    byName_.emplace(std::move(key), component);
  }
  components_.push_back(component);
}

bool Form::freeComponent(Component& component) {
  auto it = std::find_if(owned_.begin(), owned_.end(),
                         [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  if (it == owned_.end()) return false;
  // Hidden first: the place it showed in is drawn anew without it.
  if (auto* control = dynamic_cast<Control*>(it->get())) control->setVisible(false);
  std::unique_ptr<Component> gone = std::move(*it);
  owned_.erase(it);
  return true;  // `gone` is destroyed here, after it left the list
}

void Form::unregisterComponent(Component* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component),
                    components_.end());
  auto it = byName_.find(plat::asciiLower(component->name()));
  if (it != byName_.end() && it->second == component) byName_.erase(it);
}

Component* Form::findComponent(std::string_view name) const {
  auto it = byName_.find(plat::asciiLower(name));
  return it == byName_.end() ? nullptr : it->second;
}

// --- Showing and hiding ------------------------------------------------------------------

void Form::setShown(bool shown) {
  if (visible_ == shown) return;
  visible_ = shown;
  notify(Change::Visible);
  if (View* view = app().view()) view->formShown(*this, shown);
  if (shown) {
    runGuarded([this] {
      if (onShow) onShow(*this);
    });
  } else {
    runGuarded([this] {
      if (onHide) onHide(*this);
    });
    app().formHidden(*this);
  }
}

void Form::show() {
  setShown(true);
  bringToFront();
}

void Form::hide() { setShown(false); }

void Form::setVisible(bool visible) {
  if (visible) {
    show();
  } else {
    hide();
  }
}

void Form::bringToFront(std::uintptr_t how) {
  if (!visible_) return;
  if (View* view = app().view()) view->bringToFront(*this);
  app().activate(this, how);
}

void Form::userActivate(std::uintptr_t how) {
  if (!visible_) return;
  if (!active()) return bringToFront(how);
  if (onActivateMessage) runGuarded([&] { onActivateMessage(*this, how); });
  focusFirstStop();
}

void Form::focusFirstStop() {
  if (activeControl_) return;
  const std::vector<Control*> stops = tabStops();
  if (!stops.empty()) runGuarded([&] { setActiveControl(stops.front()); });
}

void Form::userDropFiles(const std::vector<std::string>& files) {
  if (!acceptFiles || !app().takesUserInput(*this)) return;
  if (onDropFiles) runGuarded([&] { onDropFiles(*this, files); });
}

bool Form::active() const { return app().activeForm() == this; }

std::uint64_t Form::handle() {
  View* view = app().view();
  return view ? view->nativeHandle(*this) : 0;
}

void Form::userClose() {
  if (app().takesUserInput(*this)) runGuarded([this] { close(); });
}

bool Form::closeQuery() {
  bool canClose = true;
  if (onCloseQuery) onCloseQuery(*this, canClose);
  return canClose;
}

void Form::close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!closeQuery()) return;
  CloseAction action = CloseAction::Hide;
  if (onClose) onClose(*this, action);
  if (action == CloseAction::None) return;
  if (app().mainForm() == this) {
    app().terminate();
  } else if (action == CloseAction::Hide || action == CloseAction::Free) {
    hide();
  }
}

// --- Modal state -------------------------------------------------------------------------

int Form::showModal() {
  if (visible_ || !enabled() || modal_) throw LibraryError("Cannot make a visible window modal");
  // A box of the program is open, and this is not its own: the form is not shown.
  if (!plat::OpenBox::mayOpen()) return mrCancel;
  modal_ = true;
  modalResult_ = mrNone;
  // The other forms take no user input until the loop ends, however it ends; the loop's
  // events are its own, not the tick's that may have opened it.
  struct ModalScope {
    Form& form;
    int ticking;
    explicit ModalScope(Form& f) : form(f), ticking(std::exchange(app().ticking_, 0)) {
      app().beginModal(form);
    }
    ~ModalScope() {
      app().endModal(form);
      app().ticking_ = ticking;
      form.modal_ = false;
    }
  } scope(*this);
  show();
  const Application::ModalLoop& loop = app().modalLoop();
  do {
    if (loop && !app().terminated()) loop(*this);
    if (!loop || app().terminated()) {
      modalResult_ = mrCancel;
      break;
    }
    if (modalResult_ == mrNone) {  // the loop ran out of input: end without asking
      modalResult_ = mrCancel;
      break;
    }
    closeModal();
  } while (modalResult_ == mrNone);
  int result = modalResult_;
  modal_ = false;
  app().endModal(*this);
  hide();
  return result;
}

void Form::closeModal() {
  CloseAction action = CloseAction::None;
  bool done = runGuarded([&] {
    if (!closeQuery()) return;
    action = CloseAction::Hide;
    if (onClose) onClose(*this, action);
  });
  if (!done || action == CloseAction::None) modalResult_ = mrNone;
}

// --- Focus -------------------------------------------------------------------------------

void Form::setActiveControl(Control* control) {
  if (control == activeControl_) return;
  Control* previous = activeControl_;
  activeControl_ = control;
  if (previous) previous->doExit();
  if (control) control->doEnter();
  // Every scroll box around the new focus shows it, the innermost first, as the library's
  // forms do; not when a handler of the move took the focus elsewhere.
  if (!control || activeControl_ != control) return;
  for (Control* c = control->parent(); c; c = c->parent())
    if (auto* box = dynamic_cast<ScrollBox*>(c)) box->scrollInView(*control);
}

namespace {

// The controls under `parent` depth first, each before its children.
void inTabOrder(const Control& parent, std::vector<Control*>& out) {
  for (Control* child : parent.children()) {
    out.push_back(child);
    inTabOrder(*child, out);
  }
}

}  // namespace

std::vector<Control*> Form::tabStops() const {
  std::vector<Control*> all;
  inTabOrder(*this, all);
  std::erase_if(all, [](const Control* c) {
    return !c->takesFocus() || !c->acceptsInput() || !c->inSight();
  });
  return all;
}

// A form the player cannot reach now (a box of the program open, another form modal) has no
// stop: Tab moves no focus in it.
void Form::userTab(bool back) {
  std::vector<Control*> order;
  inTabOrder(*this, order);
  if (back) std::reverse(order.begin(), order.end());
  const std::vector<Control*> stops = tabStops();
  // The stops after the focused control, then round from the first (all of them, from the
  // first, when no control of the form has the focus).
  const auto from = std::find(order.begin(), order.end(), activeControl_);
  std::rotate(order.begin(), from == order.end() ? from : from + 1, order.end());
  for (Control* c : order) {
    if (c == activeControl_) return;
    if (std::find(stops.begin(), stops.end(), c) == stops.end()) continue;
    runGuarded([&] { setActiveControl(c); });
    return;
  }
}

// --- Window frame ------------------------------------------------------------------------

void Form::setStayOnTop(bool s) {
  if (s != stayOnTop_) stayOnTop_ = s, notify(Change::Other);
}

void Form::setBorderIcons(BorderIcons icons) {
  if (icons != borderIcons_) borderIcons_ = icons, notify(Change::Other);
}

void Form::setBorderStyle(BorderStyle b) {
  if (b != borderStyle_) borderStyle_ = b, notify(Change::Other);
}

// Classic window metrics: a 3 px fixed frame, a 4 px sizing frame, a 19 px caption
// (16 px for tool windows).
int Form::frameWidth() const {
  switch (borderStyle_) {
    case BorderStyle::None: return 0;
    case BorderStyle::Sizeable:
    case BorderStyle::SizeToolWin: return 8;
    default: return 6;
  }
}

int Form::frameHeight() const {
  switch (borderStyle_) {
    case BorderStyle::None: return 0;
    case BorderStyle::Sizeable: return 27;
    case BorderStyle::SizeToolWin: return 24;
    case BorderStyle::ToolWindow: return 22;
    default: return 25;
  }
}

void Form::setClientSize(int width, int height) {
  setBounds(left(), top(), width + frameWidth(), height + frameHeight());
}

void Form::setConstraints(int minWidth, int maxWidth, int minHeight, int maxHeight) {
  minWidth_ = minWidth, maxWidth_ = maxWidth, minHeight_ = minHeight, maxHeight_ = maxHeight;
  setBounds(left(), top(), width(), height());
}

void Form::setBounds(int left, int top, int width, int height) {
  if (maxWidth_ > 0) width = std::min(width, maxWidth_);
  if (minWidth_ > 0) width = std::max(width, minWidth_);
  if (maxHeight_ > 0) height = std::min(height, maxHeight_);
  if (minHeight_ > 0) height = std::max(height, minHeight_);
  Control::setBounds(left, top, width, height);
}

// --- Creation and destruction --------------------------------------------------------------

void Form::doCreate() {
  runGuarded([this] {
    if (onCreate) onCreate(*this);
  });
}

void Form::doDestroy() {
  runGuarded([this] {
    if (onDestroy) onDestroy(*this);
  });
}

}  // namespace ui
