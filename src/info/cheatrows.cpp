/*
 * Builds the cheat panel's layout once, on first use, from one constexpr list of items, and
 * answers lookups into it. Each item is either a line (a section header, a hotkey row or a setting
 * line) or a control that stands on the line pushed before it. buildTable walks the list in order:
 * it gives every line the section of the header above it, numbers the rows and names their hotkey
 * labels, then hands each line a span over its own controls and fills in the Tags of the values a
 * row shows. The finished Table is a function-local static, so cheatLines, cheatRows and every
 * lookup read the same vectors. Lookups are linear scans that return the first match in panel
 * order, or null.
 */
#include "info/cheatrows.h"

#include <algorithm>
#include <string>

namespace quarnel {

namespace {

// One entry of the table below: a line, or a control of the line before it.
struct Item {
  // Says which half of the item buildTable reads: a line item is built by lineItem and leaves ctl
  // at its defaults, a control item is built by control and leaves line at its defaults, so only
  // one of the two fields below carries data.
  bool isLine = false;
  // Filled by lineItem and the line modifiers; only a header's section is final here, since rows
  // and settings are built with section 0 and take theirs in buildTable.
  CheatLine line;
  // Filled by control and the control modifiers; its tag may be overwritten later by tagValues
  // when the control is a value of a row.
  RowControl ctl;

  // This item with one field of its line or its control set.
  template <class T, class V>
  constexpr Item with(T CheatLine::*field, V value) const {
    // Each modifier works on a copy and returns it, so a chain such as
    // row(...).toggle(1000).indent() builds the item step by step inside a constant expression,
    // and the Item it started from is left as it was.
    Item i = *this;
    // The member pointer picks the field to set; the value is converted to that field's type on
    // assignment, which lets one template serve ints, bools, Place values and string views alike.
    i.line.*field = value;
    return i;
  }
  // The overload is chosen by the class of the member pointer, so the same name `with` sets a
  // field of the line (CheatLine::*) or of the control (RowControl::*) without the caller naming
  // which half of the item it means.
  template <class T, class V>
  constexpr Item with(T RowControl::*field, V value) const {
    Item i = *this;
    i.ctl.*field = value;
    return i;
  }

  // Line modifiers.
  constexpr Item toggle(int tag) const {
    // Sets the toggle Tag and makes the row clickable. Later modifiers overwrite earlier ones, so
    // noClick() written after toggle() keeps the Tag but takes the click back, as rows 107 and 108
    // do; written before toggle(), noClick() would be undone.
    return with(&CheatLine::toggleTag, tag).with(&CheatLine::clickable, true);
  }
  // Shows its toggle's state, switches nothing.
  constexpr Item noClick() const { return with(&CheatLine::clickable, false); }
  constexpr Item indent() const { return with(&CheatLine::indent, true); }
  // Marks the rows whose row number breaks the rising sequence of the rows around them: 325 among
  // the 8760s, and 427 and 431 among the 4600s. Their key labels are still named from these
  // numbers.
  constexpr Item outOfOrder() const { return with(&CheatLine::outOfOrder, true); }
  constexpr Item oneZeroOnly() const { return with(&CheatLine::oneZeroOnly, true); }
  // A description width in the panel's units; rows 308, 217 and 378 use it, with 238, 260 and 140.
  constexpr Item descWidth(int w) const { return with(&CheatLine::descWidth, w); }

