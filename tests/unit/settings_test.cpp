// The cheat panel's settings file: the table of its keys, the first start, the round trip of
// every key, the migration of the old vehicle keys, the values' forms and bad input, the
// start-up's folders and recruit weapons, stay-on-top, and a write the system refuses at the
// program's end; the keys of the main window, the teleporter and the attach offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "info/info.h"
#include "info/settingkeys.h"
#include "info/settings.h"
#include "info/settingsfile.h"
#include "info/hotkeys.h"
#include "info/panelvalues.h"
#include "info/toggles.h"
#include "main/keycodes.h"
#include "main/main.h"
#include "main/program.h"
#include "main/texts.h"
#include "main/units.h"
#include "resources/carcolors.h"
#include "dispatcher/attach.h"
#include "dispatcher/carry.h"
#include "tools/about/about.h"
#include "tools/garageed/garageed.h"
#include "tools/teleporter/teleporter.h"
#include "ui/codepage.h"
#include "ui/inifile.h"
#include "platform/sim/gameimage.h"
#include "ui_fixture.h"

namespace quarnel {
namespace {

using Log = std::vector<std::string>;
using Lines = std::vector<std::string>;

// The main window's left edge on a first start: centred on the 1024-pixel screen.
int mainfrmLeftOnFirstStart() { return 1024 / 2 - (320 + 6) / 2; }

// The colour a colour box shows: its items are the game's vehicle colours, item i colour id i
// (0..126); with no item selected, none.
std::optional<std::uint8_t> colourOfItem(int item) {
  if (item < 0 || item > 126) return std::nullopt;
  return static_cast<std::uint8_t>(item);
}

class SettingsTest : public ui::test::UiTest {
 protected:
  void TearDown() override {
    if (started_) ProgramEnd();
    UiTest::TearDown();
  }

  std::string path() const { return plat::files().programDirectory() + "Quarnel_Settings.ini"; }
  void put(const std::string& bytes) { ASSERT_TRUE(plat::files().writeFile(path(), bytes)); }
  std::string file() { return plat::files().readFile(path()).value_or("<missing>"); }

  void start() {
    ASSERT_TRUE(ProgramStart());
    started_ = true;
  }
  void stop() {
    ProgramEnd();
    started_ = false;
    ui::app().reset();
    sim_->releaseMutexes();
  }
  void restart() {
    stop();
    resetAllUnits();
    start();
  }

  // Every key's value as its holder has it, by key.
  std::vector<std::string> values() {
    PanelSettings settings(*infofrm);
    std::vector<std::string> out;
    for (const SettingKey& key : mainKeys())
      out.push_back(key.name + "=" +
                    std::visit([](const auto& v) {
                      using T = std::decay_t<decltype(v)>;
                      if constexpr (std::is_same_v<T, std::string>) return v;
                      else return std::to_string(v);
                    }, settings.value(key)));
    return out;
  }
  SettingValue value(const char* name) { return PanelSettings(*infofrm).value(*findKey(name)); }
  // The key lines of a section, in the file's order.
  Lines section(const std::string& name) {
    ui::IniFile ini(path());
    std::vector<std::string> out;
    for (const std::string& key : ini.readSection(name))
      out.push_back(key + "=" + ini.readString(name, key, ""));
    return out;
  }
  std::int32_t number(const char* name) { return std::get<std::int32_t>(value(name)); }

