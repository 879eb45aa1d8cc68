// libFuzzer target: the settings keys that the main window, the teleporter, the garage editor,
// the statistics editor, the playlist and the trains dialog read at their creation, and the
// attach offsets, over any "Quarnel_Settings.ini", in the running program. The first input
// byte chooses the user's decimal separator (bit 0), the code page (bits 1-2, fuzz::kCodePages),
// whether the attach loads the saved offsets (bit 3) and the game (bits 4-7, fuzz::gameOf:
// 1.0, 1.01 or the multiplayer mod); the rest is the file. Each window's
// creation handler reads the file, the player (on foot) attaches to a car through the rows
// "Attach/Unattach", "Load Offsets" and "Save Offsets", the trains go into the game through
// "Apply Trains Settings", and the windows' destruction handlers write the file back. Then:
// - nothing crashes, and the sanitizers see nothing;
// - the jet pack speed is one of its 13 steps or 0, the throw power finite, the garage's
//   delivery timer runs exactly while a delivery box is ticked, every train car is a vehicle
//   model or 0, in the dialog and in the game;
// - the attach offset in the game is finite: the default, or (only with "Load Offsets on
//   Attach") the saved one; "Load Offsets" either writes all three values and says so, or
//   writes none and says why; what "Save Offsets" writes loads back as the same offset;
// - the keys written back read again as the same state of every window (a jet pack speed of
//   none of the steps as a fresh start's), and no key or section of another owner changes.
// Built and run by scripts/fuzz.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dispatcher/attach.h"
#include "dispatcher/effects.h"
#include "dispatcher/movegeometry.h"
#include "fuzz/memoryplatform.h"
#include "fuzz/runningprogram.h"
#include "game/gameaddrs.h"
#include "game/gamelayout.h"
#include "info/info.h"
#include "main/main.h"
#include "platform/sim/gameimage.h"
#include "tools/garageed/garageed.h"
#include "tools/playlist/playlist.h"
#include "tools/statsunit/statsunit.h"
#include "tools/teleporter/teleporter.h"
#include "tools/trains/trainmodel.h"
#include "tools/trains/trains.h"
#include "ui/codepage.h"
#include "ui/inifile.h"

namespace quarnel {
// The vector's comparison finds it beside the type.
bool operator==(const TrainType& a, const TrainType& b) {
  return a.index == b.index && a.cars == b.cars;
}
}  // namespace quarnel

namespace {

using fuzz::check;
using namespace quarnel;

struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Bounds&) const = default;
};
Bounds boundsOf(const ui::Form& form) {
  return {form.left(), form.top(), form.width(), form.height()};
}

// What the creation handlers made of the file, window by window.
struct Windows {
  Bounds main;
  bool runHide = false;
  float jetPack = 0, throwPower = 0;
  Bounds tel;
  bool c215 = false, c363 = false, descending = false;
  std::string coordName, openDir, saveDir, search;
  Bounds garage;
  bool dcar1 = false, dcar2 = false;
  std::string garageOpen, garageSave;
  Bounds stats;
  Bounds play;
  bool maximized = false;
  std::array<bool, 5> searchKinds{};
  std::string fileDir, dir, datDir;
  std::vector<TrainType> trains;
  bool operator==(const Windows&) const = default;
};

Windows windows() {
  Windows w;
  w.main = boundsOf(*mainfrm);
  w.runHide = runHide;
  w.jetPack = jetPackSpeed;
  w.throwPower = throwPower;
  w.tel = boundsOf(*telfrm);
  w.c215 = telfrm->Check215.checked();
  w.c363 = telfrm->Check363.checked();
  w.descending = telfrm->Tree.sortDirection() == ui::SortDirection::Descending;
  w.coordName = telfrm->coorded.text();
  w.openDir = telOpenDir;
  w.saveDir = telSaveDir;
  w.search = telfrm->sred.text();
  w.garage = boundsOf(*garfrm);
  w.dcar1 = garfrm->lCheck1.checked();
  w.dcar2 = garfrm->lCheck2.checked();
  w.garageOpen = lastOpenDir;
  w.garageSave = lastSaveDir;
  w.stats = boundsOf(*statsfrm);
  w.play = boundsOf(*playfrm);
  w.maximized = playfrm->maximized();
  w.searchKinds = {playfrm->mp3Check.checked(), playfrm->wmaCheck.checked(),
                   playfrm->oggCheck.checked(), playfrm->wavCheck.checked(),
                   playfrm->subfCheck.checked()};
  w.fileDir = lastFileDir;
  w.dir = lastDir;
  w.datDir = lastDatDir;
  w.trains = trainTypes(trainfrm->Tree);
  return w;
}

