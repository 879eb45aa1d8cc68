// The weapon-set dialog; the cheat panel captions it before each showing.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Twpfrm : public ui::Form {
 public:
  Twpfrm();
};

extern Twpfrm* wpfrm;

}  // namespace quarnel