  bool started_ = false;
};

// --- The table -------------------------------------------------------------------------------

TEST_F(SettingsTest, TableHoldsEveryKeyOnceInTheReadingOrder) {
  const auto keys = mainKeys();
  EXPECT_EQ(keys.size(), 533u);
  std::set<std::string> names;
  int boxes = 0, applyOnly = 0;
  for (const SettingKey& k : keys) {
    EXPECT_TRUE(names.insert(k.name).second) << k.name;
    boxes += k.holder.kind == HolderKind::box && k.name[0] == 'C' && k.name != "CopyReplaysOn";
    applyOnly += k.applyOnly;
  }
  EXPECT_EQ(boxes, 368);
  EXPECT_EQ(applyOnly, 14);
  for (const char* other : {"Left", "Top", "RunHide", "Jet Pack Speed", "ThrowPower", "C215",
                            "C363", "AttachOffset1"})
    EXPECT_EQ(findKey(other), nullptr) << other;
  EXPECT_LT(keyIndex("Color3"), keyIndex("HealthBarOpacity"));
  EXPECT_LT(keyIndex("WhiteTextOpacity"), keyIndex("Color4"));
  EXPECT_EQ(keys.back().name, "Weather7");
}

// The shut-down writes every key but the A keys, once each, in its own order.
// The keys the program names one by one are rows of the table; a family number past its
// family is refused, never an empty row.
TEST_F(SettingsTest, EveryNamedKeyIsARow) {
  namespace k = keyname;
  const std::pair<KeyName, const char*> named[] = {
      {k::language, "Language"},         {k::saveDir, "SaveDir"},
      {k::copyToDir, "CopyToDir"},       {k::gtaDir, "GTADir"},
      {k::gtfDir, "GTFDir"},             {k::format, "Format"},
      {k::quality, "Quality"},           {k::method, "Method"},
      {k::showMessages, "ShowMessages"}, {k::m2Delay1, "M2Delay1"},
      {k::m2Delay2, "M2Delay2"},         {k::m1Delay1, "M1Delay1"},
      {k::m1Delay2, "M1Delay2"},         {k::runSamp, "RunSAMP"},
      {k::stayOnTop, "StayOnTop"},       {k::samp, "SA-MP"},
      {k::version101, "1.01 Version"},   {k::getMoney, "GetMoney"},
      {k::idInterval, "IDInterval"},     {k::speedometerX, "SpeedometerX"},
      {k::gun3, "Gun3"},                 {carKey(1), "Car1"},
      {carKey(19), "Car19"},             {boxKey(1), "C1"},
      {boxKey(377), "C377"},             {weaponSetKey(1, 1), "WeaponCheat1w1"},
      {weaponSetKey(2, 10), "WeaponCheat2w10"}, {weaponSetKey(3, 10), "WeaponCheat3w10"},
      {weatherKey(1), "Weather1"},       {weatherKey(7), "Weather7"},
  };
  for (const auto& [key, name] : named) {
    EXPECT_EQ(settingKey(key).name, name);
    EXPECT_EQ(&mainKeys()[keyIndex(key)], findKey(name));
  }
  for (int n = 1; n <= kCarKeys; ++n) EXPECT_EQ(settingKey(carKey(n)).name, "Car" + std::to_string(n));
  EXPECT_THROW(settingKey(boxKey(215)), std::logic_error);  // the teleporter's own box
  EXPECT_THROW(carKey(20), std::logic_error);
  EXPECT_THROW(carKey(0), std::logic_error);
  EXPECT_THROW(weaponSetKey(1, 11), std::logic_error);
  EXPECT_THROW(weatherKey(8), std::logic_error);
}

TEST_F(SettingsTest, ShutdownOrderWritesEveryOtherKeyOnce) {
  const std::vector<std::size_t> order = shutdownKeys();
  std::vector<std::string> names;
  for (std::size_t i : order) names.push_back(mainKeys()[i].name);
  EXPECT_EQ(order.size(), 533u - 14u);
  EXPECT_EQ(std::set<std::size_t>(order.begin(), order.end()).size(), order.size());
  auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_EQ(names.front(), "Car1");
  EXPECT_EQ(at("AutoNull"), 19);
  EXPECT_EQ(at("C1"), 20);
  EXPECT_EQ(at("CopyReplaysOn"), at("DecGravity") + 1);
  EXPECT_EQ(at("ScreenshotsOn"), at("CopyReplaysOn") + 1);
  EXPECT_EQ(at("SpeedometerColor"), at("NumbersOpacity") + 1);
  EXPECT_EQ(at("RunSAMP"), at("FreezeXCar") + 1);
  EXPECT_EQ(at("Weather1"), at("IDInterval") + 1);
  EXPECT_EQ(at("WeaponCheat1w1"), at("Weather7") + 1);
  EXPECT_EQ(names.back(), "1.01 Version");
  EXPECT_EQ(at("StayOnTop"), static_cast<std::ptrdiff_t>(names.size()));  // an A key
}

// --- First start and the round trip -------------------------------------------------------------

TEST_F(SettingsTest, FirstStartTicksEveryBoxAndTheEndWritesEveryKeyButTheApplyKeys) {
  start();
  for (const PanelLine* row : infofrm->rows()) {
    const bool screenshotOrReplay = row->line.box.rfind("CheckBox", 0) == 0;
    EXPECT_EQ(row->enableBox->checked(), !screenshotOrReplay) << row->line.box;
  }
  EXPECT_EQ(infofrm->width(), 470);
  EXPECT_EQ(infofrm->left(), 1024 / 2 - 470 / 2);
  EXPECT_EQ(telfrm->Label123.caption(), "F4");
  EXPECT_TRUE(boxes().empty());  // the current folder exists: no box
  stop();

  ui::IniFile ini(path());
  for (const SettingKey& key : mainKeys())
    EXPECT_EQ(ini.valueExists("Main", key.name), !key.applyOnly) << key.name << "\n" << file();
  for (const char* key : {"Width", "Left", "Top"}) EXPECT_TRUE(ini.valueExists("Info", key));
  EXPECT_FALSE(ini.sectionExists("CustomColors"));  // only the five built-in entries
  EXPECT_EQ(ini.readInteger("Info", "Width", 0), 470);
  EXPECT_EQ(ini.readString("Main", "Left", ""), std::to_string(mainfrmLeftOnFirstStart()));
}

// Every key changed, the program ended and started again: every key comes back.
TEST_F(SettingsTest, EveryKeyComesBackAsTheEndLeftIt) {
  start();
  PanelSettings settings(*infofrm);
  ui::IniFile scratch(plat::files().programDirectory() + "scratch.ini");
  for (const SettingKey& key : mainKeys()) {
    if (key.applyOnly || key.name == "1.01 Version" || key.name == "SA-MP") continue;
    // A value other than the current one that the holder keeps: one step on, within limits.
    const SettingValue now = settings.value(key);
    SettingValue next = now;
    if (auto* b = std::get_if<bool>(&now)) next = !*b;
    if (auto* f = std::get_if<float>(&now)) next = *f + 1.5f;
    if (auto* i = std::get_if<std::int32_t>(&now)) next = *i + 1;
    writeValue(scratch, key, next);
    settings.read(scratch, key);
    if (settings.value(key) == now) {  // at the top of its range: one step down
      writeValue(scratch, key, std::get<std::int32_t>(now) - 1);
      settings.read(scratch, key);
    }
    EXPECT_NE(settings.value(key), now) << key.name;
  }
  customColors.push_back("ColorF=123456");
  const std::vector<std::string> before = values();
  restart();
  EXPECT_EQ(values(), before);
  EXPECT_EQ(customColors.back(), "ColorF=123456");
  EXPECT_EQ(customColors.size(), 6u);
}

// At the end a spin field whose text is no number keeps in the file the number it last held;
// one beyond the field's range, beyond 32 bits too, keeps the nearer end. Every key that a
// spin edit holds, each with one of the texts.
TEST_F(SettingsTest, ASpinFieldWithoutANumberKeepsTheNumberItLastHeld) {
  start();
  const char* const typed[] = {"", "-", "abc", "12,5", "1e9", "5000000000", "-5000000000"};
  std::vector<std::string> expected;
  std::size_t n = 0;
  for (const SettingKey& key : mainKeys()) {
    if (key.applyOnly || key.holder.kind != HolderKind::control) continue;
    auto* spin = infofrm->find<ui::SpinEdit>(key.holder.name);
    if (!spin) continue;
    const int held = spin->maxValue() - 1;
    const std::string text = typed[n++ % std::size(typed)];
    spin->userSetText(std::to_string(held));
    spin->userSetText(text);
    const int kept = text == "5000000000"    ? spin->maxValue()
                     : text == "-5000000000" ? spin->minValue()
                                             : held;
    expected.push_back("\n" + key.name + "=" + std::to_string(kept) + "\r\n");
  }
  ASSERT_FALSE(expected.empty());
  stop();
  const std::string written = file();
  for (const std::string& line : expected) EXPECT_NE(written.find(line), std::string::npos) << line;
}

TEST_F(SettingsTest, VersionComesBackAndIsSetBeforeAnyHandlerCanReachTheGame) {
  put("[Main]\r\n1.01 Version=1\r\nSA-MP=0\r\nKillCheck=1\r\n");
  // A probe in place of a click handler the reading runs: the version it sees.
  struct Probe : Tinfofrm {
    Probe() {
      killCheck->onClick = [this](ui::Component&) { seen = gameAddrs.gameVersion; };
    }
    std::optional<bool> seen;
  };
  struct MainStandIn : ui::Form {
    MainStandIn() : ui::Form("mainfrm") {}
  };
  static MainStandIn* main;
  settingsFile = path();
  ui::app().createForm(main);
  ui::app().createForm(telfrm);
  Probe* probe = nullptr;
  ui::app().createForm(probe);
  infofrm = probe;
  EXPECT_EQ(probe->seen, true);
  EXPECT_TRUE(gameAddrs.gameVersion);
  ui::app().reset();
  infofrm = nullptr;
  telfrm = nullptr;
}

// --- The vehicle keys ---------------------------------------------------------------------------

TEST_F(SettingsTest, OldVehicleKeysMoveToTheLastFiveBoxesAndGo) {
  put("[Main]\r\nCar1=10\r\nCar2=11\r\nCar3=12\r\nCar4=13\r\nCar5=14\r\nCar6=15\r\n");
  start();
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(number(("Car" + std::to_string(n)).c_str()), 9 + n);
    EXPECT_EQ(number(("Car" + std::to_string(14 + n)).c_str()), 9 + n);
  }
  ui::IniFile ini(path());
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(ini.valueExists("Main", "Car" + std::to_string(n)));
  EXPECT_TRUE(ini.valueExists("Main", "Car6"));
  stop();
  ui::IniFile after(path());
  for (int n = 1; n <= 19; ++n) EXPECT_TRUE(after.valueExists("Main", "Car" + std::to_string(n)));
}

TEST_F(SettingsTest, VehicleBoxesWithoutAListItemAreRepairedAndWrittenWithTheirFallback) {
  put("[Main]\r\nCar3=500\r\nCar7=-4\r\nCar15=1\r\n");
  start();
  EXPECT_EQ(number("Car3"), 22);   // repaired
  EXPECT_EQ(number("Car7"), -1);   // no repair for the boxes after the fifth
  infofrm->row(41).combo().userSetText("no such car");  // Combo8: typed over
  stop();
  ui::IniFile ini(path());
  EXPECT_EQ(ini.readInteger("Main", "Car7", 0), 163);
  EXPECT_EQ(ini.readInteger("Main", "Car8", 0), 22);
}

// --- Value forms and bad input ----------------------------------------------------------------

TEST_F(SettingsTest, ValuesTakeTheFormsOfTheirHolders) {
  put("[Main]\r\nMethod=258\r\nM1Delay1=300\r\nLanguage=russian\r\nGetMoney=2000000000\r\n"
      "Weapon Accuracy=-5\r\nWeather2=99\r\nCameraDist=575,5\r\nPlayerCameraDist=1e300\r\n"
      "SpeedometerX=12.25\r\nRotateDelay=0x10\r\nC5=0\r\nC6=abc\r\nWeaponCheat1w1=257\r\n"
      "VertScroll=99999\r\nColor1=0x123456\r\n");
  start();
  EXPECT_EQ(typeMethod, 2);
  EXPECT_EQ(m1Delay1, 44);
  EXPECT_EQ(curLang, "English");
  EXPECT_EQ(number("GetMoney"), 999999999);   // the spin edit's limit
  EXPECT_EQ(number("Weapon Accuracy"), 0);
  EXPECT_EQ(number("Weather2"), -1);          // outside the list: no selection
  EXPECT_EQ(cameraDist, 2.0f);                // a comma where the point separates
  EXPECT_EQ(playerCameraDist, 2.0f);          // no Single
  EXPECT_EQ(speedoDraw.x, 12.25f);
  EXPECT_EQ(number("RotateDelay"), 16);
  EXPECT_FALSE(std::get<bool>(value("C5")));
  EXPECT_TRUE(std::get<bool>(value("C6")));   // no number: the default
  EXPECT_EQ(wpItems1[1], 1);                  // the low 8 bits
  EXPECT_EQ(infofrm->ScrollBox1->vertPosition(),
            infofrm->ScrollBox1->vertRange() - infofrm->ScrollBox1->clientHeight());
  EXPECT_EQ(number("Color1"), 0x123456);
}

// Every key of the table, and the "Info" section, given values past both ends of every range
// and no number at all: what the reading hands to the game and the controls is in range (the
// vehicle colours the effects write at +0x434 and +0x435, the swatches' colours, the Singles,
// the screenshot quality, the window's width).
TEST_F(SettingsTest, EveryKeyOutOfRangeReachesNothingOutOfRange) {
  for (const char* bad : {"-3", "-2147483648", "2147483647", "200", "256", "x", "1e999"}) {
    SCOPED_TRACE(bad);
    std::string text = "[Main]\r\n";
    for (const SettingKey& key : mainKeys()) text += key.name + "=" + bad + "\r\n";
    text += "AutoCarColors=1\r\n[Info]\r\nWidth=" + std::string(bad) + "\r\nLeft=" + bad +
            "\r\nTop=" + bad + "\r\n";
    put(text);
    resetAllUnits();
    start();
    // A colour the box cannot show is not applied: the panel and the effects agree. A number
    // outside the boxes' items selects none; a text that is no number gives the default.
    const bool noNumber = std::string_view(bad) == "x" || std::string_view(bad) == "1e999";
    for (const auto& [color, combo, fallback] :
         {std::tuple{carColor1, infofrm->colorCombo1, 15}, std::tuple{carColor2, infofrm->colorCombo2, 20}}) {
      EXPECT_EQ(combo->itemIndex(), noNumber ? fallback : -1) << combo->name();
      EXPECT_EQ(color.chosen(), colourOfItem(combo->itemIndex())) << combo->name();
    }
    EXPECT_GE(shotQuality, infofrm->quality->min());
    EXPECT_LE(shotQuality, infofrm->quality->max());
    EXPECT_GE(infofrm->width(), 468);
    EXPECT_LE(infofrm->width(), 680);
    for (const SettingKey& key : mainKeys()) {
      const SettingValue v = PanelSettings(*infofrm).value(key);
      if (const float* f = std::get_if<float>(&v)) {
        EXPECT_TRUE(std::isfinite(*f)) << key.name;
      }
      if (key.holder.kind == HolderKind::control && key.holder.name.ends_with("Shape")) {
        EXPECT_GE(std::get<std::int32_t>(v), 0) << key.name;
        EXPECT_LE(std::get<std::int32_t>(v), 0xFF'FF'FF) << key.name;
      }
    }
    stop();
  }
}

// The vehicle colours of the file are the box's items 0..126, black (0) among them; any other
// number selects nothing. What reaches the player's vehicle, through the effects that keep the
// colours and through "Apply Selected Car Colors", is what the boxes show: a colour below 127,
// none for a box without a selection, and the row says nothing when it had nothing to write.
TEST_F(SettingsTest, VehicleColoursAreWhatTheBoxesShow) {
  struct Case {
    const char* body;
    const char* stripe;
    int bodyIndex, stripeIndex;  // -1: no selection
  };
  const Case cases[] = {
      {"0", "0", 0, 0},       {"126", "126", 126, 126}, {"15", "x", 15, 20},
      {"127", "3", -1, 3},    {"4", "-1", 4, -1},       {"200", "-1", -1, -1},
      {"-1", "256", -1, -1},  {"x", "x", 15, 20},
  };
  const GameAddrs a = addrsForVersion(false);
  constexpr std::uint8_t kBodyBefore = 44, kStripeBefore = 55;
  const auto game = [&] { return sim_->game()->memory.get(); };
  const auto colours = [&] {
    std::uint8_t c[2] = {};
    game()->read(plat::kSeedVehicle + 0x434, c, 2);
    return std::pair{int{c[0]}, int{c[1]}};
  };
  const auto paint = [&] {
    const std::uint8_t c[2] = {kBodyBefore, kStripeBefore};
    game()->poke(plat::kSeedVehicle + 0x434, c, 2);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " " + c.stripe);
    put("[Main]\r\nAutoCarColors=1\r\nCarColor1=" + std::string(c.body) + "\r\nCarColor2=" +
        c.stripe + "\r\n");
    resetAllUnits();
    sim_->startGame(false, false);
    const Addr car = plat::kSeedVehicle;
    game()->poke(a.playerVehAddr, &car, sizeof car);  // the player drives the seeded car
    paint();
    start();
    EXPECT_EQ(infofrm->colorCombo1->itemIndex(), c.bodyIndex);
    EXPECT_EQ(infofrm->colorCombo2->itemIndex(), c.stripeIndex);
    EXPECT_TRUE(autoCarColors);
    const std::pair shown{c.bodyIndex >= 0 ? c.bodyIndex : kBodyBefore,
                          c.stripeIndex >= 0 ? c.stripeIndex : kStripeBefore};
    clock_->advance(200);  // the effects keep the colours
    EXPECT_EQ(colours(), shown) << "kept by the effects";

    autoCarColors = false;
    paint();
    infofrm->SelectAllChecks();
    hotkeys[193] = makeHotkey(dik::F9, dik::F9);
    sim_->takeLog();
    sim_->setKey(dik::F9, true);
    clock_->advance(15);
    sim_->setKey(dik::F9, false);
    clock_->advance(30);
    EXPECT_EQ(colours(), shown) << "applied by the row";
    const std::string text = "write " + sim::hex8(a.at(fixed::helpBoxText)) + " ";
    const Log log = sim_->takeLog();
    EXPECT_EQ(std::ranges::any_of(log, [&](const std::string& l) { return l.starts_with(text); }),
              c.bodyIndex >= 0 || c.stripeIndex >= 0)
        << "the row's text";
    stop();
    sim_->stopGame();
  }
}

