/*
 * Encodes a plat::Image as a Windows bitmap file held in a std::string. encodeBmp writes the
 * headers and any masks or palette, zero-fills the pixel area, and has packRow pack each picture
 * row, last row first. packRow converts each pixel by format: monoIndex for 1 bit, vgaIndex
 * through an IndexMemo for 4 bits, cubeIndex for 8 bits, or direct channel packing above that. One
 * IndexMemo lives for a single encodeBmp call, so colours repeated across rows are matched against
 * the VGA palette only once.
 */
#include "dispatcher/image/bmpfile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quarnel {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0, kBiBitfields = 3;

// The cube's six levels per channel and the greys of the ramp between them.
constexpr int kCubeLevels = 6, kCubeStep = 51, kCubeSize = kCubeLevels * kCubeLevels * kCubeLevels;
// The ramp's 40 greys fill palette entries 216..255, after the 216 cube colours.
constexpr int kRampSize = 40;

// Spreads i = 1..40 over 0..255 without reaching either end: i = 1 gives 275 / 41 = 6, i = 16
// gives 100, i = 40 gives 249.
int rampValue(int i) { return (i * 255 + 20) / (kRampSize + 1); }  // i = 1..kRampSize

// Bitmap fields are little-endian, so the low byte goes first.
void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Squared RGB distance; the top byte of either colour is ignored.
int squareDistance(std::uint32_t a, std::uint32_t b) {
  const int dr = plat::redOf(a) - plat::redOf(b), dg = plat::greenOf(a) - plat::greenOf(b),
            db = plat::blueOf(a) - plat::blueOf(b);
  return dr * dr + dg * dg + db * db;
}

// Rows are padded to a multiple of 32 bits: width 3 at 24 bits needs 9 bytes, stored as 12; width
// 10 at 1 bit needs 2 bytes, stored as 4.
std::size_t strideOf(int width, int bits) {
  return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
}

// The palette index of colours met before: a screen repeats its colours, and the VGA
// search is the slowest step of all formats. One slot per hash of the colour, holding the
// colour and its index in the top byte.
class IndexMemo {
 public:
  std::uint8_t vga(std::uint32_t pixel) {
    pixel &= 0x00FFFFFF;
    // The 32-bit product shifted right by 16 leaves 16 bits, one of the 65536 slots. Two colours
    // may share a slot, and then the later one overwrites the earlier.
    std::uint32_t& slot = slots_[(pixel * 2654435761u) >> 16];
    // White's low 24 bits equal those of an empty slot, so emptiness is checked as well as the
    // colour.
    if ((slot & 0x00FFFFFF) != pixel || slot == kEmpty) slot = pixel | std::uint32_t{vgaIndex(pixel)} << 24;
    return static_cast<std::uint8_t>(slot >> 24);
  }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;  // no colour has this top byte and index
  std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(1 << 16, kEmpty);
};

// One file row from one picture row, for each format.
void packRow(const std::uint32_t* px, int width, BmpDepth depth, unsigned char* out, IndexMemo& memo) {
  // A zero or negative width writes nothing, leaving the row's zero fill.
  if (width <= 0) return;
  switch (depth) {
    // Bits are ORed into bytes already zero, with the leftmost pixel in the top bit; this relies
    // on encodeBmp's zero fill.
    case BmpDepth::Bits1:
      for (int x = 0; x < width; ++x)
        if (monoIndex(px[x])) out[x / 8] = static_cast<unsigned char>(out[x / 8] | (0x80 >> (x % 8)));
      break;
    case BmpDepth::Bits4:
      for (int x = 0; x < width; ++x) {
        const std::uint8_t index = memo.vga(px[x]);
        // Even x fills the high nibble and odd x the low nibble.
        out[x / 2] = static_cast<unsigned char>(out[x / 2] | (x % 2 ? index : index << 4));
      }
      break;
    case BmpDepth::Bits8:
      for (int x = 0; x < width; ++x) out[x] = cubeIndex(px[x]);
      break;
    case BmpDepth::Bits15:
    case BmpDepth::Bits16:
      for (int x = 0; x < width; ++x) {
        const unsigned r = plat::redOf(px[x]), g = plat::greenOf(px[x]), b = plat::blueOf(px[x]);
        // Each channel keeps its top bits: pure red is 0x7C00 in 5-5-5 and 0xF800 in 5-6-5, with
        // green keeping six bits in 5-6-5.
        const unsigned v = depth == BmpDepth::Bits15 ? (r >> 3) << 10 | (g >> 3) << 5 | b >> 3
                                                     : (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
        out[2 * x] = static_cast<unsigned char>(v);
        out[2 * x + 1] = static_cast<unsigned char>(v >> 8);
      }
      break;
    case BmpDepth::Bits24:
      for (int x = 0; x < width; ++x) {
        out[3 * x] = plat::blueOf(px[x]);
        out[3 * x + 1] = plat::greenOf(px[x]);
        out[3 * x + 2] = plat::redOf(px[x]);
      }
      break;
    case BmpDepth::Bits32:
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = px[x] & 0x00FFFFFF;
        std::memcpy(out + 4 * static_cast<std::size_t>(x), &p, 4);  // little-endian: B, G, R, 0
      }
      break;
  }
}

}  // namespace

