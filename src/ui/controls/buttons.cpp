/*
 * Implements the button family over Control: setters store a changed value and notify the view,
 * and each clickAction ends in click(), which runs OnClick. Radio buttons untick their siblings
 * before their own OnClick.
 */
#include "ui/controls/buttons.h"

#include "ui/controls/form.h"

namespace ui {

Button::Button(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void Button::clickAction() {
  // The result reaches the form before OnClick runs, so the handler already sees it there.
  if (modalResult_ != mrNone) form().setModalResult(modalResult_);
  click();
}

BitBtn::BitBtn(Form& owner, std::string name, Control* parent)
    : Button(owner, std::move(name), parent) {}

void BitBtn::setGlyph(std::string resource) {
  if (resource != glyph_) glyph_ = std::move(resource), notify(Change::Other);
}

SpeedButton::SpeedButton(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void SpeedButton::setGlyph(std::string resource) {
  if (resource != glyph_) glyph_ = std::move(resource), notify(Change::Other);
}
void SpeedButton::setFlat(bool flat) {
  if (flat != flat_) flat_ = flat, notify(Change::Other);
}

CheckBox::CheckBox(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void CheckBox::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::State);
  click();
}

void CheckBox::userSetChecked(bool checked) {
  // Asking for the current state runs no click and no mouse events.
  if (checked != checked_) userClick();
}

RadioButton::RadioButton(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

void RadioButton::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::State);
  if (!checked) return;
  // Each sibling's setChecked(false) returns before its click, so only this button's OnClick runs,
  // after all siblings are unticked.
  for (Control* sibling : parent()->children())
    if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this)
      radio->setChecked(false);
  click();
}

}  // namespace ui
