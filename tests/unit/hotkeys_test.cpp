/*
 * Tests for the hotkey table kept in the Quarnel_Keys.gtk file: loading, repair, saving, restoring
 * defaults and the panel labels. imageOf turns slots into the file's bytes, two per slot, and the
 * tests write those bytes into the simulated program folder. Each test then calls LoadHotkeys,
 * SaveHotkeys or RestoreDefaultHotkeys and compares the global hotkeys table with defHotkeys, plus
 * the changes each case expects. Failures are arranged through the simulation platform: read-only
 * flags, files held open and a small disk. Each is then checked by the error box it logs and by
 * file bytes left as they were. The tests share the globals hotkeys, keysFile and errorCaption, so
 * each one sets what it depends on.
 */
#include "info/hotkeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "main/keynames.h"
#include "platform/sim/sim_platform.h"
#include "sim_fixture.h"
#include "ui/controls.h"

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using namespace dik;

// Slot 168's default binding, which the load cases use to show a zero slot taking back its default
// before a later slot can keep it.
constexpr THotkey kLAltY = makeHotkey(LMenu, Y);

// The file's bytes for a table given as slot -> word; every other slot 0.
std::string imageOf(const std::map<int, THotkey>& words) {
  // A valid file is exactly 756 bytes, two for each of the 378 slots; any slot not in the map
  // stays zero.
  std::string image(756, '\0');
  for (const auto& [slot, w] : words) {
    // Slot n's word sits at bytes 2(n-1) and 2(n-1)+1, low byte first: slot 1 holding 0xF11E gives
    // bytes 0x1E, 0xF1 at offsets 0 and 1, and slot 378 lands at offsets 754 and 755.
    image[2 * (slot - 1)] = static_cast<char>(w & 0xFF);
    image[2 * (slot - 1) + 1] = static_cast<char>(w >> 8);
  }
  return image;
}

// Builds the exact image a save of `table` should produce, by handing every slot from 1 to
// kHotkeySlots to imageOf.
std::string tableImage(const HotkeyTable& table) {
  std::map<int, THotkey> words;
  for (int slot = 1; slot <= kHotkeySlots; ++slot) words[slot] = table[slot];
  return imageOf(words);
}

