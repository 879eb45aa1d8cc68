// Files and folders through the W functions; paths arrive as UTF-8.
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"

namespace plat::win32 {

namespace {

DWORD attributesOf(const std::string& path) { return GetFileAttributesW(widen(path).c_str()); }

// Windows refuses to write a read-only file; Wine run by root would write it all the same,
// so the attribute is tested first and both behave alike.
bool readOnlyFile(const std::wstring& path) {
  DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

// A folder does not open: CreateFileW wants FILE_FLAG_BACKUP_SEMANTICS for one.
std::optional<std::string> readWhole(const std::string& path, DWORD share) {
  KernelHandle file(CreateFileW(widen(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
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

// The file rewritten where it stands, shared with a holder that lets others read and write
// it. The room it grows by is taken first, so that a full disk fails before anything of the
// old content is overwritten; then the content, then its end cut behind it.
bool writeInPlace(const std::wstring& target, std::string_view data) {
  KernelHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return false;
  const auto oldLength = static_cast<std::uint64_t>(size.QuadPart);
  if (data.size() > oldLength && !setLength(file.get(), data.size())) {
    setLength(file.get(), oldLength);
    return false;
  }
  LARGE_INTEGER start{};
  return SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) && writeAll(file.get(), data) &&
         SetEndOfFile(file.get()) && FlushFileBuffers(file.get());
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
  return CreateDirectoryW(widen(path).c_str(), nullptr) != FALSE;
}

bool Win32Files::deleteFile(const std::string& path) {
  return DeleteFileW(widen(path).c_str()) != FALSE;
}

std::optional<std::uint64_t> Win32Files::fileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(widen(path).c_str(), GetFileExInfoStandard, &data) ||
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
  if (!GetFileAttributesExW(widen(path).c_str(), GetFileExInfoStandard, &data) ||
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
  // not share deletion, a folder that takes no new file, no room for two copies) the file is
  // written in place, which leaves it whole too when it is refused as well.
  std::wstring target = widen(path);
  if (readOnlyFile(target)) return false;
  std::wstring temp = target + L".tmp~";
  {
    KernelHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return writeInPlace(target, data);
    if (!writeAll(file.get(), data) || !FlushFileBuffers(file.get())) {
      file.reset();
      DeleteFileW(temp.c_str());
      return writeInPlace(target, data);
    }
  }
  if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temp.c_str());
    return writeInPlace(target, data);
  }
  return true;
}

bool Win32Files::overwriteFile(const std::string& path, std::string_view data) {
  std::wstring target = widen(path);
  if (readOnlyFile(target)) return false;
  KernelHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
  auto fail = [&] {
    file.reset();
    if (created) DeleteFileW(target.c_str());
    return false;
  };
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return fail();
  const auto oldLength = static_cast<std::uint64_t>(size.QuadPart);
  // Growing the file first claims the disk space, so a full disk fails before any byte of
  // the old content is overwritten.
  if (data.size() > oldLength && !setLength(file.get(), data.size())) {
    setLength(file.get(), oldLength);
    return fail();
  }
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) || !writeAll(file.get(), data) ||
      !FlushFileBuffers(file.get()))
    return fail();
  return true;
}

bool Win32Files::isReadOnly(const std::string& path) { return readOnlyFile(widen(path)); }

bool Win32Files::setNormalAttributes(const std::string& path) {
  return SetFileAttributesW(widen(path).c_str(), FILE_ATTRIBUTE_NORMAL) != FALSE;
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

std::vector<std::string> Win32Files::listFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::string pattern = folder;
  if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(widen(pattern + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(narrow(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

}  // namespace plat::win32