TEST_F(SettingsTest, BrokenFilesGiveTheDefaultsAndLoseNoOtherKey) {
  const std::string longKey(5000, 'K');
  const std::string cases[] = {
      "",                                                         // 0 bytes
      "\xFF\xFE" + ui::utf8ToUtf16le("[Main]\r\nGetMoney=7\r\nLeft=33\r\n"),  // UTF-16
      "[Main]\r\n" + longKey + "=1\r\nGetMoney=" + std::string(5000, '9') + "\r\nLeft=33\r\n",
      "\x01\x02garbage\r\n[Main\r\n=\r\n[Main]\r\nGetMoney==7\r\nLeft=33\r\nC1\r\n",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 12));
    put(bytes);
    start();
    EXPECT_TRUE(std::get<bool>(value("C1")));
    const std::int32_t money = number("GetMoney");
    EXPECT_TRUE(money == 500000 || money == 7) << money;
    stop();
    resetAllUnits();
    ui::IniFile ini(path());
    if (bytes.find("Left") != std::string::npos) {
      EXPECT_EQ(ini.readString("Main", "Left", ""), "33");
    }
    if (bytes.find(longKey) != std::string::npos) {
      EXPECT_EQ(ini.readString("Main", longKey, ""), "1");
    }
    EXPECT_EQ(ini.readInteger("Main", "GetMoney", 0), money);
    if (bytes.rfind("\xFF\xFE", 0) == 0) {
      EXPECT_EQ(file().substr(0, 2), "\xFF\xFE");
    }
  }
}

