// The application object: the forms in creation order with their variable names, the main
// form, the title, termination, the modal loop and the library's standard error box.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/measure.h"

namespace ui {

// What draws the model (the Win32 view). Every hook has an empty default.
class View {
 public:
  virtual ~View() = default;
  // A property the view shows changed (caption, bounds, colour, state, items, ...).
  virtual void changed(Component& component, Change what) { (void)component, (void)what; }
  virtual void formShown(Form& form, bool shown) { (void)form, (void)shown; }
  virtual void bringToFront(Form& form) { (void)form; }
  virtual void popup(PopupMenu& menu, int x, int y) { (void)menu, (void)x, (void)y; }
  virtual void destroyed(Component& component) { (void)component; }
  // The native window of a form (created when it does not exist yet), for the platform
  // calls that take a window; 0 without a view.
  virtual std::uint64_t nativeHandle(Form& form) { return (void)form, 0; }
  // Puts every shown stay-on-top form back on top of the other windows.
  virtual void restoreTopMosts() {}
  // How the window system measures text (ui/measure.h); nullptr: the font table.
  virtual TextMeasurer* measurer() { return nullptr; }
};

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The title that captions the error box (the program sets "Quarnel").
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  // Creates a form of type T (default-constructible; its constructor names it), assigns
  // `variable`, then runs its creation handler. The first form created is the main form.
  // The variable is set back to nullptr when the form is destroyed, so that no window reaches
  // a form of an ended program through it.
  template <class T>
  T* createForm(T*& variable) {
    auto form = std::make_unique<T>();
    variable = form.get();
    adopt(std::move(form), [&variable] { variable = nullptr; });
    return variable;
  }
  Form* mainForm() const { return mainForm_; }
  const std::vector<Form*>& forms() const { return order_; }
  Form* findForm(std::string_view name) const;  // by variable name, case-insensitive

  // The hints of every window: the pause before one shows and how long it stays, in ms
  // (hintHidePause 0: by the length of its text), and its colour (clInfoBk: the system's).
  int hintPause = 500;
  int hintHidePause = 0;
  TColor hintColor = clInfoBk;

  // The start of the message loop: shows the main form unless showMainForm is off.
  bool showMainForm = true;
  void run();

  // Asks the application to end (the message loop stops; plat terminateApplication).
  void terminate();
  bool terminated() const { return terminated_; }

  // Destroys the forms in reverse creation order (main form last): each form's OnDestroy
  // runs, then the form is deleted. An error of a destruction handler ends that handler
  // only; the first one shows in the error box once every form is gone, the others not.
  void destroyForms();

  // The modal loop: runs events until form.modalResult() != 0 or the application
  // terminates. Installed by the headless runner and by the Win32 view.
  using ModalLoop = std::function<void(Form& form)>;
  void setModalLoop(ModalLoop loop) { modalLoop_ = std::move(loop); }
  const ModalLoop& modalLoop() const { return modalLoop_; }

  // The library's standard error box: the message (with a full stop added when it ends in
  // a character above '.'), captioned with the title, error icon, OK. One box at a time: an
  // error raised while a box is open (timers tick on under it) is shown once the box has
  // closed, and the same error raised on every tick meanwhile only once (plat::Dialogs), where
  // a tower of boxes, one per tick, would end the program.
  void showException(const std::string& message);
  void showException(const std::exception& error) { showException(std::string(error.what())); }

  void setView(View* view) { view_ = view; }
  View* view() const { return view_; }

  // The active (front) form among the visible ones.
  Form* activeForm() const { return active_; }

  // Modality: while a form is shown modal, the other forms take no user input (the window
  // system disables their windows); the innermost modal form is the one that does. While a
  // message box or common dialog is open, no form does: a box of the program is task-modal.
  Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
  bool takesUserInput(const Form& form) const;
  // Whether a box may open now, as far as the forms shown modal go (plat::OpenBox::mayOpen
  // asks): with one open, only its own events open another (a question of its own), never a
  // timer's tick under it. A modal loop's events are new ones, whatever opened the form.
  bool boxMayOpen() const { return modal_.empty() || ticking_ == 0; }
  // A timer's tick runs (Timer::fire).
  void beginTick() { ++ticking_; }
  void endTick() { --ticking_; }

  // Back to a fresh application: forms deleted without their handlers, hooks kept.
  void reset();

 private:
  friend class Form;
  void adopt(std::unique_ptr<Form> form, std::function<void()> forget);
  void activate(Form* form, std::uintptr_t how = kWaActive);
  void formHidden(Form& form);
  void beginModal(Form& form) { modal_.push_back(&form); }
  void endModal(Form& form) { std::erase(modal_, &form); }

  std::string title_ = "Quarnel";
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<std::function<void()>> forgets_;  // sets each form's variable back to nullptr
  std::vector<Form*> order_;
  std::vector<Form*> zOrder_;  // visible forms, front first
  Form* mainForm_ = nullptr;
  Form* active_ = nullptr;
  std::vector<Form*> modal_;  // the forms shown modal, innermost last
  int ticking_ = 0;           // timers' ticks running, in the innermost modal loop
  std::optional<std::string>* heldError_ = nullptr;  // while the forms are destroyed
  bool terminated_ = false;
  ModalLoop modalLoop_;
  View* view_ = nullptr;
};

// The one application object of the process.
Application& app();

}  // namespace ui
