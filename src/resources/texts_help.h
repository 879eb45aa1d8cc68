// The help buttons of the cheat panel (the small blue "i") and the texts their handlers show,
// English and Russian. Two buttons share one handler and so one text.
#pragma once

#include <span>
#include <string_view>

#include "resources/texts_windows.h"

namespace quarnel {

struct HelpText {
  std::string_view handler;  // the OnClick handler that holds the text
  TextPair text;
};

struct HelpButton {
  std::string_view button;
  std::string_view handler;
};

// One per handler.
std::span<const HelpText> helpTexts();
// Every help button, from the top of the panel to its bottom bar.
std::span<const HelpButton> helpButtons();
// The text a help button shows; nullptr for a control that is no help button.
const HelpText* findHelpText(std::string_view button);

}  // namespace quarnel
