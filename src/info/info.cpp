#include "info/info.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "info/cheatrows.h"
#include "info/definebtn.h"
#include "info/hotkeys.h"
#include "info/panelparts.h"
#include "info/settings.h"
#include "info/toggles.h"
#include "main/carnames.h"
#include "game/gameaddrs.h"
#include "main/keynames.h"
#include "main/main.h"
#include "resources/texts_rows_ru.h"
#include "resources/vehiclenames.h"
#include "tools/teleporter/teleporter.h"
#include "ui/formdesc.h"
#include "ui/inifile.h"
#include "ui/measure.h"

namespace quarnel {

Tinfofrm* infofrm = nullptr;

// --- Lists -------------------------------------------------------------------------------

const std::vector<std::string>& vehicleItems() {
  static const std::vector<std::string> items = [] {
    // Trains run only on rails; the spawn rows leave them out.
    constexpr std::array<std::uint16_t, 6> kRailModels = {449, 537, 538, 569, 570, 590};
    std::vector<std::string> names;
    for (std::uint16_t id = kFirstModelId; id <= kLastModelId; ++id)
      if (std::find(kRailModels.begin(), kRailModels.end(), id) == kRailModels.end())
        names.push_back(IntToCar(id));
    auto lower = [](unsigned char c) { return std::tolower(c); };
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(
          a.begin(), a.end(), b.begin(), b.end(),
          [&](char x, char y) { return lower(x) < lower(y); });
    });
    return names;
  }();
  return items;
}

const std::vector<std::string>& girlItems() {
  static const std::vector<std::string> items = {"Denise", "Michelle", "Helena",
                                                 "Barbara", "Katie",   "Millie"};
  return items;
}

// --- Layout of the list ------------------------------------------------------------------

