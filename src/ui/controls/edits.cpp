/*
 * Implements the text and value controls. Each user* method first checks acceptsInput and takes
 * the focus, then respects read-only and makes its change inside runGuarded. textChanged passes
 * every text change, from the user or from code, to onChange. SpinEdit parses its text whenever
 * asked and clamps it only on exit. Memo keeps its lines as one CR LF-joined text, and TrackBar
 * sends every setter through setParams.
 */
#include "ui/controls/edits.h"

#include <algorithm>

#include "platform/platform.h"
#include "ui/codepage.h"

namespace ui {

Edit::Edit(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

void Edit::textChanged() {
  if (onChange) onChange(*this);
}

void Edit::userSetText(const std::string& text) {
  if (!acceptsInput()) return;
  focusForUser();
  // The focus is taken even when read-only; only the text stays.
  if (readOnly_) return;
  // The length counts characters, as the window's does: a cut by bytes would halve a letter
  // that is not ASCII.
  const std::string typed(maxLength_ > 0 ? firstCodePoints(text, static_cast<std::size_t>(maxLength_))
                                         : std::string_view(text));
  runGuarded([&] { setText(typed); });
}

void Edit::userType(std::string_view text) {
  if (!acceptsInput()) return;
  focusForUser();
  constexpr char32_t kBackspace = 8;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t key = userKeyPress(nextCodePoint(text, at));
    // A key that userKeyPress turns into 0 is dropped. The loop has no increment, so it relies on
    // nextCodePoint advancing `at`.
    if (key == 0 || readOnly_) continue;
    std::string typed = this->text();
    if (key == kBackspace) {
      std::size_t last = typed.size();
      // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For "né" (6E C3 A9),
      // last goes 3→2 (A9 continues) →1 (C3 leads), leaving "n". Empty text stays empty.
      while (last > 0 && (static_cast<unsigned char>(typed[--last]) & 0xC0) == 0x80) {
      }
      typed.resize(last);
    } else if (maxLength_ == 0 || codePointCount(typed) < static_cast<std::size_t>(maxLength_)) {
      appendUtf8(typed, key);
    } else {
      continue;
    }
    runGuarded([&] { setText(typed); });
  }
}

SpinEdit::SpinEdit(Form& owner, std::string name, Control* parent)
    : Edit(owner, std::move(name), parent) {
  setText("0");
}

int SpinEdit::value() const {
  if (auto v = TryStrToInt(text())) return *v;
  return minValue_;
}

int SpinEdit::checkValue(int value) const {
  // std::min keeps clamp's low bound at or below the high one. With min 10 and max 5 every value
  // becomes 5; with 0..100, 150 becomes 100.
  if (maxValue_ != minValue_) value = std::clamp(value, std::min(minValue_, maxValue_), maxValue_);
  return value;
}

void SpinEdit::setValue(int value) { setText(IntToStr(checkValue(value))); }

std::optional<int> SpinEdit::number() const {
  if (const std::optional<int> exact = TryStrToInt(text())) return exact;
  if (const std::optional<int> beyond = TryStrToIntHeld(text())) return checkValue(*beyond);
  return std::nullopt;
}

std::optional<int> SpinEdit::valueInRange() const {
  if (const std::optional<int> n = number()) return checkValue(*n);
  return std::nullopt;
}

void SpinEdit::textChanged() {
  // Updated before onChange runs, so handlers see it. A text that is no number keeps the previous
  // value.
  if (const std::optional<int> n = number()) lastNumber_ = *n;
  Edit::textChanged();
}

void SpinEdit::holdToRange() {
  const std::optional<int> held = valueInRange();
  // Rewrites only a number outside the range. For 0..100, "150" becomes "100", while "50" and
  // "abc" stay.
  if (held && TryStrToInt(text()) != held) setValue(*held);
}

void SpinEdit::doExit() {
  Edit::doExit();
  holdToRange();
}

void SpinEdit::userSpin(bool up) {
  if (!acceptsInput()) return;
  focusForUser();
  if (readOnly()) {
    plat::dialogs().beep();
    return;
  }
  // A text that is no number counts as minValue_, so spinning up from "abc" in 0..100 gives 1.
  runGuarded([&] { setValue(value() + (up ? increment_ : -increment_)); });
}

Memo::Memo(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {
  setColor(clWindow);
}

std::vector<std::string> Memo::lines() const {
  std::vector<std::string> out;
  const std::string& t = text();
  // An empty text has no lines, not one empty line.
  if (t.empty()) return out;
  std::size_t start = 0;
  while (true) {
    std::size_t eol = t.find('\n', start);
    std::string line = t.substr(start, eol == std::string::npos ? std::string::npos : eol - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    if (eol == std::string::npos) break;
    start = eol + 1;
    // A final line break adds no empty line: "a\r\nb\r\n" gives {"a","b"}.
    if (start == t.size()) break;
  }
  return out;
}

void Memo::setLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
  setText(std::move(joined));
}

void Memo::addLine(const std::string& line) {
  auto all = lines();
  all.push_back(line);
  setLines(all);
}

void Memo::textChanged() {
  if (onChange) onChange(*this);
}

void Memo::userSetText(const std::string& text) {
  if (!acceptsInput()) return;
  focusForUser();
  if (!readOnly_) runGuarded([&] { setText(text); });
}

TrackBar::TrackBar(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void TrackBar::setParams(int position, int min, int max) {
  // Throws before any field changes.
  if (max < min) throw LibraryError("Property out of range");
  position = std::clamp(position, min, max);
  bool rangeChanged = min != min_ || max != max_;
  min_ = min, max_ = max;
  if (rangeChanged) notify(Change::Other);
  // onChange runs only when the position moves. At position 5, setMax(3) clamps it to 3 and fires
  // onChange.
  if (position == position_) return;
  position_ = position;
  notify(Change::State);
  if (onChange) onChange(*this);
}

void TrackBar::userSetPosition(int v) {
  if (!acceptsInput()) return;
  focusForUser();
  runGuarded([&] { setPosition(v); });
}

}  // namespace ui
