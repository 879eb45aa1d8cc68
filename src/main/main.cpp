#include "main/main.h"

#include <array>

#include "dispatcher/attach.h"
#include "dispatcher/carry.h"
#include "dispatcher/dispatcher.h"
#include "dispatcher/effects.h"
#include "dispatcher/players.h"
#include "dispatcher/hud/overlay.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "info/hotkeys.h"
#include "info/info.h"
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
#include "ui/inifile.h"

namespace quarnel {

Tmainfrm* mainfrm = nullptr;

MainUnit mainUnit;

bool settingsWritable() { return mayWriteOver(settingsUnread, settingsFile); }

namespace {

constexpr std::array<float, 13> kJetPackSpeeds{0.25f, 0.5f, 0.75f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr char kHelpBoxLastText[] = "Qwerty";  // the text the help box "showed before"

struct TimerSpec {
  const char* name;
  unsigned interval;
  bool enabled;
};
constexpr std::array<TimerSpec, 13> kTimers{{{"Timer1", 15, true},
                                             {"Timer2", 15, false},
                                             {"Timer3", 15, false},
                                             {"Timer4", 4000, false},
                                             {"Timer5", 50, true},
                                             {"Timer6", 100, false},
                                             {"Timer7", 1000, false},
                                             {"Timer8", 1000, false},
                                             {"Timer9", 50, false},
                                             {"Timer10", 15, false},
                                             {"Timer11", 15, false},
                                             {"Timer12", 15, true},
                                             {"Timer13", 1000, false}}};

constexpr int kVkShift = 0x10;

ui::Timer& makeTimer(ui::Form& form, std::size_t index) {
  const TimerSpec& spec = kTimers[index];
  auto& timer = form.add<ui::Timer>(spec.name);
  timer.setInterval(spec.interval);
  timer.setEnabled(spec.enabled);
  return timer;
}

bool isStartGtaParam(const std::string& param) {
  return ui::equalsNoCase(param, "startgta") || ui::equalsNoCase(param, "/startgta") ||
         ui::equalsNoCase(param, "-startgta");
}

}  // namespace

float jetPackSpeedOfIndex(int index) {
  return index >= 1 && index <= 13 ? kJetPackSpeeds[index - 1] : 0.0f;
}

int jetPackSpeedIndex(float speed) {
  for (std::size_t i = 0; i < kJetPackSpeeds.size(); ++i)
    if (kJetPackSpeeds[i] == speed) return static_cast<int>(i) + 1;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// The window

Tmainfrm::Tmainfrm()
    : ui::Form("mainfrm"),
      Image1(add<ui::Image>("Image1")),
      aboutlbl(add<ui::Label>("aboutlbl")),
      infolbl(add<ui::Label>("infolbl")),
      tellbl(add<ui::Label>("tellbl")),
      garlbl(add<ui::Label>("garlbl")),
      statslbl(add<ui::Label>("statslbl")),
      playlbl(add<ui::Label>("playlbl")),
      runlbl(add<ui::Label>("runlbl")),
      exitlbl(add<ui::Label>("exitlbl")),
      verlbl(add<ui::Label>("verlbl")),
      Image2(add<ui::Image>("Image2")),
      PopupMenu1(add<ui::PopupMenu>("PopupMenu1")),
      N11(add<ui::MenuItem>("N11", PopupMenu1)),
      N6(add<ui::MenuItem>("N6", PopupMenu1)),
      N10(add<ui::MenuItem>("N10", PopupMenu1)),
      N9(add<ui::MenuItem>("N9", PopupMenu1)),
      N8(add<ui::MenuItem>("N8", PopupMenu1)),
      N7(add<ui::MenuItem>("N7", PopupMenu1)),
      N5(add<ui::MenuItem>("N5", PopupMenu1)),
      N4(add<ui::MenuItem>("N4", PopupMenu1)),
      N1(add<ui::MenuItem>("N1", PopupMenu1)),
      N2(add<ui::MenuItem>("N2", PopupMenu1)),
      N3(add<ui::MenuItem>("N3", PopupMenu1)),
      PopupMenu2(add<ui::PopupMenu>("PopupMenu2")),
      N101(add<ui::MenuItem>("N101", PopupMenu2)),
      N1011(add<ui::MenuItem>("N1011", PopupMenu2)),
      N102(add<ui::MenuItem>("N102", PopupMenu2)),
      TrayIcon(add<ui::TrayIcon>("TrayIcon")),
      Timer1(makeTimer(*this, 0)),
      Timer2(makeTimer(*this, 1)),
      Timer3(makeTimer(*this, 2)),
      Timer4(makeTimer(*this, 3)),
      Timer5(makeTimer(*this, 4)),
      Timer6(makeTimer(*this, 5)),
      Timer7(makeTimer(*this, 6)),
      Timer8(makeTimer(*this, 7)),
      Timer9(makeTimer(*this, 8)),
      Timer10(makeTimer(*this, 9)),
      Timer11(makeTimer(*this, 10)),
      Timer12(makeTimer(*this, 11)),
      Timer13(makeTimer(*this, 12)) {
  setCaption(kProgramTitle);
  setBorderStyle(ui::BorderStyle::Single);
  setBorderIcons(ui::biSystemMenu | ui::biMinimize);
  setClientSize(320, 307);
  setColor(ui::clBtnFace);

  Image1.setBounds(0, 0, 320, 307);
  Image1.setStretch(true);
  Image1.setPicture("background");

  struct MenuLabel {
    ui::Label& label;
    int top;
    const char* caption;
    void (Tmainfrm::*click)();
  };
  const MenuLabel labels[] = {{aboutlbl, 10, "About...", &Tmainfrm::aboutlblClick},
                              {infolbl, 28, "Info", &Tmainfrm::infolblClick},
                              {tellbl, 46, "Teleporter", &Tmainfrm::tellblClick},
                              {garlbl, 64, "Garage Editor", &Tmainfrm::garlblClick},
                              {statslbl, 82, "Stats", &Tmainfrm::statslblClick},
                              {playlbl, 100, "Playlist", &Tmainfrm::playlblClick},
                              {runlbl, 118, "Launch", &Tmainfrm::runlblClick},
                              {exitlbl, 140, "Exit", &Tmainfrm::exitlblClick}};
  for (const auto& m : labels) {
    m.label.setAutoSize(false);
    m.label.setBounds(6, m.top, 115, 16);
    m.label.setAlignment(ui::Alignment::Center);
    m.label.setTransparent(true);
    m.label.setFont(ui::Font{"MS Sans Serif", -13, ui::fsBold, ui::clBlack});
    m.label.setCaption(m.caption);
    m.label.onClick = [this, click = m.click](ui::Component&) { (this->*click)(); };
    m.label.onMouseEnter = [this](ui::Component& s) { aboutlblMouseEnter(s); };
    m.label.onMouseLeave = [this](ui::Component& s) { aboutlblMouseLeave(s); };
  }

  verlbl.setBounds(6, 288, 40, 13);
  verlbl.setFontStyle(ui::fsBold);
  verlbl.setCaption("v1.0");
  verlbl.setHint("Right click for menu");
  verlbl.setShowHint(true);
  verlbl.setTransparent(true);
  verlbl.setPopupMenu(&PopupMenu2);

  Image2.setBounds(299, 286, 16, 16);
  Image2.setTransparent(true);
  Image2.onMouseDown = [this](ui::Component&, ui::MouseButton b, ui::ShiftState, int, int) {
    Image2MouseDown(b);
  };
  Image2.onMouseUp = [this](ui::Component&, ui::MouseButton b, ui::ShiftState, int, int) {
    Image2MouseUp(b);
  };
  Image2.onClick = [this](ui::Component&) { Image2Click(); };

  struct Item {
    ui::MenuItem& item;
    const char* caption;
    void (Tmainfrm::*click)();
  };
  const Item items[] = {{N11, "About...", &Tmainfrm::aboutlblClick},
                        {N6, "Info", &Tmainfrm::infolblClick},
                        {N10, "Teleporter", &Tmainfrm::tellblClick},
                        {N9, "Garage Editor", &Tmainfrm::garlblClick},
                        {N8, "Stats", &Tmainfrm::statslblClick},
                        {N7, "Playlist", &Tmainfrm::playlblClick},
                        {N5, "Launch", &Tmainfrm::runlblClick},
                        {N4, "-", nullptr},
                        {N1, "Show", &Tmainfrm::N1Click},
                        {N2, "-", nullptr},
                        {N3, "Exit", &Tmainfrm::N3Click},
                        {N101, "1.0", &Tmainfrm::N101Click},
                        {N1011, "1.01", &Tmainfrm::N1011Click},
                        {N102, "1.0 SA-MP", &Tmainfrm::N102Click}};
  for (const auto& i : items) {
    i.item.setCaption(i.caption);
    if (i.click) i.item.onClick = [this, click = i.click](ui::Component&) { (this->*click)(); };
  }

  TrayIcon.setHint("Quarnel");
  TrayIcon.setIcon("MAINICON");
  TrayIcon.setPopupMenu(&PopupMenu1);
  TrayIcon.onDblClick = [this](ui::Component&) { TrayIconDblClick(); };

  Timer1.onTimer = [this](ui::Component&) { Timer1Timer(); };
  Timer2.onTimer = [this](ui::Component&) { Timer2Timer(); };
  Timer3.onTimer = [this](ui::Component&) { Timer3Timer(); };
  Timer4.onTimer = [this](ui::Component&) { Timer4Timer(); };
  Timer5.onTimer = [this](ui::Component&) { Timer5Timer(); };
  Timer9.onTimer = [this](ui::Component&) { Timer9Timer(); };
  Timer6.onTimer = [this](ui::Component&) { Timer6Timer(); };
  Timer7.onTimer = [this](ui::Component&) { Timer7Timer(); };
  Timer8.onTimer = [this](ui::Component&) { Timer8Timer(); };
  Timer12.onTimer = [this](ui::Component&) { Timer12Timer(); };
  Timer10.onTimer = [this](ui::Component&) { CarriedObjectTick(*this); };
  Timer11.onTimer = [this](ui::Component&) { FixedCameraTick(*this); };
  Timer13.onTimer = [this](ui::Component&) { NextIdTick(*this); };

  onCreate = [this](ui::Component&) { FormCreate(); };
  onShow = [this](ui::Component&) { FormShow(); };
  onCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
  onDestroy = [this](ui::Component&) { FormDestroy(); };
  onPaint = [this](ui::Component&) { FormPaint(); };

  // The version label follows the chosen version.
  versionHooks.versionLabel = [this](const std::string& caption) { verlbl.setCaption(caption); };
}

Tmainfrm::~Tmainfrm() { versionHooks.versionLabel = nullptr; }

void Tmainfrm::FormCreate() {
  Image2.setPicture("hide");
  curPlayerId = 0;
  curVehId = 0;

  if (!InitDirectInput()) {
    plat::input().release();
    plat::dialogs().messageBox(0, "Direct Input Error!", "Quarnel", plat::MsgIcon::Error,
                               plat::MsgButtons::Ok);
    ui::app().terminate();
  }

  randomGen.seed(static_cast<unsigned>(plat::system().tickCount()));

  const std::string dir = plat::files().programDirectory();
  settingsFile = dir + "Quarnel_Settings.ini";
  keysFile = dir + "Quarnel_Keys.gtk";
  plat::files().setNormalAttributes(settingsFile);

  ui::IniFile ini(settingsFile);
  auto& sys = plat::system();
  setLeft(ini.readInteger("Main", "Left", sys.screenWidth() / 2 - width() / 2));
  setTop(ini.readInteger("Main", "Top", sys.screenHeight() / 2 - height() / 2));
  runHide = ini.readBool("Main", "RunHide", false);
  jetPackSpeed = jetPackSpeedOfIndex(ini.readInteger("Main", "Jet Pack Speed", 4) & 0xFF);
  throwPower = ini.readSingle("Main", "ThrowPower", 1.0f);
  noteStartRead(settingsUnread, settingsFile, !ini.unreadable());

  healthCar = kNoHealthCar;
  haveParams = !sys.commandLineArgs().empty();
  if (runHide) {
    ui::app().showMainForm = false;
    TrayIcon.setVisible(true);
  }
}

bool Tmainfrm::InitDirectInput() { return quarnel::InitDirectInput(handle()); }

void Tmainfrm::startGameFromFolder() {
  const std::string exe = gtaDir + "\\gta_sa.exe";
  if (!plat::files().fileExists(exe)) return;
  if (findGameWindow(ByTitle::Yes)) return;
  plat::system().shellOpen(exe, "", gtaDir);
}

void Tmainfrm::FormShow() {
  if (haveParams) {
    auto args = plat::system().commandLineArgs();
    if (!args.empty() && isStartGtaParam(args.front())) startGameFromFolder();
    haveParams = false;
    return;
  }
  if (plat::keys().isKeyDown(kVkShift)) startGameFromFolder();
}

void Tmainfrm::FormCloseQuery(bool& canClose) {
  if (!telModified || !telAddedByKey) return;
  auto answer = plat::dialogs().messageBox(handle(), saveTeleMsg, questionCaption,
                                           plat::MsgIcon::Question,
                                           plat::MsgButtons::YesNoCancel);
  if (answer == plat::MsgResult::Cancel) {
    canClose = false;
  } else if (answer == plat::MsgResult::Yes) {
    canClose = false;
    telfrm->show();
  }
}

// The stay-on-top windows keep their place above the others whenever the main window paints.
void Tmainfrm::FormPaint() {
  if (ui::View* view = ui::app().view()) view->restoreTopMosts();
}

// --- Menu labels and items --------------------------------------------------------------------

void Tmainfrm::aboutlblClick() { aboutfrm->showModal(); }
void Tmainfrm::infolblClick() { infofrm->show(); }
void Tmainfrm::tellblClick() { telfrm->show(); }
void Tmainfrm::garlblClick() { garfrm->show(); }
void Tmainfrm::statslblClick() { statsfrm->show(); }
void Tmainfrm::playlblClick() { playfrm->show(); }
void Tmainfrm::exitlblClick() { close(); }
void Tmainfrm::N3Click() { close(); }

void Tmainfrm::aboutlblMouseEnter(ui::Component& sender) {
  if (auto* label = dynamic_cast<ui::Label*>(&sender)) label->setFontColor(ui::clHighlight);
}

void Tmainfrm::aboutlblMouseLeave(ui::Component& sender) {
  if (auto* label = dynamic_cast<ui::Label*>(&sender)) label->setFontColor(ui::clBlack);
}

void Tmainfrm::Image2MouseDown(ui::MouseButton button) {
  if (button == ui::MouseButton::Left) Image2.setPicture("hide2");
}

void Tmainfrm::Image2MouseUp(ui::MouseButton button) {
  if (button == ui::MouseButton::Left) Image2.setPicture("hide");
}

void Tmainfrm::Image2Click() {
  hide();
  TrayIcon.setVisible(true);
}

void Tmainfrm::TrayIconDblClick() {
  show();
  TrayIcon.setVisible(false);
}

void Tmainfrm::N1Click() { TrayIconDblClick(); }

void Tmainfrm::N101Click() {
  sampMode = false;
  ChangeVersion(false);
}

void Tmainfrm::N1011Click() {
  sampMode = false;
  ChangeVersion(true);
}

void Tmainfrm::N102Click() {
  sampMode = true;
  ChangeVersion(false);
}

// --- Launch --------------------------------------------------------------------------------------

void Tmainfrm::runlblClick() {
  const std::string exe = gtaDir + (sampMode && runSamp ? "\\samp.exe" : "\\gta_sa.exe");
  auto& dialogs = plat::dialogs();
  if (plat::files().fileExists(exe)) {
    if (!findGameWindow(ByTitle::Yes)) {
      plat::system().shellOpen(exe, "", gtaDir);
    } else {
      dialogs.messageBox(handle(), gameRunningMsg, errorCaption, plat::MsgIcon::Warning,
                         plat::MsgButtons::Ok);
    }
    return;
  }
  if (dialogs.messageBox(handle(), wrongGtaDirMsg, chooseGtaFolderText, plat::MsgIcon::Question,
                         plat::MsgButtons::YesNo) != plat::MsgResult::Yes)
    return;
  if (openGameFolderPicker) openGameFolderPicker();
}

// --- In-game messages ----------------------------------------------------------------------------

void Tmainfrm::ShowText(const std::string& tex) {
  if (!showMessages) return;
  plat::WindowId window = plat::desktop().findWindow(wndClass, nullptr);
  if (!window) return;
  // The game takes 8-bit text in the user's code page; a text longer than its buffer is cut.
  std::string text = ui::utf8ToAnsi(tex, plat::system().ansiCodePage());
  if (text.size() > kHelpTextMax) text.resize(kHelpTextMax);
  {
    GameHandle game = openGameOf(window);
    const std::uint8_t zeros[5] = {};
    game.writeBytes(gameAddrs.at(fixed::helpBoxState), zeros, sizeof zeros);
    game.writeBytes(gameAddrs.at(fixed::helpBoxLast), kHelpBoxLastText, sizeof kHelpBoxLastText);
    game.writeBytes(gameAddrs.at(fixed::helpBoxText), text.c_str(), text.size() + 1);
  }
  Timer4.setEnabled(false);
  Timer4.setEnabled(true);
}

void Tmainfrm::Timer4Timer() {
  plat::WindowId window = plat::desktop().findWindow(wndClass, nullptr);
  if (!window) return;
  EnableDebugPrivilege(true);
  {
    GameHandle game = openGameOf(window);
    game.write<std::uint8_t>(gameAddrs.at(fixed::helpBoxShown), 0);
  }
  Timer4.setEnabled(false);
}

// --- Cheat-code typing ---------------------------------------------------------------------------

void Tmainfrm::TypeCheat(const std::string& code) {
  if (sampMode) return;
  plat::WindowId typeWnd = plat::desktop().findWindow(wndClass, &wndTitle);
  if (!typeWnd) return;
  auto& keys = plat::keys();
  auto& sys = plat::system();
  plat::desktop().setForegroundWindow(typeWnd);
  for (unsigned char c : code) {
    if (typeMethod == 1) {
      std::uint32_t scan = keys.oemKeyScan(c) & 0xFF;
      auto lParam = static_cast<std::intptr_t>(((scan | 0xFF00u) << 16) | 1u);
      auto lParamUp = static_cast<std::intptr_t>(
          static_cast<std::uint32_t>(lParam) | 0xC0000000u);
      keys.sendMessage(typeWnd, plat::kWmKeyDown, c, lParam);
      sys.sleep(m1Delay1);
      keys.sendMessage(typeWnd, plat::kWmChar, c, lParam);
      sys.sleep(m1Delay1);
      keys.sendMessage(typeWnd, plat::kWmKeyUp, c, lParamUp);
      sys.sleep(m1Delay2);
    } else {
      keys.keybdEvent(c, 0, 0);
      sys.sleep(m2Delay1);
      keys.keybdEvent(c, 0, plat::kKeyEventKeyUp);
      sys.sleep(m2Delay2);
    }
  }
  if (infofrm && infofrm->autonullcheck->checked()) {
    GameHandle game = openGame(typeWnd);
    game.write<std::uint32_t>(gameAddrs.cheatCountAddr, 0);
    game.write<std::uint32_t>(gameAddrs.cheatUsedAddr, 0);
  }
}

// --- Key input timers ----------------------------------------------------------------------------

void Tmainfrm::Timer1Timer() { DispatcherTick(*this); }

void Tmainfrm::Timer2Timer() {
  if (!PollRelease()) return;
  Timer2.setEnabled(false);
  Timer1.setEnabled(true);
  TypeCheat(cheatStr);
}

void Tmainfrm::Timer3Timer() {
  if (!PollRelease()) return;
  flyProc.close();
  Timer3.setEnabled(false);
  Timer1.setEnabled(true);
  Timer12.setEnabled(true);
}

void Tmainfrm::Timer5Timer() { ContinuousEffectsTick(*this); }

void Tmainfrm::Timer9Timer() { OverlayTick(*this); }
void Tmainfrm::Timer6Timer() { OpenCarDoorsTick(*this); }
void Tmainfrm::Timer7Timer() { TurnPacerTick(Timer7, turnRightReady); }
void Tmainfrm::Timer8Timer() { TurnPacerTick(Timer8, turnLeftReady); }

void Tmainfrm::Timer12Timer() {
  // The row's box and its main key before the lookup: an idle tick looks nothing up.
  const bool enabled = rowEnabled(kTrainerToggleSlot);
  if (!enabled || !MainKeyDown(kTrainerToggleSlot)) return;
  if (!findGameWindow(ByTitle::No)) return;
  if (!TrainerHotkeyFires(enabled)) return;
  Timer12.setEnabled(false);
  Timer3.setEnabled(true);
  // The row's own toggle: the trainer goes off ("on", red) or on again.
  const std::uint32_t result = infofrm->onoff(infofrm->row(kTrainerToggleSlot).line.toggleTag);
  if (result == ui::clRed)
    ShowText("Trainer Disabled");
  else if (result == ui::clWindowText)
    ShowText("Trainer Enabled");
}

}  // namespace quarnel
