#include "ui/measure.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "ui/application.h"

namespace ui {

namespace {

constexpr int kTableHeight = 11;  // the character height the table is for (-11)
constexpr int kLineHeight = 13;

// Advance widths of 8 point "MS Sans Serif" at 96 dpi, ' ' to '~'.
constexpr std::array<std::uint8_t, 95> kAsciiWidths = {
    3, 3, 4, 7, 6, 9, 7, 2, 3, 3, 5, 6, 3, 3, 3, 4,     // space ! " # $ % & ' ( ) * + , - . /
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6,                       // 0..9
    3, 3, 6, 6, 6, 6, 11,                               // : ; < = > ? @
    7, 7, 8, 8, 7, 6, 8, 8, 2, 5, 7, 6, 9, 8, 8, 7, 8,  // A..Q
    8, 7, 6, 8, 7, 11, 7, 7, 7,                         // R..Z
    3, 4, 3, 5, 6, 3,                                   // [ \ ] ^ _ `
    6, 6, 5, 6, 6, 3, 6, 6, 2, 2, 5, 2, 8, 6, 6, 6, 6,  // a..q
    3, 5, 3, 6, 6, 8, 5, 6, 5,                          // r..z
    4, 2, 4, 7};                                        // { | } ~

// The Russian letters of the code page 1251 version of the font, U+0410 (А) to U+044F (я).
constexpr std::array<std::uint8_t, 64> kCyrillicWidths = {
    7, 7, 7, 6, 9, 7, 11, 7, 8, 8, 7, 8, 9, 8, 8, 8,   // А Б В Г Д Е Ж З И Й К Л М Н О П
    7, 7, 7, 8, 11, 7, 8, 8, 9, 10, 8, 10, 7, 7, 9, 8,  // Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я
    6, 6, 6, 5, 6, 6, 8, 6, 6, 6, 6, 6, 8, 6, 6, 6,    // а б в г д е ж з и й к л м н о п
    6, 6, 5, 5, 8, 5, 6, 5, 8, 9, 7, 8, 6, 6, 8, 6};   // р с т у ф х ц ч ш щ ъ ы ь э ю я
constexpr char32_t kCapitalYo = 0x401, kSmallYo = 0x451, kNumero = 0x2116;
constexpr int kCapitalYoWidth = 7, kSmallYoWidth = 6, kNumeroWidth = 11;
constexpr int kOtherCharWidth = 6;

int charWidth(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return kAsciiWidths[c - 0x20];
  if (c >= 0x410 && c <= 0x44F) return kCyrillicWidths[c - 0x410];
  if (c == kCapitalYo) return kCapitalYoWidth;
  if (c == kSmallYo) return kSmallYoWidth;
  if (c == kNumero) return kNumeroWidth;
  return kOtherCharWidth;
}

// The next code point of UTF-8 text; a broken sequence counts as one character per byte.
char32_t nextChar(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
  for (; more > 0 && i < text.size(); --more) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) break;
    c = (c << 6) | (next & 0x3F);
    ++i;
  }
  return c;
}

int scaled(int pixels, int height) {
  return (pixels * height + kTableHeight / 2) / kTableHeight;
}

}  // namespace

TextSize FontTable::lineExtent(const Font& font, std::string_view line) {
  // A positive height is the cell height, line spacing included.
  const int height = font.height < 0 ? -font.height : font.height * kTableHeight / kLineHeight;
  const bool bold = (font.style & fsBold) != 0;
  int width = 0;
  for (std::size_t i = 0; i < line.size();) {
    char32_t c = nextChar(line, i);
    width += charWidth(c) + (bold && c != U' ' ? 1 : 0);
  }
  if (height == kTableHeight) return {width, kLineHeight};
  return {scaled(width, height), scaled(kLineHeight, height)};
}

TextMeasurer& textMeasurer() {
  static FontTable table;
  View* view = app().view();
  TextMeasurer* measurer = view ? view->measurer() : nullptr;
  return measurer ? *measurer : table;
}

TextSize textExtent(const Font& font, std::string_view text) {
  TextMeasurer& measurer = textMeasurer();
  TextSize total;
  while (true) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    TextSize size = measurer.lineExtent(font, line);
    total.width = std::max(total.width, size.width);
    total.height += size.height;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return total;
}

}  // namespace ui
