/*
 * Edits the cars parked in a running game's garages and keeps two quick-slot cars that a hotkey
 * can deliver to the nearest garage. The window's controls come from constexpr descriptions joined
 * into one table, and the constructor finds them again by name. `kEvents` wires the handlers.
 * Picking a garage or pressing Refresh reads that garage's two slots into the controls
 * (`ReadGarage` then `ShowStoredCar`). Apply builds two records from the controls (`MakeCarRec`)
 * and writes them back (`WriteGarage`). Save and Load walk all garages inside a batch
 * (`beginBatch`), during which reads stay quiet and failures only set `batchFailed_`. Records,
 * `slotAddr`, the quick-slot copies and the upgrade flags are members shared by these steps, so
 * their order of calls matters.
 */
#include "tools/garageed/garageed.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "game/gameaccess.h"
#include "game/gamelayout.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "info/lang.h"
#include "info/settings.h"
#include "main/carnames.h"
#include "main/keyinput.h"
#include "main/keynames.h"
#include "main/main.h"
#include "main/texts.h"
#include "platform/utf8.h"
#include "resources/carcolors.h"
#include "tools/garageed/cartables.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/convert.h"
#include "ui/filename.h"
#include "ui/formdesc.h"
#include "ui/guard.h"
#include "ui/inifile.h"
#include "ui/inikeys.h"

