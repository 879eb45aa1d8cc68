// The rows of the HUD and of the overlays: the thirteen rows that move a HUD element with the
// mouse while held, the rows that put every element at its default place, give the HUD its
// game colours back or the panel's chosen ones, the six rows that save and load a layout, and
// the three held rows that move the overlays.
#include <cstdint>

#include "dispatcher/chain.h"
#include "dispatcher/hud/hudlayout.h"
#include "dispatcher/hud/overlay.h"
#include "info/info.h"
#include "main/keyinput.h"
#include "main/main.h"

namespace quarnel {

namespace {

// The game opened for one row's action, and closed after it.
GameHandle openForRow() {
  EnableDebugPrivilege(true);
  return openGame();
}

void moveElement(RowCall& call) {
  const HudElement* element = hudElementOfSlot(call.row.slot);
  if (!element) return;
  const GameHandle game = openForRow();
  moveHudElement(game, *element, mouseState.x, mouseState.y);
}

void defaultPositions(RowCall& call) {
  const GameHandle game = openForRow();
  defaultHudPositions(game);
  call.main.ShowText("Position of All Elements by Default");
}

void defaultColors(RowCall& call) {
  const GameHandle game = openForRow();
  defaultHudColors(game);
  call.main.ShowText("Color of All Elements by Default");
}

void applyColors(RowCall& call) {
  const GameHandle game = openForRow();
  if (applyPanelHudColors(game, *infofrm)) call.main.ShowText("Apply Selected Colors");
}

template <bool Load, std::uint8_t Slot>
void saveLoad(RowCall& call) {
  SaveLoadHud(call.main, Load, Slot);
}

void moveSpeedo(RowCall&) { moveSpeedometer(mouseState.x, mouseState.y); }
void moveHealth(RowCall&) { moveCarHealth(mouseState.x, mouseState.y); }
void moveCoords(RowCall&) { moveCoordinates(mouseState.x, mouseState.y); }

constexpr RowActionEntry kActions[] = {
    {318, moveElement},  // radar
    {320, moveElement},  // health bar
    {321, moveElement},  // armour bar
    {322, moveElement},  // clock
    {323, moveElement},  // weapon icon
    {324, moveElement},  // stars
    {325, moveElement},  // money
    {326, moveElement},  // height indicator
    {327, moveElement},  // street name
    {328, moveElement},  // vehicle name
    {329, moveElement},  // message in the corner
    {330, moveElement},  // oxygen bar
    {347, moveElement},  // radio station
    {195, applyColors},
    {338, defaultPositions},
    {339, defaultColors},
    {332, saveLoad<false, 1>},
    {333, saveLoad<true, 1>},
    {334, saveLoad<false, 2>},
    {335, saveLoad<false, 3>},
    {336, saveLoad<true, 2>},
    {337, saveLoad<true, 3>},
    {237, moveSpeedo},
    {241, moveHealth},
    {292, moveCoords},
};

}  // namespace

QUARNEL_ROW_TABLE(hudrows, kActions);

}  // namespace quarnel
