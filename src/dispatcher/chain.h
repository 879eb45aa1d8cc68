// The dispatcher's chain: the 366 hotkey rows in the order the tick tests them, each with its
// slot, where its enabling box is, whether it works only in SA-MP mode, its kind and its
// pause. The order is data and fixed here once; the rows' actions are tables of their own,
// one per group of rows, joined by slot (chaintable.cpp). A row whose action is not there is
// skipped: it never fires, and the rows after it are tested as if it were not there.
//
//   for (const ChainLink& link : dispatcherChain()) if (link.action) ...
//
// The actions come in themes, one file each directly in src/dispatcher/rows/ (vehicles, HUD,
// teleports...). A theme's file holds its table of RowActionEntry and names it once, with the
// file's name (rows/vehiclerows.cpp):
//
//   QUARNEL_ROW_TABLE(vehiclerows, kActions);
//
// Adding the file is the whole edit: the build lists the files of rows/ (cmake/rowthemes.cmake)
// and rowActionTables() joins every theme's table; a file that names no table fails to link.
// Helpers that are no theme live outside rows/ or in a subfolder of it. The rows' kinds and
// pauses stand in the chain already; a slot in two tables is a mistake a test catches.
#pragma once

#include <cstdint>
#include <span>

namespace ui {
class CheckBox;
}

namespace quarnel {

class Tmainfrm;

// How a row treats its key.
enum class RowKind : std::uint8_t {
  press,      // once per press: Timer1 off and the release wait Timer3 on, then the action
  pressLate,  // once per press, the action first and the two timers switched after it
  code,       // the action stores a cheat code in cheatStr; Timer1 off, the typing wait on
  repeat,     // the action, then the pause; Timer1 stays on, so a held key acts again
  held,       // the action on every tick while the keys are down; no timer touched
  heldKeep,   // the same through the handle kept in flyProc; Timer3 on to close it
  turn,       // a press row while the repeat delay is 0, else held (paced by its action)
};

// Where the enabling box of a row is.
enum class BoxOf : std::uint8_t {
  panel,       // the cheat panel's row of the slot
  teleporter,  // the teleporter window's own (slots 218 and 364)
};

struct ChainRow {
  std::uint16_t slot = 0;
  RowKind kind = RowKind::press;
  std::uint16_t pause = 0;  // ms after each act: repeat rows, the vehicle-speed rows
  bool sampOnly = false;    // fires only in SA-MP mode
  BoxOf box = BoxOf::panel;

  constexpr ChainRow samp() const {
    ChainRow r = *this;
    r.sampOnly = true;
    return r;
  }
  constexpr ChainRow teleporter() const {
    ChainRow r = *this;
    r.box = BoxOf::teleporter;
    return r;
  }
};

inline constexpr std::size_t kChainLength = 366;

// The chain in test order.
std::span<const ChainRow> chainRows();

// One firing row in progress.
struct RowCall {
  Tmainfrm& main;
  const ChainRow& row;
  bool skipPause = false;  // a repeat row that found nothing to do skips its pause
};
using RowAction = void (*)(RowCall& call);

// A row's action in the table of its group.
struct RowActionEntry {
  std::uint16_t slot = 0;
  RowAction act = nullptr;
};

// Names the table of the theme in rows/<theme>.cpp (at namespace quarnel's scope).
#define QUARNEL_ROW_TABLE(theme, table) \
  std::span<const RowActionEntry> rowThemeTable_##theme() { return table; } \
  static_assert(true)

// Every theme's table of actions, in the order of the themes' file names.
std::span<const std::span<const RowActionEntry>> rowActionTables();

// The action of the row of `slot` (1..378); nullptr while it has none.
RowAction rowAction(std::uint16_t slot);

// A row of the chain with its action (nullptr: the row is skipped).
struct ChainLink {
  ChainRow row;
  RowAction action = nullptr;
};
// The chain the dispatcher runs: chainRows() with their actions, joined once.
std::span<const ChainLink> dispatcherChain();

// The enabling box of a chain row; nullptr while its window does not exist.
ui::CheckBox* enableBoxOf(const ChainRow& row);

}  // namespace quarnel
