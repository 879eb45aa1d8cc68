#include "platform/sim/files.h"

#include "platform/inplace.h"
#include "platform/utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace sim {

SimFiles::SimFiles(EventLog& events, std::string programDir, std::function<plat::LocalTime()> now)
    : events_(events), programDir_(fs::absolute(programDir).string()), now_(std::move(now)) {
  if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
}

// --- Files ------------------------------------------------------------------------------------

namespace {

// A path as Windows resolves it: relative paths start in the program's current folder
// (C:\Quarnel), and so does a name relative to the current folder of drive C ("C:name"; the
// other drives' current folders are their roots); either slash separates, "." and empty parts
// go, and ".." takes the part before it away but stops at the root of the drive. A part ending
// in a single dot loses it, and the last part (when the path does not end in a separator) all
// its trailing dots and blanks. `climbed` tells that a ".." met the root.
struct WindowsPath {
  std::vector<std::string> parts;
  bool climbed = false;
  bool endsInSeparator = false;
};

WindowsPath windowsPath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  bool absolute = false;
  bool currentDrive = true;
  if (p.size() >= 2 && p[1] == ':') {
    currentDrive = p[0] == 'C' || p[0] == 'c';
    p = p.substr(2);
    absolute = !currentDrive;
  }
  if (!p.empty() && p[0] == '/') absolute = true;
  WindowsPath out;
  out.endsInSeparator = !p.empty() && p.back() == '/';
  if (!absolute) out.parts.push_back("Quarnel");
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t slash = p.find('/', start);
    if (slash == std::string::npos) slash = p.size();
    std::string part = p.substr(start, slash - start);
    const bool last = slash == p.size();
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (out.parts.empty())
        out.climbed = true;
      else
        out.parts.pop_back();
      continue;
    }
    if (last) {
      while (!part.empty() && (part.back() == '.' || part.back() == ' ')) part.pop_back();
    } else if (part.size() >= 2 && part.back() == '.' && part[part.size() - 2] != '.') {
      part.pop_back();
    }
    if (!part.empty()) out.parts.push_back(std::move(part));
  }
  return out;
}

// The names Windows gives its devices in every folder, whatever follows a dot and blanks
// before it: NUL.txt and "NUL .dat" are NUL.
constexpr std::string_view kDeviceNames[] = {
    "con",  "prn",  "aux",  "nul",  "conin$", "conout$", "com0", "com1", "com2",
    "com3", "com4", "com5", "com6", "com7",   "com8",    "com9", "com\xC2\xB9",
    "com\xC2\xB2", "com\xC2\xB3", "lpt0", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5",
    "lpt6", "lpt7", "lpt8", "lpt9", "lpt\xC2\xB9", "lpt\xC2\xB2", "lpt\xC2\xB3"};

// One of those names, in either case, with nothing around it.
bool deviceName(const std::string& name) {
  const std::string folded = plat::foldedCase(name);
  return std::find(std::begin(kDeviceNames), std::end(kDeviceNames), folded) !=
         std::end(kDeviceNames);
}

// The device a path's last part names, its name as the part gives it; nothing for a file.
std::optional<std::string> deviceOf(const WindowsPath& path) {
  if (path.endsInSeparator || path.parts.empty()) return std::nullopt;
  std::string base = path.parts.back().substr(0, path.parts.back().find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  if (deviceName(base)) return base;
  return std::nullopt;
}

// --- 8.3 short names, as the file system makes them for a name that is no 8.3 name itself:
// blanks and every dot but the last dropped, capitals, a character no short name holds as
// '_', the first six of the stem, "~" and a number, the first three of the extension. The
// numbers go by the long names' order among those of the same stem and extension (the file
// system counts in the order the files were made).

bool shortNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F && std::string_view("\"*+,/:;<=>?[\\]|").find(c) == std::string_view::npos;
}

bool isEightDotThree(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot != name.rfind('.')) return false;
  const std::string_view stem = name.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (stem.empty() || stem.size() > 8 || ext.size() > 3 ||
      (dot != std::string_view::npos && ext.empty()))
    return false;
  return std::all_of(stem.begin(), stem.end(), shortNameChar) &&
         std::all_of(ext.begin(), ext.end(), shortNameChar);
}

