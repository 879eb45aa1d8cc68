// The about box, shown modal by the main window.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Taboutfrm : public ui::Form {
 public:
  Taboutfrm();
};

extern Taboutfrm* aboutfrm;

}  // namespace quarnel
