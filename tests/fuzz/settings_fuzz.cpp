// libFuzzer target: the settings reader over any file. The first input byte chooses the
// user's decimal separator and code page, the rest is "Quarnel_Settings.ini". Every key of
// the panel's table is read, the custom colours too, and everything read is written back
// through one INI object; then:
// - nothing crashes, and the sanitizers see nothing;
// - a text never holds more than 2047 characters (a folder one more, its backslash);
// - what was written reads back the same (numbers, flags, Singles, and texts that are not
//   themselves in quotes, which a read would take off once more);
// - the keys of other owners in "Main" read the same after the write as before.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "info/settingkeys.h"
#include "platform/platform.h"
#include "ui/codepage.h"
#include "ui/inifile.h"

namespace {

// The one file, in memory, and the two user settings the reader asks for.
class MemoryFiles : public plat::Files, public plat::System {
 public:
  std::map<std::string, std::string> files;
  char decimal = '.';
  unsigned codePage = 1252;

  bool fileExists(const std::string& p) override { return files.count(p) != 0; }
  bool directoryExists(const std::string&) override { return false; }
  bool createDirectory(const std::string&) override { return false; }
  bool deleteFile(const std::string& p) override { return files.erase(p) != 0; }
  std::optional<std::uint64_t> fileSize(const std::string& p) override {
    auto it = files.find(p);
    if (it == files.end()) return std::nullopt;
    return it->second.size();
  }
  std::optional<std::string> readFile(const std::string& p) override {
    auto it = files.find(p);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::string> readFileExclusive(const std::string& p) override { return readFile(p); }
  bool writeFile(const std::string& p, std::string_view data) override {
    files[p] = std::string(data);
    return true;
  }
  bool overwriteFile(const std::string& p, std::string_view data) override { return writeFile(p, data); }
  bool isReadOnly(const std::string&) override { return false; }
  bool setNormalAttributes(const std::string&) override { return true; }
  bool moveFile(const std::string&, const std::string&) override { return false; }
  std::optional<std::vector<plat::FolderEntry>> listFolder(const std::string&) override {
    return std::nullopt;
  }
  std::string currentDirectory() override { return "C:\\Quarnel"; }
  std::string programDirectory() override { return "C:\\Quarnel\\"; }
  std::string programPath() override { return "C:\\Quarnel\\Quarnel.exe"; }

  bool mutexExists(const std::string&) override { return false; }
  bool createMutex(const std::string&) override { return true; }
  bool shellOpen(const std::string&, const std::string&, const std::string&) override { return false; }
  std::vector<std::string> commandLineArgs() override { return {}; }
  void sleep(unsigned) override {}
  std::uint64_t tickCount() override { return 0; }
  plat::LocalTime localTime() override { return {}; }
  char decimalSeparator() override { return decimal; }
  unsigned ansiCodePage() override { return codePage; }
  int screenWidth() override { return 1024; }
  int screenHeight() override { return 768; }
  std::string documentsFolder() override { return {}; }
  std::optional<std::string> registryRead(const std::string&, const std::string&) override { return std::nullopt; }
  bool registryWrite(const std::string&, const std::string&, const std::string&) override { return false; }
  bool registryDelete(const std::string&, const std::string&) override { return false; }
  bool setClipboardText(const std::string&) override { return false; }
  bool captureScreen(int&, int&, std::vector<std::uint8_t>&) override { return false; }
  void terminateApplication() override {}
};

const std::string kPath = "C:\\Quarnel\\Quarnel_Settings.ini";

void check(bool condition) {
  if (!condition) __builtin_trap();
}

bool quoted(const std::string& s) {
  return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFiles memory;
  static const bool installed = [] {
    plat::Platform p;
    p.files = &memory;
    p.system = &memory;
    plat::install(p);
    return true;
  }();
  (void)installed;
  if (size == 0) return 0;
  memory.decimal = (data[0] & 1) ? ',' : '.';
  memory.codePage = (data[0] & 2) ? 1251 : 1252;
  memory.files.clear();
  memory.files[kPath] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);

  using namespace quarnel;
  const char* others[] = {"Left", "Top", "RunHide", "Jet Pack Speed", "ThrowPower", "C215"};
  std::vector<SettingValue> read;
  std::map<std::string, std::string> otherBefore;
  {
    ui::IniFile ini(kPath);
    for (const char* k : others) otherBefore[k] = ini.readString("Main", k, "\x01");
    for (const SettingKey& key : mainKeys()) {
      SettingValue v = readValue(ini, key, memory.currentDirectory());
      if (auto* s = std::get_if<std::string>(&v))
        check(ui::codePointCount(*s) <= 2047 + (key.backslash ? 1 : 0));
      read.push_back(std::move(v));
    }
    std::vector<std::string> colors(kBuiltInColorCount);
    for (std::string& c : readCustomColors(ini)) colors.push_back(std::move(c));
    for (const char* info : {"Width", "Left", "Top"}) (void)ini.readInteger("Info", info, 0);

    for (std::size_t i = 0; i < read.size(); ++i) writeValue(ini, mainKeys()[i], read[i]);
    writeCustomColors(ini, colors);
    ini.updateFile();
  }
  ui::IniFile again(kPath);
  for (std::size_t i = 0; i < read.size(); ++i) {
    const SettingKey& key = mainKeys()[i];
    const auto* text = std::get_if<std::string>(&read[i]);
    if (text && quoted(*text)) continue;
    check(readValue(again, key, memory.currentDirectory()) == read[i]);
  }
  for (const char* k : others) {
    const std::string& before = otherBefore[k];
    if (!quoted(before)) check(again.readString("Main", k, "\x01") == before);
  }
  return 0;
}
