#include "dispatcher/hud/hudlayout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/gamelayout.h"
#include "info/hud.h"
#include "main/main.h"
#include "ui/convert.h"
#include "ui/inifile.h"

namespace quarnel {

namespace {

constexpr int kWeaponIconPlusYVar = 22;
constexpr float kWeaponIconPlusY = 23;  // the second Y below the first

// key, variable, operands (rows of the address table), default, range, zero = unset, mouse
// direction.
constexpr HudElement kElements[] = {
    {"radar", 318,
     {"RadarX", 0, fixed::radarXSites, 40, 6, 539, true, +1},
     {"RadarY", 1, fixed::radarYSites, 104, 83, 442, true, -1}},
    {"health bar", 320,
     {"HealthBarX", 2, fixed::healthBarXSites, 141, 111, 639, true, -1},
     {"HealthBarY", 3, fixed::healthBarYSites, 77, 1, 439, true, +1}},
    {"armour bar", 321,
     {"ArmorBarX", 4, fixed::armorBarXSites, 94, 63, 640, true, -1},
     {"ArmorBarY", 5, fixed::armorBarYSites, 48, 1, 439, true, +1}},
    {"clock", 322,
     {"ClockX", 6, fixed::clockXSites, 32, 1, 576, true, -1},
     {"ClockY", 7, fixed::clockYSites, 22, 4, 426, true, +1}},
    {"weapon icon", 323,
     {"WeaponIconX", 8, fixed::weaponIconXSites, 32, -65, 530, false, -1},
     {"WeaponIconY", 9, fixed::weaponIconYSites, 20, 1, 393, true, +1},
     false, kWeaponIconPlusYVar, fixed::weaponIconPlusYSites, kWeaponIconPlusY},
    {"stars", 324,
     {"StarsX", 10, fixed::starsXSites, 29, 1, 525, true, -1},
     {"StarsY", 11, fixed::starsYSites, 114, 3, 425, true, +1}},
    {"money", 325,
     {"MoneyX", 12, fixed::moneyXSites, 32, 1, 516, true, -1},
     {"MoneyY", 13, fixed::moneyYSites, 89, 3, 426, true, +1}},
    {"height indicator", 326,
     {"HeightIndicatorX", 14, fixed::heightXSites, 40, 27, 641, true, +1},
     {"HeightIndicatorY", 15, fixed::heightYSites, 104, 79, 446, true, -1}},
    {"street name", 327,
     {},
     {"StreetNameY", 16, fixed::streetNameYSites, 104, 82, 487, true, -1}},
    {"vehicle name", 328,
     {"VehicleNameX", 17, fixed::vehicleNameXSites, 40, 1, 375, true, -1},
     {"VehicleNameY", 18, fixed::vehicleNameYSites, 104, 28, 444, true, -1}},
    {"message", 329,
     {},
     {"MessageY", 19, fixed::messageYSites, 28, 1, 424, true, +1}},
    {"oxygen bar", 330,
     {"OxigenBarX", 20, fixed::oxygenBarXSites, 94, 63, 640, true, -1},
     {"OxigenBarY", 21, fixed::oxygenBarYSites, 62, 1, 439, true, +1}},
    {"radio station", 347,
     {"RadiostationX", 23, fixed::radioXSites, 0, 0, 0, true, +1},
     {"RadiostationY", 24, fixed::radioYSites, kRadioStartY, 1, 432, true, +1},
     true},
};
static_assert(std::size(kElements) == kHudElementCount);
// An element's X and Y are neighbours: one block of the layout table, written at once.
static_assert(std::ranges::all_of(kElements, [](const HudElement& e) {
  return !e.both() || e.y.var == e.x.var + 1;
}));

}  // namespace

// --- The tables ---------------------------------------------------------------------------------

std::span<const HudElement> hudElements() { return kElements; }

const HudElement* hudElementOfSlot(std::uint16_t slot) {
  const auto it = std::ranges::find(kElements, slot, &HudElement::slot);
  return it == std::end(kElements) ? nullptr : &*it;
}

namespace {

constexpr HudColorKey kColors[] = {
    {"StarsColor", &origcode::starsColor, 3001},
    {"HealthBarColor", &origcode::healthBarColor, 3002},
    {"AllWhiteTextColor", &origcode::whiteTextColor, 3003},
    {"MoneyAndCarNameColor", &origcode::moneyColor, 3004},
    {"StreetNameColor", &origcode::streetNameColor, 3005},
};

}  // namespace

std::uint32_t HudColorKey::gameDefault() const {
  const auto b = entry->code.v10;  // the same bytes in both versions
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::span<const HudColorKey> hudColorKeys() { return kColors; }

// --- The rules ----------------------------------------------------------------------------------

namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// With a low bound below the high one the order of the two tests cannot matter.
float within(float value, const HudAxis& axis) {
  if (value < axis.low) return axis.low;
  if (value > axis.high) return axis.high;
  return value;
}

// The radio station's X: the upper bound 2W - 442 first, so that a screen narrower than 442
// pixels keeps it at 2W - 442.
std::int64_t radioWithin(std::int64_t value, std::int32_t screenWidth) {
  const std::int64_t high = 2 * std::int64_t{screenWidth} - kRadioMargin;
  if (value > high) value = high;
  else if (value < kRadioMargin) value = kRadioMargin;
  return std::clamp(value, kInt32Min, kInt32Max);
}

}  // namespace

HudPosition hudDefaults(const HudElement& e, std::int32_t screenWidth) {
  HudPosition p;
  if (e.xOnScreenWidth)
    p.xInt = screenWidth;
  else if (e.x.exists())
    p.x = e.x.start;
  if (e.y.exists()) p.y = e.y.start;
  return p;
}

HudPosition zeroRule(const HudElement& e, HudPosition p, std::int32_t screenWidth) {
  const HudPosition start = hudDefaults(e, screenWidth);
  if (e.x.exists() && e.x.zeroUnset) {
    if (e.xOnScreenWidth && p.xInt == 0) p.xInt = start.xInt;
    if (!e.xOnScreenWidth && p.x == 0) p.x = start.x;
  }
  if (e.y.exists() && e.y.zeroUnset && p.y == 0) p.y = start.y;
  return p;
}

HudPosition rangeRule(const HudElement& e, HudPosition p, std::int32_t screenWidth) {
  if (e.xOnScreenWidth)
    p.xInt = static_cast<std::int32_t>(radioWithin(p.xInt, screenWidth));
  else if (e.x.exists())
    p.x = within(p.x, e.x);
  if (e.y.exists()) p.y = within(p.y, e.y);
  return p;
}

HudPosition mouseMoved(const HudElement& e, HudPosition p, std::int32_t lX, std::int32_t lY) {
  const std::int32_t dx = lX / 2, dy = lY / 2;  // toward zero: a count of 1 moves nothing
  if (e.xOnScreenWidth)
    p.xInt += e.x.mouse * std::int64_t{lX};
  else if (e.x.exists())
    p.x += static_cast<float>(e.x.mouse * dx);
  if (e.y.exists()) p.y += static_cast<float>(e.y.mouse * dy);
  return p;
}

// --- The game -----------------------------------------------------------------------------------

namespace {

Addr varAddr(int var) { return gameAddrs.hudVarAddr.at(static_cast<std::size_t>(var)); }

// An operand of the game's HUD code pointed at one of our variables: whatever it held before
// (the game's own address or ours), in a game of the chosen version only.
void redirectAxis(const GameMemory& game, std::span<const VersionedAddr> sites, int var) {
  const Addr target = varAddr(var);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&target);
  for (const VersionedAddr& site : sites)
    game.writeCode({gameAddrs.at(site)}, std::span(bytes, sizeof target));
}

// Two neighbouring variables read or written at once.
struct VarPair {
  std::uint32_t first, second;
};

template <class T>
T fromBits(std::uint32_t bits) {
  T value;
  std::memcpy(&value, &bits, 4);
  return value;
}

}  // namespace

