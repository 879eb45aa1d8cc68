// Buttons and boxes: push buttons, bitmap and flat tool buttons, check boxes, radio buttons.
#pragma once

#include <string>

#include "ui/controls/control.h"

namespace ui {

class Button : public Control {
 public:
  Button(Form& owner, std::string name, Control* parent = nullptr);
  // A click sets the form's ModalResult to this before OnClick runs (when non-zero).
  int modalResult() const { return modalResult_; }
  void setModalResult(int result) { modalResult_ = result; }
  bool isDefault = false, isCancel = false;  // Enter / Escape in the view

 protected:
  void clickAction() override;
  bool takesFocus() const override { return true; }
  bool dblClickIsSecondClick() const override { return true; }

 private:
  int modalResult_ = mrNone;
};

// A button with a picture (the library's bitmap button).
class BitBtn : public Button {
 public:
  BitBtn(Form& owner, std::string name, Control* parent = nullptr);
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string resource);

 private:
  std::string glyph_;
};

// A flat tool button: takes no focus, so clicking it leaves the focused control alone.
class SpeedButton : public Control {
 public:
  SpeedButton(Form& owner, std::string name, Control* parent = nullptr);
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string resource);
  bool flat() const { return flat_; }
  void setFlat(bool flat);

 protected:
  bool dblClickIsSecondClick() const override { return true; }

 private:
  std::string glyph_;
  bool flat_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& owner, std::string name, Control* parent = nullptr);
  bool checked() const { return checked_; }
  // Runs OnClick when the state changes, not when it stays.
  void setChecked(bool checked);
  // The user's click that ends in `checked`: a click when the state differs, else nothing.
  void userSetChecked(bool checked);
  // A caption longer than the box breaks into lines within its height.
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w) { wordWrap_ = w; }

 protected:
  void clickAction() override { setChecked(!checked_); }
  bool takesFocus() const override { return true; }
  bool dblClickIsSecondClick() const override { return true; }

 private:
  bool checked_ = false, wordWrap_ = false;
};

// Ticking one unticks the other radio buttons of the same parent; OnClick runs only when a
// button becomes ticked.
class RadioButton : public Control {
 public:
  RadioButton(Form& owner, std::string name, Control* parent = nullptr);
  bool checked() const { return checked_; }
  void setChecked(bool checked);

 protected:
  void clickAction() override { setChecked(true); }
  bool takesFocus() const override { return true; }
  bool dblClickIsSecondClick() const override { return true; }

 private:
  bool checked_ = false;
};

}  // namespace ui
