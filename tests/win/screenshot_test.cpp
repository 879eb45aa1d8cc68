// F11 through the real Windows platform: with the stand-in game in front, the screenshot row
// captures the screen with GDI and writes a JPEG of the screen's size with the libjpeg built
// for Windows. The row's time without its 200 ms pause is printed, for the figures.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "dispatcher/dispatcher.h"
#include "dispatcher/shotfiles.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "hidden_view.h"
#include "program_forms.h"
#include "info/info.h"
#include "info/settings.h"
#include "main/main.h"
#include "main/units.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"
#include "tools/teleporter/teleporter.h"
#include "ui/application.h"

namespace {

using wintest::primaryGame;

using wintest::pumpMessages;

// F11 is not an extended key, so this wrapper always passes false for the extended flag and leaves
// only the press or release to choose.
void sendKey(WORD scan, bool up) { wintest::sendKey(scan, false, up); }

// Counter ticks are divided by the counter's frequency to give milliseconds; only differences
// between two calls are used, so where the counter starts does not matter.
double nowMs() {
  LARGE_INTEGER t, f;
  QueryPerformanceCounter(&t);
  QueryPerformanceFrequency(&f);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// The width and height in a JPEG's start-of-frame marker.
bool jpegSize(const std::string& f, int& width, int& height) {
  // Starts past the two-byte start-of-image marker, and `i + 9 < size` keeps every byte read below
  // (up to `i + 8`) inside the string. Each marker C0 to C2 is laid out as FF, Cx, a two-byte
  // length, one precision byte, then height and width as big-endian 16-bit values. For example, FF
  // C0 00 11 08 04 38 07 80 gives height 0x0438 = 1080 and width 0x0780 = 1920.
  for (std::size_t i = 2; i + 9 < f.size(); ++i) {
    if (static_cast<std::uint8_t>(f[i]) != 0xFF) continue;
    const auto marker = static_cast<std::uint8_t>(f[i + 1]);
    if (marker < 0xC0 || marker > 0xC2) continue;
    height = static_cast<std::uint8_t>(f[i + 5]) << 8 | static_cast<std::uint8_t>(f[i + 6]);
    width = static_cast<std::uint8_t>(f[i + 7]) << 8 | static_cast<std::uint8_t>(f[i + 8]);
    return true;
  }
  // No frame marker found: the outputs keep whatever the caller put in them.
  return false;
}

class WinScreenshot : public wintest::ProgramFormsTest {
 protected:
  WinScreenshot() : ProgramFormsTest("screenshot") {}
  // The base sets up the forms first; the save folder then points into the scratch folder, so the
  // screenshot lands beside the test's other files.
  void SetUp() override {
    ProgramFormsTest::SetUp();
    quarnel::saveDir = plat::win32::narrow(wintest::scratchFolder()) + "screenshots\\";
  }
};

TEST_F(WinScreenshot, F11WithTheGameInFrontWritesAJpegOfTheScreensSize) {
  quarnel::infofrm->row(quarnel::kScreenshotSlot).enableBox->setChecked(true);
  quarnel::shotFormat = 1;
  quarnel::shotQuality = 90;
  const plat::LocalTime at{2026, 3, 5, 7, 4, 9, 37};
  // A fixed clock makes the file name the row builds from the time known before the key is
  // pressed, so the loop below can watch for that exact file.
  quarnel::shotClock = [&] { return at; };
  const std::string name = quarnel::saveDir + "Screenshot 5.3.2026 7-04-09-37.jpg";
  SetForegroundWindow(primaryGame().window());
  // Guards that the game really came to the front, so a failure here is not mistaken for a failure
  // of the row.
  ASSERT_TRUE(quarnel::gameInForeground());

  // The key is held down while the loop ticks the dispatcher and is only released once the file
  // exists or the ticks run out.
  sendKey(0x57, false);  // F11
  double tickMs = 0;
  // There are at most 200 ticks, each with a 15 ms sleep. The loop stops on the first tick after
  // which the file exists, so `tickMs` ends up holding the time of the tick that wrote it.
  for (int tick = 0; tick < 200 && !plat::files().fileExists(name); ++tick) {
    pumpMessages();
    const double start = nowMs();
    quarnel::DispatcherTick(*quarnel::mainfrm);
    tickMs = nowMs() - start;
    Sleep(15);
  }
  // Releasing the key and handling the release keeps F11 from staying down into later tests.
  sendKey(0x57, true);
  pumpMessages();

  const auto file = plat::files().readFile(name);
  ASSERT_TRUE(file);
  int width = 0, height = 0;
  ASSERT_TRUE(jpegSize(*file, width, height));
  EXPECT_EQ(width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(height, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_FALSE(plat::files().fileExists(name + ".tmp~"));
  // Only 31 bytes are read into 32, so the last byte stays zero and the comparison always finds an
  // end.
  char text[32] = {};
  quarnel::findAndOpenGame(quarnel::ByTitle::No)
      .readBytes(quarnel::gameAddrs.at(quarnel::fixed::helpBoxText), text, sizeof text - 1);
  EXPECT_STREQ(text, "Screenshot is Saved");
  std::cout << "F11 on a " << width << " x " << height << " screen: " << tickMs - 200
            << " ms besides the 200 ms pause (" << file->size() / 1024 << " KB)\n";
}

}  // namespace
