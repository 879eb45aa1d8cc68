// Every spin edit of every window, through every reader that takes its value (a hotkey row, a
// continuous effect, a toggle, an OK button, the HUD colours, the teleporter's points, Apply
// and clipboard, the garage editor's slots and files, the typing delays), with texts a player
// may leave in it while it keeps the focus (the range is applied only when it loses it):
// - a number past either end gives what the same reader gives for that end, also one beyond
//   32 bits, however many digits it has;
// - a text that is no number (empty, "-", letters, a decimal comma, an exponent) is no value:
//   nothing that depends on it is written, stored or held, and no success is shown; where a
//   setting is kept, it keeps the last number the field held; where the reader takes other
//   values and options beside it (the clock's), those go in as they would with a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "dispatcher/effects.h"
#include "dispatcher/players.h"
#include "dispatcher/vehicles/vehiclestate.h"
#include "game/gamelayout.h"
#include "info/hud.h"
#include "info/panelvalues.h"
#include "info/settings.h"
#include "info/trainerflags.h"
#include "move_fixture.h"
#include "runner/vars.h"
#include "tools/garageed/garageed.h"
#include "tools/teleporter/teltree.h"
#include "ui/guard.h"
#include "ui/inifile.h"

namespace quarnel::test {
namespace {

constexpr int kIntMax = 2147483647;

// What one act gave: the game's writes, the text shown in the game, the trainer's own state
// (its pacing timers, the values it holds for the effects, the overlays' templates) and what
// the case's window keeps (points, clipboard, files, settings).
struct Outcome {
  std::string game, message, trainer, window;
  bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "\n[game]\n" << o.game << "[message] " << o.message << "\n[trainer]\n" << o.trainer
             << "[window]\n" << o.window;
}

class SpinRange : public MoveTest {
 protected:
  struct Case {
    std::string_view spin;
    int slot;  // the row pressed; 0: `act`
    int min, max;
    std::function<void()> prepare = [] {};
    bool samp = false;
    std::function<void()> act = {};  // instead of pressing the row
    // The reader's own rule takes a number past the ends as typed (the maximal health: 0 is
    // its least, 1.0; the hour: 24 is midnight); beyond 32 bits it is still the nearer end.
    bool ownRule = false;
    // What the reader's window keeps after the act.
    std::function<std::string()> observe = {};
    // A text that is no number keeps the last number the field held (a setting), instead of
    // doing nothing.
    bool keepsLast = false;
    // The reader writes and holds what is chosen beside the field (the clock's day, its other
    // spin and its freeze box): a text that is no number leaves out only what the field's
    // number gives.
    bool writesBeside = false;
  };

  // The one spin edit of that name among all the windows, with its window's name.
  static std::pair<ui::Form*, ui::SpinEdit*> locate(std::string_view name) {
    std::pair<ui::Form*, ui::SpinEdit*> found{};
    for (ui::Form* form : ui::app().forms())
      if (auto* spin = form->find<ui::SpinEdit>(name)) {
        EXPECT_EQ(found.second, nullptr) << name << " names spin edits of two windows";
        found = {form, spin};
      }
    return found;
  }
  static ui::SpinEdit& spinOf(std::string_view name) {
    ui::SpinEdit* spin = locate(name).second;
    if (!spin) throw std::logic_error("no spin edit " + std::string(name));
    return *spin;
  }

