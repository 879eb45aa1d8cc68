// The screenshot's bitmap files, read back field by field as a viewer reads them: headers,
// masks, palettes, padded bottom-up rows and the colour each pixel takes in each format.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dispatcher/image/bmpfile.h"
#include "platform/image.h"

namespace {

using quarnel::BmpDepth;

// Reads a little-endian 32-bit value, as the headers store it. Each byte goes through uint8_t
// first so a char above 0x7F doesn't sign-extend, and the top byte is widened to uint32_t before
// the shift by 24, which would overflow an int. Bytes 36 00 00 00 give 54.
std::uint32_t u32(const std::string& f, std::size_t at) {
  return static_cast<std::uint8_t>(f[at]) | static_cast<std::uint8_t>(f[at + 1]) << 8 |
         static_cast<std::uint8_t>(f[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(f[at + 3])) << 24;
}
// Reads a little-endian 16-bit value the same way; bytes 01 7C give 0x7C01.
std::uint16_t u16(const std::string& f, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(f[at]) |
                                    static_cast<std::uint8_t>(f[at + 1]) << 8);
}
std::uint8_t u8(const std::string& f, std::size_t at) { return static_cast<std::uint8_t>(f[at]); }

// The headers of a file, as BITMAPFILEHEADER and BITMAPINFOHEADER lay them out.
struct Headers {
  // offBits is where the pixel data starts; colours is the header's used-colour count, which is 0
  // when the format has no palette.
  std::uint32_t fileSize, offBits, infoSize;
  std::int32_t width, height;
  std::uint16_t planes, bits;
  std::uint32_t compression, sizeImage, colours;
};

// Reads each field at its fixed byte offset in the 14-byte file header and the 40-byte info
// header. The checks use EXPECT, so a bad header is reported and the fields are still returned.
Headers headersOf(const std::string& f) {
  EXPECT_GE(f.size(), 54u);
  EXPECT_EQ(f.substr(0, 2), "BM");
  EXPECT_EQ(u32(f, 6), 0u);  // the reserved words
  // width, height, planes, bits, compression and sizeImage are read at 18, 22, 26, 28, 30 and 34,
  // and the colour count at 46.
  return Headers{u32(f, 2),  u32(f, 10), u32(f, 14), static_cast<std::int32_t>(u32(f, 18)),
                 static_cast<std::int32_t>(u32(f, 22)), u16(f, 26), u16(f, 28), u32(f, 30),
                 u32(f, 34), u32(f, 46)};
}

// The simulated screen's picture: red 0x80, green the row, blue the column.
plat::Image syntheticPicture(int width, int height) {
  // Pixels are stored row by row, top row first, at y * width + x. Blue is x and green is y, cut
  // to 8 bits, so below 256 in each direction every pixel gives its own position.
  plat::Image image;
  image.resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels[static_cast<std::size_t>(y * width + x)] =
          plat::rgbPixel(0x80, static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x));
  return image;
}

// Builds a picture one row high, with as many columns as there are pixels.
plat::Image pictureOf(const std::vector<std::uint32_t>& pixels) {
  plat::Image image;
  image.resize(static_cast<int>(pixels.size()), 1);
  image.pixels = pixels;
  return image;
}

TEST(BmpFile, TwentyFourAndThirtyTwoBitsHoldThePictureExactly) {
  // 37 pixels a row: 111 bytes at 24 bits, padded to 112.
  const plat::Image picture = syntheticPicture(37, 5);
  struct Case {
    BmpDepth depth;
    int bits;
    std::uint32_t stride;
  };
  // The stride is the row length rounded up to 4 bytes: 37 * 3 = 111 rounds up to 112, and 37 * 4
  // = 148 is already a multiple of 4.
  for (const Case c : {Case{BmpDepth::Bits24, 24, 112}, Case{BmpDepth::Bits32, 32, 148}}) {
    SCOPED_TRACE(c.bits);
    const std::string f = quarnel::encodeBmp(picture, c.depth);
    const Headers h = headersOf(f);
    // At 24 bits: 54 + 112 * 5 = 614 bytes.
    EXPECT_EQ(h.fileSize, 54 + c.stride * 5);
    EXPECT_EQ(f.size(), h.fileSize);
    EXPECT_EQ(h.offBits, 54u);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.width, 37);
    EXPECT_EQ(h.height, 5);  // positive: the last row comes first
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bits, c.bits);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.sizeImage, c.stride * 5);
    EXPECT_EQ(h.colours, 0u);
    for (int fileRow = 0; fileRow < 5; ++fileRow) {
      // Rows are stored bottom-up, so the file's first row is picture row 4.
      const int y = 4 - fileRow;
      const std::size_t row = 54 + c.stride * static_cast<std::size_t>(fileRow);
      for (int x = 0; x < 37; ++x) {
        // Each pixel is stored as blue, green, red, plus a fourth byte at 32 bits; x = 2 at 24
        // bits starts at byte 6 of the row.
        const std::size_t at = row + static_cast<std::size_t>(x * c.bits / 8);
        ASSERT_EQ(u8(f, at), x) << "blue at " << x << "," << y;
        ASSERT_EQ(u8(f, at + 1), y) << "green at " << x << "," << y;
        ASSERT_EQ(u8(f, at + 2), 0x80) << "red at " << x << "," << y;
        if (c.bits == 32) {
          ASSERT_EQ(u8(f, at + 3), 0);
        }
      }
      // Only the bytes between the pixels and the stride are padding: at 24 bits that is the
      // single byte 111, and at 32 bits there is none.
      for (std::size_t pad = row + 37 * c.bits / 8; pad < row + c.stride; ++pad)
        ASSERT_EQ(u8(f, pad), 0) << "padding of row " << fileRow;
    }
  }
}