TEST_F(SettingsTest, OtherOwnersKeysStayAsTheyAre) {
  put("[Main]\r\nC215=0\r\nC363=1\r\nAttachOffset1=1.5\r\n[Teleporter]\r\nX=1\r\n");
  start();
  stop();
  ui::IniFile ini(path());
  EXPECT_EQ(ini.readString("Main", "C215", ""), "0");
  EXPECT_EQ(ini.readString("Main", "C363", ""), "1");
  EXPECT_EQ(ini.readString("Main", "AttachOffset1", ""), "1.5");
  EXPECT_EQ(ini.readString("Teleporter", "X", ""), "1");
}

TEST_F(SettingsTest, CustomColoursFollowTheBuiltInOnesUpToTheFirstMissingKey) {
  put("[CustomColors]\r\n5=ColorF=000001\r\n7=ColorH=000003\r\nx=y\r\n");
  start();
  EXPECT_EQ(customColors, (CustomColorList{"ColorA=106290", "ColorB=1D19B4", "ColorC=E1E1E1",
                                     "ColorD=36682C", "ColorE=F1CBAC", "ColorF=000001"}));
}

// --- Folders, recruit weapons, stay on top ------------------------------------------------------

TEST_F(SettingsTest, AFolderThatCannotBeMadeGivesWayToTheCurrentFolder) {
  plat::files().createDirectory("C:\\Blocked");
  sim_->setReadOnly("C:\\Blocked", true);
  put("[Main]\r\nSaveDir=C:\\Blocked\\Shots\r\nCopyToDir=C:\\Blocked\\Replays\\\r\n");
  start();
  EXPECT_EQ(boxes(), (Log{"msgbox \"Error\" \"Cannot create directory \\\"C:\\\\Blocked\\\\Shots\\\\\\\"\" -> ok",
                          "msgbox \"Error\" \"Cannot create directory \\\"C:\\\\Blocked\\\\Replays\\\\\\\"\" -> ok"}));
  EXPECT_EQ(saveDir, "C:\\Quarnel\\");
  EXPECT_EQ(selCopyToDir, "C:\\Quarnel\\");
  ui::IniFile ini(path());
  EXPECT_EQ(ini.readString("Main", "SaveDir", ""), "C:\\Quarnel\\");
  EXPECT_EQ(ini.readString("Main", "CopyToDir", ""), "C:\\Quarnel\\");
  // A folder that can be made is made silently.
  stop();
  put("[Main]\r\nSaveDir=C:\\New\\Shots\r\n");
  start();
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(plat::files().directoryExists("C:\\New\\Shots"));
}