// The short name's stem and extension before the number.
std::pair<std::string, std::string> shortNameBasis(std::string_view name) {
  const auto shortForm = [](std::string_view text, std::size_t most) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size() && out.size() < most;) {
      const std::size_t at = pos;
      const char32_t c = plat::nextCodePoint(text, pos);
      if (c == U' ' || c == U'.') continue;
      out += c < 0x80 && shortNameChar(text[at]) ? static_cast<char>(std::toupper(text[at])) : '_';
    }
    return out;
  };
  std::size_t dot = name.rfind('.');
  if (dot == 0) dot = std::string_view::npos;  // a name that only starts with a dot
  const std::string_view stem = name.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  return {shortForm(stem, 6), shortForm(ext, 3)};
}

// The short name of `name` among the names of its folder; the name itself when it needs none.
std::string shortNameAmong(const std::string& name, const std::vector<std::string>& names) {
  if (isEightDotThree(name)) return name;
  const auto basis = shortNameBasis(name);
  int number = 1;
  for (const std::string& other : names)
    if (other < name && !isEightDotThree(other) && shortNameBasis(other) == basis) ++number;
  return basis.first + "~" + std::to_string(number) + (basis.second.empty() ? "" : "." + basis.second);
}

// The entry of the host folder `dir` that the part names as Windows looks it up: letters in
// either case, or its short name. `shortName` tells it was found by its short name.
struct Found {
  std::string name;
  bool shortName = false;
};
std::optional<Found> entryNamed(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  const std::string folded = plat::foldedCase(part);
  for (const std::string& name : names)
    if (plat::foldedCase(name) == folded) return Found{name};
  if (part.find('~') == std::string::npos) return std::nullopt;
  for (const std::string& name : names)
    if (plat::foldedCase(shortNameAmong(name, names)) == folded) return Found{name, true};
  return std::nullopt;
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

// The real place a host path reaches, as the system's own open would find it: every link on
// the way followed, a dangling one too (to where it points, where an open that creates the
// file would create it), and missing parts taken as they stand. Nothing when links loop.
std::optional<fs::path> realPath(const fs::path& host) {
  std::deque<std::string> parts;
  for (const fs::path& part : fs::absolute(host).relative_path()) parts.push_back(part.string());
  fs::path real = "/";
  int links = 0;
  while (!parts.empty()) {
    std::string part = std::move(parts.front());
    parts.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      real = real.parent_path();
      continue;
    }
    fs::path next = real / part;
    std::error_code ec;
    // A name in other letters, or a short one, reaches the entry as on Windows.
    if (!fs::exists(fs::symlink_status(next, ec)))
      if (const std::optional<Found> found = entryNamed(real, part)) next = real / found->name;
    if (!fs::is_symlink(fs::symlink_status(next, ec))) {
      real = std::move(next);
      continue;
    }
    const fs::path target = fs::read_symlink(next, ec);
    if (ec || ++links > 40) return std::nullopt;
    const fs::path rest = target.relative_path();
    std::vector<std::string> targetParts;
    for (const fs::path& t : rest) targetParts.push_back(t.string());
    parts.insert(parts.begin(), targetParts.begin(), targetParts.end());
    if (target.is_absolute()) real = "/";
  }
  return real;
}

bool within(const fs::path& root, const fs::path& real) {
  auto [r, p] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return r == root.end();
}

