// The headless runner: a second copy of the program, and hostile scenario lines (every line
// either runs or ends the scenario with "line N: ...", and none crashes the runner or touches
// a file outside its folder).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/gameaddrs.h"
#include "game/gamecode.h"
#include "main/units.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "runner/cli.h"
#include "runner/runner.h"
#include "runner/vars.h"

namespace {

namespace fs = std::filesystem;

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box_ = fs::temp_directory_path() / ("quarnel-runner-" + std::to_string(std::random_device{}()));
  }
  void TearDown() override {
    plat::install({});
    std::error_code ec;
    fs::remove_all(box_, ec);
  }

  // Runs `line` after the program's start; the error it ends with, or "" when it ran.
  // `arrange` prepares the folder first.
  std::string run(const std::string& line,
                  const std::function<void(const fs::path&)>& arrange = nullptr) {
    fs::remove_all(box_);
    fs::create_directories(box_ / "Quarnel");
    if (arrange) arrange(box_ / "Quarnel");
    std::string error;
    out_.str("");
    try {
      runner::Runner r((box_ / "Quarnel").string(), out_);
      r.run(runner::parseScenario("game start 1.0\nstart\n" + line + "\n"));
    } catch (const runner::ScenarioError& e) {
      error = e.what();
    }
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(box_)) beside.push_back(entry.path().string());
    EXPECT_EQ(beside.size(), 1u) << line << ": a file outside the folder";
    return error;
  }
  // The scenario ended at the last of `lines`.
  void expectEndsAtTheLine(const std::string& lines, const std::string& error) {
    const auto last = 3 + std::count(lines.begin(), lines.end(), '\n');
    EXPECT_EQ(error.rfind("line " + std::to_string(last) + ": ", 0), 0u) << lines << " -> " << error;
  }

  fs::path box_;
  std::ostringstream out_;
};

// The second copy runs the program's start in a process of its own: it finds the mutex and
// ends at once without a window, and the first copy goes on untouched.
TEST_F(RunnerTest, SecondCopyEndsAtOnceAndLeavesTheFirstAlone) {
  EXPECT_EQ(run("second-instance\nsecond-instance startgta\nget mainfrm.TrayIcon\nstop"), "");
  // The first copy's start looks for a running recruit cheat, its end restores the game: the
  // game's own weapon set (through a handle of its own) and the rest.
  const quarnel::GameAddrs v10 = quarnel::addrsForVersion(false);
  std::string weaponSet = "open 1234 0x1F0FFF\n";
  const std::string models[] = {"4B 01", "50 01", "58 01", "5A 01", "5D 01",
                                "60 01", "63 01", "65 01", "67 01", "6D 01"};
  const std::string ids[] = {"01", "05", "12", "16", "19", "1C", "1E", "21", "23", "29"};
  for (std::size_t i = 0; i < 10; ++i) {
    weaponSet += "write " + sim::hex8(v10.at(quarnel::fixed::wpModelSites[i])) + " " +
                 models[i] + " 00 00\n";
    weaponSet += "write " + sim::hex8(v10.at(quarnel::fixed::wpItemSites[i])) + " " + ids[i] + "\n";
  }
  weaponSet += "close 1234\n";
  EXPECT_EQ(out_.str(),
            "open 1234 0x1F0FFF\n"
            "close 1234\n"
            "second-instance exit 0 windows 0\n"
            "second-instance exit 0 windows 0\n"
            "get mainfrm.TrayIcon hint=\"Quarnel\" visible=0\n"
            "file-write Quarnel_Settings.ini 9228\n"
            "open 1234 0x1F0FFF\n" +
                weaponSet +
                "write 0x013800FC 00 00 00 00\n"
            "write 0x00C81318 FF FF\n"
            "close 1234\n"
            "file-write Quarnel_Settings.ini 9279\n"
            "exit 0\n");
  EXPECT_EQ(run("stop\nsecond-instance"), "line 4: no first instance runs");
}

// Every file of a folder and what it holds, by its path inside the folder.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), folder).generic_string()] = bytes.str();
  }
  return files;
}

