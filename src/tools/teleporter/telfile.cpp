/*
 * Writes TelItem trees into the chunked list format and reads them back. Writer appends to one
 * string and back-patches each chunk's size when it closes, so a node's chunk can hold its
 * children's chunks, written depth first. Reader walks a view of the input with one cursor; every
 * read takes a limit, the end of the enclosing chunk, and any breach throws ReadFailure, which
 * only readTreeFile catches and turns into a message. The header's version decides both the
 * top-level loop and the base chunk's layout.
 */
#include "tools/teleporter/telfile.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "ui/codepage.h"

namespace quarnel {

namespace {

// The magic: U+2045 "VT" <version> " " U+2046, as UTF-16LE units.
constexpr std::uint16_t kMagicOpen = 0x2045, kMagicClose = 0x2046;
// Written into every header, so every file written here is read back through the count-prefixed
// branch.
constexpr std::uint16_t kStreamVersion = 2;

constexpr std::int32_t kNodeChunk = 1, kBaseChunk = 2, kUserChunk = 4;

// Node state bits.
constexpr std::uint16_t kInitialized = 0x0001, kExpanded = 0x0020, kHasChildren = 0x0040,
                        kVisible = 0x0080, kSelected = 0x0100;
constexpr std::uint32_t kNodeHeight = 18;
constexpr std::uint8_t kAlignment = 50;

// Value tags.
enum Tag : std::uint8_t {
  kInt8 = 0x02,
  kInt16 = 0x03,
  kInt32 = 0x04,
  kExtended = 0x05,
  kString = 0x06,
  kFalse = 0x08,
  kTrue = 0x09,
  kLString = 0x0C,
  kWString = 0x12,
  kInt64 = 0x13,
  kUtf8String = 0x14,
  kDouble = 0x15,
};

// --- Writing -----------------------------------------------------------------------------------

class Writer {
 public:
  std::string out;

  template <class T>
  void put(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));  // the targets are little-endian
    out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
  }
  void putBytes(std::string_view bytes) { out.append(bytes); }

  // A chunk header whose size is filled in by closeChunk.
  std::size_t openChunk(std::int32_t type) {
    put<std::int32_t>(type);
    put<std::int32_t>(0);
    return out.size();
  }
  // Stores the body's length, without the 8-byte header, in the slot openChunk left 4 bytes before
  // bodyStart; inner chunks must close before outer ones so the outer size includes them.
  void closeChunk(std::size_t bodyStart) {
    auto size = static_cast<std::int32_t>(out.size() - bodyStart);
    std::memcpy(out.data() + bodyStart - 4, &size, 4);
  }

  // Picks the shorter encoding: UTF-16 when it is no longer than the UTF-8 bytes, else
  // one-byte-length text for short ASCII, else a 32-bit length with 8-bit or UTF-8 text. Examples:
  // "abc" (3 bytes, 3 units) is kString, "é" (2 bytes, 1 unit) is kWString, "aé" (3 bytes, 2
  // units) is kUtf8String.
  void name(const std::string& utf8) {
    std::size_t units = 0;
    bool ascii = true;
    for (std::size_t i = 0; i < utf8.size();) {
      auto lead = static_cast<unsigned char>(utf8[i]);
      if (lead >= 0x80) ascii = false;
      units += ui::nextCodePoint(utf8, i) >= 0x10000 ? 2 : 1;
    }
    if (utf8.size() >= 2 * units) {  // the empty name, and texts of three-byte characters
      std::string utf16 = ui::utf8ToUtf16le(utf8);
      put<std::uint8_t>(kWString);
      put<std::int32_t>(static_cast<std::int32_t>(utf16.size() / 2));
      putBytes(utf16);
    } else if (ascii && utf8.size() <= 255) {
      put<std::uint8_t>(kString);
      put<std::uint8_t>(static_cast<std::uint8_t>(utf8.size()));
      putBytes(utf8);
    } else {
      put<std::uint8_t>(ascii ? kLString : kUtf8String);
      put<std::int32_t>(static_cast<std::int32_t>(utf8.size()));
      putBytes(utf8);
    }
  }

  void single(float value) {
    unsigned char ext[10];
    singleToExtended(value, ext);
    put<std::uint8_t>(kExtended);
    putBytes(std::string_view(reinterpret_cast<const char*>(ext), 10));
  }

