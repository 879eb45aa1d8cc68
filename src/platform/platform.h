// What lies outside the program: the game's window and process, the desktop, input devices,
// key synthesis, files, the shell and the rest of the system. The program reaches all of it
// through these interfaces; platform/win32 implements them with the Windows API and
// DirectInput 8, platform/sim simulates them for the tests and the headless runner.
//
// Texts are UTF-8 throughout; the Win32 implementation converts to UTF-16 at the W APIs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace plat {

using WindowId = std::uint64_t;       // 0 = no window
using ProcessHandle = std::uint64_t;  // 0 = no handle
using Pid = std::uint32_t;
using GameAddr = std::uint32_t;       // an address in the game's 32-bit address space

// Access masks and page protections as the Windows API defines them.
constexpr std::uint32_t kProcessAllAccess = 0x1F0FFF;
constexpr std::uint32_t kProcessTerminate = 0x0001;
constexpr std::uint32_t kPageReadOnly = 0x02;
constexpr std::uint32_t kPageReadWrite = 0x04;
constexpr std::uint32_t kPageExecuteRead = 0x20;
constexpr std::uint32_t kPageExecuteReadWrite = 0x40;

// Window messages the typing sends.
constexpr std::uint32_t kWmKeyDown = 0x100;
constexpr std::uint32_t kWmKeyUp = 0x101;
constexpr std::uint32_t kWmChar = 0x102;
constexpr std::uint32_t kKeyEventKeyUp = 0x0002;

struct ProcessEntry {
  Pid pid = 0;
  std::string exeName;  // as the process snapshot gives it: a bare name or a path
};

}  // namespace plat

namespace quarnel {
class GameMemory;
}

namespace plat {

// What reaching the game takes: a read of another process's memory, a write or a change of its
// protection, the opening of a process, a key sent or typed into a window. Only the game gate
// (quarnel::GameMemory) makes one, so that nothing reads, writes, opens or types into the game
// around it; a keystroke key it hands out only for a game it admits. An implementation or a
// decorator of the desktop and the keys passes on the key it was given. A key's copy and end
// are its own, so that it is no trivially copyable value: no std::bit_cast makes one out of
// bytes, and no union holds one beside a member that is there instead.
class GateKey {
 public:
  GateKey(const GateKey&) noexcept {}
  GateKey& operator=(const GateKey&) = delete;
  ~GateKey() {}

 protected:
  GateKey() noexcept {}
};
// A write into another process's memory, or a change of its protection.
class MemoryWriteKey : GateKey {
  friend class quarnel::GameMemory;
  MemoryWriteKey() noexcept {}
};
// A read of another process's memory.
class MemoryReadKey : GateKey {
  friend class quarnel::GameMemory;
  MemoryReadKey() noexcept {}
};
// The opening of a process.
class ProcessOpenKey : GateKey {
  friend class quarnel::GameMemory;
  ProcessOpenKey() noexcept {}
};
// A key message sent to a window, or a key stroke synthesized.
class KeystrokeKey : GateKey {
  friend class quarnel::GameMemory;
  KeystrokeKey() noexcept {}
};

// Top-level windows and processes of the desktop, and the memory of a process.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // FindWindowW: by class, and by title too when `title` is given.
  virtual WindowId findWindow(std::string_view windowClass, const std::string* title) = 0;
  virtual Pid windowProcessId(WindowId window) = 0;
  virtual WindowId foregroundWindow() = 0;
  virtual bool setForegroundWindow(WindowId window) = 0;

  virtual ProcessHandle openProcess(ProcessOpenKey key, std::uint32_t access, Pid pid) = 0;
  virtual bool closeHandle(ProcessHandle process) = 0;
  // A failed read leaves `buffer` as it was.
  virtual bool readMemory(MemoryReadKey key, ProcessHandle process, GameAddr address, void* buffer,
                          std::size_t size, std::size_t* transferred) = 0;
  virtual bool writeMemory(MemoryWriteKey key, ProcessHandle process, GameAddr address,
                           const void* data, std::size_t size, std::size_t* transferred) = 0;
  virtual bool protectMemory(MemoryWriteKey key, ProcessHandle process, GameAddr address,
                             std::size_t size, std::uint32_t protection,
                             std::uint32_t* oldProtection) = 0;
  virtual bool terminateProcess(ProcessHandle process, std::uint32_t exitCode) = 0;
  virtual std::vector<ProcessEntry> listProcesses() = 0;

  // Adjusts SeDebugPrivilege of the program's own process (attributes 2 or 0x80000000).
  // False when the access token cannot be opened.
  virtual bool setDebugPrivilege(bool enable) = 0;
};

