// The game's HUD as the trainer moves and colours it. Thirteen elements (radar, health bar,
// clock, ...) are drawn where the game's HUD code reads their coordinates through absolute
// operands of its instructions; the trainer keeps the coordinates in variables of its own in
// spare game memory (gameAddrs.hudVarAddr, 25 of them) and redirects an element by writing the
// address of its variable into each of its operands. An element counts as moved while its
// first operand holds that address. Colours are entries of the game's own colour table,
// written in place.
//
// One table of elements drives the layout file, the rows and the tests:
//
//   for (const HudElement& e : hudElements()) redirect(game, e);
//   SaveLoadHud(main, /*load=*/true, 1);        // section "1" of "Quarnel_HUD.ini"
//
// The layout file, beside the program: sections "1".."3", the position keys of the moved
// elements in table order (X before Y), then the keys of the colours that differ from the
// game's own. Positions are general float texts (15 digits, the user's decimal separator;
// either separator reads back), the radio station's X a decimal integer, colours the entry's
// 32-bit value as a signed decimal (also read as hexadecimal behind "$" or "0x").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/gameaccess.h"
#include "game/gamecode.h"

namespace ui {
class IniFile;
}

namespace quarnel {

class Tmainfrm;
class Tinfofrm;

inline constexpr int kNoHudVar = -1;

// One coordinate of an element.
struct HudAxis {
  std::string_view key;                  // its key in the layout file; "" for none
  int var = kNoHudVar;                   // its variable (index of gameAddrs.hudVarAddr)
  std::span<const VersionedAddr> sites;  // the operands that read it
  float start = 0;                       // its default
  float low = 0, high = 0;               // its range
  bool zeroUnset = false;                // a value of exactly 0 counts as not set: the default
  int mouse = 0;                         // +1 or -1: moves with the mouse count halved; 0 not
  constexpr bool exists() const { return var != kNoHudVar; }
};

struct HudElement {
  std::string_view name;
  std::uint16_t slot = 0;  // the row that moves it with the mouse
  HudAxis x, y;
  // The radio station's X: a 32-bit integer whose default is the screen width W and whose
  // range is 442..2W-442; it moves by the whole mouse count.
  bool xOnScreenWidth = false;
  // The weapon icon's second Y: a variable of its own, read by one more operand, always
  // the icon's Y + extraYOffset.
  int extraYVar = kNoHudVar;
  std::span<const VersionedAddr> extraYSites;
  float extraYOffset = 0;

  // The coordinate whose first operand tells whether the element is moved.
  constexpr const HudAxis& first() const { return x.exists() ? x : y; }
  constexpr bool both() const { return x.exists() && y.exists(); }
};

inline constexpr std::size_t kHudElementCount = 13;
std::span<const HudElement> hudElements();
const HudElement* hudElementOfSlot(std::uint16_t slot);

// The radio station's X range, from the screen width W.
inline constexpr std::int32_t kRadioMargin = 442;
inline constexpr float kRadioStartY = 22;

// The five HUD colours: key, the game's entry and its own value there, and the tag of the
// panel's colour row (info/hud.h) that the "Apply Selected Colors" row takes them from.
struct HudColorKey {
  std::string_view key;
  const GameCode* entry;
  int panelTag;
  std::uint32_t gameDefault() const;  // the entry as a new game holds it, as one 32-bit value
};
std::span<const HudColorKey> hudColorKeys();

// A position of an element: X (the radio station's as an integer, wide enough for the mouse's
// count on top) and Y. A coordinate the element lacks stays 0.
struct HudPosition {
  float x = 0, y = 0;
  std::int64_t xInt = 0;
  bool operator==(const HudPosition&) const = default;
};

// The rules every writer of a position applies, W the screen width (radio station only):
// a coordinate of exactly 0 that counts as unset becomes its default, then the range.
HudPosition hudDefaults(const HudElement& e, std::int32_t screenWidth);
HudPosition zeroRule(const HudElement& e, HudPosition p, std::int32_t screenWidth);
HudPosition rangeRule(const HudElement& e, HudPosition p, std::int32_t screenWidth);
// The mouse's movement this tick applied as the element's row moves it (counts halved toward
// zero; the radio station's X by the whole count).
HudPosition mouseMoved(const HudElement& e, HudPosition p, std::int32_t lX, std::int32_t lY);

// Game access through an open handle.
std::int32_t screenWidth(const GameMemory& game);
void redirect(const GameMemory& game, const HudElement& e);
// Whether the element is moved; nothing when its operand cannot be read.
std::optional<bool> isMoved(const GameMemory& game, const HudElement& e);
// The element's variables; nothing when a read fails.
std::optional<HudPosition> readPosition(const GameMemory& game, const HudElement& e);
// Writes the variables (X and Y at once where the element has both) and the second Y.
void writePosition(const GameMemory& game, const HudElement& e, const HudPosition& p);

// The layout file and the slots the rows save to and load from.
inline constexpr const char* kHudFileName = "Quarnel_HUD.ini";
std::string hudFileName();  // the program folder + kHudFileName
// A position text of the file as a Single: either decimal separator; a text that is no
// finite number, or none a Single holds, gives nothing.
std::optional<float> hudNumber(std::string_view text);

// Saves the running game's layout into section `slot` (load false) or loads it from there
// into the game (load true), with a message in the game; "No Saved" for an empty section.
// The game window is the one the dispatcher's tick found. A save reads the whole layout
// before it touches the file: a game that cannot be opened or read leaves the file as it
// was and shows nothing. A refused file write ends it with the library's error, before the
// message.
void SaveLoadHud(Tmainfrm& main, bool load, std::uint8_t slot);

// The rows' actions on an open game.
void moveHudElement(const GameMemory& game, const HudElement& e, std::int32_t lX,
                    std::int32_t lY);
void defaultHudPositions(const GameMemory& game);
void defaultHudColors(const GameMemory& game);
// False, with nothing written, while an opacity's text is no number.
bool applyPanelHudColors(const GameMemory& game, const Tinfofrm& panel);

}  // namespace quarnel
