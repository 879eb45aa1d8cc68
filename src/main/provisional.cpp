#include "main/provisional.h"

namespace quarnel {

ProvisionalUnit provisionalUnit;

}  // namespace quarnel
