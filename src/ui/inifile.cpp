#include "ui/inifile.h"

#include <cmath>
#include <limits>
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

// A line as the program reads it (UTF-8) and, for a line read from the file, its bytes there
// (without the line end), which a later write puts back as they were: a line the program did
// not write keeps what a conversion would lose (an unpaired surrogate of UTF-16).
struct Line {
  std::string text;
  std::optional<std::string> bytes;

  Line(std::string t) : text(std::move(t)) {}  // a line the program writes
  Line(std::string t, std::string b) : text(std::move(t)), bytes(std::move(b)) {}
};

// The file as lines, with the encoding it came in.
struct Document {
  bool utf16 = false;
  std::vector<Line> lines;
  std::string tail;  // an odd last byte of a UTF-16 file: no whole character, kept at the end

  struct Range {
    std::size_t header, end;  // the header line, and the line after the section's last line
  };

  std::optional<Range> section(std::string_view name) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      auto found = sectionName(lines[i].text);
      if (!found || !equalsNoCase(*found, name)) continue;
      std::size_t end = i + 1;
      while (end < lines.size() && !sectionName(lines[end].text)) ++end;
      return Range{i, end};
    }
    return std::nullopt;
  }

  std::optional<std::size_t> key(const Range& range, std::string_view name) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i)
      if (auto k = keyLine(lines[i].text); k && equalsNoCase(k->name, name)) return i;
    return std::nullopt;
  }
};

// Splits `data` into lines of `unit`-byte characters at LF, a CR before it taken off too.
std::vector<std::string> splitLines(std::string_view data, std::size_t unit) {
  auto isChar = [&](std::size_t at, char c) {
    return data[at] == c && (unit == 1 || data[at + 1] == '\0');
  };
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t eol = start;
    while (eol < data.size() && !isChar(eol, '\n')) eol += unit;
    std::size_t end = eol;
    if (end > start && isChar(end - unit, '\r')) end -= unit;
    lines.emplace_back(data.substr(start, end - start));
    start = eol + unit;
  }
  return lines;
}

Document load(const std::string& path) {
  Document doc;
  std::optional<std::string> data = plat::files().readFile(path);
  if (!data) return doc;
  std::string_view bytes = *data;
  const unsigned codePage = plat::system().ansiCodePage();
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    doc.utf16 = true;
    bytes.remove_prefix(2);
    if (bytes.size() % 2) {
      doc.tail = std::string(bytes.substr(bytes.size() - 1));
      bytes.remove_suffix(1);
    }
  }
  for (std::string& raw : splitLines(bytes, doc.utf16 ? 2 : 1)) {
    std::string text = doc.utf16 ? utf16leToUtf8(raw) : ansiToUtf8(raw, codePage);
    doc.lines.emplace_back(std::move(text), std::move(raw));
  }
  return doc;
}

void save(const std::string& path, const Document& doc) {
  const unsigned codePage = plat::system().ansiCodePage();
  auto encode = [&](std::string_view text) {
    return doc.utf16 ? utf8ToUtf16le(text) : utf8ToAnsi(text, codePage);
  };
  const std::string lineEnd = encode("\r\n");
  std::string data = doc.utf16 ? "\xFF\xFE" : "";
  for (const Line& line : doc.lines) data += (line.bytes ? *line.bytes : encode(line.text)) + lineEnd;
  data += doc.tail;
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
      return truncateChars(unquote(keyLine(doc.lines[*line].text)->value), kMaxValueChars);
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

float IniFile::readSingle(const std::string& section, const std::string& key,
                          float defaultValue) const {
  const double value = readFloat(section, key, defaultValue);
  if (std::fabs(value) > std::numeric_limits<float>::max()) return defaultValue;
  return static_cast<float>(value);
}

void IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
  Document doc = load(fileName_);
  auto range = doc.section(section);
  if (!range) {
    doc.lines.push_back("[" + section + "]");
    doc.lines.push_back(key + "=" + value);
  } else if (auto line = doc.key(*range, key)) {
    std::string name(keyLine(doc.lines[*line].text)->name);
    doc.lines[*line] = name + "=" + value;
  } else {
    // After the section's last non-blank line, so trailing blank lines stay between sections.
    std::size_t at = range->end;
    while (at > range->header + 1 && trim(doc.lines[at - 1].text).empty()) --at;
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
      if (auto k = keyLine(doc.lines[i].text)) names.emplace_back(k->name);
  return names;
}

std::vector<std::string> IniFile::readSections() const {
  std::vector<std::string> names;
  for (const Line& line : load(fileName_).lines)
    if (auto name = sectionName(line.text)) names.emplace_back(*name);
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
