/*
 * Moves the values of section "Main" between the settings file and what holds them while the panel
 * runs. Each row's holder is bound to a live target: a panel control found through the row table,
 * or a program variable found by name. store() puts a read value into that target, and value()
 * takes it back out in the key's type. readVehicles and readInfo handle the vehicle keys and the
 * window's place, and writeShutdown follows writeOrder() for keys, section "Info" and the custom
 * colours.
 */
#include "info/settingsfile.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "info/cheatrows.h"
#include "info/info.h"
#include "info/panelparts.h"
#include "info/settings.h"
#include "game/gameaddrs.h"
#include "game/overloaded.h"
#include "platform/platform.h"
#include "ui/inifile.h"
#include "ui/inikeys.h"

namespace quarnel {

namespace {

using VarRef = std::variant<std::string*, bool*, std::uint8_t*, int*, float*, WeaponSetItems*,
                            TTextDraw*>;
struct NamedVar {
  std::string_view name;
  VarRef ref;
};

// The variables the table names, by their names.
const std::vector<NamedVar>& namedVars() {
  static const std::vector<NamedVar> vars = {
      {"curLang", &curLang},           {"saveDir", &saveDir},
      {"copyToDir", &copyToDir},       {"gtaDir", &gtaDir},
      {"gtfDir", &gtfDir},             {"shotQuality", &shotQuality},
      {"typeMethod", &typeMethod},     {"showMessages", &showMessages},
      {"m2Delay1", &m2Delay1},         {"m2Delay2", &m2Delay2},
      {"m1Delay1", &m1Delay1},         {"m1Delay2", &m1Delay2},
      {"runSamp", &runSamp},           {"stayOnTop", &stayOnTop},
      {"showCarHealth", &showCarHealth}, {"sampMode", &sampMode},
      {"cameraDist", &cameraDist},     {"playerCameraDist", &playerCameraDist},
      {"coordsY", &coordsY},           {"gameVersion", &gameAddrs.gameVersion},
      {"wpItems1", &wpItems1},         {"wpItems2", &wpItems2},
      {"wpItems3", &wpItems3},         {"speedoDraw", &speedoDraw},
      {"carHealthDraw", &carHealthDraw}, {"coordsDraw", &coordsDraw},
  };
  return vars;
}

// This is a linear search of namedVars(). A name the table lacks throws std::logic_error rather
// than binding nothing.
VarRef namedVar(std::string_view name) {
  for (const NamedVar& v : namedVars())
    if (v.name == name) return v.ref;
  throw std::logic_error("settings: no variable " + std::string(name));
}

// A control of the list by its component name: the row table knows its line.
ui::Control* listControl(const Tinfofrm& panel, std::string_view name) {
  const CheatLine* line = lineOfControl(name);
  if (!line) return nullptr;
  // The built line's controls are matched by position with the row's control list, so built
  // control i is the one the row names at i.
  const PanelLine& built = panel.lineOf(*line);
  for (std::size_t i = 0; i < built.controls.size(); ++i)
    if (line->controls[i].name == name) return built.controls[i];
  return nullptr;
}

// The controls of the panel outside the list that the table names.
ui::Control* pageControl(const Tinfofrm& panel, std::string_view name) {
  // Only these two names resolve here; any other gives null, which bind() then reports as an
  // error.
  if (name == "formatbox") return panel.formatbox;
  if (name == "ScrollBox1") return panel.ScrollBox1;
  return nullptr;
}

// Section "Info": the panel window's width, then its place (centred on the width just read).
struct InfoStored {
  int width = 0, left = 0, top = 0;
};
constexpr char kInfoSection[] = "Info";
// Width comes first: readInfo reads the first kInfoSizeKeys entries, resizes the window and only
// then reads the rest, so this order must match that split.
constexpr ui::IniKey<InfoStored> kInfoKeys[] = {
    ui::iniKey<&InfoStored::width>(kInfoSection, "Width"),
    ui::iniKey<&InfoStored::left>(kInfoSection, "Left"),
    ui::iniKey<&InfoStored::top>(kInfoSection, "Top"),
};
constexpr std::size_t kInfoSizeKeys = 1;  // Width, read before the place

// The largest colour of red, green and blue.
constexpr auto kRgbMax = static_cast<std::int32_t>(ui::clWhite);

// A boolean becomes 1 or 0. Text or a real throws std::logic_error, so only number holders call
// this.
std::int32_t asInt(const SettingValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  throw std::logic_error("settings: not a number");
}

}  // namespace

// A box binds to its row's enabling box. A control is searched in the list, then on the page, and
// is taken as the first of the five kinds it casts to. The variable kinds go to bindVariable. An
// unresolved box or control throws std::logic_error.
PanelSettings::Bound PanelSettings::bind(const Holder& holder) const {
  switch (holder.kind) {
    case HolderKind::box:
      if (const CheatLine* row = rowByBox(holder.name)) return panel_.lineOf(*row).enableBox;
      break;
    case HolderKind::control: {
      ui::Control* c = listControl(panel_, holder.name);
      if (!c) c = pageControl(panel_, holder.name);
      if (auto* b = dynamic_cast<ui::CheckBox*>(c)) return b;
      if (auto* s = dynamic_cast<ui::SpinEdit*>(c)) return s;
      if (auto* b = dynamic_cast<ui::ComboBox*>(c)) return b;
      if (auto* s = dynamic_cast<ui::Shape*>(c)) return s;
      if (auto* s = dynamic_cast<ui::ScrollBox*>(c)) return s;
      break;
    }
    case HolderKind::variable:
    case HolderKind::weaponItem:
    case HolderKind::drawX:
    case HolderKind::drawY:
      return bindVariable(holder);
  }
  throw std::logic_error("settings: nothing holds " + std::string(holder.name));
}

// Needs no panel: it widens the named variable's pointer into a Bound and refuses a box or control
// holder.
PanelSettings::Bound PanelSettings::bindVariable(const Holder& holder) {
  if (holder.kind == HolderKind::box || holder.kind == HolderKind::control)
    throw std::logic_error("settings: " + std::string(holder.name) + " is a control of the panel");
  return std::visit([](auto* p) -> Bound { return p; }, namedVar(holder.name));
}

namespace {

// Only a folder key's default names the current folder: the other 500-odd keys of the
// start-up do not ask the system for it.
SettingValue readKey(const ui::IniFile& ini, const SettingKey& key) {
  const std::string current =
      key.folder == FolderDefault::none ? std::string() : plat::files().currentDirectory();
  return readValue(ini, key, current);
}

}  // namespace

// Storing comes before the after-read step, so the step sees the value just read.
void PanelSettings::read(const ui::IniFile& ini, const SettingKey& key) const {
  store(bind(key.holder), key.holder, readKey(ini, key));
  afterRead(key);
}

// Without the panel, only the version step of the after-read steps runs here, so the address set
// follows the stored version.
void PanelSettings::readVariable(const ui::IniFile& ini, const SettingKey& key) {
  store(bindVariable(key.holder), key.holder, readKey(ini, key));
  if (key.after == AfterRead::version) ChangeVersion(gameAddrs.gameVersion);
}

// A value of the wrong type for its target throws std::bad_variant_access or std::logic_error, and
// an empty Bound is left alone. A byte keeps the low eight bits, so 300 becomes 44. A weapon slot
// past its set throws std::out_of_range.
void PanelSettings::store(const Bound& bound, const Holder& h, const SettingValue& v) {
  std::visit(Overloaded{
                 [](std::monostate) {},
                 [&](ui::CheckBox* b) { b->setChecked(std::get<bool>(v)); },
                 [&](ui::SpinEdit* s) { s->setValue(asInt(v)); },
                 [&](ui::ComboBox* b) { b->setItemIndex(asInt(v)); },
                 // A swatch holds a colour of red, green and blue, nothing beyond.
                 [&](ui::Shape* s) {
                   // For example, -5 is stored as 0, and anything above clWhite is stored as
                   // clWhite.
                   s->setBrushColor(static_cast<ui::TColor>(std::clamp(asInt(v), 0, kRgbMax)));
                 },
                 [&](ui::ScrollBox* s) { s->setVertPosition(asInt(v)); },
                 [&](std::string* p) { *p = std::get<std::string>(v); },
                 [&](bool* p) { *p = std::get<bool>(v); },
                 [&](std::uint8_t* p) { *p = static_cast<std::uint8_t>(asInt(v) & 0xFF); },
                 [&](int* p) { *p = asInt(v); },
                 [&](float* p) { *p = std::get<float>(v); },
                 [&](WeaponSetItems* p) {
                   (*p).at(static_cast<std::size_t>(h.index)) =
                       static_cast<std::uint8_t>(asInt(v) & 0xFF);
                 },
                 [&](TTextDraw* p) { (h.kind == HolderKind::drawX ? p->x : p->y) = std::get<float>(v); },
             },
             bound);
}

void PanelSettings::afterRead(const SettingKey& key) const {
  switch (key.after) {
    case AfterRead::none: return;
    case AfterRead::showCarHealthBox: panel_.showcarhCheck->setChecked(showCarHealth); return;
    case AfterRead::vehicleColours: takeVehicleColours(panel_); return;
    case AfterRead::weaponModels: {
      // The set is found again through the key's variable name. A set other than wpItems1 or
      // wpItems2 updates wpModels3.
      auto* items = std::get<WeaponSetItems*>(namedVar(key.holder.name));
      WeaponSetModels& models = items == &wpItems1 ? wpModels1 : items == &wpItems2 ? wpModels2 : wpModels3;
      models = weaponSetModels(*items);
      return;
    }
    case AfterRead::version: ChangeVersion(gameAddrs.gameVersion); return;
  }
}

// Both ends are included, in table order; a first key placed after the last reads nothing.
void PanelSettings::readRange(const ui::IniFile& ini, KeyName first, KeyName last) const {
  const auto keys = mainKeys();
  for (std::size_t i = keyIndex(first); i <= keyIndex(last); ++i) read(ini, keys[i]);
}

// kFirstNew is 19 - 5 = 14, so Car1..Car14 are always read. A file holding Car15 also reads
// Car15..Car19 as they stand.
void PanelSettings::readVehicles(ui::IniFile& ini) const {
  constexpr int kOldKeys = static_cast<int>(kCarRepairs.size()), kFirstNew = kCarKeys - kOldKeys;
  readRange(ini, carKey(1), carKey(kFirstNew));
  if (ini.valueExists(kMainSection, std::string(carKey(kFirstNew + 1).name))) {
    readRange(ini, carKey(kFirstNew + 1), carKey(kCarKeys));
  } else {
    // The five keys of an older file hold what Combo15..Combo19 hold now.
    for (int n = 1; n <= kOldKeys; ++n) {
      // Car(14+n) is read under the old name: for n = 1, "Car1" is read with Car15's type and
      // default into Car15's combo, and "Car1" is then deleted from the file.
      const SettingKey& to = settingKey(carKey(kFirstNew + n));
      SettingKey from = to;
      from.name = settingKey(carKey(n)).name;
      const SettingValue v = readValue(ini, from, {});
      std::get<ui::ComboBox*>(bind(to.holder))->setItemIndex(std::get<std::int32_t>(v));
      ini.deleteKey(kMainSection, from.name);
    }
  }
  // Any of the first five combos still without a selection gets its repair value; for example,
  // Combo2 at -1 becomes 163.
  for (int n = 1; n <= kOldKeys; ++n) {
    auto* combo = std::get<ui::ComboBox*>(bind(settingKey(carKey(n)).holder));
    if (combo->itemIndex() < 0) combo->setItemIndex(kCarRepairs[static_cast<std::size_t>(n - 1)]);
  }
}

// Width defaults to ScrollBox1's width plus 17 and is applied before the place is centred, so
// centring uses the new width. For example, a 400-wide window on a 1920-wide screen defaults to
// left 760.
void PanelSettings::readInfo(const ui::IniFile& ini) const {
  auto& sys = plat::system();
  const std::span<const ui::IniKey<InfoStored>> keys(kInfoKeys);
  InfoStored stored{.width = panel_.ScrollBox1->width() + 17};
  ui::readKeys(ini, keys.first(kInfoSizeKeys), stored);
  panel_.setWidth(stored.width);
  stored.left = sys.screenWidth() / 2 - panel_.width() / 2;
  stored.top = sys.screenHeight() / 2 - panel_.height() / 2;
  ui::readKeys(ini, keys.subspan(kInfoSizeKeys), stored);
  panel_.setLeft(stored.left);
  panel_.setTop(stored.top);
}

// A number held for a boolean key becomes true when non-zero. An empty Bound gives the key's
// default.
SettingValue PanelSettings::value(const SettingKey& key) const {
  const Holder& h = key.holder;
  auto number = [&](std::int32_t n) -> SettingValue {
    if (key.type == KeyType::boolean) return n != 0;
    return n;
  };
  return std::visit(
      Overloaded{
          [&](std::monostate) -> SettingValue { return key.fallback; },
          [&](ui::CheckBox* b) -> SettingValue { return b->checked(); },
          [&](ui::SpinEdit* s) { return number(s->lastNumber()); },
          [&](ui::ComboBox* b) { return number(b->itemIndex()); },
          [&](ui::Shape* s) { return number(static_cast<std::int32_t>(s->brushColor())); },
          [&](ui::ScrollBox* s) { return number(s->vertPosition()); },
          [&](std::string* p) -> SettingValue { return *p; },
          [&](bool* p) -> SettingValue { return *p; },
          [&](std::uint8_t* p) { return number(*p); },
          [&](int* p) { return number(*p); },
          [&](float* p) -> SettingValue { return *p; },
          [&](WeaponSetItems* p) { return number((*p).at(static_cast<std::size_t>(h.index))); },
          [&](TTextDraw* p) -> SettingValue { return h.kind == HolderKind::drawX ? p->x : p->y; },
      },
      bind(h));
}

void PanelSettings::write(ui::IniFile& ini, const SettingKey& key) const {
  writeValue(ini, key, value(key));
}

// Runs are written in writeOrder(), so "Info" and the custom colours fall between key runs;
// runKeys() leaves the A keys out.
void PanelSettings::writeShutdown(ui::IniFile& ini) const {
  const auto keys = mainKeys();
  // Car1..Car19 are taken as contiguous from here. A combo at -1 is written as its fallback; for
  // example, Car3 is written as 22.
  const std::size_t firstCar = keyIndex(carKey(1));
  for (const WriteRun& run : writeOrder()) {
    switch (run.step) {
      case WriteStep::infoSection:
        ui::writeKeys(ini, kInfoKeys,
                      InfoStored{.width = panel_.width(), .left = panel_.left(), .top = panel_.top()});
        break;
      case WriteStep::customColors: writeCustomColors(ini, customColors); break;
      case WriteStep::keys:
        for (std::size_t i : runKeys(run)) {
          const SettingKey& key = keys[i];
          SettingValue v = value(key);
          // A vehicle box the user left without a list item stores a vehicle all the same.
          if (i >= firstCar && i < firstCar + kCarWriteFallbacks.size() &&
              std::get<std::int32_t>(v) < 0)
            v = kCarWriteFallbacks[i - firstCar];
          writeValue(ini, key, v);
        }
        break;
    }
  }
}

}  // namespace quarnel
