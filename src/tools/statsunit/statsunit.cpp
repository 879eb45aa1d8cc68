/*
 * Runs the statistics editor window. Tables describe its controls, the settings keys for its
 * place, and the event rows that join each control's events to Tstatsfrm's handlers. Activation by
 * the keyboard refills the list for the chosen category from the game and restores the row that
 * deactivation recorded. Selecting a row shows either the value edit or the rank combo. OK
 * converts the text through StatToStore, writes it into the running game, and refills so the list
 * shows what the game now holds. The window's place is read at creation and written at
 * destruction.
 */
#include "tools/statsunit/statsunit.h"

#include "game/gameaccess.h"
#include "info/lang.h"
#include "info/settings.h"
#include "main/main.h"
#include "main/texts.h"
#include "resources/texts_windows.h"
#include "tools/statsunit/statvalue.h"
#include "tools/teleporter/teleporter.h"
#include "ui/inikeys.h"
#include "ui/formdesc.h"
#include "ui/inifile.h"

namespace quarnel {

Tstatsfrm* statsfrm = nullptr;

namespace {

using enum ui::Kind;

// Two columns, 280 and 110 pixels wide, inside the 400-pixel list.
constexpr ui::ColumnDesc kColumns[] = {{"Parameter", 280}, {"Value", 110}};

// valueed and valueCombo share one rectangle, and SelectStat makes only one of them visible: the
// combo for a rank statistic, the edit otherwise. The edit takes at most 9 characters.
constexpr ui::ControlDesc kControls[] = {
    // name        kind        parent  left top width height  caption
    {"statsCombo", comboBox, "", {8, 8, 400, 21}, "", "",
     {.tabOrder = 0, .comboStyle = ui::ComboStyle::DropDownList, .dropDownCount = 8}},
    {"List", listView, "", {8, 37, 400, 332}, "", "", {.tabOrder = 1, .columns = kColumns}},
    {"valueed", edit, "", {8, 378, 318, 21}, "", "", {.tabOrder = 2, .maxLength = 9}},
    {"valueCombo", comboBox, "", {8, 378, 318, 21}, "", "",
     {.hidden = true, .comboStyle = ui::ComboStyle::DropDownList}},
    {"okbtn", speedButton, "", {334, 376, 74, 25}, "OK", "", {.flat = true}},
};

// The settings file section that holds this window's Left and Top.
constexpr char kSection[] = "Stats Editor";

// The statistics editor's keys of the settings file: the window's place.
struct StatsStored {
  int left = 0, top = 0;
};
// readKeys and writeKeys walk this table, so a key added here is both read at creation and written
// at destruction.
constexpr ui::IniKey<StatsStored> kKeys[] = {
    ui::iniKey<&StatsStored::left>(kSection, "Left"),
    ui::iniKey<&StatsStored::top>(kSection, "Top"),
};
constexpr int kVkControl = 0x11;

// statsComboSelect takes a pointer so that it can also be called with no sender; the lambda passes
// this row's component reference to it as a pointer.
const ui::EventRow<Tstatsfrm> kEvents[] = {
    {"", ui::Event::create, &Tstatsfrm::FormCreate},
    {"", ui::Event::destroy, &Tstatsfrm::FormDestroy},
    {"", ui::Event::activateMessage, &Tstatsfrm::WMActivate},
    {"", ui::Event::deactivate, &Tstatsfrm::FormDeactivate},
    {"statsCombo", ui::Event::select, +[](Tstatsfrm& f, ui::Component& c) {
       f.statsComboSelect(&c);
     }},
    {"List", ui::Event::selectItem, &Tstatsfrm::ListSelectItem},
    {"List", ui::Event::mouseUp, &Tstatsfrm::ListMouseUp},
    {"valueed", ui::Event::keyPress, &Tstatsfrm::valueedKeyPress},
    {"valueCombo", ui::Event::select, &Tstatsfrm::valueComboSelect},
    {"okbtn", ui::Event::click, &Tstatsfrm::okbtnClick},
};

}  // namespace

// Built on the first call and returned by reference, so every caller shares one description.
const ui::FormDesc& statsForm() {
  static constexpr ui::FormDesc kForm{.name = "statsfrm",
                                      .caption = "Stats Editor",
                                      .border = ui::BorderStyle::Single,
                                      .icons = ui::biSystemMenu | ui::biMinimize,
                                      .clientWidth = 416,
                                      .clientHeight = 407,
                                      .color = 0xEEEEEE,
                                      .controls = kControls};
  return kForm;
}

// Each reference is looked up by its name in kControls, so renaming a control in the table means
// renaming it here too. The events are joined only once every reference is bound.
Tstatsfrm::Tstatsfrm()
    : ui::Form(statsForm()),
      statsCombo(get<ui::ComboBox>("statsCombo")),
      List(get<ui::ListView>("List")),
      valueed(get<ui::Edit>("valueed")),
      valueCombo(get<ui::ComboBox>("valueCombo")),
      okbtn(get<ui::SpeedButton>("okbtn")) {
  ui::joinEvents(*this, kEvents);
}

void Tstatsfrm::FormCreate(ui::Component&) {
  const std::shared_ptr<const ui::IniFile> ini = settingsAtStart();
  auto& sys = plat::system();
  // Centred defaults, which readKeys replaces only for the keys the settings file holds: a
  // 1920-pixel screen and a 420-pixel window give left 960 - 210 = 750 unless Left is stored.
  StatsStored s{.left = sys.screenWidth() / 2 - width() / 2,
                .top = sys.screenHeight() / 2 - height() / 2};
  ui::readKeys(*ini, kKeys, s);
  setLeft(s.left);
  setTop(s.top);
  // The panel, created before this window, holds its language routine.
  if (PanelLanguage* panel = panelLanguage()) panel->ChangeStatsLang(curLang);
  // With no category chosen yet (item index -1), the first category is taken, so the list has one
  // to show.
  if (statsCombo.itemIndex() < 0 && statsCombo.itemCount() > 0) statsCombo.setItemIndex(0);
  if (quarnel::stayOnTop) setStayOnTop(true);
}

void Tstatsfrm::FormDestroy(ui::Component&) {
  // When the settings cannot be written, the place is simply not kept.
  if (!settingsWritable()) return;
  ui::IniFile ini(settingsFile);
  ui::writeKeys(ini, kKeys, StatsStored{.left = left(), .top = top()});
  ini.updateFile();
}

// Shown, or come back to by the keyboard: the values as the game has them now. A click into
// the window leaves the list as it is, so the click lands on the row it aimed at.
void Tstatsfrm::WMActivate(ui::Component&, std::uintptr_t wParam) {
  // The low 16 bits hold the activation kind; any kind other than kWaActive returns here and
  // leaves the list as it is.
  if ((wParam & 0xFFFF) != ui::kWaActive) return;
  // Kept before refill, because clearing the list also clears its selection.
  const int row = statIndex;
  refill();
  selectRow(row);
}

void Tstatsfrm::FormDeactivate(ui::Component&) { statIndex = List.itemIndex(); }

void Tstatsfrm::AddStat(const std::string& ru, const std::string& en, const std::string& value) {
  // Any language other than "English" shows the Russian name.
  List.addItem(curLang == "English" ? en : ru, {value});
}

void Tstatsfrm::refill() {
  List.clearItems();
  // Read once per refill and used for every row's text.
  const char separator = plat::system().decimalSeparator();
  // StatValue finds and opens the game again for each row; without the game every row shows the
  // text of 0.
  for (const StatRow& row : statsOf(statsCombo.itemIndex()))
    AddStat(std::string(row.name.ru), std::string(row.name.en),
            StatShownText(row, StatValue(row), separator));
}

void Tstatsfrm::selectRow(int row) {
  // A row outside the list is ignored. For example, a statIndex of 12 kept from a longer category
  // leaves a 5-row list with no selection.
  if (row >= 0 && row < List.itemCount()) List.setItemIndex(row);
}

void Tstatsfrm::statsComboSelect(ui::Component*) {
  refill();
  selectRow(0);
}

void Tstatsfrm::SelectStat() {
  const int row = List.itemIndex();
  // When no row is selected or the category has no statistic at that row, stat_ keeps the previous
  // statistic.
  const StatRow* stat = row < 0 ? nullptr : statAt(statsCombo.itemIndex(), row);
  if (!stat) return;
  stat_ = stat;
  // Cleared for every newly selected row, so OK writes a rank only after the user picks one for
  // this row.
  rankChosen_ = false;
  const bool rank = stat->shown == StatShown::rank;
  valueed.setVisible(!rank);
  valueCombo.setVisible(rank);
  if (!rank) return;
  std::vector<std::string> items;
  for (const PilotRankItem& item : kPilotRankItems) items.emplace_back(item.name);
  valueCombo.setItems(std::move(items));
  const auto& shown = List.item(row).subItems;
  // The combo preselects the rank the list shows. pilotRankItem returns the first matching item,
  // so a shown "Ace" selects the 29 item, and "None" gives -1, which leaves no item selected.
  valueCombo.setItemIndex(shown.empty() ? -1 : pilotRankItem(shown.front()));
}

void Tstatsfrm::ListSelectItem(ui::Component&, int, bool selected) {
  if (selected) SelectStat();
}

// A click below the last row leaves no row selected: the last one is taken.
void Tstatsfrm::ListMouseUp(ui::Component&, ui::MouseButton, ui::ShiftState, int, int) {
  // Row indices run from 0, so the last row is itemCount - 1.
  if (List.itemIndex() < 0 && List.itemCount() > 0) List.setItemIndex(List.itemCount() - 1);
}

void Tstatsfrm::valueedKeyPress(ui::Component&, char32_t& key) {
  const bool isFloat = stat_ && stat_->type == StatType::Single;
  // While Ctrl is held every key passes, so clipboard shortcuts reach the edit; a refused key is
  // cancelled by setting it to 0.
  if (!statKeyPasses(key, isFloat, plat::keys().isKeyDown(kVkControl))) key = 0;
}

// Makes a rank pickable by OK for the current row until SelectStat clears the flag.
void Tstatsfrm::valueComboSelect(ui::Component&) { rankChosen_ = true; }

void Tstatsfrm::okbtnClick(ui::Component&) {
  if (valueCombo.visible()) {
    // The rank list shows the stored rank as one of its steps: written back unchanged, a
    // stored "Ace" of 83 would become 29. Only a rank the user picked is written.
    if (!rankChosen_) return;
    const int item = valueCombo.itemIndex();
    // An item index outside the table (-1 for no selection) leaves valueed's text as it was.
    if (item >= 0 && item < static_cast<int>(kPilotRankItems.size()))
      valueed.setText(std::to_string(kPilotRankItems[static_cast<std::size_t>(item)].value));
  }
  // An empty text or no selected statistic writes nothing.
  if (valueed.text().empty() || !stat_) return;
  // Without a game window, the user is offered to start the game and nothing is written.
  if (!findGameWindow(ByTitle::No)) {
    askToStartGame();
    return;
  }
  GameHandle game = openGame();
  // StatToStore throws ui::LibraryError for a non-number, a negative value or a pasted character.
  // The throw leaves the handler before writeStat, so the game is not touched.
  const StatStore value = StatToStore(*stat_, valueed.text());
  writeStat(game, *stat_, value);
  const int row = List.itemIndex();
  // Refilled from the game, so the row shows the value as stored, for example clipped to the
  // statistic's maximum, and the same row is selected again.
  refill();
  selectRow(row);
}

}  // namespace quarnel
