// A simulated desktop for the tests and the headless runner: windows, processes, a game
// process with sparse memory at the game's own addresses, input devices, key synthesis,
// files in a real folder, answered dialogs and a virtual clock.
//
// Everything the program does to the outside world is logged in order, one line an event,
// in the runner's output form ("write 0x00B7CE50 50 C3 00 00", "open 1234 0x1F0FFF", ...).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace sim {

using plat::GameAddr;
using plat::Pid;
using plat::WindowId;

// Sparse process memory: 4 KB pages, materialised on first touch inside the mapped ranges.
class Memory {
 public:
  static constexpr std::uint32_t kPageSize = 0x1000;

  void mapRange(GameAddr begin, GameAddr end, std::uint32_t protection = plat::kPageReadWrite);
  bool isMapped(GameAddr address, std::size_t size) const;
  bool read(GameAddr address, void* buffer, std::size_t size) const;
  bool write(GameAddr address, const void* data, std::size_t size);  // maps nothing
  void poke(GameAddr address, const void* data, std::size_t size);   // maps what is missing
  bool protect(GameAddr address, std::size_t size, std::uint32_t protection, std::uint32_t* old);
  std::uint32_t protection(GameAddr address) const;

 private:
  struct Range {
    GameAddr begin, end;
    std::uint32_t protection;
  };
  struct Page {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kPageSize, 0);
    std::uint32_t protection = plat::kPageReadWrite;
  };
  Page* page(GameAddr pageBase, bool create);
  const Page* findPage(GameAddr pageBase) const;
  const Range* rangeOf(GameAddr address) const;

  std::vector<Range> ranges_;
  std::map<GameAddr, Page> pages_;
  std::map<GameAddr, std::uint32_t> protections_;  // pages whose protection was changed
};

struct Process {
  Pid pid = 0;
  std::string exeName;  // as the snapshot gives it
  std::shared_ptr<Memory> memory;
  bool alive = true;
};

struct Window {
  WindowId id = 0;
  std::string windowClass;
  std::string title;
  Pid pid = 0;
  bool alive = true;
};

