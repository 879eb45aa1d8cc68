/*
 * UTF-8 decoding and encoding one code point at a time. Case-insensitive comparison and folding
 * both decode, pass each character through the same `foldCase`, then compare or re-encode, so the
 * two always agree. `asciiLower` works on bytes and lowers A..Z only.
 */
#include "platform/utf8.h"

namespace plat {

char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b = byte(pos);
  if (b < 0x80) {
    ++pos;
    return b;
  }
  // The lead byte gives the count of continuation bytes: 110xxxxx gives 1, 1110xxxx gives 2 and
  // 11110xxx gives 3. A stray continuation byte or F8..FF gives -1.
  int extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0) {
    ++pos;
    return 0xFFFD;
  }
  // `0x3F >> extra` keeps the lead byte's payload bits. For "é" (C3 A9), extra is 1, c starts as
  // 0x03, and the loop gives (0x03 << 6) | 0x29 = 0xE9.
  char32_t c = b & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    std::size_t at = pos + static_cast<std::size_t>(i);
    // A truncated sequence or a missing continuation byte rejects only the lead byte, so decoding
    // resumes at the next byte.
    if (at >= s.size() || (byte(at) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(at) & 0x3F);
  }
  // A longer form than the character needs, a surrogate half and anything beyond U+10FFFF
  // are no characters: each would come back different from UTF-16 or from a second decoding.
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // For example, C0 80 decodes to 0, below the 0x80 a two-byte form needs, so it gives U+FFFD.
  if (c < kLeast[extra] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) {
    ++pos;
    return 0xFFFD;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return c;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

// Simple case folding for the scripts the profile names use.
char32_t foldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // Latin-1 capitals À..Þ, skipping the multiplication sign at U+00D7.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  // Cyrillic А..Я lie 32 below а..я, while Ѐ..Џ lie 80 below ѐ..џ.
  if (c >= 0x0410 && c <= 0x042F) return c + 32;
  if (c >= 0x0400 && c <= 0x040F) return c + 80;
  if (c == 0x0490) return 0x0491;
  return c;
}

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j))) return false;
  // Both texts must be used up, so a prefix never compares equal.
  return i == a.size() && j == b.size();
}

std::string foldedCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Malformed bytes come out as the three bytes of U+FFFD.
  for (std::size_t pos = 0; pos < utf8.size();) appendUtf8(out, foldCase(nextCodePoint(utf8, pos)));
  return out;
}

std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace plat
