// The names the Windows platform hands the system: from 248 characters on (a folder's own
// limit, MAX_PATH less room for an 8.3 name) every W function gets the "\\?\" form of the full
// path, "\\?\UNC\" for a share; below that the plain name. Wine takes a long path without the
// prefix as well, so the calls' results cannot show it: the program's imports of the file
// functions are pointed at recorders that note each name and pass the call on.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"

namespace {

std::vector<std::wstring> handed;  // the names the system was given

void note(const wchar_t* name) {
  if (name) handed.emplace_back(name);
}

// Points the program's import of `name` at `hook`; the function it pointed to.
void* redirectImport(const char* name, void* hook) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       dll->Name; ++dll) {
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(&slots->u1.Function, sizeof(void*), PAGE_READWRITE, &protection);
      void* original = reinterpret_cast<void*>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(hook);
      VirtualProtect(&slots->u1.Function, sizeof(void*), protection, &protection);
      return original;
    }
  }
  return nullptr;
}

// Each recorder notes the names of its call and calls the system's own function.
template <class F>
struct Hook {
  const char* name;
  F original = nullptr;
};

Hook<decltype(&CreateFileW)> createFile{"CreateFileW"};
Hook<decltype(&DeleteFileW)> deleteFile{"DeleteFileW"};
Hook<decltype(&MoveFileExW)> moveFile{"MoveFileExW"};
Hook<decltype(&CopyFileW)> copyFile{"CopyFileW"};
Hook<decltype(&GetFileAttributesW)> getAttributes{"GetFileAttributesW"};
Hook<decltype(&GetFileAttributesExW)> getAttributesEx{"GetFileAttributesExW"};
Hook<decltype(&SetFileAttributesW)> setAttributes{"SetFileAttributesW"};
Hook<decltype(&CreateDirectoryW)> createDirectory{"CreateDirectoryW"};
Hook<decltype(&FindFirstFileW)> findFirst{"FindFirstFileW"};
Hook<decltype(&FindFirstFileExW)> findFirstEx{"FindFirstFileExW"};

HANDLE WINAPI recordCreateFile(LPCWSTR n, DWORD a, DWORD s, LPSECURITY_ATTRIBUTES sa, DWORD c,
                               DWORD f, HANDLE t) {
  note(n);
  return createFile.original(n, a, s, sa, c, f, t);
}
BOOL WINAPI recordDeleteFile(LPCWSTR n) {
  note(n);
  return deleteFile.original(n);
}
BOOL WINAPI recordMoveFile(LPCWSTR from, LPCWSTR to, DWORD f) {
  note(from);
  note(to);
  return moveFile.original(from, to, f);
}
BOOL WINAPI recordCopyFile(LPCWSTR from, LPCWSTR to, BOOL f) {
  note(from);
  note(to);
  return copyFile.original(from, to, f);
}
DWORD WINAPI recordGetAttributes(LPCWSTR n) {
  note(n);
  return getAttributes.original(n);
}
BOOL WINAPI recordGetAttributesEx(LPCWSTR n, GET_FILEEX_INFO_LEVELS l, LPVOID d) {
  note(n);
  return getAttributesEx.original(n, l, d);
}
BOOL WINAPI recordSetAttributes(LPCWSTR n, DWORD a) {
  note(n);
  return setAttributes.original(n, a);
}
BOOL WINAPI recordCreateDirectory(LPCWSTR n, LPSECURITY_ATTRIBUTES sa) {
  note(n);
  return createDirectory.original(n, sa);
}
HANDLE WINAPI recordFindFirst(LPCWSTR n, LPWIN32_FIND_DATAW d) {
  note(n);
  return findFirst.original(n, d);
}
HANDLE WINAPI recordFindFirstEx(LPCWSTR n, FINDEX_INFO_LEVELS l, LPVOID d, FINDEX_SEARCH_OPS o,
                                LPVOID f, DWORD x) {
  note(n);
  return findFirstEx.original(n, l, d, o, f, x);
}

template <class F>
void redirect(Hook<F>& hook, F recorder) {
  hook.original = reinterpret_cast<F>(redirectImport(hook.name, reinterpret_cast<void*>(recorder)));
  ASSERT_NE(hook.original, nullptr) << hook.name << " is no import of the program";
}