// A program started again within one run is a fresh program, as one the player starts
// again: three starts in one run print and leave what three runs one after the other do.
TEST_F(RunnerTest, EveryStartWithinARunIsAFreshProgram) {
  const std::string session =
      "start\n"
      "answer ok 0x906110\n"
      "click infofrm.healthShape\n"
      "stop\n";
  const fs::path once = box_ / "once", apart = box_ / "apart";
  fs::create_directories(once);
  fs::create_directories(apart);
  std::ostringstream onceOut, apartOut;
  {
    runner::Runner r(once.string(), onceOut);
    r.run(runner::parseScenario(session + session + session));
  }
  for (int i = 0; i < 3; ++i) {
    runner::Runner r(apart.string(), apartOut);
    r.run(runner::parseScenario(session));
  }
  const auto files = filesIn(apart);
  ASSERT_TRUE(files.count("Quarnel_Settings.ini"));
  EXPECT_NE(files.at("Quarnel_Settings.ini").find("[CustomColors]"), std::string::npos);
  EXPECT_EQ(filesIn(once), files);
  EXPECT_EQ(onceOut.str(), apartOut.str());
}

// What a program posted ends with it: the first program's notice of a game of the other
// version, never shown, is not the second program's, which a sound game of its chosen
// version meets. The same first program left running does show it.
TEST_F(RunnerTest, AStoppedProgramTakesWhatItPostedWithIt) {
  const std::string notice = "is not the version chosen in the trainer";
  const auto run = [this](const std::string& scenario) {
    fs::remove_all(box_);
    fs::create_directories(box_);
    quarnel::resetAllUnits();  // each run a process of its own
    std::ostringstream out;
    runner::Runner r(box_.string(), out);
    r.run(runner::parseScenario(scenario));
    return out.str();
  };
  const std::string first = "game start 1.01\nstart\n";
  EXPECT_NE(run(first + "wait 50\n").find(notice), std::string::npos);
  EXPECT_EQ(run(first + "stop\ngame stop\ngame start 1.0\nstart\nwait 50\n").find(notice),
            std::string::npos);
}

TEST_F(RunnerTest, OutOfRangeLinesEndWithAnErrorAtTheirLine) {
  const std::string lines[] = {
      "call GetKS2 65535",
      "call getbyte 40000 0",
      "call GetKS2 0",
      "call GetKS 256",
      "call KeyToStr 0x10000",
      "peek 0x00B7CE50 bytes 0xFFFFFFFFFFFF",
      "peek 0x00B7CE50 bytes 0",
      "peek 0xFFFFFFFF u32",
      "poke 0x100000000 u8 1",
      "poke 0x00B7CE50 u8 256",
      "poke 0x00B7CE50 i32 0x100000000",
      "mouse move 2147483648 0",
      "mouse move 0 -2147483649",
      "mouse move 2147483647 0\nmouse move 1 0",  // the sum before the next read
      "mouse down 8",
      "wait -1",
      "wait 0xFFFFFFFFFFFF",
      "screen 0 768",
      "screen 1024 100000",
      "set-var lastKey 256",
      "disk-full -1",
      "start",
      "clipboard-text 1",                                // nothing on the clipboard yet
      "click infofrm.SpeedButton5\nclipboard-text 403",  // past the last line
      "click infofrm.SpeedButton5\nclipboard-text 3 2",
      "click infofrm.SpeedButton5\nclipboard-text 0",
      "timer mainfrm.Timer5 maybe",
      "timer mainfrm.verlbl off",
      "timer mainfrm off",
      "set-var coordsDraw \"8F C2\"",  // a text-draw record is 68 bytes
      "set-var coordsDraw \"" + std::string(67 * 3, ' ') + "\"",
      "set-var coordsDraw \"" + std::string(68, 'G') + "\"",
      "set trainfrm.Tree 256",  // 16 train types with 15 cars each: nodes 0 to 255
      "set trainfrm.Tree -1",
      "set trainfrm.Tree 3 ctrl",
      "game unread 0x466B00 0",
      "game unread 0x466B00 -1",
      "game unread 0xFFFFFFFF 2",
      "game unread 0x100000000 1",
      "game readable 0 0x100000001",
      "game readable 0x466B00",
      "game readable every",
      "game readable \"all\"",
  };
  for (const std::string& line : lines) {
    std::string error = run(line);
    if (line.find('\n') != std::string::npos)
      EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << line << " -> " << error;
    else
      expectEndsAtTheLine(line, error);
  }
}

