/*
 * Builds the main window from a table of controls and a table of events, reads its place and
 * options from the settings file at creation, and hosts the routines other windows call. Menu
 * labels and tray items open the tool windows or launch the game; the version menu sets sampMode
 * and calls ChangeVersion. Timers carry the running trainer: Timer1 runs the hotkey dispatcher,
 * Timer2 and Timer3 wait for a key's release before turning the dispatcher back on, Timer12
 * watches the on/off hotkey, and the others run effects. ShowText and TypeCheat write to the
 * game's help box or send keystrokes to its window.
 */
#include "main/main.h"

#include <array>
#include <optional>
#include <utility>

#include "dispatcher/attach.h"
#include "dispatcher/carry.h"
#include "dispatcher/dispatcher.h"
#include "dispatcher/effects.h"
#include "dispatcher/players.h"
#include "dispatcher/hud/overlay.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "info/settingkeys.h"
#include "info/settings.h"
#include "info/trainerflags.h"
#include "main/keyinput.h"
#include "main/texts.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "ui/codepage.h"
#include "ui/formdesc.h"
#include "ui/inikeys.h"
#include "ui/inifile.h"

namespace quarnel {

Tmainfrm* mainfrm = nullptr;

MainUnit mainUnit;

bool settingsWritable() { return mayWriteOver(settingsUnread, settingsFile); }

// While shareStartSettings is set, every caller gets the same object, parsed on the first call;
// otherwise each call parses the file afresh into an object of its own.
std::shared_ptr<ui::IniFile> settingsAtStart() {
  if (!shareStartSettings) return std::make_shared<ui::IniFile>(settingsFile);
  if (!startSettings) startSettings = std::make_shared<ui::IniFile>(settingsFile);
  return startSettings;
}

namespace {

// Index 1..13 in the settings maps to these in order: index 4 is 1.0 and index 13 is 10. Each
// value is exact in float, so the == test in jetPackSpeedIndex finds a stored speed again.
constexpr std::array<float, 13> kJetPackSpeeds{0.25f, 0.5f, 0.75f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr char kHelpBoxLastText[] = "Qwerty";  // the text the help box "showed before"

constexpr int kVkShift = 0x10;

// The main window's keys of the settings file, as they are stored: its place, the hidden
// start, the jet-pack speed by its index 1..13 (the low 8 bits of the number) and the throw
// power. Its creation reads them all; its destruction writes all but the hidden start, which
// the settings page's Apply writes.
struct MainStored {
  int left = 0, top = 0;
  bool runHide = false;
  // Index 4, the 1.0 speed, when the file has no such key.
  int jetPackSpeed = 4;
  float throwPower = 1.0f;
};
// Kept apart so writeRunHide can write this one key alone; it is also the third entry of
// kMainKeys.
constexpr auto kRunHideKey = ui::iniKey<&MainStored::runHide>(kMainSection, "RunHide", false);
constexpr ui::IniKey<MainStored> kMainKeys[] = {
    ui::iniKey<&MainStored::left>(kMainSection, "Left"),
    ui::iniKey<&MainStored::top>(kMainSection, "Top"),
    kRunHideKey,
    ui::iniKey<&MainStored::jetPackSpeed>(kMainSection, "Jet Pack Speed"),
    ui::iniKey<&MainStored::throwPower>(kMainSection, "ThrowPower"),
};

using enum ui::Kind;

// The menu labels: bold, black, centred on the background picture.
constexpr ui::ControlProps kMenuLabel{.fontStyle = ui::fsBold,
                                      .fontColor = ui::clBlack,
                                      .fontHeight = -13,
                                      .alignment = ui::Alignment::Center,
                                      .autoSize = false,
                                      .transparent = true};
// A timer description: enabled when `on`, ticking every `interval` milliseconds.
constexpr ui::ControlProps timerOf(unsigned interval, bool on) {
  return {.disabled = !on, .interval = interval};
}

// Names here must match those the constructor looks up with get<> and those in kEvents. Of the
// timers only Timer1 (15), Timer5 (50) and Timer12 (15) start enabled; the others wait for a
// handler to switch them on.
constexpr ui::ControlDesc kControls[] = {
    {"Image1", image, "", {0, 0, 320, 307}, "", "", {.stretch = true, .resource = "background"}},
    {"aboutlbl", label, "", {6, 10, 115, 16}, "About...", "", kMenuLabel},
    {"infolbl", label, "", {6, 28, 115, 16}, "Info", "", kMenuLabel},
    {"tellbl", label, "", {6, 46, 115, 16}, "Teleporter", "", kMenuLabel},
    {"garlbl", label, "", {6, 64, 115, 16}, "Garage Editor", "", kMenuLabel},
    {"statslbl", label, "", {6, 82, 115, 16}, "Stats", "", kMenuLabel},
    {"playlbl", label, "", {6, 100, 115, 16}, "Playlist", "", kMenuLabel},
    {"runlbl", label, "", {6, 118, 115, 16}, "Launch", "", kMenuLabel},
    {"exitlbl", label, "", {6, 140, 115, 16}, "Exit", "", kMenuLabel},
    {"verlbl", label, "", {6, 288, 40, 13}, "v1.0", "Right click for menu",
     {.fontStyle = ui::fsBold, .transparent = true, .popupMenu = "PopupMenu2"}},
    {"Image2", image, "", {299, 286, 16, 16}, "", "", {.transparent = true}},
    {"PopupMenu1", popupMenu, "", {}, ""},  // the tray menu
    {"N11", menuItem, "PopupMenu1", {}, "About..."},
    {"N6", menuItem, "PopupMenu1", {}, "Info"},
    {"N10", menuItem, "PopupMenu1", {}, "Teleporter"},
    {"N9", menuItem, "PopupMenu1", {}, "Garage Editor"},
    {"N8", menuItem, "PopupMenu1", {}, "Stats"},
    {"N7", menuItem, "PopupMenu1", {}, "Playlist"},
    {"N5", menuItem, "PopupMenu1", {}, "Launch"},
    {"N4", menuItem, "PopupMenu1", {}, "-"},
    {"N1", menuItem, "PopupMenu1", {}, "Show"},
    {"N2", menuItem, "PopupMenu1", {}, "-"},
    {"N3", menuItem, "PopupMenu1", {}, "Exit"},
    {"PopupMenu2", popupMenu, "", {}, ""},  // the version menu
    {"N101", menuItem, "PopupMenu2", {}, "1.0"},
    {"N1011", menuItem, "PopupMenu2", {}, "1.01"},
    {"N102", menuItem, "PopupMenu2", {}, "1.0 SA-MP"},
    {"TrayIcon", trayIcon, "", {}, "", "Quarnel",
     {.resource = "MAINICON", .popupMenu = "PopupMenu1"}},
    {"Timer1", timer, "", {}, "", "", timerOf(15, true)},
    {"Timer2", timer, "", {}, "", "", timerOf(15, false)},
    {"Timer3", timer, "", {}, "", "", timerOf(15, false)},
    {"Timer4", timer, "", {}, "", "", timerOf(4000, false)},
    {"Timer5", timer, "", {}, "", "", timerOf(50, true)},
    {"Timer6", timer, "", {}, "", "", timerOf(100, false)},
    {"Timer7", timer, "", {}, "", "", timerOf(1000, false)},
    {"Timer8", timer, "", {}, "", "", timerOf(1000, false)},
    {"Timer9", timer, "", {}, "", "", timerOf(50, false)},
    {"Timer10", timer, "", {}, "", "", timerOf(15, false)},
    {"Timer11", timer, "", {}, "", "", timerOf(15, false)},
    {"Timer12", timer, "", {}, "", "", timerOf(15, true)},
    {"Timer13", timer, "", {}, "", "", timerOf(1000, false)},
};

using T = Tmainfrm;
using ui::Event;
// Each row joins a control name (empty for the form itself) and an event to a handler; the tray
// items reuse the label click handlers, so a menu item and its label act alike.
const ui::EventRow<Tmainfrm> kEvents[] = {
    {"", Event::create, &T::FormCreate},
    {"", Event::show, &T::FormShow},
    {"", Event::closeQuery, &T::FormCloseQuery},
    {"", Event::destroy, &T::FormDestroy},
    {"", Event::paint, &T::FormPaint},
    {"aboutlbl", Event::click, &T::aboutlblClick},
    {"infolbl", Event::click, &T::infolblClick},
    {"tellbl", Event::click, &T::tellblClick},
    {"garlbl", Event::click, &T::garlblClick},
    {"statslbl", Event::click, &T::statslblClick},
    {"playlbl", Event::click, &T::playlblClick},
    {"runlbl", Event::click, &T::runlblClick},
    {"exitlbl", Event::click, &T::exitlblClick},
    // The eight menu labels share the two hover handlers.
    {"aboutlbl", Event::mouseEnter, &T::aboutlblMouseEnter},
    {"aboutlbl", Event::mouseLeave, &T::aboutlblMouseLeave},
    {"infolbl", Event::mouseEnter, &T::aboutlblMouseEnter},
    {"infolbl", Event::mouseLeave, &T::aboutlblMouseLeave},
    {"tellbl", Event::mouseEnter, &T::aboutlblMouseEnter},
    {"tellbl", Event::mouseLeave, &T::aboutlblMouseLeave},
    {"garlbl", Event::mouseEnter, &T::aboutlblMouseEnter},
    {"garlbl", Event::mouseLeave, &T::aboutlblMouseLeave},
    {"statslbl", Event::mouseEnter, &T::aboutlblMouseEnter},
    {"statslbl", Event::mouseLeave, &T::aboutlblMouseLeave},
    {"playlbl", Event::mouseEnter, &T::aboutlblMouseEnter},
    {"playlbl", Event::mouseLeave, &T::aboutlblMouseLeave},
    {"runlbl", Event::mouseEnter, &T::aboutlblMouseEnter},
    {"runlbl", Event::mouseLeave, &T::aboutlblMouseLeave},
    {"exitlbl", Event::mouseEnter, &T::aboutlblMouseEnter},
    {"exitlbl", Event::mouseLeave, &T::aboutlblMouseLeave},
    {"Image2", Event::mouseDown, &T::Image2MouseDown},
    {"Image2", Event::mouseUp, &T::Image2MouseUp},
    {"Image2", Event::click, &T::Image2Click},
    {"TrayIcon", Event::dblClick, &T::TrayIconDblClick},
    {"N11", Event::click, &T::aboutlblClick},
    {"N6", Event::click, &T::infolblClick},
    {"N10", Event::click, &T::tellblClick},
    {"N9", Event::click, &T::garlblClick},
    {"N8", Event::click, &T::statslblClick},
    {"N7", Event::click, &T::playlblClick},
    {"N5", Event::click, &T::runlblClick},
    {"N1", Event::click, &T::N1Click},
    {"N3", Event::click, &T::N3Click},
    {"N101", Event::click, &T::N101Click},
    {"N1011", Event::click, &T::N1011Click},
    {"N102", Event::click, &T::N102Click},
    {"Timer1", Event::timer, &T::Timer1Timer},
    {"Timer2", Event::timer, &T::Timer2Timer},
    {"Timer3", Event::timer, &T::Timer3Timer},
    {"Timer4", Event::timer, &T::Timer4Timer},
    {"Timer5", Event::timer, &T::Timer5Timer},
    {"Timer6", Event::timer, &T::Timer6Timer},
    {"Timer7", Event::timer, &T::Timer7Timer},
    {"Timer8", Event::timer, &T::Timer8Timer},
    {"Timer9", Event::timer, &T::Timer9Timer},
    {"Timer10", Event::timer, &T::Timer10Timer},
    {"Timer11", Event::timer, &T::Timer11Timer},
    {"Timer12", Event::timer, &T::Timer12Timer},
    {"Timer13", Event::timer, &T::Timer13Timer},
};

// Opens a tool window modelessly, or does nothing when that window is not made yet.
void showMade(ui::Form* form) {
  if (form) form->show();
}

// Accepts startgta with no prefix, a slash or a dash, in any letter case.
bool isStartGtaParam(const std::string& param) {
  return ui::equalsNoCase(param, "startgta") || ui::equalsNoCase(param, "/startgta") ||
         ui::equalsNoCase(param, "-startgta");
}

}  // namespace

// An index outside the range gives 0.0, e.g. 0 or 14; index 1 gives 0.25.
float jetPackSpeedOfIndex(int index) {
  return index >= 1 && index <= 13 ? kJetPackSpeeds[index - 1] : 0.0f;
}

// Linear search giving the 1-based position: 0.75 gives 3, while 1.5 gives 0 because it is none of
// the thirteen.
int jetPackSpeedIndex(float speed) {
  for (std::size_t i = 0; i < kJetPackSpeeds.size(); ++i)
    if (kJetPackSpeeds[i] == speed) return static_cast<int>(i) + 1;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// The window

const ui::FormDesc& mainForm() {
  static constexpr ui::FormDesc kForm{.name = "mainfrm",
                                      .caption = kProgramTitle,
                                      .border = ui::BorderStyle::Single,
                                      .icons = ui::biSystemMenu | ui::biMinimize,
                                      .clientWidth = 320,
                                      .clientHeight = 307,
                                      .color = ui::clBtnFace,
                                      .controls = kControls};
  return kForm;
}

// Each reference is bound by name to the control the form built from kControls; the event table is
// joined only after all of them are bound.
Tmainfrm::Tmainfrm()
    : ui::Form(mainForm()),
      Image1(get<ui::Image>("Image1")),
      aboutlbl(get<ui::Label>("aboutlbl")),
      infolbl(get<ui::Label>("infolbl")),
      tellbl(get<ui::Label>("tellbl")),
      garlbl(get<ui::Label>("garlbl")),
      statslbl(get<ui::Label>("statslbl")),
      playlbl(get<ui::Label>("playlbl")),
      runlbl(get<ui::Label>("runlbl")),
      exitlbl(get<ui::Label>("exitlbl")),
      verlbl(get<ui::Label>("verlbl")),
      Image2(get<ui::Image>("Image2")),
      PopupMenu1(get<ui::PopupMenu>("PopupMenu1")),
      N11(get<ui::MenuItem>("N11")),
      N6(get<ui::MenuItem>("N6")),
      N10(get<ui::MenuItem>("N10")),
      N9(get<ui::MenuItem>("N9")),
      N8(get<ui::MenuItem>("N8")),
      N7(get<ui::MenuItem>("N7")),
      N5(get<ui::MenuItem>("N5")),
      N4(get<ui::MenuItem>("N4")),
      N1(get<ui::MenuItem>("N1")),
      N2(get<ui::MenuItem>("N2")),
      N3(get<ui::MenuItem>("N3")),
      PopupMenu2(get<ui::PopupMenu>("PopupMenu2")),
      N101(get<ui::MenuItem>("N101")),
      N1011(get<ui::MenuItem>("N1011")),
      N102(get<ui::MenuItem>("N102")),
      TrayIcon(get<ui::TrayIcon>("TrayIcon")),
      Timer1(get<ui::Timer>("Timer1")),
      Timer2(get<ui::Timer>("Timer2")),
      Timer3(get<ui::Timer>("Timer3")),
      Timer4(get<ui::Timer>("Timer4")),
      Timer5(get<ui::Timer>("Timer5")),
      Timer6(get<ui::Timer>("Timer6")),
      Timer7(get<ui::Timer>("Timer7")),
      Timer8(get<ui::Timer>("Timer8")),
      Timer9(get<ui::Timer>("Timer9")),
      Timer10(get<ui::Timer>("Timer10")),
      Timer11(get<ui::Timer>("Timer11")),
      Timer12(get<ui::Timer>("Timer12")),
      Timer13(get<ui::Timer>("Timer13")) {
  ui::joinEvents(*this, kEvents);
  // The version label follows the chosen version.
  versionHooks.versionLabel = [this](const std::string& caption) { verlbl.setCaption(caption); };
  // From here on the game gate's refusals reach this window through postGameNotice.
  setGameNoticeHandler(postGameNotice);
}

// Both hooks are cleared so that no version change or game notice calls into a destroyed window.
Tmainfrm::~Tmainfrm() {
  versionHooks.versionLabel = nullptr;
  setGameNoticeHandler(nullptr);
}

// Posted, not shown at once: the gate meets the game in the middle of an action (a timer's
// tick, a press), which a modal box would hold up half-done. A notice held behind a box tells
// nothing of a game that has gone meanwhile.
void Tmainfrm::postGameNotice(GameNotice notice, const GameId& game) {
  // notice and game are captured by value because the task runs after this call returns; mainfrm
  // is read when the task runs, so a window gone by then shows nothing.
  ui::post([notice, game] {
    if (mainfrm && gameStillRuns(game)) mainfrm->showGameNotice(notice);
  });
}

void Tmainfrm::showGameNotice(GameNotice notice) {
  // GameNotice::otherVersion shows the wrong-version text; every other notice shows the
  // unknown-game text.
  plat::dialogs().messageBox(handle(),
                             notice == GameNotice::otherVersion ? wrongVersionMsg : unknownGameMsg,
                             errorCaption, plat::MsgIcon::Warning, plat::MsgButtons::Ok);
}

void Tmainfrm::FormCreate(ui::Component&) {
  // The hide button's normal picture; Image2MouseDown and Image2MouseUp swap it while it is
  // pressed.
  Image2.setPicture("hide");
  curPlayerId = 0;
  curVehId = 0;

  // Without DirectInput the hotkeys cannot be read, so the input object is released, the failure
  // is reported with no owner window and the application is told to terminate.
  if (!InitDirectInput()) {
    plat::input().release();
    plat::dialogs().messageBox(0, "Direct Input Error!", "Quarnel", plat::MsgIcon::Error,
                               plat::MsgButtons::Ok);
    ui::app().terminate();
  }

  // The tick count gives each run a different sequence for the random draws.
  randomGen.seed(static_cast<unsigned>(plat::system().tickCount()));

  const std::string dir = plat::files().programDirectory();
  settingsFile = dir + "Quarnel_Settings.ini";
  keysFile = dir + "Quarnel_Keys.gtk";
  // The settings file's attributes are reset to normal before it is read or later written.
  plat::files().setNormalAttributes(settingsFile);

  const std::shared_ptr<ui::IniFile> ini = settingsAtStart();
  auto& sys = plat::system();
  // Defaults before reading: the window centred on the screen, e.g. a 1920-wide screen and a
  // 326-wide window give left 797; keys present in the file replace them.
  MainStored stored{.left = sys.screenWidth() / 2 - width() / 2,
                    .top = sys.screenHeight() / 2 - height() / 2};
  ui::readKeys(*ini, kMainKeys, stored);
  setLeft(stored.left);
  setTop(stored.top);
  runHide = stored.runHide;
  // Only the low 8 bits are the index: a stored 260 reads as 4 (1.0), and an index outside 1..13
  // leaves the speed at 0.0.
  jetPackSpeed = jetPackSpeedOfIndex(stored.jetPackSpeed & 0xFF);
  throwPower = stored.throwPower;
  // Records whether the parse could read the file; settingsWritable later refuses writes while
  // that unreadable file remains.
  noteStartRead(settingsUnread, settingsFile, !ini->unreadable());

  healthCar = kNoHealthCar;
  // Any argument at all defers its handling to FormShow, which checks only the first one.
  haveParams = !sys.commandLineArgs().empty();
  // A hidden start shows only the tray icon; its double-click or the Show item brings the window
  // up.
  if (runHide) {
    ui::app().showMainForm = false;
    TrayIcon.setVisible(true);
  }
}

void Tmainfrm::writeKeys(ui::IniFile& ini) const {
  // A speed that is none of the thirteen has no index; 4 (1.0) is what a fresh start reads.
  const int speedIndex = jetPackSpeedIndex(jetPackSpeed);
  // The window's current place is stored, not the one read at start.
  ui::writeKeys(ini, kMainKeys,
                MainStored{.left = left(),
                           .top = top(),
                           .jetPackSpeed = speedIndex ? speedIndex : 4,
                           .throwPower = throwPower});
}

// Writes only the RunHide key, from the current runHide.
void writeRunHide(ui::IniFile& ini) {
  ui::writeKey(ini, kRunHideKey, MainStored{.runHide = runHide});
}

// Hands the window's own handle to the DirectInput set-up as the owner of its devices.
bool Tmainfrm::InitDirectInput() { return quarnel::InitDirectInput(handle()); }

void Tmainfrm::startGameFromFolder() {
  // Always gta_sa.exe here, even in SA-MP mode, unlike runlblClick.
  const std::string exe = gtaDir + "\\gta_sa.exe";
  if (!plat::files().fileExists(exe)) return;
  // A game window of the chosen title means the game runs already, so nothing is started.
  if (findGameWindow(ByTitle::Yes)) return;
  if (gameTracksReady()) plat::system().shellOpen(exe, "", gtaDir);
}

// The game reads its list of tracks as it starts: a save of it stopped half way is carried
// through first, and while that cannot be done the game is not started and the player is told
// which file keeps it so.
bool Tmainfrm::gameTracksReady() {
  // An empty result means the track list is settled; otherwise it names the file that still holds
  // the half-done save.
  const std::optional<std::string> held = Tplayfrm::SettleGameFolder();
  if (!held) return true;
  plat::dialogs().messageBox(handle(), gameTracksHeldMsg + "\r\n" + *held, errorCaption,
                             plat::MsgIcon::Error, plat::MsgButtons::Ok);
  return false;
}

void Tmainfrm::FormShow(ui::Component&) {
  // Arguments are acted on at the first showing only: haveParams is cleared so that later
  // showings, such as a return from the tray, start nothing.
  if (haveParams) {
    auto args = plat::system().commandLineArgs();
    if (!args.empty() && isStartGtaParam(args.front())) startGameFromFolder();
    haveParams = false;
    return;
  }
  // With no arguments, Shift held as the window shows starts the game; when arguments were given,
  // Shift is not checked.
  if (plat::keys().isKeyDown(kVkShift)) startGameFromFolder();
}

void Tmainfrm::FormCloseQuery(ui::Component&, bool& canClose) {
  // Closing goes ahead at once unless the teleporter data was both modified and added by hotkey.
  if (!telModified || !telAddedByKey) return;
  auto answer = plat::dialogs().messageBox(handle(), saveTeleMsg, questionCaption,
                                           plat::MsgIcon::Question,
                                           plat::MsgButtons::YesNoCancel);
  // Cancel keeps the window open; Yes also keeps it open but shows the teleporter window so the
  // list can be saved there; No closes without saving.
  if (answer == plat::MsgResult::Cancel) {
    canClose = false;
  } else if (answer == plat::MsgResult::Yes) {
    canClose = false;
    telfrm->show();
  }
}

// The stay-on-top windows keep their place above the others whenever the main window paints.
void Tmainfrm::FormPaint(ui::Component&) {
  if (ui::View* view = ui::app().view()) view->restoreTopMosts();
}

// --- Menu labels and items --------------------------------------------------------------------

// The window shows itself while the others are still made: a box their creation shows runs a
// message loop, and a window not made yet opens nothing.
void Tmainfrm::aboutlblClick(ui::Component&) {
  // About opens modally, the other tool windows modelessly; a window not made yet is skipped.
  if (aboutfrm) aboutfrm->showModal();
}
void Tmainfrm::infolblClick(ui::Component&) { showMade(infofrm); }
void Tmainfrm::tellblClick(ui::Component&) { showMade(telfrm); }
void Tmainfrm::garlblClick(ui::Component&) { showMade(garfrm); }
void Tmainfrm::statslblClick(ui::Component&) { showMade(statsfrm); }
void Tmainfrm::playlblClick(ui::Component&) { showMade(playfrm); }
// The Exit label and the tray menu's Exit both close the form.
void Tmainfrm::exitlblClick(ui::Component&) { close(); }
void Tmainfrm::N3Click(ui::Component&) { close(); }

void Tmainfrm::aboutlblMouseEnter(ui::Component& sender) {
  // Shared by all eight menu labels; the cast skips any sender that is not a label.
  if (auto* label = dynamic_cast<ui::Label*>(&sender)) label->setFontColor(ui::clHighlight);
}

void Tmainfrm::aboutlblMouseLeave(ui::Component& sender) {
  if (auto* label = dynamic_cast<ui::Label*>(&sender)) label->setFontColor(ui::clBlack);
}

// Only the left button swaps the picture; Image2Click then hides the window into the tray.
void Tmainfrm::Image2MouseDown(ui::Component&, ui::MouseButton button, ui::ShiftState, int, int) {
  if (button == ui::MouseButton::Left) Image2.setPicture("hide2");
}

void Tmainfrm::Image2MouseUp(ui::Component&, ui::MouseButton button, ui::ShiftState, int, int) {
  if (button == ui::MouseButton::Left) Image2.setPicture("hide");
}

// The tray icon appears as the window hides, so the window can be brought back from the tray.
void Tmainfrm::Image2Click(ui::Component&) {
  hide();
  TrayIcon.setVisible(true);
}

// Shows the window and hides the tray icon again; the tray menu's Show item does the same through
// N1Click.
void Tmainfrm::TrayIconDblClick(ui::Component&) {
  show();
  TrayIcon.setVisible(false);
}

void Tmainfrm::N1Click(ui::Component& sender) { TrayIconDblClick(sender); }

void Tmainfrm::N101Click(ui::Component&) {
  // sampMode is set before ChangeVersion runs, so that call already sees the new mode; of the
  // three items only N1011 passes true, for 1.01.
  sampMode = false;
  ChangeVersion(false);
}

void Tmainfrm::N1011Click(ui::Component&) {
  sampMode = false;
  ChangeVersion(true);
}

void Tmainfrm::N102Click(ui::Component&) {
  sampMode = true;
  ChangeVersion(false);
}

// --- Launch --------------------------------------------------------------------------------------

void Tmainfrm::runlblClick(ui::Component&) {
  // samp.exe is launched only when SA-MP mode and runSamp are both set; otherwise gta_sa.exe.
  const std::string exe = gtaDir + (sampMode && runSamp ? "\\samp.exe" : "\\gta_sa.exe");
  auto& dialogs = plat::dialogs();
  if (plat::files().fileExists(exe)) {
    // A found game window means a game runs already: the player is warned and nothing starts.
    if (!findGameWindow(ByTitle::Yes)) {
      if (gameTracksReady()) plat::system().shellOpen(exe, "", gtaDir);
    } else {
      dialogs.messageBox(handle(), gameRunningMsg, errorCaption, plat::MsgIcon::Warning,
                         plat::MsgButtons::Ok);
    }
    return;
  }
  // A missing program file means the folder is wrong: on Yes the player picks another through the
  // picker the cheat panel installs, if one is installed.
  if (dialogs.messageBox(handle(), wrongGtaDirMsg, chooseGtaFolderText, plat::MsgIcon::Question,
                         plat::MsgButtons::YesNo) != plat::MsgResult::Yes)
    return;
  if (openGameFolderPicker) openGameFolderPicker();
}

// --- In-game messages ----------------------------------------------------------------------------

void Tmainfrm::ShowText(const std::string& tex) {
  // With messages switched off, or no window of the game's class, nothing is written and Timer4 is
  // not restarted.
  if (!showMessages) return;
  plat::WindowId window = plat::desktop().findWindow(wndClass, nullptr);
  if (!window) return;
  // The game takes 8-bit text in the user's code page; a text longer than its buffer is cut.
  std::string text = ui::utf8ToAnsi(tex, plat::system().ansiCodePage());
  // The cut happens after conversion, in bytes: a 450-byte text becomes 399, then 400 with the
  // zero written after it.
  if (text.size() > kHelpTextMax) text.resize(kHelpTextMax);
  {
    GameHandle game = openGameOf(window);
    const std::uint8_t zeros[5] = {};
    // Five zero bytes go into the box's state, then the marker text and the message, each with its
    // terminating zero.
    game.writeBytes(gameAddrs.at(fixed::helpBoxState), zeros, sizeof zeros);
    game.writeBytes(gameAddrs.at(fixed::helpBoxLast), kHelpBoxLastText, sizeof kHelpBoxLastText);
    game.writeBytes(gameAddrs.at(fixed::helpBoxText), text.c_str(), text.size() + 1);
  }
  // Off then on restarts the 4000 ms countdown, so the box hides four seconds after the latest
  // text rather than the first.
  Timer4.setEnabled(false);
  Timer4.setEnabled(true);
}

void Tmainfrm::Timer4Timer(ui::Component&) {
  // With no game window the timer stays on and tries again on its next tick.
  plat::WindowId window = plat::desktop().findWindow(wndClass, nullptr);
  if (!window) return;
  // The debug privilege is turned on before the process is opened for the write.
  EnableDebugPrivilege(true);
  {
    GameHandle game = openGameOf(window);
    game.write<std::uint8_t>(gameAddrs.at(fixed::helpBoxShown), 0);
  }
  // Disabled only after the write, so the hide happens once per text.
  Timer4.setEnabled(false);
}

// --- Cheat-code typing ---------------------------------------------------------------------------

void Tmainfrm::TypeCheat(const std::string& code) {
  if (sampMode) return;
  plat::WindowId typeWnd = plat::desktop().findWindow(wndClass, &wndTitle);
  if (!typeWnd) return;
  // A code typed acts on the game as a write does: none into a game the gate refuses, and
  // none for an action whose write did not go in (the game would give its own of the code).
  const std::optional<plat::KeystrokeKey> key = openGameOf(typeWnd).keystrokes();
  if (!key) return;
  auto& keys = plat::keys();
  auto& sys = plat::system();
  // The game window is brought to the front before any key goes to it.
  plat::desktop().setForegroundWindow(typeWnd);
  for (unsigned char c : code) {
    // Method 1 sends key-down, character and key-up messages straight to the window; any other
    // method makes key events for c through keybdEvent, down then up, with its own two delays.
    if (typeMethod == 1) {
      std::uint32_t scan = keys.oemKeyScan(c) & 0xFF;
      // Repeat count 1 in the low word, the scan-code byte in bits 16..23 and 0xFF in the top
      // byte: scan 0x1E gives 0xFF1E0001.
      auto lParam = static_cast<std::intptr_t>(((scan | 0xFF00u) << 16) | 1u);
      auto lParamUp = static_cast<std::intptr_t>(
          static_cast<std::uint32_t>(lParam) | 0xC0000000u);
      keys.sendMessage(*key, typeWnd, plat::kWmKeyDown, c, lParam);
      sys.sleep(m1Delay1);
      keys.sendMessage(*key, typeWnd, plat::kWmChar, c, lParam);
      sys.sleep(m1Delay1);
      keys.sendMessage(*key, typeWnd, plat::kWmKeyUp, c, lParamUp);
      sys.sleep(m1Delay2);
    } else {
      keys.keybdEvent(*key, c, 0, 0);
      sys.sleep(m2Delay1);
      keys.keybdEvent(*key, c, 0, plat::kKeyEventKeyUp);
      sys.sleep(m2Delay2);
    }
  }
  // When the info window's auto-null box is ticked, both cheat counters in the game are zeroed
  // after the typing.
  if (infofrm && infofrm->autonullcheck->checked()) {
    GameHandle game = openGame(typeWnd);
    game.write<std::uint32_t>(gameAddrs.cheatCountAddr, 0);
    game.write<std::uint32_t>(gameAddrs.cheatUsedAddr, 0);
  }
}

// --- Key input timers ----------------------------------------------------------------------------

void Tmainfrm::Timer1Timer(ui::Component&) { DispatcherTick(*this); }

void Tmainfrm::Timer2Timer(ui::Component&) {
  // Nothing happens until lastKey is released; then the dispatcher resumes, so one held press
  // types the code only once.
  if (!PollRelease()) return;
  Timer2.setEnabled(false);
  Timer1.setEnabled(true);
  // The code is typed once: a later wait types only what its own press stored.
  const std::string code = std::exchange(cheatStr, {});
  if (!code.empty()) TypeCheat(code);
}

void Tmainfrm::Timer3Timer(ui::Component&) {
  // On release the held game handle is closed, and both the dispatcher and the on/off watcher
  // resume.
  if (!PollRelease()) return;
  flyProc.close();
  Timer3.setEnabled(false);
  Timer1.setEnabled(true);
  Timer12.setEnabled(true);
}

void Tmainfrm::Timer5Timer(ui::Component&) { ContinuousEffectsTick(*this); }

void Tmainfrm::Timer9Timer(ui::Component&) { OverlayTick(*this); }
void Tmainfrm::Timer6Timer(ui::Component&) { OpenCarDoorsTick(*this); }
void Tmainfrm::Timer7Timer(ui::Component&) { TurnPacerTick(Timer7, turnRightReady); }
void Tmainfrm::Timer8Timer(ui::Component&) { TurnPacerTick(Timer8, turnLeftReady); }
void Tmainfrm::Timer10Timer(ui::Component&) { CarriedObjectTick(*this); }
void Tmainfrm::Timer11Timer(ui::Component&) { FixedCameraTick(*this); }
void Tmainfrm::Timer13Timer(ui::Component&) { NextIdTick(*this); }

void Tmainfrm::Timer12Timer(ui::Component&) {
  // The row's box and its main key before the lookup: an idle tick looks nothing up.
  const bool enabled = rowEnabled(kTrainerToggleSlot);
  if (!enabled || !MainKeyDown(kTrainerToggleSlot)) return;
  // Any game window counts here, without matching its title.
  if (!findGameWindow(ByTitle::No)) return;
  if (!TrainerHotkeyFires(enabled)) return;
  // Timer12 pauses until Timer3 sees the key released and turns it back on, so a held key toggles
  // the trainer only once.
  Timer12.setEnabled(false);
  Timer3.setEnabled(true);
  // The row's own toggle: the trainer goes off ("on", red) or on again.
  const std::uint32_t result = infofrm->onoff(infofrm->row(kTrainerToggleSlot).line.toggleTag);
  // A result that is neither colour shows no text.
  if (result == ui::clRed)
    ShowText("Trainer Disabled");
  else if (result == ui::clWindowText)
    ShowText("Trainer Enabled");
}

}  // namespace quarnel