namespace quarnel {

Tgarfrm* garfrm = nullptr;
GarageUnit garageUnit;

namespace {

using enum ui::Kind;

// The one settings-file section that every key in `kKeys` uses.
constexpr char kSection[] = "GarageEditor";
// Display text and pattern separated by '|'. The open and save dialogs share it, so a file saved
// here can be picked again by Load.
constexpr char kGarageFilter[] = "Quarnel Garage Files (*.ggf)|*.ggf";

// The garage editor's keys of the settings file: the two quick slots' delivery boxes, the
// window's place and the last folders of its dialogs.
struct GarageStored {
  bool deliver1 = false, deliver2 = false;
  int left = 0, top = 0;
  std::string lastOpenDir, lastSaveDir;
};
// Each entry binds one field of `GarageStored` to a key. `FormCreate` reads them into a value
// already holding the centred position, so a missing Left or Top key keeps that centre.
// `FormDestroy` writes all six back.
constexpr ui::IniKey<GarageStored> kKeys[] = {
    ui::iniKey<&GarageStored::deliver1>(kSection, "DCar1"),
    ui::iniKey<&GarageStored::deliver2>(kSection, "DCar2"),
    ui::iniKey<&GarageStored::left>(kSection, "Left"),
    ui::iniKey<&GarageStored::top>(kSection, "Top"),
    ui::iniKey<&GarageStored::lastOpenDir>(kSection, "LastOpenDir"),
    ui::iniKey<&GarageStored::lastSaveDir>(kSection, "LastSaveDir"),
};

// --- Items of the lists ----------------------------------------------------------------------

std::vector<std::string> carItems() {
  // The vehicle names with "none" appended last. "none" is the text `refbtnClick` and `FormShow`
  // put in both name boxes when no game is found.
  std::vector<std::string> items = vehicleItems();
  items.emplace_back("none");
  return items;
}
// `kCarColorCount` empty items: the colour boxes need one item per colour index, and
// `ColorCombo1DrawItem` paints each one with no text.
std::vector<std::string> colorItems() { return std::vector<std::string>(kCarColorCount); }
// Builds a list from a table, so item index equals table index, which `MakeCarRec` relies on when
// indexing `NitroItems` and `WheelUpgrades`. Rows with a `text` member give that member; other
// rows are used as they are. The `requires` test picks the branch at compile time, so one template
// serves all three tables.
template <const auto& Table>
std::vector<std::string> textsOf() {
  std::vector<std::string> items;
  for (const auto& row : Table) {
    if constexpr (requires { row.text; }) items.emplace_back(row.text);
    else items.emplace_back(row);
  }
  return items;
}

// --- Description -------------------------------------------------------------------------------

constexpr ui::ControlProps kNameCombo{.itemSource = carItems, .dropDownCount = 10};
// Owner-drawn with fixed-height items, so every item goes through the `drawItem` handler; the
// first colour is selected at start.
constexpr ui::ControlProps kColorCombo{.itemSource = colorItems,
                                       .index = 0,
                                       .comboStyle = ui::ComboStyle::OwnerDrawFixed,
                                       .dropDownCount = 10};
// Drop-down lists allow picking only, never typed text, unlike the name box, which has no such
// style and so can hold a name that is not in its list.
constexpr ui::ControlProps kWheelCombo{.itemSource = textsOf<WheelUpgrades>,
                                       .index = 0,
                                       .comboStyle = ui::ComboStyle::DropDownList};
constexpr ui::ControlProps kNitroCombo{.itemSource = textsOf<NitroItems>,
                                       .index = 0,
                                       .comboStyle = ui::ComboStyle::DropDownList};
constexpr ui::ControlProps kPaintCombo{.itemSource = textsOf<PaintItems>,
                                       .index = 0,
                                       .comboStyle = ui::ComboStyle::DropDownList};
// 0 means no extra part; n means part n-1 in the record. For example, 3 gives `extra1` = 2, and 0
// gives `kNoByte`.
constexpr ui::ControlProps kExtraSpin{.range = ui::Range{0, 99}, .value = 0, .maxLength = 2};
constexpr ui::ControlProps kRadio{.color = ui::clWhite};
constexpr ui::ControlProps kColumnCaption{.color = ui::clWhite, .fontStyle = ui::fsBold};
constexpr ui::ControlProps kButton{.fontStyle = ui::fsBold};
// The key label and the delivery box of one car share that car's menu, so a right click on either
// offers Save and Load for the same quick slot.
constexpr ui::ControlProps kKeyLabel1{.popupMenu = "PopupMenu1"};
constexpr ui::ControlProps kKeyLabel2{.popupMenu = "PopupMenu2"};
constexpr ui::ControlProps kDelivery1{.showHint = true, .popupMenu = "PopupMenu1"};
constexpr ui::ControlProps kDelivery2{.showHint = true, .popupMenu = "PopupMenu2"};
// Timer1 polls the delivery keys and Timer2 waits for the key's release. Both start off and are
// switched on by the delivery boxes and by each other.
constexpr ui::ControlProps kTimer{.disabled = true, .interval = 15};
// Load stays off until the slot holds a car, either from `readQuickSlotFile` at start or after
// `saveQuickSlot`.
constexpr ui::ControlProps kLoadItem{.disabled = true};

// Shown both by a car's delivery box and by its key label.
constexpr char kDeliveryHint[] =
    "To put the saved car in the nearest garage\r\nRight click for menu";

// The two car boxes side by side, one layout: the names of a box's controls (car 2's carry
// the numbers after car 1's), its left edge and its delivery menu. The constructor finds the
// controls by the same names.
struct CarBox {
  std::string_view box, carCaption, car, delivery, keyLabel, bodyCaption, body, stripeCaption,
      stripe;
  std::array<std::string_view, 5> proofs;
  std::string_view wheelsCaption, wheels, nitroCaption, nitro, extraCaption, extra, hydraulics,
      stereo, tuning, paintCaption, paint;
  // The box's left edge inside Panel1: 0 for car 1 and 250 for car 2, with the same inner layout
  // in both.
  int left;
  ui::ControlProps deliveryProps, keyLabelProps;
};
// The strings follow the order of `CarBox`'s fields; swapping two of them would bind the
// constructor's pointer to the wrong control without any error.
constexpr CarBox kCarBoxes[2] = {
    {"GroupBox2", "Label1", "CarCombo1", "lCheck1", "Label17", "Label2", "ColorCombo1", "Label3",
     "ColorCombo2", {"ProofCheck1", "ProofCheck2", "ProofCheck3", "ProofCheck4", "ProofCheck5"},
     "Label8", "WheelCombo1", "Label7", "NitroCombo1", "Label19", "extraSpin1", "HydCheck1",
     "StereoCheck1", "TunCheck1", "Label15", "PaintCombo1", 0, kDelivery1, kKeyLabel1},
    {"GroupBox3", "Label9", "CarCombo2", "lCheck2", "Label18", "Label10", "ColorCombo3",
     "Label11", "ColorCombo4",
     {"ProofCheck6", "ProofCheck7", "ProofCheck8", "ProofCheck9", "ProofCheck10"}, "Label12",
     "WheelCombo2", "Label13", "NitroCombo2", "Label20", "extraSpin2", "HydCheck2",
     "StereoCheck2", "TunCheck2", "Label16", "PaintCombo2", 250, kDelivery2, kKeyLabel2},
};

// clang-format off
constexpr std::array<ui::ControlDesc, 25> carBox(const CarBox& c) {
  // Twenty-five descriptions. The group box comes first, placed in Panel1; the other 24 controls
  // name the box as parent, so their positions are relative to it. The five proof boxes, left to
  // right, become bits 0 to 4 of the record's proof byte in `MakeCarRec` and `ShowStoredCar`.
  const std::string_view b = c.box;
  return {{
    {c.box,           groupBox,    "Panel1",    {c.left, 0, 246, 190}, ""},
    {c.carCaption,    label,       b,           {8, 18, 0, 13},        "Car"},
    {c.car,           comboBox,    b,           {52, 14, 92, 21},     "",      "", kNameCombo},
    {c.delivery,      checkBox,    b,           {150, 16, 15, 17},     "", kDeliveryHint, c.deliveryProps},
    {c.keyLabel,      label,       b,           {168, 18, 0, 13},      "", kDeliveryHint, c.keyLabelProps},
    {c.bodyCaption,   label,       b,           {8, 40, 0, 13},        "Body Color"},
    {c.body,          comboBox,    b,           {8, 54, 112, 22},      "", "", kColorCombo},
    {c.stripeCaption, label,       b,           {126, 40, 0, 13},      "Stripe Color"},
    {c.stripe,        comboBox,    b,           {126, 54, 112, 22},    "", "", kColorCombo},
    {c.proofs[0],     checkBox,    b,           {8, 82, 42, 17},       "BP", "Bullet Proof"},
    {c.proofs[1],     checkBox,    b,           {54, 82, 42, 17},      "FP", "Fire Proof"},
    {c.proofs[2],     checkBox,    b,           {100, 82, 42, 17},     "EP", "Explosion Proof"},
    {c.proofs[3],     checkBox,    b,           {146, 82, 42, 17},     "DP", "Dent Proof"},
    {c.proofs[4],     checkBox,    b,           {192, 82, 42, 17},     "KP", "Kick Proof"},
    {c.wheelsCaption, label,       b,           {8, 104, 0, 13},       "Wheels"},
    {c.wheels,        comboBox,    b,           {8, 118, 104, 21},     "", "", kWheelCombo},
    {c.nitroCaption,  label,       b,           {118, 104, 0, 13},     "Nitro"},
    {c.nitro,         comboBox,    b,           {118, 118, 62, 21},    "", "", kNitroCombo},
    {c.extraCaption,  label,       b,           {186, 104, 0, 13},     "Экстра"},
    {c.extra,         spinEdit,    b,           {186, 118, 52, 22},    "", "", kExtraSpin},
    {c.hydraulics,    checkBox,    b,           {8, 146, 84, 17},      "Hydraulics"},
    {c.stereo,        checkBox,    b,           {96, 146, 66, 17},     "Stereo"},
    {c.tuning,        checkBox,    b,           {166, 146, 74, 17},    "Tuning"},
    {c.paintCaption,  label,       b,           {8, 168, 0, 13},       "Paint Job"},
    {c.paint,         comboBox,    b,           {90, 164, 90, 21},     "", "", kPaintCombo},
  }};
}

// The garage buttons are numbered 1 to 17 by name, and the constructor and `checkedGarage` rebuild
// each name as "Garage" plus a number, so the numbering must stay unbroken. Garage1 starts
// checked, so `checkedGarage` gives 1 before any click. Panel1 comes before the car boxes, which
// name it as their parent.
constexpr auto kGarages = std::to_array<ui::ControlDesc>({
    // name          kind         parent       left top width height  caption  hint
    {"GroupBox1",    groupBox,    "",          {4, 0, 496, 162},      "",      "", {.color = ui::clWhite}},
    {"Label4",       label,       "GroupBox1", {10, 12, 0, 13},       "Los Santos", "", kColumnCaption},
    {"Label5",       label,       "GroupBox1", {176, 12, 0, 13},      "San Fierro", "", kColumnCaption},
    {"Label6",       label,       "GroupBox1", {336, 12, 0, 13},      "Las Venturas", "", kColumnCaption},
    {"Garage1",      radioButton, "GroupBox1", {10, 30, 160, 17},     "Johnson House", "", {.color = ui::clWhite, .checked = true}},
    {"Garage2",      radioButton, "GroupBox1", {10, 48, 160, 17},     "El Corona", "", kRadio},
    {"Garage3",      radioButton, "GroupBox1", {10, 66, 160, 17},     "Santa Maria Beach", "", kRadio},
    {"Garage4",      radioButton, "GroupBox1", {10, 84, 160, 17},     "Mulholland", "", kRadio},
    {"Garage5",      radioButton, "GroupBox1", {10, 102, 160, 17},    "Palomino Creek", "", kRadio},
    {"Garage6",      radioButton, "GroupBox1", {10, 120, 160, 17},    "Dillimore", "", kRadio},
    {"Garage7",      radioButton, "GroupBox1", {176, 30, 150, 17},    "Doherty", "", kRadio},
    {"Garage8",      radioButton, "GroupBox1", {176, 48, 150, 17},    "Hashbury", "", kRadio},
    {"Garage9",      radioButton, "GroupBox1", {176, 66, 150, 17},    "Calton Heights", "", kRadio},
    {"Garage10",     radioButton, "GroupBox1", {176, 84, 150, 17},    "Paradiso", "", kRadio},
    {"Garage11",     radioButton, "GroupBox1", {336, 30, 156, 17},    "Fort Carson", "", kRadio},
    {"Garage12",     radioButton, "GroupBox1", {336, 48, 156, 17},    "Verdant Meadows (Garage)", "", kRadio},
    {"Garage13",     radioButton, "GroupBox1", {336, 66, 156, 17},    "Verdant Meadows (Hangar)", "", kRadio},
    {"Garage14",     radioButton, "GroupBox1", {336, 84, 156, 17},    "Whitewood Estates", "", kRadio},
    {"Garage15",     radioButton, "GroupBox1", {336, 102, 156, 17},   "Prickle Pine", "", kRadio},
    {"Garage16",     radioButton, "GroupBox1", {336, 120, 156, 17},   "Rockshore West", "", kRadio},
    {"Garage17",     radioButton, "GroupBox1", {336, 138, 156, 17},   "Redsands West", "", kRadio},
    {"Label14",      label,       "GroupBox1", {10, 142, 316, 13},    "Garage must be closed!", "",
     {.color = ui::clWhite, .fontColor = ui::clGreen, .alignment = ui::Alignment::RightJustify, .autoSize = false}},
    {"Panel1",       panel,       "",          {4, 164, 496, 190},    ""},
});

// The buttons sit below Panel1, which ends at 164 + 190 = 354. By `kEvents`, N1 and N3 save the
// quick slots and N2 and N4 load them.
constexpr auto kButtonsAndMenus = std::to_array<ui::ControlDesc>({
    {"applybtn",     button,      "",          {8, 358, 80, 25},      "Apply", "", kButton},
    {"refbtn",       button,      "",          {94, 358, 80, 25},     "Refresh", "", kButton},
    {"savebtn",      button,      "",          {326, 358, 80, 25},    "Save", "", kButton},
    {"loadbtn",      button,      "",          {412, 358, 80, 25},    "Load", "", kButton},
    {"PopupMenu1",   popupMenu,   "",          {},                    ""},
    {"N1",           menuItem,    "PopupMenu1", {},                   "Save"},
    {"N2",           menuItem,    "PopupMenu1", {},                   "Load", "", kLoadItem},
    {"PopupMenu2",   popupMenu,   "",          {},                    ""},
    {"N3",           menuItem,    "PopupMenu2", {},                   "Save"},
    {"N4",           menuItem,    "PopupMenu2", {},                   "Load", "", kLoadItem},
    {"Timer1",       timer,       "",          {},                    "", "", kTimer},
    {"Timer2",       timer,       "",          {},                    "", "", kTimer},
});
// clang-format on

template <std::size_t... N>
constexpr std::array<ui::ControlDesc, (N + ...)> joined(
    const std::array<ui::ControlDesc, N>&... parts) {
  // Concatenates the parts at compile time: the fold sums their sizes, and each part is copied
  // where the previous one ended, using the `out` iterator that `ranges::copy` returns.
  std::array<ui::ControlDesc, (N + ...)> all{};
  auto at = all.begin();
  ((at = std::ranges::copy(parts, at).out), ...);
  return all;
}

// 23 garage-area descriptions, plus 25 for each car box, plus 12 buttons, menus and timers, makes
// 85 controls in one array.
constexpr auto kControls =
    joined(kGarages, carBox(kCarBoxes[0]), carBox(kCarBoxes[1]), kButtonsAndMenus);

// The four colour boxes paint their items with the vehicle colours; no text.
void ColorCombo1DrawItem(ui::Control&, ui::Canvas& canvas, int index, const ui::Rect& rect,
                         unsigned) {
  // Indexes outside 0 to `kCarColorCount`-1, such as -1 for no item, are turned away before
  // `CarColors` is indexed.
  if (index < 0 || index >= kCarColorCount) return;
  Tgarfrm::ComboColor(canvas, index, rect, CarColors[static_cast<std::size_t>(index)]);
}

// Both name boxes share this handler. `UpdateCarControls` refreshes both cars, so it need not know
// which box changed.
void CarCombo1Change(Tgarfrm& form, ui::Component&) { form.UpdateCarControls(); }

// The paint job goes with the tuning: its box follows the tuning box.
void followTuning(const CarControls& car) {
  const bool on = car.tuning->checked();
  car.paint->setEnabled(on);
  car.paintCaption->setEnabled(on);
}
void TunCheck1Click(Tgarfrm& form, ui::Component&) { followTuning(form.car(0)); }
void TunCheck2Click(Tgarfrm& form, ui::Component&) { followTuning(form.car(1)); }

// A paint job shows only over the first colour.
void followPaint(const CarControls& car) {
  // Item 0 changes nothing. Any other item sets both colour boxes to item 1, replacing whatever
  // colours were chosen.
  if (car.paint->itemIndex() == 0) return;
  car.body->setItemIndex(1);
  car.stripe->setItemIndex(1);
}
void PaintCombo1Change(Tgarfrm& form, ui::Component&) { followPaint(form.car(0)); }
void PaintCombo2Change(Tgarfrm& form, ui::Component&) { followPaint(form.car(1)); }

// The key dialog for the label's binding, as the panel's hotkey labels open it.
void keyLabelDblClick(ui::Component& sender) {
  // With no `infofrm` the double click does nothing.
  if (infofrm) infofrm->Label1000DblClick(sender);
}

// All 17 garage buttons share `refbtnClick` with Refresh, so picking a garage re-reads it from the
// game. The four colour boxes share one draw handler. Rows with an empty name bind the form's own
// create, show and destroy events.
const ui::EventRow<Tgarfrm> kEvents[] = {
    {"Garage1", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage2", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage3", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage4", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage5", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage6", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage7", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage8", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage9", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage10", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage11", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage12", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage13", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage14", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage15", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage16", ui::Event::click, &Tgarfrm::refbtnClick},
    {"Garage17", ui::Event::click, &Tgarfrm::refbtnClick},
    {"refbtn", ui::Event::click, &Tgarfrm::refbtnClick},
    {"applybtn", ui::Event::click, &Tgarfrm::applybtnClick},
    {"savebtn", ui::Event::click, &Tgarfrm::savebtnClick},
    {"loadbtn", ui::Event::click, &Tgarfrm::loadbtnClick},
    {"CarCombo1", ui::Event::change, CarCombo1Change},
    {"CarCombo2", ui::Event::change, CarCombo1Change},
    {"TunCheck1", ui::Event::click, TunCheck1Click},
    {"TunCheck2", ui::Event::click, TunCheck2Click},
    {"PaintCombo1", ui::Event::change, PaintCombo1Change},
    {"PaintCombo2", ui::Event::change, PaintCombo2Change},
    {"ColorCombo1", ui::Event::drawItem, ColorCombo1DrawItem},
    {"ColorCombo2", ui::Event::drawItem, ColorCombo1DrawItem},
    {"ColorCombo3", ui::Event::drawItem, ColorCombo1DrawItem},
    {"ColorCombo4", ui::Event::drawItem, ColorCombo1DrawItem},
    {"Label17", ui::Event::dblClick, keyLabelDblClick},
    {"Label18", ui::Event::dblClick, keyLabelDblClick},
    {"N1", ui::Event::click, &Tgarfrm::N1Click},
    {"N2", ui::Event::click, &Tgarfrm::N2Click},
    {"N3", ui::Event::click, &Tgarfrm::N3Click},
    {"N4", ui::Event::click, &Tgarfrm::N4Click},
    {"lCheck1", ui::Event::click, &Tgarfrm::lCheck1Click},
    {"lCheck2", ui::Event::click, &Tgarfrm::lCheck2Click},
    {"Timer1", ui::Event::timer, &Tgarfrm::Timer1Timer},
    {"Timer2", ui::Event::timer, &Tgarfrm::Timer2Timer},
    {"", ui::Event::create, &Tgarfrm::FormCreate},
    {"", ui::Event::show, &Tgarfrm::FormShow},
    {"", ui::Event::destroy, &Tgarfrm::FormDestroy},
};

// --- Helpers ---------------------------------------------------------------------------------

// "Infernus is Delivered in Garage": the model's name with a capital first letter.
std::string deliveredText(std::uint16_t model) {
  // `IntToCar` may give an empty name, which is guarded before capitalising. The `unsigned char`
  // cast keeps `toupper` defined for characters with the high bit set.
  std::string name = IntToCar(model);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name + " is Delivered in Garage";
}

// The game's slot of the chosen version; nothing outside the table of garage slots, so a
// stray address can never reach other game memory.
std::optional<Addr> gameSlot(std::uint32_t oneZeroAddress) {
  // The whole record must fit in the table: the start must not be below it, and start plus
  // `kStoredCarSize` must not pass its end. The offset inside the table is then added to the
  // version's table address. For example, a start two records into the table maps to the fixed
  // table address plus two record sizes.
  if (oneZeroAddress < kGarageSlotTable ||
      oneZeroAddress + kStoredCarSize > kGarageSlotTableEnd)
    return std::nullopt;
  return gameAddrs.at(fixed::garageSlotTableAddr + (oneZeroAddress - kGarageSlotTable));
}

bool writeSlot(const GameMemory& game, std::uint32_t oneZeroAddress, const TStoredCar& rec) {
  const auto at = gameSlot(oneZeroAddress);
  // Short-circuit: an address outside the table gives false without any write being tried.
  return at && game.writeBytes(*at, &rec, kStoredCarSize);
}

bool readSlot(const GameMemory& game, std::uint32_t oneZeroAddress, TStoredCar& rec) {
  const auto at = gameSlot(oneZeroAddress);
  return at && game.readBytes(*at, &rec, kStoredCarSize);
}

// True when `findGameWindow`, searching with `ByTitle::Yes`, returns a nonzero window.
bool gameRunning() { return findGameWindow(ByTitle::Yes) != 0; }

// A batch of garages stopped: the game gone away is told, a game the gate refuses has its
// notice.
void tellBatchFailed(ui::Form& window) {
  if (findAndOpenGame(ByTitle::No).refused()) return;
  plat::dialogs().messageBox(window.handle(), gameClosedMsg, errorCaption, plat::MsgIcon::Warning,
                             plat::MsgButtons::Ok);
}

// Any id of the model's kit but the hydraulics in any upgrade word.
bool carriesKit(const TStoredCar& rec, const BodyKit& kit) {
  // Scans every upgrade word; hydraulics are skipped because that box handles them on its own, so
  // a kit's hydraulics alone do not count as the kit.
  for (std::size_t i = 0; i < kUpgradeWords; ++i)
    if (const std::uint16_t id = rec.upgrades[i]; id != kNoUpgrade && id != kHydraulicsId &&
        std::find(kit.ids.begin(), kit.ids.end(), id) != kit.ids.end())
      return true;
  return false;
}

// One path for the startup read, the saves and the loads of both quick slots.
std::string quickSlotPath() { return plat::files().programDirectory() + kQuickSlotFile; }

}  // namespace

const ui::FormDesc& garageForm() {
  // Built once as a static. The 504 by 387 client area holds the buttons, whose bottom edge is at
  // 358 + 25 = 383.
  static constexpr ui::FormDesc kForm{.name = "garfrm",
                                      .caption = "Garage Editor",
                                      .border = ui::BorderStyle::Single,
                                      .icons = ui::biSystemMenu,
                                      .clientWidth = 504,
                                      .clientHeight = 387,
                                      .color = 0xEEEEEE,
                                      .controls = kControls};
  return kForm;
}

// Each `get` finds a control created from `kControls` by name, so these names must match the
// descriptions.
Tgarfrm::Tgarfrm()
    : ui::Form(garageForm()),
      Label17(get<ui::Label>("Label17")),
      Label18(get<ui::Label>("Label18")),
      lCheck1(get<ui::CheckBox>("lCheck1")),
      lCheck2(get<ui::CheckBox>("lCheck2")),
      applybtn(get<ui::Button>("applybtn")),
      refbtn(get<ui::Button>("refbtn")),
      savebtn(get<ui::Button>("savebtn")),
      loadbtn(get<ui::Button>("loadbtn")),
      N1(get<ui::MenuItem>("N1")),
      N2(get<ui::MenuItem>("N2")),
      N3(get<ui::MenuItem>("N3")),
      N4(get<ui::MenuItem>("N4")),
      Timer1(get<ui::Timer>("Timer1")),
      Timer2(get<ui::Timer>("Timer2")) {
  // Garage g is stored at index g-1, which `garageButton` and `checkedGarage` rely on.
  for (int g = 1; g <= kGarageCount; ++g)
    garages_[static_cast<std::size_t>(g - 1)] =
        &get<ui::RadioButton>("Garage" + std::to_string(g));
  // Both car boxes are bound through the names in `kCarBoxes`, giving `CarControls` pointers that
  // every other method uses instead of names.
  for (std::size_t i = 0; i < 2; ++i) {
    const CarBox& n = kCarBoxes[i];
    CarControls& c = cars_[i];
    c.name = &get<ui::ComboBox>(n.car);
    c.body = &get<ui::ComboBox>(n.body);
    c.stripe = &get<ui::ComboBox>(n.stripe);
    for (std::size_t p = 0; p < n.proofs.size(); ++p)
      c.proofs[p] = &get<ui::CheckBox>(n.proofs[p]);
    c.wheels = &get<ui::ComboBox>(n.wheels);
    c.nitro = &get<ui::ComboBox>(n.nitro);
    c.paint = &get<ui::ComboBox>(n.paint);
    c.hydraulics = &get<ui::CheckBox>(n.hydraulics);
    c.stereo = &get<ui::CheckBox>(n.stereo);
    c.tuning = &get<ui::CheckBox>(n.tuning);
    c.extra = &get<ui::SpinEdit>(n.extra);
    c.bodyCaption = &get<ui::Label>(n.bodyCaption);
    c.stripeCaption = &get<ui::Label>(n.stripeCaption);
    c.wheelsCaption = &get<ui::Label>(n.wheelsCaption);
    c.nitroCaption = &get<ui::Label>(n.nitroCaption);
    c.paintCaption = &get<ui::Label>(n.paintCaption);
    c.name->setText("admiral");  // a text of its own, not an item of the list
  }
  // The same numbers are the bindings that `deliverQuickSlot` checks for slots 0 and 1.
  makeHotkeyLabel(Label17, 111);
  makeHotkeyLabel(Label18, 112);
  // Events are joined only after every pointer above is set, so no handler can see an unbound
  // control.
  ui::joinEvents(*this, kEvents);
  // A garage file dropped from the shell loads as Load would load it (the first, when several).
  acceptFiles = true;
  onDropFiles = [this](ui::Component&, const std::vector<std::string>& files) {
    if (!files.empty()) WMDropFiles(files.front());
  };
}

// Returns the first checked button, or 0 when none is checked; `ReadGarage` stops when the first
// slot address for that garage comes back empty.
int Tgarfrm::checkedGarage() const {
  for (int g = 1; g <= kGarageCount; ++g)
    if (garageButton(g).checked()) return g;
  return 0;
}

void Tgarfrm::CaptionKeyLabels() {
  // Each label's tag indexes `hotkeys`, so a label shows the key name of its own binding.
  for (ui::Label* label : {&Label17, &Label18})
    label->setCaption(KeyToStr(hotkeys[static_cast<std::size_t>(label->tag())]));
}

// The index is not used; the item's whole rectangle is filled with the colour.
void Tgarfrm::ComboColor(ui::Canvas& canvas, int, const ui::Rect& rect, ui::TColor color) {
  canvas.brushColor = color;
  canvas.fillRect(rect);
}

// --- Records and controls --------------------------------------------------------------------

bool Tgarfrm::MakeCarRec(int garage, int carNo, bool toSlot) {
  // Fills the shared `carRec` and may move `slotAddr`. `WriteGarage` copies both after the first
  // call because the second call overwrites them.
  const CarControls& c = car(carNo);
  // An extra part field that holds no number builds no car, rather than one with none.
  const std::optional<int> extra = c.extra->valueInRange();
  if (!extra) return false;
  TStoredCar& rec = carRec;
  rec.model = CarToInt(c.name->text());
  rec.color1 = static_cast<std::uint8_t>(c.body->itemIndex());
  rec.color2 = static_cast<std::uint8_t>(c.stripe->itemIndex());
  rec.extra1 = *extra > 0 ? static_cast<std::uint8_t>(*extra - 1) : kNoByte;
  rec.extra2 = kNoByte;
  // Proof box i sets bit i; for example, BP and DP checked give 1 | 8 = 9.
  rec.proof = 0;
  for (std::size_t i = 0; i < c.proofs.size(); ++i)
    if (c.proofs[i]->checked()) rec.proof = static_cast<std::uint8_t>(rec.proof | (1u << i));

  // Each list stands for its upgrade only while its model can have it; an item outside the
  // list (a garage file's stray number) stands for none.
  const int nitro = c.nitro->itemIndex();
  // A disabled list, or an index outside the table, gives no nitro word and a count of 0.
  if (c.nitro->enabled() && nitro >= 0 && nitro < static_cast<int>(NitroItems.size())) {
    rec.upgrades[kNitroWord] = NitroItems[static_cast<std::size_t>(nitro)].id;
    rec.nitroCount = NitroItems[static_cast<std::size_t>(nitro)].charges;
  } else {
    rec.upgrades[kNitroWord] = kNoUpgrade;
    rec.nitroCount = 0;
  }
  rec.upgrades[kHydraulicsWord] =
      c.hydraulics->enabled() && c.hydraulics->checked() ? kHydraulicsId : kNoUpgrade;
  rec.upgrades[kStereoWord] =
      c.stereo->enabled() && c.stereo->checked() ? kStereoId : kNoUpgrade;
  const int wheels = c.wheels->itemIndex();
  rec.upgrades[kWheelsWord] =
      c.wheels->enabled() && wheels >= 0 && wheels < static_cast<int>(WheelUpgrades.size())
          ? WheelUpgrades[static_cast<std::size_t>(wheels)].id
          : kNoUpgrade;

  // Kit words from `kFirstKitWord` up to word 14 are cleared first, so a car without tuning
  // carries no kit parts from an earlier build.
  for (int w = kFirstKitWord; w < 15; ++w) rec.upgrades[w] = kNoUpgrade;
  rec.paintJob = kNoByte;
  // The paint byte and the kit are written only while tuning is usable and checked. A model with
  // no kit from `bodyKitOf` gets a paint byte but no kit words.
  if (c.tuning->enabled() && c.tuning->checked()) {
    const int paint = c.paint->itemIndex();
    if (paint >= 0 && paint < static_cast<int>(PaintItems.size()))
      rec.paintJob = paintByteOfItem(paint);
    if (const BodyKit* kit = bodyKitOf(c.name->text()))
      for (int i = 0; i < kKitWords; ++i)
        rec.upgrades[kFirstKitWord + i] = kit->ids[static_cast<std::size_t>(i)];
  }

  // The NRG-500 comes with one of its extra parts on each side.
  if (rec.model == 522) {
    // These override the spin value: `extra1` is drawn from 0 to 2 and `extra2` from 3 to 4, anew
    // on every build.
    rec.extra1 = static_cast<std::uint8_t>(randomGen() % 3);
    rec.extra2 = static_cast<std::uint8_t>(3 + randomGen() % 2);
  }

  const int slot = carNo == 0 ? 0 : 1;
  // `slotAddr` changes only when `placeInSlot` reports success; otherwise it keeps the previous
  // address.
  if (placeInSlot(rec, garage, slot)) slotAddr = garageSlotAddress(garage, slot);
  // For quick slots the record is also kept in `slotRec1` or `slotRec2`, which delivery and the
  // quick-slot file use.
  if (toSlot) (carNo == 0 ? slotRec1 : slotRec2) = rec;
  return true;
}

// Tests the id as nitro, then hydraulics, then stereo, then wheels; the first match sets its
// control and flag. Ids that match none, such as kit parts or `kNoUpgrade`, change nothing.
void Tgarfrm::ShowUpgrade(std::uint16_t id, int carNo) {
  const CarControls& c = car(carNo);
  if (const auto item = nitroItemOf(id)) {
    c.nitro->setItemIndex(*item);
    hasNitro = true;
  } else if (id == kHydraulicsId) {
    c.hydraulics->setChecked(true);
    hasHydraulic = true;
  } else if (id == kStereoId) {
    c.stereo->setChecked(true);
    hasStereo = true;
  } else if (const auto wheel = wheelItemOf(id)) {
    c.wheels->setItemIndex(*wheel);
    hasWheels = true;
  }
}

void Tgarfrm::ShowStoredCar(const TStoredCar& rec, int carNo, ShowForm form,
                            std::uint8_t tuningFlag) {
  const CarControls& c = car(carNo);
  // Only a garage read sets the extra field: `kNoByte` shows 0, and 2 shows 3. A quick-slot car
  // leaves the field as it was.
  if (form == ShowForm::garageRead) c.extra->setValue(rec.extra1 == kNoByte ? 0 : rec.extra1 + 1);
  // Cleared before the scan, so that after it every control whose upgrade was not found is reset
  // to none just below.
  hasNitro = hasHydraulic = hasWheels = hasStereo = false;
  for (std::size_t i = 0; i < kUpgradeWords; ++i) ShowUpgrade(rec.upgrades[i], carNo);
  if (!hasNitro) c.nitro->setItemIndex(0);
  if (!hasHydraulic) c.hydraulics->setChecked(false);
  if (!hasWheels) c.wheels->setItemIndex(0);
  if (!hasStereo) c.stereo->setChecked(false);
  const std::string name = IntToCar(rec.model);
  c.name->setText(name);
  c.body->setItemIndex(rec.color1);
  c.stripe->setItemIndex(rec.color2);
  // Called once, after the second car's name is set, because it refreshes both boxes.
  if (form == ShowForm::garageRead && carNo == 1) UpdateCarControls();
  for (std::size_t i = 0; i < c.proofs.size(); ++i) c.proofs[i]->setChecked(rec.proof >> i & 1);
  if (const BodyKit* kit = bodyKitOf(name)) {
    if (const auto item = paintItemOfByte(rec.paintJob)) c.paint->setItemIndex(*item);
    // A car read from a garage shows whether it carries its kit, so that writing it back
    // unchanged gives the same car (the hydraulics of a kit count as hydraulics alone).
    if (form == ShowForm::garageRead) c.tuning->setChecked(carriesKit(rec, *kit));
  }
  // A quick-slot flag of 1 checks tuning; a flag of 0 leaves the box as it stood.
  if (form == ShowForm::quickSlot) {
    if (tuningFlag == 1) c.tuning->setChecked(true);
    UpdateCarControls();
  }
}

void Tgarfrm::UpdateCarControls() {
  for (const CarControls& c : cars_) {
    // Names are lower-cased before lookup, so a typed "Admiral" counts as known just as a listed
    // name would.
    const std::string name = plat::asciiLower(c.name->text());
    const bool known = CarToInt(name) != kUnknownCar;
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{c.bodyCaption, c.stripeCaption, c.body, c.stripe,
                                             c.wheelsCaption, c.nitroCaption, c.wheels, c.nitro,
                                             c.hydraulics, c.stereo, c.tuning})
      control->setEnabled(known);
    for (ui::CheckBox* proof : c.proofs) proof->setEnabled(known);
    // An unknown name disables every option control, including paint. `MakeCarRec` skips disabled
    // controls, so such a car carries no upgrades.
    if (!known) {
      c.paint->setEnabled(false);
      c.paintCaption->setEnabled(false);
      continue;
    }
    const CarControlsUse use = controlsOf(name);
    c.wheels->setEnabled(use.wheels);
    c.wheelsCaption->setEnabled(use.wheelsCaption);
    c.nitro->setEnabled(use.nitro);
    c.nitroCaption->setEnabled(use.nitroCaption);
    c.hydraulics->setEnabled(use.hydraulics);
    c.stereo->setEnabled(use.stereo);
    c.tuning->setEnabled(use.tuning);
    // Paint follows tuning only when the model can be tuned at all.
    const bool paint = use.tuning && c.tuning->checked();
    c.paint->setEnabled(paint);
    c.paintCaption->setEnabled(paint);
  }
}

bool Tgarfrm::WriteGarage(int garage) {
  // No game window means false with no message.
  if (!findGameWindow(ByTitle::No)) return false;
  // Both cars are built before either is written: a car that cannot be built leaves the
  // whole garage as it was.
  if (!MakeCarRec(garage, 0, false)) return false;
  const TStoredCar first = carRec;
  const std::uint32_t firstAt = slotAddr;
  if (!MakeCarRec(garage, 1, false)) return false;
  GameHandle game = openGame();
  bool written = writeSlot(game, firstAt, first);
  // Both writes are tried even if the first fails, because `writeSlot` is evaluated before `&&`.
  // The result is true only when both succeeded.
  written = writeSlot(game, slotAddr, carRec) && written;
  // A game the gate refused has its notice.
  const bool told = !written && !game.refused();
  // The handle is closed before the message box, so it is not held while the box waits.
  game.close();
  if (told)
    plat::dialogs().messageBox(handle(), garageWriteFailedMsg, errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
  return written;
}

bool Tgarfrm::ReadGarage(int garage, bool quiet) {
  if (!findGameWindow(ByTitle::No)) return false;
  const plat::GameAddr first = garageSlotAddress(garage, 0);
  const plat::GameAddr second = garageSlotAddress(garage, 1);
  if (!first) return false;
  // Reads go into locals, so a failed read leaves `readRec` and the controls untouched.
  TStoredCar car1 = readRec, car2 = readRec;
  bool read, refused;
  {
    GameHandle game = openGame();
    // The second slot is read only when the first read succeeds.
    read = readSlot(game, first, car1) && readSlot(game, second, car2);
    refused = !read && game.refused();  // the gate's notice tells it
  }
  if (!read) {
    if (!quiet && !refused)
      plat::dialogs().messageBox(handle(), garageReadFailedMsg, errorCaption,
                                 plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    return false;
  }
  // After a read, `slotAddr` holds the second slot's address, the same as after a `MakeCarRec` of
  // car 1.
  slotAddr = second;
  readRec = car1;
  ShowStoredCar(readRec, 0, ShowForm::garageRead);
  readRec = car2;
  ShowStoredCar(readRec, 1, ShowForm::garageRead);
  return true;
}

// A snapshot of one car's controls, used by the save and load batches and for restoring after a
// refused write.
CarFields Tgarfrm::carFields(int carNo) const {
  const CarControls& c = car(carNo);
  CarFields f;
  f.name = c.name->text();
  f.bodyColor = c.body->itemIndex();
  f.stripColor = c.stripe->itemIndex();
  for (std::size_t i = 0; i < c.proofs.size(); ++i) f.proofs[i] = c.proofs[i]->checked();
  f.wheels = c.wheels->itemIndex();
  f.nitro = c.nitro->itemIndex();
  f.paint = c.paint->itemIndex();
  f.stereo = c.stereo->checked();
  f.tuning = c.tuning->checked();
  f.hydraulic = c.hydraulics->checked();
  // What the field last held, as the settings file keeps a field: a garage file keeps numbers.
  f.extra = c.extra->lastNumber();
  return f;
}

// Sets values only. Callers run `UpdateCarControls` afterwards so enabled states match the new
// names.
void Tgarfrm::setCarFields(int carNo, const CarFields& f) {
  const CarControls& c = car(carNo);
  c.name->setText(f.name);
  c.body->setItemIndex(f.bodyColor);
  c.stripe->setItemIndex(f.stripColor);
  for (std::size_t i = 0; i < c.proofs.size(); ++i) c.proofs[i]->setChecked(f.proofs[i]);
  c.wheels->setItemIndex(f.wheels);
  c.nitro->setItemIndex(f.nitro);
  c.paint->setItemIndex(f.paint);
  c.stereo->setChecked(f.stereo);
  c.tuning->setChecked(f.tuning);
  c.hydraulics->setChecked(f.hydraulic);
  c.extra->setValue(f.extra);
}

// --- Delivery ----------------------------------------------------------------------------------

std::uint8_t Tgarfrm::GetNearGarage() {
  // Follows a pointer chain: the entity from a fixed address, its matrix, then x and y. `garageAt`
  // turns the position into a garage number, or `kNoGarage` as with no window.
  if (!findGameWindow(ByTitle::Yes)) return kNoGarage;
  GameHandle game = openGame();
  const Addr entity = game.read<Addr>(gameAddrs.posEntityAddr);
  const Addr matrixAt = game.read(entity + entity::matrix);
  const float x = game.read(matrixAt + matrix::posX);
  const float y = game.read(matrixAt + matrix::posY);
  return garageAt(x, y);
}

void Tgarfrm::PrepareDelivery(int garage, int slot) {
  // Garages outside 1 to `kGarageCount` and slots other than 0 or 1 are ignored, leaving
  // `slotAddr` unchanged.
  if (garage < 1 || garage > kGarageCount || slot < 0 || slot > 1) return;
  slotAddr = garageSlotAddress(garage, slot);
  placeInSlot(slot == 0 ? slotRec1 : slotRec2, garage, slot);
}

// The garage argument is not used. The write goes to the `slotAddr` that `PrepareDelivery` just
// set.
bool Tgarfrm::DeliverCar(int, const TStoredCar& rec) {
  if (!findGameWindow(ByTitle::No)) return false;
  GameHandle game = openGame();
  return writeSlot(game, slotAddr, rec);
}

// --- Handlers --------------------------------------------------------------------------------

void Tgarfrm::refbtnClick(ui::Component&) {
  // Without a game both names show "none". Inside a batch the failure is only recorded; otherwise
  // the player is asked to start the game.
  if (!gameRunning()) {
    for (const CarControls& c : cars_) c.name->setText("none");
    if (batch_) batchFailed_ = true;
    else askToStartGame();
    return;
  }
  // Reads stay quiet inside a batch, where a failed read marks the batch failed instead of showing
  // a message.
  if (!ReadGarage(checkedGarage(), batch_) && batch_) batchFailed_ = true;
}

// Refuses if either name is unknown, naming the first one found; nothing is written.
bool Tgarfrm::applyGarage() {
  for (const CarControls& c : cars_) {
    if (CarToInt(c.name->text()) != kUnknownCar) continue;
    plat::dialogs().messageBox(handle(), unknownCarMsg + "\r\n" + c.name->text(), errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    return false;
  }
  return WriteGarage(checkedGarage());
}

void Tgarfrm::applybtnClick(ui::Component&) {
  if (!gameRunning()) return askToStartGame();
  applyGarage();
}

// Remembers the checked garage and starts a quiet batch. When the guard ends, that garage is
// checked again; its refresh still runs quietly, because the inner guard clears `batch_` only
// after the lambda's last line. A remembered 0 checks nothing.
ui::ScopeGuard<std::function<void()>> Tgarfrm::beginBatch() {
  const int remembered = checkedGarage();
  batch_ = true;
  batchFailed_ = false;
  return ui::ScopeGuard<std::function<void()>>([this, remembered] {
    const ui::ScopeGuard speakAgain([this] { batch_ = false; });
    if (remembered) garageButton(remembered).setChecked(true);
  });
}

void Tgarfrm::savebtnClick(ui::Component&) {
  if (!gameRunning()) return askToStartGame();
  const auto path = plat::dialogs().saveFileDialog(kGarageFilter, lastSaveDir, "*.ggf");
  if (!path) return;
  // The folder is remembered even if the batch fails later.
  lastSaveDir = ui::folderOf(*path);
  const auto batch = beginBatch();
  // Every garage is read before the file is touched: a game that goes away part way leaves
  // the old file as it was instead of one that would empty the garages.
  std::array<std::array<CarFields, 2>, kGarageCount> places;
  // Checking a garage's button, whose click event is `refbtnClick`, puts that garage into the
  // controls before its fields are taken. The loop stops at the first failure.
  for (int g = 1; g <= kGarageCount && !batchFailed_; ++g) {
    garageButton(g).setChecked(true);
    places[static_cast<std::size_t>(g - 1)] = {carFields(0), carFields(1)};
  }
  if (!batchFailed_) {
    ui::IniFile ini(*path);
    // Every existing section is erased, so the file ends up holding only the 17 × 2 places written
    // below.
    for (const std::string& section : ini.readSections()) ini.eraseSection(section);
    for (int g = 1; g <= kGarageCount; ++g)
      for (int place = 1; place <= 2; ++place)
        writePlace(ini, g, place, places[static_cast<std::size_t>(g - 1)][place - 1]);
    ini.updateFile();  // a refused write reports itself
  } else {
    tellBatchFailed(*this);
  }
}

void Tgarfrm::loadbtnClick(ui::Component&) {
  if (!gameRunning()) return askToStartGame();
  const auto path = plat::dialogs().openFileDialog(kGarageFilter, lastOpenDir);
  if (!path) return;
  lastOpenDir = ui::folderOf(*path);
  LoadGarageFile(*path);
}

void Tgarfrm::LoadGarageFile(const std::string& fileName) {
  // A dropped file with no game running is ignored without a message.
  if (!gameRunning()) return;
  // A file that does not open (missing, a folder, held by another program) is not one
  // without garages.
  if (!plat::files().readFile(fileName))
    throw ui::LibraryError("Cannot open file \"" + fileName + "\".");
  const ui::IniFile ini(fileName);
  // A file without any garage would empty every garage of the game.
  if (!isGarageFile(ini)) {
    plat::dialogs().messageBox(handle(), garageFileRefusedMsg + "\r\n" + fileName, errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    return;
  }
  const auto batch = beginBatch();
  for (int g = 1; g <= kGarageCount && !batchFailed_; ++g) {
    // Garages absent from the file are skipped and keep what the game holds.
    if (!placeExists(ini, g, 1)) continue;
    garageButton(g).setChecked(true);
    // The check made just above may already have failed the batch through `refbtnClick`, or the
    // game may be gone; either way the loop stops.
    if (batchFailed_ || !gameRunning()) {
      batchFailed_ = true;
      break;
    }
    // What the window showed of the garage: the file's cars take its place only once they
    // went into the game.
    const std::array<CarFields, 2> shown{carFields(0), carFields(1)};
    setCarFields(0, readPlace(ini, g, 1));
    setCarFields(1, readPlace(ini, g, 2));
    // The file's cars, not the ones the game held, decide what their controls stand for.
    UpdateCarControls();
    // A refused apply puts back the cars shown before and re-reads the game's garage quietly.
    if (!applyGarage()) showGarageAgain(g, shown);
  }
  if (batchFailed_) tellBatchFailed(*this);
}

void Tgarfrm::showGarageAgain(int garage, const std::array<CarFields, 2>& shown) {
  setCarFields(0, shown[0]);
  setCarFields(1, shown[1]);
  UpdateCarControls();
  ReadGarage(garage, true);
}

void Tgarfrm::WMDropFiles(const std::string& fileName) { LoadGarageFile(fileName); }

void Tgarfrm::saveQuickSlot(int slot) {
  const CarControls& c = car(slot);
  if (const std::uint16_t model = CarToInt(c.name->text()); !isStoredCarModel(model)) {
    plat::dialogs().messageBox(handle(), unknownCarMsg + "\r\n" + c.name->text(), errorCaption,
                               plat::MsgIcon::Warning, plat::MsgButtons::Ok);
    return;
  }
  // Garage 1 is used only to build the record; the `true` keeps a copy in the slot's record.
  if (!MakeCarRec(1, slot, true)) return;
  (slot == 0 ? N2 : N4).setEnabled(true);
  const bool tuning = c.tuning->checked();
  (slot == 0 ? slotTuning1 : slotTuning2) = tuning;
  const std::string path = quickSlotPath();
  plat::Files& files = plat::files();
  // A file another program holds is left to it; the car stays in the slot for this run.
  std::optional<std::string> bytes = std::string();
  if (files.fileExists(path)) bytes = files.readFileExclusive(path);
  const QuickSlot quick{slot == 0 ? slotRec1 : slotRec2, static_cast<std::uint8_t>(tuning)};
  const bool saved = bytes && files.writeFile(path, withQuickSlot(std::move(*bytes), slot, quick));
  // Marks a slot whose car in memory is newer than the file's, so `loadQuickSlot` does not read
  // the file for it.
  quickSlotUnsaved[static_cast<std::size_t>(slot)] = !saved;
  if (!saved)
    plat::dialogs().messageBox(handle(), "Unable to write to " + path, errorCaption,
                               plat::MsgIcon::Error, plat::MsgButtons::Ok);
}

void Tgarfrm::loadQuickSlot(int slot) {
  hasNitro = hasHydraulic = hasWheels = hasStereo = false;
  TStoredCar& rec = slot == 0 ? slotRec1 : slotRec2;
  bool& tuning = slot == 0 ? slotTuning1 : slotTuning2;
  std::uint8_t flag = tuning ? 1 : 0;
  // The car whose save the file refused is the slot's for this run; so is the car of a slot
  // the file does not hold whole, or of a file that does not open.
  const auto file = quickSlotUnsaved[static_cast<std::size_t>(slot)]
                        ? std::nullopt
                        : plat::files().readFileExclusive(quickSlotPath());
  // When the file gives no whole record for the slot, the record and tuning flag from memory are
  // shown instead.
  if (const auto quick = file ? readQuickSlot(*file, slot) : std::nullopt) {
    rec = quick->rec;
    flag = quick->tuning;
    tuning = flag == 1;
  }
  ShowStoredCar(rec, slot, ShowForm::quickSlot, flag);
}

void Tgarfrm::readQuickSlotFile() {
  const std::string path = quickSlotPath();
  const auto file = plat::files().readFileExclusive(path);
  // A file that is there but does not open (another program holds it) leaves the slots
  // empty for this run: said once, so that the player does not take his cars for lost.
  if (!file && plat::files().fileExists(path))
    ui::app().showException("Cannot open file \"" + path + "\".");
  if (!file) return;
  // Only slots the file holds whole are filled and have their Load item enabled.
  for (int slot = 0; slot < 2; ++slot) {
    const auto quick = readQuickSlot(*file, slot);
    if (!quick) continue;
    (slot == 0 ? slotRec1 : slotRec2) = quick->rec;
    (slot == 0 ? slotTuning1 : slotTuning2) = quick->tuning == 1;
    (slot == 0 ? N2 : N4).setEnabled(true);
  }
}

void Tgarfrm::N1Click(ui::Component&) { saveQuickSlot(0); }
void Tgarfrm::N3Click(ui::Component&) { saveQuickSlot(1); }
void Tgarfrm::N2Click(ui::Component&) { loadQuickSlot(0); }
void Tgarfrm::N4Click(ui::Component&) { loadQuickSlot(1); }

void Tgarfrm::lCheck1Click(ui::Component&) {
  // Timer1 serves both slots: it runs while either box is checked and stops only when both are
  // cleared.
  if (lCheck1.checked()) Timer1.setEnabled(true);
  else if (!lCheck2.checked()) Timer1.setEnabled(false);
}

void Tgarfrm::lCheck2Click(ui::Component&) {
  if (lCheck2.checked()) Timer1.setEnabled(true);
  else if (!lCheck1.checked()) Timer1.setEnabled(false);
}

void Tgarfrm::deliverQuickSlot(int slot) {
  // Slot 0 uses binding 111 and slot 1 uses 112, the same numbers the key labels show.
  const std::uint16_t binding = slot == 0 ? 111 : 112;
  const TStoredCar& rec = slot == 0 ? slotRec1 : slotRec2;
  if (!(slot == 0 ? lCheck1 : lCheck2).checked()) return;
  if (hotkeys[binding] == kUnassigned) return;
  // Both key bytes of the binding, as `getbyte` gives them with true and false, must read pressed.
  if (!GetKS(getbyte(binding, true)) || !GetKS(getbyte(binding, false))) return;
  if (!isStoredCarModel(rec.model)) return;
  const std::uint8_t g = GetNearGarage();
  if (g == kNoGarage) {
    mainfrm->ShowText("Beside there is no garage");
  } else {
    PrepareDelivery(g, slot);
    if (DeliverCar(g, rec)) mainfrm->ShowText(deliveredText(rec.model));
    else mainfrm->ShowText("The car is not delivered");
  }
  // Timer1 stops and Timer2 waits for `heldKey` to be released, so a held key delivers only once.
  heldKey = getbyte(binding, false);
  Timer1.setEnabled(false);
  Timer2.setEnabled(true);
}

void Tgarfrm::Timer1Timer(ui::Component&) {
  // No delivery happens while `trainerOn` is false.
  if (!trainerOn) return;
  // Slot 1 is still tried in the same tick even after slot 0 has delivered and stopped Timer1.
  deliverQuickSlot(0);
  deliverQuickSlot(1);
}

void Tgarfrm::Timer2Timer(ui::Component&) {
  // The keys are polled before `GetKS`, so the release is seen on this tick.
  PollKeys();
  if (GetKS(heldKey)) return;
  Timer2.setEnabled(false);
  Timer1.setEnabled(true);
}

void Tgarfrm::FormCreate(ui::Component&) {
  const int screenW = plat::system().screenWidth(), screenH = plat::system().screenHeight();
  // Centred first, so the settings below keep this position when they hold no Left or Top.
  setLeft(screenW / 2 - width() / 2);
  setTop(screenH / 2 - height() / 2);
  // The hints of the whole program from now on.
  ui::app().hintPause = 200;
  ui::app().hintHidePause = 4000;
  ui::app().hintColor = 0xE8E2DD;
  if (PanelLanguage* panel = panelLanguage()) panel->ChangeGarageLang(curLang);
  // The quick-slot file is read before the settings restore the delivery boxes that use those
  // slots.
  readQuickSlotFile();
  {
    GarageStored s{.left = left(), .top = top()};
    ui::readKeys(*settingsAtStart(), kKeys, s);
    lCheck1.setChecked(s.deliver1);
    lCheck2.setChecked(s.deliver2);
    setLeft(s.left);
    setTop(s.top);
    lastOpenDir = s.lastOpenDir;
    lastSaveDir = s.lastSaveDir;
  }
  // Timer1 is started here directly from the restored boxes' states.
  if (lCheck1.checked() || lCheck2.checked()) Timer1.setEnabled(true);
  CaptionKeyLabels();
  if (quarnel::stayOnTop) setStayOnTop(true);
}

void Tgarfrm::FormShow(ui::Component&) {
  // Without a game both names show "none"; otherwise the checked garage, Garage1 at first, is read
  // with any failure reported.
  if (!gameRunning()) {
    for (const CarControls& c : cars_) c.name->setText("none");
  } else {
    ReadGarage(checkedGarage());
  }
  CaptionKeyLabels();
}

void Tgarfrm::FormDestroy(ui::Component&) {
  // Nothing is saved when the settings file cannot be written.
  if (!settingsWritable()) return;
  ui::IniFile ini(settingsFile);
  ui::writeKeys(ini, kKeys,
                GarageStored{.deliver1 = lCheck1.checked(),
                             .deliver2 = lCheck2.checked(),
                             .left = left(),
                             .top = top(),
                             .lastOpenDir = lastOpenDir,
                             .lastSaveDir = lastSaveDir});
  ini.updateFile();
}

}  // namespace quarnel
