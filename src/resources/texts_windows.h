// The texts of the windows in English and Russian, one table per window: what a row sets,
// on which component (or message variable), and its two texts (the rows as texts_rows.h
// writes them). The language routines of the
// cheat panel walk these tables in row order; the texts are the program's own, byte for
// byte, odd spellings included.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quarnel {

enum class Lang : std::uint8_t { English, Russian };

struct TextPair {
  std::string_view en, ru;
  constexpr std::string_view of(Lang lang) const { return lang == Lang::English ? en : ru; }
  // The text of the language that is not `lang`.
  constexpr std::string_view otherThan(Lang lang) const {
    return lang == Lang::English ? ru : en;
  }
};

// What a row of a window's table sets.
enum class TextTarget : std::uint8_t {
  caption,    // the caption of the components (the window's own when `names` is empty)
  hint,       // their hint
  variable,   // the message variable named `names`
  column,     // the title of column `index` of the list `names`
  marker,     // the edit's text, only while it holds the other language's text
  hintOf,     // their hint := the hint of the component `source`
  captionOf,  // the window's caption := the message variable `source`
  left,       // their left edge
  width,      // their width
};

// A left edge or width that is not a number of its own: the control keeps the place its row
// gives it (behind the text it follows).
inline constexpr int kPlacedByRow = -1;

struct LangText {
  TextTarget target = TextTarget::caption;
  std::string_view names;  // one or more names separated by blanks
  TextPair text;           // caption, hint, variable, column, marker
  std::string_view source;  // hintOf, captionOf
  int index = 0;            // column
  int en = 0, ru = 0;       // left, width: pixels
  constexpr int value(Lang lang) const { return lang == Lang::English ? en : ru; }
};

// The hints of the cheat panel's list: toggle descriptions and hotkey labels.
inline constexpr TextPair kToggleHint{"Click for Toggle", "Кликни для включения/выключения"};
inline constexpr TextPair kKeyHint{"Double Click for Change", "Двойной клик для изменения"};

// The message texts that several windows show, held in variables (main/texts.h).
std::span<const LangText> messageTexts();

// The main window: its menu labels, its tray menu and the hint of its version label.
std::span<const LangText> mainTexts();
// The about box (texts_about.cpp) and the key-definition dialog, as far as the cheat panel's
// routine sets them.
std::span<const LangText> aboutTexts();
std::span<const LangText> keyDialogTexts();
// The cheat panel outside its list: settings page, top and bottom bar, window caption.
std::span<const LangText> panelTexts();
// The cheat panel's controls that stand behind a caption: their left edges and widths.
std::span<const LangText> panelPlaces();

// The tool windows, each table in a file of its own (texts_teleporter.cpp, ...), so that a
// window's texts change with that window alone.
std::span<const LangText> teleporterTexts();
std::span<const LangText> garageTexts();
std::span<const LangText> statsTexts();
std::span<const LangText> playlistTexts();
std::span<const LangText> weaponTexts();
std::span<const LangText> trainTexts();

}  // namespace quarnel