// A user's folders in a code page other than the Western or the Cyrillic one ("Łukasz" in
// the Central European one) read as his letters, are made under their own names, and Apply
// writes them back in the same bytes.
TEST_F(SettingsTest, FoldersInTheUsersCodePageComeBackInItsBytes) {
  sim_->setAnsiCodePage(1250);
  const std::string folders[] = {
      "SaveDir=C:\\Users\\\xA3ukasz\\Zrzuty\\\r\n",
      "CopyToDir=C:\\Users\\\xA3ukasz\\Powt\xF3rki\\\r\n",
      "GTADir=C:\\Gry\\GTA \xA3\xF3" "d\x9F\r\n",
      "GTFDir=C:\\Users\\\xA3ukasz\\Miejsca\r\n",
  };
  put("[Main]\r\n" + folders[0] + folders[1] + folders[2] + folders[3]);
  start();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(saveDir, "C:\\Users\\Łukasz\\Zrzuty\\");
  EXPECT_EQ(copyToDir, "C:\\Users\\Łukasz\\Powtórki\\");
  EXPECT_EQ(gtaDir, "C:\\Gry\\GTA Łódź");
  EXPECT_EQ(gtfDir, "C:\\Users\\Łukasz\\Miejsca");
  EXPECT_TRUE(plat::files().directoryExists("C:\\Users\\Łukasz\\Zrzuty"));
  put("[Main]\r\n");
  infofrm->show();  // fills the settings page from the folders
  infofrm->SpeedButton1->userClick();
  stop();
  for (const std::string& line : folders) EXPECT_NE(file().find(line), std::string::npos) << line;
}

