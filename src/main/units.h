// Every unit's state at once: the list of units, the reset the tests start from, the release
// of the game handles units keep, and the walk the runner's `var` makes over the variables.
//
//   resetAllUnits();                                  // a test's SetUp and TearDown
//   forEachUnitVar([](std::string_view name, auto& member) { ... });
#pragma once

#include <string_view>
#include <tuple>

#include "dispatcher/attach.h"
#include "dispatcher/carry.h"
#include "dispatcher/effects.h"
#include "dispatcher/players.h"
#include "dispatcher/shotfiles.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "info/definebtn.h"
#include "info/hotkeys.h"
#include "info/hud.h"
#include "info/panelvalues.h"
#include "info/settings.h"
#include "info/trainerflags.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "main/keyinput.h"
#include "main/main.h"
#include "main/texts.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/teleporter/teleporter.h"

namespace quarnel {

// Every unit with state of its own (see unitstate.h).
inline auto allUnits() {
  return std::tie(mainUnit, keyInputUnit, gameAccessUnit, versionUnit, textsUnit, settingsUnit,
                  hotkeysUnit, teleporterUnit, keyDialogUnit, panelValuesUnit, trainerFlagsUnit,
                  hudUnit, effectsUnit, carryUnit, attachUnit, playersUnit, shotsUnit,
                  garageUnit, vehicleRowsUnit, playlistUnit);
}

// visit(name, member) for the `var` members of every unit.
template <class Visit>
void forEachUnitVar(Visit&& visit) {
  std::apply([&](auto&... unit) { (unit.forEachVar(visit), ...); }, allUnits());
}

// Closes every game handle a unit keeps open (flyProc, ...). The program's end and the test
// fixtures call it while the platform the handles came from is still installed.
void closeKeptHandles();

// Every unit's state back to its start values and the address set to the one before the
// first version change, as a fresh program has them; kept handles are closed first. For the
// tests' SetUp and TearDown, while no window exists and a platform is installed.
void resetAllUnits();

}  // namespace quarnel
