#include "ui/inifile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "ui/codepage.h"
#include "ui/convert.h"
#include "ui_fixture.h"

namespace ui::test {
namespace {

const std::string kPath = "C:\\Quarnel\\Quarnel_Settings.ini";

class IniFileTest : public UiTest {
 protected:
  void put(const std::string& bytes) { ASSERT_TRUE(plat::files().writeFile(kPath, bytes)); }
  std::string bytes() { return plat::files().readFile(kPath).value_or("<missing>"); }

  IniFile ini{kPath};
};

const char kSample[] =
    "; written by hand\r\n"
    "[Main]\r\n"
    "Language = Russian  \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Mismatch=\"abc'\r\n"
    "Hex=0x1F\r\n"
    "HexUpper=0X10\r\n"
    "Neg=-12\r\n"
    "Bad=12abc\r\n"
    "Empty=\r\n"
    "Bool2=2\r\n"
    "Eq=a=b=c\r\n"
    "NoEquals\r\n"
    "  Indented=yes\r\n"
    "Tab=\tvalue\t\r\n"
    "[main]\r\n"
    "Language=Shadowed\r\n"
    "[Info]\n"  // a line end without CR
    "Width=470";  // and none at the end

struct ReadCase {
  const char* section;
  const char* key;
  const char* fallback;
  const char* text;   // readString
  int number;         // readInteger with the default 7
};

TEST_F(IniFileTest, ReadsFollowTheProfileRules) {
  const ReadCase cases[] = {
      {"Main", "Language", "English", "Russian", 7},
      {"MAIN", "language", "English", "Russian", 7},  // names without regard to case
      {"Main", "Quoted", "", "  spaced  ", 7},        // quotes taken off, inside kept
      {"Main", "Single", "", "x", 7},
      {"Main", "Mismatch", "", "\"abc'", 7},          // unmatched quotes stay
      {"Main", "Hex", "", "0x1F", 31},
      {"Main", "HexUpper", "", "0X10", 16},
      {"Main", "Neg", "", "-12", -12},
      {"Main", "Bad", "", "12abc", 7},                // no integer: the default
      {"Main", "Empty", "def", "", 7},                // present but empty
      {"Main", "Eq", "", "a=b=c", 7},                 // the first '=' separates
      {"Main", "NoEquals", "def", "def", 7},          // a line without '=' holds no key
      {"Main", "Indented", "", "yes", 7},
      {"Main", "Tab", "", "value", 7},
      {"Main", "Missing", "def  ", "def", 7},         // trailing blanks of the default go
      {"Nowhere", "Language", "d", "d", 7},
      {"Info", "Width", "", "470", 470},
  };
  put(kSample);
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ini.readString(c.section, c.key, c.fallback), c.text);
    EXPECT_EQ(ini.readInteger(c.section, c.key, 7), c.number);
  }
  EXPECT_TRUE(ini.readBool("Main", "Bool2", false));
  EXPECT_FALSE(ini.readBool("Main", "Missing", false));
  EXPECT_TRUE(ini.readBool("Main", "Missing", true));
  EXPECT_TRUE(ini.readBool("Main", "Bad", true));  // unparsable: the default
}

TEST_F(IniFileTest, ReadsNoMoreThan2047Characters) {
  put("[Main]\r\nLong=" + std::string(3000, 'a') + "\r\nRu=" + std::string(3000, '\xE0') +
      "\r\n");
  EXPECT_EQ(ini.readString("Main", "Long", "").size(), 2047u);
  sim_->setAnsiCodePage(1251);
  EXPECT_EQ(codePointCount(ini.readString("Main", "Ru", "")), 2047u);
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndTheFirstWriteCreatesIt) {
  EXPECT_EQ(ini.readString("Main", "GTADir", "C:\\Games"), "C:\\Games");
  EXPECT_FALSE(ini.sectionExists("Main"));
  EXPECT_TRUE(ini.readSections().empty());
  ini.writeBool("Main", "C1", true);
  ini.writeBool("Main", "C2", false);
  EXPECT_EQ(bytes(), "<missing>");  // nothing until the object writes the file
  ini.updateFile();
  EXPECT_EQ(bytes(), "[Main]\r\nC1=1\r\nC2=0\r\n");
}

