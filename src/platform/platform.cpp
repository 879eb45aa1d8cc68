#include "platform/platform.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace plat {

namespace {
Platform installed;
}

Platform& current() { return installed; }

void install(const Platform& platform) { installed = platform; }

namespace {
int openBoxes = 0;
std::function<bool()> boxGate;
std::function<void()> boxLoop;
OpenBox::Hold boxHold;

// What a box that was not shown answers: what its cancel would.
MsgResult refusedAnswer(MsgButtons buttons) {
  return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
}

// A message that only informs, as the player reads it.
struct Told {
  std::string text, caption;
  MsgIcon icon;
  bool operator==(const Told&) const = default;
};

// A message held until no box is open; it lives as long as the call that shows it, which runs
// or goes with the program's other posted calls.
struct Held {
  Told told;
  bool shown = false;
};

std::vector<Told> openMessages;                 // the message boxes open now
std::vector<std::weak_ptr<const Held>> heldMessages;

// The same message open now, or waiting to be shown: the player reads it once. A tick that
// fails anew on every run under a box tells it once, not once per tick.
bool toldAlready(const Told& told) {
  std::erase_if(heldMessages, [](const std::weak_ptr<const Held>& h) { return h.expired(); });
  if (std::find(openMessages.begin(), openMessages.end(), told) != openMessages.end())
    return true;
  return std::any_of(heldMessages.begin(), heldMessages.end(),
                     [&](const std::weak_ptr<const Held>& h) {
                       const auto held = h.lock();
                       return held && !held->shown && held->told == told;
                     });
}

void holdMessage(WindowId owner, Told told) {
  if (!boxHold || toldAlready(told)) return;
  auto held = std::make_shared<Held>(Held{std::move(told)});
  heldMessages.push_back(held);
  boxHold([owner, held] {
    held->shown = true;
    dialogs().messageBox(owner, held->told.text, held->told.caption, held->told.icon,
                         MsgButtons::Ok);
  });
}

// The message box open while it is.
class OpenMessage {
 public:
  explicit OpenMessage(Told told) { openMessages.push_back(std::move(told)); }
  ~OpenMessage() { openMessages.pop_back(); }
  OpenMessage(const OpenMessage&) = delete;
  OpenMessage& operator=(const OpenMessage&) = delete;
};
}  // namespace

OpenBox::OpenBox() { ++openBoxes; }
OpenBox::~OpenBox() { --openBoxes; }
int OpenBox::count() { return openBoxes; }
bool OpenBox::mayOpen() { return openBoxes == 0 && (!boxGate || boxGate()); }
void OpenBox::setGate(std::function<bool()> gate) { boxGate = std::move(gate); }
void OpenBox::setLoop(std::function<void()> loop) { boxLoop = std::move(loop); }
void OpenBox::runLoop() {
  if (boxLoop) boxLoop();
}
void OpenBox::setHold(Hold hold) { boxHold = std::move(hold); }

// Only a question has an answer the caller goes on with; a message that informs is told later.
MsgResult Dialogs::messageBox(WindowId owner, const std::string& text, const std::string& caption,
                              MsgIcon icon, MsgButtons buttons) {
  if (!OpenBox::mayOpen()) {
    if (buttons == MsgButtons::Ok) holdMessage(owner, Told{text, caption, icon});
    return refusedAnswer(buttons);
  }
  const OpenBox open;
  const OpenMessage message(Told{text, caption, icon});
  return showMessageBox(owner, text, caption, icon, buttons);
}

std::optional<std::string> Dialogs::openFileDialog(const std::string& filter,
                                                   const std::string& initialDir,
                                                   const BeforeCheck& beforeCheck) {
  if (!OpenBox::mayOpen()) return std::nullopt;
  const OpenBox open;
  return showOpenFileDialog(filter, initialDir, beforeCheck);
}

std::optional<std::string> Dialogs::saveFileDialog(const std::string& filter,
                                                   const std::string& initialDir,
                                                   const std::string& defaultExt) {
  if (!OpenBox::mayOpen()) return std::nullopt;
  const OpenBox open;
  return showSaveFileDialog(filter, initialDir, defaultExt);
}

std::optional<std::string> Dialogs::browseFolder(const std::string& title,
                                                 const std::string& initialDir) {
  if (!OpenBox::mayOpen()) return std::nullopt;
  const OpenBox open;
  return showBrowseFolder(title, initialDir);
}

std::vector<std::string> Dialogs::openFilesDialog(const std::string& filter,
                                                  const std::string& initialDir) {
  if (!OpenBox::mayOpen()) return {};
  const OpenBox open;
  return showOpenFilesDialog(filter, initialDir);
}

std::optional<std::uint32_t> Dialogs::chooseColor(WindowId owner, std::uint32_t initial,
                                                  std::array<std::uint32_t, 16>& custom) {
  if (!OpenBox::mayOpen()) return std::nullopt;
  const OpenBox open;
  return showChooseColor(owner, initial, custom);
}

std::optional<std::string> System::clipboardText() { return std::nullopt; }

namespace {

// The next code point of UTF-8 text (a bad byte stands for itself), folded to lower case for
// the Latin and Cyrillic letters.
char32_t nextFolded(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  char32_t c = byte(i);
  std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  bool whole = extra > 0;
  for (std::size_t k = 1; whole && k <= extra; ++k)
    whole = i + k < s.size() && (byte(i + k) & 0xC0) == 0x80;
  if (whole) {
    c &= 0x3F >> extra;
    for (std::size_t k = 1; k <= extra; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += extra;
  }
  ++i;
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;  // А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 80;  // Ѐ..Џ, Ё among them
  return c;
}

}  // namespace

int System::compareTextNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t x = nextFolded(a, i), y = nextFolded(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace plat
