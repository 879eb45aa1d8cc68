// The platform on Windows: the Windows API with its W (UTF-16) functions and DirectInput 8.
// These classes translate between the platform interfaces and the API; they decide nothing.
//
//   plat::win32::Win32Platform windows;
//   plat::install(windows.platform());
#pragma once

#include <windows.h>

#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>

#include <vector>

#include "platform/platform.h"
#include "platform/win32/handles.h"

namespace plat::win32 {

inline HWND toHwnd(WindowId window) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window)); }
inline WindowId toWindowId(HWND hwnd) { return reinterpret_cast<std::uintptr_t>(hwnd); }
inline HANDLE toHandle(ProcessHandle handle) {
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
}
inline ProcessHandle toProcessHandle(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

class Win32Desktop : public Desktop {
 public:
  WindowId findWindow(std::string_view windowClass, const std::string* title) override;
  Pid windowProcessId(WindowId window) override;
  WindowId foregroundWindow() override;
  bool setForegroundWindow(WindowId window) override;
  ProcessHandle openProcess(ProcessOpenKey key, std::uint32_t access, Pid pid) override;
  bool closeHandle(ProcessHandle process) override;
  bool readMemory(MemoryReadKey key, ProcessHandle process, GameAddr address, void* buffer,
                  std::size_t size, std::size_t* transferred) override;
  bool writeMemory(MemoryWriteKey key, ProcessHandle process, GameAddr address, const void* data,
                   std::size_t size, std::size_t* transferred) override;
  bool protectMemory(MemoryWriteKey key, ProcessHandle process, GameAddr address, std::size_t size,
                     std::uint32_t protection, std::uint32_t* oldProtection) override;
  bool terminateProcess(ProcessHandle process, std::uint32_t exitCode) override;
  std::vector<ProcessEntry> listProcesses() override;
  bool setDebugPrivilege(bool enable) override;

 private:
  // The game's window is looked up on every timer tick by the same class (and now and then
  // title): their wide forms are kept rather than made anew each time.
  struct Widened {
    std::string text;
    std::wstring wide;
    const wchar_t* of(std::string_view from);
  };
  Widened class_, title_;
};

class Win32Input : public Input {
 public:
  bool init(WindowId owner) override;
  bool keyboardCreated() const override { return static_cast<bool>(keyboard_); }
  std::int32_t readKeyboard(std::uint8_t (&state)[256]) override;
  std::int32_t acquireKeyboard() override;
  std::int32_t readMouse(MouseState& state) override;
  std::int32_t acquireMouse() override;
  void release() override;

 private:
  bool createDevice(const GUID& device, const DIDATAFORMAT& format, HWND owner,
                    ComPtr<IDirectInputDevice8W>& into);

  ComPtr<IDirectInput8W> dInput_;
  ComPtr<IDirectInputDevice8W> keyboard_;
  ComPtr<IDirectInputDevice8W> mouse_;
};

class Win32Keys : public Keys {
 public:
  std::intptr_t sendMessage(KeystrokeKey key, WindowId window, std::uint32_t message,
                            std::uintptr_t wParam, std::intptr_t lParam) override;
  void keybdEvent(KeystrokeKey key, std::uint8_t vk, std::uint8_t scan,
                  std::uint32_t flags) override;
  std::uint32_t oemKeyScan(std::uint16_t ch) override;
  bool isKeyDown(int vk) override;
};

class Win32Files : public Files {
 public:
  bool fileExists(const std::string& path) override;
  bool directoryExists(const std::string& path) override;
  bool createDirectory(const std::string& path) override;
  bool deleteFile(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;
  std::optional<std::string> readFile(const std::string& path) override;
  std::optional<std::string> readFileExclusive(const std::string& path) override;
  bool writeFile(const std::string& path, std::string_view data) override;
  bool overwriteFile(const std::string& path, std::string_view data) override;
  bool isReadOnly(const std::string& path) override;
  bool setNormalAttributes(const std::string& path) override;
  bool moveFile(const std::string& from, const std::string& to) override;
  std::optional<std::vector<FolderEntry>> listFolder(const std::string& path) override;
  std::optional<LocalTime> fileTime(const std::string& path) override;
  std::string currentDirectory() override;
  std::string programDirectory() override;
  std::string programPath() override;
  bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
  std::vector<std::string> listFiles(const std::string& dir, const std::string& mask) override;
  std::optional<std::string> fullPath(const std::string& path) override;
  bool sameFile(const std::string& a, const std::string& b) override;
};

// GetFullPathNameW: the path as the W functions resolve it (a relative one in the current
// folder, "/" a separator, "." and ".." resolved, trailing dots and blanks gone); empty when
// it fails.
std::wstring fullPathOf(const std::wstring& path);

// The windows a box of the program disabled while it is open (a message box's or a common
// dialog's, dialogs.cpp; a form's modal loop, the view's), each box's own list, outermost
// first. A window the program shows meanwhile is disabled with them, on the outermost box's
// list, so that it takes nothing until no box is open.
class DisabledUnderBox {
 public:
  explicit DisabledUnderBox(std::vector<HWND>& disabled);
  ~DisabledUnderBox();
  DisabledUnderBox(const DisabledUnderBox&) = delete;
  DisabledUnderBox& operator=(const DisabledUnderBox&) = delete;
  // A window just shown: disabled when a box is open and it is enabled.
  static void shown(HWND window);
};

// Each box is task-modal, as the library's boxes are: every window of the program is disabled
// while it is open.
class Win32Dialogs : public Dialogs {
 public:
  void beep() override;

 protected:
  MsgResult showMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                           MsgIcon icon, MsgButtons buttons) override;
  std::optional<std::string> showOpenFileDialog(const std::string& filter,
                                                const std::string& initialDir,
                                                const BeforeCheck& beforeCheck) override;
  std::optional<std::string> showSaveFileDialog(const std::string& filter,
                                                const std::string& initialDir,
                                                const std::string& defaultExt) override;
  std::vector<std::string> showOpenFilesDialog(const std::string& filter,
                                               const std::string& initialDir) override;
  std::optional<std::string> showBrowseFolder(const std::string& title,
                                              const std::string& initialDir) override;
  std::optional<std::uint32_t> showChooseColor(WindowId owner, std::uint32_t initial,
                                               std::array<std::uint32_t, 16>& custom) override;
};

class Win32System : public System {
 public:
  bool mutexExists(const std::string& name) override;
  bool createMutex(const std::string& name) override;
  bool shellOpen(const std::string& file, const std::string& params,
                 const std::string& workDir) override;
  std::vector<std::string> commandLineArgs() override;
  void sleep(unsigned milliseconds) override;
  std::uint64_t tickCount() override;
  LocalTime localTime() override;
  char decimalSeparator() override;
  char timeSeparator() override;
  unsigned ansiCodePage() override;
  // MultiByteToWideChar and WideCharToMultiByte, without best-fit look-alikes.
  std::string ansiToUtf8(std::string_view ansi, unsigned codePage) override;
  std::string utf8ToAnsi(std::string_view utf8, unsigned codePage,
                         bool* replaced = nullptr) override;
  int screenWidth() override;
  int screenHeight() override;
  std::string documentsFolder() override;
  std::optional<std::string> registryRead(const std::string& key, const std::string& name) override;
  bool registryWrite(const std::string& key, const std::string& name,
                     const std::string& value) override;
  bool registryDelete(const std::string& key, const std::string& name) override;
  bool setClipboardText(plat::WindowId owner, const std::string& text) override;
  std::optional<std::string> clipboardText() override;
  int compareTextNoCase(std::string_view a, std::string_view b) override;
  bool captureScreen(Image& image) override;
  void terminateApplication() override;

 private:
  std::vector<KernelHandle> mutexes_;  // held for the life of the program
};

// All six together, for plat::install.
class Win32Platform {
 public:
  Platform platform() {
    return Platform{&desktop_, &input_, &keys_, &files_, &dialogs_, &system_};
  }

 private:
  Win32Desktop desktop_;
  Win32Input input_;
  Win32Keys keys_;
  Win32Files files_;
  Win32Dialogs dialogs_;
  Win32System system_;
};

}  // namespace plat::win32
