// UTF-8 inside the program, UTF-16 at the W APIs.
#pragma once

#include <string>
#include <string_view>

namespace plat::win32 {

std::wstring widen(std::string_view text);
std::string narrow(std::wstring_view text);

}  // namespace plat::win32
