// The screenshot's JPEG files, decoded back with libjpeg: the picture's size, a small error at
// quality 90, baseline quantisation tables scaled as libjpeg scales the standard ones, and
// libjpeg's errors coming back as a message instead of ending the process.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dispatcher/image/jpegfile.h"
#include "jpeg_decode.h"
#include "platform/image.h"

namespace {

// A smooth picture, as most of a game screen is: a gradient in red and green, blue steady.
plat::Image gradient(int width, int height) {
  plat::Image image;
  image.resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels[static_cast<std::size_t>(y * width + x)] =
          plat::rgbPixel(static_cast<std::uint8_t>(x * 255 / (width - 1)),
                         static_cast<std::uint8_t>(y * 255 / (height - 1)), 0x60);
  return image;
}

TEST(JpegFile, DecodesToThePictureWithASmallErrorAtQuality90) {
  const plat::Image picture = gradient(321, 203);  // sizes that are no multiple of a block
  const quarnel::JpegFile jpeg = quarnel::encodeJpeg(picture, 90);
  ASSERT_EQ(jpeg.error, "");
  ASSERT_GT(jpeg.bytes.size(), 4u);
  EXPECT_EQ(jpeg.bytes.substr(0, 4), "\xFF\xD8\xFF\xE0");  // SOI, then the JFIF header
  EXPECT_EQ(jpeg.bytes.substr(jpeg.bytes.size() - 2), "\xFF\xD9");
  EXPECT_NE(jpeg.bytes.find("\xFF\xC0"), std::string::npos);  // a baseline frame
  const test::DecodedJpeg d = test::decodeJpeg(jpeg.bytes);
  ASSERT_TRUE(d.ok);
  EXPECT_FALSE(d.progressive);
  EXPECT_EQ(d.width, 321);
  EXPECT_EQ(d.height, 203);
  EXPECT_EQ(d.components, 3);
  EXPECT_LT(test::meanError(d, picture), 1.0);
}

TEST(JpegFile, ALowQualityIsSmallerAndCoarser) {
  const plat::Image picture = gradient(200, 100);
  const quarnel::JpegFile fine = quarnel::encodeJpeg(picture, 95);
  const quarnel::JpegFile coarse = quarnel::encodeJpeg(picture, 5);
  ASSERT_EQ(fine.error, "");
  ASSERT_EQ(coarse.error, "");
  EXPECT_LT(coarse.bytes.size(), fine.bytes.size());
}

// The standard tables of the JPEG standard's annex K, in natural order.
const int kLuma[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                       14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                       18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                       49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
const int kChroma[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                         24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                         99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                         99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// libjpeg's scaling: 5000 / q below 50, else 200 - 2q percent, rounded, held to 1..255.
int scaled(int standard, int quality) {
  const int percent = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  const int v = (standard * percent + 50) / 100;
  return v < 1 ? 1 : v > 255 ? 255 : v;
}

TEST(JpegFile, QuantisationTablesAreTheStandardOnesScaledByTheQuality) {
  struct Case {
    int stored, quality;  // the setting and the quality libjpeg is given
  };
  const Case cases[] = {{1, 1},   {10, 10},   {25, 25},  {49, 49},  {50, 50}, {75, 75},
                        {90, 90}, {100, 100}, {0, 1},    {-7, 1},   {101, 100},
                        {300, 100},  // as a byte 300 would be 44
                        {256, 100}};  // and 256 would be 0, which libjpeg refuses
  const plat::Image picture = gradient(16, 16);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(quarnel::jpegQuality(c.stored), c.quality);
    const quarnel::JpegFile jpeg = quarnel::encodeJpeg(picture, c.stored);
    ASSERT_EQ(jpeg.error, "");
    const test::DecodedJpeg d = test::decodeJpeg(jpeg.bytes);
    ASSERT_TRUE(d.ok);
    for (int i = 0; i < 64; ++i) {
      ASSERT_EQ(d.luma[i], scaled(kLuma[i], c.quality)) << "luminance " << i;
      ASSERT_EQ(d.chroma[i], scaled(kChroma[i], c.quality)) << "chrominance " << i;
    }
  }
}

// libjpeg's errors end the encoding with the library's own message and nothing else: no
// file, everything freed (the sanitizer build finds a leak), and the next picture encodes.
TEST(JpegFile, LibraryErrorsComeBackAsTheirMessage) {
  struct Case {
    const char* what;
    int width, height;
    std::size_t maxBytes;
    const char* message;
  };
  const Case cases[] = {
      {"no pixels", 0, 0, SIZE_MAX, "Empty JPEG image (DNL not supported)"},
      {"no rows", 40, 0, SIZE_MAX, "Empty JPEG image (DNL not supported)"},
      {"too wide", 65501, 1, SIZE_MAX, "Maximum supported image dimension is 65500 pixels"},
      {"no room at all", 64, 64, 0, "Output file write error --- out of disk space?"},
      {"room for the headers only", 64, 64, 300, "Output file write error --- out of disk space?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Image picture;
    picture.resize(c.width, c.height);
    const quarnel::JpegFile jpeg = quarnel::encodeJpeg(picture, 90, c.maxBytes);
    EXPECT_EQ(jpeg.error, c.message);
    EXPECT_TRUE(jpeg.bytes.empty());
    EXPECT_EQ(quarnel::encodeJpeg(gradient(8, 8), 90).error, "");
  }
}

TEST(JpegFile, AFileThatJustFitsIsWhole) {
  const plat::Image picture = gradient(300, 200);
  const quarnel::JpegFile whole = quarnel::encodeJpeg(picture, 90);
  ASSERT_EQ(whole.error, "");
  const quarnel::JpegFile fits = quarnel::encodeJpeg(picture, 90, whole.bytes.size());
  EXPECT_EQ(fits.error, "");
  EXPECT_EQ(fits.bytes, whole.bytes);
  const quarnel::JpegFile oneShort = quarnel::encodeJpeg(picture, 90, whole.bytes.size() - 1);
  EXPECT_EQ(oneShort.error, "Output file write error --- out of disk space?");
  EXPECT_TRUE(oneShort.bytes.empty());
}

}  // namespace
