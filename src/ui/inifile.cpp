#include "ui/inifile.h"

#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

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

// One section: its header line and the lines up to the next header. The lines before the
// first header form a section without a header, which no name finds.
struct Section {
  std::optional<Line> header;
  std::string folded;  // the name with its case folded
  std::vector<Line> lines;
  // Folded key name -> its first line; made at the first lookup, dropped when lines go.
  mutable std::optional<std::unordered_map<std::string, std::size_t>> keys;

  const std::unordered_map<std::string, std::size_t>& keyIndex() const {
    if (!keys) {
      keys.emplace();
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (auto k = keyLine(lines[i].text)) keys->emplace(foldedCase(k->name), i);
    }
    return *keys;
  }
  std::optional<std::size_t> key(std::string_view name) const {
    const auto& index = keyIndex();
    auto it = index.find(foldedCase(name));
    if (it == index.end()) return std::nullopt;
    return it->second;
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

std::string unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

// The file as sections of lines, with the encoding it came in, and the first section of
// each name found by its folded name.
struct IniFile::Document {
  bool utf16 = false;
  std::vector<Section> sections{Section{}};
  std::string tail;  // an odd last byte of a UTF-16 file: no whole character, kept at the end
  bool unreadable = false;  // the file exists but could not be read
  std::unordered_map<std::string, std::size_t> byName;

  void addLine(Line line) {
    if (auto name = sectionName(line.text)) {
      Section s;
      s.folded = foldedCase(*name);
      s.header = std::move(line);
      byName.emplace(s.folded, sections.size());
      sections.push_back(std::move(s));
      return;
    }
    sections.back().lines.push_back(std::move(line));
  }

  void reindex() {
    byName.clear();
    for (std::size_t i = 1; i < sections.size(); ++i) byName.emplace(sections[i].folded, i);
  }

  const Section* section(std::string_view name) const {
    auto it = byName.find(foldedCase(name));
    return it == byName.end() ? nullptr : &sections[it->second];
  }
  Section* section(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).section(name));
  }

  // The value line of `key` in `section`, or nullptr.
  const Line* value(std::string_view sectionName, std::string_view key) const {
    const Section* s = section(sectionName);
    if (!s) return nullptr;
    auto line = s->key(key);
    return line ? &s->lines[*line] : nullptr;
  }
};

namespace {

std::unique_ptr<IniFile::Document> load(const std::string& path) {
  auto doc = std::make_unique<IniFile::Document>();
  std::optional<std::string> data = plat::files().readFile(path);
  if (!data) {
    doc->unreadable = plat::files().fileExists(path);
    return doc;
  }
  std::string_view bytes = *data;
  const unsigned codePage = plat::system().ansiCodePage();
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    doc->utf16 = true;
    bytes.remove_prefix(2);
    if (bytes.size() % 2) {
      doc->tail = std::string(bytes.substr(bytes.size() - 1));
      bytes.remove_suffix(1);
    }
  }
  for (std::string& raw : splitLines(bytes, doc->utf16 ? 2 : 1)) {
    std::string text = doc->utf16 ? utf16leToUtf8(raw) : ansiToUtf8(raw, codePage);
    doc->addLine(Line(std::move(text), std::move(raw)));
  }
  return doc;
}

std::string encoded(const IniFile::Document& doc) {
  const unsigned codePage = plat::system().ansiCodePage();
  auto encode = [&](std::string_view text) {
    return doc.utf16 ? utf8ToUtf16le(text) : utf8ToAnsi(text, codePage);
  };
  const std::string lineEnd = encode("\r\n");
  std::string data = doc.utf16 ? "\xFF\xFE" : "";
  auto put = [&](const Line& line) {
    data += line.bytes ? *line.bytes : encode(line.text);
    data += lineEnd;
  };
  for (const Section& s : doc.sections) {
    if (s.header) put(*s.header);
    for (const Line& line : s.lines) put(line);
  }
  data += doc.tail;
  return data;
}

}  // namespace

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

IniFile::IniFile(IniFile&& other) noexcept
    : fileName_(std::move(other.fileName_)),
      doc_(std::move(other.doc_)),
      modified_(std::exchange(other.modified_, false)) {}

// What an error left unwritten goes to the file as far as the system lets it; a refusal here
// has nobody to report to (the error that ended the handler is being reported).
IniFile::~IniFile() {
  if (!modified_ || !plat::current().files) return;
  try {
    save();
  } catch (...) {
  }
}

IniFile::Document& IniFile::doc() const {
  if (!doc_) doc_ = load(fileName_);
  return *doc_;
}

// A file that could not be read is never replaced by what the object holds without it.
void IniFile::save() {
  modified_ = false;
  if (doc().unreadable || !plat::files().writeFile(fileName_, encoded(doc())))
    throw LibraryError("Unable to write to " + fileName_);
}

bool IniFile::unreadable() const { return doc().unreadable; }

void IniFile::discardChanges() {
  doc_.reset();
  modified_ = false;
}

void IniFile::updateFile() {
  if (modified_) save();
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  if (const Line* line = doc().value(section, key))
    return truncateChars(unquote(keyLine(line->text)->value), kMaxValueChars);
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
  const std::string text = readString(section, key, "");
  return TryStrToSingle(text, plat::system().decimalSeparator()).value_or(defaultValue);
}

void IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
  Document& d = doc();
  modified_ = true;
  Section* s = d.section(section);
  if (!s) {
    Section added;
    added.folded = foldedCase(section);
    added.header = Line("[" + section + "]");
    added.lines.emplace_back(key + "=" + value);
    d.byName.emplace(added.folded, d.sections.size());
    d.sections.push_back(std::move(added));
    return;
  }
  if (auto line = s->key(key)) {
    std::string name(keyLine(s->lines[*line].text)->name);
    s->lines[*line] = Line(name + "=" + value);
    return;
  }
  // After the section's last non-blank line, so trailing blank lines stay between sections;
  // only blank lines move, so the key index stays right.
  std::size_t at = s->lines.size();
  while (at > 0 && trim(s->lines[at - 1].text).empty()) --at;
  s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), Line(key + "=" + value));
  s->keyIndex();
  s->keys->emplace(foldedCase(key), at);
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
  if (const Section* s = doc().section(section))
    for (const Line& line : s->lines)
      if (auto k = keyLine(line.text)) names.emplace_back(k->name);
  return names;
}

std::vector<std::string> IniFile::readSections() const {
  std::vector<std::string> names;
  for (const Section& s : doc().sections)
    if (s.header) names.emplace_back(*sectionName(s.header->text));
  return names;
}

bool IniFile::sectionExists(const std::string& section) const {
  const Section* s = doc().section(section);
  return s && !s->keyIndex().empty();
}

bool IniFile::valueExists(const std::string& section, const std::string& key) const {
  return doc().value(section, key) != nullptr;
}

// The library ignores the result of a key deletion; nothing to delete changes nothing.
void IniFile::deleteKey(const std::string& section, const std::string& key) {
  Section* s = doc().section(section);
  if (!s) return;
  auto line = s->key(key);
  if (!line) return;
  s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(*line));
  s->keys.reset();
  modified_ = true;
}

void IniFile::eraseSection(const std::string& section) {
  Document& d = doc();
  Section* s = d.section(section);
  if (!s) return;
  d.sections.erase(d.sections.begin() + (s - d.sections.data()));
  d.reindex();
  modified_ = true;
}

}  // namespace ui
