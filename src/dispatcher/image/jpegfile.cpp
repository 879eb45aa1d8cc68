#include "dispatcher/image/jpegfile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // jpeglib.h wants FILE declared

#include <jpeglib.h>
#include <jerror.h>

namespace quarnel {

namespace {

// libjpeg's error manager with a way back: its error_exit must not return, so it jumps to
// the place `compress` set, with the library's message formatted.
struct ErrorTrap {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void trapError(j_common_ptr info) {
  auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
  (*info->err->format_message)(info, trap->message);
  std::longjmp(trap->jump, 1);
}

void keepWarningsQuiet(j_common_ptr) {}  // the standard one prints to stderr

// The compressed file in a growing string, up to a limit. libjpeg stores a byte before it
// asks for room for the next one, so the buffer may hold one byte past the limit; the file
// is measured against the limit at its end.
struct MemoryTarget {
  jpeg_destination_mgr mgr;
  std::string* out;
  std::size_t limit;
  std::size_t room() const { return limit == SIZE_MAX ? limit : limit + 1; }
};

constexpr std::size_t kChunk = 64 * 1024;

MemoryTarget& targetOf(j_compress_ptr info) { return *reinterpret_cast<MemoryTarget*>(info->dest); }

void startOutput(j_compress_ptr info) {
  MemoryTarget& t = targetOf(info);
  t.mgr.next_output_byte = reinterpret_cast<JOCTET*>(t.out->data());
  t.mgr.free_in_buffer = t.out->size();
}

// Called with the whole buffer full.
boolean growOutput(j_compress_ptr info) {
  MemoryTarget& t = targetOf(info);
  const std::size_t used = t.out->size();
  if (used >= t.room()) ERREXIT(info, JERR_FILE_WRITE);
  bool grown = true;
  try {
    t.out->resize(std::min(t.room(), std::max(used * 2, kChunk)));
  } catch (...) {  // no exception may cross libjpeg's frames
    grown = false;
  }
  if (!grown) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
  t.mgr.next_output_byte = reinterpret_cast<JOCTET*>(t.out->data() + used);
  t.mgr.free_in_buffer = t.out->size() - used;
  return TRUE;
}

void endOutput(j_compress_ptr info) {
  MemoryTarget& t = targetOf(info);
  const std::size_t size = t.out->size() - t.mgr.free_in_buffer;
  if (size > t.limit) ERREXIT(info, JERR_FILE_WRITE);
  t.out->resize(size);
}

// libjpeg's error handler leaves this frame through longjmp, so nothing in it may need a
// destructor; everything the library took is given back by jpeg_destroy_compress.
bool compress(const plat::Image& image, int quality, MemoryTarget& target, ErrorTrap& trap) {
  jpeg_compress_struct info{};
  info.err = jpeg_std_error(&trap.mgr);
  trap.mgr.error_exit = trapError;
  trap.mgr.output_message = keepWarningsQuiet;
  if (setjmp(trap.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  target.mgr.init_destination = startOutput;
  target.mgr.empty_output_buffer = growOutput;
  target.mgr.term_destination = endOutput;
  info.dest = &target.mgr;
  info.image_width = static_cast<JDIMENSION>(std::max(image.width, 0));
  info.image_height = static_cast<JDIMENSION>(std::max(image.height, 0));
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;  // our pixels as they lie in memory
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);  // baseline tables
  jpeg_start_compress(&info, TRUE);
  constexpr JDIMENSION kBatch = 16;
  JSAMPROW rows[kBatch];
  while (info.next_scanline < info.image_height) {
    JDIMENSION n = 0;
    for (; n < kBatch && info.next_scanline + n < info.image_height; ++n)
      rows[n] = reinterpret_cast<JSAMPROW>(
          const_cast<std::uint32_t*>(image.row(static_cast<int>(info.next_scanline + n))));
    jpeg_write_scanlines(&info, rows, n);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

int jpegQuality(int shotQuality) {
  return std::clamp(shotQuality, kJpegQualityMin, kJpegQualityMax);
}

JpegFile encodeJpeg(const plat::Image& image, int quality, std::size_t maxBytes) {
  JpegFile file;
  // Room for a usual screen at once: about two bits a pixel at high quality.
  const std::size_t pixels = image.pixels.size();
  MemoryTarget target{{}, &file.bytes, maxBytes};
  file.bytes.resize(std::min(target.room(), pixels / 4 + kChunk));  // never empty
  ErrorTrap trap{};
  if (!compress(image, jpegQuality(quality), target, trap)) {
    file.bytes.clear();
    file.bytes.shrink_to_fit();
    file.error = trap.message;
  }
  return file;
}

}  // namespace quarnel
