/*
 * Implements the property setters of Label, Shape and Image, each notifying only when the value
 * really changes. Shape colours report Change::Color, the other setters Change::Other. With
 * autoSize on and wordWrap off, a Label takes the measured size of its caption, keeping its right
 * edge when right-justified.
 */
#include "ui/controls/graphic.h"

#include "ui/application.h"
#include "ui/measure.h"

namespace ui {

Label::Label(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void Label::setAlignment(Alignment a) {
  if (a != alignment_) alignment_ = a, notify(Change::Other);
}
void Label::setTransparent(bool t) {
  if (t != transparent_) transparent_ = t, notify(Change::Other);
}
void Label::setAutoSize(bool a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  notify(Change::Other);
  adjustSize();
}
void Label::setWordWrap(bool w) {
  if (w == wordWrap_) return;
  wordWrap_ = w;
  notify(Change::Other);
  adjustSize();
}

void Label::adjustSize() {
  // Word-wrapped or non-auto-size labels keep their bounds.
  if (!autoSize_ || wordWrap_) return;
  const TextSize size = textExtent(font(), caption());
  const int right = left() + width();
  // The right edge stays put: with left 100, width 50 and a 30-wide caption, the new left is 120.
  const int newLeft = alignment_ == Alignment::RightJustify ? right - size.width : left();
  // Control::setBounds is called directly, so the size just measured is not measured again.
  Control::setBounds(newLeft, top(), size.width, size.height);
}

void Label::setBounds(int left, int top, int width, int height) {
  // An empty caption has nothing to measure: the label keeps the size it is given.
  if (autoSize_ && !wordWrap_ && !caption().empty()) {
    const TextSize size = textExtent(font(), caption());
    // For example, left 100, width 50 and a measured width of 30 give left 120 and width 30.
    if (alignment_ == Alignment::RightJustify) left += width - size.width;
    width = size.width;
    height = size.height;
  }
  Control::setBounds(left, top, width, height);
}

Shape::Shape(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void Shape::setBrushColor(TColor c) {
  if (c != brushColor_) brushColor_ = c, notify(Change::Color);
}
void Shape::setPenColor(TColor c) {
  if (c != penColor_) penColor_ = c, notify(Change::Color);
}

Image::Image(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void Image::setPicture(std::string resource) {
  if (resource != picture_) picture_ = std::move(resource), notify(Change::Other);
}
void Image::setStretch(bool s) {
  if (s != stretch_) stretch_ = s, notify(Change::Other);
}
void Image::setTransparent(bool t) {
  if (t != transparent_) transparent_ = t, notify(Change::Other);
}

}  // namespace ui
