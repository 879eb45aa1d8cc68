/*
 * Executes a parsed scenario against the simulated platform. The Runner owns the simulator and a
 * virtual clock, installs them as the program's platform and timer host, and dispatches each line
 * by its first word through the commands() table to a cmd handler. Handlers check their words with
 * the helpers in the anonymous namespace, which throw ScenarioError naming the line, and runUntil
 * turns any other exception into one. Events reach out_ through print, which merges consecutive
 * writes of one file. A modal form reenters runUntil from the modal loop, so lines keep executing
 * while the program waits on it.
 */
#include "runner/runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "main/main.h"
#include "main/program.h"
#include "main/units.h"
#include "runner/vars.h"
#include "ui/application.h"
#include "ui/codepage.h"

namespace fs = std::filesystem;

namespace runner {

namespace {

using plat::GameAddr;

// Every scenario error goes through here, so each message starts with "line N: " and carries the
// scenario line's own number.
[[noreturn]] void fail(int line, const std::string& what) {
  throw ScenarioError("line " + std::to_string(line) + ": " + what);
}

// A line that does not have the form of its command: the error shows the command's forms.
[[noreturn]] void badUsage(const Line& line) {
  // The table is searched again only for the usage text; a name missing from the table is reported
  // as an unknown command instead.
  for (const Runner::Command& c : Runner::commands())
    if (c.name == line.words[0].text) fail(line.number, "usage: " + std::string(c.usage));
  fail(line.number, "unknown command " + line.words[0].text);
}

void needWords(const Line& line, std::size_t count) {
  // The count includes the command word: needWords(line, 3) asks for the command and two
  // arguments.
  if (line.words.size() < count) badUsage(line);
}

// The words from `from` on, as the program's command line takes them.
std::vector<std::string> wordsFrom(const Line& line, std::size_t from) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < line.words.size(); ++i) out.push_back(line.words[i].text);
  return out;
}

std::int64_t number(const Line& line, std::size_t index) {
  if (index >= line.words.size()) fail(line.number, "missing number");
  auto n = parseNumber(line.words[index].text);
  // A quoted word is text even when it reads as a number, so "5" in quotes is rejected here.
  if (!n || line.words[index].quoted) fail(line.number, "not a number: " + line.words[index].text);
  return *n;
}

// A number that must lie in lo..hi; `what` names it in the error.
std::int64_t numberIn(const Line& line, std::size_t index, std::int64_t lo, std::int64_t hi,
                      const char* what) {
  std::int64_t n = number(line, index);
  // Both bounds are inclusive: with lo 1 and hi 8192, both 1 and 8192 pass and 0 fails.
  if (n < lo || n > hi)
    fail(line.number, std::string(what) + " out of range " + std::to_string(lo) + ".." +
                          std::to_string(hi) + ": " + line.words[index].text);
  return n;
}

// address() accepts values below this bound, and needRoom accepts ranges that end exactly at it.
constexpr std::int64_t kAddressEnd = 0x100000000;  // the game's 32-bit address space
// The largest N that peek ADDR bytes N takes, in bytes.
constexpr std::int64_t kMaxPeek = 0x10000;
constexpr std::int64_t kMaxWait = 3600000;       // an hour of the virtual clock
constexpr std::int64_t kMaxScreen = 8192;
constexpr std::int64_t kMaxDiskFree = 0xFFFFFFFFFFFF;

// An item of a combo or list box the user can pick.
int itemIndex(const Line& line, std::size_t index, int items) {
  // Checked first because for an empty list the range 0..items-1 would read 0..-1 in numberIn's
  // message.
  if (items == 0) fail(line.number, "the list has no items");
  return static_cast<int>(numberIn(line, index, 0, items - 1, "item index"));
}

GameAddr address(const Line& line, std::size_t index) {
  const std::int64_t n = number(line, index);
  if (n < 0 || n >= kAddressEnd)
    fail(line.number, "address outside 0x00000000..0xFFFFFFFF: " + line.words[index].text);
  return static_cast<GameAddr>(n);
}

// `size` bytes from `start` stay inside the address space.
void needRoom(const Line& line, GameAddr start, std::size_t size) {
  // The size is widened to 64 bits before adding, so the sum cannot wrap: at 0xFFFFFFFE a 4-byte
  // value ends at 0x100000002, past the end, and fails.
  if (start + static_cast<std::int64_t>(size) > kAddressEnd)
    fail(line.number, "range past the end of the address space at " + sim::hex8(start));
}

// A typed value of game memory, as poke, peek and expect take it.
enum class Type { u8, u16, u32, i32, f32, bytes };

Type typeOf(const Line& line, std::size_t index) {
  static const std::pair<const char*, Type> names[] = {{"u8", Type::u8},   {"u16", Type::u16},
                                                       {"u32", Type::u32}, {"i32", Type::i32},
                                                       {"f32", Type::f32}, {"bytes", Type::bytes}};
  // The bounds check keeps a missing type word from being read; it then fails with the list of
  // types.
  if (index < line.words.size())
    for (const auto& [name, type] : names)
      if (line.words[index].text == name) return type;
  fail(line.number, "type must be u8, u16, u32, i32, f32 or bytes");
}

std::vector<std::uint8_t> encode(const Line& line, std::size_t index, Type type) {
  // The bytes type takes every remaining word as hex, so it has no single value word to check.
  if (type == Type::bytes) return parseHexBytes(line.words, index, line.number);
  if (index >= line.words.size()) fail(line.number, "missing value");
  std::vector<std::uint8_t> bytes;
  auto put = [&bytes](const void* p, std::size_t n) {
    bytes.assign(static_cast<const std::uint8_t*>(p), static_cast<const std::uint8_t*>(p) + n);
  };
  if (type == Type::f32) {
    const std::string& text = line.words[index].text;
    char* end = nullptr;
    float f = std::strtof(text.c_str(), &end);
    // strtof must consume the whole word: for "1.5x" end stops at 'x' and the line fails. An empty
    // word would leave end at the terminator and pass that test, so it is rejected on its own.
    if (text.empty() || *end) fail(line.number, "not a number: " + text);
    put(&f, 4);
    return bytes;
  }
  // A value of the type's width, written as signed or unsigned.
  const std::size_t size = type == Type::u8 ? 1 : type == Type::u16 ? 2 : 4;
  // span is 2 to the power of the width in bits: for u16 it is 65536, so values -32768..65535 are
  // accepted, signed or unsigned.
  const std::int64_t span = std::int64_t{1} << (8 * size);
  auto u = static_cast<std::uint64_t>(numberIn(line, index, -span / 2, span - 1, "value"));
  // A negative value and its unsigned twin encode alike: -1 and 255 as u8 both give the byte FF,
  // the first byte of the 64-bit value on a little-endian host.
  put(&u, size);
  return bytes;
}

