// The fuzz targets' platform: files in memory and the few user settings the readers ask for
// (decimal separator, code page, converted as the simulation converts it), nothing else.
//
//   fuzz::MemoryPlatform& memory = fuzz::MemoryPlatform::installed();
//   memory.files["C:\\Quarnel\\Quarnel_Keys.gtk"] = input;
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/utf8.h"
#include "platform/sim/codepages.h"

namespace fuzz {

class MemoryPlatform : public plat::Files, public plat::System {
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
  bool copyFile(const std::string&, const std::string&, bool) override { return false; }
  std::vector<std::string> listFiles(const std::string&, const std::string&) override { return {}; }
  // The path's text as Windows resolves it, no more: relative to the current folder, either
  // slash a separator, "." and ".." and empty parts resolved, the last part without its
  // trailing dots and blanks.
  std::optional<std::string> fullPath(const std::string& p) override {
    if (p.empty()) return std::nullopt;
    std::string path = p;
    for (char& c : path)
      if (c == '/') c = '\\';
    if (path.size() < 3 || path[1] != ':' || path[2] != '\\')
      path = currentDirectory() + "\\" + (path.size() >= 2 && path[1] == ':' ? path.substr(2) : path);
    std::vector<std::string> parts;
    for (std::size_t from = 3; from <= path.size();) {
      const std::size_t end = std::min(path.find('\\', from), path.size());
      std::string part = path.substr(from, end - from);
      from = end + 1;
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
        continue;
      }
      if (end == path.size())
        while (!part.empty() && (part.back() == '.' || part.back() == ' ')) part.pop_back();
      if (!part.empty()) parts.push_back(part);
    }
    std::string full = path.substr(0, 2);
    for (const std::string& part : parts) full += "\\" + part;
    return parts.empty() ? full + "\\" : full;
  }
  bool sameFile(const std::string& a, const std::string& b) override {
    const auto fullA = fullPath(a), fullB = fullPath(b);
    return fullA && fullB && plat::foldedCase(*fullA) == plat::foldedCase(*fullB);
  }

  bool mutexExists(const std::string&) override { return false; }
  bool createMutex(const std::string&) override { return true; }
  bool shellOpen(const std::string&, const std::string&, const std::string&) override { return false; }
  std::vector<std::string> commandLineArgs() override { return {}; }
  void sleep(unsigned) override {}
  std::uint64_t tickCount() override { return 0; }
  plat::LocalTime localTime() override { return {}; }
  char decimalSeparator() override { return decimal; }
  char timeSeparator() override { return ':'; }
  unsigned ansiCodePage() override { return codePage; }
  std::string ansiToUtf8(std::string_view ansi, unsigned cp) override { return sim::ansiToUtf8(ansi, cp); }
  std::string utf8ToAnsi(std::string_view utf8, unsigned cp, bool* replaced = nullptr) override {
    return sim::utf8ToAnsi(utf8, cp, replaced);
  }
  int screenWidth() override { return 1024; }
  int screenHeight() override { return 768; }
  std::string documentsFolder() override { return {}; }
  std::optional<std::string> registryRead(const std::string&, const std::string&) override { return std::nullopt; }
  bool registryWrite(const std::string&, const std::string&, const std::string&) override { return false; }
  bool registryDelete(const std::string&, const std::string&) override { return false; }
  bool setClipboardText(plat::WindowId, const std::string&) override { return false; }
  bool captureScreen(plat::Image&) override { return false; }
  void terminateApplication() override {}

  // The one instance of `P` (this class, or a target's own made from it), installed as the
  // platform's files and system at its first use.
  template <class P = MemoryPlatform>
  static P& installed() {
    static P memory;
    static const bool done = [] {
      plat::Platform p;
      p.files = &memory;
      p.system = &memory;
      plat::install(p);
      return true;
    }();
    (void)done;
    return memory;
  }
};

// The code pages an input's first byte chooses among: the simulation's three tables.
inline constexpr unsigned kCodePages[] = {1252, 1251, 1250};

// The input of a target that reads one file: its first byte chooses the user's decimal
// separator (bit 0) and code page (the rest), the other bytes are the file `path`, the only
// one there is. False for an empty input.
inline bool placeFile(MemoryPlatform& memory, const std::string& path, const std::uint8_t* data,
                      std::size_t size) {
  if (size == 0) return false;
  memory.decimal = (data[0] & 1) ? ',' : '.';
  memory.codePage = kCodePages[(data[0] >> 1) % std::size(kCodePages)];
  memory.files.clear();
  memory.files[path] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  return true;
}

// The library's error about a text that is no number: "'TEXT' is not a valid floating point
// value". When TEXT holds a zero byte the message ends there, as the system's message box
// would end it: then only "'" and whatever came before that byte is left, which may hold
// anything, the message's own words too. So a message cut short is one from an input with a
// zero byte.
inline bool numberError(std::string_view message, std::string_view input) {
  constexpr std::string_view kTail = "' is not a valid floating point value";
  return message.starts_with("'") &&
         (message.ends_with(kTail) || input.find('\0') != std::string_view::npos);
}

// A target stops at the first broken property, as a crash that libFuzzer reports, naming
// the check that broke (the checks are inlined: the stack alone would not).
inline void check(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s:%d\n", file, line);
  __builtin_trap();
}

// With QUARNEL_FUZZ_DICT set, a target's LLVMFuzzerInitialize writes its dictionary there
// (libFuzzer's format, one quoted entry a line) and the process ends: scripts/fuzz makes the
// dictionary from the target's own tables, so it never lags behind them.
inline void writeDictionaryIfAsked(const std::vector<std::string>& entries) {
  const char* path = std::getenv("QUARNEL_FUZZ_DICT");
  if (!path) return;
  std::FILE* out = std::fopen(path, "w");
  if (!out) std::exit(1);
  for (const std::string& entry : entries) {
    std::fputc('"', out);
    for (unsigned char c : entry) {
      if (c == '"' || c == '\\') std::fprintf(out, "\\%c", c);
      else if (c < 0x20 || c >= 0x7F) std::fprintf(out, "\\x%02X", c);
      else std::fputc(c, out);
    }
    std::fputs("\"\n", out);
  }
  std::exit(std::fclose(out) == 0 ? 0 : 1);
}

}  // namespace fuzz
