// The main window: menu labels that open the tool windows, the version label with its menu,
// the tray icon, and the thirteen timers that drive the trainer. Its routines (ShowText,
// TypeCheat, runlblClick, ...) are the shell that every other window calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "game/gameaccess.h"
#include "game/unitstate.h"
#include "main/unreadfiles.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace ui {
struct FormDesc;
class IniFile;
}

namespace quarnel {

// The program's name with its version, as its windows title it.
inline constexpr char kProgramTitle[] = "Quarnel v2.41";

class Tmainfrm : public ui::Form {
 public:
  Tmainfrm();
  ~Tmainfrm() override;

  // Controls.
  ui::Image& Image1;
  ui::Label &aboutlbl, &infolbl, &tellbl, &garlbl, &statslbl, &playlbl, &runlbl, &exitlbl;
  ui::Label& verlbl;
  ui::Image& Image2;
  ui::PopupMenu& PopupMenu1;  // the tray menu
  ui::MenuItem &N11, &N6, &N10, &N9, &N8, &N7, &N5, &N4, &N1, &N2, &N3;
  ui::PopupMenu& PopupMenu2;  // the version menu
  ui::MenuItem &N101, &N1011, &N102;
  ui::TrayIcon& TrayIcon;
  ui::Timer &Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8, &Timer9,
      &Timer10, &Timer11, &Timer12, &Timer13;

  // Handlers, joined to their controls by the window's event table (main.cpp).
  void FormCreate(ui::Component& sender);
  void FormShow(ui::Component& sender);
  void FormCloseQuery(ui::Component& sender, bool& canClose);
  void FormDestroy(ui::Component& sender);
  void FormPaint(ui::Component& sender);
  void aboutlblClick(ui::Component& sender);
  void infolblClick(ui::Component& sender);
  void tellblClick(ui::Component& sender);
  void garlblClick(ui::Component& sender);
  void statslblClick(ui::Component& sender);
  void playlblClick(ui::Component& sender);
  void runlblClick(ui::Component& sender);  // the launch; other windows call it too
  void exitlblClick(ui::Component& sender);
  void aboutlblMouseEnter(ui::Component& sender);
  void aboutlblMouseLeave(ui::Component& sender);
  void Image2MouseDown(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift,
                       int x, int y);
  void Image2MouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift, int x,
                     int y);
  void Image2Click(ui::Component& sender);
  void TrayIconDblClick(ui::Component& sender);
  void N1Click(ui::Component& sender);
  void N3Click(ui::Component& sender);
  void N101Click(ui::Component& sender);
  void N1011Click(ui::Component& sender);
  void N102Click(ui::Component& sender);

  // Timers.
  void Timer1Timer(ui::Component& sender);   // the hotkey dispatcher
  void Timer2Timer(ui::Component& sender);   // typing wait: types cheatStr once lastKey is up
  void Timer3Timer(ui::Component& sender);   // release wait
  void Timer4Timer(ui::Component& sender);   // hides the in-game message
  void Timer5Timer(ui::Component& sender);   // continuous effects
  void Timer6Timer(ui::Component& sender);   // "Open Car Doors": ten 100 ms ticks
  void Timer7Timer(ui::Component& sender);   // paces the right turn row
  void Timer8Timer(ui::Component& sender);   // paces the left turn row
  void Timer9Timer(ui::Component& sender);   // the overlays
  void Timer10Timer(ui::Component& sender);  // the carried object
  void Timer11Timer(ui::Component& sender);  // the fixed camera
  void Timer12Timer(ui::Component& sender);  // the trainer on/off hotkey
  void Timer13Timer(ui::Component& sender);  // the multiplayer next-player step

  // Routines other windows call.
  void ShowText(const std::string& tex);
  // The game gate refused a game (once per game process): the notice is posted, and shown
  // once the action that met the game has ended and no box is open, while the game runs.
  static void postGameNotice(GameNotice notice, const GameId& game);
  void showGameNotice(GameNotice notice);
  void TypeCheat(const std::string& code);
  bool InitDirectInput();
  // The teleport and the saved coordinates (coords.cpp). WriteCoord: whether the new position
  // reached the game (false when it was refused: no window of the title, a text that is no
  // number, no aimed human, a position write that failed; then nothing at all was written).
  bool WriteCoord(const std::string& xcoor, const std::string& ycoor, const std::string& zcoor,
                  const std::string& anglecoor, std::int32_t interior, bool aimed);
  void SaveLoadCoords(std::uint8_t n, bool load);