  // Uses the narrowest tag that holds the value: 100 takes 2 bytes with kInt8, 200 takes 3 with
  // kInt16, 70000 takes 5 with kInt32.
  void integer(std::int32_t value) {
    if (value >= -128 && value <= 127) {
      put<std::uint8_t>(kInt8);
      put<std::int8_t>(static_cast<std::int8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
      put<std::uint8_t>(kInt16);
      put<std::int16_t>(static_cast<std::int16_t>(value));
    } else {
      put<std::uint8_t>(kInt32);
      put<std::int32_t>(value);
    }
  }

  void node(const TelItem& item) {
    std::size_t nodeBody = openChunk(kNodeChunk);
    std::size_t baseBody = openChunk(kBaseChunk);
    // Initialized and visible are set on every node; only the three item flags vary.
    std::uint16_t states = kInitialized | kVisible;
    if (!item.children.empty()) states |= kHasChildren;
    if (item.expanded) states |= kExpanded;
    if (item.selected) states |= kSelected;
    put<std::uint32_t>(static_cast<std::uint32_t>(item.children.size()));
    put<std::uint32_t>(kNodeHeight);
    put<std::uint16_t>(states);
    put<std::uint8_t>(kAlignment);
    put<std::uint8_t>(0);  // check state
    put<std::uint8_t>(0);  // check type
    put<std::uint32_t>(0);
    // The children go inside the base chunk, so it closes after them and before the user chunk
    // opens.
    for (const TelItem& child : item.children) node(child);
    closeChunk(baseBody);

    std::size_t userBody = openChunk(kUserChunk);
    const TTelNodeData& d = item.data;
    name(d.Name);
    put<std::uint8_t>(d.IsCategory ? kTrue : kFalse);
    // A category stores only its name and flag; userData in the reader stops at kTrue in the same
    // way.
    if (!d.IsCategory) {
      single(d.X);
      single(d.Y);
      single(d.Z);
      single(d.Angle);
      integer(d.Interior);
    }
    closeChunk(userBody);
    closeChunk(nodeBody);
  }
};

// --- Reading -----------------------------------------------------------------------------------

struct ReadFailure {
  const char* message;
};

class Reader {
 public:
  Reader(std::string_view bytes, unsigned codePage) : bytes_(bytes), codePage_(codePage) {}

  std::vector<TelItem> roots;

  // The header is six UTF-16 units; positions 0, 1, 2 and 5 are checked, 3 holds the version and 4
  // is not checked.
  void file() {
    if (bytes_.size() < 12) fail(kTelNotEnoughData);
    std::uint16_t unit[6];
    std::memcpy(unit, bytes_.data(), 12);
    if (unit[0] != kMagicOpen || unit[1] != 'V' || unit[2] != 'T' || unit[5] != kMagicClose)
      fail(kTelWrongFormat);
    version_ = unit[3];
    if (version_ >= 3) fail(kTelUnknownVersion);
    pos_ = 12;
    const std::size_t end = bytes_.size();
    // Version 2 has a 32-bit top-level count, and a negative one reads no node; earlier versions
    // read nodes until the bytes run out.
    if (version_ == kStreamVersion) {
      // A count beyond the nodes present reads the nodes present: the file ends between two
      // nodes, and every node read is whole.
      std::int64_t count = get<std::int32_t>(end);
      for (; count > 0 && pos_ < end; --count) {
        roots.emplace_back();
        node(roots.back(), end, 1);
      }
    } else {
      while (pos_ < end) {
        roots.emplace_back();
        node(roots.back(), end, 1);
      }
    }
  }

 private:
  [[noreturn]] static void fail(const char* message) { throw ReadFailure{message}; }

  // `n` bytes must lie before `limit` (and the file's end: else the file was cut short).
  void need(std::size_t n, std::size_t limit, const char* beyondLimit) const {
    // Comparing n with the bytes left, instead of adding it to pos_, keeps a huge length from
    // wrapping; the file end is checked first, so a cut file reports kTelReadError even when the
    // limit is passed too.
    if (n > bytes_.size() - pos_) fail(kTelReadError);
    if (n > limit - pos_) fail(beyondLimit);
  }

