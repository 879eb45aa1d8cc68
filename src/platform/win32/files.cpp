// Files and folders through the W functions; paths arrive as UTF-8.
#include "platform/inplace.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"

#include <tuple>

namespace plat::win32 {

namespace {

// From this length on a path takes the "\\?\" form: a folder's own limit (MAX_PATH less
// room for an 8.3 name) is the lowest of the W functions'.
constexpr std::size_t kLongPathFrom = MAX_PATH - 12;

// A path as the W functions take it at any length: a full path from kLongPathFrom characters
// on in the "\\?\" form, which passes MAX_PATH. That form is taken as it stands, so it is
// made of the full path, with "." and ".." resolved and every separator a backslash.
std::wstring systemPath(const std::string& path) {
  std::wstring wide = widen(path);
  if (wide.rfind(LR"(\\?\)", 0) == 0 || wide.rfind(LR"(\\.\)", 0) == 0) return wide;
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);  // with its NUL
  if (needed == 0 || needed - 1 < kLongPathFrom) return wide;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return wide;
  full.resize(length);
  if (full.rfind(LR"(\\)", 0) == 0) return LR"(\\?\UNC\)" + full.substr(2);  // \\server\share
  return LR"(\\?\)" + full;
}

DWORD attributesOf(const std::string& path) { return GetFileAttributesW(systemPath(path).c_str()); }

// Windows refuses to write a read-only file; Wine run by root would write it all the same,
// so the attribute is tested first and both behave alike.
bool readOnlyFile(const std::wstring& path) {
  DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

// A folder does not open: CreateFileW wants FILE_FLAG_BACKUP_SEMANTICS for one.
std::optional<std::string> readWhole(const std::string& path, DWORD share) {
  KernelHandle file(CreateFileW(systemPath(path).c_str(), GENERIC_READ, share, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return std::nullopt;
  std::string content(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t got = 0;
  while (got < content.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size() - got, 1u << 30));
    DWORD read = 0;
    if (!ReadFile(file.get(), content.data() + got, chunk, &read, nullptr)) return std::nullopt;
    if (read == 0) break;  // the file shrank meanwhile
    got += read;
  }
  content.resize(got);
  return content;
}

bool setLength(HANDLE file, std::uint64_t length) {
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(length);
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

bool writeAll(HANDLE file, std::string_view data) {
  while (!data.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, data.data(), chunk, &written, nullptr) || written == 0) return false;
    data.remove_prefix(written);
  }
  return true;
}

class HandleFile : public OpenFile {
 public:
  explicit HandleFile(HANDLE file) : file_(file) {}
  std::optional<std::uint64_t> size() override {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file_, &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
  }
  bool writeAt(std::uint64_t offset, std::string_view data) override {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file_, at, nullptr, FILE_BEGIN) && writeAll(file_, data);
  }
  bool setLength(std::uint64_t length) override { return win32::setLength(file_, length); }
  bool flush() override { return FlushFileBuffers(file_) != FALSE; }

 private:
  HANDLE file_;
};

// Opens the file (a missing one made) with `share` and writes it in place; a file made here
// and not written whole goes again.
bool writeOpenedInPlace(const std::wstring& target, std::string_view data, DWORD share, bool cut) {
  KernelHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
  HandleFile open(file.get());
  if (writeInPlace(open, data, cut)) return true;
  file.reset();
  if (created) DeleteFileW(target.c_str());
  return false;
}

// The file rewritten where it stands, shared with a holder that lets others read and write
// it, or made where it is missing (its temporary name may be the one refused, as a name past
// the folder's length limit is); its old tail cut behind the new content.
bool writeShared(const std::wstring& target, std::string_view data) {
  return writeOpenedInPlace(target, data, FILE_SHARE_READ | FILE_SHARE_WRITE, true);
}

}  // namespace

