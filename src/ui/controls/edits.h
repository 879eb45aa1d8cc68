// Text and value entry: edits, spin edits, memos and track bars.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/control.h"

namespace ui {

class Edit : public Control {
 public:
  Edit(Form& owner, std::string name, Control* parent = nullptr);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int n) { maxLength_ = n; }
  // The user types `text` (focus first); OnChange runs when the text changes. A read-only
  // edit keeps its text; the maximum length cuts the typed text to as many characters.
  void userSetText(const std::string& text);
  // The user types `text` key by key (focus first): each character passes OnKeyPress, and
  // what it lets through goes to the end of the text (Backspace takes the last character
  // away), within the maximum length; a read-only edit keeps its text.
  void userType(std::string_view text);

 protected:
  void textChanged() override;  // OnChange, also for changes made by code
  bool takesFocus() const override { return true; }

 private:
  bool readOnly_ = false;
  int maxLength_ = 0;
};

// Value is read from the text at the moment of use: the integer of the text, MinValue when
// the text is no integer. The range applies to the text only when the edit loses the focus
// within its form; a value set by code is clamped when MinValue != MaxValue.
class SpinEdit : public Edit {
 public:
  SpinEdit(Form& owner, std::string name, Control* parent = nullptr);
  int minValue() const { return minValue_; }
  int maxValue() const { return maxValue_; }
  void setMinValue(int v) { minValue_ = v; }
  void setMaxValue(int v) { maxValue_ = v; }
  int increment() const { return increment_; }
  void setIncrement(int v) { increment_ = v; }

  // The text's number as it stands, the least value when it holds none: what the edit shows,
  // not what anything acts on (that reads valueInRange() or lastNumber() below).
  int value() const;
  void setValue(int value);  // writes the clamped value as text
  int checkValue(int value) const;

  // What reaches the game. The number the text holds, of any length (one beyond 32 bits is
  // the nearer end of the range); nothing when the text is no number (empty, "-", "12,5",
  // "1e9"): the reader then does nothing that needs it.
  std::optional<int> number() const;
  // That number held to the range now. The text is held to it only when the edit loses the
  // focus, so a value typed a moment ago may lie outside it.
  std::optional<int> valueInRange() const;
  // The text shows the number held to the range when it holds one beyond it, as when the
  // edit loses the focus; a text that is no number stays.
  void holdToRange();
  // What the settings file keeps: the number held to the range, or, while the text is no
  // number, the last number it held.
  int lastNumber() const { return checkValue(lastNumber_); }

  // The up or down arrow: Value +/- Increment (focus first; a read-only edit beeps).
  void userSpin(bool up);

 protected:
  void doExit() override;
  void textChanged() override;

 private:
  int minValue_ = 0, maxValue_ = 0, increment_ = 1;  // equal limits: no range
  int lastNumber_ = 0;
};

class Memo : public Control {
 public:
  Memo(Form& owner, std::string name, Control* parent = nullptr);
  // Text = the lines joined by CR LF.
  std::vector<std::string> lines() const;
  void setLines(const std::vector<std::string>& lines);
  void addLine(const std::string& line);
  void clear() { setText(""); }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w) { wordWrap_ = w; }
  void userSetText(const std::string& text);

 protected:
  void textChanged() override;
  bool takesFocus() const override { return true; }

 private:
  bool readOnly_ = false, wordWrap_ = true;
};

// Position moves with the user and with code; OnChange runs whenever the position changes,
// also when a new range moves it.
class TrackBar : public Control {
 public:
  TrackBar(Form& owner, std::string name, Control* parent = nullptr);
  int min() const { return min_; }
  int max() const { return max_; }
  int position() const { return position_; }
  void setMin(int v) { setParams(position_, v, max_); }
  void setMax(int v) { setParams(position_, min_, v); }
  void setPosition(int v) { setParams(v, min_, max_); }
  void userSetPosition(int v);

 protected:
  bool takesFocus() const override { return true; }

 private:
  void setParams(int position, int min, int max);
  int min_ = 0, max_ = 10, position_ = 0;
};

}  // namespace ui
