// A picture as a standard Windows bitmap file in one of seven pixel formats: the file header,
// a BITMAPINFOHEADER, then (16 bits) the three colour masks or (1, 4, 8 bits) the palette,
// then the rows bottom-up, each padded to 4 bytes.
//
//   std::string file = encodeBmp(picture, bmpDepthFor(shotQuality, picture.deviceBits));
//
// The fewer-colour formats take each pixel's nearest colour of their palette, without
// dithering: 1 bit black and white by brightness, 4 bits the 16 colours of the Windows VGA
// palette, 8 bits a 6 x 6 x 6 colour cube and a ramp of 40 further greys.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/image.h"

namespace quarnel {

enum class BmpDepth { Bits1, Bits4, Bits8, Bits15, Bits16, Bits24, Bits32 };

// shotQuality 1..7 is 1, 4, 8, 15, 16, 24 or 32 bits; any other value keeps the format of
// the device the picture came from (`deviceBits`; one the file cannot hold becomes 32 bits).
BmpDepth bmpDepthFor(int shotQuality, int deviceBits);

int bitsPerPixel(BmpDepth depth);  // 1, 4, 8, 16 (both 15 and 16), 24 or 32

std::string encodeBmp(const plat::Image& image, BmpDepth depth);

// The palettes (0x00RRGGBB) and the index each pixel takes in them.
const std::array<std::uint32_t, 16>& vgaPalette();
const std::array<std::uint32_t, 256>& cubePalette();
std::uint8_t monoIndex(std::uint32_t pixel);
std::uint8_t vgaIndex(std::uint32_t pixel);
std::uint8_t cubeIndex(std::uint32_t pixel);

}  // namespace quarnel
