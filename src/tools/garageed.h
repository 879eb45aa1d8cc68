// The garage editor: the cars stored in the game's safe-house garages.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Tgarfrm : public ui::Form {
 public:
  Tgarfrm();
  ui::Label &Label17, &Label18;  // hotkey labels of the quick slots (Tags 111, 112)
};

extern Tgarfrm* garfrm;

}  // namespace quarnel
