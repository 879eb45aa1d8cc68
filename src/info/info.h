// The cheat panel window `infofrm`: every cheat row of the row table in the scroll box
// ScrollBox1, the two mass-selection buttons, the bottom bar, the list's scrolling and the
// settings page. The window is a description (its frame and bars in info.cpp, its page in
// settingspage.cpp) and the list built from the row table.
// The row controls are the trainer's shared state: the dispatcher, the effect timers and the
// settings file reach them through the lines the panel built from the table, never by their
// component names, which are for the scenarios and the tests:
//   infofrm->row(kTrainerToggleSlot).enableBox->checked()
//   infofrm->row(14).spin().valueInRange()   // "Add $": the amount held to its range, if any
//   infofrm->autonullcheck->checked()    // a control of a setting line
#pragma once

#include <cstdint>
#include <span>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "info/cheatrows.h"
#include "info/lang.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace quarnel {

// One line of the list as the panel built it: its line of the row table and the controls made
// from it, found once while the list is built.
struct PanelLine {
  const CheatLine& line;               // its line of the table
  ui::Label* label = nullptr;          // a header's caption, a row's description; or nullptr
  ui::CheckBox* enableBox = nullptr;   // a row's enabling box; nullptr on the other lines
  ui::Label* keyLabel = nullptr;       // a row's hotkey label; nullptr on the other lines
  std::vector<ui::Control*> controls;  // made from line.controls, in their order

  // The n-th control of a kind on the line, counted from the left. Asking a line for one it
  // lacks is a programming error (std::logic_error), found by the test of the code that asks.
  ui::SpinEdit& spin(std::size_t n = 0) const;
  ui::ComboBox& combo(std::size_t n = 0) const;
  ui::CheckBox& option(std::size_t n = 0) const;     // option boxes, not the enabling box
  ui::SpeedButton& button(std::size_t n = 0) const;  // "OK", "..." and help buttons
  ui::Edit& edit(std::size_t n = 0) const;
  ui::Shape& shape(std::size_t n = 0) const;
  ui::Label& text(std::size_t n = 0) const;  // captions beside the values
  ui::Memo& memo(std::size_t n = 0) const;

 private:
  template <class T>
  T& nth(std::size_t n, bool (*ofKind)(CtlKind)) const;
};

// The controls of the setting lines (the lines under a row with controls only) that are not
// mere captions, as members of the panel named after their components; each line here is one
// setting line of the list (a long one goes on indented). Bound while the list is built; a
// name the table lacks there stops the panel's construction.
#define QUARNEL_INFO_SETTING_CONTROLS(X)                                                        \
  X(ui::CheckBox, frmhCheck) X(ui::SpinEdit, mhSpin) X(ui::SpeedButton, SpeedButton20)          \
  X(ui::SpinEdit, starsSpin) X(ui::SpeedButton, SpeedButton21)                                  \
  X(ui::CheckBox, autospawnCheck)                                                               \
  X(ui::SpinEdit, jumphbikeSpin) X(ui::SpeedButton, SpeedButton36)                              \
  X(ui::ComboBox, colorCombo1)                                                                  \
  X(ui::ComboBox, colorCombo2)                                                                  \
  X(ui::CheckBox, autocolorsCheck)                                                              \
  X(ui::SpinEdit, rdelaySpin)                                                                   \
  X(ui::CheckBox, trainspCheck) X(ui::SpinEdit, trainspSpin) X(ui::SpeedButton, SpeedButton30)  \
  X(ui::SpeedButton, SpeedButton56) X(ui::SpinEdit, carsSpin) X(ui::SpeedButton, SpeedButton18) \
  X(ui::CheckBox, frlastcarCheck) X(ui::SpeedButton, SpeedButton59)                             \
  X(ui::SpinEdit, charSpin1) X(ui::SpinEdit, charSpin2) X(ui::SpinEdit, charSpin3)              \
    X(ui::SpeedButton, SpeedButton52)                                                           \
  X(ui::SpeedButton, SpeedButton55) X(ui::SpinEdit, pedsSpin) X(ui::SpeedButton, SpeedButton19) \
  X(ui::ComboBox, girlCombo) X(ui::SpinEdit, girlspin) X(ui::SpeedButton, SpeedButton8)         \
  X(ui::Shape, starsShape) X(ui::SpeedButton, SpeedButton22)                                    \
  X(ui::Shape, healthShape) X(ui::SpinEdit, alpSpin) X(ui::SpeedButton, SpeedButton24)          \
  X(ui::Shape, wtextShape) X(ui::SpinEdit, wtextSpin) X(ui::SpeedButton, SpeedButton23)         \
  X(ui::Shape, moneyShape) X(ui::SpeedButton, SpeedButton32)                                    \
  X(ui::Shape, streetShape) X(ui::SpeedButton, SpeedButton31)                                   \
  X(ui::Shape, speedShape) X(ui::SpinEdit, trspeedSpin) X(ui::SpeedButton, SpeedButton34)       \
  X(ui::CheckBox, showcarhCheck)                                                                \
  X(ui::CheckBox, footspCheck)                                                                  \
  X(ui::Shape, coordsShape) X(ui::SpinEdit, trcoordsSpin) X(ui::SpeedButton, SpeedButton48)     \
  X(ui::CheckBox, moveisCheck)                                                                  \
  X(ui::CheckBox, loadonattachCheck)                                                            \
  X(ui::CheckBox, chweathCheck)                                                                 \
  X(ui::Edit, gspeedEd) X(ui::SpeedButton, SpeedButton9)                                        \
  X(ui::CheckBox, frtimeCheck) X(ui::ComboBox, dayCombo) X(ui::SpinEdit, hourSpin)              \
    X(ui::SpinEdit, minSpin) X(ui::SpeedButton, SpeedButton26)                                  \
  X(ui::SpinEdit, clspSpin) X(ui::SpeedButton, SpeedButton27)                                   \
  X(ui::CheckBox, wetCheck) X(ui::ComboBox, wetCombo) X(ui::SpeedButton, SpeedButton28)         \
  X(ui::CheckBox, killCheck)                                                                    \
  X(ui::CheckBox, onlyknownCheck)                                                               \
  X(ui::CheckBox, stmouseCheck)                                                                 \
  X(ui::CheckBox, ncCheck)                                                                      \
  X(ui::CheckBox, trtelCheck)                                                                   \
  X(ui::CheckBox, frpedCheck) X(ui::SpeedButton, SpeedButton61)                                 \
  X(ui::CheckBox, attachonidCheck)                                                              \
  X(ui::CheckBox, frxcarCheck) X(ui::SpeedButton, SpeedButton60)                                \
  X(ui::CheckBox, autonullcheck)