std::int32_t screenWidth(const GameMemory& game) {
  return game.read<std::int32_t>(gameAddrs.at(fixed::screenWidthAddr), 0);
}

void redirect(const GameMemory& game, const HudElement& e) {
  if (e.x.exists()) redirectAxis(game, e.x.sites, e.x.var);
  redirectAxis(game, e.y.sites, e.y.var);
  if (e.extraYVar != kNoHudVar) redirectAxis(game, e.extraYSites, e.extraYVar);
}

std::optional<bool> isMoved(const GameMemory& game, const HudElement& e) {
  const HudAxis& first = e.first();
  Addr operand = 0;
  if (!game.readInto(gameAddrs.at(first.sites.front()), operand)) return std::nullopt;
  return operand == varAddr(first.var);
}

std::optional<HudPosition> readPosition(const GameMemory& game, const HudElement& e) {
  HudPosition p;
  if (!e.both()) {
    if (!game.readInto(varAddr(e.y.var), p.y)) return std::nullopt;
    return p;
  }
  VarPair pair{};
  if (!game.readInto(varAddr(e.x.var), pair)) return std::nullopt;
  if (e.xOnScreenWidth)
    p.xInt = fromBits<std::int32_t>(pair.first);
  else
    p.x = fromBits<float>(pair.first);
  p.y = fromBits<float>(pair.second);
  return p;
}

