#include "ui/application.h"

#include <algorithm>

#include "platform/platform.h"
#include "ui/codepage.h"

namespace ui {

Application& app() {
  static Application application;
  return application;
}

Application::Application() {
  plat::OpenBox::setGate([this] { return boxMayOpen(); });
}

Application::~Application() {
  plat::OpenBox::setGate(nullptr);
  view_ = nullptr;
  reset();
}

bool Application::takesUserInput(const Form& form) const {
  return plat::OpenBox::count() == 0 && (modal_.empty() || modal_.back() == &form);
}

void Application::adopt(std::unique_ptr<Form> form, std::function<void()> forget) {
  Form* raw = form.get();
  forms_.push_back(std::move(form));
  forgets_.push_back(std::move(forget));
  order_.push_back(raw);
  raw->doCreate();
  if (!mainForm_) mainForm_ = raw;
}

Form* Application::findForm(std::string_view name) const {
  for (Form* f : order_)
    if (equalsNoCase(f->name(), name)) return f;
  return nullptr;
}

void Application::run() {
  if (showMainForm && mainForm_) mainForm_->show();
}

void Application::terminate() {
  terminated_ = true;
  if (plat::current().system) plat::system().terminateApplication();
}

// Every window's destruction handler runs whatever an earlier one ran into, so that each
// writes its settings and the main window, destroyed last, restores the game; an error shows
// once, in one box, when all are gone.
void Application::destroyForms() {
  std::optional<std::string> firstError;
  heldError_ = &firstError;
  while (!forms_.empty()) {
    Form* form = forms_.back().get();
    form->doDestroy();
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), form), zOrder_.end());
    if (active_ == form) active_ = nullptr;
    if (mainForm_ == form) mainForm_ = nullptr;
    order_.pop_back();
    forms_.pop_back();
    if (forgets_.back()) forgets_.back()();
    forgets_.pop_back();
  }
  heldError_ = nullptr;
  if (firstError) showException(*firstError);
}

void Application::showException(const std::string& error) {
  if (heldError_) {
    if (!*heldError_) *heldError_ = error;
    return;
  }
  std::string message = error;
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  plat::dialogs().messageBox(0, message, title_, plat::MsgIcon::Error, plat::MsgButtons::Ok);
}

// The activated form hears its activation message first, then OnActivate.
void Application::activate(Form* form, std::uintptr_t how) {
  if (form) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), form), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), form);
  }
  if (form == active_) return;
  Form* previous = active_;
  active_ = form;
  if (previous && previous->onDeactivate) runGuarded([&] { previous->onDeactivate(*previous); });
  if (form && form->onActivateMessage) runGuarded([&] { form->onActivateMessage(*form, how); });
  if (form) form->focusFirstStop();
  if (form && form->onActivate) runGuarded([&] { form->onActivate(*form); });
}

// A hidden form leaves the window order; the next visible form becomes active.
void Application::formHidden(Form& form) {
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
  if (active_ != &form) return;
  activate(zOrder_.empty() ? nullptr : zOrder_.front());
}

void Application::reset() {
  std::vector<std::unique_ptr<Form>> forms = std::move(forms_);
  order_.clear();
  zOrder_.clear();
  mainForm_ = active_ = nullptr;
  modal_.clear();
  ticking_ = 0;
  heldError_ = nullptr;
  while (!forms.empty()) forms.pop_back();
  std::vector<std::function<void()>> forgets = std::move(forgets_);
  forgets_.clear();
  for (auto& forget : forgets)
    if (forget) forget();
  terminated_ = false;
  showMainForm = true;
  hintPause = 500;
  hintHidePause = 0;
  hintColor = clInfoBk;
  title_ = "Quarnel";
}

}  // namespace ui