// Every format of shotQuality 1..7 at a width that needs padding in each.
TEST(BmpFile, EachFormatHasItsDepthMasksPaletteAndRowLength) {
  struct Case {
    int quality;
    int bits;
    std::uint32_t compression, colours, masks, stride;
  };
  // Each stride is rounded up to 4 bytes: 37 bits fill 5 bytes and round to 8, 148 bits fill 19
  // bytes and round to 20, and 37 bytes round to 40. Quality 5 is the only format with compression
  // 3 and three mask words.
  const Case cases[] = {
      // 37 pixels: 37 bits, 148 bits, 37 bytes, 74 bytes, 111 bytes, 148 bytes
      {1, 1, 0, 2, 0, 8},     {2, 4, 0, 16, 0, 20},  {3, 8, 0, 256, 0, 40},
      {4, 16, 0, 0, 0, 76},   {5, 16, 3, 0, 3, 76},  {6, 24, 0, 0, 0, 112},
      {7, 32, 0, 0, 0, 148},
  };
  const plat::Image picture = syntheticPicture(37, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    const std::string f = quarnel::encodeBmp(picture, quarnel::bmpDepthFor(c.quality, 32));
    const Headers h = headersOf(f);
    // Masks and palette entries take 4 bytes each after the headers: at 8 bits 54 + 1024 = 1078,
    // and at quality 5 54 + 12 = 66.
    const std::uint32_t offset = 54 + 4 * (c.masks + c.colours);
    EXPECT_EQ(h.bits, c.bits);
    EXPECT_EQ(h.compression, c.compression);
    EXPECT_EQ(h.colours, c.colours);
    EXPECT_EQ(h.offBits, offset);
    EXPECT_EQ(h.width, 37);
    EXPECT_EQ(h.height, 3);
    EXPECT_EQ(h.sizeImage, c.stride * 3);
    EXPECT_EQ(h.fileSize, offset + c.stride * 3);
    EXPECT_EQ(f.size(), h.fileSize);
    if (c.masks) {
      // The masks are 5-6-5: red in the top five bits, green in the middle six, blue in the low
      // five.
      EXPECT_EQ(u32(f, 54), 0xF800u);
      EXPECT_EQ(u32(f, 58), 0x07E0u);
      EXPECT_EQ(u32(f, 62), 0x001Fu);
    }
  }
}

TEST(BmpFile, QualityOutsideOneToSevenKeepsTheDevicesFormat) {
  struct Case {
    int quality, deviceBits;
    int bits;
  };
  // Outside 1..7 the device's depth is kept, a 15-bit device gets a 16-bit file, and a depth no
  // bitmap holds (0, 12) becomes 32.
  const Case cases[] = {
      {1, 32, 1},  {2, 32, 4},  {3, 32, 8},  {4, 32, 16}, {5, 32, 16}, {6, 32, 24}, {7, 32, 32},
      {7, 8, 32},  {1, 24, 1},  // inside 1..7 the device does not count
      {0, 32, 32}, {8, 32, 32}, {90, 32, 32}, {-1, 32, 32},
      {0, 24, 24}, {0, 16, 16}, {0, 15, 16}, {0, 8, 8}, {0, 4, 4}, {0, 1, 1},
      {0, 0, 32},  {0, 12, 32},  // a depth no bitmap file holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quality) + " on " + std::to_string(c.deviceBits));
    EXPECT_EQ(quarnel::bitsPerPixel(quarnel::bmpDepthFor(c.quality, c.deviceBits)), c.bits);
  }
  // The 15 and 16 bits of a device differ in their masks.
  EXPECT_EQ(quarnel::bmpDepthFor(0, 15), BmpDepth::Bits15);
  EXPECT_EQ(quarnel::bmpDepthFor(0, 16), BmpDepth::Bits16);
  // Quality 4 is 5-5-5 even on a 16-bit device; only quality 5 gives the 5-6-5 format with masks.
  EXPECT_EQ(quarnel::bmpDepthFor(4, 16), BmpDepth::Bits15);
}

