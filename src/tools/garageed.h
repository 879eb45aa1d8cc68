// The garage editor: the cars stored in the game's safe-house garages.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Tgarfrm : public ui::Form {
 public:
  Tgarfrm();
  ui::Label &Label17, &Label18;  // hotkey labels of the quick slots (Tags 111, 112)
  // The two hotkey labels show their slots' bindings; the window's creation and each showing
  // call it.
  void CaptionKeyLabels();
};

extern Tgarfrm* garfrm;

}  // namespace quarnel
