// The Windows API is reached only where it belongs: the Win32 platform (src/platform/win32),
// the Win32 view (src/ui/win32) and the program's Windows entry (src/main/win32). Anywhere
// else in src/ a Windows header included, or a call of the functions that reach another
// process's memory, its protection, the process itself or synthesize keys, fails here: the
// Windows build would compile either (its headers lie on every include path), and a write into
// the game beside the gate would go unchecked. Names in comments and strings are passed over.
// A text cannot see every spelling (a name pasted by a macro, a header that includes windows.h
// by another name): scripts/portable-imports holds what the Windows build's portable libraries
// import to the runtimes' names, whatever the source spelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "source_text.h"

namespace {

using quarnel::test::codeOnly;
using quarnel::test::lower;

namespace fs = std::filesystem;

// The folders whose sources may reach Windows.
constexpr std::string_view kWindowsFolders[] = {"src/platform/win32/", "src/ui/win32/",
                                                "src/main/win32/"};

// The Windows headers (any case): the API itself and the parts of it a source could include
// instead.
const std::set<std::string, std::less<>> kWindowsHeaders = {
    "windows.h",      "windef.h",          "minwindef.h", "winbase.h",           "winnt.h",
    "winuser.h",      "wingdi.h",          "winreg.h",    "winternl.h",          "ntdef.h",
    "tlhelp32.h",     "psapi.h",           "memoryapi.h", "processthreadsapi.h", "handleapi.h",
    "libloaderapi.h", "securitybaseapi.h", "synchapi.h",  "windowsx.h",          "commctrl.h",
    "commdlg.h",      "shellapi.h",        "shlobj.h",    "objbase.h",           "ole2.h",
    "dinput.h",       "mmsystem.h",        "winsock2.h",  "debugapi.h",          "winapifamily.h",
    "winsock.h",      "ws2tcpip.h",        "wininet.h",   "winhttp.h",           "shlwapi.h",
    "ntstatus.h",     "imagehlp.h",        "dbghelp.h",   "winioctl.h",          "wincrypt.h"};

// The functions that reach another process (its memory, the memory's protection, the process
// and its threads, the rights to them) or synthesize input into a window, and the way around a
// header to any of them (a function looked up by name). Each name stands for its A and W
// forms too.
const std::set<std::string, std::less<>> kProcessFunctions = {
    // Process memory and its protection.
    "ReadProcessMemory", "WriteProcessMemory", "Toolhelp32ReadProcessMemory", "VirtualAllocEx",
    "VirtualFreeEx", "VirtualQueryEx", "VirtualProtect", "VirtualProtectEx", "NtReadVirtualMemory",
    "NtWriteVirtualMemory", "NtProtectVirtualMemory", "FlushInstructionCache",
    // Processes and their threads.
    "OpenProcess", "TerminateProcess", "CreateProcess", "CreateToolhelp32Snapshot",
    "Process32First", "Process32Next", "Module32First", "Module32Next", "Thread32First",
    "Thread32Next", "CreateRemoteThread", "CreateRemoteThreadEx", "OpenThread", "SuspendThread",
    "ResumeThread", "DebugActiveProcess", "OpenProcessToken", "AdjustTokenPrivileges",
    "LookupPrivilegeValue", "GetWindowThreadProcessId",
    // Keys and clicks synthesized.
    "keybd_event", "mouse_event", "SendInput", "SendMessage", "SendMessageTimeout",
    "SendNotifyMessage", "PostMessage", "PostThreadMessage",
    // A function found by name.
    "GetProcAddress", "LoadLibrary", "LoadLibraryEx", "GetModuleHandle"};

bool aProcessFunction(std::string_view name) {
  if (name.starts_with("__imp_")) name.remove_prefix(6);  // the import's own pointer
  if (kProcessFunctions.contains(name)) return true;
  return name.size() > 1 && (name.back() == 'A' || name.back() == 'W') &&
         kProcessFunctions.contains(name.substr(0, name.size() - 1));
}

// "line: what" for every Windows header a source includes and every call of kProcessFunctions.
std::vector<std::string> windowsReaches(std::string_view source) {
  const std::string text = quarnel::test::spliced(source);
  std::vector<std::string> found;
  std::istringstream lines(codeOnly(text, true));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    const std::size_t open = line.find_first_of("<\"", at + 7);
    const std::size_t close =
        open == std::string::npos ? open : line.find_first_of(">\"", open + 1);
    if (close == std::string::npos) continue;
    const std::string path = lower(line.substr(open + 1, close - open - 1));
    const std::string file = path.substr(path.find_last_of("/\\") + 1);
    if (kWindowsHeaders.contains(file))
      found.push_back(std::to_string(number) + ": #include " + line.substr(open, close - open + 1));
  }
  const std::string code = codeOnly(text, false);
  int number = 1;
  for (std::size_t i = 0; i < code.size();) {
    const auto c = static_cast<unsigned char>(code[i]);
    if (c == '\n') {
      ++number;
      ++i;
    } else if (std::isalpha(c) || c == '_') {
      const std::size_t start = i;
      while (i < code.size() &&
             (std::isalnum(static_cast<unsigned char>(code[i])) || code[i] == '_'))
        ++i;
      const std::string_view name(code.data() + start, i - start);
      if (aProcessFunction(name))
        found.push_back(std::to_string(number) + ": " + std::string(name));
    } else if (std::isdigit(c)) {
      while (i < code.size() && (std::isalnum(static_cast<unsigned char>(code[i])) ||
                                 code[i] == '_' || code[i] == '.' || code[i] == '\''))
        ++i;
    } else {
      ++i;
    }
  }
  return found;
}

