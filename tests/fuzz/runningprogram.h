// The whole program, started once over the simulated platform with the game running, for the
// targets whose reader acts on the game or belongs to a window (the HUD layout, the saved
// coordinates, the windows' settings, the garage, the teleporter's paste). Its folder is a
// fresh one under the temporary folder, removed at the end of the process.
//
//   sim::SimPlatform& sim = fuzz::runningProgram();
//   sim.writeFile(quarnel::hudFileName(), input);
//   quarnel::SaveLoadHud(*quarnel::mainfrm, true, 1);
//   fuzz::pressRow(sim, 377);   // "Load Offsets", through the dispatcher
//   fuzz::forgetEvents(sim);
//
// An input chooses the game it runs against (fuzz::runGame): a 1.0 game, a 1.01 game or the
// multiplayer mod on 1.0, each with the trainer set to it as the player sets it.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <iterator>
#include <string>
#include <system_error>

#include "fuzz/inputini.h"
#include "fuzz/memoryplatform.h"
#include "game/gameaccess.h"
#include "game/gameaddrs.h"
#include "game/gamelayout.h"
#include "info/hotkeys.h"
#include "main/keycodes.h"
#include "main/main.h"
#include "main/program.h"
#include "platform/sim/gameimage.h"
#include "platform/sim/sim_platform.h"
#include "ui/application.h"

namespace fuzz {

// The program's folder on the host: what the program sees as its own folder.
inline std::filesystem::path& programFolder() {
  static std::filesystem::path folder;
  return folder;
}

// The platform stays for the whole process: the program's windows outlive every static of
// the target.
inline sim::SimPlatform& runningProgram() {
  static sim::SimPlatform* const platform = [] {
    std::filesystem::path& folder = programFolder();
    folder = std::filesystem::temp_directory_path() /
             ("quarnel-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(programFolder(), ec);
    });
    auto* sim = new sim::SimPlatform(folder.string());
    plat::install(sim->platform());
    ui::app().setModalLoop(nullptr);  // nothing answers a modal window: it cancels
    sim->startGame(/*v101=*/false, /*samp=*/false);
    if (!quarnel::ProgramStart()) std::abort();
    quarnel::findGameWindow(quarnel::ByTitle::No);
    return sim;
  }();
  return *platform;
}

// What the program did to the world is logged line by line: a long run keeps none of it.
inline void forgetEvents(sim::SimPlatform& sim) {
  sim.log.clear();
  sim.boxOwners.clear();
}

// Every file and folder the last input left in the program's folder (and on the simulated
// drive) removed: each input starts from an empty folder, and the folders a fuzzed path
// makes the program create never pile up.
inline void emptyFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(programFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

// The games an input chooses among: a 1.0 game, a 1.01 game, and the multiplayer mod (which
// runs on 1.0).
enum class Game : std::uint8_t { v10, v101, samp };

// The game that `bits` choose (any number: taken modulo the three).
inline Game gameOf(unsigned bits) { return static_cast<Game>(bits % 3); }

// How the game's code reads for an input: in full, or, from `from` to the end of its code
// section, not at all (a game still loading, a packed executable: the gate meets a game whose
// code reads late or in part), for `lateMs` before it reads in full (0: for the whole input).
struct CodeReads {
  quarnel::Addr from = 0;  // 0: the code reads in full
  std::uint64_t lateMs = 0;
  bool inPart() const { return from != 0; }
};

// The code reads `bits` choose (any number): 0 reads in full; every other one a start among
// sixteen across the code section (at its very start nothing of the code reads; the game's
// code sites lie among the later ones) and how long the code stays unread from there: about
// the gate's two seconds, well past them, or for good.
inline CodeReads codeReadsOf(unsigned bits) {
  if (bits == 0) return {};
  const quarnel::GameAddrs set = quarnel::addrsForVersion(false);
  const quarnel::Addr start = set.at(quarnel::fixed::codeSectionStart);
  const quarnel::Addr length = set.at(quarnel::fixed::codeSectionEnd) - start;
  constexpr std::uint64_t kLate[] = {500, 1900, 2100, 2500, 10000, 0};
  const unsigned choice = bits - 1;
  return {start + (choice % 16) * (length / 16), kLate[(choice / 16) % std::size(kLate)]};
}

// The running game's code readable from outside as `reads` says, from now on.
inline void setCodeReads(sim::SimPlatform& sim, const CodeReads& reads) {
  sim::Memory& memory = *sim.game()->memory;
  memory.setAllReachable();
  if (reads.inPart())
    memory.setReachable(reads.from,
                        quarnel::addrsForVersion(false).at(quarnel::fixed::codeSectionEnd), false);
}

// The player of the running game was told of another version or of neither.
inline bool toldOfTheRunningGame(sim::SimPlatform& sim) {
  for (const quarnel::GameId& game : quarnel::gamesTold)
    if (game.pid == sim.game()->pid) return true;
  return false;
}

// The game an input runs against, from all its bytes, each weighed by its place: any change
// of an input (a byte changed, added, taken away or moved) may move it to another game, so that
// the inputs split evenly among the three, whatever game the seeds were made for (a byte of
// its own keeps the seeds' game through most changes). The first byte weighs 1: its bits 6
// and 7 give a seed the game it was made for.
inline Game gameOfInput(const std::uint8_t* data, std::size_t size) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < size; ++i) sum += static_cast<unsigned>((i + 1) % 3) * data[i];
  return gameOf(sum);
}

