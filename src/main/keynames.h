// The text of a binding as the hotkey labels show it.
#pragma once

#include <string>

#include "main/keycodes.h"
#include "main/texts.h"  // emptyText

namespace quarnel {

// "FIRST + MAIN", or the main key's name alone when both bytes are equal. A code without a
// name contributes no text; code 255 is the language's empty word. The key-definition dialog
// splits these captions again, so they match its items character for character.
std::string KeyToStr(THotkey qkey);

}  // namespace quarnel
