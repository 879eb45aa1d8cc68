/*
 * Builds the about box as a dialog-bordered form, 300 by 200.
 */
#include "tools/about.h"

namespace quarnel {

Taboutfrm* aboutfrm = nullptr;

Taboutfrm::Taboutfrm() : ui::Form("aboutfrm") {
  setBorderStyle(ui::BorderStyle::Dialog);
  setCaption("About...");
  setClientSize(300, 200);
}

}  // namespace quarnel
