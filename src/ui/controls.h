// The control model: forms of named components with the class library's observable
// behaviour, portable and without any window system. The Win32 view (ui/win32) draws it
// and feeds user actions back; the headless runner drives it directly.
//
// One header per family of controls, all included here for the code that uses many:
//   controls/control.h     value and event types, Component, Control
//   controls/graphic.h     Label, Shape, Image (drawn by their parent; no window)
//   controls/buttons.h     Button, BitBtn, SpeedButton, CheckBox, RadioButton
//   controls/edits.h       Edit, SpinEdit, Memo, TrackBar
//   controls/lists.h       ComboBox, ListBox, ListView
//   controls/containers.h  Panel, GroupBox, StatusBar, ScrollBox, PageControl, TabSheet
//   controls/menus.h       PopupMenu, MenuItem, TrayIcon
//   controls/tree.h        TreeNode, Tree
//   controls/form.h        Form
//
// Two ways in:
// - the code API (setters such as setChecked, setItemIndex, setValue) is what the system's
//   own code does to a control and runs exactly the handlers the class library runs for it
//   (a check box's OnClick when its state changes, an edit's OnChange when its text changes,
//   nothing for an item index or a scroll position);
// - the user API (userClick, userSetText, userSelect, ...) is what a user does through the
//   window: it moves the focus as a click would, ignores a disabled control and every form
//   but the modal one while a form is shown modal, and runs each handler guarded
//   (ui/guard.h): what it throws shows in the library's error box.
//
// Components are owned by their form and found by name (case-insensitive, as the library's
// FindComponent): form.find<CheckBox>("Check5") gives nullptr when the name is missing or of
// another kind; form.get<CheckBox>("Check5") throws std::logic_error instead.
#pragma once

#include "ui/controls/buttons.h"
#include "ui/controls/containers.h"
#include "ui/controls/control.h"
#include "ui/controls/edits.h"
#include "ui/controls/form.h"
#include "ui/controls/graphic.h"
#include "ui/controls/lists.h"
#include "ui/controls/menus.h"
#include "ui/controls/tree.h"
