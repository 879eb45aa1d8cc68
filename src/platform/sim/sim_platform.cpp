#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/sim/gameimage.h"

namespace fs = std::filesystem;

namespace sim {

// ---------------------------------------------------------------------------------------------
// Formats

std::string hex8(std::uint32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", value);
  return buf;
}

std::string hexShort(std::uint64_t value) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%llX", static_cast<unsigned long long>(value));
  return buf;
}

std::string hexBytes(const void* data, std::size_t size) {
  static const char digits[] = "0123456789ABCDEF";
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::string out;
  out.reserve(size * 3);
  for (std::size_t i = 0; i < size; ++i) {
    if (i) out += ' ';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// ---------------------------------------------------------------------------------------------
// Memory

void Memory::mapRange(GameAddr begin, GameAddr end, std::uint32_t protection) {
  ranges_.push_back({begin, end, protection});
}

const Memory::Range* Memory::rangeOf(GameAddr address) const {
  for (const auto& r : ranges_)
    if (address >= r.begin && address < r.end) return &r;
  return nullptr;
}

const Memory::Page* Memory::findPage(GameAddr pageBase) const {
  auto it = pages_.find(pageBase);
  return it == pages_.end() ? nullptr : &it->second;
}

Memory::Page* Memory::page(GameAddr pageBase, bool create) {
  auto it = pages_.find(pageBase);
  if (it != pages_.end()) return &it->second;
  const Range* range = rangeOf(pageBase);
  if (!range && !create) return nullptr;
  Page& p = pages_[pageBase];
  p.protection = range ? range->protection : plat::kPageReadWrite;
  return &p;
}

bool Memory::isMapped(GameAddr address, std::size_t size) const {
  std::uint64_t end = std::uint64_t(address) + size;
  for (std::uint64_t a = address & ~(kPageSize - 1); a < end; a += kPageSize) {
    auto base = static_cast<GameAddr>(a);
    if (!findPage(base) && !rangeOf(base)) return false;
  }
  return true;
}

bool Memory::read(GameAddr address, void* buffer, std::size_t size) const {
  if (!isMapped(address, size)) return false;
  auto* out = static_cast<std::uint8_t*>(buffer);
  for (std::size_t i = 0; i < size; ++i) {
    GameAddr a = address + static_cast<GameAddr>(i);
    const Page* p = findPage(a & ~(kPageSize - 1));
    out[i] = p ? p->bytes[a & (kPageSize - 1)] : 0;
  }
  return true;
}

bool Memory::write(GameAddr address, const void* data, std::size_t size) {
  if (!isMapped(address, size)) return false;
  poke(address, data, size);
  return true;
}

void Memory::poke(GameAddr address, const void* data, std::size_t size) {
  const auto* in = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    GameAddr a = address + static_cast<GameAddr>(i);
    page(a & ~(kPageSize - 1), true)->bytes[a & (kPageSize - 1)] = in[i];
  }
}

std::uint32_t Memory::protection(GameAddr address) const {
  GameAddr base = address & ~(kPageSize - 1);
  if (const Page* p = findPage(base)) return p->protection;
  if (const Range* r = rangeOf(base)) return r->protection;
  return 0;
}

bool Memory::protect(GameAddr address, std::size_t size, std::uint32_t protection,
                     std::uint32_t* old) {
  if (!size || !isMapped(address, size)) return false;
  if (old) *old = this->protection(address);
  std::uint64_t end = std::uint64_t(address) + size;
  for (std::uint64_t a = address & ~(kPageSize - 1); a < end; a += kPageSize)
    page(static_cast<GameAddr>(a), true)->protection = protection;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Platform

SimPlatform::SimPlatform(std::string programDir) : programDir_(std::move(programDir)) {
  if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
  documents_ = "C:\\Users\\Player\\Documents";
}

plat::Platform SimPlatform::platform() {
  return plat::Platform{this, this, this, this, this, this};
}

void SimPlatform::emit(const std::string& line) {
  log.push_back(line);
  if (logSink) logSink(line);
}

std::vector<std::string> SimPlatform::takeLog() {
  std::vector<std::string> out;
  out.swap(log);
  return out;
}

std::size_t SimPlatform::openHandles() const { return handles_.size(); }

Pid SimPlatform::startGame(bool v101, bool samp) {
  stopGame();
  Pid pid = addProcess("gta_sa.exe");
  Process& game = processes_[pid];
  game.memory = std::make_shared<Memory>();
  struct Writer : plat::GameImageWriter {
    Memory& mem;
    explicit Writer(Memory& m) : mem(m) {}
    void map(GameAddr begin, GameAddr end, std::uint32_t protection) override {
      mem.mapRange(begin, end, protection);
    }
    void write(GameAddr address, const void* data, std::size_t size) override {
      mem.poke(address, data, size);
    }
    void protect(GameAddr address, std::size_t size, std::uint32_t protection) override {
      mem.protect(address, size, protection, nullptr);
    }
  } writer(*game.memory);
  plat::seedGameImage(writer, v101);
  gamePid_ = pid;
  gameWindow_ = addWindow(kGameClass, samp ? "GTA:SA:MP" : "GTA: San Andreas", pid);
  foreground_ = gameWindow_;
  return pid;
}

void SimPlatform::stopGame() {
  if (!gamePid_) return;
  if (gameWindow_) removeWindow(gameWindow_);
  processes_.erase(gamePid_);
  gamePid_ = 0;
  gameWindow_ = 0;
}

void SimPlatform::setGameForeground(bool front) {
  if (front)
    foreground_ = gameWindow_;
  else if (foreground_ == gameWindow_)
    foreground_ = 0;
}

Process* SimPlatform::game() {
  auto it = processes_.find(gamePid_);
  return it == processes_.end() ? nullptr : &it->second;
}

Pid SimPlatform::addProcess(const std::string& exeName) {
  Pid pid = nextPid_++;
  processes_[pid] = Process{pid, exeName, nullptr, true};
  return pid;
}

WindowId SimPlatform::addWindow(const std::string& windowClass, const std::string& title, Pid pid) {
  WindowId id = nextWindow_;
  nextWindow_ += 0x10;
  windows_.push_back(Window{id, windowClass, title, pid, true});
  return id;
}

void SimPlatform::removeWindow(WindowId id) {
  std::erase_if(windows_, [id](const Window& w) { return w.id == id; });
  if (foreground_ == id) foreground_ = 0;
}

// --- Desktop -------------------------------------------------------------------------------------

WindowId SimPlatform::findWindow(std::string_view windowClass, const std::string* title) {
  for (const auto& w : windows_)
    if (w.windowClass == windowClass && (!title || w.title == *title)) return w.id;
  return 0;
}

Pid SimPlatform::windowProcessId(WindowId window) {
  for (const auto& w : windows_)
    if (w.id == window) return w.pid;
  return 0;
}

WindowId SimPlatform::foregroundWindow() { return foreground_; }

bool SimPlatform::setForegroundWindow(WindowId window) {
  for (const auto& w : windows_) {
    if (w.id != window) continue;
    emit("front");
    foreground_ = window;
    return true;
  }
  return false;
}

plat::ProcessHandle SimPlatform::openProcess(std::uint32_t access, Pid pid) {
  if (!processes_.count(pid)) return 0;
  plat::ProcessHandle h = nextHandle_;
  nextHandle_ += 4;
  handles_[h] = HandleEntry{pid, access};
  emit("open " + std::to_string(pid) + " " + hexShort(access));
  return h;
}

bool SimPlatform::closeHandle(plat::ProcessHandle process) {
  auto it = handles_.find(process);
  if (it == handles_.end()) return false;
  emit("close " + std::to_string(it->second.pid));
  handles_.erase(it);
  return true;
}

Process* SimPlatform::processOf(plat::ProcessHandle handle) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return nullptr;
  auto p = processes_.find(it->second.pid);
  return p == processes_.end() ? nullptr : &p->second;
}

bool SimPlatform::readMemory(plat::ProcessHandle process, GameAddr address, void* buffer,
                             std::size_t size, std::size_t* transferred) {
  if (transferred) *transferred = 0;
  Process* p = processOf(process);
  if (!p || !p->memory || !p->memory->read(address, buffer, size)) return false;
  if (transferred) *transferred = size;
  return true;
}

bool SimPlatform::writeMemory(plat::ProcessHandle process, GameAddr address, const void* data,
                              std::size_t size, std::size_t* transferred) {
  if (transferred) *transferred = 0;
  Process* p = processOf(process);
  if (!p || !p->memory || !p->memory->write(address, data, size)) return false;
  if (transferred) *transferred = size;
  emit("write " + hex8(address) + " " + hexBytes(data, size));
  return true;
}

bool SimPlatform::protectMemory(plat::ProcessHandle process, GameAddr address, std::size_t size,
                                std::uint32_t protection, std::uint32_t* oldProtection) {
  Process* p = processOf(process);
  std::uint32_t old = 0;
  if (!p || !p->memory || !p->memory->protect(address, size, protection, &old)) return false;
  if (oldProtection) *oldProtection = old;
  char buf[80];
  std::snprintf(buf, sizeof buf, "protect %s %zu 0x%02X old 0x%02X", hex8(address).c_str(), size,
                protection, old);
  emit(buf);
  return true;
}

bool SimPlatform::terminateProcess(plat::ProcessHandle process, std::uint32_t) {
  auto it = handles_.find(process);
  if (it == handles_.end()) return false;
  Pid pid = it->second.pid;
  auto p = processes_.find(pid);
  if (p == processes_.end()) return false;
  std::string name = p->second.exeName;
  auto cut = name.find_last_of("\\/:");
  emit("kill " + (cut == std::string::npos ? name : name.substr(cut + 1)));
  std::erase_if(windows_, [pid](const Window& w) { return w.pid == pid; });
  if (pid == gamePid_) gamePid_ = 0, gameWindow_ = 0;
  processes_.erase(p);
  return true;
}

std::vector<plat::ProcessEntry> SimPlatform::listProcesses() {
  std::vector<plat::ProcessEntry> out;
  for (const auto& [pid, p] : processes_) out.push_back({pid, p.exeName});
  return out;
}

bool SimPlatform::setDebugPrivilege(bool enable) {
  if (enable) emit("privilege debug");
  return true;
}

// --- Input ------------------------------------------------------------------------------------

bool SimPlatform::init(WindowId) {
  if (inputFails_) return false;
  inputCreated_ = true;
  return true;
}

std::int32_t SimPlatform::readKeyboard(std::uint8_t (&state)[256]) {
  if (!inputCreated_) return plat::kDiErrNotAcquired;
  if (loseInput_) {
    loseInput_ = false;
    return plat::kDiErrInputLost;
  }
  std::memcpy(state, keys_, sizeof keys_);
  return plat::kDiOk;
}

std::int32_t SimPlatform::acquireKeyboard() {
  return inputCreated_ ? plat::kDiOk : plat::kDiErrNotAcquired;
}

std::int32_t SimPlatform::readMouse(plat::MouseState& state) {
  if (!inputCreated_) return plat::kDiErrNotAcquired;
  state = mouse_;
  mouse_.x = mouse_.y = mouse_.z = 0;  // movement since the last read
  return plat::kDiOk;
}

std::int32_t SimPlatform::acquireMouse() {
  return inputCreated_ ? plat::kDiOk : plat::kDiErrNotAcquired;
}

void SimPlatform::release() { inputCreated_ = false; }

void SimPlatform::setKey(std::uint8_t diCode, bool down) { keys_[diCode] = down ? 0x80 : 0; }

void SimPlatform::setMouseButton(int button, bool down) {
  if (button >= 0 && button < 8) mouse_.buttons[button] = down ? 0x80 : 0;
}

bool SimPlatform::moveMouse(std::int32_t dx, std::int32_t dy, std::int32_t dz) {
  const std::int64_t x = std::int64_t{mouse_.x} + dx, y = std::int64_t{mouse_.y} + dy,
                     z = std::int64_t{mouse_.z} + dz;
  auto fits = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (!fits(x) || !fits(y) || !fits(z)) return false;
  mouse_.x = static_cast<std::int32_t>(x);
  mouse_.y = static_cast<std::int32_t>(y);
  mouse_.z = static_cast<std::int32_t>(z);
  return true;
}

// --- Keys -------------------------------------------------------------------------------------

std::intptr_t SimPlatform::sendMessage(WindowId, std::uint32_t message, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
  const char* name = message == plat::kWmKeyDown ? "WM_KEYDOWN"
                     : message == plat::kWmChar  ? "WM_CHAR"
                     : message == plat::kWmKeyUp ? "WM_KEYUP"
                                                 : nullptr;
  std::string msg = name ? name : hexShort(message);
  emit("msg " + msg + " " + hexShort(wParam) + " " +
       hexShort(static_cast<std::uint32_t>(lParam)));
  return 0;
}

void SimPlatform::keybdEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) {
  emit(std::string("keystroke ") + ((flags & plat::kKeyEventKeyUp) ? "up " : "down ") +
       hexShort(vk) + " " + hexShort(scan));
}