TEST_F(RunnerTest, ATextDrawRecordAndATextListComeBackAsTheyWereSet) {
  std::string record;
  for (int i = 0; i < 68; ++i) record += (i ? " " : "") + std::string(i % 2 ? "A5" : "3C");
  EXPECT_EQ(run("set-var coordsDraw \"" + record + "\"\nvar coordsDraw\n"
                "set-var customColors \"ColorA=1  ColorB=2\"\nvar customColors"),
            "");
  EXPECT_NE(out_.str().find("var coordsDraw " + record + "\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("var customColors \"ColorA=1\" \"ColorB=2\"\n"), std::string::npos);
}

TEST_F(RunnerTest, PathsThatLeadOutOfTheFolderAreRefused) {
  const char* const lines[] = {
      "file ..\\..\\outside.txt \"x\"",
      "file ../../outside.txt \"x\"",
      "file C:\\..\\..\\outside.txt \"x\"",
      "dir ..\\..\\outside",
      "dump-file ..\\..\\..\\etc\\passwd",
      "readonly C:\\..\\..\\outside",
      "lock ..\\..\\outside.txt",
      "unlock /../x",
  };
  for (const char* line : lines) {
    std::string error = run(line);
    expectEndsAtTheLine(line, error);
    EXPECT_NE(error.find("leads out of the folder"), std::string::npos) << error;
  }
  // Inside the drive ".." is the Windows one: C:\Quarnel\..\x is C:\x.
  EXPECT_EQ(run("file ..\\x.txt \"x\"\ndump-file C:\\x.txt"), "");
}

