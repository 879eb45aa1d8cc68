// Files at paths of any length on the Windows platform: every save of the program makes a new
// file and replaces an old one at full paths of 250 to 300 characters (around MAX_PATH, also
// relative ones, with forward slashes or with ".."), every file operation takes such a path,
// and a file whose name leaves its temporary name no room in the folder is made where it
// stands.
#include <gtest/gtest.h>

#include <windows.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"
#include "tools/playlist/usertracks.h"
#include "tools/teleporter/telfile.h"
#include "tools/teleporter/teltree.h"
#include "ui/controls.h"
#include "ui/inifile.h"

namespace {

using plat::win32::narrow;
using plat::win32::widen;

// The file's bytes read past the platform, through the long form of its full path.
std::optional<std::string> bytesAt(const std::string& fullPath) {
  const std::wstring path = L"\\\\?\\" + widen(fullPath);
  plat::win32::KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string bytes(4096, '\0');
  DWORD read = 0;
  if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
    return std::nullopt;
  bytes.resize(read);
  return bytes;
}

// A folder and all it holds, removed past the platform through the long form (the scratch
// folder's own removal stops at MAX_PATH).
void removeTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE find = FindFirstFileW((L"\\\\?\\" + folder + L"\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        removeTree(path);
      } else {
        SetFileAttributesW((L"\\\\?\\" + path).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW((L"\\\\?\\" + path).c_str());
      }
    } while (FindNextFileW(find, &found));
    FindClose(find);
  }
  RemoveDirectoryW((L"\\\\?\\" + folder).c_str());
}

// Each test's folders go with it, so that a later run under the same process number starts
// clean.
class WinLongPaths : public testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& folder : made_) removeTree(widen(folder));
  }
  // A fresh folder of its own under the scratch folder.
  std::string folder(const std::string& tag) {
    const std::string folder = narrow(wintest::scratchFolder()) + tag;
    removeTree(widen(folder));
    made_.push_back(folder);
    EXPECT_TRUE(plat::files().createDirectory(folder)) << folder;
    return folder;
  }
  std::string deepFolder(const std::string& tag, std::size_t length, std::size_t nameLength);

 private:
  std::vector<std::string> made_;
};

// A fresh folder of its own under the scratch folder, deepened by folders of at most 100
// characters (made through the platform: past 248 characters a folder takes the long form
// too) so that a file name of `nameLength` characters in it makes a full path of `length`.
std::string WinLongPaths::deepFolder(const std::string& tag, std::size_t length,
                                     std::size_t nameLength) {
  std::string folder = this->folder(tag);
  const std::size_t used = folder.size() + 1 + nameLength;
  EXPECT_TRUE(length >= used && length - used != 1) << tag << ": no such path";
  for (std::size_t rest = length - used; rest > 0;) {
    std::size_t part = std::min<std::size_t>(100, rest - 1);
    if (rest - (part + 1) == 1) --part;  // a folder takes two characters at least
    folder += "\\" + std::string(part, 'd');
    EXPECT_TRUE(plat::files().createDirectory(folder)) << folder.size();
    rest -= part + 1;
  }
  return folder;
}

std::string nameOf(std::size_t length) { return std::string(length - 4, 'f') + ".dat"; }

// How a save of the program writes its file.
struct Saver {
  const char* what;
  std::function<bool(const std::string& path, const std::string& content)> save;
  // The content a file's bytes hold; nothing: the bytes themselves.
  std::function<std::string(const std::string& bytes)> content;
  bool longName;  // takes a name that leaves no room for a temporary name's suffix
};