class HotkeyFileTest : public ::test::SimTest<> {
 public:
  void SetUp() override {
    SimTest::SetUp();
    // The path the program itself uses; held files and the error box's text name it.
    keysFile = "C:\\Quarnel\\Quarnel_Keys.gtk";
    // A marker no default holds, so any slot the load leaves unwritten shows up in the
    // comparisons.
    hotkeys.fill(0x1234);  // whatever an earlier load left
  }
  // The program folder as the program sees it.
  static std::string dirName() { return "C:\\Quarnel"; }
  // The host path of the same file, through which the tests write and inspect the bytes the
  // program sees.
  fs::path file() const { return dir_ / "Quarnel_Keys.gtk"; }
  void writeFile(const std::string& bytes) {
    std::ofstream(file(), std::ios::binary).write(bytes.data(), bytes.size());
  }
  // Nothing when the file cannot be opened, which the load tests take to mean it was deleted or
  // never written.
  std::optional<std::string> fileBytes() const {
    std::ifstream in(file(), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

};

// The box a failed write shows, as the simulation logs it.
std::string errorBox(const std::string& caption) {
  // The text ends in the platform's log form: caption, message naming keysFile, then the OK
  // answer.
  return "msgbox " + sim::quoted(caption) + " " + sim::quoted("Unable to write to " + keysFile) +
         " -> ok";
}

struct LoadCase {
  const char* what;
  // Empty: no file is written before the load.
  std::optional<std::string> file;           // nothing: no file
  // Applied over defHotkeys, so a case lists only the slots whose value differs from the default.
  std::map<int, THotkey> expectedChanges;    // slots that differ from their defaults
  // Set for files of the wrong size, which the load removes.
  bool fileDeleted = false;
};

std::vector<LoadCase> loadCases() {
  // Repair rules the cases trace: a zero slot takes its default, and a lower slot claims a binding
  // first. For example, slots 5 and 9 both hold F4: slot 5 keeps it, slot 9 becomes unassigned,
  // and so does slot 218, whose default is F4. A stored 0xFFFF stays unassigned and never frees
  // its default for reuse.
  return {
      {"no file", std::nullopt, {}},
      {"756 bytes of zeros", imageOf({}), {}},
      {"755 bytes", std::string(755, '\x05'), {}, true},
      {"757 bytes", std::string(757, '\x05'), {}, true},
      {"empty file", std::string(), {}, true},
      {"little-endian words, first and last slot",
       imageOf({{1, 0xF11E}, {378, 0xF5F5}}), {{1, 0xF11E}, {378, 0xF5F5}}},
      {"a word without key names is kept", imageOf({{7, 0x0102}}), {{7, 0x0102}}},
      {"slots 5 and 9 hold the same binding", imageOf({{5, 0x3E3E}, {9, 0x3E3E}}),
       {{5, 0x3E3E}, {9, kUnassigned}, {218, kUnassigned}}},  // F4 is also slot 218's default
      {"slot 3 holds 0, slot 200 slot 3's default", imageOf({{200, defHotkeys[3]}}),
       {{200, kUnassigned}}},
      {"a lower slot takes a default away", imageOf({{2, defHotkeys[300]}}),
       {{2, defHotkeys[300]}, {300, kUnassigned}}},
      {"slot 168 holds 0, slot 300 its default", imageOf({{300, kLAltY}}),
       {{300, kUnassigned}}},
      {"slot 168 holds its default, slot 300 too", imageOf({{168, kLAltY}, {300, kLAltY}}),
       {{300, kUnassigned}}},
      {"a stored 0xFFFF stays unassigned", imageOf({{10, kUnassigned}, {20, kUnassigned}}),
       {{10, kUnassigned}, {20, kUnassigned}}},
      {"a stored 0xFFFF does not free a default", imageOf({{10, kUnassigned}, {11, defHotkeys[10]}}),
       {{10, kUnassigned}, {11, defHotkeys[10]}}},
  };
}

TEST_F(HotkeyFileTest, LoadRepairsTheTable) {
  for (const LoadCase& c : loadCases()) {
    // Removed first so that no case sees the file of the case before it.
    fs::remove(file());
    if (c.file) writeFile(*c.file);
    LoadHotkeys();

    HotkeyTable expected = defHotkeys;
    for (const auto& [slot, w] : c.expectedChanges) expected[slot] = w;
    // Every slot is compared, so the 0x1234 marker or a previous case's table would show wherever
    // the load skipped a slot.
    for (int slot = 1; slot <= kHotkeySlots; ++slot)
      EXPECT_EQ(hotkeys[slot], expected[slot]) << c.what << ", slot " << slot;

    // The load never writes the file; it deletes one of another size.
    if (!c.file || c.fileDeleted)
      EXPECT_FALSE(fs::exists(file())) << c.what;
    else
      EXPECT_EQ(fileBytes(), c.file) << c.what;
  }
}

TEST_F(HotkeyFileTest, LoadLeavesNoZeroAndNoDuplicate) {
  // Every slot holds one of a handful of words, zeros among them.
  std::map<int, THotkey> words;
  for (int slot = 1; slot <= kHotkeySlots; ++slot)
    words[slot] = static_cast<THotkey>(slot % 7 == 0 ? 0 : 0x1D02 + slot % 5);
  writeFile(imageOf(words));
  LoadHotkeys();
  std::set<THotkey> seen;
  for (int slot = 1; slot <= kHotkeySlots; ++slot) {
    EXPECT_NE(hotkeys[slot], 0) << slot;
    if (hotkeys[slot] != kUnassigned) {
      // Unassigned may repeat, but every other binding appears at most once after the repair.
      EXPECT_TRUE(seen.insert(hotkeys[slot]).second) << slot;
    }
  }
  // Slot 1 gets 0x1D02 + 1 = 0x1D03, the first time that word appears.
  EXPECT_EQ(hotkeys[1], 0x1D03);  // the lowest slot keeps its word
  // Slot 6 gets 0x1D02 + 6 % 5 = 0x1D03 as well, which slot 1 already holds, so it becomes
  // unassigned.
  EXPECT_EQ(hotkeys[6], kUnassigned);
}

// The file is opened without sharing: whatever way another program holds it open, the load
// takes the defaults and neither reads nor deletes it.
TEST_F(HotkeyFileTest, FileHeldOpenByAnotherProgramIsNeitherReadNorDeleted) {
  for (bool shared : {false, true}) {
    // One image of the wrong size, which a free file would lose, and one valid image, which a free
    // file would yield.
    for (const std::string& bytes : {std::string(700, '\x05'), imageOf({{1, 0x3E3E}})}) {
      writeFile(bytes);
      sim_->holdFile(keysFile, shared);
      LoadHotkeys();
      for (int slot = 1; slot <= kHotkeySlots; ++slot)
        ASSERT_EQ(hotkeys[slot], defHotkeys[slot]) << "shared " << shared << ", slot " << slot;
      EXPECT_EQ(fileBytes(), bytes) << "shared " << shared;
      sim_->releaseFile(keysFile);
    }
  }
  // The last image written is the valid one, so its slot 1 binding must now arrive.
  LoadHotkeys();  // released: read as usual
  EXPECT_EQ(hotkeys[1], 0x3E3E);
}

// A folder named like the hotkey file is no file: the defaults apply, and the folder stays.
TEST_F(HotkeyFileTest, FolderInPlaceOfTheFileGivesTheDefaultsAndStays) {
  // Created at the file's own path.
  fs::create_directory(file());
  LoadHotkeys();
  for (int slot = 1; slot <= kHotkeySlots; ++slot) ASSERT_EQ(hotkeys[slot], defHotkeys[slot]);
  EXPECT_TRUE(fs::is_directory(file()));
  sim_->takeLog();
  // The save needs a file there too, so it fails with the error box and leaves the folder.
  EXPECT_FALSE(SaveHotkeys());
  EXPECT_EQ(sim_->takeLog(), std::vector<std::string>{errorBox("Error")});
  EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(HotkeyFileTest, SaveCreatesTheFileAndLoadReadsItBack) {
  LoadHotkeys();
  // Loading with no file creates none.
  EXPECT_FALSE(fs::exists(file()));
  hotkeys[4] = 0xF1F5;
  hotkeys[168] = kUnassigned;
  const HotkeyTable saved = hotkeys;
  sim_->takeLog();
  EXPECT_TRUE(SaveHotkeys());
  // A single write of all 756 bytes.
  EXPECT_EQ(sim_->takeLog(), std::vector<std::string>{"file-write Quarnel_Keys.gtk 756"});
  EXPECT_EQ(fileBytes(), tableImage(saved));
  // Zeroed so the reload has to bring back every slot, including the unassigned slot 168.
  hotkeys.fill(0);
  LoadHotkeys();
  for (int slot = 1; slot <= kHotkeySlots; ++slot) EXPECT_EQ(hotkeys[slot], saved[slot]) << slot;
}

TEST_F(HotkeyFileTest, SaveOverwritesInPlaceWithoutTruncating) {
  std::string longer(800, '\x07');
  writeFile(longer);
  hotkeys = defHotkeys;
  EXPECT_TRUE(SaveHotkeys());
  const std::string bytes = *fileBytes();
  // The save writes the first 756 bytes and does not cut the file to that size.
  ASSERT_EQ(bytes.size(), 800u);
  EXPECT_EQ(bytes.substr(0, 756), tableImage(defHotkeys));
  EXPECT_EQ(bytes.substr(756), std::string(44, '\x07'));
  // 800 bytes is the wrong size for a load.
  LoadHotkeys();  // the next start deletes it
  EXPECT_FALSE(fs::exists(file()));
}

struct SaveFailure {
  const char* what;
  // Prepares a failure on the freshly set up fixture and its platform before the save.
  void (*arrange)(HotkeyFileTest&, sim::SimPlatform&);
};

TEST_F(HotkeyFileTest, FailedSaveShowsAnErrorAndKeepsTheTable) {
  const SaveFailure failures[] = {
      {"read-only file",
       [](HotkeyFileTest& t, sim::SimPlatform& s) {
         t.writeFile(tableImage(defHotkeys));
         s.setReadOnly("Quarnel_Keys.gtk", true);
       }},
      {"read-only folder, no file",
       [](HotkeyFileTest& t, sim::SimPlatform& s) { s.setReadOnly(t.dirName(), true); }},
      {"file held open by another program",
       [](HotkeyFileTest& t, sim::SimPlatform& s) {
         t.writeFile(tableImage(defHotkeys));
         s.holdFile(keysFile, false);
       }},
      {"file held open by another program that shares it",
       [](HotkeyFileTest& t, sim::SimPlatform& s) {
         t.writeFile(tableImage(defHotkeys));
         s.holdFile(keysFile, true);
       }},
      {"full disk, no file",
       [](HotkeyFileTest&, sim::SimPlatform& s) { s.setDiskFree(755); }},
      {"full disk, a shorter file to grow",
       [](HotkeyFileTest& t, sim::SimPlatform& s) {
         t.writeFile(std::string(700, '\x07'));
         // Growing 700 bytes to 756 needs 56 more, one more than is free.
         s.setDiskFree(55);
       }},
  };
  for (const SaveFailure& f : failures) {
    // Restarts the fixture so the previous case's read-only flag, held file or disk limit does not
    // carry over.
    TearDown();
    SetUp();
    f.arrange(*this, *sim_);
    const std::optional<std::string> before = fileBytes();
    hotkeys = defHotkeys;
    hotkeys[12] = 0xF0F6;
    const HotkeyTable changed = hotkeys;
    sim_->takeLog();

    EXPECT_FALSE(SaveHotkeys()) << f.what;
    EXPECT_EQ(sim_->takeLog(),
              std::vector<std::string>{errorBox("Error")})
        << f.what;
    // A failed save changes neither the table in memory nor the bytes on disk.
    EXPECT_EQ(hotkeys, changed) << f.what;
    EXPECT_EQ(fileBytes(), before) << f.what;
  }
}

// Words written in place take no room; only what the file grows by does.
TEST_F(HotkeyFileTest, SaveOnAFullDiskNeedsRoomOnlyForWhatTheFileGrows) {
  writeFile(std::string(800, '\x07'));
  // The 800-byte file already covers all 756 bytes, so no free space is needed.
  sim_->setDiskFree(0);
  hotkeys = defHotkeys;
  EXPECT_TRUE(SaveHotkeys());
  EXPECT_EQ(fileBytes()->substr(0, 756), tableImage(defHotkeys));

  writeFile(std::string(700, '\x07'));
  // Exactly the 56 bytes the 700-byte file grows by.
  sim_->setDiskFree(56);
  EXPECT_TRUE(SaveHotkeys());
  EXPECT_EQ(fileBytes(), tableImage(defHotkeys));
  // The growth used the whole 56 bytes and nothing more.
  EXPECT_EQ(sim_->diskFree(), 0u);
}

TEST_F(HotkeyFileTest, ErrorBoxCaptionFollowsTheLanguage) {
  sim_->setReadOnly(dirName(), true);
  // Saved and put back at the end so later tests see the original caption.
  const std::string saved = errorCaption;
  errorCaption = "Ошибка";
  hotkeys = defHotkeys;
  sim_->takeLog();
  SaveHotkeys();
  EXPECT_EQ(sim_->takeLog(), std::vector<std::string>{errorBox("Ошибка")});
  errorCaption = saved;
}

TEST_F(HotkeyFileTest, DefaultButtonRestoresAndWritesEverySlot) {
  // Slot 236's default is unassigned, so storing a binding there checks that the restore clears it
  // as well.
  writeFile(imageOf({{1, 0x3E3E}, {236, 0x0202}}));
  LoadHotkeys();
  ASSERT_EQ(hotkeys[1], 0x3E3E);
  RestoreDefaultHotkeys();
  EXPECT_EQ(hotkeys, defHotkeys);
  // The restore writes the whole default table out as well.
  EXPECT_EQ(fileBytes(), tableImage(defHotkeys));
}

TEST_F(HotkeyFileTest, DefaultButtonWithUnwritableFileStillRestoresTheTable) {
  writeFile(imageOf({{1, 0x3E3E}}));
  LoadHotkeys();
  sim_->setReadOnly("Quarnel_Keys.gtk", true);
  sim_->takeLog();
  RestoreDefaultHotkeys();
  EXPECT_EQ(hotkeys, defHotkeys);
  // One line in the log: the error box for the failed write, with no second attempt.
  EXPECT_EQ(sim_->takeLog().size(), 1u);  // the error box
  // The file keeps the earlier image even though the table in memory was reset.
  EXPECT_EQ(fileBytes(), imageOf({{1, 0x3E3E}}));
}

// A scroll box with hotkey labels among other labels and controls.
struct PanelFixture {
  // Only labels that are direct children of ScrollBox1 and carry a tag from 1 to 378 are expected
  // to change; every other label here must keep its caption.
  ui::Form form{"infofrm"};
  ui::ScrollBox& box = form.add<ui::ScrollBox>("ScrollBox1");
  ui::Label& first = labelIn(box, "Label1000", 1);
  // Tag 378 is the last slot.
  ui::Label& last = labelIn(box, "Label1379", 378);
  ui::Label& trainer = labelIn(box, "Label1283", 277);
  // Tag 379 is one past the last slot.
  ui::Label& beyond = labelIn(box, "LabelBeyond", 379, "keep");
  ui::Label& untagged = labelIn(box, "Label5", 0, "Weapons");
  ui::Label& toggle = labelIn(box, "Label18", 1000, "Toggle Invulnerability from Bullets");
  ui::Label& kill = labelIn(box, "Label9420", 500, "CTRL + ALT + F5");
  // Tags 500, 1000 and 11720 lie outside the slot range, and their captions must survive.
  ui::Label& value = labelIn(box, "Label80", 11720, "health,");
  ui::Panel& inner = form.add<ui::Panel>("Panel1", &box);
  // Inside the box, but through a panel rather than directly.
  ui::Label& nested = labelIn(inner, "LabelNested", 7, "keep");
  // A valid slot tag, but on a label outside the box.
  ui::Label& outside = labelIn(form, "Label123", 218, "keep");

  ui::Label& labelIn(ui::Control& parent, const char* name, int tag, const char* caption = "") {
    auto& l = form.add<ui::Label>(name, &parent);
    l.setTag(tag);
    l.setCaption(caption);
    return l;
  }
};

TEST_F(HotkeyFileTest, LabelsOfTheScrollBoxShowTheTable) {
  PanelFixture p;
  LoadHotkeys();
  // Unassigned reads as "EMPTY" on its label.
  hotkeys[378] = kUnassigned;
  UpdateKeysLabels(p.box);
  EXPECT_EQ(p.first.caption(), "LCTRL + 1");
  EXPECT_EQ(p.last.caption(), "EMPTY");
  EXPECT_EQ(p.trainer.caption(), "RCTRL + F10");
  for (const ui::Label* l : {&p.beyond, &p.nested, &p.outside}) EXPECT_EQ(l->caption(), "keep");
  EXPECT_EQ(p.untagged.caption(), "Weapons");
  EXPECT_EQ(p.toggle.caption(), "Toggle Invulnerability from Bullets");
  EXPECT_EQ(p.kill.caption(), "CTRL + ALT + F5");
  EXPECT_EQ(p.value.caption(), "health,");
}

// The defaults written out once more as the labels show them.
const char* const kDefaultCaptions[kHotkeySlots] = {
    // 1-10
    "LCTRL + 1", "LCTRL + 2", "LCTRL + 3", "LCTRL + 4", "LCTRL + 5",
    "LCTRL + 6", "LCTRL + 7", "LCTRL + 8", "LCTRL + 9", "LCTRL + 0",
    // 11-20
    "RCTRL + 1", "RCTRL + 2", "RCTRL + 3", "RCTRL + 4", "RCTRL + A",
    "RCTRL + S", "RCTRL + D", "RCTRL + F", "RCTRL + G", "RCTRL + H",
    // 21-30
    "RCTRL + J", "RCTRL + K", "RCTRL + L", "RCTRL + Z", "RCTRL + X",
    "RCTRL + C", "RCTRL + V", "RCTRL + B", "RCTRL + N", "RCTRL + M",
    // 31-40
    "RCTRL + 5", "RCTRL + 6", "RCTRL + 7", "LSHIFT + 2", "LSHIFT + 3",
    "LSHIFT + 4", "LSHIFT + 5", "LSHIFT + 6", "LSHIFT + 7", "LSHIFT + 8",
    // 41-50
    "LSHIFT + 9", "LSHIFT + 0", "RSHIFT + 1", "RSHIFT + 2", "LSHIFT + 1",
    "RSHIFT + 3", "RSHIFT + 4", "RSHIFT + 5", "RSHIFT + 6", "RSHIFT + 7",
    // 51-60
    "RSHIFT + 8", "RSHIFT + 9", "RSHIFT + 0", "RSHIFT + [", "RSHIFT + ]",
    "RSHIFT + Q", "RSHIFT + W", "RSHIFT + E", "RSHIFT + R", "RSHIFT + T",
    // 61-70
    "RSHIFT + Y", "RSHIFT + U", "RSHIFT + I", "RSHIFT + O", "RSHIFT + P",
    "RSHIFT + A", "RSHIFT + S", "RSHIFT + D", "RSHIFT + F", "RSHIFT + G",
    // 71-80
    "RSHIFT + H", "RSHIFT + J", "RSHIFT + K", "RSHIFT + L", "RSHIFT + Z",
    "RSHIFT + X", "LSHIFT + H", "LSHIFT + J", "LSHIFT + Q", "LSHIFT + W",
    // 81-90
    "LSHIFT + E", "LSHIFT + R", "LSHIFT + T", "LSHIFT + Y", "LSHIFT + U",
    "LSHIFT + I", "LSHIFT + O", "LSHIFT + P", "LSHIFT + A", "LSHIFT + S",
    // 91-100
    "LSHIFT + D", "RSHIFT + C", "RSHIFT + V", "RSHIFT + B", "RSHIFT + N",
    "RSHIFT + M", "RCTRL + Q", "RCTRL + W", "RCTRL + E", "RCTRL + R",
    // 101-110
    "RCTRL + T", "RCTRL + Y", "RCTRL + U", "RCTRL + I", "RCTRL + O",
    "RCTRL + P", "LSHIFT + F", "LSHIFT + G", "RCTRL + 8", "RCTRL + 9",
    // 111-120
    "LSHIFT + K", "LSHIFT + L", "LSHIFT + Z", "LSHIFT + X", "LSHIFT + B",
    "LALT + 1", "LALT + 2", "LALT + 3", "LALT + 4", "LALT + 5",
    // 121-130
    "LALT + 6", "LALT + 7", "LALT + 8", "LALT + 9", "LALT + 0",
    "TAB + 1", "TAB + 2", "TAB + 3", "TAB + 4", "TAB + 5",
    // 131-140
    "TAB + 6", "TAB + 7", "TAB + 8", "TAB + 9", "TAB + 0",
    "LSHIFT + C", "LSHIFT + V", "LSHIFT + M", "LSHIFT + N", "TAB + Q",
    // 141-150
    "TAB + W", "TAB + E", "TAB + R", "TAB + ]", "TAB + [",
    "TAB + T", "TAB + Y", "TAB + P", "TAB + G", "LALT + Z",
    // 151-160
    "TAB + H", "LALT + X", "LALT + C", "TAB + J", "TAB + K",
    "TAB + L", "TAB + Z", "TAB + X", "TAB + B", "TAB + N",
    // 161-170
    "TAB + M", "LALT + R", "LALT + T", "RALT + K", "RALT + L",
    "RALT + ]", "RALT + [", "LALT + Y", "RALT + ,", "RALT + .",
    // 171-180
    "LALT + U", "LALT + I", "LALT + O", "LALT + P", "LALT + G",
    "LALT + H", "LALT + J", "LALT + B", "LALT + N", "LALT + M",
    // 181-190
    "LALT + /", "RALT + R", "RALT + T", "RALT + Y", "F7",
    "F8", "F9", "F10", "RALT + S", "RALT + I",
    // 191-200
    "RALT + Num 5", "RALT + Num 0", "RALT + A", "RALT + U", "RALT + D",
    "RALT + G", "RALT + H", "RALT + J", "RALT + Z", "RALT + X",
    // 201-210
    "RALT + C", "RALT + V", "RALT + B", "RALT + N", "RALT + M",
    "RALT + ;", "RALT + '", "Enter", "F11", "F12",
    // 211-220
    "RCTRL + /", "LCTRL + Q", "LCTRL + W", "LCTRL + E", "LCTRL + R",
    "LCTRL + T", "LCTRL + Y", "F4", "LCTRL + U", "LCTRL + I",
    // 221-230
    "LCTRL + O", "LCTRL + P", "LCTRL + A", "LCTRL + S", "LCTRL + D",
    "LCTRL + F", "LCTRL + G", "LCTRL + H", "LCTRL + J", "LCTRL + K",
    // 231-240
    "LCTRL + L", "LCTRL + ;", "LCTRL + '", "LCTRL + Num 4", "LALT + Num 8",
    "EMPTY", "RSHIFT + Num 1", "EMPTY", "EMPTY", "LALT + Num 9",
    // 241-250
    "RSHIFT + Num 2", "RALT + /", "LCTRL + X", "LCTRL + C", "LCTRL + V",
    "LCTRL + B", "LCTRL + N", "LCTRL + M", "LCTRL + ,", "End",
    // 251-260
    "PgUp", "PgDn", "Home", "=", "-",
    "BackSpace", "\\", "Num 7", "Num 8", "Num 9",
    // 261-270
    "Delete", "Insert", "LCTRL + .", "LCTRL + /", "RALT + Num 7",
    "RALT + Num 8", "RCTRL + Num 7", "RCTRL + Num 5", "RCTRL + Num 2", "RCTRL + Num 4",
    // 271-280
    "RCTRL + Num 6", "RCTRL + Num 1", "RCTRL + Num 3", "RCTRL + Num 9", "RCTRL + Num *",
    "RCTRL + Num /", "RCTRL + F10", "RALT + Q", "RALT + W", "RSHIFT + Num 4",
    // 281-290
    "RSHIFT + Num 5", "RSHIFT + Num 6", "RSHIFT + Num 3", "RALT + Num 6", "RALT + Num 4",
    "RALT + Num 3", "RALT + Num 2", "RALT + Num 1", "RALT + O", "RALT + P",
    // 291-300
    "LALT + Num 3", "RCTRL + Num 0", "RALT + Num 9", "LALT + Num 1", "LALT + Num 2",
    "RSHIFT + Num 7", "RSHIFT + Num 8", "LALT + Num 4", "LALT + Num 5", "LCTRL + Num 1",
    // 301-310
    "LCTRL + Num 2", "RCTRL + Num .", "LCTRL + Num 3", "RSHIFT + Num 0", "RSHIFT + Num .",
    "RSHIFT + '", "RSHIFT + ;", "RSHIFT + /", "RSHIFT + .", "LALT + Num 6",
    // 311-320
    "LALT + Num 7", "LCTRL + Num 5", "LCTRL + Num 8", "LCTRL + Num 9", "LALT + Num .",
    "Num .", "LCTRL + Num 6", "RCTRL + '", "RCTRL + ,", "RCTRL + .",
    // 321-330
    "RCTRL + [", "RCTRL + ]", "RCTRL + ;", "RSHIFT + ,", "RSHIFT + \\",
    "RSHIFT + =", "RSHIFT + -", "RCTRL + \\", "RCTRL + =", "RCTRL + -",
    // 331-340
    "TAB + Num 1", "RALT + 1", "RALT + 8", "RALT + 2", "RALT + 3",
    "RALT + 9", "RALT + 0", "RALT + 4", "RALT + 5", "LCTRL + [",
    // 341-350
    "LCTRL + ]", "LSHIFT + [", "LSHIFT + ]", "LSHIFT + ,", "F6",
    "Num /", "RALT + -", "RALT + Num .", "LSHIFT + '", "LSHIFT + .",
    // 351-360
    "LSHIFT + /", "RCTRL + F8", "RCTRL + F9", "LSHIFT + ;", "LCTRL + Num 7",
    "LCTRL + Num 0", "RSHIFT + F6", "RSHIFT + F7", "RSHIFT + F12", "LCTRL + Num .",
    // 361-370
    "TAB + Num 2", "TAB + Num 3", "TAB + Num 4", "RCTRL + F4", "TAB + Num 5",
    "TAB + Num 6", "TAB + Num 7", "TAB + Num 9", "TAB + Num 8", "TAB + Num 0",
    // 371-378
    "TAB + Num .", "TAB + Num *", "TAB + Num /", "TAB + Num -", "TAB + Num +",
    "RCTRL + Num -", "RCTRL + Num +", "RALT + Num -",
};

TEST(DefaultHotkeys, ReadAsTheirCaptions) {
  // Renders each default through KeyToStr, so the key names and the default table are checked
  // together.
  for (int slot = 1; slot <= kHotkeySlots; ++slot)
    EXPECT_EQ(KeyToStr(defHotkeys[slot]), kDefaultCaptions[slot - 1]) << "slot " << slot;
}

TEST(DefaultHotkeys, OnlyThreeUnassignedAndNoOtherDuplicate) {
  std::set<THotkey> seen;
  std::vector<int> unassigned;
  for (int slot = 1; slot <= kHotkeySlots; ++slot) {
    // No default is zero, since the load repairs a zero slot by giving it its default.
    ASSERT_NE(defHotkeys[slot], 0) << slot;
    if (defHotkeys[slot] == kUnassigned)
      unassigned.push_back(slot);
    else
      EXPECT_TRUE(seen.insert(defHotkeys[slot]).second) << slot;
  }
  // The only unassigned defaults are slots 236, 238 and 239, which is why a stored 0xFFFF
  // elsewhere always differs from the default.
  EXPECT_EQ(unassigned, (std::vector<int>{236, 238, 239}));
}

}  // namespace
}  // namespace quarnel
