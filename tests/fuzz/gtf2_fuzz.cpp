// libFuzzer target: the teleporter's list-file reader over any file. The first input byte
// chooses the system code page (1252, 1251 or 1250), the rest is the file. Then:
// - nothing crashes, hangs or allocates without bound, and the sanitizers see nothing;
// - a failure is one of the reader's messages;
// - the list read is the one the file's own bytes describe, taken apart here by a reading of
//   the target's own: the same nodes in the same order and nesting, each with its name, kind,
//   X, Y, Z, angle, interior, expanded and selected state; the reader fails exactly when that
//   reading finds the file broken (a chunk or a value beyond its chunk or the file's end, an
//   unknown tag, a node chunk of another type, a nesting deeper than the reader allows);
// - a list that reads writes a file that reads back to the same list, byte for byte when
//   written again.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "tools/teleporter/telfile.h"
#include "ui/codepage.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "gtf2_fuzz: %s\n", what);
  std::abort();
}

bool knownMessage(const std::string& m) {
  using namespace quarnel;
  for (const char* known :
       {kTelNotEnoughData, kTelWrongFormat, kTelUnknownVersion, kTelAnchorMissing, kTelDataAfterEnd,
        kTelReadError, kTelInvalidValue, kTelTooDeep})
    if (m == known) return true;
  return false;
}

// The list file as the format describes it: magic and version, the count of top-level nodes
// (from version 2), then node chunks; every read lies within its chunk and the file.
class ListReading {
 public:
  ListReading(std::string_view bytes, unsigned codePage) : bytes_(bytes), codePage_(codePage) {}

  // The list, or nothing when the file is broken.
  std::optional<std::vector<quarnel::TelItem>> read() {
    std::vector<quarnel::TelItem> roots;
    if (bytes_.size() < 12) return std::nullopt;
    std::uint16_t unit[6];
    std::memcpy(unit, bytes_.data(), 12);
    if (unit[0] != 0x2045 || unit[1] != 'V' || unit[2] != 'T' || unit[5] != 0x2046 || unit[3] >= 3)
      return std::nullopt;
    version_ = unit[3];
    at_ = 12;
    std::int64_t count = version_ == 2 ? value<std::int32_t>(bytes_.size()) : -1;
    while (ok_ && at_ < bytes_.size() && (version_ != 2 || count-- > 0)) {
      roots.emplace_back();
      node(roots.back(), bytes_.size(), 1);
    }
    if (!ok_) return std::nullopt;
    return roots;
  }

 private:
  // `n` more bytes before `end`, or the reading is broken.
  bool room(std::size_t n, std::size_t end) {
    ok_ = ok_ && at_ <= end && n <= end - at_;
    return ok_;
  }
  template <class T>
  T value(std::size_t end) {
    T v{};
    if (room(sizeof v, end)) std::memcpy(&v, bytes_.data() + at_, sizeof v), at_ += sizeof v;
    return v;
  }
  std::string_view bytes(std::int64_t n, std::size_t end) {
    if (n < 0 || !room(static_cast<std::size_t>(n), end)) return ok_ = false, std::string_view{};
    at_ += static_cast<std::size_t>(n);
    return bytes_.substr(at_ - static_cast<std::size_t>(n), static_cast<std::size_t>(n));
  }
  // A chunk's header; the end of its body.
  std::size_t chunk(std::size_t end, std::int32_t& type) {
    type = value<std::int32_t>(end);
    const auto size = value<std::int32_t>(end);
    if (size < 0 || !room(static_cast<std::size_t>(size), end)) return ok_ = false, end;
    return at_ + static_cast<std::size_t>(size);
  }

  void node(quarnel::TelItem& item, std::size_t limit, int depth) {
    std::int32_t type = 0;
    const std::size_t end = chunk(limit, type);
    if (depth > quarnel::kTelMaxDepth || type != 1) ok_ = false;
    while (ok_ && at_ < end) {
      const std::size_t subEnd = chunk(end, type);
      if (!ok_) return;
      if (type == 2) base(item, subEnd, depth);
      if (type == 4 && subEnd > at_) record(item.data, subEnd);
      at_ = subEnd;
    }
  }

  void base(quarnel::TelItem& item, std::size_t end, int depth) {
    const auto children = value<std::uint32_t>(end);
    value<std::uint32_t>(end);  // height
    const std::uint16_t states = version_ == 2 ? value<std::uint16_t>(end) : value<std::uint8_t>(end);
    value<std::uint8_t>(end), value<std::uint8_t>(end), value<std::uint8_t>(end);
    if (version_ == 2) value<std::uint32_t>(end);
    item.expanded = (states & 0x20) != 0;
    item.selected = (states & (version_ == 2 ? 0x100 : 0x80)) != 0;
    for (std::uint32_t i = 0; ok_ && i < children; ++i) {
      item.children.emplace_back();
      node(item.children.back(), end, depth + 1);
    }
  }

