// 8-bit Windows code pages and UTF-16, to and from the UTF-8 the program uses inside.
// Tables: 1252 (Western) and 1251 (Cyrillic); any other code page reads as 1252.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Every byte maps to a character and back, so an 8-bit text survives a round trip.
std::string ansiToUtf8(std::string_view ansi, unsigned codePage);
// Characters the code page lacks become '?'.
std::string utf8ToAnsi(std::string_view utf8, unsigned codePage);

std::string utf16leToUtf8(std::string_view bytes);  // bytes without the byte-order mark
std::string utf8ToUtf16le(std::string_view utf8);   // no byte-order mark

// Decodes one UTF-8 character at `pos` and moves `pos` past it. A byte that starts no
// well-formed character (an overlong form, a surrogate, beyond U+10FFFF) gives U+FFFD and
// moves `pos` by one.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);
void appendUtf8(std::string& out, char32_t c);
std::size_t codePointCount(std::string_view utf8);

// Case-insensitive comparison as Windows compares profile names (Latin and Cyrillic).
bool equalsNoCase(std::string_view a, std::string_view b);
// The text with every letter folded as equalsNoCase folds it: two texts are equal without
// regard to case exactly when their folded forms are equal.
std::string foldedCase(std::string_view utf8);

}  // namespace ui
