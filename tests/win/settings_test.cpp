// The settings file and the autorun value through the real Windows platform: the panel's
// keys in a real INI file as the system's profile functions read it, the time of the
// shut-down's write, and the autorun value in the real registry.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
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
