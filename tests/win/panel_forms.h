// The cheat panel's windows for the Windows tests that run its start-up: a main form standing
// in for the main window, then the teleporter and the panel, created as the program creates
// them, and all gone again with the application's reset.
#pragma once

#include "info/info.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"

namespace wintest {

struct MainStandIn : ui::Form {
  MainStandIn() : ui::Form("mainfrm") {}
};

inline void createPanelForms() {
  ui::app().reset();
  // The application clears the variable when the form goes, at a later reset: the variable
  // must outlive the test that made the form.
  static MainStandIn* main;
  ui::app().createForm(main);
  ui::app().createForm(quarnel::telfrm);
  ui::app().createForm(quarnel::infofrm);
}

inline void destroyPanelForms() {
  ui::app().reset();
  quarnel::infofrm = nullptr;
  quarnel::telfrm = nullptr;
}

}  // namespace wintest
