// What the trainer shows inside the game: the overlays (speedometer, vehicle health,
// coordinates) as records of the game's own text-draw table, kept here as templates that the
// cheat panel styles and the overlay timer fills and writes; and the game's five HUD colour
// entries that the panel's OK buttons (and the dispatcher's "Apply Selected Colors") write.
//
//   speedoDraw.number = speed;                          // the overlay timer
//   game.write(gameAddrs.at(kSpeedoSlot), speedoDraw);  // one whole 68-byte record
//   for (const HudColor& c : hudColors())               // "Apply Selected Colors"
//     if (auto bytes = hudColorBytes(c, *infofrm)) game.write(gameAddrs.at(c.entry), *bytes);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/gameaddrs.h"
#include "game/unitstate.h"
#include "ui/color.h"

namespace ui {
class Shape;
class SpinEdit;
}  // namespace ui

namespace quarnel {

class Tinfofrm;

// One entry of the game's text-draw table, laid out as the game has it. The "style" fields
// are never changed: every write copies them as the template holds them.
#pragma pack(push, 1)
struct TTextDraw {
  float scaleX;                    // 0x00 text scale
  float scaleY;                    // 0x04
  std::uint8_t red, green, blue;   // 0x08 text colour
  std::uint8_t alpha;              // 0x0B text opacity
  std::uint8_t style0C, style0D;   // 0x0C
  std::uint8_t style0E[2];         // 0x0E
  float style10, style14;          // 0x10
  std::uint8_t style18[4];         // 0x18
  std::uint8_t style1C[4];         // 0x1C
  std::uint8_t halfAlpha;          // 0x20 half the overlay's opacity
  std::uint8_t style21;            // 0x21
  std::uint8_t style22[6];         // 0x22
  std::int32_t style28;            // 0x28
  float x, y;                      // 0x2C screen position
  char key[8];                     // 0x34 text key, NUL-padded ASCII
  std::int32_t number;             // 0x3C the number shown
  std::int32_t fixed40;            // 0x40
};
#pragma pack(pop)
static_assert(sizeof(TTextDraw) == 0x44, "the game's text-draw entry is 68 bytes");
static_assert(offsetof(TTextDraw, alpha) == 0x0B && offsetof(TTextDraw, halfAlpha) == 0x20 &&
              offsetof(TTextDraw, x) == 0x2C && offsetof(TTextDraw, key) == 0x34 &&
              offsetof(TTextDraw, fixed40) == 0x40);

namespace textdraw {

// The look every template starts from; the templates differ in scale, colour and place.
constexpr TTextDraw record(float scaleX, float scaleY, std::uint8_t blue, std::uint8_t style0D,
                           float x, float y, bool showsNumber) {
  TTextDraw t{};
  t.scaleX = scaleX;
  t.scaleY = scaleY;
  t.red = 225, t.green = 225, t.blue = blue, t.alpha = 255;
  t.style0D = style0D;
  t.style10 = 640.0f, t.style14 = 640.0f;
  t.style18[0] = t.style18[1] = t.style18[2] = t.style18[3] = 128;
  t.halfAlpha = 144;
  t.style21 = 1;
  t.style28 = 1;
  t.x = x, t.y = y;
  if (showsNumber) {
    const char number[] = "NUMBER";
    for (std::size_t i = 0; i < sizeof number - 1; ++i) t.key[i] = number[i];
  }
  t.number = showsNumber ? 0 : -1;
  t.fixed40 = -1;
  return t;
}

}  // namespace textdraw

inline constexpr TTextDraw kSpeedoDrawStart =
    textdraw::record(0.9f, 2.0f, 225, 1, 575.0f, 280.0f, true);
inline constexpr TTextDraw kCarHealthDrawStart =
    textdraw::record(0.5f, 1.2f, 0, 1, 575.0f, 306.0f, true);
inline constexpr TTextDraw kCoordsDrawStart =
    textdraw::record(0.5f, 1.2f, 0, 1, 575.0f, 306.0f, true);
// Written into a slot to clear it; never changed.
inline constexpr TTextDraw emptyDraw =
    textdraw::record(0.48f, 1.12f, 225, 0, 0.0f, 0.0f, false);

// The game's text-draw slots of the overlays (rows of the address table), 68 bytes apart: the
// speedometer, the vehicle health, the four coordinate lines (X, Y, Z, interior).
inline constexpr VersionedAddr kSpeedoSlot = fixed::speedoSlotAddr;
inline constexpr VersionedAddr kCarHealthSlot = fixed::carHealthSlotAddr;
inline constexpr const auto& kCoordsSlots = fixed::coordsSlotAddrs;

// The colour dialog's custom colours in its own notation, "ColorA=106290" (a letter A..P and
// a TColor in hexadecimal); the settings file keeps them.
using CustomColorList = std::vector<std::string>;
CustomColorList defaultCustomColors();
// The sixteen colours of the list by their letters (white for a letter the list lacks), and
// the list with those sixteen put back (entries of the letters replaced, missing ones added).
std::array<std::uint32_t, 16> customColorArray(const CustomColorList& list);
void storeCustomColors(CustomColorList& list, const std::array<std::uint32_t, 16>& colors);

#define QUARNEL_HUD_STATE(X)                                                                 \
  X(var, TTextDraw, speedoDraw, kSpeedoDrawStart)                                            \
  X(var, TTextDraw, carHealthDraw, kCarHealthDrawStart)                                      \
  X(var, TTextDraw, coordsDraw, kCoordsDrawStart)                                            \
  X(var, float, coordsY, 220.0f)   /* screen Y of the first coordinate line */               \
  X(var, bool, showCarHealth, false) /* the vehicle's health under the speedometer */        \
  X(var, bool, footSpeed, false)   /* the speedometer also on foot */                        \
  X(var, CustomColorList, customColors, defaultCustomColors())
QUARNEL_UNIT_STATE(HudUnit, QUARNEL_HUD_STATE);
extern HudUnit hudUnit;
#define QUARNEL_HUD_NAME(access, type, name, ...) inline auto& name = hudUnit.name;
QUARNEL_HUD_STATE(QUARNEL_HUD_NAME)
#undef QUARNEL_HUD_NAME

// An overlay's template takes the colour of its swatch and the opacity of its spin edit
// (raised to its least, 80, which the edit then shows): text alpha the opacity, byte 0x20
// half of it. The speedometer's opacity goes to the vehicle-health template too, whose
// colour follows the vehicle's health. While the opacity's text is no number the template
// stays as it was.
void styleSpeedometer(const Tinfofrm& panel);
void styleCoordinates(const Tinfofrm& panel);

// The game's HUD colour entries (4 bytes R, G, B, A), each written from a swatch of the
// panel by the OK button of that Tag; the alpha is 255 or the value of a spin edit. Nothing
// while that spin's text is no number: the entry is then not written.
struct HudColor {
  int tag;
  ui::Shape* Tinfofrm::*swatch;
  ui::SpinEdit* Tinfofrm::*alpha;  // nullptr: 255
  VersionedAddr entry;
};
std::span<const HudColor> hudColors();
const HudColor* hudColorOfTag(int tag);
std::optional<std::array<std::uint8_t, 4>> hudColorBytes(const HudColor& color,
                                                        const Tinfofrm& panel);

}  // namespace quarnel