bool Win32Files::fileExists(const std::string& path) {
  DWORD a = attributesOf(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Files::directoryExists(const std::string& path) {
  DWORD a = attributesOf(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Files::createDirectory(const std::string& path) {
  return CreateDirectoryW(systemPath(path).c_str(), nullptr) != FALSE;
}

bool Win32Files::deleteFile(const std::string& path) {
  return DeleteFileW(systemPath(path).c_str()) != FALSE;
}

std::optional<std::uint64_t> Win32Files::fileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The last-write time through the zone's present bias, as the class library's file age
// converts it.
std::optional<LocalTime> Win32Files::fileTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  FILETIME local{};
  SYSTEMTIME st{};
  if (!GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      !FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) || !FileTimeToSystemTime(&local, &st))
    return std::nullopt;
  return LocalTime{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond,
                   st.wMilliseconds};
}

std::optional<std::string> Win32Files::readFile(const std::string& path) {
  return readWhole(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
}

std::optional<std::string> Win32Files::readFileExclusive(const std::string& path) {
  return readWhole(path, 0);
}

bool Win32Files::writeFile(const std::string& path, std::string_view data) {
  // Written beside the target and moved over it, so that a failure midway (a full disk, a
  // read-only target) leaves the old file whole. Where that is refused (a holder that does
  // not share deletion, a folder that takes no new file, no room for two copies, a temporary
  // name past the folder's limit) the file is written in place, a missing one made, which
  // leaves it whole too when it is refused as well.
  std::wstring target = systemPath(path);
  if (readOnlyFile(target)) return false;
  std::wstring temp = target + L".tmp~";
  {
    KernelHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return writeShared(target, data);
    if (!writeAll(file.get(), data) || !FlushFileBuffers(file.get())) {
      file.reset();
      DeleteFileW(temp.c_str());
      return writeShared(target, data);
    }
  }
  if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temp.c_str());
    return writeShared(target, data);
  }
  return true;
}

bool Win32Files::overwriteFile(const std::string& path, std::string_view data) {
  std::wstring target = systemPath(path);
  if (readOnlyFile(target)) return false;
  return writeOpenedInPlace(target, data, 0, false);
}

bool Win32Files::isReadOnly(const std::string& path) { return readOnlyFile(systemPath(path)); }

bool Win32Files::setNormalAttributes(const std::string& path) {
  return SetFileAttributesW(systemPath(path).c_str(), FILE_ATTRIBUTE_NORMAL) != FALSE;
}

bool Win32Files::moveFile(const std::string& from, const std::string& to) {
  const std::wstring target = systemPath(to);
  if (readOnlyFile(target)) return false;
  return MoveFileExW(systemPath(from).c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

namespace {
// A search handle of FindFirstFileExW, closed by FindClose on every path.
struct FindHandle {
  HANDLE handle;
  ~FindHandle() {
    if (handle != INVALID_HANDLE_VALUE) FindClose(handle);
  }
};
}  // namespace

std::optional<std::vector<FolderEntry>> Win32Files::listFolder(const std::string& path) {
  std::wstring pattern = systemPath(path);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found{};
  const FindHandle find{FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH)};
  if (find.handle == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND && directoryExists(path))
      return std::vector<FolderEntry>{};
    return std::nullopt;
  }
  std::vector<FolderEntry> entries;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    entries.push_back({narrow(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
  } while (FindNextFileW(find.handle, &found));
  if (GetLastError() != ERROR_NO_MORE_FILES) return std::nullopt;
  return entries;
}

std::string Win32Files::currentDirectory() {
  DWORD n = GetCurrentDirectoryW(0, nullptr);
  std::wstring dir(n, L'\0');
  n = GetCurrentDirectoryW(n, dir.data());
  dir.resize(n);
  return narrow(dir);
}

namespace {
std::wstring modulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}
}  // namespace

std::string Win32Files::programDirectory() {
  const std::wstring path = modulePath();
  return narrow(path.substr(0, path.find_last_of(L"\\/:") + 1));
}

std::string Win32Files::programPath() { return narrow(modulePath()); }

bool Win32Files::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
  // Copied beside the target and moved onto its name, so that a failure midway (a full
  // disk) leaves no part of a copy under that name.
  std::wstring source = systemPath(from), target = systemPath(to);
  if (failIfExists ? GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES
                   : readOnlyFile(target))
    return false;
  std::wstring temp = target + L".tmp~";
  if (!CopyFileW(source.c_str(), temp.c_str(), FALSE)) {
    DeleteFileW(temp.c_str());
    return false;
  }
  SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);  // a read-only source's copy too
  const DWORD replace = failIfExists ? 0 : MOVEFILE_REPLACE_EXISTING;
  if (!MoveFileExW(temp.c_str(), target.c_str(), replace | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temp.c_str());
    return false;
  }
  return true;
}