TEST_F(SettingsTest, RecruitWeaponsGoIntoARunningGameOnlyForCheatsThatAreOn) {
  for (bool v101 : {false, true}) {
    SCOPED_TRACE(v101);
    put(std::string("[Main]\r\nGun2=27\r\nGun3=50\r\n1.01 Version=") + (v101 ? "1" : "0") + "\r\n");
    sim_->startGame(v101, false);
    const GameAddrs a = addrsForVersion(v101);
    const std::uint8_t on = 1;
    sim_->game()->memory->poke(a.at(fixed::recruitCheats[1]), &on, 1);  // row 2 on
    sim_->game()->memory->poke(a.at(fixed::recruitCheats[2]), &on, 1);  // row 3 on, no weapon
    sim_->takeLog();
    start();
    Log writes;
    for (const std::string& line : sim_->takeLog())
      if (line.rfind("write ", 0) == 0) writes.push_back(line);
    EXPECT_EQ(writes, (Log{"write " + sim::hex8(a.recruitAddrA[2]) + " 1E",
                           "write " + sim::hex8(a.recruitAddrB[2]) + " 1E"}));
    stop();
    resetAllUnits();
    sim_->stopGame();
  }
}

// Every stored weapon survives its reading, whatever the box held as designed.
TEST_F(SettingsTest, RecruitWeaponsSurviveForEveryIndexOfTheList) {
  put("[Main]\r\nGun1=42\r\nGun2=40\r\nGun3=38\r\n");
  start();
  EXPECT_EQ(number("Gun1"), 42);
  EXPECT_EQ(number("Gun2"), 40);
  EXPECT_EQ(number("Gun3"), 38);
}

TEST_F(SettingsTest, StayOnTopCoversTheWindowsCreatedBeforeThePanelAndItself) {
  put("[Main]\r\nStayOnTop=1\r\n");
  start();
  EXPECT_TRUE(mainfrm->stayOnTop());
  EXPECT_TRUE(infofrm->stayOnTop());
  EXPECT_TRUE(telfrm->stayOnTop());
  EXPECT_TRUE(aboutfrm->stayOnTop());
  EXPECT_TRUE(garfrm->stayOnTop());  // the garage editor, created after, applies it itself
}

// --- A refused write at the end -----------------------------------------------------------------

