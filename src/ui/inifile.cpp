#include "ui/inifile.h"

#include <optional>

#include "platform/platform.h"
#include "ui/codepage.h"
#include "ui/convert.h"

namespace ui {

namespace {

constexpr std::size_t kMaxValueChars = 2047;  // the library reads into a 2048-character buffer

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string truncateChars(std::string_view s, std::size_t maxChars) {
  std::size_t pos = 0, n = 0;
  while (pos < s.size() && n < maxChars) nextCodePoint(s, pos), ++n;
  return std::string(s.substr(0, pos));
}

// A section header "[name]": the name between '[' and the last ']'.
std::optional<std::string_view> sectionName(std::string_view line) {
  line = trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::size_t close = line.rfind(']');
  if (close == std::string_view::npos) return std::nullopt;
  return line.substr(1, close - 1);
}

struct KeyLine {
  std::string_view name, value;
};

// "name = value"; lines without '=', comments (';') and headers hold no key.
std::optional<KeyLine> keyLine(std::string_view line) {
  std::string_view t = trim(line);
  if (t.empty() || t.front() == ';' || sectionName(t)) return std::nullopt;
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  KeyLine k{trim(t.substr(0, eq)), trim(t.substr(eq + 1))};
  if (k.name.empty()) return std::nullopt;
  return k;
}

// The file as lines of UTF-8 text, with the encoding it came in.
struct Document {
  bool utf16 = false;
  std::vector<std::string> lines;

  struct Range {
    std::size_t header, end;  // the header line, and the line after the section's last line
  };

  std::optional<Range> section(std::string_view name) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      auto found = sectionName(lines[i]);
      if (!found || !equalsNoCase(*found, name)) continue;
      std::size_t end = i + 1;
      while (end < lines.size() && !sectionName(lines[end])) ++end;
      return Range{i, end};
    }
    return std::nullopt;
  }

  std::optional<std::size_t> key(const Range& range, std::string_view name) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i)
      if (auto k = keyLine(lines[i]); k && equalsNoCase(k->name, name)) return i;
    return std::nullopt;
  }
};

Document load(const std::string& path) {
  Document doc;
  std::optional<std::string> data = plat::files().readFile(path);
  if (!data) return doc;
  std::string text;
  if (data->size() >= 2 && (*data)[0] == '\xFF' && (*data)[1] == '\xFE') {
    doc.utf16 = true;
    text = utf16leToUtf8(std::string_view(*data).substr(2));
  } else {
    text = ansiToUtf8(*data, plat::system().ansiCodePage());
  }
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t eol = text.find('\n', start);
    std::string line = text.substr(start, eol == std::string::npos ? std::string::npos : eol - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    doc.lines.push_back(std::move(line));
    if (eol == std::string::npos) break;
    start = eol + 1;
  }
  return doc;
}

void save(const std::string& path, const Document& doc) {
  std::string text;
  for (const std::string& line : doc.lines) text += line + "\r\n";
  std::string data = doc.utf16 ? "\xFF\xFE" + utf8ToUtf16le(text)
                               : utf8ToAnsi(text, plat::system().ansiCodePage());
  if (!plat::files().writeFile(path, data)) throw LibraryError("Unable to write to " + path);
}

std::string unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  Document doc = load(fileName_);
  if (auto range = doc.section(section))
    if (auto line = doc.key(*range, key))
      return truncateChars(unquote(keyLine(doc.lines[*line])->value), kMaxValueChars);
  return truncateChars(trimRight(defaultValue), kMaxValueChars);
}

int IniFile::readInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
  std::string text = readString(section, key, "");
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text = "$" + text.substr(2);
  return StrToIntDef(text, defaultValue);
}

bool IniFile::readBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(const std::string& section, const std::string& key,
                          double defaultValue) const {
  std::string text = readString(section, key, "");
  if (text.empty()) return defaultValue;
  return TryStrToFloat(text, plat::system().decimalSeparator()).value_or(defaultValue);
}

void IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
  Document doc = load(fileName_);
  auto range = doc.section(section);
  if (!range) {
    doc.lines.push_back("[" + section + "]");
    doc.lines.push_back(key + "=" + value);
  } else if (auto line = doc.key(*range, key)) {
    std::string name(keyLine(doc.lines[*line])->name);
    doc.lines[*line] = name + "=" + value;
  } else {
    // After the section's last non-blank line, so trailing blank lines stay between sections.
    std::size_t at = range->end;
    while (at > range->header + 1 && trim(doc.lines[at - 1]).empty()) --at;
    doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(at), key + "=" + value);
  }
  save(fileName_, doc);
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
  writeString(section, key, IntToStr(value));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

void IniFile::writeFloat(const std::string& section, const std::string& key, double value) {
  writeString(section, key, FloatToStr(value));
}

std::vector<std::string> IniFile::readSection(const std::string& section) const {
  std::vector<std::string> names;
  Document doc = load(fileName_);
  if (auto range = doc.section(section))
    for (std::size_t i = range->header + 1; i < range->end; ++i)
      if (auto k = keyLine(doc.lines[i])) names.emplace_back(k->name);
  return names;
}

std::vector<std::string> IniFile::readSections() const {
  std::vector<std::string> names;
  for (const std::string& line : load(fileName_).lines)
    if (auto name = sectionName(line)) names.emplace_back(*name);
  return names;
}

bool IniFile::sectionExists(const std::string& section) const {
  return !readSection(section).empty();
}

bool IniFile::valueExists(const std::string& section, const std::string& key) const {
  for (const std::string& name : readSection(section))
    if (equalsNoCase(name, key)) return true;
  return false;
}

// The library ignores the result of a key deletion; nothing to delete writes nothing.
void IniFile::deleteKey(const std::string& section, const std::string& key) {
  Document doc = load(fileName_);
  auto range = doc.section(section);
  if (!range) return;
  auto line = doc.key(*range, key);
  if (!line) return;
  doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(*line));
  try {
    save(fileName_, doc);
  } catch (const LibraryError&) {
  }
}

void IniFile::eraseSection(const std::string& section) {
  Document doc = load(fileName_);
  auto range = doc.section(section);
  if (!range) return;
  doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                  doc.lines.begin() + static_cast<std::ptrdiff_t>(range->end));
  save(fileName_, doc);
}

}  // namespace ui