// A link inside the folder that leads out of it, dangling or not, takes neither the
// scenario's lines nor the program's own writes (at their temporary names too) outside.
TEST_F(RunnerTest, LinksOutOfTheFolderLeadNothingOut) {
  const fs::path secret = box_.string() + "-secret";
  std::ofstream(secret) << "secret";
  struct Case {
    const char* lines;
    const char* link;
    fs::path target;
    bool refused;  // the scenario ends at its line
  };
  const Case cases[] = {
      {"file a.txt \"x\"", "a.txt", box_ / "outside.txt", true},
      {"file sub\\a.txt \"x\"", "sub", box_ / "outside", true},
      {"dir sub\\x", "sub", box_ / "outside", true},
      {"dump-file a.txt", "a.txt", secret, true},
      {"lock a.txt", "a.txt", secret, true},
      {"readonly a.txt", "a.txt", secret, true},
      {"call SaveLoadCoords 1 0", "Quarnel_Coords.gtf.tmp~", box_ / "coords", false},
      {"call SaveLoadCoords 1 0", "Quarnel_Coords.gtf", box_ / "coords", false},
      {"stop", "Quarnel_Settings.ini.tmp~", box_ / "settings", false},
      {"stop", "Quarnel_Settings.ini", secret, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lines) + " through " + c.link);
    const std::string error =
        run(c.lines, [&c](const fs::path& folder) { fs::create_symlink(c.target, folder / c.link); });
    if (c.refused) {
      expectEndsAtTheLine(c.lines, error);
      EXPECT_NE(error.find("leads out of the folder"), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
    std::ifstream in(secret);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
  }
  fs::remove(secret);
}

// The commands of the documentation's table of scenario lines: the first word of every form
// in its first column.
std::set<std::string> documentedCommands() {
  std::ifstream in(std::string(QUARNEL_SOURCE_DIR) + "/docs/scenarios.md");
  std::set<std::string> names;
  bool inSection = false;
  for (std::string row; std::getline(in, row);) {
    if (row.rfind("## ", 0) == 0) inSection = row == "## Scenario lines";
    if (!inSection || row.rfind("| `", 0) != 0) continue;
    std::size_t end = 2;  // the first cell ends at the first "|" that is not escaped
    while ((end = row.find('|', end)) != std::string::npos && row[end - 1] == '\\') ++end;
    const std::string cell = row.substr(0, end);
    for (std::size_t at = cell.find('`'); at != std::string::npos;) {
      const std::size_t close = cell.find('`', at + 1);
      const std::string form = cell.substr(at + 1, close - at - 1);
      names.insert(form.substr(0, form.find(' ')));
      at = cell.find('`', close + 1);
    }
  }
  return names;
}

TEST_F(RunnerTest, EveryCommandIsDocumentedAndEveryDocumentedOneExists) {
  std::set<std::string> table;
  for (const runner::Runner::Command& c : runner::Runner::commands()) {
    EXPECT_TRUE(table.insert(std::string(c.name)).second) << "twice in the table: " << c.name;
    EXPECT_TRUE(c.usage == c.name || c.usage.starts_with(std::string(c.name) + " ")) << c.usage;
    EXPECT_TRUE(c.handler != nullptr) << c.name;
  }
  const std::set<std::string> documented = documentedCommands();
  EXPECT_GT(documented.size(), 30u);  // the table was found
  EXPECT_EQ(table, documented);
  // A line that lacks what its command needs shows the command's forms.
  EXPECT_EQ(run("file-time a.txt"), "line 3: usage: file-time PATH \"dd.mm.yyyy hh:nn:ss\"");
  EXPECT_EQ(run("rename a.txt b.txt"), "line 3: unknown command rename");
}

// Another program deletes a file or an empty folder; what it cannot delete ends the scenario.
TEST_F(RunnerTest, DeleteRemovesWhatAnotherProgramCanDelete) {
  struct Case {
    const char* lines;
    bool deletes;
  };
  const Case cases[] = {
      {"file a.txt \"x\"\ndelete a.txt", true},
      {"file C:\\Games\\a.txt \"x\"\ndelete ..\\Games\\a.txt", true},
      {"dir Places\ndelete Places", true},
      {"dir Places\\Beach\ndelete Places", false},  // not empty
      {"file a.txt \"x\"\nlock a.txt shared\ndelete a.txt", false},
      {"file a.txt \"x\"\nlock a.txt\nunlock a.txt\ndelete a.txt", true},
      {"file a.txt \"x\"\nreadonly a.txt\ndelete a.txt", false},
      {"delete a.txt", false},  // missing
      {"delete C:\\Quarnel", false},
      {"delete ..\\..\\x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::string error = run(c.lines);
    const fs::path folder = box_ / "Quarnel";
    if (c.deletes) {
      EXPECT_EQ(error, "");
      EXPECT_FALSE(fs::exists(folder / "a.txt"));
      EXPECT_FALSE(fs::exists(folder / "Places"));
      EXPECT_FALSE(fs::exists(folder / ".drive" / "Games" / "a.txt"));
    } else {
      expectEndsAtTheLine(c.lines, error);
    }
    EXPECT_TRUE(fs::is_directory(folder));
  }
}

// "dd.mm.yyyy hh:nn:ss": a real date and time of 1980 to 2107, two digits a field (four for
// the year), nothing before or after.
TEST(ScenarioDateTime, TakesRealDatesOnly) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"29.02.2024 23:59:59", true},   {"29.02.2000 00:00:00", true},
      {"01.01.1980 00:00:00", true},   {"31.12.2107 23:59:59", true},
      {"31.01.2023 12:00:00", true},   {"30.04.2023 12:00:00", true},
      {"29.02.2023 12:00:00", false},  {"29.02.2100 12:00:00", false},  // no leap years
      {"31.04.2023 12:00:00", false},  {"32.01.2023 12:00:00", false},
      {"00.01.2023 12:00:00", false},  {"01.00.2023 12:00:00", false},
      {"01.13.2023 12:00:00", false},  {"31.12.1979 23:59:59", false},
      {"01.01.2108 00:00:00", false},  {"01.01.2023 24:00:00", false},
      {"01.01.2023 23:60:00", false},  {"01.01.2023 23:00:60", false},
      {"1.01.2023 12:00:00", false},   {"01.01.2023 12:00", false},
      {"01.01.2023 12:00:00 ", false}, {"01/01/2023 12:00:00", false},
      {"01.01.2023T12:00:00", false},  {"01.01.2023 12-00-00", false},
      {"+1.01.2023 12:00:00", false},  {"", false},
  };
  for (const Case& c : cases) {
    const auto t = runner::parseDateTime(c.text);
    EXPECT_EQ(t.has_value(), c.valid) << c.text;
  }
  const auto t = runner::parseDateTime("09.02.2024 03:04:05");
  ASSERT_TRUE(t);
  EXPECT_EQ((std::vector<int>{t->day, t->month, t->year, t->hour, t->minute, t->second}),
            (std::vector<int>{9, 2, 2024, 3, 4, 5}));
}