  // The outcome of typing `typed` into the case's spin edit (after `first`, when given) and
  // then acting (or not).
  Outcome outcome(const Case& c, const std::string& typed, bool act = true,
                  const std::optional<std::string>& first = {}) {
    startGame(false, c.samp);
    for (ui::Timer* t : {&mainfrm->Timer2, &mainfrm->Timer4, &mainfrm->Timer7, &mainfrm->Timer8,
                         &mainfrm->Timer9, &mainfrm->Timer13})
      t->setEnabled(false);
    cheatStr.clear();
    turnRightReady = turnLeftReady = true;
    panelValuesUnit.reset();
    trainerFlagsUnit.reset();
    hudUnit.reset();
    if (c.prepare) c.prepare();
    if (first) spinOf(c.spin).userSetText(*first);
    spinOf(c.spin).userSetText(typed);
    log();
    if (act) {
      if (c.act)
        c.act();
      else
        press(c.slot);
    }
    Outcome out;
    for (const std::string& line : log()) {
      if (!line.starts_with("write ")) continue;
      if (line.starts_with("write " + sim::hex8(gameAddrs.at(fixed::helpBoxText))))
        out.message = textOf(line);
      else if (!line.starts_with("write " + sim::hex8(gameAddrs.at(fixed::helpBoxState))) &&
               !line.starts_with("write " + sim::hex8(gameAddrs.at(fixed::helpBoxLast))))
        out.game += line + "\n";
    }
    for (const ui::Timer* t : {&mainfrm->Timer7, &mainfrm->Timer8, &mainfrm->Timer9,
                               &mainfrm->Timer13})
      out.trainer += t->enabled() ? "timer on " + std::to_string(t->interval()) + "\n"
                                  : "timer off\n";
    out.trainer += "cheat " + cheatStr + "\n";
    const auto held = [&](std::string_view name, auto&) {
      out.trainer += std::string(name) + " " + runner::readVar(std::string(name)).value_or("?") +
                     "\n";
    };
    panelValuesUnit.forEachVar(held);
    trainerFlagsUnit.forEachVar(held);
    hudUnit.forEachVar(held);
    if (c.observe) out.window = c.observe();
    return out;
  }

  static std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
      end = text.find('\n', at);
      lines.push_back(text.substr(at, end - at));
    }
    return lines;
  }
  // The writes of a number that do not depend on it: those the range's two ends write too.
  static std::string writesBeside(const std::string& held, const std::string& atMin,
                                  const std::string& atMax) {
    const std::vector<std::string> low = linesOf(atMin), high = linesOf(atMax);
    std::string out;
    for (const std::string& line : linesOf(held))
      if (std::ranges::find(low, line) != low.end() && std::ranges::find(high, line) != high.end())
        out += line + "\n";
    return out;
  }
  // The trainer's state line by line: what the number gives (a line the two ends and the held
  // number do not all share) as without any act, the rest as with the number.
  static std::string heldBeside(const std::string& held, const std::string& atMin,
                                const std::string& atMax, const std::string& idle) {
    const std::vector<std::string> h = linesOf(held), low = linesOf(atMin), high = linesOf(atMax),
                                   none = linesOf(idle);
    std::string out;
    for (std::size_t i = 0; i < h.size(); ++i)
      out += (i < low.size() && i < high.size() && h[i] == low[i] && h[i] == high[i]
                  ? h[i]
                  : i < none.size() ? none[i] : "?") +
             "\n";
    return out;
  }