  // Control modifiers.
  constexpr Item value() const { return with(&RowControl::valuePart, true); }
  // Records a fixed place and its x together, so at(120) on dots("SpeedButton42") sets both the
  // Place and the position in one step; a control without at(), afterWidth() or behind() keeps the
  // Place its RowControl starts with.
  constexpr Item at(int x) const {
    return with(&RowControl::place, Place::fixed).with(&RowControl::x, x);
  }
  // Width of the control itself; used with options such as frmhCheck (54) and frlastcarCheck
  // (110).
  constexpr Item wide(int w) const { return with(&RowControl::width, w); }
  // Records Place::afterWidth with the anchor's name and a gap; for example
  // help("SpeedButton10").afterWidth("Label339", 12) ties that help button to the description
  // label of row 160.
  constexpr Item afterWidth(std::string_view anchor, int gap) const {
    return with(&RowControl::place, Place::afterWidth)
        .with(&RowControl::anchor, anchor)
        .with(&RowControl::gap, gap);
  }
  // Records Place::behind with an anchor and a gap; the only use ties help("SpeedButton16") to
  // Label46, the unit label that follows the items value of row 181.
  constexpr Item behind(std::string_view anchor, int gap) const {
    return with(&RowControl::place, Place::behind)
        .with(&RowControl::anchor, anchor)
        .with(&RowControl::gap, gap);
  }
  // An explicit Tag, as on gunCombo1 (4040), waSpin (8960) and the colour OK buttons (3001 to
  // 3005). On a value control tagValues replaces it; a label behind a value keeps a nonzero
  // explicit Tag.
  constexpr Item tag(int t) const { return with(&RowControl::tag, t); }
  // Hint text for the control, as on rdelaySpin and on frtimeCheck, whose caption is empty.
  constexpr Item hint(std::string_view h) const { return with(&RowControl::hint, h); }
};

// Common start of every line item. A header passes its real section; rows and settings pass 0, and
// buildTable replaces that with the section of the header above them.
constexpr Item lineItem(LineKind kind, int section, std::string_view label,
                        std::string_view caption) {
  // A default Item, so ctl stays at its defaults and isLine is false until set below.
  Item i;
  // This flag sends the item to t.lines in buildTable rather than to t.controls.
  i.isLine = true;
  i.line.kind = kind;
  i.line.section = section;
  i.line.label = label;
  i.line.caption = caption;
  return i;
}

// Rows carry their section from the header above them; see buildTable.
constexpr Item header(int section, std::string_view label, std::string_view caption) {
  return lineItem(LineKind::header, section, label, caption);
}
// slot identifies the cheat and also becomes the hotkey label's Tag; number is the row number from
// which the key label name and the value Tags are derived. label and caption default to empty for
// the rows whose description a combo box takes, the vehicle spawn and weather rows.
constexpr Item row(int slot, int number, std::string_view box, std::string_view label = {},
                   std::string_view caption = {}) {
  Item i = lineItem(LineKind::row, 0, label, caption);
  i.line.slot = slot;
  i.line.row = number;
  // The hotkey label's Tag is the slot, so the Tanker Truck row (slot 45) has a key label tagged
  // 45; killRow replaces this.
  i.line.keyTag = slot;
  i.line.box = box;
  return i;
}
// The kill row: its hotkey label shows a fixed combination and carries no slot.
constexpr Item killRow(int number, std::string_view box, std::string_view label,
                       std::string_view caption) {
  // Built with slot 0, so rowBySlot, which refuses slots of 0 or less, never returns it; it is
  // still found by its box, its key label or its description.
  Item i = row(0, number, box, label, caption);
  i.line.keyTag = kKillKeyTag;
  // What the cheat list prints in place of a key label caption: CheatList's rowLines uses fixedKey
  // whenever it is not empty.
  i.line.fixedKey = kKillKeyText;
  return i;
}
// A line with no label, caption, hotkey label or box. buildTable gives it the current section but
// no order, no key label and no value Tags, and cheatRows leaves it out, since isRow is not true
// for it.
constexpr Item setting() { return lineItem(LineKind::setting, 0, {}, {}); }

// isLine stays false, so buildTable appends the result to the controls of the last line pushed;
// caption defaults to empty for controls that carry none of their own.
constexpr Item control(CtlKind kind, std::string_view name, std::string_view caption = {}) {
  Item i;
  i.ctl.kind = kind;
  i.ctl.name = name;
  i.ctl.caption = caption;
  return i;
}
constexpr Item label(std::string_view name, std::string_view caption) {
  return control(CtlKind::label, name, caption);
}
// step defaults to 1; spin("moneySpin", -999999999, 999999999, 1, 1000) starts at 1 and moves in
// steps of 1000, while spin("mhSpin", 1, 145, 1) starts at 1 with a step of 1.
constexpr Item spin(std::string_view name, std::int32_t min, std::int32_t max,
                    std::int32_t initial, std::int32_t step = 1) {
  Item i = control(CtlKind::spin, name);
  i.ctl.min = min;
  i.ctl.max = max;
  i.ctl.initial = initial;
  i.ctl.step = step;
  return i;
}
using List = ItemList;
// Only the ItemList value naming the list is stored (written List:: in the table through the alias
// above); the same list, such as List::weathers, may serve several combos.
constexpr Item combo(std::string_view name, ItemList list) {
  Item i = control(CtlKind::combo, name);
  i.ctl.list = list;
  return i;
}
constexpr Item option(std::string_view name, std::string_view caption) {
  return control(CtlKind::option, name, caption);
}
// ok and dots carry the fixed captions "OK" and "..."; help and shape below carry none.
constexpr Item ok(std::string_view name) { return control(CtlKind::okButton, name, "OK"); }
constexpr Item dots(std::string_view name) { return control(CtlKind::dotsButton, name, "..."); }
constexpr Item help(std::string_view name) { return control(CtlKind::helpButton, name); }
constexpr Item shape(std::string_view name) { return control(CtlKind::shape, name); }
// maxLength limits the text the edit takes; the one edit, gspeedEd, allows 8 characters.
constexpr Item edit(std::string_view name, int maxLength) {
  Item i = control(CtlKind::edit, name);
  i.ctl.maxLength = maxLength;
  return i;
}
// The one memo, Memo1, stands on row 106; the cheat list's Copy finds it through that slot
// (kMemoRowSlot) and builds its text there.
constexpr Item memo(std::string_view name) { return control(CtlKind::memo, name); }

// The list, top to bottom. A row is (slot, row number, enabling box, description label,
// English caption); the controls after it stand on its line, left to right; setting() opens
// a line without hotkey label and box below the row before it. Spin edits are (name, minimum,
// maximum, initial value[, step]). value() marks the values that the cheat list copy shows;
// they and the unit label behind each of them get their Tags from the row number.
// clang-format off
constexpr Item kItems[] = {
    header(1, "Label5", "Weapons, Health, Armor, Money, Police"),
    row(1, 1000, "Check1", "Label1", "Set of the Weapon #1"),
        dots("SpeedButton42").at(120),
    row(2, 1010, "Check2", "Label2", "Set of the Weapon #2"),
        dots("SpeedButton43").at(120),
    row(3, 1020, "Check3", "Label6", "Set of the Weapon #3"),
        dots("SpeedButton44").at(120),
    row(4, 1030, "Check4", "Label10", "Health, Armor, $250000"),
    row(5, 1040, "Check5", "Label18", "Toggle Invulnerability from Bullets").toggle(1000),
    row(6, 1050, "Check6", "Label8", "Have Jetpack"),
    row(7, 1060, "Check7", "Label14", "Have Parachute"),
    row(8, 1070, "Check8", "Label12", "Toggle Infinite Ammo, No Reload [MP]").toggle(1001),
    row(9, 1080, "Check9", "Label16", "Hitman in All Weapon Stats"),
    row(10, 1090, "Check10", "Label20", "Toggle Full Weapon Aiming While Driving [MP]")
        .toggle(1002),
    row(286, 1091, "Check283", "Label61", "Toggle Alignment of the Camera").toggle(1089).indent(),
    row(11, 1100, "Check11", "Label182", "Toggle Infinite Health [MP]").toggle(1003),
    row(12, 1110, "Check12", "Label198", "Toggle Infinite Armor [MP]").toggle(1004),
    row(13, 1120, "Check13", "Label179", "Toggle Infinite Run").toggle(1005),
    row(14, 1130, "Check14", "Label208", "Add $ [MP*]"),
        spin("moneySpin", -999999999, 999999999, 1, 1000).value().at(68),
        option("moneyCheck", "Freeze").at(165),
    row(15, 1140, "Check15", "Label22", "Increase Wanted Level Two Stars"),
    row(16, 1150, "Check16", "Label24", "Clear Wanted Level"),
    row(17, 1160, "Check17", "Label26", "Six Star Wanted Level"),
    row(18, 1170, "Check18", "Label29", "Toggle Never Wanted").toggle(1006),
    setting(),
        label("Label116", "Maximal Health:"),
        option("frmhCheck", "Freeze").at(253).wide(54),
        spin("mhSpin", 1, 145, 1),
        label("Label117", "%"),
        ok("SpeedButton20"),
    setting(),
        label("Label118", "Maximum Number of Stars:"),
        spin("starsSpin", 0, 6, 0),
        ok("SpeedButton21"),
    row(223, 1171, "Check220", "Label100", "Add to All Weapon"),
        spin("plammoSpin", -99999999, 999999999, 0).value().at(102),
        label("Label109", "Ammo [MP*]").at(188),
    row(287, 1172, "Check284", "Label74", "Add"),
        spin("mhealthSpin", -999999999, 999999999, 1000, 10).value().at(30),
        label("Label80", "health,").at(96),
        spin("marmorSpin", -999999999, 999999999, 1000, 10).value().at(135),
        label("Label86", "armor [MP]").at(200),
    row(298, 1173, "Check295", "Label153", "Toggle at the Weapon High Accuracy [MP]").toggle(1092),
    row(355, 1174, "Check354", "Label338", "Toggle Fast Shooting from RPG").toggle(1102),
    row(356, 1175, "Check355", "Label356", "Toggle Time of a Life of Rockets").toggle(1103),
        label("Label366", "Time (ms):"),
        spin("rocketSpin", 1, 20000, 1),
    row(361, 1176, "Check360", "Label399", "Toggle Time of a Life of Grenades").toggle(1105),
        label("Label401", "Time (ms):"),
        spin("grenadeSpin", 1, 20000, 1),
    row(362, 1177, "Check361", "Label407", "Toggle Time of a Molotov Cocktails").toggle(1106),
        label("Label409", "Time (ms):"),
        spin("cocktailSpin", 1, 20000, 1),

    header(2, "Label30", "Stats, Gangs"),
    row(19, 1180, "Check19", "Label31", "Adrenaline-Mode"),
    row(20, 1190, "Check20", "Label38", "Toggle Mega-Jump [MP]").toggle(1007),
        label("Label136", "Height:"),
        spin("jumphSpin", 1, 9999, 1),
        ok("SpeedButton35"),
    row(21, 1200, "Check21", "Label37", "Toggle Mega-Punch").toggle(1008),
        label("Label164", "Power:"),
        spin("punchpSpin", 1, 300, 1),
        ok("SpeedButton49"),
    row(22, 1210, "Check22", "Label33", "Toggle Never Get Hungry").toggle(1009),
    row(23, 1220, "Check23", "Label44", "Toggle Infinite Oxygen [MP]").toggle(1010),
    row(24, 1230, "Check24", "Label39", "Skinny"),
    row(25, 1240, "Check25", "Label40", "Fat"),
    row(26, 1250, "Check26", "Label50", "Max Muscle"),
    row(27, 1260, "Check27", "Label49", "Max Respect"),
    row(28, 1270, "Check28", "Label45", "Max Sex Appeal"),
    row(29, 1280, "Check29", "Label56", "Gang Members Everywhere"),
    row(30, 1290, "Check30", "Label55", "Gangs Control the Streets"),
    row(31, 1300, "Check31", "Label217", "Get Maximum Stamina"),
    row(32, 1310, "Check32", "Label216", "Get Maximum Gambling Skill"),
    row(33, 1320, "Check33", "Label215", "Get Maximum Lung Capacity"),
    row(350, 1321, "Check349", "Label382", "Toggle Keep Away from a Gang on the Big Distance")
        .toggle(1100),

    header(3, "Label51", "Spawn Vehicles"),
    row(45, 1330, "Check34", "Label82", "Tanker Truck"),
    row(34, 1340, "Check35"),
        combo("Combo1", List::vehicles).at(4),
    row(35, 1350, "Check36"),
        combo("Combo2", List::vehicles).at(4),
    row(36, 1360, "Check37"),
        combo("Combo3", List::vehicles).at(4),
    row(37, 1370, "Check38"),
        combo("Combo4", List::vehicles).at(4),
    row(38, 1380, "Check39"),
        combo("Combo5", List::vehicles).at(4),
    row(39, 1390, "Check40"),
        combo("Combo6", List::vehicles).at(4),
    row(40, 1400, "Check41"),
        combo("Combo7", List::vehicles).at(4),
    row(41, 1410, "Check42"),
        combo("Combo8", List::vehicles).at(4),
    row(42, 1420, "Check43"),
        combo("Combo9", List::vehicles).at(4),
    row(43, 1430, "Check44"),
        combo("Combo10", List::vehicles).at(4),
    row(44, 1440, "Check45"),
        combo("Combo11", List::vehicles).at(4),
    row(46, 1450, "Check46"),
        combo("Combo12", List::vehicles).at(4),
    row(47, 1460, "Check47"),
        combo("Combo13", List::vehicles).at(4),
    row(48, 1470, "Check48"),
        combo("Combo14", List::vehicles).at(4),
    row(49, 1480, "Check49"),
        combo("Combo15", List::vehicles).at(4),
    row(50, 1490, "Check50"),
        combo("Combo16", List::vehicles).at(4),
    row(51, 1500, "Check51"),
        combo("Combo17", List::vehicles).at(4),
    row(52, 1510, "Check52"),
        combo("Combo18", List::vehicles).at(4),
    row(53, 1520, "Check53"),
        combo("Combo19", List::vehicles).at(4),
    row(54, 1530, "Check107", "Label52", "Previous Vehicle").indent(),
    row(55, 1540, "Check108", "Label231", "Next Vehicle").indent(),
    setting(),
        option("autospawnCheck", "Automatically to Spawn the Selected Vehicle"),

    header(4, "Label88", "Vehicles"),
    row(56, 1550, "Check54", "Label94", "Blow Up All Cars"),
    row(57, 1560, "Check55", "Label93", "Toggle Invisible Cars [MP]").toggle(1011),
    row(58, 1570, "Check56", "Label89", "Toggle Perfect Handling [MP]").toggle(1012),
        spin("pfhandSpin", 1, 999999999, 1),
        ok("SpeedButton53"),
    row(59, 1580, "Check57", "Label97", "Toggle All Green Lights [MP]").toggle(1013),
    row(60, 1590, "Check58", "Label96", "Toggle Aggressive Drivers").toggle(1014),
    row(61, 1600, "Check59", "Label95", "Toggle ... Traffic").toggle(1015),
        combo("colorCombo3", List::carColors),
    row(62, 1610, "Check60", "Label106", "Toggle ... Traffic").toggle(1016),
        combo("colorCombo4", List::carColors),
    row(63, 1620, "Check61", "Label105", "Toggle Boats Fly [MP]").toggle(1017),
    row(64, 1630, "Check62", "Label104", "Toggle Traffic is Cheap Cars"),
    row(65, 1640, "Check63", "Label112", "Toggle Traffic is Fast Cars"),
    row(66, 1650, "Check64", "Label111", "Toggle Cars Fly [MP]").toggle(1020),
    row(67, 1660, "Check65", "Label107", "Toggle Smash n` Boom").toggle(1021),
    row(68, 1670, "Check66", "Label115", "Toggle All Cars Have Nitro [MP]").toggle(1022),
    row(69, 1680, "Check67", "Label114", "Toggle Vehicles Float Away When Hit").toggle(1023),
    row(70, 1690, "Check68", "Label113", "Toggle Reduced Traffic").toggle(1024),
    row(71, 1700, "Check69", "Label121", "Toggle Traffic is Country Vehicles"),
    row(72, 1710, "Check70", "Label119", "Max All Vehicle Skill Stats"),
    row(73, 1720, "Check71", "Label193", "Toggle Bulletproof All Vehicles [MP]").toggle(1025),
    row(74, 1730, "Check72", "Label222", "Toggle Infinite Nitrous [MP]").toggle(1026),
    row(75, 1740, "Check73", "Label221", "Toggle One Hit Exploding Vehicles").toggle(1027),
    row(76, 1750, "Check74", "Label225", "Toggle Mega Jump on Bike").toggle(1028),
    setting(),
        label("Label161", "Height:"),
        spin("jumphbikeSpin", 1, 9999, 1),
        ok("SpeedButton36"),
    row(77, 1760, "Check109", "Label233", "Toggle Infinite Vehicle Health [**] [MP]").toggle(1029),
    row(78, 1770, "Check110", "Label232", "Toggle Heavy Vehicle [**] [MP]").toggle(1030),
    row(113, 1780, "Check111", "Label238", "Toggle Lock Car Doors [**]").toggle(1031),
    row(114, 1790, "Check112", "Label240", "Flip Vehicle [**] [MP]"),
    row(136, 1800, "Check134", "Label284", "Toggle Swimming Cars [MP]").toggle(1050),
    row(143, 1810, "Check141", "Label301", "Install/Remove Bomb [**] [MP]").toggle(1052),
    row(146, 1820, "Check144", "Label306", "Change Body Color on Vehicle [**] [MP]"),
    row(147, 1830, "Check145", "Label308", "Change Stripe Color on Vehicle [**] [MP]"),
    row(213, 1840, "Check210", "Label227", "Install/Remove Hydraulics [**] [MP]").toggle(1070),
    row(214, 1850, "Check211", "Label228", "Install/Remove Nitro [**] [MP]").toggle(1071),
    row(215, 1860, "Check212", "Label230", "Toggle Steer Back Wheels [**]").toggle(1072),
    setting(),
        label("Label108", "Vehicle Body Color [**] [MP]:"),
        combo("colorCombo1", List::carColors).at(145),
    row(193, 1870, "Check192"),
    setting(),
        label("Label110", "Vehicle Stripe Color [**] [MP]:"),
        combo("colorCombo2", List::carColors).at(145),
    setting(),
        option("autocolorsCheck", "Automatically Establish the Chosen Colors to the Current Vehicle"),
    row(203, 1880, "Check202", "Label170", "Toggle Cars Have Nitro and Jump as a Taxi [MP]")
        .toggle(1069),
    row(204, 1890, "Check203", "Label173", "Turn the Vehicle to the Left on"),
        spin("anglSpin", 1, 360, 1).value().at(162),
        label("Label178", "degrees [**] [MP]").at(210),
    row(205, 1900, "Check204", "Label180", "Turn the Vehicle to the Right on"),
        spin("angrSpin", 1, 360, 1).value().at(162),
        label("Label186", "degrees [**] [MP]").at(210),
    setting(),
        label("Label194", "Delay of operation (ms):"),
        spin("rdelaySpin", 0, 3000, 0).at(145).hint("0 - without repeated operation"),
    row(151, 1901, "Check150", "Label181", "Turn the Vehicle on 180 Degrees [**] [MP]"),
    row(206, 1910, "Check205", "Label187", "Increase Speed of the Vehicle on [**] [MP]"),
        spin("incspSpin", 1, 9999, 1).value().at(215),
    row(207, 1920, "Check206", "Label192", "Decrease Speed of the Vehicle on [**] [MP]"),
        spin("decspSpin", 1, 9999, 1).value().at(215),
    setting(),
        option("trainspCheck", ""),
        label("Label9", "Speed on Which Train Descends with a Rail:"),
        spin("trainspSpin", 1, 999999999, 1),
        ok("SpeedButton30"),
    setting(),
        label("Label58", "Maximal Number of Vehicles on Roads:"),
        help("SpeedButton56"),
        spin("carsSpin", 0, 126, 0),
        ok("SpeedButton18"),
    row(225, 1921, "Check222", "Label71", "Toggle Leave Car on High Speed [MP]").toggle(1074),
    row(208, 1930, "Check207", "Label189", "Open Car Doors"),
    row(221, 1931, "Check218", "Label84", "Install/Remove Magnet on Helicopter [MP]").toggle(1076),
    row(231, 1932, "Check228", "Label196", "Toggle Engine [**] [MP]").toggle(1077),
    row(232, 1933, "Check229", "Label223", "Bring My Last Vehicle to Me [MP]"),
    setting(),
        option("frlastcarCheck", "Freeze Coordinates").wide(110),
        help("SpeedButton59").at(140),
    row(243, 1934, "Check240", "Label60", "Toggle Vehicles Burns Indefinitely [MP]").toggle(1080),
    row(244, 1935, "Check241", "Label62", "Unhook the Trailer [**]"),
    row(247, 1936, "Check244", "Label76", "Toggle Headlights [**] [MP]").toggle(1083),
    row(263, 1937, "Check260", "Label335", "Land People from Vehicle [**]"),
    row(248, 1938, "Check245", "Label81", "Increase Vehicle Mass on [**] [MP]"),
        spin("incvmassSpin", 1, 99999999, 1).value().at(180),
    row(249, 1939, "Check246", "Label177", "Decrease Vehicle Mass on [**] [MP]"),
        spin("decvmassSpin", 1, 99999999, 1).value().at(180),
    row(278, 1940, "Check275", "Label379", "Attach/Unattach Current Vehicle on Packer"),
        help("SpeedButton46").at(220),
    row(279, 1941, "Check276", "Label381", "Unattach Last Attached Vehicle on Packer"),
    row(293, 1942, "Check290", "Label157", "Take Me to My Last Vehicle"),
    row(300, 1943, "Check299", "Label218", "Increase Wheel Size [**]"),
    row(301, 1944, "Check300", "Label241", "Decrease Wheel Size [**]"),
    row(303, 1945, "Check302", "Label264", "Toggle Switcing Off of the Engine in Water")
        .toggle(1093),
    row(307, 1946, "Check306", "Label291", "Toggle Mega-Tank").toggle(1094),
        help("SpeedButton62"),
    row(315, 1947, "Check314", "Label329", "Switch Off Nitro [**] [MP]"),
    row(316, 1948, "Check315", "Label340", "Nitro [**] [MP]"),
    row(351, 1949, "Check350", "Label391", "Apply Trains Settings"),
        dots("SpeedButton58").at(110),
    row(349, 1950, "Check348", "Label403", "Toggle Infinite Height of Rise of Air Vehicle")
        .toggle(1101),
    row(354, 1951, "Check353", "Label287", "Toggle Car Alarm [**]"),
    row(363, 1952, "Check362", "Label413", "Toggle People Make Way").toggle(1107),
    row(365, 1953, "Check364", "Label378", "Toggle Glued to Bike [MP]").toggle(1108),

    header(5, "Label125", "Miscellaneous"),
    row(79, 1958, "Check75", "Label127", "Toggle Peds Attack Each Other").toggle(1032),
    row(80, 1959, "Check76", "Label128", "Toggle Everyone is armed").toggle(1033),
    row(81, 1960, "Check77", "Label126", "Commit Suicide"),
    row(82, 1970, "Check78", "Label134", "Toggle ... is Everywhere"),
    setting(),
        label("Label321", "Models:"),
        spin("charSpin1", 0, 288, 0),
        spin("charSpin2", 0, 288, 0),
        spin("charSpin3", 0, 288, 0),
        help("SpeedButton52"),
    row(83, 1980, "Check79", "Label133", "Toggle Peds Attack You").toggle(1035),
        option("withgunCheck", "With Weapon"),
    row(84, 1990, "Check80", "Label132", "Toggle \"Beach Party\" Theme"),
    row(85, 2000, "Check81", "Label140", "Toggle \"Ninja\" Theme"),
    row(86, 2010, "Check82", "Label139", "Toggle Slut Magnet"),
    row(87, 2020, "Check83", "Label138", "Toggle Riot Mode").toggle(1039),
    row(88, 2030, "Check84", "Label146", "Toggle \"Funhouse\" Theme"),
    row(89, 2040, "Check85", "Label145", "Toggle Recruit Anyone with").toggle(1041),
        combo("gunCombo1", List::recruitWeapons).at(142).tag(4040),
    row(90, 2050, "Check86", "Label144", "Toggle Recruit Anyone with").toggle(1042),
        combo("gunCombo2", List::recruitWeapons).at(142).tag(4050),
    row(91, 2060, "Check87", "Label150", "Toggle Recruit Anyone with").toggle(1043),
        combo("gunCombo3", List::recruitWeapons).at(142).tag(4060),
    row(284, 2061, "Check281", "Label245", "Next Weapon").indent(),
    row(285, 2062, "Check282", "Label250", "Previous Weapon").indent(),
    row(92, 2070, "Check88", "Label191", "Get 100 Tags"),
    row(93, 2080, "Check89", "Label190", "Get 50 Oysters"),
    row(94, 2090, "Check90", "Label185", "Get 50 Snapshots"),
    row(95, 2100, "Check91", "Label184", "Get 50 Horseshoes"),
    row(158, 2110, "Check157", "Label336", "70 Unique Jumps"),
    row(96, 2120, "Check92", "Label183", "Get 100% Completion"),
    row(139, 2130, "Check137", "Label290", "Toggle Hot Coffee").toggle(1051).oneZeroOnly(),
    row(144, 2180, "Check142", "Label305", "Increase Gravity on [MP]"),
        spin("incgSpin", 1, 999, 20, 10).value(),
        label("Label36", "%"),
    row(145, 2190, "Check143", "Label304", "Decrease Gravity on [MP]"),
        spin("decgSpin", 1, 999, 20, 10).value(),
        label("Label41", "%"),
    row(148, 2200, "Check146", "Label311", "Default Gravity [MP]"),
    row(149, 2210, "Check148", "Label316", "Toggle One Hit Kill").toggle(1053),
    row(150, 2220, "Check149", "Label318", "Toggle Stability to All Damages [*] [MP]"),
    row(157, 2230, "Check156", "Label334", "Change Style of Punch [*] [MP]"),
    row(162, 2240, "Check161", "Label344", "Maximal Girl Fun"),
    row(177, 2250, "Check176", "Label35", "Maximal Girl Excitement").oneZeroOnly(),
    row(172, 2260, "Check171", "Label15", "Null Status of Employment in an Sports Hall"),
    row(184, 2270, "Check183", "Label69", "Toggle Steer with Mouse [MP]").toggle(1063),
    row(194, 2280, "Check193", "Label123", "Toggle Fly with Mouse [MP]").toggle(1064),
    row(196, 2290, "Check195", "Label142", "Toggle Infinite Height of Rise Game Jet Pack")
        .toggle(1065),
    row(202, 2300, "Check201", "Label167", "Toggle Eat Infinitely").toggle(1068),
    row(222, 2301, "Check219", "Label98", "Toggle Everyone Ignore You").toggle(1073),
    row(230, 2302, "Check227", "Label172", "Toggle Fast Run [MP]").toggle(1075),
        label("Label166", "Speed:"),
        spin("runspSpin", 1, 300, 1),
        ok("SpeedButton37"),
        help("SpeedButton38"),
    row(245, 2303, "Check242", "Label72", "Toggle Swaying of the Camera [MP]").toggle(1081),
        label("Label73", "Power:"),
        spin("powerSpin", 1, 255, 1),
        ok("SpeedButton41"),
    row(265, 2305, "Check262", "Label345", "Toggle Air Defence on Military Base").toggle(1085),
    row(266, 2306, "Check263", "Label351", "Toggle Blackout [MP]").toggle(1086),
        label("Label353", "Power:"),
        spin("lightSpin", 1, 255, 1),
        ok("SpeedButton40"),
    row(280, 2307, "Check277", "Label383", "Toggle Control of a Distance of the Camera")
        .toggle(1088),
    row(281, 2308, "Check278", "Label385", "Approach the Camera").indent(),
    row(282, 2309, "Check279", "Label387", "To Move Camera from Itself").indent(),
    row(283, 2310, "Check280", "Label243", "Default Distance").indent(),
    // The Russian text wraps in the English text's width, leaving room for the value.
    row(308, 2360, "Check307", "Label299", "Change Time up to a Mode of the Free Camera to")
        .descWidth(238),
        spin("scrmodeSpin", 0, 999999999, 0).value(),
    row(312, 2410, "Check311", "Label296", "Toggle Night/Thermal Vision [MP]"),
    row(342, 2460, "Check341", "Label423", "Change Moon Size on"),
        spin("moonSpin", 0, 999999999, 0).value(),
    row(343, 2470, "Check342", "Label270", "Toggle Motion Blur Effect").toggle(1098),
    row(344, 2480, "Check343", "Label310", "Toggle Vertigo Effect [MP]").toggle(1099),
    row(346, 2490, "Check345", "Label343", "Swim with a Speed [MP]"),
        spin("swimspSpin", 1, 999, 1).value(),
    row(360, 2491, "Check359", "Label389", "Toggle Run in Premises").toggle(1104),
    row(366, 2492, "Check365", "Label405", "Toggle Walk, Drive, Fly in Water [MP]").toggle(1109),
    setting(),
        label("Label59", "Maximal Number of Pedestrians"),
        help("SpeedButton55"),
        spin("pedsSpin", 0, 255, 0),
        ok("SpeedButton19"),
    setting(),
        label("Label292", "Progress with:"),
        combo("girlCombo", List::girls),
        spin("girlspin", 0, 100, 0, 10),
        ok("SpeedButton8"),

    header(6, "Label364", "Radar, HUD [MP]"),
    row(310, 2600, "Check309", "Label262", "Toggle Radar").toggle(1095),
        help("SpeedButton57").at(75),
    row(311, 2640, "Check310", "Label276", "Toggle HUD").toggle(1096),
    row(318, 2680, "Check317", "Label358", "Move a Radar the Mouse"),
    row(320, 2720, "Check319", "Label368", "Move a Health Bar the Mouse"),
    row(321, 2760, "Check320", "Label372", "Move a Armor Bar the Mouse"),
    row(322, 2800, "Check321", "Label377", "Move a Clock the Mouse"),
    row(323, 2840, "Check322", "Label380", "Move a Weapon Icon the Mouse"),
    row(324, 2880, "Check323", "Label384", "Move a Stars the Mouse"),
    row(325, 2920, "Check324", "Label388", "Move a Money the Mouse"),
    row(326, 2960, "Check325", "Label390", "Move a Height Indicator the Mouse"),
    row(327, 3000, "Check326", "Label392", "Move a Street Name the Mouse"),
    row(328, 3040, "Check327", "Label394", "Move a Vehicle Name the Mouse"),
    row(329, 3080, "Check328", "Label396", "Move the Message in a Corner of the Screen the Mouse"),
    row(330, 3120, "Check329", "Label398", "Move a Oxigen Bar the Mouse"),
    row(347, 3130, "Check346", "Label360", "Move a Radiostation the Mouse"),
    row(331, 3160, "Check330", "Label400", "Toggle Stars Always on the Screen").toggle(1097),
    setting(),
        label("Label124", "Stars Color:"),
        shape("starsShape"),
        ok("SpeedButton22").tag(3001),
    setting(),
        label("Label129", "Health Bar Color:"),
        shape("healthShape"),
        label("Label131", "opacity:"),
        spin("alpSpin", 0, 255, 0),
        ok("SpeedButton24").tag(3002),
    setting(),
        label("Label130", "All White Text and Bar Color:"),
        shape("wtextShape"),
        label("Label135", "opacity:"),
        spin("wtextSpin", 0, 255, 0),
        ok("SpeedButton23").tag(3003),
    setting(),
        label("Label21", "Money and Car Name Color:"),
        shape("moneyShape"),
        ok("SpeedButton32").tag(3004),
    setting(),
        label("Label67", "Name of Streets and Menu Title Color:"),
        shape("streetShape"),
        ok("SpeedButton31").tag(3005),
    row(195, 3200, "Check194", "Label137", "Apply Selected Colors"),
    row(338, 3240, "Check337", "Label414", "Position of All Elements by Default"),
    row(339, 3280, "Check338", "Label416", "Color of All Elements by Default"),
    row(332, 3320, "Check331", "Label402", "Save a Position and Color of All Elements #1"),
    row(334, 3360, "Check333", "Label406", "Save a Position and Color of All Elements #2"),
    row(335, 3400, "Check334", "Label408", "Save a Position and Color of All Elements #3"),
    row(333, 3440, "Check332", "Label404", "Load a Position and Color of All Elements #1"),
    row(336, 3480, "Check335", "Label410", "Load a Position and Color of All Elements #2"),
    row(337, 3520, "Check336", "Label412", "Load a Position and Color of All Elements #3"),

    header(7, "Label244", "Speedometer, Coordinates [MP]"),
    row(233, 3560, "Check230", "Label234", "Toggle Speedometer").toggle(1078),
    setting(),
        label("Label235", "Color:"),
        shape("speedShape"),
        label("Label239", "opacity:"),
        spin("trspeedSpin", 80, 255, 80),
        ok("SpeedButton34"),
    setting(),
        option("showcarhCheck", "Show Car Health"),
    setting(),
        option("footspCheck", "Show Speedometer on Foot"),
    row(237, 3600, "Check234", "Label256", "Move a Speedometer the Mouse"),
    row(241, 3640, "Check238", "Label272", "Move a Indicator of Car Health the Mouse"),
    row(292, 3680, "Check289", "Label252", "Move a Indicator of Coordinates the Mouse"),
    row(291, 3720, "Check288", "Label246", "Toggle Show Coordinates").toggle(1091),
    setting(),
        label("Label257", "Color:"),
        shape("coordsShape"),
        label("Label260", "opacity:"),
        spin("trcoordsSpin", 80, 255, 80),
        ok("SpeedButton48"),

    header(8, "Label280", "Moving of Objects [MP]"),
    row(250, 3760, "Check247", "Label283", "Take/Release"),
    row(251, 3800, "Check248", "Label289", "Move Further"),
    row(252, 3840, "Check249", "Label294", "Move Closer"),
    row(261, 3880, "Check258", "Label327", "Move to Itself"),
    row(253, 3920, "Check250", "Label298", "Throw"),
    row(254, 3960, "Check251", "Label300", "Increase Power of Throw"),
    row(255, 4000, "Check252", "Label303", "Decrease Power of Throw"),
    row(256, 4040, "Check253", "Label309", "Mark"),
        help("SpeedButton47").at(35),
    row(257, 4080, "Check254", "Label313", "Take Marked"),
    setting(),
        option("moveisCheck", "Move to Itself"),
    row(258, 4120, "Check255", "Label317", "Rotate on Axis X"),
    row(259, 4160, "Check256", "Label320", "Rotate on Axis Y"),
    row(260, 4200, "Check257", "Label323", "Rotate on Axis Z"),
    row(262, 4240, "Check259", "Label333", "Toggle Follow the Camera"),

    header(9, "Label355", "Attaching of the Player to Vehicle and Human [MP]"),
    row(267, 4280, "Check264", "Label357", "Attach/Unattach"),
    row(268, 4320, "Check265", "Label359", "Move Forward"),
    row(269, 4360, "Check266", "Label361", "Move Back"),
    row(270, 4400, "Check267", "Label363", "Move to the Left"),
    row(271, 4440, "Check268", "Label365", "Move to the Right"),
    row(272, 4480, "Check269", "Label367", "Move Down"),
    row(273, 4520, "Check270", "Label369", "Move Up"),
    row(274, 4560, "Check271", "Label371", "Toggle Fix the Camera"),
    row(275, 4600, "Check272", "Label373", "Mark"),
    row(276, 4640, "Check273", "Label375", "Attach to Marked"),
    row(376, 427, "Check375", "Label425", "Save Offsets").outOfOrder(),
    row(377, 431, "Check376", "Label429", "Load Offsets").outOfOrder(),
    setting(),
        option("loadonattachCheck", "Load Offsets on Attach"),

    header(10, "Label152", "Weather, Clock"),
    row(97, 4680, "Check93"),
        combo("weathCombo1", List::weathers).at(4),
    row(98, 4720, "Check94"),
        combo("weathCombo2", List::weathers).at(4),
    row(99, 4760, "Check95"),
        combo("weathCombo3", List::weathers).at(4),
    row(100, 4800, "Check96"),
        combo("weathCombo4", List::weathers).at(4),
    row(101, 4840, "Check97"),
        combo("weathCombo5", List::weathers).at(4),
    row(102, 4880, "Check98"),
        combo("weathCombo6", List::weathers).at(4),
    row(103, 4920, "Check99"),
        combo("weathCombo7", List::weathers).at(4),
    row(313, 4960, "Check312", "Label302", "Next Weather").indent(),
    row(314, 5000, "Check313", "Label315", "Previous Weather").indent(),
    setting(),
        option("chweathCheck", "Automatically to Apply Weather"),
    row(104, 5040, "Check100", "Label168", "Toggle Faster Clock").toggle(1049),
    row(105, 5080, "Check101", "Label165", "Faster Gameplay"),
    row(106, 5120, "Check102", "Label176", "Slower Gameplay"),
        memo("Memo1"),
    row(107, 5160, "Check103", "Label175", "Toggle Always Midnight").toggle(1045).noClick(),
    row(108, 5200, "Check104", "Label171", "Toggle Orange Sky (21:00)").toggle(1046).noClick(),
    row(110, 5240, "Check106", "Label195", "Toggle Freeze Game Clock").toggle(1048),
    row(288, 5280, "Check285", "Label68", "Toggle Synchronize Time with System Time").toggle(1090),
    row(294, 5320, "Check291", "Label158", "Shift Game Time at 1 Hour Forward"),
    row(295, 5360, "Check292", "Label163", "Shift Game Time at 1 Hour Back"),
    setting(),
        label("Label331", "Game Speed [MP]:"),
        edit("gspeedEd", 8),
        label("Label332", "%"),
        ok("SpeedButton9"),
    setting(),
        option("frtimeCheck", "").hint("Freeze"),
        label("Label199", "Day of week:"),
        combo("dayCombo", List::days),
        spin("hourSpin", 0, 23, 0),
        label("Label211", "hour"),
        spin("minSpin", 0, 100, 0),
        label("Label213", "minute"),
        ok("SpeedButton26"),
    setting(),
        label("Label214", "Speed of Clock (Milliseconds in Game Minute):"),
        spin("clspSpin", 1, 999999999, 1, 1000),
        ok("SpeedButton27"),
    setting(),
        label("Label219", "Weather:"),
        option("wetCheck", "Freeze").at(127).wide(54),
        combo("wetCombo", List::weathers),
        ok("SpeedButton28"),

    header(11, "Label4", "Missions, Submissions"),
    row(115, 5400, "Check113", "Label242", "Toggle Infinite Fuel on RC Plane").toggle(1044),
    row(109, 5440, "Check105", "Label120", "Toggle Freeze Mission Timer").toggle(1047),
    row(159, 5480, "Check158", "Label337", "Toggle Freeze Mission Stopwatch").toggle(1056),
    row(160, 5520, "Check159", "Label339", "Toggle Freeze Timer in Mission of the Cop and the Pimp")
        .toggle(1058),
        help("SpeedButton10").afterWidth("Label339", 12),
    row(163, 5560, "Check162", "Label346", "Toggle Zero Noise Level at a Robbery").toggle(1057),
        help("SpeedButton12").at(190),
    row(154, 5600, "Check153", "Label326", "Add"),
        spin("danceSpin", -2147483647, 2147483647, 0, 100).value().at(30),
        label("Label54", "Dance Points").at(104),
    row(155, 5640, "Check154", "Label328", "Add"),
        spin("lowrSpin", -2147483647, 2147483647, 0, 100).value().at(30),
        label("Label57", "Points on Lowrider Challenge").at(104),
    row(171, 5680, "Check170", "Label11", "Toggle Infinite Stingers in Mission \"Puncture Wounds\"")
        .toggle(1061),
    row(173, 5720, "Check172", "Label19", "12 Level in Paramedic Mission"),
        help("SpeedButton13").afterWidth("Label19", 15),
    row(174, 5760, "Check173", "Label23", "12 Level in Vigilante Mission"),
    row(179, 5800, "Check178", "Label17", "5 Valet Parking Level"),
    row(212, 5840, "Check209", "Label224", "2 Level in Mission Freight"),
        help("SpeedButton29").afterWidth("Label224", 15),
    row(183, 5880, "Check182", "Label65", "7 Level in Truck Mission"),
        help("SpeedButton25").afterWidth("Label65", 15),
    row(200, 5920, "Check199", "Label160", "6 Level in Quarry"),
    row(175, 5960, "Check174", "Label27", "49 Passengers in Mission of Taxi Driver"),
        help("SpeedButton14").afterWidth("Label27", 12),
    row(178, 6000, "Check177", "Label13", "10 Pimping Level"),
        help("SpeedButton15").afterWidth("Label13", 12),
    row(341, 6020, "Check340", "Label421", "12 Level in Mission Firefighter"),
        help("SpeedButton54").at(150),
    row(181, 6040, "Check180", "Label34", "Add"),
        spin("itemsSpin", 1, 2147483647, 1, 10).value().at(30),
        label("Label46", "Items in Burglar Mission").at(95),
        help("SpeedButton16").behind("Label46", 12),
    row(176, 6080, "Check175", "Label32", "Toggle Zero Height in Mission \"N.O.E\"").toggle(1062),
    row(180, 6120, "Check179", "Label25", "Maximal Scare in Mission \"Fender Ketchup\""),
    row(182, 6160, "Check181", "Label48", "Throw 9 Boxes in Mission \"Catalyst\""),
        help("SpeedButton17").afterWidth("Label48", 12),
    row(191, 6200, "Check190", "Label101", "999 RC Goblins in Mission \"New Model Army\""),
    row(192, 6240, "Check191", "Label149", "Add"),
        spin("kickSpin", -2147483647, 2147483647, 1).value().at(30),
        label("Label103", "Points in Kickstart").at(92),
    row(216, 6280, "Check213", "Label47", "Add"),
        spin("basketSpin", -2147483647, 2147483647, 1).value().at(30),
        label("Label28", "Points in Basketball Challenge").at(92),
    row(197, 6320, "Check196", "Label147", "Toggle Infinite Sweet (\"Sweet's Girl\") and Madd Dogg (\"Madd Dogg\") Health")
        .toggle(1066),
    row(198, 6360, "Check197", "Label151", "999 Points in Ammu-Nation"),
    row(199, 6400, "Check198", "Label155", "Load 5 Boxes in Mission \"Robbing Uncle Sam\""),
    row(217, 6440, "Check214", "Label53", "First Place and Last Lap in Missions \"8-Track\" and \"Dirt Track\"")
        .descWidth(260),
    row(201, 6480, "Check200", "Label162", "Toggle Zero Spook-o-meter in Missions \"Snail Trail\" and \"Key to her Heart\"")
        .toggle(1067),
    row(140, 6520, "Check138", "Label293", "Open All Tasks in a Driving School with 100%"),
        help("SpeedButton7").at(235),
    row(141, 6560, "Check139", "Label295", "Open All Tasks in a Bike School with 100%"),
    row(142, 6600, "Check140", "Label297", "Open All Tasks in a Flying School with 100%"),
    row(161, 6640, "Check160", "Label342", "Open All Tasks in a Boat School with 100%"),
    row(246, 6680, "Check243", "Label75", "Toggle Maximal Signal in Mission \"Air Raid\"")
        .toggle(1082),
    row(340, 6720, "Check339", "Label419", "Add"),
        spin("baronSpin", -99999999, 99999999, 1).value().at(30),
        label("Label418", "Points in Mission \"Beefy Baron\"").at(92),

    header(12, "Label90", "Aimed Human"),
    row(156, 6800, "Check155", "Label330", "Toggle Kill Human at Aiming").toggle(1055),
    row(152, 6840, "Check151", "Label322", "Kill"),
    setting(),
        option("killCheck", "Kill with Disappearance (Only on Foot)"),
    row(153, 6880, "Check152", "Label324", "Add"),
        spin("healthSpin", -999999999, 999999999, 1000, 10).value().at(30),
        label("Label42", "health,").at(102),
        spin("armorSpin", -999999999, 999999999, 1000, 10).value().at(145),
        label("Label43", "armor").at(219),
    row(189, 6920, "Check188", "Label91", "Add"),
        spin("moneyaimSpin", -51720, 51720, 0).value().at(30),
        label("Label92", "money").at(128),
    row(190, 6960, "Check189", "Label99", "Set Weapon Accuracy to"),
        spin("waSpin", 0, 100, 0).at(131).tag(8960),
    row(211, 7000, "Check208", "Label63", "Add"),
        spin("ammoSpin", -99999999, 99999999, 0).value().at(30),
        label("Label220", "Ammo").at(128),
    row(226, 7040, "Check223", "Label141", "Increase Mass on [*] [MP]"),
        spin("incmassSpin", 1, 999999, 1).value(),
        label("Label102", "%"),
    row(227, 7080, "Check224", "Label143", "Decrease Mass on [*] [MP]"),
        spin("decmassSpin", 1, 999999, 1).value(),
        label("Label148", "%"),
    row(228, 7120, "Check225", "Label154", "Default Mass [*] [MP]"),
    row(219, 7160, "Check216", "Label79", "Toggle Opportunity to Swim"),
    row(224, 7200, "Check221", "Label122", "Change Weapon Skill"),
    row(229, 7240, "Check226", "Label156", "Toggle Bleed [*] [MP]"),
    row(220, 7280, "Check217", "Label87", "Toggle Invisibility [*]"),
        help("SpeedButton33").at(105),
    row(296, 7320, "Check293", "Label159", "Rotate Clockwise [*]"),
    row(297, 7360, "Check294", "Label169", "Rotate Counterclockwise [*]"),
    row(302, 7400, "Check301", "Label229", "Mega-Human"),
        help("SpeedButton63"),
    row(304, 7440, "Check303", "Label268", "Next Walk [*] [MP]"),
    row(305, 7480, "Check304", "Label275", "Previous Walk [*] [MP]"),
    setting(),
        option("onlyknownCheck", "Change Only on Known"),
    row(306, 7520, "Check305", "Label282", "Change Walk to [*] [MP]"),
        spin("walkSpin", 1, 999, 1).value(),
        help("SpeedButton51"),
    row(309, 7560, "Check308", "Label307", "Show the Current Walk [*] [MP]"),
    row(319, 7600, "Check318", "Label362", "Show the Model Number [MP]"),
    row(348, 7610, "Check347", "Label370", "Toggle Leave Bloody Traces [*] [MP]"),

    header(13, "Label347", "Jet Pack [MP]"),
    row(164, 7640, "Check163", "Label348", "Toggle Jet Pack").toggle(1059),
    row(165, 7680, "Check164", "Label350", "Fly in a Direction of the Camera"),
    row(242, 7720, "Check239", "Label274", "Fly in a Direction of the Camera without Axis Z"),
    row(289, 7760, "Check286", "Label188", "Fly Against a Direction of the Camera"),
    row(290, 7800, "Check287", "Label226", "Fly Against a Direction of the Camera without Axis Z"),
    row(166, 7840, "Check165", "Label352", "Increase Fly Speed"),
    row(167, 7880, "Check166", "Label354", "Decrease Fly Speed"),
    row(169, 7920, "Check168", "Label3", "Fly Up"),
    row(170, 7960, "Check169", "Label7", "Fly Down"),
    setting(),
        option("stmouseCheck", "Switch Off Mouse Control at Switch On Jet Pack"),

    header(14, "Label205", "Teleportation [*] [MP]"),
    row(116, 8000, "Check114", "Label248", "Save Coordinates #1"),
    row(117, 8040, "Check115", "Label247", "Save Coordinates #2"),
    row(118, 8080, "Check116", "Label206", "Save Coordinates #3"),
    row(119, 8120, "Check117", "Label254", "Save Coordinates #4"),
    row(120, 8160, "Check118", "Label253", "Save Coordinates #5"),
    row(121, 8200, "Check119", "Label249", "Save Coordinates #6"),
    row(122, 8240, "Check120", "Label259", "Save Coordinates #7"),
    row(123, 8280, "Check121", "Label258", "Save Coordinates #8"),
    row(124, 8320, "Check122", "Label255", "Save Coordinates #9"),
    row(125, 8360, "Check123", "Label266", "Save Coordinates #10"),
    row(126, 8400, "Check124", "Label265", "To Move on Coordinates #1"),
    row(127, 8440, "Check125", "Label261", "To Move on Coordinates #2"),
    row(128, 8480, "Check126", "Label267", "To Move on Coordinates #3"),
    row(129, 8520, "Check127", "Label269", "To Move on Coordinates #4"),
    row(130, 8560, "Check128", "Label271", "To Move on Coordinates #5"),
    row(131, 8600, "Check129", "Label278", "To Move on Coordinates #6"),
    row(132, 8640, "Check130", "Label277", "To Move on Coordinates #7"),
    row(133, 8680, "Check131", "Label273", "To Move on Coordinates #8"),
    row(134, 8720, "Check132", "Label279", "To Move on Coordinates #9"),
    row(135, 8760, "Check133", "Label281", "To Move on Coordinates #10"),
    row(345, 325, "Check344", "Label319", "Previous File").outOfOrder(),
    row(185, 8900, "Check184", "Label70", "Next File"),
    row(186, 8940, "Check185", "Label78", "Previous Coordinates"),
    row(187, 8980, "Check186", "Label83", "Next Coordinates"),
    row(352, 8990, "Check351", "Label397", "Previous Category"),
    row(353, 9000, "Check352", "Label393", "Next Category"),
    row(188, 9020, "Check187", "Label85", "Move on the Chosen Coordinates"),
    setting(),
        option("ncCheck", "Pass to the Next Coordinates after Moving"),
    row(264, 9060, "Check261", "Label341", "Toggle Move on \"Target\" at His Installation")
        .toggle(1084),
    row(299, 9100, "Check296", "Label174", "Move on \"Target\""),
        help("SpeedButton50").at(100),
    row(235, 9140, "Check297", "Label251", "Next Interior"),
    row(240, 9180, "Check298", "Label263", "Previous Interior"),
    row(317, 9220, "Check316", "Label349", "Teleport to Transfender"),
    setting(),
        option("trtelCheck", "Move on a Former Place"),

    header(15, "Label411", "SA-MP"),
    row(367, 9221, "Check366", "Label415", "Teleport to Player X"),
    row(370, 9222, "Check369", "Label426", "Teleport Player X to Me / Switch Off a Freezing"),
    setting(),
        option("frpedCheck", "Freeze Coordinates").wide(110),
        help("SpeedButton61").at(140),
    row(375, 9223, "Check374", "Label422", "Attach to Player X"),
    row(368, 9230, "Check367", "Label420", "Next Player ID"),
    row(369, 9232, "Check368", "Label424", "Previous Player ID"),
    // The Russian text wraps, leaving room for the interval behind it.
    row(378, 9233, "Check377", "Label433", "Toggle Transition on Next ID").descWidth(140),
        label("Label435", "Interval (ms):"),
        spin("NextIDSpin", 10, 99999999, 10, 100),
    setting(),
        option("attachonidCheck", "Attach at Choice ID"),
    row(374, 9234, "Check373", "Label417", "Teleport to Vehicle X"),
    row(371, 9236, "Check370", "Label428", "Teleport Vehicle X to Me / Switch Off a Freezing"),
    setting(),
        option("frxcarCheck", "Freeze Coordinates").wide(110),
        help("SpeedButton60").at(140),
    row(372, 9238, "Check371", "Label430", "Next Vehicle ID"),
    row(373, 9240, "Check372", "Label432", "Previous Vehicle ID"),

    header(16, "Label285", "Cheats"),
    row(137, 9260, "Check135", "Label286", "Null the Counter and the Status of Use Cheats"),
    row(138, 9300, "Check136", "Label288", "Switch Off All Cheats"),
    setting(),
        option("autonullcheck", "Automatically Null the Counter and the Status of Use Cheats"),

    header(17, "Label64", "Replays"),
    row(210, 9310, "CheckBox2", "Label212", "Copy Replay"),
    row(357, 9311, "Check356", "Label374", "Previous Replay"),
    row(358, 9312, "Check357", "Label386", "Next Replay"),
    row(359, 9313, "Check358", "Label395", "Copy Selected Replay to GTA"),

    header(18, "Label207", "Extra"),
    row(209, 9340, "CheckBox1", "Label209", "Take Screenshot"),
    killRow(9420, "Check147", "Label314", "Kill GTA: SA Process"),
        help("SpeedButton11").at(112),
    row(277, 9460, "Check274", "Label376", "Toggle the Trainer").toggle(1087),
        help("SpeedButton45"),
};
// clang-format on

struct Table {
  // Every line of kItems in list order: headers, rows and setting lines alike.
  std::vector<CheatLine> lines;
  // Every control in list order. Each line's controls span points into this vector, so it stays
  // unchanged once the spans have been made.
  std::vector<RowControl> controls;
  // For each control, by the same index, the index in lines of the line it stands on;
  // lineOfControl reads it.
  std::vector<std::size_t> lineOfControl;  // index into lines, per control
  // Only the rows, in panel order, as pointers into lines.
  std::vector<const CheatLine*> rows;
  // One name per row, "Label" followed by the row number, in row order; each row's keyLabel is
  // taken from the string stored here.
  std::vector<std::string> keyLabels;
};

// A row's values get the row number x 10 and x 100; the label right behind a value carries
// the value's Tag.
void tagValues(const CheatLine& line, std::span<RowControl> controls) {
  // Value controls seen so far on this row: the first one gets row x 10, each later one row x 100.
  int values = 0;
  // Tag of the value directly before the current control, or 0 once any other control has come
  // between.
  int lastValueTag = 0;
  for (RowControl& c : controls) {
    if (c.valuePart) {
      // Row 153 (number 6880) gives healthSpin 68800 and armorSpin 688000; an explicit tag() on a
      // value control is overwritten here.
      c.tag = line.row * (values == 0 ? 10 : 100);
      ++values;
      // Remembered for the control right behind this value, so that its unit label can share the
      // value's Tag.
      lastValueTag = c.tag;
      continue;
    }
    // Row 153 again: Label42 behind healthSpin gets 68800 and Label43 behind armorSpin 688000. Row
    // 14's Freeze option behind moneySpin is no label and stays untagged.
    if (c.kind == CtlKind::label && lastValueTag != 0 && c.tag == 0) c.tag = lastValueTag;
    // Any control that is not a value ends the link, so a label two places after a value, or
    // behind a label already tagged, gets nothing.
    lastValueTag = 0;
  }
}

// Runs once, from table(). kItems must open with a line (it opens with header 1), because each
// control is filed under lines.size() - 1.
Table buildTable() {
  Table t;
  // Every item becomes either a line or a control, so the item count bounds both vectors and
  // neither reallocates while the loop below fills it.
  t.lines.reserve(std::size(kItems));
  t.controls.reserve(std::size(kItems));
  // Reserved for kCheatRowCount rows, so that while the rows stay within that count the strings
  // keep the places each row's keyLabel was taken from.
  t.keyLabels.reserve(kCheatRowCount);
  // firstControl[i] is the index in controls of the first control of line i; the extra entry
  // pushed after the loop closes the last line's range.
  std::vector<std::size_t> firstControl;
  // The section of the latest header seen; a line placed before the first header would keep 0.
  int section = 0;
  for (const Item& item : kItems) {
    if (!item.isLine) {
      // A control belongs to the line pushed last, for example dots("SpeedButton42") to row 1.
      t.controls.push_back(item.ctl);
      t.lineOfControl.push_back(t.lines.size() - 1);
      continue;
    }
    CheatLine line = item.line;
    // Only a header changes the section; rows and setting lines after it take the same number, up
    // to the next header.
    if (line.kind == LineKind::header) section = line.section;
    line.section = section;
    if (line.kind == LineKind::row) {
      // order counts rows from 0 in list order, skipping headers and settings; the outOfOrder rows
      // are counted where they stand in the list, not by their numbers.
      line.order = static_cast<int>(t.keyLabels.size());
      // Row number 1000 gives "Label1000", and the out-of-order rows give "Label325", "Label427"
      // and "Label431".
      t.keyLabels.push_back("Label" + std::to_string(line.row));
      line.keyLabel = t.keyLabels.back();
    }
    t.lines.push_back(line);
    // Recorded before the line's own controls are appended, so it is the start of that line's
    // range.
    firstControl.push_back(t.controls.size());
  }
  // Example: header 1 and row 1 both record 0, SpeedButton42 becomes control 0, and row 2 records
  // 1, so row 1's range is [0, 1) and the header's range [0, 0) is empty.
  firstControl.push_back(t.controls.size());
  for (std::size_t i = 0; i < t.lines.size(); ++i) {
    // Made after the loop, once every control is in place and every range end is known; a line
    // with no controls gets an empty span.
    std::span<RowControl> own(t.controls.data() + firstControl[i],
                              firstControl[i + 1] - firstControl[i]);
    // Only rows get value Tags; spins on setting lines, such as mhSpin or starsSpin, keep whatever
    // tag they were given.
    if (t.lines[i].isRow()) tagValues(t.lines[i], own);
    t.lines[i].controls = own;
  }
  // Pointers are taken only once lines is complete, so no further push_back can move the lines
  // they point to.
  for (const CheatLine& line : t.lines)
    if (line.isRow()) t.rows.push_back(&line);
  // Returned by value: moving a vector hands over its buffer, so the spans in lines and the
  // pointers in rows still point at the same elements inside the static Table.
  return t;
}

// A function-local static: built by the first call, with the language making that initialization
// happen once even when first calls race; every later call returns the same Table.
const Table& table() {
  static const Table t = buildTable();
  return t;
}

// Scans rows in panel order and returns the first row the predicate accepts, or null when none
// does.
template <class Pred>
const CheatLine* findRow(Pred pred) {
  for (const CheatLine* r : table().rows)
    if (pred(*r)) return r;
  return nullptr;
}

}  // namespace

// All lines, headers and settings included, each with its section filled in and its controls span
// set.
const std::vector<CheatLine>& cheatLines() { return table().lines; }

// Rows only, in panel order, as a view over the Table's own vector, valid as long as the Table is.
std::span<const CheatLine* const> cheatRows() { return table().rows; }

const CheatLine* rowBySlot(int slot) {
  // Slot 0 is the kill row's, and it and any negative slot find nothing, so a slot lookup never
  // reaches the kill row.
  if (slot <= 0) return nullptr;
  return findRow([&](const CheatLine& r) { return r.slot == slot; });
}

const CheatLine* rowByBox(std::string_view box) {
  // Compares the name of each row's enabling box; the kill row (Check147) is found here as well.
  return findRow([&](const CheatLine& r) { return r.box == box; });
}

const CheatLine* rowByToggleTag(int tag) {
  // A tag of 0 finds nothing, so asking for 0 never returns a row.
  if (tag == 0) return nullptr;
  return findRow([&](const CheatLine& r) { return r.toggleTag == tag; });
}

const CheatLine* rowByKeyLabel(std::string_view name) {
  // Matches the names made in buildTable, so "Label9460" finds the Toggle the Trainer row and
  // "Label427" the Save Offsets row.
  return findRow([&](const CheatLine& r) { return r.keyLabel == name; });
}

const CheatLine* rowByDescription(std::string_view name) {
  // An empty name finds nothing: the vehicle spawn, weather and colour rows have empty
  // descriptions, and without this check an empty name would return the first of them, slot 34.
  if (name.empty()) return nullptr;
  return findRow([&](const CheatLine& r) { return r.label == name; });
}

const RowControl* findRowControl(std::string_view name) {
  const auto& cs = table().controls;
  // Searches every control, setting lines' controls included, and takes the first with that name.
  auto it = std::find_if(cs.begin(), cs.end(), [&](const RowControl& c) { return c.name == name; });
  return it == cs.end() ? nullptr : &*it;
}

const CheatLine* lineOfControl(std::string_view name) {
  const RowControl* c = findRowControl(name);
  if (!c) return nullptr;
  const Table& t = table();
  // The pointer's distance from the start of controls is the control's index, and lineOfControl
  // maps that index to its line, which may be a setting line, not only a row.
  return &t.lines[t.lineOfControl[static_cast<std::size_t>(c - t.controls.data())]];
}

}  // namespace quarnel
