// The cheat panel window `infofrm`: every cheat row of the row table in the scroll box
// ScrollBox1, the two mass-selection buttons, the bottom bar and the list's scrolling.
// The row controls are the trainer's shared state: the dispatcher, the effect timers and the
// settings file reach them through the lines the panel built from the table, never by their
// component names, which are for the scenarios and the tests:
//   infofrm->row(kTrainerToggleSlot).enableBox->checked()
//   infofrm->row(14).spin().value()      // "Add $": the amount
//   infofrm->autonullcheck->checked()    // a control of a setting line
#pragma once

#include <cstdint>
#include <span>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "info/cheatrows.h"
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

class Tinfofrm : public ui::Form {
 public:
  Tinfofrm();
  ~Tinfofrm() override;

  // The window.
  ui::SpeedButton* SpeedButton3 = nullptr;  // "Select all"
  ui::SpeedButton* SpeedButton4 = nullptr;  // "Deselect all"
  ui::ScrollBox* ScrollBox1 = nullptr;
  ui::SpeedButton* SpeedButton2 = nullptr;   // "Close"
  ui::SpeedButton* SpeedButton5 = nullptr;   // "Copy"
  ui::SpeedButton* SpeedButton6 = nullptr;   // "Default"
  ui::SpeedButton* SpeedButton39 = nullptr;  // help
  ui::Label* Label200 = nullptr;             // "Settings >>>"

  // The settings page (settingspage.cpp), right of the list: the window shows it when it is
  // widened from 470 to 680 pixels.
  ui::GroupBox* GroupBox3 = nullptr;  // "Screenshots"
  ui::Label *Label204 = nullptr, *Label201 = nullptr, *Label202 = nullptr, *Label203 = nullptr;
  ui::ComboBox* formatbox = nullptr;  // "bmp", "jpg"
  ui::TrackBar* quality = nullptr;    // bmp: 1..7, jpg: 1..100
  ui::Edit* dired = nullptr;
  ui::Label* seldirlbl = nullptr;     // "Browse"
  ui::GroupBox* GroupBox4 = nullptr;  // "Copying of replays"
  ui::Label *Label210 = nullptr, *seldir2lbl = nullptr;
  ui::Edit* copytoed = nullptr;
  ui::GroupBox* GroupBox1 = nullptr;  // "Set of cheats": the typing method and its delays
  ui::Label *Label236 = nullptr, *Label237 = nullptr;
  ui::RadioButton *metBtn1 = nullptr, *metBtn2 = nullptr;
  ui::SpinEdit *SleepEd1 = nullptr, *SleepEd2 = nullptr;
  ui::Label *Label312 = nullptr, *seldir3lbl = nullptr;
  ui::Edit* gtadired = nullptr;
  ui::Label *Label77 = nullptr, *seldir4lbl = nullptr;
  ui::Edit* gtfdired = nullptr;
  ui::Label* Label66 = nullptr;
  ui::ComboBox* verCombo = nullptr;  // "1.0", "1.01", "1.0 SA-MP"
  ui::CheckBox *runsampCheck = nullptr, *msgCheck = nullptr, *runhideCheck = nullptr,
               *autorunCheck = nullptr, *staytopCheck = nullptr;
  ui::Label* Label434 = nullptr;     // "Language/Язык:"
  ui::ComboBox* langBox = nullptr;   // "English", "Русский"
  ui::SpeedButton* SpeedButton1 = nullptr;  // "Apply"
  ui::Timer* Timer1 = nullptr;              // the page's width animation, 10 ms

  // The page: Apply, the filling at each showing, the animation, the pickers.
  void SpeedButton1Click(ui::Component& sender);
  void FormShow(ui::Component& sender);
  void Label200Click(ui::Component& sender);
  void Timer1Timer(ui::Component& sender);
  void Label200MouseEnter(ui::Component& sender);  // also the four "Browse" labels
  void Label200MouseLeave(ui::Component& sender);
  void seldirlblClick(ui::Component& sender);   // also a double click in dired
  void seldir2lblClick(ui::Component& sender);  // also a double click in copytoed
  void seldir3lblClick(ui::Component& sender);  // also the launch's "choose the folder"
  void seldir4lblClick(ui::Component& sender);
  void formatboxSelect(ui::Component& sender);
  void qualityChange(ui::Component& sender);
  void metBtn1Click(ui::Component& sender);
  void metBtn2Click(ui::Component& sender);
  // The stored typing method checked, with its two delays in the spin edits.
  void showTypingMethod();
  // The modal folder browser over `directory` (emptied first when it does not exist): true
  // and the chosen folder in `directory` when the user confirms.
  bool SelectDir(const std::string& caption, std::string& directory);