// The last-write time another program sets is the one the program's file interface reads;
// a file put by the scenario bears the clock's time.
TEST_F(RunnerTest, FileTimeSetsTheTimeTheProgramReads) {
  auto hostTime = [this](const char* name) {
    struct stat st {};
    if (::stat((box_ / "Quarnel" / name).c_str(), &st) != 0) return std::string("<none>");
    std::tm tm{};
    gmtime_r(&st.st_mtim.tv_sec, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &tm);
    return std::string(buf);
  };
  EXPECT_EQ(run("file a.rep \"x\"\nwait 61000\nfile b.rep \"y\"\n"
                "file-time a.rep \"29.02.2024 23:59:59\""),
            "");
  EXPECT_EQ(hostTime("a.rep"), "29.02.2024 23:59:59");
  EXPECT_EQ(hostTime("b.rep"), "14.12.2026 12:01:01");

  sim::SimPlatform sim((box_ / "Quarnel").string());
  const auto read = sim.fileTime("C:\\Quarnel\\a.rep");
  ASSERT_TRUE(read);
  EXPECT_EQ((std::vector<int>{read->day, read->month, read->year, read->hour, read->minute,
                              read->second}),
            (std::vector<int>{29, 2, 2024, 23, 59, 59}));

  const char* const refused[] = {
      "file-time a.rep \"29.02.2024 23:59:59\"",  // no such file
      "dir Places\nfile-time Places \"29.02.2024 23:59:59\"",
      "file a.rep \"x\"\nfile-time a.rep \"29.02.2023 23:59:59\"",
      "file a.rep \"x\"\nfile-time a.rep 29.02.2024",
      "file-time ..\\..\\a.rep \"29.02.2024 23:59:59\"",
  };
  for (const char* lines : refused) expectEndsAtTheLine(lines, run(lines));
}

