// The panel's HUD colours and overlay styles: the seven colour swatches with their dialog,
// the five OK buttons of the HUD colours, the two OK buttons of the overlays, the two overlay
// switches and the vehicle-colour boxes.
#include "info/hud.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "info/info.h"
#include "info/panelparts.h"
#include "info/trainerflags.h"
#include "game/gameaccess.h"
#include "game/gamecode.h"
#include "resources/carcolors.h"
#include "tools/garageed/garageed.h"

namespace quarnel {

HudUnit hudUnit;

// --- The colour dialog's custom colours ---------------------------------------------------------

namespace {

constexpr std::size_t kCustomColors = 16;
constexpr std::uint32_t kUnsetCustomColor = 0xFFFFFF;  // white, as the dialog shows an empty one

// "ColorA", ... "ColorP".
std::string customColorKey(std::size_t index) {
  return "Color" + std::string(1, static_cast<char>('A' + index));
}

// The entry of `key` in the list ("ColorA=106290"), or the list's end.
template <class List>
auto entryOf(List& list, const std::string& key) {
  return std::ranges::find_if(list, [&](const std::string& entry) {
    return entry.size() > key.size() && entry.compare(0, key.size(), key) == 0 &&
           entry[key.size()] == '=';
  });
}

}  // namespace

CustomColorList defaultCustomColors() {
  return {"ColorA=106290", "ColorB=1D19B4", "ColorC=E1E1E1", "ColorD=36682C", "ColorE=F1CBAC"};
}

std::array<std::uint32_t, 16> customColorArray(const CustomColorList& list) {
  std::array<std::uint32_t, kCustomColors> colors{};
  for (std::size_t i = 0; i < kCustomColors; ++i) {
    const std::string key = customColorKey(i);
    colors[i] = kUnsetCustomColor;
    const auto entry = entryOf(list, key);
    if (entry == list.end()) continue;
    const char* first = entry->data() + key.size() + 1;
    const char* last = entry->data() + entry->size();
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(first, last, value, 16);
    if (ec == std::errc() && end == last && value <= 0xFFFFFF) colors[i] = value;
  }
  return colors;
}

void storeCustomColors(CustomColorList& list, const std::array<std::uint32_t, 16>& colors) {
  for (std::size_t i = 0; i < kCustomColors; ++i) {
    const std::string key = customColorKey(i);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(colors[i] & 0xFFFFFF));
    const std::string entry = key + "=" + hex;
    if (const auto old = entryOf(list, key); old != list.end())
      *old = entry;
    else
      list.push_back(entry);
  }
}

// --- Overlay styles -----------------------------------------------------------------------------

namespace {

// The opacity of an overlay's spin edit within its range; the edit shows what is used.
// Nothing while its text is no number.
std::optional<std::uint8_t> overlayOpacity(ui::SpinEdit& spin) {
  const std::optional<int> opacity = spin.valueInRange();
  if (!opacity) return std::nullopt;
  spin.holdToRange();
  return static_cast<std::uint8_t>(*opacity);
}

void takeColor(TTextDraw& draw, ui::TColor color) {
  draw.red = static_cast<std::uint8_t>(color);
  draw.green = static_cast<std::uint8_t>(color >> 8);
  draw.blue = static_cast<std::uint8_t>(color >> 16);
}

void takeOpacity(TTextDraw& draw, std::uint8_t opacity) {
  draw.halfAlpha = static_cast<std::uint8_t>(opacity / 2);
  draw.alpha = opacity;
}

}  // namespace

void styleSpeedometer(const Tinfofrm& panel) {
  const std::optional<std::uint8_t> opacity = overlayOpacity(*panel.trspeedSpin);
  if (!opacity) return;
  takeColor(speedoDraw, panel.speedShape->brushColor());
  takeOpacity(speedoDraw, *opacity);
  takeOpacity(carHealthDraw, *opacity);
}

void styleCoordinates(const Tinfofrm& panel) {
  const std::optional<std::uint8_t> opacity = overlayOpacity(*panel.trcoordsSpin);
  if (!opacity) return;
  takeColor(coordsDraw, panel.coordsShape->brushColor());
  takeOpacity(coordsDraw, *opacity);
}

// --- HUD colours --------------------------------------------------------------------------------

namespace {

constexpr HudColor kHudColors[] = {
    {3001, &Tinfofrm::starsShape, nullptr, origcode::starsColor.at},
    {3002, &Tinfofrm::healthShape, &Tinfofrm::alpSpin, origcode::healthBarColor.at},
    {3003, &Tinfofrm::wtextShape, &Tinfofrm::wtextSpin, origcode::whiteTextColor.at},
    {3004, &Tinfofrm::moneyShape, nullptr, origcode::moneyColor.at},  // money, vehicle name
    {3005, &Tinfofrm::streetShape, nullptr, origcode::streetNameColor.at},  // and menus
};

}  // namespace

std::span<const HudColor> hudColors() { return kHudColors; }

const HudColor* hudColorOfTag(int tag) {
  for (const HudColor& c : kHudColors)
    if (c.tag == tag) return &c;
  return nullptr;
}

