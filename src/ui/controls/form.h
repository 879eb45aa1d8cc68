// Forms: the windows of the program, owning their components.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/controls/control.h"

namespace ui {

using BorderIcons = unsigned;
constexpr BorderIcons biSystemMenu = 1, biMinimize = 2, biMaximize = 4;

enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class CloseAction { None, Hide, Free, Minimize };

// How a window was activated, as WM_ACTIVATE's WParam tells it: other than by a mouse click
// (the keyboard, or the program), or by a click.
constexpr std::uintptr_t kWaActive = 1, kWaClickActive = 2;

struct FormDesc;

class Form : public Control {
 public:
  using CloseEvent = std::function<void(Component& sender, CloseAction& action)>;
  using CloseQueryEvent = std::function<void(Component& sender, bool& canClose)>;
  // A form's message method for WM_ACTIVATE: the message's WParam (kWaActive, kWaClickActive;
  // the high word set while the window is minimised).
  using ActivateMessageEvent = std::function<void(Component& sender, std::uintptr_t wParam)>;

  // `name` is the form variable's name ("mainfrm"); forms start hidden.
  explicit Form(std::string name);
  // A form made from its description: its frame and controls (ui/formdesc.h).
  explicit Form(const FormDesc& desc);
  ~Form() override;

  // --- Components ---
  // Creates a component owned by the form: T(form, name, args...). A control added to a
  // form that shows is shown.
  template <class T, class... Args>
  T& add(std::string name, Args&&... args) {
    auto component = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
    T& ref = *component;
    owned_.push_back(std::move(component));
    if constexpr (std::is_base_of_v<Control, T>) static_cast<Component&>(ref).notify(Change::Visible);
    return ref;
  }
  // Destroys a component the form owns (the library's Free): its window goes, its name is
  // free again. False when the form does not own it.
  bool freeComponent(Component& component);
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
  // The window's close button; a form disabled by another's modal state takes none.
  void userClose();

  // Runs the application's modal loop (Application::setModalLoop) until ModalResult is set
  // and OnCloseQuery allows the close, then hides the form and returns the result. Without
  // a modal loop the form is shown, closed at once and the result is mrCancel. A visible
  // form raises LibraryError "Cannot make a visible window modal".
  int showModal();
  bool isModal() const { return modal_; }
  int modalResult() const { return modalResult_; }
  void setModalResult(int result) { modalResult_ = result; }

  // Brought to the front and activated; `how` is what its activation message says.
  void bringToFront(std::uintptr_t how = kWaActive);
  bool active() const;
  // The user activates the visible form: by the keyboard (kWaActive) or a click on it
  // (kWaClickActive). When it is the active form already, the user comes back to it from
  // another program: only its activation message comes, OnActivate does not run again.
  void userActivate(std::uintptr_t how);
  // The form's native window (made when it does not exist yet), for the platform calls that
  // take an owner window; 0 without a view.
  std::uint64_t handle();

  Control* activeControl() const { return activeControl_; }
  // The controls Tab stops at, in its order: through the form depth first, each parent
  // before its children, the children in their tab order; a stop takes the focus, takes
  // input and lies where the player can see it (inSight): a control out of sight takes no
  // focus from the keyboard.
  std::vector<Control*> tabStops() const;
  // Tab (Shift+Tab with `back`): the focus goes to the stop after (before) the focused
  // control in that order, from the last round to the first; nothing when there is none.
  void userTab(bool back = false);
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
  // Where the client area's top left corner lies on the screen: inside the frame, under the
  // caption (a menu popped up at a control's place adds its client position to these).
  int clientScreenLeft() const { return left() + frameWidth() / 2; }
  int clientScreenTop() const { return top() + frameHeight() - frameWidth() / 2; }
  void setClientSize(int width, int height);
  // Size limits (0: none), applied to every size change.
  void setConstraints(int minWidth, int maxWidth, int minHeight, int maxHeight);
  void setBounds(int left, int top, int width, int height) override;

  bool keyPreview = false;  // the form's OnKeyDown/OnKeyPress see keys first

  // Files dropped from the shell (DragAcceptFiles): their full names, in the shell's order.
  using DropFilesEvent =
      std::function<void(Component& sender, const std::vector<std::string>& files)>;
  bool acceptFiles = false;  // set before the window is made
  DropFilesEvent onDropFiles;
  void userDropFiles(const std::vector<std::string>& files);

  // WindowState wsMaximized: the window fills the screen; its bounds stay those it has when
  // it is restored. Set by the program before showing, or by the user.
  bool maximized() const { return maximized_; }
  void setMaximized(bool m) { maximized_ = m; }

  NotifyEvent onCreate, onDestroy, onShow, onHide, onActivate, onDeactivate, onPaint;
  // Runs before OnActivate whenever the window is activated.
  ActivateMessageEvent onActivateMessage;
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
  // An activated form without a focused control focuses its first tab stop, so that the
  // player's first keys go somewhere, as the library's forms do.
  void focusFirstStop();

  std::vector<std::unique_ptr<Component>> owned_;
  bool maximized_ = false;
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