// The game `game` running, with the trainer set to its version as the player sets it (the
// main window's version menu; a settings file read by the last input may have set another).
// A game of another kind than the one running is stopped and one of this kind started, its
// memory as the game starts; one of the same kind goes on, unless `fresh` asks for a game
// process just started. True when it was started anew.
inline bool runGame(sim::SimPlatform& sim, Game game, bool fresh = false) {
  static Game running = Game::v10;  // what runningProgram starts
  fresh = fresh || game != running || !sim.game();
  if (fresh) sim.startGame(game == Game::v101, game == Game::samp);
  running = game;
  quarnel::Tmainfrm& main = *quarnel::mainfrm;
  (game == Game::v10 ? main.N101 : game == Game::v101 ? main.N1011 : main.N102).userClick();
  quarnel::findGameWindow(quarnel::ByTitle::No);  // the window a target's openGame() opens
  return fresh;
}

// The start of a (non-empty) input: the program running against the game `game` (one just
// started, whose code reads as `reads` says, when it reads in part), its folder emptied of
// what the last input left, and the user's locale that the input's first byte `choice`
// chooses: the decimal separator (bit 0), the code page (bits 1-2, kCodePages).
inline sim::SimPlatform& startInput(std::uint8_t choice, Game game, const CodeReads& reads = {}) {
  sim::SimPlatform& sim = runningProgram();
  // A game whose code reads in part is one just started: the gate has not judged it yet.
  runGame(sim, game, reads.inPart());
  setCodeReads(sim, reads);
  emptyFolder();
  sim.setDecimalSeparator((choice & 1) ? ',' : '.');
  sim.setAnsiCodePage(kCodePages[((choice >> 1) & 3) % std::size(kCodePages)]);
  return sim;
}

// The dispatcher row of hotkey slot `slot` pressed: the slot bound to F6 alone (no other slot
// keeps that binding), F6 down for one tick of the dispatcher (the main window's Timer1), then
// up for one tick of the release wait (Timer3).
inline void pressRow(sim::SimPlatform& sim, int slot) {
  using namespace quarnel;
  const THotkey f6 = makeHotkey(dik::F6, dik::F6);
  for (int s = 1; s <= kHotkeySlots; ++s)
    if (hotkeys[static_cast<std::size_t>(s)] == f6) hotkeys[static_cast<std::size_t>(s)] = kUnassigned;
  hotkeys[static_cast<std::size_t>(slot)] = f6;
  sim.setKey(dik::F6, true);
  mainfrm->Timer1.fire();
  sim.setKey(dik::F6, false);
  mainfrm->Timer3.fire();
}

