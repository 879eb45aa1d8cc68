// The class library's exception and its number conversions, as the system's code uses them.
//
// Conversions follow the library's rules: StrToInt accepts leading blanks, a sign and
// hexadecimal after "$" or "0x"; StrToFloat reads the user's decimal separator only and
// rejects any partial parse; FloatToStr writes the general format with up to 15
// significant digits. A rejected text raises LibraryError with the library's message.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// An error the class library raises. Every user event and timer tick catches it and shows
// the library's standard error box (Application::showException); the handler ends there.
class LibraryError : public std::runtime_error {
 public:
  explicit LibraryError(const std::string& message) : std::runtime_error(message) {}
  std::string message() const { return what(); }
};

std::string IntToStr(std::int64_t value);

// "'abc' is not a valid integer value" on a text that is no 32-bit integer.
std::int32_t StrToInt(std::string_view text);
std::optional<std::int32_t> TryStrToInt(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);
// The same rules with any number of digits: a number beyond 32 bits is held to the nearer
// end ("5000000000" is 2147483647, "-$100000000" is -2147483648); nothing for no number.
std::optional<std::int32_t> TryStrToIntHeld(std::string_view text);

// With the user's decimal separator (plat::system().decimalSeparator()) unless one is given.
// "'abc' is not a valid floating point value" on a text that does not parse completely.
double StrToFloat(std::string_view text);
double StrToFloat(std::string_view text, char decimalSeparator);
std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator);

// A number kept in a Single (a coordinate, an offset, a HUD position, a float setting): the
// same texts, taken as the Single the decimal number rounds to (to nearest), so a text just
// past the largest Single that still rounds to it ("3.40282346638529E38", which FloatToStr
// writes for it) is that Single. Refused, as a text that is no number, only when it rounds
// beyond the largest Single.
std::optional<float> TryStrToSingle(std::string_view text, char decimalSeparator);
float StrToSingle(std::string_view text);
// A computed value as a Single, rounded to nearest; nothing when that is an infinity.
std::optional<float> toSingle(double value);

// The number text with its first "." (or, without any ".", its first ",") replaced by the
// user's decimal separator, so that texts written under either separator convert under both:
// the teleport, the saved coordinates, the point files, the attach offsets, the HUD layout,
// the statistics editor and the game-speed field pass their texts through it.
std::string GetNumber(const std::string& number);

// General format, up to 15 significant digits: 0.1 -> "0.1", 1e20 -> "1E20", 1.5 -> "1,5"
// with a comma separator. Fixed notation from 0.0001 up to 15 integer digits, else "1.5E-7".
std::string FloatToStr(double value);
std::string FloatToStr(double value, char decimalSeparator);

}  // namespace ui