class SimPlatform : public plat::Desktop,
                    public plat::Input,
                    public plat::Keys,
                    public plat::Files,
                    public plat::Dialogs,
                    public plat::System {
 public:
  static constexpr const char* kGameClass = "Grand theft auto San Andreas";

  // `programDir`: the program's own folder, also its current folder.
  explicit SimPlatform(std::string programDir);
  plat::Platform platform();

  // --- Scenario controls ---------------------------------------------------------------
  // The game appears: window, process "gta_sa.exe" and seeded memory of that version.
  Pid startGame(bool v101, bool samp);
  void stopGame();
  void setGameForeground(bool front);
  Process* game();
  Pid addProcess(const std::string& exeName);
  WindowId addWindow(const std::string& windowClass, const std::string& title, Pid pid);
  void removeWindow(WindowId id);

  void setKey(std::uint8_t diCode, bool down);
  void setMouseButton(int button, bool down);
  // The movement the next mouse read reports grows by this much; false (nothing changes)
  // when it would pass the range of the device's 32-bit counters.
  bool moveMouse(std::int32_t dx, std::int32_t dy, std::int32_t dz);
  void failInputCreation() { inputFails_ = true; }
  void loseInputOnce() { loseInput_ = true; }

  struct Answer {
    plat::MsgResult result = plat::MsgResult::Ok;
    std::optional<std::string> path;
  };
  void queueAnswer(Answer answer) { answers_.push_back(std::move(answer)); }

  void setReadOnly(const std::string& path, bool readOnly);
  // Another program holds the file open. `shared`: it lets others read and write the file
  // meanwhile, so only an open without sharing fails; otherwise nothing else opens it. Either
  // way the file can be neither deleted nor replaced until it is released.
  void holdFile(const std::string& path, bool shared);
  void releaseFile(const std::string& path);
  // The simulated disk is full but for `bytes`: a write that needs more room fails (the
  // program's own writes only; files a scenario puts are not counted). Nothing: no limit.
  void setDiskFree(std::optional<std::uint64_t> bytes) { diskFree_ = bytes; }
  std::optional<std::uint64_t> diskFree() const { return diskFree_; }
  void setDecimalSeparator(char separator) { decimal_ = separator; }
  void setScreen(int width, int height) { screenW_ = width, screenH_ = height; }
  void setArgs(std::vector<std::string> args) { args_ = std::move(args); }
  void setDocumentsFolder(std::string folder) { documents_ = std::move(folder); }
  void releaseMutexes() { mutexes_.clear(); }

  // The virtual clock: sleeping advances it (and logs), waiting is the runner's.
  std::uint64_t now() const { return clock_; }
  void advance(std::uint64_t ms) { clock_ += ms; }
  std::function<void()> onTerminate;  // the application asked to end

  // --- Log --------------------------------------------------------------------------------
  std::function<void(const std::string&)> logSink;  // echo each line as it happens
  std::vector<std::string> log;
  std::vector<std::string> takeLog();
  void emit(const std::string& line);
  std::size_t openHandles() const;

  // --- plat::Desktop ------------------------------------------------------------------------
  WindowId findWindow(std::string_view windowClass, const std::string* title) override;
  Pid windowProcessId(WindowId window) override;
  WindowId foregroundWindow() override;
  bool setForegroundWindow(WindowId window) override;
  plat::ProcessHandle openProcess(std::uint32_t access, Pid pid) override;
  bool closeHandle(plat::ProcessHandle process) override;
  bool readMemory(plat::ProcessHandle process, GameAddr address, void* buffer, std::size_t size,
                  std::size_t* transferred) override;
  bool writeMemory(plat::ProcessHandle process, GameAddr address, const void* data,
                   std::size_t size, std::size_t* transferred) override;
  bool protectMemory(plat::ProcessHandle process, GameAddr address, std::size_t size,
                     std::uint32_t protection, std::uint32_t* oldProtection) override;
  bool terminateProcess(plat::ProcessHandle process, std::uint32_t exitCode) override;
  std::vector<plat::ProcessEntry> listProcesses() override;
  bool setDebugPrivilege(bool enable) override;

  // --- plat::Input --------------------------------------------------------------------------
  bool init(WindowId owner) override;
  bool keyboardCreated() const override { return inputCreated_; }
  std::int32_t readKeyboard(std::uint8_t (&state)[256]) override;
  std::int32_t acquireKeyboard() override;
  std::int32_t readMouse(plat::MouseState& state) override;
  std::int32_t acquireMouse() override;
  void release() override;

  // --- plat::Keys ---------------------------------------------------------------------------
  std::intptr_t sendMessage(WindowId window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) override;
  void keybdEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) override;
  std::uint32_t oemKeyScan(std::uint16_t ch) override;
  bool isKeyDown(int vk) override;

  // --- plat::Files --------------------------------------------------------------------------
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
  std::string currentDirectory() override;
  std::string programDirectory() override;
  std::string programPath() override;
  std::vector<std::string> listFiles(const std::string& folder) override;
  // A program path ("C:\...", relative, or with backslashes) as a host path; "." and ".."
  // resolve as Windows resolves them, a ".." at the drive's root staying there.
  std::string hostPath(const std::string& path) const;
  // A path of a scenario that would reach outside the folder: a ".." above the drive's root,
  // or a link inside the folder that leads out of it.
  bool leavesFolder(const std::string& path) const;

  // --- plat::Dialogs ------------------------------------------------------------------------
  plat::MsgResult messageBox(WindowId owner, const std::string& text, const std::string& caption,
                             plat::MsgIcon icon, plat::MsgButtons buttons) override;
  void beep() override { emit("beep"); }
  std::optional<std::string> openFileDialog(const std::string& filter,
                                            const std::string& initialDir) override;
  std::optional<std::string> saveFileDialog(const std::string& filter,
                                            const std::string& initialDir,
                                            const std::string& defaultExt) override;
  std::optional<std::string> browseFolder(const std::string& title,
                                          const std::string& initialDir) override;
  // Answered by the scenario's `answer ok 0xBBGGRR` (`answer ok` alone keeps the colour it
  // showed) or `answer cancel`; the custom colours stay as they are.
  std::optional<std::uint32_t> chooseColor(WindowId owner, std::uint32_t initial,
                                           std::array<std::uint32_t, 16>& custom) override;

  // --- plat::System -------------------------------------------------------------------------
  bool mutexExists(const std::string& name) override;
  bool createMutex(const std::string& name) override;
  bool shellOpen(const std::string& file, const std::string& params,
                 const std::string& workDir) override;
  std::vector<std::string> commandLineArgs() override { return args_; }
  void sleep(unsigned milliseconds) override;
  std::uint64_t tickCount() override { return clock_; }
  plat::LocalTime localTime() override;
  char decimalSeparator() override { return decimal_; }
  unsigned ansiCodePage() override { return codePage_; }
  void setAnsiCodePage(unsigned codePage) { codePage_ = codePage; }
  int screenWidth() override { return screenW_; }
  int screenHeight() override { return screenH_; }
  std::string documentsFolder() override;
  std::optional<std::string> registryRead(const std::string& key, const std::string& name) override;
  bool registryWrite(const std::string& key, const std::string& name,
                     const std::string& value) override;
  bool registryDelete(const std::string& key, const std::string& name) override;
  bool setClipboardText(plat::WindowId owner, const std::string& text) override;
  // The clipboard holds text when `clipboard` is not empty.
  std::optional<std::string> clipboardText() override;
  bool captureScreen(int& width, int& height, std::vector<std::uint8_t>& bgr) override;
  void terminateApplication() override;

  std::string clipboard;
  std::map<std::string, std::string> registry;  // "KEY\\NAME" -> value
  // The owner window of each message box, in order (for tests: the log line leaves it out).
  std::vector<WindowId> boxOwners;

 private:
  struct HandleEntry {
    Pid pid;
    std::uint32_t access;
  };
  Process* processOf(plat::ProcessHandle handle);
  Answer nextAnswer(plat::MsgResult defaultResult);
  std::string relativeName(const std::string& hostPath) const;
  bool insideFolder(const std::string& host) const;
  // The host path of a program path, or nothing when a link leads it out of the folder.
  std::optional<std::string> hostFile(const std::string& path) const;
  bool hostReadOnly(const std::string& host) const;
  enum class Holder { None, Sharing, Exclusive };  // another program's open of a file
  Holder holderOf(const std::string& host) const;
  std::optional<std::string> readHostFile(const std::string& path, bool exclusive);

  std::string programDir_;
  std::vector<Window> windows_;
  std::map<Pid, Process> processes_;
  std::map<plat::ProcessHandle, HandleEntry> handles_;
  WindowId foreground_ = 0;
  WindowId nextWindow_ = 0x10010;
  Pid nextPid_ = 1234;
  plat::ProcessHandle nextHandle_ = 0x100;
  Pid gamePid_ = 0;
  WindowId gameWindow_ = 0;

  bool inputFails_ = false, inputCreated_ = false, loseInput_ = false;
  std::uint8_t keys_[256] = {};
  plat::MouseState mouse_;

  std::deque<Answer> answers_;
  std::set<std::string> readOnly_;
  std::map<std::string, bool> held_;  // host key -> the holder shares reading and writing
  std::optional<std::uint64_t> diskFree_;
  std::set<std::string> mutexes_;
  std::vector<std::string> args_;
  std::string documents_;
  char decimal_ = '.';
  unsigned codePage_ = 1252;
  int screenW_ = 1024, screenH_ = 768;
  std::uint64_t clock_ = 0;
};

// Formats shared by the log and the runner.
std::string hex8(std::uint32_t value);              // 0x00B7CE50
std::string hexBytes(const void* data, std::size_t size);  // 50 C3 00 00
std::string hexShort(std::uint64_t value);          // 0x48 (no leading zeros)
std::string quoted(const std::string& text);        // "..." with \r \n \" \\ escaped

}  // namespace sim