// The caller sizes the vector to the type's width. u16 is assembled low byte first, and the 4-byte
// types are copied in host order.
std::string decode(const std::vector<std::uint8_t>& bytes, Type type) {
  switch (type) {
    case Type::u8: return std::to_string(bytes[0]);
    case Type::u16: return std::to_string(bytes[0] | bytes[1] << 8);
    case Type::u32: {
      std::uint32_t v;
      std::memcpy(&v, bytes.data(), 4);
      return std::to_string(v);
    }
    case Type::i32: {
      std::int32_t v;
      std::memcpy(&v, bytes.data(), 4);
      return std::to_string(v);
    }
    case Type::f32: {
      float f;
      std::memcpy(&f, bytes.data(), 4);
      return floatText(f, true);
    }
    case Type::bytes: return sim::hexBytes(bytes.data(), bytes.size());
  }
  return {};
}

// Only peek uses this, for scalar types; the bytes type has its size from the line instead, and
// u32, i32 and f32 all read 4 bytes.
std::size_t sizeOf(Type type) {
  return type == Type::u8 ? 1 : type == Type::u16 ? 2 : 4;
}

// FORM.CONTROL
struct Target {
  // Always set once resolve returns.
  ui::Form* form = nullptr;
  ui::Component* component = nullptr;  // nullptr: the form itself
};

// Splits at the first dot: the part before it names the form, and everything after it is looked up
// whole as the component. A path without a dot yields the form alone.
Target resolve(const Line& line, std::size_t index) {
  if (index >= line.words.size()) fail(line.number, "missing FORM.CONTROL");
  const std::string& path = line.words[index].text;
  auto dot = path.find('.');
  Target t;
  t.form = ui::app().findForm(path.substr(0, dot));
  if (!t.form) fail(line.number, "no window " + path.substr(0, dot) + " (is the program started?)");
  if (dot == std::string::npos) return t;
  t.component = t.form->findComponent(path.substr(dot + 1));
  if (!t.component) fail(line.number, "no control " + path);
  return t;
}

std::string colorText(ui::TColor c) {
  char buf[16];
  // Eight zero-padded hex digits, so 255 prints as 0x000000FF.
  std::snprintf(buf, sizeof buf, "0x%08X", c);
  return buf;
}

// Builds one "get" line whose fields depend on the most specific kind of component. Timers, menu
// items and tray icons return early with their own fields, and other non-controls show only their
// tag. Controls show their text or caption, then fields of their kind, then common state, and with
// `all` their geometry, hint and, for a form, the focused control.
std::string describe(const std::string& path, ui::Component& c, bool all) {
  std::string out = "get " + path;
  auto add = [&out](const std::string& name, const std::string& value) {
    out += " " + name + "=" + value;
  };
  auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
  if (auto* timer = dynamic_cast<ui::Timer*>(&c)) {
    add("enabled", flag(timer->enabled()));
    add("interval", std::to_string(timer->interval()));
    add("tag", std::to_string(timer->tag()));
    return out;
  }
  if (auto* item = dynamic_cast<ui::MenuItem*>(&c)) {
    add("caption", sim::quoted(item->caption()));
    add("checked", flag(item->checked()));
    add("enabled", flag(item->enabled()));
    add("visible", flag(item->visible()));
    add("tag", std::to_string(item->tag()));
    return out;
  }
  if (auto* tray = dynamic_cast<ui::TrayIcon*>(&c)) {
    add("hint", sim::quoted(tray->hint()));
    add("visible", flag(tray->visible()));
    return out;
  }
  auto* control = dynamic_cast<ui::Control*>(&c);
  if (!control) {
    add("tag", std::to_string(c.tag()));
    return out;
  }
  // Edits, combo boxes and memos report their content under "text", every other control under
  // "caption", both from text().
  bool textual = dynamic_cast<ui::Edit*>(control) || dynamic_cast<ui::ComboBox*>(control) ||
                 dynamic_cast<ui::Memo*>(control);
  add(textual ? "text" : "caption", sim::quoted(control->text()));
  if (auto* box = dynamic_cast<ui::CheckBox*>(control)) add("checked", flag(box->checked()));
  if (auto* radio = dynamic_cast<ui::RadioButton*>(control)) add("checked", flag(radio->checked()));
  if (auto* spin = dynamic_cast<ui::SpinEdit*>(control)) add("value", std::to_string(spin->value()));
  if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
    add("index", std::to_string(combo->itemIndex()));
    add("items", std::to_string(combo->items().size()));
  }
  if (auto* list = dynamic_cast<ui::ListBox*>(control)) {
    add("index", std::to_string(list->itemIndex()));
    add("items", std::to_string(list->items().size()));
  }
  if (auto* view = dynamic_cast<ui::ListView*>(control)) {
    add("index", std::to_string(view->itemIndex()));
    add("items", std::to_string(view->itemCount()));
  }
  if (auto* bar = dynamic_cast<ui::StatusBar*>(control))
    for (std::size_t i = 0; i < bar->panels().size(); ++i)
      add("panel" + std::to_string(i), sim::quoted(bar->panels()[i]));
  if (auto* shape = dynamic_cast<ui::Shape*>(control)) add("brush", colorText(shape->brushColor()));
  if (auto* scroll = dynamic_cast<ui::ScrollBox*>(control))
    add("position", std::to_string(scroll->vertPosition()));
  add("color", colorText(control->font().color));
  add("enabled", flag(control->enabled()));
  add("visible", flag(control->visible()));
  add("tag", std::to_string(control->tag()));
  if (all) {
    add("left", std::to_string(control->left()));
    add("top", std::to_string(control->top()));
    add("width", std::to_string(control->width()));
    add("height", std::to_string(control->height()));
    add("hint", sim::quoted(control->hint()));
    if (auto* form = dynamic_cast<ui::Form*>(control))
      add("focused", sim::quoted(form->activeControl() ? form->activeControl()->name() : ""));
  }
  return out;
}

// Used for a bare FORM in get. A form's line has this fixed set of fields and no tag, colour or
// hint.
std::string describeForm(ui::Form& form) {
  return "get " + form.name() + " caption=" + sim::quoted(form.caption()) +
         " visible=" + (form.visible() ? "1" : "0") + " left=" + std::to_string(form.left()) +
         " top=" + std::to_string(form.top()) + " width=" + std::to_string(form.width()) +
         " height=" + std::to_string(form.height());
}

}  // namespace

// sim_ is built from folder_, so folder_ must be declared before it for the string to be set when
// sim_ is constructed. The clock reads and advances time only through the simulator.
Runner::Runner(std::string folder, std::ostream& out)
    : folder_(std::move(folder)),
      out_(out),
      sim_(folder_),
      clock_([this] { return sim_.now(); }, [this](std::uint64_t ms) { sim_.advance(ms); }) {
  // From here on every event the simulator logs passes through print, so consecutive file writes
  // are merged.
  sim_.logSink = [this](const std::string& line) { print(line); };
  plat::install(sim_.platform());
  ui::setTimerHost(&clock_);
  // When the program shows a form modal, this loop reenters runUntil. Scenario lines keep
  // executing until the form has a modal result or the application terminates, and control then
  // returns to the code that showed the form.
  ui::app().setModalLoop([this](ui::Form& form) {
    runUntil([&form] { return form.modalResult() != ui::mrNone || ui::app().terminated(); });
  });
}

