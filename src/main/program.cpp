#include "main/program.h"

namespace quarnel {

int ProgramMain() { return 0; }

}  // namespace quarnel