TEST_F(IniFileTest, WritesReplaceInPlaceAppendKeysToTheirSectionAndSectionsToTheFile) {
  put("[Main]\r\nLeft=10\r\n\r\n[Info]\r\nWidth=470\n");
  ini.writeInteger("main", "top", 20);             // new key: end of its section
  ini.writeString("MAIN", "LEFT", "x=y");           // existing key: its own line, its name
  ini.writeString("CustomColors", "5", "ColorF=FFFFFF");  // new section: end of the file
  sim_->takeLog();
  ini.updateFile();
  EXPECT_EQ(sim_->takeLog(), (std::vector<std::string>{"file-write Quarnel_Settings.ini 80"}));
  EXPECT_EQ(bytes(),
            "[Main]\r\nLeft=x=y\r\ntop=20\r\n\r\n[Info]\r\nWidth=470\r\n"
            "[CustomColors]\r\n5=ColorF=FFFFFF\r\n");
  EXPECT_EQ(ini.readString("CustomColors", "5", ""), "ColorF=FFFFFF");
}

TEST_F(IniFileTest, ListsTestsAndDeletesKeysAndSections) {
  put("[Main]\r\nCar1=146\r\nCar2=21\r\n[Empty]\r\n[CustomColors]\r\n5=ColorF=00FF00\r\n"
      "6=ColorG=0000FF\r\n");
  EXPECT_EQ(ini.readSections(), (std::vector<std::string>{"Main", "Empty", "CustomColors"}));
  EXPECT_EQ(ini.readSection("customcolors"), (std::vector<std::string>{"5", "6"}));
  EXPECT_TRUE(ini.sectionExists("MAIN"));
  EXPECT_FALSE(ini.sectionExists("Empty"));  // a section without keys does not count
  EXPECT_TRUE(ini.valueExists("Main", "CAR2"));
  EXPECT_FALSE(ini.valueExists("Main", "Car15"));

  ini.deleteKey("Main", "car1");
  ini.deleteKey("Main", "Car15");  // missing: nothing happens
  ini.eraseSection("customcolors");
  ini.eraseSection("Nowhere");
  ini.updateFile();
  EXPECT_EQ(bytes(), "[Main]\r\nCar2=21\r\n[Empty]\r\n");
  EXPECT_EQ(ini.readInteger("Main", "Car1", 68), 68);
}

TEST_F(IniFileTest, Utf16FileIsReadAndStaysUtf16) {
  put("\xFF\xFE" + utf8ToUtf16le("[Main]\r\nLanguage=Русский\r\nGTADir=C:\\Игры\r\n"));
  EXPECT_EQ(ini.readString("main", "language", ""), "Русский");
  ini.writeString("Main", "GTFDir", "C:\\Игры\\Places");
  ini.updateFile();
  std::string data = bytes();
  ASSERT_EQ(data.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(utf16leToUtf8(data.substr(2)),
            "[Main]\r\nLanguage=Русский\r\nGTADir=C:\\Игры\r\nGTFDir=C:\\Игры\\Places\r\n");
  EXPECT_EQ(ini.readString("Main", "GTFDir", ""), "C:\\Игры\\Places");
}

TEST_F(IniFileTest, AnsiFileUsesTheUsersCodePage) {
  sim_->setAnsiCodePage(1251);
  ini.writeString("Main", "Язык", "Русский");
  ini.updateFile();
  EXPECT_EQ(bytes(), "[Main]\r\n\xDF\xE7\xFB\xEA=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\n");
  EXPECT_EQ(ini.readString("MAIN", "ЯЗЫК", ""), "Русский");  // Cyrillic names fold case too

  sim_->setAnsiCodePage(1252);
  put("[Main]\r\nName=Caf\xE9 \x80\r\n");
  IniFile other(kPath);  // an object reads the file once: this one reads it anew
  EXPECT_EQ(other.readString("Main", "Name", ""), "Café €");
  other.writeString("Main", "Other", "Ж");  // not in the code page
  other.updateFile();
  EXPECT_EQ(bytes(), "[Main]\r\nName=Caf\xE9 \x80\r\nOther=?\r\n");
}

TEST_F(IniFileTest, RefusedWriteRaisesAndLeavesTheFileAsItWas) {
  ini.writeInteger("Main", "Car1", 146);
  ini.updateFile();
  const std::string before = bytes();
  sim_->setReadOnly(kPath, true);
  ini.writeInteger("Main", "Car2", 21);
  ini.eraseSection("Main");
  try {
    ini.updateFile();
    FAIL() << "no error";
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.message(), "Unable to write to C:\\Quarnel\\Quarnel_Settings.ini");
  }
  EXPECT_FALSE(ini.modified());  // attempted once: the object's end does not try again
  EXPECT_EQ(bytes(), before);    // the file whole as it was
  EXPECT_EQ(IniFile(kPath).readInteger("Main", "Car1", 0), 146);
}