// A text read from the file that a write and a read give back as it is: one without
// surrounding blanks or quotes of its own, which a read takes off (the INI files' rule).
bool keepsItself(const std::string& text) {
  if (text.empty()) return true;
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x1a'; };
  if (blank(text.front()) || blank(text.back())) return false;
  return !(text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
           text.back() == text.front());
}

void checkTextsKept(const Windows& a, const Windows& b) {
  for (const auto member : {&Windows::coordName, &Windows::openDir, &Windows::saveDir,
                            &Windows::search, &Windows::garageOpen, &Windows::garageSave,
                            &Windows::fileDir, &Windows::dir, &Windows::datDir})
    if (keepsItself(a.*member)) check(a.*member == b.*member);
}

// The windows as the program builds them, before their creation handlers: the state that
// the handlers set only on one side (a maximized playlist, a hidden main window) starts as
// it does at a real start.
void freshWindows() {
  playfrm->setMaximized(false);
  ui::app().showMainForm = true;
  mainfrm->TrayIcon.setVisible(false);
}

void createWindows() {
  for (ui::Form* form : {static_cast<ui::Form*>(mainfrm), static_cast<ui::Form*>(telfrm),
                         static_cast<ui::Form*>(garfrm), static_cast<ui::Form*>(statsfrm),
                         static_cast<ui::Form*>(playfrm), static_cast<ui::Form*>(trainfrm)})
    form->doCreate();
}

// In the reverse order, as the program's end runs them.
void destroyWindows() {
  for (ui::Form* form : {static_cast<ui::Form*>(trainfrm), static_cast<ui::Form*>(playfrm),
                         static_cast<ui::Form*>(statsfrm), static_cast<ui::Form*>(garfrm),
                         static_cast<ui::Form*>(telfrm), static_cast<ui::Form*>(mainfrm)})
    form->doDestroy();
}

