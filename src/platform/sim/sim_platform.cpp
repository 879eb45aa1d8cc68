/*
 * Builds the whole simulated platform on one object. Every part shares the EventLog base, which is
 * constructed first. `platform()` hands out this same object for each interface. `shellOpen`
 * records what a started game would read before the system part logs the run. `programEnded`
 * returns the process's resources.
 */
#include "platform/sim/sim_platform.h"

#include "platform/utf8.h"

namespace sim {

// The parts are built with the log, the first base, which stands by then.
SimPlatform::SimPlatform(std::string programDir)
    : SimDesktop(static_cast<EventLog&>(*this)),
      SimInput(static_cast<EventLog&>(*this)),
      SimFiles(static_cast<EventLog&>(*this), std::move(programDir),
               [this] { return localTime(); }),
      SimDialogs(static_cast<EventLog&>(*this),
                 [this](const std::string& path) {
                   // Goes through the Files interface, so an override of `fileExists` on this
                   // object also answers the dialogs.
                   return static_cast<plat::Files&>(*this).fileExists(path);
                 }),
      SimSystem(static_cast<EventLog&>(*this)) {}

plat::Platform SimPlatform::platform() {
  // The six arguments are this object, each converted to the interface it stands for.
  return plat::Platform{this, this, this, this, this, this};
}

bool SimPlatform::shellOpen(const std::string& file, const std::string& params,
                            const std::string& workDir) {
  // With no separator, find_last_of gives npos and npos + 1 wraps to 0, keeping the whole name.
  // For example, "C:\\Games\\gta_sa.exe" yields "gta_sa.exe".
  const std::string program = file.substr(file.find_last_of("\\/:") + 1);
  if (plat::equalsNoCase(program, "gta_sa.exe") || plat::equalsNoCase(program, "samp.exe")) {
    plat::Files& files = *this;
    const std::string folder = documentsFolder() + "\\GTA San Andreas User Files\\";
    // The files are read before the delegated call below logs "run" and fires `onRun`, so a hook
    // sees this entry already recorded.
    gameReads.push_back(
        {file, files.readFile(folder + "sa-ufiles.dat"), files.readFile(folder + "sa-utrax.dat")});
  }
  return SimSystem::shellOpen(file, params, workDir);
}

void SimPlatform::programEnded() {
  // Mutexes, input devices and open handles are all dropped, so a following program finds none of
  // them.
  releaseMutexes();
  SimInput::release();
  dropHandles();
}

}  // namespace sim