std::vector<Saver> savers() {
  return {
      // Settings, the HUD layout, saved coordinates, garage files, the windows' places.
      {"an INI file",
       [](const std::string& path, const std::string& content) {
         ui::IniFile ini(path);
         ini.writeString("Main", "Value", content);
         ini.updateFile();
         return true;
       },
       [](const std::string& bytes) {
         const std::string key = "[Main]\r\nValue=";
         return bytes.starts_with(key) && bytes.ends_with("\r\n")
                    ? bytes.substr(key.size(), bytes.size() - key.size() - 2)
                    : "<not the INI file>";
       },
       true},
      {"a teleporter list",
       [](const std::string& path, const std::string& content) {
         ui::Form form("longpaths");
         auto& tree = form.add<ui::Tree>("Tree");
         quarnel::wireTelTree(tree);
         quarnel::addTelNode(tree, nullptr, quarnel::TTelNodeData{false, content});
         quarnel::saveTreeFile(tree, path);
         return true;
       },
       [](const std::string& bytes) {
         const quarnel::TelReadResult list = quarnel::readTreeFile(bytes, 1252);
         return list.roots.size() == 1 ? list.roots[0].data.Name : "<not the list>";
       },
       true},
      // The pair puts its own suffixes on the path file's name: a name of ordinary length.
      {"a user-track pair",
       [](const std::string& path, const std::string& content) {
         return !quarnel::saveUserTracks(path, {"C:\\" + content + ".mp3"}) &&
                quarnel::loadUserTracks(path) ==
                    std::vector<std::string>{"C:\\" + content + ".mp3"};
       },
       [](const std::string& bytes) {
         return bytes.starts_with("C:\\\\") && bytes.ends_with(".mp3")
                    ? bytes.substr(4, bytes.size() - 8)
                    : "<not the path file>";
       },
       false},
      // Screenshots and the garage's quick slots.
      {"a whole file",
       [](const std::string& path, const std::string& content) {
         return plat::files().writeFile(path, content);
       },
       nullptr, true},
      // The hotkeys (the old file no shorter than the new one).
      {"a file overwritten",
       [](const std::string& path, const std::string& content) {
         return plat::files().overwriteFile(path, content);
       },
       nullptr, true},
      // A replay's copy, under a name of the program's own or the game's.
      {"a copied file",
       [](const std::string& path, const std::string& content) {
         const std::string source = narrow(wintest::scratchFolder()) + "long-paths-replay.rep";
         return plat::files().writeFile(source, content) &&
                plat::files().copyFile(source, path, false);
       },
       nullptr, false},
  };
}

// Each save at full paths about MAX_PATH, its file new and then replaced, and with a name of
// 253 characters, whose temporary name would pass the folder's limit of 255.
TEST_F(WinLongPaths, EverySaveMakesAndReplacesItsFileAtAnyLength) {
  struct Shape {
    std::size_t length;  // 0: the folder of the row itself, with the name
    std::size_t nameLength;
  };
  const Shape shapes[] = {{250, 20}, {255, 20}, {259, 20}, {260, 20}, {300, 20}, {0, 253}};
  int row = 0;
  for (const Saver& saver : savers()) {
    for (const Shape& shape : shapes) {
      if (shape.nameLength > 250 && !saver.longName) continue;
      const std::string tag = "L" + std::to_string(++row);
      const std::size_t length = shape.length ? shape.length
                                              : narrow(wintest::scratchFolder()).size() +
                                                    tag.size() + 1 + shape.nameLength;
      SCOPED_TRACE(std::string(saver.what) + ", " + std::to_string(length) +
                   " characters, its name " + std::to_string(shape.nameLength));
      const std::string path =
          deepFolder(tag, length, shape.nameLength) + "\\" + nameOf(shape.nameLength);
      ASSERT_EQ(path.size(), length);
      for (const std::string content : {"a new file", "the file replaced"}) {
        try {
          EXPECT_TRUE(saver.save(path, content)) << content;
        } catch (const std::exception& error) {  // the library's refusal
          ADD_FAILURE() << content << ": " << error.what();
        }
        const std::string bytes = bytesAt(path).value_or("<none>");
        EXPECT_EQ(saver.content ? saver.content(bytes) : bytes, content);
      }
      EXPECT_FALSE(bytesAt(path + ".tmp~"));
    }
  }
}

