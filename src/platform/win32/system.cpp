// The rest of the system: single-instance mutex, shell, time, locale, registry (under
// HKEY_CURRENT_USER), clipboard and screen capture.
#include "platform/win32/win32_platform.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "platform/win32/wstr.h"

namespace plat::win32 {

namespace {
constexpr DWORD kMutexAllAccess = 0x1F0001;
}  // namespace

bool Win32System::mutexExists(const std::string& name) {
  KernelHandle mutex(OpenMutexW(kMutexAllAccess, FALSE, widen(name).c_str()));
  return static_cast<bool>(mutex);
}

bool Win32System::createMutex(const std::string& name) {
  KernelHandle mutex(CreateMutexW(nullptr, FALSE, widen(name).c_str()));
  if (!mutex) return false;
  mutexes_.push_back(std::move(mutex));
  return true;
}

bool Win32System::shellOpen(const std::string& file, const std::string& params,
                            const std::string& workDir) {
  std::wstring f = widen(file), p = widen(params), d = widen(workDir);
  HINSTANCE result = ShellExecuteW(nullptr, L"open", f.c_str(), p.empty() ? nullptr : p.c_str(),
                                   d.empty() ? nullptr : d.c_str(), SW_SHOWNORMAL);
  return reinterpret_cast<std::intptr_t>(result) > 32;
}

std::vector<std::string> Win32System::commandLineArgs() {
  std::vector<std::string> args;
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!argv) return args;
  for (int i = 1; i < count; ++i) args.push_back(narrow(argv[i]));
  LocalFree(argv);
  return args;
}

void Win32System::sleep(unsigned milliseconds) { Sleep(milliseconds); }

// Milliseconds from the performance counter: Wine's tick count moves in coarse, late steps.
std::uint64_t Win32System::tickCount() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<std::uint64_t>(now.QuadPart / (frequency.QuadPart / 1000));
}

LocalTime Win32System::localTime() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return LocalTime{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

char Win32System::decimalSeparator() {
  wchar_t sep[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, 8) < 2 || sep[0] > 0x7F) return '.';
  return static_cast<char>(sep[0]);
}

char Win32System::timeSeparator() {
  wchar_t sep[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, sep, 8) < 2 || sep[0] > 0x7F) return ':';
  return static_cast<char>(sep[0]);
}

unsigned Win32System::ansiCodePage() { return GetACP(); }

std::string Win32System::ansiToUtf8(std::string_view ansi, unsigned codePage) {
  if (ansi.empty()) return {};
  const int size = static_cast<int>(ansi.size());
  const int units = MultiByteToWideChar(codePage, 0, ansi.data(), size, nullptr, 0);
  if (units <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(codePage, 0, ansi.data(), size, wide.data(), units);
  return narrow(wide);
}

// A character the code page lacks becomes '?': a best-fit look-alike (an "L" for an "Ł") would
// name another file than the player's. Some code pages (UTF-8, UTF-7, the ISO-2022 forms)
// take no flags at all, and have nothing to fit; they take no default character either, and
// hold every character.
std::string Win32System::utf8ToAnsi(std::string_view utf8, unsigned codePage, bool* replaced) {
  if (replaced) *replaced = false;
  if (utf8.empty()) return {};
  const std::wstring wide = widen(utf8);
  const int units = static_cast<int>(wide.size());
  DWORD flags = WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* defaulted = &usedDefault;
  int bytes =
      WideCharToMultiByte(codePage, flags, wide.data(), units, nullptr, 0, nullptr, defaulted);
  if (bytes <= 0 &&
      (GetLastError() == ERROR_INVALID_FLAGS || GetLastError() == ERROR_INVALID_PARAMETER)) {
    flags = 0;
    defaulted = nullptr;
    bytes = WideCharToMultiByte(codePage, flags, wide.data(), units, nullptr, 0, nullptr, nullptr);
  }
  if (bytes <= 0) {  // a code page the system does not know: nothing of the text is held
    if (replaced) *replaced = true;
    return {};
  }
  std::string ansi(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), units, ansi.data(), bytes, nullptr, defaulted);
  if (replaced) *replaced = usedDefault != FALSE;
  return ansi;
}

int Win32System::screenWidth() { return GetSystemMetrics(SM_CXSCREEN); }

int Win32System::screenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

std::string Win32System::documentsFolder() {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return narrow(path);
}

