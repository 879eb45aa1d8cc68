// The headless runner: a second copy of the program, and hostile scenario lines (every line
// either runs or ends the scenario with "line N: ...", and none crashes the runner or touches
// a file outside its folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/gameaddrs.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "runner/runner.h"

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
  std::string run(const std::string& line) {
    fs::remove_all(box_);
    fs::create_directories(box_ / "Quarnel");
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
  void expectEndsAtTheLine(const std::string& line, const std::string& error) {
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << line << " -> " << error;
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
            "file-write Quarnel_Settings.ini 5477\n"
            "open 1234 0x1F0FFF\n" +
                weaponSet +
                "write 0x013800FC 00 00 00 00\n"
            "write 0x00C81318 FF FF\n"
            "close 1234\n"
            "file-write Quarnel_Settings.ini 5528\n"
            "exit 0\n");
  EXPECT_EQ(run("stop\nsecond-instance"), "line 4: no first instance runs");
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

// Every command with every hostile value in each of its places.
TEST_F(RunnerTest, GrammarFuzzNeverCrashes) {
  const std::vector<std::string> values = {"-1", "0xFFFFFFFFFFFF", "99999999999999999999",
                                           "\"x\"", "..\\..\\..\\x", "", "1e309"};
  const std::vector<std::string> templates = {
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
      "call WeaponName @", "call PatchWeaponSet @", "@"};
  for (const std::string& t : templates) {
    for (const std::string& v : values) {
      std::string line = t;
      for (std::size_t at; (at = line.find('@')) != std::string::npos;) line.replace(at, 1, v);
      std::string error = run(line);
      if (!error.empty()) expectEndsAtTheLine(line, error);
    }
  }
}

}  // namespace
