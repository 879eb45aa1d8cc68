// The teleporter window under the window system: a list of 10,000 points in 500 categories
// opens quickly, its tree shows the list's top level, and the window accepts dropped files.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "main/main.h"
#include "main/units.h"
#include "info/info.h"
#include "panel_forms.h"
#include "platform/platform.h"
#include "platform/win32/wstr.h"
#include "standin_process.h"
#include "tools/teleporter/telfile.h"
#include "tools/teleporter/teltree.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"

namespace {

using quarnel::telfrm;

class WinTeleporter : public testing::Test {
 protected:
  void SetUp() override {
    quarnel::resetAllUnits();
    quarnel::settingsFile = plat::win32::narrow(wintest::scratchFolder() + L"tele_test.ini");
    gui_ = std::make_unique<ui::win32::Win32Ui>(GetModuleHandleW(nullptr));
    wintest::createPanelForms();
    telfrm->show();
    pump(50);
  }
  void TearDown() override {
    wintest::destroyPanelForms();
    gui_.reset();
    quarnel::resetAllUnits();
  }
  void pump(DWORD ms = 0) {
    DWORD start = GetTickCount();
    do {
      gui_->processPending();
      if (ms) Sleep(5);
    } while (GetTickCount() - start < ms);
  }
  HWND treeWindow() { return gui_->view().windowOf(telfrm->Tree); }

  std::unique_ptr<ui::win32::Win32Ui> gui_;
};

// User and kernel time of the calling thread.
double threadMilliseconds() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto ms = [](const FILETIME& t) {
    return ((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

std::string bigList() {
  std::vector<quarnel::TelItem> roots(500);
  for (int c = 0; c < 500; ++c) {
    roots[c].data.IsCategory = true;
    roots[c].data.Name = "Category " + std::to_string(c);
    roots[c].children.resize(20);
    for (int p = 0; p < 20; ++p) {
      quarnel::TelItem& point = roots[c].children[p];
      point.data.Name = "Point " + std::to_string(c * 20 + p);
      point.data.X = static_cast<float>(p) * 1.5f;
    }
  }
  return quarnel::writeTreeFile(roots);
}

TEST_F(WinTeleporter, ABigListOpensWithinASecond) {
  const std::string path = plat::win32::narrow(wintest::scratchFolder() + L"big.gtf2");
  ASSERT_TRUE(plat::files().writeFile(path, bigList()));
  // The thread's own time, besides the clock's: a busy machine stretches only the latter.
  const double cpuBefore = threadMilliseconds();
  const auto started = std::chrono::steady_clock::now();
  telfrm->LoadFile(path);
  pump();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                              started)
                        .count();
  const double cpu = threadMilliseconds() - cpuBefore;
  std::printf("opening a list of 10,000 points in 500 categories: %.1f ms (%.1f ms of the thread)\n",
              ms, cpu);
  RecordProperty("OpenBigListMilliseconds", static_cast<int>(ms));
  EXPECT_LT(cpu, 1000.0);
  EXPECT_EQ(telfrm->Label6.caption(), "10000");
  EXPECT_EQ(TreeView_GetCount(treeWindow()), 10500u);
  EXPECT_EQ(telfrm->caption(), "Teleporter - big.gtf2");
}

TEST_F(WinTeleporter, TheWindowTakesDroppedFiles) {
  HWND form = gui_->view().windowOf(*telfrm);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

// The window as the screen shows it, as a 24-bit BMP file.
void saveWindowBitmap(HWND hwnd, const std::wstring& path) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bits = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bits);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB};
  const int stride = (w * 3 + 3) & ~3;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * h);
  GetDIBits(mem, bits, 0, h, pixels.data(), &info, DIB_RGB_COLORS);
  SelectObject(mem, old);
  DeleteObject(bits);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
  std::fwrite(pixels.data(), 1, pixels.size(), out);
  std::fclose(out);
}

// Not a check, so not run by default: with --gtest_also_run_disabled_tests and
// QUARNEL_SCREENSHOTS naming a folder, the window with a small list in both languages is saved
// there (teleporter.bmp, teleporter_ru.bmp) for the documentation.
TEST_F(WinTeleporter, DISABLED_Screenshots) {
  const wchar_t* folder = _wgetenv(L"QUARNEL_SCREENSHOTS");
  if (!folder) return;
  quarnel::TTelNodeData city{true, "Los Santos"};
  ui::TreeNode* ls = quarnel::addTelNode(telfrm->Tree, nullptr, city);
  for (const char* name : {"Grove Street", "Idlewood", "Unity Station"}) {
    quarnel::TTelNodeData point{false, name};
    point.X = 2495;
    point.Y = -1687.5f;
    point.Z = 13.5f;
    quarnel::addTelNode(telfrm->Tree, ls, point);
  }
  quarnel::addTelNode(telfrm->Tree, nullptr, quarnel::TTelNodeData{true, "San Fierro"});
  telfrm->Tree.setExpanded(ls, true);
  telfrm->Tree.userSelect(ls->child(0));
  telfrm->UpdateCount();
  telfrm->UpdateButtons();
  for (const char* lang : {"English", "Russian"}) {
    quarnel::infofrm->ChangeTeleporterLang(lang);
    pump(300);
    const std::wstring name = std::string(lang) == "English" ? L"teleporter.bmp" : L"teleporter_ru.bmp";
    saveWindowBitmap(gui_->view().windowOf(*telfrm), std::wstring(folder) + L"\\" + name);
  }
}

}  // namespace
