/*
 * Builds the table of main settings keys once, each key with its name, value type, default and the
 * holder it fills, and serves lookups into it by name or position. Numbered families (cars, boxes,
 * weapon-set slots, weathers) take their names from cached generators. The shut-down order is a
 * list of runs given by first and last key names and resolved to table positions, so the table's
 * row order decides what each run covers. readValue and writeValue move one key's value through
 * the main section of an IniFile, and the custom colours use a section of their own.
 */
#include "info/settingkeys.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "info/settings.h"
#include "ui/inifile.h"

namespace quarnel {

namespace {

// Row makers: the key, its default and its holder.
Holder var(std::string_view name) { return {HolderKind::variable, name}; }
Holder ctl(std::string_view name) { return {HolderKind::control, name}; }
Holder box(std::string_view name) { return {HolderKind::box, name}; }

SettingKey text(std::string name, std::string fallback, Holder holder) {
  return {std::move(name), KeyType::text, std::move(fallback), holder};
}
// The fallback stays empty because readValue puts the current folder in its place, according to
// `which`. Folder keys are applyOnly, so runKeys never lists them for the shut-down.
SettingKey folder(std::string name, FolderDefault which, Holder holder, bool backslash) {
  SettingKey k{std::move(name), KeyType::text, std::string(), holder};
  k.folder = which;
  k.backslash = backslash;
  k.applyOnly = true;
  return k;
}
SettingKey integer(std::string name, std::int32_t fallback, Holder holder) {
  return {std::move(name), KeyType::integer, fallback, holder};
}
SettingKey boolean(std::string name, bool fallback, Holder holder) {
  return {std::move(name), KeyType::boolean, fallback, holder};
}
SettingKey real(std::string name, float fallback, Holder holder) {
  return {std::move(name), KeyType::real, fallback, holder};
}
// Marks a key that runKeys leaves out, so no run of the write order writes it.
SettingKey applyOnly(SettingKey k) {
  k.applyOnly = true;
  return k;
}
// Records the action in the key's `after` field; nothing runs here.
SettingKey then(SettingKey k, AfterRead after) {
  k.after = after;
  return k;
}

std::string name(KeyName key) { return std::string(key.name); }

// The names of a family, numbered from 1, built once.
template <class Make>
std::vector<std::string> numbered(int count, Make make) {
  std::vector<std::string> names;
  // Entry n - 1 holds the name of n: numbered(3, ...) for Car gives Car1, Car2 and Car3 at indexes
  // 0..2.
  for (int n = 1; n <= count; ++n) names.push_back(make(n));
  return names;
}

// The names the family rows hold on to: the table is built once and never changes.
std::string_view keep(std::string name) {
  // Each string sits in its own heap block, so growing the vector moves only the pointers and
  // every returned view stays valid for the program's life. A repeated name is stored again.
  static std::vector<std::unique_ptr<std::string>> names;
  names.push_back(std::make_unique<std::string>(std::move(name)));
  return *names.back();
}

// The vehicles of "Car1".."Car19".
constexpr std::array<std::int32_t, kCarKeys> kCarDefaults{146, 21, 80, 149, 171, 185, 34, 85, 197, 82,
                                                    133, 50, 172, 102, 68, 0, 163, 22, 54};
// Box numbers without a key: the teleporter's own two (215, 363) and those without a box.
constexpr std::array<int, 9> kNoBoxKey{167, 215, 231, 232, 233, 235, 236, 237, 363};
// Slots 1..10 of each set sit at index slot - 1. These are the items of kDefaultWeaponSets without
// its slot 0, so WeaponCheat2w1 defaults to 4.
constexpr std::array<std::array<std::int32_t, kWeaponSlots>, kWeaponSetCount> kWeaponDefaults{{
    {1, 5, 18, 19, 22, 25, 27, 30, 32, 36},
    {4, 16, 21, 23, 29, 28, 31, 34, 37, 0},
    {9, 20, 24, 26, 28, 33, 0, 0, 0, 0},
}};
// Weather n defaults to entry n - 1, so Weather3 defaults to 4.
constexpr std::array<std::int32_t, kWeatherKeys> kWeatherDefaults{1, 0, 4, 16, 9, 17, 19};

// The row order here is part of the write order: a run covers every row between its first and last
// key. A row moved into or out of that span changes what the shut-down writes.
std::vector<SettingKey> buildKeys() {
  std::vector<SettingKey> k;
  // Rows placed before Car1 fall outside every multi-key run, so only a run that names one of them
  // alone writes it.
  k.push_back(applyOnly(text(name(keyname::language), "English", var("curLang"))));
  k.push_back(folder(name(keyname::saveDir), FolderDefault::current, var("saveDir"), true));
  k.push_back(folder(name(keyname::copyToDir), FolderDefault::current, var("copyToDir"), true));
  k.push_back(folder(name(keyname::gtaDir), FolderDefault::current, var("gtaDir"), false));
  k.push_back(folder(name(keyname::gtfDir), FolderDefault::currentPlaces, var("gtfDir"), false));
  k.push_back(boolean("ScreenshotsOn", false, box("CheckBox1")));
  k.push_back(boolean("CopyReplaysOn", false, box("CheckBox2")));
  k.push_back(boolean("AutoNull", false, ctl("autonullcheck")));
  k.push_back(applyOnly(integer(name(keyname::format), 1, ctl("formatbox"))));
  k.push_back(applyOnly(integer(name(keyname::quality), 90, var("shotQuality"))));
  k.push_back(applyOnly(integer(name(keyname::method), 2, var("typeMethod"))));
  k.push_back(applyOnly(boolean(name(keyname::showMessages), true, var("showMessages"))));
  k.push_back(applyOnly(integer(name(keyname::m2Delay1), 80, var("m2Delay1"))));
  k.push_back(applyOnly(integer(name(keyname::m2Delay2), 80, var("m2Delay2"))));
  k.push_back(applyOnly(integer(name(keyname::m1Delay1), 5, var("m1Delay1"))));
  k.push_back(applyOnly(integer(name(keyname::m1Delay2), 5, var("m1Delay2"))));
  k.push_back(boolean(name(keyname::runSamp), false, var("runSamp")));
  // Car n gets Combo n and the default kCarDefaults[n - 1], so Car1 fills Combo1 with 146.
  for (std::size_t i = 0; i < kCarDefaults.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    k.push_back(integer(name(carKey(n)), kCarDefaults[i], ctl(keep("Combo" + std::to_string(n)))));
  }
  // Box keys run from C1 up to kLastBoxKey and skip the numbers in kNoBoxKey. Each one fills
  // CheckN and defaults to true.
  for (int n = 1; n <= kLastBoxKey; ++n)
    if (std::find(kNoBoxKey.begin(), kNoBoxKey.end(), n) == kNoBoxKey.end())
      k.push_back(boolean(name(boxKey(n)), true, box(keep("Check" + std::to_string(n)))));
  k.push_back(integer(name(keyname::getMoney), 500000, ctl("moneySpin")));
  k.push_back(integer("IncGravity", 20, ctl("incgSpin")));
  k.push_back(integer("DecGravity", 20, ctl("decgSpin")));
  k.push_back(integer("Health", 1000, ctl("healthSpin")));
  k.push_back(integer("Armor", 1000, ctl("armorSpin")));
  k.push_back(integer("BurgItems", 100, ctl("itemsSpin")));
  k.push_back(integer("DancePoints", 1000, ctl("danceSpin")));
  k.push_back(integer("LowriderPoints", 1000, ctl("lowrSpin")));
  k.push_back(boolean("DisableSteer", true, ctl("stmouseCheck")));
  k.push_back(boolean("FreezeMoney", false, ctl("moneyCheck")));
  k.push_back(boolean("NextCoord", false, ctl("ncCheck")));
  k.push_back(integer("CarColor1", 15, ctl("colorCombo1")));
  k.push_back(integer("CarColor2", 20, ctl("colorCombo2")));
  k.push_back(integer("Kickstart Points", 100, ctl("kickSpin")));
  k.push_back(integer("Ang Left", 90, ctl("anglSpin")));
  k.push_back(integer("Ang Right", 90, ctl("angrSpin")));
  k.push_back(integer("Inc Speed", 10, ctl("incspSpin")));
  k.push_back(integer("Dec Speed", 10, ctl("decspSpin")));
  // This applyOnly row lies inside the Health..NumbersOpacity run. runKeys drops it, so that run
  // writes only the rows around it.
  k.push_back(applyOnly(boolean(name(keyname::stayOnTop), false, var("stayOnTop"))));
  k.push_back(integer("VertScroll", 0, ctl("ScrollBox1")));
  k.push_back(integer("Weapon Accuracy", 100, ctl("waSpin")));
  k.push_back(integer("Money Aim", 1000, ctl("moneyaimSpin")));
  k.push_back(boolean("KillCheck", false, ctl("killCheck")));
  k.push_back(integer("Basketball Points", 100, ctl("basketSpin")));
  k.push_back(integer("Add Ammo", 9999, ctl("ammoSpin")));
  k.push_back(integer("Add Player Ammo", 9999, ctl("plammoSpin")));
  k.push_back(boolean("WithWeapon", false, ctl("withgunCheck")));
  k.push_back(integer("IncMass", 500, ctl("incmassSpin")));
  k.push_back(integer("DecMass", 500, ctl("decmassSpin")));
  k.push_back(integer("JumpHeight", 10, ctl("jumphSpin")));
  k.push_back(integer("JumpBikeHeight", 5, ctl("jumphbikeSpin")));
  k.push_back(integer("RunSpeed", 50, ctl("runspSpin")));
  k.push_back(integer("RotateDelay", 0, ctl("rdelaySpin")));
  k.push_back(integer("NumbersOpacity", 255, ctl("trspeedSpin")));
  k.push_back(integer("CoordinatesOpacity", 255, ctl("trcoordsSpin")));
  k.push_back(integer("CoordinatesColor", 0xE1E1E1, ctl("coordsShape")));
  k.push_back(integer("SpeedometerColor", 0xE1E1E1, ctl("speedShape")));
  // The value goes to a variable, and the showCarHealthBox action is tied to the key through
  // `after`.
  k.push_back(then(boolean("ShowCarHealth", true, var("showCarHealth")),
                   AfterRead::showCarHealthBox));
  k.push_back(boolean("FootSpeed", false, ctl("footspCheck")));
  k.push_back(integer("DrunkPower", 255, ctl("powerSpin")));
  k.push_back(integer("IncVehicleMass", 1000, ctl("incvmassSpin")));
  k.push_back(integer("DecVehicleMass", 1000, ctl("decvmassSpin")));
  k.push_back(boolean("MoveToItself", false, ctl("moveisCheck")));
  k.push_back(integer("WorldLighting", 100, ctl("lightSpin")));
  k.push_back(then(boolean("AutoCarColors", false, ctl("autocolorsCheck")),
                   AfterRead::vehicleColours));
  k.push_back(boolean(name(keyname::samp), false, var("sampMode")));
  k.push_back(real("CameraDist", 2.0f, var("cameraDist")));
  k.push_back(real("PlayerCameraDist", 2.0f, var("playerCameraDist")));
  k.push_back(integer("PlHealth", 1000, ctl("mhealthSpin")));
  k.push_back(integer("PlArmor", 1000, ctl("marmorSpin")));
  k.push_back(integer("MegaPunchPower", 20, ctl("punchpSpin")));
  k.push_back(integer("Walk", 126, ctl("walkSpin")));
  k.push_back(integer("TimeToFreeCamera", 90, ctl("scrmodeSpin")));
  k.push_back(boolean("OnlyKnownWalk", true, ctl("onlyknownCheck")));
  k.push_back(integer("Character1", 0, ctl("charSpin1")));
  k.push_back(integer("Character2", 0, ctl("charSpin2")));
  k.push_back(integer("Character3", 0, ctl("charSpin3")));
  k.push_back(integer("PerfectHandlingValue", 40, ctl("pfhandSpin")));
  k.push_back(boolean("ChangeWeather", true, ctl("chweathCheck")));
  k.push_back(boolean("TeleportFromTransfender", true, ctl("trtelCheck")));
  k.push_back(integer("BeefyBaronPoints", 100, ctl("baronSpin")));
  k.push_back(integer("MoonSize", 3, ctl("moonSpin")));
  k.push_back(boolean("AutoSpawnVehicle", false, ctl("autospawnCheck")));
  k.push_back(integer("SwimSpeed", 50, ctl("swimspSpin")));
  k.push_back(integer("RocketLife", 5000, ctl("rocketSpin")));
  k.push_back(integer("GrenadeLife", 5000, ctl("grenadeSpin")));
  k.push_back(integer("CocktailLife", 5000, ctl("cocktailSpin")));
  k.push_back(integer("AllCarsColor1", 126, ctl("colorCombo3")));
  k.push_back(integer("AllCarsColor2", 0, ctl("colorCombo4")));
  k.push_back(boolean("FreezeLastCar", false, ctl("frlastcarCheck")));
  k.push_back(boolean("FreezePed", false, ctl("frpedCheck")));
  k.push_back(boolean("FreezeXCar", false, ctl("frxcarCheck")));
  k.push_back(boolean("AttachOnIDChange", false, ctl("attachonidCheck")));
  k.push_back(boolean("LoadOffsetOnAttach", false, ctl("loadonattachCheck")));
  k.push_back(integer(name(keyname::idInterval), 1000, ctl("NextIDSpin")));
  // Thirty rows in set-major order: WeaponCheat1w1..1w10, then set 2, then set 3. Each row names
  // its set's items array by a kept string and its slot, and the rows must keep this order for the
  // WeaponCheat1w1..WeaponCheat3w10 run.
  for (std::size_t set = 0; set < kWeaponDefaults.size(); ++set) {
    const std::string s = std::to_string(set + 1);
    const std::string_view items = keep("wpItems" + s);
    for (int slot = 1; slot <= kWeaponSlots; ++slot) {
      SettingKey key = integer(name(weaponSetKey(static_cast<int>(set) + 1, slot)),
                               kWeaponDefaults[set][static_cast<std::size_t>(slot - 1)],
                               {HolderKind::weaponItem, items, slot});
      // Only the set's last slot carries the weaponModels action, which puts it on the row after
      // all ten items of the set in table order.
      if (slot == kWeaponSlots) key.after = AfterRead::weaponModels;
      k.push_back(std::move(key));
    }
  }
  // SpeedometerX opens the run that ends at Gun3, so every row from here to Gun3 is written
  // together.
  k.push_back(real(name(keyname::speedometerX), 575.0f, {HolderKind::drawX, "speedoDraw"}));
  k.push_back(real("SpeedometerY", 280.0f, {HolderKind::drawY, "speedoDraw"}));
  k.push_back(real("CarHealthX", 575.0f, {HolderKind::drawX, "carHealthDraw"}));
  k.push_back(real("CarHealthY", 306.0f, {HolderKind::drawY, "carHealthDraw"}));
  k.push_back(real("CoordinatesX", 585.0f, {HolderKind::drawX, "coordsDraw"}));
  // Unlike the other positions, CoordinatesY fills the variable coordsY and not the draw's y.
  k.push_back(real("CoordinatesY", 270.0f, var("coordsY")));
  k.push_back(integer("Color1", 0x906110, ctl("starsShape")));
  k.push_back(integer("Color2", 0xB4191D, ctl("healthShape")));
  k.push_back(integer("Color3", 0xE1E1E1, ctl("wtextShape")));
  k.push_back(integer("HealthBarOpacity", 255, ctl("alpSpin")));
  k.push_back(integer("WhiteTextOpacity", 255, ctl("wtextSpin")));
  k.push_back(integer("Color4", 0x36682C, ctl("moneyShape")));
  k.push_back(integer("Color5", 0xF1C8AC, ctl("streetShape")));
  k.push_back(integer("Gun1", 18, ctl("gunCombo1")));
  k.push_back(integer("Gun2", 26, ctl("gunCombo2")));
  k.push_back(integer(name(keyname::gun3), 31, ctl("gunCombo3")));
  // This row is placed after Gun3, so the SpeedometerX..Gun3 run ends before it.
  k.push_back(then(boolean(name(keyname::version101), false, var("gameVersion")), AfterRead::version));
  for (std::size_t i = 0; i < kWeatherDefaults.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    k.push_back(integer(name(weatherKey(n)), kWeatherDefaults[i],
                        ctl(keep("weathCombo" + std::to_string(n)))));
  }
  return k;
}

const std::vector<SettingKey>& keys() {
  // Built on the first call and kept; every index and pointer handed out below points into this
  // one vector.
  static const std::vector<SettingKey> table = buildKeys();
  return table;
}

std::vector<WriteRun> buildWriteOrder() {
  // Each run is resolved from names to table positions. An unknown name makes keyIndex throw
  // out_of_range on the first call of writeOrder.
  auto run = [](std::string_view first, std::string_view last) {
    return WriteRun{WriteStep::keys, keyIndex(first), keyIndex(last)};
  };
  auto one = [&](std::string_view name) { return run(name, name); };
  // The two steps without keys, the info section and the custom colours, mark where other writes
  // come between the key runs.
  return {
      run("Car1", "Car19"),
      one("AutoNull"),
      run("C1", "C377"),
      {WriteStep::infoSection},
      run("GetMoney", "DecGravity"),
      one("CopyReplaysOn"),
      one("ScreenshotsOn"),
      run("Health", "NumbersOpacity"),
      one("SpeedometerColor"),
      run("CoordinatesOpacity", "CoordinatesColor"),
      run("ShowCarHealth", "FreezeXCar"),
      one("RunSAMP"),
      run("AttachOnIDChange", "IDInterval"),
      run("Weather1", "Weather7"),
      run("WeaponCheat1w1", "WeaponCheat3w10"),
      {WriteStep::customColors},
      run("SpeedometerX", "Gun3"),
      one("1.01 Version"),
  };
}

}  // namespace

std::span<const SettingKey> mainKeys() { return keys(); }

KeyName carKey(int n) {
  static const std::vector<std::string> names =
      numbered(kCarKeys, [](int i) { return "Car" + std::to_string(i); });
  // An n outside 1..kCarKeys makes at() throw out_of_range. The names are built once and live in
  // the static vector.
  return KeyName(names.at(static_cast<std::size_t>(n - 1)));
}
KeyName boxKey(int n) {
  static const std::vector<std::string> names =
      numbered(kLastBoxKey, [](int i) { return "C" + std::to_string(i); });
  return KeyName(names.at(static_cast<std::size_t>(n - 1)));
}
KeyName weaponSetKey(int set, int slot) {
  static const std::vector<std::string> names =
      numbered(kWeaponSetCount * kWeaponSlots, [](int i) {
        return "WeaponCheat" + std::to_string((i - 1) / kWeaponSlots + 1) + "w" +
               std::to_string((i - 1) % kWeaponSlots + 1);
      });
  // The slot is checked separately because at() alone would let a slot past 10 reach the next set:
  // set 1, slot 11 gives index 10, which is WeaponCheat2w1.
  if (slot < 1 || slot > kWeaponSlots) throw std::out_of_range("no weapon-set slot");
  // The index is (set - 1) x 10 + slot - 1: set 2, slot 3 gives 12, built from i = 13 as
  // WeaponCheat2w3. A set outside 1..3 lands outside the 30 names and throws.
  return KeyName(names.at(static_cast<std::size_t>((set - 1) * kWeaponSlots + slot - 1)));
}
KeyName weatherKey(int n) {
  static const std::vector<std::string> names =
      numbered(kWeatherKeys, [](int i) { return "Weather" + std::to_string(i); });
  return KeyName(names.at(static_cast<std::size_t>(n - 1)));
}

const SettingKey& settingKey(KeyName key) {
  if (const SettingKey* k = findKey(key.name)) return *k;
  // A name missing from the table raises logic_error here, while keyIndex by string raises
  // out_of_range.
  throw std::logic_error("settings: no key " + name(key));
}

std::size_t keyIndex(KeyName key) {
  // The key's position comes from the pointer difference into the one table, and settingKey throws
  // first for an unknown name.
  return static_cast<std::size_t>(&settingKey(key) - keys().data());
}

const SettingKey* findKey(std::string_view name) {
  // A linear search that returns the first row of that name, or nullptr.
  for (const SettingKey& k : keys())
    if (k.name == name) return &k;
  return nullptr;
}

std::size_t keyIndex(std::string_view name) {
  if (const SettingKey* k = findKey(name)) return static_cast<std::size_t>(k - keys().data());
  throw std::out_of_range("no settings key " + std::string(name));
}

const std::vector<WriteRun>& writeOrder() {
  static const std::vector<WriteRun> order = buildWriteOrder();
  return order;
}

std::vector<std::size_t> runKeys(const WriteRun& run) {
  std::vector<std::size_t> out;
  // Steps other than keys yield no positions.
  if (run.step != WriteStep::keys) return out;
  // Both ends are included, and rows marked applyOnly inside the span are dropped, such as the
  // stay-on-top row in the Health..NumbersOpacity run.
  for (std::size_t i = run.first; i <= run.last; ++i)
    if (!keys()[i].applyOnly) out.push_back(i);
  return out;
}

std::vector<std::size_t> shutdownKeys() {
  std::vector<std::size_t> out;
  // Collects all key positions the runs give, run after run; the infoSection and customColors
  // steps add none.
  for (const WriteRun& r : writeOrder())
    for (std::size_t i : runKeys(r)) out.push_back(i);
  return out;
}

SettingValue readValue(const ui::IniFile& ini, const SettingKey& key,
                       const std::string& currentFolder) {
  switch (key.type) {
    case KeyType::text: {
      std::string fallback = std::get<std::string>(key.fallback);
      // Folder keys take their default from currentFolder. With currentFolder C:\Game, the
      // currentPlaces key falls back to C:\Game\Places.
      if (key.folder == FolderDefault::current) fallback = currentFolder;
      if (key.folder == FolderDefault::currentPlaces) fallback = currentFolder + "\\Places";
      std::string value = ini.readString(kMainSection, key.name, fallback);
      // Only keys built with backslash true (saveDir and copyToDir) pass through withBackslash;
      // the others return as read.
      return key.backslash ? withBackslash(std::move(value)) : value;
    }
    case KeyType::integer:
      // Each case reads the fallback's alternative for its type, and the makers pair each KeyType
      // with the matching alternative.
      return ini.readInteger(kMainSection, key.name, std::get<std::int32_t>(key.fallback));
    case KeyType::boolean:
      return ini.readBool(kMainSection, key.name, std::get<bool>(key.fallback));
    case KeyType::real:
      return ini.readSingle(kMainSection, key.name, std::get<float>(key.fallback));
  }
  // Reached only for a type outside the four cases, and then the fallback is returned unchanged.
  return key.fallback;
}

void writeValue(ui::IniFile& ini, const SettingKey& key, const SettingValue& value) {
  switch (key.type) {
    // std::get throws bad_variant_access if the value's alternative does not match the key's type.
    case KeyType::text: return ini.writeString(kMainSection, key.name, std::get<std::string>(value));
    case KeyType::integer:
      return ini.writeInteger(kMainSection, key.name, std::get<std::int32_t>(value));
    case KeyType::boolean: return ini.writeBool(kMainSection, key.name, std::get<bool>(value));
    // A Single widened to a Double, as the library writes it.
    case KeyType::real:
      return ini.writeFloat(kMainSection, key.name, static_cast<double>(std::get<float>(value)));
  }
}

// The keys the shut-down writes, "5", "6", ..., in their order up to the first that is
// missing; a key of any other name is left alone, so it never makes the list grow.
std::vector<std::string> readCustomColors(const ui::IniFile& ini) {
  constexpr const char* kSection = "CustomColors";
  std::vector<std::string> colors;
  // The first entry returned belongs to key kBuiltInColorCount, not to key 0.
  for (std::size_t i = kBuiltInColorCount;; ++i) {
    const std::string key = std::to_string(i);
    if (!ini.valueExists(kSection, key)) break;
    colors.push_back(ini.readString(kSection, key, ""));
  }
  return colors;
}

void writeCustomColors(ui::IniFile& ini, std::span<const std::string> colors) {
  // Entry i goes under key i, so entries below kBuiltInColorCount are skipped and a list no longer
  // than kBuiltInColorCount writes nothing. This loop removes no key already in the file past the
  // list's end.
  for (std::size_t i = kBuiltInColorCount; i < colors.size(); ++i)
    ini.writeString("CustomColors", std::to_string(i), colors[i]);
}

}  // namespace quarnel
