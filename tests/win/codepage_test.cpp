// The system's 8-bit conversions: its own code page keeps every byte, a character a code page
// lacks becomes '?', a double-byte code page converts whole characters (also one whose second
// byte is a backslash), and the simulation's tables convert as the system does.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/codepages.h"
#include "tools/playlist/usertracks.h"

namespace {

TEST(WinCodePage, TheSystemsOwnCodePageKeepsEveryByte) {
  auto& sys = plat::system();
  const unsigned codePage = sys.ansiCodePage();
  CPINFO info{};
  ASSERT_TRUE(GetCPInfo(codePage, &info)) << codePage;
  std::string bytes;
  for (int b = 1; b < (info.MaxCharSize == 1 ? 256 : 128); ++b) bytes += static_cast<char>(b);
  const std::string text = sys.ansiToUtf8(bytes, codePage);
  EXPECT_GE(text.size(), bytes.size());
  EXPECT_EQ(sys.utf8ToAnsi(text, codePage), bytes) << "code page " << codePage;
}

// The three tables of the simulation, byte by byte and back, against the system's own; both
// tell a replaced character, and only that: every byte's character and a question mark of the
// text's own are held.
TEST(WinCodePage, TheSimulationsTablesConvertAsTheSystem) {
  auto& sys = plat::system();
  for (unsigned codePage : {1250u, 1251u, 1252u}) {
    SCOPED_TRACE(codePage);
    for (int b = 0x80; b < 0x100; ++b) {
      const std::string byte(1, static_cast<char>(b));
      const std::string text = sys.ansiToUtf8(byte, codePage);
      EXPECT_EQ(sim::ansiToUtf8(byte, codePage), text) << "byte " << b;
      bool replaced = true, simReplaced = true;
      EXPECT_EQ(sys.utf8ToAnsi(text, codePage, &replaced), byte) << "byte " << b;
      sim::utf8ToAnsi(text, codePage, &simReplaced);
      EXPECT_FALSE(replaced) << "byte " << b;
      EXPECT_FALSE(simReplaced) << "byte " << b;
    }
  }
  // No best-fit look-alike for a letter the code page lacks, in either.
  struct Lacking {
    unsigned codePage;
    const char* text;
    bool replaced;
  } lacking[] = {{1252, "Łukasz", true},  {1251, "Łukasz", true}, {1250, "Жук", true},
                 {1252, "ő", true},       {1252, "a?b", false},   {1251, "Жук", false},
                 {1252, "C:\\Музыка\\песня.mp3", true}};
  for (const Lacking& c : lacking) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.codePage));
    bool replaced = !c.replaced, simReplaced = !c.replaced;
    const std::string bytes = sys.utf8ToAnsi(c.text, c.codePage, &replaced);
    EXPECT_EQ(bytes, sim::utf8ToAnsi(c.text, c.codePage, &simReplaced));
    EXPECT_EQ(bytes.find('?') != std::string::npos, c.replaced || std::string(c.text) == "a?b");
    EXPECT_EQ(replaced, c.replaced);
    EXPECT_EQ(simReplaced, c.replaced);
  }
}

constexpr unsigned kShiftJis = 932;

TEST(WinCodePage, ADoubleByteCodePageConvertsWholeCharacters) {
  if (!IsValidCodePage(kShiftJis)) GTEST_SKIP() << "no Japanese code page on this system";
  auto& sys = plat::system();
  struct Case {
    const char* text;
    std::string bytes;
  } cases[] = {
      {"日本語", "\x93\xFA\x96\x7B\x8C\xEA"},
      {"C:\\ソ\\表", "C:\\\x83\x5C\\\x95\x5C"},  // second bytes that are backslashes
      {"Ł", "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sys.utf8ToAnsi(c.text, kShiftJis), c.bytes) << c.text;
    if (c.bytes != "?") {
      EXPECT_EQ(sys.ansiToUtf8(c.bytes, kShiftJis), c.text);
    }
  }
}

// The user-track files in a double-byte code page: each record's length is the bytes of its
// name, so the pieces stay in step and every name reads back whole.
TEST(WinCodePage, UserTrackLengthsCountTheBytesOfADoubleByteCodePage) {
  if (!IsValidCodePage(kShiftJis)) GTEST_SKIP() << "no Japanese code page on this system";
  const std::vector<std::string> tracks = {"C:\\音楽\\ソ表.mp3", "D:\\日本語.ogg", "x.wav"};
  const quarnel::UserTrackFiles files = quarnel::encodeUserTracks(tracks, kShiftJis);
  EXPECT_EQ(files.paths,
            "C:\\\x89\xB9\x8A\x79\\\\\x83\x5C\x95\x5C.mp3"
            "D:\\\\\x93\xFA\x96\x7B\x8C\xEA.ogg"
            "x.wav");
  ASSERT_EQ(files.index.size(), 36u);
  auto length = [&](std::size_t i) {
    return static_cast<unsigned char>(files.index[12 * i + 4]);
  };
  EXPECT_EQ(length(0), 17u);
  EXPECT_EQ(length(1), 14u);
  EXPECT_EQ(length(2), 5u);
  EXPECT_EQ(quarnel::decodeUserTracks(files.paths, files.index, kShiftJis), tracks);
}

}  // namespace
