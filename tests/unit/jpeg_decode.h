// A JPEG file decoded back with libjpeg, for the tests of the screenshots.
#pragma once

#include <csetjmp>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/image.h"

namespace test {

// ok turns true only after the whole picture is read; any libjpeg error gives back a default
// DecodedJpeg with ok false and empty vectors. rgb holds width * height * 3 bytes, row after row.
struct DecodedJpeg {
  bool ok = false;
  int width = 0, height = 0, components = 0;
  bool progressive = true;
  std::vector<std::uint8_t> rgb;
  std::vector<std::uint16_t> luma, chroma;  // quantisation tables, natural order
};

// mgr comes first so the pointer libjpeg hands back as c->err can be cast to the whole DecodeError
// and its jump found.
struct DecodeError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

inline DecodedJpeg decodeJpeg(const std::string& file) {
  DecodedJpeg out;
  jpeg_decompress_struct info{};
  DecodeError err{};
  info.err = jpeg_std_error(&err.mgr);
  // Replaces libjpeg's exit on error with a jump back to the setjmp below; the lambda captures
  // nothing, so it converts to the plain function pointer libjpeg needs.
  err.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<DecodeError*>(c->err)->jump, 1); };
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return DecodedJpeg{};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()),
               static_cast<unsigned long>(file.size()));
  jpeg_read_header(&info, TRUE);
  out.progressive = info.progressive_mode;
  // Tables 0 and 1 are read after the header and before decoding, as the luminance and chrominance
  // tables, 64 entries each.
  for (int i = 0; i < 64; ++i) {
    out.luma.push_back(info.quant_tbl_ptrs[0]->quantval[i]);
    out.chroma.push_back(info.quant_tbl_ptrs[1]->quantval[i]);
  }
  // Asking for RGB before jpeg_start_decompress makes output_components 3, the stride used for rgb
  // below.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.components = info.output_components;
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  while (info.output_scanline < info.output_height) {
    // One scanline per call into its place in rgb: at width 321 each row is 963 bytes, and row 2
    // starts at byte 1926.
    JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  out.ok = true;
  return out;
}

// The mean difference of the decoded channels from the picture's.
inline double meanError(const DecodedJpeg& d, const plat::Image& picture) {
  double error = 0;
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      const std::uint32_t p = picture.at(x, y);
      const std::uint8_t* q = &d.rgb[(static_cast<std::size_t>(y) * d.width + x) * 3];
      error += std::abs(q[0] - plat::redOf(p)) + std::abs(q[1] - plat::greenOf(p)) +
               std::abs(q[2] - plat::blueOf(p));
    }
  // The sum of absolute differences over every channel of every pixel, divided by their count: an
  // error of 1 is one level a channel on average.
  return error / (3.0 * d.width * d.height);
}

}  // namespace test
