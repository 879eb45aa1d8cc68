#include "runner/vars.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <type_traits>
#include <vector>

#include "dispatcher/rows/playerrows.h"
#include "info/info.h"
#include "info/panelvalues.h"
#include "info/weaponsets.h"
#include "main/carnames.h"
#include "main/keynames.h"
#include "main/units.h"
#include "platform/sim/sim_platform.h"
#include "ui/controls.h"
#include "ui/convert.h"

namespace runner {

namespace {

using namespace quarnel;

[[noreturn]] void fail(int line, const std::string& what) {
  throw ScenarioError("line " + std::to_string(line) + ": " + what);
}

std::int64_t number(const Word& w, int line) {
  auto n = parseNumber(w.text);
  if (!n || w.quoted) fail(line, "not a number: " + w.text);
  return *n;
}

// A number that must lie in lo..hi: a slot, a key code, an index the routine takes as it is.
std::int64_t numberIn(const Word& w, std::int64_t lo, std::int64_t hi, const char* what,
                      int line) {
  const std::int64_t n = number(w, line);
  if (n < lo || n > hi)
    fail(line, std::string(what) + " out of range " + std::to_string(lo) + ".." +
                   std::to_string(hi) + ": " + w.text);
  return n;
}

double real(const Word& w, int line) {
  double v = 0;
  auto [p, ec] = std::from_chars(w.text.data(), w.text.data() + w.text.size(), v);
  if (ec != std::errc() || p != w.text.data() + w.text.size()) fail(line, "not a number: " + w.text);
  return v;
}

// A variable: how to print it and how to set it.
struct Var {
  std::function<std::string()> get;
  std::function<void(const Word&, int)> set;
};

// A variable by the type of its member: bool prints 0 or 1, numbers in decimal, floats in
// their shortest form, texts quoted.
Var varOf(bool& v) {
  return {[&v] { return std::string(v ? "1" : "0"); },
          [&v](const Word& w, int line) { v = number(w, line) != 0; }};
}

Var varOf(std::string& v) {
  return {[&v] { return sim::quoted(v); }, [&v](const Word& w, int) { v = w.text; }};
}

Var varOf(float& v) {
  return {[&v] { return floatText(v, true); },
          [&v](const Word& w, int line) { v = static_cast<float>(real(w, line)); }};
}

// The non-empty parts of a text between its blanks.
std::vector<std::string> splitAtBlanks(const std::string& text) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) parts.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// A text-draw record prints as its 68 bytes in hex and takes them so, quoted.
Var varOf(TTextDraw& v) {
  return {[&v] { return sim::hexBytes(&v, sizeof v); },
          [&v](const Word& w, int line) {
            // The scenario's hex bytes, blanks between them allowed.
            std::vector<Word> parts;
            for (std::string& part : splitAtBlanks(w.text)) parts.push_back({std::move(part)});
            const std::vector<std::uint8_t> bytes = parseHexBytes(parts, 0, line);
            if (bytes.size() != sizeof(TTextDraw))
              fail(line, "a text-draw record is 68 hex bytes: " + w.text);
            TTextDraw record{};
            std::memcpy(&record, bytes.data(), sizeof record);
            v = record;
          }};
}

// A list of texts prints as its quoted entries; it takes one text of entries separated by
// blanks.
Var varOf(std::vector<std::string>& v) {
  return {[&v] {
            std::string out;
            for (const std::string& entry : v) out += (out.empty() ? "" : " ") + sim::quoted(entry);
            return out;
          },
          [&v](const Word& w, int) { v = splitAtBlanks(w.text); }};
}

// A kept game handle: 1 while open. Setting it non-zero opens the game as the effect that
// keeps it would (the window by class; none: it stays closed), 0 closes it.
Var varOf(GameHandle& v) {
  return {[&v] { return std::string(v ? "1" : "0"); },
          [&v](const Word& w, int line) {
            v.close();
            if (number(w, line) != 0) v = findAndOpenGame(ByTitle::No);
          }};
}

// A vehicle colour prints as its id, or "none"; it takes an id 0..126 or "none".
Var varOf(CarColour& v) {
  return {[&v] { return v.chosen() ? std::to_string(*v.chosen()) : std::string("none"); },
          [&v](const Word& w, int line) {
            v = w.text == "none" && !w.quoted
                    ? CarColour{}
                    : CarColour::ofItem(static_cast<int>(
                          numberIn(w, 0, kCarColorCount - 1, "vehicle colour", line)));
          }};
}

template <class T>
  requires std::is_integral_v<T>
Var varOf(T& v) {
  return {[&v] { return std::to_string(static_cast<long long>(v)); },
          [&v](const Word& w, int line) {
            if constexpr (sizeof(T) <= 4)
              v = static_cast<T>(numberIn(w, std::numeric_limits<T>::min(),
                                          std::numeric_limits<T>::max(), "value", line));
            else
              v = static_cast<T>(number(w, line));
          }};
}

// The `var` members of every unit, by their names.
const std::map<std::string, Var, std::less<>>& vars() {
  static const std::map<std::string, Var, std::less<>> table = [] {
    std::map<std::string, Var, std::less<>> t;
    forEachUnitVar([&t](std::string_view name, auto& member) {
      t.emplace(std::string(name), varOf(member));
    });
    return t;
  }();
  return table;
}

// "hotkeys[N]"
std::optional<std::size_t> hotkeyIndex(const std::string& name) {
  if (name.rfind("hotkeys[", 0) != 0 || name.back() != ']') return std::nullopt;
  auto n = parseNumber(name.substr(8, name.size() - 9));
  if (!n || *n < 1 || *n > static_cast<std::int64_t>(kHotkeySlots)) return std::nullopt;
  return static_cast<std::size_t>(*n);
}

// "wpItems1[N]".."wpModels3[N]": slot N (1..10) of a weapon set. An item set here gets its
// model at once, as every change of a set's items does.
std::optional<Var> weaponSlotVar(const std::string& name) {
  const std::size_t open = name.find('[');
  if (open == std::string::npos || name.back() != ']') return std::nullopt;
  auto slot = parseNumber(name.substr(open + 1, name.size() - open - 2));
  if (!slot || *slot < 1 || *slot > kWeaponSlots) return std::nullopt;
  const std::string base = name.substr(0, open);
  const auto index = static_cast<std::size_t>(*slot);
  for (int n = 1; n <= kWeaponSetCount; ++n) {
    const std::string set = std::to_string(n);
    if (base == "wpModels" + set) return varOf(weaponSet(n)->models[index]);
    if (base != "wpItems" + set) continue;
    Var v = varOf(weaponSet(n)->items[index]);
    v.set = [n, set = v.set](const Word& w, int line) {
      set(w, line);
      storeWeaponItems(n, weaponSet(n)->items);
    };
    return v;
  }
  return std::nullopt;
}

std::string hex4(unsigned v) {
  char buf[12];
  std::snprintf(buf, sizeof buf, "0x%04X", v);
  return buf;
}

}  // namespace

