// The cheat panel's rows as data: every section header, cheat row and setting line of the
// list in display order, with the names of their controls. This table is the one place that
// knows the rows; the panel builds its controls from it, and the toggles, the dispatcher,
// the settings file and the texts of the other language find a row by its hotkey slot, its
// enabling box or its toggle tag.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quarnel {

inline constexpr int kCheatRowCount = 370;
inline constexpr int kCheatSectionCount = 18;
// The kill row's hotkey label: a fixed combination, not a slot.
inline constexpr std::string_view kKillKeyText = "CTRL + ALT + F5";
inline constexpr int kKillKeyTag = 500;

enum class LineKind : std::uint8_t {
  header,   // a centred section heading
  row,      // a cheat row: description, enabling box, hotkey label, value controls
  setting,  // a line below a row with controls only: no hotkey label, no enabling box
};

enum class CtlKind : std::uint8_t {
  label,       // a caption before or after a value
  spin,        // spin edit
  combo,       // combo box
  option,      // option check box (not an enabling box)
  okButton,    // "OK": writes the line's value into the game at once
  dotsButton,  // "...": opens a dialog
  helpButton,  // the small blue i
  shape,       // colour swatch
  edit,        // plain edit field
  memo,        // hidden multi-line text box
};

// What a combo box holds.
enum class ItemList : std::uint8_t {
  none,
  vehicles,        // vehicleItems
  carColors,       // 127 empty owner-drawn items
  recruitWeapons,  // filled by the language switch
  weathers,        // filled by the language switch
  days,            // filled by the language switch
  girls,           // the six names, the same in both languages
};

// How a control's left edge is found.
enum class Place : std::uint8_t {
  flow,        // behind the control before it on its line
  fixed,       // at x
  afterWidth,  // at the width of `anchor` + gap
  behind,      // at the right edge of `anchor` + gap
};

struct RowControl {
  CtlKind kind = CtlKind::label;
  std::string_view name;     // component name
  std::string_view caption;  // English caption of labels, option boxes and buttons
  std::string_view hint;     // English hint the control has of its own
  std::int32_t min = 0, max = 0, initial = 0, step = 1;  // spin edits
  ItemList list = ItemList::none;
  int maxLength = 0;       // edit field: characters
  bool valuePart = false;  // a value the cheat list copy shows (" X")
  int tag = 0;             // value parts, their unit labels and a few buttons
  Place place = Place::flow;
  int x = 0;  // Place::fixed
  std::string_view anchor;
  int gap = 0;
  int width = 0;  // 0 = the control's natural width
};

struct CheatLine {
  LineKind kind = LineKind::row;
  int section = 0;            // 1..18
  std::string_view label;     // header label, or the row's description label ("" when none)
  std::string_view caption;   // its English caption
  // Rows only.
  int order = -1;             // 0..369 from the top of the list
  int slot = 0;               // hotkey slot 1..378; 0 on the kill row
  int row = 0;                // row number: names the hotkey label "Label" + row
  std::string_view keyLabel;  // that name
  int keyTag = 0;             // the hotkey label's Tag: the slot, or kKillKeyTag
  std::string_view fixedKey;  // kKillKeyText on the kill row, else ""
  std::string_view box;       // enabling box: "CheckN", "CheckBox1" or "CheckBox2"
  int toggleTag = 0;          // 1000..1109 on toggle descriptions, else 0
  bool clickable = false;     // a click on the description switches the toggle
  bool indent = false;        // follows up the row above: description at x 22
  bool outOfOrder = false;    // row number out of the rising order (325, 427, 431)
  bool oneZeroOnly = false;   // works only with game version 1.0: disabled under 1.01
  int descWidth = 0;          // fixed width of the description, 0 = natural
  int boxX = 314;
  // Controls on the line, left to right.
  std::span<const RowControl> controls;

  bool isRow() const { return kind == LineKind::row; }
  bool hasDescription() const { return !label.empty(); }
};

// Every line of the list, headers and setting lines included, top to bottom.
const std::vector<CheatLine>& cheatLines();
// The 370 rows, top to bottom.
std::span<const CheatLine* const> cheatRows();

// Lookups; nullptr when nothing matches.
const CheatLine* rowBySlot(int slot);
const CheatLine* rowByBox(std::string_view box);
const CheatLine* rowByToggleTag(int tag);
const CheatLine* rowByKeyLabel(std::string_view name);
const CheatLine* rowByDescription(std::string_view name);
const RowControl* findRowControl(std::string_view name);
// The line a control stands on.
const CheatLine* lineOfControl(std::string_view name);

}  // namespace quarnel