  // Mass selection: every enabling box of the list, the option boxes left alone.
  void SpeedButton3Click(ui::Component& sender);
  void SpeedButton4Click(ui::Component& sender);
  void SelectAllChecks();
  void ClearAllChecks();

  // Scrolling: 20 px per wheel event or arrow key, only while ScrollBox1 itself has the
  // focus; a click on an empty spot of the list gives it the focus.
  void FormMouseWheelDown(ui::Component& sender, ui::ShiftState shift, int x, int y,
                          bool& handled);
  void FormMouseWheelUp(ui::Component& sender, ui::ShiftState shift, int x, int y,
                        bool& handled);
  void ApplicationEvents1Message(AppMessage& msg, bool& handled);
  void ScrollBox1Click(ui::Component& sender);

  void SpeedButton2Click(ui::Component& sender);  // "Close": hides the window
  void SpeedButton6Click(ui::Component& sender);  // "Default": every hotkey to its default
  // "Copy": the list of the rows with their hotkeys into Memo1 and onto the clipboard
  // (cheatlist.cpp).
  void SpeedButton5Click(ui::Component& sender);

  // Hotkey labels (the list's and those of the other windows): a double click opens the
  // key-definition dialog for the label's slot (definebtn.cpp).
  void Label1000DblClick(ui::Component& sender);
  // Toggle descriptions: a click switches the cheat of the label's toggle tag and paints the
  // label with the result (red while on; the window-text colour for the status results).
  void Label18Click(ui::Component& sender);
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

