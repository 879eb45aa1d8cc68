// Every game address is written once, in the address table (src/game/addrtable.h): no other
// source of the program (src/, comments and strings included) holds an integer literal in the
// game's address range, the range the stand-in game maps (plat::kGameImageBegin up to
// kGameImageEnd), but for the values listed below that only look like addresses. Offsets
// within objects (ped::health = 0x540) lie far below the range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameaddrs.h"
#include "platform/sim/gameimage.h"
#include "source_text.h"
#include "x86/game_code.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kRangeBegin = plat::kGameImageBegin, kRangeEnd = plat::kGameImageEnd;

bool inRange(std::uint64_t value) { return value >= kRangeBegin && value < kRangeEnd; }

// The value of a C++ or assembler number (a preprocessing number: digit separators and
// suffixes allowed), or nothing for a floating-point number or what is no number.
std::optional<std::uint64_t> integerValue(std::string number) {
  std::erase(number, '\'');
  int base = 10;
  std::size_t at = 0;
  if (number.size() > 1 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) {
    base = 16;
    at = 2;
  } else if (number.size() > 1 && number[0] == '0' && (number[1] == 'b' || number[1] == 'B')) {
    base = 2;
    at = 2;
  } else if (number.size() > 1 && number[0] == '0') {
    base = 8;
    at = 1;
  }
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (; at < number.size(); ++at, ++digits) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(number[at])));
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 8 && digit > 7) return std::nullopt;
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0 || digit >= base) break;
    if (value > (UINT64_MAX - static_cast<unsigned>(digit)) / static_cast<unsigned>(base))
      return std::nullopt;  // wider than any address
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
  }
  if (digits == 0) return std::nullopt;
  // What follows the digits: an integer suffix only (u, l, z in any mix), not ".5" or "e3".
  for (; at < number.size(); ++at)
    if (!std::strchr("uUlLzZ", number[at])) return std::nullopt;
  return value;
}

struct Literal {
  int line;
  std::string text;
  std::uint64_t value;
};

// A token of a source text for the forms that build an address from parts: an integer, an
// operator, or anything else (a name, a float) that breaks a form.
struct Token {
  int line;
  std::string text;
  std::optional<std::uint64_t> value;
};

// Addresses built from literals: a shifted part (0xB7 << 16), a sum of two parts below the
// range (0x3F0000 + 0x10000), and four bytes of a list in little-endian order
// ({0x50, 0xCE, 0xB7, 0x00}).
void builtAddresses(const std::vector<Token>& t, std::vector<Literal>& found) {
  const auto num = [&](std::size_t i) { return i < t.size() && t[i].value; };
  for (std::size_t i = 0; i + 2 < t.size(); ++i) {
    if (!num(i) || !num(i + 2)) continue;
    const std::uint64_t a = *t[i].value, b = *t[i + 2].value;
    std::optional<std::uint64_t> v;
    if (t[i + 1].text == "<<" && b < 40) v = a << b;
    if (t[i + 1].text == "+" && !inRange(a) && !inRange(b) && a < kRangeBegin && b < kRangeBegin)
      v = a + b;
    if (v && inRange(*v)) found.push_back({t[i].line, t[i].text + " " + t[i + 1].text + " " + t[i + 2].text, *v});
  }
  for (std::size_t i = 0; i + 6 < t.size(); ++i) {
    std::uint64_t v = 0;
    bool bytes = true;
    for (std::size_t k = 0; k < 4 && bytes; ++k) {
      const Token& b = t[i + 2 * k];
      const bool hex = b.text.starts_with("0x") || b.text.starts_with("0X");
      bytes = num(i + 2 * k) && *b.value <= 0xFF && hex &&
              (k == 3 || t[i + 2 * k + 1].text == ",");
      if (bytes) v |= *t[i + 2 * k].value << (8 * k);
    }
    if (bytes && inRange(v)) found.push_back({t[i].line, "bytes from " + t[i].text, v});
  }
}

