// The train compositions dialog.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Ttrainfrm : public ui::Form {
 public:
  Ttrainfrm();
};

extern Ttrainfrm* trainfrm;

}  // namespace quarnel
