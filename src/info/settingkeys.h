// The cheat panel's keys of section "Main" of the settings file as one table: every key the
// panel owns, in the order the start-up reads them, with its type, its default, what holds
// its value while the program runs, and whether only the settings page's Apply writes it.
// The table is plain data: the panel binds each holder to its control or variable
// (settingsfile.cpp), and one function reads a key and one writes it, whatever the key.
//
//   for (const SettingKey& key : mainKeys()) v = readValue(ini, key, currentFolder);
//   const SettingKey& samp = settingKey(keyname::samp);   // Boolean, False, sampMode
//
// A new key is one row of the table in settingkeys.cpp at its place in the reading order
// (and in writeOrder() when the shut-down writes it at another place than the table's).
// Keys of other owners in the same section ("Left", "C215", "AttachOffset1", ...) are not in
// the table: nothing here reads, writes or removes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "info/panelvalues.h"

namespace ui {
class IniFile;
}

namespace quarnel {

inline constexpr const char* kMainSection = "Main";

enum class KeyType : std::uint8_t {
  text,     // the text as it stands (at most 2047 characters read)
  integer,  // decimal, or hexadecimal behind "0x"; no number reads as the default
  boolean,  // written 1 or 0; read as an integer, anything but 0 is true
  real,     // a Single: the user's decimal separator; no number, or none a Single holds,
            // reads as the default
};

// A value of a key, of its type: text, integer, boolean, real.
using SettingValue = std::variant<std::string, std::int32_t, bool, float>;

// What holds a key's value while the program runs, named as data.
enum class HolderKind : std::uint8_t {
  box,         // an enabling box of the list, by its name ("Check5", "CheckBox1")
  control,     // a control of the panel by its component name: a check box's state, a spin
               // edit's value, a combo box's index, a swatch's brush colour, a scroll box's
               // position
  variable,    // a variable of the program, by its name
  weaponItem,  // slot `index` of the weapon set `name` ("wpItems1")
  drawX,       // the screen X of the text-draw template `name`
  drawY,       // its screen Y
};

struct Holder {
  HolderKind kind = HolderKind::variable;
  std::string_view name;
  int index = 0;
};

// A default that is the process's current folder at the moment of the reading.
enum class FolderDefault : std::uint8_t { none, current, currentPlaces };

// What the start-up does right after a key is read.
enum class AfterRead : std::uint8_t {
  none,
  showCarHealthBox,  // the option box takes the variable's state (its click handler runs)
  vehicleColours,    // the held vehicle colours take the two colour boxes and the option box
  weaponModels,      // the set's model ids follow its items (after the set's last key)
  version,           // the address set of the stored version
};

struct SettingKey {
  std::string name;
  KeyType type = KeyType::integer;
  SettingValue fallback;  // the default
  Holder holder;
  bool applyOnly = false;  // written by the settings page's Apply, never at shut-down
  FolderDefault folder = FolderDefault::none;
  bool backslash = false;  // a folder: a trailing backslash is added when missing
  AfterRead after = AfterRead::none;
};

// The 533 keys in the start-up's reading order.
std::span<const SettingKey> mainKeys();
// A key by a name from outside the program (a test, the fuzzer): null for a name the table
// lacks.
const SettingKey* findKey(std::string_view name);
// The index of a key in mainKeys(); std::out_of_range for a name the table lacks.
std::size_t keyIndex(std::string_view name);

// The keys the program reaches one by one (the start-up's order, Apply's keys), each spelt
// once: the table's row takes its name from here, so a name misspelt at a caller does not
// compile, and the lookup of a constant cannot come back empty.
struct KeyName {
  std::string_view name;
  explicit constexpr KeyName(std::string_view n) : name(n) {}
};
namespace keyname {
inline constexpr KeyName language{"Language"}, saveDir{"SaveDir"}, copyToDir{"CopyToDir"},
    gtaDir{"GTADir"}, gtfDir{"GTFDir"}, format{"Format"}, quality{"Quality"}, method{"Method"},
    showMessages{"ShowMessages"}, m2Delay1{"M2Delay1"}, m2Delay2{"M2Delay2"},
    m1Delay1{"M1Delay1"}, m1Delay2{"M1Delay2"}, runSamp{"RunSAMP"}, stayOnTop{"StayOnTop"},
    samp{"SA-MP"}, version101{"1.01 Version"}, getMoney{"GetMoney"}, idInterval{"IDInterval"},
    speedometerX{"SpeedometerX"}, gun3{"Gun3"};
}  // namespace keyname
// The families' first and last keys ("Car1", "C377", "WeaponCheat3w10", "Weather7"), built as
// the table builds them.
KeyName carKey(int n);
KeyName boxKey(int n);
KeyName weaponSetKey(int set, int slot);
KeyName weatherKey(int n);
inline constexpr int kCarKeys = 19, kLastBoxKey = 377, kWeatherKeys = 7;
// The row of a key; std::logic_error for a family number past its family (the constants of
// keyname all name rows: SettingKeys.EveryNamedKeyIsARow).
const SettingKey& settingKey(KeyName name);
std::size_t keyIndex(KeyName name);

// The shut-down's order: runs of the table's keys and the two other sections at their
// places. The A keys are left out.
enum class WriteStep : std::uint8_t { keys, infoSection, customColors };
struct WriteRun {
  WriteStep step = WriteStep::keys;
  std::size_t first = 0, last = 0;  // indexes into mainKeys(), both included
};
const std::vector<WriteRun>& writeOrder();
// The keys of one run that the shut-down writes, as indexes into mainKeys(): the A keys left
// out; none for a run of another section.
std::vector<std::size_t> runKeys(const WriteRun& run);
// The keys the shut-down writes, as indexes into mainKeys(), in writing order.
std::vector<std::size_t> shutdownKeys();

// Reads a key: its value from section "Main", or its default (a folder default is the
// `currentFolder` given). A folder with `backslash` ends in one.
SettingValue readValue(const ui::IniFile& ini, const SettingKey& key,
                       const std::string& currentFolder);
// Writes a key's value in the form of its type.
void writeValue(ui::IniFile& ini, const SettingKey& key, const SettingValue& value);

// The vehicle keys: what Combo1..Combo5 get when the reading leaves them without a
// selection, and what each of "Car1".."Car19" is written as when its combo has none.
inline constexpr std::array<std::int32_t, 5> kCarRepairs{0, 163, 22, 54, 68};
inline constexpr std::array<std::int32_t, kCarKeys> kCarWriteFallbacks{
    0, 163, 22, 54, 68, 0, 163, 22, 54, 68, 163, 22, 54, 68, 68, 163, 22, 54, 68};

// The custom colours of section "CustomColors" that follow the dialog's built-in entries:
// as many as the section has keys, read under the names "5", "6", ... (a missing one gives
// an empty entry).
std::vector<std::string> readCustomColors(const ui::IniFile& ini);
// Entries from the sixth on under the keys "5", "6", ...; the section is not cleared first.
void writeCustomColors(ui::IniFile& ini, std::span<const std::string> colors);
inline constexpr std::size_t kBuiltInColorCount = 5;

}  // namespace quarnel
