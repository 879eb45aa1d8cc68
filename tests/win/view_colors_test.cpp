// The vehicle-colour boxes under the window system: an owner-drawn box painted by the cheat
// panel's handler shows every item in its vehicle colour, closed and dropped. The screen is
// kept as QUARNEL_SHOT (a BMP file) when that variable names one, for a look at it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "info/info.h"
#include "resources/carcolors.h"
#include "shown_form.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/win32/view.h"
#include "ui/win32/win32_ui.h"

namespace {

// A single-border form holding one owner-drawn combo box; its items are painted by
// quarnel::Tinfofrm::colorCombo1DrawItem rather than by the box itself.
class ColorForm : public ui::Form {
 public:
  ColorForm() : ui::Form("colorfrm") {
    setCaption("Colours");
    setBorderStyle(ui::BorderStyle::Single);
    setBounds(40, 40, 300, 320);
    box = &add<ui::ComboBox>("colorCombo1");
    box->setBounds(20, 20, 50, 21);
    box->setStyle(ui::ComboStyle::OwnerDrawFixed);
    // The items are kCarColorCount empty strings, so what shows for each item comes from the draw
    // handler, keyed by the item's index.
    box->setItems(std::vector<std::string>(quarnel::kCarColorCount));
    // Ten dropped rows, which the test later expects to find fully visible.
    box->setDropDownCount(10);
    box->onDrawItem = &quarnel::Tinfofrm::colorCombo1DrawItem;
  }
  ui::ComboBox* box;
};

// The whole screen as the display shows it.
struct Screen {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bgr;  // top row first
  COLORREF at(int x, int y) const {
    // Rows of a 24-bit DIB are padded to a multiple of four bytes: a width of 1366 gives 4098
    // bytes, rounded up to 4100.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    const std::uint8_t* p = bgr.data() + static_cast<std::size_t>(y) * stride + x * 3;
    // The buffer stores blue, green, red, so the bytes are swapped back for RGB.
    return RGB(p[2], p[1], p[0]);
  }
};

// Copies the whole screen through a memory DC into a top-down 24-bit buffer, then writes that
// buffer as a BMP file if QUARNEL_SHOT is set.
Screen capture() {
  Screen s;
  s.width = GetSystemMetrics(SM_CXSCREEN);
  s.height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, s.width, s.height);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(mem, 0, 0, s.width, s.height, screen, 0, 0, SRCCOPY);
  // The bitmap is deselected before GetDIBits, which requires a bitmap that is not selected into a
  // device context.
  SelectObject(mem, old);
  // A negative height asks for top-down rows, so row 0 of bgr is the top of the screen, as at()
  // expects.
  BITMAPINFOHEADER info{sizeof info, s.width, -s.height, 1, 24, BI_RGB};
  const std::size_t stride = (static_cast<std::size_t>(s.width) * 3 + 3) & ~std::size_t{3};
  s.bgr.resize(stride * static_cast<std::size_t>(s.height));
  GetDIBits(mem, bitmap, 0, static_cast<UINT>(s.height), s.bgr.data(),
            reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  if (const char* path = std::getenv("QUARNEL_SHOT")) {
    BITMAPFILEHEADER file{0x4D42};
    // The pixels start right after the two headers, with no colour table because the image is
    // 24-bit.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(s.bgr.size());
    if (FILE* f = std::fopen(path, "wb")) {
      std::fwrite(&file, sizeof file, 1, f);
      std::fwrite(&info, sizeof info, 1, f);
      std::fwrite(s.bgr.data(), 1, s.bgr.size(), f);
      std::fclose(f);
    }
  }
  return s;
}

// Masks off the top byte so the stored colour compares equal with a COLORREF read from the screen,
// whose top byte is zero.
COLORREF carColor(int id) { return quarnel::CarColors[static_cast<std::size_t>(id)] & 0xFFFFFF; }

using WinColorBoxes = wintest::ShownFormTest<ColorForm>;

TEST_F(WinColorBoxes, EveryItemShowsItsVehicleColour) {
  HWND box = gui_->view().windowOf(*form_->box);
  ASSERT_TRUE(box);
  form_->box->setItemIndex(126);
  pump(100);
  SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
  // The longer wait lets the dropped list appear and paint before the screen is read.
  pump(300);
  COMBOBOXINFO info{sizeof info};
  ASSERT_TRUE(GetComboBoxInfo(box, &info));
  ASSERT_TRUE(IsWindowVisible(info.hwndList));
  const Screen screen = capture();

  // Closed, the box shows the selected item: the last colour.
  RECT item = info.rcItem;
  // rcItem is in the combo's client coordinates; mapping the RECT as two POINTs moves both corners
  // to screen coordinates, which capture's buffer uses.
  MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&item), 2);
  // The sample is taken at the item's centre, away from its edges.
  EXPECT_EQ(screen.at((item.left + item.right) / 2, (item.top + item.bottom) / 2), carColor(126));

  // Dropped, each visible item in its own colour.
  const int top = static_cast<int>(SendMessageW(info.hwndList, LB_GETTOPINDEX, 0, 0));
  RECT list;
  GetClientRect(info.hwndList, &list);
  int shown = 0;
  // Walks down from the top visible item and stops at the first item the list cannot report or
  // that reaches below its client area, so only fully visible items are checked.
  for (int i = top; i < quarnel::kCarColorCount; ++i) {
    RECT r;
    if (SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&r)) == LB_ERR || r.bottom > list.bottom)
      break;
    MapWindowPoints(info.hwndList, nullptr, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(screen.at((r.left + r.right) / 2, (r.top + r.bottom) / 2), carColor(i)) << i;
    ++shown;
  }
  EXPECT_EQ(shown, 10);
  SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);

  // From the top of the list: colour 0 (black) first.
  form_->box->setItemIndex(0);
  pump(100);
  SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
  pump(300);
  const Screen first = capture();
  RECT r0;
  // Reuses the list handle obtained from GetComboBoxInfo before the first drop.
  SendMessageW(info.hwndList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r0));
  MapWindowPoints(info.hwndList, nullptr, reinterpret_cast<POINT*>(&r0), 2);
  EXPECT_EQ(first.at((r0.left + r0.right) / 2, (r0.top + r0.bottom) / 2), carColor(0));
  SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace
