/*
 * Defines the language texts the windows show as plain mutable strings, each starting as its
 * English text until the language switch sets it.
 */
#include "main/texts.h"

namespace quarnel {

std::string errorCaption = "Error";
std::string emptyText = "EMPTY";
// The doubled \r\n leaves a blank line between the statement and the question in the message box.
std::string notRunningMsg = "GTA: San Andreas is not running!\r\n\r\nWant to start her?";
std::string runningCaption = "Running GTA: SA";
std::string gameRunningMsg = "GTA: San Andreas is already running!";
std::string wrongGtaDirMsg = "Folder of GTA: SA is incorrect!\r\n\r\nWant to specify her?";
std::string chooseGtaFolderText = "Choice of folder GTA: SA";
std::string questionCaption = "Question";
std::string saveTeleMsg = "Want to save changes in the Teleporter?";

std::string cantCreateDirText = "Cannot create directory";
std::string selectFolderText = "Select folder";
std::string bitText = "Bit:";
std::string qualityText = "Quality:";
std::string settingsOpenText = "Settings >>>";
std::string settingsCloseText = "Settings <<<";
std::string authorText = "Author:";
std::string siteText = "Site:";
// Begins in lower case, so it reads as the tail of a sentence that other text begins.
std::string keyUsedMsg = "already used. Replace?";
std::string enterAllMsg = "Enter name, x, y, z!";
std::string enterXyzMsg = "Enter x, y, z!";

std::string teleCaption = "Teleporter";
std::string notAdmissibleText = "Not admissible";
std::string saveChangesMsg = "Save changes";
std::string unknownCarMsg = "Unknown car:";
// Both end in a space so a count can follow directly.
std::string totalText = "Total: ", selectedText = "Selected: ";
std::string warningCaption = "Warning";
std::string restartMsg = "That changes have come into force it is necessary to restart GTA!";
std::string mediaScanMsg = "Switch off in GTA option \"Automatic media scan\"!";
std::string coachText = "Coach", locoText = "Locomotive";
// Each of these ends in a space, leaving room for what is appended after it.
std::string freightText = "Freight train ", passengerText = "Passenger train ", tramText = "Tram ";

}  // namespace quarnel