// DirectInput 8: the system keyboard and mouse, non-exclusive, background.
struct MouseState {  // DIMOUSESTATE2, 20 bytes
  std::int32_t x = 0, y = 0, z = 0;
  std::uint8_t buttons[8] = {};
};
static_assert(sizeof(MouseState) == 20);

constexpr std::int32_t kDiOk = 0;
constexpr std::int32_t kDiErrInputLost = static_cast<std::int32_t>(0x8007001E);
constexpr std::int32_t kDiErrNotAcquired = static_cast<std::int32_t>(0x8007000C);

class Input {
 public:
  virtual ~Input() = default;
  // Creates the DirectInput object and both devices, sets their formats and cooperative
  // levels for `owner` and acquires them. False at the first step that fails.
  virtual bool init(WindowId owner) = 0;
  virtual bool keyboardCreated() const = 0;
  virtual std::int32_t readKeyboard(std::uint8_t (&state)[256]) = 0;
  virtual std::int32_t acquireKeyboard() = 0;
  virtual std::int32_t readMouse(MouseState& state) = 0;
  virtual std::int32_t acquireMouse() = 0;
  // Unacquires and releases the keyboard, releases the DirectInput object.
  virtual void release() = 0;
};

// Key synthesis and the Windows key state.
class Keys {
 public:
  virtual ~Keys() = default;
  virtual std::intptr_t sendMessage(KeystrokeKey key, WindowId window, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t lParam) = 0;
  virtual void keybdEvent(KeystrokeKey key, std::uint8_t vk, std::uint8_t scan,
                          std::uint32_t flags) = 0;
  virtual std::uint32_t oemKeyScan(std::uint16_t ch) = 0;
  // GetKeyState: the key is down (the toggle bit alone does not count).
  virtual bool isKeyDown(int vk) = 0;
};

// An entry of a folder as a listing gives it.
struct FolderEntry {
  std::string name;
  bool folder = false;
  bool link = false;  // a symbolic link or a junction (a reparse point)
};

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Files and folders. Paths are UTF-8, of any length (also past MAX_PATH); Windows separators
// are accepted everywhere.
class Files {
 public:
  virtual ~Files() = default;
  virtual bool fileExists(const std::string& path) = 0;
  virtual bool directoryExists(const std::string& path) = 0;
  virtual bool createDirectory(const std::string& path) = 0;  // one level
  virtual bool deleteFile(const std::string& path) = 0;
  virtual std::optional<std::uint64_t> fileSize(const std::string& path) = 0;
  // Nothing for a missing file, a folder, or a file another program holds open without
  // letting others read it.
  virtual std::optional<std::string> readFile(const std::string& path) = 0;
  // The file opened without sharing: nothing while another program has it open in any way,
  // so that a file in use is left to its owner.
  virtual std::optional<std::string> readFileExclusive(const std::string& path) = 0;
  // Writes the whole file so that a failure (a full disk, a file in use, a read-only file)
  // leaves the old file whole and no temporary file behind: a new file beside it replaces
  // it, or, where the replacement is refused (a holder that shares writing but not deletion,
  // a folder that takes no new file, no room for two copies, a temporary name too long for
  // the folder), the file is written in place once the room it grows by is taken, a missing
  // one made there.
  virtual bool writeFile(const std::string& path, std::string_view data) = 0;
  // Overwrites `data` at the start of an existing or new file without truncating it, opened
  // without sharing. The room the file grows by is taken before anything is written, so a
  // failure (a file in use, a full disk) leaves the file as it was, or absent when it was.
  virtual bool overwriteFile(const std::string& path, std::string_view data) = 0;
  virtual bool isReadOnly(const std::string& path) = 0;
  virtual bool setNormalAttributes(const std::string& path) = 0;  // clears read-only
  // Renames a file, replacing `to` when it is a file; false, with nothing changed, for a
  // missing source, a read-only target, or a file another program holds open.
  virtual bool moveFile(const std::string& from, const std::string& to) = 0;
  // The entries of a folder without "." and "..", hidden and system ones too, in no
  // particular order; nothing when it is no folder or cannot be read.
  virtual std::optional<std::vector<FolderEntry>> listFolder(const std::string& path) = 0;
  // A file's last-write time as a local date and time (the file's age); nothing for a
  // missing file or a folder. A file system that keeps no times (a test's own) has none.
  virtual std::optional<LocalTime> fileTime(const std::string&) { return std::nullopt; }
  virtual std::string currentDirectory() = 0;  // no trailing backslash except at a root
  virtual std::string programDirectory() = 0;  // with its trailing backslash
  virtual std::string programPath() = 0;       // the program's executable file, in full
  // CopyFileW: the copy takes the source's last-write time. It appears under its name only
  // once whole, so a failure (a full disk, a file in use) leaves no part of it; with
  // `failIfExists` an existing target is never replaced.
  virtual bool copyFile(const std::string& from, const std::string& to, bool failIfExists) = 0;
  // The names (without folder) of the files directly in `dir` that match `mask` ("*.rep":
  // * and ?, case-insensitive), hidden and system files included, folders not.
  virtual std::vector<std::string> listFiles(const std::string& dir, const std::string& mask) = 0;
  // The full path Windows opens for `path` (GetFullPathNameW): a relative one in the current
  // folder, either slash a separator, "." and ".." and doubled separators resolved, the last
  // part without its trailing dots and blanks; then every part that exists in its long form
  // (an 8.3 short name spelled out). A device's name (NUL, COM1.txt, ...) gives the device,
  // "\\.\NUL". Nothing for a path that names nothing at all (an empty one).
  virtual std::optional<std::string> fullPath(const std::string& path) = 0;
  // Whether the two names reach one file, as Windows decides it: for files that exist, the
  // file itself (every spelling of its name, a link to it); else the full paths, letters in
  // either case.
  virtual bool sameFile(const std::string& a, const std::string& b) = 0;
};

