// The key-definition dialog that binds a hotkey slot.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Tdeffrm : public ui::Form {
 public:
  Tdeffrm();
};

extern Tdeffrm* deffrm;

}  // namespace quarnel