TEST_F(SettingsTest, RefusedWriteAtTheEndShowsOneBoxAfterEveryWindowAndTheGameIsRestored) {
  sim_->startGame(false, false);
  start();
  sim_->setDiskFree(0);
  sim_->takeLog();
  stop();
  const Log log = sim_->takeLog();
  const auto box = std::find_if(log.begin(), log.end(),
                                [](const std::string& l) { return l.rfind("msgbox", 0) == 0; });
  ASSERT_NE(box, log.end());
  EXPECT_EQ(*box, "msgbox \"Quarnel\" \"Unable to write to C:\\\\Quarnel\\\\Quarnel_Settings.ini.\" -> ok");
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.rfind("msgbox", 0) == 0; }),
            1);
  EXPECT_EQ(box, log.end() - 1);  // after everything else: the game restored first
  EXPECT_NE(std::find(log.begin(), log.end(), "write 0x00C81318 FF FF"), log.end());
  EXPECT_EQ(file(), "<missing>");  // nothing torn, nothing half written
}

// A read-only file refuses the panel's keys; the main window clears the attribute and writes
// its own: the refusal still shows, once.
TEST_F(SettingsTest, ReadOnlyFileAtTheEndIsReportedOnce) {
  start();
  stop();
  resetAllUnits();
  start();
  sim_->setReadOnly(path(), true);
  sim_->takeLog();
  stop();
  EXPECT_EQ(boxes().size(), 1u);
}

// A file that another program held open at start: the run goes on with the defaults, and
// they never go over the player's file, whether it is still held at the end, free again, or
// read-only; the player is told once. A file that is gone by the end has nothing of his left:
// the end writes it as on a first start.
TEST_F(SettingsTest, AFileUnreadAtStartIsNeverWrittenOverAndThePlayerIsToldOnce) {
  enum class AtEnd { held, free, readOnly, deleted, heldThroughAnApply };
  struct Case {
    const char* what;
    AtEnd atEnd;
  };
  const Case cases[] = {
      {"still held at the end", AtEnd::held},
      {"free again at the end", AtEnd::free},
      {"free again but read-only", AtEnd::readOnly},
      {"deleted before the end", AtEnd::deleted},
      {"free again, after an Apply", AtEnd::heldThroughAnApply},
  };
  const std::string players = "[Main]\r\nGetMoney=7\r\nLeft=33\r\n[Teleporter]\r\nWidth=500\r\n";
  const std::string told = "msgbox \"Warning\" " +
                           sim::quoted(std::string(unreadAtStartMsg) + "\r\n" + path()) + " -> ok";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put(players);
    sim_->holdFile(path(), false);
    start();
    EXPECT_EQ(number("GetMoney"), 500000);  // the defaults
    EXPECT_TRUE(boxes().empty());           // nothing written yet: nothing to tell
    if (c.atEnd == AtEnd::heldThroughAnApply) {
      infofrm->show();                     // fills the page
      boxes();
      infofrm->SpeedButton1->userClick();  // Apply: the page's keys
      EXPECT_EQ((Log{told}), boxes());
    }
    if (c.atEnd != AtEnd::held) sim_->releaseFile(path());
    if (c.atEnd == AtEnd::readOnly) sim_->setReadOnly(path(), true);
    if (c.atEnd == AtEnd::deleted) plat::files().deleteFile(path());
    stop();
    const Log shown = boxes();
    sim_->releaseFile(path());
    sim_->setReadOnly(path(), false);
    if (c.atEnd == AtEnd::deleted) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(ui::IniFile(path()).readInteger("Main", "GetMoney", 0), 500000);
    } else {
      EXPECT_EQ(file(), players);
      EXPECT_EQ(shown, c.atEnd == AtEnd::heldThroughAnApply ? Log{} : Log{told});
    }
    resetAllUnits();
  }
}

// Keys the shut-down did not write (a foreign key, a line written twice, a gap) never make
// the list grow from run to run: it is read from "5" on up to the first missing key.
TEST_F(SettingsTest, CustomColoursStayTheSameOverRuns) {
  const struct {
    const char* what;
    const char* section;
    CustomColorList added;
  } cases[] = {
      {"none", "", {}},
      {"two", "5=ColorF=000001\r\n6=ColorG=000002\r\n", {"ColorF=000001", "ColorG=000002"}},
      {"a foreign key", "5=ColorF=000001\r\nx=y\r\n", {"ColorF=000001"}},
      {"a line twice", "5=ColorF=000001\r\n5=ColorF=000009\r\n", {"ColorF=000001"}},
      {"a gap", "5=ColorF=000001\r\n7=ColorH=000003\r\n", {"ColorF=000001"}},
      {"only a foreign key", "Color=1\r\n", {}},
      {"an empty value", "5=\r\n6=ColorG=000002\r\n", {"", "ColorG=000002"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put(std::string("[CustomColors]\r\n") + c.section);
    CustomColorList expected = defaultCustomColors();
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      start();
      EXPECT_EQ(customColors, expected);
      stop();
      resetAllUnits();
    }
  }
}

// A vehicle typed in full into a spawn box, in any case, is the one the box shows after the
// next start; a name that is no vehicle gives way to the box's fallback.
TEST_F(SettingsTest, TypedVehicleOfASpawnBoxComesBack) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"hydra", "hydra"}, {"HYDRA", "hydra"}, {"Hydra ", "slamvan"}, {"hydr", "slamvan"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    put("");
    start();
    infofrm->get<ui::ComboBox>("Combo7").userSetText(c.typed);
    restart();
    EXPECT_EQ(infofrm->get<ui::ComboBox>("Combo7").text(), c.shown);
    EXPECT_GE(infofrm->get<ui::ComboBox>("Combo7").itemIndex(), 0);
    stop();
    resetAllUnits();
  }
}