Runner::~Runner() {
  // A scenario that ends without `stop` leaves the program as it is: nothing more runs, and
  // nothing more prints. A kept game handle is closed while its platform exists.
  ui::app().reset();
  // Each hook the constructor set is cleared, so nothing calls into this Runner once it is
  // destroyed.
  ui::setTimerHost(nullptr);
  sim_.logSink = nullptr;
  quarnel::closeKeptHandles();
  plat::install({});
}

// Consecutive writes of one file (an INI file is written key by key) print as one line with
// the file's final size.
void Runner::print(const std::string& line) {
  // The comparison cuts each line at its last blank, so "file-write X 10" and "file-write X 20"
  // match and only the later one, with the final size, is printed.
  bool fileWrite = line.rfind("file-write ", 0) == 0;
  if (!pendingWrite_.empty()) {
    auto nameOf = [](const std::string& l) { return l.substr(0, l.rfind(' ')); };
    if (fileWrite && nameOf(line) == nameOf(pendingWrite_)) {
      pendingWrite_ = line;
      return;
    }
    // Any other line, or a write of another file, first releases the held write, so events keep
    // their order.
    out_ << pendingWrite_ << '\n';
    pendingWrite_.clear();
  }
  if (fileWrite) {
    pendingWrite_ = line;
    return;
  }
  // Flushed at once, so each event is out before anything that follows on err or from a forked
  // second copy.
  out_ << line << '\n' << std::flush;
}

void Runner::flush() {
  // Called at the end of a run and before an error propagates, so a held file write is printed and
  // not lost.
  if (!pendingWrite_.empty()) out_ << pendingWrite_ << '\n' << std::flush;
  pendingWrite_.clear();
}

// The predicate never stops this outer call; only the end of the lines or an error ends it. Nested
// calls from modal loops share next_, so a line consumed while a form was modal is not run again
// here.
void Runner::run(const std::vector<Line>& lines) {
  lines_ = &lines;
  next_ = 0;
  runUntil([] { return false; });
  flush();
}

void Runner::runUntil(const std::function<bool()>& done) {
  // done() is tested before each line, so a modal form closed by the previous line returns to its
  // caller before the next line runs.
  while (!done() && next_ < lines_->size()) {
    // next_ advances before execute, so a handler finds its own line at next_-1 and a nested
    // runUntil starts with the line after it.
    const Line& line = (*lines_)[next_++];
    try {
      execute(line);
    } catch (const ScenarioError&) {
      flush();
      throw;
    } catch (const std::exception& e) {
      // Whatever else a line runs into still ends the scenario at that line.
      flush();
      // Rethrown as a ScenarioError with this line's number, so the command line reports it like
      // any other scenario error.
      fail(line.number, e.what());
    }
  }
}

void Runner::startProgram(const std::vector<std::string>& args) {
  // The line being executed is at next_-1, as runUntil has already advanced next_.
  if (running_) fail((*lines_)[next_ - 1].number, "the program is already running");
  sim_.setArgs(args);
  // When ProgramStart reports false, the program counts as ended at once: "exit 0" is printed and
  // running_ stays false.
  if (!quarnel::ProgramStart(true)) {
    print("exit 0");
    return;
  }
  running_ = true;
  // The program may already have terminated while it started.
  endProgramIfTerminated();
}

// The program's process ends: nothing of it outlives it, so the next `start` is a fresh
// program, as one the player starts again.
void Runner::endProgramIfTerminated() {
  // Only a running program that the application has marked terminated is torn down. Every other
  // call does nothing, so any user action can end with this check.
  if (!running_ || !ui::app().terminated()) return;
  // ProgramEnd runs first, while this run's forms and units still exist; the resets after it clear
  // them for the next start.
  quarnel::ProgramEnd();
  ui::app().reset();
  clock_.dropPosted();  // its posted messages went with its queue
  quarnel::resetAllUnits();
  sim_.programEnded();
  running_ = false;
  print("exit 0");
}

void Runner::stopProgram() {
  if (!running_) return;
  // A modal form blocks the close like any other user input to the main form; the refusal is
  // printed and the program keeps running.
  if (refusedByModal((*lines_)[next_ - 1], *ui::app().mainForm())) return;
  // Closes the way the user would, so the program's own close handling decides. If it does not
  // terminate, running_ stays true.
  ui::app().mainForm()->userClose();
  endProgramIfTerminated();
}

// Every command of the scenario language, in the order of its documentation.
std::span<const Runner::Command> Runner::commands() {
  // Static, so the returned span stays valid for the whole run; badUsage searches this same table
  // for the usage text.
  static constexpr Command table[] = {
      {"file", "file NAME HEXBYTES | file NAME \"TEXT\"", &Runner::cmdFile},
      {"delete", "delete PATH", &Runner::cmdDelete},
      {"file-time", "file-time PATH \"dd.mm.yyyy hh:nn:ss\"", &Runner::cmdFileTime},
      {"locale-decimal", "locale-decimal , | .", &Runner::cmdLocaleDecimal},
      {"codepage", "codepage N", &Runner::cmdCodepage},
      {"screen", "screen W H", &Runner::cmdScreen},
      {"game",
       "game start 1.0|1.01 [samp] | game stop | game front | game back | game unread ADDR LEN | "
       "game readable ADDR LEN | game readable all",
       &Runner::cmdGame},
      {"process", "process NAME", &Runner::cmdProcess},
      {"dir", "dir PATH", &Runner::cmdDir},
      {"readonly", "readonly PATH", &Runner::cmdReadonly},
      {"lock", "lock PATH [shared|delete]", &Runner::cmdLock},
      {"unlock", "unlock PATH", &Runner::cmdUnlock},
      {"disk-full", "disk-full [BYTES]", &Runner::cmdDiskFull},
      {"fail-input", "fail-input", &Runner::cmdFailInput},
      {"lose-input", "lose-input", &Runner::cmdLoseInput},
      {"start", "start [ARGS...]", &Runner::cmdStart},
      {"stop", "stop", &Runner::cmdStop},
      {"second-instance", "second-instance [ARGS...]", &Runner::cmdSecondInstance},
      {"poke", "poke ADDR TYPE VALUE", &Runner::cmdPoke},
      {"peek", "peek ADDR TYPE | peek ADDR bytes N", &Runner::cmdPeek},
      {"expect", "expect ADDR TYPE VALUE", &Runner::cmdExpect},
      {"key", "key down|up CODE", &Runner::cmdKey},
      {"mouse", "mouse down|up N | mouse move DX DY [DZ]", &Runner::cmdMouse},
      {"wait", "wait MS", &Runner::cmdWait},
      {"time", "time", &Runner::cmdTime},
      {"activate", "activate FORM key|click", &Runner::cmdActivate},
      {"click", "click FORM.CONTROL", &Runner::cmdClick},
      {"dblclick", "dblclick FORM.CONTROL", &Runner::cmdDblClick},
      {"set", "set FORM.CONTROL VALUE [extend]", &Runner::cmdSet},
      {"select", "select FORM.LIST N [N...]", &Runner::cmdSelect},
      {"drop", "drop FORM \"PATH\" [\"PATH\"...]", &Runner::cmdDrop},
      {"items", "items FORM.LIST", &Runner::cmdItems},
      {"type", "type FORM.CONTROL \"TEXT\"", &Runner::cmdType},
      {"get", "get FORM.CONTROL [all] | get FORM", &Runner::cmdGet},
      {"timer", "timer FORM.TIMER on|off", &Runner::cmdTimer},
      {"answer", "answer yes|no|ok|cancel [PATH] | answer ok 0xBBGGRR", &Runner::cmdAnswer},
      {"call", "call NAME ARGS...", &Runner::cmdCall},
      {"var", "var NAME", &Runner::cmdVar},
      {"set-var", "set-var NAME VALUE", &Runner::cmdSetVar},
      {"dump-file", "dump-file NAME", &Runner::cmdDumpFile},
      {"clipboard-text", "clipboard-text [FIRST [LAST]]", &Runner::cmdClipboardText},
      {"tree", "tree FORM.TREE print | select \"PATH\" [extend] | drop \"PATH\" above|on|below "
               "[ctrl] [alt] [shift] | search \"TEXT\" | edit \"PATH\" | end-edit \"TEXT\" | "
               "cancel-edit | header N [right] | expand \"PATH\" 1|0",
       &Runner::cmdTree},
  };
  return table;
}

