// The hotkey table: one binding word per hotkey slot 1..378, its built-in defaults, and the
// hotkey file "Quarnel_Keys.gtk" that keeps it between runs (756 bytes, the raw table as
// little-endian words, slot 1 first; a word 0 in the file stands for the slot's default).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "main/keycodes.h"
#include "game/unitstate.h"
#include "main/unreadfiles.h"
#include "platform/platform.h"
#include "resources/defhotkeys.h"

namespace ui {
class Control;
class Label;
}

namespace quarnel {

inline constexpr std::uint16_t kTrainerToggleSlot = 277;  // tested by the trainer on/off timer
// The "Add $" row: its spin is also the amount the money freeze holds.
inline constexpr std::uint16_t kMoneySlot = 14;
inline constexpr std::size_t kHotkeyFileSize = 2 * kHotkeySlots;

// Indexed by slot, 1..378; index 0 is not a slot and is never read as one. After the load no
// slot holds 0.
using HotkeyTable = std::array<THotkey, kHotkeySlots + 1>;

// Unit-level state of the hotkeys. keysFile: the full path of the hotkey file; the main
// window's creation sets it to the program folder plus "Quarnel_Keys.gtk".
#define QUARNEL_HOTKEYS_STATE(X)                                                   \
  X(hidden, HotkeyTable, hotkeys)                                                  \
  X(var, std::string, keysFile, "Quarnel_Keys.gtk")                                \
  X(hidden, UnreadFile, keysUnread) /* the last load could not read the file there */
QUARNEL_UNIT_STATE(HotkeysUnit, QUARNEL_HOTKEYS_STATE);
extern HotkeysUnit hotkeysUnit;
#define QUARNEL_HOTKEYS_NAME(access, type, name, ...) inline auto& name = hotkeysUnit.name;
QUARNEL_HOTKEYS_STATE(QUARNEL_HOTKEYS_NAME)
#undef QUARNEL_HOTKEYS_NAME

// Fills the table from the hotkey file: a file that opens but is not exactly 756 bytes is
// deleted, a word 0 (and every slot of a missing or unopenable file) takes its default, and
// of several slots with the same binding the lowest keeps it while the others become
// unassigned. Nothing is reported. The caller refreshes the labels afterwards.
void LoadHotkeys();

// A file that the load could not read (another program held it open) is read again: when it
// opens now, or is gone, the table takes it as the start would have. True when it did: the
// caller refreshes the labels. The key dialog asks before its change, so that the change
// goes over the player's bindings, not over the defaults.
bool RetakeHotkeys();

// Writes the whole table over the start of the hotkey file, creating it when missing and
// never truncating it. When that fails the table keeps its values and an error box (owned by
// `owner`) says so, since the change would otherwise be lost at exit without a word; the
// caller goes on either way. A file the load could not read is read again first: while it
// still cannot be, it is left alone and the player is told once. True when written.
bool SaveHotkeys(plat::WindowId owner = 0);

// The Default button: every slot back to its default, then the file is written. The caller
// refreshes the labels afterwards, whether the write succeeded or not.
void RestoreDefaultHotkeys(plat::WindowId owner = 0);

// Captions every label directly in `scrollBox` whose Tag is a slot (1..378) with that slot's
// binding; labels with other Tags (toggle tags, the fixed kill row, value tags) and labels
// elsewhere are left alone.
void UpdateKeysLabels(const ui::Control& scrollBox);

// A label that shows the binding of hotkey slot `slot`: bold blue, the slot in its Tag.
void makeHotkeyLabel(ui::Label& label, std::uint16_t slot);

// The enabling box of the cheat panel's row of `slot` is checked; false while the panel does
// not exist (it is created after the main window).
bool rowEnabled(int slot);

}  // namespace quarnel
