// Fonts, colours, brushes and pictures for the view, each created once and shared.
#include "ui/win32/view.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/win32/handles.h"
#include "platform/win32/wstr.h"

namespace ui::win32 {

using plat::win32::widen;

// Every object the caches created is released here. Pictures and icons may be cached as nullptr
// after a failed load, which is why they are checked, and the measuring DC exists only once
// measureDc has been called.
Gdi::~Gdi() {
  for (auto& [key, f] : fonts_) DeleteObject(f);
  for (auto& [key, b] : brushes_) DeleteObject(b);
  for (auto& [key, p] : pictures_)
    if (p) DeleteObject(p);
  for (auto& [key, i] : icons_)
    if (i) DestroyIcon(i);
  if (measure_) DeleteDC(measure_);
}

// A system colour is looked up by its low byte. clNone and clDefault both give the window
// background colour. Any other value keeps its low 24 bits as the COLORREF.
COLORREF Gdi::rgb(TColor color) {
  if (isSystemColor(color)) return GetSysColor(static_cast<int>(color & 0xFF));
  if (color == clNone || color == clDefault) return GetSysColor(COLOR_WINDOW);
  return static_cast<COLORREF>(color & 0xFFFFFF);
}

// Brushes are keyed by the resolved COLORREF, so a system colour and a plain colour of the same
// value share one brush, which this cache owns until the destructor.
HBRUSH Gdi::brush(TColor color) {
  COLORREF c = rgb(color);
  auto it = brushes_.find(c);
  if (it != brushes_.end()) return it->second;
  HBRUSH b = CreateSolidBrush(c);
  brushes_.emplace(c, b);
  return b;
}

// The Cyrillic letters, and the numero sign that only the Russian code page has.
Script scriptOf(std::wstring_view text) {
  // The first Cyrillic code unit or numero sign decides the script, so one Russian letter anywhere
  // picks the Russian variant for the whole text.
  for (wchar_t c : text)
    if ((c >= 0x400 && c <= 0x4FF) || c == 0x2116) return Script::cyrillic;
  return Script::western;
}

// U+0400 to U+04FF are the two-byte sequences that lead with 0xD0 to 0xD3.
Script scriptOf(std::string_view utf8) {
  // For example, "Жук" starts with the bytes D0 96 and is Cyrillic at its first byte. The numero
  // sign is three bytes whose lead is outside that range, hence the separate search.
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xD0 && byte <= 0xD3) return Script::cyrillic;
  }
  return utf8.find("\u2116") != std::string_view::npos ? Script::cyrillic : Script::western;
}

namespace {

// Being called at all means a matching face exists. Returning 0 stops the enumeration after that
// first face.
int CALLBACK faceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Only the face, height, character set and quality are set, and the rest stay zero. The copy takes
// at most LF_FACESIZE - 1 characters, so the zeroed last character still ends the name.
LOGFONTW logFont(const std::wstring& face, int height, Script script) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfCharSet = script == Script::cyrillic ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return lf;
}

// Asked for a code page that a face lacks, the font mapper quietly takes another face; so
// the face it selects must be the one asked for, with every probed letter.
bool selectsWithCyrillic(HDC dc, const LOGFONTW& lf) {
  plat::win32::GdiObject font(CreateFontIndirectW(&lf));
  if (!font.get()) return false;
  plat::win32::SelectObjectScope selected(dc, font.get());
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  // GetTextFaceW reports the face the mapper actually selected. Any difference, ignoring case,
  // means the mapper substituted another face.
  if (_wcsicmp(face, lf.lfFaceName) != 0) return false;
  const wchar_t probe[] = L"\x0416\x0436\x0401\x0451";  // Zhe, zhe, Yo, yo
  WORD glyphs[4] = {};
  // With GGI_MARK_NONEXISTING_GLYPHS, a letter the font lacks gets index 0xFFFF, so a single
  // missing letter rejects the face.
  if (GetGlyphIndicesW(dc, probe, 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) return false;
  for (WORD g : glyphs)
    if (g == 0xFFFF) return false;
  return true;
}

}  // namespace

