/*
 * Checks KeyToStr's captions of hotkeys against name tables written out here by hand: every first
 * key with every main key, a list of known values, the language's empty word, and the sizes and
 * uniqueness of the program's own tables. As the expected values show, equal bytes give the main
 * key's name alone, any other pair "first + main", code 255 the empty word, and an unnamed code an
 * empty string. expectedMainNames and kExpectedFirst hold 90 and 10 names, the sizes the last test
 * expects of the program's tables.
 */
#include "main/keynames.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "resources/keynames.h"

namespace quarnel {
namespace {

// The names written out once more by hand, by code, to check the table against.
const std::map<int, std::string> kExpectedFirst = {
    {15, "TAB"},    {29, "LCTRL"}, {42, "LSHIFT"}, {54, "RSHIFT"}, {56, "LALT"},
    {157, "RCTRL"}, {184, "RALT"}, {240, "SHIFT"}, {241, "CTRL"},  {242, "ALT"},
};

// run gives consecutive codes from from onward, so run(203, {"Left"}) and run(205, {"Right"})
// leave 204 unnamed and expected as "".
std::map<int, std::string> expectedMainNames() {
  std::map<int, std::string> m;
  auto run = [&m](int from, std::initializer_list<const char*> names) {
    for (const char* n : names) m[from++] = n;
  };
  run(2, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "BackSpace"});
  run(16, {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "Enter"});
  run(30, {"A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "`"});
  run(43, {"\\", "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/"});
  run(55, {"Num *"});
  run(57, {"Space"});
  run(59, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"});
  run(71, {"Num 7", "Num 8", "Num 9", "Num -", "Num 4", "Num 5", "Num 6", "Num +", "Num 1",
           "Num 2", "Num 3", "Num 0", "Num ."});
  run(87, {"F11", "F12"});
  run(181, {"Num /"});
  run(199, {"Home", "Up", "PgUp"});
  run(203, {"Left"});
  run(205, {"Right"});
  run(207, {"End", "Down", "PgDn", "Insert", "Delete"});
  run(245, {"LMB", "RMB", "MMB"});
  return m;
}

// 255 is the empty word in either position, before the lookup; any other unknown code gives "".
std::string nameOr(const std::map<int, std::string>& names, int code) {
  if (code == 255) return "EMPTY";
  auto it = names.find(code);
  return it == names.end() ? "" : it->second;
}

// Every first key with every main key: the one rule of the captions over both whole tables.
TEST(KeyToStr, NamesEveryCodePairByTheTables) {
  const auto mainNames = expectedMainNames();
  // 65536 pairs; ASSERT stops at the first wrong caption, with both codes in the message.
  for (int first = 0; first < 256; ++first)
    for (int main = 0; main < 256; ++main) {
      const std::string expected = first == main ? nameOr(mainNames, main)
                                                 : nameOr(kExpectedFirst, first) + " + " +
                                                       nameOr(mainNames, main);
      ASSERT_EQ(KeyToStr(makeHotkey(first, main)), expected) << first << "/" << main;
    }
}

TEST(KeyToStr, KnownCaptions) {
  struct Case {
    THotkey key;
    const char* text;
  };
  // 0x0F0F has equal bytes, so only the main name of 15 counts, and TAB is a first key only,
  // giving "". 0x0102 has no first name for 1, giving " + 1".
  const Case cases[] = {
      {0x1D02, "LCTRL + 1"},  {0xF01E, "SHIFT + A"},   {0x9D37, "RCTRL + Num *"},
      {0x3E3E, "F4"},         {0xC9C9, "PgUp"},        {0xC8C8, "Up"},
      {0xF5F5, "LMB"},        {0xFFFF, "EMPTY"},       {0xFF02, "EMPTY + 1"},
      {0x1DFF, "LCTRL + EMPTY"}, {0x0F0F, ""},         {0x0000, ""},
      {0xF0F0, ""},           {0x0102, " + 1"},        {0x2A01, "LSHIFT + "},
      {0x9D4E, "RCTRL + Num +"}, {0x2B2B, "\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyToStr(c.key), c.text) << std::hex << c.key;
}

TEST(KeyToStr, EmptyWordFollowsTheLanguage) {
  // emptyText is shared by every caller; it is saved and restored so later tests see the English
  // word again.
  const std::string saved = emptyText;
  emptyText = "ПУСТО";
  EXPECT_EQ(KeyToStr(0xFFFF), "ПУСТО");
  EXPECT_EQ(KeyToStr(0xFF02), "ПУСТО + 1");
  EXPECT_EQ(KeyToStr(0x1D02), "LCTRL + 1");  // key names stay English
  emptyText = saved;
}

TEST(KeyNameTables, CountsAndUniqueness) {
  EXPECT_EQ(firstKeyNames().size(), 10u);
  EXPECT_EQ(mainKeyNames().size(), 90u);
  for (auto table : {firstKeyNames(), mainKeyNames()}) {
    std::set<int> codes;
    std::set<std::string_view> names;
    for (const KeyName& k : table) {
      EXPECT_TRUE(codes.insert(k.code).second) << int(k.code);
      EXPECT_TRUE(names.insert(k.name).second) << k.name;
      EXPECT_NE(k.code, kcNone);
    }
  }
}

}  // namespace
}  // namespace quarnel