namespace {

constexpr ui::TColor kFormColor = 0xEEEEEE;
constexpr int kClientWidth = 462, kClientHeight = 536;
constexpr int kMinWidth = 468, kMaxWidth = 680, kMinHeight = 530;

constexpr int kListLeft = 4, kListTop = 33, kListWidth = 453, kListHeight = 472;
constexpr int kListRange = 7794, kListHorzRange = 306;

// Columns of a row.
constexpr int kDescX = 4, kIndentX = 22, kKeyX = 331;
constexpr int kDescRight = 310;  // descriptions and values end before the enabling box
constexpr int kBoxWidth = 15, kBoxHeight = 17;
constexpr int kHeaderX = 8, kHeaderWidth = 417;

// Lines: a plain line fits a check box, a tall one a spin edit or combo box; a wrapped
// description adds its further text lines.
constexpr int kTextHeight = 13, kPlainLine = 17, kTallLine = 21, kHeaderLine = 22;
constexpr int kHeaderTextTop = 6;
constexpr int kListTopMargin = 4, kListBottomMargin = 8;
constexpr int kGap = 4, kDescGap = 6;

constexpr int kScrollStep = 20;

constexpr int kTallHeight = 21, kOkWidth = 30, kDotsWidth = 22, kHelpSize = 14,
              kShapeWidth = 40, kEditWidth = 60, kOptionBoxWidth = 17;

// Toggle descriptions and hotkey labels get their hints by Tag.
constexpr int kFirstToggleHintTag = 1000, kLastToggleHintTag = 1199;
constexpr int kFirstKeyHintTag = 1, kLastKeyHintTag = 499;

// Width of a caption in the list's font, as its auto-sized label takes it.
int captionWidth(std::string_view text, ui::FontStyles style = 0) {
  ui::Font font;
  font.style = style;
  return ui::textWidth(font, text);
}

bool isTall(const CheatLine& line) {
  for (const RowControl& c : line.controls)
    switch (c.kind) {
      case CtlKind::spin:
      case CtlKind::combo:
      case CtlKind::edit:
      case CtlKind::okButton:
      case CtlKind::shape:
        return true;
      default:
        break;
    }
  return false;
}

int descX(const CheatLine& line) { return line.indent ? kIndentX : kDescX; }

// Text lines of a caption word-wrapped at `room` pixels.
int wrappedLines(std::string_view caption, int room) {
  int lines = 1, used = 0;
  const int blank = captionWidth(" ");
  while (!caption.empty()) {
    std::size_t end = caption.find(' ');
    std::string_view word = caption.substr(0, end);
    int w = captionWidth(word);
    if (used > 0 && used + blank + w > room) {
      ++lines;
      used = 0;
    }
    used += (used > 0 ? blank : 0) + w;
    caption = end == std::string_view::npos ? std::string_view() : caption.substr(end + 1);
  }
  return lines;
}

// The description's width and number of text lines: a caption too long for the space before
// the enabling box (or for its fixed width) wraps.
struct DescSize {
  int width = 0, lines = 1;
};

DescSize descSize(const CheatLine& line, std::string_view caption) {
  if (!line.hasDescription()) return {};
  int natural = captionWidth(caption);
  int room = line.descWidth ? line.descWidth : kDescRight - descX(line);
  if (natural <= room && !line.descWidth) return {natural, 1};
  return {room, wrappedLines(caption, room)};
}

// A line is as tall as its description needs in the language that needs more text lines, so
// that a switch never lets a description run into the line below.
int descLines(const CheatLine& line) {
  int lines = descSize(line, line.caption).lines;
  if (const RowText* ru = findRussianRowText(line.label))
    lines = std::max(lines, descSize(line, ru->ru).lines);
  return lines;
}

// Gives a description the size of its current caption: its natural width, or wrapped in the
// room before the enabling box (or in its fixed width).
void fitDescription(ui::Label& desc, const CheatLine& line) {
  DescSize size = descSize(line, desc.caption());
  if (size.lines > 1 || line.descWidth) {
    desc.setWordWrap(true);
    desc.setBounds(descX(line), desc.top(), size.width, size.lines * kTextHeight);
  } else {
    desc.setWordWrap(false);  // back to its caption's size
    desc.setHeight(kTextHeight);
  }
}

int lineHeight(const CheatLine& line) {
  if (line.kind == LineKind::header) return kHeaderLine;
  int base = isTall(line) ? kTallLine : kPlainLine;
  return base + (descLines(line) - 1) * kTextHeight;
}

// Tops of all lines: the natural heights, and whatever the range leaves over spread over the
// gaps before the section headers, so that the list fills its range.
std::vector<int> lineTops() {
  const auto& lines = cheatLines();
  int natural = kListTopMargin + kListBottomMargin;
  int gaps = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    natural += lineHeight(lines[i]);
    if (i > 0 && lines[i].kind == LineKind::header) ++gaps;
  }
  int spare = std::max(0, kListRange - natural);
  std::vector<int> tops;
  tops.reserve(lines.size());
  int y = kListTopMargin;
  int gap = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && lines[i].kind == LineKind::header) {
      y += spare / gaps + (gap < spare % gaps ? 1 : 0);
      ++gap;
    }
    tops.push_back(y);
    y += lineHeight(lines[i]);
  }
  return tops;
}

// Room for the longest number of the range beside the arrows, at most as wide as the
// columns of the value rows allow.
int spinWidth(const RowControl& c) {
  constexpr int kFrameAndArrows = 22, kDigit = 6, kWidest = 58;
  std::size_t chars = std::max(std::to_string(c.min).size(), std::to_string(c.max).size());
  return std::min(kWidest, kFrameAndArrows + kDigit * static_cast<int>(chars));
}

int comboWidth(const RowControl& c) {
  switch (c.list) {
    case ItemList::vehicles: return 145;
    case ItemList::carColors: return 50;
    case ItemList::recruitWeapons: return 130;  // the dropped list is wider (language switch)
    case ItemList::weathers: return c.name == "wetCombo" ? 170 : 220;
    case ItemList::days: return 90;
    case ItemList::girls: return 90;
    case ItemList::none: break;
  }
  return 100;
}

