// What the walk learns from the model while it runs: which controls the view changed by
// itself, and which hover labels last heard the pointer come or go.
//
// The program changes controls in its handlers (a click on a point fills the point's fields);
// the view changes them only through the model's user calls, for the control the player
// clicked, typed into or had the focus in. Every handler the program joined to an event runs
// wrapped here, so a change made while none runs (nor a timer, nor a modal loop's handler
// underneath) is one the view made: the walk allows it only for the controls of its step.
//
// The watch sits between the model and the Win32 view (it is the application's view and
// hands everything on) and lives as long as the process: the wrapped handlers outlive the
// walk until the program's end has run them.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ui/application.h"
#include "ui/controls.h"

namespace wintest {

// A change of a control's value the view made outside the program's handlers.
struct ViewChange {
  const ui::Component* component;
  std::string name;  // form.component, for the report
  ui::Change what;
  std::string textThen;  // the control's text right after it
  // For an edit or an editable combo box (not a spin edit, whose arrows write a new value):
  // the text its window showed at that moment, what the player had typed.
  std::optional<std::string> windowThen;
  std::string focusThen;  // the control that had the keyboard focus
};

// What the watch asks the windows: a control's window text, and the control a window
// belongs to.
struct WindowReader {
  std::function<std::string(const ui::Control&)> text;
  std::function<const ui::Control*(HWND)> control;
};

class ModelWatch : public ui::View {
 public:
  static ModelWatch& instance();

  // Sits in front of `view` and around the application's modal loop until stop().
  void start(ui::View& view, WindowReader windows);
  void stop();

  // Wraps every handler of every form's components that is not wrapped yet (forms and
  // components made since the last call included).
  void wrapHandlers();
  // The view's own changes since the last call.
  std::vector<ViewChange> takeViewChanges();
  // The controls that held the keyboard focus at a change of the model since the last call.
  std::vector<const ui::Control*> takeFocusHolders();
  // When the model last changed anything the view shows (GetTickCount).
  unsigned long lastChange() const { return lastChange_; }
  // The moves of a form's focus the program's handlers made since the last call: each form
  // with the control it focused then (nullptr: none).
  std::vector<std::pair<const ui::Form*, const ui::Control*>> takeProgramFocus();
  // The label's font when the pointer first came onto it, before its handler ran; nullptr
  // while it never came.
  const ui::Font* fontBeforeHover(const ui::Control& label) const;
  // Whether the label's last hover event was the pointer's coming.
  bool entered(const ui::Control& label) const;
  // Whether the label's last hover event was the pointer's going.
  bool left(const ui::Control& label) const;
  // The program's handlers running now (a modal loop counts from naught again inside).
  int depth() const { return depth_; }

  // --- ui::View, handed on ---
  void changed(ui::Component& component, ui::Change what) override;
  void formShown(ui::Form& form, bool shown) override { inner_->formShown(form, shown); }
  void bringToFront(ui::Form& form) override { inner_->bringToFront(form); }
  void popup(ui::PopupMenu& menu, int x, int y) override { inner_->popup(menu, x, y); }
  void destroyed(ui::Component& component) override;
  std::uint64_t nativeHandle(ui::Form& form) override { return inner_->nativeHandle(form); }
  void restoreTopMosts() override { inner_->restoreTopMosts(); }
  ui::TextMeasurer* measurer() override { return inner_->measurer(); }

 private:
  template <class Signature>
  friend struct Wrapped;
  void hovered(const ui::Component& sender, bool entered);
  // Each form's focused control as a handler of the program begins; at its end, and as it
  // opens a modal loop, the moves it made are noted.
  std::vector<const ui::Control*> formFocus() const;
  void handlerBegins() { focusStack_.push_back(formFocus()); }
  void handlerEnds();
  void noteProgramFocus(std::vector<const ui::Control*>& before);
  void wrapEvents(ui::Component& component);
  void noteFocus();

  ui::View* inner_ = nullptr;
  WindowReader windows_;
  ui::Application::ModalLoop modalLoop_;
  int depth_ = 0;
  unsigned long lastChange_ = 0;
  std::vector<ViewChange> changes_;
  HWND focusSeen_ = nullptr;
  const ui::Control* focusHolder_ = nullptr;
  std::vector<const ui::Control*> focusHolders_;
  std::unordered_map<const ui::Component*, bool> entered_;
  std::unordered_map<const ui::Component*, ui::Font> beforeHover_;
  std::vector<std::pair<const ui::Form*, const ui::Control*>> programFocus_;
  std::vector<std::vector<const ui::Control*>> focusStack_;  // of the handlers running
};

}  // namespace wintest
