// 8-bit Windows code pages and UTF-16, to and from the UTF-8 the program uses inside. The
// 8-bit conversions are the system's (plat::System), for any code page it knows, single- or
// double-byte.
#pragma once

#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace ui {

// Every byte of a single-byte code page maps to a character and back, so an 8-bit text
// survives a round trip.
std::string ansiToUtf8(std::string_view ansi, unsigned codePage);
// Characters the code page lacks become '?'; `replaced`, when given, tells whether any did.
std::string utf8ToAnsi(std::string_view utf8, unsigned codePage, bool* replaced = nullptr);

std::string utf16leToUtf8(std::string_view bytes);  // bytes without the byte-order mark
std::string utf8ToUtf16le(std::string_view utf8);   // no byte-order mark

using plat::appendUtf8;
using plat::nextCodePoint;
std::size_t codePointCount(std::string_view utf8);
// The first `count` characters of the text (all of it when it holds fewer), never half of one.
std::string_view firstCodePoints(std::string_view utf8, std::size_t count);

// Case-insensitive comparison and folding (platform/utf8.h), which the game layer uses too.
using plat::equalsNoCase;
using plat::foldedCase;

}  // namespace ui
