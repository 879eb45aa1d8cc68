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

// The cheat panel's settings page and start-up, the about box and the key dialog.
extern std::string cantCreateDirText;    // a folder cannot be created
extern std::string selectFolderText;     // title of the folder pickers
extern std::string bitText;              // the screenshot setting of the bmp format
extern std::string qualityText;          // the screenshot setting of the jpg format
extern std::string settingsOpenText;     // the settings link while the page is folded
extern std::string settingsCloseText;    // the settings link while the page is open
extern std::string authorText;           // about box labels
extern std::string siteText;
extern std::string keyUsedMsg;           // the key dialog's conflict question
extern std::string enterAllMsg;          // teleporter: a point needs name, x, y, z
extern std::string enterXyzMsg;          // teleporter: the teleport needs x, y, z

// The tool windows.
extern std::string teleCaption;          // the teleporter's caption
extern std::string notAdmissibleText;    // a coordinate field that holds no number
extern std::string saveChangesMsg;       // save question, "?" appended
extern std::string unknownCarMsg;        // a vehicle name not in the model table
extern std::string totalText, selectedText;  // playlist status prefixes
extern std::string warningCaption;       // playlist warnings
extern std::string restartMsg;           // the game must restart for the playlist
extern std::string mediaScanMsg;         // the game's media scan must be off
extern std::string coachText, locoText;  // train dialog node names
extern std::string freightText, passengerText, tramText;

}  // namespace quarnel