// The spawn rows' vehicle list: the model table without the rail models, sorted without
// regard to case. The settings store indexes into it, so its order is a file format.
const std::vector<std::string>& vehicleItems();

// The progress partners of the girlfriend line, the same in both languages.
const std::vector<std::string>& girlItems();

// A message as the application's message loop takes it from the queue.
struct AppMessage {
  unsigned message = 0;
  std::uintptr_t wParam = 0;
  std::uintptr_t lParam = 0;
};
inline constexpr unsigned kWmKeyDown = 0x100;
inline constexpr int kVkUp = 0x26, kVkDown = 0x28;  // virtual keys

// The window's own controls outside the list, as members named after their components: the
// bars above and below the list, and the settings page right of it (settingspage.cpp).
#define QUARNEL_INFO_BAR_CONTROLS(X)                                                           \
  X(ui::SpeedButton, SpeedButton3) /* "Select all" */                                          \
  X(ui::SpeedButton, SpeedButton4) /* "Deselect all" */                                        \
  X(ui::ScrollBox, ScrollBox1)     /* the list */                                              \
  X(ui::SpeedButton, SpeedButton2) /* "Close" */                                               \
  X(ui::SpeedButton, SpeedButton5) /* "Copy" */                                                \
  X(ui::SpeedButton, SpeedButton6) /* "Default" */                                             \
  X(ui::SpeedButton, SpeedButton39) /* help */                                                 \
  X(ui::Label, Label200)           /* "Settings >>>" */
#define QUARNEL_INFO_PAGE_CONTROLS(X)                                                          \
  X(ui::GroupBox, GroupBox3) /* "Screenshots" */                                               \
  X(ui::Label, Label204) X(ui::ComboBox, formatbox) /* "bmp", "jpg" */                         \
  X(ui::Label, Label201) X(ui::Label, Label202)                                                \
  X(ui::TrackBar, quality) /* bmp: 1..7, jpg: 1..100 */                                        \
  X(ui::Label, Label203) X(ui::Label, seldirlbl) X(ui::Edit, dired)                            \
  X(ui::GroupBox, GroupBox4) /* "Copying of replays" */                                        \
  X(ui::Label, Label210) X(ui::Label, seldir2lbl) X(ui::Edit, copytoed)                        \
  X(ui::GroupBox, GroupBox1) /* "Set of cheats": the typing method and its delays */           \
  X(ui::Label, Label236) X(ui::RadioButton, metBtn1) X(ui::RadioButton, metBtn2)               \
  X(ui::Label, Label237) X(ui::SpinEdit, SleepEd1) X(ui::SpinEdit, SleepEd2)                   \
  X(ui::Label, Label312) X(ui::Label, seldir3lbl) X(ui::Edit, gtadired)                        \
  X(ui::Label, Label77) X(ui::Label, seldir4lbl) X(ui::Edit, gtfdired)                         \
  X(ui::Label, Label66) X(ui::ComboBox, verCombo) /* "1.0", "1.01", "1.0 SA-MP" */             \
  X(ui::CheckBox, runsampCheck) X(ui::CheckBox, msgCheck) X(ui::CheckBox, runhideCheck)        \
  X(ui::CheckBox, autorunCheck) X(ui::CheckBox, staytopCheck)                                  \
  X(ui::Label, Label434) X(ui::ComboBox, langBox) /* "English", "Русский" */                   \
  X(ui::SpeedButton, SpeedButton1) /* "Apply" */                                               \
  X(ui::Timer, Timer1)             /* the page's width animation, 10 ms */

