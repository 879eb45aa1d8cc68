// The teleporter's list file: the golden example both ways, the encodings of names, numbers
// and node states, a round trip that keeps everything, the older versions, and a reader that
// fails with its message on every kind of damaged file.
#include "tools/teleporter/telfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace quarnel {
namespace {

std::string hex(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == '\n') continue;
    out += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
    ++i;
  }
  return out;
}

// The example list: a collapsed category A holding the point B at 1, 2, 3, angle 0,
// interior 0; 152 bytes, transcribed row by row.
const std::string kGolden =
    hex("45 20 56 00 54 00 02 00 20 00 46 20"                 // magic, version 2
        "01 00 00 00"                                         // one top-level node
        "01 00 00 00 80 00 00 00"                             // node chunk of A, 128 bytes
        "02 00 00 00 6C 00 00 00"                             // base chunk of A, 108 bytes
        "01 00 00 00 12 00 00 00 C1 00 32 00 00 00 00 00 00"  // 1 child, 18, 0xC1, 50, 0, 0, 0
        "01 00 00 00 53 00 00 00"                             // node chunk of B, 83 bytes
        "02 00 00 00 11 00 00 00"                             // base chunk of B, 17 bytes
        "00 00 00 00 12 00 00 00 81 00 32 00 00 00 00 00 00"  // no children, 18, 0x81, ...
        "04 00 00 00 32 00 00 00"                             // user data of B, 50 bytes
        "06 01 42"                                            // name B
        "08"                                                  // a point
        "05 00 00 00 00 00 00 00 80 FF 3F"                    // X 1.0
        "05 00 00 00 00 00 00 00 80 00 40"                    // Y 2.0
        "05 00 00 00 00 00 00 00 C0 00 40"                    // Z 3.0
        "05 00 00 00 00 00 00 00 00 00 00"                    // Angle 0.0
        "02 00"                                               // Interior 0
        "04 00 00 00 04 00 00 00"                             // user data of A, 4 bytes
        "06 01 41 09");                                       // name A, a category

TelItem point(std::string name, float x, float y, float z, float angle, std::int32_t interior) {
  TelItem item;
  item.data = {false, std::move(name), x, y, z, angle, interior};
  return item;
}

TelItem category(std::string name, std::vector<TelItem> children, bool expanded = false) {
  TelItem item;
  item.data.IsCategory = true;
  item.data.Name = std::move(name);
  item.children = std::move(children);
  item.expanded = expanded;
  return item;
}

std::uint32_t bitsOf(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

// Same tree: order, names, kinds, positions bit for bit, interiors and node states.
void expectSameItems(const std::vector<TelItem>& a, const std::vector<TelItem>& b,
                     const std::string& where = "") {
  ASSERT_EQ(a.size(), b.size()) << where;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const TTelNodeData &x = a[i].data, &y = b[i].data;
    std::string at = where + "/" + x.Name;
    EXPECT_EQ(x.IsCategory, y.IsCategory) << at;
    EXPECT_EQ(x.Name, y.Name) << at;
    EXPECT_EQ(bitsOf(x.X), bitsOf(y.X)) << at;
    EXPECT_EQ(bitsOf(x.Y), bitsOf(y.Y)) << at;
    EXPECT_EQ(bitsOf(x.Z), bitsOf(y.Z)) << at;
    EXPECT_EQ(bitsOf(x.Angle), bitsOf(y.Angle)) << at;
    EXPECT_EQ(x.Interior, y.Interior) << at;
    EXPECT_EQ(a[i].expanded, b[i].expanded) << at;
    EXPECT_EQ(a[i].selected, b[i].selected) << at;
    expectSameItems(a[i].children, b[i].children, at);
  }
}

TelReadResult read(const std::string& bytes) { return readTreeFile(bytes, 1251); }

// The user-data bytes of a lone top-level node as the writer puts them.
std::string userData(const TelItem& item) {
  std::string file = writeTreeFile({item});
  // magic 12, count 4, node header 8, base header 8, base body 17, user header 8
  return file.substr(12 + 4 + 8 + 8 + 17 + 8);
}

