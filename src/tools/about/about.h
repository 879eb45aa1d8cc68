// The about box, shown modal by the main window.
#pragma once

#include "ui/controls.h"

namespace quarnel {

class Taboutfrm : public ui::Form {
 public:
  Taboutfrm();

  // The box's labels: `first` at its creation; false after a language change, which gives
  // the two language labels "authorlbl" and "siteslbl" the current authorText and siteText
  // (without a second copy of either).
  void CreateLabels(bool first);
};

extern Taboutfrm* aboutfrm;

}  // namespace quarnel