  // The text of a message's write: its bytes up to the terminating 0.
  static std::string textOf(const std::string& line) {
    std::string text;
    for (std::size_t at = line.find(' ', 6) + 1; at + 2 <= line.size(); at += 3) {
      const auto byte = static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16));
      if (byte == 0) break;
      text += byte;
    }
    return text;
  }

  static void click(std::string_view control) {
    infofrm->get<ui::Control>(control).userClick();
  }

  void inCar() {
    drive(kCar);
    poke(kCar + entity::moveSpeed.offset, Vec3{0.1f, 0.2f, 0});
    poke(kCar + vehicle::mass.offset, 1500.0f);
    poke(kCar + vehicle::turnMass.offset, 3000.0f);
  }
  // The same human every time, so that two acts write to the same places.
  void aimed() {
    constexpr Addr h = 0x01390000;
    poke(h + entity::matrix.offset, Addr{h + 0x800});
    poke(h + entity::model.offset, std::uint16_t{120});
    poke(h + 0x800 + matrix::pos.offset, Vec3{2500, -1687.5f, 13.5f});
    poke(h + ped::health.offset, 100.0f);
    poke(h + ped::mass.offset, 70.0f);
    poke(h + ped::turnMass.offset, 100.0f);
    poke(h + ped::money.offset, std::uint32_t{100});
    poke(h + ped::currentWeaponSlot.offset, std::uint8_t{3});
    aim(h);
  }
  void score(VersionedAddr at, std::uint32_t value, bool mission) {
    poke(gameAddrs.at(fixed::onMissionAddr), std::uint32_t{mission ? 1u : 0u});
    poke(gameAddrs.at(at), value);
  }
  // One tick of the continuous effects with the row's key held.
  void heldEffect(int slot) {
    bind(slot, makeHotkey(dik::F6, dik::F6));
    down({dik::F6});
    PollInput();
    ContinuousEffectsTick(*mainfrm);
    up({dik::F6});
    PollInput();
  }
  // The teleporter's Apply with a place to go.
  static void applyTeleport() {
    telfrm->xed.setText("100");
    telfrm->yed.setText("200");
    telfrm->zed.setText("30");
    telfrm->anged.setText("90");
    telfrm->applybtn.userClick();
  }

  // The teleporter with a place in its fields, an empty list and a clipboard of its own; with
  // `onePoint` the list holds one point focused, at another place and interior 7.
  static std::function<void()> teleporterWith(bool onePoint) {
    return [onePoint] {
      telfrm->Tree.clear();
      plat::system().setClipboardText({}, "before");
      if (onePoint) {
        TTelNodeData d{false, "Old"};
        d.X = 4, d.Y = 5, d.Z = 6, d.Interior = 7;
        telfrm->Tree.userSelect(addTelNode(telfrm->Tree, nullptr, d));
      }
      telfrm->nameed.setText("Home");
      telfrm->xed.setText("1");
      telfrm->yed.setText("2");
      telfrm->zed.setText("3");
      telfrm->anged.setText("90");
      telModified = false;
    };
  }
  // What the teleporter keeps: its points, whether they changed, and the clipboard.
  static std::string teleporterKeeps() {
    std::string out = telModified ? "modified\n" : "as it was\n";
    for (const ui::TreeNode* n = telfrm->Tree.first(); n; n = telfrm->Tree.next(n)) {
      const TTelNodeData& d = telData(n);
      out += "point " + d.Name + " " + std::to_string(d.X) + " " + std::to_string(d.Y) + " " +
             std::to_string(d.Z) + " " + std::to_string(d.Angle) + " interior " +
             std::to_string(d.Interior) + "\n";
    }
    return out + "clipboard " + plat::system().clipboardText().value_or("<none>") + "\n";
  }

  // The garage editor at Johnson House with an Admiral without extras in both places, its quick
  // slots as they start and no quick-slot or garage file.
  std::function<void()> garage() {
    return [] {
      garageUnit.reset();
      garfrm->N2.setEnabled(false);
      garfrm->N4.setEnabled(false);
      garfrm->garageButton(1).setChecked(true);
      for (int car = 0; car < 2; ++car) {
        garfrm->car(car).name->setText("admiral");
        garfrm->car(car).extra->setValue(0);
      }
      plat::files().deleteFile(quickSlotFile());
      plat::files().deleteFile(garageFile());
    };
  }
  static std::string quickSlotFile() {
    return plat::files().programDirectory() + "Quarnel_Garage.gar";
  }
  static std::string garageFile() { return plat::files().programDirectory() + "cars.ggf"; }
  static std::string fileBytes(const std::string& path) {
    const auto bytes = plat::files().readFile(path);
    return bytes ? sim::hexBytes(bytes->data(), bytes->size()) : "<none>";
  }
  // The garage file's places, by their extra parts (the keys the fields write).
  static std::string garageFileExtras() {
    if (!plat::files().fileExists(garageFile())) return "<none>";
    const ui::IniFile ini(garageFile());
    std::string out;
    for (const std::string& section : ini.readSections())
      out += " " + section + "=" + ini.readString(section, "Extra", "<none>");
    return out;
  }
  // What the garage editor keeps: the quick slots in memory and in their file, whether they
  // may be loaded, and the garage file.
  static std::string garageKeeps() {
    return "slot 1 " + sim::hexBytes(&slotRec1, 63) + "\nslot 2 " + sim::hexBytes(&slotRec2, 63) +
           "\nloadable " + std::to_string(garfrm->N2.enabled()) +
           std::to_string(garfrm->N4.enabled()) + "\nquick file " + fileBytes(quickSlotFile()) +
           "\ngarage file" + garageFileExtras() + "\n";
  }
  // Save with the garage file chosen in the dialog.
  std::function<void()> saveGarages() {
    return [this] {
      sim_->queueAnswer({plat::MsgResult::Ok, garageFile()});
      garfrm->savebtn.userClick();
    };
  }

  // The settings page shown for typing method 1 or 2, with the delays as they start and no
  // settings file.
  static std::function<void()> typingMethod(int method) {
    return [method] {
      typeMethod = static_cast<std::uint8_t>(method);
      m1Delay1 = m1Delay2 = 5;
      m2Delay1 = m2Delay2 = 80;
      plat::files().deleteFile(settingsFile);
      infofrm->hide();
      infofrm->show();
    };
  }
  // What the settings keep: the method, the four delays and their keys in the file.
  static std::string typingKeeps() {
    std::string out = "method " + std::to_string(typeMethod) + " delays " +
                      std::to_string(m1Delay1) + " " + std::to_string(m1Delay2) + " " +
                      std::to_string(m2Delay1) + " " + std::to_string(m2Delay2) + "\nfile";
    const ui::IniFile ini(settingsFile);
    for (const char* key : {"Method", "M1Delay1", "M1Delay2", "M2Delay1", "M2Delay2"})
      out += std::string(" ") + ini.readString("Main", key, "<none>");
    return out + "\n";
  }

  std::vector<Case> cases() {
    const auto inACar = [this] { inCar(); };
    const auto atAimed = [this] { aimed(); };
    const auto button = [](std::string_view name) { return [name] { click(name); }; };
    const auto clicks = [](auto& control) { return [&control] { control.userClick(); }; };
    return {
        // Money, health, ammunition.
        {"moneySpin", 14, -999999999, 999999999},
        {"plammoSpin", 223, -99999999, 999999999},
        {"mhealthSpin", 287, -999999999, 999999999},
        {"marmorSpin", 287, -999999999, 999999999},
        // The money held by the continuous effects.
        {"moneySpin", 0, -999999999, 999999999, [] { moneyFreeze = true; }, false,
         [] { ContinuousEffectsTick(*mainfrm); }},
        // The vehicle: turns, their pace, speeds and masses.
        {"anglSpin", 204, 1, 360, inACar},
        {"angrSpin", 205, 1, 360, inACar},
        {"rdelaySpin", 205, 0, 3000, inACar},
        {"incspSpin", 206, 1, 9999, inACar},
        {"decspSpin", 207, 1, 9999, inACar},
        {"incvmassSpin", 248, 1, 99999999, inACar},
        {"decvmassSpin", 249, 1, 99999999, inACar},
        // The world: the pedestrians' models, gravity, the free camera, the moon, swimming.
        {"charSpin1", 82, 0, 288},
        {"charSpin2", 82, 0, 288},
        {"charSpin3", 82, 0, 288},
        {"incgSpin", 144, 1, 999},
        {"decgSpin", 145, 1, 999},
        {"scrmodeSpin", 308, 0, 999999999},
        {"moonSpin", 342, 0, 999999999},
        {"swimspSpin", 0, 1, 999,
         [this] { poke<std::int32_t>(kPed + ped::moveState.offset, 0); }, false,
         [this] { heldEffect(346); }},
        // Scores of the missions and challenges.
        {"danceSpin", 154, -kIntMax, kIntMax,
         [this] { score(fixed::danceScoreAddr, 10, false); }},
        {"lowrSpin", 155, -kIntMax, kIntMax,
         [this] { score(fixed::lowriderScoreAddr, 10, false); }},
        {"itemsSpin", 181, 1, kIntMax, [this] { score(fixed::burglarItemsAddr, 10, true); }},
        {"kickSpin", 192, -kIntMax, kIntMax,
         [this] { score(fixed::kickstartScoreAddr, 10, true); }},
        {"basketSpin", 216, -kIntMax, kIntMax,
         [this] { score(fixed::basketScoreAddr, 10, false); }},
        {"baronSpin", 340, -99999999, 99999999,
         [this] {
           drive(kCar);
           poke(kCar + entity::model.offset, std::uint16_t{459});
           score(fixed::baronScoreAddr, 10, false);
         }},
        // The aimed human.
        {"healthSpin", 153, -999999999, 999999999, atAimed},
        {"armorSpin", 153, -999999999, 999999999, atAimed},
        {"moneyaimSpin", 189, -51720, 51720, atAimed},
        {"waSpin", 190, 0, 100, atAimed},
        {"ammoSpin", 211, -99999999, 99999999, atAimed},
        {"incmassSpin", 226, 1, 999999, atAimed},
        {"decmassSpin", 227, 1, 999999, atAimed},
        {"walkSpin", 306, 1, 999, atAimed},
        // The multiplayer step's interval.
        {"NextIDSpin", 378, 10, 99999999, {}, true},
        // Toggles that write their row's value when they switch on.
        {"jumphSpin", 20, 1, 9999},
        {"punchpSpin", 21, 1, 300},
        {"pfhandSpin", 58, 1, 999999999},
        {"jumphbikeSpin", 76, 1, 9999},
        {"runspSpin", 230, 1, 300},
        {"powerSpin", 245, 1, 255},
        {"lightSpin", 266, 1, 255},
        {"rocketSpin", 356, 1, 20000},
        {"grenadeSpin", 361, 1, 20000},
        {"cocktailSpin", 362, 1, 20000},
        // The OK buttons of the panel.
        {"mhSpin", 0, 1, 145, {}, false, button("SpeedButton20"), true},
        {"starsSpin", 0, 0, 6, {}, false, button("SpeedButton21")},
        {"jumphSpin", 0, 1, 9999, {}, false, button("SpeedButton35")},
        {"jumphbikeSpin", 0, 1, 9999, {}, false, button("SpeedButton36")},
        {"punchpSpin", 0, 1, 300, {}, false, button("SpeedButton49")},
        {"runspSpin", 0, 1, 300, {}, false, button("SpeedButton37")},
        {"powerSpin", 0, 1, 255,
         [this] { poke(gameAddrs.at(fixed::camSwayAddr), std::uint8_t{1}); }, false,
         button("SpeedButton41")},
        {"girlspin", 0, 0, 100, [] { infofrm->girlCombo->setItemIndex(2); }, false,
         button("SpeedButton8")},
        {"pfhandSpin", 0, 1, 999999999, {}, false, button("SpeedButton53")},
        {.spin = "hourSpin", .slot = 0, .min = 0, .max = 23, .act = button("SpeedButton26"),
         .ownRule = true, .writesBeside = true},
        {.spin = "minSpin", .slot = 0, .min = 0, .max = 100, .act = button("SpeedButton26"),
         .writesBeside = true},
        {"clspSpin", 0, 1, 999999999, {}, false, button("SpeedButton27")},
        {"carsSpin", 0, 0, 126, {}, false, button("SpeedButton18")},
        {"pedsSpin", 0, 0, 255, {}, false, button("SpeedButton19")},
        {"trainspSpin", 0, 1, 999999999, {}, false, button("SpeedButton30")},
        {"lightSpin", 0, 1, 255,
         [this] { poke(gameAddrs.at(fixed::blackoutSwitchAddr), std::uint32_t{1}); }, false,
         button("SpeedButton40")},
        // The HUD: the opacities of two colours (their OK buttons and "Apply Selected
        // Colors") and of the two overlays.
        {"alpSpin", 0, 0, 255, {}, false, button("SpeedButton24")},
        {"wtextSpin", 0, 0, 255, {}, false, button("SpeedButton23")},
        {"alpSpin", 195, 0, 255},
        {"wtextSpin", 195, 0, 255},
        {"trspeedSpin", 0, 80, 255, {}, false, button("SpeedButton34")},
        {"trcoordsSpin", 0, 80, 255, {}, false, button("SpeedButton48")},
        // The teleporter's interior: Apply, and a point added, changed or copied.
        {"intSpin", 0, 0, 999999999, {}, false, [] { applyTeleport(); }},
        {.spin = "intSpin", .min = 0, .max = 999999999, .prepare = teleporterWith(false),
         .act = clicks(telfrm->addbtn), .observe = teleporterKeeps},
        {.spin = "intSpin", .min = 0, .max = 999999999, .prepare = teleporterWith(true),
         .act = clicks(telfrm->modbtn), .observe = teleporterKeeps},
        {.spin = "intSpin", .min = 0, .max = 999999999, .prepare = teleporterWith(false),
         .act = clicks(telfrm->copybtn), .observe = teleporterKeeps},
        // The garage editor's extra parts: Apply writes both places of the garage, a quick
        // slot keeps its car, a garage file keeps the field (as the settings file does).
        {.spin = "extraSpin1", .min = 0, .max = 99, .prepare = garage(),
         .act = clicks(garfrm->applybtn), .observe = garageKeeps},
        {.spin = "extraSpin2", .min = 0, .max = 99, .prepare = garage(),
         .act = clicks(garfrm->applybtn), .observe = garageKeeps},
        {.spin = "extraSpin1", .min = 0, .max = 99, .prepare = garage(),
         .act = clicks(garfrm->N1), .observe = garageKeeps},
        {.spin = "extraSpin2", .min = 0, .max = 99, .prepare = garage(),
         .act = clicks(garfrm->N3), .observe = garageKeeps},
        {.spin = "extraSpin1", .min = 0, .max = 99, .prepare = garage(), .act = saveGarages(),
         .observe = garageKeeps, .keepsLast = true},
        {.spin = "extraSpin2", .min = 0, .max = 99, .prepare = garage(), .act = saveGarages(),
         .observe = garageKeeps, .keepsLast = true},
        // The typing delays of each method, kept by Apply.
        {.spin = "SleepEd1", .min = 1, .max = 255, .prepare = typingMethod(1),
         .act = clicks(*infofrm->SpeedButton1), .observe = typingKeeps, .keepsLast = true},
        {.spin = "SleepEd2", .min = 1, .max = 255, .prepare = typingMethod(1),
         .act = clicks(*infofrm->SpeedButton1), .observe = typingKeeps, .keepsLast = true},
        {.spin = "SleepEd1", .min = 1, .max = 255, .prepare = typingMethod(2),
         .act = clicks(*infofrm->SpeedButton1), .observe = typingKeeps, .keepsLast = true},
        {.spin = "SleepEd2", .min = 1, .max = 255, .prepare = typingMethod(2),
         .act = clicks(*infofrm->SpeedButton1), .observe = typingKeeps, .keepsLast = true},
    };
  }
};

