// The statistics editor: the game's statistics of one category at a time, with the values
// read from the running game, and a new value written for the selected one. The numbers
// (what a value shows, what a text stores) are statvalue.h's.
#pragma once

#include <string>

#include "resources/statstable.h"
#include "ui/controls.h"

namespace ui {
struct FormDesc;
}

namespace quarnel {

// The window's description.
const ui::FormDesc& statsForm();

class Tstatsfrm : public ui::Form {
 public:
  Tstatsfrm();

  ui::ComboBox& statsCombo;  // the eight categories
  ui::ListView& List;        // name, value
  ui::Edit& valueed;         // the new value
  ui::ComboBox& valueCombo;  // the pilot ranks, in place of valueed
  ui::SpeedButton& okbtn;    // writes the value

  // Refills the list for the chosen category with the values read now (0 without the game),
  // then selects its first row. The settings page calls it with no sender after a language
  // switch.
  void statsComboSelect(ui::Component* sender);
  // The editor's state and input control for the list's selected row.
  void SelectStat();
  void AddStat(const std::string& ru, const std::string& en, const std::string& value);
  void okbtnClick(ui::Component& sender);

  // The statistic of the selected row; null with none.
  const StatRow* selectedStat() const { return stat_; }
  int statIndex = 0;  // the row selected when the window was left

  // Handlers joined by the window's table.
  void FormCreate(ui::Component& sender);
  void FormDestroy(ui::Component& sender);
  void WMActivate(ui::Component& sender, std::uintptr_t wParam);
  void FormDeactivate(ui::Component& sender);
  void ListSelectItem(ui::Component& sender, int index, bool selected);
  void ListMouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift, int x,
                   int y);
  void valueedKeyPress(ui::Component& sender, char32_t& key);
  void valueComboSelect(ui::Component& sender);

 private:
  void refill();  // the list of the chosen category, then row 0 (or `row`)
  void selectRow(int row);
  const StatRow* stat_ = nullptr;
  bool rankChosen_ = false;  // the user picked a rank since the row was selected
};

extern Tstatsfrm* statsfrm;

}  // namespace quarnel
