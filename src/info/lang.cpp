// The language routines of the cheat panel: ChangeLang for the panel and the windows created
// before it, and one routine per tool window. Every text comes from the tables of
// resources/texts_*; the routines walk them.
#include "info/lang.h"

#include <algorithm>
#include <array>

#include "info/cheatrows.h"
#include "info/definebtn.h"
#include "info/info.h"
#include "info/panelparts.h"
#include "info/settings.h"
#include "info/weapon.h"
#include "main/main.h"
#include "main/texts.h"
#include "main/textvars.h"
#include "resources/texts_rows_ru.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trains.h"
#include "ui/controls.h"
#include "ui/formdesc.h"

namespace quarnel {

namespace {

// The dropped list of the recruit-weapon boxes fits the longest name of the language.
struct LangWidth {
  int en, ru;
  // Picks the English width for English and the Russian width for any other language.
  int of(Lang lang) const { return lang == Lang::English ? en : ru; }
};
// Pixel widths of the dropped list; fillLists sets them on every recruit-weapon box after
// refilling it.
constexpr LangWidth kRecruitDropDownWidth{160, 220};

// The settings link shows "close" once the window is widened this far.
constexpr int kSettingsOpenWidth = 645;

// Controls the routines fill or read besides their tables.
constexpr std::string_view kLangBox = "langBox";
// These names are looked up on their forms at run time; unbuiltLanguageTargets reports each one
// its form lacks.
constexpr std::string_view kShotLabel = "Label201", kFormatBox = "formatbox";
constexpr std::string_view kStatsCombo = "statsCombo";
constexpr std::array<std::string_view, 10> kWeaponCombos = {
    "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
    "ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"};

// Calls f once per space-separated name. An empty list calls f once with the empty name, which
// componentOf takes as the form. Runs of spaces yield no empty names: for "a  b", end is 1, so
// f("a") runs; then " b" gives end 0 and is skipped; then "b" gives npos, so f("b") runs and the
// loop stops.
template <class F>
void forEachName(std::string_view names, F&& f) {
  if (names.empty()) return f(names);  // the window itself
  while (!names.empty()) {
    std::size_t end = names.find(' ');
    if (end != 0) f(names.substr(0, end));
    if (end == std::string_view::npos) break;
    names.remove_prefix(end + 1);
  }
}

// An empty name is the form itself; otherwise the form's lookup, which may return nullptr.
ui::Component* componentOf(ui::Form& form, std::string_view name) {
  return name.empty() ? &form : form.findComponent(name);
}

// Whether `row` can set anything on `c`.
bool settable(const ui::Component& c, const ui::Form& form, const LangText& row) {
  // Keeps apply from casting a component to a kind it is not, since apply's casts rely on this
  // answer.
  const bool control = dynamic_cast<const ui::Control*>(&c) != nullptr;
  switch (row.target) {
    // Captions also go to menu items, which are not controls.
    case TextTarget::caption: return control || dynamic_cast<const ui::MenuItem*>(&c);
    case TextTarget::hint:
    case TextTarget::left:
    case TextTarget::width:
    case TextTarget::captionOf: return control;
    // A list view takes any index here because setColumnTitle ignores one out of range. A tree
    // needs the index within its columns.
    case TextTarget::column:
      if (dynamic_cast<const ui::ListView*>(&c)) return true;
      if (auto* tree = dynamic_cast<const ui::Tree*>(&c))
        return row.index >= 0 && static_cast<std::size_t>(row.index) < tree->columns().size();
      return false;
    case TextTarget::marker: return dynamic_cast<const ui::Edit*>(&c) != nullptr;
    // The hint is copied from row.source, so that control must exist on the same form.
    case TextTarget::hintOf: return control && form.find<ui::Control>(row.source) != nullptr;
    // applyTexts handles variable rows before reaching this point, so the answer is not consulted
    // for them.
    case TextTarget::variable: return true;
  }
  // Reached only for a target value outside the enumerators.
  return false;
}

void setCaption(ui::Component& c, std::string_view text) {
  if (auto* item = dynamic_cast<ui::MenuItem*>(&c)) return item->setCaption(std::string(text));
  // The reference cast throws std::bad_cast for a component that is not a control; settable admits
  // only controls and menu items for captions.
  auto& control = dynamic_cast<ui::Control&>(c);
  control.setCaption(std::string(text));  // an auto-sized label takes its new size itself
}

void setColumnTitle(ui::ListView& list, int index, std::string_view text) {
  // The columns are copied, one title is changed, and the whole vector is set back. An index out
  // of range leaves the list untouched.
  std::vector<ui::ListColumn> columns = list.columns();
  if (index < 0 || index >= static_cast<int>(columns.size())) return;
  columns[static_cast<std::size_t>(index)].caption = std::string(text);
  list.setColumns(std::move(columns));
}

void setColumnTitle(ui::Tree& tree, int index, std::string_view text) {
  std::vector<ui::TreeColumn> columns = tree.columns();
  if (index < 0 || index >= static_cast<int>(columns.size())) return;
  columns[static_cast<std::size_t>(index)].text = std::string(text);
  tree.setColumns(std::move(columns));
}

// Precondition: settable returned true for c and row. That makes control non-null for the hint,
// hintOf, captionOf, left and width targets.
void apply(ui::Component& c, ui::Form& form, const LangText& row, Lang lang) {
  auto* control = dynamic_cast<ui::Control*>(&c);
  const std::string_view text = row.text.of(lang);
  switch (row.target) {
    case TextTarget::caption: return setCaption(c, text);
    case TextTarget::hint: return control->setHint(std::string(text));
    case TextTarget::column:
      if (auto* tree = dynamic_cast<ui::Tree*>(&c)) return setColumnTitle(*tree, row.index, text);
      return setColumnTitle(dynamic_cast<ui::ListView&>(c), row.index, text);
    case TextTarget::marker: {
      // Only the other language's marker is replaced: a number stays as it is.
      auto& edit = dynamic_cast<ui::Edit&>(c);
      // Switching to English, an edit that shows the Russian marker gets the English one, while an
      // edit holding "250" keeps it.
      if (edit.text() == row.text.otherThan(lang)) edit.setText(std::string(text));
      return;
    }
    // Copies the source's current hint. If the source's own hint row comes later in the table, the
    // copy is still in the old language.
    case TextTarget::hintOf: return control->setHint(form.get<ui::Control>(row.source).hint());
    case TextTarget::captionOf:
      // An unknown variable name leaves the caption as it was.
      if (const std::string* v = findTextVariable(row.source)) control->setCaption(*v);
      return;
    case TextTarget::left:
      // kPlacedByRow leaves the left edge to the row layout, i.e. PlaceListControls.
      if (row.value(lang) != kPlacedByRow) control->setLeft(row.value(lang));
      return;
    case TextTarget::width: return control->setWidth(row.value(lang));
    case TextTarget::variable: return;
  }
}

// The items of a list of the row table that has a language; none for the others.
std::vector<std::string> languageItems(ItemList list, Lang lang) {
  // An empty result tells fillLists to skip the box.
  switch (list) {
    case ItemList::recruitWeapons: return listItems(RecruitWeapons, lang);
    case ItemList::weathers: return listItems(WeatherNames, lang);
    case ItemList::days: return listItems(WeekDays, lang);
    default: return {};
  }
}

// New items, the selected index kept. The panel's day and weather boxes keep theirs too:
// left empty they would hand an index of -1 to the clock and weather buttons.
void refill(ui::ComboBox& box, std::vector<std::string> items) {
  // The index is read before the items are replaced so that it can be put back afterwards.
  const int index = box.itemIndex();
  box.setItems(std::move(items));
  box.setItemIndex(index);
}

// Step 1: the texts of the list, by component name.
void setRowTexts(Tinfofrm& form, Lang lang) {
  // The Russian table supplies the names. For English, the text comes from the row table, and a
  // name with no English text there gets an empty caption. Names the form lacks are skipped.
  for (const RowText& row : russianRowTexts())
    if (auto* control = form.find<ui::Control>(row.name))
      control->setCaption(std::string(lang == Lang::English ? englishRowText(row.name) : row.ru));
}

// Step 3: the lists of the row table that have a language.
void fillLists(Tinfofrm& form, Lang lang) {
  // Every control of every row is visited. Languageless lists produce no items, so no lookup is
  // made for them.
  for (const CheatLine& line : cheatLines())
    for (const RowControl& c : line.controls) {
      std::vector<std::string> items = languageItems(c.list, lang);
      auto* box = items.empty() ? nullptr : form.find<ui::ComboBox>(c.name);
      if (!box) continue;
      refill(*box, std::move(items));
      if (c.list == ItemList::recruitWeapons)
        box->setDropDownWidth(kRecruitDropDownWidth.of(lang));
    }
}

// Step 4: texts take their new sizes, the places of the language follow, then everything
// that stands behind a text moves with it.
void placeListControls(Tinfofrm& form, Lang lang) {
  // Order matters: captions take their sizes first, then the language's fixed left edges are set,
  // then PlaceListControls moves the rest relative to the texts.
  FitListTexts(form);
  applyTexts(&form, panelPlaces(), lang);
  // Names whose left edge a place row fixed for this language. The predicate hands these to
  // PlaceListControls, which receives them as already placed.
  std::vector<std::string_view> placed;
  for (const LangText& row : panelPlaces())
    if (row.target == TextTarget::left && row.value(lang) != kPlacedByRow)
      forEachName(row.names, [&](std::string_view name) { placed.push_back(name); });
  PlaceListControls(form, [&](std::string_view name) {
    return std::find(placed.begin(), placed.end(), name) != placed.end();
  });
}

// Step 6: the settings page's two labels whose text follows a state.
void showStateTexts(Tinfofrm& form) {
  // Item 0 of the format box gets bitText, any other item gets qualityText. Nothing changes if
  // either control is missing.
  auto* shot = form.find<ui::Label>(kShotLabel);
  auto* format = form.find<ui::ComboBox>(kFormatBox);
  if (shot && format) setCaption(*shot, format->itemIndex() == 0 ? bitText : qualityText);
  // Narrower than 645 px the link offers to open the page; from 645 px on it offers to close it.
  setCaption(*form.Label200,
             form.width() < kSettingsOpenWidth ? settingsOpenText : settingsCloseText);
}

// Steps 1, 3, 4 and 6 are the helpers above. The windows follow after the panel, the teleporter
// through its own routine.
void switchLanguage(Tinfofrm& form, Lang lang) {
  setRowTexts(form, lang);
  fillLists(form, lang);
  placeListControls(form, lang);
  SetListHints(form, std::string(kToggleHint.of(lang)), std::string(kKeyHint.of(lang)));
  // The shared texts first: the labels below and the windows show them.
  applyTexts(nullptr, messageTexts(), lang);
  applyTexts(&form, panelTexts(), lang);
  showStateTexts(form);
  // With a null window pointer, applyTexts still sets the text variables and only skips the
  // components.
  applyTexts(mainfrm, mainTexts(), lang);
  applyTexts(aboutfrm, aboutTexts(), lang);
  form.ChangeTeleporterLang(langName(lang));
  applyTexts(deffrm, keyDialogTexts(), lang);
  // The about window rebuilds its labels after its texts are set; skipped when it does not exist.
  if (aboutfrm) aboutfrm->CreateLabels(false);
  // The name is stored so that startLanguage can read the language back.
  curLang = langName(lang);
}

}  // namespace

// --- The walk ------------------------------------------------------------------------------

std::optional<Lang> langByName(std::string_view name) {
  // Exact, case-sensitive match. Any other name gives nullopt, and the Change*Lang routines below
  // then do nothing.
  if (name == "English") return Lang::English;
  if (name == "Russian") return Lang::Russian;
  return std::nullopt;
}

// The inverse of langByName for both languages.
std::string langName(Lang lang) { return lang == Lang::English ? "English" : "Russian"; }

// Variable rows are set even without a window. Names that are missing, or that cannot take the
// row, are skipped silently here; unbuiltLanguageTargets reports them.
void applyTexts(ui::Form* form, std::span<const LangText> texts, Lang lang) {
  for (const LangText& row : texts) {
    if (row.target == TextTarget::variable) {
      if (std::string* v = findTextVariable(row.names)) *v = std::string(row.text.of(lang));
      continue;
    }
    if (!form) continue;
    forEachName(row.names, [&](std::string_view name) {
      ui::Component* c = componentOf(*form, name);
      if (c && settable(*c, *form, row)) apply(*c, *form, row, lang);
    });
  }
}

namespace {

// Builds one string per item, in list order, from the item's text pair in the given language.
template <class Item, class Name>
std::vector<std::string> namesOf(std::span<const Item> list, Lang lang, Name name) {
  std::vector<std::string> items;
  items.reserve(list.size());
  for (const Item& item : list) items.emplace_back(name(item).of(lang));
  return items;
}

}  // namespace

// A list of plain text pairs; each pair is its own name.
std::vector<std::string> listItems(std::span<const TextPair> list, Lang lang) {
  return namesOf(list, lang, [](const TextPair& t) { return t; });
}

std::vector<std::string> listItems(std::span<const RecruitWeapon> list, Lang lang) {
  return namesOf(list, lang, [](const RecruitWeapon& w) { return w.name; });
}

std::vector<std::string> listItems(std::span<const WeaponItem> list, Lang lang) {
  return namesOf(list, lang, [](const WeaponItem& w) { return w.name; });
}

// A line's label is checked first and gives the line's caption. Otherwise a row control's caption
// is used, and an empty view if neither exists.
std::string_view englishRowText(std::string_view name) {
  for (const CheatLine& line : cheatLines())
    if (line.label == name) return line.caption;
  const RowControl* c = findRowControl(name);
  return c ? c->caption : std::string_view();
}

// Lists "form.name" for each text target or extra name that its window lacks or cannot take. A
// name reported by several rows appears once, and a window that is null reports all its names.
std::vector<std::string> unbuiltLanguageTargets() {
  struct Table {
    std::string_view formName;
    ui::Form* form;
    std::span<const LangText> texts;
    std::vector<std::string_view> others;  // filled or read by the routine itself
  };
  std::vector<std::string_view> weaponCombos(kWeaponCombos.begin(), kWeaponCombos.end());
  const Table tables[] = {
      {"infofrm", infofrm, panelPlaces(), {}},
      {"infofrm", infofrm, panelTexts(), {kShotLabel, kFormatBox, kLangBox}},
      {"mainfrm", mainfrm, mainTexts(), {}},
      {"aboutfrm", aboutfrm, aboutTexts(), {}},
      {"telfrm", telfrm, teleporterTexts(), {}},
      {"deffrm", deffrm, keyDialogTexts(), {}},
      {"garfrm", garfrm, garageTexts(), {}},
      {"statsfrm", statsfrm, statsTexts(), {kStatsCombo}},
      {"playfrm", playfrm, playlistTexts(), {}},
      {"wpfrm", wpfrm, weaponTexts(), weaponCombos},
      {"trainfrm", trainfrm, trainTexts(), {}},
  };
  std::vector<std::string> out;
  auto missing = [&](const Table& t, std::string_view name) {
    // A window name plus a component name gives, e.g., "statsfrm.statsCombo"; the empty name, i.e.
    // the window itself, gives just "statsfrm".
    std::string target = std::string(t.formName) + (name.empty() ? "" : ".") + std::string(name);
    if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
  };
  for (const Table& t : tables) {
    for (const LangText& row : t.texts) {
      if (row.target == TextTarget::variable) continue;
      forEachName(row.names, [&](std::string_view name) {
        ui::Component* c = t.form ? componentOf(*t.form, name) : nullptr;
        // settable is reached only with a non-null c, so t.form is non-null there too.
        if (!c || !settable(*c, *t.form, row)) missing(t, name);
      });
    }
    for (std::string_view name : t.others)
      if (!t.form || !t.form->findComponent(name)) missing(t, name);
  }
  return out;
}

// --- Descriptions and texts ------------------------------------------------------------------

namespace {

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The disagreements of one text row with the description of its component `d`.
void compare(const ui::ControlDesc& d, std::span<const ui::ControlDesc> controls, const LangText& row,
             std::vector<std::string>& out) {
  // Example: a described caption A against English text B gives "name: caption "A" described, "B"
  // in the texts".
  auto differ = [&](std::string_view what, std::string_view described, std::string_view text) {
    out.push_back(std::string(d.name) + ": " + std::string(what) + " " + quoted(described) +
                  " described, " + quoted(text) + " in the texts");
  };
  auto differN = [&](std::string_view what, int described, int text) {
    out.push_back(std::string(d.name) + ": " + std::string(what) + " " + std::to_string(described) +
                  " described, " + std::to_string(text) + " in the texts");
  };
  switch (row.target) {
    case TextTarget::caption:
      // Only the English text is compared, and an empty described caption or hint is not checked.
      if (!d.caption.empty() && d.caption != row.text.en) differ("caption", d.caption, row.text.en);
      return;
    case TextTarget::hint:
      if (!d.hint.empty() && d.hint != row.text.en) differ("hint", d.hint, row.text.en);
      return;
    case TextTarget::column: {
      const auto& columns = d.props.columns;
      // An index outside the described columns is reported instead of compared.
      if (row.index < 0 || static_cast<std::size_t>(row.index) >= columns.size())
        out.push_back(std::string(d.name) + ": no column " + std::to_string(row.index) + " described");
      else if (columns[static_cast<std::size_t>(row.index)].caption != row.text.en)
        differ("column", columns[static_cast<std::size_t>(row.index)].caption, row.text.en);
      return;
    }
    case TextTarget::hintOf:
      // For hintOf, only the existence of the source in the description is checked.
      if (!ui::findDesc(controls, row.source))
        out.push_back(std::string(row.source) + ": not in the description");
      return;
    case TextTarget::left:
      // Compared with the English value, except where it is kPlacedByRow.
      if (row.en != kPlacedByRow && d.bounds.left != row.en) differN("left", d.bounds.left, row.en);
      return;
    case TextTarget::width:
      if (row.en != kPlacedByRow && d.bounds.width != row.en) differN("width", d.bounds.width, row.en);
      return;
    // These targets have nothing in the description to compare with.
    case TextTarget::marker:
    case TextTarget::captionOf:
    case TextTarget::variable:
      return;
  }
}

// With withForm set, an empty name compares the window caption. Without it, rows for the window
// itself are ignored. Names absent from the description are reported once per row.
void againstDescription(std::string_view formCaption, std::span<const ui::ControlDesc> controls,
                        std::span<const LangText> texts, bool withForm, std::vector<std::string>& out) {
  for (const LangText& row : texts) {
    if (row.target == TextTarget::variable) continue;
    forEachName(row.names, [&](std::string_view name) {
      if (name.empty()) {
        if (withForm && row.target == TextTarget::caption && !formCaption.empty() &&
            formCaption != row.text.en)
          out.push_back("the form: caption " + quoted(formCaption) + " described, " +
                        quoted(row.text.en) + " in the texts");
        return;
      }
      const ui::ControlDesc* d = ui::findDesc(controls, name);
      if (!d) {
        out.push_back(std::string(name) + ": not in the description");
        return;
      }
      compare(*d, controls, row, out);
    });
  }
}

}  // namespace

// Checks a whole window description, its caption included.
std::vector<std::string> textsAgainstDescription(const ui::FormDesc& form,
                                                 std::span<const LangText> texts) {
  std::vector<std::string> out;
  againstDescription(form.caption, form.controls, texts, true, out);
  return out;
}

// Checks a bare list of control descriptions; rows for the window itself are ignored.
std::vector<std::string> textsAgainstDescription(std::span<const ui::ControlDesc> controls,
                                                 std::span<const LangText> texts) {
  std::vector<std::string> out;
  againstDescription({}, controls, texts, false, out);
  return out;
}

// --- The routines --------------------------------------------------------------------------

namespace {

void ChangeLangRus(Tinfofrm& panel) { switchLanguage(panel, Lang::Russian); }

}  // namespace

// Upcasts infofrm, so the result is null while the panel does not exist.
PanelLanguage* panelLanguage() { return infofrm; }

void PanelLanguage::ChangeLang(const std::string& lang) {
  // Relies on the only PanelLanguage being the Tinfofrm panel.
  auto& panel = static_cast<Tinfofrm&>(*this);  // the panel is the only one of its kind
  // Any name other than "English" or "Russian" switches nothing, but the hotkey labels are still
  // recaptioned.
  if (lang == "English") switchLanguage(panel, Lang::English);
  if (lang == "Russian") ChangeLangRus(panel);
  // Every hotkey label, the other windows' too: an unassigned one shows the new empty word.
  UpdateAllKeysLabels();
}

// Any value of curLang other than "Russian", the empty one included, starts in English.
Lang startLanguage() { return curLang == "Russian" ? Lang::Russian : Lang::English; }

// Index 1 of the language box is Russian and index 0 is English, so the box agrees with the
// language ChangeLang then switches to.
void StartLanguage(Tinfofrm& panel) {
  const bool russian = startLanguage() == Lang::Russian;
  if (auto* box = panel.find<ui::ComboBox>(kLangBox)) box->setItemIndex(russian ? 1 : 0);
  panel.ChangeLang(russian ? "Russian" : "English");
}

void PanelLanguage::ChangeTeleporterLang(const std::string& lang) {
  if (auto l = langByName(lang)) applyTexts(telfrm, teleporterTexts(), *l);
}

void PanelLanguage::ChangeGarageLang(const std::string& lang) {
  if (auto l = langByName(lang)) applyTexts(garfrm, garageTexts(), *l);
}

void PanelLanguage::ChangeStatsLang(const std::string& lang) {
  auto l = langByName(lang);
  if (!l) return;
  // Looked up before the texts; after applyTexts the box is refilled with the categories and keeps
  // its selected index.
  ui::ComboBox* box = statsfrm ? statsfrm->find<ui::ComboBox>(kStatsCombo) : nullptr;
  applyTexts(statsfrm, statsTexts(), *l);
  if (box) refill(*box, listItems(StatsCategories, *l));
}

void PanelLanguage::ChangePlayLang(const std::string& lang) {
  if (auto l = langByName(lang)) applyTexts(playfrm, playlistTexts(), *l);
}

// The boxes lose their selection: the dialog selects the set's weapons each time it opens.
void PanelLanguage::ChangeWeaponLang(const std::string& lang) {
  auto l = langByName(lang);
  if (!l) return;
  applyTexts(wpfrm, weaponTexts(), *l);
  // Each of the ten boxes receives the full weapon list; with no weapon window, none are touched.
  for (std::string_view name : kWeaponCombos)
    if (auto* box = wpfrm ? wpfrm->find<ui::ComboBox>(name) : nullptr)
      box->setItems(listItems(WeaponItems, *l));
}

void PanelLanguage::ChangeTrainLang(const std::string& lang) {
  if (auto l = langByName(lang)) applyTexts(trainfrm, trainTexts(), *l);
}

}  // namespace quarnel
