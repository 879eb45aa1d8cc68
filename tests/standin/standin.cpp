// A stand-in for the game, for the integration tests and the demo: a window of the game's
// class and title, the game's address range mapped at the game's own addresses and seeded
// like a freshly started game, and a view of what a player would watch (money, health,
// armour, position, the help box and the last keys typed into the window).
//
//   gta_standin.exe [--v101] [--samp]
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "game/gameaddrs.h"
#include "game/gamelayout.h"
#include "platform/sim/gameimage.h"
#include "standin/standin_cells.h"

// The linker script's .gamemem section: the game range from the first page after the headers.
extern "C" char __gamemem_start__;

namespace {

using quarnel::Addr;

constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMs = 100;
constexpr std::size_t kHelpTextMax = 400;
constexpr std::size_t kKeyEventsShown = 12;

struct Options {
  bool v101 = false;
  bool samp = false;
};

Options parseOptions() {
  Options options;
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; argv && i < count; ++i) {
    if (lstrcmpiW(argv[i], L"--v101") == 0) options.v101 = true;
    if (lstrcmpiW(argv[i], L"--samp") == 0) options.samp = true;
  }
  LocalFree(argv);
  return options;
}

void* at(Addr address) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)); }

// Seeds the game image in our own memory; the section is already there, so mapping only
// sets the protection of the part of the range that lies after the image's headers.
class OwnImage : public plat::GameImageWriter {
 public:
  void map(plat::GameAddr begin, plat::GameAddr end, std::uint32_t protection) override {
    auto first = std::max<std::uintptr_t>(begin, reinterpret_cast<std::uintptr_t>(&__gamemem_start__));
    if (first < end) protect(static_cast<plat::GameAddr>(first), end - first, protection);
  }
  void write(plat::GameAddr address, const void* data, std::size_t size) override {
    std::memcpy(at(address), data, size);
  }
  void protect(plat::GameAddr address, std::size_t size, std::uint32_t protection) override {
    DWORD old = 0;
    VirtualProtect(at(address), size, protection, &old);
  }
};

// The trainer may leave any value in a pointer, so the view reads like a debugger does.
template <class T>
bool peek(Addr address, T& value) {
  SIZE_T done = 0;
  return ReadProcessMemory(GetCurrentProcess(), at(address), &value, sizeof value, &done) &&
         done == sizeof value;
}

struct Game {
  Options options;
  quarnel::GameAddrs addrs;
  std::deque<std::wstring> keyEvents;  // the latest last
  std::wstring shown;                  // what the window shows now
};

Game game;

standin::TypedKeys& typedKeys() {
  return *static_cast<standin::TypedKeys*>(at(standin::kTypedKeysAddr));
}

void recordKey(UINT message, WPARAM wParam) {
  auto& keys = typedKeys();
  wchar_t line[32];
  if (message == WM_KEYDOWN) {
    ++keys.keyDowns;
    keys.lastKeyDown = static_cast<std::uint32_t>(wParam);
    swprintf(line, 32, L"down %02X", static_cast<unsigned>(wParam));
  } else if (message == WM_KEYUP) {
    ++keys.keyUps;
    keys.lastKeyUp = static_cast<std::uint32_t>(wParam);
    swprintf(line, 32, L"up %02X", static_cast<unsigned>(wParam));
  } else {
    ++keys.chars;
    std::size_t len = strnlen(keys.text, sizeof keys.text);
    if (len + 1 == sizeof keys.text) std::memmove(keys.text, keys.text + 1, --len);
    keys.text[len] = static_cast<char>(wParam);
    keys.text[len + 1] = '\0';
    swprintf(line, 32, L"char '%lc'", static_cast<wchar_t>(wParam));
  }
  game.keyEvents.push_back(line);
  if (game.keyEvents.size() > kKeyEventsShown) game.keyEvents.pop_front();
}

std::wstring helpText(Addr address) {
  char text[kHelpTextMax + 1] = {};
  SIZE_T done = 0;
  ReadProcessMemory(GetCurrentProcess(), at(address), text, kHelpTextMax, &done);
  wchar_t wide[kHelpTextMax + 1] = {};
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide, kHelpTextMax + 1);
  return wide;
}

