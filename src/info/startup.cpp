// The cheat panel's creation and destruction: the stored settings and bindings become the
// running state of the whole trainer at start, and the panel's settings are saved at the end.
#include <array>
#include <memory>
#include <optional>

#include "info/hotkeys.h"
#include "info/info.h"
#include "info/lang.h"
#include "info/panelparts.h"
#include "info/panelvalues.h"
#include "info/settings.h"
#include "info/settingsfile.h"
#include "info/toggles.h"
#include "game/gameaccess.h"
#include "main/keynames.h"
#include "main/main.h"
#include "main/texts.h"
#include "tools/about/about.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/inifile.h"

namespace quarnel {

namespace {

// The rows "Toggle Recruit Anyone with": the hotkey slots of rows 1..3.
constexpr std::array<int, 3> kRecruitSlots{89, 90, 91};

constexpr int kBmpMax = 7, kJpgMax = 100;

void FormCreate(Tinfofrm& panel, ui::Component&) {
  auto& sys = plat::system();
  // 1. Centred on the primary screen at the designed size.
  panel.setLeft(sys.screenWidth() / 2 - panel.width() / 2);
  panel.setTop(sys.screenHeight() / 2 - panel.height() / 2);
  // 2. The vehicle boxes hold their list since the window was built.

  std::optional<std::string> refused;
  {
    const std::shared_ptr<ui::IniFile> file = settingsAtStart();
    ui::IniFile& ini = *file;
    PanelSettings settings(panel);
    // The stored version first: a handler that the reading runs may reach the game, and it
    // must do so with the addresses of the version the user chose, never those of another.
    settings.read(ini, settingKey(keyname::samp));
    settings.read(ini, settingKey(keyname::version101));

    // 3. Language to RunSAMP.
    settings.readRange(ini, keyname::language, keyname::runSamp);
    // 4. The vehicles.
    settings.readVehicles(ini);
    // 5. The stored typing method with its delays.
    showTypingMethod(panel);
    // 6. The screenshot format and its quality scale.
    shotFormat = static_cast<std::uint8_t>(panel.formatbox->itemIndex());
    panel.quality->setMax(panel.formatbox->itemIndex() == 0 ? kBmpMax : kJpgMax);
    panel.quality->setPosition(shotQuality);
    shotQuality = panel.quality->position();  // held to the scale of the stored format
    showQualityValue(panel);
    // 7. The enabling boxes, then the window's place.
    settings.readRange(ini, boxKey(1), boxKey(kLastBoxKey));
    settings.readInfo(ini);
    // 8. The values of the rows (the option boxes' click handlers run as they are ticked).
    settings.readRange(ini, keyname::getMoney, keyname::idInterval);
    // 9. The weapon sets, each set's models after its ten items.
    settings.readRange(ini, weaponSetKey(1, 1), weaponSetKey(kWeaponSetCount, kWeaponSlots));
    // 10. The custom colours behind the dialog's own five.
    for (std::string& color : readCustomColors(ini)) customColors.push_back(std::move(color));
    // 11. Overlay places, HUD colours and the recruit weapons. The recruit boxes hold the
    // whole list first, so that every stored weapon survives until the language refills it.
    const Lang lang = langByName(curLang).value_or(Lang::English);
    for (int slot : kRecruitSlots) panel.row(slot).combo().setItems(listItems(RecruitWeapons, lang));
    settings.readRange(ini, keyname::speedometerX, keyname::gun3);
    // 12. The version (stored, read again here in its place).
    settings.read(ini, settingKey(keyname::version101));
    // 13. The language of every window created so far.
    StartLanguage(panel);
    // 14. The weathers: their lists exist since the language switch.
    settings.readRange(ini, weatherKey(1), weatherKey(kWeatherKeys));
    // 15, 16. The screenshot and replay folders exist, or the current folder takes over.
    for (auto [dir, key] : {std::pair{&saveDir, keyname::saveDir},
                            std::pair{&copyToDir, keyname::copyToDir}}) {
      if (plat::files().directoryExists(*dir) || MyCreateDir(*dir)) continue;
      plat::dialogs().messageBox(panel.handle(), cantCreateDirText + " \"" + *dir + "\"", errorCaption,
                                 plat::MsgIcon::Warning, plat::MsgButtons::Ok);
      *dir = withBackslash(plat::files().currentDirectory());
      writeValue(ini, settingKey(key), *dir);
    }
    // 17. What the reading changed in the file (the old vehicle keys, a folder) goes there
    // now; a refusal is reported once the start-up has done everything else. A file the
    // start could not read keeps what it holds (the player hears of it at the first write
    // of his own or at the end).
    noteStartRead(settingsUnread, settingsFile, !ini.unreadable());
    if (settingsUnread.unread) ini.discardChanges();
    try {
      ini.updateFile();
    } catch (const ui::LibraryError& e) {
      refused = e.what();
      ini.discardChanges();  // the windows made after this one read the file as it stayed
    }
  }
  selSaveDir = saveDir;
  selCopyToDir = copyToDir;

  // 18. The hotkeys.
  LoadHotkeys();
  panel.UpdateKeysLabels();

  // 19. The chosen recruit weapons into a game that runs, for each recruit cheat that is on.
  if (findGameWindow(ByTitle::No)) {
    GameHandle game = openGame();
    for (std::size_t k = 0; k < kRecruitSlots.size(); ++k) {
      if (game.read<std::uint8_t>(gameAddrs.at(fixed::recruitCheats[k])) == 0) continue;
      // A box without a selection names no weapon: the game keeps the one it has.
      const auto weapon = recruitWeaponType(panel.row(kRecruitSlots[k]).combo().itemIndex());
      if (!weapon) continue;
      game.writeOperand(gameAddrs.recruitAddrA[k + 1], *weapon);
      game.writeOperand(gameAddrs.recruitAddrB[k + 1], *weapon);
    }
  }

  // 20. Stay on top: the windows created so far that the option covers.
  if (quarnel::stayOnTop)
    for (ui::Form* form : {static_cast<ui::Form*>(mainfrm), static_cast<ui::Form*>(&panel),
                           static_cast<ui::Form*>(telfrm), static_cast<ui::Form*>(aboutfrm)})
      if (form) form->setStayOnTop(true);

  // 21. The teleporter's two hotkey labels open the key dialog and show their bindings.
  for (ui::Label* label : {&telfrm->Label123, &telfrm->Label11}) {
    label->onDblClick = [&panel](ui::Component& s) { panel.Label1000DblClick(s); };
    label->setCaption(KeyToStr(hotkeys[label->tag()]));
  }

  if (refused) ui::app().showException(*refused);
}

void FormDestroy(Tinfofrm& panel, ui::Component&) {
  // The exit restoration runs after this window is gone.
  disableSteer = panel.stmouseCheck->checked();
  if (!settingsWritable()) return;
  ui::IniFile ini(settingsFile);
  PanelSettings(panel).writeShutdown(ini);
  ini.updateFile();  // a refusal shows once all windows are gone (Application::destroyForms)
}

const PanelEvent kEvents[] = {
    {"", ui::Event::create, FormCreate},
    {"", ui::Event::destroy, FormDestroy},
};

}  // namespace

PanelEvents startupEvents() { return kEvents; }

void TakeMainWindowChoices(const ui::IniFile& ini) {
  for (KeyName name : {keyname::gtaDir, keyname::samp, keyname::version101, keyname::language,
                       keyname::stayOnTop})
    PanelSettings::readVariable(ini, settingKey(name));
  if (!mainfrm) return;
  applyTexts(mainfrm, mainTexts(), startLanguage());
  if (quarnel::stayOnTop) mainfrm->setStayOnTop(true);
}

}  // namespace quarnel