void Runner::execute(const Line& line) {
  // Linear search by exact name; the first matching entry's member handler runs on this Runner.
  for (const Command& c : commands())
    if (c.name == line.words[0].text) return (this->*c.handler)(line);
  fail(line.number, "unknown command " + line.words[0].text);
}

void Runner::cmdStart(const Line& line) { startProgram(wordsFrom(line, 1)); }

void Runner::cmdStop(const Line&) { stopProgram(); }

void Runner::cmdSecondInstance(const Line& line) { secondInstance(line, wordsFrom(line, 1)); }

void Runner::cmdLocaleDecimal(const Line& line) {
  needWords(line, 2);
  // Only "," selects a comma; every other word gives '.'.
  sim_.setDecimalSeparator(line.words[1].text == "," ? ',' : '.');
}

void Runner::cmdCodepage(const Line& line) {
  // Any 16-bit code page number is accepted here.
  sim_.setAnsiCodePage(static_cast<unsigned>(numberIn(line, 1, 0, 0xFFFF, "code page")));
}

void Runner::cmdScreen(const Line& line) {
  sim_.setScreen(static_cast<int>(numberIn(line, 1, 1, kMaxScreen, "width")),
                 static_cast<int>(numberIn(line, 2, 1, kMaxScreen, "height")));
}

void Runner::cmdProcess(const Line& line) {
  needWords(line, 2);
  sim_.addProcess(line.words[1].text);
}

void Runner::cmdDir(const Line& line) {
  needWords(line, 2);
  std::error_code ec;
  // hostPathOf fails first for a path that leads out of the folder, so nothing is created outside
  // it.
  fs::create_directories(hostPathOf(line, 1), ec);
  if (ec) fail(line.number, "cannot create the folder " + line.words[1].text);
}

void Runner::cmdReadonly(const Line& line) {
  needWords(line, 2);
  // Called only for its check: a path that leads out of the folder fails before the simulator
  // marks it.
  hostPathOf(line, 1);
  sim_.setReadOnly(line.words[1].text, true);
}

void Runner::cmdUnlock(const Line& line) {
  needWords(line, 2);
  hostPathOf(line, 1);
  sim_.releaseFile(line.words[1].text);
}

void Runner::cmdDiskFull(const Line& line) {
  // Without a number, the disk is left with no room at all.
  sim_.setDiskFree(line.words.size() > 1
                       ? static_cast<std::uint64_t>(numberIn(line, 1, 0, kMaxDiskFree, "room"))
                       : 0);
}

void Runner::cmdFailInput(const Line&) { sim_.failInputCreation(); }

void Runner::cmdLoseInput(const Line&) { sim_.loseInputOnce(); }

void Runner::cmdWait(const Line& line) {
  // A timer that falls due during the wait can terminate the program, so the end is checked
  // afterwards.
  clock_.advance(static_cast<std::uint64_t>(numberIn(line, 1, 0, kMaxWait, "wait")));
  endProgramIfTerminated();
}

void Runner::cmdTime(const Line&) { print("time " + std::to_string(sim_.now())); }

// A second copy is a process of its own: it starts on the desktop as it is now (the first
// copy's mutex and files) with a program state of its own, so nothing it does can reach the
// first copy's windows. Its events print as they happen, then the line with its end.
void Runner::secondInstance(const Line& line, const std::vector<std::string>& args) {
  // Without the first copy's mutex there is no first instance for a second copy to meet.
  if (!sim_.mutexExists("Quarnel_Mutex")) fail(line.number, "no first instance runs");
  // Everything buffered is written out before fork; otherwise the child would inherit the same
  // buffers and print them a second time.
  flush();
  out_.flush();
  std::fflush(stdout);
  // The pipe carries one 32-bit count back to the parent: the number of forms the second copy had.
  int channel[2];
  if (::pipe(channel) != 0) fail(line.number, "cannot start a second copy");
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    fail(line.number, "cannot start a second copy");
  }
  if (child == 0) {
    ::close(channel[0]);
    std::uint32_t windows = 0;
    try {
      // The child's application starts without forms or a modal loop, so ProgramStart builds the
      // second copy's windows on their own.
      ui::app().reset();
      ui::app().setModalLoop(nullptr);  // nothing drives the second copy: a modal form cancels
      sim_.setArgs(args);
      const bool started = quarnel::ProgramStart(true);
      // Counted before ProgramEnd, so it tells how many windows the second copy had opened.
      windows = static_cast<std::uint32_t>(ui::app().forms().size());
      // Nothing drives a second program: it is closed as soon as its loop would start.
      if (started) quarnel::ProgramEnd();
      flush();
    } catch (const std::exception& e) {
      std::cerr << "second copy: " << e.what() << "\n";
      ::_exit(70);
    }
    // Flushed by hand because _exit flushes neither stdio nor C++ streams.
    out_.flush();
    std::fflush(stdout);
    // The child exits with 0 only when the whole count reached the pipe.
    const bool told = ::write(channel[1], &windows, sizeof windows) == sizeof windows;
    ::_exit(told ? 0 : 70);
  }
  ::close(channel[1]);
  std::uint32_t windows = 0;
  // A short read means the child ended before writing its count.
  const bool told = ::read(channel[0], &windows, sizeof windows) == sizeof windows;
  ::close(channel[0]);
  int status = 0;
  // waitpid is retried when a signal interrupts it, so the child is always reaped before its
  // status is used.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // status is the raw wait status. The exit code printed below comes from WEXITSTATUS only after
  // WIFEXITED confirms a normal exit.
  if (!told || !WIFEXITED(status))
    fail(line.number, "the second copy ended abnormally (status " + std::to_string(status) + ")");
  print("second-instance exit " + std::to_string(WEXITSTATUS(status)) + " windows " +
        std::to_string(windows));
}

