// The cheat panel window `infofrm`: every cheat row of the row table in the scroll box
// ScrollBox1, the two mass-selection buttons, the bottom bar and the list's scrolling.
// The row controls are the trainer's shared state: the dispatcher, the effect timers and the
// settings file read them by their component names (form.get<ui::CheckBox>("Check5")).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace quarnel {

// The spawn rows' vehicle list: the model table without the rail models, sorted without
// regard to case. The settings store indexes into it, so its order is a file format.
const std::vector<std::string>& vehicleItems();

// The progress partners of the girlfriend line, the same in both languages.
const std::vector<std::string>& girlItems();

// Width in pixels of a caption in the panel's font (8 point "MS Sans Serif"), as an
// auto-sized label takes it.
int captionWidth(std::string_view text, ui::FontStyles style = 0);
// Gives an auto-sized label the width of its caption.
void fitLabel(ui::Label& label);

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

  // Hotkey labels: a double click opens the key-definition dialog for the label's slot.
  void Label1000DblClick(ui::Component& sender);
  // Toggle descriptions: a click switches the cheat of the label's toggle tag.
  void Label18Click(ui::Component& sender);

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

  // Creation: the hotkey file into the hotkey labels (also the teleporter's two), then the
  // game version stored in the settings.
  void FormCreate();

 private:
  void buildBars();
  void WireHelpButtons();
  void buildList();
  bool isOptionBox(const ui::Control& control) const;
  void setAllChecks(bool checked);
  void scrollBy(int delta);

  std::vector<const ui::Control*> optionBoxes_;
};

extern Tinfofrm* infofrm;

}  // namespace quarnel
