#include "platform/platform.h"

namespace plat {

namespace {
Platform installed;
}

Platform& current() { return installed; }

void install(const Platform& platform) { installed = platform; }

}  // namespace plat
