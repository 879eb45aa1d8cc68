// The cheat panel's language routines, and the language switch's walk over the text tables of
// resources/texts_* that they apply. The routines are methods of the panel that other windows
// call; a window reaches them here without the panel's controls:
//
//   if (PanelLanguage* panel = panelLanguage()) panel->ChangeTrainLang(curLang);  // OnCreate
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/texts_lists.h"
#include "resources/texts_windows.h"

namespace ui {
class Form;
struct ControlDesc;
struct FormDesc;
}

namespace quarnel {

class Tinfofrm;

// The routines (lang.cpp), a part of the cheat panel `Tinfofrm` and of nothing else.
class PanelLanguage {
 public:
  // ChangeLang with "English" or "Russian" sets the texts of the panel, the main window, the
  // about box, the teleporter and the key dialog, the shared message texts and the panel's
  // lists (keeping their selections), moves the controls that stand behind a caption, records
  // the language in curLang; any other name changes no text. Then the hotkey labels are
  // captioned anew (the word for an unassigned binding).
  void ChangeLang(const std::string& lang);
  // The tool windows' own texts, each only its window's ("English" or "Russian").
  void ChangeTeleporterLang(const std::string& lang);
  void ChangeGarageLang(const std::string& lang);
  void ChangeStatsLang(const std::string& lang);
  void ChangePlayLang(const std::string& lang);
  void ChangeWeaponLang(const std::string& lang);
  void ChangeTrainLang(const std::string& lang);

 private:
  friend class Tinfofrm;
  PanelLanguage() = default;
  ~PanelLanguage() = default;
  PanelLanguage(const PanelLanguage&) = delete;
  PanelLanguage& operator=(const PanelLanguage&) = delete;
};

// The cheat panel's routines; nullptr while the panel does not exist.
PanelLanguage* panelLanguage();

// "English" or "Russian"; nothing for any other name.
std::optional<Lang> langByName(std::string_view name);
std::string langName(Lang lang);
// The language the start takes from curLang: "Russian" selects it, any other name English.
Lang startLanguage();

// Sets, in row order, what the rows of `texts` name on `form`: captions, hints, list column
// titles, places and the message variables. A component the form does not have (yet), or
// one of a kind the row cannot set, is left out; with no form only the variables are set.
void applyTexts(ui::Form* form, std::span<const LangText> texts, Lang lang);

// The items of a list in one language.
std::vector<std::string> listItems(std::span<const TextPair> list, Lang lang);
std::vector<std::string> listItems(std::span<const RecruitWeapon> list, Lang lang);
std::vector<std::string> listItems(std::span<const WeaponItem> list, Lang lang);

// The English text of a component of the cheat panel's list: its caption in the row table.
std::string_view englishRowText(std::string_view name);

// Where a window's description and its language table disagree, one line each: a text whose
// component the description lacks ("newbtn: not in the description"), or an English caption,
// hint, column title, left edge or width other than the description's. A description that
// leaves a caption or hint empty leaves it to the table. Rows of the form itself ("") are
// checked against the form's caption.
std::vector<std::string> textsAgainstDescription(const ui::FormDesc& form,
                                                 std::span<const LangText> texts);
std::vector<std::string> textsAgainstDescription(std::span<const ui::ControlDesc> controls,
                                                 std::span<const LangText> texts);

// What the language routines name but the windows do not have yet, as "form.component", in
// the order the routines would set them.
std::vector<std::string> unbuiltLanguageTargets();

}  // namespace quarnel