void Runner::cmdFile(const Line& line) {
  needWords(line, 3);
  std::string data;
  // A quoted third word is the content as written; otherwise the words from the third on are hex
  // bytes.
  if (line.words[2].quoted) {
    data = line.words[2].text;
  } else {
    auto bytes = parseHexBytes(line.words, 2, line.number);
    data.assign(bytes.begin(), bytes.end());
  }
  const std::string host = hostPathOf(line, 1);
  std::error_code ec;
  // A folder or any other non-file at the path is refused rather than replaced.
  if (fs::exists(host, ec) && !fs::is_regular_file(host, ec))
    fail(line.number, "not a file: " + line.words[1].text);
  // Missing parent folders are created. An error there leaves ec set and is reported together with
  // the write's result.
  fs::create_directories(fs::path(host).parent_path(), ec);
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  // ec may also have been set by the checks above, so any filesystem error on the way fails the
  // line.
  if (ec || !out) fail(line.number, "cannot write the file " + line.words[1].text);
  sim_.setFileTime(line.words[1].text, sim_.localTime());  // written now, by the clock
}

// Another program deletes a file or an empty folder, as the scenario's setup.
void Runner::cmdDelete(const Line& line) {
  needWords(line, 2);
  const std::string& path = line.words[1].text;
  const std::string host = hostPathOf(line, 1);
  std::error_code ec;
  // symlink_status looks at a link itself, so a link is removed rather than its target.
  const fs::file_status status = fs::symlink_status(host, ec);
  if (!fs::exists(status)) fail(line.number, "no such file or folder " + path);
  if (fs::is_directory(status) && !fs::is_empty(host, ec))
    fail(line.number, "the folder is not empty: " + path);
  // The program's own folder cannot be deleted, even when it is empty.
  if (host == sim_.realHostPath("C:\\Quarnel")) fail(line.number, "the program's own folder");
  // Read-only marks and held files are the simulator's own state, so they are checked here rather
  // than left to the host filesystem.
  if (sim_.isReadOnly(path)) fail(line.number, "read-only: " + path);
  if (sim_.isHeld(path)) fail(line.number, "held open by another program: " + path);
  if (!fs::remove(host, ec)) fail(line.number, "cannot delete " + path);
}

// Another program sets a file's last-write time.
void Runner::cmdFileTime(const Line& line) {
  needWords(line, 3);
  const std::string& path = line.words[1].text;
  std::error_code ec;
  if (!fs::is_regular_file(hostPathOf(line, 1), ec)) fail(line.number, "no such file " + path);
  const auto time = parseDateTime(line.words[2].text);
  if (!time)
    fail(line.number, "not a time \"dd.mm.yyyy hh:nn:ss\" of 1980 to 2107: " + line.words[2].text);
  if (!sim_.setFileTime(path, *time)) fail(line.number, "cannot set the time of " + path);
}

std::string Runner::hostPathOf(const Line& line, std::size_t index) {
  const std::string& path = line.words[index].text;
  // A path that leaves the folder, and one with no host path, fail alike.
  const auto host = sim_.leavesFolder(path) ? std::nullopt : sim_.realHostPath(path);
  if (!host) fail(line.number, "path leads out of the folder: " + path);
  return *host;
}

void Runner::cmdLock(const Line& line) {
  needWords(line, 2);
  sim::SimFiles::Share share = sim::SimFiles::Share::none;
  // Without a third word the file is held with Share::none. "shared" maps to Share::readWrite and
  // "delete" to Share::readDelete.
  if (line.words.size() > 2) {
    const std::string& how = line.words[2].text;
    if (how == "shared")
      share = sim::SimFiles::Share::readWrite;
    else if (how == "delete")
      share = sim::SimFiles::Share::readDelete;
    else
      badUsage(line);
  }
  std::error_code ec;
  // Only an existing regular file can be held.
  if (!fs::is_regular_file(hostPathOf(line, 1), ec))
    fail(line.number, "no such file " + line.words[1].text);
  sim_.holdFile(line.words[1].text, share);
}

void Runner::cmdGame(const Line& line) {
  needWords(line, 2);
  const std::string& what = line.words[1].text;
  if (what == "start") {
    needWords(line, 3);
    const std::string& version = line.words[2].text;
    if (version != "1.0" && version != "1.01") fail(line.number, "version must be 1.0 or 1.01");
    bool samp = line.words.size() > 3 && line.words[3].text == "samp";
    sim_.startGame(version == "1.01", samp);
  } else if (what == "stop") {
    sim_.stopGame();
  } else if (what == "front" || what == "back") {
    sim_.setGameForeground(what == "front");
  } else if (what == "unread" || what == "readable") {
    // "readable all" needs exactly three words and an unquoted all. With a fourth word, "all" is
    // read as an address and fails there.
    const bool all = what == "readable" && line.words.size() == 3 && line.words[2].text == "all" &&
                     !line.words[2].quoted;
    if (!all) needWords(line, 4);
    sim::Process* game = sim_.game();
    if (!game) fail(line.number, "no game is running");
    if (all) return game->memory->setAllReachable();
    const GameAddr at = address(line, 2);
    // The length is capped so that the range ends no later than the end of the address space: at
    // 0xFFFFFFF0 the largest length is 0x10.
    const std::int64_t length = numberIn(line, 3, 1, kAddressEnd - at, "length");
    game->memory->setReachable(at, static_cast<std::uint64_t>(at + length), what == "readable");
  } else {
    fail(line.number, "unknown game command " + what);
  }
}

void Runner::cmdPoke(const Line& line) {
  needWords(line, 4);
  const GameAddr at = address(line, 1);
  // The value is encoded before the game is looked up, so a malformed value fails even with no
  // game running.
  auto bytes = encode(line, 3, typeOf(line, 2));
  needRoom(line, at, bytes.size());
  sim::Process* game = sim_.game();
  if (!game) fail(line.number, "no game is running");
  game->memory->poke(at, bytes.data(), bytes.size());
}

void Runner::cmdPeek(const Line& line) { peekOrExpect(line, false); }

void Runner::cmdExpect(const Line& line) { peekOrExpect(line, true); }

