// libFuzzer target: the settings reader over any file. The first input byte chooses the
// user's decimal separator and code page (fuzz::kCodePages), the rest is
// "Quarnel_Settings.ini". Every key of the panel's table is read, the custom colours too, and
// written back through one INI object; then:
// - nothing crashes, and the sanitizers see nothing;
// - every key reads what the file's own text of it says, taken apart here by an INI reading of
//   the target's own (fuzz/inputini.h): a text as it stands (a folder with its backslash), a
//   number or flag when the text is one, else the key's default; a Single only when it holds
//   the number; the custom colours are the keys "5", "6", ... up to the first missing;
// - a text never holds more than 2047 characters (a folder one more, its backslash);
// - what was written reads back as the system reads a value written as given: numbers,
//   flags and Singles the same, a text without the blanks at its ends and one pair of quotes
//   around it, which the write keeps and the next read takes off (`GTADir="C:\Games "` reads
//   "C:\Games ", is written back as C:\Games and reads "C:\Games" after): every key the file
//   holds and a few that it lacks, which the write adds;
// - the keys of other owners in "Main" read the same after the write as before.
// Its dictionary holds the sections, both quotes and every key name as a line start ("Money
// Freeze="), so that the run reaches real files rather than noise; its seeds hold single and
// mismatched quotes, and Singles at the ends of their range and near halfway between two.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "fuzz/inputini.h"
#include "fuzz/memoryplatform.h"
#include "info/settings.h"
#include "info/settingkeys.h"
#include "platform/platform.h"
#include "ui/codepage.h"
#include "ui/inifile.h"

namespace {

using fuzz::check;

const std::string kPath = "C:\\Quarnel\\Quarnel_Settings.ini";
const std::string kMain = "Main";
constexpr std::size_t kAbsentStride = 32;

// What key `key` reads from the file's own text, or its default.
quarnel::SettingValue expected(const fuzz::InputIni& file, const quarnel::SettingKey& key,
                               const std::string& folder, char separator) {
  using quarnel::KeyType;
  const std::optional<std::string> text = file.value(kMain, key.name);
  switch (key.type) {
    case KeyType::text: {
      std::string value = text ? *text : std::get<std::string>(key.fallback);
      if (!text && key.folder == quarnel::FolderDefault::current) value = folder;
      if (!text && key.folder == quarnel::FolderDefault::currentPlaces) value = folder + "\\Places";
      if (key.backslash && (value.empty() || value.back() != '\\')) value += '\\';
      return value;
    }
    case KeyType::integer:
      return fuzz::intOf(text.value_or("")).value_or(std::get<std::int32_t>(key.fallback));
    case KeyType::boolean:
      if (const auto n = fuzz::intOf(text.value_or(""))) return *n != 0;
      return std::get<bool>(key.fallback);
    case KeyType::real:
      return fuzz::singleOf(text.value_or(""), separator).value_or(std::get<float>(key.fallback));
  }
  return key.fallback;
}

bool quoted(const std::string& s) {
  return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<std::string> entries{"[Main]", "[Info]", "[CustomColors]", "\r\n", "=", "\"",
                                   "'", "True", "False", "-", ",", "."};
  for (const quarnel::SettingKey& key : quarnel::mainKeys()) entries.push_back(key.name + "=");
  for (const char* other : {"Left=", "Top=", "RunHide=", "Jet Pack Speed=", "ThrowPower=",
                            "C215=", "Width=", "5=", "6="})
    entries.emplace_back(other);
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform& memory = fuzz::MemoryPlatform::installed();
  if (!fuzz::placeFile(memory, kPath, data, size)) return 0;

  using namespace quarnel;
  const char* others[] = {"Left", "Top", "RunHide", "Jet Pack Speed", "ThrowPower", "C215"};
  // The table's key names folded once, as the file's are folded to be found.
  static const std::vector<std::string> folded = [] {
    std::vector<std::string> names;
    for (const quarnel::SettingKey& key : quarnel::mainKeys()) names.push_back(ui::foldedCase(key.name));
    return names;
  }();
  std::vector<SettingValue> read;
  read.reserve(mainKeys().size());
  std::vector<bool> written(mainKeys().size());
  std::map<std::string, std::string> otherBefore;
  const fuzz::InputIni file(memory.files[kPath]);
  {
    ui::IniFile ini(kPath);
    for (const char* k : others) otherBefore[k] = ini.readString("Main", k, "\x01");
    for (const SettingKey& key : mainKeys()) {
      SettingValue v = readValue(ini, key, memory.currentDirectory());
      check(v == expected(file, key, memory.currentDirectory(), memory.decimal));
      if (auto* s = std::get_if<std::string>(&v))
        check(ui::codePointCount(*s) <= 2047 + (key.backslash ? 1 : 0));
      read.push_back(std::move(v));
    }
    std::vector<std::string> colors(kBuiltInColorCount);
    for (std::string& c : readCustomColors(ini)) {
      check(file.value("CustomColors", std::to_string(colors.size())) == c);
      colors.push_back(std::move(c));
    }
    check(!file.value("CustomColors", std::to_string(colors.size())));
    for (const char* info : {"Width", "Left", "Top"}) (void)ini.readInteger("Info", info, 0);

    // Every key the file holds goes back, and a few it lacks (one in every kAbsentStride,
    // from an offset the input chooses), which a write adds to the section: a file of
    // every key, rewritten and read whole per input, would take most of the run's time.
    const std::size_t offset = data[0] >> 3;
    std::unordered_set<std::string> held;
    for (const std::string& name : ini.readSection(kMain)) held.insert(ui::foldedCase(name));
    for (std::size_t i = 0; i < read.size(); ++i) {
      written[i] = held.count(folded[i]) != 0 || i % kAbsentStride == offset;
      if (written[i]) writeValue(ini, mainKeys()[i], read[i]);
    }
    writeCustomColors(ini, colors);
    ini.updateFile();
  }
  ui::IniFile again(kPath);
  for (std::size_t i = 0; i < read.size(); ++i) {
    const SettingKey& key = mainKeys()[i];
    if (!written[i]) continue;
    SettingValue back = read[i];
    if (const auto* text = std::get_if<std::string>(&read[i])) {
      std::string reread = fuzz::InputIni::asRead(*text);
      if (key.backslash && (reread.empty() || reread.back() != '\\')) reread += '\\';
      back = reread;
    }
    check(readValue(again, key, memory.currentDirectory()) == back);
  }
  for (const char* k : others) {
    const std::string& before = otherBefore[k];
    if (!quoted(before)) check(again.readString("Main", k, "\x01") == before);
  }
  return 0;
}
