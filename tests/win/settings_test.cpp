// The settings file and the autorun value through the real Windows platform: the panel's
// keys in a real INI file as the system's profile functions read it, the time of the
// shut-down's write, and the autorun value in the real registry.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "info/info.h"
#include "info/settings.h"
#include "info/settingsfile.h"
#include "main/main.h"
#include "main/units.h"
#include "panel_forms.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"
#include "ui/convert.h"
#include "ui/inifile.h"

namespace {

constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class WinSettings : public testing::Test {
 protected:
  void SetUp() override {
    quarnel::resetAllUnits();
    ini_ = wintest::scratchFolder() + L"settings_test.ini";
    DeleteFileW(ini_.c_str());
    quarnel::settingsFile = plat::win32::narrow(ini_);
    quarnel::keysFile = plat::win32::narrow(wintest::scratchFolder() + L"settings_keys.gtk");
    wintest::createPanelForms();
  }
  void TearDown() override {
    wintest::destroyPanelForms();
    quarnel::resetAllUnits();
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Quarnel");
  }

  void writeShutdown() {
    ui::IniFile ini(quarnel::settingsFile);
    quarnel::PanelSettings(*quarnel::infofrm).writeShutdown(ini);
    ini.updateFile();
  }
  std::wstring profile(const wchar_t* section, const wchar_t* key) {
    wchar_t value[256] = {};
    GetPrivateProfileStringW(section, key, L"<none>", value, 256, ini_.c_str());
    return value;
  }

  std::wstring ini_;
};

TEST_F(WinSettings, ShutdownWritesARealIniFileQuickly) {
  writeShutdown();  // the file holds every key from now on, as at the end of any later run
  constexpr int kRuns = 20;
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < kRuns; ++i) writeShutdown();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() /
      kRuns;
  std::printf("the shut-down's settings write: %.2f ms\n", ms);
  RecordProperty("ShutdownWriteMicroseconds", static_cast<int>(ms * 1000));
  EXPECT_LT(ms, 50.0);

  EXPECT_EQ(profile(L"Main", L"GetMoney"), L"500000");
  EXPECT_EQ(profile(L"Main", L"C377"), L"1");
  EXPECT_EQ(profile(L"Main", L"1.01 Version"), L"0");
  EXPECT_EQ(profile(L"Main", L"CameraDist"), L"2");
  EXPECT_EQ(profile(L"Info", L"Width"), L"470");
  EXPECT_EQ(profile(L"Main", L"Language"), L"<none>");  // written by Apply only
  EXPECT_EQ(GetFileAttributesW((ini_ + L".tmp~").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A read-only file refuses the write and stays whole.
TEST_F(WinSettings, ReadOnlyFileRefusesTheWriteAndStaysWhole) {
  writeShutdown();
  ASSERT_TRUE(SetFileAttributesW(ini_.c_str(), FILE_ATTRIBUTE_READONLY));
  quarnel::infofrm->row(14).spin().setValue(7);
  EXPECT_THROW(writeShutdown(), ui::LibraryError);
  EXPECT_EQ(profile(L"Main", L"GetMoney"), L"500000");
  SetFileAttributesW(ini_.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A quoted value with blanks inside its quotes, as the system's profile functions read and
// write it and as the program does: the read takes the quotes off and keeps what is inside,
// blanks included; the write puts the value down as given, without quotes, so the next read
// loses the blanks at its ends.
TEST_F(WinSettings, AQuotedValueWithBlanksReadsAndWritesBackAsTheSystemDoes) {
  const char kFile[] = "[Main]\r\nGTADir=\"C:\\Games \"\r\nSaveDir= ' C:\\Shots' \r\n";
  const auto put = [&] {
    std::FILE* f = _wfopen(ini_.c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(kFile, 1, sizeof kFile - 1, f);
    std::fclose(f);
  };
  put();
  EXPECT_EQ(profile(L"Main", L"GTADir"), L"C:\\Games ");
  EXPECT_EQ(profile(L"Main", L"SaveDir"), L" C:\\Shots");
  ASSERT_TRUE(WritePrivateProfileStringW(L"Main", L"GTADir", L"C:\\Games ", ini_.c_str()));
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, ini_.c_str());  // to the disk
  EXPECT_EQ(profile(L"Main", L"GTADir"), L"C:\\Games");

  put();
  {
    ui::IniFile ini(quarnel::settingsFile);
    EXPECT_EQ(ini.readString("Main", "GTADir", ""), "C:\\Games ");
    EXPECT_EQ(ini.readString("Main", "SaveDir", ""), " C:\\Shots");
    ini.writeString("Main", "GTADir", "C:\\Games ");
    ini.updateFile();
  }
  EXPECT_EQ(profile(L"Main", L"GTADir"), L"C:\\Games");
  EXPECT_EQ(ui::IniFile(quarnel::settingsFile).readString("Main", "GTADir", ""), "C:\\Games");
}

// The Windows runtime rounds a decimal text to a Single as the program expects: once, to the
// nearest, refusing only what rounds past the largest Single.
TEST(WinNumbers, ASingleIsTheTextRoundedOnceToTheNearest) {
  struct Case {
    const char* text;
    std::uint32_t bits;  // 0xFFFFFFFF: refused
  };
  const Case cases[] = {
      {"3.40282346638529E38", 0x7F7FFFFF},   {"3.4028235E38", 0x7F7FFFFF},
      {"3.4028235677973366e38", 0x7F7FFFFF}, {"3.4028235677973367e38", 0xFFFFFFFF},
      {"340282356779733661637539395458142568448", 0xFFFFFFFF},
      {"1.40129846432482E-45", 0x00000001},  {"7.006492321624085e-46", 0x00000000},
      {"7.0064923216240862e-46", 0x00000001}, {"-0", 0x80000000},
      {"1.17549435082229E-38", 0x00800000},  {"16777217", 0x4B800000},
  };
  for (const Case& c : cases) {
    const std::optional<float> v = ui::TryStrToSingle(c.text, '.');
    std::uint32_t bits = 0xFFFFFFFF;
    if (v) std::memcpy(&bits, &*v, sizeof bits);
    EXPECT_EQ(bits, c.bits) << c.text;
  }
}

TEST_F(WinSettings, AutorunValueNamesTheProgramInQuotes) {
  quarnel::infofrm->show();
  quarnel::infofrm->autorunCheck->setChecked(true);
  quarnel::infofrm->SpeedButton1->click();  // Apply
  wchar_t exe[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  wchar_t value[MAX_PATH + 8] = {};
  DWORD bytes = sizeof value;
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Quarnel", RRF_RT_REG_SZ, nullptr, value,
                         &bytes),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(value), L"\"" + std::wstring(exe) + L"\"");
  EXPECT_EQ(profile(L"Main", L"StayOnTop"), L"0");  // Apply's keys went into the real file

  quarnel::infofrm->autorunCheck->setChecked(false);
  quarnel::infofrm->SpeedButton1->click();  // Apply
  EXPECT_NE(RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Quarnel", RRF_RT_REG_SZ, nullptr, nullptr,
                         nullptr),
            ERROR_SUCCESS);
}

}  // namespace