// The integer literals of a source text in the game's address range, and the addresses its
// literals build (builtAddresses). Identifiers are passed over whole (ofs10, x86, le32), so
// are floating-point numbers (2495.0f, 1E20).
std::vector<Literal> addressLiterals(std::string_view text) {
  std::vector<Literal> found;
  std::vector<Token> tokens;
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      ++i;
    } else if (std::isalpha(c) || c == '_') {
      while (i < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
        ++i;
      tokens.push_back({line, "name", std::nullopt});
    } else if (std::isdigit(c)) {
      const std::size_t start = i;
      while (i < text.size()) {
        const char d = text[i];
        const bool sign = (d == '+' || d == '-') && std::strchr("eEpP", text[i - 1]);
        if (!std::isalnum(static_cast<unsigned char>(d)) && d != '_' && d != '.' && d != '\'' &&
            !sign)
          break;
        ++i;
      }
      const std::string number(text.substr(start, i - start));
      const std::optional<std::uint64_t> value = integerValue(number);
      if (value && inRange(*value)) found.push_back({line, number, *value});
      tokens.push_back({line, number, value});
    } else if (c == '<' && i + 1 < text.size() && text[i + 1] == '<') {
      tokens.push_back({line, "<<", std::nullopt});
      i += 2;
    } else {
      if (!std::isspace(c)) tokens.push_back({line, std::string(1, text[i]), std::nullopt});
      ++i;
    }
  }
  builtAddresses(tokens, found);
  return found;
}

// Values in the range that are no game addresses, each in one file only: colours (Windows
// colour values 0x00BBGGRR), the 24-bit mask 0xFFFFFF, the simulated game's own memory map,
// and the event log's example line.
struct Exemption {
  std::string_view file;
  std::uint64_t value;
};
constexpr Exemption kExemptions[] = {
    // Colours.
    {"src/ui/color.h", 0x800000}, {"src/ui/color.h", 0x800080}, {"src/ui/color.h", 0x808000},
    {"src/ui/color.h", 0x808080}, {"src/ui/color.h", 0xC0C0C0}, {"src/ui/color.h", 0xFF0000},
    {"src/ui/color.h", 0xFF00FF}, {"src/ui/color.h", 0xFFFF00}, {"src/ui/color.h", 0xFFFFFF},
    {"src/ui/color.h", 0xC0DCC0}, {"src/ui/color.h", 0xF0CAA6}, {"src/ui/color.h", 0xF0FBFF},
    {"src/ui/color.h", 0xA4A0A0},
    {"src/ui/win32/gdi.cpp", 0xFFFFFF},
    {"src/platform/sim/dialogs.cpp", 0xFFFFFF},
    {"src/platform/win32/dialogs.cpp", 0xFFFFFF},
    {"src/platform/win32/system.cpp", 0xFFFFFF},
    {"src/dispatcher/image/bmpfile.cpp", 0x800000},
    {"src/dispatcher/image/bmpfile.cpp", 0x808000},
    {"src/dispatcher/image/bmpfile.cpp", 0x800080},
    {"src/dispatcher/image/bmpfile.cpp", 0xC0C0C0},
    {"src/dispatcher/image/bmpfile.cpp", 0x808080},
    {"src/dispatcher/image/bmpfile.cpp", 0xFF0000},
    {"src/dispatcher/image/bmpfile.cpp", 0xFFFF00},
    {"src/dispatcher/image/bmpfile.cpp", 0xFF00FF},
    {"src/dispatcher/image/bmpfile.cpp", 0xFFFFFF},
    {"src/info/hud.cpp", 0xFFFFFF},
    {"src/info/info.cpp", 0xEEEEEE},
    {"src/info/settingkeys.cpp", 0xE1E1E1},
    {"src/info/settingkeys.cpp", 0x906110},
    {"src/info/settingkeys.cpp", 0xB4191D},
    {"src/info/settingkeys.cpp", 0xF1C8AC},
    {"src/tools/about/about.cpp", 0xFF0000},
    {"src/tools/garageed/garageed.cpp", 0xEEEEEE},
    {"src/tools/garageed/garageed.cpp", 0xE8E2DD},
    {"src/tools/statsunit/statsunit.cpp", 0xEEEEEE},
    // Bit flags.
    {"src/ui/formdesc.cpp", 0x400000}, {"src/ui/formdesc.cpp", 0x800000},
    {"src/ui/formdesc.cpp", 0x1000000},
    // Instruction bytes whose four bytes from the opcode only look like an address (an opcode
    // and its ModRM byte before a small displacement).
    {"src/game/gameaddrs.h", 0xB88689}, {"src/game/gameaddrs.h", 0xCC8689},
    {"src/game/gameaddrs.h", 0xBC9ED9}, {"src/game/gameaddrs.h", 0xAC9ED9},
    {"src/game/gamecode.h", 0x87840F}, {"src/game/gamecode.h", 0xDC818B},
    {"src/game/gamecode.h", 0xFC86C7},
    // The 24-bit mask.
    {"src/game/gamelayout.h", 0xFFFFFF},
    {"src/dispatcher/rows/aimedrows.cpp", 0xFFFFFF},
    {"src/tools/teleporter/telfile.cpp", 0xFFFFFF},
    // The simulated game's memory map: the range itself and where its seeded objects lie.
    {"src/platform/sim/gameimage.h", 0x00400000},
    {"src/platform/sim/gameimage.h", 0x01380000},
    {"src/platform/sim/gameimage.h", 0x01380800},
    {"src/platform/sim/gameimage.h", 0x01381000},
    {"src/platform/sim/gameimage.h", 0x01381800},
    {"src/platform/sim/gameimage.h", 0x01382000},
    // The event log's and the runner's examples of a printed address.
    {"src/platform/sim/events.h", 0x00B7CE50},
    {"src/runner/vars.h", 0x00B7CD98},
};

