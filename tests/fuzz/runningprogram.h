// The whole program, started once over the simulated platform with the game running, for the
// targets whose reader belongs to the main window and acts on the game (the HUD layout, the
// saved coordinates). Its folder is a fresh one under the temporary folder, removed at the
// end of the process.
//
//   sim::SimPlatform& sim = fuzz::runningProgram();
//   sim.writeFile(quarnel::hudFileName(), input);
//   quarnel::SaveLoadHud(*quarnel::mainfrm, true, 1);
//   fuzz::forgetEvents(sim);
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/gameaccess.h"
#include "main/main.h"
#include "main/program.h"
#include "platform/sim/sim_platform.h"
#include "ui/application.h"

namespace fuzz {

// The platform stays for the whole process: the program's windows outlive every static of
// the target.
inline sim::SimPlatform& runningProgram() {
  static std::filesystem::path folder;
  static sim::SimPlatform* const platform = [] {
    folder = std::filesystem::temp_directory_path() /
             ("quarnel-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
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
inline void forgetEvents(sim::SimPlatform& sim) { sim.log.clear(); }

}  // namespace fuzz
