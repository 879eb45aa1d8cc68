// The about box, shown modal by the main window: the program's title, and the maker's name,
// site, e-mail address, ICQ number and notice where the maker gives them. Its rows are labels
// made at run time; the two captions that follow the language ("Author:", "Site:") are made
// again at every language switch.
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"

namespace ui {
struct FormDesc;
}

namespace quarnel {

// Who made the program. An empty datum leaves its row out: nothing is invented for it.
struct MakerData {
  std::string title;  // the program's name, with its version where it has one
  std::string author;
  std::string site;   // an http or https address
  std::string email;
  std::string icq;
  std::string notice1, notice2;
};
// This program's own.
const MakerData& programMaker();

// The box's description (its designed controls; the labels come from CreateLabels).
const ui::FormDesc& aboutForm();

// The shell may open an address only of the kinds "http", "https" and "mailto": any other
// (a file, a program, "javascript:") is refused.
bool isOpenableAddress(std::string_view address);
// The mail the e-mail row's menu item starts: "mailto:" + the address + "?subject=" + the
// subject, percent-encoded as UTF-8 (so blanks, "&", "?" and "#" stay inside the subject).
std::string mailtoAddress(std::string_view email, std::string_view subject);

class Taboutfrm : public ui::Form {
 public:
  explicit Taboutfrm(const MakerData& maker = programMaker());

  // `first` (at creation): every row; false (a language switch): frees "authorlbl" and
  // "siteslbl" and makes them again with the current authorText and siteText.
  void CreateLabels(bool first);

  // Handlers joined by the box's table, and of the labels it makes.
  void FormCreate(ui::Component& sender);
  void FormPaint(ui::Component& sender);
  void SpeedButton1Click(ui::Component& sender);
  void Label7Click(ui::Component& sender);
  void Label7MouseEnter(ui::Component& sender);
  void Label7MouseLeave(ui::Component& sender);
  void Label5MouseUp(ui::Component& sender, ui::MouseButton button, ui::ShiftState shift, int x,
                     int y);
  void N1Click(ui::Component& sender);

  const MakerData& maker() const { return maker_; }

 private:
  ui::Label& addLabel(const std::string& name, ui::Control* parent, int left, int top,
                      const std::string& caption, bool bold);
  MakerData maker_;
  int made_ = 0;  // unnamed labels made so far (their names must differ)
};

extern Taboutfrm* aboutfrm;

}  // namespace quarnel
