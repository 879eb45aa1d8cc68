#include "platform/sim/sim_platform.h"

namespace sim {

// The parts are built with the log, the first base, which stands by then.
SimPlatform::SimPlatform(std::string programDir)
    : SimDesktop(static_cast<EventLog&>(*this)),
      SimInput(static_cast<EventLog&>(*this)),
      SimFiles(static_cast<EventLog&>(*this), std::move(programDir),
               [this] { return localTime(); }),
      SimDialogs(static_cast<EventLog&>(*this),
                 [this](const std::string& path) {
                   return static_cast<plat::Files&>(*this).fileExists(path);
                 }),
      SimSystem(static_cast<EventLog&>(*this)) {}

plat::Platform SimPlatform::platform() {
  return plat::Platform{this, this, this, this, this, this};
}

void SimPlatform::programEnded() {
  releaseMutexes();
  SimInput::release();
  dropHandles();
}

}  // namespace sim