void Runner::peekOrExpect(const Line& line, bool expect) {
  // peek needs ADDR and TYPE, and peek bytes also a count. expect always needs a value, whose
  // encoding fixes how many bytes are read.
  needWords(line, expect ? 4 : 3);
  const GameAddr at = address(line, 1);
  Type type = typeOf(line, 2);
  std::vector<std::uint8_t> wanted;
  std::size_t size;
  if (expect) {
    // Three hex words after bytes make a 3-byte comparison.
    wanted = encode(line, 3, type);
    size = wanted.size();
  } else if (type == Type::bytes) {
    needWords(line, 4);
    size = static_cast<std::size_t>(numberIn(line, 3, 1, kMaxPeek, "size"));
  } else {
    size = sizeOf(type);
  }
  needRoom(line, at, size);
  sim::Process* game = sim_.game();
  if (!game) fail(line.number, "no game is running");
  std::vector<std::uint8_t> bytes(size);
  // Fails when the simulated memory cannot give all `size` bytes from the address.
  if (!game->memory->read(at, bytes.data(), size))
    fail(line.number, "no memory at " + sim::hex8(at));
  std::string shown = decode(bytes, type);
  // peek echoes the type word as written, followed by the decoded value.
  if (!expect) return print("peek " + sim::hex8(at) + " " + line.words[2].text + " " + shown);
  // Compared as bytes rather than as text. For f32 the expected number is first rounded to a
  // float, so 0.1 matches the stored float nearest to 0.1.
  if (bytes != wanted)
    fail(line.number, "expected " + decode(wanted, type) + " at " + sim::hex8(at) +
                          ", found " + shown);
}

void Runner::cmdKey(const Line& line) {
  needWords(line, 3);
  // Any word other than down or up is a usage error, and codes run from 0 to 255.
  bool down = line.words[1].text == "down";
  if (!down && line.words[1].text != "up") badUsage(line);
  std::int64_t code = number(line, 2);
  if (code < 0 || code > 255) fail(line.number, "key code out of range");
  sim_.setKey(static_cast<std::uint8_t>(code), down);
}

void Runner::cmdMouse(const Line& line) {
  needWords(line, 3);
  const std::string& what = line.words[1].text;
  if (what == "move") {
    needWords(line, 4);
    auto delta = [&line](std::size_t index) {
      return static_cast<std::int32_t>(
          numberIn(line, index, INT32_MIN, INT32_MAX, "movement"));
    };
    // Each delta may be any 32-bit value. moveMouse reports false when the movement gathered so
    // far no longer fits before the program's next read, and the line fails.
    if (!sim_.moveMouse(delta(2), delta(3), line.words.size() > 4 ? delta(4) : 0))
      fail(line.number, "mouse movement out of range before the next read");
  } else if (what == "down" || what == "up") {
    // Buttons are numbered 0 to 7.
    sim_.setMouseButton(static_cast<int>(numberIn(line, 2, 0, 7, "button")), what == "down");
  } else {
    badUsage(line);
  }
}

// While a form is shown modal the other forms take no user input: a line that acts on one of
// them prints why nothing happened.
bool Runner::refusedByModal(const Line& line, ui::Form& form) {
  if (ui::app().takesUserInput(form)) return false;
  // The refusal names the command and its first word, for example "refused click FORM.CONTROL:
  // NAME is modal".
  std::string what = line.words[0].text;
  if (line.words.size() > 1) what += " " + line.words[1].text;
  print("refused " + what + ": " + ui::app().modalForm()->name() + " is modal");
  return true;
}

// The user activates a shown form: by the keyboard (Alt+Tab) or a click on it.
void Runner::cmdActivate(const Line& line) {
  needWords(line, 3);
  Target t = resolve(line, 1);
  if (t.component) fail(line.number, "activate needs a FORM");
  const std::string& how = line.words[2].text;
  if (how != "key" && how != "click") badUsage(line);
  // The modal check comes before the visibility check, so a hidden form behind a modal one gets a
  // refusal instead of an error.
  if (refusedByModal(line, *t.form)) return;
  if (!t.form->visible()) fail(line.number, t.form->name() + " is not shown");
  t.form->userActivate(how == "key" ? ui::kWaActive : ui::kWaClickActive);
  endProgramIfTerminated();
}

void Runner::cmdClick(const Line& line) { click(line, false); }

void Runner::cmdDblClick(const Line& line) { click(line, true); }

void Runner::click(const Line& line, bool doubleClick) {
  Target t = resolve(line, 1);
  ui::Component* c = t.component;
  if (!c) fail(line.number, "click needs FORM.CONTROL");
  // Only controls are subject to a modal form; menu items and tray icons take clicks in any case.
  if (dynamic_cast<ui::Control*>(c) && refusedByModal(line, *t.form)) return;
  if (auto* item = dynamic_cast<ui::MenuItem*>(c)) {
    item->userClick();
    // A double click on a menu item is two clicks.
    if (doubleClick) item->userClick();
  } else if (auto* tray = dynamic_cast<ui::TrayIcon*>(c)) {
    doubleClick ? tray->userDblClick() : tray->userClick();
  } else if (auto* control = dynamic_cast<ui::Control*>(c)) {
    doubleClick ? control->userDblClick() : control->userClick();
  } else {
    fail(line.number, c->name() + " cannot be clicked");
  }
  endProgramIfTerminated();
}

void Runner::cmdSet(const Line& line) {
  needWords(line, 3);
  Target t = resolve(line, 1);
  const Word& value = line.words[2];
  ui::Component* c = t.component;
  // A bare FORM leaves c null, which matches no kind below and ends in "cannot set".
  if (dynamic_cast<ui::Control*>(c) && refusedByModal(line, *t.form)) return;
  if (auto* box = dynamic_cast<ui::CheckBox*>(c)) {
    // Any nonzero number checks the box.
    box->userSetChecked(number(line, 2) != 0);
  } else if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) {
    // A quoted value is typed into the combo's text; an unquoted number picks the item at that
    // index.
    if (value.quoted)
      combo->userSetText(value.text);
    else
      combo->userSelect(itemIndex(line, 2, combo->itemCount()));
  } else if (auto* list = dynamic_cast<ui::ListBox*>(c)) {
    list->userSelect(itemIndex(line, 2, list->itemCount()));
  } else if (auto* view = dynamic_cast<ui::ListView*>(c)) {
    // -1: a click into the list's empty space.
    view->userSelect(static_cast<int>(numberIn(line, 2, -1, view->itemCount() - 1, "item index")));
  } else if (auto* edit = dynamic_cast<ui::Edit*>(c)) {
    edit->userSetText(value.text);  // a spin edit takes its number as typed text
  } else if (auto* memo = dynamic_cast<ui::Memo*>(c)) {
    memo->userSetText(value.text);
  } else if (auto* track = dynamic_cast<ui::TrackBar*>(c)) {
    track->userSetPosition(static_cast<int>(numberIn(line, 2, INT32_MIN, INT32_MAX, "position")));
  } else if (auto* tree = dynamic_cast<ui::Tree*>(c)) {
    // The user clicks the node numbered N in display order; "extend": with Ctrl held.
    const bool extend = line.words.size() > 3 && line.words[3].text == "extend";
    if (line.words.size() > 3 && !extend) badUsage(line);
    // For an empty tree the range is 0..0, so 0 passes here and the walk below then reports that
    // there is no node.
    const std::int64_t n = numberIn(line, 2, 0, std::max(tree->totalCount() - 1, 0), "node");
    ui::TreeNode* node = tree->first();
    // first and next walk in display order, so n steps reach the node numbered n.
    for (std::int64_t i = 0; node && i < n; ++i) node = tree->next(node);
    if (!node) fail(line.number, "no node " + value.text);
    tree->userSelect(node, extend);
  } else {
    fail(line.number, "cannot set " + line.words[1].text);
  }
  endProgramIfTerminated();
}