int optionWidth(const RowControl& c, std::string_view caption) {
  if (c.width) return c.width;
  return caption.empty() ? kBoxWidth : kOptionBoxWidth + captionWidth(caption) + 3;
}

// The control another one is placed by: the line's description or a control built before it
// on the line.
const ui::Control& anchorOn(const PanelLine& pl, std::string_view name) {
  if (pl.label && pl.line.label == name) return *pl.label;
  for (std::size_t i = 0; i < pl.controls.size(); ++i)
    if (pl.line.controls[i].name == name) return *pl.controls[i];
  throw std::logic_error("infofrm: anchor " + std::string(name) + " is not left on its line");
}

// The left edge of a control by its row's rule. `right` is the right edge of the control
// before it on its line (0: none), `afterDesc` tells whether that control is the description.
int placeX(const PanelLine& pl, const RowControl& c, int right, bool afterDesc) {
  switch (c.place) {
    case Place::fixed: return c.x;
    case Place::afterWidth: return anchorOn(pl, c.anchor).width() + c.gap;
    case Place::behind: {
      const ui::Control& a = anchorOn(pl, c.anchor);
      return a.left() + a.width() + c.gap;
    }
    case Place::flow: break;
  }
  if (right == 0) return kDescX;  // first on a line without description
  return right + (afterDesc ? kDescGap : kGap);
}
}  // namespace

// --- The window --------------------------------------------------------------------------

namespace {

using enum ui::Kind;

constexpr int kBarTop = kListTop + kListHeight + 5;
constexpr ui::ControlProps kBarButton{.flat = true};

// The bars above and below the list; the list and the settings page follow them.
constexpr ui::ControlDesc kBars[] = {
    {"SpeedButton3", speedButton, "", {6, 3, 220, 24}, "Select all", "", kBarButton},
    {"SpeedButton4", speedButton, "", {238, 3, 220, 24}, "Deselect all", "", kBarButton},
    {"ScrollBox1", scrollBox, "", {kListLeft, kListTop, kListWidth, kListHeight}, "", "",
     {.color = ui::clWhite, .showHint = true, .vertRange = kListRange, .horzRange = kListHorzRange}},
    {"SpeedButton2", speedButton, "", {6, kBarTop, 110, 24}, "Close", "", kBarButton},
    {"SpeedButton5", speedButton, "", {122, kBarTop, 110, 24}, "Copy",
     "Copy the list of options and a hotkeys in the clipboard\r\nUse font Courier New", kBarButton},
    {"SpeedButton6", speedButton, "", {238, kBarTop, 110, 24}, "Default", "Reset keys to default",
     kBarButton},
    {"SpeedButton39", speedButton, "", {354, kBarTop + 5, kHelpSize, kHelpSize}, "i", "",
     {.fontStyle = ui::fsBold, .fontColor = ui::clBlue, .flat = true}},
    // In the colour its leaving gives it back, as the page's "Browse" links.
    {"Label200", label, "", {378, kBarTop + 6, 0, kTextHeight}, "Settings >>>", "",
     {.fontStyle = ui::fsUnderline, .fontColor = ui::clBackground}},
};

}  // namespace

const ui::FormDesc& panelForm() {
  static constexpr ui::FormDesc kForm{.name = "infofrm",
                                      .caption = "Info",
                                      .border = ui::BorderStyle::Single,
                                      .icons = ui::biSystemMenu,
                                      .clientWidth = kClientWidth,
                                      .clientHeight = kClientHeight,
                                      .color = kFormColor,
                                      .minWidth = kMinWidth,
                                      .maxWidth = kMaxWidth,
                                      .minHeight = kMinHeight,
                                      .controls = kBars};
  return kForm;
}

namespace {

void EnableOneZeroOnlyRows(Tinfofrm& panel, bool enabled);
void FillVehicleCombos(Tinfofrm& panel);
void Label18Click(Tinfofrm& panel, ui::Component& sender);

}  // namespace

