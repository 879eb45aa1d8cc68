// The hide button's two pictures: 16 x 16, drawn with their bottom-left pixel's colour left
// out. A pixel close to that colour but not equal stays and shows as a fringe around the
// button, so every pixel is either the transparent colour or clearly another.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct Bitmap {
  int width = 0, height = 0;
  std::string bytes;
  std::size_t pixelsAt = 0;

  // 24-bit rows, bottom row first, each padded to 4 bytes; (x, y) from the top left.
  std::uint32_t rgb(int x, int y) const {
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t at = pixelsAt + (height - 1 - y) * stride + x * 3;
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    return byte(2) << 16 | byte(1) << 8 | byte(0);
  }
};

template <class T>
T field(const std::string& bytes, std::size_t at) {
  T v{};
  for (std::size_t i = 0; i < sizeof v; ++i)
    v |= static_cast<T>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
  return v;
}

Bitmap load(const std::string& name) {
  std::ifstream in(std::string(QUARNEL_SOURCE_DIR) + "/src/resources/" + name, std::ios::binary);
  Bitmap b;
  b.bytes.assign(std::istreambuf_iterator<char>(in), {});
  b.pixelsAt = field<std::uint32_t>(b.bytes, 10);
  b.width = field<std::int32_t>(b.bytes, 18);
  b.height = field<std::int32_t>(b.bytes, 22);
  EXPECT_EQ(field<std::uint16_t>(b.bytes, 28), 24) << name;
  return b;
}

int distance(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return most;
}

TEST(HideButtonPictures, NoPixelIsNearlyTheTransparentColour) {
  for (const char* name : {"hide.bmp", "hide2.bmp"}) {
    const Bitmap b = load(name);
    ASSERT_EQ(b.width, 16) << name;
    ASSERT_EQ(b.height, 16) << name;
    const std::uint32_t key = b.rgb(0, 15);
    EXPECT_EQ(key, 0xFF00FFu) << name;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const std::uint32_t c = b.rgb(x, y);
        EXPECT_TRUE(c == key || distance(c, key) > 0x60)
            << name << " (" << x << ", " << y << ") " << std::hex << c;
      }
  }
}

}  // namespace