// Message boxes and the common dialogs.
enum class MsgIcon { None, Error, Warning, Question, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// A box of the program's own (a message box, a common dialog) while it is open. Each runs a
// modal loop of its own, in which the window system dispatches what was posted to the
// program's windows; every box of Dialogs opens inside one, so that the program can tell a box
// is open (the posted calls wait for it, ui/timer.h).
class OpenBox {
 public:
  OpenBox();
  ~OpenBox();
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;

  // The boxes open now.
  static int count();
  // Whether a box may open now: none is open, and the program's own rule for the forms it
  // shows modal lets it (setGate). A box of the program is task-modal: while one is open, no
  // window of the program opens another; the player answers one box, then the next.
  static bool mayOpen();
  static void setGate(std::function<bool()> gate);
  // What a box's own loop does for the program while the box is open: the simulated boxes
  // run it once (the Windows boxes dispatch the posted messages themselves). Set by the host
  // of the posted calls; none by default.
  static void setLoop(std::function<void()> loop);
  static void runLoop();
  // What holds a box that only informs (an error, a notice: OK alone), asked for while it may
  // not open, until it may: the host of the posted calls (ui/timer.h), which runs what it is
  // given once no box is open. None by default: such a box is not shown.
  using Hold = std::function<void(std::function<void()> show)>;
  static void setHold(Hold hold);
};

// The message boxes and common dialogs. Every box passes here: it opens only when a box may
// (OpenBox::mayOpen), else a question or a dialog is refused, without a word, with the answer
// a cancel gives (No for a Yes/No box), and a message box that only informs (OK alone) is held
// and shown once the boxes open now have closed (the same message held or open already is not
// held again); while it is open it counts as an OpenBox. A platform shows each in its show...
// function.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  MsgResult messageBox(WindowId owner, const std::string& text, const std::string& caption,
                       MsgIcon icon, MsgButtons buttons);
  virtual void beep() = 0;
  // What a file's owner does with the name the player chose in the Open dialog before the
  // dialog checks that the file exists (a file a stopped save set aside is put back).
  using BeforeCheck = std::function<void(const std::string& file)>;
  // File and folder pickers: the chosen path, or nothing when cancelled. The Open dialog takes
  // only a file that exists, once `beforeCheck` (when given) had the name.
  std::optional<std::string> openFileDialog(const std::string& filter,
                                            const std::string& initialDir,
                                            const BeforeCheck& beforeCheck = {});
  std::optional<std::string> saveFileDialog(const std::string& filter,
                                            const std::string& initialDir,
                                            const std::string& defaultExt);
  std::optional<std::string> browseFolder(const std::string& title,
                                          const std::string& initialDir);
  // Several existing files at once: the chosen files' full names in the dialog's order, none
  // when cancelled. Without a picker of its own, a platform offers one file.
  std::vector<std::string> openFilesDialog(const std::string& filter,
                                           const std::string& initialDir);
  // The colour dialog with `initial` chosen (0x00BBGGRR, red in the low byte) and the sixteen
  // custom colours, which the user may change; the chosen colour, or nothing when cancelled
  // (the custom colours are taken back only when the user confirms).
  std::optional<std::uint32_t> chooseColor(WindowId owner, std::uint32_t initial,
                                           std::array<std::uint32_t, 16>& custom);

 protected:
  virtual MsgResult showMessageBox(WindowId owner, const std::string& text,
                                   const std::string& caption, MsgIcon icon,
                                   MsgButtons buttons) = 0;
  virtual std::optional<std::string> showOpenFileDialog(const std::string& filter,
                                                        const std::string& initialDir,
                                                        const BeforeCheck& beforeCheck) = 0;
  virtual std::optional<std::string> showSaveFileDialog(const std::string& filter,
                                                        const std::string& initialDir,
                                                        const std::string& defaultExt) = 0;
  virtual std::optional<std::string> showBrowseFolder(const std::string& title,
                                                      const std::string& initialDir) = 0;
  virtual std::vector<std::string> showOpenFilesDialog(const std::string& filter,
                                                       const std::string& initialDir) {
    std::optional<std::string> one = showOpenFileDialog(filter, initialDir, {});
    return one ? std::vector<std::string>{*one} : std::vector<std::string>{};
  }
  virtual std::optional<std::uint32_t> showChooseColor(WindowId owner, std::uint32_t initial,
                                                       std::array<std::uint32_t, 16>& custom) = 0;
};

