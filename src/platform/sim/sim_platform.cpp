#include "platform/sim/sim_platform.h"

namespace sim {

SimPlatform::SimPlatform(std::string programDir)
    : SimDesktop(events()),
      SimInput(events()),
      SimFiles(events(), std::move(programDir), [this] { return localTime(); }),
      SimDialogs(events()),
      SimSystem(events()) {}

plat::Platform SimPlatform::platform() {
  return plat::Platform{this, this, this, this, this, this};
}

}  // namespace sim