// The shortest digits that read back exactly, written out without an exponent (10, 0.1,
// 1450, 100000000000000000000) unless the value is that small or that large that the exponent
// form is the readable one (below 0.00001 and from 1e21 on: 1e-07, 3.4028235e+38).
std::string floatText(double value, bool single) {
  char buf[64];
  const auto [end, ec] =
      single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value),
                             std::chars_format::scientific)
             : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  if (ec != std::errc()) return "?";
  const std::string text(buf, end);  // "-1.6875e+03", "inf", "nan"
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  const int exponent = std::stoi(text.substr(e + 1));
  if (exponent < -5 || exponent >= 21) return text;
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (text[i] != '.') digits += text[i];
  std::string out;
  if (exponent < 0) {
    out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
    out = digits + std::string(exponent + 1 - digits.size(), '0');
  } else {
    out = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  }
  return (negative ? "-" : "") + out;
}

std::optional<std::string> readVar(const std::string& name) {
  if (auto it = vars().find(name); it != vars().end()) return it->second.get();
  if (auto slot = hotkeyIndex(name)) return hex4(hotkeys[*slot]);
  if (auto v = weaponSlotVar(name)) return v->get();
  std::uint64_t value = 0;
  if (addrMemberByName(gameAddrs, name, value)) {
    if (name == "gameVersion") return std::to_string(value);
    if (name.rfind("verOfs", 0) == 0) return sim::hexShort(value);
    return sim::hex8(static_cast<std::uint32_t>(value));
  }
  return std::nullopt;
}