Tinfofrm::Tinfofrm() : ui::Form(panelForm()) {
#define QUARNEL_INFO_BIND(type, name) name = &get<type>(#name);
  QUARNEL_INFO_BAR_CONTROLS(QUARNEL_INFO_BIND)
  buildList();
  ui::build(*this, settingsPageControls());
  QUARNEL_INFO_PAGE_CONTROLS(QUARNEL_INFO_BIND)
#undef QUARNEL_INFO_BIND
  FillVehicleCombos(*this);
  SetListHints(*this, "Click for Toggle", "Double Click for Change");
  for (PanelEvents table : panelEventTables()) ui::joinEvents(*this, table);
  hookSettingsPage(*this);
  versionHooks.oneZeroOnlyRows = [this](bool enabled) { EnableOneZeroOnlyRows(*this, enabled); };
}

Tinfofrm::~Tinfofrm() {
  versionHooks.oneZeroOnlyRows = nullptr;
  unhookSettingsPage();
}

std::span<const PanelEvents> panelEventTables() {
  static const PanelEvents kTables[] = {barEvents(),      settingsPageEvents(), helpEvents(),
                                        weaponSetEvents(), valueEditEvents(),   hudEvents(),
                                        cheatListEvents(), startupEvents()};
  return kTables;
}

namespace {

// Builds the controls of one line of the list.
class LineBuilder {
 public:
  LineBuilder(Tinfofrm& form, ui::ScrollBox& box) : form_(form), box_(box) {}

  PanelLine build(const CheatLine& line, int top) {
    PanelLine built{line};
    built.controls.reserve(line.controls.size());
    built_ = &built;
    line_ = &line;
    top_ = top;
    textTop_ = top + ((isTall(line) ? kTallLine : kPlainLine) - kTextHeight) / 2;
    right_ = 0;
    afterDesc_ = false;
    if (line.kind == LineKind::header) {
      header();
    } else {
      if (line.isRow()) row();
      for (const RowControl& c : line.controls) control(c);
    }
    built_ = nullptr;
    return built;
  }

 private:
  template <class T>
  T& make(std::string_view name, int x, int y, int w, int h) {
    T& c = form_.add<T>(std::string(name), &box_);
    c.setBounds(x, y, w, h);
    return c;
  }

  ui::Label& text(std::string_view name, std::string_view caption, int x, ui::FontStyles style) {
    auto& l = make<ui::Label>(name, x, textTop_, 0, kTextHeight);
    l.setColor(ui::clWhite);
    l.setCaption(std::string(caption));
    if (style) l.setFontStyle(style);
    return l;
  }

  void header() {
    auto& l = make<ui::Label>(line_->label, kHeaderX, top_ + kHeaderTextTop, kHeaderWidth,
                              kTextHeight);
    built_->label = &l;
    l.setColor(ui::clWhite);
    l.setAutoSize(false);  // then the header's own width: an auto-sized label keeps none
    l.setBounds(kHeaderX, top_ + kHeaderTextTop, kHeaderWidth, kTextHeight);
    l.setAlignment(ui::Alignment::Center);
    l.setFontStyle(ui::fsBold);
    l.setCaption(std::string(line_->caption));
  }

  void row() {
    const CheatLine& r = *line_;
    if (r.hasDescription()) {
      auto& d = text(r.label, r.caption, descX(r), 0);
      fitDescription(d, r);
      d.setTag(r.toggleTag);
      // The handlers hold the form itself: the builder is gone when they run.
      if (r.clickable) d.onClick = [&form = form_](ui::Component& s) { Label18Click(form, s); };
      right_ = d.left() + d.width();
      afterDesc_ = true;
      built_->label = &d;
    }
    auto& box = make<ui::CheckBox>(r.box, r.boxX, textTop_ - 2, kBoxWidth, kBoxHeight);
    box.setColor(ui::clWhite);
    built_->enableBox = &box;
    auto& key = text(r.keyLabel, r.fixedKey, kKeyX, ui::fsBold);
    built_->keyLabel = &key;
    makeHotkeyLabel(key, static_cast<std::uint16_t>(r.keyTag));
    if (r.fixedKey.empty())
      key.onDblClick = [&form = form_](ui::Component& s) { form.Label1000DblClick(s); };
  }

