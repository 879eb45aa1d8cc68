// The playlist editor for the game's user tracks.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Tplayfrm : public ui::Form {
 public:
  Tplayfrm();
};

extern Tplayfrm* playfrm;

}  // namespace quarnel
