// The pure rules of the teleporter's point fields: what the key filters let through, the
// field check's characters, number texts, the heading read from the game, the clipboard text
// of one point, the find and incremental-search matches and the name template.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// The x, y and z fields: digits, ".", ",", "-", Backspace and "V" pass, and anything while
// Ctrl is down (its shortcuts).
bool coordKeyPasses(char32_t key, bool ctrlDown);
// The angle field: digits, ".", "," and Backspace only.
bool angleKeyPasses(char32_t key);

// The field check looks at characters only: digits, "-", "," and "." (and the empty text).
bool admissibleCoordText(std::string_view text);

// The general float text of the teleporter: the value with 15 significant digits, the user's
// decimal separator.
std::string generalFloatText(double value);

// The degrees-per-radian factor, a Single.
inline constexpr float kDegreesPerRadian = 57.29578f;
// The heading in degrees from a vehicle's matrix (right.x, forward.x) and from a ped's
// heading (radians), in [0, 360), rounded to three decimals with halves to even.
double vehicleHeading(float rightX, float forwardX);
double pedHeading(float heading);

// Six lines joined by CR LF, no line break after the last.
std::string pointClipboardText(const std::string& name, const std::string& x, const std::string& y,
                               const std::string& z, const std::string& angle,
                               std::int32_t interior);
// CR, LF or CR LF end a line; a final line break adds no line.
std::vector<std::string> splitLines(std::string_view text);

// The find field's match: `name` contains `text`, both with the letters A-Z lowered.
bool containsLowered(std::string_view name, std::string_view text);
// The incremental search's match: both texts in the 8-bit code page agree on their first n
// characters without regard to the case of A-Z, n the shorter length.
bool prefixMatches(std::string_view name, std::string_view typed, unsigned codePage);

// The name template of hotkey-added points: the first "<n>" becomes `nodes` + 1.
std::string nameFromTemplate(std::string_view tmpl, int nodes);

}  // namespace quarnel