// "file:line: what" for every source under root/src outside the Windows folders.
std::vector<std::string> windowsOutsideItsFolders(const fs::path& root) {
  std::vector<std::string> found;
  for (const fs::path& path : quarnel::test::sourcesUnder(root / "src")) {
    const std::string file = path.lexically_relative(root).generic_string();
    if (std::ranges::any_of(kWindowsFolders,
                            [&](std::string_view folder) { return file.starts_with(folder); }))
      continue;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& reach : windowsReaches(text.str())) found.push_back(file + ":" + reach);
  }
  return found;
}

TEST(WindowsApi, FindsEveryWindowsHeaderAndProcessCallInCodeOnly) {
  const struct {
    std::string_view text;
    std::vector<std::string> found;
  } cases[] = {
      {"#include <windows.h>", {"1: #include <windows.h>"}},
      {"#ifdef _WIN32\n  #  include <Windows.h>\n#endif", {"2: #include <Windows.h>"}},
      {"#include \"windows.h\"\n#include <tlhelp32.h>",
       {"1: #include \"windows.h\"", "2: #include <tlhelp32.h>"}},
      {"#include <wine/windows/winuser.h>", {"1: #include <wine/windows/winuser.h>"}},
      {"#include \"platform/win32/win32_platform.h\"\n#include <string>", {}},
      {"// #include <windows.h>\n/* #include <windows.h> */", {}},
      {"WriteProcessMemory(h, at, data, size, &done);", {"1: WriteProcessMemory"}},
      {"ok = ::VirtualProtectEx(h, a, s, p, &o);\n::keybd_event(vk, 0, 0, 0);",
       {"1: VirtualProtectEx", "2: keybd_event"}},
      {"PostMessageW(w, WM_KEYDOWN, vk, 0); SendMessageA(w, WM_CHAR, c, 0);",
       {"1: PostMessageW", "1: SendMessageA"}},
      {"auto* write = &OpenProcess;", {"1: OpenProcess"}},
      {"GetProcAddress(kernel, \"WriteProcessMemory\")", {"1: GetProcAddress"}},
      {"// WriteProcessMemory writes\n/* SendInput */ log(\"OpenProcess failed\");", {}},
      {"log('\"'); auto s = R\"(keybd_event)\"; int n = 1'000;", {}},
      {"writeProcessMemory(); myOpenProcess(); SendInputs(); desktop.writeMemory(k);", {}},
      {"#include <winsock.h>\nx = Write\\\nProcessMemory(h);\ny = __imp_OpenProcess;",
       {"1: #include <winsock.h>", "2: WriteProcessMemory", "4: __imp_OpenProcess"}},
      {"#inc\\\nlude <windows.h>", {"1: #include <windows.h>"}},
  };
  for (const auto& c : cases) EXPECT_EQ(windowsReaches(c.text), c.found) << c.text;
}

// A Windows header or a process call planted outside the Windows folders is found, in
// src/main and src/runner too; inside them it is not.
TEST(WindowsApi, APlantedCallIsFoundOutsideTheWindowsFoldersOnly) {
  const quarnel::test::PlantedTree tree(fs::path(testing::TempDir()) / "quarnel_windowsapi");
  const std::string call =
      "#include <windows.h>\nvoid f() { WriteProcessMemory(0, 0, 0, 0, 0); }\n";
  for (const char* file : {"src/platform/win32/desktop.cpp", "src/ui/win32/input.cpp",
                           "src/main/win32/winmain.cpp", "src/dispatcher/notes.txt"})
    tree.plant(file, call);
  tree.plant("src/dispatcher/rows/moneyrows.cpp", call);
  tree.plant("src/tools/garageed/garage.h", "#ifdef _WIN32\n#include <Windows.h>\n#endif\n");
  tree.plant("src/main/main.cpp", "void f() { keybd_event(0x41, 0, 0, 0); }\n");
  tree.plant("src/platform/sim/desktop.cpp", "bool ok = VirtualProtectEx(h, a, s, p, &o);\n");
  tree.plant("src/runner/runner.cpp", "// TerminateProcess is the platform's\n");
  tree.plant("src/game/code.ipp", call);
  EXPECT_EQ(
      windowsOutsideItsFolders(tree.root()),
      (std::vector<std::string>{
          "src/dispatcher/rows/moneyrows.cpp:1: #include <windows.h>",
          "src/dispatcher/rows/moneyrows.cpp:2: WriteProcessMemory",
          "src/game/code.ipp:1: #include <windows.h>", "src/game/code.ipp:2: WriteProcessMemory",
          "src/main/main.cpp:1: keybd_event", "src/platform/sim/desktop.cpp:1: VirtualProtectEx",
          "src/tools/garageed/garage.h:2: #include <Windows.h>"}));
}

TEST(WindowsApi, OnlyThePlatformTheViewAndTheEntryReachWindows) {
  const std::vector<std::string> found = windowsOutsideItsFolders(QUARNEL_SOURCE_DIR);
  EXPECT_TRUE(found.empty())
      << "the Windows API outside src/platform/win32, src/ui/win32 and src/main/win32 (reach "
         "it through the platform's interfaces, src/platform/platform.h):"
      << quarnel::test::listed(found);
}

}  // namespace