std::uint32_t SimPlatform::oemKeyScan(std::uint16_t ch) {
  // The scan codes of the US layout for letters and digits, as OemKeyScan reports them.
  static const char* rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static const std::uint8_t starts[] = {0x02, 0x10, 0x1E, 0x2C};
  char c = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  for (int r = 0; r < 4; ++r)
    if (const char* at = std::strchr(rows[r], c); at && c)
      return static_cast<std::uint32_t>(starts[r] + (at - rows[r]));
  return 0xFFFFFFFF;
}

bool SimPlatform::isKeyDown(int vk) {
  auto down = [this](int code) { return (keys_[code] & 0x80) != 0; };
  switch (vk) {
    case 0x10: return down(42) || down(54);    // VK_SHIFT
    case 0xA0: return down(42);                // VK_LSHIFT
    case 0xA1: return down(54);                // VK_RSHIFT
    case 0x11: return down(29) || down(157);   // VK_CONTROL
    case 0x12: return down(56) || down(184);   // VK_MENU
    default: return false;
  }
}

// --- Files ------------------------------------------------------------------------------------

namespace {

// A path as Windows resolves it: relative paths start in the program's current folder
// (C:\Quarnel), "." and empty parts go, and ".." takes the part before it away but stops at
// the root of the drive. `climbed` tells that a ".." met the root.
struct WindowsPath {
  std::vector<std::string> parts;
  bool climbed = false;
};

WindowsPath windowsPath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  bool absolute = false;
  if (p.size() >= 2 && p[1] == ':') p = p.substr(2), absolute = true;
  if (!p.empty() && p[0] == '/') absolute = true;
  WindowsPath out;
  if (!absolute) out.parts.push_back("Quarnel");
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t slash = p.find('/', start);
    if (slash == std::string::npos) slash = p.size();
    std::string part = p.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part != "..")
      out.parts.push_back(std::move(part));
    else if (out.parts.empty())
      out.climbed = true;
    else
      out.parts.pop_back();
  }
  return out;
}

