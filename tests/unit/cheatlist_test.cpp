// The cheat list copy on the started program: the whole list in both languages with the
// default hotkeys (golden files under golden/, rewritten by QUARNEL_UPDATE_SNAPSHOTS=1 and
// read by eye before they are kept), the lines the layout rules fix, the long descriptions
// at the 57/58-character boundary, and an unassigned slot.
#include "info/cheatlist.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "info/definebtn.h"
#include "info/hotkeys.h"
#include "info/info.h"
#include "program_fixture.h"

namespace quarnel {
namespace {

std::vector<std::string> splitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// `n` characters of text: Latin letters, or Cyrillic ones (two bytes each in UTF-8).
std::string textOf(std::size_t n, bool cyrillic) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += cyrillic ? std::string("Ж") : std::string(1, static_cast<char>('a' + i % 26));
  return s;
}

class CheatListTest : public ::test::ProgramTest {
 protected:
  // The Copy button; the clipboard's lines.
  std::vector<std::string> copy() {
    infofrm->SpeedButton5->userClick();
    const std::string& text = sim_->clipboard;
    EXPECT_EQ(infofrm->row(106).memo().text(), text) << "Memo1 holds what the clipboard got";
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "a line end without CR";
    return splitCrLf(text);
  }
};

// --- The whole list ----------------------------------------------------------------------

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(CheatListTest, WholeListInBothLanguagesEqualsItsGoldenFile) {
  for (const char* lang : {"English", "Russian"}) {
    infofrm->ChangeLang(lang);
    const std::vector<std::string> lines = copy();
    EXPECT_EQ(log(),
              std::vector<std::string>{"clipboard " + std::to_string(sim_->clipboard.size())});
    EXPECT_EQ(lines.size(), 402u) << lang;
    std::string actual;
    for (const std::string& line : lines) actual += line + "\n";
    const auto path = std::filesystem::path(QUARNEL_SOURCE_DIR) / "tests/unit/golden" /
                      (std::string("cheatlist_") + lang + ".txt");
    if (std::getenv("QUARNEL_UPDATE_SNAPSHOTS")) {
      std::ofstream(path, std::ios::binary) << actual;
      continue;
    }
    const std::string expected = readFile(path);
    ASSERT_FALSE(expected.empty()) << path << " is missing: run with QUARNEL_UPDATE_SNAPSHOTS=1";
    std::istringstream e(expected);
    std::string line;
    for (std::size_t n = 0; std::getline(e, line); ++n) {
      ASSERT_LT(n, lines.size()) << lang;
      ASSERT_EQ(lines[n], line) << lang << ", line " << n + 1;
    }
    EXPECT_EQ(actual, expected) << lang;
  }
}

// --- The rules, line by line -------------------------------------------------------------

TEST_F(CheatListTest, HeadingsRowsAndGeneratedLinesStandWhereTheLayoutPutsThem) {
  const std::vector<std::string> l = copy();
  ASSERT_EQ(l.size(), 402u);
  EXPECT_EQ(l[0], "\tWeapons, Health, Armor, Money, Police");
  EXPECT_EQ(l[1], "Set of the Weapon #1" + blanks(40) + "LCTRL + 1");
  // Slot 287's two values with their units.
  EXPECT_EQ(l[21], "Add X health, X armor [MP]" + blanks(34) + "RALT + Num 2");
  // An empty line, then the next heading with its tabs.
  EXPECT_EQ(l[27], "");
  EXPECT_EQ(l[28], "\t\t\tStats, Gangs");
  // The spawn rows right after "Tanker Truck"; from #10 on one blank fewer.
  EXPECT_EQ(l[47], "Tanker Truck" + blanks(48) + "LSHIFT + 1");
  EXPECT_EQ(l[48], "Spawn Selected Vehicle #1" + blanks(35) + "LSHIFT + 2");
  EXPECT_EQ(l[57], "Spawn Selected Vehicle #10" + blanks(34) + "RSHIFT + 1");
  EXPECT_EQ(l[66], "Spawn Selected Vehicle #19" + blanks(34) + "RSHIFT + 0");
  // The vehicle colours at line 100, after the stripe colour row, before the hydraulics.
  EXPECT_EQ(l[98].substr(0, 40), "Change Stripe Color on Vehicle [**] [MP]");
  EXPECT_EQ(l[99], "Apply Selected Vehicle Colors" + blanks(31) + "RALT + A");
  EXPECT_EQ(l[100].substr(0, 35), "Install/Remove Hydraulics [**] [MP]");
  // The weather rows open their section.
  EXPECT_EQ(l[250], "\t\t\tWeather, Clock");
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(l[250 + n].substr(0, 20), "Selected Weather #" + std::to_string(n) + " ");
  // The kill row's fixed combination.
  EXPECT_EQ(l[400], "Kill GTA: SA Process" + blanks(40) + "CTRL + ALT + F5");
  // The five rows left out.
  for (const char* left : {"Previous File", "Save Offsets", "Load Offsets", "Sweet"})
    for (const std::string& line : l) EXPECT_EQ(line.find(left), std::string::npos) << line;
}

// A description of 57 characters stays on its line; from 58 on its first 58 characters take
// the line with two blanks before the hotkey, and the rest goes on the next with the values.
TEST_F(CheatListTest, LongDescriptionsGoOnOnASecondLineFrom58Characters) {
  struct Case {
    int slot;
    std::size_t chars;
    bool cyrillic;
    std::string key, parts;
  };
  const Case cases[] = {
      {4, 57, false, "LCTRL + 4", ""},
      {4, 58, false, "LCTRL + 4", ""},
      {4, 59, false, "LCTRL + 4", ""},
      {14, 57, false, "RCTRL + 4", " X"},
      {14, 58, false, "RCTRL + 4", " X"},
      {287, 58, false, "RALT + Num 2", " X health, X armor [MP]"},
      {4, 57, true, "LCTRL + 4", ""},
      {4, 58, true, "LCTRL + 4", ""},
      {14, 60, true, "RCTRL + 4", " X"},
  };
  for (const Case& c : cases) {
    ui::Label& desc = *infofrm->row(c.slot).label;
    const std::string saved = desc.caption();
    const std::string text = textOf(c.chars, c.cyrillic);
    desc.setCaption(text);
    const std::vector<std::string> l = copy();
    desc.setCaption(saved);
    const std::string what = std::to_string(c.slot) + "/" + std::to_string(c.chars);
    const auto at = std::find_if(l.begin(), l.end(), [&](const std::string& line) {
      return line.rfind(text.substr(0, c.cyrillic ? 2 * 57 : 57), 0) == 0;
    });
    ASSERT_NE(at, l.end()) << what;
    EXPECT_EQ(l.size(), c.chars < 58 ? 402u : 403u) << what;
    if (c.chars < 58) {
      // Padded to 60 characters with the values, however many bytes a letter takes.
      const std::string left = text + c.parts;
      const std::size_t width = c.chars + c.parts.size();
      EXPECT_EQ(*at, left + blanks(width < 60 ? 60 - width : 0) + c.key) << what;
      continue;
    }
    const std::size_t cut = c.cyrillic ? 2 * 58 : 58;
    EXPECT_EQ(*at, text.substr(0, cut) + "  " + c.key) << what;
    EXPECT_EQ(*(at + 1), text.substr(cut) + c.parts) << what;
  }
}

TEST_F(CheatListTest, UnassignedSlotShowsTheEmptyWordOfTheLanguage) {
  hotkeys[1] = kUnassigned;
  hotkeys[209] = kUnassigned;
  UpdateAllKeysLabels();
  std::vector<std::string> l = copy();
  EXPECT_EQ(l[1], "Set of the Weapon #1" + blanks(40) + "EMPTY");
  EXPECT_EQ(l[399], "Take Screenshot" + blanks(45) + "EMPTY");
  infofrm->ChangeLang("Russian");
  l = copy();
  EXPECT_EQ(l[1].substr(l[1].size() - 10), "ПУСТО");
}

}  // namespace
}  // namespace quarnel
