// A window's description and its language table meet at the component names: every text names
// a described component, and the English text is the description's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "info/lang.h"
#include "resources/texts_windows.h"
#include "ui/formdesc.h"

namespace quarnel {
namespace {

using enum ui::Kind;
using Lines = std::vector<std::string>;

// The list view's columns are indexed from 0, so "Parameter" is column 0 and "Value" column 1; a
// text for column 2 has no described column to meet.
constexpr ui::ColumnDesc kColumns[] = {{"Parameter", 200}, {"Value", 80}};
// The defbtn has no caption here, so a caption text naming it agrees whatever it says. Label6 is
// described at left 70 with width 0, the values the left and width texts are compared against.
constexpr ui::ControlDesc kControls[] = {
    {"okbtn", button, "", {130, 274, 62, 25}, "OK"},
    {"cancelbtn", button, "", {196, 274, 62, 25}, "Cancel", "Close the window"},
    {"defbtn", button, "", {4, 274, 75, 25}},  // its caption left to the table
    {"List", listView, "", {0, 0, 300, 200}, "", "", {.columns = kColumns}},
    {"Label6", label, "", {70, 20, 0, 13}, "Angle:"},
    {"lCheck1", checkBox, "", {0, 0, 15, 17}, "", "Deliver"},
};
// Texts whose names are empty are compared with this form caption.
constexpr ui::FormDesc kForm{.name = "testfrm", .caption = "Stats Editor", .controls = kControls};

// Builds a caption text for the space-separated component names given; empty names stand for the
// form itself.
constexpr LangText caption(std::string_view names, std::string_view en) {
  return {TextTarget::caption, names, {en, "ru"}};
}

// A variable text whose name is no described component, and a marker text, give no line.
TEST(DescriptionTexts, AgreeingTextsGiveNothing) {
  constexpr LangText kTexts[] = {
      caption("", "Stats Editor"),
      caption("okbtn", "OK"),
      caption("cancelbtn defbtn", "Cancel"),  // defbtn leaves it to the table
      {TextTarget::hint, "cancelbtn", {"Close the window", "ru"}},
      {TextTarget::column, "List", {"Value", "ru"}, {}, 1},
      {TextTarget::left, "Label6", {}, {}, 0, 70, 76},
      {TextTarget::width, "Label6", {}, {}, 0, kPlacedByRow, 40},
      {TextTarget::hintOf, "Label6", {}, "lCheck1"},
      {TextTarget::variable, "teleCaption", {"Teleporter", "ru"}},
      {TextTarget::marker, "okbtn", {"Not admissible", "ru"}},
  };
  // An empty result means every text met its description.
  EXPECT_EQ(textsAgainstDescription(kForm, kTexts), Lines{});
}

// Each name or value that disagrees gives its own line, in the order of the texts. "okbtn newbtn"
// yields only the newbtn line, because okbtn agrees.
TEST(DescriptionTexts, EveryDisagreementIsOneLine) {
  constexpr LangText kTexts[] = {
      caption("", "Statistics"),
      caption("okbtn newbtn", "OK"),
      caption("cancelbtn", "Cancel!"),
      {TextTarget::hint, "cancelbtn", {"Close", "ru"}},
      {TextTarget::column, "List", {"Parameters", "ru"}, {}, 0},
      {TextTarget::column, "List", {"Third", "ru"}, {}, 2},
      {TextTarget::left, "Label6", {}, {}, 0, 72, 76},
      {TextTarget::width, "Label6", {}, {}, 0, 30, 40},
      {TextTarget::hintOf, "Label6", {}, "lCheck2"},
  };
  // The left text disagrees (72 against 70), and so does the width text (30 against the described
  // 0).
  EXPECT_EQ(textsAgainstDescription(kForm, kTexts),
            (Lines{"the form: caption \"Stats Editor\" described, \"Statistics\" in the texts",
                   "newbtn: not in the description",
                   "cancelbtn: caption \"Cancel\" described, \"Cancel!\" in the texts",
                   "cancelbtn: hint \"Close the window\" described, \"Close\" in the texts",
                   "List: column \"Parameter\" described, \"Parameters\" in the texts",
                   "List: no column 2 described",
                   "Label6: left 70 described, 72 in the texts",
                   "Label6: width 0 described, 30 in the texts",
                   "lCheck2: not in the description"}));
  // Rows alone have no form caption to compare.
  EXPECT_EQ(textsAgainstDescription(kControls, std::span(kTexts).first(1)), Lines{});
}

}  // namespace
}  // namespace quarnel