  // beyondLimit picks the message when only the enclosing chunk, not the file, is too short.
  template <class T>
  T get(std::size_t limit, const char* beyondLimit = kTelReadError) {
    need(sizeof(T), limit, beyondLimit);
    T value;
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  std::string_view take(std::size_t n, std::size_t limit) {
    need(n, limit, kTelReadError);
    std::string_view out = bytes_.substr(pos_, n);
    pos_ += n;
    return out;
  }

  // A chunk header; the end of its body, which must lie within `limit`.
  std::size_t chunk(std::size_t limit, std::int32_t& type, const char* beyondLimit) {
    type = get<std::int32_t>(limit, beyondLimit);
    auto size = get<std::int32_t>(limit, beyondLimit);
    // A negative size is rejected before the casts, so it never turns into a huge size_t.
    if (size < 0) fail(kTelDataAfterEnd);
    if (static_cast<std::size_t>(size) > bytes_.size() - pos_) fail(kTelReadError);
    if (static_cast<std::size_t>(size) > limit - pos_) fail(beyondLimit);
    return pos_ + static_cast<std::size_t>(size);
  }

  // The depth check runs before any byte of the node is read, so kTelMaxDepth bounds the recursion
  // through base.
  void node(TelItem& item, std::size_t limit, int depth) {
    if (depth > kTelMaxDepth) fail(kTelTooDeep);
    std::int32_t type = 0;
    const std::size_t end = chunk(limit, type, kTelDataAfterEnd);
    if (type != kNodeChunk) fail(kTelAnchorMissing);
    while (pos_ < end) {
      std::int32_t subType = 0;
      const std::size_t subEnd = chunk(end, subType, kTelDataAfterEnd);
      if (subType == kBaseChunk) {
        base(item, subEnd, depth);
      } else if (subType == kUserChunk && subEnd > pos_) {
        userData(item.data, subEnd);
      }
      pos_ = subEnd;  // whatever a sub-chunk left unread, and the unknown ones, passed over
    }
  }

  void base(TelItem& item, std::size_t end, int depth) {
    std::uint32_t children = get<std::uint32_t>(end, kTelDataAfterEnd);
    get<std::uint32_t>(end, kTelDataAfterEnd);  // node height
    std::uint16_t states;
    if (version_ == kStreamVersion) {
      states = get<std::uint16_t>(end, kTelDataAfterEnd);
    } else {
      // Earlier versions kept one byte; its bit 7 meant selected, and every node was visible.
      auto old = get<std::uint8_t>(end, kTelDataAfterEnd);
      // Example: an old byte 0xA0 gives 0xA0 | 0x80 | 0x100 = 0x1A0, so expanded (0x20, kept as it
      // stands) and selected.
      states = static_cast<std::uint16_t>(old | kVisible | ((old & 0x80) ? kSelected : 0));
    }
    get<std::uint8_t>(end, kTelDataAfterEnd);                                   // alignment
    get<std::uint8_t>(end, kTelDataAfterEnd);                                   // check state
    get<std::uint8_t>(end, kTelDataAfterEnd);                                   // check type
    if (version_ == kStreamVersion) get<std::uint32_t>(end, kTelDataAfterEnd);  // reserved
    item.expanded = states & kExpanded;
    item.selected = states & kSelected;
    // Each child is read as it comes: a count beyond the chunk's bytes runs out of them
    // instead of reserving nodes for it.
    for (std::uint32_t i = 0; i < children; ++i) {
      // Eight bytes are one chunk header; fewer left means the promised child cannot start.
      if (end - pos_ < 8) fail(kTelAnchorMissing);
      item.children.emplace_back();
      node(item.children.back(), end, depth + 1);
    }
  }

  std::int32_t length(std::size_t end) {
    auto n = get<std::int32_t>(end);
    if (n < 0) fail(kTelReadError);
    return n;
  }

  std::string name(std::size_t end) {
    switch (get<std::uint8_t>(end)) {
      // 8-bit text is decoded with the code page given to the reader.
      case kString: return ui::ansiToUtf8(take(get<std::uint8_t>(end), end), codePage_);
      case kLString:
        return ui::ansiToUtf8(take(static_cast<std::size_t>(length(end)), end), codePage_);
      case kWString: {
        auto units = static_cast<std::size_t>(length(end));
        // The unit count is checked against half the bytes left before doubling, so units * 2
        // cannot overflow.
        if (units > (end - pos_) / 2) fail(kTelReadError);
        return ui::utf16leToUtf8(take(units * 2, end));
      }
      case kUtf8String: {
        // Passed through the decoder, so that a bad byte becomes U+FFFD and not a name that
        // is no UTF-8.
        std::string_view raw = take(static_cast<std::size_t>(length(end)), end);
        std::string out;
        for (std::size_t i = 0; i < raw.size();) ui::appendUtf8(out, ui::nextCodePoint(raw, i));
        return out;
      }
      default: fail(kTelInvalidValue);
    }
  }

  // Accepts the tags of other numeric types too; doubles and wide integers are narrowed to float,
  // which may round them.
  float single(std::size_t end) {
    switch (get<std::uint8_t>(end)) {
      case kExtended: {
        std::string_view ext = take(10, end);
        return extendedToSingle(reinterpret_cast<const unsigned char*>(ext.data()));
      }
      case kDouble: return static_cast<float>(get<double>(end));
      case kInt64: return static_cast<float>(get<std::int64_t>(end));
      case kInt8: return get<std::int8_t>(end);
      case kInt16: return get<std::int16_t>(end);
      case kInt32: return static_cast<float>(get<std::int32_t>(end));
      default: fail(kTelInvalidValue);
    }
  }

  // Only the integer tags up to 32 bits pass; any other, kInt64 included, fails with
  // kTelInvalidValue.
  std::int32_t integer(std::size_t end) {
    switch (get<std::uint8_t>(end)) {
      case kInt8: return get<std::int8_t>(end);
      case kInt16: return get<std::int16_t>(end);
      case kInt32: return get<std::int32_t>(end);
      default: fail(kTelInvalidValue);
    }
  }

  // Reads in the writer's order: name, category flag, then for a point X, Y, Z, Angle and
  // Interior; a category keeps zero coordinates.
  void userData(TTelNodeData& d, std::size_t end) {
    d.Name = name(end);
    switch (get<std::uint8_t>(end)) {
      case kTrue: d.IsCategory = true; return;
      case kFalse: d.IsCategory = false; break;
      default: fail(kTelInvalidValue);
    }
    d.X = single(end);
    d.Y = single(end);
    d.Z = single(end);
    d.Angle = single(end);
    d.Interior = integer(end);
  }

  // A view only: the caller's bytes must outlive the Reader.
  std::string_view bytes_;
  unsigned codePage_;
  std::size_t pos_ = 0;
  std::uint16_t version_ = kStreamVersion;
};

}  // namespace

// The layout: a 64-bit significand with an explicit integer bit in the first 8 bytes, then 15
// exponent bits biased by 16383 with the sign on top. Example: 1.0f gives frexp 0.5 and e 1, so
// significand 0.5 * 2^64 = 0x8000000000000000 and exponent 16383.
void singleToExtended(float value, unsigned char out[10]) {
  std::uint64_t significand = 0;
  std::uint16_t exponent = 0;
  if (std::isnan(value)) {
    exponent = 0x7FFF;
    significand = 0xC000000000000000ull;
  } else if (std::isinf(value)) {
    exponent = 0x7FFF;
    significand = 0x8000000000000000ull;
  } else if (value != 0) {
    int e = 0;
    double m = std::frexp(std::fabs(static_cast<double>(value)), &e);  // [0.5, 1)
    // A Single's 24 bits fit the 64-bit significand exactly, its integer bit on top.
    significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
    exponent = static_cast<std::uint16_t>(e - 1 + 16383);
  }
  if (std::signbit(value)) exponent |= 0x8000;
  std::memcpy(out, &significand, 8);
  std::memcpy(out + 8, &exponent, 2);
}

float extendedToSingle(const unsigned char in[10]) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, in, 8);
  std::memcpy(&signAndExponent, in + 8, 2);
  const bool negative = signAndExponent & 0x8000;
  const int exponent = signAndExponent & 0x7FFF;
  float value;
  // The integer bit alone, or no bit, means infinity; any fraction bit makes a NaN.
  if (exponent == 0x7FFF) {
    value = (significand << 1) == 0 ? std::numeric_limits<float>::infinity()
                                    : std::numeric_limits<float>::quiet_NaN();
  } else {
    // A significand without its integer bit (a value another writer left unnormalised) is
    // shifted up first, so that its leading bit is where a Single's rounding counts from.
    const int shift = significand == 0 ? 0 : std::countl_zero(significand);
    // A zero significand keeps shift 0 and gives a top of 0, so the result is a signed zero
    // whatever the exponent.
    significand <<= shift;
    // The top 40 bits hold everything a Single can keep and round once more at most; the
    // rest only decides a tie, which the sticky bit keeps.
    std::uint64_t top = significand >> 24;
    if (significand & 0xFFFFFF) top |= 1;
    // The top's leading one sits at bit 39, hence the -39; 40 bits fit a double exactly, so the
    // only rounding is the cast to float. Example: 1.0 has significand 2^63, top 2^39, giving 2^39
    // * 2^-39 = 1.
    value = static_cast<float>(std::ldexp(static_cast<double>(top), exponent - shift - 16383 - 39));
  }
  return negative ? -value : value;
}

// Roots are moved out only after file() returns, so a failure leaves them empty and sets only the
// message.
TelReadResult readTreeFile(std::string_view bytes, unsigned codePage) {
  Reader reader(bytes, codePage);
  TelReadResult result;
  try {
    reader.file();
    result.roots = std::move(reader.roots);
  } catch (const ReadFailure& failure) {
    result.error = failure.message;
  }
  return result;
}

// Always writes the version-2 header and the top-level count; an empty tree gives the 12-byte
// header and a count of 0.
std::string writeTreeFile(const std::vector<TelItem>& roots) {
  Writer w;
  for (std::uint16_t unit : {kMagicOpen, std::uint16_t('V'), std::uint16_t('T'), kStreamVersion,
                             std::uint16_t(' '), kMagicClose})
    w.put<std::uint16_t>(unit);
  w.put<std::int32_t>(static_cast<std::int32_t>(roots.size()));
  for (const TelItem& item : roots) w.node(item);
  return w.out;
}

}  // namespace quarnel