// The rest of the system.
class System {
 public:
  virtual ~System() = default;
  // Single instance: OpenMutexW / CreateMutexW.
  virtual bool mutexExists(const std::string& name) = 0;
  virtual bool createMutex(const std::string& name) = 0;
  // ShellExecuteW with the verb "open".
  virtual bool shellOpen(const std::string& file, const std::string& params,
                         const std::string& workDir) = 0;
  virtual std::vector<std::string> commandLineArgs() = 0;
  virtual void sleep(unsigned milliseconds) = 0;
  virtual std::uint64_t tickCount() = 0;
  virtual LocalTime localTime() = 0;
  virtual char decimalSeparator() = 0;
  virtual char timeSeparator() = 0;
  virtual unsigned ansiCodePage() = 0;  // the user's 8-bit code page, e.g. 1252 or 1251
  // 8-bit text of `codePage` (single- or double-byte) as UTF-8, and UTF-8 as such text, as the
  // system converts them: every byte of a single-byte code page reads as a character that
  // converts back to it; a character the code page lacks becomes '?', never a look-alike, and
  // `replaced`, when given, tells whether any did.
  virtual std::string ansiToUtf8(std::string_view ansi, unsigned codePage) = 0;
  virtual std::string utf8ToAnsi(std::string_view utf8, unsigned codePage,
                                 bool* replaced = nullptr) = 0;
  virtual int screenWidth() = 0;
  virtual int screenHeight() = 0;
  virtual std::string documentsFolder() = 0;
  virtual std::optional<std::string> registryRead(const std::string& key, const std::string& name) = 0;
  virtual bool registryWrite(const std::string& key, const std::string& name,
                             const std::string& value) = 0;
  virtual bool registryDelete(const std::string& key, const std::string& name) = 0;
  // Opened for `owner`, which owns the clipboard once its contents are set (0: no window; the
  // system may then refuse the contents).
  virtual bool setClipboardText(WindowId owner, const std::string& text) = 0;
  // The clipboard's text; nothing when it holds no text.
  virtual std::optional<std::string> clipboardText();
  // Two texts compared as the user's locale orders them, without regard to case
  // (CompareStringW): < 0, 0 or > 0. The default folds Latin and Cyrillic letters and
  // compares code points.
  virtual int compareTextNoCase(std::string_view a, std::string_view b);
  // The whole primary screen at its physical size (also on a display scaled above 100 %),
  // with the screen's own bits per pixel. False when it cannot be taken.
  virtual bool captureScreen(Image& image) = 0;
  // Ends the program's message loop (the application's Terminate).
  virtual void terminateApplication() = 0;
};

// The implementation in use. Set once at start by the program or the test harness.
struct Platform {
  Desktop* desktop = nullptr;
  Input* input = nullptr;
  Keys* keys = nullptr;
  Files* files = nullptr;
  Dialogs* dialogs = nullptr;
  System* system = nullptr;
};

Platform& current();
void install(const Platform& platform);

inline Desktop& desktop() { return *current().desktop; }
inline Input& input() { return *current().input; }
inline Keys& keys() { return *current().keys; }
inline Files& files() { return *current().files; }
inline Dialogs& dialogs() { return *current().dialogs; }
inline System& system() { return *current().system; }

}  // namespace plat
