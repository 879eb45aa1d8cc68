// The statistics editor.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Tstatsfrm : public ui::Form {
 public:
  Tstatsfrm();
};

extern Tstatsfrm* statsfrm;

}  // namespace quarnel