// The colours in the files, from known pixels: the palette entry each one points at.
std::uint32_t paletteEntry(const std::string& f, std::uint32_t index) {
  // The palette starts right after the 54 header bytes. An entry's bytes are blue, green, red, 0,
  // so it reads back as 0x00RRGGBB.
  return u32(f, 54 + 4 * index);
}
std::uint32_t indexAt(const std::string& f, int bits, int x) {
  // Reads from the first stored row, which in a one-row picture is the whole picture.
  const std::uint8_t byte = u8(f, headersOf(f).offBits + static_cast<std::size_t>(x * bits / 8));
  if (bits == 8) return byte;
  // At 4 bits an even x is the high nibble. At 1 bit the leftmost pixel is the top bit: x = 9 is
  // bit 6 of byte 1.
  if (bits == 4) return x % 2 ? byte & 0x0F : byte >> 4;
  return (byte >> (7 - x % 8)) & 1;
}

TEST(BmpFile, OneBitIsBlackAndWhiteByBrightness) {
  // 0x808080 has brightness 128 and turns white, 0x7F7F7F has 127 and turns black, so the cut lies
  // between them.
  const std::vector<std::uint32_t> pixels = {0x000000, 0xFFFFFF, 0x808080, 0x7F7F7F,
                                             0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00C000};
  // Brightness 0.299 R + 0.587 G + 0.114 B against the middle: red 76, green 150, blue 29,
  // yellow 226, green 0xC0 113.
  const std::vector<std::uint32_t> expected = {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000,
                                               0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000};
  const std::string f = quarnel::encodeBmp(pictureOf(pixels), BmpDepth::Bits1);
  EXPECT_EQ(paletteEntry(f, 0), 0x000000u);
  EXPECT_EQ(paletteEntry(f, 1), 0xFFFFFFu);
  for (std::size_t x = 0; x < pixels.size(); ++x)
    EXPECT_EQ(paletteEntry(f, indexAt(f, 1, static_cast<int>(x))), expected[x]) << x;
}

TEST(BmpFile, FourBitsUseTheVgaColours) {
  const std::uint32_t vga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // Each palette colour maps onto itself; others onto their nearest.
  std::vector<std::uint32_t> pixels(vga, vga + 16);
  std::vector<std::uint32_t> expected(vga, vga + 16);
  // Each pixel's nearest entry: 0x989898 is 24 a channel from 0x808080 and 40 from 0xC0C0C0, while
  // 0xB0B0B0 is 16 from 0xC0C0C0 and 48 from 0x808080.
  const std::pair<std::uint32_t, std::uint32_t> near[] = {
      {0x101010, 0x000000}, {0xF0F0F0, 0xFFFFFF}, {0x989898, 0x808080}, {0xB0B0B0, 0xC0C0C0},
      {0xE01010, 0xFF0000}, {0x700000, 0x800000}, {0x20E0E0, 0x00FFFF}, {0x706000, 0x808000}};
  for (auto [pixel, nearest] : near) pixels.push_back(pixel), expected.push_back(nearest);
  const std::string f = quarnel::encodeBmp(pictureOf(pixels), BmpDepth::Bits4);
  for (std::uint32_t i = 0; i < 16; ++i) EXPECT_EQ(paletteEntry(f, i), vga[i]) << i;
  for (std::size_t x = 0; x < pixels.size(); ++x)
    EXPECT_EQ(paletteEntry(f, indexAt(f, 4, static_cast<int>(x))), expected[x]) << x;
}