std::vector<std::string> Win32Files::listFiles(const std::string& dir, const std::string& mask) {
  std::vector<std::string> names;
  std::wstring pattern = systemPath(dir);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += widen(mask);
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(narrow(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

std::wstring fullPathOf(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return {};
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return {};
  full.resize(length);
  return full;
}

namespace {

// GetLongPathNameW of a full path that exists, in the "\\?\" form past MAX_PATH; empty when
// it fails (a part is missing).
std::wstring longPathOf(const std::wstring& full) {
  const std::wstring system = systemPath(narrow(full));
  const DWORD needed = GetLongPathNameW(system.c_str(), nullptr, 0);
  if (needed == 0) return {};
  std::wstring longer(needed, L'\0');
  const DWORD length = GetLongPathNameW(system.c_str(), longer.data(), needed);
  if (length == 0 || length >= needed) return {};
  longer.resize(length);
  if (system.size() != full.size()) {  // the "\\?\" form given back as it was asked for
    if (longer.rfind(LR"(\\?\UNC\)", 0) == 0) return LR"(\\)" + longer.substr(8);
    if (longer.rfind(LR"(\\?\)", 0) == 0) return longer.substr(4);
  }
  return longer;
}

// Every part of a full path that exists in its long form: the longest leading part that
// exists spelled out, the rest as it stands.
std::wstring longForm(const std::wstring& full) {
  if (full.rfind(LR"(\\.\)", 0) == 0) return full;  // a device
  for (std::size_t end = full.size();;) {
    if (const std::wstring longer = longPathOf(full.substr(0, end)); !longer.empty())
      return longer + full.substr(end);
    const std::size_t separator = full.find_last_of(L'\\', end == 0 ? 0 : end - 1);
    if (separator == std::wstring::npos || separator == 0) return full;
    // A root ("C:\", "\\server\share\") that does not read stops the search.
    if (full.find(L'\\', 0) == separator && full[separator - 1] == L':') return full;
    end = separator;
  }
}

}  // namespace

std::optional<std::string> Win32Files::fullPath(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::wstring full = fullPathOf(widen(path));
  if (full.empty()) return std::nullopt;
  return narrow(longForm(full));
}

// Opened for no access at all, a file shows its identity whatever another program's open
// shares; a folder opens too.
bool Win32Files::sameFile(const std::string& a, const std::string& b) {
  using Identity = std::tuple<DWORD, DWORD, DWORD>;
  const auto identity = [](const std::string& path) -> std::optional<Identity> {
    KernelHandle file(CreateFileW(systemPath(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || !GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return Identity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  };
  const std::optional<Identity> idA = identity(a), idB = identity(b);
  if (idA && idB) return *idA == *idB;
  if (idA || idB) return false;
  const std::optional<std::string> fullA = fullPath(a), fullB = fullPath(b);
  if (!fullA || !fullB) return false;
  const std::wstring wideA = widen(*fullA), wideB = widen(*fullB);
  return CompareStringOrdinal(wideA.c_str(), static_cast<int>(wideA.size()), wideB.c_str(),
                              static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace plat::win32
