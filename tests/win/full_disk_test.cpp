// A real disk with one page free under Wine, where growing a file by its length reserves
// nothing: the settings file and a teleport list saved larger fail and stay whole, the player
// told, and save once the room is there. scripts/test mounts a small file system for it where
// it may (as root) and names it in QUARNEL_FULL_DISK; elsewhere the test is skipped.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "tools/teleporter/teltree.h"
#include "ui/controls.h"
#include "ui/convert.h"
#include "ui/inifile.h"

namespace {

using plat::win32::widen;

std::optional<std::string> bytesAt(const std::string& path) {
  if (!plat::files().fileExists(path)) return std::nullopt;
  return plat::files().readFile(path);
}

// The largest disk the test fills: a folder on any other (the small file system gone, or
// never mounted there) is refused rather than filled.
constexpr ULONGLONG kSmallDisk = 1 << 20;

// The free room of the disk that holds `folder`, when it is a small one.
std::optional<ULONGLONG> freeOfSmallDisk(const std::string& folder) {
  ULARGE_INTEGER free{}, total{};
  if (!GetDiskFreeSpaceExW(widen(folder).c_str(), &free, &total, nullptr) ||
      total.QuadPart > kSmallDisk)
    return std::nullopt;
  return free.QuadPart;
}

// Fills the small disk with a file of its own and gives one page of it back. It writes no
// more than the room the disk had, so that a disk that turns out larger is not filled.
bool leaveOnePageFree(const std::string& folder, const std::string& filler) {
  const std::optional<ULONGLONG> room = freeOfSmallDisk(folder);
  if (!room) return false;
  plat::win32::KernelHandle file(CreateFileW(widen(filler).c_str(), GENERIC_WRITE, 0, nullptr,
                                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  const std::string page(4096, 'x');
  DWORD written = 0;
  bool full = false;
  for (ULONGLONG put = 0; put <= *room && !full; put += page.size())
    full = !WriteFile(file.get(), page.data(), static_cast<DWORD>(page.size()), &written,
                      nullptr) ||
           written != page.size();
  if (!full) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 4096) return false;
  size.QuadPart = size.QuadPart / 4096 * 4096 - 4096;
  return SetFilePointerEx(file.get(), size, nullptr, FILE_BEGIN) && SetEndOfFile(file.get());
}

struct Saver {
  const char* what;
  const char* name;
  std::function<void(const std::string& path, std::size_t size)> save;  // about `size` bytes
};

TEST(WinFullDisk, ASaveThatDoesNotFitLeavesTheOldFileWholeAndIsTold) {
  const char* mounted = std::getenv("QUARNEL_FULL_DISK");
  if (!mounted || !*mounted)
    GTEST_SKIP() << "no small file system mounted for the test (scripts/test mounts one where "
                    "it runs as root and may mount, and names it in QUARNEL_FULL_DISK)";
  const std::string folder = mounted;
  ASSERT_TRUE(freeOfSmallDisk(folder))
      << folder << " is not on a file system of at most " << kSmallDisk << " bytes";
  const Saver savers[] = {
      {"the settings file", "Quarnel_Settings.ini",
       [](const std::string& path, std::size_t size) {
         ui::IniFile ini(path);
         for (const char* section : {"Main", "Info", "Teleporter"})
           ini.writeString(section, "Value", std::string(size / 3 - 20, section[0]));
         ini.updateFile();
       }},
      {"a teleport list", "list.gtf",
       [](const std::string& path, std::size_t size) {
         ui::Form form("fulldisk");
         auto& tree = form.add<ui::Tree>("Tree");
         quarnel::wireTelTree(tree);
         for (std::size_t i = 0; i * 60 < size; ++i)
           quarnel::addTelNode(tree, nullptr,
                               quarnel::TTelNodeData{false, "Point " + std::to_string(i)});
         quarnel::saveTreeFile(tree, path);
       }},
  };
  for (const Saver& s : savers) {
    SCOPED_TRACE(s.what);
    const std::string path = folder + "\\" + s.name, filler = folder + "\\filler";
    ASSERT_NO_THROW(s.save(path, 4021));
    const std::optional<std::string> old = bytesAt(path);
    ASSERT_TRUE(old);
    ASSERT_TRUE(leaveOnePageFree(folder, filler));
    EXPECT_THROW(s.save(path, 9502), ui::LibraryError);  // what the error box tells
    EXPECT_EQ(bytesAt(path), old);
    EXPECT_FALSE(plat::files().fileExists(path + ".tmp~"));
    ASSERT_TRUE(plat::files().deleteFile(filler));
    EXPECT_NO_THROW(s.save(path, 9502));
    EXPECT_GT(bytesAt(path).value_or("").size(), 9000u);
    EXPECT_TRUE(plat::files().deleteFile(path));
  }
}

}  // namespace