std::optional<std::array<std::uint8_t, 4>> hudColorBytes(const HudColor& color,
                                                        const Tinfofrm& panel) {
  const ui::TColor rgb = (panel.*color.swatch)->brushColor();
  std::optional<int> alpha = 255;
  if (color.alpha) alpha = (panel.*color.alpha)->valueInRange();
  if (!alpha) return std::nullopt;
  return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(rgb),
                                     static_cast<std::uint8_t>(rgb >> 8),
                                     static_cast<std::uint8_t>(rgb >> 16),
                                     static_cast<std::uint8_t>(*alpha)};
}

// --- The panel's handlers -----------------------------------------------------------------------

namespace {

// Any mouse button picks; a cancelled dialog leaves the swatch as it was. Nothing reaches the
// game or the templates here.
void PickSwatchColor(Tinfofrm& panel, ui::Shape& swatch) {
  auto custom = customColorArray(customColors);
  const auto chosen = plat::dialogs().chooseColor(panel.handle(), swatch.brushColor(), custom);
  if (!chosen) return;
  swatch.setBrushColor(*chosen);
  storeCustomColors(customColors, custom);
}

// A swatch, clicked with any button, takes its colour from the colour dialog.
void starsShapeMouseUp(Tinfofrm& panel, ui::Component& s, ui::MouseButton, ui::ShiftState, int,
                       int) {
  PickSwatchColor(panel, static_cast<ui::Shape&>(s));
}

// The HUD colours live in the game's data only in version 1.0; with 1.01 the game is opened
// and closed and nothing is written. The five OK buttons share this handler; their Tags
// (3001..3005) pick the colour.
void SpeedButton22Click(Tinfofrm& panel, ui::Component& sender) {
  const HudColor* color = hudColorOfTag(sender.tag());
  if (!color) return;
  const std::optional<std::array<std::uint8_t, 4>> bytes = hudColorBytes(*color, panel);
  if (!bytes || !findGameWindow(ByTitle::No)) return;
  EnableDebugPrivilege(true);
  const GameHandle game = openGame();
  if (gameAddrs.gameVersion) return;
  game.write(gameAddrs.at(color->entry), *bytes);
}

void SpeedButton34Click(Tinfofrm& panel, ui::Component&) { styleSpeedometer(panel); }

void SpeedButton48Click(Tinfofrm& panel, ui::Component&) { styleCoordinates(panel); }

// Switched off while the speedometer is on, the vehicle-health slot is cleared at once: the
// overlay timer no longer writes it.
void showcarhCheckClick(Tinfofrm& panel, ui::Component&) {
  showCarHealth = panel.showcarhCheck->checked();
  if (!speedoOn || showCarHealth) return;
  const GameHandle game = findAndOpenGame(ByTitle::No);
  if (game) game.write(gameAddrs.at(kCarHealthSlot), emptyDraw);
}

void footspCheckClick(Tinfofrm& panel, ui::Component&) {
  footSpeed = panel.footspCheck->checked();
}

const PanelEvent kEvents[] = {
    {"starsShape", ui::Event::mouseUp, starsShapeMouseUp},
    {"healthShape", ui::Event::mouseUp, starsShapeMouseUp},
    {"wtextShape", ui::Event::mouseUp, starsShapeMouseUp},
    {"moneyShape", ui::Event::mouseUp, starsShapeMouseUp},
    {"streetShape", ui::Event::mouseUp, starsShapeMouseUp},
    {"speedShape", ui::Event::mouseUp, starsShapeMouseUp},
    {"coordsShape", ui::Event::mouseUp, starsShapeMouseUp},
    {"SpeedButton22", ui::Event::click, SpeedButton22Click},
    {"SpeedButton24", ui::Event::click, SpeedButton22Click},
    {"SpeedButton23", ui::Event::click, SpeedButton22Click},
    {"SpeedButton32", ui::Event::click, SpeedButton22Click},
    {"SpeedButton31", ui::Event::click, SpeedButton22Click},
    {"SpeedButton34", ui::Event::click, SpeedButton34Click},
    {"SpeedButton48", ui::Event::click, SpeedButton48Click},
    {"showcarhCheck", ui::Event::click, showcarhCheckClick},
    {"footspCheck", ui::Event::click, footspCheckClick},
    // The body and stripe boxes, and the boxes of the two traffic rows.
    {"colorCombo1", ui::Event::drawItem, &Tinfofrm::colorCombo1DrawItem},
    {"colorCombo2", ui::Event::drawItem, &Tinfofrm::colorCombo1DrawItem},
    {"colorCombo3", ui::Event::drawItem, &Tinfofrm::colorCombo1DrawItem},
    {"colorCombo4", ui::Event::drawItem, &Tinfofrm::colorCombo1DrawItem},
};

}  // namespace

PanelEvents hudEvents() { return kEvents; }

// Item i of a vehicle-colour box is a swatch of vehicle colour i; it has no text, and being
// selected or focused does not change it.
void Tinfofrm::colorCombo1DrawItem(ui::Control&, ui::Canvas& canvas, int index,
                                   const ui::Rect& rect, unsigned) {
  if (index < 0 || index >= kCarColorCount) return;
  Tgarfrm::ComboColor(canvas, index, rect, CarColors[static_cast<std::size_t>(index)]);
}

}  // namespace quarnel