// Every spin edit of every window the program makes has its readers among the cases above: a
// new field, or a field of a new window, fails here until its readers are cases there. No
// spin edit is exempt today: each one's value reaches the game, a file or a setting.
TEST_F(SpinRange, EverySpinOfEveryWindowHasACase) {
  std::set<std::string> named;
  for (const Case& c : cases()) {
    const auto [form, spin] = locate(c.spin);
    ASSERT_NE(spin, nullptr) << c.spin;
    named.insert(form->name() + "." + std::string(c.spin));
  }
  std::set<std::string> seen;
  for (const ui::Form* form : ui::app().forms())
    for (const ui::Component* c : form->components())
      if (dynamic_cast<const ui::SpinEdit*>(c)) {
        const std::string name = form->name() + "." + c->name();
        seen.insert(name);
        EXPECT_TRUE(named.contains(name)) << name << " has no case";
      }
  // The sweep saw the windows whose fields were read the old way before.
  for (const char* name : {"garfrm.extraSpin1", "garfrm.extraSpin2", "telfrm.intSpin",
                           "infofrm.SleepEd1", "infofrm.SleepEd2"})
    EXPECT_TRUE(seen.contains(name)) << name;
}

TEST_F(SpinRange, EverySpinIsHeldToItsRangeAndANumberIsNeededAtAll) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(testing::Message() << c.spin << " (row " << c.slot << ")");
    // The text it had, back for the cases after it that read it too.
    const std::string before = spinOf(c.spin).text();
    const ui::ScopeGuard restore([&] { spinOf(c.spin).setText(before); });
    const Outcome idle = outcome(c, std::to_string(c.max), false);
    const Outcome atMin = outcome(c, std::to_string(c.min));
    const Outcome atMax = outcome(c, std::to_string(c.max));
    EXPECT_NE(atMin, idle) << "the reader does nothing with its least value";
    EXPECT_NE(atMax, idle) << "the reader does nothing with its largest value";
    // Just past each end (a range that ends at the largest integer has no such number in 32
    // bits), and beyond 32 bits, however long; only what the edit's length lets a player type.
    struct Past {
      std::string typed;
      const Outcome& as;
    };
    std::vector<Past> past{{"5000000000", atMax},
                           {"99999999999999999999999", atMax},
                           {"-5000000000", atMin},
                           {"-99999999999999999999999", atMin}};
    if (!c.ownRule) {
      past.push_back({std::to_string(static_cast<long long>(c.min) - 1), atMin});
      if (c.max < kIntMax) past.push_back({std::to_string(c.max + 1LL), atMax});
    }
    const auto fits = [&](const std::string& typed) {
      const int most = spinOf(c.spin).maxLength();
      return most == 0 || typed.size() <= static_cast<std::size_t>(most);
    };
    for (const Past& p : past) {
      SCOPED_TRACE("typed " + p.typed);
      if (fits(p.typed)) {
        EXPECT_EQ(outcome(c, p.typed), p.as);
      }
    }
    // No number at all, typed over a number the field held.
    const std::string held = std::to_string(c.min + (static_cast<long long>(c.max) - c.min) / 2);
    const Outcome atHeld = outcome(c, held);
    for (const std::string typed : {"", "-", "abc", "12,5", "1e9"}) {
      SCOPED_TRACE("typed \"" + typed + "\" over " + held);
      if (!fits(typed)) continue;
      const Outcome none = outcome(c, typed, true, held);
      if (c.keepsLast) {
        EXPECT_EQ(none, atHeld);
        continue;
      }
      if (c.writesBeside) {
        EXPECT_EQ(none.game, writesBeside(atHeld.game, atMin.game, atMax.game));
        EXPECT_EQ(none.trainer, heldBeside(atHeld.trainer, atMin.trainer, atMax.trainer,
                                           idle.trainer));
        EXPECT_EQ(none.message, "");
        continue;
      }
      EXPECT_EQ(none.game, idle.game);
      EXPECT_EQ(none.trainer, idle.trainer);
      EXPECT_EQ(none.window, idle.window);
      EXPECT_EQ(none.message, "") << "nothing was done: nothing is said";
    }
  }
}