bool isJetPackStep(float speed) {
  constexpr float kSteps[] = {0.0f, 0.25f, 0.5f, 0.75f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  return std::find(std::begin(kSteps), std::end(kSteps), speed) != std::end(kSteps);
}

bool vehicleOrNone(std::uint32_t model) { return model == 0 || (model >= 400 && model <= 611); }

// --- The attach -----------------------------------------------------------------------------

bool operator==(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The game's help box showed `text` since the log was last emptied.
bool shown(const sim::SimPlatform& sim, const std::string& text) {
  std::string bytes = text;
  bytes.push_back('\0');
  const std::string line = "write " + sim::hex8(gameAddrs.at(fixed::helpBoxText)) + " " +
                           sim::hexBytes(bytes.data(), bytes.size());
  return std::find(sim.log.begin(), sim.log.end(), line) != sim.log.end();
}

Vec3 pedOffset(const GameMemory& game) { return game.read(plat::kSeedPed + ped::attachOffset); }

void attachAndLoad(sim::SimPlatform& sim, bool loadOnAttach) {
  GameHandle game = openGame();
  lastTouched = plat::kSeedVehicle;
  lastTouchedSig = game.read(plat::kSeedVehicle + entity::matrix);
  infofrm->loadonattachCheck->setChecked(loadOnAttach);
  check(game.read(plat::kSeedPed + entity::attachedTo) == 0);

  fuzz::forgetEvents(sim);
  fuzz::pressRow(sim, 267);  // "Attach/Unattach"
  check(game.read(plat::kSeedPed + entity::attachedTo) == plat::kSeedVehicle);
  const Vec3 attached = pedOffset(game);
  check(finite(attached));
  const bool invalidOnAttach = shown(sim, kInvalidOffsetsText);
  if (!loadOnAttach || invalidOnAttach) check(attached == kDefaultAttachOffset);
  check(loadOnAttach || !invalidOnAttach);

  const Vec3 before{7.0f, 8.0f, 9.0f};
  game.write(plat::kSeedPed + ped::attachOffset, before);
  fuzz::forgetEvents(sim);
  fuzz::pressRow(sim, 377);  // "Load Offsets"
  const Vec3 loaded = pedOffset(game);
  check(finite(loaded));
  const bool applied = shown(sim, "Load Offsets");
  const bool invalid = shown(sim, kInvalidOffsetsText);
  const bool missing = shown(sim, "No Saved Offsets");
  check(int{applied} + int{invalid} + int{missing} == 1);
  if (!applied) check(loaded == before);
  // Both ways of loading read the same three values.
  if (loadOnAttach && applied) check(loaded == attached);
  if (loadOnAttach) check(invalid == invalidOnAttach);

  // "Save Offsets" writes the offset the player rides at, and "Load Offsets" gives it back.
  fuzz::forgetEvents(sim);
  fuzz::pressRow(sim, 376);
  check(shown(sim, "Save Offsets"));
  game.write(plat::kSeedPed + ped::attachOffset, before);
  fuzz::forgetEvents(sim);
  fuzz::pressRow(sim, 377);
  check(shown(sim, "Load Offsets"));
  check(pedOffset(game) == loaded);

  fuzz::pressRow(sim, 267);
  check(game.read(plat::kSeedPed + entity::attachedTo) == 0);
}

// --- The file's other owners -------------------------------------------------------------------

// Every key of a section of the windows here, or one of theirs in "Main".
bool ownedKey(const std::string& section, const std::string& key) {
  static const std::vector<std::string> sections = [] {
    std::vector<std::string> s;
    for (const char* name : {"Teleporter", "GarageEditor", "Stats Editor", "Trains", "Playlist Editor"})
      s.push_back(ui::foldedCase(name));
    return s;
  }();
  static const std::vector<std::string> mainKeys = [] {
    std::vector<std::string> k;
    for (const char* name : {"Left", "Top", "Jet Pack Speed", "ThrowPower", "C215", "C363",
                             "AttachOffset1", "AttachOffset2", "AttachOffset3"})
      k.push_back(ui::foldedCase(name));
    return k;
  }();
  const std::string s = ui::foldedCase(section);
  if (std::find(sections.begin(), sections.end(), s) != sections.end()) return true;
  return s == ui::foldedCase("Main") &&
         std::find(mainKeys.begin(), mainKeys.end(), ui::foldedCase(key)) != mainKeys.end();
}

using Others = std::map<std::pair<std::string, std::string>, std::string>;

Others othersOf(const std::string& path) {
  const ui::IniFile ini(path);
  Others others;
  for (const std::string& section : ini.readSections())
    for (const std::string& key : ini.readSection(section))
      if (!ownedKey(section, key)) others[{ui::foldedCase(section), ui::foldedCase(key)}] =
          ini.readString(section, key, "");
  return others;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<std::string> entries{
      "[Main]", "[Teleporter]", "[GarageEditor]", "[Stats Editor]", "[Trains]",
      "[Playlist Editor]", "\r\n", "=", "\"", "-1", "0x", ",", ".", "1e39",
      "Left=", "Top=", "Width=", "Height=", "RunHide=", "Jet Pack Speed=", "ThrowPower=",
      "C215=", "C363=", "AttachOffset1=", "AttachOffset2=", "AttachOffset3=", "Coord Name=",
      "Last Open=", "Last Save=", "SortDirection=", "LastSearch=", "DCar1=", "DCar2=",
      "LastOpenDir=", "LastSaveDir=", "LastFileDir=", "LastDir=", "LastDatDir=", "SearchMP3=",
      "SearchWMA=", "SearchOGG=", "SearchWAV=", "IncludeSubfolders=", "Train0_C0=",
      "Train15_C14="};
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sim::SimPlatform& sim = fuzz::startInput(data[0], fuzz::gameOf(data[0] >> 4));
  const bool loadOnAttach = (data[0] & 8) != 0;
  const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  check(sim.writeFile(settingsFile, file));
  const Others othersBefore = othersOf(settingsFile);

  freshWindows();
  createWindows();
  const Windows read = windows();
  check(isJetPackStep(read.jetPack));
  check(std::isfinite(read.throwPower));
  check(garfrm->Timer1.enabled() == (read.dcar1 || read.dcar2));
  for (const TrainType& type : read.trains)
    for (std::uint32_t model : type.cars) check(vehicleOrNone(model));

  attachAndLoad(sim, loadOnAttach);
  fuzz::pressRow(sim, 351);  // "Apply Trains Settings"
  {
    GameHandle game = openGame();
    for (const TrainType& type : read.trains) {
      std::array<std::uint32_t, kTrainCars> cars{};
      check(game.readInto(trainRecordAddr(type.index), cars));
      check(cars == type.cars);
    }
  }

  destroyWindows();
  check(othersOf(settingsFile) == othersBefore);
  freshWindows();
  createWindows();
  Windows again = windows();
  checkTextsKept(read, again);
  for (const auto member : {&Windows::coordName, &Windows::openDir, &Windows::saveDir,
                            &Windows::search, &Windows::garageOpen, &Windows::garageSave,
                            &Windows::fileDir, &Windows::dir, &Windows::datDir})
    again.*member = read.*member;
  // A jet pack speed that is none of the steps is written as a fresh start's.
  if (read.jetPack == 0.0f) check(again.jetPack == 1.0f), again.jetPack = 0.0f;
  check(again == read);
  fuzz::forgetEvents(sim);
  return 0;
}
