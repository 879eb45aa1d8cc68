// The cheat list copy: every listed row of the cheat panel with its hotkey, under the panel's
// section headings, as plain text for a fixed-width font (the hotkey texts in one column).
// It follows what the panel shows at the moment: the current texts and hotkey captions.
//
//   std::vector<std::string> lines = CheatListLines(*infofrm, Lang::English);
//   plat::system().setClipboardText(owner, CheatListText(lines));  // what Copy does
#pragma once

#include <string>
#include <vector>

#include "resources/texts_windows.h"

namespace quarnel {

class Tinfofrm;

// Where the hotkey text starts on a row's line (counting from 1), and how many characters of
// a description fit before it; a longer description goes on on a line of its own.
inline constexpr std::size_t kCheatListKeyColumn = 61;
inline constexpr std::size_t kCheatListDescFits = 57;

// The list's lines, without line ends. `lang` chooses the generated descriptions of the rows
// that have no description label; everything else is read from the panel.
std::vector<std::string> CheatListLines(const Tinfofrm& panel, Lang lang);

// The text that goes onto the clipboard: every line followed by CR LF, the last one too.
std::string CheatListText(const std::vector<std::string>& lines);

}  // namespace quarnel