// The current folder for the length of a test.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::wstring& folder) {
    GetCurrentDirectoryW(MAX_PATH, saved_);
    SetCurrentDirectoryW(folder.c_str());
  }
  ~CurrentFolder() { SetCurrentDirectoryW(saved_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  wchar_t saved_[MAX_PATH] = {};
};

// Every operation of the platform at a path of 300 characters, written as the player's files
// name it: in full, relative to the current folder, with forward slashes, through "..".
TEST_F(WinLongPaths, EveryFileOperationTakesAPathPastMaxPath) {
  const std::string folder = deepFolder("ops", 300, 20);
  const std::string scratch = narrow(wintest::scratchFolder());
  CurrentFolder current(wintest::scratchFolder());
  auto slashes = [](std::string path) {
    for (char& c : path)
      if (c == '\\') c = '/';
    return path;
  };
  const struct {
    const char* what;
    std::string folder;  // as the operations are given it
  } forms[] = {
      {"in full", folder},
      {"relative", folder.substr(scratch.size())},
      {"with forward slashes", slashes(folder)},
      {"through \"..\"", folder + "\\..\\" + folder.substr(folder.rfind('\\') + 1)},
  };
  auto& files = plat::files();
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    const std::string name = nameOf(20), path = form.folder + "\\" + name;
    const std::string full = folder + "\\" + name;
    ASSERT_TRUE(files.writeFile(path, "whole"));
    EXPECT_EQ(bytesAt(full), "whole");
    EXPECT_TRUE(files.fileExists(path));
    EXPECT_TRUE(files.directoryExists(form.folder));
    EXPECT_EQ(files.fileSize(path), 5u);
    EXPECT_TRUE(files.fileTime(path).has_value());
    EXPECT_EQ(files.readFile(path), "whole");
    EXPECT_EQ(files.readFileExclusive(path), "whole");
    EXPECT_TRUE(files.overwriteFile(path, "WH"));
    EXPECT_EQ(bytesAt(full), "WHole");
    EXPECT_EQ(files.listFiles(form.folder, "*.dat"), std::vector<std::string>{name});
    const auto listed = files.listFolder(form.folder);
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front().name, name);
    ASSERT_TRUE(SetFileAttributesW((L"\\\\?\\" + widen(full)).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(files.isReadOnly(path));
    EXPECT_FALSE(files.writeFile(path, "refused"));
    EXPECT_TRUE(files.setNormalAttributes(path));
    EXPECT_FALSE(files.isReadOnly(path));
    const std::string other = form.folder + "\\moved.dat";
    EXPECT_TRUE(files.moveFile(path, other));
    EXPECT_EQ(bytesAt(folder + "\\moved.dat"), "WHole");
    EXPECT_TRUE(files.copyFile(other, path, true));
    EXPECT_FALSE(files.copyFile(other, path, true));  // never over an existing file
    EXPECT_EQ(bytesAt(full), "WHole");
    EXPECT_TRUE(files.deleteFile(other));
    EXPECT_TRUE(files.deleteFile(path));
    EXPECT_FALSE(files.fileExists(path));
    EXPECT_FALSE(bytesAt(full));
    const std::string sub = form.folder + "\\sub";
    EXPECT_TRUE(files.createDirectory(sub));
    EXPECT_TRUE(files.directoryExists(folder + "\\sub"));
    EXPECT_TRUE(RemoveDirectoryW((L"\\\\?\\" + widen(folder + "\\sub")).c_str()));
  }
}

// Where the temporary name is refused, the file is written where it stands, a missing one
// made there; a refusal there too (the file held without sharing) leaves the old one whole.
TEST_F(WinLongPaths, AFileWhoseTemporaryNameIsRefusedIsWrittenWhereItStands) {
  const std::string folder = this->folder("inplace");
  auto& files = plat::files();
  const struct {
    const char* what;
    std::string name;
    bool folderAtTemporary;
  } cases[] = {
      {"a name of 255 characters", nameOf(255), false},
      {"a folder at the temporary name", "settings.ini", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder + "\\" + c.name;
    if (c.folderAtTemporary) {
      ASSERT_TRUE(files.createDirectory(path + ".tmp~"));
    }
    EXPECT_TRUE(files.writeFile(path, "made in place"));
    EXPECT_EQ(bytesAt(path), "made in place");
    EXPECT_TRUE(files.writeFile(path, "shorter"));
    EXPECT_EQ(bytesAt(path), "shorter");
    {
      plat::win32::KernelHandle holder(CreateFileW((L"\\\\?\\" + widen(path)).c_str(), GENERIC_READ,
                                                   0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                                   nullptr));
      ASSERT_TRUE(holder);
      EXPECT_FALSE(files.writeFile(path, "refused"));
    }
    EXPECT_EQ(bytesAt(path), "shorter");
    EXPECT_TRUE(files.deleteFile(path));
  }
}

}  // namespace