BmpDepth bmpDepthFor(int shotQuality, int deviceBits) {
  static constexpr BmpDepth kByQuality[] = {BmpDepth::Bits1,  BmpDepth::Bits4,  BmpDepth::Bits8,
                                            BmpDepth::Bits15, BmpDepth::Bits16, BmpDepth::Bits24,
                                            BmpDepth::Bits32};
  // Quality 3, for example, picks Bits8 whatever the device is.
  if (shotQuality >= 1 && shotQuality <= 7) return kByQuality[shotQuality - 1];
  switch (deviceBits) {
    case 1: return BmpDepth::Bits1;
    case 4: return BmpDepth::Bits4;
    case 8: return BmpDepth::Bits8;
    case 15: return BmpDepth::Bits15;
    case 16: return BmpDepth::Bits16;
    case 24: return BmpDepth::Bits24;
    default: return BmpDepth::Bits32;
  }
}

int bitsPerPixel(BmpDepth depth) {
  switch (depth) {
    case BmpDepth::Bits1: return 1;
    case BmpDepth::Bits4: return 4;
    case BmpDepth::Bits8: return 8;
    case BmpDepth::Bits15:
    case BmpDepth::Bits16: return 16;
    case BmpDepth::Bits24: return 24;
    case BmpDepth::Bits32: return 32;
  }
  // Reached only by a value outside the enumerators.
  return 32;
}