// A write of the program into memory the game has not mapped (through a matrix pointer into
// memory nobody mapped) shows as write-failed; the writes that reach the game show as writes.
TEST_F(RunnerTest, AWriteIntoUnmappedMemoryShowsAsFailed) {
  EXPECT_EQ(run("timer mainfrm.Timer5 off\npoke 0x01380014 u32 0x7F000000\n"
                "call WriteCoord \"1\" \"2\" \"3\" \"4\" 0 0"),
            "");
  const std::string out = out_.str();
  EXPECT_NE(out.find("write-failed 0x7F000030 12\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("write 0x"), std::string::npos) << "the teleport stops there: " << out;
  // With the ped in place the same call fails nowhere, and writes the rest.
  EXPECT_EQ(run("timer mainfrm.Timer5 off\ncall WriteCoord \"1\" \"2\" \"3\" \"4\" 0 0"), "");
  EXPECT_EQ(out_.str().find("write-failed"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("write 0x00B6F258 7E FF D1 BF\n"), std::string::npos) << out_.str();
}

// Bytes of the game another process cannot reach (game unread): the program's reads, writes
// and protection changes that overlap them fail (a write shows as write-failed), the
// scenario's own peek and poke reach them; game readable takes a part of them back, and
// readable all the rest. The money of "Add $": its first field readable, its second not.
TEST_F(RunnerTest, UnreadBytesFailWhatOverlapsThemTillTheyReadAgain) {
  const std::string press =
      "key down 0x9D\nkey down 0x05\nwait 15\nkey up 0x05\nkey up 0x9D\nwait 15\n";
  EXPECT_EQ(run("timer mainfrm.Timer5 off\nset infofrm.Check14 1\nset infofrm.moneySpin \"5000\"\n"
                "game unread 0x00B7CE50 8\ngame readable 0x00B7CE50 4\n"
                "poke 0x00B7CE54 u32 300\npeek 0x00B7CE54 u32\n" +
                press + "time\ngame readable all\n" + press),
            "");
  const std::string out = out_.str();
  const std::size_t cut = out.find("time ");
  ASSERT_NE(cut, std::string::npos);
  const std::string unread = out.substr(0, cut), readable = out.substr(cut);
  EXPECT_NE(unread.find("peek 0x00B7CE54 u32 300\n"), std::string::npos) << unread;
  EXPECT_NE(unread.find("write 0x00B7CE50 82 14 00 00\nwrite-failed 0x00B7CE54 4\n"),
            std::string::npos)
      << unread;
  EXPECT_NE(readable.find("write 0x00B7CE50 0A 28 00 00\nwrite 0x00B7CE54 0A 28 00 00\n"),
            std::string::npos)
      << readable;
  EXPECT_EQ(run("game stop\ngame unread 0x466B00 1"), "line 4: no game is running");
  EXPECT_EQ(run("game unread 0x466B00"), "line 3: usage: " +
                                             std::string(runner::Runner::commands()[6].usage));
}

// The game's code unreadable from an address on (game unread), as the player meets it: a
// sound game of either version, the trainer set to it, the continuous effects on, whose code
// reads only at its first few code sites for a while, then in full (game readable all).
// "Add $" pressed while it reads in part goes in only where the sites read tell the version
// (twenty of them, once they stayed unread for two seconds); once the code reads it always
// goes in, the player is never told of another version or of neither, and the exit's restore
// goes in. The same for code that loads in steps 2.5 s apart.
TEST_F(RunnerTest, AGameWhoseCodeReadsLateIsLetInOnceItReads) {
  const std::string press = "key down 0x9D\nkey down 0x05\nwait 15\nkey up 0x05\nkey up 0x9D\n"
                            "wait 15\n";
  // The parts of the output between the lines of `time`.
  const auto parts = [](const std::string& out) {
    std::vector<std::string> split{""};
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("time "))
        split.emplace_back();
      else
        split.back() += line + "\n";
    return split;
  };
  for (const bool v101 : {false, true}) {
    const quarnel::GameAddrs set = quarnel::addrsForVersion(v101);
    const std::string money = "write " + sim::hex8(set.at(quarnel::fixed::moneyAddr)) + " ";
    std::set<quarnel::Addr> sites;
    for (const quarnel::GameCode& site : quarnel::gameCodeSites()) {
      const quarnel::Addr at = set.at(site.at);
      if (at >= set.at(quarnel::fixed::codeSectionStart) &&
          at < set.at(quarnel::fixed::codeSectionEnd))
        sites.insert(at);
    }
    const std::vector<quarnel::Addr> own(sites.begin(), sites.end());
    const std::string game = v101 ? "click mainfrm.N1011\ngame start 1.01\n" : "game start 1.0\n";
    const std::string money5000 = "set infofrm.Check14 1\nset infofrm.moneySpin \"5000\"\n";
    const auto unreadFrom = [&](quarnel::Addr from) {
      return "game readable all\ngame unread " + std::to_string(from) + " " +
             std::to_string(set.at(quarnel::fixed::codeSectionEnd) - from) + "\n";
    };
    for (const std::size_t readable : {0, 1, 4, 7, 20}) {
      for (const int ms : {500, 1900, 2100, 10000}) {
        SCOPED_TRACE(std::string(v101 ? "1.01" : "1.0") + " read at " + std::to_string(readable) +
                     " sites for " + std::to_string(ms) + " ms");
        ASSERT_EQ(run(game + unreadFrom(own[readable]) + money5000 + "time\n" + press + "wait " +
                      std::to_string(ms) + "\ntime\n" + press + "game readable all\ntime\n" +
                      press + "time\nstop"),
                  "");
        const std::vector<std::string> part = parts(out_.str());
        ASSERT_EQ(part.size(), 5U);
        EXPECT_EQ(part[1].find(money), std::string::npos) << part[1];
        EXPECT_EQ(part[2].find(money) != std::string::npos, readable >= 8 && ms >= 2000) << part[2];
        EXPECT_NE(part[3].find(money), std::string::npos) << part[3];
        EXPECT_NE(part[4].find("write "), std::string::npos) << "the exit's restore: " << part[4];
        EXPECT_EQ(out_.str().find("msgbox"), std::string::npos) << out_.str();
      }
    }
    SCOPED_TRACE(std::string(v101 ? "1.01" : "1.0") + " loading in steps 2.5 s apart");
    std::string steps = game + money5000;
    for (const std::size_t readable : {1, 4, 7, 20, 40})
      steps += unreadFrom(own[readable]) + "wait 2500\n";
    ASSERT_EQ(run(steps + "game readable all\ntime\n" + press + "time\nstop"), "");
    const std::vector<std::string> part = parts(out_.str());
    ASSERT_EQ(part.size(), 3U);
    EXPECT_NE(part[1].find(money), std::string::npos) << part[1];
    EXPECT_NE(part[2].find("write "), std::string::npos) << "the exit's restore: " << part[2];
    EXPECT_EQ(out_.str().find("msgbox"), std::string::npos) << out_.str();
  }
}

// A tree search types whole characters, so that a Cyrillic prefix finds its point.
TEST_F(RunnerTest, ATreeSearchTypesWholeCharacters) {
  EXPECT_EQ(run("codepage 1251\ntimer mainfrm.Timer5 off\nclick mainfrm.tellbl\n"
                "set telfrm.xed \"1\"\nset telfrm.yed \"2\"\nset telfrm.zed \"3\"\n"
                "set telfrm.nameed \"Дом\"\nclick telfrm.addbtn\n"
                "set telfrm.nameed \"Двор\"\nclick telfrm.addbtn\n"
                "tree telfrm.Tree search \"Дв\"\ntree telfrm.Tree print"),
            "");
  EXPECT_NE(out_.str().find("focused=\"Двор\""), std::string::npos) << out_.str();
}

// A float prints as the shortest decimal that reads back exactly, without an exponent between
// 0.00001 and 1e21.
TEST(RunnerFloats, ShortestDecimalWithoutAnExponentInTheUsualRange) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {10.0f, "10"},              {0.1f, "0.1"},
      {1450.0f, "1450"},          {150.0f, "150"},
      {1000.0f, "1000"},          {100000.0f, "100000"},
      {16777216.0f, "16777216"},  {-1687.5f, "-1687.5"},
      {2495.0f, "2495"},          {0.004f, "0.004"},
      {0.0f, "0"},                {-0.0f, "-0"},
      {0.75f, "0.75"},            {123456.79f, "123456.79"},
      {1e-5f, "0.00001"},         {1.25e-5f, "0.0000125"},  // the smallest without exponent
      {9.9e-6f, "9.9e-06"},       {1e-7f, "1e-07"},
      {1e20f, "100000000000000000000"},  // the largest without exponent
      {1e21f, "1e+21"},
      {3.4028235e38f, "3.4028235e+38"},
      {-3.4028235e38f, "-3.4028235e+38"},
  };
  for (const Case& c : cases) EXPECT_EQ(runner::floatText(c.value, true), c.text) << c.text;
  // Every text reads back as the float it came from.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = random();
    float f;
    std::memcpy(&f, &bits, 4);
    if (!std::isfinite(f)) continue;
    const std::string text = runner::floatText(f, true);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), f) << text;
  }
}