std::optional<std::string> Win32System::registryRead(const std::string& key,
                                                     const std::string& name) {
  RegKey k;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, widen(key).c_str(), 0, KEY_QUERY_VALUE, k.out()) !=
      ERROR_SUCCESS)
    return std::nullopt;
  std::wstring value = widen(name);
  DWORD type = 0, bytes = 0;
  if (RegQueryValueExW(k.get(), value.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return std::nullopt;
  std::wstring data(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
  if (RegQueryValueExW(k.get(), value.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(data.data()), &bytes) != ERROR_SUCCESS)
    return std::nullopt;
  return narrow(data.c_str());  // the stored text may or may not end in a NUL
}

bool Win32System::registryWrite(const std::string& key, const std::string& name,
                                const std::string& value) {
  RegKey k;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, widen(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      k.out(), nullptr) != ERROR_SUCCESS)
    return false;
  std::wstring data = widen(value);
  return RegSetValueExW(k.get(), widen(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(data.c_str()),
                        static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool Win32System::registryDelete(const std::string& key, const std::string& name) {
  RegKey k;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, widen(key).c_str(), 0, KEY_SET_VALUE, k.out()) !=
      ERROR_SUCCESS)
    return false;
  return RegDeleteValueW(k.get(), widen(name).c_str()) == ERROR_SUCCESS;
}

namespace {

// Another program (a clipboard manager, a viewer reading what changed) may hold the clipboard
// for a moment: a copy that fails at once on that would be lost, so it waits up to half a
// second for the clipboard to come free.
bool openClipboard(HWND owner) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

bool Win32System::setClipboardText(plat::WindowId owner, const std::string& text) {
  std::wstring data = widen(text);
  std::size_t bytes = (data.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return false;
  if (void* p = GlobalLock(memory)) {
    std::memcpy(p, data.c_str(), bytes);
    GlobalUnlock(memory);
  } else {
    GlobalFree(memory);
    return false;
  }
  if (!openClipboard(toHwnd(owner))) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!placed) GlobalFree(memory);  // owned by the clipboard only once placed
  return placed;
}

std::optional<std::string> Win32System::clipboardText() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !openClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The clipboard's block may be larger than its text: up to the first NUL only.
      std::size_t units = GlobalSize(data) / sizeof(wchar_t), n = 0;
      while (n < units && p[n]) ++n;
      text = narrow(std::wstring_view(p, n));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

int Win32System::compareTextNoCase(std::string_view a, std::string_view b) {
  std::wstring wa = widen(a), wb = widen(b);
  int r = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wa.c_str(),
                         static_cast<int>(wa.size()), wb.c_str(), static_cast<int>(wb.size()));
  return r == 0 ? System::compareTextNoCase(a, b) : r - CSTR_EQUAL;
}

namespace {

// The calling thread aware of the screen's real pixels for its life, where the system
// offers it (Windows 10 1607 on): on a display scaled above 100 % an unaware program would
// get the scaled-down size and a stretched copy of the screen.
class PhysicalPixels {
 public:
  PhysicalPixels() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32) return;
    set_ = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetThreadDpiAwarenessContext")));
    if (set_) previous_ = set_(kPerMonitorAwareV2);
    if (set_ && !previous_) previous_ = set_(kPerMonitorAware);  // before the Creators Update
  }
  PhysicalPixels(const PhysicalPixels&) = delete;
  PhysicalPixels& operator=(const PhysicalPixels&) = delete;
  ~PhysicalPixels() {
    if (set_ && previous_) set_(previous_);
  }

 private:
  using Context = HANDLE;  // DPI_AWARENESS_CONTEXT
  using SetContext = Context(WINAPI*)(Context);
  static inline const Context kPerMonitorAware = reinterpret_cast<Context>(-3);
  static inline const Context kPerMonitorAwareV2 = reinterpret_cast<Context>(-4);
  SetContext set_ = nullptr;
  Context previous_ = nullptr;
};

}  // namespace

bool Win32System::captureScreen(Image& image) {
  PhysicalPixels physical;
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  if (w <= 0 || h <= 0) return false;
  ScreenDC screen;
  if (!screen.get()) return false;
  MemoryDC memory(screen.get());
  if (!memory.get()) return false;
  // A top-down 32-bit section: the screen is copied straight into pixels of our own form.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  GdiObject section(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!section.get() || !bits) return false;
  {
    SelectObjectScope select(memory.get(), section.get());
    if (!BitBlt(memory.get(), 0, 0, w, h, screen.get(), 0, 0, SRCCOPY)) return false;
  }
  GdiFlush();
  image.resize(w, h);
  std::memcpy(image.pixels.data(), bits, image.pixels.size() * sizeof(std::uint32_t));
  for (std::uint32_t& p : image.pixels) p &= 0x00FFFFFF;  // the fourth byte means nothing
  image.deviceBits = GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES);
  return true;
}

void Win32System::terminateApplication() { PostQuitMessage(0); }

}  // namespace plat::win32
