// The row table against the panel's own census: rows, sections, hotkey slots, enabling
// boxes, toggle tags, option boxes, value Tags and the irregular rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "info/cheatrows.h"

namespace quarnel {
namespace {

// Builds the inclusive set from..to minus the numbers in `except`; for example, range(1, 5, {3})
// gives {1, 2, 4, 5}, and from > to gives an empty set.
std::set<int> range(int from, int to, std::set<int> except = {}) {
  std::set<int> out;
  for (int i = from; i <= to; ++i)
    if (!except.count(i)) out.insert(i);
  return out;
}

TEST(CheatRows, SeventyRowsInEighteenSectionsInOrder) {
  // The row view holds 370 entries. The loop below carries the section of the latest header, so
  // every line, header or not, must carry the section number of the header above it.
  ASSERT_EQ(cheatRows().size(), 370u);
  std::vector<int> headers;
  // Starts at 0, so a line before the first header would need section 0; the check that the list
  // opens with a header is made separately below.
  int section = 0;
  for (const CheatLine& line : cheatLines()) {
    if (line.kind == LineKind::header) {
      headers.push_back(line.section);
      section = line.section;
    }
    EXPECT_EQ(line.section, section) << line.label;
  }
  std::vector<int> expected;
  for (int s = 1; s <= 18; ++s) expected.push_back(s);
  // Headers must appear exactly once each, as sections 1 through 18 in rising order.
  EXPECT_EQ(headers, expected);
  // Every section holds rows, and the list starts with a header.
  EXPECT_EQ(cheatLines().front().kind, LineKind::header);
  std::set<int> withRows;
  for (const CheatLine* r : cheatRows()) withRows.insert(r->section);
  EXPECT_EQ(withRows.size(), 18u);
  // `order` counts rows only: it equals the row's index in cheatRows(), skipping headers and other
  // lines.
  for (std::size_t i = 0; i < cheatRows().size(); ++i)
    EXPECT_EQ(cheatRows()[i]->order, static_cast<int>(i));
}

TEST(CheatRows, SectionHeadersThatKeepTheirTextInBothLanguages) {
  // Keyed by section; a second header of the same section would replace the first.
  std::map<int, const CheatLine*> headers;
  for (const CheatLine& line : cheatLines())
    if (line.kind == LineKind::header) headers[line.section] = &line;
  EXPECT_EQ(headers[1]->label, "Label5");
  EXPECT_EQ(headers[1]->caption, "Weapons, Health, Armor, Money, Police");
  EXPECT_EQ(headers[13]->caption, "Jet Pack [MP]");
  EXPECT_EQ(headers[15]->caption, "SA-MP");
  EXPECT_EQ(headers[18]->label, "Label207");
  EXPECT_EQ(headers[18]->caption, "Extra");
}

TEST(CheatRows, HotkeyLabelsCoverEverySlotButThoseOfOtherWindowsAndNoRow) {
  std::set<int> slots;
  int killRows = 0;
  // Rows with slot 0 are counted apart and skipped. Every other slot must be unique, equal its key
  // tag and have no fixed combination.
  for (const CheatLine* r : cheatRows()) {
    if (r->slot == 0) {
      ++killRows;
      continue;
    }
    EXPECT_TRUE(slots.insert(r->slot).second) << "slot twice: " << r->slot;
    EXPECT_EQ(r->keyTag, r->slot);
    EXPECT_TRUE(r->fixedKey.empty());
  }
  EXPECT_EQ(killRows, 1);
  EXPECT_EQ(slots.size(), 369u);
  // 378 numbers minus the nine gaps give the 369 slots, and the one slot-0 row brings the total to
  // 370.
  EXPECT_EQ(slots, range(1, 378, {111, 112, 218, 364, 168, 234, 236, 238, 239}));
}

TEST(CheatRows, KillRowHasTheFixedCombination) {
  const CheatLine* kill = rowByKeyLabel("Label9420");
  ASSERT_NE(kill, nullptr);
  // The kill row has slot 0 but key tag 500, one past the 1..499 hotkey range. rowBySlot(0) yields
  // nullptr, so this row is found by key label or box only.
  EXPECT_EQ(kill->slot, 0);
  EXPECT_EQ(kill->keyTag, 500);
  EXPECT_EQ(kill->fixedKey, "CTRL + ALT + F5");
  EXPECT_EQ(kill->box, "Check147");
  EXPECT_EQ(kill->label, "Label314");
  EXPECT_EQ(kill->caption, "Kill GTA: SA Process");
  EXPECT_EQ(rowByBox("Check147"), kill);
  EXPECT_EQ(rowBySlot(0), nullptr);
}

TEST(CheatRows, EnablingBoxesAreCheck1To377WithNineGapsAndTheTwoCheckBoxes) {
  std::set<std::string> boxes;
  for (const CheatLine* r : cheatRows()) EXPECT_TRUE(boxes.insert(std::string(r->box)).second);
  std::set<std::string> expected = {"CheckBox1", "CheckBox2"};
  // 377 minus nine gaps gives 368 Check names, plus the two CheckBox names, for 370 boxes, one per
  // row. The gaps differ from the slot gaps above, so a box number does not predict its slot.
  for (int n : range(1, 377, {167, 215, 231, 232, 233, 235, 236, 237, 363}))
    expected.insert("Check" + std::to_string(n));
  EXPECT_EQ(boxes.size(), 370u);
  EXPECT_EQ(boxes, expected);
  EXPECT_EQ(rowByBox("CheckBox1")->slot, 209);
  EXPECT_EQ(rowByBox("CheckBox2")->slot, 210);
}

TEST(CheatRows, HotkeyLabelsAreNamedByRowNumbersThatRiseButForThree) {
  int last = 0;
  std::vector<int> outOfOrder;
  // `last` advances only on rows not flagged out of order, so the three flagged rows are compared
  // with nothing. The rest must rise strictly past the last unflagged row.
  for (const CheatLine* r : cheatRows()) {
    EXPECT_EQ(r->keyLabel, "Label" + std::to_string(r->row));
    if (r->outOfOrder) {
      outOfOrder.push_back(r->row);
      continue;
    }
    EXPECT_GT(r->row, last) << r->keyLabel;
    last = r->row;
  }
  // The three out-of-order rows are listed in table order, not by number.
  EXPECT_EQ(outOfOrder, (std::vector<int>{427, 431, 325}));
  EXPECT_EQ(rowByKeyLabel("Label325")->slot, 345);
  EXPECT_EQ(rowByKeyLabel("Label427")->slot, 376);
  EXPECT_EQ(rowByKeyLabel("Label431")->slot, 377);
}

TEST(CheatRows, AHundredDistinctToggleTagsOfWhichTwoDoNotClick) {
  std::set<int> tags;
  int clickable = 0;
  for (const CheatLine* r : cheatRows()) {
    // Toggle tag 0 means the row has no toggle, and such a row must not be clickable.
    if (r->toggleTag == 0) {
      EXPECT_FALSE(r->clickable) << r->label;
      continue;
    }
    EXPECT_TRUE(tags.insert(r->toggleTag).second) << r->toggleTag;
    EXPECT_TRUE(r->hasDescription());
    if (r->clickable) ++clickable;
  }
  EXPECT_EQ(tags.size(), 100u);
  // 1000..1109 is 110 numbers; minus ten gaps, that leaves 100 tags. Only 1045 and 1046 fail to
  // click, which gives the 98 counted.
  EXPECT_EQ(tags, range(1000, 1109, {1018, 1019, 1034, 1036, 1037, 1038, 1040, 1054, 1060, 1079}));
  EXPECT_EQ(clickable, 98);
  EXPECT_EQ(rowByToggleTag(1045)->label, "Label175");
  EXPECT_FALSE(rowByToggleTag(1045)->clickable);
  EXPECT_EQ(rowByToggleTag(1046)->label, "Label171");
  EXPECT_FALSE(rowByToggleTag(1046)->clickable);
  EXPECT_EQ(rowByToggleTag(1087)->slot, 277);
  // The transition row of the multiplayer section is painted by the state reading only.
  EXPECT_EQ(rowByDescription("Label433")->toggleTag, 0);
}

TEST(CheatRows, TheTwentyThreeOptionBoxes) {
  std::set<std::string> options;
  // Walks every line, settings included. The set collapses repeated names; uniqueness is checked
  // in EveryComponentNameIsUnique.
  for (const CheatLine& line : cheatLines())
    for (const RowControl& c : line.controls)
      if (c.kind == CtlKind::option) options.insert(std::string(c.name));
  const std::set<std::string> expected = {
      "moneyCheck",   "wetCheck",        "stmouseCheck",   "ncCheck",        "autonullcheck",
      "frtimeCheck",  "moveisCheck",     "showcarhCheck",  "footspCheck",    "frmhCheck",
      "withgunCheck", "killCheck",       "autocolorsCheck", "trainspCheck",  "autospawnCheck",
      "chweathCheck", "onlyknownCheck",  "trtelCheck",     "frlastcarCheck", "frpedCheck",
      "frxcarCheck",  "loadonattachCheck", "attachonidCheck"};
  EXPECT_EQ(options, expected);
}

TEST(CheatRows, TwentySevenRowsWithoutDescription) {
  std::vector<int> spawn, weather, bare;
  for (const CheatLine* r : cheatRows()) {
    if (r->hasDescription()) continue;
    EXPECT_TRUE(r->caption.empty());
    // A row without description has either no controls at all (only slot 193) or a fixed combo at
    // x = 4 as its first control.
    if (r->controls.empty()) {
      bare.push_back(r->slot);
      continue;
    }
    const RowControl& first = r->controls.front();
    EXPECT_EQ(first.kind, CtlKind::combo);
    EXPECT_EQ(first.place, Place::fixed);
    EXPECT_EQ(first.x, 4);
    (first.list == ItemList::vehicles ? spawn : weather).push_back(r->slot);
    // The name's number is the count collected so far, so the nth vehicle row must hold Combo<n>
    // and the nth weather row weathCombo<n>. The spawn slots skip 45.
    if (first.list == ItemList::vehicles)
      EXPECT_EQ(first.name, "Combo" + std::to_string(spawn.size()));
    else
      EXPECT_EQ(first.name, "weathCombo" + std::to_string(weather.size()));
  }
  // 19 spawn rows, 7 weather rows and one bare row make the 27.
  EXPECT_EQ(spawn, (std::vector<int>{34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49,
                                     50, 51, 52, 53}));
  EXPECT_EQ(weather, (std::vector<int>{97, 98, 99, 100, 101, 102, 103}));
  EXPECT_EQ(bare, (std::vector<int>{193}));
}

TEST(CheatRows, IndentedRowsFollowUpTheRowAbove) {
  std::set<int> indented;
  for (const CheatLine* r : cheatRows())
    if (r->indent) indented.insert(r->slot);
  // Compared as a set, so the listed order carries no meaning.
  EXPECT_EQ(indented, (std::set<int>{286, 54, 55, 284, 285, 281, 282, 283, 313, 314}));
}

TEST(CheatRows, TwoRowsWorkOnlyWithTheFirstVersion) {
  std::vector<std::string> rows;
  for (const CheatLine* r : cheatRows())
    if (r->oneZeroOnly)
      rows.push_back(std::string(r->label) + " " + std::string(r->box) + " " +
                     std::string(r->keyLabel));
  // Table order: the first entry is slot 139, as the description lookup below confirms.
  EXPECT_EQ(rows, (std::vector<std::string>{"Label290 Check137 Label2130",
                                            "Label35 Check176 Label2250"}));
}

TEST(CheatRows, EveryComponentNameIsUnique) {
  std::map<std::string, int> seen;
  auto add = [&](std::string_view name) {
    // Empty names are not counted, so parts a line lacks never clash.
    if (!name.empty()) ++seen[std::string(name)];
  };
  for (const CheatLine& line : cheatLines()) {
    add(line.label);
    add(line.keyLabel);
    add(line.box);
    for (const RowControl& c : line.controls) add(c.name);
  }
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

// The rows whose values the cheat list copy shows: slot -> number of values.
TEST(CheatRows, ValueTagsFollowTheRowNumber) {
  const std::map<int, int> valueRows = {
      {14, 1},  {223, 1}, {287, 2}, {204, 1}, {205, 1}, {206, 1}, {207, 1},
      {248, 1}, {249, 1}, {144, 1}, {145, 1}, {308, 1}, {342, 1}, {346, 1},
      {154, 1}, {155, 1}, {181, 1}, {192, 1}, {216, 1}, {340, 1}, {153, 2},
      {189, 1}, {211, 1}, {226, 1}, {227, 1}, {306, 1}};
  std::map<int, int> found;
  for (const CheatLine& line : cheatLines()) {
    for (const RowControl& c : line.controls) {
      if (!c.valuePart) continue;
      // An ASSERT here ends the whole test at the first value part found on a line that is not a
      // row.
      ASSERT_TRUE(line.isRow()) << c.name;
      // `n` counts the value parts met so far on this slot. The first value carries row*10 and the
      // second row*100. For example, row 1172 gives mhealthSpin 11720 and marmorSpin 117200.
      int n = ++found[line.slot];
      EXPECT_EQ(c.tag, line.row * (n == 1 ? 10 : 100)) << c.name;
    }
  }
  EXPECT_EQ(found, valueRows);

  const std::map<std::string, int> tags = {
      {"moneySpin", 11300},   {"mhealthSpin", 11720},  {"Label80", 11720},
      {"marmorSpin", 117200}, {"Label86", 117200},     {"Label36", 21800},
      {"Label46", 60400},     {"Label418", 67200},     {"waSpin", 8960},
      {"SpeedButton22", 3001}, {"SpeedButton24", 3002}, {"SpeedButton23", 3003},
      {"SpeedButton32", 3004}, {"SpeedButton31", 3005},
      // A label before a value, a value of a row the copy leaves out, a setting line's unit.
      {"Label366", 0},        {"rocketSpin", 0},       {"Label117", 0}};
  for (const auto& [name, tag] : tags) {
    const RowControl* c = findRowControl(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->tag, tag) << name;
  }
}

// The language switch gives hints by Tag range (1..499 hotkey labels, 1000..1199 toggles), so
// no control of a line may carry a Tag in those ranges.
TEST(CheatRows, ControlTagsStayOutOfTheHintRanges) {
  for (const CheatLine& line : cheatLines())
    for (const RowControl& c : line.controls) {
      // Both bounds are inclusive, so tag 0 and the 500..999 band stay allowed, as do tags from
      // 1200 up, such as 3001 or 11720.
      EXPECT_FALSE(c.tag >= 1 && c.tag <= 499) << c.name;
      EXPECT_FALSE(c.tag >= 1000 && c.tag <= 1199) << c.name;
    }
}

TEST(CheatRows, SpinEditsStartInsideTheirRange) {
  int spins = 0;
  for (const CheatLine& line : cheatLines())
    for (const RowControl& c : line.controls) {
      if (c.kind != CtlKind::spin) continue;
      ++spins;
      // Each spin must start within min..max and step by at least 1.
      EXPECT_LE(c.min, c.initial) << c.name;
      EXPECT_LE(c.initial, c.max) << c.name;
      EXPECT_GE(c.step, 1) << c.name;
    }
  // Makes sure the loop checked something, so an empty control list cannot pass.
  EXPECT_GT(spins, 0);
  const RowControl* money = findRowControl("moneySpin");
  EXPECT_EQ(money->min, -999999999);
  EXPECT_EQ(money->step, 1000);
  const RowControl* next = findRowControl("NextIDSpin");
  EXPECT_EQ(next->min, 10);
  EXPECT_EQ(next->initial, 10);
  EXPECT_EQ(next->step, 100);
}

TEST(CheatRows, AnchoredControlsFollowALabelOfTheirOwnLine) {
  int anchored = 0;
  for (const CheatLine& line : cheatLines())
    for (const RowControl& c : line.controls) {
      if (c.place != Place::afterWidth && c.place != Place::behind) continue;
      ++anchored;
      bool onLine = line.label == c.anchor;
      // The inner loop includes `c` itself, so any sibling name or the line's own label satisfies
      // the anchor.
      for (const RowControl& other : line.controls) onLine |= other.name == c.anchor;
      EXPECT_TRUE(onLine) << c.name << " after " << c.anchor;
    }
  EXPECT_GT(anchored, 0);
}

TEST(CheatRows, LookupsByTheKeysOfLaterTables) {
  EXPECT_EQ(rowBySlot(5)->label, "Label18");
  EXPECT_EQ(rowBySlot(5)->toggleTag, 1000);
  // The lookups give nullptr for a number in a gap: slot 111, box Check215 and tag 1018 all lie in
  // the gaps checked above.
  EXPECT_EQ(rowBySlot(111), nullptr);
  EXPECT_EQ(rowByBox("Check215"), nullptr);
  EXPECT_EQ(rowByToggleTag(1018), nullptr);
  EXPECT_EQ(rowByDescription("Label290")->slot, 139);
  EXPECT_EQ(lineOfControl("moneyCheck")->slot, 14);
  // lineOfControl also reaches setting lines, not only rows.
  EXPECT_EQ(lineOfControl("frmhCheck")->kind, LineKind::setting);
  EXPECT_EQ(findRowControl("nothing"), nullptr);
  EXPECT_EQ(lineOfControl("nothing"), nullptr);
}

}  // namespace
}  // namespace quarnel
