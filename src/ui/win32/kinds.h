// What the view does for each kind of control: one small object per kind, found through one
// table (kinds.cpp), so that a new kind of control is a new entry there and not a branch in
// every function of the view. An entry makes the control's windows, keeps them up to date
// with the model and passes its windows' notifications back into the model's user API.
//
// The families live beside their model headers: kind_boxes.cpp (forms, panels, scroll boxes,
// page controls, status bars), kind_graphic.cpp (labels, speed buttons, images, shapes),
// kind_buttons.cpp, kind_edits.cpp (edits, spin edits, memos, track bars) and kind_lists.cpp
// (combo boxes, list boxes, list views, trees).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "ui/win32/view.h"

namespace ui::win32 {

class KindView {
 public:
  virtual ~KindView() = default;

  // Makes the control's windows inside `parent`'s client window (n.hwnd and the rest);
  // a graphic kind makes none: its container paints it.
  virtual void create(Win32View& view, Native& parent, Native& n) const = 0;

  // The model changed what the control shows. The defaults are those of a plain window.
  virtual void text(Win32View& view, Native& n) const;     // the window's text
  virtual void font(Win32View& view, Native& n) const;     // WM_SETFONT, then a repaint
  virtual void enabled(Win32View& view, Native& n) const;  // EnableWindow
  virtual void visible(Win32View& view, Native& n) const;  // ShowWindow
  virtual void state(Win32View& view, Native& n) const;    // a repaint
  virtual void items(Win32View&, Native&) const {}
  // The letters of the texts its window shows (its text; a list's items too): they choose
  // the variant of the font the window gets (Win32View::fontOf).
  virtual Script script(const Control& c) const { return scriptOf(c.text()); }
  virtual void other(Win32View& view, Native& n) const;    // a repaint
  // What the control draws from the model changed (Change::Paint): a repaint.
  virtual void paintChanged(Win32View& view, Native& n) const;
  // The model moved or sized the control: the window follows (its place in the parent's
  // client window is n.rect), then `placed` lays out what depends on its size.
  virtual void bounds(Win32View& view, Native& n) const;
  virtual void placed(Win32View&, Native&) const {}

  // A graphic kind draws itself into its container's device context, inside n.rect; a
  // container draws its face (frame and caption) under its graphic controls.
  virtual void paint(Win32View&, Native&, HDC) const {}
  virtual void paintFace(Win32View&, Native&, HDC) const {}

  // Its window's notifications to the parent: WM_COMMAND, WM_NOTIFY and the scroll messages
  // of a child control.
  virtual void command(Win32View&, Native&, WORD) const {}
  virtual LRESULT notify(Win32View&, Native&, NMHDR&) const { return 0; }
  virtual void scrolled(Win32View&, Native&) const {}

  // Its window's notifications reach `notify` also while the view writes into the window
  // (n.updating): the kind answers what the window asks then and holds back the echo itself.
  virtual bool notifiesWhileUpdating() const { return false; }

  // The window reports its clicks itself (BN_CLICKED), so the view leaves its mouse alone.
  virtual bool reportsClicks() const { return false; }
  // The left button went down on the control's window, before the window takes the press;
  // and went up, after the window took the release.
  virtual void pressed(Win32View&, Native&, const MSG&) const {}
  virtual void released(Win32View&, Native&) const {}
  // The right button is the model's alone: the view keeps its press from the window (a tree's
  // would follow the pointer until the release and report nothing the model hears).
  virtual bool holdsRightPress() const { return false; }
  // The right button went up on the control's window: the kind passes the click to the model
  // itself (a tree: on the node under the pointer) and returns true; false: a plain one.
  virtual bool rightClicked(Win32View&, Native&, const MSG&) const { return false; }
  // A key the model acts on itself (after OnKeyDown): the window does not see it.
  virtual bool ownsKey(const Native&, int /*key*/, ShiftState) const { return false; }
  // The keys and clicks of `inner`, a window inside the control's own, are that window's
  // alone: the model hears nothing of them (a tree's caption editor takes the name typed into
  // it, and Enter and Escape end it).
  virtual bool innerTakesInput(const Native&, HWND) const { return false; }
  // The window's height is not the model's (a combo box's window includes its dropped list).
  virtual bool ownHeight() const { return false; }
};

// The kind of a control: the most specific entry of the table that it is an instance of.
Kind kindOf(const Control& control);
const KindView& kindView(Kind kind);

// Shared by the kinds' files.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
void fillTabs(Win32View& view, Native& pageControl);
// A spin edit that moved takes its arrows along, both drawn anew at their new place.
void reattachUpDown(Native& spinEdit);
void layoutSheets(Win32View& view, Native& pageControl);
// The user typed into `edit`, the edit window of `n`, and `report` passes that to the model.
// The window shows the typing already: what the model makes of it (a filter's change, an
// item's own spelling) is written once the model is done, and the caret stays where the user
// put it.
void passTyping(Win32View& view, Native& n, HWND edit, const std::function<void()>& report);
// A window's text.
std::wstring windowTextW(HWND hwnd);
std::string windowText(HWND hwnd);
// A combo box's list dropped or closed, every notification of that in (kind_lists.cpp).
void comboListSettled(Win32View& view, Native& combo);
// A row of a list view's window, drawn from its model (kind_lists.cpp).
void drawListRow(Win32View& view, Native& listView, const DRAWITEMSTRUCT& row);
// Text as the class library draws it; embossed on a disabled control.
void drawText(HDC dc, const std::wstring& text, RECT r, UINT flags, COLORREF color, bool enabled);
// Cyrillic when any of the texts is.
template <class Texts>
Script scriptOfAny(const Texts& texts) {
  for (const std::string& text : texts)
    if (scriptOf(std::string_view(text)) == Script::cyrillic) return Script::cyrillic;
  return Script::western;
}

}  // namespace ui::win32