// The window holds its controls; its handlers live in the files of their themes (the bars in
// info.cpp, the page in settingspage.cpp, value edits, HUD, weapon sets, help, the list copy,
// start-up), each joined to its controls by that file's table of events (panelevents.h).
// The methods here are the routines other windows call.
class Tinfofrm : public ui::Form, public PanelLanguage {
 public:
  Tinfofrm();
  ~Tinfofrm() override;

#define QUARNEL_INFO_MEMBER(type, name) type* name = nullptr;
  QUARNEL_INFO_BAR_CONTROLS(QUARNEL_INFO_MEMBER)
  QUARNEL_INFO_PAGE_CONTROLS(QUARNEL_INFO_MEMBER)
  QUARNEL_INFO_SETTING_CONTROLS(QUARNEL_INFO_MEMBER)
#undef QUARNEL_INFO_MEMBER

  // The list as built: one line per line of cheatLines(), in the same order.
  std::span<const PanelLine> lines() const { return lines_; }
  // The line built from `line`, a line of cheatLines().
  const PanelLine& lineOf(const CheatLine& line) const;
  // The rows, top to bottom.
  std::span<const PanelLine* const> rows() const { return rows_; }
  // The row of hotkey slot `slot`. A slot without a row of the list (the teleporter's 218 and
  // 364 have theirs in the teleporter) is a programming error: std::out_of_range.
  const PanelLine& row(int slot) const;
  // The kill row: a fixed key combination, no slot.
  const PanelLine& killRow() const;

  // The toggle routine (toggles.cpp): switches toggle `tag` in the game; a TToggleResult.
  ui::TColor onoff(int tag);

  // The toggle state reading (updatecheats.cpp): every toggle description (and the rows
  // whose state the game keeps in its own cheat bytes) painted from the game, red while on,
  // and the value controls it reads refilled; nothing is written to the game. Without a game
  // window the red descriptions turn back to the window-text colour.
  void UpdateCheats();
  // Activation runs it: the message method of WM_ACTIVATE when WParam is exactly 1 (activated
  // by the keyboard or the program, not minimised), and OnActivate; so an activation other
  // than by a click reads twice. A click reads once: in the message method, since coming
  // back to the panel from another program brings no OnActivate, which then skips its read.
  void WMActivate(std::uintptr_t wParam);
  void FormActivate(ui::Component& sender);

  // Hotkey labels (the list's and those of the other windows): a double click opens the
  // key-definition dialog for the label's slot (definebtn.cpp).
  void Label1000DblClick(ui::Component& sender);
  // Captions every hotkey label of the list from the hotkey table.
  void UpdateKeysLabels();

  // Mass selection: every enabling box of the list, the option boxes left alone.
  void SelectAllChecks();
  void ClearAllChecks();

  // The application's message hook: Up and Down scroll the list by 20 px while ScrollBox1
  // itself has the focus.
  void ApplicationEvents1Message(AppMessage& msg, bool& handled);

  // The model id of a weapon-set item (weaponsets.cpp); an item outside the list counts as
  // "Fist".
  static std::int32_t ItemToModel(std::uint8_t itemnum);
  // The vehicle-colour boxes: item i painted in vehicle colour i (hud.cpp). It uses nothing
  // of the panel.
  static void colorCombo1DrawItem(ui::Control& control, ui::Canvas& canvas, int index,
                                  const ui::Rect& rect, unsigned state);

  // The language routines ChangeLang, ChangeTeleporterLang, ... are those of PanelLanguage
  // (lang.h).

 private:
  void buildList();
  void bindSettingControls();
  template <class T>
  T& settingControl(std::string_view name) const;

  std::vector<PanelLine> lines_;
  std::vector<const PanelLine*> rows_;
  std::vector<const PanelLine*> bySlot_;  // indexed by slot; nullptr for a slot without a row
  const PanelLine* killRow_ = nullptr;
  bool clickActivated_ = false;  // the click's activation message has read the game already
};

extern Tinfofrm* infofrm;

}  // namespace quarnel
