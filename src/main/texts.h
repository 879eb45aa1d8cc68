// Language texts that several windows show. The language switch sets them; until it runs
// they hold the English texts.
#pragma once

#include <string>

namespace quarnel {

extern std::string errorCaption;  // caption of error boxes
extern std::string emptyText;     // the key name of an unassigned binding

}  // namespace quarnel
