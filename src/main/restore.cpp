// The main window's destruction, the last of the program: the game gets back what the trainer
// may have left active in it, then the window's own keys go into the settings file.
//
// Every write passes the game gate as the toggles' do: a site of the game's code is written only
// in a game of the chosen version and while it holds the trainer's bytes or the game's own
// (code somebody else patched is left alone), a block of ours only into its own bytes. A switch
// of the code cave is written only while the cave is installed.
#include <optional>

#include "dispatcher/attach.h"
#include "dispatcher/carry.h"
#include "info/settings.h"
#include "info/hud.h"
#include "info/toggles.h"
#include "info/trainerflags.h"
#include "info/weaponsets.h"
#include "game/gamecode.h"
#include "game/gamelayout.h"
#include "main/coords.h"
#include "main/main.h"
#include "game/x86code.h"
#include "ui/inifile.h"

namespace quarnel {

namespace {

// The game's own code back at every site of a toggle's sites (its switch-off writes).
void revertSites(const ToggleRow& toggle, const GameMemory& game) {
  if (auto* row = std::get_if<const PatchRow*>(&toggle))
    for (const Patch& site : (*row)->sites) site.revertGuarded(game);
  if (auto* row = std::get_if<const HookRow*>(&toggle))
    for (const HookStep& step : (*row)->off)
      if (auto* site = std::get_if<WriteSite>(&step)) site->site->revertGuarded(game);
}

}  // namespace

void Tmainfrm::restoreGame() {
  if (!findGameWindow(ByTitle::No)) return;
  GameHandle game = openGame();
  const bool cave = caveInstalled(game);
  if (cave) game.writeBlock(gameAddrs.freezeFlagAddr, std::uint8_t{0});
  PatchWeaponSet(kGameWeaponSet);
  revertSites(findToggle(1088), game);  // the camera distance
  if (fixCam) attachProc.close();
  if (const Addr player = game.read<Addr>(gameAddrs.playerPedAddr))
    game.write(player + entity::attachedTo, Addr{0});
  revertAttachCode(game);
  // The jet pack off, as its toggle switches it off, with the panel's option as it left it.
  if (cave && game.read<std::uint8_t>(gameAddrs.flyFlagAddr) == 1) {
    game.writeBlock(gameAddrs.flyFlagAddr, std::uint8_t{0});
    togglesteps::landJetPack(game, disableSteer);
  }
  if (cave)
    for (Addr flag : {gameAddrs.pimpFlagAddr, gameAddrs.rcFuelFlagAddr, gameAddrs.killAimFlagAddr})
      game.writeBlock(flag, std::uint8_t{0});
  game.writeBytes(gameAddrs.at(fixed::heldWeatherAddr), fixed::kNoHeldWeather);
  revertSites(findToggle(1048), game);  // the clock runs again
  if (speedoOn || coordsOn) {
    // The slots of an overlay that is off are blank already; its handle is closed. Both
    // overlays end, each with its kept handle.
    Timer9.setEnabled(false);
    for (const VersionedAddr& slot : {kSpeedoSlot, kCarHealthSlot})
      speedoProc.write(gameAddrs.at(slot), emptyDraw);
    for (const VersionedAddr& slot : kCoordsSlots)
      coordsProc.write(gameAddrs.at(slot), emptyDraw);
    endOverlays();
  }
  // The carried object is let go where it is, at rest, and the game's code is its own again.
  LetGoCarriedAtExit();
}

void Tmainfrm::FormDestroy(ui::Component&) {
  if (plat::input().keyboardCreated()) plat::input().release();
  restoreGame();
  if (!settingsWritable()) return;
  plat::files().setNormalAttributes(settingsFile);
  ui::IniFile ini(settingsFile);
  writeKeys(ini);
  ini.updateFile();  // a refusal shows once all windows are gone (Application::destroyForms)
}

}  // namespace quarnel