constexpr std::string_view kTable = "src/game/addrtable.h";

bool exempt(std::string_view file, std::uint64_t value) {
  return std::ranges::any_of(kExemptions, [&](const Exemption& e) {
    return e.file == file && e.value == value;
  });
}

bool isSource(const fs::path& path) {
  static const std::set<std::string> kEndings = {".h", ".cpp", ".s", ".inc"};
  return kEndings.contains(path.extension().string());
}

// "file:line: literal" for every address literal under root/src that neither lies in the
// address table nor is exempt.
std::vector<std::string> strayAddresses(const fs::path& root) {
  std::vector<std::string> stray;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src"))
    if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
  std::ranges::sort(files);
  for (const fs::path& path : files) {
    const std::string file = path.lexically_relative(root).generic_string();
    if (file == kTable) continue;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const Literal& l : addressLiterals(text.str()))
      if (!exempt(file, l.value))
        stray.push_back(file + ":" + std::to_string(l.line) + ": " + l.text);
  }
  return stray;
}

TEST(AddressLiterals, FindsEveryIntegerOfTheRangeAndNothingElse) {
  const struct {
    std::string_view text;
    std::vector<std::uint64_t> found;
  } cases[] = {
      {"{0x969140, V::ofs0}", {0x969140}},
      {"0x00969140u 0x969140UL 0X969140", {0x969140, 0x969140, 0x969140}},
      {"0x96'91'40", {0x969140}},
      {"9867584", {0x969140}},                        // the same address in decimal
      {"0b10010110100100101000000", {0x4B4940}},      // and in binary
      {"// see 0xB7CE50\n\"write 0xB7CE50\"", {0xB7CE50, 0xB7CE50}},  // comments, strings
      {"[eax+healthFlagAddr_10]", {}},                // an assembler definition of the table
      {"ofs10 x86 le32(0x540) ped::health{0x540}", {}},  // identifiers, offsets
      {"name0x969140 _0x969140", {}},                 // inside identifiers
      {"2495.0f 1E20 0x1.8p23 5000000.0", {}},        // floating-point numbers
      {"0x3FFFFF 0x400000 0x13FFFFF 0x1400000", {0x400000, 0x13FFFFF}},  // the range's ends
      {"0x1FFFFFFFFFFFFFFFFF", {}},                   // wider than 64 bits
      {"045544520", {0x96C950}},                      // octal
      {"0 07 0777", {}},                              // small octals
      {"(0xB7 << 16) | 0xCE50", {0xB70000}},          // a shifted half
      {"1 << 4", {}},
      {"0x3F0000 + 0x10000", {0x400000}},              // two parts below the range
      {"0x540 + 0x18", {}},
      {"{0x50, 0xCE, 0xB7, 0x00}", {0xB7CE50}},       // little-endian bytes
      {"{0X50, 0XCE, 0XB7, 0X00}", {0xB7CE50}},       // with the prefix in capitals
      {"{0xFE, 0x05, 0x52, 0x01, 0xB7, 0x00}", {0xB70152}},
      {"{0x0F, 0x84, 0x1B, 0x0E, 0x00, 0x00}", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint64_t> found;
    for (const Literal& l : addressLiterals(c.text)) found.push_back(l.value);
    EXPECT_EQ(found, c.found) << c.text;
  }
  EXPECT_EQ(addressLiterals("a\nb\n  0xB7CE50").front().line, 3);
}

// The range holds every address of the table, so a literal of any of them outside the table
// would be found.
TEST(AddressLiterals, TheRangeHoldsEveryAddressOfTheTable) {
  for (bool v101 : {false, true}) {
    const quarnel::GameAddrs set = quarnel::addrsForVersion(v101);
    for (const quarnel::fixed::NamedAddr& row : quarnel::fixed::everyRow()) {
      const quarnel::Addr at = set.at(row.at);
      if (at == 0) continue;  // no such place in this version
      EXPECT_TRUE(inRange(at)) << row.name << std::hex << " at 0x" << at;
    }
    for (const quarnel::x86::Definition& d : quarnel::x86::definitions)
      EXPECT_TRUE(inRange(d.value)) << d.symbol;
  }
}

// A planted address is found wherever it stands but in the table, and an exemption covers its
// value in its own file only.
TEST(AddressLiterals, APlantedAddressIsFoundOutsideTheTableOnly) {
  const quarnel::test::PlantedTree tree(fs::path(testing::TempDir()) / "quarnel_addrliterals");
  tree.plant("src/game/addrtable.h", "GAME_MOVED(everyoneArmedCheat, 0x969140, ofs0)\n");
  tree.plant("src/info/toggletable.cpp",
             "constexpr FlagRow kRows[] = {\n  {1033, {0x969140, V::ofs0}},\n};\n");
  tree.plant("src/game/x86/spawn.s", "  mov eax, dword ptr [0xB7CE50]\n");
  tree.plant("src/ui/color.h", "clMaroon = 0x800000, clGray = 0x808080;\n");
  tree.plant("src/ui/other.h", "kGray = 0x808080;\n");
  tree.plant("src/info/notes.txt", "0x969140\n");  // not a source
  EXPECT_EQ(strayAddresses(tree.root()),
            (std::vector<std::string>{"src/game/x86/spawn.s:1: 0xB7CE50",
                                      "src/info/toggletable.cpp:2: 0x969140",
                                      "src/ui/other.h:1: 0x808080"}));
}

TEST(AddressLiterals, OnlyTheAddressTableWritesGameAddresses) {
  const std::vector<std::string> stray = strayAddresses(QUARNEL_SOURCE_DIR);
  EXPECT_TRUE(stray.empty()) << "game addresses outside " << kTable
                             << " (make each a row of the table and name the row):"
                             << quarnel::test::listed(stray);
}

}  // namespace
