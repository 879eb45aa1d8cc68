// Language texts that several windows show. The language switch sets them; until it runs
// they hold the English texts.
#pragma once

#include <string>

namespace quarnel {

extern std::string errorCaption;         // caption of error boxes
extern std::string emptyText;            // the key name of an unassigned binding
extern std::string notRunningMsg;        // the game is not running: start it?
extern std::string runningCaption;       // caption of that question
extern std::string gameRunningMsg;       // the launch finds the game running
extern std::string wrongGtaDirMsg;       // the game folder holds no game: choose another?
extern std::string chooseGtaFolderText;  // caption of that question
extern std::string questionCaption;      // caption of questions
extern std::string saveTeleMsg;          // unsaved teleporter points at exit

}  // namespace quarnel
