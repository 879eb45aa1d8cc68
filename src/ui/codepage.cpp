/*
 * Converts text between UTF-8 and UTF-16LE byte strings, counts and trims UTF-8 by code point, and
 * passes 8-bit code page conversions to the platform layer. Decoding each code point relies on
 * plat::nextCodePoint advancing pos past it.
 */
#include "ui/codepage.h"

#include "platform/platform.h"

namespace ui {

std::size_t codePointCount(std::string_view utf8) {
  std::size_t n = 0;
  // Each call to nextCodePoint advances pos by one code point, so n counts code points rather than
  // bytes.
  for (std::size_t pos = 0; pos < utf8.size(); ++n) nextCodePoint(utf8, pos);
  return n;
}

std::string_view firstCodePoints(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  // pos stops at a code point boundary, so the substring never ends inside a multi-byte sequence.
  for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) nextCodePoint(utf8, pos);
  return utf8.substr(0, pos);
}

std::string ansiToUtf8(std::string_view ansi, unsigned codePage) {
  return plat::system().ansiToUtf8(ansi, codePage);
}

std::string utf8ToAnsi(std::string_view utf8, unsigned codePage, bool* replaced) {
  return plat::system().utf8ToAnsi(utf8, codePage, replaced);
}

std::string utf16leToUtf8(std::string_view bytes) {
  std::string out;
  // A trailing odd byte is ignored, since only whole 16-bit units are read.
  std::size_t n = bytes.size() / 2;
  auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = unit(i);
    // A high surrogate followed by a low one forms one code point. For example, D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

std::string utf8ToUtf16le(std::string_view utf8) {
  std::string out;
  auto put = [&](char32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
  };
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t c = nextCodePoint(utf8, pos);
    // Code points above the BMP are split into a surrogate pair. For example, 0x1F600 - 0x10000 =
    // 0xF600 gives D800+0x3D = D83D and DC00+0x200 = DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      put(0xD800 + (c >> 10));
      put(0xDC00 + (c & 0x3FF));
    } else {
      put(c);
    }
  }
  return out;
}

}  // namespace ui
