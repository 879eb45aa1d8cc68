// The cheat panel's part of the settings file: the table of settingkeys.h bound to the panel's
// controls and the program's variables. The start-up reads through it, the shut-down and the
// settings page's Apply write through it.
//
//   PanelSettings settings(*infofrm);
//   settings.readRange(ini, keyname::getMoney, keyname::idInterval);  // each into its holder
//   settings.writeShutdown(ini);                          // every key the shut-down writes
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "info/settingkeys.h"
#include "info/panelvalues.h"
#include "info/hud.h"
#include "info/trainerflags.h"
#include "ui/controls.h"

namespace ui {
class IniFile;
}

namespace quarnel {

class Tinfofrm;

class PanelSettings {
 public:
  explicit PanelSettings(Tinfofrm& panel) : panel_(panel) {}

  // Reads a key into its holder (a spin edit clamps it to its limits, a combo box outside its
  // list shows no selection, a Byte keeps the low 8 bits; a check box runs its click handler
  // when its state changes), then the key's after-read step.
  void read(const ui::IniFile& ini, const SettingKey& key) const;
  // The same for a key that a variable of the program holds, which needs no panel.
  static void readVariable(const ui::IniFile& ini, const SettingKey& key);
  // The keys from `first` to `last` of the table, in its order.
  void readRange(const ui::IniFile& ini, KeyName first, KeyName last) const;
  // The vehicle keys: "Car1".."Car19", or the five old keys moved to Combo15..Combo19 and
  // deleted; then Combo1..Combo5 without a selection repaired.
  void readVehicles(ui::IniFile& ini) const;
  // Section "Info": the window's width, then its left and top (centred by default).
  void readInfo(const ui::IniFile& ini) const;

  // The holder's value as the key stores it.
  SettingValue value(const SettingKey& key) const;
  void write(ui::IniFile& ini, const SettingKey& key) const;
  // Every key the shut-down writes, with "Info" and "CustomColors", in the shut-down's order.
  void writeShutdown(ui::IniFile& ini) const;

 private:
  using Bound = std::variant<std::monostate, ui::CheckBox*, ui::SpinEdit*, ui::ComboBox*,
                             ui::Shape*, ui::ScrollBox*, std::string*, bool*, std::uint8_t*,
                             int*, float*, WeaponSetItems*, TTextDraw*>;
  Bound bind(const Holder& holder) const;
  static Bound bindVariable(const Holder& holder);
  static void store(const Bound& bound, const Holder& holder, const SettingValue& value);
  void afterRead(const SettingKey& key) const;

  Tinfofrm& panel_;
};

// Before the main window first shows, while the later windows are still to be made: the
// stored choices that the panel's creation takes later and that the main window shows or its
// first showing uses (the game folder, SA-MP and the version with its label, the language of
// its texts, stay-on-top), taken now, so that the window shows and acts from the start as it
// does once every window is there.
void TakeMainWindowChoices(const ui::IniFile& ini);

}  // namespace quarnel
