#include "info/cheatlist.h"

#include <algorithm>
#include <array>
#include <span>

#include "info/cheatrows.h"
#include "info/info.h"
#include "info/panelparts.h"
#include "info/settings.h"
#include "platform/platform.h"

namespace quarnel {

namespace {

// clang-format off
// Tabs in front of each section's heading, sections 1..18, so that the headings stand about
// the middle of the list in a fixed-width font.
constexpr std::array<int, kCheatSectionCount> kHeadingTabs = {
    1, 3, 3, 3, 4, 4, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3};
// clang-format on

// Rows the list leaves out.
constexpr std::array<int, 5> kLeftOutSlots = {61, 197, 345, 376, 377};

// Rows without a description label (combo boxes stand there) get one of the list's own; a
// numbered group counts its rows in panel order.
struct GeneratedDescription {
  TextPair text;
  bool numbered;
  std::span<const int> slots;
};
constexpr int kSpawnSlots[] = {34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                               44, 46, 47, 48, 49, 50, 51, 52, 53};
constexpr int kColorsSlots[] = {193};
constexpr int kWeatherSlots[] = {97, 98, 99, 100, 101, 102, 103};
constexpr GeneratedDescription kGenerated[] = {
    {{"Spawn Selected Vehicle #", "Сбросить выбранный транспорт #"}, true, kSpawnSlots},
    {{"Apply Selected Vehicle Colors", "Применить выбранные цвета транспорта"}, false,
     kColorsSlots},
    {{"Selected Weather #", "Выбранная погода #"}, true, kWeatherSlots},
};

// A row the list shows elsewhere than the panel does: directly after another row's lines.
struct MovedRow {
  int slot, afterSlot;
};
// The vehicle colours follow the two colour rows, not the rows standing between.
constexpr MovedRow kMovedRows[] = {{193, 147}};

template <class Range>
bool contains(const Range& range, int slot) {
  return std::find(std::begin(range), std::end(range), slot) != std::end(range);
}

// Texts are UTF-8; the list counts characters.
bool startsChar(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t charCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsChar));
}

// The byte offset of character `n` (from 0), or the text's size when it has fewer.
std::size_t byteOfChar(std::string_view text, std::size_t n) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (startsChar(text[i]) && n-- == 0) return i;
  return text.size();
}

// `left` with blanks up to the column before the hotkey text, then the hotkey text.
std::string withKey(std::string left, const std::string& key) {
  const std::size_t chars = charCount(left);
  if (chars < kCheatListKeyColumn - 1) left.append(kCheatListKeyColumn - 1 - chars, ' ');
  return left + key;
}

class ListBuilder {
 public:
  ListBuilder(const Tinfofrm& panel, Lang lang) : panel_(panel), lang_(lang) {}

  std::vector<std::string> build() {
    for (const PanelLine& line : panel_.lines()) {
      if (line.line.kind == LineKind::header) heading(line);
      if (line.line.isRow()) row(line);
    }
    return std::move(lines_);
  }

 private:
  void heading(const PanelLine& line) {
    if (!lines_.empty()) lines_.emplace_back();
    const auto tabs = static_cast<std::size_t>(kHeadingTabs.at(line.line.section - 1));
    lines_.push_back(std::string(tabs, '\t') + line.label->caption());
  }

  void row(const PanelLine& line) {
    const int slot = line.line.slot;
    if (contains(kLeftOutSlots, slot)) return;
    if (std::any_of(std::begin(kMovedRows), std::end(kMovedRows),
                    [slot](const MovedRow& m) { return m.slot == slot; }))
      return;  // listed after its row
    rowLines(line);
    for (const MovedRow& moved : kMovedRows)
      if (moved.afterSlot == slot) rowLines(panel_.row(moved.slot));
  }

  void rowLines(const PanelLine& line) {
    const std::string key =
        line.line.fixedKey.empty() ? line.keyLabel->caption() : std::string(line.line.fixedKey);
    if (const std::string generated = generatedDescription(line.line.slot); !generated.empty()) {
      lines_.push_back(withKey(generated, key));
      return;
    }
    const std::string desc = line.label ? line.label->caption() : std::string();
    const std::string parts = valueParts(line);
    if (charCount(desc) <= kCheatListDescFits) {
      lines_.push_back(withKey(desc + parts, key));
      return;
    }
    // A long description: its first part with the hotkey, the rest with the values below.
    const std::size_t cut = byteOfChar(desc, kCheatListDescFits + 1);
    lines_.push_back(desc.substr(0, cut) + "  " + key);
    lines_.push_back(desc.substr(cut) + parts);
  }

  std::string generatedDescription(int slot) {
    for (std::size_t g = 0; g < std::size(kGenerated); ++g) {
      const GeneratedDescription& gen = kGenerated[g];
      if (!contains(gen.slots, slot)) continue;
      std::string text(gen.text.of(lang_));
      if (gen.numbered) text += std::to_string(++counts_[g]);
      return text;
    }
    return {};
  }

  // " X" for each value the row shows, each followed by the caption of the unit label right
  // behind it, when there is one.
  static std::string valueParts(const PanelLine& line) {
    std::string parts;
    const auto& controls = line.line.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (!controls[i].valuePart) continue;
      parts += " X";
      if (i + 1 < controls.size() && controls[i + 1].kind == CtlKind::label)
        parts += " " + line.controls[i + 1]->caption();
    }
    return parts;
  }

  const Tinfofrm& panel_;
  Lang lang_;
  std::vector<std::string> lines_;
  std::array<int, std::size(kGenerated)> counts_{};
};

// The row that carries the hidden memo the list is put together in.
constexpr int kMemoRowSlot = 106;  // "Slower Gameplay"

}  // namespace

std::vector<std::string> CheatListLines(const Tinfofrm& panel, Lang lang) {
  return ListBuilder(panel, lang).build();
}

std::string CheatListText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

namespace {

// "Copy": the list of the rows with their hotkeys into Memo1 and onto the clipboard.
void SpeedButton5Click(Tinfofrm& panel, ui::Component&) {
  ui::Memo& memo = panel.row(kMemoRowSlot).memo();
  memo.clear();
  const Lang lang = curLang == "Russian" ? Lang::Russian : Lang::English;
  memo.setText(CheatListText(CheatListLines(panel, lang)));
  // The panel owns the clipboard: with no owner, the system may refuse the contents.
  plat::system().setClipboardText(panel.handle(), memo.text());
}

const PanelEvent kEvents[] = {{"SpeedButton5", ui::Event::click, SpeedButton5Click}};

}  // namespace

PanelEvents cheatListEvents() { return kEvents; }

}  // namespace quarnel
