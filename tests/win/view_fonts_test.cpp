// The fonts the Win32 view draws with: the class library's "MS Sans Serif" in the variant
// each text needs, the western bitmap font for English and its code page 1251 variant for
// Russian, so that GDI measures what the model's font table measures where no view is.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"
#include "ui/measure.h"
#include "ui/win32/view.h"

namespace {

using plat::win32::narrow;
using plat::win32::widen;
using ui::win32::Script;

struct Selected {
  std::string face;
  int charSet = -1;
  int missing = 0;  // letters of the text the font has no glyph for
};

// What GDI selects for a text in the font the view gives it.
Selected selectedFor(ui::win32::Gdi& gdi, const ui::Font& font, const std::string& text) {
  const std::wstring w = widen(text);
  HDC dc = gdi.measureDc();
  plat::win32::SelectObjectScope scope(dc, gdi.font(font, ui::win32::scriptOf(w)));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  std::vector<WORD> glyphs(w.size());
  GetGlyphIndicesW(dc, w.c_str(), static_cast<int>(w.size()), glyphs.data(),
                   GGI_MARK_NONEXISTING_GLYPHS);
  return {narrow(face), tm.tmCharSet,
          static_cast<int>(std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}))};
}

// Wine's western "MS Sans Serif" (and the Latin half of its Cyrillic variant, which is the
// same) draws these one pixel wider or narrower than the font table has them, and widens a
// bold blank too: GDI's layouts under Wine differ from the table's by these.
constexpr std::wstring_view kUnlikeTheTable = L"\"%&*/CIT\\^cky";
constexpr std::wstring_view kBoldUnlikeTheTable = L" ";

// Captions of the cheat panel and the main window in both languages (none of them holds a
// letter of kUnlikeTheTable).
const std::vector<std::string> kEnglish = {"Maximum Number of Stars:", "Settings >>>",
                                           "Maximal Health:", "Garage Editor"};
const std::vector<std::string> kRussian = {"Максимальное кол-во звезд:", "Настройки >>>",
                                           "Здоровье, броня, $250000", "Телепортер"};

std::wstring tableLetters() {
  std::wstring letters;
  for (wchar_t c = L' '; c <= L'~'; ++c) letters += c;
  for (wchar_t c = 0x410; c <= 0x44F; ++c) letters += c;  // А to я
  return letters + L"\x0401\x0451\x2116";                  // Ё ё №
}

class ViewFonts : public testing::Test {
 protected:
  ui::win32::Gdi gdi_{GetModuleHandleW(nullptr)};
  ui::win32::GdiMeasurer measure_{gdi_};
  ui::FontTable table_;
  ui::Font font_;  // the class library's default: "MS Sans Serif", 8 point
};

TEST_F(ViewFonts, EnglishTextsTakeTheWesternFontAndRussianTextsItsCyrillicVariant) {
  for (const std::string& text : kEnglish) {
    Selected s = selectedFor(gdi_, font_, text);
    EXPECT_EQ(s.face, "MS Sans Serif") << text;
    EXPECT_EQ(s.charSet, ANSI_CHARSET) << text;
    EXPECT_EQ(s.missing, 0) << text;
  }
  for (const std::string& text : kRussian) {
    Selected s = selectedFor(gdi_, font_, text);
    EXPECT_EQ(s.face, "MS Sans Serif") << text;
    EXPECT_EQ(s.charSet, RUSSIAN_CHARSET) << text;
    EXPECT_EQ(s.missing, 0) << text;
  }
}

TEST_F(ViewFonts, GdiMeasuresEveryLetterAsTheFontTableDoes) {
  for (ui::FontStyles style : {ui::FontStyles{0}, ui::FontStyles{ui::fsBold}}) {
    ui::Font font = font_;
    font.style = style;
    for (wchar_t c : tableLetters()) {
      if (kUnlikeTheTable.find(c) != std::wstring_view::npos) continue;
      if (style && kBoldUnlikeTheTable.find(c) != std::wstring_view::npos) continue;
      const std::string letter = narrow(std::wstring(1, c));
      EXPECT_EQ(measure_.lineExtent(font, letter), table_.lineExtent(font, letter))
          << letter << (style ? " (bold)" : "");
    }
  }
}

// Letter by letter and whole: a bitmap font's extent is the sum of its advances.
TEST_F(ViewFonts, GdiMeasuresCaptionsAsTheFontTableDoes) {
  std::vector<std::string> texts = kEnglish;
  texts.insert(texts.end(), kRussian.begin(), kRussian.end());
  for (const std::string& text : texts)
    EXPECT_EQ(measure_.lineExtent(font_, text), table_.lineExtent(font_, text)) << text;
}

TEST(ViewFontScript, TextsWithRussianLettersAreCyrillic) {
  EXPECT_EQ(ui::win32::scriptOf(std::string_view("Settings >>>")), Script::western);
  EXPECT_EQ(ui::win32::scriptOf(std::string_view("Ammo [MP*] ©")), Script::western);
  EXPECT_EQ(ui::win32::scriptOf(std::string_view("LCTRL + Ё")), Script::cyrillic);
  EXPECT_EQ(ui::win32::scriptOf(std::string_view("Slot №1")), Script::cyrillic);
  EXPECT_EQ(ui::win32::scriptOf(std::wstring_view(L"\x044F")), Script::cyrillic);  // я
  EXPECT_EQ(ui::win32::scriptOf(std::wstring_view(L"\x00E9")), Script::western);   // é
}

}  // namespace
