// DirectInput 8: the system keyboard and mouse, non-exclusive and in the background, so
// that hotkeys are seen while the game has the focus.
#include "platform/win32/win32_platform.h"

namespace plat::win32 {

namespace {
constexpr DWORD kCooperation = DISCL_NONEXCLUSIVE | DISCL_BACKGROUND;
constexpr std::int32_t kNotInitialized = static_cast<std::int32_t>(DIERR_NOTINITIALIZED);
}  // namespace

bool Win32Input::createDevice(const GUID& device, const DIDATAFORMAT& format, HWND owner,
                              ComPtr<IDirectInputDevice8W>& into) {
  if (FAILED(dInput_->CreateDevice(device, into.out(), nullptr))) return false;
  if (FAILED(into->SetDataFormat(&format))) return false;
  if (FAILED(into->SetCooperativeLevel(owner, kCooperation))) return false;
  into->Acquire();  // a device that cannot be acquired now is acquired again at its first read
  return true;
}

bool Win32Input::init(WindowId owner) {
  HRESULT hr = DirectInput8Create(GetModuleHandleW(nullptr), DIRECTINPUT_VERSION,
                                  IID_IDirectInput8W, reinterpret_cast<void**>(dInput_.out()),
                                  nullptr);
  if (FAILED(hr)) return false;
  HWND hwnd = toHwnd(owner);
  return createDevice(GUID_SysKeyboard, c_dfDIKeyboard, hwnd, keyboard_) &&
         createDevice(GUID_SysMouse, c_dfDIMouse2, hwnd, mouse_);
}

std::int32_t Win32Input::readKeyboard(std::uint8_t (&state)[256]) {
  if (!keyboard_) return kNotInitialized;
  return keyboard_->GetDeviceState(sizeof state, state);
}

std::int32_t Win32Input::acquireKeyboard() {
  return keyboard_ ? keyboard_->Acquire() : kNotInitialized;
}

std::int32_t Win32Input::readMouse(MouseState& state) {
  static_assert(sizeof(MouseState) == sizeof(DIMOUSESTATE2));
  if (!mouse_) return kNotInitialized;
  return mouse_->GetDeviceState(sizeof(DIMOUSESTATE2), &state);
}

std::int32_t Win32Input::acquireMouse() { return mouse_ ? mouse_->Acquire() : kNotInitialized; }

void Win32Input::release() {
  // Both devices go before the DirectInput object that made them.
  if (keyboard_) keyboard_->Unacquire();
  if (mouse_) mouse_->Unacquire();
  keyboard_.reset();
  mouse_.reset();
  dInput_.reset();
}

}  // namespace plat::win32
