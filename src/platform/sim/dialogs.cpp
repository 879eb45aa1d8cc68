/*
 * Answers message boxes and file, folder and colour dialogs from a queue that the scenario fills,
 * one answer per dialog in the order the dialogs come up, and logs each outcome as "<kind> ->
 * <answer>". Each dialog first constructs a ShownBox, so what the program posted runs before the
 * answer is taken. An empty queue gives each dialog its default result: Yes or Ok for message
 * boxes, Cancel for the others. Open dialogs split a "|"-separated path into files and turn the
 * whole answer into a cancel if any file is missing.
 */
#include "platform/sim/dialogs.h"

#include <charconv>

namespace sim {

namespace {

// A box, open (Dialogs counts it) while it waits for its answer: its own modal loop runs once,
// as the window system's loop dispatches the messages posted to the program's windows.
struct ShownBox {
  // The loop runs in the constructor, so it completes before the box takes or logs its answer.
  ShownBox() { plat::OpenBox::runLoop(); }
};

}  // namespace

// --- Dialogs ----------------------------------------------------------------------------------

SimDialogs::Answer SimDialogs::nextAnswer(plat::MsgResult defaultResult) {
  // Answers are consumed first in, first out; an empty queue yields the default with no path.
  if (answers_.empty()) return Answer{defaultResult, std::nullopt};
  Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

static const char* answerName(plat::MsgResult r) {
  switch (r) {
    case plat::MsgResult::Ok: return "ok";
    case plat::MsgResult::Cancel: return "cancel";
    case plat::MsgResult::Yes: return "yes";
    case plat::MsgResult::No: return "no";
  }
  // Reached only for a value outside the four named results.
  return "ok";
}

plat::MsgResult SimDialogs::showMessageBox(plat::WindowId owner, const std::string& text,
                                       const std::string& caption, plat::MsgIcon,
                                       plat::MsgButtons buttons) {
  const ShownBox box;
  boxOwners.push_back(owner);
  // A YesNoCancel box counts as yes/no, so its default is Yes.
  bool yesNo = buttons == plat::MsgButtons::YesNo || buttons == plat::MsgButtons::YesNoCancel;
  plat::MsgResult result = nextAnswer(yesNo ? plat::MsgResult::Yes : plat::MsgResult::Ok).result;
  // An answer the box has no button for takes the box's default.
  bool valid =
      yesNo ? (result == plat::MsgResult::Yes || result == plat::MsgResult::No ||
               (result == plat::MsgResult::Cancel && buttons == plat::MsgButtons::YesNoCancel))
            : (result == plat::MsgResult::Ok ||
               (result == plat::MsgResult::Cancel && buttons == plat::MsgButtons::OkCancel));
  // Example: Cancel queued for a YesNo box is not valid and becomes Yes; Cancel for a plain Ok box
  // becomes Ok. Any queued path is ignored.
  if (!valid) result = yesNo ? plat::MsgResult::Yes : plat::MsgResult::Ok;
  events_.emit("msgbox " + quoted(caption) + " " + quoted(text) + " -> " + answerName(result));
  return result;
}

// A file or folder dialog: the queued path, unless the answer cancels it.
std::optional<std::string> SimDialogs::pathAnswer(plat::MsgResult defaultResult, const char* kind) {
  const ShownBox box;
  const Answer a = nextAnswer(defaultResult);
  // An answer needs a path, and neither Cancel nor No, to count as chosen; Ok or Yes with a path
  // both choose it, and Ok without a path cancels.
  bool chosen = a.path && a.result != plat::MsgResult::Cancel && a.result != plat::MsgResult::No;
  std::string shown = chosen ? *a.path : std::string("cancel");
  events_.emit(std::string(kind) + " -> " + shown);
  if (!chosen) return std::nullopt;
  return a.path;
}

std::vector<std::string> SimDialogs::existingFiles(plat::MsgResult defaultResult, bool several,
                                                   const BeforeCheck& beforeCheck) {
  const ShownBox box;
  const Answer a = nextAnswer(defaultResult);
  std::vector<std::string> files;
  if (!a.path || a.result == plat::MsgResult::Cancel || a.result == plat::MsgResult::No) {
    events_.emit("open-dialog -> cancel");
    return files;
  }
  for (std::size_t from = 0;;) {
    // Splitting happens only for the several-files dialog; a single-file answer keeps any "|" in
    // the name. Example: "a|b" gives "a" and "b", and "a||b" gives three names with an empty one
    // in the middle.
    const std::size_t bar = several ? a.path->find('|', from) : std::string::npos;
    files.push_back(a.path->substr(from, bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  // beforeCheck sees every file before the existence test, so it can still create them.
  if (beforeCheck)
    for (const std::string& file : files) beforeCheck(file);
  for (const std::string& file : files)
    if (fileExists_ && !fileExists_(file)) {
      events_.emit("open-dialog -> cancel (no such file: " + quoted(file) + ")");
      return {};
    }
  events_.emit("open-dialog -> " + *a.path);
  return files;
}

std::optional<std::string> SimDialogs::showOpenFileDialog(const std::string&, const std::string&,
                                                         const BeforeCheck& beforeCheck) {
  // Filter and folder are ignored; with several false the vector holds at most the whole path.
  std::vector<std::string> chosen = existingFiles(plat::MsgResult::Cancel, false, beforeCheck);
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

std::optional<std::string> SimDialogs::showSaveFileDialog(const std::string&, const std::string&,
                                                      const std::string&) {
  return pathAnswer(plat::MsgResult::Cancel, "save-dialog");
}

std::vector<std::string> SimDialogs::showOpenFilesDialog(const std::string&, const std::string&) {
  return existingFiles(plat::MsgResult::Cancel, true);
}

std::optional<std::string> SimDialogs::showBrowseFolder(const std::string&, const std::string&) {
  return pathAnswer(plat::MsgResult::Cancel, "folder-dialog");
}

std::optional<std::uint32_t> SimDialogs::showChooseColor(plat::WindowId, std::uint32_t initial,
                                                     std::array<std::uint32_t, 16>&) {
  const ShownBox box;
  const Answer a = nextAnswer(plat::MsgResult::Cancel);
  const std::string shown = "color-dialog " + hex8(initial) + " -> ";
  // Only Ok accepts the colour; Yes or No with a colour still cancels.
  if (a.result != plat::MsgResult::Ok) {
    events_.emit(shown + "cancel");
    return std::nullopt;
  }
  if (!a.path) {
    events_.emit(shown + hex8(initial));
    return initial;
  }
  const std::string& text = *a.path;
  // The 0x prefix needs at least one digit after it. Bare "0x" is read in decimal, stops at the x,
  // and cancels.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  std::uint32_t color = 0;
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, color, hex ? 16 : 10);
  // The whole text must parse, with no sign, and fit in 24 bits. Example: "0x00FF00" gives 0xFF00
  // and "255" gives 255, while "0x1000000" cancels.
  if (ec != std::errc() || end != last || color > 0xFFFFFF) {
    events_.emit(shown + "cancel (not a colour: " + quoted(text) + ")");
    return std::nullopt;
  }
  events_.emit(shown + hex8(color));
  return color;
}

}  // namespace sim
