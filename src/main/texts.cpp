#include "main/texts.h"

namespace quarnel {

std::string errorCaption = "Error";
std::string emptyText = "EMPTY";

}  // namespace quarnel