// The face that draws a text: the font's own where the system has it (for Russian texts: its
// Cyrillic variant), else the system's dialog font.
const std::wstring& Gdi::face(const std::string& name, Script script) {
  // Each name and script pair is looked up once. A face that is not found, or that lacks the
  // Cyrillic letters, maps to "Tahoma" from then on.
  auto key = std::make_pair(name, script);
  auto it = faces_.find(key);
  if (it == faces_.end()) {
    std::wstring w = widen(name);
    LOGFONTW lf = logFont(w, -11, script);
    bool found = false;
    // Because lf carries the character set, a Cyrillic lookup only finds faces enumerated with the
    // Russian character set.
    EnumFontFamiliesExW(measureDc(), &lf, faceFound, reinterpret_cast<LPARAM>(&found), 0);
    if (found && script == Script::cyrillic) found = selectsWithCyrillic(measureDc(), lf);
    it = faces_.emplace(key, found ? w : L"Tahoma").first;
  }
  return it->second;
}

// Fonts are keyed by name, height, style and script, so bold and regular, or the western and
// Russian variants, are separate HFONTs. Colour is not part of the key; the caller sets it on the
// DC.
HFONT Gdi::font(const Font& f, Script script) {
  auto key = std::make_tuple(f.name, f.height, f.style, script);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // face() may replace the name with its fallback. The height passes through unchanged, so a
  // negative height remains a character height.
  LOGFONTW lf = logFont(face(f.name, script), f.height, script);
  lf.lfWeight = (f.style & fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (f.style & fsItalic) != 0;
  lf.lfUnderline = (f.style & fsUnderline) != 0;
  lf.lfStrikeOut = (f.style & fsStrikeOut) != 0;
  HFONT h = CreateFontIndirectW(&lf);
  fonts_.emplace(key, h);
  return h;
}

// One memory DC compatible with the screen is created on first use and then serves all measuring.
HDC Gdi::measureDc() {
  if (!measure_) measure_ = CreateCompatibleDC(nullptr);
  return measure_;
}

// DT_CALCRECT makes DrawTextW only compute the rectangle: the widest line and the height of all
// lines, with tabs expanded. One script is chosen for the whole text.
SIZE Gdi::textExtent(const Font& f, const std::wstring& text) {
  HDC dc = measureDc();
  HGDIOBJ old = SelectObject(dc, font(f, scriptOf(text)));
  RECT r{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_EXPANDTABS);
  SelectObject(dc, old);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// The height is the selected font's tmHeight rather than anything taken from the line's letters,
// so every line of one font and script measures the same height.
SIZE Gdi::lineExtent(const Font& f, const std::wstring& line) {
  HDC dc = measureDc();
  HGDIOBJ old = SelectObject(dc, font(f, scriptOf(line)));
  SIZE size{};
  GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  return SIZE{size.cx, metrics.tmHeight};
}

// "A" selects the western variant and "Ж" the Russian one. The taller of the two line heights then
// fits a line in either script.
int Gdi::lineHeight(const Font& f) {
  return std::max(lineExtent(f, L"A").cy, lineExtent(f, L"\x0416").cy);
}

// The text is drawn as runs of one script, each in its own font variant, with x advanced by each
// run's measured width; the x after the last run is returned. For example, "ab Жук 5" becomes the
// western run "ab " followed by the Cyrillic run "Жук 5".
int Gdi::textOut(HDC dc, const Font& f, int x, int y, std::wstring_view text) {
  // A letter that both variants hold alike (the ASCII ones) stays in the run it is in.
  auto scriptAt = [&](std::size_t i, Script run) {
    return text[i] < 0x80 ? run : scriptOf(text.substr(i, 1));
  };
  HGDIOBJ old = nullptr;
  for (std::size_t start = 0; start < text.size();) {
    const Script run = scriptOf(text.substr(start, 1));
    std::size_t end = start + 1;
    while (end < text.size() && scriptAt(end, run) == run) ++end;
    HGDIOBJ was = SelectObject(dc, font(f, run));
    // Only the object selected before the first run is kept, and it is restored once all runs are
    // drawn.
    if (!old) old = was;
    const int length = static_cast<int>(end - start);
    TextOutW(dc, x, y, text.data() + start, length);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data() + start, length, &size);
    x += size.cx;
    start = end;
  }
  if (old) SelectObject(dc, old);
  return x;
}

// The UTF-8 line is widened to UTF-16 and measured by Gdi, which picks the script variant from the
// line's own letters.
TextSize GdiMeasurer::lineExtent(const Font& font, std::string_view line) {
  SIZE size = gdi_.lineExtent(font, widen(line));
  return TextSize{static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

// --- Pictures ----------------------------------------------------------------------------

namespace {

// A JPEG held in memory as a top-down 24-bit DIB section; nullptr when it does not decode.
// libjpeg reports errors through error_exit, which must not return: it jumps back here.
struct JpegError {
  // mgr must stay the first member: libjpeg's c->err points at it, and error_exit casts that
  // pointer to the whole JpegError.
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

HBITMAP decodeJpeg(const unsigned char* data, std::size_t size) {
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = [](j_common_ptr c) { longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); };
  err.mgr.output_message = [](j_common_ptr) {};
  // These are volatile so that values assigned after setjmp are still reliable when longjmp
  // returns there.
  HBITMAP volatile bitmap = nullptr;
  unsigned char* volatile row = nullptr;
  // setjmp returns nonzero only when control jumps back, either from libjpeg's error_exit or from
  // the allocation check below, and then whatever exists so far is freed.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(row);
    if (bitmap) DeleteObject(bitmap);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // Asking for RGB makes libjpeg output three bytes per pixel, whatever the colour space of the
  // source.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A negative height makes the DIB top-down, so scanline y is written to row y.
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  row = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(w) * 3));
  if (!bitmap || !row) longjmp(err.jump, 1);
  // DIB rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, which rounds up to
  // 16.
  const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row};
    // output_scanline is read before jpeg_read_scanlines because that call advances it.
    unsigned y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    auto* out = static_cast<unsigned char*>(bits) + stride * y;
    for (int x = 0; x < w; ++x) {  // RGB to the DIB's BGR
      out[x * 3] = row[x * 3 + 2];
      out[x * 3 + 1] = row[x * 3 + 1];
      out[x * 3 + 2] = row[x * 3];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::free(row);
  return bitmap;
}

}  // namespace

// An empty name returns nullptr without being cached. Any other result, including nullptr when the
// resource is missing or does not decode, is cached, so each name is looked up once.
HBITMAP Gdi::picture(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second;
  std::wstring w = widen(name);
  HBITMAP bitmap = nullptr;
  // A bitmap resource is loaded directly as a DIB section. Otherwise, raw data under the same name
  // is decoded as a JPEG.
  if (FindResourceW(instance_, w.c_str(), MAKEINTRESOURCEW(2) /* RT_BITMAP */)) {
    bitmap = static_cast<HBITMAP>(
        LoadImageW(instance_, w.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  } else if (HRSRC res = FindResourceW(instance_, w.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */)) {
    HGLOBAL global = LoadResource(instance_, res);
    auto* data = static_cast<const unsigned char*>(LockResource(global));
    if (data) bitmap = decodeJpeg(data, SizeofResource(instance_, res));
  }
  pictures_.emplace(name, bitmap);
  return bitmap;
}

// Icons are cached per name and size because LoadImageW loads the image for the size asked.
HICON Gdi::icon(const std::string& name, int size) {
  auto key = std::make_pair(name, size);
  auto it = icons_.find(key);
  if (it != icons_.end()) return it->second;
  HICON h = static_cast<HICON>(
      LoadImageW(instance_, widen(name).c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  icons_.emplace(key, h);
  return h;
}

// --- DcCanvas ----------------------------------------------------------------------------

void DcCanvas::fillRect(const Rect& r) {
  RECT rc{r.left, r.top, r.right, r.bottom};
  FillRect(dc_, &rc, gdi_.brush(brushColor));
}

void DcCanvas::rectangle(const Rect& r) {
  // The pen is made for this call from penColor, while the fill brush comes from the shared brush
  // cache.
  plat::win32::GdiObject pen(CreatePen(PS_SOLID, 1, Gdi::rgb(penColor)));
  plat::win32::SelectObjectScope outline(dc_, pen.get());
  plat::win32::SelectObjectScope fill(dc_, gdi_.brush(brushColor));
  Rectangle(dc_, r.left, r.top, r.right, r.bottom);
}

void DcCanvas::textOut(int x, int y, const std::string& text) {
  // OPAQUE fills each character cell's background with brushColor, behind text drawn in the font's
  // colour.
  SetTextColor(dc_, Gdi::rgb(font.color));
  SetBkColor(dc_, Gdi::rgb(brushColor));
  SetBkMode(dc_, OPAQUE);
  gdi_.textOut(dc_, font, x, y, widen(text));
}

}  // namespace ui::win32
