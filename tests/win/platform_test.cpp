// The Windows platform's own services, where Wine gives a real answer: files, registry,
// mutexes, clipboard, screen, locale and DirectInput.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/gameaccess.h"
#include "platform/win32/win32_platform.h"
#include "platform/utf8.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"

namespace {

using plat::win32::narrow;

std::string scratch(const std::string& name) { return narrow(wintest::scratchFolder()) + name; }

TEST(WinFiles, WriteFileReplacesTheWholeFileAndOverwriteKeepsTheTail) {
  auto& files = plat::files();
  std::string path = scratch("hotkeys.dat");
  ASSERT_TRUE(files.writeFile(path, "0123456789"));
  EXPECT_EQ(files.readFile(path), "0123456789");
  EXPECT_EQ(files.fileSize(path), 10u);

  ASSERT_TRUE(files.writeFile(path, "abc"));
  EXPECT_EQ(files.readFile(path), "abc");
  EXPECT_FALSE(files.fileExists(path + ".tmp~"));

  ASSERT_TRUE(files.overwriteFile(path, "XY"));
  EXPECT_EQ(files.readFile(path), "XYc");
}

TEST(WinFiles, ReadOnlyFileIsNeitherReplacedNorOverwritten) {
  auto& files = plat::files();
  std::string path = scratch("locked.dat");
  ASSERT_TRUE(files.writeFile(path, "keep"));
  std::wstring wide = plat::win32::widen(path);
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_TRUE(files.isReadOnly(path));

  EXPECT_FALSE(files.writeFile(path, "new"));
  EXPECT_FALSE(files.overwriteFile(path, "new"));
  EXPECT_EQ(files.readFile(path), "keep");
  EXPECT_FALSE(files.fileExists(path + ".tmp~"));

  EXPECT_TRUE(files.setNormalAttributes(path));
  EXPECT_FALSE(files.isReadOnly(path));
  EXPECT_TRUE(files.deleteFile(path));
  EXPECT_FALSE(files.fileExists(path));
  EXPECT_FALSE(files.readFile(path).has_value());
}

// The test holds the file open as another program would; an open without sharing fails
// whatever the holder shares, and a holder that does not share deletion keeps the file
// from being deleted or replaced: a whole file is then written in place where the holder
// shares writing.
TEST(WinFiles, FileHeldOpenElsewhereIsLeftToItsHolder) {
  auto& files = plat::files();
  std::string path = scratch("held.gtk");
  ASSERT_TRUE(files.writeFile(path, "keep"));
  for (DWORD share : {DWORD{0}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
    SCOPED_TRACE(share);
    plat::win32::KernelHandle holder(CreateFileW(plat::win32::widen(path).c_str(),
                                                 GENERIC_READ | GENERIC_WRITE, share, nullptr,
                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder);
    EXPECT_EQ(files.readFile(path).has_value(), share != 0);
    EXPECT_FALSE(files.readFileExclusive(path).has_value());
    EXPECT_FALSE(files.overwriteFile(path, "new!"));
    EXPECT_EQ(files.writeFile(path, share ? "shared" : "new!"), share != 0);
    EXPECT_FALSE(files.deleteFile(path));
    EXPECT_FALSE(files.fileExists(path + ".tmp~"));
  }
  EXPECT_EQ(files.readFileExclusive(path), "shared");
  EXPECT_TRUE(files.overwriteFile(path, "XY"));
  EXPECT_EQ(files.readFile(path), "XYared");
  EXPECT_TRUE(files.deleteFile(path));
}

// A file another program holds open, with each share mode: it is moved away or deleted only
// where the holder shares deletion, and replaced never; the simulation's holders (sharing
// reading and writing, or nothing) allow none of the three. A deleted file's name stays
// till the holder lets go, and no file moves onto it meanwhile.
TEST(WinFiles, AHeldFileMovesOnlyWhereItsHolderSharesDeletion) {
  auto& files = plat::files();
  const std::string held = scratch("held.dat"), other = scratch("other.dat");
  struct Step {
    const char* what;
    std::function<bool()> act;
    bool withDeletionShared;  // what the step does where the holder shares deletion
  };
  const Step steps[] = {
      {"moved away", [&] { return files.moveFile(held, other); }, true},
      {"replaced", [&] { return files.moveFile(other, held); }, false},
      {"deleted", [&] { return files.deleteFile(held); }, true},
  };
  for (DWORD share = 0; share <= (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE); ++share) {
    const bool deletion = (share & FILE_SHARE_DELETE) != 0;
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.what) + ", share mode " + std::to_string(share));
      ASSERT_TRUE(files.writeFile(held, "held"));
      ASSERT_TRUE(files.writeFile(other, "other"));
      {
        plat::win32::KernelHandle holder(CreateFileW(plat::win32::widen(held).c_str(), GENERIC_READ,
                                                     share, nullptr, OPEN_EXISTING,
                                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(holder);
        const bool done = step.act();
        EXPECT_EQ(done, deletion && step.withDeletionShared);
        if (!done) {
          EXPECT_TRUE(files.fileExists(held));
          EXPECT_EQ(files.readFile(other), "other");
        }
        if (done && std::string(step.what) == "deleted") {
          EXPECT_TRUE(files.fileExists(held));
          EXPECT_FALSE(files.moveFile(other, held));
        }
      }
      files.deleteFile(held);
      files.deleteFile(other);
      EXPECT_FALSE(files.fileExists(held));
    }
  }
}

// A holder that shares reading and writing but not deletion (a backup or sync tool) refuses
// the replacement: the whole file is written in place, longer or shorter, nothing left
// behind; a read-only file stays refused.
TEST(WinFiles, WholeFileGoesInPlaceWhereTheReplacementIsRefused) {
  auto& files = plat::files();
  std::string path = scratch("shared.ini");
  ASSERT_TRUE(files.writeFile(path, "[Main]\r\nLeft=1\r\n"));
  {
    plat::win32::KernelHandle holder(CreateFileW(
        plat::win32::widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder);
    const std::string longer = "[Main]\r\nLeft=1\r\nTop=2\r\n", shorter = "[Main]\r\n";
    for (const std::string& data : {longer, shorter}) {
      EXPECT_TRUE(files.writeFile(path, data));
      EXPECT_EQ(files.readFile(path), data);
      EXPECT_FALSE(files.fileExists(path + ".tmp~"));
    }
    EXPECT_FALSE(files.deleteFile(path));
  }
  ASSERT_TRUE(SetFileAttributesW(plat::win32::widen(path).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(files.writeFile(path, "new"));
  EXPECT_EQ(files.readFile(path), "[Main]\r\n");
  EXPECT_TRUE(files.setNormalAttributes(path));
  EXPECT_TRUE(files.deleteFile(path));
}

TEST(WinFiles, FolderWhereAFileIsExpectedDoesNotOpen) {
  auto& files = plat::files();
  std::string path = scratch("folder.gtk");
  ASSERT_TRUE(files.createDirectory(path));
  EXPECT_FALSE(files.readFile(path).has_value());
  EXPECT_FALSE(files.readFileExclusive(path).has_value());
  EXPECT_FALSE(files.fileSize(path).has_value());
  EXPECT_FALSE(files.deleteFile(path));
  EXPECT_FALSE(files.overwriteFile(path, "x"));
  EXPECT_FALSE(files.writeFile(path, "x"));
  EXPECT_TRUE(files.directoryExists(path));
}

// The last-write time reads as the local date and time another program set; a folder and a
// missing file have none.
TEST(WinFiles, FileTimeIsTheLastWriteInLocalTime) {
  auto& files = plat::files();
  const std::string path = scratch("replay1.rep");
  ASSERT_TRUE(files.writeFile(path, "x"));
  const SYSTEMTIME set{2024, 2, 4, 29, 23, 59, 58, 0};
  FILETIME local{}, utc{};
  ASSERT_TRUE(SystemTimeToFileTime(&set, &local));
  ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
  {
    HANDLE file = CreateFileW(plat::win32::widen(path).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &utc));
    CloseHandle(file);
  }
  const auto time = files.fileTime(path);
  ASSERT_TRUE(time.has_value());
  EXPECT_EQ((std::vector<int>{time->day, time->month, time->year, time->hour, time->minute,
                              time->second}),
            (std::vector<int>{29, 2, 2024, 23, 59, 58}));
  const std::string folder = scratch("replays");
  ASSERT_TRUE(files.createDirectory(folder));
  EXPECT_FALSE(files.fileTime(folder).has_value());
  EXPECT_FALSE(files.fileTime(scratch("missing.rep")).has_value());
}

TEST(WinFiles, MyCreateDirCreatesEveryMissingLevel) {
  std::string base = scratch("shots");
  EXPECT_TRUE(quarnel::MyCreateDir(base + "\\2024\\june\\"));
  EXPECT_TRUE(plat::files().directoryExists(base + "\\2024\\june"));
  EXPECT_FALSE(plat::files().fileExists(base + "\\2024"));  // a folder is not a file

  // A level that cannot be created (a file is in the way) stops it.
  ASSERT_TRUE(plat::files().writeFile(base + "\\file", "x"));
  EXPECT_FALSE(quarnel::MyCreateDir(base + "\\file\\below"));
  EXPECT_FALSE(quarnel::MyCreateDir(""));
}

// Every spelling Windows takes for a name reaches its file, and is that file: a slash for a
// backslash, ".", ".." and doubled separators, letters in other case, the last part's
// trailing dots and blanks, the short 8.3 name; its full path is the file's long one. Names
// of no file are one when their full paths are, without case; a device is itself.
TEST(WinFiles, EverySpellingOfANameReachesItsFileAndIsThatFile) {
  auto& files = plat::files();
  const std::string dir = scratch("Spellings");
  ASSERT_TRUE(files.createDirectory(dir) || files.directoryExists(dir));
  const std::string file = dir + "\\sa-ufiles.dat", index = dir + "\\sa-utrax.dat";
  ASSERT_TRUE(files.writeFile(file, "paths"));
  ASSERT_TRUE(files.writeFile(index, "index"));
  wchar_t shortName[MAX_PATH] = {};
  ASSERT_NE(GetShortPathNameW(plat::win32::widen(file).c_str(), shortName, MAX_PATH), 0u);
  std::string slashed = file, capitals = file;
  for (char& c : slashed)
    if (c == '\\') c = '/';
  for (char& c : capitals)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::string spellings[] = {
      file,
      slashed,
      capitals,
      dir + "\\.\\sa-ufiles.dat",
      dir + "\\Sub\\..\\sa-ufiles.dat",
      dir + "\\\\sa-ufiles.dat",
      file + ".",
      file + " ",
      file + ". . ",
      narrow(shortName),
  };
  for (const std::string& name : spellings) {
    SCOPED_TRACE(name);
    EXPECT_EQ(files.readFile(name), "paths");
    EXPECT_TRUE(files.sameFile(name, file));
    EXPECT_FALSE(files.sameFile(name, index));
    const std::optional<std::string> full = files.fullPath(name);
    ASSERT_TRUE(full);
    EXPECT_TRUE(plat::equalsNoCase(*full, file)) << *full;
  }
  EXPECT_TRUE(files.sameFile(dir + "\\none.dat", dir + "/NONE.DAT. "));
  EXPECT_FALSE(files.sameFile(dir + "\\none.dat", dir + "\\none.da"));
  EXPECT_FALSE(files.sameFile(dir + "\\none.dat", file));
  for (const std::string& device : {std::string("NUL"), dir + "\\nul", dir + "\\COM1"}) {
    SCOPED_TRACE(device);
    EXPECT_EQ(files.fullPath(device).value_or("").rfind("\\\\.\\", 0), 0u);
  }
  EXPECT_EQ(files.fullPath(""), std::nullopt);
  files.deleteFile(file);
  files.deleteFile(index);
}

TEST(WinFiles, ProgramAndCurrentFolders) {
  std::string program = plat::files().programDirectory();
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program.back(), '\\');
  EXPECT_TRUE(plat::files().fileExists(program + "win_tests.exe"));
  std::string current = plat::files().currentDirectory();
  EXPECT_TRUE(plat::files().directoryExists(current));
  EXPECT_TRUE(current.size() <= 3 || current.back() != '\\');
}

TEST(WinSystem, RegistryValuesUnderTheCurrentUser) {
  auto& sys = plat::system();
  const std::string key = "Software\\QuarnelTests";
  ASSERT_TRUE(sys.registryWrite(key, "Quarnel", "C:\\Games\\Quarnel.exe \u00e9"));
  EXPECT_EQ(sys.registryRead(key, "Quarnel"), "C:\\Games\\Quarnel.exe \u00e9");
  EXPECT_TRUE(sys.registryDelete(key, "Quarnel"));
  EXPECT_FALSE(sys.registryRead(key, "Quarnel").has_value());
  EXPECT_FALSE(sys.registryDelete(key, "Quarnel"));
  EXPECT_FALSE(sys.registryRead("Software\\QuarnelTests\\Missing", "x").has_value());
  RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\QuarnelTests");
}

TEST(WinSystem, NamedMutexIsSeenOnceCreated) {
  auto& sys = plat::system();
  std::string name = "QuarnelTest" + std::to_string(GetCurrentProcessId());
  EXPECT_FALSE(sys.mutexExists(name));
  EXPECT_TRUE(sys.createMutex(name));
  EXPECT_TRUE(sys.mutexExists(name));
}

TEST(WinSystem, ClipboardHoldsTheUnicodeText) {
  ASSERT_TRUE(plat::system().setClipboardText(0, "Grove Street\r\n2495.0 \u00fc"));
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  std::string text;
  if (data) {
    text = narrow(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  EXPECT_EQ(text, "Grove Street\r\n2495.0 \u00fc");
}

// Opened for a window of the program, the clipboard is that window's once the text is set:
// Windows may refuse the contents of a clipboard that nobody owns.
TEST(WinSystem, ClipboardIsOwnedByTheWindowThatSetsIt) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(owner);
  ASSERT_TRUE(plat::system().setClipboardText(plat::win32::toWindowId(owner), "Grove Street"));
  EXPECT_EQ(GetClipboardOwner(), owner);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  std::string text;
  if (data) {
    text = narrow(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  EXPECT_EQ(text, "Grove Street");
  DestroyWindow(owner);
}

TEST(WinSystem, ScreenCaptureIsTheWholeScreenInThirtyTwoBits) {
  auto& sys = plat::system();
  plat::Image image;
  ASSERT_TRUE(sys.captureScreen(image));
  EXPECT_EQ(image.width, sys.screenWidth());
  EXPECT_EQ(image.height, sys.screenHeight());
  EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
  EXPECT_EQ(image.deviceBits, 32);  // Wine shows the 24-bit X screen as 32 bits a pixel
  for (std::uint32_t p : image.pixels) ASSERT_EQ(p >> 24, 0u);
}

TEST(WinSystem, LocaleTimeAndCodePage) {
  auto& sys = plat::system();
  char sep = sys.decimalSeparator();
  EXPECT_TRUE(sep == '.' || sep == ',');
  EXPECT_NE(sys.ansiCodePage(), 0u);
  auto t = sys.localTime();
  EXPECT_GE(t.year, 2020);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12);
  auto first = sys.tickCount();
  sys.sleep(20);
  EXPECT_GE(sys.tickCount() - first, 19u);
}

TEST(WinInput, DirectInputDevicesWorkInTheBackground) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"Quarnel input test", WS_OVERLAPPED, 0, 0, 100, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  plat::win32::Win32Input input;
  ASSERT_TRUE(input.init(plat::win32::toWindowId(owner)));
  EXPECT_TRUE(input.keyboardCreated());

  std::uint8_t keys[256];
  std::int32_t result = input.readKeyboard(keys);
  if (result != plat::kDiOk) {
    input.acquireKeyboard();
    result = input.readKeyboard(keys);
  }
  EXPECT_EQ(result, plat::kDiOk);
  plat::MouseState mouse;
  result = input.readMouse(mouse);
  if (result != plat::kDiOk) {
    input.acquireMouse();
    result = input.readMouse(mouse);
  }
  EXPECT_EQ(result, plat::kDiOk);

  input.release();
  EXPECT_FALSE(input.keyboardCreated());
  EXPECT_NE(input.readKeyboard(keys), plat::kDiOk);
  EXPECT_NE(input.readMouse(mouse), plat::kDiOk);  // the mouse goes with it
  DestroyWindow(owner);
}

}  // namespace
