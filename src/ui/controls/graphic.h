// Graphic controls: labels, shapes and images, drawn by the window they sit on, without a
// window of their own.
#pragma once

#include <string>

#include "ui/controls/control.h"

namespace ui {

class Label : public Control {
 public:
  Label(Form& owner, std::string name, Control* parent = nullptr);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  // AutoSize: the label takes the size of its caption (ui/measure.h) whenever its caption
  // or font changes, when AutoSize is switched on, and when it is given bounds (only their
  // place counts then); a right-aligned label keeps its right edge. A word-wrapped label
  // keeps the bounds it is given.
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);
  void setBounds(int left, int top, int width, int height) override;

 protected:
  void textChanged() override { adjustSize(); }
  void fontChanged() override { adjustSize(); }

 private:
  void adjustSize();
  Alignment alignment_ = Alignment::LeftJustify;
  bool transparent_ = false, autoSize_ = true, wordWrap_ = false;
};

class Shape : public Control {
 public:
  Shape(Form& owner, std::string name, Control* parent = nullptr);
  TColor brushColor() const { return brushColor_; }
  void setBrushColor(TColor c);
  TColor penColor() const { return penColor_; }
  void setPenColor(TColor c);

 private:
  TColor brushColor_ = clWhite, penColor_ = clBlack;
};

class Image : public Control {
 public:
  Image(Form& owner, std::string name, Control* parent = nullptr);
  const std::string& picture() const { return picture_; }  // a resource name; "" = none
  void setPicture(std::string resource);
  bool stretch() const { return stretch_; }
  void setStretch(bool s);
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);

 private:
  std::string picture_;
  bool stretch_ = false, transparent_ = false;
};

}  // namespace ui