  void control(const RowControl& c) {
    int x = placeX(*built_, c, right_, afterDesc_);
    ui::Control* made = nullptr;
    switch (c.kind) {
      case CtlKind::label: made = &text(c.name, c.caption, x, 0); break;
      case CtlKind::spin: made = &spin(c, x); break;
      case CtlKind::combo: made = &combo(c, x); break;
      case CtlKind::option: made = &option(c, x); break;
      case CtlKind::okButton: made = &button(c, x, top_, kOkWidth, kTallHeight); break;
      case CtlKind::dotsButton:
        made = &button(c, x, textTop_ - 2, kDotsWidth, kBoxHeight);
        break;
      case CtlKind::helpButton: made = &help(c, x); break;
      case CtlKind::shape: {
        auto& s = make<ui::Shape>(c.name, x, textTop_ - 2, kShapeWidth, kBoxHeight);
        made = &s;
        break;
      }
      case CtlKind::edit: {
        auto& e = make<ui::Edit>(c.name, x, top_, kEditWidth, kTallHeight);
        e.setColor(ui::clWindow);
        e.setMaxLength(c.maxLength);
        made = &e;
        break;
      }
      case CtlKind::memo: {
        auto& m = make<ui::Memo>(c.name, x, top_, 185, 89);
        m.setVisible(false);
        m.setWordWrap(false);
        built_->controls.push_back(&m);
        return;  // never shown: takes no room on its line
      }
    }
    built_->controls.push_back(made);
    made->setTag(c.tag);
    if (!c.hint.empty()) {
      made->setHint(std::string(c.hint));
      made->setShowHint(true);
    }
    right_ = made->left() + made->width();
    afterDesc_ = false;
  }

  ui::Control& spin(const RowControl& c, int x) {
    auto& s = make<ui::SpinEdit>(c.name, x, top_, c.width ? c.width : spinWidth(c), kTallHeight);
    s.setColor(ui::clWindow);
    s.setMinValue(c.min);
    s.setMaxValue(c.max);
    s.setIncrement(c.step);
    s.setValue(c.initial);
    return s;
  }

  ui::Control& combo(const RowControl& c, int x) {
    auto& b = make<ui::ComboBox>(c.name, x, top_, c.width ? c.width : comboWidth(c), kTallHeight);
    b.setColor(ui::clWindow);
    switch (c.list) {
      case ItemList::vehicles:
        b.setStyle(ui::ComboStyle::DropDown);
        break;
      case ItemList::carColors:
        // 127 empty items, one per vehicle colour, painted as swatches.
        b.setStyle(ui::ComboStyle::OwnerDrawFixed);
        b.setItems(std::vector<std::string>(127));
        b.setDropDownCount(10);
        break;
      case ItemList::girls:
        b.setStyle(ui::ComboStyle::DropDownList);
        b.setItems(girlItems());
        b.setItemIndex(0);
        break;
      default:
        b.setStyle(ui::ComboStyle::DropDownList);  // filled by the language switch
        break;
    }
    return b;
  }

  ui::Control& option(const RowControl& c, int x) {
    auto& o = make<ui::CheckBox>(c.name, x, textTop_ - 2, optionWidth(c, c.caption), kBoxHeight);
    o.setColor(ui::clWhite);
    o.setCaption(std::string(c.caption));
    return o;
  }

  ui::SpeedButton& button(const RowControl& c, int x, int y, int w, int h) {
    auto& b = make<ui::SpeedButton>(c.name, x, y, w, h);
    b.setCaption(std::string(c.caption));
    return b;
  }

  // The small blue letter i.
  ui::Control& help(const RowControl& c, int x) {
    auto& b = make<ui::SpeedButton>(c.name, x, textTop_ - 1, kHelpSize, kHelpSize);
    b.setFlat(true);
    b.setCaption("i");
    b.setFontStyle(ui::fsBold);
    b.setFontColor(ui::clBlue);
    return b;
  }