void Runner::cmdType(const Line& line) {
  needWords(line, 3);
  Target t = resolve(line, 1);
  auto* edit = dynamic_cast<ui::Edit*>(t.component);
  if (!edit) fail(line.number, "cannot type into " + line.words[1].text);
  edit->userType(line.words[2].text);
  endProgramIfTerminated();
}

// A click on the first item, Ctrl+clicks on the others.
void Runner::cmdSelect(const Line& line) {
  needWords(line, 3);
  Target t = resolve(line, 1);
  auto* box = dynamic_cast<ui::ListBox*>(t.component);
  auto* view = dynamic_cast<ui::ListView*>(t.component);
  if (!box && !view) fail(line.number, "not a list: " + line.words[1].text);
  if (refusedByModal(line, *t.form)) return;
  for (std::size_t w = 2; w < line.words.size(); ++w) {
    // The first index is a plain click that replaces the selection; each later one extends it.
    const bool extend = w > 2;
    if (box) box->userSelect(itemIndex(line, w, box->itemCount()), extend);
    else view->userSelect(itemIndex(line, w, view->itemCount()), extend);
  }
  endProgramIfTerminated();
}

// The entries of a list box or list view, one line each, "*" before a selected one.
void Runner::cmdItems(const Line& line) {
  needWords(line, 2);
  Target t = resolve(line, 1);
  const std::string& path = line.words[1].text;
  if (auto* box = dynamic_cast<ui::ListBox*>(t.component)) {
    print("items " + path + " " + std::to_string(box->itemCount()));
    for (int i = 0; i < box->itemCount(); ++i)
      print(std::string(box->selected(i) ? "*" : " ") + std::to_string(i) + " " +
            sim::quoted(box->items()[static_cast<std::size_t>(i)]));
  } else if (auto* view = dynamic_cast<ui::ListView*>(t.component)) {
    print("items " + path + " " + std::to_string(view->itemCount()));
    for (int i = 0; i < view->itemCount(); ++i) {
      const ui::ListItem& item = view->item(i);
      std::string out = std::string(item.selected ? "*" : " ") + std::to_string(i) + " " +
                        sim::quoted(item.caption);
      for (const std::string& sub : item.subItems) out += " " + sim::quoted(sub);
      print(out);
    }
  } else {
    fail(line.number, "not a list: " + path);
  }
}

void Runner::cmdGet(const Line& line) {
  Target t = resolve(line, 1);
  bool all = line.words.size() > 2 && line.words[2].text == "all";
  // A bare FORM prints the form's own line.
  if (!t.component) return print(describeForm(*t.form));
  print(describe(line.words[1].text, *t.component, all));
}

void Runner::cmdTimer(const Line& line) {
  needWords(line, 3);
  Target t = resolve(line, 1);
  // A bare FORM leaves no component and fails as not a timer.
  auto* timer = t.component ? dynamic_cast<ui::Timer*>(t.component) : nullptr;
  if (!timer) fail(line.number, "not a timer: " + line.words[1].text);
  const std::string& state = line.words[2].text;
  if (state != "on" && state != "off") badUsage(line);
  timer->setEnabled(state == "on");
}

void Runner::cmdAnswer(const Line& line) {
  needWords(line, 2);
  const std::string& a = line.words[1].text;
  sim::SimPlatform::Answer answer;
  if (a == "yes") answer.result = plat::MsgResult::Yes;
  else if (a == "no") answer.result = plat::MsgResult::No;
  else if (a == "ok") answer.result = plat::MsgResult::Ok;
  else if (a == "cancel") answer.result = plat::MsgResult::Cancel;
  else badUsage(line);
  // A third word, when given, goes with the answer as its path.
  if (line.words.size() > 2) answer.path = line.words[2].text;
  sim_.queueAnswer(answer);
}

void Runner::cmdCall(const Line& line) {
  needWords(line, 2);
  const std::string& name = line.words[1].text;
  std::vector<Word> args(line.words.begin() + 2, line.words.end());
  // The arguments are copied first; nothing is called unless the program runs and the routine's
  // name is known.
  if (!running_) fail(line.number, "the program is not running");
  if (!knownRoutine(name)) fail(line.number, "unknown routine " + name);
  // A library error ends the routine as it ends a handler: the error box, no result.
  std::string result = "-";
  // If runGuarded stops the routine with a library error, result keeps "-". A routine that returns
  // no value also gives "-".
  ui::runGuarded([&] { result = callRoutine(name, args, line.number).value_or("-"); });
  print("call " + name + " -> " + result);
  endProgramIfTerminated();
}

void Runner::cmdVar(const Line& line) {
  needWords(line, 2);
  auto value = readVar(line.words[1].text);
  if (!value) fail(line.number, "unknown variable " + line.words[1].text);
  print("var " + line.words[1].text + " " + *value);
}

void Runner::cmdSetVar(const Line& line) {
  needWords(line, 3);
  if (!writeVar(line.words[1].text, line.words[2], line.number))
    fail(line.number, "unknown variable " + line.words[1].text);
}

void Runner::cmdDumpFile(const Line& line) {
  needWords(line, 2);
  const std::string host = hostPathOf(line, 1);
  std::error_code ec;
  // A missing file is printed as an event, not raised as an error, so a scenario can show that a
  // file was not written.
  if (!fs::is_regular_file(host, ec)) return print("file " + line.words[1].text + " missing");
  std::ifstream in(host, std::ios::binary);
  if (!in) return print("file " + line.words[1].text + " missing");
  // Read raw and printed as hex, so binary and text files print alike.
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  print("file " + line.words[1].text + " " + sim::hexBytes(data.data(), data.size()));
}

