// The Win32 front end of the control model: draws every form with real windows, feeds the
// user's actions back through the model's user API, runs the model's timers on Win32 timers
// and gives the program its message loop and the model its modal loop.
//
//   ui::win32::Win32Ui gui(instance);        // before the program creates its forms
//   gui.setMessageHook([](MSG& m) { ... });  // the application's message event, optional
//   quarnel::ProgramMain([&] { gui.messageLoop(); });
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace ui::win32 {

class Win32View;
class Win32TimerHost;

class Win32Ui {
 public:
  explicit Win32Ui(HINSTANCE instance);
  ~Win32Ui();
  Win32Ui(const Win32Ui&) = delete;
  Win32Ui& operator=(const Win32Ui&) = delete;

  // Sees every message taken from the queue before anything else does (the class library's
  // application message event); returning true drops the message.
  using MessageHook = std::function<bool(MSG& msg)>;
  void setMessageHook(MessageHook hook);

  // Runs until WM_QUIT (Application::terminate posts it) or the application terminates.
  void messageLoop();
  // Handles the messages waiting in the queue and returns (a WM_QUIT stays queued).
  void processPending();

  Win32View& view() { return *view_; }

 private:
  std::unique_ptr<Win32View> view_;
  std::unique_ptr<Win32TimerHost> timers_;
};

}  // namespace ui::win32