// Another program may hold a file open so that it can be written but not read. The object
// then holds the defaults, not the file: it never writes them over the file, neither at
// updateFile nor at its end.
class WriteOnlyFile : public sim::SimFiles {
 public:
  WriteOnlyFile(sim::SimPlatform& sim, const std::string& programDir)
      : SimFiles(sim, programDir), sim_(sim) {
    plat::Platform p = sim.platform();
    p.files = this;
    plat::install(p);
  }
  ~WriteOnlyFile() override { plat::install(sim_.platform()); }
  std::optional<std::string> readFile(const std::string& path) override {
    if (path == kPath) return std::nullopt;
    return SimFiles::readFile(path);
  }

 private:
  sim::SimPlatform& sim_;
};

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  EXPECT_FALSE(ini.unreadable());  // no file: nothing to lose
  put("[Main]\r\nLeft=1\r\n");
  {
    WriteOnlyFile held(*sim_, dir_.string());
    IniFile file(kPath);
    EXPECT_TRUE(file.unreadable());
    EXPECT_EQ(file.readInteger("Main", "Left", 7), 7);
    file.writeInteger("Main", "Top", 2);
    try {
      file.updateFile();
      FAIL() << "no error";
    } catch (const LibraryError& e) {
      EXPECT_EQ(e.message(), "Unable to write to C:\\Quarnel\\Quarnel_Settings.ini");
    }
    IniFile ended(kPath);
    ended.writeInteger("Main", "Top", 3);
  }
  EXPECT_EQ(bytes(), "[Main]\r\nLeft=1\r\n");
  sim_->holdFile(kPath, false);
  EXPECT_TRUE(IniFile(kPath).unreadable());
  sim_->releaseFile(kPath);
  EXPECT_FALSE(IniFile(kPath).unreadable());
}

TEST_F(IniFileTest, DiscardedChangesAreNeverWritten) {
  put("[Main]\r\nLeft=1\r\n");
  {
    IniFile file(kPath);
    file.writeInteger("Main", "Left", 2);
    file.discardChanges();
    EXPECT_FALSE(file.modified());
    EXPECT_EQ(file.readInteger("Main", "Left", 0), 1);  // the file as it is
  }
  EXPECT_EQ(bytes(), "[Main]\r\nLeft=1\r\n");
}

// Whatever a handler writes goes into the file in one write; an object that ends with
// changes not yet written (an error ended its handler) writes them then.
TEST_F(IniFileTest, ChangesGoIntoTheFileInOneWriteAtTheLatestWhenTheObjectEnds) {
  put("[Main]\r\nLeft=1\r\n");
  sim_->takeLog();
  {
    IniFile file(kPath);
    for (int i = 0; i < 600; ++i) file.writeInteger("Main", "K" + std::to_string(i), i);
    file.writeInteger("Main", "Left", 2);
    EXPECT_TRUE(sim_->takeLog().empty());
    EXPECT_EQ(file.readInteger("Main", "K599", 0), 599);  // reads see the changes
  }
  EXPECT_EQ(sim_->takeLog().size(), 1u);
  IniFile after(kPath);
  EXPECT_EQ(after.readInteger("Main", "Left", 0), 2);
  EXPECT_EQ(after.readSection("Main").size(), 601u);
  after.updateFile();  // no changes: nothing written
  EXPECT_TRUE(sim_->takeLog().empty());
}

// A moved object takes its changes along: they go into the file once, from the object that
// holds them, and the one it was moved from writes nothing at its end.
TEST_F(IniFileTest, AMovedObjectWritesItsChangesOnce) {
  put("[Main]\r\nLeft=1\r\n");
  sim_->takeLog();
  {
    IniFile from(kPath);
    from.writeInteger("Main", "Left", 2);
    IniFile to(std::move(from));
    EXPECT_TRUE(to.modified());
    EXPECT_FALSE(from.modified());  // NOLINT(bugprone-use-after-move): the state left behind
  }
  EXPECT_EQ(sim_->takeLog().size(), 1u);
  EXPECT_EQ(IniFile(kPath).readInteger("Main", "Left", 0), 2);
}

