#include "main/texts.h"

namespace quarnel {

std::string errorCaption = "Error";
std::string emptyText = "EMPTY";
std::string notRunningMsg = "GTA: San Andreas is not running!\r\n\r\nWant to start her?";
std::string runningCaption = "Running GTA: SA";
std::string gameRunningMsg = "GTA: San Andreas is already running!";
std::string wrongGtaDirMsg = "Folder of GTA: SA is incorrect!\r\n\r\nWant to specify her?";
std::string chooseGtaFolderText = "Choice of folder GTA: SA";
std::string questionCaption = "Question";
std::string saveTeleMsg = "Want to save changes in the Teleporter?";

}  // namespace quarnel