// The command line: what cannot be used as the folder or the scenario ends with status 2 and
// a message; a scenario saved with a UTF-8 byte-order mark runs.
TEST_F(RunnerTest, CommandLineRefusesWhatItCannotUse) {
  fs::remove_all(box_);
  fs::create_directories(box_);
  const std::string file = (box_ / "plain.txt").string();
  std::ofstream(file) << "x";
  const std::string scenario = (box_ / "bom.scn").string();
  std::ofstream(scenario, std::ios::binary) << "\xEF\xBB\xBFtime\nwait 5\ntime\n";
  const std::string folder = (box_ / "Quarnel").string();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;  // in what it says on the error stream
  };
  const Case cases[] = {
      {{"--dir", folder, scenario}, 0, ""},
      {{scenario}, 0, ""},
      {{"--dir", file, scenario}, 2, "as the folder"},
      {{"--dir", file + "/sub", scenario}, 2, "as the folder"},
      {{"--dir", "/proc/quarnel/x", scenario}, 2, "as the folder"},
      {{"--dir", folder, box_.string()}, 2, "is a folder"},
      {{"--dir", folder, (box_ / "missing.scn").string()}, 2, "cannot read"},
      {{}, 2, "usage"},
      {{scenario, scenario}, 2, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::ostringstream out, err;
    EXPECT_EQ(runner::runCommandLine(c.args, out, err), c.status);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    if (c.status == 0) {
      EXPECT_EQ(out.str(), "time 0\ntime 5\n");
      EXPECT_EQ(err.str(), "");
    }
    plat::install({});
  }
  std::ifstream kept(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "x");
  // The mark counts only at the very start of the file.
  EXPECT_EQ(runner::parseScenario("\xEF\xBB\xBFtime").at(0).words.at(0).text, "time");
  EXPECT_EQ(runner::parseScenario("time\n\xEF\xBB\xBFtime").at(1).words.at(0).text,
            "\xEF\xBB\xBFtime");
}

