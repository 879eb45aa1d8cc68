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
  // Fills an owner-drawn colour box's item rectangle with a vehicle colour; the item's index
  // is not used and no text is drawn. The cheat panel's colour boxes paint through it too.
  static void ComboColor(ui::Canvas& canvas, int index, const ui::Rect& rect, ui::TColor color);
};

extern Tgarfrm* garfrm;

}  // namespace quarnel