std::wstring describe() {
  const auto& a = game.addrs;
  std::uint32_t money = 0, ped = 0, matrix = 0;
  float health = 0, armour = 0, pos[3] = {};
  std::uint8_t helpState = 0;
  peek(a.at(quarnel::fixed::moneyAddr), money);
  bool havePed = peek(a.playerPedAddr, ped) && ped && peek(ped + quarnel::ped::health, health) &&
                 peek(ped + quarnel::ped::armour, armour);
  bool havePos = havePed && peek(ped + quarnel::entity::matrix, matrix) && matrix &&
                 peek(matrix + quarnel::matrix::pos, pos);
  peek(a.at(quarnel::fixed::helpBoxShown), helpState);

  wchar_t buf[512];
  std::wstring out;
  swprintf(buf, 512, L"Grand Theft Auto: San Andreas %ls%ls (stand-in)\r\n\r\n",
           game.options.v101 ? L"1.01" : L"1.0", game.options.samp ? L" SA-MP" : L"");
  out += buf;
  swprintf(buf, 512, L"Money:     $%ld\r\n", static_cast<long>(static_cast<std::int32_t>(money)));
  out += buf;
  if (havePed)
    swprintf(buf, 512, L"Health:    %.1f    Armour: %.1f\r\n", health, armour);
  else
    swprintf(buf, 512, L"Health:    -    Armour: -   (no player ped)\r\n");
  out += buf;
  if (havePos)
    swprintf(buf, 512, L"Position:  %.2f, %.2f, %.2f\r\n", pos[0], pos[1], pos[2]);
  else
    swprintf(buf, 512, L"Position:  -\r\n");
  out += buf;
  swprintf(buf, 512, L"Help box:  \"%ls\"   (state byte %u)\r\n",
           helpText(a.at(quarnel::fixed::helpBoxText)).c_str(), helpState);
  out += buf;
  const auto& keys = typedKeys();
  std::string typed(keys.text, strnlen(keys.text, sizeof keys.text));
  if (typed.size() > 60) typed.erase(0, typed.size() - 60);
  out += L"Typed:     " + std::wstring(typed.begin(), typed.end()) + L"\r\n";
  out += L"Keys:      ";
  for (const auto& e : game.keyEvents) out += e + L"  ";
  return out;
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER: {
      std::wstring now = describe();
      if (now != game.shown) {
        game.shown = std::move(now);
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
      recordKey(message, wParam);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      InflateRect(&r, -12, -12);
      HGDIOBJ old = SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));
      SetBkMode(dc, TRANSPARENT);
      DrawTextW(dc, game.shown.c_str(), -1, &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
      SelectObject(dc, old);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

std::wstring widen(std::string_view text) {
  return std::wstring(text.begin(), text.end());  // the class and titles are ASCII
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // Game code patches must never land on our own code: it has to lie above the game range.
  auto code = reinterpret_cast<std::uintptr_t>(&wWinMain);
  if (reinterpret_cast<std::uintptr_t>(&__gamemem_start__) != 0x401000 ||
      code < plat::kGameImageEnd) {
    MessageBoxW(nullptr, L"The game range is not mapped at its own addresses.", L"gta_standin",
                MB_ICONERROR);
    return 1;
  }
  game.options = parseOptions();
  game.addrs = quarnel::addrsForVersion(game.options.v101);
  OwnImage image;
  plat::seedGameImage(image, game.options.v101);

  std::wstring cls = widen(quarnel::wndClass);
  std::wstring title = widen(game.options.samp ? quarnel::kTitleSamp : quarnel::kTitleSingle);
  WNDCLASSEXW wc{sizeof wc};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = cls.c_str();
  if (!RegisterClassExW(&wc)) return 1;
  HWND hwnd = CreateWindowExW(0, cls.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 640, 260, nullptr, nullptr, instance, nullptr);
  if (!hwnd) return 1;
  game.shown = describe();
  SetTimer(hwnd, kRefreshTimer, kRefreshMs, nullptr);
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