// A local time kept in a host file's modification time as if it were UTC.
bool setHostTime(const std::string& host, const plat::LocalTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  const timespec times[2] = {{0, UTIME_OMIT}, {::timegm(&tm), t.millisecond * 1000000L}};
  return ::utimensat(AT_FDCWD, host.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

// The program sees its folder as C:\Quarnel; every other path of a drive lives under
// ".drive" in the host folder, so a scenario never touches the host outside its folder.
std::string SimFiles::hostPath(const std::string& path) const {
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

std::string SimFiles::rootFolder() const {
  auto root = realPath(programDir_);
  return root ? root->string() : programDir_;
}

std::optional<std::string> SimFiles::insideHost(const std::string& host) const {
  auto real = realPath(host);
  if (!real || !within(rootFolder(), *real)) return std::nullopt;
  return real->string();
}

// A device is no file of the folder: it opens, reads nothing and takes whatever is written.
// A name of the devices' own namespace ("\\.\NUL"): a device, or nothing at all.
namespace {
std::optional<std::string> deviceNamespace(const std::string& path) {
  if (path.size() < 4 || (path.compare(0, 4, "\\\\.\\") != 0 && path.compare(0, 4, "//./") != 0))
    return std::nullopt;
  return path.substr(4);
}
}  // namespace

std::optional<std::string> SimFiles::realHostPath(const std::string& path) const {
  if (deviceNamespace(path) || deviceOf(windowsPath(path))) return std::nullopt;
  return insideHost(hostPath(path));
}

bool SimFiles::isDevice(const std::string& path) {
  if (const std::optional<std::string> name = deviceNamespace(path)) return deviceName(*name);
  return deviceOf(windowsPath(path)).has_value();
}

bool SimFiles::leavesFolder(const std::string& path) const {
  return windowsPath(path).climbed || !realHostPath(path);
}

std::string SimFiles::relativeName(const std::string& host) const {
  const std::string root = rootFolder() + "/";
  const std::string drive = root + ".drive/";
  std::string out;
  if (host.rfind(drive, 0) == 0)
    out = "C:\\" + host.substr(drive.size());
  else if (host.rfind(root, 0) == 0)
    return host.substr(root.size());
  else
    out = host;
  std::replace(out.begin(), out.end(), '/', '\\');
  return out;
}

bool SimFiles::hostReadOnly(const std::string& host) const {
  return readOnly_.count(hostKey(host)) != 0;
}

// A file's key in the sets of read-only and held files: where it really lies.
std::string SimFiles::keyOf(const std::string& path) const {
  return hostKey(realHostPath(path).value_or(hostPath(path)));
}

void SimFiles::setReadOnly(const std::string& path, bool readOnly) {
  std::string key = keyOf(path);
  if (readOnly)
    readOnly_.insert(key);
  else
    readOnly_.erase(key);
}

void SimFiles::holdFile(const std::string& path, Share share) { held_[keyOf(path)] = share; }

void SimFiles::releaseFile(const std::string& path) {
  const std::string key = keyOf(path);
  held_.erase(key);
  if (!deleted_.erase(key)) return;
  const std::uint64_t size = sizeAt(key);
  std::error_code ec;
  if (fs::remove(key, ec) && diskFree_) *diskFree_ += size;
}


void SimFiles::releaseAllFiles() {
  held_.clear();
  for (const std::string& key : std::exchange(deleted_, {})) {
    const std::uint64_t size = sizeAt(key);
    std::error_code ec;
    if (fs::remove(key, ec) && diskFree_) *diskFree_ += size;
  }
}

bool SimFiles::isHeld(const std::string& path) const { return held_.count(keyOf(path)) != 0; }

bool SimFiles::setFileTime(const std::string& path, const plat::LocalTime& time) {
  auto host = realHostPath(path);
  return host && entryAt(*host) == Entry::File && setHostTime(*host, time);
}

std::optional<plat::LocalTime> SimFiles::fileTime(const std::string& path) {
  auto host = realHostPath(path);
  struct stat st {};
  if (!host || entryAt(*host) != Entry::File || ::stat(host->c_str(), &st) != 0)
    return std::nullopt;
  std::tm tm{};
  if (!::gmtime_r(&st.st_mtim.tv_sec, &tm)) return std::nullopt;
  return plat::LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                         tm.tm_sec, static_cast<int>(st.st_mtim.tv_nsec / 1000000)};
}

// A file the program wrote bears the simulated clock's time, so that what a scenario shows of
// it is the same on every run.
void SimFiles::stampWrite(const std::string& host) {
  if (now_) setHostTime(host, now_());
}

SimFiles::Holder SimFiles::holderOf(const std::string& host) const {
  auto it = held_.find(hostKey(host));
  if (it == held_.end()) return Holder::None;
  switch (it->second) {
    case Share::none: return Holder::Exclusive;
    case Share::readWrite: return Holder::Sharing;
    case Share::readDelete: return Holder::SharingDelete;
  }
  return Holder::Exclusive;
}

// A file deleted while its holder shares deletion keeps its name, and nothing opens it.
bool SimFiles::deletePending(const std::string& host) const {
  return deleted_.count(hostKey(host)) != 0;
}

bool SimFiles::fileExists(const std::string& path) {
  if (isDevice(path)) return true;
  auto host = realHostPath(path);
  return host && entryAt(*host) == Entry::File;
}

bool SimFiles::directoryExists(const std::string& path) {
  auto host = realHostPath(path);
  std::error_code ec;
  if (!path.empty() && host && *host == rootFolder() + "/.drive") return true;  // the drive's root
  return !path.empty() && host && fs::is_directory(*host, ec);
}

bool SimFiles::createDirectory(const std::string& path) {
  auto host = realHostPath(path);
  if (!host || hostReadOnly(parentOf(*host))) return false;
  std::error_code ec;
  const std::string drive = rootFolder() + "/.drive";
  if (host->rfind(drive, 0) == 0) fs::create_directory(drive, ec);
  return fs::create_directory(*host, ec);
}

bool SimFiles::deleteFile(const std::string& path) {
  auto host = realHostPath(path);
  // DeleteFile takes no folder, and none that another program has open without sharing its
  // deletion; one that does keeps the file and its name until it lets go.
  if (!host || entryAt(*host) != Entry::File || hostReadOnly(*host) || deletePending(*host))
    return false;
  if (const Holder holder = holderOf(*host); holder != Holder::None) {
    if (holder != Holder::SharingDelete || !step()) return false;
    deleted_.insert(hostKey(*host));
    events_.emit("file-delete " + relativeName(*host));
    return true;
  }
  const std::uint64_t size = sizeAt(*host);
  std::error_code ec;
  if (!step() || !fs::remove(*host, ec)) return false;
  if (diskFree_) *diskFree_ += size;
  events_.emit("file-delete " + relativeName(*host));
  return true;
}

bool SimFiles::moveFile(const std::string& from, const std::string& to) {
  auto source = realHostPath(from);
  auto target = realHostPath(to);
  if (!source || !target || entryAt(*source) != Entry::File) return false;
  // A rename changes both folders; another program's open denies it, as a read-only target
  // denies the replacement.
  const Entry existing = entryAt(*target);
  const Holder sourceHolder = holderOf(*source);
  if (existing == Entry::Other || hostReadOnly(parentOf(*source)) ||
      hostReadOnly(parentOf(*target)) || deletePending(*source) ||
      (sourceHolder != Holder::None && sourceHolder != Holder::SharingDelete))
    return false;
  // An open file is never replaced, whatever it shares.
  if (existing == Entry::File && (hostReadOnly(*target) || holderOf(*target) != Holder::None ||
                                  deletePending(*target)))
    return false;
  const std::uint64_t replaced = existing == Entry::File ? sizeAt(*target) : 0;
  std::error_code ec;
  if (!step()) return false;
  fs::rename(*source, *target, ec);
  if (ec) return false;
  if (diskFree_) *diskFree_ += replaced;
  // The attribute goes with the file, and so does an open that shares its renaming.
  if (readOnly_.erase(hostKey(*source))) readOnly_.insert(hostKey(*target));
  if (const auto held = held_.find(hostKey(*source)); held != held_.end()) {
    const Share share = held->second;
    held_.erase(held);
    held_[hostKey(*target)] = share;
  }
  events_.emit("file-move " + relativeName(*source) + " " + relativeName(*target));
  return true;
}

std::optional<std::vector<plat::FolderEntry>> SimFiles::listFolder(const std::string& path) {
  auto host = realHostPath(path);
  std::error_code ec;
  const std::string drive = rootFolder() + "/.drive";
  if (!host) {
    // The drive's root before anything was put on it.
    if (hostPath(path) == programDir_ + ".drive" && !fs::exists(drive, ec))
      return std::vector<plat::FolderEntry>{};
    return std::nullopt;
  }
  if (!fs::is_directory(*host, ec)) return std::nullopt;
  // The rest of the drive lives in the program's folder; it is no entry of it.
  const bool programFolder = hostKey(*host) == hostKey(rootFolder());
  std::vector<plat::FolderEntry> entries;
  for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (programFolder && name == ".drive") continue;
    const fs::file_status own = it->symlink_status(ec);
    if (ec) return std::nullopt;
    plat::FolderEntry entry{std::move(name)};
    entry.link = fs::is_symlink(own);
    if (entry.link) {
      std::error_code broken;  // a link to nothing lists as a file, as Windows lists it
      entry.folder = fs::is_directory(it->status(broken));
    } else if (fs::is_directory(own)) {
      entry.folder = true;
    } else if (!fs::is_regular_file(own)) {
      continue;
    }
    entries.push_back(std::move(entry));
  }
  if (ec) return std::nullopt;
  return entries;
}

std::optional<std::uint64_t> SimFiles::fileSize(const std::string& path) {
  if (isDevice(path)) return 0;
  auto host = realHostPath(path);
  if (!host || entryAt(*host) != Entry::File) return std::nullopt;
  return sizeAt(*host);
}

std::optional<std::string> SimFiles::readHostFile(const std::string& path, bool exclusive) {
  if (isDevice(path)) return std::string();
  auto host = realHostPath(path);
  if (!host || entryAt(*host) != Entry::File) return std::nullopt;
  Holder holder = holderOf(*host);
  if (holder == Holder::Exclusive || (exclusive && holder != Holder::None) || deletePending(*host))
    return std::nullopt;
  std::ifstream in(*host, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

std::optional<std::string> SimFiles::readFile(const std::string& path) {
  return readHostFile(path, false);
}

std::optional<std::string> SimFiles::readFileExclusive(const std::string& path) {
  return readHostFile(path, true);
}

bool SimFiles::step() {
  if (!stepsLeft_) return true;
  if (*stepsLeft_ == 0) {
    killed_ = true;
    return false;
  }
  --*stepsLeft_;
  return true;
}

// An open host file as Windows under Wine writes it in place: a length set past its end
// reserves nothing (an ftruncate, a sparse file), a write takes room for every byte it puts
// where none was and, when the disk runs out, puts what fits and fails.
class SimFiles::HostFile : public plat::OpenFile {
 public:
  HostFile(SimFiles& files, int fd, std::uint64_t size) : files_(files), fd_(fd), size_(size) {
    if (size) taken_.push_back({0, size});
  }
  std::optional<std::uint64_t> size() override { return size_; }

  bool writeAt(std::uint64_t offset, std::string_view data) override {
    if (!files_.step()) return false;
    const std::uint64_t end = offset + data.size();
    std::uint64_t landed = end, room = files_.diskFree_.value_or(UINT64_MAX), used = 0;
    for (std::uint64_t at = offset; at < end && landed == end;) {
      // The next run of bytes without room, from `at`.
      std::uint64_t holeEnd = end;
      for (const auto& [from, to] : taken_) {
        if (from <= at && at < to) {
          at = to;
          holeEnd = 0;
          break;
        }
        if (from > at) holeEnd = std::min(holeEnd, from);
      }
      if (holeEnd == 0) continue;
      const std::uint64_t hole = holeEnd - at;
      if (hole > room - used) landed = at + (room - used);
      used += std::min(hole, room - used);
      at = holeEnd;
    }
    const bool wrote = writeAllAt(fd_, data.substr(0, landed - offset), static_cast<off_t>(offset));
    if (landed > offset) taken_.push_back({offset, landed});
    merge();
    size_ = std::max(size_, landed);
    if (files_.diskFree_) *files_.diskFree_ -= used;
    return wrote && landed == end;
  }

  bool setLength(std::uint64_t length) override {
    if (!files_.step() || ::ftruncate(fd_, static_cast<off_t>(length)) != 0) return false;
    std::uint64_t freed = 0;
    for (auto& [from, to] : taken_) {
      const std::uint64_t keptTo = std::clamp(length, from, to);
      freed += to - keptTo;
      to = keptTo;
    }
    std::erase_if(taken_, [](const auto& run) { return run.first == run.second; });
    if (files_.diskFree_) *files_.diskFree_ += freed;
    size_ = length;
    return true;
  }

  bool flush() override { return files_.step(); }

 private:
  void merge() {
    std::sort(taken_.begin(), taken_.end());
    std::vector<std::pair<std::uint64_t, std::uint64_t>> merged;
    for (const auto& run : taken_) {
      if (!merged.empty() && run.first <= merged.back().second)
        merged.back().second = std::max(merged.back().second, run.second);
      else
        merged.push_back(run);
    }
    taken_ = std::move(merged);
  }

  SimFiles& files_;
  int fd_;
  std::uint64_t size_;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> taken_;  // the runs that hold room
};

bool SimFiles::writeHostInPlace(const std::string& host, std::string_view data, bool cut) {
  const bool exists = entryAt(host) == Entry::File;
  if (!step()) return false;
  const int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  bool ok = false;
  {
    HostFile file(*this, fd, exists ? sizeAt(host) : 0);
    ok = plat::writeInPlace(file, data, cut);
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    std::error_code ec;
    if (!exists && step()) fs::remove(host, ec);  // a file made here that failed goes again
    return false;
  }
  stampWrite(host);
  return true;
}

bool SimFiles::writeFile(const std::string& path, std::string_view data) {
  if (isDevice(path)) return step();
  auto found = realHostPath(path);
  if (!found) return false;
  const std::string host = *found;
  const Entry entry = entryAt(host);
  if (entry == Entry::Other || hostReadOnly(host) || deletePending(host)) return false;
  // Where the replacement is refused, the file is written where it stands: shared with a
  // holder that lets others write; a missing one is made there (its temporary name may be
  // the one refused, as a name past the folder's length limit is), in a folder that takes a
  // new file.
  const auto inPlace = [&]() -> bool {
    if ((holderOf(host) != Holder::None && holderOf(host) != Holder::Sharing) ||
        (entry != Entry::File && hostReadOnly(parentOf(host))) ||
        !writeHostInPlace(host, data, true))
      return false;
    events_.emit("file-write " + relativeName(host) + " " + std::to_string(data.size()));
    return true;
  };
  // Replacing a file needs the right to delete it, which another program's open denies, and
  // room in its folder for a new one.
  if (hostReadOnly(parentOf(host)) || holderOf(host) != Holder::None) return inPlace();
  // The temporary file is a path of its own: a link at its name must not lead the write out.
  const auto tempFound = insideHost(host + ".tmp~");
  if (!tempFound || entryAt(*tempFound) == Entry::Other) return inPlace();
  const std::string temp = *tempFound;
  if (!step()) return false;
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return inPlace();
  // The old file stays until the new one is whole, so the disk needs room for both.
  const std::size_t room =
      diskFree_ ? std::min<std::uint64_t>(data.size(), *diskFree_) : data.size();
  bool whole = step() && writeAllAt(fd, data.substr(0, room), 0) && room == data.size();
  whole = ::close(fd) == 0 && step() && whole;
  std::error_code ec;
  if (!whole) {
    if (!step()) return false;
    fs::remove(temp, ec);
    return inPlace();
  }
  const std::uint64_t oldSize = entry == Entry::File ? sizeAt(host) : 0;
  if (!step()) return false;
  fs::rename(temp, host, ec);
  if (ec) {
    if (step()) fs::remove(temp, ec);
    return inPlace();
  }
  if (diskFree_) *diskFree_ = *diskFree_ - data.size() + oldSize;
  stampWrite(host);
  events_.emit("file-write " + relativeName(host) + " " + std::to_string(data.size()));
  return true;
}

bool SimFiles::overwriteFile(const std::string& path, std::string_view data) {
  if (isDevice(path)) return step();
  auto found = realHostPath(path);
  if (!found) return false;
  const std::string host = *found;
  const Entry entry = entryAt(host);
  const bool exists = entry == Entry::File;
  if (entry == Entry::Other || hostReadOnly(host) || (!exists && hostReadOnly(parentOf(host))) ||
      holderOf(host) != Holder::None || deletePending(host))
    return false;
  const std::uint64_t oldSize = exists ? sizeAt(host) : 0;
  // What lies beyond the new data is kept.
  if (!writeHostInPlace(host, data, false)) return false;
  events_.emit("file-write " + relativeName(host) + " " +
               std::to_string(std::max<std::uint64_t>(oldSize, data.size())));
  return true;
}

bool SimFiles::isReadOnly(const std::string& path) { return readOnly_.count(keyOf(path)) != 0; }

bool SimFiles::setNormalAttributes(const std::string& path) {
  auto host = realHostPath(path);
  if (!host || entryAt(*host) == Entry::Missing) return false;
  readOnly_.erase(hostKey(*host));
  return true;
}

std::string SimFiles::currentDirectory() { return "C:\\Quarnel"; }

std::string SimFiles::programDirectory() { return "C:\\Quarnel\\"; }

std::string SimFiles::programPath() { return programDirectory() + "Quarnel.exe"; }

bool SimFiles::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
  auto source = realHostPath(from);
  auto target = realHostPath(to);
  if (!source || !target || hostKey(*source) == hostKey(*target)) return false;
  if (entryAt(*source) != Entry::File) return false;
  if (failIfExists && entryAt(*target) != Entry::Missing) return false;
  const std::optional<plat::LocalTime> time = fileTime(from);
  std::optional<std::string> data = readHostFile(from, false);
  // Written as a whole file is, so a failed copy leaves the target as it was.
  if (!data || !writeFile(to, *data)) return false;
  if (time) setHostTime(*target, *time);
  return true;
}

namespace {

// FindFirstFile's mask: * any run of characters, ? one character, letters in either case.
bool matchesMask(std::string_view name, std::string_view mask) {
  std::size_t n = 0, m = 0, starAt = std::string_view::npos, resumeAt = 0;
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && same(mask[m], name[n])))) {
      ++n, ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starAt = m++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      m = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

std::vector<std::string> SimFiles::listFiles(const std::string& dir, const std::string& mask) {
  std::vector<std::string> names;
  auto host = realHostPath(dir);
  std::error_code ec;
  if (!host || !fs::is_directory(*host, ec)) return names;
  for (const auto& entry : fs::directory_iterator(*host, ec)) {
    std::string name = entry.path().filename().string();
    // A link that leads out of the folder is no file of it.
    const auto file = realHostPath(dir + "\\" + name);
    if (file && entryAt(*file) == Entry::File && matchesMask(name, mask))
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());  // the host's order is no order
  return names;
}

std::optional<std::string> SimFiles::fullPath(const std::string& path) {
  if (path.empty()) return std::nullopt;
  if (deviceNamespace(path)) return path;
  const WindowsPath w = windowsPath(path);
  if (const std::optional<std::string> device = deviceOf(w)) return "\\\\.\\" + *device;
  // Each part that exists as a short name spelled out; the others as they were given.
  std::string full = "C:";
  for (const std::string& part : w.parts) {
    std::string name = part;
    if (const auto dir = realHostPath(full + "\\"); dir && !fs::exists(fs::path(*dir) / part))
      if (const std::optional<Found> found = entryNamed(*dir, part); found && found->shortName)
        name = found->name;
    full += "\\" + name;
  }
  if (w.parts.empty() || w.endsInSeparator) full += "\\";
  return full;
}

bool SimFiles::sameFile(const std::string& a, const std::string& b) {
  const auto hostA = realHostPath(a), hostB = realHostPath(b);
  const bool fileA = hostA && entryAt(*hostA) != Entry::Missing;
  const bool fileB = hostB && entryAt(*hostB) != Entry::Missing;
  std::error_code ec;
  if (fileA && fileB) return fs::equivalent(*hostA, *hostB, ec);
  if (fileA || fileB) return false;
  const auto fullA = fullPath(a), fullB = fullPath(b);
  return fullA && fullB && plat::foldedCase(*fullA) == plat::foldedCase(*fullB);
}

}  // namespace sim