bool equalsAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The key of a host path in the sets of read-only and held files.
std::string hostKey(const std::string& host) {
  std::string key = fs::path(host).lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

std::string parentOf(const std::string& host) { return fs::path(hostKey(host)).parent_path(); }

enum class Entry { Missing, File, Other };

// What lies at a host path; a folder (or anything but a plain file) where a file is expected
// does not open as one, as on Windows.
Entry entryAt(const std::string& host) {
  std::error_code ec;
  fs::file_status st = fs::status(host, ec);
  if (ec || !fs::exists(st)) return Entry::Missing;
  return fs::is_regular_file(st) ? Entry::File : Entry::Other;
}

std::uint64_t sizeAt(const std::string& host) {
  std::error_code ec;
  std::uint64_t size = fs::file_size(host, ec);
  return ec ? 0 : size;
}

// Every byte of `data` at `offset`, or false: a short write is a failure (a full disk).
bool writeAllAt(int fd, std::string_view data, off_t offset) {
  while (!data.empty()) {
    ssize_t n = ::pwrite(fd, data.data(), data.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

}  // namespace

// The program sees its folder as C:\Quarnel; every other path of a drive lives under
// ".drive" in the host folder, so a scenario never touches the host outside its folder.
std::string SimPlatform::hostPath(const std::string& path) const {
  std::vector<std::string> parts = windowsPath(path).parts;
  std::string host = programDir_;
  std::size_t first = 0;
  if (!parts.empty() && equalsAscii(parts[0], "quarnel"))
    first = 1;
  else
    host += ".drive";
  for (std::size_t i = first; i < parts.size(); ++i) {
    if (!host.empty() && host.back() != '/') host += '/';
    host += parts[i];
  }
  return host;
}

bool SimPlatform::insideFolder(const std::string& host) const {
  std::error_code ec;
  fs::path root = fs::weakly_canonical(fs::path(hostKey(programDir_)), ec);
  if (ec) return false;
  fs::path real = fs::weakly_canonical(fs::path(host), ec);
  if (ec) return false;
  auto [r, p] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return r == root.end();
}

bool SimPlatform::leavesFolder(const std::string& path) const {
  return windowsPath(path).climbed || !insideFolder(hostPath(path));
}

std::optional<std::string> SimPlatform::hostFile(const std::string& path) const {
  std::string host = hostPath(path);
  if (!insideFolder(host)) return std::nullopt;  // a link that leads out of the folder
  return host;
}

std::string SimPlatform::relativeName(const std::string& host) const {
  std::string drive = programDir_ + ".drive/";
  std::string out;
  if (host.rfind(drive, 0) == 0)
    out = "C:\\" + host.substr(drive.size());
  else if (host.rfind(programDir_, 0) == 0)
    return host.substr(programDir_.size());
  else
    out = host;
  std::replace(out.begin(), out.end(), '/', '\\');
  return out;
}

bool SimPlatform::hostReadOnly(const std::string& host) const {
  return readOnly_.count(hostKey(host)) != 0;
}

void SimPlatform::setReadOnly(const std::string& path, bool readOnly) {
  std::string key = hostKey(hostPath(path));
  if (readOnly)
    readOnly_.insert(key);
  else
    readOnly_.erase(key);
}

void SimPlatform::holdFile(const std::string& path, bool shared) {
  held_[hostKey(hostPath(path))] = shared;
}

void SimPlatform::releaseFile(const std::string& path) { held_.erase(hostKey(hostPath(path))); }

SimPlatform::Holder SimPlatform::holderOf(const std::string& host) const {
  auto it = held_.find(hostKey(host));
  if (it == held_.end()) return Holder::None;
  return it->second ? Holder::Sharing : Holder::Exclusive;
}

bool SimPlatform::fileExists(const std::string& path) {
  auto host = hostFile(path);
  return host && entryAt(*host) == Entry::File;
}

std::vector<std::string> SimPlatform::listFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (!directoryExists(folder)) return names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(*hostFile(folder), ec)) {
    std::string host = entry.path().string();
    if (insideFolder(host) && entryAt(host) == Entry::File)
      names.push_back(entry.path().filename().string());
  }
  return names;
}

bool SimPlatform::directoryExists(const std::string& path) {
  auto host = hostFile(path);
  std::error_code ec;
  if (!path.empty() && host && *host == programDir_ + ".drive") return true;  // the drive's root
  return !path.empty() && host && fs::is_directory(*host, ec);
}

bool SimPlatform::createDirectory(const std::string& path) {
  auto host = hostFile(path);
  if (!host || hostReadOnly(parentOf(*host))) return false;
  std::error_code ec;
  if (host->rfind(programDir_ + ".drive", 0) == 0) fs::create_directory(programDir_ + ".drive", ec);
  return fs::create_directory(*host, ec);
}

bool SimPlatform::deleteFile(const std::string& path) {
  auto host = hostFile(path);
  // DeleteFile takes no folder, and none that another program has open.
  if (!host || entryAt(*host) != Entry::File || hostReadOnly(*host) ||
      holderOf(*host) != Holder::None)
    return false;
  const std::uint64_t size = sizeAt(*host);
  std::error_code ec;
  if (!fs::remove(*host, ec)) return false;
  if (diskFree_) *diskFree_ += size;
  emit("file-delete " + relativeName(*host));
  return true;
}

std::optional<std::uint64_t> SimPlatform::fileSize(const std::string& path) {
  auto host = hostFile(path);
  if (!host || entryAt(*host) != Entry::File) return std::nullopt;
  return sizeAt(*host);
}

std::optional<std::string> SimPlatform::readHostFile(const std::string& path, bool exclusive) {
  auto host = hostFile(path);
  if (!host || entryAt(*host) != Entry::File) return std::nullopt;
  Holder holder = holderOf(*host);
  if (holder == Holder::Exclusive || (exclusive && holder != Holder::None)) return std::nullopt;
  std::ifstream in(*host, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

std::optional<std::string> SimPlatform::readFile(const std::string& path) {
  return readHostFile(path, false);
}

std::optional<std::string> SimPlatform::readFileExclusive(const std::string& path) {
  return readHostFile(path, true);
}

bool SimPlatform::writeFile(const std::string& path, std::string_view data) {
  auto found = hostFile(path);
  if (!found) return false;
  const std::string host = *found;
  const Entry entry = entryAt(host);
  if (entry == Entry::Other || hostReadOnly(host)) return false;
  // Where the replacement is refused, the existing file is written where it stands: shared
  // with a holder that lets others write, with room for what it grows by only. The room is
  // taken first, so that a refusal leaves the old file whole.
  const auto inPlace = [&]() -> bool {
    if (entry != Entry::File || holderOf(host) == Holder::Exclusive) return false;
    const std::uint64_t oldSize = sizeAt(host);
    const std::uint64_t growth = data.size() > oldSize ? data.size() - oldSize : 0;
    if (diskFree_ && growth > *diskFree_) return false;
    int fd = ::open(host.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = growth == 0 ||
              ::posix_fallocate(fd, static_cast<off_t>(oldSize), static_cast<off_t>(growth)) == 0;
    if (!ok) {
      [[maybe_unused]] const int shrunk = ::ftruncate(fd, static_cast<off_t>(oldSize));
      ::close(fd);
      return false;
    }
    ok = writeAllAt(fd, data, 0) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) return false;
    if (diskFree_) *diskFree_ = *diskFree_ - growth + (oldSize - std::min<std::uint64_t>(oldSize, data.size()));
    emit("file-write " + relativeName(host) + " " + std::to_string(data.size()));
    return true;
  };
  // Replacing a file needs the right to delete it, which another program's open denies, and
  // room in its folder for a new one.
  if (hostReadOnly(parentOf(host)) || holderOf(host) != Holder::None) return inPlace();
  const std::string temp = host + ".tmp~";
  if (entryAt(temp) == Entry::Other) return inPlace();
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return inPlace();
  // The old file stays until the new one is whole, so the disk needs room for both.
  const std::size_t room = diskFree_ ? std::min<std::uint64_t>(data.size(), *diskFree_) : data.size();
  bool whole = writeAllAt(fd, data.substr(0, room), 0) && room == data.size();
  whole = ::close(fd) == 0 && whole;
  std::error_code ec;
  if (!whole) {
    fs::remove(temp, ec);
    return inPlace();
  }
  const std::uint64_t oldSize = entry == Entry::File ? sizeAt(host) : 0;
  fs::rename(temp, host, ec);
  if (ec) {
    fs::remove(temp, ec);
    return inPlace();
  }
  if (diskFree_) *diskFree_ = *diskFree_ - data.size() + oldSize;
  emit("file-write " + relativeName(host) + " " + std::to_string(data.size()));
  return true;
}

bool SimPlatform::overwriteFile(const std::string& path, std::string_view data) {
  auto found = hostFile(path);
  if (!found) return false;
  const std::string host = *found;
  const Entry entry = entryAt(host);
  const bool exists = entry == Entry::File;
  if (entry == Entry::Other || hostReadOnly(host) ||
      (!exists && hostReadOnly(parentOf(host))) || holderOf(host) != Holder::None)
    return false;
  const std::uint64_t oldSize = exists ? sizeAt(host) : 0;
  const std::uint64_t growth = data.size() > oldSize ? data.size() - oldSize : 0;
  if (diskFree_ && growth > *diskFree_) return false;  // no room: nothing is touched
  int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The room the file grows by is taken first, so a full host disk fails before the old
  // content is overwritten; what lies beyond the new data is kept.
  bool ok = growth == 0 ||
            ::posix_fallocate(fd, static_cast<off_t>(oldSize), static_cast<off_t>(growth)) == 0;
  if (!ok && exists) {
    // Whatever part of the room was taken goes back; the content itself is untouched.
    [[maybe_unused]] const int shrunk = ::ftruncate(fd, static_cast<off_t>(oldSize));
  }
  ok = ok && writeAllAt(fd, data, 0);
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    std::error_code ec;
    if (!exists) fs::remove(host, ec);
    return false;
  }
  if (diskFree_) *diskFree_ -= growth;
  emit("file-write " + relativeName(host) + " " + std::to_string(std::max<std::uint64_t>(oldSize, data.size())));
  return true;
}

bool SimPlatform::isReadOnly(const std::string& path) { return hostReadOnly(hostPath(path)); }

bool SimPlatform::setNormalAttributes(const std::string& path) {
  auto host = hostFile(path);
  if (!host || entryAt(*host) == Entry::Missing) return false;
  readOnly_.erase(hostKey(*host));
  return true;
}

std::string SimPlatform::currentDirectory() { return "C:\\Quarnel"; }

std::string SimPlatform::programDirectory() { return "C:\\Quarnel\\"; }

std::string SimPlatform::programPath() { return programDirectory() + "Quarnel.exe"; }

// --- Dialogs ----------------------------------------------------------------------------------

SimPlatform::Answer SimPlatform::nextAnswer(plat::MsgResult defaultResult) {
  if (answers_.empty()) return Answer{defaultResult, std::nullopt};
  Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

static const char* answerName(plat::MsgResult r) {
  switch (r) {
    case plat::MsgResult::Ok: return "ok";
    case plat::MsgResult::Cancel: return "cancel";
    case plat::MsgResult::Yes: return "yes";
    case plat::MsgResult::No: return "no";
  }
  return "ok";
}

plat::MsgResult SimPlatform::messageBox(WindowId owner, const std::string& text,
                                        const std::string& caption, plat::MsgIcon,
                                        plat::MsgButtons buttons) {
  boxOwners.push_back(owner);
  bool yesNo = buttons == plat::MsgButtons::YesNo || buttons == plat::MsgButtons::YesNoCancel;
  plat::MsgResult result = nextAnswer(yesNo ? plat::MsgResult::Yes : plat::MsgResult::Ok).result;
  // An answer the box has no button for takes the box's default.
  bool valid = yesNo ? (result == plat::MsgResult::Yes || result == plat::MsgResult::No ||
                        (result == plat::MsgResult::Cancel &&
                         buttons == plat::MsgButtons::YesNoCancel))
                     : (result == plat::MsgResult::Ok ||
                        (result == plat::MsgResult::Cancel &&
                         buttons == plat::MsgButtons::OkCancel));
  if (!valid) result = yesNo ? plat::MsgResult::Yes : plat::MsgResult::Ok;
  emit("msgbox " + quoted(caption) + " " + quoted(text) + " -> " + answerName(result));
  return result;
}

static std::optional<std::string> pathAnswer(SimPlatform& sim, SimPlatform::Answer a,
                                             const char* kind) {
  bool chosen = a.path && a.result != plat::MsgResult::Cancel && a.result != plat::MsgResult::No;
  std::string shown = chosen ? *a.path : std::string("cancel");
  sim.emit(std::string(kind) + " -> " + shown);
  if (!chosen) return std::nullopt;
  return a.path;
}

std::optional<std::string> SimPlatform::openFileDialog(const std::string&, const std::string&) {
  return pathAnswer(*this, nextAnswer(plat::MsgResult::Cancel), "open-dialog");
}

std::optional<std::string> SimPlatform::saveFileDialog(const std::string&, const std::string&,
                                                       const std::string&) {
  return pathAnswer(*this, nextAnswer(plat::MsgResult::Cancel), "save-dialog");
}

std::optional<std::string> SimPlatform::browseFolder(const std::string&, const std::string&) {
  return pathAnswer(*this, nextAnswer(plat::MsgResult::Cancel), "folder-dialog");
}

std::optional<std::uint32_t> SimPlatform::chooseColor(WindowId, std::uint32_t initial,
                                                      std::array<std::uint32_t, 16>&) {
  const Answer a = nextAnswer(plat::MsgResult::Cancel);
  const std::string shown = "color-dialog " + hex8(initial) + " -> ";
  if (a.result != plat::MsgResult::Ok) {
    emit(shown + "cancel");
    return std::nullopt;
  }
  if (!a.path) {
    emit(shown + hex8(initial));
    return initial;
  }
  const std::string& text = *a.path;
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  std::uint32_t color = 0;
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, color, hex ? 16 : 10);
  if (ec != std::errc() || end != last || color > 0xFFFFFF) {
    emit(shown + "cancel (not a colour: " + quoted(text) + ")");
    return std::nullopt;
  }
  emit(shown + hex8(color));
  return color;
}

// --- System -----------------------------------------------------------------------------------

bool SimPlatform::mutexExists(const std::string& name) { return mutexes_.count(name) != 0; }

bool SimPlatform::createMutex(const std::string& name) {
  mutexes_.insert(name);
  return true;
}

bool SimPlatform::shellOpen(const std::string& file, const std::string& params,
                            const std::string&) {
  emit("run " + file + (params.empty() ? "" : " " + params));
  return true;
}

void SimPlatform::sleep(unsigned milliseconds) {
  emit("sleep " + std::to_string(milliseconds));
  clock_ += milliseconds;
}

plat::LocalTime SimPlatform::localTime() {
  // A fixed date, moved on by the virtual clock.
  std::uint64_t ms = clock_;
  plat::LocalTime t{2026, 12, 14, 12, 0, 0, 0};
  t.millisecond = static_cast<int>(ms % 1000);
  std::uint64_t s = ms / 1000;
  t.second = static_cast<int>(s % 60);
  t.minute = static_cast<int>((s / 60) % 60);
  t.hour = static_cast<int>((12 + s / 3600) % 24);
  return t;
}

std::string SimPlatform::documentsFolder() { return documents_; }

std::optional<std::string> SimPlatform::registryRead(const std::string& key,
                                                     const std::string& name) {
  auto it = registry.find(key + "\\" + name);
  if (it == registry.end()) return std::nullopt;
  return it->second;
}

bool SimPlatform::registryWrite(const std::string& key, const std::string& name,
                                const std::string& value) {
  registry[key + "\\" + name] = value;
  emit("registry-write " + quoted(key + "\\" + name) + " " + quoted(value));
  return true;
}

bool SimPlatform::registryDelete(const std::string& key, const std::string& name) {
  bool had = registry.erase(key + "\\" + name) != 0;
  if (had) emit("registry-delete " + quoted(key + "\\" + name));
  return had;
}

std::optional<std::string> SimPlatform::clipboardText() {
  if (clipboard.empty()) return std::nullopt;
  return clipboard;
}

bool SimPlatform::setClipboardText(plat::WindowId, const std::string& text) {
  clipboard = text;
  emit("clipboard " + std::to_string(text.size()));
  return true;
}

bool SimPlatform::captureScreen(int& width, int& height, std::vector<std::uint8_t>& bgr) {
  width = screenW_;
  height = screenH_;
  bgr.assign(static_cast<std::size_t>(width) * height * 3, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto* px = &bgr[(static_cast<std::size_t>(y) * width + x) * 3];
      px[0] = static_cast<std::uint8_t>(x);
      px[1] = static_cast<std::uint8_t>(y);
      px[2] = 0x80;
    }
  return true;
}

void SimPlatform::terminateApplication() {
  if (onTerminate) onTerminate();
}

}  // namespace sim