  std::string name(std::size_t end) {
    switch (value<std::uint8_t>(end)) {
      case 0x06: return ui::ansiToUtf8(bytes(value<std::uint8_t>(end), end), codePage_);
      case 0x0C: return ui::ansiToUtf8(bytes(value<std::int32_t>(end), end), codePage_);
      case 0x12: return ui::utf16leToUtf8(bytes(2 * std::int64_t{value<std::int32_t>(end)}, end));
      case 0x14: {
        const std::string_view raw = bytes(value<std::int32_t>(end), end);
        std::string text;
        for (std::size_t i = 0; i < raw.size();) ui::appendUtf8(text, ui::nextCodePoint(raw, i));
        return text;
      }
    }
    ok_ = false;
    return {};
  }

  // An 80-bit extended value: a 64-bit significand with its integer bit, sign and exponent.
  static float extended(std::string_view ten) {
    std::uint64_t significand = 0;
    std::uint16_t top = 0;
    std::memcpy(&significand, ten.data(), 8);
    std::memcpy(&top, ten.data() + 8, 2);
    const int exponent = top & 0x7FFF;
    long double v;
    if (exponent == 0x7FFF)
      v = (significand << 1) == 0 ? INFINITY : NAN;
    else
      v = std::ldexp(static_cast<long double>(significand), exponent - 16383 - 63);
    return static_cast<float>((top & 0x8000) ? -v : v);
  }

  float single(std::size_t end) {
    switch (value<std::uint8_t>(end)) {
      case 0x05: {
        const std::string_view ten = bytes(10, end);
        return ok_ ? extended(ten) : 0.0f;
      }
      case 0x15: return static_cast<float>(value<double>(end));
      case 0x13: return static_cast<float>(value<std::int64_t>(end));
      case 0x02: return value<std::int8_t>(end);
      case 0x03: return value<std::int16_t>(end);
      case 0x04: return static_cast<float>(value<std::int32_t>(end));
    }
    ok_ = false;
    return 0;
  }

  std::int32_t integer(std::size_t end) {
    switch (value<std::uint8_t>(end)) {
      case 0x02: return value<std::int8_t>(end);
      case 0x03: return value<std::int16_t>(end);
      case 0x04: return value<std::int32_t>(end);
    }
    ok_ = false;
    return 0;
  }

  void record(quarnel::TTelNodeData& d, std::size_t end) {
    d.Name = name(end);
    const std::uint8_t kind = value<std::uint8_t>(end);
    if (kind != 0x08 && kind != 0x09) ok_ = false;
    d.IsCategory = kind == 0x09;
    if (!ok_ || d.IsCategory) return;
    for (float* f : {&d.X, &d.Y, &d.Z, &d.Angle}) *f = single(end);
    d.Interior = integer(end);
  }

  std::string_view bytes_;
  unsigned codePage_;
  std::size_t at_ = 0;
  std::uint16_t version_ = 2;
  bool ok_ = true;
};

bool sameNumber(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool sameList(const std::vector<quarnel::TelItem>& a, const std::vector<quarnel::TelItem>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const quarnel::TTelNodeData &x = a[i].data, &y = b[i].data;
    if (x.IsCategory != y.IsCategory || x.Name != y.Name || !sameNumber(x.X, y.X) ||
        !sameNumber(x.Y, y.Y) || !sameNumber(x.Z, y.Z) || !sameNumber(x.Angle, y.Angle) ||
        x.Interior != y.Interior || a[i].expanded != b[i].expanded ||
        a[i].selected != b[i].selected || !sameList(a[i].children, b[i].children))
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform::installed();
  if (size == 0) return 0;
  const unsigned codePage = fuzz::kCodePages[data[0] % std::size(fuzz::kCodePages)];
  std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  quarnel::TelReadResult read = quarnel::readTreeFile(file, codePage);
  const std::optional<std::vector<quarnel::TelItem>> own = ListReading(file, codePage).read();
  check(read.error.has_value() == !own.has_value(), "the reader and the file's own reading disagree on failing");
  if (own) check(sameList(read.roots, *own), "a list that differs from the file's own reading");
  if (read.error) {
    check(knownMessage(*read.error), "a failure with an unknown message");
    return 0;
  }
  std::string written = quarnel::writeTreeFile(read.roots);
  quarnel::TelReadResult again = quarnel::readTreeFile(written, codePage);
  check(!again.error, "a written list does not read back");
  check(quarnel::writeTreeFile(again.roots) == written, "a written list reads back different");
  return 0;
}
