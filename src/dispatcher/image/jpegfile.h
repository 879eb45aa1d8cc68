// A picture as a baseline JPEG file, compressed by libjpeg into memory.
//
//   JpegFile jpeg = encodeJpeg(picture, shotQuality);
//   if (!jpeg.error.empty()) throw ui::LibraryError(jpeg.error);   // libjpeg's own message
//
// libjpeg's standard error handler ends the process; here its error comes back as the
// message and everything the library took is freed.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "platform/image.h"

namespace quarnel {

struct JpegFile {
  std::string bytes;  // the whole file; empty on an error
  std::string error;  // libjpeg's message; empty on success
};

inline constexpr int kJpegQualityMin = 1, kJpegQualityMax = 100;

// The quality as libjpeg takes it: a stored value outside 1..100 is held to the nearer end.
int jpegQuality(int shotQuality);

// `quality` goes through jpegQuality. The file may grow to `maxBytes` at most; past that
// libjpeg fails as on a full disk.
JpegFile encodeJpeg(const plat::Image& image, int quality,
                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace quarnel