// --- The other windows' keys in the same file -------------------------------------------------
// The main window, the teleporter and the attach offsets each read and write their keys from
// one list of their own.

// A first start on the 1024 x 768 screen: every window centred, then the end writes the keys
// with the values the start gave them, in the order of each window's list.
TEST_F(SettingsTest, AFirstStartEndsWithEachWindowsKeysInTheirOrder) {
  start();
  stop();
  EXPECT_EQ(section("Teleporter"),
            (Lines{"Width=400", "Height=540", "Left=312", "Top=114", "Coord Name=Coordinate <n>",
                   "Last Open=C:\\Quarnel\\", "Last Save=C:\\Quarnel\\", "SortDirection=0",
                   "LastSearch="}));
  // The teleporter's two boxes, then the main window's keys (it is destroyed last); the
  // hidden start is the settings page's to write.
  const Lines main = section("Main");
  ASSERT_GE(main.size(), 6u);
  EXPECT_EQ(Lines(main.end() - 6, main.end()),
            (Lines{"C215=1", "C363=1", "Left=349", "Top=218", "Jet Pack Speed=4", "ThrowPower=1"}));
  for (const std::string& line : main) EXPECT_NE(line.rfind("RunHide=", 0), 0u) << line;
}

// Stored values other than the defaults: each reaches its holder and the end writes it back
// as it was read.
TEST_F(SettingsTest, StoredKeysReachTheirWindowsAndComeBackUnchanged) {
  const Lines mainKeys = {"Left=40",        "Top=50",          "RunHide=1",  "Jet Pack Speed=13",
                          "ThrowPower=2.5", "C215=0",          "C363=0",     "AttachOffset1=1.5",
                          "AttachOffset2=-2", "AttachOffset3=0.25"};
  const Lines telKeys = {"Width=500",          "Height=500",           "Left=10",
                         "Top=20",             "Coord Name=Spot <n>",  "Last Open=C:\\Open\\",
                         "Last Save=C:\\Save\\", "SortDirection=1",    "LastSearch=bridge"};
  std::string bytes = "[Main]\r\n";
  for (const std::string& line : mainKeys) bytes += line + "\r\n";
  bytes += "[Teleporter]\r\n";
  for (const std::string& line : telKeys) bytes += line + "\r\n";
  ASSERT_TRUE(plat::files().writeFile(path(), bytes));

  start();
  EXPECT_EQ(mainfrm->left(), 40);
  EXPECT_EQ(mainfrm->top(), 50);
  EXPECT_TRUE(runHide);
  EXPECT_EQ(jetPackSpeed, 10.0f);
  EXPECT_EQ(throwPower, 2.5f);
  EXPECT_EQ(telfrm->left(), 10);
  EXPECT_EQ(telfrm->top(), 20);
  EXPECT_EQ(telfrm->width(), 500);
  EXPECT_EQ(telfrm->height(), 500);
  EXPECT_FALSE(telfrm->Check215.checked());
  EXPECT_FALSE(telfrm->Check363.checked());
  EXPECT_EQ(telfrm->coorded.text(), "Spot <n>");
  EXPECT_EQ(telOpenDir, "C:\\Open\\");
  EXPECT_EQ(telSaveDir, "C:\\Save\\");
  EXPECT_EQ(telfrm->Tree.sortDirection(), ui::SortDirection::Descending);
  EXPECT_EQ(telfrm->sred.text(), "bridge");
  const OffsetTexts offsets = readSavedOffsets();
  EXPECT_EQ(offsets.result, SavedOffsets::applied);
  EXPECT_EQ(offsets.offset.x, 1.5f);
  EXPECT_EQ(offsets.offset.y, -2.0f);
  EXPECT_EQ(offsets.offset.z, 0.25f);
  stop();

  EXPECT_EQ(section("Teleporter"), telKeys);
  const Lines main = section("Main");
  for (const std::string& line : mainKeys)
    EXPECT_NE(std::find(main.begin(), main.end(), line), main.end()) << line;
}

// The attach rows save the offset the player rides at through the same list, as Singles.
TEST_F(SettingsTest, SavedOffsetsAreWrittenAsTheirSinglesAndReadBack) {
  settingsFile = path();
  {
    ui::IniFile ini(path());
    writeAttachOffsets(ini, {0.3f, -1.25f, 100.0f});
    ini.updateFile();
  }
  EXPECT_EQ(section("Main"), (Lines{"AttachOffset1=0.300000011920929", "AttachOffset2=-1.25",
                                    "AttachOffset3=100"}));
  const OffsetTexts offsets = readSavedOffsets();
  EXPECT_EQ(offsets.result, SavedOffsets::applied);
  EXPECT_EQ(offsets.offset.x, 0.3f);
  EXPECT_EQ(offsets.offset.y, -1.25f);
  EXPECT_EQ(offsets.offset.z, 100.0f);
}

}  // namespace
}  // namespace quarnel