// The player as the game was seeded: on foot at his start, facing north, outside; or, with
// `driving`, in the seeded car, which stands at its start as seeded.
inline void placePlayer(sim::SimPlatform& sim, bool driving) {
  using namespace quarnel;
  auto& memory = *sim.game()->memory;
  const auto put = [&](Addr at, const auto& value) { memory.poke(at, &value, sizeof value); };
  const auto upright = [&](Addr m, Vec3 pos) {
    put(m + matrix::right.offset, Vec3{1, 0, 0});
    put(m + matrix::forward.offset, Vec3{0, 1, 0});
    put(m + matrix::up.offset, Vec3{0, 0, 1});
    put(m + matrix::pos.offset, pos);
  };
  upright(plat::kSeedPedMatrix, {plat::kSeedX, plat::kSeedY, plat::kSeedZ});
  upright(plat::kSeedVehicleMatrix, {plat::kSeedX + 5.0f, plat::kSeedY, plat::kSeedZ});
  put(plat::kSeedPed + ped::heading.offset, 0.0f);
  put(plat::kSeedPed + ped::heading2.offset, 0.0f);
  put(plat::kSeedPed + entity::interior.offset, std::int32_t{0});
  put(plat::kSeedVehicle + entity::interior.offset, std::int32_t{0});
  put(plat::kSeedPed + ped::stateWord.offset, std::int32_t{driving ? ped::stateInVehicle : 1});
  const Addr car = driving ? plat::kSeedVehicle : 0;
  put(plat::kSeedPed + ped::vehicle.offset, car);
  put(gameAddrs.playerVehAddr, car);
  put(gameAddrs.posEntityAddr, driving ? plat::kSeedVehicle : plat::kSeedPed);
}

// Where the player stands (his car's place while he drives) and his interior.
struct Stand {
  quarnel::Vec3 pos{};
  std::int32_t interior = 0;
};
inline Stand standOf(const quarnel::GameMemory& game) {
  using namespace quarnel;
  const Addr player = game.read<Addr>(gameAddrs.playerPedAddr);
  const bool driving = game.read(player + ped::state) == ped::stateInVehicle;
  const Addr body = driving ? game.read(player + ped::vehicle) : player;
  return {game.read(game.read(body + entity::matrix) + matrix::pos),
          game.read(player + entity::interior)};
}

// Where the teleport puts the player for the texts of a point, read from them here (either
// decimal separator): at X, Y and Z as Singles, Z a little higher (the lift every teleport
// gives), in `interior`, on foot turned to the angle when one is given (neither empty nor
// "-1"). Nothing when a text is no number a Single holds or a coordinate reads -1, the mark
// of no point: then the teleport puts him nowhere.
struct Landing {
  quarnel::Vec3 pos{};
  std::int32_t interior = 0;
  std::optional<float> heading;
};
inline std::optional<Landing> landingOf(const std::string& x, const std::string& y,
                                        const std::string& z, const std::string& angle,
                                        std::int32_t interior, char separator) {
  Landing landing;
  landing.interior = interior;
  if (!angle.empty() && angle != "-1") {
    const std::optional<double> a = floatOf(withSeparator(angle, separator), separator);
    if (!a) return std::nullopt;
    // Over 180 degrees the other way round, turned the game's way, in radians.
    const double radians = (*a > 180 ? *a - 360 : *a) / static_cast<double>(57.29578f);
    if (std::fabs(radians) >= kSingleOverflow) return std::nullopt;  // an infinite heading
    landing.heading = 0.0f - static_cast<float>(radians);
  }
  const auto single = [&](const std::string& t) {
    return singleOf(withSeparator(t, separator), separator);
  };
  const std::optional<float> px = single(x), py = single(y), pz = single(z);
  if (!px || !py || !pz || *px == -1.0f || *py == -1.0f || *pz == -1.0f) return std::nullopt;
  landing.pos = {*px, *py, static_cast<float>(*pz + 0.2)};
  return landing;
}

// The player stands where `landing` says (his car, while he drives, at its place), or, with
// none, where he stood `before`.
inline bool landed(const quarnel::GameMemory& game, const std::optional<Landing>& landing,
                   const Stand& before, bool driving) {
  using namespace quarnel;
  const Stand now = standOf(game);
  const auto at = [](const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  if (!landing) return at(now.pos, before.pos);
  if (!at(now.pos, landing->pos) || now.interior != landing->interior) return false;
  if (driving || !landing->heading) return true;
  return game.read(game.read<Addr>(gameAddrs.playerPedAddr) + ped::heading) == *landing->heading;
}

}  // namespace fuzz