// The case of the report: "Models:" typed 999 while the edit keeps the focus, then the row's
// hotkey in the game: the pedestrian model written is 288, the range's top.
TEST_F(SpinRange, ModelTyped999IsWrittenAs288) {
  infofrm->charSpin1->setText("999");
  infofrm->charSpin2->setText("-5");
  infofrm->charSpin3->setText("100");
  press(82);
  const Log lines = log();
  EXPECT_TRUE(has(lines, W(gameAddrs.at(fixed::suedeShoesModelSites[0]), std::int32_t{288})));
  EXPECT_TRUE(has(lines, W(gameAddrs.at(fixed::suedeShoesModelSites[1]), std::int32_t{83})));
  EXPECT_TRUE(has(lines, W(gameAddrs.at(fixed::suedeShoesModelSites[2]), std::int32_t{100})));
  EXPECT_EQ(infofrm->charSpin1->text(), "999");  // the edit shows what was typed until it is left
}

// The cases of the report, typed key by key: the health emptied with Backspace gave the
// player 0.0 health (and "Add -999999999 Health"); "Add $" with its amount emptied, "-",
// "12,5", "1e9" or "5000000000" took 999,999,749 away. Now the first two do nothing at all and
// the last gives the most the row gives.
TEST_F(SpinRange, TheReportsEmptiedAndBrokenAmountsTakeNothingAway) {
  const Addr health = kPed + ped::health.offset;
  poke(health, 100.0f);
  auto& mhealth = infofrm->get<ui::SpinEdit>("mhealthSpin");
  mhealth.userType(std::string(mhealth.text().size(), '\b'));
  ASSERT_EQ(mhealth.text(), "");
  press(287);
  EXPECT_EQ(peek<float>(health), 100.0f);
  for (const std::string& line : log()) EXPECT_FALSE(line.starts_with("write ")) << line;

  const Addr money = gameAddrs.at(fixed::moneyAddr);
  auto& amount = infofrm->get<ui::SpinEdit>("moneySpin");
  for (const std::string typed : {"", "-", "12,5", "1e9"}) {
    SCOPED_TRACE(typed);
    poke(money, std::int32_t{250});
    amount.userType(std::string(amount.text().size(), '\b') + typed);
    press(14);
    EXPECT_EQ(peek<std::int32_t>(money), 250);
    for (const std::string& line : log()) EXPECT_FALSE(line.starts_with("write ")) << line;
  }
  poke(money, std::int32_t{250});
  amount.userType(std::string(amount.text().size(), '\b') + "5000000000");
  press(14);
  EXPECT_EQ(peek<std::int32_t>(money), 999999999);
  EXPECT_TRUE(has(log(), shown("Get $999999999")[3]));
}

// A toggle that is on switches off whatever its row's field holds: only switching on needs
// the number, and without it nothing is done and nothing said.
TEST_F(SpinRange, AToggleSwitchesOffWithItsFieldEmptied) {
  const Addr factor = gameAddrs.at(fixed::jumpFactorAddr);
  infofrm->get<ui::SpinEdit>("jumphSpin").userSetText("50");
  press(20);
  EXPECT_TRUE(has(log(), shown("Mega Jump Enabled")[3]));
  EXPECT_EQ(peek<float>(factor), 50.0f);
  infofrm->get<ui::SpinEdit>("jumphSpin").userSetText("");
  press(20);
  EXPECT_TRUE(has(log(), shown("Mega Jump Disabled")[3]));
  press(20);
  const Log last = log();
  EXPECT_TRUE(std::ranges::none_of(last, [](const std::string& l) {
    return l.starts_with("write");
  })) << "it stays off, and nothing is said";
}

}  // namespace
}  // namespace quarnel::test