TEST(TelFile, WritesTheExampleByteForByte) {
  std::string written = writeTreeFile({category("A", {point("B", 1, 2, 3, 0, 0)})});
  EXPECT_EQ(written.size(), 152u);
  EXPECT_EQ(written, kGolden);
}

TEST(TelFile, ReadsTheExample) {
  TelReadResult r = read(kGolden);
  ASSERT_FALSE(r.error) << *r.error;
  expectSameItems(r.roots, {category("A", {point("B", 1, 2, 3, 0, 0)})});
}

TEST(TelFile, ExpandedAndSelectedNodesCarryTheirStateBits) {
  TelItem b = point("B", 1, 2, 3, 0, 0);
  b.selected = true;
  std::string written = writeTreeFile({category("A", {b}, /*expanded=*/true)});
  EXPECT_EQ(static_cast<unsigned char>(written[0x28]), 0xE1);  // A: expanded too
  EXPECT_EQ(static_cast<unsigned char>(written[0x49]), 0x81);  // B: selected, bit 8
  EXPECT_EQ(static_cast<unsigned char>(written[0x4A]), 0x01);
  expectSameItems(read(written).roots, {category("A", {b}, true)});
}

TEST(TelFile, ANamesEncodingFollowsItsUtf8Length) {
  struct Case {
    std::string name;
    std::string expected;  // the name's bytes in the user data
  } cases[] = {
      {"Grove", hex("06 05") + "Grove"},
      {std::string(255, 'a'), hex("06 FF") + std::string(255, 'a')},
      {std::string(256, 'a'), hex("0C 00 01 00 00") + std::string(256, 'a')},
      {"", hex("12 00 00 00 00")},
      {"Дом", hex("12 03 00 00 00 14 04 3E 04 3C 04")},         // exactly twice as long
      {"Дом 1", hex("14 08 00 00 00") + "Дом 1"},               // shorter than twice
      {"€", hex("12 01 00 00 00 AC 20")},                       // three bytes, one unit
      {"\xF0\x9F\x98\x80", hex("12 02 00 00 00 3D D8 00 DE")},  // a surrogate pair
      {"Café", hex("14 05 00 00 00") + "Café"},
  };
  for (const Case& c : cases) {
    TelItem cat = category(c.name, {});
    EXPECT_EQ(userData(cat), c.expected + hex("09")) << c.name;
    expectSameItems(read(writeTreeFile({cat})).roots, {cat});
  }
}

TEST(TelFile, APointsInteriorTakesTheSmallestIntegerTag) {
  struct Case {
    std::int32_t interior;
    std::string bytes;
  } cases[] = {
      {0, hex("02 00")},
      {127, hex("02 7F")},
      {-128, hex("02 80")},
      {128, hex("03 80 00")},
      {-129, hex("03 7F FF")},
      {32767, hex("03 FF 7F")},
      {-32768, hex("03 00 80")},
      {32768, hex("04 00 80 00 00")},
      {-32769, hex("04 FF 7F FF FF")},
      {std::numeric_limits<std::int32_t>::max(), hex("04 FF FF FF 7F")},
      {std::numeric_limits<std::int32_t>::min(), hex("04 00 00 00 80")},
  };
  for (const Case& c : cases) {
    TelItem p = point("P", 0, 0, 0, 0, c.interior);
    std::string data = userData(p);
    // name "P" (3 bytes), flag, four floats of 11 bytes, then the interior
    ASSERT_EQ(data.size(), 3 + 1 + 44 + c.bytes.size()) << c.interior;
    EXPECT_EQ(data.substr(48), c.bytes) << c.interior;
    EXPECT_EQ(read(writeTreeFile({p})).roots.at(0).data.Interior, c.interior);
  }
}

TEST(TelFile, APointNamedGroveMakesANinetyFiveByteNodeChunk) {
  std::string file = writeTreeFile({point("Grove", 2495.2f, -1668.5f, 13.3f, 90, 0)});
  auto dword = [&](std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, file.data() + at, 4);
    return v;
  };
  EXPECT_EQ(dword(0x14), 95 - 8);  // node chunk
  EXPECT_EQ(dword(0x1C), 17);      // base chunk
  EXPECT_EQ(dword(0x35), 54);      // user data
  EXPECT_EQ(file.size(), 16u + 95u);
}