bool writeVar(const std::string& name, const Word& value, int lineNumber) {
  if (auto it = vars().find(name); it != vars().end()) {
    it->second.set(value, lineNumber);
    return true;
  }
  if (auto slot = hotkeyIndex(name)) {
    hotkeys[*slot] = static_cast<THotkey>(number(value, lineNumber));
    return true;
  }
  if (auto v = weaponSlotVar(name)) {
    v->set(value, lineNumber);
    return true;
  }
  std::uint64_t old = 0;
  if (!addrMemberByName(gameAddrs, name, old)) return false;
  if (!setAddrMemberByName(gameAddrs, name, static_cast<std::uint64_t>(number(value, lineNumber))))
    fail(lineNumber, "value out of range for " + name);
  return true;
}

namespace {

using Args = std::vector<Word>;
using Routine = std::function<std::string(const Args&, int)>;

const Word& arg(const Args& a, std::size_t i, int line) {
  if (i >= a.size()) fail(line, "missing argument");
  return a[i];
}

// A hotkey slot, 1..378: the routines index the table with it.
std::uint16_t slot(const Word& w, int line) {
  return static_cast<std::uint16_t>(numberIn(w, 1, kHotkeySlots, "slot", line));
}

Routine langRoutine(void (Tinfofrm::*routine)(const std::string&)) {
  return [routine](const Args& a, int l) {
    if (!infofrm) fail(l, "the cheat panel does not exist (is the program started?)");
    (infofrm->*routine)(arg(a, 0, l).text);
    return std::string("-");
  };
}

const std::map<std::string, Routine>& routines() {
  static const std::map<std::string, Routine> table = {
      {"ShowText",
       [](const Args& a, int l) {
         mainfrm->ShowText(arg(a, 0, l).text);
         return std::string("-");
       }},
      {"TypeCheat",
       [](const Args& a, int l) {
         mainfrm->TypeCheat(arg(a, 0, l).text);
         return std::string("-");
       }},
      {"runlblClick",
       [](const Args&, int) {
         mainfrm->runlblClick(*mainfrm);
         return std::string("-");
       }},
      {"KeyToStr",
       [](const Args& a, int l) {
         return sim::quoted(KeyToStr(static_cast<THotkey>(numberIn(arg(a, 0, l), 0, 0xFFFF, "word", l))));
       }},
      {"IntToCar",
       [](const Args& a, int l) {
         return sim::quoted(IntToCar(static_cast<std::uint16_t>(numberIn(arg(a, 0, l), 0, 0xFFFF, "id", l))));
       }},
      {"CarToInt",
       [](const Args& a, int l) { return std::to_string(CarToInt(arg(a, 0, l).text)); }},
      {"ChangeVersion",
       [](const Args& a, int l) {
         ChangeVersion(number(arg(a, 0, l), l) != 0);
         return std::string("-");
       }},
      {"KillProcess",
       [](const Args& a, int l) { return std::to_string(KillProcess(arg(a, 0, l).text)); }},
      {"OnMission",
       [](const Args&, int) {
         GameHandle game = findAndOpenGame(ByTitle::No);
         return std::string(game && OnMission(game) ? "1" : "0");
       }},
      {"EnableDebugPrivilege",
       [](const Args& a, int l) {
         EnableDebugPrivilege(number(arg(a, 0, l), l) != 0);
         return std::string("-");
       }},
      {"MyCreateDir",
       [](const Args& a, int l) { return std::string(MyCreateDir(arg(a, 0, l).text) ? "1" : "0"); }},
      {"GetMyDocuments", [](const Args&, int) { return sim::quoted(GetMyDocuments()); }},
      {"GetKS",
       [](const Args& a, int l) {
         return std::string(GetKS(static_cast<std::uint8_t>(numberIn(arg(a, 0, l), 0, 255, "key code", l))) ? "1" : "0");
       }},
      {"GetKS2",
       [](const Args& a, int l) {
         return std::string(GetKS2(slot(arg(a, 0, l), l)) ? "1" : "0");
       }},
      {"getbyte",
       [](const Args& a, int l) {
         return std::to_string(getbyte(slot(arg(a, 0, l), l), number(arg(a, 1, l), l) != 0));
       }},
      {"PollKeys",
       [](const Args&, int) {
         PollKeys();
         return std::string("-");
       }},
      {"PollInput",
       [](const Args&, int) {
         PollInput();
         return std::string("-");
       }},
      // A text that is no number ends the routine in the library's error box, as in a handler.
      {"WriteCoord",
       [](const Args& a, int l) {
         const auto interior =
             static_cast<std::int32_t>(numberIn(arg(a, 4, l), INT32_MIN, INT32_MAX, "interior", l));
         const bool aimed = number(arg(a, 5, l), l) != 0;
         ui::runGuarded([&] {
           mainfrm->WriteCoord(a[0].text, a[1].text, a[2].text, a[3].text, interior, aimed);
         });
         return std::string("-");
       }},
      // The language routines of the cheat panel, with a language name.
      {"ChangeLang", langRoutine(&Tinfofrm::ChangeLang)},
      {"ChangeTeleporterLang", langRoutine(&Tinfofrm::ChangeTeleporterLang)},
      {"ChangeGarageLang", langRoutine(&Tinfofrm::ChangeGarageLang)},
      {"ChangeStatsLang", langRoutine(&Tinfofrm::ChangeStatsLang)},
      {"ChangePlayLang", langRoutine(&Tinfofrm::ChangePlayLang)},
      {"ChangeWeaponLang", langRoutine(&Tinfofrm::ChangeWeaponLang)},
      {"ChangeTrainLang", langRoutine(&Tinfofrm::ChangeTrainLang)},
      {"GetNumber",
       [](const Args& a, int l) { return sim::quoted(ui::GetNumber(arg(a, 0, l).text)); }},
      {"WeaponName",
       [](const Args& a, int l) {
         return sim::quoted(std::string(WeaponName(static_cast<int>(numberIn(arg(a, 0, l), 0, 255, "id", l)))));
       }},
      // Through the game window found last, as its callers have just found it.
      {"PatchWeaponSet",
       [](const Args& a, int l) {
         findGameWindow(ByTitle::No);
         PatchWeaponSet(static_cast<int>(numberIn(arg(a, 0, l), 0, 255, "set", l)));
         return std::string("-");
       }},
      // The game decides between the player's and the aimed human's point (ped +0x79C).
      {"SaveLoadCoords",
       [](const Args& a, int l) {
         const auto n = static_cast<std::uint8_t>(numberIn(arg(a, 0, l), 0, 255, "slot", l));
         const bool load = number(arg(a, 1, l), l) != 0;
         ui::runGuarded([&] { mainfrm->SaveLoadCoords(n, load); });
         return std::string("-");
       }},
  };
  return table;
}

}  // namespace

bool knownRoutine(const std::string& name) { return routines().count(name) != 0; }

std::optional<std::string> callRoutine(const std::string& name, const std::vector<Word>& args,
                                       int lineNumber) {
  auto it = routines().find(name);
  if (it == routines().end()) return std::nullopt;
  return it->second(args, lineNumber);
}

}  // namespace runner