  Tinfofrm& form_;
  ui::ScrollBox& box_;
  PanelLine* built_ = nullptr;  // the line being built
  const CheatLine* line_ = nullptr;
  int top_ = 0, textTop_ = 0;
  int right_ = 0;           // right edge of the last control placed on the line
  bool afterDesc_ = false;  // that control is the description
};

}  // namespace

void Tinfofrm::buildList() {
  LineBuilder builder(*this, *ScrollBox1);
  const auto& lines = cheatLines();
  std::vector<int> tops = lineTops();
  lines_.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) lines_.push_back(builder.build(lines[i], tops[i]));
  bySlot_.assign(kHotkeySlots + 1, nullptr);
  for (const PanelLine& line : lines_) {
    if (!line.line.isRow()) continue;
    rows_.push_back(&line);
    if (line.line.slot > 0) bySlot_[line.line.slot] = &line;
    if (!line.line.fixedKey.empty()) killRow_ = &line;
  }
  bindSettingControls();
}

template <class T>
T& Tinfofrm::settingControl(std::string_view name) const {
  for (const PanelLine& l : lines_) {
    if (l.line.kind != LineKind::setting) continue;
    for (std::size_t i = 0; i < l.controls.size(); ++i)
      if (l.line.controls[i].name == name)
        if (auto* c = dynamic_cast<T*>(l.controls[i])) return *c;
  }
  throw std::logic_error("infofrm: no " + std::string(name) + " of that kind on a setting line");
}

void Tinfofrm::bindSettingControls() {
#define QUARNEL_INFO_BIND(type, name) name = &settingControl<type>(#name);
  QUARNEL_INFO_SETTING_CONTROLS(QUARNEL_INFO_BIND)
#undef QUARNEL_INFO_BIND
}

const PanelLine& Tinfofrm::lineOf(const CheatLine& line) const {
  const auto index = static_cast<std::size_t>(&line - cheatLines().data());
  if (index >= lines_.size()) throw std::out_of_range("infofrm: a line not of the row table");
  return lines_[index];
}

const PanelLine& Tinfofrm::row(int slot) const {
  if (slot <= 0 || static_cast<std::size_t>(slot) >= bySlot_.size() || !bySlot_[slot])
    throw std::out_of_range("infofrm: no row of slot " + std::to_string(slot));
  return *bySlot_[slot];
}

const PanelLine& Tinfofrm::killRow() const { return *killRow_; }

void FitListTexts(Tinfofrm& panel) {
  for (const PanelLine& pl : panel.lines()) {
    if (pl.line.isRow() && pl.label) fitDescription(*pl.label, pl.line);
    for (std::size_t i = 0; i < pl.controls.size(); ++i) {
      const RowControl& c = pl.line.controls[i];
      if (c.kind == CtlKind::option) {
        auto& box = static_cast<ui::CheckBox&>(*pl.controls[i]);
        box.setWidth(optionWidth(c, box.caption()));
      }
    }
  }
}

void PlaceListControls(Tinfofrm& panel,
                       const std::function<bool(std::string_view)>& placedElsewhere) {
  for (const PanelLine& pl : panel.lines()) {
    int right = 0;
    bool afterDesc = false;
    if (pl.line.isRow() && pl.label) {
      right = pl.label->left() + pl.label->width();
      afterDesc = true;
    }
    for (std::size_t i = 0; i < pl.controls.size(); ++i) {
      const RowControl& c = pl.line.controls[i];
      if (c.kind == CtlKind::memo) continue;  // never shown, takes no room
      ui::Control& control = *pl.controls[i];
      if (c.place != Place::fixed && !placedElsewhere(c.name))
        control.setLeft(placeX(pl, c, right, afterDesc));
      right = control.left() + control.width();
      afterDesc = false;
    }
  }
}