TEST(TelFile, SinglesTravelAsExactExtendedValues) {
  struct Case {
    float value;
    std::string bytes;
  } cases[] = {
      {1.0f, hex("00 00 00 00 00 00 00 80 FF 3F")},
      {2.0f, hex("00 00 00 00 00 00 00 80 00 40")},
      {3.0f, hex("00 00 00 00 00 00 00 C0 00 40")},
      {0.0f, hex("00 00 00 00 00 00 00 00 00 00")},
      {-0.0f, hex("00 00 00 00 00 00 00 00 00 80")},
      {-1.5f, hex("00 00 00 00 00 00 00 C0 FF BF")},
      {0.1f, hex("00 00 00 00 00 CD CC CC FB 3F")},
      {std::numeric_limits<float>::infinity(), hex("00 00 00 00 00 00 00 80 FF 7F")},
  };
  for (const Case& c : cases) {
    unsigned char out[10];
    singleToExtended(c.value, out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 10), c.bytes) << c.value;
    EXPECT_EQ(bitsOf(extendedToSingle(out)), bitsOf(c.value)) << c.value;
  }
  // The extremes of a Single survive too.
  for (float f : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                  std::numeric_limits<float>::denorm_min(), -2495.19995117188f}) {
    unsigned char out[10];
    singleToExtended(f, out);
    EXPECT_EQ(bitsOf(extendedToSingle(out)), bitsOf(f)) << f;
  }
}

