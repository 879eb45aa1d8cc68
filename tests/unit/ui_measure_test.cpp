// Text measuring and labels that size themselves: the font table keeps the widths the
// layouts were made with, covers the Russian letters, and gives way to the view's measure.
#include "ui/measure.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/application.h"
#include "ui_fixture.h"

namespace ui::test {
namespace {

using MeasureTest = UiTest;

Font font(FontStyles style = 0, int height = -11) {
  Font f;
  f.style = style;
  f.height = height;
  return f;
}

TEST_F(MeasureTest, FontTableMeasuresLatinAndRussianInTheEightPointFont) {
  struct Case {
    const char* text;
    Font font;
    TextSize size;
  };
  const Case cases[] = {
      {"LCTRL + 1", font(), {52, 13}},
      {"LCTRL + 1", font(fsBold), {59, 13}},  // one pixel more a character, blanks aside
      {"Settings >>>", font(fsUnderline), {59, 13}},
      {"Select all", font(), {42, 13}},
      {"", font(), {0, 13}},
      {"Привет", font(), {37, 13}},
      {"ЁЖ ё", font(), {7 + 11 + 3 + 6, 13}},
      {"Лок №2", font(fsBold), {8 + 6 + 6 + 3 + 11 + 6 + 5, 13}},
      {"é", font(), {6, 13}},  // any other character
      {"ab\r\nabc", font(), {17, 26}},  // the widest line, every line's height
      {"a", font(0, -22), {12, 26}},    // other sizes scale
  };
  FontTable table;
  for (const Case& c : cases) {
    EXPECT_EQ(textExtent(c.font, c.text), c.size) << c.text;
  }
  EXPECT_EQ(table.lineExtent(font(), "Select all"), (TextSize{42, 13}));
}

TEST_F(MeasureTest, AutoSizedLabelTakesTheSizeOfItsCaptionAndFont) {
  Form form("infofrm");
  auto& label = form.add<Label>("Label1000");
  label.setBounds(331, 40, 0, 13);
  label.setCaption("LCTRL + 1");
  EXPECT_EQ(label.width(), 52);
  EXPECT_EQ(label.height(), 13);
  label.setFontStyle(fsBold);
  EXPECT_EQ(label.width(), 59);
  label.setCaption("");
  EXPECT_EQ(label.width(), 0);
  EXPECT_EQ(label.left(), 331);
  EXPECT_EQ(label.top(), 40);

  // The parent's font reaches the label too.
  auto& plain = form.add<Label>("Label2");
  plain.setCaption("Info");
  Font big = form.font();
  big.height = -22;
  form.setFont(big);
  EXPECT_EQ(plain.width(), textWidth(big, "Info"));
  EXPECT_EQ(plain.height(), 26);
}

TEST_F(MeasureTest, LabelKeepsItsBoundsWithoutAutoSizeOrWhenWrappedAndKeepsItsRightEdge) {
  Form form("infofrm");
  auto& fixed = form.add<Label>("Label1");
  fixed.setAutoSize(false);
  fixed.setBounds(8, 6, 417, 13);
  fixed.setCaption("Weapons, Health, Armor, Money, Police");
  EXPECT_EQ(fixed.width(), 417);
  fixed.setAutoSize(true);
  EXPECT_EQ(fixed.width(), textWidth(fixed.font(), fixed.caption()));

  auto& wrapped = form.add<Label>("Label53");
  wrapped.setWordWrap(true);
  wrapped.setBounds(4, 100, 260, 26);
  wrapped.setCaption("Toggle Invulnerability from Bullets, Fire, Explosions and Collisions");
  EXPECT_EQ(wrapped.width(), 260);
  EXPECT_EQ(wrapped.height(), 26);

  auto& right = form.add<Label>("Label80");
  right.setAlignment(Alignment::RightJustify);
  right.setBounds(100, 0, 40, 13);
  right.setCaption("%");
  EXPECT_EQ(right.left() + right.width(), 140);
  EXPECT_EQ(right.width(), 9);
}

// A window system measures with its own fonts: the view's measurer wins over the table.
class WideMeasurer : public TextMeasurer {
 public:
  TextSize lineExtent(const Font&, std::string_view line) override {
    return {10 * static_cast<int>(line.size()), 16};
  }
};

class MeasuringView : public View {
 public:
  TextMeasurer* measurer() override { return &measurer_; }
  WideMeasurer measurer_;
};

TEST_F(MeasureTest, TheViewsMeasurerIsUsedWhenItHasOne) {
  MeasuringView view;
  app().setView(&view);
  Form form("infofrm");
  auto& label = form.add<Label>("Label200");
  label.setCaption("Settings >>>");
  EXPECT_EQ(label.width(), 120);
  EXPECT_EQ(label.height(), 16);
  EXPECT_EQ(textExtent(label.font(), "a\nbb"), (TextSize{20, 32}));
  app().setView(nullptr);
  EXPECT_EQ(textWidth(label.font(), "Settings >>>"), 59);
}

// Bounds given to an auto-sized label place it; its size stays its caption's, whichever comes
// first, the caption or the bounds (a right-aligned one keeps the right edge it is given).
TEST_F(MeasureTest, AutoSizedLabelKeepsTheSizeOfItsCaptionWhenGivenBounds) {
  Form form("wpfrm");
  const struct {
    const char* what;
    bool captionFirst;
    Alignment alignment;
    bool autoSize, wordWrap;
    int left, width, height;  // after the caption "10:" and the bounds (6, 10, 0, 13)
  } cases[] = {
      {"caption, then bounds", true, Alignment::LeftJustify, true, false, 6, -1, -1},
      {"bounds, then caption", false, Alignment::LeftJustify, true, false, 6, -1, -1},
      {"right-aligned", true, Alignment::RightJustify, true, false, 6, -1, -1},
      {"without auto size", true, Alignment::LeftJustify, false, false, 6, 0, 13},
      {"word-wrapped", true, Alignment::LeftJustify, true, true, 6, 0, 13},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& label = form.add<Label>("Label" + std::to_string(++n));
    label.setAutoSize(c.autoSize);
    label.setWordWrap(c.wordWrap);
    label.setAlignment(c.alignment);
    if (c.captionFirst) label.setCaption("10:");
    label.setBounds(6, 10, 0, 13);
    if (!c.captionFirst) label.setCaption("10:");
    const int width = textWidth(label.font(), "10:");
    ASSERT_GT(width, 0);
    EXPECT_EQ(label.top(), 10);
    EXPECT_EQ(label.width(), c.width < 0 ? width : c.width);
    EXPECT_EQ(label.height(), c.height < 0 ? textExtent(label.font(), "10:").height : c.height);
    // Right-aligned: the right edge given (6 + 0) stays.
    EXPECT_EQ(label.left(), c.alignment == Alignment::RightJustify ? 6 - width : c.left);
  }
}

}  // namespace
}  // namespace ui::test