 private:
  // Starts gta_sa.exe from the game folder unless a game window of the chosen title is open.
  void startGameFromFolder();
  // Whether the game may start: its list of tracks settled, else the player told (a box).
  bool gameTracksReady();
  // What the trainer may have left active in a running game, undone (restore.cpp).
  void restoreGame();
  // The window's keys of the settings file that its destruction writes.
  void writeKeys(ui::IniFile& ini) const;
};

extern Tmainfrm* mainfrm;

// The main window as a description: its frame and controls (captions in English).
const ui::FormDesc& mainForm();

// Unit-level state of the main window.
#define QUARNEL_MAIN_STATE(X)                                                                  \
  X(var, std::string, settingsFile) /* program folder + "Quarnel_Settings.ini" */              \
  X(hidden, UnreadFile, settingsUnread) /* the start could not read the settings file */     \
  X(var, bool, runHide, false)      /* start hidden in the tray */                             \
  X(var, float, jetPackSpeed, 0.0f) /* one of 0.25, 0.5, 0.75, 1, 2, .., 10; 0.0 until set */  \
  X(var, float, throwPower, 1.0f)   /* throw speed factor of the object manipulator */         \
  X(var, bool, haveParams, false)   /* a command-line parameter waits for the first showing */ \
  X(var, int, curPlayerId, 0)                                                                  \
  X(var, int, curVehId, 0)                                                                     \
  X(var, bool, trainerOn, true)   /* the trainer's hotkeys act */                              \
  X(var, bool, pimpTimerFreeze, false) /* the effects hold the Cop-and-Pimp mission timer */ \
  /* Mouse options of the game the jet pack switched off, to switch on again. */               \
  X(var, bool, mouseSteerSaved, false)                                                         \
  X(var, bool, mouseFlySaved, false)                                                           \
  X(hidden, GameHandle, flyProc)  /* kept open by a row that acts while its key is held */     \
  /* Seeded at start; the garage editor's car records draw from it. */                         \
  X(hidden, std::minstd_rand, randomGen)                                                       \
  /* The launch's answer Yes to "choose the game folder": the cheat panel opens its */         \
  /* settings page and the game-folder picker (installed by the panel). */                     \
  X(hidden, std::function<void()>, openGameFolderPicker)                                    \
  /* While the program block makes the windows: their creation handlers read the settings */ \
  /* file from one parse (settingsAtStart). */                                                \
  X(hidden, bool, shareStartSettings)                                                         \
  X(hidden, std::shared_ptr<ui::IniFile>, startSettings)
QUARNEL_UNIT_STATE(MainUnit, QUARNEL_MAIN_STATE);
extern MainUnit mainUnit;
#define QUARNEL_MAIN_NAME(access, type, name, ...) inline auto& name = mainUnit.name;
QUARNEL_MAIN_STATE(QUARNEL_MAIN_NAME)
#undef QUARNEL_MAIN_NAME

// The hidden start ("RunHide"), one of the main window's keys, as the settings page's Apply
// writes it.
void writeRunHide(ui::IniFile& ini);

// The settings file as a window's creation handler reads it: while the program block makes the
// windows, the one object that parsed it for all of them (and holds what an earlier handler
// wrote into it); otherwise an object of the reader's own.
std::shared_ptr<ui::IniFile> settingsAtStart();

// Every writer of the settings file asks first: false while the file that the start could
// not read is still there (the player has been told), so that this run's values, begun
// from the defaults, never go over the player's.
bool settingsWritable();

// The thirteen jet-pack speeds the settings store by their index 1..13.
float jetPackSpeedOfIndex(int index);  // 0.0 outside 1..13
int jetPackSpeedIndex(float speed);    // 0 when the speed is none of them

// The longest text the game's help box takes (its buffer holds 400 bytes with the zero).
inline constexpr std::size_t kHelpTextMax = 399;

}  // namespace quarnel