namespace {

// Combo2..Combo19 take the vehicle list of Combo1.
void FillVehicleCombos(Tinfofrm& panel) {
  for (const PanelLine* r : panel.rows()) {
    for (std::size_t i = 0; i < r->controls.size(); ++i) {
      const RowControl& c = r->line.controls[i];
      if (c.list != ItemList::vehicles) continue;
      auto& combo = static_cast<ui::ComboBox&>(*r->controls[i]);
      combo.setItems(vehicleItems());
      if (c.name == "Combo1") combo.setItemIndex(0);  // "admiral"
    }
  }
}

}  // namespace

// --- The lines' controls -----------------------------------------------------------------

namespace {

bool isSpin(CtlKind k) { return k == CtlKind::spin; }
bool isCombo(CtlKind k) { return k == CtlKind::combo; }
bool isOption(CtlKind k) { return k == CtlKind::option; }
bool isButton(CtlKind k) {
  return k == CtlKind::okButton || k == CtlKind::dotsButton || k == CtlKind::helpButton;
}
bool isEdit(CtlKind k) { return k == CtlKind::edit; }
bool isShape(CtlKind k) { return k == CtlKind::shape; }
bool isText(CtlKind k) { return k == CtlKind::label; }
bool isMemo(CtlKind k) { return k == CtlKind::memo; }

}  // namespace

template <class T>
T& PanelLine::nth(std::size_t n, bool (*ofKind)(CtlKind)) const {
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (ofKind(line.controls[i].kind) && n-- == 0) return static_cast<T&>(*controls[i]);
  const std::string_view which = line.box.empty() ? line.label : line.box;
  throw std::logic_error("infofrm: the line of " + std::string(which) + " lacks that control");
}

ui::SpinEdit& PanelLine::spin(std::size_t n) const { return nth<ui::SpinEdit>(n, isSpin); }
ui::ComboBox& PanelLine::combo(std::size_t n) const { return nth<ui::ComboBox>(n, isCombo); }
ui::CheckBox& PanelLine::option(std::size_t n) const { return nth<ui::CheckBox>(n, isOption); }
ui::SpeedButton& PanelLine::button(std::size_t n) const {
  return nth<ui::SpeedButton>(n, isButton);
}
ui::Edit& PanelLine::edit(std::size_t n) const { return nth<ui::Edit>(n, isEdit); }
ui::Shape& PanelLine::shape(std::size_t n) const { return nth<ui::Shape>(n, isShape); }
ui::Label& PanelLine::text(std::size_t n) const { return nth<ui::Label>(n, isText); }
ui::Memo& PanelLine::memo(std::size_t n) const { return nth<ui::Memo>(n, isMemo); }

// --- Handlers ----------------------------------------------------------------------------

void Tinfofrm::SelectAllChecks() {
  for (const PanelLine* r : rows_) r->enableBox->setChecked(true);
}

void Tinfofrm::ClearAllChecks() {
  for (const PanelLine* r : rows_) r->enableBox->setChecked(false);
}

namespace {

void scrollBy(Tinfofrm& panel, int delta) {
  panel.ScrollBox1->setVertPosition(panel.ScrollBox1->vertPosition() + delta);
}

}  // namespace

// The hook sees every key of the program: it scrolls only while the list holds the input
// focus, that is while it is the panel's focused control and the panel the active window (a
// modal dialog over the panel takes its own arrow keys).
void Tinfofrm::ApplicationEvents1Message(AppMessage& msg, bool& handled) {
  if (msg.message != kWmKeyDown || !ScrollBox1->focused() || !active()) return;
  if (msg.wParam != static_cast<std::uintptr_t>(kVkUp) &&
      msg.wParam != static_cast<std::uintptr_t>(kVkDown))
    return;
  scrollBy(*this, msg.wParam == static_cast<std::uintptr_t>(kVkUp) ? -kScrollStep : kScrollStep);
  ScrollBox1->setFocus();
  handled = true;
}

void Tinfofrm::UpdateKeysLabels() { quarnel::UpdateKeysLabels(*ScrollBox1); }

