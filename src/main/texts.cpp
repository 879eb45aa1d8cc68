#include "main/texts.h"

namespace quarnel {

TextsUnit textsUnit;

}  // namespace quarnel