void writePosition(const GameMemory& game, const HudElement& e, const HudPosition& p) {
  if (e.both()) {
    // X and Y side by side, one block written at once: the element never stands at a new X
    // and its old Y. A Single that is not finite writes neither.
    if (!allFinite(p.y) || (!e.xOnScreenWidth && !allFinite(p.x))) return;
    const VarPair pair{e.xOnScreenWidth
                           ? std::bit_cast<std::uint32_t>(static_cast<std::int32_t>(p.xInt))
                           : std::bit_cast<std::uint32_t>(p.x),
                       std::bit_cast<std::uint32_t>(p.y)};
    game.writeBlock(varAddr(e.x.var), pair);
  } else {
    game.writeBlock(varAddr(e.y.var), p.y);
  }
  if (e.extraYVar != kNoHudVar) game.writeBlock(varAddr(e.extraYVar), p.y + e.extraYOffset);
}

// --- The layout file ----------------------------------------------------------------------------

std::string hudFileName() { return plat::files().programDirectory() + kHudFileName; }

std::optional<float> hudNumber(std::string_view text) {
  return ui::TryStrToSingle(ui::GetNumber(std::string(text)), plat::system().decimalSeparator());
}

namespace {

using Ini = ui::IniFile;

// What a save writes: the moved elements' positions and the colours that differ from the
// game's, all read before the file is touched.
struct SavedLayout {
  std::vector<std::pair<const HudElement*, HudPosition>> moved;
  std::vector<std::pair<const HudColorKey*, std::uint32_t>> colors;
};

// The running game's layout; nothing when the game cannot be read, so that a game that went
// away never leaves the slot erased or half written.
std::optional<SavedLayout> readLayout(const GameMemory& game) {
  if (!game) return std::nullopt;
  SavedLayout layout;
  for (const HudElement& e : kElements) {
    const std::optional<bool> moved = isMoved(game, e);
    if (!moved) return std::nullopt;
    if (!*moved) continue;
    const std::optional<HudPosition> p = readPosition(game, e);
    if (!p) return std::nullopt;
    layout.moved.emplace_back(&e, *p);
  }
  for (const HudColorKey& c : kColors) {
    std::uint32_t value = 0;
    if (!game.readInto(gameAddrs.at(c.entry->at), value)) return std::nullopt;
    if (value != c.gameDefault()) layout.colors.emplace_back(&c, value);
  }
  return layout;
}

void writeLayout(const SavedLayout& layout, Ini& ini, const std::string& section) {
  ini.eraseSection(section);
  for (const auto& [e, p] : layout.moved) {
    if (e->xOnScreenWidth)
      ini.writeInteger(section, std::string(e->x.key), static_cast<std::int32_t>(p.xInt));
    else if (e->x.exists())
      ini.writeFloat(section, std::string(e->x.key), p.x);
    ini.writeFloat(section, std::string(e->y.key), p.y);
  }
  for (const auto& [c, value] : layout.colors)
    ini.writeInteger(section, std::string(c->key), static_cast<std::int32_t>(value));
}

float readCoordinate(const Ini& ini, const std::string& section, const HudAxis& axis,
                     float start) {
  return hudNumber(ini.readString(section, std::string(axis.key), "")).value_or(start);
}

void loadElement(const GameMemory& game, const Ini& ini, const std::string& section,
                 const HudElement& e) {
  if (!ini.valueExists(section, std::string(e.first().key))) return;
  const std::int32_t width = e.xOnScreenWidth ? screenWidth(game) : 0;
  const HudPosition start = hudDefaults(e, width);
  HudPosition p;
  if (e.xOnScreenWidth)
    p.xInt = ini.readInteger(section, std::string(e.x.key), width);
  else if (e.x.exists())
    p.x = readCoordinate(ini, section, e.x, start.x);
  p.y = readCoordinate(ini, section, e.y, start.y);
  p = rangeRule(e, zeroRule(e, p, width), width);
  redirect(game, e);
  writePosition(game, e, p);
}

void loadLayout(const GameMemory& game, const Ini& ini, const std::string& section) {
  for (const HudElement& e : kElements) loadElement(game, ini, section, e);
  for (const HudColorKey& c : kColors) {
    const std::string key(c.key);
    if (!ini.valueExists(section, key)) continue;
    const auto value = static_cast<std::uint32_t>(
        ini.readInteger(section, key, static_cast<std::int32_t>(c.gameDefault())));
    game.write(gameAddrs.at(c.entry->at), value);
  }
}

}  // namespace

