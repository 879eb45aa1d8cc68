// Windows and processes: the game window lookup, the game process's memory, the process
// list and the debug privilege.
#include "platform/win32/win32_platform.h"

#include <tlhelp32.h>

#include <cstring>

#include "platform/win32/wstr.h"

namespace plat::win32 {

namespace {

// Game addresses are 32-bit numbers in the target's address space.
LPVOID remote(GameAddr address) { return reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(address)); }

// Names SeDebugPrivilege's attributes as the token API takes them.
constexpr DWORD kPrivilegeEnabled = SE_PRIVILEGE_ENABLED;           // 2
constexpr DWORD kPrivilegeDisabled = SE_PRIVILEGE_USED_FOR_ACCESS;  // 0x80000000

}  // namespace

const wchar_t* Win32Desktop::Widened::of(std::string_view from) {
  if (from != text) {
    text.assign(from);
    wide = widen(from);
  }
  return wide.c_str();
}

WindowId Win32Desktop::findWindow(std::string_view windowClass, const std::string* title) {
  const wchar_t* cls = class_.of(windowClass);
  return toWindowId(FindWindowW(cls, title ? title_.of(*title) : nullptr));
}

Pid Win32Desktop::windowProcessId(WindowId window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(toHwnd(window), &pid);
  return pid;
}

WindowId Win32Desktop::foregroundWindow() { return toWindowId(GetForegroundWindow()); }

bool Win32Desktop::setForegroundWindow(WindowId window) {
  return SetForegroundWindow(toHwnd(window)) != FALSE;
}

ProcessHandle Win32Desktop::openProcess(ProcessOpenKey, std::uint32_t access, Pid pid) {
  return toProcessHandle(OpenProcess(access, FALSE, pid));
}

bool Win32Desktop::closeHandle(ProcessHandle process) {
  return process && CloseHandle(toHandle(process)) != FALSE;
}

bool Win32Desktop::readMemory(MemoryReadKey, ProcessHandle process, GameAddr address,
                              void* buffer, std::size_t size, std::size_t* transferred) {
  // ReadProcessMemory may fill part of the buffer before it fails (a partial copy across an
  // unmapped page); the callers rely on a failed read leaving their variable alone, so the
  // bytes go through a buffer of our own and are copied only when all of them arrived.
  std::vector<std::uint8_t> bytes(size);
  SIZE_T done = 0;
  BOOL ok = ReadProcessMemory(toHandle(process), remote(address), bytes.data(), size, &done);
  if (transferred) *transferred = ok ? done : 0;
  if (!ok || done != size) return false;
  if (size) std::memcpy(buffer, bytes.data(), size);
  return true;
}

bool Win32Desktop::writeMemory(MemoryWriteKey, ProcessHandle process, GameAddr address,
                               const void* data, std::size_t size, std::size_t* transferred) {
  SIZE_T done = 0;
  BOOL ok = WriteProcessMemory(toHandle(process), remote(address), data, size, &done);
  if (transferred) *transferred = done;
  return ok != FALSE;
}

bool Win32Desktop::protectMemory(MemoryWriteKey, ProcessHandle process, GameAddr address,
                                 std::size_t size, std::uint32_t protection,
                                 std::uint32_t* oldProtection) {
  DWORD old = 0;
  BOOL ok = VirtualProtectEx(toHandle(process), remote(address), size, protection, &old);
  if (ok && oldProtection) *oldProtection = old;
  return ok != FALSE;
}

bool Win32Desktop::terminateProcess(ProcessHandle process, std::uint32_t exitCode) {
  return TerminateProcess(toHandle(process), exitCode) != FALSE;
}

std::vector<ProcessEntry> Win32Desktop::listProcesses() {
  std::vector<ProcessEntry> list;
  KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return list;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    list.push_back({entry.th32ProcessID, narrow(entry.szExeFile)});
  }
  return list;
}

bool Win32Desktop::setDebugPrivilege(bool enable) {
  KernelHandle token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, token.out())) return false;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  LookupPrivilegeValueW(nullptr, L"SeDebugPrivilege", &privileges.Privileges[0].Luid);
  privileges.Privileges[0].Attributes = enable ? kPrivilegeEnabled : kPrivilegeDisabled;
  AdjustTokenPrivileges(token.get(), FALSE, &privileges, sizeof privileges, nullptr, nullptr);
  return true;
}

}  // namespace plat::win32