// Every command with every hostile value in each of its places.
// Every command form with hostile values in place of each "@": one case per form, so that a
// sharded run spreads the forms over its processes.
const char* const kGrammarTemplates[] = {
    "poke @ u8 1", "poke 0x00B7CE50 u8 @", "poke 0x00B7CE50 f32 @",
    "poke 0x00B7CE50 bytes @", "peek @ u32", "peek 0x00B7CE50 bytes @", "expect @ u8 0",
    "expect 0x00B7CE50 @ 0", "key down @", "mouse down @", "mouse move @ @ @", "wait @",
    "screen @ @", "codepage @", "disk-full @", "file @ \"x\"", "file a.txt @", "dir @",
    "readonly @", "lock @", "unlock @", "dump-file @", "call GetKS2 @", "call getbyte @ @",
    "call GetKS @", "call KeyToStr @", "call IntToCar @", "call SaveLoadCoords @ @",
    "call WriteCoord \"1\" \"2\" \"3\" \"4\" @ @", "call ChangeVersion @",
    "call MyCreateDir @", "set-var lastKey @", "set-var hotkeys[@] 1", "set-var throwPower @",
    "var @", "set mainfrm.verlbl @", "click @", "get @", "second-instance @", "game start @",
    "type @ \"1\"", "type infofrm.gspeedEd @", "type infofrm.Label1 \"x\"",
    "set-var wpItems1[@] 1", "set-var wpItems1[1] @", "var wpModels3[@]",
    "answer @ @", "locale-decimal @", "clipboard-text @ @", "timer @ @", "timer mainfrm.Timer5 @",
    "call WeaponName @", "call PatchWeaponSet @", "call GetMyDocuments @", "delete @",
    "file a.txt \"x\"\ndelete @",
    "file-time @ \"01.01.2024 00:00:00\"", "file a.txt \"x\"\nfile-time a.txt @",
    "game unread @ @", "game readable @ @", "game readable @", "@"};

class RunnerGrammarTest : public RunnerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunnerGrammarTest, HostileValuesNeverCrash) {
  const std::vector<std::string> values = {"-1", "0xFFFFFFFFFFFF", "99999999999999999999",
                                           "\"x\"", "..\\..\\..\\x", "", "1e309"};
  for (const std::string& v : values) {
    std::string line = GetParam();
    for (std::size_t at; (at = line.find('@')) != std::string::npos;) line.replace(at, 1, v);
    std::string error = run(line);
    if (!error.empty()) expectEndsAtTheLine(line, error);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, RunnerGrammarTest, ::testing::ValuesIn(kGrammarTemplates));

}  // namespace