const std::array<std::uint32_t, 16>& vgaPalette() {
  static constexpr std::array<std::uint32_t, 16> kVga = {
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  return kVga;
}

const std::array<std::uint32_t, 256>& cubePalette() {
  static const std::array<std::uint32_t, 256> kCube = [] {
    std::array<std::uint32_t, 256> p{};
    // Index i = 36r + 6g + b over levels 0..5, each level times 51; index 215 is white.
    for (int i = 0; i < kCubeSize; ++i)
      p[i] = plat::rgbPixel(static_cast<std::uint8_t>(i / 36 * kCubeStep),
                            static_cast<std::uint8_t>(i / 6 % 6 * kCubeStep),
                            static_cast<std::uint8_t>(i % 6 * kCubeStep));
    for (int i = 1; i <= kRampSize; ++i) {
      const auto v = static_cast<std::uint8_t>(rampValue(i));
      p[kCubeSize + i - 1] = plat::rgbPixel(v, v, v);
    }
    return p;
  }();
  return kCube;
}

std::uint8_t monoIndex(std::uint32_t pixel) {
  const int brightness = 299 * plat::redOf(pixel) + 587 * plat::greenOf(pixel) + 114 * plat::blueOf(pixel);
  // The weights add up to 1000, so the threshold is a weighted mean of 128: grey 128 maps to white
  // (1) and grey 127 to black (0).
  return brightness >= 128 * 1000 ? 1 : 0;
}

// The VGA colours take four levels per channel, so the distances of a channel to the four
// levels are worked out once and each colour's distance is three of them added.
std::uint8_t vgaIndex(std::uint32_t pixel) {
  static constexpr int kLevels[4] = {0x00, 0x80, 0xC0, 0xFF};
  struct Entry {
    std::uint8_t r, g, b;  // level numbers
  };
  static const std::array<Entry, 16> kEntries = [] {
    std::array<Entry, 16> entries{};
    auto level = [](int v) {
      // Every VGA entry's channels are among the four levels, so find always hits.
      return static_cast<std::uint8_t>(std::find(kLevels, kLevels + 4, v) - kLevels);
    };
    for (std::size_t i = 0; i < 16; ++i) {
      const std::uint32_t p = vgaPalette()[i];
      entries[i] = {level(plat::redOf(p)), level(plat::greenOf(p)), level(plat::blueOf(p))};
    }
    return entries;
  }();
  int dr[4], dg[4], db[4];
  for (int l = 0; l < 4; ++l) {
    const int r = plat::redOf(pixel) - kLevels[l], g = plat::greenOf(pixel) - kLevels[l],
              b = plat::blueOf(pixel) - kLevels[l];
    dr[l] = r * r, dg[l] = g * g, db[l] = b * b;
  }
  std::uint8_t best = 0;
  int bestDistance = dr[0] + dg[0] + db[0];
  for (std::uint8_t i = 1; i < 16; ++i) {
    const int d = dr[kEntries[i].r] + dg[kEntries[i].g] + db[kEntries[i].b];
    // Strict less-than keeps the lower index on a tie: for (0x40, 0, 0), black and 0x800000 are
    // both 4096 away, and black (0) wins.
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

// The nearest cube colour rounds each channel on its own; the nearest grey of the ramp is
// the one nearest the channels' mean. The closer of the two is the nearest of all 256.
std::uint8_t cubeIndex(std::uint32_t pixel) {
  const int r = plat::redOf(pixel), g = plat::greenOf(pixel), b = plat::blueOf(pixel);
  // Each channel rounds to the nearest multiple of 51, e.g. 200 gives (200 + 25) / 51 = 4, level
  // 204.
  const int cube = (r + kCubeStep / 2) / kCubeStep * 36 + (g + kCubeStep / 2) / kCubeStep * 6 +
                   (b + kCubeStep / 2) / kCubeStep;
  // The mean scaled to 0..41 and rounded: grey 100 gives 12682 / 765 = 16, and rampValue(16) is
  // exactly 100. The cube's 102 is 12 away, so entry 231 wins.
  const int ramp = ((r + g + b) * (kRampSize + 1) + 3 * 255 / 2) / (3 * 255);
  const auto& palette = cubePalette();
  int best = cube, bestDistance = squareDistance(pixel, palette[cube]);
  // The ramp's values are rounded, so the grey nearest the mean may be a neighbour.
  for (int i = ramp - 1; i <= ramp + 1; ++i) {
    if (i < 1 || i > kRampSize) continue;
    const int d = squareDistance(pixel, palette[kCubeSize + i - 1]);
    // A ramp grey replaces the cube colour only when strictly closer.
    if (d < bestDistance) best = kCubeSize + i - 1, bestDistance = d;
  }
  return static_cast<std::uint8_t>(best);
}

std::string encodeBmp(const plat::Image& image, BmpDepth depth) {
  const int bits = bitsPerPixel(depth);
  const std::size_t stride = strideOf(image.width, bits);
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.height);
  std::uint32_t colours = 0;
  if (depth == BmpDepth::Bits1) colours = 2;
  if (depth == BmpDepth::Bits4) colours = 16;
  if (depth == BmpDepth::Bits8) colours = 256;
  // Only Bits16 writes the 5-6-5 masks under BI_BITFIELDS; Bits15 is written as plain BI_RGB,
  // which reads 16-bit pixels as 5-5-5.
  const std::uint32_t masks = depth == BmpDepth::Bits16 ? 3 : 0;
  // Pixels start after the headers, masks and palette, e.g. 14 + 40 + 1024 = 1078 for 8 bits and
  // 66 for 16 bits.
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * (masks + colours);

  std::string out;
  out.reserve(offset + pixelBytes);
  out += "BM";
  put32(out, static_cast<std::uint32_t>(offset + pixelBytes));
  put32(out, 0);  // two reserved words
  put32(out, offset);

  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(image.width));
  put32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(bits));
  put32(out, masks ? kBiBitfields : kBiRgb);
  put32(out, static_cast<std::uint32_t>(pixelBytes));
  put32(out, 0);  // no resolution
  put32(out, 0);
  put32(out, colours);
  put32(out, 0);  // all colours important

  if (masks) {
    put32(out, 0xF800);
    put32(out, 0x07E0);
    put32(out, 0x001F);
  }
  auto putPalette = [&](const std::uint32_t* entries, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) put32(out, entries[i] & 0x00FFFFFF);  // B, G, R, 0
  };
  if (depth == BmpDepth::Bits1) {
    static constexpr std::uint32_t kMono[] = {0x000000, 0xFFFFFF};
    putPalette(kMono, 2);
  }
  if (depth == BmpDepth::Bits4) putPalette(vgaPalette().data(), 16);
  if (depth == BmpDepth::Bits8) putPalette(cubePalette().data(), 256);

  // The zero fill is what packRow's OR-packing of 1- and 4-bit rows starts from, and it also
  // leaves the row padding zero.
  out.resize(offset + pixelBytes, '\0');
  auto* rows = reinterpret_cast<unsigned char*>(out.data() + offset);
  IndexMemo memo;
  // A positive height means bottom-up, so file row 0 takes the picture's last row.
  for (int y = 0; y < image.height; ++y)
    packRow(image.row(image.height - 1 - y), image.width, depth,
            rows + stride * static_cast<std::size_t>(y), memo);
  return out;
}

}  // namespace quarnel
