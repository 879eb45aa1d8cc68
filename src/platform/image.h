// A picture of the program's own: width x height pixels of 32 bits, top row first. A pixel
// is 0x00RRGGBB, so in memory it lies as a 32-bit Windows bitmap holds it (blue, green, red,
// then an unused byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

struct Image {
  int width = 0, height = 0;
  // Bits per pixel of the device the picture was taken from (the screen's own format).
  int deviceBits = 32;
  std::vector<std::uint32_t> pixels;

  void resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  }
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  const std::uint32_t* row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
};

constexpr std::uint32_t rgbPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}
constexpr std::uint8_t redOf(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 16); }
constexpr std::uint8_t greenOf(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 8); }
constexpr std::uint8_t blueOf(std::uint32_t p) { return static_cast<std::uint8_t>(p); }

}  // namespace plat