// Deleting and erasing keeps the lookups right for what follows.
TEST_F(IniFileTest, LookupsFollowDeletionsAndInsertions) {
  put("[A]\r\nX=1\r\nY=2\r\n\r\n[B]\r\nX=3\r\n[a]\r\nZ=4\r\n");
  ini.deleteKey("A", "x");
  EXPECT_EQ(ini.readString("A", "Y", ""), "2");
  ini.writeString("A", "X", "5");
  EXPECT_EQ(ini.readString("A", "X", ""), "5");
  ini.eraseSection("A");  // the first of the two: the second [a] comes to light
  EXPECT_EQ(ini.readString("A", "Z", ""), "4");
  EXPECT_EQ(ini.readString("B", "X", ""), "3");
  ini.updateFile();
  EXPECT_EQ(bytes(), "[B]\r\nX=3\r\n[a]\r\nZ=4\r\n");
}

TEST_F(IniFileTest, FloatsUseTheUsersDecimalSeparator) {
  sim_->setDecimalSeparator(',');
  ini.writeFloat("Main", "ThrowPower", 575.5);
  ini.writeFloat("Main", "CameraDist", static_cast<float>(0.1));  // a Single widened
  ini.updateFile();
  EXPECT_EQ(bytes(), "[Main]\r\nThrowPower=575,5\r\nCameraDist=0,100000001490116\r\n");
  EXPECT_DOUBLE_EQ(ini.readFloat("Main", "ThrowPower", 1.0), 575.5);
  sim_->setDecimalSeparator('.');
  EXPECT_DOUBLE_EQ(ini.readFloat("Main", "ThrowPower", 575.0), 575.0);  // does not parse here
  ini.writeFloat("Main", "SpeedometerX", 575.5);
  EXPECT_DOUBLE_EQ(ini.readFloat("Main", "SpeedometerX", 0), 575.5);
  EXPECT_DOUBLE_EQ(ini.readFloat("Main", "Missing", 2.0), 2.0);
}

// A Single holds what fits it; a larger value reads like a text that does not parse.
TEST_F(IniFileTest, SingleBeyondItsRangeReadsAsTheDefault) {
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {
      {"1e300", 1.0f},        {"-1e39", 1.0f},    {"3.5e38", 1.0f},
      {"3.4e38", 3.4e38f},    {"-3.4e38", -3.4e38f}, {"1e-50", 0.0f},
      {"575.5", 575.5f},      {"abc", 1.0f},
  };
  for (const Case& c : cases) {
    put(std::string("[Main]\r\nThrowPower=") + c.text + "\r\n");
    EXPECT_EQ(IniFile(kPath).readSingle("Main", "ThrowPower", 1.0f), c.value) << c.text;
  }
}

// Lines the program does not write keep their bytes, whatever a conversion would make of
// them; the odd last byte of a UTF-16 file stays at its end.
TEST_F(IniFileTest, Utf16LinesNotWrittenKeepTheirBytes) {
  const std::string lonely("\x00\xD8", 2);  // a high surrogate without its pair
  const std::string file = "\xFF\xFE" + utf8ToUtf16le("[Main]\r\nName=a") + lonely +
                           utf8ToUtf16le("b\r\n[Other]\r\nX=1") + lonely + "\x7A";
  put(file);
  EXPECT_EQ(ini.readString("Main", "Name", ""), "a\uFFFDb");
  ini.writeString("Main", "Left", "10");
  ini.updateFile();
  EXPECT_EQ(bytes(), "\xFF\xFE" + utf8ToUtf16le("[Main]\r\nName=a") + lonely +
                         utf8ToUtf16le("b\r\nLeft=10\r\n[Other]\r\nX=1") + lonely +
                         utf8ToUtf16le("\r\n") + "\x7A");
  ini.writeString("Main", "Name", "c");  // a line the program writes is its own text
  ini.updateFile();
  const std::string rewritten = "\xFF\xFE" + utf8ToUtf16le("[Main]\r\nName=c\r\n");
  EXPECT_EQ(bytes().substr(0, rewritten.size()), rewritten);
}

TEST_F(IniFileTest, AnsiLinesNotWrittenKeepTheirBytes) {
  put("[Main]\r\nName=\x81\x8D\r\n");  // bytes 1252 has no character for
  ini.writeInteger("Main", "Top", 5);
  ini.updateFile();
  EXPECT_EQ(bytes(), "[Main]\r\nName=\x81\x8D\r\nTop=5\r\n");
}

}  // namespace
}  // namespace ui::test