TEST(BmpFile, EightBitsUseACubeAndAGreyRamp) {
  // A single black pixel is enough, since the palette doesn't depend on the picture.
  const std::string f = quarnel::encodeBmp(pictureOf({0}), BmpDepth::Bits8);
  std::vector<std::uint32_t> palette;
  for (std::uint32_t i = 0; i < 256; ++i) palette.push_back(paletteEntry(f, i));
  // The cube: red slowest, blue fastest, six levels 51 apart.
  for (int i = 0; i < 216; ++i)
    ASSERT_EQ(palette[i], plat::rgbPixel(static_cast<std::uint8_t>(i / 36 * 51),
                                         static_cast<std::uint8_t>(i / 6 % 6 * 51),
                                         static_cast<std::uint8_t>(i % 6 * 51)))
        << i;
  // 40 greys, rising, none of them a grey of the cube.
  for (int i = 216; i < 256; ++i) {
    const std::uint32_t p = palette[i];
    ASSERT_EQ(plat::redOf(p), plat::greenOf(p)) << i;
    ASSERT_EQ(plat::redOf(p), plat::blueOf(p)) << i;
    // A grey that is a multiple of 51 is already in the cube, so the ramp skips those levels.
    ASSERT_NE(plat::redOf(p) % 51, 0) << i;
    if (i > 216) {
      ASSERT_GT(plat::redOf(p), plat::redOf(palette[i - 1])) << i;
    }
  }
  // Every pixel takes a palette colour at the least distance (the first of equals).
  auto distance = [](std::uint32_t a, std::uint32_t b) {
    const int dr = plat::redOf(a) - plat::redOf(b), dg = plat::greenOf(a) - plat::greenOf(b),
              db = plat::blueOf(a) - plat::blueOf(b);
    return dr * dr + dg * dg + db * db;
  };
  std::vector<std::uint32_t> pixels;
  // A grid of 18 reds, 16 greens and 20 blues (5760 colours), then all 256 greys, which covers the
  // ties between cube greys and ramp greys.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 13)
        pixels.push_back(plat::rgbPixel(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                        static_cast<std::uint8_t>(b)));
  for (int v = 0; v < 256; ++v)
    pixels.push_back(plat::rgbPixel(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                                    static_cast<std::uint8_t>(v)));
  const std::string image = quarnel::encodeBmp(pictureOf(pixels), BmpDepth::Bits8);
  for (std::size_t x = 0; x < pixels.size(); ++x) {
    std::uint32_t best = 0;
    // The strict < keeps the lowest index among equal distances, which is the rule the encoder
    // must follow.
    for (std::uint32_t i = 1; i < 256; ++i)
      if (distance(pixels[x], palette[i]) < distance(pixels[x], palette[best])) best = i;
    ASSERT_EQ(indexAt(image, 8, static_cast<int>(x)), best) << std::hex << pixels[x];
  }
}

TEST(BmpFile, FifteenAndSixteenBitsKeepTheHighBitsOfEachChannel) {
  const std::vector<std::uint32_t> pixels = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456};
  // 5-5-5: 0x12>>3=2, 0x34>>3=6, 0x56>>3=10; 5-6-5: green 0x34>>2=13.
  const std::uint16_t fifteen[] = {0x7FFF, 0x7C00, 0x03E0, 0x001F, 2 << 10 | 6 << 5 | 10};
  const std::uint16_t sixteen[] = {0xFFFF, 0xF800, 0x07E0, 0x001F, 2 << 11 | 13 << 5 | 10};
  // Without masks the 15-bit pixels start at 54. The 16-bit file has three mask words first, so
  // its pixels start at 66.
  const std::string f15 = quarnel::encodeBmp(pictureOf(pixels), BmpDepth::Bits15);
  const std::string f16 = quarnel::encodeBmp(pictureOf(pixels), BmpDepth::Bits16);
  for (std::size_t x = 0; x < pixels.size(); ++x) {
    EXPECT_EQ(u16(f15, 54 + 2 * x), fifteen[x]) << x;
    EXPECT_EQ(u16(f16, 66 + 2 * x), sixteen[x]) << x;
  }
}

TEST(BmpFile, PixelsAreWrittenBottomRowFirstInEveryFormat) {
  // A white top row over a black bottom row: the file's first row is the black one.
  plat::Image image;
  image.resize(3, 2);
  // Only the three top-row pixels are set to white; the bottom row keeps what resize left.
  for (int x = 0; x < 3; ++x) image.pixels[x] = 0xFFFFFF;
  for (int q = 1; q <= 7; ++q) {
    SCOPED_TRACE(q);
    const std::string f = quarnel::encodeBmp(image, quarnel::bmpDepthFor(q, 32));
    const Headers h = headersOf(f);
    // The picture has two rows, so the stride is half of sizeImage.
    const std::size_t stride = h.sizeImage / 2;
    // In every format the black row comes out as zero bytes: palette index 0 is black at 1, 4 and
    // 8 bits, and black is zero in direct colour. The padding is zero too.
    for (std::size_t i = 0; i < stride; ++i) ASSERT_EQ(u8(f, h.offBits + i), 0) << i;
    // The second stored row is the white one, so its first byte isn't zero.
    EXPECT_NE(u8(f, h.offBits + stride), 0);
  }
}

}  // namespace