template <class F>
void putBack(Hook<F>& hook) {
  if (hook.original) redirectImport(hook.name, reinterpret_cast<void*>(hook.original));
  hook.original = nullptr;
}

class WinSystemNames : public testing::Test {
 protected:
  void SetUp() override {
    redirect(createFile, &recordCreateFile);
    redirect(deleteFile, &recordDeleteFile);
    redirect(moveFile, &recordMoveFile);
    redirect(copyFile, &recordCopyFile);
    redirect(getAttributes, &recordGetAttributes);
    redirect(getAttributesEx, &recordGetAttributesEx);
    redirect(setAttributes, &recordSetAttributes);
    redirect(createDirectory, &recordCreateDirectory);
    redirect(findFirst, &recordFindFirst);
    redirect(findFirstEx, &recordFindFirstEx);
    handed.clear();
  }
  void TearDown() override {
    putBack(createFile);
    putBack(deleteFile);
    putBack(moveFile);
    putBack(copyFile);
    putBack(getAttributes);
    putBack(getAttributesEx);
    putBack(setAttributes);
    putBack(createDirectory);
    putBack(findFirst);
    putBack(findFirstEx);
  }
};

// A full path of exactly `length` characters under `root`, of parts of at most 100.
std::string pathOf(std::string root, std::size_t length) {
  while (root.size() < length) {
    std::size_t part = std::min<std::size_t>(100, length - root.size() - 1);
    if (length - root.size() - 1 - part == 1) --part;  // no part of one character at the end
    root += "\\" + std::string(part, 'p');
  }
  return root;
}

// Every operation of the platform on a file or a folder at `path`, whatever it finds there.
void fileOperations(const std::string& path) {
  auto& files = plat::files();
  const std::string other = path.substr(0, path.size() - 1) + "q";  // of the same length
  files.fileExists(path);
  files.fileSize(path);
  files.fileTime(path);
  files.readFile(path);
  files.readFileExclusive(path);
  files.writeFile(path, "written");
  files.overwriteFile(path, "over");
  files.isReadOnly(path);
  files.setNormalAttributes(path);
  files.copyFile(path, other, false);
  files.moveFile(other, path);
  files.deleteFile(path);
}

void folderOperations(const std::string& path) {
  auto& files = plat::files();
  files.directoryExists(path);
  files.createDirectory(path);
  files.listFolder(path);
  files.listFiles(path, "*.dat");
}

TEST_F(WinSystemNames, EveryCallGetsTheLongFormFrom248CharactersAndAShareItsUncForm) {
  const std::string scratch = plat::win32::narrow(wintest::scratchFolder());
  const std::string local = scratch.substr(0, scratch.size() - 1);  // without its backslash
  const std::string share = "\\\\server\\share";
  const struct {
    std::string root;
    std::size_t length;
    std::wstring form;  // what the name is put behind; empty: the plain name
  } cases[] = {
      {local, 247, L""},
      {local, 248, L"\\\\?\\"},
      {local, 259, L"\\\\?\\"},
      {local, 260, L"\\\\?\\"},
      {local, 300, L"\\\\?\\"},
      {share, 247, L""},
      {share, 248, L"\\\\?\\UNC\\"},
      {share, 300, L"\\\\?\\UNC\\"},
  };
  for (const auto& c : cases) {
    const std::string path = pathOf(c.root, c.length);
    ASSERT_EQ(path.size(), c.length);
    const std::wstring wide = plat::win32::widen(path);
    const bool unc = c.form.find(L"UNC") != std::wstring::npos;
    // A file's names may carry a suffix of the program's own ("\\*", ".tmp~") and the last
    // character changed: all begin with its folder in the expected form.
    const std::wstring folder = wide.substr(0, wide.rfind(L'\\'));
    const std::wstring expected = c.form + (unc ? folder.substr(2) : folder);
    for (const auto& [what, operations] :
         {std::pair{"a file", &fileOperations}, std::pair{"a folder", &folderOperations}}) {
      SCOPED_TRACE(std::string(what) + " of " + std::to_string(c.length) + " characters under " +
                   c.root.substr(0, 16));
      handed.clear();
      operations(path);
      EXPECT_FALSE(handed.empty());
      for (const std::wstring& name : handed)
        EXPECT_EQ(name.substr(0, expected.size()), expected)
            << plat::win32::narrow(name.substr(0, 24)) << "... of " << name.size();
    }
  }
}

}  // namespace