void SetListHints(Tinfofrm& panel, const std::string& toggleHint, const std::string& keyHint) {
  for (ui::Control* child : panel.ScrollBox1->children()) {
    const int tag = child->tag();
    const bool toggle = tag >= kFirstToggleHintTag && tag <= kLastToggleHintTag;
    if (!toggle && (tag < kFirstKeyHintTag || tag > kLastKeyHintTag)) continue;
    child->setHint(toggle ? toggleHint : keyHint);
    child->setShowHint(true);
  }
}

namespace {

void SpeedButton3Click(Tinfofrm& panel, ui::Component&) { panel.SelectAllChecks(); }
void SpeedButton4Click(Tinfofrm& panel, ui::Component&) { panel.ClearAllChecks(); }

// The wheel scrolls the list only while the list itself has the focus, so that a focused
// spin edit or combo box inside it keeps the wheel to itself.
void FormMouseWheel(Tinfofrm& panel, ui::Component&, ui::ShiftState, int delta, int, int, bool&) {
  if (!panel.ScrollBox1->focused()) return;
  if (delta < 0) scrollBy(panel, kScrollStep);   // FormMouseWheelDown
  if (delta > 0) scrollBy(panel, -kScrollStep);  // FormMouseWheelUp
}

void ScrollBox1Click(Tinfofrm& panel, ui::Component&) { panel.ScrollBox1->setFocus(); }

// The model hands key-downs to the focused control; that is where the application's message
// hook can act on them.
void ScrollBox1KeyDown(Tinfofrm& panel, ui::Component&, int& key, ui::ShiftState) {
  AppMessage msg{kWmKeyDown, static_cast<std::uintptr_t>(key), 0};
  bool handled = false;
  panel.ApplicationEvents1Message(msg, handled);
  if (handled) key = 0;
}

void SpeedButton2Click(Tinfofrm& panel, ui::Component&) { panel.close(); }

// Every window's labels follow: the teleporter's and the garage editor's too.
void SpeedButton6Click(Tinfofrm&, ui::Component&) {
  RestoreDefaultHotkeys();
  UpdateAllKeysLabels();
}

void FormActivateMessage(Tinfofrm& panel, ui::Component&, std::uintptr_t wParam) {
  panel.WMActivate(wParam);
}

// The rows that work only with version 1.0: enabled for 1.0, disabled (their description
// hints off) for 1.01; their boxes keep their state. Called through the version hook.
void EnableOneZeroOnlyRows(Tinfofrm& panel, bool enabled) {
  for (const PanelLine* r : panel.rows()) {
    if (!r->line.oneZeroOnly) continue;
    r->label->setEnabled(enabled);
    r->label->setShowHint(enabled && !r->label->hint().empty());
    r->enableBox->setEnabled(enabled);
    r->keyLabel->setEnabled(enabled);
  }
}

const PanelEvent kBarEvents[] = {
    {"SpeedButton3", ui::Event::click, SpeedButton3Click},
    {"SpeedButton4", ui::Event::click, SpeedButton4Click},
    {"ScrollBox1", ui::Event::click, ScrollBox1Click},
    {"ScrollBox1", ui::Event::keyDown, ScrollBox1KeyDown},
    {"SpeedButton2", ui::Event::click, SpeedButton2Click},
    {"SpeedButton6", ui::Event::click, SpeedButton6Click},
    {"", ui::Event::activateMessage, FormActivateMessage},
    {"", ui::Event::activate, &Tinfofrm::FormActivate},
    {"", ui::Event::mouseWheel, FormMouseWheel},
};

}  // namespace

PanelEvents barEvents() { return kBarEvents; }

namespace {

// Toggle descriptions: a click switches the cheat of the label's toggle tag and paints the
// label with the result (red while on; the window-text colour for the status results).
void Label18Click(Tinfofrm& panel, ui::Component& sender) {
  auto& label = static_cast<ui::Label&>(sender);
  label.setFontColor(labelColourOf(panel.onoff(label.tag())));
}

}  // namespace

}  // namespace quarnel