void SaveLoadHud(Tmainfrm& main, bool load, std::uint8_t slot) {
  EnableDebugPrivilege(true);
  Ini ini(hudFileName());
  const std::string section = std::to_string(slot);
  GameHandle game = openGame();
  if (load && !ini.sectionExists(section)) {
    game.close();
    main.ShowText("No Saved");
    return;
  }
  if (load) {
    loadLayout(game, ini, section);
  } else {
    // A game that cannot be read saves nothing: the slot keeps what it held, and no message
    // claims a save.
    const std::optional<SavedLayout> layout = readLayout(game);
    if (!layout) return;
    writeLayout(*layout, ini, section);
    ini.updateFile();  // a refused write reports itself, not the message
  }
  main.ShowText(load ? "Load a Position and Color of All Elements"
                     : "Save a Position and Color of All Elements");
}

// --- The rows -----------------------------------------------------------------------------------

void moveHudElement(const GameMemory& game, const HudElement& e, std::int32_t lX,
                    std::int32_t lY) {
  redirect(game, e);
  // A variable that cannot be read counts as not set: the element starts at its default.
  HudPosition p = readPosition(game, e).value_or(HudPosition{});
  const std::int32_t width = e.xOnScreenWidth ? screenWidth(game) : 0;
  p = zeroRule(e, p, width);
  p = mouseMoved(e, p, lX, lY);
  writePosition(game, e, rangeRule(e, p, width));
}

void defaultHudPositions(const GameMemory& game) {
  for (const HudElement& e : kElements) {
    redirect(game, e);
    writePosition(game, e, hudDefaults(e, e.xOnScreenWidth ? screenWidth(game) : 0));
  }
}

void defaultHudColors(const GameMemory& game) {
  for (const HudColorKey& c : kColors) game.writeBytes(gameAddrs.at(c.entry->at), c.entry->code.v10);
}

// Red, green and blue from the panel's swatch, then the alpha byte on its own: 255, or the
// opacity spin of the health bar or of the white texts. All of them or none: while an
// opacity's text is no number nothing is written.
bool applyPanelHudColors(const GameMemory& game, const Tinfofrm& panel) {
  std::vector<std::pair<Addr, std::array<std::uint8_t, 4>>> writes;
  for (const HudColorKey& c : kColors) {
    const HudColor* color = hudColorOfTag(c.panelTag);
    if (!color) continue;
    const std::optional<std::array<std::uint8_t, 4>> bytes = hudColorBytes(*color, panel);
    if (!bytes) return false;
    writes.emplace_back(gameAddrs.at(c.entry->at), *bytes);
  }
  for (const auto& [entry, bytes] : writes) {
    game.writeBytes(entry, bytes.data(), 3);
    game.write(entry + 3, bytes[3]);
  }
  return true;
}

}  // namespace quarnel