  // HUD colours and overlay styles (hud.cpp). A swatch, clicked with any button, takes its
  // colour from the colour dialog.
  void starsShapeMouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift,
                         int x, int y);
  void healthShapeMouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift,
                          int x, int y);
  void wtextShapeMouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift,
                         int x, int y);
  void moneyShapeMouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift,
                         int x, int y);
  void streetShapeMouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift,
                          int x, int y);
  void speedShapeMouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift,
                         int x, int y);
  void coordsShapeMouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift,
                          int x, int y);
  // The OK buttons of the five HUD colours (Tags 3001..3005): that colour into the game.
  void SpeedButton22Click(ui::Component& sender);
  void SpeedButton34Click(ui::Component& sender);  // the speedometer's style
  void SpeedButton48Click(ui::Component& sender);  // the coordinates' style
  void showcarhCheckClick(ui::Component& sender);
  void footspCheckClick(ui::Component& sender);
  // The vehicle-colour boxes colorCombo1..4: item i painted in vehicle colour i. It uses
  // nothing of the panel.
  static void colorCombo1DrawItem(ui::Control& control, ui::Canvas& canvas, int index,
                                  const ui::Rect& rect, unsigned state);

  // Captions every hotkey label of the list from the hotkey table.
  void UpdateKeysLabels();

  // Hints of the list: toggle descriptions (Tags 1000..1199) and hotkey labels (Tags 1..499)
  // get theirs and show them; the language switch passes its texts.
  void SetListHints(const std::string& toggleHint, const std::string& keyHint);

  // The rows that work only with version 1.0: enabled for 1.0, disabled (their description
  // hints off) for 1.01; their boxes keep their state. Called through the version hook.
  void EnableOneZeroOnlyRows(bool enabled);

  // Combo2..Combo19 take the vehicle list of Combo1.
  void FillVehicleCombos();

  // After the texts of the list changed: labels, option boxes and descriptions take the size
  // of their captions (descriptions wrap in the room before the enabling box) ...
  void FitListTexts();
  // ... and every control that stands behind a text by its row's rule moves with that text;
  // controls of fixed place, and those `placedElsewhere` names, stay.
  void PlaceListControls(const std::function<bool(std::string_view)>& placedElsewhere);

  // Languages (lang.cpp). ChangeLang with "English" or "Russian" sets the texts of the panel,
  // the main window, the about box, the teleporter and the key dialog, the shared message
  // texts and the panel's lists (keeping their selections), moves the controls that stand
  // behind a caption, records the language in curLang; any other name changes no text. Then
  // the hotkey labels are captioned anew (the word for an unassigned binding).
  void ChangeLang(const std::string& lang);
  void ChangeLangRus();
  // The tool windows' own texts, each only its window's ("English" or "Russian").
  void ChangeTeleporterLang(const std::string& lang);
  void ChangeGarageLang(const std::string& lang);
  void ChangeStatsLang(const std::string& lang);
  void ChangePlayLang(const std::string& lang);
  void ChangeWeaponLang(const std::string& lang);
  void ChangeTrainLang(const std::string& lang);
  // The creation's language step: curLang "Russian" selects it, any other name English.
  void StartLanguage();

  // Help buttons (help.cpp): a click shows the button's text in a modal box owned by the
  // panel, English while curLang is "English", else Russian.
  void HelpButtonClick(ui::Component& sender);

  // Creation (startup.cpp): the settings file, the game version, the language, the screenshot
  // and replay folders, the hotkey file, the recruit weapons of a running game, stay-on-top
  // and the teleporter's two hotkey labels. Destruction: the jet-pack option for the exit
  // restoration, then the settings.
  void FormCreate();
  void FormDestroy();

  // Weapon sets (weaponsets.cpp). The model id of a weapon-set item; an item outside the
  // list counts as "Fist".
  static std::int32_t ItemToModel(std::uint8_t itemnum);
  // The "..." buttons of the rows "Set of the Weapon #1".."#3": the dialog edits that set.
  void SpeedButton42Click(ui::Component& sender);
  void SpeedButton43Click(ui::Component& sender);
  void SpeedButton44Click(ui::Component& sender);
  // A recruit-weapon box (gunCombo1..3, Tags 4040, 4050, 4060): its weapon into the game's
  // recruit cheat of that row, on or off.
  void gunCombo1Select(ui::Component& sender);

  // Value edits of the player and vehicles (valueedits.cpp). Each handler that touches the
  // game finds its window, opens it, writes and closes it; without a game it does nothing,
  // and the values it holds for the continuous effects (panelvalues.h) stay as they were.
  void moneyCheckClick(ui::Component& sender);      // money freeze; no game access
  void SpeedButton20Click(ui::Component& sender);   // maximal health, and its hold
  void SpeedButton21Click(ui::Component& sender);   // maximum stars
  void SpeedButton35Click(ui::Component& sender);   // mega-jump height
  void SpeedButton36Click(ui::Component& sender);   // jump height on a bike
  void SpeedButton49Click(ui::Component& sender);   // mega-punch power
  void SpeedButton37Click(ui::Component& sender);   // fast-run speed; no game access
  void SpeedButton41Click(ui::Component& sender);   // camera sway power, while it sways
  void killCheckClick(ui::Component& sender);       // kill mode, while the kill switch is on
  void withgunCheckClick(ui::Component& sender);    // peds attack with weapons
  void girlComboSelect(ui::Component& sender);      // a girlfriend's progress into girlspin
  void SpeedButton8Click(ui::Component& sender);    // her progress into the game
  void girlspinKeyPress(ui::Component& sender, char32_t& key);
  void SpeedButton53Click(ui::Component& sender);   // handling factor
  void autocolorsCheckClick(ui::Component& sender); // vehicle colours; no game access
  void frlastcarCheckClick(ui::Component& sender);  // the three "Freeze Coordinates" boxes
  // Value edits of the clock, the weather and the world.
  void SpeedButton26Click(ui::Component& sender);   // day, hour, minute; freeze or release
  void SpeedButton27Click(ui::Component& sender);   // clock speed
  void SpeedButton28Click(ui::Component& sender);   // weather, and its hold
  void SpeedButton9Click(ui::Component& sender);    // game speed
  void gspeedEdKeyPress(ui::Component& sender, char32_t& key);
  void SpeedButton18Click(ui::Component& sender);   // vehicles on the roads
  void SpeedButton19Click(ui::Component& sender);   // pedestrians
  void SpeedButton30Click(ui::Component& sender);   // derail speed, and its hold
  void SpeedButton40Click(ui::Component& sender);   // blackout power, while the blackout is on
  void SpeedButton58Click(ui::Component& sender);   // the train compositions dialog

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

#define QUARNEL_INFO_SETTING_MEMBER(type, name) type* name = nullptr;
  QUARNEL_INFO_SETTING_CONTROLS(QUARNEL_INFO_SETTING_MEMBER)
#undef QUARNEL_INFO_SETTING_MEMBER

 private:
  void buildBars();
  void buildSettingsPage();
  void WireHelpButtons();
  void WireWeaponSets();
  void WireValueEdits();
  void EditWeaponSet(int set);
  void StoreWeaponSet(std::uint8_t set);
  void WireHud();
  void PickSwatchColor(ui::Shape& swatch);
  void buildList();
  void bindSettingControls();
  template <class T>
  T& settingControl(std::string_view name) const;
  void setAllChecks(bool checked);
  void scrollBy(int delta);

  std::vector<PanelLine> lines_;
  std::vector<const PanelLine*> rows_;
  std::vector<const PanelLine*> bySlot_;  // indexed by slot; nullptr for a slot without a row
  const PanelLine* killRow_ = nullptr;
  bool clickActivated_ = false;  // the click's activation message has read the game already
};

extern Tinfofrm* infofrm;

}  // namespace quarnel
