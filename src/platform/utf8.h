// UTF-8, the form of every text inside the program, one character at a time: what the
// conversions of the control model and of the simulated system are built from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Decodes one UTF-8 character at `pos` and moves `pos` past it. A byte that starts no
// well-formed character (an overlong form, a surrogate, beyond U+10FFFF) gives U+FFFD and
// moves `pos` by one.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);
void appendUtf8(std::string& out, char32_t c);

// Case-insensitive comparison as Windows compares profile names (Latin and Cyrillic).
bool equalsNoCase(std::string_view a, std::string_view b);
// The text with every letter folded as equalsNoCase folds it: two texts are equal without
// regard to case exactly when their folded forms are equal.
std::string foldedCase(std::string_view utf8);
// The text with A..Z lowered and every other byte as it was: for names and file extensions
// that are plain ASCII, where no other letter may ever compare equal to them.
std::string asciiLower(std::string_view text);

}  // namespace plat