// The clipboard's lines, each with its own line end: a line ends after LF (CR LF on the
// program's clipboard), and a last part without a line end is a line too.
void Runner::cmdClipboardText(const Line& line) {
  std::vector<std::string> lines;
  const std::string& text = sim_.clipboard;
  for (std::size_t start = 0; start < text.size();) {
    // end is one past the next LF, or the end of the text when no LF follows: "a\r\nb" gives
    // "a\r\n" and "b".
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  const auto count = static_cast<std::int64_t>(lines.size());
  std::int64_t first = 1, last = count;
  if (line.words.size() > 1) {
    // With FIRST given, the allowed range would be 1..0, so an empty clipboard is reported
    // directly.
    if (count == 0) fail(line.number, "the clipboard holds no text");
    first = numberIn(line, 1, 1, count, "line");
    // LAST defaults to FIRST and may not come before it.
    last = line.words.size() > 2 ? numberIn(line, 2, first, count, "line") : first;
  }
  // The count always prints; without arguments every line follows, and for an empty clipboard
  // none.
  print("clipboard-text " + std::to_string(count));
  for (std::int64_t n = first; n <= last; ++n)
    print("clipboard-line " + std::to_string(n) + " " +
          sim::quoted(lines[static_cast<std::size_t>(n - 1)]));
}

}  // namespace runner

namespace runner {

namespace {

// A node by the captions from the top level down, joined by "/"; "" is no node.
ui::TreeNode* nodeAt(const Line& line, ui::Tree& tree, const std::string& path) {
  if (path.empty()) return nullptr;
  ui::TreeNode* node = nullptr;
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = path.find('/', from);
    // With slash at npos the length npos takes the rest of the path. "A/B" looks up A among the
    // roots, then B among A's children.
    const std::string name = path.substr(from, slash == std::string::npos ? slash : slash - from);
    const auto& nodes = node ? node->children() : tree.roots();
    ui::TreeNode* found = nullptr;
    // The first node with a matching caption wins, so of several equal captions only the first can
    // be reached.
    for (const auto& n : nodes)
      if (tree.nodeText(n.get()) == name) {
        found = n.get();
        break;
      }
    if (!found) fail(line.number, "no node " + path);
    node = found;
    if (slash == std::string::npos) return node;
    from = slash + 1;
  }
}

// Collects captions upward while a node has a parent, joined by "/"; nullptr and a node without a
// parent give "".
std::string pathOf(const ui::Tree& tree, const ui::TreeNode* node) {
  std::string path;
  for (; node && node->parent(); node = node->parent())
    path = tree.nodeText(node) + (path.empty() ? "" : "/" + path);
  return path;
}

}  // namespace

// The user's actions on a tree, and its nodes printed.
void Runner::cmdTree(const Line& line) {
  needWords(line, 3);
  Target t = resolve(line, 1);
  auto* tree = dynamic_cast<ui::Tree*>(t.component);
  if (!tree) fail(line.number, line.words[1].text + " is no tree");
  const std::string& what = line.words[2].text;
  // text(i) fails with the command's usage when word i is missing.
  auto text = [&](std::size_t i) {
    needWords(line, i + 1);
    return line.words[i].text;
  };
  // Flags are unquoted words anywhere after the subcommand, so their order does not matter; a
  // quoted "ctrl" counts as text, not a flag.
  auto has = [&](const char* word) {
    for (std::size_t i = 3; i < line.words.size(); ++i)
      if (line.words[i].text == word && !line.words[i].quoted) return true;
    return false;
  };
  // print only reads the tree, so it runs even while a modal form is shown; the modal check comes
  // after it.
  if (what == "print") {
    print("tree " + line.words[1].text + " nodes=" + std::to_string(tree->totalCount()) +
          " focused=" + sim::quoted(pathOf(*tree, tree->focusedNode())) + " sort=" +
          std::to_string(tree->sortColumn()) +
          (tree->sortDirection() == ui::SortDirection::Descending ? " descending" : " ascending") +
          (tree->editingNode() ? " editing=" + sim::quoted(pathOf(*tree, tree->editingNode()))
                               : std::string()));
    for (const ui::TreeNode* n = tree->first(); n; n = tree->next(n)) {
      // Indented by two blanks per level.
      std::string out = "  node " + std::string(2 * n->level(), ' ') +
                        sim::quoted(tree->nodeText(n)) +
                        " image=" + std::to_string(tree->imageIndex(n));
      if (n->expanded()) out += " expanded";
      if (n->selected()) out += " selected";
      const std::string hint = tree->nodeHint(n);
      if (!hint.empty()) out += " hint=" + sim::quoted(hint);
      print(out);
    }
    return;
  }
  if (refusedByModal(line, *t.form)) return;
  if (what == "select") {
    tree->userSelect(nodeAt(line, *tree, text(3)), has("extend"));
  } else if (what == "drop") {
    const std::string& where = text(4);
    const ui::DropMode mode = where == "above" ? ui::DropMode::Above
                              : where == "on"  ? ui::DropMode::On
                              : where == "below" ? ui::DropMode::Below
                                                 : ui::DropMode::Nowhere;
    // Words other than above, on, below and nowhere are usage errors.
    if (mode == ui::DropMode::Nowhere && where != "nowhere") badUsage(line);
    ui::ShiftState shift = 0;
    if (has("ctrl")) shift |= ui::ssCtrl;
    if (has("alt")) shift |= ui::ssAlt;
    if (has("shift")) shift |= ui::ssShift;
    // When userDragDrop reports false, a refusal is printed rather than the line failing.
    if (!tree->userDragDrop(nodeAt(line, *tree, text(3)), mode, shift))
      print("refused drop " + line.words[1].text);
  } else if (what == "search") {
    const std::string typed = text(3);
    // nextCodePoint advances i, so each code point of the text is sent as one search key in turn.
    for (std::size_t i = 0; i < typed.size();) tree->userSearchKey(ui::nextCodePoint(typed, i));
  } else if (what == "edit") {
    if (!tree->editNode(nodeAt(line, *tree, text(3)))) print("refused edit " + line.words[1].text);
  } else if (what == "end-edit") {
    tree->endEdit(text(3));
  } else if (what == "cancel-edit") {
    tree->cancelEdit();
  } else if (what == "header") {
    tree->userHeaderClick(static_cast<int>(numberIn(line, 3, 0, 255, "column")),
                          has("right") ? ui::MouseButton::Right : ui::MouseButton::Left);
  } else if (what == "expand") {
    // A zero collapses the node; any other number expands it.
    tree->setExpanded(nodeAt(line, *tree, text(3)), number(line, 4) != 0);
  } else {
    badUsage(line);
  }
  endProgramIfTerminated();
}

// Files dropped onto a window from the shell.
void Runner::cmdDrop(const Line& line) {
  needWords(line, 3);
  Target t = resolve(line, 1);
  if (t.component) fail(line.number, "drop needs a FORM");
  if (refusedByModal(line, *t.form)) return;
  // A form that does not accept files prints a refusal rather than failing the line.
  if (!t.form->acceptFiles) {
    print("refused drop " + t.form->name());
    return;
  }
  t.form->userDropFiles(wordsFrom(line, 2));
  endProgramIfTerminated();
}

}  // namespace runner
