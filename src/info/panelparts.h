// What the files of the cheat panel share among themselves, and no other window needs: the
// tables that join each file's handlers to the panel's controls, the settings page's
// description and routines, and the list's layout that the language switch redoes.
//
// The handlers are joined as the dispatcher joins actions to slots: each file keeps its
// handlers (free functions taking the panel first) and one table of events, named once in
// panelEventTables(). A new value edit is a row of valueEditEvents() and a function beside it.
//
//   void SpeedButton21Click(Tinfofrm& panel, ui::Component&) { ... panel.starsSpin ... }
//   const PanelEvent kEvents[] = {{"SpeedButton21", ui::Event::click, SpeedButton21Click}};
//   PanelEvents valueEditEvents() { return kEvents; }
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "ui/formdesc.h"

namespace quarnel {

class Tinfofrm;

using PanelEvent = ui::EventRow<Tinfofrm>;
using PanelEvents = std::span<const PanelEvent>;

// The tables of the panel's files.
PanelEvents barEvents();           // info.cpp: the window, mass selection, scrolling, Close, Default
PanelEvents settingsPageEvents();  // settingspage.cpp: Apply, the animation, the pickers
PanelEvents cheatListEvents();     // cheatlist.cpp: "Copy"
PanelEvents helpEvents();          // help.cpp: the help buttons
PanelEvents weaponSetEvents();     // weaponsets.cpp: the sets' "..." buttons, recruit weapons
PanelEvents valueEditEvents();     // valueedits.cpp: player, vehicles, clock, weather, world
PanelEvents hudEvents();           // hud.cpp: HUD colours and overlay styles
PanelEvents startupEvents();       // startup.cpp: creation and destruction
// Every table, in the order the panel joins them.
std::span<const PanelEvents> panelEventTables();

// The window's description: its frame and the bars above and below the list (info.cpp).
const ui::FormDesc& panelForm();

// --- The settings page (settingspage.cpp) ---------------------------------------------------

// Its controls, right of the list; the panel builds them after the list.
std::span<const ui::ControlDesc> settingsPageControls();
// The stored typing method checked, with its two delays in the spin edits.
void showTypingMethod(Tinfofrm& panel);
// valueedits.cpp: the vehicle colours the effects apply take the two colour boxes and the
// option box; a box without a selection keeps its colour (255 is no colour of the game's).
void takeVehicleColours(const Tinfofrm& panel);
// The quality value beside the scale: a bit depth for bmp, the position for jpg.
void showQualityValue(Tinfofrm& panel);
// Hooks the page serves for the main window (the launch's "choose the game folder").
void hookSettingsPage(Tinfofrm& panel);
void unhookSettingsPage();

// --- The list's layout (info.cpp) ----------------------------------------------------------

// After the texts of the list changed: labels, option boxes and descriptions take the size
// of their captions (descriptions wrap in the room before the enabling box) ...
void FitListTexts(Tinfofrm& panel);
// ... and every control that stands behind a text by its row's rule moves with that text;
// controls of fixed place, and those `placedElsewhere` names, stay.
void PlaceListControls(Tinfofrm& panel,
                       const std::function<bool(std::string_view)>& placedElsewhere);
// Hints of the list: toggle descriptions (Tags 1000..1199) and hotkey labels (Tags 1..499)
// get theirs and show them; the language switch passes its texts.
void SetListHints(Tinfofrm& panel, const std::string& toggleHint, const std::string& keyHint);

// --- Languages (lang.cpp) ---------------------------------------------------------------------

// The creation's language step: curLang "Russian" selects it, any other name English.
void StartLanguage(Tinfofrm& panel);

}  // namespace quarnel