// Another writer may leave the integer bit clear: the value is still the significand times
// the power, rounded once to the nearest Single.
TEST(TelFile, AnUnnormalisedExtendedValueRoundsFromItsLeadingBit) {
  struct Case {
    std::string bytes;
    float value;
  } cases[] = {
      {hex("00 00 00 00 00 00 00 40 00 40"), 1.0f},  // 0.5 * 2^1
      {hex("00 00 00 00 00 00 80 01 FF 3F"), 0x3p-8f},  // far below its integer bit
      // More bits than a Single keeps, the leading one at bit 46.
      {hex("6C B4 27 00 C0 60 00 00 00 40"), static_cast<float>(0x60C00027B46Cp-62L)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bitsOf(extendedToSingle(reinterpret_cast<const unsigned char*>(c.bytes.data()))),
              bitsOf(c.value))
        << c.value;
}

TEST(TelFile, ARoundTripKeepsTheWholeTree) {
  TelItem inner = category("Внутри", {point("", -0.0f, 1e-7f, 3.40282e38f, 359.999f, 123456),
                                      category("Empty", {}, /*expanded=*/true)});
  TelItem selected = point("Selected", 1, 2, 3, 4, 5);
  selected.selected = true;
  std::vector<TelItem> roots = {
      category("Los Santos",
               {point("Grove Street", 2495.2f, -1668.5f, 13.34f, 90, 0),
                point("Дом", 0.1f, -0.1f, 1000.5f, 0, 3), inner, selected},
               /*expanded=*/true),
      category("Смешанный mix", {}),
      point("Mixed Дом 1", -2722, 217, 5, 270, -32769),
      point(std::string(300, 'x'), 1, 1, 1, 1, 2147483647),
  };
  std::string written = writeTreeFile(roots);
  TelReadResult r = read(written);
  ASSERT_FALSE(r.error) << *r.error;
  expectSameItems(r.roots, roots);
  EXPECT_EQ(writeTreeFile(r.roots), written);
}

TEST(TelFile, AnEmptyListIsTheMagicAndAZeroCount) {
  EXPECT_EQ(writeTreeFile({}), kGolden.substr(0, 12) + hex("00 00 00 00"));
  TelReadResult r = read(writeTreeFile({}));
  EXPECT_FALSE(r.error);
  EXPECT_TRUE(r.roots.empty());
}

// --- Older and foreign forms the reader takes ---------------------------------------------------

class Bytes {
 public:
  std::string out;
  Bytes& i32(std::int32_t v) { return raw(&v, 4); }
  Bytes& u8(std::uint8_t v) { return raw(&v, 1); }
  Bytes& text(std::string_view s) {
    out += s;
    return *this;
  }
  Bytes& raw(const void* p, std::size_t n) {
    out.append(static_cast<const char*>(p), n);
    return *this;
  }
};

std::string magic(std::uint16_t version) {
  std::string m = kGolden.substr(0, 12);
  m[6] = static_cast<char>(version);
  return m;
}

// A node chunk of a version 0 or 1 file: the 12-byte base body with a one-byte state.
std::string oldNode(std::uint8_t state, const std::string& user, const std::string& kids = "",
                    std::uint32_t childCount = 0) {
  Bytes base;
  base.raw(&childCount, 4).i32(18).u8(state).u8(50).u8(0).u8(0).text(kids);
  Bytes node;
  node.i32(2).i32(static_cast<std::int32_t>(base.out.size())).text(base.out);
  node.i32(4).i32(static_cast<std::int32_t>(user.size())).text(user);
  return Bytes().i32(1).i32(static_cast<std::int32_t>(node.out.size())).text(node.out).out;
}

TEST(TelFile, AVersionOneFileHasNoCountAndOneByteStates) {
  std::string b =
      oldNode(0x01, hex("06 01 42 08") + hex("15") + std::string("\0\0\0\0\0\0\xF8\x3F", 8) +
                        hex("13 02 00 00 00 00 00 00 00") + hex("02 FD") + hex("04 00 00 80 3F") +
                        hex("03 00 01"));
  // The Double 1.5, the Int64 2, the Int8 -3 and an Int32 as a float; the Int16 256.
  std::string a = oldNode(0x80, hex("06 01 41 09"));  // its bit 7: selected
  for (std::uint16_t version : {0, 1}) {
    TelReadResult r = read(magic(version) + a + b);
    ASSERT_FALSE(r.error) << *r.error;
    ASSERT_EQ(r.roots.size(), 2u);
    EXPECT_TRUE(r.roots[0].selected);
    EXPECT_TRUE(r.roots[0].data.IsCategory);
    EXPECT_FALSE(r.roots[1].selected);
    const TTelNodeData& d = r.roots[1].data;
    EXPECT_EQ(d.Name, "B");
    EXPECT_EQ(d.X, 1.5f);
    EXPECT_EQ(d.Y, 2.0f);
    EXPECT_EQ(d.Z, -3.0f);
    EXPECT_EQ(d.Angle, static_cast<float>(0x3F800000 + 0));  // the Int32's value, not its bits
    EXPECT_EQ(d.Interior, 256);
  }
}

TEST(TelFile, UnknownSubChunksAndUnreadUserBytesArePassedOver) {
  // A caption chunk (type 3) and a type 9 chunk beside the known ones; user data with a
  // spare byte after the values; an empty user-data chunk.
  std::string user = hex("06 01 43 09 FF");
  Bytes node;
  node.i32(3).i32(4).text("junk");
  node.i32(2).i32(17).i32(0).i32(18).text(hex("C1 00 32 00 00 00 00 00 00"));
  node.i32(9).i32(0);
  node.i32(4).i32(static_cast<std::int32_t>(user.size())).text(user);
  node.i32(4).i32(0);
  std::string file =
      magic(2) +
      Bytes().i32(1).i32(1).i32(static_cast<std::int32_t>(node.out.size())).text(node.out).out;
  TelReadResult r = read(file);
  ASSERT_FALSE(r.error) << *r.error;
  ASSERT_EQ(r.roots.size(), 1u);
  EXPECT_EQ(r.roots[0].data.Name, "C");
  EXPECT_TRUE(r.roots[0].data.IsCategory);
}

// A list of one node without children whose user-data chunk holds `user`.
std::string oneNodeWithUserData(const std::string& user) {
  // The magic and a count of one, then the node.
  return writeTreeFile({category("x", {})}).substr(0, 16) +
         Bytes()
             .i32(1)
             .i32(8 + 17 + 8 + static_cast<std::int32_t>(user.size()))
             .i32(2)
             .i32(17)
             .i32(0)
             .i32(18)
             .text(hex("81 00 32 00 00 00 00 00 00"))
             .i32(4)
             .i32(static_cast<std::int32_t>(user.size()))
             .text(user)
             .out;
}

// The same bytes name another place in another code page; the long form reads as the short.
TEST(TelFile, EightBitNamesReadInTheSystemCodePage) {
  struct Case {
    unsigned codePage;
    const char* user;
    const char* name;
  } cases[] = {
      {1251, "06 03 C4 EE EC 09", "Дом"},
      {1250, "06 04 A3 F3 64 9F 09", "Łódź"},
      {1250, "0C 04 00 00 00 A3 F3 64 9F 09", "Łódź"},
      {1252, "06 04 A3 F3 64 9F 09", "£ódŸ"},
  };
  for (const Case& c : cases) {
    TelReadResult r = readTreeFile(oneNodeWithUserData(hex(c.user)), c.codePage);
    ASSERT_FALSE(r.error) << *r.error;
    EXPECT_EQ(r.roots.at(0).data.Name, c.name) << c.codePage << ": " << c.user;
  }
}

// A UTF-8 name with bytes that start no character (F5: beyond U+10FFFF, C0: an overlong form,
// ED A0 80: a surrogate half) reads as one U+FFFD per such byte, and the list then writes and
// reads back to the same file.
TEST(TelFile, BadUtf8InANameReadsAsReplacementsAndComesBackTheSame) {
  std::string user = hex("14 0A 00 00 00 41 F5 88 88 88 C0 AF ED A0 80 09");
  const std::string file = oneNodeWithUserData(user);
  TelReadResult r = readTreeFile(file, 1252);
  ASSERT_FALSE(r.error) << *r.error;
  std::string expected = "A";
  for (int i = 0; i < 9; ++i) expected += "\uFFFD";
  EXPECT_EQ(r.roots.at(0).data.Name, expected);
  const std::string written = writeTreeFile(r.roots);
  TelReadResult again = readTreeFile(written, 1252);
  ASSERT_FALSE(again.error) << *again.error;
  EXPECT_EQ(writeTreeFile(again.roots), written);
}

// --- Damaged files -----------------------------------------------------------------------------

// The golden file with `n` bytes at `at` replaced.
std::string patched(std::size_t at, const std::string& bytes) {
  std::string f = kGolden;
  f.replace(at, bytes.size(), bytes);
  return f;
}

// The same with 16 spare bytes after the file, so that a chunk can end past its parent and
// still inside the file.
std::string padded(std::size_t at, const std::string& bytes) {
  return patched(at, bytes) + std::string(16, '\0');
}

TEST(TelFile, ADamagedFileFailsWithItsMessage) {
  const std::string deep = [] {
    // 1100 nested single-child nodes, built from the inside out.
    std::string node = Bytes()
                           .i32(1)
                           .i32(8 + 17)
                           .i32(2)
                           .i32(17)
                           .i32(0)
                           .i32(18)
                           .text(hex("81 00 32 00 00 00 00 00 00"))
                           .out;
    for (int i = 0; i < 1100; ++i) {
      Bytes base;
      base.i32(1).i32(18).text(hex("C1 00 32 00 00 00 00 00 00")).text(node);
      Bytes n;
      n.i32(2).i32(static_cast<std::int32_t>(base.out.size())).text(base.out);
      node = Bytes().i32(1).i32(static_cast<std::int32_t>(n.out.size())).text(n.out).out;
    }
    return magic(2) + Bytes().i32(1).out + node;
  }();
  struct Case {
    const char* what;
    std::string file;
    const char* message;
  } cases[] = {
      {"empty file", "", kTelNotEnoughData},
      {"eleven bytes", kGolden.substr(0, 11), kTelNotEnoughData},
      {"bad first unit", patched(0, hex("46")), kTelWrongFormat},
      {"bad V", patched(2, hex("57")), kTelWrongFormat},
      {"bad T", patched(4, hex("55")), kTelWrongFormat},
      {"bad last unit", patched(10, hex("47")), kTelWrongFormat},
      {"version 3", patched(6, hex("03")), kTelUnknownVersion},
      {"version 0x0102", patched(6, hex("02 01")), kTelUnknownVersion},
      {"node chunk of type 2", patched(0x10, hex("02")), kTelAnchorMissing},
      {"negative node size", patched(0x14, hex("FF FF FF FF")), kTelDataAfterEnd},
      {"node size past the file", patched(0x14, hex("81")), kTelReadError},
      {"base size past its node", padded(0x1C, hex("7C")), kTelDataAfterEnd},
      {"negative base size", patched(0x1C, hex("F0 FF FF FF")), kTelDataAfterEnd},
      {"child size past its base", patched(0x35, hex("54")), kTelDataAfterEnd},
      {"user data past its node", patched(0x56, hex("33")), kTelDataAfterEnd},
      {"negative user size", patched(0x56, hex("00 00 00 80")), kTelDataAfterEnd},
      {"base body past its chunk", patched(0x3D, hex("10")) /* 16 < 17 */, kTelDataAfterEnd},
      {"huge child count", patched(0x20, hex("FF FF FF 7F")), kTelAnchorMissing},
      {"two children, one chunk", patched(0x20, hex("02")), kTelAnchorMissing},
      {"name length past the chunk", patched(0x5B, hex("FF")), kTelReadError},
      {"unknown name tag", patched(0x5A, hex("07")), kTelInvalidValue},
      {"unknown flag tag", patched(0x5D, hex("0A")), kTelInvalidValue},
      {"unknown float tag", patched(0x5E, hex("10")), kTelInvalidValue},
      {"float tag for the interior", patched(0x8A, hex("05")), kTelInvalidValue},
      {"unknown interior tag", patched(0x8A, hex("13")), kTelInvalidValue},
      {"nesting past the limit", deep, kTelTooDeep},
  };
  for (const Case& c : cases) {
    TelReadResult r = read(c.file);
    ASSERT_TRUE(r.error) << c.what;
    EXPECT_EQ(*r.error, c.message) << c.what;
  }
}

TEST(TelFile, HugeStringLengthsFailWithoutReservingThem) {
  // A category whose name claims 2^31-1 bytes, UTF-8 and UTF-16 forms.
  for (std::string tag : {hex("0C"), hex("14"), hex("12")}) {
    TelReadResult r = read(oneNodeWithUserData(tag + hex("FF FF FF 7F") + "ab"));
    ASSERT_TRUE(r.error);
    EXPECT_EQ(*r.error, kTelReadError);
  }
}

// Every cut inside a node fails; a cut between nodes (here: after the count, before the one
// node) leaves a list of the nodes present.
TEST(TelFile, ACutFileFailsAtEveryLengthInsideANode) {
  for (std::size_t n = 0; n < kGolden.size(); ++n) {
    TelReadResult r = read(kGolden.substr(0, n));
    if (n == 16) {
      EXPECT_FALSE(r.error) << n;
      EXPECT_EQ(r.roots.size(), 0u);
      continue;
    }
    ASSERT_TRUE(r.error) << n;
    EXPECT_EQ(*r.error, n < 12 ? kTelNotEnoughData : kTelReadError) << n;
    EXPECT_EQ(r.roots.size(), 0u) << n;
  }
  EXPECT_FALSE(read(kGolden).error);
}

TEST(TelFile, ACountBeyondTheNodesPresentReadsTheNodesPresent) {
  const std::string two = writeTreeFile({point("First", 1, 1, 1, 0, 0), point("Second", 2, 2, 2, 0, 0)});
  for (const char* count : {"03 00 00 00", "FF FF FF 7F"}) {
    std::string file = two;
    file.replace(12, 4, hex(count));
    TelReadResult r = read(file);
    ASSERT_FALSE(r.error) << count << ": " << *r.error;
    ASSERT_EQ(r.roots.size(), 2u) << count;
    EXPECT_EQ(r.roots[1].data.Name, "Second");
    EXPECT_EQ(r.roots[1].data.X, 2.0f);
  }
}

// A node whose record did not read whole is never kept, nor is any node of a failed read.
TEST(TelFile, AFailedReadKeepsNoNode) {
  std::string two = writeTreeFile({point("First", 1, 1, 1, 0, 0), point("Second", 2, 2, 2, 0, 0)});
  two[two.size() - 2] = 0x13;  // the second point's interior tag
  TelReadResult r = read(two);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(*r.error, kTelInvalidValue);
  EXPECT_EQ(r.roots.size(), 0u);
}

TEST(TelFile, TrailingBytesAfterTheAnnouncedNodesAreIgnored) {
  TelReadResult r = read(kGolden + "trailing");
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.roots.size(), 1u);
}

}  // namespace
}  // namespace quarnel
